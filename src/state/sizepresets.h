#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

namespace brimvale
{

// One entry of the options dialog's size list.
struct SizePreset {
    const char* id;  // stable key the code finds the entry by: short ASCII, never shown, never translated
    QString caption; // the English text of the list; system.txt stores it, so it never changes
    int width = 0;   // pixels; 9999 keeps each image's own size
    int height = 0;
};

// Ids of the entries the code treats apart from the plain sizes.
inline constexpr char kOriginalPresetId[] = "original";    // keeps each image's own size
inline constexpr char kOwnSizePresetId[] = "own-size";     // the size typed into the boxes
inline constexpr char kDesktopPresetId[] = "desktop";      // the primary screen's size
inline constexpr char kDefaultPresetId[] = "email-medium"; // used on a first run without settings

constexpr int kKeepOriginalSize = 9999; // deliberate marker, not a pixel count

// The fourteen entries in list order. "Specify my own size" and "desktop" carry no size of their own:
// the typed boxes and the primary screen give it.
const QList<SizePreset>& SizePresets();

// The caption of `preset` as the list shows it, in the user's language; the stored caption stays English.
QString ShownCaption(const SizePreset& preset);

// Index of the entry with the id `id`, or -1.
int PresetIndexForId(QLatin1String id);

// Whether entry `index` has the id `id`; false for an index outside the list.
bool PresetHasId(int index, QLatin1String id);

// Index of the entry whose (English) caption equals `caption` exactly, or -1: how a caption saved in
// system.txt finds its entry again, whatever language the list is shown in.
int PresetIndexForCaption(const QString& caption);

// The target size that choosing entry `index` stores at once: the entry's own size (9999 by 9999 for
// "original"), `screenPixels` for "desktop". Nothing for "Specify my own size" (its size is taken from
// the typed boxes when the dialog is confirmed), for an invalid screen size or an unknown index.
std::optional<QSize> PresetTargetSize(int index, QSize screenPixels);

// The primary screen's size in device pixels (a wallpaper needs real pixels, not scaled ones); an invalid
// size when there is no screen.
QSize PrimaryScreenPixels();

} // namespace brimvale
