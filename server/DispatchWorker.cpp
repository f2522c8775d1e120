#include "server/DispatchWorker.h"

#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/PassListing.h"
#include "server/PrintSpooler.h"
#include "server/ServerCommon.h"
#include "server/Validation.h"
#include "server/Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <memory>

namespace orvo::server {

namespace {

const QString kOfficialDriver = QStringLiteral("official-driver");

QJsonObject dispatchResult(const QJsonArray &dispatched, const QJsonArray &failed)
{
    QJsonObject result;
    result.insert(QStringLiteral("dispatchedJobs"), dispatched);
    result.insert(QStringLiteral("failedJobs"), failed);
    return result;
}

bool knownRoute(const QString &route)
{
    return route == kOfficialDriver || route == QLatin1String("orvo-rip")
        || route == QLatin1String("brindle-hotfolder");
}

// The text form of a member that may have been written as a number.
QString memberText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return {};
}

void markFailed(QJsonObject &job, const QString &message)
{
    job.insert(QStringLiteral("state"), QStringLiteral("error"));
    job.insert(QStringLiteral("failedAt"), utcNowText());
    job.insert(QStringLiteral("worker"), QStringLiteral("printSpoolDispatch"));
    job.insert(QStringLiteral("error"), message);
}

} // namespace

QJsonObject dispatchPrintSpoolJobs(const QString &workspace, QString &error, PrintSpooler *spooler,
                                   QJsonObject *beforeFailure)
{
    const QDir root(workspace);
    std::unique_ptr<PrintSpooler> platformSpooler;
    QJsonArray dispatched;
    QJsonArray failed;
    auto endPass = [&](const QString &message) {
        error = message;
        if (beforeFailure)
            *beforeFailure = dispatchResult(dispatched, failed);
        return QJsonObject();
    };

    PassGate &gate = PassGate::instance();
    for (const ListedJobFile &file : listedJobFiles(root, QStringLiteral("processing"), ListedQueues::PrintSpool)) {
        if (!gate.between())
            break;
        // Taken afresh: a job cancelled while the pass served requests is gone.
        QJsonObject job = currentJobSummary(file);
        if (job.isEmpty())
            continue;
        const QString path = jsonText(job.value(QLatin1String("path")));

        // Checks: a job that fails them leaves its sidecar alone in the
        // error folder, unchanged.
        QString message;
        QJsonObject sidecar;
        bool checked = validateProcessingJob(job, message) && readJsonObjectFile(path, sidecar, message);
        const QString route = checked ? printSpoolOutputRoute(sidecar) : QString();
        if (checked && !knownRoute(route)) {
            message = QStringLiteral("unsupported print-spool output route '%1'.").arg(route);
            checked = false;
        }
        if (!checked) {
            if (!moveFileAloneToError(root, job, message))
                return endPass(QStringLiteral("could not move print-spool job '%1' to error.").arg(path));
            markFailed(job, message);
            failed.append(job);
            continue;
        }

        QString readError;
        if (!readJsonObjectFile(path, sidecar, readError)) {
            return endPass(QStringLiteral("could not write dispatch metadata for print-spool job '%1': %2")
                               .arg(path, readError));
        }
        sidecar.insert(QStringLiteral("dispatchRoute"), route);

        bool actionOk = true;
        QString actionError;
        if (route == kOfficialDriver) {
            const QString printer = officialDriverPrinterName(sidecar);
            if (printer.isEmpty()) {
                sidecar.insert(QStringLiteral("dispatchStatus"), QStringLiteral("ready-for-official-driver"));
            } else {
                const QString payloadPath = jsonText(sidecar.value(QLatin1String("payloadPath"))).trimmed();
                if (payloadPath.isEmpty() || !QFileInfo::exists(payloadPath)) {
                    actionOk = false;
                    actionError = QStringLiteral("official-driver dispatch payload is missing.");
                } else {
                    if (!spooler) {
                        if (!platformSpooler)
                            platformSpooler = createPlatformPrintSpooler();
                        spooler = platformSpooler.get();
                    }
                    actionOk = submitOfficialDriverPrintJob(*spooler, root.absolutePath(), sidecar, printer,
                                                            payloadPath, actionError);
                }
            }
        } else {
            sidecar.insert(QStringLiteral("dispatchStatus"), QStringLiteral("ready-for-rip"));
        }

        if (actionOk) {
            sidecar.insert(QStringLiteral("dispatchedAt"), utcNowText());
            QJsonObject options = sidecar.value(QLatin1String("options")).toObject();
            options.insert(QStringLiteral("dispatchRoute"), route);
            options.insert(QStringLiteral("dispatchStatus"), memberText(sidecar.value(QLatin1String("dispatchStatus"))));
            for (const char *key : {"backendJobId", "cupsJobId", "windowsJobId", "spoolJobId"}) {
                const QLatin1String name(key);
                if (sidecar.contains(name))
                    options.insert(name, memberText(sidecar.value(name)));
            }
            sidecar.insert(QStringLiteral("options"), options);
        }
        QString writeError;
        if (!writeJsonObjectFile(path, sidecar, writeError)) {
            return endPass(QStringLiteral("could not write dispatch metadata for print-spool job '%1': %2")
                               .arg(path, writeError));
        }

        if (!actionOk) {
            // A job the printer never took is not done: sidecar and payload
            // go to the error folder together, where a retry can find them.
            QJsonArray setAside;
            MoveOutcome outcome = MoveOutcome::Moved;
            QString moveError;
            if (!moveOrSetAside(root, job, QStringLiteral("error"), moveError, &setAside, outcome))
                return endPass(QStringLiteral("could not move print-spool job '%1' to error.").arg(path));
            if (outcome == MoveOutcome::Gone)
                continue;
            markFailed(job, actionError);
            failed.append(job);
            continue;
        }

        QJsonObject written;
        QString rereadError;
        if (readJsonObjectFile(path, written, rereadError)) {
            for (const char *key : {"backendJobId", "cupsJobId", "windowsJobId", "spoolJobId", "printerName",
                                    "dispatchStatus"}) {
                const QLatin1String name(key);
                const QString text = memberText(written.value(name));
                if (!text.isEmpty())
                    job.insert(name, text);
            }
        }
        QJsonArray setAside;
        MoveOutcome outcome = MoveOutcome::Moved;
        QString moveError;
        if (!moveOrSetAside(root, job, QStringLiteral("done"), moveError, &setAside, outcome))
            return endPass(QStringLiteral("could not move print-spool job '%1' to done.").arg(path));
        if (outcome == MoveOutcome::Gone)
            continue;
        if (outcome == MoveOutcome::SetAside) {
            // The payload could not travel (it left the workspace or vanished).
            QJsonObject aside = setAside.first().toObject();
            markFailed(aside, jsonText(aside.value(QLatin1String("error"))));
            failed.append(aside);
            continue;
        }
        job.insert(QStringLiteral("state"), QStringLiteral("done"));
        job.insert(QStringLiteral("dispatchedAt"), utcNowText());
        job.insert(QStringLiteral("worker"), QStringLiteral("printSpoolDispatch"));
        job.insert(QStringLiteral("dispatchRoute"), route);
        if (jsonText(job.value(QLatin1String("dispatchStatus"))).isEmpty()) {
            job.insert(QStringLiteral("dispatchStatus"), route == kOfficialDriver
                                                             ? QStringLiteral("ready-for-official-driver")
                                                             : QStringLiteral("ready-for-rip"));
        }
        dispatched.append(job);
    }
    return dispatchResult(dispatched, failed);
}

} // namespace orvo::server
