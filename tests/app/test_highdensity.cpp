// The painted pictures on a high-density screen: painted with as many device pixels as the screen has, so
// they are as sharp as the text beside them. CTest runs this at scale factors 2 and 1.5.
#include "app/frmsplashscreen.h"
#include "artwork/artwork.h"
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "results/frmfinished.h"
#include "state/sharedstate.h"
#include "testsupport.h"
#include "widgets/imageviewer.h"
#include "widgets/picturebutton.h"

#include <QLabel>
#include <QTemporaryDir>
#include <functional>

using namespace brimvale;

namespace
{

using Painter = std::function<QImage(qreal ratio)>;

// Multiplies the logical size by the ratio and rounds each side to the nearest whole pixel. For
// example, 122x29 at 1.5 gives 183x43.5, which becomes 183x44.
QSize deviceSize(QSize logical, qreal ratio)
{
    return (QSizeF(logical) * ratio).toSize();
}

// Mean difference per channel (0-255) between two images of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both images are converted to one format so that pixel() returns comparable values whatever
    // format each painter produced. The loops take their bounds from x, so b must be at least as
    // large as a.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // There are four channels per pixel, so the result stays in the range 0 to 255 whatever the
    // image size.
    return total / (4.0 * x.width() * x.height());
}

// What a picture shown by a window must be at the screen's ratio.
QString wrongDensity(const QString& name, const QImage& picture, QSize logical, qreal ratio)
{
    // Both the ratio recorded in the image and its pixel count must match. An image painted at
    // ratio 1 and only tagged 2, or the reverse, fails one of the two checks.
    if (picture.devicePixelRatio() == ratio && picture.size() == deviceSize(logical, ratio))
        return QString();
    // The message gives the device size and ratio actually found, so a failure shows how far off
    // each picture is.
    return QStringLiteral("%1: %2x%3 at ratio %4")
        .arg(name)
        .arg(picture.width())
        .arg(picture.height())
        .arg(picture.devicePixelRatio());
}

} // namespace

// The declaration lets the data table below hold a std::function column.
Q_DECLARE_METATYPE(Painter)

class TestHighDensity : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;

  private Q_SLOTS:
    void pictureCarriesTheRatio_data()
    {
        QTest::addColumn<Painter>("paint");
        QTest::addColumn<QSize>("logical");
        // Each row pairs a painter with the logical size its picture must have at ratio 1.
        const struct {
            const char* name;
            Painter paint;
            QSize logical;
        } pictures[] = {
            {"button", [](qreal r) { return artwork::ButtonPicture(3, r); }, QSize(122, 29)},
            {"cancel", [](qreal r) { return artwork::CancelPicture(r); }, QSize(122, 29)},
            {"title", [](qreal r) { return artwork::TitlePicture(QSize(632, 60), r); }, QSize(632, 60)},
            {"bottom", [](qreal r) { return artwork::BottomPicture(QSize(632, 36), r); }, QSize(632, 36)},
            {"default", [](qreal r) { return artwork::DefaultPicture(r); }, QSize(241, 201)},
            {"folder", [](qreal r) { return artwork::FolderPicture(r); }, QSize(241, 201)},
            {"help", [](qreal r) { return artwork::HelpPicture(r); }, QSize(24, 24)},
            {"update", [](qreal r) { return artwork::UpdatePicture(r); }, QSize(24, 24)},
            {"splash", [](qreal r) { return artwork::SplashBackground(QSize(328, 226), r); },
             QSize(328, 226)},
            {"results button", [](qreal r) { return artwork::ResultsButtonPicture(1, true, r); },
             QSize(100, 26)},
            {"close", [](qreal r) { return artwork::ClosePicture(false, r); }, QSize(20, 20)},
        };
        for (const auto& picture : pictures)
            QTest::newRow(picture.name) << picture.paint << picture.logical;
    }
    // At 2 and at 1.5 the picture has the device pixels and carries the ratio; brought back to one pixel
    // per logical pixel it is the same picture as the one painted at ratio 1.
    void pictureCarriesTheRatio()
    {
        QFETCH(Painter, paint);
        QFETCH(QSize, logical);
        // The picture painted at ratio 1 is the reference: it must be exactly the logical size and
        // carry ratio 1.
        const QImage plain = paint(1.0);
        QCOMPARE(plain.size(), logical);
        QCOMPARE(plain.devicePixelRatio(), 1.0);
        // A ratio of 1.5 gives odd sides such as 43.5, so it also checks that painters round the
        // way deviceSize does.
        for (const qreal ratio : {2.0, 1.5}) {
            const QImage dense = paint(ratio);
            QCOMPARE(dense.devicePixelRatio(), ratio);
            QCOMPARE(dense.size(), deviceSize(logical, ratio));
            // Smooth downscaling blurs edges a little, so the mean difference below 8 (out of 255)
            // allows for resampling but catches a picture drawn differently.
            const QImage back = dense.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double difference = meanDifference(back, plain);
            QVERIFY2(difference < 8,
                     qPrintable(QStringLiteral("ratio %1: differs by %2").arg(ratio).arg(difference)));
        }
    }

    // The windows paint for the screen they are on (this test runs on a scaled screen).
    void windowsPaintForTheirScreen()
    {
        const qreal ratio = qApp->devicePixelRatio();
        // The test fails at ratio 1 instead of passing without checking anything, since then every
        // picture would match trivially.
        QVERIFY2(ratio > 1.0, "run with QT_SCALE_FACTOR set above 1");
        SharedState state;
        test::FakeServices services;
        QStringList wrong;
        // Mismatches are collected rather than failing at the first one, so a single run reports
        // every wrong picture.
        const auto collect = [&](const QString& found) {
            if (!found.isEmpty())
                wrong << found;
        };

        frmMain window(state, services, AppPaths::InFolder(m_dir.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (PictureButton* button : window.findChildren<PictureButton*>())
            collect(wrongDensity(button->objectName(), button->picture(), button->size(), ratio));
        for (QLabel* label : {window.picTitle, window.PicBottom})
            collect(wrongDensity(label->objectName(), label->pixmap().toImage(), label->size(), ratio));
        // The viewer and the folder picture are checked against the fixed 241x201 size used by the
        // default and folder artwork.
        collect(wrongDensity(QStringLiteral("viewer"), window.GdViewerPreview->shownImage(), QSize(241, 201),
                             ratio));
        collect(wrongDensity(QStringLiteral("folder picture"), window.Image1, QSize(241, 201), ratio));
        // Only these entries of IList are checked, each at the 122x29 button size.
        for (int i : {1, 2, 14, 15, 16, 17})
            collect(wrongDensity(QStringLiteral("IList(%1)").arg(i), window.IList[size_t(i)], QSize(122, 29),
                                 ratio));

        // The results window is never shown, so its buttons are checked at their size before it is
        // laid out on screen.
        frmFinished results(state, services);
        for (PictureButton* button : results.findChildren<PictureButton*>())
            collect(wrongDensity(button->objectName(), button->picture(), button->size(), ratio));

        frmSplashScreen splash([] {});
        splash.tmrTimer->stop(); // it would close (and delete) itself when done
        const auto* background = splash.findChild<QLabel*>(QStringLiteral("imgBackground"));
        QVERIFY(background);
        collect(wrongDensity(QStringLiteral("splash"), background->pixmap().toImage(), splash.size(), ratio));

        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // The size hint stays in logical pixels, so the layout does not grow with the screen's
        // ratio.
        QCOMPARE(window.btnFolder->sizeHint(), QSize(122, 29));
    }
};

BRIMVALE_TEST_MAIN(TestHighDensity)
#include "test_highdensity.moc"
