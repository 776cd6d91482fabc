/*
 * Composes the main window's settings summary from SharedState: size, quality, new-or-modify,
 * aspect, an optional text-placement line and one line per extra setting. The moment chooses
 * between two aspect wordings and decides whether the text-placement line appears.
 */
#include "state/settingssummary.h"

#include "state/sizepresets.h"

#include <QCoreApplication>

namespace brimvale
{

QString SettingsSummary(const SharedState& state, SummaryMoment moment)
{
    const QString crlf = QStringLiteral("\r\n");
    const bool afterOptions = moment == SummaryMoment::OptionsConfirmed;
    QString text = QCoreApplication::translate("SettingsSummary", "Current settings:") + crlf;
    // equals reads a text numerically, so a width loaded from the file as "9999" also reports no
    // change.
    if (state.NewWidth.equals(kKeepOriginalSize))
        text += QCoreApplication::translate("SettingsSummary", "Size: No change");
    else
        text += QCoreApplication::translate("SettingsSummary", "Size: %1 by %2")
                    .arg(state.NewWidth.toText(), state.NewHeight.toText());
    text += crlf + QCoreApplication::translate("SettingsSummary", "Quality: %1%").arg(state.Quality) + crlf;
    // Any flag other than "n", empty included, is reported as modifying the original.
    text += state.ModifyFlag == QLatin1String("n")
                ? QCoreApplication::translate("SettingsSummary", "Create new image/s")
                : QCoreApplication::translate("SettingsSummary", "Modify original image");
    text += crlf;
    // The two moments differ by a full stop and one hyphen; both wordings are deliberate.
    if (state.KeepAspect == 1)
        text += afterOptions ? QCoreApplication::translate("SettingsSummary", "Maintain aspect ratio.")
                             : QCoreApplication::translate("SettingsSummary", "Maintain aspect ratio");
    else
        text += QString(afterOptions ? 18 : 17, QLatin1Char('-'));
    if (afterOptions && state.WatermarkOn)
        text += crlf + QCoreApplication::translate("SettingsSummary", "Place text on images");
    for (const QString& line : ExtraSettingsSummary(state.Extra))
        text += crlf + line;
    return text;
}

} // namespace brimvale
