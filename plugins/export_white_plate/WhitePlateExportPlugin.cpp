/*
 * Exports the white ink plate of a label as an 8-bit grey image with a JSON manifest beside it.
 * The mask is rendered from the document at the size of frame "0", tagged with its resolution and
 * written first; the manifest then records its size, its file name and counts of the objects'
 * white ink settings. Each failure up to the image write ends the export, so a manifest is
 * attempted only once there is an image for it to describe.
 */
#include "plugins/export_white_plate/WhitePlateExportPlugin.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/WhiteInkSettings.h"
#include "plugins/export_prepress_common/PrepressCommon.h"
#include "render/WhiteInkMaskRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

using namespace orvo::plugins;
using namespace orvo::prepress;

bool WhitePlateExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                            const QString &outputPath)
{
    const vestra::model::Frame *frame = document.frame(QStringLiteral("0"));
    if (!frame) {
        logError(mContext, QStringLiteral("White plate export: document has no valid label frame."));
        return false;
    }
    if (!prepareParentFolder(outputPath)) {
        logError(mContext, QStringLiteral("White plate export: cannot create output directory."));
        return false;
    }

    int dpi = settings.dpi > 0 ? settings.dpi : 300;
    // An entry in the options wins over the settings field, even when it is unusable: text that is
    // no number reads as 0 and ends up as 1 dpi, not as the default of 300.
    if (settings.options.contains(QStringLiteral("dpi")))
        dpi = settings.options.value(QStringLiteral("dpi")).toInt();
    dpi = qMax(1, dpi);
    const bool tiff = settings.format.toUpper() == QLatin1String("WHITE_PLATE_TIFF");

    // Frame sizes are in points; the mask renderer and the manifest both take millimetres.
    const double widthMm = frame->w().pt() / PointsPerMm;
    const double heightMm = frame->h().pt() / PointsPerMm;
    QImage mask = vestra::model::WhiteInkMaskRenderer::renderLabelMask(document, QSizeF(widthMm, heightMm), dpi);
    if (mask.isNull()) {
        logError(mContext, QStringLiteral("White plate export: white mask rendering failed."));
        return false;
    }
    // The manifest names the mask format as 8-bit greyscale, so other formats are converted before
    // writing.
    if (mask.format() != QImage::Format_Grayscale8)
        mask = mask.convertToFormat(QImage::Format_Grayscale8);
    mask.setDotsPerMeterX(dotsPerMeter(dpi));
    mask.setDotsPerMeterY(dotsPerMeter(dpi));

    QString error;
    if (!writePlateImage(mask, outputPath, tiff, &error)) {
        logError(mContext, QStringLiteral("White plate export: failed to write %1: %2").arg(outputPath, error));
        return false;
    }

    int whiteObjects = 0;
    int underprintObjects = 0;
    int exclusionObjects = 0;
    int cmykDisabledObjects = 0;
    for (const vestra::model::ModelObject *object : document.objectList()) {
        if (!object)
            continue;
        const vestra::model::WhiteInkSettings white = object->whiteInkSettings();
        // An object with both flags counts once here, but it can still add to the other three
        // counters, so the counts may sum to more than the number of objects.
        whiteObjects += (white.printInWhite || white.useAsWhiteMask) ? 1 : 0;
        underprintObjects += white.generateUnderprint ? 1 : 0;
        exclusionObjects += white.excludeUnderprint ? 1 : 0;
        // Counts the objects that are kept out of the CMYK print, hence the reversed 0 and 1.
        cmykDisabledObjects += white.printInCmyk ? 0 : 1;
    }
    QJsonObject counts;
    counts.insert(QStringLiteral("whiteObjects"), whiteObjects);
    counts.insert(QStringLiteral("underprintObjects"), underprintObjects);
    counts.insert(QStringLiteral("exclusionObjects"), exclusionObjects);
    counts.insert(QStringLiteral("cmykDisabledObjects"), cmykDisabledObjects);

    const QFileInfo imageInfo(outputPath);
    QJsonObject manifest;
    manifest.insert(QStringLiteral("format"), tiff ? QStringLiteral("WHITE_PLATE_TIFF") : QStringLiteral("WHITE_PLATE_PNG"));
    manifest.insert(QStringLiteral("dpi"), dpi);
    manifest.insert(QStringLiteral("widthMm"), widthMm);
    manifest.insert(QStringLiteral("heightMm"), heightMm);
    manifest.insert(QStringLiteral("widthPx"), mask.width());
    manifest.insert(QStringLiteral("heightPx"), mask.height());
    manifest.insert(QStringLiteral("hasPixels"), hasNonZeroPixel(mask));
    manifest.insert(QStringLiteral("maskFile"), imageInfo.fileName());
    manifest.insert(QStringLiteral("maskFormat"), tiff ? QStringLiteral("TIFF_GRAYSCALE_8") : QStringLiteral("PNG_GRAYSCALE_8"));
    manifest.insert(QStringLiteral("white"), counts);

    const QString imageName = imageInfo.fileName();
    const int dot = imageName.lastIndexOf(QLatin1Char('.'));
    // Only the last suffix is replaced: label.v2.tif gives label.v2.white-manifest.json, and a
    // name without a dot is kept whole.
    const QString manifestName = (dot >= 0 ? imageName.left(dot) : imageName) + QStringLiteral(".white-manifest.json");
    bool manifestWritten = writeJsonFile(imageInfo.dir().filePath(manifestName), manifest);
    if (!manifestWritten)
        logError(mContext, QStringLiteral("White plate export: could not write white manifest JSON."));

    logInfo(mContext, QStringLiteral("White plate proof written (%1 dpi): %2").arg(dpi).arg(outputPath));
    // A failed manifest makes the export return false although the image stays on disk.
    return manifestWritten;
}
