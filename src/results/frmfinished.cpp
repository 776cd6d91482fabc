#include "results/frmfinished.h"

#include "artwork/artwork.h"
#include "convert/outcometext.h"
#include "convert/outputnames.h"
#include "convert/undojournal.h"
#include "files/fileops.h"
#include "results/finishedtext.h"
#include "state/sharedstate.h"
#include "widgets/picturebutton.h"
#include "widgets/services.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace brimvale
{

namespace
{

constexpr int kWidth = 440;
constexpr int kHeight = 256;
constexpr int kUndoRowHeight = 36; // the Undo button's row, below the usual window
constexpr int kHeadingHeight = 18; // a list's heading
constexpr int kListHeight = 96;    // a list of failures or notes

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QString& description,
                  QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmFinished::frmFinished(SharedState& state, Services& services, QWidget* parent)
    : QDialog(parent), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("frmFinished"));
    setWindowTitle(tr("Image processing complete: Select an option"));
    // Laid out in pixels for a 9-point font; a larger font grows the whole window with it, so the
    // headline and the hint keep their room.
    m_unit = FontUnit(font());
    setFixedSize(scaled(kWidth), scaled(kHeight));
    setModal(true);
    buildControls();
}

frmFinished::~frmFinished() = default;

void frmFinished::buildControls()
{
    const qreal ratio = devicePixelRatioF(); // sharp on a high-density screen
    // Pictures of a fixed design size are painted with as many pixels as their grown place has.
    const auto grown = [ratio](QImage picture) {
        picture.setDevicePixelRatio(ratio);
        return picture;
    };
    const qreal pictureRatio = ratio * m_unit;
    Ilist[1] = grown(artwork::ResultsButtonPicture(0, false, pictureRatio));
    Ilist[2] = grown(artwork::ResultsButtonPicture(1, false, pictureRatio));
    Ilist[3] = grown(artwork::ResultsButtonPicture(0, true, pictureRatio));
    Ilist[4] = grown(artwork::ResultsButtonPicture(1, true, pictureRatio));
    Ilist[5] = grown(artwork::ResultsButtonPicture(2, false, pictureRatio));
    Ilist[6] = grown(artwork::ResultsButtonPicture(2, true, pictureRatio));

    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x24, 0x33, 0x3b));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xee, 0xf2));
    setPalette(dark);

    Label3[0] = makeLabel(this, QStringLiteral("Label3_0"), ResultHeadline(std::nullopt), tr("headline"),
                          scaled(QRect(12, 10, 380, 22)));
    QFont headline = Label3[0]->font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.15);
    Label3[0]->setFont(headline);

    Label1[2] = makeLabel(this, QStringLiteral("Label1_2"), QStringLiteral("caption"), tr("produced file"),
                          scaled(QRect(16, 38, 408, 36)));
    Label1[2]->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The summary sits on a small LCD panel, as on the main window.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(scaled(QRect(16, 82, 272, 116)));
    Picture1->setStyleSheet(
        QStringLiteral("#Picture1 { background: #2c3e47; border: 1px solid #46606c; border-radius: 6px; }"));
    picLCD[1] = new QFrame(Picture1);
    picLCD[1]->setObjectName(QStringLiteral("picLCD_1"));
    picLCD[1]->setGeometry(scaled(QRect(6, 6, 260, 104)));
    picLCD[1]->setStyleSheet(
        QStringLiteral("#picLCD_1 { background: #142027; border: 1px solid #46606c; border-radius: 3px; }"));
    lblLCD[1] = makeLabel(picLCD[1], QStringLiteral("lblLCD_1"), QStringLiteral("LCD Display (0) test"),
                          tr("result summary"), scaled(QRect(6, 4, 248, 96)));
    lblLCD[1]->setWordWrap(false);
    lblLCD[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The panel's own face, grown with the window so its lines keep their proportion to the panel.
    QFont lcdFont(QStringLiteral("Arial"));
    lcdFont.setPointSizeF(10 * m_unit);
    lblLCD[1]->setFont(lcdFont);
    lblLCD[1]->setStyleSheet(QStringLiteral("QLabel { color: #9fe3d6; background: transparent; }"));

    btnBrowse = new PictureButton(this);
    btnView = new PictureButton(this);
    btnCopy = new PictureButton(this);
    const struct {
        PictureButton* button;
        const char* name;
        QString accessibleName;
        int picture;
        int y;
    } buttons[] = {{btnBrowse, "btnBrowse", tr("Browse"), 1, 88},
                   {btnView, "btnView", tr("View"), 2, 126},
                   {btnCopy, "btnCopy", tr("Copy"), 5, 164}};
    for (const auto& row : buttons) {
        row.button->setObjectName(QString::fromLatin1(row.name));
        row.button->setAccessibleName(row.accessibleName);
        row.button->setPictureIndex(row.picture, Ilist[size_t(row.picture)]);
        row.button->setGeometry(scaled(QRect(312, row.y, 100, 26)));
    }
    btnBrowse->setAccessibleDescription(tr("open the folder of the result"));
    btnView->setAccessibleDescription(tr("View your processed image"));
    btnCopy->setAccessibleDescription(tr("Copy or rename your image from it's current location"));

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(scaled(QRect(16, 206, 408, 40)));
    // A style sheet cuts its children off the window's palette: the hint keeps its light text itself.
    Picture2->setStyleSheet(QStringLiteral("#Picture2 { border: 1px solid #46606c; border-radius: 4px; }"
                                           "#Label2 { color: #e6eef2; }"));
    Label2 = makeLabel(Picture2, QStringLiteral("Label2"), QString(), tr("hint line"),
                       scaled(QRect(6, 2, 396, 36)));

    // Files not converted and notes on converted ones are two lists with headings of their own: a
    // failure must not be taken for a note, nor the other way round. Long reasons wrap rather than run
    // out of sight.
    const auto makeList = [this](const QString& name, const QString& accessibleName) {
        auto* list = new QPlainTextEdit(this);
        list->setObjectName(name);
        list->setAccessibleName(accessibleName);
        list->setAccessibleDescription(tr("one line per file, with the reason"));
        list->setReadOnly(true);
        list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        list->setStyleSheet(QStringLiteral(
            "QPlainTextEdit { background: #142027; color: #e6eef2; border: 1px solid #46606c; }"));
        list->hide();
        return list;
    };
    lblFailures =
        makeLabel(this, QStringLiteral("lblFailures"), tr("Files not converted:"),
                  tr("heading of the list of files not converted"), scaled(QRect(16, kHeight, 408, 18)));
    txtFailures = makeList(QStringLiteral("txtFailures"), tr("Files not converted"));
    lblNotes = makeLabel(this, QStringLiteral("lblNotes"), tr("Notes on the converted files:"),
                         tr("heading of the list of notes on the converted files"),
                         scaled(QRect(16, kHeight, 408, 18)));
    txtNotes = makeList(QStringLiteral("txtNotes"), tr("Notes on the converted files"));
    lblOutputs =
        makeLabel(this, QStringLiteral("lblOutputs"), tr("Files written:"),
                  tr("heading of the list of the files written"), scaled(QRect(16, kHeight, 408, 18)));
    txtOutputs = makeList(QStringLiteral("txtOutputs"), tr("Files written"));
    lblFailures->hide();
    lblNotes->hide();
    lblOutputs->hide();

    Image1 = new PictureButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Close"));
    Image1->setAccessibleDescription(tr("close this window"));
    Image1->setPicture(grown(artwork::ClosePicture(false, pictureRatio)));
    Image1->setGeometry(scaled(QRect(kWidth - 28, 8, 20, 20)));

    // Below the window's usual height, shown (and the window made taller) only when there is a run to
    // take back.
    btnUndo = new QPushButton(tr("Undo"), this);
    btnUndo->setObjectName(QStringLiteral("btnUndo"));
    btnUndo->setAccessibleDescription(
        tr("Put the replaced originals back and move the converted pictures to the Trash"));
    btnUndo->setGeometry(scaled(QRect(16, kHeight, 100, 26)));
    btnUndo->hide();
    connect(btnUndo, &QAbstractButton::clicked, this, &frmFinished::btnUndo_Click);

    connect(btnBrowse, &QAbstractButton::clicked, this, &frmFinished::btnBrowse_Click);
    connect(btnView, &QAbstractButton::clicked, this, &frmFinished::btnView_Click);
    connect(btnCopy, &QAbstractButton::clicked, this, &frmFinished::btnCopy_Click);
    connect(Image1, &QAbstractButton::clicked, this, &frmFinished::Image1_Click);

    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
    btnBrowse->setFocus();
}

