// Queue operations and job moves over a temporary workspace: target folders,
// the eight operations with their refusals and failures, print-spool pairs,
// payloads that do not lie beside their sidecar and the operator log lines
// (checked with jq).

#include "model/FileUtil.h"
#include "plugins-api/AtomicFiles.h"
#include "production/ProductionQueueOperations.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <sys/stat.h>
#include <unistd.h>

// Lets QueueOperation be a column type of the test tables, where addColumn(), newRow() and QFETCH
// need a registered metatype. The macro has to stand at global scope, which is why the type is
// written with its namespace.
Q_DECLARE_METATYPE(vestra::QueueOperation)

using namespace vestra;

namespace {

// UTC time with exactly three digits of milliseconds. All parts have a fixed width, so comparing
// two such strings as text also compares the times; priorityRenames() relies on that.
const QRegularExpression kUtcTime(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));

// A workspace "ws" inside a temporary folder; files outside it sit beside it.
class Workspace
{
public:
    // Members are built in the order of their declaration, so mRoot must stay declared before ws:
    // the path of the temporary folder is needed here. When the object goes, mRoot deletes the
    // folder with what is in it.
    Workspace() : ws(mRoot.path() + QStringLiteral("/ws")) { QDir().mkpath(ws); }

    QString path(const QString &relative) const { return ws + QLatin1Char('/') + relative; }
    // An empty name gives the temporary folder itself, which payloadMustLieBesideItsSidecar() uses
    // to take in the files beside the workspace too.
    QString outside(const QString &relative) const { return mRoot.path() + QLatin1Char('/') + relative; }

    void write(const QString &relative, const QByteArray &bytes) const { writeAt(path(relative), bytes); }
    // A file that cannot be opened is recorded as a failure, but QVERIFY returns from this helper
    // alone and the calling test goes on.
    static void writeAt(const QString &absolute, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(absolute).absolutePath());
        QFile file(absolute);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writeJson(const QString &relative, const QJsonObject &object) const
    {
        write(relative, QJsonDocument(object).toJson());
    }
    // A missing file reads as empty bytes, and through json() as an empty object. Where the
    // difference between missing and empty matters, the tests ask exists().
    QByteArray read(const QString &relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QJsonObject json(const QString &relative) const { return QJsonDocument::fromJson(read(relative)).object(); }
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    // The visible and hidden files of a folder, sorted.
    QStringList files(const QString &relative) const
    {
        // QDir::System adds dangling links and special files, so whatever an operation leaves
        // behind shows up in the exact lists compared below.
        return QDir(path(relative)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // The empty piece after the last newline is skipped. A line that is not JSON still counts, as
    // an empty object, so the size of the list is the number of written lines.
    QList<QJsonObject> logLines() const
    {
        QList<QJsonObject> lines;
        for (const QByteArray &line : read(QStringLiteral("logs/jobs.jsonl")).split('\n')) {
            if (!line.isEmpty())
                lines << QJsonDocument::fromJson(line).object();
        }
        return lines;
    }

    // Makes the relative path absolute before it reaches the operation. An empty one stays empty
    // and does not become the workspace folder, so that the row "retry, empty path" really passes
    // no path.
    bool run(QueueOperation operation, const QString &key, const QString &relative, QString *error,
             const QString &reason = QString()) const
    {
        return runQueueOperation(operation, ws, key, relative.isEmpty() ? QString() : path(relative), reason, error);
    }

private:
    QTemporaryDir mRoot;

public:
    const QString ws;
};

// The file name is taken from the path, so the two payload keys agree. Tests that need one of them
// missing, empty or odd build the object themselves.
QJsonObject sidecar(const QString &payloadPath)
{
    return {{"format", "ORVO_FILE_PRINT_JOB"}, {"jobId", "spool-1"}, {"payloadPath", payloadPath},
            {"payloadFileName", QFileInfo(payloadPath).fileName()}, {"printerName", "Office"}};
}

// Reads the log with a JSON parser other than Qt's, in compact output. A failure comes back as
// text, which then differs from the expected result and shows up in the comparison.
QString runJq(const QByteArray &input, const QString &filter)
{
    QProcess jq;
    jq.start(QStringLiteral("jq"), {QStringLiteral("-c"), filter});
    jq.write(input);
    // jq reads to the end of its input, so without closing the channel it would go on waiting
    // until the timeout.
    jq.closeWriteChannel();
    if (!jq.waitForFinished(10000) || jq.exitCode() != 0)
        return QStringLiteral("jq failed: ") + QString::fromLocal8Bit(jq.readAllStandardError());
    return QString::fromUtf8(jq.readAllStandardOutput()).trimmed();
}

// Returns the last line that has content, with its newline put back. "a\nb\n" splits into a, b and
// an empty piece; the empty piece is dropped and "b\n" is returned. A text without content gives
// an empty result.
QByteArray lastLine(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.isEmpty() ? QByteArray() : lines.last() + '\n';
}

// Asks for the entry itself, so a link gives its own inode and not that of its target. A rename
// within one file system keeps the inode and a copy gets a new one, which lets the tests tell the
// two apart. Zero stands for an entry that cannot be examined.
quint64 inodeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

// Every file below `root` (links not followed) by its relative path: its
// inode, link count and what it holds (a link: where it leads).
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::AllDirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // A folder gets no entry of its own; its files do. isDir() follows links, hence the second
        // condition: a link to a folder is recorded as a link.
        if (info.isDir() && !info.isSymLink())
            continue;
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            files.insert(path.mid(root.size()), "gone");
            continue;
        }
        // The link count is part of the facts because a second name made elsewhere for the same
        // file would change neither its inode nor its content.
        QByteArray facts = QByteArray::number(quint64(status.st_ino)) + ' ' + QByteArray::number(quint64(status.st_nlink))
                         + ' ';
        if (info.isSymLink()) {
            facts += "-> " + QFile::encodeName(info.symLinkTarget());
        } else {
            QFile file(path);
            facts += file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        }
        files.insert(path.mid(root.size()), facts);
    }
    return files;
}

// Makes the hidden temporary file that writes `target` impossible to create.
void blockTemporaryFor(const QString &target)
{
    // A folder takes the name of the temporary file, so no file can be created there. The x inside
    // keeps it from being empty, so a plain removal would not clear it either. Unlike missing
    // permissions, this also stops the superuser.
    QDir().mkpath(orvo::files::temporaryPathFor(target) + QStringLiteral("/x"));
}

} // namespace

