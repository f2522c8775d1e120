/*
 * Names the labelserver folder under the application's writable data location; it only builds the
 * path.
 */
#include "proofs-orders/DefaultWorkspace.h"

#include <QDir>
#include <QStandardPaths>

namespace vestra {

QString defaultServerWorkspace()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(appData).filePath(QStringLiteral("labelserver"));
}

} // namespace vestra
