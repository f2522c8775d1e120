// Runs orvo-label-server on hostile input under a memory limit, so that a
// regression fails instead of swapping: queue files that must not be read,
// large request bodies on many connections, unusable file names and claimers
// racing for the same files. Every case checks the exit or HTTP status, the
// message, that the program answered in bounded time and that nothing was
// lost or left behind.

#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace orvo::server::test;

namespace {

// Address space of every server run: a few times what a healthy run needs,
// far below what reading a multi-gigabyte file would take.
constexpr qint64 kMemoryLimitKb = qint64(3) << 20;
constexpr qint64 kBoundedMs = 15000;
constexpr qint64 kHugeFileBytes = qint64(5) << 30;

struct Run
{
    int exitCode = -1; // -1 also for a crash or a timeout
    QByteArray out;
    QByteArray err;
    qint64 elapsedMs = 0;
    QJsonObject state() const { return QJsonDocument::fromJson(out).object(); }
};

QStringList limitedCommand(const QStringList &arguments)
{
    return QStringList{QStringLiteral("-c"),
                       QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(kMemoryLimitKb),
                       QStringLiteral(ORVO_SERVER_PROGRAM)}
        + arguments;
}

Run runLimited(const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral("/bin/sh"), limitedCommand(arguments));
    Run run;
    const bool finished = process.waitForFinished(60000);
    run.elapsedMs = clock.elapsed();
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Every entry of a folder, hidden ones and links included.
QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray jobText(const char *jobId, const char *extra = "")
{
    return json("{'format':'ORVO_AUTOMATION_JOB','jobId':'") + jobId
        + json("','template':'/nowhere/t.orvo','printer':'P'") + json(extra) + '}';
}

const QJsonObject *jobNamed(const QJsonArray &jobs, const QString &fileName, QJsonObject &holder)
{
    for (const QJsonValue &value : jobs) {
        if (value.toObject().value(QLatin1String("fileName")).toString() == fileName) {
            holder = value.toObject();
            return &holder;
        }
    }
    return nullptr;
}

// A file that must not be read, placed in a queue folder of `workspace`.
struct Hostile
{
    QString folder;   // relative to the workspace
    QString name;
    QString message;  // the end of the error text that reports it
    bool link = false;
};

bool makeHostile(const QString &kind, const QString &workspace, const QString &outside, Hostile &hostile)
{
    hostile.folder = QStringLiteral("automation/incoming");
    if (kind == QLatin1String("sparse file")) {
        hostile.name = QStringLiteral("huge.json");
        hostile.message = QStringLiteral("is larger than 268435456 bytes.");
        const QString path = workspace + QLatin1Char('/') + hostile.folder + QLatin1Char('/') + hostile.name;
        return QProcess::execute(QStringLiteral("truncate"), {QStringLiteral("-s"), QString::number(kHugeFileBytes), path}) == 0;
    }
    if (kind == QLatin1String("sparse sidecar")) {
        hostile.folder = QStringLiteral("print-spool/incoming");
        hostile.name = QStringLiteral("big.pdf.job.json");
        hostile.message = QStringLiteral("is larger than 268435456 bytes.");
        const QString path = workspace + QLatin1Char('/') + hostile.folder + QLatin1Char('/') + hostile.name;
        return writeFile(workspace + QStringLiteral("/print-spool/incoming/big.pdf"), "%PDF-1.4")
            && QProcess::execute(QStringLiteral("truncate"), {QStringLiteral("-s"), QString::number(kHugeFileBytes), path}) == 0;
    }
    const QString path = workspace + QLatin1Char('/') + hostile.folder + QLatin1Char('/');
    hostile.link = true;
    if (kind == QLatin1String("link to a device")) {
        hostile.name = QStringLiteral("zero.json");
        hostile.message = QStringLiteral("links outside the workspace.");
        return QFile::link(QStringLiteral("/dev/zero"), path + hostile.name);
    }
    if (kind == QLatin1String("link to a fifo")) {
        // Inside the workspace, but opening it would block.
        hostile.name = QStringLiteral("pipe-link.json");
        hostile.message = QStringLiteral("is not a regular file.");
        const QString fifo = workspace + QStringLiteral("/rendered/pipe");
        return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, path + hostile.name);
    }
    if (kind == QLatin1String("link out of the workspace")) {
        hostile.name = QStringLiteral("outside.json");
        hostile.message = QStringLiteral("links outside the workspace.");
        return QFile::link(outside + QStringLiteral("/secret.json"), path + hostile.name);
    }
    if (kind == QLatin1String("fifo")) {
        hostile.link = false;
        hostile.name = QStringLiteral("pipe.json");
        hostile.message = QStringLiteral("is not a regular file.");
        return ::mkfifo(QFile::encodeName(path + hostile.name).constData(), 0600) == 0;
    }
    return false;
}

