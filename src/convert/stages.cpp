#include "convert/stages.h"

#include "convert/outputnames.h"
#include "imaging/fileblocks.h"
#include "imaging/imagewriter.h"
#include "state/sizepresets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <atomic>

namespace brimvale
{

namespace
{

constexpr int kThumbnailBox = 150;

void refuse(FileOutcome& outcome, RefusalCode code, const QString& reason, bool writeFailed = false)
{
    outcome.reason = reason;
    outcome.code = code;
    outcome.writeFailed = writeFailed;
}

ConversionPlan refused(ConversionPlan plan, RefusalCode code, const QString& reason, bool writeFailed = false)
{
    refuse(plan.outcome, code, reason, writeFailed);
    plan.step = ConversionPlan::Step::Refuse;
    return plan;
}

// A file's pages in words: "3 pages", or "3 frames" of an animation.
QString pagesOf(const PictureHeader& header)
{
    // Only files of several pages are described, so no singular form is needed in English.
    return header.animation ? QCoreApplication::translate("Conversion", "%n frames", nullptr, header.pages)
                            : QCoreApplication::translate("Conversion", "%n pages", nullptr, header.pages);
}

// What of the source a conversion loses, said where it is found: an original is never replaced by less of
// itself (false, with the refusal in `outcome`); a new file says what it left out.
bool takeLoss(FileOutcome& outcome, bool replacesOriginal, const QStringList& lost)
{
    if (lost.isEmpty())
        return true;
    const QString said = lost.join(QStringLiteral("; "));
    if (replacesOriginal) {
        refuse(outcome, RefusalCode::WouldLose, said + QStringLiteral("; left as it is"));
        return false;
    }
    outcome.dropped = outcome.dropped.isEmpty() ? said : outcome.dropped + QStringLiteral("; ") + said;
    return true;
}

// What of a source described by `header` a file in `format` cannot hold, in words for the user:
// "3 frames" or "16 bits a sample". Empty when it holds everything.
QStringList beyondTheFormat(const PictureHeader& header, OutputFormat format)
{
    QStringList lost;
    const QString pages = pagesOf(header);
    if (header.pages > 1 && !HoldsPages(format))
        lost << QCoreApplication::translate("Conversion", "has %1, and a %2 file holds one")
                    .arg(pages, FormatName(format));
    else if (header.pages > PagesToRead(header))
        lost << QCoreApplication::translate("Conversion", "has %1, and only the first %2 are kept")
                    .arg(pages)
                    .arg(PagesToRead(header));
    else if (header.pages > 1 && !header.pagesTogether)
        // Only the first page is written: the user is told which one, and its size, to find it again.
        lost << (header.pagesDiffer
                     ? QCoreApplication::translate(
                           "Conversion", "has %1 of different sizes, and only the first (%2 by %3) is kept")
                     : QCoreApplication::translate(
                           "Conversion",
                           "has %1 with too many pixels together, and only the first (%2 by %3) "
                           "is kept"))
                    .arg(pages)
                    .arg(header.width)
                    .arg(header.height);
    if (header.deep && !HoldsDeepSamples(format))
        lost << QCoreApplication::translate("Conversion", "has 16 bits a sample, and a %1 file holds 8")
                    .arg(FormatName(format));
    return lost;
}

// The same for an edited picture (one page, 8 bits) written over the file described by `header`.
QStringList beyondThePicture(const PictureHeader& header)
{
    QStringList lost;
    if (header.pages > 1)
        lost << QCoreApplication::translate("Conversion", "has %1, and the edited picture is one")
                    .arg(pagesOf(header));
    if (header.deep)
        lost << QCoreApplication::translate("Conversion", "has 16 bits a sample, and the edited picture 8");
    return lost;
}

// A page, or each page of a tall image of pages, with the text mark and then the logo drawn on it.
vips::VImage markedPages(const vips::VImage& image, const std::optional<WatermarkSettings>& mark,
                         const std::optional<vips::VImage>& logo, const LogoSettings& logoSettings)
{
    return ForEachPage(image, [&](const vips::VImage& page) {
        const vips::VImage text = mark ? WaterMarkit(page, *mark) : page;
        return logo ? DrawLogo(text, *logo, logoSettings) : text;
    });
}

// The centred `size` of each page of `image` (a fill cuts what overhangs its box on both sides alike).
vips::VImage centreOfEachPage(const vips::VImage& image, QSize size)
{
    return ForEachPage(image, [&](const vips::VImage& page) {
        return page.crop((page.width() - size.width()) / 2, (page.height() - size.height()) / 2, size.width(),
                         size.height());
    });
}

// The format a file's first bytes show, of the writer table's formats: only their files are kept byte
// for byte when nothing changes.
OutputFormat contentFormat(const QString& path)
{
    const FormatInfo* info = FormatOfFile(path);
    return info && info->writerTable ? info->format : OutputFormat::None;
}

// Whether the metadata choice leaves the picture file's metadata and colour profile as they are: only
// then may its bytes be kept (a location, for one, must not travel in a copy). Under "keep" everything
// stays but a profile to convert; otherwise the file may hold nothing libvips does not report (a
// comment, XMP in a GIF, a vendor's block), and nothing of what it reports that the choice takes away.
bool metadataKeptAsIs(const QString& path, MetadataChoice choice, OutputFormat format)
{
    if (choice != MetadataChoice::KeepAll) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || HoldsMoreThanExifAndProfile(file.readAll()))
            return false;
    }
    bool kept = false;
    RunVipsStep([&] {
        const vips::VImage header =
            vips::VImage::new_from_file(QFile::encodeName(path).constData(),
                                        vips::VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL));
        kept = MetadataKeptAsIs(header, choice, format);
        return header;
    });
    return kept;
}

