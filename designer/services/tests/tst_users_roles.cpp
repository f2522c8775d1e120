// Operators store, audit log and permission gate, checked on the files with jq.

#include "tests/support/RecordingPrompter.h"
#include "services/UsersRoles.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>

using namespace vestra;

namespace {

// A file that cannot be opened reads as empty, so tests that care about the difference check for
// existence separately.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeText(const QString &path, const QByteArray &data)
{
    // init() removes the users folder before each test, so the parent folder has to be made again
    // here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Runs jq with the filter on the file; returns its output, fails the test on an error.
QString jq(const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("jq"), args);
    p.waitForFinished(10000);
    // A failed run is reported through ok alone; callers that pass no pointer notice it by the
    // output not matching.
    if (ok)
        *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Trimming drops the final line break, which is why comparisons with a whole audit file add
    // '\n' back. Line breaks between values stay.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QList<QJsonObject> auditRecords()
{
    QList<QJsonObject> out;
    const QList<QByteArray> lines = readAll(usersRolesAuditPath()).split('\n');
    // The file ends in a line break, so the split yields an empty last piece that must not count
    // as a record. A missing file gives an empty list.
    for (const QByteArray &line : lines)
        if (!line.isEmpty())
            out << QJsonDocument::fromJson(line).object();
    return out;
}

void setActiveSetting(const QVariant &value)
{
    QSettings s;
    // A null value removes the key, which is a different case from storing a blank string; the
    // gate rows test both.
    if (value.isNull())
        s.remove(QStringLiteral("UsersRoles/activeOperator"));
    else
        s.setValue(QStringLiteral("UsersRoles/activeOperator"), value);
    // Writes the change out before the code under test reads the setting.
    s.sync();
}

} // namespace

// Checks who may do what according to the operators store, and what is written when the answer is
// no. Most tests write a store file or let the first permission check create one, choose the
// active operator through the settings, ask the gate, and then inspect the store and the audit log
// on disk. Reading with jq keeps those checks independent of Qt's own JSON code. The tests share
// the settings key, the USER variable and the users folder, so init() resets all three before each
// test function and each data row.
class TestUsersRoles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The names must be set before the first path or setting is used, because the store folder
        // ends in them.
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
        // init() deletes this folder recursively, so its place is checked first; when
        // initTestCase() fails, Qt Test runs none of the test functions.
        QVERIFY(usersRolesDirectoryPath().startsWith(QDir::homePath()));
        QVERIFY(usersRolesDirectoryPath().endsWith(QStringLiteral("/ORVO/orvo-quillmark/users")));
    }

    void init()
    {
        QDir(usersRolesDirectoryPath()).removeRecursively();
        setActiveSetting(QVariant());
        // The first administrator is named after USER, so a fixed value makes the created store
        // predictable.
        qputenv("USER", "alice");
    }

    void firstTestCreatesTheInitialAdministrator()
    {
        QVERIFY(!QDir(usersRolesDirectoryPath()).exists());
        // The first check in this loop also creates the store, with alice as administrator; the
        // later ones read it.
        for (const QString &id : usersRolesPermissionIds())
            QVERIFY2(activeOperatorHasPermission(id), qPrintable(id));
        QVERIFY(activeOperatorHasPermission(QStringLiteral("design")));

        const QString store = usersRolesStorePath();
        bool ok = false;
        // The type is asked for besides the value because -r prints the number 1 and the text "1"
        // alike. The permission list is compared in order, the new profile has no updatedAt of its
        // own, and the root stamp is UTC with milliseconds.
        QCOMPARE(jq({"-r", ".format, (.schemaVersion|type), .schemaVersion, .activeOperator,"
                           " (.users|length), .users[0].name, .users[0].role, .users[0].enabled,"
                           " (.users[0].permissions|join(\",\")), .users[0].notes,"
                           " (.users[0]|has(\"updatedAt\")), (.updatedAt|test(\"^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\\\\.[0-9]{3}Z$\"))",
                     store}, &ok),
                 QStringLiteral("ORVO_USERS_ROLES\nnumber\n1\nalice\n1\nalice\nadmin\ntrue\n"
                                "design,export,print,production,approve-proof,manage-inventory,"
                                "configure-hotfolders,rip-output,manage-plugins,manage-users\n"
                                "Initial local administrator\nfalse\ntrue"));
        QVERIFY(ok);
        QVERIFY(readAll(store).contains("\n    \"activeOperator\"")); // indented layout

        // Every audit line is one compact object: jq -c gives the file back unchanged.
        const QByteArray audit = readAll(usersRolesAuditPath());
        QCOMPARE(audit.count('\n'), 1);
        QCOMPARE(jq({"-c", ".", usersRolesAuditPath()}).toUtf8() + '\n', audit);
        // The blank second line is the record's own activeOperator: no operator was set when the
        // store was made, while the details already name alice.
        QCOMPARE(jq({"-r", ".action, .activeOperator, .details.activeOperator, "
                           "(.details.users|length), .details.users[0].notes",
                     usersRolesAuditPath()}),
                 QStringLiteral("users-store-initialized\n\nalice\n1\nInitial local administrator"));
    }

    void unsetUserNamesTheAdministratorOperator()
    {
        qunsetenv("USER");
        QVERIFY(activeOperatorHasPermission(QStringLiteral("manage-users")));
        QCOMPARE(jq({"-r", ".activeOperator, .users[0].name", usersRolesStorePath()}),
                 QStringLiteral("operator\noperator"));
        qputenv("USER", "");
        // An existing store is kept as it is, so it has to go before the empty USER can have an
        // effect. Unset and empty both lead to the name "operator".
        QDir(usersRolesDirectoryPath()).removeRecursively();
        QVERIFY(activeOperatorHasPermission(QStringLiteral("manage-users")));
        QCOMPARE(jq({"-r", ".activeOperator", usersRolesStorePath()}), QStringLiteral("operator"));
    }

    void laterTestsKeepTheStoreAndAddNoInitRecord()
    {
        QVERIFY(activeOperatorHasPermission(QStringLiteral("print")));
        setActiveSetting(QStringLiteral("alice"));
        const QByteArray store = readAll(usersRolesStorePath());
        QVERIFY(activeOperatorHasPermission(QStringLiteral("print")));
        QCOMPARE(readAll(usersRolesStorePath()), store);
        // With -s jq gathers all the records into one array, so they can be counted across lines.
        QCOMPARE(jq({"-s", "map(select(.action==\"users-store-initialized\"))|length",
                     usersRolesAuditPath()}),
                 QStringLiteral("1"));
        // The setting was unset when the store was made: that record names nobody.
        QCOMPARE(auditRecords().first().value("activeOperator").toString(), QString());
    }

    void arrayStoreRefusesEverythingAndStaysUntouched()
    {
        // This is valid JSON and even lists alice as admin, but the root is an array and not an
        // object. The store then counts as empty, nothing is granted, and no fresh store is
        // written over it.
        const QByteArray content = "[{\"name\": \"alice\", \"role\": \"admin\"}]\n";
        writeText(usersRolesStorePath(), content);
        QVERIFY(usersRolesRoot().isEmpty());
        for (const QString &id : usersRolesPermissionIds())
            QVERIFY(!activeOperatorHasPermission(id));
        QCOMPARE(readAll(usersRolesStorePath()), content);
        // Creating a store would leave an initialization record, so the absent log shows that none
        // was created.
        QVERIFY(!QFile::exists(usersRolesAuditPath()));

        writeText(usersRolesStorePath(), "{ not json");
        QVERIFY(!activeOperatorHasPermission(QStringLiteral("design")));
        QCOMPARE(readAll(usersRolesStorePath()), QByteArray("{ not json"));
    }

    void gate_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("expected");

        const QByteArray designer =
            R"({"activeOperator":"dana","users":[{"name":"Dana","role":"designer","enabled":true,
                "permissions":["design","export"]}]})";
        // The setting "  DANA " has to match the profile "Dana", so spaces are trimmed and case is
        // ignored for names.
        QTest::newRow("trimmed-case-insensitive design") << designer << QVariant("  DANA ") << "design" << true;
        QTest::newRow("trimmed-case-insensitive export") << designer << QVariant("  DANA ") << "export" << true;
        QTest::newRow("trimmed-case-insensitive print") << designer << QVariant("  DANA ") << "print" << false;
        // Without a setting the store's own activeOperator, dana, decides.
        QTest::newRow("store fallback design") << designer << QVariant() << "design" << true;
        QTest::newRow("store fallback print") << designer << QVariant() << "print" << false;
        QTest::newRow("blank setting falls back") << designer << QVariant("   ") << "export" << true;
        // A setting that is not blank is final: eve matches no profile, and the gate does not go
        // back to dana.
        QTest::newRow("setting names nobody") << designer << QVariant("eve") << "design" << false;

        // The admin role is matched without regard to case and grants any id, even an unknown one,
        // with an empty permission list.
        const QByteArray adminCaps =
            R"({"activeOperator":"root","users":[{"name":"root","role":"ADMIN","permissions":[]}]})";
        QTest::newRow("ADMIN without permissions") << adminCaps << QVariant() << "manage-users" << true;
        QTest::newRow("ADMIN unknown id") << adminCaps << QVariant() << "launch-rockets" << true;

        // A profile with enabled set to false is refused before its role or its listed "design"
        // can help.
        const QByteArray disabledAdmin =
            R"({"activeOperator":"root","users":[{"name":"root","role":"admin","enabled":false,
                "permissions":["design"]}]})";
        QTest::newRow("disabled admin") << disabledAdmin << QVariant() << "design" << false;

        // Permission ids are compared exactly, unlike names and roles, so "Design" does not grant
        // "design".
        const QByteArray capitalDesign =
            R"({"activeOperator":"pat","users":[{"name":"pat","role":"viewer","permissions":["Design"]}]})";
        QTest::newRow("Design is not design") << capitalDesign << QVariant() << "design" << false;

        // "SAM" equals both names when case is ignored. The first profile is taken and it holds
        // approve-proof alone, so design is refused although the second one is an admin.
        const QByteArray twins =
            R"({"activeOperator":"SAM","users":[{"name":"Sam","role":"proof","permissions":["approve-proof"]},
                {"name":"sam","role":"admin","permissions":[]}]})";
        QTest::newRow("first case-equal name wins") << twins << QVariant() << "approve-proof" << true;
        QTest::newRow("second twin not consulted") << twins << QVariant() << "design" << false;

        const QByteArray noEnabled =
            R"({"activeOperator":"kim","users":[{"name":"kim","role":"operator","permissions":["print"]}]})";
        QTest::newRow("missing enabled counts as enabled") << noEnabled << QVariant() << "print" << true;
        // The text "false" is not the JSON value false, so the profile stays enabled.
        const QByteArray textEnabled =
            R"({"activeOperator":"kim","users":[{"name":"kim","role":"operator","enabled":"false","permissions":["print"]}]})";
        QTest::newRow("text enabled counts as enabled") << textEnabled << QVariant() << "print" << true;

        // The number and the plain text "kim" are skipped, and the search goes on to the object
        // behind them.
        const QByteArray odd =
            R"({"activeOperator":"kim","users":[42,"kim",{"name":"kim","permissions":["print"]}]})";
        QTest::newRow("non-object profiles never match") << odd << QVariant() << "print" << true;
        QTest::newRow("no users array") << QByteArray(R"({"activeOperator":"kim","users":{}})") << QVariant() << "design" << false;
        // With neither a setting nor an activeOperator nobody is chosen, even though the one
        // profile is an admin.
        QTest::newRow("no active operator") << QByteArray(R"({"users":[{"name":"kim","role":"admin"}]})") << QVariant() << "design" << false;
    }

    void gate()
    {
        QFETCH(QByteArray, store);
        QFETCH(QVariant, setting);
        QFETCH(QString, permission);
        QFETCH(bool, expected);
        writeText(usersRolesStorePath(), store);
        setActiveSetting(setting);
        QCOMPARE(activeOperatorHasPermission(permission), expected);
        // Asking must not rewrite a store that already exists.
        QCOMPARE(readAll(usersRolesStorePath()), store);

        RecordingPrompter prompter;
        // Queued for every row, but used only where the gate refuses and shows its box; allowed
        // rows leave it pending.
        prompter.answerDialog([](QDialog *) { return int(QMessageBox::Ok); });
        QCOMPARE(requireActiveOperatorPermission(nullptr, permission, QStringLiteral("Label")), expected);
        QCOMPARE(prompter.callsOf(QStringLiteral("exec")).size(), expected ? 0 : 1);
        // The store was written by hand, so there is no initialization record and a refusal is the
        // only source of a line.
        QCOMPARE(auditRecords().size(), expected ? 0 : 1);
    }

    void refusalRecordsAndShowsPlainText()
    {
        // Dana has no permissions and no setting is stored. The gate falls back to her, while the
        // message and the details say 'unknown' and the record's activeOperator is empty.
        writeText(usersRolesStorePath(),
                  R"({"activeOperator":"dana","users":[{"name":"dana","role":"viewer"}]})");
        RecordingPrompter prompter;
        QString text, title;
        Qt::TextFormat format = Qt::AutoText;
        auto readBox = [&](QDialog *d) {
            auto *box = qobject_cast<QMessageBox *>(d);
            // For another kind of dialog the captured values stay empty, so the comparisons below
            // fail.
            if (!box)
                return 0;
            text = box->text();
            title = box->windowTitle();
            format = box->textFormat();
            return int(QMessageBox::Ok);
        };
        // One answer for each of the two refusals in this test.
        prompter.answerDialog(readBox);
        prompter.answerDialog(readBox);
        QVERIFY(!requireActiveOperatorPermission(nullptr, QStringLiteral("manage-users"),
                                                 QStringLiteral("Users & Roles")));
        QCOMPARE(title, QStringLiteral("Permission required"));
        QCOMPARE(text, QStringLiteral("The active operator 'unknown' is not allowed to use Users & Roles.\n"
                                      "Required permission: manage-users"));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().dialogClass, QStringLiteral("QMessageBox"));

        // QJsonObject keeps its keys sorted, which fixes the order in this one-line comparison.
        QCOMPARE(jq({"-c", "[.action, .activeOperator, .details]", usersRolesAuditPath()}),
                 QStringLiteral(R"(["permission-denied","",{"actionLabel":"Users & Roles","operator":"unknown","permission":"manage-users"}])"));
        const QByteArray audit = readAll(usersRolesAuditPath());
        QCOMPARE(audit.count('\n'), 1);
        QCOMPARE(jq({"-c", ".", usersRolesAuditPath()}).toUtf8() + '\n', audit);

        // A name that looks like markup is shown and recorded as typed.
        setActiveSetting(QStringLiteral("<b>dana</b>"));
        QVERIFY(!requireActiveOperatorPermission(nullptr, QStringLiteral("print"),
                                                 QStringLiteral("direct printing")));
        // Only the first line carries the name; the second holds the required permission.
        QCOMPARE(text.section('\n', 0, 0),
                 QStringLiteral("The active operator '<b>dana</b>' is not allowed to use direct printing."));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(auditRecords().size(), 2);
        QCOMPARE(auditRecords().last().value("activeOperator").toString(), QStringLiteral("<b>dana</b>"));
        QCOMPARE(auditRecords().last().value("details").toObject().value("operator").toString(),
                 QStringLiteral("<b>dana</b>"));
    }

    void everyChangeIsSeenAtTheNextTest()
    {
        // Same size, rewritten in place: still seen.
        writeText(usersRolesStorePath(),
                  R"({"activeOperator":"kim","users":[{"name":"kim","permissions":["print"]}]})");
        QVERIFY(activeOperatorHasPermission("print"));
        // "PRINT" is as long as "print", so the file size gives no hint and only a new read of the
        // content shows the change. The exact match on ids then refuses.
        writeText(usersRolesStorePath(),
                  R"({"activeOperator":"kim","users":[{"name":"kim","permissions":["PRINT"]}]})");
        QVERIFY(!activeOperatorHasPermission("print"));

        // Written by the store writer (a new file renamed into place).
        QJsonObject root = usersRolesRoot();
        QJsonArray users = root.value("users").toArray();
        users.append(QJsonObject{{"name", "lee"}, {"role", "admin"}});
        // value() handed out a copy of the array, so the extended one must be put back into the
        // root.
        root.insert("users", users);
        // Kim never held design. The next two checks show that adding lee, in memory or on disk,
        // does not help while kim is active.
        QVERIFY(!activeOperatorHasPermission("design"));
        QVERIFY(writeUsersRolesRoot(usersRolesStorePath(), root));
        QVERIFY(!activeOperatorHasPermission("design"));
        setActiveSetting("Lee");
        QVERIFY(activeOperatorHasPermission("design"));
        setActiveSetting("kim");
        QVERIFY(!activeOperatorHasPermission("design"));

        QFile::remove(usersRolesStorePath());
        // Reading the root does not bring a removed store back; in the earlier tests it was a
        // permission check that created one.
        QVERIFY(usersRolesRoot().isEmpty());
    }

    void writerStampsTheStoreAndReportsFailures()
    {
        // The writer does not create folders, as the last check here shows, so the test makes this
        // one itself.
        QDir().mkpath(usersRolesDirectoryPath());
        QJsonObject root;
        root.insert(QStringLiteral("users"), QJsonArray());
        root.insert(QStringLiteral("updatedAt"), QStringLiteral("old"));
        // A text version and an old stamp are given so that the writer is seen to replace both,
        // the version by a number.
        root.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
        const QJsonObject before = root;
        QVERIFY(writeUsersRolesRoot(usersRolesStorePath(), root));
        // The writer stamps its own copy, so the caller's object still holds the old values.
        QCOMPARE(root, before);
        QCOMPARE(jq({"-r", ".format, (.schemaVersion|type), (.updatedAt != \"old\")", usersRolesStorePath()}),
                 QStringLiteral("ORVO_USERS_ROLES\nnumber\ntrue"));
        // A single entry means no temporary file was left beside the store.
        QCOMPARE(QDir(usersRolesDirectoryPath()).entryList(QDir::Files), QStringList{"users.json"});

        // The commit cannot replace a folder: false, and nothing half-written stays behind.
        const QString blocked = QDir(usersRolesDirectoryPath()).filePath("blocked.json");
        QVERIFY(QDir().mkpath(blocked));
        QVERIFY(!writeUsersRolesRoot(blocked, root));
        QVERIFY(QFileInfo(blocked).isDir());
        QCOMPARE(QDir(usersRolesDirectoryPath()).entryList(QDir::Files), QStringList{"users.json"});
        QVERIFY(!writeUsersRolesRoot(QDir(usersRolesDirectoryPath()).filePath("missing/users.json"), root));
    }

    void defaultPermissionSets_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("admin") << "admin" << usersRolesPermissionIds();
        // The capital P shows that roles are matched without regard to case.
        QTest::newRow("Production") << "Production"
                                    << QStringList{"export", "print", "production", "manage-inventory",
                                                   "configure-hotfolders", "rip-output"};
        QTest::newRow("operator") << "operator" << QStringList{"print", "production"};
        QTest::newRow("DESIGNER") << "DESIGNER" << QStringList{"design", "export"};
        QTest::newRow("proof") << "proof" << QStringList{"approve-proof"};
        QTest::newRow("viewer") << "viewer" << QStringList{"design"};
        // An unknown role gets the same single permission as a viewer.
        QTest::newRow("other") << "janitor" << QStringList{"design"};
    }

    void defaultPermissionSets()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, ids);
        QStringList got;
        for (const QJsonValue &v : usersRolesDefaultPermissions(role))
            got << v.toString();
        QCOMPARE(got, ids);
    }

    void auditLinesStayCompact()
    {
        QJsonObject nested;
        // The line break inside the text must be stored escaped, or this one record would span two
        // lines of the log.
        nested.insert("inner", QJsonObject{{"a", QJsonArray{1, 2, QJsonObject{{"b", "line\nbreak"}}}}});
        appendUsersRolesAudit(QStringLiteral("user-updated"), nested);
        appendUsersRolesAudit(QStringLiteral("user-deleted"), QJsonObject{{"name", "x"}});
        const QByteArray audit = readAll(usersRolesAuditPath());
        QCOMPARE(audit.count('\n'), 2);
        QCOMPARE(jq({"-c", ".", usersRolesAuditPath()}).toUtf8() + '\n', audit);
        // The second record has no inner object and adds a null line, so only the first two lines,
        // the decoded text, are compared.
        QCOMPARE(jq({"-r", ".details.inner.a[2].b", usersRolesAuditPath()}).section('\n', 0, 1),
                 QStringLiteral("line\nbreak"));
    }
};

ORVO_TEST_MAIN(TestUsersRoles)
#include "tst_users_roles.moc"
