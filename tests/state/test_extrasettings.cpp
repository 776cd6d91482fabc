#include "coretestsupport.h"
#include "state/extrasettings.h"
#include "state/settingsfile.h"
#include "state/settingssummary.h"

#include <QFile>
#include <QTemporaryDir>

using namespace brimvale;

class TestExtraSettings : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void livesBesideSystemTxt()
    {
        QCOMPARE(ExtraSettingsPath(QStringLiteral("/some/folder/system.txt")),
                 QStringLiteral("/some/folder/brimvale.conf"));
    }

    void defaultsWithoutAFile()
    {
        QTemporaryDir dir;
        const ExtraSettings read = ReadExtraSettings(dir.filePath(QStringLiteral("brimvale.conf")));
        QCOMPARE(read.keepReplacedInTrash, true);
        QCOMPARE(read.neverEnlarge, false);
        QCOMPARE(read.neverLarger, false);
        QCOMPARE(read.maxKb, 0);
    }

    // Every choice comes back as written, and system.txt beside it keeps its nine lines.
    void roundTripLeavesSystemTxtAlone()
    {
        QTemporaryDir dir;
        const QString system = dir.filePath(QStringLiteral("system.txt"));
        QVERIFY(WriteSettingsFile(system, {Value(640), Value(480), QStringLiteral("caption"),
                                           QStringLiteral("m"), QStringLiteral("80"), true})
                    .ok);
        const QByteArray nineLines = [&] {
            QFile f(system);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        ExtraSettings chosen;
        chosen.keepReplacedInTrash = false;
        chosen.neverEnlarge = true;
        chosen.neverLarger = true;
        chosen.maxKb = 250;
        for (MetadataChoice metadata :
             {MetadataChoice::KeepAll, MetadataChoice::RemoveAll, MetadataChoice::NoLocation}) {
            chosen.metadata = metadata;
            QVERIFY(WriteExtraSettings(ExtraSettingsPath(system), chosen));
            QVERIFY(ReadExtraSettings(ExtraSettingsPath(system)) == chosen);
        }
        QVERIFY(WriteExtraSettings(ExtraSettingsPath(system), chosen));
        QVERIFY(ReadExtraSettings(ExtraSettingsPath(system)) == chosen);
        QFile f(system);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), nineLines);
    }

    void valuesOutOfRangeAreDefaults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maxKb");
        QTest::newRow("negative") << QByteArray("[Size]\nMaxKB=-5\n") << 0;
        QTest::newRow("not a number") << QByteArray("[Size]\nMaxKB=lots\n") << 0;
        QTest::newRow("too large") << QByteArray("[Size]\nMaxKB=1000001\n") << 0;
        QTest::newRow("set") << QByteArray("[Size]\nMaxKB=300\n") << 300;
    }
    void valuesOutOfRangeAreDefaults()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, maxKb);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("brimvale.conf"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        QCOMPARE(ReadExtraSettings(path).maxKb, maxKb);
        QCOMPARE(ReadExtraSettings(path).keepReplacedInTrash, true);
    }

    // The summary names a new choice only when it is not left at its default, at both moments.
    void summaryShowsOnlyChoicesSet_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::addColumn<bool>("neverEnlarge");
        QTest::addColumn<int>("maxKb");
        QTest::addColumn<int>("metadata");
        QTest::addColumn<QString>("tail");
        const int noLocation = int(MetadataChoice::NoLocation);
        QTest::newRow("defaults") << true << false << 0 << noLocation << "Maintain aspect ratio";
        QTest::newRow("never enlarge")
            << true << true << 0 << noLocation << "Maintain aspect ratio\r\nNever enlarge";
        QTest::newRow("never larger")
            << true << false << 0 << noLocation << "Maintain aspect ratio\r\nNever larger than the original";
        QTest::newRow("metadata kept") << true << false << 0 << int(MetadataChoice::KeepAll)
                                       << "Maintain aspect ratio\r\nMetadata: all kept, location too";
        QTest::newRow("all set") << false << true << 200 << int(MetadataChoice::RemoveAll)
                                 << "Maintain aspect ratio\r\nNever enlarge\r\nAt most 200 KB\r\nReplaced "
                                    "originals not kept in the Trash\r\nMetadata: all removed";
    }
    void summaryShowsOnlyChoicesSet()
    {
        QFETCH(bool, trash);
        QFETCH(bool, neverEnlarge);
        QFETCH(int, maxKb);
        QFETCH(int, metadata);
        QFETCH(QString, tail);
        SharedState state;
        state.NewWidth = Value(640);
        state.NewHeight = Value(480);
        state.Quality = QStringLiteral("75");
        state.ModifyFlag = QStringLiteral("m");
        state.KeepAspect = 1;
        state.Extra.keepReplacedInTrash = trash;
        state.Extra.neverEnlarge = neverEnlarge;
        state.Extra.neverLarger = QByteArray(QTest::currentDataTag()) == "never larger";
        state.Extra.maxKb = maxKb;
        state.Extra.metadata = MetadataChoice(metadata);
        const QString head = QStringLiteral(
            "Current settings:\r\nSize: 640 by 480\r\nQuality: 75%\r\nModify original image\r\n");
        QCOMPARE(SettingsSummary(state, SummaryMoment::StartUp), head + tail);
        tail.replace(QStringLiteral("ratio"), QStringLiteral("ratio."));
        QCOMPARE(SettingsSummary(state, SummaryMoment::OptionsConfirmed), head + tail);
    }
};

BRIMVALE_TEST_MAIN(TestExtraSettings)
#include "test_extrasettings.moc"
