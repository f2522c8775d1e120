/*
 * Exercises the queue functions directly on real folders, without starting the server program. The
 * folder a job file lies in is the job's state, so a test puts files into one folder, calls a
 * move, claim, finish, retry, cancel or reprint, and compares both the returned summaries and the
 * files on disk. An automation job is a single JSON file, while a print-spool job is a payload and
 * a sidecar that must stay together. The last two tests add a second thread that keeps exchanging
 * a queue folder with a link to a folder outside while jobs are moved or written.
 */
#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/QueueOperations.h"
#include "server/ServerCommon.h"
#include "server/Submission.h"
#include "server/Workspace.h"
#include "server/tests/ServerTestUtil.h"
#include "tests/support/TestMain.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <cstdio>
#include <fcntl.h>

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

// A workspace in a temporary folder.
struct Workspace
{
    // Owns the folder and deletes it with everything in it when the Workspace goes out of scope.
    // The paths handed out below are valid only until then.
    QTemporaryDir tmp;
    Workspace()
    {
        QString error;
        ensureWorkspace(tmp.path(), error);
    }
    QString path() const { return tmp.path(); }
    QDir dir() const { return QDir(tmp.path()); }
    QString file(const QString &relative) const { return tmp.filePath(relative); }

    // A payload and its sidecar in a print-spool folder.
    void spool(const QString &state, const QString &payloadName, const QByteArray &payloadBytes,
               const QString &jobId = QStringLiteral("S"))
    {
        // A null payloadBytes leaves the payload out and writes just the sidecar. An empty one
        // that is not null stands for an empty file.
        const QString payload = file(QStringLiteral("print-spool/%1/%2").arg(state, payloadName));
        if (!payloadBytes.isNull())
            writeFile(payload, payloadBytes);
        QJsonObject sidecar = object("{'format':'ORVO_FILE_PRINT_JOB','payloadReady':true,'title':'T'}");
        sidecar.insert(QStringLiteral("jobId"), jobId);
        // The sidecar names its payload by full path, which is why a move has to rewrite the
        // sidecar and cannot simply rename it.
        sidecar.insert(QStringLiteral("payloadPath"), payload);
        writeFile(payload + QStringLiteral(".job.json"), QJsonDocument(sidecar).toJson());
    }
};

// Keeps the order of the array, so comparing the result also pins the order in which jobs were
// handled.
QStringList fileNames(const QJsonArray &jobs)
{
    QStringList names;
    for (const QJsonValue &job : jobs)
        names << job[QLatin1String("fileName")].toString();
    return names;
}

} // namespace

class TestServerQueue : public QObject
{
    Q_OBJECT

private slots:
    void automationMoveKeepsBytesAndPicksFreeName()
    {
        Workspace ws;
        // The odd spacing and the final newline would be lost if the move parsed the job and wrote
        // it again.
        const QByteArray bytes = "{ \"jobId\" : \"A\" }\n";
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/a.json")), bytes));
        // a.json and a-1.json are both taken in the target folder, so the next free name is
        // a-2.json. Neither existing file may be overwritten.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/done/a.json")), "{}"));
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/done/a-1.json")), "{}"));
        QJsonObject job = incomingJobs(ws.dir()).at(0).toObject();
        QString error;
        QVERIFY(moveJobFileToState(ws.dir(), job, QStringLiteral("done"), error));
        // The summary passed in is updated in place, so the caller can go on with the same object
        // after a move.
        QCOMPARE(job.value(QLatin1String("fileName")).toString(), QStringLiteral("a-2.json"));
        QCOMPARE(job.value(QLatin1String("path")).toString(), ws.file(QStringLiteral("automation/done/a-2.json")));
        QCOMPARE(readFile(ws.file(QStringLiteral("automation/done/a-2.json"))), bytes);
        QVERIFY(!QFileInfo::exists(ws.file(QStringLiteral("automation/incoming/a.json"))));

        // A job that has gone keeps its summary and reports the failed rename.
        QJsonObject gone = job;
        // Only the path is changed, to a file that does not exist. The failed move must leave the
        // other fields alone, so fileName still reads a-2.json afterwards.
        gone.insert(QStringLiteral("path"), ws.file(QStringLiteral("automation/done/gone.json")));
        QVERIFY(!moveJobFileToState(ws.dir(), gone, QStringLiteral("error"), error));
        QCOMPARE(error, QStringLiteral("could not move job '%1' to error.").arg(ws.file(QStringLiteral("automation/done/gone.json"))));
        QCOMPARE(gone.value(QLatin1String("fileName")).toString(), QStringLiteral("a-2.json"));
    }

