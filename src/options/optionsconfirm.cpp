#include "options/optionsconfirm.h"

#include "convert/outputnames.h"
#include "state/numberformat.h"

namespace brimvale
{

std::optional<QString> TypedSizeProblem(const QString& width, const QString& height)
{
    if (width.trimmed().isEmpty())
        return QStringLiteral("Please enter a whole number for the Width");
    if (height.trimmed().isEmpty())
        return QStringLiteral("Please enter a whole number for the Height");
    return std::nullopt;
}

QString ModifyChoiceStatusText(const SharedState& state, const QLocale& locale,
                               const std::optional<PromisedOutput>& promised)
{
    const QString title = state.SourceTitle.toText();
    const QString kb = FormatFileKb(qint64(state.SourceBytes.toNumber()), locale);
    const PromisedOutput output = promised.value_or(PromisedOutputOf(state));
    if (state.ModifyFlag == QLatin1String("m") && output.targetPath == output.sourcePath)
        return QStringLiteral("Caution: the original file: ") + title + QStringLiteral(" size ") + kb +
               QStringLiteral(" kb will be modified");
    // Unlike the line written when the image is loaded, this one names no pixel size.
    return title + QStringLiteral(" (") + kb + QStringLiteral(" kb)  ===>  ") + PromisedName(output);
}

} // namespace brimvale
