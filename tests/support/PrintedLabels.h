#pragma once

// Reads printer command files back the way their printers read the one
// bitmap graphic of each page, and counts the labels on printed pages by
// their barcodes (zbarimg).

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace orvo::test {

// The bytes of a ZPL ^GFA field as the printer expands them: repeat counts,
// ":" for the row above, "," and "!" to fill a row with 0 or 1 bits.
inline QByteArray expandGfa(const QByteArray &data, int rowBytes)
{
    QByteArray out;
    QByteArray row;
    QByteArray above;
    int count = 0;
    auto endRow = [&]() {
        out += QByteArray::fromHex(row);
        above = row;
        row.clear();
    };
    for (const char c : data) {
        if (c == ':') {
            row = above;
            endRow();
        } else if (c >= 'G' && c <= 'Y') {
            count += c - 'F';
        } else if (c >= 'g' && c <= 'y') {
            count += (c - 'f') * 20;
        } else if (c == 'z') {
            count += 400;
        } else if (c == ',' || c == '!') {
            row += QByteArray(2 * rowBytes - row.size(), c == ',' ? '0' : 'F');
            endRow();
        } else {
            row += QByteArray(qMax(count, 1), c);
            count = 0;
            if (row.size() >= 2 * rowBytes)
                endRow();
        }
    }
    return out;
}

// Bit rows (`rowBytes` a row) drawn at (x, y) of `page`: black (0) for a
// printed dot.
inline void drawBits(QImage &page, int x0, int y0, const QByteArray &bytes, int rowBytes, bool oneIsDark)
{
    const int height = rowBytes > 0 ? int(bytes.size() / rowBytes) : 0;
    for (int y = 0; y < height && y0 + y < page.height(); ++y) {
        uchar *line = page.scanLine(y0 + y);
        for (int x = 0; x < rowBytes * 8 && x0 + x < page.width(); ++x) {
            const bool bit = uchar(bytes.at(qsizetype(y) * rowBytes + x / 8)) & (0x80 >> (x % 8));
            line[x0 + x] = bit == oneIsDark ? 0 : 255;
        }
    }
}

// SBPL as a SATO printer reads it: each job from ESC A to ESC Z is a page;
// ESC V and ESC H set the print position in dots; ESC G H takes a 3-digit
// count of bytes (8-dot units) across and a 3-digit count of 8-dot units
// down, then that many bytes as hexadecimal digits, rows from the top. The
// page is as large as its graphics reach.
inline QList<QImage> sbplPrintedPages(const QByteArray &stream)
{
    struct Graphic
    {
        int x, y, across, down;
        QByteArray bytes;
    };
    QList<QImage> pages;
    QList<Graphic> graphics;
    int v = 0;
    int h = 0;
    auto number = [&stream](qsizetype from, qsizetype *end) {
        qsizetype i = from;
        while (i < stream.size() && stream.at(i) >= '0' && stream.at(i) <= '9')
            ++i;
        *end = i;
        return stream.mid(from, i - from).toInt();
    };
    qsizetype i = 0;
    while ((i = stream.indexOf('\x1b', i)) >= 0) {
        ++i;
        if (i >= stream.size())
            break;
        const char c = stream.at(i);
        if (c == 'Z') {
            int width = 0;
            int height = 0;
            for (const Graphic &g : std::as_const(graphics)) {
                width = qMax(width, g.x + g.across * 8);
                height = qMax(height, g.y + g.down * 8);
            }
            QImage page(qMax(width, 1), qMax(height, 1), QImage::Format_Grayscale8);
            page.fill(255);
            for (const Graphic &g : std::as_const(graphics))
                drawBits(page, g.x, g.y, g.bytes, g.across, true);
            pages << page;
            graphics.clear();
            v = h = 0;
        } else if (c == 'V' || c == 'H') {
            qsizetype end = 0;
            const int value = number(i + 1, &end);
            (c == 'V' ? v : h) = value;
            i = end;
        } else if (stream.mid(i, 2) == "GH") {
            const int across = stream.mid(i + 2, 3).toInt();
            const int down = stream.mid(i + 5, 3).toInt();
            const qsizetype digits = qsizetype(across) * down * 8 * 2;
            graphics << Graphic{h, v, across, down, QByteArray::fromHex(stream.mid(i + 8, digits))};
            i += 8 + digits;
        }
    }
    return pages;
}

// The pages of a command file ("zpl", "epl", "tspl", "cpcl" or "sbpl") as
// its printer prints them: black (0) for a printed dot, white (255) for
// paper, rows as wide as their bytes.
inline QList<QImage> printedPages(const QString &key, const QByteArray &stream)
{
    if (key == QLatin1String("sbpl"))
        return sbplPrintedPages(stream);
    QList<QImage> pages;
    // Each language's graphic command with its row bytes and rows, and where its data starts.
    const QMap<QString, QString> commands{
        {"zpl", R"(\^GFA,\d+,\d+,(\d+),)"},       {"epl", R"(GW0,0,(\d+),(\d+),)"},
        {"tspl", R"(BITMAP 0,0,(\d+),(\d+),0,)"}, {"cpcl", R"(EG (\d+) (\d+) 0 0 )"}};
    const QRegularExpression command(commands.value(key));
    const QString text = QString::fromLatin1(stream);
    for (auto it = command.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int rowBytes = m.captured(1).toInt();
        const qsizetype start = m.capturedEnd();
        QByteArray bytes;
        bool oneIsDark = true;
        if (key == QLatin1String("zpl")) {
            bytes = expandGfa(stream.mid(start, stream.indexOf("\n^FS", start) - start), rowBytes);
        } else {
            const qsizetype size = qsizetype(rowBytes) * m.captured(2).toInt();
            if (key == QLatin1String("epl") || key == QLatin1String("tspl")) {
                bytes = stream.mid(start, size);
                oneIsDark = false;
            } else {
                bytes = QByteArray::fromHex(stream.mid(start, 2 * size));
            }
        }
        QImage page(rowBytes * 8, int(bytes.size() / rowBytes), QImage::Format_Grayscale8);
        drawBits(page, 0, 0, bytes, rowBytes, oneIsDark);
        pages << page;
    }
    return pages;
}

// The symbols zbarimg finds in an image file, as "TYPE:data" lines.
inline QStringList scanBarcodes(const QString &imagePath)
{
    QProcess process;
    process.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), imagePath});
    if (!process.waitForFinished(120000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The data of the symbols of one type ("CODE-39") among scanned lines.
inline QStringList symbolsOf(const QStringList &lines, const QString &type)
{
    QStringList data;
    const QString prefix = type + QLatin1Char(':');
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            data << line.mid(prefix.size());
    }
    return data;
}

// The Code 39 symbols on the pages of a PDF file rasterised at a thermal
// printer's resolution in one bit, page by page into `folder`.
inline QStringList code39InPdf(const QString &pdf, const QString &folder)
{
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-mono"), QStringLiteral("-r"), QStringLiteral("203"), pdf,
                  folder + QStringLiteral("/page")});
    if (!raster.waitForFinished(120000) || raster.exitCode() != 0)
        return {};
    QStringList symbols;
    const QDir dir(folder);
    for (const QString &page : dir.entryList({QStringLiteral("page*.pbm")}, QDir::Files, QDir::Name))
        symbols << symbolsOf(scanBarcodes(dir.filePath(page)), QStringLiteral("CODE-39"));
    return symbols;
}

} // namespace orvo::test
