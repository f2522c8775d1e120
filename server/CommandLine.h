#pragma once

// The server's command line: options, the checks made before any mode runs,
// the choice of mode and the one-shot runs that record their pass.

#include <QJsonObject>
#include <QString>

class QCommandLineParser;

namespace orvo::server {

// The values of the command line that the modes use.
struct ServerCommandLine
{
    QString workspace;
    bool check = false;
    bool scan = false;
    bool claimIncoming = false;
    bool completeProcessing = false;
    bool failProcessing = false;
    bool retryError = false;
    bool retryJobIdGiven = false;
    QString retryJobId;
    bool reprintJobIdGiven = false;
    QString reprintJobId;
    bool cancelJobIdGiven = false;
    QString cancelJobId;
    bool cancelReasonGiven = false;
    QString cancelReason;
    bool processProcessing = false;
    bool renderProcessing = false;
    bool dispatchPrintSpool = false;
    QString batchExecutable;
    QString processMs;
    QString renderMs;
    QString dispatchMs;
    bool serve = false;
    bool watchHotfolders = false;
    QString pollMs;
    QString minAgeMs;
    QString host;
    QString port;
};

// Declares the help, version and server options on `parser`.
void addServerOptions(QCommandLineParser &parser);
ServerCommandLine serverCommandLine(const QCommandLineParser &parser);

// The mode name of a one-shot run ("claim", "scan", ..., "headless").
QString oneShotModeName(const ServerCommandLine &commandLine);

// Whether the one-shot mode moves, renders or dispatches jobs: such a run
// waits for the workspace's pass lock (PassLock) and holds it while it runs.
// "scan", "check" and "headless" only look and record.
bool oneShotChangesQueues(const QString &mode);

// The line a one-shot run writes on the error output when it has to wait
// for `holder` (as PassLock::holder names it).
QString waitingLine(const QString &workspace, const QString &holder);

// Runs one one-shot mode over the workspace and records its pass (state file,
// then job log). Returns the pass record; on failure an empty object with the
// error text set.
QJsonObject runOneShotMode(const ServerCommandLine &commandLine, const QString &mode, QString &error);

// The error line written before the program ends with a failure:
// Error: "text" with quotes, backslashes and control characters escaped.
QString errorLine(const QString &text);

// The whole program: returns the exit code.
int runServerProgram(int argc, char **argv);

} // namespace orvo::server
