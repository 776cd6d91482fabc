#pragma once

#include "platform/imagewriter.h"

#include <vips/vips8>

namespace brimvale
{

// What of a picture's metadata a converted file carries.
enum class MetadataChoice {
    KeepAll,    // everything, the original colour profile included
    NoLocation, // everything but where it was taken: no GPS block, maker notes, XMP or IPTC
    RemoveAll,  // nothing: no EXIF, XMP, IPTC, comments or colour profile
};

// `image` as a converted file in `format` should carry it under `choice`. A colour profile other than
// sRGB is turned into sRGB pixels for the formats browsers and mail programs show (JPEG, PNG, WebP,
// AVIF) unless everything is kept; a profile that no longer fits the pixels (a CMYK profile on pixels
// already made RGB) is dropped whatever the choice. An orientation the pixels were turned by is gone
// already (the picture is upright), so the file says "upright". Lazy; throws vips::VError.
vips::VImage WithMetadata(const vips::VImage& image, MetadataChoice choice, OutputFormat format);

} // namespace brimvale
