/*
 * Reads, writes and manages recipe files, each a JSON file named after the recipe's id in a recipe
 * folder. RecipeToJson builds the object section by section and lays each known field over the
 * unknown fields kept from reading, so foreign keys survive a round trip. RecipeFromJson goes the
 * other way through FieldReader objects that share one problem string and keep only the first
 * problem, so the message names the first bad value; any problem refuses the whole recipe. The
 * folder operations build paths with RecipeFilePath and move bytes through readAll and
 * WriteFileBytes.
 */
#include "state/recipe.h"

#include "state/namepattern.h"

#include "files/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace brimvale
{

namespace
{

// Built once on first use; these are the words an output's "format" may hold, checked by
// FieldReader::word in outputOf.
const QStringList& outputFormats()
{
    static const QStringList formats{QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp"),
                                     QStringLiteral("avif"), QStringLiteral("keep")};
    return formats;
}

// One table serves both directions: metadataName writes by it, and RecipeFromJson builds its word
// list from it and maps the word back through it, so a word and its choice stay paired.
constexpr std::array<std::pair<MetadataChoice, const char*>, 3> kMetadataNames{{
    {MetadataChoice::KeepAll, "keep"},
    {MetadataChoice::NoLocation, "no-location"},
    {MetadataChoice::RemoveAll, "strip"},
}};

QString metadataName(MetadataChoice choice)
{
    for (const auto& [value, name] : kMetadataNames) {
        if (value == choice)
            return QLatin1String(name);
    }
    // A choice absent from the table is written as "no-location", the same word the reader falls
    // back to.
    return QStringLiteral("no-location");
}

QString colourText(quint32 bgr)
{
    // The stored colour is 0x00BBGGRR; this swaps the low and high bytes into 0xRRGGBB. Example:
    // 0x0000FF becomes 0xFF0000 and is written "#FF0000".
    const quint32 rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    // Zero-padded to six hex digits and upper-cased, so 0 is written "#000000" rather than "#0".
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> colourValue(const QString& text)
{
    // Exactly '#' and six hex digits; "#fff", "000000" or "#0000000" give nothing.
    static const QRegularExpression pattern(QStringLiteral("^#([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const quint32 rgb = match.captured(1).toUInt(nullptr, 16);
    // The reverse of colourText's swap: "#FF0000" gives 0x0000FF.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// `known` written over what the file held, so the fields this version does not know stay as they were.
QJsonObject over(QJsonObject kept, const QJsonObject& known)
{
    // Inserting replaces an existing key, so a known field always wins over an unknown one of the
    // same name.
    for (auto it = known.begin(); it != known.end(); ++it)
        kept.insert(it.key(), it.value());
    return kept;
}

// What of `object` is not among `known`.
QJsonObject unknownOf(const QJsonObject& object, const QStringList& known)
{
    QJsonObject unknown;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Keys are compared exactly, case included, so "Label" is kept as unknown beside "label".
        if (!known.contains(it.key()))
            unknown.insert(it.key(), it.value());
    }
    return unknown;
}

// Reads the fields of one object of a recipe file; the first value that cannot be used is named in
// `problem`, and the rest of the reading does nothing more.
class FieldReader
{
  public:
    // Holds references to `object` and `problem`, not copies, so both must outlive the reader;
    // `where` opens every message it writes.
    FieldReader(const QJsonObject& object, QString where, QString& problem)
        : m_object(object), m_where(std::move(where)), m_problem(problem)
    {
    }

    QString text(const char* key, const QString& otherwise = QString())
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        // A missing key yields `otherwise` with no problem; only a key present with the wrong type
        // is a problem.
        if (value.isUndefined())
            return otherwise;
        if (!value.isString())
            fail(key, QStringLiteral("text"));
        // For a non-string, QJsonValue::toString(otherwise) returns `otherwise`, so the caller
        // still gets a default after the failure is recorded.
        return value.toString(otherwise);
    }

    bool flag(const char* key, bool otherwise)
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined())
            return otherwise;
        if (!value.isBool())
            fail(key, QStringLiteral("true or false"));
        // As in text(): a non-bool value yields `otherwise` once the failure is recorded.
        return value.toBool(otherwise);
    }

    double number(const char* key, double low, double high, double otherwise)
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined())
            return otherwise;
        // isDouble is true for every JSON number, whole or not. Example: "angle": 400 against 0 to
        // 359 records "a number from 0 to 359" and returns the default.
        if (!value.isDouble() || value.toDouble() < low || value.toDouble() > high) {
            fail(key, QStringLiteral("a number from %1 to %2").arg(low).arg(high));
            return otherwise;
        }
        return value.toDouble();
    }

    int whole(const char* key, int low, int high, int otherwise)
    {
        // Type and range are checked by number(); when that fails it returns `otherwise`, which is
        // whole, so the floor test below passes and no second message is tried.
        const double value = number(key, low, high, otherwise);
        // Example: "size": 12.5 passes the 1 to 1000 range, then fails here with "a whole number
        // from 1 to 1000" and yields the default 12.
        if (value != std::floor(value)) {
            fail(key, QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
            return otherwise;
        }
        // value lies within the int bounds low and high here, so the conversion keeps it exactly.
        return int(value);
    }

    // A word of `words`, by its text.
    QString word(const char* key, const QStringList& words, const QString& otherwise)
    {
        // A missing key yields `otherwise`, which is then checked like any other word, so a
        // default outside `words` would itself be reported.
        const QString value = text(key, otherwise);
        if (!words.contains(value))
            fail(key, words.join(QStringLiteral(", ")));
        // On failure the rejected text is still returned; the callers map it through lookups with
        // fallbacks, and the recipe is refused anyway.
        return value;
    }

  private:
    void fail(const char* key, const QString& expected)
    {
        // Only the first problem is kept; later failures of this reader, or of another reader
        // sharing the string, leave it as it is. Example: output 2 with quality 150 gives `output
        // 2: "quality" is not a number from 1 to 100`.
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("%1 \"%2\" is not %3").arg(m_where, QLatin1String(key), expected);
    }

    // The object and the problem string belong to the caller.
    const QJsonObject& m_object;
    QString m_where;
    QString& m_problem;
};

// Every key outputObject writes; any other key of an output is kept in OutputChoice::unknown.
const QStringList kOutputKeys{"label",  "fit",     "width", "height",       "longSide",  "percent",
                              "format", "quality", "maxKb", "neverEnlarge", "smallerPng"};
// Keys of the watermark object; the others go to RecipeWatermark::unknown.
const QStringList kWatermarkKeys{"on", "text", "font", "size", "color", "angle", "x", "y", "bold", "italic"};
// Top-level keys this version handles, "version" among them, so it is not carried along as
// unknown.
const QStringList kRecipeKeys{"version",
                              "id",
                              "name",
                              "outputs",
                              "metadata",
                              "watermark",
                              "modify",
                              "keepReplacedInTrash",
                              "outputFolder",
                              "namePattern",
                              "includeSubfolders",
                              "keepStructure",
                              "keepDates",
                              "logo"};
// Keys of the logo object; the others go to Recipe::logoUnknown.
const QStringList kLogoKeys{"path", "anchor", "margin", "size", "opacity"};

QJsonObject outputObject(const OutputChoice& choice)
{
    // Known fields are laid over the unknown ones, so an output read and written again keeps
    // foreign keys unchanged.
    return over(choice.unknown, QJsonObject{
                                    {QStringLiteral("label"), choice.label},
                                    {QStringLiteral("fit"), FitModeName(choice.fit)},
                                    {QStringLiteral("width"), choice.width},
                                    {QStringLiteral("height"), choice.height},
                                    {QStringLiteral("longSide"), choice.longSide},
                                    {QStringLiteral("percent"), choice.percent},
                                    {QStringLiteral("format"), choice.format},
                                    {QStringLiteral("quality"), choice.quality},
                                    {QStringLiteral("maxKb"), choice.maxKb},
                                    {QStringLiteral("neverEnlarge"), choice.neverEnlarge},
                                    {QStringLiteral("smallerPng"), choice.smallerPng},
                                });
}

OutputChoice outputOf(const QJsonObject& object, int number, QString& problem)
{
    // Messages start "output N:", N counting from 1, and the reader shares `problem` with the
    // whole recipe's readers.
    FieldReader read(object, QStringLiteral("output %1:").arg(number), problem);
    OutputChoice choice;
    // A missing label reads as empty text, which ValidOutputLabel rejects, so every output needs a
    // label.
    choice.label = read.text("label");
    // Checked only when nothing has been reported yet, so the first problem is the one kept.
    if (problem.isEmpty() && !ValidOutputLabel(choice.label))
        problem =
            QStringLiteral("output %1: \"label\" is not 1 to 32 letters, digits, '-' or '_'").arg(number);
    // The allowed words come from FitModeName itself, so they match what the writer produces.
    QStringList fits;
    for (const FitMode mode :
         {FitMode::Width, FitMode::Within, FitMode::LongSide, FitMode::Percent, FitMode::Fill})
        fits << FitModeName(mode);
    // A checked word is found by FitModeFromName; value_or only covers a rejected word, whose
    // recipe is refused anyway.
    choice.fit = FitModeFromName(read.word("fit", fits, QStringLiteral("width"))).value_or(FitMode::Width);
    // Sizes run from 0 to 65535 and default to 0; `fit` decides which of them are used.
    choice.width = read.whole("width", 0, 65535, 0);
    choice.height = read.whole("height", 0, 65535, 0);
    choice.longSide = read.whole("longSide", 0, 65535, 0);
    // Defaults to 100 (unscaled) and cannot be 0.
    choice.percent = read.whole("percent", 1, kMaxPercent, 100);
    choice.format = read.word("format", outputFormats(), QStringLiteral("keep"));
    choice.quality = read.whole("quality", 1, 100, 75);
    // 0 means no size limit; the upper bound is kMaxTargetKb.
    choice.maxKb = read.whole("maxKb", 0, kMaxTargetKb, 0);
    choice.neverEnlarge = read.flag("neverEnlarge", false);
    choice.smallerPng = read.flag("smallerPng", false);
    // Taken from the whole object, whatever the outcome of the reads above.
    choice.unknown = unknownOf(object, kOutputKeys);
    return choice;
}

QString damaged(const QString& path, const QString& problem)
{
    // The path uses the platform's separators, backslashes on Windows.
    return QStringLiteral("the recipe file %1 is damaged: %2").arg(QDir::toNativeSeparators(path), problem);
}

// Failure shows only through `error`, left untouched on success; callers test the error rather
// than the bytes, since an empty file also gives empty bytes.
QByteArray readAll(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the recipe file %1 cannot be read: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return QByteArray();
    }
    return file.readAll();
}

