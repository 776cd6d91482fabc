/*
 * Turns the command-line arguments into a Request and plans the batch jobs that Request asks for.
 * ParseArguments reads the settings file first, then an optional recipe, refuses options that
 * exclude each other, and only then applies each given option through its row in optionTable, in
 * table order, so a later row can rely on an earlier one; outputs, the size check and the inputs
 * come last. PlanJobs expands the inputs into BatchJobs with one target per output, numbering or
 * refusing names that meet. HelpText and ReportLine build the help and the JSON report lines from
 * the same table and outcome types.
 */
#include "cli/commandline.h"

#include "batch/batchplan.h"
#include "files/filelist.h"
#include "files/systemerror.h"
#include "state/recipe.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "state/sizepresets.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace brimvale::cli
{

namespace
{

// Built at each call, so it is translated in the language in force then; %1 takes the output
// folder name and %2 the new-file prefix.
QString description()
{
    // The folder and prefix come from the naming rules, so the help cannot promise other names.
    return QCoreApplication::translate(
               "CommandLine",
               "Shrinks pictures with the rules of Brimvale.\n"
               "\n"
               "Each INPUT is a picture file or a folder. A folder's pictures (bmp, dib, jpg, jpeg, jpe, "
               "jfif, tif,\n"
               "tiff, png, gif, heic, heif, avif, webp, in any case; hidden files and subfolders are left "
               "out) are\n"
               "written into its folder\n"
               "\"%1\" under their own names; a single file is written beside it as %2<name>.\n"
               "With --modify the originals are replaced instead (each one atomically: an interrupted run "
               "leaves\n"
               "either the old or the new file), and each replaced original is kept in the Trash. Every "
               "output\n"
               "keeps its file's own format, except that HEIC and AVIF pictures are written as JPEG (see\n"
               "--format); an original is never replaced by another type: the new file is written beside "
               "it.\n"
               "\n"
               "Defaults come from the program's settings file system.txt (size, keep-aspect, JPEG quality, "
               "new or\n"
               "modify) and brimvale.conf beside it (Trash, never enlarge, target file size); every option "
               "below\n"
               "overrides them. A width of 9999 means the same as --keep-size.\n"
               "\n"
               "Exit status: 0 when every file was converted, 1 when some were not (each is named on "
               "standard\n"
               "error with the reason), 2 for a usage error (a settings file or file list that cannot be "
               "used\n"
               "included). A progress bar is drawn on a terminal only.")
        .arg(QLatin1String(kResizedFolderName), QLatin1String(kNewFilePrefix));
}

// The largest pixel limit accepted: ten gigapixels, far beyond any picture's decoder limits.
constexpr qint64 kMaxPixelLimit = 10'000'000'000;

// A whole number in [low, high], or nothing.
std::optional<int> wholeNumber(const QString& text, int low, int high)
{
    bool ok = false;
    // Surrounding spaces are allowed; toInt fails on anything else, including values past the int
    // range, so " 12 " gives 12 while "12px" and "99999999999" give nothing.
    const int value = text.trimmed().toInt(&ok);
    // Both bounds are inclusive.
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<double> number(const QString& text, double low, double high)
{
    bool ok = false;
    // The same as wholeNumber, but decimals pass, so "12.5" is taken for a range of 0 to 999.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// "#RRGGBB" (the # may be left out) as the colour value 0x00BBGGRR.
std::optional<quint32> colour(const QString& text)
{
    // Built once for every call; the anchors make the six hex digits the whole trimmed text, so
    // "#FF80001" and "FF80" are refused.
    static const QRegularExpression pattern(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const quint32 rgb = match.captured(1).toUInt(nullptr, 16);
    // Swaps the red and blue bytes: "#FF8000" reads as 0xFF8000 and becomes 0x0080FF.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

QString invalid(const QString& option, const QString& value, const QString& expected)
{
    // The arguments fill %1, %2 and %3 in order: the value as given, then the option's name
    // without dashes, then what the option takes.
    return QCoreApplication::translate("CommandLine", "invalid value '%1' for --%2: %3")
        .arg(value, option, expected);
}

// How an option changes the request: `name` is its long name, `value` its value (empty for a switch).
// Returns the message for a value that cannot be used; empty when it was taken.
using ApplyOption = QString (*)(const QString& name, const QString& value, Request& request);

// One row serves three uses: the parser learns the option from it, the help lists it from it, and
// ParseArguments applies the value through it.
struct OptionRow {
    // Every name the option answers to; ParseArguments looks a row up by its last name, so a
    // one-letter name is listed before the long one.
    QStringList names;
    QString help;
    QString valueName; // empty: a switch
    ApplyOption apply; // nullptr: read by ParseArguments itself, before or after the rest
};

// `value` as a whole number in [low, high] handed to `take`, or the message saying what the option takes.
template <typename Take>
QString takeWholeNumber(const QString& name, const QString& value, int low, int high, const QString& expected,
                        Take take)
{
    // The setter `take` runs only for a value inside the range; otherwise the request is left
    // untouched and the message is returned.
    const auto number = wholeNumber(value, low, high);
    if (!number)
        return invalid(name, value, expected);
    take(*number);
    return QString();
}

QString needsWatermark()
{
    // Returned by each of the six text-style rows when the request holds no watermark at the
    // moment that row is applied.
    return QCoreApplication::translate("CommandLine",
                                       "--font, --font-size, --color, --x, --y and --angle need --watermark");
}

QString needsLogo()
{
    // Returned by the anchor, margin, size and opacity rows when the request's logo is not on at
    // the time they run, whether it would have come from --logo or from what the request already
    // held.
    return QCoreApplication::translate(
        "CommandLine", "--logo-anchor, --logo-margin, --logo-size and --logo-opacity need --logo (or a "
                       "logo set in the options)");
}

// The watermark an option of its text style changes; the --watermark row comes first in the table, so
// it is there when one was asked for.
WatermarkSettings* markOf(Request& request)
{
    // The pointer points into the request's optional, so it stays valid only until that watermark
    // is reset or replaced.
    return request.settings.watermark ? &*request.settings.watermark : nullptr;
}

// Every option, in the order --help lists them and the order they are applied: the values the settings
// file gave are there first, each option then overrides its own. Options that exclude each other are
// refused before any is applied.
const std::vector<OptionRow>& optionTable()
{
    // As a function-local static the table, with its translated help texts, is built once, on the
    // first call; a translation installed after that call does not reach it.
    static const std::vector<OptionRow> table{
        {{QStringLiteral("width")},
         QCoreApplication::translate("CommandLine", "Target width in pixels."),
         QStringLiteral("W"),
         [](const QString& name, const QString& value, Request& request) {
             // Only the width is set; whether the height follows it or is used as given is left to
             // --stretch and --fit.
             return takeWholeNumber(
                 name, value, 1, 65535,
                 QCoreApplication::translate("CommandLine", "a whole number from 1 to 65535"),
                 [&](int width) { request.settings.width = width; });
         }},
        {{QStringLiteral("height")},
         QCoreApplication::translate("CommandLine", "Target height in pixels (used with --stretch)."),
         QStringLiteral("H"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(
                 name, value, 1, 65535,
                 QCoreApplication::translate("CommandLine", "a whole number from 1 to 65535"),
                 [&](int height) { request.settings.height = height; });
         }},
        {{QStringLiteral("stretch")},
         QCoreApplication::translate(
             "CommandLine", "Resize to exactly width by height instead of keeping the aspect ratio."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Makes the height count as given; sizeProblem later refuses a stretch whose height
             // is still the keep-original marker from the settings file and no --height was given.
             request.settings.keepAspect = false;
             return QString();
         }},
        {{QStringLiteral("keep-aspect")},
         QCoreApplication::translate("CommandLine", "Keep the aspect ratio: the height follows the width."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.settings.keepAspect = true;
             return QString();
         }},
        {{QStringLiteral("keep-size")},
         QCoreApplication::translate("CommandLine", "Keep each image's own size."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Both sides get the keep-original marker; ParseArguments has already refused this
             // together with --width or --height.
             request.settings.width = request.settings.height = kKeepOriginalSize;
             return QString();
         }},
        {{QStringLiteral("fit")},
         QCoreApplication::translate(
             "CommandLine",
             "How a picture is fitted: width (default: the width drives, the height follows), within "
             "(as large as fits inside --width by --height), long-side (see --long-side), percent "
             "(see --percent) or fill (covers --width by --height, the centre cut to exactly that "
             "size)."),
         QStringLiteral("MODE"),
         [](const QString& name, const QString& value, Request& request) {
             // FitModeFromName decides which names are taken; an unknown one leaves the fit as it
             // was and returns the message.
             const std::optional<FitMode> fit = FitModeFromName(value);
             if (!fit)
                 return invalid(
                     name, value,
                     QCoreApplication::translate("CommandLine", "width, within, long-side, percent or fill"));
             request.settings.fit = *fit;
             return QString();
         }},
        {{QStringLiteral("long-side")},
         QCoreApplication::translate("CommandLine",
                                     "Make the longer side of each picture N pixels (--fit long-side)."),
         QStringLiteral("N"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(
                 name, value, 1, 65535,
                 QCoreApplication::translate("CommandLine", "a whole number from 1 to 65535"), [&](int side) {
                     // Giving a side also selects the long-side fit, so --long-side alone is
                     // enough; a --fit naming another mode was refused before any row ran.
                     request.settings.longSide = side;
                     request.settings.fit = FitMode::LongSide;
                 });
         }},
        {{QStringLiteral("percent")},
         QCoreApplication::translate("CommandLine",
                                     "Scale each picture to N per cent of its size (--fit percent)."),
         QStringLiteral("N"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(
                 name, value, 1, kMaxPercent,
                 QCoreApplication::translate("CommandLine", "a whole number from 1 to %1").arg(kMaxPercent),
                 [&](int percent) {
                     // Like --long-side, the number also selects its fit; the upper bound
                     // kMaxPercent is the same one outputChoice applies to a percent OUTPUT.
                     request.settings.percent = percent;
                     request.settings.fit = FitMode::Percent;
                 });
         }},
        {{QStringLiteral("never-enlarge")},
         QCoreApplication::translate(
             "CommandLine", "Never make a picture larger: one smaller than the target keeps its size."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Only turns the choice on; without the switch the value from the settings or a
             // recipe stays.
             request.settings.extra.neverEnlarge = true;
             return QString();
         }},
        {{QStringLiteral("never-larger")},
         QCoreApplication::translate(
             "CommandLine",
             "Keep the original's bytes when the new file, in its format and at its size, would "
             "be larger."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.settings.extra.neverLarger = true;
             return QString();
         }},
        {{QStringLiteral("png-palette")},
         QCoreApplication::translate(
             "CommandLine",
             "Smaller PNG, visually lossless: at most 256 colours wherever the picture looks the same "
             "with them (drawings, screenshots); photographs keep every colour."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Stored as smallerPng, the same field a recipe's output carries and overrideOutputs
             // copies onto each output.
             request.settings.extra.smallerPng = true;
             return QString();
         }},
        {{QStringLiteral("quality")},
         QCoreApplication::translate("CommandLine", "JPEG quality, 1 to 100."),
         QStringLiteral("Q"),
         [](const QString& name, const QString& value, Request& request) {
             // Sets the run's quality; with a recipe, overrideOutputs then copies it onto each of
             // the recipe's outputs.
             return takeWholeNumber(
                 name, value, 1, 100,
                 QCoreApplication::translate("CommandLine", "a whole number from 1 to 100"),
                 [&](int quality) { request.settings.quality = quality; });
         }},
        {{QStringLiteral("max-kb")},
         QCoreApplication::translate("CommandLine",
                                     "Make JPEG and WebP outputs at most N KB (1000 bytes) by lowering the "
                                     "quality, never below 10; 0 for no limit."),
         QStringLiteral("N"),
         [](const QString& name, const QString& value, Request& request) {
             // Zero lies inside the range and is the value for no limit.
             return takeWholeNumber(
                 name, value, 0, kMaxTargetKb,
                 QCoreApplication::translate("CommandLine", "a whole number from 0 to %1").arg(kMaxTargetKb),
                 [&](int kb) { request.settings.extra.maxKb = kb; });
         }},
        {{QStringLiteral("modify")},
         QCoreApplication::translate("CommandLine", "Overwrite the original files."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Mode may also come from the settings file or a recipe; this switch and --new were
             // refused together before any row ran.
             request.modify = true;
             return QString();
         }},
        {{QStringLiteral("no-trash")},
         QCoreApplication::translate(
             "CommandLine",
             "With --modify, do not keep the replaced originals in the Trash (this run only)."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Changes only this request: the Trash choice stored in the settings is not written
             // back.
             request.settings.extra.keepReplacedInTrash = false;
             return QString();
         }},
        {{QStringLiteral("undo-last")},
         QCoreApplication::translate(
             "CommandLine",
             "Take back the last --modify run: put its originals back from the Trash and move the "
             "pictures it wrote to the Trash. A file changed since is left alone and named."),
         QString(),
         nullptr},
        {{QStringLiteral("new")},
         QCoreApplication::translate("CommandLine", "Create new files and keep the originals."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Sets new-file mode, overriding modify from the settings file or a recipe.
             request.modify = false;
             return QString();
         }},
        {{QStringLiteral("watermark")},
         QCoreApplication::translate("CommandLine", "Draw this text on every image."),
         QStringLiteral("TEXT"),
         [](const QString&, const QString& value, Request& request) {
             // The watermark section's defaults: Arial, 12 points, black, 10 % from the left and the top.
             WatermarkSettings mark;
             // A new watermark replaces any earlier one whole, which is why the style rows must
             // come after this one in the table.
             mark.text = value;
             mark.font = QStringLiteral("Arial");
             mark.sizePoints = 12;
             mark.xPercent = 10;
             mark.yPercent = 10;
             request.settings.watermark = mark;
             return QString();
         }},
        {{QStringLiteral("font")},
         QCoreApplication::translate("CommandLine", "Font of the text (default Arial)."),
         QStringLiteral("NAME"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             // A name of spaces alone is refused; a name that passes is stored as given, spaces
             // and all.
             if (value.trimmed().isEmpty())
                 return invalid(name, value, QCoreApplication::translate("CommandLine", "a font name"));
             mark->font = value;
             return QString();
         }},
        {{QStringLiteral("font-size")},
         QCoreApplication::translate("CommandLine", "Size of the text in points (default 12)."),
         QStringLiteral("PT"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             // The size is kept only once the watermark exists; the range check runs after that
             // test.
             return takeWholeNumber(
                 name, value, 1, 1000,
                 QCoreApplication::translate("CommandLine", "a whole number of points from 1 to 1000"),
                 [&](int points) { mark->sizePoints = points; });
         }},
        {{QStringLiteral("color")},
         QCoreApplication::translate("CommandLine", "Colour of the text (default #000000)."),
         QStringLiteral("#RRGGBB"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             // The # may be left out; the value is stored with red and blue swapped, as colour()
             // returns it.
             const auto bgr = colour(value);
             if (!bgr)
                 return invalid(name, value,
                                QCoreApplication::translate("CommandLine", "a colour written #RRGGBB"));
             mark->color = *bgr;
             return QString();
         }},
        {{QStringLiteral("x")},
         QCoreApplication::translate("CommandLine",
                                     "Left edge of the text in percent of the width (default 10)."),
         QStringLiteral("PCT"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             // Read by number(), so a decimal percentage such as 12.5 is taken for the left edge.
             const auto percent = number(value, 0, 999);
             if (!percent)
                 return invalid(name, value,
                                QCoreApplication::translate("CommandLine", "a percentage from 0 to 999"));
             mark->xPercent = *percent;
             return QString();
         }},
        {{QStringLiteral("y")},
         QCoreApplication::translate("CommandLine",
                                     "Top edge of the text in percent of the height (default 10)."),
         QStringLiteral("PCT"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             // Read by wholeNumber(), so the top edge takes whole percentages only: 12.5 is
             // refused here.
             return takeWholeNumber(
                 name, value, 0, 999,
                 QCoreApplication::translate("CommandLine", "a whole percentage from 0 to 999"),
                 [&](int percent) { mark->yPercent = percent; });
         }},
        {{QStringLiteral("angle")},
         QCoreApplication::translate(
             "CommandLine", "Angle of the text in degrees, 0 to 359, counter-clockwise (default 0)."),
         QStringLiteral("DEG"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             // Read as a double in [0, 359] and narrowed to float: 90.5 is taken, 359.5 is refused
             // as above the range.
             const auto degrees = number(value, 0, 359);
             if (!degrees)
                 return invalid(name, value,
                                QCoreApplication::translate("CommandLine", "degrees from 0 to 359"));
             mark->angle = float(*degrees);
             return QString();
         }},
        {{QStringLiteral("logo")},
         QCoreApplication::translate(
             "CommandLine",
             "Lay this PNG or SVG picture over every image (besides any text); a picture whose "
             "logo cannot be read is not converted."),
         QStringLiteral("PATH"),
         [](const QString& name, const QString& value, Request& request) {
             // Only the path is set here and the file is not opened; the anchor, margin, size and
             // opacity keep what the request already held.
             if (value.trimmed().isEmpty())
                 return invalid(name, value, QCoreApplication::translate("CommandLine", "a PNG or SVG file"));
             request.settings.extra.logo.path = value;
             return QString();
         }},
        {{QStringLiteral("logo-anchor")},
         QCoreApplication::translate(
             "CommandLine",
             "Where the logo sits: top-left, top, top-right, left, centre, right, bottom-left, "
             "bottom or bottom-right (default bottom-right)."),
         QStringLiteral("PLACE"),
         [](const QString& name, const QString& value, Request& request) {
             // A logo is on when its path is set, so this row works after --logo or with a logo
             // the request already had.
             if (!request.settings.extra.logo.isOn())
                 return needsLogo();
             const std::optional<LogoAnchor> anchor = LogoAnchorOfWord(value);
             if (!anchor)
                 return invalid(name, value,
                                QCoreApplication::translate(
                                    "CommandLine",
                                    "top-left, top, top-right, left, centre, right, bottom-left, "
                                    "bottom or bottom-right"));
             request.settings.extra.logo.anchor = *anchor;
             return QString();
         }},
        {{QStringLiteral("logo-margin")},
         QCoreApplication::translate(
             "CommandLine",
             "Distance of the logo from the edges in percent of the picture's shorter side, 0 to "
             "45 (default 3)."),
         QStringLiteral("PCT"),
         [](const QString& name, const QString& value, Request& request) {
             if (!request.settings.extra.logo.isOn())
                 return needsLogo();
             // The margin's upper bound is kMaxLogoMarginPercent, the number the message names.
             return takeWholeNumber(
                 name, value, 0, kMaxLogoMarginPercent,
                 QCoreApplication::translate("CommandLine", "a whole percentage from 0 to %1")
                     .arg(kMaxLogoMarginPercent),
                 [&](int percent) { request.settings.extra.logo.marginPercent = percent; });
         }},
        {{QStringLiteral("logo-size")},
         QCoreApplication::translate(
             "CommandLine",
             "Width of the logo in percent of the picture's width, 1 to 100 (default 20); never "
             "larger than the picture."),
         QStringLiteral("PCT"),
         [](const QString& name, const QString& value, Request& request) {
             if (!request.settings.extra.logo.isOn())
                 return needsLogo();
             // Bounds come from kMinLogoSizePercent and kMaxLogoSizePercent, while the message
             // states them as 1 and 100.
             return takeWholeNumber(
                 name, value, kMinLogoSizePercent, kMaxLogoSizePercent,
                 QCoreApplication::translate("CommandLine", "a whole percentage from 1 to 100"),
                 [&](int percent) { request.settings.extra.logo.sizePercent = percent; });
         }},
        {{QStringLiteral("logo-opacity")},
         QCoreApplication::translate("CommandLine", "Opacity of the logo in percent, 1 to 100 (default 70)."),
         QStringLiteral("PCT"),
         [](const QString& name, const QString& value, Request& request) {
             if (!request.settings.extra.logo.isOn())
                 return needsLogo();
             // Bounds come from kMinLogoOpacityPercent and kMaxLogoOpacityPercent, while the
             // message states them as 1 and 100.
             return takeWholeNumber(
                 name, value, kMinLogoOpacityPercent, kMaxLogoOpacityPercent,
                 QCoreApplication::translate("CommandLine", "a whole percentage from 1 to 100"),
                 [&](int percent) { request.settings.extra.logo.opacityPercent = percent; });
         }},
        {{QStringLiteral("no-logo")},
         QCoreApplication::translate("CommandLine",
                                     "Draw no logo, even when one is set in the options (this run only)."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Clearing the path is what turns the logo off; the other logo values are left in
             // place.
             request.settings.extra.logo.path.clear();
             return QString();
         }},
        {{QStringLiteral("keep-dates")},
         QCoreApplication::translate("CommandLine", "Give every output the modification time of its source."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Sets the request's keepDates; a recipe sets the same field through FollowRecipe,
             // which this row then overrides.
             request.settings.extra.keepDates = true;
             return QString();
         }},
        {{QStringLiteral("R"), QStringLiteral("recursive")},
         QCoreApplication::translate(
             "CommandLine",
             "A folder's pictures include those of all its subfolders (hidden folders, links to "
             "folders and the program's own output folders are not entered). Without --keep-structure "
             "all new files go into one folder; names that meet get a counter: photo_2.jpg."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Applied under its long name, "recursive", the last in the row's names.
             request.recursive = true;
             return QString();
         }},
        {{QStringLiteral("keep-structure")},
         QCoreApplication::translate(
             "CommandLine",
             "With --recursive, the new files go into the same subfolders below the output folder as "
             "their originals are below the input folder."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Checked once every row has run: ParseArguments refuses it unless --recursive is
             // also on.
             request.keepStructure = true;
             return QString();
         }},
        {{QStringLiteral("format")},
         QCoreApplication::translate(
             "CommandLine",
             "Type of every output: jpg, png, webp, avif, or keep (default): each file keeps its own "
             "type, except HEIC, HEIF and AVIF pictures, which are written as JPEG (.jpg)."),
         QStringLiteral("TYPE"),
         [](const QString& name, const QString& value, Request& request) {
             // The match is exact and case-sensitive, so "JPG" or "jpeg" is refused.
             static const QStringList kinds{QStringLiteral("jpg"), QStringLiteral("png"),
                                            QStringLiteral("webp"), QStringLiteral("avif"),
                                            QStringLiteral("keep")};
             if (!kinds.contains(value))
                 return invalid(name, value,
                                QCoreApplication::translate("CommandLine", "jpg, png, webp, avif or keep"));
             // The word is stored as given; "keep" is passed on as a word like the others.
             request.format = value;
             return QString();
         }},
        {{QStringLiteral("recipe")},
         QCoreApplication::translate(
             "CommandLine",
             "Follow a saved recipe: its outputs, metadata, watermark, new or modify, Trash and output "
             "folder. RECIPE is its name, its id or the path of a recipe file; the other options "
             "override it."),
         QStringLiteral("RECIPE"),
         nullptr},
        {{QStringLiteral("chosen-recipe")},
         QCoreApplication::translate("CommandLine",
                                     "Follow the recipe chosen in the window's options, as --recipe does "
                                     "(the file managers' menu entries use it)."),
         QString(),
         nullptr},
        {{QStringLiteral("list-recipes")},
         QCoreApplication::translate("CommandLine",
                                     "List the saved recipes, one a line: the id, a tab and the name."),
         QString(),
         nullptr},
        {{QStringLiteral("output")},
         QCoreApplication::translate(
             "CommandLine",
             "Make this output of every picture; repeat it for several outputs, each picture decoded "
             "once. OUTPUT is LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], "
             "for example web:1600,fit=within,format=webp,q=80 or thumb:200x200,fit=fill. SIZE is a "
             "width, a long side or a percentage by the fit, or WxH for within and fill (N alone: N "
             "by N). What an OUTPUT leaves out comes from the other options. With several outputs each "
             "name carries its LABEL: photo_web.jpg."),
         QStringLiteral("OUTPUT"),
         nullptr},
        {{QStringLiteral("metadata")},
         QCoreApplication::translate(
             "CommandLine",
             "What of a picture's metadata its output keeps: keep (everything, with its colour "
             "profile), no-location (default: everything but the GPS position, the XMP and IPTC "
             "blocks and the maker notes) or strip (nothing). Except with keep, colours are "
             "converted to sRGB for jpg, png, webp and avif."),
         QStringLiteral("WHAT"),
         [](const QString& name, const QString& value, Request& request) {
             // Only the three exact words are taken; anything else returns the message and leaves
             // the choice as it was.
             if (value == QLatin1String("keep"))
                 request.settings.metadata = MetadataChoice::KeepAll;
             else if (value == QLatin1String("no-location"))
                 request.settings.metadata = MetadataChoice::NoLocation;
             else if (value == QLatin1String("strip"))
                 request.settings.metadata = MetadataChoice::RemoveAll;
             else
                 return invalid(name, value,
                                QCoreApplication::translate("CommandLine", "keep, no-location or strip"));
             return QString();
         }},
        {{QStringLiteral("out")},
         QCoreApplication::translate("CommandLine",
                                     "Write every output into this folder, under its own name."),
         QStringLiteral("DIR"),
         [](const QString& name, const QString& value, Request& request) {
             // Only an empty value is refused; whether the folder exists is not checked here.
             if (value.isEmpty())
                 return invalid(name, value, QCoreApplication::translate("CommandLine", "a folder"));
             request.outFolder = value;
             return QString();
         }},
        {{QStringLiteral("name")},
         QCoreApplication::translate(
             "CommandLine",
             "Name new files by PATTERN instead of the usual names: {name} and {ext} of the source, {width} "
             "and {height} of the output, {recipe} (the output's label or the recipe's name), "
             "{date:FORMAT} (the file's time), {taken:FORMAT} (when the photo was taken, else the file's "
             "time), {n} or {n:3} (a counter); FORMAT of yyyy, yy, MM, dd, HH, mm and ss (default "
             "yyyy-MM-dd). The output's extension follows; a / makes folders inside the output folder; "
             "outputs of one run that would get one name get _2, _3."),
         QStringLiteral("PATTERN"),
         [](const QString& name, const QString& value, Request& request) {
             // NamePatternProblem judges the pattern; its words become the end of the message.
             if (value.isEmpty())
                 return invalid(name, value, QCoreApplication::translate("CommandLine", "a name pattern"));
             if (const QString problem = NamePatternProblem(value); !problem.isEmpty())
                 return invalid(name, value, problem);
             request.namePattern = value;
             return QString();
         }},
        {{QStringLiteral("j"), QStringLiteral("jobs")},
         QCoreApplication::translate("CommandLine",
                                     "Number of images converted at once (default: one per processor core)."),
         QStringLiteral("N"),
         [](const QString& name, const QString& value, Request& request) {
             // Between 1 and 256 workers; without the option DefaultWorkerCount sets the number.
             return takeWholeNumber(
                 name, value, 1, 256,
                 QCoreApplication::translate("CommandLine", "a whole number from 1 to 256"),
                 [&](int workers) { request.workers = workers; });
         }},
        {{QStringLiteral("memory")},
         QCoreApplication::translate(
             "CommandLine",
             "Memory the images in progress may take together, in megabytes; a worker waits rather "
             "than pass it (default: half of the machine's memory)."),
         QStringLiteral("MB"),
         [](const QString& name, const QString& value, Request& request) {
             // The upper bound 16 << 20 is 16777216 megabytes; the value becomes bytes with a
             // shift done in qint64, where the largest, 2^24 MB, is 2^44 bytes and fits.
             return takeWholeNumber(name, value, 16, 16 << 20,
                                    QCoreApplication::translate(
                                        "CommandLine", "a whole number of megabytes from 16 to 16777216"),
                                    [&](int megabytes) { request.memoryBudget = qint64(megabytes) << 20; });
         }},
        {{QStringLiteral("max-pixels")},
         QCoreApplication::translate(
             "CommandLine", "Refuse pictures whose header claims more pixels than N (default 1000000000)."),
         QStringLiteral("N"),
         [](const QString& name, const QString& value, Request& request) {
             // Read as a 64-bit number, since the limit of ten gigapixels is larger than an int
             // holds.
             bool ok = false;
             const qint64 pixels = value.trimmed().toLongLong(&ok);
             if (!ok || pixels < 1 || pixels > kMaxPixelLimit)
                 return invalid(name, value,
                                QCoreApplication::translate("CommandLine", "a whole number from 1 to %1")
                                    .arg(kMaxPixelLimit));
             request.settings.policy.maxPixels = pixels;
             return QString();
         }},
        {{QStringLiteral("settings")},
         QCoreApplication::translate(
             "CommandLine", "Read the defaults from this settings file instead of the program's system.txt."),
         QStringLiteral("FILE"),
         nullptr},
        {{QStringLiteral("files-from")},
         QCoreApplication::translate(
             "CommandLine",
             "Also convert the files and folders named in FILE, one per line ('-': standard input)."),
         QStringLiteral("FILE"),
         nullptr},
        {{QStringLiteral("0"), QStringLiteral("null")},
         QCoreApplication::translate("CommandLine",
                                     "The names in the --files-from list end with a NUL character instead "
                                     "of a line end, so any name passes."),
         QString(),
         nullptr},
        {{QStringLiteral("report")},
         QCoreApplication::translate(
             "CommandLine",
             "Write one line per file on standard output, in file order (one per output with several "
             "--output). FORMAT json: an object with source, target, output (the output's label, with "
             "--output only), recipe (its id, with --recipe only), status (converted or not converted), "
             "reason, code (the reason as one word that never changes: missing, damaged, needs-memory, "
             "...; see the manual page), dropped (what the output's "
             "format could not hold), width, height, bytes and note."),
         QStringLiteral("FORMAT"),
         [](const QString& name, const QString& value, Request& request) {
             // json is the only format; the row only sets the flag.
             if (value != QLatin1String("json"))
                 return invalid(name, value, QCoreApplication::translate("CommandLine", "json"));
             request.jsonReport = true;
             return QString();
         }},
        {{QStringLiteral("verbose")},
         QCoreApplication::translate(
             "CommandLine",
             "Add the image library's own words to the message of a picture it could not decode."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             // Sets only the request's verbose flag; the row takes no value.
             request.verbose = true;
             return QString();
         }},
        {{QStringLiteral("h"), QStringLiteral("help")},
         QCoreApplication::translate("CommandLine", "Show this help and exit."),
         QString(),
         nullptr},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QCoreApplication::translate("CommandLine", "Show the version and exit."),
         QString(),
         nullptr},
    };
    // Returned by reference to the one static table, so callers may keep references to its rows.
    return table;
}

void addOptions(QCommandLineParser& parser)
{
    // Every row, switches and options read by ParseArguments itself included, becomes a parser
    // option; an empty value name makes it a switch.
    for (const OptionRow& row : optionTable())
        parser.addOption(QCommandLineOption(row.names, row.help, row.valueName));
}

// Adds a listed name as the program's text for it; one that does not survive as text goes to `unnamable`
// instead, to be refused on its own (as the same name given as an argument is), never acted on by another
// name.
void takeName(const QByteArray& name, QStringList& names, QStringList& unnamable)
{
    (NameSurvivesAsText(name) ? names : unnamable).append(QFile::decodeName(name));
}

// The names of a --files-from list ("-": standard input), or nothing with the reason in `error`. The list
// may be a pipe or a terminal, so it is read as it comes, without a size limit; empty names are passed
// over. Opening a FIFO waits for its writer and reading waits for data: Ctrl+C still ends the program
// here, as nothing is written yet.
std::optional<QStringList> readFileList(const QString& path, bool nulls, QStringList& unnamable,
                                        QString* error)
{
    // "-" means standard input, which is read but never closed here.
    const bool standardInput = path == QLatin1String("-");
    // O_NOCTTY keeps a terminal named as the list from becoming the controlling terminal, and
    // O_CLOEXEC keeps the descriptor out of any child process.
    const int fd = standardInput
                       ? STDIN_FILENO
                       : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    // The reason is said in SystemErrorWords' terms for a read.
    if (fd < 0) {
        *error = SystemErrorWords(errno, FileAction::Read);
        return std::nullopt;
    }
    // Without --null a name ends at a line end only, so a carriage return before it stays part of
    // the name.
    const char separator = nulls ? '\0' : '\n';
    QStringList names;
    // `name` gathers one name across reads, since a name may be split between two buffers.
    QByteArray name;
    std::vector<char> buffer(64 * 1024);
    // The loop relies on `*error` being empty on entry: setting it is how an inner step says that
    // reading stops.
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // A read cut short by a signal is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = SystemErrorWords(errno, FileAction::Read);
            break;
        }
        // Zero bytes means the end of the file or of the pipe.
        if (got == 0)
            break;
        const char* next = buffer.data();
        const char* const end = next + got;
        while (next < end) {
            const char* const found =
                static_cast<const char*>(std::memchr(next, separator, size_t(end - next)));
            // Appends the bytes up to the separator, or the whole rest of the buffer when it holds
            // none.
            name.append(next, (found ? found : end) - next);
            // No path is longer; without the check a list without separators (/dev/zero) would fill the
            // memory.
            if (name.size() > PATH_MAX) {
                *error =
                    QCoreApplication::translate("CommandLine", "a name longer than %1 bytes").arg(PATH_MAX);
                break;
            }
            // No separator in the rest of the buffer: the name goes on in the next read.
            if (!found)
                break;
            // Empty names, such as a blank line or two NULs in a row, are passed over.
            if (!name.isEmpty())
                takeName(name, names, unnamable);
            name.clear();
            // Goes on just past the separator.
            next = found + 1;
        }
        // Carries the inner loop's error out of the reading loop too.
        if (!error->isEmpty())
            break;
    }
    if (!standardInput)
        ::close(fd);
    // On any error the names read so far are dropped, never returned in part.
    if (!error->isEmpty())
        return std::nullopt;
    if (!name.isEmpty()) // the last name, without a separator after it
        takeName(name, names, unnamable);
    return names;
}

QString invalidOutput(const QString& value)
{
    // The message repeats the OUTPUT syntax, so each refused OUTPUT shows how one is written.
    return invalid(QStringLiteral("output"), value,
                   QCoreApplication::translate(
                       "CommandLine",
                       "LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], "
                       "see --help"));
}

} // namespace

// Copies the recipe over the request; ParseArguments calls it before any option row runs, so an
// option given overrides what the recipe set.
void FollowRecipe(const Recipe& recipe, Request& request)
{
    request.recipe = recipe.id;
    // The recipe's outputs replace the request's list whole.
    request.outputs = recipe.outputs;
    request.settings.metadata = recipe.metadata;
    request.settings.extra.keepReplacedInTrash = recipe.keepReplacedInTrash;
    request.modify = recipe.modify;
    // An empty output folder in the recipe keeps the request's folder.
    if (!recipe.outputFolder.isEmpty())
        request.outFolder = recipe.outputFolder;
    request.recursive = recipe.includeSubfolders;
    request.keepStructure = recipe.keepStructure;
    request.namePattern = recipe.namePattern;
    request.recipeName = recipe.name;
    // The watermark is rebuilt from the recipe alone, so none held by the request survives a
    // recipe without one.
    request.settings.watermark.reset();
    if (recipe.watermark.on) {
        WatermarkSettings mark;
        mark.text = recipe.watermark.text;
        mark.font = recipe.watermark.font;
        mark.sizePoints = recipe.watermark.sizePoints;
        mark.color = recipe.watermark.color;
        mark.xPercent = recipe.watermark.xPercent;
        mark.yPercent = recipe.watermark.yPercent;
        // The recipe's angle is narrowed to the float the watermark settings hold.
        mark.angle = float(recipe.watermark.angle);
        request.settings.watermark = mark;
    }
    request.settings.extra.keepDates = recipe.keepDates;
    request.settings.extra.logo = recipe.logo;
}

namespace
{

// The size and quality options given beside a recipe, applied to each of its outputs.
void overrideOutputs(const QCommandLineParser& parser, Request& request)
{
    // Reads the parser, not the request, to tell a value given on the command line from one the
    // settings file or the recipe gave.
    const auto isSet = [&](const char* name) { return parser.isSet(QLatin1String(name)); };
    const ConversionSettings& settings = request.settings;
    // Every output gets the same overrides; an output keeps its own value only for options not
    // given.
    for (OutputChoice& choice : request.outputs) {
        // The fit is reset to width along with the markers in both sides.
        if (isSet("keep-size")) {
            choice.fit = FitMode::Width;
            choice.width = choice.height = kKeepOriginalSize;
        }
        if (isSet("width"))
            choice.width = settings.width;
        if (isSet("height"))
            choice.height = settings.height;
        // Any of the three sets the fit, since the --long-side and --percent rows set the run's
        // fit as well.
        if (isSet("fit") || isSet("long-side") || isSet("percent"))
            choice.fit = settings.fit;
        if (isSet("long-side"))
            choice.longSide = settings.longSide;
        if (isSet("percent"))
            choice.percent = settings.percent;
        if (isSet("quality"))
            choice.quality = settings.quality;
        if (isSet("max-kb"))
            choice.maxKb = settings.extra.maxKb;
        // These switches only turn the choice on; an output that already has it keeps it.
        if (isSet("never-enlarge"))
            choice.neverEnlarge = true;
        if (isSet("png-palette"))
            choice.smallerPng = true;
        // The format word was checked by the --format row before this runs.
        if (isSet("format"))
            choice.format = request.format;
    }
}

// One --output OUTPUT, what it leaves out taken from the run's settings and format; nothing, with the message
// in `error`, for an OUTPUT that cannot be used.
std::optional<OutputChoice> outputChoice(const QString& value, const Request& request, QString* error)
{
    // Starts from the run's settings and format, so what the OUTPUT leaves out comes from the
    // other options; the fit starts as width, not as the run's fit.
    OutputChoice choice;
    choice.fit = FitMode::Width;
    choice.height = request.settings.height;
    choice.format = request.format;
    choice.quality = request.settings.quality;
    choice.maxKb = request.settings.extra.maxKb;
    choice.neverEnlarge = request.settings.extra.neverEnlarge;
    choice.smallerPng = request.settings.extra.smallerPng;
    // With no colon, indexOf gives -1, so mid and left both give the whole value; the colon check
    // below then refuses it.
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    const QStringList parts = value.mid(colon + 1).split(QLatin1Char(','));
    choice.label = value.left(colon);
    if (colon < 0 || !ValidOutputLabel(choice.label)) {
        *error = QCoreApplication::translate(
                     "CommandLine",
                     "invalid value '%1' for --output: the label before ':' is 1 to 32 letters, digits, "
                     "'-' or '_'")
                     .arg(value);
        return std::nullopt;
    }
    // The first part is the size, read after the keys so the fit is known; each later part is
    // key=value.
    for (const QString& part : parts.mid(1)) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        const QString key = part.left(equals);
        const QString setting = part.mid(equals + 1);
        // A part with no '=' or with nothing before it fails whatever its key.
        bool ok = equals > 0;
        if (key == QLatin1String("fit")) {
            const std::optional<FitMode> fit = FitModeFromName(setting);
            ok = ok && fit.has_value();
            choice.fit = fit.value_or(FitMode::Width);
        } else if (key == QLatin1String("format")) {
            ok = ok && QStringList{QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp"),
                                   QStringLiteral("avif"), QStringLiteral("keep")}
                           .contains(setting);
            choice.format = setting;
        } else if (key == QLatin1String("q")) {
            const auto quality = wholeNumber(setting, 1, 100);
            ok = ok && quality.has_value();
            choice.quality = quality.value_or(0);
        } else if (key == QLatin1String("max-kb")) {
            const auto kb = wholeNumber(setting, 0, kMaxTargetKb);
            ok = ok && kb.has_value();
            choice.maxKb = kb.value_or(0);
        } else if (key == QLatin1String("never-enlarge")) {
            ok = ok && (setting == QLatin1String("yes") || setting == QLatin1String("no"));
            choice.neverEnlarge = setting == QLatin1String("yes");
        } else {
            ok = false;
        }
        // The values stored for a bad setting above do not matter: the whole OUTPUT is refused
        // here.
        if (!ok) {
            *error = invalidOutput(value);
            return std::nullopt;
        }
    }
    // The size, read by the fit: a box for within and fill, one number for the others.
    static const QRegularExpression size(QStringLiteral("^([0-9]{1,5})(?:x([0-9]{1,5}))?$"));
    // At most five digits a side; for example "thumb:200x200,fit=fill" matches with 200 and 200.
    const QRegularExpressionMatch match = size.match(parts.front());
    const int first = match.captured(1).toInt();
    const int second = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    const bool box = choice.fit == FitMode::Within || choice.fit == FitMode::Fill;
    const bool single = choice.fit == FitMode::LongSide || choice.fit == FitMode::Percent;
    // Refused: no match, a zero side, a box given to long-side or percent ("a:10x20,fit=percent"),
    // or a percent above kMaxPercent.
    if (!match.hasMatch() || first < 1 || (single && second > 0) ||
        (!match.captured(2).isEmpty() && second < 1) ||
        (choice.fit == FitMode::Percent && first > kMaxPercent)) {
        *error = invalidOutput(value);
        return std::nullopt;
    }
    // The one number goes to the width, the long side and the percent alike; the fit decides which
    // is read later.
    choice.width = first;
    choice.longSide = first;
    choice.percent = first;
    // A second number sets the height; a box fit given one number is square, so
    // "web:1600,fit=within" is 1600 by 1600; other fits keep the run's height.
    if (second > 0)
        choice.height = second;
    else if (box)
        choice.height = first;
    return choice;
}

// The --output options, in the order given. Returns why they cannot be used.
QString takeOutputs(const QCommandLineParser& parser, Request& request)
{
    // Holds the labels case-folded, so "Web" and "web" meet.
    QSet<QString> labels;
    // Outputs given take the place of a recipe's.
    if (parser.isSet(QStringLiteral("output")))
        request.outputs.clear();
    // Outputs are added in the order given, and the first bad one ends the parse.
    for (const QString& value : parser.values(QStringLiteral("output"))) {
        QString problem;
        const std::optional<OutputChoice> choice = outputChoice(value, request, &problem);
        if (!choice)
            return problem;
        // Outputs differing only in case would be one file on a disk that ignores case.
        if (labels.contains(choice->label.toCaseFolded()))
            return QCoreApplication::translate("CommandLine", "the --output label '%1' is given twice")
                .arg(choice->label);
        labels.insert(choice->label.toCaseFolded());
        request.outputs.append(*choice);
    }
    // Counts a recipe's outputs too when no --output replaced them, so a recipe with several
    // outputs cannot run with modify on.
    if (request.modify && request.outputs.size() > 1)
        return QCoreApplication::translate(
            "CommandLine", "--modify replaces each original with one picture: it cannot be combined with "
                           "several --output");
    return QString();
}

// What keeps the size the settings file and the options give together from being used; empty when it can
// be. `heightGiven`: --height was among the options.
QString sizeProblem(const ConversionSettings& settings, bool heightGiven, const QString& settingsPath)
{
    // Long side and percent carry their own size.
    if (settings.fit == FitMode::LongSide && settings.longSide < 1)
        return QCoreApplication::translate("CommandLine", "--fit long-side needs a --long-side");
    // Past the long-side check these two fits need nothing more, so the width and height tests
    // below do not apply to them.
    if (settings.fit == FitMode::LongSide || settings.fit == FitMode::Percent)
        return QString();
    // Within and fill read both sides, so a height still holding the keep-original marker needs
    // --height.
    const bool box = settings.fit == FitMode::Within || settings.fit == FitMode::Fill;
    if (box && settings.width != kKeepOriginalSize && settings.height == kKeepOriginalSize && !heightGiven)
        return QCoreApplication::translate("CommandLine", "--fit %1 needs a --height")
            .arg(FitModeName(settings.fit));
    // The settings' keep-original marker in the height is no pixel count for a typed width.
    if (!settings.keepAspect && settings.width != kKeepOriginalSize && settings.height == kKeepOriginalSize &&
        !heightGiven)
        return QCoreApplication::translate("CommandLine", "--stretch needs a --height");
    // A damaged size record reads as no size at all: said once here, not as a refusal of every picture.
    if (settings.width < 1)
        return QCoreApplication::translate(
                   "CommandLine", "the settings file '%1' gives no size: give --width or --keep-size")
            .arg(PrintablePath(settingsPath));
    // The keep-original marker in the width needs no height even when stretching.
    if (!settings.keepAspect && settings.width != kKeepOriginalSize && settings.height < 1)
        return QCoreApplication::translate(
                   "CommandLine",
                   "the settings file '%1' gives no height to stretch to: give --height or --keep-aspect")
            .arg(PrintablePath(settingsPath));
    return QString();
}

// The inputs: the arguments, then the names of the --files-from lists. Returns why they cannot be used.
QString takeInputs(const QCommandLineParser& parser, Request& request)
{
    // Inputs need no file list, but --null needs one, since it only changes how a list is read.
    const bool lists = parser.isSet(QStringLiteral("files-from"));
    const bool nulls = parser.isSet(QStringLiteral("null"));
    if (nulls && !lists)
        return QCoreApplication::translate("CommandLine", "--null needs --files-from");
    // The arguments come first, then each list's names after them.
    request.inputs = parser.positionalArguments();
    // Lists are read in the order given; one that cannot be read ends the parse, and names that
    // cannot be text go to unnamableInputs to be planned as refusals.
    for (const QString& list : parser.values(QStringLiteral("files-from"))) {
        QString problem;
        const std::optional<QStringList> names = readFileList(list, nulls, request.unnamableInputs, &problem);
        if (!names)
            return QCoreApplication::translate("CommandLine", "cannot read the file list '%1': %2")
                .arg(PrintablePath(list), problem);
        request.inputs += *names;
    }
    // An empty list is a script's "nothing to do", not a mistake.
    if (request.inputs.isEmpty() && request.unnamableInputs.isEmpty() && !lists)
        return QCoreApplication::translate("CommandLine", "no input files or folders given");
    return QString();
}

} // namespace

// Escapes line ends, tabs and the other control characters so a name prints on one line and cannot
// steer a terminal; a name holding U+001B shows it as \x1b.
QString PrintablePath(const QString& path)
{
    QString printable;
    printable.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('\n'))
            printable += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            printable += QLatin1String("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            printable += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            printable += c;
    }
    return printable;
}

