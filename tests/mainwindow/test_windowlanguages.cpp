// The main window and the results window in German and French: no text of ours is left in English, and
// counts take the right plural form.
#include "app/translations.h"
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/statustext.h"
#include "results/finishedtext.h"
#include "results/frmfinished.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace brimvale;

namespace
{

// One text a person meets in a window: which widget and property shows it, and the text.
struct Shown {
    // Names the widget, by object name or else by class name and position, followed by the
    // property, so the two language builds can be paired entry by entry.
    QString where;
    QString text;
};

// Gathers the window's own title and then each widget's texts, starting with the window itself and
// continuing with its children in findChildren order. The unnamed-widget labels depend on that
// order, so two builds line up only when their children come in the same order.
QList<Shown> shownTexts(QWidget* window)
{
    QList<Shown> shown;
    const auto add = [&shown](const QString& where, const QString& text) {
        // Blank texts are skipped, so a property that is empty in both languages is never
        // compared.
        if (!text.trimmed().isEmpty())
            shown.append({where, text});
    };
    add(QStringLiteral("window title"), window->windowTitle());
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* widget = widgets[i];
        // An unnamed widget is labelled like "QLabel #7", its class name and its index in the
        // list.
        const QString name =
            widget->objectName().isEmpty()
                ? QStringLiteral("%1 #%2").arg(QLatin1String(widget->metaObject()->className())).arg(i)
                : widget->objectName();
        if (const auto* label = qobject_cast<QLabel*>(widget))
            add(name + QStringLiteral(" text"), label->text());
        if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            add(name + QStringLiteral(" text"), button->text());
        if (const auto* box = qobject_cast<QGroupBox*>(widget))
            add(name + QStringLiteral(" title"), box->title());
        // Tool tips and accessible texts are read from every widget, after its label, button or
        // group-box text.
        add(name + QStringLiteral(" tool tip"), widget->toolTip());
        add(name + QStringLiteral(" accessible name"), widget->accessibleName());
        add(name + QStringLiteral(" accessible description"), widget->accessibleDescription());
    }
    return shown;
}

// Texts that are not words of ours: numbers, file names and paths, key names, the program's name, and
// words that are the same in the other language.
bool languageFree(const QString& text, const QString& language)
{
    // The alternatives accept text of digits, spaces and punctuation only; a single token
    // containing a slash, as in a path; a name ending in one of the listed extensions; and runs of
    // word characters and plus signs, which covers key names such as Ctrl+S.
    static const QRegularExpression notWords(QStringLiteral(
        R"(^[\s\d.,:;=()+\-/%]*$|^[^\s]*/[^\s]*$|^[\w\- ]+\.(jpg|png|tif|txt)$|^(Ctrl|Shift|Alt|\+|\w)+$)"));
    // Also accepted is the program's own name, which stays the same in every language.
    if (notWords.match(text).hasMatch() || text == QLatin1String("Brimvale"))
        return true;
    // French writes these as English does.
    static const QStringList sameInFrench{QStringLiteral("Options"), QStringLiteral("message"),
                                          QStringLiteral("%1 (%2)")};
    // Only French has an exempt word list; for German, just the pattern and the program name are
    // accepted.
    return language == QLatin1String("fr") && sameInFrench.contains(text);
}

} // namespace

