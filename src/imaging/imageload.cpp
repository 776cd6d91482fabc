#include "imaging/imageload.h"

#include "files/systemerror.h"
#include "imaging/fileblocks.h"
#include "imaging/formats.h"
#include "imaging/heiflayout.h"
#include "imaging/worklimits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace brimvale
{

namespace
{

Refusal tooLarge(qint64 width, qint64 height)
{
    return {RefusalCode::TooLarge,
            QCoreApplication::translate("ImageLoad", "too large: %1 × %2 pixels").arg(width).arg(height)};
}

// libvips loaders refuse a side longer than libvips can hold, but Qt's readers do not: such a picture,
// handed over from Qt, would reach libvips with a size it silently ignores.
bool overLimits(qint64 width, qint64 height, const LoadPolicy& policy)
{
    return width > kLargestSide || height > kLargestSide || width * height > policy.maxPixels;
}

// libjpeg reports corrupt scan data ("premature end of data segment", bad Huffman codes) only as
// warnings and fills the rest of the picture with grey; a batch in modify mode would then replace the
// original with that grey for good. Such JPEGs are refused. Other formats warn about harmless things
// (a PNG's slightly wrong colour profile), so errors alone count there.
VipsFailOn failOnFor(const char* loader)
{
    return loader && QByteArray(loader).startsWith("VipsForeignLoadJpeg") ? VIPS_FAIL_ON_WARNING
                                                                          : VIPS_FAIL_ON_ERROR;
}

// The first bytes of the formats the program reads: a file that starts like a picture but that no
// loader accepts is a damaged picture, not "not a picture".
bool looksLikeAPicture(const QString& path)
{
    const FormatInfo* format = FormatOfFile(path);
    return format && format->reader != Codec::None;
}

Refusal damaged()
{
    return {RefusalCode::Damaged, QCoreApplication::translate("ImageLoad", "damaged or incomplete picture")};
}

Refusal unreadable(const QString& path)
{
    return looksLikeAPicture(path)
               ? damaged()
               : Refusal{RefusalCode::NotAPicture, QCoreApplication::translate("ImageLoad", "not a picture")};
}

// The most text a picture file may carry beside its pixels; real files carry a few KB of XMP.
constexpr qint64 kMaxTextBytes = 8 << 20;

// Checks what the path is before any loader opens it: a FIFO would block the loader forever, and a
// symlink loop or a folder named like a picture must be refused with a reason. Only a path that is
// really missing is called missing; every other failure says what is in the way.
Refusal checkFileType(const QString& path)
{
    struct stat st {
    };
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0) {
        const int code = errno;
        struct stat link {
        };
        if (code == ENOENT && ::lstat(native.constData(), &link) == 0)
            return {RefusalCode::NotAPicture,
                    QCoreApplication::translate("ImageLoad", "not a picture (a symbolic link to nothing)")};
        switch (code) {
        case ENOENT:
        case ENOTDIR:
            return {RefusalCode::Missing, QCoreApplication::translate("ImageLoad", "does not exist")};
        case ELOOP:
            return {RefusalCode::NotAPicture,
                    QCoreApplication::translate("ImageLoad", "not a picture (symbolic link loop)")};
        case EACCES:
        case EPERM:
        case ENAMETOOLONG:
            return {RefusalCode::NoPermission, SystemErrorWords(code, FileAction::Read)};
        default:
            return {RefusalCode::NoPermission, QCoreApplication::translate("ImageLoad", "cannot be read (%1)")
                                                   .arg(SystemErrorWords(code, FileAction::Read))};
        }
    }
    if (S_ISDIR(st.st_mode))
        return {RefusalCode::NotAPicture,
                QCoreApplication::translate("ImageLoad", "not a picture (a folder)")};
    if (!S_ISREG(st.st_mode))
        return {RefusalCode::NotAPicture,
                QCoreApplication::translate("ImageLoad", "not a picture (not a regular file)")};
    if (::access(native.constData(), R_OK) != 0)
        return {RefusalCode::NoPermission, QCoreApplication::translate("ImageLoad", "permission denied")};
    if (st.st_size == 0)
        return {RefusalCode::Damaged,
                QCoreApplication::translate("ImageLoad", "damaged or incomplete picture (empty file)")};
    // Text chunks are read with the header and held in memory: a small file can unpack to gigabytes.
    if (PngTextBytes(path, kMaxTextBytes + 1) > kMaxTextBytes)
        return {RefusalCode::TooMuchText,
                QCoreApplication::translate("ImageLoad", "holds more than %1 MB of text beside its picture")
                    .arg(kMaxTextBytes >> 20)};
    return {};
}

// libvips reaches BMP and ICO only through ImageMagick, which we do not trust with outside files;
// Qt's own readers handle these small formats.
LoadResult loadWithQt(const QString& path, const LoadPolicy& policy)
{
    QImageReader reader(path);
    // By content: Qt's "dib" reader expects a headerless bitmap, while .dib files on disk are whole BMPs.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {std::nullopt, unreadable(path)};
    const QSize size = reader.size();
    if (size.isValid() && overLimits(size.width(), size.height(), policy))
        return {std::nullopt, tooLarge(size.width(), size.height())};
    // Decoded whole by Qt, then copied for libvips.
    if (const qint64 needed = qint64(size.width()) * size.height() * 4 * 2;
        size.isValid() && policy.memoryBytes > 0 && needed > policy.memoryBytes)
        return {std::nullopt, NeedsTooMuchMemory(needed, policy, MemoryRemedy::ConvertInStrips)};
    QImageReader::setAllocationLimit(int(policy.maxPixels * 4 / (1024 * 1024)) + 1);
    const QImage image = reader.read();
    if (image.isNull())
        return {std::nullopt, damaged()};
    if (overLimits(image.width(), image.height(), policy))
        return {std::nullopt, tooLarge(image.width(), image.height())};
    return {FromQImage(image), QString()};
}

// Loaders libvips holds back as unfit for untrusted input (ImageMagick, and the netpbm family in this
// version) are not used; Qt's readers take those files instead.
bool vipsLoaderUsable(const char* loader)
{
    if (!loader || QByteArray(loader).toLower().contains("magick"))
        return false;
    const GType type = g_type_from_name(loader);
    if (!type)
        return false;
    gpointer klass = g_type_class_ref(type);
    const bool held =
        VIPS_OPERATION_CLASS(klass)->flags & (VIPS_OPERATION_BLOCKED | VIPS_OPERATION_UNTRUSTED);
    g_type_class_unref(klass);
    return !held;
}

// What the decoder of `image` holds while it runs: libjpeg keeps every coefficient of a progressive JPEG
// (two bytes each; fewer for subsampled colour, which libvips calls 4:2:0 whatever the layout, so it is
// counted as 4:2:2, the largest of them), libpng every row of an interlaced PNG,
// libheif and libwebp the whole decoded picture; everything else streams through in strips of rows.
// libheif is asked through the file's own boxes: libvips' header gives the size the ispe box claims,
// which may be far less than the grid or the coded picture the decoder really makes.
qint64 decoderBytesOf(const QString& path, const vips::VImage& image, const QByteArray& loader)
{
    const bool jpeg = loader.startsWith("VipsForeignLoadJpeg");
    const qint64 sample = image.format() == VIPS_FORMAT_USHORT ? 2 : 1;
    const bool interlaced = image.get_typeof("interlaced") != 0 && image.get_int("interlaced") != 0;
    const qint64 pixels = qint64(image.width()) * image.height();
    if (loader.startsWith("VipsForeignLoadHeif")) {
        HeifLayout layout = ReadHeifLayout(path);
        layout.picture = layout.picture.expandedTo(QSize(image.width(), image.height()));
        return HeifDecoderBytes(layout, image.bands()) * sample;
    }
    if (loader.startsWith("VipsForeignLoadWebp"))
        return pixels * image.bands() * sample;
    if (interlaced && jpeg) {
        const bool subsampled = image.get_typeof("jpeg-chroma-subsample") != 0 &&
                                QByteArray(image.get_string("jpeg-chroma-subsample")) == "4:2:0";
        return pixels * (subsampled ? 4 : 2 * image.bands());
    }
    if (interlaced)
        return pixels * image.bands() * sample;
    return qint64(image.width()) * 256 * image.bands() * sample;
}

// Whether libvips can hand over the first `pages` pages of a file as one tall image: only when they are all
// the size of the first.
bool pagesOfOneSize(const QByteArray& native, int pageHeight, int pages)
{
    try {
        const vips::VImage all = vips::VImage::new_from_file(
            native.constData(),
            vips::VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL)->set("n", pages));
        return vips_image_get_page_height(all.get_image()) == pageHeight;
    } catch (const vips::VError&) {
        vips_error_clear();
        return false;
    }
}

