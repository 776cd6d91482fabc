#pragma once

#include "state/extrasettings.h"
#include "state/sharedstate.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <vips/vips8>

namespace brimvale
{

// What the watermark drawing needs, captured from the shared state so a worker thread can use it.
struct WatermarkSettings {
    QString text;
    QString font;
    int sizePoints = 0;
    quint32 color = 0;   // 0x00BBGGRR
    double xPercent = 0; // left edge, percent of the image width
    int yPercent = 0;    // top edge, percent of the image height
    float angle = 0;     // degrees off horizontal, counter-clockwise
};

// The watermark settings of the shared state; nothing when a position or the angle is not a number
// (the drawing is then skipped, as a failed watermark leaves the image without text).
std::optional<WatermarkSettings> WatermarkFromState(const SharedState& state);

// Where the text's top-left corner lands on an image of this size, in pixels (rounded down).
QPoint WatermarkOrigin(const WatermarkSettings& settings, int imageWidth, int imageHeight);

// Draws the text semi-transparently onto a copy of `image` (already resized) and returns it. Needs a
// QGuiApplication for fonts; safe on any thread.
vips::VImage WaterMarkit(const vips::VImage& image, const WatermarkSettings& settings);

// The size a logo of `logo` pixels takes on a picture of `picture` pixels: its width the settings' percent of
// the picture's width (rounded), its height in proportion, then made smaller, keeping its proportions,
// wherever it would be wider or taller than the picture. Never below 1 by 1.
QSize LogoSizeOn(QSize logo, const LogoSettings& settings, QSize picture);

// Where a mark of `mark` pixels lands on a picture of `picture` pixels (its top-left corner): in the
// anchor's cell of a 3 x 3 grid, kept the margin (percent of the picture's shorter side, rounded down)
// from the edges it is anchored to, centred on the other axes, and never outside the picture.
QPoint LogoOrigin(const LogoSettings& settings, QSize mark, QSize picture);

// The logo file of `settings`, read and made ready to lay over a picture of `picture` pixels: at
// LogoSizeOn, its colours premultiplied by their alpha through the resize (so no dark or light fringe
// comes from the transparent pixels around it), with the opacity applied to its alpha; 16 bits a sample
// when `deep`. Only PNG and SVG files are read. Nothing when the file cannot be read, with the reason, in
// words for the user, in `problem`.
std::optional<vips::VImage> PrepareLogo(const LogoSettings& settings, QSize picture, bool deep,
                                        QString* problem);

// `image` with the prepared `logo` laid over it at LogoOrigin: its bands, format and metadata kept (a
// grey picture becomes a colour one, as under the text mark).
vips::VImage DrawLogo(const vips::VImage& image, const vips::VImage& logo, const LogoSettings& settings);

} // namespace brimvale
