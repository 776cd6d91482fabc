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

    // A folder batch's plan never lets two pictures make one output: a phone's HEIC and a JPEG of the
    // same name (both become IMG_1.jpg), or names that differ only in case (one file on a memory card);
    // the second is refused and names the first. Originals modified in place are each their own.
    void collidingOutputsAreRefused_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<int>("refused"); // index of the refused job, or -1
        QTest::newRow("HEIC and JPEG of one name") << QStringList{"IMG_1.heic", "IMG_1.jpg"} << "n" << 1;
        QTest::newRow("names differing in case") << QStringList{"a.JPG", "a.jpg"} << "n" << 1;
        QTest::newRow("modified in place, differing in case") << QStringList{"a.JPG", "a.jpg"} << "m" << -1;
        QTest::newRow("HEIC beside a JPEG it would replace")
            << QStringList{"IMG_1.heic", "IMG_1.jpg"} << "m" << 0;
        QTest::newRow("different names") << QStringList{"a.jpg", "b.jpg"} << "n" << -1;
    }
    void collidingOutputsAreRefused()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, modifyFlag);
        QFETCH(int, refused);
        FolderPlan plan;
        plan.ok = true;
        plan.names = names;
        const QString folder = QStringLiteral("/pics");
        QList<BatchJob> jobs = JobsOf(
            folder, plan, [&](const QString& name) { return BatchTargetPath(folder, name, modifyFlag); });
        RefuseCollidingOutputs(jobs, modifyFlag == QLatin1String("m"));
        for (int i = 0; i < jobs.size(); ++i)
            QCOMPARE(jobs[i].refusal.startsWith(QLatin1String("skipped: its output")), i == refused);
    }

    // Every output of a job of several is checked: against another of its own outputs, and against
    // another job's; only the output that collides is refused, its job's other outputs go ahead.
    void collidingOutputsOfSeveral()
    {
        OutputChoice web;
        web.label = QStringLiteral("web");
        OutputChoice thumb;
        thumb.label = QStringLiteral("thumb");
        const QString folder = QStringLiteral("/pics");
        const auto target = [&](const QString& name, const OutputChoice& choice) {
            return BatchTargetPath(folder, name, QStringLiteral("n"), choice.format, choice.label);
        };
        QList<BatchJob> jobs{
            {"/pics/a.jpg",
             QString(),
             QString(),
             {{target("a.jpg", web), web, QString()}, {target("a.jpg", thumb), thumb, QString()}}},
            // Its own two outputs aim at one name.
            {"/pics/b.jpg",
             QString(),
             QString(),
             {{target("b.jpg", web), web, QString()}, {target("b.jpg", web), web, QString()}}},
            // A picture whose output is named as a's thumbnail (a_thumb.jpg gives a_thumb_web.jpg: no
            // collision), and one whose plain name is a's web output.
            {"/pics/a_thumb.jpg", QString(), QString(), {{target("a_thumb.jpg", web), web, QString()}}},
            {"/pics/x.jpg", "/pics/Brimvale Resized Images/a_web.jpg"},
        };
        RefuseCollidingOutputs(jobs, false);
        QVERIFY(jobs[0].outputs[0].refusal.isEmpty());
        QVERIFY(jobs[0].outputs[1].refusal.isEmpty());
        QVERIFY(jobs[1].outputs[0].refusal.isEmpty());
        QCOMPARE(jobs[1].outputs[1].refusal,
                 QStringLiteral("skipped: its output %1 is already the output of /pics/b.jpg")
                     .arg(target("b.jpg", web)));
        QVERIFY(jobs[2].outputs[0].refusal.isEmpty());
        QCOMPARE(jobs[3].refusal,
                 QStringLiteral(
                     "skipped: its output /pics/Brimvale Resized Images/a_web.jpg is already the output "
                     "of /pics/a.jpg"));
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
