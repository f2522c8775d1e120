/*
 * Proves that drawn barcodes can be read back by independent decoders. A barcode is built, painted
 * by drawBarcode(), saved as a PNG in a temporary directory and passed to zbarimg or dmtxread,
 * whose output is compared with the expected text or codewords. All decoder runs go through
 * decode(); zbar() wraps it for the linear types. Both programs must be installed, which
 * initTestCase() checks before the other tests run.
 */
#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/BarcodeDataMatrix.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/QtRenderer.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace plexbar;

namespace {

// Draws a barcode black on white at pixelsPerPoint, with a white margin.
QImage drawBarcode(const Barcode &barcode, double pixelsPerPoint, int margin = 24)
{
    // The margin is in pixels and added on both sides: a 10x10 Data Matrix of 13.5 points at 4 /
    // 1.125 pixels per point takes 48 pixels plus 48 of margin. Rounding up keeps a last partial
    // pixel inside the image.
    const QSize size(int(std::ceil(barcode.width() * pixelsPerPoint)) + 2 * margin,
                     int(std::ceil(barcode.height() * pixelsPerPoint)) + 2 * margin);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Translating before scaling keeps the margin in pixels; the other way round it would grow
    // with pixelsPerPoint.
    painter.translate(margin, margin);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    // QtRenderer takes its colour from the painter's pen in drawBegin(), so the pen has to be set
    // before rendering.
    painter.setPen(QPen(Qt::black));
    QtRenderer renderer(&painter);
    barcode.render(renderer);
    // Ends painting before the image is handed back, so no painter is still active on it.
    painter.end();
    return image;
}

QString toolPath(const QString &name)
{
    // Searches the PATH and returns an empty string when the program is not found, which the
    // callers test for.
    return QStandardPaths::findExecutable(name);
}

} // namespace

class TestPlexbarDecode : public QObject
{
    Q_OBJECT

private:
    // Removed with all the images in it when the test object is destroyed.
    QTemporaryDir mDir;
    // Gives each image its own file name, so one run does not overwrite the picture of another.
    int mCounter = 0;

    // Runs a decoder on the image and returns its standard output, or fails.
    QByteArray decode(const QString &tool, QStringList arguments, const QImage &image)
    {
        const QString program = toolPath(tool);
        if (program.isEmpty()) {
            // qFail() is called directly because QFAIL contains a bare return, which a function
            // with a result cannot use. It records the failure but does not stop the caller, which
            // goes on with the empty result.
            QTest::qFail(qPrintable(tool + " is not installed"), __FILE__, __LINE__);
            return QByteArray();
        }
        const QString file = mDir.filePath(QString("symbol-%1.png").arg(++mCounter));
        if (!image.save(file)) {
            QTest::qFail("cannot write the test image", __FILE__, __LINE__);
            return QByteArray();
        }
        // The image goes last, after the options.
        arguments << file;
        QProcess process;
        process.start(program, arguments);
        // Also false when the program could not be started, so that case is reported here too.
        if (!process.waitForFinished(120000)) {
            QTest::qFail(qPrintable(tool + " did not finish"), __FILE__, __LINE__);
            return QByteArray();
        }
        // Standard error is left out, so a decoder's messages cannot mix with the decoded data.
        return process.readAllStandardOutput();
    }

    // Switches every symbology off and then on again only what is needed, in that order, so a
    // symbol misread as another type gives no result. --raw leaves the type name out of the
    // output.
    QByteArray zbar(const QString &symbology, const QImage &image)
    {
        // UPC-A is read by the EAN-13 decoder and reported as UPC-A when enabled.
        QStringList arguments = {"-q", "--raw", "-Sdisable", "-S" + symbology + ".enable"};
        if (symbology == "upca")
            arguments << "-Sean13.enable";
        QByteArray out = decode("zbarimg", arguments, image);
        // zbarimg ends a result with a newline. Just one is removed, so further output would still
        // make the comparison fail.
        if (out.endsWith('\n'))
            out.chop(1);
        return out;
    }

private slots:
    void initTestCase()
    {
        // Qt Test calls this slot once before the others and skips them all if it fails.
        QVERIFY(mDir.isValid());
        QVERIFY2(!toolPath("zbarimg").isEmpty(), "zbarimg (zbar-tools) is required");
        QVERIFY2(!toolPath("dmtxread").isEmpty(), "dmtxread (dmtx-utils) is required");
    }

