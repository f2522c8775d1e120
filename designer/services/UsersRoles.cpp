/*
 * Decides whether the active operator may run a command, from profiles kept in a JSON store. A
 * check creates the store if it is absent, reads it, takes the operator's name from the settings
 * (or from the store's own "activeOperator" when the setting is empty) and looks up that profile.
 * A refusal through the gate is added to the audit log and then shown in a box. The reader returns
 * an empty object on failure, which leaves no profile to match, so a store that cannot be read
 * grants nothing.
 */
#include "services/UsersRoles.h"

#include "services/AccessKey.h"
#include "services/Prompter.h"

#include "model/Settings.h"
#include "model/StoreNotices.h"
#include "plugins-api/AtomicFiles.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace vestra {

namespace {

// Written into the store on creation and on each save; the permission check does not compare it.
const QString kFormat = QStringLiteral("ORVO_USERS_ROLES");

// Gives the free functions here a tr() of their own. The class name in the macro is the
// translation context, so changing it would detach the existing translations.
struct UsersRolesText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::UsersRoles)
};

// UTC with milliseconds gives every stamp the same layout and a closing "Z", so stamps sort by
// time as plain text whatever the local time zone.
QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

} // namespace

// Built on the first call and kept until the program ends; callers must not delete it. The write
// functions in this file do not emit changed().
UsersRolesNotifier *UsersRolesNotifier::instance()
{
    static UsersRolesNotifier notifier;
    return &notifier;
}

QString usersRolesDirectoryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("users"));
}

QString usersRolesStorePath()
{
    return QDir(usersRolesDirectoryPath()).filePath(QStringLiteral("users.json"));
}

QString usersRolesAuditPath()
{
    return QDir(usersRolesDirectoryPath()).filePath(QStringLiteral("audit.jsonl"));
}

// On a failed read the cached parse is left as it was, so it is used again if the same bytes
// become readable later. Content that is not a JSON object is cached as an empty object and is not
// parsed again until the bytes change.
QJsonObject usersRolesRoot()
{
    // The file is read on every call; only the parse is skipped while its
    // bytes are exactly those parsed last time, so no change is ever missed.
    static QByteArray parsedBytes;
    static QJsonObject parsedRoot;
    static bool parsed = false;

    // A FIFO, a device or a huge file is never waited on or read whole.
    const QString path = usersRolesStorePath();
    QByteArray bytes;
    orvo::files::ReadError error = orvo::files::ReadError::None;
    if (!orvo::files::readRegularFile(path, kUsersStoreMaxBytes, bytes, &error)) {
        // Read on every permission test: logged and shown once.
        if (error != orvo::files::ReadError::Missing)
            model::StoreNotices::report(
                UsersRolesText::tr("Operators store %1 was not read (%2); every command that needs a "
                                   "permission is refused.")
                    .arg(QDir::toNativeSeparators(path), orvo::files::readErrorText(error, kUsersStoreMaxBytes)));
        return {};
    }
    if (!parsed || bytes != parsedBytes) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        parsedRoot = doc.isObject() ? doc.object() : QJsonObject();
        parsedBytes = bytes;
        parsed = true;
    }
    return parsedRoot;
}

QString activeOperatorName()
{
    // Another designer may have made someone else active.
    model::Settings::refreshFile();
    QSettings settings;
    return settings.value(QStringLiteral("UsersRoles/activeOperator")).toString().trimmed();
}

// The root is taken by value, so the stamps below do not reach the caller's object. They replace
// values already under those keys.
bool writeUsersRolesRoot(const QString &path, QJsonObject root)
{
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("schemaVersion"), 1);
    root.insert(QStringLiteral("updatedAt"), nowText());

    // The rename replaces a link at the store's name; its target stays as it is.
    const QByteArray data = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return orvo::files::writeFileThroughTemporary(path, data, true) == orvo::files::WriteResult::Ok;
}

