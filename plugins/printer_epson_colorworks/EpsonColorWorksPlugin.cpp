/*
 * Describes the Epson ColorWorks label printers to the application: which models exist, what each
 * can do, its default profile and the media that fit it. Everything is fixed data chosen by the
 * exact model name; no printer is contacted and no state is kept between calls. capabilities is
 * the base for the rest: defaultProfile takes the colour mode and the cutter from it, and
 * mediaProfiles uses its maximum width to filter a media table. An unknown model yields a
 * default-constructed or empty result, not an error.
 */
#include "plugins/printer_epson_colorworks/EpsonColorWorksPlugin.h"

using namespace orvo::plugins;

namespace {

// These full names are the keys for every lookup here. A new model needs more than an entry in
// this list: without a branch of its own, capabilities treats it as a C7500, while defaultProfile
// gives it 720 dpi and mediaProfiles the narrow table.
const QStringList kAllModels = {
    QStringLiteral("Epson ColorWorks C3500"), QStringLiteral("Epson ColorWorks CW-D3800e"),
    QStringLiteral("Epson ColorWorks CW-D3800u"), QStringLiteral("Epson ColorWorks C4000"),
    QStringLiteral("Epson ColorWorks C6000"), QStringLiteral("Epson ColorWorks C6000A"),
    QStringLiteral("Epson ColorWorks C6500"), QStringLiteral("Epson ColorWorks C6500A"),
    QStringLiteral("Epson ColorWorks C7500"), QStringLiteral("Epson ColorWorks C7500G"),
};

// Published in the options of both capabilities and defaultProfile, so the two name the same
// fallback backend.
const QString DriverBackend = QStringLiteral("com.orvo.print.qt");

// The match is exact and case-sensitive, so "epson colorworks c3500" is not supported.
bool supportsModel(const QString &model)
{
    return kAllModels.contains(model);
}

// Compares the whole name, so the suffix "C7500" does not match the C7500G.
bool isModel(const QString &model, const char *suffix)
{
    return model == QLatin1String("Epson ColorWorks ") + QLatin1String(suffix);
}

bool isCompactDesktop(const QString &model)
{
    return isModel(model, "CW-D3800e") || isModel(model, "CW-D3800u");
}

// Decides both the capabilities branch and the media table, so a model added here gets the 203 mm
// limit together with the wide media.
bool isWideModel(const QString &model)
{
    return isModel(model, "C6000") || isModel(model, "C6000A") || isModel(model, "C6500")
        || isModel(model, "C6500A");
}

// Shared by the models that report a white channel, the C4000 and the C7500G.
QStringList whiteModes()
{
    return {QStringLiteral("none"), QStringLiteral("underprint"), QStringLiteral("overprint"),
            QStringLiteral("whiteOnly"), QStringLiteral("spotWhite")};
}

QStringList usbEthernet()
{
    return {QStringLiteral("USB"), QStringLiteral("Ethernet")};
}

// Anything other than the CW-D3800e is reported as North America, so the answer has meaning only
// for the two CW-D3800 models; both callers check for these first.
QString regionOf(const QString &model)
{
    return isModel(model, "CW-D3800e") ? QStringLiteral("Europe") : QStringLiteral("North America");
}

// ---- media -----------------------------------------------------------------

MediaProfile media(const QString &id, const QString &name, const QString &material, const QString &sensor,
                   double width, double gap, const QVariantMap &options = {})
{
    MediaProfile row;
    row.id = id;
    row.name = name;
    row.material = material;
    row.sensor = sensor;
    row.widthMm = width;
    row.gapMm = gap;
    row.options = options;
    return row;
}

// Builds the advice on white ink that a media row carries in its options. Rows without these keys
// give no such advice, so readers must allow for their absence.
QVariantMap whiteOpts(const QString &strategy, int densityPercent, bool requiresUnderprint,
                      const QStringList &recommendedModes)
{
    QVariantMap options;
    options.insert(QStringLiteral("whiteStrategy"), strategy);
    options.insert(QStringLiteral("defaultWhiteDensityPercent"), densityPercent);
    options.insert(QStringLiteral("requiresUnderprint"), requiresUnderprint);
    options.insert(QStringLiteral("recommendedWhiteModes"), recommendedModes);
    return options;
}

// "none" is missing from the recommended modes, in keeping with the required underprint.
QVariantMap underprintRequired()
{
    return whiteOpts(QStringLiteral("underprint-required"), 100, true,
                     {QStringLiteral("underprint"), QStringLiteral("whiteOnly"), QStringLiteral("spotWhite")});
}

// White is optional here: "none" is recommended as well, and the default density is 80 percent
// instead of 100.
QVariantMap whiteDensityManaged()
{
    return whiteOpts(QStringLiteral("white-density-managed"), 80, false,
                     {QStringLiteral("none"), QStringLiteral("underprint"), QStringLiteral("spotWhite")});
}

// Has the same density, requirement and modes as underprintRequired; only the strategy name
// differs.
QVariantMap whiteFirst()
{
    return whiteOpts(QStringLiteral("white-first"), 100, true,
                     {QStringLiteral("underprint"), QStringLiteral("whiteOnly"), QStringLiteral("spotWhite")});
}

// Recommends the same modes as whiteDensityManaged, but starts from a lower density of 70 percent.
QVariantMap optionalUnderprint()
{
    return whiteOpts(QStringLiteral("optional-underprint"), 70, false,
                     {QStringLiteral("none"), QStringLiteral("underprint"), QStringLiteral("spotWhite")});
}

// Must stay equal to the sensor names listed in mediaSensors by capabilities, otherwise a row
// names a sensor its printer does not report.
const QString Gap = QStringLiteral("gap");
// Rows with this sensor carry a gap of 0.0, since the mark and not a gap separates the labels.
const QString Mark = QStringLiteral("black-mark");

// Media for the C6000 and C6500 families. The widest rows are 203 mm, exactly the limit of these
// models, so the width filter in mediaProfiles keeps the whole table. The ids end in "w", which
// keeps them distinct from the narrow rows of the same material and width.
QList<MediaProfile> wideMedia()
{
    return {
        media(QStringLiteral("paper-matte-gap-100w"), QStringLiteral("Matte paper 100 mm — gap"),
              QStringLiteral("paper"), Gap, 100.0, 3.0),
        media(QStringLiteral("paper-matte-gap-150w"), QStringLiteral("Matte paper 150 mm — gap"),
              QStringLiteral("paper"), Gap, 150.0, 3.0),
        media(QStringLiteral("paper-matte-gap-203w"), QStringLiteral("Matte paper 203 mm — gap"),
              QStringLiteral("paper"), Gap, 203.0, 3.0),
        media(QStringLiteral("paper-gloss-gap-100w"), QStringLiteral("Gloss paper 100 mm — gap"),
              QStringLiteral("paper-gloss"), Gap, 100.0, 3.0),
        media(QStringLiteral("paper-gloss-gap-150w"), QStringLiteral("Gloss paper 150 mm — gap"),
              QStringLiteral("paper-gloss"), Gap, 150.0, 3.0),
        media(QStringLiteral("paper-gloss-gap-203w"), QStringLiteral("Gloss paper 203 mm — gap"),
              QStringLiteral("paper-gloss"), Gap, 203.0, 3.0),
        media(QStringLiteral("pp-matte-gap-100w"), QStringLiteral("PP matte 100 mm — gap"),
              QStringLiteral("polypropylene"), Gap, 100.0, 3.0),
        media(QStringLiteral("pp-matte-gap-150w"), QStringLiteral("PP matte 150 mm — gap"),
              QStringLiteral("polypropylene"), Gap, 150.0, 3.0),
        media(QStringLiteral("pp-matte-gap-203w"), QStringLiteral("PP matte 203 mm — gap"),
              QStringLiteral("polypropylene"), Gap, 203.0, 3.0),
        media(QStringLiteral("pp-gloss-gap-100w"), QStringLiteral("PP gloss 100 mm — gap"),
              QStringLiteral("polypropylene-gloss"), Gap, 100.0, 3.0),
        media(QStringLiteral("pp-gloss-gap-203w"), QStringLiteral("PP gloss 203 mm — gap"),
              QStringLiteral("polypropylene-gloss"), Gap, 203.0, 3.0),
        media(QStringLiteral("polyester-matte-mark-150w"), QStringLiteral("Polyester matte 150 mm — black mark"),
              QStringLiteral("polyester"), Mark, 150.0, 0.0),
        media(QStringLiteral("polyester-matte-mark-203w"), QStringLiteral("Polyester matte 203 mm — black mark"),
              QStringLiteral("polyester"), Mark, 203.0, 0.0),
        media(QStringLiteral("transparent-gap-100w"), QStringLiteral("Transparent 100 mm — gap"),
              QStringLiteral("transparent"), Gap, 100.0, 3.0, underprintRequired()),
        media(QStringLiteral("transparent-gap-150w"), QStringLiteral("Transparent 150 mm — gap"),
              QStringLiteral("transparent"), Gap, 150.0, 3.0, underprintRequired()),
        media(QStringLiteral("metallic-gap-100w"), QStringLiteral("Metallic 100 mm — gap"),
              QStringLiteral("metallic"), Gap, 100.0, 3.0, whiteDensityManaged()),
        media(QStringLiteral("metallic-gap-150w"), QStringLiteral("Metallic 150 mm — gap"),
              QStringLiteral("metallic"), Gap, 150.0, 3.0, whiteDensityManaged()),
        media(QStringLiteral("black-vinyl-mark-100w"), QStringLiteral("Black vinyl 100 mm — black mark"),
              QStringLiteral("vinyl-black"), Mark, 100.0, 0.0, whiteFirst()),
    };
}

// Serves the C3500, C4000, C7500 and C7500G directly and is also the base of the CW-D3800 table.
// It may hold rows too wide for some of these models, because mediaProfiles filters afterwards:
// the 112 mm paper stays for the C3500 but goes for the C7500.
QList<MediaProfile> narrowMedia()
{
    return {
        media(QStringLiteral("paper-matte-gap-60"), QStringLiteral("Matte paper 60 mm — gap"),
              QStringLiteral("paper"), Gap, 60.0, 3.0),
        media(QStringLiteral("paper-matte-gap-80"), QStringLiteral("Matte paper 80 mm — gap"),
              QStringLiteral("paper"), Gap, 80.0, 3.0),
        media(QStringLiteral("paper-matte-gap-100"), QStringLiteral("Matte paper 100 mm — gap"),
              QStringLiteral("paper"), Gap, 100.0, 3.0),
        media(QStringLiteral("paper-matte-gap-112"), QStringLiteral("Matte paper 112 mm — gap"),
              QStringLiteral("paper"), Gap, 112.0, 3.0),
        media(QStringLiteral("paper-gloss-gap-80"), QStringLiteral("Gloss paper 80 mm — gap"),
              QStringLiteral("paper-gloss"), Gap, 80.0, 3.0),
        media(QStringLiteral("paper-gloss-gap-100"), QStringLiteral("Gloss paper 100 mm — gap"),
              QStringLiteral("paper-gloss"), Gap, 100.0, 3.0),
        media(QStringLiteral("pp-matte-gap-80"), QStringLiteral("PP matte 80 mm — gap"),
              QStringLiteral("polypropylene"), Gap, 80.0, 3.0),
        media(QStringLiteral("pp-matte-gap-100"), QStringLiteral("PP matte 100 mm — gap"),
              QStringLiteral("polypropylene"), Gap, 100.0, 3.0),
        media(QStringLiteral("pp-gloss-gap-80"), QStringLiteral("PP gloss 80 mm — gap"),
              QStringLiteral("polypropylene-gloss"), Gap, 80.0, 3.0),
        media(QStringLiteral("pp-gloss-gap-100"), QStringLiteral("PP gloss 100 mm — gap"),
              QStringLiteral("polypropylene-gloss"), Gap, 100.0, 3.0),
        media(QStringLiteral("polyester-matte-mark-80"), QStringLiteral("Polyester matte 80 mm — black mark"),
              QStringLiteral("polyester"), Mark, 80.0, 0.0),
        media(QStringLiteral("polyester-gloss-mark-80"), QStringLiteral("Polyester gloss 80 mm — black mark"),
              QStringLiteral("polyester-gloss"), Mark, 80.0, 0.0),
        media(QStringLiteral("transparent-gap-80"), QStringLiteral("Transparent polyester 80 mm — gap"),
              QStringLiteral("transparent"), Gap, 80.0, 3.0, underprintRequired()),
        media(QStringLiteral("transparent-mark-80"), QStringLiteral("Transparent polyester 80 mm — black mark"),
              QStringLiteral("transparent"), Mark, 80.0, 0.0, underprintRequired()),
        media(QStringLiteral("synthetic-white-gap-80"),
              QStringLiteral("White synthetic 80 mm — gap (CMYK+W models)"), QStringLiteral("synthetic-white"), Gap,
              80.0, 3.0, optionalUnderprint()),
        media(QStringLiteral("black-vinyl-mark-80"),
              QStringLiteral("Black vinyl 80 mm — black mark (CMYK+W models)"), QStringLiteral("vinyl-black"),
              Mark, 80.0, 0.0, whiteFirst()),
        media(QStringLiteral("metallic-gap-80"), QStringLiteral("Metallic silver 80 mm — gap"),
              QStringLiteral("metallic"), Gap, 80.0, 3.0, whiteDensityManaged()),
    };
}

// Takes the narrow rows that fit and appends three of its own, two fanfold and one roll.
QList<MediaProfile> compactD3800Media()
{
    QList<MediaProfile> rows;
    const QList<MediaProfile> narrow = narrowMedia();
    for (const MediaProfile &row : narrow) {
        // Of the narrow rows only the 112 mm paper is dropped here. The exact limit of 107.95 mm
        // is applied later by mediaProfiles, and the 102 mm rows added below stay under it.
        if (row.widthMm <= 108.0)
            rows << row;
    }
    QVariantMap fanfold;
    fanfold.insert(QStringLiteral("feed"), QStringLiteral("fanfold"));
    // A copy, so it keeps feed=fanfold while its extra key stays out of the shipping row, which
    // starts from the same map.
    QVariantMap escLabel = fanfold;
    escLabel.insert(QStringLiteral("escLabelRecommended"), true);
    QVariantMap shipping = fanfold;
    shipping.insert(QStringLiteral("workflow"), QStringLiteral("shipping-label"));
    // Starts empty and not from fanfold, because the badge is fed from a roll.
    QVariantMap badge;
    badge.insert(QStringLiteral("feed"), QStringLiteral("roll"));
    badge.insert(QStringLiteral("workflow"), QStringLiteral("visitor-badge"));
    rows << media(QStringLiteral("paper-matte-fanfold-102"), QStringLiteral("Matte paper 102 mm - fanfold"),
                  QStringLiteral("paper"), Gap, 102.0, 3.0, escLabel);
    rows << media(QStringLiteral("shipping-label-fanfold-102"), QStringLiteral("Shipping label 102 mm - fanfold"),
                  QStringLiteral("paper"), Gap, 102.0, 3.0, shipping);
    rows << media(QStringLiteral("visitor-badge-roll-80"), QStringLiteral("Visitor badge 80 mm - roll"),
                  QStringLiteral("badge-paper"), Gap, 80.0, 3.0, badge);
    return rows;
}

} // namespace

