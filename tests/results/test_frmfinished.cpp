/*
 * Drives the finished-results window, frmFinished, through Qt Test. Each case first fills a
 * SharedState the way a single conversion or a folder batch leaves it. It then builds the window
 * over a FakeServices double and calls Form_Load or ShowModal. Finally it checks the labels, the
 * visible buttons and the hover pictures, along with the paths, save requests and messages the
 * fake recorded. The window reads result files from disk, so every case writes them under one
 * temporary folder that init empties first. Modal cases queue a zero-delay timer before ShowModal,
 * so their checks run once the dialog's own event loop is turning.
 */
#include "convert/outputnames.h"
#include "fakeservices.h"
#include "results/frmfinished.h"
#include "state/sharedstate.h"
#include "testsupport.h"
#include "widgets/picturebutton.h"

#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace brimvale;

namespace
{

// A file of `size` bytes of `fill`, its folders made first.
bool writeFilled(const QString& path, qint64 size, char fill = 'x')
{
    // mkpath runs first so that a nested name such as pics/BV_photo.jpg can be written. The &&
    // skips the write when the folder cannot be made, and the result is false if either step
    // fails.
    return QDir().mkpath(QFileInfo(path).path()) && test::writeBytes(path, QByteArray(size, fill));
}

} // namespace

// Test object run by BRIMVALE_TEST_MAIN. Its private slots are the test functions, and each slot
// ending in _data supplies the rows of the test with the same stem.
class TestFrmFinished : public QObject
{
    Q_OBJECT
  private:
    // Root of every file a test writes. It lives as long as the test object, so the folder
    // outlasts single tests, and init only clears its contents.
    QTemporaryDir m_dir;

    // Joins a relative name onto the temporary folder. Expected strings are built through it as
    // well, so they match the absolute paths the window shows.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // State as a single conversion leaves it.
    void single(SharedState& state, const QString& modifyFlag, const QString& title,
                const QString& targetFormat, const QString& targetPath)
    {
        // These five fields are what the window reads for a single result. A file must already
        // exist at targetPath, or ShowModal returns false, as singleResultWithoutItsFileIsNotShown
        // checks.
        state.WorkMode = QStringLiteral("image");
        state.ModifyFlag = modifyFlag;
        state.SourceTitle = title;
        state.TargetFormat = targetFormat;
        state.TargetPath = targetPath;
        // The size written, as the conversion reports it; the size asked for is the keep-original
        // marker, which the window must not show.
        state.NewWidth = 9999;
        state.NewHeight = 9999;
        // The 640 by 480 here is what every summary's Height and Width rows expect, never the 9999
        // above.
        state.ResultWidth = 640;
        state.ResultHeight = 480;
    }

    // State as a folder batch leaves it.
    static void batch(SharedState& state, const QString& folderPath, const QString& modifyFlag)
    {
        // No file, size or counts are set here. The tests expect the window to look for results
        // under FolderPath and to measure them on disk.
        state.WorkMode = QStringLiteral("folder");
        state.ModifyFlag = modifyFlag;
        state.FolderPath = folderPath;
    }

    // Sets total to the sum of the two counts, as a finished batch has it. cancelledBatchSaysSo
    // raises total afterwards to model a batch stopped early.
    static BatchCounts counted(int converted, int notConverted)
    {
        BatchCounts counts;
        counts.converted = converted;
        counts.notConverted = notConverted;
        counts.total = converted + notConverted;
        return counts;
    }

  private Q_SLOTS:
    // Deletes and recreates the temporary folder before each test. Files from an earlier case,
    // such as an existing copy target, therefore cannot reach the next one.
    void init() { QVERIFY(QDir(m_dir.path()).removeRecursively() && QDir().mkpath(m_dir.path())); }

