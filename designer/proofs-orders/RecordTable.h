#pragma once

// The record tables of the proof and order dialogs: one row per job file,
// invalid records drawn in red, and the detail text of the selected record.

#include <QByteArray>
#include <QList>
#include <QStringList>

class QTableWidget;

namespace vestra {

struct RecordTableRow
{
    QStringList cells;
    bool invalid = false;
};

// Replaces the table's rows without a selection and without emitting signals,
// then sizes the columns to their contents with the last one stretched.
void fillRecordTable(QTableWidget *table, const QList<RecordTableRow> &rows);

// "Validation errors:" and the messages when there are any, then the
// record's JSON text.
QString recordDetailText(const QStringList &validationErrors, const QByteArray &json);

} // namespace vestra
