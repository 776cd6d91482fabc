#include "batch/batchengine.h"
#include "convert/undojournal.h"
#include "fixtures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace brimvale;

namespace
{

// A 200 by 100 picture made at `path`, converted over itself to width 50 (its original kept in the
// Trash) and recorded in `journal`; what the run wrote is returned.
FileOutcome replacedAndRecorded(const QString& path, UndoJournal& journal)
{
    FileOutcome outcome;
    if (!test::makePicture(path, 200, 100))
        return outcome;
    ConversionSettings settings;
    settings.width = 50;
    outcome = ConvertFile(path, path, settings);
    if (!journal.record(outcome))
        outcome.written = false;
    return outcome;
}

} // namespace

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

    // The file dates: with keepDates every output carries its source's modification time (a new file, a
    // replaced original, a picture copied as it is); without it, outputs are dated when written. The
    // Trash copy of a replaced original and the original undo puts back keep the original's own date.
    void keptDatesThroughTheTrashAndUndo_data()
    {
        QTest::addColumn<bool>("keepDates");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<int>("width"); // 200: already at size, copied as it is
        QTest::newRow("new file, dates kept") << true << false << 50;
        QTest::newRow("new file copied as it is, dates kept") << true << false << 200;
        QTest::newRow("original replaced, dates kept") << true << true << 50;
        QTest::newRow("new file, dates not kept") << false << false << 50;
        QTest::newRow("original replaced, dates not kept") << false << true << 50;
    }
    void keptDatesThroughTheTrashAndUndo()
    {
        QFETCH(bool, keepDates);
        QFETCH(bool, modify);
        QFETCH(int, width);
        QTemporaryDir folder;
        // A Trash of its own, so the other cases find theirs as they left it.
        const QByteArray shared = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", shared); });
        const QString source = folder.filePath(QStringLiteral("old.png"));
        QVERIFY(test::makePicture(source, 200, 100));
        const QDateTime taken(QDate(2003, 5, 17), QTime(9, 30, 15, 250), Qt::UTC);
        {
            QFile file(source);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(taken, QFileDevice::FileModificationTime));
        }
        ConversionSettings settings;
        settings.width = width;
        settings.extra.keepDates = keepDates;
        settings.metadata = MetadataChoice::KeepAll;
        const QString target = modify ? source : folder.filePath(QStringLiteral("BV_old.png"));
        const FileOutcome outcome = ConvertFile(source, target, settings);
        QVERIFY2(outcome.written, qPrintable(outcome.reason));
        QCOMPARE(outcome.note == QLatin1String("already at size"), width == 200);
        const QDateTime written = QFileInfo(target).lastModified().toUTC();
        if (keepDates)
            QCOMPARE(written, taken);
        else
            QVERIFY(written.secsTo(QDateTime::currentDateTimeUtc()) < 600);
        // What the outcome says was written is the file as it is, date included: undo relies on it.
        QVERIFY(IdentityOf(target) == std::optional(outcome.writtenFile));
        if (!modify)
            return;

        QCOMPARE(QFileInfo(outcome.trashedOriginal.file).lastModified().toUTC(), taken);
        UndoJournal journal(m_dir.filePath(QStringLiteral("dated-journal")));
        QVERIFY(journal.record(outcome));
        const UndoReport undone = UndoLastRun(journal.path());
        QCOMPARE(undone.restored, 1);
        QCOMPARE(test::decodedSize(source), QSize(200, 100));
        QCOMPARE(QFileInfo(source).lastModified().toUTC(), taken);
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
        UndoJournal journal(m_dir.filePath(QStringLiteral("cache")));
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
        UndoJournal journal(m_dir.filePath(QStringLiteral("cache2")));
        const FileOutcome outcome = replacedAndRecorded(path, journal);
        QVERIFY(outcome.written);
        const QByteArray converted = test::readBytes(path);
        RemoveFromTrash(outcome.trashedOriginal);
        const UndoReport report = UndoLastRun(journal.path());
        QCOMPARE(report.restored, 0);
        QCOMPARE(
            report.leftAlone,
            QStringList{path + QStringLiteral(": its original is no longer in the Trash; left as it is")});
        QCOMPARE(test::readBytes(path), converted);
    }
    // What a journal says is checked against the files themselves: a journal edited after the run (or
    // written by someone else) cannot make undo delete, move or bring back any file the run did not write.
    void tamperedJournalTouchesNothingElse_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("other"); // which unrelated file the field is pointed at
        QTest::addColumn<QString>("reason");
        QTest::newRow("trash file is another file") << "trashFile"
                                                    << "thesis.odt"
                                                    << "its original is not in the Trash the run used";
        QTest::newRow("path is another file") << "path"
                                              << "thesis.odt"
                                              << "changed since the run";
        QTest::newRow("trash file by a ../ path") << "trashFile"
                                                  << "files/../../thesis.odt"
                                                  << "its original is not in the Trash the run used";
    }
    void tamperedJournalTouchesNothingElse()
    {
        QFETCH(QString, field);
        QFETCH(QString, other);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        const QString thesis = dir.filePath(QStringLiteral("thesis.odt"));
        QVERIFY(test::writeBytes(thesis, "years of work"));
        UndoJournal journal(dir.filePath(QStringLiteral("undo")));
        const FileOutcome outcome = replacedAndRecorded(path, journal);
        QVERIFY(outcome.written);
        const QByteArray converted = test::readBytes(path);

        QJsonObject line = QJsonDocument::fromJson(test::readBytes(journal.path())).object();
        const QString target = other.startsWith(QLatin1String("files/"))
                                   ? QFileInfo(outcome.trashedOriginal.file).path() + other.mid(5)
                                   : dir.filePath(other);
        line.insert(field, target);
        QVERIFY(test::writeBytes(journal.path(), QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n'));

        const UndoReport report = UndoLastRun(journal.path());
        QCOMPARE(report.restored, 0);
        QCOMPARE(report.leftAlone.size(), 1);
        QVERIFY2(report.leftAlone.first().contains(reason), qPrintable(report.leftAlone.first()));
        QCOMPARE(test::readBytes(thesis), QByteArray("years of work"));
        QCOMPARE(test::readBytes(path), converted);
        QVERIFY(QFileInfo::exists(outcome.trashedOriginal.file));
        RemoveFromTrash(outcome.trashedOriginal);
    }

    // The Trash emptied and another file of the same name trashed since: that other picture is not the
    // original, and undo leaves the converted picture where it is.
    void sameNameInTheTrashIsNotTheOriginal()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("same.png"));
        UndoJournal journal(dir.filePath(QStringLiteral("undo")));
        const FileOutcome outcome = replacedAndRecorded(path, journal);
        QVERIFY(outcome.written);
        const QByteArray converted = test::readBytes(path);
        RemoveFromTrash(outcome.trashedOriginal);
        QVERIFY(test::makePicture(outcome.trashedOriginal.file, 30, 30));
        QVERIFY(test::writeBytes(outcome.trashedOriginal.info, "[Trash Info]\nPath=/elsewhere/same.png\n"));
        const QByteArray stranger = test::readBytes(outcome.trashedOriginal.file);

        const UndoReport report = UndoLastRun(journal.path());
        QCOMPARE(report.restored, 0);
        QCOMPARE(report.leftAlone,
                 QStringList{path + QStringLiteral(": the file in the Trash is not the original the run "
                                                   "kept; left as it is")});
        QCOMPARE(test::readBytes(path), converted);
        QCOMPARE(test::readBytes(outcome.trashedOriginal.file), stranger);
        RemoveFromTrash(outcome.trashedOriginal);
    }

    // Only the user's own journal is read, as a regular file of a sane size, without ever waiting.
    void journalReadOnlyWhenItIsTheUsersOwn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("others may write it") << "group-writable"
                                             << "not the user's own, or others may write it";
        QTest::newRow("a FIFO") << "fifo"
                                << "not a regular file";
        QTest::newRow("huge") << "huge"
                              << "too large";
    }
    void journalReadOnlyWhenItIsTheUsersOwn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        UndoJournal journal(dir.filePath(QStringLiteral("undo")));
        const FileOutcome outcome = replacedAndRecorded(path, journal);
        QVERIFY(outcome.written);
        QCOMPARE(QFileInfo(journal.path()).permissions() &
                     (QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                 QFileDevice::Permissions());
        const QByteArray converted = test::readBytes(path);
        const QByteArray native = QFile::encodeName(journal.path());
        if (kind == QLatin1String("group-writable")) {
            QVERIFY(::chmod(native.constData(), 0664) == 0);
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(QFile::remove(journal.path()));
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else {
            QVERIFY(::truncate(native.constData(), off_t(200) << 20) == 0);
        }
        const UndoReport report = UndoLastRun(journal.path());
        QVERIFY(!report.found);
        QVERIFY2(report.problem.contains(problem), qPrintable(report.problem));
        QCOMPARE(test::readBytes(path), converted);
        RemoveFromTrash(outcome.trashedOriginal);
    }

    // Each run that replaced something keeps a journal of its own: a later run that replaced nothing
    // leaves the earlier undo in place, and two runs are taken back one after the other, each whole.
    void eachRunKeepsItsOwnJournal()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("undo"));
        ConversionSettings settings;
        settings.width = 50;
        QStringList paths;
        QList<QByteArray> originals;
        for (const char* name : {"first.png", "second.png"}) {
            paths << dir.filePath(QString::fromLatin1(name));
            QVERIFY(test::makePicture(paths.last(), 200, 100));
            originals << test::readBytes(paths.last());
        }
        UndoJournal runA(folder);
        UndoJournal runB(folder);
        QVERIFY(runA.record(ConvertFile(paths[0], paths[0], settings)));
        QVERIFY(runB.record(ConvertFile(paths[1], paths[1], settings)));
        // A run with nothing to take back makes no journal.
        UndoJournal nothing(folder);
        FileOutcome unchanged;
        unchanged.source = unchanged.target = paths[0];
        QVERIFY(nothing.record(unchanged));
        QVERIFY(nothing.path().isEmpty());
        QVERIFY(runA.path() != runB.path());
        QCOMPARE(LastUndoableRun(folder), runB.path());

        UndoReport report = UndoLastRun(LastUndoableRun(folder));
        QCOMPARE(report.restored, 1);
        QCOMPARE(test::readBytes(paths[1]), originals[1]);
        QCOMPARE(LastUndoableRun(folder), runA.path());
        report = UndoLastRun(LastUndoableRun(folder));
        QCOMPARE(report.restored, 1);
        QCOMPARE(test::readBytes(paths[0]), originals[0]);
        QVERIFY(LastUndoableRun(folder).isEmpty());
    }

    // An original kept in the home Trash on another disk comes back with its own mode and times.
    void restoredAcrossDisksKeepsModeAndTimes()
    {
        QTemporaryDir shm(QStringLiteral("/dev/shm/brimvale-undo-XXXXXX"));
        QTemporaryDir dir;
        struct stat a {
        }, b{};
        if (!shm.isValid() || ::stat(QFile::encodeName(shm.path()).constData(), &a) != 0 ||
            ::stat(QFile::encodeName(dir.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
            QSKIP("needs a second file system at /dev/shm");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(shm.filePath(QStringLiteral("data"))));
        const QString trash = shm.filePath(QStringLiteral("data/Trash"));
        QVERIFY(QDir().mkpath(trash + QStringLiteral("/files")) &&
                QDir().mkpath(trash + QStringLiteral("/info")));

        // The run's result and the original as the home Trash keeps it, from 2019 with mode 640.
        const QString path = dir.filePath(QStringLiteral("old.png"));
        QVERIFY(test::makePicture(path, 40, 20));
        const TrashEntry kept{trash + QStringLiteral("/files/old.png"),
                              trash + QStringLiteral("/info/old.png.trashinfo")};
        QVERIFY(test::makePicture(kept.file, 200, 100));
        QVERIFY(test::writeBytes(kept.info, "[Trash Info]\nPath=" + QFile::encodeName(path) + "\n"));
        const QByteArray original = test::readBytes(kept.file);
        const timespec times[2] = {{1559390400, 0}, {1559390400, 0}}; // 2019-06-01
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(kept.file).constData(), times, 0) == 0);
        QVERIFY(::chmod(QFile::encodeName(kept.file).constData(), 0640) == 0);
        FileOutcome outcome;
        outcome.source = outcome.target = path;
        outcome.written = true;
        outcome.trashedOriginal = kept;
        outcome.writtenFile = *IdentityOf(path);
        UndoJournal journal(dir.filePath(QStringLiteral("undo")));
        QVERIFY(journal.record(outcome));

        const UndoReport report = UndoLastRun(journal.path());
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(report.leftAlone, QStringList());
        QCOMPARE(report.restored, 1);
        QCOMPARE(test::readBytes(path), original);
        struct stat restored {
        };
        QVERIFY(::stat(QFile::encodeName(path).constData(), &restored) == 0);
        QCOMPARE(restored.st_mtim.tv_sec, times[1].tv_sec);
        QCOMPARE(restored.st_mode & 07777, mode_t(0640));
        QVERIFY(!QFileInfo::exists(kept.file));
    }
};

BRIMVALE_TEST_MAIN(TestUndoJournal)
#include "test_undojournal.moc"
