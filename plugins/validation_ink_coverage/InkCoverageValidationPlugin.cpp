/*
 * Renders the first page to an RGB image, converts its pixels to CMYK and reports the ink as a
 * list of issues. validateDocument drives everything: convertPage gives sums and the largest total
 * for the page, while the white mask and the spot plates, both drawn for a single label, go
 * through maskAveragePercent. A missing frame or an unusable page ends the audit with a single
 * Error issue, so the later steps can count on a frame and at least one pixel.
 */
#include "plugins/validation_ink_coverage/InkCoverageValidationPlugin.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "plugins/validation_common/ValidationCommon.h"
#include "render/ColorManagement.h"
#include "render/PageRenderer.h"
#include "render/SeparationRenderer.h"
#include "render/WhiteInkMaskRenderer.h"

#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>

using namespace orvo::plugins;
using orvo::validation::fixed;
using orvo::validation::makeIssue;
using orvo::validation::toMm;
using vestra::model::CmykColor;
using vestra::model::ColorManagement;

namespace {

ValidationIssue issue(ValidationSeverity severity, const QString &code, const QString &title, const QString &message)
{
    return makeIssue(severity, code, title, message);
}

// Mean ink of an 8-bit plate in percent: 0 no ink, 100 full ink everywhere.
double maskAveragePercent(const QImage &image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return 0.0;
    // The loop below needs one byte per pixel. Rows are fetched one by one because scan lines can
    // be padded beyond the width. With two pixels of 255 and 0 the sum is 1.0 and the result 50.
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0.0;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            sum += line[x] / 255.0;
    }
    return sum * 100.0 / (double(gray.width()) * gray.height());
}

// The four inks are sums of fractions from 0 to 1, whereas tac and maxTac are already in percent.
// The caller therefore scales cyan by 100 / n but tac only by 1 / n.
struct CmykTotals
{
    double cyan = 0.0;
    double magenta = 0.0;
    double yellow = 0.0;
    double black = 0.0;
    double tac = 0.0;
    double maxTac = 0.0;
    QString note;
};

// Converts every pixel of the page. The conversion depends on the colour
// alone, so each distinct colour is converted once.
CmykTotals convertPage(const QImage &page, const vestra::model::ColorManagementOptions &options)
{
    CmykTotals totals;
    QHash<QRgb, CmykColor> cache;
    bool noteKept = false;
    QRgb lastPixel = 0;
    CmykColor last;
    bool haveLast = false;
    for (int y = 0; y < page.height(); ++y) {
        // The cast holds only for a format of 32 bits per pixel; the caller passes Format_ARGB32.
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = line[x];
            // Runs of equal pixels skip even the hash lookup. haveLast is needed because lastPixel
            // starts at 0, which is itself a possible pixel value.
            if (!haveLast || pixel != lastPixel) {
                const auto hit = cache.constFind(pixel);
                if (hit != cache.constEnd()) {
                    last = hit.value();
                } else {
                    QString note;
                    last = ColorManagement::convertRgbToCmyk(QColor::fromRgba(pixel), options, &note);
                    // The first note that is not empty stands for the whole page; colours found in
                    // the cache bring no further one.
                    if (!noteKept && !note.isEmpty()) {
                        totals.note = note;
                        noteKept = true;
                    }
                    cache.insert(pixel, last);
                }
                lastPixel = pixel;
                haveLast = true;
            }
            totals.cyan += last.cyan;
            totals.magenta += last.magenta;
            totals.yellow += last.yellow;
            totals.black += last.black;
            const double tac = (last.cyan + last.magenta + last.yellow + last.black) * 100.0;
            totals.tac += tac;
            totals.maxTac = std::max(totals.maxTac, tac);
        }
    }
    return totals;
}

// Rounds to the nearest pixel but gives at least 1. A length of 50 mm is 141.73 points, and at 96
// dpi the scale is 1.3333, so 188.98 becomes 189.
int pixels(double points, double scale)
{
    return std::max(1, int(std::lround(points * scale)));
}

} // namespace

