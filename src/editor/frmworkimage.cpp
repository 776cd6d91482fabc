#include "editor/frmworkimage.h"

#include "convert/outputnames.h"
#include "editor/editortext.h"
#include "imaging/effects.h"
#include "imaging/worklimits.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "widgets/indicatorstyle.h"
#include "widgets/services.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

namespace brimvale
{

namespace
{

constexpr int kRotateRight = 1; // RotateFlipType: 90 degrees clockwise
constexpr int kRotateLeft = 3;  // 270 degrees clockwise
constexpr int kFlipX = 4;       // mirrored left to right
constexpr int kPrintFitted = 2; // print option: the picture fitted to the page
// What the undo history may hold by default: a few steps of a 100-megapixel picture.
constexpr qint64 kDefaultUndoBudget = qint64(1) << 30;
const char* const kRestingMessage = QT_TRANSLATE_NOOP("brimvale::frmWorkImage", "message area");

// The effects' names, for lupdate: the list shows each in the user's language.
[[maybe_unused]] const char* const kEffectNames[] = {
    QT_TRANSLATE_NOOP("Effects", "Grey Scale"),    QT_TRANSLATE_NOOP("Effects", "Sepia"),
    QT_TRANSLATE_NOOP("Effects", "Light contour"), QT_TRANSLATE_NOOP("Effects", "Dark contour"),
    QT_TRANSLATE_NOOP("Effects", "Diffuse"),       QT_TRANSLATE_NOOP("Effects", "Diffuse more"),
    QT_TRANSLATE_NOOP("Effects", "Edge enhance"),  QT_TRANSLATE_NOOP("Effects", "Emboss"),
    QT_TRANSLATE_NOOP("Effects", "Engrave"),       QT_TRANSLATE_NOOP("Effects", "Erode"),
    QT_TRANSLATE_NOOP("Effects", "Erode more"),    QT_TRANSLATE_NOOP("Effects", "Fire"),
    QT_TRANSLATE_NOOP("Effects", "Negative"),      QT_TRANSLATE_NOOP("Effects", "Noise"),
    QT_TRANSLATE_NOOP("Effects", "Relief"),        QT_TRANSLATE_NOOP("Effects", "Sharpen"),
    QT_TRANSLATE_NOOP("Effects", "Sharpen more"),  QT_TRANSLATE_NOOP("Effects", "Smooth"),
    QT_TRANSLATE_NOOP("Effects", "Soften"),        QT_TRANSLATE_NOOP("Effects", "Quantize"),
    QT_TRANSLATE_NOOP("Effects", "Quantize more"),
};

QString effectName(const Effect& effect)
{
    return QCoreApplication::translate("Effects", effect.text);
}

// The pixels an image holds in memory.
qint64 imageBytes(const Imaging& imaging)
{
    const vips::VImage* image = imaging.current();
    if (!image)
        return 0;
    return qint64(image->width()) * image->height() * image->bands() *
           qint64(vips_format_sizeof(image->format()));
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& accessibleName)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    return button;
}

QLabel* makeHint(QWidget* parent, const QString& text)
{
    auto* hint = new QLabel(text, parent);
    hint->setWordWrap(true);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    hint->setFont(small);
    return hint;
}

// A label whose text is the information: it keeps the text as what a screen reader says and gets a
// description of what it shows.
QLabel* makeInfo(QWidget* parent, const char* name, const QString& description)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleDescription(description);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

frmWorkImage::frmWorkImage(SharedState& state, Services& services, const QString& sourcePath, QWidget* parent)
    : QDialog(parent), m_state(state), m_services(services), m_sourcePath(sourcePath),
      m_undoBudget(kDefaultUndoBudget)
{
    setObjectName(QStringLiteral("frmWorkImage"));
    setWindowTitle(tr("Work Image"));
    setModal(true);
    buildControls();
    IndicatorStyle::applyTo(this);
    connect(&m_edit, &QFutureWatcher<EditResult>::finished, this, &frmWorkImage::editFinished);
}

frmWorkImage::~frmWorkImage()
{
    // The worker works on a copy of its own, but its result would arrive at a window that is gone.
    if (m_stopEdit)
        m_stopEdit->store(true);
    m_edit.waitForFinished();
}

void frmWorkImage::buildControls()
{
    // Left column: the editing commands.
    auto* characteristics = new QGroupBox(tr("Image Characteristics"), this);
    characteristics->setObjectName(QStringLiteral("frmCharacteristics"));
    btnRotateL = makeButton(characteristics, "btnRotateL", tr("<rotate left"), tr("Rotate left"));
    btnRotateR = makeButton(characteristics, "btnRotateR", tr("rotate right >"), tr("Rotate right"));
    btnFlip = makeButton(characteristics, "btnFlip", tr("flip image"), tr("Flip image"));
    btnCrop = makeButton(characteristics, "btnCrop", tr("crop"), tr("Crop"));
    auto* characteristicsLayout = new QGridLayout(characteristics);
    characteristicsLayout->addWidget(btnRotateL, 0, 0);
    characteristicsLayout->addWidget(btnRotateR, 0, 1);
    characteristicsLayout->addWidget(btnFlip, 1, 0);
    characteristicsLayout->addWidget(btnCrop, 1, 1);
    characteristicsLayout->addWidget(
        makeHint(characteristics, tr("click and drag a rectangle on the image to select a section to crop.")),
        2, 0, 1, 2);

    auto* effects = new QGroupBox(tr("Filters Effects and more"), this);
    effects->setObjectName(QStringLiteral("frmEffects"));
    CB1 = new QComboBox(effects);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setAccessibleName(tr("Effect"));
    CB1->setMaxVisibleItems(21);
    btnEffects = makeButton(effects, "btnEffects", tr("apply"), tr("Apply effect"));
    auto* effectsLayout = new QGridLayout(effects);
    effectsLayout->addWidget(CB1, 0, 0);
    effectsLayout->addWidget(btnEffects, 0, 1);
    effectsLayout->setColumnStretch(0, 1);
    effectsLayout->addWidget(
        makeHint(effects, tr("select an effect or filter using the drop down list. Then press 'apply'")), 1,
        0, 1, 2);

    auto* format = new QGroupBox(tr("Change image format"), this);
    format->setObjectName(QStringLiteral("frmFormat"));
    lblChangeFormat = makeInfo(format, "lblChangeFormat", tr("current format"));
    lblChangeFormat->setWordWrap(true);
    auto* formatLayout = new QVBoxLayout(format);
    formatLayout->setSpacing(2);
    formatLayout->addWidget(lblChangeFormat);
    const std::span<const FormatOption> options = FormatOptions();
    for (size_t i = 0; i < options.size(); ++i) {
        const QString caption = QCoreApplication::translate("EditorText", options[i].caption);
        auto* option = new QRadioButton(caption, format);
        option->setObjectName(QString::fromLatin1(options[i].control));
        // Read out as its caption; the period after "JPG." is only decoration.
        QString spoken = caption;
        if (spoken.endsWith(QLatin1Char('.')))
            spoken.chop(1);
        option->setAccessibleName(spoken);
        formatLayout->addWidget(option);
        m_formatOptions[i] = option;
        connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                Option_Click(int(i));
        });
    }
    OptionTIF = m_formatOptions[0];
    OptionJPG = m_formatOptions[1];
    OptionBMP = m_formatOptions[2];
    OptionGIF = m_formatOptions[3];
    OptionPDF = m_formatOptions[4];
    OptionPNG = m_formatOptions[5];
    OptionIcon = m_formatOptions[6];

    auto* commands = new QVBoxLayout;
    commands->addWidget(characteristics);
    commands->addWidget(effects);
    commands->addWidget(format);
    commands->addStretch(1);

    // Right side: the picture, and below it what is known about the file, messages and the way out.
    oGdViewer = new ImageViewer(this);
    oGdViewer->setObjectName(QStringLiteral("oGdViewer"));
    oGdViewer->setAccessibleName(tr("Image display"));
    oGdViewer->setMinimumSize(480, 360);

    frmPicInfo = new QGroupBox(tr("file information"), this);
    frmPicInfo->setObjectName(QStringLiteral("frmPicInfo"));
    lblNAme = makeInfo(frmPicInfo, "lblNAme", tr("file name"));
    lblsize = makeInfo(frmPicInfo, "lblsize", tr("file size in bytes"));
    lblFormat = makeInfo(frmPicInfo, "lblFormat", tr("file format"));
    lblWidth = makeInfo(frmPicInfo, "lblWidth", tr("width in pixels"));
    lblHeight = makeInfo(frmPicInfo, "lblHeight", tr("height in pixels"));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(lblsize);
    sizeRow->addWidget(new QLabel(tr("bytes"), frmPicInfo));
    sizeRow->addStretch(1);
    auto* infoLayout = new QFormLayout(frmPicInfo);
    infoLayout->addRow(tr("name:"), lblNAme);
    infoLayout->addRow(tr("size:"), sizeRow);
    infoLayout->addRow(tr("format:"), lblFormat);
    infoLayout->addRow(tr("width:"), lblWidth);
    infoLayout->addRow(tr("height:"), lblHeight);

    auto* message = new QGroupBox(tr("Message:"), this);
    message->setObjectName(QStringLiteral("frmMessage"));
    lblMessage = makeInfo(message, "lblMessage", tr("message line"));
    lblMessage->setWordWrap(true);
    prgBusy = new QProgressBar(message);
    prgBusy->setObjectName(QStringLiteral("prgBusy"));
    prgBusy->setAccessibleName(tr("Working"));
    prgBusy->setAccessibleDescription(tr("busy indicator"));
    prgBusy->setRange(0, 0); // no end known: it only shows that work goes on
    prgBusy->setTextVisible(false);
    prgBusy->setMaximumHeight(10);
    QSizePolicy keepRoom = prgBusy->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true); // nothing moves when it comes and goes
    prgBusy->setSizePolicy(keepRoom);
    prgBusy->hide();
    btnStop = makeButton(message, "btnStop", tr("stop"), tr("Stop the running step"));
    btnStop->setSizePolicy(keepRoom);
    btnStop->hide();
    auto* busyRow = new QHBoxLayout;
    busyRow->addWidget(prgBusy, 1);
    busyRow->addWidget(btnStop);
    auto* messageLayout = new QVBoxLayout(message);
    messageLayout->addWidget(lblMessage);
    messageLayout->addLayout(busyRow);

    auto* apply = new QGroupBox(tr("apply settings"), this);
    apply->setObjectName(QStringLiteral("frmApply"));
    btnPrint = makeButton(apply, "btnPrint", tr("Print"), tr("Print"));
    btnReset = makeButton(apply, "btnReset", tr("reset"), tr("Reset"));
    btncancel = makeButton(apply, "btncancel", tr("Cancel"), tr("Cancel"));
    btnOK = makeButton(apply, "btnOK", tr("OK!"), tr("OK"));
    auto* applyLayout = new QGridLayout(apply);
    applyLayout->addWidget(btnPrint, 0, 0);
    applyLayout->addWidget(btnReset, 0, 1);
    applyLayout->addWidget(btncancel, 1, 0);
    applyLayout->addWidget(btnOK, 1, 1);
    btnUndo = makeButton(apply, "btnUndo", tr("undo"), tr("Undo the last step"));
    btnUndo->setToolTip(tr("Take back the last step (Ctrl+Z)"));
    btnUndo->setAccessibleDescription(btnUndo->toolTip());
    // Shown only while there is a step to take back; its place stays, so nothing moves when it comes.
    QSizePolicy keepPlace = btnUndo->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    btnUndo->setSizePolicy(keepPlace);
    btnUndo->hide();
    applyLayout->addWidget(btnUndo, 2, 0, 1, 2);

    auto* messageAndApply = new QVBoxLayout;
    messageAndApply->addWidget(message);
    messageAndApply->addWidget(apply);
    auto* below = new QHBoxLayout;
    below->addWidget(frmPicInfo, 1);
    below->addLayout(messageAndApply, 1);
    auto* pictureSide = new QVBoxLayout;
    pictureSide->addWidget(oGdViewer, 1);
    pictureSide->addLayout(below);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(commands);
    layout->addLayout(pictureSide, 1);
    // The command column is 250 pixels wide, or as wide as a larger font needs for the two rotate buttons
    // side by side and the groups' captions.
    int column = 250;
    for (QGroupBox* group : {characteristics, effects, format})
        column = std::max(column, group->minimumSizeHint().width());
    m_fixedWidthGroups = {characteristics, effects, format};
    for (QGroupBox* group : m_fixedWidthGroups)
        group->setFixedWidth(column);

    // Cancel is not among them: it stops a running step as it closes.
    m_commands = {characteristics, effects, format, btnPrint, btnReset, btnOK, btnUndo};

    connect(btnOK, &QPushButton::clicked, this, &frmWorkImage::btnOK_Click);
    connect(btncancel, &QPushButton::clicked, this, &frmWorkImage::btncancel_Click);
    connect(btnReset, &QPushButton::clicked, this, &frmWorkImage::btnReset_Click);
    connect(btnCrop, &QPushButton::clicked, this, &frmWorkImage::btnCrop_Click);
    connect(btnRotateL, &QPushButton::clicked, this, &frmWorkImage::btnRotateL_Click);
    connect(btnRotateR, &QPushButton::clicked, this, &frmWorkImage::btnRotateR_Click);
    connect(btnFlip, &QPushButton::clicked, this, &frmWorkImage::btnFlip_Click);
    connect(btnEffects, &QPushButton::clicked, this, &frmWorkImage::btnEffects_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmWorkImage::btnPrint_Click);
    connect(btnUndo, &QPushButton::clicked, this, &frmWorkImage::btnUndo_Click);
    connect(btnStop, &QPushButton::clicked, this, &frmWorkImage::btnStop_Click);
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, [this] {
        if (btnUndo->isVisible() && btnUndo->isEnabled())
            btnUndo_Click();
    });
    connect(oGdViewer, &ImageViewer::buttonPressed, this, &frmWorkImage::oGdViewer_MouseDown);
    connect(oGdViewer, &ImageViewer::buttonReleased, this, &frmWorkImage::oGdViewer_MouseUp);
}

