/*
 * Renders a label's spot inks to greyscale plates, writes each plate as a PNG or TIFF, and then
 * describes the written plates in a JSON manifest. The frame and the output folder are checked
 * first, and either failure ends the export at once. After that a failure is only remembered: the
 * remaining plates and the manifest are still attempted, and the result is false at the end.
 */
#include "plugins/export_separations/SeparationsExportPlugin.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "plugins/export_prepress_common/PrepressCommon.h"
#include "render/SeparationRenderer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

using namespace orvo::plugins;
using namespace orvo::prepress;

bool SeparationsExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                             const QString &outputPath)
{
    // Checked before the folder is prepared, so a document without this frame leaves nothing on
    // disk.
    const vestra::model::Frame *frame = document.frame(QStringLiteral("0"));
    if (!frame) {
        logError(mContext, QStringLiteral("Separations export: document has no valid label frame."));
        return false;
    }
    QString folder;
    if (!preparePlateFolder(outputPath, &folder)) {
        logError(mContext, QStringLiteral("Separations export: cannot create output directory."));
        return false;
    }
    const QDir outputDir(folder);

    // A "dpi" option wins over the settings whenever the key is present, even if it is unusable:
    // text converts to 0, and the lower bound then makes it 1, not 300.
    int dpi = settings.dpi > 0 ? settings.dpi : 300;
    if (settings.options.contains(QStringLiteral("dpi")))
        dpi = settings.options.value(QStringLiteral("dpi")).toInt();
    dpi = qMax(1, dpi);

    // Case does not matter, but only the full name selects TIFF; an empty format or plain "TIFF"
    // gives PNG.
    const bool tiff = settings.format.toUpper() == QLatin1String("SEPARATIONS_TIFF");
    const QString format = tiff ? QStringLiteral("SEPARATIONS_TIFF") : QStringLiteral("SEPARATIONS_PNG");
    const QString extension = tiff ? QStringLiteral("tif") : QStringLiteral("png");

    const double widthMm = frame->w().pt() / PointsPerMm;
    const double heightMm = frame->h().pt() / PointsPerMm;
    const QList<vestra::model::SpotColor> spots = vestra::model::SeparationRenderer::collectSpotColors(document);
    const QList<vestra::model::SpotSeparation> plates =
        vestra::model::SeparationRenderer::renderSpotSeparations(document, spots, QSizeF(widthMm, heightMm), dpi);

    QJsonObject manifest;
    manifest.insert(QStringLiteral("format"), format);
    manifest.insert(QStringLiteral("dpi"), dpi);
    manifest.insert(QStringLiteral("widthMm"), widthMm);
    manifest.insert(QStringLiteral("heightMm"), heightMm);
    // Counts the inks collected, which can exceed the plates: an ink used only on a box of zero
    // size is counted but gets no plate.
    manifest.insert(QStringLiteral("spotCount"), int(spots.size()));

    bool failed = false;
    QJsonArray plateArray;
    int number = 0;
    for (const vestra::model::SpotSeparation &plate : plates) {
        // Raised before the write, so a plate that fails keeps its number and the later file names
        // do not shift. Two digits are a minimum: 9 gives "09", 100 gives "100".
        ++number;
        const QString library = plate.library.isEmpty() ? QStringLiteral("Spot") : plate.library;
        const QString fileName =
            QStringLiteral("%1_%2.%3")
                .arg(number, 2, 10, QLatin1Char('0'))
                .arg(vestra::model::SeparationRenderer::safeFilePart(library + QLatin1Char('-') + plate.name),
                     extension);
        const QString path = outputDir.filePath(fileName);

        QImage image = plate.image.convertToFormat(QImage::Format_Grayscale8);
        image.setDotsPerMeterX(dotsPerMeter(dpi));
        image.setDotsPerMeterY(dotsPerMeter(dpi));
        QString error;
        if (!writePlateImage(image, path, tiff, &error)) {
            logError(mContext, QStringLiteral("Separations export: failed to write %1: %2").arg(path, error));
            failed = true;
            continue;
        }

        // Reached only after a successful write, so the manifest never lists a plate whose write
        // failed.
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), plate.name);
        entry.insert(QStringLiteral("library"), library);
        entry.insert(QStringLiteral("alternateColor"), plate.alternateColor.name(QColor::HexRgb).toLower());
        entry.insert(QStringLiteral("tintPercent"), plate.tintPercent);
        entry.insert(QStringLiteral("overprint"), plate.overprint);
        entry.insert(QStringLiteral("hasPixels"), plate.hasCoverage);
        entry.insert(QStringLiteral("file"), fileName);
        entry.insert(QStringLiteral("widthPx"), image.width());
        entry.insert(QStringLiteral("heightPx"), image.height());
        plateArray.append(entry);
    }
    manifest.insert(QStringLiteral("plates"), plateArray);

    if (!writeJsonFile(outputDir.filePath(QStringLiteral("separations-manifest.json")), manifest)) {
        logError(mContext, QStringLiteral("Separations export: cannot write separations-manifest.json."));
        failed = true;
    }

    if (plates.isEmpty()) {
        logInfo(mContext, QStringLiteral("Separations export: no spot/Pantone separations found."));
    } else {
        logInfo(mContext, QStringLiteral("Separations export written: %1 plate(s), %2 dpi, %3")
                              .arg(plates.size())
                              .arg(dpi)
                              .arg(outputDir.absolutePath()));
    }
    return !failed;
}
