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
    return {QDir(folder).filePath(QStringLiteral("system.txt")), folder};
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
    if (!installed && ::access(QFile::encodeName(programFolder).constData(), W_OK) == 0)
        return InFolder(programFolder);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(config);
    QDir().mkpath(cache);
    return {QDir(config).filePath(QStringLiteral("system.txt")), cache};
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
