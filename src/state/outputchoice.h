#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace brimvale
{

// How a picture is fitted to the size asked for.
enum class FitMode {
    Width,    // the width drives, the height follows the picture's proportions
    Within,   // as large as fits inside width by height
    LongSide, // the longer side becomes `longSide` pixels
    Percent,  // both sides scaled by `percent`
    Fill,     // covers width by height, then the centre is cut to exactly that size
};

// The word for a fit mode in options and recipe files: "width", "within", "long-side", "percent", "fill".
QString FitModeName(FitMode mode);

// The fit mode a word names; nothing for a word that names none.
std::optional<FitMode> FitModeFromName(const QString& name);

// One picture a conversion makes of each source: a run may ask for several (a large one for the web, a
// thumbnail), each with its own size, format and quality. Plain data, so a recipe and a window can hold it.
struct OutputChoice {
    QString label;                // the part of the output's name that tells it from the others ("web")
    FitMode fit = FitMode::Width; // how `width`, `height`, `longSide` and `percent` are read
    int width = 0;                // target width, or the box's width
    int height = 0;               // the box's height (within, fill, stretching)
    int longSide = 0;             // the longer side with FitMode::LongSide
    int percent = 100;            // the scale with FitMode::Percent
    QString format =
        QStringLiteral("keep"); // jpg, png, webp, avif, or keep (the source's own, see outputnames)
    int quality = 75;           // JPEG and WebP quality
    int maxKb = 0;              // file-size limit in KB of 1000 bytes; 0: none
    bool neverEnlarge = false;  // a picture smaller than the target keeps its size
    bool smallerPng = false;    // a PNG of at most 256 colours where that stays visually lossless
    QJsonObject unknown;        // fields of a recipe file this version does not know, written back unchanged

    bool operator==(const OutputChoice& other) const = default;
};

// The largest percentage accepted: ten times the picture's size.
inline constexpr int kMaxPercent = 1000;

// Whether `label` can be part of a file name: 1 to 32 letters, digits, '-' or '_' (ASCII).
bool ValidOutputLabel(const QString& label);

} // namespace brimvale
