// The render worker with stand-in batch renderers (shell scripts): the pass,
// its failures, its poll, the one-shot run, the route and the timer.

#include "server/PassRecords.h"
#include "server/RenderJournal.h"
#include "server/RenderWorker.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

using namespace orvo::server;
using namespace orvo::server::test;

// Runs the server's render pass against small shell scripts that take the place of the label
// renderer, and checks what ends up in the workspace folders, the pass result, the state file, the
// log and the render journal. A test writes a script with stub(), drops job files into
// automation/processing, starts a pass by direct call, by poll or through the real server program,
// and then reads the folders and JSON back. init() must run first, since it gives the running test
// its own workspace and the other helpers build their paths from m_ws. Scripts leave their
// arguments in a file beside themselves, which is how a test tells whether a renderer ran at all.
class TestServerRenderWorker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Root of the workspace of the running test or data row. It is set in init(), so it must not
    // be used before that.
    QString m_ws;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    // A stand-in renderer: records its arguments, then runs `body` with the
    // output path in $4.
    QString stub(const QString &name, const QByteArray &body) const
    {
        // The scripts sit in a sibling folder, "<workspace>-stubs", so neither they nor their
        // .args files show up in the workspace folders that the tests list.
        const QString file = m_ws + QStringLiteral("-stubs/") + name;
        // The arguments are written before the body runs, so they are recorded even when the body
        // crashes, hangs or exits early. The single ">" empties the file on each run, so after a
        // pass over several jobs it holds the last run only. The path stands in single quotes in
        // the script and so must not contain one itself.
        const QByteArray script = "#!/bin/sh\n"
                                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
            + (file + QStringLiteral(".args")).toUtf8() + "'\n" + body;
        writeFile(file, script);
        // The file is started directly as a program through its "#!" line, which needs the execute
        // permission.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }

    // Gives one entry for each argument of the last run of the script. An empty list means that
    // the script never ran, which several tests rely on. An argument holding a line break would be
    // split into two entries.
    QStringList stubArguments(const QString &name) const
    {
        const QByteArray text = readFile(m_ws + QStringLiteral("-stubs/") + name + QStringLiteral(".args"));
        QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
        // Text that ends in a line break leaves an empty last entry after the split, and so does
        // empty text. Dropping it turns "a\nb\n" into two entries and "" into none.
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return lines;
    }

    // A failing QVERIFY in here returns from this helper only. The calling test is marked as
    // failed but runs on.
    void job(const QString &name, const QByteArray &content)
    {
        QVERIFY(writeFile(path(QStringLiteral("automation/processing/") + name), content));
    }

    // A sidecar with its payload in print-spool/processing.
    void sidecar(const QString &payloadName)
    {
        const QString payload = path(QStringLiteral("print-spool/processing/") + payloadName);
        QVERIFY(writeFile(payload, "%PDF-1.4\n"));
        // The qualified name is needed: the variable being declared is also called object and
        // would hide the helper function in its own initializer.
        QJsonObject object = orvo::server::test::object("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true}");
        object.insert(QStringLiteral("payloadPath"), payload);
        // The sidecar's name is the full payload name with ".job.json" added, so s.pdf is
        // described by s.pdf.job.json in the same folder.
        QVERIFY(writeFile(payload + QStringLiteral(".job.json"), QJsonDocument(object).toJson()));
    }

private slots:
    void init()
    {
        // The name joins the test function and the data row, with spaces turned into hyphens: the
        // row "silent failure" of childFailures gets "childFailures-silent-failure". Rows
        // therefore never share jobs, logs or journals, although m_dir is shared by the whole run.
        // A test without rows has an empty tag, and its folder name ends in the hyphen.
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                              + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
    }

    void rendersEachJobAndLeavesSidecars()
    {
        // The doubled percent sign is for the shell's printf, which writes a single one, so the
        // output starts with "%PDF-1.4".
        const QString ok = stub(QStringLiteral("ok"), "printf '%%PDF-1.4\\n' > \"$4\"\n");
        // The id holds a space and a slash, neither of which may reach the file name as it is. The
        // output pattern further down expects "Order-12-A".
        job(QStringLiteral("x.json"), json("{'jobId':'Order 12/A'}"));
        // This job has no jobId, so its output has to be named after the job file, "y".
        job(QStringLiteral("y.json"), json("{'template':'t.qmlabel'}"));
        sidecar(QStringLiteral("s.pdf"));
        const QByteArray sidecarBefore = readFile(path(QStringLiteral("print-spool/processing/s.pdf.job.json")));

        QString error;
        const QJsonObject result = renderProcessingJobs(m_ws, ok, error);
        QCOMPARE(error, QString());
        QCOMPARE(result.value(QLatin1String("batchExecutable")).toString(), ok);
        QVERIFY(result.value(QLatin1String("failedJobs")).toArray().isEmpty());
        const QJsonArray rendered = result.value(QLatin1String("renderedJobs")).toArray();
        // The comparison includes the order: results come in the order of the file names, x before
        // y.
        QCOMPARE(values(rendered, "fileName"), (QStringList{QStringLiteral("x.json"), QStringLiteral("y.json")}));
        QCOMPARE(values(rendered, "state"), (QStringList{QStringLiteral("done"), QStringLiteral("done")}));
        QCOMPARE(values(rendered, "worker"), (QStringList{QStringLiteral("batchRender"), QStringLiteral("batchRender")}));
        QCOMPARE(values(rendered, "printSpoolIncoming"),
                 (QStringList{path(QStringLiteral("print-spool/incoming")), path(QStringLiteral("print-spool/incoming"))}));
        QVERIFY(!rendered.first().toObject().value(QLatin1String("renderedAt")).toString().isEmpty());

        // Output names: time stamp, job token (or the file's base name), UUID.
        const QStringList outputs = values(rendered, "renderedOutputPath");
        const QString uuid = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
        // The stamp has eight digits, a T, nine digits and a Z, as in 20250131T081500123Z. The
        // closing "$" makes sure that nothing follows the extension.
        QVERIFY2(QRegularExpression(QStringLiteral("/rendered/\\d{8}T\\d{9}Z-Order-12-A-%1\\.pdf$").arg(uuid))
                     .match(outputs.at(0)).hasMatch(), qPrintable(outputs.at(0)));
        QVERIFY2(QRegularExpression(QStringLiteral("/rendered/\\d{8}T\\d{9}Z-y-%1\\.pdf$").arg(uuid))
                     .match(outputs.at(1)).hasMatch(), qPrintable(outputs.at(1)));
        for (const QString &output : outputs)
            QVERIFY(QFileInfo::exists(output));

        // The six arguments that name the files, then the descriptors of the
        // two folders; the last job's file is named as it was in processing.
        const QStringList arguments = stubArguments(QStringLiteral("ok"));
        // Only y.json can be seen here, because its run overwrote the arguments recorded for
        // x.json.
        QCOMPARE(arguments.mid(0, 6),
                 (QStringList{QStringLiteral("--automation-job"), path(QStringLiteral("automation/processing/y.json")),
                              QStringLiteral("--output"), outputs.at(1), QStringLiteral("--file-spool-dir"),
                              path(QStringLiteral("print-spool/incoming"))}));
        // Six arguments name the files, and two more pairs of option and descriptor number make
        // ten. The numbers at positions 7 and 9 are left unchecked, since they depend on what the
        // process has open.
        QCOMPARE(arguments.size(), 10);
        QCOMPARE(arguments.at(6), QStringLiteral("--output-dir-fd"));
        QCOMPARE(arguments.at(8), QStringLiteral("--file-spool-dir-fd"));
        QCOMPARE(namesIn(path(QStringLiteral("automation/done"))), (QStringList{QStringLiteral("x.json"), QStringLiteral("y.json")}));
        // Comparing the whole content shows that a render pass does not even rewrite a print job
        // that is waiting in processing.
        QCOMPARE(readFile(path(QStringLiteral("print-spool/processing/s.pdf.job.json"))), sidecarBefore);
    }

    // The pictures a successful render left out for their size stay with the
    // rendered job, one line each; the renderer's other lines do not.
    void pictureWarningsKept()
    {
        const QString line = QStringLiteral("Warning: picture \"bomb.png\" (16000 x 16000 pixels) is not shown or "
                                            "printed: it needs 977 MB decoded, and 512 MB of the 512 MB a document may "
                                            "use for pictures are left.");
        // The warning is put between single quotes in the script, so its text may hold double
        // quotes but no apostrophe. An ordinary line goes to the same error stream first, to show
        // that the two are told apart.
        const QString renderer = stub(QStringLiteral("warns"), "echo 'Batch mode.' >&2\necho '" + line.toUtf8()
                                                                    + "' >&2\nprintf '%%PDF-1.4\\n' > \"$4\"\n");
        const QString quiet = stub(QStringLiteral("quiet"), "echo 'Batch mode.' >&2\nprintf '%%PDF-1.4\\n' > \"$4\"\n");
        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        QString error;
        QJsonObject result = renderProcessingJobs(m_ws, renderer, error);
        QCOMPARE(error, QString());
        QJsonArray rendered = result.value(QLatin1String("renderedJobs")).toArray();
        QCOMPARE(rendered.size(), 1);
        // The array must be equal as a whole, so this also proves that "Batch mode." was dropped.
        QCOMPARE(rendered.first().toObject().value(QLatin1String("warnings")).toArray(), QJsonArray{line});

        job(QStringLiteral("b.json"), json("{'jobId':'B'}"));
        // The first job has left processing by now, so this pass handles b.json alone and its
        // result again has one entry.
        result = renderProcessingJobs(m_ws, quiet, error);
        rendered = result.value(QLatin1String("renderedJobs")).toArray();
        QCOMPARE(rendered.size(), 1);
        // Without warnings the key is missing altogether, rather than present with an empty list.
        QVERIFY(!rendered.first().toObject().contains(QLatin1String("warnings")));
    }

    void childFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // What the renderer wrote to its error stream becomes the job's error, trimmed at both
        // ends only. The two spaces before "Error:" stay because they are inside the text, while
        // those at the very end go. The exit code 255 is not mentioned when there is text.
        QTest::newRow("message and code")
            << QByteArray("printf 'partial' > \"$4\"\necho 'Automation job = x' >&2\n"
                          "echo '  Error: could not read automation job template.  ' >&2\nexit 255\n")
            << "Automation job = x\n  Error: could not read automation job template.";
        // Exit code 0 is not enough for success: this body writes no output file, and the job has
        // to fail.
        QTest::newRow("code 0 without output") << QByteArray("exit 0\n") << "batch renderer exited with code 0.";
        // With nothing on the error stream, the message falls back to the exit code. The
        // half-written file must still be removed.
        QTest::newRow("silent failure") << QByteArray("printf 'partial' > \"$4\"\nexit 3\n")
                                        << "batch renderer exited with code 3.";
    }

    void childFailures()
    {
        QFETCH(QByteArray, body);
        const QString failing = stub(QStringLiteral("failing"), body);
        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        QString error;
        const QJsonObject result = renderProcessingJobs(m_ws, failing, error);
        // There are two levels of error. This one belongs to the pass and stays empty, because a
        // failing renderer fails only its job.
        QCOMPARE(error, QString());
        QVERIFY(result.value(QLatin1String("renderedJobs")).toArray().isEmpty());
        const QJsonArray failed = result.value(QLatin1String("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        // From here on this variable hides the helper job(), so no further job file can be written
        // with it in this test.
        const QJsonObject job = failed.first().toObject();
        // QTEST takes the expected value from the data column named "error". It is not the local
        // variable of that name, and the column therefore needs no QFETCH.
        QTEST(job.value(QLatin1String("error")).toString(), "error");
        QCOMPARE(job.value(QLatin1String("state")).toString(), QStringLiteral("error"));
        QCOMPARE(job.value(QLatin1String("batchExecutable")).toString(), failing);
        QVERIFY(!job.value(QLatin1String("failedAt")).toString().isEmpty());
        // A failed job names no output, even in the rows where the script had begun to write one.
        QVERIFY(!job.contains(QLatin1String("renderedOutputPath")));
        QCOMPARE(namesIn(path(QStringLiteral("automation/error"))), QStringList{QStringLiteral("a.json")});
        // No PDF is left behind.
        QVERIFY(namesIn(path(QStringLiteral("rendered"))).isEmpty());
    }

    void crashedChildFails()
    {
        // The shell sends the signal to itself, so the process ends by a crash instead of with an
        // exit code. The file it began beforehand has to go all the same.
        const QString crashing = stub(QStringLiteral("crashing"), "printf 'x' > \"$4\"\nkill -SEGV $$\n");
        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        QString error;
        const QJsonObject result = renderProcessingJobs(m_ws, crashing, error);
        QCOMPARE(error, QString());
        QCOMPARE(result.value(QLatin1String("failedJobs")).toArray().size(), 1);
        QVERIFY(namesIn(path(QStringLiteral("rendered"))).isEmpty());
    }

    void slowChildIsKilled()
    {
        // With exec the sleep takes the place of the shell, so the process that gets killed is the
        // one that sleeps. Without it, killing the shell could leave the sleep running with the
        // inherited output streams still open.
        const QString slow = stub(QStringLiteral("slow"), "printf 'x' > \"$4\"\nexec sleep 30\n");
        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        QString error;
        RenderLimits limits;
        // 300 ms against a sleep of 30 s: the script cannot finish by itself, so the job can only
        // fail through the time limit, and the test stays short.
        limits.finishTimeoutMs = 300;
        limits.killTimeoutMs = 5000;
        const QJsonObject result = renderProcessingJobs(m_ws, slow, error, nullptr, limits);
        QCOMPARE(error, QString());
        QCOMPARE(result.value(QLatin1String("failedJobs")).toArray().size(), 1);
        QCOMPARE(namesIn(path(QStringLiteral("automation/error"))), QStringList{QStringLiteral("a.json")});
        QVERIFY(namesIn(path(QStringLiteral("rendered"))).isEmpty());
    }

    void invalidJobIsNotRendered()
    {
        const QString ok = stub(QStringLiteral("ok"), "printf 'x' > \"$4\"\n");
        // This is valid JSON but an array, so it gets past parsing and is refused for not being an
        // object.
        job(QStringLiteral("b.json"), "[]");
        QString error;
        const QJsonObject result = renderProcessingJobs(m_ws, ok, error);
        QCOMPARE(error, QString());
        const QJsonArray failed = result.value(QLatin1String("failedJobs")).toArray();
        QCOMPARE(values(failed, "error"), QStringList{QStringLiteral("automation processing job must be a JSON object.")});
        // The key is present for a job whose renderer failed, as childFailures checks. Here no
        // renderer was started, so there is none to name.
        QVERIFY(!failed.first().toObject().contains(QLatin1String("batchExecutable")));
        QVERIFY(stubArguments(QStringLiteral("ok")).isEmpty());
        QCOMPARE(namesIn(path(QStringLiteral("automation/error"))), QStringList{QStringLiteral("b.json")});
    }

    void passErrors()
    {
        QString error;
        // Missing executable: tested even without a job.
        const QString missing = m_dir.filePath(QStringLiteral("nowhere/orvo-label-batch"));
        // An empty result together with an error text is how the pass reports that it could not
        // run, as opposed to a result that lists failed jobs.
        QVERIFY(renderProcessingJobs(m_ws, missing, error).isEmpty());
        QCOMPARE(error, QStringLiteral("batch executable not found: %1.").arg(missing));

        // A blank path means the renderer next to the running program.
        error.clear();
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvo-label-batch"));
        // The outcome depends on whether the renderer lies next to the test program, so the
        // message is checked only when it does not. The path itself is checked in either case.
        renderProcessingJobs(m_ws, QStringLiteral("   "), error);
        if (!QFileInfo::exists(beside))
            QCOMPARE(error, QStringLiteral("batch executable not found: %1.").arg(beside));
        QCOMPARE(effectiveBatchExecutable(QStringLiteral("   ")), beside);
        // Only a path made up entirely of blanks counts as missing. Any other is used as given,
        // with its outer spaces kept.
        QCOMPARE(effectiveBatchExecutable(QStringLiteral(" x ")), QStringLiteral(" x "));

        // The folders cannot be made.
        error.clear();
        // The script has to exist, or the pass would end with the missing-executable error instead
        // of the one about folders.
        const QString ok = stub(QStringLiteral("ok"), "exit 0\n");
        QVERIFY(QDir(path(QStringLiteral("rendered"))).removeRecursively() || true);
        // A plain file under the folder's name keeps the folder from being made. It can be written
        // only once the folder is gone, so this check also covers the removal above, whose own
        // result is ignored.
        QVERIFY(writeFile(path(QStringLiteral("rendered")), "in the way"));
        QVERIFY(renderProcessingJobs(m_ws, ok, error).isEmpty());
        QCOMPARE(error, QStringLiteral("could not create render or print-spool directories."));
    }

    // A rendered job that cannot be moved to done stays in processing, held:
    // named once, never rendered again, and the pass goes on. Once the move
    // works it is completed without a render.
    void failingMoveHoldsJob()
    {
        // Each run adds a line to "<script>.runs", where .args would keep the last run only. The
        // number of lines is thus the number of renders over all passes.
        const QString ok = stub(QStringLiteral("ok"), "printf 'x' > \"$4\"\necho \"$2\" >> \"$0.runs\"\n");
        // This job fails before any render and goes to the error folder, which still works. It
        // shows that failed and held jobs are reported apart.
        job(QStringLiteral("a.json"), "[]");
        job(QStringLiteral("b.json"), json("{'jobId':'B'}"));
        job(QStringLiteral("c.json"), json("{'jobId':'C'}"));
        QVERIFY(QDir(path(QStringLiteral("automation/done"))).removeRecursively());
        // A plain file where the done folder belongs makes every move there fail, while rendering
        // itself still works.
        QVERIFY(writeFile(path(QStringLiteral("automation/done")), "in the way"));
        QString error;
        // The poll reports success even though two jobs could not be moved. Held jobs are part of
        // its record, not an error of the pass.
        QVERIFY(runRenderPoll(m_ws, ok, error));
        QCOMPARE(error, QString());
        QJsonObject state = readObject(path(QStringLiteral("server-state.json")));
        QCOMPARE(values(state.value(QLatin1String("failedJobs")).toArray(), "fileName"), QStringList{QStringLiteral("a.json")});
        QCOMPARE(values(state.value(QLatin1String("heldJobs")).toArray(), "jobId"),
                 (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
        const QJsonObject heldB = state.value(QLatin1String("heldJobs")).toArray().first().toObject();
        QCOMPARE(heldB.value(QLatin1String("state")).toString(), QStringLiteral("processing"));
        // Only the start of the message is compared, so it may go on with more text.
        QVERIFY(heldB.value(QLatin1String("error")).toString().startsWith(
            QStringLiteral("could not move automation job '%1' to done.").arg(path(QStringLiteral("automation/processing/b.json")))));
        const QString output = heldB.value(QLatin1String("renderedOutputPath")).toString();
        QVERIFY(QFileInfo::exists(output));

        // Later passes neither render nor name the held jobs again.
        for (int pass = 0; pass < 3; ++pass)
            QVERIFY(runRenderPoll(m_ws, ok, error));
        QCOMPARE(error, QString());
        // One line for b.json and one for c.json after four polls: the three later ones started no
        // renderer.
        QCOMPARE(readFile(ok + QStringLiteral(".runs")).count('\n'), 2);
        // The three later polls also wrote no log line, so jobs that are merely held do not fill
        // the log at every tick.
        QCOMPARE(logEventTypes(m_ws), QStringList{QStringLiteral("server.render")});

        QVERIFY(QFile::remove(path(QStringLiteral("automation/done"))));
        QVERIFY(QDir().mkdir(path(QStringLiteral("automation/done"))));
        QVERIFY(runRenderPoll(m_ws, ok, error));
        // Still two lines, although this poll completes both jobs: making the folder usable again
        // was all they needed.
        QCOMPARE(readFile(ok + QStringLiteral(".runs")).count('\n'), 2);
        QCOMPARE(namesIn(path(QStringLiteral("automation/done"))), (QStringList{QStringLiteral("b.json"), QStringLiteral("c.json")}));
        state = readObject(path(QStringLiteral("server-state.json")));
        QCOMPARE(values(state.value(QLatin1String("renderedJobs")).toArray(), "jobId"),
                 (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
        // The path recorded while the job was held must be the one reported now, which shows that
        // the first render's output was used.
        QCOMPARE(state.value(QLatin1String("renderedJobs")).toArray().first().toObject().value(QLatin1String("renderedOutputPath")).toString(),
                 output);
        QVERIFY(!state.contains(QLatin1String("heldJobs")));
        // The journal file is removed once it has no job left to remember.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("logs/render-journal.json"))));
    }

    // A render that was under way when the server ended: the journal names
    // its output; when a spool sidecar names that output as its source and
    // the job as its automation job, the job is completed without a render,
    // otherwise it is rendered anew. An entry naming another job's output
    // never completes this job and never removes that output.
    void journalAfterInterruptedRender_data()
    {
        // spoolState is the print-spool folder that gets a sidecar, or empty for none. sameFile
        // tells whether the job file is still the one the journal saw. outputJob goes into the
        // output's file name, and sidecarJob into the sidecar as its automation job.
        QTest::addColumn<QString>("spoolState");
        QTest::addColumn<bool>("sameFile");
        QTest::addColumn<QString>("outputJob");
        QTest::addColumn<QString>("sidecarJob");
        QTest::addColumn<bool>("rendersAgain");
        QTest::addColumn<bool>("outputKept");
        QTest::newRow("spooled, still incoming") << QStringLiteral("incoming") << true << "A" << "A" << false << true;
        // A sidecar that has already moved on to done is as good as one still in incoming. Looking
        // at incoming alone would print the label twice.
        QTest::newRow("spooled, dispatched since") << QStringLiteral("done") << true << "A" << "A" << false << true;
        QTest::newRow("not spooled") << QString() << true << "A" << "A" << true << false;
        // The name matches, but the identity in the journal does not, so the new job must not be
        // taken for the old one.
        QTest::newRow("new file under the old name") << QStringLiteral("incoming") << false << "A" << "A" << true << true;
        QTest::newRow("spooled output of another job") << QStringLiteral("incoming") << true << "B" << "B" << true << true;
        QTest::newRow("sidecar of another job") << QStringLiteral("incoming") << true << "A" << "B" << true << false;
        // Job "A" owns no output of job "A-B", spooled or not.
        QTest::newRow("output of job A-B, spooled") << QStringLiteral("incoming") << true << "A-B" << "A-B" << true << true;
        // No sidecar is written in this row, so its sidecarJob has no effect.
        QTest::newRow("output of job A-B, not spooled") << QString() << true << "A-B" << "A" << true << true;
    }

    void journalAfterInterruptedRender()
    {
        QFETCH(QString, spoolState);
        QFETCH(bool, sameFile);
        QFETCH(QString, outputJob);
        QFETCH(QString, sidecarJob);
        QFETCH(bool, rendersAgain);
        QFETCH(bool, outputKept);
        const QString ok = stub(QStringLiteral("ok"), "printf 'x' > \"$4\"\n");
        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        const QString jobPath = path(QStringLiteral("automation/processing/a.json"));
        const QString output =
            path(QStringLiteral("rendered/20250131T081500123Z-%1-3f2b8c1e-5d4a-4e6b-9c7d-0a1b2c3d4e5f.pdf").arg(outputJob));
        QVERIFY(writeFile(output, "partial"));
        QJsonObject entry;
        entry.insert(QStringLiteral("fileName"), QStringLiteral("a.json"));
        // The identity must be taken while the first job file is still in place. The rows with a
        // new file replace it further down, after the journal has been written.
        entry.insert(QStringLiteral("identity"), RenderJournal::identityOf(jobPath));
        entry.insert(QStringLiteral("jobId"), QStringLiteral("A"));
        entry.insert(QStringLiteral("outputPath"), output);
        // This state marks a render that had begun and whose end was never recorded.
        entry.insert(QStringLiteral("state"), QStringLiteral("rendering"));
        entry.insert(QStringLiteral("startedAt"), utcNowText());
        QJsonObject journal;
        journal.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_RENDER_JOURNAL"));
        journal.insert(QStringLiteral("jobs"), QJsonArray{entry});
        QVERIFY(writeFile(path(QStringLiteral("logs/render-journal.json")), QJsonDocument(journal).toJson()));
        if (!spoolState.isEmpty()) {
            const QString sidecar = path(QStringLiteral("print-spool/%1/s.pdf.job.json").arg(spoolState));
            QJsonObject object = orvo::server::test::object("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true}");
            // The sidecar is tied to the render by two values, this source path and the automation
            // job id in the options. The rows vary the id to show that the path alone is not
            // enough.
            object.insert(QStringLiteral("sourcePath"), output);
            QJsonObject options;
            options.insert(QStringLiteral("automationJobId"), sidecarJob);
            object.insert(QStringLiteral("options"), options);
            QVERIFY(writeFile(sidecar, QJsonDocument(object).toJson()));
        }
        if (!sameFile) {
            // Another job dropped under the name after the first was taken away.
            QVERIFY(QFile::remove(jobPath));
            job(QStringLiteral("a.json"), json("{'jobId':'A2'}"));
        }

        QString error;
        // The pass is called directly instead of through runRenderPoll, so the journal can be
        // examined before the result is recorded.
        const QJsonObject result = renderProcessingJobs(m_ws, ok, error);
        QCOMPARE(error, QString());
        QCOMPARE(stubArguments(QStringLiteral("ok")).isEmpty(), !rendersAgain);
        const QJsonArray rendered = result.value(QLatin1String("renderedJobs")).toArray();
        // Either way the job counts as rendered once. Only alreadySpooled tells the two cases
        // apart, and when that key is missing it reads as false.
        QCOMPARE(rendered.size(), 1);
        QCOMPARE(rendered.first().toObject().value(QLatin1String("alreadySpooled")).toBool(), !rendersAgain);
        QCOMPARE(namesIn(path(QStringLiteral("automation/done"))), QStringList{QStringLiteral("a.json")});
        // The stale output of a render that never spooled is removed.
        QCOMPARE(QFileInfo::exists(output), outputKept);
        // Nothing is under way; the archived job waits in the journal for
        // the record of the pass, which forgets it.
        QCOMPARE(readObject(path(QStringLiteral("logs/render-journal.json"))).value(QLatin1String("jobs")).toArray(),
                 QJsonArray());
        QString recordError;
        QVERIFY(!renderOperationState(m_ws, result, recordError).isEmpty());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("logs/render-journal.json"))));
    }

    // A journal that cannot be read stops the render pass before any render.
    void unreadableJournalStopsPass()
    {
        const QString ok = stub(QStringLiteral("ok"), "printf 'x' > \"$4\"\n");
        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        // The text breaks off inside an object, so it cannot be parsed as JSON. That must not be
        // treated like a missing journal, or a job that was already spooled could be rendered and
        // printed again.
        QVERIFY(writeFile(path(QStringLiteral("logs/render-journal.json")), "{ not json"));
        QString error;
        QVERIFY(renderProcessingJobs(m_ws, ok, error).isEmpty());
        // The message names the file and what the operator can do.
        QVERIFY2(error.startsWith(QStringLiteral("could not read render journal '%1'.").arg(path(QStringLiteral("logs/render-journal.json")))),
                 qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("remove the file")), qPrintable(error));
        QVERIFY(stubArguments(QStringLiteral("ok")).isEmpty());
        // The job has to stay in processing and not go to error, so that it can be rendered once
        // the journal is dealt with.
        QCOMPARE(namesIn(path(QStringLiteral("automation/processing"))), QStringList{QStringLiteral("a.json")});
    }

    void pollNeedsAutomationWork()
    {
        // Only a sidecar: nothing runs, not even the executable test.
        sidecar(QStringLiteral("s.pdf"));
        QString error;
        // The executable does not exist, so an empty error proves that the poll returned before
        // looking for it.
        QVERIFY(runRenderPoll(m_ws, m_dir.filePath(QStringLiteral("missing")), error));
        QCOMPARE(error, QString());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("server-state.json"))));

        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        const QString ok = stub(QStringLiteral("ok"), "printf 'x' > \"$4\"\n");
        QVERIFY(runRenderPoll(m_ws, ok, error));
        const QJsonObject state = readObject(path(QStringLiteral("server-state.json")));
        QCOMPARE(state.value(QLatin1String("mode")).toString(), QStringLiteral("render"));
        QCOMPARE(state.value(QLatin1String("batchExecutable")).toString(), ok);
        QCOMPARE(values(state.value(QLatin1String("renderedJobs")).toArray(), "jobId"), QStringList{QStringLiteral("A")});
        // Exactly one log line after two polls: the first, which found only a sidecar, logged
        // nothing.
        QCOMPARE(logEventTypes(m_ws), QStringList{QStringLiteral("server.render")});
    }

    void oneShotAndRoute()
    {
        const QString ok = stub(QStringLiteral("ok"), "printf 'x' > \"$4\"\n");
        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        QProcess process;
        process.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("--workspace"), m_ws,
                                                             QStringLiteral("--render-processing"),
                                                             QStringLiteral("--batch-executable"), ok});
        QVERIFY(process.waitForFinished(20000));
        // The program renders, writes the state as JSON to its output and ends by itself, which is
        // why waiting for the process is enough.
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(jq(process.readAllStandardOutput(), QStringLiteral(
            ".mode == \"render\" and .worker == \"batchRender\" and (.renderedJobs | length) == 1 "
            "and .failedJobs == [] and .batchExecutable == \"%1\"").arg(ok)));
        QCOMPARE(logEventTypes(m_ws), QStringList{QStringLiteral("server.render")});

        // A one-shot render that cannot run ends with the error line and records nothing.
        const QString missing = m_dir.filePath(QStringLiteral("missing"));
        process.start(QStringLiteral(ORVO_SERVER_PROGRAM), {QStringLiteral("--workspace"), m_ws,
                                                             QStringLiteral("--render-processing"),
                                                             QStringLiteral("--batch-executable"), missing});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 255);
        QCOMPARE(process.readAllStandardError().trimmed(),
                 QStringLiteral("Error: \"batch executable not found: %1.\"").arg(missing).toUtf8());
        // The count is still one, from the successful run before.
        QCOMPARE(logEventTypes(m_ws).size(), 1);

        // The route runs the renderer the server was started with, also without work.
        ServerProcess server;
        // Port 0 lets the system choose a free port, so test runs do not get in each other's way.
        QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--batch-executable"), ok}));
        // The one-shot run has already taken a.json, so nothing is left to render. Unlike the
        // poll, the route still runs a full pass and logs it.
        HttpAnswer answer = server.post(QStringLiteral("/automation/jobs/render"));
        QCOMPARE(answer.status, 200);
        QVERIFY(jq(answer.body, QStringLiteral(".mode == \"render\" and .renderedJobs == [] and .failedJobs == [] "
                                               "and .batchExecutable == \"%1\"").arg(ok)));
        QCOMPARE(logEventTypes(m_ws).constLast(), QStringLiteral("server.render"));
        server.stop();

        ServerProcess refusing;
        // The server starts even though its renderer is missing. The fault shows only when a pass
        // is requested, as status 500 with the message of the pass.
        QVERIFY(refusing.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--batch-executable"), missing}));
        answer = refusing.post(QStringLiteral("/automation/jobs/render"));
        QCOMPARE(answer.status, 500);
        QCOMPARE(answer.object().value(QLatin1String("error")).toString(),
                 QStringLiteral("batch executable not found: %1.").arg(missing));
    }

    // The render timer: a failing pass is reported once, the server keeps
    // serving, and a later pass renders once the renderer is there.
    void timerKeepsServingAfterError()
    {
        // Nothing exists at this path when the server starts, so its first passes have to fail.
        const QString later = m_dir.filePath(QStringLiteral("later"));
        job(QStringLiteral("a.json"), json("{'jobId':'A'}"));
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--render-processing"), QStringLiteral("--render-ms"),
                              QStringLiteral("20"), QStringLiteral("--batch-executable"), later}));
        QVERIFY(jq(compactJson(server.startState()), QStringLiteral(
            ".renderWorker == true and .renderMs == 20 and .worker == \"batchRender\" "
            "and .batchExecutable == \"%1\" and .dispatchWorker == false and (has(\"dispatchMs\") | not)").arg(later)));
        QTRY_VERIFY_WITH_TIMEOUT(logEventTypes(m_ws).contains(QStringLiteral("server.workerError")), 10000);
        // At one pass every 20 ms this leaves time for about 25 more failing passes, so an error
        // logged per pass would clearly show in the count below.
        QThread::msleep(500);
        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
        QCOMPARE(logEventTypes(m_ws).count(QStringLiteral("server.workerError")), 1);
        // The worker error is still the last line of the log, so neither the repeated passes nor
        // the health request added one after it.
        const QJsonObject errorLine = logLines(m_ws).constLast();
        QCOMPARE(errorLine.value(QLatin1String("worker")).toString(), QStringLiteral("batchRender"));
        QCOMPARE(errorLine.value(QLatin1String("error")).toString(),
                 QStringLiteral("batch executable not found: %1.").arg(later));

        // The script is finished and made executable under another name and then renamed into
        // place, so the timer cannot start a half-written file. It keeps recording its arguments
        // under the old name, because that path is written into it.
        QVERIFY(QFile::rename(stub(QStringLiteral("ok"), "printf 'x' > \"$4\"\n"), later));
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/done"))).contains(QStringLiteral("a.json")), 10000);
        // The pass is logged after the job has been moved, so finding the file in done does not
        // mean that the log line is there yet. It needs a wait of its own.
        QTRY_VERIFY_WITH_TIMEOUT(logEventTypes(m_ws).contains(QStringLiteral("server.render")), 5000);
        QVERIFY(server.running());
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a source file and
// not in a header. Its generated code needs the full class definition above it.
ORVO_TEST_MAIN(TestServerRenderWorker)
#include "tst_server_render_worker.moc"
