/*
 * Draws a text watermark and lays a logo over a picture for the conversion pipeline. Text goes
 * through a QPainter on a QImage: 8-bit pictures are drawn on directly, while 16-bit ones get a
 * transparent layer that is widened and composited with libvips. Logos are checked as PNG or SVG,
 * then PrepareLogo sizes them with LogoSizeOn, premultiplies and resizes them, and applies opacity
 * once. DrawLogo places the result with LogoOrigin. Every result gets the source image's metadata
 * back through WithMetadataOf.
 */
#include "convert/watermark.h"

#include "imaging/formats.h"
#include "imaging/imageload.h"
#include "imaging/metadata.h"
#include "imaging/pipeline.h"
#include "imaging/svgrender.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace brimvale
{

std::optional<WatermarkSettings> WatermarkFromState(const SharedState& state)
{
    // Only the x position and the angle are parsed with success flags; a failed parse of either
    // gives no settings at all.
    bool xOk = false;
    bool angleOk = false;
    WatermarkSettings settings;
    settings.text = state.WatermarkText.toText();
    settings.font = state.WatermarkFont.toText();
    settings.sizePoints = state.WatermarkSize;
    settings.color = quint32(state.WatermarkColor.toNumber());
    settings.xPercent = state.WatermarkX.toNumber(&xOk);
    settings.yPercent = state.WatermarkY;
    settings.angle = float(state.WatermarkAngle.toNumber(&angleOk));
    if (!xOk || !angleOk)
        return std::nullopt;
    return settings;
}

QPoint WatermarkOrigin(const WatermarkSettings& settings, int imageWidth, int imageHeight)
{
    // Both axes round down. For example, an image 1000 by 800 with xPercent 12.5 and yPercent 10
    // gives left floor(12.5 × 10) = 125 and top floor(8 × 10) = 80.
    const double top = std::floor(double(imageHeight) / 100.0 * settings.yPercent);
    const double left = std::floor(settings.xPercent * (double(imageWidth) / 100.0));
    return QPoint(int(left), int(top));
}

namespace
{

void drawMark(QImage& canvas, const WatermarkSettings& settings)
{
    // Points are measured at 96 dots per inch, so a size looks the same on every image.
    canvas.setDotsPerMeterX(3780);
    canvas.setDotsPerMeterY(3780);
    QFont font(settings.font);
    font.setPointSize(std::max(1, settings.sizePoints));
    // The low byte is red, the next green, the third blue; the top byte is ignored, so the colour
    // is always opaque before the painter's opacity.
    const QColor color(int(settings.color & 0xFF), int((settings.color >> 8) & 0xFF),
                       int((settings.color >> 16) & 0xFF));
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        painter.setPen(color);
        painter.setOpacity(0.5); // semi-transparent: the picture shows through the text
        painter.translate(WatermarkOrigin(settings, canvas.width(), canvas.height()));
        // Qt's y axis points down, so the negated angle turns the text counter-clockwise for a
        // positive setting.
        painter.rotate(-settings.angle);
        // The baseline sits one ascent below the origin, so the text's top edge, not its baseline,
        // lands at WatermarkOrigin.
        painter.drawText(QPoint(0, painter.fontMetrics().ascent()), settings.text);
    }
}

// A picture of 16 bits a sample keeps them: the text is drawn on a clear layer and laid over it.
vips::VImage markDeep(const vips::VImage& image, const WatermarkSettings& settings)
{
    QImage layer(image.width(), image.height(), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    drawMark(layer, settings);
    // Multiplying by 257 maps each 8-bit sample 0..255 onto 0..65535, alpha included, so the layer
    // matches the picture's 16-bit range.
    const vips::VImage mark =
        (FromQImage(layer) * 257)
            .cast(VIPS_FORMAT_USHORT)
            .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_RGB16));
    const vips::VImage base =
        image.bands() >= 3 ? image : image.colourspace(VIPS_INTERPRETATION_RGB16); // grey takes coloured text
    const vips::VImage over =
        base.composite2(mark, VIPS_BLEND_MODE_OVER,
                        vips::VImage::option()->set("compositing_space", VIPS_INTERPRETATION_RGB16));
    // This counts bands after any grey-to-RGB16 conversion; only a four-band base keeps its alpha
    // in the result.
    const bool alpha = base.bands() == 4;
    return (alpha ? over : over.extract_band(0, vips::VImage::option()->set("n", 3)))
        .cast(VIPS_FORMAT_USHORT)
        .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_RGB16));
}

} // namespace

