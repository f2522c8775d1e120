/*
 * Turns one complete HTTP request into one answer over a workspace of job queues.
 * handleHttpRequest decides when the request runs: at once, after the job log index has caught up,
 * or when PassGate lets it have the pass. routeHttpRequest then splits the request, finds the
 * method and path in the routes table and runs that one handler. A handler reads a Request and
 * fills an Answer, whose status, error and body become the response bytes after it returns. A
 * connection may close while its request waits, so deferred work holds the socket through a
 * QPointer and tests it before writing.
 */
#include "server/RestRoutes.h"

#include "plugins-api/AutomationJobContract.h"
#include "server/DispatchWorker.h"
#include "server/HttpFraming.h"
#include "server/JobLog.h"
#include "server/Listings.h"
#include "server/MonitoringReports.h"
#include "server/OperatorEdits.h"
#include "server/PassGate.h"
#include "server/PassRecords.h"
#include "server/QueueOperations.h"
#include "server/RenderWorker.h"
#include "server/ServerCommon.h"
#include "server/ServerState.h"
#include "server/Submission.h"
#include "server/Validation.h"
#include "server/ValidationWorker.h"

#include <QDir>
#include <QJsonArray>
#include <QPointer>
#include <QTcpSocket>

#include <functional>

namespace orvo::server {

namespace {

// What a handler fills in. The defaults mean success, and an error text alone is enough to report
// a server failure; a handler sets the status itself only where the answer is to carry another
// code, such as 400, 413 or 201.
struct Answer
{
    int status = 200;
    QJsonObject body;
    QString error;
    QByteArray rawResponse; // set by a route that writes its own answer
};

// What a handler gets to read. The two parameter readers search the query text at each call and
// never the body, so a jobId sent in the body of a POST is not seen by text("jobId").
struct Request
{
    QString workspace;
    QString batchExecutable;
    QByteArray query;
    QByteArray body;

