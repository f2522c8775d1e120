/*
 * Runs the webhook plugin on files in temporary workspaces, through its public interface only. A
 * data table pairs file contents with the expected message, metadata and absent keys, and one
 * shared body checks them together with the archive folder. Separate cases cover the listing and a
 * workspace whose "error" folder cannot be created. The plugin is loaded once and shared by the
 * cases.
 */
#include "plugins/automation_common/tests/AutomationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Written with single quotes for legibility, so it is not valid JSON as it stands and has to go
// through J() wherever it is used.
const char *kJob = "{'format':'ORVO_AUTOMATION_JOB','jobId':'J1','template':'a.orvo','printer':'P','quantity':1,"
                   "'data':[{'a':'1'}]}";

// The payload entry is pasted in directly after the event type, so it must bring its own leading
// comma, or be empty for an event without a payload. It must already be converted by J().
QByteArray webhookEvent(const char *type, const QByteArray &payloadEntry)
{
    return J("{'format':'ORVO_WEBHOOK_EVENT','eventType':'") + type + J("'") + payloadEntry + "}";
}

} // namespace

class TestAutomationWebhook : public QObject
{
    Q_OBJECT

    QScopedPointer<PluginHost> mHost;
    // Belongs to the host held in mHost and is usable only while that host exists.
    IAutomationPlugin *mPlugin = nullptr;

private slots:
    void initTestCase()
    {
        mHost.reset(new PluginHost("com.orvo.plugins.automation.webhook"));
        mPlugin = mHost->automation();
        QVERIFY(mPlugin);
    }

