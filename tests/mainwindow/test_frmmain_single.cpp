/*
 * Drives the main window through single-picture work with real clicks, and checks the files it
 * writes, its status line lblLCD[2] and what the results window reports. load queues an answer for
 * the open dialog and clicks the viewer, and convert clicks Convert inside runClosingResults,
 * which records and closes the results window; most tests call load and then convert. Data-driven
 * tests cover output naming by modify flag and format, target sizes, the status and thumbnail
 * shown on load, refused files and previews. Other tests compare the window's pixels with BatchRun
 * and the command-line tool, take back the last run, and make writes fail by limiting file size
 * through RLIMIT_FSIZE.
 */
#include "batch/batchengine.h"
#include "fakeservices.h"
#include "state/settingssummary.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "windowdriver.h"

#include <QHelpEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolTip>
#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace brimvale;
using test::kImageLoaded;
using test::kNothingLoaded;

// Each test gets a fresh window from startWindow. Fakes in m_services answer dialogs and record
// messages, opened paths and dialog requests, and test pictures are written into the folder that
// pic names.
class TestFrmMainSingle : public test::WindowTestBase
{
    Q_OBJECT
  private:
    // Chooses `path` in the open dialog by clicking the viewer.
    void load(const QString& path)
    {
        // The answer must be queued before the click, because the open dialog takes it as soon as
        // the click raises it. With nothing queued the dialog counts as cancelled, as
        // cancelledDialogKeepsTheChoice relies on.
        m_services->openFileAnswers.enqueue(path);
        QTest::mouseClick(m_window->GdViewerPreview, Qt::LeftButton);
    }

    test::ResultsSeen convert()
    {
        // The click returns only after the conversion. runClosingResults closes the results window
        // it opens and returns what that window showed.
        return test::runClosingResults([this] { QTest::mouseClick(m_window->btnDoIt, Qt::LeftButton); });
    }

  private Q_SLOTS:
    void init() { QVERIFY(startWindow()); }
    void cleanup() { stopWindow(); }

