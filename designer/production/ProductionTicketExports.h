#pragma once

// The ticket dialog's version snapshot, single-file saves and production
// package, built from the dialog's current state.

#include "production/ProductionPackage.h"

#include <QJsonObject>
#include <QString>

namespace vestra {

class ProductionTicketDialog;

// The production version snapshot of the dialog's document and run.
QJsonObject productionVersionSnapshot(const ProductionTicketDialog &dialog, const QString &packageId,
                                      const QString &jobId, const QString &createdAt, const QString &documentCopy,
                                      const QString &dataCopy, const QString &packageFolder);

// What "Save Package..." hands the package writer.
ProductionPackageInputs productionPackageInputs(const ProductionTicketDialog &dialog);

// Connects "Copy Version Snapshot", the four single-file saves, "Save
// Package..." and "Hotfolder Manager..." of the dialog.
void connectProductionExports(ProductionTicketDialog *dialog);

} // namespace vestra
