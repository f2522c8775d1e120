/*
 * Loads seven built plugins one at a time through the plugin manager and compares what the running
 * code reports with what its plugin.json declares. It also checks the log lines written at start
 * and shutdown. `PluginHost` loads the plugin in its constructor, and the log lines land in an
 * event list that outlives a single host, so the list has to be cleared before each step whose
 * output is compared.
 */
#include "plugins/automation_common/tests/AutomationTestSupport.h"
#include "tests/support/TestMain.h"

using namespace orvo::plugins;
using namespace orvo::test;

class TestAutomationFrame : public QObject
{
    Q_OBJECT

private slots:
    // Each row describes one plugin. `folder` gives both the plugin directory and the library file
    // names, and `logName` is the common start of the two log lines. Capabilities have two columns
    // because the running plugin may report more than its manifest lists, as the "hotfolder" and
    // "rest" rows do.
    void identityAndManifest_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("automationType");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QStringList>("manifestCapabilities");
        QTest::addColumn<QString>("license");
        QTest::addColumn<bool>("hasDependencies");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("logName");

        // The manifest carries the first five entries, "hot-folder" to "archive-error". The retry,
        // reprint and log capabilities are reported by the code alone, so new entries added before
        // the sixth would shift the `mid(0, 5)` cut.
        const QStringList hot{"hot-folder", "job-json", "file-print-job", "archive-done", "archive-error",
                              "retry-queue", "reprint-queue", "production-log"};
        QTest::newRow("hotfolder") << "automation_hotfolder" << "com.orvo.plugins.automation.hotfolder"
                                   << "Hot Folder Automation" << "hotfolder" << hot << hot.mid(0, 5)
                                   << "GPL-3.0-or-later" << false
                                   << "Hot folder automation plugin for incoming ORVO job files."
                                   << "Hot folder automation plugin";
        const QStringList rest{"rest-api", "api-request", "automation-job", "automation-preview", "job-json",
                               "archive-done", "archive-error"};
        QStringList restManifest = rest;
        // Only the running plugin reports "automation-preview", so the manifest is expected to
        // list six of the seven capabilities, in the same order.
        restManifest.removeAll("automation-preview");
        QTest::newRow("rest") << "automation_rest_api" << "com.orvo.plugins.automation.rest_api"
                              << "REST API Automation" << "rest_api" << rest << restManifest
                              << "GPL-3.0-or-later" << false
                              << "REST API automation contract plugin for validating automation job submission requests."
                              << "REST API automation plugin";
        const QStringList webhook{"webhook", "webhook-event", "automation-job", "job-json", "archive-done",
                                  "archive-error"};
        QTest::newRow("webhook") << "automation_webhook" << "com.orvo.plugins.automation.webhook"
                                 << "Webhook Automation" << "webhook" << webhook << webhook << "GPL-3.0-or-later"
                                 << false << "Webhook automation plugin for validating ORVO automation job events."
                                 << "Webhook automation plugin";
        // The two production rows, this one and "inventory", differ from the others in three ways:
        // the license text is "GPLv3", the automation type is hyphenated, and the manifest has a
        // "dependencies" key. Their general type is still "automation".
        const QStringList queue{"production-queue", "hotfolder-audit", "labelserver-audit", "print-spool-audit",
                                "stale-job-detection", "scheduled-job-audit", "logs-jsonl"};
        QTest::newRow("queue") << "production_queue" << "com.orvo.plugins.production.queue"
                               << "Production Queue Audit" << "production-queue" << queue << queue << "GPLv3"
                               << true
                               << "Audits Label Server and hotfolder production queues, scheduled waiting jobs, "
                                  "stale processing jobs, error queues, retry/reprint folders and JSONL production logs."
                               << "Production queue audit plugin";
        const QStringList cli{"cli", "job-json", "automation-job", "print-command"};
        QTest::newRow("cli") << "automation_cli" << "com.orvo.plugins.automation.cli" << "CLI Automation" << "cli"
                             << cli << cli << "GPL-3.0-or-later" << false
                             << "CLI automation plugin for validating and executing ORVO automation job files."
                             << "CLI automation plugin";
        const QStringList csv{"watch-csv", "hot-folder", "automation-job", "bartender-csv", "archive-done",
                              "archive-error"};
        QTest::newRow("csv") << "automation_watch_csv" << "com.orvo.plugins.automation.watch_csv"
                             << "CSV Watch Automation" << "watch_csv" << csv << csv << "GPL-3.0-or-later" << false
                             << "Watched CSV automation plugin for converting BarTender-style CSV drops into ORVO "
                                "automation jobs."
                             << "CSV watch automation plugin";
        const QStringList inventory{"inventory", "media-stock", "roll-consumption", "reorder-alerts",
                                    "production-costing", "inventory-json", "inventory-sqlite"};
        QTest::newRow("inventory") << "production_inventory" << "com.orvo.plugins.production.inventory"
                                   << "Production Inventory" << "production-inventory" << inventory << inventory
                                   << "GPLv3" << true
                                   << "Tracks roll/media consumption for short-run label production, estimates "
                                      "consumed length per job and raises reorder alerts."
                                   << "Production inventory plugin";
    }
    void identityAndManifest()
    {
        QFETCH(QString, folder);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, automationType);
        QFETCH(QStringList, capabilities);
        QFETCH(QStringList, manifestCapabilities);
        QFETCH(QString, license);
        QFETCH(bool, hasDependencies);
        QFETCH(QString, description);
        QFETCH(QString, logName);

        // Must come before the host is built, because loading already writes the start line.
        clearPluginEvents();
        PluginHost host(id);
        // `plugin()` stays null when no manifest in the build's plugin folder carries this id, so
        // every later check depends on this one.
        QVERIFY2(host.plugin(), qPrintable(host.info().error));
        // Comparing the whole list also proves that loading logs exactly one line, for example
        // "host: CLI automation plugin initialized."
        QCOMPARE(pluginEvents(), QStringList{"host: " + logName + " initialized."});
        IAutomationPlugin *plugin = host.automation();
        QVERIFY(plugin);
        QCOMPARE(plugin->id(), id);
        QCOMPARE(plugin->name(), name);
        QCOMPARE(plugin->version(), QString("1.0.0"));
        QCOMPARE(plugin->type(), QString("automation"));
        QCOMPARE(plugin->automationType(), automationType);
        QCOMPARE(plugin->capabilities(), capabilities);
        // The plugin is reached through an interface pointer, so a `dynamic_cast` is needed to get
        // to its `QObject` side. `qobject_cast` finds an interface by its identifier string, which
        // is why the identifiers are checked as text here: a changed one would break the cast in
        // `automation()`.
        QObject *object = dynamic_cast<QObject *>(host.plugin());
        QVERIFY(object->qt_metacast(ORVO_IPLUGIN_IID));
        QVERIFY(object->qt_metacast(ORVO_IAUTOMATIONPLUGIN_IID));
        QVERIFY(object->qt_metacast("orvo::plugins::IAutomationPlugin"));

        const PluginManifest &manifest = host.info().manifest;
        QCOMPARE(QFileInfo(host.info().directory.absolutePath()).fileName(), folder);
        QCOMPARE(manifest.name, name);
        QCOMPARE(manifest.version, QString("1.0.0"));
        QCOMPARE(manifest.type, QString("automation"));
        QCOMPARE(manifest.vendor, QString("ORVO"));
        QCOMPARE(manifest.apiVersion, QString("1.0"));
        QCOMPARE(manifest.license, license);
        QCOMPARE(manifest.description, description);
        QCOMPARE(manifest.platforms, (QStringList{"linux", "macos", "windows"}));
        QCOMPARE(manifest.capabilities, manifestCapabilities);
        // For "automation_cli" this gives "orvo_plugin_automation_cli": Linux and macOS put "lib"
        // in front and add ".so" or ".dylib", while Windows uses the bare name with ".dll".
        const QString deliverable = "orvo_plugin_" + folder;
        QCOMPARE(manifest.binary.value("linux"), "lib" + deliverable + ".so");
        QCOMPARE(manifest.binary.value("macos"), "lib" + deliverable + ".dylib");
        QCOMPARE(manifest.binary.value("windows"), deliverable + ".dll");
        // Reads the raw file because the check is about whether the key is present at all. Where
        // it is expected, it must hold an empty array.
        const QJsonObject raw = readJsonFile(host.info().directory.filePath("plugin.json"));
        QCOMPARE(raw.contains("dependencies"), hasDependencies);
        if (hasDependencies)
            QVERIFY(raw.value("dependencies").isArray() && raw.value("dependencies").toArray().isEmpty());

        // Without a context nothing is logged, and the start still succeeds.
        clearPluginEvents();
        plugin->shutdown();
        QCOMPARE(pluginEvents(), QStringList{"host: " + logName + " shut down."});
        clearPluginEvents();
        // Starting again with a null context must also drop the earlier one. If the plugin still
        // used it, "host: ..." lines would show up in the final comparison.
        QVERIFY(plugin->initialize(nullptr));
        plugin->shutdown();
        // The host gives up its manager and its pointer here, so `plugin` must not be used after
        // this line.
        host.unload();
        QCOMPARE(pluginEvents(), QStringList());
    }

    // Covers a context that exists but offers no logger, unlike the null context above. The load
    // must still succeed, and the events are compared after unloading so that both the start and
    // the shutdown are covered.
    void contextWithoutLoggerLogsNothing()
    {
        clearPluginEvents();
        PluginHost host("com.orvo.plugins.automation.cli", false);
        QVERIFY(host.plugin());
        host.unload();
        QCOMPARE(pluginEvents(), QStringList());
    }
};

ORVO_TEST_MAIN(TestAutomationFrame)
#include "tst_automation_frame.moc"
