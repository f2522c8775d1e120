/*
 * Checks that the server's state file is replaced as a whole and that its job log, one JSON object
 * per line, can be appended to and queried under hard conditions. Most tests put known bytes in
 * logs/jobs.jsonl, or append through appendJobLog(), then query with jobLogEntries() and compare
 * the entries, their order and the count of skipped lines. Where the server's kept index matters,
 * jobLogDifferences() is given the bytes the file should hold and must report no difference. The
 * tests share only the temporary workspace behind m_tmp, which has to exist before a path helper
 * is used.
 */
#include "server/JobLog.h"
#include "server/JobLogIndex.h"
#include "server/ServerCommon.h"
#include "server/ServerState.h"
#include "server/Workspace.h"
#include "server/tests/JobLogReference.h"
#include "server/tests/ServerTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/mount.h>

using namespace orvo::server;
using namespace orvo::server::test;

// Qt Test runs init() and cleanup() around each test function and each data row, so a row starts
// in a new directory and never meets a log written by another row.
class TestServerJobLog : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_tmp = nullptr;
    // Dereferences m_tmp, as logFile() does, so both are usable only between init() and cleanup().
    QString ws() const { return m_tmp->path(); }
    QString logFile() const { return m_tmp->filePath(QStringLiteral("logs/jobs.jsonl")); }

    // Keeps the order of the entries and adds an empty string for one without an event type, so
    // the list is as long as the array and a comparison also checks count and order.
    QStringList eventTypes(const QJsonArray &entries)
    {
        QStringList types;
        for (const QJsonValue &entry : entries)
            types << entry[QLatin1String("eventType")].toString();
        return types;
    }

