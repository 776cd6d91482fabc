#include "batch/batchengine.h"
#include "convert/conversion.h"
#include "fixtures.h"
#include "imaging/heiflayout.h"
#include "imaging/worklimits.h"

#include <QTemporaryDir>

using namespace brimvale;

namespace
{

QByteArray be32(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray be16(quint16 value)
{
    const char bytes[2] = {char(value >> 8), char(value)};
    return QByteArray(bytes, 2);
}

QByteArray box(const char* type, const QByteArray& body)
{
    return be32(quint32(8 + body.size())) + QByteArray(type, 4) + body;
}

QByteArray fullBox(const char* type, int version, const QByteArray& body)
{
    return box(type, QByteArray(1, char(version)) + QByteArray(3, '\0') + body);
}

// A whole box of `type` found in `bytes` (the first one), header included.
QByteArray findBox(const QByteArray& bytes, const char* type)
{
    const qsizetype at = bytes.indexOf(QByteArray(type, 4));
    if (at < 4)
        return QByteArray();
    const quint32 size = quint32(quint8(bytes[at - 4])) << 24 | quint32(quint8(bytes[at - 3])) << 16 |
                         quint32(quint8(bytes[at - 2])) << 8 | quint32(quint8(bytes[at - 1]));
    return bytes.mid(at - 4, size);
}

// A flat HEIC picture of `side` by `side` as libvips writes it, without metadata.
QByteArray flatHeic(int side)
{
    const vips::VImage flat = vips::VImage::black(side, side, vips::VImage::option()->set("bands", 3)) + 128;
    void* data = nullptr;
    size_t length = 0;
    vips_heifsave_buffer(flat.cast(VIPS_FORMAT_UCHAR).get_image(), &data, &length, "strip", TRUE, nullptr);
    const QByteArray bytes(static_cast<const char*>(data), qsizetype(length));
    g_free(data);
    return bytes;
}

// A HEIC file whose picture is a grid of `columns` by `rows` cells, every one of them an item of its own
// whose data is the coded picture of `tileHeic` (the same bytes each time: a small file for thousands of
// tiles). The grid's ispe says `ispe`; its own description says the whole size of the cells.
QByteArray gridHeic(const QByteArray& tileHeic, int tileSide, int columns, int rows, QSize ispe)
{
    const QByteArray hvcC = findBox(tileHeic, "hvcC");
    const QByteArray coded = findBox(tileHeic, "mdat").mid(8);
    const int cells = columns * rows;
    const QByteArray ftyp = box("ftyp", QByteArray("heic") + be32(0) + "mif1heic");
    const QByteArray hdlr = fullBox("hdlr", 0, be32(0) + "pict" + be32(0) + be32(0) + be32(0) + '\0');
    const QByteArray pitm = fullBox("pitm", 0, be16(1));
    QByteArray entries = fullBox("infe", 2, be16(1) + be16(0) + "grid" + '\0');
    QByteArray references;
    QByteArray associations = be16(1) + char(1) + char(0x83);
    for (int i = 0; i < cells; ++i) {
        const auto id = quint16(2 + i);
        entries += fullBox("infe", 2, be16(id) + be16(0) + "hvc1" + '\0');
        references += be16(id);
        associations += be16(id) + char(2) + char(0x81) + char(0x82);
    }
    const QByteArray iinf = fullBox("iinf", 0, be16(quint16(cells + 1)) + entries);
    const QByteArray iref = fullBox("iref", 0, box("dimg", be16(1) + be16(quint16(cells)) + references));
    const QByteArray ipco = box("ipco", hvcC + fullBox("ispe", 0, be32(tileSide) + be32(tileSide)) +
                                            fullBox("ispe", 0, be32(ispe.width()) + be32(ispe.height())));
    const QByteArray ipma = fullBox("ipma", 0, be32(quint32(cells + 1)) + associations);
    const QByteArray grid = QByteArray(1, '\0') + QByteArray(1, '\0') + char(rows - 1) + char(columns - 1) +
                            be16(quint16(columns * tileSide)) + be16(quint16(rows * tileSide));
    const auto meta = [&](quint32 mdatBody) {
        QByteArray locations = be16(1) + be16(0) + be16(1) + be32(mdatBody) + be32(quint32(grid.size()));
        for (int i = 0; i < cells; ++i)
            locations += be16(quint16(2 + i)) + be16(0) + be16(1) + be32(mdatBody + quint32(grid.size())) +
                         be32(quint32(coded.size()));
        const QByteArray iloc =
            fullBox("iloc", 0,
                    QByteArray(1, char(0x44)) + QByteArray(1, '\0') + be16(quint16(cells + 1)) + locations);
        return fullBox("meta", 0, hdlr + pitm + iinf + iloc + iref + box("iprp", ipco + ipma));
    };
    const quint32 mdatBody = quint32(ftyp.size() + meta(0).size() + 8);
    return ftyp + meta(mdatBody) + box("mdat", grid + coded);
}

// `heic` with its picture's size box claiming `side` by `side`.
QByteArray withIspe(QByteArray heic, int side)
{
    const qsizetype at = heic.indexOf("ispe");
    heic.replace(at + 8, 8, be32(quint32(side)) + be32(quint32(side)));
    return heic;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    return test::writeBytes(path, bytes);
}

} // namespace

// The memory a picture really needs decides whether it is opened or converted: what its decoder
// allocates (a HEIF grid whole, a coded picture at the size it codes, a JPEG at its reduced scale), against
// what one picture may take; no fixed count of pixels below the ceiling stops a large photo.
class TestMemory : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    }

    // A grid of thousands of tiles in a file of a few KB: libheif decodes it whole, in one call no check
    // between strips can stop, so it is counted and refused before, with the memory it would need. The
    // grid's size box may claim less than its own description: the larger is what libheif allocates.
    void heifGridsAreCountedWhole_data()
    {
        QTest::addColumn<int>("claimedSide");
        QTest::newRow("ispe tells the grid's size") << 96 * 48;
        QTest::newRow("ispe understates the grid") << 64;
    }
    void heifGridsAreCountedWhole()
    {
        QFETCH(int, claimedSide);
        const QString path = m_dir.filePath(QStringLiteral("grid%1.heic").arg(claimedSide));
        const QByteArray tile = flatHeic(96);
        QVERIFY(!tile.isEmpty());
        QVERIFY(writeFile(path, gridHeic(tile, 96, 48, 48, QSize(claimedSide, claimedSide))));

        const HeifLayout layout = ReadHeifLayout(path);
        QVERIFY(layout.found);
        QCOMPARE(layout.tiles, 48 * 48);
        QCOMPARE(layout.picture, QSize(96 * 48, 96 * 48));
        QCOMPARE(layout.tile, QSize(96, 96));

        const PictureHeader header = ReadPictureHeader(path);
        QVERIFY2(header.error.isEmpty(), qPrintable(header.error));
        QVERIFY2(header.decoderBytes >= qint64(96 * 48) * (96 * 48) * 6,
                 qPrintable(QString::number(header.decoderBytes)));

        // With --memory 64 the file is refused before it is decoded (the memory reason is given before
        // any pixel is read) and nothing is written; the batch never lets it run alone past the budget.
        ConversionSettings settings;
        settings.width = 64;
        settings.policy.memoryFromCommandLine = true;
        settings.policy.memoryBytes = qint64(64) << 20; // as the command line sets it from --memory
        const QString target = m_dir.filePath(QStringLiteral("BV_grid%1.jpg").arg(claimedSide));
        BatchRun run({BatchJob{path, target, QString()}}, settings, 1);
        run.setMemoryBudget(qint64(64) << 20);
        FileOutcome outcome;
        run.run([&](int, int, const FileOutcome& each) { outcome = each; });
        QVERIFY(!outcome.written);
        QVERIFY2(outcome.reason.startsWith(QLatin1String("needs about ")) &&
                     outcome.reason.contains(QLatin1String("more than the 64 MB of --memory; --memory ")),
                 qPrintable(outcome.reason));
        QVERIFY(!QFileInfo::exists(target));
    }

    // A HEIC whose size box claims 64 by 64 while its picture codes 1024 by 1024: the decoder makes the
    // coded picture, so that is what is counted, in the window and in a conversion.
    void heifSizeBoxThatLies()
    {
        const QString path = m_dir.filePath(QStringLiteral("lies.heic"));
        QVERIFY(writeFile(path, withIspe(flatHeic(1024), 64)));
        const PictureHeader header = ReadPictureHeader(path);
        QVERIFY2(header.error.isEmpty(), qPrintable(header.error));
        QCOMPARE(QSize(header.width, header.height), QSize(64, 64));
        QVERIFY2(header.decoderBytes >= qint64(1024) * 1024 * 6,
                 qPrintable(QString::number(header.decoderBytes)));

        ConversionSettings settings;
        settings.width = 32;
        settings.policy.memoryBytes = qint64(8) << 20;
        const QString target = m_dir.filePath(QStringLiteral("BV_lies.jpg"));
        const FileOutcome outcome = ConvertFile(path, target, settings);
        QVERIFY(!outcome.written);
        QVERIFY2(outcome.reason.startsWith(QLatin1String("needs about ")), qPrintable(outcome.reason));
        QVERIFY(!QFileInfo::exists(target));

        LoadPolicy policy;
        policy.memoryBytes = qint64(4) << 20;
        const LoadResult opened = LoadImageFile(path, policy);
        QVERIFY(!opened.image);
        QVERIFY2(opened.error.startsWith(QLatin1String("too large to open: it needs about ")),
                 qPrintable(opened.error));
    }

    // A 108-megapixel photo (12000 by 9000, as medium-format cameras make) converts: its JPEG is decoded at
    // an eighth of its size in strips, within --memory 64. Kept at its own size it would need far more,
    // and is refused with what would allow it.
    void largePhotosByTheirRealNeed()
    {
        const QString path = m_dir.filePath(QStringLiteral("medium format.jpg"));
        // Flat, it compresses to a few hundred KB.
        const vips::VImage flat =
            vips::VImage::black(12000, 9000, vips::VImage::option()->set("bands", 3)) + 90;
        flat.cast(VIPS_FORMAT_UCHAR).jpegsave(QFile::encodeName(path).constData());

        ConversionSettings settings;
        settings.width = 1024;
        settings.policy.memoryBytes = qint64(64) << 20;
        settings.policy.memoryFromCommandLine = true;
        const QString target = m_dir.filePath(QStringLiteral("BV_medium format.jpg"));
        const FileOutcome outcome = ConvertFile(path, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(test::strictlyDecodedSize(target), QSize(1024, 768));

        settings.width = 9999; // each picture's own size
        const QString whole = m_dir.filePath(QStringLiteral("BV_whole.jpg"));
        const FileOutcome refused = ConvertFile(path, whole, settings);
        QVERIFY(!refused.written);
        QCOMPARE(refused.code, RefusalCode::NeedsMemory);
        QCOMPARE(refused.reason,
                 QStringLiteral("needs about 635 MB of memory at this size, more than the 64 MB "
                                "of --memory; --memory 635 or a smaller size would allow it"));
        QVERIFY(!QFileInfo::exists(whole));

        // The window's words name no option: half of the machine's memory is what one picture may take.
        settings.policy.memoryFromCommandLine = false;
        QCOMPARE(ConvertFile(path, whole, settings).reason,
                 QStringLiteral("needs about 635 MB of memory at this size, more than the 64 MB one picture "
                                "may take (half of this computer's memory); a smaller size would allow it"));

        // Opened whole (the window, the editor), it needs the whole picture in memory.
        LoadPolicy policy;
        policy.memoryBytes = qint64(64) << 20;
        QCOMPARE(
            LoadImageFile(path, policy).error,
            QStringLiteral("too large to open: it needs about 318 MB of memory, and one picture may take "
                           "64 MB; converting its folder reads it in strips, which needs less"));
    }

    // Past the pixel ceiling, a header is refused as before, whatever the memory.
    void theCeilingStays()
    {
        const QString path = m_dir.filePath(QStringLiteral("small.png"));
        QVERIFY(test::makePicture(path, 40, 30));
        LoadPolicy policy;
        QCOMPARE(policy.maxPixels, qint64(1'000'000'000));
        policy.maxPixels = 1000;
        QCOMPARE(ReadPictureHeader(path, policy).error, QStringLiteral("too large: 40 × 30 pixels"));
    }

    // While a file is decoded, libvips' own allocations may not grow past what it may take: a header that
    // understated the picture is stopped there, with the reason.
    void decodingStopsPastItsMemory()
    {
        const QString path = m_dir.filePath(QStringLiteral("two megapixels.png"));
        QVERIFY(test::makePicture(path, 2000, 1000));
        WorkLimits limits;
        limits.memoryBytes = qint64(1) << 20;
        const WorkLimitsScope scope(limits);
        LoadPolicy policy;
        policy.memoryBytes = 0;
        QVERIFY(!LoadImageFile(path, policy).image);
        QCOMPARE(WorkStoppedReason(),
                 QStringLiteral("needed more than the 1 MB of memory one picture may take; stopped"));
        QCOMPARE(WorkStoppedCode(), RefusalCode::NeedsMemory);
    }
};

BRIMVALE_TEST_MAIN(TestMemory)
#include "test_memory.moc"
