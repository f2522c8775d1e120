// The queue audit's window-free logic: spooler lines, printer checks (through
// the runner seam and through stand-in programs), report rows, the job and
// log filters, job details, table text and the diagnostic.

#include "production/ProductionQueueAudit.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace vestra;

namespace {

using SpoolerMap = QMap<QString, QString>;

// Replaces the runner of external programs for as long as it lives, recording each call and
// returning canned outcomes. The installed lambda captures this, so the object must not be copied
// or moved while in use. The destructor sets an empty runner, so a later test no longer reaches
// the dead object.
struct RunnerScope
{
    // Runs in parallel with timeouts: entry i of both lists belongs to the same run.
    QList<QPair<QString, QStringList>> calls;
    QList<int> timeouts;
    // Looked up on each call, so a test can change it between runs. While it is empty, the runner
    // returns a default ProbeOutcome, which the printer checks show as "Timeout".
    std::function<ProbeOutcome(const QString &, const QStringList &)> answer;

    RunnerScope()
    {
        setProbeRunner([this](const QString &program, const QStringList &arguments, int timeoutMs) {
            calls << qMakePair(program, arguments);
            timeouts << timeoutMs;
            return answer ? answer(program, arguments) : ProbeOutcome{};
        });
    }
    ~RunnerScope() { setProbeRunner({}); }
};

// Builds the outcome of a run that ended by itself. Tests for a timeout or a crash start from this
// and change one flag afterwards.
ProbeOutcome finishedWith(int code, const QByteArray &out, const QByteArray &err)
{
    ProbeOutcome outcome;
    outcome.finished = true;
    outcome.exitCode = code;
    outcome.standardOutput = out;
    outcome.standardError = err;
    return outcome;
}

// Returns false on a failed open and also on a short write. The file is closed when the function
// returns, so a caller can read or start it at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Puts a folder of stand-in programs alone on the search path.
class SearchPathScope
{
public:
    // The old value is saved in the initializer list, before the body overwrites it. The path is
    // replaced and not extended, so an lpstat installed on the machine cannot be found.
    SearchPathScope() : mOld(qgetenv("PATH")) { qputenv("PATH", mDir.path().toUtf8()); }
    // The body runs before mDir is destroyed, so PATH stops naming the folder before the folder is
    // removed.
    ~SearchPathScope() { qputenv("PATH", mOld); }
    // The interpreter is given by its absolute path, because PATH holds only this folder. For the
    // same reason a body should keep to shell builtins such as echo and exit.
    void addScript(const QString &name, const QByteArray &body)
    {
        const QString path = mDir.filePath(name);
        writeFile(path, "#!/bin/sh\n" + body);
        // Without the execute permission the script could not be started, and the check would look
        // like one with no lpstat.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir mDir;
    QByteArray mOld;
};

// Starts from a plain queue file entry and lets extra win: a key such as "path" replaces the
// default, while a new one such as "jobId" is added.
QVariantMap fileEntry(const QVariantMap &extra)
{
    QVariantMap file{{"fileName", "J.json"}, {"path", "/w/automation/incoming/J.json"}, {"ageSeconds", qint64(42)}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        file.insert(it.key(), it.value());
    return file;
}

} // namespace

// Checks the audit from its inputs to its texts: raw spooler output becomes a job map, the map and
// the report's file entries become rows, and filters and table text work on those rows. Slots with
// a _data partner run once per row of it. RunnerScope answers in place of programs, while
// SearchPathScope lets real scripts run; both undo their change when their scope ends.
class TestProductionQueueAudit : public QObject
{
    Q_OBJECT

private slots:
    void spoolerLines_data();
    void spoolerLines();
    void spoolerProbeRuns();
    void printerStatusRows_data();
    void printerStatusRows();
    void printerChecksThroughRunner();
    void printerChecksWithStandInPrograms();
    void summaryText();
    void reportRows();
    void jobRowCells_data();
    void jobRowCells();
    void jobFilter_data();
    void jobFilter();
    void jobDetails_data();
    void jobDetails();
    void logSearchText();
    void logRows_data();
    void logRows();
    void tableLinesAndDiagnostic();
};

void TestProductionQueueAudit::spoolerLines_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<SpoolerMap>("expected");

