/*
 * Divides the panel height between list and editor in a chain of clamps, and stores the list
 * height between sessions.
 */
#include "shell/ObjectToolsSplit.h"

#include <QSettings>

#include <algorithm>

namespace vestra {

namespace {
const char *const kGroup = "EditorPage";
const char *const kListHeight = "objectListHeight";
} // namespace

ObjectToolsSplit splitObjectTools(int total, const ObjectToolsSplitNeeds &needs)
{
    total = std::max(total, 0);
    const int minimum = std::max(needs.minimumList, 0);
    const int wanted = std::max(needs.wantedList, minimum);
    // With total 400, minimum 60, wanted 200, editorWants 250 and editorMinimum 120 the list gets
    // 150; with total 150 it stays at 60 and the editor gets 90.
    int list = std::min(wanted, std::max(minimum, total - needs.editorWants));
    list = std::min(list, std::max(minimum, total - needs.editorMinimum));
    list = std::min(list, total);
    return {list, total - list};
}

int readObjectListHeight(QSettings &settings)
{
    settings.beginGroup(QLatin1String(kGroup));
    bool ok = false;
    const int height = settings.value(QLatin1String(kListHeight)).toInt(&ok);
    settings.endGroup();
    // Missing, non-numeric and non-positive values all read as 0.
    return ok && height > 0 ? height : 0;
}

void writeObjectListHeight(QSettings &settings, int height)
{
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kListHeight), height);
    settings.endGroup();
}

} // namespace vestra
