/*
 * Scans plugin folders, loads the data-source plugins with what they depend on, and hands each
 * usable one to Factory as a source type. A single process-wide host owns the manager, because
 * Factory is given raw pointers that hold only while the plugins stay loaded. Control runs from
 * Factory::init through the host and each folder in turn to one registration over everything
 * loaded.
 */
#include "merge/DataSourcePlugins.h"

#include "merge/PluginDataSource.h"
#include "plugins-api/PluginManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace vestra::merge {

namespace {

// What plugins report while loading is kept, not shown.
class QuietLogger : public orvo::plugins::ILogger
{
public:
    void info(const QString &message) override { mLines.append(message); }
    void warning(const QString &message) override { mLines.append(message); }
    // Errors alone also go to PluginDataSource; the other two levels stay in mLines.
    void error(const QString &message) override
    {
        mLines.append(message);
        PluginDataSource::notePluginError(message);
    }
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
    // One match decides: {"csv", "sql"} gives FIXED at its second entry, while {"SQL"} and an
    // empty list give FILE.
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
        // qobject_cast needs a QObject to start from, so an instance that is not one, or lacks the
        // interface, is skipped.
        auto *object = dynamic_cast<QObject *>(info.instance);
        auto *dataSource = object ? qobject_cast<orvo::plugins::IDataSourcePlugin *>(object) : nullptr;
        if (!dataSource)
            continue;
        const QString id = QStringLiteral("plugin:%1").arg(info.manifest.id);
        // The pointer already has the interface type when it becomes void *, so the receiver must
        // cast it back to exactly that type.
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
        // Only the data-source plugins and the plugins they depend on.
        const QList<orvo::plugins::PluginManager::PluginInfo> found = sHost->manager.scanDirectory(QDir(folder));
        QSet<QString> wanted;
        for (const orvo::plugins::PluginManager::PluginInfo &info : found) {
            if (info.manifest.type == QLatin1String("datasource"))
                wanted.insert(info.manifest.id);
        }
        // Repeats until a pass adds nothing, since a dependency may be listed before the plugin
        // needing it. With C, B, A found, A a data source needing B and B needing C, the set grows
        // 1, 2, 3 and the next pass ends it. Cycles end too, as the set only grows.
        for (qsizetype before = -1; before != wanted.size();) {
            before = wanted.size();
            for (const orvo::plugins::PluginManager::PluginInfo &info : found) {
                if (!wanted.contains(info.manifest.id))
                    continue;
                for (const orvo::plugins::PluginDependency &dependency : info.manifest.dependencies)
                    wanted.insert(dependency.id);
            }
        }
        QList<orvo::plugins::PluginManager::PluginInfo> load;
        for (const orvo::plugins::PluginManager::PluginInfo &info : found) {
            if (wanted.contains(info.manifest.id))
                load.append(info);
        }
        sHost->manager.loadPlugins(load);
    }
    // Shut the plugins down and unload them only when the application object goes.
    qAddPostRoutine(deleteHost);
    return registerDataSourcePlugins(sHost->manager);
}

} // namespace vestra::merge
