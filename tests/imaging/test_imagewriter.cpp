#include "coretestsupport.h"
#include "folderwatch.h"
#include "imaging/imageload.h"
#include "imaging/imagewriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brimvale;

namespace
{

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestImageWriter : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void writerTable_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("exact");
        QTest::addColumn<int>("real");
        QTest::newRow("jpg") << "jpg" << int(OutputFormat::Jpeg) << int(OutputFormat::Jpeg);
        QTest::newRow("JPG") << "JPG" << int(OutputFormat::Jpeg) << int(OutputFormat::Jpeg);
        QTest::newRow("Jpg") << "Jpg" << int(OutputFormat::None) << int(OutputFormat::Jpeg);
        QTest::newRow("jpeg") << "jpeg" << int(OutputFormat::None) << int(OutputFormat::Jpeg);
        QTest::newRow("jfif") << "jfif" << int(OutputFormat::None) << int(OutputFormat::Jpeg);
        QTest::newRow("jpe") << "jpe" << int(OutputFormat::None) << int(OutputFormat::Jpeg);
        QTest::newRow("TIF") << "TIF" << int(OutputFormat::Tiff) << int(OutputFormat::Tiff);
        QTest::newRow("tiff") << "tiff" << int(OutputFormat::None) << int(OutputFormat::Tiff);
        QTest::newRow("dib") << "dib" << int(OutputFormat::None) << int(OutputFormat::Bmp);
        QTest::newRow("ico") << "ico" << int(OutputFormat::Ico) << int(OutputFormat::Ico);
        QTest::newRow("PDF") << "PDF" << int(OutputFormat::Pdf) << int(OutputFormat::Pdf);
        QTest::newRow("peg") << "peg" << int(OutputFormat::None) << int(OutputFormat::None);
    }
    void writerTable()
    {
        QFETCH(QString, extension);
        QTEST(int(SaveByExtension(extension)), "exact");
        QTEST(int(FormatForExtension(extension)), "real");
    }

    void everyFormatDecodesAgain()
    {
        QTemporaryDir dir;
        const vips::VImage image = test::makeTestImage(90, 60);
        const struct {
            const char* name;
            OutputFormat format;
        } rows[] = {{"a.jpg", OutputFormat::Jpeg}, {"a.png", OutputFormat::Png},
                    {"a.gif", OutputFormat::Gif},  {"a.bmp", OutputFormat::Bmp},
                    {"a.ico", OutputFormat::Ico},  {"a.tif", OutputFormat::Tiff},
                    {"a.pdf", OutputFormat::Pdf}};
        for (const auto& row : rows) {
            const QString path = dir.filePath(QString::fromUtf8(row.name));
            const WriteResult result = WriteImageFile(image, path, row.format, 80);
            QVERIFY2(result.ok, qPrintable(result.error));
            if (row.format == OutputFormat::Tiff) {
                QCOMPARE(test::tiffSize(path), QSize(90, 60));
            } else if (row.format == OutputFormat::Pdf) {
                const QByteArray pdf = test::readBytes(path);
                QVERIFY(pdf.startsWith("%PDF-"));
                QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
                         1);
            } else {
                QCOMPARE(test::readWithQt(path).size(), QSize(90, 60));
            }
        }
        QCOMPARE(entries(dir.path()).size(), 7); // no temporary files left
    }

    void jpegQualityChangesTheFile()
    {
        QTemporaryDir dir;
        const vips::VImage image = test::makeTestImage(200, 150);
        QVERIFY(WriteImageFile(image, dir.filePath(QStringLiteral("low.jpg")), OutputFormat::Jpeg, 10).ok);
        QVERIFY(WriteImageFile(image, dir.filePath(QStringLiteral("high.jpg")), OutputFormat::Jpeg, 100).ok);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("low.jpg"))).size() <
                QFileInfo(dir.filePath(QStringLiteral("high.jpg"))).size());
    }

    void overwriteKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(test::writeImage(test::makeTestImage(40, 40), path));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(WriteImageFile(test::makeTestImage(20, 20), path, OutputFormat::Png, 75).ok);
        struct stat st {
        };
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QCOMPARE(test::readWithQt(path).size(), QSize(20, 20));
    }

    void failuresLeaveTheOriginalAndNoTemporary()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::writeImage(test::makeTestImage(300, 200), target));
        const QByteArray original = test::readBytes(target);

        // A read-only original is refused.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0444) == 0);
        WriteResult result = WriteImageFile(test::makeTestImage(30, 20), target, OutputFormat::Jpeg, 75);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("read-only"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0644) == 0);

        // A damaged source that only fails while its pixels are written (libvips is lazy).
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        QFile cutFile(cut);
        QVERIFY(cutFile.open(QIODevice::WriteOnly));
        cutFile.write(original.left(original.size() / 3));
        cutFile.close();
        const vips::VImage lazy =
            vips::VImage::new_from_file(QFile::encodeName(cut).constData(),
                                        vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_TRUNCATED));
        result = WriteImageFile(lazy, target, OutputFormat::Jpeg, 75);
        QVERIFY(!result.ok);

        QCOMPARE(test::readBytes(target), original);
        QCOMPARE(entries(dir.path()), QStringList({"cut.jpg", "photo.jpg"}));
    }

    // Run by root in a folder someone else owns, the writer must not be turned against another file: a
    // temporary swapped for a symbolic link the moment it appears must not hand the link's target the
    // original's owner or mode, and the original never becomes that link.
    // The causes a user meets are said in the user's words, never as a library's or the system's message.
    void systemErrorsInPlainWords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("EACCES") << int(EACCES) << "permission denied";
        QTest::newRow("EPERM") << int(EPERM) << "permission denied";
        QTest::newRow("EROFS") << int(EROFS) << "read-only";
        QTest::newRow("ENOSPC") << int(ENOSPC) << "the disk is full";
        QTest::newRow("EDQUOT") << int(EDQUOT) << "the disk is full";
        QTest::newRow("EFBIG") << int(EFBIG) << "the file is too large for this disk";
        QTest::newRow("ETXTBSY") << int(ETXTBSY) << "the file is in use";
        QTest::newRow("EBUSY") << int(EBUSY) << "the file is in use";
        QTest::newRow("ENOENT") << int(ENOENT) << "the folder is no longer there";
        QTest::newRow("ENAMETOOLONG") << int(ENAMETOOLONG) << "the name is too long";
        QTest::newRow("EIO") << int(EIO) << "the disk could not be written";
    }
    void systemErrorsInPlainWords()
    {
        QFETCH(int, code);
        QTEST(SystemErrorWords(code), "words");
        // A rare one keeps the system's words, in lower case like the rest.
        QVERIFY(SystemErrorWords(EXDEV).at(0).isLower());
    }

    void aSwappedTemporaryGivesNothingAway()
    {
        if (::geteuid() != 0)
            QSKIP("needs root: the owner of the original is only handed on by root");
        QTemporaryDir dir;
        QTemporaryDir safe;
        const QString original = dir.filePath(QStringLiteral("photo.jpg"));
        const QString victim = safe.filePath(QStringLiteral("secret"));
        QVERIFY(test::writeImage(test::makeTestImage(1200, 900), original));
        QVERIFY(::chown(QFile::encodeName(original).constData(), 65534, 65534) == 0);
        QVERIFY(::chmod(QFile::encodeName(original).constData(), 0644) == 0);
        QFile secret(victim);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("not yours");
        secret.close();
        QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0600) == 0);
        const QByteArray before = test::readBytes(original);
        {
            test::FolderWatch watch(
                dir.path(), IN_CREATE,
                [](const QString& name) { return name.startsWith(QLatin1String(".photo")); },
                [&](const QString& name) {
                    const QByteArray temporary = QFile::encodeName(dir.filePath(name));
                    ::unlink(temporary.constData());
                    [[maybe_unused]] const int ignored =
                        ::symlink(QFile::encodeName(victim).constData(), temporary.constData());
                });
            QVERIFY(watch.ready());
            // Noise makes a large file, so the swap tends to land while it is being written.
            const vips::VImage noise =
                vips::VImage::gaussnoise(600, 450, vips::VImage::option()->set("sigma", 60))
                    .bandjoin({vips::VImage::gaussnoise(600, 450), vips::VImage::gaussnoise(600, 450)})
                    .cast(VIPS_FORMAT_UCHAR);
            WriteImageFile(noise, original, OutputFormat::Jpeg, 100);
            QTRY_VERIFY(watch.fired());
        }
        struct stat st {
        };
        QVERIFY(::lstat(QFile::encodeName(victim).constData(), &st) == 0);
        QCOMPARE(int(st.st_uid), 0);
        QCOMPARE(int(st.st_mode & 07777), 0600);
        QCOMPARE(test::readBytes(victim), QByteArray("not yours"));
        QVERIFY(::lstat(QFile::encodeName(original).constData(), &st) == 0);
        QVERIFY2(S_ISREG(st.st_mode), "the original was replaced by something other than a picture");
        QCOMPARE(int(st.st_uid), 65534);
        if (test::readBytes(original) != before)
            QCOMPARE(test::readWithQt(original).size(), QSize(600, 450));
    }

    // A name near the system's limit of 255 bytes still gets its temporary, and no temporary stays.
    void writesTargetsWithLongNames()
    {
        QTemporaryDir dir;
        const QString name =
            QString(60, QChar(0x00E9)) + QString(120, QLatin1Char('x')) + QStringLiteral(".png");
        QCOMPARE(QFile::encodeName(name).size(), 244);
        const WriteResult result =
            WriteImageFile(test::makeTestImage(30, 20), dir.filePath(name), OutputFormat::Png, 75);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(entries(dir.path()), QStringList{name});
    }

    // Only temporaries of writers that are gone are removed, and only beside the original they were to
    // replace, owned as it is: never a live writer's, never a file that merely looks similar, never one
    // whose original is not there.
    void removesOnlyStaleTemporaries()
    {
        QTemporaryDir dir;
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        const QString dead = QString::number(gone.processId());
        QVERIFY(gone.waitForFinished());
        const QString alive = QString::number(QCoreApplication::applicationPid());
        const QStringList removed{QStringLiteral(".photo.brimvale-%1-0123abcd.jpg").arg(dead),
                                  QStringLiteral(".a b.c.brimvale-%1-ffffffff.png").arg(dead),
                                  QStringLiteral(".README.brimvale-%1-00000000.tmp").arg(dead)};
        QStringList kept{QStringLiteral(".photo.brimvale-%1-0123abcd.jpg").arg(alive),
                         QStringLiteral("photo.brimvale-%1-0123abcd.jpg").arg(dead),
                         QStringLiteral(".photo.brimvale-%1-notes.jpg").arg(dead),
                         QStringLiteral(".photo.brimvale-0123abcd.jpg"),
                         QStringLiteral(".photo.brimvale-%1-0123abcd.png").arg(dead),
                         QStringLiteral(".holiday.brimvale-%1-0123abcd.jpg").arg(dead),
                         QStringLiteral("photo.jpg"),
                         QStringLiteral("a b.c.png"),
                         QStringLiteral("README")};
        QString foreign;
        if (::geteuid() == 0) {
            // Someone else's file beside our original is theirs, whatever its name says.
            foreign = QStringLiteral(".README.brimvale-%1-11111111.tmp").arg(dead);
            kept.append(foreign);
        }
        for (const QString& name : removed + kept) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        if (!foreign.isEmpty())
            QVERIFY(::chown(QFile::encodeName(dir.filePath(foreign)).constData(), 65534, 65534) == 0);
        QCOMPARE(RemoveStaleTemporaries(dir.path()), int(removed.size()));
        kept.sort();
        QStringList left = entries(dir.path());
        left.sort();
        QCOMPARE(left, kept);
    }

    // A writer is judged by the lock it holds on its temporary, not by a process id: a writer in another
    // container or on another host sharing the disk has an id that names no process here (or another
    // one), and its temporary must survive while it writes. Once the lock is gone, it is stale.
    void lockedTemporariesOfLiveWritersAreKept()
    {
        QTemporaryDir dir;
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        const QString dead = QString::number(gone.processId());
        QVERIFY(gone.waitForFinished());
        const QStringList temporaries{QStringLiteral(".photo.brimvale-%1-0123abcd.jpg").arg(dead),
                                      QStringLiteral(".photo.brimvale-locked-0123456789abcdef.jpg")};
        QList<int> writers;
        for (const QString& name : temporaries) {
            const int fd = ::open(QFile::encodeName(dir.filePath(name)).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            struct flock lock {
            };
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            QCOMPARE(::fcntl(fd, F_OFD_SETLK, &lock), 0);
            QCOMPARE(::write(fd, "x", 1), ssize_t(1));
            writers.append(fd);
        }
        QVERIFY(test::writeImage(test::makeTestImage(8, 8), dir.filePath(QStringLiteral("photo.jpg"))));

        QCOMPARE(RemoveStaleTemporaries(dir.path()), 0);
        QCOMPARE(entries(dir.path()).size(), 3);
        for (const int fd : writers)
            ::close(fd);
        QCOMPARE(RemoveStaleTemporaries(dir.path()), 2);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("photo.jpg")});
    }

    // The writer itself refuses to replace an original that is no longer the file that was read.
    void leavesAnOriginalThatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced") << "replaced";
        QTest::newRow("edited in place") << "edited";
        QTest::newRow("deleted") << "deleted";
    }
    void leavesAnOriginalThatChanged()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(test::writeImage(test::makeTestImage(40, 30), target));
        const std::optional<FileIdentity> read = IdentityOf(target);
        QVERIFY(read.has_value());
        if (change == QLatin1String("replaced")) {
            QVERIFY(test::writeImage(test::makeTestImage(50, 30), dir.filePath(QStringLiteral("new.png"))));
            QVERIFY(QFile::remove(target));
            QVERIFY(QFile::rename(dir.filePath(QStringLiteral("new.png")), target));
        } else if (change == QLatin1String("edited")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::Append));
            file.write("more");
        } else {
            QVERIFY(QFile::remove(target));
        }
        const QByteArray now = test::readBytes(target);
        const WriteResult result =
            WriteImageFile(test::makeTestImage(20, 15), target, OutputFormat::Png, 75, read);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("changed while it was converted; left as it is"));
        QCOMPARE(test::readBytes(target), now);
        QCOMPARE(entries(dir.path()),
                 change == QLatin1String("deleted") ? QStringList() : QStringList{"photo.png"});
        // Unchanged, the same identity lets it through.
        if (change != QLatin1String("deleted"))
            QVERIFY(
                WriteImageFile(test::makeTestImage(20, 15), target, OutputFormat::Png, 75, IdentityOf(target))
                    .ok);
    }
};

BRIMVALE_TEST_MAIN(TestImageWriter)
#include "test_imagewriter.moc"
