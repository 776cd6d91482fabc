// make_hostile_corpus FOLDER: fills FOLDER with the hostile files the batch must survive. Every file is
// tiny and made the same way on every run; the damage is done by hand to the bytes of pictures libvips
// writes, so the corpus needs nothing beyond the build's own libraries.

#include "imaging/imageload.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A gradient with a white corner, so orientation and scaling show in the pixels.
vips::VImage gradient(int width, int height)
{
    const vips::VImage xy = vips::VImage::xyz(width, height);
    const vips::VImage red = xy[0] * (255.0 / std::max(1, width - 1));
    const vips::VImage green = xy[1] * (255.0 / std::max(1, height - 1));
    const vips::VImage blue = vips::VImage::black(width, height) + 96;
    vips::VImage rgb = red.bandjoin(green).bandjoin(blue).cast(VIPS_FORMAT_UCHAR).copy_memory();
    rgb.draw_rect({255, 255, 255}, 0, 0, 1, 1);
    return rgb.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// Pseudo-random bytes from a fixed seed: noise that compresses badly, the same on every run.
QByteArray noise(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = char(seed >> 24);
    }
    return bytes;
}

vips::VImage noisy(int width, int height)
{
    QByteArray pixels = noise(qsizetype(width) * height * 3, 7);
    return vips::VImage::new_from_memory(pixels.data(), size_t(pixels.size()), width, height, 3,
                                         VIPS_FORMAT_UCHAR)
        .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB))
        .copy_memory(); // before the pixels go out of scope
}

QByteArray encode(const vips::VImage& image, const char* suffix)
{
    void* buffer = nullptr;
    size_t size = 0;
    image.write_to_buffer(suffix, &buffer, &size);
    QByteArray bytes(static_cast<const char*>(buffer), qsizetype(size));
    g_free(buffer);
    return bytes;
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(crc32(typed));
}

// A PNG whose header claims `width` by `height` RGB pixels; its data holds a few rows of zeros, about
// a kilobyte in all, like the small files that decode until memory runs out.
QByteArray claimingPng(quint32 width, quint32 height)
{
    QByteArray header = bigEndian32(width) + bigEndian32(height);
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    const QByteArray zlib = qCompress(QByteArray(qsizetype(width) * 3 + 1, '\0'), 9).mid(4); // no Qt length
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib) +
           pngChunk("IEND", QByteArray());
}