    QTest::newRow("CR before LF") << QByteArray("12\tP1\tPrinting\tdoc\r\n")
                                  << SpoolerMap{{"12", "12\tP1\tPrinting\tdoc"}, {"P1-12", "12\tP1\tPrinting\tdoc"}};
    // Without a printer field there is no second key.
    QTest::newRow("id only") << QByteArray("7\n") << SpoolerMap{{"7", "7"}};
    // The key is trimmed but the stored line is not: "8 " gives key "8" with the space kept in the
    // value. The blank printer adds no key, and the second line has no id left after trimming.
    QTest::newRow("empty id skipped") << QByteArray("8 \t\tx\n \t \t\n")
                                      << SpoolerMap{{"8", "8 \t\tx"}};
    // The bare id goes to the later line, here printer B, so only "A-5" still leads to the first
    // job.
    QTest::newRow("same id on two printers")
        << QByteArray("5\tA\tPrinting\tone\n5\tB\tSpooling\ttwo\n")
        << SpoolerMap{{"5", "5\tB\tSpooling\ttwo"}, {"A-5", "5\tA\tPrinting\tone"}, {"B-5", "5\tB\tSpooling\ttwo"}};
    QTest::newRow("nothing") << QByteArray("\r\n\n") << SpoolerMap{};
}

void TestProductionQueueAudit::spoolerLines()
{
    QFETCH(QByteArray, output);
    QFETCH(SpoolerMap, expected);
    QCOMPARE(parseSpoolerJobLines(output), expected);
}

void TestProductionQueueAudit::spoolerProbeRuns()
{
    // The script and its argument list.
    const QString script = spoolerJobsScript();
    // Pins the exact length of the script; a change to its text has to change this number too.
    QCOMPARE(script.size(), 219);
    // The id comes first and the printer second, the order in which parseSpoolerJobLines reads the
    // tab-separated fields.
    QVERIFY(script.contains(QStringLiteral("(\"{0}`t{1}`t{2}`t{3}\" -f $_.ID,$printer,")));
    QCOMPARE(spoolerJobsArguments(), (QStringList{"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command", script}));

    // A run that failed, timed out or crashed gives nothing.
    QVERIFY(spoolerJobMapFrom(finishedWith(1, "12\tP1\tx\ty\n", "")).isEmpty());
    // Exit code 0 and a good line are kept, so only the cleared flag can empty the map. The crash
    // case below works the same way.
    ProbeOutcome late = finishedWith(0, "12\tP1\tx\ty\n", "");
    late.finished = false;
    QVERIFY(spoolerJobMapFrom(late).isEmpty());
    ProbeOutcome crashed = finishedWith(0, "12\tP1\tx\ty\n", "");
    crashed.crashed = true;
    QVERIFY(spoolerJobMapFrom(crashed).isEmpty());
    // The same line from a good run gives both keys, which shows that the empty maps above do not
    // come from the line itself.
    QCOMPARE(spoolerJobMapFrom(finishedWith(0, "12\tP1\tx\ty\n", "")).keys(), (QStringList{"12", "P1-12"}));

    RunnerScope runner;
    // The canned line is valid, so an empty map further down means that it was not asked for.
    runner.answer = [](const QString &, const QStringList &) { return finishedWith(0, "3\tQ\tPrinting\td\n", ""); };
    const SpoolerMap map = readSpoolerJobMap();
#ifdef Q_OS_WIN
    QCOMPARE(runner.calls.size(), 1);
    QCOMPARE(runner.calls.first().first, QStringLiteral("powershell"));
    // The map keys come out sorted, the digit before the letter.
    QCOMPARE(map.keys(), (QStringList{"3", "Q-3"}));
#else
    // Elsewhere PowerShell counts as absent: nothing is started.
    QVERIFY(!spoolerJobProbeAvailable());
    QVERIFY(runner.calls.isEmpty());
    QVERIFY(map.isEmpty());
#endif
}

// The status depends on the finished flag and the exit code alone; the output column joins what
// came on both streams.
void TestProductionQueueAudit::printerStatusRows_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("output");

