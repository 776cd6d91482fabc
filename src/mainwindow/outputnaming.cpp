/*
 * Helpers that work out single-image output names and sizes from strings alone. Paths are split on
 * '/' into folder, name and extension. FileSuffix and FolderOf feed OutputExtension and
 * OutputTitle, and ConvertedTargetFor joins them into a path beside the source or in the desktop
 * folder. ScaledSize checks a requested size against a pixel limit before it is used.
 */
#include "mainwindow/outputnaming.h"

#include "platform/imaging.h"

#include <algorithm>
#include <cmath>

namespace brimvale
{

QString FileSuffix(const QString& nameOrPath)
{
    // Only the last component is searched for a dot, so "v1.2/readme" gives an empty suffix rather
    // than "2/readme".
    const QString name = nameOrPath.mid(nameOrPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString FolderOf(const QString& path)
{
    // With no '/' lastIndexOf gives -1, so left(0) returns an empty folder.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FormatFromTitle(const QString& title)
{
    return FileSuffix(title).toLower();
}

QString OutputExtension(const QString& sourceSuffix, const QString& targetFormat)
{
    // The same text in another case keeps the user's spelling: "JPG" against "jpg" gives "JPG".
    if (sourceSuffix.compare(targetFormat, Qt::CaseInsensitive) == 0)
        return sourceSuffix;
    const OutputFormat wanted = FormatForExtension(targetFormat);
    if (wanted != OutputFormat::None && wanted == FormatForExtension(sourceSuffix))
        return sourceSuffix;
    return targetFormat.toLower();
}

QString OutputTitle(const QString& title, const QString& targetFormat)
{
    const QString suffix = FileSuffix(title);
    const QString extension = OutputExtension(suffix, targetFormat);
    // An unchanged extension returns the title untouched, so a dotless title with an empty
    // extension gets no stray trailing dot.
    if (extension == suffix)
        return title;
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? title : title.left(dot)) + QLatin1Char('.') + extension;
}

ConvertedTarget ConvertedTargetFor(const QString& sourcePath, const QString& sourceTitle,
                                   const QString& modifyFlag, const QString& targetFormat,
                                   const QString& desktopFolder)
{
    if (sourceTitle == QLatin1String(kCaptureTitle)) {
        if (desktopFolder.isEmpty())
            return {QString(), OutputFormat::Jpeg};
        QString folder = desktopFolder;
        // The separator is added only when missing, so a desktop folder given with or without a
        // final '/' yields the same path.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return {folder + QLatin1String(kCaptureTitle), OutputFormat::Jpeg};
    }
    // In modify mode the name is taken from the path itself, so the source is renamed in place.
    // Otherwise the "BV_" copy is named after the title.
    const QString path =
        modifyFlag == QLatin1String("m")
            ? FolderOf(sourcePath) + OutputTitle(sourcePath.mid(FolderOf(sourcePath).size()), targetFormat)
            : FolderOf(sourcePath) + QStringLiteral("BV_") + OutputTitle(sourceTitle, targetFormat);
    return {path, FormatForExtension(FileSuffix(path))};
}

int JpegQuality(const QString& quality)
{
    bool ok = false;
    const qint32 value = Value(quality).toInt32(&ok);
    // Text that is not a number falls back to 75 instead of failing.
    return ok ? value : 75;
}

std::optional<QSize> ScaledSize(QSize source, const Value& newWidth, const Value& newHeight, int keepAspect,
                                qint64 maxPixels, QString* problem)
{
    const qint32 width = newWidth.toInt32();
    // The proportional height is worked out in floating point first: a huge width must be refused, not
    // overflow into a small number.
    const double height = keepAspect != 1 ? double(newHeight.toInt32())
                          : source.width() > 0
                              ? std::max(1.0, double(source.height()) * width / source.width())
                              : 0.0;
    // Example: a 4000 by 3000 source at width 800 gives height 600. A source of width 0 gives
    // height 0, which is refused here.
    QString reason;
    if (width < 1 || height < 1)
        reason = QStringLiteral("the size %1 by %2 cannot be used").arg(width).arg(std::llround(height));
    else if (double(width) * height > double(maxPixels))
        reason = QStringLiteral("the size %1 by %2 is too large").arg(width).arg(std::llround(height));
    // With keepAspect 1 the returned height comes from heightForWidth, not from the double that
    // was only used for the checks.
    if (reason.isEmpty())
        return QSize(width,
                     keepAspect == 1 ? heightForWidth(source.width(), source.height(), width) : int(height));
    if (problem)
        *problem = reason;
    return std::nullopt;
}

} // namespace brimvale
