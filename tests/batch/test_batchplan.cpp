/*
 * Tests how a batch is planned before any conversion. A folder or a whole tree is scanned into a
 * FolderPlan of relative picture names, total size and names that cannot be held as text; JobsOf
 * turns a plan into BatchJob entries with a target for each, and the numbering steps then give
 * meeting names a counter before RefuseCollidingOutputs refuses what still collides. Other tests
 * name single outputs, add counters to paths, and make the output folders under the user's umask.
 * The tree tests build real files, folders and symbolic links in temporary folders with POSIX
 * calls, and run the steps in the order a batch runs them.
 */
#include "batch/batchplan.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace brimvale;

class TestBatchPlan : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // The folder's images by pattern, any case; hidden files, other types and subfolders are not listed.
    void listsTheFoldersImagesAndTheirSize()
    {
        QTemporaryDir dir;
        // Each file is 600 bytes of filler: pictures are listed by name, so the contents need not
        // be real pictures, and the total is easy to predict.
        const QByteArray bytes600(600, 'x');
        // Extensions in mixed case, all of which must be listed.
        for (const char* name : {"b.jpg", "A.PNG", "c.Jpeg", "d.HEIC", "e.heif", "f.avif", "g.WebP"})
            QVERIFY(test::writeBytes(dir.filePath(QString::fromLatin1(name)), bytes600));
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral(".hidden.jpg")), bytes600));
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("notes.txt")), bytes600));
        // A folder whose name looks like a picture, with a picture inside: neither the folder nor
        // its contents may be listed.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.jpg")));
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("sub.jpg/inner.jpg")), bytes600));

        const FolderPlan plan = PlanFolder(dir.path());
        QVERIFY(plan.ok);
        // Sorted without regard to case: "A.PNG" comes before "b.jpg".
        QCOMPARE(plan.names,
                 (QStringList{QStringLiteral("A.PNG"), QStringLiteral("b.jpg"), QStringLiteral("c.Jpeg"),
                              QStringLiteral("d.HEIC"), QStringLiteral("e.heif"), QStringLiteral("f.avif"),
                              QStringLiteral("g.WebP")}));
        // 7 × 600 = 4200; the hidden file, the text file and the file inside the subfolder are not
        // counted.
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
        // A folder that does not exist gives ok false and no names.
        const FolderPlan missing = PlanFolder(dir.filePath(QStringLiteral("gone")));
        QVERIFY(!missing.ok);
        QVERIFY(missing.names.isEmpty());
    }

    void namesTheOutputs_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<QString>("expected");
        // Only "m" writes onto the source itself; any other flag, empty included, makes a new file
        // in the resized-images folder, and the extension keeps its case ("Jpg").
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
        // HEIC always becomes .jpg, written in place or into the resized folder; a fourth argument
        // names another format, here webp.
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
        // The last column is the index of the job that must be refused, or -1 when none is.
        QTest::newRow("HEIC and JPEG of one name") << QStringList{"IMG_1.heic", "IMG_1.jpg"} << "n" << 1;
        QTest::newRow("names differing in case") << QStringList{"a.JPG", "a.jpg"} << "n" << 1;
        QTest::newRow("modified in place, differing in case") << QStringList{"a.JPG", "a.jpg"} << "m" << -1;
        // Modifying in place, the HEIC's output IMG_1.jpg is the JPEG source itself, so the HEIC
        // (index 0) is refused, not the JPEG.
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
        // JobsOf makes one job per planned name, with the target given by the lambda.
        QList<BatchJob> jobs = JobsOf(
            folder, plan, [&](const QString& name) { return BatchTargetPath(folder, name, modifyFlag); });
        // The second argument is true only when modifying, where a.JPG and a.jpg each write onto
        // themselves and are not refused.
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
        // The members in order are source, target, refusal and outputs; jobs with outputs leave
        // target and refusal empty, while x.jpg has a plain target.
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
        // The second of b's two identical outputs is refused, and the message names b itself as
        // the owner of the first.
        QCOMPARE(jobs[1].outputs[1].refusal,
                 QStringLiteral("skipped: its output %1 is already the output of /pics/b.jpg")
                     .arg(target("b.jpg", web)));
        // a_thumb.jpg with the web label becomes a_thumb_web.jpg, which differs from a's
        // a_thumb.jpg.
        QVERIFY(jobs[2].outputs[0].refusal.isEmpty());
        // x.jpg's plain target is a's web output, so the whole job is refused, naming a.jpg, which
        // came first.
        QCOMPARE(jobs[3].refusal,
                 QStringLiteral(
                     "skipped: its output /pics/Brimvale Resized Images/a_web.jpg is already the output "
                     "of /pics/a.jpg"));
    }

    // A folder with its subfolders, walked and named as a batch of the whole tree does it. `entries` makes
    // the tree: "path" a file (its folders too), "path/" a folder, "link->target" a symbolic link, where
    // "@outside" stands for a folder beside the tree. `expected` is every job, in order, as
    // "source => target" relative to the tree ("@outside" again for that folder), "refused" for a refusal.
    void walksAFolderTree_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("outputFolder");
        QTest::addColumn<bool>("keepStructure");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<QStringList>("expected");

        // Besides real pictures: a text file, a hidden folder and a hidden file, an empty folder,
        // a name that only contains ".jpg", and a folder named like a picture whose inner g.jpg is
        // still walked.
        const QStringList nested{"a.jpg",          "2024/b.png",      "2024/May/c.jpg", "2023/d.JPG",
                                 "notes.txt",      ".hidden/e.jpg",   "2024/.f.jpg",    "2024/May/empty/",
                                 "2024/x.jpg.txt", "folder.jpg/g.jpg"};
        // Job order shows that a folder's files come before its subfolders: a.jpg first, although
        // "2023" sorts before "a".
        QTest::newRow("nested folders, flattened")
            << nested << QString() << false << false
            << QStringList{"a.jpg => Brimvale Resized Images/a.jpg",
                           "2023/d.JPG => Brimvale Resized Images/d.JPG",
                           "2024/b.png => Brimvale Resized Images/b.png",
                           "2024/May/c.jpg => Brimvale Resized Images/c.jpg",
                           "folder.jpg/g.jpg => Brimvale Resized Images/g.jpg"};
        QTest::newRow("keep-structure mirrors the folders")
            << nested << QString() << true << false
            << QStringList{"a.jpg => Brimvale Resized Images/a.jpg",
                           "2023/d.JPG => Brimvale Resized Images/2023/d.JPG",
                           "2024/b.png => Brimvale Resized Images/2024/b.png",
                           "2024/May/c.jpg => Brimvale Resized Images/2024/May/c.jpg",
                           "folder.jpg/g.jpg => Brimvale Resized Images/folder.jpg/g.jpg"};
        QTest::newRow("modify writes each in place")
            << nested << QString() << false << true
            << QStringList{"a.jpg => a.jpg", "2023/d.JPG => 2023/d.JPG", "2024/b.png => 2024/b.png",
                           "2024/May/c.jpg => 2024/May/c.jpg", "folder.jpg/g.jpg => folder.jpg/g.jpg"};
        // Neither the chosen "out" nor any "Brimvale Resized Images" folder, at any depth, is
        // walked.
        QTest::newRow("output folders inside the input are never walked")
            << QStringList{"a.jpg",
                           "Brimvale Resized Images/a.jpg",
                           "out/old.jpg",
                           "out/deeper/old2.jpg",
                           "sub/Brimvale Resized Images/x.jpg",
                           "sub/y.jpg"}
            << "out" << true << false << QStringList{"a.jpg => out/a.jpg", "sub/y.jpg => out/sub/y.jpg"};
        // "alias" is a link to out, and the choice names out through it; neither spelling lets
        // out/old.jpg into the plan.
        QTest::newRow("the chosen output folder reached by another spelling")
            << QStringList{"a.jpg", "out/old.jpg", "alias->out"} << "alias/../out" << false << false
            << QStringList{"a.jpg => out/a.jpg"};
        // Links to "..", "." and "../.." would lead back into the tree; not following them leaves
        // b.jpg listed once.
        QTest::newRow("a symlink loop is not followed")
            << QStringList{"a.jpg", "sub/b.jpg", "sub/up->..", "sub/self->.", "sub/deep/loop->../.."}
            << QString() << true << false
            << QStringList{"a.jpg => Brimvale Resized Images/a.jpg",
                           "sub/b.jpg => Brimvale Resized Images/sub/b.jpg"};
        // The folder link is skipped, while the file link is listed under its own path,
        // sub/pic.jpg.
        QTest::newRow("a symlink to a folder outside is not followed; one to a picture is that picture")
            << QStringList{"a.jpg", "elsewhere->@outside", "sub/pic.jpg->@outside/z.jpg"} << QString()
            << false << false
            << QStringList{"a.jpg => Brimvale Resized Images/a.jpg",
                           "sub/pic.jpg => Brimvale Resized Images/pic.jpg"};
        // The root's x.jpg comes first and keeps its name; x_2 is taken by d/x_2.jpg, so a, b and
        // c get 3, 4 and 5; Y.jpg and y.jpg differ only in case, so y.jpg gets _2.
        QTest::newRow("same names in different folders flattened get a counter")
            << QStringList{"a/x.jpg", "b/x.jpg", "c/x.jpg", "d/x_2.jpg", "e/Y.jpg", "f/y.jpg", "x.jpg"}
            << QString() << false << false << QStringList{"x.jpg => Brimvale Resized Images/x.jpg",
                                                          "a/x.jpg => Brimvale Resized Images/x_3.jpg",
                                                          "b/x.jpg => Brimvale Resized Images/x_4.jpg",
                                                          "c/x.jpg => Brimvale Resized Images/x_5.jpg",
                                                          "d/x_2.jpg => Brimvale Resized Images/x_2.jpg",
                                                          "e/Y.jpg => Brimvale Resized Images/Y.jpg",
                                                          "f/y.jpg => Brimvale Resized Images/y_2.jpg"};
        // Within one folder, p.heic and p.jpg both become p.jpg: the second is refused, not
        // numbered, while other/p.png keeps p.png.
        QTest::newRow("same names in one folder are refused as without subfolders")
            << QStringList{"sub/p.heic", "sub/p.jpg", "other/p.png"} << QString() << false << false
            << QStringList{"other/p.png => Brimvale Resized Images/p.png",
                           "sub/p.heic => Brimvale Resized Images/p.jpg", "sub/p.jpg => refused"};
        // Keeping the structure puts the two x.jpg into a/ and b/ of an output folder outside the
        // tree, so no counter is needed.
        QTest::newRow("same names kept apart by keep-structure")
            << QStringList{"a/x.jpg", "b/x.jpg"} << "@outside/new" << true << false
            << QStringList{"a/x.jpg => @outside/new/a/x.jpg", "b/x.jpg => @outside/new/b/x.jpg"};
        // Flattened into the same outside folder, the second x.jpg gets _2.
        QTest::newRow("an outside output folder, flattened")
            << QStringList{"a/x.jpg", "b/x.jpg"} << "@outside/new" << false << false
            << QStringList{"a/x.jpg => @outside/new/x.jpg", "b/x.jpg => @outside/new/x_2.jpg"};
    }
    void walksAFolderTree()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, outputFolder);
        QFETCH(bool, keepStructure);
        QFETCH(bool, modify);
        QFETCH(QStringList, expected);

        QTemporaryDir tree;
        QTemporaryDir outside;
        QVERIFY(test::writeBytes(outside.filePath(QStringLiteral("z.jpg")), "z"));
        const QString root = tree.path();
        // Puts the second temporary folder's path in place of the "@outside" placeholder.
        const auto real = [&](QString path) {
            return path.replace(QLatin1String("@outside"), outside.path());
        };
        for (const QString& entry : entries) {
            // "->" marks a link: the part before it is the link's path, the part after it the
            // link's target.
            const qsizetype arrow = entry.indexOf(QLatin1String("->"));
            const QString path = QDir(root).filePath(arrow < 0 ? entry : entry.left(arrow));
            // Makes the folder itself for "path/", otherwise the folder that holds the file or
            // link.
            QVERIFY(QDir().mkpath(entry.endsWith(QLatin1Char('/')) ? path : QFileInfo(path).absolutePath()));
            if (arrow >= 0)
                QCOMPARE(::symlink(QFile::encodeName(real(entry.mid(arrow + 2))).constData(),
                                   QFile::encodeName(path).constData()),
                         0);
            else if (!entry.endsWith(QLatin1Char('/')))
                QVERIFY(test::writeBytes(path, entry.toUtf8()));
        }
        // An empty choice stays empty, meaning the default resized folder; "@outside…" becomes the
        // outside path; anything else is taken as relative to the tree.
        const QString chosen = outputFolder.isEmpty() || outputFolder.startsWith(QLatin1Char('@'))
                                   ? real(outputFolder)
                                   : QDir(root).filePath(outputFolder);
        const QString flag = modify ? QStringLiteral("m") : QStringLiteral("n");

        const FolderPlan plan = PlanTree(root, chosen);
        QVERIFY(plan.ok);
        QList<BatchJob> jobs = JobsOf(root, plan, [&](const QString& name) {
            return TreeTargetPath(root, name, flag, keepStructure, QString(), QString(), chosen);
        });
        // Counters are given here only to flattened new files, as the rows expect.
        if (!modify && !keepStructure)
            NumberFlattenedCollisions(jobs);
        RefuseCollidingOutputs(jobs, modify);

        // Shows outside paths with the "@outside" placeholder and all others relative to the tree,
        // to match `expected`.
        const auto shown = [&](const QString& path) {
            const QString clean = QDir::cleanPath(path);
            if (clean.startsWith(outside.path() + QLatin1Char('/')))
                return QStringLiteral("@outside") + clean.mid(outside.path().size());
            return QDir(root).relativeFilePath(clean);
        };
        QStringList got;
        for (const BatchJob& job : jobs)
            got << shown(job.source) + QLatin1String(" => ") +
                       (job.refusal.isEmpty() ? shown(job.target) : QStringLiteral("refused"));
        QCOMPARE(got, expected);
        qint64 bytes = 0;
        // totalBytes must be exactly the sum of the listed pictures' sizes.
        for (const QString& name : plan.names)
            bytes += QFileInfo(QDir(root).filePath(name)).size();
        QCOMPARE(plan.totalBytes, bytes);
    }

    // A name the program cannot hold as text, of a picture or of a folder on the way to one, is reported
    // (as the folder list reports it) and never walked by another name.
    void aTreesUnnamablePicturesAreReported()
    {
        QTemporaryDir tree;
        const QByteArray root = QFile::encodeName(tree.path());
        QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("ok"))));
        // Names with raw bytes are made with POSIX calls, since QString paths cannot name them.
        QCOMPARE(::mkdir((root + "/odd\xff").constData(), 0755), 0);
        QVERIFY(test::writeBytes(tree.filePath(QStringLiteral("ok/fine.jpg")), "x"));
        // One such picture in a good folder, and one good picture name inside such a folder.
        for (const QByteArray& name : {root + "/ok/bad\xfe.jpg", root + "/odd\xff/inner.jpg"}) {
            FILE* file = std::fopen(name.constData(), "wb");
            QVERIFY(file);
            std::fclose(file);
        }
        const FolderPlan plan = PlanTree(tree.path(), QString());
        QVERIFY(plan.ok);
        // Only the picture whose whole path is text is planned.
        QCOMPARE(plan.names, QStringList{QStringLiteral("ok/fine.jpg")});
        QCOMPARE(plan.unnamable.size(), 2);
        // Unnamable entries are relative paths, and the odd folder's picture is listed before the
        // ok folder's.
        QVERIFY(plan.unnamable.at(0).startsWith(QLatin1String("odd")));
        QVERIFY(plan.unnamable.at(0).endsWith(QLatin1String("/inner.jpg")));
        QVERIFY(plan.unnamable.at(1).startsWith(QLatin1String("ok/bad")));
        // JobsOf gives the named picture first, then one job per unnamable entry, refused with
        // UnnamableReason: 1 + 2 = 3.
        const QList<BatchJob> jobs = JobsOf(tree.path(), plan, [](const QString&) { return QString(); });
        QCOMPARE(jobs.size(), 3);
        QCOMPARE(jobs.at(1).refusal, UnnamableReason());
        QCOMPARE(jobs.at(2).refusal, UnnamableReason());
        // QTemporaryDir cannot name these to remove them.
        ::unlink((root + "/ok/bad\xfe.jpg").constData());
        ::unlink((root + "/odd\xff/inner.jpg").constData());
        ::rmdir((root + "/odd\xff").constData());
    }

    // The folders of mirrored outputs are made, and only below the new-files folder.
    void makesTheMirroredFolders()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        // One job to mirror, one refused, and one whose target lies outside the new-files folder.
        const QList<BatchJob> jobs{
            {dir.filePath(QStringLiteral("a/b/x.jpg")), out + QStringLiteral("/a/b/x.jpg")},
            {dir.filePath(QStringLiteral("c/y.jpg")), out + QStringLiteral("/c/y.jpg"), QStringLiteral("no")},
            {dir.filePath(QStringLiteral("d/z.jpg")), dir.filePath(QStringLiteral("elsewhere/z.jpg"))},
        };
        // umask 027 during the call shows that the made folders honour it; the old mask is
        // restored straight after.
        const mode_t previous = ::umask(027);
        MakeTargetFolders(jobs, out);
        ::umask(previous);
        const QFileInfo made(out + QStringLiteral("/a/b"));
        QVERIFY(made.isDir());
        // No bits for others, but group search is kept: the folder's mode was masked by the umask.
        QCOMPARE(int(made.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)), 0);
        QVERIFY(made.permissions() & QFile::ExeGroup);
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("/c"))); // refused: nothing made for it
        // A target outside the new-files folder gets no folder made for it.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere"))));
    }

    void countsNamesBeforeTheExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // The counter goes before the last extension only; a dot in a folder name, or a leading
        // dot, does not start an extension.
        QTest::newRow("extension") << "/o/a.jpg"
                                   << "/o/a_2.jpg";
        QTest::newRow("two dots") << "/o/a.b.jpg"
                                  << "/o/a.b_2.jpg";
        QTest::newRow("no extension") << "/o/a"
                                      << "/o/a_2";
        QTest::newRow("dot in the folder only") << "/o.d/a"
                                                << "/o.d/a_2";
        QTest::newRow("a name that starts with its dot") << "/o/.jpg"
                                                         << "/o/.jpg_2";
    }
    void countsNamesBeforeTheExtension()
    {
        QFETCH(QString, path);
        QTEST(NumberedPath(path, 2), "expected");
    }

    void makesTheOutputFolder()
    {
        QTemporaryDir dir;
        QVERIFY(MakeFolder(dir.path()));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Brimvale Resized Images"))).isDir());
        QVERIFY(MakeFolder(dir.path())); // already there: fine

        QTemporaryDir blocked;
        // A file with the folder's name is in the way, so MakeFolder must fail.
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
        // Each output would write over the other job's input, so both are numbered: b_2 and a_2.
        QTest::newRow("an input's name")
            << QStringList{"/p/a.jpg", "/p/b.jpg"} << QStringList{"/p/b.jpg", "/p/a.jpg"}
            << QStringList{"/p/b_2.jpg", "/p/a_2.jpg"};
        // x_2 is already the first output, so the third passes it over and takes x_3; the second
        // keeps x.jpg.
        QTest::newRow("a number already taken") << QStringList{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"}
                                                << QStringList{"/o/x_2.jpg", "/o/x.jpg", "/o/x.jpg"}
                                                << QStringList{"/o/x_2.jpg", "/o/x.jpg", "/o/x_3.jpg"};
        // Same name in different folders: no collision, no counter.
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
        // Numbering runs before refusal; afterwards nothing is left to refuse, as the loop checks.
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
        // a has two outputs aimed at /o/a.jpg, b has one more, and c is refused with no outputs.
        QList<BatchJob> jobs{
            {"/p/a.jpg", QString(), QString(), {{"/o/a.jpg", web, QString()}, {"/o/a.jpg", web, QString()}}},
            {"/p/b.jpg", QString(), QString(), {{"/o/a.jpg", web, QString()}}},
            {"/p/c.jpg", QString(), QStringLiteral("refused before"), {}}};
        NumberCollidingOutputs(jobs);
        // a's first output keeps a.jpg, its second becomes a_2, and b's takes a_3, which its
        // target follows.
        QCOMPARE(jobs[0].outputs[1].target, QStringLiteral("/o/a_2.jpg"));
        QCOMPARE(jobs[1].outputs[0].target, QStringLiteral("/o/a_3.jpg"));
        QCOMPARE(jobs[1].target, QStringLiteral("/o/a_3.jpg"));
        // The refused job is left alone: its target stays empty.
        QCOMPARE(jobs[2].target, QString());
    }

    // The folders a pattern names are made inside the output folder with the user's umask, each once;
    // a refused job makes none.
    void patternFoldersAreMade()
    {
        QTemporaryDir dir;
        // umask 027 while the folders are made, restored after MakeOutputFolders.
        const mode_t old = ::umask(027);
        const QList<BatchJob> jobs{
            {dir.filePath("a.jpg"), dir.filePath("out/2019/05/a.jpg"), QString()},
            {dir.filePath("b.jpg"), dir.filePath("out/2019/05/b.jpg"), QString()},
            {dir.filePath("c.jpg"), dir.filePath("refused/c.jpg"), QStringLiteral("skipped")}};
        // Each target's folder is made, out/2019/05 only once for the two jobs that share it; the
        // refused job's folder is not made.
        MakeOutputFolders(jobs);
        ::umask(old);
        QVERIFY(QFileInfo(dir.filePath("out/2019/05")).isDir());
        QVERIFY(!QFileInfo::exists(dir.filePath("refused")));
        // The umask clears read for others on the folders made, while group search is kept.
        QCOMPARE(QFileInfo(dir.filePath("out/2019")).permissions() & QFileDevice::ReadOther,
                 QFileDevice::Permissions());
        QVERIFY(QFileInfo(dir.filePath("out/2019")).permissions() & QFileDevice::ExeGroup);
    }
};

BRIMVALE_TEST_MAIN(TestBatchPlan)
#include "test_batchplan.moc"
