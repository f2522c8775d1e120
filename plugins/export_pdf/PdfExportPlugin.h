#pragma once

#include "plugins-api/PluginExport.h"

// Prints a label document to a vector PDF file, one PDF page per sheet, and
// optionally appends a CMYK output intent.
class PdfExportPlugin : public QObject, public orvo::plugins::IExportPlugin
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

private:
    orvo::plugins::PluginContext *mContext = nullptr;
};
