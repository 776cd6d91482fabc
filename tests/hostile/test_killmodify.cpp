// brimvale-cli --modify killed with SIGKILL at random moments: after every kill each original is either
// byte for byte what it was or a complete converted picture whose old bytes are in the Trash, and the
// next run leaves no temporary file.
// BRIMVALE_KILLS sets the number of kills (scripts/kill-test.sh asks for 1000).

#include "fixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <map>

using namespace brimvale;

namespace
{

constexpr int kWidth = 100;

struct Picture {
    QString name;
    QSize size;      // of the original
    QSize converted; // at kWidth, aspect kept
};

const Picture kPictures[] = {
    {QStringLiteral("camera.jpg"), QSize(640, 480), QSize(100, 75)},
    {QStringLiteral("Screen Shot 100%2 %1.PNG"), QSize(480, 320), QSize(100, 67)},
    {QStringLiteral("scan.tiff"), QSize(400, 500), QSize(100, 125)},
    {QStringLiteral("anim.gif"), QSize(300, 200), QSize(100, 67)},
    {QStringLiteral("photo.jpeg"), QSize(800, 600), QSize(100, 75)},
    {QStringLiteral("icon.bmp"), QSize(200, 200), QSize(100, 100)},
};

// Decodes every pixel with damaged data counting as an error, so a half-written file cannot pass.
QStringList temporariesIn(const QString& folder)
{
    return test::entriesOf(folder).filter(QStringLiteral(".brimvale-"));
}

// The bytes the Trash keeps for each original path, read through the .trashinfo files as a file manager
// restores them.
std::multimap<QString, QByteArray> trashedBytes(const QString& trash)
{
    std::multimap<QString, QByteArray> kept;
    const QDir info(trash + QStringLiteral("/info"));
    for (const QString& name : info.entryList(QDir::Files)) {
        for (const QByteArray& line : test::readBytes(info.filePath(name)).split('\n')) {
            if (line.startsWith("Path="))
                kept.emplace(QFile::decodeName(QByteArray::fromPercentEncoding(line.mid(5))),
                             test::readBytes(trash + QStringLiteral("/files/") + name.chopped(10)));
        }
    }
    return kept;
}

bool inTrash(const std::multimap<QString, QByteArray>& kept, const QString& path, const QByteArray& bytes)
{
    const auto [from, to] = kept.equal_range(path);
    return std::any_of(from, to, [&](const auto& entry) { return entry.second == bytes; });
}

} // namespace

class TestKillModify : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    std::map<QString, QByteArray> m_originals;
    QString m_settings;

    QString work() const { return m_dir.filePath(QStringLiteral("work")); }
    QString trash() const { return m_dir.filePath(QStringLiteral("data/Trash")); }
    QStringList arguments() const
    {
        return {QStringLiteral("--settings"), m_settings,
                QStringLiteral("--modify"),   QStringLiteral("--width"),
                QString::number(kWidth),      QStringLiteral("-j"),
                QStringLiteral("2"),          work()};
    }

    void restoreOriginals()
    {
        QDir(work()).removeRecursively();
        QDir(trash()).removeRecursively();
        QDir().mkpath(work());
        for (const auto& [name, bytes] : m_originals)
            QVERIFY(test::writeBytes(QDir(work()).filePath(name), bytes));
    }

    // Every file is its original or a complete picture at the converted size, in its own format, with
    // the original's bytes in the Trash.
    void checkEveryFile(int kill)
    {
        const auto kept = trashedBytes(trash());
        for (const Picture& picture : kPictures) {
            const QString path = QDir(work()).filePath(picture.name);
            const QByteArray bytes = test::readBytes(path);
            if (bytes == m_originals[picture.name])
                continue;
            const QString format =
                test::formatOf(QDir(m_dir.path()).filePath(QStringLiteral("pristine/") + picture.name));
            QVERIFY2(test::formatOf(path) == format && test::strictlyDecodedSize(path) == picture.converted,
                     qPrintable(QStringLiteral(
                                    "kill %1: %2 is neither the original nor a complete converted picture "
                                    "(%3 bytes)")
                                    .arg(kill)
                                    .arg(picture.name)
                                    .arg(bytes.size())));
            QVERIFY2(
                inTrash(kept, path, m_originals[picture.name]),
                qPrintable(QStringLiteral("kill %1: %2 was replaced, but its old bytes are not in the Trash")
                               .arg(kill)
                               .arg(picture.name)));
        }
    }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The runs' home Trash: on the same file system as the pictures, so the originals are linked there.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        const QString pristine = m_dir.filePath(QStringLiteral("pristine"));
        QDir().mkpath(pristine);
        for (const Picture& picture : kPictures) {
            const QString path = QDir(pristine).filePath(picture.name);
            QVERIFY(test::makePicture(path, picture.size.width(), picture.size.height()));
            m_originals[picture.name] = test::readBytes(path);
        }
        m_settings = m_dir.filePath(QStringLiteral("system.txt"));
        QVERIFY(
            test::writeBytes(m_settings, "<r\r\n100 75\r\ncaption\r\n<n\r\nm\r\n<c\r\n80\r\n<a\r\n 1 \r\n"));
    }

    void killedRunsNeverDamageAnOriginal()
    {
        const int kills = qEnvironmentVariableIsSet("BRIMVALE_KILLS")
                              ? qEnvironmentVariableIntValue("BRIMVALE_KILLS")
                              : 200;
        QVERIFY(kills > 0);

        // How long a whole run takes here, so the kills fall anywhere inside one.
        restoreOriginals();
        QElapsedTimer clock;
        clock.start();
        QProcess whole;
        whole.start(QStringLiteral(BRIMVALE_CLI), arguments());
        QVERIFY(whole.waitForFinished(120000));
        QCOMPARE(whole.exitCode(), 0);
        const qint64 runMicroseconds = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);

        QRandomGenerator random(20240607); // the same moments on every run, as far as timing allows
        int killed = 0;
        int leftBehind = 0; // temporaries found right after a kill, removed by the next run
        for (int attempt = 0; killed < kills; ++attempt) {
            QVERIFY2(attempt < 3 * kills, "the runs keep finishing before the kill");
            restoreOriginals();
            QProcess run;
            run.start(QStringLiteral(BRIMVALE_CLI), arguments());
            QVERIFY(run.waitForStarted());
            QThread::usleep(random.bounded(quint64(runMicroseconds)));
            ::kill(pid_t(run.processId()), SIGKILL);
            QVERIFY(run.waitForFinished(120000));
            if (run.exitStatus() != QProcess::CrashExit)
                continue; // it had finished already
            ++killed;
            checkEveryFile(killed);
            leftBehind += int(temporariesIn(work()).size());

            QProcess next;
            next.start(QStringLiteral(BRIMVALE_CLI), arguments());
            QVERIFY(next.waitForFinished(120000));
            QCOMPARE(next.exitCode(), 0);
            QCOMPARE(temporariesIn(work()), QStringList());
            const auto kept = trashedBytes(trash());
            for (const Picture& picture : kPictures) {
                const QString path = QDir(work()).filePath(picture.name);
                QCOMPARE(test::strictlyDecodedSize(path), picture.converted);
                QVERIFY2(inTrash(kept, path, m_originals[picture.name]),
                         qPrintable(picture.name + QStringLiteral(": its original is not in the Trash")));
            }
        }
        qInfo("%d kills, %d temporaries left by killed runs and removed by the next run", killed, leftBehind);
    }
};

BRIMVALE_TEST_MAIN(TestKillModify)
#include "test_killmodify.moc"
