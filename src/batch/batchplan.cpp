/*
 * Turns a folder or a folder tree of pictures into the list of BatchJob the engine runs, and
 * readies that list and the disk before the run. Planning lists names and adds up sizes, JobsOf
 * makes one job per picture, and the collision passes then edit the jobs in place, either renaming
 * outputs or refusing them. Every pass skips a job that already carries a refusal, so unnamable
 * pictures come through untouched and are only reported. The folder makers create the folders that
 * the remaining targets need.
 */
#include "batch/batchplan.h"

#include "files/filelist.h"
#include "files/foldertree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <sys/stat.h>
#include <unistd.h>

namespace brimvale
{

bool MakeFolder(const QString& folder)
{
    // The folder is named by kResizedFolderName and placed directly inside `folder`.
    const QString path = QDir(folder).filePath(QLatin1String(kResizedFolderName));
    // The result of mkdir is ignored, and the check below decides instead: an existing folder
    // passes, and a file of that name fails because isDir is false.
    QDir().mkdir(path);
    return QFileInfo(path).isDir();
}

namespace
{

// A folder whose mode has no write bit is read-only for everyone: the conversion respects it even as
// root, so the check does too.
bool readOnlyFolder(const QByteArray& native)
{
    // If stat fails, the folder does not count as read-only, so a path that cannot be read falls
    // through to the caller's other reasons.
    struct stat st {
    };
    return ::stat(native.constData(), &st) == 0 && (st.st_mode & 0222) == 0;
}

} // namespace

QString PrepareNewFilesFolder(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A sentence of its own, said after each of the reasons below.
    const QString elsewhere =
        QCoreApplication::translate("BatchPlan", " Choose a folder for the new files in the options.");
    const QFileInfo info(path);
    if (!info.exists()) {
        // The nearest folder that is there tells why the rest cannot be made.
        QString above = QFileInfo(QDir::cleanPath(info.absoluteFilePath())).absolutePath();
        while (!QFileInfo(above).exists() && above != QDir::rootPath())
            above = QFileInfo(above).absolutePath();
        const QByteArray native = QFile::encodeName(above);
        // isDir is checked even after mkpath succeeds, so the folder must really be there
        // afterwards.
        if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
            // `above` is the first path that exists (or the root), so if it is not a folder, a
            // file stands where a folder had to be made.
            if (!QFileInfo(above).isDir())
                return QCoreApplication::translate(
                           "BatchPlan",
                           "The folder %1 could not be created because %2 is a file, so no images "
                           "were converted.")
                           .arg(shown, QDir::toNativeSeparators(above)) +
                       elsewhere;
            if (readOnlyFolder(native))
                return QCoreApplication::translate(
                           "BatchPlan", "The folder %1 could not be created because %2 is read-only, so no "
                                        "images were converted.")
                           .arg(shown, QDir::toNativeSeparators(above)) +
                       elsewhere;
            return QCoreApplication::translate(
                       "BatchPlan",
                       "The folder %1 could not be created because you may not write in %2, so no "
                       "images were converted.")
                       .arg(shown, QDir::toNativeSeparators(above)) +
                   elsewhere;
        }
        return QString();
    }
    // The path exists but is not a folder.
    if (!info.isDir())
        return QCoreApplication::translate(
                   "BatchPlan",
                   "The folder %1 could not be created because a file of that name is in the way, "
                   "so no images were converted.")
                   .arg(shown) +
               elsewhere;
    const QByteArray native = QFile::encodeName(path);
    if (readOnlyFolder(native))
        return QCoreApplication::translate("BatchPlan",
                                           "The folder %1 is read-only, so no images were converted.")
                   .arg(shown) +
               elsewhere;
    // Both write and search permission on the folder are needed to create files in it.
    if (::access(native.constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("BatchPlan",
                                           "You may not write in the folder %1, so no images were converted.")
                   .arg(shown) +
               elsewhere;
    return QString();
}

FolderPlan PlanFolder(const QString& folder)
{
    FolderPlan plan;
    plan.names = FileList(folder, ImagePatterns(), true, &plan.ok);
    const QDir dir(folder);
    for (const QString& name : plan.names)
        plan.totalBytes += QFileInfo(dir.filePath(name)).size();
    // The division is done in integers before the conversion, so the result rounds down: 5000
    // bytes gives 4, not 4.88.
    plan.FolderKb = double(plan.totalBytes / 1024);
    plan.unnamable = UnnamablePictures(folder);
    return plan;
}

FolderPlan PlanTree(const QString& folder, const QString& outputFolder, const std::atomic<bool>* stop)
{
    // The top folder's own resized-images folder is always left out, and so is the chosen output
    // folder when one is given.
    QStringList skipped{ResizedFolderOf(folder)};
    if (!outputFolder.isEmpty())
        skipped.append(outputFolder);
    const PictureTree tree = PicturesInTree(folder, skipped, QLatin1String(kResizedFolderName), stop);
    FolderPlan plan;
    plan.ok = tree.ok;
    plan.names = tree.names;
    plan.unnamable = tree.unnamable;
    const QDir dir(folder);
    for (const QString& name : std::as_const(plan.names))
        plan.totalBytes += QFileInfo(dir.filePath(name)).size();
    plan.FolderKb = double(plan.totalBytes / 1024);
    return plan;
}

void NumberFlattenedCollisions(QList<BatchJob>& jobs)
{
    // Paths are compared absolute, cleaned and case folded, so names that differ only in case
    // count as one.
    const auto keyOf = [](const QString& path) {
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toCaseFolded();
    };
    // Every target of the list that is written, with the folder of the first source that claims it.
    QList<QString*> targets;
    // This runs parallel to `targets`. The pointers point into `jobs`, which is not resized here,
    // so they stay valid through the passes below.
    QList<QString> folders;
    for (BatchJob& job : jobs) {
        if (!job.refusal.isEmpty())
            continue;
        const QString folder = QFileInfo(job.source).absolutePath();
        if (job.outputs.isEmpty() && !job.target.isEmpty()) {
            targets.append(&job.target);
            folders.append(folder);
        }
        for (JobOutput& output : job.outputs) {
            if (output.refusal.isEmpty() && !output.target.isEmpty()) {
                targets.append(&output.target);
                folders.append(folder);
            }
        }
    }
    // The first target to take a name records its source's folder, and later targets are measured
    // against it.
    QHash<QString, QString> firstFolder;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const QString key = keyOf(*targets.at(i));
        if (!firstFolder.contains(key))
            firstFolder.insert(key, folders.at(i));
    }
    QSet<QString> counted;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        QString& target = *targets[i];
        // A target stays as it is when the first claim on its name came from its own folder, which
        // covers the first claimant and its siblings; RefuseCollidingOutputs deals with those.
        if (firstFolder.value(keyOf(target)) == folders.at(i))
            continue;
        // Example: a/x.jpg, b/x.jpg and c/x.jpg all aim at out/x.jpg. Then a keeps x.jpg, b gets
        // x_2.jpg and c gets x_3.jpg.
        for (int n = 2;; ++n) {
            const QString candidate = NumberedPath(target, n);
            const QString key = keyOf(candidate);
            // A candidate must be free among the original targets and among the names handed out
            // earlier in this loop, so no two counted names match.
            if (!firstFolder.contains(key) && !counted.contains(key)) {
                counted.insert(key);
                target = candidate;
                break;
            }
        }
    }
    // A job's `target` mirrors its first output, which may have just been renamed.
    for (BatchJob& job : jobs) {
        if (!job.outputs.isEmpty())
            job.target = job.outputs.front().target;
    }
}

