#pragma once

// The RIP package command: the maps it builds from the printer, media,
// white and calibration choices, and the command itself.

#include "plugins-api/PluginRecords.h"

#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

namespace vestra {
namespace model {
class Model;
}

// The printer section from a model's default profile and capabilities,
// without "outputRoute".
QMap<QString, QVariant> ripPrinterMap(const orvo::plugins::PrinterProfile &profile,
                                      const orvo::plugins::PrinterCapabilities &capabilities);
// C, M, Y, K, and W when the printer has a white channel and its colour mode
// names it.
QStringList ripChannels(const QString &colorMode, bool whiteChannel);
QString ripSpotChannelName(bool whiteChannel);
// The white section for a chosen white mode ("spot" is stored as
// "spotWhite"); `whiteChannel` false gives the disabled section.
QMap<QString, QVariant> ripWhiteMap(bool whiteChannel, const QString &mode);
QMap<QString, QVariant> ripMediaMap(const orvo::plugins::MediaProfile &media);
// The output file's name up to its last dot, less a trailing ".job".
QString ripBaseName(const QString &outputPath);
// "engineTimeoutMs" and "expectedOutputPath".
QMap<QString, QVariant> ripCalibrationMap(const QString &outputPath);

// The per-user folder of calibration profiles; empty when the platform has
// no data location.
QString calibrationProfileDirectoryPath();
// The options a calibration profile file adds to the job's calibration
// section; empty when the file cannot be read or is no calibration profile.
QMap<QString, QVariant> calibrationProfileOptions(const QString &path);
// The names of the profile files in `folder` that fit the printer model and
// media id (a profile naming neither fits all), sorted by name.
QStringList matchingCalibrationProfiles(const QString &folder, const QString &printerModel,
                                        const QString &mediaId);

orvo::plugins::ExportSettings ripPayloadSettings(int dpi, int labelCount);

struct RipJobChoices
{
    QString payloadPath;
    QString outputPath;
    QString outputRoute = QStringLiteral("orvo-rip");
    QString printerModel = QStringLiteral("unspecified");
    QMap<QString, QVariant> printer;
    QMap<QString, QVariant> media;
    QMap<QString, QVariant> color;
    QMap<QString, QVariant> white;
    QMap<QString, QVariant> calibration;
};

orvo::plugins::ExportSettings ripJobSettings(const RipJobChoices &choices, int dpi, const QSizeF &pageSizeMm,
                                             int labelCount);

// The printer map's "dpi", or 600 when it has none.
int ripResolution(const QMap<QString, QVariant> &printer);

// Runs the command over the window's document, from the permission
// questions to the status-bar message.
void runRipPackageExport(QWidget *window, model::Model *document);

} // namespace vestra
