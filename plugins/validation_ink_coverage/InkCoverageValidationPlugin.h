#pragma once

#include "plugins/validation_common/ValidationFrame.h"

// Estimates the ink a document lays down: average CMYK and maximum total
// area coverage of the first page, white coverage and spot plate coverage of
// one label.
class InkCoverageValidationPlugin : public QObject, public orvo::plugins::IValidationPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IValidationPlugin)
    ORVO_VALIDATION_FRAME("com.orvo.plugins.validation.ink-coverage", "Ink Coverage Audit", "ink-coverage",
                          "Ink coverage audit plugin initialized.", "Ink coverage audit plugin shut down.",
                          QStringLiteral("ink-coverage"), QStringLiteral("tac"), QStringLiteral("cmyk"),
                          QStringLiteral("icc"), QStringLiteral("white-coverage"), QStringLiteral("spot-coverage"),
                          QStringLiteral("rip-preflight"))

public:
    orvo::plugins::ValidationReport validateDocument(const vestra::model::Model &document,
                                                     const orvo::plugins::VariantMap &options) override;
};
