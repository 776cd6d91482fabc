#include "files/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace brimvale
{

AppPaths AppPaths::InFolder(const QString& folder)
{
    return {QDir(folder).filePath(QStringLiteral("system.txt")), folder,
            QDir(folder).filePath(QStringLiteral("undo")), QDir(folder).filePath(QStringLiteral("recipes"))};
}

AppPaths AppPaths::Detect()
{
    return ForProgramFolder(QCoreApplication::applicationDirPath());
}

AppPaths AppPaths::ForProgramFolder(const QString& programFolder)
{
    // Being writable alone does not make a folder the program's own: root may write /usr/bin and a user
    // ~/.local/bin, yet neither should collect system.txt. An install is known by its menu entry.
    const bool installed =
        QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral(BRIMVALE_DESKTOP_ENTRY_FROM_BIN)));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString journals = QDir(cache).filePath(QStringLiteral("undo"));
    if (!installed && ::access(QFile::encodeName(programFolder).constData(), W_OK) == 0) {
        AppPaths paths = InFolder(programFolder);
        paths.journalFolder = journals;
        return paths;
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    QDir().mkpath(cache);
    return {QDir(config).filePath(QStringLiteral("system.txt")), cache, journals,
            QDir(config).filePath(QStringLiteral("recipes"))};
}

QString AppPaths::previewFile(const QString& extension) const
{
    return QDir(dataFolder).filePath(QStringLiteral("preview.") + extension);
}

QString AppPaths::captureFile() const
{
    return QDir(dataFolder).filePath(QStringLiteral("screen.jpg"));
}

} // namespace brimvale
