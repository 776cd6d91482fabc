/*
 * Exercises the picture conversion with Qt Test, from its size arithmetic to whole conversions of
 * files on disk. The size rules (target size, JPEG quality parsing, shrink-on-load factor, decode
 * plan, thumbnail fit) are checked against tables of worked cases and against 200,000 seeded
 * random cases. Whole conversions run on pictures generated into temporary folders, and the
 * results are read back with libvips or Qt. Helpers in the anonymous namespace build multi-page,
 * animated or 16-bit inputs and report how libvips reads a written file back, so a test can
 * compare page count, page size, sample format and timing. Each data-driven slot pairs with a
 * _data slot whose columns QFETCH and QTEST pull by name.
 */
#include "convert/conversion.h"
#include "fixtures.h"
#include "folderwatch.h"
#include "state/sizepresets.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sys/stat.h>

using namespace brimvale;

namespace
{

// Settings that differ from the defaults only in width, height and aspect handling, so a size test
// changes nothing else such as quality, watermark or pixel policy.
ConversionSettings sized(int width, int height, bool keepAspect)
{
    ConversionSettings settings;
    settings.width = width;
    settings.height = height;
    settings.keepAspect = keepAspect;
    return settings;
}

// A picture of `pages` pages (or frames) of `width` by `height`, each a colour of its own, saved in the
// format of the extension; an animation gets `delays` (milliseconds a frame) and a loop count of 2.
bool makePages(const QString& path, int pages, int width, int height, const std::vector<int>& delays = {})
{
    // Each page is the test image with 40 more added to every sample than the page before, so the
    // pages differ from one another; page 0 is the test image itself, cast to 8 bits.
    std::vector<vips::VImage> frames;
    for (int i = 0; i < pages; ++i)
        frames.push_back(
            test::makeTestImage(width, height).linear(1.0, double(40 * i)).cast(VIPS_FORMAT_UCHAR));
    // arrayjoin with one image across stacks the pages top to bottom into one tall image, the
    // layout libvips uses for multi-page pictures; copy() gives an image of its own whose metadata
    // the set calls below may change.
    vips::VImage image = vips::VImage::arrayjoin(frames, vips::VImage::option()->set("across", 1)).copy();
    // page-height marks where one page ends in the stack; without it the stack would be saved as a
    // single picture three pages tall.
    image.set("page-height", height);
    // Only an animation gets frame timing; called without delays, this writes plain pages with no
    // delay or loop fields.
    if (!delays.empty()) {
        image.set("delay", delays);
        image.set("loop", 2);
    }
    return test::writeImage(image, path);
}

// A picture with 16 bits a channel (colour, or grey with `bands` 1), saved in the format of the extension.
bool makeDeep(const QString& path, int width, int height, int bands = 3)
{
    // Multiplying by 257 maps the 8-bit range onto the whole 16-bit range (255 × 257 = 65535), so
    // the samples really use their high byte. The interpretation tag marks the result as 16-bit
    // grey or colour, not as 8-bit data cast up.
    vips::VImage image =
        (test::makeTestImage(width, height, bands) * 257)
            .cast(VIPS_FORMAT_USHORT)
            .copy(vips::VImage::option()->set("interpretation", bands == 1 ? VIPS_INTERPRETATION_GREY16
                                                                           : VIPS_INTERPRETATION_RGB16));
    return test::writeImage(image, path);
}

// What layoutOf reports. The defaults (one page, 8-bit, no delays, loop 0) stay in place for a
// still picture, because layoutOf overwrites delays and loop only when the file carries them.
struct Layout {
    int pages = 1;
    QSize page;
    VipsBandFormat format = VIPS_FORMAT_UCHAR;
    std::vector<int> delays;
    int loop = 0;
};

// How libvips reads a written file back: every page, each page's size, the sample format, the timing.
Layout layoutOf(const QString& path)
{
    // QFile::encodeName gives the path in the file system's encoding, so names outside ASCII reach
    // libvips as the operating system spells them.
    const QByteArray native = QFile::encodeName(path);
    vips::VImage image = vips::VImage::new_from_file(native.constData());
    // A plain load yields just the first page. Only when the file reports more pages is it opened
    // again with n = -1, which stacks every page into one tall image, as makePages builds them.
    if (vips_image_get_n_pages(image.get_image()) > 1)
        image = vips::VImage::new_from_file(native.constData(), vips::VImage::option()->set("n", -1));
    Layout layout;
    const int pageHeight = vips_image_get_page_height(image.get_image());
    // Dividing the stacked height by the page height gives the count: three 40-row pages stacked
    // 120 rows high give 3. For a single page the page height is the image height, giving 1.
    layout.pages = image.height() / pageHeight;
    layout.page = QSize(image.width(), pageHeight);
    layout.format = image.format();
    // get_typeof returns 0 for a field the file lacks, so a still picture keeps the empty delays
    // and loop 0 instead of failing on a missing field.
    if (image.get_typeof("delay"))
        layout.delays = image.get_array_int("delay");
    if (image.get_typeof("loop"))
        layout.loop = image.get_int("loop");
    return layout;
}

} // namespace

// Each private slot is a test case, and one with a _data partner runs once per row of that table.
// Some tests write into the shared m_dir by fixed names, so those names must differ between tests.
class TestConversion : public QObject
{
    Q_OBJECT
  private:
    // Holds the files of the tests that do not make a folder of their own; it is removed with the
    // test object.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

