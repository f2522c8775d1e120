/*
 * Checks that three views of each device plugin agree: the plugin.json in its folder, the metadata
 * embedded in the library, and the answers of the loaded object. identity() runs once per row of
 * identity_data() and holds all three against that table, with the expected capabilities kept in
 * constant lists. loadOrderAndLifecycle() and contextHandling() judge the plugins by the log lines
 * that recording contexts collect. Each test builds its own DevicePlugins, which loads the whole
 * set; a context handed to it is declared first, so that it is still alive when the plugins write
 * their stop lines.
 */
#include "plugins/printer_oki/tests/DevicePluginHarness.h"
#include "tests/support/TestMain.h"

#include "plugins-api/PluginExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// Reads the plugin.json that lies beside the built library. A file that cannot be opened or parsed
// gives an empty object, so the failure shows up in identity() as a mismatch of the first field,
// the id.
QJsonObject manifestOf(const QString &folder)
{
    QFile file(devicePluginDir() + QLatin1Char('/') + folder + QStringLiteral("/plugin.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A missing or non-array value becomes an empty list. An element that is not a string becomes an
// empty string instead of being dropped, so the length stays the same and the comparison still
// notices it.
QStringList textList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array)
        list << element.toString();
    return list;
}

// Lists are compared element by element, so order counts as much as content. This one serves both
// the plugin object and its manifest, and repeats the order given in OkiPrinterProfilePlugin.h.
const QStringList okiCaps = {"roll-label", "cmyk", "white-channel", "underprint-white", "overprint-white",
                             "white-only", "spot-white", "auto-white", "official-driver-fallback", "gap-sensor",
                             "black-mark", "sheet-fed", "tray-selection", "bypass-feed", "oki-custom-media",
                             "cmyk-sheet"};
const QStringList epsonCaps = {"roll-label", "cmyk", "white-channel", "underprint-white", "overprint-white",
                               "white-only", "spot-white", "extended-gamut", "pigment-ink", "dye-ink",
                               "gap-sensor", "black-mark", "continuous", "auto-cutter", "epson-colorworks",
                               "official-driver-fallback", "esc-label", "roll-media", "fanfold-media"};
// The manifest names 16 capabilities where the object reports 19: white-only, spot-white and
// official-driver-fallback are absent, and esc-label and the two media entries stand earlier.
// Hence two lists for this plugin.
const QStringList epsonManifestCaps = {"roll-label", "cmyk", "white-channel", "underprint-white",
                                       "overprint-white", "extended-gamut", "pigment-ink", "dye-ink", "esc-label",
                                       "roll-media", "fanfold-media", "gap-sensor", "black-mark", "continuous",
                                       "auto-cutter", "epson-colorworks"};
const QStringList ripCaps = {"external-rip", "brindle-cli", "brindle-hotfolder", "job-json", "cmyk",
                             "white-channel", "pcl-output"};
// A subset again: four of the seven capabilities that the object reports, in the same relative
// order.
const QStringList ripManifestCaps = {"external-rip", "job-json", "cmyk", "white-channel"};
const QStringList epsonBackendCaps = {"epson", "epson-colorworks", "official-driver", "cups", "lp", "pdf", "tiff",
                                      "png", "media-options", "cut-options"};
const QStringList cupsCaps = {"cups", "lp", "lpstat", "ipp", "pdf", "tiff", "png", "direct-print", "nanopi"};
const QStringList calibrationCaps = {"calibration-tool", "calibration-position-target",
                                     "calibration-density-target", "white-spread-choke"};

} // namespace

