// Reads arbitrary bytes as the server's job log, in two appends: the counts,
// entries and activity that the server answers from what it keeps of the
// log must equal a plain read of the whole file after each step, also when
// the log is then cut short. Any difference stops the run.
#include "server/JobLog.h"
#include "server/JobLogIndex.h"
#include "server/Workspace.h"
#include "server/tests/JobLogReference.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

QTemporaryDir *scratch = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString workspace()
{
    return scratch->filePath(QStringLiteral("ws"));
}

bool writeLog(const QByteArray &bytes, bool append)
{
    QFile file(workspace() + QStringLiteral("/logs/jobs.jsonl"));
    return file.open(append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// The filters to ask with: none, and the first event type and job id that
// the log holds (jobs named only as a filter or only as waiting too).
void filtersOf(const QByteArray &content, QStringList &jobIds, QStringList &eventTypes)
{
    using namespace orvo::server;
    jobIds = QStringList{QString()};
    eventTypes = QStringList{QString()};
    for (const QJsonObject &entry : orvo::server::test::JobLogReference(content).entries) {
        const QString type = jsonText(entry.value(QLatin1String("eventType")));
        if (eventTypes.size() < 2 && !type.isEmpty())
            eventTypes.append(type);
        const QString filter = jsonText(entry.value(QLatin1String("jobIdFilter")));
        if (jobIds.size() < 3 && !filter.isEmpty() && !jobIds.contains(filter))
            jobIds.append(filter);
        forEachActivityJob(entry, QString(), [&](const QJsonObject &job) {
            const QString id = jsonText(job.value(QLatin1String("jobId")));
            if (jobIds.size() < 3 && !id.isEmpty() && !jobIds.contains(id))
                jobIds.append(id);
        });
    }
}

void expectSame(const QByteArray &content)
{
    QStringList jobIds;
    QStringList eventTypes;
    filtersOf(content, jobIds, eventTypes);
    const QString differences = orvo::server::test::jobLogDifferences(workspace(), content, jobIds, eventTypes);
    if (!differences.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(differences));
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    scratch = new QTemporaryDir;
    QString error;
    orvo::server::ensureWorkspace(workspace(), error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte says where the first append ends and where the log is
    // cut short at the end.
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const qsizetype split = bytes.size() * (data[0] & 0x0f) / 15;
    const qsizetype cut = bytes.size() * (data[0] >> 4) / 15;
    // Each input starts from what a server that just started knows.
    orvo::server::forgetJobLogIndexes();
    if (!writeLog(bytes.left(split), false))
        return 0;
    expectSame(bytes.left(split));
    if (!writeLog(bytes.mid(split), true))
        return 0;
    expectSame(bytes);
    if (cut < bytes.size()) {
        QFile::resize(workspace() + QStringLiteral("/logs/jobs.jsonl"), cut);
        expectSame(bytes.left(cut));
    }
    return 0;
}
