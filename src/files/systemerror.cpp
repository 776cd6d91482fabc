/*
 * Turns a system error number into the plain reason shown to the user. SystemErrorWords first asks
 * the helper for the given action (reading or writing), then falls back to words shared by both,
 * and last to the system's own text. So a code both helpers leave empty still gets a reason.
 */
#include "files/systemerror.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

namespace brimvale
{

namespace
{

// The words that depend on what was being done; empty for the rest.
QString readingWords(int code)
{
    // Both a missing entry and a path part that is not a folder mean, when reading, that the file
    // is not there.
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("SystemError", "no such file");
    case EISDIR:
        return QCoreApplication::translate("SystemError", "a folder");
    case ELOOP:
        return QCoreApplication::translate("SystemError", "symbolic link loop");
    case EIO:
        return QCoreApplication::translate("SystemError", "a disk error");
    default:
        return QString();
    }
}

QString writingWords(int code)
{
    // While writing, the same two codes are told as the folder having gone.
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("SystemError", "the folder is no longer there");
    case EIO:
        return QCoreApplication::translate("SystemError", "the disk could not be written");
    default:
        return QString();
    }
}

} // namespace

QString SystemErrorWords(int code, FileAction action)
{
    // The action's own words win over the shared list: ENOENT reads "no such file" for Read and
    // "the folder is no longer there" for Write, while EACCES gives "permission denied" for
    // either.
    const QString own = action == FileAction::Read ? readingWords(code) : writingWords(code);
    if (!own.isEmpty())
        return own;
    switch (code) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SystemError", "permission denied");
    case EROFS:
        return QCoreApplication::translate("SystemError", "read-only");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("SystemError", "the disk is full");
    case EFBIG:
        return QCoreApplication::translate("SystemError", "the file is too large for this disk");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("SystemError", "the file is in use");
    case ENAMETOOLONG:
        return QCoreApplication::translate("SystemError", "the name is too long");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("SystemError", "too many files are open");
    case EMLINK:
        return QCoreApplication::translate("SystemError", "the folder is full");
    case ENOMEM:
        return QCoreApplication::translate("SystemError", "not enough memory");
    default:
        break;
    }
    // Anything rarer keeps the system's own words, in lower case as the rest.
    QString words = QString::fromLocal8Bit(std::strerror(code));
    // The guard keeps an empty text from being indexed. Only the first character is lowered, so
    // later capitals keep their case.
    if (!words.isEmpty())
        words[0] = words[0].toLower();
    return words;
}

} // namespace brimvale
