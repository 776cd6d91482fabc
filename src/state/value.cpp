/*
 * Converts the variant inside Value between number and text. Texts parse as doubles after
 * trimming, whole numbers print as plain digits, and equals compares numerically, treating an
 * empty value as zero.
 */
#include "state/value.h"

#include <cmath>
#include <limits>

namespace brimvale
{

double Value::toNumber(bool* ok) const
{
    if (ok)
        *ok = true;
    if (const double* number = std::get_if<double>(&m_data))
        return *number;
    if (const QString* text = std::get_if<QString>(&m_data)) {
        bool parsed = false;
        const double number = text->trimmed().toDouble(&parsed);
        if (ok)
            *ok = parsed;
        return parsed ? number : 0.0;
    }
    // An empty value gives 0 with ok left true.
    return 0.0;
}

qint32 Value::toInt32(bool* ok) const
{
    // Default rounding is to the nearest even: 2.5 gives 2, 3.5 gives 4.
    const double number = std::nearbyint(toNumber(ok));
    constexpr double lo = std::numeric_limits<qint32>::min();
    constexpr double hi = std::numeric_limits<qint32>::max();
    // NaN fails both comparisons; it and anything below the range give 0, anything above gives the
    // maximum, each with ok false.
    if (!(number >= lo && number <= hi)) {
        if (ok)
            *ok = false;
        return number > 0 ? std::numeric_limits<qint32>::max() : 0;
    }
    return static_cast<qint32>(number);
}

QString Value::toText() const
{
    if (const QString* text = std::get_if<QString>(&m_data))
        return *text;
    if (const double* number = std::get_if<double>(&m_data)) {
        // 640.0 prints as "640"; a fraction, such as 0.1, prints with up to 15 significant digits.
        if (std::floor(*number) == *number && std::fabs(*number) < 1e15)
            return QString::number(static_cast<qint64>(*number));
        return QString::number(*number, 'g', 15);
    }
    return QString();
}

bool Value::equals(double number) const
{
    if (isEmpty())
        return number == 0.0;
    bool ok = false;
    const double mine = toNumber(&ok);
    return ok && mine == number;
}

} // namespace brimvale
