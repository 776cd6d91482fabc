/*
 * Implements Services with Qt's stock dialogs and desktop services. Each call runs a modal dialog
 * or a desktop call on the spot. It maps the outcome to the interface's conventions: an empty
 * path, std::nullopt or false when the user cancels. Colours cross the interface as packed quint32
 * values with red in the low byte, converted by fromBgr and toBgr. Open-file filters pass through
 * withUpperCasePatterns first.
 */
#include "widgets/qtservices.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

namespace brimvale
{

namespace
{

// Red sits in the low byte: 0x0000FF becomes pure red and 0xFF0000 pure blue; toBgr packs the same
// way.
QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 toBgr(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

// Desktop file dialogs may match patterns case-sensitively, and cameras name their files "IMG_0001.JPG":
// every pattern inside a filter's parentheses is offered in upper case too.
QString withUpperCasePatterns(const QString& filter)
{
    static const QRegularExpression group(QStringLiteral("\\(([^)]*)\\)"));
    QString result = filter;
    QRegularExpressionMatchIterator it = group.globalMatch(filter);
    // Match offsets refer to the unchanged filter, while result grows with each replacement, and
    // shift adds up that growth. Example: "Images (*.jpg *.png)" becomes "Images (*.jpg *.png
    // *.JPG *.PNG)", so a later group starts 12 characters further right.
    qsizetype shift = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QStringList patterns = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Loops over a copy because patterns grows inside the loop. A pattern whose upper case is
        // already listed, such as "*", adds nothing.
        for (const QString& pattern : QStringList(patterns)) {
            if (!patterns.contains(pattern.toUpper()))
                patterns.append(pattern.toUpper());
        }
        const QString joined = patterns.join(QLatin1Char(' '));
        result.replace(match.capturedStart(1) + shift, match.capturedLength(1), joined);
        shift += joined.size() - match.capturedLength(1);
    }
    return result;
}

} // namespace

QString QtServices::OpenFile(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), withUpperCasePatterns(filter));
}

std::optional<QString> QtServices::SaveFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& defaultExtension, const QString& fileName)
{
    QFileDialog dialog(parent, title, fileName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultExtension);
    // Cancelling, or accepting with no file selected, gives nullopt rather than an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString QtServices::SelectFolder(QWidget* parent, const QString& title)
{
    return QFileDialog::getExistingDirectory(parent, title);
}

std::optional<FontChoice> QtServices::ChooseFont(QWidget* parent, const FontChoice& initial)
{
    QFont font(initial.family);
    // A size of zero or less leaves the font's default size in place.
    if (initial.pointSize > 0)
        font.setPointSizeF(initial.pointSize);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, font, parent, QCoreApplication::translate("Services", "Font"));
    if (!ok)
        return std::nullopt;
    // Closing the colour step keeps the font just chosen, with the colour it had.
    const QColor color = QColorDialog::getColor(fromBgr(initial.color), parent,
                                                QCoreApplication::translate("Services", "Text colour"));
    // A cancelled colour dialog returns an invalid QColor, which is what selects the initial value
    // here.
    const quint32 bgr = color.isValid() ? toBgr(color) : initial.color;
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic(), bgr};
}

bool QtServices::SetupPrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtServices::Message(QWidget* parent, const QString& text)
{
    // The caption is the application's display name; unlike Warning, Message takes no caption.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent);
    // Messages may name files and folders: the user can select the text and copy it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool QtServices::OpenPath(const QString& path, bool maximised)
{
    Q_UNUSED(maximised) // the desktop's viewer decides its own window size
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtServices::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QImage QtServices::GrabScreen()
{
    // A missing primary screen yields the null image the interface promises; grabbing window 0
    // captures the whole screen.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QImage();
    return screen->grabWindow(0).toImage();
}

void QtServices::Warning(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtServices::ConfirmList(QWidget* parent, const QString& title, const QString& text,
                             const QStringList& lines, const QString& acceptText)
{
    // Held in a QPointer: the parent may be gone when exec() returns.
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setWindowTitle(title);
    // Every child is parented to the dialog, so deleting the dialog deletes them all.
    auto* column = new QVBoxLayout(dialog);
    auto* label = new QLabel(text, dialog);
    label->setWordWrap(true);
    column->addWidget(label);
    auto* list = new QListWidget(dialog);
    list->addItems(lines);
    list->setAccessibleName(text);
    label->setBuddy(list);
    column->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    buttons->addButton(acceptText, QDialogButtonBox::AcceptRole)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.data(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.data(), &QDialog::reject);
    column->addWidget(buttons);
    dialog->resize(420, 360);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The dialog is a heap object whose parent may outlive this call, so it is deleted here. If
    // the parent already destroyed it, data() is null and the delete does nothing.
    delete dialog.data();
    return accepted;
}

std::optional<QString> QtServices::AskText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& initial)
{
    bool ok = false;
    // ok stays false on cancel, which is the only way to tell cancel from an accepted empty text.
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace brimvale
