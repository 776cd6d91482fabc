#pragma once

#include "imaging/refusalcode.h"
#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>
#include <vips/vips8>

namespace brimvale
{

// The longest side libvips can hold: a picture or a target longer than this is too large, whatever its
// number of pixels.
constexpr int kLargestSide = VIPS_MAX_COORD;

// The most pixels a picture's header may claim unless the user sets another limit: ten times the largest
// camera or scanner picture, where a header claiming more is a crafted one, and past which decoding would
// take minutes. Below it, the memory a picture really needs decides (LoadPolicy::memoryBytes).
inline constexpr qint64 kDefaultMaxPixels = 1'000'000'000;

// The memory one picture may take when nobody asks for another: half of the machine's memory.
qint64 DefaultMemoryBudget();

// Limits applied before a file's pixels are decoded.
struct LoadPolicy {
    qint64 maxPixels = kDefaultMaxPixels; // refuse pictures whose header claims more
    // The memory one file may take, by what its decoder really allocates (PictureHeader::decoderBytes and
    // the pictures made from it); a file that needs more is refused before it is decoded. 0: no limit.
    qint64 memoryBytes = DefaultMemoryBudget();
    bool memoryFromCommandLine = false; // memoryBytes is the command line's --memory, which a reason names
};

struct LoadResult {
    LoadResult() = default;
    LoadResult(std::optional<vips::VImage> decoded, QString reason, QString libraryWords = QString())
        : image(std::move(decoded)), error(std::move(reason)), detail(std::move(libraryWords))
    {
    }
    // A failure leaves the image empty rather than moving an empty one in (which GCC's optimiser takes
    // for reading an uninitialised picture).
    LoadResult(std::nullopt_t, Refusal refusal, QString libraryWords = QString())
        : error(std::move(refusal.words)), code(refusal.code), detail(std::move(libraryWords))
    {
    }
    std::optional<vips::VImage> image;    // decoded into memory, upright, 8-bit sRGB with 3 or 4 bands
    QString error;                        // a reason a person understands when image is empty
    RefusalCode code = RefusalCode::None; // the same reason for scripts
    QString detail;                       // the library's own words for a failure, for diagnostics
};

// Call once per process before any other imaging work (main and every test main).
void InitImagingLibrary(const char* argv0);

// What a picture file's header says, read without decoding its pixels.
struct PictureHeader {
    QString error;                        // a reason a person understands when the file cannot be used
    RefusalCode code = RefusalCode::None; // the same reason for scripts
    int width = 0;                        // stored size, before any EXIF rotation
    int height = 0;
    bool swapsAxes = false;  // the EXIF orientation turns the picture by 90 degrees
    bool streamable = false; // OpenSequential() can read it; otherwise use LoadImageFile()
    bool jpeg = false;       // OpenSequential() can decode it at a reduced scale
    bool upright = true;     // no EXIF orientation turns or mirrors it
    int pages = 1; // pages of a document or frames of an animation, the first one `width` by `height`
                   // (all of them, as the file says; see PagesToRead)
    bool pagesTogether = true; // every page can be read at once: all of one size, together within the limit
    bool pagesDiffer = false;  // the pages are not all of the first page's size
    bool animation = false;    // the pages are frames (GIF, WebP)
    bool deep = false;         // 16 bits a sample (PNG, TIFF)
    QDateTime taken;           // when the photo was taken (EXIF DateTimeOriginal, local time); invalid
                               // when the file does not say
    qint64 decoderBytes = 0;   // memory the decoder holds on its own: a whole progressive JPEG's
                               // coefficients, a whole interlaced PNG or Qt-read picture, a HEIF
                               // picture at the size its boxes really code (tiles included), else a strip
};

// Reads the header of a picture file after the same checks as LoadImageFile (missing, FIFO, folder,
// unreadable, empty, over the pixel limit). Safe to call from any thread. The memory a conversion needs
// is judged by the caller, which knows the target size.
PictureHeader ReadPictureHeader(const QString& path, const LoadPolicy& policy = {});

// The most pages or frames read of one file: a document of thousands of pages would keep a worker busy
// for minutes. A file with more is converted to its first pages where that is allowed, and says so.
inline constexpr int kMaxPagesPerFile = 1000;

// How many of the file's pages are read: all of them, up to kMaxPagesPerFile.
int PagesToRead(const PictureHeader& header);

// Opens a picture whose header says it is streamable for one top-to-bottom pass; nothing is decoded
// until the pixels are used, and damaged data then fails the pass instead of coming out grey. A JPEG
// is decoded at 1/`shrink` of its size (1, 2, 4 or 8), which costs a fraction of a full decode. With
// `pages` above 1, that many pages come as one tall image, a page below the other, with its page height set.
// Pixels keep the file's orientation and colour space. Throws vips::VError when the file cannot be opened.
vips::VImage OpenSequential(const QString& path, int shrink = 1, int pages = 1);

// Loads a picture file fully into memory. Never follows FIFOs or devices; damaged data fails instead of
// coming out half grey; EXIF orientation is applied; a picture that needs more memory than
// policy.memoryBytes, the whole picture included, is refused with a reason. Safe to call from any thread.
LoadResult LoadImageFile(const QString& path, const LoadPolicy& policy = {});

// Computes every pixel of `image` on the calling thread, top to bottom, into memory. libvips' own
// thread pool could let a worker's decode error go unseen and hand back a picture that is partly
// black; here the first error of the loader fails the whole call (vips::VError).
vips::VImage DecodeOnThisThread(const vips::VImage& image);

// For its lifetime, libvips' line caches (behind a sequential loader, after a vertical reduction) hold
// what one thread pulling 16-line strips needs. libvips sizes them for several threads asking for tiles
// of its tile height, 128 lines, and keeps that many full-width lines of every cached stage: about 9 MB
// more for an 8-megapixel PNG reduced to 1024 pixels, per file in progress. The tile height also shapes
// the tiles of libvips' own thread pool, where 16 lines slow the editor's operations (a turn by 90
// degrees, a blur) by up to 80 %, so it is lowered only while a batch runs. Process-wide: one at a time.
class ShallowLineCaches
{
  public:
    static constexpr int kStripHeight = 16;
    ShallowLineCaches();
    ~ShallowLineCaches();
    ShallowLineCaches(const ShallowLineCaches&) = delete;
    ShallowLineCaches& operator=(const ShallowLineCaches&) = delete;
};

// 8-bit sRGB with 3 or 4 bands, whatever the source's interpretation and depth; with `keepDeep`, a
// picture of 16 bits a sample stays at 16 bits (grey or RGB, with its alpha).
vips::VImage ToDisplayable(const vips::VImage& image, bool keepDeep = false);

// Conversions to and from Qt images (pixels copied).
QImage ToQImage(const vips::VImage& image);
vips::VImage FromQImage(const QImage& image);

// What would let a picture that needs too much memory through.
enum class MemoryRemedy {
    ConvertInStrips, // opened whole (the window, the editor): a conversion that reads it in strips
    SmallerSize,     // converted: a smaller target, or a larger budget
    LargerBudget,    // converted, and its decoder alone needs more than the budget
};

// The reason a picture needing `needed` bytes is refused under `policy`, in words that say what would
// allow it (the command line's --memory where policy.memoryFromCommandLine).
Refusal NeedsTooMuchMemory(qint64 needed, const LoadPolicy& policy, MemoryRemedy remedy);

// Reads libvips' process-wide error buffer and clears it.
QString TakeVipsError();

} // namespace brimvale
