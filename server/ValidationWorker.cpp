/*
 * Runs one validation-only pass over the processing folder: each job still present is checked and
 * its files are moved to done or error by the result. A record enters the processed or failed list
 * only after the move, so the lists describe jobs that have left the folder.
 */
#include "server/ValidationWorker.h"

#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/PassGate.h"
#include "server/PassListing.h"
#include "server/ServerCommon.h"
#include "server/Validation.h"

#include <QDir>
#include <QJsonArray>

namespace orvo::server {

namespace {

QJsonObject validationResult(const QJsonArray &processed, const QJsonArray &failed)
{
    QJsonObject result;
    result.insert(QStringLiteral("processedJobs"), processed);
    result.insert(QStringLiteral("failedJobs"), failed);
    return result;
}

} // namespace

// Returns both lists, or an empty object with error set when a move fails. That failure ends the
// pass, and beforeFailure, when given, receives the records of jobs already moved.
QJsonObject processProcessingJobs(const QString &workspace, QString &error, QJsonObject *beforeFailure)
{
    const QDir root(workspace);
    QJsonArray processed;
    QJsonArray failed;
    PassGate &gate = PassGate::instance();
    for (const ListedJobFile &file : listedJobFiles(root, QStringLiteral("processing"))) {
        // When the gate says no, the pass ends early between two jobs and still returns what it
        // has done as a normal result.
        if (!gate.between())
            break;
        QJsonObject job = currentJobSummary(file);
        if (job.isEmpty())
            continue;
        QString message;
        const bool valid = validateProcessingJob(job, message);
        const QString target = valid ? QStringLiteral("done") : QStringLiteral("error");
        const QString path = jsonText(job.value(QLatin1String("path")));
        // A sidecar whose payload cannot travel is set aside into the error
        // folder on its own instead of ending the pass.
        QJsonArray setAside;
        MoveOutcome outcome = MoveOutcome::Moved;
        QString moveError;
        if (!moveOrSetAside(root, job, target, moveError, &setAside, outcome)) {
            error = QStringLiteral("could not move processing job '%1' to %2.").arg(path, target);
            if (beforeFailure)
                *beforeFailure = validationResult(processed, failed);
            return {};
        }
        // A job that is gone by the time of the move enters neither list.
        if (outcome == MoveOutcome::Gone)
            continue;
        // Even a valid job lands in the failed list here, because it did not reach done. Its
        // message is then empty, so the record from the move is left without an overwritten error.
        if (outcome == MoveOutcome::SetAside) {
            QJsonObject aside = setAside.first().toObject();
            aside.insert(QStringLiteral("failedAt"), utcNowText());
            aside.insert(QStringLiteral("worker"), QStringLiteral("validationOnly"));
            if (!message.isEmpty())
                aside.insert(QStringLiteral("error"), message);
            failed.append(aside);
            continue;
        }
        // The summary was taken before the move, so its state is updated to the folder the job is
        // now in.
        job.insert(QStringLiteral("state"), target);
        job.insert(valid ? QStringLiteral("processedAt") : QStringLiteral("failedAt"), utcNowText());
        job.insert(QStringLiteral("worker"), QStringLiteral("validationOnly"));
        if (valid) {
            processed.append(job);
        } else {
            job.insert(QStringLiteral("error"), message);
            failed.append(job);
        }
    }
    return validationResult(processed, failed);
}

} // namespace orvo::server
