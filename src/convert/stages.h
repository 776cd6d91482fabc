#pragma once

#include "convert/conversion.h"

#include <QByteArray>
#include <QSize>
#include <optional>

namespace brimvale
{

// The stages one file's conversion passes through, in order: decide what to do from the names and the
// header alone, render the picture at its new size, encode it, write it. Each stage that fails leaves
// its reason in the outcome and stops the walk; nothing is written before the last stage.

// What the decide stage settled for one file.
struct ConversionPlan {
    enum class Step {
        Refuse,   // nothing is written; outcome.reason says why
        CopyAsIs, // already what was asked for: its bytes are kept as they are
        Convert,  // rendered, encoded and written anew
    };
    Step step = Step::Refuse;
    FileOutcome outcome; // source, target, sourceSize and dropped; the reason of a refusal
    OutputFormat format = OutputFormat::None; // the real format of the target's extension
    std::optional<FileIdentity> original; // the original as it was before it was read, when it is replaced
    bool beside = false;                  // written beside an original of a type outside the writer table
    PictureHeader header;                 // the source file's header (an edited picture's source: empty)
    QSize size;                           // the upright size the picture is converted to
    QSize resize; // the size the whole picture is scaled to first; larger than `size` when its centre is cut
    bool withinMaxKb = false;               // a target file size applies to the target's format
    std::optional<timespec> sourceModified; // the time the output is given, when the file dates are kept
    bool sourceIfSmaller = false; // the source's own bytes are kept when the new file would be larger
};

// Decides, before any pixel is decoded, whether the picture of `source` is refused (no writer for the
// target's type, a file already beside an original, an unreadable header, an original that would lose
// pages or depth, a target size that cannot be used), copied as it is (already at size, upright, one page,
// no watermark, in the target's format, within the target file size, and its file holding nothing the
// metadata choice takes away, whether libvips reports it or not) or converted.
ConversionPlan DecideConversion(const ConversionSource& source, const QString& target,
                                const ConversionSettings& settings);

// The CopyAsIs step: the source's bytes copied to a new target, or an original left where it is (refused as
// a replacement of it would be, when it is a link or read-only). The thumbnail is made when asked for.
FileOutcome CopyAsIs(const ConversionSource& source, const ConversionPlan& plan,
                     const ConversionSettings& settings, bool wantThumbnail);

// A source decoded once for several outputs: the whole picture at the largest output's size, with every
// page and the depth any output keeps. Filled by the first RenderConversion() that uses it.
struct SharedDecode {
    PagesAndDepth keep;                // what the decode keeps
    std::optional<vips::VImage> image; // the decoded picture, once made
    LoadResult failure;                // why the decode failed, when it did: every output is refused alike
    bool tried = false;
};

// How many times the render stage has decoded a source (a file, or an edited picture resized) in this
// process: measures that several outputs of one source decode it once.
qint64 SourceDecodes();

// The picture to encode: loaded at the plan's size (pages and depth kept where the format holds them,
// orientation applied; scaled to `resize` and the centre of each page cut to `size`), the chosen metadata and
// colour profile attached, then the watermark drawn on every page in the output's colours, keeping them. Sets
// the thumbnail when asked for and the decoder's own words; refuses with a reason when any of it fails. With
// `decode`, the picture comes from that shared decode, resized to the plan's size, where that decode is at
// least as large on both sides; the first call makes the decode.
std::optional<vips::VImage> RenderConversion(const ConversionSource& source, const ConversionPlan& plan,
                                             const ConversionSettings& settings, bool wantThumbnail,
                                             FileOutcome& outcome, SharedDecode* decode = nullptr);

// The encoded file: at the set quality, or within the target file size where one applies (the note says
// which quality that took, `overTarget` when even the lowest did not fit). Where the plan allows it and
// the file would be larger than the source's, the source's bytes instead, and the note says so. Empty,
// refused, when it cannot be encoded.
QByteArray EncodeConversion(const vips::VImage& image, const ConversionPlan& plan,
                            const ConversionSettings& settings, FileOutcome& outcome);

// Writes `bytes` to the target atomically (over the pinned original, its old bytes to the Trash when the
// settings say so) and fills in what was written: its identity, the Trash entry, `pageSize`, the note of a
// file written beside its original. Refuses with the writer's reason when the write fails.
void WriteConversion(const QByteArray& bytes, QSize pageSize, const ConversionPlan& plan,
                     const ConversionSettings& settings, FileOutcome& outcome);

} // namespace brimvale
