// The whole production road in one running server: a job dropped into the
// hot folder is claimed, rendered, spooled, claimed again and dispatched;
// a job the renderer refuses ends in error and the status turns critical.

#include "server/WorkerTimers.h"
#include "server/Workspace.h"
#include "server/tests/RestTestUtil.h"
#include "server/tests/RoadTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#ifdef ORVO_BATCH_PROGRAM
#include "tests/support/CupsTestServer.h"
#include "tests/support/MergeLabelProject.h"
#include "server/tests/CupsPdfOutput.h"
#endif

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

#ifdef ORVO_BATCH_PROGRAM
// Returns the text of a PDF by letting pdftotext write to standard output, which is what the "-"
// asks for. If the tool cannot run, the result is empty and the caller's search for a word fails.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

} // namespace

class TestServerRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    // Job files appear whole, as a well-behaved producer drops them.
    bool drop(const QString &name, const QByteArray &content)
    {
        // The staging file lies in the workspace root, outside the watched folder, so a pass with
        // a minimum age of 0 cannot claim a half-written job. The rename fails if incoming already
        // holds a file of that name, and drop() then returns false.
        const QString staging = path(QStringLiteral(".") + name);
        return writeFile(staging, content) && QFile::rename(staging, path(QStringLiteral("automation/incoming/") + name));
    }

    // One interval serves the poll, render and dispatch timers alike. --process-processing is left
    // out: the validation worker takes jobs from the same processing folders and would archive
    // them without rendering.
    QStringList roadArguments(const QString &renderer, const QString &interval) const
    {
        return {QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
                QStringLiteral("--dispatch-print-spool"), QStringLiteral("--min-age-ms"), QStringLiteral("0"),
                QStringLiteral("--poll-ms"), interval, QStringLiteral("--render-ms"), interval,
                QStringLiteral("--dispatch-ms"), interval, QStringLiteral("--batch-executable"), renderer};
    }

    // The sidecar in print-spool/done whose payload is a copy of `renderedPdf`.
    QString doneSidecarFor(const QString &renderedPdf) const
    {
        // The test does not predict the name of the spooled copy, so the sidecar is found by its
        // sourcePath, which names the rendered PDF. While there is no match the result is an empty
        // string, and checkDispatched() polls on that.
        const QString folder = path(QStringLiteral("print-spool/done/"));
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.job.json")}, QDir::Files)) {
            if (readObject(folder + name).value(QLatin1String("sourcePath")).toString() == renderedPdf)
                return folder + name;
        }
        return {};
    }

    // The pair in print-spool/done for a job that went the whole way.
    void checkDispatched(const QString &renderedPdf, const QString &route, const QString &status,
                         QJsonObject *sidecarOut = nullptr)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!doneSidecarFor(renderedPdf).isEmpty(), 60000);
        const QJsonObject sidecar = readObject(doneSidecarFor(renderedPdf));
        const QString payload = sidecar.value(QLatin1String("payloadPath")).toString();
        // The payload has moved since the sidecar was first written, so payloadPath must name its
        // present place in done and not the folder it came from.
        QCOMPARE(QFileInfo(payload).absolutePath(), path(QStringLiteral("print-spool/done")));
        // The rendered file is still there after dispatch: the spool works on a copy with the same
        // bytes.
        QCOMPARE(readFile(payload), readFile(renderedPdf));
        QCOMPARE(sidecar.value(QLatin1String("dispatchRoute")).toString(), route);
        QCOMPARE(sidecar.value(QLatin1String("dispatchStatus")).toString(), status);
        QVERIFY(!sidecar.value(QLatin1String("dispatchedAt")).toString().isEmpty());
        // Filled in only when all checks above have passed. A failing check returns early from
        // this function alone, so callers look at QTest::currentTestFailed() before they go on.
        if (sidecarOut)
            *sidecarOut = sidecar;
    }

