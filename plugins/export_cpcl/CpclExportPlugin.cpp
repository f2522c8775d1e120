/*
 * Supplies the CPCL part of a raster export whose shared code does the rest. exportDocument
 * describes the language, its top speed and an encoder callback, and hands that over with the
 * document. The callback passes a page image and its settings to pageToCpcl, which builds the
 * printer commands.
 */
#include "plugins/export_cpcl/CpclExportPlugin.h"

using namespace orvo::plugins;

QStringList CpclExportPlugin::supportedFormats() const
{
    return {QStringLiteral("CPCL")};
}

bool CpclExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                     const QString &outputPath)
{
    orvo::rasterexport::Language language;
    language.prefix = QStringLiteral("CPCL");
    language.maxSpeed = 5;
    language.textMode = false;
    language.encodePage = [](const QImage &image, const orvo::rasterexport::PageSettings &page) {
        return pageToCpcl(image, page.dpi, page.tone, page.speed);
    };
    return orvo::rasterexport::exportDocument(mContext, language, document, settings, outputPath);
}

QByteArray CpclExportPlugin::pageToCpcl(const QImage &image, int resolution, int tone, int speed)
{
    const QByteArray dpi = QByteArray::number(resolution);
    const QByteArray height = QByteArray::number(image.height());
    QByteArray out;
    out += "! 0 " + dpi + " " + dpi + " " + height + " 1\r\n";
    out += "PAGE-WIDTH " + QByteArray::number(image.width()) + "\r\n";
    out += "TONE " + QByteArray::number(tone) + "\r\n";
    out += "SPEED " + QByteArray::number(speed) + "\r\n";
    // EG takes its width in bytes, unlike PAGE-WIDTH, which is in dots. Width and height must
    // match the hex data that follows on the same line.
    out += "EG " + QByteArray::number(orvo::rasterexport::rowBytes(image.width())) + " " + height + " 0 0 ";
    out += encodeBitmapHex(image);
    out += "\r\n";
    out += "FORM\r\n";
    out += "PRINT\r\n";
    return out;
}