QString HelpText()
{
    // A fresh parser built from the same table as ParseArguments, so the help lists exactly the
    // options accepted.
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    addOptions(parser);
    parser.addPositionalArgument(
        QStringLiteral("INPUT"),
        QCoreApplication::translate("CommandLine", "Picture files and folders to convert."),
        QStringLiteral("INPUT..."));
    QString text = parser.helpText();
    // Qt's first line ("Usage: <program>", in the user's language) names the program as it was started;
    // it is named as people call it.
    const QString started = QCoreApplication::arguments().value(0);
    // Only the first line is touched: the match must start before its first line end.
    const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started);
    if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
        text.replace(at, started.size(), QStringLiteral("brimvale-cli"));
    // One-letter options are listed as -x; they are documented (and accepted) as --x and --y too.
    text.replace(QRegularExpression(QStringLiteral("\\n  -([xy]) <PCT> ")),
                 QStringLiteral("\n  --\\1 <PCT>"));
    // The -x and -y lines gain one dash and lose one space, so the columns of the help stay
    // aligned.
    return text;
}

QByteArray ReportLine(const FileOutcome& outcome, qint64 bytes, const QString& recipe,
                      const QString& relative)
{
    // Every line carries the same keys; the fields that mean something for one status are empty or
    // 0 for the other, so a script reads any line the same way.
    const bool written = outcome.written;
    QJsonObject line{
        {QStringLiteral("source"), outcome.source},
        {QStringLiteral("target"), outcome.target},
        {QStringLiteral("status"), written ? QStringLiteral("converted") : QStringLiteral("not converted")},
        {QStringLiteral("reason"), written ? QString() : outcome.reason},
        {QStringLiteral("code"), written ? QString() : RefusalCodeWord(outcome.code)},
        {QStringLiteral("dropped"), written ? outcome.dropped : QString()},
        {QStringLiteral("note"), written ? outcome.note : QString()},
        {QStringLiteral("width"), written ? outcome.size.width() : 0},
        {QStringLiteral("height"), written ? outcome.size.height() : 0},
        {QStringLiteral("bytes"), written ? bytes : 0},
    };
    // Only a run of --output outputs names them, so a script written for plain runs reads the same lines.
    if (!outcome.output.isEmpty())
        line.insert(QStringLiteral("output"), outcome.output);
    if (!recipe.isEmpty())
        line.insert(QStringLiteral("recipe"), recipe);
    if (!relative.isEmpty())
        line.insert(QStringLiteral("relative"), relative);
    // Compact JSON puts no line break into a record and escapes those inside strings, so each
    // record is exactly one line.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

ParseResult ParseArguments(const QStringList& arguments, const QString& defaultSettingsFile,
                           const QString& recipeFolder)
{
    QCommandLineParser parser;
    addOptions(parser);
    parser.addPositionalArgument(QStringLiteral("INPUT"), QString());
    // QCommandLineParser::parse takes the first element as the program's name, so one is put in
    // front of the arguments.
    if (!parser.parse(QStringList{QStringLiteral("brimvale-cli")} + arguments))
        return {std::nullopt, parser.errorText()};
    const auto isSet = [&](const char* name) { return parser.isSet(QLatin1String(name)); };

    Request request;
    // Help and version end the parse before anything is read or checked; with both given, help
    // wins.
    if (isSet("help") || isSet("version")) {
        request.showHelp = isSet("help");
        request.showVersion = !request.showHelp;
        return {request, QString()};
    }
    // A --settings file brings its own recipes: the "recipes" folder beside that file.
    request.recipeFolder =
        isSet("settings")
            ? QFileInfo(parser.value(QStringLiteral("settings"))).dir().filePath(QStringLiteral("recipes"))
            : recipeFolder;
    // Listing recipes and undoing run before the settings file is read, so a damaged one does not
    // stop them.
    if (isSet("list-recipes")) {
        if (!parser.positionalArguments().isEmpty() || isSet("files-from"))
            return {std::nullopt,
                    QCoreApplication::translate("CommandLine", "--list-recipes takes no files or folders")};
        request.listRecipes = true;
        return {request, QString()};
    }
    if (isSet("undo-last")) {
        if (!parser.positionalArguments().isEmpty() || isSet("files-from"))
            return {std::nullopt,
                    QCoreApplication::translate("CommandLine", "--undo-last takes no files or folders")};
        request.undoLast = true;
        return {request, QString()};
    }

    // Settings: the files first, read as the window reads them at start-up. The window makes the best of
    // a damaged file; here a file that cannot be used stops the run before any picture is touched, as a
    // script's wrong path should. Only a missing program settings file is a first run.
    SharedState state;
    const QString settingsPath =
        isSet("settings") ? parser.value(QStringLiteral("settings")) : defaultSettingsFile;
    // Reads into a fresh state, the same way the window reads the file at start-up.
    const SettingsFileRead read = ReadStoredSettings(settingsPath, state);
    // A failed read is fatal only when the file exists or was named with --settings; a missing
    // default file leaves the state's defaults.
    if (!read.ok && (read.found || isSet("settings")))
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "cannot read the settings file '%1': %2")
                    .arg(PrintablePath(settingsPath), read.error)};
    // An empty file holds no settings and claims none; text without a single record is something else.
    if (read.ok && read.records == 0 && QFileInfo(settingsPath).size() > 0)
        return {std::nullopt, QCoreApplication::translate(
                                  "CommandLine", "'%1' is not a settings file: it holds none of its records")
                                  .arg(PrintablePath(settingsPath))};
    // These are the defaults every later step overrides: the recipe, then the option rows, then
    // the outputs.
    request.settings = ConversionSettingsFromState(state);
    request.modify = state.ModifyFlag == QLatin1String("m");
    // The settings file's watermark is never used here: only --watermark or a recipe gives one.
    request.settings.watermark.reset();
    request.workers = DefaultWorkerCount();
    request.memoryBudget = DefaultMemoryBudget();
    request.settings.policy.memoryFromCommandLine = true;

    // --recipe wins when --chosen-recipe is also given.
    if (isSet("recipe")) {
        const RecipeRead found = FindRecipe(parser.value(QStringLiteral("recipe")), request.recipeFolder);
        if (!found.recipe)
            return {std::nullopt, found.error};
        FollowRecipe(*found.recipe, request);
    } else if (isSet("chosen-recipe")) {
        // The chosen recipe is read from the extra settings that belong beside the settings file
        // in use.
        const QString chosen = ReadExtraSettings(ExtraSettingsPath(settingsPath)).recipe;
        if (chosen.isEmpty())
            return {std::nullopt,
                    QCoreApplication::translate(
                        "CommandLine", "no recipe is chosen in the window's options: choose one there, "
                                       "or name one with --recipe")};
        const RecipeRead found = FindRecipe(chosen, request.recipeFolder);
        if (!found.recipe)
            return {std::nullopt, found.error};
        FollowRecipe(*found.recipe, request);
    }

    // These conflicts are checked before any row is applied, so a refused run never leaves a
    // half-changed request.
    if (isSet("keep-size") && (isSet("width") || isSet("height")))
        return {std::nullopt, QCoreApplication::translate(
                                  "CommandLine", "--keep-size cannot be combined with --width or --height")};
    if (isSet("stretch") && isSet("keep-aspect"))
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "--stretch and --keep-aspect exclude each other")};
    if (isSet("modify") && isSet("new"))
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "--modify and --new exclude each other")};
    if (isSet("long-side") && isSet("percent"))
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "--long-side and --percent exclude each other")};
    // For example --long-side 800 with --fit within is refused, while --fit long-side with it
    // passes.
    for (const char* sized : {"long-side", "percent"}) {
        if (isSet(sized) && isSet("fit") && parser.value(QStringLiteral("fit")) != QLatin1String(sized))
            return {std::nullopt, QCoreApplication::translate("CommandLine", "--%1 goes with --fit %1 only")
                                      .arg(QLatin1String(sized))};
    }
    if (isSet("logo") && isSet("no-logo"))
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "--logo and --no-logo exclude each other")};
    // Rows run in table order under their last names; rows without an apply function, or not
    // given, are skipped, and the first problem ends the parse.
    for (const OptionRow& row : optionTable()) {
        const QString& name = row.names.last();
        if (!row.apply || !parser.isSet(name))
            continue;
        // A switch gets empty text as its value.
        const QString problem =
            row.apply(name, row.valueName.isEmpty() ? QString() : parser.value(name), request);
        if (!problem.isEmpty())
            return {std::nullopt, problem};
    }

    // Checked after every row, so --keep-structure and --recursive may be given in any order.
    if (request.keepStructure && !request.recursive)
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "--keep-structure needs --recursive")};
    // Modify mode may come from the settings file as well as from --modify.
    if (isSet("name") && request.modify)
        return {std::nullopt, QCoreApplication::translate(
                                  "CommandLine", "--name names new files, so it cannot be used while "
                                                 "originals are modified (add --new)")};
    // overrideOutputs runs before takeOutputs, so it changes a recipe's outputs; outputs from
    // --output already start from the overridden settings.
    overrideOutputs(parser, request);
    if (const QString problem = takeOutputs(parser, request); !problem.isEmpty())
        return {std::nullopt, problem};
    // Each output carries its own size; the settings' size is used only without them.
    if (const QString problem = sizeProblem(request.settings, isSet("height"), settingsPath);
        !problem.isEmpty() && request.outputs.isEmpty())
        return {std::nullopt, problem};
    // Inputs come last, so a usage error is reported before any file list is read.
    if (const QString problem = takeInputs(parser, request); !problem.isEmpty())
        return {std::nullopt, problem};
    // The budget of the files in progress is also what one file may take: one that needs more is refused
    // with a reason naming --memory, rather than run alone past it.
    request.settings.policy.memoryBytes = request.memoryBudget;
    // memoryBudget holds DefaultMemoryBudget or the --memory value by now, since the rows have all
    // run.
    return {request, QString()};
}

