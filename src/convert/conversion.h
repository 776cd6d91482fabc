#pragma once

#include "batch/watermark.h"
#include "platform/imageload.h"
#include "platform/metadata.h"
#include "platform/picture.h"
#include "platform/pipeline.h"
#include "state/sharedstate.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace brimvale
{

// Everything one file's conversion needs, captured once so any thread can use it.
struct ConversionSettings {
    int width = 0;          // target width; 9999 keeps each image's own size
    int height = 0;         // target height, used when stretching (and by the 9999 marker's partner)
    bool keepAspect = true; // the height follows the width; otherwise exactly width by height
    int quality = 75;       // JPEG quality
    std::optional<WatermarkSettings> watermark; // drawn after the resize when set
    LoadPolicy policy;
    MetadataChoice metadata = MetadataChoice::NoLocation; // what of the source's metadata the output carries
};

// The JPEG quality a Quality text stands for (rounded to a whole number); 75 when it is not a number.
int JpegQuality(const QString& quality);

// The settings of the shared state as the conversions use them: NewWidth, NewHeight, KeepAspect (1 keeps
// the aspect), Quality (JpegQuality) and, when WatermarkOn, the watermark.
ConversionSettings ConversionSettingsFromState(const SharedState& state);

// The size a picture of `sourceWidth` by `sourceHeight` (upright) is converted to: its own size for the
// keep-original marker 9999 in the width, otherwise the target width with the height following the
// source's proportions (rounded, never below 1 pixel), or the exact target size when stretching. An empty
// size when the result would be below 1 pixel either way, above the settings' pixel limit or longer than
// kLargestSide; `problem` then says why, for the user.
QSize TargetSizeFor(int sourceWidth, int sourceHeight, const ConversionSettings& settings,
                    QString* problem = nullptr);

// About how much memory converting the picture file `source` takes at its peak, from its header alone:
// the decoder's own buffers (PictureHeader::decoderBytes), the resized picture and its encoded copy.
// Unreadable files count as small.
qint64 ConversionMemoryEstimate(const QString& source, const ConversionSettings& settings);

// What became of one file.
struct FileOutcome {
    QString source;
    QString target;
    bool written = false;
    QString reason;           // why nothing was written, in words a person understands
    bool writeFailed = false; // the picture was ready but `target` could not be written
    QString dropped;          // what of the source the written format could not hold, when anything
    QString note;             // what else a person should know of a written file (an original kept)
    QSize size;               // size of the written picture (one page of it)
    QSize sourceSize;         // upright size of the source as read (a replaced original no longer tells)
    QImage thumbnail;         // fits 150 x 150, when asked for and the file was readable
};

// Where a conversion takes its pixels from.
struct ConversionSource {
    QString path;    // the picture file; names the source in the outcome
    Picture picture; // pixels already in memory (an edited picture): when set, `path` is not read
};

// The one conversion step every path takes (single image, preview, batch, command line): load with the
// load policy (damaged, oversized, unreadable files and FIFOs are refused with a reason), resolve the
// target size, resize with a high-quality kernel (JPEGs are decoded at a reduced scale first where that
// stays above the target; EXIF orientation applied), draw the watermark, keep the metadata the settings
// choose (WithMetadata), and write `target` atomically in the real format of its extension (the source
// itself may be the target: the whole picture is read before the old file is replaced). A target beside
// the source under its name with another extension (a HEIC picture's JPEG) leaves the original as it is,
// says so in the note, and is refused when a file of that name is already there for a source of a type
// outside the writer table. Nothing is written when any step fails. Touches no widget and no
// shared state; safe to run on several threads at once.
FileOutcome Convert(const ConversionSource& source, const QString& target, const ConversionSettings& settings,
                    bool wantThumbnail = false);

// Convert() of the picture file `source`.
FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail = false);

} // namespace brimvale
