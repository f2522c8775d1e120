#pragma once

#include "plugins-api/PluginExport.h"
#include "plugins/export_raster_common/RasterExport.h"

#include <QImage>

// Writes label documents as ZPL II formats, one graphic field per page.
class ZplExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

public:
    QString id() const override;
    QString name() const override;
    QString version() const override;
    QString type() const override;
    bool initialize(orvo::plugins::PluginContext *context) override;
    void shutdown() override;
    QStringList capabilities() const override;

    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    // One page: a label format holding the page as one compressed graphic field.
    static QString pageToZpl(const QImage &image);
    // The "^GFA" field data of the page: hex rows with run-length letters,
    // ":" for a row equal to the one above.
    static QString encodeGfa(const QImage &image);

    static QByteArray encodeBitmapRows(const QImage &image) { return orvo::rasterexport::encodeBitmapRows(image); }
    static QByteArray encodeBitmapHex(const QImage &image) { return orvo::rasterexport::encodeBitmapHex(image); }

private:
    orvo::plugins::PluginContext *mContext = nullptr;
};