    QTest::newRow("ok") << true << 0 << QByteArray("  system default destination: pdf\n") << QByteArray()
                        << "OK" << "system default destination: pdf";
    // Standard error holding only white space counts as nothing, so the placeholder text appears.
    QTest::newRow("nothing, exit 0") << true << 0 << QByteArray() << QByteArray(" \n") << "OK" << "(no output)";
    // Text on standard error does not turn exit code 0 into an error; it is shown as the output.
    QTest::newRow("only stderr, exit 0") << true << 0 << QByteArray() << QByteArray("lpstat: warn\n") << "OK"
                                         << "lpstat: warn";
    // Standard output comes first, and the two trimmed parts are joined by a single line break.
    QTest::newRow("both") << true << 0 << QByteArray("out\n") << QByteArray("err\n") << "OK" << "out\nerr";
    QTest::newRow("error") << true << 1 << QByteArray() << QByteArray("lpstat: No destinations added.\n")
                           << "Error 1" << "lpstat: No destinations added.";
    // The finished flag is looked at before the code, so this reads "Timeout" and not "Error -1".
    QTest::newRow("timeout") << false << -1 << QByteArray() << QByteArray() << "Timeout" << "(no output)";
    QTest::newRow("timeout keeps what came") << false << -1 << QByteArray("part") << QByteArray() << "Timeout"
                                             << "part";
}

void TestProductionQueueAudit::printerStatusRows()
{
    QFETCH(bool, finished);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    ProbeOutcome outcome = finishedWith(code, out, err);
    // finishedWith() sets the flag to true, so the row's value has to be put in afterwards.
    outcome.finished = finished;
    // Index 3 is the check with several arguments, which shows that the tip holds the whole
    // command line.
    const PrinterStatusRow row = printerStatusRow(printerStatusChecks().at(3), outcome);
    QCOMPARE(row.check, QStringLiteral("Open jobs"));
    QCOMPARE(row.checkTip, QStringLiteral("lpstat -W not-completed -o"));
    QTEST(row.status, "status");
    QTEST(row.output, "output");
}

void TestProductionQueueAudit::printerChecksThroughRunner()
{
    RunnerScope runner;
    runner.answer = [](const QString &, const QStringList &arguments) {
        // Echoes the arguments as output, so each table row shows which run filled it; only "-p"
        // fails, with code 2.
        return finishedWith(arguments == QStringList{"-p"} ? 2 : 0, arguments.join(' ').toUtf8(), "");
    };
    // Starts without rows but with three columns: the run adds the rows, while the column headers
    // are set by the caller.
    QTableWidget table(0, 3);
    table.setHorizontalHeaderLabels(printerStatusHeaders());
    runPrinterStatusChecks(&table);

    // Four lpstat runs, each argument on its own.
    QCOMPARE(runner.calls.size(), 4);
    QCOMPARE(runner.timeouts, (QList<int>{5000, 5000, 5000, 5000}));
    // The last check must arrive as three separate arguments, since "-W not-completed -o" passed
    // as one string would be a single argument to the program.
    const QList<QStringList> arguments{{"-d"}, {"-p"}, {"-v"}, {"-W", "not-completed", "-o"}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(runner.calls.at(i).first, QStringLiteral("lpstat"));
        QCOMPARE(runner.calls.at(i).second, arguments.at(i));
    }
    // The first line is the header, so four checks give five lines.
    QCOMPARE(productionTableLines(&table),
             (QStringList{"Check\tStatus\tOutput", "Default printer\tOK\t-d", "Printers\tError 2\t-p",
                          "Devices\tOK\t-v", "Open jobs\tOK\t-W not-completed -o"}));
    QCOMPARE(table.item(0, 0)->toolTip(), QStringLiteral("lpstat -d"));
    QCOMPARE(table.item(3, 2)->toolTip(), QStringLiteral("-W not-completed -o"));

    // A second run replaces the rows.
    runner.answer = {};
    runPrinterStatusChecks(&table);
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("Timeout"));
}