QStringList EpsonColorWorksPlugin::printerModels() const
{
    return kAllModels;
}

// Fills in what all models share, then lets one branch per model family add the rest. Keys that do
// not apply are left out instead of being set to false or zero, so callers must supply a default
// when they read them.
PrinterCapabilities EpsonColorWorksPlugin::capabilities(const QString &printerModel) const
{
    PrinterCapabilities caps;
    // The caller can recognise an unsupported model by its empty printerModel, which is set only
    // after this check.
    if (!supportsModel(printerModel))
        return caps;
    caps.printerModel = printerModel;
    caps.printerClass = QStringLiteral("roll-label");
    caps.mediaSensors = {QStringLiteral("gap"), QStringLiteral("black-mark"), QStringLiteral("continuous")};
    caps.rollFed = true;
    caps.maxLabelLengthMm = 10000.0;
    // A reference into caps, so the inserts below change the returned object directly.
    QVariantMap &o = caps.options;
    o.insert(QStringLiteral("officialDriverFallbackSupported"), true);
    o.insert(QStringLiteral("officialDriverFallbackBackend"), DriverBackend);
    o.insert(QStringLiteral("vendor"), QStringLiteral("Epson"));
    o.insert(QStringLiteral("series"), QStringLiteral("ColorWorks"));

    const QString pigment = QStringLiteral("pigment");
    if (isModel(printerModel, "C3500")) {
        caps.resolutions = {360, 720};
        caps.colorModes = {QStringLiteral("CMYK")};
        caps.maxWidthMm = 112.0;
        o.insert(QStringLiteral("inkType"), QStringLiteral("dye"));
        o.insert(QStringLiteral("maxSpeedMmS"), 65);
        o.insert(QStringLiteral("connectivity"), usbEthernet());
    } else if (isCompactDesktop(printerModel)) {
        // This branch sets no maxSpeedMmS, unlike the other ones.
        caps.resolutions = {600, 1200};
        caps.colorModes = {QStringLiteral("CMYK")};
        caps.maxWidthMm = 107.95;
        o.insert(QStringLiteral("inkType"), QStringLiteral("dye"));
        o.insert(QStringLiteral("compactDesktop"), true);
        o.insert(QStringLiteral("shortRunTarget"), true);
        o.insert(QStringLiteral("escLabelEmulation"), true);
        o.insert(QStringLiteral("mediaFeed"), QStringList{QStringLiteral("roll"), QStringLiteral("fanfold")});
        o.insert(QStringLiteral("cartridgeVolumeMl"), 50);
        o.insert(QStringLiteral("region"), regionOf(printerModel));
        o.insert(QStringLiteral("connectivity"),
                 QStringList{QStringLiteral("USB"), QStringLiteral("Ethernet"), QStringLiteral("optional Wi-Fi")});
    } else if (isModel(printerModel, "C4000")) {
        caps.resolutions = {360, 720};
        // The order counts: defaultProfile takes the second mode when there is one, so the C4000
        // starts in CMYK+W.
        caps.colorModes = {QStringLiteral("CMYK"), QStringLiteral("CMYK+W")};
        caps.whiteChannel = true;
        caps.whiteModes = whiteModes();
        caps.maxWidthMm = 112.0;
        o.insert(QStringLiteral("inkType"), pigment);
        o.insert(QStringLiteral("maxSpeedMmS"), 70);
        o.insert(QStringLiteral("connectivity"), usbEthernet());
    } else if (isWideModel(printerModel)) {
        // Testing the last letter is enough because only C6000, C6000A, C6500 and C6500A reach
        // this branch.
        const bool extended = printerModel.endsWith(QLatin1Char('A'));
        // Matches C6500 and C6500A, so the cutter and the extended gamut are independent: the
        // C6500A has both, the C6000 neither.
        const bool cutter = printerModel.contains(QLatin1String("C6500"));
        caps.resolutions = extended ? QList<int>{360, 720, 1440} : QList<int>{360, 720};
        caps.colorModes = {QStringLiteral("CMYK")};
        // Appended after CMYK, which makes the extended gamut the default colour mode of the A
        // models.
        if (extended)
            caps.colorModes << QStringLiteral("CMYK+ExtGamut");
        caps.maxWidthMm = 203.0;
        o.insert(QStringLiteral("inkType"), pigment);
        if (extended)
            o.insert(QStringLiteral("extendedGamut"), true);
        if (cutter)
            o.insert(QStringLiteral("autoCutter"), true);
        o.insert(QStringLiteral("maxSpeedMmS"), 103);
        o.insert(QStringLiteral("connectivity"), usbEthernet());
    } else {
        // C7500 and C7500G.
        caps.resolutions = {600};
        caps.colorModes = {QStringLiteral("CMYK")};
        // Only the G model gets white, and the colour mode, the flag and the list of modes are set
        // together so that they agree.
        if (isModel(printerModel, "C7500G")) {
            caps.colorModes << QStringLiteral("CMYK+W");
            caps.whiteChannel = true;
            caps.whiteModes = whiteModes();
        }
        caps.maxWidthMm = 108.0;
        o.insert(QStringLiteral("inkType"), pigment);
        o.insert(QStringLiteral("maxSpeedMmS"), 298);
        o.insert(QStringLiteral("highSpeed"), true);
        o.insert(QStringLiteral("connectivity"), usbEthernet());
    }
    return caps;
}

