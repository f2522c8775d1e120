#include "server/LongRunningModes.h"

#include <QCoreApplication>

namespace orvo::server {

// The event-loop modes are not part of this build yet.
bool runRestServer(QCoreApplication &, const LongRunningSettings &, QString &error)
{
    error = QStringLiteral("the REST server mode is not available in this build.");
    return false;
}

bool runHotFolderWatcher(QCoreApplication &, const LongRunningSettings &, QString &error)
{
    error = QStringLiteral("the hot-folder watcher mode is not available in this build.");
    return false;
}

} // namespace orvo::server
