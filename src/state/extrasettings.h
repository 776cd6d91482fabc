#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace brimvale
{

// What of a picture's metadata a converted file carries.
enum class MetadataChoice {
    KeepAll,    // everything, the original colour profile included
    NoLocation, // everything but where it was taken: no GPS block, maker notes, XMP or IPTC
    RemoveAll,  // nothing: no EXIF, XMP, IPTC, comments or colour profile
};

// Where a logo sits on the picture: a cell of a 3 x 3 grid, row by row from the top left.
enum class LogoAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// A picture (PNG or SVG) laid over every output besides the text mark. Sizes are fractions of the picture,
// so the mark looks the same on a thumbnail and on a large photo.
struct LogoSettings {
    QString path;                                // the logo file; empty: no logo
    LogoAnchor anchor = LogoAnchor::BottomRight; // the cell it is drawn in
    int marginPercent = 3;                       // from the picture's edges, percent of its shorter side
    int sizePercent = 20;                        // its width, percent of the picture's width
    int opacityPercent = 70;                     // 100: fully covering

    bool isOn() const { return !path.isEmpty(); }
    bool operator==(const LogoSettings& other) const = default;
};

// The ranges each logo number is held to.
inline constexpr int kMaxLogoMarginPercent = 45;
inline constexpr int kMinLogoSizePercent = 1;
inline constexpr int kMaxLogoSizePercent = 100;
inline constexpr int kMinLogoOpacityPercent = 1;
inline constexpr int kMaxLogoOpacityPercent = 100;

// The word for an anchor, as brimvale.conf and the command line spell it ("bottom-right", "centre").
QString LogoAnchorWord(LogoAnchor anchor);

// The anchor a word names (any case; "center" too); nothing for another word.
std::optional<LogoAnchor> LogoAnchorOfWord(const QString& word);

// The choices that go beyond the nine lines of system.txt. They live in brimvale.conf beside it, so
// system.txt stays exactly what both programs read and write.
struct ExtraSettings {
    bool keepReplacedInTrash = true; // modify mode moves each replaced original to the Trash
    bool neverEnlarge = false;       // a picture smaller than the target keeps its size
    bool neverLarger = false;        // an output in the source's format and size never has more bytes than it
    int maxKb = 0;           // JPEG and WebP outputs of at most this many KB (1000 bytes); 0: no limit
    bool smallerPng = false; // PNGs of at most 256 colours where that stays visually lossless
    MetadataChoice metadata = MetadataChoice::NoLocation;
    bool keepDates = false;         // each output gets its source's modification time
    bool includeSubfolders = false; // a folder's batch takes the pictures of its subfolders too
    bool keepStructure = false;     // with them, new files go under the same subfolders, not all in one
    LogoSettings logo;
    // Where new files go, as the command line's --out sends them: under their own names, no "BV_" in
    // front. Empty: beside the source, or a folder's resized-images folder.
    QString outputFolder;
    // How new files are named (see namepattern.h); empty: the usual names. Never an invalid pattern.
    QString namePattern;
    // The language of the program's texts as a locale name ("de", "fr_CH"); empty: the system's. It takes
    // effect at the next start.
    QString language;
    // The id of the recipe the window's conversions follow (see recipe.h); empty: none, the choices above
    // and system.txt's. Kept by id, so renaming the recipe or sorting the list never picks another.
    QString recipe;

    bool operator==(const ExtraSettings& other) const = default;
};

// The largest target file size accepted, in KB.
inline constexpr int kMaxTargetKb = 1'000'000;

// Whether `name` is a plain locale name: a language ("de") with an optional country ("fr_CH").
bool IsPlainLocaleName(const QString& name);

// brimvale.conf in the folder of `settingsFile` (the program's system.txt).
QString ExtraSettingsPath(const QString& settingsFile);

// The choices in the INI file at `path`; the defaults for a missing file and for each value that is
// missing or out of range.
ExtraSettings ReadExtraSettings(const QString& path);

// Writes every choice to the INI file at `path`, creating its folder; false when it cannot be written.
bool WriteExtraSettings(const QString& path, const ExtraSettings& settings);

// The summary lines of the choices that differ from their defaults, in a fixed order.
QStringList ExtraSettingsSummary(const ExtraSettings& settings);

} // namespace brimvale
