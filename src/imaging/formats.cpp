#include "imaging/formats.h"

namespace brimvale
{

OutputFormat SaveByExtension(const QString& extension)
{
    static const struct {
        const char* lower;
        const char* upper;
        OutputFormat format;
    } table[] = {
        {"jpg", "JPG", OutputFormat::Jpeg}, {"bmp", "BMP", OutputFormat::Bmp},
        {"tif", "TIF", OutputFormat::Tiff}, {"png", "PNG", OutputFormat::Png},
        {"gif", "GIF", OutputFormat::Gif},  {"ico", "ICO", OutputFormat::Ico},
        {"pdf", "PDF", OutputFormat::Pdf},
    };
    for (const auto& row : table) {
        if (extension == QLatin1String(row.lower) || extension == QLatin1String(row.upper))
            return row.format;
    }
    return OutputFormat::None;
}

bool HoldsPages(OutputFormat format)
{
    return format == OutputFormat::Tiff || format == OutputFormat::Gif || format == OutputFormat::Webp;
}

bool HoldsDeepSamples(OutputFormat format)
{
    return format == OutputFormat::Png || format == OutputFormat::Tiff;
}

QString FormatName(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Jpeg:
        return QStringLiteral("JPEG");
    case OutputFormat::Bmp:
        return QStringLiteral("BMP");
    case OutputFormat::Tiff:
        return QStringLiteral("TIFF");
    case OutputFormat::Png:
        return QStringLiteral("PNG");
    case OutputFormat::Gif:
        return QStringLiteral("GIF");
    case OutputFormat::Ico:
        return QStringLiteral("ICO");
    case OutputFormat::Pdf:
        return QStringLiteral("PDF");
    case OutputFormat::Webp:
        return QStringLiteral("WebP");
    case OutputFormat::Avif:
        return QStringLiteral("AVIF");
    case OutputFormat::None:
        break;
    }
    return QString();
}

OutputFormat FormatForExtension(const QString& extension)
{
    const QString lower = extension.toLower();
    if (lower == QLatin1String("jpeg") || lower == QLatin1String("jpe") || lower == QLatin1String("jfif"))
        return OutputFormat::Jpeg;
    if (lower == QLatin1String("tiff"))
        return OutputFormat::Tiff;
    if (lower == QLatin1String("dib"))
        return OutputFormat::Bmp;
    if (lower == QLatin1String("webp"))
        return OutputFormat::Webp;
    if (lower == QLatin1String("avif"))
        return OutputFormat::Avif;
    return SaveByExtension(lower);
}

} // namespace brimvale
