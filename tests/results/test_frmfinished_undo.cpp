// The results window's Undo after a run that replaced originals.

#include "batch/batchengine.h"
#include "convert/undojournal.h"
#include "fakeservices.h"
#include "fixtures.h"
#include "imaging/imagewriter.h"
#include "results/frmfinished.h"
#include "state/sharedstate.h"
#include "testsupport.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace brimvale;

class TestFrmFinishedUndo : public QObject
{
    Q_OBJECT
  private:
    // Holds every folder, picture, journal cache and the redirected data location for all three
    // cases; each case works in its own subfolder of it, so the cases do not see each other's
    // files.
    QTemporaryDir m_dir;

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Pointing XDG_DATA_HOME into the temporary directory puts the Trash used by Undo under
        // m_dir, where the phone test later looks in data/Trash/files. It is set once, before any
        // case makes a window.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    }

    // After a modify batch: Undo puts the originals back and names the file changed since the run.
    void undoAfterAModifyBatch()
    {
        const QString folder = m_dir.filePath(QStringLiteral("holiday"));
        QDir().mkpath(folder);
        const QString first = QDir(folder).filePath(QStringLiteral("one.jpg"));
        const QString second = QDir(folder).filePath(QStringLiteral("two.png"));
        QVERIFY(test::makePicture(first, 300, 200));
        QVERIFY(test::makePicture(second, 300, 200));
        const QByteArray firstBytes = test::readBytes(first);
        ConversionSettings settings;
        settings.width = 100;
        UndoJournal journal(m_dir.filePath(QStringLiteral("cache")));
        // Each entry names the same path as its source and its destination, so the run overwrites
        // the originals in place. That is the modify case, where Undo has to put originals back
        // rather than delete outputs.
        BatchRun run({{first, first, QString()}, {second, second, QString()}}, settings, 1);
        // Each outcome goes into the journal as soon as it is reported, so after the run the
        // journal file at journal.path() lists both converted files for the window to read.
        const BatchSummary summary =
            run.run([&](int, int, const FileOutcome& outcome) { journal.record(outcome); });
        QCOMPARE(summary.converted, 2);
        // Rewriting two.png after the run makes its bytes differ from what the run wrote. Undo
        // must then leave it and name it, while one.jpg, untouched since the run, gets its
        // original bytes back.
        QVERIFY(test::makePicture(second, 20, 20));
        const QByteArray changedBytes = test::readBytes(second);

        SharedState state;
        state.WorkMode = QStringLiteral("folder");
        state.ModifyFlag = QStringLiteral("m");
        state.FolderPath = folder;
        test::FakeServices services;
        frmFinished window(state, services);
        // The counts are set by hand because the window is not connected to the run here.
        BatchCounts counts;
        counts.converted = 2;
        counts.total = 2;
        window.Counts = counts;
        window.UndoJournal = journal.path();
        // Form_Load runs before show, so the Undo button's visibility already reflects the journal
        // when the window appears.
        QVERIFY(window.Form_Load());
        window.show();
        QVERIFY(window.btnUndo->isVisible());
        QCOMPARE(window.btnUndo->text(), QStringLiteral("Undo"));
        // The button must also be reachable with Tab, not only by mouse.
        QVERIFY(window.btnUndo->focusPolicy() & Qt::TabFocus);
        QVERIFY(window.rect().contains(window.btnUndo->geometry()));

        QTest::mouseClick(window.btnUndo, Qt::LeftButton);
        QCOMPARE(
            services.messages,
            QStringList{QStringLiteral("1 of 2 originals put back.\n\nLeft as they are:\n%1: changed since "
                                       "the run; left as it is")
                            .arg(second)});
        QCOMPARE(test::readBytes(first), firstBytes);
        QCOMPARE(test::readBytes(second), changedBytes);
        // Once Undo has run, the button is disabled, so a second click cannot replay the same
        // journal.
        QVERIFY(!window.btnUndo->isEnabled());
    }

