#include "files/trash.h"

#include "files/safewrite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brimvale
{

namespace
{

QString homeTrash()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/Trash");
}

bool deviceOf(const QString& path, dev_t* device)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *device = st.st_dev;
    return true;
}

// The longest file name the Trash may give a kept file: its description's name adds ".trashinfo" and
// must still fit the 255 bytes a name may have on the file systems in use.
constexpr qsizetype kMaxTrashNameBytes = 255 - 10;

// Why the Trash could not take a file, from the system's error number: a full disk is said as such, as
// any other write would say it; everything else is the Trash's own failing.
QString trashProblem(int code)
{
    if (code == ENOSPC || code == EDQUOT)
        return SystemErrorWords(code);
    return QCoreApplication::translate("Trash", "the Trash cannot be used");
}

// A Trash folder ready for use: it, files/ and info/ exist as real folders (no links), made private.
// On failure `error` holds the system's error number, when there was one.
bool prepare(const QString& trash, bool mustBeOwn, int* error = nullptr)
{
    // The home Trash's parents (the data folder) are made as usual; a mount's Trash sits at its top.
    if (!mustBeOwn && !QDir().mkpath(QFileInfo(trash).path()))
        return false;
    for (const QString& folder : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        const QByteArray native = QFile::encodeName(folder);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            if (error)
                *error = errno;
            return false;
        }
        struct stat st {
        };
        if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            (mustBeOwn && st.st_uid != ::getuid()) || ::access(native.constData(), W_OK) != 0)
            return false;
    }
    return true;
}

// The top folder of the mount holding `folder`: the last parent on the same device.
QString mountTop(const QString& folder, dev_t device)
{
    QString top = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (top != QLatin1String("/")) {
        const QString parent = QFileInfo(top).path();
        dev_t parentDevice = 0;
        if (!deviceOf(parent, &parentDevice) || parentDevice != device)
            break;
        top = parent;
    }
    return top;
}

