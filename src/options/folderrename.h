#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace brimvale
{

// The files the rename tool works on: every picture type the program reads (from its format table, HEIC
// and WebP included), and PCX too.
QString RenamePatterns(); // "*.pcx;*.ico;*.bmp;..."

// A file name's extension from its last dot on, dot included (".jpeg"); empty when there is no dot.
QString FileExtension(const QString& name);

// The name a listed file tries first: base + its 1-based position + its own extension.
QString FirstChoiceName(const QString& baseName, qsizetype position, const QString& fileName);

// Whether the name already carries the base name (case-sensitive prefix), so renaming it again is skipped.
// An empty base name matches every file.
bool AlreadyRenamed(const QString& fileName, const QString& baseName);

// One file's move from one name to another in the folder, with the file it moved (so it can be moved
// back only while the name still leads to that very file).
struct NameChange {
    QString from;
    QString to;
    dev_t device = 0;
    ino_t inode = 0;
};

// What a rename run will do, worked out before anything is renamed, for the user to see first.
struct RenamePlan {
    struct Item {
        QString from;        // the picture's name now
        QString to;          // its new name
        QString sidecarFrom; // its sidecar (<name>.xmp of the same base name, any case), when it has one
        QString sidecarTo;   // the sidecar's new name: the picture's new base name, the sidecar's extension
    };
    QList<Item> items;  // in list order
    int skipped = 0;    // names that already began with the base name
    qint64 counter = 1; // the collision counter after planning: a run goes on from here
};

// The plan for `names` (all directly in `folder`, in list order) and `baseName`, by the rules of
// RenameFolderImages: a name is taken when anything has it on disk (a dangling link too) or an earlier
// item of the plan takes it; for a picture with a sidecar, its sidecar's new name must be free as well.
// A sidecar goes with the first picture of its base name.
RenamePlan PlanFolderRename(const QString& folder, const QStringList& names, const QString& baseName);

// The plan as the user sees it before anything happens: "old → new", one line per file, sidecars included.
QStringList RenamePlanLines(const RenamePlan& plan);

struct RenameOutcome {
    int renamed = 0;
    int skipped = 0;        // names that already began with the base name
    QStringList failed;     // names the file system refused to rename
    QStringList newNames;   // in list order, for the files that were renamed
    QList<NameChange> done; // every rename made, sidecars included, in the order made: what undo takes back
};

// Carries out `plan` in `folder`: each picture (then its sidecar) is renamed without ever replacing a
// name; a name taken since the plan was made sends the picture on to the next free number of the shared
// counter. A refused rename is recorded and the run goes on; a sidecar that cannot follow stays as it is.
RenameOutcome RunRenamePlan(const QString& folder, const RenamePlan& plan, const QString& baseName);

struct RenameUndoOutcome {
    int restored = 0;      // files that got their old names back
    QStringList leftAlone; // "<name>: <reason>" for each file left as it is
};

// Takes back the renames `done` made in `folder`, latest first: each file gets its old name back, unless
// its new name no longer leads to the file the run renamed, or its old name has been taken since; those
// are left as they are and named.
RenameUndoOutcome UndoFolderRename(const QString& folder, const QList<NameChange>& done);

// PlanFolderRename then RunRenamePlan: renames `names` (in that order, all directly in `folder`) to
// base1.ext, base2.ext, ...: a file whose name already begins with the base name is skipped but keeps its
// number; a taken name is never replaced; a shared counter, starting at 1, finds the next free number
// instead. A refused rename is recorded and the run goes on with the next file.
RenameOutcome RenameFolderImages(const QString& folder, const QStringList& names, const QString& baseName);

} // namespace brimvale
