#include "widgets/elidedlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace brimvale
{

namespace
{

// Room kept free at either end, so a shortened text never runs into the edges.
constexpr int kEndRoom = 6;

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QRect ElidedLabel::textArea() const
{
    const int inset = margin();
    return contentsRect().adjusted(inset + kEndRoom, inset, -inset - kEndRoom, -inset);
}

QString ElidedLabel::shownText() const
{
    const QString whole = text();
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(whole) <= textArea().width())
        return whole;
    return metrics.elidedText(whole, Qt::ElideMiddle, textArea().width());
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

bool ElidedLabel::event(QEvent* event)
{
    // A tooltip set on purpose wins; otherwise a shortened text shows itself whole.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (isElided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

} // namespace brimvale
