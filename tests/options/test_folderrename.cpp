/*
 * Checks that a folder's pictures are renamed to a base name followed by a counter, both by
 * calling the file functions directly and through the options dialog driven by scripted services.
 * Each test file holds its original name as content, so contents() lists every entry as "new name
 * <- original name" and shows where each file went. The listing comes from FileList with
 * RenamePatterns. RenameFolderImages renames in one call, while PlanFolderRename, RenamePlanLines,
 * RunRenamePlan and UndoFolderRename split the same work into plan, preview, run and undo, and the
 * undo takes the run's done list. In the dialog tests, folder and confirmation answers are queued
 * on the services before the click that asks for them.
 */
#include "fakeservices.h"
#include "files/filelist.h"
#include "files/filerename.h"
#include "options/folderrename.h"
#include "options/frmoptions.h"
#include "state/sharedstate.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// Each file holds its own original name, so a test can tell which file went where.
void makeFiles(const QString& folder, const QStringList& names)
{
    // A failed open makes QVERIFY return from this helper only: the failure is recorded and the
    // files not yet made are skipped.
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
}

// "new name <- original name" for every entry of the folder, hidden ones included, sorted.
QStringList contents(const QString& folder)
{
    QStringList result;
    const QDir dir(folder);
    // Hidden and System entries are listed too, so dot files and files that the rename listing
    // leaves out still appear in the result.
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        // An entry that cannot be opened shows "?" as its original name.
        const QByteArray original = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
        result << name + QStringLiteral(" <- ") + QString::fromUtf8(original);
    }
    // A case-sensitive plain string sort puts upper-case names before lower-case ones and
    // "X10.jpg" before "X2.jpg"; the expected lists use this order.
    result.sort();
    return result;
}

// Records what the tool shows at the moment each message box appears.
class WatchingServices : public test::FakeServices
{
  public:
    QLabel* watched = nullptr;
    QStringList labelAtMessage;
    void Message(QWidget* parent, const QString& text) override
    {
        // The label is read before the message is passed on, so each entry shows the label as it
        // stood when that box appeared; with no watched label an empty string is recorded.
        labelAtMessage << (watched ? watched->text() : QString());
        FakeServices::Message(parent, text);
    }
};

} // namespace

