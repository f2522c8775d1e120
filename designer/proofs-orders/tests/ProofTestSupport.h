/*
 * Runs outside programs to completion and reads or writes the files that tests hand to them.
 * runTool() is the base of jq() and xpath(), which reduce a run to one trimmed string that a test
 * can compare directly. The file helpers create missing parent folders when writing, and the
 * record and image builders supply fixture content.
 */
#pragma once

// Small helpers shared by the proof tests: outside tools and fixtures.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace prooftest {

struct ToolRun
{
    // Stays -1 for a tool that did not start or that crashed, so a comparison with 0 treats both
    // as failures.
    int exitCode = -1;
    QString out;
    QString err;
};

// The arguments reach the program without a shell, so paths with blanks and jq filters need no
// quoting.
inline ToolRun runTool(const QString &program, const QStringList &args,
                       const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(program, args);
    ToolRun run;
    if (!process.waitForStarted(10000)) {
        run.err = QStringLiteral("could not start ") + program;
        return run;
    }
    if (!input.isEmpty())
        process.write(input);
    // Signals end of input; a tool that reads standard input to its end would otherwise keep
    // waiting.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // QProcess gives a meaningful exit code only after a normal exit.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// jq -r FILTER FILE, trimmed; "<jq failed: …>" when jq fails.
inline QString jq(const QString &file, const QString &filter)
{
    const ToolRun run = runTool(QStringLiteral("jq"), {QStringLiteral("-r"), filter, file});
    if (run.exitCode != 0)
        return QStringLiteral("<jq failed: ") + run.err.trimmed() + QLatin1Char('>');
    return run.out.trimmed();
}

// xmllint --html --xpath EXPR FILE, trimmed.
inline QString xpath(const QString &file, const QString &expression)
{
    // The exit code and the error text are dropped here, unlike in jq(), so an expression without
    // a match reads as an empty string.
    const ToolRun run = runTool(QStringLiteral("xmllint"),
                                {QStringLiteral("--html"), QStringLiteral("--xpath"), expression, file});
    return run.out.trimmed();
}

inline bool writeJson(const QString &path, const QJsonObject &object)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(object).toJson());
    return true;
}

// Replaces an existing file, since WriteOnly truncates it, and returns false if fewer bytes are
// accepted than were given.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array; check for existence
// separately where the difference matters.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A valid record as Create Proof would write it.
inline QJsonObject validRecord(const QString &proofId, const QString &asset = QStringLiteral("proofs/assets/a.pdf"))
{
    // Only the ID and the asset path vary. The fixed timestamp keeps the output the same from run
    // to run.
    return QJsonObject{{"format", "ORVO_PROOF_APPROVAL"},
                       {"proofId", proofId},
                       {"orderId", "O-1"},
                       {"customerName", "Buyer"},
                       {"customerEmail", "buyer@example.com"},
                       {"assetPath", asset},
                       {"status", "draft"},
                       {"operatorComment", ""},
                       {"createdAt", "2026-01-02T03:04:05.006Z"}};
}

// A tiny PNG (1x1) for asset fixtures.
inline QByteArray tinyPng()
{
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
}

} // namespace prooftest