// A size limit in bytes: KB here are of 1000 bytes, as the results window counts a file's size.
qint64 limitBytes(int maxKb)
{
    return qint64(maxKb) * 1000;
}

// The JPEG or WebP of `image` within `maxKb`: the highest quality from `quality` down to
// kLowestTargetQuality that fits, by halving the range (about seven encodes for quality 75). `usedQuality`
// tells which one; quality 10 (or `quality`, when lower) when none fits, with `over` set.
QByteArray encodedWithin(const vips::VImage& image, OutputFormat format, int quality, int maxKb,
                         int* usedQuality, bool* over)
{
    const qint64 limit = limitBytes(maxKb);
    QByteArray bytes = EncodeImage(image, format, quality);
    *usedQuality = quality;
    *over = false;
    if (bytes.isEmpty() || bytes.size() <= limit)
        return bytes;
    QByteArray best;
    int low = kLowestTargetQuality;
    int high = quality - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        QByteArray tried = EncodeImage(image, format, middle);
        if (tried.isEmpty())
            return tried;
        if (tried.size() <= limit) {
            best = std::move(tried);
            *usedQuality = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (!best.isEmpty())
        return best;
    *over = true;
    if (quality <= kLowestTargetQuality)
        return bytes;
    *usedQuality = kLowestTargetQuality;
    return EncodeImage(image, format, kLowestTargetQuality);
}

// Whether the regular file at `path` already holds exactly `bytes` (an earlier run's output of the same
// picture, as the outputs are deterministic): then there is nothing to replace, and nothing to say.
std::optional<FileIdentity> alreadyHolds(const QString& path, const QByteArray& bytes)
{
    const std::optional<FileIdentity> there = IdentityOf(path);
    if (!there || there->size != bytes.size() || !ReplaceProblem(path).isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes || IdentityOf(path) != there)
        return std::nullopt;
    return there;
}

// An output already holding the new bytes still takes the source's date when the dates are kept: it may be
// an earlier run's, made without that choice. Its identity is read again, as undo checks it.
FileIdentity datedAsPlanned(const FileIdentity& there, const QString& path, const ConversionPlan& plan)
{
    if (!plan.sourceModified || (there.modified.tv_sec == plan.sourceModified->tv_sec &&
                                 there.modified.tv_nsec == plan.sourceModified->tv_nsec))
        return there;
    SetModificationTime(path, *plan.sourceModified);
    return IdentityOf(path).value_or(there);
}

void addNote(FileOutcome& outcome, const QString& note)
{
    outcome.note = outcome.note.isEmpty() ? note : outcome.note + QStringLiteral("; ") + note;
}

// A new file that took the place of one already there says so, and where its old bytes went.
void noteReplaced(const WriteResult& written, FileOutcome& outcome)
{
    if (!written.replaced)
        return;
    outcome.trashedOriginal = written.trashed;
    outcome.replacedExisting = true;
    const QString name = QFileInfo(outcome.target).fileName();
    addNote(outcome,
            written.trashed.isNull()
                ? QCoreApplication::translate("Conversion", "replaced the existing %1").arg(name)
                : QCoreApplication::translate("Conversion", "replaced the existing %1 (kept in the Trash)")
                      .arg(name));
}

// A picture of a type none of the writer table's seven formats is (HEIC, AVIF, WebP, ...).
bool outsideTheWriterTable(const QString& path)
{
    const FormatInfo* own = FormatInfoForExtension(FileSuffix(path));
    return !own || !own->writerTable;
}

// Whether the file `source` already is what the plan asks for, so its bytes can stay as they are. The
// keep-own-size marker is no target a picture can already be at: it asks for the quality and format rules
// alone, so those pictures are encoded anew as always.
bool alreadyAsAsked(const QString& source, const ConversionPlan& plan, const ConversionSettings& settings)
{
    return settings.width != kKeepOriginalSize && !settings.watermark && !settings.extra.logo.isOn() &&
           plan.size == plan.outcome.sourceSize && plan.resize == plan.size && plan.header.upright &&
           plan.header.pages == 1 && contentFormat(source) == plan.format &&
           !(plan.withinMaxKb && QFileInfo(source).size() > limitBytes(settings.extra.maxKb)) &&
           metadataKeptAsIs(source, settings.metadata, plan.format);
}

std::atomic<qint64> sourceDecodes{0};

// What of the source's pages and depth the plan's format holds.
PagesAndDepth keptBy(const ConversionPlan& plan)
{
    return {HoldsPages(plan.format) && plan.header.pagesTogether, HoldsDeepSamples(plan.format)};
}

// The source decoded and scaled to the plan's whole size, keeping `keep`.
LoadResult decodeSource(const ConversionSource& source, const ConversionPlan& plan,
                        const ConversionSettings& settings, const PagesAndDepth& keep)
{
    ++sourceDecodes;
    return source.picture.isNull() ? LoadResized(source.path, plan.header, plan.resize, settings.policy, keep)
                                   : ResizedCopy(source.picture.image(), plan.resize);
}

// Whether a shared decode can make the plan's picture without enlarging it on either side.
bool servesThePlan(const vips::VImage& decoded, const ConversionPlan& plan)
{
    return decoded.width() >= plan.resize.width() &&
           decoded.height() / PageCount(decoded) >= plan.resize.height();
}

// The plan's whole picture made from a larger decode of the source: only the first page where the format
// holds one, 8 bits a sample where it holds no more, each page resized on its own.
LoadResult fromTheDecode(const vips::VImage& decoded, const ConversionPlan& plan, const PagesAndDepth& keep)
{
    const bool whole = PageCount(decoded) == 1 || keep.allPages;
    if (whole && (keep.deep || decoded.format() == VIPS_FORMAT_UCHAR) &&
        decoded.width() == plan.resize.width() &&
        decoded.height() / PageCount(decoded) == plan.resize.height())
        return LoadResult(decoded, QString());
    return RunVipsStep([&] {
        vips::VImage work = decoded;
        if (!keep.allPages && PageCount(work) > 1)
            work = work.crop(0, 0, work.width(), work.height() / PageCount(work));
        if (!keep.deep && work.format() != VIPS_FORMAT_UCHAR)
            work = ToDisplayable(work, false);
        return DecodeOnThisThread(ForEachPage(work, [&](const vips::VImage& page) {
            return ResizeExact(page, plan.resize.width(), plan.resize.height());
        }));
    });
}

// Whether an output of the source at `source` may be its bytes instead, when those are fewer: the choice
// is on, and the output would show nothing the source does not (its format and size, upright, one page,
// no watermark, the metadata as the choice leaves it).
bool mayKeepSourceBytes(const QString& source, const ConversionPlan& plan, const ConversionSettings& settings)
{
    return settings.extra.neverLarger && !settings.watermark && !settings.extra.logo.isOn() &&
           plan.size == plan.outcome.sourceSize && plan.resize == plan.size && plan.header.upright &&
           plan.header.pages == 1 && contentFormat(source) == plan.format &&
           metadataKeptAsIs(source, settings.metadata, plan.format);
}

} // namespace

