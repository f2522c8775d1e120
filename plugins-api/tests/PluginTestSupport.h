#pragma once

// Helpers for tests that load the fixture plugins: a context whose logger
// writes into the same event list the fixtures write into, and copying a
// fixture into a search folder with its manifest changed as a test needs.

#include "plugins-api/PluginInterfaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace orvo::test {

#ifdef ORVO_FIXTURE_PLUGIN_DIR
inline QString fixturePluginDir()
{
    return QStringLiteral(ORVO_FIXTURE_PLUGIN_DIR);
}
#else
inline QString fixturePluginDir()
{
    return QStringLiteral(ORVO_BINARY_DIR "/test-fixtures/plugins");
}
#endif

// Everything the fixtures and the recording loggers reported, in order.
inline QStringList pluginEvents()
{
    return QCoreApplication::instance()->property("orvoFixtureEvents").toStringList();
}

inline void clearPluginEvents()
{
    QCoreApplication::instance()->setProperty("orvoFixtureEvents", QStringList());
}

inline void addPluginEvent(const QString &event)
{
    QStringList events = pluginEvents();
    events << event;
    QCoreApplication::instance()->setProperty("orvoFixtureEvents", events);
}

class RecordingLogger : public orvo::plugins::ILogger
{
public:
    explicit RecordingLogger(const QString &name) : mName(name) {}
    void info(const QString &message) override { addPluginEvent(mName + ": " + message); }
    void warning(const QString &message) override { addPluginEvent(mName + " warning: " + message); }
    void error(const QString &message) override { addPluginEvent(mName + " error: " + message); }

private:
    QString mName;
};

// A host context named for the event list ("ctx1: initialize ...").
class RecordingContext : public orvo::plugins::PluginContext
{
public:
    explicit RecordingContext(const QString &name, bool withLogger = true)
        : mLogger(name), mWithLogger(withLogger)
    {
    }
    orvo::plugins::ILogger *logger() override { return mWithLogger ? &mLogger : nullptr; }

private:
    RecordingLogger mLogger;
    bool mWithLogger;
};

inline QJsonObject fixtureManifest(const QString &fixture)
{
    QFile file(fixturePluginDir() + "/" + fixture + "/plugin.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QString fixtureLibrary(const QString &fixture)
{
    const QJsonObject binary = fixtureManifest(fixture).value("binary").toObject();
    return fixturePluginDir() + "/" + fixture + "/" + binary.value("linux").toString();
}

inline bool writeManifest(const QString &folder, const QJsonObject &manifest)
{
    QDir().mkpath(folder);
    QFile file(folder + "/plugin.json");
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(QJsonDocument(manifest).toJson()) > 0;
}

// Copies a fixture's library into searchDir/folder under the name the given
// manifest asks for, and writes that manifest beside it.
inline bool installFixture(const QString &searchDir, const QString &folder, const QString &fixture,
                           const QJsonObject &manifest)
{
    const QString target = searchDir + "/" + folder;
    if (!writeManifest(target, manifest))
        return false;
    const QString binary = manifest.value("binary").toObject().value("linux").toString();
    if (binary.isEmpty() || binary.contains('/'))
        return true;
    return QFile::copy(fixtureLibrary(fixture), target + "/" + binary);
}

inline bool installFixture(const QString &searchDir, const QString &folder, const QString &fixture)
{
    return installFixture(searchDir, folder, fixture, fixtureManifest(fixture));
}

} // namespace orvo::test
