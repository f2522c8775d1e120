/*
 * Turns a document into a list of print-readiness issues plus a metadata summary. Model lengths go
 * through toMm first, so rectangles, limits and messages are in millimetres. Document-level checks
 * run first, and a missing frame ends the run there because the later checks need its size. The
 * loop then tests the objects in document order, appending to the one report that
 * validateSpotColorNode also receives. Metadata is written last, since hasErrors is computed from
 * the issues gathered by then.
 */
#include "plugins/validation_prepress/PrepressValidationPlugin.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "plugins/validation_common/ValidationCommon.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

using namespace orvo::plugins;
using orvo::validation::fixed;
using orvo::validation::makeIssue;
using orvo::validation::toMm;

namespace {

// Role words, listed for the translation tools.
[[maybe_unused]] const char *const roleWords[] = {
    QT_TRANSLATE_NOOP("PrepressValidationPlugin", "line"),
    QT_TRANSLATE_NOOP("PrepressValidationPlugin", "fill"),
    QT_TRANSLATE_NOOP("PrepressValidationPlugin", "text"),
    QT_TRANSLATE_NOOP("PrepressValidationPlugin", "barcode"),
    QT_TRANSLATE_NOOP("PrepressValidationPlugin", "shadow"),
};

// Appends up to two issues for one colour node; the name and alternate checks are independent, so
// a node that fails both is reported twice. The role arrives already translated, while the texts
// here are looked up in the QObject context.
void validateSpotColorNode(const vestra::model::ColorNode &node, const QString &role, int objectId,
                           ValidationReport &report)
{
    if (!orvo::validation::declaresSpot(node))
        return;
    const vestra::model::SpotColor &spot = node.spotColor();
    if (spot.name.trimmed().isEmpty()) {
        report.issues << makeIssue(
            ValidationSeverity::Error, QStringLiteral("spot-name-empty"), QObject::tr("Spot color without name"),
            QObject::tr("Object %1 uses a spot color on %2, but the spot/Pantone name is empty.")
                .arg(objectId)
                .arg(role),
            objectId);
    }
    if (!spot.alternateColor.isValid()) {
        report.issues << makeIssue(
            ValidationSeverity::Warning, QStringLiteral("spot-alternate-invalid"),
            QObject::tr("Spot color without fallback"),
            QObject::tr("Object %1 uses spot %2 without a valid alternate display color.").arg(objectId).arg(spot.name),
            objectId);
    }
}

} // namespace

