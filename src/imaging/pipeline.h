#pragma once

#include "imaging/imageload.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vips/vips8>

namespace brimvale
{

// What a conversion asks of libvips, behind calls that never throw: libvips reports failures as
// exceptions, and this is the one place above the decoders that turns them into reasons.

// Runs `step` and hands back its image, or the reason it failed (libvips' own words, for logs).
LoadResult RunVipsStep(const std::function<vips::VImage()>& step);

// The largest JPEG decode scale (1, 2, 4 or 8) that still gives at least `target` pixels both ways
// (counted rounded up, as libjpeg decodes), so the resize that follows never has to enlarge by more than
// a pixel. Only these scales have fast, exact decoder paths. Never larger than the shorter side of
// `stored`: libvips' loader rounds the reduced size down, and a side shorter than the factor would come
// out empty.
int ShrinkOnLoadFactor(const QSize& stored, const QSize& target);

// How LoadResized() reads a streamable file for an upright target size.
struct DecodePlan {
    QSize stored;   // the target in the file's own orientation (before the EXIF turn)
    int shrink = 1; // the JPEG decode scale; 1 for other formats
    QSize decoded;  // the file's size at that scale, as libvips' loader hands it over
};
DecodePlan PlanDecode(const PictureHeader& header, const QSize& upright);

// What of a source beyond its first page at 8 bits a sample a conversion keeps.
struct PagesAndDepth {
    bool allPages = false; // every page or frame (the header's pagesTogether must hold)
    bool deep = false;     // 16 bits a sample
};

// The picture file `path`, whose header ReadPictureHeader() accepted as `header`, decoded on the calling
// thread and resized to exactly `upright` (width by height after the EXIF orientation is applied):
// streamable files in one top-to-bottom pass, JPEGs decoded at a reduced scale first where that stays
// above the target, and resized in the file's own orientation before the small result is turned upright.
// 8-bit sRGB with 3 or 4 bands, or what `keep` asks for: all pages, each resized on its own, in one tall
// image with its page height (frame timing and loop count kept), and 16-bit samples. A damaged file fails
// here, before anything could be written.
LoadResult LoadResized(const QString& path, const PictureHeader& header, const QSize& upright,
                       const LoadPolicy& policy = {}, const PagesAndDepth& keep = {});

// How many pages a tall image of pages holds (1 for an ordinary picture).
int PageCount(const vips::VImage& image);

// `step` done to each page of `image` on its own, the results joined again with their page height; just
// `step(image)` for a single page. Every page must come out of the same size.
vips::VImage ForEachPage(const vips::VImage& image,
                         const std::function<vips::VImage(const vips::VImage&)>& step);

// Pixels already in memory resized to exactly `size` and computed on the calling thread.
LoadResult ResizedCopy(const vips::VImage& image, const QSize& size);

// `size` fitted into `box` with its proportions kept, enlarged when smaller; at least 1 pixel either way.
QSize FittedSize(const QSize& size, const QSize& box);

// The picture fitted into a `box` by `box` square (FittedSize), for showing progress; a null image when
// it cannot be made.
QImage ThumbnailOf(const vips::VImage& image, int box);

// The one exact-size resize: Lanczos 3 after a box pre-shrink for large factors, alpha premultiplied
// so transparent pixels do not bleed dark; the result has exactly `width` by `height` pixels, whatever
// the two shapes (a picture 10 million pixels long fitted to one pixel included). Lazy, and throws
// vips::VError: for the platform's own code (Imaging wraps it in its status).
vips::VImage ResizeExact(const vips::VImage& image, int width, int height);

} // namespace brimvale
