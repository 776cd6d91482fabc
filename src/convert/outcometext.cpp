#include "convert/outcometext.h"

namespace brimvale
{

namespace
{

QString failure(const FileOutcome& outcome, OutcomeReader reader,
                const std::function<QString(const QString&)>& nameOf)
{
    const bool outputInTheWay =
        outcome.writeFailed && !outcome.target.isEmpty() && outcome.target != outcome.source;
    switch (reader) {
    case OutcomeReader::ResultsList:
        if (outputInTheWay)
            return QStringLiteral("%1: %2 cannot be written (%3)")
                .arg(nameOf(outcome.source), nameOf(outcome.target), outcome.reason);
        return QStringLiteral("%1: %2").arg(nameOf(outcome.source), outcome.reason);
    case OutcomeReader::Window:
        // The status line names the picture itself; only the output is named here, even when it is the
        // original being replaced.
        if (outcome.writeFailed)
            return QStringLiteral("%1 cannot be written (%2)").arg(nameOf(outcome.target), outcome.reason);
        return outcome.reason;
    case OutcomeReader::Terminal:
        // The path comes first, as in any tool's message, and it is the path to look at.
        if (outputInTheWay)
            return QStringLiteral("%1: %2 (the output of %3)")
                .arg(nameOf(outcome.target), outcome.reason, nameOf(outcome.source));
        return QStringLiteral("%1: %2").arg(nameOf(outcome.source), outcome.reason);
    }
    return outcome.reason;
}

QString dropped(const FileOutcome& outcome, OutcomeReader reader,
                const std::function<QString(const QString&)>& nameOf)
{
    if (reader == OutcomeReader::Window)
        return QStringLiteral("%1 was converted, but it %2.").arg(nameOf(outcome.source), outcome.dropped);
    return QStringLiteral("%1: converted, but it %2").arg(nameOf(outcome.source), outcome.dropped);
}

QString note(const FileOutcome& outcome, OutcomeReader reader,
             const std::function<QString(const QString&)>& nameOf)
{
    switch (reader) {
    case OutcomeReader::ResultsList:
        // Listed under the heading of notes on the converted files: every note is worth a line.
        return QStringLiteral("%1: %2").arg(nameOf(outcome.source), outcome.note);
    case OutcomeReader::Window:
        return QString();
    case OutcomeReader::Terminal:
        // Only what a script's user must know is said on standard error; the rest is in the JSON report.
        if (outcome.overTarget || outcome.besideOriginal || outcome.replacedExisting)
            return QStringLiteral("%1: converted; %2").arg(nameOf(outcome.source), outcome.note);
        return QString();
    }
    return QString();
}

} // namespace

OutcomeSentences DescribeOutcome(const FileOutcome& outcome, OutcomeReader reader,
                                 const std::function<QString(const QString&)>& nameOf, bool libraryWords)
{
    OutcomeSentences said;
    if (!outcome.written) {
        said.failure = failure(outcome, reader, nameOf);
        if (libraryWords && !outcome.detail.isEmpty())
            said.failure += QStringLiteral(" [libvips: %1]").arg(outcome.detail.simplified());
        return said;
    }
    if (!outcome.dropped.isEmpty())
        said.dropped = dropped(outcome, reader, nameOf);
    if (!outcome.note.isEmpty())
        said.note = note(outcome, reader, nameOf);
    return said;
}

} // namespace brimvale
