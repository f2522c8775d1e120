// A print-spool job dropped into the workspace names one of the workspace's
// own files as its payload (the job log, the state file, the pass lock, a
// rendered PDF, another job's payload), or puts a link or a second name of
// such a file beside itself. On every road that claims, dispatches or moves
// spool jobs (one-shot runs, the server's timers, REST requests) the job is
// refused with a message naming the sidecar and the path; the named file
// stays where it is and nothing is printed. A job whose payload lies beside
// it still travels and prints once.

#include "server/Workspace.h"
#include "server/tests/OnceTestUtil.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

// The ways a spool job is taken: the state folder its sidecar starts in and
// the folder a job whose payload lies beside it ends in.
struct Road
{
    const char *name;
    const char *from;
    const char *to;
    bool prints;
};

const Road kRoads[] = {
    {"one-shot claim", "incoming", "processing", false},
    {"one-shot dispatch", "processing", "done", true},
    {"one-shot validation", "processing", "done", false},
    {"one-shot complete", "processing", "done", false},
    {"one-shot cancel", "incoming", "error", false},
    {"one-shot retry", "error", "incoming", false},
    {"server timers", "incoming", "done", true},
    {"REST claim", "incoming", "processing", false},
    {"REST retry", "error", "incoming", false},
};

quint64 inodeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

} // namespace

class TestServerSpoolPayload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ws;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    int runOnce(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(ORVO_SERVER_PROGRAM), QStringList{QStringLiteral("--workspace"), m_ws} + arguments);
        if (!process.waitForFinished(30000))
            return -1;
        return process.exitCode();
    }

    // Takes the job "X" in its folder along `road`.
    void take(const Road &road)
    {
        const QString name = QString::fromLatin1(road.name);
        if (name == QLatin1String("one-shot claim")) {
            QCOMPARE(runOnce({QStringLiteral("--claim-incoming")}), 0);
        } else if (name == QLatin1String("one-shot dispatch")) {
            QCOMPARE(runOnce({QStringLiteral("--dispatch-print-spool")}), 0);
        } else if (name == QLatin1String("one-shot validation")) {
            QCOMPARE(runOnce({QStringLiteral("--process-processing")}), 0);
        } else if (name == QLatin1String("one-shot complete")) {
            QCOMPARE(runOnce({QStringLiteral("--complete-processing")}), 0);
        } else if (name == QLatin1String("one-shot cancel")) {
            QCOMPARE(runOnce({QStringLiteral("--cancel-job-id"), QStringLiteral("X")}), 0);
        } else if (name == QLatin1String("one-shot retry")) {
            QCOMPARE(runOnce({QStringLiteral("--retry-error")}), 0);
        } else if (name == QLatin1String("server timers")) {
            ServerProcess server;
            QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                                  QStringLiteral("0"), QStringLiteral("--watch-hotfolders"), QStringLiteral("--min-age-ms"),
                                  QStringLiteral("0"), QStringLiteral("--poll-ms"), QStringLiteral("50"),
                                  QStringLiteral("--dispatch-print-spool"), QStringLiteral("--dispatch-ms"),
                                  QStringLiteral("50")}));
            QTRY_VERIFY_WITH_TIMEOUT(spoolSidecarNames(m_ws, QStringLiteral("incoming")).isEmpty()
                                         && spoolSidecarNames(m_ws, QStringLiteral("processing")).isEmpty(),
                                     15000);
            server.stop();
        } else {
            ServerProcess server;
            QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                                  QStringLiteral("0")}));
            const QString target = name == QLatin1String("REST claim") ? QStringLiteral("/automation/jobs/claim")
                                                                        : QStringLiteral("/automation/jobs/retry");
            QCOMPARE(server.post(target).status, 200);
            server.stop();
        }
    }

