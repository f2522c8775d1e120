/*
 * Reads and writes the hot-folder paths as JSON and supplies a default for each value the JSON
 * lacks. Reading checks the config folder of the default workspace, parses the file and fills gaps
 * with paths below the workspace that the object names. Writing trims the fields, serializes them
 * once and stores the same bytes in the named workspace first and in the default one second. The
 * second copy matters because reading starts from the default workspace alone.
 */
#include "production/HotfolderConfig.h"

#include "plugins-api/AtomicFiles.h"
#include "services/ServerWorkspace.h"
#include "services/WorkspaceFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace vestra {

namespace {

// An empty string is still a string, so it is returned as it stands; an absent key, a null or a
// number yields the fallback.
QString textOr(const QJsonObject &object, const QString &key, const QString &fallback)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : fallback;
}

// toObject() gives an empty object for an absent key or a value of another type, so textOr() on
// the result falls through to its fallback without a separate check.
QJsonObject objectOf(const QJsonObject &object, const QString &key)
{
    return object.value(key).toObject();
}

// The folder check runs first, and a refused folder short-circuits the write. `failedPath` may be
// null; otherwise it is set after a refused folder as well as after a failed write.
bool writeOne(const QString &workspace, const QByteArray &bytes, QString *failedPath, QString *refused)
{
    const QString target = hotfolderConfigFilePath(workspace);
    // The config folder must be a real folder of the workspace.
    if (!workspaceFolder(workspace, QStringLiteral("config"), true, refused).isEmpty()
        && orvo::files::writeFileThroughTemporary(target, bytes, true) == orvo::files::WriteResult::Ok)
        return true;
    if (failedPath)
        *failedPath = target;
    return false;
}

} // namespace

// Compares the plain strings: a trailing "/" or a stray space makes two configurations differ even
// if they lead to the same folders.
bool HotfolderConfig::operator==(const HotfolderConfig &other) const
{
    return workspacePath == other.workspacePath && automationIncoming == other.automationIncoming
        && automationRetry == other.automationRetry && automationReprint == other.automationReprint
        && printSpoolIncoming == other.printSpoolIncoming && ripHotfolder == other.ripHotfolder;
}

// "/srv/ws" and "/srv/ws/" both give "/srv/ws/config" for "config". An empty workspace gives
// "/config", a path at the root; hotfolderRows() tests for that case before it calls this.
QString joinWorkspacePath(const QString &workspace, const QString &relative)
{
    if (workspace.endsWith(QLatin1Char('/')))
        return workspace + relative;
    return workspace + QLatin1Char('/') + relative;
}

QString hotfolderConfigFilePath(const QString &workspace)
{
    return joinWorkspacePath(workspace, QStringLiteral("config/hotfolders.json"));
}

HotfolderConfig defaultHotfolderConfig(const QString &workspace)
{
    HotfolderConfig config;
    config.workspacePath = workspace;
    config.automationIncoming = joinWorkspacePath(workspace, QStringLiteral("automation/incoming"));
    config.automationRetry = joinWorkspacePath(workspace, QStringLiteral("automation/retry"));
    config.automationReprint = joinWorkspacePath(workspace, QStringLiteral("automation/reprint"));
    config.printSpoolIncoming = joinWorkspacePath(workspace, QStringLiteral("print-spool/incoming"));
    config.ripHotfolder = joinWorkspacePath(workspace, QStringLiteral("rip-hotfolder/incoming"));
    return config;
}

// The workspace is settled first because the five fallbacks are built from it. An object holding
// only "workspacePath": "/srv/b" gives "/srv/b/automation/incoming", even when `defaultWorkspace`
// is "/srv/a".
HotfolderConfig hotfolderConfigFromJson(const QJsonObject &object, const QString &defaultWorkspace)
{
    const QString workspace = textOr(object, QStringLiteral("workspacePath"), defaultWorkspace);
    const HotfolderConfig defaults = defaultHotfolderConfig(workspace);
    const QJsonObject automation = objectOf(object, QStringLiteral("automation"));
    HotfolderConfig config;
    config.workspacePath = workspace;
    config.automationIncoming = textOr(automation, QStringLiteral("incoming"), defaults.automationIncoming);
    config.automationRetry = textOr(automation, QStringLiteral("retry"), defaults.automationRetry);
    config.automationReprint = textOr(automation, QStringLiteral("reprint"), defaults.automationReprint);
    config.printSpoolIncoming = textOr(objectOf(object, QStringLiteral("printSpool")), QStringLiteral("incoming"),
                                       defaults.printSpoolIncoming);
    config.ripHotfolder =
        textOr(objectOf(object, QStringLiteral("rip")), QStringLiteral("hotfolder"), defaults.ripHotfolder);
    return config;
}

