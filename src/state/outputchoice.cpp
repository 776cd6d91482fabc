/*
 * Converts fit modes to and from their option words through one shared table, and checks that an
 * output label can be used in a file name.
 */
#include "state/outputchoice.h"

#include <QRegularExpression>
#include <array>
#include <utility>

namespace brimvale
{

namespace
{

constexpr std::array<std::pair<FitMode, const char*>, 5> kFitNames{{
    {FitMode::Width, "width"},
    {FitMode::Within, "within"},
    {FitMode::LongSide, "long-side"},
    {FitMode::Percent, "percent"},
    {FitMode::Fill, "fill"},
}};

} // namespace

QString FitModeName(FitMode mode)
{
    for (const auto& [fit, name] : kFitNames) {
        if (fit == mode)
            return QLatin1String(name);
    }
    // A value outside the five enumerators is written as "width".
    return QStringLiteral("width");
}

std::optional<FitMode> FitModeFromName(const QString& name)
{
    for (const auto& [fit, word] : kFitNames) {
        // Case-sensitive: "Width" names no mode.
        if (name == QLatin1String(word))
            return fit;
    }
    return std::nullopt;
}

bool ValidOutputLabel(const QString& label)
{
    // Compiled once, on the first call.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return pattern.match(label).hasMatch();
}

} // namespace brimvale
