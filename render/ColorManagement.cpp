/*
 * Converts colours with plain arithmetic rather than an ICC engine: RGB is split into CMYK by
 * taking out the common black part, and images are previewed by going to CMYK and back.
 * applyIccPreviewTransform calls convertRgbToCmyk once per distinct pixel value and passes its
 * notice on to the caller. The options decide whether a preview is made at all; the profile files
 * aren't opened.
 */
#include "render/ColorManagement.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace vestra::model {

namespace {

const char *const noEngineMessage = "LittleCMS support was not compiled in.";

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

} // namespace

bool ColorManagement::isAvailable()
{
    return false;
}

QString ColorManagement::engineName()
{
    return QStringLiteral("Fallback RGB to CMYK");
}

// A blank path counts as valid, and a directory does not. The contents aren't inspected, and
// errorMessage is written on failure alone.
bool ColorManagement::isValidProfile(const QString &path, QString *errorMessage)
{
    if (path.trimmed().isEmpty())
        return true;
    if (QFileInfo(path).isFile())
        return true;
    if (errorMessage)
        *errorMessage = QStringLiteral("ICC profile file does not exist.");
    return false;
}

CmykColor ColorManagement::convertRgbToCmyk(const QColor &color,
                                            const ColorManagementOptions &options,
                                            QString *errorMessage)
{
    Q_UNUSED(options);
    // The notice is set on every call even though a colour is returned, so a message here doesn't
    // mean that the result is unusable.
    if (errorMessage)
        *errorMessage = QString::fromLatin1(noEngineMessage);

    const float red = color.redF();
    const float green = color.greenF();
    const float blue = color.blueF();

    CmykColor cmyk;
    cmyk.black = 1.0 - double(std::max({red, green, blue}));
    // Black would make rest 0 and divide by zero, so the other inks keep their defaults.
    if (cmyk.black >= 1.0) {
        cmyk.black = 1.0;
    } else {
        // Scales the inks to what black leaves. RGB 0.5, 0.25, 0 gives black 0.5 and rest 0.5,
        // hence cyan 0, magenta 0.5 and yellow 1.
        const double rest = 1.0 - cmyk.black;
        cmyk.cyan = (1.0 - red - cmyk.black) / rest;
        cmyk.magenta = (1.0 - green - cmyk.black) / rest;
        cmyk.yellow = (1.0 - blue - cmyk.black) / rest;
    }
    cmyk.alpha = color.alphaF();
    return cmyk;
}

QStringList ColorManagement::supportedRenderingIntents()
{
    return {QStringLiteral("relative-colorimetric"), QStringLiteral("perceptual"),
            QStringLiteral("saturation"), QStringLiteral("absolute-colorimetric")};
}

QImage ColorManagement::applyIccPreviewTransform(const QImage &image,
                                                 const ColorManagementOptions &options,
                                                 QStringList *messages)
{
    if (image.isNull())
        return image;
    if (options.destinationIccPath.trimmed().isEmpty()) {
        if (messages)
            messages->append(QStringLiteral(
                "No destination CMYK ICC profile was provided; image was left unchanged."));
        return image;
    }

    // Both images use 32-bit unpremultiplied pixels, so scan lines can be read as QRgb and the
    // colours aren't scaled by alpha.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    // A new QImage doesn't take these over from the source; without them the preview could be
    // drawn at another size.
    result.setDevicePixelRatio(source.devicePixelRatio());
    result.setDotsPerMeterX(source.dotsPerMeterX());
    result.setDotsPerMeterY(source.dotsPerMeterY());

    // The key includes alpha, so one colour at two opacities takes two entries and counts twice in
    // the message below.
    QHash<QRgb, QRgb> cache;
    QString keptError;
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            const auto hit = cache.constFind(pixel);
            if (hit != cache.constEnd()) {
                out[x] = hit.value();
                continue;
            }
            QString error;
            const CmykColor cmyk = convertRgbToCmyk(QColor::fromRgba(pixel), options, &error);
            if (keptError.isEmpty() && !error.isEmpty())
                keptError = error;
            const double c = clamp01(cmyk.cyan);
            const double m = clamp01(cmyk.magenta);
            const double ye = clamp01(cmyk.yellow);
            const double k = clamp01(cmyk.black);
            const double a = clamp01(cmyk.alpha);
            // Adding black can pass 1, hence the min: yellow 1 with black 0.5 sums to 1.5 and
            // gives blue 0.
            const double r = clamp01(1.0 - std::min(1.0, c + k));
            const double g = clamp01(1.0 - std::min(1.0, m + k));
            const double b = clamp01(1.0 - std::min(1.0, ye + k));
            const QRgb value = QColor::fromRgbF(float(r), float(g), float(b), float(a)).rgba();
            cache.insert(pixel, value);
            out[x] = value;
        }
    }

    if (messages) {
        messages->append(QStringLiteral(
                             "Applied ICC CMYK preview transform using %1 unique source color(s).")
                             .arg(cache.size()));
        if (!keptError.isEmpty())
            messages->append(keptError);
    }
    return result;
}

ColorManagementOptions ColorManagementOptions::fromOptions(const QVariantMap &options)
{
    ColorManagementOptions result;
    result.sourceIccPath = options.value(QStringLiteral("sourceIccPath")).toString();
    result.destinationIccPath = options.value(QStringLiteral("destinationIccPath")).toString();
    // This setting and the next keep their member defaults when the key is absent, while the paths
    // become empty.
    result.renderingIntent =
        options.value(QStringLiteral("renderingIntent"), result.renderingIntent).toString();
    result.blackPointCompensation =
        options.value(QStringLiteral("blackPointCompensation"), result.blackPointCompensation).toBool();
    return result;
}

} // namespace vestra::model
