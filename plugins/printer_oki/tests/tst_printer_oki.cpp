/*
 * Exercises an OKI printer profile plugin through its interface and compares the model list,
 * capabilities, default profiles and media with literal expected values, so a change to the
 * plugin's tables needs a matching change here. initTestCase loads the plugin once and all later
 * slots share that instance. Qt Test runs a slot once per row of the slot with the same name plus
 * _data. Slots that need media files write them to a user or a program folder before calling
 * mediaProfiles, and cleanup removes both folders afterwards, so no test sees another's files.
 */
#include "plugins/printer_oki/tests/DevicePluginHarness.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Keeps the list order and any duplicates, so a single comparison of the result checks content,
// order and count together.
QStringList ids(const QList<MediaProfile> &list)
{
    QStringList result;
    for (const MediaProfile &media : list)
        result << media.id;
    return result;
}

// The first match wins. An unknown id gives a default-constructed profile, so a missing entry
// shows up as a failed field comparison in the caller. Returning by value lets callers pass a
// temporary list.
MediaProfile mediaById(const QList<MediaProfile> &list, const QString &id)
{
    for (const MediaProfile &media : list) {
        if (media.id == id)
            return media;
    }
    return {};
}

// The folder is created first because QFile does not create missing directories and cleanup
// removes them between tests. The file is closed when it goes out of scope on return, so the
// plugin can read the complete content straight afterwards.
bool writeJson(const QString &path, const QJsonDocument &document)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(document.toJson()) > 0;
}

// Writes bytes unchecked, which allows content that QJsonDocument could not produce, such as
// broken JSON.
bool writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Gives only the two keys that the accepted media files here have in common; callers insert
// further keys for the case they test.
QJsonObject mediaObject(const QString &id, const QString &name)
{
    QJsonObject object;
    object.insert("id", id);
    object.insert("name", name);
    return object;
}

} // namespace

class TestPrinterOki : public QObject
{
    Q_OBJECT

    LineContext mContext;
    // Owned here: created in initTestCase and deleted in cleanupTestCase.
    DevicePlugins *mPlugins = nullptr;
    // Obtained from mPlugins and not deleted here, so it must not be used after cleanupTestCase.
    IPrinterProfilePlugin *mOki = nullptr;
    QString mUserMediaDir;
    QString mProgramMediaDir;

private slots:
    // Qt Test skips the test slots when a check in here fails, which is why they use mOki without
    // testing it for null.
    void initTestCase()
    {
        mPlugins = new DevicePlugins(&mContext);
        mOki = mPlugins->kind<IPrinterProfilePlugin>("com.orvo.plugins.printer.oki");
        QVERIFY2(mOki, qPrintable(mPlugins->stateText("com.orvo.plugins.printer.oki")));
        mUserMediaDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/oki-media";
        mProgramMediaDir = QCoreApplication::applicationDirPath() + "/OKI Media Profiles";
        // cleanup deletes this folder recursively, and it lies next to the test binary. Refusing
        // to start when it already exists protects real content there and keeps its media out of
        // the expected lists.
        QVERIFY(!QFileInfo::exists(mProgramMediaDir));
    }

    // Runs after each test function and after each data row, also when one fails. Removing a
    // folder that was never created is harmless, so slots without files need no special case.
    void cleanup()
    {
        QDir(mUserMediaDir).removeRecursively();
        QDir(mProgramMediaDir).removeRecursively();
    }

    // Also runs when initTestCase failed; deleting a null pointer does nothing.
    void cleanupTestCase() { delete mPlugins; }

    void models()
    {
        const QStringList models = mOki->printerModels();
        // The order of the models is part of the check. The extra parentheses keep the
        // preprocessor from taking the commas inside the braces as separators of macro arguments.
        QCOMPARE(models, (QStringList{"OKI Pro1040", "OKI Pro1050", "OKI Pro330", "OKI Pro9541", "OKI Pro9542",
                                      "OKI Pro8432", "OKI PLAVI ES9542R", "OKI C651", "OKI C844",
                                      "OKI CMYK Sheet"}));
    }