// libvips' tile height can only be set through its command-line options.
void setTileHeight(int lines)
{
    GOptionContext* context = g_option_context_new(nullptr);
    GOptionGroup* group = g_option_group_new("vips", "", "", nullptr, nullptr);
    vips_add_option_entries(group);
    g_option_context_set_main_group(context, group);
    char program[] = "brimvale";
    QByteArray option = "--vips-tile-height=" + QByteArray::number(lines);
    char* arguments[] = {program, option.data(), nullptr};
    char** argv = arguments;
    int argc = 2;
    if (!g_option_context_parse(context, &argc, &argv, nullptr))
        qWarning("libvips kept its own tile height");
    g_option_context_free(context);
}

} // namespace

vips::VImage DecodeOnThisThread(const vips::VImage& image)
{
    VipsImage* in = image.get_image();
    // Strips of the height libvips' own sinks ask for at a time: the line caches inside a pipeline are
    // sized for it.
    int tileWidth = 0;
    int tileHeight = 0;
    int lines = 0;
    vips_get_tile_size(in, &tileWidth, &tileHeight, &lines);
    VipsImage* out = vips_image_new_memory();
    VipsRegion* region = vips_region_new(in);
    bool ok = vips_image_pipelinev(out, VIPS_DEMAND_STYLE_THINSTRIP, in, nullptr) == 0;
    // The header copied from the input names an image to send progress to, which may be a picture made
    // and freed earlier (a page decoded on its own); nobody here watches the progress.
    out->progress_signal = nullptr;
    for (int top = 0; ok && top < in->Ysize; top += tileHeight) {
        try {
            CheckWorkLimits();
        } catch (const vips::VError&) {
            g_object_unref(region);
            g_object_unref(out);
            throw;
        }
        const VipsRect strip{0, top, in->Xsize, std::min(tileHeight, in->Ysize - top)};
        ok = vips_region_prepare(region, &strip) == 0;
        for (int y = top; ok && y < top + strip.height; ++y)
            ok = vips_image_write_line(out, y, VIPS_REGION_ADDR(region, 0, y)) == 0;
    }
    g_object_unref(region);
    if (!ok) {
        g_object_unref(out);
        throw vips::VError(TakeVipsError().toStdString());
    }
    // libvips' HEIF loader hands over its EXIF and XMP blocks in memory that the loaded image owns; the
    // picture in memory outlives that image, so it gets copies of its own. Setting the EXIF block reads
    // it again, orientation included, while the loader may already have turned the pixels and said so:
    // the orientation is kept as the loader gave it.
    const bool oriented = vips_image_get_typeof(out, VIPS_META_ORIENTATION) != 0;
    const int orientation = oriented ? vips_image_get_orientation(out) : 1;
    char** fields = vips_image_get_fields(out);
    for (char** field = fields; *field; ++field) {
        const void* data = nullptr;
        size_t length = 0;
        if (vips_image_get_typeof(out, *field) == VIPS_TYPE_BLOB &&
            vips_image_get_blob(out, *field, &data, &length) == 0)
            vips_image_set_blob_copy(out, *field, data, length);
    }
    g_strfreev(fields);
    if (oriented)
        vips_image_set_int(out, VIPS_META_ORIENTATION, orientation);
    else
        vips_image_remove(out, VIPS_META_ORIENTATION);
    return vips::VImage(out);
}

