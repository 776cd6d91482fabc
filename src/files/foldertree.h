#pragma once

#include <QString>
#include <QStringList>
#include <atomic>

namespace brimvale
{

// The pictures of a folder and of every folder below it, as a batch of a whole tree converts them.
struct PictureTree {
    bool ok = false; // false when the top folder cannot be listed
    // Paths relative to the top folder ("a.jpg", "2024/May/b.jpg"): each folder's own pictures first, as
    // FileList sorts them, then each of its subfolders in name order, depth first.
    QStringList names;
    // Relative paths of pictures that cannot be named exactly (the name, or the name of a folder on the
    // way, is not valid UTF-8), as far as they can be shown, for reporting only.
    QStringList unnamable;
};

// Walks `folder` and its subfolders for pictures (ImagePatterns(), any case). Hidden files and folders are
// left out, as the folder list leaves them out. A symbolic link to a folder is never followed, so a link
// loop or a link out of the tree cannot make the walk endless or reach beyond the folder; one to a file
// counts as that file, as in the folder list. The folders in `skipFolders` (compared as the same folder on
// the disk, whatever spelling or link leads there), any folder named `skipFolderName`, and everything in
// them are never entered: the program's own output must not become its next input. A subfolder that
// cannot be read is passed over. `stop`, when set, ends the walk early with what was found so far.
PictureTree PicturesInTree(const QString& folder, const QStringList& skipFolders = {},
                           const QString& skipFolderName = QString(),
                           const std::atomic<bool>* stop = nullptr);

} // namespace brimvale
