/*
 * Runs the command-line resizer as a child process and checks what it does: its exit status, the
 * exact words on standard error, the JSON report on standard output, and the pictures it writes,
 * replaces or leaves alone. The statuses checked are 0 for a clean run, 1 when a picture failed,
 * was skipped or the run was stopped, and 2 for a usage error found before any picture is touched.
 * Each test builds its pictures in its own temporary folder through the test helpers. Most runs
 * pass the settings file that initTestCase writes once, so that with no size option a 640 by 480
 * picture comes out 200 by 150. Rows from a _data slot feed the slot of the same name through
 * QFETCH, while the tests that send SIGINT or SIGTERM start a QProcess themselves and poll it
 * against a deadline.
 */
#include "clirun.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brimvale;

namespace
{

using Run = test::CliRun;

// Passes only the argument list; runs that need standard input, their own wait limit or a setup
// for the child call test::runCliProcess directly.
Run runCli(const QStringList& arguments)
{
    return test::runCliProcess(arguments);
}

// The four values become a settings file in the given folder. initTestCase's "200 150", "n", "75",
// "1" gives the 200-wide, aspect-kept, new-file behaviour seen across the tests, and
// defaultsFromTheSettingsFile shows that "m" and "0" give in-place modify and stretching.
QString settingsFile(const QString& folder, const QByteArray& size, const QByteArray& modify,
                     const QByteArray& quality, const QByteArray& aspect)
{
    return test::writeSettingsFile(folder, size, modify, quality, aspect);
}

// A hang in these runs is the fault being tested: they get a short wait limit of their own.
constexpr int kPromptMs = 30000;

// A settings file of exactly `bytes` bytes: records for 200 by 150, then foreign lines as padding.
QByteArray paddedSettings(qsizetype bytes)
{
    // These records are 46 bytes long, so paddedSettings(100) adds 54 bytes of padding, and any
    // request under 46 returns them unchanged, longer than asked.
    QByteArray text = "<r\r\n200 150\r\ncaption\r\n<n\r\nn\r\n<c\r\n75\r\n<a\r\n 1 \r\n";
    // Each padding line is 80 bytes: 79 letters and a newline.
    const QByteArray line = QByteArray(79, 'x') + '\n';
    // The last piece is cut to fit, which makes the size exact. For 65536 bytes, 818 whole lines
    // bring the text to 65486 and line.left(50) ends it there; for 65537 the last piece is 51
    // bytes.
    while (text.size() < bytes)
        text += line.left(bytes - text.size());
    return text;
}

} // namespace

// Each private slot is a Qt Test case. Slots ending in _data only declare columns and rows, and
// the slot of the same name then runs once per row.
class TestCli : public QObject
{
    Q_OBJECT
  private:
    // Holds the shared settings file and lives as long as the test object, so m_settings stays
    // valid for every test function.
    QTemporaryDir m_dir;
    QString m_settings; // width 200, aspect kept, new files, quality 75

  private Q_SLOTS:
    // Qt Test calls this once before the first test, so every later slot can pass m_settings.
    void initTestCase() { m_settings = settingsFile(m_dir.path(), "200 150", "n", "75", "1"); }

