/*
 * Turns folders with a manifest into running plugins, passing the same PluginInfo records from
 * step to step. scanDirectory reads and checks each manifest and leaves usable entries in state
 * Discovered; loadPlugins then picks an order in which dependencies come first and calls
 * loadPlugin, which acts on Discovered entries only. Failures are written into the record's state
 * and error instead of being thrown. The table behind sharedPlugins() is common to all managers in
 * the process and records who holds each plugin object; loadPlugin adds to it and unloadAll takes
 * away. Nothing here locks that table, so managers must not load or unload concurrently.
 */
#include "plugins-api/PluginManager.h"

#include "plugins-api/AtomicFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSet>

namespace orvo::plugins {

namespace {

// Manifests are a few kilobytes; anything far larger is not one.
constexpr qint64 MaxManifestSize = 1024 * 1024;

const QString ManifestFileName = QStringLiteral("plugin.json");
// The mere presence of this file in a plugin folder disables the plugin; its content is never
// read. setPluginDisabled creates or removes it and scanDirectory looks for it.
const QString DisabledMarker = QStringLiteral(".disabled");

// Who holds a shared plugin object, and whose context it was last given.
struct Holder
{
    // Only compared with `this` in unloadAll, never dereferenced.
    const PluginManager *manager;
    // Kept so that the plugin can be initialised again with it when another holder leaves.
    PluginContext *context;
};

// One entry per plugin object. A manager that loads the same library twice appears twice in
// `holders`, and unloadAll removes one entry for each of its loaded records, so the counts stay
// matched. `current` is the context of the last successful load, or the one unloadAll handed over
// later.
struct SharedPlugin
{
    QList<Holder> holders;
    PluginContext *current = nullptr;
};

// Never destroyed, so a manager that ends during program exit still finds it.
QHash<IPlugin *, SharedPlugin> &sharedPlugins()
{
    static auto *plugins = new QHash<IPlugin *, SharedPlugin>;
    return *plugins;
}

// A value of another type reads as empty text, so a manifest with "version": 1 instead of
// "version": "1" is later refused for a missing field.
QString jsonText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// A value that is not an array gives an empty list; an element that is not text stays in the list
// as an empty string.
QStringList jsonTextList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array)
        list << jsonText(element);
    return list;
}

// Splits at every run of non-digits: "1.10.2" gives 1, 10, 2 and "1.2-beta3" gives 1, 2, 3. Text
// without digits gives an empty list.
QList<int> versionNumbers(const QString &version)
{
    static const QRegularExpression separators(QStringLiteral("[^0-9]+"));
    QList<int> numbers;
    const QStringList pieces = version.split(separators, Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        bool ok = false;
        const int number = piece.toInt(&ok);
        // toInt fails on a number too large for int; the piece then counts as 0 but keeps its
        // place, so later pieces do not shift.
        numbers << (ok ? number : 0);
    }
    return numbers;
}

// Compares text only, so both paths must already be cleaned or canonical. The added slash keeps
// "/plugins/ab/x.so" from counting as inside "/plugins/a". The folder itself is not inside itself,
// and an empty path is inside nothing.
bool isInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

// The context is kept as a plain pointer and not owned. It has to outlive the plugins loaded here,
// because unloadAll of another manager may also hand it to a shared plugin again.
PluginManager::PluginManager(PluginContext *context)
    : mContext(context)
{
}

PluginManager::~PluginManager()
{
    // Does nothing more if unloadAll was already called, since that empties both lists.
    unloadAll();
}

// The same key is looked up in the manifest's "platforms" list and in its "binary" map, so both
// must use exactly these lower-case words. Any system other than Windows and macOS counts as
// "linux".
QString PluginManager::platformKey()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    return QStringLiteral("linux");
#endif
}