// No runner is installed here, so programs are really looked up and started. Each block has its
// own scope, so PATH is restored before the next one begins.
void TestProductionQueueAudit::printerChecksWithStandInPrograms()
{
    {
        // No lpstat anywhere on the search path.
        SearchPathScope path;
        // A program that cannot be started is reported as "Timeout" with no output, just like one
        // that ran too long.
        const QList<PrinterStatusRow> rows = probePrinterStatus();
        QCOMPARE(rows.size(), 4);
        for (const PrinterStatusRow &row : rows) {
            QCOMPARE(row.status, QStringLiteral("Timeout"));
            QCOMPARE(row.output, QStringLiteral("(no output)"));
        }
    }
    {
        // An lpstat that fails: its code and its standard error.
        SearchPathScope path;
        // The script writes its arguments to standard error: the first check's "-d" comes back as
        // "lpstat: cannot reach -d".
        path.addScript("lpstat", "echo \"lpstat: cannot reach $*\" >&2\nexit 1\n");
        const QList<PrinterStatusRow> rows = probePrinterStatus();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).status, QStringLiteral("Error 1"));
        QCOMPARE(rows.at(0).output, QStringLiteral("lpstat: cannot reach -d"));
        QCOMPARE(rows.at(3).output, QStringLiteral("lpstat: cannot reach -W not-completed -o"));
    }
}

void TestProductionQueueAudit::summaryText()
{
    QCOMPARE(queueAuditSummaryText("/w", {}),
             QStringLiteral("Workspace: /w\nQueued: 0 | Waiting scheduled: 0 | Processing: 0 | Errors: 0 | "
                            "Held: 0 | Stale processing: 0"));
    // The int, qint64 and double values are accepted, so 5.0 shows as 5, but the string "3" is not
    // read as a number and Errors stays 0.
    const QVariantMap summary{{"queued", qint64(4)},     {"scheduledWaiting", 1}, {"processing", qint64(2)},
                              {"errors", QString("3")}, {"held", qint64(2)},     {"staleProcessing", 5.0}};
    QCOMPARE(queueAuditSummaryText("/w", summary),
             QStringLiteral("Workspace: /w\nQueued: 4 | Waiting scheduled: 1 | Processing: 2 | Errors: 0 | "
                            "Held: 2 | Stale processing: 5"));
}