// A recipe of the recipe folder: found by its file's name, so a copied file whose id says otherwise would
// be two recipes of one id.
RecipeRead readFromFolder(const QString& path, const QString& folder)
{
    // The id must give back this very path through RecipeFilePath: a file "copy.json" holding id
    // "web" is refused, because "web.json" is where that id belongs.
    RecipeRead read = ReadRecipeFile(path);
    if (read.recipe && RecipeFilePath(folder, read.recipe->id) != path)
        return {std::nullopt,
                damaged(path, QStringLiteral("its id \"%1\" is not its file's name").arg(read.recipe->id))};
    return read;
}

} // namespace

bool ValidRecipeId(const QString& id)
{
    // Starts with a lower-case letter or digit, then up to 63 more of a-z, 0-9 or '-'; upper case,
    // '.', '/' and '_' are refused, so an id always makes a plain file name inside the folder.
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9][a-z0-9-]{0,63}$"));
    return pattern.match(id).hasMatch();
}

QString NewRecipeId(const QString& name, const QStringList& taken)
{
    QString slug;
    // Lower-cased first; each run of other characters, non-ASCII letters included, becomes one
    // '-', and leading ones are dropped while the slug is still empty. Example: "  Holiday!! Pics
    // " gives "holiday-pics".
    for (const QChar c : name.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-')))
            slug += QLatin1Char('-');
    }
    // Capped at 56 so a "-N" suffix of up to 7 digits still fits the 64 characters ValidRecipeId
    // allows.
    slug = slug.left(56);
    // Cutting may leave a trailing hyphen, as may a name ending in punctuation; those are removed.
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    // A name with no ASCII letters or digits, such as "!!!", falls back to "recipe".
    if (slug.isEmpty())
        slug = QStringLiteral("recipe");
    QString id = slug;
    // Tries slug, slug-2, slug-3 and so on until one is free, comparing exactly. Example: taken
    // {"web", "web-2"} gives "web-3".
    for (int number = 2; taken.contains(id); ++number)
        id = QStringLiteral("%1-%2").arg(slug).arg(number);
    return id;
}

