// The command line as scripts drive it: names from a list.
#include "clirun.h"

#include <QTemporaryDir>

using namespace brimvale;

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
};

BRIMVALE_TEST_MAIN(TestCliScripts)
#include "test_cliscripts.moc"
