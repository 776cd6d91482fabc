/*
 * Checks how output files are named. The checks cover swapping or keeping the extension for a
 * target format, inserting a label before the extension, the batch folder path, whether a target
 * sits beside its original, pattern-based names built from facts read from real pictures, and
 * numbering a name that would clash. Most slots are data-driven: a _data table supplies the rows
 * and the slot compares the function's result with the "expected" column through QTEST.
 * patternFactsFromFiles writes its pictures into a temporary folder and sets each file's
 * modification time before reading the facts. singleTargetByPattern uses hand-made facts instead.
 */
#include "convert/conversion.h"
#include "convert/outputnames.h"
#include "fixtures.h"

#include <QFile>
#include <QTemporaryDir>

using namespace brimvale;

class TestOutputNames : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // The rows expect the extension to change only when the format differs. A matching extension
    // keeps its case, jpg and jpeg count as one spelling, and a name with no extension gets the
    // format appended.
    void outputTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("targetFormat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same") << "photo.jpg"
                              << "jpg"
                              << "photo.jpg";
        // "photo.JPG" asked for as "jpg" keeps its upper-case "JPG".
        QTest::newRow("upper case kept") << "photo.JPG"
                                         << "jpg"
                                         << "photo.JPG";
        QTest::newRow("mixed case kept") << "photo.Jpg"
                                         << "jpg"
                                         << "photo.Jpg";
        QTest::newRow("format changed") << "photo.jpg"
                                        << "png"
                                        << "photo.png";
        QTest::newRow("four letters") << "photo.jpeg"
                                      << "jpeg"
                                      << "photo.jpeg";
        // Asking for "jpg" does not rewrite an existing ".jpeg".
        QTest::newRow("jpg for a jpeg keeps the spelling") << "photo.jpeg"
                                                           << "jpg"
                                                           << "photo.jpeg";
        QTest::newRow("tiff to pdf") << "scan.tiff"
                                     << "pdf"
                                     << "scan.pdf";
        // Only the part after the last dot is replaced, so my.holiday.bmp becomes my.holiday.gif.
        QTest::newRow("dots in the stem") << "my.holiday.bmp"
                                          << "gif"
                                          << "my.holiday.gif";
        QTest::newRow("no extension") << "README"
                                      << "png"
                                      << "README.png";
        QTest::newRow("unknown stays") << "scan.ppm"
                                       << "ppm"
                                       << "scan.ppm";
    }
    void outputTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, targetFormat);
        // QTEST compares the result with the current row's "expected" column, looked up by name.
        QTEST(OutputTitle(title, targetFormat), "expected");
    }

    // The output name a picture gets for each --format, and when none is chosen ("keep"): phone and web
    // pictures of HEIC, HEIF and AVIF become JPEG, WebP stays WebP.
    void outputNameFor_data()
    {
        // An empty format and "keep" behave alike in these rows. HEIC, HEIF and AVIF both become
        // .jpg, while other types keep their name unchanged.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("heic kept as jpg") << "IMG_0001.HEIC"
                                          << "keep"
                                          << "IMG_0001.jpg";
        QTest::newRow("heif kept as jpg") << "a.heif"
                                          << ""
                                          << "a.jpg";
        QTest::newRow("avif kept as jpg") << "b.avif"
                                          << "keep"
                                          << "b.jpg";
        // A kept WebP keeps its mixed-case extension as written.
        QTest::newRow("webp stays") << "c.WebP"
                                    << "keep"
                                    << "c.WebP";
        QTest::newRow("jpeg stays") << "d.jpeg"
                                    << "keep"
                                    << "d.jpeg";
        QTest::newRow("heic as png") << "e.heic"
                                     << "png"
                                     << "e.png";
        QTest::newRow("heic as avif") << "f.heic"
                                      << "avif"
                                      << "f.avif";
        QTest::newRow("avif stays avif when asked") << "g.avif"
                                                    << "avif"
                                                    << "g.avif";
        // When the format changes, the new extension is written in lower case, as in h.JPG to
        // h.webp.
        QTest::newRow("jpg as webp") << "h.JPG"
                                     << "webp"
                                     << "h.webp";
        QTest::newRow("jpg as jpg keeps its spelling") << "i.JPG"
                                                       << "jpg"
                                                       << "i.JPG";
    }
    void outputNameFor()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QTEST(OutputNameFor(name, format), "expected");
    }

    // One of several outputs carries its label before the extension, whatever the format does to the
    // name, so the outputs of one picture never share a name, in a batch's folder or beside the picture.
    void outputNameWithLabel_data()
    {
        // The label goes between the stem and the extension, after any format change, and an empty
        // label gives the unlabelled name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kept format") << "photo.jpg"
                                     << "keep"
                                     << "web"
                                     << "photo_web.jpg";
        QTest::newRow("new format") << "photo.JPG"
                                    << "webp"
                                    << "thumb"
                                    << "photo_thumb.webp";
        QTest::newRow("heic as jpeg") << "IMG_1.heic"
                                      << "keep"
                                      << "mail"
                                      << "IMG_1_mail.jpg";
        // The label goes before the last dot only, so a.b.png becomes a.b_x.png.
        QTest::newRow("dots in the name") << "a.b.png"
                                          << "keep"
                                          << "x"
                                          << "a.b_x.png";
        QTest::newRow("no extension") << "README"
                                      << "keep"
                                      << "x"
                                      << "README_x";
        // An empty label leaves the name exactly as OutputNameFor gives it without one.
        QTest::newRow("no label") << "photo.jpg"
                                  << "keep"
                                  << ""
                                  << "photo.jpg";
    }
    void outputNameWithLabel()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(QString, label);
        QTEST(OutputNameFor(name, format, label), "expected");
        // The batch path is checked only for labelled rows. It is expected to be the base folder,
        // then kResizedFolderName, then the labelled name, for example /p/<folder>/photo_web.jpg.
        if (!label.isEmpty()) {
            QCOMPARE(BatchTargetPath(QStringLiteral("/p"), name, QStringLiteral("n"), format, label),
                     QStringLiteral("/p/%1/").arg(QLatin1String(kResizedFolderName)) +
                         OutputNameFor(name, format, label));
        }
    }

    void besideTheOriginal_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("expected");
        // Only a target in the source's folder, with the same stem and a different file, counts as
        // beside the original. The source itself, a prefixed name and a subfolder all give false.
        QTest::newRow("heic's jpeg") << "/p/a.heic"
                                     << "/p/a.jpg" << true;
        QTest::newRow("the source itself") << "/p/a.jpg"
                                           << "/p/a.jpg" << false;
        QTest::newRow("new file") << "/p/a.heic"
                                  << "/p/BV_a.jpg" << false;
        QTest::newRow("other folder") << "/p/a.heic"
                                      << "/p/Brimvale Resized Images/a.jpg" << false;
    }
    void besideTheOriginal()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QTEST(BesideTheOriginal(source, target), "expected");
    }

    // A pattern's facts read from real files: the output's size as the conversion makes it (the EXIF turn
    // applied, then the fit), when the photo was taken from its EXIF, and the file's own time where the
    // file does not say.
    void patternFactsFromFiles_data()
    {
        // An empty format keeps the source's own extension for the output.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("size of the output") << "wide.png"
                                            << "{name}_{width}x{height}"
                                            << ""
                                            << "wide_100x50.png";
        // turned.jpg is stored at 400x200 with EXIF orientation 6, a quarter turn, so it stands at
        // 200x400. Fitting it to width 100 gives 100x200.
        QTest::newRow("size of a turned photo") << "turned.jpg"
                                                << "{width}x{height}"
                                                << ""
                                                << "100x200.jpg";
        QTest::newRow("date taken from EXIF") << "taken.jpg"
                                              << "{taken:yyyy-MM-dd_HHmmss}"
                                              << ""
                                              << "2019-05-06_070809.jpg";
        // wide.png has no EXIF date, so {taken} falls back to the modification time set below. Its
        // default form is yyyy-MM-dd, giving 2020-02-29.
        QTest::newRow("no EXIF date: the file's time") << "wide.png"
                                                       << "{taken}"
                                                       << ""
                                                       << "2020-02-29.png";
        // {date} reads the file time even when an EXIF date exists, and {ext} gives the source's
        // extension. The output's own extension is still appended after that.
        QTest::newRow("file time") << "taken.jpg"
                                   << "{date:yyyyMMdd} {ext}"
                                   << ""
                                   << "20200229 jpg.jpg";
        QTest::newRow("output's own extension") << "wide.png"
                                                << "{name}"
                                                << "jpg"
                                                << "wide.jpg";
        // {ext} inside the pattern gives the source's png, and the output's webp follows it,
        // giving wide.png.webp.
        QTest::newRow("the extension token before the output's") << "wide.png"
                                                                 << "{name}.{ext}"
                                                                 << "webp"
                                                                 << "wide.png.webp";
    }
    void patternFactsFromFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFETCH(QString, format);
        // The temporary folder and every file in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("wide.png")), 400, 200));
        QVERIFY(test::makeTurnedPicture(dir.filePath(QStringLiteral("turned.jpg")), 400, 200, 6));
        vips::VImage dated = test::makeTestImage(40, 30).copy();
        // The date uses EXIF's "yyyy:MM:dd HH:mm:ss" form, which the taken row expects to read
        // back as 2019-05-06_070809.
        dated.set("exif-ifd2-DateTimeOriginal", "2019:05:06 07:08:09");
        QVERIFY(test::writeImage(dated, dir.filePath(QStringLiteral("taken.jpg"))));
        // All three files get the same fixed modification time so the date rows do not depend on
        // when the test runs. Each file is opened first because setFileTime works on an open
        // QFile.
        const QDateTime fileTime(QDate(2020, 2, 29), QTime(12, 0));
        for (const char* name : {"wide.png", "turned.jpg", "taken.jpg"}) {
            QFile opened(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(opened.open(QIODevice::ReadWrite));
            QVERIFY(opened.setFileTime(fileTime, QFileDevice::FileModificationTime));
        }
        // Only the width is set, so the size facts come from fitting each picture to 100 pixels
        // wide. For example, wide.png at 400x200 becomes 100x50.
        ConversionSettings settings;
        settings.width = 100;
        const QString source = dir.filePath(file);
        const NameFacts facts = NameFactsOf(pattern, source, settings);
        QTEST(PatternedName(pattern, facts, FileSuffix(file), format), "expected");
        // A patterned target is expected to be the output folder, a slash, and the same patterned
        // name.
        QCOMPARE(PatternedTarget(QStringLiteral("/out"), pattern, facts, FileSuffix(file), format),
                 QStringLiteral("/out/") + PatternedName(pattern, facts, FileSuffix(file), format));
    }

    // A single picture's new file: named by the pattern beside it or in the chosen folder; a name that
    // would be the picture itself is numbered; a capture and a modified original keep their names, and
    // no pattern gives the usual "BV_" name.
    void singleTargetByPattern()
    {
        // The facts are set by hand here, so the results do not depend on reading a file.
        NameFacts facts;
        facts.name = QStringLiteral("photo");
        facts.ext = QStringLiteral("jpg");
        facts.size = QSize(800, 600);
        // The lambda passes the source's file name, an empty fourth argument and "/desk" as the
        // folder a capture goes to, and returns only the path.
        const auto target = [&](const QString& source, const QString& flag, const QString& pattern,
                                const QString& outputFolder = QString()) {
            return NamedTargetFor(source, QFileInfo(source).fileName(), flag, QString(),
                                  QStringLiteral("/desk"), outputFolder, pattern, facts)
                .path;
        };
        const QString web = QStringLiteral("{name}-{width}");
        // A pattern with no folder places the new file beside the source, and a pattern with a
        // subfolder places it under the chosen output folder.
        QCOMPARE(target(QStringLiteral("/p/photo.jpg"), QStringLiteral("n"), web),
                 QStringLiteral("/p/photo-800.jpg"));
        QCOMPARE(
            target(QStringLiteral("/p/photo.jpg"), QStringLiteral("n"), QStringLiteral("web/{name}"), "/o"),
            QStringLiteral("/o/web/photo.jpg"));
        // {name} alone would give /p/photo.jpg, which is the source itself, so the name is
        // numbered as photo_2.
        QCOMPARE(target(QStringLiteral("/p/photo.jpg"), QStringLiteral("n"), QStringLiteral("{name}")),
                 QStringLiteral("/p/photo_2.jpg"));
        // With flag "m" the original keeps its own path, and the pattern is ignored.
        QCOMPARE(target(QStringLiteral("/p/photo.jpg"), QStringLiteral("m"), web),
                 QStringLiteral("/p/photo.jpg"));
        // Here screen.jpg is expected to land in /desk under its own name, with the pattern
        // ignored.
        QCOMPARE(target(QStringLiteral("/p/screen.jpg"), QStringLiteral("n"), web),
                 QStringLiteral("/desk/screen.jpg"));
        // An empty pattern gives the "BV_" prefix beside the source.
        QCOMPARE(target(QStringLiteral("/p/photo.jpg"), QStringLiteral("n"), QString()),
                 QStringLiteral("/p/BV_photo.jpg"));
        // The number goes before the file name's last extension only. A dot in a folder name does
        // not count, and a name without an extension gets the number appended, so c.tar.gz becomes
        // c.tar_2.gz.
        QCOMPARE(NumberedPath(QStringLiteral("/a.b/c"), 3), QStringLiteral("/a.b/c_3"));
        QCOMPARE(NumberedPath(QStringLiteral("/a/c.tar.gz"), 2), QStringLiteral("/a/c.tar_2.gz"));
    }
};

BRIMVALE_TEST_MAIN(TestOutputNames)
#include "test_outputnames.moc"