QByteArray RecipeToJson(const Recipe& recipe)
{
    // Outputs keep their order, which is also the numbering RecipeFromJson uses in its messages.
    QJsonArray outputs;
    for (const OutputChoice& choice : recipe.outputs)
        outputs.append(outputObject(choice));
    const RecipeWatermark& mark = recipe.watermark;
    // The colour goes into the file as #RRGGBB text, not as the stored number.
    const QJsonObject watermark = over(mark.unknown, QJsonObject{
                                                         {QStringLiteral("on"), mark.on},
                                                         {QStringLiteral("text"), mark.text},
                                                         {QStringLiteral("font"), mark.font},
                                                         {QStringLiteral("size"), mark.sizePoints},
                                                         {QStringLiteral("color"), colourText(mark.color)},
                                                         {QStringLiteral("angle"), mark.angle},
                                                         {QStringLiteral("x"), mark.xPercent},
                                                         {QStringLiteral("y"), mark.yPercent},
                                                         {QStringLiteral("bold"), mark.bold},
                                                         {QStringLiteral("italic"), mark.italic},
                                                     });
    const LogoSettings& shownLogo = recipe.logo;
    // The logo's unknown fields are taken from recipe.logoUnknown.
    const QJsonObject logo =
        over(recipe.logoUnknown, QJsonObject{
                                     {QStringLiteral("path"), shownLogo.path},
                                     {QStringLiteral("anchor"), LogoAnchorWord(shownLogo.anchor)},
                                     {QStringLiteral("margin"), shownLogo.marginPercent},
                                     {QStringLiteral("size"), shownLogo.sizePercent},
                                     {QStringLiteral("opacity"), shownLogo.opacityPercent},
                                 });
    // "version" is always the current kRecipeVersion, whatever the file held when it was read.
    const QJsonObject object =
        over(recipe.unknown, QJsonObject{
                                 {QStringLiteral("version"), kRecipeVersion},
                                 {QStringLiteral("id"), recipe.id},
                                 {QStringLiteral("name"), recipe.name},
                                 {QStringLiteral("outputs"), outputs},
                                 {QStringLiteral("metadata"), metadataName(recipe.metadata)},
                                 {QStringLiteral("watermark"), watermark},
                                 {QStringLiteral("modify"), recipe.modify},
                                 {QStringLiteral("keepReplacedInTrash"), recipe.keepReplacedInTrash},
                                 {QStringLiteral("outputFolder"), recipe.outputFolder},
                                 {QStringLiteral("namePattern"), recipe.namePattern},
                                 {QStringLiteral("includeSubfolders"), recipe.includeSubfolders},
                                 {QStringLiteral("keepStructure"), recipe.keepStructure},
                                 {QStringLiteral("keepDates"), recipe.keepDates},
                                 {QStringLiteral("logo"), logo},
                             });
    // QJsonObject keeps its keys sorted, so the file's field order follows the key names, not this
    // list.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

RecipeRead RecipeFromJson(const QByteArray& json, const QString& path)
{
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parsed);
    // A syntax error is reported with Qt's own parse message.
    if (parsed.error != QJsonParseError::NoError)
        return {std::nullopt, damaged(path, parsed.errorString())};
    if (!document.isObject())
        return {std::nullopt, damaged(path, QStringLiteral("it holds no recipe"))};
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QStringLiteral("version"));
    // version must be a whole number of at least 1: a missing value, text, 0 or 1.5 all give "it
    // has no version".
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        return {std::nullopt, damaged(path, QStringLiteral("it has no version"))};
    // A newer file may mean something this version would get wrong: it is left for that version.
    if (version.toDouble() > kRecipeVersion)
        return {
            std::nullopt,
            QStringLiteral("the recipe file %1 was made by a newer version of Brimvale (recipe version %2); "
                           "it is left as it is")
                .arg(QDir::toNativeSeparators(path))
                .arg(version.toDouble())};

    QString problem;
    // Top-level messages read like `the field "modify" is not true or false`.
    FieldReader read(object, QStringLiteral("the field"), problem);
    Recipe recipe;
    // id and name are read here but checked only after the other top-level fields, so a type
    // problem among those is reported first.
    recipe.id = read.text("id");
    recipe.name = read.text("name");
    QStringList metadata;
    for (const auto& [choice, name] : kMetadataNames)
        metadata << QLatin1String(name);
    // An unknown word is reported; the loop below then matches nothing and metadata keeps its
    // default.
    const QString choice = read.word("metadata", metadata, QStringLiteral("no-location"));
    for (const auto& [value, name] : kMetadataNames) {
        if (choice == QLatin1String(name))
            recipe.metadata = value;
    }
    recipe.modify = read.flag("modify", false);
    // Unlike the other flags, a missing keepReplacedInTrash reads as true.
    recipe.keepReplacedInTrash = read.flag("keepReplacedInTrash", true);
    recipe.outputFolder = read.text("outputFolder");
    recipe.namePattern = read.text("namePattern");
    recipe.includeSubfolders = read.flag("includeSubfolders", false);
    recipe.keepStructure = read.flag("keepStructure", false);
    // NamePatternProblem gives empty text for a usable pattern; its message is kept only if
    // nothing came earlier.
    if (const QString wrong = NamePatternProblem(recipe.namePattern); problem.isEmpty() && !wrong.isEmpty())
        problem = QStringLiteral("the field \"namePattern\" cannot be used: %1").arg(wrong);
    recipe.unknown = unknownOf(object, kRecipeKeys);
    if (problem.isEmpty() && !ValidRecipeId(recipe.id))
        problem = QStringLiteral("its id \"%1\" is not 1 to 64 of a-z, 0-9 and '-'").arg(recipe.id);
    // A name of spaces only counts as none.
    if (problem.isEmpty() && recipe.name.trimmed().isEmpty())
        problem = QStringLiteral("it has no name");

    // A missing watermark gives the defaults; a watermark present but not an object is a problem.
    const QJsonValue marked = object.value(QStringLiteral("watermark"));
    if (problem.isEmpty() && !marked.isUndefined() && !marked.isObject())
        problem = QStringLiteral("the field \"watermark\" is not an object");
    // toObject gives an empty object for a missing or non-object value, so the reads below return
    // their defaults; it is a named local because the reader keeps a reference to it.
    const QJsonObject markObject = marked.toObject();
    FieldReader mark(markObject, QStringLiteral("watermark:"), problem);
    recipe.watermark.on = mark.flag("on", false);
    recipe.watermark.text = mark.text("text");
    recipe.watermark.font = mark.text("font", QStringLiteral("Arial"));
    // size and y must be whole, while angle and x may have fractions, as their field types allow.
    recipe.watermark.sizePoints = mark.whole("size", 1, 1000, 12);
    recipe.watermark.angle = mark.number("angle", 0, 359, 0);
    recipe.watermark.xPercent = mark.number("x", 0, 100, 10);
    recipe.watermark.yPercent = mark.whole("y", 0, 100, 10);
    recipe.watermark.bold = mark.flag("bold", false);
    recipe.watermark.italic = mark.flag("italic", false);
    // The default "#000000" turns into 0 through colourValue.
    const QString colour = mark.text("color", QStringLiteral("#000000"));
    if (const std::optional<quint32> value = colourValue(colour))
        recipe.watermark.color = *value;
    else if (problem.isEmpty())
        problem = QStringLiteral("watermark: \"color\" is not a colour written #RRGGBB");
    recipe.watermark.unknown = unknownOf(markObject, kWatermarkKeys);

    // Read after the watermark, so a bad keepDates is reported only when the watermark was fine.
    recipe.keepDates = read.flag("keepDates", false);
    const QJsonValue logoValue = object.value(QStringLiteral("logo"));
    if (problem.isEmpty() && !logoValue.isUndefined() && !logoValue.isObject())
        problem = QStringLiteral("the field \"logo\" is not an object");
    const QJsonObject logoObject = logoValue.toObject();
    FieldReader logo(logoObject, QStringLiteral("logo:"), problem);
    recipe.logo.path = logo.text("path");
    QStringList anchors;
    // Every value from 0 up to LogoAnchor::BottomRight, each turned into its word.
    for (int cell = 0; cell <= int(LogoAnchor::BottomRight); ++cell)
        anchors << LogoAnchorWord(LogoAnchor(cell));
    // recipe.logo is still default-constructed here, so each missing logo field keeps its default
    // setting.
    recipe.logo.anchor = LogoAnchorOfWord(logo.word("anchor", anchors, LogoAnchorWord(recipe.logo.anchor)))
                             .value_or(recipe.logo.anchor);
    recipe.logo.marginPercent = logo.whole("margin", 0, kMaxLogoMarginPercent, recipe.logo.marginPercent);
    recipe.logo.sizePercent =
        logo.whole("size", kMinLogoSizePercent, kMaxLogoSizePercent, recipe.logo.sizePercent);
    recipe.logo.opacityPercent =
        logo.whole("opacity", kMinLogoOpacityPercent, kMaxLogoOpacityPercent, recipe.logo.opacityPercent);
    recipe.logoUnknown = unknownOf(logoObject, kLogoKeys);

    const QJsonValue outputs = object.value(QStringLiteral("outputs"));
    // A missing "outputs", one that is not an array, or an empty array are all refused.
    if (problem.isEmpty() && (!outputs.isArray() || outputs.toArray().isEmpty()))
        problem = QStringLiteral("it has no outputs");
    QStringList labels;
    // Stops at the first problem, so a message's number is the failing output's position.
    for (const QJsonValue& output : outputs.toArray()) {
        if (!problem.isEmpty())
            break;
        // 1-based position: the outputs appended so far, plus one.
        const int number = int(recipe.outputs.size()) + 1;
        if (!output.isObject()) {
            problem = QStringLiteral("output %1 is not an object").arg(number);
            break;
        }
        // Appended even when its reading failed; a problem discards the whole recipe at the end.
        recipe.outputs.append(outputOf(output.toObject(), number, problem));
        // The labels name the outputs' files: two alike (case aside) would be one file.
        const QString label = recipe.outputs.back().label.toCaseFolded();
        // Compared after case folding: "Web" then "web" is refused, and the message shows the
        // second label as written.
        if (problem.isEmpty() && labels.contains(label))
            problem = QStringLiteral("output %1: the label \"%2\" is used twice")
                          .arg(number)
                          .arg(recipe.outputs.back().label);
        labels << label;
    }
    // Any problem discards everything read, so a recipe comes back either whole or not at all.
    if (!problem.isEmpty())
        return {std::nullopt, damaged(path, problem)};
    return {recipe, QString()};
}

