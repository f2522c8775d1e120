#pragma once

// The texts and states of the merge page that need no window: record
// summary, clipboard texts, the fields list and the record navigation.

#include <QList>
#include <QString>
#include <QStringList>

namespace vestra {
namespace merge {
class Merge;
class Record;
} // namespace merge

namespace mergepage {

// Each CR LF, then each remaining LF, becomes the return symbol U+23CE.
QString printableTextForView(const QString &text);

// "Record 2 of 3 | Selected | Name: Ann | 2 fields".
QString recordSummaryText(const merge::Merge &merge, const merge::Record &record, int row);

// The record at `row` as indented JSON ("recordIndex" from 1, "recordCount",
// "fields" with raw values); empty when the row is outside the records.
QString recordMappingText(const merge::Merge &merge, int row);

// Field names joined by tabs, a line feed, the values with tabs and line
// breaks turned into spaces; empty without a record at `row` or without
// field names.
QString recordTsvText(const merge::Merge &merge, int row);

struct FieldListItem
{
    QString name;
    QString text;
};

struct FieldList
{
    QList<FieldListItem> items;
    QString status;
    int fieldCount = 0;
};

// The fields of `merge` (null: none) with the values of the record at
// `row`, filtered by name or value (trimmed, any case), and the status text.
FieldList fieldList(const merge::Merge *merge, int row, const QString &filter);

struct NavigationState
{
    bool previousEnabled = false;
    bool nextEnabled = false;
    QString label;
};

// For the current row (-1: none) among `count` records.
NavigationState navigationState(int row, int count);

} // namespace mergepage
} // namespace vestra
