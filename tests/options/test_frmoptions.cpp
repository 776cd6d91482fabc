/*
 * Drives the options dialog through its real widgets and checks what it shows, what it writes into
 * the shared state and what it saves to disk. Each test builds a Session, which applies the
 * first-run defaults, lets the test adjust the state, then creates and shows the dialog over a
 * temporary program folder. Reopening a session rebuilds the dialog from the state the last one
 * left, which is how the tests see saved choices come back. The services object records the
 * messages and the font, file and folder requests the dialog makes, and answers them from queues
 * the test fills beforehand. Confirmed choices go into the state and into system.txt and
 * brimvale.conf in that folder, and the tests read these back byte by byte or through the readers
 * a next start uses.
 */
#include "fakeservices.h"
#include "fixtures.h"
#include "options/frmoptions.h"
#include "optionsdriver.h"
#include "state/extrasettings.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>

using namespace brimvale;
using test::choose;
using test::showSecondPage;
using test::typeInto;

namespace
{

// The size list's entries, character for character.
const char* const kCaptions[] = {
    "email large:      fills most of the screen  1024 x 768",
    "email medium: fills around half of the screen 800 x 600",
    "email small:     fills around quarter of screen 640 x 480",
    "handheld:        mobile devices. horizontal 320 x 240",
    "handheld:        mobile devices. vertical 240 x 320",
    "web pages:      MySpace YouTube etc. medium 750 x 500",
    "web pages:      MySpace Youtube etc. small 426 x 320",
    "iPhone PSP:   and other handheld devices vertical 320 x 480",
    "iPhone PSP:   and other handheld devices horizontal 480 x 320",
    "Icon:               small icon size (32 x 32)",
    "thumbnail:      make a Windows style thumbnail 96 x 96",
    "original:          keep the original size",
    "Specify my own size",
    "desktop:        create wallpaper for my desktop",
};

// Background the size boxes must have whenever they are disabled, as after every preset;
// openingRestoresTheSettings expects it for any selection other than 12.
const QColor kGrey(224, 224, 224);

// Expected background of the size boxes while they take typing: the application palette's Base
// colour, read at run time so the checks hold under any style.
QColor windowBackground()
{
    return QApplication::palette().color(QPalette::Base);
}

// Size the desktop entry (index 13) is expected to store as width and height.
QSize screenSize()
{
    return QGuiApplication::primaryScreen()->size(); // the offscreen screen has no scaling
}

// The dialog over a private program folder, on the settings of a first start (no system.txt yet).
struct Session {
    // Private program folder: system.txt and brimvale.conf are written here, and it is removed
    // with the session, so no two tests share settings.
    QTemporaryDir dir;
    // State the dialog is built over; a chosen size lands in it at once and the other confirmed
    // choices on OK. Declared before dialog, so it outlives every dialog open() builds.
    SharedState state;
    test::FakeServices services;
    QSize picture; // the size of the picture loaded in the main window
    // Declared after dir, state and services so it is destroyed first, while everything it was
    // built over still exists.
    std::unique_ptr<frmOptions> dialog;
    // Counted through the callback open() installs, so the count runs on across reopenings;
    // unwritableSettingsFileIsReported builds its own dialog with its own callback instead.
    int optionsSet = 0; // how often the dialog handed its confirmed choices over

    // Full path of system.txt in the session folder; the file does not exist until a confirmed
    // dialog writes it, which cancelKeepsTheChosenSizeOnly relies on.
    QString settingsFile() const { return dir.filePath(QStringLiteral("system.txt")); }

    // prepare runs after the first-run defaults, so it overrides only the fields it sets, and
    // before any dialog exists, so the first dialog opens on the adjusted state.
    explicit Session(const std::function<void(SharedState&)>& prepare = {})
    {
        ApplyFirstRunDefaults(state);
        if (prepare)
            prepare(state);
        open();
    }

    // Replaces any previous dialog with a fresh one built from the current state, as the next
    // opening in the program would; the returned reference is valid only until the next open() or
    // the end of the session.
    frmOptions& open()
    {
        // Destroy the old dialog before building the new one, so two dialogs never exist over the
        // same state at the same time.
        dialog.reset();
        // picture is passed only here, so a test that changes it must call open() again to see the
        // new size.
        dialog = std::make_unique<frmOptions>(state, services, settingsFile(), picture);
        // The callback captures this; it cannot outlive the session because the dialog is
        // destroyed before the counter it increments.
        dialog->optionsSet = [this] { ++optionsSet; };
        // Shown, so that visibility and keyboard focus behave as for a real window.
        dialog->show();
        return *dialog;
    }

    // Raw bytes of system.txt, or empty when it cannot be opened, so isEmpty() stands for "nothing
    // written" throughout the tests.
    QByteArray savedSettings() const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

// Each private slot is one QtTest case; a slot with a _data companion runs once per row of that
// table and fetches the columns by name with QFETCH.
class TestFrmOptions : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Rows are indices into the size list: width and height are the texts the state must hold
    // afterwards, boxes the text of both size boxes, frameEnabled and background whether the boxes
    // take typing. Example: row 2 expects 640 and 480 stored, empty boxes, a disabled frame and
    // grey boxes.
    void choosingAnEntry_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("width"); // stored at once; "typed" for the boxes' values left alone
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("boxes"); // text of both boxes afterwards
        QTest::addColumn<bool>("frameEnabled");
        QTest::addColumn<QColor>("background");
        // The desktop entry stores the primary screen's size, so its expected texts are computed
        // at run time rather than written into the table.
        const QString desktopW = QString::number(screenSize().width());
        const QString desktopH = QString::number(screenSize().height());
        // Width and height of presets 0 to 10, in the order of kCaptions; each pair matches the
        // numbers at the end of its caption.
        const char* sizes[][2] = {{"1024", "768"}, {"800", "600"}, {"640", "480"}, {"320", "240"},
                                  {"240", "320"},  {"750", "500"}, {"426", "320"}, {"320", "480"},
                                  {"480", "320"},  {"32", "32"},   {"96", "96"}};
        // All eleven presets expect empty, disabled, grey size boxes; the row name is just the
        // index.
        for (int i = 0; i < 11; ++i)
            QTest::addRow("%d", i) << i << sizes[i][0] << sizes[i][1] << "" << false << kGrey;
        // From the active look: "original" empties and disables but keeps the background.
        QTest::newRow("11 original") << 11 << "9999"
                                     << "9999"
                                     << "" << false << windowBackground();
        // Choosing the own-size entry again leaves the stored size alone (the marker survives) and
        // keeps the typed 12s in the enabled boxes.
        QTest::newRow("12 own size") << 12 << "typed"
                                     << "typed"
                                     << "12" << true << windowBackground();
        // Desktop stores the screen size but, unlike the presets, leaves the boxes enabled with
        // their typed text.
        QTest::newRow("13 desktop") << 13 << desktopW << desktopH << "12" << true << windowBackground();
    }
    // Every row starts from the same prepared look, so each check shows what a single change of
    // entry does to state and boxes.
    void choosingAnEntry()
    {
        QFETCH(int, index);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, boxes);
        QFETCH(bool, frameEnabled);
        QFETCH(QColor, background);
        Session session;
        frmOptions& dialog = *session.dialog;
        // Fourteen entries, as many as kCaptions holds; the caption check then ties each row's
        // index to its exact text.
        QCOMPARE(dialog.CB->count(), 14);
        QCOMPARE(dialog.CB->itemText(index), QString::fromUtf8(kCaptions[index]));