RecipeRead ReadRecipeFile(const QString& path)
{
    QString error;
    const QByteArray bytes = readAll(path, &error);
    // A file that cannot be read is reported as such, not as damaged.
    if (!error.isEmpty())
        return {std::nullopt, error};
    return RecipeFromJson(bytes, path);
}

QString RecipeFilePath(const QString& folder, const QString& id)
{
    // Example: folder "recipes" and id "web" give "recipes/web.json".
    return QDir(folder).filePath(id + QStringLiteral(".json"));
}

QString SaveRecipe(const Recipe& recipe, const QString& folder)
{
    // Checked before writing, so the id yields a plain file name in `folder`.
    if (!ValidRecipeId(recipe.id))
        return QStringLiteral("the recipe id \"%1\" is not 1 to 64 of a-z, 0-9 and '-'").arg(recipe.id);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return QStringLiteral("the recipe folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
    const WriteResult written = WriteFileBytes(RecipeToJson(recipe), RecipeFilePath(folder, recipe.id));
    // Empty text means the recipe was written.
    return written.ok ? QString() : written.error;
}

QString DeleteRecipe(const QString& folder, const QString& id)
{
    QFile file(RecipeFilePath(folder, id));
    // An invalid id is reported like a missing one, and nothing is removed for it.
    if (!ValidRecipeId(id) || !file.exists())
        return QStringLiteral("there is no recipe of the id \"%1\"").arg(id);
    return file.remove() ? QString() : file.errorString();
}

RecipeList LoadRecipes(const QString& folder)
{
    RecipeList list;
    // Only *.json files directly in the folder, in name order; subfolders are not searched.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Each file is read on its own: a bad one adds a message and the rest still load, with
        // problems in file-name order.
        const RecipeRead read = readFromFolder(QDir(folder).filePath(file), folder);
        if (read.recipe)
            list.recipes.append(*read.recipe);
        else
            list.problems.append(read.error);
    }
    // Names compare in the user's locale; equal names fall back to the id, unique within one
    // folder, so the order is always the same.
    std::sort(list.recipes.begin(), list.recipes.end(), [](const Recipe& a, const Recipe& b) {
        const int names = QString::localeAwareCompare(a.name, b.name);
        return names != 0 ? names < 0 : a.id < b.id;
    });
    return list;
}

