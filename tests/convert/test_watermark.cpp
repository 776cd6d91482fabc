#include "convert/watermark.h"
#include "coretestsupport.h"
#include "imaging/imageload.h"
#include "imaging/imagewriter.h"
#include "state/sharedstate.h"

#include <QTemporaryDir>
#include <thread>

using namespace brimvale;

namespace
{

vips::VImage whiteImage(int width, int height, int bands = 3)
{
    vips::VImage white =
        (vips::VImage::black(width, height, vips::VImage::option()->set("bands", bands)) + 255)
            .cast(VIPS_FORMAT_UCHAR);
    return white.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB)).copy_memory();
}

// Where the picture differs from white, and how strongly.
struct Marks {
    QRect box;
    int count = 0;
    QColor strongest = Qt::white; // the marked pixel farthest from white
};

Marks findMarks(const QImage& image)
{
    Marks marks;
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = (255 - c.red()) + (255 - c.green()) + (255 - c.blue());
            if (distance == 0)
                continue;
            ++marks.count;
            marks.box |= QRect(x, y, 1, 1);
            if (distance > strongest) {
                strongest = distance;
                marks.strongest = c;
            }
        }
    }
    return marks;
}

WatermarkSettings settings(const QString& x, int y, const QString& angle, quint32 color = 0)
{
    SharedState state;
    state.WatermarkText = QStringLiteral("HHHH");
    state.WatermarkFont = QStringLiteral("Arial");
    state.WatermarkSize = 24;
    state.WatermarkColor = double(color);
    state.WatermarkX = x; // as typed in the options dialog
    state.WatermarkY = qint16(y);
    state.WatermarkAngle = angle;
    const std::optional<WatermarkSettings> result = WatermarkFromState(state);
    return result.value();
}

} // namespace

class TestWatermark : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void textLandsWhereAsked_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("origin"); // top-left corner of the text, rounded down
        QTest::newRow("10/10 of 1024x768") << 1024 << 768 << "10" << 10 << QPoint(102, 76);
        QTest::newRow("corner") << 1024 << 768 << "0" << 0 << QPoint(0, 0);
        QTest::newRow("fractions round down") << 333 << 199 << "50" << 50 << QPoint(166, 99);
    }
    void textLandsWhereAsked()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, x);
        QFETCH(int, y);
        QFETCH(QPoint, origin);
        const WatermarkSettings wanted = settings(x, y, QStringLiteral("0"));
        QCOMPARE(WatermarkOrigin(wanted, width, height), origin);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("marked.png"));
        QVERIFY(
            WriteImageFile(WaterMarkit(whiteImage(width, height), wanted), path, OutputFormat::Png, 75).ok);
        const QImage written = test::readWithQt(path);
        QCOMPARE(written.size(), QSize(width, height));
        const Marks marks = findMarks(written);
        QVERIFY(marks.count > 0);
        // Nothing above or left of the corner; the first strokes a few pixels in; one line of 24-point text.
        QVERIFY2(marks.box.left() >= origin.x() && marks.box.left() <= origin.x() + 4,
                 qPrintable(QStringLiteral("left %1").arg(marks.box.left())));
        QVERIFY2(marks.box.top() >= origin.y() && marks.box.top() <= origin.y() + 14,
                 qPrintable(QStringLiteral("top %1").arg(marks.box.top())));
        QVERIFY(marks.box.height() <= 40);
        QVERIFY(marks.box.width() > marks.box.height());
        // Semi-transparent: black text lets the white show through.
        QVERIFY2(marks.strongest.red() > 64 && marks.strongest.red() < 200,
                 qPrintable(marks.strongest.name()));
    }

    void colourAndAngleAreApplied()
    {
        const QImage red = ToQImage(WaterMarkit(whiteImage(400, 200), settings("10", 10, "0", 0x0000FF)));
        const Marks redMarks = findMarks(red);
        QVERIFY(redMarks.count > 0);
        QCOMPARE(redMarks.strongest.red(), 255);
        QVERIFY(redMarks.strongest.green() < 200 && redMarks.strongest.blue() < 200);

        // Upright text is taller than wide; it still starts from the same corner.
        const QImage turned = ToQImage(WaterMarkit(whiteImage(400, 400), settings("50", 50, "90")));
        const Marks turnedMarks = findMarks(turned);
        QVERIFY(turnedMarks.box.height() > turnedMarks.box.width());
        QVERIFY(turnedMarks.box.left() >= 200 - 1);
    }

    void positionsBeyondTheImageDrawNothing()
    {
        QCOMPARE(findMarks(ToQImage(WaterMarkit(whiteImage(300, 200), settings("150", 0, "0")))).count, 0);
        QCOMPARE(findMarks(ToQImage(WaterMarkit(whiteImage(300, 200), settings("0", 999, "0")))).count, 0);
    }

    void drawsTheSameOffTheInterfaceThread()
    {
        const vips::VImage source = whiteImage(320, 240, 4);
        const WatermarkSettings wanted = settings("10", 20, "30");
        const QImage here = ToQImage(WaterMarkit(source, wanted));
        QImage there;
        int bands = 0;
        std::thread worker([&] {
            const vips::VImage marked = WaterMarkit(source, wanted);
            bands = marked.bands();
            there = ToQImage(marked);
        });
        worker.join();
        QCOMPARE(bands, 4);
        QVERIFY(findMarks(here).count > 0);
        QCOMPARE(there, here);
    }
};

BRIMVALE_TEST_MAIN(TestWatermark)
#include "test_watermark.moc"
