/*
 * Builds the JSON report for one production run from the inputs and a view of the document.
 * Readiness is computed first and supplies the issue lists and the overall status; the width,
 * white and profile figures are worked out here and placed beside it without changing that status.
 * Sheet-fed runs get an extra section on the sheet media, whose ICC test is the one place here
 * that looks at the disk.
 */
#include "ProductionPreflight.h"

#include <QFileInfo>
#include <QJsonArray>

namespace vestra {

namespace {

// In millimetres, to absorb rounding: a 100.005 mm label fits a 100 mm limit, a 100.02 mm label
// does not.
constexpr double kWidthTolerance = 0.01;

// A limit of zero or less counts as unknown and never fails the check.
bool fits(double width, double limit) { return limit <= 0 || width <= limit + kWidthTolerance; }

// A missing key reads as an empty string, which the callers take as not set.
QString optionText(const ProductionInputs &inputs, const char *key)
{
    return inputs.media.options.value(QLatin1String(key)).toString();
}

QJsonObject okiSheetMediaCheck(const ProductionInputs &inputs)
{
    const QString icc = optionText(inputs, "destinationIccPath");
    // Computed once so that destinationIccExists and iccStatus agree: no path gives
    // not-configured, a path without a file missing-file.
    const bool iccExists = !icc.isEmpty() && QFileInfo::exists(icc);
    const bool external = inputs.externalOkiMedia;
    return {
        {QStringLiteral("destinationIccExists"), iccExists},
        {QStringLiteral("destinationIccPath"), icc},
        {QStringLiteral("externalMediaProfile"), external},
        {QStringLiteral("feedSource"), inputs.feedSource},
        {QStringLiteral("iccStatus"), icc.isEmpty() ? QStringLiteral("not-configured")
                                      : iccExists   ? QStringLiteral("ready")
                                                    : QStringLiteral("missing-file")},
        {QStringLiteral("mediaProfileId"), inputs.media.id},
        {QStringLiteral("mediaType"), optionText(inputs, "mediaType")},
        {QStringLiteral("pageFormat"), inputs.pageFormat},
        {QStringLiteral("printerFamily"), QStringLiteral("OKI CMYK Sheet")},
        {QStringLiteral("profileFolder"), inputs.okiMediaFolder},
        {QStringLiteral("recommendation"),
         external ? ProductionText::tr("OKI sheet media profile loaded from external JSON.")
                  : ProductionText::tr("Generic OKI sheet media preset. For production, import the official OKI media "
                                 "definitions or a calibrated shop profile.")},
        {QStringLiteral("sourceFile"), optionText(inputs, "sourceFile")},
        {QStringLiteral("sourceIccPath"), optionText(inputs, "sourceIccPath")},
        {QStringLiteral("status"), external ? QStringLiteral("external-profile") : QStringLiteral("generic-preset")},
    };
}

} // namespace

QJsonObject productionPreflight(const ProductionInputs &inputs, const ProductionDocumentView &document)
{
    const ProductionReadiness readiness = productionReadiness(inputs, document);
    // Without a frame the width is 0, so both width checks report a fit.
    const double width = document.hasFrame ? document.labelWidthMm : 0.0;
    const double mediaWidth = inputs.media.widthMm;
    const double printerMax = inputs.capabilities.maxWidthMm;
    // A loaded profile is recognised by its non-empty model name.
    const bool printerLoaded = !inputs.capabilities.printerModel.isEmpty();
    const bool whiteChannel = inputs.capabilities.whiteChannel;

    QJsonObject report;
    report.insert(QStringLiteral("blockingIssues"), QJsonArray::fromStringList(readiness.blockingIssues));
    report.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(readiness.warnings));
    // Follows canQueue() alone; a false value in the checks below does not turn it to fail by
    // itself.
    report.insert(QStringLiteral("status"), readiness.canQueue() ? QStringLiteral("pass") : QStringLiteral("fail"));
    report.insert(QStringLiteral("widthCheck"), QJsonObject{
                                                    {QStringLiteral("fitsMedia"), fits(width, mediaWidth)},
                                                    {QStringLiteral("fitsPrinter"), fits(width, printerMax)},
                                                    {QStringLiteral("labelWidthMm"), width},
                                                    {QStringLiteral("mediaWidthMm"), mediaWidth},
                                                    {QStringLiteral("printerMaxWidthMm"), printerMax},
                                                });
    // White objects fail only against a loaded printer without a white channel: 3 objects with no
    // profile loaded are still valid, since nothing is known of the printer.
    report.insert(QStringLiteral("whiteCheck"),
                  QJsonObject{
                      {QStringLiteral("printerHasWhiteChannel"), whiteChannel},
                      {QStringLiteral("valid"), document.whiteObjects == 0 || !printerLoaded || whiteChannel},
                      {QStringLiteral("whiteObjectCount"), document.whiteObjects},
                  });
    report.insert(QStringLiteral("printerProfileLoaded"), printerLoaded);
    report.insert(QStringLiteral("mediaProfileLoaded"), !inputs.media.id.isEmpty());
    report.insert(QStringLiteral("proofApprovalCheck"), inputs.proofStatus);
    if (inputs.sheetFed)
        report.insert(QStringLiteral("okiSheetMediaCheck"), okiSheetMediaCheck(inputs));
    // The flag is written in both cases, so a reader can tell no colour management from a missing
    // key; the object follows only when it has content.
    report.insert(QStringLiteral("mediaColorManagementConfigured"), !inputs.colorManagement.isEmpty());
    if (!inputs.colorManagement.isEmpty())
        report.insert(QStringLiteral("mediaColorManagement"), inputs.colorManagement);
    return report;
}

} // namespace vestra
