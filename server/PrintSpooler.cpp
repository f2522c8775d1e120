#include "server/PrintSpooler.h"

#include "server/ServerCommon.h"
#include "server/Validation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winspool.h>
#endif

namespace orvo::server {

namespace {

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
    bool submit(const QString &printer, const QString &payloadPath, const QString &documentName,
                SpoolSubmission &submission, QString &error) override
    {
        QFile payload(payloadPath);
        if (!payload.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("could not read official-driver payload: %1.").arg(payloadPath);
            return false;
        }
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
        submission.jobId = QString::number(quint32(job));

        bool written = false;
        QString failure;
        if (StartPagePrinter(handle)) {
            QByteArray block;
            for (;;) {
                if (payload.atEnd()) {
                    written = EndPagePrinter(handle) != FALSE;
                    break;
                }
                block = payload.read(1024 * 1024);
                DWORD count = 0;
                if (block.isEmpty()
                    || !WritePrinter(handle, block.data(), DWORD(block.size()), &count)
                    || count != DWORD(block.size()))
                    break;
            }
        }
        if (!written)
            failure = windowsLastErrorText();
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

bool CupsPrintSpooler::submit(const QString &printer, const QString &payloadPath, const QString &,
                              SpoolSubmission &submission, QString &error)
{
    // lp takes the word after -d as the queue whatever it is; a name that
    // reads as an option is still no queue name.
    if (printer.startsWith(QLatin1Char('-'))) {
        error = QStringLiteral("printer name '%1' is not a valid print queue name.").arg(printer);
        return false;
    }
    QProcess lp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // lp's answer is read, so it must not be translated.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    lp.setProcessEnvironment(environment);
    lp.setStandardInputFile(QProcess::nullDevice());
    // The payload goes last, absolute and after "--": no name reads as an option.
    lp.start(m_lpProgram, {QStringLiteral("-d"), printer, QStringLiteral("-o"), QStringLiteral("raw"),
                           QStringLiteral("--"), QFileInfo(payloadPath).absoluteFilePath()});
    if (!lp.waitForStarted(m_timeoutMs)) {
        error = QStringLiteral("lp could not be started.");
        return false;
    }
    if (!lp.waitForFinished(m_timeoutMs)) {
        lp.kill();
        lp.waitForFinished(5000);
        error = QStringLiteral("lp did not finish before timeout.");
        return false;
    }
    const QString out = QString::fromLocal8Bit(lp.readAllStandardOutput()).trimmed();
    const QString err = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        QString reason = err.isEmpty() ? out : err;
        if (reason.isEmpty())
            reason = QStringLiteral("lp exited with code %1.").arg(lp.exitCode());
        error = QStringLiteral("lp could not submit the payload to '%1': %2").arg(printer, reason);
        return false;
    }
    static const QRegularExpression requestId(QStringLiteral("request id is\\s+(\\S+)"));
    const QRegularExpressionMatch match = requestId.match(out);
    if (match.hasMatch())
        submission.jobId = match.captured(1);
    submission.accepted = true;
    return true;
}

void CupsPrintSpooler::recordSubmission(QJsonObject &sidecar, const QString &printer,
                                        const SpoolSubmission &submission) const
{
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
    return std::make_unique<CupsPrintSpooler>();
#endif
}

bool submitOfficialDriverPrintJob(PrintSpooler &spooler, const QString &workspaceRoot, QJsonObject &sidecar,
                                  const QString &printerName, const QString &payloadPath, QString &error)
{
    // Only a regular file of this workspace is ever sent to a printer.
    const QFileInfo payload(payloadPath);
    const QString canonical = payload.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile()
        || !insideFolder(canonical, QFileInfo(workspaceRoot).canonicalFilePath())) {
        error = QStringLiteral("file print job payload is outside the workspace: %1.").arg(payloadPath);
        return false;
    }
    QFile readable;
    if (!orvo::files::openRegularFile(readable, canonical, std::numeric_limits<qint64>::max())) {
        error = QStringLiteral("could not read official-driver payload: %1.").arg(payloadPath);
        return false;
    }
    readable.close();
    QString documentName = sidecarStringValue(sidecar, {QStringLiteral("title"), QStringLiteral("jobId")});
    if (documentName.isEmpty())
        documentName = payload.fileName();

    SpoolSubmission submission;
    const bool ok = spooler.submit(printerName, canonical, documentName, submission, error);
    if (submission.accepted || !submission.jobId.isEmpty())
        spooler.recordSubmission(sidecar, printerName, submission);
    return ok;
}

} // namespace orvo::server
