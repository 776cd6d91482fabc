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
};

BRIMVALE_TEST_MAIN(TestOutputNames)
#include "test_outputnames.moc"