void MakeTargetFolders(const QList<BatchJob>& jobs, const QString& newFilesFolder)
{
    // The trailing slash keeps a sibling such as /out2 from passing the prefix test for /out.
    // Targets directly in the top folder also fail that test, so the top folder itself is never
    // made here.
    const QString top = QDir::cleanPath(QFileInfo(newFilesFolder).absoluteFilePath()) + QLatin1Char('/');
    QSet<QString> made;
    const auto make = [&](const QString& target) {
        const QString folder = QFileInfo(target).absolutePath();
        if (target.isEmpty() || !folder.startsWith(top) || made.contains(folder))
            return;
        made.insert(folder);
        // A failed mkpath is ignored; the write of each file in that folder then fails.
        QDir().mkpath(folder);
    };
    for (const BatchJob& job : jobs) {
        if (!job.refusal.isEmpty())
            continue;
        if (job.outputs.isEmpty())
            make(job.target);
        for (const JobOutput& output : job.outputs) {
            if (output.refusal.isEmpty())
                make(output.target);
        }
    }
}

QString UnnamableReason()
{
    return QCoreApplication::translate("BatchPlan",
                                       "its name is not valid UTF-8 text; rename it to convert it");
}

namespace
{

// A path as the file system finds it: its folder's links resolved, so two spellings of one file are one.
QString pathKey(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty when the folder does not exist, and the plain absolute folder is
    // used then. Only the folder is resolved, not the file name.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') +
                           info.fileName());
}

} // namespace

