/*
 * Tests PluginManager from manifest to unload, using temporary folders filled with fixture plugins
 * or with manifests beside empty library files. A scan turns plugin folders into a list of
 * PluginInfo entries with a state and an error. loadPlugins then updates that same list in place,
 * and the manager keeps its own list of what it loaded. Contexts and plugins write to one shared
 * event list, which shows the order of initialize, shutdown and destruction. A context must
 * outlive the managers that use it, because a manager shuts its plugins down through it when it is
 * destroyed.
 */
#include "plugins-api/PluginManager.h"
#include "plugins-api/tests/PluginTestSupport.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

using namespace orvo::plugins;
using namespace orvo::test;

// Qt Test stores data columns by meta type, so the enum must be registered before scanChecks can
// pass it through addColumn and QFETCH. The macro has to stand at global scope, outside the
// namespaces.
Q_DECLARE_METATYPE(PluginManager::State)

namespace {

// Works on its own copy of the manifest and appends to the dependencies already there, so calls
// can be nested to add several, as mutualDependencies does.
QJsonObject withDependency(QJsonObject manifest, const QString &id, const QString &minVersion)
{
    QJsonArray dependencies = manifest.value("dependencies").toArray();
    dependencies.append(QJsonObject{{"id", id}, {"minVersion", minVersion}});
    // toArray() returned a copy, so without this assignment the appended entry would be lost.
    manifest["dependencies"] = dependencies;
    return manifest;
}

// A manifest whose library is an empty file: enough for a scan.
bool writeScanOnlyPlugin(const QString &folder, const QString &id, const QString &version = "1.0.0")
{
    // Starting from the good fixture keeps the required fields and the binary entry valid. That
    // entry names libfixture_good.so, so the file created below must have the same name or the
    // scan would report a missing binary.
    QJsonObject manifest = fixtureManifest("good");
    manifest["id"] = id;
    manifest["version"] = version;
    if (!writeManifest(folder, manifest))
        return false;
    // Opening for writing creates the file but not its folder, so the manifest has to be written
    // first. The file stays empty, which is enough because a scan does not load it.
    QFile library(folder + "/libfixture_good.so");
    return library.open(QIODevice::WriteOnly);
}

// Gives the first entry with this id, or null if there is none. The pointer leads into the
// caller's list, so it is valid just as long as that list lives and is not changed in size.
const PluginManager::PluginInfo *findById(const QList<PluginManager::PluginInfo> &list, const QString &id)
{
    for (const auto &info : list) {
        if (info.manifest.id == id)
            return &info;
    }
    return nullptr;
}

// Keeps the order of the list, so a comparison checks the order of the scan as well as its
// contents.
QStringList folderNames(const QList<PluginManager::PluginInfo> &list)
{
    QStringList names;
    for (const auto &info : list)
        names << info.directory.dirName();
    return names;
}

} // namespace

class TestPluginManager : public QObject
{
    Q_OBJECT

private slots:
    // The event list outlives a test function, so it is emptied before each one and before each
    // data row.
    void init() { clearPluginEvents(); }

    // Many manifests and error texts below use the key "linux" directly, so these tests depend on
    // this value.
    void platformKey() { QCOMPARE(PluginManager::platformKey(), QString("linux")); }

