#pragma once

#include <QString>
#include <QStringList>

namespace brimvale
{

// The files the rename tool works on: a wider set than the converter reads (icons and PCX too).
QString RenamePatterns(); // "*.pcx;*.ico;*.bmp;..."

// A file name's extension from its last dot on, dot included (".jpeg"); empty when there is no dot.
QString FileExtension(const QString& name);

// The name a listed file tries first: base + its 1-based position + its own extension.
QString FirstChoiceName(const QString& baseName, qsizetype position, const QString& fileName);

// Whether the name already carries the base name (case-sensitive prefix), so renaming it again is skipped.
// An empty base name matches every file.
bool AlreadyRenamed(const QString& fileName, const QString& baseName);

struct RenameOutcome {
    int renamed = 0;
    int skipped = 0;      // names that already began with the base name
    QStringList failed;   // names the file system refused to rename
    QStringList newNames; // in list order, for the files that were renamed
};

// Renames `names` (in that order, all directly in `folder`) to base1.ext, base2.ext, ...: a file whose name
// already begins with the base name is skipped but keeps its number; a taken name is never replaced; a
// shared counter, starting at 1, finds the next free number instead. A refused rename is recorded and the
// run goes on with the next file.
RenameOutcome RenameFolderImages(const QString& folder, const QStringList& names, const QString& baseName);

} // namespace brimvale
