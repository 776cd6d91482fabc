/*
 * A modal options dialog that shows the shared settings, lets the user change them and, on "set
 * options", writes them back into SharedState and to the settings files. The constructor builds
 * two pages in one grid cell: scale, quality and new-or-modify on the first; marks, folders,
 * names, renaming, metadata, PNG, language and recipes on the second. It styles them light
 * whatever the theme, then Form_Load fills every control from m_state, and watchChoicesForEstimate
 * is called last. btnMore_Click switches between the pages, and fitToContents grows the fixed size
 * once the dialog is on screen. btnOK_Click stores the choices through storeShownChoices, which
 * can refuse, then saves them, calls optionsSet and closes even when saving failed.
 */
#include "options/frmoptions.h"

#include "app/translations.h"
#include "batch/selectfolder.h"
#include "convert/outputnames.h"
#include "options/keypressfilter.h"
#include "options/optionsconfirm.h"
#include "state/namepattern.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "state/sizepresets.h"
#include "widgets/indicatorstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brimvale
{

namespace
{

// The grey of the page backgrounds in the style sheet, used as well for the number boxes whenever
// they are not taking a typed size.
const QColor kLightGrey(224, 224, 224);

QString typedSizeFrameCaption()
{
    return frmOptions::tr("Select \"Specify my own size\" in the drop down list to activate");
}

// A language by its own name, first letter upper case: "Deutsch", "Français".
QString ownLanguageName(const QString& localeName)
{
    const QLocale locale(localeName);
    // Plain "en" would read "American English": the language alone is meant.
    if (locale.language() == QLocale::English && !localeName.contains(QLatin1Char('_')))
        return QStringLiteral("English");
    const QString name = locale.nativeLanguageName();
    // A locale with no native name falls back to the name as stored; otherwise only the first
    // letter is made upper case, so "français" becomes "Français".
    return name.isEmpty() ? localeName : name.left(1).toUpper() + name.mid(1);
}

} // namespace

frmOptions::frmOptions(SharedState& state, Services& services, const QString& settingsFile, QSize picture,
                       QWidget* parent)
    : QDialog(parent), m_state(state), m_services(services), m_settingsFile(settingsFile), m_picture(picture)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("select your options"));
    setModal(true);
    // The dialog paints its own white and light grey surfaces whatever the desktop's theme, so every
    // control on them (text boxes, lists, the tick boxes' and option buttons' marks) takes light colours
    // too: a dark palette's dark boxes and light marks would sit black on black under the dark text.
    setPalette(QPalette(QColor(240, 240, 240)));
    // Controls come first: the style sheet, the indicator style and the palette loop below act on
    // the children that exist by then.
    buildControls();
    buildSizeEstimate();
    applyStyle();
    IndicatorStyle::applyTo(this);
    // The style sheet gives its controls the desktop's palette again; those without colours of their
    // own take the dialog's.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Controls that set a palette of their own, such as the width and height boxes with their
        // grey base and green text, are skipped and keep it.
        if (!child->testAttribute(Qt::WA_SetPalette))
            child->setPalette(palette());
    }
    // The size is fixed from the layout's hint with the second page hidden but holding its room;
    // fitToContents may grow it once the dialog is shown.
    setFixedSize(sizeHint());
    // Filling comes after building and styling, since it sets values on controls from every
    // section.
    Form_Load();
    watchChoicesForEstimate();
}

frmOptions::~frmOptions() = default;

