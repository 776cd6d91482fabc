// Folder mode and the batch, driven through the main window's buttons on real picture files.
#include "fakeservices.h"
#include "imaging/imagewriter.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "windowdriver.h"

#include <QMimeData>
#include <QProgressBar>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace brimvale;
using test::kNothingLoaded;

namespace
{

const QStringList kFolderChosen = {"btnClose", "btnDoIt", "btnFolder", "btnOptions",
                                   "btnReset", "imgHelp", "imgUpdate"};
const QString kResized = QStringLiteral("Brimvale Resized Images");

// The files of a folder, hidden ones and leftovers of a write included.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Pictures a batch must refuse: a JPEG cut in half, a PNG whose pixel data no longer matches its
// checksum, and words in a file named like a picture.
bool writeDamaged(const QString& folder)
{
    const QDir dir(folder);
    if (!test::writePicture(test::makeTestImage(300, 200), dir.filePath("whole.jpg")) ||
        !test::writePicture(test::makeTestImage(300, 200), dir.filePath("whole.png")))
        return false;
    const QByteArray jpeg = test::readBytes(dir.filePath("whole.jpg"));
    QByteArray png = test::readBytes(dir.filePath("whole.png"));
    const qsizetype pixels = png.indexOf("IDAT") + 40;
    png[pixels] = char(png[pixels] ^ 0x55);
    return QFile::remove(dir.filePath("whole.jpg")) && QFile::remove(dir.filePath("whole.png")) &&
           test::writeBytes(dir.filePath("cut.jpg"), jpeg.left(jpeg.size() / 2)) &&
           test::writeBytes(dir.filePath("crc.png"), png) &&
           test::writeBytes(dir.filePath("words.jpg"), "only words\n");
}

// Good pictures of every listed kind (mixed case and four-letter extensions among them), named so the
// last in the list is zz.gif.
const QStringList kGoodPictures = {"a.jpg", "B.JPG", "c.Jpg", "d.jpeg", "e.jpe", "f.jfif", "g.tiff",
                                   "h.tif", "i.png", "j.PNG", "k.bmp",  "l.dib", "zz.gif"};
const QStringList kDamagedPictures = {"crc.png", "cut.jpg", "words.jpg"};

// The real format each good picture is written in, by extension.
QString realFormat(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix.startsWith(QLatin1String("tif")))
        return QStringLiteral("tiff");
    if (suffix == QLatin1String("dib"))
        return QStringLiteral("bmp");
    if (suffix == QLatin1String("png") || suffix == QLatin1String("gif") || suffix == QLatin1String("bmp"))
        return suffix;
    return QStringLiteral("jpeg");
}

} // namespace

class TestFrmMainBatch : public test::WindowTestBase
{
    Q_OBJECT
  private:
    QString out(const QString& name) const { return QDir(pic(kResized)).filePath(name); }

    void chooseFolder(const QString& folder)
    {
        m_services->folderAnswers.enqueue(folder);
        QTest::mouseClick(m_window->btnFolder, Qt::LeftButton);
    }

