#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace brimvale
{

struct FileIdentity;

// One file in the desktop's Trash (the freedesktop.org layout): its bytes and its description.
struct TrashEntry {
    QString file; // <Trash>/files/<name>
    QString info; // <Trash>/info/<name>.trashinfo
    bool isNull() const { return file.isEmpty(); }
};

// The Trash a file at `path` goes to: the home Trash ($XDG_DATA_HOME/Trash) when it is on the same file
// system, otherwise the Trash at the top of the file's mount ($top/.Trash/$uid when $top/.Trash is a
// sticky folder, else $top/.Trash-$uid), created when missing. `sameFileSystem` tells whether a hard
// link can put the file there; when no Trash of the file's mount can be used, the home Trash is given
// and the file must be copied. Empty when no Trash can be made.
QString TrashFolderFor(const QString& path, bool* sameFileSystem = nullptr);

// Puts the old bytes of the file `name` in the open folder `folder` (whose path is `folderPath`) into
// the Trash, leaving the file itself where it is: its .trashinfo is written and flushed first, then a
// hard link (or, across file systems, a flushed copy keeping mode and times) is made and the Trash's
// folders are flushed. The file must still be `expected`; a file changed meanwhile gives nothing and
// ChangedWhileConvertedReason() in `error`. Nothing is left in the Trash on failure.
std::optional<TrashEntry> KeepCopyInTrash(int folder, const QString& folderPath, const QString& name,
                                          const FileIdentity& expected, QString* error);

// Whether `entry` is an entry of a Trash the program itself puts a file at `path` in (the Trash of its
// mount, or the home Trash): its file directly in that Trash's files/ and its description the matching
// <name>.trashinfo in info/. Anything else (a path elsewhere, a name with folders in it) is not.
bool IsTrashEntryFor(const TrashEntry& entry, const QString& path);

// Takes an entry out of the Trash again (both files).
void RemoveFromTrash(const TrashEntry& entry);

// The .trashinfo text for a file at `path` (absolute, or relative to the top of its mount) deleted at
// `deleted` local time: the path percent-encoded, slashes kept.
QByteArray TrashInfoText(const QString& path, const QDateTime& deleted);

} // namespace brimvale