void frmOptions::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);

    // Form_Load replaces this text with a two-line version.
    Label3 = new QLabel(
        tr("Select image scale and quality. Click 'more options' to add text to your images or rename "
           "all images in a folder."),
        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setAccessibleDescription(tr("instructions"));
    // The described instructions name only the oldest choices; hovering tells where the newer ones are.
    Label3->setToolTip(tr("Scale: never enlarge. Quality: a file-size limit. New image: keep replaced "
                          "originals in the Trash, a folder for the results. 'more options': text or a "
                          "logo on the images, renaming, the details (metadata) the images keep, the "
                          "language."));
    layout->addWidget(Label3);

    // Both pages share one cell; each keeps its room while hidden, so the dialog never changes size.
    auto* pages = new QGridLayout;
    // The first page's group boxes are parented to the page, while the second page's section
    // builders parent theirs to frm2, which must therefore exist before any of them is called.
    QWidget* pageOne = buildFirstPage();
    frm2 = new QFrame(this);
    frm2->setObjectName(QStringLiteral("frm2"));
    auto* pageTwo = new QHBoxLayout(frm2);
    pageTwo->setContentsMargins(6, 6, 6, 6);
    // Marks and what becomes of a folder's files on the left; renaming, details, language and recipes on
    // the right, so neither column crowds its sections at a large font.
    auto* leftColumn = new QVBoxLayout;
    // Only the watermark section grows within its column, and the left column gets three parts of
    // the width to the right column's two.
    leftColumn->addWidget(buildWatermarkSection(), 1);
    leftColumn->addWidget(buildSubfolderSection());
    leftColumn->addWidget(buildNamesSection());
    pageTwo->addLayout(leftColumn, 3);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(buildRenameSection(), 1);
    rightColumn->addWidget(buildMetadataSection());
    chkSmallerPng = new QCheckBox(tr("Smaller PNG, visually lossless"), frm2);
    chkSmallerPng->setObjectName(QStringLiteral("chkSmallerPng"));
    chkSmallerPng->setAccessibleName(tr("Smaller PNG, visually lossless"));
    chkSmallerPng->setAccessibleDescription(
        tr("PNGs of at most 256 colours where they look the same; photographs keep every colour"));
    rightColumn->addWidget(chkSmallerPng);
    rightColumn->addWidget(buildLanguageSection());
    rightColumn->addWidget(buildRecipeSection());
    pageTwo->addLayout(rightColumn, 2);
    for (QWidget* page : {pageOne, static_cast<QWidget*>(frm2)}) {
        QSizePolicy policy = page->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        page->setSizePolicy(policy);
        pages->addWidget(page, 0, 0);
    }
    // The dialog opens on the first page; btnMore_Click brings this one forward.
    frm2->hide();
    layout->addLayout(pages, 1);

    // Frame1 is created inside buildButtons, so it can only be added to the layout after that
    // call.
    buildButtons();
    layout->addWidget(Frame1);

    // The newer choices explain themselves on hover too, in the words a screen reader gives.
    for (QWidget* control : std::initializer_list<QWidget*>{chkNeverEnlarge, spinMaxKb, chkTrash, cboMetadata,
                                                            chkSmallerPng, chkSubfolders, chkKeepStructure})
        control->setToolTip(control->accessibleDescription());
}

QGroupBox* frmOptions::buildMetadataSection()
{
    frmMetadata = new QGroupBox(tr("Details kept in the pictures"), frm2);
    frmMetadata->setObjectName(QStringLiteral("frmMetadata"));
    auto* column = new QVBoxLayout(frmMetadata);
    cboMetadata = new QComboBox(frmMetadata);
    cboMetadata->setObjectName(QStringLiteral("cboMetadata"));
    // The items' order is the MetadataChoice order: Form_Load selects int(metadata) and
    // storeShownChoices converts the index back, so reordering these would change what is stored.
    cboMetadata->addItems(
        {tr("Keep everything"), tr("Keep everything but the location"), tr("Remove everything")});
    cboMetadata->setAccessibleName(tr("Details kept in the pictures"));
    cboMetadata->setAccessibleDescription(
        tr("Camera, date, copyright and where the picture was taken, as the converted files keep "
           "them"));
    column->addWidget(cboMetadata);
    chkKeepDates = new QCheckBox(tr("Keep the files' dates"), frmMetadata);
    chkKeepDates->setObjectName(QStringLiteral("chkKeepDates"));
    chkKeepDates->setAccessibleName(tr("Keep the files' dates"));
    chkKeepDates->setAccessibleDescription(
        tr("Each converted file gets the date and time its original was last changed"));
    column->addWidget(chkKeepDates);
    return frmMetadata;
}

QGroupBox* frmOptions::buildSubfolderSection()
{
    frmSubfolders = new QGroupBox(tr("Folders"), frm2);
    frmSubfolders->setObjectName(QStringLiteral("frmSubfolders"));
    auto* column = new QVBoxLayout(frmSubfolders);
    chkSubfolders = new QCheckBox(tr("Include subfolders"), frmSubfolders);
    chkSubfolders->setObjectName(QStringLiteral("chkSubfolders"));
    chkSubfolders->setAccessibleName(tr("Include subfolders"));
    chkSubfolders->setAccessibleDescription(
        tr("A folder's conversion takes the pictures of every folder inside it too"));
    column->addWidget(chkSubfolders);
    chkKeepStructure = new QCheckBox(tr("Keep the folder structure"), frmSubfolders);
    chkKeepStructure->setObjectName(QStringLiteral("chkKeepStructure"));
    chkKeepStructure->setAccessibleName(tr("Keep the folder structure"));
    chkKeepStructure->setAccessibleDescription(
        tr("New files go into the same subfolders as their originals instead of all into one folder"));
    // Disabled until subfolders are ticked; toggled fires only on a change, so when Form_Load
    // ticks subfolders this box becomes enabled, and otherwise it stays disabled even though it
    // may still be ticked.
    chkKeepStructure->setEnabled(false);
    column->addWidget(chkKeepStructure);
    connect(chkSubfolders, &QCheckBox::toggled, chkKeepStructure, &QWidget::setEnabled);
    return frmSubfolders;
}