  private Q_SLOTS:
    // With the aspect kept, the width decides and the height follows the source's shape. So 640
    // wide from 1000 × 2000 gives 640 × 1280 even though 480 was asked, and 150 from 1600 × 1200
    // gives 112.5 rows, which comes out 113. 9999 stands for keeping each picture's own size, and
    // a size that cannot be made (no width, or a stretch without a height) comes back empty.
    void targetSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("aspect kept, height follows")
            << 640 << 480 << true << QSize(1000, 2000) << QSize(640, 1280);
        QTest::newRow("aspect kept, height rounded")
            << 150 << 0 << true << QSize(1600, 1200) << QSize(150, 113);
        QTest::newRow("stretched to the exact size")
            << 640 << 480 << false << QSize(1000, 2000) << QSize(640, 480);
        QTest::newRow("keep-original, aspect kept")
            << 9999 << 9999 << true << QSize(333, 222) << QSize(333, 222);
        QTest::newRow("keep-original, stretched") << 9999 << 5 << false << QSize(333, 222) << QSize(333, 222);
        QTest::newRow("no width") << 0 << 480 << true << QSize(100, 100) << QSize();
        QTest::newRow("stretched without height") << 640 << 0 << false << QSize(100, 100) << QSize();
    }
    void targetSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, keepAspect);
        QFETCH(QSize, source);
        QFETCH(QSize, expected);
        // The three-argument call asks for no reason text, so only the size is compared here; the
        // reasons are checked in targetSizeProblems.
        QCOMPARE(TargetSizeFor(source.width(), source.height(), sized(width, height, keepAspect)), expected);
    }

    // Surrounding blanks are ignored, and a fraction rounds to the nearest whole quality (85.6
    // gives 86). Text that is empty or not a number falls back to 75.
    void jpegQuality_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("expected");
        QTest::newRow("digits") << "90" << 90;
        QTest::newRow("blanks") << " 85 " << 85;
        QTest::newRow("fraction rounds") << "85.6" << 86;
        QTest::newRow("empty") << "" << 75;
        QTest::newRow("not a number") << "high" << 75;
    }
    void jpegQuality()
    {
        QFETCH(QString, quality);
        // QTEST fetches the "expected" column itself and compares, so no QFETCH is needed for it.
        QTEST(JpegQuality(quality), "expected");
    }

    // keepAspect is an int column here: 1 keeps the aspect and any other value (9 in these rows)
    // stretches. Portrait 900 × 1200 at width 640 gives 640 × 1200 / 900 = 853.3 rows, so 853. A
    // 4000 × 3 strip at width 100 gives 0.075 of a row, raised to 1.
    void targetSizeProblems_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("keepAspect");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QString>("problem");
        QTest::newRow("aspect kept, portrait") << QSize(900, 1200) << "640"
                                               << "480" << 1 << QSize(640, 853) << "";
        QTest::newRow("stretched") << QSize(900, 1200) << "640"
                                   << "480" << 9 << QSize(640, 480) << "";
        QTest::newRow("thin strip keeps one row") << QSize(4000, 3) << "100"
                                                  << "" << 1 << QSize(100, 1) << "";
        QTest::newRow("empty size") << QSize(900, 1200) << ""
                                    << "" << 9 << QSize() << "the size 0 by 0 cannot be used";
        // 20000 × 20000 is 400 million pixels, four times the 100 million limit that
        // targetSizeProblems sets.
        QTest::newRow("over the pixel limit")
            << QSize(900, 1200) << "20000"
            << "20000" << 9 << QSize() << "the size 20000 by 20000 is too large";
        // 100,000 rows per column at width 90,000 gives 9,000,000,000 rows, beyond what an int
        // holds. The message still shows the full figure, so the height is worked out in a wider
        // type before it is refused.
        QTest::newRow("tall source, huge width")
            << QSize(1, 100000) << "90000"
            << "" << 1 << QSize() << "the size 90000 by 9000000000 is too large";
        // 15 by 6666666.67 is exactly the limit; the rows really made are one more.
        QTest::newRow("over the pixel limit once rounded")
            << QSize(9, 4000000) << "15"
            << "" << 1 << QSize() << "the size 15 by 6666667 is too large";
        // 20,000,000 × 1 is only 20 million pixels, inside the limit, so the refusal here comes
        // from the length of the side alone.
        QTest::newRow("longer than libvips holds")
            << QSize(900, 1200) << "20000000"
            << "1" << 9 << QSize() << "the size 20000000 by 1 is too large";
        // 9999 by 9999 with the aspect kept keeps the source's own 1 × 20,000,000. That is within
        // the pixel limit but has a side too long, so keeping a picture's size is checked like any
        // asked-for size.
        QTest::newRow("own size longer than libvips holds")
            << QSize(1, 20000000) << "9999"
            << "9999" << 1 << QSize() << "the size 1 by 20000000 is too large";
    }
    void targetSizeProblems()
    {
        QFETCH(QSize, source);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, keepAspect);
        QFETCH(QSize, expected);
        ConversionSettings settings;
        // Width and height come in as text so that a blank field can be tried; the "empty size"
        // row shows a blank one read as 0.
        settings.width = Value(width).toInt32();
        settings.height = Value(height).toInt32();
        settings.keepAspect = keepAspect == 1;
        // A fixed limit keeps the "too large" rows independent of the default policy.
        settings.policy.maxPixels = 100'000'000;
        QString problem;
        QCOMPARE(TargetSizeFor(source.width(), source.height(), settings, &problem), expected);
        QTEST(problem, "problem");
    }

    // The factor is the largest JPEG reduced-decode step that still leaves each side at least as
    // long as the target. 4000 × 3000 at 1/4 is 1000 × 750, short of 1024 × 768, so that target
    // gets 2 while 1000 × 750 gets 4. 4001 × 3001 relies on the decoder rounding 4001 / 4 up to
    // 1001. A stretched target 2000 rows tall from 3000 allows no step, since 1/2 leaves only 1500
    // rows.
    void shrinkOnLoadNeverGoesBelowTheTarget_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<int>("factor");
        QTest::newRow("camera to 1024") << QSize(4000, 3000) << QSize(1024, 768) << 2;
        QTest::newRow("camera to 1000 exactly a quarter") << QSize(4000, 3000) << QSize(1000, 750) << 4;
        QTest::newRow("decoder rounds up") << QSize(4001, 3001) << QSize(1001, 751) << 4;
        QTest::newRow("tiny target stops at 8") << QSize(4000, 3000) << QSize(32, 24) << 8;
        QTest::newRow("stretched tall needs full height") << QSize(4000, 3000) << QSize(100, 2000) << 1;
        QTest::newRow("enlarging") << QSize(100, 100) << QSize(200, 200) << 1;
        // libvips rounds the reduced size down: a side shorter than the factor would be empty.
        QTest::newRow("one row") << QSize(100, 1) << QSize(10, 1) << 1;
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1) << 1;
        // 7 rows at 1/4 still leave one row, while 1/8 would leave none, so the factor stops at 4;
        // the next row checks the same on the other axis.
        QTest::newRow("seven rows stop at 4") << QSize(100, 7) << QSize(10, 1) << 4;
        QTest::newRow("seven columns stop at 4") << QSize(7, 100) << QSize(1, 10) << 4;
    }
    void shrinkOnLoadNeverGoesBelowTheTarget()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, target);
        QTEST(ShrinkOnLoadFactor(stored, target), "factor");
    }

    // Whatever the source's shape within the pixel limit and whatever the settings, every size worked out
    // on the way to libvips has at least one pixel either way and stays within the pixel limit and
    // libvips' longest side: the target, the target in the file's own orientation, the JPEG's reduced
    // decode and the thumbnail; a target that cannot be made is refused with a reason instead. The cases
    // are drawn from a fixed seed, so every run checks the same ones.
    void computedSizesStayUsable()
    {
        // std::mt19937_64 is defined exactly by the C++ standard, but the distributions drawn from
        // it are not, so another standard library may draw other cases from the same seed.
        std::mt19937_64 random(20240613);
        // True with the given percent probability, from a uniform draw between 0 and 99.
        const auto chance = [&](int percent) {
            return std::uniform_int_distribution<int>(0, 99)(random) < percent;
        };
        // From 1 to `largest`, evenly spread over the orders of magnitude: one-pixel sides come up as often
        // as huge ones.
        const auto side = [&](qint64 largest) {
            // A uniform exponent between 0 and ln(largest) makes the side log-uniform: sides from
            // 1 to 10 come up as often as sides from 10,000 to 100,000. The clamp guards against
            // rounding landing just past either end.
            const double power =
                std::uniform_real_distribution<double>(0.0, std::log(double(largest)))(random);
            return std::clamp<qint64>(std::llround(std::exp(power)), 1, largest);
        };
        // Shapes at the edges: single pixels, one-pixel strips 65,000 and 100 million long, a
        // square of exactly 100 million pixels, and a 2 × 50,000,000 strip.
        const QList<QSize> extremes{{1, 1},           {1, 65000},       {65000, 1},     {1, 100'000'000},
                                    {100'000'000, 1}, {10'000, 10'000}, {2, 50'000'000}};
        // A size libvips can hold: both sides from 1 to kLargestSide, and the area, taken in 64
        // bits so the product cannot overflow, within the given limit.
        const auto usable = [](const QSize& size, qint64 limit) {
            return size.width() >= 1 && size.height() >= 1 && size.width() <= kLargestSide &&
                   size.height() <= kLargestSide && qint64(size.width()) * size.height() <= limit;
        };
        for (int i = 0; i < 200'000; ++i) {
            ConversionSettings settings;
            // Half the runs use 100 million pixels and the rest a log-uniform limit up to ten
            // billion, so limits both far below and far above a source's size come up.
            settings.policy.maxPixels = chance(50) ? 100'000'000 : side(10'000'000'000);
            const qint64 limit = settings.policy.maxPixels;
            // An extreme shape is used as it is only one time in ten, and only when it fits the
            // limit. Otherwise the width is drawn up to the limit (and int) and the height up to
            // limit / width, so the area never exceeds the limit. For example, a limit of 1000 and
            // a width of 300 allow at most 3 rows.
            QSize source = extremes.at(int(random() % quint64(extremes.size())));
            if (!chance(10) || qint64(source.width()) * source.height() > limit) {
                source.setWidth(int(side(std::min<qint64>(limit, std::numeric_limits<int>::max()))));
                source.setHeight(
                    int(side(std::min<qint64>(limit / source.width(), std::numeric_limits<int>::max()))));
            }
            // Mode 0 keeps the aspect at a drawn width, mode 1 stretches to a drawn width and
            // height, and mode 2 keeps each picture's size with the aspect kept.
            const int mode = int(random() % 3); // keep the aspect, stretch, keep each picture's size
            // A requested side: 0 two times in a hundred, which gives no size, as the "no width"
            // row of targetSize shows. Otherwise it is mostly up to 65535 and sometimes up to two
            // billion, past any side libvips holds.
            const auto length = [&] { return chance(2) ? 0 : int(side(chance(80) ? 65535 : 2'000'000'000)); };
            settings.keepAspect = mode != 1;
            settings.width = mode == 2 ? kKeepOriginalSize : length();
            // Outside stretch mode a height up to 65535 is set as well, so those modes also run
            // with a height present and must still give usable sizes.
            settings.height = mode == 1 ? length() : int(side(65535));
            PictureHeader header;
            // swapsAxes stands for a file stored turned a quarter, its header giving the upright
            // source's sides swapped. The checks below allow a shrink other than 1 only when jpeg
            // is set.
            header.swapsAxes = chance(30);
            header.jpeg = chance(50);
            header.streamable = true;
            header.width = header.swapsAxes ? source.height() : source.width();
            header.height = header.swapsAxes ? source.width() : source.height();
            // Built only on failure; it names every input, so the case can be rerun by hand.
            const auto describe = [&] {
                return QStringLiteral("source %1 x %2%3%4, width %5, height %6, %7, pixel limit %8")
                    .arg(source.width())
                    .arg(source.height())
                    .arg(header.jpeg ? QStringLiteral(" JPEG") : QString())
                    .arg(header.swapsAxes ? QStringLiteral(" turned") : QString())
                    .arg(settings.width)
                    .arg(settings.height)
                    .arg(settings.keepAspect ? QStringLiteral("aspect kept") : QStringLiteral("stretched"))
                    .arg(limit);
            };

            QString problem;
            const QSize target = TargetSizeFor(source.width(), source.height(), settings, &problem);
            // An empty target passes only when a reason comes with it. Refused cases are skipped,
            // since nothing later is sized from them.
            if (target.isEmpty()) {
                if (problem.isEmpty())
                    QFAIL(qPrintable(describe() + QStringLiteral(": refused without a reason")));
                continue;
            }
            // PlanDecode works from the header as stored. The decoded size must be non-empty and
            // no larger than the stored picture on either side.
            const DecodePlan plan = PlanDecode(header, target);
            // The thumbnail is fitted from the target into 150 × 150, so it is held to a
            // 22,500-pixel limit and to the box on each side.
            const QSize thumbnail = FittedSize(target, QSize(150, 150));
            const QString sizes = QStringLiteral(": target %1 x %2, stored %3 x %4, decoded %5 x %6 at 1/%7, "
                                                 "thumbnail %8 x %9");
            if (!usable(target, limit) || !usable(plan.stored, limit) || plan.decoded.isEmpty() ||
                plan.decoded.width() > header.width || plan.decoded.height() > header.height ||
                (!header.jpeg && plan.shrink != 1) || !usable(thumbnail, 150 * 150) ||
                thumbnail.width() > 150 || thumbnail.height() > 150)
                QFAIL(qPrintable(describe() + sizes.arg(target.width())
                                                  .arg(target.height())
                                                  .arg(plan.stored.width())
                                                  .arg(plan.stored.height())
                                                  .arg(plan.decoded.width())
                                                  .arg(plan.decoded.height())
                                                  .arg(plan.shrink)
                                                  .arg(thumbnail.width())
                                                  .arg(thumbnail.height())));
        }
    }

    // Every listed kind of file is written in its real format under its own name, any case.
    void writesEachFileInItsOwnFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::newRow("jpg") << "a.jpg"
                             << "jpeg";
        QTest::newRow("JPG") << "b.JPG"
                             << "jpeg";
        QTest::newRow("mixed case Jpg") << "c.Jpg"
                                        << "jpeg";
        QTest::newRow("jpeg") << "d.jpeg"
                              << "jpeg";
        QTest::newRow("jpe") << "e.jpe"
                             << "jpeg";
        QTest::newRow("jfif") << "f.JFIF"
                              << "jpeg";
        QTest::newRow("png") << "g.png"
                             << "png";
        QTest::newRow("tif") << "h.tif"
                             << "tiff";
        QTest::newRow("tiff") << "i.Tiff"
                              << "tiff";
        QTest::newRow("gif") << "j.gif"
                             << "gif";
        QTest::newRow("bmp") << "k.bmp"
                             << "bmp";
        QTest::newRow("dib") << "l.dib"
                             << "bmp";
    }
    void writesEachFileInItsOwnFormat()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        // 300 × 200 at width 120 keeps 3:2, giving 120 × 80. The source's bytes are read first, to
        // show afterwards that the conversion left them alone.
        QVERIFY(test::makePicture(path(name), 300, 200));
        const QByteArray before = test::readBytes(path(name));
        // The output goes into out/ under the same name, so its extension, in the same case, picks
        // the format; mkpath also succeeds on later rows, when the folder already exists.
        QDir(m_dir.path()).mkpath(QStringLiteral("out"));
        const QString target = path(QStringLiteral("out/") + name);

        const FileOutcome outcome = ConvertFile(path(name), target, sized(120, 0, true));
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        // formatOf looks at what the written file is, not at its name, so a file saved in another
        // format under a .jpg name would fail here.
        QCOMPARE(test::formatOf(target), format);
        QCOMPARE(test::decodedSize(target), QSize(120, 80));
        QCOMPARE(outcome.size, QSize(120, 80));
        QCOMPARE(test::readBytes(path(name)), before);
    }

    // 50 × 40 at width 101 gives 101 × 40 / 50 = 80.8 rows, so 81: enlarging rounds the same way.
    // The stretched 190 × 70 row shows a reduced decode can still end at an exact, unproportional
    // size.
    void sizesOfTheOutputs_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QSize>("expected");
        // Large enough for the JPEG decoder to start at a reduced scale.
        QTest::newRow("shrink-on-load, aspect kept")
            << QSize(1600, 1200) << 150 << 0 << true << QSize(150, 113);
        QTest::newRow("shrink-on-load, stretched")
            << QSize(1600, 1200) << 190 << 70 << false << QSize(190, 70);
        QTest::newRow("enlarged") << QSize(50, 40) << 101 << 0 << true << QSize(101, 81);
        QTest::newRow("keep-original") << QSize(321, 123) << 9999 << 9999 << true << QSize(321, 123);
    }
    void sizesOfTheOutputs()
    {
        QFETCH(QSize, source);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, keepAspect);
        QFETCH(QSize, expected);
        // Every row writes a JPEG named size.jpg in m_dir, replacing the last row's, so each
        // conversion goes through the JPEG decoder.
        QVERIFY(test::makePicture(path(QStringLiteral("size.jpg")), source.width(), source.height()));
        const FileOutcome outcome =
            ConvertFile(path(QStringLiteral("size.jpg")), path(QStringLiteral("size-out.jpg")),
                        sized(width, height, keepAspect));
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(test::decodedSize(path(QStringLiteral("size-out.jpg"))), expected);
    }

    // Pictures one or a few pixels across, stored either way round, come out at exactly the size asked
    // for, thumbnail included: a JPEG side shorter than the reduced decode's factor once made libvips
    // abort the whole process, and a reduction beyond a million-fold was more than its resize takes.
    void convertsExtremeShapes_data()
    {
        // orientation is the EXIF tag of the stored picture, 0 for none. With 6 the upright
        // picture has the stored sides swapped, so a stored 1 × 100 comes out 100 × 1 and width 10
        // gives 10 × 1. With the aspect kept, 1 × 65000 at width 1 stays 1 × 65000, while
        // 2,000,000 × 1 at width 1 gives 1 / 2,000,000 of a row, raised to 1.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("one-row JPEG to width 10")
            << "row.jpg" << QSize(100, 1) << 0 << 10 << 0 << true << QSize(10, 1);
        QTest::newRow("one-row JPEG to one pixel")
            << "row.jpg" << QSize(100, 1) << 0 << 1 << 0 << true << QSize(1, 1);
        QTest::newRow("one-pixel JPEG, own size")
            << "dot.jpg" << QSize(1, 1) << 0 << 9999 << 9999 << true << QSize(1, 1);
        QTest::newRow("seven-row JPEG to width 10")
            << "thin.jpg" << QSize(100, 7) << 0 << 10 << 0 << true << QSize(10, 1);
        QTest::newRow("1023 x 15 JPEG to width 10")
            << "thin.jpg" << QSize(1023, 15) << 0 << 10 << 0 << true << QSize(10, 1);
        QTest::newRow("one-column JPEG stretched to one pixel")
            << "column.jpg" << QSize(1, 100) << 0 << 1 << 1 << false << QSize(1, 1);
        QTest::newRow("one-column JPEG turned wide, to width 10")
            << "turned.jpg" << QSize(1, 100) << 6 << 10 << 0 << true << QSize(10, 1);
        QTest::newRow("one-row JPEG turned tall, stretched to one pixel")
            << "turned.jpg" << QSize(100, 1) << 6 << 1 << 1 << false << QSize(1, 1);
        QTest::newRow("65000 x 1 JPEG to width 150")
            << "wide.jpg" << QSize(65000, 1) << 0 << 150 << 0 << true << QSize(150, 1);
        QTest::newRow("1 x 65000 JPEG turned wide, to width 150")
            << "turned.jpg" << QSize(1, 65000) << 6 << 150 << 0 << true << QSize(150, 1);
        QTest::newRow("1 x 65000 JPEG stretched to 3 x 1")
            << "tall.jpg" << QSize(1, 65000) << 0 << 3 << 1 << false << QSize(3, 1);
        QTest::newRow("65000 x 1 PNG to width 10")
            << "wide.png" << QSize(65000, 1) << 0 << 10 << 0 << true << QSize(10, 1);
        QTest::newRow("1 x 65000 PNG to width 1")
            << "tall.png" << QSize(1, 65000) << 0 << 1 << 0 << true << QSize(1, 65000);
        QTest::newRow("2000000 x 1 PNG to one pixel")
            << "wider.png" << QSize(2'000'000, 1) << 0 << 1 << 0 << true << QSize(1, 1);
        QTest::newRow("1 x 200000 PNG stretched to 10 x 1")
            << "taller.png" << QSize(1, 200'000) << 0 << 10 << 1 << false << QSize(10, 1);
    }
    void convertsExtremeShapes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, keepAspect);
        QFETCH(QSize, expected);
        // A folder of its own for each row, since several rows reuse a file name.
        QTemporaryDir dir;
        const QString source = dir.filePath(name);
        const QString target = dir.filePath(QStringLiteral("out-") + name);
        QVERIFY(test::makeTurnedPicture(source, stored.width(), stored.height(), orientation));

        // The trailing true asks for the thumbnail, whose longer side must be exactly 150 with
        // neither side empty.
        const FileOutcome outcome = ConvertFile(source, target, sized(width, height, keepAspect), true);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(outcome.size, expected);
        QCOMPARE(test::strictlyDecodedSize(target), expected);
        const QSize shown = outcome.thumbnail.size();
        QVERIFY2(shown.width() >= 1 && shown.height() >= 1 && qMax(shown.width(), shown.height()) == 150,
                 qPrintable(QStringLiteral("thumbnail %1 x %2").arg(shown.width()).arg(shown.height())));

        // The reduced decode the conversion plans is the one libvips' loader really hands over.
        const DecodePlan plan = PlanDecode(ReadPictureHeader(source), expected);
        // Opening with the plan's shrink shows what the loader really returns at that factor. Its
        // size must match plan.decoded exactly, and a failed open reports the loader's error.
        const LoadResult opened = RunVipsStep([&] { return OpenSequential(source, plan.shrink); });
        QVERIFY2(opened.image, qPrintable(opened.error));
        QCOMPARE(QSize(opened.image->width(), opened.image->height()), plan.decoded);
    }

    // A picture stored sideways with an EXIF turn comes out upright, at the size asked for upright.
    void turnsExifRotatedPicturesUpright()
    {
        // 800 × 400 stored with orientation 6 is 400 × 800 upright, so width 100 gives 100 × 200.
        // Reading with auto-transform measures the output as a viewer shows it, whether it was
        // turned in its pixels or by a tag of its own.
        vips::VImage stored = test::makeTestImage(800, 400).copy();
        stored.set("orientation", 6);
        stored.jpegsave(QFile::encodeName(path(QStringLiteral("turned.jpg"))).constData());
        const FileOutcome outcome = ConvertFile(path(QStringLiteral("turned.jpg")),
                                                path(QStringLiteral("turned-out.jpg")), sized(100, 0, true));
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QImageReader reader(path(QStringLiteral("turned-out.jpg")));
        reader.setAutoTransform(true);
        QCOMPARE(reader.read().size(), QSize(100, 200));
    }

    void keepsTransparency()
    {
        // The trailing 4 asks for four bands: colour with alpha.
        QVERIFY(test::makePicture(path(QStringLiteral("alpha.png")), 200, 100, 4));
        const FileOutcome outcome = ConvertFile(path(QStringLiteral("alpha.png")),
                                                path(QStringLiteral("alpha-out.png")), sized(50, 0, true));
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QVERIFY(test::readWithQt(path(QStringLiteral("alpha-out.png"))).hasAlphaChannel());
    }

    // The picture a batch shows for each file fits 150 x 150 in the output's proportions, enlarged when
    // smaller.
    void thumbnailFitsTheBox_data()
    {
        QTest::addColumn<QSize>("output");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("landscape") << QSize(1024, 768) << QSize(150, 113);
        QTest::newRow("portrait") << QSize(300, 1200) << QSize(38, 150);
        QTest::newRow("smaller than the box") << QSize(60, 40) << QSize(150, 100);
        QTest::newRow("one row") << QSize(900, 1) << QSize(150, 1);
    }
    void thumbnailFitsTheBox()
    {
        QFETCH(QSize, output);
        QFETCH(QSize, thumbnail);
        QVERIFY(test::makePicture(path(QStringLiteral("box.png")), output.width(), output.height()));
        // 9999 by 9999 keeps each picture's size, so the output has the row's own size and only
        // the thumbnail is fitted.
        const FileOutcome outcome =
            ConvertFile(path(QStringLiteral("box.png")), path(QStringLiteral("box-out.png")),
                        sized(9999, 9999, true), true);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(outcome.thumbnail.size(), thumbnail);
    }

    // Fully transparent pixels lend none of their colour to the thumbnail's visible ones.
    void thumbnailKeepsTransparentColourOut()
    {
        // The left 301 columns are red at alpha 0 and the right 301 are opaque blue. Scaling 602 ×
        // 300 to 150 × 75 blends neighbours across the seam, where hidden red would show if
        // colours were blended without their alpha.
        QImage picture(602, 300, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 255));
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < 301; ++x)
                picture.setPixel(x, y, qRgba(255, 0, 0, 0));
        }
        QVERIFY(picture.save(path(QStringLiteral("half.png"))));
        const FileOutcome outcome =
            ConvertFile(path(QStringLiteral("half.png")), path(QStringLiteral("half-out.png")),
                        sized(9999, 9999, true), true);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        const QImage shown = outcome.thumbnail.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(150, 75));
        // Red up to 8 is allowed for rounding. The visible count must reach 75 × 74, the 75-column
        // right half over 75 rows less one column at the seam, so the check cannot pass by the
        // blue half vanishing.
        int visible = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                ++visible;
                QVERIFY2(qRed(pixel) <= 8,
                         qPrintable(QStringLiteral("pixel %1, %2 is %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor::fromRgba(pixel).name(QColor::HexArgb))));
            }
        }
        QVERIFY(visible >= 75 * 74);
    }

    // Nothing is written for a file that cannot be used; an original to be replaced stays as it was.
    void refusesUnusableFilesWithReasons_data()
    {
        // Reasons are the exact texts of the outcome. huge.png is a real 200 × 100 picture,
        // refused only because the limit is set one pixel below its size.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("truncated jpeg") << "cut.jpg"
                                        << "damaged or incomplete picture";
        QTest::newRow("png with a bad checksum") << "crc.png"
                                                 << "damaged or incomplete picture";
        QTest::newRow("words named .jpg") << "text.jpg"
                                          << "not a picture";
        QTest::newRow("missing") << "gone.jpg"
                                 << "does not exist";
        QTest::newRow("fifo") << "pipe.jpg"
                              << "not a picture (not a regular file)";
        QTest::newRow("over the pixel limit") << "huge.png"
                                              << "too large: 200 × 100 pixels";
    }
    void refusesUnusableFilesWithReasons()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString source = dir.filePath(name);
        ConversionSettings settings = sized(64, 0, true);
        // Each row makes its own kind of source: a FIFO, which is not a regular file; a real
        // picture for huge.png; makeDamaged content for the other names; and nothing at all for
        // gone.jpg.
        if (name == QLatin1String("pipe.jpg"))
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        else if (name == QLatin1String("huge.png")) {
            QVERIFY(test::makePicture(source, 200, 100));
            settings.policy.maxPixels = 200 * 100 - 1;
        } else if (name != QLatin1String("gone.jpg"))
            QVERIFY(test::makeDamaged(source));
        // The bytes and the folder listing are taken first, so both attempts, to a new file and
        // over the source, can be shown to leave no file behind and the source as it was.
        const QByteArray before = test::readBytes(source);
        const QStringList entries = test::entriesOf(dir.path());

        const FileOutcome newFile =
            ConvertFile(source, dir.filePath(QStringLiteral("out-") + name), settings);
        QVERIFY(!newFile.written);
        QCOMPARE(newFile.reason, reason);
        const FileOutcome replaced = ConvertFile(source, source, settings);
        QVERIFY(!replaced.written);
        QCOMPARE(replaced.reason, reason);
        QCOMPARE(test::entriesOf(dir.path()), entries);
        QCOMPARE(test::readBytes(source), before);
    }

    // Replacing the source: the new picture takes its place and no temporary file is left behind.
    // An original replaced (as editors and sync tools save) or deleted while it is converted is left as
    // it then is: the old picture's conversion must not land over the newer file or bring a deleted one back.
    void leavesAnOriginalChangedWhileConverting_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("replaced by rename") << false;
        QTest::newRow("deleted") << true;
    }
    void leavesAnOriginalChangedWhileConverting()
    {
        QFETCH(bool, deleted);
        QTemporaryDir dir;
        const QString original = dir.filePath(QStringLiteral("photo.jpg"));
        // Stands for another program's freshly saved file, which the watch renames over the
        // original as editors and sync tools save.
        const QString newer = dir.filePath(QStringLiteral("newer.jpg.part"));
        // Noise at full quality makes a large file, so its writing takes long enough for the other
        // program to act while it goes on.
        const vips::VImage noise =
            vips::VImage::gaussnoise(2400, 1600, vips::VImage::option()->set("sigma", 60))
                .bandjoin({vips::VImage::gaussnoise(2400, 1600), vips::VImage::gaussnoise(2400, 1600)})
                .cast(VIPS_FORMAT_UCHAR);
        noise.jpegsave(QFile::encodeName(original).constData(), vips::VImage::option()->set("Q", 100));
        QVERIFY(test::makePicture(newer, 320, 240));
        // Kept to check afterwards that the renamed file, not the conversion, now holds the
        // original's name.
        const QByteArray newerBytes = test::readBytes(newer);
        {
            // Once the picture is read and its replacement starts to be written, another program acts on it.
            test::FolderWatch watch(
                dir.path(), IN_CREATE,
                [](const QString& name) { return name.startsWith(QLatin1String(".photo")); },
                [&](const QString&) {
                    // Runs when a file whose name starts with ".photo" is created in the folder,
                    // the temporary that the test expects the conversion to write beside
                    // photo.jpg; the delete or rename here lands while that file is still being
                    // written.
                    if (deleted)
                        ::unlink(QFile::encodeName(original).constData());
                    else
                        ::rename(QFile::encodeName(newer).constData(),
                                 QFile::encodeName(original).constData());
                });
            // Checked before converting, so the watch is in place when the create event comes.
            QVERIFY(watch.ready());
            // Keeping the size at quality 100 rewrites the noise in full, as large as the
            // original.
            ConversionSettings settings = sized(kKeepOriginalSize, 0, true);
            settings.quality = 100;
            const FileOutcome outcome = ConvertFile(original, original, settings);
            // QTRY_VERIFY polls with the event loop running, giving the watch time to report.
            QTRY_VERIFY(watch.fired());
            QVERIFY(!outcome.written);
            QCOMPARE(outcome.reason, QStringLiteral("changed while it was converted; left as it is"));
        }
        // The original is then either gone or holds exactly the newer bytes. The listing shows no
        // temporary was left: after the rename only photo.jpg remains, and after deletion only the
        // untouched newer.jpg.part.
        if (deleted)
            QVERIFY(!QFileInfo::exists(original));
        else
            QCOMPARE(test::readBytes(original), newerBytes);
        QCOMPARE(test::entriesOf(dir.path()), deleted ? QStringList{QStringLiteral("newer.jpg.part")}
                                                      : QStringList{QStringLiteral("photo.jpg")});
    }

    // Pages, frames and deep samples are part of the picture: a conversion keeps them where the written
    // format can hold them, refuses to replace an original that would lose them, and says what a new file
    // left out.
    void keepsPagesFramesAndDepth_data()
    {
        // page is the size of each written page: 60 × 40 when 9999 keeps it, or 30 × 20 at width
        // 30. The new JPEG, PNG and GIF rows expect one page, 8-bit samples and a note naming what
        // was left out.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target"); // empty: the original is replaced
        QTest::addColumn<int>("width");      // 9999 keeps the size
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<QString>("dropped"); // a word of the note on what was left out, or empty
        QTest::newRow("pages of a scan, size kept") << "pages"
                                                    << "scan.tif"
                                                    << "" << 9999 << 3 << QSize(60, 40) << false << "";
        QTest::newRow("pages of a scan, resized") << "pages"
                                                  << "scan.tif"
                                                  << "" << 30 << 3 << QSize(30, 20) << false << "";
        QTest::newRow("animation resized") << "frames"
                                           << "anim.gif"
                                           << "" << 30 << 3 << QSize(30, 20) << false << "";
        QTest::newRow("deep PNG") << "deep"
                                  << "deep.png"
                                  << "" << 30 << 1 << QSize(30, 20) << true << "";
        QTest::newRow("deep grey PNG") << "grey"
                                       << "grey.png"
                                       << "" << 30 << 1 << QSize(30, 20) << true << "";
        QTest::newRow("deep TIFF") << "deep"
                                   << "deep.tif"
                                   << "" << 9999 << 1 << QSize(60, 40) << true << "";
        QTest::newRow("pages to a new JPEG") << "pages"
                                             << "scan.tif"
                                             << "new.jpg" << 30 << 1 << QSize(30, 20) << false << "3 pages";
        QTest::newRow("animation to a new PNG")
            << "frames"
            << "anim.gif"
            << "new.png" << 30 << 1 << QSize(30, 20) << false << "3 frames";
        QTest::newRow("deep to a new JPEG") << "deep"
                                            << "deep.png"
                                            << "new.jpg" << 30 << 1 << QSize(30, 20) << false << "16 bits";
        QTest::newRow("deep to a new GIF") << "deep"
                                           << "deep.tif"
                                           << "new.gif" << 30 << 1 << QSize(30, 20) << false << "16 bits";
    }
    void keepsPagesFramesAndDepth()
    {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(int, width);
        QFETCH(int, pages);
        QFETCH(QSize, page);
        QFETCH(bool, deep);
        QFETCH(QString, dropped);
        QTemporaryDir dir;
        const QString original = dir.filePath(source);
        // Three different delays, so a match below cannot come from frames that all share one
        // timing.
        const std::vector<int> delays{100, 250, 400};
        // grey writes one band and deep three, both at 16 bits; pages and frames differ only in
        // the delays.
        QVERIFY(kind == "pages"    ? makePages(original, 3, 60, 40)
                : kind == "frames" ? makePages(original, 3, 60, 40, delays)
                                   : makeDeep(original, 60, 40, kind == "grey" ? 1 : 3));
        const QString written = target.isEmpty() ? original : dir.filePath(target);

        const FileOutcome outcome = ConvertFile(original, written, sized(width, 0, true));
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(outcome.size, page);
        const Layout layout = layoutOf(written);
        QCOMPARE(layout.pages, pages);
        QCOMPARE(layout.page, page);
        QCOMPARE(layout.format == VIPS_FORMAT_USHORT, deep);
        // Timing is compared only when the animation replaced its own GIF; the new-PNG row keeps a
        // single frame.
        if (kind == "frames" && target.isEmpty()) {
            QCOMPARE(layout.delays, delays);
            QCOMPARE(layout.loop, 2);
        }
        // An empty column demands an empty note, so a conversion that kept everything may not
        // report a loss.
        if (dropped.isEmpty())
            QVERIFY2(outcome.dropped.isEmpty(), qPrintable(outcome.dropped));
        else
            QVERIFY2(outcome.dropped.contains(dropped), qPrintable(outcome.dropped));
    }

    // Pages of different sizes cannot be written together: the first is written, and the note says which
    // page that is and its size, since the new file holds that page only.
    void pagesOfDifferentSizesSayWhichPageIsKept()
    {
        QTemporaryDir dir;
        const QString scan = dir.filePath(QStringLiteral("scan.tif"));
        // Three pages of three sizes; 9999 keeps the size, so the first page must come out
        // unchanged at 60 × 40.
        QVERIFY(test::writeTiffPages(scan, {QSize(60, 40), QSize(30, 50), QSize(44, 44)}));
        const QString written = dir.filePath(QStringLiteral("new.tif"));
        const FileOutcome outcome = ConvertFile(scan, written, sized(9999, 0, true));
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(outcome.dropped,
                 QStringLiteral("has 3 pages of different sizes, and only the first (60 by 40) "
                                "is kept"));
        const Layout layout = layoutOf(written);
        QCOMPARE(layout.pages, 1);
        QCOMPARE(layout.page, QSize(60, 40));
    }

    // The watermark lands on every frame, and on deep samples without taking them down to 8 bits.
    void marksEveryPageAndKeepsDepth()
    {
        QTemporaryDir dir;
        const QString anim = dir.filePath(QStringLiteral("anim.gif"));
        const QString deep = dir.filePath(QStringLiteral("deep.png"));
        // Three 200 × 100 frames read back with n = -1 stack 300 rows high, so page p spans rows
        // 100p to 100p + 99, as the crops below assume.
        QVERIFY(makePages(anim, 3, 200, 100, {100, 100, 100}));
        QVERIFY(makeDeep(deep, 200, 100));
        // Each source is converted once plain and once marked with otherwise equal settings, so
        // any difference between the two is the watermark's.
        ConversionSettings settings = sized(9999, 0, true);
        WatermarkSettings mark;
        mark.text = QStringLiteral("Brimvale");
        mark.font = QStringLiteral("Arial");
        mark.sizePoints = 20;
        mark.color = 0x0000FF;
        settings.watermark = mark;
        for (const QString& file : {anim, deep}) {
            const QString suffix = QFileInfo(file).suffix();
            const QString plain = dir.filePath(QStringLiteral("plain.") + suffix);
            const QString marked = dir.filePath(QStringLiteral("marked.") + suffix);
            QVERIFY(ConvertFile(file, plain, sized(9999, 0, true)).written);
            QVERIFY(ConvertFile(file, marked, settings).written);
            const Layout layout = layoutOf(marked);
            QCOMPARE(layout.pages, layoutOf(file).pages);
            QCOMPARE(layout.format, layoutOf(file).format);
            const auto all = [](const QString& path) {
                return vips::VImage::new_from_file(QFile::encodeName(path).constData(),
                                                   vips::VImage::option()->set("n", -1));
            };
            // Pixels changed clearly (beyond a GIF palette's noise), at 8-bit scale.
            const double scale = layout.format == VIPS_FORMAT_USHORT ? 257.0 : 1.0;
            // Per-band differences are brought to 8-bit scale by dividing 16-bit values by 257,
            // thresholded at 40, then merged across bands with bitwise OR into one band that is
            // nonzero wherever any band changed clearly.
            const vips::VImage changed = ((all(plain) - all(marked)).abs() / scale > 40).bandor();
            for (int page = 0; page < layout.pages; ++page) {
                // Text near the left edge, nothing on the far right.
                QVERIFY2(changed.crop(0, page * 100, 100, 100).avg() > 0, qPrintable(marked));
                // Columns 180 to 199 are the right 20 of 200 on each page; a maximum of 0 means
                // not one pixel there changed.
                QCOMPARE(changed.crop(180, page * 100, 20, 100).max(), 0.0);
            }
        }
    }

    // An original is never replaced by a file that holds less of it: a picture whose name promises a
    // format that cannot hold its frames, or an edited single page handed back over a file of many.
    void refusesToReplaceAnOriginalWithLessOfIt()
    {
        QTemporaryDir dir;
        const QString misnamed = dir.filePath(QStringLiteral("anim.png")); // a GIF inside
        QVERIFY(makePages(dir.filePath(QStringLiteral("anim.gif")), 3, 60, 40, {100, 100, 100}));
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("anim.gif")), misnamed));
        const QString scan = dir.filePath(QStringLiteral("scan.tif"));
        QVERIFY(makePages(scan, 3, 60, 40));
        const QString deep = dir.filePath(QStringLiteral("deep.png"));
        QVERIFY(makeDeep(deep, 60, 40));

        // Pairs a source with a word that the refusal's reason must contain.
        struct Case {
            ConversionSource source;
            QString expected;
        };
        // Pictures loaded from the scan and the deep PNG are paired with their own paths, and the
        // misnamed GIF with an empty Picture(); replacing any of the three is expected to be
        // refused, naming the frames, pages or bits that would be lost.
        const LoadResult firstPage = LoadImageFile(scan);
        const LoadResult deepEdited = LoadImageFile(deep);
        QVERIFY(firstPage.image && deepEdited.image);
        const Case cases[] = {
            {{misnamed, Picture()}, QStringLiteral("3 frames")},
            {{scan, Picture(*firstPage.image)}, QStringLiteral("3 pages")},
            {{deep, Picture(*deepEdited.image)}, QStringLiteral("16 bits")},
        };
        for (const Case& c : cases) {
            const QByteArray before = test::readBytes(c.source.path);
            // Passing the source's own path as the output makes each case a replacement of the
            // original.
            const FileOutcome outcome = Convert(c.source, c.source.path, sized(30, 0, true));
            QVERIFY2(!outcome.written, qPrintable(c.source.path));
            QVERIFY2(outcome.reason.contains(c.expected), qPrintable(outcome.reason));
            QCOMPARE(test::readBytes(c.source.path), before);
        }
        // Three entries, the three originals, so no refused attempt left a temporary or partial
        // file.
        QCOMPARE(test::entriesOf(dir.path()).size(), 3);

        // Frames each within the pixel limit but past it together (a small animation bomb) are never
        // decoded together: the original stays, and a new file keeps the first frame and says so.
        ConversionSettings limited = sized(30, 0, true);
        limited.policy.maxPixels = 5000; // a frame is 2,400 pixels, the three 7,200
        const QString bomb = dir.filePath(QStringLiteral("bomb.gif"));
        QVERIFY(makePages(bomb, 3, 60, 40, {100, 100, 100}));
        const QByteArray bombBytes = test::readBytes(bomb);
        // Replacing in place is refused with the combined-pixels reason, and the bytes are
        // compared to show the GIF was not rewritten.
        const FileOutcome kept = ConvertFile(bomb, bomb, limited);
        QVERIFY2(!kept.written && kept.reason.contains(QStringLiteral("too many pixels together")),
                 qPrintable(kept.reason));
        QCOMPARE(test::readBytes(bomb), bombBytes);
        // A new file takes only the first frame, its note names the 3 frames, and the written GIF
        // reads back as one page.
        const FileOutcome fresh = ConvertFile(bomb, dir.filePath(QStringLiteral("first.gif")), limited);
        QVERIFY2(fresh.written && fresh.dropped.contains(QStringLiteral("3 frames")),
                 qPrintable(fresh.reason));
        QCOMPARE(layoutOf(dir.filePath(QStringLiteral("first.gif"))).pages, 1);
    }

    void modifiesTheOriginalInPlace()
    {
        QTemporaryDir dir;
        // The mixed-case .Jpg still gets JPEG. 640 × 480 at width 320 gives 320 × 240, and the
        // listing shows the original's exact name with nothing beside it.
        const QString source = dir.filePath(QStringLiteral("photo.Jpg"));
        QVERIFY(test::makePicture(source, 640, 480));
        const FileOutcome outcome = ConvertFile(source, source, sized(320, 0, true));
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(test::decodedSize(source), QSize(320, 240));
        QCOMPARE(test::formatOf(source), QStringLiteral("jpeg"));
        QCOMPARE(test::entriesOf(dir.path()), QStringList{QStringLiteral("photo.Jpg")});
    }

    void drawsTheWatermarkAndMakesTheThumbnail()
    {
        QVERIFY(test::makePicture(path(QStringLiteral("mark.png")), 400, 200));
        // Width 400 from a 400 × 200 source keeps its size, so the plain and marked outputs
        // compare pixel for pixel.
        ConversionSettings settings = sized(400, 0, true);
        // Only the plain run asks for a thumbnail with the trailing true; the marked run's
        // thumbnail is expected to be null.
        const FileOutcome plain =
            ConvertFile(path(QStringLiteral("mark.png")), path(QStringLiteral("plain.png")), settings, true);
        WatermarkSettings mark;
        mark.text = QStringLiteral("Brimvale");
        mark.font = QStringLiteral("Arial");
        mark.sizePoints = 24;
        mark.color = 0x0000FF; // red
        // 10 % of 400 and of 200 places the mark at 40, 20, so the count below treats columns from
        // 40 and rows 20 to 79 as inside.
        mark.xPercent = 10;
        mark.yPercent = 10;
        settings.watermark = mark;
        const FileOutcome marked =
            ConvertFile(path(QStringLiteral("mark.png")), path(QStringLiteral("marked.png")), settings);
        QVERIFY(plain.written && marked.written);

        const QImage before = test::readWithQt(path(QStringLiteral("plain.png")));
        const QImage after = test::readWithQt(path(QStringLiteral("marked.png")));
        int changedInside = 0;
        int changedOutside = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const bool changed = before.pixel(x, y) != after.pixel(x, y);
                (x >= 40 && y >= 20 && y < 80 ? changedInside : changedOutside) += changed ? 1 : 0;
            }
        }
        // More than 100 changed pixels inside shows that text was drawn; none outside shows that
        // nothing else in the picture was altered.
        QVERIFY(changedInside > 100);
        QCOMPARE(changedOutside, 0);

        QCOMPARE(plain.thumbnail.size(), QSize(150, 75));
        QVERIFY(marked.thumbnail.isNull());
    }

    // "Never larger than the original": an output in the source's own format and size that would take
    // more bytes keeps the source's bytes, and says so; a new file smaller than the source, one that
    // changes the picture (a watermark, another size) or the choice left off write the new file. A
    // replaced original keeping its bytes is not touched at all: nothing goes to the Trash.
    void neverLargerKeepsTheSourcesBytes_data()
    {
        // Empty means the same format and size at the given quality, "off" turns the choice off,
        // "watermark" and "size" change the picture, and "modify" writes over the source. Only an
        // unchanged picture that would grow keeps the source's bytes.
        QTest::addColumn<QString>("change"); // what else the run asks for
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("kept");
        QTest::newRow("larger at quality 100") << "" << 100 << true;
        QTest::newRow("smaller at quality 30") << "" << 30 << false;
        QTest::newRow("choice off") << "off" << 100 << false;
        QTest::newRow("watermark") << "watermark" << 100 << false;
        QTest::newRow("another size") << "size" << 100 << false;
        QTest::newRow("over the original") << "modify" << 100 << true;
    }
    void neverLargerKeepsTheSourcesBytes()
    {
        QFETCH(QString, change);
        QFETCH(int, quality);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(source, 300, 200)); // libvips' writer at quality 75
        const QByteArray original = test::readBytes(source);
        // The file's identity before the run, compared afterwards to show that a replaced original
        // keeping its bytes was not rewritten at all.
        const std::optional<FileIdentity> before = IdentityOf(source);
        ConversionSettings settings =
            sized(change == QLatin1String("size") ? 299 : kKeepOriginalSize, 0, true);
        settings.quality = quality;
        settings.extra.neverLarger = change != QLatin1String("off");
        if (change == QLatin1String("watermark")) {
            WatermarkSettings mark;
            mark.text = QStringLiteral("Brimvale");
            mark.font = QStringLiteral("Arial");
            mark.sizePoints = 20;
            settings.watermark = mark;
        }
        const QString target =
            change == QLatin1String("modify") ? source : dir.filePath(QStringLiteral("out.jpg"));
        const FileOutcome outcome = ConvertFile(source, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(outcome.keptSourceBytes, kept);
        QCOMPARE(outcome.note,
                 kept ? QStringLiteral("kept the original's bytes: the new file would have been larger")
                      : QString());
        // kept means the target's bytes equal the original's exactly; otherwise they must differ.
        QCOMPARE(test::readBytes(target) == original, kept);
        // A kept file reports the source's own 300 × 200. An unchanged picture at quality 30 must
        // come out smaller than the quality-75 source, and the off and watermark cases at quality
        // 100 larger, showing the new file was written although it grew. The 299-wide case has no
        // byte-size check.
        if (kept)
            QCOMPARE(outcome.size, QSize(300, 200));
        else if (change.isEmpty())
            QVERIFY(test::readBytes(target).size() < original.size());
        else if (change != QLatin1String("size"))
            QVERIFY(test::readBytes(target).size() > original.size());
        if (change == QLatin1String("modify")) {
            QVERIFY(outcome.trashedOriginal.isNull());
            QVERIFY(IdentityOf(source) == before);
        }
    }
};

BRIMVALE_TEST_MAIN(TestConversion)
#include "test_conversion.moc"
