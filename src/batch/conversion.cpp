#include "batch/conversion.h"

#include "state/sizepresets.h"
#include "platform/imagewriter.h"
#include "platform/imaging.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace brimvale {

namespace {

constexpr int kThumbnailBox = 150;

// Resizes to exactly `width` by `height`. Lanczos 3 after a box pre-shrink for large factors, the same
// kernel choice as Imaging's scaling; alpha is premultiplied so transparent pixels do not bleed dark.
vips::VImage resizeTo(const vips::VImage& image, int width, int height)
{
    if (image.width() == width && image.height() == height)
        return image;
    const bool alpha = vips_image_hasalpha(image.get_image());
    const VipsBandFormat format = image.format();
    vips::VImage work = alpha ? image.premultiply() : image;
    work = work.resize(double(width) / image.width(), vips::VImage::option()
                                                          ->set("vscale", double(height) / image.height())
                                                          ->set("kernel", VIPS_KERNEL_LANCZOS3));
    if (alpha)
        work = work.unpremultiply().cast(format);
    // The scale factors are rounded to the nearest pixel; a one-pixel miss is cut or padded away.
    if (work.width() != width || work.height() != height)
        work = work.gravity(VIPS_COMPASS_DIRECTION_NORTH_WEST, width, height,
                            vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
    return work;
}

// The picture fitted into kThumbnailBox both ways (enlarged when smaller), for the window to show while a
// batch runs. A box filter by a whole factor first, then Qt's smooth scaling of the small rest: a few
// milliseconds a file, where a Lanczos thumbnail costs many times that in set-up alone.
QImage thumbnailOf(const vips::VImage& image)
{
    const double scale = std::min(double(kThumbnailBox) / image.width(), double(kThumbnailBox) / image.height());
    const QSize fitted(std::max(1, int(std::lround(image.width() * scale))),
                       std::max(1, int(std::lround(image.height() * scale))));
    const int factor = std::max(1, std::min(image.width() / fitted.width(), image.height() / fitted.height()));
    vips::VImage small = image;
    if (factor > 1) {
        // Premultiplied, so transparent pixels do not bleed their colour into the average.
        const bool alpha = vips_image_hasalpha(image.get_image());
        small = alpha ? image.premultiply().shrink(factor, factor).unpremultiply().cast(image.format())
                      : image.shrink(factor, factor);
    }
    const QImage picture = toQImage(small);
    return picture.size() == fitted ? picture
                                    : picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

FileOutcome refuse(FileOutcome outcome, const QString& reason)
{
    outcome.reason = reason;
    return outcome;
}

} // namespace

ConversionSettings ConversionSettingsFromState(const SharedState& state)
{
    ConversionSettings settings;
    settings.width = state.NewWidth.toInt32();
    settings.height = state.NewHeight.toInt32();
    settings.keepAspect = state.KeepAspect == 1;
    bool qualityOk = false;
    const qint32 quality = Value(state.Quality).toInt32(&qualityOk);
    if (qualityOk)
        settings.quality = quality;
    if (state.WatermarkOn)
        settings.watermark = WatermarkFromState(state);
    return settings;
}

QSize TargetSizeFor(int sourceWidth, int sourceHeight, const ConversionSettings& settings)
{
    if (settings.width == kKeepOriginalSize)
        return QSize(sourceWidth, sourceHeight);
    if (settings.width < 1)
        return QSize();
    if (settings.keepAspect)
        return QSize(settings.width, heightForWidth(sourceWidth, sourceHeight, settings.width));
    if (settings.height < 1)
        return QSize();
    return QSize(settings.width, settings.height);
}

int ShrinkOnLoadFactor(const QSize& stored, const QSize& target)
{
    for (int factor : {8, 4, 2}) {
        const int width = (stored.width() + factor - 1) / factor; // the decoder rounds up
        const int height = (stored.height() + factor - 1) / factor;
        if (width >= target.width() && height >= target.height())
            return factor;
    }
    return 1;
}

FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail)
{
    FileOutcome outcome;
    outcome.source = source;
    outcome.target = target;

    const OutputFormat format = FormatForExtension(QFileInfo(target).suffix());
    if (format == OutputFormat::None)
        return refuse(outcome, QStringLiteral("not a picture type the program writes"));

    const PictureHeader header = readPictureHeader(source, settings.policy);
    if (!header.error.isEmpty())
        return refuse(outcome, header.error);

    const QSize upright = header.swapsAxes ? QSize(header.height, header.width) : QSize(header.width, header.height);
    outcome.sourceSize = upright;
    const QSize size = TargetSizeFor(upright.width(), upright.height(), settings);
    if (size.isEmpty())
        return refuse(outcome, QStringLiteral("no target size is set"));
    if (qint64(size.width()) * size.height() > settings.policy.maxPixels)
        return refuse(outcome, QStringLiteral("the target size %1 × %2 pixels is too large")
                                   .arg(size.width())
                                   .arg(size.height()));
    // Resize in the file's own orientation and turn the small result upright afterwards.
    const QSize stored = header.swapsAxes ? size.transposed() : size;

    vips::VImage image;
    try {
        if (header.streamable) {
            const int shrink = header.jpeg ? ShrinkOnLoadFactor(QSize(header.width, header.height), stored) : 1;
            image = resizeTo(openSequential(source, shrink), stored.width(), stored.height());
            // Run the pipeline now, so a damaged file fails here, before anything is written.
            image = decodeOnThisThread(toDisplayable(image)).autorot();
        } else {
            const LoadResult loaded = loadImageFile(source, settings.policy);
            if (!loaded.image)
                return refuse(outcome, loaded.error);
            image = decodeOnThisThread(resizeTo(*loaded.image, size.width(), size.height()));
        }
    } catch (const vips::VError&) {
        takeVipsError();
        return refuse(outcome, QStringLiteral("damaged or incomplete picture"));
    }

    try {
        if (settings.watermark)
            image = WaterMarkit(image, *settings.watermark);
        if (wantThumbnail)
            outcome.thumbnail = thumbnailOf(image);
    } catch (const vips::VError&) {
        takeVipsError();
        return refuse(outcome, QStringLiteral("could not be converted"));
    }

    const WriteResult written = WriteImageFile(image, target, format, settings.quality);
    if (!written.ok)
        return refuse(outcome, written.error);
    outcome.written = true;
    outcome.size = QSize(image.width(), image.height());
    return outcome;
}

} // namespace brimvale
