#pragma once

// The machine-readable preflight report of a production run.

#include "ProductionReadiness.h"

#include <QJsonObject>

namespace vestra {

QJsonObject productionPreflight(const ProductionInputs &inputs, const ProductionDocumentView &document);

} // namespace vestra
