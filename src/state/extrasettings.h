#pragma once

#include <QString>
#include <QStringList>

namespace brimvale
{

// What of a picture's metadata a converted file carries.
enum class MetadataChoice {
    KeepAll,    // everything, the original colour profile included
    NoLocation, // everything but where it was taken: no GPS block, maker notes, XMP or IPTC
    RemoveAll,  // nothing: no EXIF, XMP, IPTC, comments or colour profile
};

// The choices that go beyond the nine lines of system.txt. They live in brimvale.conf beside it, so
// system.txt stays exactly what both programs read and write.
struct ExtraSettings {
    bool keepReplacedInTrash = true; // modify mode moves each replaced original to the Trash
    bool neverEnlarge = false;       // a picture smaller than the target keeps its size
    bool neverLarger = false;        // an output in the source's format and size never has more bytes than it
    int maxKb = 0; // JPEG and WebP outputs of at most this many KB (1000 bytes); 0: no limit
    MetadataChoice metadata = MetadataChoice::NoLocation;

    bool operator==(const ExtraSettings& other) const = default;
};

// The largest target file size accepted, in KB.
inline constexpr int kMaxTargetKb = 1'000'000;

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