// Fills `manifest` field by field and checks the required ones last. On that failure the fields
// already read stay in place, so the rejected record in scanDirectory can still show an id or
// name. A missing platform or binary is not an error here; the scan judges those.
bool PluginManager::readManifest(const QString &path, PluginManifest &manifest, QString &error)
{
    // A FIFO or device at the manifest's name is refused, never waited on.
    QByteArray data;
    files::ReadError readError = files::ReadError::None;
    if (!files::readRegularFile(path, MaxManifestSize, data, &readError)) {
        if (readError == files::ReadError::TooLarge)
            error = QStringLiteral("Plugin manifest '%1' is too large.").arg(path);
        else
            error = QStringLiteral("Could not open plugin manifest '%1'.").arg(path);
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(data);
    // Text that fails to parse gives a null document, which is not an object either, so broken
    // JSON ends here too.
    if (!document.isObject()) {
        error = QStringLiteral("Plugin manifest '%1' is not a JSON object.").arg(path);
        return false;
    }
    const QJsonObject json = document.object();
    manifest.id = jsonText(json.value(QLatin1String("id")));
    manifest.name = jsonText(json.value(QLatin1String("name")));
    manifest.version = jsonText(json.value(QLatin1String("version")));
    manifest.type = jsonText(json.value(QLatin1String("type")));
    manifest.vendor = jsonText(json.value(QLatin1String("vendor")));
    manifest.description = jsonText(json.value(QLatin1String("description")));
    manifest.license = jsonText(json.value(QLatin1String("license")));
    manifest.apiVersion = jsonText(json.value(QLatin1String("apiVersion")));
    manifest.platforms = jsonTextList(json.value(QLatin1String("platforms")));
    manifest.capabilities = jsonTextList(json.value(QLatin1String("capabilities")));
    manifest.dependencies.clear();
    const QJsonObject binary = json.value(QLatin1String("binary")).toObject();
    for (auto it = binary.begin(); it != binary.end(); ++it)
        manifest.binary.insert(it.key(), jsonText(it.value()));
    const QJsonArray dependencies = json.value(QLatin1String("dependencies")).toArray();
    for (const QJsonValue &element : dependencies) {
        const QJsonObject object = element.toObject();
        PluginDependency dependency;
        dependency.id = jsonText(object.value(QLatin1String("id")));
        dependency.minVersion = jsonText(object.value(QLatin1String("minVersion")));
        // A dependency without an id could never be matched, so it is dropped instead of blocking
        // the plugin.
        if (!dependency.id.isEmpty())
            manifest.dependencies << dependency;
    }
    if (manifest.id.isEmpty() || manifest.name.isEmpty() || manifest.version.isEmpty()
        || manifest.type.isEmpty() || manifest.apiVersion.isEmpty()) {
        error = QStringLiteral("Plugin manifest '%1' is missing required fields.").arg(path);
        return false;
    }
    return true;
}

// Compares number by number, not as text: "1.10" against "1.9" differs at the second place, 10 >
// 9, so it is true.
bool PluginManager::versionAtLeast(const QString &version, const QString &minimum)
{
    QList<int> have = versionNumbers(version);
    QList<int> want = versionNumbers(minimum);
    // The shorter list is padded with zeros, which makes "1.0" and "1.0.0" equal and keeps the
    // index below in range for both.
    while (have.size() < want.size())
        have << 0;
    while (want.size() < have.size())
        want << 0;
    for (int i = 0; i < have.size(); ++i) {
        if (have.at(i) != want.at(i))
            return have.at(i) > want.at(i);
    }
    return true;
}

// Works in two passes: the first judges each folder on its own, the second checks dependencies
// once all versions are known, so folder order does not matter. Folders without a manifest are
// skipped silently; every other folder yields one record, with the reason if it was rejected. No
// library is loaded.
QList<PluginManager::PluginInfo> PluginManager::scanDirectory(const QDir &searchDir) const
{
    QList<PluginInfo> result;
    if (!searchDir.exists())
        return result;

    const QString platform = platformKey();
    const QFileInfoList folders = searchDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &folder : folders) {
        PluginInfo info;
        info.directory = QDir(folder.absoluteFilePath());
        const QString manifestPath = info.directory.filePath(ManifestFileName);
        if (!QFileInfo::exists(manifestPath))
            continue;

        // Records the rejection but does not leave the loop, so each call must be followed by
        // `continue`.
        auto fail = [&](State state, const QString &error) {
            info.state = state;
            info.error = error;
            result << info;
        };

        QString error;
        if (!readManifest(manifestPath, info.manifest, error)) {
            fail(Incompatible, error);
            continue;
        }
        if (!info.manifest.platforms.contains(platform)) {
            fail(Incompatible, QStringLiteral("Plugin does not support platform '%1'.").arg(platform));
            continue;
        }
        // An exact text match, unlike the dependency versions: "1" or "1.0.0" is refused.
        if (info.manifest.apiVersion != QLatin1String("1.0")) {
            fail(Incompatible,
                 QStringLiteral("Unsupported plugin API version '%1'.").arg(info.manifest.apiVersion));
            continue;
        }
        if (QFileInfo::exists(info.directory.filePath(DisabledMarker))) {
            fail(Disabled, QStringLiteral("Plugin is disabled."));
            continue;
        }

        // The library must lie inside the plugin folder: an absolute name or
        // one that climbs out of it is never loaded.
        const QString binary = info.manifest.binary.value(platform);
        const QString folderPath = QDir::cleanPath(info.directory.absolutePath());
        info.libraryPath = binary.isEmpty() ? QString() : info.directory.filePath(binary);
        // Cleaning resolves ".." in the text: "../b/x.so" in "/plugins/a" becomes
        // "/plugins/b/x.so" and is refused before the file system is asked about it.
        if (!binary.isEmpty()
            && (QDir::isAbsolutePath(binary) || !isInside(QDir::cleanPath(info.libraryPath), folderPath))) {
            fail(MissingBinary,
                 QStringLiteral("Plugin binary '%1' lies outside the plugin folder.").arg(binary));
            continue;
        }
        // A FIFO or device there would block the library loader.
        if (binary.isEmpty() || !QFileInfo(info.libraryPath).isFile()) {
            fail(MissingBinary, QStringLiteral("Plugin binary is missing for platform '%1'.").arg(platform));
            continue;
        }
        // The check above sees only the text of the path; this one follows symbolic links, so a
        // link to a library elsewhere is refused. The folder is made canonical as well, because it
        // may itself be reached through a link. The file must exist by now, as canonicalFilePath()
        // is empty otherwise.
        const QString canonicalFolder = QFileInfo(folderPath).canonicalFilePath();
        if (!isInside(QFileInfo(info.libraryPath).canonicalFilePath(), canonicalFolder)) {
            fail(MissingBinary,
                 QStringLiteral("Plugin binary '%1' lies outside the plugin folder.").arg(binary));
            continue;
        }
        info.state = Discovered;
        result << info;
    }

    // Only usable plugins can satisfy a dependency; a disabled or incompatible one counts as
    // missing. If two folders share an id, the later one's version is kept.
    QHash<QString, QString> versions;
    for (const PluginInfo &info : std::as_const(result)) {
        if (info.state == Discovered)
            versions.insert(info.manifest.id, info.manifest.version);
    }
    // The check is one level deep. If A needs B and B needs an absent C, B is marked here while A
    // stays Discovered, because B's version is already in the table; loadPlugins marks A later.
    for (PluginInfo &info : result) {
        if (info.state != Discovered)
            continue;
        for (const PluginDependency &dependency : std::as_const(info.manifest.dependencies)) {
            const auto found = versions.constFind(dependency.id);
            if (found == versions.constEnd()) {
                info.state = MissingDependency;
                info.error = QStringLiteral("Missing plugin dependency '%1'.").arg(dependency.id);
                break;
            }
            if (!dependency.minVersion.isEmpty() && !versionAtLeast(found.value(), dependency.minVersion)) {
                info.state = MissingDependency;
                info.error = QStringLiteral("Plugin dependency '%1' requires version %2 or newer.")
                                 .arg(dependency.id, dependency.minVersion);
                break;
            }
        }
    }
    return result;
}

