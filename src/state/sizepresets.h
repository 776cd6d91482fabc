#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

namespace brimvale
{

// One entry of the options dialog's size list.
struct SizePreset {
    QString caption;
    int width = 0; // pixels; 9999 keeps each image's own size
    int height = 0;
};

// The fourteen entries in list order. Rows 12 ("Specify my own size") and 13 ("desktop") carry no
// size of their own: the typed boxes and the primary screen give it.
const QList<SizePreset>& SizePresets();

constexpr int kKeepOriginalPresetIndex = 11;
constexpr int kOwnSizePresetIndex = 12;
constexpr int kDesktopPresetIndex = 13;
constexpr int kDefaultPresetIndex = 1;  // "email medium", used on a first run without settings
constexpr int kKeepOriginalSize = 9999; // deliberate marker, not a pixel count

// Index of the entry whose caption equals `caption` exactly, or -1.
int PresetIndexForCaption(const QString& caption);

// The target size that choosing entry `index` stores at once: the row's own size for rows 0 to 11 (9999
// by 9999 for "original"), `screenPixels` for "desktop". Nothing for "Specify my own size" (its size is
// taken from the typed boxes when the dialog is confirmed), for an invalid screen size or an unknown index.
std::optional<QSize> PresetTargetSize(int index, QSize screenPixels);

// The primary screen's size in device pixels (a wallpaper needs real pixels, not scaled ones); an invalid
// size when there is no screen.
QSize PrimaryScreenPixels();

} // namespace brimvale