private slots:
    void init()
    {
        m_tmp = new QTemporaryDir;
        QString error;
        QVERIFY(ensureWorkspace(m_tmp->path(), error));
    }

    void cleanup()
    {
        // Deleting the QTemporaryDir removes the directory with all that the test left in it; a
        // file system mounted inside must be gone by then.
        delete m_tmp;
        m_tmp = nullptr;
    }

    void stateFileIsReplacedWhole()
    {
        QString error;
        QVERIFY(writeStateFile(ws(), object("{'a':1,'b':{'c':2}}"), error));
        // The second object is shorter and shares no key with the first, so leftover bytes or
        // merged members would show in the exact comparison below.
        QVERIFY(writeStateFile(ws(), object("{'second':true}"), error));
        const QString path = m_tmp->filePath(QStringLiteral("server-state.json"));
        QCOMPARE(readFile(path), QByteArray("{\n    \"second\": true\n}\n"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(ws()).entryList(QDir::Files | QDir::Hidden), QStringList{"server-state.json"});

        // A temporary file that cannot be created leaves the old state file.
        QVERIFY(QDir().mkpath(temporaryPathFor(m_tmp->filePath(QStringLiteral("server-state.json")))));
        // A directory now occupies the temporary path, so no file can be opened for writing there.
        // Unlike removed write permission, this also stops a test run as root.
        QVERIFY(!writeStateFile(ws(), object("{'third':true}"), error));
        QCOMPARE(error, QStringLiteral("could not write server state file."));
        QCOMPARE(readObject(path), object("{'second':true}"));
    }

    void logLineKeepsSelectedMembers()
    {
        QJsonObject record = serverState(ws(), QStringLiteral("prioritize"));
        record.insert(QStringLiteral("prioritizedJobs"), QJsonArray{object("{'jobId':'A'}")});
        record.insert(QStringLiteral("jobIdFilter"), QStringLiteral("A"));
        record.insert(QStringLiteral("priority"), 5);
        // Not among the keys expected below: a member outside the selected set must be dropped
        // from the log line.
        record.insert(QStringLiteral("worker"), QStringLiteral("x"));
        QString error;
        QVERIFY(appendJobLog(ws(), record, QStringLiteral("server.prioritize"), error));
        // Members of the wrong type: a string where an object belongs and an object where an array
        // belongs. The append still succeeds, and a reader gets empty values for them.
        QVERIFY(appendJobLog(ws(), object("{'mode':'m','queuedJob':'not an object','claimedJobs':{}}"), QStringLiteral("server.x"), error));

        const QList<QByteArray> lines = readFile(logFile()).split('\n');
        // Two records that each end in a line feed split into three parts, the last one empty. A
        // missing final line feed would give two.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.last().isEmpty());
        const QJsonObject first = QJsonDocument::fromJson(lines.at(0)).object();
        // Writing the parsed object out again must give the same bytes, which pins the compact
        // form: no padding and no trailing carriage return.
        QCOMPARE(lines.at(0), QJsonDocument(first).toJson(QJsonDocument::Compact));
        QCOMPARE(first.keys(), (QStringList{"createdAt", "eventType", "format", "jobIdFilter", "mode", "prioritizedJobs",
                                            "priority", "queues", "schemaVersion", "status", "workspace"}));
        QCOMPARE(first.value(QLatin1String("format")).toString(), QStringLiteral("ORVO_LABEL_SERVER_LOG_ENTRY"));
        QCOMPARE(first.value(QLatin1String("priority")).toString(), QString());
        QCOMPARE(first.value(QLatin1String("workspace")).toString(), QFileInfo(ws()).absoluteFilePath());
        const QJsonObject second = QJsonDocument::fromJson(lines.at(1)).object();
        // toObject() and toArray() also return empty values for a missing member, so these lines
        // fix what a reader gets, not whether the member was written.
        QCOMPARE(second.value(QLatin1String("queues")).toObject(), QJsonObject());
        QCOMPARE(second.value(QLatin1String("queuedJob")).toObject(), QJsonObject());
        QCOMPARE(second.value(QLatin1String("claimedJobs")).toArray(), QJsonArray());
        QCOMPARE(second.value(QLatin1String("status")).toString(), QString());

        // Without the directory the append fails instead of creating it again. The message differs
        // from the one for a write that runs out of room, see appendOnFullFileSystem().
        QVERIFY(QDir(m_tmp->filePath(QStringLiteral("logs"))).removeRecursively());
        QVERIFY(!appendJobLog(ws(), record, QStringLiteral("server.ready"), error));
        QCOMPARE(error, QStringLiteral("could not write job log."));
    }

    void emptyLogs_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        // Lines holding only spaces or a carriage return count as blank: they are neither entries
        // nor skipped lines.
        QTest::newRow("blank lines") << QByteArray("\n  \n\r\n") << true;
    }

    void emptyLogs()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        if (exists)
            QVERIFY(writeFile(logFile(), content));
        QString error;
        // Starts at -1 so that the comparison with 0 proves the call sets the count even when
        // there is no log.
        int skipped = -1;
        QVERIFY(jobLogEntries(ws(), 0, QString(), QString(), error, &skipped).isEmpty());
        QVERIFY(error.isEmpty());
        QCOMPARE(skipped, 0);
    }

    void filtersAndLimits_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("eventType");
        QTest::addColumn<QString>("jobId");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"server.ready", "server.prioritize", "server.claimWait", "server.claim",
                              "quill.operator.move", "server.jobQueued", "server.cancel"};
        QTest::newRow("all") << 0 << "" << "" << all;
        // A limit of zero or below means no limit.
        QTest::newRow("negative limit") << -3 << "" << "" << all;
        QTest::newRow("limit above count") << 10 << "" << "" << all;
        // The limit keeps the newest entries but returns them in file order, oldest first.
        QTest::newRow("last two") << 2 << "" << "" << QStringList{"server.jobQueued", "server.cancel"};
        QTest::newRow("event exact") << 0 << "server.claim" << "" << QStringList{"server.claim"};
        QTest::newRow("event case") << 0 << "Server.claim" << "" << QStringList{};
        // Job A is found through jobIdFilter, claimedJobs and canceledJobs. The claimWait line
        // names A only under waitingJobs and the move line only as a path, and neither counts as a
        // match.
        QTest::newRow("job A") << 0 << "" << "A" << QStringList{"server.prioritize", "server.claim", "server.cancel"};
        QTest::newRow("queued job") << 0 << "" << "Q" << QStringList{"server.jobQueued"};
        QTest::newRow("job and event") << 0 << "server.claim" << "A" << QStringList{"server.claim"};
        QTest::newRow("job A last one") << 1 << "" << "A" << QStringList{"server.cancel"};
    }

    // Bad lines (a torn write, interleaved appends) are skipped and counted.
    void filtersAndLimits()
    {
        QFETCH(int, limit);
        QFETCH(QString, eventType);
        QFETCH(QString, jobId);
        QFETCH(QStringList, expected);
        QByteArray log;
        log += json("{'format':'ORVO_LABEL_SERVER_LOG_ENTRY','eventType':'server.ready'}\n");
        // The job list is empty, so only jobIdFilter can make this line match job A.
        log += json("{'eventType':'server.prioritize','jobIdFilter':'A','prioritizedJobs':[]}\n");
        log += json("{'eventType':'server.claimWait','claimedJobs':[],'waitingJobs':[{'jobId':'A'}]}\n");
        log += json("{'eventType':'server.clai");                       // torn line
        // The line feed ends the torn line above. [1] is valid JSON but not an object, so it is
        // the second skipped line.
        log += "\n[1]\n";
        // A is the second job in the list, so a match has to look past the first element; the
        // carriage return before the line feed must not spoil the parse.
        log += json("{'eventType':'server.claim','claimedJobs':[{'jobId':'B'},{'jobId':'A'}]}\r\n");
        log += json("{'timestamp':'2025-01-01T00:00:00.000Z','eventType':'quill.operator.move','action':'move','sourcePath':'A','targetPath':'A'}\n");
        log += json("{'eventType':'server.jobQueued','queuedJob':{'jobId':'Q'}}\n\n");
        log += json("{'eventType':'server.cancel','canceledJobs':[{'jobId':'A'}]}\n");
        QVERIFY(writeFile(logFile(), log));
        QString error;
        int skipped = 0;
        const QJsonArray entries = jobLogEntries(ws(), limit, eventType, jobId, error, &skipped);
        QVERIFY(error.isEmpty());
        QCOMPARE(eventTypes(entries), expected);
        // The count is 2 in each row, whatever the filter or limit: with limit 2 both bad lines
        // lie before the returned entries and are still counted.
        QCOMPARE(skipped, 2);

        QJsonObject answer;
        addSkippedLogLines(answer, skipped);
        QCOMPARE(answer.value(QLatin1String("skippedLogLines")).toInt(), 2);
        // With nothing skipped the member is left out altogether, not written as 0.
        QJsonObject clean;
        addSkippedLogLines(clean, 0);
        QVERIFY(clean.isEmpty());
    }

    void limitedEntries()
    {
        QJsonArray ten;
        for (int i = 1; i <= 10; ++i)
            ten.append(i);
        QCOMPARE(limitedLogEntries(ten, 3), (QJsonArray{8, 9, 10}));
        QCOMPARE(limitedLogEntries(ten, 0), ten);
        QCOMPARE(limitedLogEntries(ten, 10), ten);
    }

    // The log is read in blocks: lines that cross a block boundary, long
    // lines and a last line without line feed read the same from the front
    // and from the end.
    void linesAcrossReadBlocks()
    {
        QByteArray log;
        int count = 0;
        while (log.size() < 3 * 1024 * 1024 + 500) {
            ++count;
            // Each seventh line is about 300 kB and the others vary in length, so line ends fall
            // at shifting offsets instead of lining up with the read blocks.
            const QByteArray padding(count % 7 == 0 ? 300000 : 90 + count % 13, 'x');
            log += "  {\"eventType\":\"server.e" + QByteArray::number(count) + "\",\"pad\":\"" + padding + "\"}\r\n";
            if (count % 5 == 0)
                log += "torn {\"eventType\":\n\n";
        }
        log += "{\"eventType\":\"server.last\"}";
        ++count;
        QVERIFY(writeFile(logFile(), log));

        QString error;
        int skippedAll = 0;
        const QJsonArray all = jobLogEntries(ws(), 0, QString(), QString(), error, &skippedAll);
        QCOMPARE(error, QString());
        QCOMPARE(all.size(), count);
        // The last line was counted but has no torn line after it, hence the minus one. The loop
        // stops after 77 lines, so count is 78 and 77 / 5 gives 15 torn lines; the blank lines are
        // not counted.
        QCOMPARE(skippedAll, (count - 1) / 5);
        QCOMPARE(all.first()[QLatin1String("eventType")].toString(), QStringLiteral("server.e1"));
        QCOMPARE(all.last()[QLatin1String("eventType")].toString(), QStringLiteral("server.last"));

        int skippedTail = 0;
        const QJsonArray tail = jobLogEntries(ws(), 40, QString(), QString(), error, &skippedTail);
        QCOMPARE(tail.size(), 40);
        QCOMPARE(skippedTail, skippedAll);
        // With 78 entries, tail.at(0) must equal all.at(38), which is server.e39.
        for (int i = 0; i < 40; ++i)
            QCOMPARE(tail.at(i), all.at(all.size() - 40 + i));

        // The log also holds server.e70 to server.e77, so a single result shows that the whole
        // type is compared, not a prefix.
        const QJsonArray one = jobLogEntries(ws(), 0, QStringLiteral("server.e7"), QString(), error);
        QCOMPARE(one.size(), 1);
        QCOMPARE(one.first()[QLatin1String("pad")].toString().size(), 300000);
    }

    // What the server keeps of the log follows the file: lines appended
    // between queries, a last line completed later, a log cut short,
    // rewritten in place or replaced by another file are answered as a
    // plain read of the file at that moment answers.
    void keptIndexFollowsTheLog()
    {
        // Builds one entry whose createdAt and job states carry the number i, so an answer taken
        // from an older version of the file differs even when type and job agree. With 1 and "A,B"
        // the entry has createdAt t1 and two jobs in state s1.
        auto line = [](int i, const char *type, const char *jobs) {
            QByteArray items;
            for (const QByteArray &id : QByteArray(jobs).split(',')) {
                if (!id.isEmpty())
                    items += (items.isEmpty() ? "" : ",") + json("{'jobId':'") + id + json("','state':'s") + QByteArray::number(i) + "\"}";
            }
            return json("{'eventType':'") + type + json("','createdAt':'t") + QByteArray::number(i) + json("','claimedJobs':[")
                + items + "]}\n";
        };
        // The empty string means no filter, and "none" is a job no line names, so empty answers
        // are compared too.
        const QStringList jobIds{QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("none")};
        const QStringList types{QString(), QStringLiteral("server.claim"), QStringLiteral("server.ready")};
        QByteArray content;
        // content mirrors the file in memory, so a step that changes the one must change the other
        // before calling this. A failed QVERIFY2 returns from the lambda only, and the later steps
        // still run.
        auto check = [&](const char *step) {
            const QString differences = jobLogDifferences(ws(), content, jobIds, types);
            QVERIFY2(differences.isEmpty(), qPrintable(QString::fromLatin1(step) + QStringLiteral(": ") + differences));
        };
        // The QFile closes as the lambda returns, which flushes the bytes before the next check
        // reads the log.
        auto append = [&](const QByteArray &bytes) {
            QFile file(logFile());
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write(bytes), bytes.size());
            content += bytes;
        };

        check("no log");
        for (int i = 0; i < 300; ++i)
            append(line(i, i % 3 ? "server.claim" : "server.ready", i % 2 ? "A,B" : "B"));
        check("first read");
        append(line(300, "server.claim", "A") + "{\"eventType\":\"server.ready\",\"jobIdFilter\":\"A\"");
        check("last line without line feed");
        // The brace completes the entry that the previous check saw as unfinished, so a verdict
        // kept for that line must be revised. Entry 301 names job A twice but is still one entry.
        append("}\n torn {\n\n" + line(301, "server.claim", "A,A"));
        check("last line completed");
        append(QByteArray(3 * 1024 * 1024, ' ') + line(302, "server.claim", "B"));
        check("a line longer than a read block");

        // Cut short in the middle of a line.
        QVERIFY(QFile::resize(logFile(), 5000));
        content.truncate(5000);
        check("cut short");
        // Rewritten in place to the same length: other lines, same file.
        QByteArray rewritten;
        for (int i = 0; rewritten.size() < content.size(); ++i)
            rewritten += line(1000 + i, "server.ready", "A");
        // Cut to the old size, so the file's length alone cannot reveal the change.
        rewritten.truncate(content.size());
        {
            QFile file(logFile());
            // ReadWrite keeps the existing bytes and the same file; WriteOnly alone would truncate
            // it first.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(rewritten), rewritten.size());
        }
        content = rewritten;
        check("rewritten in place");
        // Replaced by another file under the same name.
        QByteArray replacement;
        for (int i = 0; i < 50; ++i)
            replacement += line(2000 + i, "server.claim", "B");
        QVERIFY(writeFile(logFile() + QStringLiteral(".new"), replacement));
        QVERIFY(replaceFile(logFile() + QStringLiteral(".new"), logFile()));
        content = replacement;
        check("replaced");
        QVERIFY(QFile::remove(logFile()));
        content.clear();
        check("removed");
    }

    // A log cut short or replaced between two queries never crashes the
    // reader; the second query sees what is there.
    void logCutShortBetweenQueries()
    {
        QByteArray log;
        for (int i = 0; i < 20000; ++i)
            log += "{\"eventType\":\"server.e" + QByteArray::number(i) + "\"}\n";
        QVERIFY(writeFile(logFile(), log));
        QString error;
        // Makes the server read the long log before it shrinks, so the second query starts from
        // what was kept of it.
        QCOMPARE(jobLogEntries(ws(), 5, QString(), QString(), error).size(), 5);
        QFile file(logFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(400));
        file.close();
        int skipped = 0;
        const QJsonArray after = jobLogEntries(ws(), 5, QString(), QString(), error, &skipped);
        QCOMPARE(error, QString());
        // Entries e0 to e9 take 26 bytes each and later ones 27, so 400 bytes hold 15 whole lines
        // (395 bytes) and 5 bytes of the next, which is the one skipped.
        QCOMPARE(after.size(), 5);
        QCOMPARE(skipped, 1); // the line cut in the middle
    }

    // Torn writes in the log: every complete line is read, and an entry
    // written after a torn start on the same line (by a writer that did not
    // end the torn line first) is read too. The kept index answers as the
    // plain read does.
    void tornLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<int>("skipped");
        const QByteArray a = json("{'eventType':'server.a','claimedJobs':[{'jobId':'A','state':'processing'}]}");
        const QByteArray b = json("{'eventType':'server.b','renderedJobs':[{'jobId':'B','state':'done'}]}");
        const QByteArray c = json("{'eventType':'server.c'}");
        // Ends inside a key of an object nested in an array, so two objects and the array are
        // still open at the cut.
        const QByteArray torn = json("{'eventType':'server.torn','renderedJobs':[{'jobId':'T','sta");
        QTest::newRow("torn line between") << a + "\n" + torn + "\n" + b + "\n" << QStringList{"server.a", "server.b"} << 1;
        QTest::newRow("torn last line") << a + "\n" + torn << QStringList{"server.a"} << 1;
        QTest::newRow("entry glued onto a torn one") << a + "\n" + torn + b + "\n" + c + "\n"
                                                     << QStringList{"server.a", "server.b", "server.c"} << 1;
        QTest::newRow("glued, last line") << a + "\n" + torn + b << QStringList{"server.a", "server.b"} << 1;
        // Two unfinished starts share the line with a whole entry, yet the count is 1: it goes by
        // line, not by torn start.
        QTest::newRow("two torn starts before an entry")
            << torn + torn.left(20) + b + "\n" << QStringList{"server.b"} << 1;
        // The nested {"n":1} is a complete object at the end of the line, but it belongs to the
        // torn entry and must not be returned as an entry itself.
        QTest::newRow("torn inside a nested object") << json("{'eventType':'server.x','q':{'n':1}") + "\n" + c + "\n"
                                                     << QStringList{"server.c"} << 1;
    }

    void tornLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, types);
        QFETCH(int, skipped);
        QVERIFY(writeFile(logFile(), content));
        QString error;
        int skippedLines = -1;
        QCOMPARE(eventTypes(jobLogEntries(ws(), 0, QString(), QString(), error, &skippedLines)), types);
        QCOMPARE(error, QString());
        QCOMPARE(skippedLines, skipped);
        // Found by its job and by its type as well.
        if (types.contains(QStringLiteral("server.b"))) {
            QCOMPARE(eventTypes(jobLogEntries(ws(), 0, QString(), QStringLiteral("B"), error)), QStringList{"server.b"});
            QCOMPARE(eventTypes(jobLogEntries(ws(), 0, QStringLiteral("server.b"), QString(), error)),
                     QStringList{"server.b"});
        }
        const QString differences = jobLogDifferences(ws(), content, {QString(), QStringLiteral("B")},
                                                      {QString(), QStringLiteral("server.b")});
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // An append after a line that an earlier writer left unfinished starts
    // on a line of its own; the torn line is skipped, and nothing else is.
    void appendAfterTornLine()
    {
        QVERIFY(writeFile(logFile(), json("{'eventType':'server.a'}\n{'eventType':'server.to")));
        QString error;
        QVERIFY(appendJobLog(ws(), serverState(ws(), QStringLiteral("claim")), QStringLiteral("server.claim"), error));
        const QList<QByteArray> lines = readFile(logFile()).split('\n');
        // Entry, torn line, new entry and the empty part after the last line feed. Had the append
        // not ended the torn line first, there would be three.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(1), json("{'eventType':'server.to"));
        QVERIFY(QJsonDocument::fromJson(lines.at(2)).isObject());
        int skipped = -1;
        QCOMPARE(eventTypes(jobLogEntries(ws(), 0, QString(), QString(), error, &skipped)),
                 (QStringList{"server.a", "server.claim"}));
        QCOMPARE(skipped, 1);
    }

    // logs/ on a file system that is full: an append that runs out of room
    // part of the way is taken back whole, so the log holds no torn line;
    // once there is room the next append is a line of its own.
    void appendOnFullFileSystem()
    {
        const QByteArray logs = QFile::encodeName(m_tmp->filePath(QStringLiteral("logs")));
        // Mounting needs privileges that an ordinary user lacks, so the test is skipped there. The
        // small size lets the filler use up the room quickly.
        if (::mount("tmpfs", logs.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no file system can be mounted for logs/ here");
        // Runs on early returns from failed checks too, and before cleanup() deletes the
        // directory. MNT_DETACH lets the unmount succeed while a file on it is still open.
        const auto unmount = qScopeGuard([&] { ::umount2(logs.constData(), MNT_DETACH); });
        QString error;
        QJsonObject record = serverState(ws(), QStringLiteral("render"));
        QVERIFY(appendJobLog(ws(), record, QStringLiteral("server.ready"), error));
        // A record bigger than what is left of the log's last block.
        QJsonArray jobs;
        // The 300 jobs come to more than 9000 bytes, over two blocks of 4096, so the record cannot
        // fit into the rest of the log's last block.
        for (int i = 0; i < 300; ++i)
            jobs.append(QJsonObject{{QStringLiteral("jobId"), QStringLiteral("J%1").arg(i)},
                                    {QStringLiteral("state"), QStringLiteral("done")}});
        record.insert(QStringLiteral("renderedJobs"), jobs);
        QFile filler(m_tmp->filePath(QStringLiteral("logs/filler")));
        // Unbuffered, so that each write reaches the file system at once and a lack of room shows
        // in its return value, which ends the loop below.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        const QByteArray before = readFile(logFile());
        QVERIFY(!appendJobLog(ws(), record, QStringLiteral("server.render"), error));
        QCOMPARE(error, QStringLiteral("could not append job log entry."));
        // Byte for byte the log from before the failed append: what did fit was removed again.
        QCOMPARE(readFile(logFile()), before);

        QVERIFY(filler.remove());
        QVERIFY(appendJobLog(ws(), record, QStringLiteral("server.render"), error));
        int skipped = -1;
        const QJsonArray entries = jobLogEntries(ws(), 0, QString(), QString(), error, &skipped);
        QCOMPARE(eventTypes(entries), (QStringList{"server.ready", "server.render"}));
        // A remnant of the failed append would be counted here.
        QCOMPARE(skipped, 0);
        QCOMPARE(entries.last()[QLatin1String("renderedJobs")].toArray().size(), 300);
    }
};

ORVO_TEST_MAIN(TestServerJobLog)
#include "tst_server_joblog.moc"
