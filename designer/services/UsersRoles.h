#pragma once

// The local operators store ("users.json"), its audit log ("audit.jsonl") and
// the permission gate that the main window's commands consult. Operators have
// no credentials: a profile names a person, a role and what they may do.

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace vestra {

// The most the store may hold; a larger file is read as an empty store.
constexpr qint64 kUsersStoreMaxBytes = 16 * 1024 * 1024;

// Folder "users" in the per-user application data folder; creates nothing.
QString usersRolesDirectoryPath();
QString usersRolesStorePath();
QString usersRolesAuditPath();

// The store as parsed; an empty object when the file is missing, unreadable,
// not JSON or not a JSON object. Never writes.
QJsonObject usersRolesRoot();

// The "UsersRoles/activeOperator" setting, trimmed; empty when unset.
QString activeOperatorName();

// Stamps "format", "schemaVersion" and "updatedAt" on a copy of the store and
// writes it indented through a temporary file renamed into place. Returns
// false when the file could not be written; the previous file then stays.
bool writeUsersRolesRoot(const QString &path, QJsonObject root);

// Appends one compact record to the audit log; a failure is silent.
void appendUsersRolesAudit(const QString &action, const QJsonObject &details);

QStringList usersRolesPermissionIds();
QJsonArray usersRolesDefaultPermissions(const QString &role);
QJsonObject initialUsersRolesRoot();

// Creates the folder and, when "users.json" does not exist, the initial store
// with one administrator (named after $USER, else "operator").
void ensureUsersRolesStore();

// Tells every window that the operators store or the active operator may have
// changed, so that each brings its action states in line.
class UsersRolesNotifier : public QObject
{
    Q_OBJECT

public:
    static UsersRolesNotifier *instance();

signals:
    void changed();
};

// Whether the active operator holds the permission; no message, no record.
bool activeOperatorHasPermission(const QString &permission);

// The gate: true when the command may go on; on a refusal appends a
// "permission-denied" record and shows the warning box through the prompter.
bool requireActiveOperatorPermission(QWidget *parent, const QString &permission,
                                     const QString &actionLabel);

} // namespace vestra
