/*
 * Pins down the colour conversion of a build without LittleCMS: the arithmetic from RGB to CMYK,
 * the check of profile paths, and the soft proof of whole images. The tests pass profile paths
 * that do not exist or files that are no profiles, and still expect exact numbers, which shows
 * that the results do not depend on a profile's content. The error texts and notes are compared
 * word for word, so rewording a message breaks these tests.
 */
#include "render/ColorManagement.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace vestra::model;

class TestColorManagement : public QObject
{
    Q_OBJECT

private slots:
    void engine()
    {
        QVERIFY(!ColorManagement::isAvailable());
        QCOMPARE(ColorManagement::engineName(), QString("Fallback RGB to CMYK"));
        // The order of the list is compared too, with the default intent first.
        QCOMPARE(ColorManagement::supportedRenderingIntents(),
                 QStringList({"relative-colorimetric", "perceptual", "saturation",
                              "absolute-colorimetric"}));

        // The field names are the option keys other modules use.
        ColorManagementOptions options;
        QCOMPARE(options.sourceIccPath, QString());
        QCOMPARE(options.destinationIccPath, QString());
        QCOMPARE(options.renderingIntent, QString("relative-colorimetric"));
        QCOMPARE(options.blackPointCompensation, true);
    }

    void convert_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("a");
        QTest::newRow("black") << QColor(0, 0, 0) << 0.0 << 0.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("white") << QColor(255, 255, 255) << 0.0 << 0.0 << 0.0 << 0.0 << 1.0;
        QTest::newRow("red") << QColor(255, 0, 0) << 0.0 << 1.0 << 1.0 << 0.0 << 1.0;
        // Black is 1 - 128/255 = 0.498, and the other inks are what remains above it, which is
        // nothing for a grey.
        QTest::newRow("grey") << QColor(128, 128, 128) << 0.0 << 0.0 << 0.0 << 0.498 << 1.0;
        // Black again follows the largest channel, 128. Cyan is (128 - 64) / 128 = 0.5, and alpha
        // is 51/255 = 0.2.
        QTest::newRow("half-transparent teal")
            << QColor(64, 128, 128, 51) << 0.5 << 0.0 << 0.0 << 0.498 << 0.2;
    }

    void convert()
    {
        QFETCH(QColor, color);
        QFETCH(double, c);
        QFETCH(double, m);
        QFETCH(double, y);
        QFETCH(double, k);
        QFETCH(double, a);

        ColorManagementOptions options;
        // The profile need not exist: the conversion still returns values, and the error text
        // tells that they come from the fallback.
        options.destinationIccPath = "/no/such/profile.icc";
        options.renderingIntent = "saturation";
        QString error;
        const CmykColor cmyk = ColorManagement::convertRgbToCmyk(color, options, &error);
        QCOMPARE(error, QString("LittleCMS support was not compiled in."));
        // The expected values are rounded to three decimals (0.49804 is given as 0.498), hence a
        // tolerance instead of an exact comparison.
        QVERIFY2(qAbs(cmyk.cyan - c) < 1e-3, qPrintable(QString::number(cmyk.cyan)));
        QVERIFY2(qAbs(cmyk.magenta - m) < 1e-3, qPrintable(QString::number(cmyk.magenta)));
        QVERIFY2(qAbs(cmyk.yellow - y) < 1e-3, qPrintable(QString::number(cmyk.yellow)));
        QVERIFY2(qAbs(cmyk.black - k) < 1e-3, qPrintable(QString::number(cmyk.black)));
        QVERIFY2(qAbs(cmyk.alpha - a) < 1e-3, qPrintable(QString::number(cmyk.alpha)));
    }

    void isValidProfile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("profile.icc"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is no ICC profile, yet the path must be accepted below: the check concerns
        // the file's existence, not what is in it.
        file.write("not read");
        file.close();

        QString error;
        // A blank path is valid, as it means that no profile is chosen.
        QVERIFY(ColorManagement::isValidProfile("   ", &error));
        QVERIFY(ColorManagement::isValidProfile(file.fileName(), &error));
        QCOMPARE(error, QString());
        // A directory exists but is not a file, so it gets the same message as a missing path.
        QVERIFY(!ColorManagement::isValidProfile(dir.path(), &error));
        QCOMPARE(error, QString("ICC profile file does not exist."));
        // Cleared so that the next comparison proves the message was written again and is not left
        // from the directory case.
        error.clear();
        QVERIFY(!ColorManagement::isValidProfile(dir.filePath("missing.icc"), &error));
        QCOMPARE(error, QString("ICC profile file does not exist."));
        // The error argument may be left out.
        QVERIFY(!ColorManagement::isValidProfile(dir.filePath("missing.icc")));
    }

    void softProof()
    {
        ColorManagementOptions options;
        options.destinationIccPath = "cmyk.icc";

        // One colour: one cache entry, then the engine note once.
        QImage flat(4, 3, QImage::Format_RGB32);
        flat.fill(QColor(128, 128, 128));
        // The pixel ratio and the resolution must survive the transform. The two resolutions
        // differ so that swapping them would show.
        flat.setDevicePixelRatio(2.0);
        flat.setDotsPerMeterX(11811);
        flat.setDotsPerMeterY(5906);
        QStringList notes;
        const QImage proofed = ColorManagement::applyIccPreviewTransform(flat, options, &notes);
        QCOMPARE(notes, QStringList({"Applied ICC CMYK preview transform using 1 unique "
                                     "source color(s).",
                                     "LittleCMS support was not compiled in."}));
        QCOMPARE(proofed.format(), QImage::Format_ARGB32);
        QCOMPARE(proofed.size(), flat.size());
        QCOMPARE(proofed.devicePixelRatio(), 2.0);
        QCOMPARE(proofed.dotsPerMeterX(), 11811);
        QCOMPARE(proofed.dotsPerMeterY(), 5906);
        // The last pixel of the 4 x 3 image, so the transform has to reach the end of the last
        // row.
        QCOMPARE(proofed.pixel(3, 2), qRgb(128, 128, 128)); // greys come back unchanged

        // Mid-tones darken; the same colour with another alpha is another entry.
        QImage mixed(3, 1, QImage::Format_ARGB32);
        mixed.setPixel(0, 0, qRgba(64, 128, 128, 255));
        mixed.setPixel(1, 0, qRgba(255, 0, 0, 255));
        mixed.setPixel(2, 0, qRgba(255, 0, 0, 128));
        notes.clear();
        const QImage out = ColorManagement::applyIccPreviewTransform(mixed, options, &notes);
        QCOMPARE(notes.first(), QString("Applied ICC CMYK preview transform using 3 unique "
                                        "source color(s)."));
        const QColor teal = QColor::fromRgba(out.pixel(0, 0));
        // Undoing the plain conversion would bring red back as 64 (255 x 0.5 x 0.502). The preview
        // takes it down to 0 or 1 while green and blue keep their values.
        QVERIFY(teal.red() <= 1);
        QCOMPARE(teal.green(), 128);
        QCOMPARE(teal.blue(), 128);
        QCOMPARE(out.pixel(1, 0), qRgba(255, 0, 0, 255));
        QCOMPARE(qAlpha(out.pixel(2, 0)), 128);

        // A blank destination leaves the image as it was, whatever else is set.
        ColorManagementOptions blank;
        blank.destinationIccPath = "  ";
        blank.sourceIccPath = "rgb.icc";
        blank.renderingIntent = "perceptual";
        blank.blackPointCompensation = false;
        notes.clear();
        const QImage same = ColorManagement::applyIccPreviewTransform(mixed, blank, &notes);
        // The pixels must be untouched here, although the teal one would have darkened with a
        // destination set.
        QCOMPARE(same, mixed);
        QCOMPARE(notes, QStringList({"No destination CMYK ICC profile was provided; image was "
                                     "left unchanged."}));

        // The other options do not change the numbers.
        ColorManagementOptions other = options;
        other.sourceIccPath = "rgb.icc";
        other.renderingIntent = "absolute-colorimetric";
        other.blackPointCompensation = false;
        QCOMPARE(ColorManagement::applyIccPreviewTransform(mixed, other), out);

        notes.clear();
        // A null image comes back null and adds no note, not even the one about the engine.
        QVERIFY(ColorManagement::applyIccPreviewTransform(QImage(), options, &notes).isNull());
        QCOMPARE(notes, QStringList());
    }
};

ORVO_TEST_MAIN(TestColorManagement)
#include "tst_colormanagement.moc"
