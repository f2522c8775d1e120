/*
 * Declares an exporter that takes a document and an output path and leaves a folder of numbered
 * plate images with a JSON manifest beside them.
 */
#pragma once

#include "plugins/export_prepress_common/PrepressFrame.h"

// Writes one greyscale proof plate per spot ink the label prints, and
// "separations-manifest.json" listing them, into an output folder.
class SeparationsExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)
    ORVO_PREPRESS_FRAME("com.orvo.plugins.export.separations", "Separation Proof Export",
                        "Separation proof export plugin initialized.", "Separation proof export plugin shut down.",
                        (QStringList{QStringLiteral("SEPARATIONS_PNG"), QStringLiteral("SEPARATIONS_TIFF")}),
                        QStringLiteral("separation-proof"), QStringLiteral("spot-separation"),
                        QStringLiteral("pantone-separation"), QStringLiteral("rip-preflight"),
                        QStringLiteral("grayscale-mask"), QStringLiteral("png"), QStringLiteral("tiff"))

public:
    // Returns false if the label frame is missing, the folder cannot be prepared, or a plate or
    // the manifest cannot be written. Files already written stay in place after a failure. A label
    // without spot inks succeeds with an empty plate list.
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;
};
