// The options dialog, its folder rename tool and the editor in German and French: every text of ours that
// the English run shows is shown translated, and counts take the language's plural forms.
#include "app/translations.h"
#include "editor/frmworkimage.h"
#include "fakeservices.h"
#include "options/frmoptions.h"
#include "state/extrasettings.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <map>

using namespace brimvale;

namespace
{

using Texts = std::map<QString, QString>; // where a text is shown -> the text

// Texts that read the same in English and in the other language, or are no words of ours: names of
// formats, files, fonts, colours, the default file name prefix, units.
bool sameInEveryLanguage(const QString& text)
{
    // Matches text made only of digits, spaces and the listed signs, and the empty string too: "64
    // x 48" and "1024x768" pass because x is in the class, but "64 x 48 px" does not.
    static const QRegularExpression noWords(QStringLiteral("^[\\d\\s%.,:;x()<>=/+-]*$"));
    // Compared after trimming and with case, so " OK " counts as kept but "ok" does not.
    static const QStringList kept{"OK",         "OK!", "Logo", "Sepia", "Relief", "instructions",
                                  "MyPictures", "TIF", "JPG.", "JPG",   "BMP",    "GIF",
                                  "PDF",        "PNG", "jpg",  "KB",    "Arial"};
    // A stem of word characters or hyphens, one dot and a three- or four-letter lower-case
    // extension: "holiday.jpg" and "system.txt" pass, but "photo.JPG" and "my photo.jpg" do not.
    static const QRegularExpression fileName(QStringLiteral("^[\\w-]+\\.[a-z]{3,4}$"));
    // Lower-case hex only: "#ff00aa" passes, "#FF00AA" does not.
    static const QRegularExpression colour(QStringLiteral("^#[0-9a-f]{6}$"));
    // Any one of the four checks is enough for an unchanged text to be let through.
    return noWords.match(text).hasMatch() || fileName.match(text).hasMatch() ||
           colour.match(text).hasMatch() || kept.contains(text.trimmed());
}

// Keys a text by object name, class and property, such as "btnOK QPushButton text", and a later
// add with the same key overwrites the earlier one. Empty texts are left out, so a control whose
// translated text is empty has no key in the translated run and fails the lookup in
// windowsSpeakTheLanguage.
void add(Texts& texts, const QWidget* widget, const char* what, const QString& text)
{
    if (!text.isEmpty())
        texts[QStringLiteral("%1 %2 %3")
                  .arg(widget->objectName(), widget->metaObject()->className(), QLatin1String(what))] = text;
}

// What a person sees or hears of `root` and every control in it.
Texts walk(QWidget* root)
{
    Texts texts;
    add(texts, root, "windowTitle", root->windowTitle());
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the root itself but includes hidden children, so the root's tool tip
    // and accessible texts are read only because of this prepend.
    widgets.prepend(root);
    int unnamed = 0;
    for (QWidget* widget : widgets) {
        // The generated names stay on the widgets, so keys of unnamed controls follow the order
        // findChildren returns, and a second walk of the same window leaves widgets that already
        // have a name as they are.
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("unnamed%1").arg(++unnamed)); // same order in every run
        add(texts, widget, "toolTip", widget->toolTip());
        add(texts, widget, "accessibleName", widget->accessibleName());
        add(texts, widget, "accessibleDescription", widget->accessibleDescription());
        // A widget may match more than one of these casts, and each cast reads its own property;
        // check boxes and push buttons take the QAbstractButton branch.
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(texts, widget, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(texts, widget, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(texts, widget, "title", group->title());
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            // A line edit's content is recorded along with its placeholder, so prefilled values
            // such as the "MyPictures" base name count as texts, which is why such values appear
            // in the kept list.
            add(texts, widget, "text", box->text());
            add(texts, widget, "placeholder", box->placeholderText());
        }
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            add(texts, widget, "prefix", spin->prefix());
            add(texts, widget, "suffix", spin->suffix());
            add(texts, widget, "special", spin->specialValueText());
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The languages are listed by their own names in every language; only the first item is ours.
            const int ours = widget->objectName() == QLatin1String("cboLanguage") ? 1 : combo->count();
            for (int i = 0; i < ours; ++i)
                texts[QStringLiteral("%1 item %2").arg(widget->objectName()).arg(i)] = combo->itemText(i);
        }
    }
    return texts;
}

