/*
 * Predicts the size of a conversion's output without writing it, by running DecideConversion,
 * RenderConversion and EncodeConversion and measuring the bytes they produce. PredictOutputSize
 * sets up the settings' stop, time and memory limits around one prediction. EstimateOutputsSize
 * predicts an evenly spread sample chosen by SamplePositions and scales their mean to the whole
 * list. The text functions turn the resulting OutputSize into the lines a window shows.
 */
#include "convert/outputsize.h"

#include "convert/stages.h"
#include "files/safewrite.h"
#include "imaging/worklimits.h"
#include "state/numberformat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>

namespace brimvale
{

namespace
{

OutputSize nothingWritten(const QString& reason)
{
    // Kind stays None with zero bytes; only the reason is filled in.
    OutputSize size;
    size.reason = reason;
    return size;
}

OutputSize stopped()
{
    return nothingWritten(QCoreApplication::translate("Conversion", "stopped before it was finished"));
}

// The stages of Convert() up to the bytes it would write.
OutputSize predictWithinLimits(const ConversionSource& source, const QString& target,
                               const ConversionSettings& settings)
{
    // A refused plan carries the conversion's own reason, so the prediction says exactly why
    // nothing would be written.
    const ConversionPlan plan = DecideConversion(source, target, settings);
    switch (plan.step) {
    case ConversionPlan::Step::Refuse:
        return nothingWritten(plan.outcome.reason);
    case ConversionPlan::Step::CopyAsIs: {
        // The source's bytes as they are: copied, or an original left in place where it could have been
        // replaced.
        if (plan.original) {
            // The target is the source itself: it is kept only if it could have been replaced, so
            // a link or a read-only original predicts the same refusal that CopyAsIs gives.
            if (const QString refusal = ReplaceProblem(target); !refusal.isEmpty())
                return nothingWritten(refusal);
        }
        const QFileInfo file(source.path);
        if (!file.isReadable())
            return nothingWritten(QCoreApplication::translate("Conversion", "could not be read"));
        OutputSize size;
        size.kind = OutputSize::Kind::Exact;
        // A copy writes the source's bytes unchanged, so its file size is the exact answer.
        size.bytes = file.size();
        size.sampled = size.files = 1;
        return size;
    }
    case ConversionPlan::Step::Convert:
        break;
    }
    FileOutcome outcome = plan.outcome;
    // No thumbnail is asked for, since only the bytes matter; both stages record their failure
    // reason in `outcome`.
    const std::optional<vips::VImage> image = RenderConversion(source, plan, settings, false, outcome);
    if (!image)
        return nothingWritten(outcome.reason);
    // EncodeConversion may hand back the original's bytes when they are fewer, so that choice
    // counts here too.
    const QByteArray bytes = EncodeConversion(*image, plan, settings, outcome);
    if (bytes.isEmpty())
        return nothingWritten(outcome.reason);
    OutputSize size;
    size.kind = OutputSize::Kind::Exact;
    size.bytes = bytes.size();
    size.sampled = size.files = 1;
    return size;
}

} // namespace

OutputSize PredictOutputSize(const ConversionSource& source, const QString& target,
                             const ConversionSettings& settings)
{
    // A stop that is already set skips the work entirely.
    if (settings.stop && settings.stop->load())
        return stopped();
    // The same limits a conversion works within: a picture that would be stopped there is stopped here.
    WorkLimits limits;
    // Zero or a negative value sets no deadline.
    if (settings.secondsPerFile > 0) {
        limits.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(settings.secondsPerFile);
        limits.seconds = settings.secondsPerFile;
    }
    limits.stop = settings.stop;
    limits.memoryBytes = settings.policy.memoryBytes;
    const WorkLimitsScope scope(limits);
    OutputSize size = predictWithinLimits(source, target, settings);
    // A stage that failed because the limits ended the work reports that instead of its own
    // generic failure.
    if (size.kind == OutputSize::Kind::None && !WorkStoppedReason().isEmpty())
        size.reason = WorkStoppedReason();
    return size;
}

QList<int> SamplePositions(int count, int samples)
{
    QList<int> positions;
    // A count or sample number of zero or less gives an empty list.
    if (count <= 0 || samples <= 0)
        return positions;
    const int taken = std::min(count, samples);
    // A single sample is the first item; the formula below would divide by zero here.
    if (taken == 1)
        return {0};
    for (int i = 0; i < taken; ++i)
        positions.append(int((qint64(i) * (count - 1) + (taken - 1) / 2) / (taken - 1)));
    return positions;
}

OutputSize EstimateOutputsSize(const QStringList& sources,
                               const std::function<QString(const QString& source)>& targetFor,
                               const ConversionSettings& settings, int samples)
{
    qint64 sum = 0;
    int sampled = 0;
    int writing = 0;
    QString reason;
    for (const int position : SamplePositions(int(sources.size()), samples)) {
        const QString& source = sources[position];
        // An empty Picture makes each sample be read from its file.
        const OutputSize one = PredictOutputSize({source, Picture()}, targetFor(source), settings);
        // Checked after each prediction, so a stop during the sampling makes the whole estimate a
        // stop rather than a partial sum.
        if (settings.stop && settings.stop->load())
            return stopped();
        ++sampled;
        if (one.kind == OutputSize::Kind::None) {
            // Only the last refusal's reason is kept, for the case where no sample writes
            // anything.
            reason = one.reason;
            continue;
        }
        ++writing;
        sum += one.bytes;
    }
    // An empty list also lands here, with an empty reason.
    if (writing == 0)
        return nothingWritten(reason);
    OutputSize size;
    size.kind = OutputSize::Kind::About;
    // Refused files in the sample stand for refused files in the folder: the mean is over all of it.
    size.bytes = qint64(double(sum) / sampled * sources.size() + 0.5);
    size.sampled = sampled;
    size.files = int(sources.size());
    return size;
}

QString OutputSizeText(const OutputSize& size, const QLocale& locale)
{
    switch (size.kind) {
    case OutputSize::Kind::None:
        return QCoreApplication::translate("OutputSize", "Nothing would be written: %1").arg(size.reason);
    case OutputSize::Kind::Exact:
        // Single files count in KB of 1000, so anything below 1000 bytes reads as under 1 KB.
        if (size.bytes < 1000)
            return QCoreApplication::translate("OutputSize", "Estimated new size: under 1 KB");
        return QCoreApplication::translate("OutputSize", "Estimated new size: %1 KB")
            .arg(FormatFileKb(size.bytes, locale));
    case OutputSize::Kind::About:
        // Folder estimates count in KB of 1024 and truncate: 5,814,272 bytes shows as about 5,678
        // KB.
        if (size.bytes < 1024)
            return QCoreApplication::translate("OutputSize", "Estimated new size: under 1 KB");
        return QCoreApplication::translate("OutputSize", "Estimated new size: about %1 KB")
            .arg(FormatGrouped(size.bytes / 1024, locale));
    }
    // Reached only for a Kind outside the three named ones.
    return QString();
}

QString OutputBytesText(const OutputSize& size, const QLocale& locale)
{
    switch (size.kind) {
    case OutputSize::Kind::None:
        break;
    case OutputSize::Kind::Exact:
        // Only exactly one byte takes the singular; 0 reads as "0 bytes".
        return size.bytes == 1 ? QCoreApplication::translate("OutputSize", "1 byte")
                               : QCoreApplication::translate("OutputSize", "%1 bytes")
                                     .arg(FormatGrouped(size.bytes, locale));
    case OutputSize::Kind::About:
        // An estimate always takes the plural form.
        return QCoreApplication::translate("OutputSize", "about %1 bytes")
            .arg(FormatGrouped(size.bytes, locale));
    }
    return QString();
}

QString OutputSizeWorkingText()
{
    return QCoreApplication::translate("OutputSize", "Estimated new size: working it out...");
}

} // namespace brimvale
