#pragma once

#include "state/value.h"

#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace brimvale
{

// The hint line of the results window after a single image.
QString SingleResultHint();

// The summary of a single conversion: the produced file's name (or "Original modified" when the file
// written replaced its source), its size in kilobytes of 1000 bytes, and the height and width written.
QString SingleResultSummary(const QString& producedName, bool originalModified, qint64 resultBytes,
                            QSize written, const QLocale& locale = QLocale());

// What a folder batch did with its images.
struct BatchCounts {
    int converted = 0;
    // Refused: damaged, unreadable, not writable. Files a cancel left out are not counted.
    int notConverted = 0;
    bool cancelled = false;    // stopped by the user before every file was done
    int total = 0;             // files in the batch, done or not
    bool folderCreated = true; // the resized-images folder was made by this batch (new-files mode)
    QStringList failures;      // one line per file not converted: its name and why
    QStringList notes;         // one line per file converted without what its format cannot hold
    // The bytes of the files this run wrote into the resized-images folder; without it the whole folder
    // is measured, files of earlier runs included.
    std::optional<qint64> writtenBytes;
    QString newFilesFolder; // where the new files went; empty: the folder's resized-images folder
    QStringList outputs;    // a recipe's run: one line per file written, its output's label and its name
};

// The headline of the results window: the processing completed, or was cancelled after so many files.
QString ResultHeadline(const std::optional<BatchCounts>& counts);

// The three texts of the results window after a folder: the path line, the summary (the output folder's
// size in kilobytes of 1024 bytes, on purpose: folders have always been counted that way) and the hint.
// With the batch's counts, nothing claims what did not happen: modify mode with no file converted says
// no original was modified, and an output folder that was already there is not said to be created.
struct FolderResultTexts {
    QString path;
    QString summary;
    QString hint;
};
FolderResultTexts FolderResults(const QString& modifyFlag, const QString& folderPath, qint64 folderBytes,
                                const std::optional<BatchCounts>& counts = std::nullopt,
                                const QLocale& locale = QLocale());

// "12 images converted" and, only when some were not, a second line such as "2 images could not be
// converted", so a partial batch is never reported as a complete success.
QString BatchCountText(const BatchCounts& counts);

// The hint shown while the pointer is over Browse, naming the folder Browse opens.
QString BrowseHint(const QString& folder);

} // namespace brimvale
