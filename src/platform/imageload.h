#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vips/vips8>

namespace brimvale {

// Limits applied before a file's pixels are decoded.
struct LoadPolicy {
    qint64 maxPixels = 100'000'000; // refuse pictures whose header claims more
};

struct LoadResult {
    std::optional<vips::VImage> image; // decoded into memory, upright, 8-bit sRGB with 3 or 4 bands
    QString error;                     // a reason a person understands when image is empty
};

// Call once per process before any other imaging work (main and every test main).
void initImagingLibrary(const char* argv0);

// Loads a picture file fully into memory. Never follows FIFOs or devices; damaged data fails instead of
// coming out half grey; EXIF orientation is applied. Safe to call from any thread.
LoadResult loadImageFile(const QString& path, const LoadPolicy& policy = {});

// 8-bit sRGB with 3 or 4 bands, whatever the source's interpretation and depth.
vips::VImage toDisplayable(const vips::VImage& image);

// Conversions to and from Qt images (pixels copied).
QImage toQImage(const vips::VImage& image);
vips::VImage fromQImage(const QImage& image);

// Reads libvips' process-wide error buffer and clears it.
QString takeVipsError();

} // namespace brimvale
