#include "cli/commandline.h"

#include "batch/batchplan.h"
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

struct Options {
    QCommandLineOption width{QStringLiteral("width"), QStringLiteral("Target width in pixels."),
                             QStringLiteral("W")};
    QCommandLineOption height{QStringLiteral("height"),
                              QStringLiteral("Target height in pixels (used with --stretch)."),
                              QStringLiteral("H")};
    QCommandLineOption stretch{
        QStringLiteral("stretch"),
        QStringLiteral("Resize to exactly width by height instead of keeping the aspect ratio.")};
    QCommandLineOption keepAspect{QStringLiteral("keep-aspect"),
                                  QStringLiteral("Keep the aspect ratio: the height follows the width.")};
    QCommandLineOption keepSize{QStringLiteral("keep-size"), QStringLiteral("Keep each image's own size.")};
    QCommandLineOption neverEnlarge{
        QStringLiteral("never-enlarge"),
        QStringLiteral("Never make a picture larger: one smaller than the target keeps its size.")};
    QCommandLineOption maxKb{
        QStringLiteral("max-kb"),
        QStringLiteral("Make JPEG and WebP outputs at most N KB (1000 bytes) by lowering the "
                       "quality, never below 10; 0 for no limit."),
        QStringLiteral("N")};
    QCommandLineOption quality{QStringLiteral("quality"), QStringLiteral("JPEG quality, 1 to 100."),
                               QStringLiteral("Q")};
    QCommandLineOption modify{QStringLiteral("modify"), QStringLiteral("Overwrite the original files.")};
    QCommandLineOption noTrash{
        QStringLiteral("no-trash"),
        QStringLiteral("With --modify, do not keep the replaced originals in the Trash (this run only).")};
    QCommandLineOption undoLast{
        QStringLiteral("undo-last"),
        QStringLiteral("Take back the last --modify run: put its originals back from the Trash and move the "
                       "pictures it wrote to the Trash. A file changed since is left alone and named.")};
    QCommandLineOption newFiles{QStringLiteral("new"),
                                QStringLiteral("Create new files and keep the originals.")};
    QCommandLineOption watermark{QStringLiteral("watermark"),
                                 QStringLiteral("Draw this text on every image."), QStringLiteral("TEXT")};
    QCommandLineOption font{QStringLiteral("font"), QStringLiteral("Font of the text (default Arial)."),
                            QStringLiteral("NAME")};
    QCommandLineOption fontSize{QStringLiteral("font-size"),
                                QStringLiteral("Size of the text in points (default 12)."),
                                QStringLiteral("PT")};
    QCommandLineOption color{QStringLiteral("color"), QStringLiteral("Colour of the text (default #000000)."),
                             QStringLiteral("#RRGGBB")};
    QCommandLineOption x{QStringLiteral("x"),
                         QStringLiteral("Left edge of the text in percent of the width (default 10)."),
                         QStringLiteral("PCT")};
    QCommandLineOption y{QStringLiteral("y"),
                         QStringLiteral("Top edge of the text in percent of the height (default 10)."),
                         QStringLiteral("PCT")};
    QCommandLineOption angle{
        QStringLiteral("angle"),
        QStringLiteral("Angle of the text in degrees, 0 to 359, counter-clockwise (default 0)."),
        QStringLiteral("DEG")};
    QCommandLineOption format{
        QStringLiteral("format"),
        QStringLiteral(
            "Type of every output: jpg, png, webp, avif, or keep (default): each file keeps its own "
            "type, except HEIC, HEIF and AVIF pictures, which are written as JPEG (.jpg)."),
        QStringLiteral("TYPE")};
    QCommandLineOption metadata{
        QStringLiteral("metadata"),
        QStringLiteral("What of a picture's metadata its output keeps: keep (everything, with its colour "
                       "profile), no-location (default: everything but the GPS position, the XMP and IPTC "
                       "blocks and the maker notes) or strip (nothing). Except with keep, colours are "
                       "converted to sRGB for jpg, png, webp and avif."),
        QStringLiteral("WHAT")};
    QCommandLineOption out{QStringLiteral("out"),
                           QStringLiteral("Write every output into this folder, under its own name."),
                           QStringLiteral("DIR")};
    QCommandLineOption jobs{
        {QStringLiteral("j"), QStringLiteral("jobs")},
        QStringLiteral("Number of images converted at once (default: one per processor core)."),
        QStringLiteral("N")};
    QCommandLineOption memory{
        QStringLiteral("memory"),
        QStringLiteral("Memory the images in progress may take together, in megabytes; a worker waits rather "
                       "than pass it (default: half of the machine's memory)."),
        QStringLiteral("MB")};
    QCommandLineOption maxPixels{
        QStringLiteral("max-pixels"),
        QStringLiteral("Refuse pictures whose header claims more pixels than N (default 100000000)."),
        QStringLiteral("N")};
    QCommandLineOption settings{
        QStringLiteral("settings"),
        QStringLiteral("Read the defaults from this settings file instead of the program's system.txt."),
        QStringLiteral("FILE")};
    QCommandLineOption filesFrom{
        QStringLiteral("files-from"),
        QStringLiteral(
            "Also convert the files and folders named in FILE, one per line ('-': standard input)."),
        QStringLiteral("FILE")};
    QCommandLineOption null{
        {QStringLiteral("0"), QStringLiteral("null")},
        QStringLiteral("The names in the --files-from list end with a NUL character instead "
                       "of a line end, so any name passes.")};
    QCommandLineOption verbose{
        QStringLiteral("verbose"),
        QStringLiteral("Add the image library's own words to the message of a picture it could not decode.")};
    QCommandLineOption report{
        QStringLiteral("report"),
        QStringLiteral(
            "Write one line per file on standard output, in file order. FORMAT json: an object with "
            "source, target, status (converted or not converted), reason, dropped (what the output's format "
            "could not hold), width, height, bytes and note."),
        QStringLiteral("FORMAT")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({width,    height,  stretch, keepAspect, keepSize, neverEnlarge, quality,
                           maxKb,    modify,  noTrash, undoLast,   newFiles, watermark,    font,
                           fontSize, color,   x,       y,          angle,    format,       metadata,
                           out,      jobs,    memory,  maxPixels,  settings, filesFrom,    null,
                           report,   verbose, help,    version});
    }
};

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

