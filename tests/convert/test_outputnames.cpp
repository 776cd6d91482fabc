#include "convert/outputnames.h"
#include "coretestsupport.h"

using namespace brimvale;

class TestOutputNames : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void outputTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("targetFormat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same") << "photo.jpg"
                              << "jpg"
                              << "photo.jpg";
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
        QTest::newRow("jpg for a jpeg keeps the spelling") << "photo.jpeg"
                                                           << "jpg"
                                                           << "photo.jpeg";
        QTest::newRow("tiff to pdf") << "scan.tiff"
                                     << "pdf"
                                     << "scan.pdf";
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
        QTEST(OutputTitle(title, targetFormat), "expected");
    }

    // The output name a picture gets for each --format, and when none is chosen ("keep"): phone and web
    // pictures of HEIC, HEIF and AVIF become JPEG, WebP stays WebP.
    void outputNameFor_data()
    {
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
        QTest::newRow("dots in the name") << "a.b.png"
                                          << "keep"
                                          << "x"
                                          << "a.b_x.png";
        QTest::newRow("no extension") << "README"
                                      << "keep"
                                      << "x"
                                      << "README_x";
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
};

BRIMVALE_TEST_MAIN(TestOutputNames)
#include "test_outputnames.moc"