bool frmFinished::ShowModal(SharedState& state, Services& services, QWidget* parent,
                            std::optional<BatchCounts> counts, const QString& undoJournal)
{
    // Held by a guarded pointer: the parent may be gone when exec() returns.
    QPointer<frmFinished> window = new frmFinished(state, services, parent);
    window->Counts = counts;
    window->UndoJournal = undoJournal;
    const bool loaded = window->Form_Load();
    if (loaded)
        window->exec();
    delete window.data();
    return loaded;
}

bool frmFinished::singleMode() const
{
    return m_state.WorkMode == QLatin1String("image");
}

bool frmFinished::Form_Load()
{
    btnUndo->setVisible(!UndoJournal.isEmpty());
    setFixedSize(scaled(kWidth), scaled(UndoJournal.isEmpty() ? kHeight : kHeight + kUndoRowHeight));
    if (singleMode()) {
        Label2->setText(SingleResultHint());
        btnView->show();
        btnCopy->show();
        if (!GetNewFiledetails())
            return false;
        // The file really written: its own name, and the size it was written at (the keep-original size
        // and a kept aspect make it differ from the size asked for).
        const QString produced = QFileInfo(m_producedFile).fileName();
        const bool originalModified = m_state.ModifyFlag == QLatin1String("m") &&
                                      m_state.SourceTitle.toText() != QLatin1String(kCaptureTitle) &&
                                      produced == m_state.SourceTitle.toText();
        lblLCD[1]->setText(SingleResultSummary(produced, originalModified,
                                               qint64(m_state.ResultBytes.toNumber()),
                                               QSize(m_state.ResultWidth, m_state.ResultHeight)));
        // A recipe's several outputs of the one picture: the first is the file above, all are listed.
        showLists(UndoJournal.isEmpty() ? kHeight : kHeight + kUndoRowHeight);
        return true;
    }

    btnView->hide();
    btnCopy->hide();
    qint64 folderBytes = 0;
    if (m_state.ModifyFlag != QLatin1String("m") && Counts && Counts->writtenBytes) {
        folderBytes = *Counts->writtenBytes;
    } else if (m_state.ModifyFlag != QLatin1String("m")) {
        const std::optional<qint64> measured =
            FolderBytes(NewFilesFolder(m_state.FolderPath, m_state.Extra.outputFolder));
        if (!measured)
            return false;
        folderBytes = *measured;
    }
    const FolderResultTexts texts =
        FolderResults(m_state.ModifyFlag, m_state.FolderPath, folderBytes, Counts);
    Label3[0]->setText(ResultHeadline(Counts));
    Label1[2]->setText(texts.path);
    // The modify-mode sentence is wider than the panel.
    lblLCD[1]->setWordWrap(true);
    lblLCD[1]->setText(Counts ? texts.summary + QStringLiteral("\r\n\r\n") + BatchCountText(*Counts)
                              : texts.summary);
    Label2->setText(texts.hint);
    showLists(UndoJournal.isEmpty() ? kHeight : kHeight + kUndoRowHeight);
    return true;
}

