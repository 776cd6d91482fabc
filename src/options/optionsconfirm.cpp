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

QString ModifyChoiceStatusText(const SharedState& state, const QLocale& locale)
{
    const QString title = state.SourceTitle.toText();
    const QString kb = FormatFileKb(qint64(state.SourceBytes.toNumber()), locale);
    if (state.ModifyFlag == QLatin1String("m"))
        return QStringLiteral("Caution: the original file: ") + title + QStringLiteral(" size ") + kb +
               QStringLiteral(" kb will be modified");
    // Unlike the line written when the image is loaded, this one names no pixel size.
    return title + QStringLiteral(" (") + kb + QStringLiteral(" kb)  ===>  ") + NewFileName(title);
}

} // namespace brimvale
