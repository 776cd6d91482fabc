/*
 * Finds the primary picture of a HEIF file and the sizes it claims by reading the file's boxes,
 * without decoding any pixels. ReadHeifLayout walks the top-level boxes, requires the first to be
 * "ftyp", and reads the body of the first "meta" box into memory. readMeta parses that body into a
 * Meta whose items are keyed by id. The items come from "iinf"; "iloc", "iref" and "iprp" are
 * parsed after the whole box list, so they can attach to those items. Sizes come from "ispe"
 * properties and from the width and height coded in the HEVC sequence parameter sets of "hvcC"
 * properties. HeifDecoderBytes then turns the resulting layout into a byte estimate.
 */
#include "imaging/heiflayout.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <map>
#include <vector>

namespace brimvale
{

namespace
{

// A meta box larger than this is not read: real ones hold a few KB, a grid of 65,536 tiles about 1 MB.
constexpr qint64 kMaxMetaBytes = 16 << 20;

// The most tiles libheif decodes at once (its default number of decoding threads).
constexpr qint64 kTilesInFlight = 4;

// Reads big-endian numbers from a byte array, and fails softly past its end.
class Reader
{
  public:
    // Reads only the range [from, to) of `bytes`, which it holds by reference, so the array must
    // outlive the reader. Once a read fails, ok() stays false for good and atEnd() reports true.
    Reader(const QByteArray& bytes, qsizetype from, qsizetype to) : m_bytes(bytes), m_at(from), m_end(to) {}
    bool ok() const { return m_ok; }
    qsizetype at() const { return m_at; }
    qsizetype end() const { return m_end; }
    bool atEnd() const { return !m_ok || m_at >= m_end; }
    // A length of 0 reads nothing and gives 0; iloc uses this for fields the file declares zero
    // bytes wide. Reading past the end fails, moves to the end and gives 0, so callers can read on
    // and check ok() once.
    quint64 number(int length)
    {
        if (length == 0)
            return 0;
        if (m_at + length > m_end) {
            m_ok = false;
            m_at = m_end;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < length; ++i)
            value = (value << 8) | quint8(m_bytes.at(m_at + i));
        m_at += length;
        return value;
    }
    // Past the end this fails without moving the position; atEnd() is still true because ok() is
    // false.
    QByteArray type()
    {
        if (m_at + 4 > m_end) {
            m_ok = false;
            return QByteArray();
        }
        m_at += 4;
        return m_bytes.mid(m_at - 4, 4);
    }
    // A negative length fails as well, so a box size that points backwards cannot rewind the
    // reader.
    void skip(qsizetype length)
    {
        if (length < 0 || m_at + length > m_end) {
            m_ok = false;
            m_at = m_end;
        } else {
            m_at += length;
        }
    }

  private:
    const QByteArray& m_bytes;
    qsizetype m_at;
    qsizetype m_end;
    bool m_ok = true;
};

// `body` follows the 8-byte header, or the 16-byte header when a 64-bit size is present.
struct Box {
    QByteArray type;
    qsizetype body = 0; // where its contents start
    qsizetype end = 0;  // where it ends
};

// The next box within `reader`, its size checked against the room left.
bool nextBox(Reader& reader, Box& box)
{
    // Size 1 means a 64-bit size follows the type. Size 0 means the box runs to the end of the
    // reader's range. Example: at start 100 with range end 200, size 0 becomes 100, so body is 108
    // and end is 200.
    const qsizetype start = reader.at();
    quint64 size = reader.number(4);
    box.type = reader.type();
    if (size == 1)
        size = reader.number(8);
    else if (size == 0)
        size = quint64(reader.end() - start);
    // The size must cover at least the header already read and no more than the room left, so a
    // box can never reach past its parent.
    if (!reader.ok() || size < quint64(reader.at() - start) || size > quint64(reader.end() - start))
        return false;
    box.body = reader.at();
    box.end = start + qsizetype(size);
    // Leaves the reader at the next sibling box whatever the caller reads of this one.
    reader.skip(box.end - reader.at());
    return true;
}

// The bits of an HEVC parameter set, with its emulation prevention bytes taken out.
class BitReader
{
  public:
    explicit BitReader(QByteArray rbsp) : m_bytes(std::move(rbsp)) {}
    bool ok() const { return m_ok; }
    // Bits are taken from the most significant bit of each byte first. Running out fails, gives 0
    // and keeps ok() false.
    quint32 bits(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_bit >= m_bytes.size() * 8) {
                m_ok = false;
                return 0;
            }
            value = (value << 1) | ((quint8(m_bytes.at(m_bit / 8)) >> (7 - m_bit % 8)) & 1);
            ++m_bit;
        }
        return value;
    }
    // An unsigned Exp-Golomb number.
    quint32 golomb()
    {
        // The loop's own bits(1) also consumes the terminating 1 bit. Example: for 00101 there are
        // 2 zeros, then "01" gives 1, so the value is 4 − 1 + 1 = 4. A run of 32 or more zeros
        // fails rather than overflowing the shift.
        int zeros = 0;
        while (m_ok && bits(1) == 0 && zeros < 32)
            ++zeros;
        if (zeros >= 32) {
            m_ok = false;
            return 0;
        }
        return (quint32(1) << zeros) - 1 + bits(zeros);
    }

