#pragma once

// The folders the suite's programs look for plugins in, the same for the
// designer, the batch renderer and the server.

#include <QString>
#include <QStringList>

namespace orvo::plugins {

// The program folder's parent joined with "plugins" and with
// "lib/orvo-quillmark/plugins" (when the parent can be entered), then the
// per-user data folder joined with "plugins"; without duplicates. Nothing is
// created.
QStringList pluginFoldersFor(const QString &applicationDir, const QString &userDataDir);

// The designer's per-user data folder (organisation "ORVO", application
// "orvo-quillmark"), also when asked from another program of the suite.
QString designerUserDataDir();

// pluginFoldersFor() of the running program's folder and the designer's
// per-user data folder.
QStringList designerPluginFolders();

} // namespace orvo::plugins
