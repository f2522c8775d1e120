// Reads arbitrary bytes as the operators store ("users.json"), as an import
// file and as the audit log. The gate may grant a permission only to an
// enabled profile named by the active operator; an accepted import holds
// unique named profiles of known roles and permissions, names one of them
// active, and reads back unchanged once written.
#include "FuzzInit.h"
#include "services/UsersRoles.h"
#include "shell/UsersRolesDialog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

const QStringList kRoles{"admin", "production", "operator", "designer", "proof", "viewer"};

// The profile the gate looks at for `name`: the first whose name matches
// ignoring case.
QJsonObject profileOf(const QJsonObject &store, const QString &name)
{
    for (const QJsonValue &entry : store.value(QStringLiteral("users")).toArray()) {
        const QJsonObject profile = entry.toObject();
        const QJsonValue n = profile.value(QStringLiteral("name"));
        if (n.isString() && n.toString().compare(name, Qt::CaseInsensitive) == 0)
            return profile;
    }
    return {};
}

void checkGate(const QJsonObject &store)
{
    using namespace vestra;
    const QString active = store.value(QStringLiteral("activeOperator")).toString();
    const QJsonObject profile = profileOf(store, active);
    // Two permissions: one of the "viewer" default set and one that only
    // an administrator or a profile listing it holds. Each test reads the
    // settings and the store afresh, which is what makes a run slow.
    for (const QString &permission : {QStringLiteral("design"), QStringLiteral("manage-users")}) {
        if (!activeOperatorHasPermission(permission))
            continue;
        if (active.isEmpty() || profile.isEmpty()
            || profile.value(QStringLiteral("enabled")) == QJsonValue(false))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The per-user folders live in a scratch home of their own.
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qunsetenv("USER");
    orvo::fuzz::initCoreFuzzer(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
    QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
    QDir().mkpath(vestra::usersRolesDirectoryPath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace vestra;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The store as it is read for every permission test.
    if (!writeBytes(usersRolesStorePath(), bytes))
        return 0;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonObject root = usersRolesRoot();
    if (root != (doc.isObject() ? doc.object() : QJsonObject()))
        __builtin_trap();
    checkGate(root);

    // The same bytes as an import file.
    const UsersRolesImportResult imported = usersRolesImportedStore(bytes);
    if (imported.error.isEmpty()) {
        const QJsonArray users = imported.store.value(QStringLiteral("users")).toArray();
        if (users.isEmpty())
            __builtin_trap();
        QSet<QString> names;
        for (const QJsonValue &entry : users) {
            const QJsonObject profile = entry.toObject();
            const QString name = profile.value(QStringLiteral("name")).toString();
            if (name.isEmpty() || name != name.trimmed() || names.contains(name.toLower()))
                __builtin_trap();
            names.insert(name.toLower());
            if (!kRoles.contains(profile.value(QStringLiteral("role")).toString()))
                __builtin_trap();
            for (const QJsonValue &p : profile.value(QStringLiteral("permissions")).toArray())
                if (!usersRolesPermissionIds().contains(p.toString()))
                    __builtin_trap();
        }
        const QString active = imported.store.value(QStringLiteral("activeOperator")).toString();
        if (profileOf(imported.store, active).isEmpty())
            __builtin_trap();
        if (writeUsersRolesRoot(usersRolesStorePath(), imported.store)) {
            const QJsonObject reread = usersRolesRoot();
            if (reread.value(QStringLiteral("users")) != imported.store.value(QStringLiteral("users")))
                __builtin_trap();
            checkGate(reread);
        }
    }

    // The same bytes as the audit log, read newest first.
    const QString audit = usersRolesAuditPath();
    if (writeBytes(audit, bytes) && usersRolesAuditRows(audit, QStringLiteral("a"), 50).size() > 50)
        __builtin_trap();
    return 0;
}