int frmWorkImage::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmWorkImage::Form_Load()
{
    // Every opening starts with fresh controls: no image, no working area, no crop rectangle, nothing
    // selected.
    m_formatOnOpening = m_state.TargetFormat;
    Imaging1 = Imaging();
    clearHistory();
    forgetCropRectangle();
    oGdViewer->showPicture(QImage());
    lblWidth->clear();
    lblHeight->clear();
    lblMessage->setText(tr(kRestingMessage));
    clearFormatOptions();

    const QString ext = FormatOfTitle(m_state.SourceTitle.toText());
    selectFormatOption(ext);

    CB1->clear();
    for (const Effect& effect : Effects())
        CB1->addItem(effectName(effect));
    CB1->setCurrentIndex(-1);

    Imaging1.createFromPicture(m_state.SourcePicture);
    if (Imaging1.status() == StatusOk)
        RefreshImage();

    lblNAme->setText(m_state.SourceTitle.toText());
    lblsize->setText(m_state.SourceBytes.toText());
    lblFormat->setText(ext);
    lblChangeFormat->setText(ChangeFormatText(ext));

    oGdViewer->setMouseMode(1);
    oGdViewer->setDisplayMode(2);
    fitWrappedTexts();
}

void frmWorkImage::fitWrappedTexts()
{
    // A word-wrapped text inside a group of fixed width needs the height of its lines at that width; the
    // window's layout does not ask for it, so a larger font would cut the lines below the first. The
    // group's own layout, run at the group's fixed width, gives each text its real width.
    ensurePolished();
    for (QGroupBox* group : m_fixedWidthGroups) {
        group->resize(group->width(), std::max(group->height(), group->sizeHint().height()));
        group->layout()->activate();
        for (QLabel* label : group->findChildren<QLabel*>()) {
            if (label->wordWrap())
                label->setMinimumHeight(label->heightForWidth(label->width()));
        }
    }
    layout()->activate();
}

