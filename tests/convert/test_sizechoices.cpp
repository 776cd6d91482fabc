// The size choices beyond system.txt: never enlarge, no needless recompression and a target file size.

#include "convert/conversion.h"
#include "fixtures.h"
#include "state/sizepresets.h"

#include <QDirIterator>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// Fills only the four size choices; every other setting keeps its default.
ConversionSettings sized(int width, int height, bool keepAspect, bool neverEnlarge = false)
{
    ConversionSettings settings;
    settings.width = width;
    settings.height = height;
    settings.keepAspect = keepAspect;
    settings.extra.neverEnlarge = neverEnlarge;
    return settings;
}

// A few real photos (Debian's mate-backgrounds), the smaller ones first.
QStringList realPhotos()
{
    // Collects JPEGs from the whole tree, sorts them by file size ascending and keeps at most the
    // four smallest. If fewer are found, mid returns what there is.
    QStringList photos;
    QDirIterator it(QStringLiteral("/usr/share/backgrounds/mate"), {QStringLiteral("*.jpg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        photos << it.next();
    std::sort(photos.begin(), photos.end(),
              [](const QString& a, const QString& b) { return QFileInfo(a).size() < QFileInfo(b).size(); });
    return photos.mid(0, 4);
}

} // namespace

class TestSizeChoices : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Width 640 bounds the default fit. 300×200 scales by 640/300, giving a height of 426.67,
    // rounded to 427. 1000×800 becomes 640×512: the height may pass 480, so the height is not a
    // limit here. For 300×400 stretched to 200×600, the width shrinks to 200 but the height would
    // grow, so it is held at 400.
    void neverEnlarge_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<bool>("never");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("small picture, off: enlarged")
            << QSize(300, 200) << 640 << 480 << true << false << QSize(640, 427);
        QTest::newRow("small picture keeps its size")
            << QSize(300, 200) << 640 << 480 << true << true << QSize(300, 200);
        QTest::newRow("large picture still shrinks")
            << QSize(1000, 800) << 640 << 480 << true << true << QSize(640, 512);
        QTest::newRow("same width") << QSize(640, 100) << 640 << 480 << true << true << QSize(640, 100);
        QTest::newRow("stretch, smaller both ways")
            << QSize(300, 200) << 800 << 600 << false << true << QSize(300, 200);
        QTest::newRow("stretch, held on one axis")
            << QSize(300, 400) << 200 << 600 << false << true << QSize(200, 400);
        QTest::newRow("own size marker")
            << QSize(300, 200) << kKeepOriginalSize << kKeepOriginalSize << true << true << QSize(300, 200);
    }
    void neverEnlarge()
    {
        QFETCH(QSize, source);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, keepAspect);
        QFETCH(bool, never);
        QFETCH(QSize, expected);
        // TargetSizeFor takes the source dimensions and the settings and returns the final size.
        QCOMPARE(TargetSizeFor(source.width(), source.height(), sized(width, height, keepAspect, never)),
                 expected);
    }

    // Every fit mode on the same pictures: landscape, portrait, square, and one smaller than the target
    // with and without never enlarge. `resize` is the whole picture's size before a fill's cut.
    void fitModes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QString>("fit");
        QTest::addColumn<int>("amount"); // the width, the long side or the percentage
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<bool>("never");
        QTest::addColumn<QSize>("resize");
        QTest::addColumn<QSize>("expected");
        // Worked rows: within 3000×4000 into 800×600 takes min(0.267, 0.15), giving 450×600.
        // Width-fit on a portrait gives 4000·800/3000 = 1066.67, rounded to 1067. A long side of
        // 1000 on 300×200 gives 1000×666.67, rounded to 667.
        const QSize landscape(4000, 3000);
        const QSize portrait(3000, 4000);
        const QSize square(2000, 2000);
        // Percent rows: 25% of 4000×3000 is 1000×750. 250% of 300×200 is 750×500. 1% of 300×200 is
        // 3×2.
        const QSize small(300, 200);
        // `resize` is the scaled whole picture and `expected` the final size. They differ only for
        // fill, which cuts.
        struct Row {
            const char* name;
            QSize source;
            const char* fit;
            int amount;
            int height;
            bool keepAspect;
            bool never;
            QSize resize;
            QSize expected;
        };
        // Fill covers the box and then cuts. 3000×4000 into 800×600 scales by max(0.267, 0.15) to
        // 800×1067, then cuts to 800×600. 300×200 enlarged scales by max(2.67, 3) to 900×600. With
        // never enlarge it stays 300×200 and is cut to the box's shape: 200·800/600 = 266.67,
        // rounded to 267 (100 for a 400×800 box). Unstretched long side still keeps proportions. A
        // stretched within with never enlarge keeps the width at 300 and shrinks the height to
        // 100.
        const Row rows[] = {
            {"width: landscape", landscape, "width", 800, 600, true, false, {800, 600}, {800, 600}},
            {"width: portrait", portrait, "width", 800, 600, true, false, {800, 1067}, {800, 1067}},
            {"width: square", square, "width", 800, 600, true, false, {800, 800}, {800, 800}},
            {"width: small, enlarged", small, "width", 800, 600, true, false, {800, 533}, {800, 533}},
            {"width: small, never enlarge", small, "width", 800, 600, true, true, {300, 200}, {300, 200}},
            {"width: stretched", portrait, "width", 800, 600, false, false, {800, 600}, {800, 600}},
            {"within: landscape", landscape, "within", 800, 600, true, false, {800, 600}, {800, 600}},
            {"within: portrait", portrait, "within", 800, 600, true, false, {450, 600}, {450, 600}},
            {"within: square", square, "within", 800, 600, true, false, {600, 600}, {600, 600}},
            {"within: small, enlarged", small, "within", 800, 600, true, false, {800, 533}, {800, 533}},
            {"within: small, never enlarge", small, "within", 800, 600, true, true, {300, 200}, {300, 200}},
            {"within: stretched", portrait, "within", 800, 600, false, false, {800, 600}, {800, 600}},
            {"within: stretched, never enlarge",
             small,
             "within",
             800,
             100,
             false,
             true,
             {300, 100},
             {300, 100}},
            {"long side: landscape", landscape, "long-side", 1000, 0, true, false, {1000, 750}, {1000, 750}},
            {"long side: portrait", portrait, "long-side", 1000, 0, true, false, {750, 1000}, {750, 1000}},
            {"long side: square", square, "long-side", 1000, 0, true, false, {1000, 1000}, {1000, 1000}},
            {"long side: small, enlarged",
             small,
             "long-side",
             1000,
             0,
             true,
             false,
             {1000, 667},
             {1000, 667}},
            {"long side: small, never enlarge",
             small,
             "long-side",
             1000,
             0,
             true,
             true,
             {300, 200},
             {300, 200}},
            {"long side: proportions even unstretched",
             portrait,
             "long-side",
             1000,
             0,
             false,
             false,
             {750, 1000},
             {750, 1000}},
            {"percent: landscape", landscape, "percent", 25, 0, true, false, {1000, 750}, {1000, 750}},
            {"percent: portrait", portrait, "percent", 25, 0, true, false, {750, 1000}, {750, 1000}},
            {"percent: square", square, "percent", 25, 0, true, false, {500, 500}, {500, 500}},
            {"percent: small, enlarged", small, "percent", 250, 0, true, false, {750, 500}, {750, 500}},
            {"percent: small, never enlarge", small, "percent", 250, 0, true, true, {300, 200}, {300, 200}},
            {"percent: one pixel at least", small, "percent", 1, 0, true, false, {3, 2}, {3, 2}},
            {"fill: landscape", landscape, "fill", 800, 600, true, false, {800, 600}, {800, 600}},
            {"fill: portrait", portrait, "fill", 800, 600, true, false, {800, 1067}, {800, 600}},
            {"fill: square", square, "fill", 800, 600, true, false, {800, 800}, {800, 600}},
            {"fill: small, enlarged", small, "fill", 800, 600, true, false, {900, 600}, {800, 600}},
            {"fill: small, never enlarge", small, "fill", 800, 600, true, true, {300, 200}, {267, 200}},
            {"fill: small, never enlarge, tall box",
             small,
             "fill",
             400,
             800,
             true,
             true,
             {300, 200},
             {100, 200}},
            {"fill: stretched", portrait, "fill", 800, 600, false, false, {800, 600}, {800, 600}},
            {"fill: own size marker",
             portrait,
             "fill",
             kKeepOriginalSize,
             kKeepOriginalSize,
             true,
             false,
             {3000, 4000},
             {3000, 4000}},
        };
        for (const Row& row : rows)
            QTest::newRow(row.name) << row.source << QString::fromLatin1(row.fit) << row.amount << row.height
                                    << row.keepAspect << row.never << row.resize << row.expected;
    }
    void fitModes()
    {
        QFETCH(QSize, source);
        QFETCH(QString, fit);
        QFETCH(int, amount);
        QFETCH(int, height);
        QFETCH(bool, keepAspect);
        QFETCH(bool, never);
        QFETCH(QSize, resize);
        QFETCH(QSize, expected);
        ConversionSettings settings = sized(amount, height, keepAspect, never);
        // FitModeFromName returns a value that is dereferenced directly, so every fit name in the
        // table must be one it knows.
        settings.fit = *FitModeFromName(fit);
        // The same amount goes into width, longSide and percent, so each mode reads its own field
        // from the row's single number.
        settings.longSide = amount;
        settings.percent = amount;
        const FittedPicture fitted = FitPicture(source.width(), source.height(), settings);
        QCOMPARE(fitted.resize, resize);
        QCOMPARE(fitted.size, expected);
        // TargetSizeFor must agree with the final size FitPicture reports.
        QCOMPARE(TargetSizeFor(source.width(), source.height(), settings), expected);
    }

    // A size a mode cannot make is refused with the reason, as the width's are.
    void fitModeRefusals()
    {
        // longSide is never set here, and the expected refusal reports a 0 by 0 size.
        ConversionSettings settings = sized(800, 0, true);
        settings.fit = FitMode::LongSide;
        QString problem;
        // A refusal returns an empty size and writes the reason through the optional pointer.
        QVERIFY(TargetSizeFor(4000, 3000, settings, &problem).isEmpty());
        QCOMPARE(problem, QStringLiteral("the size 0 by 0 cannot be used"));
        settings.fit = FitMode::Percent;
        // 1000% of 20000 is 200000 on each side, refused as too large.
        settings.percent = 1000;
        QVERIFY(TargetSizeFor(20000, 20000, settings, &problem).isEmpty());
        QCOMPARE(problem, QStringLiteral("the size 200000 by 200000 is too large"));
    }

    // A fill cuts the centre of the scaled picture: a wide picture whose outer quarters are black and
    // whose middle is white fills a square with white alone, while fitting within keeps the black sides.
    void fillCutsTheCentre()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("wide.png"));
        // Band 0 of xyz holds each pixel's x coordinate.
        const vips::VImage x = vips::VImage::xyz(400, 200)[0];
        // Columns 100 to 299 are white and the outer 100 on each side are black.
        const vips::VImage white = ((x >= 100) & (x < 300)).ifthenelse(255, 0);
        // The mask is joined into three bands and cast to 8 bits to make an RGB PNG.
        QVERIFY(test::writeImage(white.bandjoin({white, white}).cast(VIPS_FORMAT_UCHAR), source));
        ConversionSettings settings = sized(100, 100, true);
        settings.fit = FitMode::Fill;
        const QString filled = dir.filePath(QStringLiteral("filled.png"));
        // Fill into 100×100 scales 400×200 by max(0.25, 0.5) to 200×100. The centre cut keeps
        // scaled columns 50–249, which are source columns 100–299, all white.
        const FileOutcome made = ConvertFile(source, filled, settings);
        QVERIFY2(made.written, qPrintable(made.reason));
        QCOMPARE(made.size, QSize(100, 100));
        const QImage fill = test::readWithQt(filled);
        QCOMPARE(fill.size(), QSize(100, 100));
        for (const int column : {1, 50, 98})
            QVERIFY2(qGray(fill.pixel(column, 50)) > 240, qPrintable(QString::number(column)));

        // Within scales by min(0.25, 0.5) to 100×50, so the black quarters survive as columns 0–24
        // and 75–99.
        settings.fit = FitMode::Within;
        const QString within = dir.filePath(QStringLiteral("within.png"));
        QVERIFY(ConvertFile(source, within, settings).written);
        const QImage fitted = test::readWithQt(within);
        QCOMPARE(fitted.size(), QSize(100, 50));
        // The 240 and 15 thresholds leave room for resampling at the edges.
        QVERIFY(qGray(fitted.pixel(1, 25)) < 15);
        QVERIFY(qGray(fitted.pixel(50, 25)) > 240);
    }

    // A picture that needs no change keeps its bytes: copied to a new file, or left alone when modifying.
    // Any change asked for (size, turn, watermark, format, the keep-own-size marker) encodes it anew.
    void noNeedlessRecompression_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("never");
        QTest::addColumn<bool>("watermark");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("leftAlone"); // when the source itself is the target
        // Sources are 320×240, so a width of 320 needs no change. "other format" must re-encode to
        // a new file, but in place the source keeps its own format and is left alone.
        QTest::newRow("jpeg at the target width")
            << "a.jpg" << 0 << "out.jpg" << 320 << false << false << true << true;
        QTest::newRow("png at the target width")
            << "a.png" << 0 << "out.png" << 320 << false << false << true << true;
        QTest::newRow("tiff at the target width")
            << "a.tif" << 0 << "out.TIFF" << 320 << false << false << true << true;
        QTest::newRow("small gif, never enlarge")
            << "a.gif" << 0 << "out.gif" << 800 << true << false << true << true;
        QTest::newRow("small jpeg, enlarged")
            << "a.jpg" << 0 << "out.jpg" << 800 << false << false << false << false;
        QTest::newRow("resized") << "a.jpg" << 0 << "out.jpg" << 100 << false << false << false << false;
        QTest::newRow("turned by EXIF")
            << "a.jpg" << 6 << "out.jpg" << 240 << true << false << false << false;
        QTest::newRow("watermark") << "a.png" << 0 << "out.png" << 320 << false << true << false << false;
        QTest::newRow("other format") << "a.png" << 0 << "out.jpg" << 320 << false << false << false << true;
        QTest::newRow("own size marker")
            << "a.jpg" << 0 << "out.jpg" << kKeepOriginalSize << false << false << false << false;
    }
    void noNeedlessRecompression()
    {
        QFETCH(QString, name);
        QFETCH(int, orientation);
        QFETCH(QString, target);
        QFETCH(int, width);
        QFETCH(bool, never);
        QFETCH(bool, watermark);
        QFETCH(bool, copied);
        QFETCH(bool, leftAlone);
        QTemporaryDir dir;
        const QString source = dir.filePath(name);
        QVERIFY(test::makeTurnedPicture(source, 320, 240, orientation));
        const QByteArray before = test::readBytes(source);
        // Width and height are set to the same value.
        ConversionSettings settings = sized(width, width, true, never);
        if (watermark) {
            settings.watermark = WatermarkSettings();
            settings.watermark->text = QStringLiteral("Hi");
            settings.watermark->font = QStringLiteral("Arial");
            settings.watermark->sizePoints = 12;
        }

        const FileOutcome made = ConvertFile(source, dir.filePath(target), settings);
        QVERIFY2(made.written, qPrintable(made.reason));
        // A copy means identical bytes. That case alone carries the "already at size" note.
        QCOMPARE(test::readBytes(dir.filePath(target)) == before, copied);
        QCOMPARE(made.note, copied ? QStringLiteral("already at size") : QString());

        // IdentityOf is taken before the in-place run. An equal result afterwards shows the file
        // was not rewritten.
        const auto identity = IdentityOf(source);
        // The earlier conversion wrote only to another path, so the source here is still the
        // original.
        const FileOutcome modified = ConvertFile(source, source, settings);
        QVERIFY2(modified.written, qPrintable(modified.reason));
        QCOMPARE(modified.note, leftAlone ? QStringLiteral("already at size") : QString());
        QCOMPARE(IdentityOf(source) == identity, leftAlone);
    }

    // A target file size is met on real photos by lowering the quality, never below 10, and each file
    // says which quality it took; WebP, the other format with a quality, the same way.
    void targetFileSizeOnRealPhotos_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("jpeg") << QStringLiteral(".jpg");
        QTest::newRow("webp") << QStringLiteral(".webp");
    }

    void targetFileSizeOnRealPhotos()
    {
        QFETCH(QString, suffix);
        // The test is skipped when the searched folder holds no JPEGs.
        const QStringList photos = realPhotos();
        if (photos.isEmpty())
            QSKIP("no photos under /usr/share/backgrounds/mate (Debian package mate-backgrounds)");
        QTemporaryDir dir;
        // Starts at quality 95 with a 120 KB limit. The size check uses 120,000 bytes, so a KB
        // here is 1000 bytes.
        ConversionSettings settings = sized(1280, 0, true);
        settings.quality = 95;
        settings.extra.maxKb = 120;
        for (const QString& photo : photos) {
            const QString target = dir.filePath(QFileInfo(photo).completeBaseName() + suffix);
            const FileOutcome outcome = ConvertFile(photo, target, settings);
            QVERIFY2(outcome.written, qPrintable(photo + QStringLiteral(": ") + outcome.reason));
            QVERIFY2(QFileInfo(target).size() <= 120'000, qPrintable(photo));
            QVERIFY(!outcome.overTarget);
            QVERIFY2(outcome.note.startsWith(QStringLiteral("quality ")) &&
                         outcome.note.endsWith(QStringLiteral(" for at most 120 KB")),
                     qPrintable(outcome.note));
            // The note reads "quality N for at most 120 KB", so the second space-separated word is
            // the quality chosen.
            const int quality = outcome.note.section(QLatin1Char(' '), 1, 1).toInt();
            QVERIFY(quality >= 10 && quality <= 95);
            // The highest quality that fits: one step up would not.
            if (quality < 95) {
                ConversionSettings higher = settings;
                higher.extra.maxKb = 0;
                higher.quality = quality + 1;
                const QString check = dir.filePath(QStringLiteral("check") + suffix);
                QVERIFY(ConvertFile(photo, check, higher).written);
                QVERIFY2(QFileInfo(check).size() > 120'000, qPrintable(photo));
            }
            QCOMPARE(test::formatOf(target),
                     suffix == QLatin1String(".jpg") ? QStringLiteral("jpeg") : QStringLiteral("webp"));
            // The size search changes only quality, never the 1280 width.
            QCOMPARE(vips::VImage::new_from_file(QFile::encodeName(target).constData()).width(), 1280);
        }
    }

    // Noise cannot be made small: written at quality 10 and said to be over the target. A PNG is never
    // searched. A file already within the target is written at the set quality.
    void targetFileSizeLimits()
    {
        QTemporaryDir dir;
        const QString noise = dir.filePath(QStringLiteral("noise.png"));
        // One band of noise with a standard deviation of 80 plus two default noise bands, cast to
        // 8-bit RGB.
        vips::VImage::gaussnoise(600, 600, vips::VImage::option()->set("sigma", 80))
            .bandjoin({vips::VImage::gaussnoise(600, 600), vips::VImage::gaussnoise(600, 600)})
            .cast(VIPS_FORMAT_UCHAR)
            .pngsave(QFile::encodeName(noise).constData());
        ConversionSettings settings = sized(600, 0, true);
        settings.extra.maxKb = 5;
        // At 600×600 and 5 KB no quality fits, so the file is still written at the floor of 10 and
        // marked over target.
        const FileOutcome over = ConvertFile(noise, dir.filePath(QStringLiteral("noise.jpg")), settings);
        QVERIFY(over.written);
        QVERIFY(over.overTarget);
        QCOMPARE(over.note, QStringLiteral("over 5 KB even at quality 10"));
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("noise.jpg"))), QSize(600, 600));

        // A PNG target with no size limit gets no note.
        const FileOutcome png =
            ConvertFile(noise, dir.filePath(QStringLiteral("copy.png")), sized(300, 0, true));
        QVERIFY(png.written);
        QVERIFY(png.note.isEmpty());

        const QString small = dir.filePath(QStringLiteral("small.jpg"));
        QVERIFY(test::makePicture(small, 320, 240));
        // The quality is not set here, so the 75 expected in the note is the value the settings
        // carry by default. The 100-wide output already fits 500 KB at that quality.
        settings = sized(100, 0, true);
        settings.extra.maxKb = 500;
        const FileOutcome within = ConvertFile(small, dir.filePath(QStringLiteral("within.jpg")), settings);
        QCOMPARE(within.note, QStringLiteral("quality 75 for at most 500 KB"));
        QVERIFY(!within.overTarget);
    }
};

BRIMVALE_TEST_MAIN(TestSizeChoices)
#include "test_sizechoices.moc"
