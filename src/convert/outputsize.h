#pragma once

#include "convert/conversion.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace brimvale
{

// How large the output of the current settings would be, before anything is written.
struct OutputSize {
    enum class Kind {
        None,  // nothing would be written (or the work was stopped): `reason` says why
        Exact, // one picture, encoded as the conversion would encode it: `bytes` to the byte
        About, // a folder, from a sample of its pictures
    };
    Kind kind = Kind::None;
    qint64 bytes = 0;
    QString reason;
    int sampled = 0; // pictures encoded (a folder's sample)
    int files = 0;   // pictures the estimate stands for
};

// The size in bytes of the file Convert(source, target, settings) would write, made by the very stages
// Convert runs (decide, render, encode), so every choice that weighs on it (size and fit, quality, target
// file size, format, metadata, watermark and logo, never larger than the original, a picture copied as it
// is) counts, and nothing is written. None, with the conversion's own reason, where it would write
// nothing; the settings' stop and time limit hold as in a conversion.
OutputSize PredictOutputSize(const ConversionSource& source, const QString& target,
                             const ConversionSettings& settings);

// Up to `samples` positions spread evenly over `count` items, first and last included, in order.
QList<int> SamplePositions(int count, int samples);

// About how large the outputs of the picture files `sources` would be together: up to `samples` of them,
// spread over the list, predicted exactly (PredictOutputSize to `targetFor` each one's path) and their mean
// scaled by the count. Files that would write nothing count as nothing; None when no sampled file would
// write anything, or when the settings' stop was set.
OutputSize EstimateOutputsSize(const QStringList& sources,
                               const std::function<QString(const QString& source)>& targetFor,
                               const ConversionSettings& settings, int samples = 5);

// The line that shows an output size: "Estimated new size: 1,234 KB" for a single picture (kilobytes of
// 1000 bytes), "Estimated new size: about 5,678 KB" for a folder (of 1024, as folder sizes are shown), in
// the locale's digit grouping; for nothing to write, the reason.
QString OutputSizeText(const OutputSize& size, const QLocale& locale = QLocale());

// The same size to the byte, for a closer look ("1,234,567 bytes", "about 5,814,272 bytes"); empty when
// nothing would be written.
QString OutputBytesText(const OutputSize& size, const QLocale& locale = QLocale());

// The line while the size is being worked out.
QString OutputSizeWorkingText();

} // namespace brimvale
