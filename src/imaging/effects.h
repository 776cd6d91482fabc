#pragma once

#include <QRect>
#include <span>
#include <vips/vips8>

namespace brimvale
{

// One entry of the editor's effect list.
struct Effect {
    int id;           // position in the list
    const char* text; // the list's text
    bool confined;    // works inside the working area; false for the colour reductions, which take the whole
                      // picture
    int argument;     // soften strength in percent or number of colours; 0 when the effect takes none
    // The pixel operation on a whole 8-bit sRGB picture (3 or 4 bands); keeps its size and bands.
    vips::VImage (*operation)(const vips::VImage& image, int argument);

    // The effect on `image`, inside `area` for a confined effect (a null area means the whole picture).
    // Throws vips::VError on failure.
    vips::VImage apply(const vips::VImage& image, const QRect& area = QRect()) const;
};

// The twenty-one effects in list order: "Grey Scale" ... "Quantize more".
std::span<const Effect> Effects();

} // namespace brimvale
