// Reads arbitrary bytes as queue files of the server: an automation job and
// a print-spool sidecar, through the listings, the payload view, the
// processing check and the JSON object reader.
#include "server/Listings.h"
#include "server/Validation.h"
#include "server/Workspace.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Created once at start-up and shared by all inputs, which overwrite the same two files in it.
QTemporaryDir *workspace = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure. The file is closed on return, which flushes it before the
    // readers open it by path.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    workspace = new QTemporaryDir;
    QString error;
    // The folders must exist before the next write, since opening a QFile does not create missing
    // directories.
    orvo::server::ensureWorkspace(workspace->path(), error);
    writeBytes(workspace->filePath(QStringLiteral("print-spool/processing/x.pdf")), "%PDF-1.4");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvo::server;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QDir root(workspace->path());
    const QString job = root.filePath(QStringLiteral("automation/processing/job.json"));
    const QString sidecar = root.filePath(QStringLiteral("print-spool/processing/x.pdf.job.json"));
    // Both files get the same bytes. When the disk refuses them, the input is skipped, not
    // reported as a finding.
    if (!writeBytes(job, bytes) || !writeBytes(sidecar, bytes))
        return 0;

    const QJsonArray jobs = processingJobs(root);
    // The results of this call and the next are dropped: they run only to expose crashes on odd
    // field values.
    jobPayloads(jobs);
    sortedLimitedJobs(jobs, QStringLiteral("-modifiedAt"), 1);
    for (const QJsonValue &value : jobs) {
        QString error;
        // The verdict is ignored, so a job that fails the check still goes through the reader
        // below.
        validateProcessingJob(value.toObject(), error);
        QJsonObject object;
        QString readError;
        if (readJsonObjectFile(value.toObject().value(QLatin1String("path")).toString(), object, readError)) {
            // Any object that parsed gets here, whatever types its fields have.
            sidecarStringValue(object, {QStringLiteral("title"), QStringLiteral("jobId")});
            printSpoolOutputRoute(object);
            officialDriverPrinterName(object);
        } else if (readError.isEmpty()) {
            __builtin_trap(); // a failed read always says why
        }
    }
    return 0;
}
