#pragma once

#include "state/value.h"

#include <QLocale>
#include <QString>

namespace brimvale
{

// The hint line of the results window after a single image.
QString SingleResultHint();

// The summary of a single conversion: the produced name (or "Original modified" for `modifyFlag` "m"),
// its size in kilobytes of 1000 bytes, and the configured height and width.
QString SingleResultSummary(const QString& modifyFlag, const QString& sourceTitle, qint64 resultBytes,
                            const Value& newWidth, const Value& newHeight,
                            const QLocale& locale = QLocale::system());

// The three texts of the results window after a folder: the path line, the summary (the output folder's
// size in kilobytes of 1024 bytes, on purpose: folders have always been counted that way) and the hint.
struct FolderResultTexts {
    QString path;
    QString summary;
    QString hint;
};
FolderResultTexts FolderResults(const QString& modifyFlag, const QString& folderPath, qint64 folderBytes,
                                const QLocale& locale = QLocale::system());

// What a folder batch did with its images.
struct BatchCounts {
    int converted = 0;
    // Refused: damaged, unreadable, not writable. Files a cancel left out are not counted.
    int notConverted = 0;
};

// "12 images converted" and, only when some were not, a second line such as "2 images could not be
// converted", so a partial batch is never reported as a complete success.
QString BatchCountText(const BatchCounts& counts);

// The hint shown while the pointer is over Browse, naming the folder Browse opens.
QString BrowseHint(const QString& folder);

} // namespace brimvale
