#pragma once

#include "plugins/export_prepress_common/PrepressFrame.h"

// Writes the white-ink plate of one label (white ink and underprint) as a
// greyscale proof image with a ".white-manifest.json" beside it.
class WhitePlateExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)
    ORVO_PREPRESS_FRAME("com.orvo.plugins.export.white-plate", "White Plate Proof Export",
                        "White plate proof export plugin initialized.", "White plate proof export plugin shut down.",
                        (QStringList{QStringLiteral("WHITE_PLATE_PNG"), QStringLiteral("WHITE_PLATE_TIFF")}),
                        QStringLiteral("white-plate-proof"), QStringLiteral("white-ink"), QStringLiteral("underprint"),
                        QStringLiteral("grayscale-mask"), QStringLiteral("rip-preflight"), QStringLiteral("png"),
                        QStringLiteral("tiff"))

public:
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;
};
