/*
 * Keeps one static table of image formats, each row holding its extensions, its content
 * signatures, the codecs that read and write it, the format it is saved as, and whether it holds
 * alpha, pages and 16-bit samples. Every lookup walks that table in order and returns the first
 * row that matches, by format value, by extension or by leading bytes. FormatOfFile reads a file's
 * first bytes and passes them to FormatOfContent. The remaining helpers are thin queries over a
 * row found by FormatInfoOf.
 */
#include "imaging/formats.h"

#include <QFile>

namespace brimvale
{

namespace
{

using namespace std::string_view_literals;

// The first name in each list is the only one SaveByExtension accepts. Lookups by extension accept
// any name in the list.
constexpr const char* kJpegNames[] = {"jpg", "jpeg", "jpe", "jfif"};
constexpr const char* kBmpNames[] = {"bmp", "dib"};
constexpr const char* kTiffNames[] = {"tif", "tiff"};
constexpr const char* kPngNames[] = {"png"};
constexpr const char* kGifNames[] = {"gif"};
constexpr const char* kIcoNames[] = {"ico"};
constexpr const char* kPdfNames[] = {"pdf"};
constexpr const char* kWebpNames[] = {"webp"};
constexpr const char* kAvifNames[] = {"avif"};
constexpr const char* kHeifNames[] = {"heic", "heif"};

// Each signature is a pair of marks, an offset and its bytes; an empty second mark means the first
// one is enough. WebP, for example, needs "RIFF" at offset 0 and "WEBP" at offset 8.
constexpr FileSignature kJpegSignatures[] = {{{0, "\xFF\xD8\xFF"sv}, {}}};
constexpr FileSignature kBmpSignatures[] = {{{0, "BM"sv}, {}}};
constexpr FileSignature kTiffSignatures[] = {{{0, "II*\0"sv}, {}}, {{0, "MM\0*"sv}, {}}};
constexpr FileSignature kPngSignatures[] = {{{0, "\x89PNG"sv}, {}}};
constexpr FileSignature kGifSignatures[] = {{{0, "GIF8"sv}, {}}};
constexpr FileSignature kPdfSignatures[] = {{{0, "%PDF-"sv}, {}}};
constexpr FileSignature kWebpSignatures[] = {{{0, "RIFF"sv}, {8, "WEBP"sv}}};
// HEIC, HEIF and AVIF are ISO media files: a box of type "ftyp" first, its brand after it.
constexpr FileSignature kAvifSignatures[] = {{{4, "ftyp"sv}, {8, "avif"sv}}, {{4, "ftyp"sv}, {8, "avis"sv}}};
// The HEIF row carries OutputFormat::None, so FormatInfoOf never returns it, and
// FormatForExtension("heic") gives None.
constexpr FileSignature kHeifSignatures[] = {
    {{4, "ftyp"sv}, {8, "heic"sv}}, {{4, "ftyp"sv}, {8, "heix"sv}}, {{4, "ftyp"sv}, {8, "hevc"sv}},
    {{4, "ftyp"sv}, {8, "hevx"sv}}, {{4, "ftyp"sv}, {8, "heim"sv}}, {{4, "ftyp"sv}, {8, "heis"sv}},
    {{4, "ftyp"sv}, {8, "mif1"sv}}, {{4, "ftyp"sv}, {8, "msf1"sv}},
};

// libvips reaches BMP and ICO only through ImageMagick, which is not trusted with outside files: Qt reads
// and writes those; PDF is written by QPdfWriter and never read. A phone's HEIC and a web AVIF become JPEG
// unless another format is chosen.
constexpr FormatInfo kFormats[] = {
    // format, name, extensions, signatures, reader, writer, writer table, kept as, alpha, pages, 16-bit
    {OutputFormat::Jpeg, "JPEG", kJpegNames, kJpegSignatures, Codec::Libvips, Codec::Libvips, true,
     OutputFormat::Jpeg, false, false, false},
    {OutputFormat::Bmp, "BMP", kBmpNames, kBmpSignatures, Codec::Qt, Codec::Qt, true, OutputFormat::Bmp,
     false, false, false},
    {OutputFormat::Tiff, "TIFF", kTiffNames, kTiffSignatures, Codec::Libvips, Codec::Libvips, true,
     OutputFormat::Tiff, true, true, true},
    {OutputFormat::Png, "PNG", kPngNames, kPngSignatures, Codec::Libvips, Codec::Libvips, true,
     OutputFormat::Png, true, false, true},
    {OutputFormat::Gif, "GIF", kGifNames, kGifSignatures, Codec::Libvips, Codec::Libvips, true,
     OutputFormat::Gif, true, true, false},
    // An icon starts with four bytes, three of them zero: too weak to tell it from other binary files, so
    // icons are known by their extension alone.
    {OutputFormat::Ico,
     "ICO",
     kIcoNames,
     {},
     Codec::Qt,
     Codec::Qt,
     true,
     OutputFormat::Ico,
     true,
     false,
     false},
    {OutputFormat::Pdf, "PDF", kPdfNames, kPdfSignatures, Codec::None, Codec::Qt, true, OutputFormat::Pdf,
     false, false, false},
    {OutputFormat::Webp, "WebP", kWebpNames, kWebpSignatures, Codec::Libvips, Codec::Libvips, false,
     OutputFormat::Webp, true, true, false},
    {OutputFormat::Avif, "AVIF", kAvifNames, kAvifSignatures, Codec::Libvips, Codec::Libvips, false,
     OutputFormat::Jpeg, true, false, false},
    {OutputFormat::None, "HEIF", kHeifNames, kHeifSignatures, Codec::Libvips, Codec::None, false,
     OutputFormat::Jpeg, true, false, false},
};

// mid() returns fewer bytes when the head is short, so a mark reaching past the end never matches.
// A 6-byte head, for instance, cannot match WebP's mark at offset 8.
bool marked(const QByteArray& head, const SignatureMark& mark)
{
    // String-view literals keep their embedded zeros ("II*\0"sv is four bytes), so the comparison
    // checks those zeros too.
    const QByteArray bytes = QByteArray::fromRawData(mark.bytes.data(), qsizetype(mark.bytes.size()));
    return head.mid(mark.offset, bytes.size()) == bytes;
}

} // namespace

std::span<const FormatInfo> Formats()
{
    return kFormats;
}

const FormatInfo* FormatInfoOf(OutputFormat format)
{
    // Returned before the loop, which would otherwise find the HEIF row.
    if (format == OutputFormat::None)
        return nullptr;
    for (const FormatInfo& info : kFormats) {
        if (info.format == format)
            return &info;
    }
    return nullptr;
}

const FormatInfo* FormatInfoForExtension(const QString& extension)
{
    // Lowercasing makes the match case-insensitive: "JFIF" finds the JPEG row.
    const QString lower = extension.toLower();
    for (const FormatInfo& info : kFormats) {
        for (const char* name : info.names) {
            if (lower == QLatin1String(name))
                return &info;
        }
    }
    return nullptr;
}

const FormatInfo* FormatOfContent(const QByteArray& head)
{
    // Table order decides ties. AVIF and HEIF files share "ftyp" at offset 4 and differ only in
    // the brand at offset 8.
    for (const FormatInfo& info : kFormats) {
        for (const FileSignature& signature : info.signatures) {
            if (marked(head, signature.first) &&
                (signature.second.bytes.empty() || marked(head, signature.second)))
                return &info;
        }
    }
    return nullptr;
}

const FormatInfo* FormatOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    // Twelve bytes cover the furthest mark, four brand bytes at offset 8. Icons have no signature,
    // so they are never found from content.
    return FormatOfContent(file.read(12));
}