ShallowLineCaches::ShallowLineCaches()
{
    setTileHeight(kStripHeight);
}

ShallowLineCaches::~ShallowLineCaches()
{
    setTileHeight(VIPS__TILE_HEIGHT);
}

void InitImagingLibrary(const char* argv0)
{
    // libvips gives every strip of every stage a fresh, zeroed buffer of a few hundred KB. glibc's
    // default thresholds hand such blocks back to the kernel as soon as they are freed (a mapping of
    // their own, or a trim of the heap's top), so the next strip faults its pages in again: a fifth of
    // a batch's CPU went to that. Blocks below 4 MB stay in the heap for the next strip instead, and up
    // to 8 MB of free heap is kept before it is returned. Larger blocks (a progressive JPEG's
    // coefficients, a large picture in memory) get mappings of their own that go back the moment they
    // are freed: kept in one worker's heap they would stay out of reach of the others, and a batch would
    // hold the sum of each worker's largest file rather than what is in progress.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    // Of libvips' optional loader modules only HEIF (HEIC, HEIF, AVIF) reads a format we list; the others
    // (ImageMagick, PDF, slides, JPEG XL) would cost every run their libraries' start-up and memory. A
    // prefix without modules keeps libvips from loading them all, and the one needed is loaded by name.
    if (qEnvironmentVariableIsEmpty("VIPSHOME"))
        qputenv("VIPSHOME", "/nonexistent");
    if (VIPS_INIT(argv0))
        vips_error_exit("cannot start libvips");
    if (GModule* heif = g_module_open(BRIMVALE_VIPS_MODULES "/vips-heif.so", G_MODULE_BIND_LAZY))
        g_module_make_resident(heif);
    // Loaders not fit for untrusted input (ImageMagick, MATLAB, FITS, ...) stay out of reach.
    vips_block_untrusted_set(TRUE);
    // Single images are decoded into memory once; the operation cache would only hold extra copies.
    vips_cache_set_max(0);
}

