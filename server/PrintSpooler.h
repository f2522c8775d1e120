#pragma once

// The spooler behind the "official-driver" route: one payload file sent
// unchanged as a raw document to a named printer. On Windows the print
// spooler takes it; elsewhere a CUPS queue through `lp -o raw`.

#include <QJsonObject>
#include <QString>

class QFile;

#include <memory>

namespace orvo::server {

struct SpoolSubmission
{
    // The spooler's id for the job; empty when it created none.
    QString jobId;
    // True when the spooler took the whole document.
    bool accepted = false;
};

class PrintSpooler
{
public:
    virtual ~PrintSpooler() = default;

    // Sends the payload to `printer` as one raw document named
    // `documentName`: the bytes of `payload`, the file that was checked and
    // is open (at its start), never what `payloadPath` names by then; the
    // path is for messages. Returns false with the error text set when the
    // document was not taken whole; `submission.jobId` tells whether the
    // spooler had created a job by then.
    virtual bool submit(const QString &printer, const QString &payloadPath, QFile &payload,
                        const QString &documentName, SpoolSubmission &submission, QString &error) = 0;

    // Adds what a submission gave to the sidecar ("backendJobId",
    // "spoolJobId", "printerName", "dispatchStatus" and the spooler's own
    // members).
    virtual void recordSubmission(QJsonObject &sidecar, const QString &printer,
                                  const SpoolSubmission &submission) const = 0;
};

// The platform's spooler: the Windows print spooler on Windows, `lp`
// elsewhere.
std::unique_ptr<PrintSpooler> createPlatformPrintSpooler();

#ifndef Q_OS_WIN
// `lp -d <printer> -o raw -- /dev/fd/<n>`, started without a shell, where
// <n> is the open payload, handed down to lp: lp reads the file that was
// checked, whatever its name leads to meanwhile. lp is not ended with the
// server; inside a pass the server serves requests while lp runs. The
// request id that lp prints is the job id. A printer name beginning with "-"
// is refused. `lpProgram` names the program (found on the search path when
// it has no folder).
class CupsPrintSpooler : public PrintSpooler
{
public:
    explicit CupsPrintSpooler(QString lpProgram = QStringLiteral("lp"), int timeoutMs = 60000);

    bool submit(const QString &printer, const QString &payloadPath, QFile &payload, const QString &documentName,
                SpoolSubmission &submission, QString &error) override;
    void recordSubmission(QJsonObject &sidecar, const QString &printer,
                          const SpoolSubmission &submission) const override;

private:
    QString m_lpProgram;
    int m_timeoutMs;
};
#endif

// Submits the sidecar's payload through `spooler` and records the outcome in
// the sidecar object (no file is written). The payload must be a regular
// file inside `workspaceRoot`; it is opened once, without following a link
// below the workspace, and the spooler sends that open file. What a spooler
// job was given is recorded as "submittedPayload": the path as checked, its
// size in bytes and its SHA-256 digest; `openedIdentity`, when given,
// receives the open file's identity (RenderJournal::identityOfOpenFile).
bool submitOfficialDriverPrintJob(PrintSpooler &spooler, const QString &workspaceRoot, QJsonObject &sidecar,
                                  const QString &printerName, const QString &payloadPath, QString &error,
                                  QString *openedIdentity = nullptr);

} // namespace orvo::server
