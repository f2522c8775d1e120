/*
 * Drives the queue audit through its plugin interface, on temporary workspaces filled with files
 * of known content and age. initTestCase() loads the plugin once; the tests then write their
 * files, have the workspace audited and read the answer back from the result's metadata, with
 * recordIn() picking one file's record and summaryOf() the totals. Queue names follow from
 * folders: slashes turn into dots, and a folder at the workspace root gains the prefix "legacy.".
 * Only the loaded plugin is shared between tests, so they do not depend on each other's order.
 */
#include "plugins/automation_common/tests/AutomationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Yields an empty map when there is no summary, in which case a total read from it comes out as 0.
QVariantMap summaryOf(const AutomationResult &result)
{
    return result.metadata.value("summary").toMap();
}

// The record of the one file in the named queue.
QVariantMap recordIn(const AutomationResult &result, const QString &queue)
{
    // An unknown queue and an empty one both end in an empty map, because value(0) of an empty
    // list gives an invalid QVariant and not an out-of-range access. With several files in the
    // queue, the first listed one is returned.
    for (const QVariant &entry : result.metadata.value("queues").toList()) {
        const QVariantMap map = entry.toMap();
        if (map.value("name").toString() == queue)
            return map.value("files").toList().value(0).toMap();
    }
    return {};
}

} // namespace

class TestProductionQueue : public QObject
{
    Q_OBJECT

    QScopedPointer<PluginHost> mHost;
    // Taken from mHost in initTestCase() and never deleted here; the tests rely on that step
    // having succeeded.
    IAutomationPlugin *mPlugin = nullptr;

    // The job names nothing but the workspace, which is all the audit needs to run.
    AutomationResult audit(const QString &workspace)
    {
        AutomationJob job;
        job.workspacePath = workspace;
        AutomationResult result;
        // A failing QVERIFY leaves the enclosing function with a plain return, which would not
        // compile in a function that returns a result. The lambda gives it a void function to
        // leave; after a failure audit() still returns whatever the result holds.
        [&] { QVERIFY(mPlugin->processJob(job, result)); }();
        return result;
    }

private slots:
    // Qt Test calls this slot once before the other tests and runs none of them if it fails, so
    // they need not check mPlugin again.
    void initTestCase()
    {
        mHost.reset(new PluginHost("com.orvo.plugins.production.queue"));
        mPlugin = mHost->automation();
        QVERIFY(mPlugin);
    }

    // One result object goes through four calls, so the checks also prove that a call starts
    // afresh: the blank path's error is gone after the success, and the metadata of the success is
    // gone after the last failure.
    void newWorkspace()
    {
        AutomationResult result;
        QVERIFY(!mPlugin->prepareWorkspace("   ", result));
        QCOMPARE(result.errors, QStringList{"Production workspace path is required."});
        QVERIFY(result.metadata.isEmpty());

        QTemporaryDir dir;
        // Neither "new" nor "ws" exists yet, so the plugin has to create the whole path and not
        // just the last folder.
        const QString ws = dir.filePath("new/ws");
        QVERIFY(mPlugin->prepareWorkspace(ws, result));
        QVERIFY(result.success && result.errors.isEmpty() && result.warnings.isEmpty());
        QCOMPARE(result.metadata.keys(), (QStringList{"queues", "recentLogs", "staleJobs", "summary"}));
        const QVariantList queues = result.metadata.value("queues").toList();
        // The order of the queues is fixed as well as their number: position 9, the tenth, must be
        // print-spool/processing. Inserting a queue before it breaks this check.
        QCOMPARE(queues.size(), 20);
        QCOMPARE(queues.first().toMap().value("name").toString(), QString("automation.incoming"));
        QCOMPARE(queues.at(9).toMap().value("path").toString(), QString("print-spool/processing"));
        QCOMPARE(queues.last().toMap().value("name").toString(), QString("legacy.reprint"));
        for (const QVariant &queue : queues) {
            QCOMPARE(queue.toMap().value("count").toInt(), 0);
            QVERIFY(QFileInfo(QDir(ws).filePath(queue.toMap().value("path").toString())).isDir());
        }
        QVERIFY(QFileInfo(QDir(ws).filePath("logs")).isDir());
        const QVariantMap summary = summaryOf(result);
        QCOMPARE(summary.value("workspacePath").toString(), ws);
        QCOMPARE(summary.value("staleThresholdMinutes").toInt(), 15);
        for (const char *key : {"queued", "processing", "errors", "staleProcessing", "scheduledWaiting"})
            QCOMPARE(summary.value(key).toInt(), 0);
        QVERIFY(QDateTime::fromString(summary.value("generatedAt").toString(), Qt::ISODateWithMs).isValid());

        // A plain file where a folder is needed makes creation fail without relying on access
        // rights, which would not stop a privileged user.
        QVERIFY(writeBytes(dir.filePath("file"), "x"));
        QVERIFY(!mPlugin->prepareWorkspace(dir.filePath("file"), result));
        QCOMPARE(result.errors, QStringList{"Could not create production workspace."});
        QVERIFY(writeBytes(dir.filePath("ws2/print-spool"), "x"));
        QVERIFY(!mPlugin->prepareWorkspace(dir.filePath("ws2"), result));
        QCOMPARE(result.errors, QStringList{"Could not create production folder 'print-spool/incoming'."});
        QVERIFY(result.metadata.isEmpty() && !result.success);
        // Folders are created in turn and stay when a later one fails: automation/reprint comes
        // before the print-spool folders, so it is still there after the error.
        QVERIFY(QFileInfo(dir.filePath("ws2/automation/reprint")).isDir());
    }

