/*
 * Turns a document and a ready payload file into a folder that a RIP can pick up: the payload
 * copy, grayscale plates for white ink and spot colours, ICC profiles and a JSON job that ties
 * them together. exportDocument drives the whole run, and the helpers either write one kind of
 * file or build one branch of the JSON. Plates are rendered once at label size and then stamped
 * onto a page-sized image at each placement, unless there are no placements to use. The job refers
 * to packaged files by names relative to its own folder. It is written last, after the files it
 * names. Failures of the payload, white mask or job stop the export, while trouble with a profile
 * or spot plate is logged as a warning and the export goes on.
 */
#include "plugins/export_rip_package/RipPackageExportPlugin.h"

#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/WhiteInkSettings.h"
#include "plugins/export_prepress_common/PrepressCommon.h"
#include "render/SpotColor.h"
#include "render/LabelLayer.h"
#include "render/WhiteInkMaskRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QTransform>

using namespace orvo::plugins;
using namespace orvo::prepress;

namespace {

// Shared by the white mask and the spot plates, so both are announced to the reader of the job
// under the same format name.
const QString PngGrayscale8 = QStringLiteral("PNG_GRAYSCALE_8");


// Where the label frame's placements start on the page, in pixels.
QList<QPoint> labelOriginsPx(const vestra::model::Model &document, int dpi)
{
    QList<QPoint> origins;
    // Without a frame "0" the list stays empty, and exportDocument takes that as the sign to
    // render straight at page size instead of placing labels. There are 72 points to the inch, so
    // an origin at 36 pt becomes pixel 150 at 300 dpi. Each origin is rounded on its own, so
    // rounding errors do not add up across the page.
    if (const vestra::model::Frame *frame = document.frame(QStringLiteral("0"))) {
        for (const vestra::model::Point &origin : frame->getOrigins())
            origins << QPoint(qRound(origin.x().pt() * dpi / 72.0), qRound(origin.y().pt() * dpi / 72.0));
    }
    return origins;
}

// The label's own size in millimetres, as the objects are laid out.
QSizeF labelSizeMmOf(const vestra::model::Model &document)
{
    // The result is not turned for a rotated document; placeOnPage does the turning later, on the
    // rendered pixels.
    return QSizeF(document.w().pt() / PointsPerMm, document.h().pt() / PointsPerMm);
}

// A page-sized plate holding `label` at every origin, turned as a rotated
// document is printed; where placements overlap the larger value wins, and
// whatever passes the page edge is cut off.
QImage placeOnPage(const vestra::model::Model &document, const QImage &label, const QList<QPoint> &origins,
                   const QSize &pageSize)
{
    // An empty or unusable page size gives a null image, which is handed back as it is so that the
    // caller can test for it.
    QImage page(pageSize, QImage::Format_Grayscale8);
    if (page.isNull())
        return page;
    // A new QImage has undefined pixels. The fill must come first because the loop below compares
    // with what is already on the page.
    page.fill(0);
    // One byte per pixel is what the row loops rely on when they index by x. A null label stays
    // null here and has an empty size, so it leaves the page at zero.
    QImage turned = label.convertToFormat(QImage::Format_Grayscale8);
    // The turn is a quarter anticlockwise and swaps the sides: a 400 x 200 label becomes 200 x
    // 400. It is done once, before the loop, and the origins then mark the top left corner of the
    // turned image.
    if (document.rotate())
        turned = turned.transformed(QTransform().rotate(-90.0));
    for (const QPoint &origin : origins) {
        // The clipped area keeps both pixel lookups within their images. With an origin at x = -10
        // and a label 100 wide, the area runs from x = 0 to 89, and page pixel 0 reads label pixel
        // 10. A placement wholly off the page gives an empty area, and neither loop runs.
        const QRect area = QRect(origin, turned.size()).intersected(page.rect());
        // QRect::bottom() and right() name the last row and column inside the area, hence the <=
        // in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const uchar *from = turned.constScanLine(y - origin.y());
            uchar *to = page.scanLine(y);
            for (int x = area.left(); x <= area.right(); ++x)
                to[x] = qMax(to[x], from[x - origin.x()]);
        }
    }
    return page;
}