QGroupBox* frmOptions::buildLanguageSection()
{
    frmLanguage = new QGroupBox(tr("Language"), frm2);
    frmLanguage->setObjectName(QStringLiteral("frmLanguage"));
    auto* column = new QVBoxLayout(frmLanguage);
    cboLanguage = new QComboBox(frmLanguage);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setAccessibleName(tr("Language"));
    // The empty data string stands for the system language: it is what is stored when this entry
    // is chosen, and what showLanguage finds at index 0 for an empty setting.
    cboLanguage->addItem(tr("System language"), QString());
    for (const QString& language : AvailableLanguages())
        cboLanguage->addItem(ownLanguageName(language), language);
    column->addWidget(cboLanguage);
    lblLanguage =
        new QLabel(tr("The chosen language is used from the next start of the program."), frmLanguage);
    lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
    column->addWidget(lblLanguage);
    return frmLanguage;
}

void frmOptions::showLanguage(const QString& localeName)
{
    int index = cboLanguage->findData(localeName);
    // A language stored by hand that the list does not offer stays chosen rather than being lost.
    if (index < 0) {
        // The added entry goes at the end of the list, after every language AvailableLanguages
        // offers.
        cboLanguage->addItem(ownLanguageName(localeName), localeName);
        index = cboLanguage->count() - 1;
    }
    cboLanguage->setCurrentIndex(index);
}

