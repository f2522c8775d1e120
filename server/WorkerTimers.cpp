/*
 * Runs the background passes of a long-running server on Qt timers. Each public start function
 * ends in startTimer, which sends the ticks of every timer through the one PassGate. A tick runs
 * its poll and hands the outcome to the timer's own FailureReporter, which decides whether a
 * failure is worth another report. Reporter and poll state live in closures and are shared by the
 * passes of one timer, while the caller keeps the timer itself.
 */
#include "server/WorkerTimers.h"

#include "server/CommandLine.h"
#include "server/PassGate.h"
#include "server/PassRecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace orvo::server {

namespace {

// In milliseconds. A pass that fails the same way every 500 ms is reported at about 0, 60 and 120
// seconds, not 120 times a minute.
constexpr qint64 kRepeatReportMs = 60000;

// Remembers the last reported failure of one worker.
class FailureReporter
{
public:
    FailureReporter(QString workspace, QString mode, QString worker)
        : m_workspace(std::move(workspace)), m_mode(std::move(mode)), m_worker(std::move(worker))
    {
    }

    // With the text forgotten, the same fault returning after a good pass counts as new and is
    // reported at once, even within the minute.
    void passSucceeded() { m_lastError.clear(); }

    // Moves made before the failure are always recorded; a repeated failure
    // without moves is reported once a minute at most.
    void passFailed(const QString &message, const QJsonObject &movedJobs)
    {
        // The clock is invalid until the first report, so isValid() must be asked before
        // elapsed().
        if (movedJobs.isEmpty() && message == m_lastError && m_sinceReport.isValid()
            && m_sinceReport.elapsed() < kRepeatReportMs)
            return;
        m_lastError = message;
        // Restarted only when something is reported: silent repeats do not push the next report
        // further away.
        m_sinceReport.start();
        qWarning("%s", qUtf8Printable(errorLine(message)));
        QString recordError;
        // A failure to record is logged and goes no further, so it cannot stop the timer.
        if (!recordWorkerError(m_workspace, m_mode, m_worker, message, movedJobs, recordError))
            qWarning("%s", qUtf8Printable(errorLine(recordError)));
    }

private:
    QString m_workspace;
    QString m_mode;
    QString m_worker;
    QString m_lastError;
    QElapsedTimer m_sinceReport;
};

// A tick that falls due while another pass runs (and serves requests
// between its jobs) is skipped: the timer comes again.
void startTimer(QCoreApplication &app, QTimer &timer, int intervalMs, const std::function<void()> &tick)
{
    // Captured by copy: the caller's function object is gone once startTimer returns, while the
    // ticks come later.
    const auto gated = [tick] { PassGate::instance().tryRun(tick); };
    QObject::connect(&timer, &QTimer::timeout, &app, gated);
    timer.start(effectiveTimerInterval(intervalMs));
    // Without this the first pass would wait a whole interval.
    QTimer::singleShot(0, &app, gated);
}

} // namespace

int effectiveTimerInterval(int intervalMs)
{
    // 10, 0 and negative values become 50, while 2000 stays 2000. A QTimer with interval 0 would
    // fire on every round of the event loop.
    return qMax(50, intervalMs);
}

void startHotFolderTimer(QCoreApplication &app, QTimer &timer, const QString &workspace, int intervalMs,
                         int minAgeMs)
{
    // Carries what one poll remembers over to the next. It is a shared_ptr because std::function
    // copies its closure, and all copies must see the same memory.
    auto memory = std::make_shared<HotFolderPollMemory>();
    auto reporter = std::make_shared<FailureReporter>(workspace, QStringLiteral("hotfolder-watch"),
                                                      QStringLiteral("hotFolderClaim"));
    startTimer(app, timer, intervalMs, [workspace, minAgeMs, memory, reporter] {
        QString error;
        QJsonObject moved;
        if (runHotFolderPoll(workspace, minAgeMs, error, memory.get(), &moved))
            reporter->passSucceeded();
        else
            reporter->passFailed(error, moved);
    });
}

namespace {

// A worker timer whose tick runs `poll` and reports its failures.
void startWorkerTimer(QCoreApplication &app, QTimer &timer, const QString &workspace, int intervalMs,
                      const QString &mode, const QString &worker,
                      std::function<bool(QString &, QJsonObject *)> poll)
{
    auto reporter = std::make_shared<FailureReporter>(workspace, mode, worker);
    startTimer(app, timer, intervalMs, [poll = std::move(poll), reporter] {
        // Fresh for each tick, so moves of one pass are not reported with a later one.
        QString error;
        QJsonObject moved;
        if (poll(error, &moved))
            reporter->passSucceeded();
        else
            reporter->passFailed(error, moved);
    });
}

} // namespace

void startProcessingTimer(QCoreApplication &app, QTimer &timer, const QString &workspace, int intervalMs)
{
    startWorkerTimer(app, timer, workspace, intervalMs, QStringLiteral("process"), QStringLiteral("validationOnly"),
                     [workspace](QString &error, QJsonObject *moved) {
                         return runProcessingPoll(workspace, error, moved);
                     });
}

void startRenderTimer(QCoreApplication &app, QTimer &timer, const QString &workspace,
                      const QString &batchExecutable, int intervalMs)
{
    startWorkerTimer(app, timer, workspace, intervalMs, QStringLiteral("render"), QStringLiteral("batchRender"),
                     [workspace, batchExecutable](QString &error, QJsonObject *moved) {
                         return runRenderPoll(workspace, batchExecutable, error, moved);
                     });
}

void startDispatchTimer(QCoreApplication &app, QTimer &timer, const QString &workspace, int intervalMs)
{
    startWorkerTimer(app, timer, workspace, intervalMs, QStringLiteral("dispatch-print-spool"),
                     QStringLiteral("printSpoolDispatch"), [workspace](QString &error, QJsonObject *moved) {
                         return runDispatchPoll(workspace, error, moved);
                     });
}

} // namespace orvo::server