// Needs an image with one byte per pixel, as placeOnPage returns. It stops at the first pixel that
// is not zero, so a full scan happens just for blank plates; a null image has no rows and counts
// as blank.
bool hasInk(const QImage &plate)
{
    for (int y = 0; y < plate.height(); ++y) {
        const uchar *line = plate.constScanLine(y);
        for (int x = 0; x < plate.width(); ++x) {
            if (line[x] != 0)
                return true;
        }
    }
    return false;
}

// Builds the key by which two spot colours count as the same: outer spaces and letter case are
// ignored. The line break keeps the two parts apart, so library "ab" with name "c" does not meet
// library "a" with name "bc".
QString spotKey(const QString &library, const QString &name)
{
    return library.trimmed().toLower() + QLatin1Char('\n') + name.trimmed().toLower();
}

// An ICC profile carries the signature "acsp" at byte 36 of its header.
bool hasIccHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Forty bytes reach just to the end of the signature, 36 + 4. A shorter file yields fewer
    // bytes and is turned down by the size test.
    const QByteArray header = file.read(40);
    return header.size() == 40 && header.mid(36, 4) == "acsp";
}

} // namespace

// Gives the stem shared by the payload and the plates. One extension goes first, then a trailing
// ".job": "label.job.json" becomes "label.job" and then "label", while "a.b.json" becomes "a.b". A
// name with nothing left, such as ".json", falls back to "input", so no packaged file starts with
// a bare dot.
QString RipPackageExportPlugin::packageBaseName(const QString &outputPath)
{
    const QString fileName = QFileInfo(outputPath).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString base = dot >= 0 ? fileName.left(dot) : fileName;
    if (base.endsWith(QLatin1String(".job")))
        base.chop(4);
    return base.isEmpty() ? QStringLiteral("input") : base;
}

