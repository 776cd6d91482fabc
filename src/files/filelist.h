#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brimvale
{

// The image patterns the main window's folder list and the batch use.
QString ImagePatterns(); // "*.bmp;*.dib;*.jpg;..."

// Names (without folder) of the entries directly in `folder` that match any of the ';'-separated
// patterns, case-insensitively, sorted by name. Folders never match. With `skipHidden`, names starting
// with a dot and files marked hidden are left out. An unreadable folder gives `ok` false and no names.
QStringList FileList(const QString& folder, const QString& patterns, bool skipHidden = false,
                     bool* ok = nullptr);

// Whether a file name's bytes come back unchanged from the program's text for them: a name that is not
// valid UTF-8 would come back as another name (its odd bytes as U+FFFD), which may lead to another file.
bool NameSurvivesAsText(const QByteArray& name);

// Pictures directly in `folder` (not hidden, matching ImagePatterns()) whose names are not valid UTF-8,
// which FileList cannot give: their names as far as they can be shown, sorted.
QStringList UnnamablePictures(const QString& folder);

} // namespace brimvale
