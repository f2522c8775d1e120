#pragma once

// Window-free half of the editor page's object list: row texts, tooltips,
// colours and icons, the filter test, the planned rows with their summary,
// and the object sets the list commands act on.

#include "model/Units.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

namespace vestra {
namespace model {
class Model;
class ModelObject;
} // namespace model

// Height of an object row of the object list, in pixels.
constexpr int kObjectListRowHeight = 44;

bool objectContributesWhiteInk(const model::ModelObject *object);
bool objectUsesWhiteInk(const model::ModelObject *object);

QColor objectListGroupColor(int groupId);
// Upper-case "#RRGGBB" of the group colour.
QString objectListGroupColorName(int groupId);
QString objectListGroupDisplayName(const model::Model *document, int groupId);

// "Box", "Ellipse", … or "Object" (translated).
QString objectListKindWord(const model::ModelObject *object);
// Theme icon name of the object's kind.
QString objectListIconName(const model::ModelObject *object);
// The kind icon with a dot in the group colour; painted once per
// (kind, group colour).
QIcon objectListIcon(const model::ModelObject *object);

// `index` is the 0-based position in the document's object list.
QString objectListLabel(const model::Model *document, const model::ModelObject *object, int index,
                        const model::Units &units);
QString objectListToolTip(const model::Model *document, const model::ModelObject *object,
                          int index, const model::Units &units);

struct ObjectListFilter
{
    QString text; // trimmed by the caller or not: the test trims it
    bool whiteOnly = false;
    bool hiddenOnly = false;
    bool isActive() const { return !text.trimmed().isEmpty() || whiteOnly || hiddenOnly; }
};

// Whether the filter keeps an object with this label and tooltip.
bool objectListFilterAccepts(const ObjectListFilter &filter, const model::ModelObject *object,
                             const QString &label, const QString &toolTip);

struct ObjectListRow
{
    enum Kind { Object, Header, Placeholder };
    Kind kind = Placeholder;
    // Object rows planned with deferred labels leave it empty unless the
    // filter read it; objectListRowText writes it when the row is shown.
    QString text;
    // Object rows leave it empty unless the filter read it; the list writes
    // it when it is first shown.
    QString toolTip;
    bool indent = false; // object rows under a group header
    model::ModelObject *object = nullptr; // object rows
    int index = 0;                        // object rows: place in the document
    int objectId = 0;                     // object rows
    int groupId = 0;                      // object rows and headers
    bool selected = false;                // object rows
};

struct ObjectListPlan
{
    bool document = false;
    QList<ObjectListRow> rows;
    bool headers = false;
    bool reorderLocked = false;
    bool filtersActive = false;
    bool noFilterMatches = false;
    int objectRows = 0;
    int selectedRows = 0;
    int objectCount = 0;
    int selectedCount = 0;
    int whiteCount = 0;
    int hiddenCount = 0;
    int exclusionCount = 0;
    int groupsShown = 0;
    QString summary;
    QString listToolTip;
    bool listEnabled = false;
};

// With deferLabels, object rows carry no text unless the filter needed it:
// a list of thousands of rows writes only the rows it shows.
ObjectListPlan planObjectList(const model::Model *document, const ObjectListFilter &filter,
                              const QSet<int> &collapsedGroups, const model::Units &units,
                              bool deferLabels = false);
// The row's text, written from its object when the plan deferred it.
QString objectListRowText(const model::Model *document, const ObjectListRow &row,
                          const model::Units &units);

// Object sets, in document order.
QList<model::ModelObject *> objectListGroupObjects(const model::Model *document, int groupId);
QList<model::ModelObject *> groupedObjectsFor(const model::Model *document,
                                              model::ModelObject *object);
QList<model::ModelObject *> modelObjectsForIds(const model::Model *document, const QSet<int> &ids);
QList<model::ModelObject *> expandGroupedObjects(const model::Model *document,
                                                 const QList<model::ModelObject *> &objects);

// The planned ids of a drop: empty when a row lacks an id, repeats one, or
// the count differs from the document's objects.
QList<int> objectListReorderIds(const QList<QVariant> &rowIds, int documentObjectCount);

// The object whose row is brought into view after the selection changed
// outside the list (on the canvas, by undo). `selectedIds` are the selected
// objects in list order, `before` those selected before the change. The
// first newly selected object with a row is the one, unless the row of
// another newly selected object is in view already; when nothing was newly
// selected, the first selected object with a row, unless a selected row is in
// view. -1 when no row needs to move.
int objectListRowToReveal(const QList<int> &selectedIds, const QSet<int> &before,
                          const std::function<bool(int)> &hasRow,
                          const std::function<bool(int)> &rowInView);

} // namespace vestra