void frmFinished::showLists(int top)
{
    // Below the usual window, top to bottom: Undo, the failures, the notes, the files written; the
    // window grows to hold them, so nothing covers anything.
    int bottom = top;
    if (Counts) {
        const struct {
            QLabel* heading;
            QPlainTextEdit* list;
            const QStringList& lines;
        } sections[] = {{lblFailures, txtFailures, Counts->failures},
                        {lblNotes, txtNotes, Counts->notes},
                        {lblOutputs, txtOutputs, Counts->outputs}};
        for (const auto& section : sections) {
            if (section.lines.isEmpty())
                continue;
            section.heading->setGeometry(scaled(QRect(16, bottom, 408, kHeadingHeight)));
            section.list->setGeometry(scaled(QRect(16, bottom + kHeadingHeight + 2, 408, kListHeight)));
            section.list->setPlainText(section.lines.join(QLatin1Char('\n')));
            section.heading->show();
            section.list->show();
            bottom += kHeadingHeight + 2 + kListHeight + 8;
        }
    }
    setFixedSize(scaled(kWidth), scaled(bottom));
}

bool frmFinished::GetNewFiledetails()
{
    // The file the conversion wrote, wherever it went (a capture goes to the desktop) and whatever its
    // extension became (a format chosen in the editor).
    ResultFolder = FolderOf(m_state.TargetPath);
    m_producedFile = m_state.TargetPath;
    Label1[2]->setText(m_producedFile);
    const std::optional<qint64> bytes = FileBytes(m_producedFile);
    if (bytes)
        m_state.ResultBytes = double(*bytes);
    return bytes.has_value();
}