    void linear_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("checksum");
        QTest::addColumn<QString>("symbology");
        // What the decoder prints, not the input: it includes check characters and the
        // two-character codes of extended Code 39.
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("code39 digits") << QByteArray("code39") << QByteArray("1234567890")
                                       << false << "code39" << QByteArray("1234567890");
        QTest::newRow("code39 one char") << QByteArray("code39") << QByteArray("7") << false
                                         << "code39" << QByteArray("7");
        QTest::newRow("code39 lower case")
            << QByteArray("code39") << QByteArray("abc-12.x $/+%") << false << "code39"
            << QByteArray("ABC-12.X $/+%");
        // The check character is the sum of the character values modulo 43: 12 + 24 + 13 + 14 + 3
        // + 9 = 75, which leaves 32, the value of W.
        QTest::newRow("code39 check W") << QByteArray("code39") << QByteArray("CODE39") << true
                                        << "code39" << QByteArray("CODE39W");
        QTest::newRow("code39 long") << QByteArray("code39")
                                     << QByteArray("THE QUICK BROWN FOX 0123456789") << true
                                     << "code39"
                                     << QByteArray("THE QUICK BROWN FOX 0123456789-");
        // Plain Code 39 has no lower case, so the extended form writes b as +B, and the decoder
        // returns that pair as it stands.
        QTest::newRow("code39ext letters") << QByteArray("code39ext") << QByteArray("Ab")
                                           << false << "code39" << QByteArray("A+B");
        QTest::newRow("code39ext punctuation")
            << QByteArray("code39ext") << QByteArray("a_b@{x}~!") << false << "code39"
            << QByteArray("+A%O+B%V%P+X%R%S/A");
        QTest::newRow("code39ext controls")
            << QByteArray("code39ext") << QByteArray("\t\x7f-.", 4) << false << "code39"
            << QByteArray("$I%T-.");
        // An octal escape takes at most three digits, so this is 1, NUL, 2. The length of 3 keeps
        // the text after the NUL.
        QTest::newRow("code39ext nul") << QByteArray("code39ext") << QByteArray("1\0002", 3)
                                       << false << "code39" << QByteArray("1%U2");
        // The twelfth digit is added although checksum is false. The odd places sum to 26 and the
        // even ones to 20; 3 * 26 + 20 = 98 needs 2 to reach a multiple of ten.
        QTest::newRow("upc-a sample") << QByteArray("upc-a") << QByteArray("12345678901")
                                      << false << "upca" << QByteArray("123456789012");
        // The spaces are dropped, and checksum being true adds no further digit.
        QTest::newRow("upc-a spaces") << QByteArray("upc-a") << QByteArray("0 36000 29145")
                                      << true << "upca" << QByteArray("036000291452");
        // A sum of zero must give the check digit 0, not 10.
        QTest::newRow("upc-a zeros") << QByteArray("upc-a") << QByteArray("00000000000")
                                     << false << "upca" << QByteArray("000000000000");
        QTest::newRow("ean-13 sample") << QByteArray("ean-13") << QByteArray("123456789012")
                                       << false << "ean13" << QByteArray("1234567890128");
        QTest::newRow("ean-13 book") << QByteArray("ean-13") << QByteArray("978030640615")
                                     << false << "ean13" << QByteArray("9780306406157");
        QTest::newRow("ean-13 lead 5") << QByteArray("ean-13") << QByteArray("590123412345")
                                       << false << "ean13" << QByteArray("5901234123457");
        QTest::newRow("ean-13 lead 9 nines")
            << QByteArray("ean-13") << QByteArray("999999999999") << false << "ean13"
            << QByteArray("9999999999994");
    }

    // Every leading digit of EAN-13 selects another parity row.
    void linear()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, checksum);
        QFETCH(QString, symbology);
        QFETCH(QByteArray, expected);

        std::unique_ptr<Barcode> barcode(Factory::createBarcode(type.toStdString()));
        // Stops here if the factory gave no barcode for the type name, before the pointer is used.
        QVERIFY(barcode);
        barcode->setChecksum(checksum).setShowText(true);
        barcode->build(data.toStdString(), 0, 0);
        QVERIFY(barcode->isDataValid());
        // The narrowest bar of each family at its smallest size. Dividing 2 by it draws that bar
        // two pixels wide; code39ext matches the same prefix.
        const double module = type.startsWith("code39") ? 0.54 : 0.72;
        const QByteArray decoded = zbar(symbology, drawBarcode(*barcode, 2 / module));
        QCOMPARE(decoded, expected);
    }

    void eanParities()
    {
        for (char lead = '0'; lead <= '9'; ++lead) {
            // One leading digit and eleven fixed ones make the twelve data digits of an EAN-13.
            std::string data = std::string(1, lead) + "00112233445";
            std::unique_ptr<Barcode> barcode(Factory::createBarcode("ean-13"));
            barcode->build(data, 0, 0);
            const QByteArray decoded = zbar("ean13", drawBarcode(*barcode, 2 / 0.72));
            // Only the data digits are compared; the size check then makes sure that exactly one
            // check digit follows.
            QCOMPARE(decoded.left(12), QByteArray::fromStdString(data));
            QCOMPARE(decoded.size(), 13);
        }
    }

    void dataMatrix_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("modules");

        QTest::newRow("10x10") << QByteArray("A") << 10;
        QTest::newRow("12x12") << QByteArray("Hello") << 12;
        QTest::newRow("14x14") << QByteArray("1234567890AB") << 14;
        // Each of the four bytes of 128 or more takes two codewords and the other four bytes one
        // each: 12, just what 16x16 holds.
        QTest::newRow("16x16 non-ascii") << QByteArray("\xc3\xa9t\xc3\xa9 ok") << 16;
        // The length of 10 takes in the literal's own closing NUL. Three bytes of 128 or more at
        // two codewords and seven others at one make 13, one too many for 16x16.
        QTest::newRow("18x18 high bytes") << QByteArray("\x80\xff\x01\x7f zz\x00\xfe", 10)
                                          << 18;
        // Sizes whose first codeword counts are the capacities of the table rows.
        const int capacities[] = {22,  30,  36,  44,  62,  86,  114, 144, 174, 204,
                                  280, 368, 456, 576, 696, 816, 1050, 1304, 1558};
        const int sizes[] = {20, 22, 24, 26, 32, 36, 40, 44, 48, 52,
                             64, 72, 80, 88, 96, 104, 120, 132, 144};
        // Both arrays have 19 entries paired by index; a new size needs an entry in each and a
        // higher limit here.
        for (int i = 0; i < 19; ++i) {
            // Mixed text: pairs of digits are one codeword, letters one each.
            QByteArray data;
            int codewords = 0;
            int k = 0;
            while (codewords < capacities[i]) {
                // The data begins 0017c31. Two digit pairs stand between letters, so digit runs
                // stay even and the pairs are taken as counted here.
                if (k % 3 == 2) {
                    data += char('a' + k % 26);
                } else {
                    data += char('0' + k % 10);
                    data += char('0' + (k * 7) % 10);
                }
                // Each pass adds exactly one codeword, so the loop ends with a full symbol that
                // has no room for pads.
                ++codewords;
                ++k;
            }
            QTest::newRow(qPrintable(QString("%1x%1 full").arg(sizes[i]))) << data << sizes[i];
        }
    }

    // Decoded without error correction, so the check codewords must be exact.
    void dataMatrix()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, modules);

        std::unique_ptr<Barcode> barcode(Factory::createBarcode("datamatrix"));
        barcode->build(data.toStdString(), 0, 0);
        QVERIFY(barcode->isDataValid());
        QCOMPARE(barcode->width(), (modules + 2) * 1.125);

        const QImage image = drawBarcode(*barcode, 4 / 1.125);
        // -N1 stops after one symbol, -C0 allows no corrected errors and -s accepts only the
        // expected size. dmtxread adds no newline unless asked, so the output is compared as it
        // is.
        const QByteArray decoded = decode(
            "dmtxread", {"-N1", "-C0", "-s", QString("%1x%1").arg(modules)}, image);
        QCOMPARE(decoded, data);
    }

    // The worked example of the symbology standard: 123456 in 10x10.
    void dataMatrixCheckCodewords()
    {
        std::unique_ptr<Barcode> barcode(Factory::createBarcode("datamatrix"));
        barcode->build("123456", 0, 0);
        // -c prints the codewords one per line instead of the text, with d: before data and e:
        // before check codewords.
        const QByteArray dump =
            decode("dmtxread", {"-N1", "-C0", "-c"}, drawBarcode(*barcode, 4 / 1.125));
        QList<int> data;
        QList<int> checks;
        for (const QByteArray &line : dump.split('\n')) {
            if (line.startsWith("d:"))
                data << line.mid(2).toInt();
            else if (line.startsWith("e:"))
                checks << line.mid(2).toInt();
        }
        QCOMPARE(data, (QList<int>{142, 164, 186}));
        QCOMPARE(checks, (QList<int>{114, 25, 5, 88, 102}));
    }

    void dataMatrixPadding_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<int>>("tail");
        QTest::newRow("A") << QByteArray("A") << QList<int>{66, 129, 70};
        QTest::newRow("22x22") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                               << QList<int>{90, 91, 129, 254, 150, 45};
        // 52x52 holds 204 data codewords, so 203 letters leave one place, filled by the pad 129.
        // The letter x is 120 + 1 = 121.
        QTest::newRow("52x52 two blocks") << QByteArray(203, 'x') << QList<int>{121, 121, 129};
    }

    // The decoder's codeword dump ("d:066", "p:254", ...) still holds the pads.
    void dataMatrixPadding()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<int>, tail);

        std::unique_ptr<Barcode> barcode(Factory::createBarcode("datamatrix"));
        barcode->build(data.toStdString(), 0, 0);
        const QByteArray dump =
            decode("dmtxread", {"-N1", "-C0", "-c"}, drawBarcode(*barcode, 4 / 1.125));
        QList<int> read;
        for (const QByteArray &line : dump.split('\n')) {
            // Data and pad lines go into one list in the order of the dump; the check codewords
            // are left out.
            if (line.startsWith("d:") || line.startsWith("p:"))
                read << line.mid(2).toInt();
        }
        QList<int> expected;
        for (uint8_t codeword : BarcodeDataMatrix::dataCodewords(data.toStdString()))
            expected << codeword;
        // The drawn symbol must carry exactly what dataCodewords() returns. That alone would not
        // show a mistake common to both, so the end of the list is also compared with fixed
        // numbers.
        QCOMPARE(read, expected);
        QCOMPARE(read.mid(read.size() - tail.size()), tail);
    }
};

ORVO_TEST_MAIN(TestPlexbarDecode)
#include "tst_plexbar_decode.moc"
