// The command line as scripts drive it: names from a list, a report a program reads, and a batch spread
// over several workers.
#include "clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>

using namespace brimvale;

namespace
{

// The lines of a --report json, each parsed on its own; a line that is no JSON object fails the test.
QList<QJsonObject> reportOf(const QByteArray& out)
{
    QList<QJsonObject> objects;
    QList<QByteArray> lines = out.split('\n');
    if (!out.endsWith('\n'))
        return {}; // every line is finished
    lines.removeLast();
    for (const QByteArray& line : lines) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return {};
        objects.append(document.object());
    }
    return objects;
}

// A report line's fields as the test expects them, in a form QCOMPARE prints.
QStringList fieldsOf(const QJsonObject& object)
{
    QStringList fields;
    for (const char* key : {"source", "target", "status", "reason"})
        fields << QStringLiteral("%1=%2").arg(QLatin1String(key),
                                              object.value(QLatin1String(key)).toString());
    for (const char* key : {"width", "height", "bytes"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        fields << QStringLiteral("%1=%2").arg(
            QLatin1String(key), value.isDouble() ? QString::number(value.toInteger()) : "missing");
    }
    return fields;
}

} // namespace

class TestCliScripts : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    QString m_settings; // width 200, aspect kept, new files, quality 75

  private Q_SLOTS:
    void initTestCase() { m_settings = test::writeSettingsFile(m_dir.path(), "200 150", "n", "75", "1"); }

    // --files-from adds the names of a list (a file, or standard input for "-") to the names given as
    // arguments: one per line, or with --null separated by NUL so that even a newline passes.
    void filesFrom_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("nulls");
        QTest::addColumn<bool>("standardInput");
        QTest::addColumn<bool>("argument"); // one more picture named as an argument
        QTest::newRow("lines") << QStringList{"a b.jpg", " lead.png", "c.jpg"} << false << false << true;
        QTest::newRow("lines, standard input") << QStringList{"a b.jpg", "c.jpg"} << false << true << true;
        QTest::newRow("NUL, a newline in a name")
            << QStringList{"new\nline.jpg", "tab\there.jpg", "plain.gif"} << true << false << true;
        QTest::newRow("NUL, standard input, no argument")
            << QStringList{"new\nline.jpg", "c.jpg"} << true << true << false;
        QTest::newRow("empty list, no argument") << QStringList{} << false << true << false;
    }
    void filesFrom()
    {
        QFETCH(QStringList, listed);
        QFETCH(bool, nulls);
        QFETCH(bool, standardInput);
        QFETCH(bool, argument);
        QTemporaryDir dir;
        QByteArray list;
        QStringList expected;
        for (const QString& name : listed) {
            QVERIFY(test::makePicture(dir.filePath(name), 400, 300));
            list += QFile::encodeName(dir.filePath(name)) + (nulls ? '\0' : '\n');
            expected << QStringLiteral("BV_") + name;
        }
        QStringList arguments{QStringLiteral("--settings"), m_settings};
        if (nulls)
            arguments << QStringLiteral("--null");
        QByteArray input;
        if (standardInput) {
            arguments << QStringLiteral("--files-from") << QStringLiteral("-");
            input = list;
        } else {
            const QString listFile = m_dir.filePath(QStringLiteral("list"));
            QVERIFY(test::writeBytes(listFile, list));
            arguments << QStringLiteral("--files-from") << listFile;
        }
        if (argument) {
            QVERIFY(test::makePicture(dir.filePath(QStringLiteral("argument.jpg")), 400, 300));
            arguments << dir.filePath(QStringLiteral("argument.jpg"));
            expected << QStringLiteral("BV_argument.jpg");
        }

        const test::CliRun run = test::runCliProcess(arguments, input);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.err, QString());
        QStringList outputs = test::entriesOf(dir.path()).filter(QRegularExpression(QStringLiteral("^BV_")));
        expected.sort();
        QCOMPARE(outputs, expected);
        for (const QString& name : outputs)
            QCOMPARE(test::decodedSize(dir.filePath(name)), QSize(200, 150));
    }

    // Names are bytes: one in a list that is not valid UTF-8 is refused, and a file whose name holds the
    // replacement character that name would turn into as text is never touched in its place.
    void listedNameThatIsNotUtf8IsRefused()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray odd = folder + "/caf\xE9.jpg"; // Latin-1, as an old camera card may have it
        const QString lookalike = dir.filePath(QStringLiteral("caf\uFFFD.jpg")); // what it becomes as text
        QVERIFY(test::makePicture(QFile::decodeName(folder + "/tmp.jpg"), 400, 300));
        QVERIFY(::rename((folder + "/tmp.jpg").constData(), odd.constData()) == 0);
        QVERIFY(test::makePicture(lookalike, 400, 300));
        const QByteArray lookalikeBytes = test::readBytes(lookalike);
        const QString listFile = m_dir.filePath(QStringLiteral("odd-list"));
        QVERIFY(test::writeBytes(listFile, odd + '\0'));

        const test::CliRun run =
            test::runCliProcess({QStringLiteral("--settings"), m_settings, QStringLiteral("--modify"),
                                 QStringLiteral("--null"), QStringLiteral("--files-from"), listFile});
        // Refused on its own: the run goes on (here with nothing else to do) and reports it not converted.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("is not valid UTF-8")), qPrintable(run.err));
        QCOMPARE(test::readBytes(lookalike), lookalikeBytes);
        struct stat st {
        };
        QVERIFY(::stat(odd.constData(), &st) == 0);
        QCOMPARE(st.st_size, qint64(QFileInfo(lookalike).size()));
    }

    // --report json: one JSON object per file on standard output, one per line, in file order; names with
    // quotes, backslashes and control characters read back exactly. Messages stay on standard error.
    void jsonReport()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        const QString odd = dir.filePath(QStringLiteral("say \"hi\"\\\n\t.png"));
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(odd, 300, 600));
        QVERIFY(test::makeDamaged(cut));
        QVERIFY(test::makePicture(photo, 640, 480));

        const test::CliRun run =
            test::runCliProcess({QStringLiteral("--settings"), m_settings, QStringLiteral("--report"),
                                 QStringLiteral("json"), QStringLiteral("--out"), out, odd, cut, photo});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QStringLiteral("brimvale-cli: %1: damaged or incomplete picture\n").arg(cut));
        const QList<QJsonObject> report = reportOf(run.outBytes);
        QVERIFY2(report.size() == 3, run.outBytes.constData());
        const QString oddOut = QDir(out).filePath(QFileInfo(odd).fileName());
        const QString photoOut = QDir(out).filePath(QStringLiteral("photo.jpg"));
        QCOMPARE(fieldsOf(report[0]),
                 (QStringList{"source=" + odd, "target=" + oddOut, "status=converted", "reason=", "width=200",
                              "height=400", "bytes=" + QString::number(QFileInfo(oddOut).size())}));
        QCOMPARE(fieldsOf(report[1]),
                 (QStringList{"source=" + cut, "target=" + QDir(out).filePath(QStringLiteral("cut.jpg")),
                              "status=not converted", "reason=damaged or incomplete picture", "width=0",
                              "height=0", "bytes=0"}));
        QCOMPARE(fieldsOf(report[2]), (QStringList{"source=" + photo, "target=" + photoOut,
                                                   "status=converted", "reason=", "width=200", "height=150",
                                                   "bytes=" + QString::number(QFileInfo(photoOut).size())}));
        QVERIFY(QFileInfo(photoOut).size() > 0);
        QCOMPARE(test::decodedSize(oddOut), QSize(200, 400));
    }

    // Every line names each of its keys exactly once, whatever became of the file: a reader that keeps the
    // first of two equal keys, or the last, must not see different reports.
    void jsonReportNamesEachKeyOnce()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        const QString atSize = dir.filePath(QStringLiteral("atsize.jpg")); // already 200 by 150: a copy
        const QString larger = dir.filePath(QStringLiteral("larger.jpg"));
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        QVERIFY(test::makePicture(atSize, 200, 150));
        QVERIFY(test::makePicture(larger, 640, 480));
        QVERIFY(test::makeDamaged(cut));

        const test::CliRun run =
            test::runCliProcess({QStringLiteral("--settings"), m_settings, QStringLiteral("--report"),
                                 QStringLiteral("json"), QStringLiteral("--out"), out, atSize, larger, cut});
        QCOMPARE(run.exitCode, 1);
        QList<QByteArray> lines = run.outBytes.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), 3);
        // The names read from the text itself: a parsed object would already have merged repeated keys.
        static const QRegularExpression key(QStringLiteral("\"([a-z]+)\":"));
        const QStringList expectedKeys{"bytes",  "code",   "dropped", "height", "note",
                                       "reason", "source", "status",  "target", "width"};
        const QStringList notes{"already at size", "", ""};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QStringList keys;
            for (const QRegularExpressionMatch& match : key.globalMatch(QString::fromUtf8(lines[i])))
                keys << match.captured(1);
            keys.sort();
            QCOMPARE(keys, expectedKeys);
            QCOMPARE(reportOf(lines[i] + '\n').value(0).value(QLatin1String("note")).toString(), notes[i]);
        }
    }

    // Each file not converted carries a code a script can test, the same whatever language the reason is
    // written in; a converted file's code is empty.
    void reportCodesNameEachReason()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        const QString text = dir.filePath(QStringLiteral("notes.jpg"));
        const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
        const QString twin = dir.filePath(QStringLiteral("b/photo.png")); // the same output name as photo
        QVERIFY(test::makePicture(photo, 640, 480));
        QVERIFY(test::makeDamaged(cut));
        QVERIFY(test::writeBytes(text, "just words, no picture\n"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("b"))));
        QVERIFY(test::makePicture(twin, 640, 480));

        const QStringList codes{"", "damaged", "not-a-picture", "missing", "name-collision"};
        for (const char* language : {"en", "de"}) {
            const QByteArray before = qgetenv("LANGUAGE");
            qputenv("LANGUAGE", language);
            const test::CliRun run = test::runCliProcess(
                {QStringLiteral("--settings"), m_settings, QStringLiteral("--report"), QStringLiteral("json"),
                 QStringLiteral("--format"), QStringLiteral("jpg"), QStringLiteral("--out"), out, photo, cut,
                 text, missing, twin});
            qputenv("LANGUAGE", before);
            const QList<QJsonObject> report = reportOf(run.outBytes);
            QVERIFY2(report.size() == codes.size(), run.outBytes.constData());
            for (qsizetype i = 0; i < codes.size(); ++i) {
                QCOMPARE(report[i].value(QLatin1String("code")).toString(), codes[i]);
                QCOMPARE(report[i].value(QLatin1String("reason")).toString().isEmpty(), codes[i].isEmpty());
            }
            QVERIFY(QDir(out).removeRecursively());
        }
    }

    // The same inputs and settings give the same bytes on every run, however the work is shared: a file
    // converted again elsewhere is the same file.
    void outputsAreTheSameOnEveryRun()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in"));
        QVERIFY(QDir().mkpath(in));
        const QStringList names{"a.jpg", "b.png", "c.gif", "d.tif", "e.bmp"};
        for (const QString& name : names)
            QVERIFY(test::makePicture(QDir(in).filePath(name), 500, 400));
        for (const char* run : {"1", "2"}) {
            const test::CliRun result = test::runCliProcess(
                {QStringLiteral("--settings"), m_settings, QStringLiteral("-j"), QLatin1String(run),
                 QStringLiteral("--out"), dir.filePath(QLatin1String("out") + QLatin1String(run)), in});
            QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        }
        QCOMPARE(test::entriesOf(dir.filePath(QStringLiteral("out1"))), names);
        for (const QString& name : names) {
            const QByteArray first =
                test::readBytes(QDir(dir.filePath(QStringLiteral("out1"))).filePath(name));
            QVERIFY(!first.isEmpty());
            QVERIFY2(first == test::readBytes(QDir(dir.filePath(QStringLiteral("out2"))).filePath(name)),
                     qPrintable(name));
        }
    }

    // The recipe in docs/commandline.md for several machines, with GNU parallel's local workers standing in
    // for the hosts: every file converted once, each run's report on its own lines, the bytes those of one
    // plain run.
    void parallelRecipe()
    {
        const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
        if (parallel.isEmpty())
            QSKIP("GNU parallel is needed (scripts/deps.sh installs it)");
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in"));
        QVERIFY(QDir().mkpath(in));
        QStringList names;
        for (int i = 0; i < 7; ++i)
            names << QStringLiteral("p%1.jpg").arg(i);
        names << QStringLiteral("new\nline.jpg") << QStringLiteral("it's $HOME.png");
        for (const QString& name : names)
            QVERIFY(test::makePicture(QDir(in).filePath(name), 400, 300));
        const QString spread = dir.filePath(QStringLiteral("spread"));
        const QString report = dir.filePath(QStringLiteral("report.jsonl"));

        // Two workers on this machine in place of "-S 1/host1,1/host2", three files per command.
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        shell.start(
            QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "find in -maxdepth 1 -type f -print0 | '%1' -0 --will-cite -S 2/: -n 3 '%2' --settings "
                 "'%3' --out spread --report json > report.jsonl")
                 .arg(parallel, QStringLiteral(BRIMVALE_CLI), m_settings)});
        QVERIFY(shell.waitForFinished(120000));
        QVERIFY2(shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0,
                 shell.readAllStandardError().constData());

        const QList<QJsonObject> lines = reportOf(test::readBytes(report));
        QCOMPARE(lines.size(), names.size());
        QStringList reported;
        for (const QJsonObject& line : lines) {
            QCOMPARE(line.value(QLatin1String("status")).toString(), QStringLiteral("converted"));
            reported << QFileInfo(line.value(QLatin1String("source")).toString()).fileName();
        }
        reported.sort();
        names.sort();
        QCOMPARE(reported, names);

        const QString plain = dir.filePath(QStringLiteral("plain"));
        const test::CliRun once = test::runCliProcess(
            {QStringLiteral("--settings"), m_settings, QStringLiteral("--out"), plain, in});
        QVERIFY2(once.exitCode == 0, qPrintable(once.err));
        QCOMPARE(test::entriesOf(spread), test::entriesOf(plain));
        for (const QString& name : names)
            QVERIFY2(test::readBytes(QDir(spread).filePath(name)) ==
                         test::readBytes(QDir(plain).filePath(name)),
                     qPrintable(name));
    }
};

BRIMVALE_TEST_MAIN(TestCliScripts)
#include "test_cliscripts.moc"
