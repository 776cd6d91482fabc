/*
 * Supplies the editor's table of output format options and the user-facing texts built on it.
 * FormatOptionFor maps an extension to an index in that table by comparing file types through
 * FormatForExtension. AcceptedStatusText compares file types the same way to decide whether the
 * "new format" note is shown. EditFailedText turns an ImagingFailure into a message. All texts are
 * translated in the "EditorText" context, which the Icon caption shares through QT_TRANSLATE_NOOP.
 */
#include "editor/editortext.h"

#include "convert/outputnames.h"
#include "imaging/imagewriter.h"
#include "imaging/imaging.h"

#include <QCoreApplication>

namespace brimvale
{

namespace
{

// Only the Icon caption is marked for translation. The order of the entries is the index order
// that FormatOptionFor returns.
const FormatOption kFormatOptions[] = {
    {"OptionTIF", "TIF", "tif"},
    {"OptionJPG", "JPG.", "jpg"},
    {"OptionBMP", "BMP", "bmp"},
    {"OptionGIF", "GIF", "gif"},
    {"OptionPDF", "PDF", "pdf"},
    {"OptionPNG", "PNG", "png"},
    {"OptionIcon", QT_TRANSLATE_NOOP("EditorText", "Icon"), "ico"},
};

} // namespace

std::span<const FormatOption> FormatOptions()
{
    return kFormatOptions;
}

int FormatOptionFor(const QString& extension)
{
    const std::span<const FormatOption> options = FormatOptions();
    // By file type, so a .jpeg or .tiff picture finds the JPG or TIF option, and a HEIC or AVIF picture
    // the JPG option it is written as.
    const OutputFormat wanted = FormatForExtension(DefaultTargetFormat(extension));
    // An extension with no known file type returns -1 here, before the loop, so it never matches
    // an option whose format also maps to None.
    if (wanted == OutputFormat::None)
        return -1;
    for (size_t i = 0; i < options.size(); ++i) {
        // The first option with the same file type wins.
        if (FormatForExtension(QLatin1String(options[i].format)) == wanted)
            return int(i);
    }
    return -1;
}

QString ChangeFormatText(const QString& format)
{
    return QCoreApplication::translate("EditorText", "You can save the image from the current (%1) format to "
                                                     "another format by specifying the format "
                                                     "type below:")
        .arg(format);
}

QString AcceptedStatusText(const QString& sourceTitle, const QString& targetFormat)
{
    // This compares file types, not strings: a ".jpeg" title with a "jpg" target gives the "Ready"
    // text.
    if (FormatForExtension(FormatOfTitle(sourceTitle)) != FormatForExtension(targetFormat))
        return QCoreApplication::translate("EditorText",
                                           "Note: you requested %1 to be saved to a new format - %2")
            .arg(sourceTitle, targetFormat);
    return QCoreApplication::translate("EditorText", "Ready to process %1").arg(sourceTitle);
}

QString EditFailedText(ImagingFailure failure)
{
    switch (failure) {
    case ImagingFailure::NoImage:
        return QCoreApplication::translate("EditorText",
                                           "The edit could not be applied: there is no picture to work on.");
    case ImagingFailure::OutOfMemory:
        return QCoreApplication::translate(
            "EditorText", "The edit could not be applied: there is not enough memory for it. Close other "
                          "programs or make the picture smaller, then try again.");
    case ImagingFailure::BadCrop:
        return QCoreApplication::translate(
            "EditorText", "The edit could not be applied: the rectangle does not cover any of the "
                          "picture.");
    // None and NotDone carry no specific cause, so they fall through to the general message below.
    case ImagingFailure::None:
    case ImagingFailure::NotDone:
        break;
    }
    return QCoreApplication::translate(
        "EditorText", "The edit could not be applied to this picture. The picture is unchanged.");
}

} // namespace brimvale
