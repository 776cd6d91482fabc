#include "options/keypressfilter.h"

#include <QKeyEvent>

namespace brimvale
{

KeyPressFilter::KeyPressFilter(std::function<KeyVerdict(const QString&)> judge,
                               std::function<void()> onRefuse, QObject* parent)
    : QObject(parent), m_judge(std::move(judge)), m_onRefuse(std::move(onRefuse))
{
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Escape)
        return false;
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
