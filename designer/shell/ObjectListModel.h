#pragma once

// The item model behind the editor page's object list: holds the planned
// rows and hands their texts, icons, tooltips and colours to the view when
// it asks, so that a label of tens of thousands of objects lists at once.

#include "model/Units.h"
#include "services/ObjectListEntries.h"

#include <QAbstractListModel>
#include <QItemSelection>

namespace vestra {

class ObjectListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Data roles of the rows beside the toolkit's own.
    static constexpr int ObjectIdRole = Qt::UserRole;        // object rows
    static constexpr int GroupHeaderRole = Qt::UserRole + 1; // headers: 1
    static constexpr int GroupIdRole = Qt::UserRole + 2;     // headers of groups 1 and above

    explicit ObjectListModel(QObject *parent = nullptr);

    // Takes the rows of a plan made for the document. When the rows are the
    // same kinds for the same objects and groups as before, they keep their
    // places and the view is told that their data changed; otherwise the
    // model is reset.
    void setPlan(const model::Model *document, const ObjectListPlan &plan,
                 const model::Units &units);

    const ObjectListRow &row(int index) const { return mRows.at(index); }
    bool isGroupHeader(const QModelIndex &index) const;
    int headerGroupId(const QModelIndex &index) const;
    // The object id of an object row; -1 for other rows.
    int objectId(const QModelIndex &index) const;
    // Ids of the object rows in row order.
    QList<int> shownObjectIds() const;
    // Role 256 of every row in row order (invalid for rows without an id).
    QList<QVariant> rowIds() const;
    QModelIndex indexOfHeader(int groupId) const;
    QModelIndex indexOfObject(int objectId) const;
    // The object rows of the given objects (all selected objects when
    // `ids` is null), as the fewest row ranges.
    QItemSelection selectionOf(const QSet<int> *ids = nullptr) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;

private:
    QString toolTipOf(const ObjectListRow &row) const;

    const model::Model *mDocument = nullptr;
    model::Units mUnits;
    QList<ObjectListRow> mRows;
};

// A tooltip text that the toolkit would take for markup, escaped so that it
// shows as typed.
QString objectListPlainToolTip(const QString &text);

} // namespace vestra
