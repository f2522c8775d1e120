// Media inventory: one SQLite sync and one refresh of the tool over a
// workspace of 100,000 movement files and 1,000 rolls (goals: 20 s and 10 s).
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_media_inventory [movements] [rolls]

#include "production/InventoryDatabase.h"
#include "production/InventoryFiles.h"
#include "production/MediaInventoryDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

// Checks a large inventory workspace against two time limits: one database sync and one refresh of
// the dialog. It first writes media profiles, rolls and movement files into a temporary workspace,
// with each record pointing at the one before it by id. The sync then runs on the inventory
// folder, and the dialog afterwards reads the same workspace. Both results feed the exit code, so
// the program can serve as a pass or fail check.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int movements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int rolls = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    QTemporaryDir tmp;
    const QString workspace = tmp.path() + QStringLiteral("/ws");
    const QString inventory = vestra::inventoryDir(workspace);
    // Runs before the first write, because the loops below put their files straight into
    // subfolders of the inventory.
    vestra::prepareInventoryFolders(workspace);

    QElapsedTimer timer;
    timer.start();
    for (int m = 0; m < 20; ++m) {
        const QString id = QStringLiteral("media-%1").arg(m);
        vestra::writeInventoryJson(inventory + QStringLiteral("/media/") + id + QStringLiteral(".json"),
                                   {{"format", "ORVO_MEDIA_PROFILE"}, {"mediaId", id}, {"unitCost", 0.5 + m}});
    }
    for (int r = 0; r < rolls; ++r) {
        const QString id = QStringLiteral("roll-%1").arg(r);
        // Each roll refers to one of the 20 media profiles through r % 20, so roll 45 uses
        // media-5. With the default 1,000 rolls the remaining length falls no lower than 39001 mm,
        // well above the 5000 mm reorder threshold.
        vestra::writeInventoryJson(inventory + QStringLiteral("/rolls/") + id + QStringLiteral(".json"),
                                   {{"format", "ORVO_ROLL_STOCK"}, {"rollId", id},
                                    {"mediaId", QStringLiteral("media-%1").arg(r % 20)},
                                    {"initialLengthMm", 50000.0}, {"remainingMm", 40000.0 - r},
                                    {"reorderThresholdMm", 5000.0}});
    }
    const char *queues[] = {"incoming", "done", "error"};
    for (int i = 0; i < movements; ++i) {
        // Padding to six digits gives movement-000007 for 7, so file names sort in numeric order
        // up to 999999.
        const QString id = QStringLiteral("movement-%1").arg(i, 6, 10, QLatin1Char('0'));
        // Every tenth movement goes to error; of the others, even numbers go to incoming and odd
        // ones to done. So 20 lands in error, 4 in incoming and 7 in done, and 100,000 movements
        // split into 10,000, 40,000 and 50,000.
        const char *queue = queues[i % 10 == 0 ? 2 : (i % 2)];
        // The roll is chosen by i % rolls, so the roll count must be at least 1 whenever movements
        // are written.
        QJsonObject movement{{"format", "ORVO_INVENTORY_MOVEMENT"}, {"movementId", id},
                             {"rollId", QStringLiteral("roll-%1").arg(i % rolls)},
                             {"quantity", 100}, {"labelLengthMm", 50.0}, {"gapMm", 3.0},
                             {"setupWasteMm", 120.0}, {"calibrationWasteMm", 80.0},
                             {"remainingBeforeMm", -1.0}, {"reorderThresholdMm", -1.0},
                             {"createdAt", "2025-03-01T14:05:09.123Z"}};
        vestra::writeInventoryJson(inventory + QStringLiteral("/movements/") + QLatin1String(queue)
                                       + QLatin1Char('/') + id + QStringLiteral(".movement.json"),
                                   movement);
    }
    std::printf("setup: %d movements, %d rolls written in %.1f s\n", movements, rolls,
                timer.elapsed() / 1000.0);

    // Restarted so that writing the files above doesn't count towards the sync goal.
    timer.restart();
    const QStringList errors = vestra::syncInventoryDatabase(inventory);
    const double syncSeconds = timer.elapsed() / 1000.0;
    std::printf("sync: %.2f s (goal 20 s), %lld errors\n", syncSeconds, qlonglong(errors.size()));

    vestra::MediaInventoryDialog dialog;
    // The field is looked up by its object name and used without a check, so the name must match
    // the one set in the dialog. Setting the path and showing the dialog happen before the timer
    // restarts.
    dialog.findChild<QLineEdit *>(QStringLiteral("workspaceEdit"))->setText(workspace);
    dialog.show();
    timer.restart();
    dialog.refreshInventoryView();
    // Handles the events the refresh has queued, such as repaints, so they fall inside the
    // measured time.
    app.processEvents();
    const double refreshSeconds = timer.elapsed() / 1000.0;
    std::printf("refresh: %.2f s (goal 10 s)\n", refreshSeconds);
    // Returns 0 only if the sync reported no errors and both times are within their goals; a sync
    // of 20.5 s gives 1 even with no errors.
    return errors.isEmpty() && syncSeconds <= 20 && refreshSeconds <= 10 ? 0 : 1;
}
