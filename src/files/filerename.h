#pragma once

#include <QString>

namespace brimvale
{

enum class RenameStatus {
    Renamed,      // `from` now carries the name `to`
    TargetExists, // something already has the name `to`; nothing was changed
    Failed,       // the file system refused; nothing was changed
};

// Renames `from` to `to` without ever replacing an existing entry, even one created a moment before the
// call: the kernel's no-replace rename where the file system offers it, otherwise a hard link to the new
// name followed by removing the old one. `error` (optional) receives the system's reason on failure.
RenameStatus RenameNoReplace(const QString& from, const QString& to, QString* error = nullptr);

} // namespace brimvale
