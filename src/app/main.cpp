#include "app/frmsplashscreen.h"
#include "mainwindow/artwork.h"
#include "mainwindow/frmmain.h"
#include "platform/apppaths.h"
#include "platform/imageload.h"
#include "platform/qtservices.h"
#include "state/sharedstate.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brimvale"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brimvale"));
    QApplication::setApplicationVersion(QStringLiteral(BRIMVALE_VERSION));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(brimvale::artwork::appIcon(size)));
    QApplication::setWindowIcon(icon);
    brimvale::initImagingLibrary(argv[0]);

    brimvale::SharedState state;
    brimvale::QtServices services;
    const brimvale::AppPaths paths = brimvale::AppPaths::Detect();
    std::unique_ptr<brimvale::frmMain> mainWindow;

    auto* splash = new brimvale::frmSplashScreen([&] {
        mainWindow = std::make_unique<brimvale::frmMain>(state, services, paths);
        mainWindow->show();
    });
    splash->show();
    const int result = QApplication::exec();
    mainWindow.reset();
    vips_shutdown();
    return result;
}
