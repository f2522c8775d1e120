/*
 * Gathers what the production queue audit shows and turns it into plain rows and text, leaving
 * windows to the caller. Outside programs run through runProbe, which prefers an installed runner
 * over a real process; readSpoolerJobMap makes a lookup of open jobs from one run, and
 * printerStatusRow makes a table row from another. queueAuditRows walks the audit report, joins it
 * with that lookup and returns rows whose cell order must agree with the header functions. The log
 * functions choose entries by index, so the report's own list stays the single copy. The installed
 * runner is the one piece of shared state that can change.
 */
#include "production/ProductionQueueAudit.h"

#include "plugins-api/AtomicFiles.h"
#include "services/WorkspaceFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QProcess>
#include <QTableWidget>

namespace vestra {

namespace {

// Applies to each wait separately: a program may take up to 5000 ms to start and then another 5000
// ms to end.
constexpr int kProbeTimeoutMs = 5000;
// Added on top when a program has to be killed, so the longest run of one probe is about 5000 +
// 5000 + 1000 ms.
constexpr int kKillGraceMs = 1000;
// The details view reads job files as data; larger ones are not shown.
constexpr qint64 kMaxDetailsBytes = 64 * 1024 * 1024;

// Holds the one runner of the process, built empty on first use. It is handed out by reference
// because setProbeRunner assigns through it; an empty function means that runProbe starts a real
// process.
ProbeRunner &installedRunner()
{
    static ProbeRunner runner;
    return runner;
}

// Runs the program and blocks until it ends or its time is up. finished stays false both when the
// start fails and when the program had to be killed, even if it ends during the grace period, so
// callers must test it before they look at the exit code.
ProbeOutcome runRealProbe(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ProbeOutcome outcome;
    QProcess process;
    process.start(program, arguments, QIODevice::ReadWrite);
    if (process.waitForStarted(timeoutMs)) {
        // Closing the input lets a program that reads standard input see its end instead of
        // waiting for text until the timeout.
        process.closeWriteChannel();
        outcome.finished = process.waitForFinished(timeoutMs);
        if (!outcome.finished) {
            process.kill();
            // The kill is only a request to the system; this wait lets the process really end, so
            // that the QProcess is not destroyed while it still runs.
            process.waitForFinished(kKillGraceMs);
        }
    }
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    outcome.exitCode = process.exitCode();
    // Read after the waits and also after a kill, so whatever the program printed before it was
    // stopped still reaches the caller.
    outcome.standardOutput = process.readAllStandardOutput();
    outcome.standardError = process.readAllStandardError();
    return outcome;
}

// A missing key gives an invalid QVariant and thus an empty string, which is why callers can test
// isEmpty() without asking first whether the key exists.
QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// Whole numbers of the report; anything that is not a number reads as 0.
qint64 wholeNumber(const QVariant &value)
{
    // The stored type decides, not the content: the number 7 gives 7, while the string "7" gives
    // 0. Floating types are listed because numbers read from JSON can arrive as doubles.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toLongLong();
    default:
        return 0;
    }
}

// Report values of another type read as empty.
QVariantList listValue(const QVariant &value)
{
    // The type is tested first because toList() would also convert other types, such as a string
    // list.
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

// Takes both kinds of Qt string-keyed containers. Any other value becomes an empty map, so the
// fields read from it come out empty or 0 and one malformed entry does not stop the report.
QVariantMap mapValue(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash ? value.toMap()
                                                                                                : QVariantMap();
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text. A path that ends in a
// slash gives an empty name, which callers have to handle.
QString lastPathComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// The context must be the same one that the QT_TRANSLATE_NOOP entries use. With another context
// the lookup finds nothing and the source text is shown untranslated.
QString queueAuditTr(const char *text)
{
    return QCoreApplication::translate("vestra::MainWindow", text);
}

// ---- Outside programs

void setProbeRunner(ProbeRunner runner)
{
    installedRunner() = std::move(runner);
}

// An empty std::function tests as false, so clearing the runner is enough to return to real
// processes. Both probes of the audit pass through here, which makes this the one place to replace
// them.
ProbeOutcome runProbe(const QString &program, const QStringList &arguments, int timeoutMs)
{
    if (installedRunner())
        return installedRunner()(program, arguments, timeoutMs);
    return runRealProbe(program, arguments, timeoutMs);
}

// ---- Spooler job map

QString spoolerJobsScript()
{
    // In PowerShell a backtick followed by t is a tab, and -f fills the numbered places in order:
    // id, printer, status, document. parseSpoolerJobLines relies on the id and the printer being
    // the first two fields. SilentlyContinue lets the listing go on when one printer's jobs cannot
    // be read.
    return QStringLiteral("Get-Printer | ForEach-Object { $printer=$_.Name; Get-PrintJob -PrinterName $printer "
                          "-ErrorAction SilentlyContinue | ForEach-Object { Write-Output (")
        + QStringLiteral("\"{0}`t{1}`t{2}`t{3}\"")
        + QStringLiteral(" -f $_.ID,$printer,$_.JobStatus,$_.DocumentName) } }");
}

QStringList spoolerJobsArguments()
{
    // The profile is skipped so that a user's start-up script cannot add lines to the output that
    // is parsed. The script must stay the last argument, directly after -Command.
    return {QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
            QStringLiteral("-Command"), spoolerJobsScript()};
}

bool spoolerJobProbeAvailable()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

// Stores each job under two keys, so a backend id can be looked up in either form. The line "12,
// Office, Printing, flyer.pdf", with tabs in place of the commas, is found under "12" and under
// "Office-12". If two printers both have a job 12, the later line replaces the plain key, while
// the keys with the printer name keep both.
QMap<QString, QString> parseSpoolerJobLines(const QByteArray &output)
{
    QMap<QString, QString> jobs;
    const QStringList lines = QString::fromLocal8Bit(output).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &rawLine : lines) {
        // Windows line ends leave a carriage return after the split at the line feed; trimming
        // removes it from the stored line.
        const QString line = rawLine.trimmed();
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString id = fields.value(0).trimmed();
        // value(1) gives an empty string when the line has no second field, so a short line is
        // still stored under its id alone.
        const QString printer = fields.value(1).trimmed();
        // A blank line between Windows line ends still holds a carriage return and so passes
        // SkipEmptyParts; here it has no id and is dropped.
        if (id.isEmpty())
            continue;
        jobs.insert(id, line);
        if (!printer.isEmpty())
            jobs.insert(printer + QLatin1Char('-') + id, line);
    }
    return jobs;
}

QMap<QString, QString> spoolerJobMapFrom(const ProbeOutcome &outcome)
{
    // Output of a failed or stopped run may be cut off in the middle of a line, so none of it is
    // used.
    if (!outcome.finished || outcome.crashed || outcome.exitCode != 0)
        return {};
    return parseSpoolerJobLines(outcome.standardOutput);
}

// Starts one PowerShell process on each call and waits for it; nothing is kept between calls, so
// the map is as fresh as the call.
QMap<QString, QString> readSpoolerJobMap()
{
    if (!spoolerJobProbeAvailable())
        return {};
    return spoolerJobMapFrom(runProbe(QStringLiteral("powershell"), spoolerJobsArguments(), kProbeTimeoutMs));
}

// ---- Printer status checks

const QList<PrinterStatusCheck> &printerStatusChecks()
{
    // Built once and then shared. The labels stay in the source language here and are translated
    // in printerStatusRow, so the list does not depend on the language set at its first use.
    static const QString lpstat = QStringLiteral("lpstat");
    static const QList<PrinterStatusCheck> checks{
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Default printer"), lpstat, {QStringLiteral("-d")}},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Printers"), lpstat, {QStringLiteral("-p")}},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Devices"), lpstat, {QStringLiteral("-v")}},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Open jobs"), lpstat, {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")}},
    };
    return checks;
}

