/*
 * Feeds request files to the REST plugin through its public interface and checks the message, the
 * metadata and the archive place for each. One table covers the bare job, the wrapped job and the
 * ways a wrapper can be refused; separate tests cover listing, name clashes and failures before a
 * file is claimed. The plugin is loaded once and shared by the tests, which work in temporary
 * folders of their own.
 */
#include "plugins/automation_common/tests/AutomationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

const char *kJob = "{'format':'ORVO_AUTOMATION_JOB','jobId':'J1','template':'a.orvo','printer':'P','quantity':1,"
                   "'data':[{'a':'1'}]}";

// The body must be a complete JSON value, as it is pasted in without quotes; that lets rows pass
// an array or a text. The request id is R9 throughout, so rows can look for it in the metadata.
QByteArray wrapper(const char *method, const char *path, const QByteArray &body)
{
    return J("{'format':'ORVO_REST_API_REQUEST','requestId':'R9','method':'") + method + J("','path':'") + path
        + J("','body':") + body + "}";
}

} // namespace

class TestAutomationRestApi : public QObject
{
    Q_OBJECT

    QScopedPointer<PluginHost> mHost;
    // Obtained from mHost and null until initTestCase has run; the host has to outlive its use.
    IAutomationPlugin *mPlugin = nullptr;

private slots:
    void initTestCase()
    {
        mHost.reset(new PluginHost("com.orvo.plugins.automation.rest_api"));
        mPlugin = mHost->automation();
        QVERIFY(mPlugin);
    }

    void workspaceAndListing()
    {
        QTemporaryDir dir;
        AutomationResult result;
        QVERIFY(!mPlugin->prepareWorkspace(QString(), result));
        QCOMPARE(result.errors, QStringList{"REST API workspace path is required."});
        QVERIFY(mPlugin->prepareWorkspace(dir.path(), result));
        QCOMPARE(result.metadata.value("submitEndpoint").toString(), QString("POST /automation/jobs"));
        QCOMPARE(result.metadata.value("previewEndpoint").toString(), QString("POST /automation/preview"));
        // Four folder paths, for incoming, processing, done and error, plus the two endpoints.
        QCOMPARE(result.metadata.size(), 6);
        // The listing takes names ending in .json whatever their case, so x.webhook.json is a job
        // too and x.txt is not.
        for (const char *name : {"order.api.json", "ORDER.JSON", "x.webhook.json", "x.txt"})
            QVERIFY(writeBytes(dir.filePath(QString("incoming/") + name), "{}"));
        const QList<AutomationJob> jobs = mPlugin->pendingJobs(dir.path());
        QCOMPARE(jobs.size(), 3);
        // Upper case sorts first here. With case ignored, order.api.json would lead, because a
        // comes before j.
        QCOMPARE(jobs.at(0).id, QString("ORDER"));
        // Only the last suffix is cut off, so order.api.json keeps its inner part.
        QCOMPARE(jobs.at(1).id, QString("order.api"));
        QCOMPARE(jobs.at(1).metadata, (QVariantMap{{"sourceFormat", "rest-api-request"}}));
    }

    // metadata lists entries that must be present with these values, not the full map, and absent
    // lists keys that must not appear.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantMap>("metadata");
        QTest::addColumn<QStringList>("absent");

