#include "batch/batchengine.h"
#include "convert/conversion.h"
#include "fixtures.h"
#include "imaging/worklimits.h"

#include <QTemporaryDir>
#include <atomic>
#include <zlib.h>

using namespace brimvale;

namespace
{

// `png` with a chunk of `type` ("zTXt" or "tEXt") holding `text` under the keyword "Comment" after its
// header.
QByteArray withTextChunk(const QByteArray& png, const char* type, const QByteArray& text)
{
    QByteArray data = QByteArray("Comment") + '\0';
    if (qstrcmp(type, "zTXt") == 0)
        data += '\0' + qCompress(text, 9).mid(4); // method 0, then the zlib stream without Qt's length
    else
        data += text;
    QByteArray chunk = QByteArray(type) + data;
    auto bigEndian = [](quint32 value) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size())));
    const qsizetype afterHeader = 8 + 4 + 4 + 13 + 4;
    return png.left(afterHeader) + bigEndian(quint32(data.size())) + chunk + bigEndian(crc) +
           png.mid(afterHeader);
}

int pagesIn(const QString& path)
{
    const vips::VImage image = vips::VImage::new_from_file(QFile::encodeName(path).constData());
    int pages = 1;
    if (vips_image_get_typeof(image.get_image(), VIPS_META_N_PAGES))
        vips_image_get_int(image.get_image(), VIPS_META_N_PAGES, &pages);
    return pages;
}

} // namespace

// What one file may take: its pages (a document of thousands of pages would keep a worker busy for
// minutes), its time, and a stop asked for from outside.
class TestWorkLimits : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    }

    // Beyond the page budget (and beyond libvips' own count, which says 1 for 10,000 pages and more), a
    // new file keeps the first pages and says so; an original is never replaced by fewer pages.
    void pagesBeyondTheBudget_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("modify");
        QTest::newRow("1,200 pages, new file") << 1200 << false;
        QTest::newRow("1,200 pages, modify") << 1200 << true;
        QTest::newRow("10,001 pages, modify") << 10001 << true;
    }
    void pagesBeyondTheBudget()
    {
        QFETCH(int, pages);
        QFETCH(bool, modify);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scan.tif"));
        QVERIFY(test::makePagedTiff(path, pages, pages > 5000 ? 2 : 8));
        const QByteArray original = test::readBytes(path);
        const QString target = modify ? path : dir.filePath(QStringLiteral("BV_scan.tif"));
        ConversionSettings settings;
        settings.width = 4;
        const FileOutcome outcome = ConvertFile(path, target, settings);
        const QString lost =
            QStringLiteral("has %1 pages, and only the first %2 are kept").arg(pages).arg(kMaxPagesPerFile);
        if (modify) {
            QVERIFY(!outcome.written);
            QCOMPARE(outcome.reason, lost + QStringLiteral("; left as it is"));
            QCOMPARE(test::readBytes(path), original);
        } else {
            QVERIFY2(outcome.written, qPrintable(outcome.reason));
            QCOMPARE(outcome.dropped, lost);
            QCOMPARE(pagesIn(target), kMaxPagesPerFile);
        }
    }

    // A PNG whose text unpacks to far more than any picture carries is refused before a loader holds it
    // in memory; ordinary text passes.
    void textBombsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<bool>("refused");
        QTest::newRow("20 MB packed into a few KB") << QByteArray("zTXt") << 20 << true;
        QTest::newRow("9 MB as it is") << QByteArray("tEXt") << 9 << true;
        QTest::newRow("1 MB packed") << QByteArray("zTXt") << 1 << false;
    }
    void textBombsAreRefused()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, megabytes);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bomb.png"));
        QVERIFY(test::makePicture(path, 64, 48));
        const QByteArray text(qsizetype(megabytes) << 20, 'a');
        QVERIFY(test::writeBytes(path, withTextChunk(test::readBytes(path), type.constData(), text)));
        ConversionSettings settings;
        settings.width = 32;
        const FileOutcome outcome = ConvertFile(path, dir.filePath(QStringLiteral("BV_bomb.png")), settings);
        if (refused) {
            QVERIFY(!outcome.written);
            QCOMPARE(outcome.reason, QStringLiteral("holds more than 8 MB of text beside its picture"));
        } else {
            QVERIFY2(outcome.written, qPrintable(outcome.reason));
        }
    }

    // A stop asked for before or while a file is converted leaves nothing written and says so.
    void stopLeavesNothingWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(test::makePicture(path, 300, 200));
        const QByteArray original = test::readBytes(path);
        std::atomic<bool> stop{true};
        ConversionSettings settings;
        settings.width = 100;
        settings.stop = &stop;
        for (const QString& target : {path, dir.filePath(QStringLiteral("BV_photo.png"))}) {
            const FileOutcome outcome = ConvertFile(path, target, settings);
            QVERIFY(!outcome.written);
            QCOMPARE(outcome.reason, QStringLiteral("stopped before it was finished"));
            QCOMPARE(outcome.code, RefusalCode::Stopped);
        }
        QCOMPARE(test::readBytes(path), original);
        QCOMPARE(test::entriesOf(dir.path()), QStringList{QStringLiteral("photo.png")});
    }

    // Work past its deadline stops between strips, with the reason, and the limits end with their scope.
    void deadlineStopsTheDecoding()
    {
        const vips::VImage big = test::makeTestImage(64, 4096);
        {
            WorkLimits past;
            past.deadline = std::chrono::steady_clock::now() - std::chrono::seconds(1);
            past.seconds = 120;
            const WorkLimitsScope scope(past);
            QVERIFY_THROWS_EXCEPTION(vips::VError, DecodeOnThisThread(big.invert()));
            QCOMPARE(WorkStoppedReason(), QStringLiteral("took longer than 120 seconds; stopped"));
            QCOMPARE(WorkStoppedCode(), RefusalCode::TimeLimit);
        }
        QCOMPARE(WorkStoppedReason(), QString());
        QCOMPARE(WorkStoppedCode(), RefusalCode::None);
        QCOMPARE(DecodeOnThisThread(big.invert()).height(), 4096);
    }

    // stopNow() during a batch: the file in progress stops too, and its target is never written.
    void batchStopNowStopsTheFileInProgress()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.tif"));
        QVERIFY(test::makePagedTiff(path, kMaxPagesPerFile, 64));
        const QString target = dir.filePath(QStringLiteral("BV_long.tif"));
        ConversionSettings settings;
        settings.width = 32;
        BatchRun run({{path, target, QString()}}, settings, 1);
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            run.stopNow();
        });
        FileOutcome reported;
        run.run([&](int, int, const FileOutcome& outcome) { reported = outcome; });
        stopper.join();
        QVERIFY(!reported.written);
        QCOMPARE(reported.reason, QStringLiteral("stopped before it was finished"));
        QVERIFY(!QFileInfo::exists(target));
    }

  private:
    QTemporaryDir m_dir;
};

BRIMVALE_TEST_MAIN(TestWorkLimits)
#include "test_worklimits.moc"
