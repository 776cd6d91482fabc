// Every window under a dark desktop palette, and under the usual light one: each text must stand out
// from what it is drawn on, whether the window follows the palette or paints its own light or dark
// surfaces.
#include "app/frmsplashscreen.h"
#include "editor/frmworkimage.h"
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "options/frmoptions.h"
#include "palettes.h"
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
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return QRect();
        // The glyphs' own box: the rest of the label is background, and whatever lies under it (another
        // control, a painted picture) says nothing about the text.
        const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                            -label->margin(), -label->margin());
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return label->fontMetrics().boundingRect(inside, flags, label->text()).intersected(inside);
    }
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

// The contrast a text needs: 4.5:1, or what the desktop itself gives that kind of control where it gives
// less (a control that follows the palette and the style cannot do better than they do): a plain push
// button of the desktop, or a label's text on the window colour.
double required(const QWidget* widget)
{
    const QPalette palette = QApplication::palette();
    double own = contrast(palette.color(QPalette::WindowText).rgb(), palette.color(QPalette::Window).rgb());
    if (qobject_cast<const QPushButton*>(widget)) {
        QPushButton plain(QStringLiteral("Reference"));
        plain.ensurePolished();
        plain.resize(plain.sizeHint());
        QStyleOptionButton option;
        option.initFrom(&plain);
        option.text = plain.text();
        const QRect area = plain.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &plain);
        own = measuredContrast(plain.grab().toImage().convertToFormat(QImage::Format_RGB32), area);
    }
    return std::min(4.5, 0.95 * own);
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
        if (measured < required(widget))
            faint << QStringLiteral("%1 (%2): %3:1")
                         .arg(widget->objectName(), widget->metaObject()->className())
                         .arg(measured, 0, 'f', 1);
    }
    return faint;
}

// Check boxes and option buttons whose two states cannot be told apart, or whose box cannot be seen on
// the surface around it. Both states are painted in place; the mark must stand out from the box at
// 3:1 somewhere (the common guideline for the parts of a control), and the empty box's outline from
// the surface it sits on.
QStringList faintIndicators(QWidget* window)
{
    QStringList faint;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
        if ((!check && !qobject_cast<QRadioButton*>(button)) || !button->isVisibleTo(window))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        QRect box = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        box = QRect(button->mapTo(window, box.topLeft()), box.size());
        const bool wasChecked = button->isChecked();
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        const auto paint = [&](bool checked) {
            button->setChecked(checked);
            return window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage on = paint(true);
        const QImage off = paint(false);
        // The surface: the colour right beside the box, where the caption's gap is.
        const QImage beside = window->grab(QRect(box.topRight() + QPoint(1, 0), QSize(1, box.height())))
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        button->setChecked(wasChecked);
        button->setAutoExclusive(exclusive);
        double mark = 1.0;
        double outline = 1.0;
        const QRgb surface = beside.pixel(0, beside.height() / 2);
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x) {
                mark = std::max(mark, contrast(on.pixel(x, y), off.pixel(x, y)));
                outline = std::max(outline, contrast(off.pixel(x, y), surface));
            }
        if (mark < 3.0 || outline < 3.0)
            faint << QStringLiteral("%1 (%2): mark %3:1, box %4:1")
                         .arg(button->objectName(), QString::fromLatin1(button->metaObject()->className()))
                         .arg(mark, 0, 'f', 1)
                         .arg(outline, 0, 'f', 1);
    }
    return faint;
}

// Texts that another control covers or touches: the text's box meets a visible control that is neither
// its own, one of its ancestors nor a picture painted across the whole window.
QStringList coveredTexts(QWidget* window)
{
    QStringList covered;
    const auto inWindow = [window](QWidget* widget) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !qobject_cast<QLabel*>(widget))
            continue;
        const QRect area = textArea(widget);
        if (area.isEmpty())
            continue;
        const QRect text(widget->mapTo(window, area.topLeft()), area.size());
        for (QWidget* other : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A control holding the whole label is its backdrop (a panel, a painted background).
            if (other == widget || !other->isVisibleTo(window) || other->isAncestorOf(widget) ||
                other->geometry().contains(widget->geometry()))
                continue;
            if (inWindow(other).intersects(text))
                covered << QStringLiteral("%1 meets %2").arg(widget->objectName(), other->objectName());
        }
    }
    return covered;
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
        QTest::addColumn<QString>("palette");
        for (const QString& name : test::paletteNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    static void usePalette(const QString& name) { QApplication::setPalette(test::paletteNamed(name)); }

    void check(QWidget& window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faint = faintTexts(&window) + faintIndicators(&window) + coveredTexts(&window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

  private Q_SLOTS:
    void initTestCase() { ApplyFirstRunDefaults(m_state); }

    void optionsDialog_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<int>("size"); // entry of the size list
        QTest::addColumn<bool>("secondPage");
        for (const QString& name : test::paletteNames()) {
            const QByteArray palette = name.toUtf8();
            QTest::addRow("%s, first page, typed size off", palette.constData()) << name << 0 << false;
            QTest::addRow("%s, first page, typed size on", palette.constData()) << name << 12 << false;
            QTest::addRow("%s, second page, everything shown", palette.constData()) << name << 0 << true;
        }
    }
    void optionsDialog()
    {
        QFETCH(QString, palette);
        QFETCH(int, size);
        QFETCH(bool, secondPage);
        usePalette(palette);
        frmOptions dialog(m_state, m_services, m_dir.filePath(QStringLiteral("system.txt")), QSize(640, 480));
        dialog.CB->setCurrentIndex(size);
        dialog.CB_Click();
        if (secondPage) {
            dialog.btnMore_Click();
            dialog.CheckText->setChecked(true);
            dialog.CheckFolder->setChecked(true);
            dialog.chkSubfolders->setChecked(true); // "Keep the folder structure" is offered with it
        }
        check(dialog);
    }

    void editor_data() { addPalettes(); }
    void editor()
    {
        QFETCH(QString, palette);
        usePalette(palette);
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
        QFETCH(QString, palette);
        usePalette(palette);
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
        QFETCH(QString, palette);
        usePalette(palette);
        frmMain window(m_state, m_services, AppPaths::InFolder(m_dir.path()));
        check(window);
    }

    void splashScreen_data() { addPalettes(); }
    void splashScreen()
    {
        QFETCH(QString, palette);
        usePalette(palette);
        frmSplashScreen splash([] {});
        splash.tmrTimer->stop(); // it would close (and delete) itself when done
        check(splash);
    }
};

BRIMVALE_TEST_MAIN(TestDarkTheme)
#include "test_darktheme.moc"