        // jobId is taken from the file name req.json, while the id inside the job goes to
        // automationJobId. A bare job has no wrapper and therefore no request id.
        QTest::newRow("direct") << J(kJob) << QString()
                                << QVariantMap{{"apiFormat", "direct"}, {"method", "POST"},
                                               {"path", "/automation/jobs"}, {"requestType", "submit"},
                                               {"jobId", "req"}, {"automationJobId", "J1"}}
                                << QStringList{"requestId"};
        QTest::newRow("lower-case post") << wrapper("post", "/automation/jobs", J(kJob)) << QString()
                                         << QVariantMap{{"apiFormat", "ORVO_REST_API_REQUEST"}, {"method", "POST"},
                                                        {"requestId", "R9"}, {"requestType", "submit"}}
                                         << QStringList();
        QTest::newRow("preview") << wrapper("POST", "/automation/preview", J(kJob)) << QString()
                                 << QVariantMap{{"requestType", "preview"}} << QStringList();
        // Refused at the endpoint check, after method, path and request id were noted but before
        // the request type and the job's own entries.
        QTest::newRow("trailing slash") << wrapper("POST", "/automation/jobs/", J(kJob))
                                        << "Unsupported REST API endpoint 'POST /automation/jobs/'."
                                        << QVariantMap{{"apiFormat", "ORVO_REST_API_REQUEST"}, {"method", "POST"},
                                                       {"path", "/automation/jobs/"}, {"requestId", "R9"}}
                                        << QStringList{"requestType", "jobId"};
        // The array body would be refused as well, but the endpoint is checked first and its
        // message is the one reported.
        QTest::newRow("get") << wrapper("GET", "/automation/jobs", "[]")
                             << "Unsupported REST API endpoint 'GET /automation/jobs'." << QVariantMap()
                             << QStringList();
        // The wrapper has no requestId either; the key is still entered, with an empty text.
        QTest::newRow("body missing") << J("{'format':'ORVO_REST_API_REQUEST','method':'POST','path':'/automation/jobs'}")
                                      << "REST API request body is required." << QVariantMap{{"requestId", ""}}
                                      << QStringList();
        QTest::newRow("body text") << wrapper("POST", "/automation/jobs", J("'job'"))
                                   << "REST API request body is required." << QVariantMap() << QStringList();
        QTest::newRow("body empty") << wrapper("POST", "/automation/jobs", "{}") << "REST API request body is required."
                                    << QVariantMap() << QStringList();
        QTest::newRow("no format") << J("{'body':{}}") << "Unsupported REST API request format ''." << QVariantMap()
                                   << QStringList{"apiFormat", "method"};
        QTest::newRow("print job") << J("{'format':'ORVO_FILE_PRINT_JOB'}")
                                   << "Unsupported REST API request format 'ORVO_FILE_PRINT_JOB'." << QVariantMap()
                                   << QStringList();
        // The wrapper is in order, so it is unwrapped and the error concerns the format of the job
        // inside. That format is kept in the metadata.
        QTest::newRow("reprint body") << wrapper("POST", "/automation/jobs", J("{'format':'ORVO_REPRINT_JOB'}"))
                                      << "REST API body must contain ORVO_AUTOMATION_JOB, got 'ORVO_REPRINT_JOB'."
                                      << QVariantMap{{"format", "ORVO_REPRINT_JOB"}} << QStringList();
        QTest::newRow("array") << QByteArray("[]") << "REST API request JSON is invalid." << QVariantMap()
                               << QStringList();
    }
    // Runs the route a host would take, listing first and then processing the job that was listed,
    // so the id and paths come from the plugin itself.
    void requests()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QVariantMap, metadata);
        QFETCH(QStringList, absent);
        QTemporaryDir dir;
        const QDir ws(dir.path());
        QVERIFY(writeBytes(ws.filePath("incoming/req.json"), content));
        const QList<AutomationJob> jobs = mPlugin->pendingJobs(dir.path());
        QCOMPARE(jobs.size(), 1);
        AutomationResult result;
        const bool ok = mPlugin->processJob(jobs.first(), result);
        QCOMPARE(ok, message.isEmpty());
        QCOMPARE(result.success, ok);
        QCOMPARE(result.errors, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(result.warnings.isEmpty());
        QCOMPARE(result.processingPath, ws.filePath("processing/req.json"));
        QCOMPARE(result.archivePath, ws.filePath((ok ? "done" : "error") + QString("/req.json")));
        // The archive must hold the file as it was dropped, wrapper included, and not the
        // extracted job.
        QCOMPARE(readBytes(result.archivePath), content);
        // Compares just the entries named by the row, so other metadata may be present.
        for (auto it = metadata.begin(); it != metadata.end(); ++it)
            QCOMPARE(result.metadata.value(it.key()), it.value());
        for (const QString &key : absent)
            QVERIFY2(!result.metadata.contains(key), qPrintable(key));
        if (QTest::currentDataTag() == QByteArray("array"))
            QVERIFY(result.metadata.contains("parseError"));
    }

    void secondFileOfTheSameName()
    {
        QTemporaryDir dir;
        const QDir ws(dir.path());
        // Stands for a file still being worked on, which must not be overwritten by a second one
        // of the same name.
        QVERIFY(writeBytes(ws.filePath("processing/req.json"), "held"));
        QVERIFY(writeBytes(ws.filePath("incoming/req.json"), J(kJob)));
        AutomationResult result;
        QVERIFY(mPlugin->processJob(mPlugin->pendingJobs(dir.path()).first(), result));
        QCOMPARE(result.processingPath, ws.filePath("processing/req-1.json"));
        // done is empty, so req.json would be free there; the archive keeps the name given at the
        // claim, req-1.json.
        QCOMPARE(result.archivePath, ws.filePath("done/req-1.json"));
    }

    // The steps are tried with one job object that is changed in between, and the shared result
    // must hold just the latest error each time.
    void failuresBeforeTheClaim()
    {
        QTemporaryDir dir;
        const QDir ws(dir.path());
        QVERIFY(writeBytes(ws.filePath("incoming/req.json"), J(kJob)));
        // A plain file named processing keeps that folder from being created, so the workspace
        // cannot be prepared.
        QVERIFY(writeBytes(ws.filePath("blocked/processing"), "x"));
        QVERIFY(QDir().mkpath(ws.filePath("blocked/incoming")));
        AutomationJob job;
        job.id = "req";
        job.inputPath = ws.filePath("incoming/req.json");
        job.workspacePath = ws.filePath("blocked");
        AutomationResult result;
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"Could not create REST API folder 'processing'."});
        // The job failed before the claim, so its input must still be where it was and can be
        // tried again.
        QVERIFY(QFileInfo::exists(job.inputPath));

        job.workspacePath.clear();
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"REST API workspace path is required."});
        // The workspace is valid from here on, so the last two errors come from the input path:
        // first a file that is not there, then no path.
        job.workspacePath = dir.path();
        job.inputPath = ws.filePath("incoming/none.json");
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"REST API request input file does not exist."});
        job.inputPath.clear();
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"REST API request input path is required."});
    }
};

ORVO_TEST_MAIN(TestAutomationRestApi)
#include "tst_automation_rest_api.moc"