// Loads one library and registers this manager as a holder. Dependencies are tested by id against
// what this manager has loaded, so a plugin loaded only by another manager does not count. Each
// failure after load() has succeeded must unload again, or the library would keep a reference.
bool PluginManager::loadPlugin(PluginInfo &info)
{
    if (info.state != Discovered)
        return false;

    QSet<QString> loadedIds;
    for (const PluginInfo &loaded : std::as_const(mLoaded))
        loadedIds.insert(loaded.manifest.id);
    for (const PluginDependency &dependency : std::as_const(info.manifest.dependencies)) {
        if (!loadedIds.contains(dependency.id)) {
            info.state = MissingDependency;
            info.error = QStringLiteral("Plugin dependency '%1' is not loaded.").arg(dependency.id);
            return false;
        }
    }

    // load() before instance(): a loader that finds the library already
    // loaded by another one would otherwise hold no reference of its own, and
    // the other's unload would delete the shared plugin object.
    auto loader = QSharedPointer<QPluginLoader>::create(info.libraryPath);
    if (!loader->load()) {
        info.state = LoadFailed;
        info.error = loader->errorString();
        return false;
    }
    QObject *object = loader->instance();
    if (!object) {
        info.state = LoadFailed;
        info.error = loader->errorString();
        loader->unload();
        return false;
    }
    // The cast compares the interface id declared with Q_DECLARE_INTERFACE, so a valid Qt plugin
    // made for something else gives null here.
    IPlugin *plugin = qobject_cast<IPlugin *>(object);
    if (!plugin) {
        info.state = LoadFailed;
        info.error = QStringLiteral("Loaded library does not implement ORVO IPlugin.");
        loader->unload();
        return false;
    }

    // Every loading manager initialises the plugin; the latest context is the
    // one it reports to.
    SharedPlugin &shared = sharedPlugins()[plugin];
    if (!plugin->initialize(mContext)) {
        // No holders means the lookup above has just created the entry; it must go, or the table
        // would keep a pointer into an unloaded library.
        if (shared.holders.isEmpty()) {
            sharedPlugins().remove(plugin);
        } else {
            // Back to the context of the managers that still hold it.
            plugin->initialize(shared.current);
        }
        info.state = LoadFailed;
        info.error = QStringLiteral("Plugin initialization failed.");
        loader->unload();
        return false;
    }
    // Set only after initialize() succeeded, because the failure path above relies on `current`
    // still being the previous context.
    shared.current = mContext;
    shared.holders << Holder{this, mContext};

    info.instance = plugin;
    info.state = Loaded;
    info.error.clear();
    mLoaders << loader;
    // The copy is taken after instance and state are set, since unloadAll works from the pointer
    // in this copy.
    mLoaded << info;
    return true;
}