bool RipPackageExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                            const QString &outputPath)
{
    const QFileInfo outputInfo(outputPath);
    // The folder of the job file is the package folder, and the payload, plates and profiles all
    // go in or below it.
    const QString packageDir = outputInfo.absolutePath();
    if (!QFileInfo(packageDir).isDir() && !QDir().mkpath(packageDir)) {
        logError(mContext, QStringLiteral("Could not create RIP package export directory."));
        return false;
    }
    const QDir package(packageDir);
    const QString baseName = packageBaseName(outputPath);

    const QVariantMap &options = settings.options;
    const QString inputPath = options.value(QStringLiteral("inputPath")).toString();
    QString inputFormat = options.value(QStringLiteral("inputFormat")).toString().toUpper();
    if (inputPath.isEmpty()) {
        logError(mContext, QStringLiteral("RIP package payload inputPath is required."));
        return false;
    }
    // The format is settled in steps: the option if given, else the suffix of the input path, else
    // PDF. Both sources are put in upper case, so "art.pdf" matches the comparison below. The
    // file's content is not looked at.
    if (inputFormat.isEmpty())
        inputFormat = QFileInfo(inputPath).suffix().toUpper();
    if (inputFormat.isEmpty())
        inputFormat = QStringLiteral("PDF");
    if (inputFormat != QLatin1String("PDF") && inputFormat != QLatin1String("TIFF")
        && inputFormat != QLatin1String("PNG")) {
        logError(mContext, QStringLiteral("Unsupported RIP package payload format '%1'.").arg(inputFormat));
        return false;
    }

    // Both the file name and the job's "inputPath" come from this string, so the job points at the
    // copy in the package and not at the source the caller passed.
    const QString payloadName = baseName + QLatin1Char('.') + inputFormat.toLower();
    if (!copyInputPayload(inputPath, package.filePath(payloadName)))
        return false;

    const int dpi = settings.dpi;
    const QSizeF labelSizeMm = settings.labelSizeMm;
    // Masks are drawn once at the label's size and placed at every label of
    // the page.
    const QList<QPoint> origins = labelOriginsPx(document, dpi);
    // Two sizes are in play from here on. labelSizeMm from the settings is the whole page, also
    // reported as pageWidthMm and pageHeightMm, while labelMm is the document's own size, used for
    // rendering a single label.
    const QSizeF labelMm = labelSizeMmOf(document);
    QString whiteMaskName;
    // whiteMaskName doubles as a flag: it stays empty when no white is used, and the "white" part
    // of the job is filled in further down according to that.
    if (documentUsesWhiteInk(document)) {
        whiteMaskName = baseName + QStringLiteral(".white.png");
        // This render at page size has two uses. With no origins it is the final mask; otherwise
        // its pixel size sets the page onto which the label mask is placed.
        QImage mask = vestra::model::WhiteInkMaskRenderer::renderLabelMask(document, labelSizeMm, dpi);
        if (!mask.isNull() && !origins.isEmpty()) {
            const QImage label = vestra::model::WhiteInkMaskRenderer::renderLabelMask(document, labelMm, dpi);
            // A failed label render is turned into a null mask on purpose, so that it ends in the
            // error below instead of passing off the page-size render as the result.
            mask = label.isNull() ? QImage() : placeOnPage(document, label, origins, mask.size());
        }
        QString error;
        if (!mask.isNull()) {
            // Set after placement, because placeOnPage builds a new image that does not take over
            // the label's resolution.
            mask.setDotsPerMeterX(dotsPerMeter(dpi));
            mask.setDotsPerMeterY(dotsPerMeter(dpi));
        }
        // The null test comes first, so writePlateImage is not called without an image. A lost
        // white mask ends the export, unlike a lost spot plate.
        if (mask.isNull() || !writePlateImage(mask, package.filePath(whiteMaskName), false, &error)) {
            logError(mContext, QStringLiteral("Could not write RIP package white mask."));
            return false;
        }
    }

    // Options with a place of their own in the job are taken out, and what remains is passed on
    // under "options". An option that gets its own job field should be added to this list as well,
    // or it will appear twice.
    QVariantMap rest = options;
    for (const char *key : {"inputPath", "inputFormat", "jobId", "outputDir", "outputRoute", "printerModel",
                            "printer", "media", "color", "white", "screening", "calibration"})
        rest.remove(QLatin1String(key));

    // These defaults apply when the key is absent. A key that is present with an empty string
    // keeps the empty string.
    const QString jobId = options.value(QStringLiteral("jobId"), baseName).toString();
    const QString outputDir = options.value(QStringLiteral("outputDir"), outputInfo.path()).toString();
    const QString outputRoute = options.value(QStringLiteral("outputRoute"), QStringLiteral("orvo-rip")).toString();
    const QString printerModel = options.value(QStringLiteral("printerModel")).toString();

    QJsonObject job;
    job.insert(QStringLiteral("format"), QStringLiteral("ORVO_RIP_JOB"));
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("jobId"), jobId);
    job.insert(QStringLiteral("dpi"), dpi);
    job.insert(QStringLiteral("inputFormat"), inputFormat);
    job.insert(QStringLiteral("inputPath"), payloadName);
    job.insert(QStringLiteral("outputDir"), outputDir);
    job.insert(QStringLiteral("outputRoute"), outputRoute);
    job.insert(QStringLiteral("printerModel"), printerModel);
    job.insert(QStringLiteral("pageWidthMm"), settings.labelSizeMm.width());
    job.insert(QStringLiteral("pageHeightMm"), settings.labelSizeMm.height());
    job.insert(QStringLiteral("printer"), jsonObjectOption(options.value(QStringLiteral("printer"))));
    job.insert(QStringLiteral("media"), jsonObjectOption(options.value(QStringLiteral("media"))));

    // Taken from the document itself and not from the plates, so a spot colour is still listed in
    // the job when its plate turns out blank or cannot be written.
    const QVariantList documentSpots = collectDocumentSpotColors(document);
    QList<vestra::model::SpotSeparation> separations;
    // Written as "not greater than zero" so that a size that is no number also takes this branch.
    // Here the document is rendered directly at the given size, without placement or the test for
    // blank plates.
    if (origins.isEmpty() || !(labelSizeMm.width() > 0.0) || !(labelSizeMm.height() > 0.0)) {
        separations = vestra::model::SeparationRenderer::renderSpotSeparations(
            document, vestra::model::SeparationRenderer::collectSpotColors(document), labelSizeMm, dpi);
    } else {
        // Computed once, so the plates all get the same pixel size and line up with one another.
        const QSize pageSize = vestra::model::labellayer::plateSize(labelSizeMm.width(), labelSizeMm.height(), dpi);
        const QList<vestra::model::SpotSeparation> labelPlates =
            vestra::model::SeparationRenderer::renderSpotSeparations(
                document, vestra::model::SeparationRenderer::collectSpotColors(document), labelMm, dpi);
        // Looped by value because the image is swapped for the placed page while the name,
        // library, tint and overprint of the separation are carried along.
        for (vestra::model::SpotSeparation separation : labelPlates) {
            separation.image = placeOnPage(document, separation.image, origins, pageSize);
            // A plate can be blank after placement, for instance when its colour lies wholly in a
            // part cut off at the page edge. It is then left out, and no mask file or entry is
            // made for it.
            if (separation.image.isNull() || !hasInk(separation.image))
                continue;
            separations << separation;
        }
    }
    // Done for both branches at once, and before the plates are written, so that the PNG files can
    // carry the print resolution.
    for (vestra::model::SpotSeparation &separation : separations) {
        separation.image.setDotsPerMeterX(dotsPerMeter(dpi));
        separation.image.setDotsPerMeterY(dotsPerMeter(dpi));
    }
    // This call writes the plate files; what comes back is just their description for the job.
    const QVariantList spotEntries = spotSeparationsToJson(separations, packageDir, baseName);
    // Page-sized rasters take much memory, and the entries hold file names and settings but no
    // pixels, so the images can be let go here.
    separations.clear();

    // More than a JSON step: createColorJson also copies the ICC profiles into the package, so the
    // package folder must exist by now.
    job.insert(QStringLiteral("color"),
               createColorJson(options.value(QStringLiteral("color")).toMap(), packageDir, documentSpots,
                               spotEntries));

    // The caller's white options are the base. When a mask was made, its path and format replace
    // any the caller gave; other keys are kept.
    QJsonObject white = jsonObjectOption(options.value(QStringLiteral("white")));
    if (!whiteMaskName.isEmpty()) {
        white.insert(QStringLiteral("maskPath"), whiteMaskName);
        white.insert(QStringLiteral("maskFormat"), PngGrayscale8);
    }
    job.insert(QStringLiteral("white"), white);
    job.insert(QStringLiteral("objects"), createObjectsJson(document));
    job.insert(QStringLiteral("screening"), jsonObjectOption(options.value(QStringLiteral("screening"))));
    job.insert(QStringLiteral("calibration"), jsonObjectOption(options.value(QStringLiteral("calibration"))));
    job.insert(QStringLiteral("options"), QJsonObject::fromVariantMap(rest));
    job.insert(QStringLiteral("status"), QStringLiteral("prepared"));

    if (!writeJsonFile(outputPath, job)) {
        logError(mContext, QStringLiteral("Could not write RIP package export."));
        return false;
    }
    return true;
}

