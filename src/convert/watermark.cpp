#include "convert/watermark.h"

#include "imaging/imageload.h"
#include "imaging/metadata.h"

#include <QFont>
#include <QPainter>
#include <cmath>

namespace brimvale
{

std::optional<WatermarkSettings> WatermarkFromState(const SharedState& state)
{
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
        painter.rotate(-settings.angle);
        painter.drawText(QPoint(0, painter.fontMetrics().ascent()), settings.text);
    }
}

// A picture of 16 bits a sample keeps them: the text is drawn on a clear layer and laid over it.
vips::VImage markDeep(const vips::VImage& image, const WatermarkSettings& settings)
{
    QImage layer(image.width(), image.height(), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    drawMark(layer, settings);
    const vips::VImage mark =
        (FromQImage(layer) * 257)
            .cast(VIPS_FORMAT_USHORT)
            .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_RGB16));
    const vips::VImage base =
        image.bands() >= 3 ? image : image.colourspace(VIPS_INTERPRETATION_RGB16); // grey takes coloured text
    const vips::VImage over =
        base.composite2(mark, VIPS_BLEND_MODE_OVER,
                        vips::VImage::option()->set("compositing_space", VIPS_INTERPRETATION_RGB16));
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
    const QImage result =
        image.bands() == 4 || image.bands() == 2 ? canvas : canvas.convertToFormat(QImage::Format_RGB888);
    return WithMetadataOf(FromQImage(result), image);
}

} // namespace brimvale
