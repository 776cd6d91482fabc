// Pictures and folders handed to the main window from outside: the command line's PATH ("Open with" in
// a file manager) and drag and drop must land exactly where the dialogs lead.
#include "fakeservices.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "windowdriver.h"

#include <QMimeData>
#include <QShortcut>
#include <QTemporaryDir>
#include <memory>

using namespace brimvale;

namespace
{

// Everything a user (or the next command) can tell about the window's situation.
struct Situation {
    // lblLCD[1] text is kept as count and lblLCD[2] text as status, in the order situation() fills
    // them.
    QString workMode, folderPath, sourceTitle, targetFormat, chosenFile, count, status;
    double folderKb = 0;
    QStringList buttons, messages;
    QImage shown;

    // The defaulted comparison checks every field, including the shown image pixel by pixel and
    // the full message list, so two windows match only when all of it agrees.
    bool operator==(const Situation&) const = default;
};

// Each .arg call fills the lowest placeholders still left, so the seven strings take %1 to %7, the
// double FolderKb takes %8, the joined lists %9 and %10, and the two sides %11 and %12.
QString describe(const Situation& s)
{
    return QStringLiteral("mode=%1 folder=%2 title=%3 format=%4 file=%5 count=%6 status=%7 kb=%8 buttons=%9 "
                          "messages=%10 shown=%11x%12")
        .arg(s.workMode, s.folderPath, s.sourceTitle, s.targetFormat, s.chosenFile, s.count, s.status)
        .arg(s.folderKb)
        .arg(s.buttons.join(','), s.messages.join('|'))
        .arg(s.shown.width())
        .arg(s.shown.height());
}

// A main window with its own state and scripted dialogs.
struct Window {
    // state and services are declared before window, so they are built before frmMain takes them
    // and destroyed after it.
    explicit Window(const QString& dataFolder) : window(state, services, AppPaths::InFolder(dataFolder))
    {
        window.show();
    }

    // Gathers the state fields, the chosen file CD1.FileName, the two lblLCD lines, the visible
    // buttons, the fake service's messages and the preview image into one value that can be
    // compared whole.
    Situation situation() const
    {
        return {state.WorkMode,
                state.FolderPath,
                state.SourceTitle.toText(),
                state.TargetFormat,
                window.CD1.FileName,
                window.lblLCD[1]->text(),
                window.lblLCD[2]->text(),
                state.FolderKb,
                test::visibleButtons(window),
                services.messages,
                window.GdViewerPreview->shownImage()};
    }

    // Sends a drag carrying `urls` over the window; true when the window would take it. A taken drag is
    // dropped and the window left to open it.
    bool drop(const QList<QUrl>& urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        // Both events are aimed at the preview's centre, taken from its geometry.
        const QPoint over = window.GdViewerPreview->geometry().center();
        QDragEnterEvent enter(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        // A refused enter sends no drop, as a real drag ends when the window does not take it.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        // Pending events run before the caller reads the window, so any opening queued by the drop
        // handler is done by then.
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }

    SharedState state;
    test::FakeServices services;
    frmMain window;
};

} // namespace

class TestFrmMainOpen : public QObject
{
    Q_OBJECT
  private:
    // Shared by all test functions; initTestCase fills m_pics once and every Window uses m_data as
    // its program folder.
    QTemporaryDir m_pics;
    QTemporaryDir m_data;

    QString pic(const QString& name) const { return m_pics.filePath(name); }

