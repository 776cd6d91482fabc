#pragma once

#include "widgets/services.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace brimvale::test
{

// Scripted stand-in for the desktop's dialogs and shell: answers are queued per dialog, and every
// message, open and capture is recorded for the test to check.
class FakeServices : public Services
{
  public:
    QQueue<QString> openFileAnswers;                // "" means cancel; an empty queue cancels too
    QQueue<std::optional<QString>> saveFileAnswers; // nullopt means cancel
    QQueue<QString> folderAnswers;
    QQueue<std::optional<FontChoice>> fontAnswers;
    // Prepares the printer as the user's choices would (for example output to a PDF file, copies);
    // return false to cancel. With none queued, the dialog is cancelled.
    QQueue<std::function<bool(QPrinter&)>> printerAnswers;
    QImage screen; // what GrabScreen returns (null = the platform refuses)
    bool openSucceeds = true;

    QStringList messages;
    QStringList openedPaths;
    QList<bool> openedMaximised;
    QList<QUrl> openedUrls;
    QStringList openFileTitles;
    QStringList openFileFilters;
    QStringList folderTitles;
    struct SaveRequest {
        QString title;
        QString filter;
        QString defaultExtension;
        QString fileName;
    };
    QList<SaveRequest> saveRequests;
    QList<FontChoice> fontRequests;
    int screenGrabs = 0;
    int saveDialogs = 0;
    int printerDialogs = 0;

    QString OpenFile(QWidget* parent, const QString& title, const QString& filter) override;
    std::optional<QString> SaveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultExtension, const QString& fileName) override;
    QString SelectFolder(QWidget* parent, const QString& title) override;
    std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) override;
    bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
    void Message(QWidget* parent, const QString& text) override;
    bool OpenPath(const QString& path, bool maximised) override;
    bool OpenUrl(const QUrl& url) override;
    QImage GrabScreen() override;
    void Warning(QWidget* parent, const QString& text, const QString& caption) override;

    bool ConfirmList(QWidget* parent, const QString& title, const QString& text, const QStringList& lines,
                     const QString& acceptText) override;

    std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& initial) override;
    QQueue<std::optional<QString>> textAnswers; // nullopt means cancel; an empty queue cancels too
    struct TextRequest {
        QString title;
        QString label;
        QString initial;
    };
    QList<TextRequest> textRequests;

    QQueue<bool> confirmAnswers; // true accepts; an empty queue cancels
    struct ConfirmRequest {
        QString title;
        QString text;
        QStringList lines;
        QString acceptText;
    };
    QList<ConfirmRequest> confirmRequests;
    QStringList warnings;        // texts of warning boxes
    QStringList warningCaptions; // and their captions
};

} // namespace brimvale::test
