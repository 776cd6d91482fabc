// convert_one: runs the batch engine on one file in a process of its own, so a test can bound the time
// a hostile file may take and notice a crash. Prints "written WxH" or "refused<TAB>reason"; with
// --single it loads the file the way the single-image window does and prints "loaded WxH" instead.
//
//   convert_one [--as-nobody] [--single] [--width N] SOURCE [TARGET]
//
// --as-nobody drops root's rights first (to uid and gid 65534), so unreadable files are unreadable.

#include "batch/batchengine.h"
#include "imaging/imageload.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <grp.h>
#include <unistd.h>

using namespace brimvale;

namespace
{

bool dropRoot()
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 && ::setuid(0) != 0;
}

void print(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.removeAll(QStringLiteral("--as-nobody")) > 0 && !dropRoot()) {
        std::perror("convert_one: cannot drop root's rights");
        return 3;
    }
    const bool single = arguments.removeAll(QStringLiteral("--single")) > 0;
    ConversionSettings settings;
    settings.width = 64;
    settings.keepAspect = true;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--width"));
        at >= 0 && at + 1 < arguments.size()) {
        settings.width = arguments.at(at + 1).toInt();
        settings.height = settings.width;
        arguments.remove(at, 2);
    }
    if (arguments.size() != (single ? 1 : 2)) {
        std::fprintf(stderr, "usage: convert_one [--as-nobody] [--single] [--width N] SOURCE [TARGET]\n");
        return 2;
    }

    QCoreApplication app(argc, argv);
    InitImagingLibrary(argv[0]);
    if (single) {
        const LoadResult loaded = LoadImageFile(arguments.at(0), settings.policy);
        if (loaded.image)
            print(QStringLiteral("loaded %1x%2").arg(loaded.image->width()).arg(loaded.image->height()));
        else
            print(QStringLiteral("refused\t") + loaded.error);
        return 0;
    }
    BatchRun run({BatchJob{arguments.at(0), arguments.at(1), QString()}}, settings, 1);
    run.run([](int, int, const FileOutcome& outcome) {
        if (outcome.written)
            print(QStringLiteral("written %1x%2").arg(outcome.size.width()).arg(outcome.size.height()));
        else
            print(QStringLiteral("refused\t") + outcome.reason);
    });
    vips_shutdown();
    return 0;
}
