#pragma once

#include <QSize>
#include <QString>

namespace brimvale
{

// How the primary picture of a HEIF file (HEIC, AVIF) is made, as its boxes say, read without decoding:
// what libheif will really allocate for it. libheif decodes a whole picture at once, a grid of tiles
// included, so a small file may claim gigabytes; and its size box (ispe) may say less than the coded
// picture the decoder makes, which libvips trusts.
struct HeifLayout {
    bool found = false; // the file is a HEIF file whose primary picture was found
    QSize picture;      // the largest size claimed for the whole picture: its ispe, a grid's output size,
                        // or a single coded picture's own size
    int tiles = 1;      // coded pictures decoded for it (the cells of a grid; 1 otherwise)
    QSize tile;         // the largest coded picture among them, by its ispe or by what its HEVC stream codes
};

// The layout of the HEIF file at `path`; `found` false when it is not one or its boxes cannot be read.
HeifLayout ReadHeifLayout(const QString& path);

// The memory libheif and libvips' HEIF loader hold while decoding a picture of `layout` into `bands`
// bands of 8 bits: the whole picture in planes and again interleaved, and the tiles being decoded (libheif
// decodes up to four at once, each with the decoder's own frames).
qint64 HeifDecoderBytes(const HeifLayout& layout, int bands);

} // namespace brimvale