QWidget* frmOptions::buildFirstPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pageOne"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    frmRes = new QGroupBox(tr("Scale - what size do want the image to be?"), page);
    frmRes->setObjectName(QStringLiteral("frmRes"));
    auto* res = new QVBoxLayout(frmRes);
    CB = new QComboBox(frmRes);
    CB->setObjectName(QStringLiteral("CB"));
    CB->setAccessibleName(tr("Image size"));
    CB->setEditable(false);
    res->addWidget(CB);

    // Disabled until the own-size preset is chosen in CB_Click or found in Form_Load.
    frameSize = new QGroupBox(typedSizeFrameCaption(), frmRes);
    frameSize->setObjectName(QStringLiteral("frameSize"));
    frameSize->setEnabled(false);
    auto* size = new QHBoxLayout(frameSize);
    Label4 = new QLabel(tr("Width:"), frameSize);
    Label4->setObjectName(QStringLiteral("Label4"));
    txtW = new QLineEdit(frameSize);
    txtW->setObjectName(QStringLiteral("txtW"));
    txtW->setAccessibleName(tr("Width"));
    Label5 = new QLabel(tr(" by   Height:"), frameSize);
    Label5->setObjectName(QStringLiteral("Label5"));
    txtH = new QLineEdit(frameSize);
    txtH->setObjectName(QStringLiteral("txtH"));
    txtH->setAccessibleName(tr("Height"));
    // One filter object is shared by the width, height and quality boxes.
    auto* numberKeys = new KeyPressFilter(NumberBoxKey, nullptr, this);
    for (QLineEdit* box : {txtW, txtH}) {
        // The length limit matches the validator's {0,4}, so a typed size is at most 9999.
        box->setMaxLength(4);
        box->setFixedWidth(64);
        // The key filter screens typing; the validator keeps pasted or dropped text to digits too.
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), box));
        box->installEventFilter(numberKeys);
        // Setting its own palette marks the box with WA_SetPalette, so the constructor's loop
        // leaves its grey base and green text alone.
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(12);
        box->setFont(font);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, kLightGrey);
        palette.setColor(QPalette::Text, QColor(0, 192, 0));
        box->setPalette(palette);
    }
    Label4->setBuddy(txtW);
    Label5->setBuddy(txtH);
    size->addWidget(Label4);
    size->addWidget(txtW);
    size->addWidget(Label5);
    size->addWidget(txtH);
    size->addStretch(1);
    res->addWidget(frameSize);

    Check1 = new QCheckBox(tr("Maintain the aspect ratio (image won't stretch or pinch)"), frmRes);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    res->addWidget(Check1);
    chkNeverEnlarge = new QCheckBox(tr("Never enlarge"), frmRes);
    chkNeverEnlarge->setObjectName(QStringLiteral("chkNeverEnlarge"));
    chkNeverEnlarge->setAccessibleDescription(
        tr("A picture already smaller than the chosen size keeps its size"));
    res->addWidget(chkNeverEnlarge);
    chkNeverLarger = new QCheckBox(tr("Never larger than the original"), frmRes);
    chkNeverLarger->setObjectName(QStringLiteral("chkNeverLarger"));
    chkNeverLarger->setAccessibleName(tr("Never larger than the original"));
    chkNeverLarger->setAccessibleDescription(
        tr("A picture that would come out larger in its own format and size keeps the original's bytes"));
    res->addWidget(chkNeverLarger);
    column->addWidget(frmRes);

    frmCompression =
        new QGroupBox(tr("Quality- affects the file size and overall quality of the image/s"), page);
    frmCompression->setObjectName(QStringLiteral("frmCompression"));
    auto* quality = new QGridLayout(frmCompression);
    Slider1 = new QSlider(Qt::Horizontal, frmCompression);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setAccessibleName(tr("Quality"));
    // The slider starts at 10; Form_Load moves it to the stored quality when that is a number from
    // 10 to 100.
    Slider1->setRange(10, 100);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(10);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(10);
    Slider1->setValue(10);
    txtSlider = new QLineEdit(frmCompression);
    txtSlider->setObjectName(QStringLiteral("txtSlider"));
    txtSlider->setAccessibleName(tr("Quality percent"));
    txtSlider->setFixedWidth(44);
    txtSlider->setAlignment(Qt::AlignCenter);
    // The box takes typed digits as well as showing the slider's position.
    txtSlider->setMaxLength(3);
    txtSlider->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), txtSlider));
    txtSlider->installEventFilter(numberKeys);
    // textEdited fires only on typing, not on setText, so the slider follows what is typed without
    // the box rewriting itself; when editing ends, the box is set back to the slider's position,
    // and a typed 5 is replaced by whatever the slider holds.
    connect(txtSlider, &QLineEdit::textEdited, this, &frmOptions::txtSlider_Change);
    connect(txtSlider, &QLineEdit::editingFinished, this, &frmOptions::Slider1_Change);
    // Only the two word labels are marked for translation; the percentages also pass through tr,
    // which gives them back unchanged when no translation exists.
    const char* ends[] = {QT_TR_NOOP("larger file size"), QT_TR_NOOP("smaller file size"), "10%", "100%"};
    for (size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(tr(ends[i]), frmCompression);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    // The low end of the slider (10%) is placed over "smaller file size" and the high end over
    // "larger file size".
    Label1[0]->setAlignment(Qt::AlignRight);
    quality->addWidget(Label1[2], 0, 0);
    quality->addWidget(Slider1, 0, 1);
    quality->addWidget(Label1[3], 0, 2);
    quality->addWidget(txtSlider, 0, 3);
    auto* below = new QHBoxLayout;
    below->addWidget(Label1[1]);
    below->addStretch(1);
    below->addWidget(Label1[0]);
    quality->addLayout(below, 1, 1);
    lblMaxKb = new QLabel(tr("JPEG file size:"), frmCompression);
    lblMaxKb->setObjectName(QStringLiteral("lblMaxKb"));
    spinMaxKb = new QSpinBox(frmCompression);
    spinMaxKb->setObjectName(QStringLiteral("spinMaxKb"));
    // At 0 the box shows its special text "no limit" instead of the prefix, the number and the
    // suffix.
    spinMaxKb->setRange(0, kMaxTargetKb);
    spinMaxKb->setSingleStep(50);
    spinMaxKb->setPrefix(tr("at most "));
    spinMaxKb->setSuffix(tr(" KB"));
    spinMaxKb->setSpecialValueText(tr("no limit"));
    spinMaxKb->setAccessibleName(tr("JPEG file size"));
    spinMaxKb->setAccessibleDescription(
        tr("The quality is lowered as far as needed, never below 10, to keep each JPEG (or WebP) within "
           "this size; 0 for no limit"));
    lblMaxKb->setBuddy(spinMaxKb);
    auto* target = new QHBoxLayout;
    target->addWidget(lblMaxKb);
    target->addWidget(spinMaxKb);
    target->addStretch(1);
    quality->addLayout(target, 2, 1);
    quality->setColumnStretch(1, 1);
    // Changes to the slider, from dragging or from the typed box, update the box; setText does not
    // emit textEdited, so the two never call each other in a loop.
    connect(Slider1, &QSlider::valueChanged, this, &frmOptions::Slider1_Change);
    column->addWidget(frmCompression);

    frmNew = new QGroupBox(tr("Modify the original or make a brand new copy?"), page);
    frmNew->setObjectName(QStringLiteral("frmNew"));
    auto* choice = new QVBoxLayout(frmNew);
    // Index 0 is the new-copy choice ("n") and index 1 is modify ("m"), as Form_Load and
    // storeShownChoices read them.
    optNew[0] = new QRadioButton(tr("I want to create a new image and keep the orginal intact"), frmNew);
    optNew[1] = new QRadioButton(tr("Modify the original permanently with the new settings"), frmNew);
    for (size_t i = 0; i < optNew.size(); ++i) {
        optNew[i]->setObjectName(QStringLiteral("optNew_%1").arg(i));
        choice->addWidget(optNew[i]);
    }
    chkTrash = new QCheckBox(tr("Keep replaced originals in the Trash"), frmNew);
    chkTrash->setObjectName(QStringLiteral("chkTrash"));
    chkTrash->setAccessibleDescription(
        tr("Each original a conversion replaces goes to the desktop's Trash, where it can be "
           "restored"));
    choice->addWidget(chkTrash);
    // Where new files go: a folder that cannot take them (the pictures' own folder read-only, a card
    // that is full) need not stop the work.
    lblOutFolder = new QLabel(tr("New files go to:"), frmNew);
    lblOutFolder->setObjectName(QStringLiteral("lblOutFolder"));
    txtOutFolder = new QLineEdit(frmNew);
    txtOutFolder->setObjectName(QStringLiteral("txtOutFolder"));
    // Read-only, so the box changes only through "Choose..." or the clear button; an empty box
    // shows the placeholder and stores an empty folder.
    txtOutFolder->setReadOnly(true);
    txtOutFolder->setPlaceholderText(tr("the folder of each original"));
    txtOutFolder->setAccessibleName(tr("Folder for new files"));
    const QString outFolderHelp =
        tr("New files are written to this folder under their own names, as --out does on the "
           "command line. When it is empty they go beside each original, and a folder's into its "
           "\"%1\" folder.")
            .arg(QLatin1String(kResizedFolderName));
    txtOutFolder->setToolTip(outFolderHelp);
    txtOutFolder->setAccessibleDescription(outFolderHelp);
    lblOutFolder->setBuddy(txtOutFolder);
    btnOutFolder = new QPushButton(tr("Choose..."), frmNew);
    btnOutFolder->setObjectName(QStringLiteral("btnOutFolder"));
    btnOutFolder->setAccessibleName(tr("Choose the folder for new files"));
    btnOutFolder->setToolTip(outFolderHelp);
    btnOutFolderClear = new QPushButton(tr("Beside the originals"), frmNew);
    btnOutFolderClear->setObjectName(QStringLiteral("btnOutFolderClear"));
    btnOutFolderClear->setToolTip(tr("New files go beside each original again."));
    auto* outRow = new QHBoxLayout;
    outRow->addWidget(lblOutFolder);
    outRow->addWidget(txtOutFolder, 1);
    outRow->addWidget(btnOutFolder);
    outRow->addWidget(btnOutFolderClear);
    choice->addLayout(outRow);
    connect(btnOutFolder, &QPushButton::clicked, this, &frmOptions::btnOutFolder_Click);
    connect(btnOutFolderClear, &QPushButton::clicked, this, [this] { txtOutFolder->clear(); });
    column->addWidget(frmNew);
    column->addStretch(1);

    // Presets are added in SizePresets order, so a CB index is a preset index; CB_Click,
    // PresetHasId and btnOK_Click all rely on that, and -1 means no entry is chosen.
    for (const SizePreset& preset : SizePresets())
        CB->addItem(ShownCaption(preset));
    CB->setCurrentIndex(-1);
    // activated fires only when the user picks an entry, not on setCurrentIndex, which is why
    // Form_Load calls CB_Click itself.
    connect(CB, &QComboBox::activated, this, &frmOptions::CB_Click);
    return page;
}

