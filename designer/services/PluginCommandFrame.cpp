/*
 * Finds plugins by id and hands them out as the interface the caller needs. The typed loaders
 * share one template, which relies on loadPluginObjectById to walk the search folders and load
 * what they hold into the caller's manager. The folders come from a process-wide override when one
 * is set, otherwise from the application and user data locations.
 */
#include "services/PluginCommandFrame.h"

#include "plugins-api/PluginFolders.h"
#include "plugins-api/PluginManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vestra {

QStringList pluginSearchPathsFor(const QString &applicationDir, const QString &userDataDir)
{
    return orvo::plugins::pluginFoldersFor(applicationDir, userDataDir);
}

namespace {
QStringList &searchPathsOverride()
{
    static QStringList paths;
    return paths;
}
} // namespace

void setPluginSearchPathsOverride(const QStringList &paths)
{
    // An empty list ends the override, since pluginSearchPaths then falls back to the standard
    // folders.
    searchPathsOverride() = paths;
}

QStringList pluginSearchPaths()
{
    if (!searchPathsOverride().isEmpty())
        return searchPathsOverride();
    return pluginSearchPathsFor(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString pluginFailureText(const QString &sentence, const QStringList &lines)
{
    return lines.isEmpty() ? sentence : sentence + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

QStringList MainWindowExportLogger::warningsAndErrors() const
{
    QStringList lines;
    for (const QString &line : mMessages) {
        // The match is case-sensitive and includes the padding: "WARN" needs two spaces after it,
        // "ERROR" one.
        if (line.startsWith(QLatin1String("WARN  ")) || line.startsWith(QLatin1String("ERROR ")))
            lines.append(line);
    }
    return lines;
}

QObject *loadPluginObjectById(orvo::plugins::PluginManager &manager, const QString &id)
{
    // Folders are loaded one by one and the search ends at the first match, so folder order
    // decides between plugins sharing an id, and later folders are not scanned by this call.
    for (const QString &folder : pluginSearchPaths()) {
        QList<orvo::plugins::PluginManager::PluginInfo> found = manager.scanDirectory(QDir(folder));
        manager.loadPlugins(found);
        for (const orvo::plugins::PluginManager::PluginInfo &info : manager.loadedPlugins()) {
            if (info.manifest.id != id || !info.instance)
                continue;
            // A match that is not a QObject gives null and still ends the search.
            return dynamic_cast<QObject *>(info.instance);
        }
    }
    return nullptr;
}

namespace {
template<typename Interface>
Interface *loadAs(orvo::plugins::PluginManager &manager, const QString &id)
{
    QObject *object = loadPluginObjectById(manager, id);
    // Null means either that no plugin was found for the id or that the one found does not
    // implement the interface; callers cannot tell which.
    return object ? qobject_cast<Interface *>(object) : nullptr;
}
} // namespace

orvo::plugins::IExportPlugin *loadExportPluginById(orvo::plugins::PluginManager &manager, const QString &id)
{
    return loadAs<orvo::plugins::IExportPlugin>(manager, id);
}

orvo::plugins::IExportPlugin *loadPdfExportPlugin(orvo::plugins::PluginManager &manager)
{
    return loadExportPluginById(manager, QStringLiteral("com.orvo.plugins.export.pdf"));
}

orvo::plugins::IValidationPlugin *loadValidationPluginById(orvo::plugins::PluginManager &manager, const QString &id)
{
    return loadAs<orvo::plugins::IValidationPlugin>(manager, id);
}

orvo::plugins::IPrintBackendPlugin *loadPrintBackendPluginById(orvo::plugins::PluginManager &manager,
                                                               const QString &id)
{
    return loadAs<orvo::plugins::IPrintBackendPlugin>(manager, id);
}

orvo::plugins::IImportPlugin *loadImportPluginById(orvo::plugins::PluginManager &manager, const QString &id)
{
    return loadAs<orvo::plugins::IImportPlugin>(manager, id);
}

} // namespace vestra
