/*
 * Tests merge sources backed by plugins, from registration with the factory to reading, cloning
 * and failing. A fixture plugin is loaded once through the plugin manager and registered, and most
 * tests then create their source by its id. Two fake plugins living in the test object show what
 * happens when an id is registered twice. Other tests cover a null plugin, both refused by the
 * registry and passed straight to a source.
 */
#include "merge/Factory.h"
#include "merge/PluginDataSource.h"
#include "plugins-api/PluginManager.h"
#include "plugins-api/tests/PluginTestSupport.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

#include <memory>

using namespace vestra::merge;
using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// An in-process data source with one fixed field.
class FakeSource : public IDataSourcePlugin
{
public:
    explicit FakeSource(const QString &value) : mValue(value) {}
    QString id() const override { return "fake"; }
    QString name() const override { return "Fake"; }
    QString version() const override { return "1"; }
    QString type() const override { return "datasource"; }
    bool initialize(PluginContext *) override { return true; }
    void shutdown() override {}
    QStringList capabilities() const override { return {}; }
    bool open(const DataSourceConfig &config) override
    {
        // What the source passed in is kept, so a test can check which plugin was opened and with
        // what.
        lastPath = config.sourcePath;
        lastOptions = config.options;
        return true;
    }
    QStringList fields() const override { return {"v"}; }
    int recordCount() const override { return 1; }
    QMap<QString, QVariant> record(int) const override { return {{"v", mValue}}; }
    QList<QMap<QString, QVariant>> records() const override { return {record(0)}; }

    // Starting values that an open() with an empty configuration would overwrite, so a plugin that
    // was never opened can be told from one opened with nothing.
    QString lastPath = "unset";
    QMap<QString, QVariant> lastOptions{{"unset", true}};

private:
    QString mValue;
};

QList<QMap<QString, QString>> contents(const Merge &merge)
{
    QList<QMap<QString, QString>> list;
    // Appending keeps just the map part of a record and leaves out the selected flag, so
    // comparisons are about field values alone.
    for (const Record &record : merge.recordList())
        list << record;
    return list;
}

} // namespace

class TestPluginDataSource : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    RecordingContext mContext{"ctx"};
    // Declared after the directory and the context, so it is destroyed before them; it was given a
    // pointer to the context.
    std::unique_ptr<PluginManager> mManager;
    // Points to the instance the manager loaded; the test does not delete it.
    IDataSourcePlugin *mPlugin = nullptr;
    // Registered plugins must outlive their registration.
    FakeSource mFirst{"first"};
    FakeSource mSecond{"second"};

