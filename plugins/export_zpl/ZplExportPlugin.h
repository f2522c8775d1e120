#pragma once

#include "plugins-api/PluginFrame.h"
#include "plugins/export_raster_common/RasterExport.h"

#include <QImage>

// Writes label documents as ZPL II formats, one graphic field per page.
class ZplExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.export.zpl", "ZPL Export", "export", "ZPL export plugin initialized.",
                      "ZPL export plugin shut down.",
                      QStringLiteral("zpl"),
                      QStringLiteral("zpl2"),
                      QStringLiteral("thermal"),
                      QStringLiteral("zebra"),
                      QStringLiteral("raster-label"),
                      QStringLiteral("icc-preview-transform"))

public:
    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    // One page: a label format holding the page as one compressed graphic field.
    static QString pageToZpl(const QImage &image);
    // The same text as the bytes written to the file.
    static QByteArray pageBytes(const QImage &image);
    // The "^GFA" field data of the page: hex rows with run-length letters,
    // ":" for a row equal to the one above.
    static QString encodeGfa(const QImage &image);

    static QByteArray encodeBitmapRows(const QImage &image) { return orvo::rasterexport::encodeBitmapRows(image); }
    static QByteArray encodeBitmapHex(const QImage &image) { return orvo::rasterexport::encodeBitmapHex(image); }
};
