// What the render worker and the real batch renderer write stays inside the
// workspace and nothing half-written stays behind: a workspace folder swapped
// for a link over and over while jobs render never receives a file, a link
// planted in place of one of the renderer's own files is never followed, and
// a render stopped or killed leaves no temporary file, at the stop or at the
// next start.

#include "server/JobLog.h"
#include "server/RenderJournal.h"
#include "server/RenderWorker.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/LinkPlanting.h"
#include "tests/support/MergeLabelProject.h"
#include "tests/support/TestMain.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <thread>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

// Every file below `folder`, hidden ones included, as paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
            files.append(QDir(folder).relativeFilePath(it.filePath()));
    }
    files.sort();
    return files;
}

// What a renderer leaves when it is stopped while writing: hidden or ".tmp" files.
QStringList temporaries(const QString &folder)
{
    QStringList found;
    for (const QString &name : namesIn(folder)) {
        if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1String(".tmp")))
            found.append(name);
    }
    return found;
}

// The symbolic links in `folder`.
QStringList linksIn(const QString &folder)
{
    QStringList links;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (info.isSymLink())
            links.append(info.fileName());
    }
    return links;
}

} // namespace

class TestServerRenderFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;
    QString m_outside;
    QString m_project;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    void job(const QString &name, const QString &jobId, int quantity)
    {
        QJsonObject job = object("{'format':'ORVO_AUTOMATION_JOB','printer':'P1','data':[{'name':'Widget'}]}");
        job.insert(QStringLiteral("jobId"), jobId);
        job.insert(QStringLiteral("quantity"), quantity);
        job.insert(QStringLiteral("template"), m_project);
        QVERIFY(writeFile(path(QStringLiteral("automation/processing/") + name), QJsonDocument(job).toJson()));
    }

    QStringList renderArguments() const
    {
        return {QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                QStringLiteral("0"), QStringLiteral("--render-processing"), QStringLiteral("--render-ms"),
                QStringLiteral("50"), QStringLiteral("--batch-executable"), QStringLiteral(ORVO_BATCH_PROGRAM)};
    }

    // Waits until the renderer is writing its temporary PDF in rendered/.
    bool renderUnderWay() const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            for (const QString &name : temporaries(path(QStringLiteral("rendered")))) {
                if (QFileInfo(path(QStringLiteral("rendered/")) + name).size() > 0)
                    return true;
            }
            QThread::msleep(5);
        }
        return false;
    }

