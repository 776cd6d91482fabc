#include "app/commandline.h"
#include "app/frmsplashscreen.h"
#include "app/translations.h"
#include "artwork/artwork.h"
#include "files/apppaths.h"
#include "imaging/imageload.h"
#include "mainwindow/frmmain.h"
#include "state/extrasettings.h"
#include "state/sharedstate.h"
#include "widgets/qtservices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("brimvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRIMVALE_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (brimvale::AsksOnlyForText(arguments)) {
        QCoreApplication terminal(argc, argv);
        brimvale::InstallTranslations();
        QCommandLineParser parser;
        brimvale::DescribeCommandLine(parser);
        parser.process(terminal); // prints the help or the version and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    // The language chosen in the options, else the user's own, before anything is shown.
    const brimvale::AppPaths paths = brimvale::AppPaths::Detect();
    brimvale::InstallTranslations(
        brimvale::ReadExtraSettings(brimvale::ExtraSettingsPath(paths.settingsFile)).language);
    QApplication::setApplicationDisplayName(QStringLiteral("Brimvale"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIMVALE_APP_ID));
    QCommandLineParser parser;
    brimvale::DescribeCommandLine(parser);
    parser.process(app); // Qt's own options (-platform, -style, ...) are already taken out here
    if (parser.positionalArguments().size() > 1) {
        const QString said = QCoreApplication::translate("CommandLine", "brimvale: give at most one PATH");
        std::fprintf(stderr, "%s\n", said.toLocal8Bit().constData());
        return 1;
    }
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(brimvale::artwork::AppIcon(size)));
    QApplication::setWindowIcon(icon);
    brimvale::InitImagingLibrary(argv[0]);

    brimvale::SharedState state;
    brimvale::QtServices services;
    std::unique_ptr<brimvale::frmMain> mainWindow;
    // A picture or folder from the file manager's "Open with" or the terminal, opened once the window shows.
    const QString startPath = parser.positionalArguments().value(0);

    auto* splash = new brimvale::frmSplashScreen([&] {
        mainWindow = std::make_unique<brimvale::frmMain>(state, services, paths);
        mainWindow->show();
        if (!startPath.isEmpty())
            QTimer::singleShot(0, mainWindow.get(), [&] { mainWindow->openFromOutside(startPath); });
    });
    splash->show();
    const int result = QApplication::exec();
    mainWindow.reset();
    vips_shutdown();
    return result;
}
