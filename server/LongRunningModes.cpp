/*
 * Starts the two long-running modes and holds them until the event loop ends. Both take the
 * workspace's pass lock first, register it with PassGate, build a JSON state that describes the
 * run, announce it and then hand over to the worker timers. The REST mode also listens before it
 * announces, so the published state carries the listener's own address and port. A failure on the
 * way returns false with the error text set, and the lock is taken out of PassGate on the way out.
 */
#include "server/LongRunningModes.h"

#include "server/DispatchWorker.h"
#include "server/JobLog.h"
#include "server/PassGate.h"
#include "server/PassLock.h"
#include "server/RenderWorker.h"
#include "server/RestListener.h"
#include "server/ServerCommon.h"
#include "server/ServerState.h"
#include "server/StopSignals.h"
#include "server/WorkerTimers.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace orvo::server {

namespace {

// Publishes the start in a fixed order: state file, job log, then stdout, so a reader of stdout
// sees the JSON only after both writes succeeded. A failed write stops the start: nothing is
// printed then and no first pass is queued.
bool announceStart(const QString &workspace, const QJsonObject &state, QString &error)
{
    if (!writeStateFile(workspace, state, error)
        || !appendJobLog(workspace, state, QStringLiteral("server.ready"), error))
        return false;
    const QByteArray bytes = indentedJson(state);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Flushed at once, because stdout to a pipe is usually block-buffered and a waiting parent
    // process would see the state late.
    std::fflush(stdout);
    // Renders and dispatches archived by a server that was killed before it
    // recorded them, as the first pass, under the pass lock.
    const QString batchExecutable = state.value(QLatin1String("batchExecutable")).toString();
    // The closure holds its own copies of both strings, since it may run after this function has
    // returned. batchExecutable is empty unless the render worker is on, as addWorkerKeys writes
    // that key only then. Failures in here are logged as warnings and do not undo the start.
    PassGate::instance().runWhenFree([workspace, batchExecutable] {
        QString carryError;
        if (!recordFinishedRenders(workspace, batchExecutable, carryError))
            qWarning("%s", qUtf8Printable(errorLine(carryError)));
        // Emptied between the two steps so that the second warning carries only its own text; a
        // failure of the first step does not keep the second from running.
        carryError.clear();
        if (!recordFinishedDispatches(workspace, carryError))
            qWarning("%s", qUtf8Printable(errorLine(carryError)));
    });
    return true;
}

// Every pass of this server takes the workspace's pass lock while `lock`
// lives.
class PassLockInUse
{
public:
    explicit PassLockInUse(std::unique_ptr<PassLock> lock) : m_lock(std::move(lock))
    {
        PassGate::instance().setPassLock(m_lock.get());
    }
    // The gate was given a bare pointer, so it is reset here; m_lock is destroyed only after this
    // body has run.
    ~PassLockInUse() { PassGate::instance().setPassLock(nullptr); }
    PassLockInUse(const PassLockInUse &) = delete;
    PassLockInUse &operator=(const PassLockInUse &) = delete;

private:
    std::unique_ptr<PassLock> m_lock;
};

void addWorkerSwitches(QJsonObject &state, const LongRunningSettings &s)
{
    state.insert(QStringLiteral("processWorker"), s.processProcessing);
    state.insert(QStringLiteral("renderWorker"), s.renderProcessing);
    state.insert(QStringLiteral("dispatchWorker"), s.dispatchPrintSpool);
}

void addHotFolderIntervals(QJsonObject &state, const LongRunningSettings &s)
{
    state.insert(QStringLiteral("pollMs"), s.pollMs);
    state.insert(QStringLiteral("minAgeMs"), s.minAgeMs);
}

void addWorkerKeys(QJsonObject &state, const LongRunningSettings &s)
{
    if (s.processProcessing) {
        state.insert(QStringLiteral("processMs"), s.processMs);
        state.insert(QStringLiteral("worker"), QStringLiteral("validationOnly"));
    }
    if (s.renderProcessing) {
        state.insert(QStringLiteral("renderMs"), s.renderMs);
        // Replaces "validationOnly" when both workers are on: the state then says "batchRender"
        // but still carries processMs next to renderMs.
        state.insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
        state.insert(QStringLiteral("batchExecutable"), s.batchExecutable);
    }
    if (s.dispatchPrintSpool) {
        state.insert(QStringLiteral("dispatchMs"), s.dispatchMs);
        state.insert(QStringLiteral("printSpoolWorker"), QStringLiteral("printSpoolDispatch"));
    }
}

// Runs the event loop with the timers of the chosen passes.
bool runWorkers(QCoreApplication &app, const LongRunningSettings &s, bool hotFolder, QString &error)
{
    // Locals of this function, so the timers live exactly as long as the event loop needs them. A
    // timer whose pass is switched off is not handed to a start function.
    QTimer hotFolderTimer;
    QTimer processingTimer;
    QTimer renderTimer;
    QTimer dispatchTimer;
    if (hotFolder)
        startHotFolderTimer(app, hotFolderTimer, s.workspace, s.pollMs, s.minAgeMs);
    if (s.processProcessing)
        startProcessingTimer(app, processingTimer, s.workspace, s.processMs);
    if (s.renderProcessing)
        startRenderTimer(app, renderTimer, s.workspace, s.batchExecutable, s.renderMs);
    if (s.dispatchPrintSpool)
        startDispatchTimer(app, dispatchTimer, s.workspace, s.dispatchMs);
    // A service stop ends the running pass after its current job.
    const StopSignals stopSignals;
    const int code = app.exec();
    // Zero is the normal end. A loop that ends with 3 gives "the event loop ended with code 3."
    if (code != 0) {
        error = QStringLiteral("the event loop ended with code %1.").arg(code);
        return false;
    }
    return true;
}

} // namespace

