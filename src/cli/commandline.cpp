#include "cli/commandline.h"

#include "batch/batchplan.h"
#include "files/filelist.h"
#include "files/systemerror.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "state/sizepresets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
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

QString description()
{
    // The folder and prefix come from the naming rules, so the help cannot promise other names.
    return QStringLiteral(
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
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<double> number(const QString& text, double low, double high)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// "#RRGGBB" (the # may be left out) as the colour value 0x00BBGGRR.
std::optional<quint32> colour(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const quint32 rgb = match.captured(1).toUInt(nullptr, 16);
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

QString invalid(const QString& option, const QString& value, const QString& expected)
{
    return QStringLiteral("invalid value '%1' for --%2: %3").arg(value, option, expected);
}

// How an option changes the request: `name` is its long name, `value` its value (empty for a switch).
// Returns the message for a value that cannot be used; empty when it was taken.
using ApplyOption = QString (*)(const QString& name, const QString& value, Request& request);

struct OptionRow {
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
    const auto number = wholeNumber(value, low, high);
    if (!number)
        return invalid(name, value, expected);
    take(*number);
    return QString();
}

QString needsWatermark()
{
    return QStringLiteral("--font, --font-size, --color, --x, --y and --angle need --watermark");
}

// The watermark an option of its text style changes; the --watermark row comes first in the table, so
// it is there when one was asked for.
WatermarkSettings* markOf(Request& request)
{
    return request.settings.watermark ? &*request.settings.watermark : nullptr;
}

// Every option, in the order --help lists them and the order they are applied: the values the settings
// file gave are there first, each option then overrides its own. Options that exclude each other are
// refused before any is applied.
const std::vector<OptionRow>& optionTable()
{
    static const std::vector<OptionRow> table{
        {{QStringLiteral("width")},
         QStringLiteral("Target width in pixels."),
         QStringLiteral("W"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(name, value, 1, 65535, QStringLiteral("a whole number from 1 to 65535"),
                                    [&](int width) { request.settings.width = width; });
         }},
        {{QStringLiteral("height")},
         QStringLiteral("Target height in pixels (used with --stretch)."),
         QStringLiteral("H"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(name, value, 1, 65535, QStringLiteral("a whole number from 1 to 65535"),
                                    [&](int height) { request.settings.height = height; });
         }},
        {{QStringLiteral("stretch")},
         QStringLiteral("Resize to exactly width by height instead of keeping the aspect ratio."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.settings.keepAspect = false;
             return QString();
         }},
        {{QStringLiteral("keep-aspect")},
         QStringLiteral("Keep the aspect ratio: the height follows the width."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.settings.keepAspect = true;
             return QString();
         }},
        {{QStringLiteral("keep-size")},
         QStringLiteral("Keep each image's own size."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.settings.width = request.settings.height = kKeepOriginalSize;
             return QString();
         }},
        {{QStringLiteral("never-enlarge")},
         QStringLiteral("Never make a picture larger: one smaller than the target keeps its size."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.settings.extra.neverEnlarge = true;
             return QString();
         }},
        {{QStringLiteral("never-larger")},
         QStringLiteral("Keep the original's bytes when the new file, in its format and at its size, would "
                        "be larger."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.settings.extra.neverLarger = true;
             return QString();
         }},
        {{QStringLiteral("quality")},
         QStringLiteral("JPEG quality, 1 to 100."),
         QStringLiteral("Q"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(name, value, 1, 100, QStringLiteral("a whole number from 1 to 100"),
                                    [&](int quality) { request.settings.quality = quality; });
         }},
        {{QStringLiteral("max-kb")},
         QStringLiteral("Make JPEG and WebP outputs at most N KB (1000 bytes) by lowering the "
                        "quality, never below 10; 0 for no limit."),
         QStringLiteral("N"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(name, value, 0, kMaxTargetKb,
                                    QStringLiteral("a whole number from 0 to %1").arg(kMaxTargetKb),
                                    [&](int kb) { request.settings.extra.maxKb = kb; });
         }},
        {{QStringLiteral("modify")},
         QStringLiteral("Overwrite the original files."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.modify = true;
             return QString();
         }},
        {{QStringLiteral("no-trash")},
         QStringLiteral("With --modify, do not keep the replaced originals in the Trash (this run only)."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.settings.extra.keepReplacedInTrash = false;
             return QString();
         }},
        {{QStringLiteral("undo-last")},
         QStringLiteral("Take back the last --modify run: put its originals back from the Trash and move the "
                        "pictures it wrote to the Trash. A file changed since is left alone and named."),
         QString(),
         nullptr},
        {{QStringLiteral("new")},
         QStringLiteral("Create new files and keep the originals."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.modify = false;
             return QString();
         }},
        {{QStringLiteral("watermark")},
         QStringLiteral("Draw this text on every image."),
         QStringLiteral("TEXT"),
         [](const QString&, const QString& value, Request& request) {
             // The watermark section's defaults: Arial, 12 points, black, 10 % from the left and the top.
             WatermarkSettings mark;
             mark.text = value;
             mark.font = QStringLiteral("Arial");
             mark.sizePoints = 12;
             mark.xPercent = 10;
             mark.yPercent = 10;
             request.settings.watermark = mark;
             return QString();
         }},
        {{QStringLiteral("font")},
         QStringLiteral("Font of the text (default Arial)."),
         QStringLiteral("NAME"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             if (value.trimmed().isEmpty())
                 return invalid(name, value, QStringLiteral("a font name"));
             mark->font = value;
             return QString();
         }},
        {{QStringLiteral("font-size")},
         QStringLiteral("Size of the text in points (default 12)."),
         QStringLiteral("PT"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             return takeWholeNumber(name, value, 1, 1000,
                                    QStringLiteral("a whole number of points from 1 to 1000"),
                                    [&](int points) { mark->sizePoints = points; });
         }},
        {{QStringLiteral("color")},
         QStringLiteral("Colour of the text (default #000000)."),
         QStringLiteral("#RRGGBB"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             const auto bgr = colour(value);
             if (!bgr)
                 return invalid(name, value, QStringLiteral("a colour written #RRGGBB"));
             mark->color = *bgr;
             return QString();
         }},
        {{QStringLiteral("x")},
         QStringLiteral("Left edge of the text in percent of the width (default 10)."),
         QStringLiteral("PCT"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             const auto percent = number(value, 0, 999);
             if (!percent)
                 return invalid(name, value, QStringLiteral("a percentage from 0 to 999"));
             mark->xPercent = *percent;
             return QString();
         }},
        {{QStringLiteral("y")},
         QStringLiteral("Top edge of the text in percent of the height (default 10)."),
         QStringLiteral("PCT"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             return takeWholeNumber(name, value, 0, 999, QStringLiteral("a whole percentage from 0 to 999"),
                                    [&](int percent) { mark->yPercent = percent; });
         }},
        {{QStringLiteral("angle")},
         QStringLiteral("Angle of the text in degrees, 0 to 359, counter-clockwise (default 0)."),
         QStringLiteral("DEG"),
         [](const QString& name, const QString& value, Request& request) {
             WatermarkSettings* mark = markOf(request);
             if (!mark)
                 return needsWatermark();
             const auto degrees = number(value, 0, 359);
             if (!degrees)
                 return invalid(name, value, QStringLiteral("degrees from 0 to 359"));
             mark->angle = float(*degrees);
             return QString();
         }},
        {{QStringLiteral("format")},
         QStringLiteral(
             "Type of every output: jpg, png, webp, avif, or keep (default): each file keeps its own "
             "type, except HEIC, HEIF and AVIF pictures, which are written as JPEG (.jpg)."),
         QStringLiteral("TYPE"),
         [](const QString& name, const QString& value, Request& request) {
             static const QStringList kinds{QStringLiteral("jpg"), QStringLiteral("png"),
                                            QStringLiteral("webp"), QStringLiteral("avif"),
                                            QStringLiteral("keep")};
             if (!kinds.contains(value))
                 return invalid(name, value, QStringLiteral("jpg, png, webp, avif or keep"));
             request.format = value;
             return QString();
         }},
        {{QStringLiteral("metadata")},
         QStringLiteral("What of a picture's metadata its output keeps: keep (everything, with its colour "
                        "profile), no-location (default: everything but the GPS position, the XMP and IPTC "
                        "blocks and the maker notes) or strip (nothing). Except with keep, colours are "
                        "converted to sRGB for jpg, png, webp and avif."),
         QStringLiteral("WHAT"),
         [](const QString& name, const QString& value, Request& request) {
             if (value == QLatin1String("keep"))
                 request.settings.metadata = MetadataChoice::KeepAll;
             else if (value == QLatin1String("no-location"))
                 request.settings.metadata = MetadataChoice::NoLocation;
             else if (value == QLatin1String("strip"))
                 request.settings.metadata = MetadataChoice::RemoveAll;
             else
                 return invalid(name, value, QStringLiteral("keep, no-location or strip"));
             return QString();
         }},
        {{QStringLiteral("out")},
         QStringLiteral("Write every output into this folder, under its own name."),
         QStringLiteral("DIR"),
         [](const QString& name, const QString& value, Request& request) {
             if (value.isEmpty())
                 return invalid(name, value, QStringLiteral("a folder"));
             request.outFolder = value;
             return QString();
         }},
        {{QStringLiteral("j"), QStringLiteral("jobs")},
         QStringLiteral("Number of images converted at once (default: one per processor core)."),
         QStringLiteral("N"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(name, value, 1, 256, QStringLiteral("a whole number from 1 to 256"),
                                    [&](int workers) { request.workers = workers; });
         }},
        {{QStringLiteral("memory")},
         QStringLiteral(
             "Memory the images in progress may take together, in megabytes; a worker waits rather "
             "than pass it (default: half of the machine's memory)."),
         QStringLiteral("MB"),
         [](const QString& name, const QString& value, Request& request) {
             return takeWholeNumber(name, value, 16, 16 << 20,
                                    QStringLiteral("a whole number of megabytes from 16 to 16777216"),
                                    [&](int megabytes) { request.memoryBudget = qint64(megabytes) << 20; });
         }},
        {{QStringLiteral("max-pixels")},
         QStringLiteral("Refuse pictures whose header claims more pixels than N (default 100000000)."),
         QStringLiteral("N"),
         [](const QString& name, const QString& value, Request& request) {
             bool ok = false;
             const qint64 pixels = value.trimmed().toLongLong(&ok);
             if (!ok || pixels < 1 || pixels > kMaxPixelLimit)
                 return invalid(name, value,
                                QStringLiteral("a whole number from 1 to %1").arg(kMaxPixelLimit));
             request.settings.policy.maxPixels = pixels;
             return QString();
         }},
        {{QStringLiteral("settings")},
         QStringLiteral("Read the defaults from this settings file instead of the program's system.txt."),
         QStringLiteral("FILE"),
         nullptr},
        {{QStringLiteral("files-from")},
         QStringLiteral(
             "Also convert the files and folders named in FILE, one per line ('-': standard input)."),
         QStringLiteral("FILE"),
         nullptr},
        {{QStringLiteral("0"), QStringLiteral("null")},
         QStringLiteral("The names in the --files-from list end with a NUL character instead "
                        "of a line end, so any name passes."),
         QString(),
         nullptr},
        {{QStringLiteral("report")},
         QStringLiteral(
             "Write one line per file on standard output, in file order. FORMAT json: an object with "
             "source, target, status (converted or not converted), reason, dropped (what the output's "
             "format could not hold), width, height, bytes and note."),
         QStringLiteral("FORMAT"),
         [](const QString& name, const QString& value, Request& request) {
             if (value != QLatin1String("json"))
                 return invalid(name, value, QStringLiteral("json"));
             request.jsonReport = true;
             return QString();
         }},
        {{QStringLiteral("verbose")},
         QStringLiteral("Add the image library's own words to the message of a picture it could not decode."),
         QString(),
         [](const QString&, const QString&, Request& request) {
             request.verbose = true;
             return QString();
         }},
        {{QStringLiteral("h"), QStringLiteral("help")},
         QStringLiteral("Show this help and exit."),
         QString(),
         nullptr},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QStringLiteral("Show the version and exit."),
         QString(),
         nullptr},
    };
    return table;
}

void addOptions(QCommandLineParser& parser)
{
    for (const OptionRow& row : optionTable())
        parser.addOption(QCommandLineOption(row.names, row.help, row.valueName));
}

// Adds a listed name as the program's text for it; one that does not survive as text is refused, as the
// same name given as an argument is, before anything is touched.
bool takeName(const QByteArray& name, QStringList& names, QString* error)
{
    const QString text = QFile::decodeName(name);
    if (!NameSurvivesAsText(name)) {
        *error = QStringLiteral("the name '%1' is not valid UTF-8 text, so the file it names cannot be used "
                                "exactly; rename it")
                     .arg(PrintablePath(text));
        return false;
    }
    names.append(text);
    return true;
}

// The names of a --files-from list ("-": standard input), or nothing with the reason in `error`. The list
// may be a pipe or a terminal, so it is read as it comes, without a size limit; empty names are passed
// over. Opening a FIFO waits for its writer and reading waits for data: Ctrl+C still ends the program
// here, as nothing is written yet.
std::optional<QStringList> readFileList(const QString& path, bool nulls, QString* error)
{
    const bool standardInput = path == QLatin1String("-");
    const int fd = standardInput
                       ? STDIN_FILENO
                       : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = SystemErrorWords(errno, FileAction::Read);
        return std::nullopt;
    }
    const char separator = nulls ? '\0' : '\n';
    QStringList names;
    QByteArray name;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = SystemErrorWords(errno, FileAction::Read);
            break;
        }
        if (got == 0)
            break;
        const char* next = buffer.data();
        const char* const end = next + got;
        while (next < end) {
            const char* const found =
                static_cast<const char*>(std::memchr(next, separator, size_t(end - next)));
            name.append(next, (found ? found : end) - next);
            // No path is longer; without the check a list without separators (/dev/zero) would fill the
            // memory.
            if (name.size() > PATH_MAX) {
                *error = QStringLiteral("a name longer than %1 bytes").arg(PATH_MAX);
                break;
            }
            if (!found)
                break;
            if (!name.isEmpty() && !takeName(name, names, error))
                break;
            name.clear();
            next = found + 1;
        }
        if (!error->isEmpty())
            break;
    }
    if (!standardInput)
        ::close(fd);
    if (!error->isEmpty())
        return std::nullopt;
    if (!name.isEmpty() && !takeName(name, names, error)) // the last name, without a separator after it
        return std::nullopt;
    return names;
}

