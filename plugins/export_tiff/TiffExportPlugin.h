#pragma once

#include "plugins-api/PluginFrame.h"

class QImage;

// Rasterises every sheet of a label document and writes one TIFF (or PNG)
// file per sheet, for RIP input.
class TiffExportPlugin : public QObject, public orvo::plugins::IExportPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IExportPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.export.tiff", "TIFF Export", "export",
                      "TIFF export plugin initialized.",
                      "TIFF export plugin shut down.",
                      QStringLiteral("tiff"),
                      QStringLiteral("png"),
                      QStringLiteral("raster"),
                      QStringLiteral("high-dpi"))

public:
    QStringList supportedFormats() const override;
    bool exportDocument(const vestra::model::Model &document, const orvo::plugins::ExportSettings &settings,
                        const QString &outputPath) override;

    // The file of page iPage (0-based) of nPages: the path itself for one
    // page, else base_0001.suffix and so on.
    QString pageOutputPath(const QString &outputPath, int iPage, int nPages) const;
    // Writes the image as "TIFF" (LZW) or "PNG"; a failed TIFF goes to PNG.
    bool writePage(const QImage &image, const QString &path, const QString &format) const;
};