private slots:
    void init()
    {
        m_ws = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())
                                  .replace(QLatin1Char(' '), QLatin1Char('-'))
                                  .replace(QLatin1Char(':'), QLatin1Char('-')));
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
    }

    void payloadMustLieBesideItsSidecar_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("payload");
        // Every kind of payload on the claim, the road every dropped job
        // takes first; the others with a few of them.
        const QStringList kinds{QStringLiteral("beside its sidecar"), QStringLiteral("job log"),
                                QStringLiteral("state file"), QStringLiteral("pass lock"),
                                QStringLiteral("rendered PDF"), QStringLiteral("another job's payload"),
                                QStringLiteral("link beside it"), QStringLiteral("second name beside it"),
                                QStringLiteral("path through a linked folder")};
        const QStringList some{QStringLiteral("beside its sidecar"), QStringLiteral("job log"),
                               QStringLiteral("rendered PDF"), QStringLiteral("second name beside it")};
        for (int road = 0; road < int(std::size(kRoads)); ++road) {
            for (const QString &kind : road == 0 ? kinds : some)
                QTest::addRow("%s: %s", kRoads[road].name, qPrintable(kind)) << road << kind;
        }
    }

    void payloadMustLieBesideItsSidecar()
    {
        QFETCH(int, road);
        QFETCH(QString, payload);
        const Road &way = kRoads[road];
        const QString from = QString::fromLatin1(way.from);
        const QString folder = path(QStringLiteral("print-spool/") + from);
        SlowLp lp(m_ws + QStringLiteral("-lp"), "0");

        // The workspace's own files, as a server that ran here leaves them.
        QVERIFY(writeFile(path(QStringLiteral("logs/jobs.jsonl")),
                          "{\"eventType\":\"server.ready\",\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\"}\n"));
        QVERIFY(writeFile(path(QStringLiteral("server-state.json")), "{\n    \"mode\": \"check\"\n}\n"));
        QVERIFY(writeFile(path(QStringLiteral("logs/pass.lock")), "pass lock\n"));
        QVERIFY(QFile::setPermissions(path(QStringLiteral("logs/pass.lock")),
                                      QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(writeFile(path(QStringLiteral("rendered/R.pdf")), "%PDF-1.4\n% R\n%%EOF\n"));
        QVERIFY(writeSpoolJob(m_ws, QStringLiteral("done"), QStringLiteral("D")));

        QVERIFY(writeSpoolJob(m_ws, from, QStringLiteral("X")));
        const QString sidecarPath = folder + QStringLiteral("/X.pdf.job.json");
        const QString beside = folder + QStringLiteral("/X.pdf");
        QString payloadPath = beside;
        QString named = beside;
        if (payload == QLatin1String("job log")) {
            payloadPath = named = path(QStringLiteral("logs/jobs.jsonl"));
        } else if (payload == QLatin1String("state file")) {
            payloadPath = named = path(QStringLiteral("server-state.json"));
        } else if (payload == QLatin1String("pass lock")) {
            payloadPath = named = path(QStringLiteral("logs/pass.lock"));
        } else if (payload == QLatin1String("rendered PDF")) {
            payloadPath = named = path(QStringLiteral("rendered/R.pdf"));
        } else if (payload == QLatin1String("another job's payload")) {
            payloadPath = named = path(QStringLiteral("print-spool/done/D.pdf"));
        } else if (payload == QLatin1String("link beside it")) {
            named = path(QStringLiteral("rendered/R.pdf"));
            QVERIFY(QFile::remove(beside));
            QVERIFY(QFile::link(named, beside));
        } else if (payload == QLatin1String("second name beside it")) {
            named = path(QStringLiteral("rendered/R.pdf"));
            QVERIFY(QFile::remove(beside));
            QCOMPARE(::link(QFile::encodeName(named).constData(), QFile::encodeName(beside).constData()), 0);
        } else if (payload == QLatin1String("path through a linked folder")) {
            QVERIFY(QFile::link(path(QStringLiteral("logs")), folder + QStringLiteral("/via")));
            payloadPath = folder + QStringLiteral("/via/jobs.jsonl");
            named = path(QStringLiteral("logs/jobs.jsonl"));
        }
        QJsonObject sidecar = readObject(sidecarPath);
        sidecar.insert(QStringLiteral("payloadPath"), payloadPath);
        sidecar.insert(QStringLiteral("outputPath"), payloadPath);
        sidecar.remove(QStringLiteral("payloadSizeBytes"));
        QVERIFY(writeFile(sidecarPath, QJsonDocument(sidecar).toJson()));
        const quint64 inode = inodeOf(named);
        QVERIFY(inode != 0);

        take(way);

        const QString to = QString::fromLatin1(way.to);
        if (payload == QLatin1String("beside its sidecar")) {
            // The pair travels together, and prints once where the road prints.
            QVERIFY(spoolSidecarNames(m_ws, to).contains(QStringLiteral("X.pdf.job.json")));
            QVERIFY(!spoolSidecarNames(m_ws, from).contains(QStringLiteral("X.pdf.job.json")));
            QCOMPARE(inodeOf(path(QStringLiteral("print-spool/%1/X.pdf").arg(to))), inode);
            QCOMPARE(lp.prints(), way.prints ? QStringList{QStringLiteral("X")} : QStringList());
            return;
        }
        // Refused: the sidecar waits in the error folder, the file it named
        // is where it was, nothing was sent to lp, and the record says why,
        // naming the sidecar and the path.
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("error")), QStringList{QStringLiteral("X.pdf.job.json")});
        for (const char *state : {"incoming", "processing", "hold", "deleted"})
            QCOMPARE(spoolSidecarNames(m_ws, QLatin1String(state)), QStringList());
        QCOMPARE(spoolSidecarNames(m_ws, QStringLiteral("done")), QStringList{QStringLiteral("D.pdf.job.json")});
        if (payload == QLatin1String("state file"))
            QVERIFY(QFileInfo(named).isFile()); // rewritten by the run through a new file
        else
            QCOMPARE(inodeOf(named), inode);
        QVERIFY(QFileInfo::exists(path(QStringLiteral("logs/jobs.jsonl"))));
        QVERIFY(QFileInfo(path(QStringLiteral("rendered/R.pdf"))).isFile());
        QVERIFY(QFileInfo(path(QStringLiteral("print-spool/done/D.pdf"))).isFile());
        QCOMPARE(lp.starts(), QStringList());
        const QString filter =
            QStringLiteral("[.failedJobs[]? | select(.error | contains(\"%1\") and contains(\"'%2'\") "
                           "and contains(\"not a file beside it\"))] | length > 0")
                .arg(sidecarPath, payloadPath);
        QVERIFY(jq("[" + readFile(path(QStringLiteral("logs/jobs.jsonl"))).trimmed().replace('\n', ',') + "]",
                   QStringLiteral("[.[] | %1] | any").arg(filter)));
    }
};

ORVO_TEST_MAIN(TestServerSpoolPayload)
#include "tst_server_spool_payload.moc"
