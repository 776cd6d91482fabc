// The options dialog's text watermark section: its controls, the font dialog, capture and preview.
#include "options/frmoptions.h"

#include "options/keypressfilter.h"
#include "options/watermarkcapture.h"
#include "state/sharedstate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace brimvale
{

namespace
{

QLabel* makeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Reads a colour stored with red in the lowest byte, green in the next and blue in the third; the
// top byte is ignored. Example: 0x0000FF gives red 255, green 0, blue 0.
QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

// Builds the text watermark group in frm2. Frame2 is created before buildLogoSection runs, because
// the logo group is parented to it. The font group stays hidden until the checkbox is ticked.
QGroupBox* frmOptions::buildWatermarkSection()
{
    Frame2 = new QGroupBox(frm2);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* column = new QVBoxLayout(Frame2);

    CheckText = new QCheckBox(tr("add Text, Watermarks to my images"), Frame2);
    CheckText->setObjectName(QStringLiteral("CheckText"));
    column->addWidget(CheckText);
    lblWatermark = makeLabel(tr("Watermarks are semi-transparent text laid over part of your image. "
                                "Give the position as x, y coordinates of the image, in percent. Press "
                                "'set options', then 'preview' to see it on your image."),
                             "lblWatermark", Frame2);
    lblWatermark->setWordWrap(true);
    lblWatermark->setAccessibleDescription(tr("help"));
    column->addWidget(lblWatermark);

    frmFont = new QGroupBox(tr("specify font, color, style and text"), Frame2);
    frmFont->setObjectName(QStringLiteral("frmFont"));
    auto* grid = new QGridLayout(frmFont);
    grid->setVerticalSpacing(4);
    Label2 = makeLabel(tr("font:"), "Label2", frmFont);
    lblFontname = makeLabel(tr("font name"), "lblFontname", frmFont);
    lblFontname->setAccessibleDescription(tr("watermark font"));
    Label6 = makeLabel(tr("size:"), "Label6", frmFont);
    lblFontSize = makeLabel(tr("font size"), "lblFontSize", frmFont);
    lblFontSize->setAccessibleDescription(tr("watermark font size in points"));
    Label7 = makeLabel(tr("color:"), "Label7", frmFont);
    lblFontColor = makeLabel(QString(), "lblFontColor", frmFont);
    lblFontColor->setAccessibleName(tr("Text colour"));
    lblFontColor->setFixedSize(22, 16);
    lblFontColor->setAutoFillBackground(true);
    lblFontColor->setFrameStyle(QFrame::Box | QFrame::Plain);
    btnShowFont = new QPushButton(tr("select font..."), frmFont);
    btnShowFont->setObjectName(QStringLiteral("btnShowFont"));
    btnShowFont->setAccessibleName(tr("Select font"));
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(lblFontname, 0, 1, 1, 2);
    grid->addWidget(Label6, 1, 0);
    grid->addWidget(lblFontSize, 1, 1, 1, 2);
    grid->addWidget(Label7, 2, 0);
    grid->addWidget(lblFontColor, 2, 1);
    // The font button spans the three font rows at the right.
    grid->addWidget(btnShowFont, 0, 3, 3, 1, Qt::AlignRight | Qt::AlignVCenter);

    txtText = new QLineEdit(tr("type text in here"), frmFont);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setAccessibleName(tr("Watermark text"));
    grid->addWidget(txtText, 3, 0, 1, 4);

    // Each row holds references to the member pointers, so the loop creates the dialog's labels
    // and boxes in place. QT_TR_NOOP marks the texts for translation, and tr() translates them
    // where they are used.
    struct Row {
        QLabel*& before;
        const char* beforeName;
        const char* beforeText;
        QLineEdit*& box;
        const char* boxName;
        const char* boxText;
        const char* accessible;
        QLabel*& after;
        const char* afterName;
        const char* afterText;
    };
    const Row rows[] = {
        {Label8, "Label8", QT_TR_NOOP("place text "), txtX, "txtX", "10",
         QT_TR_NOOP("Percent from the left of the image"), Label13, "Label13",
         QT_TR_NOOP("% from LEFT of the image.")},
        {Label9, "Label9", QT_TR_NOOP("place text"), txtY, "txtY", "10",
         QT_TR_NOOP("Percent from the top of the image"), Label14, "Label14",
         QT_TR_NOOP("% from TOP of the image.")},
        {Label16, "Label16", QT_TR_NOOP("rotate text"), txtR, "txtR", "0",
         QT_TR_NOOP("Degrees off horizontal"), Label17, "Label17", QT_TR_NOOP("degrees off horizontal.")},
    };
    // One key filter, owned by the dialog, serves all three number boxes.
    auto* numberKeys = new KeyPressFilter(NumberBoxKey, nullptr, this);
    int line = 4;
    for (const Row& row : rows) {
        row.before = makeLabel(tr(row.beforeText), row.beforeName, frmFont);
        row.box = new QLineEdit(QString::fromLatin1(row.boxText), frmFont);
        row.box->setObjectName(QString::fromLatin1(row.boxName));
        row.box->setAccessibleName(tr(row.accessible));
        // At most three digits with a digits-only validator, so each box holds 0 to 999 and no
        // sign.
        row.box->setMaxLength(3);
        row.box->setFixedWidth(44);
        row.box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), row.box));
        row.box->installEventFilter(numberKeys);
        row.before->setBuddy(row.box);
        row.after = makeLabel(tr(row.afterText), row.afterName, frmFont);
        grid->addWidget(row.before, line, 0);
        grid->addWidget(row.box, line, 1);
        grid->addWidget(row.after, line, 2, 1, 2);
        ++line;
    }

    btnPreview = new QPushButton(tr("set and preview"), frmFont);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPreview->setAccessibleName(tr("Set and preview"));
    Label15 = makeLabel(tr("to preview you must have a single image preloaded."), "Label15", frmFont);
    Label15->setWordWrap(true);
    grid->addWidget(btnPreview, line, 0, 1, 2);
    grid->addWidget(Label15, line, 2, 1, 2);
    grid->setColumnStretch(2, 1);

    // The font group keeps its room while hidden, so the logo group below it does not move when it
    // is shown.
    QSizePolicy keepRoom = frmFont->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    frmFont->setSizePolicy(keepRoom);
    frmFont->hide();
    column->addWidget(frmFont);
    column->addWidget(buildLogoSection());
    column->addStretch(1);

    connect(CheckText, &QCheckBox::toggled, this, &frmOptions::CheckText_Click);
    connect(btnShowFont, &QPushButton::clicked, this, &frmOptions::btnShowFont_Click);
    connect(btnPreview, &QPushButton::clicked, this, &frmOptions::btnPreview_Click);
    return Frame2;
}

