#include "coretestsupport.h"
#include "files/trash.h"
#include "imaging/imagewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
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

// Whether this test process has mounts of its own (root, a private mount namespace made in main()):
// then small disks can be mounted for it alone and vanish with it.
bool g_privateMounts = false;

// A small disk of its own (tmpfs of `size`) at `folder` for as long as it lives.
class SmallDisk
{
  public:
    SmallDisk(const QString& folder, const char* size) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = g_privateMounts && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                                               options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

  private:
    QString m_folder;
    bool m_mounted = false;
};

// Takes the place of a mount's own Trash (a file where its folder would be), so the home Trash must take
// copies from that disk.
void blockMountTrash(const QString& top)
{
    QFile block(QDir(top).filePath(QStringLiteral(".Trash-") + QString::number(::getuid())));
    QVERIFY(block.open(QIODevice::WriteOnly));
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

    // Another user's file in a shared folder keeps its owner and group or is left as it is: root gives
    // them back when nothing goes to a Trash, but never keeps its old bytes in a Trash its owner cannot
    // reach.
    void anotherUsersFileKeepsItsOwner()
    {
        if (::geteuid() != 0)
            QSKIP("files of another user can only be made by root");
        QTemporaryDir shared;
        const QString path = shared.filePath(QStringLiteral("theirs.jpg"));
        QVERIFY(test::writeBytes(path, "their picture"));
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(::chown(native.constData(), 65534, 65534) == 0 && ::chmod(native.constData(), 0640) == 0);

        const WriteResult kept = WriteFileBytes("new bytes", path, IdentityOf(path), true);
        QVERIFY(!kept.ok);
        QCOMPARE(kept.error, QStringLiteral("owned by another user; left as it is"));
        QCOMPARE(test::readBytes(path), QByteArray("their picture"));

        QVERIFY(WriteFileBytes("new bytes", path, IdentityOf(path), false).ok);
        struct stat st {
        };
        QVERIFY(::stat(native.constData(), &st) == 0);
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_gid, gid_t(65534));
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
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

    // A name already taken in the Trash is passed over for the next free one, also where the Trash
    // takes a copy (the file is on another disk); a name too long to get its ".trashinfo" still goes to
    // the Trash under a shortened name, its description keeping the full path.
    void takenAndLongNamesFindAFreeName_data()
    {
        QTest::addColumn<bool>("otherDisk");
        QTest::newRow("same disk") << false;
        QTest::newRow("another disk, copied") << true;
    }
    void takenAndLongNamesFindAFreeName()
    {
        QFETCH(bool, otherDisk);
        QDir(trash()).removeRecursively();
        const QString folder = m_dir.filePath(QStringLiteral("names"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        std::optional<SmallDisk> disk;
        if (otherDisk) {
            disk.emplace(folder, "4m");
            if (!disk->mounted())
                QSKIP("no disk of its own can be mounted here (needs root)");
            blockMountTrash(folder);
        }
        QDir().mkpath(trash() + QStringLiteral("/files"));
        QDir().mkpath(trash() + QStringLiteral("/info"));
        // A file another program left in files/ without a description.
        QVERIFY(test::writeImage(test::makeTestImage(4, 4), trash() + QStringLiteral("/files/e.jpg")));

        const QString taken = QDir(folder).filePath(QStringLiteral("e.jpg"));
        const QString longName = QString(251, QLatin1Char('n')) + QStringLiteral(".jpg");
        QCOMPARE(QFile::encodeName(longName).size(), 255);
        const QString longPath = QDir(folder).filePath(longName);
        for (const QString& path : {taken, longPath})
            QVERIFY(test::writeImage(test::makeTestImage(40, 30), path));
        const QByteArray old = test::readBytes(longPath);

        const WriteResult first = WriteImageFile(test::makeTestImage(20, 15), taken, OutputFormat::Jpeg, 75,
                                                 IdentityOf(taken), true);
        QVERIFY2(first.ok, qPrintable(first.error));
        QCOMPARE(first.trashed.file, trash() + QStringLiteral("/files/e.2.jpg"));
        QCOMPARE(readInfo(first.trashed.info).path, taken);

        QStringList names;
        for (int round = 0; round < 2; ++round) {
            const QByteArray before = test::readBytes(longPath);
            const WriteResult kept = WriteImageFile(test::makeTestImage(20 - round, 15), longPath,
                                                    OutputFormat::Jpeg, 75, IdentityOf(longPath), true);
            QVERIFY2(kept.ok, qPrintable(kept.error));
            QCOMPARE(test::readBytes(kept.trashed.file), before);
            QCOMPARE(readInfo(kept.trashed.info).path, longPath);
            const QString name = QFileInfo(kept.trashed.file).fileName();
            QVERIFY2(QFile::encodeName(name + QStringLiteral(".trashinfo")).size() <= 255, qPrintable(name));
            QVERIFY(name.endsWith(QLatin1String(".jpg")));
            QVERIFY(IsTrashEntryFor(kept.trashed, longPath));
            names << name;
        }
        QCOMPARE(test::readBytes(trash() + QStringLiteral("/files/") + names.first()), old);
        QVERIFY(names.first() != names.last());
    }

    // Through a link to a folder on another disk, the Trash is the one at the top of that disk (found
    // along the real folders), never one made inside the linked folder; undo finds it again by the
    // path as the user gave it.
    void linkToAnotherDiskUsesThatDisksTopTrash()
    {
        const QString top = m_dir.filePath(QStringLiteral("linkeddisk"));
        SmallDisk disk(top, "4m");
        if (!disk.mounted())
            QSKIP("no disk of its own can be mounted here (needs root)");
        QVERIFY(QDir().mkpath(top + QStringLiteral("/photos/2024")));
        const QString link = m_dir.filePath(QStringLiteral("photos-link"));
        QFile::remove(link);
        QVERIFY(QFile::link(top + QStringLiteral("/photos"), link));
        const QString path = link + QStringLiteral("/2024/far.png");
        QVERIFY(test::writeImage(test::makeTestImage(20, 20), path));
        const QByteArray old = test::readBytes(path);

        const QString expected = top + QStringLiteral("/.Trash-") + QString::number(::getuid());
        QCOMPARE(TrashFolderFor(path), expected);
        const WriteResult result =
            WriteImageFile(test::makeTestImage(10, 10), path, OutputFormat::Png, 75, IdentityOf(path), true);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.trashed.file, expected + QStringLiteral("/files/far.png"));
        QCOMPARE(test::readBytes(result.trashed.file), old);
        QCOMPARE(readInfo(result.trashed.info).path, QStringLiteral("photos/2024/far.png"));
        QVERIFY(IsTrashEntryFor(result.trashed, path));
        QCOMPARE(QDir(top + QStringLiteral("/photos"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("2024")});
    }

    // A Trash on a full disk says the disk is full, as any other write there would.
    void fullDiskIsSaidSo()
    {
        const QString top = m_dir.filePath(QStringLiteral("fulldisk"));
        SmallDisk disk(top, "64k");
        if (!disk.mounted())
            QSKIP("no disk of its own can be mounted here (needs root)");
        const QString path = QDir(top).filePath(QStringLiteral("full.png"));
        QVERIFY(test::writeImage(test::makeTestImage(8, 8), path));
        const std::optional<FileIdentity> identity = IdentityOf(path);
        QVERIFY(identity);
        // Fills what is left of the disk.
        {
            QFile filler(QDir(top).filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        const int folder = ::open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QString error;
        const std::optional<TrashEntry> kept =
            KeepCopyInTrash(folder, top, QStringLiteral("full.png"), *identity, &error);
        ::close(folder);
        QVERIFY(!kept);
        QCOMPARE(error, QStringLiteral("the disk is full"));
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

int main(int argc, char** argv)
{
    // Mounts made by this test stay its own, and go with it: a mount namespace of its own, made before
    // any thread starts, with nothing passed back to the system's.
    g_privateMounts = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    BRIMVALE_TEST_APPLICATION app(argc, argv);
    brimvale::test::initForTests(argv[0]);
    TestTrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_trash.moc"
