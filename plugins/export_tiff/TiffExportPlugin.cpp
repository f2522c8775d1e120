/*
 * Turns a label document into raster files, one page at a time. exportDocument settles folder,
 * format, resolution and render options first, then for each page allocates an image, lets the
 * renderer draw into it, applies an ICC transform if one is requested, asks pageOutputPath for the
 * name and hands the image to writePage. Faults found before the loop end the export, while a
 * fault in one page is logged and remembered, and the remaining pages are still tried.
 */
#include "plugins/export_tiff/TiffExportPlugin.h"

#include "render/ColorManagement.h"
#include "render/PageRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <cmath>

using namespace orvo::plugins;

namespace {

// Larger page images are refused rather than allocated (A3 at 1200 dpi is
// about 1.1 GiB).
constexpr double MaxPageBytes = 2.0 * 1024 * 1024 * 1024;

// The PNG writer's scale of 0 to 100; 70 is deflate level 6.
constexpr int PngCompression = 70;

} // namespace

QStringList TiffExportPlugin::supportedFormats() const
{
    return {QStringLiteral("TIFF"), QStringLiteral("TIFF_600"), QStringLiteral("TIFF_1200"), QStringLiteral("PNG")};
}

QString TiffExportPlugin::pageOutputPath(const QString &outputPath, int iPage, int nPages) const
{
    return vestra::model::pageFilePath(outputPath, iPage, nPages);
}

bool TiffExportPlugin::writePage(const QImage &image, const QString &path, const QString &format) const
{
    // The format is passed explicitly, so the content follows the request and not the suffix: a
    // PNG export to p.tiff holds PNG data.
    QImageWriter writer(path, format.toLatin1());
    if (format == QLatin1String("TIFF")) {
        writer.setQuality(100);
        // In Qt's TIFF writer 1 selects LZW, which is lossless; the PNG branch uses the same
        // setter on a different scale.
        writer.setCompression(1);
    } else {
        // PNG is lossless at any level; a quality of 100 would store it
        // uncompressed (34 MB for an A4 page at 300 dpi).
        writer.setCompression(PngCompression);
    }
    if (writer.write(image))
        return true;

    if (format == QLatin1String("TIFF")) {
        logInfo(mContext, QStringLiteral("TIFF format unavailable, falling back to PNG."));
        const QFileInfo info(path);
        // The fallback stays in the same folder and swaps only the last suffix, so b_0002.tif
        // becomes b_0002.png. A PNG request never gets here.
        QImageWriter fallback(QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".png")), "PNG");
        if (fallback.write(image))
            return true;
    }
    logError(mContext, QStringLiteral("Could not write raster export: %1").arg(writer.errorString()));
    return false;
}

bool TiffExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                      const QString &outputPath)
{
    const QString folder = QFileInfo(outputPath).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        logError(mContext, QStringLiteral("Could not create TIFF export directory."));
        return false;
    }

    const QString requested = settings.format.toUpper();
    QString format = QStringLiteral("TIFF");
    // The caller's dpi counts only for plain TIFF, PNG and unknown names; TIFF_600 and TIFF_1200
    // override it below. An unknown name such as JPEG keeps the TIFF default, and a dpi of 0 or
    // less becomes 600.
    int resolution = settings.dpi < 1 ? 600 : settings.dpi;
    if (requested == QLatin1String("TIFF_600"))
        resolution = 600;
    else if (requested == QLatin1String("TIFF_1200"))
        resolution = 1200;
    else if (requested == QLatin1String("PNG"))
        format = QStringLiteral("PNG");

    const QVariantMap &options = settings.options;
    const int nCopies = qMax(1, options.value(QStringLiteral("nCopies"), 1).toInt());
    const int startItem = options.value(QStringLiteral("startItem"), 0).toInt();
    const bool printOutlines = options.value(QStringLiteral("printOutlines"), false).toBool();
    const bool printCropMarks = options.value(QStringLiteral("printCropMarks"), false).toBool();
    const bool whiteBackground = options.value(QStringLiteral("whiteBackground"), true).toBool();
    const auto colorOptions = vestra::model::ColorManagementOptions::fromOptions(options);
    // A path of blanks counts as no profile, so the transform and its messages are skipped.
    const bool transform = !colorOptions.destinationIccPath.trimmed().isEmpty();

    vestra::model::PageRenderer renderer(&document);
    renderer.setNCopies(nCopies);
    renderer.setStartItem(startItem);
    // The records of a merge follow one another on the sheet.
    renderer.setAreGroupsContiguous(true);
    renderer.setPrintOutlines(printOutlines);
    renderer.setPrintCropMarks(printCropMarks);

    const QRectF page = renderer.pageRect();
    // Written as negated comparisons so that a NaN size is refused along with zero and negative
    // ones.
    if (!(page.width() > 0) || !(page.height() > 0)) {
        logError(mContext, QStringLiteral("TIFF export: label has no page geometry."));
        return false;
    }

    const double scale = resolution / 72.0;
    // Kept as doubles so that the byte count below cannot overflow an int. Points become pixels by
    // dpi / 72: an A4 width of 595.276 pt at 300 dpi gives 2480.3, rounded to 2480. A tiny page
    // still gets one pixel.
    const double pixelWidth = std::max(1.0, std::round(page.width() * scale));
    const double pixelHeight = std::max(1.0, std::round(page.height() * scale));
    const int dotsPerMeter = int(std::round(resolution * 39.3701));

    const int nPages = renderer.nPages();
    bool ok = true;
    for (int iPage = 0; iPage < nPages; ++iPage) {
        QImage image;
        // Four bytes per ARGB32 pixel. Over the limit the image stays null, so this case and a
        // failed allocation share the error path below.
        if (pixelWidth * pixelHeight * 4 <= MaxPageBytes)
            image = QImage(int(pixelWidth), int(pixelHeight), QImage::Format_ARGB32);
        if (image.isNull()) {
            logError(mContext, QStringLiteral("Could not allocate raster page %1 (%2 x %3 pixels).")
                                   .arg(iPage)
                                   .arg(pixelWidth, 0, 'f', 0)
                                   .arg(pixelHeight, 0, 'f', 0));
            ok = false;
            continue;
        }
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        // A new QImage holds uninitialised memory, so the fill has to come before the renderer
        // draws.
        image.fill(whiteBackground ? QColor(Qt::white) : QColor(Qt::transparent));

        renderer.printPageToImage(&image, iPage, scale);

        if (transform) {
            QStringList messages;
            image = vestra::model::ColorManagement::applyIccPreviewTransform(image, colorOptions, &messages);
            for (const QString &message : messages)
                logInfo(mContext, QStringLiteral("TIFF export ICC: ") + message);
        }

        const QString path = pageOutputPath(outputPath, iPage, nPages);
        if (writePage(image, path, format))
            logInfo(mContext, QStringLiteral("TIFF export page %1 written: %2").arg(iPage).arg(path));
        else
            ok = false;
    }
    return ok;
}