void frmWorkImage::RefreshImage()
{
    const int status = Imaging1.status();
    if (status == StatusOk) {
        ImageId = Imaging1.currentId();
        // The picture the worker already made ready, unless another (an undone step) is current now.
        if (!m_shown.isNull() && Imaging1.current() && Imaging1.current()->get_image() == m_shownOf) {
            oGdViewer->showPicture(m_shown);
        } else {
            oGdViewer->showImage(Imaging1, ImageId);
            m_shown = QImage();
        }
        lblWidth->setText(QString::number(Imaging1.width()));
        lblHeight->setText(QString::number(Imaging1.height()));
    } else if (status == StatusBadCrop && m_cropRunning) {
        m_services.Warning(this,
                           tr("Draw a rectangle on the image by clicking and dragging the mouse to set "
                              "the crop dimensions"),
                           tr("draw the rectangle first"));
    } else {
        m_services.Message(this, EditFailedText(Imaging1.failure()));
    }
}

void frmWorkImage::SetWorkArea()
{
    if (oGdViewer->isRectDrawn()) {
        const QRect area = oGdViewer->rectangle();
        Imaging1.setWorkArea(area.left(), area.top(), area.width(), area.height());
    } else {
        Imaging1.clearWorkArea();
    }
}

void frmWorkImage::btnOK_Click()
{
    // Without a working image (the picture could not be taken over and no reset worked) the picture
    // given to the editor goes back as it came, rather than nothing.
    const Picture edited = Imaging1.toPicture();
    if (!edited.isNull())
        m_state.SourcePicture = edited;
    if (m_statusLine)
        m_statusLine->setText(AcceptedStatusText(m_state.SourceTitle.toText(), m_state.TargetFormat));
    accept();
}

