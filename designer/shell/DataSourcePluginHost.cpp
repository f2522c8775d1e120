/*
 * Loads the data-source plugins into one process-wide host and registers them with the merge
 * factory. The first call to registerDataSourcePluginsOnce does the work; until then, and after
 * the application object is gone, the host pointer is null.
 */
#include "shell/DataSourcePluginHost.h"

#include "merge/DataSourcePlugins.h"

#include <QCoreApplication>
#include <QDir>

namespace vestra {

namespace {

DataSourcePluginHost *sHost = nullptr;
bool sRegistered = false;

void deleteHost()
{
    delete sHost;
    sHost = nullptr;
}

} // namespace

merge::Factory::SourceType dataSourceTypeForCapabilities(const QStringList &capabilities)
{
    return merge::dataSourceTypeForCapabilities(capabilities);
}

DataSourcePluginHost::DataSourcePluginHost() : mContext(&mLogger), mManager(&mContext) {}

DataSourcePluginHost::~DataSourcePluginHost() = default;

QStringList DataSourcePluginHost::registerFrom(const QStringList &folders)
{
    for (const QString &folder : folders) {
        QList<orvo::plugins::PluginManager::PluginInfo> found = mManager.scanDirectory(QDir(folder));
        mManager.loadPlugins(found);
    }

    // Runs once, after all folders have been loaded, because it works on the manager as a whole.
    return merge::registerDataSourcePlugins(mManager);
}

void registerDataSourcePluginsOnce()
{
    if (sRegistered)
        return;
    // Set before the work starts, so a call made during registration returns at once.
    sRegistered = true;
    merge::Factory::init();
    sHost = new DataSourcePluginHost();
    sHost->registerFrom(pluginSearchPaths());
    // Shut the plugins down and unload them when the application object goes,
    // after the event loop has returned.
    qAddPostRoutine(deleteHost);
}

DataSourcePluginHost *dataSourcePluginHost()
{
    return sHost;
}

} // namespace vestra
