/*
 * Turns a document's objects into the rows, texts, icons and counts of an object list, without
 * touching a view. planObjectList drives it: countAndFilterObjects takes the counts and picks the
 * objects that pass the filter, addObjectRows lays them out flat or under group headers, and
 * planSummary words the totals, each step reading what the earlier ones put into the plan. Labels
 * may be left empty at first and written later by objectListRowText. The other functions describe
 * single objects, gather group members and work out reorderings and the row to scroll to. A group
 * id below 1 means ungrouped.
 */
#include "services/ObjectListEntries.h"

#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace vestra {

namespace {

// tr() needs a class for its translation context; the free functions here share
// "vestra::ObjectList", and changing it would lose the translations filed under it.
struct ObjectListText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::ObjectList)
};

// The result selects the word in objectListKindWord and the entry in the names table of
// objectListIconName, so a new kind needs the same number in all three. Null and unlisted kinds
// give 6, the general object, since qobject_cast of null is null.
int kindIndex(const model::ModelObject *object)
{
    if (qobject_cast<const model::ModelBoxObject *>(object))
        return 0;
    if (qobject_cast<const model::ModelEllipseObject *>(object))
        return 1;
    if (qobject_cast<const model::ModelImageObject *>(object))
        return 2;
    if (qobject_cast<const model::ModelLineObject *>(object))
        return 3;
    if (qobject_cast<const model::ModelTextObject *>(object))
        return 4;
    if (qobject_cast<const model::ModelBarcodeObject *>(object))
        return 5;
    return 6;
}

QString fixed(model::Distance d, const model::Units &units)
{
    return QString::number(d.inUnits(units), 'f', units.resolutionDigits());
}

} // namespace

bool objectContributesWhiteInk(const model::ModelObject *object)
{
    if (!object)
        return false;
    const model::WhiteInkSettings s = object->whiteInkSettings();
    // excludeUnderprint is left out here: it takes underprint away and adds no ink.
    // objectUsesWhiteInk is the test that includes it.
    return s.printInWhite || s.useAsWhiteMask || s.generateUnderprint;
}

bool objectUsesWhiteInk(const model::ModelObject *object)
{
    return object && (objectContributesWhiteInk(object) || object->whiteInkSettings().excludeUnderprint);
}

QColor objectListGroupColor(int groupId)
{
    if (groupId <= 0)
        return QColor(QStringLiteral("#c7d0d9"));
    // Steps the hue by 53 degrees per group: group 1 gets 70, group 2 gets 123 and group 7 gets
    // 388 - 360 = 28. As 53 and 360 share no factor, no two of 360 successive ids have the same
    // hue.
    return QColor::fromHsv((groupId * 53 + 17) % 360, 110, 214, 255);
}

QString objectListGroupColorName(int groupId)
{
    return objectListGroupColor(groupId).name(QColor::HexRgb).toUpper();
}

QString objectListGroupDisplayName(const model::Model *document, int groupId)
{
    if (groupId < 1)
        return ObjectListText::tr("Ungrouped");
    const QString name = document ? document->groupDisplayName(groupId).trimmed() : QString();
    // Both placeholders are filled in one call, so a "%2" inside the name is not taken for the
    // number. A blank name falls through to the form "Group 7".
    if (!name.isEmpty())
        return ObjectListText::tr("%1 (G%2)").arg(name, QString::number(groupId));
    return ObjectListText::tr("Group %1").arg(groupId);
}

QString objectListKindWord(const model::ModelObject *object)
{
    switch (kindIndex(object)) {
    case 0: return ObjectListText::tr("Box");
    case 1: return ObjectListText::tr("Ellipse");
    case 2: return ObjectListText::tr("Image");
    case 3: return ObjectListText::tr("Line");
    case 4: return ObjectListText::tr("Text");
    case 5: return ObjectListText::tr("Barcode");
    default: return ObjectListText::tr("Object");
    }
}

