#include "server/Workspace.h"

#include "server/ServerCommon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::server {

QStringList workspaceFolders()
{
    return {QStringLiteral("automation/incoming"),   QStringLiteral("automation/processing"),
            QStringLiteral("automation/done"),       QStringLiteral("automation/error"),
            QStringLiteral("automation/hold"),       QStringLiteral("automation/deleted"),
            QStringLiteral("automation/retry"),      QStringLiteral("automation/reprint"),
            QStringLiteral("rendered"),              QStringLiteral("print-spool/incoming"),
            QStringLiteral("print-spool/processing"), QStringLiteral("print-spool/done"),
            QStringLiteral("print-spool/error"),     QStringLiteral("print-spool/hold"),
            QStringLiteral("print-spool/deleted"),   QStringLiteral("logs")};
}

bool ensureWorkspace(const QString &workspacePath, QString &error)
{
    if (workspacePath.trimmed().isEmpty()) {
        error = QStringLiteral("workspace path is required.");
        return false;
    }
    QDir root(workspacePath);
    if (!root.exists() && !QDir().mkpath(workspacePath)) {
        error = QStringLiteral("could not create workspace.");
        return false;
    }
    for (const QString &folder : workspaceFolders()) {
        if (!root.mkpath(folder)) {
            error = QStringLiteral("could not create workspace folder '%1'.").arg(folder);
            return false;
        }
    }
    return true;
}

namespace {

QString problemText(JobFileProblem problem, const QString &path)
{
    switch (problem) {
    case JobFileProblem::None:
        return {};
    case JobFileProblem::Missing:
        return QStringLiteral("could not read JSON file '%1'.").arg(path);
    case JobFileProblem::NotRegular:
        return QStringLiteral("job file '%1' is not a regular file.").arg(path);
    case JobFileProblem::TooLarge:
        return QStringLiteral("job file '%1' is larger than %2 bytes.").arg(path).arg(kMaxJobFileBytes);
    case JobFileProblem::OutsideWorkspace:
        return QStringLiteral("job file '%1' links outside the workspace.").arg(path);
    }
    return {};
}

// A link in a queue folder must name a file of the same workspace. The
// workspace is found from where the link lies, not from where it points.
bool linkStaysInWorkspace(const QFileInfo &info)
{
    const QString workspace = QFileInfo(QDir::cleanPath(info.absolutePath() + QStringLiteral("/../.."))).canonicalFilePath();
    const QString target = info.canonicalFilePath();
    return !workspace.isEmpty() && !target.isEmpty() && target.startsWith(workspace + QLatin1Char('/'));
}

} // namespace

JobFileProblem jobFileProblem(const QString &path, QString *message)
{
    const QFileInfo info(path);
    JobFileProblem problem = JobFileProblem::None;
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        problem = JobFileProblem::Missing;
    else if (info.isSymLink() && !linkStaysInWorkspace(info))
        problem = JobFileProblem::OutsideWorkspace;
    else if (!info.isFile())
        problem = JobFileProblem::NotRegular;
    else if (info.size() > kMaxJobFileBytes)
        problem = JobFileProblem::TooLarge;
    if (message)
        *message = problemText(problem, path);
    return problem;
}

bool readJobFileBytes(const QString &path, QByteArray &bytes, QString &error)
{
    QString message;
    if (jobFileProblem(path, &message) != JobFileProblem::None) {
        error = message;
        return false;
    }
    QFile file;
#ifdef Q_OS_UNIX
    // The checks above are repeated on the open file, which may have been
    // swapped meanwhile; a FIFO must not block the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = problemText(JobFileProblem::Missing, path);
        return false;
    }
    struct stat status;
    JobFileProblem problem = JobFileProblem::None;
    if (::fstat(fd, &status) != 0)
        problem = JobFileProblem::Missing;
    else if (!S_ISREG(status.st_mode))
        problem = JobFileProblem::NotRegular;
    else if (status.st_size > kMaxJobFileBytes)
        problem = JobFileProblem::TooLarge;
    if (problem != JobFileProblem::None) {
        ::close(fd);
        error = problemText(problem, path);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = problemText(JobFileProblem::Missing, path);
        return false;
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = problemText(JobFileProblem::Missing, path);
        return false;
    }
#endif
    // In steps, so that nothing is allocated ahead of what the file holds.
    bytes.clear();
#ifdef Q_OS_UNIX
    bytes.reserve(qsizetype(status.st_size));
#endif
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = file.read(chunk, qint64(sizeof chunk));
        if (count < 0) {
            bytes.clear();
            error = problemText(JobFileProblem::Missing, path);
            return false;
        }
        if (count == 0)
            return true;
        if (bytes.size() + count > kMaxJobFileBytes) {
            bytes.clear();
            error = problemText(JobFileProblem::TooLarge, path);
            return false;
        }
        bytes.append(chunk, qsizetype(count));
    }
}

