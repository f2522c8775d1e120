/*
 * Declares the validator for barcode data: one public call takes a whole document and returns a
 * report, while a private helper judges a single object and adds its findings to a report passed
 * by reference.
 */
#pragma once

#include "plugins/validation_common/ValidationFrame.h"

namespace vestra::model {
class ModelObject;
}

// Checks the data of every barcode object: GS1 application identifiers,
// EAN/UPC check digits and the GS1 sector rules (UDI, SSCC, food).
class BarcodeValidationPlugin : public QObject, public orvo::plugins::IValidationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IValidationPlugin)
    ORVO_VALIDATION_FRAME("com.orvo.plugins.validation.barcode", "Barcode Validation", "barcode",
                          "Barcode validation plugin initialized.", "Barcode validation plugin shut down.",
                          QStringLiteral("barcode-validation"), QStringLiteral("gs1-ai-validation"),
                          QStringLiteral("gtin-check-digit"), QStringLiteral("ean-check-digit"),
                          QStringLiteral("sscc-check-digit"), QStringLiteral("date-ai-validation"),
                          QStringLiteral("sector-rules-udi-logistics-food"))

public:
    // The report's metadata carries barcodeCount, and a document without barcodes yields the
    // single issue barcode-none.
    orvo::plugins::ValidationReport validateDocument(const vestra::model::Model &document,
                                                     const orvo::plugins::VariantMap &options) override;

private:
    // Findings leave only through report, as the method is const and returns nothing.
    void validateBarcodeObject(const vestra::model::ModelObject &object,
                               orvo::plugins::ValidationReport &report) const;
};
