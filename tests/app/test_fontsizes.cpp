// The windows at the font sizes desktop users choose (9 to 16 points): each label, button, tick box and
// group caption has room for its whole text, so nothing is cut or shortened.
#include "app/frmsplashscreen.h"
#include "app/translations.h"
#include "editor/frmworkimage.h"
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "options/frmoptions.h"
#include "results/frmfinished.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "testsupport.h"
#include "widgets/elidedlabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>
#include <memory>

using namespace brimvale;

namespace
{

// Room a text lacks in a box of `room` (width and height), written out; empty when it fits. Word-wrapped
// texts may break at spaces, but every word must fit on a line.
QString lacking(const QFontMetrics& metrics, const QString& text, const QRect& room, bool wrap)
{
    if (wrap) {
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width())
                return QStringLiteral("the word \"%1\" needs %2 px, has %3")
                    .arg(word)
                    .arg(metrics.horizontalAdvance(word))
                    .arg(room.width());
    }
    // A line needs its advance across and the font's height (ascent and descent) down.
    QSize needed;
    if (wrap) {
        needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).size();
    } else {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(line)));
        needed.setHeight(int(lines.size()) * metrics.lineSpacing() - metrics.leading());
    }
    if (needed.width() > room.width() || needed.height() > room.height())
        return QStringLiteral("needs %1 x %2 px, has %3 x %4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    return QString();
}

QString plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every visible text of the window that does not fit where it is drawn.
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    const auto check = [&](QWidget* widget, const QString& text, const QRect& room, bool wrap) {
        if (text.trimmed().isEmpty())
            return;
        const QString problem = lacking(widget->fontMetrics(), text, room, wrap);
        if (!problem.isEmpty())
            cut << QStringLiteral("%1 (\"%2\"): %3").arg(widget->objectName(), text.left(40), problem);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->pixmap().isNull())
                continue;
            const int margin = label->margin();
            check(label, plain(label->text()),
                  label->contentsRect().adjusted(margin, margin, -margin, -margin), label->wordWrap());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool check_ = qobject_cast<QCheckBox*>(button) != nullptr;
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            const QStyle::SubElement element = check_  ? QStyle::SE_CheckBoxContents
                                               : radio ? QStyle::SE_RadioButtonContents
                                                       : QStyle::SE_PushButtonContents;
            QRect room = button->style()->subElementRect(element, &option, button);
            // A style sheet's padding is room the text may use; only the border is not.
            if (!check_ && !radio && !window->styleSheet().isEmpty())
                room = button->rect().adjusted(1, 1, -1, -1);
            if (check_ || radio) // the caption starts a few pixels into its area
                room.adjust(button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing), 0, 0, 0);
            check(button, QString(button->text()).remove(QLatin1Char('&')), room, false);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect room =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // The caption is drawn from where the style puts it and is not clipped to that place: it is
            // cut only where the group ends.
            const int across = box->fontMetrics().horizontalAdvance(box->title());
            const int room_ = box->width() - std::max(0, room.left());
            if (!box->title().isEmpty() && across > room_)
                cut << QStringLiteral("%1 (\"%2\"): needs %3 px, has %4")
                           .arg(box->objectName(), box->title())
                           .arg(across)
                           .arg(room_);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // A number box shows the longest number it takes.
            if (edit->maxLength() <= 4) {
                QStyleOptionFrame option;
                option.initFrom(edit);
                const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
                check(edit, QString(edit->maxLength(), QLatin1Char('8')), room, false);
            }
        }
    }
    return cut;
}

} // namespace