namespace
{

// libvips gives an EXIF text field as "2019:05:06 07:08:09 (2019:05:06 07:08:09, ASCII, 20 components,
// 20 bytes)": the value is the first 19 characters. A camera without a clock writes blanks or zeros,
// which give no date.
QDateTime dateTaken(const vips::VImage& image)
{
    static const char* const kField = "exif-ifd2-DateTimeOriginal";
    const char* text = nullptr;
    if (vips_image_get_typeof(image.get_image(), kField) == 0 ||
        vips_image_get_string(image.get_image(), kField, &text) != 0 || !text) {
        vips_error_clear();
        return {};
    }
    const QString value = QString::fromLatin1(text).left(19);
    return QDateTime::fromString(value, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

} // namespace

PictureHeader ReadPictureHeader(const QString& path, const LoadPolicy& policy)
{
    PictureHeader header;
    if (const Refusal problem = checkFileType(path); !problem.isEmpty()) {
        header.error = problem.words;
        header.code = problem.code;
        return header;
    }
    const QByteArray native = QFile::encodeName(path);
    const char* loader = vips_foreign_find_load(native.constData());
    if (!vipsLoaderUsable(loader)) {
        vips_error_clear();
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true);
        const QSize size = reader.canRead() ? reader.size() : QSize();
        if (!size.isValid()) {
            const Refusal problem = unreadable(path);
            header.error = problem.words;
            header.code = problem.code;
            return header;
        }
        header.width = size.width();
        header.height = size.height();
        header.decoderBytes = qint64(size.width()) * size.height() * 4 * 2; // decoded whole, then copied
    } else {
        try {
            const vips::VImage image = vips::VImage::new_from_file(
                native.constData(), vips::VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL));
            header.width = image.width();
            header.height = image.height();
            header.swapsAxes = vips_image_get_orientation_swap(image.get_image());
            header.upright = vips_image_get_orientation(image.get_image()) <= 1;
            header.streamable = true;
            header.jpeg = QByteArray(loader).startsWith("VipsForeignLoadJpeg");
            header.deep = image.format() == VIPS_FORMAT_USHORT;
            header.decoderBytes = decoderBytesOf(path, image, QByteArray(loader));
            header.taken = dateTaken(image);
            // The count as the file gives it: libvips' own getter says 1 for 10,000 pages and more.
            int pages = 1;
            if (vips_image_get_typeof(image.get_image(), VIPS_META_N_PAGES) &&
                vips_image_get_int(image.get_image(), VIPS_META_N_PAGES, &pages) != 0)
                pages = 1;
            header.pages = std::max(1, pages);
            if (header.pages > 1) {
                const QByteArray name = QByteArray(loader).toLower();
                header.animation = name.contains("gif") || name.contains("webp");
                header.pagesDiffer = !pagesOfOneSize(native, header.height, PagesToRead(header));
                header.pagesTogether =
                    !header.pagesDiffer &&
                    !overLimits(header.width, qint64(header.height) * PagesToRead(header), policy);
            }
        } catch (const vips::VError&) {
            vips_error_clear();
            header.error = damaged().words;
            header.code = RefusalCode::Damaged;
            return header;
        }
    }
    if (overLimits(header.width, header.height, policy)) {
        const Refusal problem = tooLarge(header.width, header.height);
        header.error = problem.words;
        header.code = problem.code;
        header.streamable = false;
    }
    return header;
}

