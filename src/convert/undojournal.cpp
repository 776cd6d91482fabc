#include "convert/undojournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace brimvale
{

namespace
{

QJsonObject lineFor(const FileOutcome& outcome)
{
    const FileIdentity& file = outcome.writtenFile;
    return {{QStringLiteral("path"), QFileInfo(outcome.target).absoluteFilePath()},
            {QStringLiteral("trashFile"), outcome.trashedOriginal.file},
            {QStringLiteral("trashInfo"), outcome.trashedOriginal.info},
            {QStringLiteral("device"), QString::number(file.device)},
            {QStringLiteral("inode"), QString::number(file.inode)},
            {QStringLiteral("size"), QString::number(file.size)},
            {QStringLiteral("seconds"), QString::number(file.modified.tv_sec)},
            {QStringLiteral("nanoseconds"), QString::number(file.modified.tv_nsec)}};
}

FileIdentity identityIn(const QJsonObject& line)
{
    FileIdentity file;
    file.device = dev_t(line.value(QStringLiteral("device")).toString().toULongLong());
    file.inode = ino_t(line.value(QStringLiteral("inode")).toString().toULongLong());
    file.size = off_t(line.value(QStringLiteral("size")).toString().toLongLong());
    file.modified.tv_sec = time_t(line.value(QStringLiteral("seconds")).toString().toLongLong());
    file.modified.tv_nsec = long(line.value(QStringLiteral("nanoseconds")).toString().toLongLong());
    return file;
}

// Puts the original kept at `entry` back at `path`, in place of the picture `written`.
QString putBack(const QString& path, const TrashEntry& entry, const FileIdentity& written)
{
    const std::optional<FileIdentity> now = IdentityOf(path);
    if (!now || !(*now == written))
        return QStringLiteral("changed since the run; left as it is");
    const std::optional<FileIdentity> kept = IdentityOf(entry.file);
    if (!kept)
        return QStringLiteral("its original is no longer in the Trash; left as it is");

    const QFileInfo info(path);
    const int folder =
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return QStringLiteral("its folder cannot be opened; left as it is");
    // The converted picture goes to the Trash first, as the original did, so taking back loses nothing.
    QString problem;
    const std::optional<TrashEntry> converted =
        KeepCopyInTrash(folder, info.absolutePath(), info.fileName(), written, &problem);
    if (!converted) {
        ::close(folder);
        return problem == ChangedWhileConvertedReason()
                   ? QStringLiteral("changed since the run; left as it is")
                   : problem;
    }
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    bool back = false;
    if (IdentityOf(path) == std::optional(written)) {
        if (::rename(QFile::encodeName(entry.file).constData(), native.constData()) == 0) {
            back = true;
        } else if (errno == EXDEV) {
            // A copy kept in the home Trash from another disk comes back the same careful way it went.
            QFile file(entry.file);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            back = !bytes.isEmpty() && WriteFileBytes(bytes, path, written).ok;
            if (back)
                ::unlink(QFile::encodeName(entry.file).constData());
        }
    }
    if (!back) {
        RemoveFromTrash(*converted);
        ::close(folder);
        return QStringLiteral("could not be put back; left as it is");
    }
    ::unlink(QFile::encodeName(entry.info).constData());
    ::fsync(folder);
    ::close(folder);
    return QString();
}

} // namespace

QString UndoJournalPath(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("last-run.journal"));
}

UndoJournal::UndoJournal(QString path) : m_path(std::move(path))
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
}

bool UndoJournal::record(const FileOutcome& outcome)
{
    if (!outcome.written || outcome.trashedOriginal.isNull())
        return true;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // One whole line per write: a run killed in between leaves every earlier line readable.
    const QByteArray line = QJsonDocument(lineFor(outcome)).toJson(QJsonDocument::Compact) + '\n';
    const bool ok = file.write(line) == line.size() && file.flush();
    ::fsync(file.handle());
    if (ok)
        ++m_entries;
    return ok;
}

UndoReport UndoLastRun(const QString& path)
{
    UndoReport report;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return report;
    QList<QJsonObject> lines;
    for (const QByteArray& text : file.readAll().split('\n')) {
        const QJsonDocument line = QJsonDocument::fromJson(text);
        if (line.isObject())
            lines.append(line.object());
    }
    file.close();
    report.found = !lines.isEmpty();
    // Latest first: a file converted twice in one run gets back its oldest bytes last.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString target = line->value(QStringLiteral("path")).toString();
        const TrashEntry entry{line->value(QStringLiteral("trashFile")).toString(),
                               line->value(QStringLiteral("trashInfo")).toString()};
        const QString problem = putBack(target, entry, identityIn(*line));
        if (problem.isEmpty())
            ++report.restored;
        else
            report.leftAlone.append(target + QStringLiteral(": ") + problem);
    }
    QFile::remove(path);
    return report;
}

} // namespace brimvale
