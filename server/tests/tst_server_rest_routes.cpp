// The REST API of a running orvo-label-server, asked with curl and checked
// with jq: every route's answers, the start of the REST mode and the
// request bounds and origin checks.

#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace orvo::server::test;

namespace {

// Has both template and printer, which a submission needs, and a fixed id, so that the stored file
// is known to be A.json.
const QByteArray kJobA = json("{'jobId':'A','template':'a.qml','printer':'P1'}");

// The exit code stays -1 unless the program came to its end, so a timeout cannot be taken for the
// 255 that startRefusals() expects.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the server program for calls that should end by themselves, such as a refused start. One
// that goes on to serve is killed after 20 seconds and gives the untouched Run.
Run runToEnd(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ORVO_SERVER_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed at the return.
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

// init() gives each test and each data row a fresh workspace with a running server, so a test can
// name exact files and counts. The server logs one line at its start; a log of size 1 in the
// checks below therefore means that the request logged nothing, and a submission makes it 2.
class TestServerRestRoutes : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    // Created by init() and deleted by cleanup(), like m_dir; server() may be called only between
    // the two.
    ServerProcess *m_server = nullptr;
    QString m_ws;

    ServerProcess &server() { return *m_server; }
    QString path(const char *relative) const { return m_ws + QLatin1Char('/') + QLatin1String(relative); }

private slots:
    // Requests go through curl and checks through jq. When this function fails, Qt Test skips the
    // tests, so a missing tool shows as one clear message instead of a failure in each row.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("jq")).isEmpty(), "jq is needed");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty(), "curl is needed");
    }

