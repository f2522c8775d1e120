/*
 * Exports small hand-built documents and the bundled sample through the five thermal-printer
 * plugins and compares the files with streams put together here, without the code under test. Most
 * slots build a document with page(), run it through exportTo() and check both the bytes and the
 * log lines. One slot decodes the streams back into images and has barcode readers read them, and
 * the last slots compare the bit-row helpers with the toolkit's gray conversion. The plugins are
 * loaded once and share mContext, so a slot that changes the context or its progress callback has
 * to put it back.
 */
#include "plugins/export_pdf/tests/ExportPluginHarness.h"
#include "plugins/export_raster_common/RasterExport.h"
#include "tests/support/PrintedLabels.h"
#include "tests/support/TestMain.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/XmlLabelParser.h"
#include "render/PageRenderer.h"

#include <QColorSpace>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// The key names the test rows and serves as the extension of the output files; the prefix starts
// the messages of an export. The id finds the loaded plugin and the folder tells the loader where
// it is.
struct Lang
{
    const char *key;
    const char *id;
    const char *folder;
    const char *prefix;
};

const Lang Langs[] = {
    {"zpl", "com.orvo.plugins.export.zpl", "export_zpl", "ZPL"},
    {"epl", "com.orvo.plugins.export.epl", "export_epl", "EPL"},
    {"tspl", "com.orvo.plugins.export.tspl", "export_tspl", "TSPL"},
    {"cpcl", "com.orvo.plugins.export.cpcl", "export_cpcl", "CPCL"},
    {"sbpl", "com.orvo.plugins.export.sbpl", "export_sbpl", "SBPL"},
};

const Lang &lang(const QString &key)
{
    for (const Lang &l : Langs) {
        if (key == QLatin1String(l.key))
            return l;
    }
    // qFatal does not return, so the function needs no value after it.
    qFatal("unknown language");
}

QByteArray num(qint64 value)
{
    return QByteArray::number(value);
}

// A page of w x h points with one label covering it; an optional black box
// (no outline) of boxW x boxH points at the top left.
std::unique_ptr<vestra::model::Model> page(double w, double h, double boxW = 0, double boxH = 0,
                                           bool withLayout = true)
{
    using vestra::model::Distance;
    vestra::model::Template tmplate("Test", "Thermal", "Thermal page", "Other", Distance::pt(w), Distance::pt(h),
                                    Distance());
    // The frame is kept at least 1 point wide and high even if the page is not, so a test with a
    // zero page size meets the check on the page and not a degenerate label.
    vestra::model::FrameRect frame(Distance::pt(qMax(w, 1.0)), Distance::pt(qMax(h, 1.0)), Distance::pt(0),
                                   Distance::pt(0), Distance::pt(0), "0");
    // Without a layout the frame places no label on the sheet, and the document comes out with 0
    // pages.
    if (withLayout)
        frame.addLayout(vestra::model::Layout(1, 1, Distance::pt(0), Distance::pt(0), Distance::pt(w),
                                              Distance::pt(h)));
    tmplate.addFrame(frame);
    auto model = std::make_unique<vestra::model::Model>();
    model->setTmplate(tmplate);
    if (boxW > 0)
        model->addObject(new vestra::model::ModelBoxObject(
            Distance::pt(0), Distance::pt(0), Distance::pt(boxW), Distance::pt(boxH), false, Distance::pt(0),
            vestra::model::ColorNode(QColor(Qt::transparent)), vestra::model::ColorNode(QColor(Qt::black))));
    return model;
}

// Raw bit rows of a page whose top `darkRows` rows have `darkDots` dark dots
// at the left, the rest white.
QByteArray rawRows(int width, int height, int darkRows = 0, int darkDots = 0)
{
    // Worked out here and not taken from rowBytes(), so that an error there cannot hide in the
    // expected bytes.
    const int bytes = (width + 7) / 8;
    QByteArray dark(bytes, '\0');
    // Sets the dots from the top bit down: 203 dark dots give 25 bytes of FF, and the remaining
    // three dots give E0.
    for (int x = 0; x < darkDots; ++x)
        dark[x / 8] = char(uchar(dark[x / 8]) | (0x80 >> (x % 8)));
    QByteArray out;
    for (int y = 0; y < height; ++y)
        out += y < darkRows ? dark : QByteArray(bytes, '\0');
    return out;
}

// Every bit flipped: the graphic data of printers that take 0 as a printed dot.
QByteArray inverted(QByteArray bytes)
{
    // The parameter is a copy, so the caller's bytes stay as they were.
    for (char &byte : bytes)
        byte = char(~uchar(byte));
    return bytes;
}

