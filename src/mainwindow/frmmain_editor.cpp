#include "editor/frmworkimage.h"
#include "mainwindow/frmmain.h"

namespace brimvale
{

void frmMain::openWorkImage()
{
    if (!m_workImage) {
        m_workImage = new frmWorkImage(m_state, m_services, CD1.FileName, this);
        m_workImage->setStatusLine(lblLCD[2]); // OK reports the chosen format on the status line
    }
    m_workImage->setSourcePath(CD1.FileName); // the file its reset reloads
    m_workImage->exec();
}

} // namespace brimvale
