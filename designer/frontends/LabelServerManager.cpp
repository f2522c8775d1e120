/*
 * Runs the label server as a child process and relays its output and state as signals. A start
 * looks the program up anew and waits briefly for the launch; stop() asks the server to end and
 * kills it after a wait, while the destructor kills at once. The relays are connected in the
 * constructor, so they serve every later start.
 */
#include "frontends/LabelServerManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace vestra {

namespace {
constexpr int kProcessWaitMs = 3000;
}

LabelServerManager *LabelServerManager::instance()
{
    // The first call fixes the parent, so it must come after the application object exists.
    static LabelServerManager *const manager = new LabelServerManager(QCoreApplication::instance());
    return manager;
}

LabelServerManager::LabelServerManager(QObject *parent, const QString &programFolder)
    : QObject(parent), mProcess(new QProcess(this)), mProgramFolder(programFolder)
{
    // Error output arrives through standard output, giving listeners a single stream.
    mProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(mProcess, &QProcess::readyReadStandardOutput, this, &LabelServerManager::onStandardOutput);
    connect(mProcess, &QProcess::readyReadStandardError, this, &LabelServerManager::onStandardError);
    connect(mProcess, &QProcess::stateChanged, this, &LabelServerManager::statusChanged);
    connect(mProcess, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus) { onFinished(exitCode); });
}

LabelServerManager::~LabelServerManager()
{
    if (!isRunning())
        return;
    // Cut the relays first, or the kill below would call back into an object being destroyed.
    mProcess->disconnect(this);
    mProcess->kill();
    mProcess->waitForFinished(kProcessWaitMs);
}

QString LabelServerManager::serverFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("orvo-label-server.exe");
#else
    return QStringLiteral("orvo-label-server");
#endif
}

QString LabelServerManager::findServerProgram(const QString &programFolder)
{
    // Only places below the program's own folder: a folder the designer
    // merely runs in may belong to someone else.
    const QDir folder(programFolder);
    const QString name = serverFileName();
    // The first match wins. From /a/b/c/d/bin the places are that folder, /a/labelserver and
    // /a/b/c/d/labelserver.
    const QStringList candidates{
        folder.filePath(name),
        folder.filePath(QStringLiteral("../../../../labelserver/") + name),
        folder.filePath(QStringLiteral("../labelserver/") + name),
    };
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.exists() && info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    return {};
}

QString LabelServerManager::executablePath() const
{
    return findServerProgram(mProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : mProgramFolder);
}

QStringList LabelServerManager::serverArguments(const QString &workspace)
{
    return {QStringLiteral("--workspace"), workspace, QStringLiteral("--serve"), QStringLiteral("--watch-hotfolders"),
            QStringLiteral("--render-processing"), QStringLiteral("--dispatch-print-spool")};
}

bool LabelServerManager::start(const QString &workspace)
{
    // A running server keeps its workspace: the new one is ignored and the call still succeeds.
    if (isRunning())
        return true;
    const QString program = executablePath();
    if (program.isEmpty())
        return false;
    mProcess->start(program, serverArguments(workspace), QIODevice::ReadWrite);
    return mProcess->waitForStarted(kProcessWaitMs);
}

void LabelServerManager::stop()
{
    if (!isRunning())
        return;
    // A console program on Windows may not react to terminate(), hence the kill after the wait.
    // The kill itself is not waited for, so the end may be reported after this returns.
    mProcess->terminate();
    if (!mProcess->waitForFinished(kProcessWaitMs))
        mProcess->kill();
}

bool LabelServerManager::isRunning() const
{
    // A process still starting counts as running, so stop() and the destructor cover it too.
    return mProcess->state() != QProcess::NotRunning;
}

QString LabelServerManager::errorString() const
{
    return mProcess->errorString();
}

void LabelServerManager::onStandardOutput()
{
    const QByteArray data = mProcess->readAllStandardOutput();
    emit outputReady(QString::fromLocal8Bit(data));
}

void LabelServerManager::onStandardError()
{
    const QByteArray data = mProcess->readAllStandardError();
    emit outputReady(QString::fromLocal8Bit(data));
}

void LabelServerManager::onFinished(int exitCode)
{
    // The exit code goes out first, so a listener refreshing on the status signal that follows
    // already has it.
    emit stopped(exitCode);
    emit statusChanged();
}

} // namespace vestra
