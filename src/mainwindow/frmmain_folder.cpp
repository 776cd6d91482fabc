// The main window's folder mode: choosing the folder a batch converts, and pictures or folders handed
// over from outside (the command line, drag and drop).
#include "batch/batchplan.h"
#include "batch/selectfolder.h"
#include "mainwindow/frmmain.h"
#include "state/sharedstate.h"
#include "widgets/imageviewer.h"
#include "widgets/picturebutton.h"
#include "widgets/services.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace brimvale
{

namespace
{

// The one local file or folder a drag carries; empty for anything else (several items, web addresses,
// text, a path that no longer exists).
QString draggedPath(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return QString();
    const QString path = urls.constFirst().toLocalFile();
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace

void frmMain::btnFolder_Click()
{
    if (m_commandRunning)
        return;
    const QString folder = SelectFolder(m_services, this, tr("Select a folder that contains images"));
    if (!folder.isEmpty())
        chooseFolder(folder);
}

void frmMain::chooseFolder(const QString& folder)
{
    // Listed before anything changes: a folder that cannot be read leaves the window as it was, instead of
    // a folder mode whose Convert would find nothing.
    const FolderPlan plan = PlanFolder(folder);
    if (!plan.ok) {
        m_services.Message(this, tr("No images found. Try another folder."));
        return;
    }
    m_state.FolderPath = folder;
    btnReset->show();
    btnDoIt->show();
    for (PictureButton* button : {btnPreview, btnWorkImage, btnSingle, btnGetScreen})
        button->hide();
    m_state.WorkMode = QStringLiteral("folder");
    // Pictures whose names are not text are counted too: the batch reports each of them, so the count
    // here must add up with the results.
    const qsizetype pictures = plan.names.size() + plan.unnamable.size();
    FileIndex = qint32(pictures);
    m_state.FolderKb = plan.FolderKb;
    lblLCD[1]->setText(tr("%n images in folder", nullptr, pictures));
    GdViewerPreview->showPicture(Image1);
    GdViewerPreview->refresh();
    ShowStatus(QStringLiteral("pickfolder"));
    refreshSizeEstimate();
    if (!m_state.Extra.includeSubfolders)
        return;
    // The subfolders are counted in the background; the folder's own count says nothing of them, so the
    // line says they are being counted until the whole tree's count is known.
    lblLCD[1]->setText(tr("Counting images..."));
    planTreeInBackground(folder, [this, folder](const FolderPlan& tree) {
        if (m_batchRunning || m_state.FolderPath != folder || m_state.WorkMode != QLatin1String("folder"))
            return;
        const qsizetype found = tree.names.size() + tree.unnamable.size();
        FileIndex = qint32(found);
        m_state.FolderKb = tree.FolderKb;
        lblLCD[1]->setText(tr("%n images in folder", nullptr, found));
    });
}

void frmMain::planTreeInBackground(const QString& folder, std::function<void(const FolderPlan&)> then)
{
    if (m_treeStop)
        *m_treeStop = true;
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    m_treeStop = stop;
    const QString outputFolder = m_state.Extra.outputFolder;
    auto* watcher = new QFutureWatcher<FolderPlan>(this);
    connect(watcher, &QFutureWatcher<FolderPlan>::finished, this, [this, watcher, stop, then] {
        watcher->deleteLater();
        if (*stop)
            return;
        m_treeStop.reset();
        then(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(
        [folder, outputFolder, stop] { return PlanTree(folder, outputFolder, stop.get()); }));
}

void frmMain::openFromOutside(const QString& path)
{
    if (m_commandRunning)
        return;
    const QFileInfo info(path);
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    if (info.isDir())
        chooseFolder(absolute);
    else if (info.exists())
        selectImage(absolute);
    else
        m_services.Message(this,
                           tr("%1 could not be opened: there is no such file or folder.").arg(absolute));
}

void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_commandRunning && !draggedPath(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void frmMain::dropEvent(QDropEvent* event)
{
    const QString path = draggedPath(event->mimeData());
    if (m_commandRunning || path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has been answered: the file manager waits for that answer, and the load may
    // show a message box.
    QMetaObject::invokeMethod(
        this, [this, path] { openFromOutside(path); }, Qt::QueuedConnection);
}

} // namespace brimvale