void frmOptions::buildButtons()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(Frame1);
    row->setContentsMargins(0, 4, 0, 0);
    btnMore = new QPushButton(tr("more options"), Frame1);
    btnMore->setObjectName(QStringLiteral("btnMore"));
    btnMore->setAccessibleName(tr("More options"));
    btnMore->setToolTip(tr("Text or a logo on the images, renaming, the details (metadata) the images "
                           "keep, the language. Click again to go back."));
    btnMore->setAccessibleDescription(btnMore->toolTip());
    btnOK = new QPushButton(tr("set options"), Frame1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAccessibleName(tr("Set options"));
    btnCancel = new QPushButton(tr("Cancel"), Frame1);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAccessibleName(tr("Cancel"));
    row->addWidget(btnMore);
    row->addStretch(1);
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    connect(btnMore, &QPushButton::clicked, this, &frmOptions::btnMore_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmOptions::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmOptions::btnCancel_Click);
    // No button is the dialog's default: Enter reaches keyPressEvent, which presses only a focused one.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // This runs after both pages are built, so the folder buttons and every section's buttons
        // are included; a button created later would not be covered.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void frmOptions::applyStyle()
{
    // The selectors depend on the object names given with setObjectName, so renaming an object
    // drops its style.
    setStyleSheet(QStringLiteral(
        "#frmOptions, #Frame1 { background: white; }"
        "#frmRes, #frmCompression, #frmNew, #frm2 { background: rgb(224, 224, 224); }"
        // The backgrounds above stay light whatever the desktop's theme, so the text on them is dark
        // too: a dark theme's white text would vanish. Greyed text keeps 4.5:1 on the light grey.
        "QLabel, QCheckBox, QRadioButton, QGroupBox { color: black; }"
        "QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled, QGroupBox:disabled {"
        "  color: rgb(92, 92, 92); }"
        "#frmRes, #frmCompression, #frmNew, #Frame2, #Frame3, #frameSize, #frmFont {"
        "  border: 1px solid rgb(176, 176, 176); border-radius: 4px; margin-top: 10px; padding-top: 6px; }"
        "#frm2 { border: 1px solid rgb(176, 176, 176); border-radius: 4px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
        "#frmRes::title, #frmCompression::title, #frmNew::title { color: rgb(0, 128, 0); }"
        "QPushButton { border: 1px solid rgb(96, 96, 96); border-radius: 3px; padding: 4px 14px; color: "
        "black;"
        "  background: rgb(240, 240, 240); }"
        "QPushButton:focus { border: 2px solid rgb(0, 90, 200); }"
        "QPushButton:pressed { padding-top: 5px; padding-bottom: 3px; }"
        "#btnMore { background: rgb(192, 255, 255); }"
        "#btnOK { background: rgb(0, 255, 0); }"
        "#btnCancel { background: rgb(255, 0, 0); }"));
}

void frmOptions::Form_Load()
{
    // A picture size that is not valid means the main window holds no picture any more (its conversion
    // is done), whatever WorkMode still says.
    if (m_state.WorkMode == QLatin1String("image") && !m_picture.isEmpty()) {
        // The title gives the current picture's size only in image mode while a picture is held.
        frmRes->setTitle(tr("Scale - what size do want the image to be? Current image is %1 by %2")
                             .arg(QString::number(m_picture.width()), QString::number(m_picture.height())));
    }
    Label3->setText(tr("Select image scale and quality.\n Click 'more options' to add text to your "
                       "images or rename all images in a folder."));
    if (m_state.WatermarkOn)
        CheckText->setChecked(true); // runs the tick handling, which restores the watermark settings

    // A stored 1 means keep the aspect ratio; storeShownChoices writes 1 or 9.
    Check1->setChecked(m_state.KeepAspect == 1);

    const int restored = PresetIndexForCaption(m_state.SizeCaption);
    // A caption that is not found leaves no entry chosen and CB_Click is not run; a found one runs
    // CB_Click, which may rewrite NewWidth and NewHeight from the preset.
    if (restored >= 0) {
        CB->setCurrentIndex(restored);
        CB_Click();
    }
    // The typed boxes are filled from m_state only after CB_Click has run, so they show the values
    // it left there.
    if (PresetHasId(CB->currentIndex(), QLatin1String(kOwnSizePresetId))) {
        frameSize->setEnabled(true);
        txtH->setText(m_state.NewHeight.toText());
        txtW->setText(m_state.NewWidth.toText());
        setTypedSizeLook(true);
    }

    bool ok = false;
    // Quality is stored as text; " 85" becomes 85, while "5" or text that is not a number leaves
    // the slider at 10.
    const int quality = m_state.Quality.trimmed().toInt(&ok);
    if (ok && quality >= 10 && quality <= 100)
        Slider1->setValue(quality);
    Slider1_Change(); // the box shows the position even when it stays at 10

    // Any flag other than "n" counts as modify.
    const bool createNew = m_state.ModifyFlag == QLatin1String("n");
    optNew[createNew ? 0 : 1]->setChecked(true);
    InitialModifyFlag = createNew ? QStringLiteral("n") : QStringLiteral("m");

    chkNeverEnlarge->setChecked(m_state.Extra.neverEnlarge);
    chkNeverLarger->setChecked(m_state.Extra.neverLarger);
    chkSmallerPng->setChecked(m_state.Extra.smallerPng);
    spinMaxKb->setValue(m_state.Extra.maxKb);
    chkTrash->setChecked(m_state.Extra.keepReplacedInTrash);
    // The stored choice is used directly as the list index (see buildMetadataSection).
    cboMetadata->setCurrentIndex(int(m_state.Extra.metadata));
    chkKeepDates->setChecked(m_state.Extra.keepDates);
    // Ticking this emits toggled, which enables the structure box (see buildSubfolderSection),
    // before the structure setting itself is restored.
    chkSubfolders->setChecked(m_state.Extra.includeSubfolders);
    chkKeepStructure->setChecked(m_state.Extra.keepStructure);
    showLogoSettings(m_state.Extra.logo);
    // Stored with forward slashes and shown with native ones; storeShownChoices converts back.
    txtOutFolder->setText(QDir::toNativeSeparators(m_state.Extra.outputFolder));
    txtNamePattern->setText(m_state.Extra.namePattern);
    showNamePreviewFor(QString());
    showLanguage(m_state.Extra.language);
    showRecipes(m_state.Extra.recipe);
}

void frmOptions::btnOutFolder_Click()
{
    const QString folder = SelectFolder(m_services, this, tr("Select the folder for new files"));
    // An empty result, such as a cancelled choice, leaves the shown folder unchanged.
    if (!folder.isEmpty())
        txtOutFolder->setText(QDir::toNativeSeparators(folder));
}

void frmOptions::setTypedSizeLook(bool active)
{
    // Active boxes take the dialog's base colour (from the light palette set in the constructor);
    // inactive ones go grey.
    const QColor background = active ? palette().color(QPalette::Base) : kLightGrey;
    for (QLineEdit* box : {txtW, txtH}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, background);
        box->setPalette(palette);
    }
}

