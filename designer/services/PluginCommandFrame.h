#pragma once

// What the designer's plugin commands share: the folders plugins are looked
// for in, a logger that collects what plugins report during one command, the
// context that hands it to them, and loaders that find a plugin by id.

#include "merge/PluginDataSource.h"
#include "plugins-api/PluginInterfaces.h"

#include <QStringList>

#include <functional>

namespace orvo::plugins {
class PluginManager;
}

namespace vestra {

// The program folder's parent joined with "plugins" and with
// "lib/orvo-quillmark/plugins" (when the parent can be entered), then the
// per-user data folder joined with "plugins"; without duplicates. Nothing is
// created.
QStringList pluginSearchPaths();
// The same list for a program in `applicationDir` and a per-user data folder.
QStringList pluginSearchPathsFor(const QString &applicationDir, const QString &userDataDir);
// Replaces the list pluginSearchPaths() gives (tests place their own plugin
// folders first); an empty list goes back to the usual one.
void setPluginSearchPathsOverride(const QStringList &paths);

// A failed plugin command's box text: the command's own sentence, then,
// after a blank line, the plugins' lines as they were logged.
QString pluginFailureText(const QString &sentence, const QStringList &lines);

// Collects what plugins report, each line led by its severity ("INFO  ",
// "WARN  ", "ERROR ").
class MainWindowExportLogger : public orvo::plugins::ILogger
{
public:
    ~MainWindowExportLogger() override = default;
    void info(const QString &message) override { mMessages.append(QStringLiteral("INFO  ") + message); }
    void warning(const QString &message) override { mMessages.append(QStringLiteral("WARN  ") + message); }
    // An error is also the reason a merge source's plugin read fails.
    void error(const QString &message) override
    {
        mMessages.append(QStringLiteral("ERROR ") + message);
        merge::PluginDataSource::notePluginError(message);
    }

    // The lines starting "WARN  " or "ERROR ", prefixes kept, in order.
    QStringList warningsAndErrors() const;

    QStringList mMessages;
};

class MainWindowPluginContext : public orvo::plugins::PluginContext
{
public:
    explicit MainWindowPluginContext(MainWindowExportLogger *logger) : mLogger(logger) {}
    ~MainWindowPluginContext() override = default;
    orvo::plugins::ILogger *logger() override { return mLogger; }
    // Hands a long export's steps to mProgress, when one is set; its false
    // asks the plugin to stop and is remembered in mCancelled.
    bool progress(int done, int total) override
    {
        if (mCancelled)
            return false;
        if (mProgress && !mProgress(done, total))
            mCancelled = true;
        return !mCancelled;
    }

    MainWindowExportLogger *mLogger = nullptr;
    std::function<bool(int done, int total)> mProgress;
    bool mCancelled = false;
};

// Scans the plugin folders in order, loading each folder's plugins into
// `manager`, until a loaded plugin has `id`; returns it cast to the wanted
// interface (null when it has another one, or when no folder has the id).
// The pointer belongs to the manager.
QObject *loadPluginObjectById(orvo::plugins::PluginManager &manager, const QString &id);
orvo::plugins::IExportPlugin *loadExportPluginById(orvo::plugins::PluginManager &manager, const QString &id);
orvo::plugins::IExportPlugin *loadPdfExportPlugin(orvo::plugins::PluginManager &manager);
orvo::plugins::IValidationPlugin *loadValidationPluginById(orvo::plugins::PluginManager &manager, const QString &id);
orvo::plugins::IPrintBackendPlugin *loadPrintBackendPluginById(orvo::plugins::PluginManager &manager,
                                                               const QString &id);
orvo::plugins::IImportPlugin *loadImportPluginById(orvo::plugins::PluginManager &manager, const QString &id);

} // namespace vestra
