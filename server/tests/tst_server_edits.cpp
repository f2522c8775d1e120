/*
 * Tests the server's job submission and its operator edits against a real workspace folder on
 * disk. Each test builds its own temporary workspace, puts job files there directly or through a
 * submission, calls one or more server functions, then compares the returned records with the
 * files left behind. Failures come back through an error string, so tests check that text together
 * with the result. The slots whose names end in _data supply rows to the slot of the same name,
 * and init and cleanup run around every row.
 */
#include "server/Listings.h"
#include "server/OperatorEdits.h"
#include "server/Submission.h"
#include "server/Workspace.h"
#include "server/tests/ServerTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

// Anchored at both ends and limited to lower case, so a UUID with braces, capitals or extra text
// fails.
const QRegularExpression kUuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));

// Builds a request from two fixed members plus optional extra ones. The comma goes in only when
// extra is not empty, since a trailing comma would make the JSON invalid. The pieces are converted
// before they are joined, so extra is a bare member list such as 'jobId':'J' without braces.
QByteArray body(const char *extra)
{
    return json("{'template':'t.orvo','printer':'P'") + (extra[0] ? QByteArray(",") + json(extra) : QByteArray()) + "}";
}

} // namespace

class TestServerEdits : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_tmp = nullptr;
    // Valid only between init and cleanup, because m_tmp is null otherwise. Qt Test calls the
    // _data slots before init, so they must not use ws() or file().
    QString ws() const { return m_tmp->path(); }
    QString file(const QString &relative) const { return m_tmp->filePath(relative); }

