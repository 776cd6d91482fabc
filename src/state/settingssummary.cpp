#include "state/settingssummary.h"

#include "state/sizepresets.h"

namespace brimvale
{

QString SettingsSummary(const SharedState& state, SummaryMoment moment)
{
    const QString crlf = QStringLiteral("\r\n");
    const bool afterOptions = moment == SummaryMoment::OptionsConfirmed;
    QString text = QStringLiteral("Current settings:") + crlf;
    if (state.NewWidth.equals(kKeepOriginalSize))
        text += QStringLiteral("Size: No change");
    else
        text += QStringLiteral("Size: ") + state.NewWidth.toText() + QStringLiteral(" by ") +
                state.NewHeight.toText();
    text += crlf + QStringLiteral("Quality: ") + state.Quality + QStringLiteral("%") + crlf;
    text += state.ModifyFlag == QLatin1String("n") ? QStringLiteral("Create new image/s")
                                                   : QStringLiteral("Modify original image");
    text += crlf;
    // The two moments differ by a full stop and one hyphen; both wordings are deliberate.
    if (state.KeepAspect == 1)
        text +=
            afterOptions ? QStringLiteral("Maintain aspect ratio.") : QStringLiteral("Maintain aspect ratio");
    else
        text += QString(afterOptions ? 18 : 17, QLatin1Char('-'));
    if (afterOptions && state.WatermarkOn)
        text += crlf + QStringLiteral("Place text on images");
    for (const QString& line : ExtraSettingsSummary(state.Extra))
        text += crlf + line;
    return text;
}

} // namespace brimvale