void frmWorkImage::btncancel_Click()
{
    reject();
}

void frmWorkImage::btnReset_Click()
{
    forgetCropRectangle();
    const int previous = Imaging1.currentId();
    const Imaging before = Imaging1;
    Imaging1.loadFile(m_sourcePath);
    if (Imaging1.status() == StatusOk) {
        remember(before, tr("reset"));
        if (previous != 0)
            Imaging1.release(previous);
        ImageId = Imaging1.currentId();
        RefreshImage();
    }
    selectFormatOption(FormatOfTitle(m_state.SourceTitle.toText()));
}

void frmWorkImage::forgetCropRectangle()
{
    CropLeft = 0;
    CropTop = 0;
    CropWidth = 0;
    CropHeight = 0;
    oGdViewer->clearRectangle();
}

void frmWorkImage::btnCrop_Click()
{
    // Only the rectangle on screen is cropped to; without one (an empty rectangle) the crop is refused and
    // RefreshImage gives the "draw the rectangle first" hint, changing nothing. The crop consumes its
    // rectangle: pressing crop again does not shrink the picture again.
    const QRect area = oGdViewer->isRectDrawn() ? oGdViewer->rectangle() : QRect();
    forgetCropRectangle();
    runEdit(
        tr("crop"),
        [area](Imaging& imaging) { imaging.crop(area.left(), area.top(), area.width(), area.height()); },
        [this] {
            m_cropRunning = true;
            RefreshImage();
            m_cropRunning = false;
        });
}

