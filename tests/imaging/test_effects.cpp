/*
 * Checks the table of picture effects returned by Effects(). The 21 names must come in order, with
 * each id equal to its position. Every entry is then run on a textured 3- and 4-band picture and
 * checked for size and format, visible change, repeatability, untouched alpha, a result distinct
 * from other entries and, for confined entries, changes kept inside a rectangle. The two Quantize
 * entries must cut a picture of 65536 colours to a bounded but not collapsed count, and a few
 * entries are checked against results computed another way.
 */
#include "coretestsupport.h"
#include "imaging/effects.h"

#include <QSet>
#include <vector>

using namespace brimvale;

namespace
{

// A gradient with a 4-pixel checker on top: every filter, blur and edge detector has something to do.
vips::VImage texturedImage(int width, int height, int bands)
{
    // Only the first three bands of this picture are used below, so any alpha it carries is
    // dropped and replaced.
    const vips::VImage base = test::makeTestImage(width, height, bands);
    const vips::VImage xy = vips::VImage::xyz(width, height);
    // floor(x/4) + floor(y/4) is odd on alternate 4 x 4 cells, giving 0 or 60; at (5, 2) it is 1 +
    // 0 = 1, so 60 is added there.
    const vips::VImage checker = ((xy[0] / 4).floor() + (xy[1] / 4).floor()).remainder_const({2}) * 60;
    vips::VImage colour = base.extract_band(0, vips::VImage::option()->set("n", 3)) * 0.7 + checker;
    // Back to 8 bits, the format every effect's result is later required to have.
    colour = colour.cast(VIPS_FORMAT_UCHAR);
    // The alpha is 3x, so at width 64 it runs from 0 to 189 without wrapping; 3-band pictures get
    // none.
    if (bands == 4) // a varied alpha, to show that effects leave it alone
        colour = colour.bandjoin((xy[0] * 3).cast(VIPS_FORMAT_UCHAR));
    // Tagged sRGB and held in memory, so the repeated applies below all start from the same
    // rendered pixels.
    return colour.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB)).copy_memory();
}

QSet<quint32> colours(const vips::VImage& image)
{
    size_t size = 0;
    // write_to_memory returns a buffer the caller owns; it is released with g_free once the pixels
    // are counted.
    void* data = image.write_to_memory(&size);
    const auto* bytes = static_cast<const uchar*>(data);
    const int bands = image.bands();
    QSet<quint32> found;
    // Steps one pixel of `bands` bytes at a time, which assumes 8-bit samples; a trailing partial
    // pixel is ignored.
    for (size_t i = 0; i + size_t(bands) <= size; i += size_t(bands)) {
        quint32 value = 0;
        for (int b = 0; b < bands; ++b)
            value = (value << 8) | bytes[i + size_t(b)];
        found.insert(value);
    }
    g_free(data);
    return found;
}

} // namespace

