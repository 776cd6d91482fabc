#pragma once

#include "batch/batchengine.h"
#include "convert/outputnames.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace brimvale
{

// Creates the resized-images folder inside `folder`. True when it exists afterwards (an existing one is
// fine); false when it cannot be made, for example because a file of that name is in the way.
bool MakeFolder(const QString& folder);

// Makes the folder new files go to, `path` (and any folders above it), and checks that it can be written
// to. Empty when it can; otherwise the message for the user, which says why (a read-only folder above it,
// a file in the way, no permission) and where else the files can go.
QString PrepareNewFilesFolder(const QString& path);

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

// Refuses, in place, each job that would write over what another job of the list writes or reads: an
// output another job already claims (names that differ only in case are one file on a disk that ignores
// case, a memory card or a shared folder, so they count as the same output, except for two originals each
// modified in place, which are distinct files wherever both exist), another type written beside its
// original over a picture that is an input itself, and, without `modify`, a new file over an input.
// A job of several outputs has each of them checked, against the others of its own source too, and
// refused on its own.
void RefuseCollidingOutputs(QList<BatchJob>& jobs, bool modify);

// For outputs named by a pattern, where two pictures may well give one name: renames, in place, each
// output that an earlier output of the list already claims (names that differ only in case count as one)
// or that would replace an input, with "_2", "_3", ... before its extension (NumberedPath), the first
// number that is free. Files already on the disk from earlier runs are not looked at: they are treated as
// the mode treats them.
void NumberCollidingOutputs(QList<BatchJob>& jobs);

// Makes the folders a name pattern puts outputs in (with the user's umask, as any new folder). A folder
// that cannot be made is left to the write, which then fails for that file with its reason.
void MakeOutputFolders(const QList<BatchJob>& jobs);

// Lists the images directly in `folder` by ImagePatterns(), any case, and adds up their sizes. Hidden
// files are left out, as the folder list always did; this also keeps out the temporary files of an
// interrupted write.
FolderPlan PlanFolder(const QString& folder);

// PlanFolder for `folder` and every folder below it (see PicturesInTree): `names` and `unnamable` are paths
// relative to `folder` ("2024/a.jpg"), which JobsOf takes as they are. The program's own output is never
// walked: the chosen `outputFolder`, and every resized-images folder at any depth (an earlier batch of
// one of the subfolders made it). `stop` ends a long walk early.
FolderPlan PlanTree(const QString& folder, const QString& outputFolder,
                    const std::atomic<bool>* stop = nullptr);

// Gives a counter to each output that would take the name another picture's output from another folder
// already has, as happens when a tree's folders are flattened into one: "a/x.jpg" and "b/x.jpg" write
// x.jpg and x_2.jpg, never one over the other. A counted name is one no output of the list takes. An
// output whose name was first taken from its own folder (a phone's HEIC and its JPEG) is left as it is,
// for RefuseCollidingOutputs to refuse as in a folder of its own.
void NumberFlattenedCollisions(QList<BatchJob>& jobs);

// Makes the folders below `newFilesFolder` that the jobs' outputs go to and that are not there yet (with
// the user's umask, as any folder the program makes). One that cannot be made shows as the write failure
// of each of its files.
void MakeTargetFolders(const QList<BatchJob>& jobs, const QString& newFilesFolder);

} // namespace brimvale
