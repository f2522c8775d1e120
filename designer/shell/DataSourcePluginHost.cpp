#include "shell/DataSourcePluginHost.h"

#include <QCoreApplication>
#include <QDir>

namespace vestra {

namespace {

const QLatin1String kDataSourceType("datasource");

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
    for (const QString &capability : capabilities) {
        if (capability == QLatin1String("odbc") || capability == QLatin1String("sql")
            || capability == QLatin1String("sql-server"))
            return merge::Factory::FIXED;
    }
    return merge::Factory::FILE;
}

DataSourcePluginHost::DataSourcePluginHost() : mContext(&mLogger), mManager(&mContext) {}

DataSourcePluginHost::~DataSourcePluginHost() = default;

QStringList DataSourcePluginHost::registerFrom(const QStringList &folders)
{
    for (const QString &folder : folders) {
        QList<orvo::plugins::PluginManager::PluginInfo> found = mManager.scanDirectory(QDir(folder));
        mManager.loadPlugins(found);
    }

    QStringList registered;
    for (const orvo::plugins::PluginManager::PluginInfo &info : mManager.loadedPlugins()) {
        if (info.manifest.type != kDataSourceType || !info.instance)
            continue;
        auto *object = dynamic_cast<QObject *>(info.instance);
        auto *dataSource = object ? qobject_cast<orvo::plugins::IDataSourcePlugin *>(object) : nullptr;
        if (!dataSource)
            continue;
        const QString id = QStringLiteral("plugin:%1").arg(info.manifest.id);
        merge::Factory::registerPluginBackend(id, info.manifest.name,
                                              dataSourceTypeForCapabilities(info.manifest.capabilities),
                                              static_cast<void *>(dataSource));
        registered.append(id);
    }
    return registered;
}

void registerDataSourcePluginsOnce()
{
    if (sRegistered)
        return;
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
