#include "imaging/effects.h"

#include "imaging/imaging.h"
#include "imaging/pixelops.h"

#include <array>

namespace brimvale
{

namespace
{

using vips::VImage;

VImage kernel(const std::array<double, 9>& values, double scale = 1, double offset = 0)
{
    VImage mask = VImage::new_matrix(3, 3, const_cast<double*>(values.data()), int(values.size()));
    mask.set("scale", scale);
    mask.set("offset", offset);
    return mask;
}

VImage threeTimes(const VImage& grey)
{
    return VImage::bandjoin({grey, grey, grey});
}

// Luminance with the Rec. 601 weights, one float band.
VImage luminance(const VImage& rgb)
{
    return rgb.recomb(VImage::new_matrixv(3, 1, 0.299, 0.587, 0.114));
}

VImage greyBytes(const VImage& rgb)
{
    return luminance(rgb).rint().cast(VIPS_FORMAT_UCHAR);
}

VImage clampTo(const VImage& image, double low, double high)
{
    const VImage raised = (image < low).ifthenelse(low, image);
    return (raised > high).ifthenelse(high, raised);
}

// Every pixel taken from a random neighbour at most `radius` pixels away. The seeds are fixed, so the
// same picture always scatters the same way.
VImage scatter(const VImage& rgb, int radius)
{
    const auto offsets = [&](int seed) {
        const VImage noise = VImage::gaussnoise(
            rgb.width(), rgb.height(),
            VImage::option()->set("sigma", radius / 2.0)->set("mean", 0.0)->set("seed", seed));
        return clampTo(noise.rint(), -radius, radius);
    };
    const VImage xy = VImage::xyz(rgb.width(), rgb.height());
    // Sources beyond the edge are pulled back onto it: no border of background colour.
    const VImage x = clampTo(xy[0] + offsets(radius * 2 + 1), 0, rgb.width() - 1);
    const VImage y = clampTo(xy[1] + offsets(radius * 2 + 2), 0, rgb.height() - 1);
    return rgb.mapim(x.bandjoin(y),
                     VImage::option()->set("interpolate", vips::VInterpolate::new_from_name("nearest")));
}

VImage convolved(const VImage& image, const std::array<double, 9>& values, double scale = 1,
                 double offset = 0)
{
    return OnColourBands(image, [&](const VImage& rgb) { return rgb.conv(kernel(values, scale, offset)); });
}

VImage greyRelief(const VImage& image, const std::array<double, 9>& values)
{
    return OnColourBands(
        image, [&](const VImage& rgb) { return threeTimes(greyBytes(rgb).conv(kernel(values, 1, 128))); });
}

const std::array<double, 9> kEmboss = {-1, -1, 0, -1, 0, 1, 0, 1, 1};
const std::array<double, 9> kEngrave = {1, 1, 0, 1, 0, -1, 0, -1, -1};

VImage greyScale(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) { return threeTimes(luminance(rgb)); });
}

VImage sepia(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) {
        return rgb.recomb(
            VImage::new_matrixv(3, 3, 0.393, 0.769, 0.189, 0.349, 0.686, 0.168, 0.272, 0.534, 0.131));
    });
}

// Contours are the edges of the luminance: dark lines on white for the light version, light lines on
// black for the dark one.
VImage lightContour(const VImage& image, int)
{
    return OnColourBands(
        image, [](const VImage& rgb) { return threeTimes(greyBytes(rgb).sobel().linear(-1, 255)); });
}

VImage darkContour(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) { return threeTimes(greyBytes(rgb).sobel()); });
}

VImage diffuse(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) { return scatter(rgb, 3); });
}

VImage diffuseMore(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) { return scatter(rgb, 8); });
}

VImage edgeEnhance(const VImage& image, int)
{
    return convolved(image, {-1, -1, -1, -1, 10, -1, -1, -1, -1}, 2);
}

VImage emboss(const VImage& image, int)
{
    return greyRelief(image, kEmboss);
}

VImage engrave(const VImage& image, int)
{
    return greyRelief(image, kEngrave);
}

