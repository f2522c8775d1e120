/*
 * Checks the ColorWorks printer plugin against fixed tables of expected models, capabilities,
 * default profiles and media. The plugin is loaded once through the device plugin harness, and the
 * test slots then query it through the interface pointer kept in the fixture. Slots with a
 * matching _data function run once per row, with the model name as the input and the other columns
 * as the expected values. The media id lists at the top are shared by several rows, and
 * mediaRows() relies on their order when it picks entries by index.
 */
#include "plugins/printer_oki/tests/DevicePluginHarness.h"
#include "tests/support/TestMain.h"

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// An em dash with a blank on both sides, as used in profile and media names. The comparisons are
// exact, so a plain hyphen in its place would fail.
const QString Dash = QString::fromUtf8(" \u2014 ");

// Reduces a media list to its ids in list order, so that one comparison checks content, order and
// count together.
QStringList ids(const QList<MediaProfile> &list)
{
    QStringList result;
    for (const MediaProfile &media : list)
        result << media.id;
    return result;
}

// The 17 ids expected for the 112 mm printers, in the order the plugin must return them.
// mediaRows() depends on the positions: index 14 is the white synthetic and the last entry is the
// metallic one.
const QStringList narrowIds = {"paper-matte-gap-60",      "paper-matte-gap-80",     "paper-matte-gap-100",
                               "paper-matte-gap-112",     "paper-gloss-gap-80",     "paper-gloss-gap-100",
                               "pp-matte-gap-80",         "pp-matte-gap-100",       "pp-gloss-gap-80",
                               "pp-gloss-gap-100",        "polyester-matte-mark-80", "polyester-gloss-mark-80",
                               "transparent-gap-80",      "transparent-mark-80",    "synthetic-white-gap-80",
                               "black-vinyl-mark-80",     "metallic-gap-80"};

// Works on a copy, so narrowIds stays complete for the rows that need it. The result has 16 ids.
QStringList without112()
{
    QStringList list = narrowIds;
    list.removeAll("paper-matte-gap-112");
    return list;
}

} // namespace

class TestPrinterEpsonColorWorks : public QObject
{
    Q_OBJECT

    LineContext mContext;
    // Owned by the fixture: created in initTestCase() and deleted in cleanupTestCase(). It is
    // given the address of mContext, which as a member outlives it.
    DevicePlugins *mPlugins = nullptr;
    // Borrowed from mPlugins and not deleted here; it must not be used once mPlugins is gone.
    IPrinterProfilePlugin *mEpson = nullptr;

private slots:
    void initTestCase()
    {
        mPlugins = new DevicePlugins(&mContext);
        mEpson = mPlugins->kind<IPrinterProfilePlugin>("com.orvo.plugins.printer.epson.colorworks");
        // A null pointer fails the test here with the plugin's state text as the reason. Qt Test
        // then runs none of the test slots, which is why they can use mEpson without checking it.
        QVERIFY2(mEpson, qPrintable(mPlugins->stateText("com.orvo.plugins.printer.epson.colorworks")));
    }

    // Deleting a null pointer does nothing, so this also holds if the harness was never created.
    void cleanupTestCase() { delete mPlugins; }

    void models()
    {
        // List comparison covers the order too, so moving a model in the plugin's list fails this
        // test even if no name changes.
        QCOMPARE(mEpson->printerModels(),
                 (QStringList{"Epson ColorWorks C3500", "Epson ColorWorks CW-D3800e", "Epson ColorWorks CW-D3800u",
                              "Epson ColorWorks C4000", "Epson ColorWorks C6000", "Epson ColorWorks C6000A",
                              "Epson ColorWorks C6500", "Epson ColorWorks C6500A", "Epson ColorWorks C7500",
                              "Epson ColorWorks C7500G"}));
    }

    void unknownModel_data()
    {
        // Each row is a near miss or a blank: the lookup must neither fold case nor trim, so
        // "Epson ColorWorks C3500 " with its last blank is a different, unknown model.
        QTest::addColumn<QString>("model");
        QTest::newRow("lower case") << "epson colorworks c3500";
        QTest::newRow("trailing blank") << "Epson ColorWorks C3500 ";
        QTest::newRow("empty") << "";
    }

