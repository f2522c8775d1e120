// One production run from the ticket dialog through the real automation
// server and batch renderer: the render job is rendered and dispatched, the
// queued ticket is refused as no automation job.

#include "production/ProductionTicketDialog.h"
#include "services/PluginCommandFrame.h"
#include "services/ServerWorkspace.h"
#include "services/UsersRoles.h"
#include "tests/support/RecordingPrompter.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelTextObject.h"
#include "model/XmlLabelCreator.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/TestMain.h"

using namespace vestra;

namespace {

// Returns bare file names sorted by name, so callers must prepend the folder to build a path. A
// folder that doesn't exist yet gives an empty list, which lets the wait loop poll for output
// before the server has produced it.
QStringList filesIn(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// Blocks for up to 30 seconds. A program that can't be started also makes waitForFinished() return
// false, so a missing tool aborts the whole test binary through qFatal instead of yielding empty
// output. Only standard output is returned, and a non-zero exit goes unnoticed unless exitCode is
// passed.
QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        qFatal("%s did not finish", qPrintable(program));
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

} // namespace

// The steps form one chain: the paths announced by the dialog's messages name the files the server
// must move, and the checks then read the server's folders, PDF text and log.
class TstProductionRenderRoad : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    // Stays empty: as the sole plugin search path, it keeps plugins installed on the machine out
    // of the run.
    QTemporaryDir mNoPlugins;

private slots:
    void initTestCase()
    {
        // Qt builds its default settings and standard data locations from these two names, so they
        // are set before anything else runs.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        merge::Factory::init();
        ensureUsersRolesStore();
        setPluginSearchPathsOverride({mNoPlugins.path()});
    }

