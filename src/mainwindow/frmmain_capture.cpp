// The main window's screen capture: the desktop without this window, loaded like a chosen file.
#include "mainwindow/frmmain.h"
#include "state/sharedstate.h"
#include "widgets/services.h"

#include <QThread>

namespace brimvale
{

namespace
{

constexpr int kCaptureQuality = 99;
// Time for the window system (and a compositor's fade) to take the hidden window off the screen.
constexpr int kHideSettleMs = 150;

} // namespace

void frmMain::btnGetScreen_Click()
{
    if (m_commandRunning)
        return;
    letPendingEventsRun();
    hide();
    letPendingEventsRun();
    QThread::msleep(kHideSettleMs);
    const QImage screen = m_services.GrabScreen();
    show();
    if (screen.isNull()) {
        m_services.Message(this, tr("The screen could not be captured: this desktop does not allow "
                                    "programs to take a picture of the screen."));
        return;
    }

    const int grabbed = Imaging1.createFromQImage(screen);
    const WriteResult written =
        grabbed != 0 ? Imaging1.writeFile(m_paths.captureFile(), OutputFormat::Jpeg, kCaptureQuality)
                     : WriteResult{false, Imaging1.lastError()};
    Imaging1.release(grabbed); // the capture is loaded again from its file
    if (!written.ok) {
        m_services.Message(this, tr("The screen capture could not be saved: %1.").arg(written.error));
        return;
    }
    Imaging1.release(CurrentImageId);
    Imaging1.release(ThumbnailId);
    m_state.WorkMode = QStringLiteral("screen");
    selectImage();
}

} // namespace brimvale