private slots:
    // The data-source fixture, loaded as the designer loads it, stays loaded
    // for the whole program as a registered plugin must.
    void initTestCase()
    {
        Factory::init();
        QVERIFY(installFixture(mDir.path(), "good", "good"));
        mManager = std::make_unique<PluginManager>(&mContext);
        auto list = mManager->scanDirectory(QDir(mDir.path()));
        mManager->loadPlugins(list);
        QCOMPARE(list.first().state, PluginManager::Loaded);
        // The instance is first cast across to QObject, because qobject_cast to a plugin interface
        // has to start from one.
        mPlugin = qobject_cast<IDataSourcePlugin *>(dynamic_cast<QObject *>(list.first().instance));
        QVERIFY(mPlugin);
        // The factory turns the void pointer straight back into an IDataSourcePlugin pointer, so
        // exactly that type must go in. A pointer to another base of the same object could hold a
        // different address.
        Factory::registerPluginBackend("plugin:com.orvo.test.good", "Fixture data", Factory::FILE,
                                       static_cast<void *>(mPlugin));
    }

    // Runs before each test, so the events a test sees are its own.
    void init() { clearPluginEvents(); }

    void recordsThroughFactory()
    {
        QCOMPARE(Factory::idToType("plugin:com.orvo.test.good"), Factory::FILE);
        QCOMPARE(Factory::nameToId("Fixture data"), QString("plugin:com.orvo.test.good"));
        std::unique_ptr<Merge> merge(Factory::createMerge("plugin:com.orvo.test.good"));
        QVERIFY(qobject_cast<PluginDataSource *>(merge.get()));
        QCOMPARE(merge->id(), QString("plugin:com.orvo.test.good"));
        // Nothing has been opened yet, so the source knows no fields.
        QVERIFY(merge->keys().isEmpty());
        QCOMPARE(merge->primaryKey(), QString());

        merge->setSource("/data/list.xlsx");
        // Setting the location opens the plugin once, with the path passed on unchanged.
        QCOMPARE(pluginEvents(), QStringList{"ctx: open '/data/list.xlsx'"});
        QCOMPARE(merge->keys(), (QStringList{"name", "count", "when"}));
        QCOMPARE(merge->primaryKey(), QString("name"));
        // Values in their text forms; an empty row is a record of empty
        // fields and does not end the data; keys beyond the fields are kept.
        const QList<QMap<QString, QString>> expected{
            {{"name", "alpha"}, {"count", "42"}, {"when", "2024-02-29"}},
            {{"name", "beta"}, {"count", "-7"}},
            {{"name", ""}, {"count", ""}, {"when", ""}},
            {{"name", "gamma"}, {"extra", "x"}},
        };
        QCOMPARE(contents(*merge), expected);
        QCOMPARE(merge->nSelectedRecords(), 4);

        std::unique_ptr<Merge> copy(merge->clone());
        QVERIFY(qobject_cast<PluginDataSource *>(copy.get()));
        QCOMPARE(copy->id(), merge->id());
        QCOMPARE(copy->source(), QString("/data/list.xlsx"));
        QCOMPARE(copy->keys(), merge->keys());
        // The copy has the fields and records at once, without setSource() being called on it.
        QCOMPARE(contents(*copy), expected);
    }

    void failedOpen()
    {
        std::unique_ptr<Merge> merge(Factory::createMerge("plugin:com.orvo.test.good"));
        QSignalSpy changed(merge.get(), &Merge::sourceChanged);
        merge->setSource("ok");
        QCOMPARE(merge->recordList().size(), 4);
        merge->setSource("fail");
        // A failed read is announced as a change of source too.
        QCOMPARE(changed.size(), 2);
        // Fields and rows are cleared before the plugin is opened, so nothing of the earlier good
        // read is left.
        QVERIFY(merge->keys().isEmpty());
        QVERIFY(merge->recordList().isEmpty());
        QCOMPARE(merge->primaryKey(), QString());
        // This context passes the plugin's error to no host.
        QCOMPARE(merge->readFailure(), Merge::ReadFailure::PluginGaveNoReason);
        QCOMPARE(merge->readError(), QString("the data-source plugin gave no reason"));
        merge->setSource("again");
        // The next good read has to clear the error of the failed one.
        QCOMPARE(merge->readFailure(), Merge::ReadFailure::None);
        QCOMPARE(merge->keys().size(), 3);
        QCOMPARE(merge->recordList().size(), 4);
    }

    void nullPluginRefused()
    {
        MessageCatcher catcher;
        const int names = Factory::nameList().size();
        Factory::registerPluginBackend("plugin:none", "Nothing", Factory::FIXED, nullptr);
        QCOMPARE(catcher.warnings(), QStringList{"Data source 'plugin:none' has no plugin; not registered."});
        // The refusal comes before the backend is registered, so no name without data appears in
        // the list.
        QCOMPARE(Factory::nameList().size(), names);
        QVERIFY(!PluginDataSource::registerPlugin("plugin:none", nullptr));
        QCOMPARE(PluginDataSource::create("plugin:none"), nullptr);
        // The factory still gives a usable source for the refused id, falling back to None.
        std::unique_ptr<Merge> merge(Factory::createMerge("plugin:none"));
        QVERIFY(merge);
        QCOMPARE(merge->id(), QString("None"));
    }

    void nullPluginSourceIsEmpty()
    {
        // The constructor takes a null plugin although the registry does not; open() then returns
        // early and the source stays empty.
        PluginDataSource source("plugin:x", nullptr);
        source.setSource("file");
        QVERIFY(source.recordList().isEmpty());
        QVERIFY(source.keys().isEmpty());
    }

    void registeringTwice()
    {
        // The list of names gets two entries, but the plugin registry holds one plugin per id. The
        // creators look it up when a source is made, so both entries lead to the second plugin.
        Factory::registerPluginBackend("plugin:fake", "Fake data", Factory::FIXED, &mFirst);
        Factory::registerPluginBackend("plugin:fake", "Fake data", Factory::FIXED, &mSecond);
        QCOMPARE(Factory::nameList().count("Fake data"), 2);
        std::unique_ptr<Merge> merge(Factory::createMerge("plugin:fake"));
        // An empty location still opens the plugin, which suits a type that needs no file.
        merge->setSource(QString());
        QCOMPARE(contents(*merge), (QList<QMap<QString, QString>>{{{"v", "second"}}}));
        QCOMPARE(mSecond.lastPath, QString());
        // The source fills in the path alone, so the options arrive empty.
        QVERIFY(mSecond.lastOptions.isEmpty());
        // Still the starting value: the replaced plugin was never opened.
        QCOMPARE(mFirst.lastPath, QString("unset"));
    }
};

ORVO_TEST_MAIN(TestPluginDataSource)
#include "tst_plugindatasource.moc"
