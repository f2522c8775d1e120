/*
 * Turns the first page of a document into four greyscale images, one per ink, plus a JSON manifest
 * that describes them. exportDocument prepares the folder, settles resolution and format, paints
 * the page once in RGB, splits every pixel into four ink bytes, then writes the plates and the
 * manifest. A problem found before the first plate is written ends the export at once. A failed
 * plate or manifest write is logged and remembered, and the rest of the output is still attempted.
 * In the plates, 0 means no ink and 255 full ink.
 */
#include "plugins/export_cmyk_plates/CmykPlatesExportPlugin.h"

#include "model/Model.h"
#include "plugins/export_prepress_common/PrepressCommon.h"
#include "render/ColorManagement.h"
#include "render/PageRenderer.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <array>

using namespace orvo::plugins;
using namespace orvo::prepress;

namespace {

// An ink value 0..1 as a plate byte, rounded half away from zero.
uchar channelByte(double value)
{
    // The clamp keeps an out-of-range conversion result from wrapping in the cast: 1.2 gives 306
    // and is stored as 255. Within the range, 0.5 gives 127.5 and becomes 128.
    return uchar(std::clamp(roundHalfAway(value * 255.0), 0.0, 255.0));
}

struct PlateBytes
{
    uchar c, m, y, k;
};

} // namespace

