/*
 * Paints the program's pictures with QPainter: button faces, their glyphs, the logo and
 * application icon, the title and bottom banners, the viewer placeholders and the splash
 * background. Each public function makes a transparent canvas holding a device-pixel ratio, draws
 * in logical pixels and returns the image. Small shapes are described once on a fixed design grid,
 * 24 units for glyphs and 100 for the logo, which DesignGrid maps onto the target box so one
 * description serves any size. Painted words go through the "Artwork" translation context and are
 * shrunk to fit their box, since a translation may run longer than the English.
 */
#include "artwork.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brimvale::artwork
{
namespace
{

// ---------------------------------------------------------------------------
// Palette: dark slate surfaces, one teal accent, warm yellow for suns.
// ---------------------------------------------------------------------------
constexpr QRgb kDeep = 0xff111a21;       // darkest surface
constexpr QRgb kSlate = 0xff1b2730;      // window surface
constexpr QRgb kSlateMid = 0xff24333d;   // raised surface (buttons)
constexpr QRgb kSlateHigh = 0xff2e4250;  // hovered surface
constexpr QRgb kEdge = 0xff3a4f5b;       // quiet borders
constexpr QRgb kTeal = 0xff26a69a;       // accent
constexpr QRgb kTealBright = 0xff4dd6c4; // accent on dark surfaces
constexpr QRgb kTealPale = 0xff8cf0e2;   // accent when highlighted
constexpr QRgb kTealDeep = 0xff156b64;   // accent in shadow
constexpr QRgb kText = 0xffe4edef;       // primary text
constexpr QRgb kTextDim = 0xff93a8b0;    // secondary text
// The sun colour is shared by the day scene and the logo; kStop colours the Cancel glyph and the
// highlighted close button.
constexpr QRgb kSun = 0xfff4bd4f;
constexpr QRgb kStop = 0xffe25b5f;

// Only the alpha is replaced, e.g. withAlpha(kTeal, 70) is the title glow's centre: the same teal
// at about a quarter opacity.
QColor withAlpha(QRgb rgb, int alpha)
{
    QColor c(rgb);
    c.setAlpha(alpha);
    return c;
}

// A transparent image of `size` logical pixels holding `ratio` device pixels for each: a painter on it
// draws in logical coordinates, and the screen shows the result pixel for pixel.
QImage makeCanvas(QSize size, qreal ratio)
{
    // Device size is the logical size times the ratio, rounded: 122x29 at ratio 1.5 becomes
    // 183x44, since 43.5 rounds up.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, a painter opened on the image scales by it, so all drawing below uses
    // logical coordinates.
    image.setDevicePixelRatio(ratio);
    // A new QImage starts with undefined pixels; filling it with transparent makes every unpainted
    // area see-through.
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& p)
{
    // Antialiasing matters most on the fractional coordinates the design grids produce.
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QFont uiFont(int pixelSize, bool bold = false)
{
    // The family is asked for by name; if it is not installed, Qt substitutes another font.
    QFont font(QStringLiteral("Liberation Sans"));
    // Sizes below 1 are raised to 1, since QFont does not take a non-positive pixel size.
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The words painted into a picture, in the user's language.
QString said(const char* text)
{
    // The "Artwork" context matches the QT_TRANSLATE_NOOP markers in this file, so the marked
    // labels are found in the translation files at paint time.
    return QCoreApplication::translate("Artwork", text);
}

// `font` made smaller, down to `smallest` pixels, until `text` fits `width`: a translation may run
// longer than the English the picture was drawn for.
QFont fittedFont(QFont font, const QString& text, qreal width, int smallest)
{
    // Steps down one pixel per pass and stops at `smallest` even if the text still overflows: a 12
    // px label that fits at 9 px ends at 9, while one that would need 7 stops at 8 and may overrun
    // its box.
    while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QPen strokePen(const QColor& color, qreal width)
{
    // Round caps and joins keep the ends and corners of thick strokes soft on the small grids.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Maps a square box onto a units x units design grid for the duration of a
// scope, so small pictures can be described once in round numbers and drawn
// at any size. Pen widths scale along with the shapes.
class DesignGrid
{
  public:
    // Saving first lets the destructor's restore undo both translate and scale; a 24-unit grid on
    // an 18 px box scales by 0.75, so a 1.8-unit pen draws 1.35 px wide.
    DesignGrid(QPainter& p, const QRectF& box, qreal units) : m_painter(p)
    {
        m_painter.save();
        m_painter.translate(box.topLeft());
        m_painter.scale(box.width() / units, box.height() / units);
    }
    ~DesignGrid() { m_painter.restore(); }
    // A copy would restore the painter a second time and undo state the caller saved.
    DesignGrid(const DesignGrid&) = delete;
    DesignGrid& operator=(const DesignGrid&) = delete;

  private:
    QPainter& m_painter;
};

// ---------------------------------------------------------------------------
// Arrows
// ---------------------------------------------------------------------------
void drawArrowHead(QPainter& p, QPointF tip, QPointF dir, qreal head, const QColor& color)
{
    // The normal is dir turned by 90 degrees; dir has to be a unit vector, or the head's width
    // would scale with its length.
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = tip - dir * head;
    // Each side of the base lies 0.62 of the head length from the shaft, so a 6-unit head is about
    // 7.4 units wide.
    const QPolygonF triangle{tip, base + normal * head * 0.62, base - normal * head * 0.62};
    // A thin outline in the fill colour, 0.08 of the head length, softens the triangle's sharp
    // corners.
    p.setPen(strokePen(color, head * 0.08));
    p.setBrush(color);
    p.drawPolygon(triangle);
}

void drawArrow(QPainter& p, QPointF from, QPointF to, qreal width, qreal head, const QColor& color)
{
    const QLineF line(from, to);
    // Requires from and to to differ, since the direction is divided by the line's length.
    const QPointF dir = (to - from) / line.length();
    // Stop the shaft inside the head so its round cap never pokes past the tip.
    p.setPen(strokePen(color, width));
    // Only the line is stroked; the head below sets its own brush.
    p.setBrush(Qt::NoBrush);
    p.drawLine(from, to - dir * head * 0.7);
    drawArrowHead(p, to, dir, head, color);
}

// Circular arrow around centre; angles in degrees, counter-clockwise positive
// (QPainter's convention). The head sits at the end of the sweep.
void drawArcArrow(QPainter& p, QPointF centre, qreal radius, qreal startDeg, qreal sweepDeg, qreal width,
                  qreal head, const QColor& color)
{
    const QRectF circle(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
    // Shorten the arc so the head, not the line, forms the end.
    const qreal headDeg = head * 0.55 / radius * 180.0 / std::numbers::pi;
    // headDeg turns the head's arc length (0.55 of its size) into degrees: head 7 on radius 7.5
    // gives 7 x 0.55 / 7.5 x 57.3, about 29.4 degrees. sign makes the shortening go back toward
    // the start for clockwise sweeps too.
    const qreal sign = sweepDeg < 0 ? -1.0 : 1.0;
    QPainterPath arc;
    // Starting the path on the circle keeps it from drawing a line in from the origin.
    arc.arcMoveTo(circle, startDeg);
    arc.arcTo(circle, startDeg, sweepDeg - sign * headDeg);
    p.setPen(strokePen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);

    // The head's anchor angle stops a fifth of headDeg short of the full sweep, so the head
    // overlaps the shortened arc's end.
    const qreal endRad = (startDeg + sweepDeg - sign * headDeg * 0.2) * std::numbers::pi / 180.0;
    // Screen y grows downward, so the sine is subtracted to keep QPainter's counter-clockwise
    // angles.
    const QPointF onCircle(centre.x() + radius * std::cos(endRad), centre.y() - radius * std::sin(endRad));
    // The derivative of (cos, -sin) with respect to the angle, times sign: a unit tangent pointing
    // the way the arc sweeps.
    const QPointF tangent(-std::sin(endRad) * sign, -std::cos(endRad) * sign);
    // The tip is pushed 0.45 of the head length further along the tangent, past the anchor point.
    drawArrowHead(p, onCircle + tangent * head * 0.45, tangent, head, color);
}

// ---------------------------------------------------------------------------
// Little landscapes: the recurring "photo" motif
// ---------------------------------------------------------------------------
struct Scenery {
    QRgb skyTop;
    QRgb skyBottom;
    QRgb sun;
    QRgb farHills;
    QRgb nearHills;
};

// Index 0 is used by the default placeholder and the folder's front photo, 1 and 2 by the folder's
// two tilted photos.
constexpr std::array<Scenery, 3> kSceneries{{
    {0xff7cc8e0, 0xffd6f1ee, kSun, 0xff5cb8ad, 0xff1c857a},       // clear day
    {0xfff0a35e, 0xfffbe0b2, 0xfffff4d6, 0xffc76d5b, 0xff7a3a4b}, // sunset
    {0xff27365f, 0xff55679e, 0xfff2f4ff, 0xff41557f, 0xff1d2946}, // night
}};

void drawLandscape(QPainter& p, const QRectF& r, const Scenery& scene)
{
    p.save();
    // IntersectClip keeps any clip the caller already set while stopping the hills and sun from
    // spilling outside r.
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(Qt::NoPen);

    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(scene.skyTop));
    sky.setColorAt(1.0, QColor(scene.skyBottom));
    p.fillRect(r, sky);

    const qreal w = r.width();
    const qreal h = r.height();
    // at maps fractions of r to points, so the scene scales with any rectangle: at(0.5, 0.5) is
    // r's centre.
    auto at = [&](qreal fx, qreal fy) { return QPointF(r.left() + fx * w, r.top() + fy * h); };

    p.setBrush(QColor(scene.sun));
    // The sun's radius is 11% of the shorter side, so it stays round on wide or tall rectangles.
    const qreal sunRadius = std::min(w, h) * 0.11;
    p.drawEllipse(at(0.74, 0.28), sunRadius, sunRadius);

    // The far ridge is filled first; the near hills painted after it cover its lower part.
    QPainterPath far;
    far.moveTo(at(0.0, 0.78));
    far.lineTo(at(0.22, 0.5));
    far.lineTo(at(0.36, 0.64));
    far.lineTo(at(0.58, 0.38));
    far.lineTo(at(0.84, 0.66));
    far.lineTo(at(1.0, 0.56));
    far.lineTo(at(1.0, 1.0));
    far.lineTo(at(0.0, 1.0));
    far.closeSubpath();
    p.setBrush(QColor(scene.farHills));
    p.drawPath(far);

    // Two quadratic curves give the near hills a rolling edge instead of the far ridge's straight
    // peaks.
    QPainterPath near;
    near.moveTo(at(0.0, 0.86));
    near.quadTo(at(0.28, 0.62), at(0.5, 0.8));
    near.quadTo(at(0.72, 0.96), at(1.0, 0.74));
    near.lineTo(at(1.0, 1.0));
    near.lineTo(at(0.0, 1.0));
    near.closeSubpath();
    p.setBrush(QColor(scene.nearHills));
    p.drawPath(near);

    // Restoring drops the clip, so later drawing can reach outside r again.
    p.restore();
}

// A printed photo: white border, soft shadow, landscape inside, optionally tilted.
void drawPhoto(QPainter& p, const QRectF& r, const Scenery& scene, qreal angleDeg = 0.0)
{
    p.save();
    // Translating to the centre before rotating tilts the photo in place; local is r re-expressed
    // around the new origin.
    p.translate(r.center());
    p.rotate(angleDeg);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());

    p.setPen(Qt::NoPen);
    // Three translucent rounded rects, 1.5 units lower and each one unit larger than the next,
    // overlap into a shadow that is darkest under the photo and fades outward.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 22));
        p.drawRoundedRect(local.translated(0, 1.5).adjusted(-i, -i + 1, i, i), 3 + i, 3 + i);
    }
    p.setBrush(QColor(0xfff7fafa));
    p.drawRoundedRect(local, 3, 3);

    // The border is 7% of the shorter side but at least 2: a 115x84 photo gets about 5.9, a 20x20
    // one gets 2.
    const qreal border = std::max(2.0, std::min(r.width(), r.height()) * 0.07);
    drawLandscape(p, local.adjusted(border, border, -border, -border), scene);
    p.restore();
}

// ---------------------------------------------------------------------------
// Glyphs for buttons, drawn on a 24x24 grid in a single colour
// ---------------------------------------------------------------------------
enum class Glyph { Folder, Photo, Reset, Eye, Crop, Sliders, Shrink, Monitor, Stop, Copy };

void glyphFolder(QPainter& p, const QColor& c)
{
    QPainterPath tab;
    tab.addRoundedRect(QRectF(3, 5, 8, 6), 1.6, 1.6);
    QPainterPath body;
    body.addRoundedRect(QRectF(3, 8, 18, 11.5), 2, 2);
    // Uniting tab and body gives one outline, so the stroke shows no seam where the two shapes
    // overlap.
    const QPainterPath shape = body.united(tab);
    p.setBrush(withAlpha(c.rgb(), 60));
    p.setPen(strokePen(c, 1.8));
    p.drawPath(shape);
    // The cross line marks the front edge of the folder's opening, just under the tab.
    p.drawLine(QPointF(3.5, 11), QPointF(20.5, 11));
}

void glyphPhoto(QPainter& p, const QColor& c)
{
    const QRectF frame(3, 4.5, 18, 15);
    p.setPen(strokePen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 2.5, 2.5);

    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The last two points run along the bottom at the same height, giving the hills a flat base
    // inside the frame.
    const QPolygonF hills{QPointF(4.5, 18.5), QPointF(10, 11.5),   QPointF(13.5, 15),
                          QPointF(16, 12.5),  QPointF(19.5, 16.5), QPointF(19.5, 18.5)};
    p.drawPolygon(hills);
    p.drawEllipse(QPointF(15.8, 8.6), 1.8, 1.8);
}

// Starts at 165 degrees and sweeps 285, leaving a 75-degree gap; the head ends the sweep.
void glyphReset(QPainter& p, const QColor& c)
{
    // Counter-clockwise arrow: "go back to how it was".
    drawArcArrow(p, QPointF(12, 12.5), 7.5, 165, 285, 2.1, 7.0, c);
}

void glyphEye(QPainter& p, const QColor& c)
{
    QPainterPath lid;
    lid.moveTo(2, 12);
    lid.cubicTo(5.5, 5.5, 18.5, 5.5, 22, 12);
    lid.cubicTo(18.5, 18.5, 5.5, 18.5, 2, 12);
    p.setPen(strokePen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);

    QPainterPath iris;
    // OddEvenFill leaves the overlap of the two circles empty, so the inner circle becomes a hole:
    // a ring of radius 3.8 around a 1.4 pupil.
    iris.setFillRule(Qt::OddEvenFill);
    iris.addEllipse(QPointF(12, 12), 3.8, 3.8);
    iris.addEllipse(QPointF(12, 12), 1.4, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(iris);
}

void glyphCrop(QPainter& p, const QColor& c)
{
    p.setPen(strokePen(c, 2.0));
    p.setBrush(Qt::NoBrush);
    // Two L-shaped strokes, one opening up-right and one down-left, cross to form the crop
    // corners.
    p.drawPolyline(QPolygonF{QPointF(6.5, 2.5), QPointF(6.5, 17.5), QPointF(21.5, 17.5)});
    p.drawPolyline(QPolygonF{QPointF(2.5, 6.5), QPointF(17.5, 6.5), QPointF(17.5, 21.5)});
    p.setPen(strokePen(withAlpha(c.rgb(), 150), 1.4));
    // The fainter diagonal (alpha 150) reads as the cut line inside the crop.
    p.drawLine(QPointF(9.5, 14.5), QPointF(14.5, 9.5));
}

void glyphSliders(QPainter& p, const QColor& c)
{
    // Each knob sits at a different x, so the three sliders read as set to different values.
    constexpr std::array<QPointF, 3> knobs{QPointF(15, 6), QPointF(8, 12), QPointF(13.5, 18)};
    // The pen is set again on each pass because drawing the previous knob switched it off.
    for (const QPointF& knob : knobs) {
        p.setPen(strokePen(c, 1.8));
        p.drawLine(QPointF(3, knob.y()), QPointF(21, knob.y()));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(knob, 2.9, 2.9);
    }
}

void glyphShrink(QPainter& p, const QColor& c)
{
    // A large frame collapsing into a small photo: the core idea of the program.
    p.setPen(strokePen(withAlpha(c.rgb(), 170), 1.6));
    // The outer frame stays hollow, so only the small photo and the arrow are solid.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(2.5, 12, 9.5, 9.5), 2, 2);
    // The arrow runs from the large frame's top-right corner toward the small photo, showing the
    // shrink.
    drawArrow(p, QPointF(19.5, 4.5), QPointF(13, 11), 2.0, 5.5, c);
}

void glyphMonitor(QPainter& p, const QColor& c)
{
    p.setPen(strokePen(c, 1.8));
    p.setBrush(withAlpha(c.rgb(), 55));
    // The translucent fill gives the screen a tint while the outline stays full strength.
    p.drawRoundedRect(QRectF(2.5, 3.5, 19, 13), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(12, 17), QPointF(12, 20));
    p.drawLine(QPointF(7.5, 20.5), QPointF(16.5, 20.5));
    // Corner marks hint at "grab what is on the screen".
    p.setPen(strokePen(c, 1.4));
    // Four small corner brackets, one per corner of the screen area.
    p.drawPolyline(QPolygonF{QPointF(6, 9), QPointF(6, 7), QPointF(8, 7)});
    p.drawPolyline(QPolygonF{QPointF(16, 7), QPointF(18, 7), QPointF(18, 9)});
    p.drawPolyline(QPolygonF{QPointF(18, 11), QPointF(18, 13), QPointF(16, 13)});
    p.drawPolyline(QPolygonF{QPointF(8, 13), QPointF(6, 13), QPointF(6, 11)});
}

void glyphStop(QPainter& p, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    // A white rounded square on the filled disc: the stop sign shape.
    p.setBrush(QColor(Qt::white));
    p.drawRoundedRect(QRectF(8, 8, 8, 8), 1.5, 1.5);
}

void glyphCopy(QPainter& p, const QColor& c)
{
    const QRectF back(8.5, 3, 12.5, 14.5);
    const QRectF front(3, 7.5, 12.5, 14.5);
    // Hide the part of the back sheet that lies under the front one.
    QPainterPath visible;
    // The clip is the whole 24-unit grid minus the front sheet grown by 1.2 on each side, which
    // also leaves a gap between the two outlines.
    visible.addRect(QRectF(0, 0, 24, 24));
    QPainterPath covered;
    covered.addRect(front.adjusted(-1.2, -1.2, 1.2, 1.2));
    p.save();
    // IntersectClip combines with the caller's clip rather than replacing it.
    p.setClipPath(visible.subtracted(covered), Qt::IntersectClip);
    p.setPen(strokePen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(back, 2, 2);
    // Restoring drops the clip before the front sheet, which has to be drawn in full.
    p.restore();

    p.setPen(strokePen(c, 1.8));
    p.setBrush(withAlpha(c.rgb(), 60));
    p.drawRoundedRect(front, 2, 2);
}

void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& color)
{
    // The grid lives until the function returns, so every glyph draws in 24-unit coordinates and
    // the painter is restored afterwards.
    const DesignGrid grid(p, box, 24);
    switch (glyph) {
    case Glyph::Folder:
        glyphFolder(p, color);
        break;
    case Glyph::Photo:
        glyphPhoto(p, color);
        break;
    case Glyph::Reset:
        glyphReset(p, color);
        break;
    case Glyph::Eye:
        glyphEye(p, color);
        break;
    case Glyph::Crop:
        glyphCrop(p, color);
        break;
    case Glyph::Sliders:
        glyphSliders(p, color);
        break;
    case Glyph::Shrink:
        glyphShrink(p, color);
        break;
    case Glyph::Monitor:
        glyphMonitor(p, color);
        break;
    case Glyph::Stop:
        glyphStop(p, color);
        break;
    case Glyph::Copy:
        glyphCopy(p, color);
        break;
    }
}

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------
enum class Tone {
    Plain,   // ordinary command
    Primary, // the one action the window is for (Convert)
    Alarm,   // stops something (Cancel)
};

// One colour set per tone and state; borderWidth is 1 for resting buttons and 1.5 when
// highlighted.
struct ButtonLook {
    QColor fillTop;
    QColor fillBottom;
    QColor border;
    qreal borderWidth;
    QColor glyph;
    QColor text;
};

// Plain leaves the switch and takes the shared code at the end; each tone's highlighted look has a
// brighter fill or border and the thicker line.
ButtonLook lookFor(Tone tone, bool highlighted)
{
    switch (tone) {
    case Tone::Primary:
        if (highlighted)
            return {QColor(0xff43c9b7), QColor(0xff23a293), QColor(kTealPale), 1.5,
                    QColor(Qt::white),  QColor(Qt::white)};
        return {QColor(0xff2aa698), QColor(0xff1a7d73), QColor(0xff35b8a8), 1.0,
                QColor(Qt::white),  QColor(Qt::white)};
    case Tone::Alarm:
        if (highlighted)
            return {QColor(kSlateHigh),         QColor(kSlateMid), QColor(kStop), 1.5,
                    QColor(kStop).lighter(115), QColor(Qt::white)};
        return {QColor(kSlateMid), QColor(kSlate), QColor(kEdge), 1.0, QColor(kStop), QColor(kText)};
    case Tone::Plain:
        break;
    }
    if (highlighted)
        return {QColor(0xff34505e), QColor(kSlateHigh), QColor(kTealBright), 1.5,
                QColor(kTealPale),  QColor(Qt::white)};
    return {QColor(kSlateMid), QColor(kSlate), QColor(kEdge), 1.0, QColor(kTealBright), QColor(kText)};
}

void drawButtonBackground(QPainter& p, const QRectF& r, const ButtonLook& look)
{
    // A pen is centred on its path, so insetting by half the border width keeps the whole stroke
    // inside the image.
    const qreal inset = look.borderWidth / 2;
    const QRectF body = r.adjusted(inset, inset, -inset, -inset);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, look.fillTop);
    fill.setColorAt(1.0, look.fillBottom);
    p.setPen(QPen(look.border, look.borderWidth));
    p.setBrush(fill);
    p.drawRoundedRect(body, 5, 5);

    // A hairline of light along the top edge gives the flat face a little lift.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // The line starts and ends 5 units in, the corner radius, so it stays on the straight part of
    // the top edge.
    p.drawLine(QPointF(body.left() + 5, body.top() + 1.5), QPointF(body.right() - 5, body.top() + 1.5));
}

QImage drawButton(QSize size, Glyph glyph, const QString& label, Tone tone, bool highlighted, qreal ratio)
{
    QImage image = makeCanvas(size, ratio);
    QPainter p(&image);
    prepare(p);

    const ButtonLook look = lookFor(tone, highlighted);
    const QRectF r(0, 0, size.width(), size.height());
    drawButtonBackground(p, r, look);

    // The icon is 62% of the height, rounded: for a 29 px button that is 18, with padding round(11
    // / 2) + 2 = 8 from the left and 5.5 from the top.
    const qreal iconSize = std::round(size.height() * 0.62);
    const qreal padding = std::round((size.height() - iconSize) / 2) + 2;
    const QRectF iconBox(padding, (size.height() - iconSize) / 2, iconSize, iconSize);
    drawGlyph(p, glyph, iconBox, look.glyph);

    // Text runs from 7 past the icon to 4 before the right edge: on 122x29 the icon ends at 26, so
    // the text box starts at 33 and is 85 wide.
    const QRectF textBox(iconBox.right() + 7, 0, r.width() - iconBox.right() - 7 - 4, r.height());
    // Bold 12 px, shrunk as needed but not below 8, so a longer translated label still fits the 85
    // px.
    p.setFont(fittedFont(uiFont(12, true), label, textBox.width(), 8));
    p.setPen(look.text);
    // Raised half a pixel so the centred text sits optically in the middle of the face.
    p.drawText(textBox.translated(0, -0.5), Qt::AlignLeft | Qt::AlignVCenter, label);
    return image;
}

// Main window buttons and the results window's smaller ones.
constexpr QSize kMainButtonSize(122, 29);
constexpr QSize kResultsButtonSize(100, 26);

// index is the number callers pass to ButtonPicture; each label has two entries, one per highlight
// state.
struct MainButton {
    int index;
    Glyph glyph;
    const char* label;
    Tone tone;
    bool highlighted;
};

// The indexes run 1 to 8 and 10 to 17; 9 has no entry, so ButtonPicture(9) gives a null image. For
// Convert, 14 is the highlighted look and 15 the plain one, while the other pairs run plain first.
constexpr std::array<MainButton, 16> kMainButtons{{
    {1, Glyph::Folder, QT_TRANSLATE_NOOP("Artwork", "Folder"), Tone::Plain, false},
    {2, Glyph::Folder, QT_TRANSLATE_NOOP("Artwork", "Folder"), Tone::Plain, true},
    {3, Glyph::Photo, QT_TRANSLATE_NOOP("Artwork", "Single image"), Tone::Plain, false},
    {4, Glyph::Photo, QT_TRANSLATE_NOOP("Artwork", "Single image"), Tone::Plain, true},
    {5, Glyph::Reset, QT_TRANSLATE_NOOP("Artwork", "Reset"), Tone::Plain, false},
    {6, Glyph::Reset, QT_TRANSLATE_NOOP("Artwork", "Reset"), Tone::Plain, true},
    {7, Glyph::Eye, QT_TRANSLATE_NOOP("Artwork", "Preview"), Tone::Plain, false},
    {8, Glyph::Eye, QT_TRANSLATE_NOOP("Artwork", "Preview"), Tone::Plain, true},
    {10, Glyph::Crop, QT_TRANSLATE_NOOP("Artwork", "Edit image"), Tone::Plain, false},
    {11, Glyph::Crop, QT_TRANSLATE_NOOP("Artwork", "Edit image"), Tone::Plain, true},
    {12, Glyph::Sliders, QT_TRANSLATE_NOOP("Artwork", "Options"), Tone::Plain, false},
    {13, Glyph::Sliders, QT_TRANSLATE_NOOP("Artwork", "Options"), Tone::Plain, true},
    {14, Glyph::Shrink, QT_TRANSLATE_NOOP("Artwork", "Convert"), Tone::Primary, true},
    {15, Glyph::Shrink, QT_TRANSLATE_NOOP("Artwork", "Convert"), Tone::Primary, false},
    {16, Glyph::Monitor, QT_TRANSLATE_NOOP("Artwork", "Capture"), Tone::Plain, false},
    {17, Glyph::Monitor, QT_TRANSLATE_NOOP("Artwork", "Capture"), Tone::Plain, true},
}};

// ---------------------------------------------------------------------------
// Logo and shared backgrounds
// ---------------------------------------------------------------------------

// The logo: a teal tile in which a large frame shrinks into a small photo.
// Below 28 px the outline frame is dropped and the rest thickened so the
// icon still reads in a panel or title bar.
void drawLogo(QPainter& p, const QRectF& box)
{
    // At 28 px or more the outline frame and the sun are drawn; a 16 or 24 px icon takes the
    // simpler branch with a larger photo and a thicker arrow.
    const bool detailed = box.width() >= 28;
    const DesignGrid grid(p, box, 100);

    QLinearGradient tile(QPointF(0, 0), QPointF(100, 100));
    tile.setColorAt(0.0, QColor(0xff4fdbc8));
    tile.setColorAt(1.0, QColor(0xff127067));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    // The tile sits 3 units in from each edge, leaving room for antialiasing at the border.
    p.drawRoundedRect(QRectF(3, 3, 94, 94), 22, 22);

    QRectF photo;
    if (detailed) {
        p.setPen(strokePen(QColor(255, 255, 255, 120), 4.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(20, 20, 60, 60), 7, 7);
        // The photo shares the frame's bottom-left corner, so the large frame visibly shrinks into
        // it.
        photo = QRectF(20, 44, 36, 36);
        drawArrow(p, QPointF(76, 24), QPointF(58, 42), 7, 17, QColor(Qt::white));
    } else {
        photo = QRectF(12, 40, 48, 48);
        drawArrow(p, QPointF(86, 14), QPointF(62, 38), 10, 28, QColor(Qt::white));
    }

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Qt::white));
    p.drawRoundedRect(photo, 7, 7);
    // s scales the 36-unit photo drawing to the photo box: 1 for the detailed 36-unit photo,
    // 48/36, about 1.33, for the simple one.
    const qreal s = photo.width() / 36.0;
    auto at = [&](qreal x, qreal y) { return photo.topLeft() + QPointF(x * s, y * s); };
    p.setBrush(QColor(0xff167a70));
    // Five points form two peaks sitting on the photo's lower part.
    p.drawPolygon(QPolygonF{at(5, 30), at(14, 16), at(20, 24), at(24, 19), at(31, 30)});
    if (detailed) {
        p.setBrush(QColor(kSun));
        p.drawEllipse(at(26, 10), 4 * s, 4 * s);
    }
}

// Background of the viewer placeholders: a softly lit dark panel.
void drawViewerBackground(QPainter& p, const QRectF& r)
{
    // The glow's centre is 38% down the panel and its radius three quarters of the width, so the
    // light sits above the middle and the corners stay darkest.
    QRadialGradient glow(QPointF(r.center().x(), r.top() + r.height() * 0.38), r.width() * 0.75);
    glow.setColorAt(0.0, QColor(0xff23343f));
    glow.setColorAt(1.0, QColor(kDeep));
    p.fillRect(r, glow);
}

// Drop-zone style dashed border to say "this area is clickable".
void drawDashedFrame(QPainter& p, const QRectF& r)
{
    // The dash pattern is measured in pen widths: 4 widths on, 3 off.
    QPen dashes(withAlpha(kTealBright, 110), 1.5, Qt::CustomDashLine, Qt::RoundCap);
    dashes.setDashPattern({4, 3});
    p.setPen(dashes);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 10, 10);
}

void drawShadowedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& color)
{
    // The shadow copy is drawn 1 px lower first, so the text in colour lands on top.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(r.translated(0, 1), flags, text);
    p.setPen(color);
    p.drawText(r, flags, text);
}

// Fading row of shrinking squares, echoing the logo; used as quiet decoration.
void drawShrinkingSquares(QPainter& p, QPointF start, qreal firstSize, int count, bool leftToRight)
{
    p.setPen(Qt::NoPen);
    qreal x = start.x();
    qreal sizeNow = firstSize;
    for (int i = 0; i < count; ++i) {
        // Alpha falls by 110/count per square, with integer division; 5 squares fall by 22 each:
        // 150, 128, 106, 84, 62. The max guards against a zero count.
        const int alpha = 150 - i * (110 / std::max(1, count));
        p.setBrush(withAlpha(kTealBright, alpha));
        const qreal y = start.y() - sizeNow / 2;
        // With leftToRight, x is each square's left edge; otherwise it is the right edge and the
        // row grows leftward.
        const QRectF square(leftToRight ? x : x - sizeNow, y, sizeNow, sizeNow);
        p.drawRoundedRect(square, sizeNow * 0.25, sizeNow * 0.25);
        // Each square is 78% of the one before, 4 apart: a first size of 10 gives 10, 7.8, about
        // 6.1 and so on.
        const qreal step = sizeNow + 4;
        x += leftToRight ? step : -step;
        sizeNow *= 0.78;
    }
}

// Filled teal disc behind the small 24x24 toolbar icons.
void drawAccentDisc(QPainter& p)
{
    QLinearGradient fill(QPointF(0, 0), QPointF(0, 24));
    fill.setColorAt(0.0, QColor(0xff3cc9b7));
    // darker(120) divides the teal's brightness by 1.2 for the lower end of the gradient.
    fill.setColorAt(1.0, QColor(kTeal).darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // Inset 1 px on every side, so the antialiased edge stays inside the 24x24 canvas.
    p.drawEllipse(QRectF(1, 1, 22, 22));
}

} // namespace

// ---------------------------------------------------------------------------
// Public functions
// ---------------------------------------------------------------------------

QImage ButtonPicture(int index, qreal ratio)
{
    // Searches by each entry's index field, not by array position, because the indexes skip 9.
    const auto it = std::find_if(kMainButtons.begin(), kMainButtons.end(),
                                 [index](const MainButton& b) { return b.index == index; });
    // An unknown index gives a null image, which callers can test with isNull.
    if (it == kMainButtons.end())
        return {};
    // The label is translated at paint time, so a picture made after the language changes shows
    // the new texts.
    return drawButton(kMainButtonSize, it->glyph, said(it->label), it->tone, it->highlighted, ratio);
}

QImage CancelPicture(qreal ratio)
{
    return drawButton(kMainButtonSize, Glyph::Stop, said(QT_TRANSLATE_NOOP("Artwork", "Cancel")), Tone::Alarm,
                      false, ratio);
}

// which picks 0 Browse, 1 View or 2 Copy; any other value gives a null image.
QImage ResultsButtonPicture(int which, bool highlighted, qreal ratio)
{
    switch (which) {
    case 0:
        return drawButton(kResultsButtonSize, Glyph::Folder, said(QT_TRANSLATE_NOOP("Artwork", "Browse")),
                          Tone::Plain, highlighted, ratio);
    case 1:
        return drawButton(kResultsButtonSize, Glyph::Eye, said(QT_TRANSLATE_NOOP("Artwork", "View")),
                          Tone::Plain, highlighted, ratio);
    case 2:
        return drawButton(kResultsButtonSize, Glyph::Copy, said(QT_TRANSLATE_NOOP("Artwork", "Copy")),
                          Tone::Plain, highlighted, ratio);
    default:
        return {};
    }
}

QImage ClosePicture(bool highlighted, qreal ratio)
{
    QImage image = makeCanvas(QSize(20, 20), ratio);
    QPainter p(&image);
    prepare(p);
    // Highlighted, the disc turns red and loses its outline; resting, it is a raised surface with
    // a quiet border.
    p.setPen(highlighted ? Qt::NoPen : QPen(QColor(kEdge), 1));
    p.setBrush(highlighted ? QColor(kStop) : QColor(kSlateMid));
    p.drawEllipse(QPointF(10, 10), 9, 9);
    p.setPen(strokePen(highlighted ? QColor(Qt::white) : QColor(kText), 1.8));
    p.drawLine(QPointF(6.8, 6.8), QPointF(13.2, 13.2));
    p.drawLine(QPointF(13.2, 6.8), QPointF(6.8, 13.2));
    return image;
}

QImage HelpPicture(qreal ratio)
{
    QImage image = makeCanvas(QSize(24, 24), ratio);
    QPainter p(&image);
    prepare(p);
    drawAccentDisc(p);
    p.setFont(uiFont(17, true));
    p.setPen(QColor(Qt::white));
    // Nudged half a pixel down so the question mark looks centred on the disc.
    p.drawText(QRectF(0, 0, 24, 24).translated(0, 0.5), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage UpdatePicture(qreal ratio)
{
    QImage image = makeCanvas(QSize(24, 24), ratio);
    QPainter p(&image);
    prepare(p);
    drawAccentDisc(p);
    const QColor white(Qt::white);
    // A downward arrow onto a short base line, drawn on the same accent disc as the help picture.
    drawArrow(p, QPointF(12, 5.5), QPointF(12, 15.5), 2.2, 6, white);
    p.setPen(strokePen(white, 2));
    p.drawLine(QPointF(7.5, 18.2), QPointF(16.5, 18.2));
    return image;
}

QImage AppIcon(int size)
{
    // Non-positive sizes give a null image.
    if (size <= 0)
        return {};
    // The ratio is fixed at 1, so the image is exactly size pixels square.
    QImage image = makeCanvas(QSize(size, size), 1.0);
    QPainter p(&image);
    prepare(p);
    drawLogo(p, QRectF(0, 0, size, size));
    return image;
}

QImage TitlePicture(QSize size, qreal ratio)
{
    // An empty size gives a null image instead of a zero-sized canvas.
    if (size.isEmpty())
        return {};
    QImage image = makeCanvas(size, ratio);
    QPainter p(&image);
    prepare(p);

    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF r(0, 0, w, h);

    QLinearGradient base(r.topLeft(), r.topRight());
    base.setColorAt(0.0, QColor(kDeep));
    base.setColorAt(1.0, QColor(0xff1c2d36));
    p.fillRect(r, base);

    // The glow sits 86% across and reaches 2.6 heights, lighting the right side of the banner.
    QRadialGradient glow(QPointF(w * 0.86, h * 0.5), h * 2.6);
    glow.setColorAt(0.0, withAlpha(kTeal, 70));
    glow.setColorAt(1.0, withAlpha(kTeal, 0));
    p.fillRect(r, glow);

    // Frames shrinking into a shared corner, the logo's idea repeated large.
    p.setBrush(Qt::NoBrush);
    // The shared corner lies 2.1 heights from the right edge and 84% down; the four frames shrink
    // by 0.72 each and grow more opaque: alpha 30, 48, 66, 84.
    const QPointF corner(w - h * 2.1, h * 0.84);
    qreal frame = h * 0.68;
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(withAlpha(kTealBright, 30 + i * 18), 1.2));
        const QRectF square(corner.x(), corner.y() - frame, frame, frame);
        p.drawRoundedRect(square, frame * 0.14, frame * 0.14);
        frame *= 0.72;
    }
    // The arrow points from outside the largest frame inward toward the corner.
    drawArrow(p, corner + QPointF(h * 0.9, -h * 0.66), corner + QPointF(h * 0.72, -h * 0.48), 1.6, 5,
              withAlpha(kTealBright, 90));

    // The logo is 70% of the height and centred vertically: a 60 px banner gets a 42 px logo with
    // a 9 px margin.
    const qreal logoSize = std::round(h * 0.7);
    const qreal margin = std::round((h - logoSize) / 2);
    drawLogo(p, QRectF(margin + 2, margin, logoSize, logoSize));

    // The text starts after the logo plus a gap of 22% of the height.
    const qreal textLeft = margin + 2 + logoSize + std::round(h * 0.22);
    const int nameSize = static_cast<int>(std::round(h * 0.43));
    // The name is 43% of the height; the tagline is 20% but never below 10 px.
    const int taglineSize = std::max(10, static_cast<int>(std::round(h * 0.2)));
    const QRectF nameBox(textLeft, h * 0.08, w - textLeft, h * 0.54);
    const QRectF tagBox(textLeft, h * 0.6, w - textLeft, h * 0.3);

    p.setFont(uiFont(nameSize, true));
    drawShadowedText(p, nameBox, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Brimvale"), QColor(kText));
    QFont tagFont = uiFont(taglineSize);
    tagFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    const QString tagline = said(QT_TRANSLATE_NOOP("Artwork", "resize – watermark – share"));
    // The tagline is shrunk to its box width, down to 7 px.
    p.setFont(fittedFont(tagFont, tagline, tagBox.width(), 7));
    p.setPen(QColor(kTealBright));
    p.drawText(tagBox, Qt::AlignLeft | Qt::AlignTop, tagline);

    // Accent line separating the banner from the window below.
    QLinearGradient line(r.bottomLeft(), r.bottomRight());
    // The line fades from full teal on the left to faint on the right.
    line.setColorAt(0.0, QColor(kTeal));
    line.setColorAt(0.7, withAlpha(kTeal, 160));
    line.setColorAt(1.0, withAlpha(kTeal, 40));
    // A 2 px strip along the bottom edge.
    p.fillRect(QRectF(0, h - 2, w, 2), line);
    return image;
}

QImage BottomPicture(QSize size, qreal ratio)
{
    if (size.isEmpty())
        return {};
    QImage image = makeCanvas(size, ratio);
    QPainter p(&image);
    prepare(p);

    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF r(0, 0, w, h);

    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0.0, QColor(kSlate));
    base.setColorAt(1.0, QColor(kDeep));
    p.fillRect(r, base);

    QLinearGradient line(r.topLeft(), r.topRight());
    line.setColorAt(0.0, withAlpha(kTeal, 30));
    line.setColorAt(0.5, withAlpha(kTeal, 150));
    line.setColorAt(1.0, withAlpha(kTeal, 30));
    p.fillRect(QRectF(0, 0, w, 1), line);

    // The row starts 0.4 heights in, centred vertically, with a first square 0.3 heights wide.
    drawShrinkingSquares(p, QPointF(std::round(h * 0.4), h / 2), std::round(h * 0.3), 5, true);

    // Text is 32% of the height clamped to 10 through 13: a 30 px strip gives 10 (9.6 rounded), a
    // 50 px strip gives 13 (16 clamped).
    const int textSize = std::clamp(static_cast<int>(std::round(h * 0.32)), 10, 13);
    p.setFont(uiFont(textSize));
    p.setPen(QColor(kTextDim));
    // The right margin of 0.4 heights mirrors where the squares start on the left.
    p.drawText(r.adjusted(0, 0, -std::round(h * 0.4), 0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("brimvale.example.org"));
    return image;
}

QImage DefaultPicture(qreal ratio)
{
    // A fixed 241x201 logical size; only the ratio varies.
    QImage image = makeCanvas(QSize(241, 201), ratio);
    QPainter p(&image);
    prepare(p);
    const QRectF r(0, 0, 241, 201);

    drawViewerBackground(p, r);
    // The dashed frame sits 8.5 in from each edge of the panel.
    drawDashedFrame(p, r.adjusted(8.5, 8.5, -8.5, -8.5));

    const QRectF picture(63, 32, 115, 84);
    drawPhoto(p, picture, kSceneries[0]);

    // "Add" badge on the photo's corner.
    const QPointF badge(picture.right() - 2, picture.bottom() - 2);
    // A 3 px ring in the darkest surface colour separates the badge from the photo it overlaps.
    p.setPen(QPen(QColor(kDeep), 3));
    p.setBrush(QColor(kTeal));
    p.drawEllipse(badge, 12, 12);
    p.setPen(strokePen(QColor(Qt::white), 2.4));
    p.drawLine(badge + QPointF(-5, 0), badge + QPointF(5, 0));
    p.drawLine(badge + QPointF(0, -5), badge + QPointF(0, 5));

    const QString prompt = said(QT_TRANSLATE_NOOP("Artwork", "Click here to choose an image"));
    const QRectF promptBox(12, 140, 217, 22);
    // Bold 13 px, shrunk down to 9 so a longer translated prompt fits the 217 px box.
    p.setFont(fittedFont(uiFont(13, true), prompt, promptBox.width(), 9));
    p.setPen(QColor(kText));
    p.drawText(promptBox, Qt::AlignCenter, prompt);
    return image;
}

QImage FolderPicture(qreal ratio)
{
    QImage image = makeCanvas(QSize(241, 201), ratio);
    QPainter p(&image);
    prepare(p);
    const QRectF r(0, 0, 241, 201);

    drawViewerBackground(p, r);

    // Soft floor shadow.
    QRadialGradient shadow(QPointF(120.5, 172), 90);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 120));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(120.5, 172);
    // Scaling y by 0.16 about (120.5, 172) squashes the round shadow into a flat ellipse 180 wide
    // and about 29 tall without moving its centre.
    p.scale(1.0, 0.16);
    p.translate(-120.5, -172);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(120.5, 172), 90, 90);
    p.restore();

    // Back wall with its tab.
    QPainterPath back;
    back.addRoundedRect(QRectF(42, 56, 157, 112), 8, 8);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(42, 44, 62, 24), 7, 7);
    QLinearGradient backFill(QPointF(0, 44), QPointF(0, 168));
    backFill.setColorAt(0.0, QColor(0xff1f8c81));
    backFill.setColorAt(1.0, QColor(kTealDeep));
    p.setPen(Qt::NoPen);
    p.setBrush(backFill);
    // Back wall and tab are filled as one united path, so their overlap shows no doubled edge.
    p.drawPath(back.united(tab));

    // Photos peeking out of the folder.
    drawPhoto(p, QRectF(56, 36, 76, 58), kSceneries[2], -11);
    // The photos are drawn after the back wall and before the front flap, so the flap covers their
    // lower halves; the straightest one comes last, on top.
    drawPhoto(p, QRectF(110, 34, 76, 58), kSceneries[1], 9);
    drawPhoto(p, QRectF(82, 46, 78, 60), kSceneries[0], -1.5);

    // Front flap, slightly wider at the top so the folder reads as open.
    QPainterPath front;
    // The flap spans 36 to 205 at the top and 42 to 199 at the bottom, with rounded lower corners.
    front.moveTo(36, 92);
    front.lineTo(205, 92);
    front.lineTo(199, 160);
    front.quadTo(198.5, 168, 191, 168);
    front.lineTo(50, 168);
    front.quadTo(42.5, 168, 42, 160);
    front.closeSubpath();
    QLinearGradient frontFill(QPointF(0, 92), QPointF(0, 168));
    frontFill.setColorAt(0.0, QColor(0xff4fd2c0));
    frontFill.setColorAt(1.0, QColor(0xff22a192));
    p.setBrush(frontFill);
    p.drawPath(front);
    p.setPen(strokePen(QColor(255, 255, 255, 110), 1.5));
    // A pale line along the flap's top edge catches the light.
    p.drawLine(QPointF(38, 93), QPointF(203, 93));
    return image;
}

