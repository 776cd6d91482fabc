#include "batch/batchplan.h"

#include "platform/filelist.h"

#include <QDir>
#include <QFileInfo>

namespace brimvale {

QString ResizedFolderName()
{
    return QStringLiteral("Brimvale Resized Images");
}

QString BatchTargetPath(const QString& folder, const QString& name, const QString& modifyFlag)
{
    const QDir dir(folder);
    if (modifyFlag == QLatin1String("m"))
        return dir.filePath(name);
    return QDir(dir.filePath(ResizedFolderName())).filePath(name);
}

bool MakeFolder(const QString& folder)
{
    const QString path = QDir(folder).filePath(ResizedFolderName());
    QDir().mkdir(path);
    return QFileInfo(path).isDir();
}

FolderPlan PlanFolder(const QString& folder)
{
    FolderPlan plan;
    plan.names = FileList(folder, ImagePatterns(), true, &plan.ok);
    const QDir dir(folder);
    for (const QString& name : plan.names)
        plan.totalBytes += QFileInfo(dir.filePath(name)).size();
    plan.FolderKb = double(plan.totalBytes / 1024);
    return plan;
}

} // namespace brimvale
