#pragma once

#include "convert/outputnames.h"

#include <QString>
#include <QStringList>

namespace brimvale
{

// Creates the resized-images folder inside `folder`. True when it exists afterwards (an existing one is
// fine); false when it cannot be made, for example because a file of that name is in the way.
bool MakeFolder(const QString& folder);

// A folder's images as the batch sees them.
struct FolderPlan {
    bool ok = false;   // false when the folder cannot be listed
    QStringList names; // file names without folder, sorted by name
    qint64 totalBytes = 0;
    double FolderKb = 0; // totalBytes / 1024 rounded down (folders use 1024, on purpose)
};

// Lists the images directly in `folder` by ImagePatterns(), any case, and adds up their sizes. Hidden
// files are left out, as the folder list always did; this also keeps out the temporary files of an
// interrupted write.
FolderPlan PlanFolder(const QString& folder);

} // namespace brimvale
