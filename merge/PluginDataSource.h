#pragma once

#include "merge/Merge.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvo::plugins {
class IDataSourcePlugin;
}

namespace vestra::merge {

// A merge source whose records come from a data-source plugin. The plugin is
// not owned: whoever registers it keeps it loaded for the rest of the program.
class PluginDataSource : public Merge
{
    Q_OBJECT

public:
    PluginDataSource(const QString &id, orvo::plugins::IDataSourcePlugin *plugin);
    explicit PluginDataSource(const PluginDataSource *merge);
    ~PluginDataSource() override;

    // Makes the plugin the data of the merge type id. A null plugin is refused
    // (false), so every registered type has a plugin behind it.
    static bool registerPlugin(const QString &id, orvo::plugins::IDataSourcePlugin *plugin);
    // A new source bound to the plugin registered under the id (owned by the
    // caller), or null when there is none.
    static PluginDataSource *create(const QString &id);

    // The hosts' loggers pass every error a plugin reports here. While a
    // source opens its plugin, the errors reported on that thread become the
    // reason the read failed (readError()).
    static void notePluginError(const QString &message);

    PluginDataSource *clone() const override;
    QStringList keys() const override;
    QString primaryKey() const override;

    void open() override;
    void close() override;
    Record readNextRecord() override;

private:
    static QMap<QString, orvo::plugins::IDataSourcePlugin *> sRegistry;

    orvo::plugins::IDataSourcePlugin *mPlugin = nullptr;
    int mCurrentRow = 0;
    QStringList mFields;
    QList<QMap<QString, QVariant>> mRows;
};

} // namespace vestra::merge
