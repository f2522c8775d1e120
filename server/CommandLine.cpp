/*
 * Turns the command line into either a long-running server or hot folder watcher, or a single pass
 * over the workspace queues whose state is printed as JSON. runServerProgram registers and reads
 * the options, prepares the workspace and then branches. Long-running modes hold the workspace
 * lock until they end; a one-shot run picks one mode by fixed priority, takes the pass lock if it
 * changes queues, and records its state before printing it. Errors travel through one shared
 * string: empty means success, and text in it ends the run with a warning line and the result -1.
 */
#include "server/CommandLine.h"

#include "server/DispatchWorker.h"
#include "server/JobLog.h"
#include "server/LongRunningModes.h"
#include "server/PassLock.h"
#include "server/PassRecords.h"
#include "server/QueueOperations.h"
#include "server/RenderWorker.h"
#include "server/ServerCommon.h"
#include "server/ServerState.h"
#include "server/ValidationWorker.h"
#include "server/Workspace.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>

#include <cstdio>

namespace orvo::server {

namespace {

struct OptionSpec
{
    // The long name must come last, because addServerOptions picks the default value by the last
    // name.
    QStringList names;
    const char *help;
    const char *valueName; // nullptr for a switch
};

// Depends on the directory the program is started from, so two starts from different places
// without --workspace use different workspaces.
QString defaultWorkspacePath()
{
    return QDir::current().filePath(QStringLiteral("orvo-label-server-workspace"));
}

// Text that is not a whole number, or that overflows an int, becomes 0: "250" gives 250 and "1s"
// gives 0. Negative numbers pass through unchanged.
int intervalValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// The state file comes first, and the log entry is skipped if writing it fails, so the log does
// not mention a state that was not saved.
bool recordPass(const QString &workspace, const QJsonObject &state, const QString &eventType, QString &error)
{
    return writeStateFile(workspace, state, error) && appendJobLog(workspace, state, eventType, error);
}

} // namespace

// Must run before the parser processes the arguments. Names used here are looked up again as plain
// strings in serverCommandLine, so renaming an option means changing both places.
void addServerOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("ORVO Label Server headless automation front-end"));
    parser.addHelpOption();
    parser.addVersionOption();
    // Help texts and value names are converted with fromLatin1 and must stay within that character
    // set.
    const OptionSpec specs[] = {
        {{QStringLiteral("w"), QStringLiteral("workspace")}, "Server workspace directory.", "dir"},
        {{QStringLiteral("check")}, "Prepare workspace and write state, then exit.", nullptr},
        {{QStringLiteral("scan")}, "Prepare workspace, scan incoming queues, write state, then exit.", nullptr},
        {{QStringLiteral("claim-incoming")}, "Move incoming queue files to processing, write state, then exit.", nullptr},
        {{QStringLiteral("complete-processing")}, "Move processing queue files to done, write state, then exit.", nullptr},
        {{QStringLiteral("fail-processing")}, "Move processing queue files to error, write state, then exit.", nullptr},
        {{QStringLiteral("retry-error")}, "Move error queue files back to incoming, write state, then exit.", nullptr},
        {{QStringLiteral("retry-job-id")}, "Only retry the error job with this jobId.", "jobId"},
        {{QStringLiteral("reprint-job-id")}, "Copy the archived automation job with this jobId from done to reprint.", "jobId"},
        {{QStringLiteral("cancel-job-id")}, "Move the incoming or processing job with this jobId to error, write state, then exit.", "jobId"},
        {{QStringLiteral("cancel-reason")}, "Optional reason stored with a canceled job.", "reason"},
        {{QStringLiteral("process-processing")}, "Validate processing queue files and archive them to done or error, then exit.", nullptr},
        {{QStringLiteral("render-processing")}, "Render automation processing jobs with orvo-label-batch and spool rendered output.", nullptr},
        {{QStringLiteral("dispatch-print-spool")}, "Dispatch print-spool processing jobs to their configured output route.", nullptr},
        {{QStringLiteral("batch-executable")}, "Batch executable used by --render-processing. Defaults to orvo-label-batch next to this executable.", "path"},
        {{QStringLiteral("process-ms")}, "Processing worker polling interval in milliseconds.", "milliseconds"},
        {{QStringLiteral("render-ms")}, "Rendering worker polling interval in milliseconds.", "milliseconds"},
        {{QStringLiteral("dispatch-ms")}, "Print-spool dispatch worker polling interval in milliseconds.", "milliseconds"},
        {{QStringLiteral("serve")}, "Run the local REST API until the process is stopped.", nullptr},
        {{QStringLiteral("watch-hotfolders")}, "Watch incoming hot folders and claim jobs into processing until stopped.", nullptr},
        {{QStringLiteral("poll-ms")}, "Hot folder polling interval in milliseconds.", "milliseconds"},
        {{QStringLiteral("min-age-ms")}, "Minimum incoming file age before hot folder claim.", "milliseconds"},
        {{QStringLiteral("host")}, "REST API bind address.", "address"},
        {{QStringLiteral("port")}, "REST API bind port.", "port"},
    };
    for (const OptionSpec &spec : specs) {
        QCommandLineOption option(spec.names, QString::fromLatin1(spec.help));
        // Giving a value name is what makes the option expect an argument; without one it is a
        // plain switch.
        if (spec.valueName)
            option.setValueName(QString::fromLatin1(spec.valueName));
        const QString name = spec.names.last();
        // Defaults hang on the option name. Any option ending in "-ms" gets 1000, which covers the
        // four polling intervals and the minimum file age, and would also catch a new option with
        // that ending. The default host is the loopback address, so the API is reachable from this
        // machine only unless --host is given.
        if (name == QLatin1String("workspace"))
            option.setDefaultValue(defaultWorkspacePath());
        else if (name == QLatin1String("batch-executable"))
            option.setDefaultValue(defaultBatchExecutablePath());
        else if (name.endsWith(QLatin1String("-ms")))
            option.setDefaultValue(QStringLiteral("1000"));
        else if (name == QLatin1String("host"))
            option.setDefaultValue(QStringLiteral("127.0.0.1"));
        else if (name == QLatin1String("port"))
            option.setDefaultValue(QStringLiteral("8765"));
        parser.addOption(option);
    }
}

