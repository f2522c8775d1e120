/*
 * Checks the ZPL encoder in two ways: against short texts worked out by hand, and against
 * plainGfa, a slow and simple second encoder for the same scheme. The random pages go through both
 * encoders, and the whole label format around the data is compared as well. Two small images at
 * the end cover widths that do not fill their last byte.
 */
#include "plugins/export_zpl/ZplExportPlugin.h"
#include "tests/support/TestMain.h"

#include <QRandomGenerator>

#include <cstring>

namespace {

// A one-row-per-entry image; each row given as hex digits (4 dots a digit).
QImage imageOf(const QList<QByteArray> &rows)
{
    // The first entry sets the width, so the others must have at least as many digits. An empty
    // list gives a width of 0.
    const int bytes = int(QByteArray::fromHex(rows.value(0)).size());
    QImage image(bytes * 8, int(rows.size()), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        const QByteArray row = QByteArray::fromHex(rows[y]);
        for (int x = 0; x < image.width(); ++x) {
            // The highest bit of a byte is its leftmost dot, and a set bit is a black dot.
            const bool dark = uchar(row[x / 8]) & (0x80 >> (x % 8));
            image.setPixel(x, y, dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return image;
}

QByteArray digits(char digit, int n)
{
    return QByteArray(n, digit);
}

// The field data as the scheme reads, written the plain way: each row's hex
// text, ":" when equal to the row above, else its runs of equal digits.
QString plainGfa(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int bytes = (gray.width() + 7) / 8;
    QString out;
    QString above;
    for (int y = 0; y < gray.height(); ++y) {
        QByteArray row(bytes, '\0');
        for (int x = 0; x < gray.width(); ++x) {
            // Grey values below 128 count as black. Dots past the image width are never set, so
            // the unused bits of the last byte stay 0, that is, white.
            if (gray.constScanLine(y)[x] < 128)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        }
        const QString text = QString::fromLatin1(row.toHex().toUpper());
        // The comparison is with the row directly above, even if that one was itself written as
        // ":".
        if (y > 0 && text == above) {
            out += QLatin1Char(':');
        } else {
            for (int i = 0; i < text.size();) {
                int n = 1;
                while (i + n < text.size() && text[i + n] == text[i])
                    ++n;
                if (n > 1) {
                    int left = n;
                    // For 500 equal digits this gives one "z" and leaves 100; 100 / 20 is 5, which
                    // gives "k", and nothing is left for a capital letter.
                    out += QString(left / 400, QLatin1Char('z'));
                    left %= 400;
                    if (left >= 20)
                        out += QChar('f' + left / 20);
                    if (left % 20)
                        out += QChar('F' + left % 20);
                }
                out += text[i];
                i += n;
            }
        }
        above = text;
    }
    return out;
}

} // namespace

class TestExportZpl : public QObject
{
    Q_OBJECT

private slots:
    void runs_data()
    {
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QString>("data");
        // Six zeros give "L" ('F' + 6) and two Fs give "H"; the second row equals the first.
        QTest::newRow("example") << QList<QByteArray>{"000000FF", "000000FF"} << "L0HF:";
        QTest::newRow("20") << QList<QByteArray>{digits('0', 20)} << "g0";
        // 21 is 20 and 1, so it needs both letters: "g" and "G".
        QTest::newRow("21") << QList<QByteArray>{digits('0', 21) + "F"} << "gG0F";
        // 19 is the largest count that a capital letter holds on its own.
        QTest::newRow("19") << QList<QByteArray>{digits('0', 19) + "F"} << "Y0F";
        QTest::newRow("500") << QList<QByteArray>{digits('F', 500)} << "zkF";
        // After the "z" just 1 is left; it still needs its "G", or the digit would stand for 400.
        QTest::newRow("401") << QList<QByteArray>{digits('0', 401) + "F"} << "zG0F";
        // 380 is 19 times 20, the largest step before "z" takes over.
        QTest::newRow("380") << QList<QByteArray>{digits('0', 380)} << "y0";
        QTest::newRow("2 and 1") << QList<QByteArray>{"F00A"} << "FH0A";
        // A white row 812 dots wide takes 102 bytes, or 204 digits: "p" for 200 and "J" for 4.
        QTest::newRow("white 812") << QList<QByteArray>{digits('0', 204)} << "pJ0";
        // Only a row equal to the one directly above becomes ":"; runs end
        // with the row.
        QTest::newRow("rows") << QList<QByteArray>{"0000", "00FF", "0000", "0000", "FFFF"} << "J0" "H0HF" "J0" ":" "JF";
        QTest::newRow("first row") << QList<QByteArray>{"FFFF", "FFFF", "FFFF"} << "JF::";
    }
    void runs()
    {
        QFETCH(QList<QByteArray>, rows);
        QFETCH(QString, data);
        QCOMPARE(ZplExportPlugin::encodeGfa(imageOf(rows)), data);
    }

    // Pages of every kind give the field data of the plain encoding: runs
    // across byte edges, rows repeated and not, widths of any length.
    void matchesPlainEncoding_data()
    {
        QTest::addColumn<QImage>("image");
        // The fixed seed gives the same images on each run, so a failure can be repeated.
        QRandomGenerator random(75);
        // 64 and 3400 fill their last byte; the other widths leave some of its bits unused. At
        // 3400 dots a row has 850 digits, enough room for counts of 400 and more.
        for (int width : {1, 9, 64, 812, 1181, 3400}) {
            QImage image(width, 60, QImage::Format_RGB32);
            image.fill(Qt::white);
            for (int y = 0; y < image.height(); ++y) {
                // Some rows repeat the one above, some start or end a run.
                if (y > 0 && random.bounded(3) == 0) {
                    std::memcpy(image.scanLine(y), image.constScanLine(y - 1), size_t(image.bytesPerLine()));
                    continue;
                }
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < width;) {
                    // Odd rows get runs of 1 to 7 dots, which often break inside a digit; even
                    // rows get runs of up to 900 dots.
                    const int run = 1 + int(random.bounded(y % 2 ? 7u : 900u));
                    // Neighbouring runs may draw the same colour and merge into a longer one.
                    const QRgb colour = random.bounded(2) ? 0xff000000u : 0xffffffffu;
                    for (int end = qMin(width, x + run); x < end; ++x)
                        line[x] = colour;
                }
            }
            QTest::addRow("%d wide", width) << image;
        }
    }
    void matchesPlainEncoding()
    {
        QFETCH(QImage, image);
        const QString data = plainGfa(image);
        QCOMPARE(ZplExportPlugin::encodeGfa(image), data);
        const int bytes = (image.width() + 7) / 8;
        const QString total = QString::number(qint64(bytes) * image.height());
        // The total stands twice and is the size before compression. The data is filled in last.
        QCOMPARE(ZplExportPlugin::pageToZpl(image),
                 QStringLiteral("^XA\n^PW%1\n^LL%2\n^FO0,0\n^GFA,%3,%3,%4,%5\n^FS\n^XZ\n")
                     .arg(image.width())
                     .arg(image.height())
                     .arg(total)
                     .arg(bytes)
                     .arg(data));
        QCOMPARE(ZplExportPlugin::pageBytes(image), ZplExportPlugin::pageToZpl(image).toLatin1());
    }

    void oneDotWide()
    {
        QImage image(1, 4, QImage::Format_Grayscale8);
        image.fill(255);
        image.setPixel(0, 1, qRgb(0, 0, 0));
        image.setPixel(0, 2, qRgb(0, 0, 0));
        // The rows are 00, 80, 80 and 00. The first and last become "H0", the second stays "80"
        // because its digits differ, and the third is ":". The total is 4 rows of 1 byte.
        QCOMPARE(ZplExportPlugin::pageToZpl(image),
                 QString("^XA\n^PW1\n^LL4\n^FO0,0\n^GFA,4,4,1,H080:H0\n^FS\n^XZ\n"));
    }

    void widthNotMultipleOf8()
    {
        QImage image(10, 1, QImage::Format_ARGB32);
        image.fill(Qt::black);
        // 10 dots: FF and C0.
        QCOMPARE(ZplExportPlugin::encodeGfa(image), QString("HFC0"));
        // Section 4, counted from 0, is the fifth line of the format, the one with the graphic
        // field.
        QCOMPARE(ZplExportPlugin::pageToZpl(image).section('\n', 4, 4), QString("^GFA,2,2,2,HFC0"));
    }
};

ORVO_TEST_MAIN(TestExportZpl)
#include "tst_export_zpl.moc"
