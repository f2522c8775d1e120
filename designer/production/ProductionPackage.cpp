/*
 * Writes a production run into a new folder: ticket, reports, copies of the data and label files,
 * a snapshot, a README and a manifest. The inputs carry plain values plus optional callbacks,
 * which are called while the package is being built. Order matters, because later files describe
 * earlier ones: the snapshot names the copies, the README lists what was written before it, and
 * the manifest holds the hashes of all the others and so comes last. The first failure ends the
 * run with a message for the user.
 */
#include "production/ProductionPackage.h"

#include "plugins-api/AtomicFiles.h"
#include "production/ProductionData.h"
#include "production/ProductionFiles.h"
#include "production/ProductionNaming.h"
#include "services/FileDigest.h"
#include "services/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace vestra {

namespace {

QString packageTitle()
{
    return ProductionText::tr("Production Job Ticket");
}

// Keeps only the last suffix, so "orders.tar.gz" with the stem "data-source" becomes
// "data-source.gz". A source without a suffix gives the bare stem.
QString copyName(const QString &stem, const QString &source)
{
    const QString suffix = QFileInfo(source).suffix();
    return suffix.isEmpty() ? stem : stem + QLatin1Char('.') + suffix;
}

// Copies `source` into `target`, replacing a file of that name.
bool copyInto(const QString &source, const QString &target)
{
    // A FIFO or device as the source is never read; a link at the target is
    // replaced, never written through.
    return orvo::files::copyFileThroughTemporary(source, target, true) == orvo::files::WriteResult::Ok;
}

} // namespace

// The text is expected to use bare "\n" line ends. The final newline is appended before the
// Windows replacement so that it is converted too: "a\nb" ends up as "a\r\nb\r\n" there. Empty
// text still gives one line end.
QByteArray productionTextFileBytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.append('\n');
#ifdef Q_OS_WIN
    bytes.replace("\n", "\r\n");
#endif
    return bytes;
}

// Each name is filled into a line of its own, so a "%1" inside a document or printer name stays as
// text. The README adds its own name to the list, because filesBefore is taken before it is
// written.
QString productionPackageReadme(const PackageReadmeFacts &facts)
{
    QStringList lines{QStringLiteral("Quillmark production package"),
                      QString(),
                      QStringLiteral("Package ID: %1").arg(facts.packageId),
                      QStringLiteral("Ticket Job ID: %1").arg(facts.jobId),
                      QStringLiteral("Created UTC: %1").arg(facts.createdAt),
                      QStringLiteral("Document: %1").arg(facts.documentName),
                      QStringLiteral("Target printer: %1").arg(facts.targetPrinter),
                      QStringLiteral("Media: %1").arg(facts.media),
                      QStringLiteral("Route: %1").arg(facts.route)};
    if (!facts.scheduledAt.isEmpty())
        lines << QStringLiteral("Scheduled UTC: %1").arg(facts.scheduledAt);
    lines << QStringLiteral("Estimated labels: %1 / %2").arg(facts.estimatedLabelCount).arg(kShortRunLimit)
          << QStringLiteral("Readiness: %1").arg(facts.readiness) << QString() << QStringLiteral("Included files:");
    for (const QString &file : facts.filesBefore)
        lines << QStringLiteral("- %1").arg(file);
    lines << QStringLiteral("- README.txt") << QString() << QStringLiteral("Integrity:")
          << QStringLiteral("- manifest.json contains file sizes and SHA-256 hashes for the package files.")
          << QStringLiteral("- production-ticket.json and manifest.json contain structured preflight checks.")
          << QStringLiteral("- preflight.json contains the standalone production checks for operators and support.")
          << QStringLiteral("- version-snapshot.json records the app/document/data identity for traceability.")
          << QString() << QStringLiteral("Operator workflow:")
          << QStringLiteral("1. Check readiness.txt before printing.")
          << QStringLiteral("2. Review preflight.json before printing or queueing.")
          << QStringLiteral("3. Use production-ticket.json as the production handoff/job source.")
          << QStringLiteral("4. Keep version-snapshot.json with the job archive for traceability.")
          << QStringLiteral("5. Use label-document.* and data-source.* when present to reproduce the run.");
    return lines.join(QLatin1Char('\n'));
}

