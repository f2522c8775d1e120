#pragma once

// The automation render job of a production run and the files that queue
// jobs and tickets in the automation incoming folder.

#include "ProductionTicketDocument.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace orvo::plugins {
class PluginManager;
}

namespace vestra {

// "orvo-rip", "official-driver", "pdf-file" or "queue-only" for the index of
// the "Production route" box; any other index gives "orvo-rip".
QString productionOutputRoute(int routeIndex);

// The selected records of the data file; never empty (falls back to one
// object with `_dataFile`, or one empty object without a data file).
QJsonArray productionJobRecords(const ProductionInputs &inputs, const orvo::plugins::PluginManager *manager);

// The "ORVO_AUTOMATION_JOB" object for `data`, with a fresh ticket.
QJsonObject productionRenderJob(const ProductionInputs &inputs, const ProductionDocumentView &document,
                                const QJsonArray &data, const ProductionStamp &stamp);

// "%1-%2.%3.json": UTC time "yyyyMMddTHHmmssZ", the safe short name, the kind.
QString productionQueueFileName(const QDateTime &now, const QString &shortName, const QString &kind);

struct ProductionQueueWrite
{
    enum Outcome { Written, FolderFailed, WriteFailed };
    Outcome outcome = WriteFailed;
    // The written file; the folder as given for FolderFailed; the path that
    // could not be written for WriteFailed.
    QString path;
    // For FolderFailed: why a folder of the workspace was refused (a link).
    QString reason;
};

// Writes `document` as indented JSON under a free name in `incomingFolder`
// (created when missing). The bytes go to a hidden file in the same folder
// first and are then renamed into place; an existing file is never replaced.
// An incoming folder inside `workspace` is used only as a real folder of it.
ProductionQueueWrite writeProductionQueueFile(const QJsonObject &document, const QString &kind,
                                              const QString &shortName, const QString &incomingFolder,
                                              const QDateTime &now, const QString &workspace = QString());

// The automation incoming folder named by the default workspace's hot-folder
// configuration (its defaults when there is none), and the workspace it names.
QString productionIncomingFolder(QString *workspace = nullptr);

} // namespace vestra