    void singleResult_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("targetFormat");
        QTest::addColumn<QString>("written"); // relative to the test folder
        // The number of bytes written to the file. Single results show this size in thousands of
        // bytes with comma grouping, so 264'000 reads 264 kb.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("titleAfter");
        QTest::newRow("new file") << "n"
                                  << "photo.jpg"
                                  << "jpg"
                                  << "pics/BV_photo.jpg" << qint64(264'000)
                                  << "BV_photo.jpg\r\n\r\nSize: 264 kb\r\nHeight: 480\r\n Width: 640"
                                  << "photo.jpg";
        // For 999 bytes the expected summary leaves the kb figure empty between the two spaces.
        QTest::newRow("999 bytes") << "n"
                                   << "photo.jpg"
                                   << "jpg"
                                   << "pics/BV_photo.jpg" << qint64(999)
                                   << "BV_photo.jpg\r\n\r\nSize:  kb\r\nHeight: 480\r\n Width: 640"
                                   << "photo.jpg";
        // 1,500,000 divided by 1000 gives 1500, shown with a thousands comma as 1,500.
        QTest::newRow("1,500,000 bytes") << "n"
                                         << "photo.jpg"
                                         << "jpg"
                                         << "pics/BV_photo.jpg" << qint64(1'500'000)
                                         << "BV_photo.jpg\r\n\r\nSize: 1,500 kb\r\nHeight: 480\r\n Width: 640"
                                         << "photo.jpg";
        // Modify mode with an unchanged format: the written file keeps the title's own name, and
        // the summary's first line reads Original modified in place of a file name.
        QTest::newRow("modified") << "m"
                                  << "photo.jpg"
                                  << "jpg"
                                  << "pics/photo.jpg" << qint64(2000)
                                  << "Original modified\r\n\r\nSize: 2 kb\r\nHeight: 480\r\n Width: 640"
                                  << "photo.jpg";
        // A png target under a jpg title: the written name takes the new extension, while the
        // title read back afterwards stays photo.jpg.
        QTest::newRow("format chosen in the editor")
            << "n"
            << "photo.jpg"
            << "png"
            << "pics/BV_photo.png" << qint64(2000)
            << "BV_photo.png\r\n\r\nSize: 2 kb\r\nHeight: 480\r\n Width: 640"
            << "photo.jpg";
        // Modify mode with another format writes a new file beside the original, which stays as it was.
        QTest::newRow("modify with a format chosen in the editor")
            << "m"
            << "photo.jpg"
            << "png"
            << "pics/photo.png" << qint64(2000) << "photo.png\r\n\r\nSize: 2 kb\r\nHeight: 480\r\n Width: 640"
            << "photo.jpg";
        // A four-letter suffix is kept whole, both in the written name and in the summary's first
        // line.
        QTest::newRow("four-letter extension")
            << "n"
            << "photo.jpeg"
            << "jpeg"
            << "pics/BV_photo.jpeg" << qint64(2000)
            << "BV_photo.jpeg\r\n\r\nSize: 2 kb\r\nHeight: 480\r\n Width: 640"
            << "photo.jpeg";
        // The file sits under Desktop, and the summary names it screen.jpg without the prefix that
        // the other new files carry.
        QTest::newRow("screen capture") << "n"
                                        << "screen.jpg"
                                        << "jpg"
                                        << "Desktop/screen.jpg" << qint64(2000)
                                        << "screen.jpg\r\n\r\nSize: 2 kb\r\nHeight: 480\r\n Width: 640"
                                        << "screen.jpg";
        // A capture is never modified in place: its converted copy goes to the desktop.
        QTest::newRow("screen capture, modify")
            << "m"
            << "screen.jpg"
            << "jpg"
            << "Desktop/screen.jpg" << qint64(2000)
            << "screen.jpg\r\n\r\nSize: 2 kb\r\nHeight: 480\r\n Width: 640"
            << "screen.jpg";
    }
    // Writes the row's file before loading, because the window measures the size on disk:
    // ResultBytes afterwards equals the bytes written. Browse then View must open the containing
    // folder, with a trailing slash, and then the file itself, neither one maximised.
    void singleResult()
    {
        QFETCH(QString, modifyFlag);
        QFETCH(QString, title);
        QFETCH(QString, targetFormat);
        QFETCH(QString, written);
        QFETCH(qint64, bytes);
        // Must run before Form_Load, which reads this file. The path passed to the state is
        // absolute.
        QVERIFY(writeFilled(path(written), bytes));
        SharedState state;
        single(state, modifyFlag, title, targetFormat, path(written));
        test::FakeServices services;
        frmFinished window(state, services);

        QVERIFY(window.Form_Load());
        QCOMPARE(window.windowTitle(), QStringLiteral("Image processing complete: Select an option"));
        QCOMPARE(window.Label3[0]->text(), QStringLiteral(" The processing has completed."));
        QCOMPARE(window.Label1[2]->text(), path(written));
        QTEST(window.lblLCD[1]->text(), "summary");
        QCOMPARE(window.Label2->text(),
                 QStringLiteral("Click 'Browse' to open the folder containing the image or click "
                                "'view to view your changed image."));
        // The title read back must equal the row's titleAfter, which in every row is the title
        // that was put in.
        QTEST(state.SourceTitle.toText(), "titleAfter");
        // The window stores the byte count it measured back into the shared state.
        QVERIFY(state.ResultBytes.equals(double(bytes)));
        QVERIFY(window.btnView->isVisibleTo(&window));
        QVERIFY(window.btnCopy->isVisibleTo(&window));

        QTest::mouseClick(window.btnBrowse, Qt::LeftButton);
        QTest::mouseClick(window.btnView, Qt::LeftButton);
        // Browse is clicked first, so its folder path comes before the file path in the recorded
        // list.
        QCOMPARE(services.openedPaths,
                 QStringList({QFileInfo(path(written)).path() + QLatin1Char('/'), path(written)}));
        QCOMPARE(services.openedMaximised, QList<bool>({false, false}));
    }

