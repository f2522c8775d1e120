/*
 * Ties the plugin interface to CPCL output, with static functions that turn a single image into
 * commands or bitmap data without a plugin instance.
 */
#pragma once

#include "plugins-api/PluginFrame.h"
#include "plugins/export_raster_common/RasterExport.h"

#include <QImage>

// Writes label documents as CPCL labels, one expanded graphic (EG) per page.
class CpclExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.export.cpcl", "CPCL Export", "export", "CPCL export plugin initialized.",
                      "CPCL export plugin shut down.",
                      QStringLiteral("cpcl"),
                      QStringLiteral("thermal"),
                      QStringLiteral("zebra-mobile"),
                      QStringLiteral("raster-label"),
                      QStringLiteral("203dpi"),
                      QStringLiteral("300dpi"),
                      QStringLiteral("icc-preview-transform"))

public:
    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    // Tone and speed are written as given, so the caller must have brought them into range. The
    // image height serves both as label length and as graphic height.
    static QByteArray pageToCpcl(const QImage &image, int resolution, int tone, int speed);

    // Both forward to the shared raster code. pageToCpcl takes its graphic data from the hex form,
    // so a change there alters the printed label.
    static QByteArray encodeBitmapRows(const QImage &image) { return orvo::rasterexport::encodeBitmapRows(image); }
    static QByteArray encodeBitmapHex(const QImage &image) { return orvo::rasterexport::encodeBitmapHex(image); }
};