void TestProductionQueueAudit::reportRows()
{
    const QVariantMap newer = fileEntry({{"fileName", "B.json"}, {"path", "/w/automation/incoming/B.json"}});
    const QVariantMap older = fileEntry({{"fileName", "A.json"}, {"path", "/w/automation/incoming/A.json"}});
    // 5000000000 lies above 2147483647, the largest 32-bit signed value, so the age must pass
    // through as a 64-bit number.
    const QVariantMap stale = fileEntry({{"fileName", "S.json"}, {"path", "/w/automation/processing/S.json"},
                                         {"ageSeconds", qint64(5000000000)}, {"queue", "automation.processing"}});
    const QVariantMap report{
        {"queues",
         QVariantList{
             // The count says 7, but the rows follow the file entries.
             QVariantMap{{"name", "automation.incoming"}, {"path", "automation/incoming"}, {"count", 7},
                         {"files", QVariantList{newer, older}}},
             QVariantMap{{"name", "print-spool.hold"}, {"path", "print-spool/hold"}, {"count", 0},
                         {"files", QVariantList{}}},
             QVariantMap{{"name", "automation.processing"}, {"path", "automation/processing"}, {"count", qint64(1)},
                         {"files", QVariantList{stale}}},
         }},
        {"staleJobs", QVariantList{stale}},
        {"recentLogs", QVariantList{QVariantMap{{"action", "pause"}}}},
    };
    const QueueAuditRows rows = queueAuditRows("/w", report, {});
    // The report has no summary key, so the counters read 0 and are not worked out from the
    // queues. section() drops the workspace line.
    QCOMPARE(rows.summary.section('\n', 1), QStringLiteral("Queued: 0 | Waiting scheduled: 0 | Processing: 0 | "
                                                           "Errors: 0 | Held: 0 | Stale processing: 0"));
    // The keys follow the report's order and include the queue without files, keeping them in step
    // with the queue rows.
    QCOMPARE(rows.queueKeys, (QStringList{"automation.incoming", "print-spool.hold", "automation.processing"}));
    QCOMPARE(rows.queues.size(), 3);
    QCOMPARE(rows.queues.at(0).count, QStringLiteral("7"));
    // The first file entry gives the name. Both entries carry age 42, so the age does not pick it.
    QCOMPARE(rows.queues.at(0).newest, QStringLiteral("B.json"));
    QCOMPARE(rows.queues.at(1).newest, QStringLiteral("-"));
    QCOMPARE(rows.queues.at(1).path, QStringLiteral("print-spool/hold"));
    // Two, none and one file entries give three rows, although the counts add up to 8.
    QCOMPARE(rows.jobs.size(), 3);
    QCOMPARE(rows.jobs.at(0).file, QStringLiteral("B.json"));
    QCOMPARE(rows.jobs.at(1).file, QStringLiteral("A.json"));
    QCOMPARE(rows.jobs.at(2).queue, QStringLiteral("automation.processing"));
    QCOMPARE(rows.jobs.at(2).age, QStringLiteral("5000000000"));
    // The stale file shows up here as well as among the jobs. In this list no queue surrounds it,
    // so the queue name has to come from the entry's own "queue" key.
    QCOMPARE(rows.stale.size(), 1);
    QCOMPARE(rows.stale.at(0).queue, QStringLiteral("automation.processing"));
    QCOMPARE(rows.stale.at(0).age, QStringLiteral("5000000000"));
    QCOMPARE(rows.recentLogs.size(), 1);

    // Mistyped keys read as empty.
    const QueueAuditRows odd =
        queueAuditRows("/w", {{"summary", "x"}, {"queues", "x"}, {"staleJobs", 3}, {"recentLogs", "y"}}, {});
    QVERIFY(odd.summary.endsWith("Stale processing: 0"));
    QVERIFY(odd.recentLogs.isEmpty());
    QVERIFY(odd.queues.isEmpty());
    QVERIFY(odd.stale.isEmpty());
}