// Decides whether a white mask is rendered at all. One object with one of these four flags is
// enough, and excludeUnderprint counts by itself. Density, spread and choke are not looked at,
// unlike in the "active" value of createObjectWhiteInkJson: an object at 50 percent density with
// no flag set is active there but does not call for a mask.
bool RipPackageExportPlugin::documentUsesWhiteInk(const vestra::model::Model &document)
{
    for (const vestra::model::ModelObject *object : document.objectList()) {
        if (!object)
            continue;
        const vestra::model::WhiteInkSettings white = object->whiteInkSettings();
        if (white.printInWhite || white.useAsWhiteMask || white.generateUnderprint || white.excludeUnderprint)
            return true;
    }
    return false;
}

// Returns true when a payload that is not empty stands at the target path. Replacing is done as
// remove and then copy, since QFile::copy does not overwrite, and the checks on the source come
// before the removal so that an unusable source does not cost the old payload.
bool RipPackageExportPlugin::copyInputPayload(const QString &sourcePath, const QString &targetPath) const
{
    const QFileInfo source(sourcePath);
    const QFileInfo target(targetPath);
    // The same file, also when reached through a link: never remove it.
    const QString sourceCanonical = source.canonicalFilePath();
    // The canonical path is empty for a file that does not exist. Without the test for empty, a
    // missing source and a missing target would compare as the same file.
    const bool sameFile = source.absoluteFilePath() == target.absoluteFilePath()
        || (!sourceCanonical.isEmpty() && sourceCanonical == target.canonicalFilePath());
    // Nothing is copied when the input already lies in place; it just has to exist and hold data.
    if (sameFile)
        return target.exists() && target.size() > 0;

    // Only a regular file is a payload (no folder, device or pipe).
    if (!source.isFile()) {
        logError(mContext, QStringLiteral("Could not copy RIP package payload."));
        return false;
    }

    // exists() follows links and is false for a link whose target is gone, so isSymLink() is asked
    // too; such a link would still block the copy. Removing a link leaves the file it points to
    // alone.
    if ((target.exists() || target.isSymLink()) && !QFile::remove(targetPath)) {
        logError(mContext, QStringLiteral("Could not replace existing RIP package payload."));
        return false;
    }
    if (!QFile::copy(sourcePath, targetPath)) {
        logError(mContext, QStringLiteral("Could not copy RIP package payload."));
        return false;
    }
    // A fresh QFileInfo is used because the one above may have cached the state from before the
    // copy. A copy of zero bytes counts as a failure.
    return QFileInfo(targetPath).size() > 0;
}

