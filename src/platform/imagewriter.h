#pragma once

#include <QString>
#include <vips/vips8>

namespace brimvale
{

// The seven formats the program writes.
enum class OutputFormat { None, Jpeg, Bmp, Tiff, Png, Gif, Ico, Pdf };

// The writer table keyed by a three-letter extension, matched exactly: "jpg"/"JPG", "bmp"/"BMP",
// "tif"/"TIF", "png"/"PNG", "gif"/"GIF", "ico"/"ICO", "pdf"/"PDF"; anything else gives None.
OutputFormat SaveByExtension(const QString& extension);

// The real format behind an extension of any case, four-letter forms included (jpeg, jpe, jfif, tiff, dib).
OutputFormat FormatForExtension(const QString& extension);

struct WriteResult {
    bool ok = false;
    QString error; // a reason a person understands when ok is false
};

// Writes `image` to `path` in `format` (JPEG at `quality`, clamped to 1..100; TIFF with LZW compression).
// The write is atomic and durable: a temporary file in the target's folder is written, flushed to disk and
// renamed over the target, then the folder is flushed. An existing target keeps its permissions (and
// owner, when running as root); a read-only target or folder is refused, and so is a symbolic link. On
// any failure the target is untouched and no temporary file is left. Safe to call from any thread (PDF needs
// a QGuiApplication).
WriteResult WriteImageFile(const vips::VImage& image, const QString& path, OutputFormat format, int quality);

// Removes the temporary files WriteImageFile left in `folder` when its process was killed mid-write
// (recognised by their name, and only when the process that wrote them no longer runs). Returns how
// many were removed; anything else in the folder is left alone.
int RemoveStaleTemporaries(const QString& folder);

} // namespace brimvale