    void sidecarTravelsWithPayload()
    {
        Workspace ws;
        ws.spool(QStringLiteral("incoming"), QStringLiteral("X.pdf"), "%PDF-data");
        // Only the payload name is taken here, X.pdf.job.json would be free. The pair must still
        // get one common number, so both become X-1.
        QVERIFY(writeFile(ws.file(QStringLiteral("print-spool/processing/X.pdf")), "other"));
        // A temporary file left at the path that the sidecar write will use must not stop the
        // move.
        QVERIFY(writeFile(temporaryPathFor(ws.file(QStringLiteral("print-spool/processing/X-1.pdf.job.json"))), "stale"));
        QJsonObject job = incomingJobs(ws.dir()).at(0).toObject();
        QString error;
        QVERIFY2(moveJobFileToState(ws.dir(), job, QStringLiteral("processing"), error), qPrintable(error));
        // The sidecar takes the payload's free name with ".job.json" added.
        QCOMPARE(job.value(QLatin1String("fileName")).toString(), QStringLiteral("X-1.pdf.job.json"));
        const QString payload = ws.file(QStringLiteral("print-spool/processing/X-1.pdf"));
        QCOMPARE(readFile(payload), QByteArray("%PDF-data"));
        const QJsonObject sidecar = readObject(ws.file(QStringLiteral("print-spool/processing/X-1.pdf.job.json")));
        // The sidecar from spool() has no outputPath, payloadFileName or payloadSizeBytes, so the
        // move fills these in. The size 9 is the length of %PDF-data. Fields it does not own, such
        // as title, are carried over.
        QCOMPARE(sidecar.value(QLatin1String("payloadPath")).toString(), payload);
        QCOMPARE(sidecar.value(QLatin1String("outputPath")).toString(), payload);
        QCOMPARE(sidecar.value(QLatin1String("payloadFileName")).toString(), QStringLiteral("X-1.pdf"));
        QCOMPARE(sidecar.value(QLatin1String("payloadSizeBytes")).toInt(), 9);
        QCOMPARE(sidecar.value(QLatin1String("title")).toString(), QStringLiteral("T"));
        QCOMPARE(namesIn(ws.file(QStringLiteral("print-spool/incoming"))), QStringList());
        QCOMPARE(namesIn(ws.file(QStringLiteral("print-spool/processing"))),
                 (QStringList{"X-1.pdf", "X-1.pdf.job.json", "X.pdf"}));
        // The listing still sees the moved job.
        QCOMPARE(processingJobs(ws.dir()).size(), 1);

        // Moving into the folder it lies in leaves it where and as it is.
        const QByteArray before = readFile(ws.file(QStringLiteral("print-spool/processing/X-1.pdf.job.json")));
        // A plain search for a free name would find X-1.pdf taken by the job itself and rename it.
        // A move into the same folder must do nothing and still report success.
        QVERIFY(moveJobFileToState(ws.dir(), job, QStringLiteral("processing"), error));
        QCOMPARE(job.value(QLatin1String("fileName")).toString(), QStringLiteral("X-1.pdf.job.json"));
        QCOMPARE(readFile(ws.file(QStringLiteral("print-spool/processing/X-1.pdf.job.json"))), before);
    }

    // Moving a pair takes two steps, and the second can fail after the first has worked. The job
    // must then be whole in its old folder again, so that a later pass can take it.
    void payloadGoesBackWhenSidecarCannotBeWritten()
    {
        Workspace ws;
        ws.spool(QStringLiteral("incoming"), QStringLiteral("X.pdf"), "%PDF");
        // A folder in the way of the temporary file makes the sidecar write fail.
        QVERIFY(QDir().mkpath(temporaryPathFor(ws.file(QStringLiteral("print-spool/done/X.pdf.job.json")))));
        QJsonObject job = incomingJobs(ws.dir()).at(0).toObject();
        const QJsonObject before = job;
        QString error;
        QVERIFY(!moveJobFileToState(ws.dir(), job, QStringLiteral("done"), error));
        // The message names the sidecar's final path, not the temporary one where the write really
        // failed.
        QCOMPARE(error, QStringLiteral("could not write JSON file '%1'.").arg(ws.file(QStringLiteral("print-spool/done/X.pdf.job.json"))));
        // The summary must not mention the new folder either, since nothing has moved in the end.
        QCOMPARE(job, before);
        QCOMPARE(namesIn(ws.file(QStringLiteral("print-spool/incoming"))), (QStringList{"X.pdf", "X.pdf.job.json"}));
    }