OutputFormat SaveByExtension(const QString& extension)
{
    for (const FormatInfo& info : kFormats) {
        const QLatin1String own(info.names.front());
        // Only rows with a writer table match, and only by their first name, in all lowercase or
        // all uppercase. "jpg" and "JPG" give JPEG, but "Jpg" and "jpeg" give None.
        if (info.writerTable && (extension == own || extension == QString(own).toUpper()))
            return info.format;
    }
    return OutputFormat::None;
}

OutputFormat FormatForExtension(const QString& extension)
{
    const FormatInfo* info = FormatInfoForExtension(extension);
    // An unknown extension gives None, and so do "heic" and "heif", whose row carries None.
    return info ? info->format : OutputFormat::None;
}

bool HoldsAlpha(OutputFormat format)
{
    const FormatInfo* info = FormatInfoOf(format);
    // False for None and for any format without a row.
    return info && info->holdsAlpha;
}

bool HoldsPages(OutputFormat format)
{
    const FormatInfo* info = FormatInfoOf(format);
    return info && info->holdsPages;
}

bool HoldsDeepSamples(OutputFormat format)
{
    const FormatInfo* info = FormatInfoOf(format);
    return info && info->holdsDeepSamples;
}

QString FormatName(OutputFormat format)
{
    const FormatInfo* info = FormatInfoOf(format);
    // None has no row here, so it gives an empty name.
    return info ? QString::fromLatin1(info->name) : QString();
}

} // namespace brimvale
