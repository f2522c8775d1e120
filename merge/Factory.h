#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace vestra::merge {

class Merge;

// The process-wide registry of merge source types.
class Factory
{
public:
    // How a type's location is handled.
    enum SourceType { NONE = 0, FIXED = 1, FILE = 2 };

    using Creator = std::function<Merge *()>;

    // Registers the built-in types once; later calls do nothing. Every other
    // operation calls it first.
    static void init();

    // A new source of the type (owned by the caller); a new None for an
    // unknown id or a creator that gives no object.
    static Merge *createMerge(const QString &id);

    static QStringList nameList();
    static QString indexToId(int index);
    static QString idToName(const QString &id);
    static QString nameToId(const QString &name);
    static SourceType idToType(const QString &id);

    // Adds a type, or replaces the entries of an id already registered (the
    // name is then listed once more).
    static void registerBackend(const QString &id, const QString &name, SourceType type,
                                const Creator &create);

    // Registers a data-source plugin (an orvo::plugins::IDataSourcePlugin, not
    // null) as the type id, for ids of the form "plugin:<plugin id>". Defined
    // beside PluginDataSource, whose creator it registers.
    static void registerPluginBackend(const QString &id, const QString &name, SourceType type,
                                      void *plugin);

private:
    struct BackendEntry
    {
        QString id;
        QString name;
        SourceType type = NONE;
        Creator create;
    };

    Factory();
    static Factory &instance();

    QMap<QString, BackendEntry> mBackendIdMap;
    QMap<QString, BackendEntry> mBackendNameMap;
    QStringList mNameList;
};

} // namespace vestra::merge