QString objectListIconName(const model::ModelObject *object)
{
    static const char *const names[] = {"vestra-box",  "vestra-ellipse", "vestra-image",
                                        "vestra-line", "vestra-text",    "vestra-barcode",
                                        "vestra-object-properties"};
    return QLatin1String(names[kindIndex(object)]);
}

QIcon objectListIcon(const model::ModelObject *object)
{
    const QIcon base = QIcon::fromTheme(objectListIconName(object));
    if (!object || object->groupId() <= 0)
        return base;
    // Icons are painted once per kind and colour; colours repeat every 360 ids.
    static QHash<QString, QIcon> cache;
    const QColor color = objectListGroupColor(object->groupId());
    // Keyed by colour and not by id, so groups 5 and 365, both of hue 282, share one entry.
    const QString key = objectListIconName(object) + color.name();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QPixmap pixmap = base.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off);
    // Without a theme icon the dot is still drawn, on an empty square.
    if (pixmap.isNull()) {
        pixmap = QPixmap(20, 20);
        pixmap.fill(Qt::transparent);
    }
    {
        // The block ends the painter before the pixmap goes into the icon; a pixmap still being
        // painted on must not be copied.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(13, 1.5, 5.5, 5.5));
    }
    QIcon icon(pixmap);
    cache.insert(key, icon);
    return icon;
}

// `object` must not be null, while `document` may be, which costs only the group's name. `index`
// counts from 0 and shows from 1: a box with id 7 at index 2 begins "3. Box #7".
QString objectListLabel(const model::Model *document, const model::ModelObject *object, int index,
                        const model::Units &units)
{
    const model::WhiteInkSettings white = object->whiteInkSettings();
    QString whiteMark;
    // One mark at most: an object that both contributes and excludes shows W alone.
    // countAndFilterObjects and the tool tip's role use the same order.
    if (objectContributesWhiteInk(object))
        whiteMark = ObjectListText::tr(" W");
    else if (white.excludeUnderprint)
        whiteMark = ObjectListText::tr(" X");
    const QString lockMark = object->isLocked() ? ObjectListText::tr(" [locked]") : QString();
    const QString hiddenMark = object->isVisible() ? QString() : ObjectListText::tr(" [hidden]");
    const QString groupMark = object->groupId() > 0
                                  ? QStringLiteral(" [%1]").arg(
                                        objectListGroupDisplayName(document, object->groupId()))
                                  : QString();
    // Filled one by one so that a group name holding "%1" stays as it is.
    return QStringLiteral("%1. %2 #%3").arg(QString::number(index + 1), objectListKindWord(object), QString::number(object->id()))
           + whiteMark + lockMark + hiddenMark + groupMark
           + QStringLiteral("\nPos %1, %2 | Size %3 x %4 %5")
                 .arg(fixed(object->x0(), units), fixed(object->y0(), units),
                      fixed(object->w(), units), fixed(object->h(), units), units.toIdString());
}