// Shows CDX: its family, its point size, and its colour as the swatch background. The colour's
// name, such as "#ff0000", is given as the accessible description.
void frmOptions::showFontChoice()
{
    lblFontname->setText(CDX.family);
    QPalette palette = lblFontColor->palette();
    palette.setColor(QPalette::Window, fromBgr(CDX.color));
    lblFontColor->setPalette(palette);
    lblFontColor->setAccessibleDescription(fromBgr(CDX.color).name());
    lblFontSize->setText(QString::number(CDX.pointSize));
}

// Unticking clears WatermarkOn in the state at once. Ticking loads the stored watermark if it is
// on. Otherwise it shows the default font and places the text at 10, 10, leaving the text and
// angle boxes as they are.
void frmOptions::CheckText_Click()
{
    if (!CheckText->isChecked()) {
        frmFont->hide();
        m_state.WatermarkOn = false;
        return;
    }
    frmFont->show();
    if (m_state.WatermarkOn) {
        CDX = WatermarkFontFromState(m_state);
        showFontChoice();
        txtText->setText(m_state.WatermarkText.toText());
        txtX->setText(m_state.WatermarkX.toText());
        // WatermarkY is a plain number here, so it is formatted with QString::number.
        txtY->setText(QString::number(m_state.WatermarkY));
        txtR->setText(m_state.WatermarkAngle.toText());
    } else {
        CDX = DefaultWatermarkFont();
        showFontChoice();
        txtX->setText(QStringLiteral("10"));
        txtY->setText(QStringLiteral("10"));
    }
}

void frmOptions::btnShowFont_Click()
{
    // A cancelled dialog leaves the values as they were.
    if (const std::optional<FontChoice> chosen = m_services.ChooseFont(this, CDX))
        CDX = *chosen;
    // This runs after a cancel as well, and then simply shows the unchanged choice again.
    showFontChoice();
}

// Hands the state, the font choice and the four box texts to CaptureWatermark, then rewrites the
// position and angle boxes with the texts it returns.
void frmOptions::CaptureWatermarkSettings()
{
    const WatermarkBoxes shown =
        CaptureWatermark(m_state, CDX, {txtText->text(), txtX->text(), txtY->text(), txtR->text()});
    txtX->setText(shown.x);
    txtY->setText(shown.y);
    txtR->setText(shown.angle);
}

void frmOptions::btnPreview_Click()
{
    // A preview needs a single loaded image, so it is refused in every other mode before anything
    // is captured.
    if (m_state.WorkMode != QLatin1String("image")) {
        m_services.Message(this, tr("No Image selected. Load a single image first on the main menu"));
        return;
    }
    CaptureWatermarkSettings();
    // runPreview may be empty; the settings are captured either way.
    if (runPreview)
        runPreview();
}

} // namespace brimvale
