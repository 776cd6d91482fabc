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
        if (note == QLatin1String("already at size"))
            QCOMPARE(test::readBytes(output), test::readBytes(photo));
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
