/*
 * Tests that a picture conversion obeys the metadata choice (keep all, no location, remove all) in
 * every output format, and that it keeps the colour, orientation, thumbnail and copy-as-is rules.
 * Each test builds its own source pictures with libvips, libheif and exiftool, converts them
 * through the conversion API, and then reads the result back in an independent way: exiftool's
 * JSON tag dump, the file's raw bytes, or a walk over the JPEG marker segments. All tests share
 * one temporary directory. Several test rows make a source file under a fixed name only when it is
 * missing, so later rows and later tests reuse that file. The staged calls DecideConversion,
 * RenderConversion and EncodeConversion are called in that order, each one consuming the plan or
 * image the one before it produced.
 */
#include "convert/conversion.h"
#include "convert/outputnames.h"
#include "convert/stages.h"
#include "fixtures.h"
#include "imaging/imaging.h"
#include "imaging/metadata.h"

#include <QColorSpace>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cctype>
#include <libheif/heif.h>

using namespace brimvale;

namespace
{

// Every tag exiftool (an independent reader) finds in a file, keyed "group:name", values as numbers.
QJsonObject tagsOf(const QString& path)
{
    // The flags are -j for JSON output, -a to keep duplicate tags, -G1 to prefix each tag with its
    // family-1 group (for example "IFD0:Make"), and -n for numeric values. A run that takes longer
    // than 60 seconds gives an empty object, so every lookup in it comes back empty.
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-a"),
                                                QStringLiteral("-G1"), QStringLiteral("-n"), path});
    if (!exiftool.waitForFinished(60000))
        return QJsonObject();
    // exiftool prints an array with one object per file, and only one file is passed. If the
    // output is not such an array, at(0) is undefined and toObject() gives an empty object.
    return QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().at(0).toObject();
}

// True only when exiftool starts, finishes within a minute and exits with 0. A missing program
// fails at waitForFinished.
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
    // The match covers the whole "group:name" key, so a word in either part counts. For example,
    // both "GPS:GPSLatitude" and "Composite:GPSPosition" match "GPS".
    for (const QString& key : tags.keys()) {
        if (key.contains(word, Qt::CaseInsensitive))
            found.append(key);
    }
    return found;
}

// An empty string means success; callers test isEmpty() on it. On failure the result is the
// program's stderr, or a note that it timed out.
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
    // The pixels are 64 by 48, all equal to 200,100,50. They are tagged as sRGB but carry the
    // Adobe RGB profile, so a colour-managed reader treats those numbers as Adobe RGB.
    const QByteArray profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    vips::VImage image = (vips::VImage::black(64, 48, vips::VImage::option()->set("bands", 3)) +
                          std::vector<double>{200, 100, 50})
                             .cast(VIPS_FORMAT_UCHAR)
                             .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    // No free function is passed, so `profile` keeps owning the bytes. It stays alive until the
    // save below has run.
    image.set("icc-profile-data", static_cast<VipsCallbackFn>(nullptr),
              const_cast<char*>(profile.constData()), size_t(profile.size()));
    try {
        image.jpegsave(QFile::encodeName(path).constData(), vips::VImage::option()->set("Q", 95));
    } catch (const vips::VError& error) {
        return QString::fromUtf8(error.what());
    }
    // -overwrite_original stops exiftool from leaving a backup copy beside the file. The GPS
    // values are 51.5 N and 2.25 W. The result is run's: empty on success.
    return run(QStringLiteral("exiftool"),
               {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                QStringLiteral("-GPSLatitude=51.5"), QStringLiteral("-GPSLatitudeRef=N"),
                QStringLiteral("-GPSLongitude=2.25"), QStringLiteral("-GPSLongitudeRef=W"),
                QStringLiteral("-Make=Pixelmaker"), QStringLiteral("-Model=PM 1"),
                QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"),
                QStringLiteral("-Copyright=Ann Example"), QStringLiteral("-XMP-photoshop:City=Bath"), path});
}

// A picture that tells where it was taken in every place its format has for it: EXIF GPS, the XMP and
// IPTC blocks, comments and text chunks, a caption, and (JPEG) an EXIF thumbnail that shows a red
// picture where the picture itself is orange. Made in the format of `path`'s extension, 64 by 48; the
// place's name is "Bathwick". Empty when it was made.
QString makeGivingAwayPicture(const QString& path)
{
    // The extension chooses both the libvips saver (through write_to_file) and the set of tags
    // written below.
    const QString extension = QFileInfo(path).suffix();
    const vips::VImage image =
        (vips::VImage::black(64, 48, vips::VImage::option()->set("bands", 3)) +
         std::vector<double>{200, 100, 50})
            .cast(VIPS_FORMAT_UCHAR)
            .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    // A 16 by 12 pure red JPEG, written next to the target. It becomes the EXIF thumbnail of the
    // JPEG variant, so a leaked thumbnail can be told apart from the orange picture.
    const QString thumbnail = path + QStringLiteral(".thumb.jpg");
    try {
        image.write_to_file(QFile::encodeName(path).constData());
        (vips::VImage::black(16, 12, vips::VImage::option()->set("bands", 3)) +
         std::vector<double>{255, 0, 0})
            .cast(VIPS_FORMAT_UCHAR)
            .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB))
            .jpegsave(QFile::encodeName(thumbnail).constData());
    } catch (const vips::VError& error) {
        return QString::fromUtf8(error.what());
    }
    // -m makes exiftool ignore minor errors, so a tag that one format handles poorly does not fail
    // the run. The two XMP tags go into every format.
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("-overwrite_original"),
                          QStringLiteral("-XMP-photoshop:City=Bathwick"),
                          QStringLiteral("-XMP-dc:Description=Bathwick bridge")};
    const QStringList exif{QStringLiteral("-GPSLatitude=51.5"),
                           QStringLiteral("-GPSLatitudeRef=N"),
                           QStringLiteral("-GPSLongitude=2.25"),
                           QStringLiteral("-GPSLongitudeRef=W"),
                           QStringLiteral("-Make=Pixelmaker"),
                           QStringLiteral("-Copyright=Ann Example"),
                           QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"),
                           QStringLiteral("-UserComment=Bathwick"),
                           QStringLiteral("-ImageDescription=Bathwick")};
    // jpg gets EXIF, IPTC, a COM comment and the thumbnail; "<=" reads the thumbnail's value from
    // the file's contents. png gets EXIF plus text chunks, tif gets EXIF plus IPTC, and gif only a
    // comment. Any other extension gets just the XMP pair.
    if (extension == QLatin1String("jpg"))
        arguments << exif << QStringLiteral("-IPTC:City=Bathwick") << QStringLiteral("-Comment=Bathwick")
                  << QStringLiteral("-ThumbnailImage<=%1").arg(thumbnail);
    else if (extension == QLatin1String("png"))
        arguments << exif << QStringLiteral("-PNG:Comment=Bathwick") << QStringLiteral("-PNG:Title=Bathwick");
    else if (extension == QLatin1String("tif"))
        arguments << exif << QStringLiteral("-IPTC:City=Bathwick");
    else if (extension == QLatin1String("gif"))
        arguments << QStringLiteral("-Comment=Bathwick");
    // The file to change must come last, after all the tag assignments.
    return run(QStringLiteral("exiftool"), arguments << path);
}

