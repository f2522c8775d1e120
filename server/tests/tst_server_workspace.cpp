/*
 * Tests the workspace functions against real folders in a temporary directory: creating the tree,
 * choosing free file names, listing and counting jobs, and building the state, alert and schema
 * documents. A job's queue and state come from the folder its file lies in, so the tests set up a
 * situation simply by writing files. The listings turn those files into JSON summaries, which are
 * then filtered, sorted or expanded with their payloads. Many expected values are exact counts or
 * positions, so adding a folder, endpoint, error code or schema field means updating them here.
 */
#include "server/Listings.h"
#include "server/ServerState.h"
#include "server/Validation.h"
#include "server/Workspace.h"
#include "server/tests/ServerTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace orvo::server;
using namespace orvo::server::test;

// Each test that touches the disk makes its own QTemporaryDir, which is deleted when the test
// returns, so no files carry over from one test or row to the next.
class TestServerWorkspace : public QObject
{
    Q_OBJECT

private slots:
    // Covers a first run, a repeated run, a blank path and a run that is blocked halfway.
    void ensureWorkspaceCreatesSixteenFolders()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath(QStringLiteral("ws"));
        QString error;
        QVERIFY(ensureWorkspace(root, error));
        QVERIFY(error.isEmpty());
        QCOMPARE(workspaceFolders().size(), 16);
        for (const QString &folder : workspaceFolders())
            QVERIFY2(QFileInfo(root + QLatin1Char('/') + folder).isDir(), qPrintable(folder));
        QVERIFY(writeFile(root + QStringLiteral("/automation/incoming/a.json"), "{}"));
        // A second run over an existing workspace must succeed and keep the files in it, since
        // jobs may already be waiting there.
        QVERIFY(ensureWorkspace(root, error));
        QCOMPARE(namesIn(root + QStringLiteral("/automation/incoming")), QStringList{QStringLiteral("a.json")});

        // A path of spaces counts as no path at all, so no folder with a blank name is created.
        QVERIFY(!ensureWorkspace(QStringLiteral("   "), error));
        QCOMPARE(error, QStringLiteral("workspace path is required."));

