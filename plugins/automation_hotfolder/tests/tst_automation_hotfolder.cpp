/*
 * Runs the hot folder plugin through its public interface against temporary workspaces and checks
 * what is left on disk as well as what is reported. Most tests drop a file into incoming, process
 * it and then compare the error list, the metadata, the archive folder and the log records. The
 * tables pair an input with the expected message, where an empty message means success. Error
 * lists are compared whole, so a second, unexpected error fails a test too. The plugin is loaded
 * once and shared, while the workspaces are made anew by the tests.
 */
#include "plugins/automation_common/tests/AutomationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Written with single quotes for legibility and passed through J before use, since JSON itself
// needs double quotes. The reprint and log tests rely on its quantity of 2 and on it being
// accepted.
const char *kValidJob = "{'format':'ORVO_AUTOMATION_JOB','jobId':'J1','template':'a.orvo','printer':'P',"
                        "'quantity':2,'data':[{'a':'1'}]}";

// Both arguments must already be complete JSON values, because they are pasted in unquoted. The
// document value closes the ticket, so the last brace is added here.
QByteArray ticket(const QByteArray &production, const QByteArray &document)
{
    return J("{'format':'ORVO_PRODUCTION_TICKET','jobId':'T1','production':") + production
        + J(",'document':") + document + "}";
}

} // namespace

class TestAutomationHotfolder : public QObject
{
    Q_OBJECT

    QScopedPointer<PluginHost> mHost;
    // Obtained from mHost, which must stay alive as long as this pointer is used. Null until
    // initTestCase has run.
    IAutomationPlugin *mPlugin = nullptr;

    // Returns the plugin's verdict on the job, so callers can test it directly and look into
    // result for the reasons.
    bool run(const QString &workspace, const QString &name, const QByteArray &content, AutomationResult &result)
    {
        return dropAndProcess(mPlugin, workspace, "incoming/" + name, content, result);
    }

    // Each record is a file of its own, so the number of names is the number of records written.
    QStringList logs(const QString &workspace) { return fileNames(QDir(workspace).filePath("logs")); }

private slots:
    // Qt Test calls this before the first test function and skips the test functions if it fails,
    // so they can use mPlugin without a null check.
    void initTestCase()
    {
        mHost.reset(new PluginHost("com.orvo.plugins.automation.hotfolder"));
        mPlugin = mHost->automation();
        QVERIFY(mPlugin);
    }

    void prepareWorkspace()
    {
        AutomationResult result;
        QVERIFY(!mPlugin->prepareWorkspace(QString(), result));
        QCOMPARE(result.errors, QStringList{"Hot folder workspace path is required."});
        // A refused workspace must not leave folder paths behind that a caller could take for
        // usable ones.
        QVERIFY(result.metadata.isEmpty());

        QTemporaryDir dir;
        // The second pass finds the folders already there and must succeed as well, so preparing a
        // workspace again does no harm.
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(mPlugin->prepareWorkspace(dir.path(), result));
            QVERIFY(result.success);
        }
        // Seven folders give seven entries, with keys built from the folder name: incoming becomes
        // incomingDir. The size check after two passes shows that nothing else is added.
        const QStringList folders{"incoming", "processing", "done", "error", "retry", "reprint", "logs"};
        QCOMPARE(result.metadata.size(), folders.size());
        for (const QString &folder : folders)
            QCOMPARE(result.metadata.value(folder + "Dir").toString(), QDir(dir.path()).filePath(folder));

