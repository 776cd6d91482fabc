/*
 * Formats whole numbers with the locale's thousands separators for size reports; zero shows as
 * empty text.
 */
#include "state/numberformat.h"

namespace brimvale
{

QString FormatGrouped(qint64 number, const QLocale& locale)
{
    if (number == 0)
        return QString();
    QLocale grouped = locale;
    // Forces separators even when the given locale was set to omit them.
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(number);
}

QString FormatFileKb(qint64 bytes, const QLocale& locale)
{
    return FormatGrouped(bytes / 1000, locale);
}

} // namespace brimvale