// Turns one check and its outcome into display text. Standard output comes first and error output
// follows on a new line, so a message on either channel is shown whatever the status says.
PrinterStatusRow printerStatusRow(const PrinterStatusCheck &check, const ProbeOutcome &outcome)
{
    PrinterStatusRow row;
    row.check = queueAuditTr(check.label);
    row.checkTip = check.program + QLatin1Char(' ') + check.arguments.join(QLatin1Char(' '));
    QStringList parts;
    const QString out = QString::fromLocal8Bit(outcome.standardOutput).trimmed();
    const QString err = QString::fromLocal8Bit(outcome.standardError).trimmed();
    if (!out.isEmpty())
        parts << out;
    if (!err.isEmpty())
        parts << err;
    row.output = parts.join(QLatin1Char('\n'));
    if (row.output.isEmpty())
        row.output = QueueAuditText::tr("(no output)");
    // The order matters: the exit code means nothing for a run that did not finish, so that case
    // is taken first. A finished run with exit code 1 gives "Error 1", and a crashed one is an
    // error even with exit code 0.
    if (!outcome.finished)
        row.status = QueueAuditText::tr("Timeout");
    else if (outcome.crashed || outcome.exitCode != 0)
        row.status = QueueAuditText::tr("Error %1").arg(outcome.exitCode);
    else
        row.status = QueueAuditText::tr("OK");
    return row;
}

