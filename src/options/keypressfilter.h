#pragma once

#include "options/keyfilters.h"

#include <QObject>
#include <functional>

namespace brimvale
{

// Screens the characters typed into a text box before the box sees them. Keys that type nothing (arrows,
// Home, Delete, Escape) always pass, so editing and closing the dialog by keyboard keep working.
class KeyPressFilter : public QObject
{
    Q_OBJECT
  public:
    KeyPressFilter(std::function<KeyVerdict(const QString&)> judge, std::function<void()> onRefuse,
                   QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<KeyVerdict(const QString&)> m_judge;
    std::function<void()> m_onRefuse;
};

} // namespace brimvale
