/*
 * Tests the batch conversion engine. BatchRun converts a list of BatchJob entries on several
 * workers and calls back once per output in file order, whatever order the workers finish in.
 * BatchEngine runs the same work and reports through its fileReported and finished signals, which
 * reach the window's thread. The helpers plan jobs the way the window's batch does: MakeFolder
 * makes the resized-images folder, PlanFolder lists the pictures, and BatchTargetPath names each
 * output. The tests cover outcomes and order, cancelling, the memory budget, libvips' cache
 * geometry during a run, and several outputs from one decoded source.
 */
#include "batch/batchengine.h"
#include "batch/batchplan.h"
#include "convert/stages.h"
#include "fixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

using namespace brimvale;

namespace
{

// Only the width is set; keepAspect lets the height follow the source's proportions, so a 90x60
// picture at width 20 comes out 20x13.
ConversionSettings width(int pixels)
{
    ConversionSettings settings;
    settings.width = pixels;
    settings.keepAspect = true;
    return settings;
}

// Jobs for every image of `folder` into its resized-images folder, as the window's batch plans them.
QList<BatchJob> folderJobs(const QString& folder)
{
    QList<BatchJob> jobs;
    // The output folder is made before planning so workers can write into it; PlanFolder does not
    // list subfolders, so the new folder never becomes a job.
    MakeFolder(folder);
    for (const QString& name : PlanFolder(folder).names)
        jobs.append(
            {QDir(folder).filePath(name), BatchTargetPath(folder, name, QStringLiteral("n")), QString()});
    return jobs;
}

// A folder of `count` small JPEGs, every third one large, so workers finish out of order.
void fillFolder(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        // Indices 0, 3, 6, … are 1200x900 and the rest 90x60, so a worker busy with a large file
        // is overtaken by others finishing small ones.
        const bool large = i % 3 == 0;
        // Two-digit zero padding (img00, img01, …) makes the plan's sorted order match the numeric
        // order.
        QVERIFY(test::makePicture(
            QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(i, 2, 10, QLatin1Char('0'))),
            large ? 1200 : 90, large ? 900 : 60));
    }
}

} // namespace

