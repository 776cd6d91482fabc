#include "files/safewrite.h"

#include "files/trash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brimvale
{

namespace
{

// The name part of a temporary kept short, so a target whose own name is near the system's limit can
// still be written (the temporary only needs to be recognisable, not to carry the whole name).
QString shortenedBase(QString base)
{
    constexpr int kMaxBytes = 80;
    while (QFile::encodeName(base).size() > kMaxBytes)
        base.chop(base.size() >= 2 && base.at(base.size() - 1).isLowSurrogate() ? 2 : 1);
    return base;
}

// Keep in step with temporaryName(): ".<name>.brimvale-locked-<16 hex digits>.<extension>". Its writer
// holds a lock on it for as long as it writes, so whether the writer is gone is asked of the file itself:
// a process id would say nothing about a writer in another container or on another host sharing the disk.
const QRegularExpression& temporaryPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(.*)\\.brimvale-locked-[0-9a-f]{16}\\.([^.]+)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The temporaries of earlier versions, which took no lock and carried their writer's process id:
// ".<name>.brimvale-<process id>-<8 hex digits>.<extension>".
const QRegularExpression& oldTemporaryPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(.*)\\.brimvale-([0-9]+)-[0-9a-f]{8}\\.([^.]+)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// Whether some writer, in any process on any host sharing the disk, holds a lock on the open file `fd`.
// A file whose locks cannot be asked about counts as held: it is left alone.
bool lockedByAWriter(int fd)
{
    struct flock query {
    };
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &query) != 0)
        return true;
    return query.l_type != F_UNLCK;
}

// The name part and extension a temporary of `target` carries.
QString temporaryBase(const QFileInfo& target)
{
    return shortenedBase(target.completeBaseName());
}
QString temporaryExtension(const QFileInfo& target)
{
    return target.suffix().isEmpty() ? QStringLiteral("tmp") : target.suffix();
}

// A hidden sibling of the target that keeps the real extension.
QString temporaryName(const QFileInfo& target)
{
    const quint64 tag = QRandomGenerator::global()->generate64();
    // One arg() call for all parts: chained calls would replace a "%2" inside the file's own name.
    return QStringLiteral(".%1.brimvale-locked-%2.%3")
        .arg(temporaryBase(target), QStringLiteral("%1").arg(tag, 16, 16, QLatin1Char('0')),
             temporaryExtension(target));
}

// Why an existing file of this kind is not replaced; empty when it may be.
QString replaceProblem(const struct stat& existing)
{
    if (S_ISDIR(existing.st_mode))
        return QCoreApplication::translate("SafeWrite", "a folder of that name is in the way");
    if (S_ISLNK(existing.st_mode))
        return QCoreApplication::translate("SafeWrite",
                                           "a symbolic link (the file it points to is left as it is)");
    if (!S_ISREG(existing.st_mode))
        return QCoreApplication::translate("SafeWrite", "not a regular file");
    if ((existing.st_mode & 0222) == 0)
        return QCoreApplication::translate("SafeWrite", "read-only");
    return QString();
}

FileIdentity identityFrom(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

} // namespace

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return identityFrom(st);
}

std::optional<timespec> ModificationTimeOf(const QString& path)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st.st_mtim;
}

