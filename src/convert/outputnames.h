#pragma once

#include "imaging/imagewriter.h"
#include "state/namepattern.h"

#include <QString>

namespace brimvale
{

// Every name and folder a conversion writes to is decided here; windows, the batch and the command line
// ask, so the rules cannot drift apart.

// New files get this in front of the source's name.
inline constexpr const char* kNewFilePrefix = "BV_";

// The folder inside a chosen folder that receives a batch's new files.
inline constexpr const char* kResizedFolderName = "Brimvale Resized Images";

// The name a desktop capture carries; converting a file of exactly this name writes to the desktop.
inline constexpr const char* kCaptureTitle = "screen.jpg";

// The extension of a file name or path as typed: the text after the last dot of its last component,
// empty when there is none. Four-letter forms stay whole ("jpeg", "tiff", "jfif").
QString FileSuffix(const QString& nameOrPath);

// The folder part of a path, up to and including its last '/' (empty when there is none).
QString FolderOf(const QString& path);

// The output type a picture with the extension `suffix` gets when the user chose none, in lower case: its
// own, except that HEIC, HEIF and AVIF pictures (a phone's, to be mailed) become "jpg".
QString DefaultTargetFormat(const QString& suffix);

// A file name's extension in lower case, four-letter forms whole ("photo.jpeg" gives "jpeg").
QString FormatOfTitle(const QString& title);

// TargetFormat for a freshly chosen file: DefaultTargetFormat of its extension ("photo.JPG" gives "jpg",
// "scan.tiff" gives "tiff", "IMG_1.HEIC" gives "jpg").
QString FormatFromTitle(const QString& title);

// The name of the output of the picture `name` in `format` ("jpg", "png", "webp", "avif"; "keep" or empty
// for DefaultTargetFormat), as OutputTitle makes it: "IMG_1.heic" gives "IMG_1.jpg". One of several outputs
// of a picture carries its `label` before the extension, so no two of them share a name:
// "photo.jpg" with the label "web" gives "photo_web.jpg".
QString OutputNameFor(const QString& name, const QString& format = QString(),
                      const QString& label = QString());

// Whether the output `target` of `source` is written beside it under the same name with another
// extension, as a HEIC picture's JPEG is: the original stays as it is, never replaced by another type.
bool BesideTheOriginal(const QString& source, const QString& target);

// The extension an output gets: the source's own (as typed) while `targetFormat` stands for the same
// file type, otherwise `targetFormat` in lower case. A format changed in the editor thus renames the
// output, while "jpg" against "photo.jpeg" keeps the user's spelling.
QString OutputExtension(const QString& sourceSuffix, const QString& targetFormat);

// `title` with its extension replaced by OutputExtension (appended when it has none).
QString OutputTitle(const QString& title, const QString& targetFormat);

// The name of a new file made from `title`: "BV_" + the title.
QString NewFileName(const QString& title);

struct ConvertedTarget {
    QString path;        // empty when there is nowhere to write (no desktop folder for a capture)
    OutputFormat format; // None when no writer handles the extension
};

// Where a single-image conversion writes: "BV_" + the output title beside the source, or the source
// itself renamed to the output extension with `modifyFlag` "m"; a file titled exactly "screen.jpg"
// goes to `desktopFolder` as screen.jpg, as JPEG, whatever the flag says. A new file with an
// `outputFolder` goes there under the output title alone, as the command line's --out writes it.
ConvertedTarget ConvertedTargetFor(const QString& sourcePath, const QString& sourceTitle,
                                   const QString& modifyFlag, const QString& targetFormat,
                                   const QString& desktopFolder, const QString& outputFolder = QString());

// The new file beside a picture given by path: "BV_" + its name in the same folder.
QString NewFileBeside(const QString& sourcePath);

// The resized-images folder of `folderPath`.
QString ResizedFolderOf(const QString& folderPath);

// Where a batch writes the file `name` of `folder` in `format` (see OutputNameFor): with ModifyFlag "m"
// over the source itself (beside it when the output's type differs), with any other value (the safe
// choice) under the output's name in NewFilesFolder.
QString BatchTargetPath(const QString& folder, const QString& name, const QString& modifyFlag,
                        const QString& format = QString(), const QString& label = QString(),
                        const QString& outputFolder = QString());

// The folder a batch of `folderPath` writes its new files to: `outputFolder` when one is chosen,
// otherwise the resized-images folder inside it.
QString NewFilesFolder(const QString& folderPath, const QString& outputFolder);

// Where an output named as OutputNameFor(name, format) goes in a chosen output folder.
QString TargetInFolder(const QString& outputFolder, const QString& name, const QString& format = QString());

// Where a batch of a folder and its subfolders writes the picture at `relative`, a path under `folder`
// ("2024/May/a.jpg"): modifying, over the picture itself where it lies; otherwise in the new-files
// folder (see BatchTargetPath), under the same subfolders there with `keepStructure`, or straight in it
// (its folders flattened away; see NumberFlattenedCollisions for names that then meet).
QString TreeTargetPath(const QString& folder, const QString& relative, const QString& modifyFlag,
                       bool keepStructure, const QString& format = QString(),
                       const QString& label = QString(), const QString& outputFolder = QString());

struct ConversionSettings;

// What the name pattern `pattern` needs to know of the picture file `sourcePath` made into an output by
// `settings`: its name and extension, its file time and, only when the pattern uses them (reading the
// file's header costs), when it was taken and the output's size, computed as the conversion will (the
// upright picture fitted by FitPicture), so the planned name is the written one. `recipe` and `counter` as
// NameFacts has them. A header that cannot be read leaves the size 0 by 0 and no date taken: the file is
// then refused by the conversion anyway.
NameFacts NameFactsOf(const QString& pattern, const QString& sourcePath, const ConversionSettings& settings,
                      const QString& recipe = QString(), int counter = 1);

// The name, with the folders the pattern makes, that the valid, non-empty `pattern` gives the output of
// a source of `sourceSuffix` in `format`: the expanded pattern and the output's extension (see
// OutputNameFor). Empty when the name comes out empty.
QString PatternedName(const QString& pattern, const NameFacts& facts, const QString& sourceSuffix,
                      const QString& format = QString());

// Where a new file named by the valid, non-empty `pattern` goes: `folder`, the folders the pattern makes
// and the expanded name, with the extension the output of a source of `sourceSuffix` gets in `format`
// (see OutputNameFor). Empty when the name comes out empty.
QString PatternedTarget(const QString& folder, const QString& pattern, const NameFacts& facts,
                        const QString& sourceSuffix, const QString& format = QString());

// ConvertedTargetFor with the name pattern `pattern`: a new file (neither a capture nor a modified
// original, which keep their names) is named by the pattern, in `outputFolder` or beside the source; one
// that would be the source itself is numbered "_2" instead. The empty pattern gives ConvertedTargetFor.
ConvertedTarget NamedTargetFor(const QString& sourcePath, const QString& sourceTitle,
                               const QString& modifyFlag, const QString& targetFormat,
                               const QString& desktopFolder, const QString& outputFolder,
                               const QString& pattern, const NameFacts& facts);

// `path` with "_<number>" before its extension: how an output that another of the same run already claims
// (or that would replace its own input) is told apart.
QString NumberedPath(const QString& path, int number);

} // namespace brimvale
