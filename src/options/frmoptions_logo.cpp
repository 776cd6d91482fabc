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

QGroupBox* frmOptions::buildLogoSection()
{
    frmLogo = new QGroupBox(QStringLiteral("Logo"), Frame2);
    frmLogo->setObjectName(QStringLiteral("frmLogo"));
    auto* grid = new QGridLayout(frmLogo);
    grid->setVerticalSpacing(4);

    auto* fileLabel = new QLabel(QStringLiteral("picture:"), frmLogo);
    txtLogo = new QLineEdit(frmLogo);
    txtLogo->setObjectName(QStringLiteral("txtLogo"));
    txtLogo->setAccessibleName(QStringLiteral("Logo file"));
    txtLogo->setPlaceholderText(QStringLiteral("no logo"));
    fileLabel->setBuddy(txtLogo);
    btnLogo = new QPushButton(QStringLiteral("choose..."), frmLogo);
    btnLogo->setObjectName(QStringLiteral("btnLogo"));
    btnLogo->setAccessibleName(QStringLiteral("Choose logo"));
    btnNoLogo = new QPushButton(QStringLiteral("none"), frmLogo);
    btnNoLogo->setObjectName(QStringLiteral("btnNoLogo"));
    btnNoLogo->setAccessibleName(QStringLiteral("No logo"));
    grid->addWidget(fileLabel, 0, 0);
    grid->addWidget(txtLogo, 0, 1, 1, 3);
    grid->addWidget(btnLogo, 0, 4);
    grid->addWidget(btnNoLogo, 0, 5);

    auto* anchorLabel = new QLabel(QStringLiteral("place:"), frmLogo);
    cboLogoAnchor = new QComboBox(frmLogo);
    cboLogoAnchor->setObjectName(QStringLiteral("cboLogoAnchor"));
    // In the order of LogoAnchor: the grid's cells row by row from the top left.
    cboLogoAnchor->addItems({QStringLiteral("top left"), QStringLiteral("top"), QStringLiteral("top right"),
                             QStringLiteral("left"), QStringLiteral("centre"), QStringLiteral("right"),
                             QStringLiteral("bottom left"), QStringLiteral("bottom"),
                             QStringLiteral("bottom right")});
    cboLogoAnchor->setAccessibleName(QStringLiteral("Logo place"));
    anchorLabel->setBuddy(cboLogoAnchor);
    grid->addWidget(anchorLabel, 1, 0);
    grid->addWidget(cboLogoAnchor, 1, 1, 1, 2);

    auto* marginLabel = new QLabel(QStringLiteral("margin:"), frmLogo);
    spinLogoMargin = percentBox("spinLogoMargin", QStringLiteral("Logo margin, percent of the shorter side"),
                                0, kMaxLogoMarginPercent, frmLogo);
    marginLabel->setBuddy(spinLogoMargin);
    grid->addWidget(marginLabel, 1, 3);
    grid->addWidget(spinLogoMargin, 1, 4, 1, 2);

    auto* sizeLabel = new QLabel(QStringLiteral("width:"), frmLogo);
    spinLogoSize = percentBox("spinLogoSize", QStringLiteral("Logo width, percent of the picture's width"),
                              kMinLogoSizePercent, kMaxLogoSizePercent, frmLogo);
    sizeLabel->setBuddy(spinLogoSize);
    grid->addWidget(sizeLabel, 2, 0);
    grid->addWidget(spinLogoSize, 2, 1, 1, 2);

    auto* opacityLabel = new QLabel(QStringLiteral("opacity:"), frmLogo);
    spinLogoOpacity = percentBox("spinLogoOpacity", QStringLiteral("Logo opacity"), kMinLogoOpacityPercent,
                                 kMaxLogoOpacityPercent, frmLogo);
    opacityLabel->setBuddy(spinLogoOpacity);
    grid->addWidget(opacityLabel, 2, 3);
    grid->addWidget(spinLogoOpacity, 2, 4, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(btnLogo, &QPushButton::clicked, this, &frmOptions::btnLogo_Click);
    connect(btnNoLogo, &QPushButton::clicked, txtLogo, &QLineEdit::clear);
    return frmLogo;
}

void frmOptions::btnLogo_Click()
{
    const QString chosen = m_services.OpenFile(this, QStringLiteral("Select a logo"),
                                               QStringLiteral("Logo pictures (*.png *.svg *.svgz)"));
    // A cancelled choice keeps the logo chosen before.
    if (!chosen.isEmpty())
        txtLogo->setText(QDir::toNativeSeparators(chosen));
}

void frmOptions::showLogoSettings(const LogoSettings& logo)
{
    txtLogo->setText(QDir::toNativeSeparators(logo.path));
    cboLogoAnchor->setCurrentIndex(int(logo.anchor));
    spinLogoMargin->setValue(logo.marginPercent);
    spinLogoSize->setValue(logo.sizePercent);
    spinLogoOpacity->setValue(logo.opacityPercent);
}

LogoSettings frmOptions::shownLogoSettings() const
{
    LogoSettings logo;
    logo.path = QDir::fromNativeSeparators(txtLogo->text().trimmed());
    logo.anchor = LogoAnchor(cboLogoAnchor->currentIndex());
    logo.marginPercent = spinLogoMargin->value();
    logo.sizePercent = spinLogoSize->value();
    logo.opacityPercent = spinLogoOpacity->value();
    return logo;
}

} // namespace brimvale
