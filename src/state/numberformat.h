#pragma once

#include <QLocale>
#include <QString>

namespace brimvale
{

// A whole number with the locale's thousands separators (by default the language the program shows); 0 gives
// the empty text, as users of the program's size reports have always seen it.
QString FormatGrouped(qint64 number, const QLocale& locale = QLocale());

// Kilobytes shown for a single file: bytes / 1000 rounded down (folders use 1024, on purpose).
QString FormatFileKb(qint64 bytes, const QLocale& locale = QLocale());

} // namespace brimvale