// The files are empty; only their names matter, since the dialog counts such files as images too.
void makeImages(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("DSC%1.jpg").arg(i)));
        // QVERIFY returns from this helper rather than from the test function, so the failure is
        // recorded and the remaining files are not made.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

// Both pages of the options dialog (the watermark and rename sections open), and what the rename tool
// says while a folder is chosen, renamed and the renaming undone.
Texts optionsTexts()
{
    QTemporaryDir program;
    QTemporaryDir pictures;
    makeImages(pictures.path(), 2);
    SharedState state;
    ApplyFirstRunDefaults(state);
    state.WorkMode = QStringLiteral("image");
    test::FakeServices services;
    frmOptions dialog(state, services, program.filePath(QStringLiteral("system.txt")), QSize(640, 480));
    dialog.show();
    // The first walk sees the dialog as it opens; the second, after the steps below, picks up
    // whatever those steps set or change.
    Texts texts = walk(&dialog);
    dialog.btnMore->click();
    dialog.CheckText->setChecked(true);
    dialog.CheckFolder->setChecked(true);
    // std::map::merge keeps the first walk's value where both walks have the same key, so a text
    // that changed under an existing key is not taken.
    texts.merge(walk(&dialog));

    // This click and the later ones add any message they raise to services.messages, which is
    // keyed below by position.
    dialog.btnGo->click(); // no folder yet
    // The answer is queued before the click, so the scripted folder chooser returns the pictures
    // folder.
    services.folderAnswers.enqueue(pictures.path());
    dialog.btnGetFolder->click();
    texts[QStringLiteral("file count")] = dialog.lblFileCount->text();
    // Accepts the rename confirmation, so btnGo renames DSC0.jpg and DSC1.jpg, and btnUndoRename
    // then has renames to take back.
    services.confirmAnswers.enqueue(true);
    dialog.btnGo->click();
    dialog.btnUndoRename->click();
    // Keying by position pairs the English and translated runs item by item; if the translated run
    // raises fewer items, the missing key fails the test.
    for (qsizetype i = 0; i < services.messages.size(); ++i)
        texts[QStringLiteral("message %1").arg(i)] = services.messages[i];
    for (qsizetype i = 0; i < services.folderTitles.size(); ++i)
        texts[QStringLiteral("folder title %1").arg(i)] = services.folderTitles[i];
    for (qsizetype i = 0; i < services.confirmRequests.size(); ++i) {
        const auto& request = services.confirmRequests[i];
        texts[QStringLiteral("confirm title %1").arg(i)] = request.title;
        // Keeps everything before the last space, so "Rename 2 files now" becomes "Rename 2
        // files"; a text with no space becomes empty.
        texts[QStringLiteral("confirm text %1").arg(i)] = request.text.section(QLatin1Char(' '), 0, -2);
        texts[QStringLiteral("confirm accept %1").arg(i)] = request.acceptText;
    }
    return texts;
}

Texts editorTexts()
{
    SharedState state;
    test::FakeServices services;
    QLabel statusLine;
    frmWorkImage window(state, services, QString());
    // The status line is a standalone label handed to the window, and its text is read after OK.
    window.setStatusLine(&statusLine);
    // These are set before Form_Load is called, so the load runs with a 40 x 30 picture and its
    // details in place.
    state.SourceTitle = QStringLiteral("holiday.jpg");
    state.SourceBytes = 1234.0;
    state.TargetFormat = QStringLiteral("png");
    state.SourcePicture = Picture(test::makeTestImage(40, 30));
    window.Form_Load();
    window.show();
    Texts texts = walk(&window);
    window.btnCrop->click(); // without a rectangle: a warning
    // The warning may come after the click returns, so the wait polls until one is recorded and no
    // edit is running, for up to QTest's default five seconds; a timeout only logs, and that run
    // then has no warning keys.
    if (!QTest::qWaitFor([&] { return !services.warnings.isEmpty() && !window.editRunning(); }))
        qWarning("the crop without a rectangle gave no warning");
    for (qsizetype i = 0; i < services.warnings.size(); ++i) {
        texts[QStringLiteral("warning %1").arg(i)] = services.warnings[i];
        // Each warning is paired with the caption at the same index.
        texts[QStringLiteral("warning caption %1").arg(i)] = services.warningCaptions[i];
    }
    window.btnOK->click();
    texts[QStringLiteral("status line")] = statusLine.text();
    return texts;
}