int PagesToRead(const PictureHeader& header)
{
    return std::min(header.pages, kMaxPagesPerFile);
}

vips::VImage OpenSequential(const QString& path, int shrink, int pages)
{
    const QByteArray native = QFile::encodeName(path);
    const char* loader = vips_foreign_find_load(native.constData());
    auto options = vips::VImage::option()
                       ->set("access", VIPS_ACCESS_SEQUENTIAL)
                       ->set("fail_on", failOnFor(shrink > 1 ? "VipsForeignLoadJpegFile" : loader));
    if (shrink > 1)
        return vips::VImage::jpegload(native.constData(), options->set("shrink", shrink));
    if (pages > 1)
        options->set("n", pages);
    return vips::VImage::new_from_file(native.constData(), options);
}

qint64 DefaultMemoryBudget()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 2 : qint64(2) << 30;
}

namespace
{

QString memoryWords(qint64 needed, const LoadPolicy& policy, MemoryRemedy remedy)
{
    const qint64 neededMb = (needed + (1 << 20) - 1) >> 20;
    const qint64 allowedMb = policy.memoryBytes >> 20;
    if (remedy == MemoryRemedy::ConvertInStrips)
        return QCoreApplication::translate(
                   "ImageLoad", "too large to open: it needs about %1 MB of memory, and one picture may take "
                                "%2 MB; converting its folder reads it in strips, which needs less")
            .arg(neededMb)
            .arg(allowedMb);
    if (policy.memoryFromCommandLine)
        return remedy == MemoryRemedy::SmallerSize
                   ? QCoreApplication::translate(
                         "ImageLoad", "needs about %1 MB of memory at this size, more than the %2 MB of "
                                      "--memory; --memory %1 or a smaller size would allow it")
                         .arg(neededMb)
                         .arg(allowedMb)
                   : QCoreApplication::translate(
                         "ImageLoad", "needs about %1 MB of memory, more than the %2 MB of --memory; "
                                      "--memory %1 would allow it")
                         .arg(neededMb)
                         .arg(allowedMb);
    return remedy == MemoryRemedy::SmallerSize
               ? QCoreApplication::translate(
                     "ImageLoad", "needs about %1 MB of memory at this size, more than the %2 MB one picture "
                                  "may take (half of this computer's memory); a smaller size would allow it")
                     .arg(neededMb)
                     .arg(allowedMb)
               : QCoreApplication::translate(
                     "ImageLoad",
                     "needs about %1 MB of memory, more than the %2 MB one picture may take "
                     "(half of this computer's memory); a computer with more memory would allow it")
                     .arg(neededMb)
                     .arg(allowedMb);
}

} // namespace

Refusal NeedsTooMuchMemory(qint64 needed, const LoadPolicy& policy, MemoryRemedy remedy)
{
    return {RefusalCode::NeedsMemory, memoryWords(needed, policy, remedy)};
}

QString TakeVipsError()
{
    QString text = QString::fromUtf8(vips_error_buffer()).trimmed();
    vips_error_clear();
    return text;
}

