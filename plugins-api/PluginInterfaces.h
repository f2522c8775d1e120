#pragma once

// The contract between the host and every plugin library: the base interface,
// its kinds, and the host objects a plugin receives at start-up.

#include "plugins-api/PluginRecords.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vestra::model {
class Model;
}

#define ORVO_IPLUGIN_IID "com.orvo.plugins.IPlugin/1.0"
#define ORVO_IEXPORTPLUGIN_IID "com.orvo.plugins.IExportPlugin/1.0"
#define ORVO_IVALIDATIONPLUGIN_IID "com.orvo.plugins.IValidationPlugin/1.0"
#define ORVO_IAUTOMATIONPLUGIN_IID "com.orvo.plugins.IAutomationPlugin/1.0"
#define ORVO_IPRINTERPROFILEPLUGIN_IID "com.orvo.plugins.IPrinterProfilePlugin/1.0"
#define ORVO_IPRINTBACKENDPLUGIN_IID "com.orvo.plugins.IPrintBackendPlugin/1.0"
#define ORVO_IRIPPLUGIN_IID "com.orvo.plugins.IRipPlugin/1.0"
#define ORVO_IDATASOURCEPLUGIN_IID "com.orvo.plugins.IDataSourcePlugin/1.0"
#define ORVO_ICALIBRATIONPLUGIN_IID "com.orvo.plugins.ICalibrationPlugin/1.0"
#define ORVO_IIMPORTPLUGIN_IID "com.orvo.plugins.IImportPlugin/1.0"

namespace orvo::plugins {

using VariantMap = QMap<QString, QVariant>;

// Where a plugin sends its messages; owned by the host.
class ILogger
{
public:
    virtual ~ILogger() = default;
    virtual void info(const QString &message) = 0;
    virtual void warning(const QString &message) = 0;
    virtual void error(const QString &message) = 0;
};

// What the host hands a plugin at initialize(); owned by the host.
class PluginContext
{
public:
    virtual ~PluginContext() = default;
    virtual ILogger *logger() = 0;
    // Told by a long export after each of its `total` steps (pages) that
    // `done` are done. False asks the plugin to stop: it then leaves no
    // output file behind and fails. Hosts that show no progress keep this.
    virtual bool progress(int done, int total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
        return true;
    }
};

class IPlugin
{
public:
    virtual ~IPlugin() = default;
    virtual QString id() const = 0;
    virtual QString name() const = 0;
    virtual QString version() const = 0;
    virtual QString type() const = 0;
    virtual bool initialize(PluginContext *context) = 0;
    virtual void shutdown() = 0;
    virtual QStringList capabilities() const = 0;
};

class IExportPlugin : public IPlugin
{
public:
    virtual QStringList supportedFormats() const = 0;
    virtual bool exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                const QString &outputPath) = 0;
};

class IValidationPlugin : public IPlugin
{
public:
    virtual QString validationDomain() const = 0;
    virtual ValidationReport validateDocument(const vestra::model::Model &document,
                                              const VariantMap &options) = 0;
};

class IAutomationPlugin : public IPlugin
{
public:
    virtual QString automationType() const = 0;
    virtual bool prepareWorkspace(const QString &workspacePath, AutomationResult &result) = 0;
    virtual QList<AutomationJob> pendingJobs(const QString &workspacePath) const = 0;
    virtual bool processJob(const AutomationJob &job, AutomationResult &result) = 0;
};

class IPrinterProfilePlugin : public IPlugin
{
public:
    // Both forms stay reachable: the tags without argument, a model's
    // capabilities with one.
    using IPlugin::capabilities;
    virtual QStringList printerModels() const = 0;
    virtual PrinterCapabilities capabilities(const QString &printerModel) const = 0;
    virtual PrinterProfile defaultProfile(const QString &printerModel) const = 0;
    virtual QList<MediaProfile> mediaProfiles(const QString &printerModel) const = 0;
};

class IPrintBackendPlugin : public IPlugin
{
public:
    virtual QList<PrintBackendDestination> availableDestinations() = 0;
    virtual PrintResult printFile(const PrintJob &job) = 0;
};

class IRipPlugin : public IPlugin
{
public:
    virtual QString ripEngineName() const = 0;
    virtual bool isRipAvailable() const = 0;
    virtual RipCapabilities ripCapabilities() const = 0;
    virtual bool processJob(const RipJob &job, RipResult &result) = 0;
};

class IDataSourcePlugin : public IPlugin
{
public:
    virtual bool open(const DataSourceConfig &config) = 0;
    virtual QStringList fields() const = 0;
    virtual int recordCount() const = 0;
    virtual VariantMap record(int index) const = 0;
    virtual QList<VariantMap> records() const = 0;
};

class ICalibrationPlugin : public IPlugin
{
public:
    virtual QStringList supportedPrinterModels() const = 0;
    virtual QList<CalibrationTarget> targets(const QString &printerModel) const = 0;
    virtual CalibrationResult applyMeasurement(const CalibrationMeasurement &measurement) const = 0;
};

class IImportPlugin : public IPlugin
{
public:
    // The formats the plugin reads ("SVG", "PDF"); informative only.
    virtual QStringList supportedImportFormats() const = 0;
    virtual ImportResult importFile(const QString &filePath, const ImportSettings &settings) = 0;
};

} // namespace orvo::plugins

Q_DECLARE_INTERFACE(orvo::plugins::IPlugin, ORVO_IPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::IExportPlugin, ORVO_IEXPORTPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::IValidationPlugin, ORVO_IVALIDATIONPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::IAutomationPlugin, ORVO_IAUTOMATIONPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::IPrinterProfilePlugin, ORVO_IPRINTERPROFILEPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::IPrintBackendPlugin, ORVO_IPRINTBACKENDPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::IRipPlugin, ORVO_IRIPPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::IDataSourcePlugin, ORVO_IDATASOURCEPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::ICalibrationPlugin, ORVO_ICALIBRATIONPLUGIN_IID)
Q_DECLARE_INTERFACE(orvo::plugins::IImportPlugin, ORVO_IIMPORTPLUGIN_IID)
