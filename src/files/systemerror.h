#pragma once

#include <QString>

namespace brimvale
{

// What a failed call was doing with the file: a missing path means a folder gone from under a file being
// written, but a missing file when one was to be read.
enum class FileAction { Write, Read };

// A system error number in the program's own plain words, the same everywhere a reason is given:
// "permission denied", "read-only", "the disk is full", "the file is in use" ..., and for a file being
// read "no such file", "a folder", "symbolic link loop". A rare one keeps the system's words, in lower case
// as the rest.
QString SystemErrorWords(int code, FileAction action = FileAction::Write);

} // namespace brimvale
