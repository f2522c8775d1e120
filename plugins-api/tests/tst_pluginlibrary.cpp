/*
 * Loads the fixture plugin libraries straight through QPluginLoader and checks what a host relies
 * on: metadata that can be read before loading, one shared object per library, casts that accept
 * the right ids and refuse others, and a data source's run from initialize to shutdown. A test
 * names a fixture, turns it into a path with fixtureLibrary and takes the root object from the
 * loader. Plugin activity ends up in one shared event list, which is emptied before a test starts,
 * so an expected list covers that test alone. Plugin pointers must not be used after the library
 * is unloaded.
 */
#include "plugins-api/PluginInterfaces.h"
#include "plugins-api/tests/PluginTestSupport.h"
#include "tests/support/TestMain.h"

#include <QPluginLoader>

using namespace orvo::plugins;
using namespace orvo::test;

// What every plugin library shares: one guarded instance, its manifest as
// embedded metadata, and casts by the kind's class name and ids.
class TestPluginLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a "destroyed" event left
    // by an earlier unload cannot slip into a later comparison.
    void init() { clearPluginEvents(); }

    void embeddedMetadata_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("className");
        QTest::newRow("data source") << "good" << "GoodPlugin";
        QTest::newRow("printer profile") << "base" << "BasePlugin";
    }

    void embeddedMetadata()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, className);
        QPluginLoader loader(fixtureLibrary(fixture));
        // metaData() reads the block embedded in the library file, so neither load() nor
        // instance() is called. The manifest sits under "MetaData", beside the interface id and
        // class name.
        const QJsonObject data = loader.metaData();
        QCOMPARE(data.value("IID").toString(), QString("com.orvo.plugins.IPlugin/1.0"));
        QCOMPARE(data.value("className").toString(), className);
        const QJsonObject manifest = fixtureManifest(fixture);
        QVERIFY(!manifest.isEmpty());
        QCOMPARE(data.value("MetaData").toObject(), manifest);
    }

    void oneGuardedInstance()
    {
        QPluginLoader first(fixtureLibrary("good"));
        // Qt keeps one library behind loaders for the same file. That is why both must return the
        // same object, and why both have to call unload() before the library can go.
        QPluginLoader second(fixtureLibrary("good"));
        QVERIFY(first.load());
        QVERIFY(second.load());
        QObject *object = first.instance();
        QVERIFY(object);
        QCOMPARE(first.instance(), object);
        QCOMPARE(second.instance(), object);
        // Without a parent nothing else owns the object, so the delete below is not followed by a
        // second one.
        QCOMPARE(object->parent(), nullptr);

        // Once the object is gone the entry point makes a fresh one rather
        // than handing out the dead pointer.
        delete object;
        QCOMPARE(pluginEvents(), QStringList{"destroyed com.orvo.test.good"});
        QObject *fresh = first.instance();
        QVERIFY(fresh);
        QVERIFY(qobject_cast<IPlugin *>(fresh));
        QCOMPARE(qobject_cast<IPlugin *>(fresh)->id(), QString("com.orvo.test.good"));
        first.unload();
        second.unload();
    }

    void casts_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("kindName");
        QTest::addColumn<QByteArray>("kindId");
        QTest::addColumn<QByteArray>("otherId");
        // otherId is the id of a different kind, which the fixture must refuse: "good" is a data
        // source, so it is asked for the export id.
        QTest::newRow("data source") << "good" << QByteArray("orvo::plugins::IDataSourcePlugin")
                                     << QByteArray(ORVO_IDATASOURCEPLUGIN_IID) << QByteArray(ORVO_IEXPORTPLUGIN_IID);
        QTest::newRow("export") << "initfail" << QByteArray("orvo::plugins::IExportPlugin")
                                << QByteArray(ORVO_IEXPORTPLUGIN_IID) << QByteArray(ORVO_IVALIDATIONPLUGIN_IID);
        QTest::newRow("validation") << "dependent" << QByteArray("orvo::plugins::IValidationPlugin")
                                    << QByteArray(ORVO_IVALIDATIONPLUGIN_IID) << QByteArray(ORVO_IRIPPLUGIN_IID);
        QTest::newRow("printer profile") << "base" << QByteArray("orvo::plugins::IPrinterProfilePlugin")
                                         << QByteArray(ORVO_IPRINTERPROFILEPLUGIN_IID)
                                         << QByteArray(ORVO_IPRINTBACKENDPLUGIN_IID);
    }

    void casts()
    {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, kindName);
        QFETCH(QByteArray, kindId);
        QFETCH(QByteArray, otherId);
        QPluginLoader loader(fixtureLibrary(fixture));
        QObject *object = loader.instance();
        QVERIFY(object);
        QCOMPARE(object->qt_metacast(object->metaObject()->className()), static_cast<void *>(object));
        void *byName = object->qt_metacast(kindName);
        QVERIFY(byName);
        // The interface is a further base class beside QObject and lies at another address, so the
        // cast has to adjust the pointer. Reusing the QObject pointer as the interface would be
        // wrong.
        QVERIFY(byName != static_cast<void *>(object));
        QCOMPARE(object->qt_metacast(kindId), byName);
        IPlugin *base = qobject_cast<IPlugin *>(object);
        QVERIFY(base);
        QCOMPARE(object->qt_metacast(ORVO_IPLUGIN_IID), static_cast<void *>(base));
        QCOMPARE(dynamic_cast<QObject *>(base), object);
        QCOMPARE(object->qt_metacast(otherId), nullptr);
        // IPlugin is reached by its interface id, not by its class name, whereas the kind answers
        // to both.
        QCOMPARE(object->qt_metacast("orvo::plugins::IPlugin"), nullptr);
        QCOMPARE(object->qt_metacast("QObject"), static_cast<void *>(object));
        loader.unload();
    }

    void kindCastsThroughTheHostPath()
    {
        QPluginLoader loader(fixtureLibrary("initfail"));
        IPlugin *plugin = qobject_cast<IPlugin *>(loader.instance());
        QVERIFY(plugin);
        // IPlugin does not derive from QObject, so the way back to the object is a dynamic_cast
        // across the bases; qobject_cast then needs that QObject to find the kind.
        QObject *object = dynamic_cast<QObject *>(plugin);
        QVERIFY(qobject_cast<IExportPlugin *>(object));
        QCOMPARE(static_cast<IPlugin *>(qobject_cast<IExportPlugin *>(object)), plugin);
        QCOMPARE(qobject_cast<IValidationPlugin *>(object), nullptr);
        QCOMPARE(qobject_cast<IDataSourcePlugin *>(object), nullptr);
        QCOMPARE(qobject_cast<IExportPlugin *>(object)->supportedFormats(), QStringList{"PDF"});
        loader.unload();
    }

    void printerProfileHasBothCapabilities()
    {
        QPluginLoader loader(fixtureLibrary("base"));
        auto *profiles = qobject_cast<IPrinterProfilePlugin *>(loader.instance());
        QVERIFY(profiles);
        // Two overloads are told apart here: without an argument it gives the plugin's capability
        // strings, with a model name the printer's capabilities.
        QCOMPARE(profiles->capabilities(), QStringList{"fixture"});
        const PrinterCapabilities caps = profiles->capabilities("Model 7");
        QCOMPARE(caps.printerModel, QString("Model 7"));
        QCOMPARE(caps.resolutions, (QList<int>{300, 600}));
        loader.unload();
    }

    void plainContextLifecycle()
    {
        RecordingContext context("ctx");
        QPluginLoader loader(fixtureLibrary("good"));
        auto *source = qobject_cast<IDataSourcePlugin *>(loader.instance());
        QVERIFY(source);
        QVERIFY(source->initialize(&context));
        // The name "fail" makes the fixture's open() return false and report an error through the
        // context, which is the third event expected below.
        QVERIFY(!source->open(DataSourceConfig{"fail", {}}));
        source->shutdown();
        // After shutdown the plugin has forgotten the context.
        QVERIFY(source->open(DataSourceConfig{"later", {}}));
        QCOMPARE(pluginEvents(), (QStringList{"ctx: initialize com.orvo.test.good", "ctx: open 'fail'",
                                              "ctx error: cannot open", "ctx: shutdown com.orvo.test.good"}));
        loader.unload();
    }
};

ORVO_TEST_MAIN(TestPluginLibrary)
#include "tst_pluginlibrary.moc"
