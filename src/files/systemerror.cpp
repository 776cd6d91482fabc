#include "files/systemerror.h"

#include <cerrno>
#include <cstring>

namespace brimvale
{

namespace
{

// The words that depend on what was being done; empty for the rest.
QString readingWords(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("no such file");
    case EISDIR:
        return QStringLiteral("a folder");
    case ELOOP:
        return QStringLiteral("symbolic link loop");
    case EIO:
        return QStringLiteral("a disk error");
    default:
        return QString();
    }
}

QString writingWords(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder is no longer there");
    case EIO:
        return QStringLiteral("the disk could not be written");
    default:
        return QString();
    }
}

} // namespace

QString SystemErrorWords(int code, FileAction action)
{
    const QString own = action == FileAction::Read ? readingWords(code) : writingWords(code);
    if (!own.isEmpty())
        return own;
    switch (code) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    case EROFS:
        return QStringLiteral("read-only");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EFBIG:
        return QStringLiteral("the file is too large for this disk");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("the file is in use");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("too many files are open");
    case EMLINK:
        return QStringLiteral("the folder is full");
    case ENOMEM:
        return QStringLiteral("not enough memory");
    default:
        break;
    }
    // Anything rarer keeps the system's own words, in lower case as the rest.
    QString words = QString::fromLocal8Bit(std::strerror(code));
    if (!words.isEmpty())
        words[0] = words[0].toLower();
    return words;
}

} // namespace brimvale
