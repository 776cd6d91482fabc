#include "widgets/fontunit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace brimvale
{

qreal FontUnit(const QFont& font)
{
    QFont design = font;
    design.setPointSizeF(9.0);
    // The line height covers ascent and descent; the advance of a sample covers fonts that grow wider
    // faster than they grow taller.
    const QString sample = QStringLiteral("Maintain aspect ratio 0123456789");
    const QFontMetricsF actual(font);
    const QFontMetricsF reference(design);
    const qreal taller = actual.height() / reference.height();
    const qreal wider = actual.horizontalAdvance(sample) / reference.horizontalAdvance(sample);
    return std::max<qreal>(1.0, std::max(taller, wider));
}

int ScaledLength(int design, qreal unit)
{
    return int(std::lround(design * unit));
}

QRect ScaledRect(const QRect& design, qreal unit)
{
    return QRect(ScaledLength(design.x(), unit), ScaledLength(design.y(), unit),
                 ScaledLength(design.width(), unit), ScaledLength(design.height(), unit));
}

} // namespace brimvale
