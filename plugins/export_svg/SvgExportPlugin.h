/*
 * Declares an export plugin whose ID, display name, log texts and capability tags are all given in
 * one ORVO_PLUGIN_FRAME call, leaving the list of formats and the export itself as the two
 * overrides that the class declares by hand.
 */
#pragma once

#include "plugins-api/PluginFrame.h"

// Writes the first sheet of a label document as one vector SVG file.
class SvgExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.export.svg", "SVG Export", "export",
                      "SVG export plugin initialized.",
                      "SVG export plugin shut down.",
                      QStringLiteral("svg"),
                      QStringLiteral("vector"),
                      QStringLiteral("single-page"))

public:
    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;
};