void RefuseCollidingOutputs(QList<BatchJob>& jobs, bool modify)
{
    QSet<QString> sources;
    for (const BatchJob& job : jobs)
        sources.insert(pathKey(job.source));
    struct Claim {
        QString source; // the source that writes the output
        QString key;    // the output as named
        bool inPlace = false;
    };
    // Keys are case folded, so the first claim on Photo.JPG also blocks photo.jpg.
    QHash<QString, Claim> claimed; // output, case folded -> who writes it
    // Every output of every job, in order: the first to claim a name keeps it.
    // Every refusal made here is a clash of names.
    const auto claim = [&](const QString& source, const QString& target, QString& refusal,
                           RefusalCode& code) {
        if (!refusal.isEmpty())
            return;
        // The code is set to NameCollision at the start and reset to None only at the end, so
        // every early return that sets a refusal also leaves this code.
        code = RefusalCode::NameCollision;
        const QString key = pathKey(target);
        const bool inPlace = key == pathKey(source);
        if (const auto owner = claimed.constFind(key.toCaseFolded());
            owner != claimed.constEnd() && !(inPlace && owner->inPlace && owner->key != key)) {
            refusal =
                QCoreApplication::translate("BatchPlan", "skipped: its output %1 is already the output of %2")
                    .arg(target, owner->source);
            return;
        }
        // With `modify`, an output may replace its own original but not another job's source.
        if (modify && sources.contains(key) && !inPlace) {
            refusal = QCoreApplication::translate("BatchPlan",
                                                  "skipped: its output %1 would replace another original")
                          .arg(target);
            return;
        }
        // Without `modify`, any output that lands on a source is refused, including its own
        // original.
        if (!modify && sources.contains(key)) {
            refusal = QCoreApplication::translate(
                          "BatchPlan", "skipped: its output %1 would replace an original (use --modify to "
                                       "change originals)")
                          .arg(target);
            return;
        }
        // Only an output that passed every check claims its name, so a refused output blocks no
        // later one.
        claimed.insert(key.toCaseFolded(), {source, key, inPlace});
        code = RefusalCode::None;
    };
    for (BatchJob& job : jobs) {
        if (!job.refusal.isEmpty())
            continue;
        if (job.outputs.isEmpty())
            claim(job.source, job.target, job.refusal, job.refusalCode);
        for (JobOutput& output : job.outputs)
            claim(job.source, output.target, output.refusal, output.refusalCode);
    }
}

void NumberCollidingOutputs(QList<BatchJob>& jobs)
{
    QSet<QString> taken; // case folded
    // Every source is taken from the start, so a numbered output never lands on an input.
    for (const BatchJob& job : jobs)
        taken.insert(pathKey(job.source).toCaseFolded());
    const auto claim = [&](QString& target) {
        if (target.isEmpty())
            return;
        const QString wanted = target;
        // Numbers are always built from the wanted name, giving x_3.jpg rather than x_2_3.jpg. For
        // example, if x.jpg and x_2.jpg are taken, the result is x_3.jpg.
        for (int number = 2; taken.contains(pathKey(target).toCaseFolded()); ++number)
            target = NumberedPath(wanted, number);
        taken.insert(pathKey(target).toCaseFolded());
    };
    for (BatchJob& job : jobs) {
        if (!job.refusal.isEmpty())
            continue;
        if (job.outputs.isEmpty()) {
            claim(job.target);
            continue;
        }
        for (JobOutput& output : job.outputs)
            claim(output.target);
        // `target` is set again to follow the first output, which may have been renamed.
        job.target = job.outputs.front().target;
    }
}

void MakeOutputFolders(const QList<BatchJob>& jobs)
{
    QSet<QString> made;
    // Unlike MakeTargetFolders, this has no top-folder limit, and it makes the folder of `target`
    // as well as each output's. The `made` set avoids calling mkpath twice for one folder.
    const auto make = [&](const QString& target) {
        const QString folder = QFileInfo(target).absolutePath();
        if (target.isEmpty() || made.contains(folder))
            return;
        made.insert(folder);
        QDir().mkpath(folder);
    };
    for (const BatchJob& job : jobs) {
        if (!job.refusal.isEmpty())
            continue;
        make(job.target);
        for (const JobOutput& output : job.outputs)
            make(output.target);
    }
}

QList<BatchJob> JobsOf(const QString& folder, const FolderPlan& plan,
                       const std::function<QString(const QString& name)>& targetFor)
{
    QList<BatchJob> jobs;
    // This reserves room for exactly one job per listed picture.
    jobs.reserve(plan.names.size() + plan.unnamable.size());
    const QDir dir(folder);
    for (const QString& name : plan.names)
        jobs.append({dir.filePath(name), targetFor(name), QString()});
    // Unnamable pictures come after all named ones. Each gets an empty target and a refusal, so
    // later passes skip it and nothing touches the file.
    for (const QString& name : plan.unnamable)
        jobs.append({dir.filePath(name), QString(), UnnamableReason(), {}, RefusalCode::Unnamable});
    return jobs;
}

} // namespace brimvale
