// Data-source plugins offered to the merge-source factory: the source type
// from capabilities, the once-per-process registration over the plugin
// folders, and registered sources that outlive a command's own manager.

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Settings.h"
#include "plugins-api/PluginManager.h"
#include "plugins-api/tests/PluginTestSupport.h"
#include "shell/DataSourcePluginHost.h"
#include "shell/MainWindow.h"
#include "tests/support/TestMain.h"
#include "views/MergeView.h"

#include <QComboBox>
#include <QJsonArray>
#include <QStandardPaths>

using namespace vestra;

namespace {

// The factory knows a plugin source by its manifest id behind a "plugin:" prefix;
// loadPluginObjectById() further down takes the same id without that prefix.
const QString kExcelId = QStringLiteral("plugin:com.orvo.plugins.datasource.excel");
// ORVO_SOURCE_DIR has to be a string literal, because it is joined to the rest of the path by
// literal concatenation.
const QString kWorkbook = QStringLiteral(ORVO_SOURCE_DIR "/plugins/datasource_excel/tests/data/people.xlsx");

// Keeps record order and duplicates, so comparing the result checks the order of the rows as well
// as their content.
QStringList namesOf(const merge::Merge &merge, const QString &field)
{
    QStringList out;
    for (const merge::Record &record : merge.recordList())
        out << record.value(field);
    return out;
}

} // namespace

