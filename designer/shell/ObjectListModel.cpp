/*
 * Offers the rows of an ObjectListPlan to Qt views as a flat list model. Rows come in through
 * setPlan and are rearranged only by moveRows; data() works out labels, tooltips and icons when a
 * view asks. Those read the document and objects through stored pointers, so a new plan must be
 * set before these go away. The remaining methods translate between row indexes, object ids and
 * group ids.
 */
#include "shell/ObjectListModel.h"

#include "model/ModelObject.h"

#include <QBrush>
#include <QSize>
#include <QTextDocument>

namespace vestra {

// Qt renders a tooltip as rich text when it looks like markup, so a group name with tags in it
// would be interpreted. Such text is escaped and wrapped to show literally; other text passes
// unchanged.
QString objectListPlainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaping has to come before the line breaks are inserted, or the br tags would be escaped
    // too.
    return QStringLiteral("<p style='white-space:pre'>")
           + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

ObjectListModel::ObjectListModel(QObject *parent) : QAbstractListModel(parent) {}

// Picks the gentler of two updates. If the same objects and headers stand in the same places, only
// dataChanged is sent, and views keep selection and scroll position; otherwise the model is reset.
void ObjectListModel::setPlan(const model::Model *document, const ObjectListPlan &plan,
                              const model::Units &units)
{
    // The sizes are compared first, which keeps plan.rows.at(i) in range in the loop.
    bool sameRows = document == mDocument && plan.rows.size() == mRows.size();
    for (int i = 0; sameRows && i < mRows.size(); ++i) {
        const ObjectListRow &a = mRows.at(i);
        const ObjectListRow &b = plan.rows.at(i);
        // The pointer is compared as well as the id, so a different object under the same id leads
        // to a reset.
        sameRows = a.kind == b.kind && a.objectId == b.objectId && a.groupId == b.groupId
                   && a.object == b.object;
    }
    if (sameRows) {
        // The rows are still replaced, because texts, document positions and selection flags may
        // have changed.
        mRows = plan.rows;
        mUnits = units;
        if (!mRows.isEmpty())
            emit dataChanged(index(0), index(int(mRows.size()) - 1));
        return;
    }
    beginResetModel();
    mDocument = document;
    mUnits = units;
    mRows = plan.rows;
    endResetModel();
}

bool ObjectListModel::isGroupHeader(const QModelIndex &index) const
{
    return index.isValid() && index.row() < mRows.size()
           && mRows.at(index.row()).kind == ObjectListRow::Header;
}

// Returns 0 for the ungrouped header and also for rows that are no header; use isGroupHeader to
// tell them apart.
int ObjectListModel::headerGroupId(const QModelIndex &index) const
{
    return isGroupHeader(index) ? std::max(0, mRows.at(index.row()).groupId) : 0;
}

int ObjectListModel::objectId(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= mRows.size())
        return -1;
    const ObjectListRow &row = mRows.at(index.row());
    return row.kind == ObjectListRow::Object ? row.objectId : -1;
}

QList<int> ObjectListModel::shownObjectIds() const
{
    QList<int> ids;
    for (const ObjectListRow &row : mRows) {
        if (row.kind == ObjectListRow::Object)
            ids << row.objectId;
    }
    return ids;
}

// Gives one entry per row, invalid for headers and placeholders, so that objectListReorderIds can
// refuse a list that is not purely objects.
QList<QVariant> ObjectListModel::rowIds() const
{
    QList<QVariant> ids;
    ids.reserve(mRows.size());
    for (const ObjectListRow &row : mRows)
        ids << (row.kind == ObjectListRow::Object ? QVariant(row.objectId) : QVariant());
    return ids;
}

// Ids are clamped as in headerGroupId, so 0 finds the ungrouped header.
QModelIndex ObjectListModel::indexOfHeader(int groupId) const
{
    for (int i = 0; i < mRows.size(); ++i) {
        if (mRows.at(i).kind == ObjectListRow::Header && std::max(0, mRows.at(i).groupId) == groupId)
            return index(i);
    }
    return QModelIndex();
}

// An object that is filtered out or in a collapsed group has no row and gives an invalid index.
QModelIndex ObjectListModel::indexOfObject(int objectId) const
{
    for (int i = 0; i < mRows.size(); ++i) {
        if (mRows.at(i).kind == ObjectListRow::Object && mRows.at(i).objectId == objectId)
            return index(i);
    }
    return QModelIndex();
}

