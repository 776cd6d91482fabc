#include "convert/conversion.h"

#include "imaging/worklimits.h"

#include "convert/stages.h"
#include "state/sizepresets.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <QCoreApplication>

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

namespace
{

// The modes that read a width (and the keep-original marker in it) and stretch without the aspect.
bool usesTheWidth(FitMode fit)
{
    return fit == FitMode::Width || fit == FitMode::Within || fit == FitMode::Fill;
}

// Sizes are worked out in floating point, as they will be made, before any check: a huge target must be
// refused, not overflow into a small number, and the limits hold for the size really made.
struct Sizes {
    double width = 0;
    double height = 0;
    double keptWidth = 0; // the centred part kept; 0: all of it
    double keptHeight = 0;
};

// The source scaled by `scale` with the proportions kept, each side at least 1 pixel.
Sizes scaled(int sourceWidth, int sourceHeight, double scale)
{
    return {std::max(1.0, std::round(sourceWidth * scale)), std::max(1.0, std::round(sourceHeight * scale))};
}

Sizes fitted(int sourceWidth, int sourceHeight, const ConversionSettings& settings)
{
    const bool never = settings.extra.neverEnlarge;
    if (usesTheWidth(settings.fit) && settings.width == kKeepOriginalSize)
        return {double(sourceWidth), double(sourceHeight)};
    if (usesTheWidth(settings.fit) && !settings.keepAspect) {
        if (never)
            return {double(std::min(settings.width, sourceWidth)),
                    double(std::min(settings.height, sourceHeight))};
        return {double(settings.width), double(settings.height)};
    }
    const double width = settings.width;
    const double height = settings.height;
    if (settings.fit == FitMode::Width) {
        // A height that rounds to nothing is one row.
        if (sourceWidth < 1)
            return {width, 0};
        if (never && settings.width > sourceWidth)
            return {double(sourceWidth), double(sourceHeight)};
        return {width, std::max(1.0, std::round(double(sourceHeight) * width / sourceWidth))};
    }
    if (sourceWidth < 1 || sourceHeight < 1)
        return {};
    switch (settings.fit) {
    case FitMode::Width:
        break;
    case FitMode::Within:
    case FitMode::LongSide:
    case FitMode::Percent: {
        double scale = settings.fit == FitMode::Within ? std::min(width / sourceWidth, height / sourceHeight)
                       : settings.fit == FitMode::LongSide
                           ? double(settings.longSide) / std::max(sourceWidth, sourceHeight)
                           : settings.percent / 100.0;
        if (scale <= 0)
            return {};
        return scaled(sourceWidth, sourceHeight, never ? std::min(scale, 1.0) : scale);
    }
    case FitMode::Fill: {
        if (width < 1 || height < 1)
            return {width, height};
        const double scale = std::max(width / sourceWidth, height / sourceHeight);
        if (never && scale > 1) {
            // The largest centred part of the target's proportions the picture holds at its own scale.
            return {double(sourceWidth), double(sourceHeight),
                    std::max(1.0, std::min(double(sourceWidth), std::round(sourceHeight * width / height))),
                    std::max(1.0, std::min(double(sourceHeight), std::round(sourceWidth * height / width)))};
        }
        // Rounding must not leave the scaled picture a pixel short of the part cut from it.
        const Sizes whole = scaled(sourceWidth, sourceHeight, scale);
        return {std::max(whole.width, width), std::max(whole.height, height), width, height};
    }
    }
    return {};
}

} // namespace

FittedPicture FitPicture(int sourceWidth, int sourceHeight, const ConversionSettings& settings,
                         QString* problem)
{
    const Sizes sizes = fitted(sourceWidth, sourceHeight, settings);
    const double width = sizes.keptWidth > 0 ? sizes.keptWidth : sizes.width;
    const double height = sizes.keptHeight > 0 ? sizes.keptHeight : sizes.height;
    QString reason;
    if (width < 1 || height < 1)
        reason = QCoreApplication::translate("Conversion", "the size %1 by %2 cannot be used")
                     .arg(std::llround(width))
                     .arg(std::llround(height));
    else if (sizes.width > kLargestSide || sizes.height > kLargestSide ||
             sizes.width * sizes.height > double(settings.policy.maxPixels))
        reason = QCoreApplication::translate("Conversion", "the size %1 by %2 is too large")
                     .arg(std::llround(sizes.width))
                     .arg(std::llround(sizes.height));
    if (reason.isEmpty())
        return {QSize(int(sizes.width), int(sizes.height)), QSize(int(width), int(height))};
    if (problem)
        *problem = reason;
    return {};
}