void frmOptions::CB_Click()
{
    const int index = CB->currentIndex();
    // The range check covers -1 (nothing chosen) as well as an index past the presets.
    if (index < 0 || index >= SizePresets().size())
        return;
    // The English caption, whatever language the list shows: system.txt keeps the caption, and a file
    // written by any version finds its entry by it.
    const SizePreset& preset = SizePresets()[index];
    m_state.SizeCaption = preset.caption;
    const QLatin1String id(preset.id);
    if (id == QLatin1String(kOriginalPresetId)) {
        txtW->clear(); // the boxes keep whichever background they had
        txtH->clear();
        frameSize->setEnabled(false);
    } else if (id == QLatin1String(kOwnSizePresetId)) {
        setTypedSizeLook(true);
        frameSize->setEnabled(true);
    } else if (id != QLatin1String(kDesktopPresetId)) {
        setTypedSizeLook(false);
        txtW->clear();
        txtH->clear();
        frameSize->setEnabled(false);
    }
    // The desktop entry leaves the boxes and the frame as they are.
    const QSize screen = id == QLatin1String(kDesktopPresetId) ? PrimaryScreenPixels() : QSize();
    // m_state is written here, when the entry is picked, not when OK is pressed; a preset without
    // a target size leaves NewWidth and NewHeight as they were.
    if (const std::optional<QSize> target = PresetTargetSize(index, screen)) {
        m_state.NewWidth = target->width();
        m_state.NewHeight = target->height();
    }
}

