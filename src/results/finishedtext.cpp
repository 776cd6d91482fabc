#include "results/finishedtext.h"

#include "convert/outputnames.h"
#include "state/numberformat.h"

#include <cmath>

namespace brimvale
{

QString SingleResultHint()
{
    return QStringLiteral(
        "Click 'Browse' to open the folder containing the image or click 'view to view your "
        "changed image.");
}

QString SingleResultSummary(const QString& modifyFlag, const QString& sourceTitle, qint64 resultBytes,
                            const Value& newWidth, const Value& newHeight, const QLocale& locale)
{
    const QString name = modifyFlag == QLatin1String("m") ? QStringLiteral("Original modified")
                                                          : ProducedFileName(sourceTitle);
    // The configured size, not the one the resize produced: with the aspect kept they can differ.
    return name + QStringLiteral("\r\n\r\nSize: ") + FormatFileKb(resultBytes, locale) +
           QStringLiteral(" kb\r\nHeight: ") + QString::number(qint64(std::floor(newHeight.toNumber()))) +
           QStringLiteral("\r\n Width: ") + newWidth.toText();
}

FolderResultTexts FolderResults(const QString& modifyFlag, const QString& folderPath, qint64 folderBytes,
                                const QLocale& locale)
{
    if (modifyFlag == QLatin1String("m"))
        return {folderPath,
                QStringLiteral("Original images were modified according to the settings in the options menu"),
                QStringLiteral("Click 'Browse' to browse the folder: ") + folderPath};
    return {ResizedFolderOf(folderPath) + QStringLiteral(" was created"),
            QStringLiteral("New folder size: ") + FormatGrouped(folderBytes / 1024, locale) +
                QStringLiteral(" kb"),
            QString()};
}

QString BatchCountText(const BatchCounts& counts)
{
    const auto images = [](int count) {
        return QString::number(count) + (count == 1 ? QStringLiteral(" image") : QStringLiteral(" images"));
    };
    QString text = images(counts.converted) + QStringLiteral(" converted");
    if (counts.notConverted > 0)
        text +=
            QStringLiteral("\r\n") + images(counts.notConverted) + QStringLiteral(" could not be converted");
    return text;
}

QString BrowseHint(const QString& folder)
{
    return QStringLiteral("Browse the containing folder: ") + folder;
}

} // namespace brimvale
