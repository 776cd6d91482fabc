#include "editor/frmworkimage.h"
#include "fakeservices.h"
#include "imaging/effects.h"
#include "state/sharedstate.h"
#include "testsupport.h"
#include "widgets/imageviewer.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <memory>

using namespace brimvale;

namespace
{

const char* const kCropHint =
    "Draw a rectangle on the image by clicking and dragging the mouse to set the crop dimensions";
// A failed edit says in words what went wrong, never a bare status number.
const QString kNoPicture = QStringLiteral("The edit could not be applied: there is no picture to work on.");
const QString kNotApplied =
    QStringLiteral("The edit could not be applied to this picture. The picture is unchanged.");

// The main window's side of an opening: the shared record, the dialogs, the status line, the editor.
struct Editor {
    SharedState state;
    test::FakeServices services;
    QLabel statusLine;
    std::unique_ptr<frmWorkImage> window;

    explicit Editor(const QString& sourcePath = QString())
        : window(std::make_unique<frmWorkImage>(state, services, sourcePath))
    {
        statusLine.setText(QStringLiteral("status before"));
        window->setStatusLine(&statusLine);
    }

    // Sets what the main window sets before an opening, then opens (without blocking, for the test).
    void open(const QString& title, const Picture& picture, qint64 bytes = 123456)
    {
        state.SourceTitle = title;
        state.SourceBytes = double(bytes);
        state.TargetFormat = title.right(3).toLower();
        state.SourcePicture = picture;
        window->Form_Load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    const vips::VImage& working() const { return *window->Imaging1.current(); }

    // A point of the shown picture, as a fraction of its width and height, in viewer coordinates.
    QPoint at(double fx, double fy) const
    {
        const QRect area = window->oGdViewer->pictureArea();
        return area.topLeft() + QPoint(int(area.width() * fx), int(area.height() * fy));
    }

    void drag(QPoint from, QPoint to)
    {
        ImageViewer* viewer = window->oGdViewer;
        QTest::mousePress(viewer, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewer, (from + to) / 2);
        QTest::mouseMove(viewer, to);
        QTest::mouseRelease(viewer, Qt::LeftButton, {}, to);
    }

    template <typename T> T* control(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Clicks a control and waits until an edit it started is back on screen.
    void click(const char* name)
    {
        QAbstractButton* button = control<QAbstractButton>(name);
        QVERIFY2(button, name);
        // An option button reacts to its circle and caption, not to the empty space beside them.
        const QPoint where =
            qobject_cast<QRadioButton*>(button) ? QPoint(6, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, where);
        settle();
    }
    void settle() { QTRY_VERIFY_WITH_TIMEOUT(!window->editRunning(), 60000); }
};

// The editor's commands: everything that starts or changes an edit, or ends the window with it. Cancel
// is not one of them: it stays available while an edit runs, and stops it.
const char* const kCommands[] = {"btnRotateL", "btnRotateR", "btnFlip",  "btnCrop",  "CB1",  "btnEffects",
                                 "OptionJPG",  "OptionPNG",  "btnPrint", "btnReset", "btnOK"};

int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

} // namespace

class TestWorkImage : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    const vips::VImage m_picture = test::makeTestImage(80, 60);

