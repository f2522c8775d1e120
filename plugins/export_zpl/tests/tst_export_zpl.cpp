#include "plugins/export_zpl/ZplExportPlugin.h"
#include "tests/support/TestMain.h"

namespace {

// A one-row-per-entry image; each row given as hex digits (4 dots a digit).
QImage imageOf(const QList<QByteArray> &rows)
{
    const int bytes = int(QByteArray::fromHex(rows.value(0)).size());
    QImage image(bytes * 8, int(rows.size()), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        const QByteArray row = QByteArray::fromHex(rows[y]);
        for (int x = 0; x < image.width(); ++x) {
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

} // namespace

class TestExportZpl : public QObject
{
    Q_OBJECT

private slots:
    void runs_data()
    {
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QString>("data");
        QTest::newRow("example") << QList<QByteArray>{"000000FF", "000000FF"} << "L0HF:";
        QTest::newRow("20") << QList<QByteArray>{digits('0', 20)} << "g0";
        QTest::newRow("21") << QList<QByteArray>{digits('0', 21) + "F"} << "gG0F";
        QTest::newRow("19") << QList<QByteArray>{digits('0', 19) + "F"} << "Y0F";
        QTest::newRow("500") << QList<QByteArray>{digits('F', 500)} << "zkF";
        QTest::newRow("401") << QList<QByteArray>{digits('0', 401) + "F"} << "zG0F";
        QTest::newRow("380") << QList<QByteArray>{digits('0', 380)} << "y0";
        QTest::newRow("2 and 1") << QList<QByteArray>{"F00A"} << "FH0A";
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

    void oneDotWide()
    {
        QImage image(1, 4, QImage::Format_Grayscale8);
        image.fill(255);
        image.setPixel(0, 1, qRgb(0, 0, 0));
        image.setPixel(0, 2, qRgb(0, 0, 0));
        QCOMPARE(ZplExportPlugin::pageToZpl(image),
                 QString("^XA\n^PW1\n^LL4\n^FO0,0\n^GFA,4,4,1,H080:H0\n^FS\n^XZ\n"));
    }

    void widthNotMultipleOf8()
    {
        QImage image(10, 1, QImage::Format_ARGB32);
        image.fill(Qt::black);
        // 10 dots: FF and C0.
        QCOMPARE(ZplExportPlugin::encodeGfa(image), QString("HFC0"));
        QCOMPARE(ZplExportPlugin::pageToZpl(image).section('\n', 4, 4), QString("^GFA,2,2,2,HFC0"));
    }
};

ORVO_TEST_MAIN(TestExportZpl)
#include "tst_export_zpl.moc"