private slots:
    void init()
    {
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QString error;
        // The folders must exist before the first drop(), because a rename does not create
        // automation/incoming.
        QVERIFY(ensureWorkspace(m_ws, error));
    }

    void wholeRoadWithStandIn()
    {
        const QString renderer = m_dir.filePath(QStringLiteral("stand-in-batch"));
        QVERIFY(writeStandInRenderer(renderer));
        ServerProcess server;
        QVERIFY(server.start(roadArguments(renderer, QStringLiteral("50"))));
        QVERIFY(jq(compactJson(server.startState()), QStringLiteral(
            ".hotFolderWatch and .renderWorker and .dispatchWorker and .printSpoolWorker == \"printSpoolDispatch\" "
            "and .dispatchMs == 50 and .renderMs == 50 and .pollMs == 50 and .minAgeMs == 0")));

        QVERIFY(drop(QStringLiteral("order-1.json"),
                     json("{'format':'ORVO_AUTOMATION_JOB','jobId':'Order 1','template':'t.qmlabel','printer':'P1',"
                          "'quantity':1,'data':[{}]}")));
        // The job reaches done only after its render, so the rendered folder can be read right
        // after this wait.
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/done"))).contains(QStringLiteral("order-1.json")), 20000);
        const QStringList pdfs = namesIn(path(QStringLiteral("rendered")));
        QCOMPARE(pdfs.size(), 1);
        // The space in the job id "Order 1" becomes a dash in the file name.
        QVERIFY2(pdfs.first().contains(QStringLiteral("-Order-1-")), qPrintable(pdfs.first()));
        // The job names no outputRoute, and the expected route is then orvo-rip, where dispatch
        // ends at ready-for-rip and nothing goes to a printer queue.
        checkDispatched(path(QStringLiteral("rendered/")) + pdfs.first(), QStringLiteral("orvo-rip"),
                        QStringLiteral("ready-for-rip"));
        // A failed check in checkDispatched() has returned only from that function. Without this
        // the test would run on and add misleading failures.
        if (QTest::currentTestFailed())
            return;
        // The sidecar can be seen in done before the pass has written its log entry, so the entry
        // gets a wait of its own.
        QTRY_VERIFY_WITH_TIMEOUT(logEventTypes(m_ws).contains(QStringLiteral("server.printSpoolDispatch")), 5000);
        const QStringList events = logEventTypes(m_ws);
        // indexOf finds the first entry of each type. The hot folder also claims the spooled copy
        // after the render, and that second claim does not disturb the comparison.
        QVERIFY(events.indexOf(QStringLiteral("server.hotfolderClaim")) < events.indexOf(QStringLiteral("server.render")));
        QVERIFY(events.indexOf(QStringLiteral("server.render")) < events.indexOf(QStringLiteral("server.printSpoolDispatch")));
        QVERIFY(!events.contains(QStringLiteral("server.workerError")));

        // Taken before the bad job is dropped, so that the critical status further down can be put
        // down to that job alone.
        HttpAnswer answer = server.request(QStringLiteral("/automation/status"));
        QVERIFY(jq(answer.body, QStringLiteral(".status == \"ready\" and .ready == true")));

        // The renderer refuses the next job: error with its words, no PDF.
        QVERIFY(drop(QStringLiteral("order-2.json"),
                     json("{'format':'ORVO_AUTOMATION_JOB','jobId':'Order 2','template':'render-fails','printer':'P1',"
                          "'quantity':1,'data':[{}]}")));
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/error"))).contains(QStringLiteral("order-2.json")), 20000);
        // The list of PDFs is the same as after the first job, so the refused one left no file
        // behind.
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))), pdfs);
        // %20 is the encoded space: the log is searched by the job id as written in the job, not
        // by the dashed form used in file names. The render of Order 1 must not match, hence a
        // total of one.
        answer = server.request(QStringLiteral("/automation/logs?eventType=server.render&jobId=Order%202"));
        QVERIFY(jq(answer.body, QStringLiteral(
            ".totalMatches == 1 and (.entries[0].failedJobs[0].error | endswith(\"Error: could not read automation job template.\")) "
            "and .entries[0].renderedJobs == []")));

        answer = server.request(QStringLiteral("/automation/status"));
        // The count of 1 is the single file order-2.json in automation/error.
        QVERIFY(jq(answer.body, QStringLiteral(
            ".format == \"ORVO_LABEL_SERVER_STATUS\" and .status == \"critical\" and .ready == false "
            "and any(.alerts[]; .code == \"automation_errors\" and .severity == \"critical\" and .count == 1)")));
        answer = server.request(QStringLiteral("/automation/activity?jobId=Order%201"));
        QVERIFY(jq(answer.body, QStringLiteral(
            ".format == \"ORVO_LABEL_SERVER_ACTIVITY\" and (.activity | length) >= 2 "
            "and all(.activity[]; (.timestamp | test(\"^[0-9]{4}-[0-9]{2}-[0-9]{2}T\")))")));
        answer = server.request(QStringLiteral("/automation/metrics"));
        // There are two render entries, one for each job, the refused one included. There is one
        // dispatch entry, because Order 2 never reached the spool and passes without work add
        // nothing.
        QVERIFY(jq(answer.body, QStringLiteral(
            ".eventsByType[\"server.render\"] == 2 and .eventsByType[\"server.printSpoolDispatch\"] == 1")));
        answer = server.request(QStringLiteral("/automation/summary?recentEvents=3"));
        QVERIFY(jq(answer.body, QStringLiteral(".format == \"ORVO_LABEL_SERVER_SUMMARY\" and (.recentEvents | length) == 3")));

        // The dispatch route runs the worker also without work.
        answer = server.post(QStringLiteral("/print-spool/jobs/dispatch"));
        QCOMPARE(answer.status, 200);
        // Both lists are present and empty, so a client can read them without first testing for
        // the keys.
        QVERIFY(jq(answer.body, QStringLiteral(
            ".mode == \"dispatch-print-spool\" and .worker == \"printSpoolDispatch\" and .dispatchedJobs == [] "
            "and .failedJobs == []")));
        QVERIFY(server.running());
    }

    // At start each worker runs once, in the order hot folder, processing,
    // render, dispatch: with long intervals a dropped job is claimed and
    // rendered by the start runs alone; its spooled copy waits for the next
    // claim.
    void startRunsInOrder()
    {
        const QString renderer = m_dir.filePath(QStringLiteral("stand-in-batch"));
        QVERIFY(writeStandInRenderer(renderer));
        // The job is in place before the server starts, so the first claim can find it.
        QVERIFY(drop(QStringLiteral("a.json"), json("{'jobId':'A'}")));
        ServerProcess server;
        // At 600000 ms no timer fires a second time within the test, so everything seen below
        // comes from the runs at start. Were render to run before the claim, a.json would be left
        // in processing.
        QVERIFY(server.start(roadArguments(renderer, QStringLiteral("600000"))));
        QTRY_VERIFY_WITH_TIMEOUT(logEventTypes(m_ws).size() >= 3, 10000);
        // Half a second for entries that should not come, such as a second claim or a dispatch.
        // The exact list after it would show them.
        QTest::qWait(500);
        QCOMPARE(logEventTypes(m_ws), (QStringList{QStringLiteral("server.ready"), QStringLiteral("server.hotfolderClaim"),
                                                   QStringLiteral("server.render")}));
        QCOMPARE(namesIn(path(QStringLiteral("automation/done"))), QStringList{QStringLiteral("a.json")});
        // The two files are the spooled PDF and its sidecar, still in incoming because the claim
        // ran before they were written.
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/incoming"))).size(), 2);
    }

    // The rows describe a floor of 50 ms: 49 is raised to 50, 50 stays, and 1000 passes unchanged.
    // Zero and negative values are raised too, so a timer is not set to fire without pause.
    void timerIntervals_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("effective");
        QTest::newRow("negative") << -5 << 50;
        QTest::newRow("zero, from a value that is no number") << 0 << 50;
        QTest::newRow("just below the floor") << 49 << 50;
        QTest::newRow("floor") << 50 << 50;
        QTest::newRow("default") << 1000 << 1000;
    }

    void timerIntervals()
    {
        QFETCH(int, requested);
        // QTEST compares the result with the "effective" column of the current row.
        QTEST(effectiveTimerInterval(requested), "effective");
    }

    // The watcher with the render and dispatch workers and no intervals
    // given: every interval is 1000 ms, as the start state shows.
    void watcherDefaults()
    {
        ServerProcess watcher;
        // "soon" is not a number, so the start state shows renderMs as 0, while the poll and
        // dispatch intervals, which are not given at all, show 1000. The state holds the requested
        // value: timerIntervals() has 0 raised to 50, and that is not what appears here.
        QVERIFY(watcher.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--watch-hotfolders"),
                               QStringLiteral("--render-processing"), QStringLiteral("--dispatch-print-spool"),
                               QStringLiteral("--render-ms"), QStringLiteral("soon")}));
        QVERIFY(jq(compactJson(watcher.startState()), QStringLiteral(
            ".mode == \"hotfolder-watch\" and .pollMs == 1000 and .minAgeMs == 1000 and .dispatchMs == 1000 "
            "and .renderMs == 0 and .printSpoolWorker == \"printSpoolDispatch\" and .worker == \"batchRender\" "
            "and .renderWorker and .dispatchWorker and (.processWorker | not) and (has(\"port\") | not)")));
        QVERIFY(watcher.running());
    }

