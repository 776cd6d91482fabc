#pragma once

#include <QByteArray>
#include <QString>

namespace brimvale
{

// Whether the picture file `bytes` holds anything besides its pixels, their layout, an EXIF block and a
// colour profile: comments, text chunks, XMP, IPTC, vendors' blocks, tags a TIFF does not need to be
// shown, bytes after the picture's end. libvips does not report all of these, and a file copied as it
// is keeps every one. A file of a kind not looked into (JPEG, PNG, GIF, TIFF, BMP and icons are) counts
// as holding more; one cut short counts for what it holds up to the cut.
bool HoldsMoreThanExifAndProfile(const QByteArray& bytes);

// How many bytes of text the PNG file at `path` holds in its text chunks once they are unpacked (tEXt as
// it is, zTXt and compressed iTXt inflated), counted without keeping them and without going past `cap`:
// a file of a few hundred KB can unpack to gigabytes, which a loader would hold in memory. 0 for a file
// that is not a PNG or cannot be read.
qint64 PngTextBytes(const QString& path, qint64 cap);

} // namespace brimvale