  private:
    QByteArray m_bytes;
    qsizetype m_bit = 0;
    bool m_ok = true;
};

// The picture size an HEVC sequence parameter set codes (its NAL unit, header included), or an empty size.
QSize spsSize(const QByteArray& nal)
{
    QByteArray rbsp;
    int zeros = 0;
    // Starts at 2 to drop the two-byte NAL unit header. A 3 after two zero bytes is an emulation
    // prevention byte: 00 00 03 01 becomes 00 00 01, and the zero count starts over.
    for (qsizetype i = 2; i < nal.size(); ++i) {
        const char byte = nal.at(i);
        if (zeros >= 2 && byte == 3) {
            zeros = 0;
            continue;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        rbsp.append(byte);
    }
    BitReader bits(rbsp);
    bits.bits(4); // sps_video_parameter_set_id
    // This field holds the number of sub-layers minus one, so the loops below run once per
    // sub-layer beyond the first.
    const int subLayers = int(bits.bits(3));
    // The temporal id nesting flag.
    bits.bits(1);
    bits.bits(88 + 8); // the general profile and level
    std::vector<std::pair<bool, bool>> present;
    for (int i = 0; i < subLayers; ++i) {
        const bool profile = bits.bits(1) != 0;
        present.emplace_back(profile, bits.bits(1) != 0);
    }
    // The sub-layer flag pairs are padded to eight with two reserved bits each. Example: with 2
    // sub-layers, 12 bits are skipped.
    if (subLayers > 0)
        bits.bits(2 * (8 - subLayers));
    for (const auto& [profile, level] : present)
        bits.bits((profile ? 88 : 0) + (level ? 8 : 0));
    bits.golomb(); // sps_seq_parameter_set_id
    // chroma_format_idc 3 is followed by the separate colour plane flag.
    if (bits.golomb() == 3)
        bits.bits(1);
    // This is the coded luma size, before any conformance cropping, so it can exceed what the ispe
    // claims. A side of 0 or over 2^20 gives an empty size.
    const quint32 width = bits.golomb();
    const quint32 height = bits.golomb();
    if (!bits.ok() || width == 0 || height == 0 || width > 1u << 20 || height > 1u << 20)
        return QSize();
    return QSize(int(width), int(height));
}

// The largest picture the sequence parameter sets of an hvcC box code.
QSize hvccSize(const QByteArray& bytes, const Box& box)
{
    Reader reader(bytes, box.body, box.end);
    // Skips the 22 fixed bytes of the decoder configuration record to reach its count of NAL
    // arrays.
    reader.skip(22);
    const int arrays = int(reader.number(1));
    QSize largest;
    for (int a = 0; a < arrays && reader.ok(); ++a) {
        // The low six bits give the NAL unit type; 33 is a sequence parameter set. Each NAL unit
        // in an array has a two-byte length.
        const int nalType = int(reader.number(1) & 0x3F);
        const int count = int(reader.number(2));
        for (int n = 0; n < count && reader.ok(); ++n) {
            const qsizetype length = qsizetype(reader.number(2));
            const qsizetype from = reader.at();
            reader.skip(length);
            if (reader.ok() && nalType == 33)
                largest = largest.expandedTo(spsSize(bytes.mid(from, length)));
        }
    }
    return largest;
}

struct Item {
    QByteArray type;
    QSize size;                 // the largest size its properties claim (ispe, the coded size)
    std::vector<quint32> tiles; // the cells of a grid, by item id
    int method = 0;             // where its data lies: 0 in the file, 1 in the meta box's idat
    quint64 offset = 0;         // of its first extent
    quint64 length = 0;
};

struct Meta {
    quint32 primary = 0;
    std::map<quint32, Item> items;
    qsizetype idat = -1; // where the idat box's contents start in the meta box's bytes
    qsizetype idatEnd = -1;
};

// The entry count is read only to step past it. Entries are walked as child boxes up to the end of
// iinf instead. A later entry with the same id overwrites the type.
void readItemInfo(const QByteArray& bytes, const Box& iinf, Meta& meta)
{
    Reader reader(bytes, iinf.body, iinf.end);
    const int version = int(reader.number(1));
    reader.skip(3);
    reader.number(version == 0 ? 2 : 4);
    Box infe;
    while (!reader.atEnd() && nextBox(reader, infe)) {
        Reader entry(bytes, infe.body, infe.end);
        const int entryVersion = int(entry.number(1));
        entry.skip(3);
        // Only infe versions 2 and later carry an item type. Version 2 has a 16-bit id and version
        // 3 a 32-bit one.
        if (infe.type != "infe" || entryVersion < 2)
            continue;
        const auto id = quint32(entry.number(entryVersion == 2 ? 2 : 4));
        // Skips the item protection index that comes before the four-character type.
        entry.number(2);
        const QByteArray type = entry.type();
        if (entry.ok())
            meta.items[id].type = type;
    }
}

void readLocations(const QByteArray& bytes, const Box& iloc, Meta& meta)
{
    Reader reader(bytes, iloc.body, iloc.end);
    const int version = int(reader.number(1));
    reader.skip(3);
    // The high nibbles give the byte widths of offsets and base offsets; the low nibbles give
    // lengths and, in versions 1 and 2, extent indexes.
    const int sizes = int(reader.number(1));
    const int more = int(reader.number(1));
    const int offsetSize = sizes >> 4;
    const int lengthSize = sizes & 15;
    const int baseSize = more >> 4;
    const int indexSize = version == 1 || version == 2 ? more & 15 : 0;
    const quint64 count = reader.number(version < 2 ? 2 : 4);
    for (quint64 i = 0; i < count && reader.ok(); ++i) {
        const auto id = quint32(reader.number(version < 2 ? 2 : 4));
        const int method = version == 1 || version == 2 ? int(reader.number(2) & 15) : 0;
        // Data reference index, not used.
        reader.number(2);
        const quint64 base = reader.number(baseSize);
        const quint64 extents = reader.number(2);
        for (quint64 e = 0; e < extents && reader.ok(); ++e) {
            reader.number(indexSize);
            const quint64 offset = reader.number(offsetSize);
            const quint64 length = reader.number(lengthSize);
            // Only the first extent is kept, and only for items iinf listed. Later extents are
            // still read so that the next item's fields line up.
            if (e == 0 && meta.items.count(id)) {
                Item& item = meta.items[id];
                item.method = method;
                item.offset = base + offset;
                item.length = length;
            }
        }
    }
}

void readReferences(const QByteArray& bytes, const Box& iref, Meta& meta)
{
    Reader reader(bytes, iref.body, iref.end);
    const int version = int(reader.number(1));
    reader.skip(3);
    const int idSize = version == 0 ? 2 : 4;
    Box reference;
    while (!reader.atEnd() && nextBox(reader, reference)) {
        // Only "dimg" references are kept. They give the cells of a derived picture such as a
        // grid, in order. A second dimg from the same item replaces the first.
        if (reference.type != "dimg")
            continue;
        Reader refs(bytes, reference.body, reference.end);
        const auto from = quint32(refs.number(idSize));
        const quint64 count = refs.number(2);
        std::vector<quint32> tiles;
        for (quint64 i = 0; i < count && refs.ok(); ++i)
            tiles.push_back(quint32(refs.number(idSize)));
        if (meta.items.count(from))
            meta.items[from].tiles = std::move(tiles);
    }
}

void readProperties(const QByteArray& bytes, const Box& iprp, Meta& meta)
{
    // One entry per property in ipco order, left empty for any property other than ispe or hvcC,
    // so that the 1-based association indices line up.
    std::vector<QSize> sizes; // by property index, from 1
    std::vector<std::pair<quint32, std::vector<int>>> associations;
    Reader reader(bytes, iprp.body, iprp.end);
    Box box;
    while (!reader.atEnd() && nextBox(reader, box)) {
        if (box.type == "ipco") {
            Reader properties(bytes, box.body, box.end);
            Box property;
            while (!properties.atEnd() && nextBox(properties, property)) {
                QSize size;
                if (property.type == "ispe") {
                    // The first 4 bytes of an ispe are version and flags. Each side is capped at
                    // 2^30 so that it fits an int.
                    Reader ispe(bytes, property.body + 4, property.end);
                    const quint64 width = ispe.number(4);
                    const quint64 height = ispe.number(4);
                    size = QSize(int(std::min<quint64>(width, 1u << 30)),
                                 int(std::min<quint64>(height, 1u << 30)));
                } else if (property.type == "hvcC") {
                    size = hvccSize(bytes, property);
                }
                sizes.push_back(size);
            }
        } else if (box.type == "ipma") {
            Reader ipma(bytes, box.body, box.end);
            const int version = int(ipma.number(1));
            const int flags = int(ipma.number(3));
            const quint64 count = ipma.number(4);
            for (quint64 i = 0; i < count && ipma.ok(); ++i) {
                const auto id = quint32(ipma.number(version < 1 ? 2 : 4));
                const int n = int(ipma.number(1));
                std::vector<int> indices;
                for (int a = 0; a < n && ipma.ok(); ++a)
                    indices.push_back(flags & 1 ? int(ipma.number(2) & 0x7FFF) : int(ipma.number(1) & 0x7F));
                associations.emplace_back(id, std::move(indices));
            }
        }
    }
    // Associations are applied only after every child is read, so an ipma placed before its ipco
    // still finds its sizes. Index 0, or an index past the list, is ignored.
    for (const auto& [id, indices] : associations) {
        if (!meta.items.count(id))
            continue;
        for (const int index : indices) {
            if (index >= 1 && index <= int(sizes.size()))
                meta.items[id].size = meta.items[id].size.expandedTo(sizes[size_t(index - 1)]);
        }
    }
}

Meta readMeta(const QByteArray& bytes)
{
    Meta meta;
    // Starts past the meta box's own version and flags: `bytes` is the meta box's body.
    Reader reader(bytes, 4, bytes.size()); // after the meta box's version and flags
    std::vector<Box> later;
    Box box;
    while (!reader.atEnd() && nextBox(reader, box)) {
        if (box.type == "pitm") {
            Reader pitm(bytes, box.body, box.end);
            const int version = int(pitm.number(1));
            pitm.skip(3);
            meta.primary = quint32(pitm.number(version == 0 ? 2 : 4));
        } else if (box.type == "iinf") {
            readItemInfo(bytes, box, meta);
        } else if (box.type == "idat") {
            meta.idat = box.body;
            meta.idatEnd = box.end;
        } else {
            later.push_back(box);
        }
    }
    // Locations, references and properties are of the items the item info lists, wherever they stand.
    for (const Box& each : later) {
        if (each.type == "iloc")
            readLocations(bytes, each, meta);
        else if (each.type == "iref")
            readReferences(bytes, each, meta);
        else if (each.type == "iprp")
            readProperties(bytes, each, meta);
    }
    return meta;
}

// A grid's own description of its output size, from its item data (in the file or the meta box's idat).
QSize gridOutputSize(QFile& file, const QByteArray& metaBytes, const Meta& meta, const Item& grid)
{
    QByteArray data;
    if (grid.method == 1 && meta.idat >= 0) {
        if (grid.offset < quint64(meta.idatEnd - meta.idat))
            data = metaBytes.mid(meta.idat + qsizetype(grid.offset),
                                 qsizetype(std::min<quint64>(grid.length, 12)));
    } else if (grid.method == 0 && file.seek(qint64(grid.offset))) {
        data = file.read(qint64(std::min<quint64>(grid.length, 12)));
    }
    Reader reader(data, 0, data.size());
    // The ImageGrid layout is version, flags, then one byte each for rows and columns minus one,
    // read here as two bytes together. The output width and height follow, 16 bits each, or 32
    // bits when flag bit 0 is set, which is why 12 bytes are enough.
    reader.number(1);
    const int flags = int(reader.number(1));
    reader.number(2);
    const quint64 width = reader.number(flags & 1 ? 4 : 2);
    const quint64 height = reader.number(flags & 1 ? 4 : 2);
    if (!reader.ok())
        return QSize();
    return QSize(int(std::min<quint64>(width, 1u << 30)), int(std::min<quint64>(height, 1u << 30)));
}

} // namespace