QSize TargetSizeFor(int sourceWidth, int sourceHeight, const ConversionSettings& settings, QString* problem)
{
    return FitPicture(sourceWidth, sourceHeight, settings, problem).size;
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

Refusal MemoryRefusal(const PictureHeader& header, const QSize& target, const ConversionSettings& settings)
{
    const qint64 budget = settings.policy.memoryBytes;
    const qint64 need = ConversionMemoryNeed(header, target);
    if (budget <= 0 || need <= budget)
        return {};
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
    // The picture is held at the size it is scaled to, before a fill cuts it.
    const QSize target = FitPicture(upright.width(), upright.height(), settings).resize;
    if (target.isEmpty())
        return kFixedMemory;
    return ConversionMemoryNeed(header, target);
}

namespace
{

// The render, encode and write stages of a plan that converts.
FileOutcome makeTheOutput(const ConversionSource& source, const ConversionPlan& plan,
                          const ConversionSettings& settings, bool wantThumbnail, SharedDecode* shared)
{
    FileOutcome outcome = plan.outcome;
    const std::optional<vips::VImage> image =
        RenderConversion(source, plan, settings, wantThumbnail, outcome, shared);
    if (!image)
        return outcome;
    const QByteArray bytes = EncodeConversion(*image, plan, settings, outcome);
    if (bytes.isEmpty())
        return outcome;
    // A stop asked for while the file was encoded still leaves the target as it was.
    if (settings.stop && settings.stop->load()) {
        outcome.reason = QCoreApplication::translate("Conversion", "stopped before it was finished");
        outcome.code = RefusalCode::Stopped;
        return outcome;
    }
    WriteConversion(bytes, QSize(image->width(), image->height() / PageCount(*image)), plan, settings,
                    outcome);
    return outcome;
}

FileOutcome walkThePlan(const ConversionSource& source, const ConversionPlan& plan,
                        const ConversionSettings& settings, bool wantThumbnail, SharedDecode* shared)
{
    switch (plan.step) {
    case ConversionPlan::Step::Refuse:
        return plan.outcome;
    case ConversionPlan::Step::CopyAsIs:
        return CopyAsIs(source, plan, settings, wantThumbnail);
    case ConversionPlan::Step::Convert:
        break;
    }
    return makeTheOutput(source, plan, settings, wantThumbnail, shared);
}

// One output of a source: where it goes and how it is made.
struct OutputWalk {
    QString target;
    ConversionSettings settings;
    QString label;
};

QList<FileOutcome> walkEveryOutput(const ConversionSource& source, const std::vector<OutputWalk>& walks,
                                   bool wantThumbnail)
{
    // Every output is decided before any is written: an output over the source must not change what the
    // others read.
    std::vector<ConversionPlan> plans;
    plans.reserve(walks.size());
    SharedDecode shared;
    for (const OutputWalk& walk : walks) {
        plans.push_back(DecideConversion(source, walk.target, walk.settings));
        const ConversionPlan& plan = plans.back();
        if (plan.step == ConversionPlan::Step::Convert) {
            shared.keep.allPages |= HoldsPages(plan.format) && plan.header.pagesTogether;
            shared.keep.deep |= HoldsDeepSamples(plan.format);
        }
    }
    // The largest first, so it is the one decoded and every smaller one is made from it; the source
    // itself is replaced last.
    std::vector<size_t> order(walks.size());
    std::iota(order.begin(), order.end(), size_t(0));
    const auto area = [&](size_t i) { return qint64(plans[i].resize.width()) * plans[i].resize.height(); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const bool aInPlace = plans[a].original.has_value();
        const bool bInPlace = plans[b].original.has_value();
        return aInPlace != bInPlace ? bInPlace : area(a) > area(b);
    });
    QList<FileOutcome> outcomes(qsizetype(walks.size()));
    for (const size_t i : order) {
        const ConversionSettings& settings = walks[i].settings;
        FileOutcome& outcome = outcomes[qsizetype(i)];
        if (settings.stop && settings.stop->load()) {
            outcome = plans[i].outcome;
            outcome.reason = QCoreApplication::translate("Conversion", "stopped before it was finished");
            outcome.code = RefusalCode::Stopped;
        } else {
            outcome = walkThePlan(source, plans[i], settings, wantThumbnail && i == 0, &shared);
        }
        outcome.output = walks[i].label;
    }
    return outcomes;
}

// The file's time limit and stop for every stage of `walk`; nothing is written after either, and the
// reason is the stop, not the decoding it cut short.
template <typename Walk>
QList<FileOutcome> withinTheLimits(const ConversionSettings& settings, int outputs, Walk walk)
{
    WorkLimits limits;
    if (settings.secondsPerFile > 0) {
        const int seconds = settings.secondsPerFile * std::max(1, outputs);
        limits.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        limits.seconds = seconds;
    }
    limits.stop = settings.stop;
    limits.memoryBytes = settings.policy.memoryBytes;
    const WorkLimitsScope scope(limits);
    QList<FileOutcome> outcomes = walk();
    for (FileOutcome& outcome : outcomes) {
        if (!outcome.written && !WorkStoppedReason().isEmpty()) {
            outcome.reason = WorkStoppedReason();
            outcome.code = WorkStoppedCode();
            outcome.writeFailed = false;
        }
    }
    return outcomes;
}

} // namespace

FileOutcome Convert(const ConversionSource& source, const QString& target, const ConversionSettings& settings,
                    bool wantThumbnail)
{
    return withinTheLimits(settings, 1,
                           [&] {
                               const ConversionPlan plan = DecideConversion(source, target, settings);
                               return QList<FileOutcome>{
                                   walkThePlan(source, plan, settings, wantThumbnail, nullptr)};
                           })
        .front();
}

ConversionSettings SettingsForOutput(const ConversionSettings& settings, const OutputChoice& choice)
{
    ConversionSettings output = settings;
    output.fit = choice.fit;
    output.width = choice.width;
    output.height = choice.height;
    output.longSide = choice.longSide;
    output.percent = choice.percent;
    output.quality = choice.quality;
    output.extra.maxKb = choice.maxKb;
    output.extra.neverEnlarge = choice.neverEnlarge;
    output.extra.smallerPng = choice.smallerPng;
    return output;
}

QList<FileOutcome> ConvertOutputs(const ConversionSource& source, const QList<OutputTarget>& outputs,
                                  const ConversionSettings& settings, bool wantThumbnail)
{
    std::vector<OutputWalk> walks;
    for (const OutputTarget& output : outputs)
        walks.push_back({output.target, SettingsForOutput(settings, output.choice), output.choice.label});
    return withinTheLimits(settings, int(walks.size()),
                           [&] { return walkEveryOutput(source, walks, wantThumbnail); });
}

FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail)
{
    return Convert({source, Picture()}, target, settings, wantThumbnail);
}

} // namespace brimvale