bool SetModificationTime(const QString& path, const timespec& modified)
{
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

QString ReplaceProblem(const QString& path)
{
    struct stat existing {
    };
    if (::lstat(QFile::encodeName(path).constData(), &existing) != 0)
        return QString();
    return replaceProblem(existing);
}

QString ChangedWhileConvertedReason()
{
    return QCoreApplication::translate("SafeWrite", "changed while it was converted; left as it is");
}

WriteResult WriteFileBytes(const QByteArray& bytes, const QString& path,
                           const std::optional<FileIdentity>& original, bool keepReplaced,
                           const std::optional<timespec>& modified)
{
    const QFileInfo target(path);
    const QByteArray nativeTarget = QFile::encodeName(target.absoluteFilePath());
    const QByteArray name = QFile::encodeName(target.fileName());

    struct stat existing {
    };
    const bool exists = ::lstat(nativeTarget.constData(), &existing) == 0;
    if (exists) {
        if (const QString problem = replaceProblem(existing); !problem.isEmpty())
            return {false, problem};
        // Another user's file (a shared folder) stays theirs: only root can give the new file its owner,
        // and even root would put the old bytes in a Trash its owner cannot reach.
        if (existing.st_uid != ::geteuid() && (::geteuid() != 0 || keepReplaced))
            return {false, QCoreApplication::translate("SafeWrite", "owned by another user; left as it is")};
    }
    if (original && !(exists && identityFrom(existing) == *original))
        return {false, ChangedWhileConvertedReason()};

    const int folder =
        ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return {false, SystemErrorWords(errno)};
    struct stat folderStat {
    };
    // A folder marked read-only is respected even by root, as a read-only file is.
    // The folder is named: its files are writable, and calling them read-only sends the user to the wrong
    // place.
    if (::fstat(folder, &folderStat) == 0 && (folderStat.st_mode & 0222) == 0) {
        ::close(folder);
        return {false, QCoreApplication::translate("SafeWrite", "the folder is read-only")};
    }

    // A new name, created here and never a name someone else put in place (no link is followed).
    const QByteArray temporary = QFile::encodeName(temporaryName(target));
    const int fd =
        ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int code = errno;
        ::close(folder);
        return {false, SystemErrorWords(code)};
    }
    // Held until the descriptor is closed: while it is, no run anywhere takes this temporary for one a
    // killed writer left. A disk without locks leaves it unlocked; a cleaner that removes it then makes
    // this write fail below (its name no longer leads to it), never land wrong.
    struct flock lock {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(fd, F_OFD_SETLK, &lock);
    TrashEntry trashed;
    auto fail = [&](const QString& reason) {
        if (!trashed.isNull())
            RemoveFromTrash(trashed);
        ::unlinkat(folder, temporary.constData(), 0);
        ::close(fd);
        ::close(folder);
        return WriteResult{false, reason, {}, {}};
    };

    if (!WriteAll(fd, bytes.constData(), bytes.size()))
        return fail(SystemErrorWords(errno));
    if (exists) {
        // Through the descriptor: whatever the temporary's name points to by now is not touched. The
        // replaced file's group stays (a member of it may give it; root gives the owner too), then its mode,
        // since a change of owner clears the set-id bits. A group that cannot be kept leaves the file as it
        // is.
        struct stat made {
        };
        if (::geteuid() == 0) [[maybe_unused]]
            const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
        else if (::fstat(fd, &made) == 0 && made.st_gid != existing.st_gid &&
                 ::fchown(fd, uid_t(-1), existing.st_gid) != 0)
            return fail(QCoreApplication::translate("SafeWrite", "its group cannot be kept; left as it is"));
        ::fchmod(fd, existing.st_mode & 07777);
    }
    if (modified) {
        const timespec times[2] = {{0, UTIME_OMIT}, *modified};
        if (::futimens(fd, times) != 0)
            return fail(SystemErrorWords(errno));
    }
    if (::fsync(fd) != 0)
        return fail(SystemErrorWords(errno));

    // The name must still lead to what was written, and the original must still be the file that was
    // read: a newer or deleted original stays as it is.
    struct stat mine {
    };
    struct stat named {
    };
    if (::fstat(fd, &mine) != 0 ||
        ::fstatat(folder, temporary.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        mine.st_dev != named.st_dev || mine.st_ino != named.st_ino)
        return fail(
            QCoreApplication::translate("SafeWrite", "its temporary file was replaced by another program"));
    // The file about to be replaced: the one that was read, or else the one found before encoding.
    const std::optional<FileIdentity> replaced = original ? original
                                                 : exists ? std::optional(identityFrom(existing))
                                                          : std::nullopt;
    auto stillReplaced = [&] {
        struct stat now {
        };
        return ::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
               identityFrom(now) == *replaced;
    };
    if (original && !stillReplaced())
        return fail(ChangedWhileConvertedReason());
    if (keepReplaced && replaced) {
        // The old bytes reach the Trash, durably, before the new file takes the name; checked once more
        // afterwards, so what the Trash keeps is what the new file replaces.
        QString problem;
        const std::optional<TrashEntry> entry =
            KeepCopyInTrash(folder, target.absolutePath(), target.fileName(), *replaced, &problem);
        if (!entry)
            return fail(problem);
        trashed = *entry;
        if (!stillReplaced())
            return fail(ChangedWhileConvertedReason());
    }
    // Where nothing was there, nothing may be replaced: a file another program puts in the name meanwhile
    // is left as it is (a disk that cannot tell falls back to the plain rename).
    int renamed = -1;
    if (!replaced) {
        renamed = ::renameat2(folder, temporary.constData(), folder, name.constData(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EEXIST)
            return fail(QCoreApplication::translate("SafeWrite",
                                                    "a file of that name appeared meanwhile; left as it is"));
    }
    if (renamed != 0 && ::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        return fail(SystemErrorWords(errno));
    const FileIdentity written = identityFrom(mine);
    ::close(fd);
    ::fsync(folder);
    ::close(folder);
    WriteResult result{true, QString(), trashed, written};
    result.replaced = replaced.has_value();
    return result;
}

int RemoveStaleTemporaries(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QStringList{QStringLiteral(".*.brimvale-*")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    if (names.isEmpty())
        return 0;
    // The originals a temporary could belong to, by the base and extension their temporaries carry.
    QHash<QString, QList<uid_t>> owners;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat st {
        };
        if (::lstat(QFile::encodeName(file.filePath()).constData(), &st) == 0 && S_ISREG(st.st_mode))
            owners[temporaryBase(file) + QLatin1Char('/') + temporaryExtension(file)].append(st.st_uid);
    }
    int removed = 0;
    for (const QString& name : names) {
        QString base;
        QString extension;
        if (const QRegularExpressionMatch match = temporaryPattern().match(name); match.hasMatch()) {
            base = match.captured(1);
            extension = match.captured(2);
        } else if (const QRegularExpressionMatch old = oldTemporaryPattern().match(name); old.hasMatch()) {
            // An earlier version's writer is judged by its process id as it always was, on top of the
            // lock: only ESRCH says it is gone, and this process is never one.
            bool ok = false;
            const qint64 writer = old.captured(2).toLongLong(&ok);
            if (!ok || writer <= 0 || writer == ::getpid() || pid_t(writer) != writer ||
                !(::kill(pid_t(writer), 0) != 0 && errno == ESRCH))
                continue;
            base = old.captured(1);
            extension = old.captured(3);
        } else {
            continue;
        }
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {
        };
        struct stat named {
        };
        // A writer still at work holds its lock; the name must still lead to the file asked about.
        const bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !lockedByAWriter(fd) &&
                           ::lstat(path.constData(), &named) == 0 && named.st_dev == st.st_dev &&
                           named.st_ino == st.st_ino;
        ::close(fd);
        if (!stale)
            continue;
        const QList<uid_t> originals = owners.value(base + QLatin1Char('/') + extension);
        if (originals.contains(st.st_uid) && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace brimvale
