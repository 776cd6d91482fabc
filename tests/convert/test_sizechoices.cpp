// The size choices beyond system.txt: never enlarge, no needless recompression and a target file size.

#include "convert/conversion.h"
#include "fixtures.h"
#include "state/sizepresets.h"

#include <QDirIterator>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

ConversionSettings sized(int width, int height, bool keepAspect, bool neverEnlarge = false)
{
    ConversionSettings settings;
    settings.width = width;
    settings.height = height;
    settings.keepAspect = keepAspect;
    settings.extra.neverEnlarge = neverEnlarge;
    return settings;
}

// A few real photos (Debian's mate-backgrounds), the smaller ones first.
QStringList realPhotos()
{
    QStringList photos;
    QDirIterator it(QStringLiteral("/usr/share/backgrounds/mate"), {QStringLiteral("*.jpg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        photos << it.next();
    std::sort(photos.begin(), photos.end(),
              [](const QString& a, const QString& b) { return QFileInfo(a).size() < QFileInfo(b).size(); });
    return photos.mid(0, 4);
}

} // namespace

class TestSizeChoices : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void neverEnlarge_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<bool>("never");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("small picture, off: enlarged")
            << QSize(300, 200) << 640 << 480 << true << false << QSize(640, 427);
        QTest::newRow("small picture keeps its size")
            << QSize(300, 200) << 640 << 480 << true << true << QSize(300, 200);
        QTest::newRow("large picture still shrinks")
            << QSize(1000, 800) << 640 << 480 << true << true << QSize(640, 512);
        QTest::newRow("same width") << QSize(640, 100) << 640 << 480 << true << true << QSize(640, 100);
        QTest::newRow("stretch, smaller both ways")
            << QSize(300, 200) << 800 << 600 << false << true << QSize(300, 200);
        QTest::newRow("stretch, held on one axis")
            << QSize(300, 400) << 200 << 600 << false << true << QSize(200, 400);
        QTest::newRow("own size marker")
            << QSize(300, 200) << kKeepOriginalSize << kKeepOriginalSize << true << true << QSize(300, 200);
    }
    void neverEnlarge()
    {
        QFETCH(QSize, source);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, keepAspect);
        QFETCH(bool, never);
        QFETCH(QSize, expected);
        QCOMPARE(TargetSizeFor(source.width(), source.height(), sized(width, height, keepAspect, never)),
                 expected);
    }

    // A picture that needs no change keeps its bytes: copied to a new file, or left alone when modifying.
    // Any change asked for (size, turn, watermark, format, the keep-own-size marker) encodes it anew.
    void noNeedlessRecompression_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("never");
        QTest::addColumn<bool>("watermark");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("leftAlone"); // when the source itself is the target
        QTest::newRow("jpeg at the target width")
            << "a.jpg" << 0 << "out.jpg" << 320 << false << false << true << true;
        QTest::newRow("png at the target width")
            << "a.png" << 0 << "out.png" << 320 << false << false << true << true;
        QTest::newRow("tiff at the target width")
            << "a.tif" << 0 << "out.TIFF" << 320 << false << false << true << true;
        QTest::newRow("small gif, never enlarge")
            << "a.gif" << 0 << "out.gif" << 800 << true << false << true << true;
        QTest::newRow("small jpeg, enlarged")
            << "a.jpg" << 0 << "out.jpg" << 800 << false << false << false << false;
        QTest::newRow("resized") << "a.jpg" << 0 << "out.jpg" << 100 << false << false << false << false;
        QTest::newRow("turned by EXIF")
            << "a.jpg" << 6 << "out.jpg" << 240 << true << false << false << false;
        QTest::newRow("watermark") << "a.png" << 0 << "out.png" << 320 << false << true << false << false;
        QTest::newRow("other format") << "a.png" << 0 << "out.jpg" << 320 << false << false << false << true;
        QTest::newRow("own size marker")
            << "a.jpg" << 0 << "out.jpg" << kKeepOriginalSize << false << false << false << false;
    }
    void noNeedlessRecompression()
    {
        QFETCH(QString, name);
        QFETCH(int, orientation);
        QFETCH(QString, target);
        QFETCH(int, width);
        QFETCH(bool, never);
        QFETCH(bool, watermark);
        QFETCH(bool, copied);
        QFETCH(bool, leftAlone);
        QTemporaryDir dir;
        const QString source = dir.filePath(name);
        QVERIFY(test::makeTurnedPicture(source, 320, 240, orientation));
        const QByteArray before = test::readBytes(source);
        ConversionSettings settings = sized(width, width, true, never);
        if (watermark) {
            settings.watermark = WatermarkSettings();
            settings.watermark->text = QStringLiteral("Hi");
            settings.watermark->font = QStringLiteral("Arial");
            settings.watermark->sizePoints = 12;
        }

        const FileOutcome made = ConvertFile(source, dir.filePath(target), settings);
        QVERIFY2(made.written, qPrintable(made.reason));
        QCOMPARE(test::readBytes(dir.filePath(target)) == before, copied);
        QCOMPARE(made.note, copied ? QStringLiteral("already at size") : QString());

        const auto identity = IdentityOf(source);
        const FileOutcome modified = ConvertFile(source, source, settings);
        QVERIFY2(modified.written, qPrintable(modified.reason));
        QCOMPARE(modified.note, leftAlone ? QStringLiteral("already at size") : QString());
        QCOMPARE(IdentityOf(source) == identity, leftAlone);
    }

    // A target file size is met on real photos by lowering the quality, never below 10, and each file
    // says which quality it took; WebP, the other format with a quality, the same way.
    void targetFileSizeOnRealPhotos_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("jpeg") << QStringLiteral(".jpg");
        QTest::newRow("webp") << QStringLiteral(".webp");
    }

    void targetFileSizeOnRealPhotos()
    {
        QFETCH(QString, suffix);
        const QStringList photos = realPhotos();
        if (photos.isEmpty())
            QSKIP("no photos under /usr/share/backgrounds/mate (Debian package mate-backgrounds)");
        QTemporaryDir dir;
        ConversionSettings settings = sized(1280, 0, true);
        settings.quality = 95;
        settings.extra.maxKb = 120;
        for (const QString& photo : photos) {
            const QString target = dir.filePath(QFileInfo(photo).completeBaseName() + suffix);
            const FileOutcome outcome = ConvertFile(photo, target, settings);
            QVERIFY2(outcome.written, qPrintable(photo + QStringLiteral(": ") + outcome.reason));
            QVERIFY2(QFileInfo(target).size() <= 120'000, qPrintable(photo));
            QVERIFY(!outcome.overTarget);
            QVERIFY2(outcome.note.startsWith(QStringLiteral("quality ")) &&
                         outcome.note.endsWith(QStringLiteral(" for at most 120 KB")),
                     qPrintable(outcome.note));
            const int quality = outcome.note.section(QLatin1Char(' '), 1, 1).toInt();
            QVERIFY(quality >= 10 && quality <= 95);
            // The highest quality that fits: one step up would not.
            if (quality < 95) {
                ConversionSettings higher = settings;
                higher.extra.maxKb = 0;
                higher.quality = quality + 1;
                const QString check = dir.filePath(QStringLiteral("check") + suffix);
                QVERIFY(ConvertFile(photo, check, higher).written);
                QVERIFY2(QFileInfo(check).size() > 120'000, qPrintable(photo));
            }
            QCOMPARE(test::formatOf(target),
                     suffix == QLatin1String(".jpg") ? QStringLiteral("jpeg") : QStringLiteral("webp"));
            QCOMPARE(vips::VImage::new_from_file(QFile::encodeName(target).constData()).width(), 1280);
        }
    }

    // Noise cannot be made small: written at quality 10 and said to be over the target. A PNG is never
    // searched. A file already within the target is written at the set quality.
    void targetFileSizeLimits()
    {
        QTemporaryDir dir;
        const QString noise = dir.filePath(QStringLiteral("noise.png"));
        vips::VImage::gaussnoise(600, 600, vips::VImage::option()->set("sigma", 80))
            .bandjoin({vips::VImage::gaussnoise(600, 600), vips::VImage::gaussnoise(600, 600)})
            .cast(VIPS_FORMAT_UCHAR)
            .pngsave(QFile::encodeName(noise).constData());
        ConversionSettings settings = sized(600, 0, true);
        settings.extra.maxKb = 5;
        const FileOutcome over = ConvertFile(noise, dir.filePath(QStringLiteral("noise.jpg")), settings);
        QVERIFY(over.written);
        QVERIFY(over.overTarget);
        QCOMPARE(over.note, QStringLiteral("over 5 KB even at quality 10"));
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("noise.jpg"))), QSize(600, 600));

        const FileOutcome png =
            ConvertFile(noise, dir.filePath(QStringLiteral("copy.png")), sized(300, 0, true));
        QVERIFY(png.written);
        QVERIFY(png.note.isEmpty());

        const QString small = dir.filePath(QStringLiteral("small.jpg"));
        QVERIFY(test::makePicture(small, 320, 240));
        settings = sized(100, 0, true);
        settings.extra.maxKb = 500;
        const FileOutcome within = ConvertFile(small, dir.filePath(QStringLiteral("within.jpg")), settings);
        QCOMPARE(within.note, QStringLiteral("quality 75 for at most 500 KB"));
        QVERIFY(!within.overTarget);
    }
};

BRIMVALE_TEST_MAIN(TestSizeChoices)
#include "test_sizechoices.moc"