void TestProductionQueueAudit::jobRowCells_data()
{
    QTest::addColumn<QVariantMap>("file");
    QTest::addColumn<SpoolerMap>("spooler");
    QTest::addColumn<QStringList>("cells"); // State, Job, Backend job, Spooler, Not before
    QTest::addColumn<QString>("stateTip");
    QTest::addColumn<QString>("backendTip");

    // Only job 12 is open in the spooler, so backend id 13 below stands for a job that the spooler
    // does not list.
    const SpoolerMap spooler{{"12", "12\tP1\tPrinting\tdoc"}};
    // With no job id the file name stands in for it, and with no state the row reads "ready".
    QTest::newRow("plain") << fileEntry({}) << spooler << QStringList{"ready", "J.json", "", "", ""} << "" << "";
    QTest::newRow("job id") << fileEntry({{"jobId", "job-9"}}) << spooler
                            << QStringList{"ready", "job-9", "", "", ""} << "" << "";
    QTest::newRow("waiting")
        << fileEntry({{"state", "waiting"}, {"waitingReason", "scheduledAtInFuture"},
                      {"scheduledAt", "2030-01-01T10:00:00.000Z"}, {"notBefore", "2030-01-01T10:00:00.000Z"}})
        << spooler << QStringList{"waiting", "J.json", "", "", "2030-01-01T10:00:00.000Z"} << "scheduledAtInFuture"
        << "";
    // scheduledAt alone fills the "Not before" cell, even for a time already past and a job that
    // is ready.
    QTest::newRow("scheduled, not waiting") << fileEntry({{"scheduledAt", "2020-01-01T10:00:00.000Z"}}) << spooler
                                            << QStringList{"ready", "J.json", "", "", "2020-01-01T10:00:00.000Z"}
                                            << "" << "";
    // A match in the spooler outranks the dispatch status "sent", and the raw spooler line becomes
    // the tip.
    QTest::newRow("open in spooler") << fileEntry({{"backendJobId", "12"}, {"dispatchStatus", "sent"}}) << spooler
                                     << QStringList{"ready", "J.json", "12", "Open in spooler", ""} << ""
                                     << "12\tP1\tPrinting\tdoc";
    QTest::newRow("not open") << fileEntry({{"backendJobId", "13"}}) << spooler
                              << QStringList{"ready", "J.json", "13", "Not open / done", ""} << "" << "";
    // Without a backend job the cell falls back to the dispatch status, and only without that to
    // the route, as in the next row.
    QTest::newRow("dispatch status") << fileEntry({{"dispatchStatus", "ready-for-rip"}, {"dispatchRoute", "orvo-rip"}})
                                     << spooler << QStringList{"ready", "J.json", "", "ready-for-rip", ""} << ""
                                     << "";
    QTest::newRow("dispatch route") << fileEntry({{"dispatchRoute", "orvo-rip"}}) << spooler
                                    << QStringList{"ready", "J.json", "", "orvo-rip", ""} << "" << "";
    // A print the server held as possibly printed: named by its automation
    // job, the server's reason as the tip; once released it reads as before.
    const QVariantMap held{{"jobId", "S-1"},
                           {"automationJobId", "J08"},
                           {"mayHavePrinted", true},
                           {"reason", "may have printed: the server stopped"},
                           {"dispatchRoute", "official-driver"}};
    // The mayHavePrinted flag replaces the state text and brings the reason into the tip; J08 is
    // preferred to the job id S-1.
    QTest::newRow("held, may have printed")
        << fileEntry(held) << spooler
        << QStringList{"may have printed: check the printer", "J08", "", "official-driver", ""}
        << "may have printed: the server stopped" << "";
    QVariantMap heldWithoutJob = held;
    heldWithoutJob.remove("automationJobId");
    QTest::newRow("held, no automation job")
        << fileEntry(heldWithoutJob) << spooler
        << QStringList{"may have printed: check the printer", "S-1", "", "official-driver", ""}
        << "may have printed: the server stopped" << "";
    // Only the flag is removed. The automation job and the reason are still in the entry, yet the
    // row goes back to S-1 and an empty tip.
    QVariantMap released = held;
    released.remove("mayHavePrinted");
    QTest::newRow("released") << fileEntry(released) << spooler
                              << QStringList{"ready", "S-1", "", "official-driver", ""} << "" << "";
}

void TestProductionQueueAudit::jobRowCells()
{
    QFETCH(QVariantMap, file);
    QFETCH(SpoolerMap, spooler);
    const OperatorJobRow row = operatorJobRow("automation.incoming", file, spooler);
    QTEST((QStringList{row.state, row.job, row.backendJob, row.spooler, row.notBefore}), "cells");
    QTEST(row.stateTip, "stateTip");
    QTEST(row.backendTip, "backendTip");
    // Cells and headers are matched by position, so a cell added without its header would shift
    // the columns after it.
    QCOMPARE(row.cells().size(), operatorJobHeaders().size());
    QCOMPARE(row.cells().first(), QStringLiteral("automation.incoming"));
    QCOMPARE(row.cells().at(7), QStringLiteral("42"));
    QCOMPARE(row.cells().last(), QStringLiteral("/w/automation/incoming/J.json"));
}

// The two filters must both pass, and an empty one lets the row through. The queue name is
// compared exactly, while the search ignores letter case.
void TestProductionQueueAudit::jobFilter_data()
{
    QTest::addColumn<QString>("queueFilter");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("passes");

    QTest::newRow("no filter") << "" << "" << true;
    QTest::newRow("queue matches") << "automation.incoming" << "" << true;
    QTest::newRow("other queue") << "print-spool.hold" << "" << false;
    QTest::newRow("queue in other case") << "Automation.incoming" << "" << false;
    QTest::newRow("word only in path") << "" << "ORDERS-2025" << true;
    // The test row's path is /w/orders-2025/J.json, so "incoming" occurs only in the queue cell.
    QTest::newRow("word of the queue key") << "" << "incoming" << true;
    QTest::newRow("missing word") << "" << "nowhere" << false;
    QTest::newRow("queue passes, word fails") << "automation.incoming" << "nowhere" << false;
}