        // A file where a folder must go stops the creation at that folder.
        const QString blocked = tmp.filePath(QStringLiteral("blocked"));
        // writeFile creates the missing parent folders, so automation exists as a folder and hold
        // inside it is a plain file.
        QVERIFY(writeFile(blocked + QStringLiteral("/automation/hold"), "x"));
        // Drops the text left by the blank-path check, so the comparison below can only match a
        // message from this call.
        error.clear();
        QVERIFY(!ensureWorkspace(blocked, error));
        QCOMPARE(error, QStringLiteral("could not create workspace folder 'automation/hold'."));
        // Folders are made in list order with no rollback: error comes before hold and stays on
        // disk, deleted comes after it and is never reached.
        QVERIFY(QFileInfo(blocked + QStringLiteral("/automation/error")).isDir());
        QVERIFY(!QFileInfo::exists(blocked + QStringLiteral("/automation/deleted")));
    }

    // Rows list the names already in the incoming folder, the name a client asks for and the name
    // it should get. An existing name that ends in a slash is created as a folder.
    void freeNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("expected");
        // Only the last part of the requested path is used, so a client cannot pick a subfolder.
        QTest::newRow("free") << QStringList{} << "a/b/order 7.json" << "order 7.json";
        QTest::newRow("empty") << QStringList{} << "" << "job.json";
        // Nothing follows the slash, so the name is empty and the default job.json is used.
        QTest::newRow("folder only") << QStringList{} << "sub/" << "job.json";
        QTest::newRow("second") << QStringList{"job.json"} << "job.json" << "job-1.json";
        // The counter starts at 1 and goes up until a name is free: job.json and job-1.json are
        // taken, so job-2.json is next.
        QTest::newRow("third") << QStringList{"job.json", "job-1.json"} << "job.json" << "job-2.json";
        // The counter goes before the last dot only. A sidecar needs its whole ".job.json" ending
        // kept, which is handled by destinationPathForJob instead.
        QTest::newRow("two dots") << QStringList{"order.job.json"} << "order.job.json" << "order.job-1.json";
        QTest::newRow("no suffix") << QStringList{"README"} << "README" << "README-1";
        // Nothing stands before the dot, so the whole name serves as the base: ".json", then "-1",
        // then the suffix ".json" again.
        QTest::newRow("dot only") << QStringList{".json"} << ".json" << ".json-1.json";
        // The suffix is empty, so the dot is dropped along with it and the result is job-1, not
        // "job-1.".
        QTest::newRow("trailing dot") << QStringList{"job."} << "job." << "job-1";
        // A folder with the wanted name blocks it just as a file would.
        QTest::newRow("taken by folder") << QStringList{"x.json/"} << "x.json" << "x-1.json";
        // The name ".." exists in every folder, so it counts as taken. Its base is "." and its
        // suffix is empty, which gives ".-1", a plain name inside incoming.
        QTest::newRow("parent") << QStringList{} << ".." << ".-1";
    }

    // Recreates the listed entries on disk and compares the full path, so the folder is checked as
    // well as the name.
    void freeNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, requested);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        const QString incoming = tmp.filePath(QStringLiteral("automation/incoming"));
        QDir().mkpath(incoming);
        for (const QString &name : existing) {
            if (name.endsWith(QLatin1Char('/')))
                QDir().mkpath(incoming + QLatin1Char('/') + name);
            else
                QVERIFY(writeFile(incoming + QLatin1Char('/') + name, "{}"));
        }
        QCOMPARE(uniqueIncomingJobPath(QDir(tmp.path()), requested), incoming + QLatin1Char('/') + expected);
    }

    // Checks where a job file lands when it moves to another state: the queue picks the top
    // folder, the state picks the subfolder, and a counter is added only if the name is taken
    // there.
    void destinations()
    {
        QTemporaryDir tmp;
        const QDir root(tmp.path());
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("print-spool/done/A.pdf.job.json")), "{}"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/done/a.json")), "{}"));
        const QJsonObject sidecar = object("{'queue':'printSpool','fileName':'A.pdf.job.json'}");
        // A sidecar keeps its ending: the counter goes before ".job.json".
        QCOMPARE(destinationPathForJob(root, sidecar, QStringLiteral("done")),
                 tmp.filePath(QStringLiteral("print-spool/done/A.pdf-1.job.json")));
        // The hold folder has no such file, so the name stays as it is; the copy in done does not
        // matter.
        QCOMPARE(destinationPathForJob(root, sidecar, QStringLiteral("hold")),
                 tmp.filePath(QStringLiteral("print-spool/hold/A.pdf.job.json")));
        // A missing queue and one in the wrong case both fall back to automation. The "x/" in the
        // first name is dropped, so both summaries collide with the same a.json.
        for (const char *summary : {"{'fileName':'x/a.json'}", "{'queue':'PrintSpool','fileName':'a.json'}"}) {
            QCOMPARE(destinationPathForJob(root, object(summary), QStringLiteral("done")),
                     tmp.filePath(QStringLiteral("automation/done/a-1.json")));
        }
    }

    // Rows for turning free text into a token that can be part of a file name.
    void safeJobToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The outer spaces are trimmed, then each run of unsafe characters becomes one hyphen: "
        // #" gives the first and " / " the second.
        QTest::newRow("spaces and signs") << "  Order #42 / A  " << "Order-42-A";
        QTest::newRow("slash") << "Order 12/A" << "Order-12-A";
        // The fallback is for text that is blank after trimming. Text made only of unsafe
        // characters still yields a hyphen.
        QTest::newRow("only unsafe") << "***" << "-";
        // Accented letters count as unsafe, so the token stays within ASCII.
        QTest::newRow("accents") << "café" << "caf-";
        QTest::newRow("blank") << "   " << "FALLBACK";
        QTest::newRow("empty") << "" << "FALLBACK";
        // Tokens are cut at 96 characters.
        QTest::newRow("long") << QString(200, QLatin1Char('a')) << QString(96, QLatin1Char('a'));
        QTest::newRow("kept") << "a_b.c-d" << "a_b.c-d";
    }

    void safeJobToken()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The namespace is spelled out because this slot has the same name and would hide the
        // function.
        QCOMPARE(orvo::server::safeJobToken(text, QStringLiteral("FALLBACK")), expected);
    }

    // Ids are compared as exact text. An empty id matches nothing, not even an empty jobId, and a
    // number is not converted to text first.
    void jobIdMatches()
    {
        QVERIFY(jobObjectMatchesJobId(object("{'jobId':'abc'}"), QStringLiteral("abc")));
        QVERIFY(!jobObjectMatchesJobId(object("{'jobId':'ABC'}"), QStringLiteral("abc")));
        QVERIFY(!jobObjectMatchesJobId(object("{'jobId':''}"), QString()));
        QVERIFY(!jobObjectMatchesJobId(object("{'jobId':12}"), QStringLiteral("12")));
    }

    // The batch program is expected beside the running executable, and its file name carries .exe
    // on Windows only.
    void batchExecutableUsesPlatformName()
    {
        const QString path = defaultBatchExecutablePath();
        QCOMPARE(QFileInfo(path).path(), QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("orvo-label-batch.exe"));
#else
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("orvo-label-batch"));
#endif
    }

    // Fills both incoming folders with ordinary and awkward files, then checks in turn the
    // listing, the counts, the payload view and the filters against that one set.
    void summariesAndCounts()
    {
        QTemporaryDir tmp;
        const QDir root(tmp.path());
        QString error;
        QVERIFY(ensureWorkspace(tmp.path(), error));
        // These ten bytes are the sizeBytes value checked further down.
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/incoming/b.txt")), "plain text"));
        // The top-level scheduledAt is blank, so the value under production is used and trimmed.
        // The priority is a number on purpose, to show how a value that is not text is reported.
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/incoming/a.json")),
                          json("{'jobId':'J1','priority':5,'scheduledAt':'   ','production':{'scheduledAt':' 2030-01-01T00:00:00Z '}}")));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/incoming/c.json")), "[1]"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/incoming/.hidden.json")), "{}"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("print-spool/incoming/X.pdf")), "%PDF"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("print-spool/incoming/X.pdf.job.json")), json("{'jobId':'S1'}")));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("print-spool/incoming/Y.pdf.JOB.JSON")), "{}"));

        const QJsonArray jobs = incomingJobs(root);
        // Of the seven files, four are listed. The hidden file, the payload X.pdf and the sidecar
        // with an upper-case ending are left out.
        QCOMPARE(jobs.size(), 4);
        QStringList names;
        for (const QJsonValue &job : jobs)
            names << job[QLatin1String("fileName")].toString();
        // Names are in order within each queue, and the automation jobs come before the print
        // spool, so the sidecar is last.
        QCOMPARE(names, (QStringList{"a.json", "b.txt", "c.json", "X.pdf.job.json"}));

        const QJsonObject a = jobs.at(0).toObject();
        QCOMPARE(a.value(QLatin1String("priority")).toString(), QString());
        // The priority 5 gives an empty string, yet the key is there; toString() alone could not
        // tell that from a missing key.
        QVERIFY(a.value(QLatin1String("priority")).isString());
        QCOMPARE(a.value(QLatin1String("scheduledAt")).toString(), QStringLiteral("2030-01-01T00:00:00Z"));
        QCOMPARE(a.value(QLatin1String("path")).toString(), tmp.filePath(QStringLiteral("automation/incoming/a.json")));
        QVERIFY(a.value(QLatin1String("modifiedAt")).toString().endsWith(QLatin1Char('Z')));
        const QJsonObject b = jobs.at(1).toObject();
        // A file that is not JSON is still listed, but only with facts taken from the file and its
        // folder. QJsonObject returns its keys sorted, so the order here is alphabetical.
        QCOMPARE(b.keys(), (QStringList{"fileName", "modifiedAt", "path", "queue", "sizeBytes", "state"}));
        QCOMPARE(b.value(QLatin1String("sizeBytes")).toInt(), 10);
        QCOMPARE(jobs.at(3)[QLatin1String("queue")].toString(), QStringLiteral("printSpool"));

        // The upper-case sidecar counts but does not list.
        QCOMPARE(queueFileCount(root, QStringLiteral("print-spool/incoming")), 2);
        QCOMPARE(queueFileCount(root, QStringLiteral("automation/incoming")), 3);
        // A folder that does not exist counts as empty instead of raising an error.
        QCOMPARE(queueFileCount(root, QStringLiteral("automation/missing")), 0);
        const QJsonObject spool = queueState(root, QStringLiteral("print-spool"));
        // States without files are reported too, with a count of zero.
        QCOMPARE(spool.value(QLatin1String("retry")).toInt(), 0);
        QCOMPARE(spool.keys().size(), 8);

        // Payload view skips files that are not JSON objects.
        const QJsonArray payloads = jobPayloads(jobs);
        // Leaves a.json and the sidecar: b.txt is not JSON and c.json holds an array.
        QCOMPARE(payloads.size(), 2);
        QCOMPARE(payloads.at(0)[QLatin1String("payload")][QLatin1String("jobId")].toString(), QStringLiteral("J1"));

        // All jobs: states in order, automation before print-spool.
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/error/e.json")), json("{'jobId':'J1'}")));
        const QJsonArray all = allJobs(root);
        // The four incoming jobs plus the new one in error, which comes last because the states
        // are walked in order.
        QCOMPARE(all.size(), 5);
        QCOMPARE(all.at(4)[QLatin1String("state")].toString(), QStringLiteral("error"));
        // An empty filter matches everything: J1 is found in a.json and in e.json, and adding the
        // error state narrows it to e.json.
        QCOMPARE(filteredJobs(root, QStringLiteral("J1"), QString()).size(), 2);
        QCOMPARE(filteredJobs(root, QStringLiteral("J1"), QStringLiteral("error")).size(), 1);
        // State and job id filters are both case-sensitive, so "Incoming" and "j1" find nothing.
        QCOMPARE(filteredJobs(root, QString(), QStringLiteral("Incoming")).size(), 0);
        QCOMPARE(filteredJobs(root, QStringLiteral("j1"), QString()).size(), 0);
    }

    // The order column holds the file names of the result joined into one string, so "dbeac" means
    // d first and c last.
    void sorting_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("order");
        QTest::newRow("input order") << "" << 0 << "abcde";
        QTest::newRow("fileName keeps order") << "fileName" << 0 << "abcde";
        // Spaces around the key are trimmed and a leading minus reverses the order. By date the
        // jobs run c, a, e, b, d, so reversed they give "dbeac".
        QTest::newRow("newest first") << "  -modifiedAt " << 0 << "dbeac";
        QTest::newRow("oldest first") << "modifiedAt" << 0 << "caebd";
        // Job c has no id and sorts as empty text. The others follow by character code: 9 (d), A
        // (b), B (a), b (e).
        QTest::newRow("jobId, missing first") << "jobId" << 0 << "cdbae";
        // Keys are case-sensitive, and an unknown key leaves the input order alone instead of
        // failing.
        QTest::newRow("case differs") << "JobId" << 0 << "abcde";
        // Only one minus is taken off; what is left, "-jobId", is not a known key.
        QTest::newRow("two minus signs") << "--jobId" << 0 << "abcde";
        // Sorting comes before the cut: "cdbae" is shortened to "cd", whereas cutting first would
        // leave a and b.
        QTest::newRow("limit two") << "jobId" << 2 << "cd";
        // Zero and negative limits both mean no limit.
        QTest::newRow("negative limit") << "" << -1 << "abcde";
        QTest::newRow("limit equal") << "" << 5 << "abcde";
    }

    // Builds five jobs whose input order, dates and ids all disagree, so a wrong sort key shows up
    // in the joined string.
    void sorting()
    {
        QFETCH(QString, sort);
        QFETCH(int, limit);
        QFETCH(QString, order);
        QJsonArray jobs;
        jobs.append(object("{'fileName':'a','jobId':'B','modifiedAt':'2025-01-02T00:00:00.000Z'}"));
        jobs.append(object("{'fileName':'b','jobId':'A','modifiedAt':'2025-01-04T00:00:00.000Z'}"));
        jobs.append(object("{'fileName':'c','modifiedAt':'2025-01-01T00:00:00.000Z'}"));
        jobs.append(object("{'fileName':'d','jobId':'9','modifiedAt':'2025-01-05T00:00:00.000Z'}"));
        jobs.append(object("{'fileName':'e','jobId':'b','modifiedAt':'2025-01-03T00:00:00.000Z'}"));
        QString got;
        for (const QJsonValue &job : sortedLimitedJobs(jobs, sort, limit))
            got += job[QLatin1String("fileName")].toString();
        QCOMPARE(got, order);
    }

    // Checks first where a schedule is found in a payload, then how its text becomes a UTC time.
    void schedules()
    {
        // The search reaches into productionTicket.production and trims what it finds there.
        QCOMPARE(payloadScheduledAt(object("{'productionTicket':{'production':{'scheduledAt':' x '}}}")), QStringLiteral("x"));
        QCOMPARE(payloadScheduledAt(object("{'scheduledAt':5}")), QString());
        const QDateTime expected(QDate(2030, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
        QCOMPARE(parseScheduledAtUtc(QStringLiteral("2030-01-02T03:04:05.678Z")), expected);
        // The offset is taken off: 05:04:05 at +02:00 is 03:04:05 in UTC.
        QCOMPARE(parseScheduledAtUtc(QStringLiteral("2030-01-02T05:04:05+02:00")),
                 QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC));
        // Text without a zone is read as local time. The expected value goes through the same
        // conversion, so the check does not depend on the time zone of the machine.
        const QDateTime local = parseScheduledAtUtc(QStringLiteral("2030-01-02T03:04:05"));
        QCOMPARE(local, QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::LocalTime).toUTC());
        // Unreadable and blank texts both give an invalid QDateTime, which callers have to test
        // for before comparing times.
        QVERIFY(!parseScheduledAtUtc(QStringLiteral("tomorrow")).isValid());
        QVERIFY(!parseScheduledAtUtc(QStringLiteral("  ")).isValid());
    }

    // Starts from an empty workspace, adds files that should and should not raise alerts, then
    // checks the state document in its different modes.
    void stateAndAlerts()
    {
        QTemporaryDir tmp;
        QString error;
        QVERIFY(ensureWorkspace(tmp.path(), error));
        const QJsonObject empty = automationAlerts(tmp.path());
        QCOMPARE(empty.value(QLatin1String("alertCount")).toInt(), 0);
        QVERIFY(empty.value(QLatin1String("alerts")).toArray().isEmpty());

        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/error/a.json")), "{}"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/error/b.json")), "{}"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/processing/c.json")), "{}"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("print-spool/hold/X.pdf")), "%PDF"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("print-spool/hold/X.pdf.job.json")), "{}"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("print-spool/error/Y.pdf")), "%PDF"));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("automation/incoming/i.json")), json("{'jobId':'I'}")));
        const QJsonObject alerts = automationAlerts(tmp.path());
        QCOMPARE(alerts.value(QLatin1String("format")).toString(), QStringLiteral("ORVO_LABEL_SERVER_ALERTS"));
        // There is one alert per queue and state, not per file. Y.pdf in the error folder has no
        // sidecar and raises none, and waiting incoming jobs are no reason for an alert either.
        QCOMPARE(alerts.value(QLatin1String("alertCount")).toInt(), 3);
        const QJsonArray list = alerts.value(QLatin1String("alerts")).toArray();
        // Two files in automation/error make a single alert with a count of 2.
        QCOMPARE(list.at(0).toObject(), object("{'code':'automation_errors','severity':'critical','queue':'automation','state':'error','count':2}"));
        QCOMPARE(list.at(1)[QLatin1String("code")].toString(), QStringLiteral("automation_processing"));
        // The count is 1 although the folder holds two files, as a payload and its sidecar are one
        // job. The queue is written printSpool here, while the folder is print-spool.
        QCOMPARE(list.at(2).toObject(), object("{'code':'print_spool_holds','severity':'warning','queue':'printSpool','state':'hold','count':1}"));

        const QJsonObject scan = serverState(tmp.path(), QStringLiteral("scan"));
        QCOMPARE(scan.value(QLatin1String("incomingJobs")).toArray().size(), 1);
        // The mode is compared with its case, so "SCAN" does not add the job list.
        QVERIFY(!serverState(tmp.path(), QStringLiteral("SCAN")).contains(QLatin1String("incomingJobs")));
        const QJsonObject rest = serverState(tmp.path(), QStringLiteral("rest"));
        QVERIFY(!rest.contains(QLatin1String("incomingJobs")));
        const QJsonArray endpoints = rest.value(QLatin1String("endpoints")).toArray();
        QCOMPARE(endpoints.size(), 28);
        QCOMPARE(endpoints.last().toString(), QStringLiteral("POST /automation/preview"));
        // The folders are full paths in a fixed order, so inserting one ahead of this entry shifts
        // the index.
        QCOMPARE(rest.value(QLatin1String("folders")).toArray().at(9).toString(),
                 tmp.path() + QStringLiteral("/print-spool/incoming"));
        QCOMPARE(rest.value(QLatin1String("queues"))[QLatin1String("automation")][QLatin1String("error")].toInt(), 2);
        QCOMPARE(rest.value(QLatin1String("automationJobSchema")).toObject(), automationJobSchema());

        QJsonObject counts;
        // An empty key is ignored, so files without a usable state do not add a nameless counter.
        incrementJsonCount(counts, QString());
        QVERIFY(counts.isEmpty());
        for (int i = 0; i < 3; ++i)
            incrementJsonCount(counts, QStringLiteral("done"));
        // A missing key starts from zero, so three calls give 3.
        QCOMPARE(counts.value(QLatin1String("done")).toInt(), 3);
    }

    // Checks that the schema document published to clients agrees with the validation code.
    void schemaDocument()
    {
        const QJsonObject schema = automationJobSchema();
        QCOMPARE(schema, automationJobSchema());
        const QJsonArray codes = schema.value(QLatin1String("errorCodes")).toArray();
        // Seven specific codes and the general one, which stands last and has an empty field.
        QCOMPARE(codes.size(), 8);
        QCOMPARE(codes.last().toObject(), object("{'code':'automation_job_error','field':''}"));
        // The codes are those that the validation messages map to.
        for (const char *message : {"template", "printer", "quantity", "data", "operatorForm", "format", "JSON object"}) {
            const QJsonObject details = automationJobErrorDetails(QString::fromLatin1(message));
            bool listed = false;
            for (const QJsonValue &code : codes)
                listed = listed || code[QLatin1String("code")] == details.value(QLatin1String("code"));
            // The message goes along as failure text, so a failed run shows which word had no
            // listed code.
            QVERIFY2(listed, message);
        }
        const QJsonArray fields = schema.value(QLatin1String("fields")).toArray();
        QCOMPARE(fields.size(), 10);
        QStringList required;
        QStringList withMinimum;
        for (const QJsonValue &field : fields) {
            // Fields that are optional leave the key out instead of setting it to false, so a
            // present key must be true.
            if (field.toObject().contains(QLatin1String("required"))) {
                QCOMPARE(field[QLatin1String("required")], QJsonValue(true));
                required << field[QLatin1String("name")].toString();
            }
            if (field.toObject().contains(QLatin1String("minimum")))
                withMinimum << field[QLatin1String("name")].toString();
        }
        // The same two fields that the validator refuses to do without, in the order in which it
        // checks them.
        QCOMPARE(required, (QStringList{"template", "printer"}));
        // Only quantity has a lower bound, in line with the validator's rule that it must be
        // greater than zero.
        QCOMPARE(withMinimum, QStringList{"quantity"});
        QCOMPARE(schema.value(QLatin1String("previewEndpoint")).toString(), QStringLiteral("POST /automation/preview"));
    }
};

ORVO_TEST_MAIN(TestServerWorkspace)
#include "tst_server_workspace.moc"