    void versionAtLeast_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("atLeast");
        // Missing parts count as 0, so "1.0" equals "1.0.0", and equal versions satisfy the
        // minimum.
        QTest::newRow("padded") << "1.0" << "1.0.0" << true;
        // The second parts compare as 10 against 9. Compared as text, "1.10" would sort before
        // "1.9" and the result would flip.
        QTest::newRow("numeric, not text") << "1.10" << "1.9" << true;
        QTest::newRow("older") << "1.2" << "1.10" << false;
        // An empty version acts as 0, which is below 1 but still meets an empty minimum in the
        // next row.
        QTest::newRow("empty version") << "" << "1" << false;
        QTest::newRow("both empty") << "" << "" << true;
        // The leading "v" is dropped and the digit in "rc1" counts as a third part, so this reads
        // as 2.0.1. It therefore meets 2.0.1 here and misses 2.0.2 in the next row.
        QTest::newRow("prefix and suffix") << "v2.0-rc1" << "2.0.1" << true;
        QTest::newRow("suffix counts") << "v2.0-rc1" << "2.0.2" << false;
        // 99999999999 does not fit a 32-bit integer and counts as 0, so the comparison is 0.5
        // against 0.6 and fails.
        QTest::newRow("too large is 0") << "99999999999.5" << "0.6" << false;
        QTest::newRow("newer major") << "2" << "1.99.99" << true;
    }

    void versionAtLeast()
    {
        QFETCH(QString, version);
        QFETCH(QString, minimum);
        QFETCH(bool, atLeast);
        QCOMPARE(PluginManager::versionAtLeast(version, minimum), atLeast);
    }

    void readManifestFields()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("plugin.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Valid values are mixed with wrong types on purpose: a wrong type in an optional field
        // must not make the whole manifest fail, and an unknown key such as "options" is ignored.
        file.write(R"({
            "id": "com.example.x", "name": "X", "version": "2.1", "type": "export",
            "vendor": 7, "description": "About X", "license": "MIT", "apiVersion": "1.0",
            "platforms": ["linux", 3, "windows"], "capabilities": "not a list",
            "binary": {"linux": "libx.so", "windows": false},
            "dependencies": [{"id": "a", "minVersion": "1.2"}, {"minVersion": "9"}, {"id": ""},
                             {"id": "b"}, 5],
            "options": {"ignored": true}
        })");
        file.close();

        PluginManifest manifest;
        // The manifest is filled beforehand to show how reading treats old content: binary entries
        // are merged into the map, so "macos" survives, while the dependency list is replaced and
        // "stale" disappears.
        manifest.binary.insert("macos", "kept.dylib");
        manifest.dependencies << PluginDependency{"stale", ""};
        QString error = "untouched";
        QVERIFY(PluginManager::readManifest(path, manifest, error));
        // A successful read leaves the error string as it was, so callers must go by the return
        // value and not by whether the text is empty.
        QCOMPARE(error, QString("untouched"));
        QCOMPARE(manifest.id, QString("com.example.x"));
        QCOMPARE(manifest.name, QString("X"));
        QCOMPARE(manifest.version, QString("2.1"));
        QCOMPARE(manifest.type, QString("export"));
        // The vendor was the number 7; a value that is not a string reads as an empty one.
        QCOMPARE(manifest.vendor, QString());
        QCOMPARE(manifest.description, QString("About X"));
        QCOMPARE(manifest.license, QString("MIT"));
        // The number 3 becomes an empty string and keeps its place in the list, whereas
        // "capabilities", which is no list at all, gives an empty list.
        QCOMPARE(manifest.platforms, (QStringList{"linux", "", "windows"}));
        QCOMPARE(manifest.capabilities, QStringList());
        QCOMPARE(manifest.binary, (QMap<QString, QString>{{"linux", "libx.so"}, {"windows", ""},
                                                           {"macos", "kept.dylib"}}));
        // Of the five entries, those without an id, with an empty id, or that are not objects are
        // dropped, which leaves "a" and "b". A missing minVersion is allowed and stays empty.
        QCOMPARE(manifest.dependencies.size(), 2);
        QCOMPARE(manifest.dependencies.at(0).id, QString("a"));
        QCOMPARE(manifest.dependencies.at(0).minVersion, QString("1.2"));
        QCOMPARE(manifest.dependencies.at(1).id, QString("b"));
        QCOMPARE(manifest.dependencies.at(1).minVersion, QString());
    }

    void readManifestFailures_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("error");
        // The %1 in the expected texts is replaced with the manifest's path in the test, since the
        // temporary folder is not known when the rows are built.
        QTest::newRow("array") << QByteArray("[1, 2]") << "Plugin manifest '%1' is not a JSON object.";
        QTest::newRow("broken") << QByteArray("{\"id\": ") << "Plugin manifest '%1' is not a JSON object.";
        QTest::newRow("empty file") << QByteArray() << "Plugin manifest '%1' is not a JSON object.";
        QTest::newRow("no name")
            << QByteArray(R"({"id": "a", "version": "1", "type": "t", "apiVersion": "1.0"})")
            << "Plugin manifest '%1' is missing required fields.";
        QTest::newRow("empty api")
            << QByteArray(R"({"id": "a", "name": "A", "version": "1", "type": "t", "apiVersion": ""})")
            << "Plugin manifest '%1' is missing required fields.";
        // The version is present but is a number, so it reads as an empty string and counts as
        // missing.
        QTest::newRow("numeric version")
            << QByteArray(R"({"id": "a", "name": "A", "version": 1, "type": "t", "apiVersion": "1.0"})")
            << "Plugin manifest '%1' is missing required fields.";
        // The padding alone is 2097152 bytes. The manifest also lacks required fields, so getting
        // this error shows that the size is checked before the contents.
        QTest::newRow("huge") << QByteArray("{\"id\": \"a\"" + QByteArray(2 * 1024 * 1024, ' ') + "}")
                              << "Plugin manifest '%1' is too large.";
    }

    void readManifestFailures()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("plugin.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        PluginManifest manifest;
        QString message;
        QVERIFY(!PluginManager::readManifest(path, manifest, message));
        QCOMPARE(message, error.arg(path));
    }

    void readManifestKeepsWhatItRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("plugin.json");
        // Name, version, type and apiVersion are left out, so the read must fail, yet id, vendor
        // and platforms are still filled in. A caller can thus name the plugin that failed.
        QVERIFY(writeManifest(dir.path(), QJsonObject{{"id", "a"}, {"vendor", "V"}, {"platforms", QJsonArray{"linux"}}}));
        PluginManifest manifest;
        QString error;
        QVERIFY(!PluginManager::readManifest(path, manifest, error));
        QCOMPARE(manifest.id, QString("a"));
        QCOMPARE(manifest.vendor, QString("V"));
        QCOMPARE(manifest.platforms, QStringList{"linux"});

        // The parent folder does not exist either, so opening the file fails, which has its own
        // error text apart from the one for bad contents.
        const QString missing = dir.filePath("none/plugin.json");
        QVERIFY(!PluginManager::readManifest(missing, manifest, error));
        QCOMPARE(error, QString("Could not open plugin manifest '%1'.").arg(missing));
    }

    void scanEmptyAndMissing()
    {
        PluginManager manager(nullptr);
        QTemporaryDir dir;
        QVERIFY(manager.scanDirectory(QDir(dir.path())).isEmpty());
        QVERIFY(manager.scanDirectory(QDir(dir.filePath("absent"))).isEmpty());
        // A folder without plugin.json is not a broken plugin: it is passed over and gives no
        // entry. Compare unreadableManifestInScan, where the name exists but cannot be read.
        QDir(dir.path()).mkpath("no-manifest");
        QVERIFY(manager.scanDirectory(QDir(dir.path())).isEmpty());
    }

    void scanOrder()
    {
        QTemporaryDir dir;
        // The folders are created out of order to show that the scan sorts by name. The hidden
        // folder holds a complete plugin and is still left out, as are the folder without a
        // manifest and the plain file below.
        for (const char *name : {"b", "A", "c", ".hidden", "Ab"})
            QVERIFY(writeScanOnlyPlugin(dir.filePath(name), QString("com.example.") + name));
        QDir(dir.path()).mkpath("B-no-manifest");
        QFile(dir.filePath("a-file")).open(QIODevice::WriteOnly);
        PluginManager manager(nullptr);
        const auto list = manager.scanDirectory(QDir(dir.path()));
        QCOMPARE(folderNames(list), (QStringList{"A", "Ab", "b", "c"}));
        for (const auto &info : list) {
            // The library files are empty and could not be loaded, so reaching Discovered with no
            // instance shows that a scan checks the files without loading them.
            QCOMPARE(info.state, PluginManager::Discovered);
            QCOMPARE(info.error, QString());
            QVERIFY(info.directory.isAbsolute());
            QCOMPARE(info.libraryPath, info.directory.filePath("libfixture_good.so"));
            QCOMPARE(info.instance, nullptr);
        }
    }

    // One plugin folder "p" with the good fixture's manifest changed by a
    // key set to a JSON value (or removed), optionally disabled.
    void scanChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<PluginManager::State>("state");
        QTest::addColumn<QString>("error");
        const QString platform = "Plugin does not support platform 'linux'.";
        const QString binary = "Plugin binary is missing for platform 'linux'.";
        QTest::newRow("good") << "" << "" << false << PluginManager::Discovered << "";
        QTest::newRow("no platforms") << "platforms" << "" << false << PluginManager::Incompatible << platform;
        QTest::newRow("other platform") << "platforms" << R"(["windows", "macos"])" << false
                                        << PluginManager::Incompatible << platform;
        // Platform names are compared with case, so "Linux" does not match the key "linux".
        QTest::newRow("platform case") << "platforms" << R"(["Linux"])" << false
                                       << PluginManager::Incompatible << platform;
        QTest::newRow("api 1.0.0") << "apiVersion" << R"("1.0.0")" << false << PluginManager::Incompatible
                                   << "Unsupported plugin API version '1.0.0'.";
        // This row breaks two rules at once to fix the order of the checks: an unsupported API
        // version is reported ahead of the disabled marker.
        QTest::newRow("api before disabled") << "apiVersion" << R"("2.0")" << true
                                             << PluginManager::Incompatible
                                             << "Unsupported plugin API version '2.0'.";
        QTest::newRow("disabled") << "" << "" << true << PluginManager::Disabled << "Plugin is disabled.";
        // Here the marker and a missing binary compete, and the marker wins. Together with the row
        // for the API version the order is API version, disabled, binary.
        QTest::newRow("disabled before binary") << "binary" << "{}" << true << PluginManager::Disabled
                                                << "Plugin is disabled.";
        QTest::newRow("no binary for platform") << "binary" << R"({"windows": "x.dll"})" << false
                                                << PluginManager::MissingBinary << binary;
        // The number 1 reads as an empty file name, so the result is the same as having no entry
        // for the platform.
        QTest::newRow("binary not a string") << "binary" << R"({"linux": 1})" << false
                                             << PluginManager::MissingBinary << binary;
        QTest::newRow("binary file absent") << "binary" << R"({"linux": "libabsent.so"})" << false
                                            << PluginManager::MissingBinary << binary;
    }

    void scanChecks()
    {
        QFETCH(QString, key);
        QFETCH(QString, json);
        QFETCH(bool, disabled);
        QFETCH(PluginManager::State, state);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QJsonObject manifest = fixtureManifest("good");
        QVERIFY(!manifest.isEmpty());
        // An empty key leaves the manifest unchanged, and a key with empty json removes the field.
        // Otherwise the text is wrapped as {"v": ...} before parsing, because QJsonDocument takes
        // an object or array at the top level and the value may be a bare string.
        if (!key.isEmpty()) {
            if (json.isEmpty())
                manifest.remove(key);
            else
                manifest[key] = QJsonDocument::fromJson("{\"v\": " + json.toUtf8() + "}").object().value("v");
        }
        QVERIFY(writeManifest(dir.filePath("p"), manifest));
        QVERIFY(QFile::copy(fixtureLibrary("good"), dir.filePath("p/libfixture_good.so")));
        // The marker is written after the manifest because the plugin folder must exist; disabling
        // an absent folder fails.
        if (disabled) {
            QString message;
            QVERIFY(PluginManager::setPluginDisabled(dir.filePath("p"), true, message));
        }
        PluginManager manager(nullptr);
        auto list = manager.scanDirectory(QDir(dir.path()));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().state, state);
        QCOMPARE(list.first().error, error);
        QCOMPARE(list.first().manifest.id, QString("com.orvo.test.good"));
        // Loading must move a Discovered entry to Loaded and leave entries in the other states as
        // the scan set them.
        manager.loadPlugins(list);
        QCOMPARE(list.first().state, state == PluginManager::Discovered ? PluginManager::Loaded : state);
    }

    void unreadableManifestInScan()
    {
        QTemporaryDir dir;
        QVERIFY(writeScanOnlyPlugin(dir.filePath("a"), "com.example.a"));
        // Making plugin.json a folder gives a name that exists but cannot be opened as a file. The
        // entry must then appear in the list with its error instead of being dropped.
        QDir(dir.path()).mkpath("b/plugin.json");
        PluginManager manager(nullptr);
        const auto list = manager.scanDirectory(QDir(dir.path()));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1).state, PluginManager::Incompatible);
        QCOMPARE(list.at(1).error,
                 QString("Could not open plugin manifest '%1'.").arg(dir.filePath("b/plugin.json")));
    }

    // The library named by the manifest must lie inside the plugin folder.
    void binaryStaysInsideFolder_data()
    {
        QTest::addColumn<QString>("binary");
        // $OUTSIDE stands for the temporary folder's path, which is known only when the test runs
        // and is filled in there.
        QTest::newRow("absolute") << "$OUTSIDE/libfixture_good.so";
        QTest::newRow("climbing") << "../outside/libfixture_good.so";
        // From p this goes up, back into p, up again and then into outside, so a check that looked
        // just at the start of the path could take it for p.
        QTest::newRow("climbing back in") << "../p/../outside/libfixture_good.so";
        // The name lies inside the plugin folder but the link leads out of it, so the check has to
        // follow links and not just tidy up the path text.
        QTest::newRow("symbolic link") << "liblink.so";
    }

    void binaryStaysInsideFolder()
    {
        QFETCH(QString, binary);
        QTemporaryDir dir;
        const QString search = dir.filePath("search");
        const QString outside = search + "/outside";
        QDir().mkpath(outside);
        QVERIFY(QFile::copy(fixtureLibrary("good"), outside + "/libfixture_good.so"));
        binary.replace("$OUTSIDE", outside);
        QJsonObject manifest = fixtureManifest("good");
        manifest["binary"] = QJsonObject{{"linux", binary}};
        QVERIFY(writeManifest(search + "/p", manifest));
        // The link is made for all four rows, though just the last one names it in its manifest.
        QVERIFY(QFile::link(outside + "/libfixture_good.so", search + "/p/liblink.so"));

        PluginManager manager(nullptr);
        auto list = manager.scanDirectory(QDir(search));
        const auto *info = findById(list, "com.orvo.test.good");
        QVERIFY(info);
        QCOMPARE(info->state, PluginManager::MissingBinary);
        // The message quotes the path as the manifest gives it, not the resolved one, so the
        // expected text uses binary after the replacement above.
        QCOMPARE(info->error, QString("Plugin binary '%1' lies outside the plugin folder.").arg(binary));
        manager.loadPlugins(list);
        QVERIFY(manager.loadedPlugins().isEmpty());
        QVERIFY(pluginEvents().isEmpty());
    }

    void linkInsideFolderIsAccepted()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "p", "good"));
        // The counterpart to the "symbolic link" row above: links are not refused as such, since
        // this one ends at a file in the same plugin folder.
        QVERIFY(QFile::link(dir.filePath("p/libfixture_good.so"), dir.filePath("p/libalias.so")));
        QJsonObject manifest = fixtureManifest("good");
        manifest["binary"] = QJsonObject{{"linux", "libalias.so"}};
        QVERIFY(writeManifest(dir.filePath("p"), manifest));
        PluginManager manager(nullptr);
        const auto list = manager.scanDirectory(QDir(dir.path()));
        QCOMPARE(list.first().state, PluginManager::Discovered);
    }

    void scanDependencies_data()
    {
        QTest::addColumn<QString>("baseVersion");
        QTest::addColumn<QString>("dependencyId");
        QTest::addColumn<QString>("minVersion");
        QTest::addColumn<QString>("error");
        QTest::newRow("met") << "1.2" << "com.example.base" << "1.2.0" << "";
        // An empty minVersion sets no lower limit, so even 0.1 is accepted.
        QTest::newRow("any version") << "0.1" << "com.example.base" << "" << "";
        // The parts compare as 1.1.9 against 1.2.0, so the second part, 1 against 2, already
        // decides it.
        QTest::newRow("too old") << "1.1.9" << "com.example.base" << "1.2"
                                 << "Plugin dependency 'com.example.base' requires version 1.2 or newer.";
        QTest::newRow("absent") << "1.2" << "com.example.other" << ""
                                << "Missing plugin dependency 'com.example.other'.";
    }

    void scanDependencies()
    {
        QFETCH(QString, baseVersion);
        QFETCH(QString, dependencyId);
        QFETCH(QString, minVersion);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QVERIFY(writeScanOnlyPlugin(dir.filePath("base"), "com.example.base", baseVersion));
        QJsonObject manifest = withDependency(fixtureManifest("good"), dependencyId, minVersion);
        manifest["id"] = "com.example.user";
        QVERIFY(writeManifest(dir.filePath("user"), manifest));
        // The empty library file lets the entry get past the binary check; otherwise it would end
        // as MissingBinary before showing anything about dependencies.
        QFile(dir.filePath("user/libfixture_good.so")).open(QIODevice::WriteOnly);
        PluginManager manager(nullptr);
        const auto list = manager.scanDirectory(QDir(dir.path()));
        const auto *user = findById(list, "com.example.user");
        QVERIFY(user);
        QCOMPARE(user->state, error.isEmpty() ? PluginManager::Discovered : PluginManager::MissingDependency);
        QCOMPARE(user->error, error);
    }

    void dependentListedFirstLoadsSecond()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "A-dependent", "dependent"));
        QVERIFY(installFixture(dir.path(), "b-base", "base"));
        // Declared outside the block so that it is still alive when the manager's destructor shuts
        // the plugins down through it.
        RecordingContext context("ctx");
        {
            PluginManager manager(&context);
            auto list = manager.scanDirectory(QDir(dir.path()));
            QCOMPARE(folderNames(list), (QStringList{"A-dependent", "b-base"}));
            manager.loadPlugins(list);
            QCOMPARE(list.at(0).state, PluginManager::Loaded);
            QCOMPARE(list.at(1).state, PluginManager::Loaded);
            QVERIFY(list.at(0).instance);
            // The manager's own list is in load order, so base comes first here although the scan
            // listed the dependent first.
            const auto loaded = manager.loadedPlugins();
            QCOMPARE(loaded.size(), 2);
            QCOMPARE(loaded.at(0).manifest.id, QString("com.orvo.test.base"));
            QCOMPARE(loaded.at(1).manifest.id, QString("com.orvo.test.dependent"));
            QCOMPARE(loaded.at(1).instance, list.at(0).instance);
            QCOMPARE(loaded.at(1).instance->id(), QString("com.orvo.test.dependent"));
            QCOMPARE(pluginEvents(), (QStringList{"ctx: initialize com.orvo.test.base",
                                                  "ctx: initialize com.orvo.test.dependent"}));
            // Drops the initialize events, so the comparison after the block sees just what the
            // manager's destructor causes.
            clearPluginEvents();
        }
        // Every plugin is shut down, in load order, before any library goes.
        QCOMPARE(pluginEvents(), (QStringList{"ctx: shutdown com.orvo.test.base",
                                              "ctx: shutdown com.orvo.test.dependent",
                                              "destroyed com.orvo.test.base",
                                              "destroyed com.orvo.test.dependent"}));
    }

    void loadFailures()
    {
        QTemporaryDir dir;
        // Three failures at different stages: a library that loads but has no IPlugin, a plugin
        // whose initialize() returns false, and a file that is no library at all.
        QVERIFY(installFixture(dir.path(), "a-noiface", "noiface"));
        QVERIFY(installFixture(dir.path(), "b-initfail", "initfail"));
        QJsonObject garbage = fixtureManifest("good");
        garbage["id"] = "com.example.garbage";
        QVERIFY(writeManifest(dir.filePath("c-garbage"), garbage));
        QFile library(dir.filePath("c-garbage/libfixture_good.so"));
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.write("not a library");
        library.close();

        RecordingContext context("ctx");
        PluginManager manager(&context);
        auto list = manager.scanDirectory(QDir(dir.path()));
        QCOMPARE(list.size(), 3);
        manager.loadPlugins(list);
        for (const auto &info : list) {
            QCOMPARE(info.state, PluginManager::LoadFailed);
            QCOMPARE(info.instance, nullptr);
        }
        QCOMPARE(list.at(0).error, QString("Loaded library does not implement ORVO IPlugin."));
        QCOMPARE(list.at(1).error, QString("Plugin initialization failed."));
        // This text comes from the loader and may vary between systems, so the test asks just that
        // it is not empty and names the library.
        QVERIFY(!list.at(2).error.isEmpty());
        QVERIFY(list.at(2).error.contains(dir.filePath("c-garbage/libfixture_good.so")));
        QVERIFY(manager.loadedPlugins().isEmpty());
        // The refused plugin was unloaded at once and never shut down.
        QCOMPARE(pluginEvents(), (QStringList{"ctx: initialize com.orvo.test.initfail",
                                              "destroyed com.orvo.test.initfail"}));
    }

    void failedDependency()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "a", "dependent"));
        // The failing fixture takes the id of the plugin the dependent needs, with a version high
        // enough to pass. The scan therefore sees the dependency as met, and the trouble shows up
        // during loading.
        QJsonObject base = fixtureManifest("initfail");
        base["id"] = "com.orvo.test.base";
        base["version"] = "2.0";
        QVERIFY(installFixture(dir.path(), "b", "initfail", base));
        PluginManager manager(nullptr);
        auto list = manager.scanDirectory(QDir(dir.path()));
        QCOMPARE(list.at(0).state, PluginManager::Discovered);
        manager.loadPlugins(list);
        QCOMPARE(list.at(1).state, PluginManager::LoadFailed);
        // The dependent is not at fault itself, so it ends as MissingDependency and not as
        // LoadFailed, although the scan had called it Discovered.
        QCOMPARE(list.at(0).state, PluginManager::MissingDependency);
        QCOMPARE(list.at(0).error, QString("Plugin dependencies are not loaded: com.orvo.test.base."));
    }

    void mutualDependencies()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "a", "dependent"));
        // The base now needs both good and the dependent, while the dependent needs the base.
        // Neither of those two can go first, so loading has to stop once a pass makes no more
        // progress.
        QVERIFY(installFixture(dir.path(), "b", "base",
                               withDependency(withDependency(fixtureManifest("base"), "com.orvo.test.good", ""),
                                              "com.orvo.test.dependent", "")));
        QVERIFY(installFixture(dir.path(), "c", "good"));
        PluginManager manager(nullptr);
        auto list = manager.scanDirectory(QDir(dir.path()));
        manager.loadPlugins(list);
        // The plugin outside the cycle still loads; a deadlock between others does not hold it
        // back.
        QCOMPARE(list.at(2).state, PluginManager::Loaded);
        QCOMPARE(list.at(0).state, PluginManager::MissingDependency);
        QCOMPARE(list.at(0).error, QString("Plugin dependencies are not loaded: com.orvo.test.base."));
        QCOMPARE(list.at(1).state, PluginManager::MissingDependency);
        // The text lists the dependencies in manifest order and includes good, even though good
        // did load.
        QCOMPARE(list.at(1).error,
                 QString("Plugin dependencies are not loaded: com.orvo.test.good, com.orvo.test.dependent."));
    }

    void dependencyInOtherSearchFolder()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(installFixture(first.path(), "base", "base"));
        QVERIFY(installFixture(second.path(), "dependent", "dependent"));
        PluginManager manager(nullptr);
        auto firstList = manager.scanDirectory(QDir(first.path()));
        manager.loadPlugins(firstList);
        QCOMPARE(firstList.first().state, PluginManager::Loaded);
        auto secondList = manager.scanDirectory(QDir(second.path()));
        // A scan looks for dependencies among the entries it finds itself. The base was loaded by
        // this same manager from the first folder and still does not count for the second.
        QCOMPARE(secondList.first().state, PluginManager::MissingDependency);
        QCOMPARE(secondList.first().error, QString("Missing plugin dependency 'com.orvo.test.base'."));
        manager.loadPlugins(secondList);
        QCOMPARE(secondList.first().state, PluginManager::MissingDependency);
        QCOMPARE(manager.loadedPlugins().size(), 1);
    }

    void loadPluginDirectly()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "dependent", "dependent"));
        QVERIFY(installFixture(dir.path(), "base", "base"));
        QString error;
        QVERIFY(PluginManager::setPluginDisabled(dir.filePath("base"), true, error));
        PluginManager manager(nullptr);
        auto list = manager.scanDirectory(QDir(dir.path()));
        // The list is sorted by folder name, so index 0 is base and index 1 is dependent, whatever
        // the order of installation.
        auto &disabled = list[0];
        QCOMPARE(disabled.state, PluginManager::Disabled);
        // A direct call respects the state from the scan: a disabled plugin is refused and its
        // state and error stay unchanged.
        QVERIFY(!manager.loadPlugin(disabled));
        QCOMPARE(disabled.state, PluginManager::Disabled);
        QCOMPARE(disabled.error, QString("Plugin is disabled."));

        // The dependent, forced back to loadable, still needs its dependency.
        auto &dependent = list[1];
        // A disabled plugin does not satisfy a dependency, so the scan already marks the dependent
        // although the base's folder is there.
        QCOMPARE(dependent.state, PluginManager::MissingDependency);
        // Overriding the state gets past the first test in loadPlugin and shows that it checks the
        // loaded plugins for itself. The error text also differs from the one the scan gives.
        dependent.state = PluginManager::Discovered;
        QVERIFY(!manager.loadPlugin(dependent));
        QCOMPARE(dependent.state, PluginManager::MissingDependency);
        QCOMPARE(dependent.error, QString("Plugin dependency 'com.orvo.test.base' is not loaded."));
        QVERIFY(manager.loadedPlugins().isEmpty());
    }

    void unloadAllTwice()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "good", "good"));
        RecordingContext context("ctx");
        PluginManager manager(&context);
        auto list = manager.scanDirectory(QDir(dir.path()));
        manager.loadPlugins(list);
        manager.unloadAll();
        // The second call must find nothing left to do; a repeated shutdown or destroyed event
        // would make the comparison below fail.
        manager.unloadAll();
        QVERIFY(manager.loadedPlugins().isEmpty());
        QCOMPARE(pluginEvents(), (QStringList{"ctx: initialize com.orvo.test.good",
                                              "ctx: shutdown com.orvo.test.good",
                                              "destroyed com.orvo.test.good"}));
    }

    void contextWithoutLogger()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "good", "good"));
        // With false the context offers no logger, so the plugin must load without one. The empty
        // event list below therefore does not mean that initialize() was skipped.
        RecordingContext context("ctx", false);
        PluginManager manager(&context);
        auto list = manager.scanDirectory(QDir(dir.path()));
        manager.loadPlugins(list);
        QCOMPARE(list.first().state, PluginManager::Loaded);
        QVERIFY(pluginEvents().isEmpty());
    }

    // Two live managers share one plugin object: each initialises it, the later
    // context replaces the earlier, it keeps working for the manager that
    // stays, and is shut down by the last one.
    void sharedPluginOutlivesFirstManager()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "good", "good"));
        RecordingContext context1("ctx1");
        RecordingContext context2("ctx2");
        // Holding the managers by pointer lets the test end them in a chosen order, here the older
        // one first.
        auto manager1 = std::make_unique<PluginManager>(&context1);
        auto list1 = manager1->scanDirectory(QDir(dir.path()));
        manager1->loadPlugins(list1);
        auto manager2 = std::make_unique<PluginManager>(&context2);
        auto list2 = manager2->scanDirectory(QDir(dir.path()));
        manager2->loadPlugins(list2);
        QCOMPARE(list2.first().state, PluginManager::Loaded);
        // Both managers load the same file, for which Qt hands out one root object, so the
        // instances are identical and not just equal in id.
        QCOMPARE(list2.first().instance, list1.first().instance);
        QCOMPARE(pluginEvents(), (QStringList{"ctx1: initialize com.orvo.test.good",
                                              "ctx2: initialize com.orvo.test.good"}));

        clearPluginEvents();
        manager1.reset();
        // Not shut down, and still on the live manager's context.
        QVERIFY(pluginEvents().isEmpty());
        // The instance is held as an IPlugin pointer, so the cast goes down to the data source
        // kind. It is used after the first manager has gone, which shows that the library is still
        // loaded.
        auto *source = dynamic_cast<IDataSourcePlugin *>(list2.first().instance);
        QVERIFY(source);
        QVERIFY(source->open(DataSourceConfig{"data.xlsx", {}}));
        QCOMPARE(source->fields().size(), 3);

        clearPluginEvents();
        // No manager holds the plugin after this, so it is shut down and destroyed. The instance
        // pointers in list1 and list2 are dangling from here on.
        manager2.reset();
        QCOMPARE(pluginEvents(), (QStringList{"ctx2: shutdown com.orvo.test.good",
                                              "destroyed com.orvo.test.good"}));
    }

    void sharedPluginKeepsContextOfLiveManager()
    {
        QTemporaryDir dir;
        QVERIFY(installFixture(dir.path(), "good", "good"));
        RecordingContext context1("ctx1");
        RecordingContext context2("ctx2");
        PluginManager manager1(&context1);
        auto list1 = manager1.scanDirectory(QDir(dir.path()));
        manager1.loadPlugins(list1);
        {
            // The inner block ends the later manager while the earlier one still lives, the
            // reverse of the test above. The plugin then holds the context of the manager that
            // went, so it has to be switched back.
            PluginManager manager2(&context2);
            auto list2 = manager2.scanDirectory(QDir(dir.path()));
            manager2.loadPlugins(list2);
        }
        auto *source = dynamic_cast<IDataSourcePlugin *>(list1.first().instance);
        QVERIFY(source->open(DataSourceConfig{"kept", {}}));
        // The second manager's context served while it lived; the first one's
        // is handed back when it goes.
        QCOMPARE(pluginEvents(), (QStringList{"ctx1: initialize com.orvo.test.good",
                                              "ctx2: initialize com.orvo.test.good",
                                              "ctx1: initialize com.orvo.test.good", "ctx1: open 'kept'"}));
    }

    void setPluginDisabled()
    {
        QTemporaryDir dir;
        // Filled beforehand to show that this function clears the text on success, unlike
        // readManifest, which leaves it alone.
        QString error = "stale";
        QVERIFY(!PluginManager::setPluginDisabled("", true, error));
        QCOMPARE(error, QString("Plugin path is required."));

        const QString folder = dir.filePath("p");
        QVERIFY(writeScanOnlyPlugin(folder, "com.example.p"));
        // Enabling a plugin that has no marker counts as success, so callers need not check the
        // state first.
        QVERIFY(PluginManager::setPluginDisabled(folder, false, error));
        QCOMPARE(error, QString());
        QVERIFY(PluginManager::setPluginDisabled(folder, true, error));
        // The disabled state is nothing more than an empty file named .disabled in the plugin
        // folder, so it lasts beyond the life of a manager.
        QVERIFY(QFileInfo(folder + "/.disabled").isFile());
        QCOMPARE(QFileInfo(folder + "/.disabled").size(), 0);
        PluginManager manager(nullptr);
        QCOMPARE(manager.scanDirectory(QDir(dir.path())).first().state, PluginManager::Disabled);
        // Disabling twice does not add up: the single enable that follows removes the marker, and
        // the same manager sees the change at its next scan.
        QVERIFY(PluginManager::setPluginDisabled(folder, true, error));
        QVERIFY(PluginManager::setPluginDisabled(folder, false, error));
        QVERIFY(!QFileInfo::exists(folder + "/.disabled"));
        QCOMPARE(manager.scanDirectory(QDir(dir.path())).first().state, PluginManager::Discovered);

        // Disabling does not create a missing plugin folder; it fails and leaves a message with
        // the path.
        const QString absent = dir.filePath("absent");
        QVERIFY(!PluginManager::setPluginDisabled(absent, true, error));
        QCOMPARE(error, QString("Could not disable plugin at '%1'.").arg(absent));

        // A marker that cannot be removed (a folder holding a file).
        QDir(folder).mkpath(".disabled/inner");
        // A folder that is not empty cannot be removed as a file, so the marker stays and the
        // failure must be reported and not passed off as enabled.
        QVERIFY(!PluginManager::setPluginDisabled(folder, false, error));
        QCOMPARE(error, QString("Could not enable plugin at '%1'.").arg(folder));
    }
};

ORVO_TEST_MAIN(TestPluginManager)
#include "tst_pluginmanager.moc"
