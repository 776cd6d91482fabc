#include "mainwindow/statustext.h"

#include "convert/outputnames.h"
#include "state/numberformat.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace brimvale
{

QString InitialStatusText()
{
    return QStringLiteral(
        "   Click on 'Folder' to process all images in a folder or click on the image to work on a "
        "single image.");
}

std::optional<QString> StatusText(const QString& keyword, const SharedState& state, int width, int height,
                                  const QLocale& locale)
{
    const QString title = state.SourceTitle.toText();
    // A single file's kilobytes are bytes / 1000; the folder's FolderKb is already in 1024-byte units.
    const QString kb = FormatFileKb(qint64(state.SourceBytes.toNumber()), locale);
    if (keyword == QLatin1String("newimage"))
        return title + QStringLiteral(" ( ") + QString::number(width) + QStringLiteral(" by ") +
               QString::number(height) + QStringLiteral("   ") + kb + QStringLiteral(" kb)  ===>  ") +
               NewFileName(title);
    if (keyword == QLatin1String("replaceimage"))
        return QStringLiteral("Caution: the original file: ") + title + QStringLiteral(" size ") + kb +
               QStringLiteral(" kb will be modified");
    if (keyword == QLatin1String("pickfolder"))
        return state.FolderPath + QStringLiteral("... total size = ") +
               FormatGrouped(qint64(std::floor(state.FolderKb)), locale) + QStringLiteral("kb");
    if (keyword == QLatin1String("reset"))
        return InitialStatusText();
    return std::nullopt;
}

QString ConvertedStatusText(const QString& sourcePath, const QString& targetPath)
{
    const QFileInfo source(sourcePath);
    const QFileInfo target(targetPath);
    const QString file = QStringLiteral("file ") + target.fileName();
    if (source.absoluteFilePath() == target.absoluteFilePath())
        return file + QStringLiteral(" has been permanently modified");
    if (source.absolutePath() == target.absolutePath())
        return file + QStringLiteral(" has been created in the same folder");
    return file + QStringLiteral(" has been created in ") + QDir::toNativeSeparators(target.absolutePath());
}

QString NotConvertedStatusText(const QString& sourceTitle, const QString& reason)
{
    return QStringLiteral("file ") + sourceTitle + QStringLiteral(" was not converted: ") + reason;
}

QString PreviewSizeText(qint64 bytes, const QLocale& locale)
{
    return QStringLiteral("new file size: ") + FormatFileKb(bytes, locale) + QStringLiteral(" kb");
}

QString PreviewNotShownText(const QString& path)
{
    return QStringLiteral("No program was found to show the preview. It is saved as:\n") +
           QDir::toNativeSeparators(path);
}

} // namespace brimvale
