#include "batch/batchplan.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <sys/stat.h>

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

    // Outputs named by a pattern that meet get a counter instead of a refusal: the first keeps the name,
    // the next take _2, _3 (a name differing only in case is the same file on many disks), an output
    // never takes an input's name, and a number already taken by another output is passed over.
    void patternedOutputsAreNumbered_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("three of one name") << QStringList{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"}
                                           << QStringList{"/o/x.jpg", "/o/x.jpg", "/o/x.jpg"}
                                           << QStringList{"/o/x.jpg", "/o/x_2.jpg", "/o/x_3.jpg"};
        QTest::newRow("case only") << QStringList{"/p/a.jpg", "/p/b.jpg"}
                                   << QStringList{"/o/X.jpg", "/o/x.jpg"}
                                   << QStringList{"/o/X.jpg", "/o/x_2.jpg"};
        QTest::newRow("an input's name")
            << QStringList{"/p/a.jpg", "/p/b.jpg"} << QStringList{"/p/b.jpg", "/p/a.jpg"}
            << QStringList{"/p/b_2.jpg", "/p/a_2.jpg"};
        QTest::newRow("a number already taken") << QStringList{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"}
                                                << QStringList{"/o/x_2.jpg", "/o/x.jpg", "/o/x.jpg"}
                                                << QStringList{"/o/x_2.jpg", "/o/x.jpg", "/o/x_3.jpg"};
        QTest::newRow("in different folders")
            << QStringList{"/p/a.jpg", "/p/b.jpg"} << QStringList{"/o/2019/x.jpg", "/o/2020/x.jpg"}
            << QStringList{"/o/2019/x.jpg", "/o/2020/x.jpg"};
    }
    void patternedOutputsAreNumbered()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, targets);
        QList<BatchJob> jobs;
        for (qsizetype i = 0; i < sources.size(); ++i)
            jobs.append({sources[i], targets[i], QString()});
        NumberCollidingOutputs(jobs);
        RefuseCollidingOutputs(jobs, false);
        QStringList got;
        for (const BatchJob& job : jobs) {
            QCOMPARE(job.refusal, QString());
            got << job.target;
        }
        QTEST(got, "expected");
    }

    // The outputs of one source are numbered among themselves too, and the job's target follows its
    // first output.
    void patternedOutputsOfSeveral()
    {
        OutputChoice web;
        web.label = QStringLiteral("web");
        QList<BatchJob> jobs{
            {"/p/a.jpg", QString(), QString(), {{"/o/a.jpg", web, QString()}, {"/o/a.jpg", web, QString()}}},
            {"/p/b.jpg", QString(), QString(), {{"/o/a.jpg", web, QString()}}},
            {"/p/c.jpg", QString(), QStringLiteral("refused before"), {}}};
        NumberCollidingOutputs(jobs);
        QCOMPARE(jobs[0].outputs[1].target, QStringLiteral("/o/a_2.jpg"));
        QCOMPARE(jobs[1].outputs[0].target, QStringLiteral("/o/a_3.jpg"));
        QCOMPARE(jobs[1].target, QStringLiteral("/o/a_3.jpg"));
        QCOMPARE(jobs[2].target, QString());
    }

    // The folders a pattern names are made inside the output folder with the user's umask, each once;
    // a refused job makes none.
    void patternFoldersAreMade()
    {
        QTemporaryDir dir;
        const mode_t old = ::umask(027);
        const QList<BatchJob> jobs{
            {dir.filePath("a.jpg"), dir.filePath("out/2019/05/a.jpg"), QString()},
            {dir.filePath("b.jpg"), dir.filePath("out/2019/05/b.jpg"), QString()},
            {dir.filePath("c.jpg"), dir.filePath("refused/c.jpg"), QStringLiteral("skipped")}};
        MakeOutputFolders(jobs);
        ::umask(old);
        QVERIFY(QFileInfo(dir.filePath("out/2019/05")).isDir());
        QVERIFY(!QFileInfo::exists(dir.filePath("refused")));
        QCOMPARE(QFileInfo(dir.filePath("out/2019")).permissions() & QFileDevice::ReadOther,
                 QFileDevice::Permissions());
        QVERIFY(QFileInfo(dir.filePath("out/2019")).permissions() & QFileDevice::ExeGroup);
    }
};

BRIMVALE_TEST_MAIN(TestBatchPlan)
#include "test_batchplan.moc"
