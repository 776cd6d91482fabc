// The command line's choices beyond system.txt: from brimvale.conf beside the settings file, each
// overridden by its option for one run.

#include "clirun.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// The files the Trash keeps, by name.
QStringList trashed(const QString& data)
{
    // Lists only plain files under the Trash's files folder, sorted by name; a Trash that was
    // never made gives an empty list, which the tests compare against QStringList() when nothing
    // was kept.
    return QDir(data + QStringLiteral("/Trash/files")).entryList(QDir::Files);
}

} // namespace

class TestCliChoices : public QObject
{
    Q_OBJECT
  private:
    // Holds the data folder for the whole case and is removed with the object; tests that check
    // the Trash empty data() first, so entries left by earlier tests do not show.
    QTemporaryDir m_dir;
    // The folder set as XDG_DATA_HOME in initTestCase, so the Trash the CLI writes into is data()
    // + "/Trash/files"; it need not exist before a run.
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }

    // A fresh folder with system.txt (width 200, aspect kept, `modify`) and, when given, brimvale.conf.
    QString settingsIn(const QString& folder, const QByteArray& modify, const QByteArray& conf)
    {
        // An empty conf writes no brimvale.conf at all, so rows without one run on the built-in
        // choices rather than on an empty file.
        if (!conf.isEmpty())
            test::writeBytes(QDir(folder).filePath(QStringLiteral("brimvale.conf")), conf);
        // Returns the system.txt path that each test passes after --settings; brimvale.conf, when
        // written, sits in the same folder.
        return test::writeSettingsFile(folder, "200 150", modify, "75", "1");
    }

  private Q_SLOTS:
    void initTestCase()
    {
        // data() and every Trash path built on it rest on this folder existing.
        QVERIFY(m_dir.isValid());
        // Set in this process before any run, so each CLI child inherits it and moves replaced
        // files into data()'s Trash; encodeName gives the local 8-bit bytes qputenv takes.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
    }

    // Modify mode keeps each replaced original in the Trash, unless brimvale.conf or --no-trash says not.
    void replacedOriginalsInTheTrash_data()
    {
        // conf is written as brimvale.conf, options go between --settings and the photo, and kept
        // says whether the replaced original must be found in the Trash.
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("kept");
        QTest::newRow("default") << QByteArray() << QStringList() << true;
        QTest::newRow("--no-trash") << QByteArray() << QStringList{"--no-trash"} << false;
        QTest::newRow("turned off in brimvale.conf")
            << QByteArray("[Modify]\nKeepReplacedInTrash=false\n") << QStringList() << false;
        // With --new the original is not replaced, so nothing reaches the Trash even with the
        // Trash left on.
        QTest::newRow("new files") << QByteArray() << QStringList{"--new"} << false;
    }
    void replacedOriginalsInTheTrash()
    {
        QFETCH(QByteArray, conf);
        QFETCH(QStringList, options);
        QFETCH(bool, kept);
        // Each row starts from an empty Trash: after "default" puts photo.jpg there, "--no-trash"
        // would otherwise still find it.
        QDir(data()).removeRecursively();
        QTemporaryDir dir;
        // Mode "m" modifies the photo in place, which is what puts a replaced original in play.
        const QString settings = settingsIn(dir.path(), "m", conf);
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 640, 480));
        // Read before the run, since in modify mode the file at this path is replaced.
        const QByteArray old = test::readBytes(photo);
        const test::CliRun run = test::runCliProcess(QStringList{QStringLiteral("--settings"), settings} +
                                                     options + QStringList{photo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The Trash holds exactly the photo's name when kept, and nothing otherwise.
        QCOMPARE(trashed(data()), kept ? QStringList{QStringLiteral("photo.jpg")} : QStringList());
        if (kept)
            QCOMPARE(test::readBytes(data() + QStringLiteral("/Trash/files/photo.jpg")), old);
    }

    // Modifying with another format never replaces a file the run was not asked to modify: a picture of
    // the new name beside the original is left as it is, and the original too, with a reason.
    void modifyWithAnotherFormatLeavesOtherFiles_data()
    {
        // original is the picture asked to be modified, format the --format type, and other the
        // file already bearing the new name, e.g. photo.png with jpg meets photo.jpg.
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
        // At 30 by 20 it differs from anything the run could write for a 640 by 480 source, so an
        // overwrite would show in its bytes.
        QVERIFY(test::writeImage(test::makeTestImage(30, 20), unrelated));
        // A second picture in the same list, whose format change has a free name.
        const QString free = dir.filePath(QStringLiteral("free.") + QFileInfo(original).suffix());
        QVERIFY(test::makePicture(free, 640, 480));
        const QByteArray sourceBytes = test::readBytes(source);
        const QByteArray unrelatedBytes = test::readBytes(unrelated);

        const test::CliRun run = test::runCliProcess(
            {QStringLiteral("--settings"), settings, QStringLiteral("--format"), format, source, free});
        // Exit 1 even though free converts: one refused file is enough.
        QCOMPARE(run.exitCode, 1);
        // The message names only the file in the way, by its file name, e.g. "photo.jpg is already
        // there; left as it is".
        QVERIFY2(run.err.contains(QStringLiteral("%1 is already there; left as it is").arg(other)),
                 qPrintable(run.err));
        QCOMPARE(test::readBytes(unrelated), unrelatedBytes);
        QCOMPARE(test::readBytes(source), sourceBytes);
        const QString written = dir.filePath(QStringLiteral("free.") + format);
        // formatOf reports jpg files as "jpeg", so that row's expected type is mapped while png
        // and webp are used as given.
        QCOMPARE(test::formatOf(written), format == QLatin1String("jpg") ? QStringLiteral("jpeg") : format);
        QVERIFY(QFileInfo::exists(free)); // an original of another type stays beside its new file
    }

    // A new file may take the name of a file already there, but never silently: the old file goes to
    // the Trash, the report says which file was replaced, and --undo-last brings it back.
    void newFilesOverExistingFilesAreKeptAndSaid()
    {
        QDir(data()).removeRecursively();
        // The undo journals live under the cache folder; clearing it keeps --undo-last below from
        // reaching modify runs of earlier tests.
        QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively();
        QTemporaryDir dir;
        // Mode "n" writes new files, so holiday.jpg and cat.jpg themselves are never touched; only
        // outputs can land on existing names.
        const QString settings = settingsIn(dir.path(), "n", QByteArray());
        const QString out = dir.filePath(QStringLiteral("web"));
        QDir().mkpath(out);
        const QString holiday = dir.filePath(QStringLiteral("holiday.jpg"));
        const QString cat = dir.filePath(QStringLiteral("cat.jpg"));
        QVERIFY(test::makePicture(holiday, 640, 480));
        QVERIFY(test::makePicture(cat, 640, 480));
        // The user's own files where the outputs go.
        const QString ownHoliday = QDir(out).filePath(QStringLiteral("holiday.jpg"));
        // Without --out the output goes beside its source with the BV_ prefix, as in sizeChoices,
        // so this is where cat.jpg's output lands.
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
        // stderr holds exactly one line: the source path, "converted", then the replacement note.
        QCOMPARE(toOut.err,
                 QStringLiteral("brimvale-cli: %1: converted; %2\n").arg(holiday, replacedHoliday));
        // The JSON note carries the same text as the stderr line after "converted; ".
        QCOMPARE(QJsonDocument::fromJson(toOut.outBytes).object().value(QStringLiteral("note")).toString(),
                 replacedHoliday);
        // The user's 30 by 20 file now holds the 640 by 480 picture at width 200, aspect kept: 480
        // × 200 / 640 = 150.
        QCOMPARE(test::decodedSize(ownHoliday), QSize(200, 150));
        // The same run again finds its own output there, byte for byte: nothing is replaced or said.
        const test::CliRun again =
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--out"), out, holiday});
        QVERIFY2(again.exitCode == 0, qPrintable(again.err));
        QCOMPARE(again.err, QString());
        // Still one Trash entry: the second run replaced nothing.
        QCOMPARE(trashed(data()), QStringList{QStringLiteral("holiday.jpg")});

        const test::CliRun beside = test::runCliProcess(withSettings + QStringList{cat});
        QVERIFY2(beside.exitCode == 0, qPrintable(beside.err));
        QVERIFY2(beside.err.contains(QLatin1String("replaced the existing BV_cat.jpg (kept in the Trash)")),
                 qPrintable(beside.err));
        QCOMPARE(test::decodedSize(ownCat), QSize(200, 150));
        // Sorted by name, BV_cat.jpg comes before holiday.jpg.
        QCOMPARE(trashed(data()), (QStringList{QStringLiteral("BV_cat.jpg"), QStringLiteral("holiday.jpg")}));
        // The Trash keeps the user's own 30 by 20 holiday.jpg, not anything the CLI wrote.
        QCOMPARE(test::readBytes(data() + QStringLiteral("/Trash/files/holiday.jpg")), holidayBytes);

        // Undo takes back the last run that replaced something, then the one before.
        for (int round = 0; round < 2; ++round) {
            const test::CliRun undo =
                test::runCliProcess(withSettings + QStringList{QStringLiteral("--undo-last")});
            QVERIFY2(undo.exitCode == 0, qPrintable(undo.err));
        }
        // Both of the user's files are back, byte for byte.
        QCOMPARE(test::readBytes(ownCat), catBytes);
        QCOMPARE(test::readBytes(ownHoliday), holidayBytes);

        // Without the Trash copy the file is still named as replaced.
        const test::CliRun plain = test::runCliProcess(
            withSettings + QStringList{QStringLiteral("--no-trash"), QStringLiteral("--out"), out, holiday});
        QVERIFY2(plain.exitCode == 0, qPrintable(plain.err));
        // The same line as before, without "(kept in the Trash)".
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
        // Two folders so the two sources can share a base name and differ only in the case of
        // their suffix.
        QDir(dir.path()).mkpath(QStringLiteral("a"));
        QDir(dir.path()).mkpath(QStringLiteral("b"));
        const QString upper = dir.filePath(QStringLiteral("a/photo.JPG"));
        const QString lower = dir.filePath(QStringLiteral("b/photo.jpg"));
        QVERIFY(test::makePicture(upper, 400, 200));
        QVERIFY(test::makePicture(lower, 200, 400));
        const QString out = dir.filePath(QStringLiteral("out"));
        // Both go to one --out folder, where their outputs would be photo.JPG and photo.jpg.
        const test::CliRun run = test::runCliProcess(
            {QStringLiteral("--settings"), settings, QStringLiteral("--out"), out, upper, lower});
        // Exit 1: the first file is written and the second refused.
        QCOMPARE(run.exitCode, 1);
        // The refusal names the second source, the output path it would have had, and the first
        // source that already took that name.
        QCOMPARE(run.err,
                 QStringLiteral("brimvale-cli: %1: skipped: its output %2 is already the output of %3\n")
                     .arg(lower, QDir(out).filePath(QStringLiteral("photo.jpg")), upper));
        // Only the first output exists, keeping its source's upper-case suffix; the expectation is
        // the same whether or not this disk ignores case.
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("photo.JPG")});
    }

    // Never enlarge and the target file size, from brimvale.conf or their options; each file's report
    // line says what they did.
    void sizeChoices_data()
    {
        // size is the decoded size of BV_photo.jpg, and note the JSON report's note, empty when
        // nothing is said.
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("note");
        // The 150 by 100 photo scaled to width 200 keeps its aspect: 100 × 200 / 150 = 133.3,
        // written as 133.
        QTest::newRow("default: enlarged") << QByteArray() << QStringList() << QSize(200, 133) << "";
        // Never enlarge leaves 150 by 100 under the 200 width, and the note says why nothing was
        // scaled.
        QTest::newRow("--never-enlarge")
            << QByteArray() << QStringList{"--never-enlarge"} << QSize(150, 100) << "already at size";
        QTest::newRow("never enlarge in brimvale.conf")
            << QByteArray("[Size]\nNeverEnlarge=true\n") << QStringList() << QSize(150, 100)
            << "already at size";
        QTest::newRow("--max-kb") << QByteArray() << QStringList{"--max-kb", "500"} << QSize(200, 133)
                                  << "quality 75 for at most 500 KB";
        QTest::newRow("target size in brimvale.conf") << QByteArray("[Size]\nMaxKB=400\n") << QStringList()
                                                      << QSize(200, 133) << "quality 75 for at most 400 KB";
        // The option's 0 turns off brimvale.conf's 400 KB target, so no note appears.
        QTest::newRow("--max-kb 0 overrides brimvale.conf")
            << QByteArray("[Size]\nMaxKB=400\n") << QStringList{"--max-kb", "0"} << QSize(200, 133) << "";
        // The settings file's size is 200 by 150; the photo 150 by 100.
        QTest::newRow("--fit within")
            << QByteArray() << QStringList{"--fit", "within", "--height", "50"} << QSize(75, 50) << "";
        // In 200 by 150 the width limits: 200 / 150 = 1.33 against 150 / 100 = 1.5, giving 200 by
        // 133.
        QTest::newRow("--fit within, the settings' height")
            << QByteArray() << QStringList{"--fit", "within"} << QSize(200, 133) << "";
        // Fill covers 60 by 60 exactly, so the output is square though the photo is not.
        QTest::newRow("--fit fill") << QByteArray()
                                    << QStringList{"--fit", "fill", "--width", "60", "--height", "60"}
                                    << QSize(60, 60) << "";
        // The long side 150 becomes 90, so 100 × 90 / 150 = 60.
        QTest::newRow("--long-side") << QByteArray() << QStringList{"--long-side", "90"} << QSize(90, 60)
                                     << "";
        // 30 / 150 = 0.2, so 100 becomes 20.
        QTest::newRow("--fit long-side --long-side")
            << QByteArray() << QStringList{"--fit", "long-side", "--long-side", "30"} << QSize(30, 20) << "";
        QTest::newRow("--percent") << QByteArray() << QStringList{"--percent", "40"} << QSize(60, 40) << "";
        // 300 percent would be 450 by 300, an enlargement, so the photo stays 150 by 100.
        QTest::newRow("--percent, never enlarge")
            << QByteArray() << QStringList{"--percent", "300", "--never-enlarge"} << QSize(150, 100)
            << "already at size";
        const QString kept = QStringLiteral("kept the original's bytes: the new file would have been larger");
        // Keeping the size at quality 100 makes the re-encoded file larger than the photo; never
        // larger then keeps the photo's own bytes and says so.
        QTest::newRow("--never-larger")
            << QByteArray() << QStringList{"--never-larger", "--keep-size", "--quality", "100"}
            << QSize(150, 100) << kept;
        QTest::newRow("never larger in brimvale.conf")
            << QByteArray("[Size]\nNeverLarger=true\n") << QStringList{"--keep-size", "--quality", "100"}
            << QSize(150, 100) << kept;
        // Without never larger, the check below confirms the output really is larger, so the two
        // rows above do exercise the refusal.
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
        // Mode "n": the output is BV_photo.jpg beside the photo, which stays as it was to be
        // compared with.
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
        // One file and one output, so stdout holds a single JSON object.
        const QJsonObject line = QJsonDocument::fromJson(run.outBytes).object();
        QCOMPARE(line.value(QStringLiteral("note")).toString(), note);
        // Where the note says nothing was done, the output must be a byte copy of the photo, not a
        // re-encode.
        if (note == QLatin1String("already at size") || note.startsWith(QLatin1String("kept the original")))
            QCOMPARE(test::readBytes(output), test::readBytes(photo));
        // Only this row shows that quality 100 at kept size grows the file; without it the
        // never-larger rows could pass without refusing anything.
        if (QByteArray(QTest::currentDataTag()) == "larger without it")
            QVERIFY(test::readBytes(output).size() > test::readBytes(photo).size());
    }

    // The file dates and the logo, from brimvale.conf or their options: --keep-dates dates the output as its
    // source; a logo that cannot be read refuses the picture with the reason, and --no-logo leaves out
    // the one set in brimvale.conf.
    void datesAndLogo_data()
    {
        // datedAsSource says whether the output's modification time equals the photo's; refusal is
        // text stderr must contain, with exit 1 and no output written.
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("datedAsSource");
        QTest::addColumn<QString>("refusal"); // empty: converted
        QTest::newRow("defaults") << QByteArray() << QStringList() << false << "";
        QTest::newRow("--keep-dates") << QByteArray() << QStringList{"--keep-dates"} << true << "";
        QTest::newRow("dates kept in brimvale.conf")
            << QByteArray("[Files]\nKeepDates=true\n") << QStringList() << true << "";
        // "@" becomes the run's temporary folder, so the logo points inside it, where gone.png was
        // never written.
        QTest::newRow("--logo missing") << QByteArray() << QStringList{"--logo", "@/gone.png"} << false
                                        << "the logo gone.png cannot be read";
        QTest::newRow("logo of brimvale.conf missing")
            << QByteArray("[Logo]\nPath=@/gone.svg\n") << QStringList() << false
            << "the logo gone.svg cannot be read";
        // The same missing logo as set in brimvale.conf, but --no-logo drops it and the picture
        // converts.
        QTest::newRow("--no-logo") << QByteArray("[Logo]\nPath=@/gone.svg\n") << QStringList{"--no-logo"}
                                   << false << "";
    }
    void datesAndLogo()
    {
        QFETCH(QByteArray, conf);
        QFETCH(QStringList, options);
        QFETCH(bool, datedAsSource);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString settings =
            settingsIn(dir.path(), "n", conf.replace("@", QFile::encodeName(dir.path())));
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 300, 200));
        // A fixed past time in UTC, so an output dated by its own writing cannot match it.
        const QDateTime old(QDate(2011, 2, 3), QTime(4, 5, 6), Qt::UTC);
        {
            QFile file(photo);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Options get the same "@" replacement as conf.
        options.replaceInStrings(QStringLiteral("@"), dir.path());
        const test::CliRun run = test::runCliProcess(QStringList{QStringLiteral("--settings"), settings} +
                                                     options + QStringList{photo});
        const QString output = dir.filePath(QStringLiteral("BV_photo.jpg"));
        if (!refusal.isEmpty()) {
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
            QVERIFY(!QFile::exists(output));
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(test::decodedSize(output), QSize(200, 133));
        // Both sides in UTC, so the local time zone does not decide the result.
        QCOMPARE(QFileInfo(output).lastModified().toUTC() == old, datedAsSource);
    }

    // --undo-last takes back the last modify run made with the same settings: the originals return, a
    // file changed since is left alone and named, and a second undo has nothing left to do.
    void undoLast()
    {
        QDir(data()).removeRecursively();
        // Journals of the modify runs of the tests before this one are in the same cache.
        QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively();
        QTemporaryDir dir;
        // Mode "m" so the run replaces kept.jpg and changed.png in place, which --undo-last can
        // later take back.
        const QString settings = settingsIn(dir.path(), "m", QByteArray());
        const QString pictures = dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(pictures);
        const QString kept = QDir(pictures).filePath(QStringLiteral("kept.jpg"));
        const QString changed = QDir(pictures).filePath(QStringLiteral("changed.png"));
        QVERIFY(test::makePicture(kept, 640, 480));
        QVERIFY(test::makePicture(changed, 640, 480));
        const QByteArray keptBytes = test::readBytes(kept);
        const QStringList withSettings{QStringLiteral("--settings"), settings};

        // Given the folder, the run modifies both pictures in it.
        const test::CliRun run = test::runCliProcess(withSettings + QStringList{pictures});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // kept.jpg is now the resized picture: 640 by 480 at width 200.
        QCOMPARE(test::decodedSize(kept), QSize(200, 150));
        // changed.png is rewritten after the run, so undo finds it differs from what the run left.
        QVERIFY(test::makePicture(changed, 30, 30));
        const QByteArray changedBytes = test::readBytes(changed);

        const test::CliRun undo =
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--undo-last")});
        // Exit 1 since one of the two originals could not be put back.
        QCOMPARE(undo.exitCode, 1);
        // stderr names the changed file, then counts originals put back against those the run
        // replaced.
        QCOMPARE(undo.err, QStringLiteral("brimvale-cli: %1: changed since the run; left as it is\n"
                                          "1 of 2 originals put back\n")
                               .arg(changed));
        QCOMPARE(test::readBytes(kept), keptBytes);
        // changed.png is still the 30 by 30 picture written after the run, not its original.
        QCOMPARE(test::readBytes(changed), changedBytes);

        const test::CliRun again =
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--undo-last")});
        QCOMPARE(again.exitCode, 1);
        // That run's undo is used up, so a second one finds nothing.
        QVERIFY2(again.err.contains(QStringLiteral("nothing to undo")), qPrintable(again.err));
        QCOMPARE(
            test::runCliProcess(withSettings + QStringList{QStringLiteral("--undo-last"), kept}).exitCode, 2);
    }

    // Three --output of every picture of a folder: each written under its label, one report line each,
    // with its label, in file order and then in the order given; what an OUTPUT leaves out comes from the
    // other options.
    void severalOutputs()
    {
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "n", QByteArray());
        const QString pictures = dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(pictures);
        QVERIFY(test::makePicture(QDir(pictures).filePath(QStringLiteral("a.jpg")), 640, 480));
        QVERIFY(test::makePicture(QDir(pictures).filePath(QStringLiteral("b.png")), 480, 640));
        // --format jpg gives the type for mail, whose OUTPUT names none; web and thumb name their
        // own.
        const test::CliRun run = test::runCliProcess(
            {QStringLiteral("--settings"), settings, QStringLiteral("--report"), QStringLiteral("json"),
             QStringLiteral("--format"), QStringLiteral("jpg"), QStringLiteral("--output"),
             QStringLiteral("web:300,fit=within,format=webp,q=80"), QStringLiteral("--output"),
             QStringLiteral("mail:100"), QStringLiteral("--output"),
             QStringLiteral("thumb:50x50,fit=fill,format=png"), pictures});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // stdout ends with a newline, so split leaves an empty last element, which takeLast
        // removes and checks.
        QList<QByteArray> lines = run.outBytes.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        // Order is by file, a then b, and within each file the outputs in the order given.
        const QStringList expected{"a_web.webp", "a_mail.jpg", "a_thumb.png",
                                   "b_web.webp", "b_mail.jpg", "b_thumb.png"};
        // a is 640 by 480, b 480 by 640; web at 300 within bounds the longer side, 300 by 225 and
        // 225 by 300; mail at width 100 gives 100 by 75 and 100 by 133; thumb fills 50 by 50.
        const QList<QSize> sizes{{300, 225}, {100, 75}, {50, 50}, {225, 300}, {100, 133}, {50, 50}};
        QCOMPARE(lines.size(), expected.size());
        // With a folder as input the outputs go into this folder inside it, named
        // source_label.type.
        const QDir resized(QDir(pictures).filePath(QStringLiteral("Brimvale Resized Images")));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject line = QJsonDocument::fromJson(lines[i]).object();
            // The label comes from the expected name: "a_web.webp" gives "web.webp" after the
            // first '_', then "web" before the '.'.
            QCOMPARE(line.value(QStringLiteral("output")).toString(),
                     expected[i].section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0));
            QCOMPARE(line.value(QStringLiteral("target")).toString(), resized.filePath(expected[i]));
            QCOMPARE(test::strictlyDecodedSize(resized.filePath(expected[i])), sizes[i]);
        }
        // Exactly the six outputs are written; both lists are sorted since entryList's order need
        // not match the report's.
        QStringList written = resized.entryList(QDir::Files);
        QStringList sorted = expected;
        written.sort();
        sorted.sort();
        QCOMPARE(written, sorted);
    }

    // A recipe file runs as the options it holds, and an option beside it overrides each of its outputs;
    // --list-recipes names the recipes beside the settings file, and says which one it cannot read.
    void recipes()
    {
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "m", QByteArray());
        const QString recipes = dir.filePath(QStringLiteral("recipes"));
        QDir().mkpath(recipes);
        // modify false overrides the settings file's "m"; big sets width 120 and png, tiny a long
        // side of 40 and keeps the jpg type.
        const QByteArray recipe = R"({
            "version": 1, "id": "small", "name": "Small pictures", "modify": false,
            "outputs": [{"label": "big", "width": 120, "format": "png"},
                        {"label": "tiny", "fit": "long-side", "longSide": 40}]
        })";
        QVERIFY(test::writeBytes(QDir(recipes).filePath(QStringLiteral("small.json")), recipe));
        // A recipe of a higher version, which --list-recipes must name as unreadable.
        QVERIFY(test::writeBytes(QDir(recipes).filePath(QStringLiteral("later.json")), "{\"version\": 7}"));
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 300, 200));
        const QStringList base{QStringLiteral("--settings"), settings, QStringLiteral("--report"),
                               QStringLiteral("json")};

        // The same recipe found by its name, its id and its file path.
        for (const QString& named : {QStringLiteral("Small pictures"), QStringLiteral("small"),
                                     QDir(recipes).filePath(QStringLiteral("small.json"))}) {
            const test::CliRun run =
                test::runCliProcess(base + QStringList{QStringLiteral("--recipe"), named, photo});
            QVERIFY2(run.exitCode == 0, qPrintable(run.err));
            // The 300 by 200 photo at width 120 gives 120 by 80; each output file carries its
            // label after the base name.
            QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_photo_big.png"))), QSize(120, 80));
            // Long side 40: 200 × 40 / 300 = 26.7, written as 27.
            QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_photo_tiny.jpg"))), QSize(40, 27));
            QCOMPARE(test::decodedSize(photo),
                     QSize(300, 200)); // the recipe's new files, not the settings' modify
            // trimmed drops the final newline, leaving one line per output, each carrying the
            // recipe's id.
            const QList<QByteArray> lines = run.outBytes.trimmed().split('\n');
            QCOMPARE(lines.size(), 2);
            for (const QByteArray& line : lines)
                QCOMPARE(QJsonDocument::fromJson(line).object().value(QStringLiteral("recipe")).toString(),
                         QStringLiteral("small"));
        }

        // --percent 10 replaces each output's size: 300 by 200 becomes 30 by 20 for both.
        const test::CliRun overridden =
            test::runCliProcess(base + QStringList{QStringLiteral("--recipe"), QStringLiteral("small"),
                                                   QStringLiteral("--percent"), QStringLiteral("10"), photo});
        QVERIFY2(overridden.exitCode == 0, qPrintable(overridden.err));
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_photo_big.png"))), QSize(30, 20));
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_photo_tiny.jpg"))), QSize(30, 20));

        // A given --output replaces the recipe's outputs altogether; its single output is named
        // with no label suffix.
        const test::CliRun replaced = test::runCliProcess(
            base + QStringList{QStringLiteral("--recipe"), QStringLiteral("small"),
                               QStringLiteral("--output"), QStringLiteral("one:60"), photo});
        QVERIFY2(replaced.exitCode == 0, qPrintable(replaced.err));
        const QJsonObject line = QJsonDocument::fromJson(replaced.outBytes).object();
        QCOMPARE(line.value(QStringLiteral("output")).toString(), QStringLiteral("one"));
        QCOMPARE(line.value(QStringLiteral("target")).toString(),
                 dir.filePath(QStringLiteral("BV_photo.jpg")));
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_photo.jpg"))), QSize(60, 40));

        const test::CliRun listed =
            test::runCliProcess({QStringLiteral("--settings"), settings, QStringLiteral("--list-recipes")});
        // Exit 1 because later.json cannot be read, although small is still listed.
        QCOMPARE(listed.exitCode, 1);
        // Each readable recipe on one stdout line: id, a tab, then its name.
        QCOMPARE(listed.out, QStringLiteral("small\tSmall pictures\n"));
        QVERIFY2(
            listed.err.contains(QStringLiteral("was made by a newer version of Brimvale (recipe version 7)")),
            qPrintable(listed.err));

        const test::CliRun missing = test::runCliProcess(
            base + QStringList{QStringLiteral("--recipe"), QStringLiteral("large"), photo});
        // An unknown recipe stops the run with exit 2 and this first stderr line.
        QCOMPARE(missing.exitCode, 2);
        QVERIFY2(missing.err.startsWith(QStringLiteral("brimvale-cli: there is no recipe named \"large\"\n")),
                 qPrintable(missing.err));
    }

    void unusableValues_data()
    {
        // options go before the input; error is the whole first stderr line after "brimvale-cli:
        // ".
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("error");
        QTest::newRow("negative") << QStringList{"--max-kb", "-1"}
                                  << "invalid value '-1' for --max-kb: a whole number from 0 to 1000000";
        QTest::newRow("words") << QStringList{"--max-kb", "small"}
                               << "invalid value 'small' for --max-kb: a whole number from 0 to 1000000";
        QTest::newRow("unknown fit")
            << QStringList{"--fit", "cover"}
            << "invalid value 'cover' for --fit: width, within, long-side, percent or fill";
        QTest::newRow("percent zero") << QStringList{"--percent", "0"}
                                      << "invalid value '0' for --percent: a whole number from 1 to 1000";
        QTest::newRow("long side without its size")
            << QStringList{"--fit", "long-side"} << "--fit long-side needs a --long-side";
        QTest::newRow("long side and percent") << QStringList{"--long-side", "9", "--percent", "9"}
                                               << "--long-side and --percent exclude each other";
        QTest::newRow("percent with another fit")
            << QStringList{"--fit", "within", "--percent", "9"} << "--percent goes with --fit percent only";
        // A SIZE without "LABEL:" is refused.
        QTest::newRow("output without a label") << QStringList{"--output", "1600"}
                                                << "invalid value '1600' for --output: the label before ':' "
                                                   "is 1 to 32 letters, digits, '-' or '_'";
        QTest::newRow("output with an unknown key") << QStringList{"--output", "web:1600,zoom=2"}
                                                    << "invalid value 'web:1600,zoom=2' for --output: "
                                                       "LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N]"
                                                       "[,never-enlarge=yes|no], see --help";
        // A long side takes one number, so a WxH box with fit=long-side is refused.
        QTest::newRow("output long side as a box") << QStringList{"--output", "web:10x20,fit=long-side"}
                                                   << "invalid value 'web:10x20,fit=long-side' for --output: "
                                                      "LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q]"
                                                      "[,max-kb=N][,never-enlarge=yes|no], see --help";
        // Labels are compared without case, so web and WEB count as one.
        QTest::newRow("output label twice") << QStringList{"--output", "web:10", "--output", "WEB:20"}
                                            << "the --output label 'WEB' is given twice";
        QTest::newRow("several outputs modifying")
            << QStringList{"--modify", "--output", "a:10", "--output", "b:20"}
            << "--modify replaces each original with one picture: it cannot be combined with several "
               "--output";
        QTest::newRow("logo place")
            << QStringList{"--logo", "l.png", "--logo-anchor", "middle"}
            << "invalid value 'middle' for --logo-anchor: top-left, top, top-right, left, "
               "centre, right, bottom-left, bottom or bottom-right";
        QTest::newRow("logo size") << QStringList{"--logo", "l.png", "--logo-size", "0"}
                                   << "invalid value '0' for --logo-size: a whole percentage from 1 to 100";
        QTest::newRow("logo opacity")
            << QStringList{"--logo", "l.png", "--logo-opacity", "101"}
            << "invalid value '101' for --logo-opacity: a whole percentage from 1 to 100";
        QTest::newRow("logo margin")
            << QStringList{"--logo", "l.png", "--logo-margin", "50"}
            << "invalid value '50' for --logo-margin: a whole percentage from 0 to 45";
        // A logo option alone, with no logo in the options or brimvale.conf, is refused.
        QTest::newRow("logo choices without a logo") << QStringList{"--logo-size", "10"}
                                                     << "--logo-anchor, --logo-margin, --logo-size and "
                                                        "--logo-opacity need --logo (or a logo set in the "
                                                        "options)";
        QTest::newRow("logo and no logo")
            << QStringList{"--logo", "l.png", "--no-logo"} << "--logo and --no-logo exclude each other";
    }
    void unusableValues()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // x.jpg is never created; the error must still be the first stderr line, ahead of anything
        // about the file.
        const QString settings = settingsIn(dir.path(), "n", QByteArray());
        const test::CliRun run =
            test::runCliProcess(QStringList{QStringLiteral("--settings"), settings} + options +
                                QStringList{dir.filePath(QStringLiteral("x.jpg"))});
        // Exit 2 for every row, as with the refused --undo-last, --recipe and --name runs.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("brimvale-cli: ") + error + QLatin1Char('\n')),
                 qPrintable(run.err));
    }

    // --name: folders by the date taken (the file's time where the photo does not say), the written size
    // in the name agreeing with the file, a counter where two outputs meet, never an input overwritten; a
    // pattern that cannot be used stops the run before anything is written; a recipe's pattern names its
    // outputs by their labels.
    void namePatterns()
    {
        QTemporaryDir dir;
        const QString settings = settingsIn(dir.path(), "n", QByteArray());
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        // copy() gives an image of its own, so setting metadata on it leaves the test image
        // untouched.
        vips::VImage dated = test::makeTestImage(400, 300).copy();
        // An EXIF date taken in 2019, so a.jpg files under 2019 while the others, with no date
        // inside, fall back to their file time.
        dated.set("exif-ifd2-DateTimeOriginal", "2019:05:06 07:08:09");
        QVERIFY(test::writeImage(dated, QDir(folder).filePath(QStringLiteral("a.jpg"))));
        QVERIFY(test::makePicture(QDir(folder).filePath(QStringLiteral("b.png")), 300, 600));
        QVERIFY(test::makePicture(QDir(folder).filePath(QStringLiteral("c.jpg")), 400, 300));
        QVERIFY(test::makePicture(QDir(folder).filePath(QStringLiteral("d.jpg")), 400, 300));
        // The three undated pictures get a file time in 2020.
        for (const char* name : {"b.png", "c.jpg", "d.jpg"}) {
            QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2020, 7, 1), QTime(10, 0)),
                                     QFileDevice::FileModificationTime));
        }
        const test::CliRun run = test::runCliProcess(
            {QStringLiteral("--settings"), settings, QStringLiteral("--format"), QStringLiteral("jpg"),
             QStringLiteral("--name"), QStringLiteral("{taken:yyyy}/{width}x{height}"), folder});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QDir out(QDir(folder).filePath(QStringLiteral("Brimvale Resized Images")));
        // {taken:yyyy} makes the folder and {width}x{height} the written size: a.jpg, 400 by 300
        // at width 200, gives 200x150.
        QCOMPARE(test::entriesOf(out.filePath(QStringLiteral("2019"))),
                 QStringList{QStringLiteral("200x150.jpg")});
        // c and d both give 2020/200x150, so the second gets _2; b at 300 by 600 gives 200 by 400.
        QCOMPARE(test::entriesOf(out.filePath(QStringLiteral("2020"))),
                 (QStringList{QStringLiteral("200x150.jpg"), QStringLiteral("200x150_2.jpg"),
                              QStringLiteral("200x400.jpg")}));
        QCOMPARE(test::decodedSize(out.filePath(QStringLiteral("2020/200x400.jpg"))), QSize(200, 400));
        QCOMPARE(test::decodedSize(out.filePath(QStringLiteral("2019/200x150.jpg"))), QSize(200, 150));

        // A single file named as itself gets a counter instead of replacing it.
        const QString photo = QDir(folder).filePath(QStringLiteral("c.jpg"));
        const QByteArray original = test::readBytes(photo);
        const test::CliRun single =
            test::runCliProcess({QStringLiteral("--settings"), settings, QStringLiteral("--name"),
                                 QStringLiteral("{name}"), photo});
        QVERIFY2(single.exitCode == 0, qPrintable(single.err));
        // The input is untouched; the output took c_2.jpg instead.
        QCOMPARE(test::readBytes(photo), original);
        QCOMPARE(test::decodedSize(QDir(folder).filePath(QStringLiteral("c_2.jpg"))), QSize(200, 150));

        // Each is refused with exit 2 and a message naming --name: a pattern leaving the folder,
        // an unclosed brace, {size}, and a pattern with --modify.
        for (const QStringList& wrong :
             {QStringList{QStringLiteral("--name"), QStringLiteral("../{name}")},
              QStringList{QStringLiteral("--name"), QStringLiteral("{name")},
              QStringList{QStringLiteral("--name"), QStringLiteral("{size}")},
              QStringList{QStringLiteral("--name"), QStringLiteral("{name}"), QStringLiteral("--modify")}}) {
            const test::CliRun refused = test::runCliProcess(
                QStringList{QStringLiteral("--settings"), settings} + wrong + QStringList{photo});
            QCOMPARE(refused.exitCode, 2);
            QVERIFY2(refused.err.contains(QStringLiteral("--name")), qPrintable(refused.err));
        }
        // "../{name}" from pictures would have written dir/c.jpg; its absence shows the refused
        // run wrote nothing.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("c.jpg"))));

        const QString recipes = dir.filePath(QStringLiteral("recipes"));
        QDir().mkpath(recipes);
        // namePattern starts with {recipe}; the checks below find each output in a folder named by
        // its label.
        QVERIFY(test::writeBytes(QDir(recipes).filePath(QStringLiteral("web.json")), R"({
            "version": 1, "id": "web", "name": "Web", "namePattern": "{recipe}/{name}",
            "outputs": [{"label": "big", "width": 120}, {"label": "tiny", "width": 40}]
        })"));
        const test::CliRun recipe =
            test::runCliProcess({QStringLiteral("--settings"), settings, QStringLiteral("--recipe"),
                                 QStringLiteral("web"), photo});
        QVERIFY2(recipe.exitCode == 0, qPrintable(recipe.err));
        // 400 by 300 at width 120 gives 120 by 90, and at width 40 gives 40 by 30.
        QCOMPARE(test::decodedSize(QDir(folder).filePath(QStringLiteral("big/c.jpg"))), QSize(120, 90));
        QCOMPARE(test::decodedSize(QDir(folder).filePath(QStringLiteral("tiny/c.jpg"))), QSize(40, 30));
    }
};

BRIMVALE_TEST_MAIN(TestCliChoices)
#include "test_clichoices.moc"