QString frmFinished::browseFolder() const
{
    if (singleMode())
        return ResultFolder;
    return m_state.ModifyFlag == QLatin1String("m")
               ? m_state.FolderPath
               : NewFilesFolder(m_state.FolderPath, m_state.Extra.outputFolder);
}

void frmFinished::btnBrowse_Click()
{
    m_services.OpenPath(browseFolder(), false);
}

void frmFinished::btnView_Click()
{
    if (singleMode())
        m_services.OpenPath(m_producedFile, false);
}

void frmFinished::btnCopy_Click()
{
    if (!singleMode())
        return;
    const QString file = Label1[2]->text();
    const QString suffix = FileSuffix(file);
    const std::optional<QString> destination =
        m_services.SaveFile(this, tr("select a folder to copy the file or type in a new name"),
                            QStringLiteral("*.") + suffix, suffix, file);
    if (!destination || destination->isEmpty())
        return;
    const WriteResult copied = CopyFileReplacing(file, *destination);
    if (!copied.ok)
        m_services.Message(this, tr("The copy could not be made: %1.").arg(copied.error));
}

void frmFinished::btnUndo_Click()
{
    const UndoReport report = UndoLastRun(UndoJournal);
    btnUndo->setEnabled(false);
    m_services.Message(this, UndoMessage(report));
}

void frmFinished::Image1_Click()
{
    close();
}

void frmFinished::hoverOver(QObject* control)
{
    if (control == btnBrowse) {
        btnBrowse->setPictureIndex(3, Ilist[3]);
        Label2->setText(BrowseHint(browseFolder()));
    } else if (control == btnView) {
        btnView->setPictureIndex(4, Ilist[4]);
        Label2->setText(tr("View your processed image"));
    } else if (control == btnCopy) {
        btnCopy->setPictureIndex(6, Ilist[6]);
        Label2->setText(tr("Copy or rename your image from it's current location"));
    } else if (control == Image1 || control == Label1[2] || control == Label2 || control == Picture1 ||
               control == Picture2 || Picture1->isAncestorOf(qobject_cast<QWidget*>(control))) {
        btnBrowse->setPictureIndex(1, Ilist[1]);
        btnView->setPictureIndex(2, Ilist[2]);
        btnCopy->setPictureIndex(5, Ilist[5]);
    }
}

bool frmFinished::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        hoverOver(watched);
    return QDialog::eventFilter(watched, event);
}

} // namespace brimvale
