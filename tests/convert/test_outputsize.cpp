/*
 * Checks that the size told before converting matches what the conversion writes.
 * PredictOutputSize gives one file's bytes and is compared with the file ConvertFile then writes,
 * byte for byte. EstimateOutputsSize predicts only the files at SamplePositions and scales their
 * mean up to the whole list. OutputSizeText and OutputBytesText turn a result into the words
 * shown. Sources are made with libvips in a QTemporaryDir, and every prediction runs before its
 * conversion, so the prediction must leave both the source and the target untouched.
 */
#include "convert/outputsize.h"
#include "fixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// A photograph-like source: smooth colour with fine noise, so quality, size and format all change the
// bytes, saved by libvips at `quality` (JPEG) or as PNG by the extension.
bool makeSource(const QString& path, int width, int height, int quality = 75)
{
    // libvips reports failure by throwing VError. The error buffer is cleared and false returned,
    // so a caller's QVERIFY fails cleanly instead of an exception escaping the test.
    try {
        // Gaussian noise with a standard deviation of 18 keeps the encoders from shrinking the
        // picture to almost nothing, so quality and format make visible differences in bytes.
        const vips::VImage noise =
            vips::VImage::gaussnoise(width, height, vips::VImage::option()->set("sigma", 18.0));
        // The sum of the picture and the float noise is not 8-bit, so it is cast back to uchar.
        // The copy tags it as sRGB so the savers write it as colour.
        const vips::VImage picture =
            (test::makeTestImage(width, height) + noise)
                .cast(VIPS_FORMAT_UCHAR)
                .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
        // encodeName gives the path in the local 8-bit file-name encoding that the libvips C calls
        // take.
        const QByteArray native = QFile::encodeName(path);
        // Only a ".png" ending selects PNG. Every other name is saved as JPEG at `quality`, so
        // `quality` is ignored for PNG paths.
        if (path.endsWith(QLatin1String(".png")))
            picture.pngsave(native.constData());
        else
            picture.jpegsave(native.constData(), vips::VImage::option()->set("Q", quality));
    } catch (const vips::VError&) {
        vips_error_clear();
        return false;
    }
    return true;
}

// A fixed text watermark, so the "watermark" row always draws the same thing.
WatermarkSettings mark()
{
    WatermarkSettings mark;
    mark.text = QStringLiteral("Brimvale");
    mark.font = QStringLiteral("Arial");
    mark.sizePoints = 24;
    mark.color = 0x00ffffff;
    mark.xPercent = 10;
    mark.yPercent = 40;
    return mark;
}

} // namespace

