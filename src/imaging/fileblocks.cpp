#include "imaging/fileblocks.h"

#include "imaging/formats.h"

#include <QFile>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace brimvale
{

namespace
{

uint8_t byteAt(const QByteArray& bytes, qsizetype at)
{
    return uint8_t(bytes.at(at));
}

quint32 bigEndian(const QByteArray& bytes, qsizetype at, int length)
{
    quint32 value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | byteAt(bytes, at + i);
    return value;
}

bool startsWith(const QByteArray& bytes, qsizetype at, const char* text, qsizetype length)
{
    return at >= 0 && at + length <= bytes.size() &&
           std::memcmp(bytes.constData() + at, text, size_t(length)) == 0;
}

// JPEG: the JFIF and Adobe markers, EXIF and ICC segments are allowed; any other application segment
// (XMP, IPTC, vendors'), a comment or bytes after the end are more.
bool jpegHoldsMore(const QByteArray& bytes)
{
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (byteAt(bytes, at) != 0xFF)
            return true; // not a marker where one belongs: something of its own sits here
        const uint8_t marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xD9) // end of the picture
            return at + 2 < bytes.size();
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (at + 4 > bytes.size())
            return false;
        const qsizetype length = bigEndian(bytes, at + 2, 2);
        const qsizetype body = at + 4;
        if (marker == 0xFE)
            return true;
        if (marker >= 0xE0 && marker <= 0xEF) {
            const bool allowed = (marker == 0xE0 && (startsWith(bytes, body, "JFIF\0", 5) ||
                                                     startsWith(bytes, body, "JFXX\0", 5))) ||
                                 (marker == 0xE1 && startsWith(bytes, body, "Exif\0\0", 6)) ||
                                 (marker == 0xE2 && startsWith(bytes, body, "ICC_PROFILE\0", 12)) ||
                                 (marker == 0xEE && startsWith(bytes, body, "Adobe", 5));
            if (!allowed)
                return true;
        }
        at += 2 + length;
        if (marker == 0xDA) {
            // The coded data runs to the next marker that is neither a stuffed byte nor a restart.
            while (at + 1 < bytes.size()) {
                const uint8_t next = byteAt(bytes, at + 1);
                if (byteAt(bytes, at) == 0xFF && next != 0x00 && !(next >= 0xD0 && next <= 0xD7) &&
                    next != 0xFF)
                    break;
                ++at;
            }
        }
    }
    return false;
}

// PNG: the chunks of the picture, its colour and its resolution, an EXIF chunk and the ICC profile are
// allowed; text chunks and any other ancillary chunk are more.
bool pngHoldsMore(const QByteArray& bytes)
{
    static const std::array<const char*, 17> allowed{"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA",
                                                     "cHRM", "sRGB", "iCCP", "sBIT", "pHYs", "bKGD",
                                                     "hIST", "eXIf", "acTL", "fcTL", "fdAT"};
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const qsizetype length = bigEndian(bytes, at, 4);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* name) { return type == name; }))
            return true;
        at += 12 + length;
        if (type == "IEND")
            return at < bytes.size();
    }
    return false;
}

// GIF: pictures, their timing and the loop count are allowed; comments, plain text and other
// applications' blocks (XMP among them) are more.
bool gifHoldsMore(const QByteArray& bytes)
{
    if (bytes.size() < 13)
        return false;
    const auto tableSize = [](uint8_t flags) { return (flags & 0x80) ? 3 * (2 << (flags & 0x07)) : 0; };
    qsizetype at = 13 + tableSize(byteAt(bytes, 10));
    const auto skipSubBlocks = [&] {
        while (at < bytes.size() && byteAt(bytes, at) != 0)
            at += 1 + byteAt(bytes, at);
        ++at;
    };
    while (at < bytes.size()) {
        const uint8_t block = byteAt(bytes, at);
        if (block == 0x3B) // trailer
            return at + 1 < bytes.size();
        if (block == 0x2C) {
            if (at + 10 > bytes.size())
                return false;
            at += 10 + tableSize(byteAt(bytes, at + 9)) + 1; // descriptor, colours, LZW code size
            skipSubBlocks();
        } else if (block == 0x21 && at + 1 < bytes.size()) {
            const uint8_t label = byteAt(bytes, at + 1);
            const bool loop = label == 0xFF && (startsWith(bytes, at + 3, "NETSCAPE2.0", 11) ||
                                                startsWith(bytes, at + 3, "ANIMEXTS1.0", 11));
            if (label != 0xF9 && !loop)
                return true;
            at += 2;
            skipSubBlocks();
        } else {
            return true;
        }
    }
    return false;
}

