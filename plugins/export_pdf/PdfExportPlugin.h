#pragma once

#include "plugins-api/PluginFrame.h"

// Prints a label document to a vector PDF file, one PDF page per sheet, and
// optionally appends a CMYK output intent.
class PdfExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.export.pdf", "PDF Export", "export",
                      "PDF export plugin initialized.",
                      "PDF export plugin shut down.",
                      QStringLiteral("pdf"),
                      QStringLiteral("vector"),
                      QStringLiteral("multi-page"),
                      QStringLiteral("icc-metadata-contract"),
                      QStringLiteral("pdf-output-intent"))

public:
    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;
};
