/*
 * Table-driven Qt tests for the rules that accept or refuse submitted automation jobs, queued
 * processing jobs and print sidecars. The validators report through a message string that stays
 * empty on success, and the tests compare its full text. automationJobErrorDetails gets nothing
 * but that text and derives a code and field from it, so rewording a message can change the code a
 * client receives. A slot ending in _data fills the table that its namesake reads row by row, and
 * the column names and types must agree on both sides.
 */
#include "server/Validation.h"
#include "server/Workspace.h"
#include "server/tests/ServerTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace orvo::server;
using namespace orvo::server::test;

// QtTest runs the private slots by name, calling a _data slot before the test it belongs to. The
// slots share no members, so a test can be added, moved or run alone.
class TestServerValidation : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a request body, the exact message expected and the code derived from that
    // message. Rows that expect success leave the message empty, and their code is not compared.
    void submittedJobs_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("code");
        const QString ok;
        const QString templ = QStringLiteral("automation job template is required.");
        const QString printer = QStringLiteral("automation job printer is required.");
        const QString quantity = QStringLiteral("automation job quantity must be greater than zero.");
        const QString data = QStringLiteral("automation job data must be a non-empty array when provided.");
        const QString notObject = QStringLiteral("automation job payload must be a JSON object.");
        // An empty or whitespace-only body gets past the JSON check and fails at the first
        // required field, so the client sees the template error rather than invalid_json.
        QTest::newRow("empty") << QByteArray() << templ << "missing_template";
        QTest::newRow("blank") << QByteArray(" \n\t ") << templ << "missing_template";
        QTest::newRow("array") << QByteArray("[]") << notObject << "invalid_json";
        QTest::newRow("broken") << QByteArray("{'template'") << notObject << "invalid_json";
        QTest::newRow("minimal") << json("{'template':'t.orvo','printer':'P'}") << ok << "";
        // A format that is not text is let through; only a text value that differs from the
        // expected one is refused, as the next rows show.
        QTest::newRow("numeric format") << json("{'format':5,'template':'t','printer':'P'}") << ok << "";
        // The format comparison is case-sensitive, and the message quotes the value as submitted.
        QTest::newRow("lower-case format") << json("{'format':'orvo_automation_job','template':'t','printer':'P'}")
                                           << "unsupported automation job format 'orvo_automation_job'." << "unsupported_format";
        // The message quotes the submitted format, so the word "template" ends up in the text and
        // decides the code, ahead of unsupported_format.
        QTest::newRow("format naming template") << json("{'format':'template','template':'t','printer':'P'}")
                                                << "unsupported automation job format 'template'." << "missing_template";
        QTest::newRow("blank template") << json("{'template':'  ','printer':'P'}") << templ << "missing_template";
        QTest::newRow("no printer") << json("{'template':'t'}") << printer << "missing_printer";
        // An empty model falls through to the id, so P1 names the printer. In the next row the
        // model is a single space: it is still chosen over the id, and then counts as blank.
        QTest::newRow("printer id") << json("{'template':'t','printer':{'model':'','id':'P1'}}") << ok << "";
        QTest::newRow("printer blank model") << json("{'template':'t','printer':{'model':' ','id':'P1'}}") << printer << "missing_printer";
        // Whole numbers pass even when written with a decimal point; 2.5 has a fraction and is
        // refused.
        QTest::newRow("quantity 3.0") << json("{'template':'t','printer':'P','quantity':3.0}") << ok << "";
        QTest::newRow("quantity 2.5") << json("{'template':'t','printer':'P','quantity':2.5}") << quantity << "invalid_quantity";
        QTest::newRow("quantity 0") << json("{'template':'t','printer':'P','quantity':0}") << quantity << "invalid_quantity";
        QTest::newRow("quantity -1") << json("{'template':'t','printer':'P','quantity':-1}") << quantity << "invalid_quantity";
        QTest::newRow("quantity text") << json("{'template':'t','printer':'P','quantity':'3'}") << quantity << "invalid_quantity";
        // A null quantity counts as present and is refused, whereas a missing one gets the default
        // of 1.
        QTest::newRow("quantity null") << json("{'template':'t','printer':'P','quantity':null}") << quantity << "invalid_quantity";
        // Positive and whole, but above the 32-bit integer limit of 2147483647; it shares the
        // message used for zero.
        QTest::newRow("quantity huge") << json("{'template':'t','printer':'P','quantity':1e12}") << quantity << "invalid_quantity";
        // Leaving data out is fine, as in the minimal row, but once present it must be an array
        // with at least one entry.
        QTest::newRow("data empty") << json("{'template':'t','printer':'P','data':[]}") << data << "invalid_data";
        QTest::newRow("data object") << json("{'template':'t','printer':'P','data':{}}") << data << "invalid_data";
        QTest::newRow("form not object") << json("{'template':'t','printer':'P','operatorForm':[]}")
                                         << "Automation job operatorForm must be an object." << "invalid_operator_form";
        // The field name is quoted in the message, so a form field called quantity yields
        // invalid_quantity instead of invalid_operator_form.
        QTest::newRow("form field named quantity")
            << json("{'template':'t','printer':'P','operatorForm':{'fields':[{'name':'quantity','required':true}]}}")
            << "Automation job operatorForm field 'quantity' is required." << "invalid_quantity";
    }

    // Runs one body through the validator, then feeds the resulting message to the code lookup,
    // the same two steps that turn a bad request into error details.
    void submittedJobs()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(QString, code);
        QString message;
        const QJsonObject job = validatedAutomationJobRequest(body, message);
        QCOMPARE(message, error);
        // The returned object is empty exactly when there is an error, so a refused request yields
        // no half-filled job.
        QCOMPARE(job.isEmpty(), !error.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(automationJobErrorDetails(message).value(QLatin1String("code")).toString(), code);
    }

    // Checks what the validator adds to a minimal job and what it leaves alone.
    void normalizedJobHasDefaults()
    {
        QString error;
        const QJsonObject job = validatedAutomationJobRequest(json("{'template':'t','printer':'P','extra':1}"), error);
        QVERIFY(error.isEmpty());
        // Compares the whole object, so a new default key fails here until it is listed. The
        // unknown key extra is carried over, and the missing data becomes one empty record.
        QCOMPARE(job, object("{'format':'ORVO_AUTOMATION_JOB','schemaVersion':'1.0','quantity':1,'data':[{}],"
                             "'outputRoute':'orvo-rip','template':'t','printer':'P','extra':1}"));
        // A present quantity keeps its value.
        const QJsonObject kept = validatedAutomationJobRequest(json("{'template':'t','printer':'P','quantity':3.0,'outputRoute':''}"), error);
        QCOMPARE(kept.value(QLatin1String("quantity")).toDouble(), 3.0);
        // An empty outputRoute counts as missing and is replaced by the default route.
        QCOMPARE(kept.value(QLatin1String("outputRoute")).toString(), QStringLiteral("orvo-rip"));
    }

    // Feeds message texts straight to the lookup, without a validator, to pin the code and the
    // field name for each.
    void errorDetails_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("field");
        QTest::newRow("json") << "automation job payload must be a JSON object." << "invalid_json" << "payload";
        QTest::newRow("data") << "automation job data must be a non-empty array when provided." << "invalid_data" << "data";
        QTest::newRow("form") << "Automation job operatorForm.fields must contain fields." << "invalid_operator_form" << "operatorForm";
        // A text that matches no rule gets the general code and an empty field.
        QTest::newRow("other") << "something else." << "automation_job_error" << "";
    }

    void errorDetails()
    {
        QFETCH(QString, message);
        QFETCH(QString, code);
        QFETCH(QString, field);
        const QJsonObject details = automationJobErrorDetails(message);
        QCOMPARE(details.value(QLatin1String("message")).toString(), message);
        QCOMPARE(details.value(QLatin1String("code")).toString(), code);
        QCOMPARE(details.value(QLatin1String("field")).toString(), field);
        // toString() also returns an empty string for a missing key, so this line is what proves
        // that field is present in the "other" row.
        QVERIFY(details.value(QLatin1String("field")).isString());
    }

    // Rows hold a queue, a file name and the file's content. PAYLOAD in the content is a marker
    // that the test swaps for the real path of its payload file.
    void processingJobs_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        // The size of 4 matches the four bytes "%PDF" that the test writes as payload.
        const QByteArray good = json("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true,'payloadPath':'PAYLOAD','payloadSizeBytes':4}");
        // For the automation queue it is enough that the file holds a JSON object; the template
        // and printer rules are not applied again.
        QTest::newRow("automation ok") << "automation" << "a.json" << QByteArray("{}") << "";
        QTest::newRow("automation empty") << "automation" << "a.json" << QByteArray() << "processing job file is missing or empty.";
        QTest::newRow("automation array") << "automation" << "a.json" << QByteArray("[1]") << "automation processing job must be a JSON object.";
        QTest::newRow("sidecar ok") << "printSpool" << "X.pdf.job.json" << good << "";
        // The content is valid, but the name must end in ".job.json". A counter placed after "job"
        // breaks that ending.
        QTest::newRow("sidecar counter name") << "printSpool" << "X.pdf.job-1.json" << good
                                              << "file print processing job must be an ORVO_FILE_PRINT_JOB sidecar.";
        QTest::newRow("sidecar format") << "printSpool" << "X.pdf.job.json" << json("{'format':'X'}")
                                        << "file print processing job has unsupported format.";
        // payloadReady must be the JSON boolean true; the text 'true' does not count.
        QTest::newRow("ready as text") << "printSpool" << "X.pdf.job.json"
                                       << json("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':'true','payloadPath':'PAYLOAD'}")
                                       << "file print processing job payload is not ready.";
        QTest::newRow("payload missing") << "printSpool" << "X.pdf.job.json"
                                         << json("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true,'payloadPath':'nowhere.pdf'}")
                                         << "file print processing job payload is missing or empty.";
        QTest::newRow("size differs") << "printSpool" << "X.pdf.job.json"
                                      << json("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true,'payloadPath':'PAYLOAD','payloadSizeBytes':5}")
                                      << "file print processing job payload size does not match metadata.";
        // A negative size is not compared with the file, so -3 against four bytes passes, while 5
        // in the row above fails.
        QTest::newRow("size negative") << "printSpool" << "X.pdf.job.json"
                                       << json("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true,'payloadPath':'PAYLOAD','payloadSizeBytes':-3}")
                                       << "";
    }

    // Builds a fresh folder for the row with the payload and the job file side by side, then
    // validates a summary that holds just queue and path.
    void processingJobs()
    {
        QFETCH(QString, queue);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QTemporaryDir tmp;
        const QString payload = tmp.filePath(QStringLiteral("X.pdf"));
        QVERIFY(writeFile(payload, "%PDF"));
        const QString path = tmp.filePath(fileName);
        // replace() changes its object in place, so it works on a copy of content. Qt paths use
        // forward slashes, so the path needs no backslash escapes inside the JSON text.
        QVERIFY(writeFile(path, QByteArray(content).replace("PAYLOAD", payload.toUtf8())));
        QJsonObject summary;
        summary.insert(QStringLiteral("queue"), queue);
        summary.insert(QStringLiteral("path"), path);
        QString message;
        QCOMPARE(validateProcessingJob(summary, message), error.isEmpty());
        QCOMPARE(message, error);
    }

    // Checks the order in which printer name and output route are looked up: top-level keys first,
    // then the nested options object.
    void sidecarReaders()
    {
        const QJsonObject a = object("{'printer':'A','options':{'printerName':'B'}}");
        QCOMPARE(officialDriverPrinterName(a), QStringLiteral("A"));
        // The id 'file-spool' is not taken as a driver name, so the result is empty.
        QCOMPARE(officialDriverPrinterName(object("{'printerId':'file-spool'}")), QString());
        // A blank name is skipped rather than returned, and the value found in options is trimmed.
        QCOMPARE(officialDriverPrinterName(object("{'printerName':' ','options':{'destination':' D '}}")), QStringLiteral("D"));
        // The number 5 is not text, so the search goes on to options.
        QCOMPARE(sidecarStringValue(object("{'a':5,'options':{'a':'x'}}"), {QStringLiteral("a")}), QStringLiteral("x"));
        QCOMPARE(printSpoolOutputRoute(object("{}")), QStringLiteral("official-driver"));
        // Unlike the printer name, the route comes back with its spaces.
        QCOMPARE(printSpoolOutputRoute(object("{'options':{'outputRoute':' rip '}}")), QStringLiteral(" rip "));
        QCOMPARE(toWideString(QStringLiteral("ab")), std::wstring(L"ab"));
    }
};

// The class is declared in a source file, so its generated .moc must be included here, after the
// class, for the Q_OBJECT code to link.
ORVO_TEST_MAIN(TestServerValidation)
#include "tst_server_validation.moc"