void frmWorkImage::btnRotateL_Click()
{
    rotateFlip(kRotateLeft);
}

void frmWorkImage::btnRotateR_Click()
{
    rotateFlip(kRotateRight);
}

void frmWorkImage::btnFlip_Click()
{
    rotateFlip(kFlipX);
}

void frmWorkImage::rotateFlip(int code)
{
    forgetCropRectangle();
    const QString step = code == kRotateLeft    ? btnRotateL->text()
                         : code == kRotateRight ? btnRotateR->text()
                                                : btnFlip->text();
    runEdit(
        step, [code](Imaging& imaging) { imaging.rotateFlip(code); }, [this] { RefreshImage(); });
}

void frmWorkImage::btnEffects_Click()
{
    const int index = CB1->currentIndex();
    lblMessage->setText(tr("applying effect: %1").arg(index >= 0 ? CB1->currentText() : QString()));
    const std::span<const Effect> effects = Effects();
    if (index < 0 || size_t(index) >= effects.size()) {
        RefreshImage();
        return;
    }
    const Effect* effect = &effects[size_t(index)];
    // The working area comes from the viewer, so it is read here, before the work leaves this thread.
    // The colour reductions take the whole picture and leave the working area as it was.
    if (effect->confined)
        SetWorkArea();
    runEdit(
        effectName(*effect), [effect](Imaging& imaging) { imaging.applyEffect(*effect); },
        // A confined effect is refreshed once after its operation and once more as the command ends;
        // the colour reductions only at the end.
        [this, twice = effect->confined] {
            if (twice)
                RefreshImage();
            RefreshImage();
        });
}

