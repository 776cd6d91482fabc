#include "imaging/jpegwriter.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

// libvips' own brings a picture's EXIF block up to date with its header (size, orientation, resolution,
// the tags set or removed one by one); each of its writers calls it before embedding the block. It is
// exported but not in the public headers, so it is declared here; the writer's tests compare the block
// with the one libvips' JPEG writer embeds, byte for byte.
extern "C" int vips__exif_update(VipsImage* image);

namespace brimvale
{

namespace
{

// The quantisation table N. Robidoux tuned for photographs, in natural order. It spends fewer bits than
// the standard tables on the highest frequencies and more on the middle ones; the quality number scales
// it as it scales the standard tables.
constexpr unsigned int kRobidoux[DCTSIZE2] = {16, 16, 16,  18,  25,  37,  56,  85,  //
                                              16, 17, 20,  27,  34,  40,  53,  75,  //
                                              16, 20, 24,  31,  43,  62,  91,  135, //
                                              18, 27, 31,  40,  53,  74,  106, 156, //
                                              25, 34, 43,  53,  69,  94,  131, 189, //
                                              37, 40, 62,  74,  94,  124, 169, 238, //
                                              56, 53, 91,  106, 131, 169, 226, 311, //
                                              85, 75, 135, 156, 189, 238, 311, 418};

// Above this quality colour keeps its full resolution, as in libvips' own writer: a file asked to be
// that good should not lose colour detail to save bytes.
constexpr int kFullColourQuality = 90;

// The most data one marker holds (its length field counts itself).
constexpr qsizetype kLargestMarker = 65533;

struct Encoder {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    jpeg_destination_mgr destination{};
    QByteArray out;
    std::vector<JSAMPROW> rows;
    char message[JMSG_LENGTH_MAX] = {};
};

Encoder& encoderOf(j_compress_ptr cinfo)
{
    return *static_cast<Encoder*>(cinfo->client_data);
}

// libjpeg's errors end its work: back to the last setjmp() with the words kept.
[[noreturn]] void giveUpEncoding(j_common_ptr cinfo)
{
    Encoder& encoder = *static_cast<Encoder*>(cinfo->client_data);
    (*cinfo->err->format_message)(cinfo, encoder.message);
    std::longjmp(encoder.jump, 1);
}

// Warnings go nowhere: libjpeg would print them on the standard error.
void keepQuiet(j_common_ptr) {}

void startOutput(j_compress_ptr cinfo)
{
    Encoder& encoder = encoderOf(cinfo);
    encoder.out.resize(1 << 16);
    encoder.destination.next_output_byte = reinterpret_cast<JOCTET*>(encoder.out.data());
    encoder.destination.free_in_buffer = size_t(encoder.out.size());
}

// Called when the buffer is full: it doubles.
boolean growOutput(j_compress_ptr cinfo)
{
    Encoder& encoder = encoderOf(cinfo);
    const qsizetype used = encoder.out.size();
    encoder.out.resize(used * 2);
    encoder.destination.next_output_byte = reinterpret_cast<JOCTET*>(encoder.out.data() + used);
    encoder.destination.free_in_buffer = size_t(used);
    return TRUE;
}

void endOutput(j_compress_ptr cinfo)
{
    Encoder& encoder = encoderOf(cinfo);
    encoder.out.resize(encoder.out.size() - qsizetype(encoder.destination.free_in_buffer));
}

// libvips hands the picture over in strips, top to bottom, computed on its worker threads; only the
// strip in hand is in memory.
int writeStrip(VipsRegion* region, VipsRect* area, void* data)
{
    Encoder& encoder = *static_cast<Encoder*>(data);
    if (encoder.rows.size() < size_t(area->height))
        encoder.rows.resize(size_t(area->height));
    for (int i = 0; i < area->height; ++i)
        encoder.rows[size_t(i)] = VIPS_REGION_ADDR(region, 0, area->top + i);
    if (setjmp(encoder.jump))
        return -1;
    JDIMENSION written = 0;
    while (written < JDIMENSION(area->height))
        written += jpeg_write_scanlines(&encoder.cinfo, encoder.rows.data() + written,
                                        JDIMENSION(area->height) - written);
    return 0;
}

[[noreturn]] void giveUp(Encoder& encoder)
{
    jpeg_destroy_compress(&encoder.cinfo);
    if (encoder.message[0] == '\0')
        throw vips::VError(); // the pixels could not be made: libvips says why
    throw vips::VError(std::string("JPEG: ") + encoder.message);
}

QByteArray blobOf(const vips::VImage& image, const char* field)
{
    if (image.get_typeof(field) != VIPS_TYPE_BLOB)
        return QByteArray();
    size_t length = 0;
    const void* data = image.get_blob(field, &length);
    return QByteArray(static_cast<const char*>(data), qsizetype(length));
}

// The markers libvips' writer embeds, in its order: EXIF (brought up to date, and made afresh when the
// picture has none), XMP, IPTC; the colour profile follows. A block too large for one marker is left
// out, as libvips leaves it out.
struct Markers {
    QByteArray exif;
    QByteArray xmp;
    QByteArray iptc;
    QByteArray profile;
};

Markers markersOf(const vips::VImage& image)
{
    Markers markers;
    vips::VImage updated = image.copy();
    if (vips__exif_update(updated.get_image()) != 0)
        throw vips::VError();
    markers.exif = blobOf(updated, VIPS_META_EXIF_NAME);
    markers.xmp = blobOf(image, VIPS_META_XMP_NAME);
    // libvips holds XMP without the name a JPEG marker opens with; a marker without it is no XMP.
    static const QByteArray xmpName("http://ns.adobe.com/xap/1.0/", 29); // with its closing zero byte
    if (!markers.xmp.isEmpty() && !markers.xmp.startsWith(xmpName))
        markers.xmp.prepend(xmpName);
    markers.iptc = blobOf(image, VIPS_META_IPTC_NAME);
    markers.profile = blobOf(image, VIPS_META_ICC_NAME);
    return markers;
}

void writeMarker(j_compress_ptr cinfo, int code, const QByteArray& data)
{
    if (!data.isEmpty() && data.size() <= kLargestMarker)
        jpeg_write_marker(cinfo, code, reinterpret_cast<const JOCTET*>(data.constData()),
                          unsigned(data.size()));
}

bool handled(const vips::VImage& image)
{
    if (image.format() != VIPS_FORMAT_UCHAR || image.coding() != VIPS_CODING_NONE)
        return false;
    const VipsInterpretation kind = image.interpretation();
    return (image.bands() == 3 && (kind == VIPS_INTERPRETATION_sRGB || kind == VIPS_INTERPRETATION_RGB)) ||
           (image.bands() == 1 && kind == VIPS_INTERPRETATION_B_W);
}

} // namespace

std::optional<QByteArray> EncodeCompactJpeg(const vips::VImage& image, int quality, bool strip)
{
    if (!handled(image))
        return std::nullopt;
    const Markers markers = strip ? Markers() : markersOf(image);
    const int scale = jpeg_quality_scaling(std::clamp(quality, 1, 100));

    // Everything libjpeg touches lives on the heap, so nothing on this frame changes between a setjmp()
    // and the longjmp() back to it.
    const auto encoder = std::make_unique<Encoder>();
    jpeg_compress_struct* cinfo = &encoder->cinfo;
    cinfo->err = jpeg_std_error(&encoder->errors);
    encoder->errors.error_exit = giveUpEncoding;
    encoder->errors.output_message = keepQuiet;
    cinfo->client_data = encoder.get();
    if (setjmp(encoder->jump))
        giveUp(*encoder);
    jpeg_create_compress(cinfo);
    encoder->destination.init_destination = startOutput;
    encoder->destination.empty_output_buffer = growOutput;
    encoder->destination.term_destination = endOutput;
    cinfo->dest = &encoder->destination;

    cinfo->image_width = JDIMENSION(image.width());
    cinfo->image_height = JDIMENSION(image.height());
    cinfo->input_components = image.bands();
    cinfo->in_color_space = image.bands() == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(cinfo);
    // The standard tables scaled for the quality first; brightness then takes the photographic table.
    // Colour takes it too where it is kept at half resolution; kept at full resolution, colour keeps
    // the standard table, whose coarser steps there save bytes on detail nobody sees (at quality 95
    // about an eighth of the file, at the same look).
    jpeg_set_quality(cinfo, std::clamp(quality, 1, 100), TRUE);
    jpeg_add_quant_table(cinfo, 0, kRobidoux, scale, TRUE);
    if (quality < kFullColourQuality) {
        jpeg_add_quant_table(cinfo, 1, kRobidoux, scale, TRUE);
    } else {
        for (int i = 0; i < cinfo->num_components; ++i)
            cinfo->comp_info[i].h_samp_factor = cinfo->comp_info[i].v_samp_factor = 1;
    }
    cinfo->optimize_coding = TRUE;
    // libvips' writer puts no JFIF block in its files; neither does this one, so both carry the same.
    cinfo->write_JFIF_header = FALSE;
    jpeg_simple_progression(cinfo);
    jpeg_start_compress(cinfo, TRUE);
    if (!strip) {
        writeMarker(cinfo, JPEG_APP0 + 1, markers.exif);
        writeMarker(cinfo, JPEG_APP0 + 1, markers.xmp);
        writeMarker(cinfo, JPEG_APP0 + 13, markers.iptc);
        if (!markers.profile.isEmpty())
            jpeg_write_icc_profile(cinfo, reinterpret_cast<const JOCTET*>(markers.profile.constData()),
                                   unsigned(markers.profile.size()));
    }

    if (vips_sink_disc(image.get_image(), writeStrip, encoder.get()) != 0)
        giveUp(*encoder);
    // The strips' own setjmp() is gone with their frames: the end of the file comes back here.
    if (setjmp(encoder->jump))
        giveUp(*encoder);
    jpeg_finish_compress(cinfo);
    jpeg_destroy_compress(cinfo);
    return std::move(encoder->out);
}

} // namespace brimvale
