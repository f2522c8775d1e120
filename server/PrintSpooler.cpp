/*
 * Sends one payload file as a raw document to a named printer and notes the outcome in the job's
 * sidecar object. The submitting function resolves the payload, requires a regular file below the
 * workspace root, opens it, hashes it, rewinds it and hands the open file to a spooler. On Windows
 * the spooler writes the bytes through the print API; elsewhere it starts lp, which reads the file
 * through an inherited descriptor. Both report through a SpoolSubmission, and either an accepted
 * document or a job id is enough for the sidecar to be filled in, so a job that broke off halfway
 * still leaves its trace.
 */
#include "server/PrintSpooler.h"

#include "server/FolderHandles.h"
#include "server/PassGate.h"
#include "server/RenderChild.h"
#include "server/RenderJournal.h"
#include "server/ServerCommon.h"
#include "server/Validation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <limits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#include <winspool.h>
#endif

namespace orvo::server {

namespace {

// Both paths must be canonical, as this is a plain text comparison. The added slash keeps
// /work/ab/x out of /work/a, and the folder itself does not count as inside. An empty folder is
// refused because the prefix would shrink to "/", which every absolute Unix path has.
bool insideFolder(const QString &canonicalFile, const QString &canonicalFolder)
{
    return !canonicalFolder.isEmpty() && canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

#ifdef Q_OS_WIN

// RAW documents to the Windows print spooler, written in blocks of 1 MiB
// inside one page.
class WindowsPrintSpooler : public PrintSpooler
{
public:
    // Once OpenPrinterW has succeeded, each way out must pass ClosePrinter, and a document that
    // was started must also pass EndDocPrinter.
    bool submit(const QString &printer, const QString &payloadPath, QFile &payload, const QString &documentName,
                SpoolSubmission &submission, QString &error) override
    {
        if (!payload.isOpen()) {
            error = QStringLiteral("could not read official-driver payload: %1.").arg(payloadPath);
            return false;
        }
        // Held in a local string because the call takes a writable buffer, which must live until
        // it returns; the same goes for the document name and datatype below.
        std::wstring printerName = toWideString(printer);
        HANDLE handle = nullptr;
        if (!OpenPrinterW(printerName.data(), &handle, nullptr)) {
            error = QStringLiteral("OpenPrinter failed: ") + windowsLastErrorText();
            return false;
        }
        std::wstring document = toWideString(documentName);
        wchar_t datatype[] = L"RAW";
        DOC_INFO_1W info = {};
        info.pDocName = document.data();
        info.pOutputFile = nullptr;
        info.pDatatype = datatype;
        const DWORD job = StartDocPrinterW(handle, 1, reinterpret_cast<LPBYTE>(&info));
        if (job == 0) {
            error = QStringLiteral("StartDocPrinter failed: ") + windowsLastErrorText();
            ClosePrinter(handle);
            return false;
        }
        // Set as soon as the job exists, before a byte is written, so that a later write failure
        // still leaves the caller an id to record.
        submission.jobId = QString::number(quint32(job));

        bool written = false;
        QString failure;
        if (StartPagePrinter(handle)) {
            QByteArray block;
            for (;;) {
                // Asked before the read, so that an empty block further down can only mean a
                // failed read. A payload of 2.5 MiB goes out as blocks of 1, 1 and 0.5 MiB, and
                // the fourth round ends the page; an empty payload ends it in the first.
                if (payload.atEnd()) {
                    written = EndPagePrinter(handle) != FALSE;
                    break;
                }
                block = payload.read(1024 * 1024);
                DWORD count = 0;
                // A count below the block size is a partial write and ends the loop like an error,
                // with `written` still false. The casts to DWORD cannot overflow, as a block has
                // at most 1 MiB.
                if (block.isEmpty()
                    || !WritePrinter(handle, block.data(), DWORD(block.size()), &count)
                    || count != DWORD(block.size()))
                    break;
            }
        }
        // Fetched before EndDocPrinter and ClosePrinter, since either call may replace the
        // thread's last error.
        if (!written)
            failure = windowsLastErrorText();
        // Called after a failed write too, so the started document is closed. Its own error is
        // kept only when the writing went well; otherwise the earlier cause stays in the message.
        const bool ended = EndDocPrinter(handle) != FALSE;
        if (written && !ended)
            failure = windowsLastErrorText();
        ClosePrinter(handle);
        submission.accepted = written && ended;
        if (!submission.accepted) {
            error = QStringLiteral("WritePrinter failed: ") + failure;
            return false;
        }
        return true;
    }

    void recordSubmission(QJsonObject &sidecar, const QString &printer,
                          const SpoolSubmission &submission) const override
    {
        sidecar.insert(QStringLiteral("backendJobId"), submission.jobId);
        sidecar.insert(QStringLiteral("windowsJobId"), submission.jobId);
        sidecar.insert(QStringLiteral("spoolJobId"), submission.jobId);
        sidecar.insert(QStringLiteral("printerName"), printer);
        sidecar.insert(QStringLiteral("windowsDatatype"), QStringLiteral("RAW"));
        // The error status is reached when the spooler had created a job but did not take the
        // whole document.
        sidecar.insert(QStringLiteral("dispatchStatus"), submission.accepted
                                                             ? QStringLiteral("submitted-to-windows-spooler")
                                                             : QStringLiteral("official-driver-error"));
    }
};

#endif

} // namespace

#ifndef Q_OS_WIN

CupsPrintSpooler::CupsPrintSpooler(QString lpProgram, int timeoutMs)
    : m_lpProgram(std::move(lpProgram)), m_timeoutMs(timeoutMs)
{
}

// The document name is left unnamed because lp is given no title. `submission` is written only
// after lp has ended with code 0; on each earlier return it stays as the caller passed it.
bool CupsPrintSpooler::submit(const QString &printer, const QString &payloadPath, QFile &payload, const QString &,
                              SpoolSubmission &submission, QString &error)
{
    // lp takes the word after -d as the queue whatever it is; a name that
    // reads as an option is still no queue name.
    if (printer.startsWith(QLatin1Char('-'))) {
        error = QStringLiteral("printer name '%1' is not a valid print queue name.").arg(printer);
        return false;
    }
    // handle() gives -1 for a file that is not open, and no /dev/fd path can be built from that.
    const int descriptor = payload.handle();
    if (descriptor < 0) {
        error = QStringLiteral("could not read official-driver payload: %1.").arg(payloadPath);
        return false;
    }
    QProcess lp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // lp's answer is read, so it must not be translated.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    lp.setProcessEnvironment(environment);
    // With the null device as its input lp reads end of file at once, and cannot sit waiting for
    // data from the server.
    lp.setStandardInputFile(QProcess::nullDevice());
    // lp opens the payload through the descriptor it inherits, never through
    // a name that someone could point elsewhere after the check. It goes last,
    // after "--", so it never reads as an option. Nothing binds lp to the
    // server's end: it is not stopped with the server.
    passDescriptorsToChild(lp, {descriptor});
    // For printer "office" and descriptor 7 this runs lp -d office -o raw -- /dev/fd/7. Where
    // opening /dev/fd/7 only duplicates the descriptor, lp starts at the current file position, so
    // the payload must be at its start.
    lp.start(m_lpProgram, {QStringLiteral("-d"), printer, QStringLiteral("-o"), QStringLiteral("raw"),
                           QStringLiteral("--"), QStringLiteral("/dev/fd/%1").arg(descriptor)});
    // Inside a pass the server answers requests while lp runs (its end
    // arrives as an event, like a request); elsewhere it simply waits.
    PassGate &gate = PassGate::instance();
    const int step = gate.running() ? gate.sliceMs() : 100;
    QElapsedTimer clock;
    // Started once for both waits: with the default of 60000 ms, a start that takes 10 seconds
    // leaves 50 for the run.
    clock.start();
    // Returns when lp has left the given state or the time is up, without saying which, so the
    // caller must look at the state afterwards. The gate is asked again in each round, as that
    // decides between serving requests and blocking for one step.
    auto wait = [&](QProcess::ProcessState leaving) {
        while (lp.state() == leaving && clock.elapsed() < m_timeoutMs) {
            if (gate.running())
                gate.serveFor(step);
            else if (leaving == QProcess::Starting)
                lp.waitForStarted(step);
            else
                lp.waitForFinished(step);
        }
    };
    wait(QProcess::Starting);
    // Still Starting means the time ran out; NotRunning counts as a failed start only with
    // FailedToStart. An lp that has already finished is NotRunning too and must go on to the exit
    // code check.
    if (lp.state() == QProcess::Starting
        || (lp.state() == QProcess::NotRunning && lp.error() == QProcess::FailedToStart)) {
        lp.kill();
        lp.waitForFinished(5000);
        error = QStringLiteral("lp could not be started.");
        return false;
    }
    wait(QProcess::Running);
    if (lp.state() != QProcess::NotRunning) {
        // The process is killed and waited for, because a QProcess must not be destroyed while its
        // program runs. This can add up to 5 seconds to the timeout.
        lp.kill();
        lp.waitForFinished(5000);
        error = QStringLiteral("lp did not finish before timeout.");
        return false;
    }
    const QString out = QString::fromLocal8Bit(lp.readAllStandardOutput()).trimmed();
    const QString err = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        // The message takes lp's error output first, then its normal output, then the exit code,
        // so it is not left without a reason.
        QString reason = err.isEmpty() ? out : err;
        if (reason.isEmpty())
            reason = QStringLiteral("lp exited with code %1.").arg(lp.exitCode());
        error = QStringLiteral("lp could not submit the payload to '%1': %2").arg(printer, reason);
        return false;
    }
    // From "request id is office-42 (1 file(s))" this captures "office-42", as the id ends at the
    // first white space.
    static const QRegularExpression requestId(QStringLiteral("request id is\\s+(\\S+)"));
    const QRegularExpressionMatch match = requestId.match(out);
    if (match.hasMatch())
        submission.jobId = match.captured(1);
    // The exit code decides acceptance, not the id: when the output has no request id the document
    // still counts as taken, and `jobId` stays empty.
    submission.accepted = true;
    return true;
}

void CupsPrintSpooler::recordSubmission(QJsonObject &sidecar, const QString &printer,
                                        const SpoolSubmission &submission) const
{
    // Without an id these three keys are not written, while the printer name and the status still
    // are.
    if (!submission.jobId.isEmpty()) {
        sidecar.insert(QStringLiteral("backendJobId"), submission.jobId);
        sidecar.insert(QStringLiteral("spoolJobId"), submission.jobId);
        sidecar.insert(QStringLiteral("cupsJobId"), submission.jobId);
    }
    sidecar.insert(QStringLiteral("printerName"), printer);
    sidecar.insert(QStringLiteral("dispatchStatus"), submission.accepted ? QStringLiteral("submitted-to-cups")
                                                                         : QStringLiteral("official-driver-error"));
}

#endif

std::unique_ptr<PrintSpooler> createPlatformPrintSpooler()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsPrintSpooler>();
#else
    // Built with the defaults: "lp" from the search path and a limit of 60 seconds.
    return std::make_unique<CupsPrintSpooler>();
#endif
}

