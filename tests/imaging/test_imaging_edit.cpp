#include "coretestsupport.h"
#include "imaging/imaging.h"

#include <QPainter>

using namespace brimvale;

namespace
{

double maxDifference(const vips::VImage& a, const vips::VImage& b)
{
    if (a.width() != b.width() || a.height() != b.height() || a.bands() != b.bands())
        return 1e9;
    return (a.cast(VIPS_FORMAT_INT) - b.cast(VIPS_FORMAT_INT)).abs().max();
}

std::vector<double> pixel(const Imaging& imaging, int x, int y)
{
    return imaging.current()->getpoint(x, y);
}

} // namespace

class TestImagingEdit : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void crop_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("status");
        QTest::addColumn<QRect>("kept"); // the part of the 80 x 60 picture that remains; null: unchanged
        QTest::newRow("inside") << 10 << 5 << 30 << 20 << 0 << QRect(10, 5, 30, 20);
        QTest::newRow("whole") << 0 << 0 << 80 << 60 << 0 << QRect(0, 0, 80, 60);
        QTest::newRow("over the right and bottom edges")
            << 60 << 50 << 50 << 50 << 0 << QRect(60, 50, 20, 10);
        QTest::newRow("over the left and top edges") << -10 << -5 << 20 << 15 << 0 << QRect(0, 0, 10, 10);
        QTest::newRow("empty") << 10 << 10 << 0 << 0 << 3 << QRect();
        QTest::newRow("no height") << 10 << 10 << 20 << 0 << 3 << QRect();
        QTest::newRow("negative width") << 30 << 10 << -20 << 10 << 3 << QRect();
        QTest::newRow("right of the picture") << 80 << 0 << 10 << 10 << 3 << QRect();
        QTest::newRow("edges beyond 32 bits")
            << 2147483000 << 2147483000 << 2147483000 << 600 << 3 << QRect();
    }
    void crop()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, status);
        QFETCH(QRect, kept);
        const vips::VImage original = test::makeTestImage(80, 60);
        Imaging imaging;
        imaging.addImage(original);
        imaging.crop(left, top, width, height);
        QCOMPARE(imaging.status(), status);
        const vips::VImage expected =
            kept.isNull() ? original : original.extract_area(kept.x(), kept.y(), kept.width(), kept.height());
        QCOMPARE(maxDifference(*imaging.current(), expected), 0.0);
    }

    void rotateAndFlip()
    {
        const vips::VImage original = test::makeTestImage(40, 30); // white marker pixel at the top left
        Imaging imaging;
        imaging.addImage(original);

        imaging.rotateFlip(1); // 90 degrees clockwise: the marker goes to the top right
        QCOMPARE(imaging.status(), 0);
        QCOMPARE(imaging.width(), 30);
        QCOMPARE(imaging.height(), 40);
        QCOMPARE(pixel(imaging, 29, 0), std::vector<double>({255, 255, 255}));
        imaging.rotateFlip(3);
        QCOMPARE(maxDifference(*imaging.current(), original), 0.0);

        imaging.rotateFlip(4); // mirrored left to right: the marker goes to the top right
        QCOMPARE(imaging.width(), 40);
        QCOMPARE(pixel(imaging, 39, 0), std::vector<double>({255, 255, 255}));
        imaging.rotateFlip(4);
        QCOMPARE(maxDifference(*imaging.current(), original), 0.0);

        imaging.rotateFlip(9);
        QCOMPARE(imaging.status(), int(StatusFailed));
        QCOMPARE(maxDifference(*imaging.current(), original), 0.0);
    }

    void workAreaConfinesEffectsAndGrids()
    {
        const vips::VImage original = test::makeTestImage(40, 30);
        const auto invert = [](const vips::VImage& image) {
            return image.linear(-1, 255).cast(VIPS_FORMAT_UCHAR);
        };
        Imaging imaging;
        imaging.addImage(original);
        imaging.setWorkArea(5, 5, 10, 8);
        imaging.applyEffect(invert);
        QCOMPARE(imaging.status(), 0);
        QCOMPARE(pixel(imaging, 4, 4), original.getpoint(4, 4));
        QCOMPARE(pixel(imaging, 5, 5)[1], 255 - original.getpoint(5, 5)[1]);
        QCOMPARE(pixel(imaging, 14, 12)[0], 255 - original.getpoint(14, 12)[0]);
        QCOMPARE(pixel(imaging, 15, 13), original.getpoint(15, 13));

        imaging.clearWorkArea();
        QVERIFY(imaging.workArea().isNull());
        imaging.applyEffect(invert);
        QCOMPARE(pixel(imaging, 0, 0), std::vector<double>({0, 0, 0})); // the whole picture this time

        // Grids: an unknown id fails and changes nothing.
        const vips::VImage before = *imaging.current();
        const quint32 black = Imaging::composeArgb(255, 0, 0, 0);
        QCOMPARE(black, 0xFF000000u);
        QCOMPARE(Imaging::composeArgb(255, 255, 255, 255), 0xFFFFFFFFu);
        QCOMPARE(Imaging::composeArgb(1, 2, 3, 4), 0x01020304u);
        const int grid = imaging.createGrid({black, black, black, black, black, black, black, black, black});
        imaging.applyGridPair(grid, grid + 1);
        QCOMPARE(imaging.status(), int(StatusFailed));
        QCOMPARE(maxDifference(*imaging.current(), before), 0.0);
    }

    void operationsWithoutAnImageFail()
    {
        Imaging imaging;
        imaging.crop(0, 0, 10, 10);
        QCOMPARE(imaging.status(), int(StatusFailed));
        imaging.rotateFlip(1);
        QCOMPARE(imaging.status(), int(StatusFailed));
        imaging.reduceColours(40);
        QCOMPARE(imaging.status(), int(StatusFailed));
    }

    void printFitsThePageKeepingAspect_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QRect>("painted");
        // A 40 x 30 picture on a 200 x 300 page.
        QTest::newRow("fitted") << 2 << QRect(0, 75, 200, 150);
        QTest::newRow("natural size") << 0 << QRect(0, 0, 40, 30);
    }
    void printFitsThePageKeepingAspect()
    {
        QFETCH(int, option);
        QFETCH(QRect, painted);
        Imaging imaging;
        imaging.addImage((vips::VImage::black(40, 30, vips::VImage::option()->set("bands", 3)))
                             .cast(VIPS_FORMAT_UCHAR)
                             .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB)));
        QImage page(200, 300, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        imaging.setPrintOption(option);
        imaging.print(painter, page.rect());
        painter.end();
        QCOMPARE(imaging.status(), 0);
        QRect black;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    black |= QRect(x, y, 1, 1);
        QCOMPARE(black, painted);
    }
};

BRIMVALE_TEST_MAIN(TestImagingEdit)
#include "test_imaging_edit.moc"