class TestWindowLanguages : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    test::FakeServices m_services;

    // The texts of a window made by `make` in English and in `language`, side by side: every one that
    // stays English is written out.
    QStringList untranslated(const QString& language, const std::function<std::unique_ptr<QWidget>()>& make)
    {
        // Builds the window in English, then in the target language, then switches back to English
        // so later tests start in English. Each window is destroyed as soon as its texts are
        // gathered, because the pointer returned by make() is a temporary.
        InstallTranslations(QStringLiteral("en"));
        const QList<Shown> english = shownTexts(make().get());
        InstallTranslations(language);
        const QList<Shown> other = shownTexts(make().get());
        InstallTranslations(QStringLiteral("en"));
        // When the counts or labels differ, the texts cannot be paired, so a single message is
        // returned, which makes the caller's QVERIFY2 fail.
        if (english.size() != other.size())
            return {QStringLiteral("%1 texts in English, %2 in %3")
                        .arg(english.size())
                        .arg(other.size())
                        .arg(language)};
        QStringList left;
        for (int i = 0; i < english.size(); ++i) {
            if (english[i].where != other[i].where)
                return {QStringLiteral("%1 in English, %2 in %3")
                            .arg(english[i].where, other[i].where, language)};
            // A text counts as untranslated only when it is identical in both builds and not
            // exempt.
            if (english[i].text == other[i].text && !languageFree(english[i].text, language))
                left << QStringLiteral("%1: \"%2\"").arg(english[i].where, english[i].text);
        }
        return left;
    }

    // The folder lies inside the temporary directory and is created by initTestCase.
    QString folder() const { return m_dir.filePath(QStringLiteral("holiday")); }

    // Shared by both window tests, so each one runs once for German and once for French.
    static void addLanguages()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(folder()));
        // Puts a real file of 123456 bytes at the single-image result's target path.
        QVERIFY(test::writeBytes(folder() + QStringLiteral("/BV_beach.jpg"), QByteArray(123456, 'x')));
        // Writes system.txt into the same directory that AppPaths::InFolder hands to frmMain; if
        // the write is not ok, the whole test case fails.
        QVERIFY(WriteSettingsFile(m_dir.filePath(QStringLiteral("system.txt")),
                                  {Value(640), Value(480), QStringLiteral("cap"), QStringLiteral("n"),
                                   QStringLiteral("90"), false})
                    .ok);
    }
    // Runs after every test function, so a test that fails midway still leaves English installed.
    void cleanup() { InstallTranslations(QStringLiteral("en")); }

    void mainWindowSpeaksTheLanguage_data() { addLanguages(); }
    void mainWindowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        SharedState state;
        const QStringList left = untranslated(language, [&] {
            return std::make_unique<frmMain>(state, m_services, AppPaths::InFolder(m_dir.path()));
        });
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));
    }

    void resultsWindowSpeaksTheLanguage_data() { addLanguages(); }
    void resultsWindowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        SharedState single;
        // A single converted image written beside its source, with the BV_ prefix and a result
        // size.
        single.WorkMode = QStringLiteral("image");
        single.ModifyFlag = QStringLiteral("n");
        single.SourceTitle = QStringLiteral("beach.jpg");
        single.TargetPath = folder() + QStringLiteral("/BV_beach.jpg");
        single.ResultWidth = 1024;
        single.ResultHeight = 768;
        QStringList left = untranslated(language, [&] {
            auto window = std::make_unique<frmFinished>(single, m_services);
            window->Form_Load();
            return window;
        });
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));

        // After a cancelled batch that replaced originals, with failures, notes and Undo.
        SharedState batch;
        batch.WorkMode = QStringLiteral("folder");
        batch.ModifyFlag = QStringLiteral("m");
        batch.FolderPath = folder();
        // Failures, notes, cancellation and an undo journal together make the results window show
        // all of its optional parts.
        BatchCounts counts;
        counts.converted = 3;
        counts.notConverted = 2;
        counts.total = 9;
        counts.cancelled = true;
        counts.failures = QStringList{QStringLiteral("cut.jpg")};
        counts.notes = QStringList{QStringLiteral("scan.tif")};
        left = untranslated(language, [&] {
            auto window = std::make_unique<frmFinished>(batch, m_services);
            window->Counts = counts;
            window->UndoJournal = m_dir.filePath(QStringLiteral("journal"));
            // Form_Load runs after Counts and UndoJournal are set, since the texts it builds read
            // those fields.
            window->Form_Load();
            return window;
        });
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));
    }

    // Counts in each language: English keeps its texts exactly; German and French use their singular
    // for one (French for zero too) and their plural otherwise.
    void countsTakeTheirPluralForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("cancelled");
        const struct {
            const char* language;
            int count;
            const char* counted;
            const char* cancelled;
        } rows[] = {
            {"en", 0, "0 images converted", " Cancelled after 0 of 0 images."},
            {"en", 1, "1 image converted\r\n1 image could not be converted",
             " Cancelled after 0 of 1 image."},
            {"en", 2, "2 images converted\r\n2 images could not be converted",
             " Cancelled after 0 of 2 images."},
            {"de", 0, "0 Bilder umgewandelt", " Abgebrochen nach 0 von 0 Bildern."},
            {"de", 1, "1 Bild umgewandelt\r\n1 Bild konnte nicht umgewandelt werden",
             " Abgebrochen nach 0 von 1 Bild."},
            {"de", 2, "2 Bilder umgewandelt\r\n2 Bilder konnten nicht umgewandelt werden",
             " Abgebrochen nach 0 von 2 Bildern."},
            {"de", 5, "5 Bilder umgewandelt\r\n5 Bilder konnten nicht umgewandelt werden",
             " Abgebrochen nach 0 von 5 Bildern."},
            {"fr", 0, "0 image convertie", " Annulé après 0 sur 0 image."},
            {"fr", 1, "1 image convertie\r\n1 image n’a pas pu être convertie",
             " Annulé après 0 sur 1 image."},
            {"fr", 2, "2 images converties\r\n2 images n’ont pas pu être converties",
             " Annulé après 0 sur 2 images."},
            {"fr", 5, "5 images converties\r\n5 images n’ont pas pu être converties",
             " Annulé après 0 sur 5 images."},
        };
        // Rows are named like "de 5", from the language and the count.
        for (const auto& row : rows)
            QTest::addRow("%s %d", row.language, row.count)
                << QString::fromLatin1(row.language) << row.count << QString::fromUtf8(row.counted)
                << QString::fromUtf8(row.cancelled);
    }
    void countsTakeTheirPluralForm()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, counted);
        QFETCH(QString, cancelled);
        InstallTranslations(language);
        BatchCounts counts;
        // Both counts equal count, so a count of 0 yields only the first line, as the table
        // expects.
        counts.converted = count;
        counts.notConverted = count;
        // The second line only when some were not converted.
        QCOMPARE(BatchCountText(counts), counted);
        BatchCounts stopped;
        stopped.cancelled = true;
        // Only the total is set, and converted stays at its default, which gives the "0 of N" the
        // table expects.
        stopped.total = count;
        QCOMPARE(ResultHeadline(stopped), cancelled);
    }

    // Sizes in the status and result texts are written as the chosen language writes numbers.
    void sizesFollowTheLanguage()
    {
        InstallTranslations(QStringLiteral("de"));
        // 1234567 bytes is truncated to 1234 kilobytes; German groups with a dot and writes "kB",
        // while English uses a comma and "kb".
        QCOMPARE(PreviewSizeText(1234567), QStringLiteral("neue Dateigröße: 1.234 kB"));
        InstallTranslations(QStringLiteral("en"));
        QCOMPARE(PreviewSizeText(1234567), QStringLiteral("new file size: 1,234 kb"));
    }
};

BRIMVALE_TEST_MAIN(TestWindowLanguages)
#include "test_windowlanguages.moc"
