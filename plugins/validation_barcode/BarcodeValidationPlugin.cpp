/*
 * Checks the data of a document's barcode objects and turns the findings into report issues. The
 * document pass hands barcode objects one at a time to the object check, which normalises the
 * symbology name, takes one branch for GS1, EAN/UPC or unknown types, and gathers errors, warnings
 * and details in a single result. GS1 data that parses without errors then goes through sector
 * rules that look at which application identifiers occur together. Only at the end is the result
 * converted into issues, so the helpers never touch the report themselves.
 */
#include "plugins/validation_barcode/BarcodeValidationPlugin.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "plugins-api/Gs1.h"
#include "plugins/validation_common/ValidationCommon.h"

#include <QRegularExpression>
#include <algorithm>

using namespace orvo::plugins;

namespace {

ValidationIssue issue(ValidationSeverity severity, const QString &code, const QString &title, const QString &message,
                      int objectIndex)
{
    return orvo::validation::makeIssue(severity, code, title, message, objectIndex);
}

bool hasAi(const QList<Gs1Element> &elements, const QString &ai)
{
    return std::any_of(elements.cbegin(), elements.cend(), [&ai](const Gs1Element &e) { return e.ai == ai; });
}

// The list may already hold warnings from the GS1 check, since both steps write to the same
// result; an identical text is dropped rather than reported twice.
void appendWarningOnce(QStringList &warnings, const QString &text)
{
    if (!warnings.contains(text))
        warnings << text;
}

// Keeps the flag and the error list in step: the closing "valid" issue is issued only when the
// flag is set and the list is empty.
void addError(BarcodeValidationResult &result, const QString &text)
{
    result.valid = false;
    result.errors << text;
}

// Expects the symbology in upper case with underscores, as the caller prepares it, because the
// substring tests below are case-sensitive. The rule blocks are not exclusive, so one barcode can
// match several.
void validateSectorRules(const QString &symbology, const QString &data, BarcodeValidationResult &result)
{
    // Parses into a scratch result, so messages from this second parse don't reach the caller's
    // result. Data that yields no elements or has parse errors gets no sector rules at all.
    BarcodeValidationResult parsed;
    const QList<Gs1Element> elements = parseGs1ApplicationIdentifiers(data, parsed);
    if (elements.isEmpty() || !parsed.errors.isEmpty())
        return;

    const bool ai01 = hasAi(elements, QStringLiteral("01"));
    const bool ai10 = hasAi(elements, QStringLiteral("10"));
    const bool ai21 = hasAi(elements, QStringLiteral("21"));
    const bool ai11 = hasAi(elements, QStringLiteral("11"));
    const bool ai15 = hasAi(elements, QStringLiteral("15"));
    const bool ai17 = hasAi(elements, QStringLiteral("17"));
    const bool ai00 = hasAi(elements, QStringLiteral("00"));

    QStringList rules;
    if (symbology.contains(QLatin1String("DATAMATRIX")) || symbology.contains(QLatin1String("DATA_MATRIX"))
        || symbology.contains(QLatin1String("DMTX"))) {
        rules << QStringLiteral("udi-gs1-datamatrix");
        if (!ai01)
            addError(result, QObject::tr("UDI GS1 DataMatrix must include device identifier AI 01."));
        // One production identifier is enough: AI 01 with AI 21 passes, while AI 01 alone gives
        // this warning but no error.
        if (!ai10 && !ai21 && !ai11 && !ai17) {
            appendWarningOnce(result.warnings,
                              QObject::tr("UDI GS1 DataMatrix should include at least one production identifier: "
                                          "lot AI 10, manufacture date AI 11, expiry AI 17 or serial AI 21."));
        }
    }
    if (ai00) {
        rules << QStringLiteral("logistics-sscc");
        // Taking the first element relies on the early return above for empty lists. Data ordered
        // as AI 01 then AI 00 fails here even if both elements are well formed.
        if (elements.constFirst().ai != QLatin1String("00"))
            addError(result, QObject::tr("Logistics SSCC AI 00 must be the first GS1 application identifier."));
        if (!symbology.contains(QLatin1String("GS1_128"))) {
            appendWarningOnce(result.warnings, QObject::tr("Logistics SSCC is normally printed as GS1-128 for carton "
                                                           "and pallet labels."));
        }
    }
    // AI 10 alone triggers this block, but the advice further down needs a date. A DataMatrix with
    // AI 17 and AI 10 but no AI 01 collects two errors, one here and one from the UDI block.
    if (ai15 || ai17 || ai10) {
        rules << QStringLiteral("food-lot-date");
        if (!ai01)
            addError(result, QObject::tr("Food batch/expiry GS1 data should include GTIN AI 01."));
        if (ai15 || ai17) {
            if (!ai10) {
                appendWarningOnce(result.warnings,
                                  QObject::tr("Food labels with a date should also include batch/lot AI 10 for "
                                              "traceability."));
            }
            if (ai15 && ai17) {
                appendWarningOnce(result.warnings,
                                  QObject::tr("Food labels normally use either best-before AI 15 or expiry AI 17, "
                                              "not both."));
            }
        }
    }
    // A DataMatrix with AI 01, 10 and 17 records "udi-gs1-datamatrix,food-lot-date".
    if (!rules.isEmpty())
        result.details.insert(QStringLiteral("sectorRules"), rules.join(QLatin1Char(',')));
}

} // namespace

