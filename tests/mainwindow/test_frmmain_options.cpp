/*
 * Works the options button against the real frmOptions dialog over a main window whose program
 * folder is a temporary folder. throughOptions clicks the button, catches the dialog from a
 * zero-interval timer inside its modal loop, passes it to a callback, and rejects it if the
 * callback left it open. The tests then read what the main window shows: the settings summary in
 * lblLCD[0], the status line in lblLCD[2], the shared ModifyFlag and the messages collected by the
 * fake services. Pictures are loaded by queueing an open-file answer and calling
 * GdViewerPreview_Click directly.
 */
#include "../options/optionsdriver.h"
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "options/frmoptions.h"
#include "state/sharedstate.h"
#include "testsupport.h"
#include "widgets/picturebutton.h"
#include "windowdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

using namespace brimvale;
using test::choose;
using test::showSecondPage;
using test::typeInto;

namespace
{

// A main window over a private program folder, on the settings of a first start (no system.txt yet).
struct Window {
    // Members are destroyed in reverse order, so the window goes first, before the state and
    // services it uses, and the temporary folder is removed last.
    QTemporaryDir dir;
    SharedState state;
    test::FakeServices services;
    std::unique_ptr<frmMain> main;

    // `programFolder` stands in for the folder of the program's own files when it is not empty.
    explicit Window(const QString& programFolder = QString())
    {
        // An empty programFolder falls back to the private temporary folder, which starts with no
        // system.txt.
        main = std::make_unique<frmMain>(
            state, services, AppPaths::InFolder(programFolder.isEmpty() ? dir.path() : programFolder));
        main->show();
    }
};

// Clicks Options and lets `drive` work the real dialog while it is open. A dialog `drive` leaves open is
// cancelled, so a failed step cannot leave the test waiting. False when the dialog never opened.
bool throughOptions(frmMain& window, const std::function<void(frmOptions&)>& drive)
{
    bool opened = false;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // QPointer becomes null if the dialog object is destroyed while drive runs, so the later
        // check never touches a deleted dialog.
        QPointer<frmOptions> dialog = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        driver.stop();
        opened = true;
        drive(*dialog);
        // Rejecting a dialog drive left open ends the modal loop, so the click on the options
        // button can return even after a failed step.
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    driver.start();
    QTest::mouseClick(window.btnOptions, Qt::LeftButton);
    // True only if the dialog was caught and no modal window is left afterwards.
    return opened && QApplication::activeModalWidget() == nullptr;
}

} // namespace