bool readJsonObjectFile(const QString &path, QJsonObject &object, QString &error)
{
    QByteArray bytes;
    if (!readJobFileBytes(path, bytes, error))
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("file '%1' must be a JSON object.").arg(path);
        return false;
    }
    object = document.object();
    return true;
}

QString freeFilePath(const QString &folder, const QString &fileName)
{
    const QString first = folder + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(first))
        return first;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString before = dot < 0 ? fileName : fileName.left(dot);
    const QString after = dot < 0 ? QString() : fileName.mid(dot + 1);
    const QString base = before.isEmpty() ? fileName : before;
    const QString suffix = after.isEmpty() ? QString() : QLatin1Char('.') + after;
    for (qint64 counter = 1;; ++counter) {
        const QString candidate = folder + QLatin1Char('/')
            + QStringLiteral("%1-%2%3").arg(base, QString::number(counter), suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString uniqueIncomingJobPath(const QDir &workspace, const QString &requestedName)
{
    QString name = requestedName.mid(requestedName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("job.json");
    return freeFilePath(workspace.filePath(QStringLiteral("automation/incoming")), name);
}

QString stateFolderForJob(const QDir &workspace, const QJsonObject &job, const QString &state)
{
    const bool printSpool = job.value(QLatin1String("queue")).toString() == QLatin1String("printSpool");
    return workspace.filePath((printSpool ? QStringLiteral("print-spool/") : QStringLiteral("automation/"))
                              + state);
}

QString destinationPathForJob(const QDir &workspace, const QJsonObject &job, const QString &state)
{
    const QString folder = stateFolderForJob(workspace, job, state);
    const QString fileName = jsonText(job.value(QLatin1String("fileName")));
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    // A print-spool sidecar keeps its ".job.json" ending: the counter goes
    // before it, or the listings would never see the job again.
    const bool printSpool = job.value(QLatin1String("queue")).toString() == QLatin1String("printSpool");
    if (printSpool && name.endsWith(kSidecarSuffix) && name.size() > kSidecarSuffix.size()) {
        const QString first = folder + QLatin1Char('/') + name;
        if (!QFileInfo::exists(first))
            return first;
        const QString base = name.left(name.size() - kSidecarSuffix.size());
        for (qint64 counter = 1;; ++counter) {
            const QString candidate = folder + QLatin1Char('/')
                + QStringLiteral("%1-%2%3").arg(base, QString::number(counter), kSidecarSuffix);
            if (!QFileInfo::exists(candidate))
                return candidate;
        }
    }
    return freeFilePath(folder, name);
}

QString safeJobToken(const QString &text, const QString &fallback)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    static const QRegularExpression dashes(QStringLiteral("-+"));
    QString token = text.trimmed();
    token.replace(unsafe, QStringLiteral("-"));
    token.replace(dashes, QStringLiteral("-"));
    token.truncate(96);
    return token.trimmed().isEmpty() ? fallback : token;
}

bool jobObjectMatchesJobId(const QJsonObject &object, const QString &jobId)
{
    if (jobId.isEmpty())
        return false;
    const QJsonValue value = object.value(QLatin1String("jobId"));
    return value.isString() && value.toString() == jobId;
}

QString defaultBatchExecutablePath()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("orvo-label-batch.exe");
#else
    const QString name = QStringLiteral("orvo-label-batch");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

std::unique_ptr<QLockFile> lockWorkspace(const QString &workspacePath, QString &error)
{
    const QString workspace = QDir(workspacePath).absolutePath();
    auto lock = std::make_unique<QLockFile>(QDir(workspace).filePath(QStringLiteral("logs/server.lock")));
    // Only a holder whose process is gone makes the lock stale, however old.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    qint64 pid = 0;
    QString host;
    QString application;
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        if (lock->getLockInfo(&pid, &host, &application)) {
            error = QStringLiteral("workspace '%1' is in use by another server (process %2 on %3); "
                                   "run one long-running server per workspace.")
                        .arg(workspace).arg(pid).arg(host);
        } else {
            error = QStringLiteral("workspace '%1' is in use by another server; "
                                   "run one long-running server per workspace.").arg(workspace);
        }
        break;
    case QLockFile::PermissionError:
        error = QStringLiteral("could not lock workspace '%1': no permission to create '%2'.")
                    .arg(workspace, QDir(workspace).filePath(QStringLiteral("logs/server.lock")));
        break;
    default:
        error = QStringLiteral("could not lock workspace '%1'.").arg(workspace);
        break;
    }
    return nullptr;
}

} // namespace orvo::server
