/*
 * Test helpers: process start-up, a synthetic image whose pixels show their position, reading and
 * writing images through libvips, Qt and libtiff, a multi-page TIFF writer, a pixel comparison,
 * and byte-level file access with format detection from the leading bytes. Each helper reports
 * failure by returning false, an empty value or a large sentinel.
 */
#include "coretestsupport.h"

#include "imaging/imageload.h"

#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <sys/stat.h>
#include <tiffio.h>
#include <vector>

namespace brimvale::test
{

void initForTests(const char* argv0)
{
    // QLocale objects made afterwards format and parse numbers the same way whatever the
    // environment's locale.
    QLocale::setDefault(QLocale::c());
    InitImagingLibrary(argv0);
}

vips::VImage makeTestImage(int width, int height, int bands)
{
    // Red rises to the right, green downwards, blue is constant; a white top-left pixel marks orientation.
    vips::VImage xy = vips::VImage::xyz(width, height);
    // The factor makes the last column reach 255; for width 800 it is 255/799, so x=799 gives 255.
    // std::max keeps a one-pixel-wide image from dividing by zero.
    vips::VImage red = xy[0] * (255.0 / std::max(1, width - 1));
    vips::VImage green = xy[1] * (255.0 / std::max(1, height - 1));
    vips::VImage blue = vips::VImage::black(width, height) + 96;
    vips::VImage rgb = red.bandjoin(green).bandjoin(blue).cast(VIPS_FORMAT_UCHAR);
    // draw_rect paints in place, so the image is first rendered into memory.
    rgb = rgb.copy_memory();
    rgb.draw_rect({255, 255, 255}, 0, 0, 1, 1);
    if (bands == 4)
        rgb = rgb.bandjoin_const({255});
    // The sRGB interpretation makes savers treat the bands as colour; a fourth band is an opaque
    // alpha of 255.
    return rgb.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB)).copy_memory();
}

bool writeImage(const vips::VImage& image, const QString& path)
{
    try {
        image.write_to_file(QFile::encodeName(path).constData());
        return true;
    } catch (const vips::VError&) {
        // libvips keeps failures in an error buffer, so it is cleared to keep this failure out of
        // later messages.
        vips_error_clear();
        return false;
    }
}

QImage readWithQt(const QString& path)
{
    QImageReader reader(path);
    return reader.read();
}

QSize tiffSize(const QString& path)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return QSize();
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    std::vector<uint32_t> raster(size_t(width) * height);
    // The whole image is decoded into the width×height raster. A size is returned only when
    // decoding succeeds, so a file with a readable header but broken data gives an empty size.
    const bool decoded = TIFFReadRGBAImage(tiff, width, height, raster.data(), 0) == 1;
    TIFFClose(tiff);
    return decoded ? QSize(int(width), int(height)) : QSize();
}

bool writeTiffPages(const QString& path, const QList<QSize>& pages)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    bool ok = true;
    for (const QSize& page : pages) {
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(page.width()));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(page.height()));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        // Each page is written as a single strip.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(page.height()));
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
        std::vector<uint8_t> row(size_t(page.width()) * 3);
        for (int y = 0; y < page.height() && ok; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // Red runs from 0 at the left to 255 at the last column, green likewise downwards,
                // and blue is fixed at 128.
                row[size_t(x) * 3] = uint8_t(x * 255 / std::max(1, page.width() - 1));
                row[size_t(x) * 3 + 1] = uint8_t(y * 255 / std::max(1, page.height() - 1));
                row[size_t(x) * 3 + 2] = 128;
            }
            // The row loop stops at the first failed scanline, and the page's directory is then
            // not written.
            ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
        }
        ok = ok && TIFFWriteDirectory(tiff) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

double maxDifference(const vips::VImage& a, const vips::VImage& b)
{
    // The sentinel is far larger than any difference between 8-bit pixels.
    if (a.width() != b.width() || a.height() != b.height() || a.bands() != b.bands())
        return 1e9;
    // Casting to int first keeps the subtraction of unsigned bytes from wrapping. The result is
    // the largest absolute difference over every band.
    return (a.cast(VIPS_FORMAT_INT) - b.cast(VIPS_FORMAT_INT)).abs().max();
}

QByteArray readBytes(const QString& path)
{
    struct stat st {
    };
    // Folders, pipes and devices give an empty result instead of being opened and read.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString formatOf(const QString& path)
{
    // Twelve bytes cover the WebP case, where "RIFF" is followed by a four-byte size and then
    // "WEBP".
    const QByteArray start = readBytes(path).left(12);
    if (start.startsWith("RIFF") && start.mid(8) == "WEBP")
        return QStringLiteral("webp");
    const QByteArray head = start.left(4);
    if (head.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpeg");
    if (head == "\x89PNG")
        return QStringLiteral("png");
    if (head == "GIF8")
        return QStringLiteral("gif");
    // These are the little-endian and big-endian TIFF byte orders.
    if (head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4))
        return QStringLiteral("tiff");
    if (head.startsWith("BM"))
        return QStringLiteral("bmp");
    if (head == QByteArray("\0\0\1\0", 4))
        return QStringLiteral("ico");
    if (head == "%PDF")
        return QStringLiteral("pdf");
    // An unreadable file or an unknown format gives an empty string.
    return QString();
}

} // namespace brimvale::test