// A stable key for "the same file": the folder resolved through links when it exists.
QString pathKey(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') +
                           info.fileName());
}

QString systemError(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("no such file");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    case EISDIR:
        return QStringLiteral("a folder");
    default:
        return QString::fromLocal8Bit(std::strerror(code));
    }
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
        *error = systemError(errno);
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
            *error = systemError(errno);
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
            if (!name.isEmpty())
                names.append(QFile::decodeName(name));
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
    if (!name.isEmpty()) // the last name, without a separator after it
        names.append(QFile::decodeName(name));
    return names;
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
    Options().addTo(parser);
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
        {QStringLiteral("note"), written ? outcome.note : QString()},
    };
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

ParseResult ParseArguments(const QStringList& arguments, const QString& defaultSettingsFile)
{
    QCommandLineParser parser;
    const Options o;
    o.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("INPUT"), QString());
    if (!parser.parse(QStringList{QStringLiteral("brimvale-cli")} + arguments))
        return {std::nullopt, parser.errorText()};

    Request request;
    if (parser.isSet(o.help) || parser.isSet(o.version)) {
        request.showHelp = parser.isSet(o.help);
        request.showVersion = !request.showHelp;
        return {request, QString()};
    }
    // The journal of the last run goes with the settings file a script names, as brimvale.conf does.
    if (parser.isSet(o.settings))
        request.journalFolder = QFileInfo(parser.value(o.settings)).absolutePath();
    if (parser.isSet(o.undoLast)) {
        if (!parser.positionalArguments().isEmpty() || parser.isSet(o.filesFrom))
            return {std::nullopt, QStringLiteral("--undo-last takes no files or folders")};
        request.undoLast = true;
        return {request, QString()};
    }

    // Settings: the file first, as the program reads it at start-up. The window makes the best of a
    // damaged file; here a file that cannot be used stops the run before any picture is touched, as a
    // script's wrong path should. Only a missing program settings file is a first run.
    SharedState state;
    state.KeepAspect = 1;
    const QString settingsPath = parser.isSet(o.settings) ? parser.value(o.settings) : defaultSettingsFile;
    const SettingsFileRead read = ReadSettingsFileChecked(settingsPath, state);
    if (!read.ok && (read.found || parser.isSet(o.settings)))
        return {std::nullopt, QStringLiteral("cannot read the settings file '%1': %2")
                                  .arg(PrintablePath(settingsPath), read.error)};
    // An empty file holds no settings and claims none; text without a single record is something else.
    if (read.ok && read.records == 0 && QFileInfo(settingsPath).size() > 0)
        return {std::nullopt, QStringLiteral("'%1' is not a settings file: it holds none of its records")
                                  .arg(PrintablePath(settingsPath))};
    if (!read.ok)
        ApplyFirstRunDefaults(state);
    state.Extra = ReadExtraSettings(ExtraSettingsPath(settingsPath));
    request.settings = ConversionSettingsFromState(state);
    request.modify = state.ModifyFlag == QLatin1String("m");
    request.settings.watermark.reset();

    if (parser.isSet(o.keepSize) && (parser.isSet(o.width) || parser.isSet(o.height)))
        return {std::nullopt, QStringLiteral("--keep-size cannot be combined with --width or --height")};
    if (parser.isSet(o.stretch) && parser.isSet(o.keepAspect))
        return {std::nullopt, QStringLiteral("--stretch and --keep-aspect exclude each other")};
    if (parser.isSet(o.modify) && parser.isSet(o.newFiles))
        return {std::nullopt, QStringLiteral("--modify and --new exclude each other")};

    if (parser.isSet(o.keepSize))
        request.settings.width = request.settings.height = kKeepOriginalSize;
    if (parser.isSet(o.width)) {
        const auto value = wholeNumber(parser.value(o.width), 1, 65535);
        if (!value)
            return {std::nullopt, invalid(QStringLiteral("width"), parser.value(o.width),
                                          QStringLiteral("a whole number from 1 to 65535"))};
        request.settings.width = *value;
    }
    if (parser.isSet(o.height)) {
        const auto value = wholeNumber(parser.value(o.height), 1, 65535);
        if (!value)
            return {std::nullopt, invalid(QStringLiteral("height"), parser.value(o.height),
                                          QStringLiteral("a whole number from 1 to 65535"))};
        request.settings.height = *value;
    }
    if (parser.isSet(o.stretch))
        request.settings.keepAspect = false;
    if (parser.isSet(o.keepAspect))
        request.settings.keepAspect = true;
    // The settings' keep-original marker in the height is no pixel count for a typed width.
    if (!request.settings.keepAspect && request.settings.width != kKeepOriginalSize &&
        request.settings.height == kKeepOriginalSize && !parser.isSet(o.height))
        return {std::nullopt, QStringLiteral("--stretch needs a --height")};
    // A damaged size record reads as no size at all: said once here, not as a refusal of every picture.
    if (request.settings.width < 1)
        return {std::nullopt,
                QStringLiteral("the settings file '%1' gives no size: give --width or --keep-size")
                    .arg(PrintablePath(settingsPath))};
    if (!request.settings.keepAspect && request.settings.width != kKeepOriginalSize &&
        request.settings.height < 1)
        return {std::nullopt,
                QStringLiteral(
                    "the settings file '%1' gives no height to stretch to: give --height or --keep-aspect")
                    .arg(PrintablePath(settingsPath))};
    if (parser.isSet(o.quality)) {
        const auto value = wholeNumber(parser.value(o.quality), 1, 100);
        if (!value)
            return {std::nullopt, invalid(QStringLiteral("quality"), parser.value(o.quality),
                                          QStringLiteral("a whole number from 1 to 100"))};
        request.settings.quality = *value;
    }
    if (parser.isSet(o.neverEnlarge))
        request.settings.extra.neverEnlarge = true;
    if (parser.isSet(o.maxKb)) {
        const auto value = wholeNumber(parser.value(o.maxKb), 0, kMaxTargetKb);
        if (!value)
            return {std::nullopt, invalid(QStringLiteral("max-kb"), parser.value(o.maxKb),
                                          QStringLiteral("a whole number from 0 to %1").arg(kMaxTargetKb))};
        request.settings.extra.maxKb = *value;
    }
    if (parser.isSet(o.noTrash))
        request.settings.extra.keepReplacedInTrash = false;
    if (parser.isSet(o.modify))
        request.modify = true;
    if (parser.isSet(o.newFiles))
        request.modify = false;

    const bool textStyle = parser.isSet(o.font) || parser.isSet(o.fontSize) || parser.isSet(o.color) ||
                           parser.isSet(o.x) || parser.isSet(o.y) || parser.isSet(o.angle);
    if (textStyle && !parser.isSet(o.watermark))
        return {std::nullopt,
                QStringLiteral("--font, --font-size, --color, --x, --y and --angle need --watermark")};
    if (parser.isSet(o.watermark)) {
        // The watermark section's defaults: Arial, 12 points, black, 10 % from the left and the top.
        WatermarkSettings mark;
        mark.text = parser.value(o.watermark);
        mark.font = QStringLiteral("Arial");
        mark.sizePoints = 12;
        mark.xPercent = 10;
        mark.yPercent = 10;
        if (parser.isSet(o.font)) {
            if (parser.value(o.font).trimmed().isEmpty())
                return {std::nullopt,
                        invalid(QStringLiteral("font"), parser.value(o.font), QStringLiteral("a font name"))};
            mark.font = parser.value(o.font);
        }
        if (parser.isSet(o.fontSize)) {
            const auto value = wholeNumber(parser.value(o.fontSize), 1, 1000);
            if (!value)
                return {std::nullopt, invalid(QStringLiteral("font-size"), parser.value(o.fontSize),
                                              QStringLiteral("a whole number of points from 1 to 1000"))};
            mark.sizePoints = *value;
        }
        if (parser.isSet(o.color)) {
            const auto value = colour(parser.value(o.color));
            if (!value)
                return {std::nullopt, invalid(QStringLiteral("color"), parser.value(o.color),
                                              QStringLiteral("a colour written #RRGGBB"))};
            mark.color = *value;
        }
        if (parser.isSet(o.x)) {
            const auto value = number(parser.value(o.x), 0, 999);
            if (!value)
                return {std::nullopt, invalid(QStringLiteral("x"), parser.value(o.x),
                                              QStringLiteral("a percentage from 0 to 999"))};
            mark.xPercent = *value;
        }
        if (parser.isSet(o.y)) {
            const auto value = wholeNumber(parser.value(o.y), 0, 999);
            if (!value)
                return {std::nullopt, invalid(QStringLiteral("y"), parser.value(o.y),
                                              QStringLiteral("a whole percentage from 0 to 999"))};
            mark.yPercent = *value;
        }
        if (parser.isSet(o.angle)) {
            const auto value = number(parser.value(o.angle), 0, 359);
            if (!value)
                return {std::nullopt, invalid(QStringLiteral("angle"), parser.value(o.angle),
                                              QStringLiteral("degrees from 0 to 359"))};
            mark.angle = float(*value);
        }
        request.settings.watermark = mark;
    }

    if (parser.isSet(o.format)) {
        const QString value = parser.value(o.format);
        static const QStringList kinds{QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp"),
                                       QStringLiteral("avif"), QStringLiteral("keep")};
        if (!kinds.contains(value))
            return {std::nullopt,
                    invalid(QStringLiteral("format"), value, QStringLiteral("jpg, png, webp, avif or keep"))};
        request.format = value;
    }
    if (parser.isSet(o.metadata)) {
        const QString value = parser.value(o.metadata);
        if (value == QLatin1String("keep"))
            request.settings.metadata = MetadataChoice::KeepAll;
        else if (value == QLatin1String("no-location"))
            request.settings.metadata = MetadataChoice::NoLocation;
        else if (value == QLatin1String("strip"))
            request.settings.metadata = MetadataChoice::RemoveAll;
        else
            return {std::nullopt,
                    invalid(QStringLiteral("metadata"), value, QStringLiteral("keep, no-location or strip"))};
    }

    if (parser.isSet(o.out)) {
        if (parser.value(o.out).isEmpty())
            return {std::nullopt, invalid(QStringLiteral("out"), QString(), QStringLiteral("a folder"))};
        request.outFolder = parser.value(o.out);
    }
    request.workers = DefaultWorkerCount();
    if (parser.isSet(o.jobs)) {
        const auto value = wholeNumber(parser.value(o.jobs), 1, 256);
        if (!value)
            return {std::nullopt, invalid(QStringLiteral("jobs"), parser.value(o.jobs),
                                          QStringLiteral("a whole number from 1 to 256"))};
        request.workers = *value;
    }
    request.memoryBudget = DefaultMemoryBudget();
    if (parser.isSet(o.memory)) {
        const auto value = wholeNumber(parser.value(o.memory), 16, 16 << 20);
        if (!value)
            return {std::nullopt, invalid(QStringLiteral("memory"), parser.value(o.memory),
                                          QStringLiteral("a whole number of megabytes from 16 to 16777216"))};
        request.memoryBudget = qint64(*value) << 20;
    }

    if (parser.isSet(o.maxPixels)) {
        bool ok = false;
        const qint64 value = parser.value(o.maxPixels).trimmed().toLongLong(&ok);
        if (!ok || value < 1 || value > kMaxPixelLimit)
            return {std::nullopt, invalid(QStringLiteral("max-pixels"), parser.value(o.maxPixels),
                                          QStringLiteral("a whole number from 1 to %1").arg(kMaxPixelLimit))};
        request.settings.policy.maxPixels = value;
    }

    if (parser.isSet(o.report)) {
        if (parser.value(o.report) != QLatin1String("json"))
            return {std::nullopt,
                    invalid(QStringLiteral("report"), parser.value(o.report), QStringLiteral("json"))};
        request.jsonReport = true;
    }
    request.verbose = parser.isSet(o.verbose);

    if (parser.isSet(o.null) && !parser.isSet(o.filesFrom))
        return {std::nullopt, QStringLiteral("--null needs --files-from")};
    request.inputs = parser.positionalArguments();
    for (const QString& list : parser.values(o.filesFrom)) {
        QString problem;
        const std::optional<QStringList> names = readFileList(list, parser.isSet(o.null), &problem);
        if (!names)
            return {std::nullopt,
                    QStringLiteral("cannot read the file list '%1': %2").arg(PrintablePath(list), problem)};
        request.inputs += *names;
    }
    // An empty list is a script's "nothing to do", not a mistake.
    if (request.inputs.isEmpty() && !parser.isSet(o.filesFrom))
        return {std::nullopt, QStringLiteral("no input files or folders given")};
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

    // Two jobs never write the same file, and new files never replace an input. Names that differ only in
    // case are one file on a disk that ignores case (a memory card, a shared folder): they count as the
    // same output, except for two originals each modified in place, which are distinct files wherever
    // both exist.
    QSet<QString> sources;
    for (const BatchJob& job : jobs)
        sources.insert(pathKey(job.source));
    struct Claim {
        QString source; // the source that writes the output
        QString key;    // the output as named
        bool inPlace = false;
    };
    QHash<QString, Claim> claimed; // output, case folded -> who writes it
    for (BatchJob& job : jobs) {
        if (!job.refusal.isEmpty())
            continue;
        const QString key = pathKey(job.target);
        const bool inPlace = key == pathKey(job.source);
        if (const auto owner = claimed.constFind(key.toCaseFolded());
            owner != claimed.constEnd() && !(inPlace && owner->inPlace && owner->key != key)) {
            job.refusal = QStringLiteral("skipped: its output %1 is already the output of %2")
                              .arg(job.target, owner->source);
            continue;
        }
        // Another type written beside its original (a HEIC's JPEG) must not take the place of a picture
        // that is an input itself.
        if (request.modify && sources.contains(key) && key != pathKey(job.source)) {
            job.refusal =
                QStringLiteral("skipped: its output %1 would replace another original").arg(job.target);
            continue;
        }
        if (!request.modify && sources.contains(key)) {
            job.refusal = QStringLiteral("skipped: its output %1 would replace an original (use --modify to "
                                         "change originals)")
                              .arg(job.target);
            continue;
        }
        claimed.insert(key.toCaseFolded(), {job.source, key, inPlace});
    }
    return jobs;
}

} // namespace brimvale::cli
