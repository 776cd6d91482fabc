/*
 * Drives the main window's editor button against the real editor window. A photo is loaded by
 * queueing its path as the fake open-file answer and clicking the preview. editWith then clicks
 * the editor button while a zero-interval timer waits inside the editor's modal loop and clicks
 * the named buttons. Afterwards the tests check the main window's picture size, the shared
 * TargetFormat and the status line, and finally the file a conversion writes. Each test builds its
 * own temporary folders, state and fake services, so no case depends on another.
 */
#include "editor/frmworkimage.h"
#include "fakeservices.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "windowdriver.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace brimvale;

// The editor button opens the real editor window over the main window and takes its result back.
class TestFrmMainEditor : public QObject
{
    Q_OBJECT
  private:
    // Clicks the editor button; while the editor is open, clicks `names` in it, in order.
    static void editWith(frmMain& window, const QStringList& names)
    {
        // mouseClick on the editor button does not return until the modal editor closes, so the
        // clicks inside it have to come from a timer that fires within the editor's own event
        // loop.
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* editor = qobject_cast<frmWorkImage*>(QApplication::activeModalWidget());
            // Until the editor is shown the active modal widget is not a frmWorkImage, so the
            // timer keeps polling on each pass of the event loop.
            if (!editor)
                return;
            // Stopped before the clicks, so a later tick cannot run the same list again while the
            // buttons are being worked.
            driver.stop();
            for (const QString& name : names) {
                auto* button = editor->findChild<QAbstractButton*>(name);
                // A name missing from the editor fails the test with that name as the message, and
                // ends this tick's lambda.
                QVERIFY2(button, qPrintable(name));
                button->click();
                QTRY_VERIFY_WITH_TIMEOUT(!editor->editRunning(), 60000); // an edit is back before the next
            }
        });
        driver.start();
        // When editWith returns, the editor has closed and the main window already holds whatever
        // it handed back.
        QTest::mouseClick(window.btnWorkImage, Qt::LeftButton);
    }

  private Q_SLOTS:
    // A 120x80 photo is rotated and cancelled, then rotated with PNG chosen and accepted, then
    // converted at width 40 with aspect kept, so the 80x120 picture becomes a 40x60 BV_photo.png.
    void okHandsBackTheEditAndCancelKeepsThePicture()
    {
        QTemporaryDir pics;
        QTemporaryDir data;
        SharedState state;
        test::FakeServices services;
        frmMain window(state, services, AppPaths::InFolder(data.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString photo = pics.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::writePicture(test::makeTestImage(120, 80), photo));
        // The fake service answers the next open-file dialog with this path, so the click on the
        // preview loads the photo without a real dialog.
        services.openFileAnswers.enqueue(photo);
        QTest::mouseClick(window.GdViewerPreview, Qt::LeftButton);
        QCOMPARE(window.Imaging1.width(), 120);

        editWith(window, {"btnRotateR", "btncancel"});
        // Cancel hands nothing back: the size stays 120x80 and the format stays the file's own
        // jpg.
        QCOMPARE(QSize(window.Imaging1.width(), window.Imaging1.height()), QSize(120, 80));
        QCOMPARE(state.TargetFormat, QStringLiteral("jpg"));

        editWith(window, {"btnRotateR", "OptionPNG", "btnOK"});
        // One right turn swaps the sides, so 120x80 becomes 80x120.
        QCOMPARE(QSize(window.Imaging1.width(), window.Imaging1.height()), QSize(80, 120));
        QCOMPARE(state.TargetFormat, QStringLiteral("png"));
        QCOMPARE(window.lblLCD[2]->text(),
                 QStringLiteral("Note: you requested photo.jpg to be saved to a new format - png"));

        // Width 40 with aspect kept gives a height of 40 * 120 / 80 = 60; ModifyFlag "n" writes a
        // new file with the BV_ prefix instead of changing photo.jpg.
        state.NewWidth = 40;
        state.KeepAspect = 1;
        state.ModifyFlag = QStringLiteral("n");
        test::runClosingResults([&] { QTest::mouseClick(window.btnDoIt, Qt::LeftButton); });
        // formatOf reads the written file, so this checks that the PNG choice reached the encoder
        // and not only the file name.
        QCOMPARE(test::formatOf(pics.filePath(QStringLiteral("BV_photo.png"))), QStringLiteral("png"));
        QCOMPARE(test::decodedSize(pics.filePath(QStringLiteral("BV_photo.png"))), QSize(40, 60));
    }

    // A format ticked in the editor and then cancelled is not written, and the status line keeps
    // promising the file that is written; a cancel after an accepted format keeps that format.
    void cancelTakesBackTheFormatChosenInTheEditor()
    {
        QTemporaryDir pics;
        QTemporaryDir data;
        SharedState state;
        test::FakeServices services;
        frmMain window(state, services, AppPaths::InFolder(data.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString good = pics.filePath(QStringLiteral("good.jpg"));
        QVERIFY(test::writePicture(test::makeTestImage(120, 80), good));
        state.NewWidth = 40;
        state.KeepAspect = 1;
        state.ModifyFlag = QStringLiteral("n");
        services.openFileAnswers.enqueue(good);
        QTest::mouseClick(window.GdViewerPreview, Qt::LeftButton);
        // With ModifyFlag "n" the status line promises BV_good.jpg before any edit; it is kept to
        // show that a cancelled format choice leaves it as it was.
        const QString promise = window.lblLCD[2]->text();
        QVERIFY2(promise.endsWith(QStringLiteral("===>  BV_good.jpg")), qPrintable(promise));

        editWith(window, {"OptionPNG", "btncancel"});
        QCOMPARE(state.TargetFormat, QStringLiteral("jpg"));
        QCOMPARE(window.lblLCD[2]->text(), promise);
        test::runClosingResults([&] { QTest::mouseClick(window.btnDoIt, Qt::LeftButton); });
        // formatOf names the JPEG format "jpeg", unlike the "jpg" spelling TargetFormat uses.
        QCOMPARE(test::formatOf(pics.filePath(QStringLiteral("BV_good.jpg"))), QStringLiteral("jpeg"));
        QVERIFY(!QFileInfo::exists(pics.filePath(QStringLiteral("BV_good.png"))));

        // The same file is loaded again, so the accepted PNG and then a cancelled GIF start from a
        // fresh jpg picture.
        services.openFileAnswers.enqueue(good);
        QTest::mouseClick(window.GdViewerPreview, Qt::LeftButton);
        editWith(window, {"OptionPNG", "btnOK"});
        QCOMPARE(state.TargetFormat, QStringLiteral("png"));
        // Opening the editor selects the file's own format; cancelling must not leave that behind either.
        editWith(window, {"OptionGIF", "btncancel"});
        QCOMPARE(state.TargetFormat, QStringLiteral("png"));
        test::runClosingResults([&] { QTest::mouseClick(window.btnDoIt, Qt::LeftButton); });
        QCOMPARE(test::formatOf(pics.filePath(QStringLiteral("BV_good.png"))), QStringLiteral("png"));
        // Only the PNG accepted earlier is written; the GIF ticked before cancel leaves no file.
        QVERIFY(!QFileInfo::exists(pics.filePath(QStringLiteral("BV_good.gif"))));
    }
};

BRIMVALE_TEST_MAIN(TestFrmMainEditor)
#include "test_frmmain_editor.moc"
