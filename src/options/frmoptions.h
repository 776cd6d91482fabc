#pragma once

#include "options/folderrename.h"
#include "options/sizeestimator.h"
#include "state/extrasettings.h"
#include "widgets/services.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace brimvale
{

struct SharedState;

// The modal "select your options" dialog: size, quality, aspect and new-or-modify on the first page; the
// text watermark and the folder rename tool on the second. Each opening builds it afresh from the shared
// state; "set options" stores, saves system.txt and brimvale.conf beside it, and hands over to optionsSet.
class frmOptions : public QDialog
{
    Q_OBJECT
  public:
    // `picture` is the size of the picture loaded in the main window; the size frame names it while a
    // single image is worked on.
    frmOptions(SharedState& state, Services& services, const QString& settingsFile, QSize picture,
               QWidget* parent = nullptr);
    ~frmOptions() override;

    // Runs the main window's preview for "set and preview"; nothing happens while it is empty.
    std::function<void()> runPreview;
    // Runs on "set options" once the choices are stored and saved, and before any message that saving
    // failed, so the main window shows the new choices behind that message; nothing happens while it is
    // empty.
    std::function<void()> optionsSet;
    // The work that tells the size the choices `shown` would write for what the main window holds; while
    // it is empty the dialog tells no size.
    std::function<SizeEstimator::Work(const SharedState& shown)> estimateSize;
    // Writes the choices as the dialog shows them now, with what the main window holds (mode, picture,
    // folder), into `shown`: a scratch state, so nothing is stored before "set options".
    void ShowChoicesIn(SharedState& shown) const;

    // The picture whose first new file the name pattern's preview names; empty: the first picture of
    // the folder being worked on, or an example.
    void showNamePreviewFor(const QString& picturePath);

    // The dialog's own values while it is open.
    QString InitialModifyFlag; // the new-or-modify choice as it stood at opening
    QString RenameFolderPath;  // folder chosen in the rename tool
    FontChoice CDX;            // the font dialog's current values

    // The rename tool's hidden list of the chosen folder's image files.
    struct FileListBox {
        QString Path;
        QString Pattern;
        QStringList List;
        bool Readable = true;
        void Refresh();
    } File2;

    // First page.
    QLabel* Label3 = nullptr;
    QGroupBox* frmRes = nullptr;
    QComboBox* CB = nullptr;
    QGroupBox* frameSize = nullptr;
    QLabel* Label4 = nullptr; // "Width:"
    QLineEdit* txtW = nullptr;
    QLabel* Label5 = nullptr; // " by   Height:"
    QLineEdit* txtH = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* chkNeverEnlarge = nullptr; // next to the size list: a smaller picture keeps its size
    QCheckBox* chkNeverLarger = nullptr;  // beside it: an output never has more bytes than its original
    QGroupBox* frmCompression = nullptr;
    QSlider* Slider1 = nullptr;
    QLineEdit* txtSlider = nullptr;
    std::array<QLabel*, 4> Label1{};
    QLabel* lblMaxKb = nullptr;
    QSpinBox* spinMaxKb = nullptr;      // JPEG target file size in KB; 0 for none
    QLabel* lblEstimate = nullptr;      // the size the shown choices would write, worked out as they change
    QCheckBox* chkSmallerPng = nullptr; // more options: PNGs of fewer colours where they look the same
    QGroupBox* frmNew = nullptr;
    std::array<QRadioButton*, 2> optNew{};
    QCheckBox* chkTrash = nullptr; // modify mode keeps the replaced originals in the Trash
    QLabel* lblOutFolder = nullptr;
    QLineEdit* txtOutFolder = nullptr; // the folder new files go to; empty: beside their originals
    QPushButton* btnOutFolder = nullptr;
    QPushButton* btnOutFolderClear = nullptr;

    // Buttons below the pages.
    QFrame* Frame1 = nullptr;
    QPushButton* btnMore = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // Second page: watermark section.
    QFrame* frm2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* CheckText = nullptr;
    QLabel* lblWatermark = nullptr;
    QGroupBox* frmFont = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblFontname = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblFontSize = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblFontColor = nullptr;
    QPushButton* btnShowFont = nullptr;
    QLineEdit* txtText = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtX = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtY = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* txtR = nullptr;
    QLabel* Label17 = nullptr;
    QPushButton* btnPreview = nullptr;
    QLabel* Label15 = nullptr;
    // Below it: the logo mark.
    QGroupBox* frmLogo = nullptr;
    QLineEdit* txtLogo = nullptr; // the logo file; empty for none
    QPushButton* btnLogo = nullptr;
    QPushButton* btnNoLogo = nullptr;
    QComboBox* cboLogoAnchor = nullptr; // entries in the order of LogoAnchor
    QSpinBox* spinLogoMargin = nullptr;
    QSpinBox* spinLogoSize = nullptr;
    QSpinBox* spinLogoOpacity = nullptr;

    // Second page: rename tool.
    QGroupBox* Frame3 = nullptr;
    // Beside the rename tool: what of a picture's metadata its converted file keeps.
    QGroupBox* frmMetadata = nullptr;
    QComboBox* cboMetadata = nullptr;  // entries in the order of MetadataChoice
    QCheckBox* chkKeepDates = nullptr; // outputs get their sources' modification times
    // Below it: whether a folder's batch takes its subfolders too, and mirrors them.
    QGroupBox* frmSubfolders = nullptr;
    QCheckBox* chkSubfolders = nullptr;
    QCheckBox* chkKeepStructure = nullptr; // available only with chkSubfolders
    // Below it: how new files are named, with the first name shown as the pattern is typed.
    QGroupBox* frmNames = nullptr;
    QLabel* lblNamePattern = nullptr;
    QLineEdit* txtNamePattern = nullptr; // empty: the usual names
    QLabel* lblNamePreview = nullptr;    // the first new file's name, or why the pattern is not valid
    // Below it: the language of the program's texts from the next start on.
    QGroupBox* frmLanguage = nullptr;
    QComboBox* cboLanguage = nullptr; // item data: the locale name, empty for the system's language
    QLabel* lblLanguage = nullptr;
    // Below it: the recipe the conversions follow, and the saved recipes themselves.
    QGroupBox* frmRecipe = nullptr;
    QComboBox* cboRecipe = nullptr; // "None", then the saved recipes by name; item data: the id
    QPushButton* btnSaveRecipe = nullptr;
    QPushButton* btnRenameRecipe = nullptr;
    QPushButton* btnDeleteRecipe = nullptr;
    QPushButton* btnExportRecipe = nullptr;
    QPushButton* btnImportRecipe = nullptr;
    QCheckBox* CheckFolder = nullptr;
    QLabel* Label12 = nullptr;
    QFrame* frnFolder = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* txtNewname = nullptr;
    QPushButton* btnGetFolder = nullptr;
    QLabel* lblFolderName = nullptr;
    QLabel* lblFileCount = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnUndoRename = nullptr; // after "commit!": gives the renamed files their names back

    // Handlers.
    void Form_Load();
    void CB_Click();
    void Slider1_Change();
    // Digits typed into the percent box move the slider once they make a quality (10 to 100).
    void txtSlider_Change();
    void btnMore_Click();
    void btnOK_Click();
    void btnCancel_Click();
    void CheckText_Click();
    void btnShowFont_Click();
    void CaptureWatermarkSettings();
    void btnPreview_Click();
    void btnLogo_Click();
    void CheckFolder_Click();
    void btnGetFolder_Click();
    void btnGo_Click();
    void btnBrowse_Click();
    void btnUndoRename_Click();
    void btnOutFolder_Click();
    void txtNamePattern_Change();
    // The recipes: each acts on its file at once, as the rename tool does; the choice of recipe is stored
    // with the other choices on "set options".
    void btnSaveRecipe_Click();
    void btnRenameRecipe_Click();
    void btnDeleteRecipe_Click();
    void btnExportRecipe_Click();
    void btnImportRecipe_Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showEvent(QShowEvent* event) override;
    // Grows the fixed size where what is shown now needs more room.
    void fitToContents();
    void buildControls();
    QWidget* buildFirstPage();
    QGroupBox* buildWatermarkSection();
    QGroupBox* buildLogoSection();
    void showLogoSettings(const LogoSettings& logo);
    LogoSettings shownLogoSettings() const;
    QGroupBox* buildRenameSection();
    QGroupBox* buildMetadataSection();
    QGroupBox* buildSubfolderSection();
    QGroupBox* buildLanguageSection();
    QGroupBox* buildNamesSection();
    void showLanguage(const QString& localeName);
    QGroupBox* buildRecipeSection();
    // Fills the recipe list afresh and chooses the recipe `id` ("None" when it is not there).
    void showRecipes(const QString& id);
    QString recipeFolder() const;
    // The dialog's choices into the shared state, as "set options" stores them; false, with a message,
    // when a typed size cannot be used.
    bool storeShownChoices();
    void buildButtons();
    void buildSizeEstimate();
    // Connects every choice that weighs on the output to a new estimate.
    void watchChoicesForEstimate();
    void requestEstimate();
    void applyStyle();
    void setTypedSizeLook(bool active);
    void showFontChoice();
    void showPageOne(bool pageOne);

    SharedState& m_state;
    Services& m_services;
    QString m_namePreviewSource; // the picture the name preview is of; empty: an example
    QString m_settingsFile;
    QSize m_picture;
    SizeEstimator* m_estimator = nullptr; // owned by the dialog
    QString m_renamedFolder;              // the folder of the last "commit!"
    QList<NameChange> m_lastRenames;      // what it renamed, for its undo
};

} // namespace brimvale
