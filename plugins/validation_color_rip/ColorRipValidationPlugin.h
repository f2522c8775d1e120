#pragma once

#include "plugins/validation_common/ValidationFrame.h"

// Audits colour management and RIP readiness: the colour engine, the ICC
// profiles of the options, the document's spot colours and their masks, the
// objects' white-ink roles and the workflows a destination profile serves.
class ColorRipValidationPlugin : public QObject, public orvo::plugins::IValidationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IValidationPlugin)
    ORVO_VALIDATION_FRAME("com.orvo.plugins.validation.color-rip", "Color/RIP Audit", "color-rip",
                          "Color/RIP audit plugin initialized.", "Color/RIP audit plugin shut down.",
                          QStringLiteral("color-rip-audit"), QStringLiteral("icc-validation"),
                          QStringLiteral("icc-workflow-coverage"), QStringLiteral("littlecms"),
                          QStringLiteral("spot-color-validation"), QStringLiteral("spot-separation-validation"),
                          QStringLiteral("white-ink-validation"), QStringLiteral("underprint-validation"))

public:
    orvo::plugins::ValidationReport validateDocument(const vestra::model::Model &document,
                                                     const orvo::plugins::VariantMap &options) override;
};