qint64 SourceDecodes()
{
    return sourceDecodes.load();
}

ConversionPlan DecideConversion(const ConversionSource& source, const QString& target,
                                const ConversionSettings& settings)
{
    ConversionPlan plan;
    plan.outcome.source = source.path;
    plan.outcome.target = target;

    plan.format = FormatForExtension(FileSuffix(target));
    if (plan.format == OutputFormat::None)
        return refused(plan, RefusalCode::NoWriter,
                       QCoreApplication::translate("Conversion", "no writer for this file type"), true);

    // An original about to be replaced is pinned as it is now, before it is read: whatever another program
    // does to it from here on, the conversion must not land over a newer file or bring back a deleted one.
    if (!source.path.isEmpty() &&
        QFileInfo(target).absoluteFilePath() == QFileInfo(source.path).absoluteFilePath())
        plan.original = IdentityOf(source.path);

    // A picture written beside its original as another type (a HEIC's JPEG in modify mode, or any
    // format change there) never takes the place of a file already there: it may be another original,
    // and the run was only asked to modify this one.
    const bool besideSource = !source.path.isEmpty() && BesideTheOriginal(source.path, target);
    plan.beside = besideSource && outsideTheWriterTable(source.path);
    if (besideSource && IdentityOf(target))
        return refused(plan, RefusalCode::TargetExists,
                       QCoreApplication::translate("Conversion", "%1 is already there; left as it is")
                           .arg(QFileInfo(target).fileName()),
                       true);

    // Taken before anything is read, as the original is pinned: the time the user's file had.
    if (settings.extra.keepDates && !source.path.isEmpty())
        plan.sourceModified = ModificationTimeOf(source.path);

    QStringList lost;
    if (source.picture.isNull()) {
        plan.header = ReadPictureHeader(source.path, settings.policy);
        if (!plan.header.error.isEmpty())
            return refused(plan, plan.header.code, plan.header.error);
        plan.outcome.sourceSize = plan.header.swapsAxes ? QSize(plan.header.height, plan.header.width)
                                                        : QSize(plan.header.width, plan.header.height);
        lost = beyondTheFormat(plan.header, plan.format);
    } else {
        plan.outcome.sourceSize = QSize(source.picture.width(), source.picture.height());
        if (!source.path.isEmpty())
            lost = beyondThePicture(ReadPictureHeader(source.path, settings.policy));
    }
    // An original is never replaced by less of itself; a new file says what it left out.
    if (!takeLoss(plan.outcome, plan.original.has_value(), lost)) {
        plan.step = ConversionPlan::Step::Refuse;
        return plan;
    }

    QString problem;
    const FittedPicture fit =
        FitPicture(plan.outcome.sourceSize.width(), plan.outcome.sourceSize.height(), settings, &problem);
    if (fit.size.isEmpty())
        return refused(plan, RefusalCode::InvalidSize, problem);
    plan.size = fit.size;
    plan.resize = fit.resize;
    // Judged before anything is decoded: libheif takes a whole grid in one call, which no check between
    // strips can stop once it has begun.
    if (source.picture.isNull()) {
        if (const Refusal refusal = MemoryRefusal(plan.header, plan.resize, settings); !refusal.isEmpty())
            return refused(plan, refusal.code, refusal.words);
    }

    plan.withinMaxKb =
        (plan.format == OutputFormat::Jpeg || plan.format == OutputFormat::Webp) && settings.extra.maxKb > 0;
    plan.step = source.picture.isNull() && alreadyAsAsked(source.path, plan, settings)
                    ? ConversionPlan::Step::CopyAsIs
                    : ConversionPlan::Step::Convert;
    plan.sourceIfSmaller = plan.step == ConversionPlan::Step::Convert && source.picture.isNull() &&
                           mayKeepSourceBytes(source.path, plan, settings);
    return plan;
}

