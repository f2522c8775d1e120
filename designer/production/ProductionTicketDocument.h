#pragma once

// The production ticket ("ORVO_PRODUCTION_TICKET") of a production run.

#include "ProductionReadiness.h"

#include <QDateTime>
#include <QJsonObject>
#include <QUuid>

#include <functional>

namespace vestra {

// Where the builders take the current time and new ids from.
struct ProductionStamp
{
    std::function<QDateTime()> now;
    std::function<QUuid()> newId;

    // The system clock and random UUIDs.
    static ProductionStamp system();
    // UTC, ISO 8601 with milliseconds and "Z".
    QString createdAt() const;
    // Lower-case, without braces.
    QString jobId() const;
};

// A spot colour as the ticket lists it.
QJsonObject productionSpotColorEntry(const model::SpotColor &spot);

QJsonObject productionTicketDocument(const ProductionInputs &inputs, const ProductionDocumentView &document,
                                     const ProductionStamp &stamp);

} // namespace vestra