// Copies the parsed options without judging them. Intervals and the port stay text here and are
// converted in runServerProgram, once a long-running mode is chosen.
ServerCommandLine serverCommandLine(const QCommandLineParser &parser)
{
    ServerCommandLine c;
    c.workspace = parser.value(QStringLiteral("workspace"));
    c.check = parser.isSet(QStringLiteral("check"));
    c.scan = parser.isSet(QStringLiteral("scan"));
    c.claimIncoming = parser.isSet(QStringLiteral("claim-incoming"));
    c.completeProcessing = parser.isSet(QStringLiteral("complete-processing"));
    c.failProcessing = parser.isSet(QStringLiteral("fail-processing"));
    c.retryError = parser.isSet(QStringLiteral("retry-error"));
    // The extra flag is needed because value() returns an empty string both for a missing option
    // and for one given with an empty argument.
    c.retryJobIdGiven = parser.isSet(QStringLiteral("retry-job-id"));
    c.retryJobId = parser.value(QStringLiteral("retry-job-id"));
    c.reprintJobIdGiven = parser.isSet(QStringLiteral("reprint-job-id"));
    c.reprintJobId = parser.value(QStringLiteral("reprint-job-id"));
    c.cancelJobIdGiven = parser.isSet(QStringLiteral("cancel-job-id"));
    c.cancelJobId = parser.value(QStringLiteral("cancel-job-id"));
    c.cancelReasonGiven = parser.isSet(QStringLiteral("cancel-reason"));
    c.cancelReason = parser.value(QStringLiteral("cancel-reason"));
    c.processProcessing = parser.isSet(QStringLiteral("process-processing"));
    c.renderProcessing = parser.isSet(QStringLiteral("render-processing"));
    c.dispatchPrintSpool = parser.isSet(QStringLiteral("dispatch-print-spool"));
    c.batchExecutable = parser.value(QStringLiteral("batch-executable"));
    c.processMs = parser.value(QStringLiteral("process-ms"));
    c.renderMs = parser.value(QStringLiteral("render-ms"));
    c.dispatchMs = parser.value(QStringLiteral("dispatch-ms"));
    c.serve = parser.isSet(QStringLiteral("serve"));
    c.watchHotfolders = parser.isSet(QStringLiteral("watch-hotfolders"));
    c.pollMs = parser.value(QStringLiteral("poll-ms"));
    c.minAgeMs = parser.value(QStringLiteral("min-age-ms"));
    c.host = parser.value(QStringLiteral("host"));
    c.port = parser.value(QStringLiteral("port"));
    return c;
}

