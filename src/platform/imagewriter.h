#pragma once

#include "platform/trash.h"

#include <QByteArray>
#include <QString>
#include <ctime>
#include <optional>
#include <sys/types.h>
#include <utility>
#include <vips/vips8>

namespace brimvale
{

// The seven formats of the writer table, then the web's own formats, written only where asked for by
// name (a WebP source, the command line's --format).
enum class OutputFormat { None, Jpeg, Bmp, Tiff, Png, Gif, Ico, Pdf, Webp, Avif };

// The writer table keyed by a three-letter extension, matched exactly: "jpg"/"JPG", "bmp"/"BMP",
// "tif"/"TIF", "png"/"PNG", "gif"/"GIF", "ico"/"ICO", "pdf"/"PDF"; anything else gives None.
OutputFormat SaveByExtension(const QString& extension);

// The real format behind an extension of any case, four-letter forms included (jpeg, jpe, jfif, tiff, dib),
// and the web's formats (webp, avif).
OutputFormat FormatForExtension(const QString& extension);

// What a format can hold beyond one page at 8 bits a sample: pages or frames (TIFF, GIF, WebP) and 16 bits a
// sample (PNG, TIFF).
bool HoldsPages(OutputFormat format);
bool HoldsDeepSamples(OutputFormat format);

// The format's name for a person ("JPEG", "PNG", ...).
QString FormatName(OutputFormat format);

// What tells one state of a file from another: a replacement (a new inode), an edit (size, time) or a
// removal all change it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileIdentity& other) const;
};

struct WriteResult {
    WriteResult() = default;
    WriteResult(bool success, QString reason, TrashEntry kept = {}, FileIdentity file = {})
        : ok(success), error(std::move(reason)), trashed(std::move(kept)), written(file)
    {
    }
    bool ok = false;
    QString error;          // a reason a person understands when ok is false
    TrashEntry trashed;     // where the replaced file's old bytes were put, when they were kept
    FileIdentity written{}; // the file as written, when ok
};

// The identity of the file at `path` itself (a symbolic link is not followed); nothing when there is none.
std::optional<FileIdentity> IdentityOf(const QString& path);

// Writes `image` to `path` in `format` (JPEG, WebP and AVIF at `quality`, clamped to 1..100; TIFF with LZW
// compression), with the metadata and colour profile the image carries.
// A tall image of pages (its page height set) becomes pages or frames where the format holds them, with
// the frame timing and loop count it carries; 16-bit samples stay where the format holds them. Any other
// format gets the first page at 8 bits.
// The write is atomic and durable: a temporary file in the target's folder is written, flushed to disk and
// renamed over the target, then the folder is flushed. An existing target keeps its permissions (and
// owner, when running as root); a read-only target or folder is refused, and so is a symbolic link. On
// any failure the target is untouched and no temporary file is left. The picture is encoded in memory
// first; the temporary is then made (never following or reusing a name another program put there) and
// its mode, owner and flush are set through its own descriptor, so nothing done to the folder's names
// in the meantime can turn the write against another file. With `original` set, the target must still
// be exactly that file right before it is replaced: a file replaced, edited or deleted in the meantime is
// left as it then is. With `keepReplaced`, an existing target's old bytes are put in the desktop's
// Trash (KeepCopyInTrash) before the new file takes its name: after any interruption the target holds
// the old picture, or the new one with the old bytes in the Trash. Reasons are our own calls' (errno),
// in plain words. Safe to call from any thread (PDF needs a QGuiApplication).
WriteResult WriteImageFile(const vips::VImage& image, const QString& path, OutputFormat format, int quality,
                           const std::optional<FileIdentity>& original = std::nullopt,
                           bool keepReplaced = false);

// The whole file `image` makes in `format` (see WriteImageFile), encoded in memory; empty when it cannot
// be encoded.
QByteArray EncodeImage(const vips::VImage& image, OutputFormat format, int quality);

// WriteImageFile() of bytes already encoded (or copied from another file).
WriteResult WriteFileBytes(const QByteArray& bytes, const QString& path,
                           const std::optional<FileIdentity>& original = std::nullopt,
                           bool keepReplaced = false);

// The reason WriteImageFile gives for not replacing the existing file at `path` (a folder, a symbolic
// link, not a regular file, read-only); empty when it may be replaced or does not exist.
QString ReplaceProblem(const QString& path);

// A system error number in the words the program uses for a file that cannot be written ("permission
// denied", "read-only", "the disk is full", "the file is in use" ...); a rare one in the system's words.
QString SystemErrorWords(int code);

// The reason given when the original changed while it was converted.
QString ChangedWhileConvertedReason();

// Removes the temporary files WriteImageFile left in `folder` when its process was killed mid-write:
// recognised by their name, only when the process that wrote them no longer runs, and only when the
// original they were to replace (the same name without the hidden prefix and the suffix) is in the same
// folder, owned by the same user. Returns how many were removed; anything else in the folder is left alone.
int RemoveStaleTemporaries(const QString& folder);

} // namespace brimvale