QString objectListToolTip(const model::Model *document, const model::ModelObject *object,
                          int index, const model::Units &units)
{
    const model::WhiteInkSettings white = object->whiteInkSettings();
    // The list names each flag that is set, so it can hold several, while the role below is a
    // single verdict.
    QStringList parts;
    parts << (white.printInCmyk ? ObjectListText::tr("CMYK") : ObjectListText::tr("CMYK off"));
    if (white.printInWhite)
        parts << ObjectListText::tr("spot white");
    if (white.useAsWhiteMask)
        parts << ObjectListText::tr("mask");
    if (white.generateUnderprint)
        parts << ObjectListText::tr("underprint");
    if (white.excludeUnderprint)
        parts << ObjectListText::tr("exclusion");
    QString role = ObjectListText::tr("no white ink");
    if (objectContributesWhiteInk(object))
        role = ObjectListText::tr("contributes to white separation");
    else if (white.excludeUnderprint)
        role = ObjectListText::tr("cuts generated underprint");
    const int groupId = object->groupId();
    const QString groupText = groupId < 1 ? ObjectListText::tr("none") : objectListGroupDisplayName(document, groupId);
    const QString colorText = groupId < 1 ? ObjectListText::tr("n/a") : objectListGroupColorName(groupId);
    // Rounds halves away from zero: 62.5 shows as 63%.
    const long density = std::lround(white.densityPercent);

    return objectListLabel(document, object, index, units) + QLatin1Char('\n')
           + ObjectListText::tr("Visibility: %1").arg(object->isVisible() ? ObjectListText::tr("visible") : ObjectListText::tr("hidden"))
           + QLatin1Char('\n')
           + ObjectListText::tr("Lock: %1").arg(object->isLocked() ? ObjectListText::tr("locked") : ObjectListText::tr("editable"))
           + QLatin1Char('\n') + ObjectListText::tr("Group: %1").arg(groupText) + QLatin1Char('\n')
           + ObjectListText::tr("Group color: %1").arg(colorText) + QLatin1Char('\n')
           + ObjectListText::tr("White: %1, %2% density, spread %3, choke %4 %5")
                 .arg(parts.join(QStringLiteral(", ")), QString::number(density),
                      fixed(white.spread, units), fixed(white.choke, units), units.toIdString())
           + QLatin1Char('\n') + ObjectListText::tr("White role: %1").arg(role);
}

bool objectListFilterAccepts(const ObjectListFilter &filter, const model::ModelObject *object,
                             const QString &label, const QString &toolTip)
{
    // The filters add up: an object must pass each one that is set. White here includes
    // exclusions.
    if (filter.whiteOnly && !objectUsesWhiteInk(object))
        return false;
    if (filter.hiddenOnly && object->isVisible())
        return false;
    const QString text = filter.text.trimmed();
    if (text.isEmpty())
        return true;
    // The tool tip is searched too, so typing "mask" finds white masks although the label has no
    // such mark. Both texts may be left empty by the caller when there is no filter text.
    return label.contains(text, Qt::CaseInsensitive) || toolTip.contains(text, Qt::CaseInsensitive);
}

