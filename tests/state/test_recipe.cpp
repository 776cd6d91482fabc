// Recipes: one human-readable file each, found by a stable id; a damaged or newer file costs only itself,
// and what this version does not know survives a save.

#include "coretestsupport.h"
#include "state/recipe.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// Fills fields of many kinds, with two outputs of different fit modes, so a field lost on save or
// read shows up in the whole-recipe comparison.
Recipe webRecipe()
{
    Recipe recipe;
    recipe.id = QStringLiteral("web");
    recipe.name = QStringLiteral("Web");
    OutputChoice large;
    large.label = QStringLiteral("web");
    large.fit = FitMode::Within;
    large.width = 1600;
    large.height = 1200;
    large.format = QStringLiteral("webp");
    large.quality = 80;
    large.neverEnlarge = true;
    OutputChoice thumb;
    thumb.label = QStringLiteral("thumb");
    thumb.fit = FitMode::Fill;
    thumb.width = thumb.height = 200;
    thumb.maxKb = 30;
    recipe.outputs = {large, thumb};
    recipe.metadata = MetadataChoice::RemoveAll;
    recipe.watermark.on = true;
    recipe.watermark.text = QStringLiteral("© Ann");
    // The file stores this value with its bytes reversed: 0x00FF8000, read as blue FF, green 80
    // and red 00, is written as #0080FF.
    recipe.watermark.color = 0x00FF8000; // blue-ish in BGR
    recipe.watermark.angle = 45;
    recipe.watermark.xPercent = 12.5;
    recipe.watermark.bold = true;
    recipe.keepReplacedInTrash = false;
    recipe.outputFolder = QStringLiteral("/home/ann/web");
    recipe.namePattern = QStringLiteral("{name}-{label}");
    recipe.includeSubfolders = true;
    recipe.keepStructure = true;
    return recipe;
}

// Reads the raw file bytes and parses them. A file that is not valid JSON gives an empty object,
// and the lookups that follow then fail.
QJsonObject objectOf(const QString& path)
{
    return QJsonDocument::fromJson(test::readBytes(path)).object();
}

} // namespace

