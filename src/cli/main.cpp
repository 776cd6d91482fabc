// brimvale-cli: the program's conversions for scripts and terminals, without a display.

#include "app/translations.h"
#include "batch/batchengine.h"
#include "batch/batchplan.h"
#include "cli/commandline.h"
#include "convert/outcometext.h"
#include "convert/undojournal.h"
#include "files/apppaths.h"
#include "files/filelist.h"
#include "imaging/imageload.h"
#include "state/recipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <optional>
#include <pthread.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using namespace brimvale;

namespace
{

void printError(const QString& text)
{
    std::fprintf(stderr, "brimvale-cli: %s\n", text.toLocal8Bit().constData());
}

// The one-line progress bar, redrawn in place on a terminal.
class ProgressBar
{
  public:
    explicit ProgressBar(bool enabled) : m_enabled(enabled) {}

    void show(int done, int total, const QString& name)
    {
        if (!m_enabled || total == 0)
            return;
        winsize size{};
        const int columns =
            ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 20 ? size.ws_col : 80;
        const QString count = QStringLiteral(" %1/%2 ").arg(done).arg(total);
        const int barWidth = std::clamp(columns / 3, 10, 40);
        const int filled = int(qint64(barWidth) * done / total);
        QString line = QLatin1Char('[') + QString(filled, QLatin1Char('#')) +
                       QString(barWidth - filled, QLatin1Char('.')) + QLatin1Char(']') + count + name;
        line.truncate(columns - 1);
        std::fprintf(stderr, "\r\033[K%s", line.toLocal8Bit().constData());
        std::fflush(stderr);
        m_drawn = true;
    }

    // Clears the bar's line, so an error message starts on a clean line.
    void clear()
    {
        if (m_drawn)
            std::fprintf(stderr, "\r\033[K");
        m_drawn = false;
    }

  private:
    bool m_enabled = false;
    bool m_drawn = false;
};

// Ctrl+C or a termination request stops starting new files; those in progress are finished, so no
// original is left half replaced. A second request ends the program at once (the writes are atomic).
void watchForStop(std::shared_ptr<BatchRun> run, sigset_t signals)
{
    std::thread([run, signals] {
        int received = 0;
        sigwait(&signals, &received);
        // Ctrl+C lets the files in progress finish; a termination request stops them too (their
        // targets stay as they were).
        if (received == SIGTERM)
            run->stopNow();
        else
            run->cancel();
        sigwait(&signals, &received);
        std::_Exit(128 + received);
    }).detach();
}

// A standard stream the caller closed (2>&-) gets /dev/null: otherwise the next file opened would take
// its number, and a message meant for standard error would be written into a picture.
void keepStandardStreamsOpen()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // open() takes the lowest free number, which is this one: the lower ones are open by now.
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", O_RDWR);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Messages are worth less than the conversions: with standard error or output going to a pipe whose
    // reader has gone, a write fails instead of ending the program, and the run ends with its own status.
    std::signal(SIGPIPE, SIG_IGN);
    keepStandardStreamsOpen();

