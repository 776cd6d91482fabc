#pragma once

#include <QAbstractButton>
#include <QImage>

namespace brimvale
{

// A frameless button that shows a picture, swappable at any time (normal and highlighted looks).
// Being a real button, it can be focused, pressed with Space and read by screen readers.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
  public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // Index of the image list entry shown (0 when the picture came from elsewhere).
    int pictureIndex() const { return m_index; }
    void setPictureIndex(int index, const QImage& picture);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_picture;
    int m_index = 0;
};

} // namespace brimvale
