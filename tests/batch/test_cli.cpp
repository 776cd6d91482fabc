/*
 * Tests the brimvale-cli program end to end. Each test starts it as a separate process with an
 * argument list and checks its exit status, standard output, standard error and the pictures it
 * leaves on disk. runCli starts the executable named by BRIMVALE_CLI and gathers those results
 * into a Run. settingsFile writes the settings file that most runs pass with --settings, so
 * results do not depend on any stored user settings. initTestCase must run before the slots that
 * read m_settings, and each test builds its pictures in its own temporary folder with the fixture
 * helpers.
 */
#include "fixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// Result of one run. exitCode stays -1 when the program did not finish within the wait or did not
// exit normally, and out and err are then empty.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits at most 120000 ms. A hung program yields a default Run, so a test comparing the exit code
// fails instead of blocking the suite.
Run runCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(BRIMVALE_CLI), arguments);
    if (!process.waitForFinished(120000))
        return {};
    // A crash maps to -1, so it can never pass as status 0. Output is decoded as UTF-8, which the
    // "×" in the pixelLimit message needs.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A settings file as the options dialog writes it.
QString settingsFile(const QString& folder, const QByteArray& size, const QByteArray& modify,
                     const QByteArray& quality, const QByteArray& aspect)
{
    // Always named system.txt, so a second call on the same folder overwrites the first file.
    const QString path = QDir(folder).filePath(QStringLiteral("system.txt"));
    // Tagged lines with CRLF endings: "<r" then the size and a caption line, "<n" then the modify
    // flag, "<c" then the quality, and "<a" then the aspect flag padded with spaces. The write's
    // result is not checked, so a failed write shows up later as a wrong picture size or a
    // settings error.
    test::writeBytes(path, "<r\r\n" + size + "\r\ncaption\r\n<n\r\n" + modify + "\r\n<c\r\n" + quality +
                               "\r\n<a\r\n " + aspect + " \r\n");
    return path;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT
  private:
    // Owns the folder holding the shared settings file for the whole test case, which keeps
    // m_settings valid across slots.
    QTemporaryDir m_dir;
    QString m_settings; // width 200, aspect kept, new files, quality 75

  private Q_SLOTS:
    // Runs once before any test slot, so every slot that reads m_settings gets the same 200-wide,
    // aspect-kept, new-file settings.
    void initTestCase() { m_settings = settingsFile(m_dir.path(), "200 150", "n", "75", "1"); }

    // Each row pairs bad arguments with a fragment that the error message must contain.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus", "x.jpg"} << "Unknown option 'bogus'.";
        QTest::newRow("no input") << QStringList{"--width", "100"} << "no input files or folders given";
        QTest::newRow("width not a number")
            << QStringList{"--width", "big", "x.jpg"}
            << "invalid value 'big' for --width: a whole number from 1 to 65535";
        QTest::newRow("quality out of range")
            << QStringList{"--quality", "0", "x.jpg"}
            << "invalid value '0' for --quality: a whole number from 1 to 100";
        QTest::newRow("modify and new")
            << QStringList{"--modify", "--new", "x.jpg"} << "--modify and --new exclude each other";
        QTest::newRow("style without text")
            << QStringList{"--font", "Arial", "x.jpg"}
            << "--font, --font-size, --color, --x, --y and --angle need --watermark";
        QTest::newRow("bad colour") << QStringList{"--watermark", "hi", "--color", "red", "x.jpg"}
                                    << "invalid value 'red' for --color: a colour written #RRGGBB";
        QTest::newRow("angle past 359") << QStringList{"--watermark", "hi", "--angle", "360", "x.jpg"}
                                        << "invalid value '360' for --angle: degrees from 0 to 359";
        QTest::newRow("no workers") << QStringList{"-j", "0", "x.jpg"}
                                    << "invalid value '0' for --jobs: a whole number from 1 to 256";
        QTest::newRow("pixel limit zero")
            << QStringList{"--max-pixels", "0", "x.jpg"}
            << "invalid value '0' for --max-pixels: a whole number from 1 to 10000000000";
        // This row's --settings comes after the shared one, and the expected message names this
        // path, so the later --settings is the one that is read.
        QTest::newRow("missing settings file")
            << QStringList{"--settings", "/nonexistent/system.txt", "x.jpg"}
            << "cannot read the settings file '/nonexistent/system.txt'";
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // The valid settings file goes first so that each error can only come from the row's own
        // arguments.
        const Run run = runCli(QStringList{QStringLiteral("--settings"), m_settings} + arguments);
        // Status 2 marks a usage error, distinct from status 1, which per-file failures give in
        // convertsAFolder.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused command line must print nothing on standard output.
        QVERIFY(run.out.isEmpty());
    }

    void helpAndVersion()
    {
        const Run help = runCli({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // Help must mention every option as well as the output folder name, the BV_ prefix and the
        // exit statuses.
        for (const char* option : {"--width",
                                   "--height",
                                   "--stretch",
                                   "--keep-size",
                                   "--quality",
                                   "--modify",
                                   "--new",
                                   "--watermark",
                                   "--font",
                                   "--font-size",
                                   "--color",
                                   "--x",
                                   "--y",
                                   "--angle",
                                   "--out",
                                   "-j",
                                   "--settings",
                                   "--version",
                                   "Brimvale Resized Images",
                                   "BV_",
                                   "Exit status"})
            QVERIFY2(help.out.contains(QLatin1String(option)), option);
        const Run version = runCli({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        // The whole output is compared, trailing newline included; BRIMVALE_VERSION is joined to
        // the literal at compile time.
        QCOMPARE(version.out, QStringLiteral("brimvale-cli " BRIMVALE_VERSION "\n"));
    }

    // A folder: every good picture lands in "Brimvale Resized Images"; a damaged one is named with its
    // reason, exit status 1; nothing but that error when not on a terminal.
    void convertsAFolder()
    {
        QTemporaryDir dir;
        // With width 200 and the aspect kept, 400 × 300 becomes 200 × 150, and 300 × 600 becomes
        // 200 × 400 (600 × 200/300).
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("a.jpg")), 400, 300));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("b.PNG")), 300, 600));
        QVERIFY(test::makeDamaged(dir.filePath(QStringLiteral("cut.jpg"))));
        // Kept to prove that new-file mode leaves the original untouched.
        const QByteArray original = test::readBytes(dir.filePath(QStringLiteral("a.jpg")));

        const Run run = runCli({QStringLiteral("--settings"), m_settings, dir.path()});
        QCOMPARE(run.exitCode, 1);
        // The whole of standard error is compared: only the damaged file's line, with no progress
        // output since the program is piped.
        QCOMPARE(run.err, QStringLiteral("brimvale-cli: %1: damaged or incomplete picture\n")
                              .arg(dir.filePath(QStringLiteral("cut.jpg"))));
        QVERIFY(run.out.isEmpty());
        const QDir out(dir.filePath(QStringLiteral("Brimvale Resized Images")));
        // The damaged picture leaves no output. The upper-case extension is kept in the name, and
        // the PNG format is kept too.
        QCOMPARE(test::entriesOf(out.path()),
                 (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.PNG")}));
        QCOMPARE(test::decodedSize(out.filePath(QStringLiteral("a.jpg"))), QSize(200, 150));
        QCOMPARE(test::decodedSize(out.filePath(QStringLiteral("b.PNG"))), QSize(200, 400));
        QCOMPARE(test::formatOf(out.filePath(QStringLiteral("b.PNG"))), QStringLiteral("png"));
        QCOMPARE(test::readBytes(dir.filePath(QStringLiteral("a.jpg"))), original);

        // The rerun meets the output folder and the earlier outputs already in place, and must
        // still end with status 0 and a silent standard error.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("cut.jpg"))));
        const Run clean = runCli({QStringLiteral("--settings"), m_settings, dir.path()});
        QCOMPARE(clean.exitCode, 0);
        QVERIFY(clean.err.isEmpty());
    }

    // Options over the settings file, for single files: BV_ beside the file, or the file itself.
    void singleFilesWithOptions_data()
    {
        // Columns: extra options, the output name inside the picture's folder, and its expected
        // decoded size.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QSize>("size");
        QTest::newRow("settings file") << QStringList{} << "BV_photo.jpg" << QSize(200, 150);
        // From a 640 × 480 photo, width 100 gives 480 × 100/640 = 75 rows; "modify" with width 120
        // gives 120 × 90 in the same way.
        QTest::newRow("width") << QStringList{"--width", "100"} << "BV_photo.jpg" << QSize(100, 75);
        QTest::newRow("stretch") << QStringList{"--stretch", "--width", "90", "--height", "70"}
                                 << "BV_photo.jpg" << QSize(90, 70);
        // --keep-size overrides the settings file's 200 width, leaving 640 × 480.
        QTest::newRow("keep size") << QStringList{"--keep-size"} << "BV_photo.jpg" << QSize(640, 480);
        QTest::newRow("modify") << QStringList{"--modify", "--width", "120"} << "photo.jpg" << QSize(120, 90);
        // A watermark does not change the size, which stays the settings file's 200 × 150.
        QTest::newRow("watermark") << QStringList{"--watermark", "Hello",   "--font-size", "30",
                                                  "--color",     "#FF0000", "--x",         "5",
                                                  "--y",         "5",       "--angle",     "10"}
                                   << "BV_photo.jpg" << QSize(200, 150);
    }
    void singleFilesWithOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 640, 480));
        const Run run =
            runCli(QStringList{QStringLiteral("--settings"), m_settings} + options + QStringList{photo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(test::decodedSize(dir.filePath(output)), size);
        // Modify overwrites photo.jpg, leaving one entry; otherwise BV_photo.jpg sits beside the
        // original, making two.
        const int expectedFiles = output == QLatin1String("photo.jpg") ? 1 : 2;
        QCOMPARE(test::entriesOf(dir.path()).size(), expectedFiles);
    }

    // A picture a pixel or a few across, stored either way round, once made libvips abort the whole run:
    // it is converted like any other, and so is the ordinary picture named after it, in both modes.
    void extremeShapesDoNotStopTheRun_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        // With a width of 1 or 10, the 640 × 480 picture keeps at least one row: 480 × 10/640 =
        // 7.5 becomes 8, and 0.75 becomes 1.
        QTest::addColumn<QSize>("otherSize"); // of the 640 x 480 picture after it
        QTest::newRow("one-row JPEG, width 10")
            << "s.jpg" << QSize(100, 1) << 0 << QStringList{"--width", "10"} << QSize(10, 1) << QSize(10, 8);
        QTest::newRow("one-row JPEG, width 10, modify")
            << "s.jpg" << QSize(100, 1) << 0 << QStringList{"--modify", "--width", "10"} << QSize(10, 1)
            << QSize(10, 8);
        QTest::newRow("one-pixel JPEG, own size")
            << "dot.jpg" << QSize(1, 1) << 0 << QStringList{"--keep-size"} << QSize(1, 1) << QSize(640, 480);
        // Stored 1 × 100 with orientation 6, the picture shows as 100 × 1, so width 10 gives 10 ×
        // 1.
        QTest::newRow("one-column JPEG turned wide, width 10")
            << "turned.jpg" << QSize(1, 100) << 6 << QStringList{"--width", "10"} << QSize(10, 1)
            << QSize(10, 8);
        QTest::newRow("one-column JPEG stretched to one pixel, modify")
            << "column.jpg" << QSize(1, 100) << 0
            << QStringList{"--modify", "--stretch", "--width", "1", "--height", "1"} << QSize(1, 1)
            << QSize(1, 1);
        QTest::newRow("65000 x 1 PNG, width 1") << "wide.png" << QSize(65000, 1) << 0
                                                << QStringList{"--width", "1"} << QSize(1, 1) << QSize(1, 1);
    }
    void extremeShapesDoNotStopTheRun()
    {
        QFETCH(QString, name);
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QFETCH(QSize, otherSize);
        QTemporaryDir dir;
        const QString extreme = dir.filePath(name);
        const QString other = dir.filePath(QStringLiteral("another.jpg"));
        // The extreme picture is named first, so a failure on it would stop the run before the
        // ordinary one.
        QVERIFY(test::makeTurnedPicture(extreme, stored.width(), stored.height(), orientation));
        QVERIFY(test::makePicture(other, 640, 480));

        const Run run = runCli(QStringList{QStringLiteral("--settings"), m_settings} + options +
                               QStringList{extreme, other});
        // The exit code is printed as well, so a crash (-1) can be told apart from a reported
        // error.
        QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const bool modify = options.contains(QStringLiteral("--modify"));
        // Modify writes over the input path; new-file mode writes BV_ plus the file name in the
        // same folder.
        const auto output = [&](const QString& path) {
            return modify ? path : dir.filePath(QStringLiteral("BV_") + QFileInfo(path).fileName());
        };
        QCOMPARE(test::decodedSize(output(extreme)), size);
        QCOMPARE(test::decodedSize(output(other)), otherSize);
        // Two inputs leave two files when modified in place, or four when each gets a BV_ copy.
        QCOMPARE(test::entriesOf(dir.path()).size(), modify ? 2 : 4);
    }

    // The pixel limit is the user's to set: a picture over it is refused by its header's size.
    void pixelLimit()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 640, 480));
        // 640 × 480 = 307200 pixels, one over the limit of 307199.
        const Run refused = runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--max-pixels"),
                                    QStringLiteral("307199"), photo});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.err, QStringLiteral("brimvale-cli: %1: too large: 640 × 480 pixels\n").arg(photo));
        // A refused picture leaves no output beside it.
        QCOMPARE(test::entriesOf(dir.path()), QStringList{QStringLiteral("photo.jpg")});
        // A limit equal to the pixel count is accepted, so the limit is inclusive.
        const Run converted = runCli({QStringLiteral("--settings"), m_settings,
                                      QStringLiteral("--max-pixels"), QStringLiteral("307200"), photo});
        QVERIFY2(converted.exitCode == 0, qPrintable(converted.err));
    }

    // Stretch and modify taken from the settings file alone.
    void defaultsFromTheSettingsFile()
    {
        QTemporaryDir dir;
        // The settings give 60 40, the "m" flag and aspect 0. The 300 × 300 picture can only end
        // as 60 × 40 if the aspect is not kept, and it is changed in place.
        const QString settings = settingsFile(dir.path(), "60 40", "m", "50", "0");
        // The picture sits in a subfolder, so system.txt in the same temporary folder is not among
        // the inputs.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pics")));
        const QString photo = dir.filePath(QStringLiteral("pics/p.gif"));
        QVERIFY(test::makePicture(photo, 300, 300));
        const Run run =
            runCli({QStringLiteral("--settings"), settings, dir.filePath(QStringLiteral("pics"))});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(test::decodedSize(photo), QSize(60, 40));
        QCOMPARE(test::formatOf(photo), QStringLiteral("gif"));
        QCOMPARE(test::entriesOf(dir.filePath(QStringLiteral("pics"))), QStringList{QStringLiteral("p.gif")});
    }

    // Two inputs aiming at one output name: the first is written, the second is named and skipped.
    // New files never replace an input either.
    void collisionsAreReportedAndSkipped()
    {
        QTemporaryDir dir;
        // mkpath results are unchecked; a failure surfaces in the makePicture checks below.
        QDir(dir.path()).mkpath(QStringLiteral("a"));
        QDir(dir.path()).mkpath(QStringLiteral("b"));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("a/photo.jpg")), 400, 200));
        // Both inputs are named photo.jpg, so with --out both aim at out/photo.jpg.
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("b/photo.jpg")), 200, 400));
        const QString out = dir.filePath(QStringLiteral("out"));
        const Run run = runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--width"),
                                QStringLiteral("100"), QStringLiteral("--out"), out,
                                dir.filePath(QStringLiteral("a/photo.jpg")),
                                dir.filePath(QStringLiteral("b/photo.jpg"))});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err,
                 QStringLiteral("brimvale-cli: %1: skipped: its output %2 is already the output of %3\n")
                     .arg(dir.filePath(QStringLiteral("b/photo.jpg")),
                          QDir(out).filePath(QStringLiteral("photo.jpg")),
                          dir.filePath(QStringLiteral("a/photo.jpg"))));
        // 400 × 200 at width 100 gives 100 × 50, proving that the first input's output was kept.
        QCOMPARE(test::decodedSize(QDir(out).filePath(QStringLiteral("photo.jpg"))), QSize(100, 50));

        const QByteArray before = test::readBytes(dir.filePath(QStringLiteral("a/photo.jpg")));
        // --out names the input folder itself, so in new-file mode each output path equals an
        // original's path.
        const Run intoSources =
            runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--out"),
                    dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("a"))});
        QCOMPARE(intoSources.exitCode, 1);
        QVERIFY(intoSources.err.contains(QLatin1String("would replace an original")));
        // The refused run must leave the original byte for byte unchanged.
        QCOMPARE(test::readBytes(dir.filePath(QStringLiteral("a/photo.jpg"))), before);
    }

    // On a terminal a progress bar is drawn; piped, it is not (checked in convertsAFolder).
    void progressBarOnATerminal()
    {
        // script from util-linux gives the program a pseudo-terminal; without it the test is
        // skipped, not failed.
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("util-linux script is needed to give the program a terminal");
        QTemporaryDir dir;
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("a.jpg")), 100, 100));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("b.jpg")), 100, 100));
        QProcess process;
        // The paths are single-quoted because script runs the command through a shell.
        const QString command = QStringLiteral("'%1' --settings '%2' '%3'")
                                    .arg(QStringLiteral(BRIMVALE_CLI), m_settings, dir.path());
        // -q suppresses script's own messages, -e passes on the program's exit status, -c runs the
        // command, and /dev/null discards the typescript.
        process.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
        QVERIFY(process.waitForFinished(60000));
        const QString screen = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 0);
        // The bar's last state shows the second file, b.jpg, as 2/2, followed by a summary line.
        QVERIFY2(screen.contains(QLatin1String("] 2/2 b.jpg")), qPrintable(screen));
        QVERIFY2(screen.contains(QLatin1String("2 of 2 images converted")), qPrintable(screen));
    }
};

BRIMVALE_TEST_MAIN(TestCli)
#include "test_cli.moc"
