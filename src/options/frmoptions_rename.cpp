// The options dialog's folder rename tool.
#include "options/frmoptions.h"

#include "batch/selectfolder.h"
#include "files/filelist.h"
#include "options/folderrename.h"
#include "options/keypressfilter.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace brimvale
{

namespace
{

// The same text also marks "no folder chosen": btnGo_Click compares the folder label against it,
// so the label and this function must use the same wording.
QString noFolderText()
{
    return frmOptions::tr("Select a folder");
}

} // namespace

// An empty Path gives an empty list and leaves Readable true. Otherwise FileList fills the list
// and reports through ok whether the folder could be read.
void frmOptions::FileListBox::Refresh()
{
    bool ok = true;
    // Hidden files stay out: they are not the user's pictures.
    List = Path.isEmpty() ? QStringList() : FileList(Path, Pattern, true, &ok);
    Readable = ok;
}

// Builds the rename group in frm2. The tool's frame and its three action buttons start hidden; the
// checkbox shows the frame, and a chosen folder shows "commit!".
QGroupBox* frmOptions::buildRenameSection()
{
    Frame3 = new QGroupBox(frm2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* column = new QVBoxLayout(Frame3);

    CheckFolder = new QCheckBox(tr("Rename all files in a folder"), Frame3);
    CheckFolder->setObjectName(QStringLiteral("CheckFolder"));
    column->addWidget(CheckFolder);
    Label12 = new QLabel(tr("Tired of cryptic camera names such as DSC01234.jpg? Give every image in a "
                            "folder one descriptive name followed by a running number."),
                         Frame3);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setWordWrap(true);
    Label12->setAccessibleDescription(tr("help"));
    column->addWidget(Label12);

    frnFolder = new QFrame(Frame3);
    frnFolder->setObjectName(QStringLiteral("frnFolder"));
    auto* grid = new QGridLayout(frnFolder);
    grid->setContentsMargins(0, 4, 0, 0);
    Label11 = new QLabel(tr("Enter a prefix for your images and select a folder. When you click 'commit' "
                            "all images in the folder will be renamed with the prefix e.g "
                            "MyPictures1-99"),
                         frnFolder);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setWordWrap(true);
    Label10 = new QLabel(tr("enter new name:"), frnFolder);
    Label10->setObjectName(QStringLiteral("Label10"));
    txtNewname = new QLineEdit(QStringLiteral("MyPictures"), frnFolder);
    txtNewname->setObjectName(QStringLiteral("txtNewname"));
    txtNewname->setAccessibleName(tr("New name"));
    // The limit of 40 matches the validator's {0,40}.
    txtNewname->setMaxLength(40);
    // Typing is screened by the key filter; the validator also keeps pasted text to letters and digits.
    txtNewname->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,40}")), txtNewname));
    txtNewname->installEventFilter(new KeyPressFilter(
        FileNameKey,
        [this] { m_services.Message(this, tr("only alphanumeric characters are allowed in filenames")); },
        this, true));
    Label10->setBuddy(txtNewname);
    btnGetFolder = new QPushButton(tr("folder"), frnFolder);
    btnGetFolder->setObjectName(QStringLiteral("btnGetFolder"));
    btnGetFolder->setAccessibleName(tr("Choose folder"));
    lblFolderName = new QLabel(noFolderText(), frnFolder);
    lblFolderName->setObjectName(QStringLiteral("lblFolderName"));
    lblFolderName->setWordWrap(true);
    lblFolderName->setAccessibleDescription(tr("folder to rename"));
    lblFileCount = new QLabel(frnFolder);
    lblFileCount->setObjectName(QStringLiteral("lblFileCount"));
    lblFileCount->setWordWrap(true);
    lblFileCount->setAccessibleDescription(tr("images in the folder"));
    btnGo = new QPushButton(tr("commit!"), frnFolder);
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnGo->setAccessibleName(tr("Commit renaming"));
    btnBrowse = new QPushButton(tr("view "), frnFolder);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setAccessibleName(tr("View folder"));
    btnUndoRename = new QPushButton(tr("undo renaming"), frnFolder);
    btnUndoRename->setObjectName(QStringLiteral("btnUndoRename"));
    btnUndoRename->setAccessibleName(tr("Undo renaming"));
    btnUndoRename->setAccessibleDescription(
        tr("Gives the files the last rename changed their old names back"));

    grid->addWidget(Label11, 0, 0, 1, 3);
    grid->addWidget(Label10, 1, 0);
    grid->addWidget(txtNewname, 1, 1, 1, 2);
    grid->addWidget(btnGetFolder, 2, 0);
    grid->addWidget(lblFolderName, 2, 1, 1, 2);
    grid->addWidget(lblFileCount, 3, 0, 1, 3);
    grid->addWidget(btnGo, 4, 0);
    grid->addWidget(btnBrowse, 4, 1, Qt::AlignLeft);
    grid->addWidget(btnUndoRename, 4, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    // These widgets keep their room in the layout while hidden, so showing or hiding them does not
    // shift the controls around them.
    for (QWidget* widget : {static_cast<QWidget*>(frnFolder), static_cast<QWidget*>(btnGo),
                            static_cast<QWidget*>(btnBrowse), static_cast<QWidget*>(btnUndoRename)}) {
        QSizePolicy keepRoom = widget->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(keepRoom);
        widget->hide();
    }
    column->addWidget(frnFolder, 1);

    connect(CheckFolder, &QCheckBox::toggled, this, &frmOptions::CheckFolder_Click);
    connect(btnGetFolder, &QPushButton::clicked, this, &frmOptions::btnGetFolder_Click);
    connect(btnGo, &QPushButton::clicked, this, &frmOptions::btnGo_Click);
    connect(btnBrowse, &QPushButton::clicked, this, &frmOptions::btnBrowse_Click);
    connect(btnUndoRename, &QPushButton::clicked, this, &frmOptions::btnUndoRename_Click);
    return Frame3;
}

// Shows or hides the tool with the checkbox, then lets fitToContents resize the dialog to the new
// contents.
void frmOptions::CheckFolder_Click()
{
    frnFolder->setVisible(CheckFolder->isChecked());
    fitToContents();
}

void frmOptions::btnGetFolder_Click()
{
    // The rename patterns are set before the folder is read, so Refresh lists only those files.
    File2.Pattern = RenamePatterns();
    const QString chosen = SelectFolder(m_services, this, tr("Select a folder that contains images"));
    // A cancelled choice keeps the folder chosen before, which "commit!" would still work on.
    if (chosen.isEmpty())
        return;
    // On an unreadable folder the previous path and list are brought back, so an earlier choice
    // stays usable.
    const QString previousPath = File2.Path;
    File2.Path = chosen;
    File2.Refresh();
    if (!File2.Readable) {
        File2.Path = previousPath;
        File2.Refresh();
        m_services.Message(this, tr("No images found. Try another folder."));
        return;
    }
    // RenameFolderPath changes only after a successful read. "view" and "undo" are hidden because
    // they belong to the previous rename.
    RenameFolderPath = chosen;
    btnGo->show();
    btnBrowse->hide();
    btnUndoRename->hide();
    lblFileCount->setText(tr("There are %n images in the folder.", nullptr, int(File2.List.size())));
    lblFolderName->setText(RenameFolderPath);
}

void frmOptions::btnGo_Click()
{
    // The folder label's text tells whether a folder has been chosen since the last commit.
    if (lblFolderName->text() == noFolderText()) {
        m_services.Message(this, tr("Please Select a folder that contains images to process"));
        return;
    }
    // The folder may have changed since it was chosen: work on what is there now.
    File2.Refresh();
    if (File2.List.isEmpty()) {
        m_services.Message(this, tr("Please select a folder containing valid images"));
        return;
    }
    // The whole plan is shown once before anything is renamed; declining it leaves the folder as it is.
    const QString baseName = txtNewname->text();
    const RenamePlan plan = PlanFolderRename(File2.Path, File2.List, baseName);
    // When the plan has no items, no question is asked and the run goes on.
    if (!plan.items.isEmpty() &&
        !m_services.ConfirmList(
            this, tr("Rename pictures"),
            tr("These files will be renamed in %1:").arg(QDir::toNativeSeparators(File2.Path)),
            RenamePlanLines(plan), tr("Rename")))
        return;
    const RenameOutcome outcome = RunRenamePlan(File2.Path, plan, baseName);
    if (outcome.skipped > 0)
        lblFileCount->setText(tr("File names already exist. Skipping some files."));
    if (!outcome.failed.isEmpty())
        m_services.Message(this, tr("%n files could not be renamed", nullptr, int(outcome.failed.size())));
    // This message appears after every run, including one where some files failed.
    m_services.Message(this, tr("The files in the folder have been processed"));
    btnGo->hide();
    btnBrowse->show();
    // The folder and the renames actually done are kept for undo, and "undo" appears only when
    // something was renamed.
    m_renamedFolder = File2.Path;
    m_lastRenames = outcome.done;
    btnUndoRename->setVisible(!m_lastRenames.isEmpty());
    // The label returns to the no-folder text, so another commit needs a new folder choice.
    // File2.Path still holds the folder for "view".
    lblFolderName->setText(noFolderText());
    lblFileCount->clear();
    File2.Refresh();
}

// Undoes the last rename in the folder it was done in. The kept renames are cleared whatever the
// outcome, so the same rename cannot be undone twice.
void frmOptions::btnUndoRename_Click()
{
    const RenameUndoOutcome undone = UndoFolderRename(m_renamedFolder, m_lastRenames);
    m_lastRenames.clear();
    btnUndoRename->hide();
    // One restored file gets its own sentence; every other count, zero included, uses the plural
    // form.
    QString text = undone.restored == 1 ? tr("1 file has its old name back.")
                                        : tr("%n files have their old names back.", nullptr, undone.restored);
    if (!undone.leftAlone.isEmpty())
        text += QLatin1Char('\n') +
                tr("These were left as they are:\n%1").arg(undone.leftAlone.join(QLatin1Char('\n')));
    m_services.Message(this, text);
    File2.Refresh();
}

void frmOptions::btnBrowse_Click()
{
    // Opens File2.Path, which after a commit is the folder just renamed.
    m_services.OpenPath(File2.Path, false);
}

} // namespace brimvale
