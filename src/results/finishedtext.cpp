/*
 * Builds the translated texts of the results window, all under the "ResultTexts" translation
 * context: the single-image hint and summary, the headline, the folder texts, the batch counts and
 * the Browse hint. Each function only formats what it is given, with numbers formatted for the
 * given locale. The folder functions use the optional BatchCounts to tell a cancelled or partial
 * batch apart from a complete one.
 */
#include "results/finishedtext.h"

#include "convert/outputnames.h"
#include "state/numberformat.h"

#include <QCoreApplication>

namespace brimvale
{

QString SingleResultHint()
{
    return QCoreApplication::translate(
        "ResultTexts", "Click 'Browse' to open the folder containing the image or click 'view to "
                       "view your changed image.");
}

QString SingleResultSummary(const QString& producedName, bool originalModified, qint64 resultBytes,
                            QSize written, const QLocale& locale)
{
    const QString name =
        originalModified ? QCoreApplication::translate("ResultTexts", "Original modified") : producedName;
    // Lines are separated by "\r\n". %1 is the name, %2 the size from FormatFileKb, %3 the height
    // and %4 the width.
    return QCoreApplication::translate("ResultTexts", "%1\r\n\r\nSize: %2 kb\r\nHeight: %3\r\n Width: %4")
        .arg(name, FormatFileKb(resultBytes, locale), QString::number(written.height()),
             QString::number(written.width()));
}

QString ResultHeadline(const std::optional<BatchCounts>& counts)
{
    if (counts && counts->cancelled) {
        // Done counts refused files as well as converted ones; files a cancel left out count only
        // in total. For example, 3 converted, 1 refused and 10 in total gives "Cancelled after 4
        // of 10 images."
        const int done = counts->converted + counts->notConverted;
        // A batch of one has its own sentence; otherwise the plural form is chosen by total, and
        // %1 takes done.
        return (counts->total == 1
                    ? QCoreApplication::translate("ResultTexts", " Cancelled after %1 of 1 image.")
                    : QCoreApplication::translate("ResultTexts", " Cancelled after %1 of %n images.", nullptr,
                                                  counts->total))
            .arg(done);
    }
    return QCoreApplication::translate("ResultTexts", " The processing has completed.");
}

FolderResultTexts FolderResults(const QString& modifyFlag, const QString& folderPath, qint64 folderBytes,
                                const std::optional<BatchCounts>& counts, const QLocale& locale)
{
    // In modify mode, "no original modified" is claimed only when counts exist and show zero
    // converted; without counts the general sentence stands.
    if (modifyFlag == QLatin1String("m"))
        return {folderPath,
                counts && counts->converted == 0
                    ? QCoreApplication::translate("ResultTexts", "No original image was modified")
                    : QCoreApplication::translate(
                          "ResultTexts",
                          "Original images were modified according to the settings in the options menu"),
                QCoreApplication::translate("ResultTexts", "Click 'Browse' to browse the folder: %1")
                    .arg(folderPath)};
    // Without counts the output folder is reported as created.
    const bool created = !counts || counts->folderCreated;
    const QString newFiles =
        counts && !counts->newFilesFolder.isEmpty() ? counts->newFilesFolder : ResizedFolderOf(folderPath);
    // The division by 1024 is integer division, so 5000 bytes shows as 4; the folder hint is left
    // empty.
    return {created ? QCoreApplication::translate("ResultTexts", "%1 was created").arg(newFiles) : newFiles,
            QCoreApplication::translate("ResultTexts", "New folder size: %1 kb")
                .arg(FormatGrouped(folderBytes / 1024, locale)),
            QString()};
}

QString BatchCountText(const BatchCounts& counts)
{
    // Zero converted takes the plural form, giving "0 images converted".
    QString text = counts.converted == 1 ? QCoreApplication::translate("ResultTexts", "1 image converted")
                                         : QCoreApplication::translate("ResultTexts", "%n images converted",
                                                                       nullptr, counts.converted);
    // A second line of its own, so a partial batch is never read as a complete success.
    if (counts.notConverted > 0)
        text += QStringLiteral("\r\n") +
                (counts.notConverted == 1
                     ? QCoreApplication::translate("ResultTexts", "1 image could not be converted")
                     : QCoreApplication::translate("ResultTexts", "%n images could not be converted", nullptr,
                                                   counts.notConverted));
    return text;
}

QString BrowseHint(const QString& folder)
{
    return QCoreApplication::translate("ResultTexts", "Browse the containing folder: %1").arg(folder);
}

} // namespace brimvale
