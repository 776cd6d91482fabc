#pragma once

#include "state/sharedstate.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace brimvale
{

// The status line's text at start-up and after a reset.
QString InitialStatusText();

// The status line's text for a keyword ("newimage", "replaceimage", "pickfolder", "reset"); nothing for
// any other keyword. `width` and `height` are those of the image currently held, used by "newimage".
std::optional<QString> StatusText(const QString& keyword, const SharedState& state, int width, int height,
                                  const QLocale& locale = QLocale::system());

// The status line's text after a single conversion wrote `targetPath` from `sourcePath`: the original
// "permanently modified" only when the file written is the source itself, otherwise the file really
// created (its own name and extension) "in the same folder" or in the folder it went to.
QString ConvertedStatusText(const QString& sourcePath, const QString& targetPath);

// The status line's text when a conversion wrote nothing.
QString NotConvertedStatusText(const QString& sourceTitle, const QString& reason);

// The message when no program could be started to show the preview written at `path`.
QString PreviewNotShownText(const QString& path);

// The size report of a preview file.
QString PreviewSizeText(qint64 bytes, const QLocale& locale = QLocale::system());

} // namespace brimvale
