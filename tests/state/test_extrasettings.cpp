/*
 * These tests check the extra settings kept in brimvale.conf beside system.txt. They cover where
 * that file lives, the defaults read when it is missing, round trips through WriteExtraSettings
 * and ReadExtraSettings, and the fallback to a default for each value that is out of range or
 * cannot be read. They also check the summary text. ExtraSettingsSummary names only the choices
 * that differ from their defaults, and SettingsSummary adds those lines after a fixed head of
 * size, quality and mode, both at start-up and once options are confirmed. Each case writes into
 * its own QTemporaryDir, so no file passes from one case to the next.
 */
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
        // Only the file name is swapped; the folder of system.txt is kept as it is.
        QCOMPARE(ExtraSettingsPath(QStringLiteral("/some/folder/system.txt")),
                 QStringLiteral("/some/folder/brimvale.conf"));
    }

    void defaultsWithoutAFile()
    {
        QTemporaryDir dir;
        // The file is never created, so every field comes from the defaults, and
        // keepReplacedInTrash is the only one that is true.
        const ExtraSettings read = ReadExtraSettings(dir.filePath(QStringLiteral("brimvale.conf")));
        QCOMPARE(read.keepReplacedInTrash, true);
        QCOMPARE(read.neverEnlarge, false);
        QCOMPARE(read.neverLarger, false);
        QCOMPARE(read.maxKb, 0);
        QCOMPARE(read.includeSubfolders, false);
        QCOMPARE(read.keepStructure, false);
    }

    // Every choice comes back as written, and system.txt beside it keeps its nine lines.
    void roundTripLeavesSystemTxtAlone()
    {
        QTemporaryDir dir;
        const QString system = dir.filePath(QStringLiteral("system.txt"));
        // system.txt is written first, so the check at the end can show that writing brimvale.conf
        // beside it leaves its bytes unchanged.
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
        chosen.keepDates = true;
        chosen.includeSubfolders = true;
        chosen.keepStructure = true;
        // The apostrophe and the space in the path check that such characters survive the write
        // and the read.
        chosen.logo.path = QStringLiteral("/pictures/ann's logo.svg");
        chosen.logo.anchor = LogoAnchor::Top;
        // A margin of 0 and a size of 100 sit at the ends of the ranges that the logo table below
        // bounds. There, 45 and 1 are kept while 46 and 0 fall back, so a round trip here pins the
        // other ends.
        chosen.logo.marginPercent = 0;
        chosen.logo.sizePercent = 100;
        chosen.logo.opacityPercent = 35;
        // Each metadata choice is written and read back in turn over the same file, so every value
        // of the enum has to survive its text form.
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
        // Byte-for-byte equality with the copy taken before any extra settings were written shows
        // that system.txt was never touched.
        QCOMPARE(f.readAll(), nineLines);
    }

    // The logo's numbers out of their ranges, and anchors not known, fall back to the defaults one by one.
    void logoValuesOutOfRangeAreDefaults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("opacity");
        // BottomRight, a margin of 3, a size of 20 and an opacity of 70 are the defaults that
        // every rejected value is expected to fall back to.
        const int corner = int(LogoAnchor::BottomRight);
        QTest::newRow("nothing set") << QByteArray("[Logo]\nPath=a.png\n") << corner << 3 << 20 << 70;
        QTest::newRow("all set") << QByteArray("[Logo]\nAnchor=top-left\nMarginPercent=45\nSizePercent=1\n"
                                               "OpacityPercent=100\n")
                                 << int(LogoAnchor::TopLeft) << 45 << 1 << 100;
        // The spelling "Center" is accepted and maps to LogoAnchor::Centre.
        QTest::newRow("American centre")
            << QByteArray("[Logo]\nAnchor=Center\n") << int(LogoAnchor::Centre) << 3 << 20 << 70;
        // Each value sits just outside its range: 46 is above 45, 0 is below 1 and 101 is above
        // 100, and "middle" is not a known anchor. Each one falls back on its own.
        QTest::newRow("out of range") << QByteArray("[Logo]\nAnchor=middle\nMarginPercent=46\nSizePercent=0\n"
                                                    "OpacityPercent=101\n")
                                      << corner << 3 << 20 << 70;
        // A word, a negative number and an empty value are each refused as well.
        QTest::newRow("not numbers") << QByteArray(
                                            "[Logo]\nMarginPercent=x\nSizePercent=-5\nOpacityPercent=\n")
                                     << corner << 3 << 20 << 70;
    }
    void logoValuesOutOfRangeAreDefaults()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, anchor);
        QFETCH(int, margin);
        QFETCH(int, size);
        QFETCH(int, opacity);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("brimvale.conf"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        const LogoSettings logo = ReadExtraSettings(path).logo;
        QCOMPARE(int(logo.anchor), anchor);
        QCOMPARE(logo.marginPercent, margin);
        QCOMPARE(logo.sizePercent, size);
        QCOMPARE(logo.opacityPercent, opacity);
    }

    // Kept dates and a logo are named in the summary only when chosen; the logo by its file's name.
    void summaryNamesDatesAndLogo()
    {
        ExtraSettings extra;
        // A default ExtraSettings yields no summary lines at all.
        QCOMPARE(ExtraSettingsSummary(extra), QStringList());
        extra.keepDates = true;
        QCOMPARE(ExtraSettingsSummary(extra), QStringList{"File dates kept"});
        extra.logo.path = QStringLiteral("/home/ann/marks/studio logo.svg");
        QCOMPARE(ExtraSettingsSummary(extra), (QStringList{"File dates kept", "Logo: studio logo.svg"}));
        extra.keepDates = false;
        QCOMPARE(ExtraSettingsSummary(extra), QStringList{"Logo: studio logo.svg"});
    }

    // Subfolders are named only when included; the folder structure only with them, as it means nothing
    // on its own.
    void summaryNamesSubfolders()
    {
        ExtraSettings extra;
        extra.keepStructure = true;
        // keepStructure alone adds nothing to the summary; it only changes the wording once
        // subfolders are included.
        QCOMPARE(ExtraSettingsSummary(extra), QStringList());
        extra.includeSubfolders = true;
        QCOMPARE(ExtraSettingsSummary(extra), QStringList{"Subfolders included, folders kept"});
        extra.keepStructure = false;
        QCOMPARE(ExtraSettingsSummary(extra), QStringList{"Subfolders included"});
    }

    // The remembered output folder survives a restart exactly, spaces and accents included; a relative
    // path (hand-edited) would depend on where the program starts, so it is not taken.
    void outputFolderIsRemembered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("brimvale.conf"));
        ExtraSettings chosen;
        // The comma, the spaces and the accent check that the value comes back whole, neither
        // split nor altered.
        chosen.outputFolder = QStringLiteral("/home/ann/Résultats du mois, 1");
        QVERIFY(WriteExtraSettings(path, chosen));
        QCOMPARE(ReadExtraSettings(path).outputFolder, chosen.outputFolder);
        chosen.outputFolder.clear();
        QVERIFY(WriteExtraSettings(path, chosen));
        QCOMPARE(ReadExtraSettings(path).outputFolder, QString());

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Output]\nFolder=pictures/out\n");
        file.close();
        // A relative Folder written by hand reads back as empty, so the program falls back to
        // having no remembered folder.
        QCOMPARE(ReadExtraSettings(path).outputFolder, QString());
    }

    // The name pattern survives a restart as typed; one made unusable by hand gives the usual names
    // rather than a guess.
    void namePatternIsRemembered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("brimvale.conf"));
        ExtraSettings chosen;
        chosen.namePattern = QStringLiteral("{taken:yyyy}/{name} {n:3}");
        QVERIFY(WriteExtraSettings(path, chosen));
        QCOMPARE(ReadExtraSettings(path).namePattern, chosen.namePattern);
        QVERIFY(ExtraSettingsSummary(chosen).contains(QStringLiteral("Names: {taken:yyyy}/{name} {n:3}")));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The unclosed brace makes the pattern unusable, so it reads back as empty, which gives
        // the usual names.
        file.write("[Output]\nNamePattern={name\n");
        file.close();
        QCOMPARE(ReadExtraSettings(path).namePattern, QString());
    }

    void valuesOutOfRangeAreDefaults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maxKb");
        QTest::newRow("negative") << QByteArray("[Size]\nMaxKB=-5\n") << 0;
        QTest::newRow("not a number") << QByteArray("[Size]\nMaxKB=lots\n") << 0;
        // 1000001 is refused the same way as a negative value or a word, while 300 in the next row
        // is kept.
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
        // A file holding only a [Size] section still leaves keepReplacedInTrash at its default of
        // true, so reading one section does not reset the others.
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
        // When several choices are set, the lines follow a fixed order: enlarge, size limit,
        // Trash, then metadata.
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
        // neverLarger is not a column of the table. It is derived from the row's tag, so only the
        // "never larger" row sets it, and every other row keeps it false.
        state.Extra.neverLarger = QByteArray(QTest::currentDataTag()) == "never larger";
        state.Extra.maxKb = maxKb;
        state.Extra.metadata = MetadataChoice(metadata);
        // The head is the same for every row; the lines are separated by CRLF, and the expected
        // tail is appended to it.
        const QString head = QStringLiteral(
            "Current settings:\r\nSize: 640 by 480\r\nQuality: 75%\r\nModify original image\r\n");
        QCOMPARE(SettingsSummary(state, SummaryMoment::StartUp), head + tail);
        // Once options are confirmed, only the aspect-ratio line changes, gaining a full stop. For
        // example, "Maintain aspect ratio\r\nNever enlarge" becomes "Maintain aspect
        // ratio.\r\nNever enlarge".
        tail.replace(QStringLiteral("ratio"), QStringLiteral("ratio."));
        QCOMPARE(SettingsSummary(state, SummaryMoment::OptionsConfirmed), head + tail);
    }
};

BRIMVALE_TEST_MAIN(TestExtraSettings)
#include "test_extrasettings.moc"
