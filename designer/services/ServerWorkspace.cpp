/*
 * Falls back to the home folder when the platform names no application data folder, so the path
 * never starts from nothing.
 */
#include "services/ServerWorkspace.h"

#include <QDir>
#include <QStandardPaths>

namespace vestra {

QString defaultServerWorkspace()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("labelserver"));
}

} // namespace vestra
