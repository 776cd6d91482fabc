/*
 * Lists picture names in a folder in two ways. FileList goes through Qt, matching the patterns and
 * sorting case-insensitively. UnnamablePictures reads the folder's raw bytes to find picture names
 * that Qt's text would change. NameSurvivesAsText is the test that separates the two lists.
 */
#include "files/filelist.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace brimvale
{

QString ImagePatterns()
{
    return QStringLiteral(
        "*.bmp;*.dib;*.jpg;*.jpeg;*.jpe;*.jfif;*.tiff;*.tif;*.png;*.gif;*.heic;*.heif;*.avif;*.webp");
}

QStringList FileList(const QString& folder, const QString& patterns, bool skipHidden, bool* ok)
{
    QDir dir(folder);
    const bool readable = !folder.isEmpty() && dir.exists() && dir.isReadable();
    if (ok)
        *ok = readable;
    if (!readable)
        return {};
    // Without System, Qt's listing would drop broken symbolic links and FIFOs whose names match a
    // pattern.
    QDir::Filters filters = QDir::Files | QDir::System; // System keeps broken links and FIFOs visible
    if (!skipHidden)
        filters |= QDir::Hidden;
    dir.setFilter(filters);
    dir.setNameFilters(patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    QStringList names = dir.entryList();
    // Case-folded order comes first, then exact order breaks ties, so names differing only in case
    // keep a fixed order: "A.jpg" comes before "a.jpg", since 'A' sorts below 'a'.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

bool NameSurvivesAsText(const QByteArray& name)
{
    // The bytes must come back identical after decoding and encoding again; a name that changes on
    // the trip would lead to another path.
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

QStringList UnnamablePictures(const QString& folder)
{
    QStringList extensions;
    for (const QString& pattern : ImagePatterns().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        extensions.append(pattern.mid(2)); // "*.jpg" -> "jpg"
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Only names that do not survive the trip to text and back; every other one FileList gives.
        if (name.startsWith('.') || NameSurvivesAsText(name))
            continue;
        const qsizetype dot = name.lastIndexOf('.');
        if (dot < 0 || !extensions.contains(QString::fromLatin1(name.mid(dot + 1)).toLower()))
            continue;
        struct stat st {
        };
        // The entry itself is examined, not what it links to: a folder named like a picture is
        // left out, while a symbolic link, even one to a folder, stays, and so does an entry that
        // cannot be examined.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
            continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    names.sort();
    return names;
}

} // namespace brimvale
