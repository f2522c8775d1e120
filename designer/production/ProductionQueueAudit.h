#pragma once

// The window-free side of the production queue audit: the two spooler probes
// (through a replaceable process runner), the audit report turned into table
// rows, the job and log filters, the job details text, table text and the
// diagnostic.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class QTableWidget;

namespace vestra {

struct QueueAuditText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::MainWindow)
};

// Texts shown to the operator, in the main window's translation context.
QString queueAuditTr(const char *text);

// ---- Outside programs

// What one run of an outside program gave.
struct ProbeOutcome
{
    bool finished = false; // ended within the wait (false also when it never started)
    bool crashed = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

// Starts `program` (found on the search path) with `arguments`, each passed on
// its own, waits up to `timeoutMs`; a program still running then is killed and
// given 1000 ms more.
using ProbeRunner =
    std::function<ProbeOutcome(const QString &program, const QStringList &arguments, int timeoutMs)>;
void setProbeRunner(ProbeRunner runner); // an empty function goes back to the real one
ProbeOutcome runProbe(const QString &program, const QStringList &arguments, int timeoutMs);

// ---- Spooler job map

// The PowerShell script that lists every printer's open jobs, one line each:
// id, printer, status and document, separated by tabs.
QString spoolerJobsScript();
QStringList spoolerJobsArguments();
// PowerShell exists only on Windows; elsewhere the probe starts nothing.
bool spoolerJobProbeAvailable();
// Job id -> trimmed line, and printer + "-" + id -> the same line.
QMap<QString, QString> parseSpoolerJobLines(const QByteArray &output);
// The map from one run; empty unless the run finished with exit code 0.
QMap<QString, QString> spoolerJobMapFrom(const ProbeOutcome &outcome);
QMap<QString, QString> readSpoolerJobMap();

// ---- Printer status checks

struct PrinterStatusCheck
{
    const char *label; // untranslated
    QString program;
    QStringList arguments;
};
const QList<PrinterStatusCheck> &printerStatusChecks();

struct PrinterStatusRow
{
    QString check;
    QString checkTip; // the command line
    QString status;   // "OK", "Error %1" or "Timeout"
    QString output;   // "(no output)" when there was none
};
PrinterStatusRow printerStatusRow(const PrinterStatusCheck &check, const ProbeOutcome &outcome);
QList<PrinterStatusRow> probePrinterStatus();
// Replaces the rows of the three-column table with one row per check.
void runPrinterStatusChecks(QTableWidget *table);

// ---- Audit report to rows

// Queue key and job path carried by the "Queue" cell of a job row.
constexpr int QueueKeyRole = 0x0100 + 1;
constexpr int JobPathRole = 0x0100 + 2;

struct QueueRow
{
    QString name, path, count, newest;
};

struct OperatorJobRow
{
    QString queue, state, stateTip, job, file, backendJob, backendTip, printer, spooler, age, notBefore, path;
    QStringList cells() const;
};

struct StaleJobRow
{
    QString queue, file, age, path;
};

struct QueueAuditRows
{
    QString summary;
    QStringList queueKeys; // report order
    QList<QueueRow> queues;
    QList<OperatorJobRow> jobs;
    QList<StaleJobRow> stale;
    QVariantList recentLogs;
};

QString queueAuditSummaryText(const QString &workspace, const QVariantMap &summary);
QString operatorJobSpoolerText(const QVariantMap &file, const QMap<QString, QString> &spoolerJobs);
OperatorJobRow operatorJobRow(const QString &queueName, const QVariantMap &file,
                              const QMap<QString, QString> &spoolerJobs);
QueueAuditRows queueAuditRows(const QString &workspace, const QVariantMap &report,
                              const QMap<QString, QString> &spoolerJobs);

QStringList queueTableHeaders();
QStringList operatorJobHeaders();
QStringList staleJobHeaders();
QStringList productionLogHeaders();
QStringList printerStatusHeaders();

// ---- Job filter

// `rowText` is every cell's text followed by a line feed; `search` is trimmed.
bool operatorJobRowPasses(const QString &rowQueue, const QString &rowText, const QString &queueFilter,
                          const QString &search);

// ---- Job details

// The text the details view shows for a job file: indented JSON for an object
// or array, the bytes as text otherwise, a notice when it cannot be read.
// With a `workspace`, a job in a folder that a link leads to is not read: the
// notice names the folder.
QString productionJobDetailsText(const QString &path, const QString &workspace = QString());

// ---- Log view

// An entry's time: "timestamp" of the operator lines, else the "createdAt"
// that the server's own lines carry.
QString productionLogTime(const QVariantMap &entry);
QString productionLogSearchText(const QVariantMap &entry);
// The "Selected job only" test against the selected path and the row's "Job" text.
bool productionLogEntryConcernsJob(const QVariantMap &entry, const QString &selectedPath, const QString &jobId);
// Indices of the entries the log table shows.
QList<int> productionLogRowsShown(const QVariantList &logs, const QString &search, bool selectedOnly,
                                  const QString &selectedPath, const QString &jobId);
QStringList productionLogCells(const QVariantMap &entry);

// ---- Text out

// Header line, then every row (hidden rows too), cells joined by tabs.
QStringList productionTableLines(const QTableWidget *table);

struct QueueAuditDiagnosticParts
{
    QString workspace;
    QDateTime generated;
    QString summary;
    QStringList queues, jobs, stale, logs, printers;
};
QString productionQueueAuditDiagnosticText(const QueueAuditDiagnosticParts &parts);

} // namespace vestra
