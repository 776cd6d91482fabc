#include "batch/batchplan.h"

#include "files/filelist.h"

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
    plan.unnamable = UnnamablePictures(folder);
    return plan;
}

QString UnnamableReason()
{
    return QStringLiteral("its name is not valid UTF-8 text; rename it to convert it");
}

QList<BatchJob> JobsOf(const QString& folder, const FolderPlan& plan,
                       const std::function<QString(const QString& name)>& targetFor)
{
    QList<BatchJob> jobs;
    jobs.reserve(plan.names.size() + plan.unnamable.size());
    const QDir dir(folder);
    for (const QString& name : plan.names)
        jobs.append({dir.filePath(name), targetFor(name), QString()});
    for (const QString& name : plan.unnamable)
        jobs.append({dir.filePath(name), QString(), UnnamableReason()});
    return jobs;
}

} // namespace brimvale
