#pragma once

#include "state/extrasettings.h"
#include "state/outputchoice.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace brimvale
{

// The watermark as a recipe keeps it: on or off, with the text settings the shared state holds.
struct RecipeWatermark {
    bool on = false;
    QString text;
    QString font = QStringLiteral("Arial");
    int sizePoints = 12;
    quint32 color = 0; // 0x00BBGGRR, as the shared state holds it
    double angle = 0;  // degrees, counter-clockwise
    double xPercent = 10;
    int yPercent = 10;
    bool bold = false;
    bool italic = false;
    QJsonObject unknown; // fields this version does not know, written back unchanged

    bool operator==(const RecipeWatermark& other) const = default;
};

// A named, saved set of every conversion choice, found by its id (never by its name or place in a list,
// which change as recipes are renamed, sorted or translated).
struct Recipe {
    QString id;   // the file's name without ".json"; never changes once made
    QString name; // what the user calls it
    QList<OutputChoice> outputs;
    MetadataChoice metadata = MetadataChoice::NoLocation;
    RecipeWatermark watermark;
    bool modify = false;             // replace the originals instead of writing new files
    bool keepReplacedInTrash = true; // a replaced original goes to the Trash first
    QString outputFolder;            // every output into this folder; empty: the usual places
    bool includeSubfolders = false;  // a folder's pictures with those of its subfolders
    bool keepStructure = false;      // their new files under the same subfolders, not all in one folder
    QString namePattern;             // how new files are named (namepattern.h); empty: the usual names
    bool keepDates = false;          // each output gets its source's modification time
    LogoSettings logo;               // laid over every output; no path: no logo
    QJsonObject logoUnknown;         // fields of the logo this version does not know, written back unchanged
    QJsonObject unknown;             // fields this version does not know, written back unchanged

    bool operator==(const Recipe& other) const = default;
};

// The version of the recipe files this program writes; a file of a newer one is refused, not guessed at.
inline constexpr int kRecipeVersion = 1;

// A recipe read, or why it could not be, in words for the user.
struct RecipeRead {
    std::optional<Recipe> recipe;
    QString error;
};

// Whether `id` can name a recipe file: 1 to 64 of a-z, 0-9 and '-', starting with a letter or a digit.
bool ValidRecipeId(const QString& id);

// A new id for a recipe named `name`, none of `taken`: the name in lower-case letters, digits and
// hyphens ("Web 1600" gives "web-1600"), numbered when taken ("web-1600-2").
QString NewRecipeId(const QString& name, const QStringList& taken);

// The recipe as the text of its file: indented JSON with its version, every field, and the fields this
// version did not know where they were.
QByteArray RecipeToJson(const Recipe& recipe);

// The recipe in the text `json` of the file `path` (named in the messages): a damaged file, a newer
// version or a value out of range is refused with the reason.
RecipeRead RecipeFromJson(const QByteArray& json, const QString& path);

// The recipe file at `path`.
RecipeRead ReadRecipeFile(const QString& path);

// The file of the recipe `id` in `folder`.
QString RecipeFilePath(const QString& folder, const QString& id);

// Writes the recipe to its file in `folder` atomically, creating the folder; the reason when it cannot.
QString SaveRecipe(const Recipe& recipe, const QString& folder);

// Removes the recipe `id` from `folder`; the reason when it cannot.
QString DeleteRecipe(const QString& folder, const QString& id);

// Every recipe of `folder`, sorted by name (then id), and a message for each file that could not be read: one
// damaged or newer file costs only itself.
struct RecipeList {
    QList<Recipe> recipes;
    QStringList problems;
};
RecipeList LoadRecipes(const QString& folder);

// The recipe a user names: a path to a recipe file (with a '/' or ending in ".json"), an id of `folder`,
// or the name of exactly one of its recipes (case aside).
RecipeRead FindRecipe(const QString& nameIdOrPath, const QString& folder);

// Copies the file of recipe `id` of `folder` to `destination` as it is; the reason when it cannot.
QString ExportRecipe(const QString& folder, const QString& id, const QString& destination);

// Copies the recipe file `source` into `folder` as it is, after reading it as a recipe: refused when it
// cannot be read, or when another recipe of its id is already there (the same file again is fine).
RecipeRead ImportRecipe(const QString& source, const QString& folder);

} // namespace brimvale
