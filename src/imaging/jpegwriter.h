#pragma once

#include <QByteArray>
#include <optional>
#include <vips/vips8>

namespace brimvale
{

// The JPEG of `image` at `quality` (1..100, clamped) made with libjpeg itself: a quantisation table
// tuned for photographs (for colour too while colour is at half resolution, below quality 90), Huffman
// tables fitted to the picture, progressive scans. At the same quality number it looks as
// libvips' own JPEG does in noticeably fewer bytes. The file carries the markers libvips' writer would
// (EXIF with the picture's size and orientation brought up to date, XMP, IPTC, the colour profile)
// unless `strip`.
// Only 8-bit sRGB or grey pictures are handled: anything else gives nullopt, for libvips' writer to
// take. Throws vips::VError when the pixels cannot be made or the file cannot be encoded.
std::optional<QByteArray> EncodeCompactJpeg(const vips::VImage& image, int quality, bool strip);

} // namespace brimvale