class TestBatchEngine : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // However the workers take and finish them, files are reported once each, in file order, with
    // their outcomes.
    void reportsEveryFileInOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("taken in file order") << int(BatchRun::Order::FileOrder);
        QTest::newRow("largest taken first") << int(BatchRun::Order::LargestFirst);
    }
    void reportsEveryFileInOrder()
    {
        QFETCH(int, order);
        QTemporaryDir dir;
        fillFolder(dir.path(), 8);
        // "img03x.jpg" sorts right after img03.jpg, and both damaged files are listed by their
        // names, so they become jobs that fail: 8 pictures plus 2 damaged files make the 10 jobs.
        QVERIFY(test::makeDamaged(dir.filePath(QStringLiteral("img03x.jpg"))));
        QVERIFY(test::makeDamaged(dir.filePath(QStringLiteral("text.png"))));
        QList<BatchJob> jobs = folderJobs(dir.path());
        QCOMPARE(jobs.size(), 10);
        // An eleventh job, already refused, that reuses img00's source and target; it must still
        // be reported in its place with its own reason.
        jobs.append(
            {dir.filePath(QStringLiteral("img00.jpg")), jobs[0].target, QStringLiteral("skipped: taken")});

        QList<int> indices;
        QStringList sources;
        int thumbnails = 0;
        // Each written output is checked below at 64 px wide, the width these settings give.
        BatchRun run(jobs, width(64), 3, true, BatchRun::Order(order));
        const BatchSummary summary = run.run([&](int index, int total, const FileOutcome& outcome) {
            indices.append(index);
            sources.append(outcome.source);
            QCOMPARE(total, 11);
            if (outcome.written) {
                QCOMPARE(test::decodedSize(outcome.target).width(), 64);
                thumbnails += outcome.thumbnail.isNull() ? 0 : 1;
            }
        });

        QCOMPARE(indices, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        for (int i = 0; i < jobs.size(); ++i)
            QCOMPARE(sources[i], jobs[i].source);
        QCOMPARE(summary.total, 11);
        QCOMPARE(summary.reported, 11);
        // The 8 sound JPEGs convert; the two damaged files and the refused job are the 3 not
        // converted, listed as failures in file order.
        QCOMPARE(summary.converted, 8);
        QCOMPARE(thumbnails, 8);
        QCOMPARE(summary.notConverted, 3);
        QVERIFY(!summary.cancelled);
        QCOMPARE(summary.failures.size(), 3);
        QCOMPARE(QFileInfo(summary.failures[0].source).fileName(), QStringLiteral("img03x.jpg"));
        QCOMPARE(summary.failures[0].reason, QStringLiteral("damaged or incomplete picture"));
        QCOMPARE(QFileInfo(summary.failures[1].source).fileName(), QStringLiteral("text.png"));
        QCOMPARE(summary.failures[2].reason, QStringLiteral("skipped: taken"));
        // lastTarget is the target of the last job, here the refused one, which shares img00's
        // target.
        QCOMPARE(summary.lastTarget, jobs.last().target);
        const QString out = dir.filePath(QStringLiteral("Brimvale Resized Images"));
        // Only the 8 converted files are in the output folder; a failed picture leaves nothing
        // behind.
        QCOMPARE(test::entriesOf(out).size(), 8);
        QVERIFY(!QFileInfo::exists(QDir(out).filePath(QStringLiteral("img03x.jpg"))));
    }

    // Cancel during the third report: no new file starts, the ones in progress are finished and
    // reported in order, and exactly the reported files were written.
    void cancelFinishesTheFilesInProgress_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("order");
        QTest::newRow("one worker") << 1 << int(BatchRun::Order::FileOrder);
        QTest::newRow("three workers") << 3 << int(BatchRun::Order::FileOrder);
        QTest::newRow("three workers, largest first") << 3 << int(BatchRun::Order::LargestFirst);
    }
    void cancelFinishesTheFilesInProgress()
    {
        QFETCH(int, workers);
        QFETCH(int, order);
        QTemporaryDir dir;
        // 30 files, so the run is still far from done when the third report cancels it.
        fillFolder(dir.path(), 30);
        const QList<BatchJob> jobs = folderJobs(dir.path());
        BatchRun run(jobs, width(32), workers, false, BatchRun::Order(order));
        QList<int> indices;
        const BatchSummary summary = run.run([&](int index, int, const FileOutcome&) {
            indices.append(index);
            // cancel is called from inside the callback, while run() on the same object is still
            // executing.
            if (indices.size() == 3)
                run.cancel();
        });

        QVERIFY(summary.cancelled);
        QVERIFY(summary.reported >= 3);
        // At least the three already reported, and fewer than all 30.
        QVERIFY(summary.reported < 30);
        // One worker may already have started the next file when the third report cancels; it is
        // finished, and nothing after it starts.
        if (workers == 1)
            QVERIFY2(indices == (QList<int>{0, 1, 2}) || indices == (QList<int>{0, 1, 2, 3}),
                     qPrintable(QStringLiteral("%1 files reported").arg(indices.size())));
        QCOMPARE(indices.size(), summary.reported);
        // Reports stay in ascending index order even when the largest files are taken first.
        QVERIFY(std::is_sorted(indices.begin(), indices.end()));
        // Every reported file was converted: files in progress at the cancel are finished, not
        // dropped.
        QCOMPARE(summary.converted, summary.reported);
        for (int i = 0; i < jobs.size(); ++i)
            QCOMPARE(QFileInfo::exists(jobs[i].target), indices.contains(i));
        if (order == int(BatchRun::Order::FileOrder))
            QCOMPARE(indices.last(), summary.reported - 1);
    }

    // The window's way: reports arrive as queued signals on its own thread while the workers run.
    // Progressive JPEGs are decoded whole: with room for one and a half of them, two never run at once,
    // and one larger than the whole budget still runs (alone) instead of waiting for ever.
    void memoryBudgetBoundsTheFilesInProgress_data()
    {
        QTest::addColumn<double>("budgetInFiles");
        QTest::newRow("room for one and a half") << 1.5;
        QTest::newRow("smaller than one file") << 0.5;
    }
    void memoryBudgetBoundsTheFilesInProgress()
    {
        QFETCH(double, budgetInFiles);
        QTemporaryDir dir;
        QList<BatchJob> jobs;
        // Six identical 1600x1200 pictures, saved progressive through libvips' "[interlace]" save
        // option.
        for (int i = 0; i < 6; ++i) {
            const QString source = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            QVERIFY(
                test::writeImage(test::makeTestImage(1600, 1200), source + QStringLiteral("[interlace]")));
            jobs.append({source, dir.filePath(QStringLiteral("out%1.jpg").arg(i)), QString()});
        }
        // The estimate for one file stands for each, since all six are alike.
        const qint64 each = ConversionMemoryEstimate(jobs.first().source, width(300));
        // More than one full 3-byte-per-pixel frame: 1600 × 1200 × 3 = 5,760,000 bytes.
        QVERIFY2(each > qint64(1600) * 1200 * 3, "a progressive JPEG is decoded whole");
        // Two workers, so without a budget two files could be in progress at once.
        BatchRun run(jobs, width(300), 2);
        // 1.5 × each leaves room for one file but not two; 0.5 × each is smaller than any file,
        // which must still run alone rather than wait.
        const qint64 budget = qint64(double(each) * budgetInFiles);
        run.setMemoryBudget(budget);
        const BatchSummary summary = run.run(nullptr);
        QCOMPARE(summary.converted, 6);
        // In both rows the peak is exactly one file's estimate: never two at once, and the
        // oversized file was let through on its own.
        QCOMPARE(summary.peakMemory, each);
    }

    // While a batch runs, libvips' line caches hold one strip's lines, not 128-line tiles for several
    // threads; afterwards the editor's tiled operations get libvips' own tile height back.
    void batchKeepsLineCachesShallow()
    {
        // Makes a 64x64 tile cache and asks libvips for its geometry, returning the tile height
        // and the number of lines.
        const auto cacheGeometry = [] {
            const vips::VImage image = test::makeTestImage(64, 64).tilecache();
            int tileWidth = 0;
            int tileHeight = 0;
            int lines = 0;
            vips_get_tile_size(image.get_image(), &tileWidth, &tileHeight, &lines);
            return QPair<int, int>(tileHeight, lines);
        };
        QTemporaryDir dir;
        fillFolder(dir.path(), 2);
        QList<QPair<int, int>> during;
        BatchRun run(folderJobs(dir.path()), width(64), 1);
        // Sampled inside the callback, so while the run is still active.
        run.run([&](int, int, const FileOutcome&) { during.append(cacheGeometry()); });
        // Once per file of the two, each with 16-line tiles and 16 lines.
        QCOMPARE(during, (QList<QPair<int, int>>{{16, 16}, {16, 16}}));
        // After run() returns, the tile height is 128 again.
        QCOMPARE(cacheGeometry().first, 128);
    }

    void engineReportsOnTheWindowsThread()
    {
        QTemporaryDir dir;
        fillFolder(dir.path(), 6);
        BatchEngine engine;
        QList<int> indices;
        bool onWindowThread = true;
        // With `this` as context, a signal sent from another thread is queued to the test object's
        // thread; onWindowThread records whether every call arrived there.
        connect(&engine, &BatchEngine::fileReported, this,
                [&](int index, int total, const FileOutcome& outcome) {
                    indices.append(index);
                    onWindowThread = onWindowThread && QThread::currentThread() == thread();
                    QCOMPARE(total, 6);
                    QVERIFY(!outcome.thumbnail.isNull());
                    // Thumbnails in reports fit within 150x150.
                    QVERIFY(outcome.thumbnail.width() <= 150 && outcome.thumbnail.height() <= 150);
                });
        QSignalSpy finished(&engine, &BatchEngine::finished);

        QVERIFY(engine.start(folderJobs(dir.path()), width(50), 2));
        QVERIFY(engine.isRunning());
        // A second start while the first batch runs is refused and returns false.
        QVERIFY(!engine.start(folderJobs(dir.path()), width(50), 2));
        // QSignalSpy::wait spins an event loop for up to 60 s, which also delivers the queued
        // fileReported calls.
        QVERIFY(finished.wait(60000));

        QVERIFY(!engine.isRunning());
        QVERIFY(onWindowThread);
        QCOMPARE(indices, (QList<int>{0, 1, 2, 3, 4, 5}));
        // finished carries the BatchSummary as its first argument, held in a QVariant.
        const auto summary = finished.first().first().value<BatchSummary>();
        QCOMPARE(summary.converted, 6);
        QCOMPARE(test::entriesOf(dir.filePath(QStringLiteral("Brimvale Resized Images"))).size(), 6);
    }

    // Three outputs of every picture of a folder: each source decoded once, every output written under its
    // own name and reported on its own, in file order and then in the order of the outputs.
    void threeOutputsPerPicture()
    {
        QTemporaryDir dir;
        fillFolder(dir.path(), 5);
        MakeFolder(dir.path());
        // Three outputs per picture; 80 >> i gives widths 80, 40 and 20.
        QList<OutputChoice> choices(3);
        const QStringList labels{QStringLiteral("web"), QStringLiteral("mail"), QStringLiteral("thumb")};
        // "keep" keeps the source's format, so the mail output of a JPEG is a .jpg, as
        // img00_mail.jpg below shows.
        const QStringList formats{QStringLiteral("webp"), QStringLiteral("keep"), QStringLiteral("png")};
        for (int i = 0; i < 3; ++i) {
            choices[i].label = labels[i];
            choices[i].format = formats[i];
            choices[i].width = 80 >> i;
        }
        QList<BatchJob> jobs;
        const QStringList names = PlanFolder(dir.path()).names;
        for (const QString& name : names) {
            BatchJob job(QDir(dir.path()).filePath(name), QString());
            for (const OutputChoice& choice : choices)
                job.outputs.append(
                    {BatchTargetPath(dir.path(), name, QStringLiteral("n"), choice.format, choice.label),
                     choice, QString()});
            // The job's own target follows its first output.
            job.target = job.outputs.front().target;
            jobs.append(job);
        }
        // No output is refused here, since each output's label gives it its own name.
        RefuseCollidingOutputs(jobs, false);

        // SourceDecodes is a running count, so only the difference over this run is checked.
        const qint64 before = SourceDecodes();
        QList<int> indices;
        QStringList reported;
        // width(999) is the run's setting, but each output keeps its own width: the thumbnail
        // below comes out 20 wide.
        BatchRun run(jobs, width(999), 2, false, BatchRun::Order::LargestFirst);
        const BatchSummary summary = run.run([&](int index, int total, const FileOutcome& outcome) {
            // 5 pictures × 3 outputs = 15 reports.
            QCOMPARE(total, 15);
            QVERIFY2(outcome.written, qPrintable(outcome.reason));
            indices.append(index);
            reported.append(QFileInfo(outcome.target).fileName());
            // Each picture's three outputs are reported one after another, so index % 3 is the
            // output's position.
            QCOMPARE(outcome.output, labels[index % 3]);
        });
        // Five decodes for fifteen outputs: each source decoded once.
        QCOMPARE(SourceDecodes() - before, 5);
        QCOMPARE(summary.total, 15);
        QCOMPARE(summary.converted, 15);
        QCOMPARE(indices, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
        QCOMPARE(reported.mid(0, 3),
                 (QStringList{QStringLiteral("img00_web.webp"), QStringLiteral("img00_mail.jpg"),
                              QStringLiteral("img00_thumb.png")}));
        QStringList written = test::entriesOf(dir.filePath(QStringLiteral("Brimvale Resized Images")));
        written.sort();
        reported.sort();
        QCOMPARE(written, reported);
        // A 90x60 picture at width 20 has height 60 × 20 / 90 = 13.3, which gives 13.
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("Brimvale Resized Images/img01_thumb.png"))),
                 QSize(20, 13));
    }
};

BRIMVALE_TEST_MAIN(TestBatchEngine)
#include "test_batchengine.moc"