    void workspaceAndListing()
    {
        QTemporaryDir dir;
        AutomationResult result;
        QVERIFY(!mPlugin->prepareWorkspace(QString(), result));
        QCOMPARE(result.errors, QStringList{"Webhook workspace path is required."});
        QVERIFY(mPlugin->prepareWorkspace(dir.path(), result));
        QCOMPARE(result.metadata.keys(), (QStringList{"doneDir", "errorDir", "incomingDir", "processingDir"}));
        // Both JSON names end in .json, and order.webhook.json fits both patterns of the spec but
        // must be listed once. The ids lose only the last extension, hence "order.api".
        for (const char *name : {"order.webhook.json", "order.api.json", "x.csv"})
            QVERIFY(writeBytes(dir.filePath(QString("incoming/") + name), "{}"));
        const QList<AutomationJob> jobs = mPlugin->pendingJobs(dir.path());
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).id, QString("order.api"));
        QCOMPARE(jobs.at(1).id, QString("order.webhook"));
        QCOMPARE(jobs.at(1).metadata, (QVariantMap{{"sourceFormat", "webhook-json"}}));
    }

    // An empty message marks a row that should succeed. The metadata column names only the entries
    // to compare, so further keys may be present; keys that must be missing go into the last
    // column.
    void events_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantMap>("metadata");
        QTest::addColumn<QStringList>("absent");
        const QStringList unwrapKeys{"webhookFormat", "eventId", "eventType"};

        // The two ids differ on purpose: jobId comes from the file name ev.json, automationJobId
        // from the J1 inside the job.
        QTest::newRow("direct") << J(kJob) << QString()
                                << QVariantMap{{"webhookFormat", "direct"}, {"jobId", "ev"}, {"automationJobId", "J1"}}
                                << QStringList{"eventId", "eventType"};
        QTest::newRow("event") << webhookEvent("automation.job.created", J(",'eventId':'E1','payload':") + J(kJob))
                               << QString()
                               << QVariantMap{{"webhookFormat", "ORVO_WEBHOOK_EVENT"}, {"eventId", "E1"},
                                              {"eventType", "automation.job.created"}}
                               << QStringList();
        // The event id is expected as empty text and does not cause a refusal.
        QTest::newRow("no event id") << webhookEvent("automation.job.created", J(",'payload':") + J(kJob)) << QString()
                                     << QVariantMap{{"eventId", ""}} << QStringList();
        // A refused event must leave none of the three unwrap keys behind, since they are stored
        // only once the payload has been accepted.
        QTest::newRow("other type") << webhookEvent("automation.job.deleted", J(",'payload':") + J(kJob))
                                    << "Unsupported webhook eventType 'automation.job.deleted'." << QVariantMap()
                                    << unwrapKeys;
        QTest::newRow("type case") << webhookEvent("Automation.Job.Created", J(",'payload':") + J(kJob))
                                   << "Unsupported webhook eventType 'Automation.Job.Created'." << QVariantMap()
                                   << unwrapKeys;
        QTest::newRow("no payload") << webhookEvent("automation.job.created", "") << "Webhook payload is required."
                                    << QVariantMap() << unwrapKeys;
        QTest::newRow("empty payload") << webhookEvent("automation.job.created", J(",'payload':{}"))
                                       << "Webhook payload is required." << QVariantMap() << unwrapKeys;
        QTest::newRow("array payload") << webhookEvent("automation.job.created", J(",'payload':[1]"))
                                       << "Webhook payload is required." << QVariantMap() << unwrapKeys;
        QTest::newRow("rest request") << J("{'format':'ORVO_REST_API_REQUEST'}")
                                      << "Unsupported webhook format 'ORVO_REST_API_REQUEST'." << QVariantMap()
                                      << unwrapKeys;
        // Unwrapping succeeds here and the job's format is refused afterwards. The unwrap keys are
        // set by then, so the row lists none as absent.
        QTest::newRow("print job payload")
            << webhookEvent("automation.job.created", J(",'payload':{'format':'ORVO_FILE_PRINT_JOB'}"))
            << "Webhook payload must contain ORVO_AUTOMATION_JOB, got 'ORVO_FILE_PRINT_JOB'." << QVariantMap()
            << QStringList();
        QTest::newRow("not json") << QByteArray("{") << "Webhook JSON is invalid." << QVariantMap() << QStringList();
    }
    void events()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QVariantMap, metadata);
        QFETCH(QStringList, absent);
        QTemporaryDir dir;
        const QDir ws(dir.path());
        QVERIFY(writeBytes(ws.filePath("incoming/ev.json"), content));
        AutomationResult result;
        // value(0) gives a default job if the listing is empty, so a listing fault shows up as a
        // failed comparison instead of an out-of-range access.
        const bool ok = mPlugin->processJob(mPlugin->pendingJobs(dir.path()).value(0), result);
        QCOMPARE(ok, message.isEmpty());
        QCOMPARE(result.errors, message.isEmpty() ? QStringList() : QStringList{message});
        // Success and refusal both have to move the file out of "incoming"; only the target folder
        // differs.
        QCOMPARE(result.archivePath, ws.filePath((ok ? "done" : "error") + QString("/ev.json")));
        QVERIFY(QFileInfo(result.archivePath).isFile());
        for (auto it = metadata.begin(); it != metadata.end(); ++it)
            QCOMPARE(result.metadata.value(it.key()), it.value());
        for (const QString &key : absent)
            QVERIFY2(!result.metadata.contains(key), qPrintable(key));
    }

    // Expects processing to stop when a workspace folder cannot be created, with that single
    // message and the input still at its original path. The content [] would be refused too, but
    // its message must not appear.
    void failedMoveToErrorAddsItsMessage()
    {
        QTemporaryDir dir;
        const QDir ws(dir.path());
        QVERIFY(writeBytes(ws.filePath("incoming/ev.json"), "[]"));
        AutomationJob job = mPlugin->pendingJobs(dir.path()).value(0);
        // "error" is taken by a plain file once the workspace is prepared.
        AutomationResult prepared;
        QVERIFY(mPlugin->prepareWorkspace(dir.path(), prepared));
        // The folder has to go first, because a plain file cannot take a name that a directory
        // still holds.
        QVERIFY(QDir(ws.filePath("error")).removeRecursively());
        QVERIFY(writeBytes(ws.filePath("error"), "x"));
        AutomationResult result;
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors.size(), 1);
        // The '%1' in the spec's message is filled with the folder's short name, not its full
        // path.
        QCOMPARE(result.errors.first(), QString("Could not create webhook folder 'error'."));
        QVERIFY(QFileInfo::exists(job.inputPath));
    }
};

ORVO_TEST_MAIN(TestAutomationWebhook)
#include "tst_automation_webhook.moc"
