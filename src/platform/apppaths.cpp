/*
 * Decides where the settings file system.txt and the working files (preview, screen capture) live.
 * They go beside the program when its folder is writable, otherwise into the user's config and
 * cache folders, which are created if needed.
 */
#include "platform/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace brimvale {

AppPaths AppPaths::InFolder(const QString& folder)
{
    return {QDir(folder).filePath(QStringLiteral("system.txt")), folder};
}

AppPaths AppPaths::Detect()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // access() tests write permission on the program folder; when it succeeds, the settings and
    // the data share that folder.
    if (::access(QFile::encodeName(programFolder).constData(), W_OK) == 0)
        return InFolder(programFolder);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(config);
    QDir().mkpath(cache);
    return {QDir(config).filePath(QStringLiteral("system.txt")), cache};
}

QString AppPaths::previewFile(const QString& extension) const
{
    // For example, "png" gives <data folder>/preview.png.
    return QDir(dataFolder).filePath(QStringLiteral("preview.") + extension);
}

QString AppPaths::captureFile() const
{
    return QDir(dataFolder).filePath(QStringLiteral("screen.jpg"));
}

} // namespace brimvale
