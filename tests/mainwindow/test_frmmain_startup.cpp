/*
 * Qt tests of frmMain's state and behaviour right after construction: what it reads from the
 * settings folder, the title, labels, tool tips and geometry it shows, accessibility names, hover
 * highlighting and help text, window dragging, and the web pictures. Every test builds a window
 * over a fresh SharedState, a fake services object and AppPaths pointing at a temporary folder.
 * QtTest runs the slots in declaration order, so the system.txt written into m_dir by startUpState
 * is still there for every later test that uses m_dir.
 */
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "testsupport.h"
#include "widgets/imageviewer.h"
#include "widgets/picturebutton.h"
#include "windowdriver.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolTip>

using namespace brimvale;

namespace
{

// Moves the pointer to the widget's centre in its own coordinates, so the window's hover handling
// sees the pointer over that widget.
void moveOver(QWidget* widget)
{
    QTest::mouseMove(widget, widget->rect().center());
}

} // namespace

class TestFrmMainStartup : public QObject
{
    Q_OBJECT
  private:
    // Lives as long as the test object, so the settings file written in the first test stays for
    // the tests that follow.
    QTemporaryDir m_dir;
    // Shared by most tests; the web picture test makes its own so its URL count holds only its own
    // clicks.
    test::FakeServices m_services;