// Failure needs no branch: an unread file, or bytes that are not a JSON object, leave `object`
// empty, and an empty object converts to the defaults.
HotfolderConfig readHotfolderConfigFile(const QString &filePath, const QString &defaultWorkspace)
{
    QJsonObject object;
    // The file is a few hundred bytes; anything far larger is not ours.
    QByteArray bytes;
    if (orvo::files::readRegularFile(filePath, 1024 * 1024, bytes))
        object = QJsonDocument::fromJson(bytes).object();
    return hotfolderConfigFromJson(object, defaultWorkspace);
}

HotfolderConfig readHotfolderConfig(QString *refused)
{
    const QString workspace = defaultServerWorkspace();
    // Collected locally so that the decision below also works when the caller passes no `refused`.
    QString error;
    workspaceFolder(workspace, QStringLiteral("config"), false, &error);
    if (refused)
        *refused = error;
    if (!error.isEmpty())
        return defaultHotfolderConfig(workspace);
    return readHotfolderConfigFile(hotfolderConfigFilePath(workspace), workspace);
}

// The keys and their nesting must match what hotfolderConfigFromJson() looks up, or a saved path
// would silently come back as its default. "format", "schemaVersion" and "updatedAt" are not
// looked up there.
QJsonObject hotfolderConfigJson(const HotfolderConfig &fields, const QDateTime &nowUtc)
{
    QJsonObject automation;
    automation.insert(QStringLiteral("incoming"), fields.automationIncoming.trimmed());
    automation.insert(QStringLiteral("reprint"), fields.automationReprint.trimmed());
    automation.insert(QStringLiteral("retry"), fields.automationRetry.trimmed());
    QJsonObject object;
    object.insert(QStringLiteral("automation"), automation);
    object.insert(QStringLiteral("format"), QStringLiteral("ORVO_HOTFOLDER_CONFIG"));
    object.insert(QStringLiteral("printSpool"),
                  QJsonObject{{QStringLiteral("incoming"), fields.printSpoolIncoming.trimmed()}});
    object.insert(QStringLiteral("rip"), QJsonObject{{QStringLiteral("hotfolder"), fields.ripHotfolder.trimmed()}});
    object.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    // Converted first, so 14:30 at two hours ahead of UTC is stored as 12:30 with a trailing "Z".
    object.insert(QStringLiteral("updatedAt"), nowUtc.toUTC().toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("workspacePath"), fields.workspacePath.trimmed());
    return object;
}

// When the second write fails, the copy in the named workspace already has the new content and
// keeps it; the result is still Failed.
HotfolderConfigWrite writeHotfolderConfig(const HotfolderConfig &fields, QString *failedPath, const QDateTime &nowUtc,
                                          QString *refused)
{
    const QString workspace = fields.workspacePath.trimmed();
    if (workspace.isEmpty())
        return HotfolderConfigWrite::WorkspaceMissing;
    const QByteArray bytes = QJsonDocument(hotfolderConfigJson(fields, nowUtc)).toJson(QJsonDocument::Indented);
    if (!writeOne(workspace, bytes, failedPath, refused))
        return HotfolderConfigWrite::Failed;
    const QString defaultWorkspace = defaultServerWorkspace();
    // Comparing the joined file paths lets "/srv/ws" and "/srv/ws/" count as one workspace, so its
    // file is not written twice.
    if (hotfolderConfigFilePath(workspace) != hotfolderConfigFilePath(defaultWorkspace)
        && !writeOne(defaultWorkspace, bytes, failedPath, refused))
        return HotfolderConfigWrite::Failed;
    return HotfolderConfigWrite::Written;
}

} // namespace vestra