// Slots that touch files build their own Workspace, so they can run alone and in another order.
// The usual path is to write a fixture, run one operation through Workspace::run(), and compare
// the error text, the files and the job log. An operator line is expected after a success and not
// after a refusal or a failure. The slots with a _data partner run once for each of its rows.
class TestProductionQueueOperations : public QObject
{
    Q_OBJECT

private slots:
    void targetFolders_data();
    void targetFolders();
    void refusals_data();
    void refusals();
    void pauseWritesKeysAndLogLine();
    void resumeDeleteCancelRetry();
    void priorityRenames();
    void duplicateAndReprint();
    void invalidJobObjects_data();
    void invalidJobObjects();
    void failuresFromFixtures_data();
    void failuresFromFixtures();
    void printSpoolPairs();
    void printSpoolSidecarsWithoutUsablePayload();
    void payloadMustLieBesideItsSidecar_data();
    void payloadMustLieBesideItsSidecar();
    void payloadRefusalTranslated();
    void payloadFileNameIsASingleName();
    void printSpoolWriteFailurePutsPayloadBack();
    void printSpoolDuplicate();
    void sidecarThatCannotBeRemoved();
    void operatorLogDetails();
};

void TestProductionQueueOperations::targetFolders_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("folder");

    // The part of the key before the dot picks the parent folder: print-spool keeps its own,
    // legacy means the workspace itself, and the rest goes below automation. The comparison is
    // exact, which is why "Print-Spool.done" and "LEGACY.error" end up in automation like an
    // unknown family.
    QTest::newRow("print-spool") << "print-spool.done" << "reprint" << "print-spool/reprint";
    QTest::newRow("legacy") << "legacy.error" << "reprint" << "reprint";
    QTest::newRow("automation") << "automation.hold" << "reprint" << "automation/reprint";
    // The state is trimmed, so "  hold \t" gives automation/hold.
    QTest::newRow("blanks around the state") << "automation.incoming" << "  hold \t" << "automation/hold";
    QTest::newRow("print-spool in other case") << "Print-Spool.done" << "hold" << "automation/hold";
    QTest::newRow("legacy in other case") << "LEGACY.error" << "hold" << "automation/hold";
    QTest::newRow("unknown family") << "other.incoming" << "error" << "automation/error";
}

void TestProductionQueueOperations::targetFolders()
{
    QFETCH(QString, key);
    QFETCH(QString, state);
    QFETCH(QString, folder);
    QCOMPARE(productionTargetQueuePath("/w", key, state), "/w/" + folder);
    // Working out a path must not create it; the folder comes into being only when something is
    // moved there.
    QVERIFY(!QFileInfo::exists("/w"));
}

