/*
 * Turns a source's path, title, chosen format, modify flag and folders into the path a conversion
 * writes to. Small string helpers (FileSuffix, FolderOf, OutputExtension, OutputTitle) sit at the
 * bottom, and OutputNameFor adds the default format and an optional label on top of them. The
 * single-image targets (ConvertedTargetFor, NamedTargetFor) and the batch targets
 * (BatchTargetPath, TreeTargetPath) are built from these helpers. With the modify flag "m" the
 * output stays in the source's own folder, a capture title aside; any other flag value sends it to
 * a chosen folder, the resized-images folder or beside the source with the "BV_" prefix. Name
 * patterns take the facts gathered by NameFactsOf through PatternedName and PatternedTarget.
 */
#include "convert/outputnames.h"

#include "convert/conversion.h"
#include "imaging/imageload.h"

#include <QDir>
#include <QFileInfo>

namespace brimvale
{

QString FileSuffix(const QString& nameOrPath)
{
    // With no '/' lastIndexOf gives -1, so the whole text is the name; "a.tar.gz" gives "gz",
    // "photo." gives an empty suffix and ".hidden" gives "hidden".
    const QString name = nameOrPath.mid(nameOrPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString FolderOf(const QString& path)
{
    // With no '/' lastIndexOf is -1 and left(0) is empty; "/p/a.jpg" gives "/p/".
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString DefaultTargetFormat(const QString& suffix)
{
    const QString lower = suffix.toLower();
    // A format kept as another (its keptAs differs) answers with that other format's first name;
    // an extension the table does not know comes back only lower-cased.
    const FormatInfo* own = FormatInfoForExtension(lower);
    if (own && own->keptAs != own->format)
        return QLatin1String(FormatInfoOf(own->keptAs)->names.front());
    return lower;
}

QString FormatOfTitle(const QString& title)
{
    return FileSuffix(title).toLower();
}

QString FormatFromTitle(const QString& title)
{
    return DefaultTargetFormat(FormatOfTitle(title));
}

QString OutputNameFor(const QString& name, const QString& format, const QString& label)
{
    // Empty and "keep" both mean the source's own default, found from the name's suffix.
    const bool keep = format.isEmpty() || format == QLatin1String("keep");
    const QString title = OutputTitle(name, keep ? DefaultTargetFormat(FileSuffix(name)) : format);
    if (label.isEmpty())
        return title;
    // The label goes before the last dot of the output title, or at its end when it has none:
    // "scan" with the label "v2" gives "scan_v2".
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? title + QLatin1Char('_') + label
                   : title.left(dot) + QLatin1Char('_') + label + title.mid(dot);
}

bool BesideTheOriginal(const QString& source, const QString& target)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    // Same folder and same text before the last dot, but not the same name: "/p/IMG.heic" and
    // "/p/IMG.jpg" qualify, while a path and itself does not. The name comparison is
    // case-sensitive, so "IMG.HEIC" and "IMG.heic" count as different names.
    return from.absolutePath() == to.absolutePath() && from.completeBaseName() == to.completeBaseName() &&
           from.fileName() != to.fileName();
}

QString OutputExtension(const QString& sourceSuffix, const QString& targetFormat)
{
    // A spelling that differs only in case keeps the source's own: "JPG" against "jpg" stays
    // "JPG".
    if (sourceSuffix.compare(targetFormat, Qt::CaseInsensitive) == 0)
        return sourceSuffix;
    const OutputFormat wanted = FormatForExtension(targetFormat);
    // Different spellings of one writable type also keep the source's ("jpeg" against "jpg"); two
    // extensions that no writer handles never match here, because None is excluded.
    if (wanted != OutputFormat::None && wanted == FormatForExtension(sourceSuffix))
        return sourceSuffix;
    return targetFormat.toLower();
}

QString OutputTitle(const QString& title, const QString& targetFormat)
{
    const QString suffix = FileSuffix(title);
    const QString extension = OutputExtension(suffix, targetFormat);
    // When nothing changes, including a title without an extension given no format, the title
    // comes back untouched.
    if (extension == suffix)
        return title;
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    // A trailing dot alone is replaced too: "photo." with "png" gives "photo.png".
    return (dot < 0 ? title : title.left(dot)) + QLatin1Char('.') + extension;
}

QString NewFileName(const QString& title)
{
    return QLatin1String(kNewFilePrefix) + title;
}

ConvertedTarget ConvertedTargetFor(const QString& sourcePath, const QString& sourceTitle,
                                   const QString& modifyFlag, const QString& targetFormat,
                                   const QString& desktopFolder, const QString& outputFolder)
{
    // The exact capture title is checked before the modify flag and the output folder; with no
    // desktop folder the path is empty, which tells the caller there is nowhere to write.
    if (sourceTitle == QLatin1String(kCaptureTitle)) {
        if (desktopFolder.isEmpty())
            return {QString(), OutputFormat::Jpeg};
        QString folder = desktopFolder;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return {folder + QLatin1String(kCaptureTitle), OutputFormat::Jpeg};
    }
    // No format chosen yet is the picture's own default, as for a batch (a HEIC's is "jpg").
    const QString format = targetFormat.isEmpty() || targetFormat == QLatin1String("keep")
                               ? DefaultTargetFormat(FileSuffix(sourceTitle))
                               : targetFormat;
    // An output folder serves only new files; with "m" it is ignored and the source's folder is
    // used.
    if (modifyFlag != QLatin1String("m") && !outputFolder.isEmpty()) {
        const QString path = TargetInFolder(outputFolder, sourceTitle, format);
        return {path, FormatForExtension(FileSuffix(path))};
    }
    // Modifying renames the file part of the source path itself (not the title) to the output
    // extension; a new file instead prefixes "BV_" to the title's output name. Both stay in the
    // source's folder.
    const QString path =
        modifyFlag == QLatin1String("m")
            ? FolderOf(sourcePath) + OutputTitle(sourcePath.mid(FolderOf(sourcePath).size()), format)
            : FolderOf(sourcePath) + NewFileName(OutputTitle(sourceTitle, format));
    // The format follows the extension the path ended up with, so None here means no writer
    // handles it.
    return {path, FormatForExtension(FileSuffix(path))};
}

QString NewFileBeside(const QString& sourcePath)
{
    const QFileInfo info(sourcePath);
    // The prefix goes on the whole file name, extension included: "/p/a.png" gives "/p/BV_a.png".
    return info.dir().filePath(NewFileName(info.fileName()));
}

QString ResizedFolderOf(const QString& folderPath)
{
    QString folder = folderPath;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QLatin1String(kResizedFolderName);
}

QString BatchTargetPath(const QString& folder, const QString& name, const QString& modifyFlag,
                        const QString& format, const QString& label, const QString& outputFolder)
{
    const QDir dir(folder);
    // The output name is worked out the same way in both modes, so a label or a changed format
    // applies even when modifying; with "m" and another type the path differs from the source and
    // lands beside it.
    const QString output = OutputNameFor(name, format, label);
    if (modifyFlag == QLatin1String("m"))
        return dir.filePath(output);
    // A chosen output folder takes the place of the resized-images folder; "m" never uses it.
    return QDir(NewFilesFolder(folder, outputFolder)).filePath(output);
}

QString NewFilesFolder(const QString& folderPath, const QString& outputFolder)
{
    // cleanPath drops a trailing '/' and any "." parts of a chosen folder; the default folder is
    // built without it.
    return outputFolder.isEmpty() ? ResizedFolderOf(folderPath) : QDir::cleanPath(outputFolder);
}

QString TargetInFolder(const QString& outputFolder, const QString& name, const QString& format)
{
    // No label is passed, so each picture gets one output name in a chosen folder.
    return QDir(outputFolder).filePath(OutputNameFor(name, format));
}

QString TreeTargetPath(const QString& folder, const QString& relative, const QString& modifyFlag,
                       bool keepStructure, const QString& format, const QString& label,
                       const QString& outputFolder)
{
    const bool inPlace = modifyFlag == QLatin1String("m");
    // Modifying or keeping the structure keeps the subfolders, which QDir::filePath then adds
    // under the target folder; otherwise only the last component remains, so "2024/May/a.jpg"
    // gives "a.jpg".
    const QString name =
        inPlace || keepStructure ? relative : relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
    return BatchTargetPath(folder, name, modifyFlag, format, label, outputFolder);
}

NameFacts NameFactsOf(const QString& pattern, const QString& sourcePath, const ConversionSettings& settings,
                      const QString& recipe, int counter)
{
    NameFacts facts;
    const QFileInfo info(sourcePath);
    const QString fileName = info.fileName();
    facts.ext = FileSuffix(fileName);
    // The name is the file name without its last extension and dot: "a.b.jpg" gives "a.b", and a
    // name with no dot stays whole.
    facts.name = facts.ext.isEmpty() ? fileName : fileName.left(fileName.size() - facts.ext.size() - 1);
    facts.modified = info.lastModified();
    facts.recipe = recipe;
    facts.counter = counter;
    // Only the size and date fields need the file's header, so any other pattern never opens the
    // picture.
    const bool sized = NamePatternUses(pattern, QStringLiteral("width")) ||
                       NamePatternUses(pattern, QStringLiteral("height"));
    if (sized || NamePatternUses(pattern, QStringLiteral("taken"))) {
        const PictureHeader header = ReadPictureHeader(sourcePath, settings.policy);
        facts.taken = header.taken;
        if (sized && header.error.isEmpty()) {
            // Axes are swapped first when the header says so, so a picture stored as 4000 by 3000
            // pixels but shown upright is fitted as 3000 by 4000.
            const QSize upright =
                header.swapsAxes ? QSize(header.height, header.width) : QSize(header.width, header.height);
            const QSize size = TargetSizeFor(upright.width(), upright.height(), settings);
            facts.size = size.isValid() ? size : QSize(0, 0);
        }
    }
    // A default QSize is invalid (-1 by -1), so this gives every result a 0 by 0 size when none
    // was computed.
    if (!facts.size.isValid())
        facts.size = QSize(0, 0);
    return facts;
}

QString PatternedName(const QString& pattern, const NameFacts& facts, const QString& sourceSuffix,
                      const QString& format)
{
    const QString name = ExpandNamePattern(pattern, facts);
    // An empty expansion gives no name, and PatternedTarget and NamedTargetFor then give no path
    // either.
    if (name.isEmpty())
        return QString();
    const bool keep = format.isEmpty() || format == QLatin1String("keep");
    const QString extension =
        OutputExtension(sourceSuffix, keep ? DefaultTargetFormat(sourceSuffix) : format);
    // A source without an extension kept in its own format has no extension to add, so the name
    // stands without a dot.
    return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

QString PatternedTarget(const QString& folder, const QString& pattern, const NameFacts& facts,
                        const QString& sourceSuffix, const QString& format)
{
    const QString name = PatternedName(pattern, facts, sourceSuffix, format);
    return name.isEmpty() ? QString() : QDir(folder).filePath(name);
}

ConvertedTarget NamedTargetFor(const QString& sourcePath, const QString& sourceTitle,
                               const QString& modifyFlag, const QString& targetFormat,
                               const QString& desktopFolder, const QString& outputFolder,
                               const QString& pattern, const NameFacts& facts)
{
    // Modified originals and captures keep their fixed names, whatever the pattern says.
    if (pattern.isEmpty() || modifyFlag == QLatin1String("m") || sourceTitle == QLatin1String(kCaptureTitle))
        return ConvertedTargetFor(sourcePath, sourceTitle, modifyFlag, targetFormat, desktopFolder,
                                  outputFolder);
    // Without an output folder, the patterned file goes beside the source.
    const QString folder = outputFolder.isEmpty() ? FolderOf(sourcePath) : outputFolder;
    QString path = PatternedTarget(folder, pattern, facts, FileSuffix(sourceTitle), targetFormat);
    // Comparing absolute paths catches a pattern that reproduces the source's own name: "/p/a.jpg"
    // becomes "/p/a_2.jpg" instead of replacing the source.
    if (!path.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(sourcePath).absoluteFilePath())
        path = NumberedPath(path, 2);
    return {path, path.isEmpty() ? OutputFormat::None : FormatForExtension(FileSuffix(path))};
}

QString NumberedPath(const QString& path, int number)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("_%1").arg(number);
    // The dot must lie in the last component and must not start it: with 3, "/p/a.jpg" gives
    // "/p/a_3.jpg", "/p/.hidden" gives "/p/.hidden_3" and "/x.y/file" gives "/x.y/file_3".
    return dot > slash + 1 ? path.left(dot) + suffix + path.mid(dot) : path + suffix;
}

} // namespace brimvale
