// The main window's options button.
#include "mainwindow/frmmain.h"

#include "options/frmoptions.h"

#include <QPointer>

namespace brimvale
{

void frmMain::btnOptions_Click()
{
    // Held by a QPointer: the dialog may be gone when exec() returns (for example when the program quits).
    QPointer<frmOptions> dialog = new frmOptions(m_state, m_services, m_paths.settingsFile, *this, this);
    // "set and preview" runs the preview with the dialog still open above.
    dialog->runPreview = [this] { btnPreview_Click(); };
    dialog->exec();
    delete dialog;
}

} // namespace brimvale