private slots:
    // Runs before every test and every data row, so file counts and collision suffixes start from
    // an empty workspace.
    void init()
    {
        m_tmp = new QTemporaryDir;
        QString error;
        QVERIFY(ensureWorkspace(m_tmp->path(), error));
    }

    void cleanup()
    {
        // Deleting the QTemporaryDir also removes the folder and its contents from disk.
        delete m_tmp;
        m_tmp = nullptr;
    }

    void submissionNames_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("jobId");    // empty: a UUID
        QTest::addColumn<QString>("fileName"); // empty: the UUID + ".json"
        QTest::newRow("token") << body("'jobId':'Order 12/A'") << "Order-12-A" << "Order-12-A.json";
        QTest::newRow("no jobId") << body("") << "" << "";
        // A jobId that is not a string counts as absent and gets a UUID, rather than becoming
        // "12".
        QTest::newRow("numeric jobId") << body("'jobId':12") << "" << "";
        // A run of unsafe characters collapses into one dash, so three stars give "-". That is not
        // empty, so no UUID takes its place.
        QTest::newRow("only unsafe") << body("'jobId':'***'") << "-" << "-.json";
        // The 200 characters are cut to 96 before the extension is added, which makes the file
        // name 101 characters long.
        QTest::newRow("long") << body(qPrintable(QStringLiteral("'jobId':'%1'").arg(QString(200, QLatin1Char('x')))))
                              << QString(96, QLatin1Char('x')) << QString(96, QLatin1Char('x')) + ".json";
        QTest::newRow("folders in name") << body("'jobId':'J','fileName':'../../x.json'") << "J" << "x.json";
        QTest::newRow("blank name") << body("'jobId':'J','fileName':'   '") << "J" << "J.json";
        QTest::newRow("dot dot") << body("'jobId':'J','fileName':'..'") << "J" << "J.json";
        QTest::newRow("dot") << body("'jobId':'J','fileName':'sub/.'") << "J" << "J.json";
        QTest::newRow("hidden name") << body("'jobId':'J','fileName':'.x.json'") << "J" << "J.json";
        // A leading dot is accepted in the id but not in a file name, so the job keeps ".J" while
        // its file is named after a UUID.
        QTest::newRow("hidden token") << body("'jobId':'.J'") << ".J" << "";
        // With nothing after the last slash the fallback is the fixed name job.json, not the jobId
        // as in the rows above.
        QTest::newRow("ends in folder") << body("'jobId':'J','fileName':'sub/'") << "J" << "job.json";
    }

    void submissionNames()
    {
        // The types here must match those given to addColumn, or the fetch fails at run time.
        QFETCH(QByteArray, request);
        QFETCH(QString, jobId);
        QFETCH(QString, fileName);
        QString error;
        const QJsonObject record = writeAutomationJob(ws(), request, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString id = record.value(QLatin1String("jobId")).toString();
        if (jobId.isEmpty())
            QVERIFY2(kUuid.match(id).hasMatch(), qPrintable(id));
        else
            QCOMPARE(id, jobId);
        const QString name = record.value(QLatin1String("fileName")).toString();
        // Chopping 5 characters removes ".json", so the rest must be exactly a UUID.
        if (fileName.isEmpty())
            QVERIFY2(kUuid.match(name.chopped(5)).hasMatch() && name.endsWith(QLatin1String(".json")), qPrintable(name));
        else
            QCOMPARE(name, fileName);
        const QString path = record.value(QLatin1String("path")).toString();
        // Comparing the parent folder shows that "../../x.json" did not lead the write out of the
        // incoming queue.
        QCOMPARE(QFileInfo(path).absolutePath(), file(QStringLiteral("automation/incoming")));
        QCOMPARE(record.value(QLatin1String("sizeBytes")).toInteger(), QFileInfo(path).size());
        QCOMPARE(record.value(QLatin1String("state")).toString(), QStringLiteral("incoming"));
        QCOMPARE(record.value(QLatin1String("queue")).toString(), QStringLiteral("automation"));

        const QJsonObject stored = readObject(path);
        QCOMPARE(stored.value(QLatin1String("jobId")).toString(), id);
        QCOMPARE(stored.value(QLatin1String("outputRoute")).toString(), QStringLiteral("orvo-rip"));
        // This compares text, so it relies on both stamps sharing a format that sorts in time
        // order.
        QVERIFY(record.value(QLatin1String("createdAt")).toString() >= stored.value(QLatin1String("receivedAt")).toString());
        // The stored job keeps the fileName exactly as requested, even "../../x.json". Only the
        // returned record carries the cleaned name.
        if (QJsonDocument::fromJson(request).object().contains(QLatin1String("fileName")))
            QCOMPARE(stored.value(QLatin1String("fileName")), QJsonDocument::fromJson(request).object().value(QLatin1String("fileName")));
        // Every submitted job is visible to the listings, nothing else is left.
        QCOMPARE(incomingJobs(QDir(ws())).size(), 1);
        QCOMPARE(namesIn(file(QStringLiteral("automation/incoming"))).size(), 1);
    }

    void submissionCollisionsAndErrors()
    {
        QString error;
        const QJsonObject first = writeAutomationJob(ws(), body("'jobId':'Order 12/A'"), error);
        // The same id again must not overwrite the first file. The counter goes into the file name
        // only, and the stored jobId stays the same.
        const QJsonObject second = writeAutomationJob(ws(), body("'jobId':'Order 12/A'"), error);
        QVERIFY(error.isEmpty());
        QCOMPARE(first.value(QLatin1String("fileName")).toString(), QStringLiteral("Order-12-A.json"));
        QCOMPARE(second.value(QLatin1String("fileName")).toString(), QStringLiteral("Order-12-A-1.json"));
        QCOMPARE(readObject(second.value(QLatin1String("path")).toString()).value(QLatin1String("jobId")).toString(),
                 QStringLiteral("Order-12-A"));

        // An empty body is reported as a missing template, whereas "[]" is rejected for not being
        // an object.
        QVERIFY(writeAutomationJob(ws(), QByteArray(), error).isEmpty());
        QCOMPARE(error, QStringLiteral("automation job template is required."));
        // Cleared so that the next message can only come from the next call.
        error.clear();
        QVERIFY(writeAutomationJob(ws(), "[]", error).isEmpty());
        QCOMPARE(error, QStringLiteral("automation job payload must be a JSON object."));
        // The two files are the accepted submissions, so the refused ones wrote nothing.
        QCOMPARE(namesIn(file(QStringLiteral("automation/incoming"))).size(), 2);
    }

    // Stored indented while that fits the bound, else compact; refused when
    // even the compact text would pass it.
    void storedTextWithinBound_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<QString>("stored");
        const QJsonObject job = object("{'jobId':'A','data':[{'a':[1,2,3]}]}");
        // The bounds are measured from the serializer's own output. The compact text is 36 bytes,
        // so a bound of 36 is accepted and 35 refused.
        const qsizetype compact = QJsonDocument(job).toJson(QJsonDocument::Compact).size();
        const qsizetype indented = QJsonDocument(job).toJson(QJsonDocument::Indented).size();
        QTest::newRow("room to spare") << 1000000 << "indented";
        QTest::newRow("indented would pass") << int(indented - 1) << "compact";
        QTest::newRow("compact just fits") << int(compact) << "compact";
        QTest::newRow("compact would pass") << int(compact - 1) << "refused";
    }

    void storedTextWithinBound()
    {
        QFETCH(int, bound);
        QFETCH(QString, stored);
        // Must stay identical to the job in the _data slot, whose bounds were measured from it.
        const QJsonObject job = object("{'jobId':'A','data':[{'a':[1,2,3]}]}");
        QByteArray bytes;
        QCOMPARE(storedJobText(job, bound, bytes), stored != QLatin1String("refused"));
        if (stored == QLatin1String("indented"))
            QCOMPARE(bytes, QJsonDocument(job).toJson(QJsonDocument::Indented));
        else if (stored == QLatin1String("compact"))
            QCOMPARE(bytes, QJsonDocument(job).toJson(QJsonDocument::Compact));
        else
            QVERIFY(bytes.isEmpty());
        QVERIFY(bytes.size() <= bound);
    }

    void editsNeedJobId()
    {
        // The stored jobId is empty too, so an edit that skipped its check could match this file
        // with the empty argument.
        QVERIFY(writeFile(file(QStringLiteral("automation/incoming/a.json")), json("{'jobId':''}")));
        using Op = std::function<QJsonArray(QString &)>;
        // The lambdas hide the differing parameter lists, so one loop can check every operation.
        const QList<QPair<Op, QString>> ops = {
            {[&](QString &e) { return prioritizeIncomingJobs(ws(), QString(), QString(), e); }, "prioritize requires a jobId."},
            {[&](QString &e) { return pauseIncomingJobs(ws(), QString(), QString(), e); }, "pause requires a jobId."},
            {[&](QString &e) { return resumeHoldJobs(ws(), QString(), e); }, "resume requires a jobId."},
            {[&](QString &e) { return deleteQueuedJobs(ws(), QString(), QString(), e); }, "delete requires a jobId."},
            {[&](QString &e) { return duplicateJobs(ws(), QString(), QString(), e); }, "duplicate requires a jobId."},
        };
        for (const auto &op : ops) {
            QString error;
            QVERIFY(op.first(error).isEmpty());
            QCOMPARE(error, op.second);
        }
        // The name is unchanged and nothing was added, so no operation moved, renamed or copied
        // the file.
        QCOMPARE(namesIn(file(QStringLiteral("automation/incoming"))), QStringList{"a.json"});
    }

    void prioritizePauseResumeDelete()
    {
        QVERIFY(writeFile(file(QStringLiteral("automation/incoming/a.json")), json("{'jobId':'A','template':'t'}")));
        QVERIFY(writeFile(file(QStringLiteral("automation/incoming/b.json")), json("{'jobId':'A'}")));
        // Takes the name that a.json would get when prioritized, which forces the "-1" suffix. Its
        // different jobId keeps it out of the matches for A.
        QVERIFY(writeFile(file(QStringLiteral("automation/incoming/0000-priority-a.json")), json("{'jobId':'other'}")));
        QVERIFY(writeFile(file(QStringLiteral("print-spool/incoming/X.pdf.job.json")), json("{'jobId':'A'}")));
        QString error;
        QJsonArray result = prioritizeIncomingJobs(ws(), QStringLiteral("A"), QStringLiteral("  rush "), error);
        QVERIFY(error.isEmpty());
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0)[QLatin1String("fileName")].toString(), QStringLiteral("0000-priority-a-1.json"));
        QCOMPARE(result.at(1)[QLatin1String("fileName")].toString(), QStringLiteral("0000-priority-b.json"));
        QCOMPARE(result.at(0)[QLatin1String("priority")].toString(), QStringLiteral("rush"));
        const QJsonObject stored = readObject(file(QStringLiteral("automation/incoming/0000-priority-a-1.json")));
        QCOMPARE(stored.value(QLatin1String("priority")).toString(), QStringLiteral("rush"));
        QCOMPARE(stored.value(QLatin1String("prioritizedAt")), result.at(0)[QLatin1String("prioritizedAt")]);
        QCOMPARE(stored.value(QLatin1String("template")).toString(), QStringLiteral("t"));
        // Still only the jobId member, so prioritizing leaves a print-spool job with the same id
        // alone.
        QCOMPARE(readObject(file(QStringLiteral("print-spool/incoming/X.pdf.job.json"))).size(), 1);
        // The next listing puts prioritized jobs first; no temporary file is left.
        QCOMPARE(incomingJobs(QDir(ws())).at(0)[QLatin1String("fileName")].toString(), QStringLiteral("0000-priority-a-1.json"));
        QCOMPARE(namesIn(file(QStringLiteral("automation/incoming"))).size(), 3);

        // A blank priority falls back to "high".
        result = prioritizeIncomingJobs(ws(), QStringLiteral("other"), QStringLiteral(" "), error);
        QCOMPARE(result.at(0)[QLatin1String("priority")].toString(), QStringLiteral("high"));

        result = pauseIncomingJobs(ws(), QStringLiteral("A"), QStringLiteral(" "), error);
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0)[QLatin1String("state")].toString(), QStringLiteral("hold"));
        // A blank reason is left out altogether rather than stored as an empty string.
        QVERIFY(!result.at(0).toObject().contains(QLatin1String("pauseReason")));
        QCOMPARE(namesIn(file(QStringLiteral("automation/hold"))).size(), 2);

        result = resumeHoldJobs(ws(), QStringLiteral("A"), error);
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0)[QLatin1String("state")].toString(), QStringLiteral("incoming"));
        const QJsonObject resumed = readObject(result.at(0)[QLatin1String("path")].toString());
        // Resuming adds its own stamp and keeps the earlier pause stamp and priority.
        QVERIFY(resumed.contains(QLatin1String("pausedAt")));
        QVERIFY(resumed.contains(QLatin1String("resumedAt")));
        QVERIFY(resumed.contains(QLatin1String("priority")));

        // Puts both jobs back on hold, so that with c.json the delete has to search two queues:
        // one match in incoming plus two in hold gives three.
        QVERIFY(pauseIncomingJobs(ws(), QStringLiteral("A"), QString(), error).size() == 2);
        QVERIFY(writeFile(file(QStringLiteral("automation/incoming/c.json")), json("{'jobId':'A'}")));
        result = deleteQueuedJobs(ws(), QStringLiteral("A"), QStringLiteral(" gone "), error);
        QCOMPARE(result.size(), 3);
        QCOMPARE(result.at(0)[QLatin1String("fileName")].toString(), QStringLiteral("c.json")); // incoming before hold
        QCOMPARE(result.at(0)[QLatin1String("deleteReason")].toString(), QStringLiteral("gone"));
        // Deleted jobs are moved to this folder, not erased.
        QCOMPARE(namesIn(file(QStringLiteral("automation/deleted"))).size(), 3);
        QVERIFY(error.isEmpty());
        // An id that matches nothing gives an empty result without an error, unlike an empty id.
        QCOMPARE(deleteQueuedJobs(ws(), QStringLiteral("nothing"), QString(), error).size(), 0);
        QVERIFY(error.isEmpty());
    }

    void duplicate()
    {
        QVERIFY(writeFile(file(QStringLiteral("automation/done/a.json")),
                          json("{'jobId':'D','template':'t','receivedAt':'x','completedAt':'y','priority':'high','pauseReason':'p','custom':1}")));
        // Shares its name and jobId with the done job, so both are copied and both copies compete
        // for a.json in incoming. The name is taken, so they become a-1.json and a-2.json.
        QVERIFY(writeFile(file(QStringLiteral("automation/incoming/a.json")), json("{'jobId':'D'}")));
        QString error;
        QJsonArray copies = duplicateJobs(ws(), QStringLiteral("D"), QStringLiteral("Order 12/A"), error);
        QVERIFY(error.isEmpty());
        QCOMPARE(copies.size(), 2);
        // incoming first (its copy gets a counter), then done.
        QCOMPARE(copies.at(0)[QLatin1String("fileName")].toString(), QStringLiteral("a-1.json"));
        QCOMPARE(copies.at(0)[QLatin1String("duplicatedFromState")].toString(), QStringLiteral("incoming"));
        QCOMPARE(copies.at(1)[QLatin1String("fileName")].toString(), QStringLiteral("a-2.json"));
        QCOMPARE(copies.at(1)[QLatin1String("jobId")].toString(), QStringLiteral("Order-12-A"));
        QCOMPARE(copies.at(1)[QLatin1String("state")].toString(), QStringLiteral("incoming"));
        QVERIFY(!copies.at(1).toObject().contains(QLatin1String("priority")));
        const QJsonObject copy = readObject(file(QStringLiteral("automation/incoming/a-2.json")));
        QCOMPARE(copy.value(QLatin1String("jobId")).toString(), QStringLiteral("Order-12-A"));
        QCOMPARE(copy.value(QLatin1String("duplicatedFromJobId")).toString(), QStringLiteral("D"));
        QCOMPARE(copy.value(QLatin1String("duplicatedFromState")).toString(), QStringLiteral("done"));
        QVERIFY(copy.contains(QLatin1String("duplicatedAt")));
        QCOMPARE(copy.value(QLatin1String("custom")).toInt(), 1);
        // Fields that record the old job's progress are dropped from the copy, while unknown ones
        // such as custom are carried over.
        for (const char *removed : {"receivedAt", "completedAt", "priority", "pauseReason"})
            QVERIFY2(!copy.contains(QLatin1String(removed)), removed);
        // The source is never changed.
        QCOMPARE(readObject(file(QStringLiteral("automation/done/a.json"))).value(QLatin1String("priority")).toString(),
                 QStringLiteral("high"));

        // The earlier copies now carry the id Order-12-A, so D still matches just the two sources.
        // A blank new id gives each copy a UUID of its own.
        copies = duplicateJobs(ws(), QStringLiteral("D"), QStringLiteral("  "), error);
        QCOMPARE(copies.size(), 2);
        const QString id0 = copies.at(0)[QLatin1String("jobId")].toString();
        QVERIFY(kUuid.match(id0).hasMatch());
        QVERIFY(id0 != copies.at(1)[QLatin1String("jobId")].toString());
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// rather than in a header.
ORVO_TEST_MAIN(TestServerEdits)
#include "tst_server_edits.moc"