// What keeps the size the settings file and the options give together from being used; empty when it can
// be. `heightGiven`: --height was among the options.
QString sizeProblem(const ConversionSettings& settings, bool heightGiven, const QString& settingsPath)
{
    // The settings' keep-original marker in the height is no pixel count for a typed width.
    if (!settings.keepAspect && settings.width != kKeepOriginalSize && settings.height == kKeepOriginalSize &&
        !heightGiven)
        return QStringLiteral("--stretch needs a --height");
    // A damaged size record reads as no size at all: said once here, not as a refusal of every picture.
    if (settings.width < 1)
        return QStringLiteral("the settings file '%1' gives no size: give --width or --keep-size")
            .arg(PrintablePath(settingsPath));
    if (!settings.keepAspect && settings.width != kKeepOriginalSize && settings.height < 1)
        return QStringLiteral(
                   "the settings file '%1' gives no height to stretch to: give --height or --keep-aspect")
            .arg(PrintablePath(settingsPath));
    return QString();
}

// The inputs: the arguments, then the names of the --files-from lists. Returns why they cannot be used.
QString takeInputs(const QCommandLineParser& parser, Request& request)
{
    const bool lists = parser.isSet(QStringLiteral("files-from"));
    const bool nulls = parser.isSet(QStringLiteral("null"));
    if (nulls && !lists)
        return QStringLiteral("--null needs --files-from");
    request.inputs = parser.positionalArguments();
    for (const QString& list : parser.values(QStringLiteral("files-from"))) {
        QString problem;
        const std::optional<QStringList> names = readFileList(list, nulls, &problem);
        if (!names)
            return QStringLiteral("cannot read the file list '%1': %2").arg(PrintablePath(list), problem);
        request.inputs += *names;
    }
    // An empty list is a script's "nothing to do", not a mistake.
    if (request.inputs.isEmpty() && !lists)
        return QStringLiteral("no input files or folders given");
    return QString();
}

} // namespace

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
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    addOptions(parser);
    parser.addPositionalArgument(QStringLiteral("INPUT"),
                                 QStringLiteral("Picture files and folders to convert."),
                                 QStringLiteral("INPUT..."));
    QString text = parser.helpText();
    text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: brimvale-cli"));
    // One-letter options are listed as -x; they are documented (and accepted) as --x and --y too.
    text.replace(QRegularExpression(QStringLiteral("\\n  -([xy]) <PCT> ")),
                 QStringLiteral("\n  --\\1 <PCT>"));
    return text;
}

