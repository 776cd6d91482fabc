#pragma once

#include "options/keyfilters.h"

#include <QObject>
#include <functional>

namespace brimvale
{

// Screens the characters typed into a text box before the box sees them. Keys that type nothing (arrows,
// Home, Delete, Escape) always pass, so editing and closing the dialog by keyboard keep working, and so do
// the editing shortcuts (select all, copy, cut, undo, redo, paste): their control characters are no
// typing, and the box's validator keeps pasted text to what may be typed. `judgePaste` leaves the paste
// shortcut to `judge` instead (the rename box answers a paste with its message).
class KeyPressFilter : public QObject
{
    Q_OBJECT
  public:
    KeyPressFilter(std::function<KeyVerdict(const QString&)> judge, std::function<void()> onRefuse,
                   QObject* parent, bool judgePaste = false);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<KeyVerdict(const QString&)> m_judge;
    std::function<void()> m_onRefuse;
    bool m_judgePaste = false;
};

} // namespace brimvale