// Names and contents of every file below `folder`, to show that nothing
// there was written, moved in or moved out.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A FIFO is named, never opened: that could block.
        files.insert(QDir(folder).relativeFilePath(path), it.fileInfo().isFile() ? readFile(path) : "(not a file)");
    }
    return files;
}

// An entry of the workspace replaced by something the server must refuse:
// `entry` relative to the workspace, `how` "fifo", "garbage", "link" or
// "hard link" to `target` in the test's folder beside the workspace.
struct Planted
{
    const char *kind;
    const char *entry;
    const char *how;
    const char *target;
    bool oneShotRefused; // one-shot runs end with exit status 255
    bool serverRefused;  // --serve and --watch-hotfolders end at start with 255
};

const Planted kPlanted[] = {
    {"log fifo", "logs/jobs.jsonl", "fifo", "", true, true},
    {"log linked outside", "logs/jobs.jsonl", "link", "log.jsonl", true, true},
    {"lock fifo", "logs/server.lock", "fifo", "", false, true},
    {"lock linked outside", "logs/server.lock", "link", "lock", false, true},
    // A second name of a file outside: refused like a link.
    {"log hard link", "logs/jobs.jsonl", "hard link", "log.jsonl", true, true},
    {"lock hard link", "logs/server.lock", "hard link", "lock", false, true},
    // Left by a crash or a disk error: taken over like a stale lock.
    {"lock garbage", "logs/server.lock", "garbage", "", false, false},
    // Written by a rename that replaces the link.
    {"state linked outside", "server-state.json", "link", "state.json", false, false},
    {"incoming linked outside", "automation/incoming", "link", "queue", true, true},
    {"processing linked outside", "automation/processing", "link", "queue", true, true},
    {"done linked outside", "automation/done", "link", "queue", true, true},
};

bool replaceWithLink(const QString &entry, const QString &target)
{
    QFileInfo info(entry);
    if (info.isDir() && !info.isSymLink())
        QDir(entry).removeRecursively();
    else
        QFile::remove(entry);
    return QFile::link(target, entry);
}

bool replaceWithFifo(const QString &entry)
{
    QFile::remove(entry);
    return ::mkfifo(QFile::encodeName(entry).constData(), 0600) == 0;
}

bool plant(const Planted &planted, const QString &ws, const QString &outside)
{
    const QString entry = ws + QLatin1Char('/') + QLatin1String(planted.entry);
    const QByteArray how(planted.how);
    if (how == "fifo")
        return replaceWithFifo(entry);
    if (how == "hard link") {
        QFile::remove(entry);
        const QString target = outside + QLatin1Char('/') + QLatin1String(planted.target);
        return ::link(QFile::encodeName(target).constData(), QFile::encodeName(entry).constData()) == 0;
    }
    if (how == "garbage")
        return writeFile(entry, QByteArray("\x00\xff garbage\n\n\n", 14));
    return replaceWithLink(entry, outside + QLatin1Char('/') + QLatin1String(planted.target));
}

// The REST server over `ws` on a free port, under the memory limit.
bool serve(ServerProcess &server, const QString &ws)
{
    return server.start({QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0")},
                        kMemoryLimitKb);
}

// Reads one HTTP answer from a socket until the peer closes it.
QByteArray readAnswer(QTcpSocket &socket, int timeoutMs)
{
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        received += socket.readAll();
        if (socket.state() == QAbstractSocket::UnconnectedState)
            break;
        socket.waitForReadyRead(100);
    }
    return received + socket.readAll();
}

bool sendAll(QTcpSocket &socket, qint64 bytes, char fill)
{
    const QByteArray chunk(4 << 20, fill);
    while (bytes > 0) {
        const qint64 size = qMin<qint64>(bytes, chunk.size());
        if (socket.write(chunk.constData(), size) != size)
            return false;
        while (socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(30000))
                return false;
        }
        bytes -= size;
    }
    return true;
}

} // namespace