// The first match wins, so the order of the tests is the priority when several switches are given:
// --scan with --check runs "scan", and --claim-incoming with --complete-processing only completes.
// The names returned are the ones runOneShotMode compares against. --retry-job-id does not select
// a mode by itself, while the reprint and cancel ids do.
QString oneShotModeName(const ServerCommandLine &c)
{
    if (c.dispatchPrintSpool)
        return QStringLiteral("dispatch-print-spool");
    if (c.renderProcessing)
        return QStringLiteral("render");
    if (c.processProcessing)
        return QStringLiteral("process");
    if (c.completeProcessing)
        return QStringLiteral("complete");
    if (c.failProcessing)
        return QStringLiteral("fail");
    if (c.retryError)
        return QStringLiteral("retry");
    if (c.reprintJobIdGiven)
        return QStringLiteral("reprint");
    if (c.cancelJobIdGiven)
        return QStringLiteral("cancel");
    if (c.claimIncoming)
        return QStringLiteral("claim");
    if (c.scan)
        return QStringLiteral("scan");
    if (c.check)
        return QStringLiteral("check");
    // Reached when no mode switch is set. This mode does the same work as "check" and differs only
    // in its name.
    return QStringLiteral("headless");
}

// Lists the modes that leave the queues alone, so a newly added mode takes the pass lock unless it
// is named here.
bool oneShotChangesQueues(const QString &mode)
{
    return mode != QLatin1String("scan") && mode != QLatin1String("check") && mode != QLatin1String("headless");
}

QString waitingLine(const QString &workspace, const QString &holder)
{
    // Both values go into one arg call, which fills them in a single pass; a "%2" inside the
    // workspace path is then not taken for a placeholder.
    return QStringLiteral("Waiting: workspace '%1' is in use by %2; this run starts when its pass has ended.")
        .arg(QDir::toNativeSeparators(workspace), holder);
}

