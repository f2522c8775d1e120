#pragma once

// The production variant of the project version snapshot: which application,
// document file and data file a run was prepared from.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace vestra {

namespace model {
class Model;
}

// What the snapshot reads of the document and the ticket at build time.
struct VersionSnapshotInputs
{
    QString documentName;     // the document's short name
    QString documentPath;     // its file name; trimmed when used
    bool documentModified = false;
    QString dataPath;         // the "Data file" text; trimmed when used
    int selectedRecordCount = 0;
    qint64 estimatedLabelCount = 0;
    QString targetPrinter;
    QString media;
    QString scheduledAt;      // empty: not scheduled
};

// The document part of the inputs (null document: never saved, no name).
void fillDocumentIdentity(VersionSnapshotInputs &inputs, model::Model *document);

// Package arguments: id, job id, creation time (empty: now), bare names of
// the copied document and data file inside `packageFolder` (empty: none).
QJsonObject productionVersionSnapshot(const VersionSnapshotInputs &inputs, const QString &packageId,
                                      const QString &jobId, const QString &createdAt,
                                      const QString &documentCopy, const QString &dataCopy,
                                      const QString &packageFolder);

// UTC, ISO 8601 with milliseconds and "Z".
QString productionUtcText(const QDateTime &moment);

} // namespace vestra
