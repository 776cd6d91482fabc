#pragma once

#include <QByteArray>

namespace brimvale
{

// Whether the picture file `bytes` holds anything besides its pixels, their layout, an EXIF block and a
// colour profile: comments, text chunks, XMP, IPTC, vendors' blocks, tags a TIFF does not need to be
// shown, bytes after the picture's end. libvips does not report all of these, and a file copied as it
// is keeps every one. A file of a kind not looked into (JPEG, PNG, GIF, TIFF, BMP and icons are) counts
// as holding more; one cut short counts for what it holds up to the cut.
bool HoldsMoreThanExifAndProfile(const QByteArray& bytes);

} // namespace brimvale
