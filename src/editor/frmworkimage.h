#pragma once

#include "imaging/imaging.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QLabel>
#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace brimvale
{

struct SharedState;
class Services;
class ImageViewer;

// The editor: crop, rotate, flip, effects, output format and printing of the single loaded image.
// The main window creates it once and opens it with exec() each time; every opening starts from
// SharedState's SourcePicture, and OK leaves the edited picture there. Crop works only on the rectangle
// drawn on the picture now: a crop consumes it, and so do a rotation, a flip, reset and a new opening.
class frmWorkImage : public QDialog
{
    Q_OBJECT
  public:
    // `sourcePath` is the file the image came from; reset reloads it.
    frmWorkImage(SharedState& state, Services& services, const QString& sourcePath,
                 QWidget* parent = nullptr);
    ~frmWorkImage() override;

    void setSourcePath(const QString& path) { m_sourcePath = path; }
    // The main window's status line, where OK reports what will happen to the picture.
    void setStatusLine(QLabel* statusLine) { m_statusLine = statusLine; }

    // Prepares the window for an opening (Form_Load) and runs it modally.
    int exec() override;
    // Cancel and the window's close button also work while an edit runs: the edit is stopped and the
    // window closes as a cancel does. OK waits for the edit.
    void done(int result) override;

    // True from the moment a crop, rotation, flip or effect starts on its worker thread until its result
    // is shown; meanwhile the commands are disabled and the busy indicator runs.
    bool editRunning() const { return m_editRunning; }

    // Fields kept for the whole run. The Crop fields follow the rectangle being drawn; they are cleared
    // whenever the rectangle is consumed.
    qint32 ImageId = 0;
    qint32 CropLeft = 0;
    qint32 CropTop = 0;
    qint32 CropWidth = 0;
    qint32 CropHeight = 0; // 32 bits: pictures taller than 32767 pixels crop correctly

    // Controls, named as the rest of the program refers to them.
    Imaging Imaging1;
    ImageViewer* oGdViewer = nullptr;
    QPushButton* btnRotateL = nullptr;
    QPushButton* btnRotateR = nullptr;
    QPushButton* btnFlip = nullptr;
    QPushButton* btnCrop = nullptr;
    QComboBox* CB1 = nullptr;
    QPushButton* btnEffects = nullptr;
    QLabel* lblChangeFormat = nullptr;
    QRadioButton* OptionTIF = nullptr;
    QRadioButton* OptionJPG = nullptr;
    QRadioButton* OptionBMP = nullptr;
    QRadioButton* OptionGIF = nullptr;
    QRadioButton* OptionPDF = nullptr;
    QRadioButton* OptionPNG = nullptr;
    QRadioButton* OptionIcon = nullptr;
    QGroupBox* frmPicInfo = nullptr;
    QLabel* lblNAme = nullptr;
    QLabel* lblsize = nullptr;
    QLabel* lblFormat = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    QLabel* lblMessage = nullptr;
    QProgressBar* prgBusy = nullptr; // runs while an edit is being worked out
    QPushButton* btnPrint = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btncancel = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnUndo = nullptr; // takes back the last step (also Ctrl+Z); shown while there is one
    QPushButton* btnStop = nullptr; // shown while a step runs: stops it

    // What an opening does before the window shows: fresh controls, then the picture and its details.
    void Form_Load();
    // Shows the working image and its size, or reports the last imaging failure.
    void RefreshImage();
    // Confines the next effect to the rectangle drawn on the viewer, or to nothing when none is drawn.
    void SetWorkArea();

    void btnOK_Click();
    void btncancel_Click();
    void btnReset_Click();
    void btnCrop_Click();
    void btnRotateL_Click();
    void btnRotateR_Click();
    void btnFlip_Click();
    void btnEffects_Click();
    void btnPrint_Click();
    // A format option became selected: it writes its format into TargetFormat.
    void Option_Click(int index);
    void btnUndo_Click();
    void btnStop_Click();
    // The most memory the steps that can be undone may hold; the oldest are dropped beyond it.
    void setUndoBudget(qint64 bytes);
    int undoSteps() const { return int(m_history.size()); }
    void oGdViewer_MouseDown();
    void oGdViewer_MouseUp();

  protected:
    // Escape does not throw away a running step: Stop and Cancel do that on purpose.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    // Gives each word-wrapped text the height its lines need at its width.
    void fitWrappedTexts();
    void clearFormatOptions();
    // Selects the option for `format` (and runs its handler); none matches: nothing changes.
    void selectFormatOption(const QString& format);
    void rotateFlip(int code);
    // Runs `edit` on a worker thread, on a copy of Imaging1 that replaces it once done; `show` then puts
    // the result on screen.
    void runEdit(const QString& step, std::function<void(Imaging&)> edit, std::function<void()> show);
    // Keeps `before` as the state the step named `step` can be undone to, within the budget.
    void remember(const Imaging& before, const QString& step);
    void clearHistory();
    void editFinished();
    // Ends the running step's work and drops what it would have made; the picture stays as it was.
    void stopEdit();
    void setEditRunning(bool running);
    // Drops the drawn rectangle and the recorded crop fields.
    void forgetCropRectangle();

    SharedState& m_state;
    Services& m_services;
    QString m_sourcePath;
    QPointer<QLabel> m_statusLine;
    QString m_formatOnOpening; // TargetFormat as the main window had it; a cancel puts it back
    std::array<QRadioButton*, 7> m_formatOptions{};
    bool m_cropRunning = false;
    bool m_editRunning = false;
    // A step's result with the picture already made ready to show: on a big picture that conversion takes
    // long enough to be felt, so the worker does it rather than the window.
    struct EditResult {
        Imaging imaging;
        QImage shown;
    };
    QFutureWatcher<EditResult> m_edit;
    QImage m_shown;                       // Imaging1's current picture as shown, when the worker made it
    const VipsImage* m_shownOf = nullptr; // the picture m_shown was made from
    std::function<void()> m_showEdit;
    bool m_resultWanted = false; // the watched step's result is still to be taken over
    // Asks the running step's worker to stop; each step has its own, as a stopped one may still be
    // winding down when the next begins.
    std::shared_ptr<std::atomic<bool>> m_stopEdit;
    QString m_runningStep;
    Imaging m_beforeEdit;
    struct Undoable {
        Imaging before;
        QString step;
        qint64 bytes;
    };
    std::vector<Undoable> m_history; // oldest first
    qint64 m_undoBudget;
    std::vector<QWidget*> m_commands;           // disabled while an edit runs
    std::vector<QGroupBox*> m_fixedWidthGroups; // the command column
    QPointer<QWidget> m_focusBeforeEdit;        // gets the focus back afterwards
};

} // namespace brimvale
