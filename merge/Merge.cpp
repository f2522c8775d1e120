#include "merge/Merge.h"

#include <QDebug>

namespace vestra::merge {

Merge::Merge() = default;

Merge::Merge(const Merge *merge)
    : QObject(nullptr),
      mId(merge->mId),
      mSource(merge->mSource),
      mReadError(merge->mReadError),
      mReadFailure(merge->mReadFailure),
      mReadFailureLimit(merge->mReadFailureLimit),
      mRecordList(merge->mRecordList)
{
}

Merge::~Merge() = default;

void Merge::setSource(const QString &source)
{
    mSource = source;
    readRecords();
    emit sourceChanged();
}

namespace {

// Flags remembered by a value: 1 selected, 0 unselected, -1 when records
// sharing the value had different flags.
using FlagMemory = QHash<QString, int>;

void remember(FlagMemory &memory, const QString &value, bool selected)
{
    auto it = memory.find(value);
    if (it == memory.end())
        memory.insert(value, selected ? 1 : 0);
    else if (it.value() != (selected ? 1 : 0))
        it.value() = -1;
}

// The whole record as one text, for matching records without a usable key.
QString contentOf(const Record &record)
{
    QString text;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        text += it.key();
        text += QChar(0x1f);
        text += it.value();
        text += QChar(0x1e);
    }
    return text;
}

} // namespace

void Merge::reloadSource()
{
    // Records are matched by their primary key value. Where old records that
    // share a value (or a source without a primary key) disagree on the flag,
    // the whole record content decides; where that is ambiguous too, the
    // record comes back selected, as a new one would.
    const QString key = primaryKey();
    FlagMemory byKey;
    FlagMemory byContent;
    for (const Record &record : std::as_const(mRecordList)) {
        if (!key.isEmpty())
            remember(byKey, record.value(key), record.isSelected());
        remember(byContent, contentOf(record), record.isSelected());
    }

    readRecords();

    const QString newKey = primaryKey();
    for (Record &record : mRecordList) {
        int flag = -1;
        if (!newKey.isEmpty())
            flag = byKey.value(record.value(newKey), -1);
        if (flag < 0)
            flag = byContent.value(contentOf(record), -1);
        if (flag >= 0)
            record.setSelected(flag == 1);
    }
    emit sourceChanged();
}

void Merge::readRecords()
{
    mRecordList.clear();
    setReadError(ReadFailure::None, QString());
    open();
    for (;;) {
        Record record = readNextRecord();
        if (record.isEmpty())
            break;
        if (mRecordList.size() >= MAX_RECORDS) {
            qWarning() << "Merge source" << mSource << "has more than" << MAX_RECORDS
                       << "records; the rest is not read.";
            break;
        }
        mRecordList.append(record);
    }
    close();
}

void Merge::selectAll()
{
    for (Record &record : mRecordList)
        record.setSelected(true);
    emit selectionChanged();
}

void Merge::unselectAll()
{
    for (Record &record : mRecordList)
        record.setSelected(false);
    emit selectionChanged();
}

void Merge::setSelected(int index, bool selected)
{
    if (index < 0 || index >= mRecordList.size())
        return;
    mRecordList[index].setSelected(selected);
    emit selectionChanged();
}

int Merge::nSelectedRecords() const
{
    int n = 0;
    for (const Record &record : mRecordList)
        if (record.isSelected())
            ++n;
    return n;
}

QList<Record> Merge::selectedRecords() const
{
    QList<Record> list;
    for (const Record &record : mRecordList)
        if (record.isSelected())
            list.append(record);
    return list;
}

} // namespace vestra::merge
