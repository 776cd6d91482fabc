#pragma once

#include <QFont>
#include <QRect>

namespace brimvale
{

// How much larger than the windows' design font (9 points) the font is: the factor by which a window
// laid out in fixed pixels for 9 points grows so that its texts keep their room. Never below 1, so a
// small font leaves the described sizes as they are.
qreal FontUnit(const QFont& font);

// A rectangle of the 9-point design, grown by `unit`.
QRect ScaledRect(const QRect& design, qreal unit);
int ScaledLength(int design, qreal unit);

} // namespace brimvale
