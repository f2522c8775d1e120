#pragma once

// The worker timers of the long-running modes: each pass runs on its own
// timer (interval at least 50 ms) and once as soon as the event loop starts.

#include <QString>

class QCoreApplication;
class QTimer;

namespace orvo::server {

int effectiveTimerInterval(int intervalMs);

// A failed pass is reported (error line, "server.workerError" in the state
// file and the job log) and the server keeps running; the same failure is
// reported again after a minute at the earliest.
void startHotFolderTimer(QCoreApplication &app, QTimer &timer, const QString &workspace, int intervalMs,
                         int minAgeMs);
void startProcessingTimer(QCoreApplication &app, QTimer &timer, const QString &workspace, int intervalMs);
void startRenderTimer(QCoreApplication &app, QTimer &timer, const QString &workspace,
                      const QString &batchExecutable, int intervalMs);
void startDispatchTimer(QCoreApplication &app, QTimer &timer, const QString &workspace, int intervalMs);

} // namespace orvo::server
