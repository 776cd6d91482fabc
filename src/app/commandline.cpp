/*
 * Describes the command line to QCommandLineParser and decides beforehand whether the arguments
 * only ask for text. AsksOnlyForText scans the raw argument list without a parser, so the caller
 * can answer --help or --version before any GUI application object exists; DescribeCommandLine
 * adds those same options and the one optional PATH.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace brimvale
{

void DescribeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Shrinks pictures for e-mail, the web, handheld devices or the desktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QCoreApplication::translate("CommandLine", "A picture or a folder of pictures."),
        QStringLiteral("[PATH]"));
}

bool AsksOnlyForText(const QStringList& arguments)
{
    static const QStringList textOptions{QStringLiteral("-h"), QStringLiteral("--help"),
                                         QStringLiteral("-?"), QStringLiteral("--help-all"),
                                         QStringLiteral("-v"), QStringLiteral("--version")};
    // The first entry is the program itself; "--" ends the options, so a file named "--help" stays a file.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Example: {prog, "--", "--help"} stops at index 1 and gives false; {prog, "pic.jpg",
        // "-v"} gives true at index 2.
        if (arguments[i] == QLatin1String("--"))
            return false;
        if (textOptions.contains(arguments[i]))
            return true;
    }
    return false;
}

} // namespace brimvale