// Each test builds ConversionSettings, asks for a prediction or estimate, and where it matters
// converts afterwards to compare against the real file.
class TestOutputSize : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // The size told before converting is the size of the file the conversion then writes, to the byte,
    // for every choice that weighs on it; telling it writes nothing.
    void predictionIsTheWrittenSize_data()
    {
        QTest::addColumn<QString>("source"); // the source file's name (its extension: its format)
        QTest::addColumn<QString>("target"); // empty: the source itself is replaced
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("extra"); // what else is chosen
        // Whether ConvertFile is expected to report that it kept the source's bytes instead of
        // writing a new encoding.
        QTest::addColumn<bool>("keptSourceBytes");
        QTest::newRow("JPEG") << "a.jpg"
                              << "out.jpg" << 200 << 75 << "" << false;
        QTest::newRow("JPEG quality 30") << "a.jpg"
                                         << "out.jpg" << 200 << 30 << "" << false;
        QTest::newRow("JPEG to PNG") << "a.jpg"
                                     << "out.png" << 160 << 75 << "" << false;
        QTest::newRow("PNG") << "a.png"
                             << "out.png" << 160 << 75 << "" << false;
        QTest::newRow("WebP") << "a.jpg"
                              << "out.webp" << 200 << 75 << "" << false;
        QTest::newRow("file-size limit") << "a.jpg"
                                         << "out.jpg" << 320 << 90 << "maxkb" << false;
        QTest::newRow("WebP file-size limit") << "a.jpg"
                                              << "out.webp" << 320 << 90 << "maxkb" << false;
        QTest::newRow("watermark") << "a.jpg"
                                   << "out.jpg" << 200 << 75 << "watermark" << false;
        QTest::newRow("logo") << "a.jpg"
                              << "out.jpg" << 200 << 75 << "logo" << false;
        QTest::newRow("all metadata") << "a.jpg"
                                      << "out.jpg" << 200 << 75 << "metadata" << false;
        QTest::newRow("fill") << "a.jpg"
                              << "out.jpg" << 100 << 75 << "fill" << false;
        // The source is saved at quality 40 (see below). A re-encode at 95 is expected to grow, so
        // never-larger keeps the source bytes. At quality 20 the new encoding is expected to be
        // smaller and is written.
        QTest::newRow("never larger, kept") << "a.jpg"
                                            << "out.jpg" << 9999 << 95 << "never" << true;
        QTest::newRow("never larger, smaller") << "a.jpg"
                                               << "out.jpg" << 9999 << 20 << "never" << false;
        QTest::newRow("never larger, over itself") << "a.jpg"
                                                   << "" << 9999 << 95 << "never" << true;
        // A width of 400 equals the 400-pixel source width.
        QTest::newRow("already at size") << "a.jpg"
                                         << "out.jpg" << 400 << 75 << "" << false;
        QTest::newRow("over itself") << "a.jpg"
                                     << "" << 200 << 75 << "" << false;
    }
    void predictionIsTheWrittenSize()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(int, width);
        QFETCH(int, quality);
        QFETCH(QString, extra);
        QFETCH(bool, keptSourceBytes);
        // The directory and everything in it are removed when `dir` goes out of scope.
        QTemporaryDir dir;
        const QString sourcePath = dir.filePath(source);
        // Every row starts from the same 400 by 300 source at quality 40, whatever the row's own
        // quality.
        QVERIFY(makeSource(sourcePath, 400, 300, 40));
        // An empty target means the conversion replaces the source file.
        const QString targetPath = target.isEmpty() ? sourcePath : dir.filePath(target);

        ConversionSettings settings;
        settings.width = width;
        // The height is the same 150 for every row; only the columns vary.
        settings.height = 150;
        settings.quality = quality;
        // Only the "metadata" row keeps everything; all other rows drop location.
        settings.metadata =
            extra == QLatin1String("metadata") ? MetadataChoice::KeepAll : MetadataChoice::NoLocation;
        settings.extra.neverLarger = extra == QLatin1String("never");
        // An 8 KB limit at quality 90 makes the prediction follow the same limit the conversion
        // applies.
        if (extra == QLatin1String("maxkb"))
            settings.extra.maxKb = 8;
        if (extra == QLatin1String("fill"))
            settings.fit = FitMode::Fill;
        if (extra == QLatin1String("watermark"))
            settings.watermark = mark();
        if (extra == QLatin1String("logo")) {
            // The logo file lives in the same temporary directory and is made before predicting,
            // because the prediction needs to read it.
            const QString logo = dir.filePath(QStringLiteral("logo.png"));
            QVERIFY(test::makePicture(logo, 40, 20, 4));
            settings.extra.logo.path = logo;
        }

        // The source is read before predicting so that any write by the prediction would show up
        // as a difference.
        const QByteArray before = test::readBytes(sourcePath);
        // A single file must be told exactly. On failure the prediction's reason is printed.
        const OutputSize predicted = PredictOutputSize({sourcePath, Picture()}, targetPath, settings);
        QVERIFY2(predicted.kind == OutputSize::Kind::Exact, qPrintable(predicted.reason));
        // Nothing written, nothing changed.
        QCOMPARE(test::readBytes(sourcePath), before);
        // For in-place rows the target is the existing source, so the check that no target exists
        // applies only to separate targets.
        if (!target.isEmpty())
            QVERIFY(!QFileInfo::exists(targetPath));

        // The conversion runs only after the prediction, so the prediction saw the disk as it was
        // before any write.
        const FileOutcome outcome = ConvertFile(sourcePath, targetPath, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(outcome.keptSourceBytes, keptSourceBytes);
        // Byte-exact: the predicted count must equal the written file's size.
        QCOMPARE(predicted.bytes, QFileInfo(targetPath).size());
        // When the source's bytes are kept, the prediction must also equal the source's original
        // length.
        if (keptSourceBytes)
            QCOMPARE(predicted.bytes, qint64(before.size()));
    }

    // Choices that change the output change what is told, so the prediction follows the settings rather
    // than the source.
    void predictionFollowsTheSettings()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("a.jpg"));
        QVERIFY(makeSource(source, 400, 300));
        ConversionSettings settings;
        settings.width = 200;
        // The lambda writes into `settings` by reference, so each call predicts at the quality
        // just set. Nothing is written, so the same target name can be reused.
        const auto bytesAt = [&](int quality, const QString& target) {
            settings.quality = quality;
            return PredictOutputSize({source, Picture()}, dir.filePath(target), settings).bytes;
        };
        // Higher JPEG quality must predict more bytes than lower quality for the same source.
        QVERIFY(bytesAt(90, QStringLiteral("o.jpg")) > bytesAt(30, QStringLiteral("o.jpg")));
        // Lossless PNG of a noisy picture is expected to outweigh JPEG at 75.
        QVERIFY(bytesAt(75, QStringLiteral("o.png")) > bytesAt(75, QStringLiteral("o.jpg")));
    }

    // A file the conversion would refuse is told with the conversion's own reason, and a stop asked for
    // stops the work.
    void nothingToWriteSaysWhy()
    {
        QTemporaryDir dir;
        const QString words = dir.filePath(QStringLiteral("words.jpg"));
        // Text under a .jpg name: the extension claims a picture that the contents do not hold.
        QVERIFY(test::writeBytes(words, "these are words, not a picture\n"));
        ConversionSettings settings;
        settings.width = 100;
        const OutputSize refused = PredictOutputSize({words, Picture()}, dir.filePath("o.jpg"), settings);
        QCOMPARE(refused.kind, OutputSize::Kind::None);
        // The prediction must give the conversion's own refusal text, not a separate wording.
        QCOMPARE(refused.reason, ConvertFile(words, dir.filePath("o.jpg"), settings).reason);
        QVERIFY(!refused.reason.isEmpty());

        const QString source = dir.filePath(QStringLiteral("a.jpg"));
        QVERIFY(makeSource(source, 400, 300));
        // An extension with no writer is refused before any work is done, with a fixed message.
        const OutputSize noWriter = PredictOutputSize({source, Picture()}, dir.filePath("o.xyz"), settings);
        QCOMPARE(noWriter.kind, OutputSize::Kind::None);
        QCOMPARE(noWriter.reason, QStringLiteral("no writer for this file type"));

        // The stop flag is already set when the prediction starts, so it must give up with None.
        // The pointer stored in settings must stay valid for the call.
        std::atomic<bool> stop{true};
        settings.stop = &stop;
        QCOMPARE(PredictOutputSize({source, Picture()}, dir.filePath("o.jpg"), settings).kind,
                 OutputSize::Kind::None);
    }

    // The rows agree with rounding i·(count−1)/(samples−1) for i = 0…samples−1. For 1000 and 5
    // this gives 0, 249.75→250, 499.5→500, 749.25→749 and 999. With no more items than samples,
    // every position is taken; with none, the list is empty.
    void samplePositionsSpreadOverTheList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("none") << 0 << 5 << QList<int>{};
        QTest::newRow("one") << 1 << 5 << QList<int>{0};
        QTest::newRow("fewer than the sample") << 3 << 5 << QList<int>{0, 1, 2};
        QTest::newRow("exactly the sample") << 5 << 5 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("spread") << 9 << 5 << QList<int>{0, 2, 4, 6, 8};
        QTest::newRow("large") << 1000 << 5 << QList<int>{0, 250, 500, 749, 999};
        QTest::newRow("two of many") << 10 << 2 << QList<int>{0, 9};
    }
    void samplePositionsSpreadOverTheList()
    {
        QFETCH(int, count);
        QFETCH(int, samples);
        QFETCH(QList<int>, positions);
        QCOMPARE(SamplePositions(count, samples), positions);
    }

    // A folder's estimate: every picture counted when there are no more than the sample (then it is the
    // sum of the files written), a mean scaled by the count beyond it, refused files counting as nothing.
    void folderEstimateFromASample()
    {
        // Three sources at widths 300, 350 and 400, each 200 high, so their outputs differ in
        // size.
        QTemporaryDir dir;
        QStringList sources;
        for (int i = 0; i < 3; ++i) {
            sources << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            QVERIFY(makeSource(sources.last(), 300 + 50 * i, 200));
        }
        ConversionSettings settings;
        settings.width = 150;
        const auto targetFor = [&](const QString& source) {
            return dir.filePath(QStringLiteral("out-") + QFileInfo(source).fileName());
        };
        // With a sample of 5 and only 3 files, every file is predicted. The kind is still About
        // because it is a list estimate.
        const OutputSize all = EstimateOutputsSize(sources, targetFor, settings, 5);
        QCOMPARE(all.kind, OutputSize::Kind::About);
        QCOMPARE(all.sampled, 3);
        QCOMPARE(all.files, 3);
        qint64 written = 0;
        for (const QString& source : sources) {
            QVERIFY(ConvertFile(source, targetFor(source), settings).written);
            written += QFileInfo(targetFor(source)).size();
        }
        // With every file sampled, the estimate equals the sum of the real outputs, byte for byte.
        QCOMPARE(all.bytes, written);

        // Two of three sampled: their mean times three.
        const OutputSize two = EstimateOutputsSize(sources, targetFor, settings, 2);
        // SamplePositions(3, 2) picks the first and the last file, hence sources 0 and 2.
        QCOMPARE(two.sampled, 2);
        // These outputs exist on disk from the conversions above, so their sizes can be read.
        const qint64 firstAndLast =
            QFileInfo(targetFor(sources[0])).size() + QFileInfo(targetFor(sources[2])).size();
        // The mean times the count, rounded half up by adding 0.5 before truncating. For example,
        // sizes 1000 and 1001 give 2001/2·3 = 3001.5, which becomes 3002.
        QCOMPARE(two.bytes, qint64(double(firstAndLast) / 2 * 3 + 0.5));

        // A refused file in the sample counts as nothing written.
        QVERIFY(test::writeBytes(sources[1], "not a picture"));
        // All three files are sampled and the middle one now counts 0. The mean (a+0+c)/3 times 3
        // is exactly a+c.
        const OutputSize withRefused = EstimateOutputsSize(sources, targetFor, settings, 5);
        QCOMPARE(withRefused.bytes, firstAndLast);

        // A list whose only file is refused has nothing to average, so the estimate is None with a
        // reason.
        const OutputSize none = EstimateOutputsSize({sources[1]}, targetFor, settings, 5);
        QCOMPARE(none.kind, OutputSize::Kind::None);
        QVERIFY(!none.reason.isEmpty());
    }

    // The rows show the two units. Exact sizes use 1000-byte kilobytes, truncated: 1,234,567 gives
    // 1,234 and 1,999 gives 1. Folder estimates use 1024: 5,242,880 / 1024 = 5,120. Anything below
    // one unit reads "under 1 KB" (999 exact, 1000 about).
    void sizeTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("exactly"); // the closer look
        const int exact = int(OutputSize::Kind::Exact);
        const int about = int(OutputSize::Kind::About);
        QTest::newRow("exact") << exact << qint64(1234567) << "Estimated new size: 1,234 KB"
                               << "1,234,567 bytes";
        QTest::newRow("exact, kilobytes of 1000") << exact << qint64(1999) << "Estimated new size: 1 KB"
                                                  << "1,999 bytes";
        QTest::newRow("exact, under 1 KB") << exact << qint64(999) << "Estimated new size: under 1 KB"
                                           << "999 bytes";
        QTest::newRow("folder, kilobytes of 1024")
            << about << qint64(5 * 1024 * 1024) << "Estimated new size: about 5,120 KB"
            << "about 5,242,880 bytes";
        QTest::newRow("folder, under 1 KB") << about << qint64(1000) << "Estimated new size: under 1 KB"
                                            << "about 1,000 bytes";
        // None ignores the bytes and shows the reason after the fixed prefix. Its closer look is
        // empty.
        QTest::newRow("nothing") << int(OutputSize::Kind::None) << qint64(0)
                                 << "Nothing would be written: no writer for this file type"
                                 << "";
    }
    void sizeTexts()
    {
        QFETCH(int, kind);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QFETCH(QString, exactly);
        OutputSize size;
        size.kind = OutputSize::Kind(kind);
        size.bytes = bytes;
        // The reason is set on every row but only appears in the None text.
        size.reason = QStringLiteral("no writer for this file type");
        QCOMPARE(OutputSizeText(size, QLocale(QLocale::English, QLocale::UnitedStates)), text);
        // In German the group separator becomes a dot. The expected text is the English one with
        // its commas swapped, so the texts must contain no other commas.
        QCOMPARE(OutputSizeText(size, QLocale(QLocale::German, QLocale::Germany)),
                 QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
        QCOMPARE(OutputBytesText(size, QLocale(QLocale::English, QLocale::UnitedStates)), exactly);
    }
};

BRIMVALE_TEST_MAIN(TestOutputSize)
#include "test_outputsize.moc"
