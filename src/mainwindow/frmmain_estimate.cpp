// The main window's line with the size the current settings would write: the loaded picture's exact size,
// or a folder's estimate from a sample, worked out in the background whenever what it depends on changes.
#include "batch/batchplan.h"
#include "convert/outputnames.h"
#include "convert/outputsize.h"
#include "files/shellfolders.h"
#include "mainwindow/frmmain.h"
#include "options/sizeestimator.h"
#include "state/sharedstate.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace brimvale
{

namespace
{

// Pictures of a folder encoded for its estimate: enough to even out a few unusual ones, few enough to be
// quick in a folder of camera pictures.
constexpr int kFolderSample = 5;

} // namespace

SizeEstimator::Work frmMain::sizeWork(const SharedState& state) const
{
    ConversionSettings settings = ConversionSettingsFromState(state);
    if (state.WorkMode == QLatin1String("folder")) {
        const QString folder = state.FolderPath;
        const QString modifyFlag = state.ModifyFlag;
        const QString outputFolder = state.Extra.outputFolder;
        return [folder, modifyFlag, outputFolder, settings](const std::atomic<bool>& stop) mutable {
            settings.stop = &stop;
            // Listed here, off the window's thread: a folder on a slow disk may take a moment.
            const FolderPlan plan = PlanFolder(folder);
            QStringList sources;
            for (const QString& name : plan.names)
                sources << QDir(folder).filePath(name);
            return EstimateOutputsSize(
                sources,
                [&](const QString& source) {
                    return BatchTargetPath(folder, QFileInfo(source).fileName(), modifyFlag, QString(),
                                           QString(), outputFolder);
                },
                settings, kFolderSample);
        };
    }
    // The picture as a conversion would take it: from its file, or the editor's pixels once edited; to
    // the file the conversion would write.
    const ConversionSource source{CD1.FileName, m_pictureEdited ? Imaging1.toPicture() : Picture()};
    const QString title = state.SourceTitle.toText();
    const bool capture = title == QLatin1String(kCaptureTitle);
    const QString target = ConvertedTargetFor(CD1.FileName, title, state.ModifyFlag, state.TargetFormat,
                                              capture ? CaptureFolder() : QString(), state.Extra.outputFolder)
                               .path;
    const QString nowhere = tr("the desktop folder cannot be found");
    return [source, target, nowhere, settings](const std::atomic<bool>& stop) mutable {
        if (target.isEmpty())
            return OutputSize{OutputSize::Kind::None, 0, nowhere};
        settings.stop = &stop;
        return PredictOutputSize(source, target, settings);
    };
}

bool frmMain::sizeCanBeTold() const
{
    if (m_batchRunning)
        return false;
    // A folder until its batch has run: the convert button is offered exactly then.
    if (m_state.WorkMode == QLatin1String("folder"))
        return !m_state.FolderPath.isEmpty() && btnDoIt->isVisibleTo(this);
    return m_state.WorkMode == QLatin1String("image") && !m_convertedPictureDropped && CurrentImageId != 0 &&
           !CD1.FileName.isEmpty();
}

void frmMain::refreshSizeEstimate()
{
    if (!sizeCanBeTold()) {
        m_sizeEstimator->cancel();
        lblEstimate->clear();
        lblEstimate->setToolTip(QString());
        lblEstimate->hide();
        return;
    }
    lblEstimate->show();
    m_sizeEstimator->request(sizeWork(m_state));
}

void frmMain::buildSizeEstimate()
{
    // Under the settings panel, beside the convert button: the number the settings lead to.
    lblEstimate = new QLabel(this);
    lblEstimate->setObjectName(QStringLiteral("lblEstimate"));
    lblEstimate->setGeometry(scaled(QRect(176, 300, 306, 20)));
    lblEstimate->setStyleSheet(QStringLiteral("QLabel { color: #9fe3d6; }"));
    lblEstimate->setAccessibleDescription(tr("size of the new file"));
    lblEstimate->hide();
    m_sizeEstimator = new SizeEstimator(this);
    connect(m_sizeEstimator, &SizeEstimator::working, this, [this] {
        lblEstimate->setText(OutputSizeWorkingText());
        lblEstimate->setToolTip(QString());
    });
    connect(m_sizeEstimator, &SizeEstimator::estimated, this, [this](const OutputSize& size) {
        lblEstimate->setText(OutputSizeText(size));
        lblEstimate->setToolTip(OutputBytesText(size));
    });
}

} // namespace brimvale