  private Q_SLOTS:
    void startUpState()
    {
        SharedState state;
        // Both fields start at non-default values, so the later checks prove the constructor
        // resets them rather than finding them already clear.
        state.WatermarkOn = true;
        state.WorkMode = QStringLiteral("image");
        // The values written here reach the summary below: 640 and 480 give "Size: 640 by 480",
        // and "90" gives "Quality: 90%".
        QVERIFY(WriteSettingsFile(m_dir.filePath(QStringLiteral("system.txt")),
                                  {Value(640), Value(480), QStringLiteral("cap"), QStringLiteral("m"),
                                   QStringLiteral("90"), false})
                    .ok);
        frmMain window(state, m_services, AppPaths::InFolder(m_dir.path()));
        window.show();
        // Waiting for exposure lets the geometry and visibility checks see the window as laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(),
                 QStringLiteral(
                     "Brimvale Easy: The smartest, easiest, fastest way to modify and share your images!"));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Only these seven buttons are expected to be visible; Convert, Preview and the other
        // buttons checked in later tests are not among them.
        QCOMPARE(test::visibleButtons(window),
                 QStringList({"btnClose", "btnFolder", "btnGetScreen", "btnOptions", "btnSingle", "imgHelp",
                              "imgUpdate"}));
        QVERIFY(!state.WatermarkOn);
        QVERIFY(state.WorkMode.isEmpty());
        QVERIFY(!window.CancelRequested);
        QCOMPARE(window.lblLCD[2]->text(),
                 QStringLiteral("   Click on 'Folder' to process all images in a folder or click on the "
                                "image to work on a single image."));
        QCOMPARE(window.Label1->text(), QStringLiteral("Chose to process an image or an entire folder"));
        QCOMPARE(window.lblLCD[0]->text(),
                 QStringLiteral("Current settings:\r\nSize: 640 by 480\r\nQuality: 90%\r\nModify original "
                                "image\r\n-----------------"));
        // Zero matches the summary above, which has no "Maintain aspect ratio" line.
        QCOMPARE(state.KeepAspect, qint16(0));
        QCOMPARE(window.GdViewerPreview->shownImage(), window.imgDefaultPic);
        QCOMPARE(window.GdViewerPreview->displayMode(), 2);
        QCOMPARE(window.Frame1->title(), QStringLiteral("message"));
        QCOMPARE(window.btnFolder->toolTip(), QStringLiteral("process all images in a folder"));
        QCOMPARE(window.btnOptions->toolTip(), QStringLiteral("display and set new image properties"));
        QCOMPARE(window.btnDoIt->toolTip(), QStringLiteral("Convert the image or folder of images!"));
        // Fixed pixel rectangles, so any layout change shows up here.
        QCOMPARE(window.btnFolder->geometry(), QRect(24, 96, 122, 29));
        QCOMPARE(window.GdViewerPreview->geometry(), QRect(376, 96, 241, 201));
        QCOMPARE(window.btnDoIt->geometry(), QRect(488, 304, 122, 29));
        QCOMPARE(window.lblLCD[2]->y(), 64);
    }

    // With no system.txt the window shows defaults: 800 by 600, 75%, new images and kept aspect
    // ratio.
    void firstRunWithoutSettingsWritesNothing()
    {
        QTemporaryDir empty;
        SharedState state;
        frmMain window(state, m_services, AppPaths::InFolder(empty.path()));
        QCOMPARE(window.lblLCD[0]->text(),
                 QStringLiteral("Current settings:\r\nSize: 800 by 600\r\nQuality: 75%\r\nCreate new "
                                "image/s\r\nMaintain aspect ratio"));
        // Showing the defaults must not create a settings file in the folder.
        QVERIFY(QDir(empty.path()).isEmpty());
    }

    void everyControlIsNamedForAssistiveTechnology()
    {
        SharedState state;
        frmMain window(state, m_services, AppPaths::InFolder(m_dir.path()));
        const QMap<QString, QString> expected = {
            {"btnFolder", "Folder"},        {"btnSingle", "Single image"}, {"btnGetScreen", "Capture screen"},
            {"btnOptions", "Options"},      {"btnDoIt", "Convert"},        {"btnPreview", "Preview"},
            {"btnWorkImage", "Edit image"}, {"btnReset", "Reset"},         {"btncancel", "Cancel"},
        };
        // Each button is looked up by object name, so a rename fails at the QVERIFY2 with that
        // name printed.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            auto* button = window.findChild<PictureButton*>(it.key());
            QVERIFY2(button, qPrintable(it.key()));
            QCOMPARE(button->accessibleName(), it.value());
            // Strong focus lets both Tab and a click reach every button.
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        }
        for (QLabel* label : window.lblLCD) {
            QVERIFY(label->accessibleName().isEmpty()); // the text itself is read out
            // The label keeps an empty name but still needs a description.
            QVERIFY(!label->accessibleDescription().isEmpty());
        }
        QCOMPARE(window.GdViewerPreview->accessibleDescription().left(6), QStringLiteral("image "));
    }

    // A highlight and its help line end with the pointer's stay over the window: when it leaves the
    // window or another window takes the focus, no movement over the background comes to restore them.
    // A startup text the pointer never replaced stays.
    void hoverEndsWhenThePointerLeavesTheWindow_data()
    {
        // "leave" sends a Leave event straight to the window; "focus" activates a second window
        // instead.
        QTest::addColumn<QString>("how");
        QTest::newRow("pointer leaves") << "leave";
        QTest::newRow("another window takes the focus") << "focus";
    }
    void hoverEndsWhenThePointerLeavesTheWindow()
    {
        QFETCH(QString, how);
        SharedState state;
        frmMain window(state, m_services, AppPaths::InFolder(m_dir.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget other;
        // Returns false if the window is still active when qWaitFor times out, so the QVERIFY
        // fails rather than checking a stale state.
        const auto leave = [&] {
            if (how == QLatin1String("leave")) {
                QEvent left(QEvent::Leave); // what the window gets as the pointer leaves it
                QApplication::sendEvent(&window, &left);
                return true;
            }
            other.show();
            other.activateWindow();
            return QTest::qWaitFor([&] { return !window.isActiveWindow(); });
        };
        QVERIFY(leave());
        // No hover has replaced the startup help text yet, so leaving keeps it.
        QCOMPARE(window.Label1->text(), QStringLiteral("Chose to process an image or an entire folder"));

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseMove(&window, QPoint(5, 330)); // a move to where the pointer already is goes unseen
        moveOver(window.btnOptions);
        // 13 is the highlighted picture of Options and 12 its normal one, as in the table of the
        // next test.
        QCOMPARE(window.btnOptions->pictureIndex(), 13);
        QVERIFY(leave());
        QCOMPARE(window.btnOptions->pictureIndex(), 12);
        // Ending a hover leaves a single space in the help line, the same as moving over the
        // background.
        QCOMPARE(window.Label1->text(), QStringLiteral(" "));
    }

    // The hover help of a button with a key names the key; the described tool tip stays as it is.
    void hoverHelpNamesTheKey()
    {
        SharedState state;
        frmMain window(state, m_services, AppPaths::InFolder(m_dir.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const std::pair<PictureButton*, const char*> rows[] = {
            {window.btnFolder, "process all images in a folder (Ctrl+Shift+O)"},
            {window.btnDoIt, "Convert the image or folder of images! (Ctrl+Return)"},
            {window.btnClose, "Close Brimvale (Ctrl+Q)"},
        };
        for (const auto& [button, help] : rows) {
            // Shown so the button is visible when it receives the tool tip event.
            button->show();
            // The help event carries the centre both in button coordinates and in global screen
            // coordinates.
            QHelpEvent hover(QEvent::ToolTip, button->rect().center(),
                             button->mapToGlobal(button->rect().center()));
            QApplication::sendEvent(button, &hover);
            QCOMPARE(QToolTip::text(), QString::fromUtf8(help));
            // Hidden so the next row cannot read the previous row's text.
            QToolTip::hideText();
        }
        // The key is added only to the text being shown, never to the stored tool tip.
        QCOMPARE(window.btnFolder->toolTip(), QStringLiteral("process all images in a folder"));
    }

    void hoverHighlightsAndBackgroundRestores()
    {
        SharedState state;
        frmMain window(state, m_services, AppPaths::InFolder(m_dir.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // For each button, the picture index while hovered, the index after the background
        // restores it, and the help line shown while hovered.
        struct Row {
            PictureButton* button;
            int highlighted;
            int normal;
            const char* help;
        };
        const Row rows[] = {
            {window.btnFolder, 2, 1, "Process all images in a folder"},
            {window.btnSingle, 4, 3, "Select a single image to process"},
            {window.btnOptions, 13, 12, "Set common options: size, quality, etc."},
            {window.btnGetScreen, 17, 16, "Capture the desktop screen"},
        };
        for (const Row& row : rows) {
            moveOver(row.button);
            QCOMPARE(row.button->pictureIndex(), row.highlighted);
            QCOMPARE(window.Label1->text(), QString::fromUtf8(row.help));
            // The middle panel is not the background: the highlight stays.
            moveOver(window.findChild<QWidget*>(QStringLiteral("pnlSettings")));
            QCOMPARE(row.button->pictureIndex(), row.highlighted);
            // (5, 330) is a background point of the window, the same point the drag test presses.
            QTest::mouseMove(&window, QPoint(5, 330));
            QCOMPARE(row.button->pictureIndex(), row.normal);
            QCOMPARE(window.Label1->text(), QStringLiteral(" "));
        }
        moveOver(window.lblLCD[1]);
        QCOMPARE(window.Label1->text(),
                 QStringLiteral("your current display settings. Click options to change"));
        moveOver(window.GdViewerPreview);
        QCOMPARE(window.Label1->text(),
                 QStringLiteral("Image display window. Click to select a single image"));
        moveOver(window.imgHelp);
        QCOMPARE(window.Label1->text(), QStringLiteral("Go to the online support page"));
        moveOver(window.imgUpdate);
        QCOMPARE(window.Label1->text(), QStringLiteral("Check for your free upgrades"));
        // The background restores every normal picture, Convert's included.
        QTest::mouseMove(&window, QPoint(5, 330));
        // Convert and Edit image were never hovered here, yet the background still sets their
        // normal pictures, 15 and 10.
        QCOMPARE(window.btnDoIt->pictureIndex(), 15);
        QCOMPARE(window.btnWorkImage->pictureIndex(), 10);
    }

    // Right and middle presses count for nothing; a left press on picTitle, PicBottom and the bare
    // window background each counts once, giving 3.
    void onlyTheLeftButtonDragsTheWindow()
    {
        SharedState state;
        frmMain window(state, m_services, AppPaths::InFolder(m_dir.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mousePress(window.picTitle, Qt::RightButton, {}, QPoint(10, 10));
        QTest::mousePress(window.PicBottom, Qt::MiddleButton, {}, QPoint(10, 10));
        QCOMPARE(window.windowMoveRequests(), 0);
        QTest::mousePress(window.picTitle, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mousePress(window.PicBottom, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 330));
        QCOMPARE(window.windowMoveRequests(), 3);
    }

    void webPicturesOpenTheProductPage()
    {
        SharedState state;
        test::FakeServices services;
        // A local fake, so openedUrls holds only the two opens below.
        frmMain window(state, services, AppPaths::InFolder(m_dir.path()));
        QTest::mouseClick(window.imgHelp, Qt::LeftButton);
        window.imgUpdate->setFocus();
        // The space key on the focused picture must act like the click on imgHelp, so both open
        // the same https address.
        QTest::keyClick(window.imgUpdate, Qt::Key_Space);
        QCOMPARE(services.openedUrls.size(), 2);
        QCOMPARE(services.openedUrls[0], services.openedUrls[1]);
        QCOMPARE(services.openedUrls[0].scheme(), QStringLiteral("https"));
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included after it.
BRIMVALE_TEST_MAIN(TestFrmMainStartup)
#include "test_frmmain_startup.moc"
