#pragma once

#include "state/fontchoice.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QPrinter;
class QWidget;

namespace brimvale
{

// The desktop's dialogs and shell, behind one interface so tests can script them. All calls are made on
// the UI thread and return when the user has answered.
class Services
{
  public:
    virtual ~Services() = default;

    // Open dialog: the chosen file's full path, or the empty text on cancel.
    virtual QString OpenFile(QWidget* parent, const QString& title, const QString& filter) = 0;
    // Save dialog (asks before overwriting): the chosen path, or nothing on cancel.
    virtual std::optional<QString> SaveFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& defaultExtension, const QString& fileName) = 0;
    // Folder browser: the chosen folder, or the empty text on cancel.
    virtual QString SelectFolder(QWidget* parent, const QString& title) = 0;
    // Font dialog with colour and effects; nothing on cancel.
    virtual std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) = 0;
    // Printer dialog: configures `printer` (copies included); false on cancel.
    virtual bool SetupPrinter(QWidget* parent, QPrinter& printer) = 0;
    // A message box with an OK button.
    virtual void Message(QWidget* parent, const QString& text) = 0;
    // Opens a file or folder with the program the desktop associates with it; false when it could not.
    virtual bool OpenPath(const QString& path, bool maximised) = 0;
    // Opens a web address in the browser.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // The whole primary screen, or a null image when the platform refuses to capture it.
    virtual QImage GrabScreen() = 0;
    // A message box with a warning icon, its own caption and an OK button.
    virtual void Warning(QWidget* parent, const QString& text, const QString& caption) = 0;
    // A dialog that shows `text` above a list of `lines` (what is about to happen) and asks once: true
    // when the user accepts with the `acceptText` button, false on cancel.
    virtual bool ConfirmList(QWidget* parent, const QString& title, const QString& text,
                             const QStringList& lines, const QString& acceptText) = 0;
    // A one-line text box under `label`, holding `initial` at first: the text entered, or nothing on cancel.
    virtual std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& initial) = 0;
};

} // namespace brimvale
