#include "options/folderrename.h"

#include "files/filerename.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace brimvale
{

namespace
{

// Any entry counts, a dangling link included: its name is taken just the same.
bool nameTaken(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

QString RenamePatterns()
{
    return QStringLiteral("*.pcx;*.ico;*.bmp;*.dib;*.jpg;*.jpeg;*.jpe;*.jfif;*.tiff;*.tif;*.png;*.gif");
}

QString FileExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString FirstChoiceName(const QString& baseName, qsizetype position, const QString& fileName)
{
    return baseName + QString::number(position + 1) + FileExtension(fileName);
}

bool AlreadyRenamed(const QString& fileName, const QString& baseName)
{
    return fileName.startsWith(baseName, Qt::CaseSensitive);
}

RenameOutcome RenameFolderImages(const QString& folder, const QStringList& names, const QString& baseName)
{
    const QDir dir(folder);
    RenameOutcome outcome;
    qint64 counter = 1; // shared by the whole run, never reset between files
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        if (AlreadyRenamed(name, baseName)) {
            ++outcome.skipped;
            continue;
        }
        const QString extension = FileExtension(name);
        QString candidate = FirstChoiceName(baseName, i, name);
        for (;;) {
            if (nameTaken(dir.filePath(candidate))) {
                candidate = baseName + QString::number(counter++) + extension;
                continue;
            }
            const RenameStatus status = RenameNoReplace(dir.filePath(name), dir.filePath(candidate));
            if (status == RenameStatus::TargetExists) { // appeared since the test above
                candidate = baseName + QString::number(counter++) + extension;
                continue;
            }
            if (status == RenameStatus::Renamed) {
                ++outcome.renamed;
                outcome.newNames.append(candidate);
            } else {
                outcome.failed.append(name);
            }
            break;
        }
    }
    return outcome;
}

} // namespace brimvale
