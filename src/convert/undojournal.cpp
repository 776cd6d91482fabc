#include "convert/undojournal.h"

#include "files/safewrite.h"
#include "files/trash.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brimvale
{

namespace
{

// A journal lists each replaced file in a few hundred bytes: this is far beyond any real run, and keeps a
// planted or damaged file from taking the memory.
constexpr qint64 kMaxJournalBytes = 64 << 20;

const QString kJournalPrefix = QStringLiteral("run-");
const QString kJournalSuffix = QStringLiteral(".journal");

// The names sort as the runs started: milliseconds since the epoch, fixed width, then process and chance.
QString newJournalName()
{
    return kJournalPrefix +
           QStringLiteral("%1-%2-%3")
               .arg(QDateTime::currentMSecsSinceEpoch(), 16, 10, QLatin1Char('0'))
               .arg(::getpid())
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
           kJournalSuffix;
}

QStringList journalsIn(const QString& folder)
{
    return QDir(folder).entryList({kJournalPrefix + QLatin1Char('*') + kJournalSuffix},
                                  QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The folder made private to the user, or refused when it is someone else's or others may write in it.
bool privateFolder(const QString& folder)
{
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return false;
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {
    };
    return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 022) == 0;
}

// SHA-256 of a regular file's bytes, read through a descriptor that follows no link and never blocks;
// empty when it cannot be read.
QByteArray checksumOf(const QString& path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {
    };
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

void putIdentity(QJsonObject& line, const QString& prefix, const FileIdentity& file)
{
    line.insert(prefix + QStringLiteral("device"), QString::number(file.device));
    line.insert(prefix + QStringLiteral("inode"), QString::number(file.inode));
    line.insert(prefix + QStringLiteral("size"), QString::number(file.size));
    line.insert(prefix + QStringLiteral("seconds"), QString::number(file.modified.tv_sec));
    line.insert(prefix + QStringLiteral("nanoseconds"), QString::number(file.modified.tv_nsec));
}

FileIdentity identityIn(const QJsonObject& line, const QString& prefix)
{
    auto text = [&](const char* key) { return line.value(prefix + QLatin1String(key)).toString(); };
    FileIdentity file;
    file.device = dev_t(text("device").toULongLong());
    file.inode = ino_t(text("inode").toULongLong());
    file.size = off_t(text("size").toLongLong());
    file.modified.tv_sec = time_t(text("seconds").toLongLong());
    file.modified.tv_nsec = long(text("nanoseconds").toLongLong());
    return file;
}

// One replaced file as the journal records it.
struct Entry {
    bool created = false; // a new file beside an original of another type (a HEIC's JPEG): undo removes it
    QString path;
    FileIdentity written;
    QByteArray writtenSum;
    TrashEntry kept;
    FileIdentity keptFile;
    QByteArray keptSum;
};

QJsonObject lineFor(const FileOutcome& outcome, const FileIdentity& kept, const QByteArray& keptSum,
                    const QByteArray& writtenSum)
{
    QJsonObject line{{QStringLiteral("path"), QFileInfo(outcome.target).absoluteFilePath()},
                     {QStringLiteral("trashFile"), outcome.trashedOriginal.file},
                     {QStringLiteral("trashInfo"), outcome.trashedOriginal.info},
                     {QStringLiteral("sha256"), QString::fromLatin1(writtenSum)},
                     {QStringLiteral("trashSha256"), QString::fromLatin1(keptSum)}};
    putIdentity(line, QString(), outcome.writtenFile);
    putIdentity(line, QStringLiteral("trash"), kept);
    return line;
}

// A file the run made beside its original: nothing was replaced, so only what was written is recorded.
QJsonObject createdLineFor(const FileOutcome& outcome, const QByteArray& writtenSum)
{
    QJsonObject line{{QStringLiteral("created"), true},
                     {QStringLiteral("path"), QFileInfo(outcome.target).absoluteFilePath()},
                     {QStringLiteral("sha256"), QString::fromLatin1(writtenSum)}};
    putIdentity(line, QString(), outcome.writtenFile);
    return line;
}

Entry entryIn(const QJsonObject& line)
{
    return {line.value(QStringLiteral("created")).toBool(),
            line.value(QStringLiteral("path")).toString(),
            identityIn(line, QString()),
            line.value(QStringLiteral("sha256")).toString().toLatin1(),
            {line.value(QStringLiteral("trashFile")).toString(),
             line.value(QStringLiteral("trashInfo")).toString()},
            identityIn(line, QStringLiteral("trash")),
            line.value(QStringLiteral("trashSha256")).toString().toLatin1()};
}

// The journal's lines, read only from a regular file of the user's own that nobody else may write, of a
// sane size, without ever blocking (a FIFO in its place is refused, not waited on).
std::optional<QList<QJsonObject>> readJournal(const QString& path, QString* problem)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            *problem = QCoreApplication::translate("Undo", "the journal cannot be read (%1)")
                           .arg(SystemErrorWords(errno));
        return std::nullopt;
    }
    struct stat st {
    };
    QString refusal;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        refusal = QCoreApplication::translate("Undo", "the journal is not a regular file; not read");
    else if (st.st_uid != ::geteuid() || (st.st_mode & 022) != 0)
        refusal = QCoreApplication::translate(
            "Undo", "the journal is not the user's own, or others may write it; not read");
    else if (st.st_size > kMaxJournalBytes)
        refusal = QCoreApplication::translate("Undo", "the journal is too large; not read");
    QFile file;
    if (refusal.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = QCoreApplication::translate("Undo", "the journal cannot be read");
    if (!refusal.isEmpty()) {
        if (!file.isOpen())
            ::close(fd);
        *problem = refusal;
        return std::nullopt;
    }
    QList<QJsonObject> lines;
    for (const QByteArray& text : file.read(kMaxJournalBytes).split('\n')) {
        const QJsonDocument line = QJsonDocument::fromJson(text);
        if (line.isObject())
            lines.append(line.object());
    }
    return lines;
}

// Gives the restored file the mode, times and (where the system lets us) owner its original had, as kept
// in the Trash copy: a copy across disks is a new file and starts with none of them.
void keepAttributes(const QString& path, const struct stat& original)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    [[maybe_unused]] const int owner = ::fchown(fd, original.st_uid, original.st_gid);
    ::fchmod(fd, original.st_mode & 07777);
    const timespec times[2] = {original.st_atim, original.st_mtim};
    ::futimens(fd, times);
    ::fsync(fd);
    ::close(fd);
}

// Why the file the run wrote at `entry.path` is not taken back; empty while it is exactly as written.
QString writtenChanged(const Entry& entry)
{
    const QString& path = entry.path;
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return QCoreApplication::translate("Undo", "the journal does not name a file; left as it is");
    const std::optional<FileIdentity> now = IdentityOf(path);
    if (!now || !(*now == entry.written) || entry.writtenSum.isEmpty() ||
        checksumOf(path) != entry.writtenSum)
        return QCoreApplication::translate("Undo", "changed since the run; left as it is");
    return QString();
}

// The file the run wrote, kept in the Trash before anything is done to its name, so taking it back
// loses nothing; with its folder open (`folder`, closed by the caller) when that worked.
struct WrittenInTrash {
    int folder = -1;
    std::optional<TrashEntry> copy;
    QString problem; // empty when `copy` is there
};

WrittenInTrash keepWrittenInTrash(const Entry& entry)
{
    WrittenInTrash result;
    const QFileInfo info(entry.path);
    result.folder =
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (result.folder < 0) {
        result.problem = QCoreApplication::translate("Undo", "its folder cannot be opened; left as it is");
        return result;
    }
    QString problem;
    result.copy =
        KeepCopyInTrash(result.folder, info.absolutePath(), info.fileName(), entry.written, &problem);
    if (!result.copy) {
        ::close(result.folder);
        result.folder = -1;
        result.problem = problem == ChangedWhileConvertedReason()
                             ? QCoreApplication::translate("Undo", "changed since the run; left as it is")
                             : problem;
    }
    return result;
}

// Moves the file the run made at `entry.path` to the Trash, when it is still exactly what was written.
QString takeAway(const Entry& entry)
{
    const QString& path = entry.path;
    if (const QString changed = writtenChanged(entry); !changed.isEmpty())
        return changed;
    const QFileInfo info(path);
    const WrittenInTrash trashed = keepWrittenInTrash(entry);
    if (!trashed.copy)
        return trashed.problem;
    const int folder = trashed.folder;
    const std::optional<TrashEntry>& kept = trashed.copy;
    // Removed only while the name still leads to the file kept: never another file put there meanwhile.
    const QByteArray name = QFile::encodeName(info.fileName());
    const bool removed =
        IdentityOf(path) == std::optional(entry.written) && ::unlinkat(folder, name.constData(), 0) == 0;
    if (!removed)
        RemoveFromTrash(*kept);
    ::fsync(folder);
    ::close(folder);
    return removed ? QString()
                   : QCoreApplication::translate("Undo", "could not be moved to the Trash; left as it is");
}

// Puts the original kept at `entry.kept` back at `entry.path`, in place of the picture written there.
QString putBack(const Entry& entry)
{
    const QString& path = entry.path;
    if (const QString changed = writtenChanged(entry); !changed.isEmpty())
        return changed;
    if (!IsTrashEntryFor(entry.kept, path))
        return QCoreApplication::translate("Undo",
                                           "its original is not in the Trash the run used; left as it is");
    // Looked at once: the identity it is checked by and the mode, owner and times it comes back with.
    struct stat original {
    };
    if (::lstat(QFile::encodeName(entry.kept.file).constData(), &original) != 0)
        return QCoreApplication::translate("Undo", "its original is no longer in the Trash; left as it is");
    // Anything but the very file kept (a link, another file of that name) fails the identity or the
    // checksum, which reads regular files only.
    const FileIdentity kept{original.st_dev, original.st_ino, original.st_size, original.st_mtim};
    if (!(kept == entry.keptFile) || entry.keptSum.isEmpty() || checksumOf(entry.kept.file) != entry.keptSum)
        return QCoreApplication::translate(
            "Undo", "the file in the Trash is not the original the run kept; left as it is");

    const QFileInfo info(path);
    // The converted picture goes to the Trash first, as the original did, so taking back loses nothing.
    const WrittenInTrash trashed = keepWrittenInTrash(entry);
    if (!trashed.copy)
        return trashed.problem;
    const int folder = trashed.folder;
    const std::optional<TrashEntry>& converted = trashed.copy;
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    bool back = false;
    if (IdentityOf(path) == std::optional(entry.written)) {
        if (::rename(QFile::encodeName(entry.kept.file).constData(), native.constData()) == 0) {
            back = true;
        } else if (errno == EXDEV) {
            // A copy kept in the home Trash from another disk comes back the same careful way it went, and
            // with the mode, owner and times it had.
            QFile file(entry.kept.file);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            back = !bytes.isEmpty() && WriteFileBytes(bytes, path, entry.written).ok;
            if (back) {
                keepAttributes(path, original);
                ::unlink(QFile::encodeName(entry.kept.file).constData());
            }
        }
    }
    if (!back) {
        RemoveFromTrash(*converted);
        ::close(folder);
        return QCoreApplication::translate("Undo", "could not be put back; left as it is");
    }
    ::unlink(QFile::encodeName(entry.kept.info).constData());
    ::fsync(folder);
    ::close(folder);
    return QString();
}

} // namespace

UndoJournal::UndoJournal(QString folder) : m_folder(std::move(folder)) {}

bool UndoJournal::record(const FileOutcome& outcome)
{
    // A file replaced (its old bytes kept in the Trash), or a new file beside an original that stays:
    // both are this run's doing, and both are taken back.
    const bool created = outcome.besideOriginal && outcome.trashedOriginal.isNull();
    if (!outcome.written || (outcome.trashedOriginal.isNull() && !created))
        return true;
    if (m_path.isEmpty()) {
        // The first replaced original makes this run's journal; the oldest beyond the last few go.
        if (!privateFolder(m_folder))
            return false;
        QStringList older = journalsIn(m_folder);
        while (older.size() >= kKeptUndoRuns)
            QFile::remove(QDir(m_folder).filePath(older.takeFirst()));
        m_path = QDir(m_folder).filePath(newJournalName());
    }
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st {
    };
    const std::optional<FileIdentity> kept =
        created ? std::nullopt : IdentityOf(outcome.trashedOriginal.file);
    // One whole line per write: a run killed in between leaves every earlier line readable.
    const QByteArray line =
        QJsonDocument(created ? createdLineFor(outcome, checksumOf(outcome.target))
                              : lineFor(outcome, kept.value_or(FileIdentity{}),
                                        checksumOf(outcome.trashedOriginal.file), checksumOf(outcome.target)))
            .toJson(QJsonDocument::Compact) +
        '\n';
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                    WriteAll(fd, line.constData(), line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (ok)
        ++m_entries;
    return ok;
}

QString LastUndoableRun(const QString& folder)
{
    const QStringList names = journalsIn(folder);
    return names.isEmpty() ? QString() : QDir(folder).filePath(names.last());
}

UndoReport UndoLastRun(const QString& path)
{
    UndoReport report;
    if (path.isEmpty())
        return report;
    const std::optional<QList<QJsonObject>> lines = readJournal(path, &report.problem);
    if (!lines)
        return report;
    report.found = !lines->isEmpty();
    // Latest first: a file converted twice in one run gets back its oldest bytes last.
    for (auto line = lines->crbegin(); line != lines->crend(); ++line) {
        const Entry entry = entryIn(*line);
        if (entry.created)
            ++report.created;
        const QString problem = entry.created ? takeAway(entry) : putBack(entry);
        if (problem.isEmpty())
            ++(entry.created ? report.removed : report.restored);
        else
            report.leftAlone.append(entry.path + QStringLiteral(": ") + problem);
    }
    QFile::remove(path);
    return report;
}

} // namespace brimvale