// The Trash at the top of a mount, with the top folder the .trashinfo paths are relative to.
QString mountTrash(const QString& top, int* error)
{
    const QString uid = QString::number(::getuid());
    const QString shared = QDir(top).filePath(QStringLiteral(".Trash"));
    struct stat st {
    };
    // A shared .Trash counts only as a sticky folder that is no link; otherwise it is not ours to use.
    if (::lstat(QFile::encodeName(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
        (st.st_mode & S_ISVTX) && prepare(shared + QLatin1Char('/') + uid, true, error))
        return shared + QLatin1Char('/') + uid;
    const QString own = QDir(top).filePath(QStringLiteral(".Trash-") + uid);
    return prepare(own, true, error) ? own : QString();
}

struct TrashPlace {
    QString folder;
    QString top;        // empty for the home Trash: its paths are absolute
    QString realFolder; // the file's folder with every link resolved, as the mount's paths are taken
    bool link = false;
    int error = 0; // why no Trash could be made, when the system said
};

TrashPlace placeFor(const QString& path)
{
    // The mount's top is found from the real folder: walking up through a link's own name would stop at
    // the link and put a Trash inside the linked folder, where no file manager looks.
    const QString named = QFileInfo(path).absolutePath();
    const QString real = QFileInfo(named).canonicalFilePath();
    const QString folder = real.isEmpty() ? named : real;
    const QString home = homeTrash();
    dev_t device = 0;
    dev_t homeDevice = 0;
    int homeError = 0;
    const bool homeReady = prepare(home, false, &homeError);
    if (!deviceOf(folder, &device))
        return {};
    if (homeReady && deviceOf(home, &homeDevice) && homeDevice == device)
        return {home, QString(), folder, true};
    const QString top = mountTop(folder, device);
    int mountError = 0;
    if (const QString trash = mountTrash(top, &mountError); !trash.isEmpty())
        return {trash, top, folder, true};
    if (homeReady)
        return {home, QString(), folder, false};
    TrashPlace none;
    none.error = mountError != 0 ? mountError : homeError;
    return none;
}

// A flushed copy of the open file `from` as `name` in `files`, with its mode and times. On failure
// errno tells why (EEXIST: the name is taken).
bool copyInto(int from, int files, const QByteArray& name)
{
    struct stat st {
    };
    if (::fstat(from, &st) != 0)
        return false;
    const int to =
        ::openat(files, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (to < 0)
        return false;
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (!WriteAll(to, buffer, got)) {
            ok = false;
            break;
        }
    }
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ok = ok && ::fchmod(to, st.st_mode & 07777) == 0 && ::futimens(to, times) == 0 && ::fsync(to) == 0;
    const int code = errno;
    ::close(to);
    if (!ok)
        ::unlinkat(files, name.constData(), 0);
    errno = ok ? 0 : (code == EEXIST ? EIO : code); // only the name's own EEXIST means "taken"
    return ok;
}

// "name.ext", then "name.2.ext", "name.3.ext", ...; the name part shortened where the whole would not
// leave room for ".trashinfo" (the original's full path stays in the description).
QString candidateName(const QString& name, int attempt)
{
    const QFileInfo info(name);
    QString base = info.completeBaseName().isEmpty() ? name : info.completeBaseName();
    QString suffix = info.completeBaseName().isEmpty() || info.suffix().isEmpty()
                         ? QString()
                         : QLatin1Char('.') + info.suffix();
    // An "extension" as long as a name is no extension worth keeping whole.
    if (QFile::encodeName(suffix).size() > 32) {
        base = name;
        suffix.clear();
    }
    const QString number = attempt == 1 ? QString() : QLatin1Char('.') + QString::number(attempt);
    if (attempt == 1 && QFile::encodeName(name).size() <= kMaxTrashNameBytes)
        return name;
    while (!base.isEmpty() && QFile::encodeName(base + number + suffix).size() > kMaxTrashNameBytes)
        base.chop(base.size() >= 2 && base.at(base.size() - 1).isLowSurrogate() ? 2 : 1);
    return base + number + suffix;
}

} // namespace

QString TrashFolderFor(const QString& path, bool* sameFileSystem)
{
    const TrashPlace place = placeFor(path);
    if (sameFileSystem)
        *sameFileSystem = place.link;
    return place.folder;
}

bool IsTrashEntryFor(const TrashEntry& entry, const QString& path)
{
    const QFileInfo file(entry.file);
    const QString name = file.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        QFileInfo(entry.info).fileName() != name + QStringLiteral(".trashinfo"))
        return false;
    // Folders compared as the system finds them, so a link or a "/../" cannot lead out of the Trash.
    const QString files = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString infos = QFileInfo(QFileInfo(entry.info).absolutePath()).canonicalFilePath();
    if (files.isEmpty() || infos.isEmpty())
        return false;
    for (const QString& trash : {placeFor(path).folder, homeTrash()}) {
        const QString real = trash.isEmpty() ? QString() : QFileInfo(trash).canonicalFilePath();
        if (!real.isEmpty() && files == real + QStringLiteral("/files") &&
            infos == real + QStringLiteral("/info"))
            return true;
    }
    return false;
}

QByteArray TrashInfoText(const QString& path, const QDateTime& deleted)
{
    return QByteArray("[Trash Info]\nPath=") + QFile::encodeName(path).toPercentEncoding("/") +
           QByteArray("\nDeletionDate=") +
           deleted.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + '\n';
}

