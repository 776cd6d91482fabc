#pragma once

#include "files/safewrite.h"

#include <QString>
#include <optional>

namespace brimvale
{

// Size in bytes of a regular file; nothing when there is none at `path`.
std::optional<qint64> FileBytes(const QString& path);

// Bytes of all files in a folder and its subfolders (symbolic links are not followed); nothing when
// `path` is not a folder.
std::optional<qint64> FolderBytes(const QString& path);

// Copies `source` to `destination`, replacing a file of that name atomically: a copy is made beside the
// destination and renamed over it, so a failure leaves the old file whole and no partial copy behind.
// Copying a file onto itself changes nothing and succeeds.
WriteResult CopyFileReplacing(const QString& source, const QString& destination);

} // namespace brimvale