namespace {

// An object the filters let through, with its row texts.
struct ShownObject
{
    model::ModelObject *object;
    int index;
    QString label;
    QString toolTip;
};

// Counts the document's objects into `plan` and returns those the filter
// shows, in document order.
QList<ShownObject> countAndFilterObjects(const model::Model *document, const ObjectListFilter &filter,
                                         const model::Units &units, bool deferLabels,
                                         ObjectListPlan *plan)
{
    QList<ShownObject> shown;
    const QList<model::ModelObject *> &objects = document->objectList();
    const QString filterText = filter.text.trimmed();
    plan->objectCount = objects.size();
    shown.reserve(objects.size());
    for (int i = 0; i < objects.size(); ++i) {
        model::ModelObject *object = objects.at(i);
        // The counts are taken before the filter is asked, so they describe the whole document and
        // not the rows.
        if (!object->isVisible())
            ++plan->hiddenCount;
        if (objectContributesWhiteInk(object))
            ++plan->whiteCount;
        else if (object->whiteInkSettings().excludeUnderprint)
            ++plan->exclusionCount;
        if (object->isSelected())
            ++plan->selectedCount;
        // The tooltip is only written here when the filter text needs it.
        ShownObject s{object, i, QString(), QString()};
        // A deferred label must still be written when there is a text to search for in it.
        if (!filterText.isEmpty() || !deferLabels)
            s.label = objectListLabel(document, object, i, units);
        if (!filterText.isEmpty())
            s.toolTip = objectListToolTip(document, object, i, units);
        if (objectListFilterAccepts(filter, object, s.label, s.toolTip))
            shown << s;
    }
    return shown;
}

void addObjectRow(ObjectListPlan *plan, const ShownObject &s, bool indent)
{
    ObjectListRow row;
    row.kind = ObjectListRow::Object;
    // An empty text tells objectListRowText to build the label later, so not even the indent may
    // be put there; `indent` carries it instead.
    if (!s.label.isEmpty())
        row.text = indent ? QStringLiteral("  ") + s.label : s.label;
    row.indent = indent;
    row.toolTip = s.toolTip;
    row.object = s.object;
    row.index = s.index;
    row.objectId = s.object->id();
    row.groupId = s.object->groupId();
    row.selected = s.object->isSelected();
    plan->rows << row;
    // objectRows and selectedRows count the rows made, unlike objectCount and selectedCount;
    // objects in collapsed groups are missing from them.
    ++plan->objectRows;
    if (row.selected)
        ++plan->selectedRows;
}

// The header row of group `g` (0: the ungrouped objects).
ObjectListRow groupHeaderRow(const model::Model *document, int g, int memberCount, bool collapsed)
{
    ObjectListRow header;
    header.kind = ObjectListRow::Header;
    header.groupId = g;
    // No arrow and no hint to double-click: addObjectRows does not collapse the ungrouped objects.
    if (g == 0) {
        header.text = ObjectListText::tr("Ungrouped");
        header.toolTip = ObjectListText::tr("Objects that are not assigned to a group");
        return header;
    }
    const QString name = objectListGroupDisplayName(document, g);
    header.text = QString(collapsed ? QChar(0x25B8) : QChar(0x25BE)) + QLatin1Char(' ') + name;
    // The count is of members that passed the filter, not the group's full size.
    header.toolTip = ObjectListText::tr("%n object(s) in this group", nullptr, memberCount) + QLatin1Char('\n')
                     + ObjectListText::tr("Display name: %1").arg(name) + QLatin1Char('\n')
                     + ObjectListText::tr("Group color: %1").arg(objectListGroupColorName(g)) + QLatin1Char('\n')
                     + (collapsed ? ObjectListText::tr("Double-click to expand") : ObjectListText::tr("Double-click to collapse"));
    return header;
}

// The object rows: flat, or under a header per group when any is grouped.
void addObjectRows(ObjectListPlan *plan, const model::Model *document, const QList<ShownObject> &shown,
                   const QSet<int> &collapsedGroups)
{
    QList<int> groupOrder;
    QHash<int, QList<ShownObject>> byGroup;
    for (const ShownObject &s : shown) {
        // Ids below 0 join the ungrouped under 0. groupOrder keeps the groups in order of first
        // appearance, as a QHash has none: objects of groups 2, 0, 2, 1 give the headers 2, 0, 1.
        const int g = qMax(0, s.object->groupId());
        if (!byGroup.contains(g))
            groupOrder << g;
        byGroup[g] << s;
        plan->headers = plan->headers || g > 0;
    }

    // Looks at shown objects only: when the filter leaves no grouped one, the list is flat even if
    // the document has groups. Flat and unfiltered rows match the document's order one for one, so
    // they alone may be reordered.
    if (!plan->headers) {
        for (const ShownObject &s : shown)
            addObjectRow(plan, s, false);
        plan->reorderLocked = plan->filtersActive;
        return;
    }
    for (int g : groupOrder) {
        const QList<ShownObject> &members = byGroup.value(g);
        const bool collapsed = g != 0 && collapsedGroups.contains(g);
        if (g != 0)
            ++plan->groupsShown;
        plan->rows << groupHeaderRow(document, g, members.size(), collapsed);
        if (!collapsed) {
            for (const ShownObject &s : members)
                addObjectRow(plan, s, true);
        }
    }
    // Rows gathered by group need not stand in document order, and collapsed ones are missing.
    plan->reorderLocked = true;
}

QString planSummary(const ObjectListPlan &plan, const ObjectListFilter &filter, bool noObjects)
{
    // Reads the finished plan, so it must run after the rows are added and noFilterMatches is set.
    QString summary = QStringList{ObjectListText::tr("%n shown", nullptr, plan.objectRows),
                                  ObjectListText::tr("%n object(s)", nullptr, plan.objectCount),
                                  ObjectListText::tr("%n selected", nullptr, plan.selectedCount),
                                  ObjectListText::tr("%n white", nullptr, plan.whiteCount)}
                          .join(QStringLiteral(" / "));
    if (plan.headers)
        summary += ObjectListText::tr(" / %n group(s) shown", nullptr, plan.groupsShown);
    if (plan.hiddenCount > 0)
        summary += ObjectListText::tr(" / %n hidden", nullptr, plan.hiddenCount);
    if (plan.exclusionCount > 0)
        summary += ObjectListText::tr(" / %n exclusion(s)", nullptr, plan.exclusionCount);
    if (filter.whiteOnly)
        summary += ObjectListText::tr(" / white filter includes underprint exclusions");
    if (filter.hiddenOnly)
        summary += ObjectListText::tr(" / hidden filter active");
    if (plan.noFilterMatches)
        summary += ObjectListText::tr(" / no filter matches");
    // Five selected objects with three rows read as "2 selected hidden", whether the filter or a
    // collapsed group hides them.
    if (plan.selectedCount > plan.selectedRows)
        summary += ObjectListText::tr(" / %n selected hidden", nullptr, plan.selectedCount - plan.selectedRows);
    // One reason is given; the filter comes before the grouping when both lock the order.
    if (plan.filtersActive && !noObjects)
        summary += ObjectListText::tr(" / reorder locked while filtered");
    else if (plan.headers)
        summary += ObjectListText::tr(" / reorder locked while grouped");
    return summary;
}

} // namespace

