/*
 * Runs command-line tools and hands their output and exit code to tests, so files are judged by
 * programs other than the code that wrote them. The helpers below go through runTool().
 */
#pragma once

// Outside tools for checking what the production package and export writers
// leave on disk.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace packagetest {

struct ToolRun
{
    // Stays -1 when the program can't be started; a crash gives -1 too.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QString &program, const QStringList &arguments, const QString &workingDir = {})
{
    ToolRun run;
    QProcess process;
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return run;
    // Closes the tool's standard input, so one that reads it sees the end and doesn't wait.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

inline QString sha256sum(const QString &path)
{
    // The tool prints 64 hex digits and then the file name; only the digits are kept.
    return QString::fromLatin1(runTool(QStringLiteral("sha256sum"), {path}).out.left(64));
}

// jq's output for `filter` over `file`, trailing line feed removed.
inline QString jq(const QString &filter, const QString &file, const QStringList &options = {})
{
    const ToolRun run = runTool(QStringLiteral("jq"), options + QStringList{filter, file});
    QString out = QString::fromUtf8(run.out);
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return run.exitCode == 0 ? out : QStringLiteral("<jq failed %1: %2>").arg(run.exitCode).arg(QString::fromUtf8(run.err));
}

} // namespace packagetest
