// Times the permission test on a store of 500 operator profiles: one test,
// and the ten tests that every action update asks for. Goal: under 1 ms a test.

#include "services/UsersRoles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace vestra;

namespace {

constexpr int kProfiles = 500;
constexpr int kRounds = 2000;

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // The variables are set before the application object and before any setting is read, so on
    // Linux the QSettings value written further down goes to the temporary directory and not to
    // the user's own configuration.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QCoreApplication app(argc, argv);
    // The default-constructed QSettings below finds its file through the organization and
    // application names, so both must be set before it is used.
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark");

    const QStringList roles = {"admin", "production", "operator", "designer", "proof", "viewer"};
    QJsonArray users;
    for (int i = 0; i < kProfiles; ++i) {
        // The offset of 1 skips "admin". Profile 0 is "production", and profile 499, the active
        // one, gets index 1 + 4 = 5, "viewer".
        const QString role = roles.at(1 + i % 5);
        QJsonObject p;
        // Pads the number to three digits, so profile 7 is "Operator 007".
        p.insert("name", QStringLiteral("Operator %1").arg(i, 3, 10, QLatin1Char('0')));
        p.insert("role", role);
        p.insert("enabled", true);
        p.insert("permissions", usersRolesDefaultPermissions(role));
        p.insert("notes", QStringLiteral("Shift %1, station %2").arg(i % 3).arg(i % 17));
        p.insert("createdAt", "2026-01-01T08:00:00.000Z");
        p.insert("updatedAt", "2026-01-02T08:00:00.000Z");
        users.append(p);
    }
    QJsonObject root;
    root.insert("activeOperator", "operator 499"); // the last profile: a full scan
    root.insert("users", users);
    QDir().mkpath(usersRolesDirectoryPath());
    if (!writeUsersRolesRoot(usersRolesStorePath(), root)) {
        std::fprintf(stderr, "cannot write the store\n");
        return 1;
    }
    std::printf("store: %d profiles, %lld bytes\n", kProfiles,
                static_cast<long long>(QFileInfo(usersRolesStorePath()).size()));

    const QStringList ids = usersRolesPermissionIds();
    // Sums the results of the warm-up and of the three timed loops; printing the sum at the end
    // puts each result to use.
    int granted = 0;
    for (int i = 0; i < 50; ++i) // warm-up
        granted += activeOperatorHasPermission(ids.at(i % ids.size()));

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i)
        granted += activeOperatorHasPermission(ids.at(i % ids.size()));
    // Nanoseconds become milliseconds, then the mean of one call: 500 ms over 2000 rounds is 0.25
    // ms.
    const double perTest = timer.nsecsElapsed() / 1e6 / kRounds;

    timer.restart();
    for (int i = 0; i < kRounds / 10; ++i)
        for (const QString &id : ids)
            granted += activeOperatorHasPermission(id);
    // Divides by the 200 passes and not by the calls, so this is the cost of one pass over the
    // whole id list.
    const double perUpdate = timer.nsecsElapsed() / 1e6 / (kRounds / 10);

    // With the setting naming the operator, as after the Users and Roles dialog.
    QSettings().setValue("UsersRoles/activeOperator", "Operator 499");
    timer.restart();
    for (int i = 0; i < kRounds; ++i)
        granted += activeOperatorHasPermission(ids.at(i % ids.size()));
    const double perTestSetting = timer.nsecsElapsed() / 1e6 / kRounds;

    std::printf("one test: %.3f ms (setting unset), %.3f ms (setting set)\n", perTest, perTestSetting);
    std::printf("ten tests (one action update): %.3f ms\n", perUpdate);
    std::printf("granted %d\n", granted);
    // The time of a full pass is printed but has no part in the verdict or the exit code.
    const bool ok = perTest < 1.0 && perTestSetting < 1.0;
    std::printf("%s: goal under 1 ms a test\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