// Identity, manifest and start/stop lines of the six device plugins.
class TestDevicePlugins : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before identity() and then runs identity() once for each row. Values are
    // matched to columns by position, so a new column needs a value at the same place in all six
    // rows.
    void identity_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("kindIid");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        // caps is what the loaded object must report, manifestCaps what plugin.json must list;
        // they differ for the epson and rip rows.
        QTest::addColumn<QStringList>("caps");
        QTest::addColumn<QStringList>("manifestCaps");
        QTest::addColumn<QString>("license");
        QTest::addColumn<QString>("linuxBinary");
        QTest::addColumn<QStringList>("platforms");
        QTest::addColumn<QString>("dependency");

        const QStringList all = {"linux", "macos", "windows"};
        const QStringList unix = {"linux", "macos"};
        QTest::newRow("oki") << "printer_oki" << "com.orvo.plugins.printer.oki" << "OkiPrinterProfilePlugin"
                             << ORVO_IPRINTERPROFILEPLUGIN_IID << "orvo::plugins::IPrinterProfilePlugin"
                             << "OKI Printer Profiles" << "printer-profile" << okiCaps << okiCaps
                             << "GPL-3.0-or-later" << "liborvo_plugin_printer_oki.so" << all
                             << "com.orvo.plugins.rip.external";
        // This Linux binary name has no "lib" prefix, unlike the other five rows. identity()
        // allows for that when it derives the Windows and macOS names.
        QTest::newRow("epson") << "printer_epson_colorworks" << "com.orvo.plugins.printer.epson.colorworks"
                               << "EpsonColorWorksPlugin" << ORVO_IPRINTERPROFILEPLUGIN_IID
                               << "orvo::plugins::IPrinterProfilePlugin" << "Epson ColorWorks Printer Profiles"
                               << "printer-profile" << epsonCaps << epsonManifestCaps << "Proprietary"
                               << "orvo_plugin_printer_epson_colorworks.so" << all << "";
        QTest::newRow("rip") << "rip_external" << "com.orvo.plugins.rip.external" << "ExternalRipPlugin"
                             << ORVO_IRIPPLUGIN_IID << "orvo::plugins::IRipPlugin" << "External RIP Bridge" << "rip"
                             << ripCaps << ripManifestCaps << "GPL-3.0-or-later"
                             << "liborvo_plugin_rip_external.so" << all << "";
        QTest::newRow("epson backend")
            << "print_backend_epson_colorworks" << "com.orvo.plugins.print-backend.epson-colorworks"
            << "EpsonColorWorksPrintBackendPlugin" << ORVO_IPRINTBACKENDPLUGIN_IID
            << "orvo::plugins::IPrintBackendPlugin" << "Epson ColorWorks Driver Backend" << "print-backend"
            << epsonBackendCaps << epsonBackendCaps << "GPLv3"
            << "liborvo_plugin_print_backend_epson_colorworks.so" << unix << "";
        QTest::newRow("cups") << "print_backend_cups" << "com.orvo.plugins.print-backend.cups"
                              << "CupsPrintBackendPlugin" << ORVO_IPRINTBACKENDPLUGIN_IID
                              << "orvo::plugins::IPrintBackendPlugin" << "CUPS Print Backend" << "print-backend"
                              << cupsCaps << cupsCaps << "GPLv3" << "liborvo_plugin_print_backend_cups.so" << unix
                              << "";
        QTest::newRow("calibration") << "calibration_oki" << "com.orvo.plugins.calibration.oki"
                                     << "CalibrationOkiPlugin" << ORVO_ICALIBRATIONPLUGIN_IID
                                     << "orvo::plugins::ICalibrationPlugin" << "OKI Calibration Tool" << "tool"
                                     << calibrationCaps << calibrationCaps << "GPL-3.0-or-later"
                                     << "liborvo_plugin_calibration_oki.so" << all
                                     << "com.orvo.plugins.printer.oki";
    }

    // Works from the outside in: first the JSON file, then the embedded metadata, then the live
    // object. A failed check ends the run for that row, so later steps can rely on the earlier
    // ones.
    void identity()
    {
        QFETCH(QString, folder);
        QFETCH(QString, id);
        QFETCH(QString, className);
        QFETCH(QString, kindIid);
        QFETCH(QString, kindName);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QStringList, caps);
        QFETCH(QStringList, manifestCaps);
        QFETCH(QString, license);
        QFETCH(QString, linuxBinary);
        QFETCH(QStringList, platforms);
        QFETCH(QString, dependency);

        // The manifest.
        const QJsonObject manifest = manifestOf(folder);
        QCOMPARE(manifest.value("id").toString(), id);
        QCOMPARE(manifest.value("name").toString(), name);
        QCOMPARE(manifest.value("version").toString(), QString("1.0.0"));
        QCOMPARE(manifest.value("type").toString(), type);
        QCOMPARE(manifest.value("vendor").toString(), QString("ORVO"));
        QCOMPARE(manifest.value("apiVersion").toString(), QString("1.0"));
        QCOMPARE(manifest.value("license").toString(), license);
        QCOMPARE(textList(manifest.value("capabilities")), manifestCaps);
        QCOMPARE(textList(manifest.value("platforms")), platforms);
        const QJsonObject binary = manifest.value("binary").toObject();
        QCOMPARE(binary.value("linux").toString(), linuxBinary);
        // The other platforms' names follow from the Linux one: liborvo_plugin_printer_oki.so
        // gives the stem orvo_plugin_printer_oki, then orvo_plugin_printer_oki.dll and
        // liborvo_plugin_printer_oki.dylib. Without a "lib" prefix the first removal does nothing,
        // yet the macOS name still gets one. The copy is needed because remove() edits in place
        // and linuxBinary is used again for the library path.
        const QString stem = QString(linuxBinary).remove(QRegularExpression("^lib")).remove(".so");
        // Checked for every row, also for the print backends, whose platforms list leaves out
        // windows.
        QCOMPARE(binary.value("windows").toString(), stem + ".dll");
        QCOMPARE(binary.value("macos").toString(), "lib" + stem + ".dylib");
        const QJsonArray dependencies = manifest.value("dependencies").toArray();
        if (dependency.isEmpty()) {
            QVERIFY(dependencies.isEmpty());
            // Two ways of having no dependencies are told apart: the external RIP manifest lacks
            // the key altogether, the others carry it with an empty array.
            QCOMPARE(manifest.contains("dependencies"), id != "com.orvo.plugins.rip.external");
        } else {
            QCOMPARE(dependencies.size(), 1);
            QCOMPARE(dependencies.at(0).toObject().value("id").toString(), dependency);
            QCOMPARE(dependencies.at(0).toObject().value("minVersion").toString(), QString("1.0.0"));
        }
        // Optional keys are checked in both directions: print backends must have entryPoint, and
        // the other types must not.
        QCOMPARE(manifest.contains("entryPoint"), type == "print-backend");
        if (type == "print-backend")
            QCOMPARE(manifest.value("entryPoint").toString(), className);
        QCOMPARE(manifest.contains("supportedModels"), className == "EpsonColorWorksPlugin");

        // The library embeds the same manifest.
        const QString library = devicePluginDir() + "/" + folder + "/" + linuxBinary;
        // metaData() reads the embedded JSON without loading the library. The path is built from
        // the Linux file name, so this step expects a Linux build.
        QPluginLoader metaLoader(library);
        const QJsonObject meta = metaLoader.metaData();
        // All plugins export the common plugin IID here; the IID of the specific kind is tested
        // further down through qt_metacast().
        QCOMPARE(meta.value("IID").toString(), QString(ORVO_IPLUGIN_IID));
        QCOMPARE(meta.value("className").toString(), className);
        // Compares the whole object, so any field that differs between plugin.json and the copy
        // built into the library fails, even one that has no column in the table.
        QCOMPARE(meta.value("MetaData").toObject(), manifest);

        // The loaded object answers as the table says.
        LineContext context;
        // Loads all six plugins even though one is examined, which also brings in those it depends
        // on.
        DevicePlugins plugins(&context);
        QObject *object = plugins.object(id);
        // On failure the message carries the load state as a number and the manager's error text.
        QVERIFY2(object, qPrintable(plugins.stateText(id)));
        IPlugin *plugin = qobject_cast<IPlugin *>(object);
        QVERIFY(plugin);
        QCOMPARE(plugin->id(), id);
        QCOMPARE(plugin->name(), name);
        QCOMPARE(plugin->version(), QString("1.0.0"));
        QCOMPARE(plugin->type(), type);
        QCOMPARE(plugin->capabilities(), caps);
        // The cast to the class's own name must give the address of the QObject itself.
        QCOMPARE(object->qt_metacast(qPrintable(className)), static_cast<void *>(object));
        // The common IID, the kind's IID and the kind's C++ name must all lead to one and the same
        // interface pointer, while the name of a kind the plugin does not implement must give
        // null.
        void *base = object->qt_metacast(ORVO_IPLUGIN_IID);
        QVERIFY(base);
        QCOMPARE(object->qt_metacast(qPrintable(kindIid)), base);
        QCOMPARE(object->qt_metacast(qPrintable(kindName)), base);
        QCOMPARE(object->qt_metacast("orvo::plugins::IDataSourcePlugin"), nullptr);
    }

    // Dependencies decide the order; every plugin logs its start and stop.
    void loadOrderAndLifecycle()
    {
        LineContext context;
        QStringList ids;
        {
            DevicePlugins plugins(&context);
            // Copied out because the closing brace destroys the plugins, and the stop lines are
            // only complete after that.
            ids = plugins.loadedIds();
            // The count comes first because indexOf() gives -1 for a missing id: without it, an
            // absent RIP plugin would pass the next comparison as "earlier".
            QCOMPARE(ids.size(), 6);
            // Only this chain is fixed: RIP bridge, then OKI printer, then OKI calibration. The
            // other three plugins may load at any position.
            QVERIFY(ids.indexOf("com.orvo.plugins.rip.external") < ids.indexOf("com.orvo.plugins.printer.oki"));
            QVERIFY(ids.indexOf("com.orvo.plugins.printer.oki") < ids.indexOf("com.orvo.plugins.calibration.oki"));
        }
        const QHash<QString, QPair<QString, QString>> lines = {
            {"com.orvo.plugins.printer.oki",
             {"OKI printer profile plugin initialized.", "OKI printer profile plugin shut down."}},
            {"com.orvo.plugins.printer.epson.colorworks",
             {"Epson ColorWorks plugin initialized.", "Epson ColorWorks plugin shut down."}},
            {"com.orvo.plugins.rip.external",
             {"External RIP bridge plugin initialized.", "External RIP bridge plugin shut down."}},
            {"com.orvo.plugins.print-backend.epson-colorworks",
             {"Epson ColorWorks driver backend initialized.", "Epson ColorWorks driver backend shut down."}},
            {"com.orvo.plugins.print-backend.cups",
             {"CUPS print backend initialized.", "CUPS print backend shut down."}},
            {"com.orvo.plugins.calibration.oki",
             {"OKI calibration tool plugin initialized.", "OKI calibration tool plugin shut down."}},
        };
        // Six start lines in load order, then six stop lines in that same order, not reversed. An
        // id missing from the table would yield a bare "info: " and fail the comparison.
        QStringList expected;
        for (const QString &id : std::as_const(ids))
            expected << "info: " + lines.value(id).first;
        for (const QString &id : std::as_const(ids))
            expected << "info: " + lines.value(id).second;
        // An exact match of all twelve lines, so an additional message, warning or error in this
        // context fails too.
        QCOMPARE(context.log.lines, expected);
    }

    // A missing context or logger only means no line; a newer context
    // replaces the older one.
    void contextHandling()
    {
        // Loading has to succeed with no context at all. The loop then calls initialize() and
        // shutdown() directly on the objects that the manager has loaded.
        DevicePlugins plugins(nullptr);
        for (const QString &id : plugins.loadedIds()) {
            IPlugin *plugin = qobject_cast<IPlugin *>(plugins.object(id));
            QVERIFY(plugin);
            plugin->shutdown(); // without a context: nothing to write

            // This context exists but its logger() returns null, a separate case from a null
            // context. Initialization must report success in both.
            LineContext silent(false);
            QVERIFY(plugin->initialize(&silent));
            plugin->shutdown();
            QVERIFY(plugin->initialize(nullptr));

            LineContext first;
            LineContext second;
            QVERIFY(plugin->initialize(&first));
            // No shutdown() comes between the two calls, so the second context has to take over
            // from the first while the plugin is running.
            QVERIFY(plugin->initialize(&second));
            plugin->shutdown();
            // The repeated shutdown must write nothing. The plugin has to let go of its context at
            // the first one, since both contexts end with this pass of the loop, before the
            // manager tears the plugins down.
            plugin->shutdown();
            // The first context sees its start line only; the second sees a start line with the
            // same text and a single stop line, although shutdown() ran twice.
            QCOMPARE(first.log.lines.size(), 1);
            QVERIFY(first.log.lines.at(0).endsWith(" initialized."));
            QCOMPARE(second.log.lines.size(), 2);
            QCOMPARE(second.log.lines.at(0), first.log.lines.at(0));
            QVERIFY(second.log.lines.at(1).endsWith(" shut down."));
        }
        // The direct calls went past the manager, so its list of loaded plugins must be unchanged.
        QCOMPARE(plugins.loadedIds().size(), 6);
    }
};

// The test class is defined in this .cpp with Q_OBJECT, so its moc output is included below, after
// the class definition.
ORVO_TEST_MAIN(TestDevicePlugins)
#include "tst_device_plugins.moc"
