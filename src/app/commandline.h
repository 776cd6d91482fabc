#pragma once

#include <QStringList>

class QCommandLineParser;

namespace brimvale
{

// The program's command line: --help, --version and one optional picture or folder (PATH), the way a
// file manager's "Open with" or a terminal hands it over.
void DescribeCommandLine(QCommandLineParser& parser);

// True when the arguments ask for --help or --version. Those are answered on the terminal before any
// window system is touched, so they work over ssh or in a build chroot without a display.
bool AsksOnlyForText(const QStringList& arguments);

} // namespace brimvale