// Runs one pass and returns the state to print. Most modes collect their own keys, which are
// merged into a fresh server state and recorded at the end; the three worker modes have their own
// state functions and return early. After a failure the object is empty and the reason is in
// error, so callers must test error, which also has to be empty on entry.
QJsonObject runOneShotMode(const ServerCommandLine &c, const QString &mode, QString &error)
{
    const QString &workspace = c.workspace;
    QJsonObject keys;
    QString eventType;
    QJsonArray failed;
    // Call this only after the queue operation has filled failed. The key is left out when nothing
    // failed.
    auto addFailed = [&] {
        if (!failed.isEmpty())
            keys.insert(QStringLiteral("failedJobs"), failed);
    };

    if (mode == QLatin1String("complete")) {
        keys.insert(QStringLiteral("completedJobs"),
                    finishProcessingJobs(workspace, QStringLiteral("done"), QStringLiteral("completedAt"), error, &failed));
        addFailed();
        eventType = QStringLiteral("server.complete");
    } else if (mode == QLatin1String("fail")) {
        // Here failedJobs is the regular result of the mode, so the entries from failed are
        // appended to the same array. Calling addFailed instead would replace the moved jobs under
        // that key.
        QJsonArray moved = finishProcessingJobs(workspace, QStringLiteral("error"), QStringLiteral("failedAt"), error, &failed);
        for (const QJsonValue &job : failed)
            moved.append(job);
        keys.insert(QStringLiteral("failedJobs"), moved);
        eventType = QStringLiteral("server.fail");
    } else if (mode == QLatin1String("retry")) {
        // The filter is recorded only if it was given. Without it, retryErrorJobs receives an
        // empty id.
        if (c.retryJobIdGiven)
            keys.insert(QStringLiteral("jobIdFilter"), c.retryJobId);
        keys.insert(QStringLiteral("retriedJobs"), retryErrorJobs(workspace, error, c.retryJobId, &failed));
        addFailed();
        eventType = QStringLiteral("server.retry");
    } else if (mode == QLatin1String("reprint")) {
        keys.insert(QStringLiteral("jobIdFilter"), c.reprintJobId);
        keys.insert(QStringLiteral("reprintedJobs"), reprintDoneJobs(workspace, error, c.reprintJobId));
        eventType = QStringLiteral("server.reprint");
    } else if (mode == QLatin1String("cancel")) {
        keys.insert(QStringLiteral("jobIdFilter"), c.cancelJobId);
        if (c.cancelReasonGiven)
            keys.insert(QStringLiteral("cancelReason"), c.cancelReason);
        // Collected apart from the failures, so a reader of the state can tell the two kinds of
        // uncanceled job apart.
        QJsonArray tooLate;
        keys.insert(QStringLiteral("canceledJobs"),
                    cancelJobs(workspace, c.cancelJobId, c.cancelReason, error, &failed, &tooLate));
        if (!tooLate.isEmpty())
            keys.insert(QStringLiteral("alreadySpooledJobs"), tooLate);
        addFailed();
        eventType = QStringLiteral("server.cancel");
    } else if (mode == QLatin1String("claim")) {
        QJsonArray waiting;
        const QJsonArray claimed = claimIncomingJobs(workspace, error, 0, &waiting, &failed);
        keys.insert(QStringLiteral("claimedJobs"), claimed);
        if (!waiting.isEmpty())
            keys.insert(QStringLiteral("waitingJobs"), waiting);
        addFailed();
        // The wait event is used only if nothing at all was claimed. No claims and two waiting
        // jobs give server.claimWait; one claim and two waiting jobs give server.claim.
        eventType = (claimed.isEmpty() && !waiting.isEmpty()) ? QStringLiteral("server.claimWait")
                                                              : QStringLiteral("server.claim");
    } else if (mode == QLatin1String("process") || mode == QLatin1String("render")
               || mode == QLatin1String("dispatch-print-spool")) {
        // Worker passes are recorded as the timers and routes record them.
        QJsonObject result;
        // Holds the state function that belongs to the chosen worker. Each of the three branches
        // sets it, and it is called only if the worker reported no error.
        QJsonObject (*record)(const QString &, const QJsonObject &, QString &) = nullptr;
        if (mode == QLatin1String("process")) {
            result = processProcessingJobs(workspace, error);
            record = processingOperationState;
        } else if (mode == QLatin1String("render")) {
            result = renderProcessingJobs(workspace, c.batchExecutable, error);
            record = renderOperationState;
        } else {
            setDispatchRunner(QStringLiteral("the one-shot run --dispatch-print-spool"));
            result = dispatchPrintSpoolJobs(workspace, error);
            record = dispatchOperationState;
        }
        if (!error.isEmpty())
            return {};
        const QJsonObject state = record(workspace, result, error);
        // Recording can fail as well, and then the state is dropped so that it is not taken for a
        // finished pass.
        return error.isEmpty() ? state : QJsonObject();
    } else if (mode == QLatin1String("scan")) {
        // Scan has no queue work of its own; the state built below is its whole result.
        eventType = QStringLiteral("server.scan");
    } else if (mode == QLatin1String("check") || mode == QLatin1String("headless")) {
        eventType = QStringLiteral("server.ready");
    }
    // A queue operation that reported an error ends here, before this function writes a state file
    // or log entry.
    if (!error.isEmpty())
        return {};

    // Built after the queue operation, not before, so that it does not describe the queues as they
    // were earlier.
    QJsonObject state = serverState(workspace, mode);
    // insert replaces an existing value, so the keys of the mode win over equal names in the
    // server state.
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        state.insert(it.key(), it.value());
    if (!recordPass(workspace, state, eventType, error))
        return {};
    return state;
}

// Quotes the text and escapes quotes, backslashes and control characters, so that a message stays
// on one line whatever a path or system text contains. A text of a, a quote, b and a line break
// comes out as Error: "a\"b\n".
QString errorLine(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar ch : text) {
        // Works on UTF-16 units. Characters outside the basic plane consist of two surrogates,
        // both far above 0x7f, and pass through unchanged.
        const char16_t u = ch.unicode();
        if (u == u'"' || u == u'\\') {
            escaped += QLatin1Char('\\');
            escaped += ch;
        } else if (u == u'\n') {
            escaped += QLatin1String("\\n");
        } else if (u == u'\r') {
            escaped += QLatin1String("\\r");
        } else if (u == u'\t') {
            escaped += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7f) {
            // Two hex digits padded with zero, so the escape character becomes \x1b and the bell
            // \x07.
            escaped += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        } else {
            escaped += ch;
        }
    }
    return QStringLiteral("Error: \"%1\"").arg(escaped);
}

namespace {

int fail(const QString &line)
{
    // The line is passed as an argument and not as the format, since a percent sign in a path
    // would otherwise be read as a conversion.
    qWarning("%s", qUtf8Printable(line));
    return -1;
}

} // namespace