    QString text(const char *name) const { return queryParameterString(query, name); }
    int number(const char *name, int defaultValue) const { return queryParameterInt(query, name, defaultValue); }
};

// Breaks an error text down into a code and a field that a client can act on. The text itself is
// added later by routeHttpRequest under "error", so a caller must leave it in the answer's error
// as well.
void addErrorDetails(QJsonObject &body, const QString &error)
{
    const QJsonObject details = automationJobErrorDetails(error);
    body.insert(QStringLiteral("errorCode"), details.value(QLatin1String("code")));
    body.insert(QStringLiteral("errorField"), details.value(QLatin1String("field")));
    body.insert(QStringLiteral("errorDetails"), details);
}

// A queue pass over REST: the operation's jobs recorded under `jobsKey`;
// sidecars set aside on the way are listed in "failedJobs".
void recordQueuePass(const Request &r, Answer &a, const QString &mode, const QString &jobsKey,
                     const QJsonArray &jobs, const QString &eventType, QJsonObject extra = {},
                     const QJsonArray &setAside = {})
{
    // Callers come here straight from the queue operation, some without testing its error. This
    // return keeps a failed operation from being recorded as an event and leaves its error text as
    // it was.
    if (!a.error.isEmpty())
        return;
    // Where the pass's own list already goes by "failedJobs", a second list under the same key
    // would collide with it.
    if (!setAside.isEmpty() && jobsKey != QLatin1String("failedJobs"))
        extra.insert(QStringLiteral("failedJobs"), setAside);
    a.body = queueOperationState(r.workspace, mode, jobsKey, jobs, eventType, a.error, extra);
}

// "waiting", with what holds the passes up, while another process has held
// the pass lock for seconds.
void health(const Request &, Answer &a)
{
    // Read once, so that the status word and the "heldUp" details below describe the same moment
    // and cannot contradict each other.
    const QJsonObject heldUp = PassGate::instance().heldUp();
    a.body.insert(QStringLiteral("status"), heldUp.isEmpty() ? QStringLiteral("ready") : QStringLiteral("waiting"));
    a.body.insert(QStringLiteral("service"), QStringLiteral("orvo-label-server"));
    if (!heldUp.isEmpty())
        a.body.insert(QStringLiteral("heldUp"), heldUp);
}

void state(const Request &r, Answer &a) { a.body = serverState(r.workspace, QStringLiteral("rest")); }
void schema(const Request &, Answer &a) { a.body = automationJobSchema(); }

void summary(const Request &r, Answer &a)
{
    // A parameter that is not given counts as 10, and a negative one is raised to 0 before it
    // reaches the report: recentEvents=-5 is passed on as 0.
    const int recent = qMax(0, r.number("recentEvents", 10));
    const int latest = qMax(0, r.number("latestJobs", 10));
    a.body = automationSummary(r.workspace, latest, recent, a.error);
}

void metrics(const Request &r, Answer &a) { a.body = automationMetrics(r.workspace, a.error); }

void activity(const Request &r, Answer &a)
{
    a.body = automationActivity(r.workspace, qMax(0, r.number("limit", 25)), r.text("jobId"), a.error);
}

void alerts(const Request &r, Answer &a) { a.body = automationAlerts(r.workspace); }
void status(const Request &r, Answer &a) { a.body = automationStatus(r.workspace, a.error); }

// Checks a job and shows what it would become, without queueing it. A job that fails the check is
// answered 400 with "valid" false and the error's details, so a client can read the verdict from
// the body as well as from the status code.
void validate(const Request &r, Answer &a)
{
    const QJsonObject job = validatedAutomationJobRequest(r.body, a.error);
    if (!a.error.isEmpty()) {
        a.status = 400;
        a.body.insert(QStringLiteral("valid"), false);
        a.body.insert(QStringLiteral("status"), QStringLiteral("invalid"));
        addErrorDetails(a.body, a.error);
        return;
    }
    // Taken from the normalized job and not from the raw body, so that the field names and their
    // count agree with the "normalizedJob" in the same answer.
    const QStringList fields = orvo::plugins::automationJobRuntimeFieldNames(job);
    a.body.insert(QStringLiteral("valid"), true);
    a.body.insert(QStringLiteral("status"), QStringLiteral("valid"));
    a.body.insert(QStringLiteral("normalizedJob"), job);
    a.body.insert(QStringLiteral("operatorFormFieldCount"), fields.size());
    a.body.insert(QStringLiteral("runtimeVariableFields"), QJsonArray::fromStringList(fields));
    a.body.insert(QStringLiteral("schema"), automationJobSchema());
}

// Answers with one list for each queue state in every case. A filter, sort or limit adds
// "matchingJobs" beside those lists and does not shorten them, so a client that filters must read
// that key.
void jobs(const Request &r, Answer &a)
{
    const QDir root(r.workspace);
    a.body.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_JOBS"));
    a.body.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    // The state word is the first half of the key: the word "hold" would give "holdJobs". A change
    // to the state words therefore changes the keys that clients see.
    for (const QString &word : queueStateWords())
        a.body.insert(word + QStringLiteral("Jobs"), queueJobs(root, word));
    const QString jobId = r.text("jobId");
    const QString stateFilter = r.text("state");
    const QString sort = r.text("sort");
    const int limit = r.number("limit", 0);
    // A limit of 0 or less means no limit, so limit=-1 on its own is not taken as a query and the
    // answer ends with the lists by state.
    if (jobId.isEmpty() && stateFilter.isEmpty() && sort.isEmpty() && limit <= 0)
        return;
    QJsonObject filters;
    filters.insert(QStringLiteral("jobId"), jobId);
    filters.insert(QStringLiteral("state"), stateFilter);
    filters.insert(QStringLiteral("sort"), sort);
    if (limit > 0)
        filters.insert(QStringLiteral("limit"), limit);
    const QJsonArray matches = filteredJobs(root, jobId, stateFilter);
    a.body.insert(QStringLiteral("filters"), filters);
    // Counted before the limit is applied, so a client can tell that there is more: with 40
    // matches and limit=10 this stays 40.
    a.body.insert(QStringLiteral("totalMatches"), matches.size());
    a.body.insert(QStringLiteral("matchingJobs"), sortedLimitedJobs(matches, sort, limit));
}

void jobDetail(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    if (jobId.isEmpty()) {
        a.status = 400;
        a.error = QStringLiteral("job detail requires a jobId.");
        return;
    }
    // The state filter is left empty, so the id is looked up whatever state the job is in. An id
    // that matches nothing is not an error: the answer is then 200 with a total of 0 and an empty
    // list.
    const QJsonArray matches = filteredJobs(QDir(r.workspace), jobId, QString());
    a.body.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_JOB_DETAIL"));
    a.body.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    a.body.insert(QStringLiteral("jobId"), jobId);
    a.body.insert(QStringLiteral("totalMatches"), matches.size());
    a.body.insert(QStringLiteral("jobs"), matches);
    a.body.insert(QStringLiteral("payloads"), jobPayloads(matches));
    // A print of the job waits in hold and may have printed already.
    for (const QJsonValue &match : matches) {
        // One such match marks the whole answer. Without one the key is absent rather than false,
        // so a reader has to treat a missing key as false.
        if (match.toObject().value(QLatin1String("mayHavePrinted")).toBool())
            a.body.insert(QStringLiteral("mayHavePrinted"), true);
    }
}

void logs(const Request &r, Answer &a)
{
    const QString eventType = r.text("eventType");
    const QString jobId = r.text("jobId");
    const QString format = r.text("format");
    int skipped = 0;
    const QJsonArray entries = jobLogEntries(r.workspace, r.number("limit", 100), eventType, jobId, a.error, &skipped);
    if (!a.error.isEmpty())
        return;
    // This form sends the bare entries, one JSON document per line, and skips the envelope built
    // below. The filters and the number of skipped lines are therefore not told to a client that
    // asks for it.
    if (format == QLatin1String("jsonl")) {
        a.rawResponse = httpPayloadResponse(200, httpReasonPhrase(200), QByteArrayLiteral("application/x-ndjson"),
                                            jsonlPayload(entries));
        return;
    }
    QJsonObject filters;
    filters.insert(QStringLiteral("eventType"), eventType);
    filters.insert(QStringLiteral("jobId"), jobId);
    filters.insert(QStringLiteral("format"), format);
    a.body.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_LOG"));
    a.body.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    a.body.insert(QStringLiteral("filters"), filters);
    a.body.insert(QStringLiteral("totalMatches"), entries.size());
    a.body.insert(QStringLiteral("entries"), entries);
    addSkippedLogLines(a.body, skipped);
}

void submit(const Request &r, Answer &a)
{
    bool tooLarge = false;
    const QJsonObject record = writeAutomationJob(r.workspace, r.body, a.error, &tooLarge);
    if (!a.error.isEmpty()) {
        // Both codes blame the request. Left at 200, the status would be raised to 500 later on,
        // and a client could take a bad job for a server failure and send it again unchanged.
        a.status = tooLarge ? 413 : 400;
        addErrorDetails(a.body, a.error);
        return;
    }
    // The job is in the queue now: the answer says so, whatever becomes of
    // its records, or a client that tries again would print it twice. A
    // record that could not be written is told in "warning" and logged.
    QJsonObject queued = serverState(r.workspace, QStringLiteral("queue"));
    queued.insert(QStringLiteral("queuedJob"), record);
    QStringList problems;
    QString problem;
    if (!writeStateFile(r.workspace, queued, problem))
        problems.append(problem);
    // The log entry is tried even when the state file failed. The text is emptied first so that a
    // message from the first write is not reported again as one of the second.
    problem.clear();
    if (!appendJobLog(r.workspace, queued, QStringLiteral("server.jobQueued"), problem))
        problems.append(problem);
    // From here on the answer's error stays empty. An error would not change a 201, but it would
    // put an "error" key into an answer that says the job was accepted; the problems go into
    // "warning" instead.
    a.status = 201;
    a.body.insert(QStringLiteral("status"), QStringLiteral("queued"));
    a.body.insert(QStringLiteral("queuedJob"), record);
    if (!problems.isEmpty()) {
        const QString warning = QStringLiteral("job queued as '%1', but %2")
                                    .arg(jsonText(record.value(QLatin1String("path"))), problems.join(QLatin1Char(' ')));
        a.body.insert(QStringLiteral("warning"), warning);
        qWarning("%s", qUtf8Printable(warning));
    }
}

void claim(const Request &r, Answer &a)
{
    QJsonArray waiting;
    QJsonArray setAside;
    const QJsonArray claimed = claimIncomingJobs(r.workspace, a.error, 0, &waiting, &setAside);
    if (!a.error.isEmpty())
        return;
    // Other requests can be served at these points of the pass, so the queues may change between
    // the steps. The lists of claimed, waiting and set-aside jobs were taken before and are not
    // read again, while the server state is built after the first of these points.
    PassGate::instance().between();
    QJsonObject record = serverState(r.workspace, QStringLiteral("claim"));
    PassGate::instance().between();
    record.insert(QStringLiteral("claimedJobs"), claimed);
    if (!waiting.isEmpty())
        record.insert(QStringLiteral("waitingJobs"), waiting);
    if (!setAside.isEmpty())
        record.insert(QStringLiteral("failedJobs"), setAside);
    const QString eventType = claimed.isEmpty() ? QStringLiteral("server.claimWait") : QStringLiteral("server.claim");
    // The comma expression lets other requests in after the state file is written and before the
    // log is touched. It yields true whatever happens there, so only the two writes decide the
    // outcome, and the body is filled only when both succeeded.
    if (writeStateFile(r.workspace, record, a.error) && (PassGate::instance().between(), true)
        && appendJobLog(r.workspace, record, eventType, a.error))
        a.body = record;
}

// Works in two steps, as render and dispatch do: the worker runs the pass over the workspace, then
// its result is turned into the operation's record and answer. An error from the worker skips the
// second step and is answered 500.
void process(const Request &r, Answer &a)
{
    const QJsonObject result = processProcessingJobs(r.workspace, a.error);
    if (a.error.isEmpty())
        a.body = processingOperationState(r.workspace, result, a.error);
}

// The render route runs the renderer the server was started with, as the
// render timer does.
void render(const Request &r, Answer &a)
{
    const QJsonObject result = renderProcessingJobs(r.workspace, r.batchExecutable, a.error);
    if (a.error.isEmpty())
        a.body = renderOperationState(r.workspace, result, a.error);
}

void dispatch(const Request &r, Answer &a)
{
    const QJsonObject result = dispatchPrintSpoolJobs(r.workspace, a.error);
    if (a.error.isEmpty())
        a.body = dispatchOperationState(r.workspace, result, a.error);
}

// Takes no jobId, so the pass is not narrowed to one job. Jobs that were set aside on the way are
// reported apart from the completed ones, and a client has to look at both lists to account for
// the whole pass.
void complete(const Request &r, Answer &a)
{
    QJsonArray setAside;
    const QJsonArray moved = finishProcessingJobs(r.workspace, QStringLiteral("done"), QStringLiteral("completedAt"),
                                                  a.error, &setAside);
    recordQueuePass(r, a, QStringLiteral("complete"), QStringLiteral("completedJobs"), moved,
                    QStringLiteral("server.complete"), {}, setAside);
}

void failJobs(const Request &r, Answer &a)
{
    QJsonArray setAside;
    QJsonArray moved = finishProcessingJobs(r.workspace, QStringLiteral("error"), QStringLiteral("failedAt"), a.error,
                                            &setAside);
    // Joined into one list, because recordQueuePass adds no set-aside jobs when the pass's own key
    // is "failedJobs". Without this loop they would be missing from the answer.
    for (const QJsonValue &job : setAside)
        moved.append(job);
    recordQueuePass(r, a, QStringLiteral("fail"), QStringLiteral("failedJobs"), moved, QStringLiteral("server.fail"));
}

QJsonObject jobIdFilter(const QString &jobId)
{
    QJsonObject extra;
    extra.insert(QStringLiteral("jobIdFilter"), jobId);
    return extra;
}

void prioritize(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    const QString priority = r.text("priority");
    const QJsonArray jobs = prioritizeIncomingJobs(r.workspace, jobId, priority, a.error);
    QJsonObject extra = jobIdFilter(jobId);
    // The operation gets the text as it was sent, the record a tidied one: " low " is recorded as
    // "low" and a blank priority as "high". The extra fields are also built when the operation
    // failed; recordQueuePass then drops them.
    extra.insert(QStringLiteral("priority"),
                 priority.trimmed().isEmpty() ? QStringLiteral("high") : priority.trimmed());
    recordQueuePass(r, a, QStringLiteral("prioritize"), QStringLiteral("prioritizedJobs"), jobs,
                    QStringLiteral("server.prioritize"), extra);
}

void pause(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    const QString reason = r.text("reason");
    const QJsonArray jobs = pauseIncomingJobs(r.workspace, jobId, reason, a.error);
    QJsonObject extra = jobIdFilter(jobId);
    // A reason of blanks only is left out of the record altogether, so that the presence of the
    // key means somebody gave a reason. Deleting handles its reason in the same way.
    if (!reason.trimmed().isEmpty())
        extra.insert(QStringLiteral("pauseReason"), reason.trimmed());
    recordQueuePass(r, a, QStringLiteral("pause"), QStringLiteral("pausedJobs"), jobs, QStringLiteral("server.pause"),
                    extra);
}

void resume(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    const QJsonArray jobs = resumeHoldJobs(r.workspace, jobId, a.error);
    recordQueuePass(r, a, QStringLiteral("resume"), QStringLiteral("resumedJobs"), jobs,
                    QStringLiteral("server.resume"), jobIdFilter(jobId));
}

void deleteJobs(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    const QString reason = r.text("reason");
    const QJsonArray jobs = deleteQueuedJobs(r.workspace, jobId, reason, a.error);
    QJsonObject extra = jobIdFilter(jobId);
    if (!reason.trimmed().isEmpty())
        extra.insert(QStringLiteral("deleteReason"), reason.trimmed());
    recordQueuePass(r, a, QStringLiteral("delete"), QStringLiteral("deletedJobs"), jobs,
                    QStringLiteral("server.delete"), extra);
}

void duplicate(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    const QString newJobId = r.text("newJobId");
    const QJsonArray jobs = duplicateJobs(r.workspace, jobId, newJobId, a.error);
    QJsonObject extra = jobIdFilter(jobId);
    if (!newJobId.trimmed().isEmpty())
        extra.insert(QStringLiteral("newJobId"), newJobId.trimmed());
    recordQueuePass(r, a, QStringLiteral("duplicate"), QStringLiteral("duplicatedJobs"), jobs,
                    QStringLiteral("server.duplicate"), extra);
}

void retry(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    QJsonArray setAside;
    const QJsonArray jobs = retryErrorJobs(r.workspace, a.error, jobId, &setAside);
    // The id is optional here. Without one the filter key is left out, so the record does not show
    // a filter with an empty id.
    recordQueuePass(r, a, QStringLiteral("retry"), QStringLiteral("retriedJobs"), jobs, QStringLiteral("server.retry"),
                    jobId.isEmpty() ? QJsonObject() : jobIdFilter(jobId), setAside);
}

void reprint(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    const QJsonArray jobs = reprintDoneJobs(r.workspace, a.error, jobId);
    if (!a.error.isEmpty()) {
        // Without this the error would be answered 500, as it is for pause or resume. Only an
        // error of the operation itself gets 400; one that arises while the pass is recorded below
        // still ends as 500.
        a.status = 400;
        return;
    }
    recordQueuePass(r, a, QStringLiteral("reprint"), QStringLiteral("reprintedJobs"), jobs,
                    QStringLiteral("server.reprint"), jobIdFilter(jobId));
}

void cancel(const Request &r, Answer &a)
{
    const QString jobId = r.text("jobId");
    const QString reason = r.text("reason");
    QJsonArray setAside;
    QJsonArray tooLate;
    const QJsonArray jobs = cancelJobs(r.workspace, jobId, reason, a.error, &setAside, &tooLate);
    if (!a.error.isEmpty()) {
        a.status = 400;
        return;
    }
    QJsonObject extra = jobIdFilter(jobId);
    if (!reason.isEmpty())
        extra.insert(QStringLiteral("cancelReason"), reason);
    // Jobs that the cancel reached too late are listed apart from the canceled ones, so that a
    // client does not take them for stopped and can deal with the labels that may still be
    // printed.
    if (!tooLate.isEmpty())
        extra.insert(QStringLiteral("alreadySpooledJobs"), tooLate);
    recordQueuePass(r, a, QStringLiteral("cancel"), QStringLiteral("canceledJobs"), jobs,
                    QStringLiteral("server.cancel"), extra, setAside);
}

struct Route
{
    const char *method;
    const char *path;
    std::function<void(const Request &, Answer &)> run;
};

// The table is built at the first request and then shared. Method and path are matched whole, so
// "/automation/jobs" does not catch "/automation/jobs/detail" and the order of the rows is free. A
// new route that runs a pass, edits the queues or reads the job log must also be named in
// runsPass, editsQueues or readsJobLog below; otherwise it is answered without waiting for the
// pass lock or the log index.
const std::vector<Route> &routes()
{
    static const std::vector<Route> table = {
        {"GET", "/health", health},
        {"GET", "/state", state},
        {"GET", "/automation/schema", schema},
        {"GET", "/automation/summary", summary},
        {"GET", "/automation/metrics", metrics},
        {"GET", "/automation/activity", activity},
        {"GET", "/automation/alerts", alerts},
        {"GET", "/automation/status", status},
        {"POST", "/automation/jobs/validate", validate},
        {"GET", "/automation/jobs", jobs},
        {"GET", "/automation/jobs/detail", jobDetail},
        {"GET", "/automation/logs", logs},
        {"POST", "/automation/jobs", submit},
        {"POST", "/automation/jobs/claim", claim},
        {"POST", "/automation/jobs/process", process},
        {"POST", "/automation/jobs/render", render},
        {"POST", "/print-spool/jobs/dispatch", dispatch},
        {"POST", "/automation/jobs/complete", complete},
        {"POST", "/automation/jobs/fail", failJobs},
        {"POST", "/automation/jobs/prioritize", prioritize},
        {"POST", "/automation/jobs/pause", pause},
        {"POST", "/automation/jobs/resume", resume},
        {"POST", "/automation/jobs/delete", deleteJobs},
        {"POST", "/automation/jobs/duplicate", duplicate},
        {"POST", "/automation/jobs/retry", retry},
        {"POST", "/automation/jobs/reprint", reprint},
        {"POST", "/automation/jobs/cancel", cancel},
    };
    return table;
}

} // namespace

// Runs the handler at once and does not look at the pass lock. Keeping a request apart from a
// running pass is up to the caller, as handleHttpRequest does it.
QByteArray routeHttpRequest(const QString &workspace, const QByteArray &request, const QString &batchExecutable)
{
    const HttpRequestParts parts = splitHttpRequest(request);
    Request r{workspace, batchExecutable, parts.query, parts.body};
    Answer a;
    bool routed = false;
    for (const Route &route : routes()) {
        if (parts.method == route.method && parts.path == route.path) {
            route.run(r, a);
            routed = true;
            break;
        }
    }
    // A handler's own response is complete, status line included, so it leaves before the status,
    // error and body are looked at.
    if (!a.rawResponse.isEmpty())
        return a.rawResponse;
    // A known path with the wrong method ends here too: DELETE /health is answered 404, not 405.
    if (!routed) {
        a.status = 404;
        a.error = QStringLiteral("endpoint not found.");
    }
    // Only the untouched default is raised. A handler that chose 400 keeps it, while one that only
    // set an error text gets 500.
    if (!a.error.isEmpty() && a.status == 200)
        a.status = 500;
    if (!a.error.isEmpty())
        a.body.insert(QStringLiteral("error"), a.error);
    QByteArray response;
    // The lambda writes into a local variable by reference, so it has to run before computeServing
    // returns; it must not be put off to a later turn of the event loop.
    PassGate::instance().computeServing([&] { response = httpResponse(a.status, httpReasonPhrase(a.status), a.body); });
    return response;
}

namespace {

// Whether the request asks for a report or query that reads the job log;
// only its request line is looked at.
bool readsJobLog(const QByteArray &request)
{
    const qsizetype lineEnd = request.indexOf("\r\n");
    // At most 8192 bytes are split, so a long body is not cut into words when the line end is far
    // off or absent. "GET /automation/logs?limit=5 HTTP/1.1" gives three words, and the second,
    // cut at the question mark, is compared as "/automation/logs".
    const QList<QByteArray> words = request.left(lineEnd < 0 ? qsizetype(8192) : qMin(lineEnd, qsizetype(8192))).split(' ');
    if (words.size() < 2 || words.at(0) != "GET")
        return false;
    const QByteArray &target = words.at(1);
    const qsizetype question = target.indexOf('?');
    const QByteArray path = question < 0 ? target : target.left(question);
    return path == "/automation/summary" || path == "/automation/metrics" || path == "/automation/status"
        || path == "/automation/activity" || path == "/automation/logs";
}

// The routes that run a pass over a queue folder. One pass runs at a time:
// such a request waits until the running pass has ended.
bool runsPass(const QByteArray &request)
{
    const HttpRequestParts parts = splitHttpRequest(request);
    if (parts.method != "POST")
        return false;
    return parts.path == "/automation/jobs/claim" || parts.path == "/automation/jobs/process"
        || parts.path == "/automation/jobs/render" || parts.path == "/print-spool/jobs/dispatch"
        || parts.path == "/automation/jobs/complete" || parts.path == "/automation/jobs/fail";
}

// The routes that move or rewrite queued jobs without a pass of their own.
// Served between the jobs of a running pass of this server, they otherwise
// take the pass lock like a pass, so that they wait while another process
// (a one-shot run) works on the queues.
bool editsQueues(const QByteArray &request)
{
    const HttpRequestParts parts = splitHttpRequest(request);
    if (parts.method != "POST")
        return false;
    for (const char *path : {"/automation/jobs/retry", "/automation/jobs/reprint", "/automation/jobs/cancel",
                             "/automation/jobs/prioritize", "/automation/jobs/pause", "/automation/jobs/resume",
                             "/automation/jobs/delete", "/automation/jobs/duplicate"}) {
        if (parts.path == path)
            return true;
    }
    return false;
}

// A waiting request's refusal: 503 with the reason, and when to ask again
// when that is known.
void refuseWaiting(const QPointer<QTcpSocket> &socket, const QString &reason, int retryAfterSeconds)
{
    // The pointer is null once the socket object is gone. A socket that still exists but is no
    // longer connected is left alone as well, since it can take no answer.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QJsonObject body;
    body.insert(QStringLiteral("error"), reason);
    socket->setProperty(kAnswerPendingProperty, false);
    socket->write(httpResponse(503, httpReasonPhrase(503), body, retryAfterSeconds));
    // A server that stops leaves its event loop right after: the answer
    // goes out now.
    socket->flush();
    socket->disconnectFromHost();
}

// How long a client refused for a pass lock held elsewhere is asked to wait.
constexpr int kRetryAfterSeconds = 5;

// The connection may close while a pass serves other requests; then the
// answer has nowhere to go.
void answer(const QPointer<QTcpSocket> &socket, const QString &workspace, const QByteArray &request,
            const QString &batchExecutable)
{
    // The request is carried out even when the client has gone: a queue operation still takes
    // effect and only its answer is dropped. The socket is tested after the route and not before,
    // because it can close while the route runs.
    const QByteArray response = routeHttpRequest(workspace, request, batchExecutable);
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->setProperty(kAnswerPendingProperty, false);
    socket->write(response);
    // Qt closes the connection only after the bytes waiting in the socket's buffer are written, so
    // this call does not cut the answer short.
    socket->disconnectFromHost();
}

} // namespace

void handleHttpRequest(QTcpSocket *socket, const QString &workspace, const QByteArray &request,
                       const QString &batchExecutable)
{
    // While a large part of the job log is taken in (after the start, or
    // when the log was replaced), a query of it waits for that in short steps
    // and every other request is served meanwhile.
    if (readsJobLog(request) && jobLogIndexLags(workspace)) {
        const QPointer<QTcpSocket> guarded(socket);
        updateJobLogIndexInSteps(workspace, [guarded, workspace, request, batchExecutable] {
            // Tested before the report is built, so no work goes into an answer nobody will read.
            // That loses nothing, since these requests are all GET queries. The lambda holds its
            // own copies of the workspace and the request because it can run after this function
            // has returned.
            if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
                answer(guarded, workspace, request, batchExecutable);
        });
        return;
    }
    // Three cases for a POST to /automation/jobs/pause. With a pass of this server running, edit
    // is false and the request is answered at the end of this function. With no pass running,
    // tryRun answers it under the lock. If tryRun cannot have the lock, the request joins the
    // passes below and waits.
    const bool edit = editsQueues(request) && !PassGate::instance().running();
    if (edit && PassGate::instance().tryRun([&] { answer(socket, workspace, request, batchExecutable); }))
        return;
    if (runsPass(request) || edit) {
        const QPointer<QTcpSocket> guarded(socket);
        // Set before the gate gets the request. Should the gate run or refuse it at once, the
        // callbacks clear the mark, and setting it afterwards would leave an answered connection
        // marked as pending.
        socket->setProperty(kAnswerPendingProperty, true);
        // The callbacks stand for the request's turn, a stopping server and a lock held elsewhere
        // for too long. A stopping server passes 0 seconds, as it cannot tell when to ask again.
        PassGate::instance().runWhenFree(
            [guarded, workspace, request, batchExecutable] { answer(guarded, workspace, request, batchExecutable); },
            [guarded] { refuseWaiting(guarded, QStringLiteral("server is stopping."), 0); },
            [guarded](const QString &reason) { refuseWaiting(guarded, reason, kRetryAfterSeconds); });
        return;
    }
    answer(socket, workspace, request, batchExecutable);
}

} // namespace orvo::server