ValidationReport PrepressValidationPlugin::validateDocument(const vestra::model::Model &document,
                                                            const VariantMap &options)
{
    ValidationReport report;
    // A value that can't be read as a number becomes 0, which switches the resolution warning off,
    // because no resolution is below 0. The default of 200 applies when the key is absent.
    const double minImageDpi = options.value(QStringLiteral("minImageDpi"), 200.0).toDouble();

    const vestra::model::Frame *frame = document.frame(QStringLiteral("0"));
    // Returns before the metadata is filled, so the caller gets one issue and an empty metadata
    // map.
    if (!frame) {
        report.issues << makeIssue(ValidationSeverity::Error, QStringLiteral("missing-frame"),
                                   tr("Missing label frame"), tr("The document has no valid label frame."));
        return report;
    }

    const double labelW = toMm(frame->w());
    const double labelH = toMm(frame->h());
    // A zero-sized label doesn't stop the run. QRectF::contains is false for a rectangle without
    // extent, so with a label width of 0 the boxes are reported as outside the label too.
    if (labelW <= 0 || labelH <= 0) {
        report.issues << makeIssue(ValidationSeverity::Error, QStringLiteral("invalid-label-size"),
                                   tr("Invalid label size"), tr("The label width or height is zero."));
    }

    const double bleed = toMm(document.prepressBleed());
    const double margin = toMm(document.prepressMargin());
    const double safety = toMm(document.prepressSafety());
    const QRectF labelRect(0, 0, labelW, labelH);
    // Bleed grows the label on all four sides, margin and safety shrink it. On a 50 x 30 mm label,
    // a bleed of 2 gives x from -2 to 52 and a margin of 3 gives x from 3 to 47.
    const QRectF bleedRect(-bleed, -bleed, labelW + 2 * bleed, labelH + 2 * bleed);
    const QRectF marginRect(margin, margin, labelW - 2 * margin, labelH - 2 * margin);
    const QRectF safetyRect(safety, safety, labelW - 2 * safety, labelH - 2 * safety);

    const QList<vestra::model::ModelObject *> &objects = document.objectList();
    if (objects.isEmpty()) {
        report.issues << makeIssue(ValidationSeverity::Warning, QStringLiteral("no-objects"), tr("Empty label"),
                                   tr("The document contains no printable objects."));
    }

    for (const vestra::model::ModelObject *object : objects) {
        if (!object)
            continue;
        const int id = object->id();
        const double w = toMm(object->w());
        const double h = toMm(object->h());
        // The rectangle keeps negative sizes as they are. QRectF::contains orders the edges
        // itself, so a box at y 20 with height -10 is compared as 10 to 20.
        const QRectF objectRect(toMm(object->x0()), toMm(object->y0()), w, h);

        // A line runs from its origin to (w, h) in any direction; a horizontal
        // or vertical one has no extent across, and only a line of no length
        // has no size.
        const bool isLine = orvo::validation::isKind(*object, "vestra::model::ModelLineObject");
        const bool invalidSize = isLine ? (std::abs(w) <= 0 && std::abs(h) <= 0) : (w <= 0 || h <= 0);
        // Lines need their own test because QRectF::contains rejects a rectangle with zero width
        // or height, which would put a horizontal line outside its label.
        auto contains = [isLine, &objectRect](const QRectF &outer) {
            return isLine ? orvo::validation::extentContains(outer, objectRect) : outer.contains(objectRect);
        };

        if (invalidSize) {
            report.issues << makeIssue(ValidationSeverity::Error, QStringLiteral("object-invalid-size"),
                                       tr("Object has invalid size"),
                                       tr("Object %1 has a zero or negative width/height.").arg(id), id);
        }
        // Touching an edge still counts as inside. withinBleed tells an object that stops in the
        // bleed from one that passes it: with a bleed of 2 mm, a box starting at x -1 gives true
        // and one at -3 gives false.
        if (!contains(labelRect)) {
            ValidationIssue issue =
                makeIssue(ValidationSeverity::Warning, QStringLiteral("object-outside-label"),
                          tr("Object outside label"), tr("Object %1 extends outside the label frame.").arg(id), id);
            issue.details.insert(QStringLiteral("withinBleed"), contains(bleedRect));
            issue.details.insert(QStringLiteral("bleedMm"), bleed);
            report.issues << issue;
        }
        // A margin of 0 means no margin zone. Without this guard marginRect would equal the label
        // and an outside object would be reported a second time; the safety check below follows
        // the same rule.
        if (margin > 0 && !contains(marginRect)) {
            ValidationIssue issue = makeIssue(
                ValidationSeverity::Info, QStringLiteral("object-inside-margin-zone"), tr("Object inside margin zone"),
                tr("Object %1 is closer than %2 mm to the label edge.").arg(id).arg(fixed(margin, 2)), id);
            issue.details.insert(QStringLiteral("marginMm"), margin);
            report.issues << issue;
        }
        if (safety > 0 && !contains(safetyRect)) {
            ValidationIssue issue = makeIssue(
                ValidationSeverity::Warning, QStringLiteral("object-outside-safety-zone"),
                tr("Object outside safety zone"),
                tr("Object %1 is outside the document safety zone of %2 mm.").arg(id).arg(fixed(safety, 2)), id);
            issue.details.insert(QStringLiteral("safetyMm"), safety);
            report.issues << issue;
        }
        if (!object->isVisible()) {
            report.issues << makeIssue(ValidationSeverity::Info, QStringLiteral("object-hidden"), tr("Hidden object"),
                                       tr("Object %1 is hidden and will not print.").arg(id), id);
        }

        // tr gets a run-time string here, which the extraction tools can't see; roleWords gives
        // them the literals.
        for (const orvo::validation::ColorRole &role : orvo::validation::colorRoles(*object))
            validateSpotColorNode(role.node, tr(role.role), id, report);

        const vestra::model::WhiteInkSettings white = object->whiteInkSettings();
        // Setting excludeUnderprint alone is enough to avoid this warning, since all five flags
        // must be off.
        if (!white.printInCmyk && !white.printInWhite && !white.useAsWhiteMask && !white.generateUnderprint
            && !white.excludeUnderprint) {
            report.issues << makeIssue(ValidationSeverity::Warning, QStringLiteral("object-not-printing"),
                                       tr("Object may not print"),
                                       tr("Object %1 has CMYK disabled and no white/underprint role enabled.").arg(id),
                                       id);
        }
        if (white.generateUnderprint && white.excludeUnderprint) {
            report.issues << makeIssue(ValidationSeverity::Warning, QStringLiteral("white-underprint-conflict"),
                                       tr("Conflicting underprint settings"),
                                       tr("Object %1 both generates and excludes underprint.").arg(id), id);
        }

        // Objects with no raster are skipped, and the size tests keep the divisions below from
        // dividing by zero.
        if (orvo::validation::isKind(*object, "vestra::model::ModelImageObject") && !object->image().isNull()
            && w > 0 && h > 0) {
            const QImage &image = object->image();
            const double horizontal = image.width() / (w / 25.4);
            const double vertical = image.height() / (h / 25.4);
            // The weaker axis decides. An image of 1000 x 400 pixels on 100 x 100 mm has 254 and
            // 101.6 dpi, so 101.6 is compared; a value equal to the minimum passes.
            const double effective = std::min(horizontal, vertical);
            if (effective < minImageDpi) {
                report.issues << makeIssue(
                    ValidationSeverity::Warning, QStringLiteral("image-low-resolution"), tr("Low image resolution"),
                    tr("Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.")
                        .arg(id)
                        .arg(fixed(effective, 0), fixed(minImageDpi, 0)),
                    id);
            }
        }
    }

    report.metadata.insert(QStringLiteral("objectCount"), int(objects.size()));
    report.metadata.insert(QStringLiteral("minImageDpi"), minImageDpi);
    report.metadata.insert(QStringLiteral("prepressBleedMm"), bleed);
    report.metadata.insert(QStringLiteral("prepressMarginMm"), margin);
    report.metadata.insert(QStringLiteral("prepressSafetyMm"), safety);
    report.metadata.insert(QStringLiteral("hasErrors"), orvo::validation::hasErrors(report));
    return report;
}