ValidationReport InkCoverageValidationPlugin::validateDocument(const vestra::model::Model &document,
                                                               const VariantMap &options)
{
    ValidationReport report;

    const vestra::model::Frame *frame = document.frame(QStringLiteral("0"));
    if (!frame) {
        report.issues << issue(ValidationSeverity::Error, QStringLiteral("missing-frame"), tr("Missing label frame"),
                               tr("The document has no valid label frame."));
        return report;
    }

    // Text that is not a number converts to 0 and so falls back to 96, like a negative value.
    int dpi = options.value(QStringLiteral("dpi"), 96).toInt();
    if (dpi <= 0)
        dpi = 96;
    const double tacWarning = options.value(QStringLiteral("tacWarning"), 280.0).toDouble();
    const double tacError = options.value(QStringLiteral("tacError"), 340.0).toDouble();

    vestra::model::PageRenderer renderer(&document);
    renderer.setNCopies(1);
    const QRectF pageRect = renderer.pageRect();
    // Written as a negated comparison so that NaN is refused as well.
    if (!(pageRect.width() > 0) || !(pageRect.height() > 0)) {
        report.issues << issue(ValidationSeverity::Error, QStringLiteral("invalid-page-geometry"),
                               tr("Invalid page geometry"), tr("The document page rectangle is empty."));
        return report;
    }

    const double scale = dpi / 72.0;
    QImage page(pixels(pageRect.width(), scale), pixels(pageRect.height(), scale), QImage::Format_ARGB32);
    if (page.isNull()) {
        // Too large to hold in memory at this resolution.
        report.issues << issue(ValidationSeverity::Error, QStringLiteral("invalid-page-geometry"),
                               tr("Invalid page geometry"),
                               tr("The document page cannot be rendered at %1 dpi.").arg(dpi));
        return report;
    }
    // A new QImage holds undefined pixels; white makes the areas without objects count as no ink.
    page.fill(Qt::white);
    renderer.printPageToImage(&page, 0, scale);

    const CmykTotals totals = convertPage(page, orvo::validation::colorManagementOptions(options));
    const double n = double(page.width()) * double(page.height());
    report.issues << issue(ValidationSeverity::Info, QStringLiteral("coverage-cmyk-average"),
                           tr("Average CMYK coverage"),
                           tr("C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.")
                               .arg(fixed(totals.cyan * 100.0 / n, 2), fixed(totals.magenta * 100.0 / n, 2),
                                    fixed(totals.yellow * 100.0 / n, 2), fixed(totals.black * 100.0 / n, 2),
                                    fixed(totals.tac / n, 2), QString::number(dpi)));

    // Both limits are inclusive, and the error limit is tested first, so it wins even when it lies
    // below the warning limit.
    ValidationSeverity tacSeverity = ValidationSeverity::Info;
    if (totals.maxTac >= tacError)
        tacSeverity = ValidationSeverity::Error;
    else if (totals.maxTac >= tacWarning)
        tacSeverity = ValidationSeverity::Warning;
    report.issues << issue(tacSeverity, QStringLiteral("coverage-tac-max"), tr("Maximum TAC"),
                           tr("Maximum total area coverage is %1%. Warning threshold=%2%, error threshold=%3%.")
                               .arg(fixed(totals.maxTac, 2), fixed(tacWarning, 0), fixed(tacError, 0)));

    if (!totals.note.isEmpty()) {
        report.issues << issue(ValidationSeverity::Warning, QStringLiteral("color-conversion-fallback"),
                               tr("Color conversion fallback"), totals.note);
    }

    // The base is one label, not the page. On a sheet fully covered by four equal labels, a black
    // box with white ink that fills one of them gives about 25% black but 100% white.
    const QSizeF labelSizeMm(toMm(frame->w()), toMm(frame->h()));
    const QImage whiteMask = vestra::model::WhiteInkMaskRenderer::renderLabelMask(document, labelSizeMm, dpi);
    report.issues << issue(ValidationSeverity::Info, QStringLiteral("coverage-white"), tr("White plate coverage"),
                           tr("Average white/underprint coverage is %1%.")
                               .arg(fixed(maskAveragePercent(whiteMask), 2)));

    const QList<vestra::model::SpotSeparation> separations = vestra::model::SeparationRenderer::renderSpotSeparations(
        document, vestra::model::SeparationRenderer::collectSpotColors(document), labelSizeMm, dpi);
    for (const vestra::model::SpotSeparation &separation : separations) {
        const QString library = separation.library.trimmed();
        // All three values go into one arg() call, which replaces the markers in a single pass, so
        // a percent sign and digit inside a name stay as they are.
        report.issues << issue(ValidationSeverity::Info, QStringLiteral("coverage-spot"), tr("Spot/Pantone coverage"),
                               tr("%1 %2 average coverage is %3%.")
                                   .arg(library.isEmpty() ? QStringLiteral("Spot") : library, separation.name,
                                        fixed(maskAveragePercent(separation.image), 2)));
    }
    if (separations.isEmpty()) {
        report.issues << issue(ValidationSeverity::Info, QStringLiteral("coverage-no-spot"), tr("No spot colors"),
                               tr("No spot/Pantone separation is active in this document."));
    }
    return report;
}
