#pragma once

#include "batch/batchengine.h"
#include "convert/conversion.h"
#include "state/recipe.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace brimvale::cli
{

enum ExitCode { kAllConverted = 0, kSomeNotConverted = 1, kUsageError = 2 };

// What the command line asks for, with the settings file's values filled in where no option was given.
struct Request {
    ConversionSettings settings;
    bool modify = false;        // overwrite the originals instead of writing new files
    QString outFolder;          // every output into this folder, under its own name (empty: the usual places)
    bool recursive = false;     // a folder's subfolders are walked too (-R)
    bool keepStructure = false; // their outputs keep the subfolders instead of all going into one folder
    QString format =
        QStringLiteral("keep"); // the outputs' type: jpg, png, webp, avif or keep (see OutputNameFor)
    int workers = 1;
    qint64 memoryBudget = 0; // bytes the files in progress may take together (0: no budget)
    QStringList inputs;      // files and folders, as given, then those of the --files-from lists
    // Given names that are not valid UTF-8 text, as far as they can be shown: each is refused on its own
    // (text would name another file), and the rest of the run goes on.
    QStringList unnamableInputs;
    // The outputs made of each picture (--output), each with its own size, fit, format and quality; empty:
    // one output by the settings and `format`. With several, each output's name carries its label.
    QList<OutputChoice> outputs;
    bool jsonReport = false;  // one JSON line per file on standard output
    bool verbose = false;     // a refused file's message adds the image library's own words
    bool undoLast = false;    // take back the last run that replaced originals instead of converting
    bool listRecipes = false; // list the saved recipes instead of converting
    QString recipe;           // the id of the recipe the run follows, when one was given
    QString recipeFolder;     // where the recipes are: beside the settings file in use
    QString recipeName;       // the followed recipe's name, for a name pattern's {recipe}
    QString namePattern;      // how new files are named (--name, or the recipe's); empty: the usual names
    bool showHelp = false;
    bool showVersion = false;
};

struct ParseResult {
    std::optional<Request> request;
    QString error; // a usage error, when there is no request
};

// Reads the arguments (without the program name), the settings file and the --files-from lists.
// `defaultSettingsFile` is the program's system.txt, used unless --settings names another; `recipeFolder`
// holds the recipes --recipe finds by name or id (with --settings, its folder's "recipes" instead, as
// brimvale.conf is read beside it). A settings file, recipe or list that cannot be used is
// a usage error. A recipe's choices take the place of the settings file's, and every option given beside
// it overrides them (a size or quality option each of its outputs, --output all of them).
ParseResult ParseArguments(const QStringList& arguments, const QString& defaultSettingsFile,
                           const QString& recipeFolder = QString());

// The recipe's choices in `request`, in place of those of the settings file: its outputs, metadata,
// watermark, new or modify, Trash, output folder, file dates and logo. The window's recipe runs start from
// the same request, so a recipe makes the same files from either.
void FollowRecipe(const Recipe& recipe, Request& request);

// A path as it is printed in a message: control characters (a newline in a file name would split the
// message in two) written as \n, \t or \xNN; everything else as it is.
QString PrintablePath(const QString& path);

// The text of --help.
QString HelpText();

// One line of --report json for a file: a JSON object with source, target, output (the label of the
// output, only on the lines of a run with --output), status ("converted" or "not converted"), reason
// (empty when converted), dropped, width and height of the written picture and its
// `bytes` (all 0 when nothing was written), its note ("already at size", the quality a target file size
// took, an original kept beside its converted copy; empty when nothing was written), and a line feed.
// A run that follows a recipe adds its id as `recipe`; one with --recursive adds the source's path within
// the folder it was given in as `relative` ("2024/May/a.jpg"; only for the pictures of a folder).
QByteArray ReportLine(const FileOutcome& outcome, qint64 bytes, const QString& recipe = QString(),
                      const QString& relative = QString());

// The jobs for the inputs: folders give their images (into their resized-images folder unless
// modifying), single files give a new file beside them (see outputnames.h); with an out folder every output
// goes there. With --output, each job lists its outputs, named by their labels when there are several. A job
// whose output another job already claims, or that would replace an input without --modify, is refused.
// Folders that cannot be listed are named in `unreadableFolders`.
// With --recursive the folders' subfolders are walked too (PlanTree); their pictures' outputs keep the
// subfolders with --keep-structure and are otherwise flattened into one folder, where names from two
// folders that meet are numbered (NumberFlattenedCollisions).
QList<BatchJob> PlanJobs(const Request& request, QStringList* unreadableFolders);

// Where the picture at `relative` (a path below its input folder) goes in the --out folder: there under
// its subfolders with --recursive --keep-structure, otherwise straight in it.
QString PlacedInOutFolder(const Request& request, const QString& relative);

// The path of `source` within the input folder it was found in, with --recursive; empty otherwise, and for
// a picture given by itself.
QString RelativeSource(const Request& request, const QString& source);

} // namespace brimvale::cli
