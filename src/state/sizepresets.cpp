/*
 * Holds the fixed list of size presets and the lookups into it: by id for the code, by English
 * caption for the value the settings file stores, and by index for the dialog's list. The list is
 * built once, on the first call, and each lookup walks it in order. PresetTargetSize turns an
 * index into a size, taking the screen's size for the desktop entry, which PrimaryScreenPixels
 * supplies in device pixels.
 */
#include "state/sizepresets.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace brimvale
{

const QList<SizePreset>& SizePresets()
{
    // Runs of blanks inside the captions are part of them: saved settings find their entry by caption,
    // so a caption is never edited here, only translated where it is shown.
    static const QList<SizePreset> presets = {
        {"email-large",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "email large:      fills most of the screen  1024 x 768")),
         1024, 768},
        {"email-medium",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "email medium: fills around half of the screen 800 x 600")),
         800, 600},
        {"email-small",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "email small:     fills around quarter of screen 640 x 480")),
         640, 480},
        {"handheld-horizontal",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "handheld:        mobile devices. horizontal 320 x 240")),
         320, 240},
        {"handheld-vertical",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "handheld:        mobile devices. vertical 240 x 320")),
         240, 320},
        {"web-medium",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "web pages:      MySpace YouTube etc. medium 750 x 500")),
         750, 500},
        {"web-small",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "web pages:      MySpace Youtube etc. small 426 x 320")),
         426, 320},
        {"phone-vertical",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "iPhone PSP:   and other handheld devices vertical 320 x 480")),
         320, 480},
        {"phone-horizontal",
         QString::fromUtf8(QT_TRANSLATE_NOOP(
             "SizePresets", "iPhone PSP:   and other handheld devices horizontal 480 x 320")),
         480, 320},
        {"icon",
         QString::fromUtf8(QT_TRANSLATE_NOOP("SizePresets", "Icon:               small icon size (32 x 32)")),
         32, 32},
        {"thumbnail",
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "thumbnail:      make a Windows style thumbnail 96 x 96")),
         96, 96},
        {kOriginalPresetId,
         QString::fromUtf8(QT_TRANSLATE_NOOP("SizePresets", "original:          keep the original size")),
         kKeepOriginalSize, kKeepOriginalSize},
        {kOwnSizePresetId, QString::fromUtf8(QT_TRANSLATE_NOOP("SizePresets", "Specify my own size")), 0, 0},
        {kDesktopPresetId,
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("SizePresets", "desktop:        create wallpaper for my desktop")),
         0, 0},
    };
    return presets;
}

QString ShownCaption(const SizePreset& preset)
{
    // The stored English caption is the source text marked by QT_TRANSLATE_NOOP under this same
    // context; with no translation the English comes back.
    return QCoreApplication::translate("SizePresets", preset.caption.toUtf8().constData());
}

int PresetIndexForId(QLatin1String id)
{
    const QList<SizePreset>& presets = SizePresets();
    // The first entry whose id matches wins.
    for (int i = 0; i < presets.size(); ++i) {
        if (id == QLatin1String(presets[i].id))
            return i;
    }
    return -1;
}

bool PresetHasId(int index, QLatin1String id)
{
    // The bounds are checked before indexing, so -1 from a failed lookup gives false.
    return index >= 0 && index < SizePresets().size() && id == QLatin1String(SizePresets()[index].id);
}

int PresetIndexForCaption(const QString& caption)
{
    const QList<SizePreset>& presets = SizePresets();
    for (int i = 0; i < presets.size(); ++i) {
        // The comparison is exact, case and blank runs included, so a caption with one blank
        // changed finds -1.
        if (presets[i].caption == caption)
            return i;
    }
    return -1;
}

std::optional<QSize> PresetTargetSize(int index, QSize screenPixels)
{
    // The desktop entry takes the given screen size, 1920 by 1080 giving 1920 by 1080; an invalid
    // or empty screen size gives nothing.
    if (PresetHasId(index, QLatin1String(kDesktopPresetId)))
        return screenPixels.isValid() && !screenPixels.isEmpty() ? std::optional<QSize>(screenPixels)
                                                                 : std::nullopt;
    if (index < 0 || index >= SizePresets().size() || PresetHasId(index, QLatin1String(kOwnSizePresetId)))
        return std::nullopt;
    const SizePreset& preset = SizePresets()[index];
    // The original entry gives 9999 by 9999 here, the keep-size marker.
    return QSize(preset.width, preset.height);
}

QSize PrimaryScreenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize();
    const qreal ratio = screen->devicePixelRatio();
    // The logical size is scaled by the pixel ratio and rounded: 1280 by 720 at 1.5 gives 1920 by
    // 1080.
    return QSize(int(std::lround(screen->size().width() * ratio)),
                 int(std::lround(screen->size().height() * ratio)));
}

} // namespace brimvale
