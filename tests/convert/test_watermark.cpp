/*
 * Checks the text watermark and the logo overlay: where each lands, its colour, angle and opacity,
 * how transparent logo pixels are handled, and how a conversion refuses a logo it cannot read. The
 * helpers build opaque white pictures, watermark settings taken from a SharedState, and logos that
 * hide black under their transparent pixels. findMarks then measures everything that is not pure
 * white, so each test reads its result as a bounding box, a pixel count and the strongest colour.
 * Text tests call WaterMarkit directly; logo tests call the sizing and placement functions or run
 * a whole ConvertFile and read the output back.
 */
#include "convert/conversion.h"
#include "convert/watermark.h"
#include "coretestsupport.h"
#include "imaging/imageload.h"
#include "imaging/imagewriter.h"
#include "state/sharedstate.h"

#include <QFile>
#include <QTemporaryDir>
#include <thread>

using namespace brimvale;

namespace
{

// Every band, alpha included when bands is 4, holds 255, so the picture is opaque white and
// findMarks counts nothing on it until something is drawn.
vips::VImage whiteImage(int width, int height, int bands = 3)
{
    // black() plus 255 yields a non-8-bit result, hence the cast back to unsigned char.
    vips::VImage white =
        (vips::VImage::black(width, height, vips::VImage::option()->set("bands", bands)) + 255)
            .cast(VIPS_FORMAT_UCHAR);
    // Tagging the bands as sRGB keeps them read as colour; copy_memory evaluates the pipeline once
    // into memory.
    return white.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB)).copy_memory();
}

// Where the picture differs from white, and how strongly.
struct Marks {
    QRect box;
    int count = 0;
    QColor strongest = Qt::white; // the marked pixel farthest from white
};

// Ignores alpha: a pixel is marked when its red, green and blue fall short of 255 at all.
Marks findMarks(const QImage& image)
{
    Marks marks;
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The summed shortfall runs from 0 for white to 765 for black; full red (255,0,0)
            // scores 510.
            const int distance = (255 - c.red()) + (255 - c.green()) + (255 - c.blue());
            if (distance == 0)
                continue;
            ++marks.count;
            // A default QRect is null, and uniting a null rectangle with another gives the other,
            // so the first marked pixel starts the box.
            marks.box |= QRect(x, y, 1, 1);
            // Strictly greater, so among equally strong pixels the first one in row order is kept.
            if (distance > strongest) {
                strongest = distance;
                marks.strongest = c;
            }
        }
    }
    return marks;
}

// Fixes the text, font and 24-point size so only position, angle and colour vary between tests.
WatermarkSettings settings(const QString& x, int y, const QString& angle, quint32 color = 0)
{
    SharedState state;
    state.WatermarkText = QStringLiteral("HHHH");
    state.WatermarkFont = QStringLiteral("Arial");
    state.WatermarkSize = 24;
    // Per colourAndAngleAreApplied, 0x0000FF must draw red, so the low byte is the red channel;
    // the default 0 draws black.
    state.WatermarkColor = double(color);
    state.WatermarkX = x; // as typed in the options dialog
    state.WatermarkY = qint16(y);
    state.WatermarkAngle = angle;
    const std::optional<WatermarkSettings> result = WatermarkFromState(state);
    // value() throws std::bad_optional_access when WatermarkFromState rejects the state, failing
    // the calling test.
    return result.value();
}

// A logo of `width` by `height`: an opaque square of `colour` in its middle half, fully transparent around
// it, where the transparent pixels hold black (as many editors store them): a resize that does not
// premultiply smears that black into the square's edge.
bool writeLogo(const QString& path, int width, int height, const std::vector<double>& colour)
{
    // Adding a four-value vector to one-band black gives four bands: the colour with alpha 255.
    const vips::VImage inside = vips::VImage::black(width / 2, height / 2) +
                                std::vector<double>{colour[0], colour[1], colour[2], 255};
    // embed pads with zeros in every band, so the surround has alpha 0 and black colour. For 333
    // the square is 166 wide and starts at 83.
    const vips::VImage logo =
        inside.embed(width / 4, height / 4, width, height)
            .cast(VIPS_FORMAT_UCHAR)
            .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    return test::writeImage(logo, path);
}

} // namespace

