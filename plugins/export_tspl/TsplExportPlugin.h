/*
 * Declares the TSPL plugin together with static encoders that need neither a plugin object nor a
 * context. The export path and direct callers can thus use the same page encoding.
 */
#pragma once

#include "plugins-api/PluginFrame.h"
#include "plugins/export_raster_common/RasterExport.h"

#include <QImage>

// Writes label documents as TSPL labels, one BITMAP command per page.
class TsplExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.export.tspl", "TSPL Export", "export", "TSPL export plugin initialized.",
                      "TSPL export plugin shut down.",
                      QStringLiteral("tspl"),
                      QStringLiteral("tspl2"),
                      QStringLiteral("thermal"),
                      QStringLiteral("tsc"),
                      QStringLiteral("raster-label"),
                      QStringLiteral("203dpi"),
                      QStringLiteral("300dpi"),
                      QStringLiteral("600dpi"),
                      QStringLiteral("icc-preview-transform"))

public:
    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    // Returns the complete command sequence for one image. Sizes and gap are in millimetres; a
    // copy count below 1 is raised to 1.
    static QByteArray pageToTspl(const QImage &image, double widthMm, double heightMm, double gapMm, int copies,
                                 int density, int speed);

    // Forwards to the shared encoder without inverting the bits, whereas pageToTspl uses the
    // inverted variant for its BITMAP data.
    static QByteArray encodeBitmapRows(const QImage &image) { return orvo::rasterexport::encodeBitmapRows(image); }
    static QByteArray encodeBitmapHex(const QImage &image) { return orvo::rasterexport::encodeBitmapHex(image); }
};
