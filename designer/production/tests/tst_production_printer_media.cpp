// Printer and media choices of the production ticket over a fake printer
// profile plugin.

#include "production/ProductionPrinterMedia.h"

#include "plugins-api/PluginInterfaces.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/TestMain.h"

using namespace vestra;
using orvo::plugins::MediaProfile;
using orvo::plugins::PrinterCapabilities;
using orvo::plugins::PrinterProfile;

namespace {

class FakePrinterPlugin : public orvo::plugins::IPrinterProfilePlugin
{
public:
    QString id() const override { return mId; }
    QString name() const override { return mId; }
    QString version() const override { return "1"; }
    QString type() const override { return "printer-profile"; }
    bool initialize(orvo::plugins::PluginContext *) override { return true; }
    void shutdown() override {}
    QStringList capabilities() const override { return {}; }
    QStringList printerModels() const override { return mCapabilities.keys(); }
    PrinterCapabilities capabilities(const QString &model) const override { return mCapabilities.value(model); }
    PrinterProfile defaultProfile(const QString &model) const override { return mProfiles.value(model); }
    QList<MediaProfile> mediaProfiles(const QString &model) const override { return mMedia.value(model); }

    QString mId;
    QMap<QString, PrinterCapabilities> mCapabilities;
    QMap<QString, PrinterProfile> mProfiles;
    QMap<QString, QList<MediaProfile>> mMedia;
};

MediaProfile media(const QString &id, const QString &name, QMap<QString, QVariant> options = {})
{
    MediaProfile profile;
    profile.id = id;
    profile.name = name;
    profile.material = "PP";
    profile.sensor = "gap";
    profile.widthMm = 76;
    profile.gapMm = 3;
    profile.options = options;
    return profile;
}

PrinterCapabilities sheetFed(QMap<QString, QVariant> options = {})
{
    PrinterCapabilities capabilities;
    capabilities.printerClass = "sheet-fed";
    capabilities.maxWidthMm = 320;
    capabilities.options = options;
    return capabilities;
}

} // namespace

class TstProductionPrinterMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
    }

    void laterPluginAnswersSharedModel()
    {
        FakePrinterPlugin a, b;
        a.mCapabilities["Shared"] = PrinterCapabilities();
        b.mCapabilities["Shared"] = PrinterCapabilities();
        a.mMedia["Shared"] = {media("from-a", "A")};
        b.mMedia["Shared"] = {media("from-b", "B")};
        PrinterModelMap models;
        for (auto *plugin : {&a, &b})
            for (const QString &model : plugin->printerModels())
                models.insert(model, plugin);
        QCOMPARE(models.keys(), QStringList{"Shared"});
        QCOMPARE(mediaProfileList(models, "Shared", QString()).entries.first().profile.id, QString("from-b"));
    }

    void externalMediaMarkedAndCounted()
    {
        FakePrinterPlugin plugin;
        plugin.mCapabilities["OKI C651"] = sheetFed();
        plugin.mMedia["OKI C651"] = {
            media("built-in", "Built in"),
            media("x1", "Gloss", {{"externalOkiMediaProfile", true}, {"mediaType", "gloss"}, {"sourceFile", "/m/a.json"}}),
            media("x2", "Matte", {{"externalOkiMediaProfile", true}}),
        };
        const PrinterModelMap models{{"OKI C651", &plugin}};
        const MediaList list = mediaProfileList(models, "OKI C651", "x2");
        QCOMPARE(list.entries.size(), 3);
        QCOMPARE(list.entries.at(1).text, QString("Gloss (external)"));
        QCOMPARE(list.entries.at(1).toolTip, QString("x1\nMaterial: PP\nType: gloss\nSource: /m/a.json"));
        QCOMPARE(list.current, 2);
        QCOMPARE(list.externalCount, 2);
        QVERIFY(okiMediaProfilesFolder().endsWith("/oki-media"));
        QCOMPARE(list.status, QString("2 external profiles loaded from %1").arg(okiMediaProfilesFolder()));
        QCOMPARE(mediaProfileList(models, "OKI C651", "gone").current, 0);
    }

    void sheetFedDefaultsAndChoices()
    {
        FakePrinterPlugin plugin;
        plugin.mCapabilities["Plain"] = sheetFed();
        plugin.mCapabilities["Listed"] = sheetFed({{"feedSources", QStringList{"tray1", "tray2"}},
                                                   {"pageFormats", QVariantList{"A4", "A3"}},
                                                   {"pageFormat", "A3"}});
        PrinterCapabilities family;
        family.printerClass = "roll-label";
        family.options["printerFamily"] = "OKI CMYK Sheet";
        plugin.mCapabilities["Family"] = family;
        const PrinterModelMap models{{"Plain", &plugin}, {"Listed", &plugin}, {"Family", &plugin}};

        const SheetFeedChoices plain = sheetFeedChoices(models, "Plain", MediaProfile());
        QVERIFY(plain.sheet);
        QCOMPARE(plain.feeds, (QStringList{"tray1", "multipurpose", "bypass"}));
        QCOMPARE(plain.formats, (QStringList{"A4", "custom-sheet"}));
        QCOMPARE(plain.currentFormat, 0);

        const SheetFeedChoices listed =
            sheetFeedChoices(models, "Listed", media("m", "M", {{"recommendedFeed", "tray2"}}));
        QCOMPARE(listed.feeds, (QStringList{"tray1", "tray2"}));
        QCOMPARE(listed.currentFeed, 1);
        QCOMPARE(listed.currentFormat, 1);
        QCOMPARE(sheetFeedChoices(models, "Listed", media("m", "M", {{"recommendedFeed", "TRAY2"}})).currentFeed, 0);
        QCOMPARE(sheetFeedChoices(models, "Listed", media("m", "M", {{"feedSources", "bypass"}})).feeds,
                 QStringList{"bypass"});

        QVERIFY(!sheetFeedChoices(models, "Family", MediaProfile()).sheet);
        QVERIFY(isSheetFedPrinter(models, "Family"));
        QVERIFY(productionSheetFeed(models, "Family", "tray1", "A4").isEmpty());
        const QJsonObject feed = productionSheetFeed(models, "Plain", "tray1", "A4");
        QCOMPARE(feed, (QJsonObject{{"sheetFed", true}, {"feedSource", "tray1"}, {"pageFormat", "A4"},
                                    {"whiteChannel", false}}));
    }

    void otherPrinterHasNoProfile()
    {
        const PrinterModelMap models;
        const MediaList list = mediaProfileList(models, "Other", QString());
        QCOMPARE(list.entries.size(), 1);
        QCOMPARE(list.entries.first().text, QString("Custom media"));
        QCOMPARE(list.status,
                 QString("No external OKI media profile loaded. Folder: %1").arg(okiMediaProfilesFolder()));
        const PrinterSummary summary = printerProfileSummary(models, "Other", MediaProfile(), {});
        QCOMPARE(summary.text, QString("Custom printer. No structured printer profile is loaded."));
        QCOMPARE(summary.styleSheet, QString("QLabel { color: #9a3412; font-weight: 600; }"));
        QVERIFY(!isSheetFedPrinter(models, "Other"));
        QVERIFY(productionSheetFeed(models, "Other", "", "").isEmpty());
        QVERIFY(productionMediaProfile(MediaProfile(), "  ", {}).isEmpty());
        QVERIFY(productionColorManagement(MediaProfile()).isEmpty());
        QCOMPARE(productionMediaProfile(MediaProfile(), " gloss PP ", {}),
                 (QJsonObject{{"customName", "gloss PP"}}));
    }

    void summaryLines()
    {
        FakePrinterPlugin plugin;
        PrinterCapabilities capabilities = sheetFed();
        capabilities.whiteChannel = false;
        plugin.mCapabilities["P"] = capabilities;
        PrinterProfile profile;
        profile.id = "p-id";
        profile.defaultColorMode = "CMYK";
        profile.defaultDpi = 1200;
        plugin.mProfiles["P"] = profile;
        const PrinterModelMap models{{"P", &plugin}};
        const QJsonObject feed = productionSheetFeed(models, "P", "tray1", "A4");
        const PrinterSummary summary = printerProfileSummary(models, "P", media("m", "Gloss"), feed);
        QCOMPARE(summary.text, QString("Profile: p-id | Color: CMYK | DPI: 1200 | White: no | Printer width: 320.0 mm"
                                       " | Media: Gloss, 76.0 mm, gap | Feed: tray1 | Format: A4"));
        QCOMPARE(productionMediaName("", media("m", "")), QString());
        QCOMPARE(productionMediaName("", media("m", "Gloss")), QString("Gloss"));
    }

    void mediaObject()
    {
        const QJsonObject feed{{"sheetFed", true}};
        const QJsonObject object =
            productionMediaProfile(media("m", "Gloss", {{"name", "Override"}, {"feeds", QStringList{"a"}}}), "", feed);
        QCOMPARE(object.value("name").toString(), QString("Override"));
        QCOMPARE(object.value("widthMm").toDouble(), 76.0);
        QCOMPARE(object.value("feeds").toArray().size(), 1);
        QCOMPARE(object.value("sheetFeed").toObject(), feed);
        QVERIFY(!object.contains("customName"));
    }

    void colourOnlyDestination()
    {
        const QJsonObject object = productionColorManagement(media("m", "M", {{"destinationIccPath", "/no/such.icc"}}));
        QCOMPARE(object.value("sourceColorSpace").toString(), QString("sRGB"));
        QCOMPARE(object.value("outputColorSpace").toString(), QString("ICC-CMYK"));
        QCOMPARE(object.value("renderingIntent").toString(), QString("relative-colorimetric"));
        QCOMPARE(object.value("engine").toString(), QString("Fallback RGB to CMYK"));
        QCOMPARE(object.value("engineAvailable").toBool(), false);
        QCOMPARE(object.value("destinationIccExists").toBool(), false);
        QVERIFY(!object.contains("sourceIccPath") && !object.contains("sourceIccExists"));
        QVERIFY(productionColorManagement(media("m", "M", {{"externalOkiMediaProfile", true}})).isEmpty());
    }

    void shippedExampleReadsAsSheetMedia()
    {
        const QString example = QStringLiteral(ORVO_BINARY_DIR "/plugins/printer_oki/examples/"
                                               "oki-cmyk-sheet-media.example.json");
        QProcess jq;
        jq.start("jq", {"-e",
                        "(.id|type==\"string\") and (.name|startswith(\"oki-sheet-\")|not)"
                        " and (.models==[\"OKI CMYK Sheet\"]) and (.material|type==\"string\")"
                        " and (.mediaType|type==\"string\") and (.recommendedFeed as $f | .feedSources|index($f)!=null)"
                        " and (.pageFormats|length>0) and (has(\"sourceIccPath\")|not)"
                        " and (has(\"destinationIccPath\")|not)",
                        example});
        QVERIFY(jq.waitForFinished(10000));
        QCOMPARE(jq.exitCode(), 0);
        QCOMPARE(jq.readAllStandardOutput().trimmed(), QByteArray("true"));
    }

    void exampleReplacedAtomically()
    {
        QTemporaryDir dir;
        const QString pluginDir = dir.filePath("printer_oki");
        QVERIFY(QDir().mkpath(pluginDir + "/examples"));
        const QString source = pluginDir + "/examples/oki-cmyk-sheet-media.example.json";
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"id\":\"new\"}\n");
        file.close();
        QCOMPARE(okiMediaExampleSource(pluginDir, dir.filePath("bin")), source);
        QCOMPARE(okiMediaExampleSource(QString(), dir.filePath("bin")),
                 dir.filePath("PlugIns/printer_oki/examples/oki-cmyk-sheet-media.example.json"));

        const QString target = dir.filePath("target.json");
        QCOMPARE(replaceFileFrom(source, target), CopyExampleResult::Copied);
        QCOMPARE(replaceFileFrom(dir.filePath("none.json"), target), CopyExampleResult::SourceMissing);

        const QString locked = dir.filePath("locked");
        QVERIFY(QDir().mkpath(locked));
        QFile old(locked + "/t.json");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(locked).isWritable())
            QSKIP("running with rights that ignore folder permissions");
        QCOMPARE(replaceFileFrom(source, locked + "/t.json"), CopyExampleResult::CopyFailed);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
};

ORVO_TEST_MAIN(TstProductionPrinterMedia)
#include "tst_production_printer_media.moc"
