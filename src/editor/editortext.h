#pragma once

#include <QString>
#include <span>

namespace brimvale
{

enum class ImagingFailure;

// One of the editor's output format options.
struct FormatOption {
    const char* control; // control name
    const char* caption; // its caption
    const char* format;  // the TargetFormat it writes
};

// The seven options in their top-to-bottom order: TIF, JPG., BMP, GIF, PDF, PNG, Icon.
std::span<const FormatOption> FormatOptions();

// The index into FormatOptions() of the option writing the same file type as `extension` (any case,
// four-letter forms included: "jpeg" finds JPG; HEIC, HEIF and AVIF pictures, written as JPEG, find JPG
// too), or -1.
int FormatOptionFor(const QString& extension);

// The sentence above the format options naming the current format.
QString ChangeFormatText(const QString& format);

// What OK writes on the main window's status line: the "new format" note only when the target format
// writes another file type than the picture's own extension.
QString AcceptedStatusText(const QString& sourceTitle, const QString& targetFormat);

// The message box text when an edit fails: what failed, and why as far as the imaging kit can tell.
QString EditFailedText(ImagingFailure failure);

} // namespace brimvale