// The size fields of a JPEG's frame header rewritten.
QByteArray claimingJpeg(const QByteArray& jpeg, quint16 width, quint16 height)
{
    QByteArray bytes = jpeg;
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

quint32 littleEndian32(const QByteArray& bytes, qsizetype at)
{
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 |
           quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
}

void putLittleEndian32(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

// A BMP whose header claims `width` by `height` 24-bit pixels; a few hundred bytes of them follow.
QByteArray claimingBmp(quint32 width, quint32 height)
{
    const quint32 pixelBytes = ((width * 3 + 3) & ~3u) * height; // rows padded to four bytes
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    putLittleEndian32(header, 2, 54 + pixelBytes); // file size
    putLittleEndian32(header, 10, 54);             // where the pixels start
    putLittleEndian32(header, 14, 40);             // size of the information header
    putLittleEndian32(header, 18, width);
    putLittleEndian32(header, 22, height);
    header[26] = 1;  // planes
    header[28] = 24; // bits per pixel
    putLittleEndian32(header, 34, pixelBytes);
    return header + noise(300, 5);
}

QByteArray jpegWithOrientation(int orientation, int width = 80, int height = 40)
{
    vips::VImage image = gradient(width, height).copy();
    image.set("orientation", orientation);
    return encode(image, ".jpg");
}

class Corpus
{
  public:
    explicit Corpus(const QString& folder) : m_dir(folder) {}

    void file(const QString& name, const QByteArray& bytes)
    {
        QFile out(m_dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            fail(name);
    }

    void folder(const QString& name)
    {
        if (!m_dir.mkpath(name))
            fail(name);
    }

    void link(const QString& name, const QString& target)
    {
        if (::symlink(QFile::encodeName(target).constData(), native(name).constData()) != 0)
            fail(name);
    }

    void fifo(const QString& name)
    {
        if (::mkfifo(native(name).constData(), 0644) != 0)
            fail(name);
    }

    void mode(const QString& name, mode_t mode)
    {
        if (::chmod(native(name).constData(), mode) != 0)
            fail(name);
    }

    bool ok() const { return m_ok; }

  private:
    QByteArray native(const QString& name) const { return QFile::encodeName(m_dir.filePath(name)); }
    void fail(const QString& name)
    {
        std::fprintf(stderr, "make_hostile_corpus: cannot make %s: %s\n", qPrintable(name),
                     std::strerror(errno));
        m_ok = false;
    }

    QDir m_dir;
    bool m_ok = true;
};

void makeCorpus(Corpus& c)
{
    const QByteArray jpeg = encode(gradient(80, 40), ".jpg");
    const QByteArray png = encode(gradient(80, 40), ".png");

    // Pictures that are fine, in every shape the loaders must take.
    c.file(QStringLiteral("valid.jpg"), jpeg);
    c.file(QStringLiteral("valid.png"), png);
    c.file(QStringLiteral("junk after the end.jpg"), jpeg + noise(300, 3));
    c.file(QStringLiteral("png inside.jpg"), png);
    c.file(QStringLiteral("cmyk.jpg"),
           encode(gradient(80, 40).bandjoin_const({40}).copy(
                      vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_CMYK)),
                  ".jpg"));
    c.file(QStringLiteral("sixteen bit.png"),
           encode((gradient(80, 40).cast(VIPS_FORMAT_USHORT) * 257)
                      .cast(VIPS_FORMAT_USHORT)
                      .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_RGB16)),
                  ".png"));
    c.file(QStringLiteral("grey alpha.png"),
           encode(gradient(80, 40)[1].bandjoin_const({128}).copy(
                      vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_B_W)),
                  ".png"));
    c.file(QStringLiteral("palette alpha.png"),
           encode(gradient(80, 40).bandjoin(
                      (vips::VImage::xyz(80, 40)[0] > 40).ifthenelse(255, 0).cast(VIPS_FORMAT_UCHAR)),
                  ".png[palette]"));
    {
        vips::VImage frames =
            gradient(80, 40)
                .join(gradient(80, 40).invert(), VIPS_DIRECTION_VERTICAL)
                .join(gradient(80, 40).flip(VIPS_DIRECTION_HORIZONTAL), VIPS_DIRECTION_VERTICAL)
                .copy();
        frames.set("page-height", 40);
        frames.set("delay", std::vector<int>{100, 100, 100});
        c.file(QStringLiteral("animated.gif"), encode(frames, ".gif"));
    }
    c.file(QStringLiteral("one pixel.png"), encode(gradient(1, 1), ".png"));
    c.file(QStringLiteral("wide strip.png"), encode(gradient(40000, 1), ".png"));
    c.file(QStringLiteral("tall strip.png"), encode(gradient(1, 40000), ".png"));
    // JPEGs with a side shorter than the factor of a reduced decode, stored either way round.
    c.file(QStringLiteral("one pixel.jpg"), encode(gradient(1, 1), ".jpg"));
    c.file(QStringLiteral("wide strip.jpg"), encode(gradient(3000, 2), ".jpg"));
    c.file(QStringLiteral("tall strip.jpg"), encode(gradient(2, 3000), ".jpg"));
    c.file(QStringLiteral("tall strip turned 6.jpg"), jpegWithOrientation(6, 2, 3000));
    c.file(QStringLiteral("turned 6.jpg"), jpegWithOrientation(6));
    c.file(QStringLiteral("turned 8.jpg"), jpegWithOrientation(8));
    c.file(QStringLiteral("turned 9.jpg"), jpegWithOrientation(9));

    // The phone's and the web's formats: HEIC and AVIF (written as JPEG beside them), WebP.
    const QByteArray heic = encode(noisy(80, 40), ".heic");
    const QByteArray avif = encode(noisy(80, 40), ".heif[compression=av1]");
    const QByteArray webp = encode(noisy(80, 40), ".webp");
    c.file(QStringLiteral("phone.heic"), heic);
    c.file(QStringLiteral("web.avif"), avif);
    c.file(QStringLiteral("web.webp"), webp);
    c.file(QStringLiteral("truncated heic.heic"), heic.left(heic.size() * 2 / 3));
    c.file(QStringLiteral("truncated avif.avif"), avif.left(avif.size() * 2 / 3));
    c.file(QStringLiteral("truncated webp.webp"), webp.left(webp.size() * 2 / 3));
    {
        // The header claims 16383 x 16383 pixels (WebP's largest), over the pixel limit; the data is small.
        QByteArray bytes = encode(gradient(16, 16), ".webp");
        const qsizetype vp8x = bytes.indexOf("VP8X");
        if (vp8x > 0) {
            const quint32 side = 16383 - 1; // stored as the side minus one, in 24 bits
            for (const qsizetype at : {vp8x + 12, vp8x + 15}) {
                bytes[at] = char(side & 0xFF);
                bytes[at + 1] = char((side >> 8) & 0xFF);
                bytes[at + 2] = char((side >> 16) & 0xFF);
            }
        }
        c.file(QStringLiteral("huge webp.webp"), bytes);
        // The picture's size box (ispe) claims 60000 x 60000.
        bytes = heic;
        const qsizetype ispe = bytes.indexOf("ispe");
        if (ispe > 0) {
            bytes.replace(ispe + 8, 8, bigEndian32(60000) + bigEndian32(60000));
        }
        c.file(QStringLiteral("huge heic.heic"), bytes);
    }
    c.file(QStringLiteral("words heic.heic"), "these are words, not a picture\n");

    // Names that trip up shells, parsers and careless string handling.
    for (const char* name : {"with space.jpg", "ünïcødé ñame.jpg", "-leading dash.jpg",
                             "quote's \"double\".jpg", "$(touch PWNED).jpg", "back`tick`.jpg",
                             "new\nline.jpg", "Mixed.JpG", "four letters.jpeg", "UPPER.JPEG"})
        c.file(QString::fromUtf8(name), jpeg);
    c.file(QStringLiteral("four letters.TIFF"), encode(gradient(80, 40), ".tif"));

    // Damaged pictures.
    c.file(QStringLiteral("empty.jpg"), QByteArray());
    const QByteArray large = encode(noisy(400, 300), ".jpg");
    c.file(QStringLiteral("truncated.jpg"), large.left(large.size() / 2));
    {
        // The last third of the scan replaced by noise, the end marker kept.
        QByteArray tail = large;
        const qsizetype from = tail.size() * 2 / 3;
        tail.replace(from, tail.size() - 2 - from, noise(tail.size() - 2 - from, 11));
        c.file(QStringLiteral("garbage tail.jpg"), tail);
    }
    {
        // The pixel data intact, its checksum wrong.
        QByteArray bytes = encode(noisy(60, 40), ".png");
        const qsizetype idat = bytes.indexOf("IDAT");
        const quint32 length = quint32(quint8(bytes[idat - 4])) << 24 |
                               quint32(quint8(bytes[idat - 3])) << 16 |
                               quint32(quint8(bytes[idat - 2])) << 8 | quint32(quint8(bytes[idat - 1]));
        const qsizetype crcAt = idat + 4 + qsizetype(length);
        bytes[crcAt] = char(bytes[crcAt] ^ 0xFF);
        c.file(QStringLiteral("bad crc.png"), bytes);
    }
    {
        // The middle of the LZW stream overwritten with codes that point nowhere.
        QByteArray bytes = encode(noisy(120, 80), ".gif");
        const qsizetype image = bytes.lastIndexOf('\x2C', bytes.size() / 4 + 800);
        const qsizetype from = std::max<qsizetype>(image + 40, bytes.size() / 2);
        for (qsizetype i = from; i < from + 64 && i < bytes.size() - 4; ++i)
            bytes[i] = char(0xFF);
        c.file(QStringLiteral("bad lzw.gif"), bytes);
    }
    const QByteArray tiff = encode(gradient(64, 32), ".tif");
    {
        QByteArray bytes = tiff;
        putLittleEndian32(bytes, 4, quint32(bytes.size()) + 4096); // the first directory beyond the end
        c.file(QStringLiteral("broken ifd.tif"), bytes);
    }
    {
        QByteArray bytes = tiff;
        const quint32 ifd = littleEndian32(bytes, 4);
        const int entries = quint8(bytes[ifd]) | quint8(bytes[ifd + 1]) << 8;
        putLittleEndian32(bytes, qsizetype(ifd) + 2 + 12 * entries, ifd); // the next directory is itself
        c.file(QStringLiteral("looping ifd.tif"), bytes);
    }
    c.file(QStringLiteral("words.jpg"), "these are words, not a picture\n");
    c.file(QStringLiteral("words\tand a\nnewline.jpg"), "more words\n");
    c.file(QStringLiteral("huge.png"), claimingPng(100000, 100000));
    c.file(QStringLiteral("huge.jpg"), claimingJpeg(encode(gradient(16, 16), ".jpg"), 65000, 65000));
    // Within the pixel limit, but longer either way than libvips can hold.
    c.file(QStringLiteral("too wide.bmp"), claimingBmp(11'000'000, 1));
    c.file(QStringLiteral("too tall.bmp"), claimingBmp(1, 11'000'000));

    // Things that are not files, or not ours to read or write.
    c.fifo(QStringLiteral("pipe.jpg"));
    c.link(QStringLiteral("loop.jpg"), QStringLiteral("loop.jpg"));
    c.link(QStringLiteral("dangling.jpg"), QStringLiteral("nowhere.jpg"));
    c.link(QStringLiteral("device.jpg"), QStringLiteral("/dev/zero"));
    c.link(QStringLiteral("link to valid.jpg"), QStringLiteral("valid.jpg"));
    c.folder(QStringLiteral("x.jpg"));
    c.file(QStringLiteral("locked.jpg"), jpeg);
    c.mode(QStringLiteral("locked.jpg"), 0);
    c.folder(QStringLiteral("sealed"));
    c.file(QStringLiteral("sealed/behind a locked door.jpg"), jpeg);
    c.mode(QStringLiteral("sealed"), 0);
    c.file(QStringLiteral("read-only.jpg"), jpeg);
    c.mode(QStringLiteral("read-only.jpg"), 0444);
    c.folder(QStringLiteral("read-only folder"));
    c.file(QStringLiteral("read-only folder/inside.jpg"), jpeg);
    c.mode(QStringLiteral("read-only folder"), 0555);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_hostile_corpus FOLDER\n");
        return 2;
    }
    brimvale::InitImagingLibrary(argv[0]);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_hostile_corpus: cannot make %s\n", argv[1]);
        return 1;
    }
    Corpus corpus(folder);
    try {
        makeCorpus(corpus);
    } catch (const vips::VError& error) {
        std::fprintf(stderr, "make_hostile_corpus: %s\n", error.what());
        return 1;
    }
    return corpus.ok() ? 0 : 1;
}
