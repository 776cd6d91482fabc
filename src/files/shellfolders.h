#pragma once

#include <QString>

namespace brimvale
{

// Folder codes understood by GetSpecialFolderPath.
inline constexpr int kDesktopFolderCode = 16;

// The path of a special folder of the user (16: the desktop), or the empty text when the code is
// unknown or the folder does not exist.
QString GetSpecialFolderPath(int folderCode);

// The part of `text` before its first NUL character (all of it when there is none).
QString TrimAtNull(const QString& text);

} // namespace brimvale
