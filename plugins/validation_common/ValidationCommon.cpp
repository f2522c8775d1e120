/*
 * Builds issues and answers small questions about objects, colours and rectangles for the
 * validation plugins. The functions keep no state and do not change the objects they are given, so
 * they can be called in any order.
 */
#include "plugins/validation_common/ValidationCommon.h"

#include "model/ModelObject.h"

#include <QMetaObject>
#include <algorithm>
#include <cstring>

namespace orvo::validation {

namespace {

// 72 points per inch divided by 25.4 mm per inch.
constexpr double pointsPerMm = 2.83464566929;

// Left/right (or top/bottom) edges of one side of a rectangle, in order.
void edges(double origin, double size, double &low, double &high)
{
    // Origin 10 with size -4 gives 6 and 10.
    low = std::min(origin, origin + size);
    high = std::max(origin, origin + size);
}

} // namespace

ValidationIssue makeIssue(ValidationSeverity severity, const QString &code, const QString &title,
                          const QString &message, int objectIndex)
{
    ValidationIssue issue;
    issue.severity = severity;
    issue.code = code;
    issue.title = title;
    issue.message = message;
    issue.objectIndex = objectIndex;
    return issue;
}

bool hasErrors(const ValidationReport &report)
{
    // An empty report has no errors.
    return std::any_of(report.issues.cbegin(), report.issues.cend(), [](const ValidationIssue &issue) {
        return issue.severity == ValidationSeverity::Error;
    });
}

double toMm(vestra::model::Distance length)
{
    return length.pt() / pointsPerMm;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

bool isKind(const vestra::model::ModelObject &object, const char *className)
{
    // The match is exact and includes the namespace; a derived class with its own Q_OBJECT does
    // not match.
    return std::strcmp(object.metaObject()->className(), className) == 0;
}

QList<ColorRole> colorRoles(const vestra::model::ModelObject &object)
{
    return {{"line", object.lineColorNode()},
            {"fill", object.fillColorNode()},
            {"text", object.textColorNode()},
            {"barcode", object.bcColorNode()},
            {"shadow", object.shadowColorNode()}};
}

bool declaresSpot(const vestra::model::ColorNode &node)
{
    if (node.hasSpotColor())
        return true;
    // Any one of the three is enough: a blank name with library "Pantone" still declares a spot.
    // The tint is not considered.
    const vestra::model::SpotColor &spot = node.spotColor();
    return !spot.name.trimmed().isEmpty() || !spot.library.trimmed().isEmpty() || spot.alternateColor.isValid();
}

vestra::model::ColorManagementOptions colorManagementOptions(const VariantMap &options)
{
    return vestra::model::ColorManagementOptions::fromOptions(options);
}

bool extentContains(const QRectF &outer, const QRectF &inner)
{
    double l1, r1, t1, b1, l2, r2, t2, b2;
    edges(outer.x(), outer.width(), l1, r1);
    edges(outer.y(), outer.height(), t1, b1);
    // Checked before the inner rectangle, so even an identical zero-width extent is not contained.
    if (l1 == r1 || t1 == b1)
        return false;
    edges(inner.x(), inner.width(), l2, r2);
    edges(inner.y(), inner.height(), t2, b2);
    // With outer edges 0 and 50, a vertical line at x = 50 passes horizontally, since both its
    // edges are 50.
    return l2 >= l1 && r2 <= r1 && t2 >= t1 && b2 <= b1;
}

} // namespace orvo::validation