class TestEffects : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void listHasTheTwentyOneEntriesInOrder()
    {
        const QStringList expected = {
            "Grey Scale",   "Sepia",    "Light contour", "Dark contour", "Diffuse",      "Diffuse more",
            "Edge enhance", "Emboss",   "Engrave",       "Erode",        "Erode more",   "Fire",
            "Negative",     "Noise",    "Relief",        "Sharpen",      "Sharpen more", "Smooth",
            "Soften",       "Quantize", "Quantize more"};
        QStringList texts;
        for (const Effect& effect : Effects()) {
            // Ids must match positions because the other tests reach entries by index, such as 0
            // for Grey Scale and 19 and 20 for the Quantize pair.
            QCOMPARE(effect.id, int(texts.size()));
            texts << QString::fromLatin1(effect.text);
        }
        QCOMPARE(texts, expected);
    }

    // Every effect on 3- and 4-band pictures: size and bands kept, pixels changed, alpha untouched,
    // the same result twice, and (entries 0-18) nothing changed outside a working area. All failures are
    // collected and reported together.
    void everyEffectBehaves()
    {
        QStringList failures;
        // QRect's right() and bottom() are inclusive, so the area spans x 10 to 39 and y 8 to 27.
        const QRect area(10, 8, 30, 20);
        for (int bands : {3, 4}) {
            const vips::VImage input = texturedImage(64, 48, bands);
            // Whole-picture results of earlier entries at this band count, used to catch two
            // entries that do the same thing.
            std::vector<vips::VImage> results;
            for (const Effect& effect : Effects()) {
                const QString name =
                    QStringLiteral("%1 (%2 bands)").arg(QString::fromLatin1(effect.text)).arg(bands);
                try {
                    // copy_memory makes the lazy pipeline run here, inside the try, so a failing
                    // effect is caught as a VError for this entry.
                    const vips::VImage whole = effect.apply(input).copy_memory();
                    if (whole.width() != 64 || whole.height() != 48 || whole.bands() != bands ||
                        whole.format() != VIPS_FORMAT_UCHAR) {
                        failures << name + QStringLiteral(": size, bands or format changed");
                        // A malformed result skips the remaining checks and is not kept for the
                        // comparison with later entries.
                        continue;
                    }
                    if (test::maxDifference(whole, input) == 0)
                        failures << name + QStringLiteral(": pixels unchanged");
                    if (test::maxDifference(effect.apply(input), whole) != 0)
                        failures << name + QStringLiteral(": a second run differs");
                    // Alpha only has to survive on confined entries.
                    if (bands == 4 && effect.confined && test::maxDifference(whole[3], input[3]) != 0)
                        failures << name + QStringLiteral(": alpha changed");
                    for (const vips::VImage& earlier : results) {
                        if (test::maxDifference(earlier, whole) == 0)
                            failures << name + QStringLiteral(": same result as an earlier entry");
                    }
                    results.push_back(whole);
                    if (!effect.confined)
                        continue;
                    // The same effect limited to the area: inside, it must match the whole-picture
                    // result; outside, it must equal the input.
                    const vips::VImage part = effect.apply(input, area).copy_memory();
                    const vips::VImage inside =
                        part.extract_area(area.x(), area.y(), area.width(), area.height());
                    const vips::VImage expectedInside =
                        whole.extract_area(area.x(), area.y(), area.width(), area.height());
                    if (test::maxDifference(inside, expectedInside) != 0)
                        failures << name + QStringLiteral(
                                               ": inside the area differs from the whole-picture effect");
                    const vips::VImage xy = vips::VImage::xyz(64, 48);
                    const vips::VImage outsideMask = (xy[0] < area.left()) | (xy[0] > area.right()) |
                                                     (xy[1] < area.top()) | (xy[1] > area.bottom());
                    // ifthenelse keeps pixels where the mask is set and zeroes the rest, so the
                    // two sides agree only if every outside pixel is unchanged.
                    if (test::maxDifference(outsideMask.ifthenelse(part, 0),
                                            outsideMask.ifthenelse(input, 0)) != 0)
                        failures << name + QStringLiteral(": pixels outside the area changed");
                } catch (const vips::VError& error) {
                    // A libvips error fails only this entry, and the loop carries on with the next
                    // one.
                    failures << name + QStringLiteral(": ") + QString::fromUtf8(error.what());
                }
            }
        }
        // All collected failures are reported together in one message, one per line.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void quantizeLimitsColours_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("limit");
        // To pass, Quantize needs 101 to 200 colours and Quantize more needs 21 to 40.
        QTest::newRow("Quantize") << 19 << 200;
        QTest::newRow("Quantize more") << 20 << 40;
    }
    void quantizeLimitsColours()
    {
        QFETCH(int, entry);
        QFETCH(int, limit);
        // 256 x 256 with red, green and blue all varying: tens of thousands of colours.
        const vips::VImage xy = vips::VImage::xyz(256, 256);
        // Red and green are x and y, so every pixel differs, giving 65536 colours; blue is
        // (x+y)/2, which tops out at 255 and fits in 8 bits.
        const vips::VImage input =
            xy[0]
                .bandjoin(xy[1])
                .bandjoin((xy[0] + xy[1]) / 2)
                .cast(VIPS_FORMAT_UCHAR)
                .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB))
                .copy_memory();
        QVERIFY(colours(input).size() > 10000);
        const vips::VImage reduced = Effects()[size_t(entry)].apply(input);
        const qsizetype count = colours(reduced).size();
        QVERIFY2(count <= limit, qPrintable(QString::number(count)));
        // The lower bound of half the limit catches a quantizer that keeps far fewer colours than
        // allowed.
        QVERIFY2(count > limit / 2, qPrintable(QString::number(count))); // reduced, not collapsed
        QVERIFY(test::maxDifference(reduced, input) < 128);              // still the same picture
    }

    // Expectations computed another way.
    void effectsMeanWhatTheySay()
    {
        const vips::VImage input = texturedImage(40, 30, 3);
        const auto effect = [&](int id, const vips::VImage& image) {
            return Effects()[size_t(id)].apply(image);
        };

        const vips::VImage grey = effect(0, input);
        // Grey Scale must leave three identical bands.
        QCOMPARE(test::maxDifference(grey[0], grey[1]), 0.0);
        QCOMPARE(test::maxDifference(grey[1], grey[2]), 0.0);

        QCOMPARE(test::maxDifference(effect(12, effect(12, input)), input), 0.0); // negative twice

        // Erode takes the 3 x 3 minimum, Erode more the 5 x 5 one (two passes); compared away from the edges.
        const vips::VImage eroded = effect(9, input).extract_area(2, 2, 36, 26);
        // Both results are trimmed by 2 pixels on each side of the 40 x 30 picture, so how a 5 x 5
        // window treats the edges plays no part.
        const vips::VImage erodedMore = effect(10, input).extract_area(2, 2, 36, 26);
        // rank with index 0 takes the smallest value in each window, which is the minimum the
        // expectation is built from.
        QCOMPARE(test::maxDifference(eroded, input.rank(3, 3, 0).extract_area(2, 2, 36, 26)), 0.0);
        QCOMPARE(test::maxDifference(erodedMore, input.rank(5, 5, 0).extract_area(2, 2, 36, 26)), 0.0);

        // A flat picture has no contours and no relief.
        const vips::VImage flat =
            (vips::VImage::black(20, 20, vips::VImage::option()->set("bands", 3)) + 100)
                .cast(VIPS_FORMAT_UCHAR)
                .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
        QCOMPARE(effect(2, flat).min(), 255.0); // light contour: all white
        QCOMPARE(effect(3, flat).max(), 0.0);   // dark contour: all black
        // Relief of a flat picture must give back the same flat picture.
        QCOMPARE(test::maxDifference(effect(14, flat), flat), 0.0);
    }
};

BRIMVALE_TEST_MAIN(TestEffects)
#include "test_effects.moc"