// Builds a dialog without first-run defaults and never shows it; only the count label is read
// after the folder is chosen.
QString fileCount(int images)
{
    QTemporaryDir program;
    QTemporaryDir pictures;
    makeImages(pictures.path(), images);
    SharedState state;
    test::FakeServices services;
    frmOptions dialog(state, services, program.filePath(QStringLiteral("system.txt")), QSize());
    dialog.CheckFolder->setChecked(true);
    services.folderAnswers.enqueue(pictures.path());
    dialog.btnGetFolder->click();
    return dialog.lblFileCount->text();
}

} // namespace

class TestDialogTexts : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // QtTest calls cleanup after every test function and every data row, so each one starts with
    // English installed, whatever the previous one chose.
    void cleanup() { InstallTranslations(QStringLiteral("en")); }

    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const char* language : {"de", "fr"}) {
            for (const char* window : {"options", "editor"})
                QTest::addRow("%s %s", language, window) << QString::fromLatin1(language) << window;
        }
    }

    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // Both builders have the type Texts(), so either can be picked and then called once per
        // language.
        const auto texts = window == QLatin1String("options") ? optionsTexts : editorTexts;
        InstallTranslations(QStringLiteral("en"));
        // Each call builds the window anew, so its texts come from whichever translation is
        // installed at that moment.
        const Texts english = texts();
        InstallTranslations(language);
        const Texts translated = texts();

        // Guards against a walk that finds almost nothing, which would let the loop below pass
        // trivially.
        QVERIFY2(english.size() > 20, "the walk found the window's texts");
        QStringList untranslated;
        // Every English key must exist in the translated run, but keys found only there are not
        // checked; a text counts as untranslated only when it is identical and sameInEveryLanguage
        // does not let it through.
        for (const auto& [where, text] : english) {
            const auto found = translated.find(where);
            QVERIFY2(found != translated.end(), qPrintable(where));
            if (found->second == text && !sameInEveryLanguage(text))
                untranslated << QStringLiteral("%1: %2").arg(where, text);
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    void countsTakePluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("images");
        QTest::addColumn<QString>("shown");
        // The English rows expect the same wording for 0 and for 1.
        QTest::newRow("en 0") << "en" << 0 << "There are 0 images in the folder.";
        QTest::newRow("en 1") << "en" << 1 << "There are 1 images in the folder.";
        QTest::newRow("de 0") << "de" << 0 << "Im Ordner sind 0 Bilder.";
        QTest::newRow("de 1") << "de" << 1 << "Im Ordner ist 1 Bild.";
        QTest::newRow("de 2") << "de" << 2 << "Im Ordner sind 2 Bilder.";
        QTest::newRow("de 5") << "de" << 5 << "Im Ordner sind 5 Bilder.";
        // French counts zero as one.
        QTest::newRow("fr 0") << "fr" << 0 << "Le dossier contient 0 image.";
        QTest::newRow("fr 1") << "fr" << 1 << "Le dossier contient 1 image.";
        QTest::newRow("fr 2") << "fr" << 2 << "Le dossier contient 2 images.";
        QTest::newRow("fr 5") << "fr" << 5 << "Le dossier contient 5 images.";
    }

    void countsTakePluralForms()
    {
        QFETCH(QString, language);
        QFETCH(int, images);
        QFETCH(QString, shown);
        InstallTranslations(language);
        QCOMPARE(fileCount(images), shown);
    }

    void sizeListIsShownTranslatedAndStoredInEnglish()
    {
        QTemporaryDir program;
        const QString settingsFile = program.filePath(QStringLiteral("system.txt"));
        // German is installed before the dialog is built, so its size list is created in German.
        InstallTranslations(QStringLiteral("de"));
        SharedState state;
        ApplyFirstRunDefaults(state);
        test::FakeServices services;
        frmOptions dialog(state, services, settingsFile, QSize());
        QCOMPARE(dialog.CB->itemText(12), QStringLiteral("Eigene Größe angeben"));
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is emitted by hand.
        dialog.CB->setCurrentIndex(0);
        Q_EMIT dialog.CB->activated(0);
        dialog.btnOK->click();
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved line holds entry 0 in English, although the dialog showed it in German.
        QVERIFY(QString::fromUtf8(file.readAll())
                    .contains(QStringLiteral("email large:      fills most of the screen  1024 x 768")));
    }

    void languageChoiceIsSavedAndShownAgain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        // Each row gives the language stored before, the one chosen in the dialog and the item
        // text a reopened dialog shows; the empty value leads to the system-language item.
        QTest::newRow("German") << ""
                                << "de"
                                << "Deutsch";
        QTest::newRow("French") << "de"
                                << "fr"
                                << "Français";
        QTest::newRow("English") << "fr"
                                 << "en"
                                 << "English";
        QTest::newRow("back to the system's") << "fr"
                                              << ""
                                              << "System language";
    }

    void languageChoiceIsSavedAndShownAgain()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        QTemporaryDir program;
        const QString settingsFile = program.filePath(QStringLiteral("system.txt"));
        SharedState state;
        ApplyFirstRunDefaults(state);
        state.Extra.language = stored;
        test::FakeServices services;
        {
            frmOptions dialog(state, services, settingsFile, QSize());
            QCOMPARE(dialog.cboLanguage->currentData().toString(), stored);
            QCOMPARE(dialog.cboLanguage->accessibleName(), QStringLiteral("Language"));
            // findData matches item data, so an empty chosen value finds the system-language item.
            const int index = dialog.cboLanguage->findData(chosen);
            QVERIFY(index >= 0);
            dialog.cboLanguage->setCurrentIndex(index);
            dialog.btnOK->click();
        }
        // The choice is written to the extra settings file, whose path ExtraSettingsPath derives
        // from settingsFile.
        QCOMPARE(ReadExtraSettings(ExtraSettingsPath(settingsFile)).language, chosen);

        SharedState reopened;
        ApplyFirstRunDefaults(reopened);
        // A fresh state takes its language only from the file, so the shown item proves the saved
        // value and not the first state.
        reopened.Extra = ReadExtraSettings(ExtraSettingsPath(settingsFile));
        frmOptions dialog(reopened, services, settingsFile, QSize());
        QCOMPARE(dialog.cboLanguage->currentText(), shown);
    }

    void badStoredLanguageIsIgnored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        // A lower-case language code, alone or followed by an underscore and a country, is read
        // back as stored; every other row reads back as empty.
        QTest::newRow("language") << "de"
                                  << "de";
        QTest::newRow("language and country") << "fr_CH"
                                              << "fr_CH";
        QTest::newRow("path") << "../../etc/passwd"
                              << "";
        QTest::newRow("encoding") << "de_DE.UTF-8"
                                  << "";
        QTest::newRow("upper case language") << "DE"
                                             << "";
        QTest::newRow("words") << "German please"
                               << "";
    }

    void badStoredLanguageIsIgnored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QTemporaryDir program;
        const QString path = ExtraSettingsPath(program.filePath(QStringLiteral("system.txt")));
        {
            // QSettings writes the raw value in INI form, and closing it at the end of the block
            // puts the value in the file before ReadExtraSettings opens it.
            QSettings file(path, QSettings::IniFormat);
            file.setValue(QStringLiteral("Interface/Language"), stored);
        }
        QCOMPARE(ReadExtraSettings(path).language, read);
    }
};

BRIMVALE_TEST_MAIN(TestDialogTexts)
#include "test_dialogtexts.moc"
