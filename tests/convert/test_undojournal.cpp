#include "batch/batchengine.h"
#include "convert/undojournal.h"
#include "fixtures.h"

#include <QTemporaryDir>

using namespace brimvale;

class TestUndoJournal : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    QString trash() const { return m_dir.filePath(QStringLiteral("data/Trash")); }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    }

    // A modify batch taken back: every original returns, the converted pictures go to the Trash, and a
    // file changed since the run is left alone and named.
    void undoAfterABatchWithOneFileChanged()
    {
        const QString folder = m_dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b c.png"), QStringLiteral("d.gif")};
        QList<BatchJob> jobs;
        QMap<QString, QByteArray> originals;
        for (const QString& name : names) {
            const QString path = QDir(folder).filePath(name);
            QVERIFY(test::makePicture(path, 400, 300));
            originals[name] = test::readBytes(path);
            jobs.append({path, path, QString()});
        }
        ConversionSettings settings;
        settings.width = 100;
        UndoJournal journal(UndoJournalPath(m_dir.filePath(QStringLiteral("cache"))));
        BatchRun run(jobs, settings, 2);
        const BatchSummary summary =
            run.run([&](int, int, const FileOutcome& outcome) { QVERIFY(journal.record(outcome)); });
        QCOMPARE(summary.converted, 3);
        QCOMPARE(journal.entries(), 3);
        QMap<QString, QByteArray> converted;
        for (const QString& name : names)
            converted[name] = test::readBytes(QDir(folder).filePath(name));

        const QString changed = QDir(folder).filePath(QStringLiteral("b c.png"));
        QVERIFY(test::makePicture(changed, 50, 50));
        const QByteArray changedBytes = test::readBytes(changed);

        const UndoReport report = UndoLastRun(journal.path());
        QVERIFY(report.found);
        QCOMPARE(report.restored, 2);
        QCOMPARE(report.leftAlone,
                 QStringList{changed + QStringLiteral(": changed since the run; left as it is")});
        for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("d.gif")})
            QCOMPARE(test::readBytes(QDir(folder).filePath(name)), originals[name]);
        QCOMPARE(test::readBytes(changed), changedBytes);

        // The Trash now holds the converted pictures that were taken back (named apart from the originals
        // that were still there), and the one original whose file changed; nothing else.
        QStringList kept;
        for (const QString& name : QDir(trash() + QStringLiteral("/files")).entryList(QDir::Files))
            kept << name;
        kept.sort();
        QCOMPARE(kept, (QStringList{QStringLiteral("a.2.jpg"), QStringLiteral("b c.png"),
                                    QStringLiteral("d.2.gif")}));
        QCOMPARE(test::readBytes(trash() + QStringLiteral("/files/a.2.jpg")),
                 converted[QStringLiteral("a.jpg")]);
        QCOMPARE(test::readBytes(trash() + QStringLiteral("/files/b c.png")),
                 originals[QStringLiteral("b c.png")]);
        QCOMPARE(QDir(trash() + QStringLiteral("/info")).entryList(QDir::Files).size(), 3);

        // Taken back once: there is nothing left to take back.
        QVERIFY(!UndoLastRun(journal.path()).found);
    }

    // An original no longer in the Trash (emptied meanwhile) leaves the converted picture in place.
    void originalGoneFromTheTrash()
    {
        const QString path = m_dir.filePath(QStringLiteral("single.png"));
        QVERIFY(test::makePicture(path, 200, 100));
        ConversionSettings settings;
        settings.width = 50;
        UndoJournal journal(UndoJournalPath(m_dir.filePath(QStringLiteral("cache2"))));
        const FileOutcome outcome = ConvertFile(path, path, settings);
        QVERIFY(journal.record(outcome));
        const QByteArray converted = test::readBytes(path);
        RemoveFromTrash(outcome.trashedOriginal);
        const UndoReport report = UndoLastRun(journal.path());
        QCOMPARE(report.restored, 0);
        QCOMPARE(
            report.leftAlone,
            QStringList{path + QStringLiteral(": its original is no longer in the Trash; left as it is")});
        QCOMPARE(test::readBytes(path), converted);
    }
};

BRIMVALE_TEST_MAIN(TestUndoJournal)
#include "test_undojournal.moc"
