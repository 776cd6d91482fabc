#include "convert/conversion.h"

#include "convert/outputnames.h"
#include "imaging/imagewriter.h"
#include "state/sizepresets.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace brimvale
{

namespace
{

constexpr int kThumbnailBox = 150;

FileOutcome refuse(FileOutcome outcome, const QString& reason)
{
    outcome.reason = reason;
    return outcome;
}

// What of a source described by `header` a file in `format` cannot hold, in words for the user:
// "3 frames" or "16 bits a sample". Empty when it holds everything.
QStringList beyondTheFormat(const PictureHeader& header, OutputFormat format)
{
    QStringList lost;
    const QString pages = QStringLiteral("%1 %2")
                              .arg(header.pages)
                              .arg(header.animation ? QStringLiteral("frames") : QStringLiteral("pages"));
    if (header.pages > 1 && !HoldsPages(format))
        lost << QStringLiteral("has %1, and a %2 file holds one").arg(pages, FormatName(format));
    else if (header.pages > 1 && !header.pagesTogether)
        lost << QStringLiteral("has %1 of different sizes or too many pixels together").arg(pages);
    if (header.deep && !HoldsDeepSamples(format))
        lost << QStringLiteral("has 16 bits a sample, and a %1 file holds 8").arg(FormatName(format));
    return lost;
}

// The same for an edited picture (one page, 8 bits) written over the file described by `header`.
QStringList beyondThePicture(const PictureHeader& header)
{
    QStringList lost;
    if (header.pages > 1)
        lost << QStringLiteral("has %1 %2, and the edited picture is one")
                    .arg(header.pages)
                    .arg(header.animation ? QStringLiteral("frames") : QStringLiteral("pages"));
    if (header.deep)
        lost << QStringLiteral("has 16 bits a sample, and the edited picture 8");
    return lost;
}

// A page, or each page of a tall image of pages, with the watermark drawn on it.
vips::VImage markedPages(const vips::VImage& image, const WatermarkSettings& mark)
{
    return ForEachPage(image, [&](const vips::VImage& page) { return WaterMarkit(page, mark); });
}

// The format a file's first bytes show, for the formats that are written unchanged when nothing changes.
OutputFormat contentFormat(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return OutputFormat::None;
    const QByteArray head = file.read(4);
    if (head.startsWith("\xFF\xD8\xFF"))
        return OutputFormat::Jpeg;
    if (head == "\x89PNG")
        return OutputFormat::Png;
    if (head == "GIF8")
        return OutputFormat::Gif;
    if (head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4))
        return OutputFormat::Tiff;
    if (head.startsWith("BM"))
        return OutputFormat::Bmp;
    return OutputFormat::None;
}

// Whether the metadata choice leaves the picture file's metadata and colour profile as they are: only
// then may its bytes be kept (a location, for one, must not travel in a copy).
bool metadataKeptAsIs(const QString& path, MetadataChoice choice, OutputFormat format)
{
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

// A picture of a type none of the writer table's seven formats is (HEIC, AVIF, WebP, ...).
bool outsideTheWriterTable(const QString& path)
{
    const OutputFormat own = FormatForExtension(FileSuffix(path));
    return own == OutputFormat::None || own == OutputFormat::Webp || own == OutputFormat::Avif;
}

} // namespace

int JpegQuality(const QString& quality)
{
    bool ok = false;
    const qint32 value = Value(quality).toInt32(&ok);
    return ok ? value : 75;
}

ConversionSettings ConversionSettingsFromState(const SharedState& state)
{
    ConversionSettings settings;
    settings.width = state.NewWidth.toInt32();
    settings.height = state.NewHeight.toInt32();
    settings.keepAspect = state.KeepAspect == 1;
    settings.quality = JpegQuality(state.Quality);
    settings.extra = state.Extra;
    settings.metadata = state.Extra.metadata;
    if (state.WatermarkOn)
        settings.watermark = WatermarkFromState(state);
    return settings;
}

QSize TargetSizeFor(int sourceWidth, int sourceHeight, const ConversionSettings& settings, QString* problem)
{
    const bool ownSize = settings.width == kKeepOriginalSize;
    int width = ownSize ? sourceWidth : settings.width;
    // The proportional height is worked out in floating point, rounded as it will be made, before any
    // check: a huge width must be refused, not overflow into a small number, and the limits hold for the
    // size that is really made. A height that rounds to nothing is one row.
    double height = ownSize ? sourceHeight : settings.height;
    if (!ownSize && settings.keepAspect)
        height =
            sourceWidth > 0 ? std::max(1.0, std::round(double(sourceHeight) * width / sourceWidth)) : 0.0;
    if (settings.extra.neverEnlarge && !ownSize) {
        if (settings.keepAspect && width > sourceWidth) {
            width = sourceWidth;
            height = sourceHeight;
        } else if (!settings.keepAspect) {
            width = std::min(width, sourceWidth);
            height = std::min(height, double(sourceHeight));
        }
    }
    QString reason;
    if (width < 1 || height < 1)
        reason = QStringLiteral("the size %1 by %2 cannot be used").arg(width).arg(std::llround(height));
    else if (width > kLargestSide || height > kLargestSide ||
             double(width) * height > double(settings.policy.maxPixels))
        reason = QStringLiteral("the size %1 by %2 is too large").arg(width).arg(std::llround(height));
    if (reason.isEmpty())
        return QSize(width, int(height));
    if (problem)
        *problem = reason;
    return QSize();
}

qint64 ConversionMemoryEstimate(const QString& source, const ConversionSettings& settings)
{
    constexpr qint64 kFixed = 8 << 20; // libvips' per-pipeline buffers, the file's header, the thumbnail
    const PictureHeader header = ReadPictureHeader(source, settings.policy);
    if (!header.error.isEmpty())
        return kFixed;
    const QSize upright =
        header.swapsAxes ? QSize(header.height, header.width) : QSize(header.width, header.height);
    const QSize target = TargetSizeFor(upright.width(), upright.height(), settings);
    if (target.isEmpty())
        return kFixed;
    const qint64 pages = header.pagesTogether ? header.pages : 1;
    const qint64 sample = header.deep ? 2 : 1;
    // The resized picture in memory, and the encoded file (at most about as large) before it is written.
    const qint64 output = qint64(target.width()) * target.height() * pages * 3 * sample * 2;
    return kFixed + header.decoderBytes * pages + output;
}

FileOutcome Convert(const ConversionSource& source, const QString& target, const ConversionSettings& settings,
                    bool wantThumbnail)
{
    FileOutcome outcome;
    outcome.source = source.path;
    outcome.target = target;

    const OutputFormat format = FormatForExtension(FileSuffix(target));
    if (format == OutputFormat::None) {
        outcome.writeFailed = true;
        return refuse(outcome, QStringLiteral("no writer for this file type"));
    }

    // An original about to be replaced is pinned as it is now, before it is read: whatever another program
    // does to it from here on, the conversion must not land over a newer file or bring back a deleted one.
    std::optional<FileIdentity> original;
    if (!source.path.isEmpty() &&
        QFileInfo(target).absoluteFilePath() == QFileInfo(source.path).absoluteFilePath())
        original = IdentityOf(source.path);

    // A picture written beside its original as another type (a HEIC's JPEG in modify mode) never takes
    // the place of a file already there: it may be another original.
    const bool beside = !source.path.isEmpty() && BesideTheOriginal(source.path, target) &&
                        outsideTheWriterTable(source.path);
    if (beside && QFileInfo(target).exists()) {
        outcome.writeFailed = true;
        return refuse(outcome,
                      QStringLiteral("%1 is already there; left as it is").arg(QFileInfo(target).fileName()));
    }

    PictureHeader header;
    QStringList lost;
    if (source.picture.isNull()) {
        header = ReadPictureHeader(source.path, settings.policy);
        if (!header.error.isEmpty())
            return refuse(outcome, header.error);
        outcome.sourceSize =
            header.swapsAxes ? QSize(header.height, header.width) : QSize(header.width, header.height);
        lost = beyondTheFormat(header, format);
    } else {
        outcome.sourceSize = QSize(source.picture.width(), source.picture.height());
        if (!source.path.isEmpty())
            lost = beyondThePicture(ReadPictureHeader(source.path, settings.policy));
    }
    // An original is never replaced by less of itself; a new file says what it left out.
    if (!lost.isEmpty() && original)
        return refuse(outcome, lost.join(QStringLiteral("; ")) + QStringLiteral("; left as it is"));
    outcome.dropped = lost.join(QStringLiteral("; "));

    QString problem;
    const QSize size =
        TargetSizeFor(outcome.sourceSize.width(), outcome.sourceSize.height(), settings, &problem);
    if (size.isEmpty())
        return refuse(outcome, problem);

    // Nothing to change: the bytes as they are, copied to a new file or left where they are. The
    // keep-own-size marker is no target a picture can already be at: it asks for the quality and format
    // rules alone, so those pictures are encoded anew as always.
    const bool maxKbApplies =
        (format == OutputFormat::Jpeg || format == OutputFormat::Webp) && settings.extra.maxKb > 0;
    if (source.picture.isNull() && settings.width != kKeepOriginalSize && !settings.watermark &&
        size == outcome.sourceSize && header.upright && header.pages == 1 &&
        contentFormat(source.path) == format &&
        !(maxKbApplies && QFileInfo(source.path).size() > limitBytes(settings.extra.maxKb)) &&
        metadataKeptAsIs(source.path, settings.metadata, format)) {
        outcome.size = size;
        outcome.note = QStringLiteral("already at size");
        if (wantThumbnail) {
            const LoadResult small = LoadResized(
                source.path, header, FittedSize(size, QSize(kThumbnailBox, kThumbnailBox)), settings.policy);
            if (small.image)
                outcome.thumbnail = ThumbnailOf(*small.image, kThumbnailBox);
        }
        if (original) {
            // Left alone only where it could have been replaced: a link or a read-only original is
            // refused as any conversion of it would be.
            if (const QString refusal = ReplaceProblem(target); !refusal.isEmpty()) {
                outcome.writeFailed = true;
                outcome.note.clear();
                return refuse(outcome, refusal);
            }
            outcome.written = true;
            return outcome;
        }
        QFile file(source.path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes.isEmpty() || file.error() != QFileDevice::NoError)
            return refuse(outcome, QStringLiteral("could not be read"));
        const WriteResult copied = WriteFileBytes(bytes, target);
        if (!copied.ok) {
            outcome.writeFailed = true;
            return refuse(outcome, copied.error);
        }
        outcome.written = true;
        outcome.writtenFile = copied.written;
        return outcome;
    }

    const PagesAndDepth keep{HoldsPages(format) && header.pagesTogether, HoldsDeepSamples(format)};
    LoadResult resized = source.picture.isNull()
                             ? LoadResized(source.path, header, size, settings.policy, keep)
                             : ResizedCopy(source.picture.image(), size);
    outcome.detail = resized.detail;
    if (!resized.image)
        return refuse(outcome,
                      source.picture.isNull() ? resized.error : QStringLiteral("could not be converted"));
    vips::VImage image = *resized.image;

    if (settings.watermark) {
        const LoadResult marked = RunVipsStep([&] { return markedPages(image, *settings.watermark); });
        if (!marked.image)
            return refuse(outcome, QStringLiteral("could not be converted"));
        image = *marked.image;
    }
    const LoadResult shared = RunVipsStep([&] { return WithMetadata(image, settings.metadata, format); });
    if (!shared.image)
        return refuse(outcome, QStringLiteral("could not be converted"));
    image = *shared.image;

    const int pages = PageCount(image);
    if (wantThumbnail)
        outcome.thumbnail =
            ThumbnailOf(image.crop(0, 0, image.width(), image.height() / pages), kThumbnailBox);

    int quality = settings.quality;
    const QByteArray bytes = maxKbApplies ? encodedWithin(image, format, settings.quality,
                                                          settings.extra.maxKb, &quality, &outcome.overTarget)
                                          : EncodeImage(image, format, quality);
    if (bytes.isEmpty()) {
        outcome.writeFailed = true;
        return refuse(outcome, QStringLiteral("could not be encoded"));
    }
    if (maxKbApplies)
        outcome.note =
            outcome.overTarget
                ? QStringLiteral("over %1 KB even at quality %2").arg(settings.extra.maxKb).arg(quality)
                : QStringLiteral("quality %1 for at most %2 KB").arg(quality).arg(settings.extra.maxKb);
    const WriteResult written =
        WriteFileBytes(bytes, target, original, original && settings.extra.keepReplacedInTrash);
    if (!written.ok) {
        outcome.writeFailed = true;
        return refuse(outcome, written.error);
    }
    outcome.written = true;
    outcome.trashedOriginal = written.trashed;
    outcome.writtenFile = written.written;
    outcome.besideOriginal = beside;
    if (beside) {
        const QString kept =
            QStringLiteral("the original is kept; written beside it as %1").arg(QFileInfo(target).fileName());
        outcome.note = outcome.note.isEmpty() ? kept : outcome.note + QStringLiteral("; ") + kept;
    }
    outcome.size = QSize(image.width(), image.height() / pages);
    return outcome;
}

FileOutcome ConvertFile(const QString& source, const QString& target, const ConversionSettings& settings,
                        bool wantThumbnail)
{
    return Convert({source, Picture()}, target, settings, wantThumbnail);
}

} // namespace brimvale
