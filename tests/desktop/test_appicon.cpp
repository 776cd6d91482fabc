/*
 * Checks that the scalable icon and the icon painted in code show the same logo at 48, 128 and 256
 * pixels. An external converter renders the SVG to a PNG, AppIcon paints its own image, and both
 * are compared pixel by pixel in premultiplied ARGB.
 */
#include "artwork/artwork.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

// The menu shows the hand-drawn brimvale.svg at large sizes, the window its painted twin: both must
// show the same logo.
class TestAppIcon : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void scalableIconMatchesPaintedIcon_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("48") << 48;
        QTest::newRow("128") << 128;
        QTest::newRow("256") << 256;
    }

    void scalableIconMatchesPaintedIcon()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString rendered = dir.filePath(QStringLiteral("svg.png"));
        QProcess rsvg;
        rsvg.start(QStringLiteral(BRIMVALE_RSVG_CONVERT),
                   {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"), QString::number(size),
                    QStringLiteral("-o"), rendered, QStringLiteral(BRIMVALE_DATA_DIR "/brimvale.svg")});
        // waitForFinished returns false when the converter cannot start or runs past the default
        // wait.
        QVERIFY2(rsvg.waitForFinished(), "rsvg-convert (package librsvg2-bin) did not run");
        QCOMPARE(rsvg.exitCode(), 0);

        // Premultiplying both images keeps colour differences in fully transparent pixels from
        // counting.
        const QImage fromSvg = QImage(rendered).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage painted =
            brimvale::artwork::AppIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(fromSvg.size(), QSize(size, size));
        QCOMPARE(painted.size(), QSize(size, size));

        // Two renderers antialias edges differently; shapes, places and colours must agree.
        qint64 total = 0;
        int stray = 0;
        for (int y = 0; y < size; ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(fromSvg.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                // Each pixel's difference is its largest channel gap, alpha included.
                const int d =
                    std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                              std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
                total += d;
                if (d > 64)
                    ++stray;
            }
        }
        const double meanDifference = double(total) / (size * size);
        const double strayShare = double(stray) / (size * size);
        // Over all pixels, the mean difference must stay under one level.
        QVERIFY2(meanDifference < 1.0, qPrintable(QStringLiteral("mean difference %1").arg(meanDifference)));
        // At 256 pixels this allows at most 131 pixels differing by more than 64; at 48, at most
        // 4.
        QVERIFY2(strayShare < 0.002, qPrintable(QStringLiteral("%1 of the pixels differ").arg(strayShare)));
    }
};

QTEST_MAIN(TestAppIcon)
#include "test_appicon.moc"
