#include "imaging/pipeline.h"

#include "imaging/worklimits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>

namespace brimvale
{

namespace
{

// libvips' reduce takes at most a million-fold reduction each way, and a picture may be ten million
// pixels long; past this factor a box shrink by a whole factor goes first. Ordinary pictures never come
// near it, so their pixels stay exactly as the plain resize makes them.
constexpr double kLargestPlainReduction = 100'000;
constexpr int kLargestBoxShrink = 1'000'000; // the most libvips' box shrink takes

// The whole factor to box-shrink `from` pixels by before the resize to `to` pixels: 1 within reduce's
// reach, otherwise one that leaves the resize a reduction of two or more.
int boxShrinkFor(int from, int to)
{
    if (double(from) / to <= kLargestPlainReduction)
        return 1;
    return std::min(kLargestBoxShrink, from / (2 * to));
}

// The size libvips' JPEG loader hands over at 1/`factor`: each side rounded down.
QSize reducedSize(const QSize& size, int factor)
{
    return QSize(size.width() / factor, size.height() / factor);
}

// A premultiplied picture (floats, 16 bytes a pixel for RGBA) reduced to `width` by `height`: across
// first, then down, where libvips' own resize goes down first. Its vertical pass reads a band of the
// full-width picture several times the height of the strip it makes, in floats about 4 MB for a
// 3,400-pixel-wide picture; buffers that size, taken and given back strip after strip, made the heap
// return its top pages to the kernel and fault them in again, which took more time than the resize
// (4 of 11 s of CPU on twenty 2-8 MP PNGs with transparency). Reduced across first, that band is only
// as wide as the result. In floats neither pass has a vectorised path, so the order costs no time; the
// passes and their kernel are libvips' own, as its resize would use them (a box shrink by the whole
// factor that leaves a reduction of at least two first). Enlarging either way goes through the resize.
vips::VImage reducedPremultiplied(const vips::VImage& image, int width, int height)
{
    const double across = double(image.width()) / width;
    const double down = double(image.height()) / height;
    if (across < 1 || down < 1)
        return image.resize(
            1 / across, vips::VImage::option()->set("vscale", 1 / down)->set("kernel", VIPS_KERNEL_LANCZOS3));
    constexpr double kGap = 2; // libvips' resize: a whole box shrink leaves at least this much to reduce
    const int boxAcross = std::max(1, int(std::floor(across / kGap)));
    const int boxDown = std::max(1, int(std::floor(down / kGap)));
    vips::VImage work = image;
    if (boxAcross > 1)
        work = work.shrinkh(boxAcross, vips::VImage::option()->set("ceil", true));
    if (boxDown > 1)
        work = work.shrinkv(boxDown, vips::VImage::option()->set("ceil", true));
    auto kernel = [] { return vips::VImage::option()->set("kernel", VIPS_KERNEL_LANCZOS3); };
    if (work.width() != width)
        work = work.reduceh(double(work.width()) / width, kernel());
    if (work.height() != height)
        work = work.reducev(double(work.height()) / height, kernel());
    return work;
}

} // namespace

LoadResult RunVipsStep(const std::function<vips::VImage()>& step)
{
    try {
        return {step(), QString()};
    } catch (const vips::VError& error) {
        const QString detail = TakeVipsError();
        const QString text = detail.isEmpty() ? QString::fromUtf8(error.what()).trimmed() : detail;
        return {std::nullopt, Refusal{RefusalCode::ConversionFailed, text}, text};
    }
}

vips::VImage ResizeExact(const vips::VImage& image, int width, int height)
{
    if (width < 1 || height < 1)
        throw vips::VError("target size must be at least 1 by 1 pixels");
    if (image.width() == width && image.height() == height)
        return image;
    const bool alpha = vips_image_hasalpha(image.get_image());
    const VipsBandFormat format = image.format();
    vips::VImage work = alpha ? image.premultiply() : image;
    if (const int shrink = boxShrinkFor(image.width(), width); shrink > 1)
        work = work.shrinkh(shrink);
    if (const int shrink = boxShrinkFor(image.height(), height); shrink > 1)
        work = work.shrinkv(shrink);
    work = alpha
               ? reducedPremultiplied(work, width, height)
               : work.resize(double(width) / work.width(), vips::VImage::option()
                                                               ->set("vscale", double(height) / work.height())
                                                               ->set("kernel", VIPS_KERNEL_LANCZOS3));
    if (alpha)
        work = work.unpremultiply().cast(format);
    // The scale factors are rounded to the nearest pixel; a one-pixel miss is cut or padded away.
    if (work.width() != width || work.height() != height)
        work = work.gravity(VIPS_COMPASS_DIRECTION_NORTH_WEST, width, height,
                            vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
    return work;
}

int ShrinkOnLoadFactor(const QSize& stored, const QSize& target)
{
    for (int factor : {8, 4, 2}) {
        // libvips aborts the whole process on an image with an empty side.
        if (reducedSize(stored, factor).isEmpty())
            continue;
        // Compared rounded up, as libjpeg decodes; the image libvips hands over is rounded down and may
        // fall a pixel short of the target, which the resize makes up.
        const int width = (stored.width() + factor - 1) / factor;
        const int height = (stored.height() + factor - 1) / factor;
        if (width >= target.width() && height >= target.height())
            return factor;
    }
    return 1;
}

DecodePlan PlanDecode(const PictureHeader& header, const QSize& upright)
{
    DecodePlan plan;
    const QSize file(header.width, header.height);
    plan.stored = header.swapsAxes ? upright.transposed() : upright;
    plan.shrink = header.jpeg ? ShrinkOnLoadFactor(file, plan.stored) : 1;
    plan.decoded = reducedSize(file, plan.shrink);
    return plan;
}

LoadResult LoadResized(const QString& path, const PictureHeader& header, const QSize& upright,
                       const LoadPolicy& policy, const PagesAndDepth& keep)
{
    if (!header.streamable) {
        const LoadResult loaded = LoadImageFile(path, policy);
        if (!loaded.image)
            return loaded;
        const LoadResult resized = ResizedCopy(*loaded.image, upright);
        return resized.image
                   ? resized
                   : LoadResult{
                         std::nullopt,
                         Refusal{RefusalCode::Damaged,
                                 QCoreApplication::translate("ImageLoad", "damaged or incomplete picture")},
                         resized.detail};
    }
    // Resize in the file's own orientation and turn the small result upright afterwards.
    const DecodePlan plan = PlanDecode(header, upright);
    const int pages = keep.allPages && header.pages > 1 && header.pagesTogether ? PagesToRead(header) : 1;
    const LoadResult result = RunVipsStep([&] {
        const vips::VImage image = ForEachPage(OpenSequential(path, plan.shrink, pages), [&](auto& page) {
            return ResizeExact(page, plan.stored.width(), plan.stored.height());
        });
        // Run the pipeline now, so a damaged file fails here, before anything is written.
        const vips::VImage decoded = DecodeOnThisThread(ToDisplayable(image, keep.deep));
        if (PageCount(decoded) == 1)
            return decoded.autorot();
        return DecodeOnThisThread(ForEachPage(decoded, [](auto& page) { return page.autorot(); }));
    });
    return result.image
               ? result
               : LoadResult{std::nullopt,
                            Refusal{RefusalCode::Damaged, QCoreApplication::translate(
                                                              "ImageLoad", "damaged or incomplete picture")},
                            result.detail};
}

int PageCount(const vips::VImage& image)
{
    return image.height() / vips_image_get_page_height(image.get_image());
}

vips::VImage ForEachPage(const vips::VImage& image,
                         const std::function<vips::VImage(const vips::VImage&)>& step)
{
    const int pages = PageCount(image);
    if (pages <= 1)
        return step(image);
    const int pageHeight = image.height() / pages;
    std::vector<vips::VImage> done;
    done.reserve(size_t(pages));
    // Each page is made in memory before the pages are joined. libvips' join lets go of a page's part
    // of the pipeline once it has been read past, which freed buffers a strip of the joined picture
    // still pointed into; pages made one after the other also keep a sequential file read in order.
    for (int page = 0; page < pages; ++page) {
        CheckWorkLimits();
        done.push_back(DecodeOnThisThread(step(image.crop(0, page * pageHeight, image.width(), pageHeight))));
    }
    vips::VImage joined = vips::VImage::arrayjoin(done, vips::VImage::option()->set("across", 1)).copy();
    joined.set("page-height", done.front().height());
    return joined;
}

LoadResult ResizedCopy(const vips::VImage& image, const QSize& size)
{
    return RunVipsStep([&] { return DecodeOnThisThread(ResizeExact(image, size.width(), size.height())); });
}

QSize FittedSize(const QSize& size, const QSize& box)
{
    const double scale = std::min(double(box.width()) / size.width(), double(box.height()) / size.height());
    return QSize(std::max(1, int(std::lround(size.width() * scale))),
                 std::max(1, int(std::lround(size.height() * scale))));
}

QImage ThumbnailOf(const vips::VImage& image, int box)
{
    // A box filter by a whole factor first, then Qt's smooth scaling of the small rest: a few
    // milliseconds a file, where a Lanczos thumbnail costs many times that in set-up alone.
    const QSize fitted = FittedSize(QSize(image.width(), image.height()), QSize(box, box));
    const int factor =
        std::max(1, std::min(image.width() / fitted.width(), image.height() / fitted.height()));
    QImage picture;
    const LoadResult shrunk = RunVipsStep([&] {
        vips::VImage small = image;
        if (factor > 1) {
            // Premultiplied, so transparent pixels do not bleed their colour into the average.
            const bool alpha = vips_image_hasalpha(image.get_image());
            small = alpha ? image.premultiply().shrink(factor, factor).unpremultiply().cast(image.format())
                          : image.shrink(factor, factor);
        }
        picture = ToQImage(small);
        return small;
    });
    if (!shrunk.image)
        return QImage();
    return picture.size() == fitted ? picture
                                    : picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace brimvale