vips::VImage ToDisplayable(const vips::VImage& image, bool keepDeep)
{
    vips::VImage out = image;
    if (keepDeep && out.format() == VIPS_FORMAT_USHORT) {
        const VipsInterpretation kind = out.interpretation();
        if (kind != VIPS_INTERPRETATION_RGB16 && kind != VIPS_INTERPRETATION_GREY16)
            out = out.colourspace(VIPS_INTERPRETATION_RGB16);
        return out.bands() > 4 ? out.extract_band(0, vips::VImage::option()->set("n", 4)) : out;
    }
    if (out.interpretation() != VIPS_INTERPRETATION_sRGB || out.format() != VIPS_FORMAT_UCHAR)
        out = out.colourspace(VIPS_INTERPRETATION_sRGB);
    if (out.format() != VIPS_FORMAT_UCHAR)
        out = out.cast(VIPS_FORMAT_UCHAR);
    if (out.bands() > 4)
        out = out.extract_band(0, vips::VImage::option()->set("n", 4));
    return out;
}

LoadResult LoadImageFile(const QString& path, const LoadPolicy& policy)
{
    if (const Refusal problem = checkFileType(path); !problem.isEmpty())
        return {std::nullopt, problem};

    const QByteArray native = QFile::encodeName(path);
    const char* loader = vips_foreign_find_load(native.constData());
    if (!vipsLoaderUsable(loader)) {
        vips_error_clear();
        return loadWithQt(path, policy);
    }
    try {
        // Read in one pass on this thread: opened for random access, libvips would decode the whole file
        // on its own thread pool first, where a damaged PNG's error is now and then lost and the picture
        // comes back as if whole. The small work of turning it upright follows in memory.
        vips::VImage header = vips::VImage::new_from_file(
            native.constData(),
            vips::VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL)->set("fail_on", failOnFor(loader)));
        if (overLimits(header.width(), header.height(), policy))
            return {std::nullopt, tooLarge(header.width(), header.height())};
        // The whole picture in memory at 8 bits, a second time while it is turned upright.
        const qint64 whole =
            qint64(header.width()) * header.height() * std::max(3, std::min(4, header.bands()));
        const bool turned = vips_image_get_orientation(header.get_image()) > 1;
        const qint64 needed = decoderBytesOf(path, header, QByteArray(loader)) + whole * (turned ? 2 : 1);
        if (policy.memoryBytes > 0 && needed > policy.memoryBytes)
            return {std::nullopt, NeedsTooMuchMemory(needed, policy, MemoryRemedy::ConvertInStrips)};
        vips::VImage decoded = DecodeOnThisThread(ToDisplayable(header));
        if (vips_image_get_orientation(decoded.get_image()) > 1)
            decoded = DecodeOnThisThread(decoded.autorot());
        vips_error_clear();
        return {decoded, QString()};
    } catch (const vips::VError& error) {
        vips_error_clear();
        return {std::nullopt, damaged(), QString::fromUtf8(error.what()).trimmed()};
    }
}

QImage ToQImage(const vips::VImage& image)
{
    const vips::VImage rgb = ToDisplayable(image);
    vips::VImage packed = rgb;
    if (packed.bands() < 3) // a grey picture tagged sRGB: spread its grey over three bands
        packed = packed.bands() == 2 ? packed[0].bandjoin(packed[0]).bandjoin(packed[0]).bandjoin(packed[1])
                                     : packed.bandjoin(packed).bandjoin(packed);
    const bool alpha = packed.bands() == 4;
    size_t size = 0;
    void* data = packed.write_to_memory(&size);
    const int width = packed.width();
    const int height = packed.height();
    const int bands = packed.bands();
    QImage result(static_cast<const uchar*>(data), width, height, qsizetype(width) * bands,
                  alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage owned = result.copy();
    g_free(data);
    return owned;
}

vips::VImage FromQImage(const QImage& image)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage converted = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int bands = alpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(converted.width()) * bands;
    std::vector<uchar> pixels(size_t(rowBytes) * converted.height());
    for (int y = 0; y < converted.height(); ++y)
        std::memcpy(pixels.data() + rowBytes * y, converted.constScanLine(y), size_t(rowBytes));
    VipsImage* copy = vips_image_new_from_memory_copy(pixels.data(), pixels.size(), converted.width(),
                                                      converted.height(), bands, VIPS_FORMAT_UCHAR);
    if (!copy)
        throw vips::VError(TakeVipsError().toStdString());
    return vips::VImage(copy).copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

} // namespace brimvale