class TestFontSizes : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    SharedState m_state;
    test::FakeServices m_services;
    QFont m_original;

    static void addSizes()
    {
        QTest::addColumn<int>("points");
        for (const int points : {9, 12, 14, 16})
            QTest::addRow("%d pt", points) << points;
    }
    void useSize(int points)
    {
        QFont font = m_original;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    void check(QWidget& window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList cut = cutTexts(&window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

  private Q_SLOTS:
    void initTestCase()
    {
        ApplyFirstRunDefaults(m_state);
        m_original = QApplication::font();
    }
    void cleanup()
    {
        QApplication::setFont(m_original);
        InstallTranslations(QStringLiteral("en"));
    }

    void mainWindow_data() { addSizes(); }
    void mainWindow()
    {
        QFETCH(int, points);
        useSize(points);
        frmMain window(m_state, m_services, AppPaths::InFolder(m_dir.path()));
        check(window);
        // The status line shows its whole text rather than a shortened one.
        const auto* status = window.findChild<ElidedLabel*>(QStringLiteral("lblLCD_2"));
        QVERIFY(status);
        QVERIFY2(!status->isElided(), qPrintable(status->shownText()));
    }

    // The main window's texts in the other languages, which run longer or shorter than English.
    void mainWindowInOtherLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        for (const char* language : {"de", "fr"})
            for (const int points : {9, 12, 14, 16})
                QTest::addRow("%s %d pt", language, points) << QString::fromLatin1(language) << points;
    }
    void mainWindowInOtherLanguages()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        InstallTranslations(language);
        useSize(points);
        frmMain window(m_state, m_services, AppPaths::InFolder(m_dir.path()));
        check(window);
        const auto* status = window.findChild<ElidedLabel*>(QStringLiteral("lblLCD_2"));
        QVERIFY(status);
        QVERIFY2(!status->isElided(), qPrintable(status->shownText()));
    }

    void editor_data() { addSizes(); }
    void editor()
    {
        QFETCH(int, points);
        useSize(points);
        m_state.SourceTitle = QStringLiteral("holiday.jpg");
        m_state.SourceBytes = 123456789.0;
        m_state.SourcePicture = Picture(test::makeTestImage(4000, 3000));
        frmWorkImage editor(m_state, m_services, QString());
        editor.Form_Load();
        check(editor);
    }

    void optionsDialog_data() { addSizes(); }
    void optionsDialog()
    {
        QFETCH(int, points);
        useSize(points);
        m_state.WorkMode = QStringLiteral("image");
        frmOptions dialog(m_state, m_services, m_dir.filePath(QStringLiteral("system.txt")),
                          QSize(4000, 3000));
        dialog.CB->setCurrentIndex(12);
        dialog.CB_Click();
        check(dialog);
        dialog.btnMore_Click();
        dialog.CheckText->setChecked(true);
        dialog.CheckFolder->setChecked(true);
        QStringList cut = cutTexts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The results window after a single image and after a folder batch that has everything below the
    // usual window (Undo, failures, notes), in each language the program speaks: German runs longer.
    void resultsWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        for (const char* language : {"en", "de", "fr"})
            for (const int points : {9, 12, 14, 16})
                QTest::addRow("%s %d pt", language, points) << QString::fromLatin1(language) << points;
    }
    void resultsWindow()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        InstallTranslations(language);
        useSize(points);
        const QString folder = m_dir.filePath(QStringLiteral("holiday"));
        QVERIFY(QDir().mkpath(folder));
        const QString produced = folder + QStringLiteral("/BV_beach.jpg");
        QVERIFY(test::writeBytes(produced, QByteArray(123456, 'x')));

        SharedState single;
        ApplyFirstRunDefaults(single);
        single.WorkMode = QStringLiteral("image");
        single.ModifyFlag = QStringLiteral("n");
        single.SourceTitle = QStringLiteral("beach.jpg");
        single.TargetPath = produced;
        single.ResultWidth = 1024;
        single.ResultHeight = 768;
        frmFinished singleWindow(single, m_services);
        QVERIFY(singleWindow.Form_Load());
        check(singleWindow);

        SharedState batch;
        ApplyFirstRunDefaults(batch);
        batch.WorkMode = QStringLiteral("folder");
        batch.ModifyFlag = QStringLiteral("m");
        batch.FolderPath = folder;
        BatchCounts counts;
        counts.converted = 3;
        counts.notConverted = 2;
        counts.total = 9;
        counts.cancelled = true;
        counts.failures = QStringList{QStringLiteral("cut.jpg: damaged"), QStringLiteral("b.jpg: denied")};
        counts.notes = QStringList{QStringLiteral("scan.tif: the layers were flattened")};
        frmFinished batchWindow(batch, m_services);
        batchWindow.Counts = counts;
        batchWindow.UndoJournal = m_dir.filePath(QStringLiteral("journal"));
        QVERIFY(batchWindow.Form_Load());
        check(batchWindow);
        // What is below the usual window stays inside it, one part under the other.
        QVERIFY(batchWindow.rect().contains(batchWindow.txtNotes->geometry()));
        QVERIFY(batchWindow.btnUndo->geometry().bottom() < batchWindow.lblFailures->geometry().top());
    }

    void splashScreen_data() { addSizes(); }
    void splashScreen()
    {
        QFETCH(int, points);
        useSize(points);
        frmSplashScreen splash([] {});
        splash.tmrTimer->stop(); // it would close (and delete) itself when done
        check(splash);
    }
};

BRIMVALE_TEST_MAIN(TestFontSizes)
#include "test_fontsizes.moc"