// Everything in the file at `path` that tells where the picture was taken, or that "no location"
// takes away with it (XMP, IPTC, maker notes, comments, free text, an embedded thumbnail): one line
// each, empty when there is none. The place's name is looked for in the file's bytes too.
QStringList givenAway(const QString& path)
{
    QStringList found;
    // A search of the raw bytes catches copies of the name in places exiftool does not report as
    // tags.
    if (test::readBytes(path).contains("Bathwick"))
        found << QStringLiteral("the place's name in the bytes");
    const QJsonObject tags = tagsOf(path);
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        const QString key = tag.key();
        // The key is split at its first colon. For example, "XMP-photoshop:City" gives group
        // "XMP-photoshop" and name "City".
        const QString group = key.section(QLatin1Char(':'), 0, 0);
        const QString name = key.section(QLatin1Char(':'), 1);
        // These keys describe the file and the tool, not the picture (for example, the exiftool
        // version), so they are never reported.
        if (key == QLatin1String("SourceFile") || group == QLatin1String("ExifTool"))
            continue;
        // A tag counts as telling the place if its key mentions GPS in any case, or if its value
        // holds the place's name. toVariant().toString() turns numeric values into text first.
        const bool place = key.contains(QLatin1String("GPS"), Qt::CaseInsensitive) ||
                           tag.value().toVariant().toString().contains(QLatin1String("Bathwick"));
        // These whole groups and names must go under "no location" whatever they say. They are
        // XMP, IPTC, Photoshop, maker notes, IFD1 (the thumbnail's directory), and any comment,
        // thumbnail, description or title. For example, "IFD1:ThumbnailLength" is listed, while
        // "IFD0:Make" is not.
        const bool block = group.startsWith(QLatin1String("XMP")) || group == QLatin1String("IPTC") ||
                           group == QLatin1String("Photoshop") ||
                           group.startsWith(QLatin1String("MakerNotes")) || group == QLatin1String("IFD1") ||
                           name.contains(QLatin1String("Comment")) ||
                           name.contains(QLatin1String("Thumbnail")) ||
                           name == QLatin1String("ImageDescription") || name == QLatin1String("Title");
        if (place || block)
            found << key;
    }
    return found;
}

// The tags of `path` that "strip" must leave out: EXIF (beyond a TIFF's own layout), XMP, IPTC, ICC,
// comments and text.
QStringList notStripped(const QString& path)
{
    // Strip is stricter than "no location": everything givenAway reports, plus EXIF, the named
    // camera tags and ICC.
    QStringList found = givenAway(path);
    const QJsonObject tags = tagsOf(path);
    for (const QString& key : tags.keys()) {
        const QString group = key.section(QLatin1Char(':'), 0, 0);
        const QString name = key.section(QLatin1Char(':'), 1);
        // In a TIFF, IFD0 holds the picture's own layout (size, compression) that every TIFF
        // needs, so IFD0 counts as EXIF only for other formats. ExifIFD and InteropIFD always
        // count.
        const bool exif = group == QLatin1String("ExifIFD") || group == QLatin1String("InteropIFD") ||
                          (group == QLatin1String("IFD0") && !path.endsWith(QLatin1String(".tif")));
        // These names are caught in any group, so a TIFF's IFD0 Make or Software still counts even
        // though IFD0 itself is allowed there.
        const bool named = name == QLatin1String("Make") || name == QLatin1String("Copyright") ||
                           name == QLatin1String("DateTimeOriginal") || name == QLatin1String("Software");
        // The "ICC" prefix covers both ICC_Profile and ICC-header tags.
        if (exif || named || group.startsWith(QLatin1String("ICC")))
            found << key;
    }
    // A key can be reported twice, by givenAway and by the EXIF rule here (for example,
    // IFD0:ImageDescription in a JPEG).
    found.removeDuplicates();
    return found;
}