ValidationReport BarcodeValidationPlugin::validateDocument(const vestra::model::Model &document,
                                                           const VariantMap &options)
{
    Q_UNUSED(options);
    ValidationReport report;
    int count = 0;
    for (const vestra::model::ModelObject *object : document.objectList()) {
        if (!object || !object->isBarcodeObject())
            continue;
        validateBarcodeObject(*object, report);
        // Objects with empty or invalid data count too, so the "no barcode" notice means that none
        // was present, not that none passed.
        ++count;
    }
    report.metadata.insert(QStringLiteral("barcodeCount"), count);
    if (count == 0) {
        // No object is concerned here, so -1 stands in for the object id.
        report.issues << issue(ValidationSeverity::Info, QStringLiteral("barcode-none"), tr("No barcode object"),
                               tr("The document contains no barcode object."), -1);
    }
    return report;
}

void BarcodeValidationPlugin::validateBarcodeObject(const vestra::model::ModelObject &object,
                                                    ValidationReport &report) const
{
    // Recognises data that opens with a bracketed group of two to four digits, such as "(01)" or
    // "[01]". Unbracketed data such as "0109..." doesn't match and depends on the symbology name
    // to be treated as GS1.
    static const QRegularExpression gs1Pattern(QStringLiteral("^\\s*[\\[\\(][0-9]{2,4}[\\]\\)]"));

    const int id = object.id();
    const QString data = object.bcData().trimmed();
    const vestra::barcode::Style style = object.bcStyle();
    QString symbology = style.fullId();
    if (symbology.isEmpty())
        symbology = style.id();
    // Brings spellings together for the comparisons below: "ean-13" becomes "EAN_13". A name
    // without a separator, such as "EAN13", stays as it is and is matched separately.
    symbology = symbology.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));

    if (data.isEmpty()) {
        report.issues << issue(ValidationSeverity::Error, QStringLiteral("barcode-empty-data"),
                               tr("Barcode data is empty"), tr("Barcode object %1 has no encoded data.").arg(id), id);
        // Stops here so that empty data gives exactly one issue, without follow-up errors from the
        // format checks.
        return;
    }

    BarcodeValidationResult result;
    result.details.insert(QStringLiteral("symbology"), symbology);
    result.details.insert(QStringLiteral("showHumanReadable"), object.bcTextFlag());
    result.details.insert(QStringLiteral("checksumEnabled"), object.bcChecksumFlag());
    result.details.insert(QStringLiteral("quietZone"), object.bcQuietZoneFlag());
    result.details.insert(QStringLiteral("dataLength"), int(data.size()));

    // Shared by the three EAN/UPC branches. The trimmed data becomes the "hri" detail only if the
    // check left the result valid.
    auto eanUpc = [&result, &data](int digits, const QString &name) {
        validateEanUpcCheckDigit(data, digits, name, result);
        if (result.valid)
            result.details.insert(QStringLiteral("hri"), data);
    };

    // Tested first, so bracketed data takes the GS1 route even when the symbology is an EAN or UPC
    // type.
    if (symbology.contains(QLatin1String("GS1")) || gs1Pattern.match(data).hasMatch()) {
        validateGs1ApplicationIdentifiers(data, result);
        if (result.details.contains(QStringLiteral("humanReadable")))
            result.details.insert(QStringLiteral("hri"), result.details.value(QStringLiteral("humanReadable")));
        // Sector rules run only on data free of GS1 errors, since they judge combinations of
        // identifiers and not their syntax.
        if (result.errors.isEmpty())
            validateSectorRules(symbology, data, result);
    } else if (symbology.contains(QLatin1String("EAN_13")) || symbology == QLatin1String("EAN13")) {
        eanUpc(13, QStringLiteral("EAN-13"));
    } else if (symbology.contains(QLatin1String("EAN_8")) || symbology == QLatin1String("EAN8")) {
        eanUpc(8, QStringLiteral("EAN-8"));
    } else if (symbology.contains(QLatin1String("UPC_A")) || symbology == QLatin1String("UPCA")) {
        eanUpc(12, QStringLiteral("UPC-A"));
    } else {
        // An unknown symbology adds a warning and leaves the valid flag untouched.
        result.warnings << tr("No detailed business validation rule is available for symbology %1.")
                               .arg(symbology.isEmpty() ? tr("unknown") : symbology);
    }

    for (const QString &error : result.errors) {
        // Both values go into one arg() call, which fills the placeholders in a single pass; with
        // chained calls, a "%2" inside the first value would be replaced as well.
        report.issues << issue(ValidationSeverity::Error, QStringLiteral("barcode-invalid"), tr("Invalid barcode data"),
                               tr("Barcode object %1: %2").arg(QString::number(id), error), id);
    }
    for (const QString &warning : result.warnings) {
        report.issues << issue(ValidationSeverity::Warning, QStringLiteral("barcode-warning"),
                               tr("Barcode validation warning"),
                               tr("Barcode object %1: %2").arg(QString::number(id), warning), id);
    }
    // Warnings don't prevent this issue, so an object can have both. The collected details leave
    // the method only through it; for failed data they are dropped.
    if (result.valid && result.errors.isEmpty()) {
        ValidationIssue valid = issue(ValidationSeverity::Info, QStringLiteral("barcode-valid"),
                                      tr("Barcode data valid"),
                                      tr("Barcode object %1 passed business validation.").arg(id), id);
        valid.details = result.details;
        report.issues << valid;
    }
}
