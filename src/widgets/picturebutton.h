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

    // What hovering shows, when it says more than the tool tip (the key that does the same, say); the
    // tool tip itself stays as it is. Empty: the tool tip.
    void setHoverHelp(const QString& help) { m_hoverHelp = help; }
    QString hoverHelp() const { return m_hoverHelp.isEmpty() ? toolTip() : m_hoverHelp; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_hoverHelp;
    QImage m_picture;
    int m_index = 0;
};

} // namespace brimvale