int runServerProgram(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Name and version must be set before the parser runs, because --version prints them.
    QCoreApplication::setApplicationName(QStringLiteral("orvo-label-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));

    QCommandLineParser parser;
    addServerOptions(parser);
    // process() ends the program itself for --help, --version, unknown options and missing values.
    // In those cases the workspace has not been touched yet.
    parser.process(app);
    const ServerCommandLine commandLine = serverCommandLine(parser);

    QString error;
    // Both checks come before any mode starts, so a job log that cannot be written stops the run
    // before a queue file is moved.
    if (!ensureWorkspace(commandLine.workspace, error) || !jobLogWritable(commandLine.workspace, error))
        return fail(errorLine(error));
    // Rendering together with dispatching is allowed. A long-running mode receives both settings,
    // while a one-shot run follows the priority in oneShotModeName and only dispatches.
    if (commandLine.processProcessing && commandLine.renderProcessing)
        return fail(QStringLiteral("Error: --process-processing and --render-processing are mutually exclusive."));
    if (commandLine.dispatchPrintSpool && commandLine.processProcessing)
        return fail(QStringLiteral("Error: --dispatch-print-spool cannot be combined with --process-processing."));

    // If both switches are given, the REST server is started and learns through its settings that
    // hot folders are to be watched too.
    if (commandLine.serve || commandLine.watchHotfolders) {
        // One long-running server per workspace, for its whole life.
        const std::unique_ptr<WorkspaceLock> lock = lockWorkspace(commandLine.workspace, error);
        // An empty pointer means the lock was not obtained, and error says why. Otherwise the lock
        // is released when this function returns, after the server has ended.
        if (!lock)
            return fail(errorLine(error));
        LongRunningSettings settings;
        settings.workspace = commandLine.workspace;
        settings.host = commandLine.host;
        settings.watchHotfolders = commandLine.watchHotfolders;
        settings.pollMs = intervalValue(commandLine.pollMs);
        settings.minAgeMs = intervalValue(commandLine.minAgeMs);
        settings.processProcessing = commandLine.processProcessing;
        settings.processMs = intervalValue(commandLine.processMs);
        settings.renderProcessing = commandLine.renderProcessing;
        settings.renderMs = intervalValue(commandLine.renderMs);
        settings.batchExecutable = commandLine.batchExecutable;
        settings.dispatchPrintSpool = commandLine.dispatchPrintSpool;
        settings.dispatchMs = intervalValue(commandLine.dispatchMs);
        bool ok = false;
        if (commandLine.serve) {
            bool parsed = false;
            const uint port = commandLine.port.toUInt(&parsed);
            // The range is checked before the cast to 16 bits, where 70000 would turn into 4464.
            // Text that is not an unsigned number does not stop here and is passed on as port 0.
            if (parsed && port > 65535)
                return fail(errorLine(QStringLiteral("port %1 is out of range (0 to 65535).").arg(port)));
            settings.port = parsed ? quint16(port) : 0;
            ok = runRestServer(app, settings, error);
        } else {
            ok = runHotFolderWatcher(app, settings, error);
        }
        return ok ? 0 : fail(errorLine(error));
    }

    const QString mode = oneShotModeName(commandLine);
    // A run that changes the queues takes its turn with the passes of a
    // running server and of other runs; the others go on beside them.
    std::unique_ptr<PassLock> passLock;
    if (oneShotChangesQueues(mode)) {
        // Opening and taking the lock are separate steps, and either can fail with a message in
        // error. The callback reports who holds the lock; the wait notice goes out as a warning so
        // that it does not mix with the JSON on stdout.
        passLock = PassLock::open(commandLine.workspace, error);
        const QString workspace = QDir(commandLine.workspace).absolutePath();
        if (!passLock || !passLock->lock(error, [&](const QString &holder) {
                qWarning("%s", qUtf8Printable(waitingLine(workspace, holder)));
            }))
            return fail(errorLine(error));
    }
    const QJsonObject state = runOneShotMode(commandLine, mode, error);
    // Released as soon as the pass is recorded and before anything is printed, so a slow reader of
    // the output does not hold up other runs. It also comes before the error check, so a failed
    // pass gives up its turn in the same way.
    if (passLock)
        passLock->unlock();
    if (!error.isEmpty())
        return fail(errorLine(error));
    const QByteArray bytes = indentedJson(state);
    // Written with an explicit length and flushed at once, so the complete JSON has been handed
    // over before the program returns success.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace orvo::server