// Returns the text that goes into the job: "profiles/" plus the file name, or the bare file name
// if the source is missing, lacks the ICC signature or the folder cannot be made. Problems are
// logged as warnings and do not stop the export.
QString RipPackageExportPlugin::copyColorProfile(const QString &profilePath, const QString &packageDir) const
{
    const QFileInfo profile(profilePath);
    const QString fileName = profile.fileName();
    if (!profile.exists() || !profile.isFile()) {
        logWarning(mContext, QStringLiteral("ICC profile was not copied because it does not exist: %1").arg(profilePath));
        return fileName;
    }
    if (!hasIccHeader(profilePath)) {
        logWarning(mContext,
                   QStringLiteral("ICC profile was not copied because it is not an ICC profile: %1").arg(profilePath));
        return fileName;
    }
    const QDir package(packageDir);
    if (!QFileInfo(package.filePath(QStringLiteral("profiles"))).isDir()
        && !package.mkpath(QStringLiteral("profiles"))) {
        logWarning(mContext, QStringLiteral("Could not create RIP package profiles directory."));
        return fileName;
    }
    const QString relativePath = QStringLiteral("profiles/%1").arg(fileName);
    const QString target = package.filePath(relativePath);
    const QFileInfo targetInfo(target);
    // Skips the copy when the profile already is the one in the package; otherwise the removal
    // below would delete the source itself. A missing target has an empty canonical path and so
    // differs from the existing source.
    if (profile.canonicalFilePath() != targetInfo.canonicalFilePath()) {
        if (targetInfo.exists() || targetInfo.isSymLink())
            QFile::remove(target);
        if (!QFile::copy(profilePath, target))
            logWarning(mContext, QStringLiteral("Could not copy ICC profile into RIP package: %1").arg(fileName));
    }
    return relativePath;
}

// The spots are passed on as plain maps so that createColorJson can merge them with the caller's
// list; it reads "library" and "name" from them to find duplicates.
QVariantList RipPackageExportPlugin::collectDocumentSpotColors(const vestra::model::Model &document)
{
    QVariantList spots;
    for (const vestra::model::SpotColor &spot : vestra::model::SeparationRenderer::collectSpotColors(document))
        spots.append(spot.toJson().toVariantMap());
    return spots;
}