    void singleResultWithoutItsFileIsNotShown()
    {
        SharedState state;
        single(state, QStringLiteral("n"), QStringLiteral("photo.jpg"), QStringLiteral("jpg"),
               path("BV_photo.jpg"));
        test::FakeServices services;
        bool shown = false;
        // If ShowModal opened a dialog, the dialog would be the active modal widget when this
        // timer fires inside its loop.
        QTimer::singleShot(0, [&] { shown = QApplication::activeModalWidget() != nullptr; });
        // No file was written at the target path, so ShowModal returns false.
        QVERIFY(!frmFinished::ShowModal(state, services, nullptr));
        // Runs the queued timer after ShowModal returned without a loop, so shown records that no
        // modal widget exists.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
    }

    void folderResult_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<QString>("pathLine");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("browsed");
        // Two files, 1,000,000 and 500,000 bytes, make 1,500,000 bytes. Divided by 1024 that is
        // about 1464.8, shown as 1,464, so the fraction is dropped.
        QTest::newRow("new files") << "n"
                                   << "/Brimvale Resized Images was created"
                                   << "New folder size: 1,464 kb"
                                   << ""
                                   << "/Brimvale Resized Images";
        // In modify mode no path line is appended and Browse opens the batch folder itself. The
        // hint ends with that folder.
        QTest::newRow("modified")
            << "m"
            << ""
            << "Original images were modified according to the settings in the options menu"
            << "Click 'Browse' to browse the folder: "
            << "";
    }
    void folderResult()
    {
        QFETCH(QString, modifyFlag);
        QFETCH(QString, pathLine);
        QFETCH(QString, hint);
        QFETCH(QString, browsed);
        const QString folder = path("holiday");
        // 1,500,000 bytes in all, one file in a subfolder: counted in 1024-byte kilobytes.
        QVERIFY(writeFilled(folder + "/Brimvale Resized Images/BV_a.jpg", 1'000'000));
        QVERIFY(writeFilled(folder + "/Brimvale Resized Images/old/BV_b.jpg", 500'000));
        SharedState state;
        batch(state, folder, modifyFlag);
        test::FakeServices services;
        frmFinished window(state, services);

        QVERIFY(window.Form_Load());
        // The path label is the batch folder followed by this row's pathLine.
        QCOMPARE(window.Label1[2]->text(), folder + pathLine);
        QTEST(window.lblLCD[1]->text(), "summary");
        // An empty hint column means the label itself must be empty, not merely show the folder.
        QCOMPARE(window.Label2->text(), hint.isEmpty() ? QString() : hint + folder);
        // Batches show only Browse; View and Copy stay hidden.
        QVERIFY(!window.btnView->isVisibleTo(&window));
        QVERIFY(!window.btnCopy->isVisibleTo(&window));
        QTest::mouseClick(window.btnBrowse, Qt::LeftButton);
        QCOMPARE(services.openedPaths, QStringList{folder + browsed});
    }

    // After a batch the summary also says how many images were converted, and how many could not be only
    // when there are some.
    void folderResultCounts_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<int>("converted");
        QTest::addColumn<int>("notConverted");
        QTest::addColumn<QString>("summary");
        // The output subfolder is created empty, so the size figure is blank. The count lines
        // follow a blank line.
        QTest::newRow("all converted") << "n" << 12 << 0 << "New folder size:  kb\r\n\r\n12 images converted";
        QTest::newRow("some not")
            << "n" << 10 << 2
            << "New folder size:  kb\r\n\r\n10 images converted\r\n2 images could not be converted";
        // Counts of one take the singular word image in both lines.
        QTest::newRow("one each, modified")
            << "m" << 1 << 1
            << "Original images were modified according to the settings in the options menu\r\n\r\n1 image "
               "converted\r\n1 image could not be converted";
        // The line for images not converted appears whenever that count is above zero, even if
        // nothing was converted.
        QTest::newRow("none")
            << "n" << 0 << 3
            << "New folder size:  kb\r\n\r\n0 images converted\r\n3 images could not be converted";
        // In modify mode with nothing converted, the summary's first line becomes No original
        // image was modified.
        QTest::newRow("none, modified")
            << "m" << 0 << 3
            << "No original image was modified\r\n\r\n0 images converted\r\n3 images could not be converted";
    }
    void folderResultCounts()
    {
        QFETCH(QString, modifyFlag);
        QFETCH(int, converted);
        QFETCH(int, notConverted);
        const QString folder = path("counted");
        QVERIFY(QDir().mkpath(folder + "/Brimvale Resized Images"));
        SharedState state;
        batch(state, folder, modifyFlag);
        test::FakeServices services;
        QString summary;
        // Reads the summary from inside the modal loop; closing the window ends that loop so that
        // ShowModal can return.
        QTimer::singleShot(0, [&] {
            if (auto* window = qobject_cast<frmFinished*>(QApplication::activeModalWidget())) {
                summary = window->lblLCD[1]->text();
                window->close();
            }
        });
        // The counts travel as ShowModal's extra argument; the other modal cases leave it out.
        QVERIFY(frmFinished::ShowModal(state, services, nullptr, counted(converted, notConverted)));
        QTEST(summary, "summary");
    }

    // A cancelled batch says so, and how many of its files were done.
    void cancelledBatchSaysSo()
    {
        const QString folder = path("cancelled");
        QVERIFY(QDir().mkpath(folder + "/Brimvale Resized Images"));
        SharedState state;
        batch(state, folder, QStringLiteral("n"));
        test::FakeServices services;
        // counted(3, 1) gives a total of 4. Raising total to 10 and setting cancelled models a
        // stop after 3 converted plus 1 failed, so the heading reads 4 of 10.
        BatchCounts counts = counted(3, 1);
        counts.total = 10;
        counts.cancelled = true;
        frmFinished window(state, services);
        // Counts is set between construction and Form_Load, which is the step that builds the
        // texts from it.
        window.Counts = counts;
        QVERIFY(window.Form_Load());
        QCOMPARE(window.Label3[0]->text(), QStringLiteral(" Cancelled after 4 of 10 images."));
        QCOMPARE(window.lblLCD[1]->text(),
                 QStringLiteral("New folder size:  kb\r\n\r\n3 images converted\r\n1 "
                                "image could not be converted"));
    }

    // The files not converted are listed with their reasons as text that can be selected and copied; the
    // window grows to hold the list and keeps its usual size without one.
    void failedFilesAreListedAsCopyableText()
    {
        const QString folder = path("failed");
        QVERIFY(QDir().mkpath(folder + "/Brimvale Resized Images"));
        SharedState state;
        batch(state, folder, QStringLiteral("n"));
        test::FakeServices services;
        frmFinished plain(state, services);
        plain.Counts = counted(2, 0);
        QVERIFY(plain.Form_Load());
        QVERIFY(!plain.txtFailures->isVisibleTo(&plain));
        // 256 is the height expected when there is no failures list.
        QCOMPARE(plain.height(), 256);

        BatchCounts counts = counted(1, 2);
        counts.failures = QStringList{"cut.jpg: the picture is damaged", "b.jpg: permission denied"};
        frmFinished window(state, services);
        window.Counts = counts;
        QVERIFY(window.Form_Load());
        // Shown and exposed so that the layout geometry is real before the height and containment
        // checks.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.txtFailures->isVisible());
        QVERIFY(window.height() > 256);
        QVERIFY(window.rect().contains(window.txtFailures->geometry()));
        QVERIFY(window.txtFailures->isReadOnly());
        QCOMPARE(window.txtFailures->toPlainText(),
                 QStringLiteral("cut.jpg: the picture is damaged\nb.jpg: permission denied"));
        // Cleared first, so a match afterwards proves the text came from the list and not from an
        // earlier test.
        QApplication::clipboard()->clear();
        window.txtFailures->setFocus();
        // Select-all then copy, sent to the list itself, which needs focus to take the keys.
        QTest::keyClick(window.txtFailures, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.txtFailures, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), window.txtFailures->toPlainText());
        // Typing changes nothing.
        QTest::keyClicks(window.txtFailures, "xyz");
        QCOMPARE(window.txtFailures->toPlainText(),
                 QStringLiteral("cut.jpg: the picture is damaged\nb.jpg: permission denied"));
    }

    // With Undo, failures and notes all shown, nothing covers anything: Undo, the failures under their
    // heading, the notes under theirs, each inside the window; a long reason wraps instead of running out
    // of sight.
    void undoFailuresAndNotesEachHaveTheirPlace()
    {
        const QString folder = path("mixed");
        QVERIFY(QDir().mkpath(folder + "/Brimvale Resized Images"));
        SharedState state;
        batch(state, folder, QStringLiteral("m"));
        test::FakeServices services;
        BatchCounts counts = counted(2, 1);
        const QString longReason =
            QStringLiteral("IMG_20240101_120000.jpg: the folder is read-only, and this reason goes on long "
                           "past the width of the window so that it has to wrap onto a second line");
        counts.failures = QStringList{longReason};
        counts.notes = QStringList{"scan.tif: converted, but it has 3 pages, and a JPEG file holds one"};
        frmFinished window(state, services);
        window.Counts = counts;
        // With a journal path set, the test expects btnUndo to be shown. Any path under the
        // temporary folder serves.
        window.UndoJournal = path("journal");
        QVERIFY(window.Form_Load());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The five widgets stacked under the summary, in the order the test expects them to
        // appear.
        const QList<QWidget*> below{window.btnUndo, window.lblFailures, window.txtFailures, window.lblNotes,
                                    window.txtNotes};
        // Each widget must be visible and lie fully inside the window's rectangle, so nothing is
        // clipped.
        for (QWidget* widget : below) {
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
            QVERIFY2(window.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        }
        // Each pair with i before j is checked once for overlap, so five widgets give ten
        // comparisons.
        for (qsizetype i = 0; i < below.size(); ++i) {
            for (qsizetype j = i + 1; j < below.size(); ++j)
                QVERIFY2(!below[i]->geometry().intersects(below[j]->geometry()),
                         qPrintable(below[i]->objectName() + " / " + below[j]->objectName()));
        }
        QCOMPARE(window.lblFailures->text(), QStringLiteral("Files not converted:"));
        QCOMPARE(window.lblNotes->text(), QStringLiteral("Notes on the converted files:"));
        QCOMPARE(window.txtFailures->toPlainText(), longReason);
        QCOMPARE(window.txtNotes->toPlainText(), counts.notes.constFirst());
        // Wrapping at the widget width leaves no horizontal scroll range, which the next line
        // confirms for the long reason.
        QCOMPARE(window.txtFailures->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(window.txtFailures->horizontalScrollBar()->maximum() == 0);

        // Notes alone: only their list.
        BatchCounts notesOnly = counted(2, 0);
        notesOnly.notes = counts.notes;
        // A second window over the same state, with notes but no failures.
        frmFinished quiet(state, services);
        quiet.Counts = notesOnly;
        QVERIFY(quiet.Form_Load());
        QVERIFY(!quiet.txtFailures->isVisibleTo(&quiet));
        QVERIFY(quiet.txtNotes->isVisibleTo(&quiet));
    }

    void folderResultWithoutOutputFolderIsNotShown()
    {
        SharedState state;
        // Only the folder name is set, and the output subfolder is never created, so ShowModal
        // refuses to show.
        batch(state, path("empty"), QStringLiteral("n"));
        test::FakeServices services;
        QVERIFY(!frmFinished::ShowModal(state, services, nullptr));
    }

    void copy_data()
    {
        QTest::addColumn<QString>("produced");
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("message");
        QTest::newRow("new name") << "BV_photo.jpg"
                                  << "copies/renamed.jpg" << false << "*.jpg"
                                  << "";
        QTest::newRow("replaces a file") << "BV_photo.jpg"
                                         << "copies/renamed.jpg" << true << "*.jpg"
                                         << "";
        // The answer is the produced file's own path, so its contents must still be the 3000 bytes
        // of p.
        QTest::newRow("onto itself") << "BV_photo.jpg"
                                     << "BV_photo.jpg" << false << "*.jpg"
                                     << "";
        QTest::newRow("four-letter extension") << "BV_photo.jpeg"
                                               << "copies/renamed.jpeg" << false << "*.jpeg"
                                               << "";
        // An empty answer is queued as nullopt, standing for a cancelled save dialog. No copy
        // appears and no message is shown.
        QTest::newRow("cancelled") << "BV_photo.jpg"
                                   << "" << false << "*.jpg"
                                   << "";
        // The folder nowhere is never created, so the copy fails and exactly one message starting
        // with this text is expected.
        QTest::newRow("missing folder") << "BV_photo.jpg"
                                        << "nowhere/renamed.jpg" << false << "*.jpg"
                                        << "The copy could not be made: ";
    }
    void copy()
    {
        QFETCH(QString, produced);
        QFETCH(QString, answer);
        QFETCH(bool, existing);
        QFETCH(QString, filter);
        QFETCH(QString, message);
        // The source is filled with p and any existing target with o, so the bytes found after the
        // copy show which one ended up there.
        QVERIFY(writeFilled(path(produced), 3000, 'p'));
        QVERIFY(QDir().mkpath(path("copies")));
        // Only the replacing row puts a 10-byte file at the answer path before the copy.
        if (existing)
            QVERIFY(writeFilled(path(answer), 10, 'o'));
        SharedState state;
        // mid(3) drops the first three characters, BV_, to give the title, and FileSuffix of the
        // produced name serves as the target format.
        single(state, QStringLiteral("n"), produced.mid(3), FileSuffix(produced), path(produced));
        test::FakeServices services;
        // One queued answer for the single save dialog the click opens.
        services.saveFileAnswers.enqueue(answer.isEmpty() ? std::nullopt
                                                          : std::optional<QString>(path(answer)));
        frmFinished window(state, services);
        QVERIFY(window.Form_Load());

        QTest::mouseClick(window.btnCopy, Qt::LeftButton);

        QCOMPARE(services.saveRequests.size(), 1);
        QCOMPARE(services.saveRequests[0].title,
                 QStringLiteral("select a folder to copy the file or type in a new name"));
        QCOMPARE(services.saveRequests[0].filter, filter);
        // The default extension is the filter minus its first two characters, so *.jpeg gives
        // jpeg.
        QCOMPARE(services.saveRequests[0].defaultExtension, filter.mid(2));
        QCOMPARE(services.saveRequests[0].fileName, path(produced));
        // The source must be unchanged in every row, including the row that copies onto itself.
        QCOMPARE(test::readBytes(path(produced)), QByteArray(3000, 'p'));
        if (message.isEmpty()) {
            QVERIFY(services.messages.isEmpty());
            if (!answer.isEmpty())
                QCOMPARE(test::readBytes(path(answer)), QByteArray(3000, 'p'));
        } else {
            QCOMPARE(services.messages.size(), 1);
            QVERIFY2(services.messages[0].startsWith(message), qPrintable(services.messages[0]));
        }
        // Counts the files in copies, hidden ones included. It expects one when the answer lay
        // there, where a replaced file still counts once, and none otherwise.
        QCOMPARE(QDir(path("copies")).entryList(QDir::Files | QDir::Hidden).size(),
                 answer.startsWith("copies") ? 1 : 0);
    }

    void hoverHintsAndHighlights()
    {
        QVERIFY(writeFilled(path("pics/BV_photo.jpg"), 2000));
        SharedState state;
        single(state, QStringLiteral("n"), QStringLiteral("photo.jpg"), QStringLiteral("jpg"),
               path("pics/BV_photo.jpg"));
        // A batch folder is set alongside the single result; the hints must still name the single
        // file's folder.
        state.FolderPath = QStringLiteral("/some/batch/folder");
        test::FakeServices services;
        frmFinished window(state, services);
        QVERIFY(window.Form_Load());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString hint = window.Label2->text();

        // For each control to move over: the picture index each button should show afterwards, and
        // the text Label2 should hold.
        struct Row {
            QWidget* over;
            int browse, view, copy;
            QString label2;
        };
        // Over its own button, each button shows 3, 4 or 6, and elsewhere 1, 2 or 5. Moving onto
        // other controls resets those pictures but leaves Label2 with the last button's hint,
        // while Label3[0] resets nothing.
        const Row rows[] = {
            {window.btnBrowse, 3, 2, 5, "Browse the containing folder: " + path("pics/")},
            {window.Label3[0], 3, 2, 5,
             "Browse the containing folder: " + path("pics/")}, // not a resetting control
            {window.Picture1, 1, 2, 5, "Browse the containing folder: " + path("pics/")},
            {window.btnView, 1, 4, 5, "View your processed image"},
            {window.lblLCD[1], 1, 2, 5, "View your processed image"},
            {window.btnCopy, 1, 2, 6, "Copy or rename your image from it's current location"},
            {window.Label2, 1, 2, 5, "Copy or rename your image from it's current location"},
            {window.btnBrowse, 3, 2, 5, "Browse the containing folder: " + path("pics/")},
            {window.Image1, 1, 2, 5, "Browse the containing folder: " + path("pics/")},
        };
        // Form_Load must have set some hint before any hover happens.
        QVERIFY(!hint.isEmpty());
        for (const Row& row : rows) {
            // Rows run in order, so each expectation depends on where the pointer was before.
            QTest::mouseMove(row.over, row.over->rect().center());
            QCOMPARE(window.btnBrowse->pictureIndex(), row.browse);
            QCOMPARE(window.btnView->pictureIndex(), row.view);
            QCOMPARE(window.btnCopy->pictureIndex(), row.copy);
            QCOMPARE(window.Label2->text(), row.label2);
        }
    }

    void closePictureClosesAndButtonsAreNamed()
    {
        QVERIFY(writeFilled(path("BV_photo.jpg"), 2000));
        SharedState state;
        single(state, QStringLiteral("n"), QStringLiteral("photo.jpg"), QStringLiteral("jpg"),
               path("BV_photo.jpg"));
        test::FakeServices services;
        bool closed = false;
        // Runs inside the modal loop. It checks each picture button's accessible name and its
        // strong focus, then clicks Image1, which must hide the window.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<frmFinished*>(QApplication::activeModalWidget());
            QVERIFY(window);
            const QMap<PictureButton*, QString> names = {{window->btnBrowse, "Browse"},
                                                         {window->btnView, "View"},
                                                         {window->btnCopy, "Copy"},
                                                         {window->Image1, "Close"}};
            for (auto it = names.cbegin(); it != names.cend(); ++it) {
                QCOMPARE(it.key()->accessibleName(), it.value());
                QCOMPARE(it.key()->focusPolicy(), Qt::StrongFocus);
            }
            QTest::mouseClick(window->Image1, Qt::LeftButton);
            closed = !window->isVisible();
        });
        // Returns true once the Image1 click has closed the dialog and ended its loop.
        QVERIFY(frmFinished::ShowModal(state, services, nullptr));
        QVERIFY(closed);
    }
};

// Expands to this test program's main for the class. The moc include that follows supplies the
// Q_OBJECT code for a class declared in a .cpp file.
BRIMVALE_TEST_MAIN(TestFrmFinished)
#include "test_frmfinished.moc"