HeifLayout ReadHeifLayout(const QString& path)
{
    HeifLayout layout;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return layout;
    const qint64 fileSize = file.size();
    qint64 at = 0;
    QByteArray metaBytes;
    bool heif = false;
    // Reads up to 16 bytes at each top-level box, enough for a header with a 64-bit size.
    while (at + 8 <= fileSize && file.seek(at)) {
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            break;
        Reader reader(head, 0, head.size());
        quint64 size = reader.number(4);
        const QByteArray type = reader.type();
        qint64 body = at + 8;
        if (size == 1) {
            size = reader.number(8);
            body = at + 16;
        } else if (size == 0) {
            size = quint64(fileSize - at);
        }
        // The same size checks as nextBox, against the rest of the file.
        if (!reader.ok() || size < quint64(body - at) || size > quint64(fileSize - at))
            break;
        // Only the first box decides: a file not starting with "ftyp" returns right away with
        // `found` false.
        if (at == 0)
            heif = type == "ftyp";
        if (!heif)
            return layout;
        if (type == "meta") {
            const qint64 length = qint64(size) - (body - at);
            // A meta box over kMaxMetaBytes leaves `found` false rather than being read.
            if (length > kMaxMetaBytes || !file.seek(body))
                return layout;
            metaBytes = file.read(length);
            break;
        }
        at += qint64(size);
    }
    if (metaBytes.isEmpty())
        return layout;
    const Meta meta = readMeta(metaBytes);
    // Without a pitm box the primary id stays 0, and `found` is set only when iinf listed an item
    // with that id.
    const auto primary = meta.items.find(meta.primary);
    if (primary == meta.items.end())
        return layout;
    layout.found = true;
    const Item& picture = primary->second;
    layout.picture = picture.size;
    if (picture.type == "grid") {
        layout.picture = layout.picture.expandedTo(gridOutputSize(file, metaBytes, meta, picture));
        // A grid with no dimg references still counts as one tile. Tile ids iinf did not list add
        // nothing to the tile size.
        layout.tiles = std::max<int>(1, int(picture.tiles.size()));
        for (const quint32 id : picture.tiles) {
            const auto tile = meta.items.find(id);
            if (tile != meta.items.end())
                layout.tile = layout.tile.expandedTo(tile->second.size);
        }
    } else {
        layout.tile = picture.size;
    }
    return layout;
}

// Example: a grid with an output size of 4000 × 3000, 48 tiles of 512 × 512 and 3 bands gives
// 12,000,000 × 6 plus 4 × 262,144 × 6, which is 78,291,456 bytes.
qint64 HeifDecoderBytes(const HeifLayout& layout, int bands)
{
    // A single coded picture comes out of the decoder at the size it codes, whatever the ispe says.
    const qint64 whole = layout.tiles > 1 ? qint64(layout.picture.width()) * layout.picture.height()
                                          : std::max(qint64(layout.picture.width()) * layout.picture.height(),
                                                     qint64(layout.tile.width()) * layout.tile.height());
    const qint64 tile = qint64(layout.tile.width()) * layout.tile.height();
    // The whole picture in planes of up to 3 bytes a pixel and interleaved in `bands` bytes; each tile in
    // progress in the decoder's frame and libheif's copy of it, up to 3 bytes a pixel each.
    return whole * (3 + bands) + std::min<qint64>(layout.tiles, kTilesInFlight) * tile * 6;
}

} // namespace brimvale
