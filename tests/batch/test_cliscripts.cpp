// The command line as scripts drive it: names from a list, and a report a program reads.
#include "clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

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
};

BRIMVALE_TEST_MAIN(TestCliScripts)
#include "test_cliscripts.moc"
