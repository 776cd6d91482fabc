/*
 * Checks the settings summary text built from a SharedState, one table row per case. texts_data
 * lists the sizes, quality, modify flag, aspect setting, watermark flag and moment, together with
 * the exact CRLF-separated text expected. texts copies each row into a fresh SharedState and
 * compares the output of SettingsSummary with that text. The StartUp and OptionsConfirmed moments
 * differ only in the aspect and watermark lines.
 */
#include "coretestsupport.h"
#include "state/settingssummary.h"

using namespace brimvale;

class TestSettingsSummary : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<Value>("width");
        QTest::addColumn<Value>("height");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<int>("keepAspect");
        QTest::addColumn<bool>("watermark");
        QTest::addColumn<bool>("afterOptions");
        QTest::addColumn<QString>("expected");
        // Numeric width and height print as they are, "n" picks the new-image line, and KeepAspect
        // 1 picks the aspect-ratio line.
        QTest::newRow("start-up preset") << Value(640) << Value(480) << "75"
                                         << "n" << 1 << false << false
                                         << "Current settings:\r\nSize: 640 by 480\r\nQuality: 75%\r\nCreate "
                                            "new image/s\r\nMaintain aspect ratio";
        // The text "9999" in both sizes prints as "No change", and "m" picks the modify-original
        // line.
        QTest::newRow("start-up keep original") << Value("9999") << Value("9999") << "80"
                                                << "m" << 1 << false << false
                                                << "Current settings:\r\nSize: No change\r\nQuality: "
                                                   "80%\r\nModify original image\r\nMaintain aspect ratio";
        // Empty values print as empty rather than as 0, so the size reads "Size:  by " and the
        // quality "%". An empty modify flag still gives the modify-original line, and KeepAspect 0
        // gives the dashed line.
        QTest::newRow("empty size and quality")
            << Value() << Value() << ""
            << "" << 0 << false << false
            << "Current settings:\r\nSize:  by \r\nQuality: %\r\nModify original image\r\n-----------------";
        // At start-up KeepAspect 9 gives 17 dashes, and a watermark adds no line.
        QTest::newRow("start-up aspect 9") << Value(800) << Value(600) << "75"
                                           << "n" << 9 << true << false
                                           << "Current settings:\r\nSize: 800 by 600\r\nQuality: "
                                              "75%\r\nCreate new image/s\r\n-----------------";
        // After the options are confirmed, the aspect line ends with a full stop.
        QTest::newRow("options, aspect") << Value(800) << Value(600) << "75"
                                         << "n" << 1 << false << true
                                         << "Current settings:\r\nSize: 800 by 600\r\nQuality: 75%\r\nCreate "
                                            "new image/s\r\nMaintain aspect ratio.";
        // After the options, KeepAspect 9 gives 18 dashes, and with the watermark on, a line about
        // placing text follows.
        QTest::newRow("options, stretch, watermark")
            << Value(1024) << Value(768) << "90"
            << "n" << 9 << true << true
            << "Current settings:\r\nSize: 1024 by 768\r\nQuality: 90%\r\nCreate new "
               "image/s\r\n------------------\r\nPlace text on images";
    }
    void texts()
    {
        QFETCH(Value, width);
        QFETCH(Value, height);
        QFETCH(QString, quality);
        QFETCH(QString, modify);
        QFETCH(int, keepAspect);
        QFETCH(bool, watermark);
        QFETCH(bool, afterOptions);
        QFETCH(QString, expected);
        SharedState state;
        state.NewWidth = width;
        state.NewHeight = height;
        state.Quality = quality;
        state.ModifyFlag = modify;
        // The table holds a plain int, so it is cast to qint16 for KeepAspect.
        state.KeepAspect = qint16(keepAspect);
        state.WatermarkOn = watermark;
        QCOMPARE(
            SettingsSummary(state, afterOptions ? SummaryMoment::OptionsConfirmed : SummaryMoment::StartUp),
            expected);
    }
};

BRIMVALE_TEST_MAIN(TestSettingsSummary)
#include "test_settingssummary.moc"