// The options button opens the real dialog over the main window, which shows the confirmed choices.
class TestFrmMainOptions : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // A dialog opened by a click takes the pointer away from the highlighted button: the highlight and
    // the help line end there rather than stay until the pointer next crosses the background.
    void aDialogOpenedByAClickEndsTheHover()
    {
        Window main;
        QVERIFY(QTest::qWaitForWindowExposed(main.main.get()));
        frmMain& window = *main.main;
        QTest::mouseMove(window.btnOptions, window.btnOptions->rect().center());
        // While hovered the button shows picture 13 and Label1 shows its help; the check at the
        // end expects picture 12 and a single space once the dialog has taken the pointer.
        QCOMPARE(window.btnOptions->pictureIndex(), 13);
        QCOMPARE(window.Label1->text(), QStringLiteral("Set common options: size, quality, etc."));
        int pictureWhileOpen = -1;
        QString helpWhileOpen;
        QVERIFY(throughOptions(window, [&](frmOptions&) {
            pictureWhileOpen = window.btnOptions->pictureIndex();
            helpWhileOpen = window.Label1->text();
        }));
        QCOMPARE(pictureWhileOpen, 12);
        QCOMPARE(helpWhileOpen, QStringLiteral(" "));
    }

    void sizeFrameNamesTheLoadedPicture()
    {
        Window window;
        const QString photo = window.dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(test::writeImage(test::makeTestImage(120, 80), photo));
        window.services.openFileAnswers.enqueue(photo);
        // Called directly instead of a mouse click; the queued answer makes it load photo.png.
        window.main->GdViewerPreview_Click();
        QCOMPARE(window.state.WorkMode, QStringLiteral("image"));

        QString caption;
        QVERIFY(throughOptions(*window.main, [&](frmOptions& dialog) { caption = dialog.frmRes->title(); }));
        // With a loaded 120x80 picture the size frame's title ends with "Current image is 120 by
        // 80".
        QCOMPARE(caption,
                 QStringLiteral("Scale - what size do want the image to be? Current image is 120 by 80"));
    }

    // A converted picture is dropped: the options no longer name its size, and a change to modify mode
    // does not caution about a file that is no longer loaded.
    void nothingStaleAfterAConversion()
    {
        Window window;
        // 60x40 with aspect kept and ModifyFlag "n", so the conversion writes BV_photo.png next to
        // photo.png.
        window.state.NewWidth = 60;
        window.state.NewHeight = 40;
        window.state.KeepAspect = 1;
        window.state.ModifyFlag = QStringLiteral("n");
        const QString photo = window.dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(test::writeImage(test::makeTestImage(120, 80), photo));
        window.services.openFileAnswers.enqueue(photo);
        window.main->GdViewerPreview_Click();
        QVERIFY(
            test::runClosingResults([&] { QTest::mouseClick(window.main->btnDoIt, Qt::LeftButton); }).opened);
        const QString done = window.main->lblLCD[2]->text();
        QCOMPARE(done, QStringLiteral("file BV_photo.png has been created in the same folder"));

        QString caption;
        QVERIFY(throughOptions(*window.main, [&](frmOptions& dialog) {
            caption = dialog.frmRes->title();
            // optNew[1] picks modify mode, which the check after the dialog reads back as
            // ModifyFlag "m"; optNew[0] is new mode.
            dialog.optNew[1]->setChecked(true);
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        }));
        // After the conversion the title no longer names a size, since no picture is loaded any
        // more.
        QCOMPARE(caption, QStringLiteral("Scale - what size do want the image to be?"));
        QCOMPARE(window.state.ModifyFlag, QStringLiteral("m"));
        // The status line still reports the created file instead of a caution about the converted
        // original.
        QCOMPARE(window.main->lblLCD[2]->text(), done);

        // The next picture is named again.
        window.services.openFileAnswers.enqueue(photo);
        window.main->GdViewerPreview_Click();
        QVERIFY(throughOptions(*window.main, [&](frmOptions& dialog) {
            caption = dialog.frmRes->title();
            dialog.optNew[0]->setChecked(true);
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        }));
        QCOMPARE(caption,
                 QStringLiteral("Scale - what size do want the image to be? Current image is 120 by 80"));
        // After a reload and a switch back to new mode, the status line promises BV_photo.png
        // again.
        QVERIFY2(window.main->lblLCD[2]->text().endsWith(QStringLiteral("===>  BV_photo.png")),
                 qPrintable(window.main->lblLCD[2]->text()));
    }

    // index is the size choice passed to choose; in these rows 2 gives 640 by 480, 11 gives "No
    // change", and 12 takes the typed width and height. option indexes optNew, where 1 is modify.
    // A cleared aspect box shows a line of dashes in place of "Maintain aspect ratio.", and the
    // text-on-images line is added last.
    void setOptionsRewritesTheSummary_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typedW");
        QTest::addColumn<QString>("typedH");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("watermark");
        QTest::addColumn<QString>("summary");
        QTest::newRow("preset, stretch, modify") << 2 << ""
                                                 << "" << 80 << false << 1 << false
                                                 << "Current settings:\r\nSize: 640 by 480\r\nQuality: "
                                                    "80%\r\nModify original image\r\n------------------";
        QTest::newRow("typed size") << 12 << "1280"
                                    << "1024" << 55 << true << 0 << false
                                    << "Current settings:\r\nSize: 1280 by 1024\r\nQuality: 55%\r\nCreate "
                                       "new image/s\r\nMaintain aspect ratio.";
        QTest::newRow("keep original") << 11 << ""
                                       << "" << 100 << true << 0 << false
                                       << "Current settings:\r\nSize: No change\r\nQuality: 100%\r\nCreate "
                                          "new image/s\r\nMaintain aspect ratio.";
        QTest::newRow("text on images") << 2 << ""
                                        << "" << 80 << false << 1 << true
                                        << "Current settings:\r\nSize: 640 by 480\r\nQuality: 80%\r\nModify "
                                           "original image\r\n------------------"
                                           "\r\nPlace text on images";
    }
    void setOptionsRewritesTheSummary()
    {
        QFETCH(int, index);
        QFETCH(QString, typedW);
        QFETCH(QString, typedH);
        QFETCH(int, quality);
        QFETCH(bool, keep);
        QFETCH(int, option);
        QFETCH(bool, watermark);
        QFETCH(QString, summary);
        Window window;
        QVERIFY(throughOptions(*window.main, [&](frmOptions& dialog) {
            choose(dialog, index);
            typeInto(dialog.txtW, typedW);
            typeInto(dialog.txtH, typedH);
            dialog.Slider1->setValue(quality);
            dialog.Check1->setChecked(keep);
            dialog.optNew[size_t(option)]->setChecked(true);
            if (watermark) {
                // The text checkbox is on the dialog's second page, so that page is shown before
                // it is ticked.
                showSecondPage(dialog);
                dialog.CheckText->setChecked(true);
            }
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        }));
        // No message means OK was accepted without a refusal.
        QVERIFY(window.services.messages.isEmpty());
        QCOMPARE(window.main->lblLCD[0]->text(), summary);
    }

    void refusedOrCancelledOptionsLeaveTheSummary_data()
    {
        QTest::addColumn<bool>("refused"); // an emptied typed width refused first, then cancelled
        QTest::newRow("refused") << true;
        QTest::newRow("cancelled") << false;
    }
    void refusedOrCancelledOptionsLeaveTheSummary()
    {
        QFETCH(bool, refused);
        Window window;
        const QString summaryBefore = window.main->lblLCD[0]->text();
        QString summaryWhileOpen = summaryBefore;
        QVERIFY(throughOptions(*window.main, [&](frmOptions& dialog) {
            if (refused) {
                // Choice 12 with an emptied width makes OK refuse: the dialog stays open, one
                // message is shown, and the summary must not change yet.
                choose(dialog, 12);
                typeInto(dialog.txtW, QString());
                typeInto(dialog.txtH, QStringLiteral("480"));
                dialog.Slider1->setValue(90);
                QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
                QVERIFY(dialog.isVisible());
                summaryWhileOpen = window.main->lblLCD[0]->text();
            } else {
                choose(dialog, 0);
                dialog.Slider1->setValue(30);
                dialog.optNew[1]->setChecked(true);
            }
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        }));
        QCOMPARE(window.services.messages,
                 refused ? QStringList{QStringLiteral("Please enter a whole number for the Width")}
                         : QStringList());
        // Neither a refused OK nor a cancel rewrites the summary.
        QCOMPARE(summaryWhileOpen, summaryBefore);
        QCOMPARE(window.main->lblLCD[0]->text(), summaryBefore);
    }

    void newOrModifyChangeRewritesTheStatusLine_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("status"); // empty: the line stays as it was
        // The kb figure here is bytes divided by 1000, whole part only: 12345 shows 12, 123456
        // shows 123, and 999 leaves the number blank. A mode that is not changed, and folder mode,
        // leave the line alone.
        QTest::newRow("to modify") << "image"
                                   << "n" << 1 << 12345
                                   << "Caution: the original file: photo.jpg size 12 kb will be modified";
        QTest::newRow("to new") << "image"
                                << "m" << 0 << 123456 << "photo.jpg (123 kb)  ===>  BV_photo.jpg";
        QTest::newRow("small file") << "image"
                                    << "n" << 1 << 999
                                    << "Caution: the original file: photo.jpg size  kb will be modified";
        QTest::newRow("unchanged") << "image"
                                   << "n" << 0 << 12345 << "";
        QTest::newRow("folder mode") << "folder"
                                     << "n" << 1 << 12345 << "";
    }
    void newOrModifyChangeRewritesTheStatusLine()
    {
        QFETCH(QString, mode);
        QFETCH(QString, initial);
        QFETCH(int, option);
        QFETCH(int, bytes);
        QFETCH(QString, status);
        Window window;
        window.state.WorkMode = mode;
        window.state.ModifyFlag = initial;
        window.state.SourceTitle = QStringLiteral("photo.jpg");
        window.state.SourceBytes = bytes;
        // A marker text, so a status line that was not rewritten shows up as "before".
        window.main->lblLCD[2]->setText(QStringLiteral("before"));
        QVERIFY(throughOptions(*window.main, [&](frmOptions& dialog) {
            dialog.optNew[size_t(option)]->setChecked(true);
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        }));
        QCOMPARE(window.main->lblLCD[2]->text(), status.isEmpty() ? QStringLiteral("before") : status);
    }

    void unwritableSettingsFileIsReported()
    {
        QTemporaryDir dir;
        // The program folder's place is taken by a plain file, so system.txt cannot be written.
        const QString blocked = dir.filePath(QStringLiteral("blocked"));
        QFile blocker(blocked);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path of a plain file is given as the program folder, so writing system.txt there
        // must fail.
        Window window(blocked);
        QVERIFY(throughOptions(*window.main, [&](frmOptions& dialog) {
            choose(dialog, 2);
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
            // The failed save still lets the dialog be accepted.
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }));

        QCOMPARE(window.services.messages.size(), 1);
        QVERIFY2(window.services.messages[0].startsWith(QStringLiteral("Your settings could not be saved")),
                 qPrintable(window.services.messages[0]));
        // The summary keeps the chosen 640 by 480 next to the first-start choices of 75% quality,
        // new images and kept aspect.
        QCOMPARE(window.main->lblLCD[0]->text(),
                 QStringLiteral("Current settings:\r\nSize: 640 by 480\r\nQuality: "
                                "75%\r\nCreate new image/s\r\nMaintain aspect ratio."));
    }

    void optionsButtonOpensTheDialogAndPreviewsTheWatermark()
    {
        QTemporaryDir dir;
        SharedState state;
        test::FakeServices services;
        frmMain window(state, services, AppPaths::InFolder(dir.path()));
        window.show();
        // A plain white picture is loaded, so the text is easy to find in the preview.
        const QString picture = dir.filePath(QStringLiteral("white.png"));
        // An all-zero 1024x768 three-band image plus 255 is white; it is cast to 8-bit and tagged
        // sRGB before it is written.
        const vips::VImage white =
            (vips::VImage::black(1024, 768, vips::VImage::option()->set("bands", 3)) + 255)
                .cast(VIPS_FORMAT_UCHAR)
                .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
        QVERIFY(test::writeImage(white, picture));
        services.openFileAnswers.enqueue(picture);
        window.GdViewerPreview_Click();
        QCOMPARE(state.WorkMode, QStringLiteral("image"));

        QString title;
        // The single-shot fires inside the modal loop the options click starts. Choice 0 yields
        // 1024 by 768, the loaded picture's size, in the summary.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            choose(*dialog, 0);
            showSecondPage(*dialog);
            dialog->CheckText->setChecked(true);
            QTest::mouseClick(dialog->btnPreview, Qt::LeftButton);
            // Preview leaves the dialog open, so OK can still be clicked.
            QVERIFY(dialog->isVisible());
            QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(window.btnOptions, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("select your options"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(window.lblLCD[0]->text(),
                 QStringLiteral("Current settings:\r\nSize: 1024 by 768\r\nQuality: 75%\r\n"
                                "Create new image/s\r\nMaintain aspect ratio.\r\nPlace text on images"));
        // Accepting the dialog writes system.txt into the program folder.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("system.txt"))));

        // The preview shows the default text at 10% from the left and the top: 102, 76.
        const QString preview = dir.filePath(QStringLiteral("preview.png"));
        // The preview is written as preview.png in the program folder and handed to the fake
        // services to open, exactly once.
        QCOMPARE(services.openedPaths, QStringList{preview});
        const QImage shown = test::readWithQt(preview);
        QCOMPARE(shown.size(), QSize(1024, 768));
        // marks grows to the bounding box of every pixel that is not white, so its top-left corner
        // is where the text starts.
        QRect marks;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) != QColor(Qt::white))
                    marks |= QRect(x, y, 1, 1);
        // 10% of 1024 is 102.4 and of 768 is 76.8; the bounds allow a few pixels to the right and
        // up to ten pixels down for where the glyphs first mark the page.
        QVERIFY2(marks.left() >= 102 && marks.left() <= 106, qPrintable(QString::number(marks.left())));
        QVERIFY2(marks.top() >= 76 && marks.top() <= 86, qPrintable(QString::number(marks.top())));
    }
};

BRIMVALE_TEST_MAIN(TestFrmMainOptions)
#include "test_frmmain_options.moc"
