/*
 * Checks the conversions and comparisons of brimvale::Value, along with the grouped-number
 * formatters. Each row of conversions_data fixes what toNumber returns, whether it reports success
 * and what toText gives back. numericComparison_data does the same for equals against 9999. The
 * last two tests check toInt32 on text, fractions and large values, and FormatGrouped and
 * FormatFileKb under English and German locales.
 */
#include "coretestsupport.h"
#include "state/numberformat.h"
#include "state/value.h"

using brimvale::Value;

class TestValue : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void conversions_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<double>("number");
        QTest::addColumn<bool>("readsAsNumber");
        QTest::addColumn<QString>("text");
        // An empty Value reads as 0 with success, whereas empty text fails, so the two kinds of
        // empty behave differently.
        QTest::newRow("empty") << Value() << 0.0 << true << "";
        QTest::newRow("number") << Value(640) << 640.0 << true << "640";
        QTest::newRow("fraction") << Value(1280.5) << 1280.5 << true << "1280.5";
        QTest::newRow("text") << Value("480") << 480.0 << true << "480";
        // Blanks are ignored when reading a number but kept by toText.
        QTest::newRow("blanks around") << Value("  75 ") << 75.0 << true << "  75 ";
        QTest::newRow("not a number") << Value("abc") << 0.0 << false << "abc";
        QTest::newRow("empty text") << Value("") << 0.0 << false << "";
    }
    void conversions()
    {
        QFETCH(Value, value);
        QFETCH(double, number);
        QFETCH(bool, readsAsNumber);
        QFETCH(QString, text);
        bool ok = false;
        QCOMPARE(value.toNumber(&ok), number);
        QCOMPARE(ok, readsAsNumber);
        QCOMPARE(value.toText(), text);
    }

    void numericComparison_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("equals9999");
        QTest::newRow("number") << Value(9999) << true;
        QTest::newRow("text") << Value("9999") << true;
        // equals compares numerically, so text with surrounding blanks still matches, while a
        // trailing letter does not.
        QTest::newRow("text with blanks") << Value(" 9999 ") << true;
        QTest::newRow("other number") << Value(640) << false;
        QTest::newRow("non-numeric text") << Value("9999x") << false;
        QTest::newRow("empty") << Value() << false;
    }
    void numericComparison()
    {
        QFETCH(Value, value);
        QFETCH(bool, equals9999);
        QCOMPARE(value.equals(9999), equals9999);
    }

    // An empty Value equals 0, in line with its toNumber result of 0, yet it does not equal 9999.
    void emptyEqualsZero() { QVERIFY(Value().equals(0)); }

    void int32Rounding()
    {
        QCOMPARE(Value("800").toInt32(), 800);
        QCOMPARE(Value(1280.4).toInt32(), 1280);
        bool ok = true;
        // Text that is not a whole number gives 0 and clears ok; ok starts true so that the change
        // shows.
        QCOMPARE(Value("75%").toInt32(&ok), 0);
        QVERIFY(!ok);
        QCOMPARE(Value(40000).toInt32(), 40000); // no 16-bit limit
    }

    void groupedNumbers()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // Zero formats as empty text, not "0".
        QCOMPARE(brimvale::FormatGrouped(0, english), QString());
        QCOMPARE(brimvale::FormatGrouped(850, english), QStringLiteral("850"));
        QCOMPARE(brimvale::FormatGrouped(1234567, english), QStringLiteral("1,234,567"));
        QCOMPARE(brimvale::FormatGrouped(1234, german), QStringLiteral("1.234"));
        // FormatFileKb divides by 1000 and drops the remainder: 264999 gives 264 and 1500000 gives
        // 1,500, while 999 gives 0 and therefore the empty text.
        QCOMPARE(brimvale::FormatFileKb(999, english), QString());
        QCOMPARE(brimvale::FormatFileKb(264999, english), QStringLiteral("264"));
        QCOMPARE(brimvale::FormatFileKb(1500000, english), QStringLiteral("1,500"));
    }
};

BRIMVALE_TEST_MAIN(TestValue)
#include "test_value.moc"