QString objectListRowText(const model::Model *document, const ObjectListRow &row,
                          const model::Units &units)
{
    // Headers, placeholders and labels already written are returned as they are; a deferred one is
    // built now, from the object's present state. The row's object must still exist.
    if (row.kind != ObjectListRow::Object || !row.text.isEmpty() || !row.object)
        return row.text;
    const QString label = objectListLabel(document, row.object, row.index, units);
    return row.indent ? QStringLiteral("  ") + label : label;
}

ObjectListPlan planObjectList(const model::Model *document, const ObjectListFilter &filter,
                              const QSet<int> &collapsedGroups, const model::Units &units,
                              bool deferLabels)
{
    ObjectListPlan plan;
    if (!document) {
        ObjectListRow row;
        row.text = ObjectListText::tr("No label open");
        row.toolTip = ObjectListText::tr("Open or create a label to edit objects");
        plan.rows << row;
        plan.summary = ObjectListText::tr("No label open");
        plan.listToolTip = ObjectListText::tr("No label open");
        plan.reorderLocked = true;
        return plan;
    }
    plan.document = true;
    plan.filtersActive = filter.isActive();
    // Counts first, then rows: the messages below depend on the totals both steps leave in the
    // plan.
    const QList<ShownObject> shown = countAndFilterObjects(document, filter, units, deferLabels, &plan);
    addObjectRows(&plan, document, shown, collapsedGroups);

    const bool noObjects = document->objectList().isEmpty();
    if (noObjects) {
        ObjectListRow row;
        row.text = ObjectListText::tr("No objects in this label");
        row.toolTip = ObjectListText::tr("Create an object to show it here");
        plan.rows << row;
    } else if (plan.filtersActive && plan.objectRows == 0) {
        plan.noFilterMatches = true;
        ObjectListRow row;
        row.text = ObjectListText::tr("No objects match the current filters");
        row.toolTip = ObjectListText::tr("Clear or change the object filters to show matching objects");
        plan.rows << row;
    }

    plan.listEnabled = false;
    // One row that is not a placeholder is enough to enable the list.
    for (const ObjectListRow &row : plan.rows)
        plan.listEnabled = plan.listEnabled || row.kind != ObjectListRow::Placeholder;
    if (noObjects)
        plan.listToolTip = ObjectListText::tr("No objects in this label");
    else if (plan.noFilterMatches)
        plan.listToolTip = ObjectListText::tr("No objects match the current filters");
    else
        plan.listToolTip = ObjectListText::tr("Objects in the current label");
    plan.summary = planSummary(plan, filter, noObjects);
    return plan;
}

