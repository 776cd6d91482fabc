#pragma once

#include "convert/watermark.h"
#include "imaging/imageload.h"
#include "imaging/imagewriter.h"
#include "imaging/metadata.h"
#include "imaging/pipeline.h"
#include "state/picture.h"
#include "state/sharedstate.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <optional>

namespace brimvale
{

// The time one file's conversion may take: far beyond any real picture (a 100-megapixel one takes
// seconds), short enough that a crafted file cannot hold a worker for minutes.
inline constexpr int kSecondsPerFile = 120;

// Everything one file's conversion needs, captured once so any thread can use it.
struct ConversionSettings {
    int width = 0;          // target width; 9999 keeps each image's own size
    int height = 0;         // target height, used when stretching (and by the 9999 marker's partner)
    bool keepAspect = true; // the height follows the width; otherwise exactly width by height
    int quality = 75;       // JPEG quality
    std::optional<WatermarkSettings> watermark; // drawn after the resize when set
    LoadPolicy policy;
    ExtraSettings extra;                                  // the choices of brimvale.conf
    MetadataChoice metadata = MetadataChoice::NoLocation; // what of the source's metadata the output carries
    int secondsPerFile = kSecondsPerFile;    // a file whose decoding takes longer is stopped; 0: no limit
    const std::atomic<bool>* stop = nullptr; // when set and true, the file in progress stops, nothing written
};

// The lowest JPEG quality a target file size may take.
inline constexpr int kLowestTargetQuality = 10;

// The JPEG quality a Quality text stands for (rounded to a whole number); 75 when it is not a number.
int JpegQuality(const QString& quality);

// The settings of the shared state as the conversions use them: NewWidth, NewHeight, KeepAspect (1 keeps
// the aspect), Quality (JpegQuality), the choices of brimvale.conf and, when WatermarkOn, the watermark.
ConversionSettings ConversionSettingsFromState(const SharedState& state);

// The size a picture of `sourceWidth` by `sourceHeight` (upright) is converted to: its own size for the
// keep-original marker 9999 in the width, otherwise the target width with the height following the
// source's proportions (rounded, never below 1 pixel), or the exact target size when stretching. An empty
// size when the result would be below 1 pixel either way, above the settings' pixel limit or longer than
// kLargestSide; `problem` then says why, for the user. With extra.neverEnlarge a picture is never made
// larger: one narrower than the target width (with the aspect kept) keeps its own size, and a stretch is
// held to the source's size on each axis.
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
    QString reason;              // why nothing was written, in words a person understands
    QString detail;              // the library's own words for a failed decode, for diagnostics
    bool writeFailed = false;    // the picture was ready but `target` could not be written
    QString dropped;             // what of the source the written format could not hold, when anything
    QSize size;                  // size of the written picture (one page of it)
    QSize sourceSize;            // upright size of the source as read (a replaced original no longer tells)
    QImage thumbnail;            // fits 150 x 150, when asked for and the file was readable
    QString note;                // what else a converted file's report says ("already at size", the quality a
                                 // target file size took)
    bool overTarget = false;     // written, but larger than the target file size even at quality 10
    bool besideOriginal = false; // written beside an original of another type, which is kept
    bool replacedExisting = false; // written over a file already at the target that was not the source;
                                   // the note names it
    TrashEntry trashedOriginal;    // where the replaced file's old bytes were kept (an original, or a
                                   // file already at the target)
    FileIdentity writtenFile{};    // the written file, as it was left
    bool keptSourceBytes = false;  // the source's own bytes were written: the new file would have been larger
};

// Where a conversion takes its pixels from.
struct ConversionSource {
    QString path;    // the picture file; names the source in the outcome
    Picture picture; // pixels already in memory (an edited picture): when set, `path` is not read
};

// The one conversion step every path takes (single image, preview, batch, command line): load with the
// load policy (damaged, oversized, unreadable files and FIFOs are refused with a reason), resolve the
// target size, resize with a high-quality kernel (JPEGs are decoded at a reduced scale first where that
// stays above the target; EXIF orientation applied), draw the watermark, and write `target` atomically in
// the real format of its extension (the source itself may be the target: the whole picture is read
// before the old file is replaced; with extra.keepReplacedInTrash its old bytes go to the Trash first).
// A picture that needs no change at all (already at the target size, the keep-own-size marker aside,
// upright, one page, no watermark, already in the target's format, within the target file size, and its
// file holding nothing the metadata choice takes away) is not recompressed: its bytes are copied to a new
// target, and an original is left as it is; the note says "already at size". With extra.maxKb a JPEG is
// written at the highest quality, up to the set one and never below 10, that keeps it within that many KB
// (found by encoding in memory); when even quality 10 is larger it is written at 10 and `overTarget` set.
// The metadata the settings choose is kept (WithMetadata), through the watermark too, and no thumbnail the
// source embeds. A target beside the source under its name with another extension (a HEIC picture's
// JPEG) leaves the original as it is, says so in the note, and is refused when a file of that name is
// already there for a source of a type outside the writer table. Nothing is written when any step fails.
// Touches no widget and no shared state; safe to run on several threads at once.
// The run is only ever asked to modify its source: a file of the target's name beside the source (another
// type of the same name) is refused and left as it is, whatever the source's type. Any other file already
// at the target is replaced, but never silently: with extra.keepReplacedInTrash its old bytes go to the
// Trash first (`trashedOriginal`, so undo brings it back), `replacedExisting` is set and the note says so;
// a file that already holds exactly the new bytes (an earlier run's output) is simply left in place.
FileOutcome Convert(const ConversionSource& source, const QString& target, const ConversionSettings& settings,
                    bool wantThumbnail = false);

// Convert() of the picture file `source`.
FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail = false);

} // namespace brimvale