class TestRecipe : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Every field comes back as it was saved, from a file a person can read and edit.
    void savesAndLoads()
    {
        QTemporaryDir dir;
        const Recipe saved = webRecipe();
        // The recipes subfolder does not exist yet, so the save must create it. The file name is
        // taken from the id, here web.json.
        QCOMPARE(SaveRecipe(saved, dir.filePath(QStringLiteral("recipes"))), QString());
        const QString path = dir.filePath(QStringLiteral("recipes/web.json"));
        const RecipeRead read = ReadRecipeFile(path);
        QVERIFY2(read.recipe, qPrintable(read.error));
        // Compares every field at once through the Recipe equality operator.
        QCOMPARE(*read.recipe, saved);
        const QJsonObject object = objectOf(path);
        QCOMPARE(object.value(QStringLiteral("version")).toInt(), kRecipeVersion);
        QCOMPARE(
            object.value(QStringLiteral("watermark")).toObject().value(QStringLiteral("color")).toString(),
            QStringLiteral("#0080FF"));
        // The fit mode is written as a lowercase word, here fill for the second output.
        QCOMPARE(
            object.value(QStringLiteral("outputs")).toArray().at(1).toObject().value(QStringLiteral("fit")),
            QJsonValue(QStringLiteral("fill")));
        // Four-space indentation with each key on its own line is what keeps the file editable by
        // hand.
        QVERIFY(test::readBytes(path).contains("\n    \"name\": \"Web\""));
        QCOMPARE(object.value(QStringLiteral("includeSubfolders")), QJsonValue(true));
        QCOMPARE(object.value(QStringLiteral("keepStructure")), QJsonValue(true));
    }

    // A recipe written before subfolders were a choice reads as the folder alone; a flag that is not
    // true or false is refused, not guessed at.
    void subfoldersAreOffUnlessSaid()
    {
        // A version 1 file with neither subfolder flag must still read, and both flags default to
        // false.
        const QByteArray older("{\"version\": 1, \"id\": \"x\", \"name\": \"X\", \"outputs\": "
                               "[{\"label\": \"a\", \"width\": 100}]}");
        const RecipeRead read = RecipeFromJson(older, QStringLiteral("/r/x.json"));
        QVERIFY2(read.recipe, qPrintable(read.error));
        QCOMPARE(read.recipe->includeSubfolders, false);
        QCOMPARE(read.recipe->keepStructure, false);
        QByteArray wrong = older;
        // Puts the string "yes" where a boolean belongs; the whole read then fails rather than
        // treating the string as true.
        wrong.replace("\"name\"", "\"includeSubfolders\": \"yes\", \"name\"");
        QVERIFY(!RecipeFromJson(wrong, QStringLiteral("/r/x.json")).recipe);
    }

    // Renamed and changed, a recipe keeps its id and its file; it is found under its new name only.
    void editKeepsTheId()
    {
        QTemporaryDir dir;
        Recipe recipe = webRecipe();
        // Saving straight into the folder, then changing the name and outputs, and saving again
        // must rewrite the same file.
        QCOMPARE(SaveRecipe(recipe, dir.path()), QString());
        recipe.name = QStringLiteral("Blog");
        recipe.outputs.removeLast();
        recipe.outputs[0].quality = 60;
        QCOMPARE(SaveRecipe(recipe, dir.path()), QString());
        // Only web.json exists afterwards, because the file name follows the id and not the
        // changed name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("web.json")});
        // Name lookup ignores case (blog finds Blog), while id lookup is exact: web finds the
        // recipe, but Web matches neither the id nor the new name.
        const RecipeRead byName = FindRecipe(QStringLiteral("blog"), dir.path());
        QVERIFY2(byName.recipe, qPrintable(byName.error));
        QCOMPARE(*byName.recipe, recipe);
        QCOMPARE(FindRecipe(QStringLiteral("web"), dir.path()).recipe->name, QStringLiteral("Blog"));
        QCOMPARE(FindRecipe(QStringLiteral("Web"), dir.path()).error,
                 QStringLiteral("there is no recipe named \"Web\""));
        // A path to a file is read directly, whatever folder is passed as the second argument.
        QCOMPARE(FindRecipe(dir.filePath(QStringLiteral("web.json")), QStringLiteral("/nowhere")).recipe->id,
                 QStringLiteral("web"));
        // Deleting by id removes the file, so loading the folder afterwards finds nothing.
        QCOMPARE(DeleteRecipe(dir.path(), QStringLiteral("web")), QString());
        QVERIFY(LoadRecipes(dir.path()).recipes.isEmpty());
    }

    // A damaged file, or one of a newer version, is named with a clear reason and left as it is; the other
    // recipes of the folder still load.
    void damagedAndNewerFiles_data()
    {
        // Each expected error follows the prefix "the recipe file <path> ", which
        // damagedAndNewerFiles adds when it compares.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // The text after "is damaged:" here comes from the JSON parser itself.
        QTest::newRow("cut short") << QByteArray("{\"version\": 1, \"id\": \"x\"")
                                   << "is damaged: unterminated string";
        QTest::newRow("no version") << QByteArray("{\"id\": \"x\", \"name\": \"X\"}")
                                    << "is damaged: it has no version";
        QTest::newRow("no outputs")
            << QByteArray("{\"version\": 1, \"id\": \"x\", \"name\": \"X\", \"outputs\": []}")
            << "is damaged: it has no outputs";
        // Outputs are counted from 1 in messages, and quality must lie in the range 1 to 100.
        QTest::newRow("quality out of range")
            << QByteArray("{\"version\": 1, \"id\": \"x\", \"name\": \"X\", \"outputs\": "
                          "[{\"label\": \"a\", \"quality\": 300}]}")
            << "is damaged: output 1: \"quality\" is not a number from 1 to 100";
        QTest::newRow("unknown fit")
            << QByteArray("{\"version\": 1, \"id\": \"x\", \"name\": \"X\", \"outputs\": "
                          "[{\"label\": \"a\", \"fit\": \"zoom\"}]}")
            << "is damaged: output 1: \"fit\" is not width, within, long-side, percent, fill";
        // Labels clash regardless of case, and the error names the later of the two outputs.
        QTest::newRow("labels alike")
            << QByteArray("{\"version\": 1, \"id\": \"x\", \"name\": \"X\", \"outputs\": "
                          "[{\"label\": \"a\"}, {\"label\": \"A\"}]}")
            << "is damaged: output 2: the label \"A\" is used twice";
        // The name pattern is checked with the same rule as NamePatternProblem, and that
        // function's sentence is quoted inside the message.
        QTest::newRow("name pattern that climbs out")
            << QByteArray("{\"version\": 1, \"id\": \"x\", \"name\": \"X\", \"namePattern\": \"../{name}\", "
                          "\"outputs\": [{\"label\": \"a\"}]}")
            << "is damaged: the field \"namePattern\" cannot be used: The name pattern has a .. "
               "folder: the files would leave the output folder.";
        // The file is x.json but its id is y, and a mismatch like this is refused.
        QTest::newRow("id not the file's name")
            << QByteArray(
                   "{\"version\": 1, \"id\": \"y\", \"name\": \"X\", \"outputs\": [{\"label\": \"a\"}]}")
            << "is damaged: its id \"y\" is not its file's name";
        // Version 2 is reported as newer before the rest of the file is examined, so its unknown
        // field zoom causes no error of its own.
        QTest::newRow("newer version")
            << QByteArray("{\"version\": 2, \"id\": \"x\", \"name\": \"X\", \"zoom\": 1}")
            << "was made by a newer version of Brimvale (recipe version 2); it is left "
               "as it is";
    }
    void damagedAndNewerFiles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // A good recipe saved beside the bad file must still load, which shows that one bad file
        // costs only itself.
        QCOMPARE(SaveRecipe(webRecipe(), dir.path()), QString());
        const QString path = dir.filePath(QStringLiteral("x.json"));
        QVERIFY(test::writeBytes(path, json));
        const RecipeList list = LoadRecipes(dir.path());
        QCOMPARE(list.recipes.size(), 1);
        QCOMPARE(list.recipes.front().id, QStringLiteral("web"));
        // There is exactly one problem, and it is prefixed with the path of the bad file.
        QCOMPARE(list.problems, QStringList{QStringLiteral("the recipe file %1 ").arg(path) + error});
        // The bad file keeps its exact bytes, so it is never rewritten on load.
        QCOMPARE(test::readBytes(path), json);
        // A file that fails to load cannot be found by its id either.
        QVERIFY(!FindRecipe(QStringLiteral("x"), dir.path()).recipe);
    }

    // Fields of a later version of the same file format, at the top, in an output or in the watermark,
    // are kept when the recipe is edited and saved again.
    void unknownFieldsSurviveASave()
    {
        QTemporaryDir dir;
        QCOMPARE(SaveRecipe(webRecipe(), dir.path()), QString());
        const QString path = dir.filePath(QStringLiteral("web.json"));
        // Adds unknown keys by hand at three levels: the top of the file, the first output and the
        // watermark.
        QJsonObject object = objectOf(path);
        object.insert(QStringLiteral("schedule"), QStringLiteral("nightly"));
        QJsonArray outputs = object.value(QStringLiteral("outputs")).toArray();
        QJsonObject first = outputs.at(0).toObject();
        first.insert(QStringLiteral("sharpen"), 0.5);
        outputs.replace(0, first);
        object.insert(QStringLiteral("outputs"), outputs);
        QJsonObject mark = object.value(QStringLiteral("watermark")).toObject();
        mark.insert(QStringLiteral("shadow"), true);
        object.insert(QStringLiteral("watermark"), mark);
        QVERIFY(test::writeBytes(path, QJsonDocument(object).toJson()));

        // The recipe goes through a read, a rename and a save. The unknown keys must be carried
        // inside the Recipe across that round trip, since the save builds the file from it.
        RecipeRead read = ReadRecipeFile(path);
        QVERIFY2(read.recipe, qPrintable(read.error));
        read.recipe->name = QStringLiteral("Web, renamed");
        QCOMPARE(SaveRecipe(*read.recipe, dir.path()), QString());
        const QJsonObject saved = objectOf(path);
        QCOMPARE(saved.value(QStringLiteral("schedule")).toString(), QStringLiteral("nightly"));
        // Known fields are still written from the edited recipe, while the unknown ones are kept
        // beside them.
        QCOMPARE(saved.value(QStringLiteral("name")).toString(), QStringLiteral("Web, renamed"));
        QCOMPARE(saved.value(QStringLiteral("outputs"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("sharpen")),
                 QJsonValue(0.5));
        QCOMPARE(saved.value(QStringLiteral("watermark")).toObject().value(QStringLiteral("shadow")),
                 QJsonValue(true));
    }

    // Export and import copy the file as it is; an import whose id is already taken by another recipe
    // is refused and changes nothing, the same file again is fine.
    void exportAndImport()
    {
        QTemporaryDir dir;
        const QString mine = dir.filePath(QStringLiteral("mine"));
        const QString theirs = dir.filePath(QStringLiteral("theirs"));
        QCOMPARE(SaveRecipe(webRecipe(), mine), QString());
        const QString exported = dir.filePath(QStringLiteral("shared web.json"));
        QCOMPARE(ExportRecipe(mine, QStringLiteral("web"), exported), QString());
        // The exported copy must be byte for byte the saved file, with no re-serialising.
        QCOMPARE(test::readBytes(exported), test::readBytes(RecipeFilePath(mine, QStringLiteral("web"))));

        const RecipeRead imported = ImportRecipe(exported, theirs);
        QVERIFY2(imported.recipe, qPrintable(imported.error));
        QCOMPARE(test::readBytes(RecipeFilePath(theirs, QStringLiteral("web"))), test::readBytes(exported));
        // Importing the same file a second time is accepted, because the recipe already there is
        // that same file.
        QVERIFY(ImportRecipe(exported, theirs).recipe);

        // Saves a recipe with the same id web but a different name into the parent folder, so
        // importing it into theirs meets an id that is taken by a different recipe.
        Recipe other = webRecipe();
        other.name = QStringLiteral("Another web");
        QCOMPARE(SaveRecipe(other, dir.path()), QString());
        const RecipeRead refused = ImportRecipe(RecipeFilePath(dir.path(), QStringLiteral("web")), theirs);
        QVERIFY(!refused.recipe);
        QVERIFY2(refused.error.startsWith(QLatin1String("a recipe of the id \"web\" is already there")),
                 qPrintable(refused.error));
        // The refused import leaves the recipe already in theirs untouched.
        QCOMPARE(test::readBytes(RecipeFilePath(theirs, QStringLiteral("web"))), test::readBytes(exported));

        // A damaged file is refused on import and adds no file, so theirs still holds only
        // web.json.
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("bad.json")), "{"));
        QVERIFY(!ImportRecipe(dir.filePath(QStringLiteral("bad.json")), theirs).recipe);
        QCOMPARE(QDir(theirs).entryList(QDir::Files), QStringList{QStringLiteral("web.json")});
    }

    // A name that two recipes share is no way to find one of them.
    void sharedNamesNeedTheId()
    {
        QTemporaryDir dir;
        Recipe a = webRecipe();
        Recipe b = webRecipe();
        b.id = QStringLiteral("web-2");
        QCOMPARE(SaveRecipe(a, dir.path()), QString());
        QCOMPARE(SaveRecipe(b, dir.path()), QString());
        // Two recipes share the name Web, and case is ignored, so the lookup of WEB refuses and
        // lists both ids for the user to choose from.
        QCOMPARE(FindRecipe(QStringLiteral("WEB"), dir.path()).error,
                 QStringLiteral("\"WEB\" names several recipes; give one of their ids: web, web-2"));
        QCOMPARE(FindRecipe(QStringLiteral("web-2"), dir.path()).recipe->id, QStringLiteral("web-2"));
    }

    void newIds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        // The id is made lowercase, and the space becomes a hyphen.
        QTest::newRow("words") << "Web 1600" << QStringList() << "web-1600";
        // When the id is taken, suffixes are tried from -2 upwards until a free one is found, here
        // -3.
        QTest::newRow("taken") << "Web 1600" << QStringList{"web-1600", "web-1600-2"} << "web-1600-3";
        // A run of punctuation and spaces becomes one hyphen, and none are left at either end.
        QTest::newRow("signs") << "  Mail: (small!) " << QStringList() << "mail-small";
        // Non-ASCII characters are dropped, so Über keeps only ber.
        QTest::newRow("no letters") << "Über → ✓" << QStringList() << "ber";
        // When nothing usable is left, the id falls back to recipe.
        QTest::newRow("nothing left") << "✓✓" << QStringList() << "recipe";
    }
    void newIds()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        const QString id = NewRecipeId(name, taken);
        QCOMPARE(id, expected);
        // Every generated id must also pass ValidRecipeId.
        QVERIFY(ValidRecipeId(id));
    }
};

BRIMVALE_TEST_MAIN(TestRecipe)
#include "test_recipe.moc"
