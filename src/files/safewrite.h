#pragma once

#include "files/systemerror.h"
#include "files/trash.h"

#include <QByteArray>
#include <QString>
#include <ctime>
#include <optional>
#include <sys/types.h>
#include <utility>

namespace brimvale
{

// What tells one state of a file from another: a replacement (a new inode), an edit (size, time) or a
// removal all change it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileIdentity& other) const;
};

struct WriteResult {
    WriteResult() = default;
    WriteResult(bool success, QString reason, TrashEntry kept = {}, FileIdentity file = {})
        : ok(success), error(std::move(reason)), trashed(std::move(kept)), written(file)
    {
    }
    bool ok = false;
    QString error;          // a reason a person understands when ok is false
    TrashEntry trashed;     // where the replaced file's old bytes were put, when they were kept
    FileIdentity written{}; // the file as written, when ok
    bool replaced = false;  // a file was at the path before and the new one took its place
};

// Writes all `size` bytes at `data` to `fd`, going on after interruptions; false (errno set) when the
// system takes no more.
bool WriteAll(int fd, const char* data, qsizetype size);

// The identity of the file at `path` itself (a symbolic link is not followed); nothing when there is none.
std::optional<FileIdentity> IdentityOf(const QString& path);

// Writes `bytes` (an encoded picture, or a copy of another file) to `path`.
// The write is atomic and durable: a temporary file in the target's folder is written, flushed to disk and
// renamed over the target, then the folder is flushed. An existing target keeps its permissions (and
// owner, when running as root); a read-only target or folder is refused, and so is a symbolic link. On
// any failure the target is untouched and no temporary file is left. The bytes are all in memory
// first; the temporary is then made (never following or reusing a name another program put there) and
// its mode, owner and flush are set through its own descriptor, so nothing done to the folder's names
// in the meantime can turn the write against another file. With `original` set, the target must still
// be exactly that file right before it is replaced: a file replaced, edited or deleted in the meantime is
// left as it then is. With `keepReplaced`, an existing target's old bytes are put in the desktop's
// Trash (KeepCopyInTrash) before the new file takes its name: after any interruption the target holds
// the old picture, or the new one with the old bytes in the Trash. Reasons are our own calls' (errno),
// in plain words. With `modified` set, the new file carries that modification time (set through its
// descriptor before it is flushed, so the identity given back already has it).
WriteResult WriteFileBytes(const QByteArray& bytes, const QString& path,
                           const std::optional<FileIdentity>& original = std::nullopt,
                           bool keepReplaced = false, const std::optional<timespec>& modified = std::nullopt);

// The modification time of the file at `path` (a symbolic link is followed: a link's own time is not the
// picture's); nothing when there is no such file.
std::optional<timespec> ModificationTimeOf(const QString& path);

// Gives the file at `path` (a symbolic link is not followed) the modification time `modified`, leaving its
// access time; false when the system refuses.
bool SetModificationTime(const QString& path, const timespec& modified);

// The reason WriteFileBytes gives for not replacing the existing file at `path` (a folder, a symbolic
// link, not a regular file, read-only); empty when it may be replaced or does not exist.
QString ReplaceProblem(const QString& path);

// The reason given when the original changed while it was converted.
QString ChangedWhileConvertedReason();

// Removes the temporary files WriteFileBytes left in `folder` when its process was killed mid-write:
// recognised by their name, only when no writer holds the lock a writer keeps on its temporary while it
// writes (in any process, container or host sharing the disk; an earlier version's temporary, which had
// no lock, also only when the process its name gives no longer runs here), and only when the original
// they were to replace (the same name without the hidden prefix and the suffix) is in the same folder,
// owned by the same user. Returns how many were removed; anything else in the folder is left alone.
int RemoveStaleTemporaries(const QString& folder);

} // namespace brimvale
