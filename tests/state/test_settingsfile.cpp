/*
 * Tests the nine-line system.txt settings format and the size-preset table that its caption refers
 * to. SettingsText and WriteSettingsFile produce tagged CRLF records, and ReadSettingsText and
 * ReadSettingsFile fill a SharedState from them. ReadStoredSettings joins system.txt, the
 * first-run defaults and brimvale.conf into one starting state. The readers change only the fields
 * whose record is present and complete, so read tests first run startUp, and their rows show which
 * fields stay at their start values. The preset tests check that a caption saved in the file still
 * leads to a preset index, an id and a target size.
 */
#include "coretestsupport.h"
#include "fixtures.h"
#include "state/settingsfile.h"
#include "state/sizepresets.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// A snapshot of the six fields the settings file carries. The sizes are compared as text, and the
// aspect flag as the integer the state holds.
struct Fields {
    QString width, height, caption, modify, quality;
    int keepAspect;
};

Fields fieldsOf(const SharedState& s)
{
    // Width and height are taken through toText, so an unset value reads as an empty string.
    return {s.NewWidth.toText(), s.NewHeight.toText(), s.SizeCaption, s.ModifyFlag, s.Quality, s.KeepAspect};
}

void startUp(SharedState& s)
{
    // Rows that expect keepAspect 1 without any aspect record rely on this start value.
    s.KeepAspect = 1; // as the main window's start-up sets it before reading
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void writesNineCrLfLines()
    {
        SettingsToSave settings{Value(640),
                                Value(480),
                                QStringLiteral("email small:     fills around quarter of screen 640 x 480"),
                                QStringLiteral("n"),
                                QStringLiteral("75"),
                                true};
        // The nine lines are: the <r tag, then "width height", then the caption; the <n tag and
        // the modify flag; the <c tag and the quality; and the <a tag with the aspect flag written
        // between two blanks.
        QCOMPARE(SettingsText(settings),
                 QByteArray("<r\r\n640 480\r\nemail small:     fills around quarter of screen 640 x 480\r\n"
                            "<n\r\nn\r\n<c\r\n75\r\n<a\r\n 1 \r\n"));
        settings.KeepAspectTicked = false;
        // An unticked aspect is written as " 0 ".
        QVERIFY(SettingsText(settings).endsWith("<a\r\n 0 \r\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<bool>("keep");
        QTest::newRow("preset") << "640"
                                << "480"
                                << "n"
                                << "75" << true;
        QTest::newRow("four-digit height") << "1280"
                                           << "1024"
                                           << "m"
                                           << "100" << false;
        // 9999 by 9999 is the size the original preset reports, as the original row of
        // savedCaptionFindsItsPreset shows.
        QTest::newRow("keep original") << "9999"
                                       << "9999"
                                       << "n"
                                       << "10" << true;
        QTest::newRow("typed text") << "12"
                                    << "3456"
                                    << "m"
                                    << "55" << false;
    }
    void roundTrip()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, modify);
        QFETCH(QString, quality);
        QFETCH(bool, keep);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("system.txt"));
        const QString caption = QStringLiteral("Specify my own size");
        // The braces fill SettingsToSave in order: width, height, caption, modify flag, quality
        // and aspect.
        QVERIFY(WriteSettingsFile(path, {Value(width), Value(height), caption, modify, quality, keep}).ok);
        SharedState state;
        startUp(state);
        QVERIFY(ReadSettingsFile(path, state));
        const Fields f = fieldsOf(state);
        QCOMPARE(f.width, width);
        QCOMPARE(f.height, height);
        QCOMPARE(f.caption, caption);
        QCOMPARE(f.modify, modify);
        QCOMPARE(f.quality, quality);
        // The ticked bool reads back into KeepAspect as 1, and unticked as 0.
        QCOMPARE(f.keepAspect, keep ? 1 : 0);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("keepAspect");
        // An empty file changes nothing: the texts stay empty and the aspect keeps the 1 that
        // startUp set.
        QTest::newRow("empty file") << QByteArray() << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "" << 1;
        // Lines ended by LF alone read the same as CRLF lines.
        QTest::newRow("LF only") << QByteArray("<r\n800 600\ncap\n<n\nm\n<c\n90\n<a\n 0 \n") << "800"
                                 << "600"
                                 << "cap"
                                 << "m"
                                 << "90" << 0;
        // The quality line is trimmed of blanks on both sides.
        QTest::newRow("quality with blanks") << QByteArray("<c\r\n   75  \r\n") << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "75" << 1;
        QTest::newRow("aspect blank-digit-blank") << QByteArray("<a\r\n 0 \r\n") << ""
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "" << 0;
        // An aspect line without a digit leaves KeepAspect at its start value of 1.
        QTest::newRow("aspect not a digit") << QByteArray("<a\r\n x \r\n") << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "" << 1;
        // A size line with no blank leaves the width empty and puts the whole line into the
        // height, and the caption line is still read.
        QTest::newRow("no blank in size") << QByteArray("<r\r\n640\r\ncap\r\n") << ""
                                          << "640"
                                          << "cap"
                                          << ""
                                          << "" << 1;
        // Only the first character of the modify line is kept: modify gives m.
        QTest::newRow("modify takes first character") << QByteArray("<n\r\nmodify\r\n") << ""
                                                      << ""
                                                      << ""
                                                      << "m"
                                                      << "" << 1;
        QTest::newRow("repeated record, later wins") << QByteArray("<c\r\n60\r\n<c\r\n80\r\n") << ""
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "80" << 1;
        // A foreign tag's next line is examined as a tag itself.
        QTest::newRow("foreign tag then record") << QByteArray("<x\r\n<c\r\n42\r\n") << ""
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "42" << 1;
        // Blank lines and one-character lines are skipped and not taken as tags.
        QTest::newRow("blank and one-character lines") << QByteArray("\r\nx\r\n<n\r\nn\r\n") << ""
                                                       << ""
                                                       << ""
                                                       << "n"
                                                       << "" << 1;
        // <C does not match the <c tag, so the quality stays empty.
        QTest::newRow("tags are case-sensitive") << QByteArray("<C\r\n42\r\n") << ""
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "" << 1;
        // A record cut off by the end of the file leaves its fields alone (not the tag text).
        QTest::newRow("cut-off quality") << QByteArray("<n\r\nm\r\n<c") << ""
                                         << ""
                                         << ""
                                         << "m"
                                         << "" << 1;
        // The <r record needs three lines. With its caption line missing, the width and height are
        // left unset as well, because a record is applied only when it is whole.
        QTest::newRow("cut-off size caption") << QByteArray("<c\r\n70\r\n<r\r\n640 480\r\n") << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "70" << 1;
    }
    void reading()
    {
        QFETCH(QByteArray, text);
        SharedState state;
        startUp(state);
        // Parses the bytes directly, with no file involved, so every row starts from the same
        // startUp state.
        ReadSettingsText(text, state);
        const Fields f = fieldsOf(state);
        QTEST(f.width, "width");
        QTEST(f.height, "height");
        QTEST(f.caption, "caption");
        QTEST(f.modify, "modify");
        QTEST(f.quality, "quality");
        QTEST(f.keepAspect, "keepAspect");
    }

    // Each size preset has an id of its own, apart from its caption; system.txt keeps the caption exactly as
    // before, and the caption read back from it finds its entry, whose id is the expected one. The rows are
    // files as every version writes them.
    void savedCaptionFindsItsPreset_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("size");
        QTest::newRow("email large") << "email large:      fills most of the screen  1024 x 768"
                                     << "email-large" << QSize(1024, 768);
        QTest::newRow("email medium") << "email medium: fills around half of the screen 800 x 600"
                                      << "email-medium" << QSize(800, 600);
        QTest::newRow("web small") << "web pages:      MySpace Youtube etc. small 426 x 320"
                                   << "web-small" << QSize(426, 320);
        QTest::newRow("phone horizontal") << "iPhone PSP:   and other handheld devices horizontal 480 x 320"
                                          << "phone-horizontal" << QSize(480, 320);
        QTest::newRow("original") << "original:          keep the original size"
                                  << "original" << QSize(9999, 9999);
        // The own-size preset has no target, and value_or turns the empty optional into QSize().
        QTest::newRow("own size") << "Specify my own size"
                                  << "own-size" << QSize();
        // PresetTargetSize gets 1920 by 1080 as its second argument, and the desktop row expects
        // that same size.
        QTest::newRow("desktop") << "desktop:        create wallpaper for my desktop"
                                 << "desktop" << QSize(1920, 1080);
    }
    void savedCaptionFindsItsPreset()
    {
        QFETCH(QString, caption);
        QFETCH(QString, id);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("system.txt"));
        // The width 1 and height 2 do not matter here; only the caption is looked up.
        QVERIFY(WriteSettingsFile(
                    path, {Value(1), Value(2), caption, QStringLiteral("n"), QStringLiteral("75"), true})
                    .ok);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting on LF leaves each CRLF line's \r at its end. Index 2 is the third line, which
        // holds the caption in UTF-8.
        QCOMPARE(file.readAll().split('\n').value(2), caption.toUtf8() + "\r"); // the caption line, as always

        SharedState state;
        startUp(state);
        QVERIFY(ReadSettingsFile(path, state));
        // Goes from caption to index, then to id, then back to the same index, so caption and id
        // lookups agree for each row.
        const int index = PresetIndexForCaption(state.SizeCaption);
        QVERIFY2(index >= 0, qPrintable(state.SizeCaption));
        QCOMPARE(QString::fromLatin1(SizePresets()[index].id), id);
        QCOMPARE(PresetIndexForId(QLatin1String(id.toLatin1())), index);
        const std::optional<QSize> target = PresetTargetSize(index, QSize(1920, 1080));
        QCOMPARE(target.value_or(QSize()), size);
    }

    void presetIdsAreShortDistinctAscii()
    {
        QSet<QString> seen;
        for (const SizePreset& preset : SizePresets()) {
            const QString id = QString::fromLatin1(preset.id);
            QVERIFY2(!seen.contains(id), qPrintable(id));
            seen.insert(id);
            // An id starts with a lowercase letter, followed by 1 to 23 lowercase letters or
            // hyphens, so it is 2 to 24 characters long.
            QVERIFY2(QRegularExpression(QStringLiteral("^[a-z][a-z-]{1,23}$")).match(id).hasMatch(),
                     qPrintable(id));
            // Looking up a preset's own caption and its own id must give the same index.
            QCOMPARE(PresetIndexForCaption(preset.caption), PresetIndexForId(QLatin1String(preset.id)));
        }
        // Counting distinct ids checks both the size of the table and that no two presets share an
        // id.
        QCOMPARE(seen.size(), 14);
        QCOMPARE(PresetIndexForId(QLatin1String("no-such-entry")), -1);
        QCOMPARE(PresetIndexForCaption(QStringLiteral("email-medium")), -1); // an id is no caption
    }

    void missingFileLeavesStateForDefaults()
    {
        QTemporaryDir dir;
        SharedState state;
        // A missing file returns false and leaves the state alone. ApplyFirstRunDefaults then sets
        // the values, and the reader creates no file.
        QVERIFY(!ReadSettingsFile(dir.filePath(QStringLiteral("system.txt")), state));
        ApplyFirstRunDefaults(state);
        QCOMPARE(state.NewWidth.toInt32(), 800);
        QCOMPARE(state.NewHeight.toInt32(), 600);
        QCOMPARE(state.SizeCaption,
                 QStringLiteral("email medium: fills around half of the screen 800 x 600"));
        QCOMPARE(state.Quality, QStringLiteral("75"));
        QCOMPARE(state.ModifyFlag, QStringLiteral("n"));
        QCOMPARE(state.KeepAspect, qint16(1));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("system.txt"))));
    }

    // What every part of the program starts from: system.txt over a kept aspect, the first-run defaults
    // when it cannot be read, and brimvale.conf beside it in every case. The state starts stretched and
    // with another target file size, as a window that ran a while might hold them.
    void storedSettings_data()
    {
        QTest::addColumn<QByteArray>("system");  // "folder": a folder in its place; empty: no file
        QTest::addColumn<QByteArray>("conf");    // brimvale.conf; empty: no file
        QTest::addColumn<QStringList>("fields"); // width, height, caption, modify, quality, aspect
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("maxKb");
        const QStringList firstRun{"800", "600", "email medium: fills around half of the screen 800 x 600",
                                   "n",   "75",  "1"};
        // With neither file present, the first-run defaults replace the stale state, and maxKb
        // drops from 999 to 0.
        QTest::newRow("no files") << QByteArray() << QByteArray() << firstRun << false << false << 0;
        QTest::newRow("first run, brimvale.conf beside")
            << QByteArray() << QByteArray("[Size]\nMaxKB=300\n") << firstRun << false << false << 300;
        QTest::newRow("all records") << QByteArray(
                                            "<r\r\n640 480\r\ncap\r\n<n\r\nm\r\n<c\r\n90\r\n<a\r\n 0 \r\n")
                                     << QByteArray("[Size]\nMaxKB=250\n")
                                     << QStringList{"640", "480", "cap", "m", "90", "0"} << true << true
                                     << 250;
        // The state started at 0, yet the aspect comes back as 1, so ReadStoredSettings sets the
        // kept aspect before reading. Records that are absent leave modify and quality empty.
        QTest::newRow("no aspect record keeps the aspect")
            << QByteArray("<r\r\n640 480\r\ncap\r\n") << QByteArray()
            << QStringList{"640", "480", "cap", "", "", "1"} << true << true << 0;
        // A folder at the path counts as found but not ok; the defaults apply, and brimvale.conf
        // is still read.
        QTest::newRow("a folder in its place")
            << QByteArray("folder") << QByteArray("[Size]\nMaxKB=120\n") << firstRun << true << false << 120;
    }
    void storedSettings()
    {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, conf);
        QFETCH(QStringList, fields);
        QFETCH(bool, found);
        QFETCH(bool, ok);
        QFETCH(int, maxKb);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("system.txt"));
        // The marker "folder" builds a folder in place of the file, and an empty value writes no
        // file at all.
        if (system == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (!system.isEmpty())
            QVERIFY(test::writeBytes(path, system));
        if (!conf.isEmpty())
            QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("brimvale.conf")), conf));

        SharedState state;
        // Start values that every row must overwrite: an aspect of 0 and a maxKb of 999.
        state.KeepAspect = 0;
        state.Extra.maxKb = 999;
        const SettingsFileRead read = ReadStoredSettings(path, state);
        QCOMPARE(read.found, found);
        QCOMPARE(read.ok, ok);
        const Fields got = fieldsOf(state);
        QCOMPARE((QStringList{got.width, got.height, got.caption, got.modify, got.quality,
                              QString::number(got.keepAspect)}),
                 fields);
        QCOMPARE(state.Extra.maxKb, maxKb);
    }

    void unwritableFileIsReportedAndOldFileKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("system.txt"));
        QVERIFY(WriteSettingsFile(path, {Value(640), Value(480), QStringLiteral("a"), QStringLiteral("n"),
                                         QStringLiteral("75"), true})
                    .ok);
        // Keeps the earlier file's bytes so the failed write can be shown to leave them unchanged.
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // A folder standing where the settings file's folder should be makes the write fail.
        QFile blocker(dir.filePath(QStringLiteral("blocked")));
        // The target path runs through blocked, which is a plain file, so the write has no folder
        // to write into.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const SaveResult result = WriteSettingsFile(
            dir.filePath(QStringLiteral("blocked/system.txt")),
            {Value(1), Value(2), QString(), QStringLiteral("n"), QStringLiteral("75"), true});
        QVERIFY(!result.ok);
        // The failure comes back in the SaveResult with a readable reason rather than passing
        // silently.
        QVERIFY(result.error.contains(QStringLiteral("could not be saved")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
};

BRIMVALE_TEST_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