std::optional<TrashEntry> KeepCopyInTrash(int folder, const QString& folderPath, const QString& name,
                                          const FileIdentity& expected, QString* error)
{
    const QString original = QDir(folderPath).filePath(name);
    const TrashPlace place = placeFor(original);
    if (place.folder.isEmpty()) {
        *error = trashProblem(place.error);
        return std::nullopt;
    }
    // A mount's Trash records the path from its top, which is only found along the real folders.
    const QString recorded = place.top.isEmpty()
                                 ? QDir::cleanPath(original)
                                 : QDir(place.top).relativeFilePath(QDir(place.realFolder).filePath(name));
    const QByteArray info = TrashInfoText(recorded, QDateTime::currentDateTime());
    const int files = ::open(QFile::encodeName(place.folder + QStringLiteral("/files")).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int infos = ::open(QFile::encodeName(place.folder + QStringLiteral("/info")).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    auto finish = [&](std::optional<TrashEntry> entry, const QString& reason) {
        if (files >= 0)
            ::close(files);
        if (infos >= 0)
            ::close(infos);
        if (!entry)
            *error = reason;
        return entry;
    };
    if (files < 0 || infos < 0)
        return finish(std::nullopt, QCoreApplication::translate("Trash", "the Trash cannot be used"));

    const QByteArray source = QFile::encodeName(name);
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QString trashName = candidateName(name, attempt);
        const QByteArray nativeName = QFile::encodeName(trashName);
        const QByteArray infoName = nativeName + ".trashinfo";
        // The description claims the name first: a name whose .trashinfo exists belongs to someone else.
        const int fd =
            ::openat(infos, infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return finish(std::nullopt, trashProblem(errno));
        const bool written = WriteAll(fd, info.constData(), info.size()) && ::fsync(fd) == 0;
        const int writeError = errno;
        ::close(fd);
        auto dropInfo = [&] { ::unlinkat(infos, infoName.constData(), 0); };
        if (!written) {
            dropInfo();
            return finish(std::nullopt, trashProblem(writeError));
        }

        bool linked = false;
        if (place.link) {
            if (::linkat(folder, source.constData(), files, nativeName.constData(), 0) == 0) {
                linked = true;
            } else if (errno == EEXIST) {
                dropInfo();
                continue;
            }
        }
        // A link the system refuses (another owner's file under protected links, too many links) is
        // made up for by a copy.
        bool placed = linked;
        int placeError = errno;
        if (!linked && (!place.link || errno == EPERM || errno == EMLINK)) {
            const int from = ::openat(folder, source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            struct stat st {
            };
            placeError = EIO;
            if (from >= 0 && ::fstat(from, &st) == 0 && st.st_dev == expected.device &&
                st.st_ino == expected.inode) {
                placed = copyInto(from, files, nativeName);
                placeError = errno;
            }
            if (from >= 0)
                ::close(from);
        }
        if (!placed) {
            dropInfo();
            // A name taken in files/ without a description (left by another program) is passed over
            // as a taken description is.
            if (placeError == EEXIST)
                continue;
            return finish(std::nullopt, trashProblem(placeError));
        }
        // The link must hold the file that was read; a file swapped in meanwhile is taken out again.
        struct stat kept {
        };
        const bool same = ::fstatat(files, nativeName.constData(), &kept, AT_SYMLINK_NOFOLLOW) == 0 &&
                          (!linked || (kept.st_dev == expected.device && kept.st_ino == expected.inode)) &&
                          kept.st_size == expected.size && kept.st_mtim.tv_sec == expected.modified.tv_sec &&
                          kept.st_mtim.tv_nsec == expected.modified.tv_nsec;
        if (!same) {
            ::unlinkat(files, nativeName.constData(), 0);
            dropInfo();
            return finish(std::nullopt, ChangedWhileConvertedReason());
        }
        ::fsync(files);
        ::fsync(infos);
        return finish(
            TrashEntry{place.folder + QStringLiteral("/files/") + trashName,
                       place.folder + QStringLiteral("/info/") + trashName + QStringLiteral(".trashinfo")},
            QString());
    }
    return finish(std::nullopt, QCoreApplication::translate("Trash", "the Trash cannot be used"));
}

void RemoveFromTrash(const TrashEntry& entry)
{
    // The bytes first: an info file without its file is what the file managers clean up themselves.
    ::unlink(QFile::encodeName(entry.file).constData());
    ::unlink(QFile::encodeName(entry.info).constData());
}

} // namespace brimvale