// Derives a ready-to-use profile from the model name and its capabilities. For an unsupported
// model the profile comes back as constructed, without an id.
PrinterProfile EpsonColorWorksPlugin::defaultProfile(const QString &printerModel) const
{
    PrinterProfile profile;
    if (!supportsModel(printerModel))
        return profile;
    // "Epson ColorWorks CW-D3800e" becomes "cw-d3800e" and the id "epson-cw-d3800e-default".
    // Lower-casing has to come first, because the prefix removed next is written in lower case and
    // the match is case-sensitive.
    QString token = printerModel.toLower();
    token.remove(QStringLiteral("epson colorworks "));
    token.replace(QLatin1Char(' '), QLatin1Char('-'));
    profile.id = QStringLiteral("epson-%1-default").arg(token);
    profile.name = printerModel + QStringLiteral(" — Default");
    profile.printerModel = printerModel;

    const PrinterCapabilities caps = capabilities(printerModel);
    // The chosen value has to be among the resolutions that capabilities reports for the model:
    // 1200 from {600, 1200}, 600 as the only one of the C7500 pair, and 720 for the others. The A
    // models stay at 720 although they also offer 1440.
    if (isCompactDesktop(printerModel))
        profile.defaultDpi = 1200;
    else if (isModel(printerModel, "C7500") || isModel(printerModel, "C7500G"))
        profile.defaultDpi = 600;
    else
        profile.defaultDpi = 720;
    // Index 1 is the second mode. A model with a single mode has no such entry and falls back to
    // CMYK.
    profile.defaultColorMode = caps.colorModes.value(1, QStringLiteral("CMYK"));

    QVariantMap &o = profile.options;
    // Written for every supported model, true or false, while the capabilities carry the key only
    // when a cutter is present.
    o.insert(QStringLiteral("autoCutter"), caps.options.value(QStringLiteral("autoCutter"), false).toBool());
    o.insert(QStringLiteral("vendor"), QStringLiteral("Epson"));
    o.insert(QStringLiteral("rollFed"), true);
    o.insert(QStringLiteral("officialDriverFallbackSupported"), true);
    o.insert(QStringLiteral("officialDriverFallbackBackend"), DriverBackend);
    o.insert(QStringLiteral("officialDriverFallbackMode"), QStringLiteral("driver-managed"));
    // Repeats values set in capabilities instead of copying them from there, so a change to either
    // place has to be made in both.
    if (isCompactDesktop(printerModel)) {
        o.insert(QStringLiteral("escLabelEmulation"), true);
        o.insert(QStringLiteral("mediaFeed"), QStringList{QStringLiteral("roll"), QStringLiteral("fanfold")});
        o.insert(QStringLiteral("shortRunTarget"), true);
        o.insert(QStringLiteral("region"), regionOf(printerModel));
    }
    return profile;
}

// Picks the table of the model's family, then narrows it to the printer's width; the order of the
// table is kept.
QList<MediaProfile> EpsonColorWorksPlugin::mediaProfiles(const QString &printerModel) const
{
    if (!supportsModel(printerModel))
        return {};
    QList<MediaProfile> table;
    if (isWideModel(printerModel))
        table = wideMedia();
    else if (isCompactDesktop(printerModel))
        table = compactD3800Media();
    else
        table = narrowMedia();

    // Media wider than the printer takes are never offered for it.
    const double maxWidth = capabilities(printerModel).maxWidthMm;
    QList<MediaProfile> offered;
    // as_const keeps the loop from detaching the shared list, which would copy it for nothing.
    for (const MediaProfile &row : std::as_const(table)) {
        // The limit itself still fits: 112 mm paper passes for a C4000 with 112.0, but not for a
        // C7500 with 108.0.
        if (row.widthMm <= maxWidth)
            offered << row;
    }
    return offered;
}
