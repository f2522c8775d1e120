// The queue audit against real components: lpstat asking a private cupsd, and
// a job that the real server (one-shot modes) and batch renderer carry into
// the print spool, where the audit's operations move it before the server
// dispatches it.

#include "production/ProductionQueueAudit.h"
#include "production/ProductionQueueAuditDialog.h"
#include "production/ProductionQueueOperations.h"
#include "production/ProductionWorkspace.h"
#include "tests/support/CupsTestServer.h"
#include "tests/support/MergeLabelProject.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace vestra;

namespace {

// Both programs are taken from the build tree. ORVO_BINARY_DIR is a string literal joined to the
// rest at compile time, so the two executables must be built before the test runs.
const QString kServer = QStringLiteral(ORVO_BINARY_DIR "/bin/orvo-label-server");
const QString kBatch = QStringLiteral(ORVO_BINARY_DIR "/bin/orvo-label-batch");

// Runs one one-shot mode of the server on the workspace; its output on failure.
QString runServer(const QString &workspace, const QStringList &mode)
{
    QProcess server;
    // With both channels merged, the one readAll() below returns what the server wrote to standard
    // error as well as to standard output.
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(kServer, QStringList{QStringLiteral("--workspace"), workspace, QStringLiteral("--min-age-ms"),
                                      QStringLiteral("0")}
                              + mode);
    // waitForFinished() also returns false when the program could not be started, so a missing
    // executable gives the same text as a run of more than two minutes.
    if (!server.waitForFinished(120000))
        return QStringLiteral("server did not finish");
    // exitCode() has no meaning after a crash, so exitStatus() is asked first.
    if (server.exitStatus() != QProcess::NormalExit || server.exitCode() != 0)
        return QStringLiteral("exit %1: ").arg(server.exitCode()) + QString::fromLocal8Bit(server.readAll());
    return QString();
}

// Name order puts x.pdf directly before x.pdf.job.json, because a name sorts before a longer one
// that begins with it; the pair check in serverCarriesMovedJob() needs this. Hidden files are
// listed too, so a leftover temporary file would upset the comparisons.
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A file that cannot be read and a text that is not a JSON object both give an empty object. The
// mistake then shows at the caller, where the expected key is missing.
QJsonObject readObject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

// initTestCase() starts one cupsd for the whole class, and printerChecksAgainstCupsd() reads its
// state. serverCarriesMovedJob() makes its own workspace and runs claim, render, audit dialog,
// second claim and dispatch in that order; each stage works on the files the previous one left, so
// none can be skipped or swapped.
class TestProductionQueueAuditRoad : public QObject
{
    Q_OBJECT

    orvo::test::CupsTestServer mCups;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
        // The permission check is shared by the whole process. This one grants what it is asked
        // without a question on screen, until cleanupTestCase() puts an empty function back.
        setProductionPermissionCheck([](QWidget *, const QString &, const QString &) { return true; });
        QString error;
        QVERIFY2(mCups.start(error), qPrintable(error));
        QVERIFY2(mCups.addQueue(QStringLiteral("quill-audit-pdf"), true, error), qPrintable(error + mCups.log()));
    }

    void cleanupTestCase()
    {
        setProductionPermissionCheck({});
        mCups.stop();
    }

    void printerChecksAgainstCupsd()
    {
        const QList<PrinterStatusRow> rows = probePrinterStatus();
        // The rows are read by position below. The last one is expected to have printed nothing
        // and still to count as OK, with a placeholder as its output.
        QCOMPARE(rows.size(), 4);
        for (const PrinterStatusRow &row : rows)
            QVERIFY2(row.status == QLatin1String("OK"), qPrintable(row.check + ": " + row.status + " " + row.output));
        QVERIFY2(rows.at(0).output.contains(QLatin1String("quill-audit-pdf")), qPrintable(rows.at(0).output));
        QVERIFY2(rows.at(1).output.contains(QLatin1String("quill-audit-pdf")), qPrintable(rows.at(1).output));
        QVERIFY2(rows.at(2).output.contains(QLatin1String("cups-pdf:/")), qPrintable(rows.at(2).output));
        QCOMPARE(rows.at(3).output, QStringLiteral("(no output)"));
    }

