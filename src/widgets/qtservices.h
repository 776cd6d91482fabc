/*
 * Declares the production implementation of Services: each override opens a real Qt dialog or
 * calls the desktop and returns only when done. It holds no state of its own, so tests can swap in
 * another Services without losing anything.
 */
#pragma once

#include "widgets/services.h"

namespace brimvale
{

// The real dialogs and shell of the desktop.
class QtServices : public Services
{
  public:
    QString OpenFile(QWidget* parent, const QString& title, const QString& filter) override;
    std::optional<QString> SaveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultExtension, const QString& fileName) override;
    QString SelectFolder(QWidget* parent, const QString& title) override;
    // Asks for the font first and then for its colour, in two separate dialogs.
    std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) override;
    bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
    void Message(QWidget* parent, const QString& text) override;
    // maximised is accepted but not used.
    bool OpenPath(const QString& path, bool maximised) override;
    bool OpenUrl(const QUrl& url) override;
    QImage GrabScreen() override;
    void Warning(QWidget* parent, const QString& text, const QString& caption) override;
    std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& initial) override;
    bool ConfirmList(QWidget* parent, const QString& title, const QString& text, const QStringList& lines,
                     const QString& acceptText) override;
};

} // namespace brimvale
