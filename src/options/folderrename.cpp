/*
 * Plans, carries out and takes back the renaming of a folder's pictures to a base name plus a
 * number, moving each picture's XMP sidecar along with it. PlanFolderRename picks every new name
 * in advance, checking both the disk (by lstat) and the names it has already planned.
 * RunRenamePlan then renames with RenameNoReplace, takes fresh numbers from the plan's counter
 * when a name was taken in the meantime, and records each rename with the device and inode of the
 * file it moved. UndoFolderRename walks those records backwards and moves a file back only while
 * its new name still leads to that same device and inode.
 */
#include "options/folderrename.h"

#include "files/filerename.h"
#include "imaging/formats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <sys/stat.h>

namespace brimvale
{

namespace
{

// Any entry counts, a dangling link included: its name is taken just the same.
bool nameTaken(const QString& path)
{
    struct stat info;
    // lstat rather than stat, so a link is looked at itself instead of being followed; any
    // failure, not only a missing entry, counts as free.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// A picture's name without its extension: what its sidecar is named after.
QString stemOf(const QString& name)
{
    // The extension's dot goes too: "Photo.XMP" gives "Photo", a name without a dot is kept whole,
    // and ".hidden" gives an empty stem.
    return name.left(name.size() - FileExtension(name).size());
}

// The sidecars in the folder by their lower-case base name ("photo" for Photo.XMP).
QHash<QString, QString> sidecarsIn(const QDir& dir)
{
    QHash<QString, QString> sidecars;
    // Hidden and system files are listed as well, so a sidecar is found whatever its attributes.
    const QStringList names =
        dir.entryList({QStringLiteral("*.xmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // The extension is checked again here without regard to case, so only names whose last
        // extension is .xmp in some case are taken; two sidecars that differ only in case share a
        // key and the later one listed wins.
        if (FileExtension(name).compare(QLatin1String(".xmp"), Qt::CaseInsensitive) == 0)
            sidecars.insert(stemOf(name).toLower(), name);
    }
    return sidecars;
}

} // namespace

QString RenamePatterns()
{
    // The described set first; every type the converter reads is added from the format table.
    QStringList patterns{QStringLiteral("*.pcx"), QStringLiteral("*.ico"),  QStringLiteral("*.bmp"),
                         QStringLiteral("*.dib"), QStringLiteral("*.jpg"),  QStringLiteral("*.jpeg"),
                         QStringLiteral("*.jpe"), QStringLiteral("*.jfif"), QStringLiteral("*.tiff"),
                         QStringLiteral("*.tif"), QStringLiteral("*.png"),  QStringLiteral("*.gif")};
    // Formats without a reader are skipped; new extensions are appended, so the fixed list keeps
    // its order and no pattern appears twice.
    for (const FormatInfo& format : Formats()) {
        if (format.reader == Codec::None)
            continue;
        for (const char* extension : format.names) {
            const QString pattern = QStringLiteral("*.") + QLatin1String(extension);
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return patterns.join(QLatin1Char(';'));
}

QString FileExtension(const QString& name)
{
    // The last dot decides: "a.tar.gz" gives ".gz", and ".hidden" gives the whole name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString FirstChoiceName(const QString& baseName, qsizetype position, const QString& fileName)
{
    // The position is 0-based, hence the +1: base "trip", position 2, "x.png" gives "trip3.png".
    return baseName + QString::number(position + 1) + FileExtension(fileName);
}

bool AlreadyRenamed(const QString& fileName, const QString& baseName)
{
    return fileName.startsWith(baseName, Qt::CaseSensitive);
}

RenamePlan PlanFolderRename(const QString& folder, const QStringList& names, const QString& baseName)
{
    const QDir dir(folder);
    // A working copy: take() removes each sidecar as it is given to a picture, which is why a
    // sidecar goes only with the first picture of its base name.
    QHash<QString, QString> sidecars = sidecarsIn(dir);
    QSet<QString> planned;
    // A name is taken when an earlier item planned it or when anything on disk has it.
    const auto taken = [&](const QString& name) {
        return planned.contains(name) || nameTaken(dir.filePath(name));
    };
    RenamePlan plan;
    // The index runs over every name, skipped ones included, so a skipped file still uses up its
    // position's number.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        if (AlreadyRenamed(name, baseName)) {
            ++plan.skipped;
            continue;
        }
        RenamePlan::Item item;
        item.from = name;
        item.sidecarFrom = sidecars.take(stemOf(name).toLower());
        const QString extension = FileExtension(name);
        const QString sidecarExtension = FileExtension(item.sidecarFrom);
        item.to = FirstChoiceName(baseName, i, name);
        const auto sidecarFor = [&](const QString& to) {
            return item.sidecarFrom.isEmpty() ? QString() : stemOf(to) + sidecarExtension;
        };
        // Names are drawn from the shared counter until both the picture's name and its sidecar's
        // are free. Example: names a.jpg and b.jpg, base "trip", trip2.jpg already on disk: a gets
        // trip1.jpg; b's first choice trip2.jpg is taken, counter 1 gives trip1.jpg (planned), 2
        // gives trip2.jpg (on disk), 3 gives trip3.jpg, and the counter is left at 4.
        while (taken(item.to) || (!item.sidecarFrom.isEmpty() && taken(sidecarFor(item.to))))
            item.to = baseName + QString::number(plan.counter++) + extension;
        item.sidecarTo = sidecarFor(item.to);
        // Both new names are reserved, so no later item can be planned onto them.
        planned.insert(item.to);
        if (!item.sidecarTo.isEmpty())
            planned.insert(item.sidecarTo);
        plan.items.append(item);
    }
    return plan;
}

QStringList RenamePlanLines(const RenamePlan& plan)
{
    QStringList lines;
    for (const RenamePlan::Item& item : plan.items) {
        // Each sidecar's line follows its picture's line, in plan order.
        lines << QStringLiteral("%1 → %2").arg(item.from, item.to);
        if (!item.sidecarFrom.isEmpty())
            lines << QStringLiteral("%1 → %2").arg(item.sidecarFrom, item.sidecarTo);
    }
    return lines;
}

namespace
{

// Renames `from` to `to` in `dir` and notes it in `done`, with the file it moved.
RenameStatus renameNoted(const QDir& dir, const QString& from, const QString& to, QList<NameChange>& done)
{
    const RenameStatus status = RenameNoReplace(dir.filePath(from), dir.filePath(to));
    // Only a rename that happened is recorded; if the new name cannot be looked up afterwards, no
    // record is made and undo will not touch that file.
    if (status == RenameStatus::Renamed) {
        struct stat info {
        };
        if (::lstat(QFile::encodeName(dir.filePath(to)).constData(), &info) == 0)
            done.append({from, to, info.st_dev, info.st_ino});
    }
    return status;
}

} // namespace

RenameOutcome RunRenamePlan(const QString& folder, const RenamePlan& plan, const QString& baseName)
{
    const QDir dir(folder);
    RenameOutcome outcome;
    outcome.skipped = plan.skipped;
    // A local copy, so a run can go on numbering from where planning stopped without changing the
    // plan.
    qint64 counter = plan.counter; // shared by the whole run, never reset between files
    for (const RenamePlan::Item& item : plan.items) {
        QString candidate = item.to;
        for (;;) {
            const RenameStatus status = renameNoted(dir, item.from, candidate, outcome.done);
            // Only a taken name is retried, with the next counter number and the picture's own
            // extension; a refused rename is not retried.
            if (status == RenameStatus::TargetExists) { // taken since the plan was made
                candidate = baseName + QString::number(counter++) + FileExtension(item.from);
                continue;
            }
            if (status == RenameStatus::Renamed) {
                ++outcome.renamed;
                outcome.newNames.append(candidate);
                // The sidecar follows the name the picture finally got, not the planned one; its
                // result is not looked at beyond the record renameNoted makes.
                if (!item.sidecarFrom.isEmpty())
                    renameNoted(dir, item.sidecarFrom, stemOf(candidate) + FileExtension(item.sidecarFrom),
                                outcome.done);
            } else {
                outcome.failed.append(item.from);
            }
            break;
        }
    }
    return outcome;
}

RenameOutcome RenameFolderImages(const QString& folder, const QStringList& names, const QString& baseName)
{
    // Plans and runs in one step, with nothing shown to the user in between.
    return RunRenamePlan(folder, PlanFolderRename(folder, names, baseName), baseName);
}

RenameUndoOutcome UndoFolderRename(const QString& folder, const QList<NameChange>& done)
{
    const QDir dir(folder);
    RenameUndoOutcome outcome;
    // Walking the records backwards undoes each sidecar before its picture and every rename in the
    // reverse of the order it was made.
    for (auto change = done.crbegin(); change != done.crend(); ++change) {
        struct stat info {
        };
        // The name must still lead to the very file that was moved: a file deleted, or replaced by
        // another under that name, fails this check and is left as it is.
        const bool same = ::lstat(QFile::encodeName(dir.filePath(change->to)).constData(), &info) == 0 &&
                          info.st_dev == change->device && info.st_ino == change->inode;
        if (!same) {
            outcome.leftAlone << QCoreApplication::translate("FolderRename",
                                                             "%1: no longer the renamed file; left as it is")
                                     .arg(change->to);
            continue;
        }
        // Moving back never overwrites: a file that now holds the old name makes this give
        // TargetExists.
        switch (RenameNoReplace(dir.filePath(change->to), dir.filePath(change->from))) {
        case RenameStatus::Renamed:
            ++outcome.restored;
            break;
        case RenameStatus::TargetExists:
            outcome.leftAlone << QCoreApplication::translate(
                                     "FolderRename",
                                     "%1: its old name %2 has been taken since; left as it is")
                                     .arg(change->to, change->from);
            break;
        case RenameStatus::Failed:
            outcome.leftAlone << QCoreApplication::translate("FolderRename",
                                                             "%1: could not be renamed back; left as it is")
                                     .arg(change->to);
            break;
        }
    }
    return outcome;
}

} // namespace brimvale
