#include "../options/optionsdriver.h"
#include "convert/conversion.h"
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "options/frmoptions.h"
#include "options/sizeestimator.h"
#include "state/numberformat.h"
#include "state/sharedstate.h"
#include "testsupport.h"
#include "widgets/picturebutton.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

using namespace brimvale;

namespace
{

// A main window over a private program folder, with a photograph-like picture to load.
struct Window {
    QTemporaryDir dir;
    SharedState state;
    test::FakeServices services;
    std::unique_ptr<frmMain> main;
    QString picture;

    Window()
    {
        main = std::make_unique<frmMain>(state, services, AppPaths::InFolder(dir.path()));
        main->show();
        picture = dir.filePath(QStringLiteral("photo.jpg"));
        const vips::VImage noise =
            vips::VImage::gaussnoise(1600, 1200, vips::VImage::option()->set("sigma", 20.0));
        const vips::VImage photo =
            (test::makeTestImage(1600, 1200) + noise)
                .cast(VIPS_FORMAT_UCHAR)
                .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
        test::writeImage(photo, picture);
    }

    // The size the current settings write, found by converting for real into a scratch file.
    qint64 writtenSize() const
    {
        const QString target = dir.filePath(QStringLiteral("check/BV_photo.jpg"));
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        const FileOutcome outcome = ConvertFile(picture, target, ConversionSettingsFromState(state));
        return outcome.written ? QFileInfo(target).size() : -1;
    }
};

QString sizeLine(qint64 bytes)
{
    return QStringLiteral("Estimated new size: %1 KB").arg(FormatFileKb(bytes));
}

// Clicks Options and lets `drive` work the real dialog while it is open; a dialog left open is cancelled.
bool throughOptions(frmMain& window, const std::function<void(frmOptions&)>& drive)
{
    bool opened = false;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QPointer<frmOptions> dialog = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        driver.stop();
        opened = true;
        drive(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    driver.start();
    QTest::mouseClick(window.btnOptions, Qt::LeftButton);
    return opened && QApplication::activeModalWidget() == nullptr;
}

} // namespace

class TestSizeEstimate : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Loading a picture tells the size its file would have, to the byte (in the tooltip); a setting
    // changed in the options dialog tells it anew there while the dialog is open, and in the main window
    // once set. The work happens off the window's thread: the line says it is working first, and the
    // window answers events meanwhile.
    void loadedPictureShowsTheExactSize()
    {
        Window window;
        QVERIFY(window.main->lblEstimate->isHidden());
        window.services.openFileAnswers.enqueue(window.picture);
        QElapsedTimer clock;
        clock.start();
        window.main->GdViewerPreview_Click();
        // Back at once: the picture is only encoded later, on a worker.
        QCOMPARE(window.main->lblEstimate->text(), QStringLiteral("Estimated new size: working it out..."));
        QVERIFY(window.main->lblEstimate->isVisible());
        const qint64 expected = window.writtenSize();
        QVERIFY(expected > 1000);
        QTRY_COMPARE_WITH_TIMEOUT(window.main->lblEstimate->text(), sizeLine(expected), 20000);
        QCOMPARE(window.main->lblEstimate->toolTip(),
                 QStringLiteral("%1 bytes").arg(FormatGrouped(expected)));

        // In the dialog: a lower quality, and the file-size limit, each told before anything is set.
        QVERIFY(throughOptions(*window.main, [&](frmOptions& dialog) {
            QTRY_COMPARE_WITH_TIMEOUT(dialog.lblEstimate->text(), sizeLine(expected), 20000);
            dialog.Slider1->setValue(30);
            QCOMPARE(dialog.lblEstimate->text(), QStringLiteral("Estimated new size: working it out..."));
            // The main window still shows the settings in force.
            QCOMPARE(window.main->lblEstimate->text(), sizeLine(expected));
            window.state.Quality = QStringLiteral("30");
            const qint64 lower = window.writtenSize();
            window.state.Quality = QStringLiteral("75");
            QVERIFY(lower < expected);
            QTRY_COMPARE_WITH_TIMEOUT(dialog.lblEstimate->text(), sizeLine(lower), 20000);
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        }));
        const qint64 atThirty = window.writtenSize();
        QCOMPARE(window.main->lblEstimate->text(), QStringLiteral("Estimated new size: working it out..."));
        QTRY_COMPARE_WITH_TIMEOUT(window.main->lblEstimate->text(), sizeLine(atThirty), 20000);

        // Reset: nothing loaded, nothing told.
        window.main->btnReset_Click();
        QVERIFY(window.main->lblEstimate->isHidden());
    }

