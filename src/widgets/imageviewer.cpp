/*
 * Displays a QImage and turns mouse and keyboard input into positions and a selection rectangle in
 * image pixels. pictureArea places the picture: at its own size at the top-left, or fitted and
 * centred in display mode 2. toImage and paintEvent convert between that area and image pixels in
 * opposite directions. The mouse handlers and selectByKey share m_pointer, m_anchor, m_dragging
 * and m_rectDrawn: beginSelection fixes the anchor at the pointer, moves update the pointer, and
 * endSelection decides whether a rectangle remains. Image and selection changes go through
 * describe, so the accessible description stays current.
 */
#include "widgets/imageviewer.h"

#include "imaging/imaging.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace brimvale
{

ImageViewer::ImageViewer(QWidget* parent) : QWidget(parent)
{
    // Tracking makes mouseMoveEvent, and so mouseMoved, fire on hover without a button held;
    // strong focus lets arrow keys and Space reach keyPressEvent.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    describe();
}

void ImageViewer::showPicture(const QImage& picture)
{
    // A drawn selection survives a redisplay of a picture of the same size (after an effect, so the
    // next effect can use it too); a new size (crop, rotation, another picture) makes it meaningless.
    if (picture.size() != m_image.size() || picture.isNull())
        m_rectDrawn = false;
    m_image = picture;
    m_scaled = QImage();
    describe();
    update();
}

void ImageViewer::showImage(const Imaging& imaging, int id)
{
    showPicture(imaging.toQImage(id));
}

void ImageViewer::setMouseMode(int mode)
{
    m_mouseMode = mode;
    setCursor(mode == 1 ? Qt::CrossCursor : Qt::PointingHandCursor);
}

void ImageViewer::refresh()
{
    update();
}

void ImageViewer::describe()
{
    if (m_image.isNull()) {
        setAccessibleDescription(tr("no image"));
        return;
    }
    if (!m_rectDrawn) {
        setAccessibleDescription(tr("image %1 by %2").arg(m_image.width()).arg(m_image.height()));
        return;
    }
    const QRect r = rectangle();
    setAccessibleDescription(tr("image %1 by %2, selection %3 by %4 at %5, %6")
                                 .arg(m_image.width())
                                 .arg(m_image.height())
                                 .arg(r.width())
                                 .arg(r.height())
                                 .arg(r.x())
                                 .arg(r.y()));
}

// Example for display mode 2: a 400x200 picture in a 300x300 widget is fitted to 300x150 and
// placed at (0, 75). In any other mode it sits at (0, 0) at its own size.
QRect ImageViewer::pictureArea() const
{
    if (m_image.isNull())
        return QRect();
    if (m_displayMode != 2)
        return QRect(QPoint(0, 0), m_image.size());
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QPoint ImageViewer::toImage(const QPoint& widgetPos) const
{
    const QRect area = pictureArea();
    if (area.isEmpty())
        return QPoint();
    const double sx = double(m_image.width()) / area.width();
    const double sy = double(m_image.height()) / area.height();
    // The clamp runs to width and height inclusive, not width - 1, so a rectangle can reach the
    // far edge. In the 400x200 example, widget point (150, 150) gives (200, 100), and any point
    // past the right edge gives 400.
    const int x = std::clamp(int((widgetPos.x() - area.x()) * sx), 0, m_image.width());
    const int y = std::clamp(int((widgetPos.y() - area.y()) * sy), 0, m_image.height());
    return QPoint(x, y);
}

QRect ImageViewer::rectangle() const
{
    if (!m_rectDrawn)
        return QRect();
    // Normalises whichever corner the drag started from: anchor (10, 20) and pointer (4, 30) give
    // x 4, y 20, width 6, height 10.
    const int left = std::min(m_anchor.x(), m_pointer.x());
    const int top = std::min(m_anchor.y(), m_pointer.y());
    const int right = std::max(m_anchor.x(), m_pointer.x());
    const int bottom = std::max(m_anchor.y(), m_pointer.y());
    return QRect(left, top, right - left, bottom - top);
}

void ImageViewer::clearRectangle()
{
    m_rectDrawn = false;
    describe();
    update();
}

void ImageViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = pictureArea();
    // The cache is built in device pixels so it is not scaled again on high-density screens; a
    // ratio of 2 doubles it. It is rebuilt only when that size changes, and a picture already at
    // that size is used as it is.
    const QSize device = area.size() * devicePixelRatioF();
    if (m_scaled.size() != device)
        m_scaled = m_image.size() == device
                       ? m_image
                       : m_image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(area, m_scaled);
    if (m_rectDrawn) {
        const QRect selection = rectangle();
        const double sx = double(area.width()) / m_image.width();
        const double sy = double(area.height()) / m_image.height();
        const QRectF shown(area.x() + selection.x() * sx, area.y() + selection.y() * sy,
                           selection.width() * sx, selection.height() * sy);
        // Black under white dashes: the outline stays visible on light and dark pictures alike.
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(shown);
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(shown);
    }
    if (m_keyboardPointer && hasFocus()) {
        const QPoint at(area.x() + int(m_pointer.x() * double(area.width()) / m_image.width()),
                        area.y() + int(m_pointer.y() * double(area.height()) / m_image.height()));
        // Draws the crosshair twice, a wide black line under a thin white one, with 8-pixel arms
        // around the pointer's place on screen.
        for (const auto& [colour, width] : {std::pair{Qt::black, 3}, std::pair{Qt::white, 1}}) {
            painter.setPen(QPen(colour, width));
            painter.drawLine(at - QPoint(8, 0), at + QPoint(8, 0));
            painter.drawLine(at - QPoint(0, 8), at + QPoint(0, 8));
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void ImageViewer::beginSelection()
{
    m_anchor = m_pointer;
    m_dragging = true;
    m_rectDrawn = false;
    update();
}

void ImageViewer::endSelection()
{
    m_dragging = false;
    // A selection with zero width or zero height, such as a click or a drag along one axis, is not
    // kept.
    m_rectDrawn = m_pointer.x() != m_anchor.x() && m_pointer.y() != m_anchor.y();
    describe();
    update();
}

void ImageViewer::mousePressEvent(QMouseEvent* event)
{
    m_keyboardPointer = false;
    // Every button reports its image position in any mouse mode; only a left press in mode 1
    // starts a selection.
    m_pointer = toImage(event->position().toPoint());
    if (m_mouseMode == 1 && event->button() == Qt::LeftButton)
        beginSelection();
    Q_EMIT buttonPressed(event->button(), m_pointer);
}

void ImageViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (m_keyboardPointer) {
        m_keyboardPointer = false;
        update();
    }
    m_pointer = toImage(event->position().toPoint());
    if (m_dragging) {
        // While dragging, the rectangle shows as soon as the pointer leaves the anchor, even with
        // one side still zero; endSelection makes the final decision.
        m_rectDrawn = m_pointer != m_anchor;
        update();
    }
    Q_EMIT mouseMoved();
}

void ImageViewer::mouseReleaseEvent(QMouseEvent* event)
{
    m_pointer = toImage(event->position().toPoint());
    if (m_dragging)
        endSelection();
    Q_EMIT buttonReleased(event->button(), m_pointer);
    // clicked needs a left release inside the widget, so a press dragged off the widget and
    // released there does not count.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

// In mouse mode 1 the keyboard draws the selection too: the arrow keys move the pointer over the
// picture, Space or Enter marks the first corner and then the second, Escape drops a half-drawn one.
bool ImageViewer::selectByKey(QKeyEvent* event)
{
    // One key press moves a fiftieth of the larger side, and at least one pixel: a 1000x600
    // picture gives 20, a 30x20 picture gives 1.
    const int step = std::max(1, std::max(m_image.width(), m_image.height()) / 50);
    QPoint move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = QPoint(-step, 0);
        break;
    case Qt::Key_Right:
        move = QPoint(step, 0);
        break;
    case Qt::Key_Up:
        move = QPoint(0, -step);
        break;
    case Qt::Key_Down:
        move = QPoint(0, step);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_keyboardPointer = true;
        if (m_dragging) {
            endSelection();
            // Sends the same signals as a mouse press and release, so listeners need not tell the
            // two apart.
            Q_EMIT buttonReleased(Qt::LeftButton, m_pointer);
        } else {
            beginSelection();
            Q_EMIT buttonPressed(Qt::LeftButton, m_pointer);
        }
        return true;
    case Qt::Key_Escape:
        // With no half-drawn rectangle, Escape is left unhandled, and keyPressEvent passes it on
        // to the base class.
        if (!m_dragging)
            return false;
        m_dragging = false;
        m_rectDrawn = false;
        describe();
        update();
        return true;
    default:
        return false;
    }
    m_keyboardPointer = true;
    m_pointer = QPoint(std::clamp(m_pointer.x() + move.x(), 0, m_image.width()),
                       std::clamp(m_pointer.y() + move.y(), 0, m_image.height()));
    if (m_dragging)
        m_rectDrawn = m_pointer != m_anchor;
    update();
    Q_EMIT mouseMoved();
    return true;
}

void ImageViewer::keyPressEvent(QKeyEvent* event)
{
    // In mode 1 with a picture, selectByKey takes Space and Enter. They emit clicked only in other
    // modes, or when there is no picture.
    if (m_mouseMode == 1 && !m_image.isNull() && selectByKey(event))
        return;
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace brimvale
