/*
 * Builds the translated texts of the main window's status line: the start-up line, the line for a
 * keyword naming the current image, mode or folder, and the lines after a conversion, a recipe, a
 * failed conversion or a preview. StatusText finds the file a single conversion would write,
 * either from the caller's PromisedOutput or from PromisedOutputOf in the mode the keyword names,
 * and PromisedName turns that file into the name shown. The texts shown after the work is done
 * compare the real source and target paths instead. Every text goes through
 * QCoreApplication::translate in the "StatusText" context.
 */
#include "mainwindow/statustext.h"

#include "convert/outputnames.h"
#include "state/numberformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace brimvale
{

QString InitialStatusText()
{
    return QCoreApplication::translate(
        "StatusText",
        "   Click on 'Folder' to process all images in a folder or click on the image to work on a "
        "single image.");
}

PromisedOutput PromisedOutputOf(const SharedState& state)
{
    // The title is passed as both of the first two arguments and an empty string as the last, so
    // the target is worked out from the title alone and no folder enters the result.
    const QString title = state.SourceTitle.toText();
    return {title, ConvertedTargetFor(title, title, state.ModifyFlag, state.TargetFormat, QString()).path};
}

QString PromisedName(const PromisedOutput& promised)
{
    // With nowhere to write, the source's own file name is shown instead of an empty name.
    if (promised.targetPath.isEmpty())
        return QFileInfo(promised.sourcePath).fileName();
    // When FolderOf gives the same folder for both, the bare name is enough (a HEIC's JPEG written
    // beside it shows only "photo.jpg"); any other folder is shown in full with the platform's
    // separators.
    if (FolderOf(promised.targetPath) == FolderOf(promised.sourcePath))
        return QFileInfo(promised.targetPath).fileName();
    return QDir::toNativeSeparators(promised.targetPath);
}

std::optional<QString> StatusText(const QString& keyword, const SharedState& state, int width, int height,
                                  const QLocale& locale, const std::optional<PromisedOutput>& promised)
{
    const QString title = state.SourceTitle.toText();
    // A single file's kilobytes are bytes / 1000; the folder's FolderKb is already in 1024-byte units.
    const QString kb = FormatFileKb(qint64(state.SourceBytes.toNumber()), locale);
    // Without the window's own answer, the keyword says which choice is in force.
    SharedState chosen;
    // Only the title and the format are copied; every other field keeps its default, so the
    // promised output depends on nothing else in the state.
    chosen.SourceTitle = state.SourceTitle;
    chosen.TargetFormat = state.TargetFormat;
    // "m" only for "replaceimage"; every other keyword, including ones that give no text, is
    // treated as new-image mode.
    chosen.ModifyFlag = keyword == QLatin1String("replaceimage") ? QStringLiteral("m") : QStringLiteral("n");
    // An output given by the caller wins, since it can know where the file really goes.
    const PromisedOutput output = promised ? *promised : PromisedOutputOf(chosen);
    // An exact string comparison: the original counts as overwritten only when the two paths are
    // spelled the same.
    const bool overwritesSource = output.targetPath == output.sourcePath;
    // Modify mode that writes another file (a HEIC's JPEG, a capture's desktop copy) leaves the
    // original as it is: the line then names the new file, as for a new image.
    if (keyword == QLatin1String("newimage") ||
        (keyword == QLatin1String("replaceimage") && !overwritesSource))
        return QCoreApplication::translate("StatusText", "%1 ( %2 by %3   %4 kb)  ===>  %5")
            .arg(title, QString::number(width), QString::number(height), kb, PromisedName(output));
    // Reached only in modify mode when the target is the source itself.
    if (keyword == QLatin1String("replaceimage"))
        return QCoreApplication::translate("StatusText",
                                           "Caution: the original file: %1 size %2 kb will be modified")
            .arg(title, kb);
    if (keyword == QLatin1String("pickfolder")) {
        // FormatGrouped leaves a zero out (a file's size under 1000 bytes shows as " kb"); a folder's total
        // is a figure of its own and says 0.
        const qint64 folderKb = qint64(std::floor(state.FolderKb));
        return QCoreApplication::translate("StatusText", "%1... total size = %2kb")
            .arg(state.FolderPath, folderKb == 0 ? QStringLiteral("0") : FormatGrouped(folderKb, locale));
    }
    if (keyword == QLatin1String("reset"))
        return InitialStatusText();
    // Any keyword other than the four above gives no text.
    return std::nullopt;
}

QString ConvertedStatusText(const QString& sourcePath, const QString& targetPath)
{
    const QFileInfo source(sourcePath);
    const QFileInfo target(targetPath);
    const QString file = target.fileName();
    // Absolute paths are compared so that relative and absolute spellings of the same file still
    // count as the same.
    if (source.absoluteFilePath() == target.absoluteFilePath())
        return QCoreApplication::translate("StatusText", "file %1 has been permanently modified").arg(file);
    // Same directory, different name: only the file's name is given, as PromisedName does beside
    // the source.
    if (source.absolutePath() == target.absolutePath())
        return QCoreApplication::translate("StatusText", "file %1 has been created in the same folder")
            .arg(file);
    return QCoreApplication::translate("StatusText", "file %1 has been created in %2")
        .arg(file, QDir::toNativeSeparators(target.absolutePath()));
}

QString RecipeStatusText(const QStringList& writtenPaths, int notWritten)
{
    QStringList names;
    for (const QString& path : writtenPaths)
        names << QFileInfo(path).fileName();
    // A separate singular string is used when exactly one file was written; any other count, zero
    // included, takes the %n plural form, so zero written gives "0 files created:" with an empty
    // list.
    const int written = int(writtenPaths.size());
    const QString list = names.join(QStringLiteral(", "));
    if (notWritten == 0)
        return written == 1
                   ? QCoreApplication::translate("StatusText", "1 file created: %1").arg(list)
                   : QCoreApplication::translate("StatusText", "%n files created: %1", nullptr, written)
                         .arg(list);
    // With failures, %1 is the count not written and %2 the names, e.g. 3 written and 1 not gives
    // "3 files created, 1 not: a.jpg, b.png, c.webp".
    return written == 1
               ? QCoreApplication::translate("StatusText", "1 file created, %1 not: %2")
                     .arg(notWritten)
                     .arg(list)
               : QCoreApplication::translate("StatusText", "%n files created, %1 not: %2", nullptr, written)
                     .arg(notWritten)
                     .arg(list);
}

QString NotConvertedStatusText(const QString& sourceTitle, const QString& reason)
{
    return QCoreApplication::translate("StatusText", "file %1 was not converted: %2")
        .arg(sourceTitle, reason);
}

QString PreviewSizeText(qint64 bytes, const QLocale& locale)
{
    // The same kilobyte formatting as a single file's size in StatusText, so the two figures can
    // be compared.
    return QCoreApplication::translate("StatusText", "new file size: %1 kb").arg(FormatFileKb(bytes, locale));
}

QString PreviewNotShownText(const QString& path)
{
    // The path is shown with the platform's separators on a line of its own under the message.
    return QCoreApplication::translate("StatusText",
                                       "No program was found to show the preview. It is saved as:\n%1")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace brimvale
