#pragma once

#include "state/sharedstate.h"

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

} // namespace brimvale
