#pragma once

#include "state/sharedstate.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace brimvale
{

// The status line's text at start-up and after a reset.
QString InitialStatusText();

// The status line's text for a keyword ("newimage", "replaceimage", "donenewimage", "donemodified",
// "pickfolder", "reset"); nothing for any other keyword. `width` and `height` are those of the image
// currently held, used by "newimage".
std::optional<QString> StatusText(const QString& keyword, const SharedState& state, int width, int height,
                                  const QLocale& locale = QLocale::system());

// The status line's text when a conversion wrote nothing.
QString NotConvertedStatusText(const QString& sourceTitle, const QString& reason);

// The message when no program could be started to show the preview written at `path`.
QString PreviewNotShownText(const QString& path);

// The size report of a preview file.
QString PreviewSizeText(qint64 bytes, const QLocale& locale = QLocale::system());

} // namespace brimvale
