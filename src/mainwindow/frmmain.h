#pragma once

#include "batch/batchengine.h"
#include "convert/outputnames.h"
#include "files/apppaths.h"
#include "imaging/imaging.h"
#include "mainwindow/statustext.h"
#include "options/sizeestimator.h"
#include "state/recipe.h"
#include "widgets/fontunit.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace brimvale
{

struct SharedState;
struct BatchSummary;
struct FileOutcome;
struct FolderPlan;
class BatchEngine;
class UndoJournal;
class Services;
class ImageViewer;
class PictureButton;
class frmWorkImage;

// The product page both web pictures and the splash caption point to.
inline constexpr const char* kProductPage = "https://brimvale.example.org/";

// The program's one main window: picture buttons, the settings summary, the status line, the viewer.
class frmMain : public QWidget
{
    Q_OBJECT
  public:
    frmMain(SharedState& state, Services& services, const AppPaths& paths, QWidget* parent = nullptr);
    ~frmMain() override;

    // Window state shared by the commands.
    qint32 CurrentImageId = 0;
    qint32 ThumbnailId = 0;
    bool CancelRequested = false;
    qint32 FileIndex = 0; // position in the folder's list: its count once scanned, then the files done

    // Controls, named as the rest of the program refers to them.
    QLabel* picTitle = nullptr;
    QLabel* PicBottom = nullptr;
    ImageViewer* GdViewerPreview = nullptr;
    Imaging Imaging1;
    QImage imgDefaultPic;
    QImage Image1;
    QTimer* Timer1 = nullptr;
    std::array<QImage, 18> IList; // indexed from 1
    PictureButton* btnFolder = nullptr;
    PictureButton* btnSingle = nullptr;
    PictureButton* btnGetScreen = nullptr;
    PictureButton* btnOptions = nullptr;
    PictureButton* btnDoIt = nullptr;
    PictureButton* btnPreview = nullptr;
    PictureButton* btnWorkImage = nullptr;
    PictureButton* btnReset = nullptr;
    PictureButton* btncancel = nullptr;
    PictureButton* btnClose = nullptr;
    std::array<QLabel*, 3> lblLCD{};
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    PictureButton* imgHelp = nullptr;
    PictureButton* imgUpdate = nullptr;
    QProgressBar* prgBatch = nullptr; // fills beside the batch's "N of M images"
    // Takes back the last run that replaced originals (or wrote beside them), as --undo-last does; shown
    // only while there is such a run.
    QPushButton* btnUndoLast = nullptr;
    // Under the settings panel: the size the current settings would write, the loaded picture's to the
    // byte, a folder's estimated from a sample; hidden while there is nothing to tell.
    QLabel* lblEstimate = nullptr;
    // Works the size out anew in the background (or hides the line when nothing is loaded); called
    // whenever the picture, the folder or the settings change.
    void refreshSizeEstimate();
    // The work that tells the size the settings of `state` would write for what is loaded now.
    SizeEstimator::Work sizeWork(const SharedState& state) const;
    // Whether there is a picture or folder whose output size can be told.
    bool sizeCanBeTold() const;
    void btnUndoLast_Click();
    // Shows btnUndoLast exactly while a run can be taken back.
    void refreshUndoLast();

    // Start-up sequence (runs once, from the constructor).
    void Form_Load();
    // Reads system.txt into the shared state and shows the start-up summary.
    void GetOptions();
    // Number of window moves handed to the window system (each left-button press on a drag area).
    int windowMoveRequests() const { return m_windowMoveRequests; }

    // Writes the status line for a keyword; "reset" also blanks the size report. Unknown keywords change
    // nothing.
    void ShowStatus(const QString& keyword);
    // Reads the current image's size into SourceWidth/SourceHeight and resolves the target size from them
    // by the conversion's own rule; an empty size, with `problem` saying why in words, when no picture can
    // be made at that size. The keep-original size (9999) is left in NewWidth/NewHeight; each conversion
    // resolves it for its own picture.
    QSize ResolveTargetSize(QString* problem);
    // Opens the options dialog modally over this window.
    void btnOptions_Click();

    // The file-open dialog's record of the chosen source file (its full path).
    struct OpenDialogRecord {
        QString FileName;
    } CD1;

    // The editor step of the btnWorkImage hand-over: it starts from SharedState::SourcePicture and leaves
    // the edited picture there. Empty, the step changes nothing, exactly as cancelling the editor.
    // By default it opens the editor window, which is created once and kept for the whole run.
    std::function<void()> runEditor;

    // Single-image commands. While a conversion, preview or capture lets pending events run, clicks on
    // these are ignored, so no command works on an image another one is halfway through.
    void GdViewerPreview_Click(); // choose and load one image
    void btnSingle_Click();
    void btnReset_Click();
    void btncancel_Click();
    void btnWorkImage_Click();
    void btnDoIt_Click();
    void btnPreview_Click();
    void btnGetScreen_Click();

    // Folder mode and the batch. While a batch runs, the folder, options and viewer commands (and drops)
    // are refused, so nothing changes the folder, its list or the settings under it.
    void btnFolder_Click();
    // Timer1's tick after Convert in folder mode: starts converting every image of FolderPath.
    void Timer1_Timer();
    bool batchRunning() const { return m_batchRunning; }
    // Worker threads of the next batch; 0 (the default) gives one per processor core.
    void setBatchWorkers(int workers) { m_batchWorkers = workers; }

    // A picture or folder handed over from outside (the command line, a drop): loads the picture exactly
    // as the select-image command does with that answer, or chooses the folder as the folder command
    // does. A path that does not exist or is no picture gets a message and changes nothing.
    void openFromOutside(const QString& path);

    // Releases the working image and shows the default picture.
    void ClearPreview();
    // After a single picture is converted: the window offers a new choice, the converted picture gone.
    void dropConvertedPicture();
    // Builds the output path and converts the working image into it. Sets TargetPath only when the file
    // was written; otherwise the result says why, naming the file when it could not be written.
    WriteResult SaveConvertedImage();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildControls();
    void buildSizeEstimate();
    void addShortcuts();
    PictureButton* makeButton(const char* name, const QString& accessibleName, int pictureIndex,
                              QRect geometry);
    void hoverOver(QObject* control);
    void restoreButtonPictures();
    // Restores the pictures and the help line when a hover shows on them; anything else stays.
    void endHover();
    void dragWindow(Qt::MouseButton button);
    void openProductPage();

    void connectSingleImageCommands();
    // The select-image command; `given` stands in for the open dialog's answer when it is not empty.
    void selectImage(const QString& given = QString());
    void reset();
    void showThumbnail();
    // Where Convert would write the loaded picture now, decided by the same call the write makes, so the
    // status line never promises another name.
    ConvertedTarget plannedTarget() const;
    // plannedTarget with the file it reads, for the status line; nothing while no file is chosen.
    std::optional<PromisedOutput> promisedOutput() const;
    // Runs the conversion step on the working image, writing `target`.
    // `preview`: the program's own preview file, which simply replaces the last one (nothing to keep).
    FileOutcome convertWorkingImage(const QString& target, bool preview = false);
    void letPendingEventsRun();

    void connectFolderCommands();
    void chooseFolder(const QString& folder);
    void startBatch();
    void setBatchBlocked(bool blocked);
    void returnToFolderChosen(const QString& message);
    // With subfolders included, the folder's tree is walked off the window's thread, so a big tree never
    // keeps the window waiting; `then` gets the plan back on this thread. A newer walk, or the window
    // closing, stops the one before, whose plan is then dropped.
    void planTreeInBackground(const QString& folder, std::function<void(const FolderPlan&)> then);
    // The batch of Convert once its plan is known.
    void startPlannedBatch(const FolderPlan& plan);
    std::shared_ptr<std::atomic<bool>> m_treeStop; // the walk in progress, to stop it
    void batchFileReported(int index, int total, const FileOutcome& outcome);
    void batchFinished(const BatchSummary& summary);

    void openWorkImage();

    // The recipe chosen in the options, read from its file; nothing when none is chosen. A chosen recipe
    // that cannot be read sets `problem` to why.
    std::optional<Recipe> chosenRecipe(QString* problem) const;
    // Convert of the loaded picture with `recipe`: every output, planned and made as the command line
    // makes them, the status line and the results window naming each.
    void convertWithRecipe(const Recipe& recipe);
    // The jobs of a folder batch that follows `recipe`, and its settings; the batch's own state
    // (m_recipeRun) says where the files went.
    QList<BatchJob> planRecipeBatch(const Recipe& recipe, const QString& folder,
                                    ConversionSettings* settings);

    QPointer<frmWorkImage> m_workImage; // kept between openings: its crop rectangle lives in it
    SharedState& m_state;
    Services& m_services;
    AppPaths m_paths;
    qreal m_unit = 1.0; // the font's size against the 9-point design (FontUnit)
    QRect scaled(const QRect& design) const { return ScaledRect(design, m_unit); }
    int m_windowMoveRequests = 0;
    bool m_commandRunning = false;
    bool m_pictureEdited = false; // the working image came back from the editor, so its file is stale
    // A conversion has finished and dropped its picture. WorkMode stays "image" (the results window reads
    // it), but nothing is loaded any more: no line may name that file as the one being worked on.
    bool m_convertedPictureDropped = false;
    bool m_batchRunning = false;
    bool m_resizedFolderMade = false; // the running batch made its output folder (it was not there)
    QStringList m_batchNotes;         // notes on files the running batch converted (what they lost, ...)
    QStringList m_batchWritten;       // the files the running batch wrote
    int m_batchWorkers = 0;           // 0: one per processor core
    // The batch in progress follows a recipe: its new-or-modify and output folder, which the results
    // window shows in place of the options', and one line per file written.
    struct RecipeRun {
        bool modify = false;
        QString outputFolder;
        QStringList written;
    };
    std::optional<RecipeRun> m_recipeRun;
    // The journal of a modify run in progress or just done, for the results window's Undo.
    std::unique_ptr<UndoJournal> m_undoJournal;
    QString undoJournalToOffer() const;       // its path when it holds a file that can be put back
    SizeEstimator* m_sizeEstimator = nullptr; // owned by the window
    // Declared last, so it is destroyed first: a running batch is cancelled and its files in progress
    // finished while the rest of the window still exists.
    std::unique_ptr<BatchEngine> m_engine;
    bool m_hoverShown = false; // a highlighted picture or a hover help is on show
};

} // namespace brimvale
