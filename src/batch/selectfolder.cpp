/*
 * Wraps the services' folder dialog so callers get an existing folder's cleaned path or empty
 * text, never a file's path.
 */
#include "batch/selectfolder.h"

#include "widgets/services.h"

#include <QDir>
#include <QFileInfo>

namespace brimvale
{

QString SelectFolder(Services& services, QWidget* owner, const QString& title)
{
    const QString chosen = services.SelectFolder(owner, title);
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir())
        return QString();
    return QDir::cleanPath(chosen);
}

} // namespace brimvale
