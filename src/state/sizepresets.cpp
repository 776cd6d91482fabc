#include "state/sizepresets.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace brimvale
{

const QList<SizePreset>& SizePresets()
{
    // Runs of blanks inside the captions are part of them: saved settings find their entry by caption.
    static const QList<SizePreset> presets = {
        {QStringLiteral("email large:      fills most of the screen  1024 x 768"), 1024, 768},
        {QStringLiteral("email medium: fills around half of the screen 800 x 600"), 800, 600},
        {QStringLiteral("email small:     fills around quarter of screen 640 x 480"), 640, 480},
        {QStringLiteral("handheld:        mobile devices. horizontal 320 x 240"), 320, 240},
        {QStringLiteral("handheld:        mobile devices. vertical 240 x 320"), 240, 320},
        {QStringLiteral("web pages:      MySpace YouTube etc. medium 750 x 500"), 750, 500},
        {QStringLiteral("web pages:      MySpace Youtube etc. small 426 x 320"), 426, 320},
        {QStringLiteral("iPhone PSP:   and other handheld devices vertical 320 x 480"), 320, 480},
        {QStringLiteral("iPhone PSP:   and other handheld devices horizontal 480 x 320"), 480, 320},
        {QStringLiteral("Icon:               small icon size (32 x 32)"), 32, 32},
        {QStringLiteral("thumbnail:      make a Windows style thumbnail 96 x 96"), 96, 96},
        {QStringLiteral("original:          keep the original size"), kKeepOriginalSize, kKeepOriginalSize},
        {QStringLiteral("Specify my own size"), 0, 0},
        {QStringLiteral("desktop:        create wallpaper for my desktop"), 0, 0},
    };
    return presets;
}

int PresetIndexForCaption(const QString& caption)
{
    const QList<SizePreset>& presets = SizePresets();
    for (int i = 0; i < presets.size(); ++i) {
        if (presets[i].caption == caption)
            return i;
    }
    return -1;
}

std::optional<QSize> PresetTargetSize(int index, QSize screenPixels)
{
    if (index == kDesktopPresetIndex)
        return screenPixels.isValid() && !screenPixels.isEmpty() ? std::optional<QSize>(screenPixels)
                                                                 : std::nullopt;
    if (index < 0 || index >= SizePresets().size() || index == kOwnSizePresetIndex)
        return std::nullopt;
    const SizePreset& preset = SizePresets()[index];
    return QSize(preset.width, preset.height);
}

QSize PrimaryScreenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize();
    const qreal ratio = screen->devicePixelRatio();
    return QSize(int(std::lround(screen->size().width() * ratio)),
                 int(std::lround(screen->size().height() * ratio)));
}

} // namespace brimvale
