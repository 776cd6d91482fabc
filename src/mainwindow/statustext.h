#pragma once

#include "state/sharedstate.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace brimvale
{

// The status line's text at start-up and after a reset.
QString InitialStatusText();

// The file a single conversion would read and the one it would write, as the conversion itself
// decides it (ConvertedTargetFor).
struct PromisedOutput {
    QString sourcePath;
    QString targetPath; // empty when there is nowhere to write
};

// The output the conversion of the picture titled `state.SourceTitle` writes when it sits in no
// particular folder: enough for a line that names files, not folders.
PromisedOutput PromisedOutputOf(const SharedState& state);

// The status line's text for a keyword ("newimage", "replaceimage", "pickfolder", "reset"); nothing for
// any other keyword. `width` and `height` are those of the image currently held, used by "newimage".
// The file named after the arrow, and whether the original is said to be modified, come from `promised`
// (PromisedOutputOf the state, in the mode the keyword names, when none is given): a HEIC picture in
// modify mode is kept and its JPEG written beside it, so the line names that JPEG instead of cautioning
// about the original.
std::optional<QString> StatusText(const QString& keyword, const SharedState& state, int width, int height,
                                  const QLocale& locale = QLocale(),
                                  const std::optional<PromisedOutput>& promised = std::nullopt);

// The name the status line gives the file written: its own name beside the source, its full path
// anywhere else (a screen capture's desktop, a chosen output folder).
QString PromisedName(const PromisedOutput& promised);

// The status line's text after a single conversion wrote `targetPath` from `sourcePath`: the original
// "permanently modified" only when the file written is the source itself, otherwise the file really
// created (its own name and extension) "in the same folder" or in the folder it went to.
QString ConvertedStatusText(const QString& sourcePath, const QString& targetPath);

// The status line's text after a recipe made several outputs of one picture: every file written, by its
// own name, and how many of the outputs could not be written (their reasons are in the results window).
QString RecipeStatusText(const QStringList& writtenPaths, int notWritten);

// The status line's text when a conversion wrote nothing.
QString NotConvertedStatusText(const QString& sourceTitle, const QString& reason);

// The message when no program could be started to show the preview written at `path`.
QString PreviewNotShownText(const QString& path);

// The size report of a preview file.
QString PreviewSizeText(qint64 bytes, const QLocale& locale = QLocale());

} // namespace brimvale
