#pragma once

#include <QString>

namespace brimvale
{

// A font as the font dialog takes and gives it back, and as the watermark uses it.
struct FontChoice {
    QString family;
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    quint32 color = 0; // 0x00BBGGRR
};

} // namespace brimvale
