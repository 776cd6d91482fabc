#pragma once

#include <QByteArray>
#include <QString>
#include <span>
#include <string_view>

namespace brimvale
{

// The seven formats of the writer table, then the web's own formats, written only where asked for by
// name (a WebP source, the command line's --format).
enum class OutputFormat { None, Jpeg, Bmp, Tiff, Png, Gif, Ico, Pdf, Webp, Avif };

// Who decodes or encodes a format: libvips, Qt's own readers and writers (QPdfWriter for PDF), or nobody.
enum class Codec { None, Libvips, Qt };

// Bytes a file holds at an offset from its start.
struct SignatureMark {
    int offset = 0;
    std::string_view bytes;
};

// A file signature: its first mark, and a second one where the first is shared with other kinds of file
// (a RIFF container, an ISO media file's "ftyp" box). An empty first mark: not recognised by content.
struct FileSignature {
    SignatureMark first;
    SignatureMark second;
};

// One format the program knows, read or written.
struct FormatInfo {
    OutputFormat format;                // None for a format that is only read (HEIC)
    const char* name;                   // for a person ("JPEG")
    std::span<const char* const> names; // its extensions in lower case; the first is the one it is written as
    std::span<const FileSignature> signatures; // any of them marks a file of this format
    Codec reader;
    Codec writer;
    bool writerTable;      // one of the writer table's seven, kept byte for byte when nothing changes
    OutputFormat keptAs;   // what a picture of this type becomes when no output format is chosen
    bool holdsAlpha;       // transparency, as the program writes the format
    bool holdsPages;       // pages or frames
    bool holdsDeepSamples; // 16 bits a sample
};

// Every format, the writer table's seven first.
std::span<const FormatInfo> Formats();

// The row of `format`; nullptr for None.
const FormatInfo* FormatInfoOf(OutputFormat format);

// The row of an extension of any case (four-letter forms included, "heic" too), or nullptr.
const FormatInfo* FormatInfoForExtension(const QString& extension);

// The row whose signature the first bytes of a file (at least 12 of them when there are) show, or nullptr.
const FormatInfo* FormatOfContent(const QByteArray& head);

// FormatOfContent of the file at `path`; nullptr when it cannot be read.
const FormatInfo* FormatOfFile(const QString& path);

// The writer table keyed by a three-letter extension, matched exactly: "jpg"/"JPG", "bmp"/"BMP",
// "tif"/"TIF", "png"/"PNG", "gif"/"GIF", "ico"/"ICO", "pdf"/"PDF"; anything else gives None.
OutputFormat SaveByExtension(const QString& extension);

// The real format behind an extension of any case, four-letter forms included (jpeg, jpe, jfif, tiff, dib),
// and the web's formats (webp, avif).
OutputFormat FormatForExtension(const QString& extension);

// What a format can hold beyond one opaque page at 8 bits a sample: transparency, pages or frames (TIFF,
// GIF, WebP) and 16 bits a sample (PNG, TIFF).
bool HoldsAlpha(OutputFormat format);
bool HoldsPages(OutputFormat format);
bool HoldsDeepSamples(OutputFormat format);

// The format's name for a person ("JPEG", "PNG", ...).
QString FormatName(OutputFormat format);

} // namespace brimvale