// Expected bytes of one page of each stream with the default options; `raw`
// holds 1 for a dark dot.
QByteArray expectedPage(const QString &key, int width, int height, const QByteArray &raw, const QByteArray &gfa,
                        const QByteArray &sizeLine = "SIZE 101.60 mm,152.40 mm")
{
    // Only the ZPL stream uses gfa, the compressed digits, which the caller writes out by hand;
    // the others are built from raw. For a 4 x 6 in page at 203 dpi a row has 102 bytes and the
    // page 102 * 1218 = 124236.
    const int rb = (width + 7) / 8;
    const QByteArray w = num(width), h = num(height), r = num(rb);
    if (key == "zpl")
        return "^XA\n^PW" + w + "\n^LL" + h + "\n^FO0,0\n^GFA," + num(qint64(rb) * height) + ","
               + num(qint64(rb) * height) + "," + r + "," + gfa + "\n^FS\n^XZ\n";
    // EPL and TSPL take the graphic as plain bytes with 0 as a printed dot, so raw is inverted,
    // and the unused bits at the end of a row become 1, which is paper.
    if (key == "epl")
        return "N\nq" + w + "\nQ" + h + ",0\nGW0,0," + r + "," + h + "," + inverted(raw) + "\nP1\n";
    if (key == "tspl")
        return sizeLine + "\r\nGAP 3.00 mm,0 mm\r\nDENSITY 8\r\nSPEED 4\r\nDIRECTION 1\r\nCLS\r\nBITMAP 0,0," + r + ","
               + h + ",0," + inverted(raw) + "\r\nPRINT 1\r\n";
    if (key == "cpcl")
        return "! 0 203 203 " + h + " 1\r\nPAGE-WIDTH " + w + "\r\nTONE 0\r\nSPEED 4\r\nEG " + r + " " + h + " 0 0 "
               + raw.toHex().toUpper() + "\r\nFORM\r\nPRINT\r\n";
    // SBPL: the label's size in dots, then counts of 8-dot units with the
    // rows padded with paper to whole units.
    const QByteArray esc("\x1b");
    // 1218 rows make 153 units of 8, or 1224 rows, so six rows of paper are added below.
    const int units = (height + 7) / 8;
    const QByteArray padded = raw + QByteArray(qsizetype(rb) * (units * 8 - height), '\0');
    return esc + "A" + esc + "A1V" + h.rightJustified(4, '0') + "H" + w.rightJustified(4, '0') + esc + "#E3" + esc
           + "CS4" + esc + "V0000" + esc + "H0000" + esc + "GH" + r.rightJustified(3, '0')
           + num(units).rightJustified(3, '0') + padded.toHex().toUpper() + esc + "Q1" + esc + "Z";
}

// The first row is spelled out; each of the 1217 colons after it repeats the row above, which
// makes 1218 rows.
QByteArray blank4x6(const QString &key)
{
    // 812 dots: 102 bytes, 204 "0" digits = "p" (200) + "J" (4).
    return expectedPage(key, 812, 1218, rawRows(812, 1218), "pJ0" + QByteArray(1217, ':'));
}

// The share of black dots of a page.
double blackShare(const QImage &page)
{
    // Expects an 8-bit gray image whose printed dots are exactly 0; a dark gray dot would not be
    // counted.
    qint64 black = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            black += page.constScanLine(y)[x] == 0;
    return double(black) / (double(page.width()) * page.height());
}

QImage grayImage(int width, int height, int value)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(QColor(value, value, value));
    return image;
}

} // namespace

