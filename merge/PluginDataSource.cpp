/*
 * Serves the rows of a data-source plugin as merge records. open() fetches the plugin's fields and
 * rows in one go and keeps them, and readNextRecord() then hands them out as text, one row per
 * call. The registry ties a merge type id to its plugin, and the factory backend set up at the end
 * looks the plugin up there when a source is made. Errors the plugin reports meanwhile come in
 * through notePluginError() and reach the source that is opening on the same thread.
 */
#include "merge/PluginDataSource.h"

#include "merge/Factory.h"
#include "plugins-api/PluginInterfaces.h"

#include <QDebug>

namespace vestra::merge {

QMap<QString, orvo::plugins::IDataSourcePlugin *> PluginDataSource::sRegistry;

namespace {

// The errors of the plugin being opened on this thread, while it opens.
thread_local QStringList *tOpenErrors = nullptr;

} // namespace

void PluginDataSource::notePluginError(const QString &message)
{
    // Outside an open() on this thread the pointer is null and the message is dropped here.
    if (tOpenErrors)
        tOpenErrors->append(message);
}

PluginDataSource::PluginDataSource(const QString &id, orvo::plugins::IDataSourcePlugin *plugin)
    : mPlugin(plugin)
{
    setId(id);
}

PluginDataSource::PluginDataSource(const PluginDataSource *merge)
    : Merge(merge), mPlugin(merge->mPlugin), mFields(merge->mFields), mRows(merge->mRows)
{
}

PluginDataSource::~PluginDataSource() = default;

bool PluginDataSource::registerPlugin(const QString &id, orvo::plugins::IDataSourcePlugin *plugin)
{
    if (!plugin)
        return false;
    // A second registration under the same id replaces the first plugin.
    sRegistry.insert(id, plugin);
    return true;
}

PluginDataSource *PluginDataSource::create(const QString &id)
{
    orvo::plugins::IDataSourcePlugin *plugin = sRegistry.value(id);
    return plugin ? new PluginDataSource(id, plugin) : nullptr;
}

PluginDataSource *PluginDataSource::clone() const
{
    return new PluginDataSource(this);
}

QStringList PluginDataSource::keys() const
{
    return mFields;
}

QString PluginDataSource::primaryKey() const
{
    return mFields.isEmpty() ? QString() : mFields.first();
}

void PluginDataSource::open()
{
    mCurrentRow = 0;
    mFields.clear();
    mRows.clear();
    if (!mPlugin)
        return;
    orvo::plugins::DataSourceConfig config;
    config.sourcePath = source();
    QStringList errors;
    // The previous list is put back afterwards, so an open() nested inside a plugin's open() keeps
    // its errors apart. It also keeps the pointer from outliving the local list.
    QStringList *outer = tOpenErrors;
    tOpenErrors = &errors;
    const bool opened = mPlugin->open(config);
    tOpenErrors = outer;
    if (!opened) {
        // Blank messages give no reason: "" and "bad sheet" become "bad sheet", and blanks alone
        // count as no reason given.
        errors.removeAll(QString());
        if (errors.isEmpty())
            setReadError(ReadFailure::PluginGaveNoReason, QStringLiteral("the data-source plugin gave no reason"));
        else
            setReadError(ReadFailure::PluginError, errors.join(QStringLiteral("; ")));
        return;
    }
    mFields = mPlugin->fields();
    mRows = mPlugin->records();
}

void PluginDataSource::close()
{
    mCurrentRow = 0;
}

Record PluginDataSource::readNextRecord()
{
    Record record;
    if (mCurrentRow >= mRows.size())
        return record;
    const QMap<QString, QVariant> &row = mRows.at(mCurrentRow++);
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        record.insert(it.key(), it.value().toString());
    // An empty row is a record of empty fields, not the end of the data.
    if (record.isEmpty()) {
        for (const QString &field : std::as_const(mFields))
            record.insert(field, QString());
    }
    return record;
}

void Factory::registerPluginBackend(const QString &id, const QString &name, SourceType type,
                                    void *plugin)
{
    if (!PluginDataSource::registerPlugin(id, static_cast<orvo::plugins::IDataSourcePlugin *>(plugin))) {
        qWarning().noquote() << QStringLiteral("Data source '%1' has no plugin; not registered.").arg(id);
        return;
    }
    // The creator captures the id, not the plugin, so it finds whichever plugin is registered when
    // a source is made.
    registerBackend(id, name, type, [id]() -> Merge * { return PluginDataSource::create(id); });
}

} // namespace vestra::merge
