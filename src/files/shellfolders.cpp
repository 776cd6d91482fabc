#include "files/shellfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brimvale
{

QString GetSpecialFolderPath(int folderCode)
{
    if (folderCode != kDesktopFolderCode)
        return QString();
    // The desktop location is reported even when the folder was never created; writing there would
    // then fail, so a missing folder counts as not found.
    const QString path = TrimAtNull(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

QString CaptureFolder()
{
    // Many desktops have no desktop folder (a tiling window manager, a fresh account): the capture
    // still needs a place the user will find it.
    const QString desktop = GetSpecialFolderPath(kDesktopFolderCode);
    if (!desktop.isEmpty())
        return desktop;
    for (const QString& path :
         {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath()}) {
        const QString folder = TrimAtNull(path);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}

QString TrimAtNull(const QString& text)
{
    const qsizetype end = text.indexOf(QChar(u'\0'));
    return end < 0 ? text : text.left(end);
}

} // namespace brimvale
