#pragma once

#include "plugins-api/PluginExport.h"

class QImage;

// Rasterises every sheet of a label document and writes one TIFF (or PNG)
// file per sheet, for RIP input.
class TiffExportPlugin : public QObject, public orvo::plugins::IExportPlugin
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

    // The file of page iPage (0-based) of nPages: the path itself for one
    // page, else base_0001.suffix and so on.
    QString pageOutputPath(const QString &outputPath, int iPage, int nPages) const;
    // Writes the image as "TIFF" (LZW) or "PNG"; a failed TIFF goes to PNG.
    bool writePage(const QImage &image, const QString &path, const QString &format) const;

private:
    orvo::plugins::PluginContext *mContext = nullptr;
};
