// Every input of the saved fuzz corpus and every past finding (fuzz/crashers), run through the fuzz
// targets with the ordinary build: a finding once fixed stays fixed.

#include "coretestsupport.h"
#include "fuzztargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

class TestFuzzCorpus : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { brimvale::fuzz::Initialize("test_fuzzcorpus"); }

    void replaysEveryInput_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        const QDir fuzz(QStringLiteral(BRIMVALE_FUZZ_DIR));
        int inputs = 0;
        for (const QString& kind : {QStringLiteral("corpus"), QStringLiteral("crashers")}) {
            for (const QString& target : {QStringLiteral("settings"), QStringLiteral("convert")}) {
                QDirIterator files(fuzz.filePath(kind + QLatin1Char('/') + target), QDir::Files);
                while (files.hasNext()) {
                    const QString path = files.next();
                    if (files.fileName() == QLatin1String("README"))
                        continue;
                    QTest::newRow(
                        qPrintable(kind + QLatin1Char('/') + target + QLatin1Char('/') + files.fileName()))
                        << target << path;
                    ++inputs;
                }
            }
        }
        QVERIFY2(inputs > 0, "the saved fuzz corpus is missing");
    }
    void replaysEveryInput()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
        // The targets abort on anything they find wrong; getting here means the input passed.
        QCOMPARE(target == QLatin1String("settings")
                     ? brimvale::fuzz::SettingsText(data, size_t(bytes.size()))
                     : brimvale::fuzz::ConvertBytes(data, size_t(bytes.size())),
                 0);
    }
};

BRIMVALE_TEST_MAIN(TestFuzzCorpus)
#include "test_fuzzcorpus.moc"
