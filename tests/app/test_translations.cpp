/*
 * Checks that InstallTranslations switches Qt's own button texts and the default locale's number
 * format to the chosen language, that an unknown language leaves English texts with nothing of the
 * previous language, and that AvailableLanguages offers English first with German and French among
 * them. cleanup puts English back after every test, so no language carries over.
 */
#include "app/translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using namespace brimvale;

class TestTranslations : public QObject
{
    Q_OBJECT

  private:
    // A new box is made on each call, so its Cancel text is whatever the translations installed at
    // that moment give.
    static QString cancelCaption()
    {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }

  private Q_SLOTS:
    // Runs after every test function and every data row, so German or Swiss French installed by
    // one does not leak into the next.
    void cleanup() { InstallTranslations(QStringLiteral("en")); }

    // Qt's own buttons and dialogs follow the chosen language, and so do numbers.
    void qtTextsAndNumbersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("number");
        QTest::newRow("English") << "en"
                                 << "Cancel"
                                 << "1,234.5";
        QTest::newRow("German") << "de"
                                << "Abbrechen"
                                << "1.234,5";
        // The expected Swiss French number comes from QLocale itself, so the check holds whatever
        // separators that locale uses.
        QTest::newRow("Swiss French") << "fr_CH"
                                      << "Annuler" << QLocale(QStringLiteral("fr_CH")).toString(1234.5);
    }
    void qtTextsAndNumbersFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, number);
        const QLocale locale = InstallTranslations(language);
        QCOMPARE(cancelCaption(), cancel);
        QCOMPARE(QLocale().toString(1234.5), number);
        // Only the language part is compared, so "fr_CH" passes whether or not the returned locale
        // keeps its region.
        QCOMPARE(locale.name().left(2), language.left(2));
    }

    // A language the program has no texts for keeps the English ones, and nothing is left installed from
    // the language before.
    void unknownLanguageFallsBackToEnglish()
    {
        InstallTranslations(QStringLiteral("de"));
        // Installed straight after German: the Cancel caption must be English again, not the
        // German one left over.
        InstallTranslations(QStringLiteral("xx"));
        QCOMPARE(cancelCaption(), QStringLiteral("Cancel"));
    }

    void languagesOnOfferIncludeEnglishGermanAndFrench()
    {
        const QStringList languages = AvailableLanguages();
        QCOMPARE(languages.value(0), QStringLiteral("en"));
        QVERIFY2(languages.contains(QStringLiteral("de")), qPrintable(languages.join(u' ')));
        QVERIFY2(languages.contains(QStringLiteral("fr")), qPrintable(languages.join(u' ')));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
