// The main window's batch: Convert in folder mode converts every image of the chosen folder on the batch
// engine's workers, while the window shows each finished file's thumbnail and the progress in file order.
#include "batch/batchengine.h"
#include "batch/batchplan.h"
#include "mainwindow/frmmain.h"

#include "convert/outcometext.h"
#include "convert/undojournal.h"
#include "files/fileops.h"
#include "results/frmfinished.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "widgets/picturebutton.h"
#include "widgets/services.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace brimvale
{

namespace
{

// What became of a file, for the results window's list, which names the files within the batch folder.
OutcomeSentences listSentences(const FileOutcome& outcome, const QDir& folder)
{
    return DescribeOutcome(outcome, OutcomeReader::ResultsList,
                           [&](const QString& path) { return folder.relativeFilePath(path); });
}

} // namespace

void frmMain::connectFolderCommands()
{
    m_engine = std::make_unique<BatchEngine>();
    connect(btnFolder, &QAbstractButton::clicked, this, &frmMain::btnFolder_Click);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    connect(m_engine.get(), &BatchEngine::fileReported, this, &frmMain::batchFileReported);
    connect(m_engine.get(), &BatchEngine::finished, this, &frmMain::batchFinished);
    setAcceptDrops(true);
}

void frmMain::setBatchBlocked(bool blocked)
{
    m_batchRunning = blocked;
    m_commandRunning = blocked;
    // Visible but unavailable, so the folder, its list and the settings stay as the batch found them.
    for (QWidget* control :
         std::initializer_list<QWidget*>{btnFolder, btnOptions, GdViewerPreview, btnUndoLast})
        control->setEnabled(!blocked);
}

void frmMain::startBatch()
{
    FileIndex = 0;
    btnReset->hide();
    btncancel->show();
    btnDoIt->hide();
    btnGetScreen->hide();
    setBatchBlocked(true);
    // Nothing else reads the folder while the batch works on it.
    m_sizeEstimator->cancel();
    lblEstimate->hide();
    // The batch itself starts on Timer1's tick, once this click has been handled.
    Timer1->start();
}

void frmMain::returnToFolderChosen(const QString& message)
{
    setBatchBlocked(false);
    btncancel->hide();
    btnDoIt->show();
    btnReset->show();
    CancelRequested = false;
    refreshSizeEstimate();
    m_services.Message(this, message);
}

void frmMain::Timer1_Timer()
{
    Timer1->stop();
    // Read again now: files added since the folder was chosen are converted too.
    if (!m_state.Extra.includeSubfolders) {
        startPlannedBatch(PlanFolder(m_state.FolderPath));
        return;
    }
    planTreeInBackground(m_state.FolderPath, [this](const FolderPlan& plan) {
        // Cancel pressed while the tree was being walked: nothing was started, so nothing is reported.
        if (CancelRequested) {
            setBatchBlocked(false);
            btncancel->hide();
            btnDoIt->show();
            btnReset->show();
            CancelRequested = false;
            return;
        }
        startPlannedBatch(plan);
    });
}

void frmMain::startPlannedBatch(const FolderPlan& plan)
{
    const QString folder = m_state.FolderPath;
    // With no pictures nothing is made: no output folder, no results.
    if (!plan.ok || (plan.names.isEmpty() && plan.unnamable.isEmpty())) {
        returnToFolderChosen(tr("No images found. Try another folder."));
        return;
    }
    // A chosen recipe is planned as the command line plans it, with its own new-or-modify and folder.
    m_recipeRun.reset();
    QString recipeProblem;
    const std::optional<Recipe> recipe = chosenRecipe(&recipeProblem);
    if (!recipeProblem.isEmpty()) {
        returnToFolderChosen(recipeProblem);
        return;
    }
    ConversionSettings settings = ConversionSettingsFromState(m_state);
    QList<BatchJob> recipeJobs;
    if (recipe)
        recipeJobs = planRecipeBatch(*recipe, folder, &settings);
    const bool modify = m_recipeRun ? m_recipeRun->modify : m_state.ModifyFlag == QLatin1String("m");
    const QString outputFolder = m_recipeRun ? m_recipeRun->outputFolder : m_state.Extra.outputFolder;
    const QString newFiles = NewFilesFolder(folder, outputFolder);
    m_resizedFolderMade = !modify && !QFileInfo(newFiles).exists();
    // Checked before any file: a folder that cannot take the new files says why, and where else they
    // can go, instead of failing every file alike.
    if (!modify) {
        if (const QString problem = PrepareNewFilesFolder(newFiles); !problem.isEmpty()) {
            returnToFolderChosen(problem);
            return;
        }
    }

    QList<BatchJob> jobs = recipeJobs;
    if (!m_recipeRun) {
        const bool tree = m_state.Extra.includeSubfolders;
        const bool keepStructure = m_state.Extra.keepStructure;
        // A name pattern names new files only; replaced originals keep their names.
        const QString pattern = modify ? QString() : m_state.Extra.namePattern;
        int counter = 0;
        jobs = JobsOf(folder, plan, [&](const QString& name) {
            if (pattern.isEmpty() && tree)
                return TreeTargetPath(folder, name, m_state.ModifyFlag, keepStructure, QString(), QString(),
                                      outputFolder);
            if (pattern.isEmpty())
                return BatchTargetPath(folder, name, m_state.ModifyFlag, QString(), QString(), outputFolder);
            const NameFacts facts =
                NameFactsOf(pattern, QDir(folder).filePath(name), settings, QString(), ++counter);
            // With the folder structure kept, the pattern's name goes under the picture's own subfolders.
            const QString under = tree && keepStructure ? FolderOf(name) : QString();
            return PatternedTarget(QDir(newFiles).filePath(under), pattern, facts, FileSuffix(name));
        });
        // The same name from two subfolders flattened into one folder: numbered, never one over the other.
        if (tree && !keepStructure && !modify)
            NumberFlattenedCollisions(jobs);
        if (!pattern.isEmpty()) {
            NumberCollidingOutputs(jobs);
            MakeOutputFolders(jobs);
        }
        // Two pictures of one name (a phone's HEIC and its JPEG) would make one output: the second is refused
        // and named, never written over the first.
        RefuseCollidingOutputs(jobs, modify);
        if (tree && keepStructure && !modify)
            MakeTargetFolders(jobs, newFiles);
    }
    m_batchNotes.clear();
    m_batchWritten.clear();
    // A run keeps a journal of its own for its Undo, made when the first file is replaced: an original,
    // or a file already at a new file's name.
    m_undoJournal = std::make_unique<UndoJournal>(m_paths.journalFolder);
    int outputs = 0;
    for (const BatchJob& job : std::as_const(jobs))
        outputs += OutputsOf(job);
    prgBatch->setRange(0, std::max(1, outputs));
    prgBatch->setValue(0);
    prgBatch->show();
    // The settings are captured once: the options cannot change while the batch runs, and the 9999
    // keep-original marker is resolved per image without ever leaving NewWidth.
    m_engine->start(jobs, settings, m_batchWorkers > 0 ? m_batchWorkers : DefaultWorkerCount(), true);
}

void frmMain::batchFileReported(int index, int total, const FileOutcome& outcome)
{
    if (!outcome.thumbnail.isNull()) {
        GdViewerPreview->showPicture(outcome.thumbnail);
        GdViewerPreview->refresh();
    }
    const OutcomeSentences said = listSentences(outcome, QDir(m_state.FolderPath));
    for (const QString& line : {said.dropped, said.note}) {
        if (!line.isEmpty())
            m_batchNotes << line;
    }
    // FileIndex is the loop's position: the number of files done, which the progress shows.
    FileIndex = index + 1;
    if (m_undoJournal)
        m_undoJournal->record(outcome);
    if (outcome.written)
        m_batchWritten << outcome.target;
    if (outcome.written && m_recipeRun)
        m_recipeRun->written << QStringLiteral("%1: %2").arg(
            outcome.output, QDir(m_state.FolderPath).relativeFilePath(outcome.target));
    lblLCD[1]->setText(tr("%1 of %n images", nullptr, total).arg(FileIndex));
    prgBatch->setRange(0, total);
    prgBatch->setValue(FileIndex);
    // The shared state describes the file last worked on, as the conversion of one image leaves it.
    m_state.TargetPath = outcome.target;
    if (outcome.sourceSize.isValid()) {
        m_state.SourceWidth = outcome.sourceSize.width();
        m_state.SourceHeight = outcome.sourceSize.height();
    }
    if (CancelRequested)
        m_engine->cancel();
}

void frmMain::batchFinished(const BatchSummary& summary)
{
    CancelRequested = false;
    for (PictureButton* button : {btnDoIt, btncancel, btnReset, btnPreview, btnWorkImage})
        button->hide();
    btnSingle->show();
    btnGetScreen->show();
    GdViewerPreview->showPicture(imgDefaultPic);
    GdViewerPreview->setDisplayMode(2);
    GdViewerPreview->refresh();
    lblLCD[1]->setText(QStringLiteral(" "));
    lblLCD[2]->setText(tr("Image modification complete"));
    ClearPreview();
    prgBatch->hide();
    setBatchBlocked(false);

    BatchCounts counts;
    counts.converted = summary.converted;
    counts.notConverted = summary.notConverted;
    counts.cancelled = summary.cancelled;
    counts.total = summary.total;
    counts.folderCreated = m_resizedFolderMade;
    // The results window reads new-or-modify and the output folder from the state: a recipe's stand in
    // for the options' while it shows.
    const QString modifyFlag = m_state.ModifyFlag;
    const QString optionsFolder = m_state.Extra.outputFolder;
    if (m_recipeRun) {
        m_state.ModifyFlag = m_recipeRun->modify ? QStringLiteral("m") : QStringLiteral("n");
        m_state.Extra.outputFolder = m_recipeRun->outputFolder;
        counts.outputs = m_recipeRun->written;
    }
    if (m_state.ModifyFlag != QLatin1String("m") && !m_state.Extra.outputFolder.isEmpty())
        counts.newFilesFolder = NewFilesFolder(m_state.FolderPath, m_state.Extra.outputFolder);
    const QDir folder(m_state.FolderPath);
    for (const FileOutcome& failure : summary.failures)
        counts.failures << listSentences(failure, folder).failure;
    counts.notes = m_batchNotes;
    // The output folder may hold an earlier run's files: its new size is what this run wrote.
    qint64 writtenBytes = 0;
    for (const QString& written : std::as_const(m_batchWritten))
        writtenBytes += FileBytes(written).value_or(0);
    counts.writtenBytes = writtenBytes;
    frmFinished::ShowModal(m_state, m_services, this, counts, undoJournalToOffer());
    m_state.ModifyFlag = modifyFlag;
    m_state.Extra.outputFolder = optionsFolder;
    m_recipeRun.reset();
    refreshUndoLast();
}

} // namespace brimvale