    // The folders exist only once the test runs, so the rows use placeholder words. WS, OUT, DOTS
    // and LINK describe the payload path, PAYLOAD and SIDECAR stand in the expected message, and
    // the test puts real paths in their place.
    void payloadProblems_data()
    {
        QTest::addColumn<QString>("payloadPath");
        QTest::addColumn<QByteArray>("payloadBytes");
        QTest::addColumn<QString>("error");
        const char *missing = "file print job payload is missing or empty: PAYLOAD.";
        const char *notBeside = "file print job 'SIDECAR' names the payload 'PAYLOAD', which is not a file beside it: "
                                "a print-spool job's payload must be a regular file with a single link in the job's "
                                "own folder.";
        // Null bytes mean that no payload file is made. The next row passes bytes that are empty
        // but not null, so the file exists with size 0. Both must give the same message.
        QTest::newRow("missing") << "WS/print-spool/incoming/X.pdf" << QByteArray() << missing;
        QTest::newRow("empty") << "WS/print-spool/incoming/X.pdf" << QByteArray("") << missing;
        QTest::newRow("no path") << "" << QByteArray() << "file print job payloadPath is required.";
        QTest::newRow("outside") << "OUT" << QByteArray("%PDF") << notBeside;
        QTest::newRow("escapes by dots") << "DOTS" << QByteArray("%PDF") << notBeside;
        // The name lies right beside the sidecar and only the file behind it is elsewhere.
        // Comparing folder names alone would let this row through.
        QTest::newRow("link to outside") << "LINK" << QByteArray("%PDF") << notBeside;
        // This and the next two rows name regular files inside the workspace. Being in the
        // workspace is not enough: moving the log or another job's payload along with this job
        // would take it from its owner.
        QTest::newRow("the job log") << "WS/logs/jobs.jsonl" << QByteArray("{}\n") << notBeside;
        QTest::newRow("a rendered PDF") << "WS/rendered/R.pdf" << QByteArray("%PDF") << notBeside;
        QTest::newRow("another spool folder") << "WS/print-spool/processing/X.pdf" << QByteArray("%PDF") << notBeside;
    }