    void unknownModel()
    {
        QFETCH(QString, model);
        const PrinterCapabilities caps = mEpson->capabilities(model);
        QVERIFY(caps.printerModel.isEmpty());
        QVERIFY(caps.mediaSensors.isEmpty());
        QVERIFY(!caps.rollFed);
        QVERIFY(caps.options.isEmpty());
        const PrinterProfile profile = mEpson->defaultProfile(model);
        QVERIFY(profile.id.isEmpty());
        // An unknown model leaves the profile at its defaults, and the default resolution is 600,
        // not 0. Callers therefore have to recognise an unknown model by the empty id, not by the
        // resolution.
        QCOMPARE(profile.defaultDpi, 600);
        QVERIFY(mEpson->mediaProfiles(model).isEmpty());
    }

    void capabilities_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("resolutions");
        QTest::addColumn<QStringList>("colorModes");
        QTest::addColumn<bool>("white");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("ink");
        // A QVariant instead of an int, so that a row can say that no speed is given.
        QTest::addColumn<QVariant>("speed");
        QTest::addColumn<QStringList>("flags");

        const QStringList cmyk = {"CMYK"};
        const QStringList ext = {"CMYK", "CMYK+ExtGamut"};
        const QStringList white = {"CMYK", "CMYK+W"};
        QTest::newRow("C3500") << "Epson ColorWorks C3500" << QList<int>{360, 720} << cmyk << false << 112.0 << "dye"
                               << QVariant(65) << QStringList();
        // The empty QVariant expects maxSpeedMmS to have no value, because looking up a missing
        // key in a QVariantMap gives an invalid QVariant. The CW-D3800u has no row of its own;
        // compactDesktopPair() compares its options with those of this model.
        QTest::newRow("D3800e") << "Epson ColorWorks CW-D3800e" << QList<int>{600, 1200} << cmyk << false << 107.95
                                << "dye" << QVariant()
                                << QStringList{"compactDesktop", "shortRunTarget", "escLabelEmulation"};
        QTest::newRow("C4000") << "Epson ColorWorks C4000" << QList<int>{360, 720} << white << true << 112.0
                               << "pigment" << QVariant(70) << QStringList();
        QTest::newRow("C6000") << "Epson ColorWorks C6000" << QList<int>{360, 720} << cmyk << false << 203.0
                               << "pigment" << QVariant(103) << QStringList();
        QTest::newRow("C6000A") << "Epson ColorWorks C6000A" << QList<int>{360, 720, 1440} << ext << false << 203.0
                                << "pigment" << QVariant(103) << QStringList{"extendedGamut"};
        QTest::newRow("C6500") << "Epson ColorWorks C6500" << QList<int>{360, 720} << cmyk << false << 203.0
                               << "pigment" << QVariant(103) << QStringList{"autoCutter"};
        QTest::newRow("C6500A") << "Epson ColorWorks C6500A" << QList<int>{360, 720, 1440} << ext << false << 203.0
                                << "pigment" << QVariant(103) << QStringList{"extendedGamut", "autoCutter"};
        QTest::newRow("C7500") << "Epson ColorWorks C7500" << QList<int>{600} << cmyk << false << 108.0 << "pigment"
                               << QVariant(298) << QStringList{"highSpeed"};
        QTest::newRow("C7500G") << "Epson ColorWorks C7500G" << QList<int>{600} << white << true << 108.0
                                << "pigment" << QVariant(298) << QStringList{"highSpeed"};
    }

    void capabilities()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, resolutions);
        QFETCH(QStringList, colorModes);
        QFETCH(bool, white);
        QFETCH(double, width);
        QFETCH(QString, ink);
        QFETCH(QVariant, speed);
        QFETCH(QStringList, flags);

        const PrinterCapabilities caps = mEpson->capabilities(model);
        QCOMPARE(caps.printerModel, model);
        QCOMPARE(caps.printerClass, QString("roll-label"));
        QCOMPARE(caps.resolutions, resolutions);
        QCOMPARE(caps.colorModes, colorModes);
        QCOMPARE(caps.whiteChannel, white);
        // The white modes are tied to the white channel: a model with the channel must list these
        // five in this order, and one without it must return an empty list.
        const QStringList whiteModes = {"none", "underprint", "overprint", "whiteOnly", "spotWhite"};
        QCOMPARE(caps.whiteModes, white ? whiteModes : QStringList());
        QCOMPARE(caps.maxWidthMm, width);
        QCOMPARE(caps.maxLabelLengthMm, 10000.0);
        QCOMPARE(caps.mediaSensors, (QStringList{"gap", "black-mark", "continuous"}));
        QVERIFY(caps.rollFed);
        const QVariantMap &o = caps.options;
        QCOMPARE(o.value("officialDriverFallbackSupported"), QVariant(true));
        QCOMPARE(o.value("officialDriverFallbackBackend").toString(), QString("com.orvo.print.qt"));
        QCOMPARE(o.value("vendor").toString(), QString("Epson"));
        QCOMPARE(o.value("series").toString(), QString("ColorWorks"));
        QCOMPARE(o.value("inkType").toString(), ink);
        QCOMPARE(o.value("maxSpeedMmS"), speed);
        // These options are present and true, or not there at all. For the C7500 only highSpeed
        // may be found, and a key such as autoCutter stored as false would fail the contains()
        // check.
        for (const char *flag : {"compactDesktop", "shortRunTarget", "escLabelEmulation", "extendedGamut",
                                 "autoCutter", "highSpeed"}) {
            QCOMPARE(o.contains(flag), flags.contains(flag));
            if (o.contains(flag))
                QCOMPARE(o.value(flag), QVariant(true));
        }
        // Guards the expected table itself: if autoCutter is present, the model must be a C6500 or
        // C6500A, whatever the flags column says.
        QVERIFY(!o.contains("autoCutter") || model.contains("C6500"));
    }

    void compactDesktopPair()
    {
        // Both objects are plain copies, not const, because the region is removed from them
        // further down.
        PrinterCapabilities europe = mEpson->capabilities("Epson ColorWorks CW-D3800e");
        PrinterCapabilities america = mEpson->capabilities("Epson ColorWorks CW-D3800u");
        QCOMPARE(europe.options.value("region").toString(), QString("Europe"));
        QCOMPARE(america.options.value("region").toString(), QString("North America"));
        QCOMPARE(europe.options.value("mediaFeed").toStringList(), (QStringList{"roll", "fanfold"}));
        QCOMPARE(europe.options.value("cartridgeVolumeMl"), QVariant(50));
        QCOMPARE(europe.options.value("connectivity").toStringList(),
                 (QStringList{"USB", "Ethernet", "optional Wi-Fi"}));
        // The region is the one option in which the two models may differ. Once it is taken out of
        // both maps, the rest must be equal, so an option added to one model and forgotten in the
        // other is caught here.
        europe.options.remove("region");
        america.options.remove("region");
        QCOMPARE(europe.options, america.options);
    }

    void defaultProfiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("colorMode");
        QTest::addColumn<bool>("cutter");

        // Ids are the model name without the "ColorWorks" part, in lower case, joined by hyphens
        // and ending in "-default".
        QTest::newRow("C3500") << "Epson ColorWorks C3500" << "epson-c3500-default" << 720 << "CMYK" << false;
        QTest::newRow("D3800e") << "Epson ColorWorks CW-D3800e" << "epson-cw-d3800e-default" << 1200 << "CMYK"
                                << false;
        QTest::newRow("D3800u") << "Epson ColorWorks CW-D3800u" << "epson-cw-d3800u-default" << 1200 << "CMYK"
                                << false;
        QTest::newRow("C4000") << "Epson ColorWorks C4000" << "epson-c4000-default" << 720 << "CMYK+W" << false;
        QTest::newRow("C6000") << "Epson ColorWorks C6000" << "epson-c6000-default" << 720 << "CMYK" << false;
        // The default is not simply the highest resolution: this model also offers 1440 but starts
        // at 720, while the CW-D3800 models start at their top value of 1200.
        QTest::newRow("C6000A") << "Epson ColorWorks C6000A" << "epson-c6000a-default" << 720 << "CMYK+ExtGamut"
                                << false;
        QTest::newRow("C6500") << "Epson ColorWorks C6500" << "epson-c6500-default" << 720 << "CMYK" << true;
        QTest::newRow("C6500A") << "Epson ColorWorks C6500A" << "epson-c6500a-default" << 720 << "CMYK+ExtGamut"
                                << true;
        QTest::newRow("C7500") << "Epson ColorWorks C7500" << "epson-c7500-default" << 600 << "CMYK" << false;
        QTest::newRow("C7500G") << "Epson ColorWorks C7500G" << "epson-c7500g-default" << 600 << "CMYK+W" << false;
    }

    void defaultProfiles()
    {
        QFETCH(QString, model);
        QFETCH(QString, id);
        QFETCH(int, dpi);
        QFETCH(QString, colorMode);
        QFETCH(bool, cutter);

        const PrinterProfile profile = mEpson->defaultProfile(model);
        QCOMPARE(profile.id, id);
        // For the C3500 this gives "Epson ColorWorks C3500", the spaced em dash and then
        // "Default".
        QCOMPARE(profile.name, model + Dash + "Default");
        QCOMPARE(profile.printerModel, model);
        QCOMPARE(profile.defaultDpi, dpi);
        QCOMPARE(profile.defaultColorMode, colorMode);
        const QVariantMap &o = profile.options;
        // Unlike in the capabilities, the cutter option has to be present in every default
        // profile, with false for models without a cutter; a missing key would give an invalid
        // QVariant and fail.
        QCOMPARE(o.value("autoCutter"), QVariant(cutter));
        QCOMPARE(o.value("vendor").toString(), QString("Epson"));
        QCOMPARE(o.value("rollFed"), QVariant(true));
        QCOMPARE(o.value("officialDriverFallbackSupported"), QVariant(true));
        QCOMPARE(o.value("officialDriverFallbackBackend").toString(), QString("com.orvo.print.qt"));
        QCOMPARE(o.value("officialDriverFallbackMode").toString(), QString("driver-managed"));
        const bool compact = model.contains("CW-D3800");
        // The exact count catches options that no other check names. Six keys are common to all
        // models, and the CW-D3800 models add region, mediaFeed, escLabelEmulation and
        // shortRunTarget, which makes ten.
        QCOMPARE(o.size(), compact ? 10 : 6);
        if (compact) {
            // The last letter of the model name decides the region: u stands for North America,
            // otherwise Europe is expected.
            QCOMPARE(o.value("region").toString(), QString(model.endsWith('u') ? "North America" : "Europe"));
            QCOMPARE(o.value("mediaFeed").toStringList(), (QStringList{"roll", "fanfold"}));
            QCOMPARE(o.value("escLabelEmulation"), QVariant(true));
            QCOMPARE(o.value("shortRunTarget"), QVariant(true));
        }
    }

    void mediaTables_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("ids");

        // The 18 ids of the 203 mm printers. Note that glossy PP has no 150 mm entry; mediaRows()
        // reads index 13, the 100 mm transparent roll, and the last entry from this order.
        const QStringList wide = {"paper-matte-gap-100w",      "paper-matte-gap-150w",      "paper-matte-gap-203w",
                                  "paper-gloss-gap-100w",      "paper-gloss-gap-150w",      "paper-gloss-gap-203w",
                                  "pp-matte-gap-100w",         "pp-matte-gap-150w",         "pp-matte-gap-203w",
                                  "pp-gloss-gap-100w",         "pp-gloss-gap-203w",         "polyester-matte-mark-150w",
                                  "polyester-matte-mark-203w", "transparent-gap-100w",      "transparent-gap-150w",
                                  "metallic-gap-100w",         "metallic-gap-150w",         "black-vinyl-mark-100w"};
        // The three extra rows come after the 16 shared ones, so they sit at indexes 16 to 18.
        const QStringList compact = without112()
            + QStringList{"paper-matte-fanfold-102", "shipping-label-fanfold-102", "visitor-badge-roll-80"};
        // All four models of this family share one media table, so they run against the same list.
        for (const char *model : {"C6000", "C6000A", "C6500", "C6500A"})
            QTest::newRow(model) << QString("Epson ColorWorks ") + model << wide;
        // At a maximum width of 112 mm the widest entry fits exactly, so these two models keep the
        // full list.
        QTest::newRow("C3500") << "Epson ColorWorks C3500" << narrowIds;
        QTest::newRow("C4000") << "Epson ColorWorks C4000" << narrowIds;
        QTest::newRow("D3800e") << "Epson ColorWorks CW-D3800e" << compact;
        QTest::newRow("D3800u") << "Epson ColorWorks CW-D3800u" << compact;
        // 112 mm media do not fit the 108 mm printers.
        QTest::newRow("C7500") << "Epson ColorWorks C7500" << without112();
        QTest::newRow("C7500G") << "Epson ColorWorks C7500G" << without112();
    }

    void mediaTables()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, ids);
        const QList<MediaProfile> list = mEpson->mediaProfiles(model);
        // The leading :: is needed because the local variable fetched above has the same name as
        // the helper function and hides it.
        QCOMPARE(::ids(list), ids);
        // The limit is read from the plugin's own capabilities, so the media table and the printer
        // width are checked against each other and not against a third number.
        const double maxWidth = mEpson->capabilities(model).maxWidthMm;
        for (const MediaProfile &media : list) {
            QVERIFY(media.widthMm <= maxWidth);
            // The gap follows from the sensor: 3 mm for gap media and 0 for black-mark media. The
            // next check rules out other sensors.
            QCOMPARE(media.gapMm, media.sensor == "gap" ? 3.0 : 0.0);
            QVERIFY(media.sensor == "gap" || media.sensor == "black-mark");
            // The fanfold and visitor badge rows are named with a plain hyphen, the others with
            // the em dash. The id tells which separator to expect.
            const bool ownRow = media.id.contains("fanfold") || media.id.startsWith("visitor");
            QVERIFY2(media.name.contains(ownRow ? QString(" - ") : Dash), qPrintable(media.id));
        }
    }

    void mediaRows()
    {
        const QList<MediaProfile> narrow = mEpson->mediaProfiles("Epson ColorWorks C3500");
        const MediaProfile metallic = narrow.last();
        QCOMPARE(metallic.id, QString("metallic-gap-80"));
        QCOMPARE(metallic.name, "Metallic silver 80 mm" + Dash + "gap");
        QCOMPARE(metallic.material, QString("metallic"));
        QCOMPARE(metallic.options.value("whiteStrategy").toString(), QString("white-density-managed"));
        QCOMPARE(metallic.options.value("defaultWhiteDensityPercent"), QVariant(80));
        QCOMPARE(metallic.options.value("requiresUnderprint"), QVariant(false));
        QCOMPARE(metallic.options.value("recommendedWhiteModes").toStringList(),
                 (QStringList{"none", "underprint", "spotWhite"}));
        // Counting the keys makes sure that the four options checked above are the complete set
        // for this medium.
        QCOMPARE(metallic.options.size(), 4);
        // The first entry is plain matte paper, which must carry no white options at all.
        QVERIFY(narrow.first().options.isEmpty());
        // Index 14 is synthetic-white-gap-80 in narrowIds. Adding a medium before it means
        // changing this number as well.
        QCOMPARE(narrow.at(14).name, "White synthetic 80 mm" + Dash + "gap (CMYK+W models)");
        QCOMPARE(narrow.at(14).options.value("whiteStrategy").toString(), QString("optional-underprint"));

        const QList<MediaProfile> wide = mEpson->mediaProfiles("Epson ColorWorks C6500A");
        // Index 13 is transparent-gap-100w. Its list has no "none", so printing without white is
        // not among the recommended modes for transparent stock.
        QCOMPARE(wide.at(13).options.value("recommendedWhiteModes").toStringList(),
                 (QStringList{"underprint", "whiteOnly", "spotWhite"}));
        QCOMPARE(wide.last().options.value("whiteStrategy").toString(), QString("white-first"));
        QCOMPARE(wide.last().material, QString("vinyl-black"));

        const QList<MediaProfile> compact = mEpson->mediaProfiles("Epson ColorWorks CW-D3800u");
        // 16 narrow media without the 112 mm one, plus the three extra rows.
        QCOMPARE(compact.size(), 19);
        // First of the extra rows, directly after the shared media at 0 to 15.
        const MediaProfile fanfold = compact.at(16);
        QCOMPARE(fanfold.name, QString("Matte paper 102 mm - fanfold"));
        QCOMPARE(fanfold.widthMm, 102.0);
        QCOMPARE(fanfold.options.value("feed").toString(), QString("fanfold"));
        QCOMPARE(fanfold.options.value("escLabelRecommended"), QVariant(true));
        QCOMPARE(compact.at(17).options.value("workflow").toString(), QString("shipping-label"));
        QCOMPARE(compact.at(18).options.value("feed").toString(), QString("roll"));
        QCOMPARE(compact.at(18).options.value("workflow").toString(), QString("visitor-badge"));
        QCOMPARE(compact.at(18).material, QString("badge-paper"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, as done below.
ORVO_TEST_MAIN(TestPrinterEpsonColorWorks)
#include "tst_printer_epson_colorworks.moc"
