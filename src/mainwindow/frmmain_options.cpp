// The main window's options button.
#include "mainwindow/frmmain.h"

#include "options/frmoptions.h"
#include "options/optionsconfirm.h"
#include "state/settingssummary.h"
#include "state/sharedstate.h"

#include <QLabel>
#include <QPointer>

namespace brimvale
{

void frmMain::btnOptions_Click()
{
    // Held by a QPointer: the dialog may be gone when exec() returns (for example when the program quits).
    // After a conversion nothing is held: the dialog is given no size to name.
    const QSize held = m_convertedPictureDropped ? QSize() : QSize(Imaging1.width(), Imaging1.height());
    QPointer<frmOptions> dialog = new frmOptions(m_state, m_services, m_paths.settingsFile, held, this);
    if (m_state.WorkMode == QLatin1String("image") && !m_convertedPictureDropped)
        dialog->showNamePreviewFor(CD1.FileName);
    // "set and preview" runs the preview with the dialog still open above.
    dialog->runPreview = [this] { btnPreview_Click(); };
    // The dialog tells the size its choices would write, before they are set.
    if (sizeCanBeTold())
        dialog->estimateSize = [this](const SharedState& shown) { return sizeWork(shown); };
    const QString initialModifyFlag = dialog->InitialModifyFlag;
    dialog->optionsSet = [this, initialModifyFlag] {
        lblLCD[0]->setText(SettingsSummary(m_state, SummaryMoment::OptionsConfirmed));
        if (m_state.WorkMode == QLatin1String("image") && !m_convertedPictureDropped &&
            m_state.ModifyFlag != initialModifyFlag)
            lblLCD[2]->setText(ModifyChoiceStatusText(m_state, QLocale(), promisedOutput()));
        refreshSizeEstimate();
    };
    dialog->exec();
    delete dialog;
}

} // namespace brimvale