void TestProductionQueueAudit::jobFilter()
{
    QFETCH(QString, queueFilter);
    QFETCH(QString, search);
    const OperatorJobRow row =
        operatorJobRow("automation.incoming", fileEntry({{"path", "/w/orders-2025/J.json"}}), {});
    // Each cell ends in a line break, which keeps a search word from matching across two
    // neighbouring cells.
    const QString rowText = row.cells().join('\n') + '\n';
    QTEST(operatorJobRowPasses(row.queue, rowText, queueFilter, search), "passes");
}

void TestProductionQueueAudit::jobDetails_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");

    // QJsonObject keeps its keys sorted, so "a" comes before "b" whatever the order in the file;
    // the indented form ends with a line break.
    QTest::newRow("object, keys sorted") << QByteArray("{\"b\":1,\"a\":{\"c\":[true]}}")
                                         << "{\n    \"a\": {\n        \"c\": [\n            true\n        ]\n    },\n"
                                            "    \"b\": 1\n}\n";
    QTest::newRow("array") << QByteArray("[1,\"x\"]") << "[\n    1,\n    \"x\"\n]\n";
    // Content that is no JSON is shown byte for byte, with its carriage return and no line break
    // added.
    QTest::newRow("plain text") << QByteArray("not json\r\n  at all") << "not json\r\n  at all";
    QTest::newRow("empty file") << QByteArray() << "";
    // Only an object or an array is laid out as JSON; a bare number stays as it stands.
    QTest::newRow("scalar JSON is text") << QByteArray("42") << "42";
}

void TestProductionQueueAudit::jobDetails()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("J.json");
    QVERIFY(writeFile(path, content));
    QTEST(productionJobDetailsText(path), "shown");
}

void TestProductionQueueAudit::logSearchText()
{
    const QVariantMap entry{{"timestamp", "T"}, {"jobId", 7}, {"reason", "because"}, {"extra", "x"}};
    // Eight fields are joined by seven line breaks: "T" is the first, the number 7 the third and
    // the reason the last. The "extra" key is not among them.
    QCOMPARE(productionLogSearchText(entry), QStringLiteral("T\n\n7\n\n\n\n\nbecause"));
    // Absent fields still leave their line break, so the positions do not move.
    QCOMPARE(productionLogSearchText({}).count('\n'), 7);

    // The last cell takes the target path, and the source path when the target is empty.
    QCOMPARE(productionLogCells({{"sourcePath", "/a"}, {"targetPath", ""}}).last(), QStringLiteral("/a"));
    QCOMPARE(productionLogCells({{"sourcePath", "/a"}, {"targetPath", "/b"}, {"status", "ok"}}),
             (QStringList{"", "", "", "", "ok", "/b"}));

    // Details of files that cannot be shown.
    QCOMPARE(productionJobDetailsText(QString()), QString());
    QTemporaryDir dir;
    QCOMPARE(productionJobDetailsText(dir.filePath("gone.json")),
             QStringLiteral("Could not read selected job:\n") + dir.filePath("gone.json"));
    // A folder cannot be read as a file, so it gets the same message as a path that does not
    // exist.
    QCOMPARE(productionJobDetailsText(dir.path()), QStringLiteral("Could not read selected job:\n") + dir.path());
}

// The numbers in "shown" are positions in the list built by logRows(), so reordering that list
// means renumbering them.
void TestProductionQueueAudit::logRows_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("selectedOnly");
    QTest::addColumn<QString>("selectedPath");
    QTest::addColumn<QString>("jobId");
    QTest::addColumn<QList<int>>("shown");

    const QString held = "/w/automation/hold/J.json";
    QTest::newRow("all") << "" << false << "" << "" << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("search ignores case") << "PAUSE" << false << "" << "" << QList<int>{0};
    // With nothing selected the result is empty; the restriction is not dropped.
    QTest::newRow("selected only, nothing selected") << "" << true << "" << "" << QList<int>{};
    // Entry 0 matches by its target path and entry 4 by its source path. Entry 2 has no path and
    // matches because its reason contains the job name in other letter case.
    QTest::newRow("selected only") << "" << true << held << "J.json" << QList<int>{0, 2, 4};
    // No entry has this path, so only the job id can find entry 1.
    QTest::newRow("server event by job id") << "" << true << "/w/elsewhere/K.json" << "job-7" << QList<int>{1};
    // Of the entries 0, 2 and 4 that belong to the selection, only 0 contains "rush".
    QTest::newRow("selected and searched") << "rush" << true << held << "J.json" << QList<int>{0};
}