private slots:
    void init()
    {
        const QString base = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                                            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        m_ws = base + QStringLiteral("/ws");
        m_outside = base + QStringLiteral("/outside");
        m_project = base + QStringLiteral("/label.qmlabel");
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
        QVERIFY(QDir().mkpath(m_outside));
        QVERIFY(orvo::test::writeMergeLabelProject(m_project));
    }

    // Another user of the workspace exchanges one of its folders with a link
    // to a folder outside, over and over, while the real renderer renders:
    // nothing lands outside, a swapped folder is refused, every job reported
    // rendered has its PDF and its one spool pair in the workspace, and a
    // refused job leaves nothing behind.
    void folderSwappedDuringRenders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("rendered") << QStringLiteral("rendered");
        QTest::newRow("spool incoming") << QStringLiteral("print-spool/incoming");
        QTest::newRow("spool") << QStringLiteral("print-spool");
        QTest::newRow("logs") << QStringLiteral("logs");
    }

    void folderSwappedDuringRenders()
    {
        QFETCH(QString, folder);
        const int jobs = 6;
        for (int i = 0; i < jobs; ++i)
            job(QStringLiteral("J%1.json").arg(i), QStringLiteral("J%1").arg(i), 1);
        // The outside folder looks like the one it stands in for, so that
        // whatever is written through the link would succeed.
        if (folder == QLatin1String("print-spool")) {
            for (const char *state : {"incoming", "processing", "done", "error", "hold", "deleted"})
                QVERIFY(QDir(m_outside).mkpath(QLatin1String(state)));
        }
        const QByteArray swapped = QFile::encodeName(path(folder));
        const QByteArray link = QFile::encodeName(QFileInfo(path(folder)).absolutePath() + QStringLiteral("/.swap"));
        QVERIFY(QFile::link(m_outside, QString::fromUtf8(link)));

        std::atomic<bool> stop{false};
        std::atomic<int> exchanges{0};
        std::thread swapper([&] {
            while (!stop.load()) {
                if (::renameat2(AT_FDCWD, swapped.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0)
                    ++exchanges;
                std::this_thread::yield();
            }
        });
        QJsonArray rendered;
        QJsonArray failed;
        int refusedPasses = 0;
        int logLines = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 6000 && !namesIn(path(QStringLiteral("automation/processing"))).isEmpty()) {
            QString error;
            QJsonObject before;
            QJsonObject result = renderProcessingJobs(m_ws, QStringLiteral(ORVO_BATCH_PROGRAM), error, &before);
            if (!error.isEmpty()) {
                result = before;
                ++refusedPasses;
            }
            for (const QJsonValue &done : result.value(QLatin1String("renderedJobs")).toArray())
                rendered.append(done);
            for (const QJsonValue &refused : result.value(QLatin1String("failedJobs")).toArray())
                failed.append(refused);
            // The pass is recorded as the server records it, a few times over
            // so that some lines meet the folder in its place.
            QJsonObject record = result;
            record.insert(QStringLiteral("mode"), QStringLiteral("render"));
            for (int attempt = 0; attempt < 20; ++attempt) {
                QString logError;
                if (appendJobLog(m_ws, record, QStringLiteral("server.render"), logError))
                    ++logLines;
                // The workspace lock lies in logs/ as well.
                QString lockError;
                lockWorkspace(m_ws, lockError);
            }
        }
        stop = true;
        swapper.join();
        // Back the right way round.
        if (QFileInfo(QString::fromUtf8(swapped)).isSymLink())
            QCOMPARE(::renameat2(AT_FDCWD, swapped.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE), 0);
        QVERIFY(QFile::remove(QString::fromUtf8(link)));
        qInfo() << exchanges.load() << "exchanges," << rendered.size() << "rendered," << failed.size() << "refused,"
                << refusedPasses << "passes refused," << logLines << "log lines";
        QVERIFY(exchanges.load() > 10);
        QVERIFY(rendered.size() + failed.size() > 0);

        QCOMPARE(filesBelow(m_outside), QStringList());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("logs/server.lock"))));
        QCOMPARE(temporaries(path(QStringLiteral("rendered"))), QStringList());
        QCOMPARE(temporaries(path(QStringLiteral("print-spool/incoming"))), QStringList());

        // Each rendered job: its PDF where the record says, and one spool pair.
        QStringList sources;
        for (const QString &sidecar : namesIn(path(QStringLiteral("print-spool/incoming"))).filter(QRegularExpression(QStringLiteral("\\.job\\.json$")))) {
            const QJsonObject object = readObject(path(QStringLiteral("print-spool/incoming/")) + sidecar);
            sources.append(object.value(QLatin1String("sourcePath")).toString());
            const QString payload = object.value(QLatin1String("payloadPath")).toString();
            QCOMPARE(QFileInfo(payload).absolutePath(), path(QStringLiteral("print-spool/incoming")));
            QVERIFY2(QFileInfo(payload).isFile(), qPrintable(payload));
        }
        for (const QJsonValue &value : std::as_const(rendered)) {
            const QString output = value.toObject().value(QLatin1String("renderedOutputPath")).toString();
            QVERIFY2(readFile(output).startsWith("%PDF-"), qPrintable(output));
            QCOMPARE(sources.count(output), 1);
        }
        QCOMPARE(sources.size(), rendered.size());
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))).size(), rendered.size());
        // A refused job names the folder.
        for (const QJsonValue &value : std::as_const(failed)) {
            const QString message = value.toObject().value(QLatin1String("error")).toString();
            QVERIFY2(message.contains(QDir::toNativeSeparators(path(folder))), qPrintable(message));
        }
        QCOMPARE(namesIn(path(QStringLiteral("automation/done"))).size(), rendered.size());
        // Every line recorded is in the workspace's log (the pass adds its
        // own lines for jobs a refused record left unnamed).
        QVERIFY(orvo::server::test::logLines(m_ws).size() >= logLines);
    }

    // A separate process puts links to files outside the workspace in place
    // of the renderer's own files as soon as each appears, job after job,
    // while the server renders them: nothing outside is opened, read or
    // changed; a job whose file was taken goes to error naming the name,
    // with nothing spooled; a job reported rendered has its PDF and a spool
    // payload that is a copy of it; no link and no temporary file is left.
    void linksPlantedAtRendererFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("takenFolder");
        QTest::newRow("hidden temporary PDF") << QStringLiteral("temp") << QStringLiteral("rendered");
        QTest::newRow("finished PDF before the spool copy") << QStringLiteral("final") << QStringLiteral("rendered");
        QTest::newRow("spool description temporary") << QStringLiteral("sidecar") << QStringLiteral("print-spool/incoming");
    }

    void linksPlantedAtRendererFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, takenFolder);
        const int jobs = 5;
        for (int i = 0; i < jobs; ++i)
            job(QStringLiteral("J%1.json").arg(i), QStringLiteral("J%1").arg(i), 1);
        QVERIFY(orvo::test::makeVictims(m_outside, jobs * 4));
        orvo::test::LinkPlanter planter;
        QVERIFY(planter.start(QStringLiteral(ORVO_LINK_PLANTER), path(QStringLiteral("rendered")),
                              path(QStringLiteral("print-spool/incoming")), m_outside, {kind}, false, jobs * 4));
        orvo::test::OutsideWatch watch;
        QVERIFY(watch.start(m_outside));

        QProcess server;
        server.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                     {QStringLiteral("--workspace"), m_ws, QStringLiteral("--render-processing"),
                      QStringLiteral("--batch-executable"), QStringLiteral(ORVO_BATCH_PROGRAM)});
        QVERIFY(server.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (!server.waitForFinished(50) && clock.elapsed() < 60000)
            watch.poll();
        QCOMPARE(server.state(), QProcess::NotRunning);
        qInfo().noquote() << planter.stop();
        QVERIFY(planter.planted(kind) > 0);

        QCOMPARE(watch.touched(), QStringList());
        QCOMPARE(orvo::test::changedVictims(m_outside), QStringList());
        QCOMPARE(linksIn(path(QStringLiteral("rendered"))), QStringList());
        QCOMPARE(linksIn(path(QStringLiteral("print-spool/incoming"))), QStringList());
        QCOMPARE(temporaries(path(QStringLiteral("rendered"))), QStringList());
        QCOMPARE(temporaries(path(QStringLiteral("print-spool/incoming"))), QStringList());

        QJsonArray rendered;
        QJsonArray failed;
        for (const QJsonObject &line : orvo::server::test::logLines(m_ws)) {
            QVERIFY2(!QJsonDocument(line).toJson().contains("exited with code 0"), QJsonDocument(line).toJson().constData());
            for (const QJsonValue &done : line.value(QLatin1String("renderedJobs")).toArray())
                rendered.append(done);
            for (const QJsonValue &refused : line.value(QLatin1String("failedJobs")).toArray())
                failed.append(refused);
        }
        QCOMPARE(rendered.size() + failed.size(), jobs);
        QCOMPARE(namesIn(path(QStringLiteral("automation/done"))).size(), rendered.size());
        QCOMPARE(namesIn(path(QStringLiteral("automation/error"))).size(), failed.size());
        QVERIFY(!failed.isEmpty());
        // A refused job names what was taken, in the folder it was taken in.
        for (const QJsonValue &value : std::as_const(failed)) {
            const QString message = value.toObject().value(QLatin1String("error")).toString();
            QVERIFY2(message.contains(QLatin1String("was taken by something else"))
                         && message.contains(path(takenFolder) + QLatin1Char('/')),
                     qPrintable(message));
        }
        // One spool pair for each rendered job, its payload a copy of the PDF.
        const QStringList sidecars = namesIn(path(QStringLiteral("print-spool/incoming"))).filter(QRegularExpression(QStringLiteral("\\.job\\.json$")));
        QCOMPARE(sidecars.size(), rendered.size());
        QCOMPARE(namesIn(path(QStringLiteral("print-spool/incoming"))).size(), 2 * rendered.size());
        QStringList sources;
        for (const QString &sidecar : sidecars) {
            const QJsonObject object = readObject(path(QStringLiteral("print-spool/incoming/")) + sidecar);
            sources.append(object.value(QLatin1String("sourcePath")).toString());
            QCOMPARE(readFile(object.value(QLatin1String("payloadPath")).toString()),
                     readFile(object.value(QLatin1String("sourcePath")).toString()));
        }
        for (const QJsonValue &value : std::as_const(rendered)) {
            const QString output = value.toObject().value(QLatin1String("renderedOutputPath")).toString();
            QVERIFY2(QFileInfo(output).isFile() && !QFileInfo(output).isSymLink(), qPrintable(output));
            QVERIFY(readFile(output).startsWith("%PDF-"));
            QCOMPARE(sources.count(output), 1);
        }
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))).size(), rendered.size());
    }

    // The server stops (SIGTERM) or is killed (SIGKILL, then started again)
    // while the renderer writes its PDF: no temporary file stays, neither in
    // rendered/ nor in the spool, and none at all in the temporary folder
    // (where the job's records or the renderer's messages would lie).
    void stoppedRenderLeavesNoTemporaries_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGKILL and a restart") << int(SIGKILL);
    }

    void stoppedRenderLeavesNoTemporaries()
    {
        QFETCH(int, signal);
        // A template that merges: the renderer writes the job's records into
        // a merge file of its own.
        const QString names = m_outside + QStringLiteral("/names.csv");
        QVERIFY(writeFile(names, "name\nSample\n"));
        QByteArray merged = readFile(m_project);
        merged.replace("</Vestra-document>",
                       "<Merge type=\"Text/Comma/Line1Keys\" src=\"" + names.toUtf8() + "\"/>\n</Vestra-document>");
        QVERIFY(writeFile(m_project, merged));
        job(QStringLiteral("big.json"), QStringLiteral("Big"), 4000);
        const QString temporaryFolder = m_ws + QStringLiteral("-tmp");
        QVERIFY(QDir().mkpath(temporaryFolder));
        const QByteArray oldTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporaryFolder));
        const auto restoreTemporary = qScopeGuard([&] { qputenv("TMPDIR", oldTemporary); });
        auto server = std::make_unique<ServerProcess>();
        QVERIFY(server->start(renderArguments()));
        QVERIFY(renderUnderWay());
        QCOMPARE(::kill(pid_t(server->processId()), signal), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!server->running(), 10000);
        server.reset();
        if (signal == SIGKILL) {
            // The renderer ended with the server and left its file behind.
            QThread::msleep(200);
            const QStringList left = temporaries(path(QStringLiteral("rendered")));
            QVERIFY(!left.isEmpty());
            // The job's records lay beside the output, readable by the server's user only.
            const QStringList mergeFiles = left.filter(QRegularExpression(QStringLiteral("^\\..+\\.merge\\.csv$")));
            QCOMPARE(mergeFiles.size(), 1);
            QCOMPARE(QFileInfo(path(QStringLiteral("rendered/")) + mergeFiles.first()).permissions()
                         & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
            // The next start removes it before anything else happens.
            QProcess again;
            again.start(QStringLiteral(ORVO_SERVER_PROGRAM),
                        {QStringLiteral("--workspace"), m_ws, QStringLiteral("--render-processing"),
                         QStringLiteral("--batch-executable"), QStringLiteral("/bin/false")});
            QVERIFY(again.waitForFinished(30000));
        }
        QCOMPARE(temporaries(path(QStringLiteral("rendered"))), QStringList());
        QCOMPARE(temporaries(path(QStringLiteral("print-spool/incoming"))), QStringList());
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))), QStringList());
        const QStringList leftInTemporary = filesBelow(temporaryFolder);
        QVERIFY2(leftInTemporary.isEmpty(), qPrintable(leftInTemporary.join(QStringLiteral(", "))));
    }

    // What stopped renders left is removed at the first pass of a server: the
    // renderer's temporary files by their names, and when the journal names
    // the render, its output, its spool description written only in part and
    // a payload whose description never came. Files that only look alike,
    // and a complete spool pair, stay.
    void leftFilesRemovedAtStart_data()
    {
        QTest::addColumn<bool>("journal");
        QTest::newRow("names only") << false;
        QTest::newRow("journal names the render") << true;
    }

    void leftFilesRemovedAtStart()
    {
        QFETCH(bool, journal);
        const QString uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        const QString output = QStringLiteral("rendered/20250131T081500123Z-A-%1.pdf").arg(uuid);
        const QString payload = QStringLiteral("print-spool/incoming/20250131T081501456Z-file-spool-%1.pdf").arg(uuid);
        const QString pair = QStringLiteral("print-spool/incoming/20250131T081501789Z-file-spool-%1.pdf").arg(uuid);
        QStringList gone{QStringLiteral("rendered/.") + output.mid(9) + QStringLiteral("-0123456789abcdef.tmp.pdf"),
                         payload + QStringLiteral(".tmp")};
        QStringList kept{QStringLiteral("rendered/.notes-0123456789abcdef.tmp.pdf"),
                         QStringLiteral("print-spool/incoming/other.pdf.tmp"),
                         QStringLiteral("print-spool/incoming/.a.pdf.job.json.123.tmp"), pair,
                         pair + QStringLiteral(".job.json")};
        (journal ? gone : kept) << output << payload << payload + QStringLiteral(".job.json.tmp");
        for (const QString &file : gone + kept)
            QVERIFY(writeFile(path(file), "partial"));
        if (journal) {
            job(QStringLiteral("a.json"), QStringLiteral("A"), 1);
            QJsonObject entry;
            entry.insert(QStringLiteral("fileName"), QStringLiteral("a.json"));
            entry.insert(QStringLiteral("identity"), RenderJournal::identityOf(path(QStringLiteral("automation/processing/a.json"))));
            entry.insert(QStringLiteral("jobId"), QStringLiteral("A"));
            entry.insert(QStringLiteral("outputPath"), path(output));
            entry.insert(QStringLiteral("state"), QStringLiteral("rendering"));
            entry.insert(QStringLiteral("startedAt"), utcNowText());
            QJsonObject file;
            file.insert(QStringLiteral("format"), QStringLiteral("ORVO_LABEL_SERVER_RENDER_JOURNAL"));
            file.insert(QStringLiteral("jobs"), QJsonArray{entry});
            QVERIFY(writeFile(path(QStringLiteral("logs/render-journal.json")), QJsonDocument(file).toJson()));
        }
        QString error;
        renderProcessingJobs(m_ws, QStringLiteral("/bin/false"), error);
        QCOMPARE(error, QString());
        for (const QString &file : std::as_const(gone))
            QVERIFY2(!QFileInfo::exists(path(file)), qPrintable(file));
        for (const QString &file : std::as_const(kept))
            QVERIFY2(QFileInfo::exists(path(file)), qPrintable(file));
    }
};

ORVO_TEST_MAIN(TestServerRenderFiles)
#include "tst_server_render_files.moc"
