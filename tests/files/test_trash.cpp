#include "coretestsupport.h"
#include "files/trash.h"
#include "imaging/imagewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

using namespace brimvale;

namespace
{

// The Path and DeletionDate of a .trashinfo, read back the way a file manager does.
struct TrashInfo {
    QString path;
    QDateTime deleted;
};
TrashInfo readInfo(const QString& infoFile)
{
    const QByteArray text = test::readBytes(infoFile);
    TrashInfo info;
    if (!text.startsWith("[Trash Info]\n"))
        return info;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("Path="))
            info.path = QFile::decodeName(QByteArray::fromPercentEncoding(line.mid(5)));
        if (line.startsWith("DeletionDate="))
            info.deleted = QDateTime::fromString(QString::fromLatin1(line.mid(13)), Qt::ISODate);
    }
    return info;
}

} // namespace

class TestTrash : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    QString trash() const { return m_dir.filePath(QStringLiteral("data/Trash")); }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    }

    void infoText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << "/home/a/b.jpg" << QByteArray("Path=/home/a/b.jpg\n");
        QTest::newRow("space and percent") << "/x/a b%2.jpg" << QByteArray("Path=/x/a%20b%252.jpg\n");
        QTest::newRow("accent") << "/x/é.png" << QByteArray("Path=/x/%C3%A9.png\n");
        QTest::newRow("newline") << "rel/a\nb.gif" << QByteArray("Path=rel/a%0Ab.gif\n");
    }
    void infoText()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        QCOMPARE(TrashInfoText(path, when),
                 QByteArray("[Trash Info]\n") + expected + QByteArray("DeletionDate=2026-03-04T05:06:07\n"));
    }

    // A replaced original lands in the home Trash (same file system: a hard link), with a .trashinfo
    // that names its place; putting it back there brings the old picture back, as "Restore" does.
    void replacedOriginalGoesToTheTrashAndComesBack()
    {
        const QString folder = m_dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("a b%20é.png"));
        QVERIFY(test::writeImage(test::makeTestImage(64, 48), path));
        const QByteArray old = test::readBytes(path);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        const WriteResult first =
            WriteImageFile(test::makeTestImage(32, 24), path, OutputFormat::Png, 75, IdentityOf(path), true);
        QVERIFY2(first.ok, qPrintable(first.error));
        QCOMPARE(first.trashed.file, trash() + QStringLiteral("/files/a b%20é.png"));
        QCOMPARE(first.trashed.info, trash() + QStringLiteral("/info/a b%20é.png.trashinfo"));
        QCOMPARE(test::readBytes(first.trashed.file), old);
        QVERIFY(test::readBytes(path) != old);
        const TrashInfo info = readInfo(first.trashed.info);
        QCOMPARE(info.path, path);
        QVERIFY(info.deleted >= before && info.deleted <= QDateTime::currentDateTime());
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(trash() + QStringLiteral("/files")).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);

        // A second replacement of the same name takes a new name in the Trash.
        const QByteArray middle = test::readBytes(path);
        const WriteResult second =
            WriteImageFile(test::makeTestImage(16, 12), path, OutputFormat::Png, 75, std::nullopt, true);
        QVERIFY(second.ok);
        QCOMPARE(second.trashed.file, trash() + QStringLiteral("/files/a b%20é.2.png"));
        QCOMPARE(test::readBytes(second.trashed.file), middle);
        QCOMPARE(readInfo(second.trashed.info).path, path);

        // Restore: the Trash's file back to the place its info names.
        QVERIFY(::rename(QFile::encodeName(first.trashed.file).constData(),
                         QFile::encodeName(readInfo(first.trashed.info).path).constData()) == 0);
        QVERIFY(QFile::remove(first.trashed.info));
        QCOMPARE(test::readBytes(path), old);
    }

    // Without the choice, or when the original changed while it was converted, nothing reaches the Trash.
    void nothingInTheTrashUnlessReplaced()
    {
        const QString path = m_dir.filePath(QStringLiteral("changed.jpg"));
        QVERIFY(test::writeImage(test::makeTestImage(64, 48), path));
        const auto pinned = IdentityOf(path);
        const QStringList before = QDir(trash() + QStringLiteral("/files")).entryList(QDir::Files);

        const WriteResult plain =
            WriteImageFile(test::makeTestImage(8, 8), path, OutputFormat::Jpeg, 75, pinned);
        QVERIFY(plain.ok);
        QVERIFY(plain.trashed.isNull());
        const QByteArray now = test::readBytes(path);
        const WriteResult changed =
            WriteImageFile(test::makeTestImage(4, 4), path, OutputFormat::Jpeg, 75, pinned, true);
        QVERIFY(!changed.ok);
        QCOMPARE(changed.error, ChangedWhileConvertedReason());
        QCOMPARE(test::readBytes(path), now);
        const WriteResult fresh =
            WriteImageFile(test::makeTestImage(4, 4), m_dir.filePath(QStringLiteral("new.jpg")),
                           OutputFormat::Jpeg, 75, std::nullopt, true);
        QVERIFY(fresh.ok);
        QVERIFY(fresh.trashed.isNull());
        QCOMPARE(QDir(trash() + QStringLiteral("/files")).entryList(QDir::Files), before);
        QCOMPARE(QDir(trash() + QStringLiteral("/info")).entryList(QDir::Files).size(), before.size());
    }

    // A file on another mount goes to the Trash at the top of that mount, its path recorded from there.
    void otherMountUsesItsOwnTrash()
    {
        struct stat shm {
        };
        struct stat here {
        };
        if (::stat("/dev/shm", &shm) != 0 ||
            ::stat(QFile::encodeName(m_dir.path()).constData(), &here) != 0 || shm.st_dev == here.st_dev ||
            ::access("/dev/shm", W_OK) != 0)
            QSKIP("no writable second file system at /dev/shm");
        const QString expected = QStringLiteral("/dev/shm/.Trash-") + QString::number(::getuid());
        const bool trashWasThere = QFileInfo::exists(expected);
        QTemporaryDir other(QStringLiteral("/dev/shm/brimvale-trash-XXXXXX"));
        const QString path = other.filePath(QStringLiteral("far.png"));
        QVERIFY(test::writeImage(test::makeTestImage(20, 20), path));
        const QByteArray old = test::readBytes(path);
        bool link = false;
        QCOMPARE(TrashFolderFor(path, &link), expected);
        QVERIFY(link);
        const WriteResult result =
            WriteImageFile(test::makeTestImage(10, 10), path, OutputFormat::Png, 75, std::nullopt, true);
        QVERIFY(result.ok);
        QVERIFY(result.trashed.file.startsWith(expected + QStringLiteral("/files/far")));
        QCOMPARE(test::readBytes(result.trashed.file), old);
        QCOMPARE(readInfo(result.trashed.info).path, QDir(QStringLiteral("/dev/shm")).relativeFilePath(path));
        RemoveFromTrash(result.trashed);
        if (!trashWasThere) // a Trash this test made on a shared memory disk is not left behind
            for (const char* folder : {"/files", "/info", ""})
                QDir().rmdir(expected + QLatin1String(folder));
    }
};

BRIMVALE_TEST_MAIN(TestTrash)
#include "test_trash.moc"