class TestExportThermal : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Declared before mPlugins and so destroyed after it: the plugins hold this context and may
    // still log to it while they are shut down.
    LineContext mContext;
    QList<QImage> mSamplePages; // the bundled sample's pages at 203 dpi, gray
    std::unique_ptr<ExportPlugins> mPlugins;

    IExportPlugin *plugin(const QString &key) { return mPlugins->exporter(QLatin1String(lang(key).id)); }

    // Clears the log first, so that a slot can compare the lines of this one export as a whole.
    // "RAW" is in none of the plugins' format lists, and the exports are still expected to work
    // with it.
    bool exportTo(const QString &key, const vestra::model::Model &document, const QString &path,
                  const QVariantMap &options = {}, int dpi = 203)
    {
        ExportSettings settings;
        settings.format = QStringLiteral("RAW");
        settings.dpi = dpi;
        settings.options = options;
        mContext.log.lines.clear();
        return plugin(key)->exportDocument(document, settings, path);
    }

    QString path(const QString &name) const { return mDir.filePath(name); }

    // Gives a slot one row per language. It stands outside the slots section, because Qt Test
    // would otherwise run it as a test of its own.
    void languages()
    {
        QTest::addColumn<QString>("key");
        for (const Lang &l : Langs)
            QTest::newRow(l.key) << QString::fromLatin1(l.key);
    }

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so they may use
    // plugin() without checking for null.
    void initTestCase()
    {
        QStringList folders;
        for (const Lang &l : Langs)
            folders << QString::fromLatin1(l.folder);
        mPlugins = std::make_unique<ExportPlugins>(&mContext, folders);
        for (const Lang &l : Langs)
            QVERIFY2(plugin(l.key), l.id);
    }

    void identity_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("license");
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QStringList>("manifestCapabilities");
        QTest::addColumn<QStringList>("optionKeys");
        // The manifest's capabilities are a separate column because they differ from those the
        // plugin reports: here the manifest adds the resolutions and leaves out
        // icc-preview-transform.
        QTest::newRow("zpl") << "zpl" << "orvo_plugin_export_zpl.so" << "ZplExportPlugin" << "ZPL Export"
                             << "Proprietary" << QStringList{"ZPL", "ZPL2"}
                             << QStringList{"zpl", "zpl2", "thermal", "zebra", "raster-label", "icc-preview-transform"}
                             << QStringList{"zpl", "zpl2", "thermal", "zebra", "raster-label", "203dpi", "300dpi",
                                            "600dpi"}
                             << QStringList{"dpi", "nCopies", "startItem"};
        QTest::newRow("epl") << "epl" << "orvo_plugin_export_epl.so" << "EplExportPlugin" << "EPL Export" << "GPLv3"
                             << QStringList{"EPL", "EPL2"}
                             << QStringList{"epl", "epl2", "thermal", "raster-label", "203dpi", "300dpi",
                                            "icc-preview-transform"}
                             << QStringList{"epl", "epl2", "thermal", "raster-label", "203dpi", "300dpi"}
                             << QStringList{"dpi", "nCopies", "startItem"};
        // From this row on the Linux library name begins with "lib", which the two above do not,
        // so the name is a column and is not derived from the key.
        QTest::newRow("tspl") << "tspl" << "liborvo_plugin_export_tspl.so" << "TsplExportPlugin" << "TSPL Export"
                              << "GPLv3" << QStringList{"TSPL", "TSPL2"}
                              << QStringList{"tspl", "tspl2", "thermal", "tsc", "raster-label", "203dpi", "300dpi",
                                             "600dpi", "icc-preview-transform"}
                              << QStringList{"tspl", "tspl2", "thermal", "tsc", "raster-label", "203dpi", "300dpi",
                                             "600dpi"}
                              << QStringList{"density", "dpi", "gapMm", "speed"};
        QTest::newRow("cpcl") << "cpcl" << "liborvo_plugin_export_cpcl.so" << "CpclExportPlugin" << "CPCL Export"
                              << "GPLv3" << QStringList{"CPCL"}
                              << QStringList{"cpcl", "thermal", "zebra-mobile", "raster-label", "203dpi", "300dpi",
                                             "icc-preview-transform"}
                              << QStringList{"cpcl", "thermal", "zebra-mobile", "raster-label", "203dpi", "300dpi"}
                              << QStringList{"dpi", "speed", "tone"};
        QTest::newRow("sbpl") << "sbpl" << "liborvo_plugin_export_sbpl.so" << "SbplExportPlugin"
                              << "SATO SBPL Export" << "GPLv3" << QStringList{"SBPL"}
                              << QStringList{"sbpl", "sato", "thermal", "raster-label", "203dpi", "305dpi",
                                             "icc-preview-transform"}
                              << QStringList{"sbpl", "sato", "thermal", "raster-label", "203dpi", "305dpi"}
                              << QStringList{"darkness", "dpi", "speed"};
    }

    void identity()
    {
        QFETCH(QString, key);
        QFETCH(QString, library);
        QFETCH(QString, className);
        QFETCH(QString, name);
        QFETCH(QString, license);
        QFETCH(QStringList, formats);
        QFETCH(QStringList, capabilities);
        QFETCH(QStringList, manifestCapabilities);
        QFETCH(QStringList, optionKeys);
        const QString id = QLatin1String(lang(key).id);
        const auto *info = mPlugins->info(id);
        QVERIFY(info);
        QCOMPARE(QFileInfo(info->libraryPath).fileName(), library);
        QVERIFY(QFileInfo(info->libraryPath).isFile());
        QCOMPARE(info->manifest.name, name);
        QCOMPARE(info->manifest.type, QString("export"));
        QCOMPARE(info->manifest.version, QString("1.0.0"));
        QCOMPARE(info->manifest.apiVersion, QString("1.0"));
        QCOMPARE(info->manifest.vendor, QString("ORVO"));
        QCOMPARE(info->manifest.license, license);
        QCOMPARE(info->manifest.platforms, QStringList({"linux", "macos", "windows"}));
        QCOMPARE(info->manifest.capabilities, manifestCapabilities);
        QVERIFY(info->manifest.dependencies.isEmpty());
        // The macOS and Windows names follow one pattern for all five languages, unlike the Linux
        // one, and can be built from the key.
        const QString stem = QStringLiteral("orvo_plugin_export_") + key;
        QCOMPARE(info->manifest.binary.value("macos"), "lib" + stem + ".dylib");
        QCOMPARE(info->manifest.binary.value("windows"), stem + ".dll");

        QObject *object = mPlugins->object(id);
        QCOMPARE(QString(object->metaObject()->className()), className);
        QVERIFY(object->qt_metacast("orvo::plugins::IExportPlugin"));
        QVERIFY(object->qt_metacast(ORVO_IPLUGIN_IID));
        QVERIFY(object->qt_metacast(ORVO_IEXPORTPLUGIN_IID));
        // Reads the metadata embedded in the library itself, which is where the option
        // descriptions are checked.
        const QJsonObject meta = QPluginLoader(info->libraryPath).metaData().value("MetaData").toObject();
        QCOMPARE(meta.value("id").toString(), id);
        // QJsonObject returns its keys sorted, so the expected lists have to be in alphabetical
        // order.
        QCOMPARE(meta.value("options").toObject().keys(), optionKeys);

        IExportPlugin *p = plugin(key);
        QCOMPARE(p->id(), id);
        QCOMPARE(p->name(), name);
        QCOMPARE(p->version(), QString("1.0.0"));
        QCOMPARE(p->type(), QString("export"));
        QCOMPARE(p->capabilities(), capabilities);
        QCOMPARE(p->supportedFormats(), formats);
    }

    void lifecycle_data() { languages(); }
    void lifecycle()
    {
        QFETCH(QString, key);
        // The SBPL plugin calls itself "SATO SBPL" when it starts and stops, but its export
        // messages begin with "SBPL" alone.
        const QString who = key == "sbpl" ? QStringLiteral("SATO SBPL") : QString::fromLatin1(lang(key).prefix);
        IExportPlugin *p = plugin(key);
        mContext.log.lines.clear();
        // Called on the plugin that all slots share. From here until it is initialized again it
        // has no context to log to.
        p->shutdown();
        QCOMPARE(mContext.log.lines, QStringList{"info: " + who + " export plugin shut down."});

        // Without a context the export still works and logs nothing.
        mContext.log.lines.clear();
        auto doc = page(36, 18);
        ExportSettings settings;
        QVERIFY(p->exportDocument(*doc, settings, path("nolog-" + key)));
        QVERIFY(QFileInfo(path("nolog-" + key)).size() > 0);
        LineContext silent(false);
        QVERIFY(p->initialize(&silent));
        QVERIFY(p->exportDocument(*doc, settings, path("nolog-" + key)));
        QVERIFY(mContext.log.lines.isEmpty());

        // Puts the shared context back. The silent one ends with this slot, and the later slots
        // read their lines from mContext.
        QVERIFY(p->initialize(&mContext));
        QCOMPARE(mContext.log.lines, QStringList{"info: " + who + " export plugin initialized."});
    }

    // A blank 4 x 6 in page at 203 dpi (the record's resolution).
    void blankPage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("size");
        // Only this stream is compressed: a blank page shrinks to one short row and a colon for
        // each further row, instead of 124236 bytes of graphic.
        QTest::newRow("zpl") << "zpl" << 1278;
        // 102 bytes a row times 1218 rows are 124236 bytes, and the commands around them take
        // another 34.
        QTest::newRow("epl") << "epl" << 124270;
        QTest::newRow("tspl") << "tspl" << 124351;
        // The graphic is sent as hexadecimal digits, two per byte: 248472 characters and 84 for
        // the commands.
        QTest::newRow("cpcl") << "cpcl" << 248556;
        // Here the rows are padded to 1224: 102 * 1224 * 2 = 249696 digits, and 49 bytes of
        // commands.
        QTest::newRow("sbpl") << "sbpl" << 249745;
    }
    void blankPage()
    {
        QFETCH(QString, key);
        QFETCH(int, size);
        auto doc = page(288, 432);
        // The folders do not exist when the first row runs, so the export has to create both
        // levels.
        const QString out = path("sub/dir/blank." + key);
        QVERIFY(exportTo(key, *doc, out));
        const QByteArray bytes = readAll(out);
        QCOMPARE(bytes.size(), size);
        QCOMPARE(bytes, blank4x6(key));
        QCOMPARE(mContext.log.lines,
                 QStringList{QStringLiteral("info: %1 export written (1 page(s), 203 dpi): %2")
                                 .arg(QLatin1String(lang(key).prefix), out)});
    }

    // A black 1 in square at the top left: 203 rows of 203 dark dots.
    void blackSquare_data() { languages(); }
    void blackSquare()
    {
        QFETCH(QString, key);
        auto doc = page(288, 432, 72, 72);
        const QString out = path("square." + key);
        QVERIFY(exportTo(key, *doc, out));
        // 203 dots: 25 FF bytes and E0; as digits 50 F ("h" 40 + "P" 10), E,
        // then 153 zeros ("m" 140 + "S" 13).
        const QByteArray gfa = "hPFEmS0" + QByteArray(202, ':') + "pJ0" + QByteArray(1014, ':');
        // For ZPL the rows add up as 1 + 202 for the square and 1 + 1014 for the blank part below,
        // 1218 in all. For the other languages rawRows builds the same picture bit by bit.
        const QByteArray expected = expectedPage(key, 812, 1218, rawRows(812, 1218, 203, 203), gfa);
        QCOMPARE(readAll(out), expected);
    }

    void twoPages_data() { languages(); }
    void twoPages()
    {
        QFETCH(QString, key);
        auto doc = page(288, 432);
        const QString out = path("two." + key);
        QVERIFY(exportTo(key, *doc, out, {{"nCopies", 2}}));
        // Each page is a complete stream with its own header and end, so two pages are the
        // one-page file written twice.
        QCOMPARE(readAll(out), blank4x6(key) + blank4x6(key));
        QVERIFY(mContext.log.lines.last().contains("(2 page(s), 203 dpi)"));
    }

    void dpiFallback_data()
    {
        QTest::addColumn<int>("recordDpi");
        QTest::addColumn<QVariant>("option");
        QTest::addColumn<int>("dpi");
        QTest::newRow("record") << 300 << QVariant() << 300;
        QTest::newRow("record 0") << 0 << QVariant() << 203;
        QTest::newRow("record negative") << -1 << QVariant() << 203;
        QTest::newRow("option wins") << 300 << QVariant(600) << 600;
        // A bad option does not fall back to the record's 300 but to 203; the record counts only
        // when the option is absent.
        QTest::newRow("option 0") << 300 << QVariant(0) << 203;
        QTest::newRow("option negative") << 300 << QVariant(-7) << 203;
        // Text that is no number converts to 0 and is treated like the row with 0.
        QTest::newRow("option text") << 300 << QVariant("fine") << 203;
    }
    void dpiFallback()
    {
        QFETCH(int, recordDpi);
        QFETCH(QVariant, option);
        QFETCH(int, dpi);
        auto doc = page(72, 36);
        QVariantMap options;
        // An invalid variant stands for an option that is not given. Put into the map it would
        // count as present, convert to 0 and hide the record's resolution.
        if (option.isValid())
            options["dpi"] = option;
        const QString out = path("dpi.zpl");
        QVERIFY(exportTo("zpl", *doc, out, options, recordDpi));
        const QByteArray bytes = readAll(out);
        // The page is 1 x 0.5 in, so its width in dots equals the resolution and its height is
        // half of it: 203 dpi gives 203 x 102, as 101.5 rounds up.
        QVERIFY2(bytes.startsWith("^XA\n^PW" + num(dpi) + "\n^LL" + num(qRound(dpi / 2.0)) + "\n"), bytes.left(30));
        QVERIFY(mContext.log.lines.last().contains(QStringLiteral("(1 page(s), %1 dpi)").arg(dpi)));

        // The CPCL header states the resolution itself, twice, so the value is also checked where
        // the printer reads it and not just through the page size.
        QVERIFY(exportTo("cpcl", *doc, out, options, recordDpi));
        QVERIFY(readAll(out).startsWith("! 0 " + num(dpi) + " " + num(dpi) + " "));
    }

    // Clamped options reach the stream as their bounds.
    void optionClamps_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QByteArray>("header");
        const QByteArray esc("\x1b");
        const QByteArray tsplTail = "DIRECTION 1\r\nCLS\r\n";
        const QByteArray tsplHead = "SIZE 25.40 mm,12.70 mm\r\n";
        // TSPL lets the speed go up to 12, while the CPCL and SBPL rows below stop at 5. The gap
        // of 2.5 is within its range and goes through unchanged.
        QTest::newRow("tspl high") << "tspl" << QVariantMap{{"density", 20}, {"speed", 30}, {"gapMm", 2.5}}
                                   << tsplHead + "GAP 2.50 mm,0 mm\r\nDENSITY 15\r\nSPEED 12\r\n" + tsplTail;
        QTest::newRow("tspl low") << "tspl" << QVariantMap{{"density", -1}, {"speed", 0}, {"gapMm", -2}}
                                  << tsplHead + "GAP 0.00 mm,0 mm\r\nDENSITY 0\r\nSPEED 1\r\n" + tsplTail;
        // Text does not bring the defaults 8, 4 and 3.00 back: it reads as 0 and is then clamped,
        // which leaves the density at 0, raises the speed to 1 and makes the gap 0.00.
        QTest::newRow("tspl text") << "tspl" << QVariantMap{{"density", "x"}, {"speed", "x"}, {"gapMm", "x"}}
                                   << tsplHead + "GAP 0.00 mm,0 mm\r\nDENSITY 0\r\nSPEED 1\r\n" + tsplTail;
        QTest::newRow("cpcl high") << "cpcl" << QVariantMap{{"tone", 250}, {"speed", 9}}
                                   << QByteArray("! 0 203 203 102 1\r\nPAGE-WIDTH 203\r\nTONE 200\r\nSPEED 5\r\n");
        QTest::newRow("cpcl low") << "cpcl" << QVariantMap{{"tone", -5}, {"speed", 0}}
                                  << QByteArray("! 0 203 203 102 1\r\nPAGE-WIDTH 203\r\nTONE 0\r\nSPEED 1\r\n");
        // The label size is written height first, each number padded to four digits; the darkness
        // 9 is cut to 5, as is the speed 7.
        QTest::newRow("sbpl high") << "sbpl" << QVariantMap{{"darkness", 9}, {"speed", 7}}
                                   << esc + "A" + esc + "A1V0102H0203" + esc + "#E5" + esc + "CS5" + esc;
        QTest::newRow("sbpl low") << "sbpl" << QVariantMap{{"darkness", 0}, {"speed", -3}}
                                  << esc + "A" + esc + "A1V0102H0203" + esc + "#E1" + esc + "CS1" + esc;
    }
    void optionClamps()
    {
        QFETCH(QString, key);
        QFETCH(QVariantMap, options);
        QFETCH(QByteArray, header);
        auto doc = page(72, 36);
        const QString out = path("clamp." + key);
        QVERIFY(exportTo(key, *doc, out, options));
        const QByteArray bytes = readAll(out);
        // Only the start of the file is compared, since the graphic that follows does not depend
        // on these options.
        QVERIFY2(bytes.startsWith(header), bytes.left(header.size()));
    }

    void tsplSizeKeepsAtOtherDpi()
    {
        auto doc = page(288, 432);
        QVERIFY(exportTo("tspl", *doc, path("300.tspl"), {{"dpi", 300}}));
        QVERIFY(readAll(path("300.tspl")).startsWith("SIZE 101.60 mm,152.40 mm\r\n"));
        // At 300 dpi the page is 1200 x 1800 dots, so a row takes 150 bytes; the size above is in
        // millimetres and does not change.
        QVERIFY(readAll(path("300.tspl")).contains("BITMAP 0,0,150,1800,0,"));
    }

    void zeroPages_data() { languages(); }
    void zeroPages()
    {
        QFETCH(QString, key);
        auto doc = page(72, 36, 0, 0, false);
        const QString out = path("empty." + key);
        // The earlier content shows that a job without pages still replaces the file, and does not
        // just leave it alone and report success.
        writeAll(out, "old content");
        QVERIFY(exportTo(key, *doc, out));
        QVERIFY(QFileInfo(out).isFile());
        QCOMPARE(QFileInfo(out).size(), 0);
        QCOMPARE(mContext.log.lines, QStringList{QStringLiteral("info: %1 export written (0 page(s), 203 dpi): %2")
                                                     .arg(QLatin1String(lang(key).prefix), out)});
    }

    void zeroSizePage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        for (const Lang &l : Langs) {
            QTest::addRow("%s no width", l.key) << QString(l.key) << 0.0 << 36.0;
            QTest::addRow("%s no height", l.key) << QString(l.key) << 36.0 << 0.0;
        }
    }
    void zeroSizePage()
    {
        QFETCH(QString, key);
        QFETCH(double, w);
        QFETCH(double, h);
        auto doc = page(w, h);
        const QString out = path("zero/none." + key);
        QVERIFY(!exportTo(key, *doc, out));
        QVERIFY(!QFileInfo::exists(out));
        // The output folder is created before the page size is checked, so it is there although no
        // file was written into it.
        QVERIFY(QFileInfo(path("zero")).isDir());
        QCOMPARE(mContext.log.lines, QStringList{QStringLiteral("error: %1 export: label has no page geometry.")
                                                     .arg(QLatin1String(lang(key).prefix))});
    }

    void tinyPageGetsOneDot()
    {
        // 0.2 points at 203 dpi are 0.56 dots, which makes a single column, and so one byte per
        // row.
        auto doc = page(0.2, 36);
        QVERIFY(exportTo("epl", *doc, path("tiny.epl")));
        QVERIFY(readAll(path("tiny.epl")).startsWith("N\nq1\nQ102,0\nGW0,0,1,102,"));
    }

    void failures_data() { languages(); }
    void failures()
    {
        QFETCH(QString, key);
        const QString prefix = QLatin1String(lang(key).prefix);
        auto doc = page(288, 432);

        // Write errors are failures, never a truncated file reported as written.
        QVERIFY(!exportTo(key, *doc, "/dev/full"));
        // Linux's /dev/full takes an open but fails writes for lack of space. It is no regular
        // file, so it is written directly; whether the error shows while writing or only at the
        // final flush, the message is the same, and there is just one.
        QCOMPARE(mContext.log.lines, QStringList{"error: " + prefix + " export: cannot write output file: /dev/full"});

        // 400000 x 600000 dots at 4 bytes each are far above the limit of 1 GiB. The size is
        // checked before the output is opened, so no file may appear.
        QVERIFY(!exportTo(key, *doc, path("huge." + key), {{"dpi", 100000}}));
        QCOMPARE(mContext.log.lines, QStringList{"error: " + prefix + " export: page image is too large."});
        QVERIFY(!QFileInfo::exists(path("huge." + key)));

        // A folder already bears the name of the output file, so opening it has to fail.
        QDir(mDir.path()).mkpath("isfolder." + key);
        QVERIFY(!exportTo(key, *doc, path("isfolder." + key)));
        QCOMPARE(mContext.log.lines,
                 QStringList{"error: " + prefix + " export: cannot open output file: " + path("isfolder." + key)});

        // A regular file stands where a folder is needed, so the path below it cannot be made.
        writeAll(path("blocker"), "x");
        QVERIFY(!exportTo(key, *doc, path("blocker/sub/out." + key)));
        QCOMPARE(mContext.log.lines, QStringList{"error: " + prefix + " export: cannot create output directory."});
    }

    void iccTransform()
    {
        auto doc = page(36, 18);
        // A path of blanks counts as no profile: the only line is the closing one, with nothing
        // about ICC.
        QVERIFY(exportTo("sbpl", *doc, path("icc.sbpl"), {{"destinationIccPath", "   "}, {"nCopies", 2}}));
        QCOMPARE(mContext.log.lines.size(), 1);

        // The profile does not exist, yet the export goes on and succeeds; the transform only
        // reports through its messages.
        QVERIFY(exportTo("sbpl", *doc, path("icc.sbpl"), {{"destinationIccPath", "/nowhere/cmyk.icc"}, {"nCopies", 2}}));
        const QStringList icc = mContext.log.lines.filter("SBPL export ICC: ");
        QVERIFY(icc.size() >= 2);
        // The transform runs once per page and says the same for both, so the number of its lines
        // is even.
        QCOMPARE(icc.size() % 2, 0);
        QVERIFY(icc.first().startsWith("info: SBPL export ICC: Applied ICC CMYK preview transform using"));
        QVERIFY(mContext.log.lines.last().startsWith("info: SBPL export written (2 page(s)"));
    }

    // Each stream decoded the way its printer reads its graphic (EPL2 GW and
    // TSPL BITMAP: 0 is a printed dot; the others: 1) gives the page images
    // dot for dot, padding as paper: the bundled sample prints mostly white
    // and every barcode on it reads.
    void printerReadsPage_data() { languages(); }
    void printerReadsPage()
    {
        QFETCH(QString, key);
        // The sample is a merge document with barcodes, so the merge sources and barcode backends
        // are set up before it is read.
        vestra::merge::Factory::init();
        vestra::barcode::Backends::init();
        std::unique_ptr<vestra::model::Model> sample(
            vestra::model::XmlLabelParser::readFile(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo")));
        QVERIFY(sample);
        const QString out = path("sample." + key);
        QVERIFY(exportTo(key, *sample, out));
        const QList<QImage> printed = printedPages(key, readAll(out));

        // The page images, as the frame paints them, once for all languages.
        vestra::model::PageRenderer renderer(sample.get());
        renderer.setNCopies(1);
        renderer.setAreGroupsContiguous(true);
        // The same size as the export works out for itself: points times 203 / 72, rounded.
        const QSize dots(qRound(renderer.pageRect().width() * 203 / 72), qRound(renderer.pageRect().height() * 203 / 72));
        if (mSamplePages.isEmpty()) {
            for (int i = 0; i < renderer.nPages(); ++i) {
                // Painted as ARGB32, while the export paints on RGB32, so the comparison below
                // also shows that both give the same dots.
                QImage page(dots, QImage::Format_ARGB32);
                page.fill(Qt::white);
                renderer.printPageToImage(&page, i, 203 / 72.0);
                mSamplePages << page.convertToFormat(QImage::Format_Grayscale8);
            }
        }
        // Twelve records, one label each, following one another: a full
        // sheet of ten and a sheet with two.
        QCOMPARE(printed.size(), 2);
        QCOMPARE(mSamplePages.size(), 2);
        if (key == "sbpl") {
            const QByteArray size = "\x1b" "A1V" + num(dots.height()).rightJustified(4, '0') + "H"
                                    + num(dots.width()).rightJustified(4, '0') + "\x1b";
            // The label size is sent with each page and not once for the job, so it has to turn up
            // twice.
            QCOMPARE(readAll(out).count(size), 2);
        }

        // The printed labels one below the other, for the barcode readers.
        QList<QImage> labels;
        for (int i = 0; i < printed.size(); ++i) {
            const QImage &page = printed.at(i);
            const QImage &expected = mSamplePages.at(i);
            // SBPL graphics cover whole 8-dot units down, padded with paper.
            QCOMPARE(page.height(), key == "sbpl" ? (dots.height() + 7) / 8 * 8 : dots.height());
            // The stream holds whole bytes, so a decoded page is as wide as its rows are long, up
            // to 7 dots more than the page image.
            QCOMPARE(page.width(), (dots.width() + 7) / 8 * 8);
            int wrong = 0;
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    // A decoded dot is either 0 or 255. Positions to the right of or below the
                    // page image are padding and have to be 255.
                    const int want =
                        x < dots.width() && y < dots.height() && expected.constScanLine(y)[x] < 128 ? 0 : 255;
                    wrong += page.constScanLine(y)[x] != want;
                }
            }
            QCOMPARE(wrong, 0);
            const double black = blackShare(page);
            // Rules out a page that came back empty as well as one with black and white swapped,
            // which would be mostly black.
            QVERIFY2(black > 0.002 && black < 0.25, qPrintable(QString::number(black)));
            // The sheet's positions: 2 across, 5 down, 4 x 2 in labels.
            for (int row = 0; row < 5; ++row) {
                for (int column = 0; column < 2; ++column) {
                    const QRectF pt(11.25 + column * 301.5, 36 + row * 144, 288, 144);
                    // Turns the position from points to dots: the second column begins at 11.25 +
                    // 301.5 = 312.75 points, which is dot 882.
                    const QRect rect(qRound(pt.x() * 203 / 72), qRound(pt.y() * 203 / 72),
                                     qRound(pt.width() * 203 / 72), qRound(pt.height() * 203 / 72));
                    // Twelve more dots on each side leave some of the surrounding white, which
                    // barcode readers need around a symbol.
                    const QImage label = page.copy(rect.adjusted(-12, -12, 12, 12));
                    // The second sheet uses two of its ten positions; the blank ones are left out,
                    // so that 10 + 2 labels remain.
                    if (blackShare(label) > 0)
                        labels << label;
                }
            }
        }
        QCOMPARE(labels.size(), 12);
        int height = 0;
        int width = 0;
        for (const QImage &label : std::as_const(labels)) {
            height += label.height();
            width = qMax(width, label.width());
        }
        QImage sheet(width, height, QImage::Format_Grayscale8);
        sheet.fill(255);
        {
            // The inner block ends the painter before the sheet is saved.
            QPainter painter(&sheet);
            int y = 0;
            for (const QImage &label : std::as_const(labels)) {
                painter.drawImage(0, y, label);
                y += label.height();
            }
        }
        const QString png = path("printed-" + key + ".png");
        QVERIFY(sheet.save(png));
        const QStringList linear = QString::fromUtf8(runTool("zbarimg", {"-q", png}).out).split('\n', Qt::SkipEmptyParts);
        // The reader stops once it has the twelve symbols, or after 60 s.
        QStringList matrices =
            QString::fromUtf8(runTool("dmtxread", {"-n", "-N", "12", "-m", "60000", png}).out).split('\n', Qt::SkipEmptyParts);
        // Twelve labels, each with an EAN-13 symbol, and its SKU as Code 39 and DataMatrix.
        QCOMPARE(linear.filter(QRegularExpression("^EAN-13:\\d{13}$")).size(), 12);
        // Twelve EAN-13 and twelve Code 39 symbols; any further line would be a misread.
        QCOMPARE(linear.size(), 24);
        QStringList code39 = linear.filter("CODE-39:").replaceInStrings("CODE-39:", "");
        // The two readers report the symbols in an order of their own, so both lists are sorted
        // before they are compared.
        code39.sort();
        matrices.sort();
        QCOMPARE(code39, matrices);
        // Twelve different values show that each record was printed, and not one of them several
        // times.
        QCOMPARE(QSet<QString>(matrices.begin(), matrices.end()).size(), 12);
    }

    // A page taller than 999 units of 8 dots goes as two graphics, the
    // second placed below the first; read back they give the page.
    void sbplTallPageSplits()
    {
        // The box covers the whole page, so each dot of the page is black and a gap or shift where
        // the two graphics meet would show.
        auto doc = page(36, 3000, 36, 3000);
        const QString out = path("tall.sbpl");
        QVERIFY(exportTo("sbpl", *doc, out));
        const QByteArray bytes = readAll(out);
        // 102 x 8458 dots: 13 bytes across, 1058 units down.
        QVERIFY(bytes.startsWith("\x1b" "A\x1b" "A1V8458H0102\x1b"));
        QVERIFY(bytes.contains("\x1bV0000\x1bH0000\x1bGH013999"));
        // The first graphic takes 999 units, so the second begins at dot 999 * 8 = 7992 and holds
        // the remaining 1058 - 999 = 59 units.
        QVERIFY(bytes.contains("\x1bV7992\x1bH0000\x1bGH013059"));
        const QList<QImage> printed = printedPages("sbpl", bytes);
        QCOMPARE(printed.size(), 1);
        const QImage &sheet = printed.first();
        // 13 bytes are 104 dots across and 1058 units are 8464 rows, a little more than the page's
        // 102 x 8458 dots.
        QCOMPARE(sheet.size(), QSize(104, 8464));
        // Looks at the first and last rows and at the two on either side of the seam. Column 100
        // still lies on the page, column 103 is padding.
        for (int y : {0, 7991, 7992, 8457}) {
            QCOMPARE(sheet.constScanLine(y)[0], uchar(0));
            QCOMPARE(sheet.constScanLine(y)[100], uchar(0));
            QCOMPARE(sheet.constScanLine(y)[103], uchar(255));
        }
        // The first row below the page belongs to the padding of the last unit and has to be
        // paper.
        QCOMPARE(sheet.constScanLine(8458)[0], uchar(255));
    }

    // The host hears of every page and may stop the job: a cancelled export
    // leaves neither its file nor a temporary one, and an earlier file of
    // that name stays as it was.
    void cancel_data() { languages(); }
    void cancel()
    {
        QFETCH(QString, key);
        const QString prefix = QLatin1String(lang(key).prefix);
        auto doc = page(288, 144, 100, 100);
        QList<QPair<int, int>> steps;
        // The callback's answer decides whether the job goes on; this one records the steps and
        // lets it finish.
        mContext.onProgress = [&steps](int done, int total) {
            steps.append({done, total});
            return true;
        };
        QVERIFY(exportTo(key, *doc, path("whole." + key), {{"nCopies", 3}}));
        // Three pages give four calls: one before the first page and one after each.
        QCOMPARE(steps, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

        QTemporaryDir folder;
        const QString out = folder.filePath("label." + key);
        QVERIFY(exportTo(key, *doc, out, {{"nCopies", 3}}));
        const QByteArray earlier = readAll(out);
        // Stops before any page, in the middle, and after the last page. With 3 the pages are all
        // encoded already but the file is not yet committed, so the job can still be dropped.
        for (int stopAt : {0, 2, 3}) {
            steps.clear();
            mContext.onProgress = [&steps, stopAt](int done, int total) {
                steps.append({done, total});
                return done < stopAt;
            };
            QVERIFY(!exportTo(key, *doc, out, {{"nCopies", 3}}));
            // The callback refuses as soon as done reaches stopAt, so it has been called for 0 to
            // stopAt and not again after that.
            QCOMPARE(steps.size(), stopAt + 1);
            QCOMPARE(mContext.log.lines,
                     QStringList{"info: " + prefix + " export cancelled: " + out + " was not written."});
            // Hidden files are listed too, so that a leftover temporary would be found under any
            // name. From the second round on this also covers the cancelled "new" file.
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"label." + key});
            QCOMPARE(readAll(out), earlier);
            QVERIFY(!exportTo(key, *doc, folder.filePath("new." + key), {{"nCopies", 3}}));
            QVERIFY(!QFileInfo::exists(folder.filePath("new." + key)));
        }
        // The callback refers to steps, which ends with this slot, and the later slots use the
        // same context.
        mContext.onProgress = nullptr;
    }

    // The bit rows are the toolkit's gray conversion thresholded at 128, dot
    // for dot, whatever the image's format and colours: pages of noise, of
    // soft gradients and of antialiased type.
    void bitRowsFollowToolkitGray_data()
    {
        QTest::addColumn<QImage>("image");
        // A fixed seed gives the same images on each run, so that a failure can be repeated.
        QRandomGenerator random(75);
        auto noise = [&random](int width, int height, QImage::Format format) {
            QImage image(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < width; ++x) {
                    // Runs of white and black between colours of any kind.
                    const quint32 pick = random.bounded(10);
                    // Four in ten dots are white, three black, and the rest any 32 bits, so partly
                    // and fully transparent colours are among them.
                    line[x] = pick < 4 ? 0xffffffffu : pick < 7 ? 0xff000000u : random.generate();
                }
            }
            return image.convertToFormat(format);
        };
        // 1181 dots are 147 full bytes and 5 dots over, so the last block of each row is a short
        // one.
        QImage type(1181, 300, QImage::Format_RGB32);
        type.fill(Qt::white);
        {
            QPainter painter(&type);
            painter.setRenderHint(QPainter::Antialiasing);
            // The gradient passes smoothly through many colours, including those near the
            // threshold, where a slightly different gray value would turn a dot.
            QLinearGradient gradient(0, 0, 1181, 0);
            gradient.setColorAt(0, Qt::red);
            gradient.setColorAt(0.5, QColor(0, 128, 200));
            gradient.setColorAt(1, Qt::yellow);
            painter.fillRect(QRect(0, 150, 1181, 150), gradient);
            painter.setFont(QFont("DejaVu Sans", 30));
            painter.drawText(QRect(0, 0, 1181, 300), Qt::AlignCenter, "Lorem ipsum 0123456789");
        }
        // The three 32-bit formats and Grayscale8 are read directly; RGB888 and Indexed8 take the
        // way through the toolkit's conversion.
        const QList<QImage::Format> formats{QImage::Format_RGB32, QImage::Format_ARGB32,
                                            QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888,
                                            QImage::Format_Grayscale8, QImage::Format_Indexed8};
        for (QImage::Format format : formats) {
            // Widths below one byte, of exactly one byte, and of several bytes with a rest: 61 is
            // 7 bytes and 5 dots.
            for (int width : {1, 7, 8, 61, 1181}) {
                QTest::addRow("noise %d wide, format %d", width, int(format)) << noise(width, 40, format);
            }
            QTest::addRow("type and gradient, format %d", int(format)) << type.convertToFormat(format);
        }
        QImage wide = noise(200, 40, QImage::Format_RGB32);
        // With a colour space of its own the image is no longer read directly although its format
        // would allow it, because the plain pixel values do not give the right gray.
        wide.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
        QTest::newRow("noise in another colour space") << wide;
    }
    void bitRowsFollowToolkitGray()
    {
        QFETCH(QImage, image);
        // The reference converts the whole image at once and sets the bits one by one, without the
        // remembered colours or the shortcuts for eight equal dots.
        const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
        const int bytes = (image.width() + 7) / 8;
        QByteArray expected(qsizetype(bytes) * image.height(), '\0');
        for (int y = 0; y < gray.height(); ++y) {
            for (int x = 0; x < gray.width(); ++x) {
                if (gray.constScanLine(y)[x] < 128)
                    expected[y * bytes + x / 8] = char(uchar(expected[y * bytes + x / 8]) | (0x80 >> (x % 8)));
            }
        }
        // Twice: the second time from the colours already seen.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(orvo::rasterexport::encodeBitmapRows(image), expected);
            QCOMPARE(orvo::rasterexport::encodeBitmapHex(image), expected.toHex().toUpper());
        }
    }

    void bitRows_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QByteArray>("rows");
        QImage edge = grayImage(10, 2, 255);
        // The values on both sides of the threshold: 127 is dark and sets the top bit, 80, while
        // 128 stays paper.
        edge.setPixel(0, 0, qRgb(127, 127, 127));
        edge.setPixel(1, 0, qRgb(128, 128, 128));
        // Dot 9 is the second dot of the second byte, 40; with two bytes per row the last row
        // reads 0040.
        edge.setPixel(9, 1, qRgb(0, 0, 0));
        QTest::newRow("gray 127 and 128") << edge << QByteArray::fromHex("8000" "0040");
        QTest::newRow("white") << grayImage(9, 1, 255) << QByteArray::fromHex("0000");
        // 147 full bytes and five dots over: the last byte is F8, its three unused bits staying 0.
        QTest::newRow("1181 dots") << grayImage(1181, 1, 0)
                                   << QByteArray(147, '\xff') + QByteArray::fromHex("F8");
    }
    void bitRows()
    {
        QFETCH(QImage, image);
        QFETCH(QByteArray, rows);
        QCOMPARE(orvo::rasterexport::encodeBitmapRows(image), rows);
        QCOMPARE(orvo::rasterexport::encodeBitmapHex(image), rows.toHex().toUpper());
        // As ARGB32 the same picture goes through the colour lookup instead of the gray rows, and
        // both have to agree.
        QCOMPARE(orvo::rasterexport::encodeBitmapRows(image.convertToFormat(QImage::Format_ARGB32)), rows);
        // Printers that take 0 as a printed dot get every bit flipped, padding included.
        QCOMPARE(orvo::rasterexport::encodeBitmapRowsInverted(image), inverted(rows));
    }
};

ORVO_TEST_MAIN(TestExportThermal)
#include "tst_export_thermal.moc"
