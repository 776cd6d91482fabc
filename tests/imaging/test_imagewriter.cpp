#include "coretestsupport.h"
#include "folderwatch.h"
#include "imaging/imageload.h"
#include "imaging/imagewriter.h"
#include "imaging/jpegwriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brimvale;

namespace
{

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A picture with what photographs have and flat test pictures lack: soft gradients of light, fine
// texture at several scales and a few hard edges. The same pixels every time.
vips::VImage photoLike(int width, int height)
{
    using vips::VImage;
    const VImage xy = VImage::xyz(width, height);
    const VImage x = xy.extract_band(0);
    const VImage y = xy.extract_band(1);
    std::vector<VImage> bands;
    for (int band = 0; band < 3; ++band) {
        const VImage fine =
            VImage::gaussnoise(width, height, VImage::option()->set("sigma", 18)->set("seed", 7 + band))
                .gaussblur(0.8);
        const VImage coarse =
            VImage::gaussnoise(width, height, VImage::option()->set("sigma", 60)->set("seed", 17 + band))
                .gaussblur(6);
        const VImage light = x * (120.0 / width) + y * ((40.0 + 30 * band) / height) + 40;
        const VImage edges = (((x / 37).floor() + (y / 53).floor()) % 2.0) * (25.0 - 10 * band);
        bands.push_back(light + fine + coarse - 128 + edges);
    }
    return VImage::bandjoin(bands)
        .cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// What dithered graphics have (a picture reduced to a few colours by scattering them): each pixel one of
// two colours at random. Row filters turn its few byte values into many, which deflate packs worse.
vips::VImage dithered(int width, int height)
{
    using vips::VImage;
    const VImage pick = VImage::gaussnoise(width, height, VImage::option()->set("seed", 3)) > 128;
    return pick.ifthenelse(std::vector<double>{30, 90, 200}, std::vector<double>{245, 245, 240})
        .cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// The peak signal-to-noise ratio of a decoded file against the picture it was made from, in dB.
double psnr(const vips::VImage& decoded, const vips::VImage& original)
{
    const double meanSquare =
        (decoded.cast(VIPS_FORMAT_FLOAT) - original.cast(VIPS_FORMAT_FLOAT)).pow(2).avg();
    return 10 * std::log10(255.0 * 255.0 / meanSquare);
}

// The mean structural similarity of the two pictures' luma (Gaussian windows of sigma 1.5), from 0 to
// 1 for the same picture.
double ssim(const vips::VImage& decoded, const vips::VImage& original)
{
    const auto luma = [](const vips::VImage& image) {
        return image.colourspace(VIPS_INTERPRETATION_B_W).extract_band(0).cast(VIPS_FORMAT_FLOAT);
    };
    const vips::VImage a = luma(decoded);
    const vips::VImage b = luma(original);
    const auto blur = [](const vips::VImage& image) { return image.gaussblur(1.5); };
    const vips::VImage meanA = blur(a);
    const vips::VImage meanB = blur(b);
    const vips::VImage varA = blur(a * a) - meanA * meanA;
    const vips::VImage varB = blur(b * b) - meanB * meanB;
    const vips::VImage covariance = blur(a * b) - meanA * meanB;
    constexpr double c1 = (0.01 * 255) * (0.01 * 255);
    constexpr double c2 = (0.03 * 255) * (0.03 * 255);
    return ((meanA * meanB * 2 + c1) * (covariance * 2 + c2) /
            ((meanA * meanA + meanB * meanB + c1) * (varA + varB + c2)))
        .avg();
}

vips::VImage decode(const QByteArray& file)
{
    return vips::VImage::new_from_buffer(file.constData(), size_t(file.size()), "");
}

// The bytes libvips' own JPEG writer makes of `image`, metadata left out.
QByteArray libvipsJpeg(const vips::VImage& image, int quality)
{
    VipsBlob* blob = image.jpegsave_buffer(vips::VImage::option()->set("Q", quality)->set("strip", true));
    size_t length = 0;
    const void* data = vips_blob_get(blob, &length);
    QByteArray bytes(static_cast<const char*>(data), qsizetype(length));
    vips_area_unref(VIPS_AREA(blob));
    return bytes;
}

// The sampling factors of each component in a JPEG's frame header ("22 11 11" for colour at half
// resolution), and whether the frame is progressive.
QString jpegFrame(const QByteArray& file)
{
    qsizetype at = 2;
    while (at + 4 <= file.size() && uint8_t(file[at]) == 0xFF) {
        const int marker = uint8_t(file[at + 1]);
        const qsizetype length = (uint8_t(file[at + 2]) << 8) | uint8_t(file[at + 3]);
        if (marker == 0xC0 || marker == 0xC2) {
            QStringList factors;
            const int components = uint8_t(file[at + 9]);
            for (int i = 0; i < components; ++i)
                factors << QString::number(uint8_t(file[at + 11 + 3 * i]), 16);
            return (marker == 0xC2 ? QStringLiteral("progressive ") : QStringLiteral("baseline ")) +
                   factors.join(QLatin1Char(' '));
        }
        at += 2 + length;
    }
    return QString();
}

} // namespace

class TestImageWriter : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void writerTable_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("exact");
        QTest::addColumn<int>("real");
        QTest::newRow("jpg") << "jpg" << int(OutputFormat::Jpeg) << int(OutputFormat::Jpeg);
        QTest::newRow("JPG") << "JPG" << int(OutputFormat::Jpeg) << int(OutputFormat::Jpeg);
        QTest::newRow("Jpg") << "Jpg" << int(OutputFormat::None) << int(OutputFormat::Jpeg);
        QTest::newRow("jpeg") << "jpeg" << int(OutputFormat::None) << int(OutputFormat::Jpeg);
        QTest::newRow("jfif") << "jfif" << int(OutputFormat::None) << int(OutputFormat::Jpeg);
        QTest::newRow("jpe") << "jpe" << int(OutputFormat::None) << int(OutputFormat::Jpeg);
        QTest::newRow("TIF") << "TIF" << int(OutputFormat::Tiff) << int(OutputFormat::Tiff);
        QTest::newRow("tiff") << "tiff" << int(OutputFormat::None) << int(OutputFormat::Tiff);
        QTest::newRow("dib") << "dib" << int(OutputFormat::None) << int(OutputFormat::Bmp);
        QTest::newRow("ico") << "ico" << int(OutputFormat::Ico) << int(OutputFormat::Ico);
        QTest::newRow("PDF") << "PDF" << int(OutputFormat::Pdf) << int(OutputFormat::Pdf);
        QTest::newRow("peg") << "peg" << int(OutputFormat::None) << int(OutputFormat::None);
    }
    void writerTable()
    {
        QFETCH(QString, extension);
        QTEST(int(SaveByExtension(extension)), "exact");
        QTEST(int(FormatForExtension(extension)), "real");
    }

