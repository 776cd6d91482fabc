#pragma once

#include "imaging/imagewriter.h"
#include "state/extrasettings.h"

#include <vips/vips8>

namespace brimvale
{

// `image` as a converted file in `format` should carry it under `choice`. A colour profile other than
// sRGB is turned into sRGB pixels for the formats browsers and mail programs show (JPEG, PNG, WebP,
// AVIF) unless everything is kept; a profile that no longer fits the pixels (a CMYK profile on pixels
// already made RGB) is dropped whatever the choice. An orientation the pixels were turned by is gone
// already (the picture is upright), so the file says "upright". Lazy; throws vips::VError.
vips::VImage WithMetadata(const vips::VImage& image, MetadataChoice choice, OutputFormat format);

// Whether WithMetadata() would leave the metadata and colour of `image` (a header is enough) as they are.
bool MetadataKeptAsIs(const vips::VImage& image, MetadataChoice choice, OutputFormat format);

} // namespace brimvale
