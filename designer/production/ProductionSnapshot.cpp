/*
 * Turns the document's identity, the file paths and the run figures held in VersionSnapshotInputs
 * into one flat JSON object. fillDocumentIdentity supplies the document fields beforehand;
 * productionVersionSnapshot then reads the original files from disk and, after them, the copies in
 * the package folder, so those copies must be written before it is called. Nothing is kept between
 * calls.
 */
#include "production/ProductionSnapshot.h"

#include "model/Model.h"
#include "model/Version.h"
#include "services/FileDigest.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace vestra {

// Converts before formatting, because the ISO format ends in Z only for a UTC time: 14:30 at UTC+2
// becomes 12:30 with a Z.
QString productionUtcText(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

// Overwrites the three document fields only; the data path, counts and printer stay as the caller
// set them.
void fillDocumentIdentity(VersionSnapshotInputs &inputs, model::Model *document)
{
    inputs.documentName = document ? document->shortName() : QString();
    inputs.documentPath = document ? document->fileName() : QString();
    inputs.documentModified = document && document->isModified();
}

QJsonObject productionVersionSnapshot(const VersionSnapshotInputs &inputs, const QString &packageId,
                                      const QString &jobId, const QString &createdAt,
                                      const QString &documentCopy, const QString &dataCopy,
                                      const QString &packageFolder)
{
    const QString documentPath = inputs.documentPath.trimmed();
    const QString dataPath = inputs.dataPath.trimmed();

    QJsonObject snapshot;
    snapshot.insert(QStringLiteral("format"), QStringLiteral("ORVO_PROJECT_VERSION_SNAPSHOT"));
    snapshot.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    snapshot.insert(QStringLiteral("product"), QStringLiteral("Quillmark"));
    snapshot.insert(QStringLiteral("applicationVersion"), model::Version::LONG_STRING);
    // A new id on every call, so two snapshots of the same inputs still differ.
    snapshot.insert(QStringLiteral("snapshotId"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    snapshot.insert(QStringLiteral("packageId"), packageId);
    snapshot.insert(QStringLiteral("jobId"), jobId);
    snapshot.insert(QStringLiteral("createdAt"),
                    createdAt.isEmpty() ? productionUtcText(QDateTime::currentDateTimeUtc()) : createdAt);

    snapshot.insert(QStringLiteral("documentName"), inputs.documentName);
    snapshot.insert(QStringLiteral("documentOriginalPath"), documentPath);
    snapshot.insert(QStringLiteral("documentWasModified"), inputs.documentModified);
    snapshot.insert(QStringLiteral("documentWasCopied"), !documentCopy.isEmpty());
    const QFileInfo document(documentPath);
    if (!documentPath.isEmpty() && document.isFile()) {
        snapshot.insert(QStringLiteral("documentLastModified"), productionUtcText(document.lastModified()));
        snapshot.insert(QStringLiteral("documentSizeBytes"), document.size());
        // With unsaved edits the file on disk is not the label as it was prepared, so its hash is
        // left out; the size and time of the file are still written.
        if (!inputs.documentModified)
            snapshot.insert(QStringLiteral("documentOriginalSha256"), fileSha256Hex(documentPath));
    }

    const QFileInfo data(dataPath);
    if (!dataPath.isEmpty() && data.isFile()) {
        snapshot.insert(QStringLiteral("dataOriginalPath"), dataPath);
        snapshot.insert(QStringLiteral("dataLastModified"), productionUtcText(data.lastModified()));
        snapshot.insert(QStringLiteral("dataSizeBytes"), data.size());
        snapshot.insert(QStringLiteral("dataOriginalSha256"), fileSha256Hex(dataPath));
    } else if (!dataPath.isEmpty()) {
        // The path is kept when no regular file is found there, so a reader can tell a missing
        // data file from none chosen, which writes neither of these two keys.
        snapshot.insert(QStringLiteral("dataOriginalPath"), dataPath);
        snapshot.insert(QStringLiteral("dataMissing"), true);
    }

    // The copies are hashed themselves, so comparing with the hashes of the originals shows
    // whether both hold the same bytes.
    if (!packageFolder.isEmpty()) {
        const QDir folder(packageFolder);
        if (!documentCopy.isEmpty()) {
            snapshot.insert(QStringLiteral("documentPackageFile"), documentCopy);
            snapshot.insert(QStringLiteral("documentSha256"), fileSha256Hex(folder.filePath(documentCopy)));
        }
        if (!dataCopy.isEmpty()) {
            snapshot.insert(QStringLiteral("dataPackageFile"), dataCopy);
            snapshot.insert(QStringLiteral("dataSha256"), fileSha256Hex(folder.filePath(dataCopy)));
        }
    }

    snapshot.insert(QStringLiteral("selectedRecordCount"), inputs.selectedRecordCount);
    snapshot.insert(QStringLiteral("estimatedLabelCount"), inputs.estimatedLabelCount);
    snapshot.insert(QStringLiteral("targetPrinter"), inputs.targetPrinter);
    snapshot.insert(QStringLiteral("media"), inputs.media);
    snapshot.insert(QStringLiteral("scheduledAt"), inputs.scheduledAt);
    return snapshot;
}

} // namespace vestra
