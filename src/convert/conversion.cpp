#include "convert/conversion.h"

#include "convert/outputnames.h"
#include "platform/imagewriter.h"
#include "state/sizepresets.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace brimvale
{

namespace
{

constexpr int kThumbnailBox = 150;

FileOutcome refuse(FileOutcome outcome, const QString& reason)
{
    outcome.reason = reason;
    return outcome;
}

} // namespace

int JpegQuality(const QString& quality)
{
    bool ok = false;
    const qint32 value = Value(quality).toInt32(&ok);
    return ok ? value : 75;
}

ConversionSettings ConversionSettingsFromState(const SharedState& state)
{
    ConversionSettings settings;
    settings.width = state.NewWidth.toInt32();
    settings.height = state.NewHeight.toInt32();
    settings.keepAspect = state.KeepAspect == 1;
    settings.quality = JpegQuality(state.Quality);
    if (state.WatermarkOn)
        settings.watermark = WatermarkFromState(state);
    return settings;
}

QSize TargetSizeFor(int sourceWidth, int sourceHeight, const ConversionSettings& settings, QString* problem)
{
    const bool ownSize = settings.width == kKeepOriginalSize;
    const int width = ownSize ? sourceWidth : settings.width;
    // The proportional height is worked out in floating point, rounded as it will be made, before any
    // check: a huge width must be refused, not overflow into a small number, and the limits hold for the
    // size that is really made. A height that rounds to nothing is one row.
    double height = ownSize ? sourceHeight : settings.height;
    if (!ownSize && settings.keepAspect)
        height =
            sourceWidth > 0 ? std::max(1.0, std::round(double(sourceHeight) * width / sourceWidth)) : 0.0;
    QString reason;
    if (width < 1 || height < 1)
        reason = QStringLiteral("the size %1 by %2 cannot be used").arg(width).arg(std::llround(height));
    else if (width > kLargestSide || height > kLargestSide ||
             double(width) * height > double(settings.policy.maxPixels))
        reason = QStringLiteral("the size %1 by %2 is too large").arg(width).arg(std::llround(height));
    if (reason.isEmpty())
        return QSize(width, int(height));
    if (problem)
        *problem = reason;
    return QSize();
}

FileOutcome Convert(const ConversionSource& source, const QString& target, const ConversionSettings& settings,
                    bool wantThumbnail)
{
    FileOutcome outcome;
    outcome.source = source.path;
    outcome.target = target;

    const OutputFormat format = FormatForExtension(FileSuffix(target));
    if (format == OutputFormat::None) {
        outcome.writeFailed = true;
        return refuse(outcome, QStringLiteral("no writer for this file type"));
    }

    // An original about to be replaced is pinned as it is now, before it is read: whatever another program
    // does to it from here on, the conversion must not land over a newer file or bring back a deleted one.
    std::optional<FileIdentity> original;
    if (!source.path.isEmpty() &&
        QFileInfo(target).absoluteFilePath() == QFileInfo(source.path).absoluteFilePath())
        original = IdentityOf(source.path);

    PictureHeader header;
    if (source.picture.isNull()) {
        header = ReadPictureHeader(source.path, settings.policy);
        if (!header.error.isEmpty())
            return refuse(outcome, header.error);
        outcome.sourceSize =
            header.swapsAxes ? QSize(header.height, header.width) : QSize(header.width, header.height);
    } else {
        outcome.sourceSize = QSize(source.picture.width(), source.picture.height());
    }

    QString problem;
    const QSize size =
        TargetSizeFor(outcome.sourceSize.width(), outcome.sourceSize.height(), settings, &problem);
    if (size.isEmpty())
        return refuse(outcome, problem);

    LoadResult resized = source.picture.isNull() ? LoadResized(source.path, header, size, settings.policy)
                                                 : ResizedCopy(source.picture.image(), size);
    if (!resized.image)
        return refuse(outcome,
                      source.picture.isNull() ? resized.error : QStringLiteral("could not be converted"));
    vips::VImage image = *resized.image;

    if (settings.watermark) {
        const LoadResult marked = RunVipsStep([&] { return WaterMarkit(image, *settings.watermark); });
        if (!marked.image)
            return refuse(outcome, QStringLiteral("could not be converted"));
        image = *marked.image;
    }
    if (wantThumbnail)
        outcome.thumbnail = ThumbnailOf(image, kThumbnailBox);

    const WriteResult written = WriteImageFile(image, target, format, settings.quality, original);
    if (!written.ok) {
        outcome.writeFailed = true;
        return refuse(outcome, written.error);
    }
    outcome.written = true;
    outcome.size = QSize(image.width(), image.height());
    return outcome;
}

FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail)
{
    return Convert({source, Picture()}, target, settings, wantThumbnail);
}

} // namespace brimvale