RecipeRead FindRecipe(const QString& nameIdOrPath, const QString& folder)
{
    // Anything with '/' or ending in ".json" is taken as a path, even a bare "web.json".
    if (nameIdOrPath.contains(QLatin1Char('/')) || nameIdOrPath.endsWith(QLatin1String(".json")))
        return ReadRecipeFile(nameIdOrPath);
    // An existing id wins over a name, so a recipe whose name equals another recipe's id is
    // reached through that id.
    if (ValidRecipeId(nameIdOrPath) && QFileInfo::exists(RecipeFilePath(folder, nameIdOrPath)))
        return readFromFolder(RecipeFilePath(folder, nameIdOrPath), folder);
    QList<Recipe> named;
    // Loads the whole folder and compares names case-insensitively; files that cannot be read are
    // skipped here without a message.
    for (const Recipe& recipe : LoadRecipes(folder).recipes) {
        if (recipe.name.compare(nameIdOrPath, Qt::CaseInsensitive) == 0)
            named.append(recipe);
    }
    if (named.size() == 1)
        return {named.front(), QString()};
    if (named.isEmpty())
        return {std::nullopt, QStringLiteral("there is no recipe named \"%1\"").arg(nameIdOrPath)};
    QStringList ids;
    for (const Recipe& recipe : named)
        ids << recipe.id;
    // Several matches: the message lists their ids so the user can pick one.
    return {std::nullopt, QStringLiteral("\"%1\" names several recipes; give one of their ids: %2")
                              .arg(nameIdOrPath, ids.join(QStringLiteral(", ")))};
}

