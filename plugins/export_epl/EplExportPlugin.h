/*
 * Declares an exporter that sends each page as a picture inside EPL2 commands and leaves the
 * packing of pixels into bits to the shared raster code.
 */
#pragma once

#include "plugins-api/PluginFrame.h"
#include "plugins/export_raster_common/RasterExport.h"

#include <QImage>

// Writes label documents as EPL2 forms, one direct graphic write per page.
class EplExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.export.epl", "EPL Export", "export", "EPL export plugin initialized.",
                      "EPL export plugin shut down.",
                      QStringLiteral("epl"),
                      QStringLiteral("epl2"),
                      QStringLiteral("thermal"),
                      QStringLiteral("raster-label"),
                      QStringLiteral("203dpi"),
                      QStringLiteral("300dpi"),
                      QStringLiteral("icc-preview-transform"))

public:
    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    // Needs no plugin instance or context. The q, Q and GW sizes are all taken from the image, one
    // pixel to a dot, so the image must already have the printer's resolution.
    static QByteArray pageToEpl(const QImage &image, int copies);

    // Packs without inversion, unlike the rows pageToEpl sends.
    static QByteArray encodeBitmapRows(const QImage &image) { return orvo::rasterexport::encodeBitmapRows(image); }
    static QByteArray encodeBitmapHex(const QImage &image) { return orvo::rasterexport::encodeBitmapHex(image); }
};