void frmWorkImage::runEdit(const QString& step, std::function<void(Imaging&)> edit,
                           std::function<void()> show)
{
    // The message line names only the step now under way: an effect writes its own, any other step puts
    // the line back to rest rather than leave an earlier effect's name there.
    if (lblMessage->text() != tr("applying effect: %1").arg(step))
        lblMessage->setText(tr(kRestingMessage));
    m_showEdit = std::move(show);
    m_runningStep = step;
    m_beforeEdit = Imaging1;
    m_resultWanted = true;
    m_stopEdit = std::make_shared<std::atomic<bool>>(false);
    setEditRunning(true);
    // The worker edits its own copy: copies share the pixels, so this costs nothing, and no Imaging is
    // ever used by two threads. The copy, with its status, replaces Imaging1 when it is back. The stop
    // flag is checked as the pixels are made, so a stopped step ends within moments rather than run on
    // for seconds on a big picture.
    m_edit.setFuture(
        QtConcurrent::run([imaging = Imaging1, edit = std::move(edit), stop = m_stopEdit]() mutable {
            WorkLimits limits;
            limits.stop = stop.get();
            const WorkLimitsScope scope(limits);
            edit(imaging);
            QImage shown;
            if (imaging.status() == StatusOk && imaging.current())
                shown = imaging.toQImage(imaging.currentId());
            return EditResult{std::move(imaging), std::move(shown)};
        }));
}

void frmWorkImage::editFinished()
{
    // A stopped step's late result, or one of a step that a newer one has replaced, is not taken over.
    if (!m_resultWanted || !m_edit.isFinished())
        return;
    m_resultWanted = false;
    const EditResult result = m_edit.result();
    Imaging1 = result.imaging;
    m_shown = result.shown;
    m_shownOf = Imaging1.current() ? Imaging1.current()->get_image() : nullptr;
    if (Imaging1.status() == StatusOk)
        remember(m_beforeEdit, m_runningStep);
    m_beforeEdit = Imaging();
    setEditRunning(false);
    if (const std::function<void()> show = std::exchange(m_showEdit, {}))
        show();
}

void frmWorkImage::stopEdit()
{
    // The worker's copy is dropped as soon as its computation notices the stop; the window need not wait
    // for it, and the picture stays as it was before the step.
    if (m_stopEdit)
        m_stopEdit->store(true);
    m_resultWanted = false;
    m_showEdit = {};
    m_beforeEdit = Imaging();
    setEditRunning(false);
}

void frmWorkImage::btnStop_Click()
{
    if (!m_editRunning)
        return;
    stopEdit();
    lblMessage->setText(
        tr("The step \"%1\" was stopped. The picture is as it was before it.").arg(m_runningStep));
}

void frmWorkImage::remember(const Imaging& before, const QString& step)
{
    if (!before.current())
        return;
    m_history.push_back({before, step, imageBytes(before)});
    qint64 held = 0;
    for (const Undoable& entry : m_history)
        held += entry.bytes;
    // Over the budget the oldest steps go first; the last step stays undoable whatever its size.
    while (m_history.size() > 1 && held > m_undoBudget) {
        held -= m_history.front().bytes;
        m_history.erase(m_history.begin());
    }
    btnUndo->setVisible(true);
    btnUndo->setEnabled(!m_editRunning);
}

