#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <QStringList>

namespace vestra::model {

// ICC options carried by the colour conversions. The field names double as
// the option-map keys of the colour-management options.
struct ColorManagementOptions
{
    QString sourceIccPath;
    QString destinationIccPath;
    QString renderingIntent = QStringLiteral("relative-colorimetric");
    bool blackPointCompensation = true;

    // Read from plugin options, whose keys are the field names; absent keys
    // keep the defaults above.
    static ColorManagementOptions fromOptions(const QVariantMap &options);
};

// One colour in CMYK, each part 0..1, with the source colour's opacity.
struct CmykColor
{
    double cyan = 0.0;
    double magenta = 0.0;
    double yellow = 0.0;
    double black = 0.0;
    double alpha = 0.0;
};

// Colour conversion services. No ICC engine is linked: colours go to CMYK by
// a fixed formula and the ICC options are carried along unused.
class ColorManagement
{
public:
    static bool isAvailable();
    static QString engineName();

    // True for a blank path (no profile chosen) or an existing regular file.
    static bool isValidProfile(const QString &path, QString *errorMessage = nullptr);

    static CmykColor convertRgbToCmyk(const QColor &color, const ColorManagementOptions &options,
                                      QString *errorMessage = nullptr);

    // The rendering intents the conversions accept, the default first.
    static QStringList supportedRenderingIntents();

    // The image as it would look after a round trip through CMYK. Without a
    // destination profile the image is returned unchanged.
    static QImage applyIccPreviewTransform(const QImage &image,
                                           const ColorManagementOptions &options,
                                           QStringList *messages = nullptr);
};

} // namespace vestra::model
