// Feeds arbitrary bytes to the automation job loader as a job file, then runs
// record preparation on every job it accepts. Accepted jobs must give bounded
// records: serial fields no longer than prefix, pad width and suffix allow.
#include "batch/AutomationJob.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString jobPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("job.json"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Kept until the process ends: destroying it among the static objects at
    // exit tears the toolkit down in the wrong order.
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = jobPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    using namespace orvo::batch;
    QJsonObject job;
    QString error;
    if (!loadAutomationJob(path, job, error)) {
        if (error.isEmpty())
            __builtin_trap();
        return 0;
    }
    const QJsonArray prepared = preparedAutomationData(job);
    const QJsonObject serial = job.value(QStringLiteral("serial")).toObject();
    const QString serialField = serial.value(QStringLiteral("field")).toString();
    if (!serialField.isEmpty()) {
        const qsizetype bound = serial.value(QStringLiteral("prefix")).toString().size()
                                + serial.value(QStringLiteral("suffix")).toString().size()
                                + std::max(kMaxSerialPadWidth, 11);
        for (const QJsonValue &record : prepared) {
            // A calculated field or rule may overwrite the serial field.
            if (job.contains(QStringLiteral("calculated")) || job.contains(QStringLiteral("conditional")))
                break;
            if (record.toObject().value(serialField).toString().size() > bound)
                __builtin_trap();
        }
    }
    if (!validateSelectedAutomationData(job, prepared, error))
        return 0;
    const QJsonObject selection = automationSelectionJob(job, prepared);
    const QJsonArray selected = selectedAutomationData(selection);
    error.clear();
    const QJsonArray rendered = expandedAutomationDataByQuantity(selected, job, error);
    if (error.isEmpty() && rendered.isEmpty())
        __builtin_trap();
    automationPreviewJson(selection, selected, rendered, 10);
    return 0;
}
