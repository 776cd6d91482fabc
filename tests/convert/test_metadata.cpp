#include "../batch/fixtures.h"
#include "convert/conversion.h"
#include "convert/outputnames.h"

#include <QColorSpace>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// Every tag exiftool (an independent reader) finds in a file, keyed "group:name", values as numbers.
QJsonObject tagsOf(const QString& path)
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-a"),
                                                QStringLiteral("-G1"), QStringLiteral("-n"), path});
    if (!exiftool.waitForFinished(60000))
        return QJsonObject();
    return QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().at(0).toObject();
}

bool exiftoolRuns()
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-ver")});
    return exiftool.waitForFinished(60000) && exiftool.exitCode() == 0;
}

// The tags of `tags` whose group or name mentions `word` ("GPS").
QStringList tagsAbout(const QJsonObject& tags, const QString& word)
{
    QStringList found;
    for (const QString& key : tags.keys()) {
        if (key.contains(word, Qt::CaseInsensitive))
            found.append(key);
    }
    return found;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QStringLiteral("%1 did not finish").arg(program);
    return process.exitCode() == 0 ? QString() : QString::fromLocal8Bit(process.readAllStandardError());
}

// A phone's photo as a user would mail it: one colour in Adobe RGB (its profile embedded), taken at a
// place (EXIF GPS and an XMP city), with a date, a camera and a copyright. Empty when it was made.
QString makeTravelPhoto(const QString& path)
{
    const QByteArray profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    vips::VImage image = (vips::VImage::black(64, 48, vips::VImage::option()->set("bands", 3)) +
                          std::vector<double>{200, 100, 50})
                             .cast(VIPS_FORMAT_UCHAR)
                             .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    image.set("icc-profile-data", static_cast<VipsCallbackFn>(nullptr),
              const_cast<char*>(profile.constData()), size_t(profile.size()));
    try {
        image.jpegsave(QFile::encodeName(path).constData(), vips::VImage::option()->set("Q", 95));
    } catch (const vips::VError& error) {
        return QString::fromUtf8(error.what());
    }
    return run(QStringLiteral("exiftool"),
               {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                QStringLiteral("-GPSLatitude=51.5"), QStringLiteral("-GPSLatitudeRef=N"),
                QStringLiteral("-GPSLongitude=2.25"), QStringLiteral("-GPSLongitudeRef=W"),
                QStringLiteral("-Make=Pixelmaker"), QStringLiteral("-Model=PM 1"),
                QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"),
                QStringLiteral("-Copyright=Ann Example"), QStringLiteral("-XMP-photoshop:City=Bath"), path});
}

// The first pixel of a written file as libvips decodes it, without any colour management.
std::vector<double> firstPixel(const QString& path)
{
    try {
        const vips::VImage image = vips::VImage::new_from_file(QFile::encodeName(path).constData());
        return image.extract_band(0, vips::VImage::option()->set("n", 3)).getpoint(16, 12);
    } catch (const vips::VError& error) {
        qWarning("%s", error.what());
        return {0, 0, 0};
    }
}

} // namespace

class TestMetadata : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(exiftoolRuns(), "exiftool (Debian package libimage-exiftool-perl) is needed");
    }

    void eachChoiceInEachOutputType_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("choice");
        for (const char* extension : {"jpg", "png", "webp", "avif"}) {
            QTest::addRow("%s keep", extension) << extension << int(MetadataChoice::KeepAll);
            QTest::addRow("%s no location", extension) << extension << int(MetadataChoice::NoLocation);
            QTest::addRow("%s strip", extension) << extension << int(MetadataChoice::RemoveAll);
        }
    }
    void eachChoiceInEachOutputType()
    {
        QFETCH(QString, extension);
        QFETCH(int, choice);
        const QString source = path(QStringLiteral("travel.jpg"));
        if (!QFileInfo::exists(source)) {
            const QString problem = makeTravelPhoto(source);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        const QJsonObject before = tagsOf(source);
        QVERIFY(!tagsAbout(before, QStringLiteral("GPS")).isEmpty());
        QCOMPARE(before.value(QStringLiteral("ICC-header:ColorSpaceData")).toString(),
                 QStringLiteral("RGB "));

        ConversionSettings settings;
        settings.width = 32;
        settings.metadata = MetadataChoice(choice);
        const QString target = path(QStringLiteral("out-%1.%2").arg(choice).arg(extension));
        const FileOutcome outcome = ConvertFile(source, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));

        const QJsonObject tags = tagsOf(target);
        QCOMPARE(tags.value(QStringLiteral("Composite:ImageSize")).toString(), QStringLiteral("32 24"));
        const bool keep = MetadataChoice(choice) == MetadataChoice::KeepAll;
        const bool strip = MetadataChoice(choice) == MetadataChoice::RemoveAll;
        QCOMPARE(tagsAbout(tags, QStringLiteral("GPS")).isEmpty(), !keep);
        QCOMPARE(tags.value(QStringLiteral("XMP-photoshop:City")).toString(),
                 keep ? QStringLiteral("Bath") : QString());
        QCOMPARE(tags.value(QStringLiteral("IFD0:Make")).toString(),
                 strip ? QString() : QStringLiteral("Pixelmaker"));
        QCOMPARE(tags.value(QStringLiteral("IFD0:Copyright")).toString(),
                 strip ? QString() : QStringLiteral("Ann Example"));
        QCOMPARE(tags.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString(),
                 strip ? QString() : QStringLiteral("2024:05:06 07:08:09"));

        // Colour: Adobe RGB kept as it is with its profile, otherwise turned into sRGB numbers (this
        // orange's red is stronger in sRGB) with a small sRGB profile or none.
        const QString description = tags.value(QStringLiteral("ICC_Profile:ProfileDescription")).toString();
        const std::vector<double> pixel = firstPixel(target);
        if (keep) {
            QVERIFY2(description.contains(QStringLiteral("Adobe"), Qt::CaseInsensitive),
                     qPrintable(description));
            QVERIFY2(std::abs(pixel[0] - 200) < 8, qPrintable(QString::number(pixel[0])));
        } else {
            QVERIFY2(description.isEmpty() ||
                         description.contains(QStringLiteral("sRGB"), Qt::CaseInsensitive),
                     qPrintable(description));
            QVERIFY2(pixel[0] > 215, qPrintable(QString::number(pixel[0])));
        }
        if (strip)
            QVERIFY2(description.isEmpty(), qPrintable(description));
    }
};

BRIMVALE_TEST_MAIN(TestMetadata)
#include "test_metadata.moc"
