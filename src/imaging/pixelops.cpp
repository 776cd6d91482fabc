#include "imaging/pixelops.h"

#include "imaging/worklimits.h"

#include <algorithm>
#include <libimagequant.h>
#include <memory>
#include <vector>

namespace brimvale
{

namespace
{

vips::VImage tagSrgb(const vips::VImage& image)
{
    return image.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

bool isDark(quint32 argb)
{
    const int red = int((argb >> 16) & 0xFF);
    const int green = int((argb >> 8) & 0xFF);
    const int blue = int(argb & 0xFF);
    return red * 299 + green * 587 + blue * 114 < 128 * 1000;
}

// Minimum over the selected cells of each pixel's 3 by 3 neighbourhood; edges repeat their pixels.
vips::VImage minimumOver(const vips::VImage& image, const std::array<bool, 9>& cells)
{
    const int width = image.width();
    const int height = image.height();
    const vips::VImage padded =
        image.embed(1, 1, width + 2, height + 2, vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
    std::vector<vips::VImage> shifted;
    for (int cell = 0; cell < 9; ++cell) {
        if (cells[size_t(cell)])
            shifted.push_back(padded.extract_area(cell % 3, cell / 3, width, height));
    }
    if (shifted.size() == 9) // the whole neighbourhood: libvips' rank filter does it much faster
        return image.rank(3, 3, 0);
    if (shifted.empty())
        return image;
    if (shifted.size() == 1)
        return shifted.front();
    return vips::VImage::bandrank(shifted, vips::VImage::option()->set("index", 0));
}

struct LiqDeleter {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
    void operator()(liq_image* image) const { liq_image_destroy(image); }
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

} // namespace

vips::VImage ApplyWithin(const vips::VImage& image, const QRect& area, const PixelOp& op)
{
    const QRect whole(0, 0, image.width(), image.height());
    if (area.isNull() || area.contains(whole))
        return op(image);
    const QRect inside = area.normalized() & whole;
    if (inside.isEmpty())
        return image;
    // libvips computes on demand: only the area (and the neighbours its filter reads) is evaluated.
    const vips::VImage patch =
        op(image).extract_area(inside.x(), inside.y(), inside.width(), inside.height());
    return image.insert(patch, inside.x(), inside.y());
}

vips::VImage OnColourBands(const vips::VImage& image, const PixelOp& op)
{
    const bool alpha = image.bands() == 4;
    const vips::VImage colour = alpha ? image.extract_band(0, vips::VImage::option()->set("n", 3)) : image;
    vips::VImage result = op(colour).rint().cast(VIPS_FORMAT_UCHAR);
    if (alpha)
        result = result.bandjoin(image.extract_band(3));
    return tagSrgb(result);
}

vips::VImage ErodeByGridPair(const vips::VImage& image, const std::array<quint32, 9>& first,
                             const std::array<quint32, 9>& second)
{
    std::array<bool, 9> firstCells{};
    std::array<bool, 9> secondCells{};
    for (size_t cell = 0; cell < 9; ++cell) {
        firstCells[cell] = isDark(first[cell]);
        secondCells[cell] = !isDark(second[cell]);
    }
    return OnColourBands(image, [&](const vips::VImage& colour) {
        return minimumOver(minimumOver(colour, firstCells), secondCells);
    });
}

vips::VImage ReduceColours(const vips::VImage& image, int colours)
{
    CheckWorkLimits(); // the whole picture is read at once below: not for work already stopped
    const int width = image.width();
    const int height = image.height();
    const bool alpha = image.bands() == 4;
    const vips::VImage rgba = alpha ? image : image.bandjoin_const({255});
    size_t size = 0;
    std::unique_ptr<void, decltype(&g_free)> pixels(rgba.cast(VIPS_FORMAT_UCHAR).write_to_memory(&size),
                                                    &g_free);

    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    // Speed 8 of 10: on photos the palette is hardly worse than at the default, in a fraction of the time.
    if (!attr || liq_set_max_colors(attr.get(), std::clamp(colours, 2, 256)) != LIQ_OK ||
        liq_set_speed(attr.get(), 8) != LIQ_OK)
        throw vips::VError("colour reduction could not start");
    // The palette search and the remapping stop early too once the work is to stop (a stopped edit).
    const auto goOn = [](float, void*) { return WorkLimitsReached() ? 0 : 1; };
    liq_attr_set_progress_callback(attr.get(), goOn, nullptr);
    std::unique_ptr<liq_image, LiqDeleter> source(
        liq_image_create_rgba(attr.get(), pixels.get(), width, height, 0));
    if (!source)
        throw vips::VError("colour reduction could not read the picture");
    liq_result* rawResult = nullptr;
    if (liq_image_quantize(source.get(), attr.get(), &rawResult) != LIQ_OK) {
        CheckWorkLimits();
        throw vips::VError("colour reduction failed");
    }
    std::unique_ptr<liq_result, LiqDeleter> result(rawResult);
    liq_set_dithering_level(result.get(), 1.0f);
    liq_result_set_progress_callback(result.get(), goOn, nullptr);

    std::vector<unsigned char> indexes(size_t(width) * size_t(height));
    if (liq_write_remapped_image(result.get(), source.get(), indexes.data(), indexes.size()) != LIQ_OK) {
        CheckWorkLimits();
        throw vips::VError("colour reduction failed");
    }
    const liq_palette* palette = liq_get_palette(result.get());

    // The palette becomes a 256-entry lookup table applied to the index image.
    std::vector<unsigned char> table(256 * 4, 0);
    for (unsigned int i = 0; i < palette->count; ++i) {
        table[i * 4 + 0] = palette->entries[i].r;
        table[i * 4 + 1] = palette->entries[i].g;
        table[i * 4 + 2] = palette->entries[i].b;
        table[i * 4 + 3] = palette->entries[i].a;
    }
    // new_from_memory borrows the buffers: copy them before they go out of scope.
    const vips::VImage lut =
        vips::VImage::new_from_memory(table.data(), table.size(), 256, 1, 4, VIPS_FORMAT_UCHAR).copy_memory();
    const vips::VImage index =
        vips::VImage::new_from_memory(indexes.data(), indexes.size(), width, height, 1, VIPS_FORMAT_UCHAR)
            .copy_memory();
    vips::VImage mapped = index.maplut(lut);
    if (!alpha)
        mapped = mapped.extract_band(0, vips::VImage::option()->set("n", 3));
    return tagSrgb(mapped).copy_memory();
}

} // namespace brimvale
