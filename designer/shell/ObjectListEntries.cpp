/*
 * Turns the objects of a label document into the rows, texts, icons and counts of the object list,
 * without using a widget. planObjectList does the main work: it filters the objects, gathers them
 * under group headers and returns an ObjectListPlan. When labels are deferred, rows leave it
 * without text and objectListRowText writes that text on demand. The remaining helpers widen a
 * choice of objects to whole groups, look objects up by id and check a new row order. A group id
 * below 1 means ungrouped throughout.
 */
#include "shell/ObjectListEntries.h"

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

// Free functions have no QObject::tr, so texts are looked up under one fixed context. Translations
// are stored under that string; if it changes, they are no longer found.
QString tr(const char *text)
{
    return QCoreApplication::translate("vestra::ObjectList", text);
}

// Maps the object's class to a number that objectListKindWord and objectListIconName both use as
// an index, so a new kind must be added in all three places. A null object fails each qobject_cast
// and ends at 6, the generic kind.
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

// Keeps trailing zeros, so values line up: with two resolution digits, 12.5 is written as 12.50.
QString fixed(model::Distance d, const model::Units &units)
{
    return QString::number(d.inUnits(units), 'f', units.resolutionDigits());
}

} // namespace

// True when the object adds something to the white plate. excludeUnderprint is left out on
// purpose, because it takes underprint away instead of adding ink; a null object gives false.
bool objectContributesWhiteInk(const model::ModelObject *object)
{
    if (!object)
        return false;
    const model::WhiteInkSettings s = object->whiteInkSettings();
    return s.printInWhite || s.useAsWhiteMask || s.generateUnderprint;
}

// Wider than objectContributesWhiteInk: it also accepts objects that only exclude underprint. The
// white filter uses this test, while the white count uses the narrower one, so the filter can show
// more objects than the count names.
bool objectUsesWhiteInk(const model::ModelObject *object)
{
    return object && (objectContributesWhiteInk(object) || object->whiteInkSettings().excludeUnderprint);
}

// Derives a fixed colour from the id, so nothing has to be stored. Group 1 gets hue 70 and group 2
// hue 123; group 7 gives 388, which wraps to 28. As 53 and 360 share no factor, ids 1 to 360 have
// different hues, and 361 is back at 70.
QColor objectListGroupColor(int groupId)
{
    if (groupId <= 0)
        return QColor(QStringLiteral("#c7d0d9"));
    return QColor::fromHsv((groupId * 53 + 17) % 360, 110, 214, 255);
}

QString objectListGroupColorName(int groupId)
{
    return objectListGroupColor(groupId).name(QColor::HexRgb).toUpper();
}

// A named group 3 reads "Name (G3)"; with a blank name or no document it reads "Group 3". Both
// values go into a single arg() call, so a name that itself holds "%2" is not filled in again.
QString objectListGroupDisplayName(const model::Model *document, int groupId)
{
    if (groupId < 1)
        return tr("Ungrouped");
    const QString name = document ? document->groupDisplayName(groupId).trimmed() : QString();
    if (!name.isEmpty())
        return tr("%1 (G%2)").arg(name, QString::number(groupId));
    return tr("Group %1").arg(groupId);
}

QString objectListKindWord(const model::ModelObject *object)
{
    switch (kindIndex(object)) {
    case 0: return tr("Box");
    case 1: return tr("Ellipse");
    case 2: return tr("Image");
    case 3: return tr("Line");
    case 4: return tr("Text");
    case 5: return tr("Barcode");
    default: return tr("Object");
    }
}

QString objectListIconName(const model::ModelObject *object)
{
    // The entries stand in kindIndex order, with the generic icon last for index 6.
    static const char *const names[] = {"vestra-box",  "vestra-ellipse", "vestra-image",
                                        "vestra-line", "vestra-text",    "vestra-barcode",
                                        "vestra-object-properties"};
    return QLatin1String(names[kindIndex(object)]);
}