VImage erode(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) { return rgb.rank(3, 3, 0); });
}

// An erosion by a pair of grids: all black (the whole neighbourhood), then white around a black centre
// (the eight neighbours), which together take the minimum over five by five pixels.
VImage erodeMore(const VImage& image, int)
{
    const quint32 black = Imaging::composeArgb(255, 0, 0, 0);
    const quint32 white = Imaging::composeArgb(255, 255, 255, 255);
    const std::array<quint32, 9> first = {black, black, black, black, black, black, black, black, black};
    const std::array<quint32, 9> second = {white, white, white, white, black, white, white, white, white};
    return ErodeByGridPair(image, first, second);
}

// Luminance through a warm ramp: black, red, orange, yellow, white.
VImage fire(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) {
        const VImage ramp = VImage::identity() * 3.0;
        const VImage table = VImage::bandjoin({ramp, ramp - 255, ramp - 510});
        return greyBytes(rgb).maplut(clampTo(table, 0, 255));
    });
}

VImage negative(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) { return rgb.linear(-1, 255); });
}

VImage noise(const VImage& image, int)
{
    return OnColourBands(image, [](const VImage& rgb) {
        return rgb +
               VImage::gaussnoise(rgb.width(), rgb.height(),
                                  VImage::option()->set("sigma", 24.0)->set("mean", 0.0)->set("seed", 13));
    });
}

// The emboss kernel added to the picture itself: a raised look that keeps the colours.
VImage relief(const VImage& image, int)
{
    return convolved(image, {-1, -1, 0, -1, 1, 1, 0, 1, 1});
}

VImage sharpen(const VImage& image, int)
{
    return convolved(image, {-2, -2, -2, -2, 32, -2, -2, -2, -2}, 16);
}

VImage sharpenMore(const VImage& image, int)
{
    return convolved(image, {-1, -1, -1, -1, 9, -1, -1, -1, -1});
}

VImage smooth(const VImage& image, int)
{
    return convolved(image, {1, 1, 1, 1, 5, 1, 1, 1, 1}, 13);
}

// `strength` percent of a Gaussian blur mixed into the picture.
VImage soften(const VImage& image, int strength)
{
    const double share = std::clamp(strength, 0, 100) / 100.0;
    return OnColourBands(
        image, [share](const VImage& rgb) { return rgb * (1 - share) + rgb.gaussblur(2.5) * share; });
}

VImage quantize(const VImage& image, int colours)
{
    return ReduceColours(image, colours);
}

const Effect kEffects[] = {
    {0, "Grey Scale", true, 0, greyScale},
    {1, "Sepia", true, 0, sepia},
    {2, "Light contour", true, 0, lightContour},
    {3, "Dark contour", true, 0, darkContour},
    {4, "Diffuse", true, 0, diffuse},
    {5, "Diffuse more", true, 0, diffuseMore},
    {6, "Edge enhance", true, 0, edgeEnhance},
    {7, "Emboss", true, 0, emboss},
    {8, "Engrave", true, 0, engrave},
    {9, "Erode", true, 0, erode},
    {10, "Erode more", true, 0, erodeMore},
    {11, "Fire", true, 0, fire},
    {12, "Negative", true, 0, negative},
    {13, "Noise", true, 0, noise},
    {14, "Relief", true, 0, relief},
    {15, "Sharpen", true, 0, sharpen},
    {16, "Sharpen more", true, 0, sharpenMore},
    {17, "Smooth", true, 0, smooth},
    {18, "Soften", true, 90, soften},
    {19, "Quantize", false, 200, quantize},
    {20, "Quantize more", false, 40, quantize},
};

} // namespace

vips::VImage Effect::apply(const vips::VImage& image, const QRect& area) const
{
    if (!confined)
        return operation(image, argument);
    return ApplyWithin(image, area, [this](const vips::VImage& whole) { return operation(whole, argument); });
}

std::span<const Effect> Effects()
{
    return kEffects;
}

} // namespace brimvale