void TestProductionQueueOperations::refusals_data()
{
    QTest::addColumn<QueueOperation>("operation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("refusal");

    using Op = QueueOperation;
    // The part of the key after the dot decides first: Priority and Pause need incoming, Resume
    // needs hold, and Delete takes either of the two.
    QTest::newRow("priority outside incoming") << Op::Priority << "automation.hold"
                                               << "Priority can only be applied to incoming jobs.";
    QTest::newRow("pause outside incoming") << Op::Pause << "print-spool.done"
                                            << "Pause can only be applied to incoming jobs.";
    QTest::newRow("resume outside hold") << Op::Resume << "automation.incoming"
                                         << "Resume can only be applied to held jobs.";
    QTest::newRow("resume of a legacy job") << Op::Resume << "legacy.incoming"
                                            << "Resume can only be applied to held jobs.";
    QTest::newRow("delete in processing") << Op::Delete << "automation.processing"
                                          << "Delete can only be applied to incoming or held jobs.";
    // legacy.incoming satisfies the folder rule of Pause and is then refused for its family.
    // Resume of the same key, above, is already stopped by the folder rule, so the text about held
    // jobs comes back there.
    QTest::newRow("pause of a legacy job") << Op::Pause << "legacy.incoming"
                                           << "Pause is not available for legacy hot-folder jobs.";
    QTest::newRow("reprint of a print-spool job") << Op::Reprint << "print-spool.done"
                                                  << "Reprint is not available for print-spool jobs.";
    QTest::newRow("key end is case-sensitive") << Op::Priority << "automation.Incoming"
                                               << "Priority can only be applied to incoming jobs.";
    // An empty text means that the operation is allowed. For these rows the slot ends after
    // comparing the text and runs nothing.
    QTest::newRow("legacy delete stays") << Op::Delete << "legacy.incoming" << "";
    QTest::newRow("print-spool priority") << Op::Priority << "print-spool.incoming" << "";
    QTest::newRow("cancel anywhere") << Op::Cancel << "automation.done" << "";
}

void TestProductionQueueOperations::refusals()
{
    QFETCH(QueueOperation, operation);
    QFETCH(QString, key);
    QFETCH(QString, refusal);
    // The rule is asked on its own first and then met again through the full operation below, so
    // the two cannot drift apart in their wording.
    QCOMPARE(queueOperationRefusal(operation, key), refusal);
    if (refusal.isEmpty())
        return;
    // Refused operations change nothing, the job log included.
    Workspace w;
    // One fixture in automation/hold serves all refused rows, whatever folder the key names,
    // because the operation and the key alone lead to the refusal.
    w.write("automation/hold/J.json", "{\"jobId\":\"J\"}");
    QString error;
    QVERIFY(!w.run(operation, key, "automation/hold/J.json", &error));
    QCOMPARE(error, refusal);
    QCOMPARE(w.read("automation/hold/J.json"), QByteArray("{\"jobId\":\"J\"}"));
    QVERIFY(!w.exists("logs"));
}

void TestProductionQueueOperations::pauseWritesKeysAndLogLine()
{
    Workspace w;
    w.writeJson("automation/incoming/J.json", {{"jobId", "J"}, {"quantity", 3}});
    QString error;
    // The blanks around the reason are there on purpose: the job is expected to hold the trimmed
    // "rush", while the log line keeps " rush " as typed.
    QVERIFY2(w.run(QueueOperation::Pause, "automation.incoming", "automation/incoming/J.json", &error, " rush "),
             qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(!w.exists("automation/incoming/J.json"));
    const QJsonObject held = w.json("automation/hold/J.json");
    QCOMPARE(held.value("pauseReason").toString(), QStringLiteral("rush"));
    QVERIFY(kUtcTime.match(held.value("pausedAt").toString()).hasMatch());
    // A key the operation has nothing to do with must survive the rewriting of the job.
    QCOMPARE(held.value("quantity").toInt(), 3);
    // Indented, keys in order, no temporary file left behind.
    QVERIFY(w.read("automation/hold/J.json").startsWith("{\n    \"jobId\": \"J\",\n    \"pauseReason\""));
    // Hidden files are listed too, so an exact list also rules out a leftover temporary file.
    QCOMPARE(w.files("automation/incoming"), QStringList());
    QCOMPARE(w.files("automation/hold"), QStringList{"J.json"});

    const QByteArray log = w.read("logs/jobs.jsonl");
    // The operator line has no jobId; the job is known by its two paths.
    QCOMPARE(runJq(lastLine(log), "[.action,.eventType,.reason,has(\"jobId\")]"),
             QStringLiteral("[\"pause\",\"quill.operator.pause\",\" rush \",false]"));
    // This is the complete set of keys in sorted order, so an added key fails as well as a missing
    // one.
    QCOMPARE(runJq(lastLine(log), "keys"),
             QStringLiteral("[\"action\",\"eventType\",\"reason\",\"sourcePath\",\"targetPath\",\"timestamp\"]"));
    const QJsonObject line = w.logLines().last();
    QCOMPARE(line.value("sourcePath").toString(), w.path("automation/incoming/J.json"));
    QCOMPARE(line.value("targetPath").toString(), w.path("automation/hold/J.json"));
    QVERIFY(kUtcTime.match(line.value("timestamp").toString()).hasMatch());
    // One compact line.
    QVERIFY(log.endsWith("}\n") && log.count('\n') == 1 && !log.contains(": "));
}

void TestProductionQueueOperations::resumeDeleteCancelRetry()
{
    Workspace w;
    w.writeJson("automation/hold/J.json", {{"jobId", "J"}, {"pausedAt", "T"}, {"pauseReason", "r"}});
    QString error;
    QVERIFY2(w.run(QueueOperation::Resume, "automation.hold", "automation/hold/J.json", &error), qPrintable(error));
    // Resume adds its own time and leaves the traces of the pause in the job, so T and r must come
    // back unchanged.
    const QJsonObject resumed = w.json("automation/incoming/J.json");
    QCOMPARE(resumed.value("pausedAt").toString(), QStringLiteral("T"));
    QCOMPARE(resumed.value("pauseReason").toString(), QStringLiteral("r"));
    QVERIFY(kUtcTime.match(resumed.value("resumedAt").toString()).hasMatch());
    // Without a reason the key is left out and not written as an empty text.
    QVERIFY(!w.logLines().last().contains("reason"));

    // Retry in the folder the job lies in: it stays as it is; the line names it twice.
    const QByteArray before = w.read("automation/incoming/J.json");
    QVERIFY2(w.run(QueueOperation::Retry, "automation.incoming", "automation/incoming/J.json", &error),
             qPrintable(error));
    // The source folder is also the target here. A plain search for a free name would find J.json
    // taken, by the job itself, and make it J-1.json; the exact list rules that out.
    QCOMPARE(w.files("automation/incoming"), QStringList{"J.json"});
    QCOMPARE(w.read("automation/incoming/J.json"), before);
    QCOMPARE(w.logLines().size(), 2);
    QCOMPARE(w.logLines().last().value("action").toString(), QStringLiteral("retry"));
    QCOMPARE(w.logLines().last().value("sourcePath").toString(), w.path("automation/incoming/J.json"));
    QCOMPARE(w.logLines().last().value("targetPath").toString(), w.path("automation/incoming/J.json"));

    // Delete with a blank reason: no deleteReason, the reason logged as typed.
    QVERIFY2(w.run(QueueOperation::Delete, "automation.incoming", "automation/incoming/J.json", &error, "   "),
             qPrintable(error));
    const QJsonObject deleted = w.json("automation/deleted/J.json");
    // "   " is empty once trimmed, so the job gets no deleteReason, although deletedAt is still
    // written.
    QVERIFY(!deleted.contains("deleteReason"));
    QVERIFY(deleted.contains("deletedAt"));
    QCOMPARE(w.logLines().last().value("reason").toString(), QStringLiteral("   "));

    // Cancel of a done job moves it to error, keys untouched; in error it stays.
    w.write("automation/done/D.json", "{\"jobId\":\"D\"}");
    QVERIFY2(w.run(QueueOperation::Cancel, "automation.done", "automation/done/D.json", &error, "wrong"),
             qPrintable(error));
    // The comparison is by bytes: Cancel writes no keys, so the job is not even formatted anew.
    // The reason is found in the log line alone.
    QCOMPARE(w.read("automation/error/D.json"), QByteArray("{\"jobId\":\"D\"}"));
    QCOMPARE(w.logLines().last().value("reason").toString(), QStringLiteral("wrong"));
    QVERIFY2(w.run(QueueOperation::Cancel, "automation.error", "automation/error/D.json", &error), qPrintable(error));
    QCOMPARE(w.files("automation/error"), QStringList{"D.json"});

    // A move into a taken name takes the next free one; legacy jobs stay at the root.
    w.write("incoming/L.json", "{\"a\":1}");
    w.write("deleted/L.json", "{}");
    QVERIFY2(w.run(QueueOperation::Delete, "legacy.incoming", "incoming/L.json", &error), qPrintable(error));
    // L.json is taken in deleted, so the job becomes L-1.json, with the counter before the
    // extension. Its family is legacy, so deleted lies directly in the workspace.
    QVERIFY(w.json("deleted/L-1.json").contains("deletedAt"));
    // Six successful operations make six lines: resume, retry, delete, two cancels and the legacy
    // delete.
    QCOMPARE(w.logLines().size(), 6);
}

void TestProductionQueueOperations::priorityRenames()
{
    Workspace w;
    w.write("automation/incoming/J.json", "{\"jobId\":\"J\"}");
    QString error;
    QVERIFY2(w.run(QueueOperation::Priority, "automation.incoming", "automation/incoming/J.json", &error),
             qPrintable(error));
    // The job is renamed within its folder, and its zeros put it before J.json in name order. The
    // old name must be gone, so the list has one entry.
    QCOMPARE(w.files("automation/incoming"), QStringList{"0000-priority-J.json"});
    const QString first = w.json("automation/incoming/0000-priority-J.json").value("prioritizedAt").toString();
    QCOMPARE(w.json("automation/incoming/0000-priority-J.json").value("priority").toString(), QStringLiteral("high"));
    QVERIFY(kUtcTime.match(first).hasMatch());
    // The times have a resolution of one millisecond. Without this pause both runs could carry the
    // same time, and the strict comparison below would fail.
    QTest::qWait(5);
    QVERIFY2(w.run(QueueOperation::Priority, "automation.incoming", "automation/incoming/0000-priority-J.json", &error),
             qPrintable(error));
    // The prefix is put in front again even if the name already has it, and prioritizedAt is
    // replaced by the later time.
    QCOMPARE(w.files("automation/incoming"), QStringList{"0000-priority-0000-priority-J.json"});
    const QJsonObject twice = w.json("automation/incoming/0000-priority-0000-priority-J.json");
    QCOMPARE(twice.value("priority").toString(), QStringLiteral("high"));
    QVERIFY(twice.value("prioritizedAt").toString() > first);
    const QJsonObject line = w.logLines().last();
    QCOMPARE(line.value("action").toString(), QStringLiteral("prioritize"));
    QCOMPARE(line.value("eventType").toString(), QStringLiteral("quill.operator.prioritize"));
    QCOMPARE(line.value("targetPath").toString(), w.path("automation/incoming/0000-priority-0000-priority-J.json"));
}

void TestProductionQueueOperations::duplicateAndReprint()
{
    Workspace w;
    // The job has no jobId on purpose: the copy then has to take its source id from the file name,
    // order-17.json giving "order-17".
    QJsonObject job{{"format", "ORVO_AUTOMATION_JOB"}, {"schemaVersion", "1.0"}, {"quantity", 2}};
    // Keys that tell what has happened to a job so far. They are all planted with "x" and must be
    // missing from the copy, which starts as a new job, while format and quantity are carried
    // over. A new key of this sort belongs in this list too.
    static const char *const lifecycle[] = {
        "receivedAt", "claimedAt", "processedAt", "failedAt", "completedAt", "retriedAt",
        "reprintedAt", "canceledAt", "pausedAt", "resumedAt", "deletedAt", "cancelReason",
        "pauseReason", "deleteReason", "priority", "prioritizedAt"};
    for (const char *key : lifecycle)
        job.insert(QLatin1String(key), "x");
    w.writeJson("automation/done/order-17.json", job);
    QString error;
    QVERIFY2(w.run(QueueOperation::Duplicate, "automation.done", "automation/done/order-17.json", &error),
             qPrintable(error));
    const QStringList incoming = w.files("automation/incoming");
    QCOMPARE(incoming.size(), 1);
    // The new name is "quill-" and a UUID in lower case without braces. The jobId of the copy is
    // the same text without ".json", so file and job agree.
    QVERIFY(QRegularExpression("^quill-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.json$")
                .match(incoming.first())
                .hasMatch());
    const QJsonObject copy = w.json("automation/incoming/" + incoming.first());
    QCOMPARE(copy.value("jobId").toString() + ".json", incoming.first());
    QCOMPARE(copy.value("duplicatedFromJobId").toString(), QStringLiteral("order-17"));
    QVERIFY(kUtcTime.match(copy.value("duplicatedAt").toString()).hasMatch());
    for (const char *key : lifecycle)
        QVERIFY2(!copy.contains(QLatin1String(key)), key);
    QCOMPARE(copy.value("format").toString(), QStringLiteral("ORVO_AUTOMATION_JOB"));
    QCOMPARE(copy.value("quantity").toInt(), 2);
    // Duplicating leaves the source as it was, its lifecycle keys included.
    QCOMPARE(w.json("automation/done/order-17.json"), job);
    QCOMPARE(w.logLines().last().value("targetPath").toString(), w.path("automation/incoming/" + incoming.first()));

    // A string jobId is taken as the source id.
    w.write("automation/done/B.json", "{\"jobId\":\"job-b\"}");
    QVERIFY(w.run(QueueOperation::Duplicate, "automation.done", "automation/done/B.json", &error));
    QCOMPARE(w.files("automation/incoming").size(), 2);

    // Reprint: the job stays, an identical copy in reprint, under a free name.
    const QByteArray done = w.read("automation/done/order-17.json");
    // The file in the way is not even JSON. Reprint has to step aside to order-17-1.json without
    // reading or replacing it.
    w.write("automation/reprint/order-17.json", "older");
    QVERIFY2(w.run(QueueOperation::Reprint, "automation.done", "automation/done/order-17.json", &error),
             qPrintable(error));
    QCOMPARE(w.read("automation/done/order-17.json"), done);
    QCOMPARE(w.read("automation/reprint/order-17-1.json"), done);
    // "-" sorts before ".", so the file with the counter comes first in this list.
    QCOMPARE(w.files("automation/reprint"), (QStringList{"order-17-1.json", "order-17.json"}));
    QCOMPARE(w.logLines().last().value("action").toString(), QStringLiteral("reprint"));
}

void TestProductionQueueOperations::invalidJobObjects_data()
{
    QTest::addColumn<QueueOperation>("operation");
    QTest::addColumn<QByteArray>("content");

    // "[]" and "7" are valid JSON but not objects, and "{}" is an object without keys. All are
    // turned away with the same text as "not json", so an empty object does not count as a job.
    QTest::newRow("pause of []") << QueueOperation::Pause << QByteArray("[]");
    QTest::newRow("pause of {}") << QueueOperation::Pause << QByteArray("{}");
    QTest::newRow("priority of text") << QueueOperation::Priority << QByteArray("not json");
    QTest::newRow("duplicate of {}") << QueueOperation::Duplicate << QByteArray("{}");
    QTest::newRow("delete of a number") << QueueOperation::Delete << QByteArray("7");
}

void TestProductionQueueOperations::invalidJobObjects()
{
    QFETCH(QueueOperation, operation);
    QFETCH(QByteArray, content);
    Workspace w;
    w.write("automation/incoming/J.json", content);
    QString error;
    QVERIFY(!w.run(operation, "automation.incoming", "automation/incoming/J.json", &error));
    QCOMPARE(error, QStringLiteral("Selected job is not a valid JSON object."));
    QCOMPARE(w.files("automation/incoming"), QStringList{"J.json"});
    QCOMPARE(w.read("automation/incoming/J.json"), content);
    // The job is refused before anything is written, so there is no log file at all.
    QVERIFY(!w.exists("logs/jobs.jsonl"));

    // An empty update does not look into the job at all.
    QVERIFY2(annotateAndMoveProductionJob(w.ws, "automation.incoming", w.path("automation/incoming/J.json"), "hold",
                                          "pause", {}, {}, &error),
             qPrintable(error));
    // The content that was refused above now moves byte for byte, since with no keys to add it
    // need not be a JSON object.
    QCOMPARE(w.read("automation/hold/J.json"), content);
}

void TestProductionQueueOperations::failuresFromFixtures_data()
{
    QTest::addColumn<QueueOperation>("operation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("blockingFile"); // a file where a folder is needed
    QTest::addColumn<QString>("error");

    using Op = QueueOperation;
    // The missing file is reported with the same text by a move, a duplicate and a reprint, and an
    // empty path counts as a missing file.
    QTest::newRow("retry, no file") << Op::Retry << "automation.error" << "automation/error/gone.json" << ""
                                    << "Selected job file does not exist.";
    QTest::newRow("retry, empty path") << Op::Retry << "automation.error" << "" << ""
                                       << "Selected job file does not exist.";
    QTest::newRow("duplicate, no file") << Op::Duplicate << "automation.done" << "automation/done/gone.json" << ""
                                        << "Selected job file does not exist.";
    QTest::newRow("reprint, no file") << Op::Reprint << "automation.done" << "automation/done/gone.json" << ""
                                      << "Selected job file does not exist.";
    // %1 stands for the workspace folder, whose name is known only at run time; the slot fills it
    // in. A plain file named automation/error keeps the target folder from being created.
    QTest::newRow("move blocked") << Op::Cancel << "automation.done" << "automation/done/J.json" << "automation/error"
                                  << "Could not move job to %1/automation/error.";
    QTest::newRow("reprint blocked") << Op::Reprint << "automation.done" << "automation/done/J.json"
                                     << "automation/reprint" << "Could not copy job to %1/automation/reprint.";
    QTest::newRow("duplicate blocked") << Op::Duplicate << "automation.done" << "automation/done/J.json"
                                       << "automation/incoming" << "Could not create duplicate job.";
    // The job of an incoming queue lies elsewhere, and incoming is not a folder.
    QTest::newRow("priority rename blocked") << Op::Priority << "automation.incoming" << "automation/done/J.json"
                                             << "automation/incoming" << "Could not prioritize selected job.";
}

void TestProductionQueueOperations::failuresFromFixtures()
{
    QFETCH(QueueOperation, operation);
    QFETCH(QString, key);
    QFETCH(QString, job);
    QFETCH(QString, blockingFile);
    QFETCH(QString, error);
    Workspace w;
    w.write("automation/done/J.json", "{\"jobId\":\"J\"}");
    // The blocking file takes the name of the folder that the operation would have to create or
    // write into.
    if (!blockingFile.isEmpty())
        w.write(blockingFile, "not a folder");
    QString text;
    QVERIFY(!w.run(operation, key, job, &text));
    QCOMPARE(text, error.contains("%1") ? error.arg(w.ws) : error);
    // The job must still be there, but its content is not compared: keys may go in before a later
    // step fails, as printSpoolWriteFailurePutsPayloadBack() shows for Pause.
    QVERIFY(w.exists("automation/done/J.json"));
    QVERIFY(!w.exists("logs/jobs.jsonl"));
}

void TestProductionQueueOperations::printSpoolPairs()
{
    Workspace w;
    QString error;
    // Paired sidecar: both names move together to the first counter that leaves both free.
    w.write("print-spool/incoming/X.pdf", "%PDF-x");
    w.writeJson("print-spool/incoming/X.pdf.job.json", sidecar(w.path("print-spool/incoming/X.pdf")));
    // In hold, X.pdf is taken by a payload and X-1.pdf.job.json by a sidecar without one. Counter
    // 0 fails on the first and counter 1 on the second, so both files of the pair become X-2. Were
    // the names chosen separately, the sidecar and its payload would part.
    w.write("print-spool/hold/X.pdf", "other");
    w.write("print-spool/hold/X-1.pdf.job.json", "{}");
    QVERIFY2(w.run(QueueOperation::Pause, "print-spool.incoming", "print-spool/incoming/X.pdf.job.json", &error),
             qPrintable(error));
    QCOMPARE(w.files("print-spool/incoming"), QStringList());
    QCOMPARE(w.files("print-spool/hold"),
             (QStringList{"X-1.pdf.job.json", "X-2.pdf", "X-2.pdf.job.json", "X.pdf"}));
    QJsonObject moved = w.json("print-spool/hold/X-2.pdf.job.json");
    // Both payload keys have to follow the new name. A sidecar moved with its old path would name
    // a file that is no longer there.
    QCOMPARE(moved.value("payloadPath").toString(), w.path("print-spool/hold/X-2.pdf"));
    QCOMPARE(moved.value("payloadFileName").toString(), QStringLiteral("X-2.pdf"));
    QCOMPARE(moved.value("printerName").toString(), QStringLiteral("Office"));
    QVERIFY(moved.contains("pausedAt"));
    QCOMPARE(w.read("print-spool/hold/X-2.pdf"), QByteArray("%PDF-x"));
    QCOMPARE(w.logLines().last().value("targetPath").toString(), w.path("print-spool/hold/X-2.pdf.job.json"));

    // Another sidecar name keeps ".job.json" with the counter before it.
    w.write("print-spool/done/P.pdf", "%PDF-p");
    w.writeJson("print-spool/done/A.job.json", sidecar(w.path("print-spool/done/P.pdf")));
    w.write("print-spool/error/A.job.json", "{}");
    QVERIFY2(w.run(QueueOperation::Cancel, "print-spool.done", "print-spool/done/A.job.json", &error),
             qPrintable(error));
    // This sidecar is not named after its payload, so the two names are chosen separately:
    // A.job.json is taken and becomes A-1.job.json, while P.pdf is free and keeps its name.
    QCOMPARE(w.files("print-spool/error"), (QStringList{"A-1.job.json", "A.job.json", "P.pdf"}));
    QCOMPARE(w.json("print-spool/error/A-1.job.json").value("payloadPath").toString(), w.path("print-spool/error/P.pdf"));

    // Priority of a sidecar in incoming: it stays as it is, with its keys.
    w.write("print-spool/incoming/Q.pdf", "%PDF-q");
    w.writeJson("print-spool/incoming/Q.pdf.job.json", sidecar(w.path("print-spool/incoming/Q.pdf")));
    QVERIFY2(w.run(QueueOperation::Priority, "print-spool.incoming", "print-spool/incoming/Q.pdf.job.json", &error),
             qPrintable(error));
    // Unlike an automation job, a print-spool job gets no name prefix. The priority is written
    // into the sidecar alone, and the pair keeps its names and its place.
    QCOMPARE(w.files("print-spool/incoming"), (QStringList{"Q.pdf", "Q.pdf.job.json"}));
    QCOMPARE(w.json("print-spool/incoming/Q.pdf.job.json").value("priority").toString(), QStringLiteral("high"));
    QCOMPARE(w.logLines().last().value("sourcePath"), w.logLines().last().value("targetPath"));

    // A print-spool file without the sidecar ending moves as a plain file.
    w.writeJson("print-spool/hold/plain.json", sidecar(w.path("print-spool/hold/X.pdf")));
    QVERIFY2(w.run(QueueOperation::Resume, "print-spool.hold", "print-spool/hold/plain.json", &error),
             qPrintable(error));
    // plain.json names hold/X.pdf as its payload, yet that file stays behind: the ending
    // ".job.json" and not the content makes a file a sidecar.
    QVERIFY(w.exists("print-spool/incoming/plain.json"));
    QVERIFY(w.exists("print-spool/hold/X.pdf"));
}

void TestProductionQueueOperations::printSpoolSidecarsWithoutUsablePayload()
{
    Workspace w;
    QString error;
    // Missing payload: the sidecar moves and names a payload in the target folder.
    w.writeJson("print-spool/done/M.pdf.job.json", sidecar(w.path("print-spool/done/M.pdf")));
    QVERIFY2(w.run(QueueOperation::Cancel, "print-spool.done", "print-spool/done/M.pdf.job.json", &error),
             qPrintable(error));
    // The path is moved on to the error folder although there is no M.pdf in either place, and the
    // list below shows that none is made up.
    QCOMPARE(w.json("print-spool/error/M.pdf.job.json").value("payloadPath").toString(),
             w.path("print-spool/error/M.pdf"));
    QCOMPARE(w.files("print-spool/error"), QStringList{"M.pdf.job.json"});

    // Empty payloadPath: moved alone, keys as they were.
    w.writeJson("print-spool/done/E.job.json", {{"payloadPath", ""}, {"payloadFileName", "E.pdf"}});
    QVERIFY2(w.run(QueueOperation::Cancel, "print-spool.done", "print-spool/done/E.job.json", &error),
             qPrintable(error));
    // The whole object is compared, so an empty payloadPath must stay empty and must not be filled
    // from payloadFileName.
    QCOMPARE(w.json("print-spool/error/E.job.json"),
             (QJsonObject{{"payloadPath", ""}, {"payloadFileName", "E.pdf"}}));

    // No payload keys, or no JSON: the payload location is the sidecar's folder.
    for (const QByteArray &content : {QByteArray("{\"jobId\":\"n\"}"), QByteArray("garbage")}) {
        // The second round writes over the same file, which is still in its place because the
        // failed move of the first round left it there.
        w.write("print-spool/done/N.job.json", content);
        QVERIFY(!w.run(QueueOperation::Cancel, "print-spool.done", "print-spool/done/N.job.json", &error));
        QCOMPARE(error, "Could not move print-spool payload to " + w.path("print-spool/error") + ".");
        QCOMPARE(w.read("print-spool/done/N.job.json"), content);
        QVERIFY(!w.exists("print-spool/error/N.job.json"));
    }

    // Unreadable sidecar (too large to be a job).
    QFile big(w.path("print-spool/done/B.job.json"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize() gives the file its length without 65 MiB of content being written.
    QVERIFY(big.resize(65 * 1024 * 1024));
    big.close();
    QVERIFY(!w.run(QueueOperation::Cancel, "print-spool.done", "print-spool/done/B.job.json", &error));
    // One unreadable file gives two texts: moving it speaks of the print-spool sidecar, while
    // duplicating and updating it speak of the selected job file.
    QCOMPARE(error, QStringLiteral("Could not read print-spool sidecar."));
    QVERIFY(!w.run(QueueOperation::Duplicate, "print-spool.done", "print-spool/done/B.job.json", &error));
    QCOMPARE(error, QStringLiteral("Could not read selected job file."));
    QVERIFY(!updateProductionJobPayload(w.path("print-spool/done/B.job.json"), {{"a", 1}}, {}, &error));
    QCOMPARE(error, QStringLiteral("Could not read selected job file."));
    // The two lines belong to the successful moves of M and E at the top; the failures after them
    // added none.
    QCOMPARE(w.logLines().size(), 2);
}

void TestProductionQueueOperations::payloadMustLieBesideItsSidecar_data()
{
    QTest::addColumn<QueueOperation>("operation");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("payload");

    using Op = QueueOperation;
    // One operation with the print-spool folder it starts from and the one it should reach. "from"
    // also completes the queue key, so "hold" becomes print-spool.hold.
    struct Road
    {
        const char *name;
        Op operation;
        const char *from;
        const char *to;
    };
    // Resume carries a held job back to where the server prints it; it
    // meets every kind, the other operations a few.
    const Road roads[] = {{"resume", Op::Resume, "hold", "incoming"},     {"pause", Op::Pause, "incoming", "hold"},
                          {"cancel", Op::Cancel, "done", "error"},        {"retry", Op::Retry, "error", "incoming"},
                          {"delete", Op::Delete, "hold", "deleted"},      {"priority", Op::Priority, "incoming", "incoming"},
                          {"duplicate", Op::Duplicate, "incoming", "incoming"}};
    // These texts choose the branch in the slot as well as naming the row, so they must match the
    // comparisons there. The first has no branch of its own: the fixture as first laid out is that
    // case.
    const QStringList kinds{"beside its sidecar",   "job log",          "state file",
                            "pass lock",            "rendered PDF",     "another job's payload",
                            "link beside it",       "second name beside it", "path through a linked folder",
                            "file outside the workspace"};
    const QStringList some{"beside its sidecar", "job log", "another job's payload", "link beside it",
                           "second name beside it"};
    // Resume meets all ten kinds and the other six operations five each, which makes forty rows.
    for (const Road &road : roads) {
        for (const QString &kind : road.operation == Op::Resume ? kinds : some)
            QTest::addRow("%s: %s", road.name, qPrintable(kind)) << road.operation << road.from << road.to << kind;
    }
}

// Lays out a sidecar whose payload is of the given kind, records the whole temporary folder, and
// runs the operation. Either the pair is then found in the target folder, or the record must be
// the same as before. Two paths are kept apart: payloadPath is what the sidecar says, and named is
// the real file behind it. They differ for the two rows with a link beside the sidecar and for the
// linked folder.
void TestProductionQueueOperations::payloadMustLieBesideItsSidecar()
{
    QFETCH(QueueOperation, operation);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, payload);
    Workspace w;
    // The workspace's own files, as a server that ran here leaves them.
    w.write("logs/jobs.jsonl", "{\"eventType\":\"server.ready\",\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\"}\n");
    w.write("server-state.json", "{\n    \"mode\": \"check\"\n}\n");
    w.write("logs/pass.lock", "pass lock\n");
    w.write("rendered/R.pdf", "%PDF-1.4\n% R\n%%EOF\n");
    // The other job must not lie in the folder under test. It is in done, except for Cancel, which
    // starts from done and therefore finds it in processing.
    const QString other = from == "done" ? "print-spool/processing" : "print-spool/done";
    w.write(other + "/D.pdf", "%PDF-D");
    w.writeJson(other + "/D.pdf.job.json", sidecar(w.path(other + "/D.pdf")));
    Workspace::writeAt(w.outside("secret.pdf"), "private");

    const QString folder = "print-spool/" + from;
    const QString sidecarPath = w.path(folder + "/X.pdf.job.json");
    const QString beside = w.path(folder + "/X.pdf");
    // A good payload lies beside the sidecar from the start. In the rows that name another file it
    // stays there, so a refusal is due to the path in the sidecar and not to an absent X.pdf.
    w.write(folder + "/X.pdf", "%PDF-X");
    QString payloadPath = beside;
    QString named = beside;
    if (payload == "job log") {
        payloadPath = named = w.path("logs/jobs.jsonl");
    } else if (payload == "state file") {
        payloadPath = named = w.path("server-state.json");
    } else if (payload == "pass lock") {
        payloadPath = named = w.path("logs/pass.lock");
    } else if (payload == "rendered PDF") {
        payloadPath = named = w.path("rendered/R.pdf");
    } else if (payload == "another job's payload") {
        payloadPath = named = w.path(other + "/D.pdf");
    } else if (payload == "link beside it") {
        // The path has the right folder and the right name, but the entry is a symbolic link to
        // the rendered PDF and not a regular file.
        named = w.path("rendered/R.pdf");
        QVERIFY(QFile::remove(beside));
        QVERIFY(QFile::link(named, beside));
    } else if (payload == "second name beside it") {
        // A hard link is a regular file in the right folder, so neither its path nor its type
        // gives it away. What does is the link count of two, shared with rendered/R.pdf.
        named = w.path("rendered/R.pdf");
        QVERIFY(QFile::remove(beside));
        QCOMPARE(::link(QFile::encodeName(named).constData(), QFile::encodeName(beside).constData()), 0);
    } else if (payload == "path through a linked folder") {
        // As text the path starts with the sidecar's own folder, but "via" leads to logs.
        // Comparing the beginnings of the two paths would not notice that the file is the job log.
        QVERIFY(QFile::link(w.path("logs"), w.path(folder + "/via")));
        payloadPath = w.path(folder + "/via/jobs.jsonl");
        named = w.path("logs/jobs.jsonl");
    } else if (payload == "file outside the workspace") {
        payloadPath = named = w.outside("secret.pdf");
    }
    w.writeJson(folder + "/X.pdf.job.json", sidecar(payloadPath));
    // Taken before the operation, to recognise the file afterwards. The check against zero makes
    // sure that the fixture really put a file there.
    const quint64 namedInode = inodeOf(named);
    QVERIFY(namedInode != 0);
    // The record starts at the temporary folder, one level above the workspace, and so includes
    // secret.pdf.
    const QMap<QString, QByteArray> before = snapshot(w.outside(QString()));

    QString error;
    const bool done = w.run(operation, "print-spool." + from, folder + "/X.pdf.job.json", &error, "why");

    if (payload == "beside its sidecar") {
        // The pair travels together: a job that names its payload beside it
        // is taken as before.
        QVERIFY2(done, qPrintable(error));
        const QString target = w.path("print-spool/" + to);
        QStringList travelled;
        // A pair counts as having travelled if its sidecar is in the target folder, names a
        // payload in that same folder and the payload has the bytes of X. Going by content and not
        // by name also finds the copy that Duplicate makes under a new name.
        for (const QString &name : w.files("print-spool/" + to).filter(QRegularExpression("\\.job\\.json$"))) {
            const QFileInfo named(w.json("print-spool/" + to + '/' + name).value("payloadPath").toString());
            QFile file(named.filePath());
            if (named.absolutePath() == target && file.open(QIODevice::ReadOnly) && file.readAll() == "%PDF-X")
                travelled << named.filePath();
        }
        // A duplicate is a second pair beside the first; a move keeps the payload's inode.
        QCOMPARE(travelled.size(), operation == QueueOperation::Duplicate ? 2 : 1);
        if (operation != QueueOperation::Duplicate)
            QCOMPARE(inodeOf(travelled.first()), namedInode);
        // The server's line and the operator's.
        QCOMPARE(w.logLines().size(), 2);
        return;
    }
    // Refused, naming the sidecar and the path: nothing is moved, copied or
    // written (the sidecar, the file it named and the job log are as they
    // were), and the operator line is not written.
    QVERIFY(!done);
    // The text gives the payload path as the sidecar spells it and not where a link leads, so it
    // is compared with payloadPath and not with named.
    QCOMPARE(error, QStringLiteral("Print-spool job %1 names the payload %2, which is not a file beside it: a "
                                   "print-spool payload must be a regular file with a single link in the job's own "
                                   "folder.")
                        .arg(sidecarPath, payloadPath));
    QCOMPARE(snapshot(w.outside(QString())), before);
    // The file behind the path is still the same one, and was not replaced by a copy with equal
    // content.
    QCOMPARE(inodeOf(named), namedInode);
}

void TestProductionQueueOperations::payloadRefusalTranslated()
{
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLocale(QLocale::German), QStringLiteral("vestra"), QStringLiteral("_"),
                           model::FileUtil::translationsDir().canonicalPath()));
    QCoreApplication::installTranslator(&catalogue);
    // Removes the catalogue also when a check returns early. Later slots compare English texts and
    // would fail if German stayed installed.
    const auto removeCatalogue = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
    Workspace w;
    w.write("logs/jobs.jsonl", "{}\n");
    w.writeJson("print-spool/hold/X.pdf.job.json", sidecar(w.path("logs/jobs.jsonl")));
    QString error;
    QVERIFY(!w.run(QueueOperation::Resume, "print-spool.hold", "print-spool/hold/X.pdf.job.json", &error));
    // The sentence must match the German catalogue to the letter, with the sidecar as its first
    // argument and the payload as its second.
    QCOMPARE(error, QStringLiteral("Der Druckspooler-Auftrag %1 nennt als Nutzdaten %2, die keine Datei neben ihm "
                                   "sind: Die Nutzdaten eines Druckspooler-Auftrags müssen eine reguläre Datei mit "
                                   "nur einem Link im eigenen Ordner des Auftrags sein.")
                        .arg(w.path("print-spool/hold/X.pdf.job.json"), w.path("logs/jobs.jsonl")));
}

void TestProductionQueueOperations::payloadFileNameIsASingleName()
{
    Workspace w;
    QString error;
    const QString secret = w.outside("secret.pdf");
    Workspace::writeAt(secret, "private");
    // "../../secret.pdf" looks beside the sidecar, where nothing is.
    w.writeJson("print-spool/done/F.job.json", {{"payloadFileName", "../../secret.pdf"}});
    QVERIFY2(w.run(QueueOperation::Cancel, "print-spool.done", "print-spool/done/F.job.json", &error),
             qPrintable(error));
    // Only the last part of "../../secret.pdf" is used, and the new path names secret.pdf inside
    // the error folder. Nothing of that name lies beside the sidecar, so the job moves like one
    // whose payload is missing.
    QCOMPARE(w.json("print-spool/error/F.job.json").value("payloadPath").toString(),
             w.path("print-spool/error/secret.pdf"));
    // The file outside the workspace shares the name and must be left where it is, and the check
    // below makes sure that no copy of it arrived in error.
    QVERIFY(QFileInfo::exists(secret));
    QVERIFY(!w.exists("print-spool/error/secret.pdf"));
}

void TestProductionQueueOperations::printSpoolWriteFailurePutsPayloadBack()
{
    Workspace w;
    QString error;
    w.write("print-spool/incoming/X.pdf", "%PDF-x");
    w.writeJson("print-spool/incoming/X.pdf.job.json", sidecar(w.path("print-spool/incoming/X.pdf")));
    // The folder hold exists and X.pdf is free in it, so the payload can be moved; the blocked
    // temporary name stops the sidecar alone. The failure thus falls between the two halves of the
    // pair.
    QDir().mkpath(w.path("print-spool/hold"));
    blockTemporaryFor(w.path("print-spool/hold/X.pdf.job.json"));
    QVERIFY(!w.run(QueueOperation::Pause, "print-spool.incoming", "print-spool/incoming/X.pdf.job.json", &error));
    QCOMPARE(error, "Could not write print-spool sidecar to " + w.path("print-spool/hold") + ".");
    // The payload has to be back beside its sidecar. Left in hold, it would lie there without a
    // sidecar, while the job in incoming named a missing file.
    QCOMPARE(w.read("print-spool/incoming/X.pdf"), QByteArray("%PDF-x"));
    QVERIFY(!w.exists("print-spool/hold/X.pdf"));
    QVERIFY(!w.exists("print-spool/hold/X.pdf.job.json"));
    // The pause keys went in before the move; the job is whole in its old place.
    QVERIFY(w.json("print-spool/incoming/X.pdf.job.json").contains("pausedAt"));

    // A job file that cannot be rewritten keeps its old content.
    w.write("automation/incoming/J.json", "{\"jobId\":\"J\"}");
    // Here the temporary name beside the job itself is blocked, so the operation fails while
    // adding the pause keys, before a move is tried.
    blockTemporaryFor(w.path("automation/incoming/J.json"));
    QVERIFY(!w.run(QueueOperation::Pause, "automation.incoming", "automation/incoming/J.json", &error));
    QCOMPARE(error, QStringLiteral("Could not update selected job file."));
    QCOMPARE(w.read("automation/incoming/J.json"), QByteArray("{\"jobId\":\"J\"}"));
    // Neither of the two failed operations in this workspace wrote a line.
    QVERIFY(!w.exists("logs/jobs.jsonl"));
}

void TestProductionQueueOperations::printSpoolDuplicate()
{
    Workspace w;
    QString error;
    w.write("print-spool/incoming/P.pdf", "%PDF-p");
    QJsonObject source = sidecar(w.path("print-spool/incoming/P.pdf"));
    // Without a jobId the source id comes from the file name, and only the last extension is cut
    // off: X.job.json gives "X.job".
    source.remove("jobId");
    // A lifecycle key, which the copy must drop in the print spool just as it does for automation
    // jobs.
    source.insert("claimedAt", "T");
    w.writeJson("print-spool/incoming/X.job.json", source);
    QVERIFY2(w.run(QueueOperation::Duplicate, "print-spool.incoming", "print-spool/incoming/X.job.json", &error),
             qPrintable(error));
    QStringList files = w.files("print-spool/incoming");
    // The source pair X.job.json and P.pdf is still there, and the copy adds P-1.pdf and a sidecar
    // named "quill-" and a UUID. The new sidecar must name P-1.pdf, or both jobs would share one
    // payload.
    QCOMPARE(files.size(), 4);
    QVERIFY(files.contains("P-1.pdf"));
    const QString copyName = files.filter(QRegularExpression("^quill-.*\\.job\\.json$")).value(0);
    QVERIFY(!copyName.isEmpty());
    const QJsonObject copy = w.json("print-spool/incoming/" + copyName);
    QCOMPARE(copy.value("duplicatedFromJobId").toString(), QStringLiteral("X.job"));
    QCOMPARE(copy.value("payloadPath").toString(), w.path("print-spool/incoming/P-1.pdf"));
    QCOMPARE(copy.value("payloadFileName").toString(), QStringLiteral("P-1.pdf"));
    QVERIFY(!copy.contains("claimedAt"));
    QCOMPARE(w.read("print-spool/incoming/P-1.pdf"), QByteArray("%PDF-p"));
    QCOMPARE(w.json("print-spool/incoming/X.job.json"), source);

    // A payload that is a folder cannot be copied.
    QDir().mkpath(w.path("print-spool/done/D.pdf"));
    // D.pdf exists and lies beside its sidecar, but it is a folder. Duplicate and Cancel reach
    // their copy and move steps and fail there, each with its own text.
    w.writeJson("print-spool/done/D.pdf.job.json", sidecar(w.path("print-spool/done/D.pdf")));
    QVERIFY(!w.run(QueueOperation::Duplicate, "print-spool.done", "print-spool/done/D.pdf.job.json", &error));
    QCOMPARE(error, QStringLiteral("Could not copy print-spool payload."));
    QVERIFY(!w.run(QueueOperation::Cancel, "print-spool.done", "print-spool/done/D.pdf.job.json", &error));
    QCOMPARE(error, "Could not move print-spool payload to " + w.path("print-spool/error") + ".");
    QCOMPARE(w.files("print-spool/incoming").size(), 4);
    // The one line is from the successful duplicate at the start.
    QCOMPARE(w.logLines().size(), 1);
}

void TestProductionQueueOperations::sidecarThatCannotBeRemoved()
{
    Workspace w;
    // With an empty payloadPath there is no payload to move, so removing the old sidecar is the
    // step that the locked folder brings to fail.
    w.writeJson("print-spool/done/E.job.json", {{"payloadPath", ""}});
    // A folder whose entries cannot be removed, even by the superuser.
    const QString folder = w.path("print-spool/done");
    // Setting the flag needs privileges and a file system that supports it. execute() also returns
    // a value other than 0 when chattr cannot be started, so in both cases the test is skipped.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) != 0)
        QSKIP("chattr +i is not available here");
    QString error;
    const bool moved = w.run(QueueOperation::Cancel, "print-spool.done", "print-spool/done/E.job.json", &error);
    // The flag is cleared before the first check. A failed check returns at once, and the
    // temporary folder could not be deleted while the flag was set.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QVERIFY(!moved);
    QCOMPARE(error, QStringLiteral("Could not remove original print-spool sidecar."));
    // The job now exists twice, as the failure says; nothing is logged.
    QVERIFY(w.exists("print-spool/done/E.job.json"));
    // The new sidecar is written before the old one is removed, so a failure between the two steps
    // leaves the job twice and does not lose it.
    QVERIFY(w.exists("print-spool/error/E.job.json"));
    QVERIFY(!w.exists("logs/jobs.jsonl"));
}

void TestProductionQueueOperations::operatorLogDetails()
{
    Workspace w;
    // Appends to what the server wrote, one line each.
    w.write("logs/jobs.jsonl", "{\"format\":\"ORVO_LABEL_SERVER_LOG_ENTRY\",\"eventType\":\"job.claimed\"}\n");
    appendProductionOperatorLog(w.ws, "cancel", "/a", "/b", QString());
    appendProductionOperatorLog(w.ws, "cancel", "/a", "/b", "why");
    const QList<QJsonObject> lines = w.logLines();
    QCOMPARE(lines.size(), 3);
    // keys() returns the names sorted. A null reason gives a line without that key, and the call
    // with "why" differs from it just there.
    QCOMPARE(lines.at(1).keys(), (QStringList{"action", "eventType", "sourcePath", "targetPath", "timestamp"}));
    QCOMPARE(lines.at(2).value("reason").toString(), QStringLiteral("why"));
    // select(.action) drops the line without an action, which is the server's. The two operator
    // lines remain, each giving its event type as a quoted JSON string on a line of its own.
    QCOMPARE(runJq(w.read("logs/jobs.jsonl"), "select(.action) | .eventType"),
             QStringLiteral("\"quill.operator.cancel\"\n\"quill.operator.cancel\""));

    // Without a usable log folder the move still succeeds.
    Workspace v;
    // A plain file takes the name of the log folder, so no log can be created inside it.
    v.write("logs", "not a folder");
    v.write("automation/incoming/J.json", "{\"jobId\":\"J\"}");
    QString error;
    QVERIFY2(v.run(QueueOperation::Cancel, "automation.incoming", "automation/incoming/J.json", &error),
             qPrintable(error));
    // The job has moved although its log line could not be written: the result of an operation
    // does not depend on the log.
    QVERIFY(v.exists("automation/error/J.json"));
}

ORVO_TEST_MAIN(TestProductionQueueOperations)
#include "tst_production_queue_operations.moc"