// Joins neighbouring chosen rows into ranges: rows 0, 1 and 3 become 0 to 1 and 3 to 3. With a
// null ids pointer, the selection flags stored by the plan decide.
QItemSelection ObjectListModel::selectionOf(const QSet<int> *ids) const
{
    QItemSelection selection;
    int first = -1;
    const auto close = [&](int end) {
        if (first >= 0)
            selection.append(QItemSelectionRange(index(first), index(end)));
        first = -1;
    };
    for (int i = 0; i < mRows.size(); ++i) {
        const ObjectListRow &row = mRows.at(i);
        const bool chosen = row.kind == ObjectListRow::Object
                            && (ids ? ids->contains(row.objectId) : row.selected);
        if (chosen && first < 0)
            first = i;
        else if (!chosen)
            close(i - 1);
    }
    // Ends a run that reaches the last row. In an empty model no run is open, so the end of -1 is
    // never used.
    close(int(mRows.size()) - 1);
    return selection;
}

int ObjectListModel::rowCount(const QModelIndex &parent) const
{
    // Rows of a list have no children, so a valid parent must report 0.
    return parent.isValid() ? 0 : int(mRows.size());
}

QString ObjectListModel::toolTipOf(const ObjectListRow &row) const
{
    // Object tooltips are written when first shown unless the filter needed them.
    if (row.kind == ObjectListRow::Object && row.toolTip.isEmpty() && row.object)
        return objectListToolTip(mDocument, row.object, row.index, mUnits);
    return row.toolTip;
}

QVariant ObjectListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mRows.size())
        return QVariant();
    const ObjectListRow &row = mRows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return objectListRowText(mDocument, row, mUnits);
    case Qt::ToolTipRole:
        return objectListPlainToolTip(toolTipOf(row));
    case Qt::DecorationRole:
        if (row.kind == ObjectListRow::Object && row.object)
            return objectListIcon(row.object);
        return QVariant();
    case Qt::SizeHintRole:
        return QSize(0, row.kind == ObjectListRow::Header ? 28 : kObjectListRowHeight);
    case Qt::BackgroundRole:
        if (row.kind == ObjectListRow::Object) {
            if (row.groupId > 0)
                return QBrush(objectListGroupColor(row.groupId).lighter(192));
        } else if (row.kind == ObjectListRow::Header) {
            if (row.groupId <= 0)
                return QBrush(QColor(QStringLiteral("#eef3f8")));
            return QBrush(objectListGroupColor(row.groupId).lighter(185));
        }
        return QVariant();
    case Qt::ForegroundRole:
        // Hidden is tested before locked, so an object that is both gets the paler hidden colour.
        if (row.kind == ObjectListRow::Object && row.object) {
            if (!row.object->isVisible())
                return QBrush(QColor(QStringLiteral("#9aa3ab")));
            if (row.object->isLocked())
                return QBrush(QColor(QStringLiteral("#6b747d")));
        } else if (row.kind == ObjectListRow::Header) {
            if (row.groupId <= 0)
                return QBrush(QColor(QStringLiteral("#5f6b76")));
            return QBrush(objectListGroupColor(row.groupId).darker(170));
        }
        return QVariant();
    case ObjectIdRole:
        return row.kind == ObjectListRow::Object ? QVariant(row.objectId) : QVariant();
    case GroupHeaderRole:
        return row.kind == ObjectListRow::Header ? QVariant(1) : QVariant();
    case GroupIdRole:
        // The ungrouped header has no group id to give, though GroupHeaderRole still marks it as a
        // header.
        return row.kind == ObjectListRow::Header && row.groupId > 0 ? QVariant(row.groupId)
                                                                     : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags ObjectListModel::flags(const QModelIndex &index) const
{
    // Only the space outside items accepts drops, so a dragged row lands between rows and never on
    // one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Headers and placeholders can be neither selected nor dragged.
    if (index.row() >= mRows.size() || mRows.at(index.row()).kind != ObjectListRow::Object)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

Qt::DropActions ObjectListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

// Moves rows within mRows only. The document is not touched, and moved rows keep their old index
// until the next setPlan; rowIds() gives the new order.
bool ObjectListModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                               const QModelIndex &destinationParent, int destinationChild)
{
    const int n = int(mRows.size());
    // destinationChild names the row to insert before, counted before the move. A destination from
    // sourceRow to sourceRow + count would change nothing, and beginMoveRows does not allow it.
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceRow < 0
        || sourceRow + count > n || destinationChild < 0 || destinationChild > n
        || (destinationChild >= sourceRow && destinationChild <= sourceRow + count))
        return false;
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow + count - 1, QModelIndex(),
                       destinationChild))
        return false;
    const QList<ObjectListRow> moved = mRows.mid(sourceRow, count);
    mRows.remove(sourceRow, count);
    // Taking the rows out shifts later positions down by count. Moving row 0 of A, B, C, D to
    // destination 3 inserts at 2 and gives B, C, A, D.
    const int at = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < count; ++i)
        mRows.insert(at + i, moved.at(i));
    endMoveRows();
    return true;
}

} // namespace vestra