    // Model names must match exactly: neither case nor surrounding blanks are forgiven. The
    // "models" key in media files is looser and does ignore case, as mediaFileModels shows.
    void unknownModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("lower case") << "oki pro1050";
        QTest::newRow("blank around") << " OKI Pro1050 ";
        QTest::newRow("empty") << "";
        QTest::newRow("other maker") << "Epson ColorWorks C3500";
    }

    // An unknown model gives empty results instead of an error. Callers must look at printerModel
    // or id to notice it, because defaultDpi is 600 even in the empty profile.
    void unknownModels()
    {
        QFETCH(QString, model);
        const PrinterCapabilities caps = mOki->capabilities(model);
        QVERIFY(caps.printerModel.isEmpty());
        QVERIFY(caps.printerClass.isEmpty());
        QVERIFY(caps.options.isEmpty());
        QCOMPARE(caps.maxWidthMm, 0.0);
        const PrinterProfile profile = mOki->defaultProfile(model);
        QVERIFY(profile.id.isEmpty());
        QCOMPARE(profile.defaultDpi, 600);
        QVERIFY(profile.options.isEmpty());
        QVERIFY(mOki->mediaProfiles(model).isEmpty());
    }

    // An empty processColors list stands for a model without that option, since a missing key also
    // reads as an empty list.
    void rollCapabilities_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("colorModes");
        QTest::addColumn<bool>("white");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("processColors");

        QTest::newRow("Pro1040") << "OKI Pro1040" << QStringList{"CMYK"} << false << 125.0 << 1300.0
                                 << "OKI Pro10xx" << QStringList();
        QTest::newRow("Pro1050") << "OKI Pro1050" << QStringList{"CMYK", "CMYK+W"} << true << 125.0 << 1300.0
                                 << "OKI Pro10xx" << QStringList();
        QTest::newRow("Pro330") << "OKI Pro330" << QStringList{"CMY"} << false << 330.0 << 1200.0 << "OKI Pro330"
                                << QStringList{"C", "M", "Y"};
        // White takes the place of black in "CMYW", so the process colors are C, M, Y and W.
        // "CMYK+W" in the neighbouring rows adds white to the four colors.
        QTest::newRow("Pro8432") << "OKI Pro8432" << QStringList{"CMYK", "CMYW"} << true << 297.0 << 1200.0
                                 << "OKI Pro8432" << QStringList{"C", "M", "Y", "W"};
        QTest::newRow("Pro9541") << "OKI Pro9541" << QStringList{"CMYK", "CMYK+W"} << true << 330.0 << 1200.0
                                 << "OKI Pro95xx" << QStringList();
        QTest::newRow("PLAVI") << "OKI PLAVI ES9542R" << QStringList{"CMYK", "CMYK+W"} << true << 330.0 << 1200.0
                               << "PLAVI ES9542R" << QStringList();
    }

    void rollCapabilities()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, colorModes);
        QFETCH(bool, white);
        QFETCH(double, width);
        QFETCH(double, length);
        QFETCH(QString, family);
        QFETCH(QStringList, processColors);

        const PrinterCapabilities caps = mOki->capabilities(model);
        QCOMPARE(caps.printerModel, model);
        QCOMPARE(caps.printerClass, QString("roll-label"));
        QCOMPARE(caps.resolutions, QList<int>{600});
        QCOMPARE(caps.colorModes, colorModes);
        QCOMPARE(caps.whiteChannel, white);
        const QStringList whiteModes = {"none", "underprint", "overprint", "whiteOnly", "spotWhite", "autoWhite"};
        // White modes are all or nothing: a model with a white channel offers these six in this
        // order, one without offers an empty list.
        QCOMPARE(caps.whiteModes, white ? whiteModes : QStringList());
        QCOMPARE(caps.maxWidthMm, width);
        QCOMPARE(caps.maxLabelLengthMm, length);
        QCOMPARE(caps.mediaSensors, (QStringList{"gap", "black-mark", "continuous"}));
        QVERIFY(caps.rollFed);
        const QVariantMap &o = caps.options;
        QCOMPARE(o.value("printerFamily").toString(), family);
        QCOMPARE(o.value("processColors").toStringList(), processColors);
        // The key is present only for the Pro10xx family and absent, not false, for the others.
        QCOMPARE(o.contains("shortRunOptimized"), family == "OKI Pro10xx");
        // Comparing with a QVariant also catches a missing key, because an invalid QVariant equals
        // neither true nor false. toBool() would turn a missing key into false.
        QCOMPARE(o.value("ripRecommended"), QVariant(true));
        QCOMPARE(o.value("officialDriverFallbackSupported"), QVariant(true));
        QCOMPARE(o.value("officialDriverFallbackBackend").toString(), QString("com.orvo.print.qt"));
        QCOMPARE(o.value("officialDriverFallbackPurpose").toString(),
                 QString("CMYK and basic driver-managed white output"));
        QCOMPARE(o.value("officialDriverFallbackLimitations").toStringList().size(), 3);
        QCOMPARE(o.value("officialDriverFallbackLimitations").toStringList().at(0),
                 QString("Advanced object-level white separation requires ORVO RIP."));
        // Roll models must not carry these keys at all. Roll feeding is reported by the rollFed
        // member of the capabilities, while the options of a default profile do hold a "rollFed"
        // key. The key doubles as the failure message, so the log names the offender.
        for (const char *key : {"sheetFed", "rollFed", "feedSources", "pageFormats", "whiteWorkflowSupported"})
            QVERIFY2(!o.contains(key), key);
    }

    void sheetCapabilities()
    {
        const PrinterCapabilities c844 = mOki->capabilities("OKI C844");
        PrinterCapabilities c651 = mOki->capabilities("OKI C651");
        QCOMPARE(c844.printerClass, QString("sheet-fed"));
        QCOMPARE(c844.resolutions, (QList<int>{600, 1200}));
        QCOMPARE(c844.colorModes, QStringList{"CMYK"});
        QVERIFY(!c844.whiteChannel);
        QVERIFY(c844.mediaSensors.isEmpty());
        QVERIFY(!c844.rollFed);
        QCOMPARE(c844.maxWidthMm, 320.0);
        QCOMPARE(c844.maxLabelLengthMm, 457.0);
        QCOMPARE(c844.options.value("pageFormats").toStringList(),
                 (QStringList{"A6", "A5", "A4", "A3", "SRA3", "custom-sheet"}));
        QCOMPARE(c844.options.value("feedSources").toStringList(),
                 (QStringList{"tray1", "tray2", "multipurpose", "bypass"}));
        QCOMPARE(c844.options.value("printerFamily").toString(), QString("OKI CMYK Sheet"));
        QCOMPARE(c844.options.value("sheetFed"), QVariant(true));
        QCOMPARE(c844.options.value("customOkiMediaTypesRequired"), QVariant(true));
        QVERIFY(!c844.options.contains("officialDriverFallbackLimitations"));
        // The total catches keys that are added or dropped without being checked by name above.
        QCOMPARE(c844.options.size(), 13);
        // The two sheet models differ only in the model name.
        QCOMPARE(c651.printerModel, QString("OKI C651"));
        c651.printerModel = c844.printerModel;
        // Equal options mean that the C651 also reports A3, SRA3 and tray2 here. Its narrower
        // limits appear only in its media profiles, see sheetRows.
        QCOMPARE(c651.options, c844.options);
        QCOMPARE(c651.colorModes, c844.colorModes);
        QCOMPARE(c651.maxWidthMm, c844.maxWidthMm);
    }

    // The ids follow from the model names by lower casing and turning blanks into hyphens: "OKI
    // PLAVI ES9542R" becomes "oki-plavi-es9542r". The color mode is the last one in the model's
    // capabilities, so Pro9541 with "CMYK" and "CMYK+W" starts in "CMYK+W".
    void defaultProfiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("colorMode");
        QTest::addColumn<bool>("white");
        QTest::addColumn<bool>("sheet");

        QTest::newRow("Pro1040") << "OKI Pro1040" << "oki-pro1040" << "CMYK" << false << false;
        QTest::newRow("Pro9541") << "OKI Pro9541" << "oki-pro9541" << "CMYK+W" << true << false;
        QTest::newRow("Pro330") << "OKI Pro330" << "oki-pro330" << "CMY" << false << false;
        QTest::newRow("Pro8432") << "OKI Pro8432" << "oki-pro8432" << "CMYW" << true << false;
        QTest::newRow("PLAVI") << "OKI PLAVI ES9542R" << "oki-plavi-es9542r" << "CMYK+W" << true << false;
        QTest::newRow("sheet") << "OKI CMYK Sheet" << "oki-cmyk-sheet" << "CMYK" << false << true;
    }

    void defaultProfiles()
    {
        QFETCH(QString, model);
        QFETCH(QString, id);
        QFETCH(QString, colorMode);
        QFETCH(bool, white);
        QFETCH(bool, sheet);

        const PrinterProfile profile = mOki->defaultProfile(model);
        QCOMPARE(profile.id, id);
        QCOMPARE(profile.name, model + " Default");
        QCOMPARE(profile.printerModel, model);
        QCOMPARE(profile.defaultDpi, 600);
        QCOMPARE(profile.defaultColorMode, colorMode);
        const QVariantMap &o = profile.options;
        QCOMPARE(o.value("ripRequired"), QVariant(false));
        // The sheet flag alone decides this value, rollFed and the fallback mode. ripRequired
        // stays false for both kinds.
        QCOMPARE(o.value("ripRecommended"), QVariant(!sheet));
        QCOMPARE(o.value("whiteChannel"), QVariant(white));
        QCOMPARE(o.value("rollFed"), QVariant(!sheet));
        QCOMPARE(o.value("shortRunTargetMaxLabels"), QVariant(5000));
        QCOMPARE(o.value("officialDriverFallbackMode").toString(),
                 QString(sheet ? "driver-managed-cmyk-sheet" : "driver-managed"));
        QCOMPARE(o.contains("sheetFed"), sheet);
        // For roll models a missing key reads as an empty string, so these three checks cover both
        // kinds of printer without a branch.
        QCOMPARE(o.value("feedSource").toString(), QString(sheet ? "multipurpose" : ""));
        QCOMPARE(o.value("pageFormat").toString(), QString(sheet ? "A4" : ""));
        QCOMPARE(o.value("mediaType").toString(), QString(sheet ? "OKI custom media" : ""));
        // The sheet profile has four keys more than a roll profile, which fits sheetFed,
        // feedSource, pageFormat and mediaType.
        QCOMPARE(o.size(), sheet ? 12 : 8);
    }

    // Models share one of two media lists and differ in the white strategy of an entry. Strategies
    // belong to ids by position: index 3 of setA is "transparent-mark-100", which is
    // "driver-cmyk-only" on the Pro1040 and "underprint-required" on the Pro1050.
    void rollMedia_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("strategies");

        const QStringList setA = {"paper-gap-76", "paper-gap-100", "pp-gap-100", "transparent-mark-100",
                                  "paper-gap-125"};
        const QStringList setB = {"paper-gap-100",     "pp-gap-100",    "transparent-mark-100", "black-mark-100",
                                  "metallic-mark-100", "paper-gap-150", "pp-gap-203",           "sheet-a4-transfer"};
        QTest::newRow("Pro1040") << "OKI Pro1040" << setA
                                 << QStringList{"none", "none", "none", "driver-cmyk-only", "none"};
        QTest::newRow("Pro1050") << "OKI Pro1050" << setA
                                 << QStringList{"none", "none", "optional-underprint", "underprint-required", "none"};
        QTest::newRow("Pro330") << "OKI Pro330" << setB
                                << QStringList{"none", "optional-underprint", "underprint-required", "white-first",
                                               "white-density-managed", "none", "none", "none"};
        // Only the last two strategies differ from those of the Pro330: "pp-gap-203" and
        // "sheet-a4-transfer" use white here and have "none" there.
        QTest::newRow("Pro8432") << "OKI Pro8432" << setB
                                 << QStringList{"none",
                                                "optional-underprint",
                                                "underprint-required",
                                                "white-first",
                                                "white-density-managed",
                                                "none",
                                                "optional-underprint",
                                                "driver-managed-white"};
    }

    void rollMedia()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, strategies);

        // A media file for sheet models changes nothing here.
        QVERIFY(writeJson(mUserMediaDir + "/extra.json", QJsonDocument(mediaObject("extra", "Extra"))));
        const QList<MediaProfile> list = mOki->mediaProfiles(model);
        // The fetched variable ids hides the helper of the same name, hence the leading colons.
        // QCOMPARE leaves the slot on a mismatch, so the loop below runs only when list and
        // strategies have equal length.
        QCOMPARE(::ids(list), ids);
        for (int i = 0; i < list.size(); ++i) {
            const MediaProfile &media = list.at(i);
            QCOMPARE(media.options.value("whiteStrategy").toString(), strategies.at(i));
            QCOMPARE(media.options.size(), 5);
            QCOMPARE(media.options.value("requiresRipForObjectWhite"), QVariant(true));
            // Only gap media have a gap, fixed at 3 mm; mark and manual media must report zero.
            QCOMPARE(media.gapMm, media.sensor == "gap" ? 3.0 : 0.0);
        }
    }

    // Checks values that go with the white strategy: "underprint-required" has density 100,
    // "white-density-managed" 85 and "driver-managed-white" 70.
    void rollMediaWhiteSets()
    {
        const MediaProfile transparent = mediaById(mOki->mediaProfiles("OKI Pro1050"), "transparent-mark-100");
        QCOMPARE(transparent.options.value("defaultWhiteDensityPercent"), QVariant(100));
        QCOMPARE(transparent.options.value("requiresUnderprint"), QVariant(true));
        QCOMPARE(transparent.options.value("recommendedWhiteModes").toStringList(),
                 (QStringList{"underprint", "spotWhite", "whiteOnly"}));
        // The same id on a model without white: the strategy is "driver-cmyk-only", so no
        // underprint is demanded.
        const MediaProfile driverOnly = mediaById(mOki->mediaProfiles("OKI Pro1040"), "transparent-mark-100");
        QCOMPARE(driverOnly.options.value("requiresUnderprint"), QVariant(false));
        const MediaProfile metallic = mediaById(mOki->mediaProfiles("OKI Pro330"), "metallic-mark-100");
        QCOMPARE(metallic.options.value("defaultWhiteDensityPercent"), QVariant(85));
        QCOMPARE(metallic.options.value("recommendedWhiteModes").toStringList(),
                 (QStringList{"underprint", "spotWhite"}));
        const MediaProfile sheet = mediaById(mOki->mediaProfiles("OKI Pro8432"), "sheet-a4-transfer");
        QCOMPARE(sheet.sensor, QString("manual"));
        QCOMPARE(sheet.widthMm, 210.0);
        QCOMPARE(sheet.options.value("defaultWhiteDensityPercent"), QVariant(70));
    }

    // The C651 lacks A3, SRA3 and tray2. These lists must also match the fallback values expected
    // in mediaFileContents.
    void sheetRows_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("pageFormats");
        QTest::addColumn<QStringList>("feedSources");
        QTest::newRow("C651") << "OKI C651" << QStringList{"A6", "A5", "A4", "custom-sheet"}
                              << QStringList{"tray1", "multipurpose", "bypass"};
        QTest::newRow("C844") << "OKI C844" << QStringList{"A6", "A5", "A4", "A3", "SRA3", "custom-sheet"}
                              << QStringList{"tray1", "tray2", "multipurpose", "bypass"};
    }

    void sheetRows()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, pageFormats);
        QFETCH(QStringList, feedSources);

        const QList<MediaProfile> list = mOki->mediaProfiles(model);
        QCOMPARE(ids(list), (QStringList{"oki-sheet-plain", "oki-sheet-label", "oki-sheet-card", "oki-sheet-custom"}));
        const QStringList manual = {"multipurpose", "bypass"};
        // This list, types and recommended are indexed like the ids above. Plain and custom media
        // accept all feeds of the model, labels and card only the two manual ones.
        const QList<QStringList> feeds = {feedSources, manual, manual, feedSources};
        const QStringList types = {"Plain", "Labels", "CardStock", "Custom"};
        const QStringList recommended = {"tray1", "multipurpose", "multipurpose", "bypass"};
        for (int i = 0; i < list.size(); ++i) {
            const MediaProfile &media = list.at(i);
            QCOMPARE(media.sensor, QString("none"));
            QCOMPARE(media.widthMm, 0.0);
            QCOMPARE(media.options.value("pageFormats").toStringList(), pageFormats);
            QCOMPARE(media.options.value("feedSources").toStringList(), feeds.at(i));
            QCOMPARE(media.options.value("mediaType").toString(), types.at(i));
            QCOMPARE(media.options.value("recommendedFeed").toString(), recommended.at(i));
            // Present only for labels and card. Custom media recommend the bypass too, but may
            // also come from a tray, so they lack the key.
            QCOMPARE(media.options.contains("requiresManualFeed"), i == 1 || i == 2);
            QCOMPARE(media.options.value("sheetFed"), QVariant(true));
            QCOMPARE(media.options.value("whiteChannel"), QVariant(false));
            QCOMPARE(media.options.value("customOkiMediaType"), QVariant(true));
            QCOMPARE(media.options.value("whiteStrategy").toString(), QString("none"));
        }
    }

    // Media files: which models they apply to, and which objects count.
    void mediaFileModels_data()
    {
        QTest::addColumn<QJsonValue>("models");
        QTest::addColumn<QStringList>("appliesTo");
        const QStringList all = {"OKI C651", "OKI C844", "OKI CMYK Sheet"};
        // QJsonValue() is null and not undefined, so this row writes "models": null. Files without
        // the key are covered by mediaFileContents.
        QTest::newRow("no models") << QJsonValue() << all;
        QTest::newRow("empty list") << QJsonValue(QJsonArray()) << all;
        // The family name reaches all three sheet models, whereas "OKI C651" further down reaches
        // that model alone and not the family entry.
        QTest::newRow("family") << QJsonValue(QJsonArray{"OKI CMYK Sheet"}) << all;
        QTest::newRow("one in lower case") << QJsonValue("oki c844") << QStringList{"OKI C844"};
        QTest::newRow("one listed") << QJsonValue(QJsonArray{"OKI C651"}) << QStringList{"OKI C651"};
        // A plain string counts as one model name and is not split at commas, so this text matches
        // no model and the file applies nowhere.
        QTest::newRow("comma text") << QJsonValue("OKI C651, OKI C844") << QStringList();
    }

    void mediaFileModels()
    {
        QFETCH(QJsonValue, models);
        QFETCH(QStringList, appliesTo);
        QJsonObject object = mediaObject("shop-media", "Shop media");
        if (!models.isUndefined())
            object.insert("models", models);
        // The upper-case suffix shows that the file search ignores case. Each row rewrites this
        // path while the plugin stays loaded, so mediaProfiles has to pick up the current content
        // on each call.
        QVERIFY(writeJson(mUserMediaDir + "/shop.JSON", QJsonDocument(object)));
        for (const QString &model : QStringList{"OKI C651", "OKI C844", "OKI CMYK Sheet"}) {
            const bool found = ids(mOki->mediaProfiles(model)).contains("shop-media");
            QVERIFY2(found == appliesTo.contains(model), qPrintable(model));
        }
    }

    // One C651 query covers reading, filtering, merging and fallback values. The objects have no
    // "models" key and therefore apply to it.
    void mediaFileContents()
    {
        QJsonObject full = mediaObject("  gloss-card  ", " Gloss card ");
        full.insert("material", "card");
        // A single string is accepted as a list with one entry. The feedSources array below holds
        // no strings, so the feeds of the C651 are expected in its place.
        full.insert("pageFormats", "A4");
        full.insert("feedSources", QJsonArray{1, 2});
        full.insert("mediaType", "Glossy");
        full.insert("recommendedFeed", "");
        full.insert("sourceIccPath", "icc/source.icc");
        full.insert("destinationIccPath", "/abs/dest.icc");
        // The plugin sets this key and the next two itself, so the values from the file must not
        // survive: "none", true and the real path are expected.
        full.insert("whiteStrategy", "white-first");
        full.insert("customOkiMediaType", false);
        full.insert("sourceFile", "elsewhere.json");
        full.insert("extra", QJsonObject{{"nested", QJsonArray{"a"}}});

        QJsonObject blankIcc = mediaObject("blank-icc", "Blank ICC");
        // A path of blanks counts as unset: it is kept as written, not joined to the folder, and
        // yields no mediaIccProfile.
        blankIcc.insert("destinationIccPath", "   ");
        blankIcc.insert("material", 5);

        // Five of the seven entries must be skipped: a repeated id, a built-in id, a numeric id,
        // an empty name and a value that is no object. The good entry at the end proves that
        // reading goes on after bad ones.
        const QJsonArray array = {full,
                                  mediaObject("gloss-card", "Second with the same id"),
                                  mediaObject("oki-sheet-plain", "Built-in id"),
                                  QJsonObject{{"id", 12}, {"name", "Numeric id"}},
                                  mediaObject("no-name", ""),
                                  "a string",
                                  blankIcc};
        QVERIFY(writeJson(mUserMediaDir + "/a.json", QJsonDocument(array)));
        // Folders later in the search order, and later files, do not replace it.
        QVERIFY(writeJson(mUserMediaDir + "/b.json", QJsonDocument(mediaObject("gloss-card", "Later file"))));
        QVERIFY(writeJson(mProgramMediaDir + "/c.json", QJsonDocument(mediaObject("gloss-card", "Later folder"))));
        // Proves that the program folder is read at all; without it, the rejected c.json would
        // prove nothing.
        QVERIFY(writeJson(mProgramMediaDir + "/d.json", QJsonDocument(mediaObject("program-media", "Program"))));
        // A file that cannot be parsed, a hidden file and one with another suffix are passed over
        // without affecting the rest.
        QVERIFY(writeText(mUserMediaDir + "/broken.json", "{ not json"));
        QVERIFY(writeJson(mUserMediaDir + "/.hidden.json", QJsonDocument(mediaObject("hidden", "Hidden"))));
        QVERIFY(writeJson(mUserMediaDir + "/notes.txt", QJsonDocument(mediaObject("text", "Text"))));

        const QList<MediaProfile> list = mOki->mediaProfiles("OKI C651");
        // Built-in media come first, then the user folder, then the program folder, and entries of
        // an array keep their order.
        QCOMPARE(ids(list), (QStringList{"oki-sheet-plain", "oki-sheet-label", "oki-sheet-card", "oki-sheet-custom",
                                         "gloss-card", "blank-icc", "program-media"}));
        QCOMPARE(mediaById(list, "oki-sheet-plain").name, QString("OKI sheet plain paper"));

        const MediaProfile media = mediaById(list, "gloss-card");
        const QString folder = QFileInfo(mUserMediaDir).absoluteFilePath();
        QCOMPARE(media.name, QString("Gloss card"));
        QCOMPARE(media.material, QString("card"));
        QCOMPARE(media.sensor, QString("none"));
        QCOMPARE(media.widthMm, 0.0);
        QCOMPARE(media.gapMm, 0.0);
        const QVariantMap &o = media.options;
        QCOMPARE(o.value("pageFormats").toStringList(), QStringList{"A4"});
        QCOMPARE(o.value("feedSources").toStringList(), (QStringList{"tray1", "multipurpose", "bypass"}));
        QCOMPARE(o.value("mediaType").toString(), QString("Glossy"));
        // An empty string in the file is a valid value and is not replaced by a recommendation.
        QCOMPARE(o.value("recommendedFeed").toString(), QString());
        // Relative profile paths are resolved against the folder of the media file; absolute ones
        // stay as they are.
        QCOMPARE(o.value("sourceIccPath").toString(), folder + "/icc/source.icc");
        QCOMPARE(o.value("destinationIccPath").toString(), QString("/abs/dest.icc"));
        QCOMPARE(o.value("mediaIccProfile").toString(), QString("/abs/dest.icc"));
        QCOMPARE(o.value("whiteStrategy").toString(), QString("none"));
        QCOMPARE(o.value("customOkiMediaType"), QVariant(true));
        QCOMPARE(o.value("externalOkiMediaProfile"), QVariant(true));
        QCOMPARE(o.value("sheetFed"), QVariant(true));
        QCOMPARE(o.value("whiteChannel"), QVariant(false));
        QCOMPARE(o.value("sourceFile").toString(), folder + "/a.json");
        // The options keep the raw JSON value, while the id member is trimmed. Look media up by
        // the member, not by this option.
        QCOMPARE(o.value("id").toString(), QString("  gloss-card  "));
        QCOMPARE(o.value("extra").toMap().value("nested").toList(), QVariantList{"a"});

        const MediaProfile blank = mediaById(list, "blank-icc");
        QCOMPARE(blank.material, QString("custom"));
        QCOMPARE(blank.options.value("destinationIccPath").toString(), QString("   "));
        QVERIFY(!blank.options.contains("mediaIccProfile"));
        QCOMPARE(blank.options.value("pageFormats").toStringList(), (QStringList{"A6", "A5", "A4", "custom-sheet"}));

        QCOMPARE(mediaById(list, "program-media").options.value("sourceFile").toString(),
                 QFileInfo(mProgramMediaDir + "/d.json").absoluteFilePath());
    }
};

ORVO_TEST_MAIN(TestPrinterOki)
#include "tst_printer_oki.moc"
