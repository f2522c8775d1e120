/*
 * Builds the production ticket as one JSON object from the run's inputs, a view of the document
 * and a stamp that supplies time and id. The blocks for document, colour, production data and
 * operator checks are filled first, then readiness is worked out and the preflight is nested in
 * the result. Nothing here reads widgets or files, so with a fixed stamp the clock and the job id
 * no longer vary between builds. Values that do not apply are either written as neutral defaults
 * or left out, depending on the key.
 */
#include "ProductionTicketDocument.h"

#include "ProductionPreflight.h"

#include <QJsonArray>

namespace vestra {

namespace {

// Mixes two sources: names, colour mode, dpi and options come from the default profile, while size
// limits and the white channel come from the capabilities. The caller adds this block when a
// printer plugin is loaded.
QJsonObject printerProfileBlock(const ProductionInputs &inputs)
{
    const orvo::plugins::PrinterProfile &profile = inputs.defaultProfile;
    // A key the profile does not set gives an invalid QVariant, which is how a missing option is
    // told apart from one set to false or 0.
    const auto option = [&profile](const char *key) { return profile.options.value(QLatin1String(key)); };
    const QVariant fallback = option("officialDriverFallbackSupported");
    const QVariant rip = option("ripRecommended");
    const QVariant target = option("shortRunTargetMaxLabels");
    // The defaults apply to missing options alone: with none set the block says fallback false,
    // rip true and 5000 labels, while an explicit 0 for shortRunTargetMaxLabels stays 0.
    return {
        {QStringLiteral("defaultColorMode"), profile.defaultColorMode},
        {QStringLiteral("defaultDpi"), profile.defaultDpi},
        {QStringLiteral("maxLabelLengthMm"), inputs.capabilities.maxLabelLengthMm},
        {QStringLiteral("maxWidthMm"), inputs.capabilities.maxWidthMm},
        {QStringLiteral("officialDriverFallbackSupported"), fallback.isValid() ? fallback.toBool() : false},
        {QStringLiteral("profileId"), profile.id},
        {QStringLiteral("profileName"), profile.name},
        {QStringLiteral("ripRecommended"), rip.isValid() ? rip.toBool() : true},
        {QStringLiteral("shortRunTargetMaxLabels"), target.isValid() ? target.toInt() : 5000},
        {QStringLiteral("whiteChannel"), inputs.capabilities.whiteChannel},
    };
}

} // namespace

ProductionStamp ProductionStamp::system()
{
    return {[] { return QDateTime::currentDateTimeUtc(); }, [] { return QUuid::createUuid(); }};
}

// Reads the clock on every call, so a caller needing one time in several places must keep the
// string. The conversion makes a local time from a custom clock come out in UTC too: 12:00 at
// +02:00 is written as 10:00Z.
QString ProductionStamp::createdAt() const { return now().toUTC().toString(Qt::ISODateWithMs); }

// Each call draws a fresh id from newId; calling twice for one job would give it two ids.
QString ProductionStamp::jobId() const { return newId().toString(QUuid::WithoutBraces); }

QJsonObject productionSpotColorEntry(const model::SpotColor &spot)
{
    // Converts first because the colour may be held in another model such as CMYK, and the hex
    // text needs red, green and blue.
    const QColor color = spot.alternateColor.toRgb();
    // Each channel is padded to two hex digits, so 255, 10, 0 becomes "#ff0a00"; without the
    // padding the 10 would shrink to "a" and shift the rest. A spot colour with no library is
    // listed under "User".
    return {
        {QStringLiteral("alternateColor"), QStringLiteral("#%1%2%3")
                                               .arg(color.red(), 2, 16, QLatin1Char('0'))
                                               .arg(color.green(), 2, 16, QLatin1Char('0'))
                                               .arg(color.blue(), 2, 16, QLatin1Char('0'))},
        {QStringLiteral("library"), spot.library.isEmpty() ? QStringLiteral("User") : spot.library},
        {QStringLiteral("name"), spot.name},
        {QStringLiteral("tintPercent"), spot.tintPercent},
    };
}

QJsonObject productionTicketDocument(const ProductionInputs &inputs, const ProductionDocumentView &document,
                                     const ProductionStamp &stamp)
{
    QJsonObject objectTypes;
    for (auto it = document.objectTypes.cbegin(); it != document.objectTypes.cend(); ++it)
        objectTypes.insert(it.key(), it.value());
    QJsonArray spotColors;
    for (const model::SpotColor &spot : document.spotColors)
        spotColors.append(productionSpotColorEntry(spot));

    // Without a frame both sizes are written as 0.0 rather than dropped, so the keys are present
    // in each ticket.
    const QJsonObject documentBlock{
        {QStringLiteral("file"), document.fileName},
        {QStringLiteral("labelHeightMm"), document.hasFrame ? document.labelHeightMm : 0.0},
        {QStringLiteral("labelWidthMm"), document.hasFrame ? document.labelWidthMm : 0.0},
        {QStringLiteral("name"), document.shortName},
        {QStringLiteral("objectTypes"), objectTypes},
        {QStringLiteral("objectsHidden"), document.objectsHidden},
        {QStringLiteral("objectsLocked"), document.objectsLocked},
        {QStringLiteral("objectsTotal"), document.objectsTotal},
        {QStringLiteral("objectsVisible"), document.objectsVisible},
        {QStringLiteral("template"), document.templateName},
    };
    // The count is taken from the array just built, which keeps it in step with the listed
    // colours.
    const QJsonObject colorAndPrepress{
        {QStringLiteral("spotColorCount"), spotColors.size()},
        {QStringLiteral("spotColors"), spotColors},
        {QStringLiteral("underprintOrMaskObjects"), document.underprintOrMaskObjects},
        {QStringLiteral("whiteObjects"), document.whiteObjects},
    };

    // Trimmed once and used both for the dataFile value and for the previewMergeRecords check, so
    // a path of nothing but spaces counts as no data file in both.
    const QString dataFile = inputs.dataPath.trimmed();
    QJsonObject production;
    production.insert(QStringLiteral("quantity"), inputs.quantity);
    production.insert(QStringLiteral("targetPrinter"), inputs.printer);
    // The key is absent when no plugin is loaded, so a reader must not expect it; sheetFeed and
    // color below are likewise left out when empty, whereas mediaProfile is written even if empty.
    if (inputs.printerPluginLoaded)
        production.insert(QStringLiteral("printerProfile"), printerProfileBlock(inputs));
    production.insert(QStringLiteral("route"), inputs.routeText);
    production.insert(QStringLiteral("scheduledAt"), inputs.scheduledAt);
    production.insert(QStringLiteral("media"), inputs.mediaName);
    production.insert(QStringLiteral("mediaProfile"), inputs.mediaProfile);
    if (!inputs.sheetFeed.isEmpty())
        production.insert(QStringLiteral("sheetFeed"), inputs.sheetFeed);
    if (!inputs.colorManagement.isEmpty())
        production.insert(QStringLiteral("color"), inputs.colorManagement);
    production.insert(QStringLiteral("operator"), inputs.operatorName.trimmed());
    production.insert(QStringLiteral("dataFile"), dataFile);
    // The total drops to 0 when records are disabled, but recordFirst and recordLast are still
    // written as they stand in the inputs.
    production.insert(QStringLiteral("dataRecordTotal"), inputs.recordsEnabled ? inputs.recordTotal : 0);
    production.insert(QStringLiteral("recordFirst"), inputs.first);
    production.insert(QStringLiteral("recordLast"), inputs.last);
    production.insert(QStringLiteral("selectedRecordCount"), selectedRecordCount(inputs));
    production.insert(QStringLiteral("estimatedLabelCount"), estimatedLabelCount(inputs));
    production.insert(QStringLiteral("proofApproval"), inputs.proofStatus);
    production.insert(QStringLiteral("notes"), inputs.notes.trimmed());
    // A constant, independent of the printer: a profile with shortRunTargetMaxLabels of 2000 shows
    // 2000 in printerProfile and still 5000 here.
    production.insert(QStringLiteral("shortRunLimit"), 5000);

    // Flags telling the operator which checks this run calls for, not whether they were done. The
    // route check is true for the first two route entries by position, and for later ones if their
    // text contains "queue" in any case; reordering the route list therefore changes its result.
    const QJsonObject operatorChecks{
        {QStringLiteral("confirmHotfolderOrQueue"),
         inputs.routeIndex < 2 || inputs.routeText.contains(QLatin1String("Queue"), Qt::CaseInsensitive)},
        {QStringLiteral("previewMergeRecords"), !dataFile.isEmpty()},
        {QStringLiteral("previewWhiteAndSpotSeparations"), document.whiteObjects >= 1 || !spotColors.isEmpty()},
        {QStringLiteral("proofBeforeFullRun"), inputs.requireProof},
        {QStringLiteral("validateBarcodes"), document.objectTypes.value(QStringLiteral("barcode")) >= 1},
    };

    // Evaluated once, so the issues, the warnings, the flag and the status text all describe the
    // same result.
    const ProductionReadiness readiness = productionReadiness(inputs, document);
    const QJsonObject readinessBlock{
        {QStringLiteral("blockingIssues"), QJsonArray::fromStringList(readiness.blockingIssues)},
        {QStringLiteral("canQueueRenderJob"), readiness.canQueue()},
        {QStringLiteral("status"), readiness.canQueue() ? QStringLiteral("queueable") : QStringLiteral("blocked")},
        {QStringLiteral("warnings"), QJsonArray::fromStringList(readiness.warnings)},
    };

    // The job id and time are drawn here, once per call, so two tickets built from the same inputs
    // with the system stamp carry different ids. QJsonObject keeps its keys sorted, so the order
    // of this list does not set the order in the saved text.
    return {
        {QStringLiteral("format"), QStringLiteral("ORVO_PRODUCTION_TICKET")},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("schema"), QStringLiteral("com.orvo.quillmark.production-ticket.v1")},
        {QStringLiteral("jobId"), stamp.jobId()},
        {QStringLiteral("createdAt"), stamp.createdAt()},
        {QStringLiteral("product"), QStringLiteral("Quillmark")},
        {QStringLiteral("document"), documentBlock},
        {QStringLiteral("colorAndPrepress"), colorAndPrepress},
        {QStringLiteral("production"), production},
        {QStringLiteral("operatorChecks"), operatorChecks},
        {QStringLiteral("readiness"), readinessBlock},
        {QStringLiteral("preflight"), productionPreflight(inputs, document)},
    };
}

} // namespace vestra
