// Every window under a dark desktop palette, and under the usual light one: each text must stand out
// from what it is drawn on, whether the window follows the palette or paints its own light or dark
// surfaces.
#include "app/frmsplashscreen.h"
#include "editor/frmworkimage.h"
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "options/frmoptions.h"
#include "results/frmfinished.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <cmath>

using namespace brimvale;

namespace
{

QPalette darkPalette()
{
    QPalette dark;
    const QColor window(45, 45, 48), base(30, 30, 32), text(240, 240, 240), dim(130, 130, 130);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, dim);
    }
    dark.setColor(QPalette::Disabled, QPalette::Window, window);
    dark.setColor(QPalette::Disabled, QPalette::Base, window);
    dark.setColor(QPalette::Disabled, QPalette::Button, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, dim);
    return dark;
}

// Relative luminance and contrast ratio as the common accessibility guidelines define them.
double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text against its background, measured on the painted window: the background is the
// colour most of the text's area has, the text's colour that of its strongest pixels.
double measuredContrast(const QImage& shot, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double strongest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(it.key(), background));
    return strongest;
}

// Where a widget draws its text, in its own coordinates; empty when it shows no text.
QRect textArea(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().trimmed().isEmpty() ? QRect() : label->contentsRect();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        if (box->title().isEmpty())
            return QRect();
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return QRect();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement element = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
                                           : qobject_cast<QRadioButton*>(button)
                                               ? QStyle::SE_RadioButtonContents
                                               : QStyle::SE_PushButtonContents;
        return button->style()->subElementRect(element, &option, button);
    }
    return QRect();
}

// Every visible text of the window whose contrast is below 4.5:1, with what was measured.
QStringList faintTexts(QWidget* window)
{
    window->setFocus(); // no focus frame drawn around a text
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList faint;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QRect area = textArea(widget);
        if (area.isEmpty())
            continue;
        const double measured =
            measuredContrast(shot, QRect(widget->mapTo(window, area.topLeft()), area.size()));
        if (measured < 4.5)
            faint << QStringLiteral("%1 (%2): %3:1")
                         .arg(widget->objectName(), widget->metaObject()->className())
                         .arg(measured, 0, 'f', 1);
    }
    return faint;
}

} // namespace

class TestDarkTheme : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    SharedState m_state;
    test::FakeServices m_services;

    // Each window is built once per palette: the rows of every test.
    static void addPalettes()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    static void usePalette(bool dark)
    {
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    }

    void check(QWidget& window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faint = faintTexts(&window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

  private Q_SLOTS:
    void initTestCase() { ApplyFirstRunDefaults(m_state); }

    void optionsDialog_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("size"); // entry of the size list
        QTest::addColumn<bool>("secondPage");
        for (const bool dark : {true, false}) {
            const char* palette = dark ? "dark" : "light";
            QTest::addRow("%s, first page, typed size off", palette) << dark << 0 << false;
            QTest::addRow("%s, first page, typed size on", palette) << dark << 12 << false;
            QTest::addRow("%s, second page, everything shown", palette) << dark << 0 << true;
        }
    }
    void optionsDialog()
    {
        QFETCH(bool, dark);
        QFETCH(int, size);
        QFETCH(bool, secondPage);
        usePalette(dark);
        frmOptions dialog(m_state, m_services, m_dir.filePath(QStringLiteral("system.txt")), QSize(640, 480));
        dialog.CB->setCurrentIndex(size);
        dialog.CB_Click();
        if (secondPage) {
            dialog.btnMore_Click();
            dialog.CheckText->setChecked(true);
            dialog.CheckFolder->setChecked(true);
        }
        check(dialog);
    }

    void editor_data() { addPalettes(); }
    void editor()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        m_state.SourceTitle = QStringLiteral("holiday.jpg");
        m_state.SourceBytes = 123456.0;
        m_state.SourcePicture = Picture(test::makeTestImage(80, 60));
        frmWorkImage editor(m_state, m_services, QString());
        editor.Form_Load();
        check(editor);
    }

    void resultsWindow_data() { addPalettes(); }
    void resultsWindow()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        const QString written = m_dir.filePath(QStringLiteral("BV_photo.jpg"));
        QVERIFY(test::writeImage(test::makeTestImage(80, 60), written));
        m_state.WorkMode = QStringLiteral("image");
        m_state.TargetPath = written;
        m_state.SourceTitle = QStringLiteral("photo.jpg");
        frmFinished results(m_state, m_services);
        results.Form_Load();
        check(results);
    }

    void mainWindow_data() { addPalettes(); }
    void mainWindow()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        frmMain window(m_state, m_services, AppPaths::InFolder(m_dir.path()));
        check(window);
    }

    void splashScreen_data() { addPalettes(); }
    void splashScreen()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        frmSplashScreen splash([] {});
        splash.tmrTimer->stop(); // it would close (and delete) itself when done
        check(splash);
    }
};

BRIMVALE_TEST_MAIN(TestDarkTheme)
#include "test_darktheme.moc"
