/*
 * Builds the plugin search list from the program's location and the designer's data folder,
 * handling paths as text without checking that the plugin folders exist.
 */
#include "plugins-api/PluginFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvo::plugins {

namespace {
const QLatin1String kDesignerName("orvo-quillmark");
}

QStringList pluginFoldersFor(const QString &applicationDir, const QString &userDataDir)
{
    QStringList paths;
    QDir parent(applicationDir);
    if (parent.cdUp()) {
        paths.append(parent.path() + QStringLiteral("/plugins"));
        paths.append(parent.path() + QStringLiteral("/lib/orvo-quillmark/plugins"));
    }
    if (!userDataDir.isEmpty())
        paths.append(userDataDir + QStringLiteral("/plugins"));
    // The first of two equal paths is kept, so the program's folders stay ahead of the user's.
    paths.removeDuplicates();
    return paths;
}

QString designerUserDataDir()
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty location is passed on as it is, and pluginFoldersFor() then leaves out the user
    // folder.
    if (own.isEmpty() || QCoreApplication::applicationName() == kDesignerName)
        return own;
    // The application's folder is the last one of the location: the
    // designer's stands beside it, under the same organisation.
    return QFileInfo(own).dir().filePath(kDesignerName);
}

QStringList designerPluginFolders()
{
    return pluginFoldersFor(QCoreApplication::applicationDirPath(), designerUserDataDir());
}

} // namespace orvo::plugins
