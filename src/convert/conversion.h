#pragma once

#include "convert/watermark.h"
#include "imaging/imageload.h"
#include "imaging/imagewriter.h"
#include "imaging/metadata.h"
#include "imaging/pipeline.h"
#include "state/outputchoice.h"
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
    int width = 0;                // target width; 9999 keeps each image's own size
    int height = 0;               // target height, used when stretching (and by the 9999 marker's partner)
    bool keepAspect = true;       // the height follows the width; otherwise exactly width by height
    FitMode fit = FitMode::Width; // how the picture is fitted to the size (see FitPicture)
    int longSide = 0;             // the longer side with FitMode::LongSide
    int percent = 100;            // the scale with FitMode::Percent
    int quality = 75;             // JPEG quality
    std::optional<WatermarkSettings> watermark; // drawn after the resize when set (the logo: extra.logo)
    LoadPolicy policy;   // its memoryBytes is what one file may take: the batch's whole budget
    ExtraSettings extra; // the choices of brimvale.conf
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

// What a picture of some size becomes: the whole picture is scaled to `resize`, then the centred part of
// `size` is kept (the same size, but for FitMode::Fill). Both empty when it cannot be made.
struct FittedPicture {
    QSize resize;
    QSize size;
};

// How a picture of `sourceWidth` by `sourceHeight` (upright) is fitted to the settings' size, by its fit:
// - Width: the target width with the height following the source's proportions (rounded, never below 1
//   pixel); the keep-original marker 9999 in the width keeps its own size.
// - Within: as large as fits inside width by height; LongSide: the longer side `longSide` pixels;
//   Percent: both sides `percent` per cent; all with the proportions kept, rounded, at least 1 pixel.
// - Fill: scaled to cover width by height, the centre cut to exactly that size.
// The marker 9999 in the width keeps the picture's own size in the modes that use a width. Without
// keepAspect the modes with a width (Width, Within, Fill) stretch to exactly width by height; LongSide and
// Percent keep the proportions by their nature. With extra.neverEnlarge a picture is never made larger in
// any mode: scaled by at most 1 (a stretch is held to the source's size on each axis), and a Fill of a
// smaller picture keeps the largest centred part of the target's proportions, at the source's scale.
// Empty when the result would be below 1 pixel either way, above the settings' pixel limit or longer than
// kLargestSide; `problem` then says why, for the user.
FittedPicture FitPicture(int sourceWidth, int sourceHeight, const ConversionSettings& settings,
                         QString* problem = nullptr);

// The size of the picture FitPicture() makes.
QSize TargetSizeFor(int sourceWidth, int sourceHeight, const ConversionSettings& settings,
                    QString* problem = nullptr);

// About how much memory converting the picture file `source` takes at its peak, from its header alone:
// the decoder's own buffers (PictureHeader::decoderBytes), the resized picture and its encoded copy.
// Unreadable files count as small.
qint64 ConversionMemoryEstimate(const QString& source, const ConversionSettings& settings);

// The same for a file whose header is `header`, converted to `target` (upright).
qint64 ConversionMemoryNeed(const PictureHeader& header, const QSize& target);

// Why a file whose header is `header` cannot be converted to `target` within settings.policy.memoryBytes,
// saying what would allow it; empty when it fits (or no limit is set).
Refusal MemoryRefusal(const PictureHeader& header, const QSize& target, const ConversionSettings& settings);

// What became of one file.
struct FileOutcome {
    QString source;
    QString target;
    bool written = false;
    QString reason;                       // why nothing was written, in words a person understands
    RefusalCode code = RefusalCode::None; // the same for scripts: one word that never changes
    QString detail;                       // the library's own words for a failed decode, for diagnostics
    bool writeFailed = false;             // the picture was ready but `target` could not be written
    QString dropped;             // what of the source the written format could not hold, when anything
    QSize size;                  // size of the written picture (one page of it)
    QSize sourceSize;            // upright size of the source as read (a replaced original no longer tells)
    QImage thumbnail;            // fits 150 x 150, when asked for and the file was readable
    QString output;              // the label of the output, when the source makes several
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
// already there for a source of a type outside the writer table. With extra.logo set, the logo is laid
// over every page after the text mark; a logo that cannot be read refuses the file with the reason. With
// extra.keepDates every output (a copy kept as it is too) gets the source file's modification time.
// Nothing is written when any step fails.
// Touches no widget and no shared state; safe to run on several threads at once.
// The run is only ever asked to modify its source: a file of the target's name beside the source (another
// type of the same name) is refused and left as it is, whatever the source's type. Any other file already
// at the target is replaced, but never silently: with extra.keepReplacedInTrash its old bytes go to the
// Trash first (`trashedOriginal`, so undo brings it back), `replacedExisting` is set and the note says so;
// a file that already holds exactly the new bytes (an earlier run's output) is simply left in place.
FileOutcome Convert(const ConversionSource& source, const QString& target, const ConversionSettings& settings,
                    bool wantThumbnail = false);

// One of the outputs a conversion makes of its source.
struct OutputTarget {
    QString target;
    OutputChoice
        choice; // its size, fit, quality, file-size limit and never enlarge (the format is the target's)
};

// `settings` with the size, fit, quality, file-size limit and never enlarge of the output `choice`.
ConversionSettings SettingsForOutput(const ConversionSettings& settings, const OutputChoice& choice);

// Every output of one source in one call, each as Convert() makes it (the same stages, so the same
// refusals, metadata choice, overwrite rule, Trash and atomic write), with one outcome per output in the
// order given, labelled. The source is decoded once, at the largest output's size with every page and
// depth any output keeps; each smaller output is resized from that picture, never from a smaller one.
// An output that picture cannot serve (larger on one side, as a stretch may be) decodes the source anew.
// An output written over the source itself comes last, after every other has its pixels. The thumbnail,
// when asked for, is the first output's.
QList<FileOutcome> ConvertOutputs(const ConversionSource& source, const QList<OutputTarget>& outputs,
                                  const ConversionSettings& settings, bool wantThumbnail = false);

// Convert() of the picture file `source`.
FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail = false);

} // namespace brimvale