    // Each row gives a picture's name, the modify flag ("n" for a new file, "m" to modify), a
    // format picked in the editor, the expected output name and the format read back from that
    // file.
    void namingTable_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<QString>("editorFormat"); // empty: no format chosen in the editor
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("format");
        QTest::newRow("new file") << "photo.jpg"
                                  << "n"
                                  << ""
                                  << "BV_photo.jpg"
                                  << "jpeg";
        QTest::newRow("modify") << "photo.jpg"
                                << "m"
                                << ""
                                << "photo.jpg"
                                << "jpeg";
        QTest::newRow("png chosen, new") << "photo.jpg"
                                         << "n"
                                         << "png"
                                         << "BV_photo.png"
                                         << "png";
        // The format differs, so even in modify mode the original photo.jpg stays and photo.png is
        // written beside it.
        QTest::newRow("png chosen, modify") << "photo.jpg"
                                            << "m"
                                            << "png"
                                            << "photo.png"
                                            << "png";
        // The extension's case is kept, so .JPG gives BV_photo.JPG.
        QTest::newRow("upper case") << "photo.JPG"
                                    << "n"
                                    << ""
                                    << "BV_photo.JPG"
                                    << "jpeg";
        QTest::newRow("mixed case") << "photo.Jpg"
                                    << "m"
                                    << ""
                                    << "photo.Jpg"
                                    << "jpeg";
        QTest::newRow("jpeg") << "photo.jpeg"
                              << "n"
                              << ""
                              << "BV_photo.jpeg"
                              << "jpeg";
        QTest::newRow("jfif") << "a.jfif"
                              << "n"
                              << ""
                              << "BV_a.jfif"
                              << "jpeg";
        QTest::newRow("jpe") << "b.jpe"
                             << "n"
                             << ""
                             << "BV_b.jpe"
                             << "jpeg";
        QTest::newRow("tiff") << "scan.tiff"
                              << "m"
                              << ""
                              << "scan.tiff"
                              << "tiff";
        // A .dib picture is written as BMP but keeps its .dib name.
        QTest::newRow("dib") << "pic.dib"
                             << "n"
                             << ""
                             << "BV_pic.dib"
                             << "bmp";
        QTest::newRow("to bmp") << "photo.png"
                                << "n"
                                << "bmp"
                                << "BV_photo.bmp"
                                << "bmp";
        QTest::newRow("to tif") << "photo.png"
                                << "n"
                                << "tif"
                                << "BV_photo.tif"
                                << "tiff";
        QTest::newRow("to gif") << "photo.png"
                                << "n"
                                << "gif"
                                << "BV_photo.gif"
                                << "gif";
        QTest::newRow("to ico") << "photo.png"
                                << "n"
                                << "ico"
                                << "BV_photo.ico"
                                << "ico";
        QTest::newRow("to pdf") << "photo.png"
                                << "n"
                                << "pdf"
                                << "BV_photo.pdf"
                                << "pdf";
        // A HEIC picture with no format picked is written as JPEG, so the extension becomes .jpg.
        QTest::newRow("phone heic as jpg") << "IMG_0001.heic"
                                           << "n"
                                           << ""
                                           << "BV_IMG_0001.jpg"
                                           << "jpeg";
        // Modify mode keeps a phone's picture and writes its JPEG beside it.
        QTest::newRow("phone heic, modify") << "IMG_0001.heic"
                                            << "m"
                                            << ""
                                            << "IMG_0001.jpg"
                                            << "jpeg";
        QTest::newRow("avif as jpg") << "phone.avif"
                                     << "n"
                                     << ""
                                     << "BV_phone.jpg"
                                     << "jpeg";
    }
    void namingTable()
    {
        QFETCH(QString, source);
        QFETCH(QString, modifyFlag);
        QFETCH(QString, editorFormat);
        QFETCH(QString, output);
        QFETCH(QString, format);
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(source)));
        const QByteArray original = test::readBytes(pic(source));
        // Set before loading, because the status line written on load already names the target
        // file.
        m_state->ModifyFlag = modifyFlag;
        load(pic(source));
        // The line written on loading promises the file the conversion below writes, no other.
        const QString promise = m_window->lblLCD[2]->text();
        // Three cases. When the output replaces the source, a caution line. With no editor format,
        // the source name and size, an arrow, and the output name. With an editor format the line
        // is not checked, because the format is only picked after loading.
        if (output == source)
            QVERIFY2(promise.startsWith(QStringLiteral("Caution: the original file: %1 size ").arg(source)),
                     qPrintable(promise));
        else if (editorFormat.isEmpty())
            QVERIFY2(promise.startsWith(source + QStringLiteral(" ( 120 by 90 ")) &&
                         promise.endsWith(QStringLiteral(" kb)  ===>  ") + output),
                     qPrintable(promise));
        if (!editorFormat.isEmpty()) {
            // runEditor is called when btnWorkImage is clicked. Here it only sets the target
            // format, as a confirmed editor would.
            m_window->runEditor = [&] { m_state->TargetFormat = editorFormat; };
            QTest::mouseClick(m_window->btnWorkImage, Qt::LeftButton);
        }

        const test::ResultsSeen results = convert();

        QCOMPARE(test::formatOf(pic(output)), format);
        // No row sets a size, so 64 by 48 is the size the window starts with in these tests.
        QCOMPARE(test::decodedSize(pic(output)), QSize(64, 48));
        QCOMPARE(m_state->TargetPath, pic(output));
        QVERIFY(results.opened);
        // In the undo check below, "png chosen, modify" writes photo.png with an editor format
        // set, so no undo is offered. "phone heic, modify" has the "m" flag and no editor format,
        // so the JPEG written beside the original can be taken back.
        QCOMPARE(results.path, pic(output));
        // Only a replaced original, or the JPEG written beside a phone's picture that modify mode keeps,
        // can be taken back.
        QCOMPARE(results.undoOffered, output == source || (modifyFlag == "m" && editorFormat.isEmpty()));
        // The status names the file really written: a new format shows in its name, and an original of
        // another format is not called modified.
        QCOMPARE(m_window->lblLCD[2]->text(),
                 output == source
                     ? QStringLiteral("file %1 has been permanently modified").arg(source)
                     : QStringLiteral("file %1 has been created in the same folder").arg(output));
        // The summary starts with the output's name, or "Original modified" when the original was
        // replaced, then a blank line (two CR LF pairs) and the size.
        QVERIFY2(
            results.summary.startsWith((output == source ? QStringLiteral("Original modified") : output) +
                                       QStringLiteral("\r\n\r\nSize: ")),
            qPrintable(results.summary));
        // Nothing else in the folder (no temporary file), and an original under another name is untouched.
        QStringList expected{source, output};
        // For rows where the output replaces the source, the two names are the same, and removing
        // the duplicate leaves one expected file.
        expected.removeDuplicates();
        expected.sort();
        QStringList files = QDir(m_pics->path()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        QCOMPARE(files, expected);
        // When the names differ the source must keep its bytes, in modify rows too, such as a HEIC
        // kept beside its new JPEG.
        if (output != source)
            QCOMPARE(test::readBytes(pic(source)), original);
    }

    void targetSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("keepAspect");
        QTest::addColumn<QSize>("written");
        QTest::addColumn<QString>("summarySize");
        // 9999 in both sizes keeps the 90 by 120 portrait as it is. In these rows a keepAspect of
        // 1 keeps the shape and 9 stretches.
        QTest::newRow("keep original") << 9999 << 9999 << 1 << QSize(90, 120) << "Height: 120\r\n Width: 90";
        // The results show the size written, not the size asked for.
        QTest::newRow("aspect kept") << 64 << 48 << 1 << QSize(64, 85) << "Height: 85\r\n Width: 64";
        QTest::newRow("stretched") << 64 << 48 << 9 << QSize(64, 48) << "Height: 48\r\n Width: 64";
    }
    void targetSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, keepAspect);
        QFETCH(QSize, written);
        QFETCH(QString, summarySize);
        QVERIFY(test::writePicture(test::makeTestImage(90, 120), pic("portrait.png")));
        // Set before loading, so the status line and the conversion both use it.
        setSize(width, height, keepAspect);
        load(pic("portrait.png"));
        const test::ResultsSeen results = convert();
        QCOMPARE(test::decodedSize(pic("BV_portrait.png")), written);
        QVERIFY(results.summary.endsWith(summarySize));
        // The setting itself is untouched: the keep-original marker is resolved for each picture.
        QVERIFY(m_state->NewWidth.equals(width));
        QVERIFY(m_state->NewHeight.equals(height));
    }

    // "Keep the original size" keeps every picture's own size, one conversion after another, after an
    // editor hand-over and for a preview, and the summary keeps saying so.
    void keepOriginalSizeHoldsForEveryPicture()
    {
        QVERIFY(test::writePicture(test::makeTestImage(90, 120), pic("portrait.png")));
        QVERIFY(test::writePicture(test::makeTestImage(200, 50), pic("wide.png")));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("edited.png")));
        // 9999 by 9999 with the shape kept, so each picture keeps its own size.
        setSize(9999, 9999, 1);
        load(pic("portrait.png"));
        QVERIFY(convert().summary.endsWith(QStringLiteral("Height: 120\r\n Width: 90")));
        QVERIFY(m_state->NewWidth.equals(9999));
        QVERIFY(m_state->NewHeight.equals(9999));

        load(pic("wide.png"));
        QTest::mouseClick(m_window->btnPreview, Qt::LeftButton);
        // The preview resolves the marker for the wide picture too: 200 by 50, not the portrait's
        // 90 by 120 from the run before.
        QCOMPARE(test::decodedSize(m_state->TargetPath), QSize(200, 50));
        const test::ResultsSeen wide = convert();
        QCOMPARE(test::decodedSize(pic("BV_wide.png")), QSize(200, 50));
        QVERIFY2(wide.summary.endsWith(QStringLiteral("Height: 50\r\n Width: 200")),
                 qPrintable(wide.summary));

        load(pic("edited.png"));
        // The editor hands back a 40 by 60 picture. The output follows that picture's size, not
        // the 120 by 90 file on disk.
        m_window->runEditor = [&] { m_state->SourcePicture = Picture(test::makeTestImage(40, 60)); };
        QTest::mouseClick(m_window->btnWorkImage, Qt::LeftButton);
        convert();
        QCOMPARE(test::decodedSize(pic("BV_edited.png")), QSize(40, 60));
        QVERIFY(m_state->NewWidth.equals(9999));
        QVERIFY(m_state->NewHeight.equals(9999));
        // The summary of the confirmed options still says the size is unchanged.
        QVERIFY(SettingsSummary(*m_state, SummaryMoment::OptionsConfirmed).contains("Size: No change"));
    }

    void loadShowsThumbnailAndPlan_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QSize>("thumbnail");
        // Under 1000 bytes the kb figure is left blank, hence the spaces before "kb". The 8 by 6
        // picture scaled to 180 wide gives 6 * 180 / 8 = 135 high.
        QTest::newRow("new file, under 1000 bytes")
            << "n" << 1 << "small.jpg ( 8 by 6    kb)  ===>  BV_small.jpg" << QSize(180, 135);
        QTest::newRow("modify, under 1000 bytes")
            << "m" << 1 << "Caution: the original file: small.jpg size  kb will be modified"
            << QSize(180, 135);
        // Orientation 6 means the picture is reported upright: 6 by 8, with the 180 by 135
        // thumbnail turned to 135 by 180.
        QTest::newRow("EXIF orientation shown upright")
            << "n" << 6 << "small.jpg ( 6 by 8    kb)  ===>  BV_small.jpg" << QSize(135, 180);
    }
    void loadShowsThumbnailAndPlan()
    {
        QFETCH(QString, modifyFlag);
        QFETCH(int, orientation);
        // copy() gives an image of its own whose orientation field can be set.
        vips::VImage image = test::makeTestImage(8, 6).copy();
        image.set("orientation", orientation);
        QVERIFY(test::writeImage(image, pic("small.jpg")));
        // Guards the row names: each row depends on the file being under 1000 bytes.
        QVERIFY(QFileInfo(pic("small.jpg")).size() < 1000);
        m_state->ModifyFlag = modifyFlag;
        load(pic("small.jpg"));
        QTEST(m_window->lblLCD[2]->text(), "status");
        QTEST(m_window->GdViewerPreview->shownImage().size(), "thumbnail");
        QCOMPARE(m_state->SourceTitle.toText(), QStringLiteral("small.jpg"));
        QVERIFY(m_state->SourceBytes.equals(double(QFileInfo(pic("small.jpg")).size())));
        QCOMPARE(m_state->TargetFormat, QStringLiteral("jpg"));
        // last() is the filter of the open dialog this load raised. It lists every extension the
        // window accepts.
        QCOMPARE(m_services->openFileFilters.last(),
                 QStringLiteral(
                     "Picture (*.bmp *.dib *.rle *.gif *.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.exif *.png "
                     "*.ico *.pcx *.emf *.wmf *.pnm *.ppm *.pbm *.pgm *.pam *.heic *.heif *.avif *.webp)"));
    }

    // A file-size limit even quality 10 cannot meet is reported in the window, in the command line's words.
    void aMissedFileSizeLimitIsReported()
    {
        // Gaussian noise barely compresses, so a 300 by 300 JPEG of it stays well over 2 KB even
        // at the lowest quality tried.
        const QString noise = pic(QStringLiteral("noise.jpg"));
        QVERIFY(test::writePicture(
            vips::VImage::gaussnoise(300, 300, vips::VImage::option()->set("sigma", 80))
                .bandjoin({vips::VImage::gaussnoise(300, 300), vips::VImage::gaussnoise(300, 300)})
                .cast(VIPS_FORMAT_UCHAR),
            noise));
        setSize(300, 300, 1);
        // 2 KB is checked below as more than 2000 bytes.
        m_state->Extra.maxKb = 2;
        load(noise);
        QVERIFY(convert().opened);
        QVERIFY(QFileInfo(pic(QStringLiteral("BV_noise.jpg"))).size() > 2000);
        QCOMPARE(m_services->messages,
                 QStringList{QStringLiteral("noise.jpg was converted; over 2 KB even at quality 10.")});

        // Within the limit nothing is said.
        m_services->messages.clear();
        QVERIFY(QFile::remove(pic(QStringLiteral("BV_noise.jpg")))); // else its replacement is reported
        // 500 KB leaves room, so no message is expected.
        m_state->Extra.maxKb = 500;
        load(noise);
        QVERIFY(convert().opened);
        QVERIFY2(m_services->messages.isEmpty(), qPrintable(m_services->messages.join('|')));
    }

    // With an output folder chosen, a new file goes there under its own name, and the status line says so
    // before and after; modify mode still works on the original.
    void chosenOutputFolderTakesTheNewFile()
    {
        QTemporaryDir elsewhere;
        // The test never creates this out folder, yet the file written there is found and read
        // back.
        const QString outFolder = elsewhere.filePath(QStringLiteral("out"));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("phone.heic")));
        m_state->Extra.outputFolder = outFolder;
        load(pic("phone.heic"));
        // Written under its own name with a .jpg extension, without the BV_ prefix given to a new
        // file beside its original.
        const QString written = QDir(outFolder).filePath(QStringLiteral("phone.jpg"));
        QVERIFY2(m_window->lblLCD[2]->text().endsWith(QStringLiteral("===>  ") + written),
                 qPrintable(m_window->lblLCD[2]->text()));
        const test::ResultsSeen results = convert();
        QVERIFY(results.opened);
        QCOMPARE(results.path, written);
        QCOMPARE(test::formatOf(written), QStringLiteral("jpeg"));
        QCOMPARE(m_window->lblLCD[2]->text(),
                 QStringLiteral("file phone.jpg has been created in ") + outFolder);
        // The pictures folder holds only the original.
        QCOMPARE(QDir(m_pics->path()).entryList(QDir::Files), QStringList{"phone.heic"});
    }

    // "Undo last run" in the main window takes back the last run as --undo-last does, after the results
    // window has closed: the replaced original comes back, and the JPEG a HEIC got beside it goes to the
    // Trash. It is offered only while there is such a run.
    void undoLastRunFromTheMainWindow()
    {
        // Hidden while there is no run that can be taken back.
        QVERIFY(!m_window->btnUndoLast->isVisible());
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("photo.jpg")));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("phone.heic")));
        const QByteArray photo = test::readBytes(pic("photo.jpg"));
        const QByteArray phone = test::readBytes(pic("phone.heic"));
        m_state->ModifyFlag = QStringLiteral("m");

        load(pic("photo.jpg"));
        // Modify mode overwrites photo.jpg, so the run can be undone.
        QVERIFY(convert().undoOffered);
        QVERIFY(test::readBytes(pic("photo.jpg")) != photo);
        QVERIFY(m_window->btnUndoLast->isVisible());
        QTest::mouseClick(m_window->btnUndoLast, Qt::LeftButton);
        QCOMPARE(m_services->messages, QStringList{"1 of 1 originals put back."});
        QCOMPARE(test::readBytes(pic("photo.jpg")), photo);
        QVERIFY(!m_window->btnUndoLast->isVisible());

        m_services->messages.clear();
        load(pic("phone.heic"));
        QVERIFY(convert().undoOffered);
        QVERIFY(QFileInfo::exists(pic("phone.jpg")));
        m_services->messages.clear(); // the note that the original is kept
        // Ctrl+Z reaches the window only while it is active, so the test waits for activation
        // before sending the key.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_services->messages,
                 QStringList{"1 of 1 files written beside their originals moved to the Trash."});
        QVERIFY(!QFileInfo::exists(pic("phone.jpg")));
        QCOMPARE(test::readBytes(pic("phone.heic")), phone);
        QVERIFY(!m_window->btnUndoLast->isVisible());
    }

    void visibilityThroughLoadConvertReset()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.png")));
        QVERIFY(test::writePicture(test::makeTestImage(100, 100), pic("b.gif")));
        // kNothingLoaded and kImageLoaded are the two expected sets of visible buttons.
        QCOMPARE(test::visibleButtons(*m_window), kNothingLoaded);

        load(pic("a.png"));
        QCOMPARE(test::visibleButtons(*m_window), kImageLoaded);
        QCOMPARE(m_state->WorkMode, QStringLiteral("image"));
        QVERIFY(m_window->CurrentImageId != 0);

        // After a conversion the window returns to the nothing-loaded buttons and image, but
        // WorkMode stays "image".
        QVERIFY(convert().opened);
        QCOMPARE(test::visibleButtons(*m_window), kNothingLoaded);
        QCOMPARE(m_state->WorkMode, QStringLiteral("image"));
        // An id of 0 means there is no working image.
        QCOMPARE(m_window->CurrentImageId, 0);
        QCOMPARE(m_window->GdViewerPreview->shownImage(), m_window->imgDefaultPic);
        QCOMPARE(m_window->lblLCD[1]->text(), QString());

        // A second image while one is loaded: no reset, the previous working image is released.
        load(pic("a.png"));
        const int first = m_window->CurrentImageId;
        m_services->openFileAnswers.enqueue(pic("b.gif")); // the viewer also answers the keyboard
        m_window->GdViewerPreview->setFocus();
        QTest::keyClick(m_window->GdViewerPreview, Qt::Key_Space);
        // The first working image is released from Imaging1 once the second is loaded.
        QVERIFY(!m_window->Imaging1.contains(first));
        QVERIFY(m_window->lblLCD[2]->text().startsWith(QStringLiteral("b.gif ( 100 by 100   ")));

        m_state->TargetFormat = QStringLiteral("png"); // as the editor would
        QTest::mouseClick(m_window->btnReset, Qt::LeftButton);
        QCOMPARE(test::visibleButtons(*m_window), kNothingLoaded);
        QVERIFY(m_state->WorkMode.isEmpty());
        // Reset goes back to the loaded file's format, gif from b.gif, and drops the png set
        // above.
        QCOMPARE(m_state->TargetFormat, QStringLiteral("gif"));
        QCOMPARE(m_window->lblLCD[2]->text(),
                 QStringLiteral("   Click on 'Folder' to process all images in a folder or click on the "
                                "image to work on a single image."));
        // After Reset this line holds one space, while after a conversion it is empty.
        QCOMPARE(m_window->lblLCD[1]->text(), QStringLiteral(" "));
        QCOMPARE(m_window->CurrentImageId, 0);
        QCOMPARE(m_window->GdViewerPreview->shownImage(), m_window->imgDefaultPic);
    }

    void convertInFolderModeStartsTheBatch()
    {
        // Folder mode is set by hand with FileIndex at 7, to show that Convert starts the batch
        // again from the first file.
        m_state->WorkMode = QStringLiteral("folder");
        m_window->FileIndex = 7;
        m_window->btnDoIt->show();
        m_window->btnReset->show();
        QTest::mouseClick(m_window->btnDoIt, Qt::LeftButton);
        QCOMPARE(test::visibleButtons(*m_window),
                 QStringList({"btnClose", "btnFolder", "btnOptions", "btnSingle", "btncancel", "imgHelp",
                              "imgUpdate"}));
        QCOMPARE(m_window->FileIndex, 0);
        // Convert starts Timer1. The test stops it before clicking cancel, so only the
        // CancelRequested flag is checked.
        QVERIFY(m_window->Timer1->isActive());
        m_window->Timer1->stop();
        QTest::mouseClick(m_window->btncancel, Qt::LeftButton);
        QVERIFY(m_window->CancelRequested);
    }

    void cancelledDialogKeepsTheChoice()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.png")));
        load(pic("a.png"));
        const int working = m_window->CurrentImageId;
        const QString status = m_window->lblLCD[2]->text();
        QTest::mouseClick(m_window->GdViewerPreview, Qt::LeftButton); // no answer queued: cancelled
        // Two open dialogs were raised: the first load and the cancelled one.
        QCOMPARE(m_services->openFileTitles.size(), 2);
        QCOMPARE(m_window->CD1.FileName, pic("a.png"));
        QCOMPARE(m_state->SourceTitle.toText(), QStringLiteral("a.png"));
        QCOMPARE(m_window->CurrentImageId, working);
        QCOMPARE(m_window->lblLCD[2]->text(), status);
        QCOMPARE(test::visibleButtons(*m_window), kImageLoaded);
        QVERIFY(convert().opened);
        QCOMPARE(test::decodedSize(pic("BV_a.png")), QSize(64, 48));
    }

    void unloadablePicturesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("imageLoadedBefore");
        QTest::addColumn<QString>("message");
        QTest::newRow("truncated jpeg")
            << "cut.jpg" << false << "cut.jpg could not be opened: damaged or incomplete picture.";
        QTest::newRow("png with a bad checksum")
            << "crc.png" << false << "crc.png could not be opened: damaged or incomplete picture.";
        QTest::newRow("text named .jpg, image kept")
            << "words.jpg" << true << "words.jpg could not be opened: not a picture.";
    }
    void unloadablePicturesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, imageLoadedBefore);
        QFETCH(QString, message);
        QVERIFY(test::writePicture(test::makeTestImage(300, 200), pic("whole.jpg")));
        QVERIFY(test::writePicture(test::makeTestImage(300, 200), pic("whole.png")));
        QByteArray jpeg = test::readBytes(pic("whole.jpg"));
        QByteArray png = test::readBytes(pic("whole.png"));
        // Flipping bits in a byte 40 past the IDAT tag damages the chunk's data while the file
        // keeps its full length.
        png[png.indexOf("IDAT") + 40] = char(png[png.indexOf("IDAT") + 40] ^ 0x55);
        // cut.jpg keeps only the first half of a valid JPEG's bytes.
        const QMap<QString, QByteArray> contents = {{"cut.jpg", jpeg.left(jpeg.size() / 2)},
                                                    {"crc.png", png},
                                                    {"words.jpg", "only words, no picture\n"}};
        QFile file(pic(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents.value(name));
        file.close();

        // Only the "words" row loads whole.png first, to show that a refused file leaves a loaded
        // image in place.
        if (imageLoadedBefore)
            load(pic("whole.png"));
        const QString status = m_window->lblLCD[2]->text();
        const QString path = m_window->CD1.FileName;
        const int working = m_window->CurrentImageId;
        load(pic(name));

        // Exactly one message, and the status, path, image id and work mode all stay as they were
        // before.
        QCOMPARE(m_services->messages, QStringList{QString(message)});
        QCOMPARE(test::visibleButtons(*m_window), imageLoadedBefore ? kImageLoaded : kNothingLoaded);
        QCOMPARE(m_window->lblLCD[2]->text(), status);
        QCOMPARE(m_window->CD1.FileName, path);
        QCOMPARE(m_window->CurrentImageId, working);
        QCOMPARE(m_state->WorkMode, imageLoadedBefore ? QStringLiteral("image") : QString());
    }

    void preview_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("editorFormat");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("format");
        QTest::newRow("jpg") << "photo.jpg"
                             << ""
                             << "preview.jpg"
                             << "jpeg";
        // The preview keeps the source extension's case.
        QTest::newRow("upper case keeps its case") << "photo.JPG"
                                                   << ""
                                                   << "preview.JPG"
                                                   << "jpeg";
        QTest::newRow("mixed case") << "photo.Jpg"
                                    << ""
                                    << "preview.Jpg"
                                    << "jpeg";
        QTest::newRow("jpeg") << "photo.jpeg"
                              << ""
                              << "preview.jpeg"
                              << "jpeg";
        QTest::newRow("png chosen in the editor") << "photo.jpg"
                                                  << "png"
                                                  << "preview.png"
                                                  << "png";
    }
    void preview()
    {
        QFETCH(QString, source);
        QFETCH(QString, editorFormat);
        QFETCH(QString, preview);
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(source)));
        load(pic(source));
        if (!editorFormat.isEmpty())
            m_state->TargetFormat = editorFormat;
        const QString status = m_window->lblLCD[2]->text();

        QTest::mouseClick(m_window->btnPreview, Qt::LeftButton);

        // The preview goes into the data folder as "preview" plus the target extension, never next
        // to the picture.
        const QString written = m_data->filePath(preview);
        QTEST(test::formatOf(written), "format");
        QCOMPARE(test::decodedSize(written), QSize(64, 48));
        // The fake opener records each path it was asked to open and whether it was maximised.
        QCOMPARE(m_services->openedPaths, QStringList{written});
        QCOMPARE(m_services->openedMaximised, QList<bool>{true});
        QCOMPARE(m_state->TargetPath, written);
        const qint64 bytes = QFileInfo(written).size();
        // Under 1000 bytes the number is left out. Otherwise it is whole kilobytes by integer
        // division, e.g. 2500 bytes shows "new file size: 2 kb".
        QCOMPARE(m_window->lblLCD[1]->text(),
                 QStringLiteral("new file size: %1 kb")
                     .arg(bytes < 1000 ? QString() : QString::number(bytes / 1000)));
        // The working image is as it was before the preview, and the window unchanged.
        QCOMPARE(m_window->Imaging1.currentId(), m_window->CurrentImageId);
        // The preview's scaling to 64 by 48 leaves the working image at 120 by 90.
        QCOMPARE(QSize(m_window->Imaging1.width(), m_window->Imaging1.height()), QSize(120, 90));
        QCOMPARE(m_window->lblLCD[2]->text(), status);
        QCOMPARE(test::visibleButtons(*m_window), kImageLoaded);
        QCOMPARE(QDir(m_pics->path()).entryList(QDir::Files), QStringList{source});
    }

    // With no program to show it, the preview is still written and sized; the user learns where it is.
    void previewWithNothingToShowItSaysWhereItIs()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("photo.jpg")));
        load(pic("photo.jpg"));
        // The fake opener reports failure, as when no program can show the file.
        m_services->openSucceeds = false;
        QTest::mouseClick(m_window->btnPreview, Qt::LeftButton);
        const QString written = m_data->filePath(QStringLiteral("preview.jpg"));
        QCOMPARE(m_services->openedPaths, QStringList{written});
        // The path is shown with native separators.
        QCOMPARE(m_services->messages,
                 QStringList{QStringLiteral("No program was found to show the preview. It is saved as:\n%1")
                                 .arg(QDir::toNativeSeparators(written))});
        QCOMPARE(test::decodedSize(written), QSize(64, 48));
        QVERIFY(m_window->lblLCD[1]->text().startsWith(QStringLiteral("new file size: ")));
        QCOMPARE(test::visibleButtons(*m_window), kImageLoaded);
    }

    // The window's single image, the batch and the command line share one conversion step: the same
    // picture with the same settings comes out with the same pixels from each.
    void everyPathGivesTheSamePixels_data()
    {
        // Each row picks a source file, whether the shape is kept, whether a watermark is added,
        // and a logo file.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<bool>("watermark");
        QTest::addColumn<QString>("logo"); // the logo file's name; empty: none
        QTest::newRow("JPEG turned by EXIF, aspect kept") << "turned.jpg" << true << false << "";
        QTest::newRow("PNG with transparency, stretched") << "alpha.png" << false << false << "";
        QTest::newRow("JPEG with a watermark") << "marked.jpg" << true << true << "";
        QTest::newRow("PNG with transparency and a PNG logo") << "alpha.png" << true << false << "logo.png";
        QTest::newRow("JPEG with a watermark and an SVG logo") << "marked.jpg" << true << true << "logo.svg";
    }
    void everyPathGivesTheSamePixels()
    {
        QFETCH(QString, source);
        QFETCH(bool, keepAspect);
        QFETCH(bool, watermark);
        QFETCH(QString, logo);
        // PNG sources get 4 bands, giving them transparency; JPEG sources get 3.
        vips::VImage picture =
            test::makeTestImage(900, 600, source.endsWith(QLatin1String(".png")) ? 4 : 3).copy();
        if (source == QLatin1String("turned.jpg"))
            picture.set("orientation", 6);
        QVERIFY(test::writeImage(picture, pic(source)));
        // A keepAspect of 1 matches --keep-aspect, and 9 matches --stretch with --height 120.
        setSize(300, 120, keepAspect ? 1 : 9);
        m_state->Quality = QStringLiteral("85");
        QStringList options{QStringLiteral("--width"), QStringLiteral("300"), QStringLiteral("--quality"),
                            QStringLiteral("85")};
        options += keepAspect ? QStringList{QStringLiteral("--keep-aspect")}
                              : QStringList{QStringLiteral("--stretch"), QStringLiteral("--height"),
                                            QStringLiteral("120")};
        if (watermark) {
            m_state->WatermarkOn = true;
            m_state->WatermarkText = QStringLiteral("© Ann");
            m_state->WatermarkFont = QStringLiteral("Arial");
            m_state->WatermarkSize = 20;
            m_state->WatermarkColor = double(0x0000FF); // red, as 0x00BBGGRR
            m_state->WatermarkX = 10;
            m_state->WatermarkY = 70;
            m_state->WatermarkAngle = 15;
            // The command-line options repeat the state above value for value. --color is given as
            // RRGGBB, so #FF0000 is the same colour as the state's value.
            options +=
                {QStringLiteral("--watermark"), QStringLiteral("© Ann"),       QStringLiteral("--font"),
                 QStringLiteral("Arial"),       QStringLiteral("--font-size"), QStringLiteral("20"),
                 QStringLiteral("--color"),     QStringLiteral("#FF0000"),     QStringLiteral("--x"),
                 QStringLiteral("10"),          QStringLiteral("--y"),         QStringLiteral("70"),
                 QStringLiteral("--angle"),     QStringLiteral("15")};
        }

        // Declared at function scope, so the logo file lasts until every conversion, including the
        // one without a logo, has run.
        QTemporaryDir logoDir;
        if (!logo.isEmpty()) {
            const QString logoPath = logoDir.filePath(logo);
            if (logo.endsWith(QLatin1String(".svg"))) {
                // A 90 by 40 SVG with a half-transparent circle and a solid rectangle.
                QVERIFY(test::writeBytes(logoPath,
                                         "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='40'>"
                                         "<circle cx='20' cy='20' r='18' fill='#30a050' "
                                         "fill-opacity='0.6'/><rect x='45' y='5' width='40' "
                                         "height='30' fill='#2040c0'/></svg>"));
            } else {
                // A 120 by 50 logo with 4 bands, so it has transparency.
                QVERIFY(test::writeImage(test::makeTestImage(120, 50, 4), logoPath));
            }
            m_state->Extra.logo.path = logoPath;
            m_state->Extra.logo.anchor = LogoAnchor::TopRight;
            m_state->Extra.logo.marginPercent = 4;
            m_state->Extra.logo.sizePercent = 30;
            m_state->Extra.logo.opacityPercent = 80;
            options += {QStringLiteral("--logo"),         logoPath,
                        QStringLiteral("--logo-anchor"),  QStringLiteral("top-right"),
                        QStringLiteral("--logo-margin"),  QStringLiteral("4"),
                        QStringLiteral("--logo-size"),    QStringLiteral("30"),
                        QStringLiteral("--logo-opacity"), QStringLiteral("80")};
        }

        load(pic(source));
        QVERIFY(convert().opened);
        // The window's output: BV_ plus the source name, beside the source.
        const QString single = pic(QStringLiteral("BV_") + source);

        QTemporaryDir batchDir;
        const QString batched = batchDir.filePath(source);
        // One job that converts the same picture with settings built from the window's state. The
        // progress callback ignores its arguments.
        BatchRun batch({{pic(source), batched, QString()}}, ConversionSettingsFromState(*m_state), 1);
        QCOMPARE(batch.run([](int, int, const FileOutcome&) {}).converted, 1);

        QTemporaryDir cliDir;
        QProcess cli;
        // --out sends the result into cliDir under the source's own name.
        cli.start(QStringLiteral(BRIMVALE_CLI),
                  options + QStringList{QStringLiteral("--out"), cliDir.path(), pic(source)});
        QVERIFY(cli.waitForFinished(60000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

        const QImage fromWindow = test::readWithQt(single);
        // 900 by 600 scaled to width 300 gives 300 by 200. Turned by EXIF it is 600 by 900
        // upright, giving 300 by 450. Stretched it is 300 by 120.
        QCOMPARE(fromWindow.size(), source == QLatin1String("turned.jpg") ? QSize(300, 450)
                                    : keepAspect                          ? QSize(300, 200)
                                                                          : QSize(300, 120));
        // The batch and command-line files must match the window's byte for byte and decode to the
        // same image.
        for (const QString& other : {batched, cliDir.filePath(source)}) {
            QCOMPARE(test::readBytes(other), test::readBytes(single));
            QCOMPARE(test::readWithQt(other), fromWindow);
        }
        if (!logo.isEmpty()) {
            // The logo is there: the same picture without it differs in the top right corner only.
            m_state->Extra.logo = LogoSettings();
            QTemporaryDir plainDir;
            const QString plain = plainDir.filePath(source);
            QVERIFY(ConvertFile(pic(source), plain, ConversionSettingsFromState(*m_state)).written);
            const QImage without = test::readWithQt(plain);
            QVERIFY(without != fromWindow);
            // The logo starts 8 + 90 pixels from the right edge; JPEG's blocks of 16 stay apart left of 192.
            QCOMPARE(fromWindow.copy(0, 0, 128, fromWindow.height()),
                     without.copy(0, 0, 128, without.height()));
        }
    }

    void previewWithoutAWriterSaysSo()
    {
        // PPM loads, but as the checks below show, it cannot be written.
        QVERIFY(test::writeImage(test::makeTestImage(120, 90), pic("scan.ppm")));
        load(pic("scan.ppm"));
        QTest::mouseClick(m_window->btnPreview, Qt::LeftButton);
        QCOMPARE(m_services->messages,
                 QStringList{"The preview could not be written: no writer for this file type."});
        QVERIFY(m_services->openedPaths.isEmpty());
        QCOMPARE(m_window->lblLCD[1]->text(), QString());
        // The working image keeps its loaded width after the failed preview.
        QCOMPARE(m_window->Imaging1.width(), 120);
        // Converting it fails the same way, says so, and leaves the image loaded for another try.
        const test::ResultsSeen results = convert();
        QVERIFY(!results.opened);
        QCOMPARE(m_window->lblLCD[2]->text(),
                 QStringLiteral("file scan.ppm was not converted: BV_scan.ppm cannot be written (no writer "
                                "for this file type)"));
        QCOMPARE(test::visibleButtons(*m_window), kImageLoaded);
    }

    void editorHandOver()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("photo.jpg")));
        load(pic("photo.jpg"));
        const QString status = m_window->lblLCD[2]->text();

        // An editor that hands nothing back (as Cancel does): the same picture comes back.
        m_window->runEditor = nullptr;
        // Even when the editor hands nothing back, the working image gets a new id and the old one
        // is released, while size and picture stay as loaded.
        int before = m_window->CurrentImageId;
        QTest::mouseClick(m_window->btnWorkImage, Qt::LeftButton);
        QVERIFY(!m_window->Imaging1.contains(before));
        QCOMPARE(m_state->SourcePicture.width(), 120);
        QCOMPARE(QSize(m_window->Imaging1.width(), m_window->Imaging1.height()), QSize(120, 90));

        // Confirmed with an edit and a new format.
        QSize handedIn;
        // Records the size handed to the editor, then hands back a 40 by 60 picture and picks GIF.
        m_window->runEditor = [&] {
            handedIn = QSize(m_state->SourcePicture.width(), m_state->SourcePicture.height());
            m_state->SourcePicture = Picture(test::makeTestImage(40, 60));
            m_state->TargetFormat = QStringLiteral("gif");
        };
        before = m_window->CurrentImageId;
        QTest::mouseClick(m_window->btnWorkImage, Qt::LeftButton);
        QCOMPARE(handedIn, QSize(120, 90));
        QVERIFY(!m_window->Imaging1.contains(before));
        QCOMPARE(m_window->Imaging1.currentId(), m_window->CurrentImageId);
        QCOMPARE(QSize(m_window->Imaging1.width(), m_window->Imaging1.height()), QSize(40, 60));
        // The viewer shows the 40 by 60 picture at three times its size: 120 by 180.
        QCOMPARE(m_window->GdViewerPreview->shownImage().size(), QSize(120, 180));
        QCOMPARE(m_window->lblLCD[2]->text(), status);
        QCOMPARE(test::visibleButtons(*m_window), kImageLoaded);
        QCOMPARE(m_state->WorkMode, QStringLiteral("image"));

        const test::ResultsSeen results = convert();
        QCOMPARE(test::formatOf(pic("BV_photo.gif")), QStringLiteral("gif"));
        // Width 64 is the limit for the 2:3 picture: 60 * 64 / 40 = 96. The extension follows the
        // GIF format picked in the editor.
        QCOMPARE(test::decodedSize(pic("BV_photo.gif")), QSize(64, 96));
        QVERIFY(results.summary.startsWith(QStringLiteral("BV_photo.gif\r\n")));
    }

    void failedWriteKeepsTheOriginal_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::addColumn<QString>("status");
        // In the modify row the original itself is the target, so the write cut off by the file
        // size limit must not damage it.
        QTest::newRow("overwrite cut off half-way")
            << "m"
            << "file photo.jpg was not converted: photo.jpg cannot be written (the file is too large for "
               "this disk)";
        QTest::newRow("folder in the way") << "n"
                                           << "file photo.jpg was not converted: BV_photo.jpg cannot be "
                                              "written (a folder of that name is in the way)";
    }
    void failedWriteKeepsTheOriginal()
    {
        QFETCH(QString, modifyFlag);
        QFETCH(QString, status);
        QVERIFY(test::writePicture(test::makeTestImage(300, 200), pic("photo.jpg")));
        // A folder named BV_photo.jpg sits where the new file would go.
        if (modifyFlag == QLatin1String("n"))
            QVERIFY(QDir(m_pics->path()).mkdir(QStringLiteral("BV_photo.jpg")));
        const QByteArray original = test::readBytes(pic("photo.jpg"));
        m_state->ModifyFlag = modifyFlag;
        // Quality 100 at 200 by 133 makes a file well over the 1024-byte limit set below, so the
        // write is cut off.
        m_state->Quality = QStringLiteral("100");
        setSize(200, 133, 1);
        load(pic("photo.jpg"));

        // The file size limit stops the new file part-way through, as a full disk would (root included).
        struct rlimit saved {
        };
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 1024;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        // The limit and the handler are restored right after the conversion, before any check can
        // return early and leave the process limited.
        const test::ResultsSeen results = convert();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!results.opened);
        QCOMPARE(m_window->lblLCD[2]->text(), status);
        QCOMPARE(test::readBytes(pic("photo.jpg")), original);
        // No partial or temporary file is left beside the original.
        QCOMPARE(QDir(m_pics->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"photo.jpg"});
        // Still loaded, unscaled, ready for another try.
        QCOMPARE(test::visibleButtons(*m_window), kImageLoaded);
        // The working image stays 300 by 200, so the 200 by 133 scaling is not kept after the
        // failure.
        QCOMPARE(QSize(m_window->Imaging1.width(), m_window->Imaging1.height()), QSize(300, 200));
    }

    // A status line longer than the window is shortened in the middle, so its start and the cause at its
    // end stay in view, and its whole text is the tooltip.
    void longStatusIsElidedWithTheWholeTextAsTooltip()
    {
        // A 150-character name makes the status line far wider than the window.
        const QString name = QString(150, QLatin1Char('n')) + QStringLiteral(".jpg");
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(name)));
        // A folder with the output's name makes the conversion fail with a long status line.
        QVERIFY(QDir(m_pics->path()).mkdir(QStringLiteral("BV_") + name));
        load(pic(name));
        QVERIFY(!convert().opened);
        QLabel* status = m_window->lblLCD[2];
        const QString whole =
            QStringLiteral("file %1 was not converted: BV_%1 cannot be written (a folder of "
                           "that name is in the way)")
                .arg(name);
        QCOMPARE(status->text(), whole); // what a screen reader reads

        // Painted: nothing runs into the edges (the text is centred, so an overflow touches both).
        const QImage painted = status->grab().toImage();
        const QColor background = status->palette().color(QPalette::Window);
        // The three pixel columns at each edge must show only the background. Centred text that
        // overflowed would paint into both edges.
        for (int y = 0; y < painted.height(); ++y) {
            for (int x : {0, 1, 2, painted.width() - 3, painted.width() - 2, painted.width() - 1})
                QCOMPARE(painted.pixelColor(x, y), background);
        }
        // A tooltip event at the label's centre, with the matching global position, asks the label
        // for its tooltip.
        QHelpEvent help(QEvent::ToolTip, status->rect().center(),
                        status->mapToGlobal(status->rect().center()));
        QCoreApplication::sendEvent(status, &help);
        QCOMPARE(QToolTip::text(), whole);
        QToolTip::hideText();

        // A short status has nothing to add in a tooltip.
        load(pic(name));
        m_state->ModifyFlag = QStringLiteral("n");
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.jpg")));
        // Loading a file with a short name gives a short status line, so the tooltip must be empty
        // or not shown.
        load(pic("a.jpg"));
        QCoreApplication::sendEvent(status, &help);
        QVERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
    }
};

BRIMVALE_TEST_MAIN(TestFrmMainSingle)
#include "test_frmmain_single.moc"
