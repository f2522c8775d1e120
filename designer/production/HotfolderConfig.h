#pragma once

// The hot-folder configuration: which server workspace the production tools
// work on and where five of its hot folders are. Kept as
// "config/hotfolders.json" in a workspace; readers look only in the default
// workspace, whose copy names the workspace in use.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace vestra {

struct HotfolderConfig
{
    QString workspacePath;
    QString automationIncoming;
    QString automationRetry;
    QString automationReprint;
    QString printSpoolIncoming;
    QString ripHotfolder;

    bool operator==(const HotfolderConfig &other) const;
};

// `workspace` + "/" + `relative`, no "/" added when the workspace ends with one.
QString joinWorkspacePath(const QString &workspace, const QString &relative);

// `workspace` + "/config/hotfolders.json".
QString hotfolderConfigFilePath(const QString &workspace);

// The workspace and the five folders under it.
HotfolderConfig defaultHotfolderConfig(const QString &workspace);

// The values of a configuration object; a missing key or one that is not a
// string (or object) takes its default, an empty string stays empty.
HotfolderConfig hotfolderConfigFromJson(const QJsonObject &object, const QString &defaultWorkspace);

// Reads the file of the default workspace; a missing, unreadable or invalid
// file gives every default. So does a config folder that a link leads out of
// the workspace: `refused` then names it.
HotfolderConfig readHotfolderConfig(QString *refused = nullptr);
HotfolderConfig readHotfolderConfigFile(const QString &filePath, const QString &defaultWorkspace);

// The object written for the six fields (each trimmed).
QJsonObject hotfolderConfigJson(const HotfolderConfig &fields, const QDateTime &nowUtc);

enum class HotfolderConfigWrite { Written, WorkspaceMissing, Failed };

// Writes the configuration into the named workspace and, when that is not the
// default workspace, into the default one too. Each file goes through a
// temporary file renamed into place; on failure `failedPath` names the file
// that could not be written and an earlier file stays as it was. A config
// folder that a link leads out of its workspace is refused, with `refused`
// naming it.
HotfolderConfigWrite writeHotfolderConfig(const HotfolderConfig &fields, QString *failedPath,
                                          const QDateTime &nowUtc = QDateTime::currentDateTimeUtc(),
                                          QString *refused = nullptr);

} // namespace vestra