// Ungrouped objects get the plain theme icon; grouped ones get the same icon with a dot in the
// group's colour, drawn once and then taken from the cache. Pixmaps belong to the GUI thread, so
// call it only from there.
QIcon objectListIcon(const model::ModelObject *object)
{
    const QIcon base = QIcon::fromTheme(objectListIconName(object));
    if (!object || object->groupId() <= 0)
        return base;
    // Icons are painted once per kind and colour; colours repeat every 360 ids.
    static QHash<QString, QIcon> cache;
    const QColor color = objectListGroupColor(object->groupId());
    // The key is built from icon name and colour, not from the group id, so groups with the same
    // colour share an icon.
    const QString key = objectListIconName(object) + color.name();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QPixmap pixmap = base.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off);
    // A theme without this icon yields a null pixmap, on which QPainter cannot paint. An empty
    // transparent one takes its place, so the group dot still shows.
    if (pixmap.isNull()) {
        pixmap = QPixmap(20, 20);
        pixmap.fill(Qt::transparent);
    }
    {
        // The inner block ends the painter before the pixmap is turned into an icon; a pixmap
        // should not be copied while it is being painted on.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // The dot covers x 13 to 18.5 and y 1.5 to 7, the upper right corner of the 20 by 20 icon.
        painter.drawEllipse(QRectF(13, 1.5, 5.5, 5.5));
    }
    QIcon icon(pixmap);
    cache.insert(key, icon);
    return icon;
}

