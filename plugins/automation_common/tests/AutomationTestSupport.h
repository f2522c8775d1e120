#pragma once

// Helpers for the automation plugin tests: loading one built plugin through
// the plugin manager, and small file and JSON fixtures.

#include "plugins-api/PluginManager.h"
#include "plugins-api/tests/PluginTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedPointer>

namespace orvo::test {

// JSON fixtures are written with single quotes to keep them readable.
inline QByteArray J(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

inline QJsonObject jsonObject(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject readJsonFile(const QString &path)
{
    return QJsonDocument::fromJson(readBytes(path)).object();
}

inline bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Names of the files directly in a folder, sorted.
inline QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Drops a file into a waiting folder of the workspace and processes the job
// the plugin lists for it; false with "not listed" when it lists none.
inline bool dropAndProcess(orvo::plugins::IAutomationPlugin *plugin, const QString &workspace,
                           const QString &relativePath, const QByteArray &content,
                           orvo::plugins::AutomationResult &result)
{
    const QString path = QDir(workspace).filePath(relativePath);
    writeBytes(path, content);
    for (const orvo::plugins::AutomationJob &job : plugin->pendingJobs(workspace)) {
        if (job.inputPath == QFileInfo(path).absoluteFilePath())
            return plugin->processJob(job, result);
    }
    result = orvo::plugins::AutomationResult();
    result.errors << QStringLiteral("not listed");
    return false;
}

// Loads one plugin of the build's plugin folder by its id, with a recording
// context named "host".
class PluginHost
{
public:
    explicit PluginHost(const QString &pluginId, bool withLogger = true)
        : mContext(QStringLiteral("host"), withLogger), mManager(new orvo::plugins::PluginManager(&mContext))
    {
        QList<orvo::plugins::PluginManager::PluginInfo> mine;
        for (const auto &info : mManager->scanDirectory(QDir(QStringLiteral(ORVO_PLUGIN_DIR)))) {
            if (info.manifest.id == pluginId)
                mine << info;
        }
        mManager->loadPlugins(mine);
        for (const auto &info : mine) {
            mInfo = info;
            mPlugin = info.instance;
        }
    }
    ~PluginHost() { unload(); }

    void unload() { mManager.reset(); mPlugin = nullptr; }

    orvo::plugins::IPlugin *plugin() const { return mPlugin; }
    orvo::plugins::IAutomationPlugin *automation() const
    {
        return mPlugin ? qobject_cast<orvo::plugins::IAutomationPlugin *>(dynamic_cast<QObject *>(mPlugin))
                       : nullptr;
    }
    const orvo::plugins::PluginManager::PluginInfo &info() const { return mInfo; }

private:
    RecordingContext mContext;
    QScopedPointer<orvo::plugins::PluginManager> mManager;
    orvo::plugins::PluginManager::PluginInfo mInfo;
    orvo::plugins::IPlugin *mPlugin = nullptr;
};

} // namespace orvo::test
