/*
 * Checks three output-naming helpers with table-driven Qt tests, where each data slot builds named
 * rows and its paired slot fetches one row, calls the helper and compares the result with the
 * expected column. OutputTitle should keep a title whose extension already names the target
 * format, in its own spelling, and otherwise swap or append the extension. JpegQuality reads a
 * quality text into a whole number. ScaledSize turns width and height texts into a target size
 * and, when it refuses one, gives no size and sets a problem text.
 */
#include "mainwindow/outputnaming.h"
#include "testsupport.h"

using namespace brimvale;

class TestOutputNaming : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void outputTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("targetFormat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same") << "photo.jpg" << "jpg" << "photo.jpg";
        QTest::newRow("upper case kept") << "photo.JPG" << "jpg" << "photo.JPG";
        QTest::newRow("mixed case kept") << "photo.Jpg" << "jpg" << "photo.Jpg";
        QTest::newRow("format changed") << "photo.jpg" << "png" << "photo.png";
        QTest::newRow("four letters") << "photo.jpeg" << "jpeg" << "photo.jpeg";
        // A "jpg" target for a ".jpeg" title leaves the title untouched, so the expected names
        // treat jpg and jpeg as one format.
        QTest::newRow("jpg for a jpeg keeps the spelling") << "photo.jpeg" << "jpg" << "photo.jpeg";
        QTest::newRow("tiff to pdf") << "scan.tiff" << "pdf" << "scan.pdf";
        QTest::newRow("dots in the stem") << "my.holiday.bmp" << "gif" << "my.holiday.gif";
        // With no dot in the title, the format is appended rather than substituted.
        QTest::newRow("no extension") << "README" << "png" << "README.png";
        QTest::newRow("unknown stays") << "scan.ppm" << "ppm" << "scan.ppm";
    }
    void outputTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, targetFormat);
        QTEST(OutputTitle(title, targetFormat), "expected");
    }

    void jpegQuality_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("expected");
        QTest::newRow("digits") << "90" << 90;
        QTest::newRow("blanks") << " 85 " << 85;
        QTest::newRow("fraction rounds") << "85.6" << 86;
        // When the text gives no number, as in this row and the next, the expected quality is 75.
        QTest::newRow("empty") << "" << 75;
        QTest::newRow("not a number") << "high" << 75;
    }
    void jpegQuality()
    {
        QFETCH(QString, quality);
        QTEST(JpegQuality(quality), "expected");
    }

    void scaledSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("keepAspect");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QString>("problem");
        // 900 by 1200 with the aspect kept: the width of 640 governs, and the height is 1200 * 640
        // / 900 = 853.3, expected as 853.
        QTest::newRow("aspect kept, portrait") << QSize(900, 1200) << "640" << "480" << 1 << QSize(640, 853) << "";
        QTest::newRow("stretched") << QSize(900, 1200) << "640" << "480" << 9 << QSize(640, 480) << "";
        // 3 * 100 / 4000 = 0.075 of a row, yet 1 is expected, so a kept-aspect height never drops
        // to zero.
        QTest::newRow("thin strip keeps one row") << QSize(4000, 3) << "100" << "" << 1 << QSize(100, 1) << "";
        QTest::newRow("empty size") << QSize(900, 1200) << "" << "" << 9 << QSize() << "the size 0 by 0 cannot be used";
        QTest::newRow("over the pixel limit") << QSize(900, 1200) << "20000" << "20000" << 9 << QSize() << "the size 20000 by 20000 is too large";
        // The width of 90000 times the height ratio of 100 gives 9000000000 rows, beyond a 32-bit
        // int, and the problem text shows the full figure.
        QTest::newRow("tall source, huge width") << QSize(1, 100000) << "90000" << "" << 1 << QSize() << "the size 90000 by 9000000000 is too large";
    }
    void scaledSize()
    {
        QFETCH(QSize, source);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, keepAspect);
        QFETCH(QSize, expected);
        QString problem;
        const std::optional<QSize> size =
            ScaledSize(source, Value(width), Value(height), keepAspect, 100'000'000, &problem);
        // A refused size is an empty optional, which compares as a null QSize with the rows that
        // expect QSize().
        QCOMPARE(size.value_or(QSize()), expected);
        QTEST(problem, "problem");
    }
};

BRIMVALE_TEST_MAIN(TestOutputNaming)
#include "test_outputnaming.moc"