// Expands each input into BatchJobs in input order and fixes every target before anything is
// converted; an input that cannot be planned becomes a job carrying its refusal.
QList<BatchJob> PlanJobs(const Request& request, QStringList* unreadableFolders)
{
    QList<BatchJob> jobs;
    // The flag is handed to the folder target helpers as "m" or "n".
    const QString modifyFlag = request.modify ? QStringLiteral("m") : QStringLiteral("n");
    const QDir out(request.outFolder);
    // One output keeps the name a run without --output gives; several carry their labels.
    const bool labelled = request.outputs.size() > 1;
    // Where the picture `input` (a folder's picture `name`, or a single file) writes its output.
    // A pattern names new files only: replaced originals keep their names.
    const QString pattern = request.modify ? QString() : request.namePattern;
    int counter = 0; // the pattern's {n}: the source's place in the run
    // The branches are tried in order: a name pattern, then --out, then a folder walked
    // recursively, then a plain folder, then a single file.
    const auto targetOf = [&](const QString& input, const QString& name, const QString& format,
                              const QString& label, const ConversionSettings& settings) {
        if (!pattern.isEmpty()) {
            // A folder's picture is found by joining the folder and its name, which may hold
            // subfolders in a recursive run.
            const QString source = QFileInfo(input).isDir() ? QDir(input).filePath(name) : input;
            // The pattern's names go into --out when given, otherwise the folder's output folder
            // or the single file's own folder.
            const QString folder = !request.outFolder.isEmpty() ? request.outFolder
                                   : QFileInfo(input).isDir()   ? ResizedFolderOf(input)
                                                                : FolderOf(input);
            const NameFacts facts =
                NameFactsOf(pattern, source, settings, PatternRecipeWord(label, request.recipeName), counter);
            // With the folder structure kept, the pattern's name goes under the picture's own subfolders.
            const QString under = request.recursive && request.keepStructure && QFileInfo(input).isDir()
                                      ? FolderOf(name)
                                      : QString();
            return PatternedTarget(QDir(folder).filePath(under), pattern, facts, FileSuffix(name), format);
        }
        if (!request.outFolder.isEmpty())
            return out.filePath(OutputNameFor(PlacedInOutFolder(request, name), format, label));
        if (request.recursive && QFileInfo(input).isDir())
            return TreeTargetPath(input, name, modifyFlag, request.keepStructure, format, label);
        if (QFileInfo(input).isDir())
            return BatchTargetPath(input, name, modifyFlag, format, label);
        const QString output = OutputNameFor(name, format, label);
        // A replaced original keeps its path only when the output's name is the same; a change of
        // type puts the new file beside it.
        if (request.modify)
            return output == name ? input : FolderOf(input) + output;
        // A new single file goes beside its source, named through NewFileBeside.
        return NewFileBeside(FolderOf(input) + output);
    };
    for (const QString& input : request.inputs) {
        const QFileInfo info(input);
        QList<BatchJob> made;
        if (info.isDir()) {
            // Recursive runs walk the tree and are told the output folder; plain runs list only
            // the folder itself.
            const FolderPlan plan =
                request.recursive ? PlanTree(input, request.outFolder) : PlanFolder(input);
            // A folder that cannot be listed is reported through `unreadableFolders`, when that is
            // given, and gets no jobs.
            if (!plan.ok) {
                if (unreadableFolders)
                    unreadableFolders->append(input);
                continue;
            }
            // The counter advances as each target is made, so {n} follows the folder plan's order.
            made = JobsOf(input, plan, [&](const QString& name) {
                ++counter;
                return targetOf(input, name, request.format, QString(), request.settings);
            });
        } else if (!info.exists() && !info.isSymLink()) {
            // Planned as a file it would get an output name of its own, and its refusal would name that
            // output: a mistyped folder is said not to exist, in the loader's words.
            jobs.append({input,
                         QString(),
                         QCoreApplication::translate("CommandLine", "does not exist"),
                         {},
                         RefusalCode::Missing});
        } else {
            // A symbolic link is planned as a file even when it points nowhere, leaving its
            // refusal to the loader.
            ++counter;
            made.append({input, targetOf(input, info.fileName(), request.format, QString(), request.settings),
                         QString()});
        }
        // The sources just planned took the counter's values after `first`, in their order.
        const int first = counter - int(std::count_if(made.cbegin(), made.cend(), [](const BatchJob& job) {
                              return job.refusal.isEmpty();
                          }));
        // With the counter at 3 and a folder of four readable pictures, planning leaves it at 7,
        // first is 3, and before each picture's outputs it is set to 4, 5, 6 and 7, so every
        // output of a picture carries that picture's {n}.
        for (qsizetype index = 0; index < made.size(); ++index) {
            BatchJob& job = made[index];
            // Without --output the one target from planning stays, and refused jobs get no
            // outputs.
            if (!job.refusal.isEmpty() || request.outputs.isEmpty())
                continue;
            // A recursive folder's pictures are named by their path below the input folder, so
            // targetOf can keep or flatten the structure.
            const QString name = request.recursive && info.isDir() ? QDir(input).relativeFilePath(job.source)
                                                                   : QFileInfo(job.source).fileName();
            counter = first + int(index) + 1;
            // Each output gets its own format, label and settings, taken from its choice through
            // SettingsForOutput.
            for (const OutputChoice& choice : request.outputs)
                job.outputs.append({targetOf(info.isDir() ? input : job.source, name, choice.format,
                                             labelled ? choice.label : QString(),
                                             SettingsForOutput(request.settings, choice)),
                                    choice, QString()});
            // The job's own target is its first output's.
            job.target = job.outputs.front().target;
        }
        jobs += made;
    }

    // Names that could not be text are planned last, each as a refusal with no target.
    for (const QString& name : request.unnamableInputs)
        jobs.append({name, QString(), UnnamableReason(), {}, RefusalCode::Unnamable});

    // Subfolders flattened into one folder: the same name from two folders is numbered, not refused.
    if (request.recursive && !request.keepStructure && (!request.modify || !request.outFolder.isEmpty()))
        NumberFlattenedCollisions(jobs);
    // Names made by a pattern are numbered when they meet, then their folders are made.
    if (!pattern.isEmpty()) {
        NumberCollidingOutputs(jobs);
        MakeOutputFolders(jobs);
    }
    // Runs last, after all numbering, so it sees the final names of every job.
    RefuseCollidingOutputs(jobs, request.modify);
    return jobs;
}

QString PlacedInOutFolder(const Request& request, const QString& relative)
{
    if (request.recursive && request.keepStructure)
        return relative;
    // Keeps only the last part of the path: "a/b/photo.jpg" gives "photo.jpg", and a name without
    // a slash stays whole, as lastIndexOf gives -1.
    return relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
}

QString RelativeSource(const Request& request, const QString& source)
{
    if (!request.recursive)
        return QString();
    // The first input folder the source lies in decides; inputs that are files are passed over.
    for (const QString& input : request.inputs) {
        const QString folder = QDir(input).path() + QLatin1Char('/');
        // For the input "/p/pics" and the source "/p/pics/sub/x.jpg" the result is "sub/x.jpg".
        if (source.startsWith(folder) && QFileInfo(input).isDir())
            return source.mid(folder.size());
    }
    return QString();
}

} // namespace brimvale::cli
