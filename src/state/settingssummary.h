#pragma once

#include "state/sharedstate.h"

#include <QString>

namespace brimvale
{

// When the summary is built: the two moments word a few lines differently.
enum class SummaryMoment { StartUp, OptionsConfirmed };

// The settings summary shown on the main window, lines joined by CR LF without a final one.
QString SettingsSummary(const SharedState& state, SummaryMoment moment);

} // namespace brimvale
