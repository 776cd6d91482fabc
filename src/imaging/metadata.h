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

// Whether `image` carries any metadata a file could hold (EXIF, XMP, IPTC, comments, text, a colour
// profile): one that carries none is written with none, not even the fresh EXIF block libvips makes.
bool CarriesMetadata(const vips::VImage& image);

// `image` without the EXIF thumbnail a loader found with it: that small picture shows the source's
// pixels (all of them, before any crop), never the ones written now. Lazy.
vips::VImage WithoutThumbnail(const vips::VImage& image);

// `pixels` (new pixels made from `source`, of the same size) with `source`'s metadata, colour profile
// and resolution, so what the file says of the picture travels through a step that redraws it.
vips::VImage WithMetadataOf(const vips::VImage& pixels, const vips::VImage& source);

} // namespace brimvale
