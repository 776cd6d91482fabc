/*
 * An event filter hands the text of each typing key press to a judge function. It swallows the
 * press unless the verdict is Accept, and calls the refusal callback first when the verdict is
 * Refuse.
 */
#include "options/keypressfilter.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace brimvale
{

KeyPressFilter::KeyPressFilter(std::function<KeyVerdict(const QString&)> judge,
                               std::function<void()> onRefuse, QObject* parent, bool judgePaste)
    : QObject(parent), m_judge(std::move(judge)), m_onRefuse(std::move(onRefuse)), m_judgePaste(judgePaste)
{
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Presses with no text pass untouched, and so do Delete and Escape although they carry text,
    // so the judge only sees real typing.
    if (key->text().isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Escape)
        return false;
    for (const QKeySequence::StandardKey shortcut :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
          QKeySequence::Redo}) {
        if (key->matches(shortcut))
            return false;
    }
    if (!m_judgePaste && key->matches(QKeySequence::Paste))
        return false;
    // Returning true consumes the event, so the watched box never receives it; returning false
    // lets it through.
    switch (m_judge(key->text())) {
    case KeyVerdict::Accept:
        return false;
    case KeyVerdict::Refuse:
        if (m_onRefuse)
            m_onRefuse();
        return true;
    case KeyVerdict::Discard:
        return true;
    }
    return true;
}

} // namespace brimvale
