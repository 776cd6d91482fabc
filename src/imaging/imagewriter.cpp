#include "imaging/imagewriter.h"

#include "imaging/imageload.h"
#include "imaging/jpegwriter.h"
#include "imaging/metadata.h"
#include "imaging/pipeline.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace brimvale
{

namespace
{

QByteArray fromBlob(VipsBlob* blob)
{
    size_t length = 0;
    const void* data = vips_blob_get(blob, &length);
    QByteArray bytes(static_cast<const char*>(data), qsizetype(length));
    vips_area_unref(VIPS_AREA(blob));
    return bytes;
}

quint32 littleEndian(const QByteArray& bytes, qsizetype at)
{
    return quint32(uint8_t(bytes[at])) | quint32(uint8_t(bytes[at + 1])) << 8 |
           quint32(uint8_t(bytes[at + 2])) << 16 | quint32(uint8_t(bytes[at + 3])) << 24;
}

void setLittleEndian(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A WebP file without its EXIF, XMP and ICC chunks (and the extended header's flags for them). libvips
// writes a fresh EXIF chunk into every WebP, even when asked to leave metadata out.
QByteArray withoutWebpMetadata(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP")
        return file;
    QByteArray out = file.left(12);
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray type = file.mid(at, 4);
        const qsizetype size = littleEndian(file, at + 4);
        const qsizetype whole = 8 + size + (size & 1);
        if (at + whole > file.size())
            return file; // not laid out as expected: left as libvips made it
        if (type != "EXIF" && type != "XMP " && type != "ICCP")
            out += file.mid(at, whole);
        at += whole;
    }
    if (out.mid(12, 4) == "VP8X")
        out[20] = char(uint8_t(out[20]) & ~0x2C); // the ICC, EXIF and XMP flags
    setLittleEndian(out, 4, quint32(out.size() - 8));
    return out;
}

QByteArray encodePdf(const vips::VImage& image)
{
    const QImage picture = ToQImage(image);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QSizeF(picture.width(), picture.height()), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw vips::VError("cannot start the PDF");
        const QRect page = painter.viewport();
        const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(page.topLeft(), fitted), picture);
        painter.end();
    }
    return buffer.data();
}

QByteArray encodeWithQt(const vips::VImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(ToQImage(image)))
        throw vips::VError(writer.errorString().toStdString());
    return buffer.data();
}

// A WebP at the quality number a JPEG would look as that JPEG does: libwebp's own scale runs lower (at
// effort 4, WebP 82 looks as JPEG 75 does). Up to 75 the number grows by the same share; above, it meets
// 100 at 100. Monotonic, so a size limit can still search it.
int webpQualityFor(int quality)
{
    const int asked = std::clamp(quality, 1, 100);
    constexpr int kJpegAnchor = 75;
    constexpr int kWebpAnchor = 82;
    if (asked <= kJpegAnchor)
        return std::clamp((asked * kWebpAnchor + kJpegAnchor / 2) / kJpegAnchor, 1, 100);
    return kWebpAnchor +
           ((asked - kJpegAnchor) * (100 - kWebpAnchor) + (100 - kJpegAnchor) / 2) / (100 - kJpegAnchor);
}

// The rows a filter choice is tried on: a band of rows from each eighth of the picture, stacked. A
// picture of few rows is tried whole.
vips::VImage filterSample(const vips::VImage& image)
{
    constexpr int kBands = 8;
    constexpr int kRows = 16;
    if (image.height() <= kBands * kRows * 2)
        return image;
    std::vector<vips::VImage> bands;
    for (int i = 0; i < kBands; ++i) {
        const int top = (image.height() - kRows) * i / (kBands - 1);
        bands.push_back(image.extract_area(0, top, image.width(), kRows));
    }
    return vips::VImage::arrayjoin(bands, vips::VImage::option()->set("across", 1));
}

constexpr int kFilteredPngCompression = 3;

