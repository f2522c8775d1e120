/*
 * Drives the CSV plugin through its public interface, with real files in temporary workspaces.
 * Each case drops a CSV into "incoming", processes it and checks the result, the generated JSON
 * and the folder the CSV ended in. The plugin is loaded once in initTestCase and shared by the
 * cases, while each case makes its own workspace.
 */
#include "plugins/automation_common/tests/AutomationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::plugins;
using namespace orvo::test;

class TestAutomationWatchCsv : public QObject
{
    Q_OBJECT

    QScopedPointer<PluginHost> mHost;
    // Obtained from mHost, which has to stay alive for as long as this pointer is used.
    IAutomationPlugin *mPlugin = nullptr;

    bool run(const QString &workspace, const QString &name, const QByteArray &csv, AutomationResult &result)
    {
        return dropAndProcess(mPlugin, workspace, "incoming/" + name, csv, result);
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot before the others. The id has to equal the first string given to
        // ORVO_AUTOMATION_FRAME in the plugin header.
        mHost.reset(new PluginHost("com.orvo.plugins.automation.watch_csv"));
        mPlugin = mHost->automation();
        QVERIFY(mPlugin);
    }

    void workspaceAndListing()
    {
        QTemporaryDir dir;
        AutomationResult result;
        QVERIFY(!mPlugin->prepareWorkspace(QString(), result));
        QCOMPARE(result.errors, QStringList{"CSV watch workspace path is required."});
        QVERIFY(mPlugin->prepareWorkspace(dir.path(), result));
        QCOMPARE(result.metadata.keys(), (QStringList{"doneDir", "errorDir", "incomingDir", "processingDir"}));
        // "A.CSV" shows that the pattern *.csv also accepts an upper-case extension, while
        // "c.json" has to be left out of the listing.
        for (const char *name : {"b.csv", "A.CSV", "c.json"})
            QVERIFY(writeBytes(QDir(dir.path()).filePath(QString("incoming/") + name), "x"));
        const QList<AutomationJob> jobs = mPlugin->pendingJobs(dir.path());
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).id, QString("A"));
        QCOMPARE(jobs.at(1).id, QString("b"));
        QCOMPARE(jobs.at(1).metadata, (QVariantMap{{"sourceFormat", "csv"}}));
    }

    // Packs the merging rules into one file: a byte order mark, a repeated column name, quoting,
    // bad quantities, and rows both shorter and longer than the header.
    void generatedJob()
    {
        QTemporaryDir dir;
        // The name column occurs at positions 2 and 6. The third data row has only five cells, so
        // code and the second name are missing from it, and the fourth has an eighth cell with no
        // header above it.
        const QByteArray csv = "\xEF\xBB\xBF_template,_printer,name,_quantity,_outputRoute,code,name\r\n"
                               "a.orvo,P1,\"ab\"\"cd\",,,\"x,y\",later\r\n"
                               "b.orvo,P2,ab\"cd\",abc,route1, 7 ,\n"
                               ",,\"multi\nline\",0,route2\n"
                               ",,,12,,,,extra\n";
        AutomationResult result;
        QVERIFY2(run(dir.path(), "orders.csv", csv, result), qPrintable(result.errors.join(" ")));
        const QDir ws(dir.path());
        QCOMPARE(result.archivePath, ws.filePath("done/orders.csv"));
        const QString jobPath = ws.filePath("done/orders.automation.json");
        QCOMPARE(result.metadata.value("generatedAutomationJobPath").toString(), jobPath);
        const QJsonObject job = readJsonFile(jobPath);
        QCOMPARE(job.keys(), (QStringList{"data", "format", "jobId", "outputRoute", "printer", "quantity", "rip",
                                          "schemaVersion", "template"}));
        QCOMPARE(job.value("format").toString(), QString("ORVO_AUTOMATION_JOB"));
        QCOMPARE(job.value("schemaVersion").toString(), QString("1.0"));
        QCOMPARE(job.value("jobId").toString(), QString("orders"));
        QCOMPARE(job.value("template").toString(), QString("a.orvo"));
        QCOMPARE(job.value("printer").toString(), QString("P1"));
        // route1 in the second row is replaced by route2 in the third; the empty cell in the
        // fourth changes nothing.
        QCOMPARE(job.value("outputRoute").toString(), QString("route2"));
        // The quantity cells read empty, abc, 0 and 12, and only the last is a number above zero.
        QCOMPARE(job.value("quantity").toInt(), 12);
        QCOMPARE(job.value("rip").toObject(),
                 (QJsonObject{{"whiteMode", ""}, {"screening", ""}}));
        const QJsonArray data = job.value("data").toArray();
        QCOMPARE(data.size(), 4);
        // The first name cell holds ab"cd, but the second name column overwrites it with "later".
        // The comma in "x,y" survives because the cell is quoted.
        QCOMPARE(data.at(0).toObject(), (QJsonObject{{"name", "later"}, {"code", "x,y"}}));
        QCOMPARE(data.at(1).toObject(), (QJsonObject{{"name", ""}, {"code", "7"}}));
        // The quoted cell with a line feed stays within one row, and its text is then replaced by
        // the missing second name, which reads as empty.
        QCOMPARE(data.at(2).toObject(), (QJsonObject{{"name", ""}, {"code", ""}}));
        // Checks that the JSON is written in indented form, with four spaces at the first level.
        QCOMPARE(readBytes(jobPath).left(6), QByteArray("{\n    "));

        const auto &m = result.metadata;
        QCOMPARE(m.value("format").toString(), QString("ORVO_AUTOMATION_JOB"));
        QCOMPARE(m.value("jobId").toString(), QString("orders"));
        QCOMPARE(m.value("automationJobId").toString(), QString("orders"));
        QCOMPARE(m.value("quantity").toInt(), 12);
        QCOMPARE(m.value("recordCount").toInt(), 4);
        QCOMPARE(m.value("outputRoute").toString(), QString("route2"));
    }

    // Each row pairs the raw bytes of a cell with the text expected in the record. Quotes may
    // cover just part of a cell, and a byte that is not valid UTF-8 turns into the replacement
    // character U+FFFD.
    void quotingJoinsStretches_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("doubled quote") << QByteArray("\"ab\"\"cd\"") << "ab\"cd";
        QTest::newRow("stretch after text") << QByteArray("ab\"cd\"") << "abcd";
        QTest::newRow("comma inside") << QByteArray("\"a,b\"") << "a,b";
        QTest::newRow("line feed inside") << QByteArray("\"a\nb\"") << "a\nb";
        QTest::newRow("invalid utf-8") << QByteArray("a\xFF") << QString("a") + QChar(0xFFFD);
    }
    void quotingJoinsStretches()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, value);
        QTemporaryDir dir;
        AutomationResult result;
        // The cell ends the file without a line feed, so these cases also cover the flush of the
        // last row in parseCsv.
        QVERIFY(run(dir.path(), "q.csv", "_template,_printer,v\nt,p," + field, result));
        const QJsonObject job = readJsonFile(result.metadata.value("generatedAutomationJobPath").toString());
        QCOMPARE(job.value("data").toArray().first().toObject().value("v").toString(), value);
    }

    // The messages also fix the order of the checks: row count, template and printer columns,
    // their values, quantity, then data columns.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        QTest::newRow("header only") << QByteArray("_template,_printer,a\n")
                                     << "CSV watch input requires a header row and at least one data row.";
        // Carriage returns are dropped rather than ending a row, so the whole text becomes one
        // header row.
        QTest::newRow("carriage returns only") << QByteArray("_template,_printer,a\rt,p,1\r")
                                               << "CSV watch input requires a header row and at least one data row.";
        // The empty line counts as a data row with one empty cell, so the row count passes and the
        // missing template value is reported.
        QTest::newRow("blank line") << QByteArray("_template,_printer,a\n\n") << "CSV watch _template value is required.";
        QTest::newRow("no template column") << QByteArray("_Template,_printer,a\nt,p,1\n")
                                            << "CSV watch _template column is required.";
        QTest::newRow("spaced template column") << QByteArray(" _template,_printer,a\nt,p,1\n")
                                                << "CSV watch _template column is required.";
        QTest::newRow("no printer column") << QByteArray("_template,a\nt,1\n") << "CSV watch _printer column is required.";
        QTest::newRow("no printer value") << QByteArray("_template,_printer,a\nt,,1\n")
                                          << "CSV watch _printer value is required.";
        // With no data columns there are no records, so the fallback quantity is 0 and its message
        // comes first. The next case gives a quantity of 3 and so gets as far as the data column
        // check.
        QTest::newRow("controls only") << QByteArray("_template,_printer\nt,p\n")
                                       << "CSV watch quantity must be greater than zero.";
        QTest::newRow("controls with quantity") << QByteArray("_template,_printer,_quantity\nt,p,3\n")
                                                << "CSV watch data columns are required.";
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QTemporaryDir dir;
        AutomationResult result;
        QVERIFY(!run(dir.path(), "bad.csv", csv, result));
        QCOMPARE(result.errors, QStringList{message});
        // These refusals happen after the claim, so the CSV has to land in "error", and "done"
        // must hold neither the CSV nor a job.
        QCOMPARE(result.archivePath, QDir(dir.path()).filePath("error/bad.csv"));
        QVERIFY(QFileInfo(result.archivePath).isFile());
        QCOMPARE(fileNames(QDir(dir.path()).filePath("done")), QStringList());
    }

    void spacedControlHeaderStaysOutOfRecords()
    {
        QTemporaryDir dir;
        AutomationResult result;
        // The third header has a leading space. It is not used as the template column, yet its
        // value x must not show up in the record either.
        QVERIFY(run(dir.path(), "s.csv", "_template,_printer, _template,a\nt,p,x,1\n", result));
        const QJsonObject job = readJsonFile(result.metadata.value("generatedAutomationJobPath").toString());
        QCOMPARE(job.value("data").toArray().first().toObject(), (QJsonObject{{"a", "1"}}));
        QCOMPARE(job.value("quantity").toInt(), 1);
    }

    // The names in "processing" and "done" are numbered separately: the CSV becomes orders-1.csv
    // because orders.csv is held, and the job gets its own number because orders.automation.json
    // exists. The job id still comes from the dropped file's name.
    void claimedUnderANumberedName()
    {
        QTemporaryDir dir;
        const QDir ws(dir.path());
        QVERIFY(writeBytes(ws.filePath("processing/orders.csv"), "held"));
        QVERIFY(writeBytes(ws.filePath("done/orders.automation.json"), "{}"));
        AutomationResult result;
        QVERIFY(run(dir.path(), "orders.csv", "_template,_printer,a\nt,p,1\n", result));
        QCOMPARE(result.processingPath, ws.filePath("processing/orders-1.csv"));
        QCOMPARE(result.archivePath, ws.filePath("done/orders-1.csv"));
        const QString jobPath = ws.filePath("done/orders.automation-1.json");
        QCOMPARE(result.metadata.value("generatedAutomationJobPath").toString(), jobPath);
        QCOMPARE(readJsonFile(jobPath).value("jobId").toString(), QString("orders"));
    }

    void unwritableJobSendsTheCsvToError()
    {
        // The job's name is too long for the file system, the CSV's is not.
        QTemporaryDir dir;
        // The CSV name has 248 + 4 = 252 characters, within the usual limit of 255, while the job
        // name needs 248 + 16 = 264.
        const QString name = QString(248, QLatin1Char('n')) + ".csv";
        AutomationResult result;
        QVERIFY(!run(dir.path(), name, "_template,_printer,a\nt,p,1\n", result));
        QCOMPARE(result.errors, QStringList{"Could not write generated automation job JSON."});
        QCOMPARE(result.archivePath, QDir(dir.path()).filePath("error/" + name));
        QVERIFY(QFileInfo(result.archivePath).isFile());
        QCOMPARE(fileNames(QDir(dir.path()).filePath("done")), QStringList());
        QVERIFY(!result.success);
    }

    void earlyFailuresLeaveTheFile()
    {
        AutomationResult result;
        AutomationJob job;
        // A default job has no input path, so it is refused before any folder is touched.
        QVERIFY(!mPlugin->processJob(job, result));
        QCOMPARE(result.errors, QStringList{"CSV watch job input path is required."});
        QTemporaryDir dir;
        job.inputPath = dir.filePath("incoming/none.csv");
        job.workspacePath = dir.path();
        QVERIFY(!mPlugin->processJob(job, result));
        // The same result object is reused, so this also checks that the message from the first
        // call is gone.
        QCOMPARE(result.errors, QStringList{"CSV watch input file does not exist."});
        // The missing input has to be noticed before the workspace folders are created.
        QVERIFY(!QFileInfo::exists(dir.filePath("processing")));
    }
};

ORVO_TEST_MAIN(TestAutomationWatchCsv)
#include "tst_automation_watch_csv.moc"
