/*
 * Starts the server program as a child process, sends it HTTP requests and turns what comes back
 * into values a test can compare. ServerProcess::start() has to succeed first: the JSON object the
 * program prints on standard output supplies the base URL and port that url(), port() and
 * request() use. Each request runs its own curl and returns an HttpAnswer, which jq() or object()
 * can then examine. The log helpers at the end read the workspace's job log from disk and need no
 * running server.
 */
#pragma once

// Runs orvo-label-server in a long-running mode for a test and talks to it
// with curl; answers are checked with jq.

#include "server/ServerCommon.h"
#include "server/tests/ServerTestUtil.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace orvo::server::test {

struct HttpAnswer
{
    // Stays 0 when curl delivered no complete header block, for example on a refused connection,
    // so a test can tell that from an HTTP error.
    int status = 0;
    QByteArray headers;
    QByteArray body;
    // Gives an empty object when the body is not JSON or is a JSON array.
    QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
};

// True when the jq filter holds for the JSON text (jq -e).
inline bool jq(const QByteArray &input, const QString &filter)
{
    QProcess process;
    process.start(QStringLiteral("jq"), {QStringLiteral("-e"), filter});
    process.write(input);
    // jq reads to the end of its input; with the channel left open it would wait until the 30 s
    // limit.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    // With -e, jq exits with 0 when its last output is neither false nor null, so a filter that
    // yields nothing counts as failed too.
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << "jq" << filter << "failed on" << input.left(3000) << process.readAllStandardError();
    return ok;
}

class ServerProcess
{
public:
    ServerProcess() = default;
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;
    ~ServerProcess() { stop(); }

    // Starts the program and waits for its start state on standard output.
    // With a memory limit (KiB) or an open-file limit it runs under "ulimit"
    // in a launcher shell that then becomes the program (same process id).
    bool start(const QStringList &arguments, qint64 memoryLimitKb = 0, int openFileLimit = 0)
    {
        if (memoryLimitKb > 0 || openFileLimit > 0) {
            QString limits;
            // The && ends the launcher when a limit cannot be set, instead of running the program
            // without it.
            if (memoryLimitKb > 0)
                limits += QStringLiteral("ulimit -v %1 && ").arg(memoryLimitKb);
            if (openFileLimit > 0)
                limits += QStringLiteral("ulimit -n %1 && ").arg(openFileLimit);
            m_process.setProgram(QStringLiteral("/bin/sh"));
            // sh -c takes the word after the script as $0 and the rest as $@, so the arguments
            // reach the program without another round of shell quoting.
            m_process.setArguments(QStringList{QStringLiteral("-c"), limits + QStringLiteral("exec \"$0\" \"$@\""),
                                               QStringLiteral(ORVO_SERVER_PROGRAM)}
                                   + arguments);
        } else {
            m_process.setProgram(QStringLiteral(ORVO_SERVER_PROGRAM));
            m_process.setArguments(arguments);
        }
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            m_out += m_process.readAllStandardOutput();
            // The state may arrive in pieces and half an object does not parse, so the whole
            // buffer is tried again after each read.
            const QJsonDocument document = QJsonDocument::fromJson(m_out);
            if (document.isObject()) {
                m_startState = document.object();
                m_baseUrl = m_startState.value(QLatin1String("baseUrl")).toString();
                return true;
            }
            if (m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
        return false;
    }

    void stop()
    {
        // Lets the destructor run after a test has already called stop() or killHard().
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }
    // Ends the program with SIGKILL (no clean-up of its own) and reaps it.
    void killHard()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Returns the text gathered since the start, not just the new part, so repeated calls lose
    // nothing.
    QByteArray errorOutput() { return m_err += m_process.readAllStandardError(); }
    const QJsonObject &startState() const { return m_startState; }
    QString url(const QString &target) const { return m_baseUrl + target; }
    quint16 port() const { return quint16(m_startState.value(QLatin1String("port")).toInt()); }

    // One request with curl; `extra` adds curl arguments (method, data, headers).
    HttpAnswer request(const QString &target, const QStringList &extra = {}) const
    {
        QProcess curl;
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("-i"), QStringLiteral("--max-time"),
                              QStringLiteral("20")};
        arguments += extra;
        arguments.append(url(target));
        curl.start(QStringLiteral("curl"), arguments);
        curl.waitForFinished(30000);
        const QByteArray all = curl.readAllStandardOutput();
        HttpAnswer answer;
        const qsizetype end = all.indexOf("\r\n\r\n");
        if (end < 0)
            return answer;
        // end + 2 keeps the last header's own line end; the body begins after the four separator
        // bytes.
        answer.headers = all.left(end + 2);
        answer.body = all.mid(end + 4);
        // "HTTP/1.1 404 Not Found" splits into "HTTP/1.1", "404", "Not", "Found", and index 1
        // becomes 404.
        const QList<QByteArray> statusLine = all.left(all.indexOf("\r\n")).split(' ');
        answer.status = statusLine.value(1).toInt();
        return answer;
    }

    HttpAnswer post(const QString &target, const QByteArray &body = {}, const QStringList &extra = {}) const
    {
        QStringList arguments{QStringLiteral("-X"), QStringLiteral("POST")};
        // The body passes through a QString, so it has to be UTF-8 text; curl takes one that
        // begins with '@' as a file name.
        if (!body.isEmpty())
            arguments << QStringLiteral("--data-binary") << QString::fromUtf8(body);
        return request(target, arguments + extra);
    }

private:
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
    QJsonObject m_startState;
    QString m_baseUrl;
};

// The job log's lines as objects.
inline QList<QJsonObject> logLines(const QString &workspace)
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : readFile(workspace + QStringLiteral("/logs/jobs.jsonl")).split('\n')) {
        // The newline after the last record leaves an empty piece, which would otherwise become an
        // empty object.
        if (!line.trimmed().isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

inline QStringList logEventTypes(const QString &workspace)
{
    QStringList types;
    for (const QJsonObject &line : logLines(workspace))
        types.append(line.value(QLatin1String("eventType")).toString());
    return types;
}

} // namespace orvo::server::test
