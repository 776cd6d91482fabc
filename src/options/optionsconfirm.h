#pragma once

#include "state/sharedstate.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace brimvale
{

// Why a typed size cannot be stored ("Specify my own size" with an emptied box), or nothing. The width
// is checked first.
std::optional<QString> TypedSizeProblem(const QString& width, const QString& height);

// The main window's line for the loaded file after the new-or-modify choice was changed in the options
// dialog: the caution line for "m", the planned new file's name for any other choice.
QString ModifyChoiceStatusText(const SharedState& state, const QLocale& locale = QLocale::system());

} // namespace brimvale