    // A picture folder with the kinds the list must tell apart: every listed kind, damaged pictures, a
    // hidden picture, a picture in a subfolder, and files of other types.
    void fillMixedFolder()
    {
        for (const QString& name : kGoodPictures) {
            const QSize size = name == QLatin1String("zz.gif") ? QSize(100, 80) : QSize(120, 90);
            QVERIFY(test::writePicture(test::makeTestImage(size.width(), size.height()), pic(name)));
        }
        QVERIFY(writeDamaged(m_pics->path()));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(".hidden.jpg")));
        QVERIFY(QDir(m_pics->path()).mkdir("sub"));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("sub/inner.jpg")));
        QVERIFY(test::writeBytes(pic("notes.txt"), "words\n"));
        QVERIFY(test::writePicture(test::makeTestImage(32, 32), pic("icon.png")));
        QVERIFY(QFile::rename(pic("icon.png"), pic("icon.ico")));
    }

    // What the user saw of a batch: each progress text as the bar moved, and the results window.
    struct BatchSeen {
        QStringList progress;
        QList<QSize> thumbnails;
        test::ResultsSeen results;
    };

    // Presses Convert and waits until the batch has ended and its results window was read and closed.
    // `onProgress` runs each time the bar moves, with the number of files reported.
    BatchSeen convert(const std::function<void(int)>& onProgress = {})
    {
        BatchSeen seen;
        const QMetaObject::Connection watch =
            connect(m_window->prgBatch, &QProgressBar::valueChanged, this, [&](int value) {
                if (value == 0)
                    return;
                seen.progress << m_window->lblLCD[1]->text();
                seen.thumbnails << m_window->GdViewerPreview->shownImage().size();
                QVERIFY(m_window->prgBatch->isVisible());
                if (onProgress)
                    onProgress(value);
            });
        seen.results = test::runClosingResults([&] {
            QTest::mouseClick(m_window->btnDoIt, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->batchRunning(), 120000);
        });
        disconnect(watch);
        return seen;
    }

    // The window as a finished batch leaves it.
    void verifyBatchEnded()
    {
        QCOMPARE(m_window->lblLCD[1]->text(), QStringLiteral(" "));
        QCOMPARE(m_window->lblLCD[2]->text(), QStringLiteral("Image modification complete"));
        QCOMPARE(test::visibleButtons(*m_window), kNothingLoaded);
        QVERIFY(!m_window->CancelRequested);
        QCOMPARE(m_state->WorkMode, QStringLiteral("folder"));
        QCOMPARE(m_window->GdViewerPreview->shownImage(), m_window->imgDefaultPic);
        QVERIFY(!m_window->prgBatch->isVisible());
        for (QWidget* control :
             {static_cast<QWidget*>(m_window->btnFolder), static_cast<QWidget*>(m_window->btnOptions),
              static_cast<QWidget*>(m_window->GdViewerPreview)})
            QVERIFY(control->isEnabled());
    }

  private Q_SLOTS:
    void init() { QVERIFY(startWindow(2)); }
    void cleanup() { stopWindow(); }

    void folderChoice_data()
    {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("count");
        QTest::addColumn<double>("folderKb");
        QTest::addColumn<QString>("sizeText");
        QTest::newRow("every kind, hidden, subfolder, other types") << "mixed"
                                                                    << "16 images in folder" << -1.0 << "";
        QTest::newRow("three files of 600 bytes") << "600"
                                                  << "3 images in folder" << 1.0 << "1kb";
        QTest::newRow("empty folder") << "empty"
                                      << "0 images in folder" << 0.0 << "0kb";
    }
    void folderChoice()
    {
        QFETCH(QString, contents);
        QFETCH(double, folderKb);
        QFETCH(QString, sizeText);
        qint64 listedBytes = 0;
        if (contents == QLatin1String("mixed")) {
            fillMixedFolder();
            for (const QString& name : kGoodPictures + kDamagedPictures)
                listedBytes += QFileInfo(pic(name)).size();
            folderKb = double(listedBytes / 1024);
            sizeText = QString::number(listedBytes / 1024) + QStringLiteral("kb");
        } else if (contents == QLatin1String("600")) {
            for (const char* name : {"a.jpg", "b.png", "c.GIF"})
                QVERIFY(test::writeBytes(pic(name), QByteArray(600, 'x')));
        }

        chooseFolder(m_pics->path());

        QCOMPARE(m_services->folderTitles, QStringList{"Select a folder that contains images"});
        QTEST(m_window->lblLCD[1]->text(), "count");
        QCOMPARE(m_state->FolderKb, folderKb);
        QCOMPARE(m_window->lblLCD[2]->text(),
                 m_pics->path() + QStringLiteral("... total size = ") + sizeText);
        QCOMPARE(m_state->FolderPath, m_pics->path());
        QCOMPARE(m_state->WorkMode, QStringLiteral("folder"));
        QCOMPARE(test::visibleButtons(*m_window), kFolderChosen);
        QCOMPARE(m_window->GdViewerPreview->shownImage(), m_window->Image1);
        QVERIFY(m_services->messages.isEmpty());
    }

    void folderChoiceWhileAnImageIsLoaded()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.png")));
        m_services->openFileAnswers.enqueue(pic("a.png"));
        QTest::mouseClick(m_window->GdViewerPreview, Qt::LeftButton);
        QCOMPARE(m_state->WorkMode, QStringLiteral("image"));

        QTest::mouseClick(m_window->btnFolder, Qt::LeftButton); // cancelled: nothing changes
        QCOMPARE(m_state->WorkMode, QStringLiteral("image"));
        QCOMPARE(test::visibleButtons(*m_window), test::kImageLoaded);

        chooseFolder(m_pics->path());
        QCOMPARE(m_state->WorkMode, QStringLiteral("folder"));
        QCOMPARE(test::visibleButtons(*m_window), kFolderChosen);
        QCOMPARE(m_window->lblLCD[1]->text(), QStringLiteral("1 images in folder"));
        // Convert now runs the batch, not the single conversion.
        const BatchSeen seen = convert();
        QCOMPARE(seen.progress, QStringList{"1 of 1 images"});
        QCOMPARE(test::decodedSize(out("a.png")), QSize(64, 48));
        QVERIFY(!QFileInfo::exists(pic("BV_a.png")));
        verifyBatchEnded();
    }

    void unreadableFolderIsRefused()
    {
        if (::geteuid() == 0)
            QSKIP("the superuser reads every folder");
        QVERIFY(QDir(m_pics->path()).mkdir("locked"));
        QVERIFY(QFile::setPermissions(pic("locked"), QFileDevice::WriteOwner));
        chooseFolder(pic("locked"));
        QFile::setPermissions(pic("locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(m_services->messages, QStringList{"No images found. Try another folder."});
        QCOMPARE(test::visibleButtons(*m_window), kNothingLoaded);
        QVERIFY(m_state->WorkMode.isEmpty());
        QVERIFY(m_state->FolderPath.isEmpty());
    }

    void convertsEveryImage_data()
    {
        QTest::addColumn<QString>("modifyFlag");
        QTest::newRow("new files") << "n";
        QTest::newRow("modify the originals") << "m";
        QTest::newRow("unknown flag creates new files") << "x";
    }
    void convertsEveryImage()
    {
        QFETCH(QString, modifyFlag);
        fillMixedFolder();
        QMap<QString, QByteArray> before;
        for (const QString& name : entries(m_pics->path()) + QStringList{"sub/inner.jpg"})
            before[name] = test::readBytes(pic(name));
        m_state->ModifyFlag = modifyFlag;
        chooseFolder(m_pics->path());

        const BatchSeen seen = convert();

        QStringList expectedProgress;
        for (int i = 1; i <= 16; ++i)
            expectedProgress << QStringLiteral("%1 of 16 images").arg(i);
        QCOMPARE(seen.progress, expectedProgress);
        for (const QSize& thumbnail : seen.thumbnails)
            QVERIFY(thumbnail.width() <= 150 && thumbnail.height() <= 150);

        const bool modify = modifyFlag == QLatin1String("m");
        for (const QString& name : kGoodPictures) {
            const QString written = modify ? pic(name) : out(name);
            QCOMPARE(test::formatOf(written), realFormat(name));
            QCOMPARE(test::decodedSize(written),
                     name == QLatin1String("zz.gif") ? QSize(64, 51) : QSize(64, 48));
            if (!modify)
                QCOMPARE(test::readBytes(pic(name)), before[name]);
        }
        // Damaged, hidden, nested and other files are left exactly as they were, and nothing else appears.
        for (const QString& name :
             kDamagedPictures + QStringList{".hidden.jpg", "notes.txt", "icon.ico", "sub/inner.jpg"})
            QCOMPARE(test::readBytes(pic(name)), before[name]);
        QCOMPARE(entries(m_pics->path()), QStringList(before.keys().filter(QRegularExpression("^[^/]*$"))));
        QCOMPARE(entries(pic("sub")), QStringList{"inner.jpg"});
        if (modify) {
            QVERIFY(!QFileInfo::exists(pic(kResized)));
        } else {
            QStringList expected = kGoodPictures;
            expected.sort(Qt::CaseSensitive);
            QCOMPARE(entries(pic(kResized)), expected);
        }

        QVERIFY(seen.results.opened);
        QCOMPARE(seen.results.headline, QStringLiteral(" The processing has completed."));
        // Each file not converted is named with its reason, one per line, as the command line does.
        const QStringList failures = seen.results.failures.split(QLatin1Char('\n'));
        QCOMPARE(failures.size(), kDamagedPictures.size());
        for (int i = 0; i < failures.size(); ++i) {
            QVERIFY2(failures[i].startsWith(kDamagedPictures[i] + QStringLiteral(": ")),
                     qPrintable(failures[i]));
            QVERIFY(failures[i].size() > kDamagedPictures[i].size() + 2);
        }
        QCOMPARE(seen.results.undoOffered, modify);
        const QString counts =
            QStringLiteral("\r\n\r\n13 images converted\r\n3 images could not be converted");
        if (modify) {
            QCOMPARE(seen.results.path, m_pics->path());
            QCOMPARE(seen.results.summary,
                     "Original images were modified according to the settings in the options menu" + counts);
        } else {
            qint64 bytes = 0;
            for (const QString& name : kGoodPictures)
                bytes += QFileInfo(out(name)).size();
            QCOMPARE(seen.results.path, pic(kResized) + " was created");
            QCOMPARE(seen.results.summary, QStringLiteral("New folder size: %1 kb")
                                                   .arg(bytes >= 1024 ? QString::number(bytes / 1024) : "") +
                                               counts);
        }
        verifyBatchEnded();
        QCOMPARE(m_state->TargetPath, modify ? pic("zz.gif") : out("zz.gif"));
        QCOMPARE(m_state->SourceWidth, 100);
        QVERIFY(m_state->SourceHeight.equals(80));
    }

    void targetSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("keepAspect");
        QTest::addColumn<QList<QSize>>("written"); // for a 120x90, a 90x120 and a 200x50 picture
        QTest::newRow("keep the original size")
            << 9999 << 9999 << 1 << QList<QSize>{{120, 90}, {90, 120}, {200, 50}};
        QTest::newRow("aspect kept") << 64 << 48 << 1 << QList<QSize>{{64, 48}, {64, 85}, {64, 16}};
        QTest::newRow("KeepAspect 9 stretches")
            << 64 << 48 << 9 << QList<QSize>{{64, 48}, {64, 48}, {64, 48}};
    }
    void targetSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, keepAspect);
        QFETCH(QList<QSize>, written);
        const QStringList names = {"a.png", "b.jpg", "c.tif"};
        const QList<QSize> sources = {{120, 90}, {90, 120}, {200, 50}};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(test::writePicture(test::makeTestImage(sources[i].width(), sources[i].height()),
                                       pic(names[i])));
        setSize(width, height, keepAspect);
        chooseFolder(m_pics->path());
        convert();
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(test::decodedSize(out(names[i])), written[i]);
        // The setting itself is untouched: a keep-original batch leaves the marker in place.
        QVERIFY(m_state->NewWidth.equals(width));
        QVERIFY(m_state->NewHeight.equals(height));
    }

    // With one worker the file in progress is the one after the last shown: Cancel pressed while the
    // third of ten is converted finishes that one and starts no other.
    void cancelDuringTheThirdFile()
    {
        for (int i = 0; i < 10; ++i) {
            const QString name = QStringLiteral("p%1.png").arg(i);
            if (i == 2) // 81 megapixels: still being converted long after the second file is shown
                QVERIFY(test::writeImage(
                    (vips::VImage::black(9000, 9000, vips::VImage::option()->set("bands", 3)) + 128)
                        .cast(VIPS_FORMAT_UCHAR),
                    pic(name) + "[compression=1]"));
            else
                QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(name)));
        }
        m_window->setBatchWorkers(1);
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert([&](int reported) {
            if (reported == 2)
                QTest::mouseClick(m_window->btncancel, Qt::LeftButton);
        });
        QCOMPARE(seen.progress, (QStringList{"1 of 10 images", "2 of 10 images", "3 of 10 images"}));
        QCOMPARE(entries(pic(kResized)), (QStringList{"p0.png", "p1.png", "p2.png"}));
        QCOMPARE(test::decodedSize(out("p2.png")), QSize(64, 64));
        QCOMPARE(QImageReader(pic("p2.png")).size(), QSize(9000, 9000));
        QVERIFY(seen.results.opened);
        QVERIFY(seen.results.summary.endsWith("\r\n\r\n3 images converted"));
        // Not "completed": the window says the batch was cancelled and how far it got.
        QCOMPARE(seen.results.headline, QStringLiteral(" Cancelled after 3 of 10 images."));
        QVERIFY(seen.results.failures.isEmpty());
        verifyBatchEnded();
    }

    // In modify mode with every file refused, nothing claims the originals were modified.
    void modifyWithEveryFileRefused()
    {
        QVERIFY(writeDamaged(m_pics->path()));
        m_state->ModifyFlag = QStringLiteral("m");
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert();
        QVERIFY(seen.results.opened);
        QVERIFY2(!seen.results.summary.contains(QStringLiteral("modified according")),
                 qPrintable(seen.results.summary));
        QCOMPARE(seen.results.summary, QStringLiteral("No original image was modified\r\n\r\n0 images "
                                                      "converted\r\n3 images could not be converted"));
        QCOMPARE(seen.results.failures.count(QLatin1Char('\n')), 2);
        verifyBatchEnded();
    }

    // A file that could not be written is named with the output that failed.
    void failedWriteNamesItsOutput()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.jpg")));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("b.jpg")));
        QVERIFY(QDir().mkpath(out("b.jpg")));
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert();
        QCOMPARE(seen.results.failures,
                 QStringLiteral("b.jpg: %1/b.jpg cannot be written (a folder of that name is in the way)")
                     .arg(kResized));
    }

    // Two pictures that make one output (an AVIF is written as JPEG under its own name): the second is
    // refused and named, never written over the first.
    void twoPicturesOfOneOutputName()
    {
        QVERIFY(test::writeBytes(pic("IMG_1.avif"),
                                 EncodeImage(test::makeTestImage(120, 90), OutputFormat::Avif, 60)));
        QVERIFY(test::writePicture(test::makeTestImage(100, 80), pic("IMG_1.jpg")));
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert();
        QVERIFY2(seen.results.failures.startsWith(QStringLiteral("IMG_1.jpg: ")) &&
                     seen.results.failures.contains(QStringLiteral("is already the output of")),
                 qPrintable(seen.results.failures));
        QVERIFY(seen.results.summary.contains(QStringLiteral("1 image could not be converted")) ||
                seen.results.summary.endsWith(
                    QStringLiteral("2 images converted\r\n1 image could not be converted")));
        QVERIFY(QFileInfo::exists(out("IMG_1.jpg")));
    }

    // Pages and frames are kept where the format holds them; a file whose name promises a format of one
    // frame is converted with its first and named in the list with what it lost.
    void pagesAreKeptOrTheLossIsNamed()
    {
        std::vector<vips::VImage> frames(3, test::makeTestImage(120, 90));
        vips::VImage tall = vips::VImage::arrayjoin(frames, vips::VImage::option()->set("across", 1)).copy();
        tall.set("page-height", 90);
        QVERIFY(test::writePicture(tall, pic("scan.tif")));
        QVERIFY(test::writePicture(tall, pic("anim.gif")));
        QVERIFY(QFile::rename(pic("anim.gif"), pic("anim.png")));
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert();
        // A converted file's loss is a note, listed apart from the files not converted.
        QVERIFY(seen.results.failures.isEmpty());
        QCOMPARE(seen.results.notes,
                 QStringLiteral("anim.png: converted, but it has 3 frames, and a PNG file holds one"));
        const vips::VImage scan = vips::VImage::new_from_file(QFile::encodeName(out("scan.tif")).constData(),
                                                              vips::VImage::option()->set("n", -1));
        QCOMPARE(vips_image_get_page_height(scan.get_image()) * 3, scan.height());
    }

    // An output folder made by an earlier run is not said to have been created.
    void outputFolderThatWasThereIsNotCalledCreated()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.jpg")));
        QVERIFY(QDir(m_pics->path()).mkdir(kResized));
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert();
        QCOMPARE(seen.results.path, pic(kResized));
        QCOMPARE(test::decodedSize(out("a.jpg")), QSize(64, 48));
    }

    // Files an earlier run left in the output folder are not counted as this run's new folder size.
    void newFolderSizeCountsOnlyThisRun()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.jpg")));
        QVERIFY(QDir(m_pics->path()).mkdir(kResized));
        QVERIFY(test::writeBytes(out("earlier.dat"), QByteArray(300 * 1024, 'x')));
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert();
        const qint64 bytes = QFileInfo(out("a.jpg")).size();
        QVERIFY(bytes > 0 && bytes < 1024 * 100);
        QVERIFY2(seen.results.summary.startsWith(
                     QStringLiteral("New folder size: %1 kb\r\n")
                         .arg(bytes >= 1024 ? QString::number(bytes / 1024) : QString())),
                 qPrintable(seen.results.summary));
    }

    // New files go to the output folder chosen in the options, under their own names (as --out writes
    // them), and the results name that folder; a read-only one stops the batch before any file, saying so.
    void chosenOutputFolderTakesTheNewFiles()
    {
        QTemporaryDir elsewhere;
        const QString outFolder = elsewhere.filePath(QStringLiteral("mail/this week"));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.jpg")));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("b.heic")));
        m_state->Extra.outputFolder = outFolder;
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert();
        QVERIFY(seen.results.opened);
        QCOMPARE(entries(outFolder), (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(test::decodedSize(QDir(outFolder).filePath(QStringLiteral("a.jpg"))), QSize(64, 48));
        QVERIFY(!QFileInfo::exists(pic(kResized)));
        QCOMPARE(seen.results.path, outFolder + QStringLiteral(" was created"));

        const QString sealed = elsewhere.filePath(QStringLiteral("sealed"));
        QVERIFY(QDir().mkpath(sealed));
        QVERIFY(QFile::setPermissions(sealed, QFile::ReadOwner | QFile::ExeOwner));
        m_state->Extra.outputFolder = sealed;
        const BatchSeen refused = convert();
        QVERIFY(!refused.results.opened);
        QCOMPARE(m_services->messages,
                 QStringList{"The folder " + sealed +
                             " is read-only, so no images were converted. Choose a folder "
                             "for the new files in the options."});
        QVERIFY(entries(sealed).isEmpty());
        QVERIFY(QFile::setPermissions(sealed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A picture whose name is not text is counted when the folder is chosen, so the count adds up with
    // the results (it is reported as not converted, never left out).
    void unnamablePicturesAreCountedUpFront()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.jpg")));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("b.jpg")));
        const QByteArray latin1 = QFile::encodeName(m_pics->path()) + "/caf\xe9.jpg";
        QVERIFY(QFile::copy(pic("a.jpg"), pic("copy.jpg")));
        QVERIFY(::rename(QFile::encodeName(pic("copy.jpg")).constData(), latin1.constData()) == 0);
        chooseFolder(m_pics->path());
        QCOMPARE(m_window->lblLCD[1]->text(), QStringLiteral("3 images in folder"));
        const BatchSeen seen = convert();
        QVERIFY2(seen.results.summary.endsWith(
                     QStringLiteral("2 images converted\r\n1 image could not be converted")),
                 qPrintable(seen.results.summary));
        QVERIFY(::unlink(latin1.constData()) == 0); // a name the temporary folder cannot remove as text
    }

    // With no pictures Convert makes no folder and shows no results: it only says so.
    void emptyFolderConvertsNothing()
    {
        QVERIFY(test::writeBytes(pic("notes.txt"), "words\n"));
        chooseFolder(m_pics->path());
        QCOMPARE(m_window->lblLCD[1]->text(), QStringLiteral("0 images in folder"));
        const BatchSeen seen = convert();
        QVERIFY(!seen.results.opened);
        QVERIFY(seen.progress.isEmpty());
        QCOMPARE(m_services->messages, QStringList{"No images found. Try another folder."});
        QVERIFY(!QFileInfo::exists(pic(kResized)));
        QCOMPARE(entries(m_pics->path()), QStringList{"notes.txt"});
        QCOMPARE(test::visibleButtons(*m_window), kFolderChosen);
        QVERIFY(!m_window->batchRunning());
        QVERIFY(m_window->btnFolder->isEnabled());

        // A picture added since is converted on the next try.
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.jpg")));
        QVERIFY(convert().results.opened);
        QCOMPARE(test::decodedSize(out("a.jpg")), QSize(64, 48));
    }

    // A single conversion with the keep-original size leaves the marker for the folder that follows.
    void keepOriginalSizeAfterASingleConversion()
    {
        QTemporaryDir elsewhere;
        const QString single = elsewhere.filePath(QStringLiteral("single.png"));
        QVERIFY(test::writePicture(test::makeTestImage(30, 20), single));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.png")));
        QVERIFY(test::writePicture(test::makeTestImage(90, 120), pic("b.png")));
        setSize(9999, 9999, 1);
        m_services->openFileAnswers.enqueue(single);
        QTest::mouseClick(m_window->GdViewerPreview, Qt::LeftButton);
        QVERIFY(
            test::runClosingResults([&] { QTest::mouseClick(m_window->btnDoIt, Qt::LeftButton); }).opened);
        QCOMPARE(test::decodedSize(elsewhere.filePath(QStringLiteral("BV_single.png"))), QSize(30, 20));

        chooseFolder(m_pics->path());
        convert();
        QCOMPARE(test::decodedSize(out("a.png")), QSize(120, 90));
        QCOMPARE(test::decodedSize(out("b.png")), QSize(90, 120));
        QVERIFY(m_state->NewWidth.equals(9999));
    }

    void listIsReadAgainAtConvert_data()
    {
        QTest::addColumn<int>("atChoice");
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("progress");
        QTest::addColumn<QString>("summary");
        QTest::newRow("file added after the choice")
            << 1 << 1 << QStringList{"1 of 2 images", "2 of 2 images"} << "\r\n\r\n2 images converted";
    }
    void listIsReadAgainAtConvert()
    {
        QFETCH(int, atChoice);
        QFETCH(int, added);
        QFETCH(QString, summary);
        for (int i = 0; i < atChoice; ++i)
            QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(QStringLiteral("a%1.jpg").arg(i))));
        chooseFolder(m_pics->path());
        QCOMPARE(m_window->lblLCD[1]->text(), QStringLiteral("%1 images in folder").arg(atChoice));
        for (int i = 0; i < added; ++i)
            QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(QStringLiteral("b%1.jpg").arg(i))));

        const BatchSeen seen = convert();

        QTEST(seen.progress, "progress");
        QCOMPARE(entries(pic(kResized)).size(), atChoice + added);
        QVERIFY(seen.results.opened);
        QVERIFY2(seen.results.summary.endsWith(summary), qPrintable(seen.results.summary));
        QCOMPARE(m_services->messages, QStringList());
        verifyBatchEnded();
    }

    // Off (the default), a folder's subfolders are left alone as always. On, the whole tree is counted in
    // the background and converted: the progress counts every picture, the earlier run's output is not
    // walked again, a failure is named by its path within the folder, and the new files mirror the
    // subfolders with the structure kept, or go into one folder numbered where names meet.
    void subfoldersAreConvertedOnlyWhenIncluded()
    {
        for (const char* name : {"a.jpg", "z.jpg", "2024/b.jpg", "2024/May/c.jpg", "other/b.jpg"}) {
            QVERIFY(QDir().mkpath(QFileInfo(pic(QString::fromLatin1(name))).path()));
            QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(QString::fromLatin1(name))));
        }
        QVERIFY(test::writeBytes(pic("2024/bad.jpg"), "not a picture"));

        chooseFolder(m_pics->path());
        QCOMPARE(m_window->lblLCD[1]->text(), QStringLiteral("2 images in folder"));
        const BatchSeen flat = convert();
        QCOMPARE(flat.progress.last(), QStringLiteral("2 of 2 images"));
        QCOMPARE(entries(pic(kResized)), (QStringList{"a.jpg", "z.jpg"}));

        m_state->Extra.includeSubfolders = true;
        m_state->Extra.keepStructure = true;
        chooseFolder(m_pics->path());
        QVERIFY(m_window->lblLCD[1]->text() == QStringLiteral("Counting images...") ||
                m_window->lblLCD[1]->text() == QStringLiteral("6 images in folder"));
        QTRY_COMPARE(m_window->lblLCD[1]->text(), QStringLiteral("6 images in folder"));
        const BatchSeen mirrored = convert();
        QCOMPARE(mirrored.progress.last(), QStringLiteral("6 of 6 images"));
        QVERIFY2(mirrored.results.summary.endsWith(
                     QStringLiteral("5 images converted\r\n1 image could not be converted")),
                 qPrintable(mirrored.results.summary));
        QVERIFY2(mirrored.results.failures.contains(QLatin1String("2024/bad.jpg")),
                 qPrintable(mirrored.results.failures));
        for (const char* name : {"a.jpg", "z.jpg", "2024/b.jpg", "2024/May/c.jpg", "other/b.jpg"})
            QCOMPARE(test::decodedSize(QDir(pic(kResized)).filePath(QString::fromLatin1(name))),
                     QSize(64, 48));
        verifyBatchEnded();

        QTemporaryDir elsewhere;
        m_state->Extra.keepStructure = false;
        m_state->Extra.outputFolder = elsewhere.path();
        chooseFolder(m_pics->path());
        QTRY_COMPARE(m_window->lblLCD[1]->text(), QStringLiteral("6 images in folder"));
        const BatchSeen flattened = convert();
        QCOMPARE(flattened.progress.last(), QStringLiteral("6 of 6 images"));
        QCOMPARE(entries(elsewhere.path()), (QStringList{"a.jpg", "b.jpg", "b_2.jpg", "c.jpg", "z.jpg"}));
        QCOMPARE(test::decodedSize(QDir(elsewhere.path()).filePath(QStringLiteral("b_2.jpg"))),
                 QSize(64, 48));
    }

    void outputFolderThatCannotBeMadeStopsBeforeAnyFile()
    {
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("a.jpg")));
        QVERIFY(test::writeBytes(pic(kResized), "a file where the folder should go"));
        chooseFolder(m_pics->path());
        const BatchSeen seen = convert();
        QVERIFY(seen.progress.isEmpty());
        QVERIFY(!seen.results.opened);
        QCOMPARE(m_services->messages,
                 QStringList{"The folder " + pic(kResized) +
                             " could not be created because a file of that name is in the way, so no images "
                             "were converted. Choose a folder for the new files in the options."});
        // Back where Convert was pressed, ready for another try.
        QCOMPARE(test::visibleButtons(*m_window), kFolderChosen);
        QVERIFY(!m_window->batchRunning());
        QVERIFY(m_window->btnFolder->isEnabled());
    }

    // While the workers run, the commands that could change the folder, its list or the settings are
    // refused; the window still answers (the progress moves, Cancel works).
    void commandsAreBlockedWhileTheBatchRuns()
    {
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic(name)));
        QVERIFY(test::writePicture(test::makeTestImage(120, 90), pic("other.png")));
        QVERIFY(QDir(m_pics->path()).mkdir("more"));
        chooseFolder(m_pics->path());
        bool checked = false;
        convert([&](int reported) {
            if (reported != 1)
                return;
            checked = true;
            QVERIFY(m_window->batchRunning());
            for (QWidget* control :
                 {static_cast<QWidget*>(m_window->btnFolder), static_cast<QWidget*>(m_window->btnOptions),
                  static_cast<QWidget*>(m_window->GdViewerPreview)}) {
                QVERIFY(control->isVisible());
                QVERIFY(!control->isEnabled());
            }
            m_services->folderAnswers.enqueue(pic("more"));
            m_window->btnFolder_Click();
            m_services->openFileAnswers.enqueue(pic("other.png"));
            QTest::mouseClick(m_window->GdViewerPreview, Qt::LeftButton);
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(pic("other.png"))});
            QDragEnterEvent enter(QPoint(400, 150), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m_window.get(), &enter);
            QVERIFY(!enter.isAccepted());
            m_window->openFromOutside(pic("more"));
        });
        QVERIFY(checked);
        QCOMPARE(m_services->folderTitles.size(), 1);
        QVERIFY(m_services->openFileTitles.isEmpty());
        QCOMPARE(m_state->FolderPath, m_pics->path());
        QCOMPARE(entries(pic(kResized)), (QStringList{"a.jpg", "b.jpg", "c.jpg", "other.png"}));
        verifyBatchEnded();
    }
};

BRIMVALE_TEST_MAIN(TestFrmMainBatch)
#include "test_frmmain_batch.moc"
