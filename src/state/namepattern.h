#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

namespace brimvale
{

// A name pattern shapes the names of new files from tokens in braces:
//   {name}          the source's name without its extension
//   {ext}           the source's extension as typed ("JPG" of "IMG_1.JPG")
//   {width} {height} the output's size in pixels
//   {recipe}        the output's label, or the recipe's name (empty when there is neither); {label} too
//   {date:FORMAT}   the source file's modification time
//   {taken:FORMAT}  when the photo was taken (EXIF), else the file's modification time
//   {n} {n:3}       a counter from 1, at least that many digits (zero-padded)
// FORMAT is made of yyyy, yy, MM, dd, HH, mm, ss and anything that is not a letter; without one a date is
// yyyy-MM-dd. The output's extension always follows the expanded name, so the written type is never in
// doubt. A '/' in the pattern makes folders under the output folder. The empty pattern stands for the
// program's usual names.

// What the tokens stand for, for one output.
struct NameFacts {
    QString name;       // the source's name without its extension
    QString ext;        // the source's extension, as typed
    QSize size;         // the output's size
    QString recipe;     // PatternRecipeWord
    QDateTime modified; // the source file's modification time
    QDateTime taken;    // when the photo was taken; invalid when the file does not say
    int counter = 1;
};

// Why `pattern` cannot be used, in words for the user (an unknown token, a brace without its partner, a
// date format letter outside the set, a path that is absolute or climbs out with "..", an empty folder or
// name); empty when it can, and for the empty pattern.
QString NamePatternProblem(const QString& pattern);

// Whether the valid `pattern` uses the token `token` ("width", "taken", ...).
bool NamePatternUses(const QString& pattern, const QString& token);

// The recipe's or output's word a pattern's {recipe} stands for: an output's label when a run makes several
// outputs, otherwise the recipe's name (empty without a recipe).
QString PatternRecipeWord(const QString& label, const QString& recipeName);

// The relative path (folders separated by '/', no extension) the valid `pattern` gives for `facts`.
// Characters a file system cannot hold, or that another system would read as a separator, are replaced
// by '_', in token values and in the pattern's own text alike ('/' in a value too); folders that come out
// empty are left out, and a folder or name made only of dots becomes underscores, so the result never
// leaves the output folder. Empty when the name itself comes out empty.
QString ExpandNamePattern(const QString& pattern, const NameFacts& facts);

// `text` with each character a file name cannot hold ('/', NUL and other control characters, and
// \ : * ? " < > | that other systems refuse) replaced by '_'.
QString SafeFileNamePart(const QString& text);

} // namespace brimvale
