#pragma once

#include <QString>

namespace brimvale
{

enum class KeyVerdict {
    Accept,  // the key reaches the box
    Discard, // dropped without a word
    Refuse,  // dropped, and the user is told why
};

// Number boxes (sizes, positions, angle): digits, Backspace and Tab; anything else is dropped silently.
KeyVerdict NumberBoxKey(const QString& typed);

// The rename tool's base name: Backspace, Tab and ASCII letters and digits; anything else (Enter, a
// blank, '-', '_', the control character of a paste) is refused with a message.
KeyVerdict FileNameKey(const QString& typed);

} // namespace brimvale
