#pragma once

#include "plugins-api/PluginInterfaces.h"
#include "plugins-api/PluginRecords.h"

#include <QDir>
#include <QList>
#include <QSharedPointer>
#include <QString>

class QPluginLoader;

namespace orvo::plugins {

// Scans plugin folders, checks their manifests, loads the libraries in
// dependency order and initialises them with the host's context. Destroying
// the manager shuts its plugins down and unloads their libraries.
//
// A library loaded by several live managers has one plugin object. Each
// manager that loads it initialises it with its own context, which replaces
// the earlier one; it is shut down only when the last manager lets go. When
// the manager whose context the plugin holds goes away first, the plugin is
// initialised again with the context of a remaining holder, so it never keeps
// a context that no longer exists.
class PluginManager
{
public:
    enum State {
        Discovered = 0,
        Incompatible = 1,
        Disabled = 2,
        MissingDependency = 3,
        MissingBinary = 4,
        LoadFailed = 5,
        Loaded = 6,
    };

    struct PluginInfo
    {
        QDir directory;
        PluginManifest manifest;
        QString libraryPath;
        State state = Discovered;
        QString error;
        IPlugin *instance = nullptr;
    };

    explicit PluginManager(PluginContext *context);
    ~PluginManager();
    PluginManager(const PluginManager &) = delete;
    PluginManager &operator=(const PluginManager &) = delete;

    static QString platformKey();
    static bool readManifest(const QString &path, PluginManifest &manifest, QString &error);
    static bool versionAtLeast(const QString &version, const QString &minimum);
    static bool setPluginDisabled(const QString &pluginPath, bool disabled, QString &error);

    QList<PluginInfo> scanDirectory(const QDir &searchDir) const;
    bool loadPlugin(PluginInfo &info);
    void loadPlugins(QList<PluginInfo> &plugins);
    QList<PluginInfo> loadedPlugins() const;
    void unloadAll();

private:
    PluginContext *mContext = nullptr;
    QList<QSharedPointer<QPluginLoader>> mLoaders;
    QList<PluginInfo> mLoaded;
};

} // namespace orvo::plugins