// Writes one PNG per separation and returns one entry for each plate that was written. A plate
// that fails is skipped with a warning, so no entry names a mask whose writing failed.
QVariantList RipPackageExportPlugin::spotSeparationsToJson(const QList<vestra::model::SpotSeparation> &separations,
                                                           const QString &packageDir, const QString &baseName) const
{
    QVariantList entries;
    const QDir package(packageDir);
    for (const vestra::model::SpotSeparation &separation : separations) {
        // The two-argument form of arg() fills both places in one pass, so a base name that itself
        // contains "%2" is left as it is. The library and name go through safeFilePart since they
        // are free text, not file names.
        const QString fileName = QStringLiteral("%1.spot.%2.png")
                                     .arg(baseName, vestra::model::SeparationRenderer::safeFilePart(
                                                        separation.library + QLatin1Char('-') + separation.name));
        QString error;
        if (!writePlateImage(separation.image, package.filePath(fileName), false, &error)) {
            logWarning(mContext, QStringLiteral("Could not write spot separation mask for %1.").arg(separation.name));
            continue;
        }
        QVariantMap entry;
        entry.insert(QStringLiteral("name"), separation.name);
        entry.insert(QStringLiteral("library"), separation.library);
        entry.insert(QStringLiteral("maskPath"), fileName);
        entry.insert(QStringLiteral("maskFormat"), PngGrayscale8);
        entry.insert(QStringLiteral("tintPercent"), separation.tintPercent);
        entry.insert(QStringLiteral("overprint"), separation.overprint);
        entries.append(entry);
    }
    return entries;
}

// Starts from the caller's colour options and adds to them. Defaults and the "pantone" block give
// way to keys already present, whereas the profile paths, the spot lists and the separation mode
// are always set from here.
QJsonObject RipPackageExportPlugin::createColorJson(const QVariantMap &colorOptions, const QString &packageDir,
                                                    const QVariantList &documentSpotColors,
                                                    const QVariantList &spotSeparations) const
{
    QJsonObject color = QJsonObject::fromVariantMap(colorOptions);
    // Tests for the key and not for its value, so a caller's false or empty setting survives.
    const auto setDefault = [&color](const QString &key, const QJsonValue &value) {
        if (!color.contains(key))
            color.insert(key, value);
    };
    setDefault(QStringLiteral("colorManagement"), true);
    setDefault(QStringLiteral("sourceColorSpace"), QStringLiteral("RGB"));
    setDefault(QStringLiteral("outputColorSpace"), QStringLiteral("CMYK+W"));
    setDefault(QStringLiteral("renderingIntent"), QStringLiteral("relative-colorimetric"));
    setDefault(QStringLiteral("blackPointCompensation"), true);

    const QString sourceProfile = colorOptions.value(QStringLiteral("sourceIccPath")).toString();
    const QString destinationProfile = colorOptions.value(QStringLiteral("destinationIccPath")).toString();
    if (!sourceProfile.isEmpty()) {
        // The caller's path, valid on the exporting machine, is replaced by the one
        // copyColorProfile returns, and the plain file name is kept beside it.
        color.insert(QStringLiteral("sourceIccPath"), copyColorProfile(sourceProfile, packageDir));
        color.insert(QStringLiteral("sourceIccFile"), QFileInfo(sourceProfile).fileName());
    }
    if (!destinationProfile.isEmpty()) {
        color.insert(QStringLiteral("destinationIccPath"), copyColorProfile(destinationProfile, packageDir));
        color.insert(QStringLiteral("destinationIccFile"), QFileInfo(destinationProfile).fileName());
    }

    // The caller's spots come first and are kept as given, even if they repeat one another.
    // Document spots are added after them when their key is new, so for a colour in both lists the
    // caller's entry, with its own values, wins.
    QVariantList spots = colorOptions.value(QStringLiteral("spotColors")).toList();
    QSet<QString> known;
    for (const QVariant &entry : std::as_const(spots)) {
        const QVariantMap map = entry.toMap();
        known.insert(spotKey(map.value(QStringLiteral("library")).toString(),
                             map.value(QStringLiteral("name")).toString()));
    }
    for (const QVariant &entry : documentSpotColors) {
        const QVariantMap map = entry.toMap();
        const QString key =
            spotKey(map.value(QStringLiteral("library")).toString(), map.value(QStringLiteral("name")).toString());
        if (known.contains(key))
            continue;
        // Recording the key here also drops repeats within the document's own list.
        known.insert(key);
        spots.append(entry);
    }
    color.insert(QStringLiteral("spotColors"), QJsonArray::fromVariantList(spots));
    color.insert(QStringLiteral("spotSeparations"), QJsonArray::fromVariantList(spotSeparations));
    color.insert(QStringLiteral("spotSeparationMode"), QStringLiteral("object-alpha-raster-v1"));
    if (!color.contains(QStringLiteral("pantone"))) {
        QJsonObject pantone;
        pantone.insert(QStringLiteral("support"), QStringLiteral("user-defined-name-and-alternate-color"));
        pantone.insert(QStringLiteral("libraryLicensed"), false);
        pantone.insert(QStringLiteral("note"), QStringLiteral("Pantone names can be transported as spot names; "
                                                              "licensed spectral/Lab libraries are not bundled."));
        color.insert(QStringLiteral("pantone"), pantone);
    }
    return color;
}

