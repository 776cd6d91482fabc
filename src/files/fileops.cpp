/*
 * Measures files and folder trees, and copies one file over another through a temporary beside the
 * destination that is renamed into place. CopyFileReplacing checks both ends with stat first, so a
 * copy onto the same file or onto a folder or device is settled before anything is written.
 */
#include "files/fileops.h"

#include "files/systemerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace brimvale
{

std::optional<qint64> FileBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

std::optional<qint64> FolderBytes(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Links add nothing, not even the size of what they point to.
        if (!info.isSymLink())
            total += info.size();
    }
    return total;
}

WriteResult CopyFileReplacing(const QString& source, const QString& destination)
{
    struct stat from {
    };
    struct stat to {
    };
    if (::stat(QFile::encodeName(source).constData(), &from) != 0 || !S_ISREG(from.st_mode))
        return {false, QCoreApplication::translate("FileOps", "the file to copy is missing")};
    if (::stat(QFile::encodeName(destination).constData(), &to) == 0) {
        // Same device and inode means the destination is the source under another path or a hard
        // link, so copying would only truncate it.
        if (from.st_dev == to.st_dev && from.st_ino == to.st_ino)
            return {true, QString()};
        if (!S_ISREG(to.st_mode))
            return {false,
                    QCoreApplication::translate("FileOps", "a folder or device of that name is in the way")};
    }
    const QFileInfo target(destination);
    // The temporary sits in the destination's folder so the final rename stays on one file system;
    // a random 8-digit hex tag keeps runs apart.
    const QString temporary =
        target.dir().filePath(QStringLiteral(".%1.brimvale-%2.tmp")
                                  .arg(target.fileName())
                                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    QFile in(source);
    QFile out(temporary);
    if (!in.open(QIODevice::ReadOnly))
        return {false, in.errorString()};
    // NewOnly refuses a name that already exists, so no file already there is ever written into.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {false, out.errorString()};
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // An empty read before the end counts as a read failure.
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // Flushed and synced before the rename, so the destination name never points to bytes not yet
    // on the disk.
    ok = ok && out.flush() && ::fsync(out.handle()) == 0;
    QString reason = ok ? QString() : out.errorString();
    out.close();
    if (ok &&
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(destination).constData()) != 0) {
        reason = SystemErrorWords(errno);
        ok = false;
    }
    if (!ok) {
        QFile::remove(temporary);
        // A failed read leaves the output's own error text empty, so a general reason is given
        // instead.
        return {false, reason.isEmpty()
                           ? QCoreApplication::translate("FileOps", "the copy could not be written")
                           : reason};
    }
    return {true, QString()};
}

} // namespace brimvale