vips::VImage WaterMarkit(const vips::VImage& image, const WatermarkSettings& settings)
{
    // The text changes the pixels, not what the file says of them (camera, date, colour profile).
    if (image.format() == VIPS_FORMAT_USHORT)
        return WithMetadataOf(markDeep(image, settings), image);
    QImage canvas = ToQImage(image).convertToFormat(QImage::Format_ARGB32);
    drawMark(canvas, settings);
    // Pictures with alpha (grey+alpha or RGBA) keep the ARGB canvas. All others drop to RGB888, so
    // a grey picture comes back as colour.
    const QImage result =
        image.bands() == 4 || image.bands() == 2 ? canvas : canvas.convertToFormat(QImage::Format_RGB888);
    return WithMetadataOf(FromQImage(result), image);
}

QSize LogoSizeOn(QSize logo, const LogoSettings& settings, QSize picture)
{
    if (logo.isEmpty() || picture.isEmpty())
        return QSize(1, 1);
    // Example: a 200 by 100 logo at 50% on a 1000 by 400 picture is 500 by 250, with fit 1. A 100
    // by 400 logo at 30% on a 1000 by 500 picture starts at 300 by 1200; fit = 500/1200 ≈ 0.417
    // then gives 125 by 500.
    double width = std::round(double(picture.width()) * settings.sizePercent / 100.0);
    double height = width * logo.height() / logo.width();
    // Never larger than the picture: a tall logo on a wide picture is held to its height.
    const double fit = std::min({1.0, picture.width() / width, picture.height() / height});
    width = std::max(1.0, std::round(width * fit));
    height = std::max(1.0, std::round(height * fit));
    // The final min guards against rounding pushing a side one pixel past the picture.
    return QSize(std::min(int(width), picture.width()), std::min(int(height), picture.height()));
}

QPoint LogoOrigin(const LogoSettings& settings, QSize mark, QSize picture)
{
    // The margin is taken from the shorter side, so it is the same number of pixels on both axes.
    const int margin =
        int(std::floor(std::min(picture.width(), picture.height()) * double(settings.marginPercent) / 100.0));
    // The anchor's number is read row by row across the grid: 0 is top-left, 4 the centre, 8
    // bottom-right.
    const int column = int(settings.anchor) % 3;
    const int row = int(settings.anchor) / 3;
    // The same rule on both axes: the near edge, the middle, or the far edge, less the margin.
    const auto along = [margin](int cell, int extent, int size) {
        const int room = std::max(0, extent - size);
        const int at = cell == 0 ? margin : cell == 1 ? room / 2 : room - margin;
        // The clamp keeps a margin larger than the free room from pushing the mark off the
        // picture. Example: on a 1000 by 600 picture with a 5% margin (30 pixels), a 200 by 100
        // mark at anchor 8 lands at (770, 470).
        return std::clamp(at, 0, room);
    };
    return QPoint(along(column, picture.width(), mark.width()), along(row, picture.height(), mark.height()));
}

namespace
{

// The largest logo file read, in pixels: a logo is small; a huge one is refused rather than decoded.
constexpr double kLargestLogoPixels = 100e6;

enum class LogoKind { Unknown, Png, Svg };

LogoKind logoKindOf(const QString& path, const QByteArray& head)
{
    const FormatInfo* format = FormatOfContent(head);
    // The content signature is checked first, so a PNG is accepted whatever its file name.
    if (format && format->format == OutputFormat::Png)
        return LogoKind::Png;
    // SVG has no fixed signature: text starting with a tag (after a byte-order mark or spaces), or a
    // gzipped SVG, named as one.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QByteArray text = (head.startsWith("\xEF\xBB\xBF") ? head.mid(3) : head).trimmed();
    if ((suffix == QLatin1String("svg") && text.startsWith('<')) ||
        (suffix == QLatin1String("svgz") && head.startsWith("\x1F\x8B")))
        return LogoKind::Svg;
    return LogoKind::Unknown;
}

} // namespace