// Runs the checks one after another in the calling thread, so their waits add up. The rows keep
// the order of printerStatusChecks.
QList<PrinterStatusRow> probePrinterStatus()
{
    QList<PrinterStatusRow> rows;
    for (const PrinterStatusCheck &check : printerStatusChecks())
        rows << printerStatusRow(check, runProbe(check.program, check.arguments, kProbeTimeoutMs));
    return rows;
}

void runPrinterStatusChecks(QTableWidget *table)
{
    const QList<PrinterStatusRow> rows = probePrinterStatus();
    // The row count is set before the items because setItem needs a row that exists. The table
    // owns its items and deletes the ones that are replaced.
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const PrinterStatusRow &row = rows.at(r);
        auto *check = new QTableWidgetItem(row.check);
        check->setToolTip(row.checkTip);
        table->setItem(r, 0, check);
        table->setItem(r, 1, new QTableWidgetItem(row.status));
        auto *output = new QTableWidgetItem(row.output);
        // The output can have several lines, more than a single-line row shows; the tooltip
        // carries the full text.
        output->setToolTip(row.output);
        table->setItem(r, 2, output);
    }
    table->resizeColumnsToContents();
}

// ---- Audit report to rows

namespace {
// Looks the texts up on each call, so headers follow the language that is current when the table
// is built.
QStringList translated(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << queueAuditTr(text);
    return list;
}
} // namespace

