#pragma once

#include "platform/imagewriter.h"
#include "state/value.h"

#include <QSize>
#include <QString>
#include <optional>

namespace brimvale
{

// The name a desktop capture carries; converting a file of exactly this name writes to the desktop.
inline constexpr const char* kCaptureTitle = "screen.jpg";

// The extension of a file name or path as typed: the text after the last dot of its last component,
// empty when there is none. Four-letter forms stay whole ("jpeg", "tiff", "jfif").
QString FileSuffix(const QString& nameOrPath);

// The folder part of a path, up to and including its last '/' (empty when there is none).
QString FolderOf(const QString& path);

// TargetFormat for a freshly chosen file: its extension in lower case ("photo.JPG" gives "jpg",
// "scan.tiff" gives "tiff").
QString FormatFromTitle(const QString& title);

// The extension an output gets: the source's own (as typed) while `targetFormat` stands for the same
// file type, otherwise `targetFormat` in lower case. A format changed in the editor thus renames the
// output, while "jpg" against "photo.jpeg" keeps the user's spelling.
QString OutputExtension(const QString& sourceSuffix, const QString& targetFormat);

// `title` with its extension replaced by OutputExtension (appended when it has none).
QString OutputTitle(const QString& title, const QString& targetFormat);

struct ConvertedTarget {
    QString path;        // empty when there is nowhere to write (no desktop folder for a capture)
    OutputFormat format; // None when no writer handles the extension
};

// Where a single-image conversion writes: "BV_" + the output title beside the source, or the source
// itself renamed to the output extension with `modifyFlag` "m"; a file titled exactly "screen.jpg"
// goes to `desktopFolder` as screen.jpg, as JPEG, whatever the flag says.
ConvertedTarget ConvertedTargetFor(const QString& sourcePath, const QString& sourceTitle,
                                   const QString& modifyFlag, const QString& targetFormat,
                                   const QString& desktopFolder);

// The JPEG quality a Quality text stands for (rounded to a whole number); 75 when it is not a number.
int JpegQuality(const QString& quality);

// The size an image of `source` size is scaled to: the target width with the height following the
// source's proportions when `keepAspect` is 1, otherwise the target width by height. Nothing when the
// result is below 1 pixel or above `maxPixels`; `problem` then says why, for the user.
std::optional<QSize> ScaledSize(QSize source, const Value& newWidth, const Value& newHeight, int keepAspect,
                                qint64 maxPixels, QString* problem = nullptr);

} // namespace brimvale