// The operator recorded is the one in the settings alone; it is blank when that setting is empty,
// even if the store names a fallback. Compact JSON escapes line breaks inside strings, so a record
// stays on one line and the added newline ends it.
void appendUsersRolesAudit(const QString &action, const QJsonObject &details)
{
    QDir().mkpath(usersRolesDirectoryPath());
    QJsonObject record;
    record.insert(QStringLiteral("timestamp"), nowText());
    record.insert(QStringLiteral("activeOperator"), activeOperatorName());
    record.insert(QStringLiteral("action"), action);
    record.insert(QStringLiteral("details"), details);
    // One write per line, so concurrent appenders never interleave inside a
    // record. A link, FIFO or device at the log's name is refused, never
    // written through or waited on.
    const QString path = usersRolesAuditPath();
    const orvo::files::AppendResult appended =
        orvo::files::appendToFile(path, QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
    if (appended == orvo::files::AppendResult::NotRegular)
        model::StoreNotices::report(
            UsersRolesText::tr("Audit log %1 is not a regular file; the record was not written.")
                .arg(QDir::toNativeSeparators(path)));
    else if (appended != orvo::files::AppendResult::Ok)
        model::StoreNotices::report(
            UsersRolesText::tr("Audit log %1 could not be written; the record was not written.")
                .arg(QDir::toNativeSeparators(path)));
}

// The ids are compared exactly, case included, with those held in profiles, so renaming one here
// takes it away from the profiles that store the old spelling.
QStringList usersRolesPermissionIds()
{
    return {QStringLiteral("design"),           QStringLiteral("export"),
            QStringLiteral("print"),            QStringLiteral("production"),
            QStringLiteral("approve-proof"),    QStringLiteral("manage-inventory"),
            QStringLiteral("configure-hotfolders"), QStringLiteral("rip-output"),
            QStringLiteral("manage-plugins"),   QStringLiteral("manage-users")};
}

// Role names match in any case: "Admin" gets all ten ids. An unknown or empty role gets "design"
// alone. The result is only a starting list for a profile; the permission check reads the list
// stored in the profile, not this one.
QJsonArray usersRolesDefaultPermissions(const QString &role)
{
    const QString r = role.toLower();
    QStringList ids;
    if (r == QLatin1String("admin"))
        ids = usersRolesPermissionIds();
    else if (r == QLatin1String("production"))
        ids = {QStringLiteral("export"), QStringLiteral("print"), QStringLiteral("production"),
               QStringLiteral("manage-inventory"), QStringLiteral("configure-hotfolders"),
               QStringLiteral("rip-output")};
    else if (r == QLatin1String("operator"))
        ids = {QStringLiteral("print"), QStringLiteral("production")};
    else if (r == QLatin1String("designer"))
        ids = {QStringLiteral("design"), QStringLiteral("export")};
    else if (r == QLatin1String("proof"))
        ids = {QStringLiteral("approve-proof")};
    else
        ids = {QStringLiteral("design")};
    return QJsonArray::fromStringList(ids);
}

// Only builds the object; nothing is written. The same name goes into "activeOperator" and the
// single profile, so the fallback in the permission check finds this administrator while no
// operator is set in the settings.
QJsonObject initialUsersRolesRoot()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = QStringLiteral("operator");

    QJsonObject admin;
    admin.insert(QStringLiteral("name"), name);
    admin.insert(QStringLiteral("role"), QStringLiteral("admin"));
    admin.insert(QStringLiteral("enabled"), true);
    admin.insert(QStringLiteral("permissions"), usersRolesDefaultPermissions(QStringLiteral("admin")));
    admin.insert(QStringLiteral("notes"), QStringLiteral("Initial local administrator"));
    admin.insert(QStringLiteral("createdAt"), nowText());

    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("schemaVersion"), 1);
    root.insert(QStringLiteral("activeOperator"), name);
    root.insert(QStringLiteral("users"), QJsonArray{admin});
    root.insert(QStringLiteral("updatedAt"), nowText());
    return root;
}

void ensureUsersRolesStore()
{
    QDir().mkpath(usersRolesDirectoryPath());
    const QString path = usersRolesStorePath();
    // An existing file is left alone even if it cannot be parsed, so a damaged store is not
    // replaced by a fresh one with a new administrator.
    if (QFileInfo::exists(path))
        return;
    const QJsonObject root = initialUsersRolesRoot();
    // The audit record follows only a successful write. It holds the root as built here; the file
    // gets its own, slightly later "updatedAt".
    if (writeUsersRolesRoot(path, root))
        appendUsersRolesAudit(QStringLiteral("users-store-initialized"), root);
}

bool activeOperatorHasPermission(const QString &permission)
{
    ensureUsersRolesStore();
    const QJsonObject root = usersRolesRoot();

    // The setting wins over the store's own "activeOperator". With neither, there is no one to
    // judge and the permission is refused.
    QString name = activeOperatorName();
    if (name.isEmpty())
        name = root.value(QStringLiteral("activeOperator")).toString();
    if (name.isEmpty())
        return false;

    // The first profile with the name decides, and a later duplicate is not looked at. Names match
    // in any case, so "anna" finds "Anna"; an entry that is not an object or has no text name is
    // skipped.
    const QJsonArray users = root.value(QStringLiteral("users")).toArray();
    for (const QJsonValue &entry : users) {
        const QJsonObject profile = entry.toObject();
        const QJsonValue profileName = profile.value(QStringLiteral("name"));
        if (!profileName.isString()
            || profileName.toString().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Tested before the role, so a disabled administrator is refused too. Only a JSON false
        // disables a profile; one without the key counts as enabled.
        const QJsonValue enabled = profile.value(QStringLiteral("enabled"));
        if (enabled.isBool() && !enabled.toBool())
            return false;
        // An administrator passes whatever the stored list holds, so an id added later needs no
        // change to existing administrator profiles.
        if (profile.value(QStringLiteral("role")).toString().compare(QLatin1String("admin"),
                                                                      Qt::CaseInsensitive) == 0)
            return true;
        const QJsonArray held = profile.value(QStringLiteral("permissions")).toArray();
        for (const QJsonValue &p : held)
            if (p.isString() && p.toString() == permission)
                return true;
        return false;
    }
    return false;
}

bool requireActiveOperatorPermission(QWidget *parent, const QString &permission,
                                     const QString &entryText)
{
    // Menu texts may be passed as they are: "Users && &Roles..." is logged and shown as "Users &
    // Roles...".
    const QString actionLabel = withoutAccessKey(entryText);
    if (activeOperatorHasPermission(permission))
        return true;

    QString name = activeOperatorName();
    if (name.isEmpty())
        name = QObject::tr("unknown");

    // Recorded before the box opens, so the refusal is in the log even while the message still
    // waits for an answer.
    QJsonObject details;
    details.insert(QStringLiteral("operator"), name);
    details.insert(QStringLiteral("permission"), permission);
    details.insert(QStringLiteral("actionLabel"), actionLabel);
    appendUsersRolesAudit(QStringLiteral("permission-denied"), details);

    // The name comes from the store or the settings: never read as markup.
    QMessageBox box(QMessageBox::Warning, QObject::tr("Permission required"),
                    QObject::tr("The active operator '%1' is not allowed to use %2.\n"
                                "Required permission: %3")
                        .arg(name, actionLabel, permission),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    prompter().exec(&box);
    return false;
}

} // namespace vestra
