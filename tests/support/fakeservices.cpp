/*
 * Implements the scripted dialog and shell methods of FakeServices. Each dialog method first
 * records its arguments in the matching list, then takes the next answer from its queue, so a test
 * queues answers in the order the code under test will ask. An empty queue gives that dialog's
 * cancel result: empty text, nullopt or false. Message and Warning only record, while OpenPath,
 * OpenUrl and GrabScreen return the fixed openSucceeds and screen values.
 */
#include "fakeservices.h"

namespace brimvale::test
{

QString FakeServices::OpenFile(QWidget*, const QString& title, const QString& filter)
{
    openFileTitles.append(title);
    openFileFilters.append(filter);
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.dequeue();
}

std::optional<QString> FakeServices::SaveFile(QWidget*, const QString& title, const QString& filter,
                                              const QString& defaultExtension, const QString& fileName)
{
    // Recording happens before the answer is taken, so a cancelled dialog still shows in
    // saveDialogs and saveRequests.
    ++saveDialogs;
    saveRequests.append({title, filter, defaultExtension, fileName});
    return saveFileAnswers.isEmpty() ? std::nullopt : saveFileAnswers.dequeue();
}

QString FakeServices::SelectFolder(QWidget*, const QString& title)
{
    folderTitles.append(title);
    return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
}

std::optional<FontChoice> FakeServices::ChooseFont(QWidget*, const FontChoice& initial)
{
    fontRequests.append(initial);
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.dequeue();
}

bool FakeServices::SetupPrinter(QWidget*, QPrinter& printer)
{
    ++printerDialogs;
    // The queued function both prepares the printer and decides the result; with none queued, the
    // printer is left untouched and the dialog counts as cancelled.
    return printerAnswers.isEmpty() ? false : printerAnswers.dequeue()(printer);
}

void FakeServices::Message(QWidget*, const QString& text)
{
    messages.append(text);
}

bool FakeServices::OpenPath(const QString& path, bool maximised)
{
    openedPaths.append(path);
    openedMaximised.append(maximised);
    return openSucceeds;
}

bool FakeServices::OpenUrl(const QUrl& url)
{
    openedUrls.append(url);
    return openSucceeds;
}

QImage FakeServices::GrabScreen()
{
    ++screenGrabs;
    return screen;
}

void FakeServices::Warning(QWidget*, const QString& text, const QString& caption)
{
    warnings.append(text);
    warningCaptions.append(caption);
}

bool FakeServices::ConfirmList(QWidget*, const QString& title, const QString& text, const QStringList& lines,
                               const QString& acceptText)
{
    confirmRequests.append({title, text, lines, acceptText});
    // The short-circuit leaves an empty queue alone and gives false, the cancel answer.
    return !confirmAnswers.isEmpty() && confirmAnswers.dequeue();
}

std::optional<QString> FakeServices::AskText(QWidget*, const QString& title, const QString& label,
                                             const QString& initial)
{
    textRequests.append({title, label, initial});
    return textAnswers.isEmpty() ? std::nullopt : textAnswers.dequeue();
}

} // namespace brimvale::test