void frmOptions::Slider1_Change()
{
    const QString position = QString::number(Slider1->value());
    if (txtSlider->text() != position) // rewriting the same text would move the cursor while typing
        txtSlider->setText(position);
}

void frmOptions::txtSlider_Change()
{
    bool ok = false;
    const int typed = txtSlider->text().toInt(&ok);
    // An empty or out-of-range box leaves the slider where it is; a valid number moves it, and the
    // valueChanged call that follows finds the text already equal and changes nothing.
    if (ok && typed >= Slider1->minimum() && typed <= Slider1->maximum())
        Slider1->setValue(typed);
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button, as Space does; anywhere else it does nothing, so Enter typed to
    // end a number never stores the choices. Escape still closes as "Cancel".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button && button->isEnabled() && button->isVisible())
            button->click();
        // Returning without passing the event on keeps QDialog from acting on Enter itself.
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::btnMore_Click()
{
    // A hidden scale box means the second page is showing, so the button goes back to the first
    // page; otherwise it goes forward.
    showPageOne(frmRes->isHidden());
}

void frmOptions::showPageOne(bool pageOne)
{
    // The three group boxes are hidden rather than the first page's widget, which stays in the
    // grid cell.
    frmRes->setVisible(pageOne);
    frmCompression->setVisible(pageOne);
    frmNew->setVisible(pageOne);
    frm2->setVisible(!pageOne);
    fitToContents();
}

void frmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The wrapped labels' widths are known only once the dialog is visible, so the size is fitted
    // here as well as on each page change.
    fitToContents();
    requestEstimate();
}

