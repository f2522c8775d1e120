// Production queue audit: one audit of a workspace of 10,000 job files by the
// build's queue plugin plus the fill of the dialog (goal 3 s), then single
// keystrokes in the job search field (goal 200 ms each).
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_production_queue_audit [jobs]

#include "plugins-api/PluginManager.h"
#include "production/ProductionQueueAuditDialog.h"
#include "services/PluginCommandFrame.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

// Fills a temporary workspace with job files, loads the queue plugin, and opens the audit dialog
// on that workspace. It times one audit with its table fill, then ten changes of the search text,
// then a refresh. The exit code is 0 when the audit and the slowest keystroke meet their goals, 2
// when one does not, and 1 when the plugin is not found.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int jobs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir tmp;
    const QString ws = tmp.path() + QStringLiteral("/ws");

    QElapsedTimer timer;
    timer.start();
    // The order matters: the loop below picks the folder by i % 8 and treats indexes 4 and 5 as
    // the print spool, with another file name and job format.
    const char *folders[] = {"automation/incoming", "automation/done", "automation/error", "automation/hold",
                             "print-spool/incoming", "print-spool/done", "incoming", "automation/processing"};
    for (const char *folder : folders)
        QDir().mkpath(ws + QLatin1Char('/') + QLatin1String(folder));
    for (int i = 0; i < jobs; ++i) {
        // Job 12 gives 12 % 8 = 4, so it becomes print-spool/incoming/order-00012.pdf.job.json;
        // job 8 gives 0 and becomes automation/incoming/order-00008.json.
        const int queue = i % 8;
        const bool spool = queue == 4 || queue == 5;
        const QString name = QStringLiteral("order-%1").arg(i, 5, 10, QLatin1Char('0'))
            + (spool ? QStringLiteral(".pdf.job.json") : QStringLiteral(".json"));
        QJsonObject job{{"format", spool ? "ORVO_FILE_PRINT_JOB" : "ORVO_AUTOMATION_JOB"},
                        {"jobId", QStringLiteral("job-%1").arg(i)},
                        {"printer", QStringLiteral("Printer %1").arg(i % 7)},
                        {"template", "/labels/product.qmlabel"},
                        {"quantity", 100 + i},
                        {"data", QJsonArray{QJsonObject{{"sku", QStringLiteral("SKU-%1").arg(i)}}}}};
        // Every fifth job is scheduled far in the future, so the audit also meets jobs that are
        // not yet due.
        if (i % 5 == 0)
            job.insert("scheduledAt", "2099-01-01T08:00:00.000Z");
        if (spool)
            job.insert("dispatchStatus", "ready-for-rip");
        QFile file(ws + QLatin1Char('/') + QLatin1String(folders[queue]) + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(job).toJson());
    }
    std::printf("setup: %d job files written in %.1f s\n", jobs, timer.elapsed() / 1000.0);

    vestra::MainWindowExportLogger logger;
    vestra::MainWindowPluginContext context(&logger);
    // Declared before the dialog and so destroyed after it: the dialog is given a plugin object
    // that was loaded through this manager.
    orvo::plugins::PluginManager manager(&context);
    QObject *object = vestra::loadPluginObjectById(manager, QStringLiteral("com.orvo.plugins.production.queue"));
    auto *plugin = object ? qobject_cast<orvo::plugins::IAutomationPlugin *>(object) : nullptr;
    if (!plugin) {
        std::printf("the production queue plugin was not found\n");
        return 1;
    }

    vestra::ProductionQueueAuditDialog dialog(ws, plugin, nullptr);
    // Shown and laid out before the timer starts, so that opening the window is not counted as
    // audit time.
    dialog.show();
    QCoreApplication::processEvents();

    timer.restart();
    orvo::plugins::AutomationResult result;
    plugin->prepareWorkspace(ws, result);
    // Read between the two steps: the first figure is the plugin's work alone, and totalMs -
    // auditMs is the fill with the events that follow it.
    const qint64 auditMs = timer.elapsed();
    dialog.fillProductionQueueAudit(result);
    QCoreApplication::processEvents();
    const qint64 totalMs = timer.elapsed();
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("jobsTable"));
    std::printf("audit %lld ms + fill %lld ms = %lld ms for %d rows (goal 3000 ms)\n", auditMs, totalMs - auditMs,
                totalMs, table->rowCount());

    // Keystrokes: narrowing, a word that hides every row, and back to all.
    auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("jobSearch"));
    qint64 worst = 0;
    // Sets the search text as one edit and handles the events it causes before reading the clock,
    // so filtering and repainting are both counted. The visible rows are counted only after the
    // time is taken.
    auto keystroke = [&](const QString &text) {
        timer.restart();
        search->setText(text);
        QCoreApplication::processEvents();
        const qint64 ms = timer.elapsed();
        worst = std::max(worst, ms);
        int shown = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            shown += table->isRowHidden(r) ? 0 : 1;
        std::printf("  search \"%s\": %lld ms, %d rows shown\n", qPrintable(text), ms, shown);
    };
    // With the default 10,000 jobs the names run from order-00000 to order-09999: "order-0" occurs
    // in all of them and "order-01" in 1,000. Returning from "order-01x" to "order-01", and from a
    // word to the empty string, also times rows coming back.
    for (const QString &text : {QStringLiteral("o"), QStringLiteral("or"), QStringLiteral("order-0"),
                                QStringLiteral("order-01"), QStringLiteral("order-01x"), QStringLiteral("order-01"),
                                QString(), QStringLiteral("printer 3"), QStringLiteral("zzz"), QString()})
        keystroke(text);
    std::printf("slowest keystroke %lld ms (goal 200 ms)\n", worst);

    // Printed for information; the refresh does not affect the exit code.
    timer.restart();
    dialog.refreshProductionQueueAudit();
    QCoreApplication::processEvents();
    std::printf("refresh %lld ms\n", timer.elapsed());
    // The audit is judged with its fill, and the keystrokes by the slowest one, so a single slow
    // edit is enough to fail.
    return totalMs <= 3000 && worst <= 200 ? 0 : 2;
}
