/*
 * Applies the watermark section's correction rules to its boxes and moves the font and box values
 * into the shared state. It can also read the font values back from that state.
 */
#include "options/watermarkcapture.h"

namespace brimvale
{

QString AngleAfterRule(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const double angle = typed.trimmed().toDouble(&ok);
    // Only text that parses as a number above 359 is reset: "360" and "359.5" become "0". "-20" or
    // text that does not parse is returned as typed, untrimmed.
    return ok && angle > 359 ? QStringLiteral("0") : typed;
}

QString PositionAfterRule(const QString& typed)
{
    return typed.trimmed().isEmpty() ? QStringLiteral("0") : typed;
}

FontChoice DefaultWatermarkFont()
{
    return FontChoice{QStringLiteral("Arial"), 12, false, false, 0};
}

FontChoice WatermarkFontFromState(const SharedState& state)
{
    FontChoice font;
    font.family = state.WatermarkFont.toText();
    font.pointSize = state.WatermarkSize;
    // Bold and italic are kept as numbers, so any nonzero value reads as set.
    font.bold = state.WatermarkBold.toNumber() != 0;
    font.italic = state.WatermarkItalic.toNumber() != 0;
    font.color = quint32(state.WatermarkColor.toNumber());
    return font;
}

WatermarkBoxes CaptureWatermark(SharedState& state, const FontChoice& font, const WatermarkBoxes& boxes)
{
    WatermarkBoxes shown = boxes;
    shown.x = PositionAfterRule(boxes.x);
    shown.y = PositionAfterRule(boxes.y);
    shown.angle = AngleAfterRule(boxes.angle);

    state.WatermarkOn = true;
    state.WatermarkFont = font.family;
    state.WatermarkSize = Value(font.pointSize).toInt32(); // half-way sizes go to the even neighbour
    state.WatermarkBold = font.bold ? 1 : 0;
    state.WatermarkColor = double(font.color);
    state.WatermarkItalic = font.italic ? 1 : 0;
    state.WatermarkText = boxes.text;
    state.WatermarkX = shown.x;
    // Y is stored as a whole number while X stays text; a Y such as "5a" or "12.5" fails toInt and
    // is stored as 0.
    state.WatermarkY = qint16(shown.y.trimmed().toInt());
    state.WatermarkAngle = shown.angle;
    return shown;
}

} // namespace brimvale
