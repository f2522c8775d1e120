// Refreshes the Users & Roles audit table over a log of 1,000,000 records:
// with an empty filter (goal: under 1 s) and with a filter that matches nothing.
// Run: bench_users_roles_audit [records]

#include "shell/UsersRolesDialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

using namespace vestra;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0, which gives an empty log and an expected count of 0
    // rows.
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    QTemporaryDir tmp;
    const QString path = tmp.filePath("audit.jsonl");
    {
        // The inner block destroys the file object, which flushes and closes the log before its
        // size is taken and the audit code reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const char *actions[] = {"permission-denied", "user-updated", "active-operator-changed"};
        for (int i = 0; i < records; ++i) {
            QJsonObject details{{"operator", QStringLiteral("Operator %1").arg(i % 40)},
                                {"permission", "design"},
                                {"actionLabel", "Undo"}};
            // Days run from 01 to 28 and milliseconds from 000 to 999, so the stamps are valid but
            // not in time order: record 29 gets day 02 and .029.
            QJsonObject record{{"timestamp", QStringLiteral("2026-12-%1T08:00:00.%2Z")
                                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                                 .arg(i % 1000, 3, 10, QLatin1Char('0'))},
                               {"activeOperator", "Maria"},
                               {"action", actions[i % 3]},
                               {"details", details}};
            // Compact JSON has no line breaks of its own, so the added newline leaves exactly one
            // record on each line.
            file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
        }
    }
    std::printf("log: %d records, %lld bytes\n", records,
                static_cast<long long>(QFileInfo(path).size()));

    QElapsedTimer timer;
    timer.start();
    // The temporary row list is freed at the end of this statement, so the measured time includes
    // its destruction.
    const int shown = usersRolesAuditRows(path, QString()).size();
    const double emptyMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    // No record written above contains this text, so the expected count is 0.
    const int none = usersRolesAuditRows(path, QStringLiteral("no-such-operator")).size();
    const double noMatchMs = timer.nsecsElapsed() / 1e6;

    std::printf("empty filter: %d rows in %.1f ms\n", shown, emptyMs);
    std::printf("filter matching nothing: %d rows in %.1f ms\n", none, noMatchMs);
    // Expects 500 rows, or the whole log when it is shorter: 200 records must give 200 rows. The
    // time of the second filter is only reported.
    const bool ok = emptyMs < 1000.0 && shown == qMin(records, 500);
    std::printf("%s: goal under 1 s with an empty filter\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
