/*
 * A button that paints only its current picture, with overlays for pressed, disabled and focused
 * states. A custom tool tip text can replace the usual one while hovering.
 */
#include "widgets/picturebutton.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace brimvale
{

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void PictureButton::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_index = 0;
    update();
}

void PictureButton::setPictureIndex(int index, const QImage& picture)
{
    m_picture = picture;
    m_index = index;
    update();
}

QSize PictureButton::sizeHint() const
{
    // deviceIndependentSize divides by the image's device pixel ratio, so a high-density picture
    // asks for its logical size.
    return m_picture.isNull() ? QSize(24, 24) : m_picture.deviceIndependentSize().toSize();
}

bool PictureButton::event(QEvent* event)
{
    // Answers the tool tip event itself only when hover help is set; otherwise the base class
    // shows toolTip().
    if (event->type() == QEvent::ToolTip && !m_hoverHelp.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_hoverHelp, this);
        return true;
    }
    return QAbstractButton::event(event);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull())
        painter.drawImage(rect(), m_picture);
    // The overlays stack in order, so a pressed, disabled button gets both tints.
    if (isDown())
        painter.fillRect(rect(), QColor(0, 0, 0, 60));
    if (!isEnabled()) // shown but unavailable, for example while a batch runs
        painter.fillRect(rect(), QColor(0x24, 0x33, 0x3b, 150));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

} // namespace brimvale