    // A sidecar whose payload cannot travel is set aside into the error folder
    // and reported, and the pass goes on with the next job.
    void payloadProblems()
    {
        QFETCH(QString, payloadPath);
        QFETCH(QByteArray, payloadBytes);
        QFETCH(QString, error);
        Workspace ws;
        QTemporaryDir elsewhere;
        const QString outsideFile = elsewhere.filePath(QStringLiteral("X.pdf"));
        // payloadPath is what the sidecar will say, target is the real file that gets the bytes.
        // They differ for LINK, where the bytes belong outside, and for DOTS, where one file is
        // spelled in two ways.
        QString target = payloadPath;
        if (payloadPath == QLatin1String("OUT")) {
            payloadPath = outsideFile;
        } else if (payloadPath == QLatin1String("DOTS")) {
            // Builds a path that starts inside the workspace and climbs out of it. With the
            // workspace /tmp/a and the file /tmp/b/X.pdf it reads /tmp/a/../b/X.pdf.
            payloadPath = ws.path() + QLatin1Char('/') + QDir(ws.path()).relativeFilePath(outsideFile);
        } else if (payloadPath == QLatin1String("LINK")) {
            payloadPath = ws.file(QStringLiteral("print-spool/incoming/X.pdf"));
            QVERIFY(QFile::link(outsideFile, payloadPath));
        } else {
            payloadPath.replace(QStringLiteral("WS"), ws.path());
        }
        // target still holds the placeholder word at this point, while payloadPath has already
        // been replaced.
        target = (target == QLatin1String("OUT") || target == QLatin1String("DOTS") || target == QLatin1String("LINK"))
            ? outsideFile : payloadPath;
        // The message has to show the path as the sidecar spells it, dots included, not a resolved
        // form.
        error.replace(QStringLiteral("PAYLOAD"), payloadPath);
        error.replace(QStringLiteral("SIDECAR"), ws.file(QStringLiteral("print-spool/incoming/X.pdf.job.json")));
        if (!payloadBytes.isNull())
            QVERIFY(writeFile(target, payloadBytes));

        QJsonObject sidecar = object("{'format':'ORVO_FILE_PRINT_JOB','jobId':'S'}");
        sidecar.insert(QStringLiteral("payloadPath"), payloadPath);
        QVERIFY(writeFile(ws.file(QStringLiteral("print-spool/incoming/X.pdf.job.json")), QJsonDocument(sidecar).toJson()));
        // A sound job in the other queue shows that one bad sidecar does not cost the pass its
        // other claims.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/z.json")), json("{'jobId':'Z'}")));

        QString message;
        QJsonArray waiting;
        QJsonArray failed;
        const QJsonArray claimed = claimIncomingJobs(ws.path(), message, 0, &waiting, &failed);
        // A payload problem is reported through the failed list. The error text is kept for
        // failures that stop the whole pass.
        QCOMPARE(message, QString());
        QCOMPARE(fileNames(claimed), QStringList{"z.json"});
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0)[QLatin1String("error")].toString(), error);
        QCOMPARE(failed.at(0)[QLatin1String("state")].toString(), QStringLiteral("error"));
        // Only the sidecar goes to the error folder. In every row the payload stays where it was,
        // if there is one.
        QCOMPARE(namesIn(ws.file(QStringLiteral("print-spool/error"))), QStringList{"X.pdf.job.json"});
        if (!payloadBytes.isNull())
            QVERIFY(QFileInfo::exists(target)); // the payload is never touched
    }

    void claimHonoursAgeAndSchedule()
    {
        Workspace ws;
        // All ages and times below are measured from this one moment, so they fit together however
        // long the setup takes.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QString future = now.addSecs(3600).toString(Qt::ISODateWithMs);
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/a-old.json")), json("{'jobId':'A'}")));
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/b-young.json")), json("{'jobId':'B'}")));
        // The text has no other capital X, so the replacement touches only the time value.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/c-later.json")),
                          json("{'jobId':'C','scheduledAt':'X'}").replace("X", future.toUtf8())));
        // A time that has passed does not hold a job back, here given inside production.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/d-past.json")),
                          json("{'jobId':'D','production':{'scheduledAt':'2020-01-01T00:00:00Z'}}")));
        // A time that cannot be read does not hold the job back either. Otherwise such a job would
        // wait for ever.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/e-bad.json")), json("{'jobId':'E','scheduledAt':'tomorrow'}")));
        setModified(ws.file(QStringLiteral("automation/incoming/a-old.json")), now.addSecs(-60));
        // One second old against a minimum of 5000 ms. The claim has to run within about four
        // seconds of now, or the file would be old enough. The other files are 60 seconds old and
        // pass the age check.
        setModified(ws.file(QStringLiteral("automation/incoming/b-young.json")), now.addMSecs(-1000));
        setModified(ws.file(QStringLiteral("automation/incoming/c-later.json")), now.addSecs(-60));
        setModified(ws.file(QStringLiteral("automation/incoming/d-past.json")), now.addSecs(-60));
        setModified(ws.file(QStringLiteral("automation/incoming/e-bad.json")), now.addSecs(-60));

        QString error;
        QJsonArray waiting;
        const QJsonArray claimed = claimIncomingJobs(ws.path(), error, 5000, &waiting);
        QVERIFY(error.isEmpty());
        // b-young.json is held back by its age and c-later.json by its schedule. The other three
        // are claimed in the order of their names.
        QCOMPARE(fileNames(claimed), (QStringList{"a-old.json", "d-past.json", "e-bad.json"}));
        QCOMPARE(claimed.at(0)[QLatin1String("state")].toString(), QStringLiteral("processing"));
        QVERIFY(claimed.at(0).toObject().contains(QLatin1String("claimedAt")));
        QCOMPARE(waiting.size(), 2);
        QCOMPARE(waiting.at(0)[QLatin1String("waitingReason")].toString(), QStringLiteral("fileAgeBelowMinAgeMs"));
        QCOMPARE(waiting.at(0)[QLatin1String("minAgeMs")].toInt(), 5000);
        QCOMPARE(waiting.at(0)[QLatin1String("state")].toString(), QStringLiteral("waiting"));
        QCOMPARE(waiting.at(1)[QLatin1String("waitingReason")].toString(), QStringLiteral("scheduledAtInFuture"));
        // notBefore repeats the scheduled time with its milliseconds, so a client can compare it
        // with serverNow in the same entry.
        QCOMPARE(waiting.at(1)[QLatin1String("notBefore")].toString(), future);
        QVERIFY(waiting.at(1).toObject().contains(QLatin1String("serverNow")));

        // Minimum age 0 claims the young file; the scheduled one still waits.
        waiting = QJsonArray();
        // The list was emptied before the call, so the count that follows belongs to this pass
        // alone.
        QCOMPARE(fileNames(claimIncomingJobs(ws.path(), error, 0, &waiting)), QStringList{"b-young.json"});
        QCOMPARE(waiting.size(), 1);
        // A caller that has no use for the waiting jobs may pass null. The scheduled job is still
        // there and must still not be claimed.
        QCOMPARE(claimIncomingJobs(ws.path(), error, 0, nullptr).size(), 0);
    }

    void finishRetryCancel()
    {
        Workspace ws;
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/processing/p.json")), json("{'jobId':'P'}")));
        ws.spool(QStringLiteral("processing"), QStringLiteral("Q.pdf"), "%PDF", QStringLiteral("Q"));
        QString error;
        // One function serves both completing and failing. The caller picks the target folder and
        // the key under which the time is stored.
        QJsonArray done = finishProcessingJobs(ws.path(), QStringLiteral("done"), QStringLiteral("completedAt"), error);
        QVERIFY(error.isEmpty());
        QCOMPARE(fileNames(done), (QStringList{"p.json", "Q.pdf.job.json"}));
        QCOMPARE(done.at(1)[QLatin1String("state")].toString(), QStringLiteral("done"));
        QVERIFY(done.at(1).toObject().contains(QLatin1String("completedAt")));
        QVERIFY(QFileInfo::exists(ws.file(QStringLiteral("print-spool/done/Q.pdf"))));
        // The first call emptied both processing folders, so the second finds nothing and returns
        // an empty list.
        QCOMPARE(finishProcessingJobs(ws.path(), QStringLiteral("error"), QStringLiteral("failedAt"), error).size(), 0);

        QVERIFY(writeFile(ws.file(QStringLiteral("automation/error/e1.json")), json("{'jobId':'E'}")));
        // The ids E and e differ only in case, and retrying E must leave this file alone.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/error/e2.json")), json("{'jobId':'e'}")));
        ws.spool(QStringLiteral("error"), QStringLiteral("R.pdf"), "%PDF", QStringLiteral("R"));
        QJsonArray retried = retryErrorJobs(ws.path(), error, QStringLiteral("E"));
        QCOMPARE(fileNames(retried), QStringList{"e1.json"});
        QVERIFY(retried.at(0).toObject().contains(QLatin1String("retriedAt")));
        // For retry an empty id means no filter, so everything left in the error folders goes back
        // to incoming.
        retried = retryErrorJobs(ws.path(), error, QString());
        QCOMPARE(fileNames(retried), (QStringList{"e2.json", "R.pdf.job.json"}));
        QCOMPARE(retried.at(1)[QLatin1String("state")].toString(), QStringLiteral("incoming"));

        // Cancel: incoming first, then processing; the reason stays untrimmed.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/processing/c.json")), json("{'jobId':'C'}")));
        // Two files with one name and one id lie in different folders, and both are canceled into
        // the same error folder. The second has to become c-1.json.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/c.json")), json("{'jobId':'C'}")));
        QJsonArray canceled = cancelJobs(ws.path(), QStringLiteral("C"), QStringLiteral(" why "), error);
        QVERIFY(error.isEmpty());
        QCOMPARE(fileNames(canceled), (QStringList{"c.json", "c-1.json"}));
        QCOMPARE(canceled.at(0)[QLatin1String("cancelReason")].toString(), QStringLiteral(" why "));
        QCOMPARE(canceled.at(1)[QLatin1String("path")].toString(), ws.file(QStringLiteral("automation/error/c-1.json")));
        QVERIFY(canceled.at(0).toObject().contains(QLatin1String("canceledAt")));
        // An id that matches nothing gives an empty list and no error. An empty id is refused
        // instead, since reading it as no filter, as retry does, would cancel every job.
        QCOMPARE(cancelJobs(ws.path(), QStringLiteral("nothing"), QString(), error).size(), 0);
        QVERIFY(error.isEmpty());
        QVERIFY(cancelJobs(ws.path(), QString(), QString(), error).isEmpty());
        QCOMPARE(error, QStringLiteral("cancel requires a jobId."));
    }

    void failingMoveStopsThePass()
    {
        Workspace ws;
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/a.json")), "{}"));
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/incoming/b.json")), "{}"));
        // Automation jobs are handled before the print spool, so both JSON files have been moved
        // by the time this unreadable sidecar stops the pass.
        QVERIFY(writeFile(ws.file(QStringLiteral("print-spool/incoming/X.pdf.job.json")), "not json"));
        QString error;
        // The returned list is empty on an error although two jobs have moved. A caller that needs
        // to know about them has to pass the last argument, as the folder swap test does.
        QVERIFY(claimIncomingJobs(ws.path(), error, 0, nullptr).isEmpty());
        QCOMPARE(error, QStringLiteral("could not claim incoming job '%1'.").arg(ws.file(QStringLiteral("print-spool/incoming/X.pdf.job.json"))));
        // Jobs claimed before the failure are not rolled back, they stay in processing.
        QCOMPARE(namesIn(ws.file(QStringLiteral("automation/processing"))), (QStringList{"a.json", "b.json"}));
    }

    void reprint()
    {
        Workspace ws;
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/done/a.json")), json("{'jobId':'R'}")));
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/done/b.json")), json("{'jobId':'R'}")));
        // The name is taken in the reprint folder, so the copy of done/a.json has to become
        // a-1.json. This file must stay in place.
        QVERIFY(writeFile(ws.file(QStringLiteral("automation/reprint/a.json")), "{}"));
        // This finished print-spool job has the same id, but reprint looks only at automation
        // jobs, so it must not appear in the result.
        ws.spool(QStringLiteral("done"), QStringLiteral("X.pdf"), "%PDF", QStringLiteral("R"));
        QString error;
        const QJsonArray copies = reprintDoneJobs(ws.path(), error, QStringLiteral("R"));
        QVERIFY(error.isEmpty());
        QCOMPARE(fileNames(copies), (QStringList{"a-1.json", "b.json"}));
        QCOMPARE(copies.at(0)[QLatin1String("state")].toString(), QStringLiteral("reprint"));
        QCOMPARE(copies.at(0)[QLatin1String("originalPath")].toString(), ws.file(QStringLiteral("automation/done/a.json")));
        QVERIFY(copies.at(0).toObject().contains(QLatin1String("reprintedAt")));
        // A reprint is a copy with the same bytes, and the finished job stays in done, so it can
        // be reprinted again.
        QCOMPARE(readFile(ws.file(QStringLiteral("automation/reprint/a-1.json"))), readFile(ws.file(QStringLiteral("automation/done/a.json"))));
        QVERIFY(QFileInfo::exists(ws.file(QStringLiteral("automation/done/a.json"))));
        QCOMPARE(namesIn(ws.file(QStringLiteral("automation/reprint"))), (QStringList{"a-1.json", "a.json", "b.json"}));

        QCOMPARE(reprintDoneJobs(ws.path(), error, QStringLiteral("none")).size(), 0);
        QVERIFY(error.isEmpty());
        QVERIFY(reprintDoneJobs(ws.path(), error, QString()).isEmpty());
        QCOMPARE(error, QStringLiteral("reprint requires a jobId."));
    }

    // Another user of the workspace exchanges the processing folder with a
    // link to a folder outside, over and over, while jobs are claimed: the
    // claim refuses the swapped folder, no file ever lands outside, and every
    // job reported as claimed lies where its summary says.
    void folderSwappedDuringClaims_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::newRow("automation") << QStringLiteral("automation");
        QTest::newRow("print spool") << QStringLiteral("print-spool");
    }

    void folderSwappedDuringClaims()
    {
        QFETCH(QString, queue);
        // The workspace and the outside folder lie under one root, and so on one filesystem. A
        // rename that followed the link would therefore succeed and show up outside instead of
        // failing by itself.
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString outside = root.filePath(QStringLiteral("outside"));
        QString error;
        QVERIFY(ensureWorkspace(ws, error));
        QVERIFY(QDir().mkpath(outside));
        const bool spool = queue == QLatin1String("print-spool");
        const int jobs = 300;
        for (int i = 0; i < jobs; ++i) {
            // Pads the number to three digits, so job 7 is J007 and sorting by name matches the
            // order of the numbers.
            const QString name = QStringLiteral("J%1").arg(i, 3, 10, QLatin1Char('0'));
            const QString incoming = ws + QLatin1Char('/') + queue + QStringLiteral("/incoming/");
            if (spool) {
                QVERIFY(writeFile(incoming + name + QStringLiteral(".pdf"), "%PDF-1.4"));
                QVERIFY(writeFile(incoming + name + QStringLiteral(".pdf.job.json"),
                                  "{\"format\":\"ORVO_FILE_PRINT_JOB\",\"payloadPath\":\"" + (incoming + name).toUtf8()
                                      + ".pdf\"}"));
            } else {
                QVERIFY(writeFile(incoming + name + QStringLiteral(".json"), "{\"jobId\":\"" + name.toUtf8() + "\"}"));
            }
        }
        // Both paths are encoded before the thread starts, so the thread only reads them.
        const QByteArray processing = QFile::encodeName(ws + QLatin1Char('/') + queue + QStringLiteral("/processing"));
        // The link to the outside folder starts under this name. After one exchange processing is
        // the link and .swap is the real folder, after the next one they are back in place.
        const QByteArray swap = QFile::encodeName(ws + QLatin1Char('/') + queue + QStringLiteral("/.swap"));
        QVERIFY(QFile::link(outside, QString::fromUtf8(swap)));

        std::atomic<bool> stop{false};
        std::atomic<int> exchanges{0};
        // The thread has to be joined before this function returns, since destroying a running
        // std::thread ends the program. QVERIFY and QCOMPARE return on failure, so none may stand
        // between here and the join.
        std::thread swapper([&] {
            while (!stop.load()) {
                // RENAME_EXCHANGE swaps the two names in one atomic step, so processing exists at
                // every moment as either the folder or the link. Two plain renames would leave a
                // gap. The call exists only on Linux.
                if (::renameat2(AT_FDCWD, processing.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE) == 0)
                    ++exchanges;
            }
        });
        QJsonArray claimed;
        int refusals = 0;
        QElapsedTimer clock;
        clock.start();
        // Passes go on until incoming is empty or four seconds are over. Jobs left in incoming at
        // the end are allowed, the counts below include them.
        while (clock.elapsed() < 4000 && !queueJobs(QDir(ws), QStringLiteral("incoming")).isEmpty()) {
            QJsonArray before;
            error.clear();
            QJsonArray now = claimIncomingJobs(ws, error, 0, nullptr, nullptr, &before);
            if (!error.isEmpty()) {
                // On an error the returned list is empty, so the jobs that were moved before the
                // refusal are taken from the list passed last. Leaving them out would break the
                // comparison with the processing folder below.
                now = before;
                ++refusals;
            }
            for (const QJsonValue &job : now)
                claimed.append(job);
        }
        stop = true;
        // After the join nothing moves any more and the checks see a still tree. An odd number of
        // exchanges leaves the link in the place of processing.
        swapper.join();
        // Back the right way round.
        if (QFileInfo(QString::fromUtf8(processing)).isSymLink())
            QCOMPARE(::renameat2(AT_FDCWD, processing.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE), 0);
        qInfo() << exchanges.load() << "exchanges," << claimed.size() << "claimed," << refusals << "passes refused";
        // Without enough exchanges the claims would have run undisturbed and the test would prove
        // nothing.
        QVERIFY(exchanges.load() > 100);
        QVERIFY(!claimed.isEmpty());

        // Hidden and System are included so that temporary files and dangling links are found as
        // well.
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        for (const QJsonValue &job : claimed) {
            const QString path = job.toObject().value(QLatin1String("path")).toString();
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        }
        // Every job is still in the workspace, once, and nothing half-done is left.
        int files = 0;
        // QDirIterator does not follow links to folders unless told to, so .swap is not entered
        // and outside files cannot be counted here.
        QDirIterator it(ws + QLatin1Char('/') + queue, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // No job or payload made above starts with a dot, so such a file would be left over
            // from a broken move.
            QVERIFY2(!it.fileName().startsWith(QLatin1Char('.')), qPrintable(it.filePath()));
            ++files;
        }
        // 300 files for automation and 600 for the print spool, where each job has two. Fewer
        // means a lost file, more means that a move left a second copy.
        QCOMPARE(files, spool ? 2 * jobs : jobs);
        // The folder must hold just what was reported, so a job that moved without being reported
        // is caught too.
        QCOMPARE(namesIn(ws + QLatin1Char('/') + queue + QStringLiteral("/processing")).size(),
                 spool ? 2 * int(claimed.size()) : int(claimed.size()));
    }

    // The same swap while new files are written into the folder: a
    // submitted job or a reprint copy lands in the workspace or not at all.
    void folderSwappedDuringWrites_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("submission") << QStringLiteral("automation/incoming");
        QTest::newRow("reprint") << QStringLiteral("automation/reprint");
    }

    void folderSwappedDuringWrites()
    {
        QFETCH(QString, folder);
        QTemporaryDir root;
        const QString ws = root.filePath(QStringLiteral("ws"));
        const QString outside = root.filePath(QStringLiteral("outside"));
        QString error;
        QVERIFY(ensureWorkspace(ws, error));
        QVERIFY(QDir().mkpath(outside));
        // Source of the reprint row. The submission row has no use for it.
        QVERIFY(writeFile(ws + QStringLiteral("/automation/done/R.json"), json("{'jobId':'R'}")));
        const QByteArray swapped = QFile::encodeName(ws + QLatin1Char('/') + folder);
        const QByteArray swap = QFile::encodeName(ws + QStringLiteral("/automation/.swap"));
        QVERIFY(QFile::link(outside, QString::fromUtf8(swap)));
        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            while (!stop.load()) {
                ::renameat2(AT_FDCWD, swapped.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE);
                // Gives the writing thread a turn between exchanges, so that an attempt can get
                // through on a machine with few cores.
                std::this_thread::yield();
            }
        });
        QStringList written;
        int refused = 0;
        QElapsedTimer clock;
        clock.start();
        // 200 attempts, and more until one got through (a busy machine).
        for (int i = 0; i < 200 || (written.isEmpty() && clock.elapsed() < 5000); ++i) {
            error.clear();
            if (folder.endsWith(QLatin1String("incoming"))) {
                // Each attempt has its own job id, S0, S1 and so on. An empty record means that
                // the submission was refused and wrote nothing.
                const QJsonObject record = writeAutomationJob(
                    ws, "{\"template\":\"/t.orvo\",\"printer\":\"P\",\"jobId\":\"S" + QByteArray::number(i) + "\"}", error);
                if (!record.isEmpty())
                    written.append(record.value(QLatin1String("path")).toString());
            } else {
                // Every attempt copies the same R.json, so each copy that gets through has to find
                // a new free name in the folder.
                for (const QJsonValue &copy : reprintDoneJobs(ws, error, QStringLiteral("R")))
                    written.append(copy.toObject().value(QLatin1String("path")).toString());
            }
            // Counts refused attempts. They are expected here and do not fail the test as long as
            // one write succeeds.
            refused += error.isEmpty() ? 0 : 1;
        }
        stop = true;
        swapper.join();
        if (QFileInfo(QString::fromUtf8(swapped)).isSymLink())
            QCOMPARE(::renameat2(AT_FDCWD, swapped.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE), 0);
        qInfo() << written.size() << "written," << refused << "refused";
        QVERIFY(!written.isEmpty());
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        for (const QString &path : written)
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        // Hidden files are listed too, so a temporary file left by a refused write would make the
        // count larger than the number of reported paths.
        const QStringList names = QDir(ws + QLatin1Char('/') + folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(names.size(), written.size());
    }
};

// As the test class is defined in this source file, its moc output is included right after this.
ORVO_TEST_MAIN(TestServerQueue)
#include "tst_server_queue.moc"
