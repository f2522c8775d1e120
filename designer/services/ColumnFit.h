#pragma once

// Table columns that all show at the table's width. Each column takes the
// width of its contents; when they do not all fit, the widest are narrowed to
// an equal share of the room the narrower ones leave, so that every column
// begins on screen. A cell cut short shows its whole text as a tool tip.

#include <QList>

class QAbstractItemView;
class QTableView;
class QTreeView;

namespace vestra {

// The widths for columns wanting `wanted` within `available` pixels: all as
// wanted when they fit, else the widest capped at one share, never below
// `minimum` (which may then overflow).
QList<int> shareColumnWidths(const QList<int> &wanted, int available, int minimum);
// The same, but the column `yielding` gives up its width first (down to
// `minimum`) before any other column is narrowed.
QList<int> shareColumnWidths(const QList<int> &wanted, int available, int minimum, int yielding);

// Sizes the columns of `view` to their contents and fits them into its
// visible width, now and whenever that width changes.
void fitColumnsToView(QTableView *view);
// The same, with the column `yielding` (a long path, say) narrowed first.
void fitColumnsToView(QTableView *view, int yielding);
void fitColumnsToView(QTreeView *view);

// The width the view needs to show every column whole, with its frame and a
// vertical scroll bar.
int wholeColumnsWidth(QTreeView *view);

// Shows the whole text of a cell cut short by its column as the cell's tool
// tip (cells with a tool tip of their own keep it).
void showCutTextAsToolTip(QAbstractItemView *view);

} // namespace vestra
