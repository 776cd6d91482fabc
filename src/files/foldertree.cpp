#include "files/foldertree.h"

#include "files/filelist.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace brimvale
{

namespace
{

// A folder as the disk knows it, whatever path leads there.
using FolderId = std::pair<dev_t, ino_t>;

bool folderIdOf(const QByteArray& path, FolderId* id)
{
    struct stat st {
    };
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    *id = {st.st_dev, st.st_ino};
    return true;
}

bool lessByName(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

struct Entries {
    std::vector<QByteArray> folders;  // real subfolders, not hidden, not links
    std::vector<QByteArray> pictures; // non-folder entries named like pictures, not hidden
};

// One pass over a folder's entries, by their bytes.
Entries entriesOf(const QByteArray& path, const QStringList& extensions)
{
    Entries found;
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue; // hidden, and "." and ".."
        struct stat st {
        };
        // Not followed: a link to a folder is an entry of its own, never walked into.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            found.folders.push_back(name);
            continue;
        }
        const qsizetype dot = name.lastIndexOf('.');
        if (dot >= 0 && extensions.contains(QString::fromLatin1(name.mid(dot + 1)).toLower()))
            found.pictures.push_back(name);
    }
    ::closedir(dir);
    return found;
}

} // namespace

PictureTree PicturesInTree(const QString& folder, const QStringList& skipFolders,
                           const QString& skipFolderName, const std::atomic<bool>* stop)
{
    PictureTree tree;
    const QByteArray top = QFile::encodeName(folder);
    FolderId topId{};
    if (folder.isEmpty() || !folderIdOf(top, &topId))
        return tree;
    bool listed = false;
    FileList(folder, ImagePatterns(), true, &listed);
    if (!listed)
        return tree;
    tree.ok = true;

    QStringList extensions;
    for (const QString& pattern : ImagePatterns().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        extensions.append(pattern.mid(2)); // "*.jpg" -> "jpg"
    std::set<FolderId> skipped;
    for (const QString& path : skipFolders) {
        FolderId id{};
        if (!path.isEmpty() && folderIdOf(QFile::encodeName(path), &id))
            skipped.insert(id);
    }
    const QByteArray skipName = QFile::encodeName(skipFolderName);
    // Links are never followed, but a folder mounted inside itself could still come round again.
    std::set<FolderId> visited{topId};

    // Folders still to walk, the next one last: (path on the disk, path relative to the top, ending in '/').
    std::vector<std::pair<QByteArray, QByteArray>> pending{{top, QByteArray()}};
    while (!pending.empty()) {
        if (stop && stop->load())
            break;
        const auto [path, relative] = std::move(pending.back());
        pending.pop_back();
        const Entries entries = entriesOf(path, extensions);
        const QString shownRelative = QFile::decodeName(relative);
        if (NameSurvivesAsText(relative)) {
            for (const QString& name : FileList(QFile::decodeName(path), ImagePatterns(), true))
                tree.names.append(shownRelative + name);
            for (const QString& name : UnnamablePictures(QFile::decodeName(path)))
                tree.unnamable.append(shownRelative + name);
        } else {
            // The folder's own name is not text: none of its pictures can be named exactly.
            QStringList shown;
            for (const QByteArray& name : entries.pictures)
                shown.append(shownRelative + QFile::decodeName(name));
            std::sort(shown.begin(), shown.end(), lessByName);
            tree.unnamable += shown;
        }

        std::vector<QByteArray> folders;
        for (const QByteArray& name : entries.folders) {
            if (!skipName.isEmpty() && name == skipName)
                continue;
            FolderId id{};
            if (!folderIdOf(path + '/' + name, &id) || skipped.count(id) != 0 || visited.count(id) != 0)
                continue;
            visited.insert(id);
            folders.push_back(name);
        }
        std::sort(folders.begin(), folders.end(), [](const QByteArray& a, const QByteArray& b) {
            return lessByName(QFile::decodeName(a), QFile::decodeName(b));
        });
        // Pushed last to first, so the first in name order is walked next.
        for (auto it = folders.rbegin(); it != folders.rend(); ++it)
            pending.emplace_back(path + '/' + *it, relative + *it + '/');
    }
    return tree;
}

} // namespace brimvale
