#pragma once

#include "results/finishedtext.h"
#include "widgets/fontunit.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <optional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace brimvale
{

struct SharedState;
class Services;
class PictureButton;

// The results window: what the last conversion produced (one file, or the batch's output folder), with
// Browse, View and Copy. It reads the shared state as the conversion left it.
class frmFinished : public QDialog
{
    Q_OBJECT
  public:
    frmFinished(SharedState& state, Services& services, QWidget* parent = nullptr);
    ~frmFinished() override;

    // Creates the window, loads it and shows it modally until the user closes it: the single image's
    // result when WorkMode is "image", otherwise the folder's (FolderPath, ModifyFlag). Returns false,
    // showing nothing, when the produced file or the output folder cannot be found.
    // After a folder batch, `counts` adds how many images were converted and how many could not be,
    // whether the batch was cancelled, and the list of the files not converted with their reasons.
    // With `undoJournal` (a modify run's journal) the window offers Undo.
    static bool ShowModal(SharedState& state, Services& services, QWidget* parent,
                          std::optional<BatchCounts> counts = std::nullopt,
                          const QString& undoJournal = QString());

    // The batch's counts shown with the folder result (set before Form_Load).
    std::optional<BatchCounts> Counts;
    // The journal Undo takes back; no Undo without it (set before Form_Load).
    QString UndoJournal;

    // Fills the window for the current WorkMode; false when there is nothing to show.
    bool Form_Load();
    // Shows the lists of the counts that have lines, from `top` (unscaled) down, and sizes the window.
    void showLists(int top);
    // Works out the file a single conversion produced, its size and its path line; false when that file
    // does not exist.
    bool GetNewFiledetails();

    void btnBrowse_Click();
    void btnView_Click();
    void btnCopy_Click();
    void Image1_Click();
    void btnUndo_Click();

    // Folder of the produced file, ending in '/'.
    QString ResultFolder;

    // Controls. The arrays hold only the items this window has (Label1 item 2, lblLCD and picLCD item 1).
    std::array<QLabel*, 1> Label3{};
    std::array<QLabel*, 3> Label1{};
    QFrame* Picture1 = nullptr;
    std::array<QFrame*, 2> picLCD{};
    std::array<QLabel*, 2> lblLCD{};
    QFrame* Picture2 = nullptr;
    QLabel* Label2 = nullptr;
    // Below the rest, only after a batch with files not converted: one line per file with its reason, as
    // text that can be selected and copied. The window grows to hold it.
    QLabel* lblFailures = nullptr;
    QPlainTextEdit* txtFailures = nullptr;
    QLabel* lblNotes = nullptr;           // heading of the notes on converted files
    QPlainTextEdit* txtNotes = nullptr;   // what converted files lost or carry, one line each
    QLabel* lblOutputs = nullptr;         // heading of the files a recipe's run wrote
    QPlainTextEdit* txtOutputs = nullptr; // each output written, one line each
    PictureButton* btnBrowse = nullptr;
    PictureButton* btnView = nullptr;
    PictureButton* btnCopy = nullptr;
    PictureButton* Image1 = nullptr;
    QPushButton* btnUndo = nullptr; // after a run that replaced originals
    // 1 Browse, 2 View, 3 Browse highlighted, 4 View highlighted, 5 Copy, 6 Copy highlighted.
    std::array<QImage, 7> Ilist;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QRect scaled(const QRect& design) const { return ScaledRect(design, m_unit); }
    int scaled(int design) const { return ScaledLength(design, m_unit); }
    bool singleMode() const;
    QString browseFolder() const;
    void hoverOver(QObject* control);

    SharedState& m_state;
    Services& m_services;
    QString m_producedFile;
    qreal m_unit = 1.0; // the font's size against the 9-point design (FontUnit)
};

} // namespace brimvale
