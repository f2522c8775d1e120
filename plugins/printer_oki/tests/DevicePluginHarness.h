#pragma once

// Loads the device plugins from the build's plugin folder through the plugin
// manager, with a host context whose logger records every line.

#include "plugins-api/PluginManager.h"

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace orvo::test {

class LineLogger : public orvo::plugins::ILogger
{
public:
    void info(const QString &message) override { lines << QStringLiteral("info: ") + message; }
    void warning(const QString &message) override { lines << QStringLiteral("warning: ") + message; }
    void error(const QString &message) override { lines << QStringLiteral("error: ") + message; }

    QStringList lines;
};

class LineContext : public orvo::plugins::PluginContext
{
public:
    explicit LineContext(bool withLogger = true) : mWithLogger(withLogger) {}
    orvo::plugins::ILogger *logger() override { return mWithLogger ? &log : nullptr; }
    bool progress(int done, int total) override { return !onProgress || onProgress(done, total); }

    LineLogger log;
    // What a long export's progress reports get as answer; none: go on.
    std::function<bool(int done, int total)> onProgress;

private:
    bool mWithLogger;
};

inline QString devicePluginDir()
{
    return QStringLiteral(ORVO_PLUGIN_BUILD_DIR);
}

// The folders of the six device plugins under the build's plugin folder.
inline QStringList devicePluginFolders()
{
    return {QStringLiteral("calibration_oki"), QStringLiteral("print_backend_cups"),
            QStringLiteral("print_backend_epson_colorworks"), QStringLiteral("printer_epson_colorworks"),
            QStringLiteral("printer_oki"), QStringLiteral("rip_external")};
}

class DevicePlugins
{
public:
    // The search folder links only the device plugins, whatever else the
    // build put beside them.
    explicit DevicePlugins(orvo::plugins::PluginContext *context) : mManager(context)
    {
        for (const QString &folder : devicePluginFolders())
            QFile::link(devicePluginDir() + QLatin1Char('/') + folder, mSearch.filePath(folder));
        mInfos = mManager.scanDirectory(QDir(mSearch.path()));
        mManager.loadPlugins(mInfos);
    }

    orvo::plugins::PluginManager &manager() { return mManager; }

    // The plugin object of a loaded plugin, as the toolkit object.
    QObject *object(const QString &id)
    {
        for (const auto &info : mManager.loadedPlugins()) {
            if (info.manifest.id != id)
                continue;
            // The manager holds the library; this loader only reaches its object.
            QPluginLoader loader(info.libraryPath);
            QObject *instance = loader.instance();
            loader.unload();
            return instance;
        }
        return nullptr;
    }

    template <class Kind>
    Kind *kind(const QString &id)
    {
        return qobject_cast<Kind *>(object(id));
    }

    // Ids of the loaded plugins, in load order.
    QStringList loadedIds() const
    {
        QStringList ids;
        for (const auto &info : mManager.loadedPlugins())
            ids << info.manifest.id;
        return ids;
    }

    QString stateText(const QString &id) const
    {
        for (const auto &info : mInfos) {
            if (info.manifest.id == id)
                return QStringLiteral("%1 %2").arg(int(info.state)).arg(info.error);
        }
        return QStringLiteral("not found");
    }

private:
    QTemporaryDir mSearch;
    orvo::plugins::PluginManager mManager;
    QList<orvo::plugins::PluginManager::PluginInfo> mInfos;
};

} // namespace orvo::test
