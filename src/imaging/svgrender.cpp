#include "imaging/svgrender.h"

#include <QFile>
#include <cmath>
#include <librsvg/rsvg.h>

namespace brimvale
{

namespace
{

// The largest side an SVG is drawn at: a logo, not a poster.
constexpr int kLargestSvgSide = 20000;

// An open handle of the file, or nullptr; freed by the caller.
RsvgHandle* openSvg(const QString& path)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(QFile::encodeName(path).constData(), &error);
    if (error)
        g_error_free(error);
    return handle;
}

} // namespace

QSize SvgSize(const QString& path)
{
    RsvgHandle* handle = openSvg(path);
    if (!handle)
        return QSize();
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        if (hasViewBox) {
            width = viewBox.width;
            height = viewBox.height;
        }
    }
    g_object_unref(handle);
    const int w = int(std::ceil(width));
    const int h = int(std::ceil(height));
    if (w < 1 || h < 1 || w > kLargestSvgSide || h > kLargestSvgSide)
        return QSize();
    return QSize(w, h);
}

QImage RenderSvg(const QString& path, QSize size)
{
    if (size.isEmpty() || size.width() > kLargestSvgSide || size.height() > kLargestSvgSide)
        return QImage();
    RsvgHandle* handle = openSvg(path);
    if (!handle)
        return QImage();
    // Cairo's ARGB32 is Qt's premultiplied ARGB32: the same bytes, so Qt's image is drawn on directly.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_ARGB32, size.width(), size.height(), int(image.bytesPerLine()));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(size.width()), double(size.height())};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    if (error)
        g_error_free(error);
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return drawn ? image : QImage();
}

} // namespace brimvale