// TIFF: the tags that lay out the pixels and the ICC profile are allowed; any other (a description, the
// camera's, EXIF and GPS blocks, XMP, IPTC, Photoshop's) and a second directory (a page or a thumbnail)
// are more.
bool tiffHoldsMore(const QByteArray& bytes)
{
    static const std::array<quint16, 37> layout{
        254, 255, 256, 257, 258, 259, 262, 263, 264, 265, 266, 273, 274, 277, 278, 279, 280, 281,  282,
        283, 284, 296, 317, 318, 319, 320, 322, 323, 324, 325, 338, 339, 530, 531, 532, 529, 34675};
    const bool little = bytes.startsWith("II");
    const auto number = [&](qsizetype at, int length) -> quint32 {
        if (at < 0 || at + length > bytes.size())
            return 0;
        quint32 value = 0;
        for (int i = 0; i < length; ++i)
            value |= quint32(byteAt(bytes, at + i)) << (8 * (little ? i : length - 1 - i));
        return value;
    };
    const qsizetype directory = number(4, 4);
    const quint32 entries = number(directory, 2);
    if (directory + 2 + qsizetype(entries) * 12 + 4 > bytes.size())
        return false;
    for (quint32 entry = 0; entry < entries; ++entry) {
        const quint16 tag = quint16(number(directory + 2 + entry * 12, 2));
        if (std::find(layout.begin(), layout.end(), tag) == layout.end())
            return true;
    }
    return number(directory + 2 + entries * 12, 4) != 0;
}

// Bytes `compressed` (a zlib stream) inflates to, counted up to `cap`.
qint64 inflatedBytes(const QByteArray& compressed, qint64 cap)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    std::array<Bytef, 64 * 1024> out{};
    qint64 total = 0;
    int status = Z_OK;
    while (status == Z_OK && total < cap) {
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        total += qint64(out.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    return total;
}

} // namespace

qint64 PngTextBytes(const QString& path, qint64 cap)
{
    // Unbuffered: the chunks between the text are skipped by seeking, not read through a buffer, so a
    // large picture costs a few small reads rather than a second read of the whole file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.read(8) != QByteArray("\x89PNG\r\n\x1A\n", 8))
        return 0;
    qint64 total = 0;
    while (total < cap) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            break;
        const qint64 length = bigEndian(head, 0, 4);
        const QByteArray type = head.mid(4, 4);
        if (type == "IEND")
            break;
        if (type != "tEXt" && type != "zTXt" && type != "iTXt") {
            if (!file.seek(file.pos() + length + 4))
                break;
            continue;
        }
        // A text chunk is read whole, but never more than the cap allows of it.
        const QByteArray data = file.read(std::min(length, cap));
        if (!file.seek(file.pos() + (length - data.size()) + 4))
            break;
        const qsizetype keyword = data.indexOf('\0');
        if (type == "tEXt" || keyword < 0) {
            total += data.size();
        } else if (type == "zTXt") {
            total += inflatedBytes(data.mid(keyword + 2), cap - total);
        } else {
            // iTXt: keyword, compressed flag, method, language tag, translated keyword, then the text.
            const bool compressed = data.size() > keyword + 1 && data.at(keyword + 1) != 0;
            qsizetype text = data.indexOf('\0', keyword + 3);
            text = text < 0 ? -1 : data.indexOf('\0', text + 1);
            if (text < 0)
                total += data.size();
            else if (compressed)
                total += inflatedBytes(data.mid(text + 1), cap - total);
            else
                total += data.size() - text - 1;
        }
    }
    return std::min(total, cap);
}

bool HoldsMoreThanExifAndProfile(const QByteArray& bytes)
{
    const FormatInfo* format = FormatOfContent(bytes);
    switch (format ? format->format : OutputFormat::None) {
    case OutputFormat::Jpeg:
        return jpegHoldsMore(bytes);
    case OutputFormat::Png:
        return pngHoldsMore(bytes);
    case OutputFormat::Gif:
        return gifHoldsMore(bytes);
    case OutputFormat::Tiff:
        return tiffHoldsMore(bytes);
    case OutputFormat::Bmp:
        return false; // a bitmap's header has no room for anything but pixels
    default:
        break;
    }
    // Nor has an icon's (whose four bytes, three of them zero, the format table does not trust as a
    // signature of its own).
    return !bytes.startsWith(QByteArray("\0\0\1\0", 4));
}

} // namespace brimvale
