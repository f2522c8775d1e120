#pragma once

#include "plugins/export_prepress_common/PrepressFrame.h"

// Renders the first page in colour, converts it to CMYK and writes the four
// ink plates as greyscale proofs with "cmyk-plates-manifest.json".
class CmykPlatesExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)
    ORVO_PREPRESS_FRAME("com.orvo.plugins.export.cmyk-plates", "CMYK Plate Proof Export",
                        "CMYK plate proof export plugin initialized.", "CMYK plate proof export plugin shut down.",
                        (QStringList{QStringLiteral("CMYK_PLATES_PNG"), QStringLiteral("CMYK_PLATES_TIFF")}),
                        QStringLiteral("cmyk-plate-proof"), QStringLiteral("icc"), QStringLiteral("littlecms"),
                        QStringLiteral("rgb-to-cmyk"), QStringLiteral("grayscale-mask"),
                        QStringLiteral("rip-preflight"), QStringLiteral("png"), QStringLiteral("tiff"))

public:
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;
};
