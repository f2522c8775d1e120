#pragma once

// Offers the data-source plugins found in the plugin folders to the
// merge-source factory, once per process, and keeps them loaded for as long
// as they stay registered.

#include "merge/Factory.h"
#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"

#include <QStringList>

namespace vestra {

// FIXED (a source needing no file) when the capabilities hold "odbc", "sql"
// or "sql-server" as whole entries (case counts); FILE otherwise.
merge::Factory::SourceType dataSourceTypeForCapabilities(const QStringList &capabilities);

// One plugin manager with its own context and logger. What plugins log while
// loading is collected in the logger and not shown.
class DataSourcePluginHost
{
public:
    DataSourcePluginHost();
    ~DataSourcePluginHost();
    DataSourcePluginHost(const DataSourcePluginHost &) = delete;
    DataSourcePluginHost &operator=(const DataSourcePluginHost &) = delete;

    // Scans and loads each folder in turn, then registers every loaded plugin
    // of type "datasource" whose instance has the data-source interface as
    // "plugin:<id>". Returns the registered type ids in order.
    QStringList registerFrom(const QStringList &folders);

    orvo::plugins::PluginManager &manager() { return mManager; }
    const MainWindowExportLogger &logger() const { return mLogger; }

private:
    // Declared in this order so that the manager goes first.
    MainWindowExportLogger mLogger;
    MainWindowPluginContext mContext;
    orvo::plugins::PluginManager mManager;
};

// Runs the registration over pluginSearchPaths() the first time it is
// called in a process; later calls do nothing. The host lives until the
// application object is destroyed.
void registerDataSourcePluginsOnce();

// The host made by registerDataSourcePluginsOnce, or null before it ran.
DataSourcePluginHost *dataSourcePluginHost();

} // namespace vestra