    void renderJobAndTicketThroughServer()
    {
        // A 10-record CSV with a "name" column, merged into a text.
        const QString csv = mDir.filePath("names.csv");
        {
            QFile file(csv);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("name,code\n");
            // One arg() call fills both %1 places, padded to two digits: i = 3 gives "Person
            // 03,C03".
            for (int i = 1; i <= 10; ++i)
                file.write(QStringLiteral("Person %1,C%1\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8());
        }
        using namespace vestra::model;
        Template tmplate(QStringLiteral("Test"), QStringLiteral("ONE-UP"), QStringLiteral("One label"),
                         QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
        FrameRect frame(Distance::mm(80), Distance::mm(30), Distance::mm(2), Distance(), Distance(),
                        QStringLiteral("0"));
        frame.addLayout(Layout(1, 1, Distance::mm(10), Distance::mm(10), Distance(), Distance()));
        tmplate.addFrame(frame);
        Model document;
        document.setTmplate(tmplate);
        auto *text = new ModelTextObject;
        text->setPosition(Distance::mm(4), Distance::mm(4));
        text->setSize(Distance::mm(70), Distance::mm(20));
        text->setFontFamily(QStringLiteral("DejaVu Sans"));
        text->setFontSize(14);
        // Refers to the CSV's header line, so each record prints its own "Person NN", which the
        // PDF check searches for.
        text->setText(QStringLiteral("${name}"));
        document.addObject(text);
        merge::Merge *merge = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        QVERIFY(merge);
        document.setMerge(merge);
        merge->setSource(csv);
        QVERIFY(XmlLabelCreator::writeFile(&document, mDir.filePath("Road label.orvo")));

        QMainWindow window;
        RecordingPrompter prompter;
        auto session = createProductionTicket(&window, &document);
        QVERIFY(session);
        ProductionTicketDialog *d = session->dialog.get();
        d->dataFileEdit->setText(csv);
        // A range inside the ten records, so a slip by one at either end would show up as Person
        // 02 or Person 06.
        d->firstRecordBox->setValue(3);
        d->lastRecordBox->setValue(5);
        d->quantityBox->setValue(1);
        d->requireProofCheck->setChecked(false);
        d->button("Queue Render Job")->click();
        QCOMPARE(prompter.calls.size(), 1);
        QVERIFY2(prompter.calls.last().text.startsWith("Render job queued in:\n"), qPrintable(prompter.calls.last().text));
        // Takes everything after the first line break, which leaves just the path.
        const QString jobPath = prompter.calls.last().text.section('\n', 1);
        d->button("Queue Ticket")->click();
        QCOMPARE(prompter.calls.size(), 2);
        QVERIFY(prompter.calls.last().text.startsWith("Production ticket queued in:\n"));
        const QString ticketPath = prompter.calls.last().text.section('\n', 1);
        const QString ticketCopy = mDir.filePath("ticket-copy.json");
        // Copied before the server starts, because the server moves the queued ticket away; the
        // copy is the reference for the later cmp.
        QVERIFY(QFile::copy(ticketPath, ticketCopy));

        const QString workspace = defaultServerWorkspace();
        QCOMPARE(QFileInfo(jobPath).absolutePath(), workspace + "/automation/incoming");
        QProcess server;
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(QStringLiteral(ORVO_BINARY_DIR "/bin/orvo-label-server"),
                     {"--workspace", workspace, "--watch-hotfolders", "--render-processing", "--dispatch-print-spool",
                      "--batch-executable", QStringLiteral(ORVO_BINARY_DIR "/bin/orvo-label-batch"), "--min-age-ms",
                      "0", "--poll-ms", "100"});
        QVERIFY(server.waitForStarted(10000));
        const QString jobName = QFileInfo(jobPath).fileName();
        const QString ticketName = QFileInfo(ticketPath).fileName();
        QElapsedTimer waited;
        waited.start();
        // All three results are needed, since they arrive separately and stopping the server after
        // the first would cut off the rest. The spool file's name isn't known beforehand, so any
        // *.job.json counts.
        auto finished = [&] {
            return filesIn(workspace + "/automation/done").contains(jobName)
                   && !filesIn(workspace + "/print-spool/done", "*.job.json").isEmpty()
                   && filesIn(workspace + "/automation/error").contains(ticketName);
        };
        // Gives up after 60 seconds or as soon as the server exits. qWait() keeps the event loop
        // running, which QProcess needs to update state(); a plain sleep would miss an early exit.
        while (!finished() && waited.elapsed() < 60000 && server.state() == QProcess::Running)
            QTest::qWait(100);
        // Stored now but asserted only after shutdown: a failing QVERIFY2 returns at once, which
        // would skip the orderly stop and the collected output.
        const bool done = finished();
        server.terminate();
        if (!server.waitForFinished(3000)) {
            server.kill();
            server.waitForFinished(3000);
        }
        const QByteArray serverOutput = server.readAll();
        QVERIFY2(done, serverOutput.constData());

        // Records 3, 4 and 5, in that order, and no other.
        const QStringList pdfs = filesIn(workspace + "/rendered", "*.pdf");
        QCOMPARE(pdfs.size(), 1);
        const QString text3 =
            QString::fromUtf8(run("pdftotext", {"-layout", workspace + "/rendered/" + pdfs.first(), "-"}));
        const qsizetype p3 = text3.indexOf("Person 03"), p4 = text3.indexOf("Person 04"), p5 = text3.indexOf("Person 05");
        // indexOf() gives -1 for a missing name, so this chain proves presence as well as order:
        // without Person 04, p3 < p4 fails.
        QVERIFY2(p3 >= 0 && p3 < p4 && p4 < p5, qPrintable(text3));
        QVERIFY(!text3.contains("Person 02") && !text3.contains("Person 06"));

        const QString sidecar =
            workspace + "/print-spool/done/" + filesIn(workspace + "/print-spool/done", "*.job.json").first();
        // jq ends its output with a newline, hence trimmed().
        QCOMPARE(run("jq", {"-r", ".dispatchStatus", sidecar}).trimmed(), QByteArray("ready-for-rip"));

        // The ticket is no automation job: refused, unchanged.
        int same = -1;
        run("cmp", {workspace + "/automation/error/" + ticketName, ticketCopy}, &same);
        QCOMPARE(same, 0);
        const QByteArray errors = run(
            "jq", {"-r", "select(.eventType==\"server.render\")|.failedJobs[].error", workspace + "/logs/jobs.jsonl"});
        QVERIFY2(errors.contains("unsupported automation job format 'ORVO_PRODUCTION_TICKET'."), errors.constData());
    }
};

ORVO_TEST_MAIN(TstProductionRenderRoad)
#include "tst_production_render_road.moc"