QList<model::ModelObject *> objectListGroupObjects(const model::Model *document, int groupId)
{
    QList<model::ModelObject *> out;
    // Asking for group 0 gives nothing, not the ungrouped objects.
    if (!document || groupId < 1)
        return out;
    for (model::ModelObject *object : document->objectList())
        if (object->groupId() == groupId)
            out << object;
    return out;
}

QList<model::ModelObject *> groupedObjectsFor(const model::Model *document,
                                              model::ModelObject *object)
{
    if (!document || !object)
        return {};
    // An ungrouped object stands alone; the group search would find nothing for it.
    if (object->groupId() < 1)
        return {object};
    return objectListGroupObjects(document, object->groupId());
}

QList<model::ModelObject *> modelObjectsForIds(const model::Model *document, const QSet<int> &ids)
{
    QList<model::ModelObject *> out;
    if (!document)
        return out;
    // Walks the document and not the set, so the result has document order and ids no longer
    // present are dropped.
    for (model::ModelObject *object : document->objectList())
        if (ids.contains(object->id()))
            out << object;
    return out;
}

QList<model::ModelObject *> expandGroupedObjects(const model::Model *document,
                                                 const QList<model::ModelObject *> &objects)
{
    QList<model::ModelObject *> out;
    if (!document)
        return out;
    // The members of every group, gathered once.
    QHash<int, QList<model::ModelObject *>> groups;
    for (model::ModelObject *object : objects) {
        // The empty entries mark which groups are wanted; the single pass over the document then
        // fills just those.
        if (object->groupId() > 0)
            groups.insert(object->groupId(), {});
    }
    if (!groups.isEmpty()) {
        for (model::ModelObject *object : document->objectList()) {
            auto it = groups.find(object->groupId());
            if (it != groups.end())
                it->append(object);
        }
    }
    QSet<int> seen;
    // Two chosen members bring in the same group twice; `seen` keeps the first. In a document of
    // A, B, C with A and C grouped, choosing C, B gives A, C, B: a group stands where its first
    // chosen member was, in document order inside.
    const auto take = [&](model::ModelObject *member) {
        if (!seen.contains(member->id())) {
            seen.insert(member->id());
            out << member;
        }
    };
    for (model::ModelObject *object : objects) {
        if (object->groupId() < 1) {
            take(object);
            continue;
        }
        for (model::ModelObject *member : groups.value(object->groupId()))
            take(member);
    }
    return out;
}

QList<int> objectListReorderIds(const QList<QVariant> &rowIds, int documentObjectCount)
{
    QList<int> ids;
    QSet<int> seen;
    for (const QVariant &v : rowIds) {
        bool ok = false;
        const int id = v.toInt(&ok);
        // All or nothing: a row without a usable id, or an id that comes twice, makes the whole
        // order void.
        if (!v.isValid() || !ok || seen.contains(id))
            return {};
        seen.insert(id);
        ids << id;
    }
    // Four ids for five objects would lose one, so an incomplete order is refused as well. An
    // empty result also comes from an empty document.
    if (ids.size() != documentObjectCount)
        return {};
    return ids;
}

int objectListRowToReveal(const QList<int> &selectedIds, const QSet<int> &before,
                          const std::function<bool(int)> &hasRow,
                          const std::function<bool(int)> &rowInView)
{
    QList<int> added;
    QList<int> shown;
    for (int id : selectedIds) {
        // Selected objects without a row cannot be revealed and do not count.
        if (!hasRow(id))
            continue;
        shown << id;
        if (!before.contains(id))
            added << id;
    }
    // Newly selected rows are preferred; with none, the other selected rows are considered.
    const QList<int> &candidates = added.isEmpty() ? shown : added;
    if (candidates.isEmpty())
        return -1;
    // One candidate in view is enough to leave the list where it is. Adding 9 to a selected 4
    // returns 9 if its row is out of view, else -1, wherever row 4 is.
    for (int id : candidates)
        if (rowInView(id))
            return -1;
    return candidates.constFirst();
}

} // namespace vestra
