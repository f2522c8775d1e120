/*
 * Copies one finished print file into a spool folder and describes it in a JSON file beside it,
 * for a single fixed printer. printFile() checks its arguments, gets hold of the folder, copies
 * the payload under a ".tmp" name and gives it its final name; only then does it call
 * writeJobMetadata(), which reads the job id, path and size out of the half-filled result. A
 * failure comes back as a general message, followed by the detailed reason when there is one.
 * Because writeJobMetadata() is const and returns a bool, it hands its reason over in the mutable
 * mProblem.
 */
#include "batch/FilePrintBackend.h"

#include "batch/FolderFile.h"
#include "batch/HandedFolders.h"
#include "batch/OutputFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace orvo::print {

namespace {

// Both ids go into results and job descriptions. The printer id is also compared literally in
// printerState() and printFile(), and safeFileComponent() leaves it unchanged in file names.
const QString kBackendId = QStringLiteral("com.orvo.print.file");
const QString kPrinterId = QStringLiteral("file-spool");

// The system's reason for a failure in the spool folder, naming the folder.
QString spoolReason(const QString &folder, const QString &reason)
{
    // Both values go through one arg() call, so a "%2" inside the folder's name is not taken for a
    // place marker.
    return QStringLiteral("'%1': %2").arg(QDir::toNativeSeparators(folder), reason);
}

} // namespace

FilePrintBackend::FilePrintBackend(const QString &spoolDirectory)
    : mSpoolDirectory(spoolDirectory)
{
}

QString FilePrintBackend::backendId() const
{
    return kBackendId;
}

QString FilePrintBackend::backendName() const
{
    return QStringLiteral("File Print Backend");
}

QList<PrinterInfo> FilePrintBackend::listPrinters() const
{
    PrinterInfo printer;
    printer.id = kPrinterId;
    printer.name = QStringLiteral("File Spool");
    printer.kind = QStringLiteral("orvo-file-spool");
    printer.state = printerState(kPrinterId);
    printer.attributes.insert(QStringLiteral("spoolDirectory"), mSpoolDirectory);
    return {printer};
}

// Judges the setting only and never looks at the disk: a configured folder that does not exist yet
// still counts as Idle, since printFile() makes it.
int FilePrintBackend::printerState(const QString &printerId) const
{
    if (printerId != kPrinterId)
        return Unavailable;
    return mSpoolDirectory.isEmpty() ? NotConfigured : Idle;
}

// Lower-cases the text, turns each run of other characters into one "-" and strips dashes from
// both ends: " My Printer #2" becomes "-my-printer-2", then "my-printer-2". Text with nothing
// usable, such as "##", ends up empty and gives "unknown", so the result is never empty.
QString FilePrintBackend::safeFileComponent(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^a-z0-9._-]+"));
    QString safe = text.toLower();
    safe.replace(unsafe, QStringLiteral("-"));
    safe = safe.trimmed();
    while (safe.startsWith(QLatin1Char('-')))
        safe.remove(0, 1);
    while (safe.endsWith(QLatin1Char('-')))
        safe.chop(1);
    return safe.isEmpty() ? QStringLiteral("unknown") : safe;
}

// Only builds a path, nothing is created or reserved. The UTC time of fixed width comes first, so
// names sort by time, and the UUID keeps two jobs of the same millisecond apart. The suffix is
// what follows the last dot of the source, so "a.tar.gz" gives "gz".
QString FilePrintBackend::nextOutputPath(const QString &printerId, const QString &sourcePath) const
{
    QString suffix = QFileInfo(sourcePath).suffix();
    if (suffix.isEmpty())
        suffix = QStringLiteral("print");
    const QString time = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzzZ"));
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString name = QStringLiteral("%1-%2-%3.%4").arg(time, safeFileComponent(printerId), uuid, suffix);
    return QDir(mSpoolDirectory).filePath(name);
}