QByteArray savePng(const vips::VImage& image, bool strip, bool everyFilter)
{
    vips::VOption* options = vips::VImage::option()->set("strip", strip);
    // Filtered rows leave zlib little to find at its higher levels: on photographs level 3 gives within
    // 3 % of level 6's bytes at 60 % of its time, so a filtered PNG costs about as much time as libvips'
    // default, unfiltered one (measured: 1.01 s against 0.93 s for six 1024-pixel photographs, 74 % of
    // the bytes).
    if (everyFilter)
        options->set("filter", VIPS_FOREIGN_PNG_FILTER_ALL)->set("compression", kFilteredPngCompression);
    return fromBlob(image.pngsave_buffer(options));
}

// libpng trying every row filter shrinks photographs by about a third, while flat graphics (screenshots,
// drawings) grow with it. A sample of rows tells which the picture is. Where the filters lose on it,
// libvips' default is kept; where they win by a wide margin, they are used alone (a sample that clear
// does not mislead, and a second whole encode would double the time); in between, the
// whole picture is encoded both ways and the smaller file kept.
QByteArray encodePng(const vips::VImage& image, bool strip)
{
    const vips::VImage sample = filterSample(image);
    const bool whole = sample.width() == image.width() && sample.height() == image.height();
    qsizetype sampledPlain = 0;
    qsizetype sampledFiltered = 0;
    if (!whole) {
        sampledPlain = savePng(sample, true, false).size();
        sampledFiltered = savePng(sample, true, true).size();
        if (sampledFiltered >= sampledPlain)
            return savePng(image, strip, false);
    }
    const QByteArray filtered = savePng(image, strip, true);
    constexpr int kClearWinPercent = 80;
    if (!whole && sampledFiltered * 100 <= sampledPlain * kClearWinPercent)
        return filtered;
    const QByteArray plain = savePng(image, strip, false);
    return filtered.size() < plain.size() ? filtered : plain;
}

// `image` as 8-bit sRGB with an alpha band, laid over `background` (0 black, 255 white), in CIELAB.
vips::VImage labOver(const vips::VImage& image, double background)
{
    vips::VImage rgb = image.interpretation() == VIPS_INTERPRETATION_sRGB
                           ? image
                           : image.colourspace(VIPS_INTERPRETATION_sRGB);
    if (rgb.has_alpha())
        rgb = rgb.flatten(vips::VImage::option()->set("background", std::vector<double>{background}));
    return rgb.colourspace(VIPS_INTERPRETATION_LAB);
}

// The largest difference the eye could find between `palette` and `full`: colour differences in CIELAB
// over black and over white (so a change of transparency counts as the change it makes on either),
// averaged over about a pixel, as dithering is seen.
double largestDifference(const vips::VImage& full, const vips::VImage& palette)
{
    double largest = 0;
    for (const double background : {0.0, 255.0}) {
        const vips::VImage difference = labOver(full, background).dE76(labOver(palette, background));
        largest =
            std::max(largest, difference.gaussblur(1.0, vips::VImage::option()->set("min_ampl", 0.01)).max());
    }
    return largest;
}

// The palette PNG of `image` when it stays visually lossless and is smaller than `fullColour`.
std::optional<QByteArray> palettePng(const vips::VImage& image, bool strip, const QByteArray& fullColour)
{
    if (image.format() != VIPS_FORMAT_UCHAR)
        return std::nullopt;
    const QByteArray palette =
        fromBlob(image.pngsave_buffer(vips::VImage::option()->set("strip", strip)->set("palette", true)));
    if (palette.size() >= fullColour.size())
        return std::nullopt;
    const vips::VImage decoded =
        vips::VImage::new_from_buffer(palette.constData(), size_t(palette.size()), "");
    if (largestDifference(image, decoded) > kPaletteLargestDifference)
        return std::nullopt;
    return palette;
}