QString ExportRecipe(const QString& folder, const QString& id, const QString& destination)
{
    QString error;
    // The bytes are copied unparsed, so even a recipe file that cannot be read as a recipe is
    // exported.
    const QByteArray bytes = readAll(RecipeFilePath(folder, id), &error);
    if (!error.isEmpty())
        return error;
    const WriteResult written = WriteFileBytes(bytes, destination);
    return written.ok ? QString() : written.error;
}

RecipeRead ImportRecipe(const QString& source, const QString& folder)
{
    QString error;
    const QByteArray bytes = readAll(source, &error);
    if (!error.isEmpty())
        return {std::nullopt, error};
    // Parsed only to check it and learn the id; the original bytes are what gets written.
    RecipeRead read = RecipeFromJson(bytes, source);
    if (!read.recipe)
        return read;
    const QString target = RecipeFilePath(folder, read.recipe->id);
    // The same bytes already there count as imported; different bytes under that id are refused
    // and never overwritten.
    if (QFileInfo::exists(target)) {
        QString ignored;
        if (readAll(target, &ignored) == bytes)
            return read;
        return {std::nullopt,
                QStringLiteral("a recipe of the id \"%1\" is already there; it is left as it is, "
                               "and %2 was not imported")
                    .arg(read.recipe->id, QDir::toNativeSeparators(source))};
    }
    if (!QDir().mkpath(folder))
        return {std::nullopt,
                QStringLiteral("the recipe folder %1 cannot be made").arg(QDir::toNativeSeparators(folder))};
    // The source bytes are written unchanged, keeping their formatting and unknown fields.
    const WriteResult written = WriteFileBytes(bytes, target);
    if (!written.ok)
        return {std::nullopt, written.error};
    return read;
}

} // namespace brimvale
