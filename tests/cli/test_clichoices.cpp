// The command line's choices beyond system.txt: from brimvale.conf beside the settings file, each
// overridden by its option for one run.

#include "clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// The files the Trash keeps, by name.
QStringList trashed(const QString& data)
{
    return QDir(data + QStringLiteral("/Trash/files")).entryList(QDir::Files);
}

} // namespace

class TestCliChoices : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }

    // A fresh folder with system.txt (width 200, aspect kept, `modify`) and, when given, brimvale.conf.
    QString settingsIn(const QString& folder, const QByteArray& modify, const QByteArray& conf)
    {
        if (!conf.isEmpty())
            test::writeBytes(QDir(folder).filePath(QStringLiteral("brimvale.conf")), conf);
        return test::writeSettingsFile(folder, "200 150", modify, "75", "1");
    }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
    }

    // Modify mode keeps each replaced original in the Trash, unless brimvale.conf or --no-trash says not.
    void replacedOriginalsInTheTrash_data()
    {
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("kept");
        QTest::newRow("default") << QByteArray() << QStringList() << true;
        QTest::newRow("--no-trash") << QByteArray() << QStringList{"--no-trash"} << false;
        QTest::newRow("turned off in brimvale.conf")
            << QByteArray("[Modify]\nKeepReplacedInTrash=false\n") << QStringList() << false;
        QTest::newRow("new files") << QByteArray() << QStringList{"--new"} << false;
    }
    void replacedOriginalsInTheTrash()
    {
        QFETCH(QByteArray, conf);
        QFETCH(QStringList, options);
        QFETCH(bool, kept);
        QDir(data()).removeRecursively();
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "m", conf);
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 640, 480));
        const QByteArray old = test::readBytes(photo);
        const test::CliRun run = test::runCliProcess(QStringList{QStringLiteral("--settings"), settings} +
                                                     options + QStringList{photo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(trashed(data()), kept ? QStringList{QStringLiteral("photo.jpg")} : QStringList());
        if (kept)
            QCOMPARE(test::readBytes(data() + QStringLiteral("/Trash/files/photo.jpg")), old);
    }

    // Modifying with another format never replaces a file the run was not asked to modify: a picture of
    // the new name beside the original is left as it is, and the original too, with a reason.
    void modifyWithAnotherFormatLeavesOtherFiles_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("other");
        QTest::newRow("png to jpg") << "photo.png"
                                    << "jpg"
                                    << "photo.jpg";
        QTest::newRow("jpg to png") << "photo.jpg"
                                    << "png"
                                    << "photo.png";
        QTest::newRow("jpg to webp") << "photo.jpg"
                                     << "webp"
                                     << "photo.webp";
    }
    void modifyWithAnotherFormatLeavesOtherFiles()
    {
        QFETCH(QString, original);
        QFETCH(QString, format);
        QFETCH(QString, other);
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "m", QByteArray());
        const QString source = dir.filePath(original);
        const QString unrelated = dir.filePath(other);
        QVERIFY(test::makePicture(source, 640, 480));
        QVERIFY(test::writeImage(test::makeTestImage(30, 20), unrelated));
        // A second picture in the same list, whose format change has a free name.
        const QString free = dir.filePath(QStringLiteral("free.") + QFileInfo(original).suffix());
        QVERIFY(test::makePicture(free, 640, 480));
        const QByteArray sourceBytes = test::readBytes(source);
        const QByteArray unrelatedBytes = test::readBytes(unrelated);

        const test::CliRun run = test::runCliProcess(
            {QStringLiteral("--settings"), settings, QStringLiteral("--format"), format, source, free});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("%1 is already there; left as it is").arg(other)),
                 qPrintable(run.err));
        QCOMPARE(test::readBytes(unrelated), unrelatedBytes);
        QCOMPARE(test::readBytes(source), sourceBytes);
        const QString written = dir.filePath(QStringLiteral("free.") + format);
        QCOMPARE(test::formatOf(written), format == QLatin1String("jpg") ? QStringLiteral("jpeg") : format);
        QVERIFY(QFileInfo::exists(free)); // an original of another type stays beside its new file
    }

    // A new file may take the name of a file already there, but never silently: the old file goes to
    // the Trash, the report says which file was replaced, and --undo-last brings it back.
    void newFilesOverExistingFilesAreKeptAndSaid()
    {
        QDir(data()).removeRecursively();
        QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively();
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "n", QByteArray());
        const QString out = dir.filePath(QStringLiteral("web"));
        QDir().mkpath(out);
        const QString holiday = dir.filePath(QStringLiteral("holiday.jpg"));
        const QString cat = dir.filePath(QStringLiteral("cat.jpg"));
        QVERIFY(test::makePicture(holiday, 640, 480));
        QVERIFY(test::makePicture(cat, 640, 480));
        // The user's own files where the outputs go.
        const QString ownHoliday = QDir(out).filePath(QStringLiteral("holiday.jpg"));
        const QString ownCat = dir.filePath(QStringLiteral("BV_cat.jpg"));
        QVERIFY(test::writeImage(test::makeTestImage(30, 20), ownHoliday));
        QVERIFY(test::writeImage(test::makeTestImage(20, 30), ownCat));
        const QByteArray holidayBytes = test::readBytes(ownHoliday);
        const QByteArray catBytes = test::readBytes(ownCat);

        const QStringList withSettings{QStringLiteral("--settings"), settings};
        const test::CliRun toOut =
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--report"), QStringLiteral("json"),
                                                           QStringLiteral("--out"), out, holiday});
        QVERIFY2(toOut.exitCode == 0, qPrintable(toOut.err));
        const QString replacedHoliday =
            QStringLiteral("replaced the existing holiday.jpg (kept in the Trash)");
        QCOMPARE(toOut.err,
                 QStringLiteral("brimvale-cli: %1: converted; %2\n").arg(holiday, replacedHoliday));
        QCOMPARE(QJsonDocument::fromJson(toOut.outBytes).object().value(QStringLiteral("note")).toString(),
                 replacedHoliday);
        QCOMPARE(test::decodedSize(ownHoliday), QSize(200, 150));
        // The same run again finds its own output there, byte for byte: nothing is replaced or said.
        const test::CliRun again =
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--out"), out, holiday});
        QVERIFY2(again.exitCode == 0, qPrintable(again.err));
        QCOMPARE(again.err, QString());
        QCOMPARE(trashed(data()), QStringList{QStringLiteral("holiday.jpg")});

        const test::CliRun beside = test::runCliProcess(withSettings + QStringList{cat});
        QVERIFY2(beside.exitCode == 0, qPrintable(beside.err));
        QVERIFY2(beside.err.contains(QLatin1String("replaced the existing BV_cat.jpg (kept in the Trash)")),
                 qPrintable(beside.err));
        QCOMPARE(test::decodedSize(ownCat), QSize(200, 150));
        QCOMPARE(trashed(data()), (QStringList{QStringLiteral("BV_cat.jpg"), QStringLiteral("holiday.jpg")}));
        QCOMPARE(test::readBytes(data() + QStringLiteral("/Trash/files/holiday.jpg")), holidayBytes);

        // Undo takes back the last run that replaced something, then the one before.
        for (int round = 0; round < 2; ++round) {
            const test::CliRun undo =
                test::runCliProcess(withSettings + QStringList{QStringLiteral("--undo-last")});
            QVERIFY2(undo.exitCode == 0, qPrintable(undo.err));
        }
        QCOMPARE(test::readBytes(ownCat), catBytes);
        QCOMPARE(test::readBytes(ownHoliday), holidayBytes);

        // Without the Trash copy the file is still named as replaced.
        const test::CliRun plain = test::runCliProcess(
            withSettings + QStringList{QStringLiteral("--no-trash"), QStringLiteral("--out"), out, holiday});
        QVERIFY2(plain.exitCode == 0, qPrintable(plain.err));
        QCOMPARE(
            plain.err,
            QStringLiteral("brimvale-cli: %1: converted; replaced the existing holiday.jpg\n").arg(holiday));
    }

    // Output names that differ only in case are one file on a disk that ignores case: the second is
    // refused as an equal name is.
    void outputsDifferingOnlyInCaseCollide()
    {
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "n", QByteArray());
        QDir(dir.path()).mkpath(QStringLiteral("a"));
        QDir(dir.path()).mkpath(QStringLiteral("b"));
        const QString upper = dir.filePath(QStringLiteral("a/photo.JPG"));
        const QString lower = dir.filePath(QStringLiteral("b/photo.jpg"));
        QVERIFY(test::makePicture(upper, 400, 200));
        QVERIFY(test::makePicture(lower, 200, 400));
        const QString out = dir.filePath(QStringLiteral("out"));
        const test::CliRun run = test::runCliProcess(
            {QStringLiteral("--settings"), settings, QStringLiteral("--out"), out, upper, lower});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err,
                 QStringLiteral("brimvale-cli: %1: skipped: its output %2 is already the output of %3\n")
                     .arg(lower, QDir(out).filePath(QStringLiteral("photo.jpg")), upper));
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("photo.JPG")});
    }

    // Never enlarge and the target file size, from brimvale.conf or their options; each file's report
    // line says what they did.
    void sizeChoices_data()
    {
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("note");
        QTest::newRow("default: enlarged") << QByteArray() << QStringList() << QSize(200, 133) << "";
        QTest::newRow("--never-enlarge")
            << QByteArray() << QStringList{"--never-enlarge"} << QSize(150, 100) << "already at size";
        QTest::newRow("never enlarge in brimvale.conf")
            << QByteArray("[Size]\nNeverEnlarge=true\n") << QStringList() << QSize(150, 100)
            << "already at size";
        QTest::newRow("--max-kb") << QByteArray() << QStringList{"--max-kb", "500"} << QSize(200, 133)
                                  << "quality 75 for at most 500 KB";
        QTest::newRow("target size in brimvale.conf") << QByteArray("[Size]\nMaxKB=400\n") << QStringList()
                                                      << QSize(200, 133) << "quality 75 for at most 400 KB";
        QTest::newRow("--max-kb 0 overrides brimvale.conf")
            << QByteArray("[Size]\nMaxKB=400\n") << QStringList{"--max-kb", "0"} << QSize(200, 133) << "";
        const QString kept = QStringLiteral("kept the original's bytes: the new file would have been larger");
        QTest::newRow("--never-larger")
            << QByteArray() << QStringList{"--never-larger", "--keep-size", "--quality", "100"}
            << QSize(150, 100) << kept;
        QTest::newRow("never larger in brimvale.conf")
            << QByteArray("[Size]\nNeverLarger=true\n") << QStringList{"--keep-size", "--quality", "100"}
            << QSize(150, 100) << kept;
        QTest::newRow("larger without it")
            << QByteArray() << QStringList{"--keep-size", "--quality", "100"} << QSize(150, 100) << "";
    }
    void sizeChoices()
    {
        QFETCH(QByteArray, conf);
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QFETCH(QString, note);
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "n", conf);
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 150, 100));
        const test::CliRun run =
            test::runCliProcess(QStringList{QStringLiteral("--settings"), settings,
                                            QStringLiteral("--report"), QStringLiteral("json")} +
                                options + QStringList{photo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString output = dir.filePath(QStringLiteral("BV_photo.jpg"));
        QCOMPARE(test::decodedSize(output), size);
        const QJsonObject line = QJsonDocument::fromJson(run.outBytes).object();
        QCOMPARE(line.value(QStringLiteral("note")).toString(), note);
        if (note == QLatin1String("already at size") || note.startsWith(QLatin1String("kept the original")))
            QCOMPARE(test::readBytes(output), test::readBytes(photo));
        if (QByteArray(QTest::currentDataTag()) == "larger without it")
            QVERIFY(test::readBytes(output).size() > test::readBytes(photo).size());
    }

    // --undo-last takes back the last modify run made with the same settings: the originals return, a
    // file changed since is left alone and named, and a second undo has nothing left to do.
    void undoLast()
    {
        QDir(data()).removeRecursively();
        // Journals of the modify runs of the tests before this one are in the same cache.
        QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively();
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "m", QByteArray());
        const QString pictures = dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(pictures);
        const QString kept = QDir(pictures).filePath(QStringLiteral("kept.jpg"));
        const QString changed = QDir(pictures).filePath(QStringLiteral("changed.png"));
        QVERIFY(test::makePicture(kept, 640, 480));
        QVERIFY(test::makePicture(changed, 640, 480));
        const QByteArray keptBytes = test::readBytes(kept);
        const QStringList withSettings{QStringLiteral("--settings"), settings};

        const test::CliRun run = test::runCliProcess(withSettings + QStringList{pictures});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(test::decodedSize(kept), QSize(200, 150));
        QVERIFY(test::makePicture(changed, 30, 30));
        const QByteArray changedBytes = test::readBytes(changed);

        const test::CliRun undo =
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--undo-last")});
        QCOMPARE(undo.exitCode, 1);
        QCOMPARE(undo.err, QStringLiteral("brimvale-cli: %1: changed since the run; left as it is\n"
                                          "1 of 2 originals put back\n")
                               .arg(changed));
        QCOMPARE(test::readBytes(kept), keptBytes);
        QCOMPARE(test::readBytes(changed), changedBytes);

        const test::CliRun again =
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--undo-last")});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains(QStringLiteral("nothing to undo")), qPrintable(again.err));
        QCOMPARE(
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--undo-last"), kept}).exitCode, 2);
    }

    void unusableValues_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("error");
        QTest::newRow("negative") << QStringList{"--max-kb", "-1"}
                                  << "invalid value '-1' for --max-kb: a whole number from 0 to 1000000";
        QTest::newRow("words") << QStringList{"--max-kb", "small"}
                               << "invalid value 'small' for --max-kb: a whole number from 0 to 1000000";
    }
    void unusableValues()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "n", QByteArray());
        const test::CliRun run =
            test::runCliProcess(QStringList{QStringLiteral("--settings"), settings} + options +
                                QStringList{dir.filePath(QStringLiteral("x.jpg"))});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("brimvale-cli: ") + error + QLatin1Char('\n')),
                 qPrintable(run.err));
    }
};

BRIMVALE_TEST_MAIN(TestCliChoices)
#include "test_clichoices.moc"