    // The threshold of 15 minutes is 900 seconds and has to be exceeded: 901 is stale, 900 is not.
    // "stale" is the mark on the file's own record, "listed" says whether it is reported as a
    // stale job, which only happens in a processing queue.
    void staleProcessingJobs_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("listed");
        QTest::newRow("901 s") << "automation/processing" << 901 << true << true;
        QTest::newRow("900 s") << "automation/processing" << 900 << false << false;
        QTest::newRow("incoming") << "automation/incoming" << 2000 << true << false;
        QTest::newRow("legacy processing") << "processing" << 1000 << true << true;
    }
    void staleProcessingJobs()
    {
        QFETCH(QString, folder);
        QFETCH(int, age);
        QFETCH(bool, stale);
        QFETCH(bool, listed);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(folder + "/job.json");
        QVERIFY(writeBytes(path, J("{'jobId':'J'}")));
        // The age is compared exactly below. That works because it is counted in whole seconds: a
        // few milliseconds between this line and the audit leave 900 at 900, but a delay of a full
        // second would not.
        QVERIFY(setModified(path, QDateTime::currentDateTimeUtc().addSecs(-age)));
        const AutomationResult result = audit(dir.path());
        // "automation/processing" becomes automation.processing, while the root folder
        // "processing" becomes legacy.processing.
        const QString queue = (folder.startsWith("automation") ? "" : "legacy.") + QString(folder).replace('/', '.');
        const QVariantMap record = recordIn(result, queue);
        QCOMPARE(record.value("stale").toBool(), stale);
        QCOMPARE(record.value("ageSeconds").toLongLong(), qint64(age));
        QCOMPARE(record.value("jobId").toString(), QString("J"));
        const QVariantList staleJobs = result.metadata.value("staleJobs").toList();
        QCOMPARE(staleJobs.size(), listed ? 1 : 0);
        QCOMPARE(summaryOf(result).value("staleProcessing").toInt(), listed ? 1 : 0);
        if (listed) {
            QCOMPARE(staleJobs.first().toMap().value("queue").toString(), queue);
            QCOMPARE(result.warnings, QStringList{"1 processing job(s) look stale."});
        } else {
            QVERIFY(result.warnings.isEmpty());
        }
    }

    // Expected times are in UTC with milliseconds, whatever the file wrote: midnight at +02:00 on
    // 1 January 2999 is 22:00 UTC on the day before. A future time makes a job wait in the
    // incoming and retry queues used here, but not in hold.
    void schedules_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("scheduledAt");
        QTest::addColumn<bool>("waiting");
        const QByteArray future = J("{'scheduledAt':'2999-01-01T00:00:00+02:00'}");
        QTest::newRow("incoming") << "automation/incoming" << future << "2998-12-31T22:00:00.000Z" << true;
        QTest::newRow("hold") << "automation/hold" << future << "2998-12-31T22:00:00.000Z" << false;
        QTest::newRow("root retry") << "retry" << future << "2998-12-31T22:00:00.000Z" << true;
        QTest::newRow("print-spool incoming") << "print-spool/incoming" << future << "2998-12-31T22:00:00.000Z"
                                              << true;
        QTest::newRow("past") << "incoming" << J("{'scheduledAt':'2020-05-01T10:00:00.250Z'}")
                              << "2020-05-01T10:00:00.250Z" << false;
        QTest::newRow("ticket") << "incoming"
                                << J("{'format':'ORVO_PRODUCTION_TICKET','production':{'scheduledAt':"
                                     "'2999-01-01T00:00:00.000Z'}}")
                                << "2999-01-01T00:00:00.000Z" << true;
        // A blank value at the top level does not count as found, so the lookup goes on to the
        // ticket carried inside the job.
        QTest::newRow("carried ticket") << "automation/incoming"
                                        << J("{'scheduledAt':' ','productionTicket':{'production':{'scheduledAt':"
                                             "'2999-01-01T00:00:00Z'}}}")
                                        << "2999-01-01T00:00:00.000Z" << true;
        // Text that is not a date leaves the field out of the record; the job neither waits nor
        // fails the audit.
        QTest::newRow("word") << "automation/incoming" << J("{'scheduledAt':'tomorrow'}") << QString() << false;
    }
    void schedules()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, content);
        QFETCH(QString, scheduledAt);
        QFETCH(bool, waiting);
        QTemporaryDir dir;
        // In the print spool the job file sits beside its payload and carries the payload's full
        // name, so it needs the ".job.json" ending to be listed.
        const QString name = folder.startsWith("print-spool") ? "a.pdf.job.json" : "a.json";
        QVERIFY(writeBytes(QDir(dir.path()).filePath(folder + "/" + name), content));
        const AutomationResult result = audit(dir.path());
        QString queue = QString(folder).replace('/', '.');
        // A root folder such as "retry" has no slash to turn into a dot, which is how it is
        // recognised here.
        if (!queue.contains('.'))
            queue.prepend("legacy.");
        const QVariantMap record = recordIn(result, queue);
        QCOMPARE(record.value("scheduledAt").toString(), scheduledAt);
        QCOMPARE(record.contains("scheduledAt"), !scheduledAt.isEmpty());
        QCOMPARE(record.value("state").toString(), waiting ? QString("waiting") : QString());
        QCOMPARE(record.contains("waitingReason"), waiting);
        QCOMPARE(summaryOf(result).value("scheduledWaiting").toInt(), waiting ? 1 : 0);
        if (waiting) {
            QCOMPARE(record.value("notBefore").toString(), scheduledAt);
            QVERIFY(record.value("secondsUntilReady").toLongLong() > 0);
            QCOMPARE(result.warnings.last(), QString("1 scheduled job(s) are waiting for their not-before time."));
        }
    }

    // The rows fix the order of the lookup. Aliases count like the key itself, the top level beats
    // nested objects, and "print" beats "result": with cupsJobId 17 in the first and backendJobId
    // 9 in the second, the answer is 17.
    void valueLookups_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("nested backend id") << J("{'print':{'cupsJobId':'17'},'result':{'backendJobId':'9'}}")
                                           << "backendJobId" << "17";
        QTest::newRow("top level first") << J("{'printerJobId':'5','print':{'backendJobId':'4'}}") << "backendJobId"
                                         << "5";
        QTest::newRow("printer object") << J("{'printer':{'printerName':'P1'}}") << "printerName" << "P1";
        QTest::newRow("printer name") << J("{'printer':'Zebra'}") << "printerName" << "Zebra";
        QTest::newRow("status in options") << J("{'options':{'dispatchStatus':'ready'}}") << "dispatchStatus"
                                           << "ready";
        QTest::newRow("numeric job id") << J("{'jobId':42}") << "jobId" << "";
        QTest::newRow("format") << J("{'format':'ORVO_FILE_PRINT_JOB'}") << "format" << "ORVO_FILE_PRINT_JOB";
    }
    void valueLookups()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        QVERIFY(writeBytes(QDir(dir.path()).filePath("print-spool/done/x.pdf.job.json"), content));
        const QVariantMap record = recordIn(audit(dir.path()), "print-spool.done");
        // Presence is checked apart from the value, since a numeric job id must be reported as an
        // empty string and a missing key would read the same.
        QVERIFY(record.contains(key));
        QCOMPARE(record.value(key).toString(), value);
    }

    // A print the server held as possibly printed carries its mark (and
    // counts among the held) until a resume releases it; elsewhere it is
    // only history.
    void heldPrints_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("mayHavePrinted");
        // Left without its closing brace on purpose, so that a row can either close it or add a
        // resumedAt first.
        const QByteArray held = J("{'jobId':'S-1','options':{'automationJobId':'J08'},'heldAt':'2026-12-19T10:00:01.000Z',"
                                  "'reason':'may have printed: the server stopped','dispatchStartedAt':'2026-12-19T10:00:00.000Z'");
        QTest::newRow("held") << "print-spool/hold" << held + "}" << true;
        // A resume only counts when it is later than the hold. Held at 10:00:01, a resume at 09:00
        // belongs to an earlier round and the mark stays; one at 11:00 clears it.
        QTest::newRow("resumed before held again")
            << "print-spool/hold" << held + J(",'resumedAt':'2026-12-19T09:00:00.000Z'}") << true;
        QTest::newRow("resumed, paused again")
            << "print-spool/hold" << held + J(",'resumedAt':'2026-12-19T11:00:00.000Z'}") << false;
        QTest::newRow("released, printed") << "print-spool/done" << held + J(",'resumedAt':'2026-12-19T11:00:00.000Z'}")
                                           << false;
        // No heldAt, so this print was merely paused: it counts as held but carries no mark.
        QTest::newRow("paused print") << "print-spool/hold" << J("{'jobId':'S-1','options':{'automationJobId':'J08'}}")
                                      << false;
    }
    void heldPrints()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, content);
        QFETCH(bool, mayHavePrinted);
        QTemporaryDir dir;
        QVERIFY(writeBytes(QDir(dir.path()).filePath(folder + "/S-1.pdf.job.json"), content));
        const AutomationResult result = audit(dir.path());
        const QVariantMap record = recordIn(result, QString(folder).replace('/', '.'));
        QCOMPARE(record.value("automationJobId").toString(), QString("J08"));
        QCOMPARE(record.value("mayHavePrinted").toBool(), mayHavePrinted);
        QCOMPARE(record.contains("mayHavePrinted"), mayHavePrinted);
        if (content.contains("heldAt")) {
            QCOMPARE(record.value("reason").toString(), QString("may have printed: the server stopped"));
            QCOMPARE(record.value("dispatchStartedAt").toString(), QString("2026-12-19T10:00:00.000Z"));
        }
        // Every row in the hold folder counts as held, marked or not, while the second total
        // counts marked prints alone.
        QCOMPARE(summaryOf(result).value("held").toInt(), folder.endsWith("hold") ? 1 : 0);
        QCOMPARE(summaryOf(result).value("mayHavePrinted").toInt(), mayHavePrinted ? 1 : 0);
        QCOMPARE(result.warnings.contains("1 held print(s) may have printed already; check the printer."), mayHavePrinted);
    }

    // Ten files in automation/error and two in the legacy error queue give 12 errors. The payload
    // x.pdf is no job file, so its queue stays empty and adds nothing to the queued total.
    void listingAndCounts()
    {
        QTemporaryDir dir;
        const QDir ws(dir.path());
        for (int i = 0; i < 10; ++i)
            QVERIFY(writeBytes(ws.filePath(QString("automation/error/e%1.json").arg(i)), "{}"));
        // Eight bytes that do not parse: the record keeps the file facts, with sizeBytes 8, and
        // has no job values at all.
        QVERIFY(writeBytes(ws.filePath("error/a.json"), "not json"));
        QVERIFY(writeBytes(ws.filePath("error/b.orvojob"), "{}"));
        // Newest first: a.json leads the legacy error queue.
        QVERIFY(setModified(ws.filePath("error/b.orvojob"), QDateTime::currentDateTime().addSecs(-3600)));
        QVERIFY(writeBytes(ws.filePath("print-spool/incoming/x.pdf"), "%PDF"));
        QVERIFY(writeBytes(ws.filePath("print-spool/done/x.pdf.job.json"), "{}"));
        QVERIFY(writeBytes(ws.filePath("print-spool/done/old.pdf.job.json"), "{}"));
        QVERIFY(setModified(ws.filePath("print-spool/done/old.pdf.job.json"), QDateTime::currentDateTime().addDays(-1)));
        const AutomationResult result = audit(dir.path());
        QCOMPARE(summaryOf(result).value("errors").toInt(), 12);
        QCOMPARE(summaryOf(result).value("queued").toInt(), 0);
        // The whole list is compared, which also shows that the day-old file in print-spool/done
        // raises no stale warning.
        QCOMPARE(result.warnings, QStringList{"12 job(s) are in error queues."});
        QVERIFY(recordIn(result, "print-spool.incoming").isEmpty());
        const QVariantMap bad = recordIn(result, "legacy.error");
        QCOMPARE(bad.keys(), (QStringList{"ageSeconds", "fileName", "lastModified", "path", "sizeBytes", "stale"}));
        QCOMPARE(bad.value("sizeBytes").toLongLong(), 8);

        const QList<AutomationJob> jobs = mPlugin->pendingJobs(dir.path());
        // The 12 error files plus the two in print-spool/done.
        QCOMPARE(jobs.size(), 14);
        QStringList spoolIds;
        for (const AutomationJob &job : jobs) {
            if (job.metadata.value("queue").toString() == "print-spool.done")
                spoolIds << job.id;
        }
        // The id is the file name without its last suffix, so "x.pdf.job.json" gives "x.pdf.job".
        // The newer file comes first.
        QCOMPARE(spoolIds, (QStringList{"x.pdf.job", "old.pdf.job"}));
        QCOMPARE(jobs.first().workspacePath, dir.path());
    }

    // The last 30 lines that are not blank are taken first and parsed afterwards. From 45 good
    // lines that leaves 16 to 45; with a bad line at the end the window holds 17 to 45 and the bad
    // one, which is dropped, so 29 remain.
    void jobLogTail_data()
    {
        QTest::addColumn<int>("good");
        QTest::addColumn<bool>("badLast");
        QTest::addColumn<bool>("blankLines");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("first");
        QTest::newRow("45 good") << 45 << false << false << 30 << 16;
        QTest::newRow("45 good and 1 bad") << 45 << true << false << 29 << 17;
        QTest::newRow("blank lines") << 45 << false << true << 30 << 16;
        QTest::newRow("short") << 3 << false << true << 3 << 1;
    }
    void jobLogTail()
    {
        QFETCH(int, good);
        QFETCH(bool, badLast);
        QFETCH(bool, blankLines);
        QFETCH(int, entries);
        QFETCH(int, first);
        QTemporaryDir dir;
        QByteArray log;
        for (int i = 1; i <= good; ++i) {
            log += "{\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\",\"n\":" + QByteArray::number(i) + "}\n";
            if (blankLines)
                log += "   \n\n";
        }
        if (badLast)
            log += "not json\n";
        QVERIFY(writeBytes(QDir(dir.path()).filePath("logs/jobs.jsonl"), log));
        const QVariantList logs = audit(dir.path()).metadata.value("recentLogs").toList();
        QCOMPARE(logs.size(), entries);
        QCOMPARE(logs.first().toMap().value("n").toInt(), first);
        // Entries stay in file order, so the newest one is last.
        QCOMPARE(logs.last().toMap().value("n").toInt(), good);
    }
};

// The test class lives in a .cpp file, so its moc output has to be included after it, or the class
// would lack its meta-object code.
ORVO_TEST_MAIN(TestProductionQueue)
#include "tst_production_queue.moc"