    void serverCarriesMovedJob()
    {
        QTemporaryDir dir;
        const QString ws = dir.filePath(QStringLiteral("ws"));
        const QString project = dir.filePath(QStringLiteral("label.qmlabel"));
        QVERIFY(orvo::test::writeMergeLabelProject(project));
        QDir().mkpath(ws + QStringLiteral("/automation/incoming"));
        const QJsonObject job{{"format", "ORVO_AUTOMATION_JOB"}, {"schemaVersion", "1.0"}, {"jobId", "Order 5"},
                              {"template", project},           {"printer", "P1"},        {"quantity", 1},
                              {"data", QJsonArray{QJsonObject{{"name", "Widget"}}}}, {"outputRoute", "orvo-rip"}};
        {
            // The inner scope closes the file before the server starts, so the whole JSON text is
            // on disk when the job is claimed.
            QFile file(ws + QStringLiteral("/automation/incoming/order-5.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(job).toJson());
        }
        QString failure = runServer(ws, {QStringLiteral("--claim-incoming")});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        failure = runServer(ws, {QStringLiteral("--render-processing"), QStringLiteral("--batch-executable"), kBatch});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // A pair <x>.pdf + <x>.pdf.job.json in print-spool/incoming.
        const QString incoming = ws + QStringLiteral("/print-spool/incoming");
        const QStringList pair = namesIn(incoming);
        QCOMPARE(pair.size(), 2);
        QVERIFY2(pair.at(0).endsWith(QLatin1String(".pdf")) && pair.at(1) == pair.at(0) + ".job.json",
                 qPrintable(pair.join(' ')));
        const QString sidecarPath = incoming + '/' + pair.at(1);
        // The payload path is absolute, so a move between folders has to rewrite it. After Pause
        // and Resume it must be back at this value.
        QCOMPARE(readObject(sidecarPath).value("payloadPath").toString(), incoming + '/' + pair.at(0));

        // The audit dialog lists it; Priority, Pause and Resume through its buttons.
        RecordingPrompter prompter;
        prompter.answerPath(ws);
        // A failed QVERIFY or QCOMPARE returns without a value, which a lambda returning int does
        // not allow. The inner void lambda takes that return, and the outer one still ends the
        // dialog with Rejected.
        prompter.answerDialog([&](QDialog *dialog) {
            [&] {
                auto *jobs = dialog->findChild<QTableWidget *>("jobsTable");
                // Looks for the row anew by queue key and sidecar ending. A remembered row number
                // could point at another job once an operation has moved files.
                auto select = [&](const QString &queue) {
                    for (int r = 0; r < jobs->rowCount(); ++r) {
                        if (jobs->item(r, 0)->text() == queue && jobs->item(r, 3)->text().endsWith(".pdf.job.json")) {
                            jobs->setCurrentCell(r, 0);
                            return true;
                        }
                    }
                    return false;
                };
                auto click = [&](const char *name) { dialog->findChild<QPushButton *>(name)->click(); };
                auto *printers = dialog->findChild<QTableWidget *>("printerStatusTable");
                QCOMPARE(printers->rowCount(), 4);
                for (int r = 0; r < 4; ++r)
                    QCOMPARE(printers->item(r, 1)->text(), QStringLiteral("OK"));

                QVERIFY(select("print-spool.incoming"));
                click("priorityButton");
                QVERIFY(select("print-spool.incoming"));
                // The reason must be set before the click: click() runs the whole Pause, question
                // included, before it returns.
                prompter.answerText(QStringLiteral("paper change"));
                click("pauseButton");
                QCOMPARE(namesIn(ws + "/print-spool/hold"), pair);
                QVERIFY(select("print-spool.hold"));
                click("resumeButton");
                QCOMPARE(namesIn(incoming), pair);
                QVERIFY(select("print-spool.incoming"));
                dialog->grab().save(QStringLiteral(ORVO_BINARY_DIR "/production-queue-audit-road.png"));
            }();
            return int(QDialog::Rejected);
        });
        toolsProductionQueueAudit(nullptr);
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        // A refused or failed operation would show up here as a recorded message. value(0) copes
        // with an empty list, as the failure text may be built even when the check holds.
        QVERIFY2(prompter.callsOf("message").isEmpty(), qPrintable(prompter.callsOf("message").value(0).text));

        // One sidecar carries the traces of the three clicks: the priority, the pause reason,
        // which Resume leaves in place, and the time of resuming.
        const QJsonObject resumed = readObject(sidecarPath);
        QCOMPARE(resumed.value("priority").toString(), QStringLiteral("high"));
        QCOMPARE(resumed.value("pauseReason").toString(), QStringLiteral("paper change"));
        QVERIFY(resumed.contains("resumedAt"));
        QCOMPARE(resumed.value("payloadPath").toString(), incoming + '/' + pair.at(0));

        // The server takes it from there.
        failure = runServer(ws, {QStringLiteral("--claim-incoming")});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        failure = runServer(ws, {QStringLiteral("--dispatch-print-spool")});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString done = ws + QStringLiteral("/print-spool/done");
        // The done folder holds the payload as well, so the sidecars are picked out by their
        // ending. Their name is not assumed to be the one from incoming.
        const QStringList finished = namesIn(done).filter(QStringLiteral(".job.json"));
        QCOMPARE(finished.size(), 1);
        const QJsonObject dispatched = readObject(done + '/' + finished.first());
        QCOMPARE(dispatched.value("dispatchStatus").toString(), QStringLiteral("ready-for-rip"));
        // The path must lead to a real file and that file must lie in done; a path left over from
        // an earlier folder would fail here.
        QVERIFY(QFileInfo::exists(dispatched.value("payloadPath").toString()));
        QCOMPARE(QFileInfo(dispatched.value("payloadPath").toString()).absolutePath(), done);

        // The operator lines stand in the server's log among its own events.
        QFile log(ws + QStringLiteral("/logs/jobs.jsonl"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QStringList actions;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            // The text ends with a newline, so the split leaves an empty last piece, which is let
            // through. A line with content that does not parse as an object fails.
            QVERIFY(line.isEmpty() || !entry.isEmpty());
            if (entry.contains("action"))
                actions << entry.value("action").toString();
        }
        // The list has the order of the clicks. Note that the log says "prioritize" where the
        // button and the operation say priority.
        QCOMPARE(actions, (QStringList{"prioritize", "pause", "resume"}));
    }
};

ORVO_TEST_MAIN(TestProductionQueueAuditRoad)
#include "tst_production_queue_audit_road.moc"