// Repeats passes over the list until one loads nothing. With C needing B, B needing A, and the
// order C, B, A, the first pass loads A, the second B, the third C, and the fourth ends the loop.
// A failed load changes the state, so it is not tried again.
void PluginManager::loadPlugins(QList<PluginInfo> &plugins)
{
    QSet<QString> available;
    for (const PluginInfo &loaded : std::as_const(mLoaded))
        available.insert(loaded.manifest.id);

    bool loadedSomething = true;
    while (loadedSomething) {
        loadedSomething = false;
        for (PluginInfo &info : plugins) {
            if (info.state != Discovered)
                continue;
            bool ready = true;
            for (const PluginDependency &dependency : std::as_const(info.manifest.dependencies))
                ready = ready && available.contains(dependency.id);
            if (!ready)
                continue;
            if (loadPlugin(info)) {
                available.insert(info.manifest.id);
                loadedSomething = true;
            }
        }
    }

    // What is still Discovered waits for a plugin that never loaded, or is part of a cycle. The
    // message lists all its dependencies, not just the absent ones.
    for (PluginInfo &info : plugins) {
        if (info.state != Discovered)
            continue;
        QStringList ids;
        for (const PluginDependency &dependency : std::as_const(info.manifest.dependencies))
            ids << dependency.id;
        info.state = MissingDependency;
        info.error = QStringLiteral("Plugin dependencies are not loaded: %1.").arg(ids.join(QStringLiteral(", ")));
    }
}

QList<PluginManager::PluginInfo> PluginManager::loadedPlugins() const
{
    return mLoaded;
}

// Lets go of all plugins first and unloads libraries only afterwards, because shutdown() and
// initialize() run code inside them. PluginInfo copies still held by callers keep their old
// `instance` pointer, which must not be used after this.
void PluginManager::unloadAll()
{
    auto &registry = sharedPlugins();
    for (const PluginInfo &info : std::as_const(mLoaded)) {
        IPlugin *plugin = info.instance;
        auto found = registry.find(plugin);
        if (found == registry.end())
            continue;
        SharedPlugin &shared = found.value();
        for (int i = shared.holders.size() - 1; i >= 0; --i) {
            if (shared.holders.at(i).manager == this) {
                shared.holders.removeAt(i);
                // One entry per loaded record, so that a second load by this manager is released
                // by its own record.
                break;
            }
        }
        if (shared.holders.isEmpty()) {
            registry.erase(found);
            plugin->shutdown();
            continue;
        }
        bool contextStillHeld = false;
        for (const Holder &holder : std::as_const(shared.holders))
            contextStillHeld = contextStillHeld || holder.context == shared.current;
        if (!contextStillHeld) {
            // Another manager keeps the plugin: hand it that manager's context.
            shared.current = shared.holders.last().context;
            plugin->initialize(shared.current);
        }
    }
    // Qt really unloads a library only when every loader that loaded it has called unload(), so
    // one shared with another manager stays in memory.
    for (const QSharedPointer<QPluginLoader> &loader : std::as_const(mLoaders))
        loader->unload();
    mLoaded.clear();
    mLoaders.clear();
}

// Changes only the marker on disk. A plugin that is already loaded keeps running; the change shows
// at the next scanDirectory.
bool PluginManager::setPluginDisabled(const QString &pluginPath, bool disabled, QString &error)
{
    error.clear();
    if (pluginPath.isEmpty()) {
        error = QStringLiteral("Plugin path is required.");
        return false;
    }
    const QString marker = QDir(pluginPath).filePath(DisabledMarker);
    if (disabled) {
        // A new empty marker replaces whatever has its name; a link there
        // is replaced, its target never truncated.
        if (files::writeFileThroughTemporary(marker, QByteArray(), true) != files::WriteResult::Ok) {
            error = QStringLiteral("Could not disable plugin at '%1'.").arg(pluginPath);
            return false;
        }
        return true;
    }
    // Enabling a plugin that has no marker succeeds without touching anything.
    if (QFileInfo::exists(marker) && !QFile::remove(marker)) {
        error = QStringLiteral("Could not enable plugin at '%1'.").arg(pluginPath);
        return false;
    }
    return true;
}

} // namespace orvo::plugins
