/*
 * Decides whether a label document can be queued with the chosen production settings, and words
 * the answer for the operator. The document is first condensed into a view of plain values; the
 * checks compare that view with the inputs and sort their findings into blocking issues and
 * warnings, from which the text report and the coloured status line are made. The view is a
 * snapshot, so a later edit or save needs a new one before the checks are run again. The checks
 * also look for files on disk, so the same inputs can give a different result later.
 */
#include "ProductionReadiness.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "render/SeparationRenderer.h"
#include "services/ObjectListEntries.h"

#include <QFileInfo>
#include <QJsonValue>

namespace vestra {

namespace {

// 72 points per inch divided by 25.4 mm per inch; a frame 283.46 points wide is 100 mm.
constexpr double kPointsPerMm = 2.83464566929;
// In millimetres. It absorbs rounding from the conversion out of points: against a limit of 100, a
// width of 100.005 passes and 100.02 does not.
constexpr double kWidthTolerance = 0.01;

// The words are the keys of `objectTypes` in the view. The first cast that succeeds decides, so a
// subclass of a listed type counts under that type, and a new object type reads "object" until it
// gets a test here.
QString kindWord(const model::ModelObject *object)
{
    if (dynamic_cast<const model::ModelTextObject *>(object))
        return QStringLiteral("text");
    if (dynamic_cast<const model::ModelBarcodeObject *>(object))
        return QStringLiteral("barcode");
    if (dynamic_cast<const model::ModelImageObject *>(object))
        return QStringLiteral("image");
    if (dynamic_cast<const model::ModelLineObject *>(object))
        return QStringLiteral("line");
    if (dynamic_cast<const model::ModelBoxObject *>(object))
        return QStringLiteral("box");
    if (dynamic_cast<const model::ModelEllipseObject *>(object))
        return QStringLiteral("ellipse");
    return QStringLiteral("object");
}

QString fixed2(double value) { return QString::number(value, 'f', 2); }

// A missing option comes back as an empty string, which both callers treat as no ICC profile
// configured.
QString destinationIcc(const ProductionInputs &inputs)
{
    return inputs.media.options.value(QStringLiteral("destinationIccPath")).toString();
}

} // namespace

ProductionDocumentView productionDocumentView(model::Model *document)
{
    ProductionDocumentView view;
    // The view of no document has an empty file name, so productionReadiness blocks it with the
    // request to save.
    if (!document)
        return view;
    view.fileName = document->fileName();
    view.modified = document->isModified();
    view.shortName = document->shortName();
    view.templateName = document->tmplate().name();
    // Without a frame "0" `hasFrame` is not set and the size is left alone; the width checks test
    // the flag first, so they are skipped rather than run on a meaningless width.
    if (const model::Frame *frame = document->frame(QStringLiteral("0"))) {
        view.hasFrame = true;
        view.labelWidthMm = frame->w().pt() / kPointsPerMm;
        view.labelHeightMm = frame->h().pt() / kPointsPerMm;
    }
    const QList<model::ModelObject *> &objects = document->objectList();
    // Null entries are part of the total but are skipped below, so visible plus hidden can be less
    // than the total.
    view.objectsTotal = int(objects.size());
    for (const model::ModelObject *object : objects) {
        if (!object)
            continue;
        if (object->isVisible())
            ++view.objectsVisible;
        else
            ++view.objectsHidden;
        if (object->isLocked())
            ++view.objectsLocked;
        if (objectContributesWhiteInk(object))
            ++view.whiteObjects;
        const model::WhiteInkSettings white = object->whiteInkSettings();
        // One setting is enough, and an object with several of them is still counted once. The
        // count is separate from `whiteObjects`, so an object can be in both.
        if (white.useAsWhiteMask || white.generateUnderprint || white.excludeUnderprint)
            ++view.underprintOrMaskObjects;
        ++view.objectTypes[kindWord(object)];
    }
    view.spotColors = model::SeparationRenderer::collectSpotColors(*document);
    return view;
}

// The checks run to the end instead of stopping at the first problem, so the operator sees all
// findings at once. Their order here is the order in which the report and the status line show
// them.
ProductionReadiness productionReadiness(const ProductionInputs &inputs, const ProductionDocumentView &document)
{
    ProductionReadiness result;
    // Equal texts are kept once. This matters for the proof message, which comes from the inputs
    // and could repeat another issue.
    auto block = [&result](const QString &message) {
        if (!result.blockingIssues.contains(message))
            result.blockingIssues.append(message);
    };
    auto warn = [&result](const QString &message) {
        if (!result.warnings.contains(message))
            result.warnings.append(message);
    };

    if (document.fileName.trimmed().isEmpty() || document.modified)
        block(ProductionText::tr("Save the label document before queueing a render job."));

    // Only a JSON true counts as approval; a missing "valid" or the string "true" gives false and
    // blocks the run.
    if (inputs.requireProof && !inputs.proofStatus.value(QStringLiteral("valid")).toBool(false)) {
        const QJsonValue message = inputs.proofStatus.value(QStringLiteral("message"));
        block(message.isString() ? message.toString()
                                 : ProductionText::tr("Approved BAT proof is required before queueing production."));
    }

    const QString dataPath = inputs.dataPath.trimmed();
    // Running without a data file is allowed, so a blank path skips both data checks.
    if (!dataPath.isEmpty()) {
        const QFileInfo data(dataPath);
        if (!data.exists())
            block(ProductionText::tr("The selected data file was not found."));
        else if (isInspectableDataFile(data) && !inputs.recordsEnabled)
            block(ProductionText::tr("The selected data file has no detected data records."));
    }

    // A maximum of 0 means no known limit and switches the check off. With a maximum of 104 mm, a
    // label of 104.005 mm passes and one of 104.02 mm is blocked.
    const double width = document.labelWidthMm;
    const double printerMax = inputs.capabilities.maxWidthMm;
    if (document.hasFrame && printerMax > 0 && width > printerMax + kWidthTolerance)
        block(ProductionText::tr("Label width %1 mm exceeds selected printer maximum width %2 mm.")
                  .arg(fixed2(width), fixed2(printerMax)));
    // Checked apart from the printer, so a label that is too wide for both gets two issues.
    const double mediaWidth = inputs.media.widthMm;
    if (document.hasFrame && mediaWidth > 0 && width > mediaWidth + kWidthTolerance)
        block(ProductionText::tr("Label width %1 mm exceeds selected media width %2 mm.")
                  .arg(fixed2(width), fixed2(mediaWidth)));

    // An empty printer model means there is no profile to judge by, so the absent white channel is
    // not held against the printer.
    if (document.whiteObjects > 0 && !inputs.capabilities.printerModel.isEmpty()
        && !inputs.capabilities.whiteChannel)
        block(ProductionText::tr("The document uses white ink objects but the selected printer profile has no white "
                           "channel."));

    // Exactly 5000 labels give no warning; 5001 do.
    if (estimatedLabelCount(inputs) > 5000)
        warn(ProductionText::tr("The estimated run is above the 5000-label short-run target."));
    if (inputs.mediaName.trimmed().isEmpty())
        warn(ProductionText::tr("Media/profile is not specified."));
    // At most one warning comes out of this block. The ICC path is looked at only for an external
    // profile, since the generic preset already has its own warning.
    if (inputs.sheetFed) {
        if (!inputs.externalOkiMedia) {
            warn(ProductionText::tr("OKI CMYK sheet printer is using a generic media preset; use an external OKI media "
                              "JSON profile for production calibration."));
        } else {
            const QString icc = destinationIcc(inputs);
            if (icc.isEmpty())
                warn(ProductionText::tr("External OKI media profile has no destination ICC path; color output will rely "
                                  "on the driver/default profile."));
            else if (!QFileInfo::exists(icc))
                warn(ProductionText::tr("External OKI media ICC profile was not found: %1").arg(icc));
        }
    }
    if (inputs.operatorName.trimmed().isEmpty())
        warn(ProductionText::tr("Operator/workstation is not specified."));
    return result;
}

// Runs the checks itself instead of taking a result, so the status and the issues listed match the
// inputs printed above them.
QString productionReadinessReport(const ProductionInputs &inputs, const ProductionDocumentView &document)
{
    const ProductionReadiness readiness = productionReadiness(inputs, document);
    QStringList lines;
    lines.append(ProductionText::tr("Quillmark production readiness"));
    lines.append(ProductionText::tr("Document: %1")
                     .arg(document.shortName.trimmed().isEmpty() ? ProductionText::tr("Untitled") : document.shortName));
    lines.append(ProductionText::tr("Target printer: %1").arg(inputs.printer));
    lines.append(ProductionText::tr("Media: %1")
                     .arg(inputs.mediaName.trimmed().isEmpty() ? ProductionText::tr("Not specified") : inputs.mediaName));
    if (inputs.sheetFed) {
        lines.append(ProductionText::tr("OKI sheet media profile: %1")
                         .arg(inputs.externalOkiMedia ? ProductionText::tr("external JSON") : ProductionText::tr("generic preset")));
        const QString icc = destinationIcc(inputs);
        // The three texts mirror the ICC cases of productionReadiness, but they are shown for the
        // generic preset too.
        QString iccText;
        if (icc.isEmpty())
            iccText = ProductionText::tr("not configured");
        else if (QFileInfo::exists(icc))
            iccText = icc;
        else
            iccText = ProductionText::tr("missing file: %1").arg(icc);
        lines.append(ProductionText::tr("OKI sheet ICC: %1").arg(iccText));
    }
    lines.append(ProductionText::tr("Label width: %1 mm").arg(fixed2(document.hasFrame ? document.labelWidthMm : 0.0)));
    lines.append(ProductionText::tr("Route: %1").arg(inputs.routeText));
    // For display only. Whether the proof blocks the run depends on "valid", so a status text can
    // appear here while the run is blocked.
    const QJsonValue status = inputs.proofStatus.value(QStringLiteral("status"));
    lines.append(ProductionText::tr("BAT approval: %1").arg(status.isString() ? status.toString() : ProductionText::tr("unknown")));
    const QString proofPath = inputs.proofStatus.value(QStringLiteral("path")).toString();
    if (!proofPath.isEmpty())
        lines.append(ProductionText::tr("BAT file: %1").arg(proofPath));
    lines.append(ProductionText::tr("Quantity: %1").arg(inputs.quantity));
    // Shows at least 1, in line with productionJobRecords, which puts one fallback object into a
    // job that has no records.
    lines.append(ProductionText::tr("Selected records: %1").arg(qMax(1, selectedRecordCount(inputs))));
    lines.append(ProductionText::tr("Estimated labels: %1 / 5000").arg(estimatedLabelCount(inputs)));
    lines.append(ProductionText::tr("Status: %1")
                     .arg(readiness.canQueue() ? ProductionText::tr("Queueable") : ProductionText::tr("Blocked")));
    if (!readiness.blockingIssues.isEmpty()) {
        lines.append(ProductionText::tr("Blocking issues:"));
        for (const QString &issue : readiness.blockingIssues)
            lines.append(QStringLiteral("- ") + issue);
    }
    if (!readiness.warnings.isEmpty()) {
        lines.append(ProductionText::tr("Warnings:"));
        for (const QString &warning : readiness.warnings)
            lines.append(QStringLiteral("- ") + warning);
    }
    return lines.join(QLatin1Char('\n'));
}

// Blocking issues hide the warnings: with one of each, only the issue is shown, and the warning
// appears once the issue is gone. The second value is the style sheet for the label that shows the
// text. The messages are joined by a space, so each should read as a full sentence.
ReadinessStatus readinessStatus(const ProductionReadiness &readiness)
{
    if (!readiness.blockingIssues.isEmpty())
        return {ProductionText::tr("Needs attention before Queue Render Job: %1")
                    .arg(readiness.blockingIssues.join(QLatin1Char(' '))),
                QStringLiteral("QLabel { color: #b91c1c; font-weight: 600; }")};
    if (!readiness.warnings.isEmpty())
        return {ProductionText::tr("Queueable with warning: %1").arg(readiness.warnings.join(QLatin1Char(' '))),
                QStringLiteral("QLabel { color: #9a3412; font-weight: 600; }")};
    return {ProductionText::tr("Ready for production queue."), QStringLiteral("QLabel { color: #166534; font-weight: 600; }")};
}

} // namespace vestra
