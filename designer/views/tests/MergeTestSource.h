#pragma once

// A merge source over rows held in memory, and a CSV file helper, for the
// merge page tests.

#include "merge/Merge.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace mergetest {

class MemorySource : public vestra::merge::Merge
{
public:
    using Row = QList<QPair<QString, QString>>;

    MemorySource(const QStringList &keys, const QString &primaryKey, const QList<Row> &rows)
        : mKeys(keys), mPrimaryKey(primaryKey), mRows(rows)
    {
        setId(QStringLiteral("Memory"));
    }

    // Rows that the next setSource or reloadSource reads.
    void setRows(const QList<Row> &rows) { mRows = rows; }

    vestra::merge::Merge *clone() const override { return new MemorySource(mKeys, mPrimaryKey, mRows); }
    QStringList keys() const override { return mKeys; }
    QString primaryKey() const override { return mPrimaryKey; }
    void open() override { mNext = 0; }
    void close() override {}
    vestra::merge::Record readNextRecord() override
    {
        vestra::merge::Record record;
        if (mNext < mRows.size()) {
            for (const auto &field : mRows.at(mNext))
                record.insert(field.first, field.second);
            ++mNext;
        }
        return record;
    }

private:
    QStringList mKeys;
    QString mPrimaryKey;
    QList<Row> mRows;
    int mNext = 0;
};

// One-field rows: "Name" = name1, name2, ...
inline QList<MemorySource::Row> nameRows(int n)
{
    QList<MemorySource::Row> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({{QStringLiteral("Name"), QStringLiteral("name%1").arg(i)}});
    return rows;
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace mergetest