bool FilePrintBackend::printFile(const QString &printerId, const QString &filePath,
                                 const PrintSettings &settings, PrintResult &result)
{
    using orvo::batch::FolderFile;
    using orvo::batch::OpenedFolder;
    // The caller's result may hold an earlier job, and mProblem the reason of an earlier
    // description, so both start empty.
    result = PrintResult();
    mProblem.clear();
    // Keeps the order of the errors, general message first and reason second, and returns false so
    // that a check can end in one statement.
    auto fail = [&result](const QString &message, const QString &problem = QString()) {
        result.errors << message;
        if (!problem.isEmpty())
            result.errors << problem;
        return false;
    };
    if (printerId != kPrinterId)
        return fail(QStringLiteral("Unknown file print backend printer."));
    if (filePath.isEmpty())
        return fail(QStringLiteral("Print file path is required."));
    // The output this run wrote is read through the descriptor it was
    // written with, never again through its name.
    orvo::batch::OutputFile *written = orvo::batch::OutputFile::committed(filePath);
    if (!written && !QFileInfo::exists(filePath))
        return fail(QStringLiteral("Print file does not exist."));
    if (settings.copies < 1)
        return fail(QStringLiteral("Print copies must be at least 1."));
    if (mSpoolDirectory.isEmpty())
        return fail(QStringLiteral("File print spool directory is required."));
    // A handed folder is already open through its descriptor, so it is not created by path below.
    const bool handed = orvo::batch::HandedFolders::descriptor(mSpoolDirectory) >= 0;
    // The system's reason, said of the spool folder; a name that something
    // else took says itself.
    const auto inSpool = [this](const QString &reason, bool taken = false) {
        return taken || reason.isEmpty() ? reason : spoolReason(mSpoolDirectory, reason);
    };
    OpenedFolder spool;
    QString problem;
    const QString createFailed = QStringLiteral("Could not create file print spool directory.");
    if (!handed && !orvo::batch::makeFolders(mSpoolDirectory, problem))
        return fail(createFailed, inSpool(problem));
    if (!spool.open(mSpoolDirectory))
        return fail(createFailed, inSpool(orvo::batch::systemReason(spool.error())));

    const QString copyFailed = QStringLiteral("Could not copy print file into spool directory.");
    QFile plain(filePath);
    QIODevice *source = written ? &written->written() : &plain;
    if (written ? !written->checkInPlace(problem) : !plain.open(QIODevice::ReadOnly)) {
        if (!written)
            problem = QStringLiteral("'%1': %2").arg(QDir::toNativeSeparators(filePath), orvo::batch::sentence(plain.errorString()));
        return fail(copyFailed, problem);
    }
    // Taken before copying, to be held against the size of the finished copy.
    const qint64 sourceSize = written ? written->writtenSize() : plain.size();

    const QString payload = nextOutputPath(printerId, filePath);
    const QString payloadName = QFileInfo(payload).fileName();
    // Every write checked and the copy on the disk before it gets its name:
    // the description that follows says the payload is ready.
    FolderFile copy;
    if (!copy.createNew(spool, payloadName + QStringLiteral(".tmp"), problem))
        return fail(copyFailed, inSpool(problem, copy.taken()));
    // The order matters: size() asks the system and does not see bytes still buffered, so it is
    // right only after sync(). A source that changed length meanwhile fails here as well, with the
    // general message alone when no call gave a reason.
    if (!orvo::batch::copyDeviceContent(*source, copy.file()) || !copy.sync(&problem) || copy.size() != sourceSize) {
        if (copy.file().error() != QFileDevice::NoError)
            problem = orvo::batch::sentence(copy.file().errorString());
        copy.remove();
        return fail(copyFailed, inSpool(problem, copy.taken()));
    }
    // The copy was made for this user only; it gets its ordinary permissions before its final
    // name, so a reader who finds the name can open it.
    copy.setPermissions();
    // Passing false for replacing means that a file already at the name is kept and the print
    // fails.
    if (!copy.rename(payloadName, false, problem)) {
        copy.remove();
        return fail(QStringLiteral("Could not finalize print file in spool directory."), inSpool(problem, copy.taken()));
    }

    // Filled in before the description is written, because writeJobMetadata() takes jobId,
    // outputPath and payloadSizeBytes from here.
    result.ok = true;
    // The file name without its last suffix, so that the job id and the payload's name can be
    // matched.
    result.jobId = QFileInfo(payload).completeBaseName();
    result.outputPath = payload;
    result.details.insert(QStringLiteral("backendId"), kBackendId);
    result.details.insert(QStringLiteral("printerId"), printerId);
    result.details.insert(QStringLiteral("copies"), settings.copies);
    result.details.insert(QStringLiteral("dpi"), settings.dpi);
    result.details.insert(QStringLiteral("sourcePath"), filePath);
    result.details.insert(QStringLiteral("payloadSizeBytes"), copy.size());

    const QString description = payload + QStringLiteral(".job.json");
    if (!writeJobMetadata(description, printerId, filePath, settings, result)) {
        // The rename moved the object on to the final name, so this removes the payload: none
        // stays behind without a description.
        copy.remove();
        // Drops ok, the job id and the details set above, so that a failed print reports nothing
        // but errors.
        result = PrintResult();
        return fail(QStringLiteral("Could not write file print spool job metadata."), mProblem);
    }
    result.details.insert(QStringLiteral("jobMetadataPath"), description);
    return true;
}

