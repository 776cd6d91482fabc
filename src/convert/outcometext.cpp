#include "convert/outcometext.h"

#include <QCoreApplication>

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
            return QCoreApplication::translate("Outcome", "%1: %2 cannot be written (%3)")
                .arg(nameOf(outcome.source), nameOf(outcome.target), outcome.reason);
        return QStringLiteral("%1: %2").arg(nameOf(outcome.source), outcome.reason);
    case OutcomeReader::Window:
        // The status line names the picture itself; only the output is named here, even when it is the
        // original being replaced.
        if (outcome.writeFailed)
            return QCoreApplication::translate("Outcome", "%1 cannot be written (%2)")
                .arg(nameOf(outcome.target), outcome.reason);
        return outcome.reason;
    case OutcomeReader::Terminal:
        // The path comes first, as in any tool's message, and it is the path to look at.
        if (outputInTheWay)
            return QCoreApplication::translate("Outcome", "%1: %2 (the output of %3)")
                .arg(nameOf(outcome.target), outcome.reason, nameOf(outcome.source));
        return QStringLiteral("%1: %2").arg(nameOf(outcome.source), outcome.reason);
    }
    return outcome.reason;
}

QString dropped(const FileOutcome& outcome, OutcomeReader reader,
                const std::function<QString(const QString&)>& nameOf)
{
    if (reader == OutcomeReader::Window)
        return QCoreApplication::translate("Outcome", "%1 was converted, but it %2.")
            .arg(nameOf(outcome.source), outcome.dropped);
    return QCoreApplication::translate("Outcome", "%1: converted, but it %2")
        .arg(nameOf(outcome.source), outcome.dropped);
}

// A note that changes what the user expects of the written file; "already at size" and the quality a
// limit took are merely informative.
bool mustBeTold(const FileOutcome& outcome)
{
    return outcome.overTarget || outcome.besideOriginal || outcome.replacedExisting;
}

QString note(const FileOutcome& outcome, OutcomeReader reader,
             const std::function<QString(const QString&)>& nameOf)
{
    switch (reader) {
    case OutcomeReader::ResultsList:
        // Listed under the heading of notes on the converted files: every note is worth a line.
        return QStringLiteral("%1: %2").arg(nameOf(outcome.source), outcome.note);
    case OutcomeReader::Window:
        // What the command line says on standard error is said in the window too, in the same words: a
        // missed file-size limit, an original kept beside its output, a file taken over.
        if (mustBeTold(outcome))
            return QCoreApplication::translate("Outcome", "%1 was converted; %2.")
                .arg(nameOf(outcome.source), outcome.note);
        return QString();
    case OutcomeReader::Terminal:
        // Only what a script's user must know is said on standard error; the rest is in the JSON report.
        if (mustBeTold(outcome))
            return QCoreApplication::translate("Outcome", "%1: converted; %2")
                .arg(nameOf(outcome.source), outcome.note);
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

QStringList UndoSummary(const UndoReport& report)
{
    const int originals = report.restored + int(report.leftAlone.size()) - (report.created - report.removed);
    QStringList said;
    if (originals > 0 || report.created == 0)
        said << QCoreApplication::translate("Undo", "%1 of %n originals put back.", nullptr, originals)
                    .arg(report.restored);
    if (report.created > 0)
        said << QCoreApplication::translate(
                    "Undo", "%1 of %n files written beside their originals moved to the Trash.", nullptr,
                    report.created)
                    .arg(report.removed);
    return said;
}

QString UndoMessage(const UndoReport& report)
{
    if (!report.found)
        return report.problem.isEmpty()
                   ? QCoreApplication::translate(
                         "Undo", "Nothing to undo: no run has replaced originals since the last undo.")
                   : QCoreApplication::translate("Undo", "Nothing was put back: %1.").arg(report.problem);
    QString text = UndoSummary(report).join(QLatin1Char('\n'));
    if (!report.leftAlone.isEmpty())
        text += QLatin1String("\n\n") + QCoreApplication::translate("Undo", "Left as they are:") +
                QLatin1Char('\n') + report.leftAlone.join(QLatin1Char('\n'));
    return text;
}

} // namespace brimvale
