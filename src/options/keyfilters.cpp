/*
 * Judges the text a key press would type, one character at a time; every character must pass, so
 * empty text is accepted and a pasted "12a" fails on its "a".
 */
#include "options/keyfilters.h"

namespace brimvale
{

namespace
{

bool isEditingKey(QChar c)
{
    return c == QChar(8) || c == QChar(9); // Backspace, Tab
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

KeyVerdict NumberBoxKey(const QString& typed)
{
    for (QChar c : typed) {
        if (!isEditingKey(c) && !isAsciiDigit(c))
            return KeyVerdict::Discard;
    }
    return KeyVerdict::Accept;
}

// Walks the text like NumberBoxKey, but a failing character gives Refuse rather than Discard, so
// the caller can tell the user why.
KeyVerdict FileNameKey(const QString& typed)
{
    for (QChar c : typed) {
        if (!isEditingKey(c) && !isAsciiDigit(c) && !isAsciiLetter(c))
            return KeyVerdict::Refuse;
    }
    return KeyVerdict::Accept;
}

} // namespace brimvale