QJsonObject RipPackageExportPlugin::createObjectsJson(const vestra::model::Model &document)
{
    QJsonArray entries;
    int index = 0;
    for (const vestra::model::ModelObject *object : document.objectList()) {
        if (object)
            entries.append(createObjectWhiteInkJson(*object, index));
        // Counted for null entries too, so "index" is the position in objectList(). For a list of
        // A, null, B the entries carry 0 and 2, and "count" is 3 although two entries are written.
        ++index;
    }
    QJsonObject objects;
    objects.insert(QStringLiteral("count"), int(document.objectList().size()));
    objects.insert(QStringLiteral("whiteInk"), entries);
    return objects;
}

// Describes one object with its bounds in millimetres and its white settings. Objects with neutral
// settings are listed as well, with "active" false, so a reader has to look at that value and not
// at the mere presence of an entry.
QJsonObject RipPackageExportPlugin::createObjectWhiteInkJson(const vestra::model::ModelObject &object, int index)
{
    const vestra::model::WhiteInkSettings white = object.whiteInkSettings();
    QJsonObject bounds;
    bounds.insert(QStringLiteral("xMm"), object.x0().pt() / PointsPerMm);
    bounds.insert(QStringLiteral("yMm"), object.y0().pt() / PointsPerMm);
    bounds.insert(QStringLiteral("widthMm"), object.w().pt() / PointsPerMm);
    bounds.insert(QStringLiteral("heightMm"), object.h().pt() / PointsPerMm);

    // Converted up front for the comparison with zero; createWhiteInkSettingsJson does the same
    // conversion again for its output.
    const double spreadMm = white.spread.pt() / PointsPerMm;
    const double chokeMm = white.choke.pt() / PointsPerMm;
    // A value that is no number compares unequal, so it counts as set.
    const bool active = white.printInWhite || white.useAsWhiteMask || white.generateUnderprint
        || white.excludeUnderprint || !(white.densityPercent == 100.0) || !(spreadMm == 0.0) || !(chokeMm == 0.0);

    QJsonObject entry;
    entry.insert(QStringLiteral("index"), index);
    entry.insert(QStringLiteral("id"), object.id());
    // This is the C++ class name from Qt's meta-object, so renaming or moving a class to another
    // namespace changes the job's content.
    entry.insert(QStringLiteral("type"), QString::fromLatin1(object.metaObject()->className()));
    entry.insert(QStringLiteral("boundsMm"), bounds);
    entry.insert(QStringLiteral("settings"), createWhiteInkSettingsJson(white));
    entry.insert(QStringLiteral("active"), active);
    return entry;
}

// Lengths are turned from points into millimetres, as the Mm in their keys says, while the flags
// and the density pass through unchanged. The keys are part of the job format, so readers of the
// job depend on their spelling.
QJsonObject RipPackageExportPlugin::createWhiteInkSettingsJson(const vestra::model::WhiteInkSettings &settings)
{
    QJsonObject json;
    json.insert(QStringLiteral("printInCmyk"), settings.printInCmyk);
    json.insert(QStringLiteral("printInWhite"), settings.printInWhite);
    json.insert(QStringLiteral("useAsWhiteMask"), settings.useAsWhiteMask);
    json.insert(QStringLiteral("generateUnderprint"), settings.generateUnderprint);
    json.insert(QStringLiteral("excludeUnderprint"), settings.excludeUnderprint);
    json.insert(QStringLiteral("densityPercent"), settings.densityPercent);
    json.insert(QStringLiteral("spreadMm"), settings.spread.pt() / PointsPerMm);
    json.insert(QStringLiteral("chokeMm"), settings.choke.pt() / PointsPerMm);
    return json;
}
