/*
 * Audits a document's colour setup for RIP output and returns all findings in one report. The
 * steps run in a fixed order: colour engine, ICC profiles with a trial conversion, the label
 * frame, spot separations, a scan of each object's colours and white ink settings, and finally
 * workflow coverage and metadata. Findings are collected, not thrown, and only a missing frame
 * ends the run early. Spot colours are gathered twice, by the separation renderer and by the
 * object scan, and the two counts are compared at the end.
 */
#include "plugins/validation_color_rip/ColorRipValidationPlugin.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "plugins/validation_common/ValidationCommon.h"
#include "render/ColorManagement.h"
#include "render/SeparationRenderer.h"

#include <QFileInfo>
#include <QSet>
#include <QSizeF>

using namespace orvo::plugins;
using orvo::validation::fixed;
using orvo::validation::makeIssue;
using orvo::validation::toMm;
using vestra::model::ColorManagement;
using vestra::model::SeparationRenderer;

namespace {

// The role words reach tr() as run-time values in validateDocument, where the translation
// extractor cannot see them. Listing them here as literals gets them into the catalogue; the
// context must stay equal to the class name used by tr(), and a new role needs an entry too.
// Nothing reads the array, hence maybe_unused.
[[maybe_unused]] const char *const roleWords[] = {
    QT_TRANSLATE_NOOP("ColorRipValidationPlugin", "line"),
    QT_TRANSLATE_NOOP("ColorRipValidationPlugin", "fill"),
    QT_TRANSLATE_NOOP("ColorRipValidationPlugin", "text"),
    QT_TRANSLATE_NOOP("ColorRipValidationPlugin", "barcode"),
    QT_TRANSLATE_NOOP("ColorRipValidationPlugin", "shadow"),
};

// One list serves the coverage message, its details and the metadata, so these three cannot drift
// apart. The labels are plain literals and are not translated.
QStringList workflowLabels()
{
    return {QStringLiteral("RIP package CMYK/spot/white metadata"), QStringLiteral("TIFF/PNG raster export"),
            QStringLiteral("PDF OutputIntent"), QStringLiteral("Canvas soft-proof preview"),
            QStringLiteral("ZPL/EPL/TSPL/CPCL/SBPL bitmap thresholding")};
}

// Rebuilds a spot colour from a rendered plate so that both sides of the match go through the same
// spotKey(). Only name and library are filled in; the match relies on the key needing nothing
// else.
QString separationKey(const vestra::model::SpotSeparation &separation)
{
    vestra::model::SpotColor spot;
    spot.name = separation.name;
    spot.library = separation.library;
    return SeparationRenderer::spotKey(spot);
}

// Gives messages a leading word when a colour belongs to no library: a colour named Gold then
// reads "Spot Gold".
QString libraryWord(const QString &library)
{
    return library.isEmpty() ? QStringLiteral("Spot") : library;
}

// Checks one colour node and adds its key to spotKeys. The three tests are independent, so a
// single node can yield up to three issues. A declared colour that is not in force is still tested
// but adds no key. The caller passes role already translated, as it goes straight into the
// messages.
void validateSpotNode(const vestra::model::ColorNode &node, const QString &role, int objectId,
                      QSet<QString> &spotKeys, ValidationReport &report)
{
    if (!orvo::validation::declaresSpot(node))
        return;
    const vestra::model::SpotColor &spot = node.spotColor();
    // Only spot colours in force take part in the cross-check with the
    // separation collection.
    if (node.hasSpotColor())
        spotKeys.insert(SeparationRenderer::spotKey(spot));
    // The multi-argument arg() used below takes strings, so the id is converted first. That form
    // replaces all places in one pass, so a spot name that itself contains "%3" stays as it is.
    const QString id = QString::number(objectId);
    // A name made only of blanks counts as empty.
    if (spot.name.trimmed().isEmpty()) {
        report.issues << makeIssue(ValidationSeverity::Error, QStringLiteral("spot-name-empty"),
                                   QObject::tr("Spot color name is empty"),
                                   QObject::tr("Object %1 uses an unnamed spot color on %2.").arg(id, role), objectId);
    }
    if (!spot.alternateColor.isValid()) {
        report.issues << makeIssue(ValidationSeverity::Warning, QStringLiteral("spot-fallback-invalid"),
                                   QObject::tr("Spot fallback color is invalid"),
                                   QObject::tr("Object %1 uses spot %2 on %3 without a valid alternate color.")
                                       .arg(id, spot.name, role),
                                   objectId);
    }
    // Negative tints land here together with zero; anything above zero passes.
    if (spot.tintPercent <= 0) {
        report.issues << makeIssue(
            ValidationSeverity::Warning, QStringLiteral("spot-tint-zero"), QObject::tr("Spot tint is zero"),
            QObject::tr("Object %1 uses spot %2 on %3 with a tint of 0%; it will not contribute to the spot "
                        "separation.")
                .arg(id, spot.name, role),
            objectId);
    }
}

} // namespace