    void init()
    {
        m_dir = new QTemporaryDir;
        // The workspace is a subdirectory that the test does not create; the server has to start
        // without it.
        m_ws = m_dir->filePath(QStringLiteral("ws"));
        m_server = new ServerProcess;
        // Port 0 lets the system choose a free port, so runs side by side do not collide. The real
        // number is read from server().port().
        QVERIFY(m_server->start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                                 QStringLiteral("0")}));
    }

    void cleanup()
    {
        // The order is the reverse of init(): the server goes before the directory that holds its
        // workspace.
        delete m_server;
        delete m_dir;
    }

    // Compares what the server reports at its start in three places: the start state,
    // server-state.json and the log. Both %1 marks in the check are filled with the same port by
    // one arg() call. Without a watch or a worker, pollMs and minAgeMs must be absent rather than
    // 0.
    void startState()
    {
        const QJsonObject state = server().startState();
        QVERIFY(server().port() > 0);
        QVERIFY(jq(orvo::server::compactJson(state), QStringLiteral(
            ".mode == \"rest\" and .host == \"127.0.0.1\" and .baseUrl == \"http://127.0.0.1:%1\" and .port == %1 "
            "and .hotFolderWatch == false and .processWorker == false and .renderWorker == false "
            "and .dispatchWorker == false and (has(\"pollMs\") | not) and (has(\"minAgeMs\") | not)")
            .arg(server().port())));
        QCOMPARE(readObject(path("server-state.json")), state);
        // This single entry is the base from which the other tests count log lines.
        QCOMPARE(logEventTypes(m_ws), QStringList{QStringLiteral("server.ready")});
    }

    void health()
    {
        const HttpAnswer answer = server().request(QStringLiteral("/health"));
        QCOMPARE(answer.status, 200);
        // Compared byte by byte, so key order and the lack of blanks matter too; the body has 48
        // characters, the Content-Length checked next.
        QCOMPARE(answer.body, QByteArray("{\"service\":\"orvo-label-server\",\"status\":\"ready\"}"));
        QVERIFY(answer.headers.contains("Content-Type: application/json\r\nContent-Length: 48\r\nConnection: close\r\n"));
    }

    // Method and path are matched exactly. Letter case, a trailing slash or a known path with
    // another method all lead to the same 404; there is no separate answer for a wrong method.
    void unknownRoutes_data()
    {
        QTest::addColumn<QStringList>("curlArguments");
        QTest::addColumn<QString>("target");
        QTest::newRow("lower-case method") << QStringList{"-X", "get"} << "/health";
        QTest::newRow("trailing slash") << QStringList{} << "/health/";
        QTest::newRow("letter case") << QStringList{} << "/Health";
        // The schema document names this address as its preview endpoint, yet the server has no
        // such route, and documents() and this row hold both facts.
        QTest::newRow("preview") << QStringList{"-X", "POST"} << "/automation/preview";
        QTest::newRow("wrong method") << QStringList{} << "/automation/jobs/claim";
        // %74 is the letter t, so the decoded path would be /health. The 404 shows that a path is
        // compared as sent, while query values are decoded, as jobListing() checks.
        QTest::newRow("escaped path") << QStringList{} << "/heal%74h";
        QTest::newRow("put") << QStringList{"-X", "PUT"} << "/automation/jobs";
    }

    void unknownRoutes()
    {
        QFETCH(QStringList, curlArguments);
        QFETCH(QString, target);
        const HttpAnswer answer = server().request(target, curlArguments);
        QCOMPARE(answer.status, 404);
        QVERIFY(answer.headers.startsWith("HTTP/1.1 404 Not Found\r\n"));
        QCOMPARE(answer.body, QByteArray("{\"error\":\"endpoint not found.\"}"));
    }

    // The number of endpoints is fixed here, so a change to the list that /state gives needs a
    // change of the 28. Unlike the start state, this document has no host.
    void documents()
    {
        QVERIFY(jq(server().request(QStringLiteral("/state")).body,
                   QStringLiteral(".mode == \"rest\" and (.endpoints | length) == 28 and (has(\"host\") | not)")));
        QVERIFY(jq(server().request(QStringLiteral("/automation/schema")).body,
                   QStringLiteral(".format == \"ORVO_AUTOMATION_JOB_SCHEMA\" and .previewEndpoint == \"POST /automation/preview\"")));
        QVERIFY(jq(server().request(QStringLiteral("/automation/alerts")).body,
                   QStringLiteral(".format == \"ORVO_LABEL_SERVER_ALERTS\" and .alertCount == 0")));
        // Documents are read only: nothing is logged.
        QCOMPARE(logEventTypes(m_ws).size(), 1);
    }

    void validation_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("check");
        // The job gives neither quantity nor output route; the normalized job must have them
        // filled in as 1 and orvo-rip.
        QTest::newRow("valid") << json("{'template':'t.qml','printer':'P','operatorForm':{'fields':[{'name':'lot'}]}}") << 200
                               << ".valid == true and .status == \"valid\" and .normalizedJob.quantity == 1 "
                                  "and .normalizedJob.outputRoute == \"orvo-rip\" and .schema.format == \"ORVO_AUTOMATION_JOB_SCHEMA\" "
                                  "and (.operatorFormFieldCount == (.runtimeVariableFields | length)) and (has(\"error\") | not)";
        // The message appears twice, as error and as errorDetails.message, and the two must agree.
        QTest::newRow("no template") << json("{'printer':'P'}") << 400
                                     << ".valid == false and .status == \"invalid\" and .errorCode == \"missing_template\" "
                                        "and .errorField == \"template\" and .errorDetails.message == .error "
                                        "and .error == \"automation job template is required.\"";
        // A text that cannot be parsed is charged to the field "payload", since no single job
        // field is to blame.
        QTest::newRow("not json") << QByteArray("[1,2") << 400
                                  << ".errorCode == \"invalid_json\" and .errorField == \"payload\"";
    }

    void validation()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, check);
        const HttpAnswer answer = server().post(QStringLiteral("/automation/jobs/validate"), body);
        QTEST(answer.status, "status");
        QVERIFY(jq(answer.body, check));
        // Validation is a dry run: even a valid job is not stored, and neither outcome adds a log
        // line.
        QVERIFY(namesIn(path("automation/incoming")).isEmpty());
        QCOMPARE(logEventTypes(m_ws).size(), 1);
    }

    // An accepted job leaves three traces: the file named after its id, a log line, and a new
    // server-state.json, whose mode changes from "rest" to "queue". A refused one leaves none of
    // them.
    void submission()
    {
        HttpAnswer answer = server().post(QStringLiteral("/automation/jobs"), kJobA);
        QCOMPARE(answer.status, 201);
        QVERIFY(answer.headers.startsWith("HTTP/1.1 201 Created\r\n"));
        QVERIFY(jq(answer.body, QStringLiteral(".status == \"queued\" and .queuedJob.jobId == \"A\" "
                                               "and .queuedJob.state == \"incoming\" and (keys | length) == 2")));
        QCOMPARE(namesIn(path("automation/incoming")), QStringList{QStringLiteral("A.json")});
        QCOMPARE(logEventTypes(m_ws).last(), QStringLiteral("server.jobQueued"));
        QVERIFY(jq(readFile(path("server-state.json")), QStringLiteral(".mode == \"queue\" and .queuedJob.jobId == \"A\"")));

        answer = server().post(QStringLiteral("/automation/jobs"), json("{'template':'t.qml'}"));
        QCOMPARE(answer.status, 400);
        // The error fields are those of the validate route, but without the "valid" key, which
        // belongs to that route alone.
        QVERIFY(jq(answer.body, QStringLiteral(".errorCode == \"missing_printer\" and .errorField == \"printer\" "
                                               "and .errorDetails.code == \"missing_printer\" and (has(\"valid\") | not) "
                                               "and .error == \"automation job printer is required.\"")));
        // Still the one file and two log lines of the first submission.
        QCOMPARE(namesIn(path("automation/incoming")).size(), 1);
        QCOMPARE(logEventTypes(m_ws).size(), 2);
    }

    void jobListing_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("check");
        // Holds when none of the three filter keys is in the answer. A limit of 0 or below counts
        // as no limit, so such a query looks the same as one without parameters.
        const QString none = QStringLiteral("(has(\"filters\") or has(\"totalMatches\") or has(\"matchingJobs\")) | not");
        QTest::newRow("no parameters") << "" << none;
        QTest::newRow("limit 0") << "?limit=0" << none;
        QTest::newRow("negative limit") << "?limit=-3" << none;
        // Once a parameter takes effect, filters lists the text filters too, as empty strings. The
        // limit is there only when one was given, as the "state" row shows.
        QTest::newRow("limit 5") << "?limit=5"
                                 << ".filters == {\"jobId\":\"\",\"state\":\"\",\"sort\":\"\",\"limit\":5} and .totalMatches == 3";
        QTest::newRow("escaped blank") << "?jobId=B%20C" << ".totalMatches == 1 and .matchingJobs[0].fileName == \"b c.json\"";
        // A plus sign stays a plus sign; it is not read as a blank, as form encoding would have
        // it. The fixture has both "B C" and "B+C", so a mix-up would find the wrong file.
        QTest::newRow("plus sign") << "?jobId=B+C" << ".totalMatches == 1 and .matchingJobs[0].fileName == \"b+c.json\"";
        // The minus sign sorts downwards. "+" ranks above a blank, so B+C comes before B C, and A
        // falls to the cut. totalMatches is taken before the cut and stays 3.
        QTest::newRow("sorted, cut") << "?sort=-jobId&limit=2" << ".totalMatches == 3 and ([.matchingJobs[].jobId] == [\"B+C\",\"B C\"])";
        QTest::newRow("state") << "?state=hold" << ".totalMatches == 0 and .filters.state == \"hold\" and (.filters | has(\"limit\") | not)";
    }

    void jobListing()
    {
        QFETCH(QString, query);
        QVERIFY(writeFile(path("automation/incoming/a.json"), json("{'jobId':'A'}")));
        QVERIFY(writeFile(path("automation/incoming/b c.json"), json("{'jobId':'B C'}")));
        QVERIFY(writeFile(path("automation/incoming/b+c.json"), json("{'jobId':'B+C'}")));
        const HttpAnswer answer = server().request(QStringLiteral("/automation/jobs") + query);
        QCOMPARE(answer.status, 200);
        // The lists by state are not filtered: in each row incomingJobs has all three files, and
        // the matches come as an addition.
        QVERIFY(jq(answer.body, QStringLiteral(".format == \"ORVO_LABEL_SERVER_JOBS\" and (.incomingJobs | length) == 3 "
                                               "and (.doneJobs | length) == 0 and has(\"reprintJobs\")")));
        QFETCH(QString, check);
        QVERIFY(jq(answer.body, check));
    }

    // Tells a missing id from an unknown one: without jobId the request is refused with 400, while
    // an id that no file has gives 200 with empty lists.
    void jobDetail()
    {
        QVERIFY(writeFile(path("automation/error/a.json"), json("{'jobId':'A','note':1}")));
        HttpAnswer answer = server().request(QStringLiteral("/automation/jobs/detail"));
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.body, QByteArray("{\"error\":\"job detail requires a jobId.\"}"));
        answer = server().request(QStringLiteral("/automation/jobs/detail?jobId=Z"));
        QCOMPARE(answer.status, 200);
        QVERIFY(jq(answer.body, QStringLiteral(".totalMatches == 0 and .jobs == [] and .payloads == []")));
        answer = server().request(QStringLiteral("/automation/jobs/detail?jobId=A"));
        // The payload is the content of the job file, so the field "note" comes back with its
        // value.
        QVERIFY(jq(answer.body, QStringLiteral(".format == \"ORVO_LABEL_SERVER_JOB_DETAIL\" and .jobId == \"A\" "
                                               "and .totalMatches == 1 and .jobs[0].state == \"error\" "
                                               "and .payloads[0].payload.note == 1 and .payloads[0].queue == \"automation\"")));
    }

    void jobLog()
    {
        // After this the log has two lines, server.ready from the start and server.jobQueued; the
        // queries below choose among them.
        QCOMPARE(server().post(QStringLiteral("/automation/jobs"), kJobA).status, 201);
        HttpAnswer answer = server().request(QStringLiteral("/automation/logs?format=jsonl&eventType=server.none"));
        QCOMPARE(answer.status, 200);
        // A filter without a match is no error: the line format then gives status 200 and an empty
        // body, not an empty array.
        QVERIFY(answer.headers.contains("Content-Type: application/x-ndjson\r\nContent-Length: 0\r\n"));
        QCOMPARE(answer.body, QByteArray());

        answer = server().request(QStringLiteral("/automation/logs?format=jsonl"));
        QCOMPARE(answer.body.count('\n'), 2);
        QVERIFY(answer.body.endsWith("}\n"));
        QVERIFY(jq(answer.body, QStringLiteral(".format == \"ORVO_LABEL_SERVER_LOG_ENTRY\"")));

        answer = server().request(QStringLiteral("/automation/logs?jobId=A&limit=-1"));
        // The start entry names no job, so the filter leaves one line. A negative limit has no
        // effect and does not appear under filters.
        QVERIFY(jq(answer.body, QStringLiteral(".format == \"ORVO_LABEL_SERVER_LOG\" and .totalMatches == 1 "
                                               "and .filters == {\"eventType\":\"\",\"jobId\":\"A\",\"format\":\"\"} "
                                               "and .entries[0].eventType == \"server.jobQueued\"")));
        answer = server().request(QStringLiteral("/automation/logs?limit=1"));
        // Here totalMatches counts after the cut: it is 1 although the log has two lines, unlike
        // in the job list and the activity report. The entry kept is the newest.
        QVERIFY(jq(answer.body, QStringLiteral(".totalMatches == 1 and .entries[0].eventType == \"server.jobQueued\"")));
    }

    // The status differs by route and is part of what is held fixed: reprint and cancel answer
    // 400, the other five 500. The message begins with the route's own name.
    void passesWithoutJobId_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("prioritize") << "prioritize" << 500 << "prioritize requires a jobId.";
        QTest::newRow("pause") << "pause" << 500 << "pause requires a jobId.";
        QTest::newRow("resume") << "resume" << 500 << "resume requires a jobId.";
        QTest::newRow("delete") << "delete" << 500 << "delete requires a jobId.";
        QTest::newRow("duplicate") << "duplicate" << 500 << "duplicate requires a jobId.";
        QTest::newRow("reprint") << "reprint" << 400 << "reprint requires a jobId.";
        QTest::newRow("cancel") << "cancel" << 400 << "cancel requires a jobId.";
    }

    void passesWithoutJobId()
    {
        QFETCH(QString, route);
        QFETCH(QString, error);
        const HttpAnswer answer = server().post(QStringLiteral("/automation/jobs/") + route);
        QTEST(answer.status, "status");
        QJsonObject expected;
        expected.insert(QStringLiteral("error"), error);
        // Compares whole objects, so the answer may hold nothing besides the error.
        QCOMPARE(answer.object(), expected);
        QCOMPARE(logEventTypes(m_ws).size(), 1);
    }

    // One job through the operator routes, each pass answered and logged.
    void jobThroughQueueRoutes()
    {
        // The steps build on each other and cannot be reordered: each one finds the job where the
        // one before left it.
        QCOMPARE(server().post(QStringLiteral("/automation/jobs"), kJobA).status, 201);
        // One request with the jq check for its answer and the event type that it must log.
        struct Step
        {
            const char *target;
            const char *check;
            const char *eventType;
        };
        // A blank priority (%20) counts as none and gives "high"; a reason is trimmed. The copy A2
        // is deleted before the claim, so A is the only job left to take. After the reprint
        // nothing is in incoming or processing, so the last four passes have nothing to do, yet
        // still answer 200 with empty lists. An empty claim logs claimWait instead of claim. In
        // the reason, %2B becomes a plus sign.
        const Step steps[] = {
            {"/automation/jobs/prioritize?jobId=A&priority=%20",
             ".mode == \"prioritize\" and .priority == \"high\" and .jobIdFilter == \"A\" and .prioritizedJobs[0].priority == \"high\"",
             "server.prioritize"},
            {"/automation/jobs/pause?jobId=A&reason=%20later%20", ".pausedJobs[0].state == \"hold\" and .pauseReason == \"later\"",
             "server.pause"},
            {"/automation/jobs/resume?jobId=A", ".resumedJobs[0].state == \"incoming\"", "server.resume"},
            {"/automation/jobs/duplicate?jobId=A&newJobId=A2", ".newJobId == \"A2\" and (.duplicatedJobs | length) == 1",
             "server.duplicate"},
            {"/automation/jobs/delete?jobId=A2", ".deletedJobs[0].state == \"deleted\" and (has(\"deleteReason\") | not)",
             "server.delete"},
            {"/automation/jobs/claim", ".mode == \"claim\" and .claimedJobs[0].jobId == \"A\" and (has(\"waitingJobs\") | not)",
             "server.claim"},
            {"/automation/jobs/complete", ".completedJobs[0].state == \"done\"", "server.complete"},
            {"/automation/jobs/reprint?jobId=A", ".reprintedJobs[0].state == \"reprint\" and .jobIdFilter == \"A\"",
             "server.reprint"},
            {"/automation/jobs/claim", ".claimedJobs == []", "server.claimWait"},
            {"/automation/jobs/fail", ".failedJobs == []", "server.fail"},
            {"/automation/jobs/cancel?jobId=Z&reason=r%2B1", ".canceledJobs == [] and .cancelReason == \"r+1\"", "server.cancel"},
            {"/automation/jobs/retry", ".retriedJobs == [] and (has(\"jobIdFilter\") | not)", "server.retry"},
        };
        // Starts at 2, the start entry and the submission, and must grow by exactly one with each
        // step, the empty passes included.
        int lines = logEventTypes(m_ws).size();
        for (const Step &step : steps) {
            const HttpAnswer answer = server().post(QString::fromLatin1(step.target));
            QVERIFY2(answer.status == 200, step.target);
            QVERIFY2(jq(answer.body, QString::fromLatin1(step.check)), step.target);
            const QStringList types = logEventTypes(m_ws);
            QCOMPARE(types.size(), ++lines);
            QCOMPARE(types.last(), QString::fromLatin1(step.eventType));
            // The state file holds the answer of the latest pass, key for key.
            QCOMPARE(readObject(path("server-state.json")), answer.object());
        }
        // The name prefix comes from the first step and stays with the file through hold, claim
        // and completion. The file is in both folders at the end, since a reprint copies the
        // finished job and leaves it in done.
        QCOMPARE(namesIn(path("automation/done")), QStringList{QStringLiteral("0000-priority-A.json")});
        QCOMPARE(namesIn(path("automation/reprint")), QStringList{QStringLiteral("0000-priority-A.json")});
    }

    void hostAndOrigin_data()
    {
        QTest::addColumn<QStringList>("curlArguments");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        // The host is checked for reading requests as well, whereas the origin is checked on POST
        // and not on GET, as the origin rows below show.
        QTest::newRow("foreign host") << QStringList{"-H", "Host: attacker.example:8765"} << "/health" << 403;
        // Neither letter case nor port counts in the comparison of the host.
        QTest::newRow("localhost with port") << QStringList{"-H", "Host: LocalHost:1"} << "/health" << 200;
        QTest::newRow("ipv6 loopback") << QStringList{"-H", "Host: [::1]:8765"} << "/health" << 200;
        // HTTP/1.1 needs a Host header; HTTP/1.0 does not.
        QTest::newRow("no host header") << QStringList{"-H", "Host:"} << "/health" << 400;
        QTest::newRow("no host header, HTTP/1.0") << QStringList{"--http1.0", "-H", "Host:"} << "/health" << 200;
        QTest::newRow("foreign origin on post") << QStringList{"-X", "POST", "-H", "Origin: https://example.com"}
                                                << "/automation/jobs/claim" << 403;
        QTest::newRow("null origin on post") << QStringList{"-X", "POST", "-H", "Origin: null"} << "/automation/jobs/claim" << 403;
        QTest::newRow("foreign origin on get") << QStringList{"-H", "Origin: https://example.com"} << "/health" << 200;
        // The server's own address is known only once it runs, so the row holds a mark that the
        // test replaces. With nothing to claim, the pass still answers 200.
        QTest::newRow("own origin on post") << QStringList{"-X", "POST", "-H", "Origin: ${own}"} << "/automation/jobs/claim" << 200;
    }

    void hostAndOrigin()
    {
        QFETCH(QStringList, curlArguments);
        QFETCH(QString, target);
        // The mark gives way to the server's address with an empty path, the form in which an
        // origin is written, so scheme, host and port match.
        curlArguments.replaceInStrings(QStringLiteral("${own}"), server().url(QString()));
        const HttpAnswer answer = server().request(target, curlArguments);
        QTEST(answer.status, "status");
        if (answer.status == 403) {
            QVERIFY(answer.headers.startsWith("HTTP/1.1 403 Forbidden\r\n"));
            QVERIFY(jq(answer.body, QStringLiteral(".error | test(\"^request (host|origin) is not allowed\\\\.$\")")));
            // The refusal comes before the route runs: a claim, even an empty one, would have
            // added a log line.
            QCOMPARE(logEventTypes(m_ws).size(), 1);
        }
        if (answer.status == 400)
            QCOMPARE(answer.body, QByteArray("{\"error\":\"HTTP/1.1 requests must carry a Host header.\"}"));
    }

    // Covers the two bounds on size, header and body, and that the server goes on serving after
    // both refusals. Here a single header field of 70 KB is too large.
    void requestBounds()
    {
        HttpAnswer answer = server().request(QStringLiteral("/health"),
                                             {QStringLiteral("-H"), QStringLiteral("X-Big: ") + QString(70 * 1024, QLatin1Char('a'))});
        QCOMPARE(answer.status, 431);
        QCOMPARE(answer.body, QByteArray("{\"error\":\"request header fields too large.\"}"));

        // A declared body beyond the bound is refused before it is sent.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server().port());
        QVERIFY(socket.waitForConnected(5000));
        // 300 million bytes are announced and one is sent, so an answer at this point shows that
        // the server does not wait for the body. The request has no Host header either, yet gets
        // 413 and not 400: the announced length is judged first.
        socket.write("POST /automation/jobs HTTP/1.1\r\nContent-Length: 300000000\r\n\r\n{");
        QByteArray received;
        QDeadlineTimer deadline(10000);
        // Reads until the server closes the connection, 200 ms pass without data, or the 10
        // seconds are over. The read after the loop picks up what came along with the close.
        while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired() && socket.waitForReadyRead(200))
            received += socket.readAll();
        received += socket.readAll();
        QVERIFY2(received.startsWith("HTTP/1.1 413 Payload Too Large\r\n"), received.constData());
        QVERIFY(received.endsWith("{\"error\":\"payload too large.\"}"));
        QVERIFY(namesIn(path("automation/incoming")).isEmpty());
        QCOMPARE(server().request(QStringLiteral("/health")).status, 200);
    }

    // A request in several pieces with a pause between them is answered once.
    void requestInPieces()
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server().port());
        QVERIFY(socket.waitForConnected(5000));
        const QByteArray body = kJobA;
        // The cuts fall before the value of Content-Length, after the end of the header, and
        // within the body, so each state of an unfinished request is met once.
        const QList<QByteArray> pieces{"POST /automation/jobs HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: ",
                                       QByteArray::number(body.size()) + "\r\n\r\n", body.left(5), body.mid(5)};
        for (const QByteArray &piece : pieces) {
            socket.write(piece);
            QVERIFY(socket.waitForBytesWritten(2000));
            // Until the last piece is sent there must be no answer; 150 ms of silence count as
            // none. The last piece is known by its address, which works because the loop takes
            // references into the list itself.
            if (&piece != &pieces.last())
                QVERIFY(!socket.waitForReadyRead(150));
        }
        QByteArray received;
        // Reads on until the connection is closed or 3 seconds bring nothing, so that a second
        // answer would be seen and counted.
        while (socket.waitForReadyRead(3000))
            received += socket.readAll();
        QCOMPARE(received.count("HTTP/1.1 "), 1);
        QVERIFY(received.startsWith("HTTP/1.1 201 Created\r\n"));
        QCOMPARE(namesIn(path("automation/incoming")), QStringList{QStringLiteral("A.json")});
    }

    // The field-line grammar of HTTP/1.1: a submission whose header is
    // malformed, or an HTTP/1.1 one without Host, is refused before any route
    // runs; well-formed ones (HTTP/1.0 needs no Host) are stored.
    void fieldLineGrammar_data()
    {
        // Version and header lines go into the request as they stand here, so header lines need
        // their own line ends, and a version may have a blank after it. An empty error means that
        // the job is accepted.
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("headers"); // before Content-Length
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        const QString noHost = QStringLiteral("HTTP/1.1 requests must carry a Host header.");
        const QString folded = QStringLiteral("folded header lines are not accepted: a header line begins with a space or tab.");
        const QString beforeColon = QStringLiteral("whitespace between a header field name and its colon is not accepted.");
        const QString nul = QStringLiteral("a header field contains a NUL byte.");
        const QString bareCr = QStringLiteral("a header field contains a bare CR (one not followed by LF).");
        const QByteArray host("Host: 127.0.0.1\r\n");
        QTest::newRow("HTTP/1.1 with Host") << QByteArray("HTTP/1.1") << host << 201 << QString();
        QTest::newRow("HTTP/1.1, Host in other letter case, no blank") << QByteArray("HTTP/1.1")
                                                                       << QByteArray("hOsT:localhost\r\n") << 201 << QString();
        // The header has to be there, but its value may be empty.
        QTest::newRow("HTTP/1.1, empty Host") << QByteArray("HTTP/1.1") << QByteArray("Host:\r\n") << 201 << QString();
        QTest::newRow("HTTP/1.0 without Host") << QByteArray("HTTP/1.0") << QByteArray() << 201 << QString();
        QTest::newRow("tab inside a value") << QByteArray("HTTP/1.1") << host + "X-Note: a\tb\r\n" << 201 << QString();
        QTest::newRow("HTTP/1.1 without Host") << QByteArray("HTTP/1.1") << QByteArray() << 400 << noHost;
        QTest::newRow("HTTP/1.1 with only X-Host") << QByteArray("HTTP/1.1") << QByteArray("X-Host: 127.0.0.1\r\n") << 400 << noHost;
        // The Host rule is not bound to the text "HTTP/1.1": it holds for 1.2 and for a version
        // followed by a blank as well.
        QTest::newRow("later 1.x without Host") << QByteArray("HTTP/1.2") << QByteArray() << 400 << noHost;
        QTest::newRow("HTTP/1.1 and a blank, without Host") << QByteArray("HTTP/1.1 ") << QByteArray() << 400 << noHost;
        // The version is case-sensitive: in other letters it is none, with or without Host.
        const QString version = QStringLiteral(
            "the request line's protocol version is not of the form HTTP/1.1 (the name is case-sensitive).");
        // This row lacks Host too, and the message is about the version: that check comes first.
        QTest::newRow("version in small letters, without Host") << QByteArray("http/1.1") << QByteArray() << 400 << version;
        QTest::newRow("version in mixed letters, with Host") << QByteArray("Http/1.1") << host << 400 << version;
        QTest::newRow("version without its number") << QByteArray("HTTP/") << host << 400 << version;
        // A line that begins with a blank or a tab would continue the one before it. It is refused
        // wherever it stands: after a value, after Host, or directly below the request line, where
        // there is nothing to continue.
        QTest::newRow("folded with a blank") << QByteArray("HTTP/1.1") << host + "X-Note: a\r\n b\r\n" << 400 << folded;
        QTest::newRow("folded with a tab") << QByteArray("HTTP/1.1") << host + "X-Note: a\r\n\tb\r\n" << 400 << folded;
        QTest::newRow("folded Host") << QByteArray("HTTP/1.1") << QByteArray("Host: 127.0.0.1\r\n evil.example\r\n") << 400
                                     << folded;
        QTest::newRow("blank before the first header") << QByteArray("HTTP/1.1") << " " + host << 400 << folded;
        QTest::newRow("folded, HTTP/1.0") << QByteArray("HTTP/1.0") << QByteArray("X-Note: a\r\n b\r\n") << 400 << folded;
        QTest::newRow("blank before the colon") << QByteArray("HTTP/1.1") << QByteArray("Host : 127.0.0.1\r\n") << 400
                                                << beforeColon;
        QTest::newRow("tab before the colon") << QByteArray("HTTP/1.1") << host + "X-Note\t: a\r\n" << 400 << beforeColon;
        // The NUL is added as a single character, because a string literal would end at it when
        // turned into a QByteArray.
        QTest::newRow("NUL in a value") << QByteArray("HTTP/1.1") << host + QByteArray("X-Note: a") + '\0' + "b\r\n" << 400 << nul;
        QTest::newRow("NUL in the Host value") << QByteArray("HTTP/1.1") << QByteArray("Host: 127.0.0.1") + '\0' + "x\r\n" << 400
                                               << nul;
        QTest::newRow("bare CR in a value") << QByteArray("HTTP/1.1") << host + "X-Note: a\rb\r\n" << 400 << bareCr;
        // The first CR is followed by another CR, not by LF, and so counts as bare; the second one
        // belongs to the line end.
        QTest::newRow("bare CR ending a value") << QByteArray("HTTP/1.1") << host + "X-Note: a\r\r\n" << 400 << bareCr;
        // HTTP/1.0 is excused from Host alone; the rules for folding and for a bare CR hold there
        // too.
        QTest::newRow("bare CR, HTTP/1.0") << QByteArray("HTTP/1.0") << QByteArray("X-Note: a\rb\r\n") << 400 << bareCr;
    }

    void fieldLineGrammar()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, headers);
        QFETCH(int, status);
        QFETCH(QString, error);
        // A plain socket sends the bytes exactly as the row gives them, without a client that sets
        // its own headers.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server().port());
        QVERIFY(socket.waitForConnected(5000));
        // Content-Length and body are right in each row, so the outcome depends on the version and
        // the other header lines.
        socket.write("POST /automation/jobs " + version + "\r\n" + headers + "Content-Length: "
                     + QByteArray::number(kJobA.size()) + "\r\n\r\n" + kJobA);
        QByteArray received;
        QDeadlineTimer deadline(10000);
        while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired() && socket.waitForReadyRead(200))
            received += socket.readAll();
        received += socket.readAll();
        // Also shows that one answer came, not two, as each carries this line.
        QCOMPARE(received.count("\r\nConnection: close\r\n"), 1);
        // The status is the second word of the first line. value() gives an empty text when
        // nothing was received, hence 0, which matches no row.
        const QList<QByteArray> statusLine = received.left(received.indexOf("\r\n")).split(' ');
        QCOMPARE(statusLine.value(1).toInt(), status);
        // The body begins four bytes after the start of the blank line's CR LF CR LF. An accepted
        // job has no "error" key, so the text is empty, as the row says.
        const QJsonObject body = QJsonDocument::fromJson(received.mid(received.indexOf("\r\n\r\n") + 4)).object();
        QTEST(body.value(QLatin1String("error")).toString(), "error");
        // A refused request must leave no trace, neither a file nor a log line; an accepted one
        // leaves exactly one of each.
        const QStringList stored = status == 201 ? QStringList{QStringLiteral("A.json")} : QStringList();
        QCOMPARE(namesIn(path("automation/incoming")), stored);
        QCOMPARE(logEventTypes(m_ws).count(QStringLiteral("server.jobQueued")), int(stored.size()));
        QCOMPARE(server().request(QStringLiteral("/health")).status, 200);
    }

    void startRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("errorLine");
        // Names are not resolved, not even localhost: the host must be given as a number.
        QTest::newRow("host name") << QStringList{"--host", "localhost"} << "Error: \"host 'localhost' is not a numeric IP address.\"";
        QTest::newRow("address in use") << QStringList{"--host", "127.0.0.1", "--port", "${busy}"}
                                        << "Error: \"The bound address is already in use\"";
    }

    // Each refusal must end the program with one line on the error output and nothing on the
    // standard output, before it writes a state file or a log.
    void startRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, errorLine);
        QTcpServer busy;
        // Takes a free port and keeps it for the length of the test, so that the server finds it
        // in use.
        QVERIFY(busy.listen(QHostAddress::LocalHost, 0));
        arguments.replaceInStrings(QStringLiteral("${busy}"), QString::number(busy.serverPort()));
        const bool serve = !arguments.removeAll(QStringLiteral("--no-serve"));
        QTemporaryDir dir;
        const QString ws = dir.filePath(QStringLiteral("ws"));
        QStringList all{QStringLiteral("--workspace"), ws};
        // The port 0 given here comes before the arguments of the row, and a later --port replaces
        // it: the row for the address in use relies on that.
        if (serve)
            all << QStringLiteral("--serve") << QStringLiteral("--port") << QStringLiteral("0");
        const Run run = runToEnd(all + arguments);
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.err.trimmed(), errorLine.toUtf8());
        QVERIFY(run.out.isEmpty());
        // The address is thus tried before the workspace gets its start entry, so a failed start
        // cannot overwrite the state of a server that already works there.
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("/server-state.json")));
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("/logs/jobs.jsonl")));
    }
};

ORVO_TEST_MAIN(TestServerRestRoutes)
#include "tst_server_rest_routes.moc"
