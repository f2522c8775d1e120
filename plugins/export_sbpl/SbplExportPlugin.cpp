#include "plugins/export_sbpl/SbplExportPlugin.h"

#include <algorithm>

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

// The command forms written, each led by ESC (0x1B), nothing between them:
//   A                      start of the job
//   A1V<llll>H<wwww>       media size: label length and width in dots
//   #E<d>                  darkness 1..5
//   CS<s>                  speed 1..5
//   V<vvvv> H<hhhh>        print position in dots, before each graphic
//   GH<xxx><yyy><hex>      graphic: xxx bytes (8-dot units) across, yyy
//                          8-dot units down, then xxx * yyy * 8 bytes as
//                          upper-case hex, rows from the top, 1 = dark dot
//   Q<n>                   quantity
//   Z                      end of the job
// A count may not pass 999 units: a larger page goes as several graphics.
constexpr int MaxGraphicUnits = 999;

// At least four digits, zeros in front; longer numbers whole.
QByteArray count4(int value)
{
    return QByteArray::number(value).rightJustified(4, '0');
}

QByteArray count3(int value)
{
    return QByteArray::number(value).rightJustified(3, '0');
}

} // namespace

QByteArray SbplExportPlugin::pageToSbpl(const QImage &image, int copies, int darkness, int speed)
{
    const char esc = '\x1b';
    QByteArray out;
    out += esc;
    out += "A";
    out += esc;
    out += "A1V" + count4(image.height()) + "H" + count4(image.width());
    out += esc;
    out += "#E" + QByteArray::number(darkness);
    out += esc;
    out += "CS" + QByteArray::number(speed);

    // The page's bit rows; what lies past them up to whole units is paper.
    const QByteArray rows = orvo::rasterexport::encodeBitmapRows(image);
    const int rowBytes = orvo::rasterexport::rowBytes(image.width());
    const int unitsAcross = rowBytes;
    const int unitsDown = (image.height() + 7) / 8;
    for (int unitY = 0; unitY < unitsDown; unitY += MaxGraphicUnits) {
        const int down = qMin(MaxGraphicUnits, unitsDown - unitY);
        for (int unitX = 0; unitX < unitsAcross; unitX += MaxGraphicUnits) {
            const int across = qMin(MaxGraphicUnits, unitsAcross - unitX);
            out += esc;
            out += "V" + count4(unitY * 8);
            out += esc;
            out += "H" + count4(unitX * 8);
            out += esc;
            out += "GH" + count3(across) + count3(down);
            const qsizetype start = out.size();
            out.resize(start + qsizetype(across) * 2 * down * 8);
            char *at = out.data() + start;
            for (int y = unitY * 8; y < (unitY + down) * 8; ++y) {
                if (y < image.height()) {
                    at = orvo::rasterexport::writeHex(
                        at, reinterpret_cast<const uchar *>(rows.constData()) + qsizetype(y) * rowBytes + unitX,
                        across);
                } else {
                    at = std::fill_n(at, across * 2, '0');
                }
            }
        }
    }
    out += esc;
    out += "Q" + QByteArray::number(qMax(1, copies));
    out += esc;
    out += "Z";
    return out;
}