void frmOptions::fitToContents()
{
    // The dialog keeps the size of its first page; a page or section shown later, at a large font, may
    // need more height, and a word-wrapped text needs the height of its lines at the width it gets (known
    // only once the dialog is laid out on screen).
    if (!isVisible())
        return;
    // The first activate gives the labels their widths; their heights for those widths are set
    // next, and the second activate gives the minimum size that includes them.
    layout()->activate();
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->wordWrap() && label->isVisibleTo(this))
            label->setMinimumHeight(label->heightForWidth(label->width()));
    }
    layout()->activate();
    // expandedTo only grows the dialog: a current 500x600 against a minimum of 500x640 becomes
    // 500x640, and the dialog never shrinks.
    setFixedSize(size().expandedTo(layout()->minimumSize()));
}

bool frmOptions::storeShownChoices()
{
    // A pattern that cannot name files is said and kept in the box to be mended, never stored.
    if (const QString problem = NamePatternProblem(txtNamePattern->text()); !problem.isEmpty()) {
        // The pattern box is on the second page, which is shown before the message so the box can
        // take the focus.
        showPageOne(false);
        m_services.Message(this, problem);
        txtNamePattern->setFocus();
        return false;
    }
    const bool typedSize = PresetHasId(CB->currentIndex(), QLatin1String(kOwnSizePresetId));
    if (typedSize) {
        // An empty box would reach the conversions as a size that is not a number.
        if (const std::optional<QString> problem = TypedSizeProblem(txtW->text(), txtH->text())) {
            m_services.Message(this, *problem);
            (txtW->text().trimmed().isEmpty() ? txtW : txtH)->setFocus();
            return false;
        }
        // Only the own-size entry takes its size from the boxes; for every other preset, CB_Click
        // has already written the size.
        m_state.NewHeight = txtH->text();
        m_state.NewWidth = txtW->text();
    }
    // With the text box unticked the watermark is simply turned off, and its other settings are
    // not touched here.
    if (CheckText->isChecked())
        CaptureWatermarkSettings();
    else
        m_state.WatermarkOn = false;
    m_state.KeepAspect = Check1->isChecked() ? 1 : 9;
    m_state.ModifyFlag = optNew[0]->isChecked() ? QStringLiteral("n") : QStringLiteral("m");
    m_state.Quality = QString::number(Slider1->value());
    m_state.Extra.neverEnlarge = chkNeverEnlarge->isChecked();
    m_state.Extra.neverLarger = chkNeverLarger->isChecked();
    m_state.Extra.smallerPng = chkSmallerPng->isChecked();
    m_state.Extra.maxKb = spinMaxKb->value();
    m_state.Extra.keepReplacedInTrash = chkTrash->isChecked();
    m_state.Extra.metadata = MetadataChoice(cboMetadata->currentIndex());
    m_state.Extra.keepDates = chkKeepDates->isChecked();
    m_state.Extra.includeSubfolders = chkSubfolders->isChecked();
    m_state.Extra.keepStructure = chkKeepStructure->isChecked();
    m_state.Extra.logo = shownLogoSettings();
    m_state.Extra.outputFolder = QDir::fromNativeSeparators(txtOutFolder->text());
    m_state.Extra.namePattern = txtNamePattern->text();
    m_state.Extra.language = cboLanguage->currentData().toString();
    m_state.Extra.recipe = cboRecipe->currentData().toString();
    // true only after every choice is written; on either refusal above, nothing in m_state has
    // been changed by this method.
    return true;
}

void frmOptions::btnOK_Click()
{
    // A refusal leaves the dialog open with the problem already shown.
    if (!storeShownChoices())
        return;

    // The entry's English caption, not the text shown, so the file reads the same in every language.
    const int entry = CB->currentIndex();
    // No chosen entry stores an empty caption.
    const QString caption =
        entry >= 0 && entry < SizePresets().size() ? SizePresets()[entry].caption : QString();
    SaveResult saved =
        WriteSettingsFile(m_settingsFile, {m_state.NewWidth, m_state.NewHeight, caption, m_state.ModifyFlag,
                                           m_state.Quality, Check1->isChecked()});
    // The extra settings are written only when the main file was saved; either failure leaves
    // saved.ok false, and only the extra file's failure replaces the error with its own message.
    if (saved.ok && !WriteExtraSettings(ExtraSettingsPath(m_settingsFile), m_state.Extra))
        saved = {false, tr("Your settings could not be saved to %1. They stay in force until the "
                           "program is closed.")
                            .arg(QDir::toNativeSeparators(ExtraSettingsPath(m_settingsFile)))};

    // The callback runs before any failure message, since the choices are already in m_state.
    if (optionsSet)
        optionsSet();
    // The choices are in force for this run either way; the user learns they will not survive it.
    if (!saved.ok)
        m_services.Message(this, saved.error);
    accept();
}

void frmOptions::btnCancel_Click()
{
    // Only closes the dialog: whatever CB_Click has already written to m_state stays.
    reject();
}

} // namespace brimvale