  private Q_SLOTS:
    void opensOnThePicture_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("option"); // the selected format option, "" for none
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown"); // the picture's own format as the labels name it
        QTest::newRow("jpg") << "holiday.jpg"
                             << "OptionJPG"
                             << "jpg"
                             << "jpg";
        QTest::newRow("upper case") << "PHOTO.JPG"
                                    << "OptionJPG"
                                    << "jpg"
                                    << "jpg";
        QTest::newRow("four letters") << "photo.jpeg"
                                      << "OptionJPG"
                                      << "jpg"
                                      << "jpeg";
        QTest::newRow("tif") << "scan.tif"
                             << "OptionTIF"
                             << "tif"
                             << "tif";
        QTest::newRow("icon") << "app.ico"
                              << "OptionIcon"
                              << "ico"
                              << "ico";
        // A phone's HEIC and a web AVIF are written as JPEG: the JPG option is the one selected.
        QTest::newRow("heic") << "IMG_0001.HEIC"
                              << "OptionJPG"
                              << "jpg"
                              << "heic";
        QTest::newRow("avif") << "web.avif"
                              << "OptionJPG"
                              << "jpg"
                              << "avif";
    }
    void opensOnThePicture()
    {
        QFETCH(QString, title);
        QFETCH(QString, option);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        Editor editor;
        editor.open(title, Picture(m_picture));

        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Work Image"));
        QStringList checked;
        for (QRadioButton* radio : editor.window->findChildren<QRadioButton*>())
            if (radio->isChecked())
                checked << radio->objectName();
        QCOMPARE(checked, option.isEmpty() ? QStringList() : QStringList{option});
        QCOMPARE(editor.state.TargetFormat, format);
        QCOMPARE(editor.control<QLabel>("lblNAme")->text(), title);
        QCOMPARE(editor.control<QLabel>("lblsize")->text(), QStringLiteral("123456"));
        QCOMPARE(editor.control<QLabel>("lblFormat")->text(), shown);
        QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QStringLiteral("80"));
        QCOMPARE(editor.control<QLabel>("lblHeight")->text(), QStringLiteral("60"));
        QCOMPARE(editor.control<QLabel>("lblMessage")->text(), QStringLiteral("message area"));
        QCOMPARE(editor.control<QLabel>("lblChangeFormat")->text(),
                 QStringLiteral("You can save the image from the current (") + shown +
                     QStringLiteral(") format to another format by specifying the format type below:"));
        auto* list = editor.control<QComboBox>("CB1");
        QCOMPARE(list->count(), 21);
        QCOMPARE(list->itemText(0), QStringLiteral("Grey Scale"));
        QCOMPARE(list->itemText(20), QStringLiteral("Quantize more"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(editor.window->oGdViewer->accessibleDescription(), QStringLiteral("image 80 by 60"));
        QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);
        QVERIFY(editor.services.messages.isEmpty());

        // Everything a keyboard or screen-reader user needs has a name to be found by.
        for (QAbstractButton* button : editor.window->findChildren<QAbstractButton*>()) {
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
        }
        QVERIFY(!list->accessibleName().isEmpty());
    }

    void cropRectangleIsNormalised_data()
    {
        QTest::addColumn<QPointF>("from"); // fractions of the shown picture
        QTest::addColumn<QPointF>("to");
        QTest::newRow("down right") << QPointF(0.2, 0.25) << QPointF(0.7, 0.8);
        QTest::newRow("up left") << QPointF(0.7, 0.8) << QPointF(0.2, 0.25);
        QTest::newRow("up right") << QPointF(0.2, 0.8) << QPointF(0.7, 0.25);
        QTest::newRow("down left") << QPointF(0.7, 0.25) << QPointF(0.2, 0.8);
        QTest::newRow("click without moving") << QPointF(0.5, 0.5) << QPointF(0.5, 0.5);
    }
    void cropRectangleIsNormalised()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        frmWorkImage& window = *editor.window;
        const QPoint start = editor.at(from.x(), from.y());
        const QPoint end = editor.at(to.x(), to.y());
        editor.drag(start, end);

