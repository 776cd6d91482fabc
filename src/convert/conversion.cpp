#include "convert/conversion.h"

#include "imaging/worklimits.h"

#include "convert/stages.h"
#include "state/sizepresets.h"

#include <algorithm>
#include <cmath>

namespace brimvale
{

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
    settings.extra = state.Extra;
    settings.metadata = state.Extra.metadata;
    if (state.WatermarkOn)
        settings.watermark = WatermarkFromState(state);
    return settings;
}

QSize TargetSizeFor(int sourceWidth, int sourceHeight, const ConversionSettings& settings, QString* problem)
{
    const bool ownSize = settings.width == kKeepOriginalSize;
    int width = ownSize ? sourceWidth : settings.width;
    // The proportional height is worked out in floating point, rounded as it will be made, before any
    // check: a huge width must be refused, not overflow into a small number, and the limits hold for the
    // size that is really made. A height that rounds to nothing is one row.
    double height = ownSize ? sourceHeight : settings.height;
    if (!ownSize && settings.keepAspect)
        height =
            sourceWidth > 0 ? std::max(1.0, std::round(double(sourceHeight) * width / sourceWidth)) : 0.0;
    if (settings.extra.neverEnlarge && !ownSize) {
        if (settings.keepAspect && width > sourceWidth) {
            width = sourceWidth;
            height = sourceHeight;
        } else if (!settings.keepAspect) {
            width = std::min(width, sourceWidth);
            height = std::min(height, double(sourceHeight));
        }
    }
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

namespace
{

constexpr qint64 kFixedMemory = 8 << 20; // libvips' per-pipeline buffers, the file's header, the thumbnail

} // namespace

qint64 ConversionMemoryNeed(const PictureHeader& header, const QSize& target)
{
    const qint64 pages = header.pagesTogether ? header.pages : 1;
    const qint64 sample = header.deep ? 2 : 1;
    // The resized picture in memory, and the encoded file (at most about as large) before it is written.
    const qint64 output = qint64(target.width()) * target.height() * pages * 3 * sample * 2;
    return kFixedMemory + header.decoderBytes * pages + output;
}

QString MemoryRefusal(const PictureHeader& header, const QSize& target, const ConversionSettings& settings)
{
    const qint64 budget = settings.policy.memoryBytes;
    const qint64 need = ConversionMemoryNeed(header, target);
    if (budget <= 0 || need <= budget)
        return QString();
    // Whether a one-pixel target would fit: then a smaller size is a way through.
    const bool smallerHelps = ConversionMemoryNeed(header, QSize(1, 1)) <= budget;
    return NeedsTooMuchMemory(need, settings.policy,
                              smallerHelps ? MemoryRemedy::SmallerSize : MemoryRemedy::LargerBudget);
}

qint64 ConversionMemoryEstimate(const QString& source, const ConversionSettings& settings)
{
    const PictureHeader header = ReadPictureHeader(source, settings.policy);
    if (!header.error.isEmpty())
        return kFixedMemory;
    const QSize upright =
        header.swapsAxes ? QSize(header.height, header.width) : QSize(header.width, header.height);
    const QSize target = TargetSizeFor(upright.width(), upright.height(), settings);
    if (target.isEmpty())
        return kFixedMemory;
    return ConversionMemoryNeed(header, target);
}

namespace
{

FileOutcome walkTheStages(const ConversionSource& source, const QString& target,
                          const ConversionSettings& settings, bool wantThumbnail)
{
    const ConversionPlan plan = DecideConversion(source, target, settings);
    switch (plan.step) {
    case ConversionPlan::Step::Refuse:
        return plan.outcome;
    case ConversionPlan::Step::CopyAsIs:
        return CopyAsIs(source, plan, settings, wantThumbnail);
    case ConversionPlan::Step::Convert:
        break;
    }
    FileOutcome outcome = plan.outcome;
    const std::optional<vips::VImage> image =
        RenderConversion(source, plan, settings, wantThumbnail, outcome);
    if (!image)
        return outcome;
    const QByteArray bytes = EncodeConversion(*image, plan, settings, outcome);
    if (bytes.isEmpty())
        return outcome;
    // A stop asked for while the file was encoded still leaves the target as it was.
    if (settings.stop && settings.stop->load()) {
        outcome.reason = QStringLiteral("stopped before it was finished");
        return outcome;
    }
    WriteConversion(bytes, QSize(image->width(), image->height() / PageCount(*image)), plan, settings,
                    outcome);
    return outcome;
}

} // namespace

FileOutcome Convert(const ConversionSource& source, const QString& target, const ConversionSettings& settings,
                    bool wantThumbnail)
{
    // Every stage runs within the file's time and stops when asked to; nothing is written then, and the
    // reason is the stop, not the decoding it cut short.
    WorkLimits limits;
    if (settings.secondsPerFile > 0) {
        limits.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(settings.secondsPerFile);
        limits.seconds = settings.secondsPerFile;
    }
    limits.stop = settings.stop;
    limits.memoryBytes = settings.policy.memoryBytes;
    const WorkLimitsScope scope(limits);
    FileOutcome outcome = walkTheStages(source, target, settings, wantThumbnail);
    if (!outcome.written && !WorkStoppedReason().isEmpty()) {
        outcome.reason = WorkStoppedReason();
        outcome.writeFailed = false;
    }
    return outcome;
}

FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail)
{
    return Convert({source, Picture()}, target, settings, wantThumbnail);
}

} // namespace brimvale