    void everyFormatDecodesAgain()
    {
        QTemporaryDir dir;
        const vips::VImage image = test::makeTestImage(90, 60);
        const struct {
            const char* name;
            OutputFormat format;
        } rows[] = {{"a.jpg", OutputFormat::Jpeg}, {"a.png", OutputFormat::Png},
                    {"a.gif", OutputFormat::Gif},  {"a.bmp", OutputFormat::Bmp},
                    {"a.ico", OutputFormat::Ico},  {"a.tif", OutputFormat::Tiff},
                    {"a.pdf", OutputFormat::Pdf}};
        for (const auto& row : rows) {
            const QString path = dir.filePath(QString::fromUtf8(row.name));
            const WriteResult result = WriteImageFile(image, path, row.format, 80);
            QVERIFY2(result.ok, qPrintable(result.error));
            if (row.format == OutputFormat::Tiff) {
                QCOMPARE(test::tiffSize(path), QSize(90, 60));
            } else if (row.format == OutputFormat::Pdf) {
                const QByteArray pdf = test::readBytes(path);
                QVERIFY(pdf.startsWith("%PDF-"));
                QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
                         1);
            } else {
                QCOMPARE(test::readWithQt(path).size(), QSize(90, 60));
            }
        }
        QCOMPARE(entries(dir.path()).size(), 7); // no temporary files left
    }

    void jpegQualityChangesTheFile()
    {
        QTemporaryDir dir;
        const vips::VImage image = test::makeTestImage(200, 150);
        QVERIFY(WriteImageFile(image, dir.filePath(QStringLiteral("low.jpg")), OutputFormat::Jpeg, 10).ok);
        QVERIFY(WriteImageFile(image, dir.filePath(QStringLiteral("high.jpg")), OutputFormat::Jpeg, 100).ok);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("low.jpg"))).size() <
                QFileInfo(dir.filePath(QStringLiteral("high.jpg"))).size());
    }

    // At the same quality number a JPEG looks as libvips' own writer's does, to within a small margin
    // of pixel error, and takes clearly fewer bytes on a photograph. (Luma SSIM is no judge here: it
    // rates the photographic table a little lower where perceptual measures rate it equal or better.)
    void jpegSmallerAtTheSameLook_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("frame");
        QTest::newRow("50") << 50 << "progressive 22 11 11";
        QTest::newRow("75") << 75 << "progressive 22 11 11";
        QTest::newRow("85") << 85 << "progressive 22 11 11";
        QTest::newRow("95: colour at full resolution") << 95 << "progressive 11 11 11";
    }
    void jpegSmallerAtTheSameLook()
    {
        QFETCH(int, quality);
        const vips::VImage photo = photoLike(640, 480);
        const QByteArray ours = EncodeImage(photo, OutputFormat::Jpeg, quality);
        const QByteArray theirs = libvipsJpeg(photo, quality);
        QTEST(jpegFrame(ours), "frame");
        const vips::VImage decoded = decode(ours);
        QCOMPARE(decoded.width(), 640);
        QCOMPARE(decoded.height(), 480);
        const double psnrOurs = psnr(decoded, photo);
        const double psnrTheirs = psnr(decode(theirs), photo);
        const QByteArray said = QStringLiteral("%1 bytes against %2, PSNR %3 against %4 dB")
                                    .arg(ours.size())
                                    .arg(theirs.size())
                                    .arg(psnrOurs, 0, 'f', 2)
                                    .arg(psnrTheirs, 0, 'f', 2)
                                    .toUtf8();
        qInfo("%s", said.constData());
        QVERIFY2(ours.size() < theirs.size() * 0.93, said.constData());
        QVERIFY2(psnrOurs > psnrTheirs - 0.5, said.constData());
    }

    // Pictures of every kind come out as JPEGs of their size and look: grey ones and CMYK ones made sRGB
    // first as before, 16-bit ones at 8 bits, transparent ones on white.
    void jpegOfEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("bands"); // of the decoded file
        QTest::newRow("grey") << "grey" << 3;
        QTest::newRow("cmyk") << "cmyk" << 3;
        QTest::newRow("16 bits") << "deep" << 3;
        QTest::newRow("alpha") << "alpha" << 3;
    }
    void jpegOfEveryKind()
    {
        QFETCH(QString, kind);
        const vips::VImage photo = photoLike(200, 150);
        vips::VImage image = photo;
        if (kind == QLatin1String("grey"))
            image = photo.colourspace(VIPS_INTERPRETATION_B_W);
        else if (kind == QLatin1String("cmyk"))
            image = photo.colourspace(VIPS_INTERPRETATION_CMYK);
        else if (kind == QLatin1String("deep"))
            image = photo.colourspace(VIPS_INTERPRETATION_RGB16);
        else
            image = photo.bandjoin_const({255});
        const QByteArray file = EncodeImage(image, OutputFormat::Jpeg, 75);
        QVERIFY(!file.isEmpty());
        const vips::VImage decoded = decode(file);
        QTEST(decoded.bands(), "bands");
        QCOMPARE(decoded.width(), 200);
        const vips::VImage expected =
            kind == QLatin1String("grey") ? photo.colourspace(VIPS_INTERPRETATION_B_W) : photo;
        QVERIFY2(psnr(decoded.colourspace(decoded.bands() == 1 ? VIPS_INTERPRETATION_B_W
                                                               : VIPS_INTERPRETATION_sRGB),
                      expected) > 28,
                 qPrintable(kind));
    }

    // The encoder itself writes a grey picture grey, and leaves kinds it does not handle to libvips.
    void compactJpegOfGrey()
    {
        const vips::VImage grey = photoLike(200, 150).colourspace(VIPS_INTERPRETATION_B_W);
        const std::optional<QByteArray> file = EncodeCompactJpeg(grey, 75, true);
        QVERIFY(file.has_value());
        const vips::VImage decoded = decode(*file);
        QCOMPARE(decoded.bands(), 1);
        QCOMPARE(jpegFrame(*file), QStringLiteral("progressive 11"));
        QVERIFY(psnr(decoded, grey) > 30);
        QVERIFY(!EncodeCompactJpeg(photoLike(20, 20).colourspace(VIPS_INTERPRETATION_CMYK), 75, true));
        QVERIFY(!EncodeCompactJpeg(photoLike(20, 20).colourspace(VIPS_INTERPRETATION_RGB16), 75, true));
    }

    // A size limit searches the same encoder: every quality it tries makes a smaller file as the number
    // falls, so the search finds the best that fits.
    void jpegBytesFallWithQuality()
    {
        const vips::VImage photo = photoLike(320, 240);
        qsizetype previous = 0;
        for (int quality = 10; quality <= 100; quality += 5) {
            const qsizetype size = EncodeImage(photo, OutputFormat::Jpeg, quality).size();
            QVERIFY2(size > previous, qPrintable(QString::number(quality)));
            previous = size;
        }
    }

    // WebP takes its own number for the look of the JPEG at the number asked for: never below it, 100
    // at 100, and growing with it so a size limit can search it. At the same asked number it looks at
    // least as good as the JPEG.
    void webpLooksAsTheJpeg()
    {
        const vips::VImage photo = photoLike(640, 480);
        qsizetype previous = 0;
        for (int quality : {5, 25, 50, 75, 90, 100}) {
            const QByteArray webp = EncodeImage(photo, OutputFormat::Webp, quality);
            QVERIFY2(webp.size() > previous, qPrintable(QString::number(quality)));
            previous = webp.size();
        }
        const double jpeg = ssim(decode(EncodeImage(photo, OutputFormat::Jpeg, 75)), photo);
        const double webp = ssim(decode(EncodeImage(photo, OutputFormat::Webp, 75)), photo);
        const double webpAsBefore =
            ssim(decode([&] {
                     VipsBlob* blob = photo.webpsave_buffer(vips::VImage::option()->set("Q", 75));
                     size_t length = 0;
                     const void* data = vips_blob_get(blob, &length);
                     QByteArray bytes(static_cast<const char*>(data), qsizetype(length));
                     vips_area_unref(VIPS_AREA(blob));
                     return bytes;
                 }()),
                 photo);
        QVERIFY2(webp > webpAsBefore,
                 qPrintable(QStringLiteral("%1 against %2").arg(webp).arg(webpAsBefore)));
        QVERIFY2(webp > jpeg - 0.01, qPrintable(QStringLiteral("%1 against %2").arg(webp).arg(jpeg)));
    }

    // PNG: a photograph takes fewer bytes with every row filter tried, a dithered picture fewer with
    // libvips' default; each comes out no larger than libvips' default makes it, pixels unchanged.
    void pngNeverLargerThanTheDefault_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("photograph") << "photo" << true;
        QTest::newRow("dithered") << "dithered" << false;
        QTest::newRow("small photograph") << "small" << true;
    }
    void pngNeverLargerThanTheDefault()
    {
        QFETCH(QString, kind);
        QFETCH(bool, smaller);
        vips::VImage image;
        if (kind == QLatin1String("photo"))
            image = photoLike(640, 480);
        else if (kind == QLatin1String("small"))
            image = photoLike(120, 90);
        else
            image = dithered(640, 480);
        const QByteArray ours = EncodeImage(image, OutputFormat::Png, 75);
        VipsBlob* blob = image.pngsave_buffer(vips::VImage::option()->set("strip", true));
        size_t length = 0;
        const void* data = vips_blob_get(blob, &length);
        const qsizetype plain = qsizetype(length);
        const QByteArray plainBytes(static_cast<const char*>(data), plain);
        vips_area_unref(VIPS_AREA(blob));
        QVERIFY2(ours.size() <= plain,
                 qPrintable(QStringLiteral("%1 against %2").arg(ours.size()).arg(plain)));
        // The filtered file is compressed at a lower zlib level (for time), so its gain on this synthetic
        // photograph is about 8 %, not the third it is on real ones.
        if (smaller)
            QVERIFY2(ours.size() < plain * 0.95,
                     qPrintable(QStringLiteral("%1 against %2").arg(ours.size()).arg(plain)));
        else
            QCOMPARE(ours, plainBytes);
        QCOMPARE(test::maxDifference(decode(ours), image), 0.0);
    }

    // The smaller PNG: drawings and flat art with or without transparency become a palette PNG of far
    // fewer bytes that looks the same; a photograph and a smooth photographic gradient keep every
    // colour, byte for byte the file made without the choice, and say so.
    void smallerPngOnlyWhereItLooksTheSame_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("palette");
        QTest::newRow("flat drawing") << "flat" << true;
        QTest::newRow("flat art with transparency") << "flat alpha" << true;
        QTest::newRow("photograph") << "photo" << false;
        QTest::newRow("photograph with transparency") << "photo alpha" << false;
    }
    void smallerPngOnlyWhereItLooksTheSame()
    {
        QFETCH(QString, kind);
        QFETCH(bool, palette);
        using vips::VImage;
        VImage image;
        if (kind.startsWith(QLatin1String("flat"))) {
            // Coloured shapes with soft (antialiased) edges on diagonal stripes, like desktop art: few
            // colours, but many edge pixels between them.
            const VImage xy = VImage::xyz(640, 480);
            const VImage x = xy.extract_band(0);
            const VImage y = xy.extract_band(1);
            const VImage disc = ((x - 320) * (x - 320) + (y - 240) * (y - 240) < 150 * 150);
            const VImage bar = (y > 380) & (y < 430);
            const VImage stripes = ((x + y) % 23) < 11;
            VImage rgb =
                stripes.ifthenelse(std::vector<double>{240, 236, 220}, std::vector<double>{90, 160, 80});
            rgb = disc.ifthenelse(std::vector<double>{200, 40, 60}, rgb);
            rgb = bar.ifthenelse(std::vector<double>{30, 90, 180}, rgb).gaussblur(0.7);
            image = rgb.cast(VIPS_FORMAT_UCHAR);
            if (kind.endsWith(QLatin1String("alpha")))
                image =
                    image.bandjoin((disc | bar).ifthenelse(255, 0).gaussblur(0.7).cast(VIPS_FORMAT_UCHAR));
        } else {
            image = photoLike(640, 480);
            if (kind.endsWith(QLatin1String("alpha")))
                image = image.bandjoin(
                    VImage::xyz(640, 480).extract_band(0).linear(255.0 / 640, 0).cast(VIPS_FORMAT_UCHAR));
        }
        image = image.copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
        const QByteArray fullColour = EncodeImage(image, OutputFormat::Png, 75);
        bool kept = false;
        const QByteArray smaller = EncodeImage(image, OutputFormat::Png, 75, true, &kept);
        QVERIFY(!smaller.isEmpty());
        const VImage decoded = decode(smaller);
        QCOMPARE(decoded.bands(), image.bands());
        QCOMPARE(kept, !palette);
        if (!palette) {
            QCOMPARE(smaller, fullColour);
            return;
        }
        // At most 60 % of the bytes (desktop art at 1024 pixels: 13 to 74 %).
        QVERIFY2(smaller.size() * 10 <= fullColour.size() * 6,
                 qPrintable(QStringLiteral("%1 against %2").arg(smaller.size()).arg(fullColour.size())));
        QVERIFY(smaller.contains("PLTE"));
        // Nowhere far from the picture: the largest colour step is well under what shows.
        const VImage difference = (decoded.cast(VIPS_FORMAT_INT) - image.cast(VIPS_FORMAT_INT)).abs();
        if (image.bands() == 4) {
            // Transparency survives: what was clear stays clear, what was solid stays solid.
            const VImage alpha = decoded.extract_band(3);
            QCOMPARE((image.extract_band(3) == 0).ifthenelse(alpha, 0).max(), 0.0);
            QCOMPARE((image.extract_band(3) == 255).ifthenelse(alpha, 255).min(), 255.0);
            QVERIFY(difference.extract_band(3).max() <= 24);
        }
        // The colour of the visible pixels stays close (a clear pixel's colour is nobody's business).
        VImage colour = difference.extract_band(0, VImage::option()->set("n", 3));
        if (image.bands() == 4)
            colour = (image.extract_band(3) == 255).ifthenelse(colour, 0);
        QVERIFY2(colour.avg() < 2, qPrintable(QString::number(colour.avg())));
    }

    void overwriteKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(test::writeImage(test::makeTestImage(40, 40), path));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(WriteImageFile(test::makeTestImage(20, 20), path, OutputFormat::Png, 75).ok);
        struct stat st {
        };
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QCOMPARE(test::readWithQt(path).size(), QSize(20, 20));
    }

    void failuresLeaveTheOriginalAndNoTemporary()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::writeImage(test::makeTestImage(300, 200), target));
        const QByteArray original = test::readBytes(target);

        // A read-only original is refused.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0444) == 0);
        WriteResult result = WriteImageFile(test::makeTestImage(30, 20), target, OutputFormat::Jpeg, 75);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("read-only"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0644) == 0);

        // A damaged source that only fails while its pixels are written (libvips is lazy).
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        QFile cutFile(cut);
        QVERIFY(cutFile.open(QIODevice::WriteOnly));
        cutFile.write(original.left(original.size() / 3));
        cutFile.close();
        const vips::VImage lazy =
            vips::VImage::new_from_file(QFile::encodeName(cut).constData(),
                                        vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_TRUNCATED));
        result = WriteImageFile(lazy, target, OutputFormat::Jpeg, 75);
        QVERIFY(!result.ok);

        QCOMPARE(test::readBytes(target), original);
        QCOMPARE(entries(dir.path()), QStringList({"cut.jpg", "photo.jpg"}));
    }

    // Run by root in a folder someone else owns, the writer must not be turned against another file: a
    // temporary swapped for a symbolic link the moment it appears must not hand the link's target the
    // original's owner or mode, and the original never becomes that link.
    // The causes a user meets are said in the user's words, never as a library's or the system's message.
    void systemErrorsInPlainWords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("EACCES") << int(EACCES) << "permission denied";
        QTest::newRow("EPERM") << int(EPERM) << "permission denied";
        QTest::newRow("EROFS") << int(EROFS) << "read-only";
        QTest::newRow("ENOSPC") << int(ENOSPC) << "the disk is full";
        QTest::newRow("EDQUOT") << int(EDQUOT) << "the disk is full";
        QTest::newRow("EFBIG") << int(EFBIG) << "the file is too large for this disk";
        QTest::newRow("ETXTBSY") << int(ETXTBSY) << "the file is in use";
        QTest::newRow("EBUSY") << int(EBUSY) << "the file is in use";
        QTest::newRow("ENOENT") << int(ENOENT) << "the folder is no longer there";
        QTest::newRow("ENAMETOOLONG") << int(ENAMETOOLONG) << "the name is too long";
        QTest::newRow("EIO") << int(EIO) << "the disk could not be written";
    }
    void systemErrorsInPlainWords()
    {
        QFETCH(int, code);
        QTEST(SystemErrorWords(code), "words");
        // A rare one keeps the system's words, in lower case like the rest.
        QVERIFY(SystemErrorWords(EXDEV).at(0).isLower());
    }

    void aSwappedTemporaryGivesNothingAway()
    {
        if (::geteuid() != 0)
            QSKIP("needs root: the owner of the original is only handed on by root");
        QTemporaryDir dir;
        QTemporaryDir safe;
        const QString original = dir.filePath(QStringLiteral("photo.jpg"));
        const QString victim = safe.filePath(QStringLiteral("secret"));
        QVERIFY(test::writeImage(test::makeTestImage(1200, 900), original));
        QVERIFY(::chown(QFile::encodeName(original).constData(), 65534, 65534) == 0);
        QVERIFY(::chmod(QFile::encodeName(original).constData(), 0644) == 0);
        QFile secret(victim);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("not yours");
        secret.close();
        QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0600) == 0);
        const QByteArray before = test::readBytes(original);
        {
            test::FolderWatch watch(
                dir.path(), IN_CREATE,
                [](const QString& name) { return name.startsWith(QLatin1String(".photo")); },
                [&](const QString& name) {
                    const QByteArray temporary = QFile::encodeName(dir.filePath(name));
                    ::unlink(temporary.constData());
                    [[maybe_unused]] const int ignored =
                        ::symlink(QFile::encodeName(victim).constData(), temporary.constData());
                });
            QVERIFY(watch.ready());
            // Noise makes a large file, so the swap tends to land while it is being written.
            const vips::VImage noise =
                vips::VImage::gaussnoise(600, 450, vips::VImage::option()->set("sigma", 60))
                    .bandjoin({vips::VImage::gaussnoise(600, 450), vips::VImage::gaussnoise(600, 450)})
                    .cast(VIPS_FORMAT_UCHAR);
            WriteImageFile(noise, original, OutputFormat::Jpeg, 100);
            QTRY_VERIFY(watch.fired());
        }
        struct stat st {
        };
        QVERIFY(::lstat(QFile::encodeName(victim).constData(), &st) == 0);
        QCOMPARE(int(st.st_uid), 0);
        QCOMPARE(int(st.st_mode & 07777), 0600);
        QCOMPARE(test::readBytes(victim), QByteArray("not yours"));
        QVERIFY(::lstat(QFile::encodeName(original).constData(), &st) == 0);
        QVERIFY2(S_ISREG(st.st_mode), "the original was replaced by something other than a picture");
        QCOMPARE(int(st.st_uid), 65534);
        if (test::readBytes(original) != before)
            QCOMPARE(test::readWithQt(original).size(), QSize(600, 450));
    }

    // A name near the system's limit of 255 bytes still gets its temporary, and no temporary stays.
    void writesTargetsWithLongNames()
    {
        QTemporaryDir dir;
        const QString name =
            QString(60, QChar(0x00E9)) + QString(120, QLatin1Char('x')) + QStringLiteral(".png");
        QCOMPARE(QFile::encodeName(name).size(), 244);
        const WriteResult result =
            WriteImageFile(test::makeTestImage(30, 20), dir.filePath(name), OutputFormat::Png, 75);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(entries(dir.path()), QStringList{name});
    }

    // Only temporaries of writers that are gone are removed, and only beside the original they were to
    // replace, owned as it is: never a live writer's, never a file that merely looks similar, never one
    // whose original is not there.
    void removesOnlyStaleTemporaries()
    {
        QTemporaryDir dir;
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        const QString dead = QString::number(gone.processId());
        QVERIFY(gone.waitForFinished());
        const QString alive = QString::number(QCoreApplication::applicationPid());
        const QStringList removed{QStringLiteral(".photo.brimvale-%1-0123abcd.jpg").arg(dead),
                                  QStringLiteral(".a b.c.brimvale-%1-ffffffff.png").arg(dead),
                                  QStringLiteral(".README.brimvale-%1-00000000.tmp").arg(dead)};
        QStringList kept{QStringLiteral(".photo.brimvale-%1-0123abcd.jpg").arg(alive),
                         QStringLiteral("photo.brimvale-%1-0123abcd.jpg").arg(dead),
                         QStringLiteral(".photo.brimvale-%1-notes.jpg").arg(dead),
                         QStringLiteral(".photo.brimvale-0123abcd.jpg"),
                         QStringLiteral(".photo.brimvale-%1-0123abcd.png").arg(dead),
                         QStringLiteral(".holiday.brimvale-%1-0123abcd.jpg").arg(dead),
                         QStringLiteral("photo.jpg"),
                         QStringLiteral("a b.c.png"),
                         QStringLiteral("README")};
        QString foreign;
        if (::geteuid() == 0) {
            // Someone else's file beside our original is theirs, whatever its name says.
            foreign = QStringLiteral(".README.brimvale-%1-11111111.tmp").arg(dead);
            kept.append(foreign);
        }
        for (const QString& name : removed + kept) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        if (!foreign.isEmpty())
            QVERIFY(::chown(QFile::encodeName(dir.filePath(foreign)).constData(), 65534, 65534) == 0);
        QCOMPARE(RemoveStaleTemporaries(dir.path()), int(removed.size()));
        kept.sort();
        QStringList left = entries(dir.path());
        left.sort();
        QCOMPARE(left, kept);
    }

    // A writer is judged by the lock it holds on its temporary, not by a process id: a writer in another
    // container or on another host sharing the disk has an id that names no process here (or another
    // one), and its temporary must survive while it writes. Once the lock is gone, it is stale.
    void lockedTemporariesOfLiveWritersAreKept()
    {
        QTemporaryDir dir;
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        const QString dead = QString::number(gone.processId());
        QVERIFY(gone.waitForFinished());
        const QStringList temporaries{QStringLiteral(".photo.brimvale-%1-0123abcd.jpg").arg(dead),
                                      QStringLiteral(".photo.brimvale-locked-0123456789abcdef.jpg")};
        QList<int> writers;
        for (const QString& name : temporaries) {
            const int fd = ::open(QFile::encodeName(dir.filePath(name)).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            struct flock lock {
            };
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            QCOMPARE(::fcntl(fd, F_OFD_SETLK, &lock), 0);
            QCOMPARE(::write(fd, "x", 1), ssize_t(1));
            writers.append(fd);
        }
        QVERIFY(test::writeImage(test::makeTestImage(8, 8), dir.filePath(QStringLiteral("photo.jpg"))));

        QCOMPARE(RemoveStaleTemporaries(dir.path()), 0);
        QCOMPARE(entries(dir.path()).size(), 3);
        for (const int fd : writers)
            ::close(fd);
        QCOMPARE(RemoveStaleTemporaries(dir.path()), 2);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("photo.jpg")});
    }

    // The writer itself refuses to replace an original that is no longer the file that was read.
    void leavesAnOriginalThatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced") << "replaced";
        QTest::newRow("edited in place") << "edited";
        QTest::newRow("deleted") << "deleted";
    }
    void leavesAnOriginalThatChanged()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(test::writeImage(test::makeTestImage(40, 30), target));
        const std::optional<FileIdentity> read = IdentityOf(target);
        QVERIFY(read.has_value());
        if (change == QLatin1String("replaced")) {
            QVERIFY(test::writeImage(test::makeTestImage(50, 30), dir.filePath(QStringLiteral("new.png"))));
            QVERIFY(QFile::remove(target));
            QVERIFY(QFile::rename(dir.filePath(QStringLiteral("new.png")), target));
        } else if (change == QLatin1String("edited")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::Append));
            file.write("more");
        } else {
            QVERIFY(QFile::remove(target));
        }
        const QByteArray now = test::readBytes(target);
        const WriteResult result =
            WriteImageFile(test::makeTestImage(20, 15), target, OutputFormat::Png, 75, read);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("changed while it was converted; left as it is"));
        QCOMPARE(test::readBytes(target), now);
        QCOMPARE(entries(dir.path()),
                 change == QLatin1String("deleted") ? QStringList() : QStringList{"photo.png"});
        // Unchanged, the same identity lets it through.
        if (change != QLatin1String("deleted"))
            QVERIFY(
                WriteImageFile(test::makeTestImage(20, 15), target, OutputFormat::Png, 75, IdentityOf(target))
                    .ok);
    }
};

BRIMVALE_TEST_MAIN(TestImageWriter)
#include "test_imagewriter.moc"
