#include "mainwindow/frmmain.h"

#include "artwork/artwork.h"
#include "batch/batchengine.h"
#include "convert/conversion.h"
#include "convert/outcometext.h"
#include "convert/undojournal.h"
#include "files/filelist.h"
#include "mainwindow/statustext.h"
#include "state/settingsfile.h"
#include "state/settingssummary.h"
#include "state/sharedstate.h"
#include "widgets/elidedlabel.h"
#include "widgets/fontunit.h"
#include "widgets/imageviewer.h"
#include "widgets/picturebutton.h"
#include "widgets/services.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace brimvale
{

namespace
{

constexpr int kWindowWidth = 632;
constexpr int kWindowHeight = 376;

// Picture shown while the pointer is over a button, and the help line it writes (translated when shown).
struct ButtonHover {
    PictureButton* frmMain::*button;
    int highlighted;
    const char* help;
};

const ButtonHover kButtonHovers[] = {
    {&frmMain::btnFolder, 2, QT_TRANSLATE_NOOP("brimvale::frmMain", "Process all images in a folder")},
    {&frmMain::btnReset, 6, QT_TRANSLATE_NOOP("brimvale::frmMain", "Reset system and startover")},
    {&frmMain::btnSingle, 4, QT_TRANSLATE_NOOP("brimvale::frmMain", "Select a single image to process")},
    {&frmMain::btnPreview, 8, QT_TRANSLATE_NOOP("brimvale::frmMain", "Preview how the image will look")},
    {&frmMain::btnWorkImage, 11,
     QT_TRANSLATE_NOOP("brimvale::frmMain", "crop, rotate, add effects, and more...")},
    {&frmMain::btnOptions, 13,
     QT_TRANSLATE_NOOP("brimvale::frmMain", "Set common options: size, quality, etc.")},
    {&frmMain::btnDoIt, 14, QT_TRANSLATE_NOOP("brimvale::frmMain", "finalize the image or folder")},
    {&frmMain::btnGetScreen, 17, QT_TRANSLATE_NOOP("brimvale::frmMain", "Capture the desktop screen")},
};

// Normal pictures, restored in this order when the pointer reaches the window background.
const std::pair<PictureButton * frmMain::*, int> kNormalPictures[] = {
    {&frmMain::btnFolder, 1},  {&frmMain::btnSingle, 3},     {&frmMain::btnReset, 5},
    {&frmMain::btnPreview, 7}, {&frmMain::btnWorkImage, 10}, {&frmMain::btnOptions, 12},
    {&frmMain::btnDoIt, 15},   {&frmMain::btnGetScreen, 16},
};

} // namespace

frmMain::frmMain(SharedState& state, Services& services, const AppPaths& paths, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_paths(paths)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Brimvale Easy: The smartest, easiest, fastest way to modify and share your images!"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);
    // Laid out in pixels for a 9-point font; a larger desktop font grows the whole window with it, so the
    // texts keep their room and the layout stays as it is.
    m_unit = FontUnit(font());
    setFixedSize(scaled(QRect(0, 0, kWindowWidth, kWindowHeight)).size());
    buildControls();
    buildSizeEstimate();
    connectSingleImageCommands();
    connectFolderCommands();
    connect(btnOptions, &QAbstractButton::clicked, this, &frmMain::btnOptions_Click);
    runEditor = [this] { openWorkImage(); };
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

frmMain::~frmMain()
{
    // A tree still being walked for this window is no longer wanted.
    if (m_treeStop)
        *m_treeStop = true;
}

PictureButton* frmMain::makeButton(const char* name, const QString& accessibleName, int pictureIndex,
                                   QRect geometry)
{
    auto* button = new PictureButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    if (pictureIndex > 0)
        button->setPictureIndex(pictureIndex, IList[size_t(pictureIndex)]);
    button->setGeometry(scaled(geometry));
    return button;
}

void frmMain::buildControls()
{
    // Painted for the screen's pixel density, so they stay as sharp as the text around them.
    const qreal ratio = devicePixelRatioF();
    // Pictures of a fixed design size are painted with as many pixels as their grown place on screen has.
    const auto grown = [ratio, this](QImage picture) {
        picture.setDevicePixelRatio(ratio);
        return picture;
    };
    const qreal pictureRatio = ratio * m_unit;
    for (int i = 1; i <= 17; ++i)
        IList[size_t(i)] = grown(artwork::ButtonPicture(i, pictureRatio));
    imgDefaultPic = grown(artwork::DefaultPicture(pictureRatio));
    Image1 = grown(artwork::FolderPicture(pictureRatio));

    picTitle = new QLabel(this);
    picTitle->setObjectName(QStringLiteral("picTitle"));
    picTitle->setGeometry(scaled(QRect(0, 0, kWindowWidth, 60)));
    picTitle->setPixmap(QPixmap::fromImage(artwork::TitlePicture(picTitle->size(), ratio)));

    PicBottom = new QLabel(this);
    PicBottom->setObjectName(QStringLiteral("PicBottom"));
    PicBottom->setGeometry(scaled(QRect(0, kWindowHeight - 36, kWindowWidth, 36)));
    PicBottom->setPixmap(QPixmap::fromImage(artwork::BottomPicture(PicBottom->size(), ratio)));

    // Status line: one line across the window, white on dark grey. A text too long for it is shortened in
    // the middle (a long name or path), with the whole text as its tooltip.
    lblLCD[2] = new ElidedLabel(this);
    lblLCD[2]->setGeometry(scaled(QRect(0, 64, kWindowWidth, 24)));
    lblLCD[2]->setAlignment(Qt::AlignCenter);
    lblLCD[2]->setAutoFillBackground(true);
    QPalette statusPalette = lblLCD[2]->palette();
    statusPalette.setColor(QPalette::Window, QColor(64, 64, 64));
    statusPalette.setColor(QPalette::WindowText, Qt::white);
    lblLCD[2]->setPalette(statusPalette);
    lblLCD[2]->setAccessibleDescription(tr("status line"));

    // Tab order follows creation order: the left column, options, the viewer, convert.
    btnFolder = makeButton("btnFolder", tr("Folder"), 1, QRect(24, 96, 122, 29));
    btnFolder->setToolTip(tr("process all images in a folder"));
    btnSingle = makeButton("btnSingle", tr("Single image"), 3, QRect(24, 136, 122, 29));
    btnReset = makeButton("btnReset", tr("Reset"), 5, QRect(24, 136, 122, 29));
    btnReset->setToolTip(tr("reset"));
    btnGetScreen = makeButton("btnGetScreen", tr("Capture screen"), 16, QRect(24, 176, 122, 29));
    btnPreview = makeButton("btnPreview", tr("Preview"), 7, QRect(24, 176, 122, 29));
    btnPreview->setToolTip(tr("preview what the image will look like with it's new dimensions"));
    btnWorkImage = makeButton("btnWorkImage", tr("Edit image"), 10, QRect(24, 216, 122, 29));
    btncancel = makeButton("btncancel", tr("Cancel"), 0, QRect(24, 216, 122, 29));
    btncancel->setPicture(grown(artwork::CancelPicture(pictureRatio)));

    // The middle panel is a control of its own: movements over it keep the highlight of btnOptions.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlSettings"));
    panel->setGeometry(scaled(QRect(176, 96, 189, 201)));
    panel->setStyleSheet(QStringLiteral(
        "#pnlSettings { background: #2c3e47; border: 1px solid #46606c; border-radius: 6px; }"));

    btnOptions = makeButton("btnOptions", tr("Options"), 12, QRect(209, 100, 122, 29));
    btnOptions->setToolTip(tr("display and set new image properties"));

    // The middle panel's two framed areas: the settings summary and the size report.
    const QString descriptions[] = {tr("settings summary"), tr("size report")};
    const QRect areas[] = {QRect(184, 136, 173, 118), QRect(184, 262, 173, 30)};
    for (int i = 0; i < 2; ++i) {
        lblLCD[size_t(i)] = new QLabel(this);
        lblLCD[size_t(i)]->setGeometry(scaled(areas[i]));
        lblLCD[size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lblLCD[size_t(i)]->setMargin(4);
        lblLCD[size_t(i)]->setAccessibleDescription(descriptions[i]);
    }
    // The two display areas look like a small LCD: dark glass, light teal text.
    for (int i = 0; i < 2; ++i) {
        lblLCD[size_t(i)]->setStyleSheet(QStringLiteral("QLabel { background: #142027; color: #9fe3d6; "
                                                        "border: 1px solid #46606c; border-radius: 3px; }"));
    }
    lblLCD[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLCD[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (size_t i = 0; i < lblLCD.size(); ++i)
        lblLCD[i]->setObjectName(QStringLiteral("lblLCD_%1").arg(i));

    // A batch's progress bar, under the panel that shows its "N of M images"; hidden otherwise.
    prgBatch = new QProgressBar(this);
    prgBatch->setObjectName(QStringLiteral("prgBatch"));
    prgBatch->setAccessibleName(tr("Batch progress"));
    prgBatch->setGeometry(scaled(QRect(176, 304, 189, 12)));
    prgBatch->setTextVisible(false);
    prgBatch->setStyleSheet(
        QStringLiteral("QProgressBar { background: #142027; border: 1px solid #46606c; border-radius: 3px; }"
                       "QProgressBar::chunk { background: #4fb3a2; border-radius: 2px; }"));
    prgBatch->hide();

    GdViewerPreview = new ImageViewer(this);
    GdViewerPreview->setObjectName(QStringLiteral("GdViewerPreview"));
    GdViewerPreview->setAccessibleName(tr("Image display"));
    GdViewerPreview->setGeometry(scaled(QRect(376, 96, 241, 201)));
    // A thumbnail narrower than the viewer sits on the panel's dark glass, not on a white page.
    QPalette viewerPalette = GdViewerPreview->palette();
    viewerPalette.setColor(QPalette::Base, QColor(0x14, 0x20, 0x27));
    GdViewerPreview->setPalette(viewerPalette);

    Frame1 = new QGroupBox(tr("message"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(scaled(QRect(8, 248, 160, 84)));
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Frame1->setStyleSheet(
        QStringLiteral("QGroupBox { color: #c9d6dc; border: 1px solid #46606c; border-radius: 4px; "
                       "margin-top: 8px; } QGroupBox::title { subcontrol-origin: margin; left: 8px; } "
                       "QLabel { color: #e6eef2; }"));
    Label1->setAccessibleDescription(tr("help line"));
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->setContentsMargins(6, 2, 6, 4);
    frameLayout->addWidget(Label1);

    btnDoIt = makeButton("btnDoIt", tr("Convert"), 15, QRect(488, 304, 122, 29));
    btnDoIt->setToolTip(tr("Convert the image or folder of images!"));

    imgHelp =
        makeButton("imgHelp", tr("Online support"), 0, QRect(kWindowWidth - 222, kWindowHeight - 30, 24, 24));
    imgHelp->setPicture(grown(artwork::HelpPicture(pictureRatio)));
    imgUpdate = makeButton("imgUpdate", tr("Check for upgrades"), 0,
                           QRect(kWindowWidth - 192, kWindowHeight - 30, 24, 24));
    imgUpdate->setPicture(grown(artwork::UpdatePicture(pictureRatio)));

    // In the bottom bar, clear of its squares and its web address.
    btnUndoLast = new QPushButton(tr("Undo last run"), this);
    btnUndoLast->setObjectName(QStringLiteral("btnUndoLast"));
    btnUndoLast->setGeometry(96, kWindowHeight - 31, 140, 26);
    btnUndoLast->setToolTip(tr("Put back the originals the last run replaced and move what it wrote "
                               "beside them to the Trash (Ctrl+Z)"));
    btnUndoLast->setAccessibleDescription(btnUndoLast->toolTip());
    btnUndoLast->setStyleSheet(
        QStringLiteral("QPushButton { color: #e6eef2; background: #2c3e47; border: 1px solid #46606c; "
                       "border-radius: 4px; padding: 0 8px; } QPushButton:hover { border-color: #4fb3a2; } "
                       "QPushButton:focus { border: 2px solid #4fb3a2; }"));
    connect(btnUndoLast, &QPushButton::clicked, this, &frmMain::btnUndoLast_Click);
    auto* undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    undoKey->setObjectName(QStringLiteral("shortcutUndoLast"));
    connect(undoKey, &QShortcut::activated, this, [this] {
        if (btnUndoLast->isVisible() && btnUndoLast->isEnabled())
            btnUndoLast->click();
    });

    // Frameless window: it needs its own way to close.
    btnClose = makeButton("btnClose", tr("Close"), 0, QRect(kWindowWidth - 26, 6, 20, 20));
    btnClose->setPicture(grown(artwork::ClosePicture(false, pictureRatio)));
    btnClose->setToolTip(tr("Close Brimvale"));
    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    Timer1->setSingleShot(true);

    for (PictureButton* button : {btnDoIt, btnPreview, btnWorkImage, btnReset, btncancel})
        button->hide();
    for (PictureButton* button : findChildren<PictureButton*>())
        button->setAccessibleDescription(button->toolTip());
    addShortcuts();

    connect(imgHelp, &QAbstractButton::clicked, this, &frmMain::openProductPage);
    connect(imgUpdate, &QAbstractButton::clicked, this, &frmMain::openProductPage);

    // Every control reports pointer movements here, so the help line follows the pointer and movements
    // over passive areas do not fall through to the window background.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

// The keys a desktop user tries first. Each does what its button does, and only while that command is
// available, so a key never reaches a command the window has hidden or disabled.
void frmMain::addShortcuts()
{
    const auto clickIfAvailable = [](PictureButton* button) {
        if (button->isVisible() && button->isEnabled())
            button->click();
    };
    const struct {
        const char* name;
        QList<QKeySequence> keys;
        PictureButton* button;
        std::function<void()> run;
    } shortcuts[] = {
        // Also while a picture is loaded and its button hidden: clicking the viewer chooses another one.
        {"shortcutSingle",
         {QKeySequence(Qt::CTRL | Qt::Key_O)},
         btnSingle,
         [this] {
             if (GdViewerPreview->isEnabled())
                 btnSingle_Click();
         }},
        {"shortcutFolder",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
         btnFolder,
         [this, clickIfAvailable] { clickIfAvailable(btnFolder); }},
        {"shortcutConvert",
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
         btnDoIt,
         [this, clickIfAvailable] { clickIfAvailable(btnDoIt); }},
        {"shortcutQuit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, btnClose, [this] { close(); }},
    };
    for (const auto& row : shortcuts) {
        auto* shortcut = new QShortcut(this);
        shortcut->setObjectName(QString::fromLatin1(row.name));
        shortcut->setKeys(row.keys);
        connect(shortcut, &QShortcut::activated, this, row.run);
        // A screen reader and the hover help name the key with the button it stands for.
        const QString key = row.keys.constFirst().toString(QKeySequence::NativeText);
        const QString description = row.button->accessibleDescription();
        const QString help = description.isEmpty() ? key : tr("%1 (%2)").arg(description, key);
        row.button->setAccessibleDescription(help);
        row.button->setHoverHelp(help);
    }
}

void frmMain::Form_Load()
{
    CancelRequested = false;
    m_state.WatermarkOn = false;
    GdViewerPreview->showPicture(imgDefaultPic);
    GdViewerPreview->setDisplayMode(2);
    GdViewerPreview->refresh();
    m_state.WorkMode.clear();
    FileList(QString(), ImagePatterns());
    Label1->setText(tr("Chose to process an image or an entire folder"));
    lblLCD[2]->setText(InitialStatusText());
    m_state.KeepAspect = 1;
    GetOptions();
    refreshUndoLast();
}

void frmMain::refreshUndoLast()
{
    btnUndoLast->setVisible(!LastUndoableRun(m_paths.journalFolder).isEmpty());
}

void frmMain::btnUndoLast_Click()
{
    if (m_commandRunning)
        return;
    const UndoReport report = UndoLastRun(LastUndoableRun(m_paths.journalFolder));
    // The run's own undo is gone with it: the next results window offers none.
    m_undoJournal.reset();
    refreshUndoLast();
    m_services.Message(this, UndoMessage(report));
}

QString frmMain::undoJournalToOffer() const
{
    return m_undoJournal && m_undoJournal->entries() > 0 ? m_undoJournal->path() : QString();
}

void frmMain::GetOptions()
{
    ReadStoredSettings(m_paths.settingsFile, m_state);
    lblLCD[0]->setText(SettingsSummary(m_state, SummaryMoment::StartUp));
}

void frmMain::ShowStatus(const QString& keyword)
{
    const std::optional<QString> text =
        StatusText(keyword, m_state, Imaging1.width(), Imaging1.height(), QLocale(), promisedOutput());
    if (!text)
        return;
    lblLCD[2]->setText(*text);
    if (keyword == QLatin1String("reset"))
        lblLCD[1]->setText(QStringLiteral(" "));
}

QSize frmMain::ResolveTargetSize(QString* problem)
{
    // The keep-original marker stays in NewWidth: the conversion resolves it for each picture, so the
    // next picture, capture or folder keeps its own size too.
    m_state.SourceWidth = Imaging1.width();
    m_state.SourceHeight = Imaging1.height();
    return TargetSizeFor(m_state.SourceWidth, m_state.SourceHeight.toInt32(),
                         ConversionSettingsFromState(m_state), problem);
}

void frmMain::hoverOver(QObject* control)
{
    for (const ButtonHover& hover : kButtonHovers) {
        PictureButton* button = this->*hover.button;
        if (button == control) {
            button->setPictureIndex(hover.highlighted, IList[size_t(hover.highlighted)]);
            Label1->setText(tr(hover.help));
            m_hoverShown = true;
            return;
        }
    }
    if (control == lblLCD[0] || control == lblLCD[1] || control == lblLCD[2])
        Label1->setText(tr("your current display settings. Click options to change"));
    else if (control == GdViewerPreview)
        Label1->setText(tr("Image display window. Click to select a single image"));
    else if (control == imgHelp)
        Label1->setText(tr("Go to the online support page"));
    else if (control == imgUpdate)
        Label1->setText(tr("Check for your free upgrades"));
    else
        return;
    m_hoverShown = true;
}

void frmMain::endHover()
{
    if (std::exchange(m_hoverShown, false))
        restoreButtonPictures();
}

void frmMain::restoreButtonPictures()
{
    for (const auto& [button, index] : kNormalPictures)
        (this->*button)->setPictureIndex(index, IList[size_t(index)]);
    Label1->setText(QStringLiteral(" "));
    m_hoverShown = false;
}

bool frmMain::event(QEvent* event)
{
    switch (event->type()) {
    // The highlight and the help line follow the pointer, and these end its stay over the window: it
    // left the window, a dialog opened over it (a click on Options, Convert, ...), or another window
    // took the focus. No movement over the background will come to restore them.
    case QEvent::Leave:
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        endHover();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        hoverOver(watched);
        // A pressed button still needs its moves (to track whether it stays down).
        return move->buttons() == Qt::NoButton;
    }
    if (event->type() == QEvent::MouseButtonPress && (watched == picTitle || watched == PicBottom)) {
        dragWindow(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::mouseMoveEvent(QMouseEvent* event)
{
    restoreButtonPictures();
    QWidget::mouseMoveEvent(event);
}

void frmMain::mousePressEvent(QMouseEvent* event)
{
    dragWindow(event->button());
}

void frmMain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x24, 0x33, 0x3b));
}

void frmMain::dragWindow(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    ++m_windowMoveRequests;
    if (QWindow* window = windowHandle())
        window->startSystemMove();
}

void frmMain::openProductPage()
{
    m_services.OpenUrl(QUrl(QString::fromLatin1(kProductPage)));
}

} // namespace brimvale
