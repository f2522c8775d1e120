#pragma once

#include "plugins/validation_common/ValidationFrame.h"

// Checks a label's geometry and print readiness: the label frame, object
// sizes and zones, hidden objects, spot colours, white-ink roles and the
// resolution of raster images.
class PrepressValidationPlugin : public QObject, public orvo::plugins::IValidationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IValidationPlugin)
    ORVO_VALIDATION_FRAME("com.orvo.plugins.validation.prepress", "Prepress Validation", "prepress",
                          "Prepress validation plugin initialized.", "Prepress validation plugin shut down.",
                          QStringLiteral("prepress-validation"), QStringLiteral("object-bounds"),
                          QStringLiteral("image-resolution"), QStringLiteral("spot-color-validation"),
                          QStringLiteral("white-ink-validation"))

public:
    orvo::plugins::ValidationReport validateDocument(const vestra::model::Model &document,
                                                     const orvo::plugins::VariantMap &options) override;
};
