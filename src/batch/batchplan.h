#pragma once

#include "batch/batchengine.h"
#include "convert/outputnames.h"

#include <QString>
#include <QStringList>
#include <functional>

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
    // Pictures whose names are not valid UTF-8 (old archives, FAT drives): the program cannot name them
    // exactly, so they are reported as not converted rather than left out without a word. The names are
    // for showing only; nothing is ever done to a file by such a name.
    QStringList unnamable;
};

// The reason given for a picture whose name is not valid text.
QString UnnamableReason();

// The jobs of a plan: every picture to the target `targetFor` gives it, and each unnamable one refused
// with UnnamableReason().
QList<BatchJob> JobsOf(const QString& folder, const FolderPlan& plan,
                       const std::function<QString(const QString& name)>& targetFor);

// Lists the images directly in `folder` by ImagePatterns(), any case, and adds up their sizes. Hidden
// files are left out, as the folder list always did; this also keeps out the temporary files of an
// interrupted write.
FolderPlan PlanFolder(const QString& folder);

} // namespace brimvale
