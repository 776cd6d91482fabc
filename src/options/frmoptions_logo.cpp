// The options dialog's logo mark, beside the text watermark: a PNG or SVG picture, where it sits, how
// large and how opaque it is. An empty file name is no logo.
#include "options/frmoptions.h"

#include "state/sharedstate.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace brimvale
{

namespace
{

// Makes a spin box for a whole percent from low to high inclusive, with a " %" suffix after the
// number. QSpinBox clamps both typed and set values into that range.
QSpinBox* percentBox(const char* name, const QString& accessible, int low, int high, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    box->setSuffix(QStringLiteral(" %"));
    box->setAccessibleName(accessible);
    return box;
}

} // namespace

// Builds the logo group as a child of Frame2, so Frame2 must already exist; buildWatermarkSection
// creates it first and then calls this. The picture row spans all six grid columns. Place and
// margin share row 1, and width and opacity share row 2. Column 1 takes the spare width, so the
// path field and the two left-hand boxes grow with the dialog.
QGroupBox* frmOptions::buildLogoSection()
{
    frmLogo = new QGroupBox(tr("Logo"), Frame2);
    frmLogo->setObjectName(QStringLiteral("frmLogo"));
    auto* grid = new QGridLayout(frmLogo);
    grid->setVerticalSpacing(4);

    auto* fileLabel = new QLabel(tr("picture:"), frmLogo);
    txtLogo = new QLineEdit(frmLogo);
    txtLogo->setObjectName(QStringLiteral("txtLogo"));
    txtLogo->setAccessibleName(tr("Logo file"));
    txtLogo->setPlaceholderText(tr("no logo"));
    fileLabel->setBuddy(txtLogo);
    btnLogo = new QPushButton(tr("choose..."), frmLogo);
    btnLogo->setObjectName(QStringLiteral("btnLogo"));
    btnLogo->setAccessibleName(tr("Choose logo"));
    btnNoLogo = new QPushButton(tr("none"), frmLogo);
    btnNoLogo->setObjectName(QStringLiteral("btnNoLogo"));
    btnNoLogo->setAccessibleName(tr("No logo"));
    grid->addWidget(fileLabel, 0, 0);
    grid->addWidget(txtLogo, 0, 1, 1, 3);
    grid->addWidget(btnLogo, 0, 4);
    grid->addWidget(btnNoLogo, 0, 5);

    auto* anchorLabel = new QLabel(tr("place:"), frmLogo);
    cboLogoAnchor = new QComboBox(frmLogo);
    cboLogoAnchor->setObjectName(QStringLiteral("cboLogoAnchor"));
    // In the order of LogoAnchor: the grid's cells row by row from the top left.
    cboLogoAnchor->addItems({tr("top left"), tr("top"), tr("top right"), tr("left"), tr("centre"),
                             tr("right"), tr("bottom left"), tr("bottom"), tr("bottom right")});
    cboLogoAnchor->setAccessibleName(tr("Logo place"));
    anchorLabel->setBuddy(cboLogoAnchor);
    grid->addWidget(anchorLabel, 1, 0);
    grid->addWidget(cboLogoAnchor, 1, 1, 1, 2);

    auto* marginLabel = new QLabel(tr("margin:"), frmLogo);
    spinLogoMargin = percentBox("spinLogoMargin", tr("Logo margin, percent of the shorter side"), 0,
                                kMaxLogoMarginPercent, frmLogo);
    marginLabel->setBuddy(spinLogoMargin);
    grid->addWidget(marginLabel, 1, 3);
    grid->addWidget(spinLogoMargin, 1, 4, 1, 2);

    auto* sizeLabel = new QLabel(tr("width:"), frmLogo);
    spinLogoSize = percentBox("spinLogoSize", tr("Logo width, percent of the picture's width"),
                              kMinLogoSizePercent, kMaxLogoSizePercent, frmLogo);
    sizeLabel->setBuddy(spinLogoSize);
    grid->addWidget(sizeLabel, 2, 0);
    grid->addWidget(spinLogoSize, 2, 1, 1, 2);

    auto* opacityLabel = new QLabel(tr("opacity:"), frmLogo);
    spinLogoOpacity = percentBox("spinLogoOpacity", tr("Logo opacity"), kMinLogoOpacityPercent,
                                 kMaxLogoOpacityPercent, frmLogo);
    opacityLabel->setBuddy(spinLogoOpacity);
    grid->addWidget(opacityLabel, 2, 3);
    grid->addWidget(spinLogoOpacity, 2, 4, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(btnLogo, &QPushButton::clicked, this, &frmOptions::btnLogo_Click);
    // "none" only empties the field. No setting changes until shownLogoSettings reads the empty
    // path back as no logo.
    connect(btnNoLogo, &QPushButton::clicked, txtLogo, &QLineEdit::clear);
    return frmLogo;
}

// Asks for a PNG or SVG file and shows its path with the platform's separators; shownLogoSettings
// turns them back into '/'.
void frmOptions::btnLogo_Click()
{
    const QString chosen =
        m_services.OpenFile(this, tr("Select a logo"), tr("Logo pictures (*.png *.svg *.svgz)"));
    // A cancelled choice keeps the logo chosen before.
    if (!chosen.isEmpty())
        txtLogo->setText(QDir::toNativeSeparators(chosen));
}

void frmOptions::showLogoSettings(const LogoSettings& logo)
{
    // The path is shown with native separators, which is the same form btnLogo_Click writes, so
    // both sources look alike in the field.
    txtLogo->setText(QDir::toNativeSeparators(logo.path));
    // The anchor's enum value is used directly as the combo index, which only holds while the nine
    // items stay in LogoAnchor order.
    cboLogoAnchor->setCurrentIndex(int(logo.anchor));
    // setValue clamps to the box's range. A stored margin above kMaxLogoMarginPercent is therefore
    // shown, and later read back, as that maximum; the width and opacity boxes work the same way.
    spinLogoMargin->setValue(logo.marginPercent);
    spinLogoSize->setValue(logo.sizePercent);
    spinLogoOpacity->setValue(logo.opacityPercent);
}

LogoSettings frmOptions::shownLogoSettings() const
{
    LogoSettings logo;
    // Spaces around the path are dropped, so a field holding only spaces reads back as an empty
    // path, meaning no logo. Native separators are turned back into '/'.
    logo.path = QDir::fromNativeSeparators(txtLogo->text().trimmed());
    // The combo's index is cast straight back to LogoAnchor, which is the reverse of
    // showLogoSettings.
    logo.anchor = LogoAnchor(cboLogoAnchor->currentIndex());
    logo.marginPercent = spinLogoMargin->value();
    logo.sizePercent = spinLogoSize->value();
    logo.opacityPercent = spinLogoOpacity->value();
    return logo;
}

} // namespace brimvale