class TestServerHostile : public QObject
{
    Q_OBJECT

private slots:
    // Files in the queues that must not be read, in every mode that reads
    // the queue. A readable job beside them is served as usual.
    void unreadableQueueFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mode");
        const char *kinds[] = {"sparse file", "sparse sidecar", "link to a device", "link to a fifo",
                               "link out of the workspace", "fifo"};
        const char *modes[] = {"one-shot claim", "one-shot scan", "rest", "hot-folder watch"};
        for (const char *kind : kinds) {
            for (const char *mode : modes)
                QTest::addRow("%s, %s", kind, mode) << QString::fromLatin1(kind) << QString::fromLatin1(mode);
        }
        QTest::addRow("sparse file, one-shot process") << QStringLiteral("sparse file") << QStringLiteral("one-shot process");
    }

    void unreadableQueueFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mode);
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString outside = root.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        const QByteArray secret = jobText("outside-secret", ",'secret':'do-not-serve'");
        QVERIFY(writeFile(outside + QStringLiteral("/secret.json"), secret));
        QCOMPARE(runLimited({QStringLiteral("-w"), ws, QStringLiteral("--check")}).exitCode, 0);
        QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/good.json"), jobText("good")));

        Hostile hostile;
        QVERIFY(makeHostile(kind, ws, outside, hostile));
        if (mode == QLatin1String("one-shot process"))
            QVERIFY(QFile::rename(ws + QStringLiteral("/automation/incoming/") + hostile.name,
                                  ws + QStringLiteral("/automation/processing/") + hostile.name));
        const QString errorFolder = ws + QLatin1Char('/') + QString(hostile.folder).replace(QLatin1String("incoming"), QLatin1String("error"));
        const bool sidecar = hostile.folder.startsWith(QLatin1String("print-spool"));
        // A FIFO is no file for the listings: never seen, never opened, left alone.
        const bool listed = kind != QLatin1String("fifo");

        // The file where the claim leaves it: renamed as it is into the error
        // folder of its queue, a link as a link.
        auto checkSetAside = [&](const QJsonArray &failedJobs) {
            QJsonObject entry;
            if (!listed) {
                QVERIFY(!jobNamed(failedJobs, hostile.name, entry));
                QVERIFY(entriesIn(ws + QLatin1Char('/') + hostile.folder).contains(hostile.name));
                return;
            }
            QVERIFY2(jobNamed(failedJobs, hostile.name, entry), qPrintable(QJsonDocument(failedJobs).toJson()));
            QCOMPARE(entry.value(QLatin1String("state")).toString(), QStringLiteral("error"));
            QVERIFY2(entry.value(QLatin1String("error")).toString().endsWith(hostile.message),
                     qPrintable(entry.value(QLatin1String("error")).toString()));
            const QFileInfo moved(errorFolder + QLatin1Char('/') + hostile.name);
            QVERIFY(moved.exists() || moved.isSymLink());
            QCOMPARE(moved.isSymLink(), hostile.link);
            QVERIFY(!entriesIn(ws + QLatin1Char('/') + hostile.folder).contains(hostile.name));
            if (sidecar) // the payload is not touched
                QVERIFY(QFileInfo::exists(ws + QStringLiteral("/print-spool/incoming/big.pdf")));
        };
        auto checkGoodClaimed = [&](const QJsonArray &claimedJobs) {
            QCOMPARE(values(claimedJobs, "fileName"), QStringList{QStringLiteral("good.json")});
            QCOMPARE(entriesIn(ws + QStringLiteral("/automation/processing")), QStringList{QStringLiteral("good.json")});
        };

        if (mode == QLatin1String("one-shot claim")) {
            const Run run = runLimited({QStringLiteral("-w"), ws, QStringLiteral("--claim-incoming")});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY(run.elapsedMs < kBoundedMs);
            const QJsonObject state = run.state();
            checkGoodClaimed(state.value(QLatin1String("claimedJobs")).toArray());
            checkSetAside(state.value(QLatin1String("failedJobs")).toArray());
            // The job log has the same report.
            QVERIFY(!logLines(ws).isEmpty());
            const QJsonObject last = logLines(ws).last();
            QCOMPARE(last.value(QLatin1String("eventType")).toString(), QStringLiteral("server.claim"));
            checkSetAside(last.value(QLatin1String("failedJobs")).toArray());
        } else if (mode == QLatin1String("one-shot process")) {
            const Run run = runLimited({QStringLiteral("-w"), ws, QStringLiteral("--process-processing")});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY(run.elapsedMs < kBoundedMs);
            QJsonObject entry;
            QVERIFY(jobNamed(run.state().value(QLatin1String("failedJobs")).toArray(), hostile.name, entry));
            QVERIFY(entry.value(QLatin1String("error")).toString().endsWith(hostile.message));
            QCOMPARE(entriesIn(ws + QStringLiteral("/automation/error")), QStringList{hostile.name});
            QCOMPARE(QFileInfo(ws + QStringLiteral("/automation/error/") + hostile.name).size(), kHugeFileBytes);
        } else if (mode == QLatin1String("one-shot scan")) {
            const Run run = runLimited({QStringLiteral("-w"), ws, QStringLiteral("--scan")});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY(run.elapsedMs < kBoundedMs);
            QVERIFY(!run.out.contains("do-not-serve"));
            QVERIFY(!run.out.contains("outside-secret"));
            QJsonObject good;
            QVERIFY(jobNamed(run.state().value(QLatin1String("incomingJobs")).toArray(), QStringLiteral("good.json"), good));
            QCOMPARE(good.value(QLatin1String("jobId")).toString(), QStringLiteral("good"));
            QJsonObject entry;
            QCOMPARE(jobNamed(run.state().value(QLatin1String("incomingJobs")).toArray(), hostile.name, entry) != nullptr,
                     listed);
            // A scan moves nothing.
            QVERIFY(entriesIn(ws + QLatin1Char('/') + hostile.folder).contains(hostile.name));
        } else if (mode == QLatin1String("rest")) {
            ServerProcess server;
            QVERIFY(serve(server, ws));
            QElapsedTimer clock;
            clock.start();
            const HttpAnswer listing = server.request(QStringLiteral("/automation/jobs"));
            QCOMPARE(listing.status, 200);
            QVERIFY(!listing.body.contains("outside-secret"));
            const HttpAnswer detail = server.request(QStringLiteral("/automation/jobs/detail?jobId=outside-secret"));
            QCOMPARE(detail.status, 200);
            QVERIFY(!detail.body.contains("do-not-serve"));
            QCOMPARE(detail.object().value(QLatin1String("totalMatches")).toInt(), 0);
            const HttpAnswer claim = server.post(QStringLiteral("/automation/jobs/claim"));
            QCOMPARE(claim.status, 200);
            checkGoodClaimed(claim.object().value(QLatin1String("claimedJobs")).toArray());
            checkSetAside(claim.object().value(QLatin1String("failedJobs")).toArray());
            const HttpAnswer good = server.request(QStringLiteral("/automation/jobs/detail?jobId=good"));
            QCOMPARE(good.object().value(QLatin1String("payloads")).toArray().size(), 1);
            QVERIFY(clock.elapsed() < kBoundedMs);
            QVERIFY(server.running());
            QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
        } else {
            ServerProcess server;
            QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--poll-ms"),
                                  QStringLiteral("100"), QStringLiteral("--min-age-ms"), QStringLiteral("0")},
                                 kMemoryLimitKb));
            QElapsedTimer clock;
            clock.start();
            auto reported = [&] {
                if (!listed)
                    return true;
                for (const QJsonObject &line : logLines(ws)) {
                    QJsonObject entry;
                    if (jobNamed(line.value(QLatin1String("failedJobs")).toArray(), hostile.name, entry))
                        return true;
                }
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(reported() && QFileInfo::exists(ws + QStringLiteral("/automation/processing/good.json")),
                                     int(kBoundedMs));
            for (const QJsonObject &line : logLines(ws)) {
                if (line.value(QLatin1String("eventType")).toString() == QLatin1String("server.hotfolderClaim"))
                    checkSetAside(line.value(QLatin1String("failedJobs")).toArray());
            }
            QTest::qWait(300); // three more ticks: the server keeps running and records nothing new
            QVERIFY2(server.running(), server.errorOutput().constData());
            QCOMPARE(logEventTypes(ws).count(QStringLiteral("server.hotfolderClaim")), 1);
        }
        // The file outside the workspace is never touched; no temporary file is left.
        QCOMPARE(readFile(outside + QStringLiteral("/secret.json")), secret);
        for (const QString &folder : {QStringLiteral("automation/incoming"), QStringLiteral("automation/processing"),
                                      QStringLiteral("automation/error"), QStringLiteral("print-spool/incoming"),
                                      QStringLiteral("print-spool/error")}) {
            for (const QString &name : entriesIn(ws + QLatin1Char('/') + folder))
                QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(folder + QLatin1Char('/') + name));
        }
    }

    // Files and folders of the workspace replaced by what the server must
    // never block on, read from or write through, in every run mode: each
    // run ends or starts in bounded time, names the entry it refuses, and
    // nothing outside the workspace is read, written or moved.
    void hostileWorkspaceEntries_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("mode");
        const char *modes[] = {"--scan", "--claim-incoming", "--complete-processing", "--serve", "--watch-hotfolders"};
        for (int row = 0; row < int(std::size(kPlanted)); ++row) {
            for (const char *mode : modes)
                QTest::addRow("%s, %s", kPlanted[row].kind, mode) << row << QString::fromLatin1(mode);
        }
    }

    void hostileWorkspaceEntries()
    {
        QFETCH(int, row);
        QFETCH(QString, mode);
        const Planted &planted = kPlanted[row];
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString outside = root.filePath(QStringLiteral("outside"));
        QCOMPARE(runLimited({QStringLiteral("-w"), ws, QStringLiteral("--check")}).exitCode, 0);
        QVERIFY(writeFile(outside + QStringLiteral("/queue/secret.json"), jobText("secret", ",'apiKey':'k-123'")));
        QVERIFY(writeFile(outside + QStringLiteral("/log.jsonl"), "{\"eventType\":\"outside\"}\n"));
        QVERIFY(writeFile(outside + QStringLiteral("/lock"), "4242\nother\nhost\n"));
        QVERIFY(writeFile(outside + QStringLiteral("/state.json"), "{\"outside\":true}\n"));
        QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/a.json"), jobText("a")));
        QVERIFY(writeFile(ws + QStringLiteral("/automation/processing/p.json"), jobText("p")));
        QVERIFY(plant(planted, ws, outside));
        const QString entry = ws + QLatin1Char('/') + QLatin1String(planted.entry);
        const QMap<QString, QByteArray> before = snapshot(outside);
        const QMap<QString, QByteArray> queuesBefore = snapshot(ws + QStringLiteral("/automation"));

        const bool longRunning = mode == QLatin1String("--serve") || mode == QLatin1String("--watch-hotfolders");
        const bool refused = longRunning ? planted.serverRefused : planted.oneShotRefused;
        QByteArray errors;
        if (longRunning) {
            ServerProcess server;
            QElapsedTimer clock;
            clock.start();
            const bool started = server.start({QStringLiteral("-w"), ws, mode, QStringLiteral("--port"), QStringLiteral("0"),
                                               QStringLiteral("--poll-ms"), QStringLiteral("50")},
                                              kMemoryLimitKb);
            QVERIFY(clock.elapsed() < kBoundedMs);
            errors = server.errorOutput();
            QVERIFY2(started != refused, errors.constData());
            if (started && mode == QLatin1String("--serve"))
                QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
            if (started) {
                QTest::qWait(200);
                QVERIFY2(server.running(), server.errorOutput().constData());
            }
        } else {
            const Run run = runLimited({QStringLiteral("-w"), ws, mode});
            QVERIFY(run.elapsedMs < kBoundedMs);
            errors = run.err;
            QCOMPARE(run.exitCode, refused ? 255 : 0);
        }
        if (refused) {
            QVERIFY2(errors.contains(entry.toUtf8()), errors.constData());
            // A refused run moves no job.
            QCOMPARE(snapshot(ws + QStringLiteral("/automation")), queuesBefore);
        }
        QCOMPARE(snapshot(outside), before);
        // A state file written over a link replaces the link.
        if (QByteArray(planted.entry) == "server-state.json")
            QVERIFY(QFileInfo(entry).isFile() && !QFileInfo(entry).isSymLink());
    }

    // The same entries planted while the REST server or the watcher runs:
    // the routes answer at once and say which entry they refuse, "/health"
    // keeps answering, nothing outside is served or moved.
    void hostileEntriesWhileRunning_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("log linked to an endless stream") << "log linked to an endless stream";
        QTest::newRow("log fifo") << "log fifo";
        QTest::newRow("incoming linked outside") << "incoming linked outside";
        QTest::newRow("done linked outside") << "done linked outside";
        QTest::newRow("processing linked outside, watcher") << "processing linked outside, watcher";
    }

    void hostileEntriesWhileRunning()
    {
        QFETCH(QString, kind);
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString outside = root.filePath(QStringLiteral("outside"));
        QVERIFY(writeFile(outside + QStringLiteral("/queue/secret.json"), jobText("secret", ",'apiKey':'k-123'")));
        const bool watcher = kind.endsWith(QLatin1String("watcher"));
        ServerProcess server;
        QVERIFY(server.start(watcher ? QStringList{QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"),
                                                   QStringLiteral("--poll-ms"), QStringLiteral("50"),
                                                   QStringLiteral("--min-age-ms"), QStringLiteral("0")}
                                     : QStringList{QStringLiteral("-w"), ws, QStringLiteral("--serve"),
                                                   QStringLiteral("--port"), QStringLiteral("0")},
                             kMemoryLimitKb));
        // A FIFO beside the workspace whose writing end the test holds open:
        // a read of it never comes to an end.
        const QString stream = outside + QStringLiteral("/stream");
        int writer = -1;
        const auto closeWriter = qScopeGuard([&] {
            if (writer >= 0)
                ::close(writer);
        });
        if (kind == QLatin1String("log linked to an endless stream")) {
            QVERIFY(::mkfifo(QFile::encodeName(stream).constData(), 0600) == 0);
            writer = ::open(QFile::encodeName(stream).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(writer >= 0);
            const QByteArray zeros(4096, '\0');
            QVERIFY(::write(writer, zeros.constData(), size_t(zeros.size())) == zeros.size());
        }
        const QMap<QString, QByteArray> before = snapshot(outside);
        QElapsedTimer clock;
        clock.start();
        const QString log = ws + QStringLiteral("/logs/jobs.jsonl");

        if (kind.startsWith(QLatin1String("log"))) {
            if (kind == QLatin1String("log fifo")) {
                QVERIFY(replaceWithFifo(log));
            } else {
                QVERIFY(replaceWithLink(log, stream));
            }
            for (const char *route : {"/automation/logs", "/automation/logs?eventType=server.ready", "/automation/metrics",
                                      "/automation/status", "/automation/activity", "/automation/summary"}) {
                const HttpAnswer answer = server.request(QString::fromLatin1(route));
                QCOMPARE(answer.status, 500);
                QVERIFY2(answer.object().value(QLatin1String("error")).toString().contains(log), answer.body.constData());
                QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
            }
        } else if (kind == QLatin1String("incoming linked outside")) {
            QVERIFY(replaceWithLink(ws + QStringLiteral("/automation/incoming"), outside + QStringLiteral("/queue")));
            const HttpAnswer detail = server.request(QStringLiteral("/automation/jobs/detail?jobId=secret"));
            QCOMPARE(detail.status, 200);
            QCOMPARE(detail.object().value(QLatin1String("totalMatches")).toInt(), 0);
            QVERIFY(!detail.body.contains("k-123"));
            const HttpAnswer listing = server.request(QStringLiteral("/automation/jobs"));
            QVERIFY(!listing.body.contains("k-123") && !listing.body.contains("secret"));
            const HttpAnswer claim = server.post(QStringLiteral("/automation/jobs/claim"));
            QCOMPARE(claim.object().value(QLatin1String("claimedJobs")).toArray().size(), 0);
            QCOMPARE(entriesIn(ws + QStringLiteral("/automation/processing")), QStringList());
            QTRY_VERIFY_WITH_TIMEOUT(server.errorOutput().contains((ws + QStringLiteral("/automation/incoming")).toUtf8()),
                                     5000);
        } else if (kind == QLatin1String("done linked outside")) {
            QVERIFY(writeFile(ws + QStringLiteral("/automation/processing/p.json"), jobText("p")));
            QVERIFY(replaceWithLink(ws + QStringLiteral("/automation/done"), outside + QStringLiteral("/queue")));
            const HttpAnswer complete = server.post(QStringLiteral("/automation/jobs/complete"));
            QCOMPARE(complete.status, 500);
            QVERIFY2(complete.object().value(QLatin1String("error")).toString().contains(ws + QStringLiteral("/automation/done")),
                     complete.body.constData());
            QCOMPARE(entriesIn(ws + QStringLiteral("/automation/processing")), QStringList{QStringLiteral("p.json")});
        } else {
            // The watcher's claim cannot move into the linked folder: the
            // pass fails with an error that names the folder, and the job
            // stays where it was.
            QVERIFY(replaceWithLink(ws + QStringLiteral("/automation/processing"), outside + QStringLiteral("/queue")));
            QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/a.json"), jobText("a")));
            const QByteArray folder = (ws + QStringLiteral("/automation/processing")).toUtf8();
            QTRY_VERIFY_WITH_TIMEOUT(server.errorOutput().contains(folder), int(kBoundedMs));
            QTRY_VERIFY_WITH_TIMEOUT(logEventTypes(ws).contains(QStringLiteral("server.workerError")), 5000);
            QVERIFY(logLines(ws).last().value(QLatin1String("error")).toString().contains(QString::fromUtf8(folder)));
            QCOMPARE(entriesIn(ws + QStringLiteral("/automation/incoming")), QStringList{QStringLiteral("a.json")});
        }
        QVERIFY(clock.elapsed() < kBoundedMs);
        QVERIFY(server.running());
        QCOMPARE(snapshot(outside), before);
    }

    // A submitted job that is in the queue is answered as queued, also when
    // its records cannot be written: a client that tries again would print
    // it twice. What could not be written is told in "warning".
    void submissionAnswersWhatHappened()
    {
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        ServerProcess server;
        QVERIFY(serve(server, ws));
        // The state file's temporary name, taken by a folder.
        QVERIFY(QDir().mkpath(ws + QStringLiteral("/.server-state.json.%1.tmp").arg(server.processId())));
        const QByteArray body = json("{'template':'/t.orvo','printer':'P','jobId':'dup'}");
        const HttpAnswer answer = server.post(QStringLiteral("/automation/jobs"), body);
        QCOMPARE(answer.status, 201);
        QCOMPARE(answer.object().value(QLatin1String("status")).toString(), QStringLiteral("queued"));
        QVERIFY(!answer.object().contains(QLatin1String("error")));
        QVERIFY2(answer.object().value(QLatin1String("warning")).toString().contains(
                     QLatin1String("could not write server state file.")),
                 answer.body.constData());
        QCOMPARE(entriesIn(ws + QStringLiteral("/automation/incoming")), QStringList{QStringLiteral("dup.json")});
        // The job log still has the submission.
        QCOMPARE(logEventTypes(ws).last(), QStringLiteral("server.jobQueued"));
    }

    // What is stored is what the claim reads: a small body whose indented
    // form would pass the job file bound is stored compact and claimed.
    void submittedJobStaysWithinTheClaimBound()
    {
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        ServerProcess server;
        QVERIFY(serve(server, ws));
        // 70,000 numbers 1,000 arrays deep: 150 kB as sent, over 280 MB indented.
        QByteArray deep = QByteArray(1000, '[') + '0';
        for (int i = 0; i < 70000; ++i)
            deep += ",1";
        deep += QByteArray(1000, ']');
        const QByteArray body = json("{'template':'/t.orvo','printer':'P','jobId':'deep','deep':") + deep + '}';
        QVERIFY(QJsonDocument::fromJson(body).isObject());
        // Through a file: a command line argument that long is refused.
        const QString bodyFile = root.filePath(QStringLiteral("body.json"));
        QVERIFY(writeFile(bodyFile, body));
        const HttpAnswer answer = server.request(QStringLiteral("/automation/jobs"),
                                                 {QStringLiteral("-X"), QStringLiteral("POST"), QStringLiteral("--data-binary"),
                                                  QLatin1Char('@') + bodyFile});
        QCOMPARE(answer.status, 201);
        const QString stored = ws + QStringLiteral("/automation/incoming/deep.json");
        QVERIFY(QFileInfo(stored).size() < 1024 * 1024);
        QCOMPARE(QJsonDocument::fromJson(readFile(stored)).object().value(QLatin1String("deep")),
                 QJsonDocument::fromJson(body).object().value(QLatin1String("deep")));
        const HttpAnswer claim = server.post(QStringLiteral("/automation/jobs/claim"));
        QCOMPARE(values(claim.object().value(QLatin1String("claimedJobs")).toArray(), "jobId"),
                 QStringList{QStringLiteral("deep")});
        QCOMPARE(entriesIn(ws + QStringLiteral("/automation/error")), QStringList());
    }

    // Many connections that each send a large body: together they may hold
    // no more received bytes than the server's total; the one whose bytes
    // would pass it is answered 503 and closed, the others are served, and
    // so is the next. A body that is only announced holds nothing.
    void concurrentLargeBodies()
    {
        QTemporaryDir root;
        ServerProcess server;
        QVERIFY(serve(server, root.filePath(QStringLiteral("ws"))));
        const qint64 bodyBytes = qint64(240) << 20;
        const qint64 partBytes = qint64(200) << 20;
        const QByteArray header = "POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
            + QByteArray::number(bodyBytes) + "\r\n\r\n";
        QTcpSocket sockets[3];
        for (QTcpSocket &socket : sockets) {
            socket.connectToHost(QHostAddress::LocalHost, server.port());
            QVERIFY(socket.waitForConnected(5000));
            socket.write(header);
            QVERIFY(sendAll(socket, 1024, ' '));
        }
        // Three bodies announced, beyond the total together: nobody is refused.
        for (QTcpSocket &socket : sockets)
            QCOMPARE(readAnswer(socket, 300), QByteArray());
        // Two large parts fit into the total; the third does not.
        QVERIFY(sendAll(sockets[0], partBytes, ' '));
        QVERIFY(sendAll(sockets[1], partBytes, ' '));
        QElapsedTimer clock;
        clock.start();
        sendAll(sockets[2], partBytes, ' ');
        const QByteArray refused = readAnswer(sockets[2], 5000);
        QVERIFY(clock.elapsed() < kBoundedMs);
        QCOMPARE(readAnswer(sockets[0], 100), QByteArray());
        QCOMPARE(readAnswer(sockets[1], 100), QByteArray());
        QVERIFY2(refused.startsWith("HTTP/1.1 503 Service Unavailable\r\n"), refused.constData());
        const QJsonObject body = QJsonDocument::fromJson(refused.mid(refused.indexOf("\r\n\r\n") + 4)).object();
        QCOMPARE(body.value(QLatin1String("error")).toString(),
                 QStringLiteral("server is busy: too many request bytes are buffered."));
        QCOMPARE(sockets[2].state(), QAbstractSocket::UnconnectedState);
        // The first request completes and is answered as usual.
        QVERIFY2(sendAll(sockets[0], bodyBytes - partBytes - 1024, ' '),
                 qPrintable(sockets[0].errorString() + QStringLiteral(" server running: ")
                            + QString::number(server.running()) + QLatin1Char(' ')
                            + QString::fromUtf8(server.errorOutput())));
        const QByteArray first = readAnswer(sockets[0], 30000);
        QVERIFY2(first.startsWith("HTTP/1.1 400 Bad Request\r\n"), first.left(300).constData());
        QVERIFY(first.contains("automation job template is required."));
        sockets[1].abort();
        QVERIFY2(server.running(), server.errorOutput().constData());
        QCOMPARE(server.request(QStringLiteral("/health")).status, 200);
        // A new large body is taken in again.
        QTcpSocket again;
        again.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(again.waitForConnected(5000));
        again.write(header);
        QVERIFY(sendAll(again, 1024, ' '));
        QCOMPARE(readAnswer(again, 1000), QByteArray());
        QVERIFY(again.state() == QAbstractSocket::ConnectedState);
    }

    // A requested file name with a control character falls back to the job
    // token; no hidden or half-written file stays in incoming.
    void controlCharacterFileNames_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::newRow("NUL") << QByteArray("bad\\u0000name.json");
        QTest::newRow("NUL at the end") << QByteArray("bad.json\\u0000");
        QTest::newRow("line feed") << QByteArray("two\\nlines.json");
        QTest::newRow("escape") << QByteArray("\\u001b[31m.json");
        QTest::newRow("delete") << QByteArray("x\\u007f.json");
        QTest::newRow("C1 control") << QByteArray("x\\u0085.json");
    }

    void controlCharacterFileNames()
    {
        QFETCH(QByteArray, fileName);
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        ServerProcess server;
        QVERIFY(serve(server, ws));
        const QByteArray body = "{\"template\":\"/t.orvo\",\"printer\":\"P\",\"jobId\":\"ctl\",\"fileName\":\"" + fileName + "\"}";
        const HttpAnswer answer = server.post(QStringLiteral("/automation/jobs"), body,
                                              {QStringLiteral("-H"), QStringLiteral("Content-Type: application/json")});
        QCOMPARE(answer.status, 201);
        QCOMPARE(answer.object().value(QLatin1String("queuedJob")).toObject().value(QLatin1String("fileName")).toString(),
                 QStringLiteral("ctl.json"));
        QCOMPARE(entriesIn(ws + QStringLiteral("/automation/incoming")), QStringList{QStringLiteral("ctl.json")});
        // The stored job keeps the name as sent.
        const QJsonObject stored = readObject(ws + QStringLiteral("/automation/incoming/ctl.json"));
        QCOMPARE(stored.value(QLatin1String("fileName")),
                 QJsonDocument::fromJson("{\"f\":\"" + fileName + "\"}").object().value(QLatin1String("f")));
        QCOMPARE(entriesIn(ws).filter(QStringLiteral(".tmp")), QStringList());
    }

    // Claimers racing for the same incoming files: a REST claim and one-shot
    // claims at once. A file that another claimer took first is skipped; each
    // job is claimed exactly once and every claimer reports success.
    void racingClaimers()
    {
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        ServerProcess server;
        QVERIFY(serve(server, ws));
        const int jobs = 1500;
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < jobs; ++i) {
                const QByteArray id = "r" + QByteArray::number(round) + "-" + QByteArray::number(i);
                QVERIFY(writeFile(ws + QStringLiteral("/automation/incoming/%1.json").arg(QString::fromLatin1(id)),
                                  jobText(id.constData())));
            }
            QProcess oneShots[2];
            for (QProcess &p : oneShots)
                p.start(QStringLiteral("/bin/sh"), limitedCommand({QStringLiteral("-w"), ws, QStringLiteral("--claim-incoming")}));
            QProcess curl;
            curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-X"), QStringLiteral("POST"),
                                                QStringLiteral("-w"), QStringLiteral("\n%{http_code}"),
                                                server.url(QStringLiteral("/automation/jobs/claim"))});
            int claimed = 0;
            QList<int> shares;
            for (QProcess &p : oneShots) {
                QVERIFY(p.waitForFinished(60000));
                const QByteArray err = p.readAllStandardError();
                QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, err.constData());
                shares.append(int(QJsonDocument::fromJson(p.readAllStandardOutput()).object()
                                      .value(QLatin1String("claimedJobs")).toArray().size()));
                claimed += shares.last();
            }
            QVERIFY(curl.waitForFinished(60000));
            const QByteArray out = curl.readAllStandardOutput();
            const qsizetype cut = out.lastIndexOf('\n');
            QVERIFY2(out.mid(cut + 1) == "200", out.right(400).constData());
            shares.append(int(QJsonDocument::fromJson(out.left(cut)).object().value(QLatin1String("claimedJobs")).toArray().size()));
            claimed += shares.last();
            qInfo() << "round" << round << "claimed by one-shot, one-shot, REST:" << shares;

            QCOMPARE(claimed, jobs);
            QCOMPARE(entriesIn(ws + QStringLiteral("/automation/incoming")), QStringList());
            QCOMPARE(entriesIn(ws + QStringLiteral("/automation/error")), QStringList());
            const QStringList processing = entriesIn(ws + QStringLiteral("/automation/processing"));
            QCOMPARE(processing.size(), jobs);
            for (const QString &name : processing)
                QVERIFY(QFile::remove(ws + QStringLiteral("/automation/processing/") + name));
        }
        QVERIFY(server.running());
        // Every pass was recorded whole: the job log reads.
        QCOMPARE(server.request(QStringLiteral("/automation/logs?limit=1")).status, 200);
    }
};

ORVO_TEST_MAIN(TestServerHostile)
#include "tst_server_hostile.moc"