FileOutcome CopyAsIs(const ConversionSource& source, const ConversionPlan& plan,
                     const ConversionSettings& settings, bool wantThumbnail)
{
    FileOutcome outcome = plan.outcome;
    outcome.size = plan.size;
    outcome.note = QCoreApplication::translate("Conversion", "already at size");
    if (wantThumbnail) {
        const LoadResult small =
            LoadResized(source.path, plan.header, FittedSize(plan.size, QSize(kThumbnailBox, kThumbnailBox)),
                        settings.policy);
        if (small.image)
            outcome.thumbnail = ThumbnailOf(*small.image, kThumbnailBox);
    }
    if (plan.original) {
        // Left alone only where it could have been replaced: a link or a read-only original is refused
        // as any conversion of it would be.
        if (const QString refusal = ReplaceProblem(outcome.target); !refusal.isEmpty()) {
            outcome.note.clear();
            refuse(outcome, RefusalCode::CannotReplace, refusal, true);
            return outcome;
        }
        outcome.written = true;
        return outcome;
    }
    QFile file(source.path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.isEmpty() || file.error() != QFileDevice::NoError) {
        refuse(outcome, RefusalCode::NoPermission,
               QCoreApplication::translate("Conversion", "could not be read"));
        return outcome;
    }
    if (const std::optional<FileIdentity> same = alreadyHolds(outcome.target, bytes)) {
        outcome.written = true;
        outcome.writtenFile = datedAsPlanned(*same, outcome.target, plan);
        return outcome;
    }
    const WriteResult copied = WriteFileBytes(bytes, outcome.target, std::nullopt,
                                              settings.extra.keepReplacedInTrash, plan.sourceModified);
    if (!copied.ok) {
        refuse(outcome, RefusalCode::WriteFailed, copied.error, true);
        return outcome;
    }
    outcome.written = true;
    outcome.writtenFile = copied.written;
    noteReplaced(copied, outcome);
    return outcome;
}

