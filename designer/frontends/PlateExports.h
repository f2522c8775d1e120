#pragma once

// The separation, white plate and CMYK plate proof commands.

#include "plugins-api/PluginRecords.h"

#include <QMap>
#include <QSizeF>
#include <QString>
#include <QVariant>

class QWidget;

namespace vestra {
namespace model {
class Model;
}

enum class PlateExportId { Separations, WhitePlate, CmykPlates };

struct PlateExport
{
    const char *actionLabel;
    const char *title;
    QString suffix;
    QString fallbackBaseName;
    QString pluginId;
    QString pngFormat;
    QString tiffFormat;
    const char *notAvailableText;
    const char *successText;
};

const PlateExport &plateExport(PlateExportId id);

// The format sent: for the white plate from the chosen file name (".tif" or
// ".tiff" in any letter case), for the others from the chosen item.
QString plateFormatName(PlateExportId id, const QString &formatChoice, const QString &outputPath);

// The record handed to a plate plugin; `extraOptions` are copied in after
// "dpi", replacing an entry of the same key.
orvo::plugins::ExportSettings buildPlateSettings(const QString &format, int dpi, const QSizeF &pageSizeMm,
                                                 const QMap<QString, QVariant> &extraOptions);

// Runs the command over the window's document, from the permission
// questions to the status-bar message.
void runPlateExport(QWidget *window, model::Model *document, PlateExportId id);

} // namespace vestra
