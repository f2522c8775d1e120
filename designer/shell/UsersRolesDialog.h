#pragma once

// The Users & Roles dialog: profiles table, profile editing, the audit trail
// and the exchange of the whole register with a JSON file. The edits are plain
// functions over the store's JSON so they are testable without a window.

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace vestra {

// A profile counts as enabled unless "enabled" is the JSON boolean false.
bool usersRolesProfileEnabled(const QJsonObject &profile);

// Index of the first profile whose name equals `name` ignoring case, skipping
// `skipIndex`; -1 when none does.
int usersRolesFindProfile(const QJsonArray &users, const QString &name, int skipIndex = -1);

// The six cells of a profiles table row: Active, Enabled, Name, Role,
// Permissions, Notes.
QStringList usersRolesProfileRow(const QJsonObject &profile, const QString &activeOperator);

// "Active operator: … | Enabled users: … | Local store: …".
QString usersRolesSummary(const QJsonObject &store, const QString &storePath);

// The profile handed to the profile dialog with the dialog's fields applied;
// unknown keys are kept.
QJsonObject usersRolesEditedProfile(QJsonObject profile, const QString &name,
                                    const QString &role, bool enabled,
                                    const QStringList &permissions, const QString &notes,
                                    bool isNew);

// Store edits. Each returns false, leaving the store as it was, when refused.
// Add and replace refuse a name another profile holds (ignoring case);
// replace keeps "activeOperator" on a renamed active profile.
bool usersRolesAddProfile(QJsonObject &store, const QJsonObject &profile);
bool usersRolesReplaceProfile(QJsonObject &store, int index, const QJsonObject &profile);
// Removes the profile and returns it; a removed active operator passes the
// role to the first remaining profile, or to nobody.
QJsonObject usersRolesRemoveProfile(QJsonObject &store, int index);
// Refuses a disabled profile.
bool usersRolesSetActiveProfile(QJsonObject &store, int index);

// Cleans an import file into a new store; on a refusal `error` holds the
// message and the store is empty.
struct UsersRolesImportResult
{
    QJsonObject store;
    QString error;
};
UsersRolesImportResult usersRolesImportedStore(const QByteArray &fileContent);

// Largest import file read.
constexpr qint64 kUsersRolesImportLimit = 16 * 1024 * 1024;

struct UsersRolesAuditRow
{
    QString timestamp;
    QString activeOperator;
    QString action;
    QString details;
};

// The newest records of the audit log first, filtered ignoring case, at most
// `limit`. Reads the file backwards in blocks and stops as soon as the limit
// is reached; blank and broken lines are skipped.
QList<UsersRolesAuditRow> usersRolesAuditRows(const QString &auditPath, const QString &filter,
                                             int limit = 500);

// One compact JSON object a row, joined by line feeds.
QString usersRolesAuditText(const QList<UsersRolesAuditRow> &rows);
QString filteredUsersRolesAuditText(const QTableWidget *auditTable);

// The user profile dialog ("Add User" / "Edit User").
class UserProfileDialog : public QDialog
{
    Q_OBJECT

public:
    UserProfileDialog(const QJsonObject &profile, bool isNew, QWidget *parent = nullptr);

    // The edited profile, or an empty object when the name is blank.
    QJsonObject editedProfile() const { return mResult; }

    QLineEdit *nameEdit() const { return mName; }
    QComboBox *roleCombo() const { return mRole; }
    QCheckBox *enabledCheck() const { return mEnabled; }
    QList<QCheckBox *> permissionChecks() const { return mPermissions; }
    QPlainTextEdit *notesEdit() const { return mNotes; }

public slots:
    void resetPermissionsFromRole();
    void accept() override;

private:
    QJsonObject mProfile;
    QJsonObject mResult;
    bool mIsNew;
    QLineEdit *mName;
    QComboBox *mRole;
    QCheckBox *mEnabled;
    QList<QCheckBox *> mPermissions;
    QPlainTextEdit *mNotes;
};

class UsersRolesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UsersRolesDialog(const QJsonObject &store, QWidget *parent = nullptr);

    QJsonObject store() const { return mStore; }
    QTableWidget *profilesTable() const { return mProfiles; }
    QTableWidget *auditTable() const { return mAudit; }
    QLineEdit *auditFilter() const { return mFilter; }
    QLabel *summaryLabel() const { return mSummary; }

    // Where status texts go (the main window's status bar).
    void setStatusReporter(std::function<void(const QString &, int)> reporter)
    {
        mReport = std::move(reporter);
    }

    // Runs the profile dialog; an empty object when cancelled or nameless.
    QJsonObject editUsersRolesProfile(const QJsonObject &profile, bool isNew);

public slots:
    void refreshUsersRolesTable();
    void refreshUsersRolesAudit();
    void addUser();
    void editUser();
    void deleteUser();
    void setActiveOperator();
    void openFolder();
    void copyAudit();
    void saveFilteredAudit();
    void exportProfiles();
    void importProfiles();

private:
    int selectedRow() const;
    bool requireSelection(int *row);
    // Writes the changed store; on a failure restores `previous` and reports.
    bool commitStore(const QJsonObject &previous);
    void report(const QString &text);

    QJsonObject mStore;
    QString mFolder;
    QString mStorePath;
    QString mAuditPath;
    QLabel *mSummary;
    QTableWidget *mProfiles;
    QLineEdit *mFilter;
    QTableWidget *mAudit;
    std::function<void(const QString &, int)> mReport;
};

// The Tools command: asks the gate, stamps the store and runs the dialog.
void toolsUsersRoles(QWidget *mainWindow);

} // namespace vestra
