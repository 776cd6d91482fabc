// brimvale-windowbatch FOLDER: times the main window's batch as a user runs it, for bench.py.
//
// The real main window is built on the offscreen platform with the settings width 1024 (aspect kept),
// JPEG quality 75 and new files. Folder is clicked and the folder browser answers FOLDER; Convert is
// clicked, and the clock stops when the results window opens (it is closed at once). Prints the
// seconds from the Convert click to the results window, the CPU time the process spent meanwhile, and
// what the results window reported.
// The new files land in FOLDER's resized-images folder, which is removed before and after the run.

#include "batch/batchplan.h"
#include "files/apppaths.h"
#include "imaging/imageload.h"
#include "mainwindow/frmmain.h"
#include "results/frmfinished.h"
#include "state/sharedstate.h"
#include "widgets/picturebutton.h"
#include "widgets/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <sys/resource.h>

using namespace brimvale;

namespace
{

// CPU time (user + system) of the whole process so far, in seconds.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The desktop's dialogs as this run needs them: the folder browser answers the one folder, every
// other dialog is cancelled, and any message ends the run as a failure (the batch never shows one).
class ScriptedServices : public Services
{
  public:
    explicit ScriptedServices(QString folder) : m_folder(std::move(folder)) {}

    QStringList messages;

    QString OpenFile(QWidget*, const QString&, const QString&) override { return QString(); }
    std::optional<QString> SaveFile(QWidget*, const QString&, const QString&, const QString&,
                                    const QString&) override
    {
        return std::nullopt;
    }
    QString SelectFolder(QWidget*, const QString&) override { return m_folder; }
    std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override { return std::nullopt; }
    bool SetupPrinter(QWidget*, QPrinter&) override { return false; }
    void Message(QWidget*, const QString& text) override { messages << text; }
    bool OpenPath(const QString&, bool) override { return false; }
    bool OpenUrl(const QUrl&) override { return false; }
    QImage GrabScreen() override { return QImage(); }
    void Warning(QWidget*, const QString& text, const QString&) override { messages << text; }
    bool ConfirmList(QWidget*, const QString&, const QString&, const QStringList&, const QString&) override
    {
        return false;
    }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

  private:
    QString m_folder;
};

// Stops the clock and closes the results window as soon as it shows. An event filter rather than a
// polling timer, so the window's thread stays as idle as it is for a user who waits.
class ResultsCloser : public QObject
{
  public:
    explicit ResultsCloser(const QElapsedTimer& clock) : m_clock(clock) {}

    std::optional<qint64> elapsedNs;
    double cpuSeconds = 0; // the process's CPU time when the results window showed
    QString summary;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !elapsedNs) {
            if (auto* results = qobject_cast<frmFinished*>(watched)) {
                elapsedNs = m_clock.nsecsElapsed();
                cpuSeconds = processCpuSeconds();
                summary = results->lblLCD[1]->text();
                // Closed once its modal loop runs.
                QMetaObject::invokeMethod(results, &QWidget::close, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const QElapsedTimer& m_clock;
};

void fail(const QString& text)
{
    std::fprintf(stderr, "brimvale-windowbatch: %s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: brimvale-windowbatch FOLDER\n");
        return 2;
    }
    const QString folder = QDir::cleanPath(QFileInfo(arguments.at(1)).absoluteFilePath());
    const QString output = QDir(folder).filePath(QLatin1String(kResizedFolderName));
    if (!QFileInfo(folder).isDir()) {
        fail(folder + QStringLiteral(": not a folder"));
        return 2;
    }
    QDir(output).removeRecursively();
    InitImagingLibrary(argv[0]);

    int status = 0;
    {
        // A private program folder: no settings file of the user's is read or written.
        QTemporaryDir data;
        SharedState state;
        ScriptedServices services(folder);
        frmMain window(state, services, AppPaths::InFolder(data.path()));
        window.show();
        // The options a user would have confirmed.
        state.NewWidth = 1024;
        state.NewHeight = 768;
        state.KeepAspect = 1;
        state.Quality = QStringLiteral("75");
        state.ModifyFlag = QStringLiteral("n");
        window.btnFolder->click();
        if (state.WorkMode != QLatin1String("folder") || !window.btnDoIt->isVisible()) {
            fail(QStringLiteral("the folder was not chosen: ") + services.messages.join(QLatin1Char(' ')));
            return 1;
        }

        QElapsedTimer clock;
        ResultsCloser closer(clock);
        app.installEventFilter(&closer);
        const double cpuBefore = processCpuSeconds();
        clock.start();
        window.btnDoIt->click();
        // The batch ends inside the window's handler that also shows (and here closes) the results window.
        while (window.batchRunning() && services.messages.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        app.removeEventFilter(&closer);

        const int images = int(PlanFolder(folder).names.size());
        const int written = int(PlanFolder(output).names.size());
        if (!closer.elapsedNs || !services.messages.isEmpty() || images == 0 || written != images) {
            fail(QStringLiteral("the batch did not convert every image (%1 of %2): %3")
                     .arg(written)
                     .arg(images)
                     .arg(services.messages.join(QLatin1Char(' '))));
            status = 1;
        } else {
            std::printf("window batch: %.3f s, CPU %.3f s, %d images; results window: %s\n",
                        double(*closer.elapsedNs) / 1e9, closer.cpuSeconds - cpuBefore, written,
                        closer.summary.simplified().toLocal8Bit().constData());
        }
    }
    QDir(output).removeRecursively();
    vips_shutdown();
    return status;
}