// Nothing is removed on failure: the folder stays with the files written so far, and the result
// still carries its path and their names. `now` supplies both the folder name and createdAt, so
// the two agree.
PackageWriteResult writeProductionPackage(const QString &chosenFolder, const ProductionPackageInputs &inputs,
                                          const QDateTime &now)
{
    PackageWriteResult result;
    const auto stop = [&result](const QString &text) {
        result.error = text;
        return result;
    };

    // The time is UTC, so 07:08:09 UTC ends the name in "-070809" whatever the local zone. A
    // second package made within the same second finds that name taken and gets a numbered one.
    const QString name = QStringLiteral("%1-production-package-%2")
                             .arg(inputs.baseName, now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString path = uniqueProductionPath(QFileInfo(chosenFolder).absoluteFilePath(), name);
    const QString folderPath = QFileInfo(path).absoluteFilePath();
    result.folder = folderPath;
    // The path was only tested as free so far; here the folder is created, and isDir() confirms
    // that a folder is really there before files go into it.
    if (!QDir().mkpath(folderPath) || !QFileInfo(folderPath).isDir())
        return stop(ProductionText::tr("Could not create production package folder:\n%1").arg(folderPath));
    const QDir folder(folderPath);
    // A name joins result.files only once its file is in place. That list feeds the README, the
    // hashing loop and the manifest, in the order of writing.
    const auto write = [&](const QString &fileName, const QByteArray &bytes) {
        if (!writeProductionFile(folder.filePath(fileName), bytes))
            return false;
        result.files.append(fileName);
        return true;
    };
    const auto json = [](const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Indented); };

    const QString documentPath = inputs.documentPath.trimmed();
    const QString dataPath = inputs.dataPath.trimmed();

    // The ticket is built once and kept, because the job ID passed to the snapshot, README and
    // manifest is read from this same object. A callback that is not set gives an empty object.
    const QJsonObject ticket = inputs.ticket ? inputs.ticket() : QJsonObject();
    const QString packageId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString createdAt = now.toUTC().toString(Qt::ISODateWithMs);
    // Going through QVariant accepts an ID stored as a string or as a number; a missing key gives
    // an empty string.
    const QString jobId = ticket.value(QStringLiteral("jobId")).toVariant().toString();
    // The || stops at the first failure, so the readiness report is not even built when the ticket
    // could not be written.
    if (!write(QStringLiteral("production-ticket.json"), json(ticket))
        || !write(QStringLiteral("readiness.txt"),
                  productionTextFileBytes(inputs.readinessReport ? inputs.readinessReport() : QString())))
        return stop(ProductionText::tr("Could not write production package:\n%1").arg(folderPath));

    if (!write(QStringLiteral("preflight.json"), json(inputs.preflight ? inputs.preflight() : QJsonObject())))
        return stop(ProductionText::tr("Could not write package preflight:\n%1").arg(folderPath));

    // The original paths are recorded even if nothing gets copied. The names of the copies are
    // added further down, once it is known which exist.
    QJsonObject sourcePaths{{QStringLiteral("documentOriginalPath"), documentPath},
                            {QStringLiteral("dataOriginalPath"), dataPath}};

    const QString sample = inputs.dataSample.trimmed();
    if (!sample.isEmpty() && !write(QStringLiteral("data-sample.txt"), productionTextFileBytes(sample)))
        return stop(ProductionText::tr("Could not write data sample in production package:\n%1").arg(folderPath));

    QString dataCopy;
    // An empty path, a folder or a missing file is no error: the package goes on without a data
    // copy and dataCopy stays empty. Only a copy that was tried and failed stops the run.
    if (!dataPath.isEmpty() && QFileInfo(dataPath).isFile()) {
        const QString copy = copyName(QStringLiteral("data-source"), dataPath);
        if (!copyInto(dataPath, folder.filePath(copy)))
            return stop(ProductionText::tr("Could not copy data source into production package:\n%1").arg(dataPath));
        result.files.append(copy);
        dataCopy = copy;
    }

    QString documentCopy;
    // With unsaved changes the file on disk no longer matches the open document, so it is left out
    // rather than packed as an outdated label.
    if (!documentPath.isEmpty() && !inputs.documentModified && QFileInfo(documentPath).isFile()) {
        const QString copy = copyName(QStringLiteral("label-document"), documentPath);
        if (!copyInto(documentPath, folder.filePath(copy)))
            return stop(
                ProductionText::tr("Could not copy label document into production package:\n%1").arg(documentPath));
        result.files.append(copy);
        documentCopy = copy;
    }

    // Has to run after both copies, since it receives their names; an empty name tells it that the
    // file was not packed.
    const QJsonObject snapshot = inputs.snapshot
                                     ? inputs.snapshot(packageId, jobId, createdAt, documentCopy, dataCopy, folderPath)
                                     : QJsonObject();
    if (!write(QStringLiteral("version-snapshot.json"), json(snapshot)))
        return stop(ProductionText::tr("Could not write version snapshot in production package:\n%1").arg(folderPath));

    // Without a blocked callback the run counts as queueable. The README and the manifest share
    // this one value.
    const QString readiness =
        inputs.blocked && inputs.blocked() ? QStringLiteral("blocked") : QStringLiteral("queueable");

    PackageReadmeFacts facts;
    facts.packageId = packageId;
    facts.jobId = jobId;
    facts.createdAt = createdAt;
    facts.documentName = inputs.documentName;
    facts.targetPrinter = inputs.targetPrinter;
    facts.media = inputs.media;
    facts.route = inputs.route;
    facts.scheduledAt = inputs.scheduledAt;
    facts.estimatedLabelCount = inputs.estimatedLabelCount;
    facts.readiness = readiness;
    // Copied before README.txt is written, because the write below appends that name to
    // result.files.
    facts.filesBefore = result.files;
    if (!write(QStringLiteral("README.txt"), productionTextFileBytes(productionPackageReadme(facts))))
        return stop(ProductionText::tr("Could not write package README:\n%1").arg(folderPath));

    if (!documentCopy.isEmpty())
        sourcePaths.insert(QStringLiteral("documentPackageFile"), documentCopy);
    if (!dataCopy.isEmpty())
        sourcePaths.insert(QStringLiteral("dataPackageFile"), dataCopy);

    QJsonArray details;
    // The files are read back from disk, so size and hash describe what is in the folder, not what
    // was in memory. README.txt is covered as well. One unreadable file stops the run before a
    // manifest exists.
    for (const QString &fileName : std::as_const(result.files)) {
        const QString filePath = folder.filePath(fileName);
        const FileDigest digest = digestFile(filePath);
        if (digest.status == FileDigest::OpenFailed)
            return stop(ProductionText::tr("Could not verify package file:\n%1").arg(filePath));
        if (digest.status == FileDigest::ReadFailed)
            return stop(ProductionText::tr("Could not hash package file:\n%1").arg(filePath));
        details.append(QJsonObject{{QStringLiteral("name"), fileName},
                                   {QStringLiteral("sha256"), digest.hex},
                                   {QStringLiteral("sizeBytes"), digest.bytes}});
    }

    QJsonObject manifest;
    // Color, sheet feed and the printer fields are left out when there is nothing to say. The
    // other keys are written even when empty: an unscheduled run has an empty scheduledAt here,
    // while the README drops its line.
    if (!inputs.color.isEmpty())
        manifest.insert(QStringLiteral("color"), inputs.color);
    manifest.insert(QStringLiteral("createdAt"), createdAt);
    manifest.insert(QStringLiteral("document"), inputs.documentName);
    manifest.insert(QStringLiteral("estimatedLabelCount"), inputs.estimatedLabelCount);
    manifest.insert(QStringLiteral("fileDetails"), details);
    manifest.insert(QStringLiteral("files"), QJsonArray::fromStringList(result.files));
    manifest.insert(QStringLiteral("format"), QStringLiteral("ORVO_PRODUCTION_PACKAGE"));
    manifest.insert(QStringLiteral("jobId"), jobId);
    manifest.insert(QStringLiteral("media"), inputs.media);
    manifest.insert(QStringLiteral("mediaProfile"), inputs.mediaProfile);
    manifest.insert(QStringLiteral("operator"), inputs.operatorName.trimmed());
    manifest.insert(QStringLiteral("packageId"), packageId);
    manifest.insert(QStringLiteral("preflight"), inputs.preflight ? inputs.preflight() : QJsonObject());
    if (inputs.printer) {
        manifest.insert(QStringLiteral("printerColorMode"), inputs.printer->colorMode);
        manifest.insert(QStringLiteral("printerDpi"), inputs.printer->dpi);
        manifest.insert(QStringLiteral("printerProfileId"), inputs.printer->profileId);
        manifest.insert(QStringLiteral("printerWhiteChannel"), inputs.printer->whiteChannel);
    }
    manifest.insert(QStringLiteral("product"), QStringLiteral("Quillmark"));
    manifest.insert(QStringLiteral("quantity"), inputs.quantity);
    manifest.insert(QStringLiteral("readinessStatus"), readiness);
    manifest.insert(QStringLiteral("route"), inputs.route);
    manifest.insert(QStringLiteral("scheduledAt"), inputs.scheduledAt);
    manifest.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    manifest.insert(QStringLiteral("selectedRecordCount"), inputs.selectedRecordCount);
    if (!inputs.sheetFeed.isEmpty())
        manifest.insert(QStringLiteral("sheetFeed"), inputs.sheetFeed);
    manifest.insert(QStringLiteral("shortRunLimit"), kShortRunLimit);
    manifest.insert(QStringLiteral("sourcePaths"), sourcePaths);
    manifest.insert(QStringLiteral("targetPrinter"), inputs.targetPrinter);
    manifest.insert(QStringLiteral("versionSnapshot"), snapshot);
    // Written directly and not through `write`, so manifest.json stays out of result.files. It
    // could not list its own hash. Being last, it also marks a package whose files were all
    // written and hashed.
    if (!writeProductionFile(folder.filePath(QStringLiteral("manifest.json")), json(manifest)))
        return stop(ProductionText::tr("Could not write package manifest:\n%1").arg(folderPath));

    result.ok = true;
    return result;
}

// The clock is read after the folder has been chosen, so the time spent in the folder dialog does
// not count. On failure the warning shows the message of the step that stopped.
void saveProductionPackage(QWidget *dialog, QWidget *mainWindow, const ProductionPackageInputs &inputs)
{
    const QString chosen =
        prompter().existingDirectory(dialog, ProductionText::tr("Select Production Package Folder"), QDir::homePath());
    // A cancelled folder dialog gives an empty path and ends without a message.
    if (chosen.isEmpty())
        return;
    const PackageWriteResult result = writeProductionPackage(chosen, inputs, QDateTime::currentDateTimeUtc());
    if (!result.ok) {
        prompter().warning(dialog, packageTitle(), result.error);
        return;
    }
    showProductionStatus(mainWindow, ProductionText::tr("Production package saved"));
    prompter().information(dialog, packageTitle(), ProductionText::tr("Production package saved in:\n%1").arg(result.folder));
}

} // namespace vestra
