// The Users & Roles dialog: profile edits, audit trail, export and import,
// driven through the real widgets with scripted answers; files checked with jq.

#include "tests/support/RecordingPrompter.h"
#include "plugins-api/AtomicFiles.h"
#include "services/Opener.h"
#include "services/UsersRoles.h"
#include "shell/UsersRolesDialog.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>

using namespace vestra;

namespace {

// A moment in the past in the store's own time format, 24 characters long. Tests write it into a
// store and then tell from "updatedAt" whether the program has stamped the file: still this value
// means it has not been written again.
const char *const kOldStamp = "2001-02-03T04:05:06.007Z";

// A missing file, an empty one and a folder of that name all give an empty array. Where the
// difference matters, a test has to ask the file system as well.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, because init() removes the whole store directory and a test
// may write its files before the program has made it again.
bool writeBytes(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(data) == data.size();
}

// Reads the files with a JSON parser other than Qt's, so a mistake shared by writing and reading
// would not go unnoticed. A failed run returns its error text in place of a result, which then
// shows up in the failing comparison. Several results come back on separate lines, with the last
// line break trimmed.
QString jq(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("jq"), args);
    p.waitForFinished(10000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<jq failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Builds a complete profile with the old stamp as its creation time. Passing QJsonValue::Undefined
// for "enabled" leaves the key out altogether, which is a different case from false:
// setActiveRefusesDisabledProfilesOnly() uses both.
QJsonObject profile(const QString &name, const QString &role, const QJsonValue &enabled = true,
                    const QStringList &permissions = {})
{
    QJsonObject p{{"name", name}, {"role", role},
                  {"permissions", QJsonArray::fromStringList(permissions)},
                  {"notes", QString()}, {"createdAt", QString::fromLatin1(kOldStamp)}};
    if (!enabled.isUndefined())
        p.insert("enabled", enabled);
    return p;
}

// Writes users.json as given, without restamping.
void writeStore(const QString &active, const QJsonArray &users)
{
    const QJsonObject store{{"format", "ORVO_USERS_ROLES"}, {"schemaVersion", 1},
                            {"activeOperator", active}, {"users", users},
                            {"updatedAt", QString::fromLatin1(kOldStamp)}};
    QVERIFY(writeBytes(usersRolesStorePath(), QJsonDocument(store).toJson()));
}

// The actions in file order, oldest first, while the dialog's audit table shows the newest at the
// top. A log that does not exist gives an empty list, so the length can be compared before and
// after a step.
QStringList auditActions()
{
    QStringList actions;
    for (const QByteArray &line : readAll(usersRolesAuditPath()).split('\n'))
        if (!line.isEmpty())
            actions << QJsonDocument::fromJson(line).object().value("action").toString();
    return actions;
}

// The trailing line break has to be trimmed first, or the last piece of the split would be empty
// and not the newest record.
QJsonObject lastAudit()
{
    const QList<QByteArray> lines = readAll(usersRolesAuditPath()).trimmed().split('\n');
    return QJsonDocument::fromJson(lines.last()).object();
}

// The active operator as kept in the application's settings, beside the one named in the store
// file. Several tests check both, since a change of operator has to reach the two places.
QString setting()
{
    return QSettings().value("UsersRoles/activeOperator").toString();
}

void setSetting(const QString &value)
{
    QSettings s;
    s.setValue("UsersRoles/activeOperator", value);
    s.sync();
}

// Fills the profile dialog's real fields and presses OK.
std::function<int(QDialog *)> fillProfile(const QString &name, const QString &role = QString(),
                                          int enabled = -1, const QStringList &permissions = {},
                                          bool setPermissions = false)
{
    // The returned function runs later, inside the dialog's exec, so it captures its values by
    // copy. An empty role, -1 for "enabled" and false for "setPermissions" leave the field as the
    // dialog filled it. The separate flag is needed because an empty permission list is a valid
    // wish: to clear every box.
    return [=](QDialog *d) {
        auto *dialog = qobject_cast<UserProfileDialog *>(d);
        // A dialog of another kind is turned away, so the test then fails on its own comparisons
        // instead of on a null pointer.
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->nameEdit()->setText(name);
        if (!role.isEmpty())
            dialog->roleCombo()->setCurrentText(role);
        if (enabled >= 0)
            dialog->enabledCheck()->setChecked(enabled == 1);
        // Each box carries its permission's identifier as object name, so the list is matched
        // against that and not against the visible label.
        if (setPermissions)
            for (QCheckBox *c : dialog->permissionChecks())
                c->setChecked(permissions.contains(c->objectName()));
        // Clicking the real button runs the dialog's own handling of OK, and the result is read
        // back afterwards instead of being assumed.
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        return d->result();
    };
}

struct Harness
{
    // Declared before the dialog so that it is destroyed after it. The dialog is the window's
    // child and also owned by the unique_ptr; deleting it first takes it off the window's list of
    // children, and it is not deleted twice.
    QMainWindow window;
    std::unique_ptr<UsersRolesDialog> dialog;

    // Opens the dialog on the store as the command does.
    void open()
    {
        // The store is read once, then written back, which stamps the file, while the dialog keeps
        // the object as it was read. After open() the file has a new "updatedAt" and the dialog's
        // store still the old one; a test that compares file contents must take its "before" copy
        // after this call.
        const QJsonObject store = usersRolesRoot();
        writeUsersRolesRoot(usersRolesStorePath(), store);
        dialog.reset(new UsersRolesDialog(store, &window));
        dialog->refreshUsersRolesTable();
        dialog->refreshUsersRolesAudit();
    }
    void select(int row) { dialog->profilesTable()->selectRow(row); }
    QString cell(int row, int column) const
    {
        // item() gives null for a cell that does not exist, so a missing row reads as an empty
        // string. In the profile table, column 0 tells whether the profile is active, 1 whether it
        // is enabled, and 2 holds the name.
        const QTableWidgetItem *item = dialog->profilesTable()->item(row, column);
        return item ? item->text() : QString();
    }
};

} // namespace

// Most tests follow one pattern: write a store, open it through Harness, queue the answers on a
// RecordingPrompter, call a handler of the dialog, then compare the store file, the audit log, the
// settings and the table. Answers have to be queued before the call that asks for them.
class TestUsersRolesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSettings object made without arguments finds its file through these two names, so
        // they must be set before the first test touches the settings.
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
    }

    void init()
    {
        // Runs before every test and every data row. The store, its backups and the audit log
        // start absent and no operator is set. The clipboard gets a known text, so a test that
        // expects an empty copy cannot pass merely because nothing was copied.
        QDir(usersRolesDirectoryPath()).removeRecursively();
        setSetting(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    }

    void openingStampsTheStoreAndCopiesTheActiveOperator_data()
    {
        QTest::addColumn<QString>("storeActive");
        QTest::newRow("named") << "alice";
        QTest::newRow("empty") << "";
    }
    void openingStampsTheStoreAndCopiesTheActiveOperator()
    {
        QFETCH(QString, storeActive);
        writeStore(storeActive, {profile("alice", "admin")});
        setSetting("alice"); // lets the gate through even when the store names nobody
        RecordingPrompter prompter;
        QString summary;
        // The prompter runs this while the dialog is open, the only time its summary can be read,
        // and then rejects the dialog. Capturing by reference works because toolsUsersRoles()
        // returns before the locals go out of scope.
        prompter.answerDialog([&](QDialog *d) {
            summary = d->findChild<QLabel *>("summaryLabel")->text();
            return int(QDialog::Rejected);
        });
        QMainWindow window;
        toolsUsersRoles(&window);
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        QCOMPARE(prompter.callsOf("exec").first().text, QStringLiteral("Users & Roles"));
        // Opening alone rewrites the store: the dialog was rejected and nothing was edited, yet
        // the stamp has changed.
        QVERIFY(jq({"-r", ".updatedAt", usersRolesStorePath()}) != QLatin1String(kOldStamp));
        QCOMPARE(jq({"-r", ".format, .schemaVersion", usersRolesStorePath()}),
                 QStringLiteral("ORVO_USERS_ROLES\n1"));
        // The store's operator replaces the one in the settings even when it is empty: in the
        // second row "alice" becomes an empty string and the summary says "none".
        QCOMPARE(setting(), storeActive);
        QCOMPARE(summary, QStringLiteral("Active operator: %1 | Enabled users: 1 | Local store: %2")
                              .arg(storeActive.isEmpty() ? "none" : storeActive,
                                   usersRolesStorePath()));
    }

    void refusedOperatorNeverSeesTheDialog()
    {
        // bob is enabled, but his permissions are only "design" and "export", which does not open
        // user management.
        writeStore("bob", {profile("bob", "designer", true, {"design", "export"})});
        RecordingPrompter prompter;
        QMainWindow window;
        toolsUsersRoles(&window);
        QCOMPARE(prompter.callsOf("exec").size(), 1); // the refusal box only
        QCOMPARE(prompter.callsOf("exec").first().dialogClass, QStringLiteral("QMessageBox"));
        // "-s" gathers the log's lines into one array, so the filter also proves that exactly one
        // refusal was recorded.
        QCOMPARE(jq({"-s", "-c", "map(select(.action==\"permission-denied\"))|map(.details.actionLabel)",
                     usersRolesAuditPath()}),
                 QStringLiteral("[\"Users & Roles\"]"));
        // The old stamp shows that the refusal comes before the store is written.
        QCOMPARE(jq({"-r", ".updatedAt", usersRolesStorePath()}), QLatin1String(kOldStamp));
    }

    void addStartsEmptyAndStoresTheTrimmedProfile()
    {
        writeStore(QString(), {});
        Harness h;
        h.open();
        RecordingPrompter prompter;
        // The answer first checks that the form starts blank, with the role "operator", enabled
        // and no permission ticked. If anything differs it rejects the dialog, so no profile is
        // stored and the comparisons after addUser() fail.
        prompter.answerDialog([](QDialog *d) {
            auto *dialog = qobject_cast<UserProfileDialog *>(d);
            if (!dialog || d->windowTitle() != QLatin1String("Add User")
                || !dialog->nameEdit()->text().isEmpty()
                || dialog->roleCombo()->currentText() != QLatin1String("operator")
                || !dialog->enabledCheck()->isChecked())
                return int(QDialog::Rejected);
            for (QCheckBox *c : dialog->permissionChecks())
                if (c->isChecked())
                    return int(QDialog::Rejected);
            dialog->nameEdit()->setText(QStringLiteral("  bob  "));
            dialog->notesEdit()->setPlainText(QStringLiteral("  night shift \n"));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return d->result();
        });
        h.dialog->addUser();
        // Name and notes come back without the surrounding blanks and line break. The creation
        // time is new on each run, so only its length is checked: 24 characters, as in
        // "2001-02-03T04:05:06.007Z". The first profile does not become the active operator by
        // being added.
        QCOMPARE(jq({"-c", "[.activeOperator, .users[0].name, .users[0].role, .users[0].enabled,"
                           " .users[0].permissions, .users[0].notes, (.users[0].createdAt|length)]",
                     usersRolesStorePath()}),
                 QStringLiteral("[\"\",\"bob\",\"operator\",true,[],\"night shift\",24]"));
        QCOMPARE(auditActions().last(), QStringLiteral("user-created"));
        QCOMPARE(lastAudit().value("details").toObject().value("name").toString(), QStringLiteral("bob"));
        QCOMPARE(h.cell(0, 2), QStringLiteral("bob"));
        QCOMPARE(h.cell(0, 0), QString()); // not made active
        QCOMPARE(h.dialog->auditTable()->item(0, 2)->text(), QStringLiteral("user-created"));

        // "Reset permissions from role" ticks exactly the role's set.
        prompter.answerDialog([](QDialog *d) {
            auto *dialog = qobject_cast<UserProfileDialog *>(d);
            dialog->nameEdit()->setText(QStringLiteral("carol"));
            // Leaves a picture of the form in the temporary folder for someone to look at; no
            // check depends on it.
            dialog->grab().save(QDir::temp().filePath("quillmark-user-profile.png"));
            dialog->roleCombo()->setCurrentText(QStringLiteral("production"));
            dialog->findChild<QPushButton *>("resetPermissionsButton")->click();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return d->result();
        });
        h.dialog->addUser();
        // jq prints the array as stored, so the comparison covers the order of the permissions as
        // well as their presence.
        QCOMPARE(jq({"-c", ".users[1].permissions", usersRolesStorePath()}),
                 QStringLiteral("[\"export\",\"print\",\"production\",\"manage-inventory\","
                                "\"configure-hotfolders\",\"rip-output\"]"));
    }

    void refusedAddsChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Names are compared without regard to case, so "ALICE" collides with the stored "alice".
        // The second row is blank once trimmed and counts as no name at all.
        QTest::newRow("case-equal name") << "ALICE" << "A user with this name already exists.";
        QTest::newRow("blank name") << "   " << "User name is required.";
    }
    void refusedAddsChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        writeStore("alice", {profile("alice", "admin")});
        Harness h;
        h.open();
        // Taken after open(), which has already stamped the file. From here on the bytes must not
        // change, so even a rewrite that altered nothing but the stamp would fail.
        const QByteArray before = readAll(usersRolesStorePath());
        const int auditLines = auditActions().size();
        RecordingPrompter prompter;
        prompter.answerDialog(fillProfile(name));
        h.dialog->addUser();
        QCOMPARE(prompter.callsOf("message").size(), 1);
        QCOMPARE(prompter.callsOf("message").first().icon, QMessageBox::Warning);
        QCOMPARE(prompter.callsOf("message").first().title, QStringLiteral("Users & Roles"));
        QCOMPARE(prompter.callsOf("message").first().text, message);
        QCOMPARE(readAll(usersRolesStorePath()), before);
        QCOMPARE(auditActions().size(), auditLines);
    }

    void editKeepsUnknownKeysAndFollowsARename()
    {
        QJsonObject alice = profile("alice", "admin");
        // A key the dialog does not know. Editing has to change the stored object in place and not
        // build a new one from the form's fields, or this key and the creation time would be lost.
        alice.insert("badge", QStringLiteral("B-17"));
        writeStore("alice", {alice, profile("bob", "operator")});
        setSetting("alice");
        Harness h;
        h.open();
        h.select(0);
        RecordingPrompter prompter;
        // The first attempt takes bob's name in other letters and is refused. Row 0 stays
        // selected, so the second edit below works on alice without selecting again.
        prompter.answerDialog(fillProfile("BOB"));
        h.dialog->editUser();
        QCOMPARE(prompter.callsOf("message").value(0).text,
                 QStringLiteral("A user with this name already exists."));

        prompter.answerDialog(fillProfile("alicia", "designer", 1, {"design"}, true));
        h.dialog->editUser();
        // The active operator is stored by name, so renaming alice must change "activeOperator"
        // along with the profile, and the setting too. Otherwise the store would name an operator
        // who no longer exists.
        QCOMPARE(jq({"-c", "[.activeOperator, .users[0].name, .users[0].role, .users[0].badge,"
                           " .users[0].permissions, .users[0].createdAt]",
                     usersRolesStorePath()}),
                 QStringLiteral("[\"alicia\",\"alicia\",\"designer\",\"B-17\",[\"design\"],\"%1\"]")
                     .arg(kOldStamp));
        QCOMPARE(setting(), QStringLiteral("alicia"));
        QCOMPARE(auditActions().last(), QStringLiteral("user-updated"));
        QCOMPARE(h.cell(0, 0), QStringLiteral("Yes"));
        QVERIFY(activeOperatorHasPermission("design"));
    }

    void clearingEnabledOnTheActiveOperatorLocksThemOut()
    {
        writeStore("alice", {profile("alice", "admin")});
        setSetting("alice");
        Harness h;
        h.open();
        h.select(0);
        RecordingPrompter prompter;
        prompter.answerDialog(fillProfile("alice", QString(), 0));
        h.dialog->editUser();
        QCOMPARE(prompter.callsOf("message").size(), 0);
        // The profile stays the active operator by name and is saved without any message, but the
        // permission check then refuses even an administrator because the profile is disabled.
        QCOMPARE(jq({"-c", "[.activeOperator, .users[0].enabled]", usersRolesStorePath()}),
                 QStringLiteral("[\"alice\",false]"));
        QCOMPARE(h.cell(0, 1), QStringLiteral("No"));
        QVERIFY(!activeOperatorHasPermission("manage-users"));
    }

    void handlersNeedASelectedRow_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("edit") << "editUser";
        QTest::newRow("delete") << "deleteUser";
        QTest::newRow("set active") << "setActiveOperator";
    }
    void handlersNeedASelectedRow()
    {
        QFETCH(QString, handler);
        writeStore("alice", {profile("alice", "admin")});
        Harness h;
        h.open();
        RecordingPrompter prompter;
        // Calls the handler by name, so one test body serves all rows. invokeMethod() returns
        // false for a name the dialog does not have, which catches a misspelt row.
        QVERIFY(QMetaObject::invokeMethod(h.dialog.get(), handler.toLatin1().constData()));
        // Counts every kind of call, so it also shows that no profile form or confirmation came up
        // after the hint.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().icon, QMessageBox::Information);
        QCOMPARE(prompter.calls.first().text, QStringLiteral("Select a user first."));
    }

    void deletingPassesTheActiveRoleOn()
    {
        writeStore("alice", {profile("alice", "admin"), profile("bob", "operator")});
        setSetting("alice");
        Harness h;
        h.open();
        RecordingPrompter prompter;
        h.select(0);
        // Answering No leaves both profiles in place and the row selected, so the second
        // deleteUser() below asks about alice again.
        prompter.answerButton(QMessageBox::No);
        h.dialog->deleteUser();
        QCOMPARE(prompter.callsOf("message").first().text, QStringLiteral("Delete user 'alice'?"));
        QCOMPARE(int(prompter.callsOf("message").first().buttons),
                 int(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(jq({"-r", ".users|length", usersRolesStorePath()}), QStringLiteral("2"));

        prompter.answerButton(QMessageBox::Yes);
        h.dialog->deleteUser();
        // When the active operator is deleted, the role passes to the remaining profile. Store,
        // table and setting must all name bob.
        QCOMPARE(jq({"-c", "[.activeOperator, [.users[].name]]", usersRolesStorePath()}),
                 QStringLiteral("[\"bob\",[\"bob\"]]"));
        QCOMPARE(h.cell(0, 0), QStringLiteral("Yes"));
        QCOMPARE(setting(), QStringLiteral("bob"));
        QCOMPARE(lastAudit().value("action").toString(), QStringLiteral("user-deleted"));
        QCOMPARE(lastAudit().value("details").toObject().value("name").toString(), QStringLiteral("alice"));

        // Deleting the last profile leaves nobody to follow: the operator becomes empty in the
        // store and in the settings, and the summary says "none".
        h.select(0);
        prompter.answerButton(QMessageBox::Yes);
        h.dialog->deleteUser();
        QCOMPARE(jq({"-c", "[.activeOperator, .users]", usersRolesStorePath()}),
                 QStringLiteral("[\"\",[]]"));
        QVERIFY(h.dialog->summaryLabel()->text().startsWith("Active operator: none | Enabled users: 0"));
        QCOMPARE(setting(), QString());
    }

    void setActiveRefusesDisabledProfilesOnly()
    {
        // bob is disabled outright, while carol's profile lacks the "enabled" key. A missing key
        // counts as enabled, so only bob is refused and carol's row shows "Yes".
        writeStore("alice", {profile("alice", "admin"), profile("bob", "operator", false),
                             profile("carol", "proof", QJsonValue::Undefined, {"approve-proof"})});
        setSetting("alice");
        Harness h;
        h.open();
        RecordingPrompter prompter;
        h.select(1);
        h.dialog->setActiveOperator();
        QCOMPARE(prompter.callsOf("message").value(0).icon, QMessageBox::Warning);
        QCOMPARE(prompter.callsOf("message").value(0).text,
                 QStringLiteral("Disabled users cannot become the active operator."));
        QCOMPARE(jq({"-r", ".activeOperator", usersRolesStorePath()}), QStringLiteral("alice"));

        h.select(2);
        h.dialog->setActiveOperator();
        // Still the one message from bob's refusal: the change to carol went through without
        // another.
        QCOMPARE(prompter.callsOf("message").size(), 1);
        QCOMPARE(jq({"-r", ".activeOperator", usersRolesStorePath()}), QStringLiteral("carol"));
        QCOMPARE(setting(), QStringLiteral("carol"));
        QCOMPARE(lastAudit().value("action").toString(), QStringLiteral("active-operator-changed"));
        QCOMPARE(h.cell(2, 0), QStringLiteral("Yes"));
        QCOMPARE(h.cell(2, 1), QStringLiteral("Yes"));
        // What counts are the permissions stored in carol's profile, so "approve-proof" is granted
        // and "design" is not.
        QVERIFY(activeOperatorHasPermission("approve-proof"));
        QVERIFY(!activeOperatorHasPermission("design"));
    }

    void aFailedStoreWriteKeepsTheDialogsStore()
    {
        writeStore("alice", {profile("alice", "admin")});
        setSetting("alice");
        Harness h;
        h.open();
        const QJsonObject before = h.dialog->store();
        const int auditLines = auditActions().size();
        // The store cannot be written: a folder holds the temporary name
        // its writer needs (a link at the store's name would be replaced).
        QVERIFY(QDir().mkpath(orvo::files::temporaryPathFor(usersRolesStorePath()) + "/x"));
        RecordingPrompter prompter;
        prompter.answerDialog(fillProfile("bob"));
        h.dialog->addUser();
        QCOMPARE(prompter.callsOf("message").size(), 1);
        QCOMPARE(prompter.callsOf("message").first().icon, QMessageBox::Critical);
        QCOMPARE(prompter.callsOf("message").first().title, QStringLiteral("Users & Roles"));
        QCOMPARE(prompter.callsOf("message").first().text,
                 QStringLiteral("Could not save local user profiles."));
        // The new profile must not stay in memory after a failed save. If it did, the table would
        // show a user the file lacks, and the next successful save would write bob after all.
        QCOMPARE(h.dialog->store(), before);
        QCOMPARE(auditActions().size(), auditLines);
        QCOMPARE(h.dialog->profilesTable()->rowCount(), 1);
    }

    void openFolderGoesToTheOpener()
    {
        writeStore("alice", {profile("alice", "admin")});
        Harness h;
        h.open();
        RecordingOpener opener;
        h.dialog->openFolder();
        QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(usersRolesDirectoryPath())});
    }

    // ---- audit trail ----

    void auditShowsTheNewest500AndFiltersInsideDetails()
    {
        // Builds 600 valid records, t0 to t599, with a search target only in record 42. After
        // record 300 come an empty line, a line of blanks, broken JSON and an array, none of which
        // may take up a row or stop the reading.
        QByteArray log;
        for (int i = 0; i < 600; ++i) {
            QJsonObject details{{"index", i}};
            if (i == 42)
                details.insert("destination", QStringLiteral("/tmp/Export-Labels.json"));
            const QJsonObject record{{"timestamp", QStringLiteral("t%1").arg(i)},
                                     {"activeOperator", "alice"},
                                     {"action", "user-updated"},
                                     {"details", details}};
            log += QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
            if (i == 300)
                log += "\n   \n{broken json\n[1,2]\n";
        }
        QVERIFY(writeBytes(usersRolesAuditPath(), log));
        writeStore("alice", {profile("alice", "admin")});
        Harness h;
        h.open();
        QTableWidget *audit = h.dialog->auditTable();
        // With 600 valid records and a cap of 500, the newest comes first: row 0 is t599 and row
        // 499 is t100.
        QCOMPARE(audit->rowCount(), 500);
        QCOMPARE(audit->item(0, 0)->text(), QStringLiteral("t599"));
        QCOMPARE(audit->item(499, 0)->text(), QStringLiteral("t100"));
        QCOMPARE(audit->item(0, 3)->text(), QStringLiteral("{\"index\":599}"));

        // Typing alone does not filter; Return does.
        h.dialog->auditFilter()->setText(QStringLiteral("  export-LABELS "));
        QCOMPARE(audit->rowCount(), 500);
        // The filter is trimmed, ignores case and looks inside the details. Record 42 is older
        // than the 500 rows shown before, so finding it proves that the whole log is searched and
        // the cap is applied to the matches.
        QTest::keyClick(h.dialog->auditFilter(), Qt::Key_Return);
        QCOMPARE(audit->rowCount(), 1);
        QCOMPARE(audit->item(0, 0)->text(), QStringLiteral("t42"));

        // Past the cap, older records count again.
        const QList<UsersRolesAuditRow> few = usersRolesAuditRows(usersRolesAuditPath(), "t29", 3);
        // "t29" matches t29 and t290 to t299, eleven records. With a cap of three, the newest of
        // them remain: t299, t298 and t297.
        QCOMPARE(few.size(), 3);
        QCOMPARE(few.at(0).timestamp, QStringLiteral("t299"));
    }

    // At the initial size the audit's time stamps, operators and actions
    // show whole; the details take the rest.
    void auditColumnsShowWhole()
    {
        QByteArray log;
        for (const char *action : {"users-store-initialized", "users-active-operator-changed", "users-profiles-imported"}) {
            // The stamp and the operator are long values, and the details of 200 characters want
            // more room than there is, so the first three columns have to hold their width against
            // the fourth.
            const QJsonObject record{{"timestamp", QStringLiteral("2026-12-17T12:40:10.350Z")},
                                     {"activeOperator", "production-supervisor"},
                                     {"action", action},
                                     {"details", QJsonObject{{"destination", QString(200, QLatin1Char('x'))}}}};
            log += QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
        }
        QVERIFY(writeBytes(usersRolesAuditPath(), log));
        writeStore("alice", {profile("alice", "admin")});
        Harness h;
        h.open();
        h.dialog->show();
        // The widths are only meaningful once the window is laid out on screen, so the measuring
        // waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(h.dialog.get()));
        QTableWidget *audit = h.dialog->auditTable();
        QCOMPARE(audit->rowCount(), 3);
        const QFontMetrics metrics = audit->fontMetrics();
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                QVERIFY2(audit->columnWidth(column) > metrics.horizontalAdvance(audit->item(row, column)->text()),
                         qPrintable(audit->item(row, column)->text()));
        // The details column must begin at least 60 pixels before the right edge, so that widening
        // the first three does not push it out of view.
        QVERIFY(audit->horizontalHeader()->sectionViewportPosition(3) < audit->viewport()->width() - 60);
    }

    void copyAndSaveOfAnEmptyTable()
    {
        writeStore("alice", {profile("alice", "admin")});
        Harness h;
        h.open();
        h.dialog->auditFilter()->setText(QStringLiteral("matches-nothing"));
        h.dialog->refreshUsersRolesAudit();
        QCOMPARE(h.dialog->auditTable()->rowCount(), 0);
        h.dialog->copyAudit();
        // init() put "stale" on the clipboard, so an empty text proves that copying an empty table
        // replaces the content instead of doing nothing.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(h.window.statusBar()->currentMessage(),
                 QStringLiteral("Filtered Users & Roles audit copied."));

        RecordingPrompter prompter;
        const QString path = QDir::home().filePath("empty-audit.jsonl");
        prompter.answerPath(path);
        h.dialog->saveFilteredAudit();
        // value(0) gives a default PromptCall if no chooser was opened, so the comparisons fail
        // with a message instead of reading past the end of the list.
        const PromptCall call = prompter.callsOf("saveFileName").value(0);
        QCOMPARE(call.title, QStringLiteral("Save Filtered Audit"));
        QCOMPARE(call.detail, QDir::home().filePath("quillmark-users-audit.jsonl"));
        QCOMPARE(call.filter, QStringLiteral("JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)"));
        // The file is the copied text plus one line break, so an empty table still gives a file of
        // one byte.
        QCOMPARE(readAll(path), QByteArray("\n"));
        QCOMPARE(h.window.statusBar()->currentMessage(),
                 QStringLiteral("Filtered Users & Roles audit saved."));
    }

    void savedAuditLinesHaveExactlyTheFourKeys()
    {
        writeStore("alice", {profile("alice", "admin")});
        setSetting("alice");
        // Both records are written before the dialog opens, and the second must appear first. The
        // nested object shows that details are turned into text as a whole: they come out as a
        // string holding compact JSON, not as an object.
        appendUsersRolesAudit("user-created", {{"name", "bob"}, {"nested", QJsonObject{{"a", 1}}}});
        appendUsersRolesAudit("permission-denied", {{"operator", "bob"}});
        Harness h;
        h.open();
        h.dialog->copyAudit();
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, filteredUsersRolesAuditText(h.dialog->auditTable()));

        RecordingPrompter prompter;
        const QString path = QDir::home().filePath("audit.jsonl");
        prompter.answerPath(path);
        h.dialog->saveFilteredAudit();
        // Copying and saving share one text; the file only adds the final line break that ends its
        // last line.
        QCOMPARE(readAll(path), copied.toUtf8() + '\n');
        QCOMPARE(jq({"-c", "keys", path}),
                 QStringLiteral("[\"action\",\"activeOperator\",\"detailsText\",\"timestamp\"]\n"
                                "[\"action\",\"activeOperator\",\"detailsText\",\"timestamp\"]"));
        QCOMPARE(jq({"-c", "[.action, .activeOperator, .detailsText]", path}),
                 QStringLiteral("[\"permission-denied\",\"alice\",\"{\\\"operator\\\":\\\"bob\\\"}\"]\n"
                                "[\"user-created\",\"alice\",\"{\\\"name\\\":\\\"bob\\\",\\\"nested\\\":{\\\"a\\\":1}}\"]"));
        // A saved audit writes no audit record.
        QCOMPARE(auditActions().last(), QStringLiteral("permission-denied"));
    }

    // ---- export and import ----

    void exportWritesTheStoreAsLoaded()
    {
        writeStore("alice", {profile("alice", "admin"), profile("bob", "operator")});
        Harness h;
        h.open();
        // The dialog's copy keeps the stamp from before open(), while the file on disk has a newer
        // one. The export writes the dialog's copy, so the old stamp in the exported file tells
        // which of the two was used.
        const QString loadedStamp = h.dialog->store().value("updatedAt").toString();
        QCOMPARE(loadedStamp, QLatin1String(kOldStamp));
        RecordingPrompter prompter;
        const QString path = QDir::home().filePath("profiles.json");
        prompter.answerPath(path);
        h.dialog->exportProfiles();
        const PromptCall call = prompter.callsOf("saveFileName").value(0);
        QCOMPARE(call.title, QStringLiteral("Export User Profiles"));
        QCOMPARE(call.detail, QDir::home().filePath("quillmark-user-profiles.json"));
        QCOMPARE(jq({"-c", "[.format, .schemaVersion, .updatedAt, (.users|length)]", path}),
                 QStringLiteral("[\"ORVO_USERS_ROLES\",1,\"%1\",2]").arg(kOldStamp));
        QVERIFY(jq({"-r", ".updatedAt", usersRolesStorePath()}) != QLatin1String(kOldStamp));
        QVERIFY(readAll(path).contains("\n    \"users\"")); // indented
        // Picks out the export's record alone, as other records may be in the log. Its details
        // name the chosen path and the number of profiles.
        QCOMPARE(jq({"-c", "select(.action==\"users-profiles-exported\")|.details",
                     usersRolesAuditPath()}),
                 QStringLiteral("{\"destination\":\"%1\",\"userCount\":2}").arg(path));
        QCOMPARE(h.window.statusBar()->currentMessage(), QStringLiteral("Users & Roles profiles exported."));
        QCOMPARE(h.dialog->auditTable()->item(0, 2)->text(), QStringLiteral("users-profiles-exported"));
    }

    void importCleansProfilesAndKeepsABackup()
    {
        writeStore("alice", {profile("alice", "admin")});
        setSetting("alice");
        Harness h;
        h.open();
        // Taken after open(), so it is the stamped file. The backup must match it byte for byte,
        // which shows the file itself was copied and not written anew from the dialog's store.
        const QByteArray previous = readAll(usersRolesStorePath());

        // Each entry tries one rule. A second "dave" differs only in case and loses to the first,
        // while a blank name and the number 7 are dropped, so four of seven remain. The file has
        // no "format" key and is accepted without it.
        const QJsonObject file{
            {"activeOperator", " ERIN "},
            {"users",
             QJsonArray{
                 QJsonObject{{"name", "  Dave "}, {"role", "Wizard"}, {"permissions", QJsonArray{"print"}},
                             {"extra", 1}},
                 QJsonObject{{"name", "dave"}, {"role", "admin"}},
                 QJsonObject{{"name", "Erin"}, {"role", "DESIGNER"}, {"enabled", false}},
                 QJsonObject{{"name", "Frank"}, {"role", " Proof "},
                             {"permissions", QJsonArray{"fly", "Design", " print ", "print"}},
                             {"enabled", "no"}, {"notes", "n"}, {"createdAt", "2020-01-01T00:00:00.000Z"}},
                 QJsonObject{{"name", "Gina"}, {"role", "viewer"}, {"permissions", QJsonArray{"x"}}},
                 QJsonObject{{"name", "   "}},
                 QJsonValue(7)}}};
        const QString source = QDir::home().filePath("import.json");
        QVERIFY(writeBytes(source, QJsonDocument(file).toJson()));

        RecordingPrompter prompter;
        prompter.answerPath(source);
        h.dialog->importProfiles();
        const PromptCall chooser = prompter.callsOf("openFileName").value(0);
        QCOMPARE(chooser.title, QStringLiteral("Import User Profiles"));
        QCOMPARE(chooser.detail, QDir::homePath());
        QCOMPARE(chooser.filter, QStringLiteral("JSON files (*.json);;All files (*)"));

        const QString store = usersRolesStorePath();
        // The file asks for " ERIN ", which matches Erin once trimmed and compared without case,
        // but Erin is disabled. The first enabled profile, Dave, becomes the operator instead.
        QCOMPARE(jq({"-c", "[.format, .schemaVersion, .activeOperator, [.users[].name]]", store}),
                 QStringLiteral("[\"ORVO_USERS_ROLES\",1,\"Dave\",[\"Dave\",\"Erin\",\"Frank\",\"Gina\"]]"));
        // The unknown role "Wizard" becomes "operator" and "DESIGNER" is lowered. Erin lists no
        // permissions and gets the role's own. Of Frank's, "fly" and the capitalised "Design" go,
        // and " print " is trimmed, leaving "print" twice. Gina's only entry is unknown, so she
        // gets the role's set as well. Frank's "no" is not a boolean and counts as enabled.
        QCOMPARE(jq({"-c", ".users[] | [.role, .enabled, .permissions]", store}),
                 QStringLiteral("[\"operator\",true,[\"print\"]]\n"
                                "[\"designer\",false,[\"design\",\"export\"]]\n"
                                "[\"proof\",true,[\"print\",\"print\"]]\n"
                                "[\"viewer\",true,[\"design\"]]"));
        // The key "extra" is gone and the missing ones are filled in, so an imported profile has
        // exactly these keys. An edit, by contrast, keeps unknown keys.
        QCOMPARE(jq({"-c", ".users[0] | keys", store}),
                 QStringLiteral("[\"createdAt\",\"enabled\",\"name\",\"notes\",\"permissions\",\"role\",\"updatedAt\"]"));
        // Frank's own creation time and notes survive. Erin has no notes, so the third result is
        // an empty line, which jq() trims from the end.
        QCOMPARE(jq({"-r", ".users[2].createdAt, .users[2].notes, .users[1].notes", store}),
                 QStringLiteral("2020-01-01T00:00:00.000Z\nn"));

        const QJsonObject record = lastAudit();
        QCOMPARE(record.value("action").toString(), QStringLiteral("users-profiles-imported"));
        const QJsonObject details = record.value("details").toObject();
        QCOMPARE(details.value("source").toString(), source);
        QCOMPARE(details.value("userCount").toInt(), 4);
        QCOMPARE(details.value("activeOperator").toString(), QStringLiteral("Dave"));
        const QString backup = details.value("backup").toString();
        // The name carries a group of eight digits and one of nine that change from run to run, so
        // only its shape is checked. The backup has to lie in the store's own directory.
        QVERIFY2(QRegularExpression("/users\\.backup-\\d{8}-\\d{9}\\.json$").match(backup).hasMatch(),
                 qPrintable(backup));
        QCOMPARE(QFileInfo(backup).absolutePath(), usersRolesDirectoryPath());
        QCOMPARE(readAll(backup), previous);
        QCOMPARE(jq({"-r", ".users[0].name", backup}), QStringLiteral("alice"));

        QCOMPARE(setting(), QStringLiteral("Dave"));
        QCOMPARE(h.dialog->profilesTable()->rowCount(), 4);
        QCOMPARE(prompter.callsOf("message").size(), 1);
        QCOMPARE(prompter.callsOf("message").first().icon, QMessageBox::Information);
        QCOMPARE(prompter.callsOf("message").first().text,
                 QStringLiteral("User profiles imported. A local backup was created before replacement."));
        // Dave's imported permissions apply at once in place of alice's administrator rights.
        QVERIFY(activeOperatorHasPermission("print"));
        QVERIFY(!activeOperatorHasPermission("manage-users"));
    }

    void importChoosesTheActiveOperator_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("active");
        // The rows give the order of choice: the named profile if it is enabled, in the spelling
        // of its own entry; otherwise the first enabled one; and if none is enabled, the first in
        // the list. The last row names nobody at all.
        QTest::newRow("named enabled, other spelling")
            << QByteArray(R"({"activeOperator":"bob","users":[{"name":"Ann"},{"name":"Bob"}]})") << "Bob";
        QTest::newRow("named disabled")
            << QByteArray(R"({"activeOperator":"Ann","users":[{"name":"Ann","enabled":false},{"name":"Bob"}]})")
            << "Bob";
        QTest::newRow("all disabled")
            << QByteArray(R"({"users":[{"name":"Ann","enabled":false},{"name":"Bob","enabled":false}]})")
            << "Ann";
    }
    void importChoosesTheActiveOperator()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, active);
        // Works on bytes alone, so the choice is tested without a dialog, a store or a prompter.
        // An empty error string means the import succeeded.
        const UsersRolesImportResult result = usersRolesImportedStore(json);
        QVERIFY(result.error.isEmpty());
        QCOMPARE(result.store.value("activeOperator").toString(), active);
    }

    void badInputChangesNothing_data()
    {
        // "kind" has two uses: text that begins with a brace or bracket is the content of the file
        // to import, and anything else is the name of a situation the test body sets up.
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString imp = "Import User Profiles";
        QTest::newRow("missing file") << "importProfiles" << "missing" << imp
                                      << "Could not read selected profiles file.";
        QTest::newRow("folder") << "importProfiles" << "folder" << imp
                                << "Could not read selected profiles file.";
        QTest::newRow("over 16 MiB") << "importProfiles" << "huge" << imp
                                     << "Could not read selected profiles file.";
        QTest::newRow("array") << "importProfiles" << "[{\"name\":\"x\"}]" << imp
                               << "The selected file is not a valid JSON object.";
        QTest::newRow("broken") << "importProfiles" << "{\"users\": [" << imp
                                << "The selected file is not a valid JSON object.";
        QTest::newRow("no users") << "importProfiles" << "{\"format\":\"ORVO_USERS_ROLES\"}" << imp
                                  << "The selected file does not contain any users.";
        QTest::newRow("empty users") << "importProfiles" << "{\"users\":[]}" << imp
                                     << "The selected file does not contain any users.";
        QTest::newRow("users not an array") << "importProfiles" << "{\"users\":{\"name\":\"x\"}}" << imp
                                            << "The selected file does not contain any users.";
        QTest::newRow("nameless") << "importProfiles" << "{\"users\":[{\"role\":\"admin\"},{\"name\":\" \"}]}"
                                  << imp << "The selected file does not contain any valid user profiles.";
        QTest::newRow("store write fails") << "importProfiles" << "store-unwritable" << imp
                                           << "Could not replace local user profiles.";
        QTest::newRow("backup fails") << "importProfiles" << "backup-fails" << imp
                                      << "Could not back up local user profiles.";
        QTest::newRow("export unwritable") << "exportProfiles" << "unwritable" << "Export User Profiles"
                                           << "Could not write selected profiles file.";
        QTest::newRow("audit unwritable") << "saveFilteredAudit" << "unwritable" << "Save Filtered Audit"
                                          << "Could not write audit file.";
    }
    void badInputChangesNothing()
    {
        QFETCH(QString, handler);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        writeStore("alice", {profile("alice", "admin")});
        setSetting("alice");
        Harness h;
        h.open();
        const QJsonObject storeBefore = h.dialog->store();

        QString path = QDir::home().filePath("input.json");
        // init() does not clear the home folder, so an earlier row may have left a file or a
        // folder at this path. The first call removes a folder and the second a file; without them
        // the "missing" row could find something to read.
        QDir(path).removeRecursively();
        QFile::remove(path);
        if (kind == "missing") {
        } else if (kind == "folder") {
            QDir().mkpath(path);
        } else if (kind == "huge") {
            // Valid JSON with a usable profile, pushed past 16 MiB by padding in a key of its own.
            // The size is then the only reason to refuse it.
            QByteArray big = "{\"users\":[{\"name\":\"x\"}],\"pad\":\"";
            big += QByteArray(16 * 1024 * 1024, 'a');
            big += "\"}";
            QVERIFY(writeBytes(path, big));
        } else if (kind == "unwritable") {
            // Nobody can create a folder under /proc, not even the superuser, so this write fails
            // whatever rights the test runs with.
            path = "/proc/orvo-no-such-folder/out.json";
        } else {
            // The two rows that spoil the store get a good file to import, so the failure can come
            // only from the store's side.
            QVERIFY(writeBytes(path, kind.startsWith('{') || kind.startsWith('[')
                                         ? kind.toUtf8()
                                         : QByteArray(R"({"users":[{"name":"zed"}]})")));
        }
        if (kind == "store-unwritable") {
            // With the store file gone there is nothing to back up, so the import gets as far as
            // writing the new store, where the folder at the temporary name stops it.
            QVERIFY(QFile::remove(usersRolesStorePath()));
            QVERIFY(QDir().mkpath(orvo::files::temporaryPathFor(usersRolesStorePath()) + "/x"));
        } else if (kind == "backup-fails") {
            // A folder in the store's place cannot be copied as a file, so the import has to stop
            // at the backup, before it replaces anything.
            QVERIFY(QFile::remove(usersRolesStorePath()));
            QVERIFY(QDir().mkpath(usersRolesStorePath()));
        }
        // The "before" state is recorded after the store has been spoilt, since the comparison is
        // about what the handler itself does.
        const QByteArray storeFile = readAll(usersRolesStorePath());
        const QStringList backupsBefore =
            QDir(usersRolesDirectoryPath()).entryList({"users.backup-*"}, QDir::Files);
        const QStringList actionsBefore = auditActions();

        RecordingPrompter prompter;
        prompter.answerPath(path);
        QVERIFY(QMetaObject::invokeMethod(h.dialog.get(), handler.toLatin1().constData()));
        QCOMPARE(prompter.callsOf("message").size(), 1);
        const PromptCall box = prompter.callsOf("message").first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, message);

        QCOMPARE(h.dialog->store(), storeBefore);
        QCOMPARE(readAll(usersRolesStorePath()), storeFile);
        // A refused import must not leave a backup behind, nor an audit record or a status
        // message; the lines below check those two.
        QCOMPARE(QDir(usersRolesDirectoryPath()).entryList({"users.backup-*"}, QDir::Files), backupsBefore);
        QCOMPARE(auditActions(), actionsBefore);
        QCOMPARE(h.window.statusBar()->currentMessage(), QString());
        // readAll() gives the same empty array for a missing file and for a folder, so the
        // comparison above cannot tell them apart. These two checks confirm that the store was not
        // created in the one case and that the folder still stands in the other.
        if (kind == "store-unwritable")
            QVERIFY(!QFileInfo::exists(usersRolesStorePath()));
        if (kind == "backup-fails")
            QVERIFY(QFileInfo(usersRolesStorePath()).isDir());
    }

    void cancelledChoosersDoNothing()
    {
        writeStore("alice", {profile("alice", "admin")});
        Harness h;
        h.open();
        const QByteArray before = readAll(usersRolesStorePath());
        // No path is queued, so each chooser returns as if cancelled. None of the three handlers
        // may then show a message, touch the store or announce success in the status bar.
        RecordingPrompter prompter;
        h.dialog->importProfiles();
        h.dialog->exportProfiles();
        h.dialog->saveFilteredAudit();
        QCOMPARE(prompter.callsOf("message").size(), 0);
        QCOMPARE(readAll(usersRolesStorePath()), before);
        QCOMPARE(h.window.statusBar()->currentMessage(), QString());
    }
};

ORVO_TEST_MAIN(TestUsersRolesDialog)
#include "tst_users_roles_dialog.moc"