// The dialog fills these columns in the order name, path, count, newest; a change here needs the
// same change there.
QStringList queueTableHeaders()
{
    return translated({QT_TRANSLATE_NOOP("vestra::MainWindow", "Queue"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Path"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Count"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Newest file")});
}

// Must match OperatorJobRow::cells() place for place, ten of each. The dialog also addresses
// columns by number: 0 carries the row's data, 1 the state tooltip, 2 the job text and 4 the
// backend tooltip, and it treats the last one as the path.
QStringList operatorJobHeaders()
{
    return translated({QT_TRANSLATE_NOOP("vestra::MainWindow", "Queue"), QT_TRANSLATE_NOOP("vestra::MainWindow", "State"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Job"), QT_TRANSLATE_NOOP("vestra::MainWindow", "File"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Backend job"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Printer"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Spooler"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Age (s)"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Not before"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Path")});
}

QStringList staleJobHeaders()
{
    return translated({QT_TRANSLATE_NOOP("vestra::MainWindow", "Queue"), QT_TRANSLATE_NOOP("vestra::MainWindow", "File"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Age (s)"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Path")});
}

// Same order as productionLogCells; the last column holds the target path or, without one, the
// source path.
QStringList productionLogHeaders()
{
    return translated({QT_TRANSLATE_NOOP("vestra::MainWindow", "Time"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Event"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Job"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Action"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Status"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Path / Target")});
}

QStringList printerStatusHeaders()
{
    return translated({QT_TRANSLATE_NOOP("vestra::MainWindow", "Check"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Status"),
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Output")});
}

// Leaves out stateTip and backendTip, which the dialog sets as tooltips instead of cells.
QStringList OperatorJobRow::cells() const
{
    return {queue, state, job, file, backendJob, printer, spooler, age, notBefore, path};
}

QString queueAuditSummaryText(const QString &workspace, const QVariantMap &summary)
{
    // The workspace is filled into its own text and joined afterwards, so a folder name that
    // contains "%2" is not taken for a place of the counts.
    return QueueAuditText::tr("Workspace: %1").arg(workspace) + QLatin1Char('\n')
        + QueueAuditText::tr("Queued: %1 | Waiting scheduled: %2 | Processing: %3 | Errors: %4 | Held: %5 | "
                             "Stale processing: %6")
              .arg(wholeNumber(summary.value(QStringLiteral("queued"))))
              .arg(wholeNumber(summary.value(QStringLiteral("scheduledWaiting"))))
              .arg(wholeNumber(summary.value(QStringLiteral("processing"))))
              .arg(wholeNumber(summary.value(QStringLiteral("errors"))))
              .arg(wholeNumber(summary.value(QStringLiteral("held"))))
              .arg(wholeNumber(summary.value(QStringLiteral("staleProcessing"))));
}

// With a backend id the answer is whether the map has that key. Without one, the dispatch status
// is shown, then the dispatch route, and if both are missing the cell stays empty.
QString operatorJobSpoolerText(const QVariantMap &file, const QMap<QString, QString> &spoolerJobs)
{
    const QString backend = text(file, "backendJobId");
    if (!backend.isEmpty())
        return spoolerJobs.contains(backend) ? QueueAuditText::tr("Open in spooler") : QueueAuditText::tr("Not open / done");
    const QString status = text(file, "dispatchStatus");
    return status.isEmpty() ? text(file, "dispatchRoute") : status;
}

// Builds one row from a file entry by filling defaults first and letting special cases replace
// them. The order of the steps is part of the result: the held-print case must come after the
// normal state and before the job name fallback.
OperatorJobRow operatorJobRow(const QString &queueName, const QVariantMap &file,
                              const QMap<QString, QString> &spoolerJobs)
{
    OperatorJobRow row;
    row.queue = queueName;
    row.state = text(file, "state");
    if (row.state.isEmpty())
        row.state = QueueAuditText::tr("ready");
    row.stateTip = text(file, "waitingReason");
    row.file = text(file, "fileName");
    row.job = text(file, "jobId");
    // A print the server held because it may have printed: named by the
    // automation job it belongs to, with the server's reason.
    if (file.value(QStringLiteral("mayHavePrinted")).toBool()) {
        row.state = QueueAuditText::tr("may have printed: check the printer");
        row.stateTip = text(file, "reason");
        if (!text(file, "automationJobId").isEmpty())
            row.job = text(file, "automationJobId");
    }
    // Last resort after jobId and automationJobId: an entry with neither and the file name
    // "a.json" is shown as job "a.json". The log filter later compares this text with the log's
    // job ids.
    if (row.job.isEmpty())
        row.job = row.file;
    row.backendJob = text(file, "backendJobId");
    // The tooltip is the full spooler line; it stays empty when the job is not in the map.
    if (!row.backendJob.isEmpty())
        row.backendTip = spoolerJobs.value(row.backendJob);
    row.printer = text(file, "printerName");
    row.spooler = operatorJobSpoolerText(file, spoolerJobs);
    row.age = QString::number(wholeNumber(file.value(QStringLiteral("ageSeconds"))));
    row.notBefore = text(file, "notBefore");
    if (row.notBefore.isEmpty())
        row.notBefore = text(file, "scheduledAt");
    row.path = text(file, "path");
    return row;
}

// Flattens the nested report: the files of all queues go into one job list, in report order, each
// row carrying its queue's name. queueKeys and queues are filled together and stay the same
// length.
QueueAuditRows queueAuditRows(const QString &workspace, const QVariantMap &report,
                              const QMap<QString, QString> &spoolerJobs)
{
    QueueAuditRows rows;
    rows.summary = queueAuditSummaryText(workspace, mapValue(report.value(QStringLiteral("summary"))));
    const QVariantList queues = listValue(report.value(QStringLiteral("queues")));
    for (const QVariant &queueValue : queues) {
        const QVariantMap queue = mapValue(queueValue);
        const QString name = text(queue, "name");
        const QVariantList files = listValue(queue.value(QStringLiteral("files")));
        rows.queueKeys << name;
        // The count is the report's own number, not the length of the file list. The newest file
        // is taken from the first entry, so this relies on the report listing the newest first; an
        // empty queue shows "-".
        rows.queues << QueueRow{name, text(queue, "path"),
                                QString::number(wholeNumber(queue.value(QStringLiteral("count")))),
                                files.isEmpty() ? QStringLiteral("-") : text(mapValue(files.first()), "fileName")};
        for (const QVariant &file : files)
            rows.jobs << operatorJobRow(name, mapValue(file), spoolerJobs);
    }
    const QVariantList stale = listValue(report.value(QStringLiteral("staleJobs")));
    for (const QVariant &value : stale) {
        const QVariantMap file = mapValue(value);
        rows.stale << StaleJobRow{text(file, "queue"), text(file, "fileName"),
                                  QString::number(wholeNumber(file.value(QStringLiteral("ageSeconds")))),
                                  text(file, "path")};
    }
    rows.recentLogs = listValue(report.value(QStringLiteral("recentLogs")));
    return rows;
}

// ---- Job filter

bool operatorJobRowPasses(const QString &rowQueue, const QString &rowText, const QString &queueFilter,
                          const QString &search)
{
    // The queue must match exactly, including case, while the search ignores case. An empty filter
    // or search lets every row through.
    if (!queueFilter.isEmpty() && rowQueue != queueFilter)
        return false;
    return search.isEmpty() || rowText.contains(search, Qt::CaseInsensitive);
}

// ---- Job details

QString productionJobDetailsText(const QString &path, const QString &workspace)
{
    if (path.isEmpty())
        return QString();
    const QString unreadable = QueueAuditText::tr("Could not read selected job:\n%1").arg(path);
    QString refused;
    // The read is refused only when workspaceFolder returns nothing and also gives a reason; an
    // empty result without a reason goes on to the read below.
    if (!workspace.isEmpty() && workspaceFolder(workspace, QFileInfo(path).absolutePath(), false, &refused).isEmpty()
        && !refused.isEmpty())
        return unreadable + QLatin1Char('\n') + refused;
    // A FIFO or device under a job's name is never waited on.
    QByteArray bytes;
    if (!orvo::files::readRegularFile(path, kMaxDetailsBytes, bytes))
        return unreadable;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Objects and arrays are written out again from the parsed form, so spacing and key order are
    // Qt's and may differ from the file. Broken JSON falls through and is shown as it stands,
    // which lets the operator see what is wrong with it.
    if (error.error == QJsonParseError::NoError && (document.isObject() || document.isArray()))
        return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    return QString::fromUtf8(bytes);
}

// ---- Log view

QString productionLogTime(const QVariantMap &entry)
{
    const QString timestamp = text(entry, "timestamp");
    return timestamp.isEmpty() ? text(entry, "createdAt") : timestamp;
}

// Joins the fields with line feeds, so a one-line search cannot match across two of them. It
// includes the reason and both paths, which the table does not show in full, so a row may match on
// text that is not visible.
QString productionLogSearchText(const QVariantMap &entry)
{
    static const char *const keys[] = {"eventType", "jobId",      "action",
                                       "status",    "sourcePath", "targetPath", "reason"};
    QStringList values{productionLogTime(entry)};
    for (const char *key : keys)
        values << text(entry, key);
    return values.join(QLatin1Char('\n'));
}

// Tries the surest sign first: the same job id, then an exact path, then the file name anywhere in
// the searchable text. With "/ws/held/a12.json" selected, an entry about "/ws/queue/a12.json"
// matches by the last test. No selected path means no match.
bool productionLogEntryConcernsJob(const QVariantMap &entry, const QString &selectedPath, const QString &jobId)
{
    if (selectedPath.isEmpty())
        return false;
    if (!jobId.isEmpty() && text(entry, "jobId") == jobId)
        return true;
    if (text(entry, "sourcePath") == selectedPath || text(entry, "targetPath") == selectedPath)
        return true;
    const QString fileName = lastPathComponent(selectedPath);
    // The emptiness test is needed because contains() is true for an empty string, which would let
    // every entry through.
    return !fileName.isEmpty() && productionLogSearchText(entry).contains(fileName, Qt::CaseInsensitive);
}

QList<int> productionLogRowsShown(const QVariantList &logs, const QString &search, bool selectedOnly,
                                  const QString &selectedPath, const QString &jobId)
{
    // Indices instead of copies let the caller go back to the full entry in its own list; they are
    // valid only as long as that list is unchanged.
    QList<int> shown;
    for (int i = 0; i < logs.size(); ++i) {
        const QVariantMap entry = logs.at(i).toMap();
        if (!search.isEmpty() && !productionLogSearchText(entry).contains(search, Qt::CaseInsensitive))
            continue;
        if (selectedOnly && !productionLogEntryConcernsJob(entry, selectedPath, jobId))
            continue;
        shown << i;
    }
    return shown;
}

QStringList productionLogCells(const QVariantMap &entry)
{
    const QString target = text(entry, "targetPath");
    return {productionLogTime(entry), text(entry, "eventType"), text(entry, "jobId"),
            text(entry, "action"),    text(entry, "status"),    target.isEmpty() ? text(entry, "sourcePath") : target};
}

// ---- Text out

QStringList productionTableLines(const QTableWidget *table)
{
    // A missing header or cell becomes an empty string, so the number of tabs per line stays the
    // same and the columns line up when pasted into a spreadsheet.
    QStringList lines;
    QStringList header;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(c);
        header << (item ? item->text() : QString());
    }
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

QString productionQueueAuditDiagnosticText(const QueueAuditDiagnosticParts &parts)
{
    QStringList lines;
    // Headings are fixed English and the time is given in UTC, so these parts read the same
    // whatever the user's language and time zone.
    lines << QStringLiteral("Production Queue Audit diagnostic") << QStringLiteral("Workspace: %1").arg(parts.workspace)
          << QStringLiteral("Generated: %1").arg(parts.generated.toUTC().toString(Qt::ISODateWithMs));
    // The empty string puts a blank line before each section.
    lines << QString() << QStringLiteral("Summary") << parts.summary;
    lines << QString() << QStringLiteral("Queues") << parts.queues;
    lines << QString() << QStringLiteral("Operator jobs") << parts.jobs;
    lines << QString() << QStringLiteral("Stale processing jobs") << parts.stale;
    lines << QString() << QStringLiteral("Visible production logs") << parts.logs;
    lines << QString() << QStringLiteral("Printer spooler status") << parts.printers;
    return lines.join(QLatin1Char('\n'));
}

} // namespace vestra
