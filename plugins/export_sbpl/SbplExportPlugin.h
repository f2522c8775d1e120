/*
 * Turns a rendered page image into SBPL command bytes; the shared raster exporter receives the
 * page encoder as a callback and drives it, so the printer-specific part stays in pageToSbpl.
 */
#pragma once

#include "plugins-api/PluginFrame.h"
#include "plugins/export_raster_common/RasterExport.h"

#include <QImage>

// Writes label documents as SATO SBPL jobs, one hexadecimal graphic per page.
class SbplExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.export.sbpl", "SATO SBPL Export", "export", "SATO SBPL export plugin initialized.",
                      "SATO SBPL export plugin shut down.",
                      QStringLiteral("sbpl"),
                      QStringLiteral("sato"),
                      QStringLiteral("thermal"),
                      QStringLiteral("raster-label"),
                      QStringLiteral("203dpi"),
                      QStringLiteral("305dpi"),
                      QStringLiteral("icc-preview-transform"))

public:
    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    // Darkness and speed are written as given, while copies below 1 become 1. Rows are padded to
    // whole 8-dot units: an image 20 dots high gives 3 units, so 4 blank rows follow it.
    static QByteArray pageToSbpl(const QImage &image, int copies, int darkness, int speed);

    // Static pass-throughs, callable without a plugin instance.
    static QByteArray encodeBitmapRows(const QImage &image) { return orvo::rasterexport::encodeBitmapRows(image); }
    static QByteArray encodeBitmapHex(const QImage &image) { return orvo::rasterexport::encodeBitmapHex(image); }
};