std::optional<vips::VImage> PrepareLogo(const LogoSettings& settings, QSize picture, bool deep,
                                        QString* problem)
{
    const QString name = QFileInfo(settings.path).fileName();
    QFile file(settings.path);
    if (!QFileInfo(settings.path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *problem = QCoreApplication::translate("Watermark", "the logo %1 cannot be read").arg(name);
        return std::nullopt;
    }
    // The first 64 bytes are enough for the PNG signature and the start of an SVG's text; the file
    // is closed before libvips opens it by name.
    const LogoKind kind = logoKindOf(settings.path, file.read(64));
    file.close();
    if (kind == LogoKind::Unknown) {
        *problem =
            QCoreApplication::translate("Watermark", "the logo %1 is not a PNG or SVG picture").arg(name);
        return std::nullopt;
    }
    const QByteArray native = QFile::encodeName(settings.path);
    const LoadResult prepared = RunVipsStep([&] {
        vips::VImage logo;
        QSize size;
        if (kind == LogoKind::Png) {
            logo = vips::VImage::pngload(native.constData());
            // The size limit is checked before anything is sized or drawn from the PNG.
            if (double(logo.width()) * logo.height() > kLargestLogoPixels)
                throw vips::VError("logo too large");
            size = LogoSizeOn(QSize(logo.width(), logo.height()), settings, picture);
        } else {
            // Drawn at the size it is shown at, so its edges stay sharp; the resize below is then none.
            const QSize declared = SvgSize(settings.path);
            size = LogoSizeOn(declared, settings, picture);
            // An SVG with no declared size is not drawn and falls into the error below.
            const QImage drawn = declared.isEmpty() ? QImage() : RenderSvg(settings.path, size);
            if (drawn.isNull())
                throw vips::VError("SVG logo cannot be drawn");
            logo = FromQImage(drawn);
        }
        // A logo without alpha gets a fully opaque one; extracting four bands then leaves exactly
        // RGB plus alpha.
        logo = logo.colourspace(VIPS_INTERPRETATION_sRGB);
        if (!logo.has_alpha())
            logo = logo.bandjoin_const({255});
        logo = logo.extract_band(0, vips::VImage::option()->set("n", 4));
        vips::VImage work = logo.cast(VIPS_FORMAT_FLOAT).premultiply();
        // Separate horizontal and vertical scales make the output exactly the size LogoSizeOn
        // chose, even when rounding bends the proportions slightly.
        work = work.resize(double(size.width()) / work.width(),
                           vips::VImage::option()
                               ->set("vscale", double(size.height()) / work.height())
                               ->set("kernel", VIPS_KERNEL_LANCZOS3));
        work = work.unpremultiply();
        const double opacity = settings.opacityPercent / 100.0;
        const double scale = deep ? 257.0 : 1.0;
        // Example: at 40% opacity an opaque 8-bit alpha of 255 becomes 102; when deep, colour and
        // alpha are first widened by 257, giving 26214.
        work = (work * std::vector<double>{scale, scale, scale, scale * opacity})
                   .cast(deep ? VIPS_FORMAT_USHORT : VIPS_FORMAT_UCHAR);
        return work
            .copy(vips::VImage::option()->set("interpretation",
                                              deep ? VIPS_INTERPRETATION_RGB16 : VIPS_INTERPRETATION_sRGB))
            .copy_memory();
    });
    // Any failure inside the step, including the size and drawing errors above, is reported to the
    // user with the same unreadable-logo message.
    if (!prepared.image) {
        *problem = QCoreApplication::translate("Watermark", "the logo %1 cannot be read").arg(name);
        return std::nullopt;
    }
    return prepared.image;
}

vips::VImage DrawLogo(const vips::VImage& image, const vips::VImage& logo, const LogoSettings& settings)
{
    const bool deep = image.format() == VIPS_FORMAT_USHORT;
    const VipsInterpretation space = deep ? VIPS_INTERPRETATION_RGB16 : VIPS_INTERPRETATION_sRGB;
    const QSize picture(image.width(), image.height());
    const QPoint at = LogoOrigin(settings, QSize(logo.width(), logo.height()), picture);
    const vips::VImage base = image.bands() >= 3 ? image : image.colourspace(space);
    const bool alpha = base.bands() == 4;
    // Embedding pads the logo with zero pixels to the picture's size; their zero alpha leaves the
    // picture untouched outside the logo.
    const vips::VImage placed = logo.embed(at.x(), at.y(), picture.width(), picture.height());
    const vips::VImage over = base.composite2(placed, VIPS_BLEND_MODE_OVER,
                                              vips::VImage::option()->set("compositing_space", space));
    // The composite always carries an alpha band; it is dropped again unless the base had one, and
    // the format returns to the picture's depth.
    const vips::VImage result = (alpha ? over : over.extract_band(0, vips::VImage::option()->set("n", 3)))
                                    .cast(deep ? VIPS_FORMAT_USHORT : VIPS_FORMAT_UCHAR)
                                    .copy(vips::VImage::option()->set("interpretation", space));
    return WithMetadataOf(result, image);
}

} // namespace brimvale
