#pragma once

#include <QString>

namespace brimvale
{

// Folder codes understood by GetSpecialFolderPath.
inline constexpr int kDesktopFolderCode = 16;

// The path of a special folder of the user (16: the desktop), or the empty text when the code is
// unknown or the folder does not exist.
QString GetSpecialFolderPath(int folderCode);

// The folder a converted screen capture goes to: the desktop folder (as the desktop's own settings name
// it), else the pictures folder, else the home folder; the first of them that exists. Empty only when
// none does.
QString CaptureFolder();

// The part of `text` before its first NUL character (all of it when there is none).
QString TrimAtNull(const QString& text);

} // namespace brimvale