bool FilePrintBackend::writeJobMetadata(const QString &descriptionPath, const QString &printerId,
                                        const QString &sourcePath, const PrintSettings &settings,
                                        const PrintResult &result) const
{
    QJsonObject job;
    job.insert(QStringLiteral("backendId"), kBackendId);
    job.insert(QStringLiteral("colorMode"), settings.colorMode);
    job.insert(QStringLiteral("copies"), settings.copies);
    job.insert(QStringLiteral("dpi"), settings.dpi);
    job.insert(QStringLiteral("format"), QStringLiteral("ORVO_FILE_PRINT_JOB"));
    job.insert(QStringLiteral("jobId"), result.jobId);
    job.insert(QStringLiteral("mediaId"), settings.mediaId);
    job.insert(QStringLiteral("options"), QJsonObject::fromVariantMap(settings.options));
    job.insert(QStringLiteral("outputPath"), result.outputPath);
    job.insert(QStringLiteral("payloadFileName"), QFileInfo(result.outputPath).fileName());
    job.insert(QStringLiteral("payloadPath"), result.outputPath);
    job.insert(QStringLiteral("payloadReady"), true);
    job.insert(QStringLiteral("payloadSizeBytes"),
               result.details.value(QStringLiteral("payloadSizeBytes"), qint64(0)).toLongLong());
    job.insert(QStringLiteral("printerId"), printerId);
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("sourcePath"), sourcePath);

    // Made new beside the description, never through a name someone else took.
    const QFileInfo target(descriptionPath);
    orvo::batch::OpenedFolder folder;
    orvo::batch::FolderFile file;
    const auto failed = [&](const QString &reason) {
        // A taken name already gives the whole path in its text; any other reason is prefixed with
        // the folder.
        mProblem = file.taken() || reason.isEmpty() ? reason : spoolReason(target.path(), reason);
        file.remove();
        return false;
    };
    QString problem;
    if (!folder.open(target.absolutePath()))
        return failed(orvo::batch::systemReason(folder.error()));
    if (!file.createNew(folder, target.fileName() + QStringLiteral(".tmp"), problem))
        return failed(problem);
    const QByteArray bytes = QJsonDocument(job).toJson(QJsonDocument::Indented);
    // A short write leaves problem empty, so the reason then comes from the file itself; a failed
    // sync() brings its own.
    if (file.file().write(bytes) != bytes.size() || !file.sync(&problem))
        return failed(problem.isEmpty() ? orvo::batch::sentence(file.file().errorString()) : problem);
    file.setPermissions();
    // This is the moment the job becomes visible to readers looking for "*.job.json", so it comes
    // after the content is synced and the permissions are set.
    if (!file.rename(target.fileName(), false, problem))
        return failed(problem);
    return true;
}

} // namespace orvo::print
