#include "results/finishedtext.h"

#include "convert/outputnames.h"
#include "state/numberformat.h"

namespace brimvale
{

QString SingleResultHint()
{
    return QStringLiteral(
        "Click 'Browse' to open the folder containing the image or click 'view to view your "
        "changed image.");
}

QString SingleResultSummary(const QString& producedName, bool originalModified, qint64 resultBytes,
                            QSize written, const QLocale& locale)
{
    const QString name = originalModified ? QStringLiteral("Original modified") : producedName;
    return name + QStringLiteral("\r\n\r\nSize: ") + FormatFileKb(resultBytes, locale) +
           QStringLiteral(" kb\r\nHeight: ") + QString::number(written.height()) +
           QStringLiteral("\r\n Width: ") + QString::number(written.width());
}

QString ResultHeadline(const std::optional<BatchCounts>& counts)
{
    if (counts && counts->cancelled) {
        const int done = counts->converted + counts->notConverted;
        return QStringLiteral(" Cancelled after %1 of %2 %3.")
            .arg(done)
            .arg(counts->total)
            .arg(counts->total == 1 ? QStringLiteral("image") : QStringLiteral("images"));
    }
    return QStringLiteral(" The processing has completed.");
}

FolderResultTexts FolderResults(const QString& modifyFlag, const QString& folderPath, qint64 folderBytes,
                                const std::optional<BatchCounts>& counts, const QLocale& locale)
{
    if (modifyFlag == QLatin1String("m"))
        return {folderPath,
                counts && counts->converted == 0
                    ? QStringLiteral("No original image was modified")
                    : QStringLiteral(
                          "Original images were modified according to the settings in the options menu"),
                QStringLiteral("Click 'Browse' to browse the folder: ") + folderPath};
    const bool created = !counts || counts->folderCreated;
    const QString newFiles =
        counts && !counts->newFilesFolder.isEmpty() ? counts->newFilesFolder : ResizedFolderOf(folderPath);
    return {newFiles + (created ? QStringLiteral(" was created") : QString()),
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
