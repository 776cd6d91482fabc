#include "batch/batchplan.h"
#include "fixtures.h"

#include <QTemporaryDir>

using namespace brimvale;

class TestBatchPlan : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // The folder's images by pattern, any case; hidden files, other types and subfolders are not listed.
    void listsTheFoldersImagesAndTheirSize()
    {
        QTemporaryDir dir;
        const QByteArray bytes600(600, 'x');
        for (const char* name : {"b.jpg", "A.PNG", "c.Jpeg", "d.HEIC", "e.heif", "f.avif", "g.WebP"})
            QVERIFY(test::writeBytes(dir.filePath(QString::fromLatin1(name)), bytes600));
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral(".hidden.jpg")), bytes600));
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("notes.txt")), bytes600));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.jpg")));
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("sub.jpg/inner.jpg")), bytes600));

        const FolderPlan plan = PlanFolder(dir.path());
        QVERIFY(plan.ok);
        QCOMPARE(plan.names,
                 (QStringList{QStringLiteral("A.PNG"), QStringLiteral("b.jpg"), QStringLiteral("c.Jpeg"),
                              QStringLiteral("d.HEIC"), QStringLiteral("e.heif"), QStringLiteral("f.avif"),
                              QStringLiteral("g.WebP")}));
        QCOMPARE(plan.totalBytes, qint64(4200));
        QCOMPARE(plan.FolderKb, 4.0); // seven 600-byte files: 4200 / 1024 rounded down
    }

    void emptyAndUnreadableFolders()
    {
        QTemporaryDir dir;
        const FolderPlan empty = PlanFolder(dir.path());
        QVERIFY(empty.ok);
        QVERIFY(empty.names.isEmpty());
        QCOMPARE(empty.FolderKb, 0.0);
        const FolderPlan missing = PlanFolder(dir.filePath(QStringLiteral("gone")));
        QVERIFY(!missing.ok);
        QVERIFY(missing.names.isEmpty());
    }

    void namesTheOutputs_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("n: new file in the resized folder") << "n"
                                                           << "/pics/Brimvale Resized Images/photo.Jpg";
        QTest::newRow("m: the source itself") << "m"
                                              << "/pics/photo.Jpg";
        QTest::newRow("empty: new file") << ""
                                         << "/pics/Brimvale Resized Images/photo.Jpg";
        QTest::newRow("other letter: new file") << "x"
                                                << "/pics/Brimvale Resized Images/photo.Jpg";
    }
    void namesTheOutputs()
    {
        QFETCH(QString, modifyFlag);
        QTEST(BatchTargetPath(QStringLiteral("/pics"), QStringLiteral("photo.Jpg"), modifyFlag), "expected");
    }

    // A phone's HEIC is written as JPEG: into the resized-images folder, or beside it when modifying.
    void namesTheOutputsOfPhonePictures()
    {
        QCOMPARE(BatchTargetPath(QStringLiteral("/pics"), QStringLiteral("IMG_1.HEIC"), QStringLiteral("m")),
                 QStringLiteral("/pics/IMG_1.jpg"));
        QCOMPARE(BatchTargetPath(QStringLiteral("/pics"), QStringLiteral("IMG_1.HEIC"), QStringLiteral("n")),
                 QStringLiteral("/pics/Brimvale Resized Images/IMG_1.jpg"));
        QCOMPARE(BatchTargetPath(QStringLiteral("/pics"), QStringLiteral("IMG_1.HEIC"), QStringLiteral("n"),
                                 QStringLiteral("webp")),
                 QStringLiteral("/pics/Brimvale Resized Images/IMG_1.webp"));
    }

    void makesTheOutputFolder()
    {
        QTemporaryDir dir;
        QVERIFY(MakeFolder(dir.path()));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Brimvale Resized Images"))).isDir());
        QVERIFY(MakeFolder(dir.path())); // already there: fine

        QTemporaryDir blocked;
        QVERIFY(test::writeBytes(blocked.filePath(QStringLiteral("Brimvale Resized Images")),
                                 "a file in the way"));
        QVERIFY(!MakeFolder(blocked.path()));
    }
};

BRIMVALE_TEST_MAIN(TestBatchPlan)
#include "test_batchplan.moc"
