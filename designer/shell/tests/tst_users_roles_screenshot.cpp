// One real-display screenshot of the Users & Roles dialog with four profiles
// and a few audit records, drawn on an X server started through xvfb-run.

#include "shell/ModernStyle.h"
#include "shell/UsersRoles.h"
#include "shell/UsersRolesDialog.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <cstdlib>

using namespace vestra;

namespace {

// This environment variable tells the two runs of the one executable apart: main() finds it unset
// in the outer run and set in the run under xvfb-run. Without it the inner run would start
// xvfb-run again, and so on without end.
const char *const kChildMarker = "ORVO_USERS_ROLES_SCREENSHOT_CHILD";

// The child saves to this path and the parent checks it, so both must get it from here.
QString screenshotPath()
{
    return QStringLiteral(ORVO_BINARY_DIR "/designer-users-roles.png");
}

} // namespace

// Runs in the child process only; its failures reach the parent as the exit code and the captured
// output.
class UsersRolesScreenshotChild : public QObject
{
    Q_OBJECT

private slots:
    void dialogWithFourProfiles()
    {
        // Another platform plugin could also produce a picture, but not one drawn through an X
        // server.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QDir().mkpath(usersRolesDirectoryPath());
        auto profile = [](const char *name, const char *role, bool enabled, const char *notes) {
            return QJsonObject{{"name", name}, {"role", role}, {"enabled", enabled},
                               {"permissions", usersRolesDefaultPermissions(role)},
                               {"notes", notes}, {"createdAt", "2026-12-01T08:00:00.000Z"}};
        };
        const QJsonObject store{
            {"activeOperator", "Maria Keller"},
            {"users", QJsonArray{profile("Maria Keller", "admin", true, "Shift lead"),
                                 profile("Tom Berger", "production", true, "Press 2"),
                                 profile("Lena Wolf", "designer", true, ""),
                                 profile("Jonas Brandt", "proof", false, "On leave")}}};
        QVERIFY(writeUsersRolesRoot(usersRolesStorePath(), store));
        // A default-constructed QSettings finds its storage by the organization and application
        // names, which main() sets before the test runs.
        QSettings().setValue("UsersRoles/activeOperator", "Maria Keller");
        // Positions count from zero, so at(2) is Lena Wolf; the last record below uses at(0),
        // Maria Keller.
        appendUsersRolesAudit("user-created", store.value("users").toArray().at(2).toObject());
        appendUsersRolesAudit("permission-denied", {{"operator", "Tom Berger"},
                                                    {"permission", "design"},
                                                    {"actionLabel", "Undo"}});
        appendUsersRolesAudit("active-operator-changed",
                              store.value("users").toArray().at(0).toObject());

        UsersRolesDialog dialog(usersRolesRoot());
        dialog.refreshUsersRolesTable();
        dialog.refreshUsersRolesAudit();
        QCOMPARE(dialog.profilesTable()->rowCount(), 4);
        // One row for each append above, so the audit store has to be empty when the test starts.
        QCOMPARE(dialog.auditTable()->rowCount(), 3);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(200);
        // Removed first, so that a failed save can't leave an older picture for the parent to
        // accept.
        QFile::remove(screenshotPath());
        QVERIFY(dialog.grab().save(screenshotPath(), "PNG"));
    }
};

class TestUsersRolesScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void screenshotUnderXvfb()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildMarker, "1");
        env.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        // "-a" lets xvfb-run pick a free display number. The 1400 x 1000 screen leaves room for
        // the 1120 x 760 dialog that is checked below.
        p.start("xvfb-run", {"-a", "-s", "-screen 0 1400x1000x24",
                             QCoreApplication::applicationFilePath()});
        QVERIFY2(p.waitForStarted(), "xvfb-run is missing (Debian package xvfb)");
        QVERIFY(p.waitForFinished(120000));
        const QByteArray output = p.readAll();
        // QTest::qExec() returns the number of failed tests, so any failure in the child gives a
        // nonzero code here.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, output.constData());

        QProcess check;
        check.start("pngcheck", {screenshotPath()});
        QVERIFY(check.waitForFinished(10000));
        QVERIFY2(check.exitCode() == 0, check.readAll().constData());
        QCOMPARE(QImage(screenshotPath()).size(), QSize(1120, 760));
    }
};

int main(int argc, char *argv[])
{
    // Declared first, so it is destroyed after the application object and the test.
    orvo::test::TestEnvironment environment;
    const bool child = qEnvironmentVariableIsSet(kChildMarker);
    // QApplication picks its platform plugin while it is constructed, so the variable has to be
    // set before that.
    if (child)
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark");
    if (child) {
        QIcon::setThemeName("vestra-flat");
        ModernStyle::apply(app);
        UsersRolesScreenshotChild test;
        return QTest::qExec(&test, argc, argv);
    }
    TestUsersRolesScreenshot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_users_roles_screenshot.moc"
