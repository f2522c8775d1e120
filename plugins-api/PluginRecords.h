/*
 * Carries data across the plugin boundary without behaviour of its own. Settings, job and
 * configuration records go into the calls of the plugin interfaces; result, report and profile
 * records come back, either as return values or through a reference the plugin fills.
 * PluginManifest and PluginDependency serve the manager instead, which fills them from a plugin's
 * manifest file and decides from them what may load. The defaults matter, because a record left
 * untouched still has to mean something sensible.
 */
#pragma once

// Plain value records passed between the host and the plugins.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvo::plugins {

struct ExportSettings
{
    QString format;
    int dpi = 600;
    // A negative size is invalid for QSizeF, so isValid() tells an unset label size from a real
    // one.
    QSizeF labelSizeMm{-1, -1};
    QMap<QString, QVariant> options;
};

enum class ValidationSeverity { Info = 0, Warning = 1, Error = 2 };

struct ValidationIssue
{
    ValidationSeverity severity = ValidationSeverity::Info;
    QString code;
    QString title;
    QString message;
    // Stays at -1, which is no list index, when no object is named.
    int objectIndex = -1;
    QMap<QString, QVariant> details;
};

struct ValidationReport
{
    QList<ValidationIssue> issues;
    QMap<QString, QVariant> metadata;
};

struct AutomationJob
{
    QString id;
    QString inputPath;
    QString workspacePath;
    QMap<QString, QVariant> metadata;
};

// Filled through a reference by prepareWorkspace and processJob, which also return a bool of their
// own.
struct AutomationResult
{
    // Starts as false, like the other `success` flags here, so a result that is returned early
    // reports failure.
    bool success = false;
    QString processingPath;
    QString archivePath;
    QStringList warnings;
    QStringList errors;
    QMap<QString, QVariant> metadata;
};

struct PrintJob
{
    QString jobId;
    QString filePath;
    QString format;
    QString printerName;
    int copies = 0;
    QMap<QString, QVariant> options;
};

// Returned by value from printFile, so `success` is the only sign of the outcome.
struct PrintResult
{
    bool success = false;
    QString backendJobId;
    QStringList warnings;
    QStringList errors;
    QMap<QString, QVariant> metadata;
};

struct PrintBackendDestination
{
    QString id;
    QString name;
    QString status;
    bool isDefault = false;
    QMap<QString, QVariant> attributes;
};

struct PrinterProfile
{
    QString id;
    QString name;
    QString printerModel;
    int defaultDpi = 600;
    QString defaultColorMode;
    QMap<QString, QVariant> options;
};

struct PrinterCapabilities
{
    QString printerModel;
    QString printerClass;
    QList<int> resolutions;
    QStringList colorModes;
    bool whiteChannel = false;
    QStringList whiteModes;
    double maxWidthMm = 0;
    double maxLabelLengthMm = 0;
    QStringList mediaSensors;
    bool rollFed = false;
    QMap<QString, QVariant> options;
};

struct MediaProfile
{
    QString id;
    QString name;
    QString material;
    QString sensor;
    double widthMm = 0;
    double gapMm = 0;
    QMap<QString, QVariant> options;
};

struct RipJob
{
    QString id;
    QString inputPath;
    QString outputDir;
    QString printerModel;
    QMap<QString, QVariant> printer;
    QMap<QString, QVariant> media;
    QMap<QString, QVariant> color;
    QMap<QString, QVariant> white;
    QMap<QString, QVariant> screening;
    QMap<QString, QVariant> options;
};

struct RipResult
{
    bool success = false;
    QString outputPath;
    QString secondaryPath;
    QStringList warnings;
    QStringList errors;
    QMap<QString, QVariant> metadata;
};

struct RipCapabilities
{
    QString engineName;
    QStringList inputFormats;
    QStringList outputFormats;
    QStringList colorModes;
    QStringList screeningModes;
    QMap<QString, QVariant> options;
};

struct DataSourceConfig
{
    QString sourcePath;
    QMap<QString, QVariant> options;
};

struct CalibrationTarget
{
    QString id;
    QString name;
    QString category;
    QStringList supportedModels;
    QMap<QString, QVariant> options;
};

// Input of applyMeasurement, which answers with a CalibrationResult. The scales start at 0 here,
// not at the neutral 1 used there.
struct CalibrationMeasurement
{
    QString printerModel;
    QString mediaId;
    QString targetId;
    double measuredOffsetXMm = 0;
    double measuredOffsetYMm = 0;
    double measuredScaleX = 0;
    double measuredScaleY = 0;
    double whiteSpreadMm = 0;
    QMap<QString, QVariant> options;
};

struct CalibrationResult
{
    bool success = false;
    double offsetXMm = 0;
    double offsetYMm = 0;
    // Scale 1 with offset 0 changes nothing: 100 mm stays 100 mm.
    double scaleX = 1;
    double scaleY = 1;
    double whiteSpreadMm = 0;
    QStringList warnings;
    QStringList errors;
    QMap<QString, QVariant> profileOptions;
};

struct ImportSettings
{
    QString format;
    QMap<QString, QVariant> options;
};

struct ImportedAsset
{
    QString name;
    QString format;
    QByteArray data;
    QImage image;
    double widthMm = 0;
    double heightMm = 0;
    QStringList messages;
    QMap<QString, QVariant> metadata;
};

struct ImportResult
{
    bool success = false;
    QList<ImportedAsset> assets;
    QStringList warnings;
    QStringList errors;
    QMap<QString, QVariant> metadata;
};

struct Gs1Element
{
    QString ai;
    QString value;
};

struct BarcodeValidationResult
{
    // Starts as true, the opposite of the `success` flags: a check has to clear it when it finds
    // an error.
    bool valid = true;
    QStringList warnings;
    QStringList errors;
    QMap<QString, QVariant> details;
};

struct PluginDependency
{
    QString id;
    // Empty accepts any version; otherwise the scan compares it through versionAtLeast.
    QString minVersion;
};

// The id, name, version, type and apiVersion must not be empty, or readManifest refuses the file.
// The other texts are optional.
struct PluginManifest
{
    QString id;
    QString name;
    QString version;
    QString type;
    QString vendor;
    QString description;
    QString license;
    QString apiVersion;
    // Must contain the current platformKey(); an empty list therefore fits no platform.
    QStringList platforms;
    QStringList capabilities;
    QList<PluginDependency> dependencies;
    // Maps a platform key to the library's path relative to the plugin folder, for example "linux"
    // to "libdemo.so". Absolute paths are refused by the scan.
    QMap<QString, QString> binary;
};

} // namespace orvo::plugins

// Has to stand outside the namespace and after the complete struct, and before the registration
// below, which depends on it.
Q_DECLARE_METATYPE(orvo::plugins::MediaProfile)

namespace orvo::plugins {
// Media profiles travel inside QVariant (item data of lists); every program
// that sees the records knows the type by name from start-up.
inline const int mediaProfileMetaTypeId = qRegisterMetaType<MediaProfile>("orvo::plugins::MediaProfile");
} // namespace orvo::plugins