// The whole file in memory: encoding failures (a lazy source's damage among them) are over before the
// disk is touched, and every disk error then comes from our own calls.
QByteArray encode(const vips::VImage& source, OutputFormat format, int quality, bool smallerPng = false,
                  bool* fullColourKept = nullptr)
{
    vips::VImage image = WithoutThumbnail(source);
    // libvips writes a fresh EXIF block (resolution, orientation, size) when a picture has none: a
    // picture that carries no metadata is written with none.
    const bool strip = !CarriesMetadata(image);
    if (!HoldsPages(format) && PageCount(image) > 1)
        image = image.crop(0, 0, image.width(), image.height() / PageCount(image));
    if (!HoldsDeepSamples(format))
        image = ToDisplayable(image);
    switch (format) {
    case OutputFormat::Jpeg: {
        vips::VImage rgb =
            image.bands() == 4 || image.bands() == 2
                ? image.flatten(vips::VImage::option()->set("background", std::vector<double>{255, 255, 255}))
                : image;
        if (std::optional<QByteArray> compact = EncodeCompactJpeg(rgb, quality, strip))
            return *std::move(compact);
        return fromBlob(rgb.jpegsave_buffer(
            vips::VImage::option()->set("Q", std::clamp(quality, 1, 100))->set("strip", strip)));
    }
    case OutputFormat::Png: {
        QByteArray fullColour = encodePng(image, strip);
        if (!smallerPng)
            return fullColour;
        if (std::optional<QByteArray> palette = palettePng(image, strip, fullColour))
            return *std::move(palette);
        if (fullColourKept)
            *fullColourKept = true;
        return fullColour;
    }
    case OutputFormat::Tiff:
        return fromBlob(image.tiffsave_buffer(vips::VImage::option()
                                                  ->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW)
                                                  ->set("strip", strip)));
    case OutputFormat::Gif:
        return fromBlob(image.gifsave_buffer(vips::VImage::option()->set("strip", strip)));
    case OutputFormat::Bmp:
        return encodeWithQt(image, "bmp");
    case OutputFormat::Ico: {
        // The icon format holds at most 256 x 256 pixels: a larger picture is fitted inside, aspect kept.
        const QSize size(image.width(), image.height());
        const QSize fitted =
            size.width() > 256 || size.height() > 256 ? FittedSize(size, QSize(256, 256)) : size;
        return encodeWithQt(ResizeExact(image, fitted.width(), fitted.height()), "ico");
    }
    case OutputFormat::Pdf:
        return encodePdf(image);
    case OutputFormat::Webp: {
        const QByteArray file = fromBlob(image.webpsave_buffer(
            vips::VImage::option()->set("Q", webpQualityFor(quality))->set("strip", strip)));
        return strip ? withoutWebpMetadata(file) : file;
    }
    case OutputFormat::Avif:
        return fromBlob(image.heifsave_buffer(vips::VImage::option()
                                                  ->set("Q", std::clamp(quality, 1, 100))
                                                  ->set("compression", VIPS_FOREIGN_HEIF_COMPRESSION_AV1)
                                                  ->set("strip", strip)));
    case OutputFormat::None:
        break;
    }
    throw vips::VError("no writer for this file type");
}

} // namespace

QByteArray EncodeImage(const vips::VImage& image, OutputFormat format, int quality)
{
    try {
        return encode(image, format, quality);
    } catch (const vips::VError&) {
        TakeVipsError();
        return QByteArray();
    }
}

QByteArray EncodeImage(const vips::VImage& image, OutputFormat format, int quality, bool smallerPng,
                       bool* fullColourKept)
{
    try {
        return encode(image, format, quality, smallerPng, fullColourKept);
    } catch (const vips::VError&) {
        TakeVipsError();
        return QByteArray();
    }
}

WriteResult WriteImageFile(const vips::VImage& image, const QString& path, OutputFormat format, int quality,
                           const std::optional<FileIdentity>& original, bool keepReplaced)
{
    if (format == OutputFormat::None)
        return {false, QCoreApplication::translate("ImageWriter", "no writer for this file type")};
    const QByteArray bytes = EncodeImage(image, format, quality);
    if (bytes.isEmpty())
        return {false, QCoreApplication::translate("ImageWriter", "could not be encoded")};
    return WriteFileBytes(bytes, path, original, keepReplaced);
}

} // namespace brimvale