class TestWatermark : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // x and y are percentages of the picture's width and height: 10 % of 1024 is 102.4, giving
    // 102, and 10 % of 768 is 76.8, giving 76.
    void textLandsWhereAsked_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("origin"); // top-left corner of the text, rounded down
        QTest::newRow("10/10 of 1024x768") << 1024 << 768 << "10" << 10 << QPoint(102, 76);
        QTest::newRow("corner") << 1024 << 768 << "0" << 0 << QPoint(0, 0);
        // 50 % of 333 is 166.5 and of 199 is 99.5; both are truncated, to 166 and 99.
        QTest::newRow("fractions round down") << 333 << 199 << "50" << 50 << QPoint(166, 99);
    }
    void textLandsWhereAsked()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, x);
        QFETCH(int, y);
        QFETCH(QPoint, origin);
        const WatermarkSettings wanted = settings(x, y, QStringLiteral("0"));
        // The computed corner is checked first, so a wrong position fails here rather than in the
        // pixel checks.
        QCOMPARE(WatermarkOrigin(wanted, width, height), origin);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("marked.png"));
        // Goes through the PNG writer and Qt's reader, so the placement is checked on a file as it
        // would be saved.
        QVERIFY(
            WriteImageFile(WaterMarkit(whiteImage(width, height), wanted), path, OutputFormat::Png, 75).ok);
        const QImage written = test::readWithQt(path);
        // The watermark is drawn over the picture and never resizes it.
        QCOMPARE(written.size(), QSize(width, height));
        const Marks marks = findMarks(written);
        QVERIFY(marks.count > 0);
        // Nothing above or left of the corner; the first strokes a few pixels in; one line of 24-point text.
        QVERIFY2(marks.box.left() >= origin.x() && marks.box.left() <= origin.x() + 4,
                 qPrintable(QStringLiteral("left %1").arg(marks.box.left())));
        QVERIFY2(marks.box.top() >= origin.y() && marks.box.top() <= origin.y() + 14,
                 qPrintable(QStringLiteral("top %1").arg(marks.box.top())));
        // Caps the box at one line of text, so text that wraps or is drawn too large fails.
        QVERIFY(marks.box.height() <= 40);
        // The four letters make the unrotated text wider than it is tall.
        QVERIFY(marks.box.width() > marks.box.height());
        // Semi-transparent: black text lets the white show through.
        QVERIFY2(marks.strongest.red() > 64 && marks.strongest.red() < 200,
                 qPrintable(marks.strongest.name()));
    }

    // Red text keeps its red channel at 255 over white, while the blend lowers green and blue.
    void colourAndAngleAreApplied()
    {
        const QImage red = ToQImage(WaterMarkit(whiteImage(400, 200), settings("10", 10, "0", 0x0000FF)));
        const Marks redMarks = findMarks(red);
        QVERIFY(redMarks.count > 0);
        QCOMPARE(redMarks.strongest.red(), 255);
        QVERIFY(redMarks.strongest.green() < 200 && redMarks.strongest.blue() < 200);

        // Upright text is taller than wide; it still starts from the same corner.
        const QImage turned = ToQImage(WaterMarkit(whiteImage(400, 400), settings("50", 50, "90")));
        const Marks turnedMarks = findMarks(turned);
        QVERIFY(turnedMarks.box.height() > turnedMarks.box.width());
        // One pixel of slack below 200 is allowed.
        QVERIFY(turnedMarks.box.left() >= 200 - 1);
    }

    void positionsBeyondTheImageDrawNothing()
    {
        // 150 % of 300 places the text at 450, past the right edge; y 999 lies far below a
        // 200-high picture. Both must leave every pixel white.
        QCOMPARE(findMarks(ToQImage(WaterMarkit(whiteImage(300, 200), settings("150", 0, "0")))).count, 0);
        QCOMPARE(findMarks(ToQImage(WaterMarkit(whiteImage(300, 200), settings("0", 999, "0")))).count, 0);
    }

    void drawsTheSameOffTheInterfaceThread()
    {
        // Four bands, to check that alpha survives the watermark on both threads.
        const vips::VImage source = whiteImage(320, 240, 4);
        const WatermarkSettings wanted = settings("10", 20, "30");
        const QImage here = ToQImage(WaterMarkit(source, wanted));
        QImage there;
        int bands = 0;
        // The worker draws from the same source image and settings concurrently with nothing else,
        // and join() makes its results visible here.
        std::thread worker([&] {
            const vips::VImage marked = WaterMarkit(source, wanted);
            bands = marked.bands();
            there = ToQImage(marked);
        });
        worker.join();
        QCOMPARE(bands, 4);
        QVERIFY(findMarks(here).count > 0);
        // Pixel-for-pixel equality: the thread the drawing runs on must not change the result.
        QCOMPARE(there, here);
    }

    // The logo's size follows the picture's width and never outgrows the picture; its place is the anchor's
    // cell, the margin (of the shorter side) from the edges it is anchored to.
    void logoSizeAndPlace_data()
    {
        // The anchor travels as an int because the data table stores it that way; it is cast back
        // to LogoAnchor in the test.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("sizePercent");
        QTest::addColumn<QSize>("logo");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<QPoint>("origin");
        // On a picture of 400 by 300 with a margin of 10 % (30 pixels).
        QTest::newRow("top left") << int(LogoAnchor::TopLeft) << 25 << QSize(100, 50) << QSize(100, 50)
                                  << QPoint(30, 30);
        // Centred across: (400 − 100) / 2 = 150, with the 30-pixel margin from the top.
        QTest::newRow("top") << int(LogoAnchor::Top) << 25 << QSize(100, 50) << QSize(100, 50)
                             << QPoint(150, 30);
        // (300 − 50) / 2 = 125 down; the margin plays no part on a centred axis.
        QTest::newRow("centre") << int(LogoAnchor::Centre) << 25 << QSize(100, 50) << QSize(100, 50)
                                << QPoint(150, 125);
        // 400 − 30 − 100 = 270 from the left edge.
        QTest::newRow("right") << int(LogoAnchor::Right) << 25 << QSize(100, 50) << QSize(100, 50)
                               << QPoint(270, 125);
        // 50 % of 400 is 200 wide, scaling the 100×50 logo to 200×100; 400 − 30 − 200 = 170 and
        // 300 − 30 − 100 = 170.
        QTest::newRow("bottom right, twice the logo's size")
            << int(LogoAnchor::BottomRight) << 50 << QSize(100, 50) << QSize(200, 100) << QPoint(170, 170);
        // 100 % would make the 100×200 logo 400×800, taller than 300, so it is scaled to 150×300
        // with its aspect kept; 300 − 30 − 300 would be −30, clamped to 0.
        QTest::newRow("bottom left, a tall logo held to the picture's height")
            << int(LogoAnchor::BottomLeft) << 100 << QSize(100, 200) << QSize(150, 300) << QPoint(30, 0);
        // 400 − 30 − 400 would be −30 across, clamped to 0, while the top margin of 30 still fits.
        QTest::newRow("full width: no room left for a margin")
            << int(LogoAnchor::TopRight) << 100 << QSize(400, 100) << QSize(400, 100) << QPoint(0, 30);
    }
    void logoSizeAndPlace()
    {
        QFETCH(int, anchor);
        QFETCH(int, sizePercent);
        QFETCH(QSize, logo);
        QFETCH(QSize, drawn);
        QFETCH(QPoint, origin);
        LogoSettings settings;
        settings.anchor = LogoAnchor(anchor);
        settings.sizePercent = sizePercent;
        settings.marginPercent = 10;
        const QSize picture(400, 300);
        // Size and place are checked separately; the origin is fed the expected size so a sizing
        // error does not hide a placement error.
        QCOMPARE(LogoSizeOn(logo, settings, picture), drawn);
        QCOMPARE(LogoOrigin(settings, drawn, picture), origin);
    }

    // Drawn through the conversion step: the logo lands in its cell with its colour, its edges carry no
    // trace of the black its transparent pixels held, and the opacity shows the picture through it.
    void logoDrawnWithItsAlpha_data()
    {
        QTest::addColumn<QString>("logoName");
        QTest::addColumn<int>("opacity");
        QTest::addColumn<QColor>("middle");
        // Full red: every pixel of the opaque square replaces the white beneath it.
        QTest::newRow("PNG, opaque") << "logo.png" << 100 << QColor(255, 0, 0);
        // At 50 % red over white gives 255 and about 128 in green and blue.
        QTest::newRow("PNG, half opaque") << "logo.png" << 50 << QColor(255, 128, 128);
        // The SVG's 30-pixel square sits 15 pixels into a 60-pixel canvas, so it too is the middle
        // half of its logo.
        QTest::newRow("SVG, opaque") << "logo.svg" << 100 << QColor(0, 0, 255);
    }
    void logoDrawnWithItsAlpha()
    {
        QFETCH(QString, logoName);
        QFETCH(int, opacity);
        QFETCH(QColor, middle);
        QTemporaryDir dir;
        const QString logoPath = dir.filePath(logoName);
        // The SVG exercises the vector loader with the same layout; the PNG exercises
        // premultiplied resizing of black-backed transparency.
        if (logoName.endsWith(QLatin1String(".svg")))
            QVERIFY(test::writeBytes(logoPath,
                                     "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'>"
                                     "<rect x='15' y='15' width='30' height='30' fill='#0000ff'/></svg>"));
        else
            QVERIFY(writeLogo(logoPath, 333, 333, {255, 0, 0}));
        const QString source = dir.filePath(QStringLiteral("white.png"));
        // 800×400 converted to width 400 gives a 400×200 output, so the logo is placed on the
        // scaled picture.
        QVERIFY(test::writeImage(whiteImage(800, 400), source));
        ConversionSettings settings;
        settings.width = 400;
        settings.extra.logo.path = logoPath;
        settings.extra.logo.anchor = LogoAnchor::TopLeft;
        settings.extra.logo.marginPercent = 10; // 20 pixels of the 200 high output
        settings.extra.logo.sizePercent = 25;   // 100 pixels wide
        settings.extra.logo.opacityPercent = opacity;
        const QString target = dir.filePath(QStringLiteral("out.png"));
        const FileOutcome outcome = ConvertFile(source, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        const QImage out = test::readWithQt(target);
        // Only settings.width is given; the height follows the source's 2:1 shape.
        QCOMPARE(out.size(), QSize(400, 200));
        const Marks marks = findMarks(out);
        // The square is the logo's middle half: 50 pixels from 25 pixels into the logo.
        QVERIFY2(QRect(42, 42, 56, 56).contains(marks.box), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(marks.box.x())
                                                                           .arg(marks.box.y())
                                                                           .arg(marks.box.width())
                                                                           .arg(marks.box.height())));
        // A square that shrank from its 50 pixels would show a scaling error the containment check
        // alone would miss.
        QVERIFY(marks.box.width() >= 48);
        // (70,70) lies well inside the square, away from any resampled edge.
        const QColor centre = out.pixelColor(70, 70);
        QVERIFY2(std::abs(centre.red() - middle.red()) <= 2 &&
                     std::abs(centre.green() - middle.green()) <= 2 &&
                     std::abs(centre.blue() - middle.blue()) <= 2,
                 qPrintable(centre.name()));
        // No dark fringe: every pixel lies between white and the logo's colour at its opacity.
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                const QColor c = out.pixelColor(x, y);
                const int darkest = std::min({c.red(), c.green(), c.blue()});
                const int fullest = std::max({c.red(), c.green(), c.blue()});
                // A blend of white with the logo colour keeps one channel at 255; a fringe
                // carrying smeared black would pull every channel down. The darkest channel also
                // stays no lower than the expected middle colour's darkest, less 2.
                QVERIFY2(fullest >= 253 &&
                             darkest >= std::min({middle.red(), middle.green(), middle.blue()}) - 2,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
            }
        }
    }

    // A picture of 16 bits a sample keeps them under the logo, and a grey one takes the logo's colour.
    void logoOnDeepAndGreyPictures_data()
    {
        // deep selects 16-bit samples; bands is 1 for grey, 3 for colour, or 4 with alpha.
        QTest::addColumn<bool>("deep");
        QTest::addColumn<int>("bands");
        QTest::newRow("16-bit colour") << true << 3;
        QTest::newRow("16-bit colour with alpha") << true << 4;
        QTest::newRow("8-bit grey") << false << 1;
    }
    void logoOnDeepAndGreyPictures()
    {
        QFETCH(bool, deep);
        QFETCH(int, bands);
        QTemporaryDir dir;
        const QString logoPath = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(writeLogo(logoPath, 80, 80, {0, 255, 0}));
        // Scaling by 257 maps 255 to 65535, so 16-bit white stays full white.
        vips::VImage white = whiteImage(200, 100, bands);
        if (deep)
            white = (white * 257)
                        .cast(VIPS_FORMAT_USHORT)
                        .copy(vips::VImage::option()->set("interpretation",
                                                          bands >= 3 ? VIPS_INTERPRETATION_RGB16
                                                                     : VIPS_INTERPRETATION_GREY16));
        else if (bands == 1)
            white = white.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_B_W));
        const QString source = dir.filePath(QStringLiteral("source.png"));
        QVERIFY(test::writeImage(white, source));
        ConversionSettings settings;
        settings.width = 200;
        settings.extra.logo.path = logoPath;
        settings.extra.logo.anchor = LogoAnchor::Centre;
        // 40 % of 200 is 80 pixels, the logo's own size; centred, its square spans 80 to 120
        // across and 30 to 70 down.
        settings.extra.logo.sizePercent = 40; // 80 pixels: the square is the middle 40
        settings.extra.logo.opacityPercent = 100;
        const QString target = dir.filePath(QStringLiteral("out.png"));
        const FileOutcome outcome = ConvertFile(source, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        const vips::VImage out = vips::VImage::new_from_file(QFile::encodeName(target).constData());
        // The output must keep 16-bit samples exactly when the source had them.
        QCOMPARE(out.format() == VIPS_FORMAT_USHORT, deep);
        // A one-band grey picture becomes three bands so the green logo stays green.
        QCOMPARE(out.bands(), bands == 1 ? 3 : bands);
        const double top = deep ? 65535 : 255;
        // (100,50) is the centre of the square, so it must be exactly pure green at the picture's
        // full scale.
        const std::vector<double> middle = out.getpoint(100, 50);
        QCOMPARE(middle[0], 0.0);
        QCOMPARE(middle[1], top);
        QCOMPARE(middle[2], 0.0);
        // (5,5) lies outside the logo, so the picture's white shows unchanged there.
        const std::vector<double> corner = out.getpoint(5, 5);
        QCOMPARE(corner[0], top);
        QCOMPARE(corner[1], top);
    }

    // A logo asked for that cannot be drawn leaves the picture unconverted, with the reason.
    void logoThatCannotBeReadRefusesThePicture_data()
    {
        QTest::addColumn<QString>("logoName");
        // An empty value writes no file at all, so the "missing" row finds nothing at the path.
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "gone.png" << QByteArray() << "the logo gone.png cannot be read";
        QTest::newRow("not a picture") << "notes.png" << QByteArray("just some text")
                                       << "the logo notes.png is not a PNG or SVG picture";
        QTest::newRow("damaged PNG") << "cut.png" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                     << "the logo cut.png cannot be read";
        // Named .png yet refused as not a PNG, like notes.png, so the check goes by the file's
        // contents and not its extension.
        QTest::newRow("a JPEG") << "photo.png" << QByteArray("\xFF\xD8\xFF\xE0 JFIF")
                                << "the logo photo.png is not a PNG or SVG picture";
    }
    void logoThatCannotBeReadRefusesThePicture()
    {
        QFETCH(QString, logoName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString logoPath = dir.filePath(logoName);
        if (!bytes.isEmpty())
            QVERIFY(test::writeBytes(logoPath, bytes));
        const QString source = dir.filePath(QStringLiteral("white.png"));
        QVERIFY(test::writeImage(whiteImage(80, 40), source));
        ConversionSettings settings;
        settings.width = 80; // at size: without the logo it would be copied as it is
        settings.extra.logo.path = logoPath;
        const QString target = dir.filePath(QStringLiteral("out.png"));
        const FileOutcome outcome = ConvertFile(source, target, settings);
        // The outcome must carry the logo's reason, and the target file must not be created.
        QVERIFY(!outcome.written);
        QCOMPARE(outcome.reason, reason);
        QVERIFY(!QFile::exists(target));
    }
};

// BRIMVALE_TEST_MAIN supplies the test's main function for this class.
BRIMVALE_TEST_MAIN(TestWatermark)
#include "test_watermark.moc"
