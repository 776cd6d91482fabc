/*
 * Lists the files of one folder whose names match semicolon-separated wildcard patterns, sorted in
 * a case-insensitive order that is still total.
 */
#include "platform/filelist.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace brimvale
{

QString ImagePatterns()
{
    return QStringLiteral("*.bmp;*.dib;*.jpg;*.jpeg;*.jpe;*.jfif;*.tiff;*.tif;*.png;*.gif");
}

QStringList FileList(const QString& folder, const QString& patterns, bool skipHidden, bool* ok)
{
    QDir dir(folder);
    // An empty, missing or unreadable folder yields an empty list. `ok` may be null when the
    // caller need not tell that case from an empty folder.
    const bool readable = !folder.isEmpty() && dir.exists() && dir.isReadable();
    if (ok)
        *ok = readable;
    if (!readable)
        return {};
    QDir::Filters filters = QDir::Files | QDir::System; // System keeps broken links and FIFOs visible
    if (!skipHidden)
        filters |= QDir::Hidden;
    dir.setFilter(filters);
    dir.setNameFilters(patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    QStringList names = dir.entryList();
    // Names that differ only in case fall back to a case-sensitive compare, so "b.png", "a.png",
    // "A.png" sort as "A.png", "a.png", "b.png".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace brimvale