std::optional<vips::VImage> RenderConversion(const ConversionSource& source, const ConversionPlan& plan,
                                             const ConversionSettings& settings, bool wantThumbnail,
                                             FileOutcome& outcome, SharedDecode* decode)
{
    const PagesAndDepth keep = keptBy(plan);
    LoadResult resized;
    if (!decode) {
        resized = decodeSource(source, plan, settings, keep);
    } else {
        if (!decode->tried) {
            decode->tried = true;
            const LoadResult decoded = decodeSource(source, plan, settings, decode->keep);
            if (decoded.image)
                decode->image = decoded.image;
            else
                decode->failure = decoded;
        }
        if (!decode->image)
            resized = decode->failure;
        else
            resized = servesThePlan(*decode->image, plan) ? fromTheDecode(*decode->image, plan, keep)
                                                          : decodeSource(source, plan, settings, keep);
    }
    outcome.detail = resized.detail;
    if (!resized.image) {
        refuse(outcome, source.picture.isNull() ? resized.code : RefusalCode::ConversionFailed,
               source.picture.isNull() ? resized.error
                                       : QCoreApplication::translate("Conversion", "could not be converted"));
        return std::nullopt;
    }
    vips::VImage image = *resized.image;
    // A loader may hand over fewer pages than its header counts: said like any other loss, and an
    // original is never replaced by the shorter file.
    if (keep.allPages && source.picture.isNull() && PageCount(image) < PagesToRead(plan.header) &&
        !takeLoss(outcome, plan.original.has_value(),
                  {QCoreApplication::translate("Conversion", "has %1, and only the first %2 could be read")
                       .arg(pagesOf(plan.header))
                       .arg(PageCount(image))}))
        return std::nullopt;

    // A logo the user asked for that cannot be drawn stops the file: a picture without its mark would
    // pass for a finished one.
    std::optional<vips::VImage> logo;
    if (settings.extra.logo.isOn()) {
        QString problem;
        logo = PrepareLogo(settings.extra.logo, QSize(image.width(), image.height() / PageCount(image)),
                           image.format() == VIPS_FORMAT_USHORT, &problem);
        if (!logo) {
            refuse(outcome, RefusalCode::LogoFailed, problem);
            return std::nullopt;
        }
    }

    // The metadata and colour are settled first, so the watermark is drawn in the output's colours; it
    // keeps what the file says of the picture.
    const LoadResult finished = RunVipsStep([&] {
        const vips::VImage whole = plan.resize == plan.size ? image : centreOfEachPage(image, plan.size);
        const vips::VImage shared = WithMetadata(whole, settings.metadata, plan.format);
        return settings.watermark || logo ? markedPages(shared, settings.watermark, logo, settings.extra.logo)
                                          : shared;
    });
    if (!finished.image) {
        refuse(outcome, RefusalCode::ConversionFailed,
               QCoreApplication::translate("Conversion", "could not be converted"));
        return std::nullopt;
    }
    image = *finished.image;

    if (wantThumbnail)
        outcome.thumbnail =
            ThumbnailOf(image.crop(0, 0, image.width(), image.height() / PageCount(image)), kThumbnailBox);
    return image;
}

