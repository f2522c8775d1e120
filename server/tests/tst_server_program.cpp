// Runs orvo-label-server as a user would: temporary workspace and current
// folder, exit codes, standard output and the files it leaves.

#include "server/tests/ServerTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace orvo::server::test;

namespace {

// What one run left behind. The exit code stays -1 when the program crashed or ran out of time, a
// value no test expects, so such a run fails at the exit code comparison.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Every call starts a new process, so two runs share nothing but the files in the workspace.
// Relative paths in the arguments resolve against currentFolder.
Run runServer(const QString &currentFolder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(currentFolder);
    process.start(QStringLiteral(ORVO_SERVER_PROGRAM), arguments);
    Run run;
    // False comes back after 60 seconds, and also when the program could not be started. The
    // second wait lets the killed process end before QProcess is destroyed. Both output fields
    // stay empty on this path, whatever the program had printed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // QProcess::exitCode() means something only after a normal exit, so a crash is turned into -1
    // here.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// True when the jq filter holds for the JSON text (jq -e).
bool jq(const QByteArray &input, const QString &filter)
{
    QProcess process;
    // With -e, jq exits with 0 only if its last output is neither false nor null. The filter goes
    // to jq as one argument without a shell, so its quotes and pipes need no further escaping.
    process.start(QStringLiteral("jq"), {QStringLiteral("-e"), filter});
    process.write(input);
    // jq reads its input to the end, so without closing the channel it would wait for more until
    // the time limit.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    // A filter that is false and input that is not JSON both end here. The head of the input and
    // the error text of jq tell them apart in the test log.
    if (process.exitCode() != 0)
        qWarning().noquote() << "jq" << filter << "failed on" << input.left(2000) << process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// Each slot that runs the program has its own temporary folder, so the tests can run in any order
// or alone. A slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class TestServerProgram : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot first and skips the others when it fails, so a machine without jq
    // gives one clear message instead of a failure at every filter.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("jq")).isEmpty(), "jq is needed");
    }

    void headlessRunInEmptyFolder()
    {
        QTemporaryDir cwd;
        const Run run = runServer(cwd.path(), {});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        // With no --workspace argument, the workspace is expected under this name in the current
        // folder.
        const QString ws = cwd.filePath(QStringLiteral("orvo-label-server-workspace"));
        // arg(ws) fills both %1 places. The four backslashes become two in the jq text and one in
        // the regular expression, which then asks for a real dot: 2024-05-06T07:08:09.123Z passes,
        // with [0-9:]{8} covering 07:08:09. Index 27 is the last of the 28 endpoints.
        QVERIFY(jq(run.out, QStringLiteral(
            "(.format == \"ORVO_LABEL_SERVER_STATE\") and .mode == \"headless\" and .status == \"ready\" "
            "and (.endpoints | length) == 28 and .endpoints[27] == \"POST /automation/preview\" "
            "and (.folders | length) == 16 and .workspace == \"%1\" and .folders[0] == \"%1/automation/incoming\" "
            "and .automationJobSchema.format == \"ORVO_AUTOMATION_JOB_SCHEMA\" "
            "and (.createdAt | test(\"^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\\\\.[0-9]{3}Z$\"))").arg(ws)));
        // jq accepts JSON in any layout, so the indentation by four spaces and the closing newline
        // are checked on the raw bytes.
        QVERIFY(run.out.startsWith("{\n    \""));
        QVERIFY(run.out.endsWith("}\n"));
        QDir root(ws);
        int folders = 0;
        // Eight automation folders, six print-spool folders, rendered and logs make the 16 that
        // the printed state also counts.
        for (const char *path : {"automation/incoming", "automation/processing", "automation/done", "automation/error",
                                    "automation/hold", "automation/deleted", "automation/retry", "automation/reprint",
                                    "rendered", "print-spool/incoming", "print-spool/processing", "print-spool/done",
                                    "print-spool/error", "print-spool/hold", "print-spool/deleted", "logs"})
            folders += QFileInfo(root.filePath(QString::fromLatin1(path))).isDir() ? 1 : 0;
        QCOMPARE(folders, 16);
        // The state file must hold the very bytes printed on standard output, not just equal JSON.
        QCOMPARE(readFile(root.filePath(QStringLiteral("server-state.json"))), run.out);
        const QByteArray log = readFile(root.filePath(QStringLiteral("logs/jobs.jsonl")));
        // One run appends one line. The entry is a shorter record than the printed state, so it
        // must not carry the endpoint list.
        QCOMPARE(log.count('\n'), 1);
        QVERIFY(jq(log, QStringLiteral(".format == \"ORVO_LABEL_SERVER_LOG_ENTRY\" and .eventType == \"server.ready\" "
                                       "and .mode == \"headless\" and (has(\"endpoints\") | not)")));
    }

    // Three exit codes are told apart: 255 when the server refuses what it was asked to do, 1 when
    // an option is unknown or lacks its value, and 0 for help. Operation errors are printed inside
    // quotes, option conflicts without them.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrLine"); // empty: not checked
        QTest::newRow("blank workspace") << QStringList{"--workspace", "  "} << 255 << "Error: \"workspace path is required.\"";
        // The test puts a plain file at BLOCKED/automation, so no folder can be made below it and
        // the first workspace folder fails.
        QTest::newRow("blocked workspace") << QStringList{"-w", "BLOCKED"} << 255
                                           << "Error: \"could not create workspace folder 'automation/incoming'.\"";
        // All three options break two rules at once. The row pins which one is reported: the clash
        // of process and render comes before the one about dispatch.
        QTest::newRow("all three workers") << QStringList{"-w", "ws", "--process-processing", "--render-processing", "--dispatch-print-spool"}
                                           << 255 << "Error: --process-processing and --render-processing are mutually exclusive.";
        QTest::newRow("dispatch with process") << QStringList{"-w", "ws", "--dispatch-print-spool", "--process-processing"}
                                               << 255 << "Error: --dispatch-print-spool cannot be combined with --process-processing.";
        // An id that is given but empty still selects the operation, which then refuses it. It is
        // not treated as if the option were absent.
        QTest::newRow("reprint without id") << QStringList{"-w", "ws", "--reprint-job-id", ""} << 255
                                            << "Error: \"reprint requires a jobId.\"";
        QTest::newRow("cancel quoting") << QStringList{"-w", "ws", "--cancel-job-id", ""} << 255
                                        << "Error: \"cancel requires a jobId.\"";
        // The highest TCP port is 65535. The wording of the message is left open, only the exit
        // code counts.
        QTest::newRow("port out of range") << QStringList{"-w", "ws", "--serve", "--port", "70000"} << 255 << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "";
        QTest::newRow("missing value") << QStringList{"--workspace"} << 1 << "";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrLine);
        QTemporaryDir cwd;
        // The file is written for every row, but only the row with BLOCKED as its workspace runs
        // into it.
        QVERIFY(writeFile(cwd.filePath(QStringLiteral("BLOCKED/automation")), "a file"));
        const Run run = runServer(cwd.path(), arguments);
        QCOMPARE(run.exitCode, exitCode);
        // The whole of standard error is compared, so an extra warning fails the row as well.
        if (!stderrLine.isEmpty())
            QCOMPARE(QString::fromUtf8(run.err), stderrLine + QLatin1Char('\n'));
        // Help ends with 0 and may print its text, so these checks are for refused runs only. A
        // refusal must leave standard output empty, so that a caller reading JSON from it gets
        // nothing half-finished.
        if (exitCode != 0) {
            QVERIFY(run.out.isEmpty());
            // Nothing was recorded.
            QVERIFY(!QFileInfo::exists(cwd.filePath(QStringLiteral("ws/server-state.json"))));
            QVERIFY(!QFileInfo::exists(cwd.filePath(QStringLiteral("ws/logs/jobs.jsonl"))));
        }
    }

    void versionText()
    {
        QTemporaryDir cwd;
        const Run run = runServer(cwd.path(), {QStringLiteral("--version")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("orvo-label-server 0.1\n"));
    }

    // Most rows give two competing options and pin which one wins. Chained together they read
    // complete, fail, retry, reprint, cancel, claim, check, and scan also wins over check.
    // Changing the order in which the server tests its options shows up here.
    void modeChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("eventType");
        QTest::newRow("check") << QStringList{"--check"} << "check" << "server.ready";
        QTest::newRow("check and claim") << QStringList{"--check", "--claim-incoming"} << "claim" << "server.claim";
        QTest::newRow("scan and check") << QStringList{"--scan", "--check"} << "scan" << "server.scan";
        // --retry-job-id only narrows a retry and does not start one, so the run stays headless.
        // The cancel reason in the next row behaves alike.
        QTest::newRow("retry id alone") << QStringList{"--retry-job-id", "X"} << "headless" << "server.ready";
        QTest::newRow("reason alone") << QStringList{"--cancel-reason", "why"} << "headless" << "server.ready";
        QTest::newRow("complete") << QStringList{"--complete-processing", "--fail-processing"} << "complete" << "server.complete";
        QTest::newRow("fail") << QStringList{"--fail-processing", "--retry-error"} << "fail" << "server.fail";
        QTest::newRow("retry") << QStringList{"--retry-error", "--reprint-job-id", "R"} << "retry" << "server.retry";
        QTest::newRow("reprint") << QStringList{"--reprint-job-id", "R", "--cancel-job-id", "C"} << "reprint" << "server.reprint";
        QTest::newRow("cancel") << QStringList{"--cancel-job-id", "C", "--claim-incoming"} << "cancel" << "server.cancel";
    }

    void modeChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mode);
        QFETCH(QString, eventType);
        QTemporaryDir cwd;
        const Run run = runServer(cwd.path(), QStringList{"-w", "ws"} + arguments);
        // The workspace is new, so the ids R and C match no job. An operation that finds nothing
        // to do still succeeds and is recorded under its own mode.
        QCOMPARE(run.exitCode, 0);
        QVERIFY(jq(run.out, QStringLiteral(".mode == \"%1\"").arg(mode)));
        const QByteArray log = readFile(cwd.filePath(QStringLiteral("ws/logs/jobs.jsonl")));
        QVERIFY(jq(log, QStringLiteral(".eventType == \"%1\" and .mode == \"%2\"").arg(eventType, mode)));
    }

    // Seven runs of the program work on one workspace, each building on the files the last one
    // left. Every run adds one log line, so run n is found at index n - 1. A run put in between
    // shifts the later indexes.
    void queueRoundTrip()
    {
        QTemporaryDir cwd;
        const QString ws = cwd.filePath(QStringLiteral("ws"));
        const QStringList w{QStringLiteral("--workspace"), ws};
        QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/a.json"), json("{'jobId':'A'}")));
        // The year 2999 keeps this job waiting through all the runs.
        QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/b.json"), json("{'jobId':'B','scheduledAt':'2999-01-01T00:00:00Z'}")));
        QVERIFY(writeFile(ws + QStringLiteral("/print-spool/incoming/X.pdf.job.json"),
                          json("{'format':'ORVO_FILE_PRINT_JOB','jobId':'S','payloadPath':'/nowhere/X.pdf'}")));

        Run run = runServer(cwd.path(), w + QStringList{"--scan"});
        QCOMPARE(run.exitCode, 0);
        // The automation queue is listed before the print spool. Sorting all names together by
        // character code would put the capital X first.
        QVERIFY(jq(run.out, QStringLiteral("[.incomingJobs[].fileName] == [\"a.json\", \"b.json\", \"X.pdf.job.json\"]")));

        run = runServer(cwd.path(), w + QStringList{"--claim-incoming"});
        QCOMPARE(run.exitCode, 0);
        // Three jobs end in three ways within one pass: a.json is claimed, b.json waits for its
        // time, and the sidecar without a payload goes to the error folder. A job set aside like
        // this does not make the run fail.
        QVERIFY(jq(run.out, QStringLiteral(
            "[.claimedJobs[].fileName] == [\"a.json\"] and .claimedJobs[0].state == \"processing\" "
            "and [.waitingJobs[].waitingReason] == [\"scheduledAtInFuture\"] "
            "and .failedJobs[0].error == \"file print job payload is missing or empty: /nowhere/X.pdf.\" "
            "and .queues.automation.processing == 1 and .queues.printSpool.error == 1")));
        QCOMPARE(readFile(ws + QStringLiteral("/server-state.json")), run.out);
        QByteArray log = readFile(ws + QStringLiteral("/logs/jobs.jsonl"));
        QVERIFY(jq(log.split('\n').at(1), QStringLiteral(
            ".eventType == \"server.claim\" and (.claimedJobs | length) == 1 and (.waitingJobs | length) == 1 "
            "and (.failedJobs | length) == 1")));

        // Only the scheduled job is left: the claim waits.
        run = runServer(cwd.path(), w + QStringList{"--claim-incoming"});
        // An empty claimedJobs list is still printed, while failedJobs is left out altogether when
        // there is nothing in it.
        QVERIFY(jq(run.out, QStringLiteral(".claimedJobs == [] and (.waitingJobs | length) == 1 and (has(\"failedJobs\") | not)")));
        log = readFile(ws + QStringLiteral("/logs/jobs.jsonl"));
        // A claim that took nothing but left jobs waiting is logged as claimWait instead of claim.
        QVERIFY(jq(log.split('\n').at(2), QStringLiteral(".eventType == \"server.claimWait\"")));

        run = runServer(cwd.path(), w + QStringList{"--fail-processing"});
        QVERIFY(jq(run.out, QStringLiteral("[.failedJobs[] | .fileName, .state] == [\"a.json\", \"error\"] and (.failedJobs[0] | has(\"failedAt\"))")));

        run = runServer(cwd.path(), w + QStringList{"--retry-error", "--retry-job-id", "A"});
        // The error folders now hold both a.json and the sidecar with id S. The filter must bring
        // back only the job with id A.
        QVERIFY(jq(run.out, QStringLiteral(".jobIdFilter == \"A\" and [.retriedJobs[].fileName] == [\"a.json\"] and (has(\"failedJobs\") | not)")));

        run = runServer(cwd.path(), w + QStringList{"--cancel-job-id", "A", "--cancel-reason", " later "});
        // The retry put the job back into incoming, where cancel finds it and moves it to error.
        // The blanks around the reason must survive.
        QVERIFY(jq(run.out, QStringLiteral(".jobIdFilter == \"A\" and .cancelReason == \" later \" "
                                           "and .canceledJobs[0].cancelReason == \" later \" and .canceledJobs[0].state == \"error\"")));

        QVERIFY(writeFile(ws + QStringLiteral("/automation/done/d.json"), json("{'jobId':'D'}")));
        run = runServer(cwd.path(), w + QStringList{"--reprint-job-id", "D"});
        QVERIFY(jq(run.out, QStringLiteral("[.reprintedJobs[].fileName] == [\"d.json\"] and .queues.automation.reprint == 1")));
        log = readFile(ws + QStringLiteral("/logs/jobs.jsonl"));
        // Seven runs, seven newlines. Index 6 is therefore the last entry, and split() yields one
        // more empty piece after it.
        QCOMPARE(log.count('\n'), 7);
        QVERIFY(jq(log.split('\n').at(6), QStringLiteral(".eventType == \"server.reprint\" and .jobIdFilter == \"D\"")));
    }

    // A failed one-shot operation: error line with quotes and backslashes
    // of its text escaped, exit status 255, nothing recorded.
    void errorLineEscapes()
    {
        QTemporaryDir cwd;
        // The folder name holds one double quote and one backslash, the two characters that the
        // error line has to escape.
        const QString ws = cwd.filePath(QStringLiteral("a\"b\\c"));
        const QString sidecar = ws + QStringLiteral("/print-spool/incoming/X.pdf.job.json");
        // A sidecar that is not JSON stops the whole claim, unlike one whose payload is missing,
        // which is only set aside.
        QVERIFY(writeFile(sidecar, "not json"));
        const Run run = runServer(cwd.path(), {QStringLiteral("-w"), ws, QStringLiteral("--claim-incoming")});
        QCOMPARE(run.exitCode, 255);
        QString escaped = sidecar;
        // Backslashes must be doubled first. In the other order the backslash put before a quote
        // would be doubled too. Here a"b\c becomes a\"b\\c.
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("Error: \"could not claim incoming job '%1'.\"\n").arg(escaped));
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("/server-state.json")));
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("/logs/jobs.jsonl")));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, or its meta object would not be linked.
ORVO_TEST_MAIN(TestServerProgram)
#include "tst_server_program.moc"
