#pragma once

#include "merge/Record.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vestra::merge {

// Base of every merge (data) source: its records and their selection.
class Merge : public QObject
{
    Q_OBJECT

protected:
    Merge();
    // Copies the id, the location and the records with their flags.
    explicit Merge(const Merge *merge);

public:
    ~Merge() override;

    QString id() const { return mId; }
    QString source() const { return mSource; }

    // Reads all records anew from the location (always, also when unchanged).
    void setSource(const QString &source);
    // Rereads the records, keeping the flags of records by primary key value.
    void reloadSource();

    const QList<Record> &recordList() const { return mRecordList; }
    // Why the last read of the location failed, in the reader's own words
    // (a plugin's error, a file that cannot be opened); empty when it did not.
    QString readError() const { return mReadError; }

    // The same reason as a code, for hosts that word it in their own language.
    enum class ReadFailure {
        None,
        FileMissing,
        FileNotRegular,
        FileTooLarge, // larger than readFailureLimit() bytes
        FileUnreadable,
        PluginError, // the plugin's own messages: readError()
        PluginGaveNoReason,
    };
    ReadFailure readFailure() const { return mReadFailure; }
    qint64 readFailureLimit() const { return mReadFailureLimit; }

    void selectAll();
    void unselectAll();
    void setSelected(int index, bool selected = true);
    int nSelectedRecords() const;
    QList<Record> selectedRecords() const;

    virtual Merge *clone() const = 0;
    virtual QStringList keys() const = 0;
    virtual QString primaryKey() const = 0;

    virtual void open() = 0;
    virtual void close() = 0;
    // The next record, or one with no fields when there are no more.
    virtual Record readNextRecord() = 0;

    // Reads stop after this many records.
    static constexpr int MAX_RECORDS = 1000000;

protected:
    void setId(const QString &id) { mId = id; }
    // Called by open() when the location cannot be read.
    void setReadError(ReadFailure failure, const QString &reason, qint64 limit = 0)
    {
        mReadFailure = failure;
        mReadError = reason;
        mReadFailureLimit = limit;
    }

signals:
    void sourceChanged();
    void selectionChanged();

private:
    void readRecords();

    QString mId;
    QString mSource;
    QString mReadError;
    ReadFailure mReadFailure = ReadFailure::None;
    qint64 mReadFailureLimit = 0;
    QList<Record> mRecordList;
};

} // namespace vestra::merge
