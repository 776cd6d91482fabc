/*
 * Builds two of the options dialog's outputs: a check that both typed size boxes hold something,
 * and the main window's status line after the new-or-modify choice changes.
 */
#include "options/optionsconfirm.h"

#include "convert/outputnames.h"
#include "state/numberformat.h"

#include <QCoreApplication>

namespace brimvale
{

std::optional<QString> TypedSizeProblem(const QString& width, const QString& height)
{
    // Only emptiness after trimming is checked, so "  " is reported while "abc" yields no problem
    // here.
    if (width.trimmed().isEmpty())
        return QCoreApplication::translate("OptionsConfirm", "Please enter a whole number for the Width");
    if (height.trimmed().isEmpty())
        return QCoreApplication::translate("OptionsConfirm", "Please enter a whole number for the Height");
    return std::nullopt;
}

QString ModifyChoiceStatusText(const SharedState& state, const QLocale& locale,
                               const std::optional<PromisedOutput>& promised)
{
    const QString title = state.SourceTitle.toText();
    const QString kb = FormatFileKb(qint64(state.SourceBytes.toNumber()), locale);
    const PromisedOutput output = promised.value_or(PromisedOutputOf(state));
    // The caution wording is used only when the modify flag is "m" and the promised output writes
    // back to the source path. With "m" but a different target, the arrow line is shown instead.
    if (state.ModifyFlag == QLatin1String("m") && output.targetPath == output.sourcePath)
        return QCoreApplication::translate("OptionsConfirm",
                                           "Caution: the original file: %1 size %2 kb will be modified")
            .arg(title, kb);
    // Unlike the line written when the image is loaded, this one names no pixel size.
    return QCoreApplication::translate("OptionsConfirm", "%1 (%2 kb)  ===>  %3")
        .arg(title, kb, PromisedName(output));
}

} // namespace brimvale
