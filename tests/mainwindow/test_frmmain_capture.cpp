/*
 * A Qt Test case that drives the main window's screen-capture button through fake services and a
 * shared state object, then checks the files, state fields, status line and buttons that result.
 * Each test gets a fresh temporary data folder, state, services and window in init, and cleanup
 * removes them in reverse order, so the window goes before the state and services it was built
 * with. The fake's screen image decides the outcome: a picture is saved as screen.jpg in the data
 * folder, and a null image is a refused capture. Converting writes a new file to the desktop, or
 * to the pictures or home folder when the desktop is missing.
 */
#include "fakeservices.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "windowdriver.h"

#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

using namespace brimvale;

class TestFrmMainCapture : public QObject
{
    Q_OBJECT
  private:
    // The window is pointed at this folder through AppPaths::InFolder, so captureFile() names the
    // file the window writes.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<test::FakeServices> m_services;
    std::unique_ptr<frmMain> m_window;
    QString m_desktop;

    QString captureFile() const { return m_data->filePath(QStringLiteral("screen.jpg")); }

    // Gives a non-uniform image: for 320 by 200 the blue background carries a 160 by 100 yellow
    // block starting at (10,10).
    static QImage desktopPicture(int width, int height)
    {
        QImage screen(width, height, QImage::Format_RGB32);
        screen.fill(QColor(30, 90, 160));
        QPainter(&screen).fillRect(10, 10, width / 2, height / 2, Qt::yellow);
        return screen;
    }

