// Print-spool dispatch: routes and statuses with a recording spooler, the lp
// layer with stand-in lp programs, and the official-driver route into a real
// cups-pdf queue through the server program.

#include "tests/support/CupsTestServer.h"
#include "server/DispatchWorker.h"
#include "server/PassRecords.h"
#include "server/PrintSpooler.h"
#include "server/QueueOperations.h"
#include "server/RenderJournal.h"
#include "server/Workspace.h"
#include "server/tests/CupsPdfOutput.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

// Records every submission and answers as told.
class RecordingSpooler : public PrintSpooler
{
public:
    // One submission as the dispatcher made it; the paths are those at the time of the call,
    // before the pair is archived.
    struct Call
    {
        QString printer;
        QString payload;
        QString document;
        QByteArray bytes; // what it read from the open payload
    };
    // In order of submission. An empty list is how the tests show that a job was not sent to a
    // printer.
    QList<Call> calls;
    bool accept = true;
    QString jobId = QStringLiteral("41");
    // Handed back word for word as the submission's error when accept is false, so a test can look
    // for this text in the failed job.
    QString failure = QStringLiteral("WritePrinter failed: the printer is out of paper.");
    // Runs inside submit(), after the payload was read and before the answer is given, so a test
    // can change the workspace in the middle of a dispatch. Left empty, nothing extra happens.
    std::function<void()> whileSubmitting;

    bool submit(const QString &printer, const QString &payloadPath, QFile &payload, const QString &documentName,
                SpoolSubmission &submission, QString &error) override
    {
        // Reads from the file the dispatcher has already opened, not from payloadPath, so bytes
        // holds what a printer would have received.
        calls.append({printer, payloadPath, documentName, payload.readAll()});
        if (whileSubmitting)
            whileSubmitting();
        // Set for a refused job as well; recordSubmission() then writes the id whatever the answer
        // was.
        submission.jobId = jobId;
        submission.accepted = accept;
        if (!accept)
            error = failure;
        return accept;
    }

    // Writes to the sidecar's top level and leaves "options" alone. The tests rely on that: values
    // found in "options" were put there by the dispatcher.
    void recordSubmission(QJsonObject &sidecar, const QString &printer,
                          const SpoolSubmission &submission) const override
    {
        sidecar.insert(QStringLiteral("backendJobId"), submission.jobId);
        sidecar.insert(QStringLiteral("spoolJobId"), submission.jobId);
        sidecar.insert(QStringLiteral("printerName"), printer);
        // A refused job gets "official-driver-error", the status failedSubmissionGoesToError()
        // expects in the error folder.
        sidecar.insert(QStringLiteral("dispatchStatus"),
                       submission.accepted ? QStringLiteral("submitted") : QStringLiteral("official-driver-error"));
    }
};

// Draws one line of text on a label-sized page. At QPdfWriter's default of 1200 dots per inch the
// 4000 x 1000 rectangle is about 85 x 21 mm, so it fits the 100 x 60 mm page.
bool writePdf(const QString &path, const QString &text)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(100, 60), QPageSize::Millimeter));
    QPainter painter(&writer);
    // The painter is inactive when the file could not be opened for writing, for example because
    // its folder does not exist.
    if (!painter.isActive())
        return false;
    painter.drawText(QRect(100, 100, 4000, 1000), text);
    // Ending the painter writes the rest of the PDF, so the caller can read a complete file right
    // after the return.
    return painter.end();
}

} // namespace

