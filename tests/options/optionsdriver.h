#pragma once

#include "options/frmoptions.h"
#include "testsupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace brimvale::test
{

// Drives the options dialog as a user does: choosing a size entry, opening the second page, typing.

inline void choose(frmOptions& dialog, int index)
{
    dialog.CB->setCurrentIndex(index);
    Q_EMIT dialog.CB->activated(index);
}

inline void showSecondPage(frmOptions& dialog)
{
    QTest::mouseClick(dialog.btnMore, Qt::LeftButton);
    QVERIFY(dialog.frm2->isVisible());
}

inline void typeInto(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

} // namespace brimvale::test
