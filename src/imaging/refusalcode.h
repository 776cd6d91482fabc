#pragma once

#include <QString>

namespace brimvale
{

// Why a file was not converted, as a script reads it: the words beside it are translated and may be
// reworded, these never change once published (the command line's JSON report carries them as "code").
enum class RefusalCode {
    None,
    Missing,          // the file is not there
    NotAPicture,      // a folder, a special file, a dangling link, or content no reader knows
    NoPermission,     // the file cannot be opened for reading
    Damaged,          // looks like a picture but cannot be decoded whole
    TooLarge,         // more pixels than any path may hold
    TooMuchText,      // text beside the picture beyond what may be held in memory
    NeedsMemory,      // needs more memory than one picture may take
    TimeLimit,        // took longer than one file may take
    Stopped,          // the user or a signal stopped the run
    InvalidSize,      // the chosen size gives no usable picture, or one too large to make
    NoWriter,         // no writer for the output's file type
    TargetExists,     // a file the run may not replace is at the output's name
    WouldLose,        // the output would hold less of the picture than the original it replaces
    CannotReplace,    // the original cannot be replaced (read-only, a link)
    WriteFailed,      // the output could not be written
    ConversionFailed, // the picture could not be resized, marked or coloured
    EncodeFailed,     // the encoder gave no file
    LogoFailed,       // the logo mark cannot be drawn
    NameCollision,    // another file of the run writes or reads the same name
    Unnamable,        // the name is not valid text
};

// The published word of a code ("missing", "damaged", ...); empty for None.
inline QString RefusalCodeWord(RefusalCode code)
{
    switch (code) {
    case RefusalCode::None:
        return QString();
    case RefusalCode::Missing:
        return QStringLiteral("missing");
    case RefusalCode::NotAPicture:
        return QStringLiteral("not-a-picture");
    case RefusalCode::NoPermission:
        return QStringLiteral("no-permission");
    case RefusalCode::Damaged:
        return QStringLiteral("damaged");
    case RefusalCode::TooLarge:
        return QStringLiteral("too-large");
    case RefusalCode::TooMuchText:
        return QStringLiteral("too-much-text");
    case RefusalCode::NeedsMemory:
        return QStringLiteral("needs-memory");
    case RefusalCode::TimeLimit:
        return QStringLiteral("time-limit");
    case RefusalCode::Stopped:
        return QStringLiteral("stopped");
    case RefusalCode::InvalidSize:
        return QStringLiteral("invalid-size");
    case RefusalCode::NoWriter:
        return QStringLiteral("no-writer");
    case RefusalCode::TargetExists:
        return QStringLiteral("target-exists");
    case RefusalCode::WouldLose:
        return QStringLiteral("would-lose");
    case RefusalCode::CannotReplace:
        return QStringLiteral("cannot-replace");
    case RefusalCode::WriteFailed:
        return QStringLiteral("write-failed");
    case RefusalCode::ConversionFailed:
        return QStringLiteral("conversion-failed");
    case RefusalCode::EncodeFailed:
        return QStringLiteral("encode-failed");
    case RefusalCode::LogoFailed:
        return QStringLiteral("logo-failed");
    case RefusalCode::NameCollision:
        return QStringLiteral("name-collision");
    case RefusalCode::Unnamable:
        return QStringLiteral("unnamable");
    }
    return QString();
}

// A reason for the user and its code, made together so neither is ever left without the other.
struct Refusal {
    RefusalCode code = RefusalCode::None;
    QString words;
    bool isEmpty() const { return words.isEmpty(); }
};

} // namespace brimvale
