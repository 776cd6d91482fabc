#pragma once

#include <QLabel>

namespace brimvale
{

// A one-line label whose text, when wider than the label, is painted shortened in the middle ("start …
// end"), so both its beginning and the cause at its end stay in view; the whole text stays its text (what
// a screen reader reads) and is shown as the tooltip while it is shortened.
class ElidedLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as it is painted: text() itself when it fits.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QRect textArea() const;
};

} // namespace brimvale