    // Fonts for the watermark need a GUI application, but never a display. Without a watermark a core
    // application does, and the program stays smaller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            printError(message);
    });
    // A recipe may hold a watermark.
    const bool drawsText = std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::strcmp(argument, "--watermark") == 0 || std::strncmp(argument, "--watermark=", 12) == 0 ||
               std::strcmp(argument, "--recipe") == 0 || std::strncmp(argument, "--recipe=", 9) == 0 ||
               std::strcmp(argument, "--chosen-recipe") == 0;
    });
    const std::unique_ptr<QCoreApplication> app = drawsText ? std::make_unique<QGuiApplication>(argc, argv)
                                                            : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brimvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRIMVALE_VERSION));
    brimvale::InstallTranslations();

    // A name that is not valid UTF-8 would come back from text as another name: it is never acted on.
    // Given as a file or folder it is refused on its own and the run goes on; as an option's value (a
    // settings file, the output folder) the run cannot be what was asked, and stops before anything. Each
    // such argument is replaced by a marker no path can be, so the parser tells where it stood.
    QStringList arguments = QCoreApplication::arguments();
    QHash<QString, QString> unnamable; // marker -> the name as far as it can be shown
    for (int i = 1; i < argc && i < arguments.size(); ++i) {
        const QByteArray raw(argv[i]);
        if (NameSurvivesAsText(raw))
            continue;
        const QString marker = QStringLiteral("\u0001unnamable argument %1").arg(i);
        unnamable.insert(marker, QFile::decodeName(raw));
        arguments[i] = marker;
    }
    const auto refuseArgument = [](const QString& shown) {
        printError(QCoreApplication::translate(
                       "CommandLine",
                       "the argument '%1' is not valid UTF-8 text, so the file or folder it names "
                       "cannot be used exactly; rename it")
                       .arg(cli::PrintablePath(shown)));
        return int(cli::kUsageError);
    };
    arguments.removeFirst();
    const AppPaths paths = AppPaths::Detect();
    const cli::ParseResult parsed = cli::ParseArguments(arguments, paths.settingsFile, paths.recipeFolder);
    if (!parsed.request) {
        for (auto marker = unnamable.cbegin(); marker != unnamable.cend(); ++marker) {
            if (parsed.error.contains(marker.key()) ||
                parsed.error.contains(cli::PrintablePath(marker.key())))
                return refuseArgument(marker.value());
        }
        printError(parsed.error);
        std::fprintf(
            stderr, "%s\n",
            QCoreApplication::translate("CommandLine", "Try 'brimvale-cli --help' for more information.")
                .toLocal8Bit()
                .constData());
        return cli::kUsageError;
    }
    cli::Request request = *parsed.request;
    for (auto marker = unnamable.cbegin(); marker != unnamable.cend(); ++marker) {
        if (request.inputs.removeAll(marker.key()) > 0)
            request.unnamableInputs << marker.value();
        else
            return refuseArgument(marker.value());
    }
    if (request.showHelp) {
        std::fputs(cli::HelpText().toLocal8Bit().constData(), stdout);
        return cli::kAllConverted;
    }
    if (request.showVersion) {
        std::printf("brimvale-cli %s\n", BRIMVALE_VERSION);
        return cli::kAllConverted;
    }

    if (request.listRecipes) {
        const RecipeList list = LoadRecipes(request.recipeFolder);
        for (const Recipe& recipe : list.recipes)
            std::printf("%s\t%s\n", recipe.id.toUtf8().constData(),
                        cli::PrintablePath(recipe.name).toUtf8().constData());
        for (const QString& problem : list.problems)
            printError(cli::PrintablePath(problem));
        return list.problems.isEmpty() ? cli::kAllConverted : cli::kSomeNotConverted;
    }

    if (request.undoLast) {
        const UndoReport undone = UndoLastRun(LastUndoableRun(paths.journalFolder));
        if (!undone.found) {
            printError(
                undone.problem.isEmpty()
                    ? QCoreApplication::translate(
                          "CommandLine", "nothing to undo: no run has replaced originals since the last undo")
                    : QCoreApplication::translate("CommandLine", "nothing undone: %1").arg(undone.problem));
            return cli::kSomeNotConverted;
        }
        for (const QString& line : undone.leftAlone)
            printError(cli::PrintablePath(line));
        // The window's sentences, without their full stops, as the command line's lines have none.
        for (QString line : UndoSummary(undone)) {
            line.chop(1);
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        }
        return undone.leftAlone.isEmpty() ? cli::kAllConverted : cli::kSomeNotConverted;
    }

    // Ctrl+C and termination requests keep their usual effect while the command line and its files are
    // read (nothing has been written yet). From here on they are blocked, before libvips starts the first
    // thread, so every thread inherits the block and only the watcher thread receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Reasons are reported per file; libvips' own warnings about damaged data would only repeat them.
    qputenv("VIPS_WARNING", "0");
    InitImagingLibrary(argv[0]);

    bool allConverted = true;
    if (!request.outFolder.isEmpty() && !QDir().mkpath(request.outFolder)) {
        printError(QCoreApplication::translate("CommandLine", "%1: the output folder cannot be created")
                       .arg(request.outFolder));
        return cli::kSomeNotConverted;
    }
    QStringList unreadable;
    const QList<BatchJob> jobs = cli::PlanJobs(request, &unreadable);
    for (const QString& folder : unreadable) {
        printError(QCoreApplication::translate("CommandLine", "%1: the folder cannot be read")
                       .arg(cli::PrintablePath(folder)));
        allConverted = false;
    }
    if (request.outFolder.isEmpty() && !request.modify) {
        for (const QString& input : request.inputs) {
            if (QFileInfo(input).isDir() && !unreadable.contains(input))
                MakeFolder(input); // a failure shows as each file's write failure
        }
    }
    // The subfolders of mirrored outputs; again, one that cannot be made shows as its files' failures.
    if (request.recursive && request.keepStructure) {
        if (!request.outFolder.isEmpty())
            MakeTargetFolders(jobs, request.outFolder);
        for (const QString& input : request.inputs) {
            if (request.outFolder.isEmpty() && !request.modify && QFileInfo(input).isDir())
                MakeTargetFolders(jobs, ResizedFolderOf(input));
        }
    }

    ProgressBar bar(::isatty(STDERR_FILENO) == 1);
    const auto run = std::make_shared<BatchRun>(jobs, request.settings, request.workers, false,
                                                BatchRun::Order::LargestFirst);
    run->setMemoryBudget(request.memoryBudget);
    watchForStop(run, stopSignals);
    // Only a run that replaces files (originals, or files already at a new file's name) can be taken
    // back; its journal is made when the first is replaced.
    std::optional<UndoJournal> undoJournal;
    undoJournal.emplace(paths.journalFolder);
    const BatchSummary summary = run->run([&](int index, int total, const FileOutcome& outcome) {
        if (undoJournal && !undoJournal->record(outcome)) {
            undoJournal.reset(); // said once; the run goes on without it
            bar.clear();
            printError(QCoreApplication::translate("CommandLine",
                                                   "%1: the journal for --undo-last cannot be written")
                           .arg(cli::PrintablePath(paths.journalFolder)));
        }
        if (request.jsonReport) {
            const QByteArray line =
                cli::ReportLine(outcome, outcome.written ? QFileInfo(outcome.target).size() : 0,
                                request.recipe, cli::RelativeSource(request, outcome.source));
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fflush(stdout); // a script reading the lines sees each file as it is done
        }
        // With --verbose, a refusal adds the image library's own words.
        const OutcomeSentences said =
            DescribeOutcome(outcome, OutcomeReader::Terminal, cli::PrintablePath, request.verbose);
        for (const QString& message : {said.failure, said.dropped, said.note}) {
            if (message.isEmpty())
                continue;
            bar.clear();
            printError(message);
        }
        bar.show(index + 1, total, QFileInfo(outcome.source).fileName());
    });
    bar.clear();
    if (summary.cancelled)
        printError(QCoreApplication::translate("CommandLine", "stopped: %1 of %n files were not started",
                                               nullptr, summary.total)
                       .arg(summary.total - summary.reported));
    if (::isatty(STDERR_FILENO) == 1 && summary.total > 0)
        std::fprintf(
            stderr, "%s\n",
            QCoreApplication::translate("CommandLine", "%1 of %n images converted", nullptr, summary.total)
                .arg(summary.converted)
                .toLocal8Bit()
                .constData());
    vips_shutdown();
    return allConverted && summary.converted == summary.total ? cli::kAllConverted : cli::kSomeNotConverted;
}
