#pragma once

#include "files/safewrite.h"
#include "imaging/formats.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vips/vips8>

namespace brimvale
{

// Writes `image` to `path` in `format` (JPEG, WebP and AVIF at `quality`, clamped to 1..100; TIFF with LZW
// compression), with the metadata and colour profile the image carries. A JPEG is made by libjpeg with a
// table tuned for photographs (see EncodeCompactJpeg), a WebP at the number on libwebp's scale that looks
// as the JPEG at `quality` does, a PNG with whichever of libvips' default filter or every filter makes the
// smaller file.
// A tall image of pages (its page height set) becomes pages or frames where the format holds them, with
// the frame timing and loop count it carries; 16-bit samples stay where the format holds them. Any other
// format gets the first page at 8 bits.
// The bytes are then written by WriteFileBytes: atomically, durably, and never over a file that changed.
// Safe to call from any thread (PDF needs a QGuiApplication).
WriteResult WriteImageFile(const vips::VImage& image, const QString& path, OutputFormat format, int quality,
                           const std::optional<FileIdentity>& original = std::nullopt,
                           bool keepReplaced = false);

// The whole file `image` makes in `format` (see WriteImageFile), encoded in memory; empty when it cannot
// be encoded.
QByteArray EncodeImage(const vips::VImage& image, OutputFormat format, int quality);

// The same, with `smallerPng` on: a PNG of at most 256 colours (libimagequant's palette, dithered) where
// it looks as the full-colour file does and takes fewer bytes. Looking the same means that nowhere, seen
// over black and over white and averaged over about a pixel, do the two differ by more than
// kPaletteLargestDifference in CIELAB: flat graphics and drawings pass, photographs and smooth
// photographic gradients do not. Where it does not pass (and for 16-bit pictures) the full-colour file
// comes back and `fullColourKept` is set.
QByteArray EncodeImage(const vips::VImage& image, OutputFormat format, int quality, bool smallerPng,
                       bool* fullColourKept);

// The largest colour difference (CIE 1976, blurred by a Gaussian of one pixel) a palette PNG may show
// against the full-colour one. About the smallest difference people notice side by side; on desktop art
// the palette stays under 1, on photographs it reaches 12 to 40.
inline constexpr double kPaletteLargestDifference = 2.0;

} // namespace brimvale