class TestServerDispatch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by init() before each test function and data row; path(), spool() and namedIn() depend
    // on it.
    QString m_ws;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    // A payload with its sidecar in print-spool/processing; `members` are
    // added to the sidecar as the batch renderer would write it.
    QString spool(const QString &payloadName, const QJsonObject &members, const QByteArray &payload = "%PDF-1.4\n")
    {
        // The pair goes straight into processing, where the dispatch pass looks for its jobs, so
        // no claim from incoming is needed first.
        const QString payloadPath = path(QStringLiteral("print-spool/processing/") + payloadName);
        writeFile(payloadPath, payload);
        QJsonObject sidecar = object("{'format':'ORVO_FILE_PRINT_JOB','schemaVersion':'1.0','backendId':"
                                     "'com.orvo.print.file','printerId':'file-spool','payloadReady':true}");
        // Drops the last suffix: "a.pdf" gives the job id "a". Tests use this id for retries, for
        // the journal entry and when they read the log.
        sidecar.insert(QStringLiteral("jobId"), QFileInfo(payloadName).completeBaseName());
        sidecar.insert(QStringLiteral("payloadPath"), payloadPath);
        sidecar.insert(QStringLiteral("payloadFileName"), payloadName);
        // The true size, so the dispatcher's size check passes unless a test overrides it through
        // members.
        sidecar.insert(QStringLiteral("payloadSizeBytes"), payload.size());
        sidecar.insert(QStringLiteral("outputPath"), payloadPath);
        // Applied last so that a test's member replaces the default of the same name, as
        // {'payloadReady':false} does. A nested object is replaced whole, not merged.
        for (auto it = members.constBegin(); it != members.constEnd(); ++it)
            sidecar.insert(it.key(), it.value());
        // The sidecar's name is the payload's full name plus ".job.json", so "a.pdf" pairs with
        // "a.pdf.job.json".
        writeFile(payloadPath + QStringLiteral(".job.json"), QJsonDocument(sidecar).toJson());
        return payloadPath;
    }

    // The job ids that the job log names in `list`.
    QStringList namedIn(const QString &list) const
    {
        QStringList ids;
        // A line without the list adds nothing, and a job named on two lines appears twice.
        // Comparing with a list of one id therefore also checks that the job was logged just once.
        for (const QJsonObject &line : logLines(m_ws))
            ids += values(line.value(list).toArray(), "jobId");
        return ids;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files another row left.
    void init()
    {
        // Function name and row tag keep the workspaces apart inside the shared temporary folder:
        // the row "not ready" of failedChecks() gets "failedChecks-not-ready". A test without rows
        // has no tag, and its folder name ends in '-'.
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                              + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
    }

    void routes_data()
    {
        // Extra sidecar members, laid over the defaults of spool(); the other columns are what the
        // pass must make of them.
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("printer"); // the printer submitted to, empty for none

        // The route stands in options and the top level has none, so options decides. A RIP route
        // leaves the job ready for other software and submits nothing, even though a printer is
        // named.
        QTest::newRow("batch renderer default") << json("{'options':{'outputRoute':'orvo-rip','printer':'P1'}}")
                                                << "orvo-rip" << "ready-for-rip" << "";
        QTest::newRow("brindle") << json("{'outputRoute':'brindle-hotfolder'}") << "brindle-hotfolder" << "ready-for-rip" << "";
        // Both places name a route. If options won, the status would be an official-driver one
        // instead of "ready-for-rip".
        QTest::newRow("top level wins") << json("{'outputRoute':'orvo-rip','options':{'outputRoute':'official-driver'}}")
                                        << "orvo-rip" << "ready-for-rip" << "";
        // Without a route the job falls back to official-driver. The default printerId
        // "file-spool" does not count as a queue, so nothing is submitted, yet the job still ends
        // in done.
        QTest::newRow("file-spool is no printer") << json("{}") << "official-driver" << "ready-for-official-driver" << "";
        // The spaces around " Q1 " must be gone by the time the name reaches the spooler.
        QTest::newRow("printer from options") << json("{'options':{'outputRoute':'official-driver','printer':' Q1 '}}")
                                              << "official-driver" << "submitted" << "Q1";
        // The top-level printerName beats options.printer, and the route again comes from the
        // fallback.
        QTest::newRow("printerName first") << json("{'printerName':'Q2','options':{'printer':'Q1'}}")
                                           << "official-driver" << "submitted" << "Q2";
    }

    // Dispatches one pair per row and checks route and status in the three places they are
    // written: the returned job, the sidecar's top level and its options.
    void routes()
    {
        QFETCH(QByteArray, members);
        QFETCH(QString, route);
        QFETCH(QString, status);
        QFETCH(QString, printer);
        const QString payload = spool(QStringLiteral("a.pdf"), QJsonDocument::fromJson(members).object());
        RecordingSpooler spooler;
        QString error;
        const QJsonObject result = dispatchPrintSpoolJobs(m_ws, error, &spooler);
        // error is for a pass that could not be carried out; a job that fails is reported in
        // failedJobs and leaves error empty.
        QCOMPARE(error, QString());
        QVERIFY(result.value(QLatin1String("failedJobs")).toArray().isEmpty());
        const QJsonArray dispatched = result.value(QLatin1String("dispatchedJobs")).toArray();
        QCOMPARE(dispatched.size(), 1);
        const QJsonObject job = dispatched.first().toObject();
        QCOMPARE(job.value(QLatin1String("dispatchRoute")).toString(), route);
        QCOMPARE(job.value(QLatin1String("dispatchStatus")).toString(), status);
        QCOMPARE(job.value(QLatin1String("state")).toString(), QStringLiteral("done"));
        QCOMPARE(job.value(QLatin1String("worker")).toString(), QStringLiteral("printSpoolDispatch"));
        QCOMPARE(job.value(QLatin1String("path")).toString(), path(QStringLiteral("print-spool/done/a.pdf.job.json")));
        // namesIn() also lists hidden files, so a temporary file left behind in done would make
        // this comparison fail.
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/done"))),
                 (QStringList{QStringLiteral("a.pdf"), QStringLiteral("a.pdf.job.json")}));

        const QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/done/a.pdf.job.json")));
        QCOMPARE(sidecar.value(QLatin1String("dispatchRoute")).toString(), route);
        QCOMPARE(sidecar.value(QLatin1String("dispatchStatus")).toString(), status);
        QVERIFY(!sidecar.value(QLatin1String("dispatchedAt")).toString().isEmpty());
        const QJsonObject options = sidecar.value(QLatin1String("options")).toObject();
        QCOMPARE(options.value(QLatin1String("dispatchRoute")).toString(), route);
        QCOMPARE(options.value(QLatin1String("dispatchStatus")).toString(), status);
        // The archived sidecar must name the payload in done, since the path in processing no
        // longer exists after the move.
        QCOMPARE(sidecar.value(QLatin1String("payloadPath")).toString(), path(QStringLiteral("print-spool/done/a.pdf")));

        if (printer.isEmpty()) {
            QVERIFY(spooler.calls.isEmpty());
        } else {
            QCOMPARE(spooler.calls.size(), 1);
            QCOMPARE(spooler.calls.first().printer, printer);
            // The spooler saw the path in processing, which shows that the submission comes before
            // the pair moves to done.
            QCOMPARE(spooler.calls.first().payload, payload);
            QCOMPARE(spooler.calls.first().document, QStringLiteral("a"));
            QCOMPARE(job.value(QLatin1String("backendJobId")).toString(), QStringLiteral("41"));
            // recordSubmission() does not write to options, so finding the id here shows that the
            // dispatcher copies it there.
            QCOMPARE(options.value(QLatin1String("spoolJobId")).toString(), QStringLiteral("41"));
            QCOMPARE(job.value(QLatin1String("printerName")).toString(), printer);
        }
    }

    // Jobs that fail their checks go to error with their payload, the sidecar
    // unchanged but for the payload's new place, and a retry brings both back.
    void failedChecks_data()
    {
        // Each row breaks one check and gives the complete error text expected for it.
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<QString>("error");
        // Route names are compared with their case, so this spelling is refused rather than read
        // as official-driver.
        QTest::newRow("route in other case") << json("{'outputRoute':'Official-Driver'}")
                                             << "unsupported print-spool output route 'Official-Driver'.";
        QTest::newRow("unknown route") << json("{'options':{'outputRoute':'fax'}}")
                                       << "unsupported print-spool output route 'fax'.";
        QTest::newRow("not ready") << json("{'payloadReady':false}") << "file print processing job payload is not ready.";
        // The default payload "%PDF-1.4\n" has 9 bytes, not the 99 claimed here.
        QTest::newRow("size mismatch") << json("{'payloadSizeBytes':99}")
                                       << "file print processing job payload size does not match metadata.";
    }

    void failedChecks()
    {
        QFETCH(QByteArray, members);
        spool(QStringLiteral("a.pdf"), QJsonDocument::fromJson(members).object());
        // Read before the pass, because afterwards the sidecar lies in error with changed
        // contents.
        const QByteArray before = readFile(path(QStringLiteral("print-spool/processing/a.pdf.job.json")));
        RecordingSpooler spooler;
        QString error;
        const QJsonObject result = dispatchPrintSpoolJobs(m_ws, error, &spooler);
        QCOMPARE(error, QString());
        QVERIFY(result.value(QLatin1String("dispatchedJobs")).toArray().isEmpty());
        const QJsonArray failed = result.value(QLatin1String("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        // QTEST takes the expected text from the data column "error"; the local variable of that
        // name holds the error of the pass as a whole.
        QTEST(failed.first().toObject().value(QLatin1String("error")).toString(), "error");
        QCOMPARE(failed.first().toObject().value(QLatin1String("state")).toString(), QStringLiteral("error"));
        // The move writes where the payload now lies and its size.
        QJsonObject expected = QJsonDocument::fromJson(QByteArray(before).replace("/print-spool/processing/",
                                                                                  "/print-spool/error/"))
                                   .object();
        // In the "size mismatch" row this turns the claimed 99 into the real 9; in the other rows
        // the value is the same as before.
        expected.insert(QStringLiteral("payloadSizeBytes"),
                        QFileInfo(path(QStringLiteral("print-spool/error/a.pdf"))).size());
        // Compares the whole object, so a dispatchRoute or dispatchStatus added to a job that
        // failed its checks would be noticed.
        QCOMPARE(readObject(path(QStringLiteral("print-spool/error/a.pdf.job.json"))), expected);
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/processing"))), QStringList());
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/error"))),
                 (QStringList{QStringLiteral("a.pdf"), QStringLiteral("a.pdf.job.json")}));
        // The checks run before the spooler is asked, so a rejected job must not have reached it.
        QVERIFY(spooler.calls.isEmpty());

        // Names the job by its id "a", not by its file name. The retried pair returns to incoming,
        // not to processing, and so has to be claimed again.
        QCOMPARE(retryErrorJobs(m_ws, error, QStringLiteral("a")).size(), 1);
        QCOMPARE(error, QString());
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/incoming"))),
                 (QStringList{QStringLiteral("a.pdf"), QStringLiteral("a.pdf.job.json")}));
    }

    // A job the spooler did not take goes to error with its payload; the
    // pass itself succeeds and is recorded.
    void failedSubmissionGoesToError()
    {
        // Without a route this job becomes official-driver and meets the refusing spooler, while
        // b.pdf takes a RIP route that needs no spooler. One refused job must not keep the other
        // from being dispatched.
        spool(QStringLiteral("a.pdf"), object("{'printerName':'Q1'}"));
        spool(QStringLiteral("b.pdf"), object("{'outputRoute':'orvo-rip'}"));
        RecordingSpooler spooler;
        spooler.accept = false;
        QString error;
        const QJsonObject result = dispatchPrintSpoolJobs(m_ws, error, &spooler);
        // A refusal belongs to the job, not to the pass, so error stays empty and the spooler's
        // text appears in failedJobs.
        QCOMPARE(error, QString());
        const QJsonArray failed = result.value(QLatin1String("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        const QJsonObject job = failed.first().toObject();
        QCOMPARE(job.value(QLatin1String("error")).toString(), spooler.failure);
        QCOMPARE(job.value(QLatin1String("path")).toString(), path(QStringLiteral("print-spool/error/a.pdf.job.json")));
        QCOMPARE(result.value(QLatin1String("dispatchedJobs")).toArray().size(), 1);
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/error"))),
                 (QStringList{QStringLiteral("a.pdf"), QStringLiteral("a.pdf.job.json")}));
        const QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/error/a.pdf.job.json")));
        // Unlike a job that fails its checks, a refused one keeps its route and status in the
        // sidecar, because a submission was attempted.
        QCOMPARE(sidecar.value(QLatin1String("dispatchRoute")).toString(), QStringLiteral("official-driver"));
        QCOMPARE(sidecar.value(QLatin1String("dispatchStatus")).toString(), QStringLiteral("official-driver-error"));
        // Jobs that were dispatched carry this time stamp, as routes() checks; a refused one must
        // not look like one of them.
        QVERIFY(!sidecar.contains(QLatin1String("dispatchedAt")));
        QCOMPARE(sidecar.value(QLatin1String("payloadPath")).toString(), path(QStringLiteral("print-spool/error/a.pdf")));

        // A retry brings the pair back to incoming.
        QString retryError;
        // No job id is given here, in contrast to failedChecks(), and the one pair in error is
        // still brought back.
        QCOMPARE(retryErrorJobs(m_ws, retryError, QString()).size(), 1);
        QCOMPARE(retryError, QString());
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/incoming"))),
                 (QStringList{QStringLiteral("a.pdf"), QStringLiteral("a.pdf.job.json")}));
    }

    // Runs the poll first with nothing to dispatch and then with one job, and checks what each
    // leaves on disk. An idle poll succeeds but writes no state file, so the record of the last
    // real pass is not replaced by an empty one.
    void pollAndRecord()
    {
        // Only automation jobs in processing: no dispatch pass.
        QVERIFY(writeFile(path(QStringLiteral("automation/processing/a.json")), json("{'jobId':'A'}")));
        QString error;
        QVERIFY(runDispatchPoll(m_ws, error));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("server-state.json"))));
        RecordingSpooler spooler;
        // The pass called directly must leave the automation job alone too: both lists come back
        // empty.
        const QJsonObject empty = dispatchPrintSpoolJobs(m_ws, error, &spooler);
        QCOMPARE(empty.value(QLatin1String("dispatchedJobs")).toArray().size(), 0);
        QCOMPARE(empty.value(QLatin1String("failedJobs")).toArray().size(), 0);

        // A cupsJobId that another tool wrote travels into options and the summary.
        spool(QStringLiteral("c.pdf"), object("{'outputRoute':'orvo-rip','cupsJobId':77}"));
        // The poll is given no spooler, but a RIP route needs none, so no printing program is
        // involved.
        QVERIFY(runDispatchPoll(m_ws, error));
        QCOMPARE(error, QString());
        const QJsonObject state = readObject(path(QStringLiteral("server-state.json")));
        // The number 77 must come out as the text "77", and failedJobs must be present as an empty
        // array rather than left out.
        QVERIFY(jq(compactJson(state), QStringLiteral(
            ".mode == \"dispatch-print-spool\" and .worker == \"printSpoolDispatch\" and .failedJobs == [] "
            "and .dispatchedJobs[0].cupsJobId == \"77\" and .dispatchedJobs[0].dispatchStatus == \"ready-for-rip\"")));
        // One event in total: the idle poll and the empty direct pass before it left nothing in
        // the log.
        QCOMPARE(logEventTypes(m_ws), QStringList{QStringLiteral("server.printSpoolDispatch")});
        const QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/done/c.pdf.job.json")));
        QCOMPARE(sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("cupsJobId")).toString(),
                 QStringLiteral("77"));
        // The automation job is still where it was put, after two polls and a direct pass.
        QCOMPARE(namesIn(path(QStringLiteral("automation/processing"))), QStringList{QStringLiteral("a.json")});
    }

    // A sidecar cannot send a file from outside the workspace to a printer.
    void payloadOutsideWorkspace()
    {
        QTemporaryDir outside;
        const QString secret = outside.filePath(QStringLiteral("secret.txt"));
        QVERIFY(writeFile(secret, "secret"));
        // Ready, with a printer and no route, this sidecar would be sent to Q1 if the payload's
        // location did not stop it.
        QJsonObject sidecar = object("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true,'printerName':'Q1'}");
        sidecar.insert(QStringLiteral("payloadPath"), secret);
        QVERIFY(writeFile(path(QStringLiteral("print-spool/processing/x.job.json")), QJsonDocument(sidecar).toJson()));
        RecordingSpooler spooler;
        QString error;
        const QJsonObject result = dispatchPrintSpoolJobs(m_ws, error, &spooler);
        QCOMPARE(error, QString());
        // The location is checked before the spooler gets the payload, so its contents were not
        // read out to a printer.
        QVERIFY(spooler.calls.isEmpty());
        const QJsonArray failed = result.value(QLatin1String("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().toObject().value(QLatin1String("error")).toString(),
                 QStringLiteral("file print job '%1' names the payload '%2', which is not a file beside it: a "
                                "print-spool job's payload must be a regular file with a single link in the job's "
                                "own folder.")
                     .arg(path(QStringLiteral("print-spool/processing/x.job.json")), secret));
        // The sidecar moves to error alone. The file it names is neither moved nor copied into the
        // workspace.
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/error"))), QStringList{QStringLiteral("x.job.json")});
        QVERIFY(QFileInfo::exists(secret));
    }

    // The processing folder swapped for a link while the job prints: the
    // sidecar's rewrite goes nowhere but the folder that was listed, so the
    // pass ends and the folder the link names receives nothing.
    void processingSwappedWhileSubmitting()
    {
        spool(QStringLiteral("a.pdf"), object("{'printerName':'Q1'}"));
        QTemporaryDir outside;
        RecordingSpooler spooler;
        const QString processing = path(QStringLiteral("print-spool/processing"));
        // submit() calls this after the dispatcher has listed the folder and opened the payload,
        // and before it rewrites the sidecar with the result. That is the moment when following
        // the folder's path again would lead elsewhere.
        spooler.whileSubmitting = [&] {
            QVERIFY(QDir().rename(processing, processing + QStringLiteral(".real")));
            // The old path now leads to the outside folder, while the real one lives on under the
            // name with ".real".
            QVERIFY(QFile::link(outside.path(), processing));
        };
        QString error;
        const QJsonObject result = dispatchPrintSpoolJobs(m_ws, error, &spooler);
        // The job had already been submitted when the rewrite failed. This is why the pass ends
        // with an error instead of listing an ordinary failed job.
        QCOMPARE(spooler.calls.size(), 1);
        // Compares just the beginning, since the cause of the failure follows in the message.
        QVERIFY2(error.startsWith(QStringLiteral("could not write dispatch metadata for print-spool job '%1'")
                                      .arg(processing + QStringLiteral("/a.pdf.job.json"))),
                 qPrintable(error));
        // Hidden entries are listed as well, so a temporary file written through the link would
        // show up here.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // Both files stay together in the folder that was listed; neither was archived.
        QCOMPARE(namesIn(processing + QStringLiteral(".real")),
                 (QStringList{QStringLiteral("a.pdf"), QStringLiteral("a.pdf.job.json")}));
    }

    // A dispatch an earlier server had under way, as its journal and the
    // sidecar's mark name it. Still under way, lp may have printed: the pair
    // goes to hold and is never sent, also when the journal is gone or the
    // payload was touched since. Ended: archived as it ended, never sent
    // again. An entry whose sidecar carries no mark was never sent (the mark
    // comes before lp), or the sidecar is a new job under the old name: it
    // is sent. An older server's entry (identity with time stamps, sidecars
    // not marked) still holds its job after a touch.
    void journalAfterInterruptedDispatch_data()
    {
        QTest::addColumn<QString>("state"); // of the journal entry; empty: no journal
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("sidecar"); // "marked", "unmarked" or "older server"
        QTest::addColumn<QString>("payload"); // "same", "touched" or "new"
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("list");
        // How often the new pass may call submit(): 1 in the two rows where the sidecar shows no
        // earlier attempt, 0 in the others.
        QTest::addColumn<int>("submissions");
        QTest::newRow("under way") << "dispatching" << false << "marked" << "same" << "hold" << "heldJobs" << 0;
        QTest::newRow("under way, payload touched")
            << "dispatching" << false << "marked" << "touched" << "hold" << "heldJobs" << 0;
        // With no journal the sidecar's mark alone has to be enough to hold the job.
        QTest::newRow("under way, journal removed") << "" << false << "marked" << "same" << "hold" << "heldJobs" << 0;
        QTest::newRow("journal removed, payload touched")
            << "" << false << "marked" << "touched" << "hold" << "heldJobs" << 0;
        // The journal holds the complete result, so the job goes to done with it, although the
        // payload's time stamp has changed since.
        QTest::newRow("ended, taken") << "submitted" << true << "marked" << "touched" << "done" << "dispatchedJobs" << 0;
        // A refusal is a known outcome: the job goes to error with the recorded text and is not
        // sent a second time.
        QTest::newRow("ended, refused") << "submitted" << false << "marked" << "same" << "error" << "failedJobs" << 0;
        QTest::newRow("noted, never sent") << "dispatching" << false << "unmarked" << "same" << "done"
                                           << "dispatchedJobs" << 1;
        // The entry says "submitted" and accepted, but it belongs to the earlier file. Trusting
        // the name alone would archive the new job without printing it.
        QTest::newRow("new job under the old name") << "submitted" << true << "unmarked" << "new" << "done"
                                                    << "dispatchedJobs" << 1;
        // This entry's details do not say that sidecars are marked, so the absent mark is no
        // evidence that lp was not started, and the job is held.
        QTest::newRow("older server's entry, payload touched")
            << "dispatching" << false << "older server" << "touched" << "hold" << "heldJobs" << 0;
    }

    // Builds on disk what a stopped server leaves behind (sidecar, journal entry and payload as
    // the row asks), then runs one pass and records it. The order of the set-up matters: the
    // identity is taken first, and the payload is touched or replaced after that.
    void journalAfterInterruptedDispatch()
    {
        QFETCH(QString, state);
        QFETCH(bool, accepted);
        QFETCH(QString, sidecar);
        QFETCH(QString, payload);
        QFETCH(QString, folder);
        QFETCH(QString, list);
        QFETCH(int, submissions);
        const bool older = sidecar == QLatin1String("older server");
        const QString payloadPath = spool(QStringLiteral("a.pdf"), object("{'printerName':'Q1'}"));
        const QString sidecarPath = payloadPath + QStringLiteral(".job.json");
        // The same text goes into the mark and the journal entry, so both describe one attempt;
        // the held job's message must quote it again.
        const QString startedAt = utcNowText();
        QJsonObject current = readObject(sidecarPath);
        if (sidecar == QLatin1String("marked")) {
            current.insert(QStringLiteral("dispatchAttempt"),
                           QJsonObject{{QStringLiteral("startedAt"), startedAt}, {QStringLiteral("printer"), "Q1"}});
            QVERIFY(writeFile(sidecarPath, QJsonDocument(current).toJson()));
        }
        // Built for each row, but written to disk further down only when the row has a state.
        QJsonObject entry;
        entry.insert(QStringLiteral("fileName"), QStringLiteral("a.pdf.job.json"));
        // Taken while the payload is still untouched, so the entry describes the file as the
        // earlier server saw it.
        entry.insert(QStringLiteral("identity"), RenderJournal::identityOf(payloadPath, older));
        entry.insert(QStringLiteral("jobId"), QStringLiteral("a"));
        entry.insert(QStringLiteral("state"), state);
        entry.insert(QStringLiteral("startedAt"), startedAt);
        QJsonObject details{{QStringLiteral("printer"), QStringLiteral("Q1")}};
        // Says that the server that wrote the entry marks sidecars before it starts lp. With this
        // set, an unmarked sidecar means that the job was not sent.
        if (!older)
            details.insert(QStringLiteral("sidecarMarked"), true);
        if (state == QLatin1String("submitted")) {
            // Starts from the sidecar as it stands, with its mark if the row has one. The id 77
            // differs from the 41 of RecordingSpooler, so the checks below can tell the journal's
            // result from a new submission.
            QJsonObject submitted = current;
            submitted.insert(QStringLiteral("dispatchRoute"), QStringLiteral("official-driver"));
            submitted.insert(QStringLiteral("backendJobId"), QStringLiteral("77"));
            submitted.insert(QStringLiteral("dispatchStatus"), accepted ? QStringLiteral("submitted")
                                                                        : QStringLiteral("official-driver-error"));
            details.insert(QStringLiteral("sidecar"), submitted);
            details.insert(QStringLiteral("route"), QStringLiteral("official-driver"));
            details.insert(QStringLiteral("accepted"), accepted);
            details.insert(QStringLiteral("error"), accepted ? QString() : QStringLiteral("WritePrinter failed: jammed."));
        }
        entry.insert(QStringLiteral("details"), details);
        // An empty state stands for a removed journal: the entry built above is dropped and the
        // pass has just the sidecar to go by.
        if (!state.isEmpty()) {
            QVERIFY(writeFile(path(QStringLiteral("logs/dispatch-journal.json")),
                              QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_DISPATCH_JOURNAL")},
                                                        {QStringLiteral("jobs"), QJsonArray{entry}}})
                                  .toJson()));
        }
        if (payload == QLatin1String("touched")) {
            // Five seconds ahead, so the time stamp differs from the original even on a file
            // system that stores whole seconds.
            setModified(payloadPath, QDateTime::currentDateTimeUtc().addSecs(5));
        } else if (payload == QLatin1String("new")) {
            // Another job dropped under the name after the first was taken away.
            QVERIFY(QFile::remove(payloadPath));
            // Same name and same bytes as before, so neither of them can tell the new job from the
            // old one.
            QVERIFY(writeFile(payloadPath, "%PDF-1.4\n"));
        }

        RecordingSpooler spooler;
        QString error;
        const QJsonObject result = dispatchPrintSpoolJobs(m_ws, error, &spooler);
        QCOMPARE(error, QString());
        QCOMPARE(spooler.calls.size(), submissions);
        // A held job is on record as it is held, apart from the pass record.
        QJsonArray jobs = result.value(list).toArray();
        // The pass's own result does not list held jobs, so the log must already name the job
        // before the pass is recorded.
        if (list == QLatin1String("heldJobs")) {
            QVERIFY(jobs.isEmpty());
            QCOMPARE(namedIn(list), QStringList{QStringLiteral("a")});
        }
        for (const QJsonObject &line : logLines(m_ws)) {
            // Fills jobs from the first log line that has the list. For done and failed jobs it is
            // already filled from the result, and the log changes nothing.
            if (jobs.isEmpty())
                jobs = line.value(list).toArray();
        }
        QCOMPARE(jobs.size(), 1);
        const QJsonObject job = jobs.first().toObject();
        const QString archived = path(QStringLiteral("print-spool/%1/a.pdf.job.json").arg(folder));
        QCOMPARE(job.value(QLatin1String("path")).toString(), archived);
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/") + folder)),
                 (QStringList{QStringLiteral("a.pdf"), QStringLiteral("a.pdf.job.json")}));
        // Archived, the sidecar no longer carries the mark.
        QVERIFY(!readObject(archived).contains(QLatin1String("dispatchAttempt")));
        if (list == QLatin1String("heldJobs")) {
            QCOMPARE(job.value(QLatin1String("state")).toString(), QStringLiteral("hold"));
            QCOMPARE(job.value(QLatin1String("dispatchStartedAt")).toString(), startedAt);
            const QString message = job.value(QLatin1String("error")).toString();
            QVERIFY2(message.startsWith(QStringLiteral("print-spool job 'a' may have printed: the server stopped while "
                                                       "it was being sent to printer 'Q1' (lp started at %1).")
                                            .arg(startedAt)),
                     qPrintable(message));
            // The message must name the sidecar's place in hold, so that whoever decides about the
            // job can find it.
            QVERIFY2(message.contains(archived), qPrintable(message));
        } else if (submissions == 0 && accepted) {
            // 77 comes from the journal. A 41 here would mean that the job had been submitted
            // again.
            QCOMPARE(job.value(QLatin1String("backendJobId")).toString(), QStringLiteral("77"));
            QCOMPARE(readObject(archived).value(QLatin1String("backendJobId")).toString(), QStringLiteral("77"));
        } else if (submissions == 0) {
            QCOMPARE(job.value(QLatin1String("error")).toString(), QStringLiteral("WritePrinter failed: jammed."));
        }
        // Recorded, the journal has nothing left.
        QString recordError;
        // Recording the pass also clears the journal. Until then the journal is what tells a
        // restarted server how the job ended.
        QVERIFY(!dispatchOperationState(m_ws, result, recordError).isEmpty());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("logs/dispatch-journal.json"))));
        // Still one mention after recording. For a held job this means that recording does not log
        // it a second time.
        QCOMPARE(namedIn(list), QStringList{QStringLiteral("a")});
    }

    // The lp layer: the exact argument list (the payload as the descriptor
    // lp inherits), what lp read, the request id lp printed and the record
    // of what it was given.
    void lpSpooler()
    {
        orvo::test::FakeLpTools lp;
        lp.setLp("request id is Q1-12 (1 file(s))\n", "", 0);
        const QByteArray bytes = "%PDF-1.4\n% the dash job\n%%EOF\n";
        // A payload name with a leading dash would read as an option if it were put on lp's
        // command line.
        const QString payload = spool(QStringLiteral("-dash.pdf"), object("{'printerName':'Q1'}"), bytes);
        QString error;
        // No spooler is passed, so the pass uses its default one, which runs lp.
        const QJsonObject result = dispatchPrintSpoolJobs(m_ws, error);
        QCOMPARE(error, QString());
        const QStringList arguments = lp.lpArguments();
        // "raw" asks CUPS to send the data unfiltered, and "--" ends the options, so the word
        // after it is taken as a file whatever it looks like.
        QCOMPARE(arguments.mid(0, 5), (QStringList{QStringLiteral("-d"), QStringLiteral("Q1"), QStringLiteral("-o"),
                                                   QStringLiteral("raw"), QStringLiteral("--")}));
        QCOMPARE(arguments.size(), 6);
        // The descriptor's number depends on what else is open, so just the form is checked.
        QVERIFY2(QRegularExpression(QStringLiteral("^/dev/fd/\\d+$")).match(arguments.last()).hasMatch(),
                 qPrintable(arguments.last()));
        QCOMPARE(readFile(lp.lpFile()), bytes);
        const QJsonObject job = result.value(QLatin1String("dispatchedJobs")).toArray().first().toObject();
        // This layer reports "submitted-to-cups", whereas RecordingSpooler's own status is
        // "submitted".
        QCOMPARE(job.value(QLatin1String("dispatchStatus")).toString(), QStringLiteral("submitted-to-cups"));
        // The id is the word after "request id is"; the file count in brackets is left out.
        QCOMPARE(job.value(QLatin1String("cupsJobId")).toString(), QStringLiteral("Q1-12"));
        const QJsonObject submitted = job.value(QLatin1String("submittedPayload")).toObject();
        // Still the path in processing, where the payload lay when lp read it, although the pair
        // is in done by now.
        QCOMPARE(submitted.value(QLatin1String("path")).toString(), QFileInfo(payload).absoluteFilePath());
        QCOMPARE(submitted.value(QLatin1String("sizeBytes")).toInteger(), bytes.size());
        // The hash is computed here from the test's own bytes, so it confirms the recorded
        // contents independently of the file on disk.
        QCOMPARE(submitted.value(QLatin1String("sha256")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        const QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/done/-dash.pdf.job.json")));
        // CUPS has one id for the job, and the sidecar repeats it under the two general names as
        // well as its own.
        for (const char *key : {"backendJobId", "spoolJobId", "cupsJobId"})
            QCOMPARE(sidecar.value(QLatin1String(key)).toString(), QStringLiteral("Q1-12"));
        QCOMPARE(sidecar.value(QLatin1String("printerName")).toString(), QStringLiteral("Q1"));
        // The members for Windows printing must not appear in the sidecar of a job that went
        // through lp.
        QVERIFY(!sidecar.contains(QLatin1String("windowsDatatype")));
        QVERIFY(!sidecar.contains(QLatin1String("windowsJobId")));

        // lp refuses: the job goes to error with lp's words.
        lp.setLp("", "lp: The printer or class does not exist.\n", 1);
        spool(QStringLiteral("b.pdf"), object("{'printerName':'nowhere'}"));
        const QJsonObject refused = dispatchPrintSpoolJobs(m_ws, error);
        QCOMPARE(error, QString());
        // lp's error output follows the queue name, without its trailing newline.
        QCOMPARE(refused.value(QLatin1String("failedJobs")).toArray().first().toObject().value(QLatin1String("error")).toString(),
                 QStringLiteral("lp could not submit the payload to 'nowhere': lp: The printer or class does not exist."));
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/error"))),
                 (QStringList{QStringLiteral("b.pdf"), QStringLiteral("b.pdf.job.json")}));

        // A queue name that reads as an option never reaches lp.
        lp.setLp("request id is x-1 (1 file(s))\n", "", 0);
        // As the value of -d, "-h" could be taken for an lp option, so the name has to be refused
        // before lp is started.
        spool(QStringLiteral("d.pdf"), object("{'printerName':'-h'}"));
        const QJsonObject optionLike = dispatchPrintSpoolJobs(m_ws, error);
        QCOMPARE(optionLike.value(QLatin1String("failedJobs")).toArray().first().toObject().value(QLatin1String("error")).toString(),
                 QStringLiteral("printer name '-h' is not a valid print queue name."));
        // The recorded arguments are still those of the refused job before, with its queue at
        // index 1. A call for "-h" would have replaced them.
        QCOMPARE(lp.lpArguments().value(1), QStringLiteral("nowhere"));

        // lp missing altogether.
        lp.hide(QStringLiteral("lp"));
        spool(QStringLiteral("c.pdf"), object("{'printerName':'Q1'}"));
        const QJsonObject missing = dispatchPrintSpoolJobs(m_ws, error);
        // An lp that cannot be started is reported on the job, in failedJobs, like any other
        // failed submission.
        QCOMPARE(missing.value(QLatin1String("failedJobs")).toArray().first().toObject().value(QLatin1String("error")).toString(),
                 QStringLiteral("lp could not be started."));
    }

    // The official-driver route through the program into a cups-pdf queue.
    void officialDriverIntoCupsPdf()
    {
        orvo::test::CupsTestServer cups;
        QString error;
        // The CUPS server has to be running before a queue can be added to it; either failure is
        // shown with its own text.
        QVERIFY2(cups.start(error), qPrintable(error));
        QVERIFY2(cups.addQueue(QStringLiteral("orvo-server-pdf"), false, error), qPrintable(error));

        // The process id keeps the job and file names of different test runs apart.
        const QString token = QStringLiteral("orvo-server-%1").arg(QCoreApplication::applicationPid());
        const QString payloadPath = path(QStringLiteral("print-spool/processing/") + token + QStringLiteral(".pdf"));
        // writePdf() does not create folders; it relies on init() having made
        // print-spool/processing.
        QVERIFY(writePdf(payloadPath, QStringLiteral("Quillmark server dispatch")));
        // The PDF is read back into memory before spool() writes the same bytes to the same path.
        // This gives the sidecar the real size, without which the size check would fail.
        spool(token + QStringLiteral(".pdf"),
              object("{'options':{'outputRoute':'official-driver','printer':'orvo-server-pdf'}}"),
              readFile(payloadPath));

        QProcess server;
        // Without --serve the program makes one dispatch pass and exits, so the test can wait for
        // its end and read the whole result from standard output.
        server.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                     {QStringLiteral("--workspace"), m_ws, QStringLiteral("--dispatch-print-spool")});
        QVERIFY(server.waitForFinished(60000));
        const QByteArray out = server.readAllStandardOutput();
        QVERIFY2(server.exitCode() == 0, server.readAllStandardError().constData());
        // CUPS chooses the number, so just the queue name and dash at the start of the id can be
        // checked here.
        QVERIFY(jq(out, QStringLiteral(".dispatchedJobs[0].dispatchStatus == \"submitted-to-cups\" "
                                       "and (.dispatchedJobs[0].cupsJobId | startswith(\"orvo-server-pdf-\"))")));

        const QJsonObject sidecar = readObject(path(QStringLiteral("print-spool/done/") + token + QStringLiteral(".pdf.job.json")));
        const QString requestId = sidecar.value(QLatin1String("cupsJobId")).toString();
        // The full form is the queue name, a dash and digits, with nothing of lp's surrounding
        // text.
        QVERIFY2(QRegularExpression(QStringLiteral("^orvo-server-pdf-\\d+$")).match(requestId).hasMatch(), qPrintable(requestId));
        QCOMPARE(sidecar.value(QLatin1String("backendJobId")).toString(), requestId);
        QCOMPARE(sidecar.value(QLatin1String("spoolJobId")).toString(), requestId);
        QCOMPARE(sidecar.value(QLatin1String("dispatchRoute")).toString(), QStringLiteral("official-driver"));
        QCOMPARE(sidecar.value(QLatin1String("dispatchStatus")).toString(), QStringLiteral("submitted-to-cups"));
        QCOMPARE(sidecar.value(QLatin1String("printerName")).toString(), QStringLiteral("orvo-server-pdf"));
        QVERIFY(!sidecar.contains(QLatin1String("windowsDatatype")));

        QString listing;
        // "submitted-to-cups" says that the job was queued, not that it was printed. Waiting for
        // this id among the completed jobs covers the rest of the way; on failure the listing and
        // the CUPS log are shown.
        QVERIFY2(waitForCompletedCupsJob(QStringLiteral("orvo-server-pdf"), requestId, listing),
                 qPrintable(listing + cups.log()));
    }
};

// The test class is declared in a .cpp file, so moc's output for it is included below; without
// that the code behind Q_OBJECT would not be linked.
ORVO_TEST_MAIN(TestServerDispatch)
#include "tst_server_dispatch.moc"
