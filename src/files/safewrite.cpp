#include "files/safewrite.h"

#include "files/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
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

const QRegularExpression& temporaryPattern()
{
    // Keep in step with temporaryName(): ".<name>.brimvale-<process id>-<8 hex digits>.<extension>".
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(.*)\\.brimvale-([0-9]+)-[0-9a-f]{8}\\.([^.]+)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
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

// A hidden sibling of the target that keeps the real extension. The writer's process id in the name
// tells a later run whether its writer is gone.
QString temporaryName(const QFileInfo& target)
{
    const quint32 tag = QRandomGenerator::global()->generate();
    // One arg() call for all parts: chained calls would replace a "%2" inside the file's own name.
    return QStringLiteral(".%1.brimvale-%2-%3.%4")
        .arg(temporaryBase(target), QString::number(::getpid()),
             QStringLiteral("%1").arg(tag, 8, 16, QLatin1Char('0')), temporaryExtension(target));
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Why an existing file of this kind is not replaced; empty when it may be.
QString replaceProblem(const struct stat& existing)
{
    if (S_ISDIR(existing.st_mode))
        return QStringLiteral("a folder of that name is in the way");
    if (S_ISLNK(existing.st_mode))
        return QStringLiteral("a symbolic link (the file it points to is left as it is)");
    if (!S_ISREG(existing.st_mode))
        return QStringLiteral("not a regular file");
    if ((existing.st_mode & 0222) == 0)
        return QStringLiteral("read-only");
    return QString();
}

FileIdentity identityFrom(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

} // namespace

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
    return QStringLiteral("changed while it was converted; left as it is");
}

WriteResult WriteFileBytes(const QByteArray& bytes, const QString& path,
                           const std::optional<FileIdentity>& original, bool keepReplaced)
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
    if (::fstat(folder, &folderStat) == 0 && (folderStat.st_mode & 0222) == 0) {
        ::close(folder);
        return {false, QStringLiteral("read-only")};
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
    TrashEntry trashed;
    auto fail = [&](const QString& reason) {
        if (!trashed.isNull())
            RemoveFromTrash(trashed);
        ::unlinkat(folder, temporary.constData(), 0);
        ::close(fd);
        ::close(folder);
        return WriteResult{false, reason, {}, {}};
    };

    if (!writeAll(fd, bytes))
        return fail(SystemErrorWords(errno));
    if (exists) {
        // Through the descriptor: whatever the temporary's name points to by now is not touched.
        ::fchmod(fd, existing.st_mode & 07777);
        if (::geteuid() == 0) [[maybe_unused]]
            const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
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
        return fail(QStringLiteral("its temporary file was replaced by another program"));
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
    if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        return fail(SystemErrorWords(errno));
    const FileIdentity written = identityFrom(mine);
    ::close(fd);
    ::fsync(folder);
    ::close(folder);
    return {true, QString(), trashed, written};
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
        const QRegularExpressionMatch match = temporaryPattern().match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const qint64 writer = match.captured(2).toLongLong(&ok);
        // A writer that still runs (this process included) is left alone; only ESRCH says it is gone.
        if (!ok || writer <= 0 || writer == ::getpid() || pid_t(writer) != writer ||
            !(::kill(pid_t(writer), 0) != 0 && errno == ESRCH))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {
        };
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const QList<uid_t> originals = owners.value(match.captured(1) + QLatin1Char('/') + match.captured(3));
        if (originals.contains(st.st_uid) && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace brimvale