ValidationReport ColorRipValidationPlugin::validateDocument(const vestra::model::Model &document,
                                                            const VariantMap &options)
{
    ValidationReport report;

    // A missing engine is recorded as an error but does not stop the audit; the checks below still
    // run and add their own results.
    if (ColorManagement::isAvailable()) {
        report.issues << makeIssue(
            ValidationSeverity::Info, QStringLiteral("color-engine"), tr("Color management engine"),
            tr("%1 is available for ICC profile validation and RGB to CMYK conversion.")
                .arg(ColorManagement::engineName()));
    } else {
        report.issues << makeIssue(ValidationSeverity::Error, QStringLiteral("color-engine"),
                                   tr("Color management engine"),
                                   tr("LittleCMS is not available; ICC-managed RIP output cannot be trusted."));
    }

    const vestra::model::ColorManagementOptions cm = orvo::validation::colorManagementOptions(options);
    // A destination made of blanks names no profile.
    const bool destinationSet = !cm.destinationIccPath.trimmed().isEmpty();

    // Lets the source and destination profiles share one loop. The code field is the stem of the
    // issue code, so "source-icc" becomes source-icc-not-set, source-icc-valid or
    // source-icc-invalid; renaming it changes the codes that readers of the report see.
    struct ProfileRole
    {
        QString code;
        QString path;
        bool set;
        QString notSetMessage;
    };
    const ProfileRole roles[] = {
        {QStringLiteral("source-icc"), cm.sourceIccPath, !cm.sourceIccPath.isEmpty(),
         tr("No source ICC profile was selected; the audit assumes the document source colors are sRGB.")},
        {QStringLiteral("destination-icc"), cm.destinationIccPath, destinationSet,
         tr("No destination CMYK ICC profile was selected; RIP package output will carry metadata but cannot "
            "prove the target press profile.")},
    };
    for (const ProfileRole &role : roles) {
        // A role that is not set is only information and must skip the check below, which needs a
        // path. Each role therefore ends with exactly one issue.
        if (!role.set) {
            report.issues << makeIssue(ValidationSeverity::Info, role.code + QStringLiteral("-not-set"),
                                       tr("ICC profile not selected"), role.notSetMessage);
            continue;
        }
        // Filled by isValidProfile() and used only in the failure message.
        QString reason;
        if (ColorManagement::isValidProfile(role.path, &reason)) {
            report.issues << makeIssue(ValidationSeverity::Info, role.code + QStringLiteral("-valid"),
                                       tr("ICC profile is valid"),
                                       tr("%1: %2").arg(QFileInfo(role.path).fileName(), role.path));
        } else {
            report.issues << makeIssue(ValidationSeverity::Error, role.code + QStringLiteral("-invalid"),
                                       tr("ICC profile is invalid"), tr("%1: %2").arg(role.path, reason));
        }
    }

    if (destinationSet) {
        QString note;
        // Pure red serves as a trial value. Success is judged by the note staying empty, not by
        // the CMYK numbers. The trial also runs when the destination profile was just reported as
        // invalid, so both errors can appear together.
        const vestra::model::CmykColor red = ColorManagement::convertRgbToCmyk(QColor(255, 0, 0), cm, &note);
        if (!note.isEmpty()) {
            report.issues << makeIssue(ValidationSeverity::Error, QStringLiteral("icc-transform-failed"),
                                       tr("ICC conversion test failed"), note);
        } else {
            report.issues << makeIssue(
                ValidationSeverity::Info, QStringLiteral("icc-transform-ok"), tr("ICC conversion test succeeded"),
                tr("Sample red converted to CMYK C=%1 M=%2 Y=%3 K=%4 using intent %5, BPC=%6.")
                    .arg(fixed(red.cyan, 3), fixed(red.magenta, 3), fixed(red.yellow, 3), fixed(red.black, 3),
                         cm.renderingIntent, cm.blackPointCompensation ? tr("on") : tr("off")));
        }
    }

    // The frame with id "0" is taken as the label; its size sets the area for rendering the
    // plates.
    const vestra::model::Frame *frame = document.frame(QStringLiteral("0"));
    if (!frame) {
        report.issues << makeIssue(
            ValidationSeverity::Error, QStringLiteral("missing-frame"), tr("Missing label frame"),
            tr("The document has no valid label frame, so spot/white separations cannot be rendered."));
        // Leaves before the metadata is written, so a report with missing-frame has no metadata
        // keys from here and no white summary or coverage issue.
        return report;
    }

    const QSizeF labelSizeMm(toMm(frame->w()), toMm(frame->h()));
    // This list is used again further down: for the plates, for the comparison with the object
    // scan and for the PDF notice.
    const QList<vestra::model::SpotColor> spots = SeparationRenderer::collectSpotColors(document);
    report.issues << makeIssue(ValidationSeverity::Info, QStringLiteral("spot-count"), tr("Document spot colors"),
                               spots.isEmpty()
                                   ? tr("No spot/Pantone color is used by this document.")
                                   : tr("%1 unique spot/Pantone color(s) are used by this document.")
                                         .arg(spots.size()));

    // Every collected spot colour is reported: one whose plate stays blank is
    // left out by the renderer and gets the empty-mask warning here.
    const int previewDpi = options.value(QStringLiteral("previewDpi"), 96).toInt();
    // If the resolution or a side of the label is not positive, the plates are not rendered and no
    // spot-mask issue appears, neither ok nor empty. A previewDpi option that is not a number
    // converts to 0 and ends up here as well; a missing one uses 96.
    if (previewDpi > 0 && labelSizeMm.width() > 0 && labelSizeMm.height() > 0) {
        const QList<vestra::model::SpotSeparation> separations =
            SeparationRenderer::renderSpotSeparations(document, spots, labelSizeMm, previewDpi);
        // Walks the collected colours and not the rendered plates, so that a colour for which no
        // plate came back is still reported.
        for (const vestra::model::SpotColor &spot : spots) {
            const QString key = SeparationRenderer::spotKey(spot);
            // Points into separations, which is const and lives until the end of this block, so
            // the pointer stays valid. It remains null when no plate has the same key.
            const vestra::model::SpotSeparation *plate = nullptr;
            for (const vestra::model::SpotSeparation &separation : separations) {
                if (separationKey(separation) == key) {
                    plate = &separation;
                    break;
                }
            }
            // Both a missing plate and one without coverage count as empty. The empty branch must
            // therefore take its texts from spot, since plate may be null there.
            if (plate && plate->hasCoverage) {
                report.issues << makeIssue(ValidationSeverity::Info, QStringLiteral("spot-mask-ok"),
                                           tr("Spot separation has pixels"),
                                           tr("%1 %2 renders a %3x%4 grayscale mask for RIP output.")
                                               .arg(libraryWord(plate->library), plate->name,
                                                    QString::number(plate->image.width()),
                                                    QString::number(plate->image.height())));
            } else {
                report.issues << makeIssue(ValidationSeverity::Warning, QStringLiteral("spot-mask-empty"),
                                           tr("Spot separation is empty"),
                                           tr("%1 %2 is declared but produces no pixels in the current document.")
                                               .arg(libraryWord(spot.library), spot.name));
            }
        }
    }

    // A set, so a colour used by ten objects counts once, which makes its size comparable with the
    // unique colours from the collection.
    QSet<QString> spotKeys;
    int whiteCount = 0;
    int underprintCount = 0;
    int excludeCount = 0;
    for (const vestra::model::ModelObject *object : document.objectList()) {
        if (!object)
            continue;
        const int id = object->id();
        // Each colour role of the object is checked on its own, so the same bad spot colour on
        // line and fill gives one issue for each. The role word is translated here through the
        // entries listed at the top.
        for (const orvo::validation::ColorRole &role : orvo::validation::colorRoles(*object))
            validateSpotNode(role.node, tr(role.role), id, spotKeys, report);

        const vestra::model::WhiteInkSettings white = object->whiteInkSettings();
        // An object with both flags counts once. The three counters are independent, so one object
        // may add to white, underprint and exclude at the same time.
        if (white.printInWhite || white.useAsWhiteMask)
            ++whiteCount;
        // The conflict is only reported, not resolved: such an object still raises both
        // underprintCount and excludeCount below.
        if (white.generateUnderprint && white.excludeUnderprint) {
            report.issues << makeIssue(ValidationSeverity::Warning, QStringLiteral("white-underprint-conflict"),
                                       tr("Conflicting underprint settings"),
                                       tr("Object %1 both generates and excludes underprint.").arg(id), id);
        }
        // Negative spread or choke matters only where white or underprint is produced. An object
        // with a spread of -1 pt that merely excludes underprint gets no warning.
        if ((white.spread.pt() < 0 || white.choke.pt() < 0)
            && (white.printInWhite || white.useAsWhiteMask || white.generateUnderprint)) {
            report.issues << makeIssue(
                ValidationSeverity::Warning, QStringLiteral("white-negative-geometry"), tr("Negative white geometry"),
                tr("Object %1 has negative spread/choke values in a white/underprint role.").arg(id), id);
        }
        if (white.generateUnderprint)
            ++underprintCount;
        if (white.excludeUnderprint)
            ++excludeCount;
    }

    // Added even when all three counts are zero, so a report that gets past the frame check has
    // exactly one such summary.
    report.issues << makeIssue(ValidationSeverity::Info, QStringLiteral("white-summary"),
                               tr("White/underprint summary"),
                               tr("%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.")
                                   .arg(whiteCount)
                                   .arg(underprintCount)
                                   .arg(excludeCount));

    // Compares the number of keys, not the keys themselves. Three keys from the scan against two
    // collected colours give the warning.
    if (spotKeys.size() != spots.size()) {
        report.issues << makeIssue(
            ValidationSeverity::Warning, QStringLiteral("spot-collection-mismatch"), tr("Spot collection mismatch"),
            tr("The document scan found %1 spot key(s), while separation collection returned %2 spot color(s).")
                .arg(spotKeys.size())
                .arg(spots.size()));
    }

    const QStringList workflows = workflowLabels();
    // The choice depends on destinationSet alone; the results of the profile check and the trial
    // conversion are not consulted. The issue is kept in a variable because its details must be
    // filled in before it is appended: the list stores a copy, and later changes would not reach
    // it.
    ValidationIssue coverage =
        destinationSet
            ? makeIssue(ValidationSeverity::Info, QStringLiteral("icc-workflow-coverage-ready"),
                        tr("ICC workflow coverage"),
                        tr("Destination ICC is set. The same output profile can be used by: %1.")
                            .arg(workflows.join(QStringLiteral(", "))))
            : makeIssue(ValidationSeverity::Warning, QStringLiteral("icc-workflow-coverage-missing-destination"),
                        tr("ICC workflow coverage"),
                        tr("No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms "
                           "and industrial bitmap export transforms will stay in unmanaged/fallback mode."));
    coverage.details.insert(QStringLiteral("sourceIccPath"), cm.sourceIccPath);
    coverage.details.insert(QStringLiteral("destinationIccPath"), cm.destinationIccPath);
    coverage.details.insert(QStringLiteral("renderingIntent"), cm.renderingIntent);
    coverage.details.insert(QStringLiteral("blackPointCompensation"), cm.blackPointCompensation);
    coverage.details.insert(QStringLiteral("coveredWorkflows"), workflows);
    // These four flags all carry the same value, as each workflow draws on the one destination
    // profile.
    coverage.details.insert(QStringLiteral("pdfOutputIntent"), destinationSet);
    coverage.details.insert(QStringLiteral("canvasSoftProof"), destinationSet);
    coverage.details.insert(QStringLiteral("rasterTiffPngTransform"), destinationSet);
    coverage.details.insert(QStringLiteral("industrialBitmapTransform"), destinationSet);
    report.issues << coverage;

    // Only of interest when a destination is set and spot colours exist; otherwise no issue is
    // added.
    if (destinationSet && !spots.isEmpty()) {
        ValidationIssue pending = makeIssue(
            ValidationSeverity::Info, QStringLiteral("pdf-devicen-spot-vector-pending"), tr("PDF spot vector output"),
            tr("The document uses %1 spot color(s). Raster spot separations and RIP package masks are available, "
               "but PDF DeviceN/vector spot output remains optional work.")
                .arg(spots.size()));
        // The cast stores a plain int in the variant, whatever integer type size() returns.
        pending.details.insert(QStringLiteral("spotCount"), int(spots.size()));
        pending.details.insert(QStringLiteral("deviceNVectorPdfReady"), false);
        report.issues << pending;
    }

    // Repeats the main coverage values at report level, so a reader can get them without searching
    // the issues for the coverage entry, whose code changes with destinationSet.
    report.metadata.insert(QStringLiteral("sourceIccPath"), cm.sourceIccPath);
    report.metadata.insert(QStringLiteral("destinationIccPath"), cm.destinationIccPath);
    report.metadata.insert(QStringLiteral("renderingIntent"), cm.renderingIntent);
    report.metadata.insert(QStringLiteral("blackPointCompensation"), cm.blackPointCompensation);
    report.metadata.insert(QStringLiteral("iccWorkflowCoverageReady"), destinationSet);
    report.metadata.insert(QStringLiteral("iccCoveredWorkflows"), workflows);
    return report;
}