#ifdef ORVO_BATCH_PROGRAM
    // The real batch renderer on the road, one job to the RIP route and one
    // to a cups-pdf queue, and one it refuses.
    void wholeRoadWithBatchRenderer()
    {
        // Declared before the server process, so it is destroyed after it and the queue is there
        // for as long as the server may submit to it.
        orvo::test::CupsTestServer cups;
        QString error;
        QVERIFY2(cups.start(error), qPrintable(error));
        QVERIFY2(cups.addQueue(QStringLiteral("orvo-road-pdf"), false, error), qPrintable(error));

        const QString project = m_dir.filePath(QStringLiteral("label.qmlabel"));
        QVERIFY(orvo::test::writeMergeLabelProject(project));
        ServerProcess server;
        QVERIFY(server.start(roadArguments(QStringLiteral(ORVO_BATCH_PROGRAM), QStringLiteral("50"))));

        QJsonObject rip = object("{'format':'ORVO_AUTOMATION_JOB','jobId':'Order 7','printer':'P1','quantity':1,"
                                 "'data':[{'name':'Widget'}]}");
        // The template's path is known only at run time, so it is added to the parsed object
        // instead of being written into the JSON text.
        rip.insert(QStringLiteral("template"), project);
        QVERIFY(drop(QStringLiteral("order-7.json"), QJsonDocument(rip).toJson()));
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/done"))).contains(QStringLiteral("order-7.json")),
                                 60000);
        QStringList pdfs = namesIn(path(QStringLiteral("rendered")));
        QCOMPARE(pdfs.size(), 1);
        // The expected name is eight digits, T, nine digits and Z, then the job id with its space
        // as a dash, then 36 characters of lower-case hex digits and dashes.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}T\\d{9}Z-Order-7-[0-9a-f-]{36}\\.pdf$")).match(pdfs.first()).hasMatch(),
                 qPrintable(pdfs.first()));
        // The name "Widget" from the job's data has to appear in the label's text, which shows
        // that the data was merged and not just that some PDF was made.
        QVERIFY(pdfText(path(QStringLiteral("rendered/")) + pdfs.first()).contains(QStringLiteral("Item Widget")));
        checkDispatched(path(QStringLiteral("rendered/")) + pdfs.first(), QStringLiteral("orvo-rip"),
                        QStringLiteral("ready-for-rip"));
        if (QTest::currentTestFailed())
            return;

        // The official-driver route: the job's printer is a cups-pdf queue.
        QJsonObject office = object("{'format':'ORVO_AUTOMATION_JOB','jobId':'Order 8','printer':'orvo-road-pdf',"
                                    "'outputRoute':'official-driver','quantity':1,'data':[{'name':'Gadget'}]}");
        // Same template as before. Only the printer and the outputRoute differ, so the other
        // outcome comes from the route.
        office.insert(QStringLiteral("template"), project);
        QVERIFY(drop(QStringLiteral("order-8.json"), QJsonDocument(office).toJson()));
        // Done only once the renderer has renamed its temporary file into place.
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/done"))).contains(QStringLiteral("order-8.json")),
                                 60000);
        // The folder now holds the PDF of Order 7 too, so the names are filtered. The size is
        // checked before first() is called below, which must not be used on an empty list.
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))).filter(QStringLiteral("Order-8")).size(), 1);
        const QString officePdf = path(QStringLiteral("rendered/"))
            + namesIn(path(QStringLiteral("rendered"))).filter(QStringLiteral("Order-8")).first();
        QJsonObject sidecar;
        checkDispatched(officePdf, QStringLiteral("official-driver"), QStringLiteral("submitted-to-cups"), &sidecar);
        if (QTest::currentTestFailed())
            return;
        // CUPS job ids are the queue name, a dash and a number, so the prefix shows which queue
        // took the job.
        QVERIFY2(sidecar.value(QLatin1String("cupsJobId")).toString().startsWith(QStringLiteral("orvo-road-pdf-")),
                 qPrintable(QString::fromUtf8(QJsonDocument(sidecar).toJson())));
        QCOMPARE(sidecar.value(QLatin1String("printerName")).toString(), QStringLiteral("orvo-road-pdf"));
        // On the CUPS route the sidecar carries no Windows print setting.
        QVERIFY(!sidecar.contains(QLatin1String("windowsDatatype")));
        QString listing;
        // The status submitted-to-cups says only that the queue accepted the job. This waits until
        // the queue has completed it, and prints the job listing and the CUPS log if it does not.
        QVERIFY2(waitForCompletedCupsJob(QStringLiteral("orvo-road-pdf"), sidecar.value(QLatin1String("cupsJobId")).toString(),
                                         listing),
                 qPrintable(listing + cups.log()));

        // A job whose template is missing: error with the renderer's words, no PDF.
        QVERIFY(drop(QStringLiteral("order-9.json"),
                     json("{'format':'ORVO_AUTOMATION_JOB','jobId':'Order 9','template':'missing.qmlabel',"
                          "'printer':'P1','quantity':1,'data':[{'name':'Nothing'}]}")));
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/error"))).contains(QStringLiteral("order-9.json")),
                                 60000);
        // Only names for Order 9 are looked at, because the PDFs of the two good jobs are still in
        // the folder.
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))).filter(QStringLiteral("Order-9")), QStringList());
        const HttpAnswer answer = server.request(QStringLiteral("/automation/logs?eventType=server.render&jobId=Order%209"));
        QVERIFY(jq(answer.body, QStringLiteral(
            ".totalMatches == 1 and (.entries[0].failedJobs[0].error | contains(\"could not read automation job template.\"))")));
        // A job whose template's merge file is gone: error naming the file, no PDF.
        const QString gone = m_dir.filePath(QStringLiteral("gone.csv"));
        // The good project is copied and given a merge element just before its closing tag; the
        // original stays as it is. The file gone.csv is never created. If the tag were not found,
        // the copy would equal the original, the job would render, and the wait for order-10.json
        // in error would run out.
        QByteArray merged = readFile(project);
        merged.replace("</Vestra-document>", "<Merge type=\"Text/Comma/Line1Keys\" src=\"gone.csv\"/>\n</Vestra-document>");
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("merged.qmlabel")), merged));
        QJsonObject lost = object("{'format':'ORVO_AUTOMATION_JOB','jobId':'Order 10','printer':'P1','quantity':1,"
                                  "'data':[{'name':'Lost'}]}");
        lost.insert(QStringLiteral("template"), m_dir.filePath(QStringLiteral("merged.qmlabel")));
        QVERIFY(drop(QStringLiteral("order-10.json"), QJsonDocument(lost).toJson()));
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/error"))).contains(QStringLiteral("order-10.json")),
                                 60000);
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))).filter(QStringLiteral("Order-10")), QStringList());
        const HttpAnswer lostAnswer = server.request(QStringLiteral("/automation/logs?eventType=server.render&jobId=Order%2010"));
        // The template gives src as plain gone.csv, but the message names the full path in the
        // template's folder. The tripled backslashes leave an escaped quote inside the jq string,
        // and arg() puts the path between the quotes.
        QVERIFY2(jq(lostAnswer.body, QStringLiteral(".entries[0].failedJobs[0].error | contains(\"could not read merge source \\\"%1\\\": the file does not exist\")")
                                        .arg(gone)),
                 lostAnswer.body.constData());

        const QStringList events = logEventTypes(m_ws);
        for (const char *event : {"server.hotfolderClaim", "server.render", "server.printSpoolDispatch"})
            QVERIFY2(events.contains(QLatin1String(event)), event);
        // Two jobs were refused on the way, yet there is no worker error: that event is for a pass
        // that fails, not for a job that does.
        QVERIFY(!events.contains(QStringLiteral("server.workerError")));
    }
