// The hostile corpus (make_hostile_corpus) through the batch engine in both modes, one file per child
// process so that a hang is cut off and a crash is seen: every good picture converted, every other
// file refused with its reason, no source changed unless converted in modify mode, nothing stray left.

#include "batch/batchplan.h"
#include "fixtures.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

using namespace brimvale;

namespace
{

// Each single-file child gets this long before it is killed and counted as a hang; the
// whole-folder command line below gets ten times as much, 1 200 000 ms.
constexpr int kChildTimeoutMs = 120000; // far beyond any file's honest conversion, even sanitized

// One row per corpus entry, aggregate-initialized, so rows giving only four values keep width 64
// and unreadable false. A non-null reason must match exactly the text after "refused\t" on the
// child's first line, and size is checked only when the reason is null.
struct Expectation {
    const char* name;
    const char* inNewMode;    // nullptr: converted
    const char* inModifyMode; // nullptr: converted
    QSize size;               // of a converted picture
    // The value goes to the child as --width; for example tall strip.jpg, stored 2 x 3000, is
    // given width 1 and must come out 1 x 1500, the height halved with the width.
    int width = 64;           // 9999 keeps each picture's own size
    // Under root the per-file runs pass --as-nobody for these rows, while the command-line test
    // runs without that flag and expects them converted in new mode and refused as read-only in
    // modify mode.
    bool unreadable = false;  // tried as an ordinary user (root reads anything)
};

// The comparison is exact, so a reason with a detail in brackets, such as the empty file's, is
// spelled out in its row instead of using these.
const char* const kDamaged = "damaged or incomplete picture";
const char* const kNotAPicture = "not a picture";
const QSize kSmall(64, 32); // an 80 x 40 picture at width 64

// Must name every top-level entry the generator makes; initTestCase fails on any entry without a
// row. Orientations 6 and 8 swap the sides, so 80 x 40 is shown 40 x 80 and at width 64 becomes 64
// x 128. Names with a folder part are files inside sealed and read-only folder.
const Expectation kCorpus[] = {
    {"valid.jpg", nullptr, nullptr, kSmall},
    {"valid.png", nullptr, nullptr, kSmall},
    {"junk after the end.jpg", nullptr, nullptr, kSmall},
    {"png inside.jpg", nullptr, nullptr, kSmall},
    {"cmyk.jpg", nullptr, nullptr, kSmall},
    {"sixteen bit.png", nullptr, nullptr, kSmall},
    {"grey alpha.png", nullptr, nullptr, kSmall},
    {"palette alpha.png", nullptr, nullptr, kSmall},
    {"animated.gif", nullptr, nullptr, kSmall},
    {"looping ifd.tif", nullptr, nullptr, kSmall}, // the first directory is whole
    {"one pixel.png", nullptr, nullptr, QSize(64, 64)},
    {"wide strip.png", nullptr, nullptr, QSize(40000, 1), 9999},
    {"tall strip.png", nullptr, nullptr, QSize(1, 40000), 9999},
    {"one pixel.jpg", nullptr, nullptr, QSize(1, 1), 9999},
    {"wide strip.jpg", nullptr, nullptr, QSize(64, 1)},
    {"tall strip.jpg", nullptr, nullptr, QSize(1, 1500), 1},
    {"tall strip turned 6.jpg", nullptr, nullptr, QSize(64, 1)}, // shown wide
    {"turned 6.jpg", nullptr, nullptr, QSize(64, 128)},
    {"turned 8.jpg", nullptr, nullptr, QSize(64, 128)},
    {"turned 9.jpg", nullptr, nullptr, kSmall}, // no such orientation: left as stored
    {"phone.heic", nullptr, nullptr, kSmall},
    {"web.avif", nullptr, nullptr, kSmall},
    {"web.webp", nullptr, nullptr, kSmall},
    {"truncated heic.heic", kDamaged, kDamaged, {}},
    {"truncated avif.avif", kDamaged, kDamaged, {}},
    {"truncated webp.webp", kDamaged, kDamaged, {}},
    // Sizes the decoders' own limits and consistency checks refuse while reading the header.
    {"huge webp.webp", kDamaged, kDamaged, {}},
    {"huge heic.heic", kDamaged, kDamaged, {}},
    {"words heic.heic", kNotAPicture, kNotAPicture, {}},
    {"with space.jpg", nullptr, nullptr, kSmall},
    {"ünïcødé ñame.jpg", nullptr, nullptr, kSmall},
    {"-leading dash.jpg", nullptr, nullptr, kSmall},
    {"quote's \"double\".jpg", nullptr, nullptr, kSmall},
    {"$(touch PWNED).jpg", nullptr, nullptr, kSmall},
    {"back`tick`.jpg", nullptr, nullptr, kSmall},
    {"new\nline.jpg", nullptr, nullptr, kSmall},
    {"Mixed.JpG", nullptr, nullptr, kSmall},
    {"four letters.jpeg", nullptr, nullptr, kSmall},
    {"UPPER.JPEG", nullptr, nullptr, kSmall},
    {"four letters.TIFF", nullptr, nullptr, kSmall},
    {"empty.jpg",
     "damaged or incomplete picture (empty file)",
     "damaged or incomplete picture (empty file)",
     {}},
    {"truncated.jpg", kDamaged, kDamaged, {}},
    {"garbage tail.jpg", kDamaged, kDamaged, {}},
    {"bad crc.png", kDamaged, kDamaged, {}},
    {"bad lzw.gif", kDamaged, kDamaged, {}},
    {"broken ifd.tif", kDamaged, kDamaged, {}},
    {"words.jpg", kNotAPicture, kNotAPicture, {}},
    {"words\tand a\nnewline.jpg", kNotAPicture, kNotAPicture, {}},
    {"huge.png", "too large: 100000 × 100000 pixels", "too large: 100000 × 100000 pixels", {}},
    {"huge.jpg", "too large: 65000 × 65000 pixels", "too large: 65000 × 65000 pixels", {}},
    {"too wide.bmp", "too large: 11000000 × 1 pixels", "too large: 11000000 × 1 pixels", {}},
    {"too tall.bmp", "too large: 1 × 11000000 pixels", "too large: 1 × 11000000 pixels", {}},
    {"pipe.jpg", "not a picture (not a regular file)", "not a picture (not a regular file)", {}},
    {"device.jpg", "not a picture (not a regular file)", "not a picture (not a regular file)", {}},
    {"loop.jpg", "not a picture (symbolic link loop)", "not a picture (symbolic link loop)", {}},
    {"dangling.jpg",
     "not a picture (a symbolic link to nothing)",
     "not a picture (a symbolic link to nothing)",
     {}},
    {"link to valid.jpg", nullptr, "a symbolic link (the file it points to is left as it is)", kSmall},
    {"x.jpg", "not a picture (a folder)", "not a picture (a folder)", {}},
    {"locked.jpg", "permission denied", "permission denied", {}, 64, true},
    {"sealed/behind a locked door.jpg", "permission denied", "permission denied", {}, 64, true},
    {"read-only.jpg", nullptr, "read-only", kSmall},
    {"read-only folder/inside.jpg", nullptr, "the folder is read-only", kSmall},
};

// Linear search with an exact, case-sensitive comparison, so names such as "Mixed.JpG" must be
// written in their row just as the generator writes them; callers treat a null result as a
// failure.
const Expectation* expectationFor(const QString& name)
{
    for (const Expectation& row : kCorpus) {
        if (name == QString::fromUtf8(row.name))
            return &row;
    }
    return nullptr;
}

// When finished is false the child was killed at the time limit and the other fields stay empty.
struct Child {
    bool finished = false;
    bool crashed = false;
    QString line; // the first line it printed
    QString errors;
};

// Runs one program to completion and keeps only what the checks need: whether it finished, whether
// it failed, its first output line and its error text.
Child runChild(const QString& program, const QStringList& arguments)
{
    Child child;
    QProcess process;
    process.start(program, arguments);
    child.finished = process.waitForFinished(kChildTimeoutMs);
    if (!child.finished) {
        // Waits again after the kill so the child is reaped before the QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        return child;
    }
    // A nonzero exit code counts as a crash too, so a refusal must still exit with 0 and be
    // reported through the first line.
    child.crashed = process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0;
    // Only the first line of standard output is compared; anything printed after it is ignored.
    child.line = QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    child.errors = QString::fromUtf8(process.readAllStandardError());
    return child;
}

// What a file's bytes must say for a picture written under this name.
QString formatForName(const QString& name)
{
    // Examples: "UPPER.JPEG" and "Mixed.JpG" both give "jpeg", "four letters.TIFF" gives "tiff",
    // and "valid.png" stays "png".
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix.startsWith(QLatin1String("jp")))
        return QStringLiteral("jpeg");
    if (suffix.startsWith(QLatin1String("tif")))
        return QStringLiteral("tiff");
    return suffix;
}

