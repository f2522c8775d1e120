/*
 * Exercises the CLI automation plugin through its interface, as a host would obtain it by id.
 * initTestCase fetches the plugin once and the tests share it, which works because each call
 * starts with a fresh result and each test builds its own files. The tests cover finding a job,
 * preparing a workspace, the refusals with their exact messages, and a valid job that is left
 * untouched.
 */
#include "plugins/automation_common/tests/AutomationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Single quotes keep the text readable but are not valid JSON, so it is passed through J()
// wherever it is used.
const char *kValidJob = "{'format':'ORVO_AUTOMATION_JOB','schemaVersion':'1.0','jobId':'J1','template':'a.orvo',"
                        "'printer':'P','quantity':2,'data':[{'a':'1'}]}";

} // namespace

class TestAutomationCli : public QObject
{
    Q_OBJECT

    QScopedPointer<PluginHost> mHost;
    // Obtained from mHost in initTestCase, which Qt Test runs before the test functions.
    IAutomationPlugin *mPlugin = nullptr;

private slots:
    void initTestCase()
    {
        mHost.reset(new PluginHost("com.orvo.plugins.automation.cli"));
        mPlugin = mHost->automation();
        // A failure here stops Qt Test from running the test functions, so none of them meets a
        // null mPlugin.
        QVERIFY(mPlugin);
    }

    void pendingJobsTakesOneFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("label.job.json");
        QVERIFY(writeBytes(path, J(kValidJob)));
        // A folder is refused even though it holds a valid job file: the plugin does not search.
        QVERIFY(mPlugin->pendingJobs(dir.path()).isEmpty());
        QVERIFY(mPlugin->pendingJobs(QString()).isEmpty());
        QVERIFY(mPlugin->pendingJobs(dir.filePath("missing.json")).isEmpty());
        const QList<AutomationJob> jobs = mPlugin->pendingJobs(path);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.first().id, QString("label.job"));
        QCOMPARE(jobs.first().inputPath, QFileInfo(path).absoluteFilePath());
        // The job's workspace is the folder holding the file, not the path that was passed in.
        QCOMPARE(jobs.first().workspacePath, QFileInfo(dir.path()).absoluteFilePath());
        QCOMPARE(jobs.first().metadata, (QVariantMap{{"source", "cli"}}));
    }

    void prepareWorkspace()
    {
        AutomationResult result;
        // The leftover warning shows that prepareWorkspace resets the result, even on the early
        // return for an empty path.
        result.warnings << "stale";
        QVERIFY(mPlugin->prepareWorkspace(QString(), result));
        QVERIFY(result.success);
        QVERIFY(result.metadata.isEmpty() && result.warnings.isEmpty());

        QTemporaryDir dir;
        const QString nested = dir.filePath("a/b/c");
        QVERIFY(mPlugin->prepareWorkspace(nested, result));
        QVERIFY(QFileInfo(nested).isDir());
        QCOMPARE(result.metadata.value("workspacePath").toString(), QFileInfo(nested).absoluteFilePath());
        // The workspace is created bare, without any subfolders.
        QVERIFY(QDir(nested).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

        QVERIFY(writeBytes(dir.filePath("file"), "x"));
        QVERIFY(!mPlugin->prepareWorkspace(dir.filePath("file"), result));
        QCOMPARE(result.errors, QStringList{"CLI automation workspace could not be created."});
        QVERIFY(!result.success);
    }

    void refusedJobs_data()
    {
        // `parseError` is true for rows refused before the contract check, where the metadata must
        // hold a "parseError" entry.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("parseError");
        // Valid JSON, but not an object, so it shares the message and metadata entry of broken
        // JSON.
        QTest::newRow("array") << QByteArray("[1,2]") << "CLI automation job JSON is invalid." << true;
        QTest::newRow("empty file") << QByteArray() << "CLI automation job JSON is invalid." << true;
        // The CLI plugin does not unwrap requests, so the contract sees the outer format and names
        // it in the message.
        QTest::newRow("rest wrapper") << J("{'format':'ORVO_REST_API_REQUEST','body':{}}")
                                      << "Unsupported CLI automation job format 'ORVO_REST_API_REQUEST'." << false;
        // The text '5' is not converted to the number 5 and fails the same check as a quantity
        // that is not positive.
        QTest::newRow("quantity text") << J("{'format':'ORVO_AUTOMATION_JOB','template':'t','printer':'P',"
                                            "'quantity':'5','data':[{}]}")
                                       << "Automation job quantity must be greater than zero." << false;
    }
    void refusedJobs()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, parseError);
        QTemporaryDir dir;
        const QString path = dir.filePath("job.json");
        QVERIFY(writeBytes(path, content));
        AutomationResult result;
        // value(0) yields a default job if the list is empty, so a listing failure shows up as a
        // wrong message instead of an out-of-range access.
        QVERIFY(!mPlugin->processJob(mPlugin->pendingJobs(path).value(0), result));
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{message});
        QVERIFY(result.processingPath.isEmpty() && result.archivePath.isEmpty());
        QCOMPARE(result.metadata.contains("parseError"), parseError);
        // The contract records both entries even when it refuses, and even for the wrapper row,
        // which has no schemaVersion.
        if (!parseError)
            QVERIFY(result.metadata.contains("format") && result.metadata.contains("schemaVersion"));
        QCOMPARE(readBytes(path), content);
    }

    void missingInput()
    {
        AutomationResult result;
        QVERIFY(!mPlugin->processJob(AutomationJob(), result));
        QCOMPARE(result.errors, QStringList{"CLI automation job input path is required."});
        AutomationJob job;
        // A path that is set but names no file passes the first check and fails at the read.
        job.inputPath = QDir::temp().filePath("no-such-orvo-job.json");
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"Could not read CLI automation job file."});
    }

    void validJobStaysInPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("label.job.json");
        QVERIFY(writeBytes(path, J(kValidJob)));
        AutomationJob job;
        job.id = "label.job";
        job.inputPath = path;
        AutomationResult first;
        QVERIFY(mPlugin->processJob(job, first));
        QVERIFY(first.success);
        QCOMPARE(first.processingPath, path);
        QCOMPARE(first.archivePath, path);
        QVERIFY(first.errors.isEmpty() && first.warnings.isEmpty());
        QCOMPARE(first.metadata.value("jobId").toString(), QString("label.job"));
        // The two ids stay apart: "jobId" is the record's id, "automationJobId" the one written in
        // the JSON.
        QCOMPARE(first.metadata.value("automationJobId").toString(), QString("J1"));
        // Pins the size of the whole metadata set, so a key added or dropped by the contract or by
        // processJob fails here.
        QCOMPARE(first.metadata.size(), 18);
        QCOMPARE(readBytes(path), J(kValidJob));
        // A second run succeeds only because the first left the file in place.
        AutomationResult second;
        QVERIFY(mPlugin->processJob(job, second));
        QCOMPARE(second.metadata, first.metadata);
    }
};

ORVO_TEST_MAIN(TestAutomationCli)
#include "tst_automation_cli.moc"
