#include "merge/DataSourcePlugins.h"

#include "plugins-api/PluginManager.h"

#include <QCoreApplication>
#include <QDir>

namespace vestra::merge {

namespace {

// What plugins report while loading is kept, not shown.
class QuietLogger : public orvo::plugins::ILogger
{
public:
    void info(const QString &message) override { mLines.append(message); }
    void warning(const QString &message) override { mLines.append(message); }
    void error(const QString &message) override { mLines.append(message); }
    QStringList mLines;
};

class QuietContext : public orvo::plugins::PluginContext
{
public:
    orvo::plugins::ILogger *logger() override { return &mLogger; }
    QuietLogger mLogger;
};

struct Host
{
    // The manager goes before the context it was given.
    QuietContext context;
    orvo::plugins::PluginManager manager{&context};
};

Host *sHost = nullptr;

void deleteHost()
{
    delete sHost;
    sHost = nullptr;
}

} // namespace

Factory::SourceType dataSourceTypeForCapabilities(const QStringList &capabilities)
{
    for (const QString &capability : capabilities) {
        if (capability == QLatin1String("odbc") || capability == QLatin1String("sql")
            || capability == QLatin1String("sql-server"))
            return Factory::FIXED;
    }
    return Factory::FILE;
}

QStringList registerDataSourcePlugins(const orvo::plugins::PluginManager &manager)
{
    QStringList registered;
    for (const orvo::plugins::PluginManager::PluginInfo &info : manager.loadedPlugins()) {
        if (info.manifest.type != QLatin1String("datasource") || !info.instance)
            continue;
        auto *object = dynamic_cast<QObject *>(info.instance);
        auto *dataSource = object ? qobject_cast<orvo::plugins::IDataSourcePlugin *>(object) : nullptr;
        if (!dataSource)
            continue;
        const QString id = QStringLiteral("plugin:%1").arg(info.manifest.id);
        Factory::registerPluginBackend(id, info.manifest.name, dataSourceTypeForCapabilities(info.manifest.capabilities),
                                       static_cast<void *>(dataSource));
        registered.append(id);
    }
    return registered;
}

QStringList loadDataSourcePlugins(const QStringList &folders)
{
    if (sHost)
        return {};
    Factory::init();
    sHost = new Host;
    for (const QString &folder : folders) {
        QList<orvo::plugins::PluginManager::PluginInfo> found = sHost->manager.scanDirectory(QDir(folder));
        sHost->manager.loadPlugins(found);
    }
    // Shut the plugins down and unload them only when the application object goes.
    qAddPostRoutine(deleteHost);
    return registerDataSourcePlugins(sHost->manager);
}

} // namespace vestra::merge