void TestProductionQueueAudit::logRows()
{
    const QVariantList logs{
        // The operator's pause, whose target is the held job.
        QVariantMap{{"action", "pause"}, {"sourcePath", "/w/automation/incoming/J.json"}, {"targetPath",
                                                                                           "/w/automation/hold/J.json"},
                    {"reason", "rush"}},
        // A server event of another file with the same job id.
        QVariantMap{{"eventType", "job.claimed"}, {"jobId", "job-7"}, {"sourcePath", "/w/x/K-1.json"}},
        // The file name in other letter case, in the reason.
        QVariantMap{{"eventType", "note"}, {"reason", "see j.JSON"}},
        QVariantMap{{"eventType", "unrelated"}, {"jobId", "job-8"}},
        QVariantMap{{"eventType", "source only"}, {"sourcePath", "/w/automation/hold/J.json"}},
    };
    QFETCH(QString, search);
    QFETCH(bool, selectedOnly);
    QFETCH(QString, selectedPath);
    QFETCH(QString, jobId);
    QTEST(productionLogRowsShown(logs, search, selectedOnly, selectedPath, jobId), "shown");
}

void TestProductionQueueAudit::tableLinesAndDiagnostic()
{
    QTableWidget table(3, 3);
    // Column 1 gets no header item, which must give an empty field and not shift "C" to the left.
    table.setHorizontalHeaderItem(0, new QTableWidgetItem("A"));
    table.setHorizontalHeaderItem(2, new QTableWidgetItem("C"));
    // Tabs and line breaks inside cells are copied unchanged, so this row's line holds three tabs:
    // one from the text and two between cells.
    table.setItem(0, 0, new QTableWidgetItem("x\ty"));
    table.setItem(1, 2, new QTableWidgetItem("two\nlines"));
    table.setItem(2, 1, new QTableWidgetItem("hidden"));
    // A hidden row is still written out, as the last expected line shows; filtering by visibility
    // is not done here.
    table.setRowHidden(2, true);
    const QStringList lines = productionTableLines(&table);
    QCOMPARE(lines, (QStringList{"A\t\tC", "x\ty\t\t", "\t\ttwo\nlines", "\thidden\t"}));

    QueueAuditDiagnosticParts parts;
    parts.workspace = "/w";
    // The 7 milliseconds must appear padded as ".007", followed by Z for UTC.
    parts.generated = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1, 7), Qt::UTC);
    // The summary brings its own workspace line, so the workspace stands twice in the finished
    // text.
    parts.summary = "Workspace: /w\nQueued: 0";
    parts.queues = QStringList{"Queue\tPath", "q\tp"};
    parts.jobs = QStringList{"J"};
    parts.stale = QStringList{"S"};
    parts.logs = QStringList{"L"};
    parts.printers = QStringList{"P1", "P2"};
    // A blank line separates the sections, multi-line parts keep their order, and no line break
    // follows the last printer line.
    QCOMPARE(productionQueueAuditDiagnosticText(parts),
             QStringLiteral("Production Queue Audit diagnostic\nWorkspace: /w\nGenerated: 2026-05-04T03:02:01.007Z\n"
                            "\nSummary\nWorkspace: /w\nQueued: 0\n\nQueues\nQueue\tPath\nq\tp\n\nOperator jobs\nJ\n"
                            "\nStale processing jobs\nS\n\nVisible production logs\nL\n\nPrinter spooler status\nP1\nP2"));
}

ORVO_TEST_MAIN(TestProductionQueueAudit)
#include "tst_production_queue_audit.moc"
