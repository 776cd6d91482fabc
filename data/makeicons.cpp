// Build tool: paints the application icon at the given sizes into <folder>/<N>x<N>/apps/brimvale.png,
// the layout of the hicolor icon theme. Usage: brimvale-makeicons FOLDER SIZE...

#include "artwork/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Painting needs no screen; the offscreen platform keeps the tool usable on build machines.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: brimvale-makeicons FOLDER SIZE...\n", stderr);
        return 2;
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        const QImage icon = ok ? brimvale::artwork::AppIcon(size) : QImage();
        if (icon.isNull()) {
            std::fprintf(stderr, "brimvale-makeicons: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = folder + QStringLiteral("/brimvale.png");
        if (!QDir().mkpath(folder) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "brimvale-makeicons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