class TestFolderRename : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void renamesAFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("skipped");
        // a.jpg takes 1; MyPictures2.jpg already has the base name and is skipped; b.jpg cannot
        // take the used 2 and gets 3.
        QTest::newRow("taken number, counter finds the next free one")
            << QStringList{"a.jpg", "b.jpg", "MyPictures2.jpg"} << "MyPictures"
            << QStringList{"MyPictures1.jpg <- a.jpg", "MyPictures2.jpg <- MyPictures2.jpg",
                           "MyPictures3.jpg <- b.jpg"}
            << 1;
        // Both MyPictures files are skipped and the counter goes on past them, so a.jpg and b.jpg
        // get 3 and 4.
        QTest::newRow("one counter for the whole run")
            << QStringList{"a.jpg", "b.jpg", "MyPictures1.jpg", "MyPictures2.jpg"} << "MyPictures"
            << QStringList{"MyPictures1.jpg <- MyPictures1.jpg", "MyPictures2.jpg <- MyPictures2.jpg",
                           "MyPictures3.jpg <- a.jpg", "MyPictures4.jpg <- b.jpg"}
            << 2;
        QTest::newRow("four-letter extension")
            << QStringList{"photo.jpeg"} << "Holiday" << QStringList{"Holiday1.jpeg <- photo.jpeg"} << 0;
        // mypictures5.png does not start with MyPictures as written, so it is renamed and takes
        // number 1.
        QTest::newRow("prefix compared case-sensitively")
            << QStringList{"mypictures5.png"} << "MyPictures"
            << QStringList{"MyPictures1.png <- mypictures5.png"} << 0;
        QTest::newRow("empty base name renames nothing")
            << QStringList{"a.jpg", "b.gif"} << "" << QStringList{"a.jpg <- a.jpg", "b.gif <- b.gif"} << 2;
        // The counter is not zero-padded: p01.jpg becomes X1.jpg and p10.jpg becomes X10.jpg.
        QTest::newRow("numbers without leading zeros")
            << QStringList{"p01.jpg", "p02.jpg", "p03.jpg", "p04.jpg", "p05.jpg",
                           "p06.jpg", "p07.jpg", "p08.jpg", "p09.jpg", "p10.jpg"}
            << "X" << QStringList{"X1.jpg <- p01.jpg", "X10.jpg <- p10.jpg", "X2.jpg <- p02.jpg",
                                  "X3.jpg <- p03.jpg", "X4.jpg <- p04.jpg",  "X5.jpg <- p05.jpg",
                                  "X6.jpg <- p06.jpg", "X7.jpg <- p07.jpg",  "X8.jpg <- p08.jpg",
                                  "X9.jpg <- p09.jpg"}
            << 0;
        // Names outside the list still count as taken.
        QTest::newRow("other files keep their names")
            << QStringList{"a.png", "Trip1.png.txt", ".hidden.png", "Trip1.png", "Trip2.txt"} << "Trip"
            << QStringList{".hidden.png <- .hidden.png", "Trip1.png <- Trip1.png",
                           "Trip1.png.txt <- Trip1.png.txt", "Trip2.png <- a.png", "Trip2.txt <- Trip2.txt"}
            << 1;
    }
    // In the last row only a.png is renamed: Trip1.png is skipped, and a.png cannot take
    // Trip1.png, so it becomes Trip2.png, which Trip2.txt does not block because its extension
    // differs.
    void renamesAFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, base);
        QFETCH(QStringList, after);
        QFETCH(int, skipped);
        QTemporaryDir dir;
        makeFiles(dir.path(), files);
        const QStringList listed = FileList(dir.path(), RenamePatterns(), true);
        const RenameOutcome outcome = RenameFolderImages(dir.path(), listed, base);
        QCOMPARE(contents(dir.path()), after);
        QCOMPARE(outcome.skipped, skipped);
        // Every listed file is either renamed or skipped.
        QCOMPARE(outcome.renamed, int(listed.size()) - skipped);
        QVERIFY(outcome.failed.isEmpty());

        // A second run with the same base name finds nothing left to rename.
        const RenameOutcome again =
            RenameFolderImages(dir.path(), FileList(dir.path(), RenamePatterns(), true), base);
        // After the first run every picture already carries the base name and a number, so the
        // second run renames none and the folder stays as it was.
        QCOMPARE(again.renamed, 0);
        QCOMPARE(contents(dir.path()), after);
    }

    // P1.jpg is a symbolic link to a file that does not exist, so QFileInfo::exists, which follows
    // links, reports it as absent; the rename still treats the name as taken, gives a.jpg number 2
    // and leaves the link pointing where it did.
    void aDanglingLinkKeepsItsName()
    {
        QTemporaryDir dir;
        makeFiles(dir.path(), {"a.jpg"});
        QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("P1.jpg")));
        const RenameOutcome outcome = RenameFolderImages(dir.path(), {"a.jpg"}, "P");
        QCOMPARE(outcome.newNames, QStringList{"P2.jpg"});
        QCOMPARE(QFileInfo(dir.filePath("P1.jpg")).symLinkTarget(), dir.filePath("nowhere"));
    }

    void noReplaceRename_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<int>("status");
        // The status is stored and compared as an int.
        QTest::newRow("free name") << false << int(RenameStatus::Renamed);
        QTest::newRow("taken name") << true << int(RenameStatus::TargetExists);
    }
    void noReplaceRename()
    {
        QFETCH(bool, targetExists);
        QFETCH(int, status);
        QTemporaryDir dir;
        makeFiles(dir.path(), targetExists ? QStringList{"old.jpg", "new.jpg"} : QStringList{"old.jpg"});
        QCOMPARE(int(RenameNoReplace(dir.filePath("old.jpg"), dir.filePath("new.jpg"))), status);
        // When the target is taken, both files keep their own contents, so new.jpg is not
        // overwritten by old.jpg.
        const QStringList expected = targetExists ? QStringList{"new.jpg <- new.jpg", "old.jpg <- old.jpg"}
                                                  : QStringList{"new.jpg <- old.jpg"};
        QCOMPARE(contents(dir.path()), expected);
    }

    void aRefusedRenameIsCountedAndTheRunGoesOn()
    {
        QTemporaryDir dir;
        makeFiles(dir.path(), {"b.jpg"});
        // "a.jpg" vanished after the folder was listed.
        const RenameOutcome outcome = RenameFolderImages(dir.path(), {"a.jpg", "b.jpg"}, "P");
        QCOMPARE(outcome.failed, QStringList{"a.jpg"});
        QCOMPARE(outcome.renamed, 1);
        QCOMPARE(contents(dir.path()), QStringList{"P2.jpg <- b.jpg"});
    }

    void toolInTheDialog()
    {
        QTemporaryDir program;
        QTemporaryDir pictures;
        makeFiles(pictures.path(), {"a.jpg", "b.jpg", "MyPictures2.jpg", ".hidden.jpg", "notes.txt"});
        SharedState state;
        WatchingServices services;
        frmOptions dialog(state, services, program.filePath("system.txt"), QSize());
        services.watched = dialog.lblFileCount;
        dialog.show();
        QTest::mouseClick(dialog.btnMore, Qt::LeftButton);
        // The rename frame appears only after CheckFolder is ticked on the second page.
        QVERIFY(!dialog.frnFolder->isVisible());
        dialog.CheckFolder->click();
        QVERIFY(dialog.frnFolder->isVisible());
        QCOMPARE(dialog.lblFolderName->text(), QStringLiteral("Select a folder"));
        QCOMPARE(dialog.txtNewname->text(), QStringLiteral("MyPictures"));
        QVERIFY(!dialog.btnGo->isVisible());
        QVERIFY(!dialog.btnBrowse->isVisible());

        // The slot is called directly because a hidden button cannot be clicked with the mouse.
        dialog.btnGo_Click(); // hidden, but nothing may happen without a folder
        QCOMPARE(services.messages.last(),
                 QStringLiteral("Please Select a folder that contains images to process"));

        services.folderAnswers.enqueue(pictures.path());
        QTest::mouseClick(dialog.btnGetFolder, Qt::LeftButton);
        QCOMPARE(services.folderTitles.last(), QStringLiteral("Select a folder that contains images"));
        // a.jpg, b.jpg and MyPictures2.jpg are counted; .hidden.jpg and notes.txt are not.
        QCOMPARE(dialog.lblFileCount->text(), QStringLiteral("There are 3 images in the folder."));
        QCOMPARE(dialog.lblFolderName->text(), pictures.path());
        QVERIFY(dialog.btnGo->isVisible());
        QVERIFY(!dialog.btnBrowse->isVisible());

        // Cancelling a second choice keeps the first.
        QTest::mouseClick(dialog.btnGetFolder, Qt::LeftButton);
        // No answer is queued for this second click, so the chooser returns nothing and the first
        // folder stays.
        QCOMPARE(dialog.lblFolderName->text(), pictures.path());

        // Hiding the tool does not reset it.
        dialog.CheckFolder->click();
        QVERIFY(!dialog.frnFolder->isVisible());
        dialog.CheckFolder->click();
        QCOMPARE(dialog.lblFolderName->text(), pictures.path());

        // Both lists are cleared so the checks below see only this run's messages and labels.
        services.messages.clear();
        services.labelAtMessage.clear();
        services.confirmAnswers.enqueue(true); // the list of renames shown first is accepted
        QTest::mouseClick(dialog.btnGo, Qt::LeftButton);
        QCOMPARE(services.messages, QStringList{"The files in the folder have been processed"});
        // The note about skipping the used MyPictures2.jpg is already in the count label when the
        // final message appears.
        QCOMPARE(services.labelAtMessage, QStringList{"File names already exist. Skipping some files."});
        QCOMPARE(contents(pictures.path()),
                 QStringList({".hidden.jpg <- .hidden.jpg", "MyPictures1.jpg <- a.jpg",
                              "MyPictures2.jpg <- MyPictures2.jpg", "MyPictures3.jpg <- b.jpg",
                              "notes.txt <- notes.txt"}));
        // After the run the tool resets: Go hides, Browse appears, the folder label returns to its
        // prompt and the count is cleared.
        QVERIFY(!dialog.btnGo->isVisible());
        QVERIFY(dialog.btnBrowse->isVisible());
        QCOMPARE(dialog.lblFolderName->text(), QStringLiteral("Select a folder"));
        QCOMPARE(dialog.lblFileCount->text(), QString());

        QTest::mouseClick(dialog.btnBrowse, Qt::LeftButton);
        // Browse opens the renamed folder through the services, not maximised.
        QCOMPARE(services.openedPaths, QStringList{pictures.path()});
        QCOMPARE(services.openedMaximised, QList<bool>{false});
    }

    void folderWithoutImages()
    {
        QTemporaryDir program;
        QTemporaryDir pictures;
        makeFiles(pictures.path(), {"notes.txt", ".hidden.png"});
        SharedState state;
        test::FakeServices services;
        frmOptions dialog(state, services, program.filePath("system.txt"), QSize());
        dialog.CheckFolder->setChecked(true);
        services.folderAnswers.enqueue(pictures.path());
        dialog.btnGetFolder->click();
        // Neither notes.txt nor .hidden.png is counted.
        QCOMPARE(dialog.lblFileCount->text(), QStringLiteral("There are 0 images in the folder."));
        dialog.btnGo->click();
        QCOMPARE(services.messages, QStringList{"Please select a folder containing valid images"});
    }

    // A sidecar moves with its picture; its new name must be free too, or the picture takes the next number.
    void sidecarsFollowTheirPictures_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("after");
        // a.xmp shares its stem with a.jpg and moves with it to P1.xmp; b.png takes the next
        // number.
        QTest::newRow("sidecar renamed with its picture")
            << QStringList{"a.jpg", "a.xmp", "b.png"}
            << QStringList{"a.jpg → P1.jpg", "a.xmp → P1.xmp", "b.png → P2.png"}
            << QStringList{"P1.jpg <- a.jpg", "P1.xmp <- a.xmp", "P2.png <- b.png"};
        // P1.jpg is free but P1.XMP is taken, so the pair moves to 2, and the sidecar keeps its
        // upper-case extension.
        QTest::newRow("the sidecar's new name taken: the next number")
            << QStringList{"a.jpg", "a.XMP", "P1.XMP"} << QStringList{"a.jpg → P2.jpg", "a.XMP → P2.XMP"}
            << QStringList{"P1.XMP <- P1.XMP", "P2.XMP <- a.XMP", "P2.jpg <- a.jpg"};
        // a.xmp goes with a.jpg, the first of the two pictures listed with that stem, and a.png
        // gets 2 on its own.
        QTest::newRow("one sidecar, two pictures of its name: the first takes it")
            << QStringList{"a.jpg", "a.png", "a.xmp"}
            << QStringList{"a.jpg → P1.jpg", "a.xmp → P1.xmp", "a.png → P2.png"}
            << QStringList{"P1.jpg <- a.jpg", "P1.xmp <- a.xmp", "P2.png <- a.png"};
    }
    void sidecarsFollowTheirPictures()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        makeFiles(dir.path(), files);
        const QStringList listed = FileList(dir.path(), RenamePatterns(), true);
        const RenamePlan plan = PlanFolderRename(dir.path(), listed, QStringLiteral("P"));
        QCOMPARE(RenamePlanLines(plan), lines);
        // This is read after planning, which shows that the plan alone changes nothing on disk.
        const QStringList before = contents(dir.path());
        const RenameOutcome outcome = RunRenamePlan(dir.path(), plan, QStringLiteral("P"));
        QCOMPARE(contents(dir.path()), after);
        // Undo gives every file, sidecars included, its old name back.
        const RenameUndoOutcome undone = UndoFolderRename(dir.path(), outcome.done);
        QCOMPARE(undone.leftAlone, QStringList());
        QCOMPARE(contents(dir.path()), before);
    }

    // Every picture type the program reads is renamed, HEIC, HEIF, AVIF and WebP too; the renames are shown
    // and asked about once; declining leaves the folder as it is; undo takes back exactly those renames and
    // refuses a file whose old name was taken since.
    void previewAskUndoInTheDialog()
    {
        QTemporaryDir program;
        QTemporaryDir pictures;
        makeFiles(pictures.path(),
                  {"a.jpg", "a.xmp", "b.heic", "c.webp", "d.avif", "e.heif", "notes.txt", "MyPictures3.png"});
        SharedState state;
        test::FakeServices services;
        frmOptions dialog(state, services, program.filePath("system.txt"), QSize());
        dialog.show();
        QTest::mouseClick(dialog.btnMore, Qt::LeftButton);
        dialog.CheckFolder->click();
        services.folderAnswers.enqueue(pictures.path());
        QTest::mouseClick(dialog.btnGetFolder, Qt::LeftButton);
        QCOMPARE(dialog.lblFileCount->text(), QStringLiteral("There are 6 images in the folder."));
        const QStringList untouched = contents(pictures.path());
        // MyPictures3.png already has the base name and is left out, and c.webp can still take 3
        // because its extension differs.
        const QStringList shown{"a.jpg → MyPictures1.jpg",   "a.xmp → MyPictures1.xmp",
                                "b.heic → MyPictures2.heic", "c.webp → MyPictures3.webp",
                                "d.avif → MyPictures4.avif", "e.heif → MyPictures5.heif"};

        // Declined: nothing is renamed, and the tool still offers "commit!".
        QTest::mouseClick(dialog.btnGo, Qt::LeftButton);
        // No confirmation answer was queued, so this single request was declined.
        QCOMPARE(services.confirmRequests.size(), 1);
        QCOMPARE(services.confirmRequests[0].lines, shown);
        QCOMPARE(services.confirmRequests[0].acceptText, QStringLiteral("Rename"));
        QCOMPARE(contents(pictures.path()), untouched);
        QVERIFY(services.messages.isEmpty());
        QVERIFY(dialog.btnGo->isVisible());
        QVERIFY(!dialog.btnUndoRename->isVisible());

        services.confirmAnswers.enqueue(true);
        QTest::mouseClick(dialog.btnGo, Qt::LeftButton);
        // The second click asks once more, and the run itself makes no further request.
        QCOMPARE(services.confirmRequests.size(), 2); // asked once for this run
        QCOMPARE(services.messages, QStringList{"The files in the folder have been processed"});
        const QStringList renamed{"MyPictures1.jpg <- a.jpg",   "MyPictures1.xmp <- a.xmp",
                                  "MyPictures2.heic <- b.heic", "MyPictures3.png <- MyPictures3.png",
                                  "MyPictures3.webp <- c.webp", "MyPictures4.avif <- d.avif",
                                  "MyPictures5.heif <- e.heif", "notes.txt <- notes.txt"};
        QCOMPARE(contents(pictures.path()), renamed);
        QVERIFY(dialog.btnUndoRename->isVisible());

        // Another file took one old name meanwhile: that one file keeps its new name.
        makeFiles(pictures.path(), {"c.webp"});
        services.messages.clear();
        QTest::mouseClick(dialog.btnUndoRename, Qt::LeftButton);
        // Five files get their names back, the sidecar among them; the refused one is reported
        // with the name that blocked it.
        QCOMPARE(
            services.messages,
            QStringList{"5 files have their old names back.\nThese were left as they are:\nMyPictures3.webp: "
                        "its old name c.webp has been taken since; left as it is"});
        QCOMPARE(contents(pictures.path()),
                 QStringList({"MyPictures3.png <- MyPictures3.png", "MyPictures3.webp <- c.webp",
                              "a.jpg <- a.jpg", "a.xmp <- a.xmp", "b.heic <- b.heic", "c.webp <- c.webp",
                              "d.avif <- d.avif", "e.heif <- e.heif", "notes.txt <- notes.txt"}));
        // After the undo the button hides, so the same renames cannot be undone twice.
        QVERIFY(!dialog.btnUndoRename->isVisible());
    }
};

BRIMVALE_TEST_MAIN(TestFolderRename)
#include "test_folderrename.moc"