QByteArray ReportLine(const FileOutcome& outcome, qint64 bytes)
{
    const bool written = outcome.written;
    const QJsonObject line{
        {QStringLiteral("source"), outcome.source},
        {QStringLiteral("target"), outcome.target},
        {QStringLiteral("status"), written ? QStringLiteral("converted") : QStringLiteral("not converted")},
        {QStringLiteral("reason"), written ? QString() : outcome.reason},
        {QStringLiteral("dropped"), written ? outcome.dropped : QString()},
        {QStringLiteral("note"), written ? outcome.note : QString()},
        {QStringLiteral("width"), written ? outcome.size.width() : 0},
        {QStringLiteral("height"), written ? outcome.size.height() : 0},
        {QStringLiteral("bytes"), written ? bytes : 0},
    };
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

ParseResult ParseArguments(const QStringList& arguments, const QString& defaultSettingsFile)
{
    QCommandLineParser parser;
    addOptions(parser);
    parser.addPositionalArgument(QStringLiteral("INPUT"), QString());
    if (!parser.parse(QStringList{QStringLiteral("brimvale-cli")} + arguments))
        return {std::nullopt, parser.errorText()};
    const auto isSet = [&](const char* name) { return parser.isSet(QLatin1String(name)); };

    Request request;
    if (isSet("help") || isSet("version")) {
        request.showHelp = isSet("help");
        request.showVersion = !request.showHelp;
        return {request, QString()};
    }
    if (isSet("undo-last")) {
        if (!parser.positionalArguments().isEmpty() || isSet("files-from"))
            return {std::nullopt, QStringLiteral("--undo-last takes no files or folders")};
        request.undoLast = true;
        return {request, QString()};
    }

    // Settings: the files first, read as the window reads them at start-up. The window makes the best of
    // a damaged file; here a file that cannot be used stops the run before any picture is touched, as a
    // script's wrong path should. Only a missing program settings file is a first run.
    SharedState state;
    const QString settingsPath =
        isSet("settings") ? parser.value(QStringLiteral("settings")) : defaultSettingsFile;
    const SettingsFileRead read = ReadStoredSettings(settingsPath, state);
    if (!read.ok && (read.found || isSet("settings")))
        return {std::nullopt, QStringLiteral("cannot read the settings file '%1': %2")
                                  .arg(PrintablePath(settingsPath), read.error)};
    // An empty file holds no settings and claims none; text without a single record is something else.
    if (read.ok && read.records == 0 && QFileInfo(settingsPath).size() > 0)
        return {std::nullopt, QStringLiteral("'%1' is not a settings file: it holds none of its records")
                                  .arg(PrintablePath(settingsPath))};
    request.settings = ConversionSettingsFromState(state);
    request.modify = state.ModifyFlag == QLatin1String("m");
    request.settings.watermark.reset();
    request.workers = DefaultWorkerCount();
    request.memoryBudget = DefaultMemoryBudget();

    if (isSet("keep-size") && (isSet("width") || isSet("height")))
        return {std::nullopt, QStringLiteral("--keep-size cannot be combined with --width or --height")};
    if (isSet("stretch") && isSet("keep-aspect"))
        return {std::nullopt, QStringLiteral("--stretch and --keep-aspect exclude each other")};
    if (isSet("modify") && isSet("new"))
        return {std::nullopt, QStringLiteral("--modify and --new exclude each other")};
    for (const OptionRow& row : optionTable()) {
        const QString& name = row.names.last();
        if (!row.apply || !parser.isSet(name))
            continue;
        const QString problem =
            row.apply(name, row.valueName.isEmpty() ? QString() : parser.value(name), request);
        if (!problem.isEmpty())
            return {std::nullopt, problem};
    }

    if (const QString problem = sizeProblem(request.settings, isSet("height"), settingsPath);
        !problem.isEmpty())
        return {std::nullopt, problem};
    if (const QString problem = takeInputs(parser, request); !problem.isEmpty())
        return {std::nullopt, problem};
    return {request, QString()};
}

QList<BatchJob> PlanJobs(const Request& request, QStringList* unreadableFolders)
{
    QList<BatchJob> jobs;
    const QString modifyFlag = request.modify ? QStringLiteral("m") : QStringLiteral("n");
    const QDir out(request.outFolder);
    for (const QString& input : request.inputs) {
        const QFileInfo info(input);
        if (info.isDir()) {
            const FolderPlan plan = PlanFolder(input);
            if (!plan.ok) {
                if (unreadableFolders)
                    unreadableFolders->append(input);
                continue;
            }
            jobs += JobsOf(input, plan, [&](const QString& name) {
                return request.outFolder.isEmpty() ? BatchTargetPath(input, name, modifyFlag, request.format)
                                                   : out.filePath(OutputNameFor(name, request.format));
            });
        } else {
            const QString name = OutputNameFor(info.fileName(), request.format);
            QString target;
            if (!request.outFolder.isEmpty())
                target = out.filePath(name);
            else if (request.modify)
                target = name == info.fileName() ? input : FolderOf(input) + name;
            else
                target = NewFileBeside(FolderOf(input) + name);
            jobs.append({input, target, QString()});
        }
    }

    RefuseCollidingOutputs(jobs, request.modify);
    return jobs;
}

} // namespace brimvale::cli