bool runRestServer(QCoreApplication &app, const LongRunningSettings &settings, QString &error)
{
    // Taken before all else, so that a server which cannot get the lock neither listens nor writes
    // a state file.
    std::unique_ptr<PassLock> passLock = PassLock::open(settings.workspace, error, PassLock::Kind::Server);
    if (!passLock)
        return false;
    // Declared before the listener and therefore destroyed after it, so the lock stays registered
    // while the listener exists.
    const PassLockInUse inUse(std::move(passLock));
    QHostAddress address;
    if (!parseBindAddress(settings.host, address, error))
        return false;
    RestListener listener(settings.workspace);
    listener.setBatchExecutable(settings.batchExecutable);
    if (!listener.listen(address, settings.port, error))
        return false;

    QJsonObject state = serverState(settings.workspace, QStringLiteral("rest"));
    // Read back from the listener after listen() and not copied from the settings, whose port
    // defaults to 0.
    state.insert(QStringLiteral("host"), listener.serverAddress().toString());
    state.insert(QStringLiteral("port"), int(listener.serverPort()));
    state.insert(QStringLiteral("baseUrl"), listener.baseUrl());
    state.insert(QStringLiteral("hotFolderWatch"), settings.watchHotfolders);
    addWorkerSwitches(state, settings);
    if (settings.watchHotfolders)
        addHotFolderIntervals(state, settings);
    addWorkerKeys(state, settings);
    if (!announceStart(settings.workspace, state, error))
        return false;
    // The job log is taken in while the first requests are served, so that
    // the reports over it do not read it whole.
    updateJobLogIndexInSteps(settings.workspace, {});
    return runWorkers(app, settings, settings.watchHotfolders, error);
}

// The same sequence as the REST mode without a listener. The hot-folder timer runs here whatever
// watchHotfolders says, so its intervals are part of the state unconditionally.
bool runHotFolderWatcher(QCoreApplication &app, const LongRunningSettings &settings, QString &error)
{
    std::unique_ptr<PassLock> passLock = PassLock::open(settings.workspace, error, PassLock::Kind::Server);
    if (!passLock)
        return false;
    const PassLockInUse inUse(std::move(passLock));
    QJsonObject state = serverState(settings.workspace, QStringLiteral("hotfolder-watch"));
    addWorkerSwitches(state, settings);
    addHotFolderIntervals(state, settings);
    addWorkerKeys(state, settings);
    if (!announceStart(settings.workspace, state, error))
        return false;
    return runWorkers(app, settings, true, error);
}

} // namespace orvo::server