QByteArray EncodeConversion(const vips::VImage& image, const ConversionPlan& plan,
                            const ConversionSettings& settings, FileOutcome& outcome)
{
    int quality = settings.quality;
    bool fullColourKept = false;
    const QByteArray bytes =
        plan.withinMaxKb
            ? encodedWithin(image, plan.format, settings.quality, settings.extra.maxKb, &quality,
                            &outcome.overTarget)
            : EncodeImage(image, plan.format, quality, settings.extra.smallerPng, &fullColourKept);
    if (bytes.isEmpty()) {
        refuse(outcome, RefusalCode::EncodeFailed,
               QCoreApplication::translate("Conversion", "could not be encoded"), true);
        return bytes;
    }
    if (plan.sourceIfSmaller && bytes.size() > QFileInfo(outcome.source).size()) {
        QFile file(outcome.source);
        const QByteArray own = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Only the file as it was read: one that changed or cannot be read now is not what was converted.
        if (!own.isEmpty() && file.error() == QFileDevice::NoError && own.size() < bytes.size() &&
            (!plan.original || IdentityOf(outcome.source) == plan.original)) {
            outcome.keptSourceBytes = true;
            outcome.overTarget = plan.withinMaxKb && own.size() > limitBytes(settings.extra.maxKb);
            outcome.note = QCoreApplication::translate(
                "Conversion", "kept the original's bytes: the new file would have been larger");
            return own;
        }
    }
    // A smaller PNG is a promise about the look: where fewer colours would have shown, the user is told
    // that this file kept them all.
    if (fullColourKept)
        addNote(outcome, QCoreApplication::translate(
                             "Conversion", "kept the full-colour PNG: fewer colours would have shown"));
    if (plan.withinMaxKb)
        outcome.note = outcome.overTarget
                           ? QCoreApplication::translate("Conversion", "over %1 KB even at quality %2")
                                 .arg(settings.extra.maxKb)
                                 .arg(quality)
                           : QCoreApplication::translate("Conversion", "quality %1 for at most %2 KB")
                                 .arg(quality)
                                 .arg(settings.extra.maxKb);
    return bytes;
}

void WriteConversion(const QByteArray& bytes, QSize pageSize, const ConversionPlan& plan,
                     const ConversionSettings& settings, FileOutcome& outcome)
{
    // An original that keeps its own bytes stays where it is, untouched, as one already at size does;
    // refused only where it could not have been replaced.
    if (plan.original && outcome.keptSourceBytes) {
        if (const QString refusal = ReplaceProblem(outcome.target); !refusal.isEmpty()) {
            outcome.note.clear();
            refuse(outcome, RefusalCode::CannotReplace, refusal, true);
            return;
        }
        outcome.written = true;
        outcome.writtenFile = *plan.original;
        outcome.size = pageSize;
        return;
    }
    // A file already at a new file's name goes to the Trash as a replaced original does, unless it
    // already is this very output.
    const std::optional<FileIdentity> same =
        plan.original ? std::nullopt : alreadyHolds(outcome.target, bytes);
    const WriteResult written =
        same ? WriteResult{true, QString(), {}, datedAsPlanned(*same, outcome.target, plan)}
             : WriteFileBytes(bytes, outcome.target, plan.original, settings.extra.keepReplacedInTrash,
                              plan.sourceModified);
    if (!written.ok) {
        refuse(outcome, RefusalCode::WriteFailed, written.error, true);
        return;
    }
    outcome.written = true;
    outcome.trashedOriginal = written.trashed;
    outcome.writtenFile = written.written;
    outcome.besideOriginal = plan.beside;
    if (plan.beside)
        addNote(outcome,
                QCoreApplication::translate("Conversion", "the original is kept; written beside it as %1")
                    .arg(QFileInfo(outcome.target).fileName()));
    if (!plan.original)
        noteReplaced(written, outcome);
    outcome.size = pageSize;
}

} // namespace brimvale