bool CmykPlatesExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                            const QString &outputPath)
{
    QString folder;
    if (!preparePlateFolder(outputPath, &folder)) {
        logError(mContext, QStringLiteral("CMYK plates export: cannot create output directory."));
        return false;
    }
    const QDir outputDir(folder);

    // A dpi option wins over the settings even when it is unusable. toInt() turns text into 0, and
    // 0 or a negative number then falls to 300, not back to the settings value.
    int dpi = settings.dpi > 0 ? settings.dpi : 300;
    if (settings.options.contains(QStringLiteral("dpi")))
        dpi = settings.options.value(QStringLiteral("dpi")).toInt();
    if (dpi <= 0)
        dpi = 300;

    // Any name other than the TIFF one, an empty one included, selects PNG. The manifest gets this
    // normalised name, not the caller's spelling.
    const bool tiff = settings.format.toUpper() == QLatin1String("CMYK_PLATES_TIFF");
    const QString format = tiff ? QStringLiteral("CMYK_PLATES_TIFF") : QStringLiteral("CMYK_PLATES_PNG");
    const QString extension = tiff ? QStringLiteral("tif") : QStringLiteral("png");

    vestra::model::PageRenderer renderer(&document);
    renderer.setNCopies(1);
    const QRectF page = renderer.pageRect();
    // The negated comparison also rejects NaN, which a plain "<= 0" test would let through.
    if (!(page.width() > 0.0) || !(page.height() > 0.0)) {
        logError(mContext, QStringLiteral("CMYK plates export: label has no page geometry."));
        return false;
    }

    // Page sizes are in points, 72 to the inch. A page 50 mm wide is about 141.73 pt, which at 300
    // dpi gives 590.55 and so 591 pixels.
    const double scale = dpi / 72.0;
    // Sides beyond a million pixels are refused below like any raster that
    // cannot be allocated.
    const int width = qMax(1, int(std::min(roundHalfAway(page.width() * scale), 1e6 + 1)));
    // The cap is applied while the value is still a double, because converting one too large for
    // int is undefined. A capped side becomes 1000001 and fails the test below; a tiny page still
    // gets one pixel.
    const int height = qMax(1, int(std::min(roundHalfAway(page.height() * scale), 1e6 + 1)));
    const int dpm = dotsPerMeter(dpi);

    // The page is painted opaque, so the premultiplied form holds the plain colours.
    QImage raster;
    if (width <= 1000000 && height <= 1000000)
        raster = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (raster.isNull()) {
        logError(mContext, QStringLiteral("CMYK plates export: cannot allocate a page raster of %1 x %2 pixels.")
                               .arg(width)
                               .arg(height));
        return false;
    }
    raster.setDotsPerMeterX(dpm);
    raster.setDotsPerMeterY(dpm);
    // A new QImage has undefined contents, so the fill must come before painting. Areas nothing is
    // drawn on are then converted as white paper.
    raster.fill(Qt::white);
    renderer.printPageToImage(&raster, 0, scale);

    std::array<QImage, 4> plates;
    // These calls do nothing on a null image, so the allocation check can wait until all four
    // plates have been tried.
    for (QImage &plate : plates) {
        plate = QImage(width, height, QImage::Format_Grayscale8);
        plate.setDotsPerMeterX(dpm);
        plate.setDotsPerMeterY(dpm);
        plate.fill(0);
    }
    if (std::any_of(plates.cbegin(), plates.cend(), [](const QImage &plate) { return plate.isNull(); })) {
        logError(mContext, QStringLiteral("CMYK plates export: cannot allocate a page raster of %1 x %2 pixels.")
                               .arg(width)
                               .arg(height));
        return false;
    }

    const auto colorOptions = vestra::model::ColorManagementOptions::fromOptions(settings.options);

    // One conversion per distinct opaque colour; the last colour is kept at
    // hand too, since flat areas repeat it along a row.
    QHash<QRgb, PlateBytes> cache;
    // The product is taken in 64 bits because two sides of up to a million pixels would overflow
    // int. The cap only limits the memory reserved up front; the table still grows past 65536
    // colours.
    cache.reserve(int(qMin<qint64>(qint64(width) * height, 65536)));
    QString firstWarning;
    QRgb lastKey = 0;
    PlateBytes lastBytes{0, 0, 0, 0};
    // Marks lastKey as unset until the first pixel is done, so no colour has to be set aside as a
    // "none" value.
    bool haveLast = false;
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(raster.constScanLine(y));
        // QImage pads rows to a multiple of four bytes, so a plate row of 591 pixels takes 592
        // bytes and the start of each row must be asked for.
        uchar *c = plates[0].scanLine(y);
        uchar *m = plates[1].scanLine(y);
        uchar *ye = plates[2].scanLine(y);
        uchar *k = plates[3].scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb key = in[x] | 0xff000000u;
            if (!haveLast || key != lastKey) {
                auto found = cache.constFind(key);
                if (found == cache.constEnd()) {
                    QString warning;
                    const vestra::model::CmykColor cmyk =
                        vestra::model::ColorManagement::convertRgbToCmyk(QColor::fromRgb(key), colorOptions, &warning);
                    // Conversion runs once per distinct colour, so the warning kept belongs to the
                    // first colour in reading order that raised one.
                    if (!warning.isEmpty() && firstWarning.isEmpty())
                        firstWarning = warning;
                    // insert() returns an iterator to the new entry, so found is valid on both
                    // paths. It is read right away, before a later insert could rehash the table.
                    found = cache.insert(key, PlateBytes{channelByte(cmyk.cyan), channelByte(cmyk.magenta),
                                                         channelByte(cmyk.yellow), channelByte(cmyk.black)});
                }
                lastKey = key;
                lastBytes = found.value();
                haveLast = true;
            }
            c[x] = lastBytes.c;
            m[x] = lastBytes.m;
            ye[x] = lastBytes.y;
            k[x] = lastBytes.k;
        }
    }
    // Neither is needed any more; dropping them frees the raster's four bytes per pixel before the
    // plates are encoded.
    raster = QImage();
    cache = QHash<QRgb, PlateBytes>();

    bool failed = false;
    QJsonArray plateArray;
    const std::array<QString, 4> channels{QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("Y"),
                                          QStringLiteral("K")};
    // The index ties a plate to its letter, file name and manifest entry, so channels must keep
    // the C, M, Y, K order used when the plates were filled.
    for (size_t i = 0; i < plates.size(); ++i) {
        const QString fileName = QStringLiteral("plate-%1.%2").arg(channels[i].toLower(), extension);
        const QString path = outputDir.filePath(fileName);
        QString error;
        if (!writePlateImage(plates[i], path, tiff, &error)) {
            logError(mContext, QStringLiteral("CMYK plates export: failed to write %1: %2").arg(path, error));
            failed = true;
        } else {
            QJsonObject entry;
            entry.insert(QStringLiteral("channel"), channels[i]);
            entry.insert(QStringLiteral("file"), fileName);
            entry.insert(QStringLiteral("widthPx"), plates[i].width());
            entry.insert(QStringLiteral("heightPx"), plates[i].height());
            plateArray.append(entry);
        }
        // Each plate is freed as soon as it has been tried, written or not. The manifest below
        // therefore takes its size from width and height, not from the images.
        plates[i] = QImage();
    }

    QJsonObject manifest;
    manifest.insert(QStringLiteral("format"), format);
    manifest.insert(QStringLiteral("dpi"), dpi);
    manifest.insert(QStringLiteral("engine"), vestra::model::ColorManagement::engineName());
    manifest.insert(QStringLiteral("engineAvailable"), vestra::model::ColorManagement::isAvailable());
    manifest.insert(QStringLiteral("sourceIccPath"), colorOptions.sourceIccPath);
    manifest.insert(QStringLiteral("destinationIccPath"), colorOptions.destinationIccPath);
    manifest.insert(QStringLiteral("renderingIntent"), colorOptions.renderingIntent);
    manifest.insert(QStringLiteral("blackPointCompensation"), colorOptions.blackPointCompensation);
    manifest.insert(QStringLiteral("firstConversionWarning"), firstWarning);
    manifest.insert(QStringLiteral("widthPx"), width);
    manifest.insert(QStringLiteral("heightPx"), height);
    manifest.insert(QStringLiteral("plates"), plateArray);
    if (!writeJsonFile(outputDir.filePath(QStringLiteral("cmyk-plates-manifest.json")), manifest)) {
        logError(mContext, QStringLiteral("CMYK plates export: cannot write manifest JSON."));
        failed = true;
    }

    // Logged even after a plate or manifest failure; the return value and the earlier error lines
    // carry the failure.
    logInfo(mContext, QStringLiteral("CMYK plates export written (%1 dpi): %2").arg(dpi).arg(outputDir.absolutePath()));
    return !failed;
}
