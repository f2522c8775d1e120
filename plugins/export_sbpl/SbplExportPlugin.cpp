#include "plugins/export_sbpl/SbplExportPlugin.h"

using namespace orvo::plugins;

QStringList SbplExportPlugin::supportedFormats() const
{
    return {QStringLiteral("SBPL")};
}

bool SbplExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                     const QString &outputPath)
{
    orvo::rasterexport::Language language;
    language.prefix = QStringLiteral("SBPL");
    language.maxSpeed = 5;
    language.textMode = false;
    language.encodePage = [](const QImage &image, const orvo::rasterexport::PageSettings &page) {
        return pageToSbpl(image, 1, page.darkness, page.speed);
    };
    return orvo::rasterexport::exportDocument(mContext, language, document, settings, outputPath);
}

namespace {

// A count of at least four digits, zeros in front.
QByteArray count4(int value)
{
    return QByteArray::number(value).rightJustified(4, '0');
}

} // namespace

QByteArray SbplExportPlugin::pageToSbpl(const QImage &image, int copies, int darkness, int speed)
{
    const char esc = '\x1b';
    QByteArray out;
    out += esc;
    out += "A";
    out += esc;
    out += "A1V0000H0000";
    out += esc;
    out += "#E" + QByteArray::number(darkness);
    out += esc;
    out += "CS" + QByteArray::number(speed);
    out += esc;
    out += "V0000";
    out += esc;
    out += "H0000";
    out += esc;
    out += "GH" + count4(orvo::rasterexport::rowBytes(image.width())) + count4(image.height());
    out += encodeBitmapHex(image);
    out += esc;
    out += "Q" + QByteArray::number(qMax(1, copies));
    out += esc;
    out += "Z";
    return out;
}
