#pragma once

// Helpers shared by the validation plugins: the issue builder, lengths in
// millimetres, the colour values of an object by role, and the
// colour-management options of an option map.

#include "model/ColorNode.h"
#include "model/Distance.h"
#include "plugins-api/PluginInterfaces.h"
#include "render/ColorManagement.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace vestra::model {
class ModelObject;
}

namespace orvo::validation {

using orvo::plugins::ValidationIssue;
using orvo::plugins::ValidationReport;
using orvo::plugins::ValidationSeverity;
using orvo::plugins::VariantMap;

// Every field set, details empty.
ValidationIssue makeIssue(ValidationSeverity severity, const QString &code, const QString &title,
                          const QString &message, int objectIndex = -1);

// True when some issue of the report is an error.
bool hasErrors(const ValidationReport &report);

// Points to millimetres (1 mm = 2.83464566929 pt).
double toMm(vestra::model::Distance length);

// Fixed-point text with the given number of decimals.
QString fixed(double value, int decimals);

// True when the object is of the named kind ("vestra::model::ModelLineObject").
// Compared by class name, so objects made by another copy of the engine
// (the host's) are recognised too.
bool isKind(const vestra::model::ModelObject &object, const char *className);

// One colour value of an object with its role word ("line", "fill", "text",
// "barcode", "shadow"); the caller translates the word in its own context.
struct ColorRole
{
    const char *role;
    vestra::model::ColorNode node;
};

// The line, fill, text, barcode and shadow colour values, in that order.
QList<ColorRole> colorRoles(const vestra::model::ModelObject &object);

// True when the colour value names a spot colour: one in force, or one that
// was entered without a usable name or alternate colour and is kept by the
// value without being in force (it prints as the literal colour).
bool declaresSpot(const vestra::model::ColorNode &node);

// "sourceIccPath", "destinationIccPath", "renderingIntent" and
// "blackPointCompensation" with their defaults.
vestra::model::ColorManagementOptions colorManagementOptions(const VariantMap &options);

// Containment with inclusive edges for an inner extent that may have no
// width or no height (a horizontal or vertical line): such an extent is
// inside when its points are. Both rectangles may have negative sides; an
// outer rectangle without area contains nothing.
bool extentContains(const QRectF &outer, const QRectF &inner);

} // namespace orvo::validation
