/*
 * Draws check box and radio button indicators as the wrapped style does, then strokes an outline
 * over them in a colour mixed from the palette's text and window colours. applyTo installs one
 * shared instance on the matching buttons of a window.
 */
#include "widgets/indicatorstyle.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>

namespace brimvale
{

namespace
{

// Part text, part surface: well clear of the surface (over 3:1 in light and dark palettes) without
// being as loud as the text itself.
QColor outlineColour(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor surface = palette.color(QPalette::Window);
    // The text weight of the mix; with white text on black, the outline comes out as a 65% grey.
    constexpr double kText = 0.65;
    return QColor::fromRgbF(float(kText * text.redF() + (1 - kText) * surface.redF()),
                            float(kText * text.greenF() + (1 - kText) * surface.greenF()),
                            float(kText * text.blueF() + (1 - kText) * surface.blueF()));
}

} // namespace

void IndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // The base style paints first, so the extra outline lies on top of its box. The half-pixel
    // inset keeps the 1-pixel pen on pixel centres inside option->rect.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outlineColour(option->palette), 1.0));
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(box);
    else
        painter->drawRoundedRect(box, 2.0, 2.0);
    painter->restore();
}

void IndicatorStyle::applyTo(QWidget* window)
{
    // Parenting the style to the window deletes it with the window. Only buttons that exist at
    // this call get it.
    auto* style = new IndicatorStyle;
    style->setParent(window);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            button->setStyle(style);
    }
}

} // namespace brimvale
