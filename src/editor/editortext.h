#pragma once

#include <QString>
#include <span>

namespace brimvale
{

// One of the editor's output format options.
struct FormatOption {
    const char* control; // control name
    const char* caption; // its caption
    const char* format;  // the TargetFormat it writes
};

// The seven options in their top-to-bottom order: TIF, JPG., BMP, GIF, PDF, PNG, Icon.
std::span<const FormatOption> FormatOptions();

// The index into FormatOptions() of the option whose format is `extension` (already lower case), or -1.
int FormatOptionFor(const QString& extension);

// The last three characters of a file name in lower case: the format the editor names ("photo.jpeg"
// gives "peg", deliberately: only three-letter extensions select an option).
QString FormatOfTitle(const QString& sourceTitle);

// The sentence above the format options naming the current format.
QString ChangeFormatText(const QString& format);

// What OK writes on the main window's status line.
QString AcceptedStatusText(const QString& sourceTitle, const QString& targetFormat);

} // namespace brimvale