// The slots run in the order they are declared and share one process-wide factory.
// registrationOncePerProcess() fills it from the plugin folders, and
// registeredSourcesReadRecords() then creates its sources from what was left there, so the last
// test cannot run alone and the order must stay.
class TestDataSourceRegistration : public QObject
{
    Q_OBJECT

private slots:
    // The names are set first because the per-user data folder, where the fixtures are installed
    // later, is derived from them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        merge::Factory::init();
    }

    // One matching entry is enough for type 1: {"fixture", "sql"} gives 1. Entries are compared
    // whole and with their case, so "SQL" and "nosql" both fall through to 2, as does an empty
    // list.
    void sourceType_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<int>("type");
        QTest::newRow("spreadsheet") << QStringList{"xlsx", "excel", "tabular", "datasource"} << 2;
        QTest::newRow("sql") << QStringList{"fixture", "sql"} << 1;
        QTest::newRow("odbc") << QStringList{"odbc"} << 1;
        QTest::newRow("sql-server") << QStringList{"sql-server"} << 1;
        QTest::newRow("case counts") << QStringList{"SQL", "Odbc"} << 2;
        QTest::newRow("whole entries only") << QStringList{"nosql", "sql server"} << 2;
        QTest::newRow("none") << QStringList{} << 2;
    }

    void sourceType()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(int, type);
        QCOMPARE(int(dataSourceTypeForCapabilities(capabilities)), type);
    }

    void registrationOncePerProcess()
    {
        // The per-user plugin folder: a data source that needs no file, a
        // plugin of another type, and one named a data source without the
        // interface.
        const QString userPlugins =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/plugins");
        // Were the folder not searched, the fixtures below would go unseen and the later checks
        // would fail for a misleading reason.
        QVERIFY(pluginSearchPaths().contains(userPlugins));
        QJsonObject sql = orvo::test::fixtureManifest("good");
        sql["id"] = "com.orvo.test.sqlsource";
        sql["name"] = "Fixture SQL";
        sql["capabilities"] = QJsonArray{"fixture", "sql"};
        QVERIFY(orvo::test::installFixture(userPlugins, "sqlsource", "good", sql));
        QVERIFY(orvo::test::installFixture(userPlugins, "profile", "base"));
        // Only id and type differ from the base manifest; the library behind it stays the base
        // fixture, so the claim in the manifest is all that speaks for it.
        QJsonObject fake = orvo::test::fixtureManifest("base");
        fake["id"] = "com.orvo.test.fakesource";
        fake["type"] = "datasource";
        QVERIFY(orvo::test::installFixture(userPlugins, "fakesource", "base", fake));

        // Taken before registration, so the count below does not depend on how many sources are
        // built in.
        const QStringList namesBefore = merge::Factory::nameList();
        // No earlier slot may have registered the plugins, or the first call would go untested.
        QVERIFY(!dataSourcePluginHost());
        registerDataSourcePluginsOnce();
        DataSourcePluginHost *host = dataSourcePluginHost();
        QVERIFY(host);

        QCOMPARE(merge::Factory::idToName(kExcelId), QString("Excel Data Source"));
        QCOMPARE(merge::Factory::idToType(kExcelId), merge::Factory::FILE);
        QCOMPARE(merge::Factory::idToName("plugin:com.orvo.test.sqlsource"), QString("Fixture SQL"));
        QCOMPARE(merge::Factory::idToType("plugin:com.orvo.test.sqlsource"), merge::Factory::FIXED);

        // Loaded, but not data sources.
        QStringList loaded;
        // Loading and registering are separate outcomes: both fixtures are in the manager's list,
        // yet their ids give NONE.
        for (const auto &info : host->manager().loadedPlugins())
            loaded << info.manifest.id;
        QVERIFY(loaded.contains("com.orvo.test.base"));
        QVERIFY(loaded.contains("com.orvo.test.fakesource"));
        QCOMPARE(merge::Factory::idToType("plugin:com.orvo.test.base"), merge::Factory::NONE);
        QCOMPARE(merge::Factory::idToType("plugin:com.orvo.test.fakesource"), merge::Factory::NONE);

        const QStringList names = merge::Factory::nameList();
        // Four plugins are of interest here, but just the workbook source and the SQL fixture add
        // a name.
        QCOMPARE(names.size(), namesBefore.size() + 2);
        QCOMPARE(names.count("Excel Data Source"), 1);

        // Again, and in two main windows: nothing more is registered.
        registerDataSourcePluginsOnce();
        QCOMPARE(dataSourcePluginHost(), host);
        {
            // Both windows are alive together and end with this block; the comparison after it
            // shows that closing them takes no source out of the factory.
            MainWindow first;
            MainWindow second;
            QCOMPARE(merge::Factory::nameList(), names);
            for (MainWindow *window : {&first, &second}) {
                QComboBox *combo = window->findChild<MergeView *>()->formatCombo;
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
                QCOMPARE(items, names);
            }
        }
        QCOMPARE(merge::Factory::nameList(), names);
    }

    void registeredSourcesReadRecords()
    {
        // Fails at once if the registration test has not run before.
        QVERIFY(dataSourcePluginHost());
        std::unique_ptr<merge::Merge> fixed(merge::Factory::createMerge("plugin:com.orvo.test.sqlsource"));
        QCOMPARE(fixed->id(), QString("plugin:com.orvo.test.sqlsource"));
        // The text names no file; a FIXED source must deliver its four records regardless.
        fixed->setSource("anything");
        QCOMPARE(fixed->recordList().size(), 4);
        QCOMPARE(fixed->keys(), (QStringList{"name", "count", "when"}));

        std::unique_ptr<merge::Merge> excel(merge::Factory::createMerge(kExcelId));
        excel->setSource(kWorkbook);
        QCOMPARE(namesOf(*excel, "Name"), (QStringList{"Widget", "Gadget, big"}));

        // A command loads the same library with a manager of its own and lets
        // it go: the registered plugin stays loaded and initialised.
        {
            // Declared in this order so that the manager is destroyed first, while the context and
            // logger it was given still exist.
            MainWindowExportLogger logger;
            MainWindowPluginContext context(&logger);
            orvo::plugins::PluginManager manager(&context);
            QVERIFY(loadPluginObjectById(manager, "com.orvo.plugins.datasource.excel"));
        }
        // Goes back into the plugin's code after the other manager has gone, which would fail had
        // that manager shut the library down.
        excel->reloadSource();
        QCOMPARE(namesOf(*excel, "Name"), (QStringList{"Widget", "Gadget, big"}));
        std::unique_ptr<merge::Merge> again(merge::Factory::createMerge(kExcelId));
        again->setSource(kWorkbook);
        QCOMPARE(again->recordList().size(), 2);
        QCOMPARE(again->recordList().at(1).value("Qty"), QString("10"));
    }
};

// The moc include below is required because the Q_OBJECT class is declared in a .cpp file; without
// it the meta-object code is not built in.
ORVO_TEST_MAIN(TestDataSourceRegistration)
#include "tst_datasource_registration.moc"