// The first pixel of a written file as libvips decodes it, without any colour management.
std::vector<double> firstPixel(const QString& path)
{
    // The pixel read is at 16,12, which is the centre of a 32 by 24 output and away from a
    // top-left watermark. extract_band keeps three bands and drops any alpha. The values are
    // returned as stored in the file, with no profile applied.
    try {
        const vips::VImage image = vips::VImage::new_from_file(QFile::encodeName(path).constData());
        return image.extract_band(0, vips::VImage::option()->set("n", 3)).getpoint(16, 12);
    } catch (const vips::VError& error) {
        qWarning("%s", error.what());
        // Zeros fail both colour checks, because 0 is neither within 8 of 200 nor above 215.
        return {0, 0, 0};
    }
}

// An HEIC as phones write it: the camera's pixels stored as they were taken, `width` by `height`, left
// half red and right half blue, and the turn to show them upright (EXIF orientation 6: a quarter turn
// clockwise) in the container's own boxes and in its EXIF block. Empty when it was made.
QString makePhoneHeic(const QString& path, int width, int height)
{
    heif_image* image = nullptr;
    // A single interleaved 8-bit RGB plane holds three bytes per pixel.
    heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride = 0;
    // A row can be longer than width*3 bytes, so each row's start comes from the stride that
    // libheif returns.
    uint8_t* pixels = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = pixels + y * stride + x * 3;
            // For a width of 80, columns 0 to 39 get 220,20,20 (red) and columns 40 to 79 get
            // 20,20,220 (blue).
            const bool left = x < width / 2;
            pixel[0] = left ? 220 : 20;
            pixel[1] = 20;
            pixel[2] = left ? 20 : 220;
        }
    }
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoding_options* options = heif_encoding_options_alloc();
    // The quarter turn is recorded in the HEIF container itself, so readers that ignore EXIF still
    // see it.
    options->image_orientation = heif_orientation_rotate_90_cw;
    heif_image_handle* handle = nullptr;
    // error starts as Ok so that each later step runs only while everything before it succeeded.
    // The first failure's message is the one returned.
    heif_error error{heif_error_Ok, heif_suberror_Unspecified, ""};
    // libheif can lack an HEVC encoder. That is reported as an error instead of calling encode
    // with a null encoder.
    if (!encoder)
        error = {heif_error_Unsupported_feature, heif_suberror_Unspecified, "no HEVC encoder"};
    else
        error = heif_context_encode_image(context, image, encoder, options, &handle);
    if (error.code == heif_error_Ok) {
        // The EXIF block as a camera's JPEG carries it, without its "Exif\0\0" marker.
        vips::VImage exif = vips::VImage::black(8, 8).copy();
        exif.set("orientation", 6);
        void* jpeg = nullptr;
        size_t length = 0;
        exif.write_to_buffer(".jpg", &jpeg, &length);
        const vips::VImage reread = vips::VImage::new_from_buffer(jpeg, length, "");
        size_t exifLength = 0;
        const char* block = static_cast<const char*>(reread.get_blob("exif-data", &exifLength));
        // The length passed is the blob's length minus the six marker bytes skipped at the front.
        error = heif_context_add_exif_metadata(context, handle, block + 6, int(exifLength) - 6);
        // The buffer from write_to_buffer is released with g_free once its EXIF bytes have been
        // handed to libheif.
        g_free(jpeg);
    }
    if (error.code == heif_error_Ok)
        error = heif_context_write_to_file(context, QFile::encodeName(path).constData());
    // The message is taken before the cleanup below, which runs on success and failure alike. Only
    // the handle and the encoder can be null, so only they are checked.
    const QString problem = error.code == heif_error_Ok ? QString() : QString::fromUtf8(error.message);
    if (handle)
        heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    heif_image_release(image);
    return problem;
}

// The blocks a JPEG carries before its first scan (APPn markers and comments), one line each: the
// marker and what its first letters name ("APP1 Exif", "APP1 http" for XMP, "APP2 ICC_PROFILE"), then a
// digest of the whole block.
QStringList jpegBlocks(const QByteArray& file)
{
    // Parsing starts at offset 2, just past the start-of-image marker. The loop stops at the first
    // scan (FFDA), at a byte that is not FF, or when fewer than 4 bytes remain.
    QStringList blocks;
    qsizetype at = 2;
    while (at + 4 <= file.size() && uint8_t(file[at]) == 0xFF && uint8_t(file[at + 1]) != 0xDA) {
        const int marker = uint8_t(file[at + 1]);
        // The big-endian length counts its own two bytes, so the body holds length-2 bytes. For
        // example, FF E1 00 10 gives a 14-byte body and puts the next marker 18 bytes further on.
        const qsizetype length = (uint8_t(file[at + 2]) << 8) | uint8_t(file[at + 3]);
        const QByteArray body = file.mid(at + 4, length - 2);
        at += 2 + length;
        // Other segments, such as the quantisation and Huffman tables and the frame header, are
        // stepped over but not listed.
        if (marker != 0xFE && (marker < 0xE0 || marker > 0xEF))
            continue;
        qsizetype letters = 0;
        // Only the leading run of letters and underscores is kept: "Exif\0\0" gives "Exif", an XMP
        // namespace URL gives "http", and "Photoshop 3.0" gives "Photoshop".
        while (letters < body.size() && (std::isalpha(uint8_t(body[letters])) || body[letters] == '_'))
            ++letters;
        // 0xFE is a comment. APPn is numbered from 0xE0, so 0xE1 is APP1 and 0xED is APP13.
        const QString name =
            marker == 0xFE ? QStringLiteral("COM") : QStringLiteral("APP%1").arg(marker - 0xE0);
        // The SHA-1 of the whole body lets two lists compare the blocks byte for byte without
        // holding them.
        blocks << QStringLiteral("%1 %2 %3")
                      .arg(name, QString::fromLatin1(body.left(letters)),
                           QString::fromLatin1(
                               QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex()));
    }
    return blocks;
}

} // namespace

