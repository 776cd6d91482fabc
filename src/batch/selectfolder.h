#pragma once

#include <QString>

class QWidget;

namespace brimvale
{

class Services;

// Shows the folder browser over `owner` with `title`. Returns the chosen folder's path, cleaned (no
// trailing separator except for the root), or the empty text when the user cancels or the choice is not
// an existing folder.
QString SelectFolder(Services& services, QWidget* owner, const QString& title);

} // namespace brimvale
