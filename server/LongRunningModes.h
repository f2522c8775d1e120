/*
 * Declares two blocking entry points and the settings they share; both return once the event loop
 * has ended or the start has failed.
 */
#pragma once

// The long-running modes: the REST server and the hot-folder watcher.

#include <QString>

class QCoreApplication;

namespace orvo::server {

struct LongRunningSettings
{
    QString workspace;
    QString host;
    quint16 port = 0;
    // Read only by runRestServer, as are host and port; runHotFolderWatcher watches regardless.
    bool watchHotfolders = false;
    int pollMs = 0;
    int minAgeMs = 0;
    bool processProcessing = false;
    int processMs = 0;
    bool renderProcessing = false;
    int renderMs = 0;
    QString batchExecutable;
    bool dispatchPrintSpool = false;
    int dispatchMs = 0;
};

bool runRestServer(QCoreApplication &app, const LongRunningSettings &settings, QString &error);
bool runHotFolderWatcher(QCoreApplication &app, const LongRunningSettings &settings, QString &error);

} // namespace orvo::server