// Every fixture and output lives in m_dir, which is removed when the test object is destroyed. The
// fixed file names in it are what let rows reuse one another's sources.
class TestMetadata : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

  private Q_SLOTS:
    void initTestCase()
    {
        // Every check reads its results through exiftool, so the whole test stops at once if
        // exiftool cannot be run.
        QVERIFY(m_dir.isValid());
        QVERIFY2(exiftoolRuns(), "exiftool (Debian package libimage-exiftool-perl) is needed");
    }

    void eachChoiceInEachOutputType_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("choice");
        // Four formats times three choices gives twelve rows. The choice is carried as an int and
        // turned back into a MetadataChoice in the test.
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
        // The travel photo is made once and then shared by every row here and by the watermark
        // test.
        const QString source = path(QStringLiteral("travel.jpg"));
        if (!QFileInfo::exists(source)) {
            const QString problem = makeTravelPhoto(source);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // These preconditions check that the source really has GPS and an RGB ICC profile, so the
        // checks below cannot pass because the input was empty.
        const QJsonObject before = tagsOf(source);
        QVERIFY(!tagsAbout(before, QStringLiteral("GPS")).isEmpty());
        QCOMPARE(before.value(QStringLiteral("ICC-header:ColorSpaceData")).toString(),
                 QStringLiteral("RGB "));

        ConversionSettings settings;
        settings.width = 32;
        settings.metadata = MetadataChoice(choice);
        // The choice's number and the extension go into the name, so each row writes its own file.
        const QString target = path(QStringLiteral("out-%1.%2").arg(choice).arg(extension));
        const FileOutcome outcome = ConvertFile(source, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));

        const QJsonObject tags = tagsOf(target);
        // A 64 by 48 source scaled to width 32 keeps its aspect ratio: 48*32/64 = 24.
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
        // The red channel tells which colour numbers were written. Kept Adobe RGB stays near 200,
        // within 8 to allow for JPEG loss. After conversion to sRGB it rises above 215.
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
        // Strip must remove even the small sRGB profile that the other choices may leave.
        if (strip)
            QVERIFY2(description.isEmpty(), qPrintable(description));
    }

    // A JPEG carries the blocks libvips' own writer would give the same picture, byte for byte: EXIF
    // with the new size and orientation, XMP, IPTC and the colour profile, each as the choice says.
    void jpegBlocksAsLibvipsWritesThem_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("choice");
        // Only the first two words of each block line are compared here: the marker and its
        // letters, without the digest.
        QTest::addColumn<QStringList>("kinds"); // the blocks' first bytes, in order
        const QString exif = QStringLiteral("APP1 Exif");
        const QString xmp = QStringLiteral("APP1 http");
        const QString icc = QStringLiteral("APP2 ICC_PROFILE");
        QTest::newRow("travel keep") << "travel.jpg" << int(MetadataChoice::KeepAll)
                                     << QStringList{exif, xmp, icc};
        QTest::newRow("travel no location")
            << "travel.jpg" << int(MetadataChoice::NoLocation) << QStringList{exif, icc};
        // Strip leaves no APPn or COM block at all.
        QTest::newRow("travel strip") << "travel.jpg" << int(MetadataChoice::RemoveAll) << QStringList();
        // This fixture has no colour profile, so no ICC block appears. Its IPTC goes into APP13 as
        // a Photoshop resource.
        QTest::newRow("giving away keep") << "where.jpg" << int(MetadataChoice::KeepAll)
                                          << QStringList{exif, xmp, QStringLiteral("APP13 Photoshop")};
        QTest::newRow("giving away no location")
            << "where.jpg" << int(MetadataChoice::NoLocation) << QStringList{exif};
        QTest::newRow("turned no location")
            << "turned.jpg" << int(MetadataChoice::NoLocation) << QStringList{exif};
        QTest::newRow("turned strip") << "turned.jpg" << int(MetadataChoice::RemoveAll) << QStringList();
    }
    void jpegBlocksAsLibvipsWritesThem()
    {
        QFETCH(QString, source);
        QFETCH(int, choice);
        QFETCH(QStringList, kinds);
        // The "blocks-" prefix keeps these sources apart from files of the same name used by other
        // tests.
        const QString file = path(QStringLiteral("blocks-") + source);
        if (!QFileInfo::exists(file)) {
            // The third branch uses a fixture helper that returns a bool, so it is turned into the
            // same empty-on-success convention.
            const QString problem =
                source == QLatin1String("travel.jpg") ? makeTravelPhoto(file)
                : source == QLatin1String("where.jpg")
                    ? makeGivingAwayPicture(file)
                    : (test::makeTurnedPicture(file, 60, 40, 6) ? QString() : QStringLiteral("not made"));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        ConversionSettings settings;
        settings.width = 20;
        settings.metadata = MetadataChoice(choice);
        const ConversionSource from{file, Picture()};
        const QString target = path(QStringLiteral("blocks-out.jpg"));
        const ConversionPlan plan = DecideConversion(from, target, settings);
        // Width 20 is below the source width, so the plan must convert rather than copy. Otherwise
        // nothing would be encoded to compare.
        QCOMPARE(int(plan.step), int(ConversionPlan::Step::Convert));
        FileOutcome outcome = plan.outcome;
        // The staged calls share `outcome`; a failed stage leaves its reason there for the
        // message.
        const std::optional<vips::VImage> image = RenderConversion(from, plan, settings, false, outcome);
        QVERIFY2(image.has_value(), qPrintable(outcome.reason));
        const QByteArray ours = EncodeConversion(*image, plan, settings, outcome);
        QVERIFY(!ours.isEmpty());

        // libvips' writer, given the picture as the encoder is: no thumbnail, and nothing at all when
        // the picture carries nothing.
        const vips::VImage plain = WithoutThumbnail(*image);
        // The reference uses the same quality and the same thumbnail-free image. It also strips
        // everything when CarriesMetadata says the image has nothing, as the comment above says
        // the encoder does.
        VipsBlob* blob = plain.jpegsave_buffer(
            vips::VImage::option()->set("Q", settings.quality)->set("strip", !CarriesMetadata(plain)));
        size_t length = 0;
        const void* data = vips_blob_get(blob, &length);
        const QByteArray theirs(static_cast<const char*>(data), qsizetype(length));
        // The blob's bytes were copied into `theirs` by the QByteArray constructor, so the blob
        // can be released here.
        vips_area_unref(VIPS_AREA(blob));

        const QStringList blocks = jpegBlocks(ours);
        // Block lists with digests must be equal, so every block's bytes match libvips' own
        // writer.
        QCOMPARE(blocks, jpegBlocks(theirs));
        QStringList found;
        for (const QString& block : blocks)
            found << block.section(QLatin1Char(' '), 0, 1);
        QCOMPARE(found, kinds);

        // What an independent reader sees in the written file: the new size, upright.
        test::writeBytes(target, ours);
        const QJsonObject tags = tagsOf(target);
        QCOMPARE(tags.value(QStringLiteral("Composite:ImageSize")).toString(),
                 QStringLiteral("%1 %2").arg(image->width()).arg(image->height()));
        // With no blocks there is no EXIF to check. With blocks, EXIF must state the new size and
        // orientation 1, because the pixels are already upright.
        if (!kinds.isEmpty()) {
            QCOMPARE(tags.value(QStringLiteral("ExifIFD:ExifImageWidth")).toInt(), image->width());
            QCOMPARE(tags.value(QStringLiteral("ExifIFD:ExifImageHeight")).toInt(), image->height());
            QCOMPARE(tags.value(QStringLiteral("IFD0:Orientation")).toInt(), 1);
        }
    }

    // "No location" and "strip" hold in every output type, and for a picture already at its size too:
    // its bytes are not copied while they carry anything the choice takes away.
    void nothingTheChoiceRemovesGetsOut_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("choice");
        // Two choices times four sources times one at-size row plus seven targets gives 64 rows.
        for (const int choice : {int(MetadataChoice::NoLocation), int(MetadataChoice::RemoveAll)}) {
            const char* name = choice == int(MetadataChoice::NoLocation) ? "no location" : "strip";
            for (const char* source : {"jpg", "png", "tif", "gif"}) {
                // Width 64 equals the source width, so the file is already at its size. Its bytes
                // may then be copied, and they must still leak nothing.
                QTest::addRow("%s %s at size", source, name) << source << source << 64 << choice;
                for (const char* target : {"jpg", "png", "tif", "gif", "webp", "avif", "bmp"})
                    QTest::addRow("%s to %s %s", source, target, name) << source << target << 32 << choice;
            }
        }
    }
    void nothingTheChoiceRemovesGetsOut()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(int, width);
        QFETCH(int, choice);
        const QString from = path(QStringLiteral("giving-away.%1").arg(source));
        if (!QFileInfo::exists(from)) {
            const QString problem = makeGivingAwayPicture(from);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            // More than two findings proves the fixture really carries the place in several blocks
            // before anything is removed from it.
            QVERIFY2(givenAway(from).size() > 2, qPrintable(givenAway(from).join(QLatin1Char(' '))));
        }
        ConversionSettings settings;
        settings.width = width;
        settings.metadata = MetadataChoice(choice);
        const QString to =
            path(QStringLiteral("away-%1-%2-%3.%4").arg(source).arg(width).arg(choice).arg(target));
        const FileOutcome outcome = ConvertFile(from, to, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        // Every source is 64 by 48, so the height is width*3/4: 64 gives 48 and 32 gives 24.
        QCOMPARE(outcome.size, QSize(width, width * 3 / 4));
        QCOMPARE(test::strictlyDecodedSize(to), outcome.size); // what was taken out leaves a whole file

        // Strip is checked against the stricter list; "no location" only against what tells the
        // place.
        const QStringList left =
            MetadataChoice(choice) == MetadataChoice::RemoveAll ? notStripped(to) : givenAway(to);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        // What "no location" keeps stays wherever both files hold EXIF (a TIFF's camera tags are its
        // own, not an EXIF block).
        const QJsonObject tags = tagsOf(to);
        // Only these source and target pairs are checked for kept camera tags. A gif source holds
        // no EXIF, and a tif source's camera tags sit in its own IFD0.
        const bool exifTravels = (source == QLatin1String("jpg") || source == QLatin1String("png")) &&
                                 (target == QLatin1String("jpg") || target == QLatin1String("png") ||
                                  target == QLatin1String("webp"));
        if (MetadataChoice(choice) == MetadataChoice::NoLocation && exifTravels) {
            QCOMPARE(tags.value(QStringLiteral("IFD0:Make")).toString(), QStringLiteral("Pixelmaker"));
            QCOMPARE(tags.value(QStringLiteral("IFD0:Copyright")).toString(), QStringLiteral("Ann Example"));
            QCOMPARE(tags.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString(),
                     QStringLiteral("2024:05:06 07:08:09"));
        }
    }

    // A picture already at its size is still kept byte for byte when it carries nothing the choice takes
    // away, and always when everything is kept.
    void cleanPicturesAtSizeAreStillCopied_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("tags"); // exiftool's arguments; "giving away" for the full set
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("copied");
        // "giving away" is a marker value that asks for the full makeGivingAwayPicture fixture
        // instead of exiftool arguments.
        const QStringList all{QStringLiteral("giving away")};
        const QStringList camera{QStringLiteral("-Make=Pixelmaker"),
                                 QStringLiteral("-Copyright=Ann Example")};
        // Blocks libvips does not report: only the file's own bytes show them.
        const QStringList comment{QStringLiteral("-Comment=Bathwick")};
        const int keep = int(MetadataChoice::KeepAll);
        const int noLocation = int(MetadataChoice::NoLocation);
        const int strip = int(MetadataChoice::RemoveAll);
        QTest::newRow("location, keep") << "jpg" << all << keep << true;
        QTest::newRow("location, no location") << "jpg" << all << noLocation << false;
        QTest::newRow("camera's EXIF, no location") << "jpg" << camera << noLocation << true;
        QTest::newRow("camera's EXIF, strip") << "jpg" << camera << strip << false;
        QTest::newRow("jpeg comment, no location") << "jpg" << comment << noLocation << false;
        QTest::newRow("gif comment, no location") << "gif" << comment << noLocation << false;
        QTest::newRow("gif comment and XMP, no location") << "gif" << all << noLocation << false;
        QTest::newRow("gif comment, keep") << "gif" << comment << keep << true;
        QTest::newRow("png text, no location") << "png" << all << noLocation << false;
        QTest::newRow("tiff's XMP, no location") << "tif" << all << noLocation << false;
        QTest::newRow("clean png, strip") << "png" << QStringList() << strip << true;
        QTest::newRow("clean gif, strip") << "gif" << QStringList() << strip << true;
        QTest::newRow("clean tiff, strip") << "tif" << QStringList() << strip << true;
    }
    void cleanPicturesAtSizeAreStillCopied()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, tags);
        QFETCH(int, choice);
        QFETCH(bool, copied);
        // Each row gets its own directory, because every row writes the same file names with
        // different content.
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("photo.") + source);
        if (tags == QStringList{QStringLiteral("giving away")}) {
            const QString problem = makeGivingAwayPicture(from);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        } else {
            // A plain 64 by 48 picture, with any listed tags then written onto it by exiftool.
            QVERIFY(test::makePicture(from, 64, 48));
            if (!tags.isEmpty()) {
                const QString problem =
                    run(QStringLiteral("exiftool"),
                        QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + tags +
                            QStringList{from});
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
        }
        ConversionSettings settings;
        // Width 64 equals the picture's width, so only the metadata decides between copying and
        // converting.
        settings.width = 64;
        settings.metadata = MetadataChoice(choice);
        const QString to = dir.filePath(QStringLiteral("out.") + source);
        const ConversionPlan plan = DecideConversion({from, Picture()}, to, settings);
        // The plan's decision and the written file must agree: identical bytes exactly when the
        // plan was CopyAsIs.
        QCOMPARE(plan.step == ConversionPlan::Step::CopyAsIs, copied);
        const FileOutcome outcome = ConvertFile(from, to, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(test::readBytes(to) == test::readBytes(from), copied);
        // The note is set only on a copy and stays empty after a conversion.
        QCOMPARE(outcome.note, copied ? QStringLiteral("already at size") : QString());
        // Whatever was decided, "no location" must leave nothing that tells the place.
        if (MetadataChoice(choice) == MetadataChoice::NoLocation)
            QVERIFY2(givenAway(to).isEmpty(), qPrintable(givenAway(to).join(QLatin1Char(' '))));
    }

    // An embedded thumbnail shows the picture it came with: a converted picture carries none of the
    // source's, whatever the choice, and a crop in the editor does not keep a view of what was cut away.
    void noThumbnailOfOtherPixels_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("edited");
        // Two choices times two kinds of source gives four rows. Strip is not among them.
        for (const int choice : {int(MetadataChoice::KeepAll), int(MetadataChoice::NoLocation)}) {
            QTest::addRow("resized, choice %d", choice) << choice << false;
            QTest::addRow("cropped in the editor, choice %d", choice) << choice << true;
        }
    }
    void noThumbnailOfOtherPixels()
    {
        QFETCH(int, choice);
        QFETCH(bool, edited);
        const QString from = path(QStringLiteral("giving-away.jpg"));
        if (!QFileInfo::exists(from)) {
            const QString problem = makeGivingAwayPicture(from);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // A precondition: the source does carry an EXIF thumbnail (IFD1), so its absence below
        // means something.
        QVERIFY(tagsOf(from).contains(QStringLiteral("IFD1:ThumbnailLength")));
        ConversionSettings settings;
        settings.metadata = MetadataChoice(choice);
        ConversionSource source{from, Picture()};
        Imaging imaging;
        if (edited) {
            // loadFile returns non-zero on success. The crop keeps the top-left 32 by 24.
            QVERIFY(imaging.loadFile(from) != 0);
            imaging.crop(0, 0, 32, 24);
            QCOMPARE(imaging.width(), 32);
            // The edited pixels go in as source.picture, so Convert works from them while the file
            // path still supplies the metadata.
            source.picture = imaging.toPicture();
            settings.width = 32;
        } else {
            settings.width = 40;
        }
        const QString to = path(QStringLiteral("thumbless-%1-%2.jpg").arg(choice).arg(edited));
        const FileOutcome outcome = Convert(source, to, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        const QJsonObject tags = tagsOf(to);
        // No tag may mention a thumbnail and no IFD1 tag may remain, whatever the choice.
        QVERIFY2(tagsAbout(tags, QStringLiteral("Thumbnail")).isEmpty(),
                 qPrintable(tagsAbout(tags, QStringLiteral("Thumbnail")).join(QLatin1Char(' '))));
        QVERIFY2(tagsAbout(tags, QStringLiteral("IFD1")).isEmpty(),
                 qPrintable(tagsAbout(tags, QStringLiteral("IFD1")).join(QLatin1Char(' '))));
        // Under "keep" the rest of the EXIF must still come through, so only the thumbnail was
        // dropped.
        if (MetadataChoice(choice) == MetadataChoice::KeepAll)
            QCOMPARE(tags.value(QStringLiteral("IFD0:Make")).toString(), QStringLiteral("Pixelmaker"));
    }

    // A watermark changes the pixels, not what the file says of them: the chosen metadata and the
    // colour profile come through it as they do without one.
    void metadataTravelsThroughTheWatermark_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("keep") << int(MetadataChoice::KeepAll);
        QTest::newRow("no location") << int(MetadataChoice::NoLocation);
        QTest::newRow("strip") << int(MetadataChoice::RemoveAll);
    }
    void metadataTravelsThroughTheWatermark()
    {
        QFETCH(int, choice);
        const QString source = path(QStringLiteral("travel.jpg"));
        if (!QFileInfo::exists(source)) {
            const QString problem = makeTravelPhoto(source);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        ConversionSettings settings;
        settings.width = 32;
        settings.metadata = MetadataChoice(choice);
        // Small text in the top-left corner leaves the pixel at 16,12, which firstPixel reads,
        // untouched.
        settings.watermark = WatermarkSettings();
        settings.watermark->text = QStringLiteral("Hi");
        settings.watermark->font = QStringLiteral("Arial");
        settings.watermark->sizePoints = 6;
        settings.watermark->xPercent = 0; // the top-left corner, away from the pixel looked at
        settings.watermark->yPercent = 0;
        const QString target = path(QStringLiteral("marked-%1.jpg").arg(choice));
        const FileOutcome outcome = ConvertFile(source, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));

        const QJsonObject tags = tagsOf(target);
        const bool keep = MetadataChoice(choice) == MetadataChoice::KeepAll;
        const bool strip = MetadataChoice(choice) == MetadataChoice::RemoveAll;
        // The same expectations as without a watermark, plus the camera model.
        QCOMPARE(tagsAbout(tags, QStringLiteral("GPS")).isEmpty(), !keep);
        QCOMPARE(tags.value(QStringLiteral("IFD0:Make")).toString(),
                 strip ? QString() : QStringLiteral("Pixelmaker"));
        QCOMPARE(tags.value(QStringLiteral("IFD0:Model")).toString(),
                 strip ? QString() : QStringLiteral("PM 1"));
        QCOMPARE(tags.value(QStringLiteral("IFD0:Copyright")).toString(),
                 strip ? QString() : QStringLiteral("Ann Example"));
        QCOMPARE(tags.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString(),
                 strip ? QString() : QStringLiteral("2024:05:06 07:08:09"));
        const QString description = tags.value(QStringLiteral("ICC_Profile:ProfileDescription")).toString();
        const std::vector<double> pixel = firstPixel(target);
        // Keep stays Adobe RGB near 200; the other choices are converted to sRGB, which lifts the
        // red above 215.
        if (keep) {
            QVERIFY2(description.contains(QStringLiteral("Adobe"), Qt::CaseInsensitive),
                     qPrintable(description));
            QVERIFY2(std::abs(pixel[0] - 200) < 8, qPrintable(QString::number(pixel[0])));
        } else {
            QVERIFY2(pixel[0] > 215, qPrintable(QString::number(pixel[0])));
        }
    }

    // A picture turned upright by its orientation comes out upright and says so (orientation 1, or none),
    // whatever the choice, so no viewer turns it twice.
    void turnedPicturesSayUpright_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("choice");
        // Two sources times three choices gives six rows, so strip must also leave the picture
        // upright.
        for (const char* source : {"turned.jpg", "phone.heic"}) {
            QTest::addRow("%s keep", source) << source << int(MetadataChoice::KeepAll);
            QTest::addRow("%s no location", source) << source << int(MetadataChoice::NoLocation);
            QTest::addRow("%s strip", source) << source << int(MetadataChoice::RemoveAll);
        }
    }
    void turnedPicturesSayUpright()
    {
        QFETCH(QString, source);
        QFETCH(int, choice);
        const QString from = path(source);
        if (!QFileInfo::exists(from)) {
            if (source.endsWith(QLatin1String(".heic"))) {
                // The HEIC is stored 80 by 40, with its quarter turn in the container boxes and in
                // EXIF.
                const QString problem = makePhoneHeic(from, 80, 40);
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            } else {
                // Black 40 by 40 joined with 220 gives 80 by 40, dark on the left and light on the
                // right. The inversion swaps them, and orientation 6 is then written with the
                // JPEG.
                vips::VImage stored =
                    vips::VImage::black(40, 40, vips::VImage::option()->set("bands", 3))
                        .join(vips::VImage::black(40, 40, vips::VImage::option()->set("bands", 3)) + 220,
                              VIPS_DIRECTION_HORIZONTAL)
                        .cast(VIPS_FORMAT_UCHAR)
                        .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
                stored = stored.invert(); // left half light, right half dark
                stored.set("orientation", 6);
                stored.jpegsave(QFile::encodeName(from).constData());
            }
        }
        ConversionSettings settings;
        settings.width = 20;
        settings.metadata = MetadataChoice(choice);
        const QString target =
            path(QStringLiteral("upright-%1-%2.jpg").arg(choice).arg(QFileInfo(source).baseName()));
        const FileOutcome outcome = ConvertFile(from, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        // Turning 80 by 40 gives 40 by 80, and scaling to width 20 gives 20 by 40.
        QCOMPARE(outcome.size, QSize(20, 40));

        const QJsonObject tags = tagsOf(target);
        QCOMPARE(tags.value(QStringLiteral("Composite:ImageSize")).toString(), QStringLiteral("20 40"));
        // A missing orientation tag counts as upright too. That is how strip leaves the file.
        const QJsonValue orientation = tags.value(QStringLiteral("IFD0:Orientation"));
        QVERIFY2(orientation.isUndefined() || orientation.toInt() == 1,
                 qPrintable(QString::number(orientation.toInt())));
        // A quarter turn clockwise puts the stored left half on top.
        const vips::VImage written = vips::VImage::new_from_file(QFile::encodeName(target).constData());
        // The strips at rows 2 to 11 and 28 to 37 stay clear of the edges. After a clockwise
        // quarter turn, the stored left half is on top.
        const vips::VImage top = written.extract_area(0, 2, 20, 10);
        const vips::VImage bottom = written.extract_area(0, 28, 20, 10);
        if (source.endsWith(QLatin1String(".heic"))) {
            // For the HEIC, the red band must beat the blue band on top, and the reverse below,
            // each by more than 80.
            QVERIFY2(top[0].avg() > top[2].avg() + 80, "the red half is not on top");
            QVERIFY2(bottom[2].avg() > bottom[0].avg() + 80, "the blue half is not below");
        } else {
            // For the JPEG, the light top half (about 255) must beat the dark bottom half (about
            // 35) by more than 80.
            QVERIFY2(top.avg() > bottom.avg() + 80, "the light half is not on top");
        }
    }

    // A HEIC picture converted in modify mode: its JPEG is written beside it and the original stays;
    // a file already in that place is never overwritten.
    void phonePicturesAreWrittenBesideTheOriginal()
    {
        const QString heic = path(QStringLiteral("beside/IMG_0001.HEIC"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("beside"))));
        QVERIFY(test::writeImage(test::makeTestImage(80, 40), heic));
        const QByteArray original = test::readBytes(heic);
        ConversionSettings settings;
        settings.width = 40;

        // With mode "m", the target stays in the same folder with the same base name and a .jpg
        // extension.
        const QString target = BatchTargetPath(path(QStringLiteral("beside")),
                                               QStringLiteral("IMG_0001.HEIC"), QStringLiteral("m"));
        QCOMPARE(QFileInfo(target).fileName(), QStringLiteral("IMG_0001.jpg"));
        const FileOutcome outcome = ConvertFile(heic, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(outcome.note, QStringLiteral("the original is kept; written beside it as IMG_0001.jpg"));
        // The HEIC's bytes are unchanged, so the original is kept.
        QCOMPARE(test::readBytes(heic), original);
        QCOMPARE(test::formatOf(target), QStringLiteral("jpeg"));

        // Again, with the JPEG now there (another picture, as far as the program knows): left alone.
        const QByteArray jpeg = test::readBytes(target);
        // A second run must refuse because the target now exists. Neither file may change.
        const FileOutcome again = ConvertFile(heic, target, settings);
        QVERIFY(!again.written);
        QCOMPARE(again.reason, QStringLiteral("IMG_0001.jpg is already there; left as it is"));
        QCOMPARE(test::readBytes(target), jpeg);
        QCOMPARE(test::readBytes(heic), original);
    }

    // WebP stays WebP (frames and timing kept); AVIF and WebP can be asked for by name.
    void writesTheWebsFormats_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        // The brand is bytes 8 to 11 of the file: "WEBP" in a RIFF header, or the ftyp brand
        // "avif". An empty brand means the output is checked as JPEG instead.
        QTest::addColumn<QByteArray>("brand");
        QTest::newRow("webp stays webp") << "a.webp"
                                         << "out/a.webp" << QByteArray("WEBP");
        QTest::newRow("jpg as webp") << "b.jpg"
                                     << "out/b.webp" << QByteArray("WEBP");
        QTest::newRow("png as avif") << "c.png"
                                     << "out/c.avif" << QByteArray("avif");
        QTest::newRow("avif read") << "d.avif"
                                   << "out/d.jpg" << QByteArray();
    }
    void writesTheWebsFormats()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QByteArray, brand);
        QVERIFY(QDir().mkpath(path(QStringLiteral("out"))));
        const vips::VImage picture = test::makeTestImage(90, 60);
        // The AVIF source is written with heifsave and AV1 compression.
        if (source.endsWith(QLatin1String(".avif")))
            picture.heifsave(QFile::encodeName(path(source)).constData(),
                             vips::VImage::option()->set("compression", VIPS_FOREIGN_HEIF_COMPRESSION_AV1));
        else
            QVERIFY(test::writeImage(picture, path(source)));
        ConversionSettings settings;
        // 90 by 60 scaled to width 30 gives 30 by 20.
        settings.width = 30;
        const FileOutcome outcome = ConvertFile(path(source), path(target), settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        const QByteArray head = test::readBytes(path(target)).left(12);
        if (brand.isEmpty())
            QCOMPARE(test::formatOf(path(target)), QStringLiteral("jpeg"));
        else
            QCOMPARE(head.mid(8, 4), brand);
        QCOMPARE(tagsOf(path(target)).value(QStringLiteral("Composite:ImageSize")).toString(),
                 QStringLiteral("30 20"));
    }
};

BRIMVALE_TEST_MAIN(TestMetadata)
#include "test_metadata.moc"