    // Requests in a burst make one piece of work, for the last of them; a result of an earlier request
    // is never reported, even when its work ends after a later request, and that work is asked to stop.
    void onlyTheLatestRequestIsReported()
    {
        SizeEstimator estimator;
        estimator.setDelay(50);
        QList<qint64> reported;
        int working = 0;
        connect(&estimator, &SizeEstimator::estimated, this,
                [&](const OutputSize& size) { reported << size.bytes; });
        connect(&estimator, &SizeEstimator::working, this, [&] { ++working; });
        std::atomic<int> runs{0};
        const auto answer = [&](qint64 bytes) {
            return [&runs, bytes](const std::atomic<bool>&) {
                ++runs;
                return OutputSize{OutputSize::Kind::Exact, bytes, QString()};
            };
        };
        for (qint64 bytes : {1, 2, 3})
            estimator.request(answer(bytes));
        QCOMPARE(working, 3);
        QTRY_COMPARE(reported, QList<qint64>{3});
        QCOMPARE(runs.load(), 1);

        // A slow piece of work, superseded while it runs: stopped, and its result dropped.
        std::atomic<bool> started{false};
        std::atomic<bool> sawStop{false};
        estimator.request([&](const std::atomic<bool>& stop) {
            started = true;
            while (!stop.load())
                QThread::msleep(1);
            sawStop = true;
            return OutputSize{OutputSize::Kind::Exact, 4, QString()};
        });
        QTRY_VERIFY(started.load());
        estimator.request(answer(5));
        QTRY_COMPARE(reported, (QList<qint64>{3, 5}));
        QVERIFY(sawStop.load());
        QTest::qWait(100);
        QCOMPARE(reported, (QList<qint64>{3, 5}));

        // A cancel reports nothing at all.
        estimator.request(answer(6));
        estimator.cancel();
        QTest::qWait(150);
        QCOMPARE(reported, (QList<qint64>{3, 5}));
    }

    // A folder is told "about" a size, from a sample of its pictures; while its batch runs nothing is.
    void folderShowsAnEstimate()
    {
        Window window;
        const QString folder = window.dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        for (int i = 0; i < 3; ++i)
            QVERIFY(QFile::copy(window.picture, QDir(folder).filePath(QStringLiteral("p%1.jpg").arg(i))));
        window.main->openFromOutside(folder);
        QCOMPARE(window.state.WorkMode, QStringLiteral("folder"));
        QTRY_VERIFY_WITH_TIMEOUT(
            window.main->lblEstimate->text().startsWith(QLatin1String("Estimated new size: about ")), 30000);
        // Three copies of one picture: three times its output, in kilobytes of 1024.
        const QString one = window.dir.filePath(QStringLiteral("one.jpg"));
        QVERIFY(ConvertFile(window.picture, one, ConversionSettingsFromState(window.state)).written);
        QCOMPARE(window.main->lblEstimate->text(), QStringLiteral("Estimated new size: about %1 KB")
                                                       .arg(FormatGrouped(QFileInfo(one).size() * 3 / 1024)));
    }
};

BRIMVALE_TEST_MAIN(TestSizeEstimate)
#include "test_sizeestimate.moc"
