#include "batch/batchplan.h"

#include "platform/filelist.h"

#include <QDir>
#include <QFileInfo>

namespace brimvale
{

bool MakeFolder(const QString& folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(kResizedFolderName));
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
