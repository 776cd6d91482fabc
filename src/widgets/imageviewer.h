#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace brimvale
{

class Imaging;

// Shows a picture, or an image of an Imaging by id. Display mode 2 fits the picture inside the widget
// keeping its aspect; mouse mode 1 lets the user drag a selection rectangle, or draw it with the arrow
// keys and Space, reported in image pixels.
class ImageViewer : public QWidget
{
    Q_OBJECT
  public:
    explicit ImageViewer(QWidget* parent = nullptr);

    void showPicture(const QImage& picture);
    void showImage(const Imaging& imaging, int id);
    void setDisplayMode(int mode) { m_displayMode = mode; }
    int displayMode() const { return m_displayMode; }
    void setMouseMode(int mode);
    void refresh();

    const QImage& shownImage() const { return m_image; }

    bool isRectDrawn() const { return m_rectDrawn; }
    // The drawn rectangle in image pixels, normalised and clipped to the image.
    QRect rectangle() const;
    void clearRectangle();
    // Last pointer position in image pixels (moved by the mouse, or by the arrow keys in mouse mode 1).
    QPoint pointerPosition() const { return m_pointer; }

    // Where the picture is drawn inside the widget.
    QRect pictureArea() const;
    QPoint toImage(const QPoint& widgetPos) const;

  Q_SIGNALS:
    void clicked();
    void mouseMoved();
    void buttonPressed(Qt::MouseButton button, QPoint imagePos);
    void buttonReleased(Qt::MouseButton button, QPoint imagePos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void describe();
    void beginSelection();
    void endSelection();
    bool selectByKey(QKeyEvent* event);

    QImage m_image;
    // m_image at the size it is drawn, made once per picture and size: scaling a big picture smoothly on
    // every repaint (each move while a rectangle is dragged) would keep the window from answering.
    QImage m_scaled;
    int m_displayMode = 2;
    int m_mouseMode = 0;
    bool m_dragging = false;
    bool m_rectDrawn = false;
    QPoint m_anchor;
    QPoint m_pointer;
    bool m_keyboardPointer = false; // the pointer was last moved by the keyboard: show where it is
};

} // namespace brimvale