        // Start from the active look with typed numbers, as a user who typed a size and changed their mind.
        choose(dialog, 12);
        typeInto(dialog.txtW, QStringLiteral("12"));
        typeInto(dialog.txtH, QStringLiteral("12"));
        // The marker overwrites the stored size after the typing, so any later write of the size
        // by the dialog shows up as a changed text.
        session.state.NewWidth = QStringLiteral("typed");
        session.state.NewHeight = QStringLiteral("typed");

        // The choice alone, without OK, must already store caption and size in the state.
        choose(dialog, index);
        QCOMPARE(session.state.SizeCaption, QString::fromUtf8(kCaptions[index]));
        QCOMPARE(session.state.NewWidth.toText(), width);
        QCOMPARE(session.state.NewHeight.toText(), height);
        QCOMPARE(dialog.txtW->text(), boxes);
        QCOMPARE(dialog.txtH->text(), boxes);
        QCOMPARE(dialog.frameSize->isEnabled(), frameEnabled);
        // The box's Base colour is how the enabled and disabled looks are told apart.
        QCOMPARE(dialog.txtW->palette().color(QPalette::Base), background);
        QCOMPARE(dialog.txtH->palette().color(QPalette::Base), background);
    }

    // Each row feeds texts as system.txt would give them and states the dialog expected: selected
    // is the list index (-1 when the caption matches no entry), boxW and boxH the size box texts,
    // slider the quality position and option which optNew button is ticked.
    void openingRestoresTheSettings_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<int>("keepAspect");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("boxW");
        QTest::addColumn<QString>("boxH");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("option");
        // A known caption selects its entry; as a preset it leaves the boxes empty although the
        // state holds 640 x 480, and "n" ticks optNew[0].
        QTest::newRow("preset") << kCaptions[2] << "640"
                                << "480"
                                << "75"
                                << "n" << 1 << 2 << ""
                                << "" << 75 << 0;
        // The own-size caption fills the boxes from the stored size; "m" ticks optNew[1], and
        // KeepAspect 9 leaves Check1 clear because only 1 ticks it.
        QTest::newRow("typed size") << kCaptions[12] << "1280"
                                    << "1024"
                                    << "100"
                                    << "m" << 9 << 12 << "1280"
                                    << "1024" << 100 << 1;
        // All texts empty: nothing selected, the slider at 10, and the empty modify flag ticks
        // optNew[1], not optNew[0].
        QTest::newRow("no caption") << ""
                                    << "77"
                                    << "66"
                                    << ""
                                    << "" << 0 << -1 << ""
                                    << "" << 10 << 1;
        // A caption not in the list selects nothing; quality 9 shows as 10, and the unknown flag
        // "x" again ticks optNew[1].
        QTest::newRow("foreign caption") << "my size"
                                         << "77"
                                         << "66"
                                         << "9"
                                         << "x" << 1 << -1 << ""
                                         << "" << 10 << 1;
        // Quality 101 is not clamped to 100: the slider shows 10, the same as for an empty
        // quality.
        QTest::newRow("quality above range") << kCaptions[0] << "1024"
                                             << "768"
                                             << "101"
                                             << "n" << 1 << 0 << ""
                                             << "" << 10 << 0;
    }
    // The row's texts are applied before the dialog opens, so every check shows how opening reads
    // them.
    void openingRestoresTheSettings()
    {
        QFETCH(QString, caption);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, quality);
        QFETCH(QString, modify);
        QFETCH(int, keepAspect);
        QFETCH(int, selected);
        QFETCH(QString, boxW);
        QFETCH(QString, boxH);
        QFETCH(int, slider);
        QFETCH(int, option);
        Session session([&](SharedState& s) {
            s.SizeCaption = caption;
            s.NewWidth = width; // texts, as read from system.txt
            s.NewHeight = height;
            s.Quality = quality;
            s.ModifyFlag = modify;
            // KeepAspect is a qint16 in the state; the table holds an int for QFETCH.
            s.KeepAspect = qint16(keepAspect);
        });
        frmOptions& dialog = *session.dialog;
        QCOMPARE(dialog.CB->currentIndex(), selected);
        QCOMPARE(session.state.NewWidth.toText(), width); // unchanged whether restored or not
        QCOMPARE(dialog.txtW->text(), boxW);
        QCOMPARE(dialog.txtH->text(), boxH);
        // Only index 12 makes the size boxes editable; every other selection, -1 included, leaves
        // them disabled and grey.
        QCOMPARE(dialog.frameSize->isEnabled(), selected == 12);
        QCOMPARE(dialog.txtW->palette().color(QPalette::Base), selected == 12 ? windowBackground() : kGrey);
        QCOMPARE(dialog.Slider1->value(), slider);
        QCOMPARE(dialog.txtSlider->text(), QString::number(slider));
        QVERIFY(dialog.optNew[size_t(option)]->isChecked());
        // InitialModifyFlag is "n" only when optNew[0] is ticked; every other flag read in, empty
        // or unknown, counts as "m".
        QCOMPARE(dialog.InitialModifyFlag, option == 0 ? QStringLiteral("n") : QStringLiteral("m"));
        QCOMPARE(dialog.Check1->isChecked(), keepAspect == 1);
        // The dialog opens on its first page: the size frame shown, the second page hidden.
        QVERIFY(dialog.frmRes->isVisible());
        QVERIFY(!dialog.frm2->isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("select your options"));
        QCOMPARE(dialog.Label3->text(),
                 QStringLiteral("Select image scale and quality.\n Click 'more options' to add "
                                "text to your images or rename all images in a folder."));
    }

    // The size frame's title names the loaded picture's size only in image mode; folder mode and
    // no mode get the bare question.
    void sizeFrameNamesTheLoadedImage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("image") << "image"
                               << "Scale - what size do want the image to be? Current image is 1024 by 768";
        QTest::newRow("folder") << "folder"
                                << "Scale - what size do want the image to be?";
        QTest::newRow("nothing") << ""
                                 << "Scale - what size do want the image to be?";
    }
    // picture is set after the session's first dialog was built, so open() rebuilds the dialog to
    // pass 1024 x 768 in.
    void sizeFrameNamesTheLoadedImage()
    {
        QFETCH(QString, mode);
        QFETCH(QString, caption);
        Session session;
        session.picture = QSize(1024, 768);
        session.state.WorkMode = mode;
        QCOMPARE(session.open().frmRes->title(), caption);
    }

    // Keyboard moves of the slider reach the percent box at once: Home gives the minimum 10, one
    // Right step 11, End the maximum 100.
    void sliderReportsItsPosition()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        dialog.Slider1->setFocus();
        QTest::keyClick(dialog.Slider1, Qt::Key_Home);
        QCOMPARE(dialog.txtSlider->text(), QStringLiteral("10"));
        QTest::keyClick(dialog.Slider1, Qt::Key_Right);
        QCOMPARE(dialog.txtSlider->text(), QStringLiteral("11"));
        QTest::keyClick(dialog.Slider1, Qt::Key_End);
        QCOMPARE(dialog.txtSlider->text(), QStringLiteral("100"));
    }

    // The percent box beside the slider takes typed digits and moves the slider with them; what cannot
    // be a quality gives way to the slider's position when the box is left.
    void qualityBoxTakesTypedDigits()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        QVERIFY(!dialog.txtSlider->isReadOnly());
        // Wait for an active window, or setFocus and the later focus change would not produce real
        // focus events.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.txtSlider->setFocus();
        // The letter in "7a5" is dropped as it is typed, leaving 75, which moves the slider with
        // it.
        test::typeInto(dialog.txtSlider, QStringLiteral("7a5"));
        QCOMPARE(dialog.txtSlider->text(), QStringLiteral("75"));
        QCOMPARE(dialog.Slider1->value(), 75);
        // A lone 5 is below the slider's minimum of 10, so the slider keeps 75.
        test::typeInto(dialog.txtSlider, QStringLiteral("5"));
        QCOMPARE(dialog.Slider1->value(), 75); // not a quality (yet)
        // Moving focus away is what puts the slider's position back into the box, replacing the 5
        // with 75.
        dialog.Check1->setFocus();
        QCOMPARE(dialog.txtSlider->text(), QStringLiteral("75"));
        // Typing past the top still ends on a quality: 1000 leaves 100 in the box and on the
        // slider, and OK then stores that text.
        test::typeInto(dialog.txtSlider, QStringLiteral("1000"));
        QCOMPARE(dialog.txtSlider->text(), QStringLiteral("100"));
        QCOMPARE(dialog.Slider1->value(), 100);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QCOMPARE(session.state.Quality, QStringLiteral("100"));
    }

    // Enter presses the focused button and nothing else: a number ended with Enter is not stored by
    // accident. Escape closes as "Cancel" does.
    void enterAndEscape()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        // Key clicks below go to real focused widgets only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Own size enables the size boxes, so txtW can take focus and Enter in it is a real test.
        choose(dialog, 12);
        // Return and Enter in each of these must neither confirm nor close the dialog; the object
        // name in the failure message says which control let one through.
        for (QWidget* box :
             std::initializer_list<QWidget*>{dialog.txtW, dialog.txtSlider, dialog.CB, dialog.Check1}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
            QVERIFY2(dialog.isVisible(), qPrintable(box->objectName()));
        }
        // Nothing was confirmed: no hand-over and no system.txt.
        QCOMPARE(session.optionsSet, 0);
        QVERIFY(session.savedSettings().isEmpty());

        // On the focused more-options button Enter presses it: Return shows the second page and
        // Enter switches back.
        dialog.btnMore->setFocus();
        QTest::keyClick(dialog.btnMore, Qt::Key_Return);
        QVERIFY(dialog.frm2->isVisible());
        QTest::keyClick(dialog.btnMore, Qt::Key_Enter);
        QVERIFY(dialog.frmRes->isVisible());

        // Escape from the percent box hides the dialog without handing over or saving anything.
        dialog.txtSlider->setFocus();
        QTest::keyClick(dialog.txtSlider, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(session.optionsSet, 0);
        QVERIFY(session.savedSettings().isEmpty());

        // A fresh dialog shows that Enter on the focused OK button does confirm, once, and writes
        // system.txt.
        frmOptions& again = session.open();
        QVERIFY(QTest::qWaitForWindowActive(&again));
        again.btnOK->setFocus();
        QTest::keyClick(again.btnOK, Qt::Key_Return);
        QVERIFY(!again.isVisible());
        QCOMPARE(session.optionsSet, 1);
        QVERIFY(!session.savedSettings().isEmpty());
    }

    // Each row picks an entry, types a size, sets quality, keep-aspect and the modify option, then
    // gives the exact bytes of system.txt: nine CRLF-ended lines, where <r is followed by the size
    // and caption and <n, <c and <a each by one value.
    void setOptionsStoresAndSaves_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typedW");
        QTest::addColumn<QString>("typedH");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("option");
        QTest::addColumn<QByteArray>("file");
        // Keep off writes " 0 " after <a and optNew[1] writes m; the size line holds the preset's
        // 640 480, not the empty typed boxes.
        QTest::newRow("preset, stretch, modify")
            << 2 << ""
            << "" << 80 << false << 1
            << QByteArray(
                   "<r\r\n640 480\r\nemail small:     fills around quarter of screen 640 x 480\r\n<n\r\nm\r\n"
                   "<c\r\n80\r\n<a\r\n 0 \r\n");
        // Own size: the typed 1280 and 1024 become the size line; keep on writes " 1 " and
        // optNew[0] writes n.
        QTest::newRow("typed size")
            << 12 << "1280"
            << "1024" << 55 << true << 0
            << QByteArray("<r\r\n1280 1024\r\nSpecify my own size\r\n<n\r\nn\r\n<c\r\n55\r\n<a\r\n"
                          " 1 \r\n");
        // Original writes 9999 for both sides with its full caption, blanks included.
        QTest::newRow("keep original")
            << 11 << ""
            << "" << 100 << true << 0
            << QByteArray("<r\r\n9999 9999\r\noriginal:          keep the original size\r\n<n\r\n"
                          "n\r\n<c\r\n100\r\n<a\r\n 1 \r\n");
    }
    void setOptionsStoresAndSaves()
    {
        QFETCH(int, index);
        QFETCH(QString, typedW);
        QFETCH(QString, typedH);
        QFETCH(int, quality);
        QFETCH(bool, keep);
        QFETCH(int, option);
        QFETCH(QByteArray, file);
        Session session;
        frmOptions& dialog = *session.dialog;
        choose(dialog, index);
        typeInto(dialog.txtW, typedW);
        typeInto(dialog.txtH, typedH);
        // Set directly rather than by keys; OK must still take the slider's value as the quality.
        dialog.Slider1->setValue(quality);
        dialog.Check1->setChecked(keep);
        dialog.optNew[size_t(option)]->setChecked(true);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // A successful write shows no message.
        QVERIFY(session.services.messages.isEmpty());
        QCOMPARE(session.savedSettings(), file);
        QCOMPARE(session.optionsSet, 1);
        // In the state an unticked keep-aspect is 9, while the file carries 0, which the read-back
        // below expects; the two forms differ.
        QCOMPARE(session.state.KeepAspect, qint16(keep ? 1 : 9));

        // What was saved is what the next start reads back.
        SharedState next;
        // Start from 1 so a read that left KeepAspect untouched would fail the keep-off rows,
        // which expect 0.
        next.KeepAspect = 1;
        // Read through the same reader a next start uses, so writer and reader must agree line for
        // line.
        QVERIFY(ReadSettingsFile(session.settingsFile(), next));
        QCOMPARE(next.NewWidth.toText(), session.state.NewWidth.toText());
        QCOMPARE(next.NewHeight.toText(), session.state.NewHeight.toText());
        QCOMPARE(next.SizeCaption, QString::fromUtf8(kCaptions[index]));
        QCOMPARE(next.Quality, QString::number(quality));
        QCOMPARE(next.ModifyFlag, session.state.ModifyFlag);
        QCOMPARE(next.KeepAspect, qint16(keep ? 1 : 0));
    }

    // Width is checked before height, so with both boxes empty only the width message appears.
    void emptyTypedSizeIsRefused_data()
    {
        QTest::addColumn<QString>("typedW");
        QTest::addColumn<QString>("typedH");
        QTest::addColumn<QString>("message");
        QTest::newRow("no width") << ""
                                  << "480"
                                  << "Please enter a whole number for the Width";
        QTest::newRow("no height") << "640"
                                   << ""
                                   << "Please enter a whole number for the Height";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "Please enter a whole number for the Width";
    }
    void emptyTypedSizeIsRefused()
    {
        QFETCH(QString, typedW);
        QFETCH(QString, typedH);
        QFETCH(QString, message);
        Session session;
        frmOptions& dialog = *session.dialog;
        // Own size is the entry whose typed boxes count on OK.
        choose(dialog, 12);
        typeInto(dialog.txtW, typedW);
        typeInto(dialog.txtH, typedH);
        // Quality is set to 90, yet after the refusal the state still holds the first-run 75: a
        // refused OK stores nothing at all.
        dialog.Slider1->setValue(90);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);

        // Exactly one message, and the dialog stays open for correction.
        QCOMPARE(session.services.messages, QStringList{message});
        QVERIFY(dialog.isVisible());
        QCOMPARE(session.state.NewWidth.toText(), QStringLiteral("800")); // the first-run size stands
        QCOMPARE(session.state.Quality, QStringLiteral("75"));
        QVERIFY(session.savedSettings().isEmpty());
        QCOMPARE(session.optionsSet, 0);

        // Filling the box lets the same press through.
        typeInto(dialog.txtW, QStringLiteral("640"));
        typeInto(dialog.txtH, QStringLiteral("480"));
        // The same dialog accepts once both boxes hold numbers; the file then starts with the
        // typed size and the own-size caption.
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(session.savedSettings().startsWith("<r\r\n640 480\r\nSpecify my own size\r\n"));
        QCOMPARE(session.optionsSet, 1);
    }

    // Choosing an entry stores size and caption at once, so Cancel cannot take them back; slider
    // and modify option wait for OK and stay at the first-run 75 and n.
    void cancelKeepsTheChosenSizeOnly()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        choose(dialog, 0);
        dialog.Slider1->setValue(30);
        dialog.optNew[1]->setChecked(true);
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(session.state.NewWidth.toText(), QStringLiteral("1024"));
        QCOMPARE(session.state.NewHeight.toText(), QStringLiteral("768"));
        QCOMPARE(session.state.SizeCaption, QString::fromUtf8(kCaptions[0]));
        QCOMPARE(session.state.Quality, QStringLiteral("75"));
        QCOMPARE(session.state.ModifyFlag, QStringLiteral("n"));
        QCOMPARE(session.optionsSet, 0);
        // Cancel writes no system.txt at all.
        QVERIFY(!QFile::exists(session.settingsFile()));
    }

    void unwritableSettingsFileIsReported()
    {
        Session session;
        // The program folder's place is taken by a plain file, so system.txt cannot be written.
        QFile blocker(session.dir.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Built directly, not through Session, so the settings path can lie under the blocking
        // file; declared after session, it is destroyed before the state and services it uses.
        frmOptions dialog(session.state, session.services,
                          session.dir.filePath(QStringLiteral("blocked/system.txt")), QSize());
        // The choices are handed over before the message, so the main window shows them behind it.
        QList<qsizetype> messagesWhenSet;
        // Records how many messages existed each time the choices are handed over; expecting {0}
        // proves the hand-over came before the message and happened once.
        dialog.optionsSet = [&] { messagesWhenSet << session.services.messages.size(); };
        dialog.show();
        choose(dialog, 2);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);

        // The failed write gives a single message, yet the chosen size is in the state and the
        // dialog counts as accepted.
        QCOMPARE(session.services.messages.size(), 1);
        QVERIFY2(session.services.messages[0].startsWith(QStringLiteral("Your settings could not be saved")),
                 qPrintable(session.services.messages[0]));
        QCOMPARE(messagesWhenSet, QList<qsizetype>{0});
        QCOMPARE(session.state.NewWidth.toText(), QStringLiteral("640"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Switching pages hides the first page's three frames and shows frm2, then back again, without
    // touching the chosen entry, the quality or the window size.
    void moreOptionsSwitchesPages()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        choose(dialog, 3);
        dialog.Slider1->setValue(42);
        QTest::mouseClick(dialog.btnMore, Qt::LeftButton);
        QVERIFY(dialog.frm2->isVisible());
        for (QGroupBox* frame : {dialog.frmRes, dialog.frmCompression, dialog.frmNew})
            QVERIFY(!frame->isVisible());
        // Size on the second page; coming back must not change it, so the window keeps one size
        // across pages.
        const QSize sizeOnPageTwo = dialog.size();
        QTest::mouseClick(dialog.btnMore, Qt::LeftButton);
        QVERIFY(dialog.frmRes->isVisible() && dialog.frmCompression->isVisible() &&
                dialog.frmNew->isVisible());
        QVERIFY(!dialog.frm2->isVisible());
        // Back on the first page the button reads "more options" again.
        QCOMPARE(dialog.btnMore->text(), QStringLiteral("more options"));
        QCOMPARE(dialog.CB->currentIndex(), 3);
        QCOMPARE(dialog.txtSlider->text(), QStringLiteral("42"));
        QCOMPARE(dialog.size(), sizeOnPageTwo);
    }

    // Ticking the watermark box on the second page shows the font frame filled with defaults: the
    // default family, size 12, black, position 10,10, the sample text and angle 0.
    void tickingTheWatermarkShowsDefaults()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        QTest::mouseClick(dialog.btnMore, Qt::LeftButton);
        QVERIFY(!dialog.frmFont->isVisible());
        dialog.CheckText->setChecked(true);
        QVERIFY(dialog.frmFont->isVisible());
        QCOMPARE(dialog.lblFontname->text(), QStringLiteral("Arial"));
        QCOMPARE(dialog.lblFontSize->text(), QStringLiteral("12"));
        QCOMPARE(dialog.lblFontColor->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(dialog.txtX->text(), QStringLiteral("10"));
        QCOMPARE(dialog.txtY->text(), QStringLiteral("10"));
        QCOMPARE(dialog.txtText->text(), QStringLiteral("type text in here"));
        QCOMPARE(dialog.txtR->text(), QStringLiteral("0"));
        QVERIFY(!session.state.WatermarkOn); // switched on only by a capture
    }

    void watermarkIsCapturedAndRestored()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        showSecondPage(dialog);
        dialog.CheckText->setChecked(true);
        // The font dialog's answer is queued before the click: family, size 10.5, both style flags
        // on and the colour number 0x0000FF.
        session.services.fontAnswers.enqueue(
            FontChoice{QStringLiteral("DejaVu Serif"), 10.5, true, true, 0x0000FF});
        QTest::mouseClick(dialog.btnShowFont, Qt::LeftButton);
        // One request, opened on the default family because nothing had been chosen before.
        QCOMPARE(session.services.fontRequests.size(), 1);
        QCOMPARE(session.services.fontRequests.last().family, QStringLiteral("Arial"));
        QCOMPARE(dialog.lblFontname->text(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(dialog.lblFontSize->text(), QStringLiteral("10.5"));
        // The stored number 0x0000FF shows as QColor(255, 0, 0) on the label; the number itself is
        // checked unchanged after OK.
        QCOMPARE(dialog.lblFontColor->palette().color(QPalette::Window), QColor(255, 0, 0));
        typeInto(dialog.txtText, QStringLiteral("Hello"));
        typeInto(dialog.txtX, QStringLiteral("25"));
        typeInto(dialog.txtY, QStringLiteral("30"));
        typeInto(dialog.txtR, QStringLiteral("45"));
        // OK captures the watermark: it switches on and every field moves into the state.
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);

        const SharedState& s = session.state;
        QVERIFY(s.WatermarkOn);
        QCOMPARE(s.WatermarkFont.toText(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(s.WatermarkSize, 10); // 10.5 goes to the even neighbour
        QCOMPARE(s.WatermarkColor.toNumber(), double(0x0000FF));
        QCOMPARE(s.WatermarkText.toText(), QStringLiteral("Hello"));
        QCOMPARE(s.WatermarkX.toText(), QStringLiteral("25"));
        // WatermarkY is held as a number, while X and the angle are held as text.
        QCOMPARE(s.WatermarkY, qint16(30));
        QCOMPARE(s.WatermarkAngle.toText(), QStringLiteral("45"));

        // The reopened dialog reads the state, so it shows the rounded size 10 rather than the
        // 10.5 chosen.
        frmOptions& again = session.open();
        showSecondPage(again);
        QVERIFY(again.CheckText->isChecked());
        // isVisibleTo checks that the font frame is shown within the dialog, since the box came
        // back ticked.
        QVERIFY(again.frmFont->isVisibleTo(&again));
        QCOMPARE(again.lblFontname->text(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(again.lblFontSize->text(), QStringLiteral("10"));
        QCOMPARE(again.txtText->text(), QStringLiteral("Hello"));
        QCOMPARE(again.txtX->text(), QStringLiteral("25"));
        QCOMPARE(again.txtY->text(), QStringLiteral("30"));
        QCOMPARE(again.txtR->text(), QStringLiteral("45"));
        // A cancelled font dialog opened on the kept values, bold and italic included, and changes nothing.
        QTest::mouseClick(again.btnShowFont, Qt::LeftButton);
        // The second request carries the kept family, style flags and colour; with no answer
        // queued, the labels must keep what was captured.
        QCOMPARE(session.services.fontRequests.size(), 2);
        const FontChoice asked = session.services.fontRequests.last();
        QVERIFY(asked.bold && asked.italic);
        QCOMPARE(asked.color, quint32(0x0000FF));
        QCOMPARE(again.lblFontname->text(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(again.lblFontColor->palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    // Angles of 360 or more, and an empty angle, come back as 0; 0 and 359 pass unchanged; empty
    // positions come back as 0. Example: 999 shows as 0, not the 279 a wrap-around would give.
    void captureCorrectsAngleAndPositions_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("shownX");
        QTest::addColumn<QString>("shownY");
        QTest::addColumn<QString>("shownAngle");
        QTest::newRow("angle 0") << "10"
                                 << "10"
                                 << "0"
                                 << "10"
                                 << "10"
                                 << "0";
        QTest::newRow("angle 359") << "10"
                                   << "10"
                                   << "359"
                                   << "10"
                                   << "10"
                                   << "359";
        QTest::newRow("angle 360") << "10"
                                   << "10"
                                   << "360"
                                   << "10"
                                   << "10"
                                   << "0";
        QTest::newRow("angle 999") << "10"
                                   << "10"
                                   << "999"
                                   << "10"
                                   << "10"
                                   << "0";
        QTest::newRow("angle empty") << "10"
                                     << "10"
                                     << ""
                                     << "10"
                                     << "10"
                                     << "0";
        QTest::newRow("positions empty") << ""
                                         << ""
                                         << "90"
                                         << "0"
                                         << "0"
                                         << "90";
    }
    void captureCorrectsAngleAndPositions()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, angle);
        QFETCH(QString, shownX);
        QFETCH(QString, shownY);
        QFETCH(QString, shownAngle);
        // Preview needs image mode, so the session opens in it.
        Session session([](SharedState& s) { s.WorkMode = QStringLiteral("image"); });
        frmOptions& dialog = *session.dialog;
        int previews = 0;
        // Counts the preview runs the button starts, in place of a real preview.
        dialog.runPreview = [&] { ++previews; };
        showSecondPage(dialog);
        dialog.CheckText->setChecked(true);
        typeInto(dialog.txtX, x);
        typeInto(dialog.txtY, y);
        typeInto(dialog.txtR, angle);
        // Preview corrects the boxes and captures them into the state, then runs the preview once.
        QTest::mouseClick(dialog.btnPreview, Qt::LeftButton);
        QCOMPARE(previews, 1);
        QCOMPARE(dialog.txtX->text(), shownX);
        QCOMPARE(dialog.txtY->text(), shownY);
        QCOMPARE(dialog.txtR->text(), shownAngle);
        QCOMPARE(session.state.WatermarkX.toText(), shownX);
        // An empty Y becomes 0 both in the box and as the stored number; toInt turns the row's
        // text into that number.
        QCOMPARE(session.state.WatermarkY, qint16(shownY.toInt()));
        QCOMPARE(session.state.WatermarkAngle.toText(), shownAngle);
    }

    // Modes other than image; each must refuse Preview.
    void setAndPreviewNeedsALoadedImage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("nothing loaded") << "";
        QTest::newRow("folder") << "folder";
        QTest::newRow("screen") << "screen";
    }
    // Each of these modes refuses Preview with one message: no preview runs, the watermark stays
    // off and the dialog stays open.
    void setAndPreviewNeedsALoadedImage()
    {
        QFETCH(QString, mode);
        Session session([&](SharedState& s) { s.WorkMode = mode; });
        frmOptions& dialog = *session.dialog;
        int previews = 0;
        dialog.runPreview = [&] { ++previews; };
        showSecondPage(dialog);
        dialog.CheckText->setChecked(true);
        QTest::mouseClick(dialog.btnPreview, Qt::LeftButton);
        QCOMPARE(
            session.services.messages,
            QStringList{QStringLiteral("No Image selected. Load a single image first on the main menu")});
        QCOMPARE(previews, 0);
        QVERIFY(!session.state.WatermarkOn);
        QVERIFY(dialog.isVisible());
    }

    void untickingSwitchesTheWatermarkOffAtOnce()
    {
        // The state starts with a watermark switched on, so the dialog opens ticked and filled
        // from it.
        Session session([](SharedState& s) {
            s.WatermarkOn = true;
            s.WatermarkFont = QStringLiteral("DejaVu Sans");
            s.WatermarkSize = 20;
            s.WatermarkText = QStringLiteral("kept");
            s.WatermarkX = QStringLiteral("5");
            s.WatermarkY = 6;
            s.WatermarkAngle = QStringLiteral("7");
        });
        frmOptions& dialog = *session.dialog;
        QVERIFY(dialog.CheckText->isChecked());
        QCOMPARE(dialog.lblFontname->text(), QStringLiteral("DejaVu Sans"));
        // Unticking writes WatermarkOn false into the state at once, before any OK.
        dialog.CheckText->setChecked(false);
        QVERIFY(!session.state.WatermarkOn);
        QVERIFY(!dialog.frmFont->isVisibleTo(&dialog));
        dialog.CheckText->setChecked(true); // now from the defaults
        QCOMPARE(dialog.lblFontname->text(), QStringLiteral("Arial"));
        QCOMPARE(dialog.txtX->text(), QStringLiteral("10"));
        // The sample text is not reset by re-ticking: the kept text stays while font and position
        // return to their defaults.
        QCOMPARE(dialog.txtText->text(), QStringLiteral("kept"));
        // Cancel does not bring the switched-off watermark back: the untick had already taken
        // effect.
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        QVERIFY(!session.state.WatermarkOn);
        QCOMPARE(session.state.WatermarkText.toText(), QStringLiteral("kept"));
    }

    // Each row types into one named box and states what it keeps: digits only, at most four in the
    // width box and three in the top position. Example: "-45.5" in the angle box keeps 455.
    void numberBoxesTakeDigitsOnly_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("width") << "txtW"
                               << "1a2-3.4"
                               << "1234";
        QTest::newRow("width at most four") << "txtW"
                                            << "98765"
                                            << "9876";
        QTest::newRow("height with blank and sign") << "txtH"
                                                    << " +7 "
                                                    << "7";
        QTest::newRow("left position") << "txtX"
                                       << "x9,9"
                                       << "99";
        QTest::newRow("top position at most three") << "txtY"
                                                    << "1234"
                                                    << "123";
        QTest::newRow("angle") << "txtR"
                               << "-45.5"
                               << "455";
    }
    void numberBoxesTakeDigitsOnly()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Session session;
        frmOptions& dialog = *session.dialog;
        // Own size and the watermark tick enable every box the table names.
        choose(dialog, 12);
        dialog.CheckText->setChecked(true);
        auto* edit = dialog.findChild<QLineEdit*>(box);
        QVERIFY(edit);
        typeInto(edit, typed);
        QCOMPARE(edit->text(), shown);
        // Backspace still works and takes the last kept digit.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), shown.chopped(1));
        // Refused characters in these boxes are dropped silently, unlike in the rename box.
        QVERIFY(session.services.messages.isEmpty());
        // Pasted text cannot bring other characters in either.
        edit->clear();
        // Inserting "12a" in one piece leaves the box empty: the whole insert is refused, not just
        // the letter.
        edit->insert(QStringLiteral("12a"));
        QCOMPARE(edit->text(), QString());
    }

    // A key press with its text and modifiers; refused means the text is not added and one message
    // appears. Only the letter and the digit go through.
    void baseNameTakesLettersAndDigits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << 0 << false;
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << 0 << false;
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << 0 << true;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << 0 << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << 0 << true;
        QTest::newRow("underscore") << int(Qt::Key_Underscore) << "_" << int(Qt::ShiftModifier) << true;
        QTest::newRow("paste") << int(Qt::Key_V) << QString(QChar(0x16)) << int(Qt::ControlModifier) << true;
        QTest::newRow("accented letter") << int(Qt::Key_Eacute) << QString(QChar(0xE9)) << 0 << true;
    }
    void baseNameTakesLettersAndDigits()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, refused);
        Session session;
        frmOptions& dialog = *session.dialog;
        // The clipboard holds a space, so a paste that went through would bring a refused
        // character in.
        QGuiApplication::clipboard()->setText(QStringLiteral("a b"));
        dialog.txtNewname->setText(QStringLiteral("Pic"));
        dialog.txtNewname->setFocus();
        // Sent as a raw key event so its text, not just the key code, reaches the box's filter.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(dialog.txtNewname, &press);
        QCOMPARE(dialog.txtNewname->text(), refused ? QStringLiteral("Pic") : QStringLiteral("Pic") + text);
        QCOMPARE(session.services.messages,
                 refused
                     ? QStringList{QStringLiteral("only alphanumeric characters are allowed in filenames")}
                     : QStringList());
        QVERIFY(dialog.isVisible()); // Enter did not confirm the dialog
        // Backspace passes without another message, so the count stays where the press left it.
        QTest::keyClick(dialog.txtNewname, Qt::Key_Backspace);
        QCOMPARE(session.services.messages.size(), refused ? 1 : 0);
    }

    // Editing shortcuts are no typing: Ctrl+A selects everything (so retyping replaces the quality instead
    // of adding to it), Ctrl+C, Ctrl+V and Ctrl+Z work, and the rename box no longer calls Ctrl+A a wrong
    // character. The key events carry the control characters a desktop sends with them.
    void editingShortcutsPassTheKeyFilters()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        choose(dialog, 12); // "Specify my own size": the size boxes take typing
        // Cleared so the undo below has an empty text to return to.
        dialog.txtW->clear();
        const auto shortcut = [](QLineEdit* box, Qt::Key key, char control) {
            box->setFocus();
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(control)));
            QApplication::sendEvent(box, &press);
        };
        QLineEdit* quality = dialog.txtSlider;
        quality->setText(QStringLiteral("70"));
        // Ctrl+A selects the 70, so the typed 10 replaces it instead of making 7010.
        shortcut(quality, Qt::Key_A, 0x01);
        QTest::keyClicks(quality, QStringLiteral("10"));
        QCOMPARE(quality->text(), QStringLiteral("10"));
        shortcut(quality, Qt::Key_A, 0x01);
        shortcut(quality, Qt::Key_C, 0x03);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10"));
        // Pasting 10 into the cleared width box passes its digit filter.
        shortcut(dialog.txtW, Qt::Key_V, 0x16);
        QCOMPARE(dialog.txtW->text(), QStringLiteral("10"));
        // Undo takes the paste away and leaves the box empty again.
        shortcut(dialog.txtW, Qt::Key_Z, 0x1a);
        QCOMPARE(dialog.txtW->text(), QString());
        QVERIFY(session.services.messages.isEmpty());

        dialog.txtNewname->setText(QStringLiteral("Holiday"));
        // In the rename box Ctrl+A selects everything and gives no wrong-character message.
        shortcut(dialog.txtNewname, Qt::Key_A, 0x01);
        QCOMPARE(dialog.txtNewname->selectedText(), QStringLiteral("Holiday"));
        shortcut(dialog.txtNewname, Qt::Key_C, 0x03);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Holiday"));
        QVERIFY(session.services.messages.isEmpty());
    }

    // The choices beyond system.txt: shown as brimvale.conf has them, saved there on "set options" and
    // shown again at the next opening; system.txt keeps its nine lines.
    void newChoicesAreSavedBesideTheSettings()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        QVERIFY(!dialog.chkNeverEnlarge->isChecked());
        QVERIFY(!dialog.chkNeverLarger->isChecked());
        QCOMPARE(dialog.chkNeverLarger->accessibleName(), QStringLiteral("Never larger than the original"));
        QCOMPARE(dialog.spinMaxKb->value(), 0);
        // A maximum of 0 shows the words "no limit" instead of a number.
        QCOMPARE(dialog.spinMaxKb->text(), QStringLiteral("no limit"));
        // Keeping replaced files in the trash starts ticked; the other new choices start off.
        QVERIFY(dialog.chkTrash->isChecked());

        dialog.chkNeverEnlarge->setFocus();
        // Ticked with Space on the focused box, as a keyboard user would.
        QTest::keyClick(dialog.chkNeverEnlarge, Qt::Key_Space);
        dialog.chkNeverLarger->setFocus();
        QTest::keyClick(dialog.chkNeverLarger, Qt::Key_Space);
        dialog.chkTrash->setChecked(false);
        QCOMPARE(dialog.cboMetadata->currentText(), QStringLiteral("Keep everything but the location"));
        dialog.cboMetadata->setCurrentIndex(2); // "Remove everything"
        dialog.spinMaxKb->setFocus();
        // Select the 0 first so the typed digits replace it.
        dialog.spinMaxKb->selectAll();
        QTest::keyClicks(dialog.spinMaxKb, QStringLiteral("250"));
        // Tab leaves the spin box so the typed 250 is committed before OK.
        QTest::keyClick(dialog.spinMaxKb, Qt::Key_Tab);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QVERIFY(session.services.messages.isEmpty());

        // Read back through the extra-settings reader from the same folder as system.txt.
        const ExtraSettings saved = ReadExtraSettings(session.dir.filePath(QStringLiteral("brimvale.conf")));
        QVERIFY(saved.neverEnlarge);
        QVERIFY(saved.neverLarger);
        QCOMPARE(saved.maxKb, 250);
        QVERIFY(!saved.keepReplacedInTrash);
        QVERIFY(saved.metadata == MetadataChoice::RemoveAll);
        // The state holds exactly what the file holds.
        QVERIFY(session.state.Extra == saved);
        QCOMPARE(session.savedSettings().count("\r\n"), 9);

        frmOptions& again = session.open();
        QVERIFY(again.chkNeverEnlarge->isChecked());
        QVERIFY(again.chkNeverLarger->isChecked());
        // A nonzero maximum shows as "at most 250 KB".
        QCOMPARE(again.spinMaxKb->text(), QStringLiteral("at most 250 KB"));
        QVERIFY(!again.chkTrash->isChecked());
        QCOMPARE(again.cboMetadata->currentText(), QStringLiteral("Remove everything"));
    }

    // Kept dates and the logo: off at first, chosen on the second page (the logo's file through the open
    // dialog), saved to brimvale.conf on "set options" and shown again at the next opening; "none" clears
    // the logo.
    void datesAndLogoAreSavedBesideTheSettings()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        QTest::mouseClick(dialog.btnMore, Qt::LeftButton);
        QVERIFY(!dialog.chkKeepDates->isChecked());
        QCOMPARE(dialog.chkKeepDates->accessibleName(), QStringLiteral("Keep the files' dates"));
        QVERIFY(dialog.txtLogo->text().isEmpty());
        QCOMPARE(dialog.cboLogoAnchor->currentText(), QStringLiteral("bottom right"));
        // The logo starts anchored at the bottom right with size 20.
        QCOMPARE(dialog.spinLogoSize->value(), 20);

        dialog.chkKeepDates->setFocus();
        QTest::keyClick(dialog.chkKeepDates, Qt::Key_Space);
        QTest::mouseClick(dialog.btnLogo, Qt::LeftButton); // cancelled: nothing chosen
        QVERIFY(dialog.txtLogo->text().isEmpty());
        // The answer is queued only now, so the second click receives it.
        session.services.openFileAnswers.enqueue(QStringLiteral("/marks/logo.svg"));
        QTest::mouseClick(dialog.btnLogo, Qt::LeftButton);
        // The file dialog carries the logo title.
        QCOMPARE(session.services.openFileTitles.last(), QStringLiteral("Select a logo"));
        QCOMPARE(dialog.txtLogo->text(), QStringLiteral("/marks/logo.svg"));
        dialog.cboLogoAnchor->setCurrentIndex(0); // "top left"
        dialog.spinLogoMargin->setValue(5);
        dialog.spinLogoSize->setValue(12);
        dialog.spinLogoOpacity->setValue(40);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QVERIFY(session.services.messages.isEmpty());

        const ExtraSettings saved = ReadExtraSettings(session.dir.filePath(QStringLiteral("brimvale.conf")));
        QVERIFY(saved.keepDates);
        QCOMPARE(saved.logo.path, QStringLiteral("/marks/logo.svg"));
        QVERIFY(saved.logo.anchor == LogoAnchor::TopLeft);
        QCOMPARE(saved.logo.marginPercent, 5);
        QCOMPARE(saved.logo.sizePercent, 12);
        QCOMPARE(saved.logo.opacityPercent, 40);
        QVERIFY(session.state.Extra == saved);

        frmOptions& again = session.open();
        QVERIFY(again.chkKeepDates->isChecked());
        QCOMPARE(again.txtLogo->text(), QStringLiteral("/marks/logo.svg"));
        QCOMPARE(again.cboLogoAnchor->currentText(), QStringLiteral("top left"));
        QCOMPARE(again.spinLogoOpacity->value(), 40);
        QTest::mouseClick(again.btnMore, Qt::LeftButton);
        // The "none" button clears the logo; OK then stores and saves it as off.
        QTest::mouseClick(again.btnNoLogo, Qt::LeftButton);
        QTest::mouseClick(again.btnOK, Qt::LeftButton);
        QVERIFY(!session.state.Extra.logo.isOn());
        QVERIFY(!ReadExtraSettings(session.dir.filePath(QStringLiteral("brimvale.conf"))).logo.isOn());
    }

    // Subfolders: both off at first, the folder structure available only with subfolders included; saved
    // to brimvale.conf on "set options" and shown again at the next opening.
    void subfolderChoicesAreSavedBesideTheSettings()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        QTest::mouseClick(dialog.btnMore, Qt::LeftButton);
        QVERIFY(dialog.chkSubfolders->isVisible());
        QVERIFY(!dialog.chkSubfolders->isChecked());
        QVERIFY(!dialog.chkKeepStructure->isChecked());
        // Keep structure starts disabled because subfolders start off.
        QVERIFY(!dialog.chkKeepStructure->isEnabled());
        dialog.chkSubfolders->setFocus();
        QTest::keyClick(dialog.chkSubfolders, Qt::Key_Space);
        // Ticking subfolders enables keep structure.
        QVERIFY(dialog.chkKeepStructure->isEnabled());
        dialog.chkKeepStructure->setFocus();
        QTest::keyClick(dialog.chkKeepStructure, Qt::Key_Space);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QVERIFY(session.services.messages.isEmpty());

        const ExtraSettings saved = ReadExtraSettings(session.dir.filePath(QStringLiteral("brimvale.conf")));
        QVERIFY(saved.includeSubfolders);
        QVERIFY(saved.keepStructure);
        QVERIFY(session.state.Extra == saved);

        frmOptions& again = session.open();
        QVERIFY(again.chkSubfolders->isChecked());
        QVERIFY(again.chkKeepStructure->isChecked());
        QVERIFY(again.chkKeepStructure->isEnabled());
        QTest::mouseClick(again.btnMore, Qt::LeftButton);
        again.chkSubfolders->setFocus();
        QTest::keyClick(again.chkSubfolders, Qt::Key_Space);
        // Unticking subfolders disables keep structure again.
        QVERIFY(!again.chkKeepStructure->isEnabled());
        QTest::mouseClick(again.btnOK, Qt::LeftButton);
        // The unticked subfolders are saved as off.
        QVERIFY(!ReadExtraSettings(session.dir.filePath(QStringLiteral("brimvale.conf"))).includeSubfolders);
    }

    // The folder for new files is chosen through the folder browser, kept in brimvale.conf, shown again
    // at the next opening, and given up with its own button; Cancel keeps what was there.
    void outputFolderIsChosenAndRemembered()
    {
        Session session;
        // A second temporary folder to choose; its path is the answer queued for the folder
        // browser.
        QTemporaryDir elsewhere;
        session.services.folderAnswers.enqueue(elsewhere.path());
        QTest::mouseClick(session.dialog->btnOutFolder, Qt::LeftButton);
        // One browser request, carrying this title.
        QCOMPARE(session.services.folderTitles, QStringList{"Select the folder for new files"});
        QCOMPARE(session.dialog->txtOutFolder->text(), elsewhere.path());
        QTest::mouseClick(session.dialog->btnOK, Qt::LeftButton);
        QCOMPARE(session.state.Extra.outputFolder, elsewhere.path());
        QCOMPARE(ReadExtraSettings(session.dir.filePath(QStringLiteral("brimvale.conf"))).outputFolder,
                 elsewhere.path());

        frmOptions& again = session.open();
        QCOMPARE(again.txtOutFolder->text(), elsewhere.path());
        // Clear, then Cancel: the state keeps the folder, so clearing takes effect only through
        // OK.
        QTest::mouseClick(again.btnOutFolderClear, Qt::LeftButton);
        QTest::mouseClick(again.btnCancel, Qt::LeftButton);
        QCOMPARE(session.state.Extra.outputFolder, elsewhere.path());

        frmOptions& third = session.open();
        // Clearing and confirming empties both the state and the saved folder.
        QTest::mouseClick(third.btnOutFolderClear, Qt::LeftButton);
        QVERIFY(third.txtOutFolder->text().isEmpty());
        QTest::mouseClick(third.btnOK, Qt::LeftButton);
        QVERIFY(session.state.Extra.outputFolder.isEmpty());
        QVERIFY(
            ReadExtraSettings(session.dir.filePath(QStringLiteral("brimvale.conf"))).outputFolder.isEmpty());
    }

    // The name pattern: its preview names the first new file of the folder worked on as it is typed, says
    // in words why a pattern is not valid, and "set options" refuses such a pattern, saying so, instead of
    // storing it; a valid one is kept in brimvale.conf and shown at the next opening.
    void namePatternPreviewAndRefusal()
    {
        QTemporaryDir pictures;
        // One 400 x 300 picture named holiday.png gives the preview a first file to name.
        QVERIFY(test::makePicture(pictures.filePath(QStringLiteral("holiday.png")), 400, 300));
        // Folder mode on that folder, so the preview has files to work from.
        Session session([&](SharedState& state) {
            state.WorkMode = QStringLiteral("folder");
            state.FolderPath = pictures.path();
        });
        frmOptions& dialog = *session.dialog;
        showSecondPage(dialog);
        QVERIFY(dialog.txtNamePattern->isVisible());
        QCOMPARE(dialog.txtNamePattern->accessibleName(), QStringLiteral("Name pattern"));
        // With an empty pattern the preview says the usual names stay.
        QCOMPARE(dialog.lblNamePreview->text(), QStringLiteral("New files keep the usual names."));
        // Worked through: {name} gives holiday, {width} and {height} give 800 and 600 from the
        // first-run size rather than the picture's 400 x 300, and the .png extension is kept.
        typeInto(dialog.txtNamePattern, QStringLiteral("web/{name}-{width}x{height}"));
        // The size of a first start, "email medium" 800 x 600, as the conversion would make it.
        QCOMPARE(dialog.lblNamePreview->text(), QStringLiteral("First new file: web/holiday-800x600.png"));

        typeInto(dialog.txtNamePattern, QStringLiteral("{name}-{size}"));
        // The refusal text names the unknown token and lists the accepted ones; the preview shows
        // it after "Not valid: " and OK shows it alone as a message.
        const QString unknown = QStringLiteral(
            "The name pattern has an unknown token {size}. Use {name}, {ext}, {width}, {height}, {recipe}, "
            "{date}, {taken} or {n}.");
        QCOMPARE(dialog.lblNamePreview->text(), QStringLiteral("Not valid: ") + unknown);
        // OK with an invalid pattern: one message, the dialog open, no hand-over, nothing stored
        // and no brimvale.conf created.
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QCOMPARE(session.services.messages, QStringList{unknown});
        QVERIFY(dialog.isVisible());
        QCOMPARE(session.optionsSet, 0);
        QVERIFY(session.state.Extra.namePattern.isEmpty());
        QVERIFY(!QFileInfo::exists(session.dir.filePath(QStringLiteral("brimvale.conf"))));

        // A pattern that climbs out with ../ is also shown as not valid.
        typeInto(dialog.txtNamePattern, QStringLiteral("../{name}"));
        QVERIFY2(dialog.lblNamePreview->text().contains(QStringLiteral("leave the output folder")),
                 qPrintable(dialog.lblNamePreview->text()));
        // {n:3} numbers with three digits, so the first file gets 001.
        typeInto(dialog.txtNamePattern, QStringLiteral("{n:3} {name}"));
        QCOMPARE(dialog.lblNamePreview->text(), QStringLiteral("First new file: 001 holiday.png"));
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        // Still one message: the valid pattern adds none.
        QCOMPARE(session.services.messages.size(), 1);
        QCOMPARE(session.state.Extra.namePattern, QStringLiteral("{n:3} {name}"));
        QCOMPARE(ReadExtraSettings(session.dir.filePath(QStringLiteral("brimvale.conf"))).namePattern,
                 QStringLiteral("{n:3} {name}"));
        // The reopened dialog shows the kept pattern.
        QCOMPARE(session.open().txtNamePattern->text(), QStringLiteral("{n:3} {name}"));
    }

    // The newer controls say on hover what they do, as they tell a screen reader.
    void newerControlsHaveHoverHelp()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        for (QWidget* control :
             std::initializer_list<QWidget*>{dialog.chkNeverEnlarge, dialog.spinMaxKb, dialog.chkTrash,
                                             dialog.cboMetadata, dialog.txtOutFolder, dialog.btnOutFolder}) {
            // Each tooltip must be longer than 20 characters, a sentence rather than a bare label.
            QVERIFY2(control->toolTip().size() > 20, qPrintable(control->objectName()));
        }
        // For these four the tooltip and the screen-reader description are the same text; the
        // folder box and button are held only to the length rule.
        for (QWidget* control : std::initializer_list<QWidget*>{dialog.chkNeverEnlarge, dialog.spinMaxKb,
                                                                dialog.chkTrash, dialog.cboMetadata})
            QCOMPARE(control->toolTip(), control->accessibleDescription());
    }

    void everyControlCanBeFoundAndNamed()
    {
        Session session;
        frmOptions& dialog = *session.dialog;
        // Looks up each control by object name, so renaming any of them fails here with the
        // missing name.
        for (const char* name : {"Label3",
                                 "frmRes",
                                 "CB",
                                 "frameSize",
                                 "txtW",
                                 "txtH",
                                 "Check1",
                                 "frmCompression",
                                 "Slider1",
                                 "txtSlider",
                                 "Label1_0",
                                 "Label1_1",
                                 "Label1_2",
                                 "Label1_3",
                                 "frmNew",
                                 "optNew_0",
                                 "optNew_1",
                                 "btnMore",
                                 "btnOK",
                                 "btnCancel",
                                 "frm2",
                                 "Frame1",
                                 "Frame2",
                                 "CheckText",
                                 "lblWatermark",
                                 "frmFont",
                                 "lblFontname",
                                 "lblFontSize",
                                 "lblFontColor",
                                 "btnShowFont",
                                 "txtText",
                                 "txtX",
                                 "txtY",
                                 "txtR",
                                 "btnPreview",
                                 "Label15",
                                 "Frame3",
                                 "CheckFolder",
                                 "Label12",
                                 "frnFolder",
                                 "Label11",
                                 "Label10",
                                 "txtNewname",
                                 "btnGetFolder",
                                 "lblFolderName",
                                 "lblFileCount",
                                 "btnGo",
                                 "btnBrowse",
                                 "chkNeverEnlarge",
                                 "chkNeverLarger",
                                 "spinMaxKb",
                                 "chkTrash",
                                 "cboMetadata",
                                 "chkKeepDates",
                                 "chkSubfolders",
                                 "chkKeepStructure",
                                 "frmLogo",
                                 "txtLogo",
                                 "btnLogo",
                                 "btnNoLogo",
                                 "cboLogoAnchor",
                                 "spinLogoMargin",
                                 "spinLogoSize",
                                 "spinLogoOpacity",
                                 "btnUndoRename",
                                 "txtOutFolder",
                                 "btnOutFolder",
                                 "btnOutFolderClear"})
            QVERIFY2(dialog.findChild<QWidget*>(QString::fromLatin1(name)), name);
        // Everything a person operates has a name a screen reader can say and takes keyboard focus.
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            // Only operable controls count: buttons, line edits, combo boxes, sliders and spin
            // boxes; labels and frames are skipped.
            if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLineEdit*>(widget) &&
                !qobject_cast<QComboBox*>(widget) && !qobject_cast<QSlider*>(widget) &&
                !qobject_cast<QAbstractSpinBox*>(widget))
                continue;
            if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
                continue; // a spin box's own text box is read out as part of the spin box
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            // A spoken name is either the accessible name or, for a button, its own text.
            QVERIFY2(!widget->accessibleName().isEmpty() || (button && !button->text().isEmpty()),
                     qPrintable(widget->objectName()));
            // Tab focus is required, so every counted control is reachable by keyboard.
            QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable(widget->objectName()));
        }
        for (QLabel* label :
             {dialog.lblFontname, dialog.lblFontSize, dialog.lblFolderName, dialog.lblFileCount}) {
            QVERIFY(label->accessibleName().isEmpty()); // their text is what is read out
            // These labels must instead carry a description for screen readers.
            QVERIFY(!label->accessibleDescription().isEmpty());
        }
    }
};

BRIMVALE_TEST_MAIN(TestFrmOptions)
#include "test_frmoptions.moc"
