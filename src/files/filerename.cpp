#include "files/filerename.h"

#include "files/systemerror.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace brimvale
{

namespace
{

RenameStatus failWith(int code, QString* error)
{
    if (code == EEXIST)
        return RenameStatus::TargetExists;
    if (error)
        *error = SystemErrorWords(code);
    return RenameStatus::Failed;
}

} // namespace

RenameStatus RenameNoReplace(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return RenameStatus::Renamed;
    const int code = errno;
    // Some file systems (older network mounts, FUSE) do not know the flag; a hard link fails just as
    // safely when the name is taken.
    if (code != EINVAL && code != ENOSYS && code != EOPNOTSUPP)
        return failWith(code, error);
    if (::link(source.constData(), target.constData()) != 0)
        return failWith(errno, error);
    if (::unlink(source.constData()) != 0) {
        const int unlinkCode = errno;
        ::unlink(target.constData()); // leave the folder as it was
        return failWith(unlinkCode, error);
    }
    return RenameStatus::Renamed;
}

} // namespace brimvale
