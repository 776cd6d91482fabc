#pragma once

#include "fixtures.h"

#include <QProcess>
#include <functional>

// brimvale-cli run as a process, as scripts use it.
namespace brimvale::test
{

struct CliRun {
    bool finished = false; // false: still running at the wait limit, then killed
    int exitCode = -1;     // -1 when it did not finish or ended by a signal
    QString out;
    QString err;
    QByteArray outBytes; // standard output as written, for machine-read output
};

// Runs the command line with `arguments`, feeding `input` on its standard input, and waits at most
// `limitMs`: a program that hangs fails the test instead of hanging it. `childSetup` runs in the child
// before the program starts (to hand it unusual standard streams).
inline CliRun runCliProcess(const QStringList& arguments, const QByteArray& input = QByteArray(),
                            int limitMs = 120000, std::function<void()> childSetup = nullptr)
{
    QProcess process;
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(QStringLiteral(BRIMVALE_CLI), arguments);
    if (!process.waitForStarted(limitMs))
        return {};
    process.write(input);
    process.closeWriteChannel();
    CliRun run;
    run.finished = process.waitForFinished(limitMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(-1);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A settings file as the options dialog writes it.
inline QString writeSettingsFile(const QString& folder, const QByteArray& size, const QByteArray& modify,
                                 const QByteArray& quality, const QByteArray& aspect)
{
    const QString path = QDir(folder).filePath(QStringLiteral("system.txt"));
    writeBytes(path, "<r\r\n" + size + "\r\ncaption\r\n<n\r\n" + modify + "\r\n<c\r\n" + quality +
                         "\r\n<a\r\n " + aspect + " \r\n");
    return path;
}

} // namespace brimvale::test