        const QPoint a = window.oGdViewer->toImage(start);
        const QPoint b = window.oGdViewer->toImage(end);
        const QRect expected(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QSize(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())));
        QCOMPARE(QRect(window.CropLeft, window.CropTop, window.CropWidth, window.CropHeight), expected);

        editor.click("btnCrop");
        if (expected.isEmpty()) {
            QCOMPARE(editor.services.warnings, QStringList{QString::fromLatin1(kCropHint)});
            QCOMPARE(editor.services.warningCaptions,
                     QStringList{QStringLiteral("draw the rectangle first")});
            QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);
        } else {
            QVERIFY(editor.services.warnings.isEmpty());
            QCOMPARE(test::maxDifference(editor.working(),
                                         m_picture.extract_area(expected.x(), expected.y(), expected.width(),
                                                                expected.height())),
                     0.0);
            QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QString::number(expected.width()));
            QCOMPARE(editor.control<QLabel>("lblHeight")->text(), QString::number(expected.height()));
        }
        QVERIFY(editor.services.messages.isEmpty());
    }

    void keyboardDrawsTheRectangleToo()
    {
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture)); // 80 wide: one pixel per arrow key
        ImageViewer* viewer = editor.window->oGdViewer;
        viewer->setFocus();
        const auto press = [&](Qt::Key key, int times) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(viewer, key);
        };
        press(Qt::Key_Right, 30);
        press(Qt::Key_Down, 20);
        press(Qt::Key_Space, 1);
        press(Qt::Key_Left, 12);
        press(Qt::Key_Up, 15);
        press(Qt::Key_Return, 1);
        frmWorkImage& window = *editor.window;
        QCOMPARE(QRect(window.CropLeft, window.CropTop, window.CropWidth, window.CropHeight),
                 QRect(18, 5, 12, 15));
        QCOMPARE(viewer->rectangle(), QRect(18, 5, 12, 15));
        QVERIFY(viewer->accessibleDescription().endsWith(QStringLiteral("selection 12 by 15 at 18, 5")));
        QVERIFY(window.isVisible()); // the keys went to the picture, not to the dialog's buttons
        editor.click("btnCrop");
        QCOMPARE(test::maxDifference(editor.working(), m_picture.extract_area(18, 5, 12, 15)), 0.0);
    }

    // Only a rectangle the user can see is cropped to. A crop consumes its rectangle, and so do a
    // rotation, a flip and reset; a rectangle recorded at an earlier opening is gone. Crop without one
    // gives the hint and changes nothing.
    void cropConsumesItsRectangle()
    {
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        frmWorkImage& window = *editor.window;
        editor.drag(editor.at(0.5, 0.5), editor.at(0.9, 0.9));
        window.close();
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture)); // opened again later
        QVERIFY(!window.oGdViewer->isRectDrawn());
        editor.click("btnCrop");
        QCOMPARE(editor.services.warnings.size(), 1);
        QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);

        editor.drag(editor.at(0.25, 0.25), editor.at(0.75, 0.75));
        const QRect drawn = window.oGdViewer->rectangle();
        editor.click("btnCrop");
        QCOMPARE(test::maxDifference(editor.working(), m_picture.extract_area(drawn.x(), drawn.y(),
                                                                              drawn.width(), drawn.height())),
                 0.0);
        QVERIFY(!window.oGdViewer->isRectDrawn());
        editor.click("btnCrop"); // pressed again: no second, smaller crop
        QCOMPARE(editor.services.warnings.size(), 2);
        QCOMPARE(editor.window->Imaging1.width(), drawn.width());
        QCOMPARE(editor.window->Imaging1.height(), drawn.height());

        for (const char* command : {"btnRotateR", "btnRotateL", "btnFlip"}) {
            const int width = editor.window->Imaging1.width();
            const int height = editor.window->Imaging1.height();
            editor.drag(editor.at(0.1, 0.1), editor.at(0.6, 0.6));
            QVERIFY(window.oGdViewer->isRectDrawn());
            editor.click(command);
            QVERIFY2(!window.oGdViewer->isRectDrawn(), command);
            editor.click("btnCrop");
            const bool turned = QByteArray(command).startsWith("btnRotate");
            QCOMPARE(editor.window->Imaging1.width(), turned ? height : width);
            QCOMPARE(editor.window->Imaging1.height(), turned ? width : height);
        }
        QCOMPARE(editor.services.warnings.size(), 5);
        QVERIFY(editor.services.messages.isEmpty());
    }

    void rotateAndFlipRestoreAndSwapTheLabels()
    {
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        editor.click("btnRotateR");
        QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QStringLiteral("60"));
        QCOMPARE(editor.control<QLabel>("lblHeight")->text(), QStringLiteral("80"));
        QCOMPARE(editor.working().getpoint(59, 0), std::vector<double>({255, 255, 255})); // marker top right
        editor.click("btnRotateL");
        QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QStringLiteral("80"));
        QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);
        editor.click("btnFlip");
        QCOMPARE(editor.working().getpoint(79, 0), std::vector<double>({255, 255, 255}));
        editor.click("btnFlip");
        QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);
        QVERIFY(editor.services.messages.isEmpty());
    }

    // Applying through the window gives what the effect itself gives, inside the drawn rectangle or on
    // the whole picture; the colour reductions always take the whole picture.
    void effectsApplyInsideTheDrawnRectangle_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("confined");
        QTest::newRow("Negative inside") << 12 << true << true;
        QTest::newRow("Negative everywhere") << 12 << false << false;
        QTest::newRow("Erode more inside") << 10 << true << true;
        QTest::newRow("Soften inside") << 18 << true << true;
        QTest::newRow("Quantize more ignores the rectangle") << 20 << true << false;
    }
    void effectsApplyInsideTheDrawnRectangle()
    {
        QFETCH(int, entry);
        QFETCH(bool, drawn);
        QFETCH(bool, confined);
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        if (drawn)
            editor.drag(editor.at(0.25, 0.25), editor.at(0.6, 0.7));
        QCOMPARE(editor.window->oGdViewer->isRectDrawn(), drawn);
        const QRect area = confined ? editor.window->oGdViewer->rectangle() : QRect();

        editor.control<QComboBox>("CB1")->setCurrentIndex(entry);
        editor.click("btnEffects");
        const Effect& effect = Effects()[size_t(entry)];
        QCOMPARE(editor.control<QLabel>("lblMessage")->text(),
                 QStringLiteral("applying effect: ") + QString::fromLatin1(effect.text));
        QCOMPARE(test::maxDifference(editor.working(), effect.apply(m_picture, area)), 0.0);
        QVERIFY(test::maxDifference(editor.working(), m_picture) > 0);
        QVERIFY(editor.control<QPushButton>("btnEffects")->isEnabled());
        QVERIFY(editor.services.messages.isEmpty());
        // An effect keeps the drawn rectangle, so the next one can use it too.
        QCOMPARE(editor.window->oGdViewer->isRectDrawn(), drawn);
    }

    // A slow edit leaves the window alive: the work goes to another thread, the message line and a busy
    // indicator are up at once, and the commands wait (and the window stays open) until the result is
    // shown. Nothing of the edit shows before the window's events have run.
    void editsRunOffTheWindowsThread_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QSize>("after");
        QTest::newRow("effect") << "btnEffects"
                                << "applying effect: Negative" << QSize(80, 60);
        QTest::newRow("rotation") << "btnRotateR"
                                  << "message area" << QSize(60, 80);
        QTest::newRow("crop") << "btnCrop"
                              << "message area" << QSize(); // the drawn rectangle's size
    }
    void editsRunOffTheWindowsThread()
    {
        QFETCH(QString, command);
        QFETCH(QString, message);
        QFETCH(QSize, after);
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        frmWorkImage& window = *editor.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor.control<QComboBox>("CB1")->setCurrentIndex(12); // "Negative"
        editor.drag(editor.at(0.25, 0.25), editor.at(0.75, 0.75));
        if (after.isEmpty())
            after = window.oGdViewer->rectangle().size();
        auto* button = editor.control<QPushButton>(command.toLatin1().constData());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);

        QVERIFY(window.editRunning());
        QCOMPARE(editor.control<QLabel>("lblMessage")->text(), message);
        QVERIFY(editor.control<QWidget>("prgBusy")->isVisible());
        for (const char* name : kCommands)
            QVERIFY2(!editor.control<QWidget>(name)->isEnabled(), name);
        QVERIFY(editor.control<QWidget>("btncancel")->isEnabled());
        QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);
        QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QStringLiteral("80"));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());

        editor.settle();
        QCOMPARE(QSize(window.Imaging1.width(), window.Imaging1.height()), after);
        QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QString::number(after.width()));
        QVERIFY(test::maxDifference(editor.working(), m_picture) > 0);
        QVERIFY(!editor.control<QWidget>("prgBusy")->isVisible());
        for (const char* name : kCommands)
            QVERIFY2(editor.control<QWidget>(name)->isEnabled(), name);
        QVERIFY(button->hasFocus()); // the keyboard carries on where it was
        QCOMPARE(editor.control<QLabel>("lblMessage")->text(), message);
        QVERIFY(editor.services.messages.isEmpty());
        QVERIFY(editor.services.warnings.isEmpty());

        QTest::keyClick(&window, Qt::Key_Escape); // now it closes, as Cancel does
        QVERIFY(!window.isVisible());
        QCOMPARE(test::maxDifference(editor.state.SourcePicture.image(), m_picture), 0.0);
    }

    // The last steps come back one by one, by Ctrl+Z and by the button, each saying what was undone; with
    // nothing left to undo the button is not offered. A later step leaves no earlier effect's name on the
    // line.
    void undoTakesBackStepsOneByOne()
    {
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        frmWorkImage& window = *editor.window;
        auto* undo = editor.control<QPushButton>("btnUndo");
        auto* message = editor.control<QLabel>("lblMessage");
        QVERIFY(!undo->isVisible());

        auto* list = editor.control<QComboBox>("CB1");
        list->setCurrentIndex(list->findText(QStringLiteral("Negative")));
        editor.click("btnEffects");
        const vips::VImage negative = editor.working();
        editor.click("btnRotateR");
        QCOMPARE(message->text(), QStringLiteral("message area"));
        QCOMPARE(QSize(window.Imaging1.width(), window.Imaging1.height()), QSize(60, 80));
        QVERIFY(undo->isVisible() && undo->isEnabled());

        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QSize(window.Imaging1.width(), window.Imaging1.height()), QSize(80, 60));
        QCOMPARE(test::maxDifference(editor.working(), negative), 0.0);
        QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QStringLiteral("80"));
        QCOMPARE(message->text(), QStringLiteral("The step \"rotate right >\" was undone."));

        editor.click("btnUndo");
        QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);
        QCOMPARE(message->text(), QStringLiteral("The step \"Negative\" was undone."));
        QVERIFY(!undo->isVisible());
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier); // nothing left: nothing changes
        QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);

        // OK hands back the picture as it is after the undos.
        editor.click("btnFlip");
        editor.click("btnUndo");
        editor.click("btnOK");
        QCOMPARE(test::maxDifference(editor.state.SourcePicture.image(), m_picture), 0.0);
    }

    // The history holds what fits in its memory budget, dropping the oldest steps; a new opening starts
    // without any.
    void undoHistoryKeepsToItsBudget()
    {
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        frmWorkImage& window = *editor.window;
        window.setUndoBudget(qint64(80) * 60 * 3 * 5 / 2); // two and a half pictures
        for (int i = 0; i < 4; ++i)
            editor.click("btnRotateR");
        QCOMPARE(window.undoSteps(), 2);
        editor.click("btnUndo");
        editor.click("btnUndo");
        QVERIFY(!editor.control<QPushButton>("btnUndo")->isVisible());
        QCOMPARE(QSize(window.Imaging1.width(), window.Imaging1.height()), QSize(80, 60)); // after 2 turns
        editor.click("btnRotateR");
        window.Form_Load();
        QCOMPARE(window.undoSteps(), 0);
    }

    // While a step works on a large picture the window's events run (a timer fires) and the step can be
    // stopped from there: the window is free at once, the picture is as it was, the line says so, and
    // the stopped step's late result changes nothing.
    void aLongStepLeavesTheWindowAnsweringAndCanBeStopped()
    {
        const vips::VImage large = test::makeTestImage(6000, 4000);
        Editor editor;
        editor.open(QStringLiteral("big.jpg"), Picture(large));
        frmWorkImage& window = *editor.window;
        auto* list = editor.control<QComboBox>("CB1");
        list->setCurrentIndex(list->findText(QStringLiteral("Soften")));
        bool firedWhileRunning = false;
        bool stopShown = false;
        QTimer::singleShot(0, &window, [&] {
            firedWhileRunning = window.editRunning();
            auto* stop = editor.control<QPushButton>("btnStop");
            stopShown = stop->isVisible() && stop->isEnabled();
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        QTest::mouseClick(editor.control<QPushButton>("btnEffects"), Qt::LeftButton);
        QTRY_VERIFY(!window.editRunning());
        QVERIFY(firedWhileRunning);
        QVERIFY(stopShown);
        QCOMPARE(editor.control<QLabel>("lblMessage")->text(),
                 QStringLiteral("The step \"Soften\" was stopped. The picture is as it was before it."));
        QVERIFY(editor.control<QPushButton>("btnOK")->isEnabled());
        QVERIFY(!editor.control<QWidget>("btnStop")->isVisible());
        QCOMPARE(window.undoSteps(), 0);
        QTest::qWait(0);
        // The stopped step ends within moments; what it made so far is never shown nor kept.
        QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, 60000);
        QCoreApplication::processEvents();
        QCOMPARE(test::maxDifference(editor.working(), large), 0.0);
        QCOMPARE(window.undoSteps(), 0);
    }

    // Cancel answers while a step works on a big picture: it ends the step's work at once (the worker is
    // idle long before the step could have finished), closes as a cancel does and hands back the picture
    // and format the editor was opened with. The window's close button does the same, and the window can
    // be destroyed with a step still running.
    void cancelStopsARunningStep_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("window destroyed") << "destroy";
    }
    void cancelStopsARunningStep()
    {
        QFETCH(QString, how);
        const vips::VImage large = test::makeTestImage(6000, 6000).copy_memory();
        Editor editor;
        editor.open(QStringLiteral("big.jpg"), Picture(large));
        frmWorkImage& window = *editor.window;
        editor.click("OptionPNG");
        auto* list = editor.control<QComboBox>("CB1");
        list->setCurrentIndex(list->findText(QStringLiteral("Sepia")));
        QTest::mouseClick(editor.control<QPushButton>("btnEffects"), Qt::LeftButton);
        QVERIFY(window.editRunning());
        QTest::qWait(50); // the worker is well into the pixels
        QVERIFY(window.editRunning());
        auto* cancel = editor.control<QPushButton>("btncancel");
        QVERIFY(cancel->isVisible() && cancel->isEnabled());

        if (how == QLatin1String("Cancel")) {
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else if (how == QLatin1String("close")) {
            QVERIFY(window.close());
        } else {
            editor.window.reset(); // waits for the worker, which stops first
            QCOMPARE(editor.state.SourcePicture.width(), 6000);
            return;
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!window.editRunning());
        QCOMPARE(editor.state.TargetFormat, QStringLiteral("jpg"));
        QCOMPARE(editor.statusLine.text(), QStringLiteral("status before"));
        // How soon a stopped step ends is checked where the step is computed (test_imaging_edit); here
        // that the worker is freed and nothing of it arrives.
        QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, 60000);
        QCoreApplication::processEvents();
        QCOMPARE(test::maxDifference(editor.state.SourcePicture.image(), large), 0.0);
        QCOMPARE(window.undoSteps(), 0);

        // The next opening works as ever: a step runs to its end and is kept.
        editor.open(QStringLiteral("big.jpg"), Picture(m_picture));
        editor.click("btnRotateR");
        QCOMPARE(QSize(window.Imaging1.width(), window.Imaging1.height()), QSize(60, 80));
        QCOMPARE(window.undoSteps(), 1);
    }

    // Escape is no Cancel while a step runs (a stray key must not throw away seconds of work); Stop,
    // then a new step at once: only the new step's result is taken over, once.
    void stopThenANewStepKeepsOnlyTheNewOne()
    {
        const vips::VImage large = test::makeTestImage(4000, 3000).copy_memory();
        Editor editor;
        editor.open(QStringLiteral("big.jpg"), Picture(large));
        frmWorkImage& window = *editor.window;
        auto* list = editor.control<QComboBox>("CB1");
        list->setCurrentIndex(list->findText(QStringLiteral("Soften")));
        QTest::mouseClick(editor.control<QPushButton>("btnEffects"), Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QVERIFY(window.editRunning());
        QTest::mouseClick(editor.control<QPushButton>("btnStop"), Qt::LeftButton);
        QVERIFY(!window.editRunning());
        editor.click("btnRotateR");
        QCOMPARE(QSize(window.Imaging1.width(), window.Imaging1.height()), QSize(3000, 4000));
        QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, 60000);
        QCoreApplication::processEvents();
        QCOMPARE(window.undoSteps(), 1);
        QCOMPARE(test::maxDifference(editor.working(), large.rot90()), 0.0);
        editor.click("btnUndo");
        QCOMPARE(test::maxDifference(editor.working(), large), 0.0);
    }

    void applyWithNothingChosenChangesNothing()
    {
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        editor.click("btnEffects");
        QCOMPARE(editor.control<QLabel>("lblMessage")->text(), QStringLiteral("applying effect: "));
        QCOMPARE(test::maxDifference(editor.working(), m_picture), 0.0);
        QVERIFY(editor.services.messages.isEmpty());
    }

    void okWritesTheStatusLine_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("option"); // clicked before OK, "" for none
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("format");
        QTest::newRow("other format") << "holiday.jpg"
                                      << "OptionPNG"
                                      << "Note: you requested holiday.jpg to be saved to a new format - png"
                                      << "png";
        QTest::newRow("same format") << "holiday.jpg"
                                     << "OptionJPG"
                                     << "Ready to process holiday.jpg"
                                     << "jpg";
        QTest::newRow("no option chosen") << "holiday.jpg"
                                          << ""
                                          << "Ready to process holiday.jpg"
                                          << "jpg";
        QTest::newRow("four-letter extension") << "photo.jpeg"
                                               << ""
                                               << "Ready to process photo.jpeg"
                                               << "jpg";
        QTest::newRow("upper case to icon")
            << "PHOTO.JPG"
            << "OptionIcon"
            << "Note: you requested PHOTO.JPG to be saved to a new format - ico"
            << "ico";
    }
    void okWritesTheStatusLine()
    {
        QFETCH(QString, title);
        QFETCH(QString, option);
        QFETCH(QString, status);
        QFETCH(QString, format);
        Editor editor;
        editor.open(title, Picture(m_picture));
        if (!option.isEmpty())
            editor.click(option.toLatin1().constData());
        editor.click("btnRotateR");
        editor.click("btnOK");
        QCOMPARE(editor.statusLine.text(), status);
        QCOMPARE(editor.state.TargetFormat, format);
        QVERIFY(!editor.window->isVisible());
        QCOMPARE(editor.state.SourcePicture.width(), 60); // the edit went back
        QCOMPARE(editor.state.SourcePicture.height(), 80);
    }

    void cancelHandsNothingBack()
    {
        Editor editor;
        const Picture given(m_picture);
        editor.open(QStringLiteral("holiday.jpg"), given);
        editor.click("OptionPNG");
        editor.click("btnFlip");
        editor.click("btncancel");
        QVERIFY(!editor.window->isVisible());
        QCOMPARE(test::maxDifference(editor.state.SourcePicture.image(), m_picture), 0.0);
        QCOMPARE(editor.state.TargetFormat, QStringLiteral("jpg")); // the option's choice is undone too
        QCOMPARE(editor.statusLine.text(), QStringLiteral("status before"));
    }

    void withoutAPictureOkGivesBackWhatCame()
    {
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture());
        QVERIFY(editor.services.messages.isEmpty());
        QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QString());
        QCOMPARE(editor.control<QLabel>("lblNAme")->text(), QStringLiteral("holiday.jpg"));
        QCOMPARE(editor.window->oGdViewer->accessibleDescription(), QStringLiteral("no image"));
        editor.click("btnRotateR"); // failures other than an unusable crop rectangle give the error box
        editor.click("btnCrop");
        QCOMPARE(editor.services.messages, QStringList(2, kNoPicture));
        QVERIFY(editor.services.warnings.isEmpty());
        editor.click("btnOK");
        QVERIFY(editor.state.SourcePicture.isNull());
        QCOMPARE(editor.statusLine.text(), QStringLiteral("Ready to process holiday.jpg"));
    }

    // An effect libvips refuses (the colour matrix of "Grey Scale" needs three bands, and this picture
    // has one) leaves the picture as it was and says so in words: twice, as a confined effect refreshes
    // after its operation and again as the command ends.
    void aRefusedEffectIsReportedInWords()
    {
        const vips::VImage grey = m_picture.extract_band(1).copy_memory();
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(grey));
        QVERIFY(editor.services.messages.isEmpty());
        editor.control<QComboBox>("CB1")->setCurrentIndex(0);
        editor.click("btnEffects");
        QCOMPARE(editor.services.messages, QStringList(2, kNotApplied));
        for (const QString& message : editor.services.messages)
            QVERIFY2(!message.contains(QLatin1String("error code")), qPrintable(message));
        QCOMPARE(test::maxDifference(editor.working(), grey), 0.0);
        QVERIFY(editor.control<QPushButton>("btnEffects")->isEnabled());
    }

    void resetReloadsTheFileOnDisk()
    {
        const QString path = m_dir.filePath(QStringLiteral("holiday.png"));
        const vips::VImage onDisk = test::makeTestImage(50, 40);
        QVERIFY(test::writeImage(onDisk, path));
        Editor editor(path);
        // The picture handed over carries an earlier, accepted edit: reset goes past it to the file.
        editor.open(QStringLiteral("holiday.png"), Picture(m_picture));
        editor.click("OptionJPG");
        editor.click("btnRotateR");
        editor.click("btnReset");
        QCOMPARE(test::maxDifference(editor.working(), onDisk), 0.0);
        QCOMPARE(editor.control<QLabel>("lblWidth")->text(), QStringLiteral("50"));
        QCOMPARE(editor.state.TargetFormat, QStringLiteral("png"));
        QVERIFY(editor.control<QRadioButton>("OptionPNG")->isChecked());

        editor.window->setSourcePath(m_dir.filePath(QStringLiteral("gone.png")));
        editor.click("btnFlip");
        editor.click("btnReset"); // a failed reload is silent and keeps the picture
        QVERIFY(editor.services.messages.isEmpty());
        QCOMPARE(test::maxDifference(editor.working(), onDisk.flip(VIPS_DIRECTION_HORIZONTAL)), 0.0);

        // Reset consumes a drawn rectangle too, even when the picture keeps its size.
        editor.window->setSourcePath(path);
        editor.drag(editor.at(0.2, 0.2), editor.at(0.7, 0.7));
        QVERIFY(editor.window->oGdViewer->isRectDrawn());
        editor.click("btnReset");
        QVERIFY(!editor.window->oGdViewer->isRectDrawn());
        editor.click("btnCrop");
        QCOMPARE(test::maxDifference(editor.working(), onDisk), 0.0);
        QCOMPARE(editor.services.warnings.size(), 1);
    }

    void printsEachCopyFittedOnItsOwnPage_data()
    {
        QTest::addColumn<int>("copies"); // 0: the dialog is cancelled
        QTest::newRow("three copies") << 3;
        QTest::newRow("one copy") << 1;
        QTest::newRow("cancelled") << 0;
    }
    void printsEachCopyFittedOnItsOwnPage()
    {
        QFETCH(int, copies);
        const QString pdf = m_dir.filePath(QStringLiteral("printed-%1.pdf").arg(copies));
        Editor editor;
        editor.open(QStringLiteral("holiday.jpg"), Picture(m_picture));
        editor.click("btnRotateR"); // an edit not yet accepted is printed too
        editor.services.printerAnswers.enqueue([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setCopyCount(copies);
            return copies > 0;
        });
        editor.click("btnPrint");
        QCOMPARE(editor.services.printerDialogs, 1);
        QCOMPARE(pdfPages(pdf), copies);
        QCOMPARE(QFile::exists(pdf), copies > 0);
        QVERIFY(editor.services.messages.isEmpty());
        QCOMPARE(editor.state.SourcePicture.width(), 80); // printing hands nothing back
    }
};

BRIMVALE_TEST_MAIN(TestWorkImage)
#include "test_frmworkimage.moc"
