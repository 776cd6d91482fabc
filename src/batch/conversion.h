#pragma once

#include "batch/watermark.h"
#include "platform/imageload.h"
#include "state/sharedstate.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace brimvale {

// Everything one file's conversion needs, captured once so any thread can use it.
struct ConversionSettings {
    int width = 0;          // target width; 9999 keeps each image's own size
    int height = 0;         // target height, used when stretching (and by the 9999 marker's partner)
    bool keepAspect = true; // the height follows the width; otherwise exactly width by height
    int quality = 75;       // JPEG quality
    std::optional<WatermarkSettings> watermark; // drawn after the resize when set
    LoadPolicy policy;
};

// The settings of the shared state as the conversions use them: NewWidth, NewHeight, KeepAspect (1 keeps
// the aspect), Quality (75 when it is not a number) and, when WatermarkOn, the watermark.
ConversionSettings ConversionSettingsFromState(const SharedState& state);

// The size a picture of `sourceWidth` by `sourceHeight` (upright) is converted to: its own size for the
// keep-original marker 9999 in the width, otherwise the target width with the height following the
// source's proportions, or the exact target size when stretching. An empty size when no usable target
// is set (a width or, when stretching, a height below 1).
QSize TargetSizeFor(int sourceWidth, int sourceHeight, const ConversionSettings& settings);

// The largest JPEG decode scale (1, 2, 4 or 8) that still gives at least `target` pixels both ways, so
// the resize that follows never has to enlarge. Only these scales have fast, exact decoder paths.
int ShrinkOnLoadFactor(const QSize& stored, const QSize& target);

// What became of one file.
struct FileOutcome {
    QString source;
    QString target;
    bool written = false;
    QString reason;   // why nothing was written, in words a person understands
    QSize size;       // size of the written picture
    QSize sourceSize; // upright size of the source as read (a replaced original no longer tells)
    QImage thumbnail; // fits 150 x 150, when asked for and the file was readable
};

// Converts one picture file: load (damaged, oversized, unreadable files and FIFOs are refused with a
// reason), resolve the target size, resize with a high-quality kernel (JPEGs are decoded at a reduced
// scale first where that stays above the target), draw the watermark, and write `target` atomically in
// the real format of its extension (the source itself may be the target: the whole picture is read
// before the old file is replaced). Nothing is written when any step fails. Touches no widget and no
// shared state; safe to run on several threads at once.
FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail = false);

} // namespace brimvale
