#pragma once

#include "mainwindow/statustext.h"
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
// dialog: the caution line when the original itself is overwritten, otherwise the name of the file the
// conversion writes (`promised`, or PromisedOutputOf the state when none is given).
QString ModifyChoiceStatusText(const SharedState& state, const QLocale& locale = QLocale::system(),
                               const std::optional<PromisedOutput>& promised = std::nullopt);

} // namespace brimvale