// Builds the two-line row text. The object must not be null, while the document may be. With index
// 2, a locked box with id 12 that prints in white and sits in unnamed group 2 starts "3. Box #12 W
// [locked] [Group 2]"; position and size follow on the second line.
QString objectListLabel(const model::Model *document, const model::ModelObject *object, int index,
                        const model::Units &units)
{
    const model::WhiteInkSettings white = object->whiteInkSettings();
    QString whiteMark;
    // W takes precedence over X: an object that both adds white and excludes underprint is marked
    // W. The tooltip's role and the counts in planObjectList follow the same order.
    if (objectContributesWhiteInk(object))
        whiteMark = tr(" W");
    else if (white.excludeUnderprint)
        whiteMark = tr(" X");
    const QString lockMark = object->isLocked() ? tr(" [locked]") : QString();
    const QString hiddenMark = object->isVisible() ? QString() : tr(" [hidden]");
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

// Starts with the full label and adds one line per property. Since each line is filled in
// separately before joining, a group name holding "%1" cannot disturb the others.
QString objectListToolTip(const model::Model *document, const model::ModelObject *object,
                          int index, const model::Units &units)
{
    const model::WhiteInkSettings white = object->whiteInkSettings();
    QStringList parts;
    // The CMYK state is always the first part, so the joined list is never empty.
    parts << (white.printInCmyk ? tr("CMYK") : tr("CMYK off"));
    if (white.printInWhite)
        parts << tr("spot white");
    if (white.useAsWhiteMask)
        parts << tr("mask");
    if (white.generateUnderprint)
        parts << tr("underprint");
    if (white.excludeUnderprint)
        parts << tr("exclusion");
    // Unlike the parts above, which list each flag that is set, the role names a single outcome,
    // and contributing white wins over exclusion.
    QString role = tr("no white ink");
    if (objectContributesWhiteInk(object))
        role = tr("contributes to white separation");
    else if (white.excludeUnderprint)
        role = tr("cuts generated underprint");
    const int groupId = object->groupId();
    const QString groupText = groupId < 1 ? tr("none") : objectListGroupDisplayName(document, groupId);
    const QString colorText = groupId < 1 ? tr("n/a") : objectListGroupColorName(groupId);
    // Rounds halves away from zero, so 37.5 is shown as 38.
    const long density = std::lround(white.densityPercent);

    return objectListLabel(document, object, index, units) + QLatin1Char('\n')
           + tr("Visibility: %1").arg(object->isVisible() ? tr("visible") : tr("hidden"))
           + QLatin1Char('\n')
           + tr("Lock: %1").arg(object->isLocked() ? tr("locked") : tr("editable"))
           + QLatin1Char('\n') + tr("Group: %1").arg(groupText) + QLatin1Char('\n')
           + tr("Group color: %1").arg(colorText) + QLatin1Char('\n')
           + tr("White: %1, %2% density, spread %3, choke %4 %5")
                 .arg(parts.join(QStringLiteral(", ")), QString::number(density),
                      fixed(white.spread, units), fixed(white.choke, units), units.toIdString())
           + QLatin1Char('\n') + tr("White role: %1").arg(role);
}

// An object must pass all three conditions. The text is searched without regard to case in label
// and tooltip, so "underprint" finds objects by their white settings. Label and tooltip must be
// written beforehand when the filter holds text; otherwise they may be empty.
bool objectListFilterAccepts(const ObjectListFilter &filter, const model::ModelObject *object,
                             const QString &label, const QString &toolTip)
{
    if (filter.whiteOnly && !objectUsesWhiteInk(object))
        return false;
    if (filter.hiddenOnly && object->isVisible())
        return false;
    const QString text = filter.text.trimmed();
    if (text.isEmpty())
        return true;
    return label.contains(text, Qt::CaseInsensitive) || toolTip.contains(text, Qt::CaseInsensitive);
}

// Writes the label of an object row that was planned without one. Headers, placeholders and rows
// that already have text return it unchanged. The label is made from the object's values at the
// time of the call, so row.object must still be alive.
QString objectListRowText(const model::Model *document, const ObjectListRow &row,
                          const model::Units &units)
{
    if (row.kind != ObjectListRow::Object || !row.text.isEmpty() || !row.object)
        return row.text;
    const QString label = objectListLabel(document, row.object, row.index, units);
    return row.indent ? QStringLiteral("  ") + label : label;
}

// Works in passes: count and filter the objects, sort the survivors into groups, write the rows,
// then derive the list state and the summary line. It changes neither the document nor the
// selection; the caller gets it all in the returned plan.
ObjectListPlan planObjectList(const model::Model *document, const ObjectListFilter &filter,
                              const QSet<int> &collapsedGroups, const model::Units &units,
                              bool deferLabels)
{
    ObjectListPlan plan;
    // Without a document, the plan is one explanatory row with reordering locked, and document
    // keeps its default.
    if (!document) {
        ObjectListRow row;
        row.text = tr("No label open");
        row.toolTip = tr("Open or create a label to edit objects");
        plan.rows << row;
        plan.summary = tr("No label open");
        plan.listToolTip = tr("No label open");
        plan.reorderLocked = true;
        return plan;
    }
    plan.document = true;
    plan.filtersActive = filter.isActive();

    // An object that passed the filter, with its position in the whole document. Keeping that
    // position means a filtered list still shows the document's numbering.
    struct Shown
    {
        model::ModelObject *object;
        int index;
        QString label;
        QString toolTip;
    };
    QList<Shown> shown;
    const QList<model::ModelObject *> &objects = document->objectList();
    const QString filterText = filter.text.trimmed();
    plan.objectCount = objects.size();
    shown.reserve(objects.size());
    for (int i = 0; i < objects.size(); ++i) {
        model::ModelObject *object = objects.at(i);
        // These counts are taken before the filter, so the summary describes the whole label and
        // not just the visible rows.
        if (!object->isVisible())
            ++plan.hiddenCount;
        // An object is counted either as white or as an exclusion, never as both.
        if (objectContributesWhiteInk(object))
            ++plan.whiteCount;
        else if (object->whiteInkSettings().excludeUnderprint)
            ++plan.exclusionCount;
        if (object->isSelected())
            ++plan.selectedCount;
        // The tooltip is only written here when the filter text needs it.
        Shown s{object, i, QString(), QString()};
        // Text search needs the label even when labels are deferred. Without search text, deferral
        // spares writing labels for rows that may never be displayed.
        if (!filterText.isEmpty() || !deferLabels)
            s.label = objectListLabel(document, object, i, units);
        if (!filterText.isEmpty())
            s.toolTip = objectListToolTip(document, object, i, units);
        if (objectListFilterAccepts(filter, object, s.label, s.toolTip))
            shown << s;
    }

    auto addObjectRow = [&plan](const Shown &s, bool indent) {
        ObjectListRow row;
        row.kind = ObjectListRow::Object;
        // A deferred row must keep its text fully empty. Two spaces of indent alone would make
        // objectListRowText take it for finished text and never write the label.
        if (!s.label.isEmpty())
            row.text = indent ? QStringLiteral("  ") + s.label : s.label;
        row.indent = indent;
        row.toolTip = s.toolTip;
        row.object = s.object;
        row.index = s.index;
        row.objectId = s.object->id();
        row.groupId = s.object->groupId();
        row.selected = s.object->isSelected();
        plan.rows << row;
        // Collapsed groups never reach this point, so objectRows and selectedRows count only rows
        // really in the list.
        ++plan.objectRows;
        if (row.selected)
            ++plan.selectedRows;
    };

    // QHash keeps no order, so this list remembers in which order groups first appear. Objects in
    // groups 2, 0, 2, 1 give the sections 2, 0, 1, with both members of group 2 together.
    QList<int> groupOrder;
    QHash<int, QList<Shown>> byGroup;
    for (const Shown &s : shown) {
        // Negative ids are folded into 0, so there is a single ungrouped section.
        const int g = qMax(0, s.object->groupId());
        if (!byGroup.contains(g))
            groupOrder << g;
        byGroup[g] << s;
        plan.headers = plan.headers || g > 0;
    }

    // With no grouped object among those shown, the list is flat and in document order. Reordering
    // is then possible unless a filter is active, since a filtered list may lack some of the ids
    // that objectListReorderIds requires.
    if (!plan.headers) {
        for (const Shown &s : shown)
            addObjectRow(s, false);
        plan.reorderLocked = plan.filtersActive;
    } else {
        for (int g : groupOrder) {
            const QList<Shown> &members = byGroup.value(g);
            ObjectListRow header;
            header.kind = ObjectListRow::Header;
            header.groupId = g;
            // Stays false for the ungrouped section, which therefore cannot be collapsed and is
            // not counted in groupsShown.
            bool collapsed = false;
            if (g == 0) {
                header.text = tr("Ungrouped");
                header.toolTip = tr("Objects that are not assigned to a group");
            } else {
                ++plan.groupsShown;
                collapsed = collapsedGroups.contains(g);
                const QString name = objectListGroupDisplayName(document, g);
                // A right-pointing triangle marks a collapsed group, a down-pointing one an open
                // group.
                header.text = QString(collapsed ? QChar(0x25B8) : QChar(0x25BE)) + QLatin1Char(' ')
                              + name;
                // Counts the members that passed the filter, which can be fewer than the group
                // holds.
                header.toolTip = tr("%1 object(s) in this group").arg(members.size())
                                 + QLatin1Char('\n') + tr("Display name: %1").arg(name)
                                 + QLatin1Char('\n')
                                 + tr("Group color: %1").arg(objectListGroupColorName(g))
                                 + QLatin1Char('\n')
                                 + (collapsed ? tr("Double-click to expand")
                                              : tr("Double-click to collapse"));
            }
            plan.rows << header;
            if (!collapsed) {
                for (const Shown &s : members)
                    addObjectRow(s, true);
            }
        }
        // Sections pull objects out of document order, so the row order can no longer stand for
        // the object order.
        plan.reorderLocked = true;
    }

    if (objects.isEmpty()) {
        ObjectListRow row;
        row.text = tr("No objects in this label");
        row.toolTip = tr("Create an object to show it here");
        plan.rows << row;
    } else if (plan.filtersActive && plan.objectRows == 0) {
        plan.noFilterMatches = true;
        ObjectListRow row;
        row.text = tr("No objects match the current filters");
        row.toolTip = tr("Clear or change the object filters to show matching objects");
        plan.rows << row;
    }

    // The list is enabled as soon as one row is a header or an object; placeholders alone leave it
    // disabled.
    plan.listEnabled = false;
    for (const ObjectListRow &row : plan.rows)
        plan.listEnabled = plan.listEnabled || row.kind != ObjectListRow::Placeholder;
    if (objects.isEmpty())
        plan.listToolTip = tr("No objects in this label");
    else if (plan.noFilterMatches)
        plan.listToolTip = tr("No objects match the current filters");
    else
        plan.listToolTip = tr("Objects in the current label");

    // Chained arg() calls are fine here because the values are numbers and cannot bring in a new
    // place marker.
    QString summary = tr("%1 shown / %2 objects / %3 selected / %4 white")
                          .arg(plan.objectRows)
                          .arg(plan.objectCount)
                          .arg(plan.selectedCount)
                          .arg(plan.whiteCount);
    if (plan.headers)
        summary += tr(" / %1 groups shown").arg(plan.groupsShown);
    if (plan.hiddenCount > 0)
        summary += tr(" / %1 hidden").arg(plan.hiddenCount);
    if (plan.exclusionCount > 0)
        summary += tr(" / %1 exclusion").arg(plan.exclusionCount);
    if (filter.whiteOnly)
        summary += tr(" / white filter includes underprint exclusions");
    if (filter.hiddenOnly)
        summary += tr(" / hidden filter active");
    if (plan.noFilterMatches)
        summary += tr(" / no filter matches");
    // Selected objects can be missing from the rows through a filter or a collapsed group. With 3
    // selected and 1 of them listed, this adds "2 selected hidden".
    if (plan.selectedCount > plan.selectedRows)
        summary += tr(" / %1 selected hidden").arg(plan.selectedCount - plan.selectedRows);
    // When the list is both filtered and grouped, only the filter is named as the reason for the
    // lock.
    if (plan.filtersActive && !objects.isEmpty())
        summary += tr(" / reorder locked while filtered");
    else if (plan.headers)
        summary += tr(" / reorder locked while grouped");
    plan.summary = summary;
    return plan;
}

// Returns the members in document order, whether or not the list shows them. An id below 1 gives
// an empty list, never the ungrouped objects.
QList<model::ModelObject *> objectListGroupObjects(const model::Model *document, int groupId)
{
    QList<model::ModelObject *> out;
    if (!document || groupId < 1)
        return out;
    for (model::ModelObject *object : document->objectList())
        if (object->groupId() == groupId)
            out << object;
    return out;
}

// The set of objects that belong with one object: its whole group, or just itself when it is
// ungrouped.
QList<model::ModelObject *> groupedObjectsFor(const model::Model *document,
                                              model::ModelObject *object)
{
    if (!document || !object)
        return {};
    if (object->groupId() < 1)
        return {object};
    return objectListGroupObjects(document, object->groupId());
}

// Walks the document and not the set, so the result is in document order and ids without an object
// are dropped.
QList<model::ModelObject *> modelObjectsForIds(const model::Model *document, const QSet<int> &ids)
{
    QList<model::ModelObject *> out;
    if (!document)
        return out;
    for (model::ModelObject *object : document->objectList())
        if (ids.contains(object->id()))
            out << object;
    return out;
}

// Replaces each grouped object by its whole group and drops duplicates by id. The order follows
// the input, with a group's members in document order where the group first occurs: if A and C
// form a group, the input C, B gives A, C, B. The input must not hold null pointers.
QList<model::ModelObject *> expandGroupedObjects(const model::Model *document,
                                                 const QList<model::ModelObject *> &objects)
{
    QList<model::ModelObject *> out;
    if (!document)
        return out;
    // The members of every group, gathered once.
    QHash<int, QList<model::ModelObject *>> groups;
    for (model::ModelObject *object : objects) {
        if (object->groupId() > 0)
            groups.insert(object->groupId(), {});
    }
    if (!groups.isEmpty()) {
        for (model::ModelObject *object : document->objectList()) {
            // Uses find() instead of operator[], which would add entries for groups nobody asked
            // for.
            auto it = groups.find(object->groupId());
            if (it != groups.end())
                it->append(object);
        }
    }
    QSet<int> seen;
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
        // A second object from the same group walks the members again, but take() has seen them
        // all and adds nothing.
        for (model::ModelObject *member : groups.value(object->groupId()))
            take(member);
    }
    return out;
}

// Accepts a new row order only as a whole: each entry must be a number, none may repeat, and there
// must be as many as the document has objects. For 3 objects, 7, 4, 9 is returned as it is, while
// 7, 4 gives an empty list. Whether the ids exist in the document is not checked here.
QList<int> objectListReorderIds(const QList<QVariant> &rowIds, int documentObjectCount)
{
    QList<int> ids;
    QSet<int> seen;
    for (const QVariant &v : rowIds) {
        bool ok = false;
        const int id = v.toInt(&ok);
        // Header and placeholder rows arrive as invalid values from ObjectListModel::rowIds, so a
        // list containing one is refused.
        if (!v.isValid() || !ok || seen.contains(id))
            return {};
        seen.insert(id);
        ids << id;
    }
    if (ids.size() != documentObjectCount)
        return {};
    return ids;
}

} // namespace vestra