  private Q_SLOTS:
    void init()
    {
        // The desktop folder is emptied before every test, so a screen.jpg left by an earlier test
        // cannot satisfy the checks.
        m_desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QDir(m_desktop).removeRecursively();
        QVERIFY(QDir().mkpath(m_desktop));
        m_data = std::make_unique<QTemporaryDir>();
        m_state = std::make_unique<SharedState>();
        m_services = std::make_unique<test::FakeServices>();
        m_window = std::make_unique<frmMain>(*m_state, *m_services, AppPaths::InFolder(m_data->path()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The conversion tests expect the 320 by 200 size to come through unchanged under these
        // settings.
        m_state->NewWidth = 9999;
        m_state->NewHeight = 9999;
        m_state->KeepAspect = 1;
    }

    void cleanup()
    {
        // Reverse order of creation, so the window goes first; the desktop is cleared last so no
        // written file outlives the test.
        m_window.reset();
        m_services.reset();
        m_state.reset();
        m_data.reset();
        QDir(m_desktop).removeRecursively();
    }

    void captureLoadsLikeAChosenFile()
    {
        m_services->screen = desktopPicture(320, 200);
        QTest::mouseClick(m_window->btnGetScreen, Qt::LeftButton);

        QCOMPARE(m_services->screenGrabs, 1);
        QVERIFY(m_services->openFileTitles.isEmpty()); // no dialog
        QVERIFY(m_window->isVisible());
        QCOMPARE(test::formatOf(captureFile()), QStringLiteral("jpeg"));
        QCOMPARE(test::decodedSize(captureFile()), QSize(320, 200));
        QCOMPARE(m_state->WorkMode, QStringLiteral("image"));
        QCOMPARE(m_state->SourceTitle.toText(), QStringLiteral("screen.jpg"));
        QCOMPARE(m_state->TargetFormat, QStringLiteral("jpg"));
        const qint64 bytes = QFileInfo(captureFile()).size();
        QVERIFY(m_state->SourceBytes.equals(double(bytes)));
        // The kb field is the integer bytes / 1000 and is left empty under 1000 bytes; e.g. 45678
        // bytes shows "45".
        QCOMPARE(m_window->lblLCD[2]->text(),
                 QStringLiteral("screen.jpg ( 320 by 200   %1 kb)  ===>  %2")
                     .arg(bytes < 1000 ? QString() : QString::number(bytes / 1000),
                          QDir(m_desktop).filePath(QStringLiteral("screen.jpg"))));
        QCOMPARE(test::visibleButtons(*m_window), test::kImageLoaded);

        // A second capture replaces the first file.
        m_services->screen = desktopPicture(160, 100);
        // Reset returns the window to its empty state so the capture button works again; the new
        // 160 by 100 size proves the file was overwritten.
        QTest::mouseClick(m_window->btnReset, Qt::LeftButton);
        QTest::mouseClick(m_window->btnGetScreen, Qt::LeftButton);
        QCOMPARE(test::decodedSize(captureFile()), QSize(160, 100));
    }

    // Both values of ModifyFlag are run to show the flag does not change where a capture is
    // written.
    void convertedCaptureGoesToTheDesktop_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::newRow("new file") << "n";
        QTest::newRow("modify") << "m";
    }
    void convertedCaptureGoesToTheDesktop()
    {
        QFETCH(QString, modifyFlag);
        m_state->ModifyFlag = modifyFlag;
        m_services->screen = desktopPicture(320, 200);
        QTest::mouseClick(m_window->btnGetScreen, Qt::LeftButton);
        // Kept so the later comparison can prove that converting left the capture file
        // byte-for-byte unchanged.
        const QByteArray capture = test::readBytes(captureFile());

        // The click runs inside the helper, which returns what the results step reported: whether
        // it opened, the path and the summary text.
        const test::ResultsSeen results =
            test::runClosingResults([this] { QTest::mouseClick(m_window->btnDoIt, Qt::LeftButton); });

        const QString written = QDir(m_desktop).filePath(QStringLiteral("screen.jpg"));
        QCOMPARE(test::formatOf(written), QStringLiteral("jpeg"));
        QCOMPARE(test::decodedSize(written), QSize(320, 200));
        QCOMPARE(m_state->TargetPath, written);
        QCOMPARE(m_state->DesktopPath.toText(), m_desktop);
        QCOMPARE(test::readBytes(captureFile()), capture);
        QVERIFY(results.opened);
        QCOMPARE(results.path, written);
        // The capture file itself is never modified: a new file is made on the desktop, whatever the flag.
        QVERIFY2(results.summary.startsWith(QStringLiteral("screen.jpg\r\n\r\nSize: ")),
                 qPrintable(results.summary));
        QVERIFY(results.summary.endsWith(QStringLiteral("Height: 200\r\n Width: 320")));
        QCOMPARE(m_window->lblLCD[2]->text(),
                 QStringLiteral("file screen.jpg has been created in ") + m_desktop);
    }

    // Without a desktop folder the capture goes to the pictures folder, and without that to the home
    // folder; the status line promises the place it is then written to.
    void missingDesktopFallsBackToPicturesThenHome()
    {
        // The folders below are the user's own outside the test's private home: never touch them there.
        if (!QDir::homePath().endsWith(QStringLiteral("/home/test_frmmain_capture")))
            QSKIP("needs the private home folder the test runner gives");
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(QDir().mkpath(pictures));
        QVERIFY(QDir(m_desktop).removeRecursively());
        // Pictures exists on the first pass; it is deleted at the end of that pass, so the second
        // pass must fall back to the home folder.
        for (const QString& folder : {pictures, QDir::homePath()}) {
            m_services->screen = desktopPicture(320, 200);
            QTest::mouseClick(m_window->btnGetScreen, Qt::LeftButton);
            const QString written = QDir(folder).filePath(QStringLiteral("screen.jpg"));
            QVERIFY2(m_window->lblLCD[2]->text().endsWith(QStringLiteral("===>  ") + written),
                     qPrintable(m_window->lblLCD[2]->text()));
            const test::ResultsSeen results =
                test::runClosingResults([this] { QTest::mouseClick(m_window->btnDoIt, Qt::LeftButton); });
            QVERIFY(results.opened);
            QCOMPARE(test::decodedSize(written), QSize(320, 200));
            QCOMPARE(m_window->lblLCD[2]->text(),
                     QStringLiteral("file screen.jpg has been created in ") + folder);
            // Removing the written file and the pictures folder sets up the next fallback.
            QVERIFY(QFile::remove(written));
            QVERIFY(QDir(pictures).removeRecursively());
        }
    }

    void refusedCaptureChangesNothing()
    {
        QTest::mouseClick(m_window->btnGetScreen, Qt::LeftButton); // the fake screen is null: refused
        // The refusal is reported through the fake's message list.
        QCOMPARE(m_services->messages, QStringList{"The screen could not be captured: this desktop does not "
                                                   "allow programs to take a picture of the screen."});
        QVERIFY(m_window->isVisible());
        QVERIFY(m_state->WorkMode.isEmpty());
        QCOMPARE(test::visibleButtons(*m_window), test::kNothingLoaded);
        QVERIFY(!QFileInfo::exists(captureFile()));
        // The preview still shows the default picture, so a refused capture leaves the viewer
        // untouched.
        QCOMPARE(m_window->GdViewerPreview->shownImage(), m_window->imgDefaultPic);
    }
};

// The project's macro supplies main() for this test class.
BRIMVALE_TEST_MAIN(TestFrmMainCapture)
#include "test_frmmain_capture.moc"
