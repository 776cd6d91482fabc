// The main window's conversions that follow a recipe: the picture or folder is planned and converted as
// the command line plans and converts it with --recipe, so both make the same files.
#include "batch/batchplan.h"
#include "batch/reciperun.h"
#include "mainwindow/frmmain.h"

#include "cli/commandline.h"
#include "convert/outcometext.h"
#include "convert/undojournal.h"
#include "files/fileops.h"
#include "files/shellfolders.h"
#include "mainwindow/statustext.h"
#include "results/frmfinished.h"
#include "state/sharedstate.h"
#include "widgets/picturebutton.h"
#include "widgets/services.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace brimvale
{

std::optional<Recipe> frmMain::chosenRecipe(QString* problem) const
{
    const QString id = m_state.Extra.recipe;
    if (id.isEmpty())
        return std::nullopt;
    const RecipeRead read = ReadRecipeFile(RecipeFilePath(m_paths.recipeFolder, id));
    if (!read.recipe && problem)
        *problem = read.error;
    return read.recipe;
}

void frmMain::convertWithRecipe(const Recipe& recipe)
{
    cli::Request request = RecipeRequest(m_state, recipe, {CD1.FileName});
    // A capture has no folder of its own: its outputs go where a capture's converted file goes.
    if (m_state.SourceTitle.toText() == QLatin1String(kCaptureTitle) && request.outFolder.isEmpty())
        request.outFolder = CaptureFolder();
    if (!request.outFolder.isEmpty())
        QDir().mkpath(request.outFolder); // one that cannot be made says so in each write
    const QList<BatchJob> jobs = cli::PlanJobs(request, nullptr);
    QList<FileOutcome> outcomes;
    // An edited picture is converted from the editor's pixels, as Convert without a recipe does.
    for (const BatchJob& job : jobs)
        outcomes +=
            ConvertJob(job, request.settings, false, m_pictureEdited ? Imaging1.toPicture() : Picture());
    letPendingEventsRun();

    m_undoJournal = std::make_unique<UndoJournal>(m_paths.journalFolder);
    QStringList written;
    QStringList lines;
    BatchCounts counts;
    const auto nameOf = [](const QString& path) { return QFileInfo(path).fileName(); };
    for (const FileOutcome& outcome : std::as_const(outcomes)) {
        m_undoJournal->record(outcome);
        const OutcomeSentences said = DescribeOutcome(outcome, OutcomeReader::ResultsList, nameOf);
        if (!outcome.written) {
            counts.failures << said.failure;
            continue;
        }
        written << outcome.target;
        lines << QStringLiteral("%1: %2").arg(outcome.output, QDir::toNativeSeparators(outcome.target));
        for (const QString& note : {said.dropped, said.note}) {
            if (!note.isEmpty())
                counts.notes << note;
        }
    }
    if (written.isEmpty()) {
        // Nothing was written: the user can choose another recipe or settings and convert again.
        lblLCD[2]->setText(NotConvertedStatusText(m_state.SourceTitle.toText(),
                                                  outcomes.isEmpty() ? QString() : outcomes.front().reason));
        return;
    }
    const FileOutcome& first = *std::find_if(outcomes.cbegin(), outcomes.cend(),
                                             [](const FileOutcome& outcome) { return outcome.written; });
    m_state.TargetPath = first.target;
    m_state.ResultWidth = first.size.width();
    m_state.ResultHeight = first.size.height();
    lblLCD[2]->setText(RecipeStatusText(written, int(outcomes.size() - written.size())));
    dropConvertedPicture();
    counts.converted = int(written.size());
    counts.notConverted = int(outcomes.size() - written.size());
    counts.total = int(outcomes.size());
    counts.outputs = lines;
    frmFinished::ShowModal(m_state, m_services, this, counts, undoJournalToOffer());
    refreshUndoLast();
}

QList<BatchJob> frmMain::planRecipeBatch(const Recipe& recipe, const QString& folder,
                                         ConversionSettings* settings)
{
    const cli::Request request = RecipeRequest(m_state, recipe, {folder});
    *settings = request.settings;
    m_recipeRun = RecipeRun{request.modify, request.outFolder, {}};
    return cli::PlanJobs(request, nullptr);
}

} // namespace brimvale
