#pragma once

#include <QProxyStyle>

class QWidget;

namespace brimvale
{

// The desktop's style, with the box of a tick box and the circle of an option button outlined in a
// colour taken from the text: many styles outline them in a shade of the window colour, which all but
// vanishes on dark palettes, so an empty box could not be told from the surface around it.
class IndicatorStyle : public QProxyStyle
{
    Q_OBJECT
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Gives every tick box and option button inside `window` this style (one instance, owned by the
    // window). Call it once the controls exist.
    static void applyTo(QWidget* window);
};

} // namespace brimvale
