#pragma once

#include <QString>

namespace brimvale
{

// The seven formats of the writer table, then the web's own formats, written only where asked for by
// name (a WebP source, the command line's --format).
enum class OutputFormat { None, Jpeg, Bmp, Tiff, Png, Gif, Ico, Pdf, Webp, Avif };

// The writer table keyed by a three-letter extension, matched exactly: "jpg"/"JPG", "bmp"/"BMP",
// "tif"/"TIF", "png"/"PNG", "gif"/"GIF", "ico"/"ICO", "pdf"/"PDF"; anything else gives None.
OutputFormat SaveByExtension(const QString& extension);

// The real format behind an extension of any case, four-letter forms included (jpeg, jpe, jfif, tiff, dib),
// and the web's formats (webp, avif).
OutputFormat FormatForExtension(const QString& extension);

// What a format can hold beyond one page at 8 bits a sample: pages or frames (TIFF, GIF, WebP) and 16 bits a
// sample (PNG, TIFF).
bool HoldsPages(OutputFormat format);
bool HoldsDeepSamples(OutputFormat format);

// The format's name for a person ("JPEG", "PNG", ...).
QString FormatName(OutputFormat format);

} // namespace brimvale
