// Shows one of the program's windows under a chosen palette and font size, for looking at it on a real
// (or virtual) screen: showwindows <main|options|options2|results|editor|splash> [palette] [point size].
// The texts come in the language of the environment (LANGUAGE=de), as in the program.
// The palettes are those of the tests: "light", "plain dark", "Breeze Dark", "darker".
#include "app/frmsplashscreen.h"
#include "app/translations.h"
#include "editor/frmworkimage.h"
#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "options/frmoptions.h"
#include "palettes.h"
#include "results/frmfinished.h"
#include "state/settingsfile.h"
#include "state/sharedstate.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace brimvale;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    test::initForTests(argv[0]);
    InstallTranslations(); // the language of LANGUAGE, LC_ALL and LANG, as the program itself does
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs(
            "usage: showwindows <main|options|options2|results|editor|splash> [palette] [point size]\n",
            stderr);
        return 1;
    }
    const QString window = args.at(1);
    QApplication::setPalette(test::paletteNamed(args.value(2, QStringLiteral("light"))));
    if (args.size() > 3) {
        QFont font = QApplication::font();
        font.setPointSizeF(args.at(3).toDouble());
        QApplication::setFont(font);
    }

    QTemporaryDir dir;
    SharedState state;
    ApplyFirstRunDefaults(state);
    test::FakeServices services;
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("main")) {
        shown = std::make_unique<frmMain>(state, services, AppPaths::InFolder(dir.path()));
    } else if (window.startsWith(QLatin1String("options"))) {
        state.WorkMode = QStringLiteral("image");
        auto dialog = std::make_unique<frmOptions>(
            state, services, dir.filePath(QStringLiteral("system.txt")), QSize(4000, 3000));
        dialog->CB->setCurrentIndex(12);
        dialog->CB_Click();
        if (window == QLatin1String("options2")) { // the second page, every section open
            dialog->btnMore_Click();
            dialog->CheckText->setChecked(true);
            dialog->CheckFolder->setChecked(true);
        }
        shown = std::move(dialog);
    } else if (window == QLatin1String("results")) {
        const QString written = dir.filePath(QStringLiteral("BV_photo.jpg"));
        test::writeImage(test::makeTestImage(800, 600), written);
        state.WorkMode = QStringLiteral("image");
        state.TargetPath = written;
        state.SourceTitle = QStringLiteral("photo.jpg");
        auto results = std::make_unique<frmFinished>(state, services);
        results->Form_Load();
        shown = std::move(results);
    } else if (window == QLatin1String("editor")) {
        state.SourceTitle = QStringLiteral("holiday.jpg");
        state.SourceBytes = 123456.0;
        state.SourcePicture = Picture(test::makeTestImage(800, 600));
        auto editor = std::make_unique<frmWorkImage>(state, services, QString());
        editor->Form_Load();
        shown = std::move(editor);
    } else {
        auto* splash = new frmSplashScreen([] {});
        splash->tmrTimer->stop();
        shown.reset(splash);
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    shown->move(10, 10);
    shown->show();
    return QApplication::exec();
}