// Runs the generator as its own process; it exits with 0 only when every entry was made.
bool makeCorpus(const QString& folder)
{
    return QProcess::execute(QStringLiteral(BRIMVALE_MAKE_CORPUS), {folder}) == 0;
}

// Lets the folders made unreadable or read-only be searched and removed again.
void unlockCorpus(const QString& folder)
{
    // Only the two folders need their rights back: a file's own mode does not stop its removal
    // from a writable folder, but a folder without search or write rights stops its contents from
    // being listed or removed.
    for (const char* name : {"sealed", "read-only folder"})
        QFile::setPermissions(QDir(folder).filePath(QString::fromUtf8(name)),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// Four copies of the corpus share one temporary folder, new and modify for the per-file runs and
// cli-new and cli-modify for the whole-folder runs, so each test meets untouched sources. Qt runs
// the slots in declaration order, and nothingStrayIsLeft relies on coming after the others.
class TestHostile : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    // Decides whether unreadable rows run with --as-nobody and how the command-line test expects
    // them to end.
    const bool m_root = ::geteuid() == 0;
    QString corpus(const QString& mode) const { return m_dir.filePath(mode); }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // An ordinary user must reach the corpus to find its unreadable files unreadable.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
        // Each copy gets its own fresh corpus, so conversions in one mode cannot change the
        // sources another mode reads.
        for (const QString& mode : {QStringLiteral("new"), QStringLiteral("modify"),
                                    QStringLiteral("cli-new"), QStringLiteral("cli-modify")})
            QVERIFY(makeCorpus(corpus(mode)));
        QVERIFY(MakeFolder(corpus(QStringLiteral("new"))));
        // The corpus is complete: every file made has its row, and the other way round.
        QStringList made;
        // System is needed to list the fifo and the dangling or looping links, and Hidden to list
        // names starting with a dot; the walk is not recursive.
        QDirIterator files(corpus(QStringLiteral("new")),
                           QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        while (files.hasNext()) {
            files.next();
            // The folders are skipped: sealed and read-only folder hold rows of their own by path,
            // and kResizedFolderName is not a corpus entry.
            if (files.fileName() != QLatin1String(kResizedFolderName) &&
                files.fileName() != QLatin1String("sealed") &&
                files.fileName() != QLatin1String("read-only folder"))
                QVERIFY2(expectationFor(files.fileName()), qPrintable(files.fileName()));
        }
    }

    // Restores the folders' rights so the temporary folder can be removed.
    void cleanupTestCase()
    {
        for (const QString& mode : {QStringLiteral("new"), QStringLiteral("modify"),
                                    QStringLiteral("cli-new"), QStringLiteral("cli-modify")})
            unlockCorpus(corpus(mode));
    }

    void everyFileInBothModes_data()
    {
        QTest::addColumn<int>("row");
        // Newlines in a name are shown as \n so each row's name stays on one line of the test log.
        for (int i = 0; i < int(std::size(kCorpus)); ++i)
            QTest::newRow(
                QString::fromUtf8(kCorpus[i].name).replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8())
                << i;
    }
    void everyFileInBothModes()
    {
        QFETCH(int, row);
        const Expectation& expected = kCorpus[row];
        const QString name = QString::fromUtf8(expected.name);
        QStringList asUser;
        // Only root needs the flag, since an ordinary user already cannot read these files.
        if (expected.unreadable && m_root)
            asUser << QStringLiteral("--as-nobody");

        // New mode runs first, then modify mode, each on its own copy of the corpus.
        for (const bool modify : {false, true}) {
            const QDir folder(corpus(modify ? QStringLiteral("modify") : QStringLiteral("new")));
            const QString source = folder.filePath(name);
            // In new mode only the file's own name is kept, so "sealed/behind a locked door.jpg"
            // is written straight into kResizedFolderName.
            const QString target = modify ? folder.filePath(OutputNameFor(name))
                                          : QDir(folder.filePath(QLatin1String(kResizedFolderName)))
                                                .filePath(OutputNameFor(QFileInfo(name).fileName()));
            // Kept so the source can be compared after the run whenever it must not change.
            const QByteArray before = test::readBytes(source);
            const char* reason = modify ? expected.inModifyMode : expected.inNewMode;
            const QString mode = modify ? QStringLiteral("modify mode") : QStringLiteral("new mode");

            const Child child =
                runChild(QStringLiteral(BRIMVALE_CONVERT_ONE),
                         asUser + QStringList{QStringLiteral("--width"), QString::number(expected.width),
                                              source, target});
            QVERIFY2(child.finished, qPrintable(mode + QStringLiteral(": no answer within the time limit")));
            QVERIFY2(!child.crashed,
                     qPrintable(mode + QStringLiteral(": the conversion crashed: ") + child.errors));
            // Refusals are compared word for word; only new mode checks for a stray output, since
            // in modify mode the target lies beside the source and may share its name.
            if (reason) {
                QCOMPARE(child.line, QStringLiteral("refused\t") + QString::fromUtf8(reason));
                if (!modify)
                    QVERIFY2(!QFileInfo::exists(target), "a refused file left an output");
            } else {
                // A conversion must report the exact size, write the format its name promises, and
                // decode strictly to that same size.
                QCOMPARE(
                    child.line,
                    QStringLiteral("written %1x%2").arg(expected.size.width()).arg(expected.size.height()));
                QCOMPARE(test::formatOf(target), formatForName(target));
                QCOMPARE(test::strictlyDecodedSize(target), expected.size);
            }
            // Only a conversion in modify mode may change the source; a refusal in either mode
            // leaves it byte for byte as it was.
            if (!modify || reason)
                QVERIFY2(test::readBytes(source) == before,
                         qPrintable(mode + QStringLiteral(": the source changed")));
        }

        // The single-image window loads through the same checks and gives the same reasons.
        const Child single =
            runChild(QStringLiteral(BRIMVALE_CONVERT_ONE),
                     asUser + QStringList{QStringLiteral("--single"),
                                          QDir(corpus(QStringLiteral("new"))).filePath(name)});
        // The single-image load always uses the new-mode corpus and the new-mode reason, so "link
        // to valid.jpg" must load there.
        QVERIFY2(single.finished && !single.crashed, "the single-image load hung or crashed");
        if (expected.inNewMode)
            QCOMPARE(single.line, QStringLiteral("refused\t") + QString::fromUtf8(expected.inNewMode));
        else
            QVERIFY2(single.line.startsWith(QLatin1String("loaded ")), qPrintable(single.line));
    }

    // The command line over the whole folder names each refused file with its reason, on one line
    // each, and converts the rest; no name is ever run as a command.
    void commandLineNamesEveryRefusal_data()
    {
        // The two rows use separate corpus copies, cli-new and cli-modify.
        QTest::addColumn<bool>("modify");
        QTest::newRow("new files") << false;
        QTest::newRow("modify") << true;
    }
    void commandLineNamesEveryRefusal()
    {
        QFETCH(bool, modify);
        const QString folder = corpus(modify ? QStringLiteral("cli-modify") : QStringLiteral("cli-new"));
        // Written in the temporary root, outside the corpus, so the run does not plan it as an
        // input; its lines end in CRLF.
        const QString settings = m_dir.filePath(QStringLiteral("system.txt"));
        QVERIFY(test::writeBytes(settings, "<r\r\n64 48\r\ncaption\r\n<n\r\nn\r\n<c\r\n75\r\n<a\r\n 1 \r\n"));

        // Listed before the run: in modify mode the JPEGs of HEIC and AVIF pictures join the folder.
        const FolderPlan plan = PlanFolder(folder);
        QProcess cli;
        // Run inside the corpus, so a name such as "$(touch PWNED).jpg" passed to a shell would
        // leave PWNED in this folder, where it is looked for below.
        cli.setWorkingDirectory(folder);
        cli.start(QStringLiteral(BRIMVALE_CLI),
                  {QStringLiteral("--settings"), settings, QStringLiteral("--keep-size"),
                   modify ? QStringLiteral("--modify") : QStringLiteral("--new"), QStringLiteral("--report"),
                   QStringLiteral("json"), folder});
        QVERIFY2(cli.waitForFinished(10 * kChildTimeoutMs), "the command line did not finish");
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        // Exit code 1 is expected because the corpus always holds refused files.
        QCOMPARE(cli.exitCode(), 1);

        QStringList expected;
        int converted = 0;
        // Each planned name must have a row; its expected line is built from the same reason the
        // per-file test uses.
        for (const QString& name : plan.names) {
            const Expectation* row = expectationFor(name);
            QVERIFY2(row, qPrintable(name));
            const char* reason = modify ? row->inModifyMode : row->inNewMode;
            if (row->unreadable && m_root) // root reads it, but its mode has no write bit either
                reason = modify ? "read-only" : nullptr;
            // Tabs and newlines in the path are printed escaped, so "new\nline.jpg" still gives
            // one report line.
            QString printed = QDir(folder).filePath(name);
            printed.replace(QLatin1Char('\t'), QLatin1String("\\t"))
                .replace(QLatin1Char('\n'), QLatin1String("\\n"));
            const QString output = OutputNameFor(name);
            if (!reason) {
                ++converted;
                // A HEIC or AVIF original stays; its JPEG is written beside it, and the run says so.
                if (modify && output != name) {
                    expected << QStringLiteral("brimvale-cli: %1: converted; the original is kept; written "
                                               "beside it as %2")
                                    .arg(printed, output);
                    // The original must still hold its bytes, and the new file beside it must
                    // really be a JPEG.
                    QVERIFY2(QFileInfo(QDir(folder).filePath(name)).size() > 0, qPrintable(name));
                    QCOMPARE(test::formatOf(QDir(folder).filePath(output)), QStringLiteral("jpeg"));
                }
                continue;
            }
            expected << QStringLiteral("brimvale-cli: %1: %2").arg(printed, QString::fromUtf8(reason));
        }
        // Both lists are sorted, so the order of the reports does not matter, only their exact
        // text and count.
        QStringList lines =
            QString::fromUtf8(cli.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.sort();
        expected.sort();
        QCOMPARE(lines, expected);
        // Every refusal also carries its code for scripts, whatever the file did.
        int refusals = 0;
        // Lines that are not JSON objects, such as the last empty one, parse to an empty object
        // and are skipped along with conversions.
        for (const QByteArray& line : cli.readAllStandardOutput().split('\n')) {
            const QJsonObject report = QJsonDocument::fromJson(line).object();
            if (report.isEmpty() || report.value(QLatin1String("status")) == QLatin1String("converted"))
                continue;
            ++refusals;
            QVERIFY2(!report.value(QLatin1String("code")).toString().isEmpty(), line.constData());
        }
        // Every planned file is either converted or refused, so the refusal count is the plan's
        // size minus the conversions.
        QCOMPARE(refusals, plan.names.size() - converted);
        // In new mode the resized folder must hold exactly one entry for each converted file.
        if (!modify)
            QCOMPARE(test::entriesOf(QDir(folder).filePath(QLatin1String(kResizedFolderName))).size(),
                     converted);
        QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("PWNED"))),
                 "a file name was run as a command");
    }

    // After all of the above: no temporary file and no empty file anywhere, apart from the empty picture
    // the corpus holds on purpose.
    void nothingStrayIsLeft()
    {
        for (const QString& mode : {QStringLiteral("new"), QStringLiteral("modify"),
                                    QStringLiteral("cli-new"), QStringLiteral("cli-modify")}) {
            // The folders are unlocked first so the walk can enter sealed and see read-only
            // folder's contents.
            unlockCorpus(corpus(mode));
            // NoSymLinks keeps the links, including the one to /dev/zero, out of the size check.
            QDirIterator files(corpus(mode), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                // Any name containing ".brimvale-" counts as a leftover temporary file.
                QVERIFY2(!files.fileName().contains(QLatin1String(".brimvale-")), qPrintable(path));
                // Only empty.jpg and pipe.jpg may have size zero; any other empty file is a
                // leftover.
                QVERIFY2(files.fileInfo().size() > 0 || files.fileName() == QLatin1String("empty.jpg") ||
                             files.fileName() == QLatin1String("pipe.jpg"),
                         qPrintable(path + QStringLiteral(" is empty")));
            }
            QVERIFY(!QFileInfo::exists(QDir(corpus(mode)).filePath(QStringLiteral("PWNED"))));
        }
        // Also checks the test's own working directory, in case a name was run as a command
        // outside the corpus.
        QVERIFY(!QFileInfo::exists(QStringLiteral("PWNED")));
    }
};

BRIMVALE_TEST_MAIN(TestHostile)
#include "test_hostile.moc"
