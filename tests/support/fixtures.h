#pragma once

#include "coretestsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

// Small real picture files for the batch tests: pictures of every listed kind and damaged ones.
namespace brimvale::test
{

// Writes a picture of `width` by `height` under `path`; the format follows the extension in any case
// (the four-letter forms, and BMP through Qt, as the program reads them).
inline bool makePicture(const QString& path, int width, int height, int bands = 3)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const vips::VImage image = makeTestImage(width, height, bands);
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("dib")) {
        QImage picture(width, height, QImage::Format_RGB888);
        picture.fill(QColor(40, 120, 200));
        return picture.save(path, "BMP");
    }
    const char* saver = suffix == QLatin1String("png")            ? ".png"
                        : suffix == QLatin1String("gif")          ? ".gif"
                        : suffix.startsWith(QLatin1String("tif")) ? ".tif"
                                                                  : ".jpg";
    try {
        const std::vector<unsigned char> data = [&] {
            void* buffer = nullptr;
            size_t size = 0;
            image.write_to_buffer(saver, &buffer, &size);
            std::vector<unsigned char> bytes(static_cast<unsigned char*>(buffer),
                                             static_cast<unsigned char*>(buffer) + size);
            g_free(buffer);
            return bytes;
        }();
        return writeBytes(path,
                          QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())));
    } catch (const vips::VError&) {
        vips_error_clear();
        return false;
    }
}

// Writes a picture stored `width` by `height` under `path` (format by extension, as makePicture), tagged
// with the EXIF `orientation` when it is not 0; orientation 6 shows it turned, `height` by `width`.
inline bool makeTurnedPicture(const QString& path, int width, int height, int orientation)
{
    if (orientation == 0)
        return makePicture(path, width, height);
    vips::VImage image = makeTestImage(width, height).copy();
    image.set("orientation", orientation);
    return writeImage(image, path);
}

// The damaged files a batch must refuse, by name: a JPEG cut in half, a PNG whose checksum is wrong,
// and words in a file named like a picture.
inline bool makeDamaged(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".png"))) {
        if (!makePicture(path, 120, 80))
            return false;
        QByteArray bytes = readBytes(path);
        const qsizetype data = bytes.indexOf("IDAT");
        bytes[data + 8] = char(bytes[data + 8] ^ 0x5A); // inside the compressed pixels
        return writeBytes(path, bytes);
    }
    if (name.startsWith(QLatin1String("text")))
        return writeBytes(path, "these are words, not a picture\n");
    if (!makePicture(path, 400, 300))
        return false;
    const QByteArray whole = readBytes(path);
    return writeBytes(path, whole.left(whole.size() / 2));
}

// Width and height as Qt's own readers decode them (TIFF, which Qt lacks, through libvips).
inline QSize decodedSize(const QString& path)
{
    if (formatOf(path) != QLatin1String("tiff")) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true); // a .dib is a BMP under another name
        const QImage image = reader.read();
        return image.isNull() ? QSize() : image.size();
    }
    try {
        const vips::VImage image = vips::VImage::new_from_file(QFile::encodeName(path).constData());
        return QSize(image.width(), image.height());
    } catch (const vips::VError&) {
        vips_error_clear();
        return QSize();
    }
}

// Width and height as libvips decodes every pixel with damage counted as failure (BMP, which libvips
// reads only through a loader we block, through Qt); an invalid size when decoding fails.
inline QSize strictlyDecodedSize(const QString& path)
{
    if (formatOf(path) == QLatin1String("bmp"))
        return decodedSize(path);
    try {
        const vips::VImage image = vips::VImage::new_from_file(
            QFile::encodeName(path).constData(), vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_ERROR));
        image.avg();
        return QSize(image.width(), image.height());
    } catch (const vips::VError&) {
        vips_error_clear();
        return QSize();
    }
}

// A TIFF of `pages` pages, each `side` pixels square.
inline bool makePagedTiff(const QString& path, int pages, int side = 8)
{
    try {
        vips::VImage tall = makeTestImage(side, side * pages).copy();
        tall.set("page-height", side);
        tall.tiffsave(QFile::encodeName(path).constData());
        return true;
    } catch (const vips::VError&) {
        vips_error_clear();
        return false;
    }
}

// Folder entries, hidden ones included: leftovers of a write show up here.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace brimvale::test