QImage SplashBackground(QSize size, qreal ratio)
{
    if (size.isEmpty())
        return {};
    QImage image = makeCanvas(size, ratio);
    QPainter p(&image);
    prepare(p);

    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF r(0, 0, w, h);

    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0.0, QColor(kSlate));
    base.setColorAt(1.0, QColor(kDeep));
    p.fillRect(r, base);

    // The progress squares occupy the top and bottom bands and a caption runs
    // along the very bottom, so decoration stays in the middle block.
    const qreal bandTop = h * 38.0 / 226.0;
    // The bands are fractions of 226, the splash's height, so on the splash the stage runs from 38
    // to 180, between the top row of squares (8 to 33) and the bottom row (184 to 209).
    const qreal bandBottom = h * 180.0 / 226.0;
    const QRectF stage(0, bandTop, w, bandBottom - bandTop);

    QRadialGradient glow(QPointF(w / 2, stage.top() + stage.height() * 0.42), stage.height() * 0.9);
    glow.setColorAt(0.0, withAlpha(kTeal, 75));
    glow.setColorAt(1.0, withAlpha(kTeal, 0));
    p.save();
    // Clipping keeps the glow's circle inside the stage, away from the bands with the squares.
    p.setClipRect(stage);
    p.fillRect(stage, glow);
    p.restore();

    QLinearGradient rule(QPointF(0, 0), QPointF(w, 0));
    rule.setColorAt(0.0, withAlpha(kTealBright, 0));
    rule.setColorAt(0.5, withAlpha(kTealBright, 120));
    rule.setColorAt(1.0, withAlpha(kTealBright, 0));
    // Two rules mark the stage's top and bottom, each over the middle 80% of the width and fading
    // at both ends.
    p.fillRect(QRectF(w * 0.1, stage.top(), w * 0.8, 1), rule);
    p.fillRect(QRectF(w * 0.1, stage.bottom() - 1, w * 0.8, 1), rule);

    // unit maps a 142-unit design height onto the stage; at the native 226 px height the stage is
    // 142 tall, so unit is 1 and the logo is 44 px.
    const qreal unit = stage.height() / 142.0;
    const qreal logoSize = std::round(44 * unit);
    // The logo is centred horizontally, 12 units below the stage top.
    drawLogo(p,
             QRectF(std::round((w - logoSize) / 2), stage.top() + std::round(12 * unit), logoSize, logoSize));

    p.setFont(uiFont(static_cast<int>(std::round(34 * unit)), true));
    // The name's box starts 58 units down and is 42 tall, below the logo.
    drawShadowedText(p, QRectF(0, stage.top() + 58 * unit, w, 42 * unit), Qt::AlignCenter,
                     QStringLiteral("Brimvale"), QColor(kText));

    QFont tagFont = uiFont(static_cast<int>(std::round(12 * unit)));
    tagFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    const QString splashTagline = said(QT_TRANSLATE_NOOP("Artwork", "Pictures made small, ready to share"));
    // The tagline may use the whole width, shrinking to no less than 7 px.
    p.setFont(fittedFont(tagFont, splashTagline, w, 7));
    p.setPen(QColor(kTealBright));
    p.drawText(QRectF(0, stage.top() + 102 * unit, w, 18 * unit), Qt::AlignCenter, splashTagline);

    p.setPen(QPen(withAlpha(kTeal, 90), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1 px line exactly on the outermost pixel row instead of
    // straddling the image edge.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

} // namespace brimvale::artwork