        // A plain file takes the name done, so no folder of that name can be made and the message
        // has to name it.
        QVERIFY(writeBytes(dir.filePath("w2/done"), "x"));
        QVERIFY(!mPlugin->prepareWorkspace(dir.filePath("w2"), result));
        QCOMPARE(result.errors, QStringList{"Could not create hot folder 'done'."});
    }

    // The order is by source folder first, incoming, then retry, then reprint, and by file name
    // within a folder. The files are created in a different order so that creation order cannot
    // pass for the right one.
    void listingOrderAndMetadata()
    {
        QTemporaryDir dir;
        const QDir ws(dir.path());
        for (const char *path : {"reprint/r.json", "retry/z.orvojob", "incoming/b.json", "incoming/a.JSON",
                                 "incoming/.hidden.json", "incoming/notes.txt", "processing/p.json"})
            QVERIFY(writeBytes(ws.filePath(path), "{}"));
        // A folder whose name matches the pattern must not be listed as a job. The hidden file,
        // the .txt file and the file already in processing are left out as well, which leaves four
        // of the eight entries.
        QVERIFY(ws.mkpath("incoming/y.json"));
        const QList<AutomationJob> jobs = mPlugin->pendingJobs(dir.path());
        QStringList names;
        for (const AutomationJob &job : jobs)
            names << QFileInfo(job.inputPath).fileName();
        QCOMPARE(names, (QStringList{"a.JSON", "b.json", "z.orvojob", "r.json"}));
        // The id is the file name without its suffix, and the suffix matches in upper case too:
        // a.JSON gives a.
        QCOMPARE(jobs.at(0).id, QString("a"));
        QCOMPARE(jobs.at(0).workspacePath, dir.path());
        // The whole map is compared, so a new listing entry has to be added here. At most one of
        // the two flags is true, depending on the folder the file came from.
        QCOMPARE(jobs.at(0).metadata,
                 (QVariantMap{{"sourceFolder", "incoming"}, {"retry", false}, {"reprint", false}}));
        QCOMPARE(jobs.at(2).metadata, (QVariantMap{{"sourceFolder", "retry"}, {"retry", true}, {"reprint", false}}));
        QCOMPARE(jobs.at(3).metadata,
                 (QVariantMap{{"sourceFolder", "reprint"}, {"retry", false}, {"reprint", true}}));
    }

    // Qt Test fills the table from this function and then runs jobKinds once per row. An empty
    // message stands for a job that ends in done.
    void jobKinds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");

        QTest::newRow("automation job") << J(kValidJob) << QString();
        // 2.5 is above zero but not a whole number, and is refused with the same text as a count
        // that is too small.
        QTest::newRow("automation job refused")
            << J("{'format':'ORVO_AUTOMATION_JOB','template':'t','printer':'P','quantity':2.5,'data':[{}]}")
            << "Automation job quantity must be greater than zero.";
        QTest::newRow("no format") << J("{'jobId':'x'}") << "Hot folder job format is required.";
        // Format names are compared with their case, and the message quotes the name as it was
        // given.
        QTest::newRow("lower-case reprint") << J("{'format':'orvo_reprint_job','archivePath':'x'}")
                                            << "Unsupported hot folder job format 'orvo_reprint_job'.";
        // This is well-formed JSON, but a job must be an object at the top level, so it counts as
        // invalid.
        QTest::newRow("array") << QByteArray("[]") << "Hot folder job JSON is invalid.";

        // The short-run limit is inclusive: 5000 passes and 5001 is the first count refused.
        QTest::newRow("ticket 5000") << ticket(J("{'quantity':5000}"), J("{'name':'Label'}")) << QString();
        QTest::newRow("ticket 5001") << ticket(J("{'quantity':5001}"), J("{'name':'Label'}"))
                                     << "Production ticket quantity exceeds the short-run limit.";
        QTest::newRow("ticket 0") << ticket(J("{'quantity':0}"), J("{'name':'Label'}"))
                                  << "Production ticket quantity is required.";
        QTest::newRow("ticket missing") << ticket(J("{}"), J("{'name':'Label'}"))
                                        << "Production ticket quantity is required.";
        // A quantity given as text does not count, so '12' is reported as if the field were
        // missing. The payload size of a print job is less strict and may be text.
        QTest::newRow("ticket text") << ticket(J("{'quantity':'12'}"), J("{'name':'Label'}"))
                                     << "Production ticket quantity is required.";
        // A name of two spaces is blank, so the file path alone has to identify the document. The
        // next row leaves both blank and is refused.
        QTest::newRow("ticket file only") << ticket(J("{'quantity':3}"), J("{'name':'  ','file':'/a.orvo'}"))
                                          << QString();
        QTest::newRow("ticket no identity") << ticket(J("{'quantity':3}"), J("{'name':' ','file':''}"))
                                            << "Production ticket document identity is required.";
    }
    // Success and refusal share the same path: the file is claimed in processing, then archived
    // under its own name in done or error. The expected message decides which folder and which
    // status are checked.
    void jobKinds()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        AutomationResult result;
        const bool ok = run(dir.path(), "job.json", content, result);
        const QString folder = message.isEmpty() ? "done" : "error";
        QCOMPARE(ok, message.isEmpty());
        QCOMPARE(result.success, ok);
        QCOMPARE(result.errors, message.isEmpty() ? QStringList() : QStringList{message});
        // The result keeps the name used in processing even though the file has since moved on to
        // its archive folder.
        QCOMPARE(result.processingPath, QDir(dir.path()).filePath("processing/job.json"));
        QCOMPARE(result.archivePath, QDir(dir.path()).filePath(folder + "/job.json"));
        QVERIFY(QFileInfo(result.archivePath).isFile());
        QCOMPARE(result.metadata.value("queueStatus").toString(), folder);
        // jobId comes from the file name job.json, not from the jobId inside the JSON, which is J1
        // for the plain job and T1 for the tickets.
        QCOMPARE(result.metadata.value("jobId").toString(), QString("job"));
        QCOMPARE(result.metadata.value("sourceFolder").toString(), QString("incoming"));
        // An accepted job reports its archive path a second time, as the value a later reprint
        // request can pass as archivePath.
        if (ok)
            QCOMPARE(result.metadata.value("reprintSourcePath").toString(), result.archivePath);
        // The tag is a plain C string, so one side is wrapped in QByteArray to compare the text
        // instead of the pointers.
        if (QTest::currentDataTag() == QByteArray("array"))
            QVERIFY(!result.metadata.value("parseError").toString().isEmpty());
        if (QTest::currentDataTag() == QByteArray("ticket file only")) {
            // The blank name is reported untrimmed; trimming matters only for deciding whether the
            // document has an identity.
            QCOMPARE(result.metadata.value("documentName").toString(), QString("  "));
            QCOMPARE(result.metadata.value("productionTicketJobId").toString(), QString("T1"));
            QCOMPARE(result.metadata.value("quantity").toInt(), 3);
        }
        // Refused jobs are logged too, so the count is one for both outcomes.
        QCOMPARE(logs(dir.path()).size(), 1);
    }

    // payloadPlace is relative to the workspace. sizeBytes is pasted into the sidecar as raw JSON,
    // so 5 becomes a number and '5' in quotes becomes text.
    void filePrintJobs_data()
    {
        QTest::addColumn<QString>("payloadPlace");
        QTest::addColumn<QString>("sizeBytes");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("message");
        QTest::newRow("beside the sidecar") << "incoming/a.pdf" << "5" << true << QString();
        QTest::newRow("size as text") << "incoming/a.pdf" << "'5'" << true << QString();
        // The payload written by the test is 12345, five bytes long, so a claim of 6 differs from
        // the file. Zero and negative sizes are reported as missing before that comparison
        // matters.
        QTest::newRow("size mismatch") << "incoming/a.pdf" << "6" << true
                                       << "File print job payloadSizeBytes does not match payload file.";
        QTest::newRow("size zero") << "incoming/a.pdf" << "0" << true << "File print job payloadSizeBytes is required.";
        QTest::newRow("size negative") << "incoming/a.pdf" << "-5" << true
                                       << "File print job payloadSizeBytes is required.";
        QTest::newRow("not ready") << "incoming/a.pdf" << "5" << false << "File print job payload must be marked ready.";
        // The path exists but is a folder, and a payload must be a regular file, so it is reported
        // as not existing.
        QTest::newRow("payload is a folder") << "incoming" << "5" << true << "File print job payload does not exist.";
        // The file is really there and has the right size, so its place is the one thing wrong
        // with it.
        QTest::newRow("payload outside") << "../outside.pdf" << "5" << true
                                         << "File print job payloadPath must lie inside the hot folder workspace.";
    }
    void filePrintJobs()
    {
        QFETCH(QString, payloadPlace);
        QFETCH(QString, sizeBytes);
        QFETCH(bool, ready);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The workspace is a subfolder, so that the outside payload still lands within the
        // temporary folder and is removed with it.
        const QString ws = dir.filePath("ws");
        // Resolves the climbing part before the path goes into the sidecar: ws/../outside.pdf
        // becomes outside.pdf beside ws.
        const QString payload = QDir::cleanPath(QDir(ws).filePath(payloadPlace));
        // For the folder row nothing is written, because a file named incoming would take the
        // place of the folder the sidecar is dropped into.
        if (!payload.endsWith("incoming"))
            QVERIFY(writeBytes(payload, "12345"));
        const QByteArray sidecar = J("{'format':'ORVO_FILE_PRINT_JOB','jobId':'a','backendId':'file-spool',"
                                     "'printerId':'file-spool','outputPath':'/out/a.pdf','payloadFileName':'a.pdf',"
                                     "'copies':2,'payloadReady':")
            + (ready ? "true" : "false") + J(",'payloadPath':'") + payload.toUtf8()
            + J("','payloadSizeBytes':") + J(sizeBytes.toUtf8().constData()) + "}";
        AutomationResult result;
        QCOMPARE(run(ws, "a.pdf.job.json", sidecar, result), message.isEmpty());
        QCOMPARE(result.errors, message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty()) {
            // Reads 5 for the number and the text form alike, so both accepted rows share this
            // check.
            QCOMPARE(result.metadata.value("payloadSizeBytes").toLongLong(), 5);
            QCOMPARE(result.metadata.value("filePrintJobId").toString(), QString("a"));
            // The path is reported just as the sidecar gave it, which is why the test compares
            // with the cleaned form it wrote.
            QCOMPARE(result.metadata.value("payloadPath").toString(), payload);
            QCOMPARE(result.metadata.value("copies").toInt(), 2);
            // The sidecar sets no dpi, so the value read is 0 and the job still passes.
            QCOMPARE(result.metadata.value("dpi").toInt(), 0);
            QCOMPARE(result.metadata.value("payloadReady").toBool(), true);
        }
    }

    // Other required values such as the payload path are absent too, yet the list holds one
    // message: checking ends at the first field found missing.
    void missingFieldsOfAPrintJob()
    {
        QTemporaryDir dir;
        AutomationResult result;
        QVERIFY(!run(dir.path(), "s.job.json", J("{'format':'ORVO_FILE_PRINT_JOB','backendId':'b'}"), result));
        QCOMPARE(result.errors, QStringList{"File print job printerId is required."});
    }

    // Follows a job through its whole second life: processed, archived, requested again, queued in
    // reprint, listed and processed once more.
    void reprintQueuesAnArchivedJob()
    {
        QTemporaryDir dir;
        const QDir ws(dir.path());
        AutomationResult original;
        QVERIFY(run(dir.path(), "job.json", J(kValidJob), original));
        const QString archived = original.metadata.value("reprintSourcePath").toString();

        AutomationResult request;
        const QByteArray reprint = J("{'format':'ORVO_REPRINT_JOB','jobId':'R1','archivePath':'")
            + archived.toUtf8() + J("'}");
        QVERIFY(run(dir.path(), "again.json", reprint, request));
        QCOMPARE(request.metadata.value("queueStatus").toString(), QString("done"));
        QCOMPARE(request.metadata.value("reprint").toBool(), true);
        QCOMPARE(request.metadata.value("reprintJobId").toString(), QString("R1"));
        QCOMPARE(request.metadata.value("originalArchivePath").toString(), archived);
        // The copy is named after the archived file, job.json, not after the request again.json
        // that asked for it.
        const QString queued = ws.filePath("reprint/job.json");
        QCOMPARE(request.metadata.value("queuedReprintPath").toString(), queued);
        // The archived job is copied, not moved, so it can be requested again later, and the copy
        // must match it byte for byte.
        QVERIFY(QFileInfo(archived).isFile());
        QCOMPARE(readBytes(queued), J(kValidJob));

        const QList<AutomationJob> jobs = mPlugin->pendingJobs(dir.path());
        // The request itself has gone to done by now, so the queued copy is the one job left to
        // list.
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.first().metadata.value("reprint").toBool(), true);
        AutomationResult copy;
        QVERIFY(mPlugin->processJob(jobs.first(), copy));
        // The first run still holds done/job.json, so the second archive takes job-1.json instead
        // of overwriting it.
        QCOMPARE(copy.archivePath, ws.filePath("done/job-1.json"));
        QCOMPARE(copy.metadata.value("reprint").toBool(), true);
        QCOMPARE(copy.metadata.value("sourceFolder").toString(), QString("reprint"));
    }

    // Targets are relative to the temporary folder, with the workspace in its subfolder ws. Being
    // an existing file is not enough; it must also lie in the done folder of this workspace.
    void reprintOnlyFromThisDoneFolder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Reprint job archivePath is required.";
        // Right folder but no such file, which gives a message different from that for a file in
        // the wrong place.
        QTest::newRow("missing") << "ws/done/none.json" << "Reprint job archivePath does not exist.";
        QTest::newRow("outside") << "secret.json" << "Reprint job archivePath must lie in the hot folder done folder.";
        QTest::newRow("error folder") << "ws/error/old.json"
                                      << "Reprint job archivePath must lie in the hot folder done folder.";
        // As text this path starts with the done folder, but it resolves to secret.json beside the
        // workspace. A comparison of the leading characters alone would let it through.
        QTest::newRow("climbing out") << "ws/done/../../secret.json"
                                      << "Reprint job archivePath must lie in the hot folder done folder.";
    }
    void reprintOnlyFromThisDoneFolder()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The files exist so that these rows fail because of where they lie and not because
        // nothing is found.
        QVERIFY(writeBytes(dir.filePath("secret.json"), "{}"));
        QVERIFY(writeBytes(dir.filePath("ws/error/old.json"), "{}"));
        // An empty target must stay empty; joined to the temporary folder it would name that
        // folder and test something else.
        const QString path = target.isEmpty() ? QString() : dir.filePath(target);
        AutomationResult result;
        QVERIFY(!run(dir.filePath("ws"), "r.json",
                     J("{'format':'ORVO_REPRINT_JOB','archivePath':'") + path.toUtf8() + J("'}"), result));
        QCOMPARE(result.errors, QStringList{message});
        // A refused request must leave nothing in the reprint folder, since whatever lies there
        // would be listed as a job.
        QVERIFY(fileNames(dir.filePath("ws/reprint")).isEmpty());
        QCOMPARE(result.archivePath, dir.filePath("ws/error/r.json"));
    }

    void productionLogRecord()
    {
        QTemporaryDir dir;
        AutomationResult result;
        QVERIFY(run(dir.path(), "job.json", J(kValidJob), result));
        // The same name is used twice and the second content is invalid, so one id yields a passed
        // and a failed record.
        QVERIFY(!run(dir.path(), "job.json", "[]", result));
        const QStringList records = logs(dir.path());
        QCOMPARE(records.size(), 2);
        // The name is the id, a UTC stamp with eight digits for the date and nine for the time
        // down to milliseconds, then Z. The optional -1 allows for both records falling into the
        // same millisecond.
        const QRegularExpression name("^job-\\d{8}T\\d{9}Z(-1)?\\.json$");
        for (const QString &record : records)
            QVERIFY2(name.match(record).hasMatch(), qPrintable(record));

        // Records are told apart by their success flag, so the test does not depend on the order
        // in which the names are listed.
        QJsonObject failed, passed;
        for (const QString &record : records) {
            const QJsonObject object = readJsonFile(QDir(dir.path()).filePath("logs/" + record));
            (object.value("success").toBool() ? passed : failed) = object;
        }
        // QJsonObject returns its keys sorted, hence the alphabetical list. A field added to the
        // record must be added here as well.
        QCOMPARE(passed.keys(), (QStringList{"archivePath", "automationType", "errors", "eventId", "inputPath",
                                             "jobId", "metadata", "processingPath", "status", "success",
                                             "timestampUtc", "warnings"}));
        QCOMPARE(passed.value("status").toString(), QString("done"));
        QCOMPARE(passed.value("automationType").toString(), QString("hotfolder"));
        QCOMPARE(passed.value("jobId").toString(), QString("job"));
        QCOMPARE(passed.value("metadata").toObject().value("quantity").toInt(), 2);
        QCOMPARE(passed.value("metadata").toObject().value("runtimeVariableFields").toArray(), QJsonArray());
        QVERIFY(QDateTime::fromString(passed.value("timestampUtc").toString(), Qt::ISODateWithMs).isValid());
        QVERIFY(passed.value("timestampUtc").toString().endsWith('Z'));
        QCOMPARE(failed.value("status").toString(), QString("error"));
        QCOMPARE(failed.value("errors").toArray().first().toString(), QString("Hot folder job JSON is invalid."));
        // The record holds the final archive path, so it can be written only once that path is
        // known.
        QCOMPARE(failed.value("archivePath").toString(), QDir(dir.path()).filePath("error/job.json"));
        // Indented with four spaces per level.
        QVERIFY(readBytes(QDir(dir.path()).filePath("logs/" + records.first())).contains("\n    \"archivePath\""));
    }

    // These jobs fail before a file is claimed. The same result object is passed in each time and
    // must end up with just the newest error, so processJob may not carry old ones over.
    void earlyFailures()
    {
        QTemporaryDir dir;
        AutomationResult result;
        AutomationJob job;
        job.workspacePath = dir.path();
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"Hot folder job input path is required."});
        const QStringList records = logs(dir.path());
        QCOMPARE(records.size(), 1);
        // The job has no id to name the record after, so the name starts with hotfolder-job
        // instead.
        QVERIFY(records.first().startsWith("hotfolder-job-"));
        const QJsonObject record = readJsonFile(QDir(dir.path()).filePath("logs/" + records.first()));
        QCOMPARE(record.value("status").toString(), QString("error"));
        QCOMPARE(record.value("inputPath").toString(), QString());
        QCOMPARE(record.value("processingPath").toString(), QString());

        // The folder is valid but the file is gone, as when something else removed it after
        // listing. The attempt is still logged, which brings the count to two.
        job.inputPath = QDir(dir.path()).filePath("incoming/gone.json");
        job.id = "gone";
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"Hot folder job input file does not exist."});
        QCOMPARE(logs(dir.path()).size(), 2);

        // The input file exists and sits in a folder called incoming, but the job names no
        // workspace.
        QTemporaryDir other;
        job.workspacePath.clear();
        QVERIFY(writeBytes(other.filePath("incoming/x.json"), J(kValidJob)));
        job.inputPath = other.filePath("incoming/x.json");
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"Hot folder workspace path is required."});
        // The workspace must not be guessed from the input path, so no logs folder appears beside
        // incoming and the file is left in place.
        QVERIFY(!QFileInfo::exists(other.filePath("logs")));
        QVERIFY(QFileInfo::exists(job.inputPath));
    }

    // job.json is already taken in processing and in done. Both files must survive, so the new one
    // moves through as job-1.json.
    void claimTakesTheNextFreeName()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(QDir(dir.path()).filePath("processing/job.json"), "{}"));
        QVERIFY(writeBytes(QDir(dir.path()).filePath("done/job.json"), "{}"));
        AutomationResult result;
        QVERIFY(run(dir.path(), "job.json", J(kValidJob), result));
        QCOMPARE(result.processingPath, QDir(dir.path()).filePath("processing/job-1.json"));
        QCOMPARE(result.archivePath, QDir(dir.path()).filePath("done/job-1.json"));
    }

    // The id normally comes from a file name, but a caller can set it freely and it becomes part
    // of the record's name. Slashes turn into underscores while dots stay, so ../../escape gives
    // .._.._escape and the record remains in logs.
    void idWithSeparatorsGivesOneLogName()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(QDir(dir.path()).filePath("incoming/x.json"), J(kValidJob)));
        AutomationJob job;
        job.id = "../../escape";
        job.inputPath = QDir(dir.path()).filePath("incoming/x.json");
        job.workspacePath = dir.path();
        AutomationResult result;
        QVERIFY(mPlugin->processJob(job, result));
        const QStringList records = logs(dir.path());
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().startsWith(".._.._escape-"));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included below
// it.
ORVO_TEST_MAIN(TestAutomationHotfolder)
#include "tst_automation_hotfolder.moc"
