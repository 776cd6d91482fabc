#include "coretestsupport.h"
#include "imaging/imaging.h"
#include "imaging/pipeline.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <malloc.h>

using namespace brimvale;

class TestImaging : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

  private Q_SLOTS:
    void loadsFormatsWithIdsAndStatus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("jpeg") << "a.jpg";
        QTest::newRow("png with alpha") << "b.png";
        QTest::newRow("tiff") << "c.tif";
        QTest::newRow("gif") << "d.gif";
        QTest::newRow("bmp through Qt") << "e.bmp";
        QTest::newRow("whole bmp named .dib") << "f.dib";
        QTest::newRow("ppm, held back by libvips, through Qt") << "g.ppm";
    }
    void loadsFormatsWithIdsAndStatus()
    {
        QFETCH(QString, name);
        const QString file = m_dir.filePath(name);
        if (name.endsWith(QLatin1String(".bmp")) || name.endsWith(QLatin1String(".dib")))
            QVERIFY(test::readWithQt(m_dir.filePath(QStringLiteral("a.jpg"))).save(file, "BMP"));
        else
            QVERIFY(test::writeImage(
                test::makeTestImage(120, 80, name.endsWith(QLatin1String(".png")) ? 4 : 3), file));
        Imaging imaging;
        const int id = imaging.loadFile(file);
        QCOMPARE(imaging.status(), int(StatusOk));
        QVERIFY(id != 0);
        QCOMPARE(imaging.currentId(), id);
        QCOMPARE(imaging.width(), 120);
        QCOMPARE(imaging.height(), 80);
    }

    void refusesWithReasons()
    {
        QFile empty(path("empty.jpg"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QFile text(path("text.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not a picture at all, only words\n");
        text.close();
        QVERIFY(test::writeImage(test::makeTestImage(300, 200), path("whole.jpg")));
        QFile whole(path("whole.jpg"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(path("cut.jpg"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.read(whole.size() / 2));
        cut.close();

        struct Row {
            const char* name;
            const char* reason;
        };
        const Row rows[] = {
            {"missing.jpg", "does not exist"},
            {"empty.jpg", "damaged or incomplete picture"},
            {"text.jpg", "not a picture"},
            {"cut.jpg", "damaged or incomplete picture"},
        };
        for (const Row& row : rows) {
            Imaging imaging;
            QCOMPARE(imaging.loadFile(path(row.name)), 0);
            QCOMPARE(imaging.status(), int(StatusFailed));
            QVERIFY2(
                imaging.lastError().startsWith(QString::fromUtf8(row.reason)),
                qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(row.name), imaging.lastError())));
            QCOMPARE(imaging.currentId(), 0);
        }
    }

    // A PNG whose pixel data is intact but whose checksum is wrong is refused every time, not only when
    // the decoder's error happens to be noticed.
    void damagedPngIsRefusedEveryTime()
    {
        QVERIFY(test::writeImage(test::makeTestImage(60, 40), path("good.png")));
        QFile good(path("good.png"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        QByteArray bytes = good.readAll();
        const qsizetype idat = bytes.indexOf("IDAT");
        QVERIFY(idat > 4);
        const quint32 length = quint32(quint8(bytes[idat - 4])) << 24 |
                               quint32(quint8(bytes[idat - 3])) << 16 |
                               quint32(quint8(bytes[idat - 2])) << 8 | quint32(quint8(bytes[idat - 1]));
        const qsizetype crcAt = idat + 4 + qsizetype(length);
        bytes[crcAt] = char(bytes[crcAt] ^ 0xFF);
        QFile bad(path("bad crc.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(bytes);
        bad.close();
        for (int attempt = 0; attempt < 200; ++attempt) {
            const LoadResult loaded = LoadImageFile(path("bad crc.png"));
            QVERIFY2(!loaded.image, qPrintable(QStringLiteral("loaded at attempt %1").arg(attempt)));
            QCOMPARE(loaded.error, QStringLiteral("damaged or incomplete picture"));
        }
    }

    // Of libvips' optional modules only the HEIF one is loaded: HEIC, HEIF and AVIF are read, while
    // ImageMagick's loader (never fit for untrusted files) and the PDF, slide and JPEG XL ones are absent.
    void loadsOnlyTheHeifModule()
    {
        QVERIFY(vips_type_find("VipsOperation", "heifload") != 0);
        for (const char* absent : {"magickload", "pdfload", "openslideload", "jxlload"})
            QVERIFY2(vips_type_find("VipsOperation", absent) == 0, absent);
    }

    // Strip buffers stay in the heap for the next strip; a decoder's whole-picture buffers go back to
    // the system when freed, so a worker does not keep the largest file it has seen.
    void largeBlocksGoBackWhenFreed()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's allocator takes the place of glibc's");
#endif
        const size_t mappedBefore = mallinfo2().hblkhd;
        // Through a volatile pointer, so the compiler cannot leave out an allocation nobody reads.
        void* volatile strip = std::malloc(512 << 10);
        const size_t mappedWithStrip = mallinfo2().hblkhd;
        void* volatile coefficients = std::malloc(6 << 20);
        const size_t mappedWithCoefficients = mallinfo2().hblkhd;
        std::free(coefficients);
        const size_t mappedAfter = mallinfo2().hblkhd;
        std::free(strip);
        QCOMPARE(mappedWithStrip, mappedBefore);
        QVERIFY(mappedWithCoefficients >= mappedBefore + (6 << 20));
        QCOMPARE(mappedAfter, mappedBefore);
    }

    // A progressive JPEG is held whole as DCT coefficients of two bytes each: per pixel two bytes of
    // luma and, for each of the two chroma planes, two bytes shared by the pixels of a chroma block.
    // libvips names every subsampled layout 4:2:0, 4:2:2 included.
    void decoderMemoryCoversEveryCoefficient_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::newRow("4:2:0") << "made:[interlace,Q=75]" << 3;
        QTest::newRow("4:4:4") << "made:[interlace,Q=75,subsample-mode=off]" << 6;
        QTest::newRow("4:2:2") << BRIMVALE_TEST_DATA_DIR "/progressive-422.jpg" << 4;
    }
    void decoderMemoryCoversEveryCoefficient()
    {
        QFETCH(QString, file);
        QFETCH(int, bytesPerPixel);
        if (file.startsWith(QStringLiteral("made:"))) {
            const QString made = path("progressive.jpg");
            QVERIFY(test::writeImage(test::makeTestImage(96, 64), made + file.mid(5)));
            file = made;
        }
        const PictureHeader header = ReadPictureHeader(file);
        QVERIFY(header.error.isEmpty());
        QCOMPARE(QSize(header.width, header.height), QSize(96, 64));
        QVERIFY2(header.decoderBytes >= qint64(96) * 64 * bytesPerPixel,
                 qPrintable(QString::number(header.decoderBytes)));
    }

    void refusesOversizedHeaderBeforeDecoding()
    {
        QVERIFY(test::writeImage(test::makeTestImage(400, 300), path("big.png")));
        LoadPolicy policy;
        policy.maxPixels = 100000;
        const LoadResult result = LoadImageFile(path("big.png"), policy);
        QVERIFY(!result.image);
        QCOMPARE(result.error, QStringLiteral("too large: 400 × 300 pixels"));
    }

    void appliesExifOrientation()
    {
        // Orientation 6: stored 60 x 40, shown upright as 40 x 60.
        vips::VImage image = test::makeTestImage(60, 40).copy();
        image.set("orientation", 6);
        QVERIFY(test::writeImage(image, path("rotated.jpg")));
        Imaging imaging;
        imaging.loadFile(path("rotated.jpg"));
        QCOMPARE(imaging.status(), int(StatusOk));
        QCOMPARE(imaging.width(), 40);
        QCOMPARE(imaging.height(), 60);
    }

    void picturesRoundTripAndIdsAreIndependent()
    {
        Imaging imaging;
        const int first = imaging.addImage(test::makeTestImage(50, 30));
        const Picture picture = imaging.toPicture();
        QCOMPARE(picture.width(), 50);
        const int thumb = imaging.thumbnail(20, 20);
        QVERIFY(thumb != first);
        QCOMPARE(imaging.currentId(), first); // a thumbnail does not become current
        imaging.select(thumb);
        QCOMPARE(imaging.width(), 20);
        QCOMPARE(imaging.height(), 12);
        imaging.release(thumb);
        QCOMPARE(imaging.currentId(), 0);
        imaging.select(thumb);
        QCOMPARE(imaging.status(), int(StatusFailed));

        Imaging other;
        const int copy = other.createFromPicture(picture);
        QVERIFY(copy != 0);
        QCOMPARE(other.width(), 50);
        QCOMPARE(other.toQImage(copy).pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(other.createFromPicture(Picture()), 0);
        QCOMPARE(other.status(), int(StatusFailed));
    }

    // The one resize every conversion takes: exactly the asked size, whatever the two shapes.
    void scalingGivesExactSizes_data()
    {
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<int>("sourceHeight");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("down") << 1000 << 750 << 640 << 480;
        QTest::newRow("odd") << 997 << 613 << 333 << 211;
        QTest::newRow("up") << 40 << 30 << 123 << 77;
        QTest::newRow("to one pixel") << 50 << 50 << 1 << 1;
    }
    void scalingGivesExactSizes()
    {
        QFETCH(int, sourceWidth);
        QFETCH(int, sourceHeight);
        QFETCH(int, width);
        QFETCH(int, height);
        // With transparency the picture takes its own path through the resize; both must fit exactly.
        for (const int bands : {3, 4}) {
            const LoadResult result =
                ResizedCopy(test::makeTestImage(sourceWidth, sourceHeight, bands), QSize(width, height));
            QVERIFY2(result.image, qPrintable(result.error));
            QCOMPARE(result.image->width(), width);
            QCOMPARE(result.image->height(), height);
            QCOMPARE(result.image->bands(), bands);
        }
    }

    // A red shape with a half-transparent edge on fully transparent black: shrunk, enlarged or both, no
    // visible pixel takes any of the black its transparent neighbours hold (a dark fringe), and the
    // transparency itself is resized, not lost.
    void transparentEdgesGetNoDarkFringe_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("shrunk 3.3 times") << QSize(303, 303);
        QTest::newRow("shrunk with a box first") << QSize(91, 91);
        QTest::newRow("shrunk across, enlarged down") << QSize(500, 1500);
        QTest::newRow("enlarged") << QSize(1500, 1500);
    }
    void transparentEdgesGetNoDarkFringe()
    {
        QFETCH(QSize, size);
        constexpr int kSide = 1000;
        // Left half opaque red, a 40-pixel band at half opacity, the rest transparent black.
        const vips::VImage x = vips::VImage::xyz(kSide, kSide).extract_band(0);
        const vips::VImage alpha = (x < kSide / 2).ifthenelse(255, (x < kSide / 2 + 40).ifthenelse(128, 0));
        const vips::VImage red =
            (x < kSide / 2 + 40).ifthenelse(std::vector<double>{255, 0, 0}, std::vector<double>{0, 0, 0});
        const vips::VImage picture =
            red.bandjoin(alpha)
                .cast(VIPS_FORMAT_UCHAR)
                .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
        const LoadResult result = ResizedCopy(picture, size);
        QVERIFY2(result.image, qPrintable(result.error));
        const vips::VImage out = *result.image;
        QCOMPARE(out.bands(), 4);
        const vips::VImage visible = out.extract_band(3) > 8;
        // Where anything shows, it is red: neither darker nor tinted.
        QCOMPARE((visible & (out.extract_band(0) < 250)).max(), 0.0);
        QCOMPARE((visible & (out.extract_band(1) > 5)).max(), 0.0);
        // The half-transparent band is still there, between the opaque and the transparent side.
        QCOMPARE(out.extract_band(3).max(), 255.0);
        QCOMPARE(out.extract_band(3).min(), 0.0);
        QVERIFY(((out.extract_band(3) > 100) & (out.extract_band(3) < 160)).max() > 0);
    }

    void constantImageStaysConstantWhenScaled()
    {
        const LoadResult result =
            ResizedCopy((vips::VImage::black(64, 48, vips::VImage::option()->set("bands", 3)) + 77)
                            .cast(VIPS_FORMAT_UCHAR)
                            .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB)),
                        QSize(25, 19));
        QVERIFY2(result.image, qPrintable(result.error));
        QCOMPARE(result.image->min(), 77.0);
        QCOMPARE(result.image->max(), 77.0);
    }
};

BRIMVALE_TEST_MAIN(TestImaging)
#include "test_imaging.moc"
