// The main window's single-image commands: choosing and loading one image, reset, the editor hand-over,
// converting and previewing.
#include "batch/batchengine.h"
#include "convert/conversion.h"
#include "convert/outputnames.h"
#include "mainwindow/frmmain.h"

#include "convert/outcometext.h"
#include "convert/undojournal.h"
#include "files/fileops.h"
#include "files/shellfolders.h"
#include "mainwindow/statustext.h"
#include "results/frmfinished.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "widgets/picturebutton.h"
#include "widgets/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScopedValueRollback>

namespace brimvale
{

namespace
{

constexpr int kThumbnailBox = 180;

// The picture types the open dialog lists; the word before them is translated, the patterns are not.
const QString kOpenPatterns = QStringLiteral("*.bmp *.dib *.rle *.gif *.jpg *.jpeg *.jpe *.jfif *.tif "
                                             "*.tiff *.exif *.png *.ico *.pcx *.emf *.wmf "
                                             "*.pnm *.ppm *.pbm *.pgm *.pam *.heic *.heif *.avif *.webp");

} // namespace

void frmMain::connectSingleImageCommands()
{
    connect(GdViewerPreview, &ImageViewer::clicked, this, &frmMain::GdViewerPreview_Click);
    connect(btnSingle, &QAbstractButton::clicked, this, &frmMain::btnSingle_Click);
    connect(btnReset, &QAbstractButton::clicked, this, &frmMain::btnReset_Click);
    connect(btncancel, &QAbstractButton::clicked, this, &frmMain::btncancel_Click);
    connect(btnWorkImage, &QAbstractButton::clicked, this, &frmMain::btnWorkImage_Click);
    connect(btnDoIt, &QAbstractButton::clicked, this, &frmMain::btnDoIt_Click);
    connect(btnPreview, &QAbstractButton::clicked, this, &frmMain::btnPreview_Click);
    connect(btnGetScreen, &QAbstractButton::clicked, this, &frmMain::btnGetScreen_Click);
}

void frmMain::letPendingEventsRun()
{
    QScopedValueRollback<bool> busy(m_commandRunning, true);
    QCoreApplication::processEvents();
}

void frmMain::GdViewerPreview_Click()
{
    if (!m_commandRunning)
        selectImage();
}

void frmMain::btnSingle_Click()
{
    GdViewerPreview_Click();
}

void frmMain::selectImage(const QString& given)
{
    QString path;
    QString title;
    if (m_state.WorkMode == QLatin1String("screen")) {
        path = m_paths.captureFile();
        title = QString::fromLatin1(kCaptureTitle);
    } else {
        path = given.isEmpty() ? m_services.OpenFile(this, tr("Select a single image to process"),
                                                     tr("Picture (%1)").arg(kOpenPatterns))
                               : given;
        if (path.isEmpty())
            return; // cancelled: the previous choice stays in force
        title = QFileInfo(path).fileName();
    }

    // Decoded before anything is dropped: a picture that cannot be loaded leaves the window as it was.
    const int loaded = Imaging1.loadFile(path);
    if (loaded == 0) {
        m_services.Message(this, tr("%1 could not be opened: %2.").arg(title, Imaging1.lastError()));
        if (m_state.WorkMode == QLatin1String("screen"))
            reset();
        return;
    }

    if (m_state.WorkMode != QLatin1String("image"))
        reset();
    ClearPreview();
    lblLCD[1]->setText(QString());
    CD1.FileName = path;
    m_pictureEdited = false;
    m_convertedPictureDropped = false;
    m_state.SourceTitle = title;
    Imaging1.select(loaded);
    CurrentImageId = Imaging1.currentId();
    if (CurrentImageId != 0)
        showThumbnail();
    if (const std::optional<qint64> bytes = FileBytes(path))
        m_state.SourceBytes = double(*bytes);
    m_state.TargetFormat = FormatFromTitle(title);
    ShowStatus(m_state.ModifyFlag == QLatin1String("m") ? QStringLiteral("replaceimage")
                                                        : QStringLiteral("newimage"));
    for (PictureButton* button : {btnReset, btnDoIt, btnPreview, btnWorkImage})
        button->show();
    btnSingle->hide();
    btnGetScreen->hide();
    m_state.WorkMode = QStringLiteral("image");
    refreshSizeEstimate();
}

void frmMain::showThumbnail()
{
    ThumbnailId = Imaging1.thumbnail(kThumbnailBox, kThumbnailBox);
    Imaging1.select(ThumbnailId);
    GdViewerPreview->showImage(Imaging1, ThumbnailId);
    Imaging1.release(ThumbnailId);
    GdViewerPreview->refresh();
    Imaging1.select(CurrentImageId);
}

void frmMain::ClearPreview()
{
    Imaging1.release(CurrentImageId);
    GdViewerPreview->showPicture(imgDefaultPic);
    GdViewerPreview->setDisplayMode(2);
    GdViewerPreview->refresh();
    CurrentImageId = 0;
}

void frmMain::btnReset_Click()
{
    if (!m_commandRunning)
        reset();
}

void frmMain::reset()
{
    GdViewerPreview->showPicture(imgDefaultPic);
    GdViewerPreview->setDisplayMode(2);
    GdViewerPreview->refresh();
    m_state.TargetFormat = FormatFromTitle(m_state.SourceTitle.toText());
    m_state.WorkMode.clear();
    btnFolder->show();
    for (PictureButton* button : {btnReset, btnDoIt, btnPreview, btnWorkImage})
        button->hide();
    btnSingle->show();
    btnGetScreen->show();
    ShowStatus(QStringLiteral("reset"));
    ClearPreview();
    refreshSizeEstimate();
}

void frmMain::btncancel_Click()
{
    CancelRequested = true;
    // No new file is started from now on; the ones the workers are on are finished and reported.
    if (m_engine)
        m_engine->cancel();
}

void frmMain::btnWorkImage_Click()
{
    if (m_commandRunning)
        return;
    const Picture handedOut = Imaging1.toPicture();
    m_state.SourcePicture = handedOut;
    Imaging1.release(CurrentImageId);
    if (runEditor)
        runEditor();
    Imaging1.createFromPicture(m_state.SourcePicture);
    if (Imaging1.status() != StatusOk) {
        // The editor left no picture behind: carry on with the one it was given.
        m_state.SourcePicture = handedOut;
        Imaging1.createFromPicture(handedOut);
    }
    CurrentImageId = Imaging1.status() == StatusOk ? Imaging1.currentId() : 0;
    // From now on the conversion starts from the edited pixels instead of the file.
    m_pictureEdited = m_pictureEdited || !m_state.SourcePicture.sharesPixelsWith(handedOut);
    if (CurrentImageId != 0)
        showThumbnail();
    refreshSizeEstimate();
}

FileOutcome frmMain::convertWorkingImage(const QString& target, bool preview)
{
    // An unedited picture is converted from its file, exactly as a batch or the command line would
    // convert it (and a JPEG decodes faster at a reduced scale); an edited one from the editor's pixels.
    const ConversionSource source{CD1.FileName, m_pictureEdited ? Imaging1.toPicture() : Picture()};
    ConversionSettings settings = ConversionSettingsFromState(m_state);
    if (preview)
        settings.extra.keepReplacedInTrash = false;
    return Convert(source, target, settings);
}

void frmMain::btnDoIt_Click()
{
    if (m_commandRunning)
        return;
    if (m_state.WorkMode == QLatin1String("folder")) {
        startBatch();
        return;
    }
    // A chosen recipe makes its own outputs, whatever the size chosen in the options.
    QString recipeProblem;
    if (const std::optional<Recipe> recipe = chosenRecipe(&recipeProblem)) {
        convertWithRecipe(*recipe);
        return;
    }
    if (!recipeProblem.isEmpty()) {
        lblLCD[2]->setText(NotConvertedStatusText(m_state.SourceTitle.toText(), recipeProblem));
        return;
    }

    // A size no picture can be made at is refused before anything is read or written, in the words the
    // conversion would use.
    QString sizeProblem;
    const bool sized = !ResolveTargetSize(&sizeProblem).isEmpty();
    const WriteResult saved = sized ? SaveConvertedImage() : WriteResult{false, sizeProblem};
    letPendingEventsRun();
    if (!saved.ok) {
        // Nothing was written and the working image is untouched: the user can change the settings and
        // convert again.
        lblLCD[2]->setText(NotConvertedStatusText(m_state.SourceTitle.toText(), saved.error));
        return;
    }

    lblLCD[2]->setText(ConvertedStatusText(CD1.FileName, m_state.TargetPath));
    dropConvertedPicture();
    refreshSizeEstimate();
    frmFinished::ShowModal(m_state, m_services, this, std::nullopt, undoJournalToOffer());
    refreshUndoLast();
}

ConvertedTarget frmMain::plannedTarget() const
{
    const QString title = m_state.SourceTitle.toText();
    const bool capture = title == QLatin1String(kCaptureTitle);
    const QString& pattern = m_state.Extra.namePattern;
    NameFacts facts;
    if (!pattern.isEmpty() && !capture && m_state.ModifyFlag != QLatin1String("m")) {
        const ConversionSettings settings = ConversionSettingsFromState(m_state);
        facts = NameFactsOf(pattern, CD1.FileName, settings);
        // An edited picture is converted from the editor's pixels, whose size may differ from the file's.
        if (m_pictureEdited)
            facts.size = TargetSizeFor(Imaging1.width(), Imaging1.height(), settings);
    }
    return NamedTargetFor(CD1.FileName, title, m_state.ModifyFlag, m_state.TargetFormat,
                          capture ? CaptureFolder() : QString(), m_state.Extra.outputFolder, pattern, facts);
}

std::optional<PromisedOutput> frmMain::promisedOutput() const
{
    if (CD1.FileName.isEmpty())
        return std::nullopt;
    return PromisedOutput{CD1.FileName, plannedTarget().path};
}

WriteResult frmMain::SaveConvertedImage()
{
    // DesktopPath holds the folder the capture really goes to: the desktop, or its stand-in without one.
    if (m_state.SourceTitle.toText() == QLatin1String(kCaptureTitle))
        m_state.DesktopPath = CaptureFolder();
    const ConvertedTarget target = plannedTarget();
    if (target.path.isEmpty())
        return {false, tr("the desktop folder cannot be found")};
    // A chosen output folder that is not there yet is made; one that cannot be says so in the write.
    QDir().mkpath(FolderOf(target.path));
    const FileOutcome outcome = convertWorkingImage(target.path);
    m_undoJournal.reset();
    // A replaced file, or a JPEG made beside a HEIC in modify mode: either can be taken back.
    if (outcome.written && (!outcome.trashedOriginal.isNull() || outcome.besideOriginal)) {
        m_undoJournal = std::make_unique<UndoJournal>(m_paths.journalFolder);
        m_undoJournal->record(outcome);
    }
    const OutcomeSentences said = DescribeOutcome(
        outcome, OutcomeReader::Window, [](const QString& path) { return QFileInfo(path).fileName(); });
    if (!outcome.written)
        return {false, said.failure};
    m_state.TargetPath = target.path;
    m_state.ResultWidth = outcome.size.width();
    m_state.ResultHeight = outcome.size.height();
    // One box for everything the user is told about the written file.
    QStringList told;
    for (const QString& sentence : {said.dropped, said.note}) {
        if (!sentence.isEmpty())
            told << sentence;
    }
    if (!told.isEmpty())
        m_services.Message(this, told.join(QLatin1Char('\n')));
    return {true, QString()};
}

void frmMain::btnPreview_Click()
{
    if (m_commandRunning)
        return;
    QString sizeProblem;
    const bool sized = !ResolveTargetSize(&sizeProblem).isEmpty();
    m_state.SourcePicture = Imaging1.toPicture();
    const QString extension = OutputExtension(FileSuffix(CD1.FileName), m_state.TargetFormat);
    const QString path = m_paths.previewFile(extension);
    FileOutcome outcome;
    if (sized)
        outcome = convertWorkingImage(path, true);
    else
        outcome.reason = sizeProblem;
    letPendingEventsRun();
    if (!outcome.written) {
        lblLCD[1]->setText(QString());
        m_services.Message(this, (outcome.writeFailed ? tr("The preview could not be written: %1.")
                                                      : tr("The preview could not be made: %1."))
                                     .arg(outcome.reason));
        return;
    }
    m_state.TargetPath = path;
    const bool shown = m_services.OpenPath(path, true);
    lblLCD[1]->setText(PreviewSizeText(FileBytes(path).value_or(0)));
    // Without a program for the file nothing would open: the user is told where the preview is.
    if (!shown)
        m_services.Message(this, PreviewNotShownText(path));
}

void frmMain::dropConvertedPicture()
{
    for (PictureButton* button : {btnDoIt, btncancel, btnReset, btnPreview, btnWorkImage})
        button->hide();
    btnSingle->show();
    btnGetScreen->show();
    lblLCD[1]->setText(QString());
    ClearPreview();
    m_convertedPictureDropped = true;
}

} // namespace brimvale