bool submitOfficialDriverPrintJob(PrintSpooler &spooler, const QString &workspaceRoot, QJsonObject &sidecar,
                                  const QString &printerName, const QString &payloadPath, QString &error,
                                  QString *openedIdentity)
{
    // Only a regular file of this workspace is ever sent to a printer.
    const QFileInfo payload(payloadPath);
    // canonicalFilePath() resolves links and is empty for a path that does not exist. A link
    // inside the workspace that leads out of it thus shows its real target and is refused, and a
    // missing payload gets the same "outside" message.
    const QString canonical = payload.canonicalFilePath();
    const QString root = QFileInfo(workspaceRoot).canonicalFilePath();
    const QString outside = QStringLiteral("file print job payload is outside the workspace: %1.").arg(payloadPath);
    const QString unreadable = QStringLiteral("could not read official-driver payload: %1.").arg(payloadPath);
    if (canonical.isEmpty() || !insideFolder(canonical, root)) {
        error = outside;
        return false;
    }
    QFile readable;
#ifdef Q_OS_UNIX
    // Opened once, through the real folders below the workspace and never
    // through a link: the spooler sends this open file, so a link or another
    // file put at its name after the check is never what prints.
    const QFileInfo resolved(canonical);
    WorkspaceFolder folder;
    int descriptor = -1;
    const OpenedFile opened = folder.open(root, resolved.absolutePath())
        ? openRegularFileAt(folder, resolved.fileName(), descriptor)
        : OpenedFile::Failed;
    if (opened != OpenedFile::Opened) {
        // A target that is not a regular file is reported as outside the workspace; a regular file
        // that could not be opened is reported as unreadable.
        error = opened == OpenedFile::NotRegular || !QFileInfo(canonical).isFile() ? outside : unreadable;
        return false;
    }
    // With AutoCloseHandle the QFile takes over the descriptor, but only if open succeeds; until
    // then it belongs to this function, hence the close on failure.
    if (!readable.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        error = unreadable;
        return false;
    }
#else
    if (!QFileInfo(canonical).isFile()) {
        error = outside;
        return false;
    }
    // The largest qint64 as the limit means that no payload is refused for its size.
    if (!orvo::files::openRegularFile(readable, canonical, std::numeric_limits<qint64>::max())) {
        error = unreadable;
        return false;
    }
#endif
    // What the spooler is given, for the record.
    if (openedIdentity)
        *openedIdentity = RenderJournal::identityOfOpenFile(readable.handle());
    const qint64 size = readable.size();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Hashing reads to the end of the file, so the seek back is essential: without it the Windows
    // spooler would find the payload at its end and send an empty document.
    if (!digest.addData(&readable) || !readable.seek(0)) {
        error = unreadable;
        return false;
    }
    QString documentName = sidecarStringValue(sidecar, {QStringLiteral("title"), QStringLiteral("jobId")});
    // The fallback is the name in `payloadPath` as given, not that of the resolved file.
    if (documentName.isEmpty())
        documentName = payload.fileName();

    SpoolSubmission submission;
    const bool ok = spooler.submit(printerName, canonical, readable, documentName, submission, error);
    // A refusal before a job existed leaves the sidecar untouched. A job that failed after it got
    // an id is recorded with the error status, and "submittedPayload" then tells what the spooler
    // was handed, not that it was printed.
    if (submission.accepted || !submission.jobId.isEmpty()) {
        spooler.recordSubmission(sidecar, printerName, submission);
        sidecar.insert(QStringLiteral("submittedPayload"),
                       QJsonObject{{QStringLiteral("path"), canonical},
                                   {QStringLiteral("sizeBytes"), size},
                                   {QStringLiteral("sha256"), QString::fromLatin1(digest.result().toHex())}});
    }
    return ok;
}

} // namespace orvo::server
