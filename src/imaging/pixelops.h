#pragma once

#include <QRect>
#include <array>
#include <functional>
#include <vips/vips8>

namespace brimvale
{

// Pixel operations behind the editor's commands. Inputs and outputs are 8-bit sRGB with 3 or 4 bands;
// every function keeps the size and the band count. They throw vips::VError on failure.

using PixelOp = std::function<vips::VImage(const vips::VImage&)>;

// `op` applied inside `area` only; pixels outside keep their values. The operation sees the whole
// picture, so neighbourhood filters read across the border of the area as they would without one.
// A null area means the whole picture; the area is clipped to the picture, and one that misses it
// entirely leaves the picture unchanged.
vips::VImage ApplyWithin(const vips::VImage& image, const QRect& area, const PixelOp& op);

// `op` applied to the colour bands; an alpha band passes through unchanged. The result is cast back
// to 8 bits (rounded, clipped) and tagged sRGB.
vips::VImage OnColourBands(const vips::VImage& image, const PixelOp& op);

// Grey-scale erosion in two passes over 3 by 3 neighbourhoods, described by a pair of grids of
// 0xAARRGGBB colours in reading order: the dark cells of the first grid select the neighbours whose
// minimum the first pass takes, the light cells of the second grid those of the second pass. A pass
// that selects no cell leaves the pixels as they are.
vips::VImage ErodeByGridPair(const vips::VImage& image, const std::array<quint32, 9>& first,
                             const std::array<quint32, 9>& second);

// The picture reduced to at most `colours` colours (2 to 256), chosen for it by libimagequant and
// dithered. Alpha takes part in the palette when the picture has it.
vips::VImage ReduceColours(const vips::VImage& image, int colours);

} // namespace brimvale