#endif

    // A failed render's error is the renderer's own text: what the toolkit
    // writes about the session's runtime folder is left out, whatever the
    // environment the server was started in; the renderer's lines stay, in
    // their order.
    void renderErrorIsTheRenderersOwn_data()
    {
        // An empty script selects the real renderer, and an empty error means that the text is
        // checked by its parts instead of as a whole.
        QTest::addColumn<QByteArray>("script"); // empty: the real renderer
        QTest::addColumn<QString>("runtime");   // unset, open or private
        QTest::addColumn<QString>("error");     // empty: the real renderer's
        const QByteArray toolkit("echo \"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'\" >&2\n");
        // The script writes five lines to standard error and three must remain. The two that begin
        // with "QStandardPaths:" go; the indented one stays with its two spaces, and so does the
        // one that has the word in its middle. The odd quotes in the script close the shell
        // string, add an apostrophe and open it again.
        QTest::newRow("stand-in, toolkit lines among its own")
            << QByteArray("#!/bin/sh\n" + toolkit + "echo 'Project file = t.qmlabel' >&2\n"
                          "echo 'QStandardPaths: wrong permissions on runtime directory /r, 0755 instead of 0700' >&2\n"
                          "echo '  QStandardPaths: an indented line is the renderer'\"'\"'s' >&2\n"
                          "echo 'Error: template \"QStandardPaths: x\" is not readable.' >&2\nexit 3\n")
            << "unset"
            << "Project file = t.qmlabel\n  QStandardPaths: an indented line is the renderer's\n"
               "Error: template \"QStandardPaths: x\" is not readable.";
        // With the toolkit's line removed nothing is left, and the error falls back to a sentence
        // with the exit code, so a failed job is not logged with an empty error.
        QTest::newRow("stand-in, toolkit lines only") << QByteArray("#!/bin/sh\n" + toolkit + "exit 3\n") << "unset"
                                                      << "batch renderer exited with code 3.";
#ifdef ORVO_BATCH_PROGRAM
        // The three rows run the real renderer with the variable unset, with a folder others can
        // read, and with a private one. The same checks must hold for all three.
        QTest::newRow("renderer, no runtime folder set") << QByteArray() << "unset" << QString();
        QTest::newRow("renderer, runtime folder open to others") << QByteArray() << "open" << QString();
        QTest::newRow("renderer, private runtime folder") << QByteArray() << "private" << QString();
#endif
    }

    // Runs the server once per row, without --serve, on a single job that cannot be rendered, and
    // compares the error it logs with the row. The job is put straight into processing, so no
    // claim is needed.
    void renderErrorIsTheRenderersOwn()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, runtime);
        QFETCH(QString, error);
        // A workspace for each row.
        m_ws = m_dir.filePath(QStringLiteral("render-error/%1/ws").arg(QString::fromLatin1(QTest::currentDataTag())));
        QString made;
        // init() names the workspace after the test function, which is the same for all rows. With
        // a shared one the log would grow from row to row, and the check for a single entry below
        // would fail on the second.
        QVERIFY(ensureWorkspace(m_ws, made));
        QString renderer = QFileInfo(m_ws).path() + QStringLiteral("/failing-batch");
        if (script.isEmpty()) {
#ifdef ORVO_BATCH_PROGRAM
            renderer = QStringLiteral(ORVO_BATCH_PROGRAM);
#endif
        } else {
            QVERIFY(writeFile(renderer, script));
            // The script is started as a program through its #! line, so it needs the owner's
            // execute bit.
            QVERIFY(QFile::setPermissions(renderer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QString missing = m_dir.filePath(QStringLiteral("missing.qmlabel"));
        QJsonObject job = object("{'format':'ORVO_AUTOMATION_JOB','jobId':'R1','printer':'P1','quantity':1,'data':[{}]}");
        job.insert(QStringLiteral("template"), missing);
        QVERIFY(writeFile(path(QStringLiteral("automation/processing/r1.json")), QJsonDocument(job).toJson()));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString runtimeFolder = QFileInfo(m_ws).path() + QStringLiteral("/runtime");
        // The change is made to a copy of the environment that goes to the server alone; the
        // test's own process keeps its variables.
        if (runtime == QLatin1String("unset")) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        } else {
            QVERIFY(QDir().mkpath(runtimeFolder));
            // The owner's bits alone are mode 0700, which the toolkit accepts without a warning.
            // The "open" row adds read and execute for group and others, giving 0755. The bits are
            // set outright because those mkpath() leaves depend on the umask.
            QFile::Permissions bits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
            if (runtime == QLatin1String("open"))
                bits |= QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
            QVERIFY(QFile::setPermissions(runtimeFolder, bits));
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        }
        QProcess server;
        server.setProcessEnvironment(environment);
        server.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                     {QStringLiteral("-w"), m_ws, QStringLiteral("--render-processing"), QStringLiteral("--batch-executable"),
                      renderer});
        // Without --serve or --watch-hotfolders the program makes one render pass and ends by
        // itself.
        QVERIFY(server.waitForFinished(60000));
        // The job fails but the pass does not, so the exit code is 0.
        QCOMPARE(server.exitCode(), 0);
        QCOMPARE(namesIn(path(QStringLiteral("automation/error"))), QStringList{QStringLiteral("r1.json")});

        const QList<QJsonObject> lines = logLines(m_ws);
        // The one-shot run logs its render pass and nothing else, not even server.ready.
        QCOMPARE(lines.size(), 1);
        const QJsonArray failed = lines.first().value(QLatin1String("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        const QString logged = failed.first().toObject().value(QLatin1String("error")).toString();
        if (!error.isEmpty()) {
            // Rows with a known text are compared in full, so a missing line, a changed order or a
            // stray line break would show.
            QCOMPARE(logged, error);
            return;
        }
        // The real renderer's output is not spelled out in full. Its first line, its last line and
        // the message about the missing template are checked instead, together with the absence of
        // the toolkit's word anywhere in the text.
        QVERIFY2(!logged.contains(QLatin1String("QStandardPaths")), qPrintable(logged));
        QVERIFY2(logged.startsWith(QLatin1String("Automation job = ")), qPrintable(logged));
        QVERIFY2(logged.contains(QStringLiteral("\"%1\" does not exist!").arg(missing)), qPrintable(logged));
        QVERIFY2(logged.endsWith(QLatin1String("\nError: could not read automation job template.")), qPrintable(logged));
    }
};

ORVO_TEST_MAIN(TestServerRoad)
#include "tst_server_road.moc"
