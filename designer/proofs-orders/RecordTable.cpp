/*
 * Fills a record table from prepared rows and builds the detail text for one record; the two
 * functions share no state. Table row i shows rows.at(i), so a caller can use the row number as a
 * list index.
 */
#include "proofs-orders/RecordTable.h"

#include <QColor>
#include <QHeaderView>
#include <QTableWidget>

namespace vestra {

void fillRecordTable(QTableWidget *table, const QList<RecordTableRow> &rows)
{
    static const QColor invalidColor(0xc6, 0x28, 0x28);
    // Emptying the table and moving its current cell would otherwise fire selection signals while
    // the refill is half done.
    table->blockSignals(true);
    table->clearContents();
    table->setRowCount(0);
    table->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const RecordTableRow &row = rows.at(i);
        for (int c = 0; c < row.cells.size(); ++c) {
            auto *item = new QTableWidgetItem(row.cells.at(c));
            if (row.invalid)
                item->setForeground(invalidColor);
            table->setItem(i, c, item);
        }
    }
    // With no current cell currentRow() is -1, which the dialog reads as nothing selected.
    table->setCurrentCell(-1, -1);
    table->clearSelection();
    table->blockSignals(false);
    table->resizeColumnsToContents();
    // Sizing to contents leaves the last column short; stretch it again.
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setStretchLastSection(true);
}

QString recordDetailText(const QStringList &validationErrors, const QByteArray &json)
{
    QStringList lines;
    if (!validationErrors.isEmpty())
        lines << QStringLiteral("Validation errors:") << validationErrors;
    lines << QString::fromUtf8(json).trimmed();
    return lines.join(QLatin1Char('\n'));
}

} // namespace vestra
