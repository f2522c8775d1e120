#include "plugins/export_zpl/ZplExportPlugin.h"

using namespace orvo::plugins;

QStringList ZplExportPlugin::supportedFormats() const
{
    return {QStringLiteral("ZPL"), QStringLiteral("ZPL2")};
}

bool ZplExportPlugin::exportDocument(const vestra::model::Model &document, const ExportSettings &settings,
                                     const QString &outputPath)
{
    orvo::rasterexport::Language language;
    language.prefix = QStringLiteral("ZPL");
    language.maxSpeed = 5;
    language.textMode = true;
    language.encodePage = [](const QImage &image, const orvo::rasterexport::PageSettings &) {
        return pageToZpl(image).toUtf8();
    };
    return orvo::rasterexport::exportDocument(mContext, language, document, settings, outputPath);
}

namespace {

// Count letters of a run of n equal digits: "z" per 400, one of "g".."y"
// for the 20s, one of "G".."Y" for what is left.
void appendCount(QByteArray &out, int n)
{
    for (; n >= 400; n -= 400)
        out.append('z');
    if (n >= 20) {
        out.append(char('f' + n / 20));
        n %= 20;
    }
    if (n >= 1)
        out.append(char('F' + n));
}

void appendCompressed(QByteArray &out, const QByteArray &row)
{
    const qsizetype size = row.size();
    for (qsizetype i = 0; i < size;) {
        qsizetype end = i + 1;
        while (end < size && row.at(end) == row.at(i))
            ++end;
        const int run = int(end - i);
        if (run > 1)
            appendCount(out, run);
        out.append(row.at(i));
        i = end;
    }
}

} // namespace

QString ZplExportPlugin::pageToZpl(const QImage &image)
{
    const int bytes = orvo::rasterexport::rowBytes(image.width());
    const qint64 total = qint64(bytes) * image.height();
    QString text = QStringLiteral("^XA\n^PW%1\n^LL%2\n^FO0,0\n^GFA,%3,%3,%4,")
                       .arg(image.width())
                       .arg(image.height())
                       .arg(total)
                       .arg(bytes);
    text += encodeGfa(image);
    text += QLatin1String("\n^FS\n^XZ\n");
    return text;
}

QString ZplExportPlugin::encodeGfa(const QImage &image)
{
    const QByteArray hex = orvo::rasterexport::encodeBitmapHex(image);
    const qsizetype rowDigits = qsizetype(orvo::rasterexport::rowBytes(image.width())) * 2;
    QByteArray out;
    QByteArray above;
    for (qsizetype offset = 0; rowDigits > 0 && offset < hex.size(); offset += rowDigits) {
        const QByteArray row = hex.mid(offset, rowDigits);
        if (offset > 0 && row == above)
            out.append(':');
        else
            appendCompressed(out, row);
        above = row;
    }
    return QString::fromLatin1(out);
}
