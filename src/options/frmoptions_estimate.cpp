// The options dialog's line with the size its choices would write, worked out while they change.
#include "options/frmoptions.h"

#include "options/optionsconfirm.h"
#include "options/watermarkcapture.h"
#include "state/sharedstate.h"
#include "state/sizepresets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace brimvale
{

void frmOptions::buildSizeEstimate()
{
    // Under the quality and the file size, which it answers to.
    lblEstimate = new QLabel(frmCompression);
    lblEstimate->setObjectName(QStringLiteral("lblEstimate"));
    lblEstimate->setAccessibleDescription(tr("size of the new file"));
    // Room for its line from the start: the dialog's size is fixed before any size is known.
    lblEstimate->setMinimumHeight(lblEstimate->fontMetrics().height());
    if (auto* grid = qobject_cast<QGridLayout*>(frmCompression->layout()))
        grid->addWidget(lblEstimate, grid->rowCount(), 0, 1, grid->columnCount());
    m_estimator = new SizeEstimator(this);
    connect(m_estimator, &SizeEstimator::working, this, [this] {
        lblEstimate->setText(OutputSizeWorkingText());
        lblEstimate->setToolTip(QString());
    });
    connect(m_estimator, &SizeEstimator::estimated, this, [this](const OutputSize& size) {
        lblEstimate->setText(OutputSizeText(size));
        lblEstimate->setToolTip(OutputBytesText(size));
    });
}

void frmOptions::watchChoicesForEstimate()
{
    // Every choice of the first page and the watermark, logo and metadata sections; the rename tool and
    // the language change nothing a conversion writes.
    const auto counts = [this](QWidget* control) {
        return !Frame3->isAncestorOf(control) && !frmLanguage->isAncestorOf(control);
    };
    const auto changed = [this] { requestEstimate(); };
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (counts(box))
            connect(box, &QLineEdit::textChanged, this, changed);
    }
    for (QAbstractButton* tick : findChildren<QAbstractButton*>()) {
        if (tick->isCheckable() && counts(tick))
            connect(tick, &QAbstractButton::toggled, this, changed);
    }
    for (QComboBox* list : findChildren<QComboBox*>()) {
        if (counts(list))
            connect(list, &QComboBox::currentIndexChanged, this, changed);
    }
    for (QSpinBox* spin : findChildren<QSpinBox*>()) {
        if (counts(spin))
            connect(spin, &QSpinBox::valueChanged, this, changed);
    }
    connect(Slider1, &QSlider::valueChanged, this, changed);
}

void frmOptions::requestEstimate()
{
    if (!estimateSize || !isVisible())
        return;
    SharedState shown;
    ShowChoicesIn(shown);
    m_estimator->request(estimateSize(shown));
}

void frmOptions::ShowChoicesIn(SharedState& shown) const
{
    shown.WorkMode = m_state.WorkMode;
    shown.FolderPath = m_state.FolderPath;
    shown.SourceTitle = m_state.SourceTitle;
    shown.TargetFormat = m_state.TargetFormat;
    // The list's entry has already set the size; typed boxes count once they make a size.
    shown.NewWidth = m_state.NewWidth;
    shown.NewHeight = m_state.NewHeight;
    if (PresetHasId(CB->currentIndex(), QLatin1String(kOwnSizePresetId)) &&
        !TypedSizeProblem(txtW->text(), txtH->text())) {
        shown.NewWidth = txtW->text();
        shown.NewHeight = txtH->text();
    }
    shown.KeepAspect = Check1->isChecked() ? 1 : 9;
    shown.ModifyFlag = optNew[0]->isChecked() ? QStringLiteral("n") : QStringLiteral("m");
    shown.Quality = QString::number(Slider1->value());
    shown.Extra = m_state.Extra;
    shown.Extra.neverEnlarge = chkNeverEnlarge->isChecked();
    shown.Extra.neverLarger = chkNeverLarger->isChecked();
    shown.Extra.maxKb = spinMaxKb->value();
    shown.Extra.metadata = MetadataChoice(cboMetadata->currentIndex());
    shown.Extra.logo = shownLogoSettings();
    shown.Extra.outputFolder = QDir::fromNativeSeparators(txtOutFolder->text());
    if (CheckText->isChecked())
        CaptureWatermark(shown, CDX, {txtText->text(), txtX->text(), txtY->text(), txtR->text()});
}

} // namespace brimvale