    // Each row pairs arguments that must be refused with a fragment of the expected message; the
    // values just outside a range (quality 0, angle 360, memory 8, jobs 0) show where each range
    // ends.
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
        QTest::newRow("memory too small")
            << QStringList{"--memory", "8", "x.jpg"}
            << "invalid value '8' for --memory: a whole number of megabytes from 16 to 16777216";
        QTest::newRow("pixel limit zero")
            << QStringList{"--max-pixels", "0", "x.jpg"}
            << "invalid value '0' for --max-pixels: a whole number from 1 to 10000000000";
        QTest::newRow("--null without a list")
            << QStringList{"--null", "x.jpg"} << "--null needs --files-from";
        QTest::newRow("missing file list") << QStringList{"--files-from", "/nonexistent/list", "x.jpg"}
                                           << "cannot read the file list '/nonexistent/list': no such file";
        QTest::newRow("file list is a folder")
            << QStringList{"--files-from", "/", "x.jpg"} << "cannot read the file list '/': a folder";
        QTest::newRow("unknown report")
            << QStringList{"--report", "xml", "x.jpg"} << "invalid value 'xml' for --report: json";
        QTest::newRow("unknown format") << QStringList{"--format", "heic", "x.jpg"}
                                        << "invalid value 'heic' for --format: jpg, png, webp, avif or keep";
        QTest::newRow("unknown metadata choice")
            << QStringList{"--metadata", "none", "x.jpg"}
            << "invalid value 'none' for --metadata: keep, no-location or strip";
        // This row's --settings comes after the shared one, and the expected error names the row's
        // file, not m_settings.
        QTest::newRow("missing settings file")
            << QStringList{"--settings", "/nonexistent/system.txt", "x.jpg"}
            << "cannot read the settings file '/nonexistent/system.txt'";
        QTest::newRow("keep-structure alone")
            << QStringList{"--keep-structure", "x"} << "--keep-structure needs --recursive";
    }
    // m_settings is put first so that a row fails only for its own arguments and not for a lack of
    // settings. A usage error must exit 2, leave the message on standard error and write nothing
    // to standard output; err only has to contain the text, so the help hint that may follow does
    // not matter.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runCli(QStringList{QStringLiteral("--settings"), m_settings} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void helpAndVersion()
    {
        // Help must exit 0 and name each option, the default output folder, the BV_ prefix and the
        // section on exit statuses.
        const Run help = runCli({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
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
        // The whole output is compared, so the version line must be exactly the program name, the
        // build's BRIMVALE_VERSION and one newline, with nothing more.
        QCOMPARE(version.out, QStringLiteral("brimvale-cli " BRIMVALE_VERSION "\n"));
    }

    // A folder: every good picture lands in "Brimvale Resized Images"; a damaged one is named with its
    // reason, exit status 1; nothing but that error when not on a terminal.
    void convertsAFolder()
    {
        QTemporaryDir dir;
        // With the shared settings (width 200, aspect kept) 400 by 300 becomes 200 by 150 and 300
        // by 600 becomes 200 by 400.
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("a.jpg")), 400, 300));
        // The upper-case extension checks that the output keeps the name as given and is still
        // written as PNG.
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("b.PNG")), 300, 600));
        QVERIFY(test::makeDamaged(dir.filePath(QStringLiteral("cut.jpg"))));
        // Kept so the check below can prove that new-files mode leaves the original byte for byte
        // as it was.
        const QByteArray original = test::readBytes(dir.filePath(QStringLiteral("a.jpg")));

        const Run run = runCli({QStringLiteral("--settings"), m_settings, dir.path()});
        // One damaged picture is enough for status 1, yet the two good ones are still written.
        QCOMPARE(run.exitCode, 1);
        // Standard error is compared whole: one line, the path and the plain reason, with no
        // progress text because the run has no terminal.
        QCOMPARE(run.err, QStringLiteral("brimvale-cli: %1: damaged or incomplete picture\n")
                              .arg(dir.filePath(QStringLiteral("cut.jpg"))));
        QVERIFY(run.out.isEmpty());
        const QDir out(dir.filePath(QStringLiteral("Brimvale Resized Images")));
        // Only the two good pictures are listed; the damaged one leaves no partial output behind.
        QCOMPARE(test::entriesOf(out.path()),
                 (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.PNG")}));
        QCOMPARE(test::decodedSize(out.filePath(QStringLiteral("a.jpg"))), QSize(200, 150));
        QCOMPARE(test::decodedSize(out.filePath(QStringLiteral("b.PNG"))), QSize(200, 400));
        QCOMPARE(test::formatOf(out.filePath(QStringLiteral("b.PNG"))), QStringLiteral("png"));
        QCOMPARE(test::readBytes(dir.filePath(QStringLiteral("a.jpg"))), original);

        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("cut.jpg"))));
        // The output folder already holds both outputs from the first run, and the second run into
        // it still exits 0 with nothing on standard error.
        const Run clean = runCli({QStringLiteral("--settings"), m_settings, dir.path()});
        QCOMPARE(clean.exitCode, 0);
        QVERIFY(clean.err.isEmpty());
    }

    // Names that are not valid UTF-8 (old archives, FAT drives) cannot be named exactly through text: a
    // folder's such pictures are reported as not converted, never skipped without a word, and such an
    // argument is refused instead of acting on a folder or file of another name.
    void namesThatAreNotUtf8AreNeverLeftOutSilently()
    {
        QTemporaryDir dir;
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("ok.jpg")), 400, 300));
        // The name is built from raw bytes because QString cannot hold a byte that is not valid
        // UTF-8; QFile::encodeName gives the folder's own bytes.
        const QByteArray odd = QFile::encodeName(dir.path()) + "/caf\xe9.jpg";
        // The picture is made under an ordinary name and then renamed through the byte-level
        // ::rename, which takes the raw path.
        QVERIFY(QFile::copy(dir.filePath(QStringLiteral("ok.jpg")), dir.filePath(QStringLiteral("tmp.jpg"))));
        QVERIFY(::rename(QFile::encodeName(dir.filePath(QStringLiteral("tmp.jpg"))).constData(),
                         odd.constData()) == 0);

        // The folder run must name the odd file as not converted (status 1) and still convert
        // ok.jpg.
        const Run run = runCli({QStringLiteral("--settings"), m_settings, dir.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.err.contains(QStringLiteral("its name is not valid UTF-8 text; rename it to convert it")),
            qPrintable(run.err));
        QCOMPARE(test::entriesOf(QDir(dir.path()).filePath(QStringLiteral("Brimvale Resized Images"))),
                 QStringList{QStringLiteral("ok.jpg")});

        // The same byte in --out would name another folder: refused, nothing written anywhere.
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        // The shell is used so that printf can put the raw byte into an argument; QProcess would
        // encode a QString argument as text. "$0" is the program and "$1" the settings file, and
        // exec makes the program's exit status the shell's.
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" --settings \"$1\" --out \"$(printf 'out\\351')\" ok.jpg"),
                     QStringLiteral(BRIMVALE_CLI), m_settings});
        QVERIFY(shell.waitForFinished(kPromptMs));
        // An output folder that cannot be named is a usage error, status 2, rather than a
        // per-picture failure.
        QCOMPARE(shell.exitCode(), 2);
        QVERIFY(QString::fromUtf8(shell.readAllStandardError())
                    .contains(QStringLiteral("is not valid UTF-8 text")));
        // Only the folder from the first run exists, so nothing, not even an empty output folder,
        // was made for the refused --out.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Brimvale Resized Images")});
    }

    // One input that cannot be used never ends the run: a name that is not UTF-8, as an argument or in a
    // -0 list, is refused on its own, a missing folder is said not to exist (not given an output name), and
    // every other input is converted.
    void oneBadInputNeverEndsTheRun()
    {
        QTemporaryDir dir;
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("ok.jpg")), 400, 300));
        // fine.jpg is kept for the -0 list run below, which needs a picture that has not been
        // converted yet.
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("fine.jpg")), 400, 300));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("tmp.jpg")), 400, 300));
        const QByteArray odd = QFile::encodeName(dir.path()) + "/caf\xe9.jpg";
        QVERIFY(::rename(QFile::encodeName(dir.filePath(QStringLiteral("tmp.jpg"))).constData(),
                         odd.constData()) == 0);

        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        // Three inputs in one run: the odd name, a folder that does not exist, and ok.jpg, all
        // relative to the working directory set above.
        shell.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec \"$0\" --settings \"$1\" \"$(printf 'caf\\351.jpg')\" NoSuchFolder ok.jpg"),
             QStringLiteral(BRIMVALE_CLI), m_settings});
        QVERIFY(shell.waitForFinished(kPromptMs));
        const QString err = QString::fromUtf8(shell.readAllStandardError());
        // Status 1, not 2: a bad input is reported on its own and the run goes on, unlike a bad
        // --out.
        QCOMPARE(shell.exitCode(), 1);
        QVERIFY2(err.contains(QStringLiteral("its name is not valid UTF-8 text; rename it to convert it")),
                 qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("NoSuchFolder: does not exist")), qPrintable(err));
        // A missing input gets no output name in its message, so the BV_ form of it must not
        // appear.
        QVERIFY2(!err.contains(QStringLiteral("BV_NoSuchFolder")), qPrintable(err));
        // ok.jpg is still converted beside itself: 400 by 300 at width 200 gives 200 by 150.
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_ok.jpg"))), QSize(200, 150));

        // The list is read from standard input ("-") and split at NUL bytes by -0, so the odd name
        // reaches the program as raw bytes with no shell involved. Both entries end with a NUL.
        const test::CliRun listed = test::runCliProcess(
            {QStringLiteral("--settings"), m_settings, QStringLiteral("-0"), QStringLiteral("--files-from"),
             QStringLiteral("-")},
            odd + '\0' + QFile::encodeName(dir.filePath(QStringLiteral("fine.jpg"))) + '\0', kPromptMs);
        QCOMPARE(listed.exitCode, 1);
        QVERIFY2(
            listed.err.contains(QStringLiteral("its name is not valid UTF-8 text; rename it to convert it")),
            qPrintable(listed.err));
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_fine.jpg"))), QSize(200, 150));
        struct stat st {
        };
        // The refused file is still in place under its byte name.
        QVERIFY(::stat(odd.constData(), &st) == 0); // the original is where it was
        QVERIFY(::unlink(odd.constData()) == 0);    // a name the temporary folder cannot remove as text
    }

    // Options over the settings file, for single files: BV_ beside the file, or the file itself.
    void singleFilesWithOptions_data()
    {
        // Every row starts from a 640 by 480 photo with the shared settings, and the options given
        // on the command line win over the file.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QSize>("size");
        QTest::newRow("settings file") << QStringList{} << "BV_photo.jpg" << QSize(200, 150);
        // Width 100 with aspect kept: 480 × 100 / 640 = 75.
        QTest::newRow("width") << QStringList{"--width", "100"} << "BV_photo.jpg" << QSize(100, 75);
        // --stretch with both sides sets the size exactly, so 90 by 70 from a 4:3 picture.
        QTest::newRow("stretch") << QStringList{"--stretch", "--width", "90", "--height", "70"}
                                 << "BV_photo.jpg" << QSize(90, 70);
        QTest::newRow("keep size") << QStringList{"--keep-size"} << "BV_photo.jpg" << QSize(640, 480);
        // --modify writes over photo.jpg itself: 480 × 120 / 640 = 90.
        QTest::newRow("modify") << QStringList{"--modify", "--width", "120"} << "photo.jpg" << QSize(120, 90);
        // A watermark changes pixels, not size, so the settings-file size of 200 by 150 is
        // expected.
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
        // In modify mode the folder holds only photo.jpg; otherwise photo.jpg and its BV_ copy.
        // The count also proves that no temporary or extra file is left behind.
        const int expectedFiles = output == QLatin1String("photo.jpg") ? 1 : 2;
        QCOMPARE(test::entriesOf(dir.path()).size(), expectedFiles);
    }

    // The reason stays in plain words; --verbose adds the image library's own account of the damage.
    void verboseAddsTheLibrarysWords()
    {
        QTemporaryDir dir;
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        QVERIFY(test::makeDamaged(cut));
        // Without --verbose the reason is plain words only, and the library's name must not leak
        // into it.
        const Run plain = runCli({"--width", "50", cut});
        QCOMPARE(plain.exitCode, 1);
        QVERIFY2(plain.err.contains(QStringLiteral("cut.jpg: damaged or incomplete picture\n")),
                 qPrintable(plain.err));
        QVERIFY2(!plain.err.contains(QStringLiteral("libvips")), qPrintable(plain.err));
        const Run verbose = runCli({"--width", "50", "--verbose", cut});
        QCOMPARE(verbose.exitCode, 1);
        // With --verbose the same reason is followed by a bracketed part that starts with the
        // library's name.
        QVERIFY2(verbose.err.contains(QStringLiteral("cut.jpg: damaged or incomplete picture [libvips: ")),
                 qPrintable(verbose.err));
    }

    // A scan of three pages is replaced by three smaller pages; an animation whose name promises a format
    // of one frame is left as it is in modify mode and converted with a word in new-files mode.
    void pagesSurviveAndLossesAreSaid()
    {
        QTemporaryDir dir;
        const QString scan = dir.filePath(QStringLiteral("scan.tif"));
        const QString anim = dir.filePath(QStringLiteral("anim.png"));
        // Three copies of one 80 by 60 image are joined with one across, which stacks them into an
        // 80 by 180 strip.
        std::vector<vips::VImage> pages(3, test::makeTestImage(80, 60));
        vips::VImage tall = vips::VImage::arrayjoin(pages, vips::VImage::option()->set("across", 1)).copy();
        // A page height of 60 marks the 180-row strip as three pages, and the TIFF and GIF writers
        // store it that way.
        tall.set("page-height", 60);
        QVERIFY(test::writeImage(tall, scan));
        // Written as GIF, which keeps the three frames, then renamed to .png, so the name promises
        // a format that holds one frame.
        QVERIFY(test::writeImage(tall, dir.filePath(QStringLiteral("anim.gif"))));
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("anim.gif")), anim));
        const QByteArray animBytes = test::readBytes(anim);

        // Modify mode with width 40: the scan is replaced in place, while the animation cannot be
        // written as one-frame PNG without loss and is refused, which gives status 1.
        const Run modified = runCli({"--modify", "--width", "40", scan, anim});
        QCOMPARE(modified.exitCode, 1);
        QVERIFY2(modified.err.contains(QStringLiteral("anim.png: has 3 frames, and a PNG file holds one")),
                 qPrintable(modified.err));
        // Refusal leaves the animation's bytes untouched.
        QCOMPARE(test::readBytes(anim), animBytes);
        // "n" set to -1 loads every page, so the height is the sum of the pages: three pages of 40
        // by 30 (60 × 40 / 80 = 30) give 40 by 90.
        const vips::VImage scanned = vips::VImage::new_from_file(QFile::encodeName(scan).constData(),
                                                                 vips::VImage::option()->set("n", -1));
        QCOMPARE(QSize(scanned.width(), scanned.height()), QSize(40, 90));
        QCOMPARE(vips_image_get_page_height(scanned.get_image()), 30);

        // In new-files mode the loss is allowed: the run exits 0, standard error says frames were
        // dropped, and the JSON report gives the reason in "dropped".
        const Run fresh = runCli({"--width", "40", "--report", "json", anim});
        QVERIFY2(fresh.exitCode == 0, qPrintable(fresh.err));
        QVERIFY2(fresh.err.contains(QStringLiteral("anim.png: converted, but it has 3 frames")),
                 qPrintable(fresh.err));
        QVERIFY(fresh.out.contains(QStringLiteral("\"dropped\":\"has 3 frames, and a PNG file holds one\"")));
        // Only one 40 by 30 frame is left in the written PNG.
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_anim.png"))), QSize(40, 30));
    }

    // A picture a pixel or a few across, stored either way round, once made libvips abort the whole run:
    // it is converted like any other, and so is the ordinary picture named after it, in both modes.
    void extremeShapesDoNotStopTheRun_data()
    {
        // Each row gives a stored size and an orientation for the odd picture, the options, and
        // the expected size of both it and the ordinary 640 by 480 picture that follows it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("otherSize"); // of the 640 x 480 picture after it
        // 100 by 1 at width 10 keeps one row, and 640 by 480 at width 10 gives 7.5 rows, which
        // comes out as 8.
        QTest::newRow("one-row JPEG, width 10")
            << "s.jpg" << QSize(100, 1) << 0 << QStringList{"--width", "10"} << QSize(10, 1) << QSize(10, 8);
        QTest::newRow("one-row JPEG, width 10, modify")
            << "s.jpg" << QSize(100, 1) << 0 << QStringList{"--modify", "--width", "10"} << QSize(10, 1)
            << QSize(10, 8);
        QTest::newRow("one-pixel JPEG, own size")
            << "dot.jpg" << QSize(1, 1) << 0 << QStringList{"--keep-size"} << QSize(1, 1) << QSize(640, 480);
        // Orientation 6 is the EXIF turn by a quarter circle, so a stored 1 by 100 shows as 100 by
        // 1 and width 10 gives 10 by 1.
        QTest::newRow("one-column JPEG turned wide, width 10")
            << "turned.jpg" << QSize(1, 100) << 6 << QStringList{"--width", "10"} << QSize(10, 1)
            << QSize(10, 8);
        QTest::newRow("one-column JPEG stretched to one pixel, modify")
            << "column.jpg" << QSize(1, 100) << 0
            << QStringList{"--modify", "--stretch", "--width", "1", "--height", "1"} << QSize(1, 1)
            << QSize(1, 1);
        // At width 1 the other picture's 0.75 rows still become one row, so 1 by 1 for both.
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
        // makeTurnedPicture stores the given size with the orientation tag; with 0 it is an
        // ordinary picture.
        QVERIFY(test::makeTurnedPicture(extreme, stored.width(), stored.height(), orientation));
        QVERIFY(test::makePicture(other, 640, 480));

        // Both pictures go to one run, so a crash on the first would leave the second unconverted
        // and fail the check on otherSize.
        const Run run = runCli(QStringList{QStringLiteral("--settings"), m_settings} + options +
                               QStringList{extreme, other});
        QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
        // Standard error must be empty as well as the status 0, so neither picture may even
        // produce a warning.
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const bool modify = options.contains(QStringLiteral("--modify"));
        // Maps an input to where its output is expected: the input itself when modifying,
        // otherwise its BV_ name beside it.
        const auto output = [&](const QString& path) {
            return modify ? path : dir.filePath(QStringLiteral("BV_") + QFileInfo(path).fileName());
        };
        QCOMPARE(test::decodedSize(output(extreme)), size);
        QCOMPARE(test::decodedSize(output(other)), otherSize);
        // Two originals when modified in place; two originals and two BV_ copies otherwise.
        QCOMPARE(test::entriesOf(dir.path()).size(), modify ? 2 : 4);
    }

    // The pixel limit is the user's to set: a picture over it is refused by its header's size.
    void pixelLimit()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 640, 480));
        // 640 × 480 = 307200 pixels, so a limit of 307199 is one pixel too few and the picture is
        // refused.
        const Run refused = runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--max-pixels"),
                                    QStringLiteral("307199"), photo});
        QCOMPARE(refused.exitCode, 1);
        // The refusal names the size read from the header and writes nothing beside the photo.
        QCOMPARE(refused.err, QStringLiteral("brimvale-cli: %1: too large: 640 × 480 pixels\n").arg(photo));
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
        // The settings file lies outside "pics", so the folder given as input holds only the
        // picture. With "60 40", "m" and "0", 300 by 300 is stretched to 60 by 40 and written over
        // itself.
        const QString settings = settingsFile(dir.path(), "60 40", "m", "50", "0");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pics")));
        const QString photo = dir.filePath(QStringLiteral("pics/p.gif"));
        QVERIFY(test::makePicture(photo, 300, 300));
        const Run run =
            runCli({QStringLiteral("--settings"), settings, dir.filePath(QStringLiteral("pics"))});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(test::decodedSize(photo), QSize(60, 40));
        // Modify keeps the picture's own format: the GIF stays a GIF.
        QCOMPARE(test::formatOf(photo), QStringLiteral("gif"));
        // Replacing in place must leave no BV_ file or output folder in "pics".
        QCOMPARE(test::entriesOf(dir.filePath(QStringLiteral("pics"))), QStringList{QStringLiteral("p.gif")});
    }

    // Two inputs aiming at one output name: the first is written, the second is named and skipped.
    // New files never replace an input either.
    void collisionsAreReportedAndSkipped()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("a"));
        QDir(dir.path()).mkpath(QStringLiteral("b"));
        // Both photos are named photo.jpg, so with one --out folder both would be written to
        // out/photo.jpg.
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("a/photo.jpg")), 400, 200));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("b/photo.jpg")), 200, 400));
        const QString out = dir.filePath(QStringLiteral("out"));
        const Run run = runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--width"),
                                QStringLiteral("100"), QStringLiteral("--out"), out,
                                dir.filePath(QStringLiteral("a/photo.jpg")),
                                dir.filePath(QStringLiteral("b/photo.jpg"))});
        QCOMPARE(run.exitCode, 1);
        // The first input wins: the second is named as skipped together with the output and the
        // input that claimed it first, which gives status 1.
        QCOMPARE(run.err,
                 QStringLiteral("brimvale-cli: %1: skipped: its output %2 is already the output of %3\n")
                     .arg(dir.filePath(QStringLiteral("b/photo.jpg")),
                          QDir(out).filePath(QStringLiteral("photo.jpg")),
                          dir.filePath(QStringLiteral("a/photo.jpg"))));
        // That first photo's 400 by 200 at width 100 gives 100 by 50; the second would have given
        // 100 by 200.
        QCOMPARE(test::decodedSize(QDir(out).filePath(QStringLiteral("photo.jpg"))), QSize(100, 50));

        const QByteArray before = test::readBytes(dir.filePath(QStringLiteral("a/photo.jpg")));
        // Here the output folder is the input folder, so photo.jpg's output would be photo.jpg
        // itself; it is refused and the original stays byte for byte.
        const Run intoSources =
            runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--out"),
                    dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("a"))});
        QCOMPARE(intoSources.exitCode, 1);
        QVERIFY(intoSources.err.contains(QLatin1String("would replace an original")));
        QCOMPARE(test::readBytes(dir.filePath(QStringLiteral("a/photo.jpg"))), before);
    }

    // Phone pictures: a HEIC is written as JPEG (beside it with --modify, saying so, never over another
    // original), --format gives every output one type, and --metadata reaches the written file.
    void phonePicturesFormatsAndMetadata()
    {
        QTemporaryDir dir;
        const vips::VImage picture = test::makeTestImage(120, 80).copy();
        // IMG_2.heic shares its stem with IMG_2.jpg, so the HEIC's JPEG output would land on that
        // other original.
        QVERIFY(test::writeImage(picture, dir.filePath(QStringLiteral("IMG_1.heic"))));
        QVERIFY(test::writeImage(picture, dir.filePath(QStringLiteral("IMG_2.heic"))));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("IMG_2.jpg")), 120, 80));
        const QByteArray otherOriginal = test::readBytes(dir.filePath(QStringLiteral("IMG_2.jpg")));

        // In modify mode the HEIC cannot be replaced by a HEIC, so IMG_1 gets IMG_1.jpg beside it,
        // IMG_2.heic is skipped, and IMG_2.jpg itself is resized in place. The skip makes the
        // status 1.
        const Run modify = runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--width"),
                                   QStringLiteral("60"), QStringLiteral("--modify"), dir.path()});
        QCOMPARE(modify.exitCode, 1);
        // Compared whole, which also fixes the order of the two messages.
        QCOMPARE(modify.err,
                 QStringLiteral("brimvale-cli: %1: converted; the original is kept; written beside it as "
                                "IMG_1.jpg\nbrimvale-cli: %2: skipped: its output %3 would replace another "
                                "original\n")
                     .arg(dir.filePath(QStringLiteral("IMG_1.heic")),
                          dir.filePath(QStringLiteral("IMG_2.heic")),
                          dir.filePath(QStringLiteral("IMG_2.jpg"))));
        // The HEIC original is kept and is not emptied.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("IMG_1.heic"))).size() > 0);
        QCOMPARE(test::formatOf(dir.filePath(QStringLiteral("IMG_1.jpg"))), QStringLiteral("jpeg"));
        // 120 by 80 at width 60 gives 60 by 40, both for the new JPEG and for the JPEG modified in
        // place.
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("IMG_1.jpg"))), QSize(60, 40));
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("IMG_2.jpg"))), QSize(60, 40));

        const QString out = dir.filePath(QStringLiteral("web"));
        // --format png overrides the input type, so the HEIC comes out as IMG_1.png in the --out
        // folder.
        const Run asPng = runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--format"),
                                  QStringLiteral("png"), QStringLiteral("--report"), QStringLiteral("json"),
                                  QStringLiteral("--out"), out, dir.filePath(QStringLiteral("IMG_1.heic"))});
        QCOMPARE(asPng.exitCode, 0);
        QCOMPARE(test::formatOf(QDir(out).filePath(QStringLiteral("IMG_1.png"))), QStringLiteral("png"));
        // The report's note field is present but empty for this conversion.
        QVERIFY2(asPng.out.contains(QLatin1String("\"note\":\"\"")), qPrintable(asPng.out));

        // GPS set through libvips' own EXIF fields, read back the same way.
        vips::VImage located = test::makeTestImage(120, 80).copy();
        located.set("exif-ifd0-Make", "Pixelmaker");
        located.set("exif-ifd3-GPSLatitudeRef", "N");
        located.set("exif-ifd3-GPSLatitude", "51/1 30/1 0/1");
        QVERIFY(test::writeImage(located, dir.filePath(QStringLiteral("located.jpg"))));
        // Each choice writes into a folder of its own name. "keep" keeps the location and the
        // camera field, "no-location" drops only the GPS field, and "strip" drops both.
        for (const char* choice : {"keep", "no-location", "strip"}) {
            const QString folder = dir.filePath(QString::fromLatin1(choice));
            const Run run = runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--metadata"),
                                    QString::fromLatin1(choice), QStringLiteral("--out"), folder,
                                    dir.filePath(QStringLiteral("located.jpg"))});
            QCOMPARE(run.exitCode, 0);
            const vips::VImage written = vips::VImage::new_from_file(
                QFile::encodeName(QDir(folder).filePath("located.jpg")).constData());
            // get_typeof returns 0 for a field the image does not have, so each line compares the
            // field's presence with the choice.
            QCOMPARE(written.get_typeof("exif-ifd3-GPSLatitude") != 0, QByteArray(choice) == "keep");
            QCOMPARE(written.get_typeof("exif-ifd0-Make") != 0, QByteArray(choice) != "strip");
        }
    }

    // -R walks the subfolders (never a hidden one, a link's, or the program's own output); --keep-structure
    // mirrors them under the output folder, and without it names that meet get a counter. The JSON report
    // gives each picture's path within the folder as "relative".
    void aFolderTreeIsConvertedWithItsSubfolders()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        // The list mixes depth, a repeated name (b.jpg twice) and a hidden folder whose picture
        // must never be converted.
        for (const char* name : {"a.jpg", "2024/b.jpg", "2024/May/c.png", "other/b.jpg", ".hidden/d.jpg"}) {
            QVERIFY(root.mkpath(QFileInfo(root.filePath(QString::fromLatin1(name))).path()));
            QVERIFY(test::makePicture(root.filePath(QString::fromLatin1(name)), 80, 60));
        }
        // A link back to the root: following it would walk the tree again or without end.
        QCOMPARE(::symlink("..", QFile::encodeName(root.filePath(QStringLiteral("2024/back"))).constData()),
                 0);

        // The report is one JSON object per line; this lambda gathers "relative" from the
        // converted ones in the order they were reported.
        const auto relatives = [](const QString& report) {
            QStringList found;
            for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
                if (object.value(QStringLiteral("status")).toString() == QLatin1String("converted"))
                    found << object.value(QStringLiteral("relative")).toString();
            }
            return found;
        };
        // With --keep-structure each picture keeps its subfolder path under the default output
        // folder.
        const Run mirrored =
            runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--width"), QStringLiteral("40"),
                    QStringLiteral("-R"), QStringLiteral("--keep-structure"), QStringLiteral("--report"),
                    QStringLiteral("json"), dir.path()});
        QCOMPARE(mirrored.exitCode, 0);
        const QStringList tree{"a.jpg", "2024/b.jpg", "2024/May/c.png", "other/b.jpg"};
        // The list is compared in order: the root's own picture comes first, then the subfolders'
        // pictures by name, with the hidden and linked ones absent.
        QCOMPARE(relatives(mirrored.out), tree);
        const QDir resized(root.filePath(QStringLiteral("Brimvale Resized Images")));
        for (const QString& name : tree)
            QCOMPARE(test::decodedSize(resized.filePath(name)), QSize(40, 30));
        // This checks only the root of the mirror; d.jpg could appear there only if its folder
        // were flattened into it.
        QVERIFY(!QFileInfo::exists(resized.filePath(QStringLiteral("d.jpg"))));

        // Again, flattened into a folder inside the input: neither it nor the earlier output is walked.
        const QString flat = root.filePath(QStringLiteral("flat"));
        // The output folder "flat" lies inside the input, and the mirror from the first run is
        // there as well; the same four relatives prove that neither is walked.
        const Run flattened =
            runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--width"), QStringLiteral("40"),
                    QStringLiteral("--recursive"), QStringLiteral("--report"), QStringLiteral("json"),
                    QStringLiteral("--out"), flat, dir.path()});
        QCOMPARE(flattened.exitCode, 0);
        QCOMPARE(relatives(flattened.out), tree);
        // The two b.jpg meet in one folder, so the second one met gets the counter and becomes
        // b_2.jpg.
        QCOMPARE(QDir(flat).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"a.jpg", "b.jpg", "b_2.jpg", "c.png"}));
        QCOMPARE(test::decodedSize(QDir(flat).filePath(QStringLiteral("b_2.jpg"))), QSize(40, 30));

        // Without -R the folder is what it always was: its own pictures only, and no "relative".
        const Run plain =
            runCli({QStringLiteral("--settings"), m_settings, QStringLiteral("--width"), QStringLiteral("40"),
                    QStringLiteral("--report"), QStringLiteral("json"), QStringLiteral("--out"),
                    root.filePath(QStringLiteral("plain")), dir.path()});
        QCOMPARE(plain.exitCode, 0);
        // Exactly one report line: only a.jpg is in the folder itself, and without -R subfolders,
        // including the earlier outputs, are not entered.
        QCOMPARE(plain.out.count(QLatin1Char('\n')), 1);
        QVERIFY(!plain.out.contains(QLatin1String("relative")));
    }

    // A settings file the command line cannot use is a usage error naming it, found before any picture
    // is touched: never a wait on a FIFO, an endless read of a device, a huge file read into memory, or a
    // size refusal for every picture.
    void unusableSettingsFilesAreUsageErrors_data()
    {
        // Each kind makes one unusable settings file; %1 in the message is replaced by that file's
        // path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // %1: the settings file
        QTest::newRow("FIFO") << "fifo"
                              << "cannot read the settings file '%1': a FIFO, not a regular file";
        QTest::newRow("device") << "device"
                                << "cannot read the settings file '%1': a device, not a regular file";
        QTest::newRow("folder") << "folder"
                                << "cannot read the settings file '%1': a folder, not a regular file";
        // A file of 3 GiB whose data is mostly a hole: its size alone must refuse it, before
        // anything is read.
        QTest::newRow("sparse 3 GB") << "sparse"
                                     << "cannot read the settings file '%1': too large for a settings file "
                                        "(more than 64 KiB)";
        // 65537 bytes, one past the 65536 that usableSettingsFiles shows are still accepted.
        QTest::newRow("one byte over 64 KiB")
            << "over"
            << "cannot read the settings file '%1': too large for a settings file (more than 64 KiB)";
        QTest::newRow("words") << "words"
                               << "'%1' is not a settings file: it holds none of its records";
        QTest::newRow("a picture") << "picture"
                                   << "'%1' is not a settings file: it holds none of its records";
        // The "quality only" row is handled by the final else branch, which writes a file with
        // only the quality record.
        QTest::newRow("no size record")
            << "quality only"
            << "the settings file '%1' gives no size: give --width or --keep-size";
        QTest::newRow("stretch to no height")
            << "stretch"
            << "the settings file '%1' gives no height to stretch to: give --height or --keep-aspect";
    }
    void unusableSettingsFilesAreUsageErrors()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Not const because the device row points it at /dev/zero instead.
        QString settings = dir.filePath(QStringLiteral("system.txt"));
        const QByteArray native = QFile::encodeName(settings);
        if (kind == QLatin1String("fifo")) {
            // Opening a FIFO to read waits for a writer, and none is ever opened here, so a
            // program that opens it would hang until the wait limit.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            settings = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("system.txt")));
        } else if (kind == QLatin1String("sparse")) {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The first 100 bytes are real settings, so the refusal comes from the size and not
            // from the content.
            QVERIFY(file.write(paddedSettings(100)) == 100);
            // 3LL << 30 is 3221225472 bytes; resize extends the file without writing the extra
            // bytes.
            QVERIFY(file.resize(3LL << 30));
        } else if (kind == QLatin1String("over")) {
            QVERIFY(test::writeBytes(settings, paddedSettings(64 * 1024 + 1)));
        } else if (kind == QLatin1String("words")) {
            QVERIFY(test::writeBytes(settings, "these are words,\nnot settings\n"));
        } else if (kind == QLatin1String("picture")) {
            QVERIFY(test::makePicture(settings, 64, 48));
        } else if (kind == QLatin1String("stretch")) {
            // "none" gives the size no height, and the last record turns off keeping the aspect,
            // so there is nothing to stretch to.
            QVERIFY(test::writeBytes(settings, "<r\r\n200 none\r\ncaption\r\n<a\r\n 0 \r\n"));
        } else {
            QVERIFY(test::writeBytes(settings, "<c\r\n80\r\n"));
        }
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 640, 480));

        // The run has its own wait limit, and finished tells a hang apart from a wrong exit
        // status.
        const Run run = test::runCliProcess({QStringLiteral("--settings"), settings, photo}, {}, kPromptMs);
        QVERIFY2(run.finished, "the settings file kept the program waiting");
        QCOMPARE(run.exitCode, 2);
        // Compared whole: the message with the path put in, then the help hint, and nothing from
        // any picture.
        QCOMPARE(run.err,
                 QStringLiteral("brimvale-cli: %1\nTry 'brimvale-cli --help' for more information.\n")
                     .arg(message.arg(settings)));
        // No output for the photo proves the error came before any picture was touched.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("BV_photo.jpg"))));
    }

    // What is left of settings is still used: a file at the size limit, and a file without a size once
    // the size is given as an option.
    void usableSettingsFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        // 65536 bytes exactly, one less than the refused "over" file; its leading records give the
        // same 200 by 150 as m_settings.
        QTest::newRow("exactly 64 KiB") << paddedSettings(64 * 1024) << QStringList{} << QSize(200, 150);
        // A file without a size works once the size comes as an option: width 100 turns 640 by 480
        // into 100 by 75.
        QTest::newRow("no size record, --width")
            << QByteArray("<c\r\n80\r\n") << QStringList{"--width", "100"} << QSize(100, 75);
        QTest::newRow("no size record, --keep-size")
            << QByteArray("<c\r\n80\r\n") << QStringList{"--keep-size"} << QSize(640, 480);
        // A script's way to take nothing from the program's settings: every value comes as an option.
        QTest::newRow("empty file, every value as an option")
            << QByteArray() << QStringList{"--width", "100", "--keep-aspect", "--new", "--quality", "75"}
            << QSize(100, 75);
    }
    void usableSettingsFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("system.txt"));
        QVERIFY(test::writeBytes(settings, text));
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 640, 480));
        const Run run =
            runCli(QStringList{QStringLiteral("--settings"), settings} + options + QStringList{photo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(test::decodedSize(dir.filePath(QStringLiteral("BV_photo.jpg"))), size);
    }

    // Ctrl+C ends the program while it reads a FIFO nobody writes to (or refuses the FIFO unopened).
    void interruptWhileReadingAFifo_data()
    {
        // The same FIFO is given either as the settings file or as the file list.
        QTest::addColumn<QString>("option");
        QTest::newRow("settings file") << "--settings";
        QTest::newRow("file list") << "--files-from";
    }
    void interruptWhileReadingAFifo()
    {
        QFETCH(QString, option);
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        const QByteArray native = QFile::encodeName(fifo);
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 64, 48));

        QProcess process;
        // For the file list a usable settings file is given as well, so the FIFO is the only thing
        // the run can be stuck on.
        process.start(QStringLiteral(BRIMVALE_CLI),
                      option == QLatin1String("--settings")
                          ? QStringList{option, fifo, photo}
                          : QStringList{QStringLiteral("--settings"), m_settings, option, fifo, photo});
        QVERIFY(process.waitForStarted());
        // A writer can open the FIFO once the program has it open for reading; the program then waits
        // for data that never comes.
        int writer = -1;
        const QDeadlineTimer limit(kPromptMs);
        while (writer < 0 && process.state() == QProcess::Running && !limit.hasExpired()) {
            // A non-blocking open for writing fails while no reader has the FIFO open, so the
            // first success means the program is now reading it. Between attempts
            // waitForFinished(20) waits 20 ms and notices an early end.
            writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer < 0)
                process.waitForFinished(20);
        }
        // If the program refused the FIFO without opening it, it has already ended and no signal
        // is sent.
        if (process.state() == QProcess::Running && process.processId() > 0)
            ::kill(pid_t(process.processId()), SIGINT);
        // The writer is closed only after the result is in: closing earlier would give the reader
        // end of file and let it end without the signal.
        const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(kPromptMs);
        if (writer >= 0)
            ::close(writer);
        QVERIFY2(ended, "Ctrl+C did not end the program");
        // Either death by the signal or a nonzero status is accepted; what matters is that the run
        // ended and wrote nothing.
        QVERIFY(process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("BV_photo.jpg"))));
    }

    // Ctrl+C during a batch stops starting files: those in progress are finished, the program says how many
    // were not started and exits with 1, and every output there is is whole.
    void interruptDuringABatchStopsCleanly()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in"));
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(in));
        QVERIFY(test::makePicture(QDir(in).filePath(QStringLiteral("000.jpg")), 1200, 900));
        // The 149 other files are byte copies of the first, so each takes the same time and comes
        // out the same size.
        const QByteArray picture = test::readBytes(QDir(in).filePath(QStringLiteral("000.jpg")));
        const int files = 150;
        for (int i = 1; i < files; ++i)
            QVERIFY(test::writeBytes(
                QDir(in).filePath(QStringLiteral("%1.jpg").arg(i, 3, 10, QLatin1Char('0'))), picture));

        QProcess process;
        // One worker (-j 1) makes the files go one after another, so an interrupt leaves many not
        // started.
        process.start(QStringLiteral(BRIMVALE_CLI),
                      {QStringLiteral("--settings"), m_settings, QStringLiteral("-j"), QStringLiteral("1"),
                       QStringLiteral("--out"), out, in});
        QVERIFY(process.waitForStarted());
        const QDeadlineTimer limit(kPromptMs);
        // The first output in "out" shows that the batch is under way; polling every 10 ms keeps
        // the signal early in the 150 files.
        while (test::entriesOf(out).isEmpty() && process.state() == QProcess::Running && !limit.hasExpired())
            process.waitForFinished(10);
        QVERIFY2(process.state() == QProcess::Running, "the batch ended before it could be interrupted");
        ::kill(pid_t(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(kPromptMs));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QStringList written = test::entriesOf(out);
        // Every file written counts as started, so not started is 150 minus the outputs: with 3
        // written the message says 147 of 150.
        QCOMPARE(err, QStringLiteral("brimvale-cli: stopped: %1 of %2 files were not started\n")
                          .arg(files - written.size())
                          .arg(files));
        QVERIFY(written.size() < files);
        for (const QString& name : written)
            QCOMPARE(test::strictlyDecodedSize(QDir(out).filePath(name)), QSize(200, 150));
    }

    // A termination request stops the file in progress too: a document of a thousand pages is not
    // finished first, and nothing of it is written.
    void terminationStopsTheFileInProgress()
    {
        QTemporaryDir dir;
        const QString scan = dir.filePath(QStringLiteral("scan.tif"));
        const QString out = dir.filePath(QStringLiteral("out"));
        // A TIFF of 1000 pages, slow enough that the run is still on this one file when the signal
        // comes.
        QVERIFY(test::makePagedTiff(scan, 1000, 96));
        QProcess process;
        process.start(QStringLiteral(BRIMVALE_CLI),
                      {QStringLiteral("--settings"), m_settings, QStringLiteral("--out"), out, scan});
        QVERIFY(process.waitForStarted());
        // Stopped once its worker has the file open (a slow build may still be starting up after a fixed
        // wait, and the file would then be one not started rather than one in progress).
        const QString fds = QStringLiteral("/proc/%1/fd").arg(process.processId());
        auto hasTheFileOpen = [&] {
            // QDir::System is added so that links whose targets are not ordinary files, such as
            // pipes and sockets, are listed too.
            const QFileInfoList open = QDir(fds).entryInfoList(QDir::Files | QDir::System);
            return std::any_of(open.begin(), open.end(),
                               [&](const QFileInfo& fd) { return fd.symLinkTarget() == scan; });
        };
        const QDeadlineTimer opened(kPromptMs);
        // Polls every 5 ms until the scan is open, the program ends, or the wait limit runs out.
        while (!hasTheFileOpen() && process.state() == QProcess::Running && !opened.hasExpired())
            process.waitForFinished(5);
        QVERIFY2(process.state() == QProcess::Running,
                 qPrintable(QStringLiteral("the file was done before it could be stopped: ") +
                            QString::fromUtf8(process.readAllStandardError())));
        ::kill(pid_t(process.processId()), SIGTERM);
        // What is checked is the outcome, not how soon: the step under way when the request came (the
        // header of 96 pages, say) finishes first, which a machine busy with other builds makes slow.
        QVERIFY(process.waitForFinished(4 * kPromptMs));
        // A normal exit with status 1 shows the program caught SIGTERM itself rather than being
        // killed by it.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(QString::fromUtf8(process.readAllStandardError())
                     .contains(QStringLiteral("stopped before it was finished")),
                 "the stopped file is not named");
        // Nothing of the stopped file may remain in "out", not even a partial or temporary file.
        QCOMPARE(test::entriesOf(out), QStringList());
    }

    // A symbolic link where an output is to go is left alone, and the message names that output.
    void symbolicLinkInAnOutputSlotIsNamed_data()
    {
        QTest::addColumn<bool>("intoOut");
        QTest::newRow("BV_ file beside the picture") << false;
        QTest::newRow("file in --out") << true;
    }
    void symbolicLinkInAnOutputSlotIsNamed()
    {
        QFETCH(bool, intoOut);
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 640, 480));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
        QVERIFY(test::writeBytes(elsewhere, "not to be replaced\n"));
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        // The slot is either the BV_ name beside the photo or the photo's name inside --out.
        const QString output = intoOut ? QDir(out).filePath(QStringLiteral("photo.jpg"))
                                       : dir.filePath(QStringLiteral("BV_photo.jpg"));
        // The link points at a text file, so writing through it would change that file's bytes.
        QVERIFY(QFile::link(elsewhere, output));

        QStringList arguments{QStringLiteral("--settings"), m_settings};
        if (intoOut)
            arguments << QStringLiteral("--out") << out;
        const Run run = runCli(arguments << photo);
        QCOMPARE(run.exitCode, 1);
        // The message names the link, says its target is left alone, and names the input whose
        // output it was; status 1.
        QCOMPARE(run.err,
                 QStringLiteral("brimvale-cli: %1: a symbolic link (the file it points to is left as it is) "
                                "(the output of %2)\n")
                     .arg(output, photo));
        QCOMPARE(test::readBytes(elsewhere), QByteArray("not to be replaced\n"));
        // The link itself is neither replaced nor removed.
        QVERIFY(QFileInfo(output).isSymLink());
    }

    // Standard error closed, or standard error or output a pipe whose reader has gone: the messages are
    // lost, the work is not.
    void closedStandardStreamsDoNotStopTheRun_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<bool>("closed");
        QTest::newRow("standard error closed") << int(STDERR_FILENO) << true;
        QTest::newRow("standard error a pipe without a reader") << int(STDERR_FILENO) << false;
        QTest::newRow("report into a pipe without a reader") << int(STDOUT_FILENO) << false;
    }
    void closedStandardStreamsDoNotStopTheRun()
    {
        QFETCH(int, stream);
        QFETCH(bool, closed);
        QTemporaryDir dir;
        // a.jpg is damaged, so the run has a message to write and must exit 1 while b and c are
        // still converted.
        QVERIFY(test::makeDamaged(dir.filePath(QStringLiteral("a.jpg"))));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("b.jpg")), 400, 300));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("c.jpg")), 400, 300));
        // Passed to runCliProcess to prepare the program's standard streams: either close the
        // chosen one or make it a pipe that nobody reads.
        const auto childSetup = [stream, closed] {
            if (closed) {
                ::close(stream);
                return;
            }
            // The read end is closed at once, so any write to the other end fails as a broken
            // pipe.
            int ends[2];
            // A failing pipe() leaves the stream unprepared, and ending with 127 keeps the program
            // from running under the wrong conditions.
            if (::pipe(ends) != 0)
                ::_exit(127);
            ::close(ends[0]);
            ::dup2(ends[1], stream);
            ::close(ends[1]);
            // A broken pipe ends a program unless it says otherwise; the test's own choice is not inherited.
            ::signal(SIGPIPE, SIG_DFL);
            // A blocked SIGPIPE would hide the broken pipe as well, so the signal is unblocked
            // after its default action is restored.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            ::sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);
        };
        // The JSON report gives the standard-output row something to write; one worker keeps the
        // order of the work fixed.
        const Run run = test::runCliProcess({QStringLiteral("--settings"), m_settings,
                                             QStringLiteral("--report"), QStringLiteral("json"),
                                             QStringLiteral("-j"), QStringLiteral("1"), dir.path()},
                                            {}, kPromptMs, childSetup);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        const QDir resized(dir.filePath(QStringLiteral("Brimvale Resized Images")));
        // Both good pictures are written whole at 200 by 150 even though every message is lost.
        QCOMPARE(test::entriesOf(resized.path()),
                 (QStringList{QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}));
        for (const QString& name : test::entriesOf(resized.path()))
            QCOMPARE(test::strictlyDecodedSize(resized.filePath(name)), QSize(200, 150));
    }

    // On a terminal a progress bar is drawn; piped, it is not (checked in convertsAFolder).
    void progressBarOnATerminal()
    {
        // The program draws its bar only on a terminal; util-linux script runs it under one and
        // copies the screen to its own output.
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        // Without script there is no terminal to offer, so the test is skipped rather than failed.
        if (script.isEmpty())
            QSKIP("util-linux script is needed to give the program a terminal");
        QTemporaryDir dir;
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("a.jpg")), 100, 100));
        QVERIFY(test::makePicture(dir.filePath(QStringLiteral("b.jpg")), 100, 100));
        QProcess process;
        // The paths are put inside single quotes because script hands the command to a shell.
        const QString command = QStringLiteral("'%1' --settings '%2' '%3'")
                                    .arg(QStringLiteral(BRIMVALE_CLI), m_settings, dir.path());
        // -q drops script's own lines, -e passes on the program's exit status, -c gives the
        // command, and /dev/null throws away the typescript file.
        process.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
        QVERIFY(process.waitForFinished(60000));
        const QString screen = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 0);
        // The bar's last state names the second picture as 2/2, and the closing line counts both
        // as converted.
        QVERIFY2(screen.contains(QLatin1String("] 2/2 b.jpg")), qPrintable(screen));
        QVERIFY2(screen.contains(QLatin1String("2 of 2 images converted")), qPrintable(screen));
    }
};

BRIMVALE_TEST_MAIN(TestCli)
#include "test_cli.moc"
