#include "render/PdfPageBox.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QList>

#include <cmath>

namespace vestra::model {

namespace {

const QByteArray kKey = QByteArrayLiteral("/MediaBox [");
// A box written by the toolkit is "0 0 283.000000 142.000000": well under this.
constexpr int kMaxBoxText = 96;
constexpr qint64 kChunk = qint64(1) << 20;

// A number in the PDF's own form, with no more digits than the position needs.
QByteArray pdfNumber(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

// The exact box for the text between "[" and "]" when that text is the
// rounded sheet, padded to the text's length; empty otherwise.
QByteArray exactBox(const QByteArray &text, const QSizeF &points)
{
    const QList<QByteArray> parts = text.simplified().split(' ');
    if (parts.size() != 4)
        return {};
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toDouble(&ok);
        if (!ok)
            return {};
    }
    const double w = points.width();
    const double h = points.height();
    if (values[0] != 0 || values[1] != 0 || std::abs(values[2] - w) > 0.5 || std::abs(values[3] - h) > 0.5)
        return {};
    const double top = values[3];
    if (std::abs(values[2] - w) < 1e-4 && std::abs(top - h) < 1e-4)
        return text;
    QByteArray box = "0 " + pdfNumber(top - h) + ' ' + pdfNumber(w) + ' ' + pdfNumber(top);
    if (box.size() > text.size())
        return {};
    box.append(QByteArray(text.size() - box.size(), ' '));
    return box;
}

} // namespace

bool setExactPdfPageBoxes(const QString &path, const QSizeF &points)
{
    if (points.width() <= 0 || points.height() <= 0)
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && setExactPdfPageBoxes(file, points);
}

bool setExactPdfPageBoxes(QIODevice &file, const QSizeF &points)
{
    if (points.width() <= 0 || points.height() <= 0 || !file.isOpen() || file.isSequential())
        return false;

    // Find every box first, reading the file in chunks that overlap by the
    // longest box text, then write the replacements at their offsets.
    struct Patch {
        qint64 offset;
        QByteArray text;
    };
    QList<Patch> patches;
    int boxes = 0;
    const qint64 overlap = kKey.size() + kMaxBoxText;
    qint64 start = 0;
    while (true) {
        if (!file.seek(start))
            return false;
        const QByteArray chunk = file.read(kChunk + overlap);
        if (chunk.isEmpty())
            break;
        const bool last = chunk.size() < kChunk + overlap;
        qsizetype from = 0;
        while ((from = chunk.indexOf(kKey, from)) >= 0) {
            // A key starting in the overlap is found again by the next chunk.
            if (!last && from >= kChunk)
                break;
            const qsizetype open = from + kKey.size();
            const qsizetype close = chunk.indexOf(']', open);
            if (close < 0 || close - open > kMaxBoxText) {
                from = open;
                continue;
            }
            const QByteArray text = chunk.mid(open, close - open);
            const QByteArray box = exactBox(text, points);
            if (!box.isEmpty()) {
                ++boxes;
                if (box != text)
                    patches.append({start + open, box});
            }
            from = close;
        }
        if (last)
            break;
        start += kChunk;
    }
    if (boxes == 0)
        return false;
    for (const Patch &patch : patches) {
        if (!file.seek(patch.offset) || file.write(patch.text) != patch.text.size())
            return false;
    }
    if (auto *opened = qobject_cast<QFileDevice *>(&file))
        return opened->flush();
    return true;
}

} // namespace vestra::model