void frmWorkImage::clearHistory()
{
    m_history.clear();
    btnUndo->hide();
}

void frmWorkImage::setUndoBudget(qint64 bytes)
{
    m_undoBudget = bytes;
}

void frmWorkImage::btnUndo_Click()
{
    if (m_editRunning || m_history.empty())
        return;
    Undoable last = std::move(m_history.back());
    m_history.pop_back();
    forgetCropRectangle();
    Imaging1 = std::move(last.before);
    RefreshImage();
    lblMessage->setText(tr("The step \"%1\" was undone.").arg(last.step));
    btnUndo->setVisible(!m_history.empty());
}

void frmWorkImage::setEditRunning(bool running)
{
    m_editRunning = running;
    if (running)
        m_focusBeforeEdit = focusWidget();
    for (QWidget* command : m_commands)
        command->setEnabled(!running);
    btnUndo->setVisible(!m_history.empty());
    prgBusy->setVisible(running);
    btnStop->setVisible(running);
    if (running) {
        setCursor(Qt::BusyCursor);
        return;
    }
    unsetCursor();
    // Disabling the focused command sent the keyboard focus elsewhere; it comes back.
    if (m_focusBeforeEdit && m_focusBeforeEdit->isEnabled())
        m_focusBeforeEdit->setFocus();
}

void frmWorkImage::keyPressEvent(QKeyEvent* event)
{
    if (m_editRunning && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmWorkImage::done(int result)
{
    if (m_editRunning) {
        if (result != QDialog::Rejected)
            return; // OK waits for the step: it hands back what the step makes
        stopEdit();
    }
    // Cancel, Escape or the window's close button: the format chosen in here goes too, so the main
    // window converts (and its status line promises) what it did before the editor opened.
    if (result == QDialog::Rejected)
        m_state.TargetFormat = m_formatOnOpening;
    QDialog::done(result);
}

void frmWorkImage::btnPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!m_services.SetupPrinter(this, printer))
        return;
    const int copies = printer.copyCount();
    // Each copy is printed as a page of its own; the printer must not multiply them again.
    printer.setCopyCount(1);
    if (copies < 1 || !Imaging1.current())
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1 && !printer.newPage())
            break;
        Imaging1.setPrintOption(kPrintFitted);
        Imaging1.print(painter, page);
        if (Imaging1.status() != StatusOk)
            break;
    }
    painter.end();
}

void frmWorkImage::Option_Click(int index)
{
    m_state.TargetFormat = QString::fromLatin1(FormatOptions()[size_t(index)].format);
}

void frmWorkImage::clearFormatOptions()
{
    // An exclusive group cannot be emptied by unchecking; it is lifted for the moment.
    for (QRadioButton* option : m_formatOptions)
        option->setAutoExclusive(false);
    for (QRadioButton* option : m_formatOptions)
        option->setChecked(false);
    for (QRadioButton* option : m_formatOptions)
        option->setAutoExclusive(true);
}

void frmWorkImage::selectFormatOption(const QString& format)
{
    const int index = FormatOptionFor(format);
    if (index < 0)
        return;
    QRadioButton* option = m_formatOptions[size_t(index)];
    if (option->isChecked())
        Option_Click(index); // already selected: no toggle to run the handler
    else
        option->setChecked(true);
}

void frmWorkImage::oGdViewer_MouseDown()
{
    const QPoint pointer = oGdViewer->pointerPosition();
    CropLeft = pointer.x();
    CropTop = pointer.y();
}

void frmWorkImage::oGdViewer_MouseUp()
{
    const QPoint pointer = oGdViewer->pointerPosition();
    qint32 right = pointer.x();
    qint32 bottom = pointer.y();
    if (pointer.x() < CropLeft) {
        right = CropLeft;
        CropLeft = pointer.x();
    }
    if (pointer.y() < CropTop) {
        bottom = CropTop;
        CropTop = pointer.y();
    }
    CropWidth = right - CropLeft;
    CropHeight = bottom - CropTop;
}

} // namespace brimvale
