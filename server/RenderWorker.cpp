#include "server/RenderWorker.h"

#include "plugins-api/AutomationJobContract.h"
#include "server/JobStore.h"
#include "server/Listings.h"
#include "server/ServerCommon.h"
#include "server/Validation.h"
#include "server/Workspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryFile>
#include <QUuid>

namespace orvo::server {

namespace {

// What is kept of the renderer's standard error: its end, where the error
// line stands.
constexpr qint64 kMaxErrorBytes = 1024 * 1024;
// Picture warnings kept with a rendered job.
constexpr int kMaxWarnings = 100;

QJsonObject renderResult(const QJsonArray &rendered, const QJsonArray &failed, const QString &executable)
{
    QJsonObject result;
    result.insert(QStringLiteral("renderedJobs"), rendered);
    result.insert(QStringLiteral("failedJobs"), failed);
    result.insert(QStringLiteral("batchExecutable"), executable);
    return result;
}

QString renderedOutputPath(const QDir &root, const QJsonObject &job)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    const QString fallback = QFileInfo(jsonText(job.value(QLatin1String("fileName")))).completeBaseName();
    const QString token = safeJobToken(jsonText(job.value(QLatin1String("jobId"))), fallback);
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return root.filePath(QStringLiteral("rendered/%1-%2-%3.pdf").arg(stamp, token, uuid));
}

QString errorTail(QFile &file)
{
    const qint64 size = file.size();
    if (size > kMaxErrorBytes)
        file.seek(size - kMaxErrorBytes);
    return QString::fromLocal8Bit(file.read(kMaxErrorBytes)).trimmed();
}

struct ChildOutcome
{
    bool succeeded = false;
    QString error;
    // Pictures the renderer left out, as it named them.
    QStringList warnings;
};

QStringList pictureWarnings(const QString &errorText)
{
    QStringList warnings;
    for (const QString &line : errorText.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(orvo::plugins::kPictureLeftOutPrefix)) && warnings.size() < kMaxWarnings)
            warnings << line.trimmed();
    }
    return warnings;
}

ChildOutcome runBatchRenderer(const QString &executable, const QStringList &arguments, const QString &outputPath,
                              const RenderLimits &limits)
{
    ChildOutcome outcome;
    QTemporaryFile errors(QDir::temp().filePath(QStringLiteral("orvo-label-server-render-XXXXXX.log")));
    const bool capture = errors.open();

    QProcess child;
    child.setProgram(executable);
    child.setArguments(arguments);
    child.setStandardOutputFile(QProcess::nullDevice());
    if (capture)
        child.setStandardErrorFile(errors.fileName());
    child.start();
    if (!child.waitForStarted(limits.finishTimeoutMs)) {
        outcome.error = QStringLiteral("batch renderer could not be started: %1.").arg(child.errorString());
        return outcome;
    }
    if (!child.waitForFinished(limits.finishTimeoutMs)) {
        child.kill();
        child.waitForFinished(limits.killTimeoutMs);
    }
    outcome.succeeded = child.state() == QProcess::NotRunning && child.exitStatus() == QProcess::NormalExit
        && child.exitCode() == 0 && QFileInfo::exists(outputPath);
    QString errorText;
    if (capture) {
        QFile written(errors.fileName());
        if (written.open(QIODevice::ReadOnly))
            errorText = errorTail(written);
    }
    if (outcome.succeeded) {
        outcome.warnings = pictureWarnings(errorText);
        return outcome;
    }
    outcome.error = errorText;
    if (outcome.error.isEmpty())
        outcome.error = QStringLiteral("batch renderer exited with code %1.").arg(child.exitCode());
    return outcome;
}

} // namespace

QString effectiveBatchExecutable(const QString &requested)
{
    return requested.trimmed().isEmpty() ? defaultBatchExecutablePath() : requested;
}

QJsonObject renderProcessingJobs(const QString &workspace, const QString &batchExecutable, QString &error,
                                 QJsonObject *beforeFailure, const RenderLimits &limits)
{
    const QDir root(workspace);
    const QString executable = effectiveBatchExecutable(batchExecutable);
    const QJsonArray jobs = processingJobs(root);
    if (!QFileInfo::exists(executable)) {
        error = QStringLiteral("batch executable not found: %1.").arg(executable);
        return {};
    }
    const QString renderedFolder = root.filePath(QStringLiteral("rendered"));
    const QString spoolFolder = root.filePath(QStringLiteral("print-spool/incoming"));
    // Both are made when missing, never through a link; output never leaves
    // the workspace through a folder that links elsewhere.
    for (const QString &folder : {QStringLiteral("rendered"), QStringLiteral("print-spool/incoming")}) {
        orvo::files::FolderError why = orvo::files::FolderError::None;
        QString entry;
        if (orvo::files::folderInside(workspace, folder, true, &why, &entry).isEmpty()) {
            error = QStringLiteral("could not create render or print-spool directories.");
            if (leadsOutside(why)) {
                reportOnce(orvo::files::folderErrorText(why, entry));
                error += QLatin1Char(' ') + orvo::files::folderErrorText(why, entry);
            }
            return {};
        }
    }

    QJsonArray rendered;
    QJsonArray failed;
    auto endPass = [&](const QString &message) {
        error = message;
        if (beforeFailure)
            *beforeFailure = renderResult(rendered, failed, executable);
        return QJsonObject();
    };

    for (const QJsonValue &value : jobs) {
        QJsonObject job = value.toObject();
        if (jsonText(job.value(QLatin1String("queue"))) == QLatin1String("printSpool"))
            continue;
        const QString path = jsonText(job.value(QLatin1String("path")));

        QString message;
        if (!validateProcessingJob(job, message)) {
            QString moveError;
            if (!moveJobFileToState(root, job, QStringLiteral("error"), moveError))
                return endPass(QStringLiteral("could not move invalid automation job '%1' to error.").arg(path));
            job.insert(QStringLiteral("state"), QStringLiteral("error"));
            job.insert(QStringLiteral("failedAt"), utcNowText());
            job.insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
            job.insert(QStringLiteral("error"), message);
            failed.append(job);
            continue;
        }

        const QString outputPath = renderedOutputPath(root, job);
        const ChildOutcome outcome = runBatchRenderer(
            executable,
            {QStringLiteral("--automation-job"), path, QStringLiteral("--output"), outputPath,
             QStringLiteral("--file-spool-dir"), spoolFolder},
            outputPath, limits);
        if (!outcome.succeeded)
            QFile::remove(outputPath);

        const QString target = outcome.succeeded ? QStringLiteral("done") : QStringLiteral("error");
        QString moveError;
        if (!moveJobFileToState(root, job, target, moveError))
            return endPass(QStringLiteral("could not move automation job '%1' to %2.").arg(path, target));

        job.insert(QStringLiteral("state"), target);
        job.insert(outcome.succeeded ? QStringLiteral("renderedAt") : QStringLiteral("failedAt"), utcNowText());
        job.insert(QStringLiteral("worker"), QStringLiteral("batchRender"));
        job.insert(QStringLiteral("batchExecutable"), executable);
        if (outcome.succeeded) {
            job.insert(QStringLiteral("renderedOutputPath"), outputPath);
            job.insert(QStringLiteral("printSpoolIncoming"), spoolFolder);
            if (!outcome.warnings.isEmpty())
                job.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(outcome.warnings));
            rendered.append(job);
        } else {
            job.insert(QStringLiteral("error"), outcome.error);
            failed.append(job);
        }
    }
    return renderResult(rendered, failed, executable);
}

} // namespace orvo::server