  private Q_SLOTS:
    // Writes a 120x90 photo.jpg, a holiday folder holding a 90x120 a.png and a 100x80 b.gif, and
    // notes.jpg, which holds text under a picture's extension for the "not a picture" rows.
    void initTestCase()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("photo.jpg")));
        QVERIFY(QDir(m_pics.path()).mkdir("holiday"));
        QVERIFY(test::writePicture(test::makeTestImage(90, 120), pic("holiday/a.png")));
        QVERIFY(test::writePicture(test::makeTestImage(100, 80), pic("holiday/b.gif")));
        QFile text(pic("notes.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("only words, no picture\n");
    }

    // Each row runs for both the command line and a drop; only the command line gets the
    // trailing-slash folder row.
    void sameAsTheDialogs_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("before"); // "image": a picture is loaded first, "": start state
        for (const char* way : {"command line", "drop"}) {
            QTest::addRow("%s, picture", way) << way << "photo.jpg"
                                              << "";
            QTest::addRow("%s, folder", way) << way << "holiday"
                                             << "";
            QTest::addRow("%s, folder over a loaded picture", way) << way << "holiday"
                                                                   << "image";
            QTest::addRow("%s, picture over a loaded picture", way) << way << "photo.jpg"
                                                                    << "image";
        }
        QTest::addRow("command line, folder with a trailing slash") << "command line"
                                                                    << "holiday/"
                                                                    << "";
    }
    // Two fresh windows reach the same path, one through the scripted dialogs and one through the
    // outside way, and every field of their Situation must agree.
    void sameAsTheDialogs()
    {
        QFETCH(QString, way);
        QFETCH(QString, path);
        QFETCH(QString, before);
        const QString full = pic(path);
        // Decides whether the dialog window uses the folder button and a folder answer, or the
        // preview click and an open-file answer.
        const bool folder = QFileInfo(full).isDir();

        Window dialogs(m_data.path());
        Window outside(m_data.path());
        // For "image" rows both windows first load b.gif through the open-file dialog, which is
        // why the outside window then has exactly one open-file title recorded.
        if (before == QLatin1String("image")) {
            for (Window* w : {&dialogs, &outside}) {
                w->services.openFileAnswers.enqueue(pic("holiday/b.gif"));
                QTest::mouseClick(w->window.GdViewerPreview, Qt::LeftButton);
            }
        }
        if (folder) {
            dialogs.services.folderAnswers.enqueue(full);
            QTest::mouseClick(dialogs.window.btnFolder, Qt::LeftButton);
        } else {
            dialogs.services.openFileAnswers.enqueue(full);
            QTest::mouseClick(dialogs.window.GdViewerPreview, Qt::LeftButton);
        }
        if (way == QLatin1String("drop"))
            QVERIFY(outside.drop({QUrl::fromLocalFile(full)}));
        else
            outside.window.openFromOutside(full);

        const Situation expected = dialogs.situation();
        QCOMPARE(expected.workMode, folder ? QStringLiteral("folder") : QStringLiteral("image"));
        QVERIFY2(outside.situation() == expected,
                 qPrintable(describe(outside.situation()) + "\n   expected " + describe(expected)));
        // Only the dialog asked; the outside way needed none.
        QVERIFY(outside.services.folderTitles.isEmpty());
        QCOMPARE(outside.services.openFileTitles.size(), before == QLatin1String("image") ? 1 : 0);
    }

    // Relative paths resolve against the current folder: with m_pics current,
    // "holiday/../photo.jpg" must become the full pic("photo.jpg").
    void relativePathFromTheTerminal()
    {
        Window window(m_data.path());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_pics.path()));
        window.window.openFromOutside(QStringLiteral("holiday/../photo.jpg"));
        // The current folder is restored before any check, so a failed comparison cannot leave the
        // process inside the temporary folder.
        QDir::setCurrent(previous);
        QCOMPARE(window.window.CD1.FileName, pic("photo.jpg"));
        QCOMPARE(window.state.SourceTitle.toText(), QStringLiteral("photo.jpg"));
        QCOMPARE(window.state.WorkMode, QStringLiteral("image"));
    }

    // A missing path is reported with its full path in place of %1; a file that is not a picture
    // is reported by file name only.
    void badPathsLeaveTheStartState_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message"); // after the full path or file name
        QTest::newRow("missing, command line") << "command line"
                                               << "gone.jpg"
                                               << "%1 could not be opened: there is no such file or folder.";
        QTest::newRow("no picture, command line") << "command line"
                                                  << "notes.jpg"
                                                  << "notes.jpg could not be opened: not a picture.";
        QTest::newRow("no picture, drop") << "drop"
                                          << "notes.jpg"
                                          << "notes.jpg could not be opened: not a picture.";
    }
    void badPathsLeaveTheStartState()
    {
        QFETCH(QString, way);
        QFETCH(QString, path);
        QFETCH(QString, message);
        // A window that receives nothing is the reference for the start state.
        Window untouched(m_data.path());
        Window window(m_data.path());
        if (way == QLatin1String("drop"))
            QVERIFY(window.drop({QUrl::fromLocalFile(pic(path))}));
        else
            window.window.openFromOutside(pic(path));
        // replace changes message in place; exactly one message must have been shown.
        QCOMPARE(window.services.messages, QStringList{message.replace(QLatin1String("%1"), pic(path))});
        Situation seen = window.situation();
        // The reference window has no messages, so they are cleared before the rest of the window
        // is compared with the start state.
        seen.messages.clear();
        QVERIFY2(seen == untouched.situation(), qPrintable(describe(seen)));
        QCOMPARE(seen.buttons, test::kNothingLoaded);
    }

    // Four refused drops: two URLs at once, a web address that is not a local file, a file that no
    // longer exists, and an empty list.
    void dropsThatAreRefused_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::newRow("two pictures")
            << QList<QUrl>{QUrl::fromLocalFile(pic("photo.jpg")), QUrl::fromLocalFile(pic("holiday/a.png"))};
        QTest::newRow("web address") << QList<QUrl>{QUrl("https://example.org/photo.jpg")};
        QTest::newRow("no longer there") << QList<QUrl>{QUrl::fromLocalFile(pic("gone.jpg"))};
        QTest::newRow("nothing") << QList<QUrl>{};
    }
    void dropsThatAreRefused()
    {
        QFETCH(QList<QUrl>, urls);
        Window untouched(m_data.path());
        Window window(m_data.path());
        // drop returns false once the enter is refused, so none of these rows sends a drop event.
        QVERIFY(!window.drop(urls));
        QVERIFY2(window.situation() == untouched.situation(), qPrintable(describe(window.situation())));
    }

    // The keys a desktop user tries first do what the buttons do, and nothing while the button is away.
    void keyboardShortcuts()
    {
        // A private folder, so the BV_photo.jpg written here does not land in m_pics, and the file
        // list check sees only the copy.
        QTemporaryDir pics;
        const QString photo = pics.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(QFile::copy(pic("photo.jpg"), photo));
        Window window(m_data.path());
        frmMain& main = window.window;
        // Shortcuts reach only the active window, so the window is activated and waited for before
        // any key is sent.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        // Ctrl+Return converts; with nothing loaded it must show no message and write no file.
        QTest::keyClick(&main, Qt::Key_Return, Qt::ControlModifier); // nothing loaded: nothing to convert
        QVERIFY(window.services.messages.isEmpty());
        QCOMPARE(QDir(pics.path()).entryList(QDir::Files), QStringList{"photo.jpg"});

        window.services.openFileAnswers.enqueue(photo);
        QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.state.SourceTitle.toText(), QStringLiteral("photo.jpg"));
        QCOMPARE(test::visibleButtons(main), test::kImageLoaded);
        // No answer is queued, so this second dialog comes back empty: the dialog was asked, but
        // the loaded photo stays.
        QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier); // another one, cancelled
        QCOMPARE(window.services.openFileTitles.size(), 2);
        QCOMPARE(window.state.SourceTitle.toText(), QStringLiteral("photo.jpg"));

        const test::ResultsSeen results =
            test::runClosingResults([&] { QTest::keyClick(&main, Qt::Key_Return, Qt::ControlModifier); });
        QVERIFY(results.opened);
        QVERIFY(QFile::exists(pics.filePath(QStringLiteral("BV_photo.jpg"))));

        main.activateWindow(); // back from the results window
        QVERIFY(QTest::qWaitForWindowActive(&main));
        window.services.folderAnswers.enqueue(pic("holiday"));
        QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.state.WorkMode, QStringLiteral("folder"));
        QVERIFY(window.state.FolderPath.startsWith(pic("holiday")));

        // Each shortcut is looked up by object name, so a rename would fail here.
        for (const char* name : {"shortcutSingle", "shortcutFolder", "shortcutConvert", "shortcutQuit"})
            QVERIFY2(main.findChild<QShortcut*>(QString::fromLatin1(name)), name);
        QVERIFY(main.btnFolder->accessibleDescription().endsWith(QStringLiteral("(Ctrl+Shift+O)")));
        // Ctrl+Q quits, which here leaves the main window hidden.
        QTest::keyClick(&main, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!main.isVisible());
    }
};

BRIMVALE_TEST_MAIN(TestFrmMainOpen)
#include "test_frmmain_open.moc"