    // A modify run keeps a phone's picture and writes its JPEG beside it: that JPEG is the run's doing, so
    // Undo moves it to the Trash; one changed since the run is left and named.
    void undoRemovesTheJpegWrittenBesideAPhonePicture()
    {
        const QString folder = m_dir.filePath(QStringLiteral("phone"));
        QDir().mkpath(folder);
        QStringList sources;
        for (const char* name : {"a.avif", "b.avif"}) {
            sources << QDir(folder).filePath(QString::fromLatin1(name));
            QVERIFY(test::writeBytes(sources.last(),
                                     EncodeImage(test::makeTestImage(120, 90), OutputFormat::Avif, 60)));
        }
        const QByteArray original = test::readBytes(sources[0]);
        ConversionSettings settings;
        settings.width = 60;
        UndoJournal journal(m_dir.filePath(QStringLiteral("cache-phone")));
        const QString jpegA = QDir(folder).filePath(QStringLiteral("a.jpg"));
        const QString jpegB = QDir(folder).filePath(QStringLiteral("b.jpg"));
        // The .avif sources get .jpg destinations in the same folder. Every outcome is therefore
        // besideOriginal, as checked at 100, and Undo removes the written JPEG instead of
        // restoring a source.
        BatchRun run({{sources[0], jpegA, QString()}, {sources[1], jpegB, QString()}}, settings, 1);
        run.run([&](int, int, const FileOutcome& outcome) {
            QVERIFY(outcome.besideOriginal);
            QVERIFY(journal.record(outcome));
        });
        QCOMPARE(journal.entries(), 2);
        // Overwriting b.jpg after the run marks it as changed, so Undo must leave it alone and
        // name it.
        QVERIFY(test::writeBytes(jpegB, "changed by the user"));

        SharedState state;
        state.WorkMode = QStringLiteral("folder");
        state.ModifyFlag = QStringLiteral("m");
        state.FolderPath = folder;
        test::FakeServices services;
        frmFinished window(state, services);
        window.UndoJournal = journal.path();
        QVERIFY(window.Form_Load());
        window.show();
        QTest::mouseClick(window.btnUndo, Qt::LeftButton);
        QCOMPARE(
            services.messages,
            QStringList{QStringLiteral("1 of 2 files written beside their originals moved to the Trash.\n\n"
                                       "Left as they are:\n%1: changed since the run; left as it is")
                            .arg(jpegB)});
        QVERIFY(!QFileInfo::exists(jpegA));
        QCOMPARE(test::readBytes(jpegB), QByteArray("changed by the user"));
        // The source AVIF keeps its bytes; Undo touches only what the run wrote.
        QCOMPARE(test::readBytes(sources[0]), original);
        // In the Trash, where it can be restored from.
        const QDir trash(m_dir.filePath(QStringLiteral("data/Trash/files")));
        // If this check fails, the message lists what the Trash does hold.
        QVERIFY2(trash.entryList(QDir::Files).contains(QStringLiteral("a.jpg")),
                 qPrintable(trash.entryList(QDir::Files).join(", ")));
    }

    // Without a run to take back there is no Undo, and the window keeps its size.
    void noUndoWithoutAJournal()
    {
        const QString folder = m_dir.filePath(QStringLiteral("plain"));
        QDir().mkpath(folder);
        SharedState state;
        state.WorkMode = QStringLiteral("folder");
        state.ModifyFlag = QStringLiteral("m");
        state.FolderPath = folder;
        test::FakeServices services;
        frmFinished window(state, services);
        QVERIFY(window.Form_Load());
        window.show();
        QVERIFY(!window.btnUndo->isVisible());
        // With no journal set, the button stays hidden and the window keeps its plain 440 by 256
        // size rather than growing to make room for it.
        QCOMPARE(window.size(), QSize(440, 256));
    }
};

BRIMVALE_TEST_MAIN(TestFrmFinishedUndo)
#include "test_frmfinished_undo.moc"
