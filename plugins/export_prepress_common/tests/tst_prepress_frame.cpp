/*
 * Checks that the prepress export plugins load under the identity given for them and that the
 * shared rounding helpers round as expected. Each slot ending in _data fills a table, and Qt Test
 * runs the slot of the same name once per row. The identity slot takes one loaded plugin through
 * repeated initialize and shutdown calls and follows them in a context's log. The manifest slot
 * reads plugin.json in the source tree and looks for the built library, while the rounding slot
 * calls the helpers directly.
 */
#include "plugins/export_prepress_common/PrepressCommon.h"
#include "plugins/export_prepress_common/tests/PrepressTestSupport.h"
#include "tests/support/TestMain.h"

using namespace orvo::plugins;
using namespace orvo::test;

class TestPrepressFrame : public QObject
{
    Q_OBJECT

private slots:
    void identity_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("subject");
        // In each row the id is the key by which the loaded plugin is looked up. The lists are
        // compared as whole QStringLists, so the order of formats and capabilities counts as well
        // as their content.
        QTest::newRow("rip") << "export_rip_package"
                             << "com.orvo.plugins.export.rip-package"
                             << "RIP Package Export" << QStringList{"JOB_JSON", "PDF", "TIFF", "PNG"}
                             << QStringList{"rip-package", "job-json", "pdf", "tiff", "png", "icc-profile-contract"}
                             << "RIP package export plugin";
        QTest::newRow("separations")
            << "export_separations"
            << "com.orvo.plugins.export.separations"
            << "Separation Proof Export" << QStringList{"SEPARATIONS_PNG", "SEPARATIONS_TIFF"}
            << QStringList{"separation-proof", "spot-separation", "pantone-separation", "rip-preflight",
                           "grayscale-mask", "png", "tiff"}
            << "Separation proof export plugin";
        QTest::newRow("cut") << "export_cut_contour"
                             << "com.orvo.plugins.export.cut-contour"
                             << "Cut Contour Export" << QStringList{"HPGL", "GCODE", "SVG-CUT", "CUTJSON"}
                             << QStringList{"cut-contour", "finishing", "hpgl", "gcode", "plotter-cut",
                                            "graphtec-ready", "summa-ready", "a4-sheet-finishing",
                                            "object-bounding-box-cut-source"}
                             << "Cut contour export plugin";
        QTest::newRow("cmyk") << "export_cmyk_plates"
                              << "com.orvo.plugins.export.cmyk-plates"
                              << "CMYK Plate Proof Export" << QStringList{"CMYK_PLATES_PNG", "CMYK_PLATES_TIFF"}
                              << QStringList{"cmyk-plate-proof", "icc", "littlecms", "rgb-to-cmyk", "grayscale-mask",
                                             "rip-preflight", "png", "tiff"}
                              << "CMYK plate proof export plugin";
        QTest::newRow("white") << "export_white_plate"
                               << "com.orvo.plugins.export.white-plate"
                               << "White Plate Proof Export" << QStringList{"WHITE_PLATE_PNG", "WHITE_PLATE_TIFF"}
                               << QStringList{"white-plate-proof", "white-ink", "underprint", "grayscale-mask",
                                              "rip-preflight", "png", "tiff"}
                               << "White plate proof export plugin";
    }

    void identity()
    {
        QFETCH(QString, folder);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QStringList, formats);
        QFETCH(QStringList, capabilities);
        QFETCH(QString, subject);

        // Declared outside the inner block so that it outlives the plugins: the line logged when
        // they are torn down is read after that block ends.
        LineContext context;
        {
            // Loads one folder only, so the log holds the lines of a single plugin and can be
            // compared as a complete list.
            ExportPlugins plugins(&context, {folder});
            const auto *info = plugins.info(id);
            QVERIFY2(info, qPrintable(folder));
            QCOMPARE(info->manifest.type, QString("export"));
            QCOMPARE(info->manifest.capabilities, capabilities);

            QObject *object = plugins.object(id);
            QVERIFY(object);
            IExportPlugin *plugin = plugins.exporter(id);
            QVERIFY(plugin);
            QCOMPARE(plugin->id(), id);
            QCOMPARE(plugin->name(), name);
            QCOMPARE(plugin->version(), QString("1.0.0"));
            QCOMPARE(plugin->type(), QString("export"));
            QCOMPARE(plugin->supportedFormats(), formats);
            QCOMPARE(plugin->capabilities(), capabilities);
            // Every interface name reaches the same export interface.
            void *byId = object->qt_metacast("com.orvo.plugins.IExportPlugin/1.0");
            void *byName = object->qt_metacast("orvo::plugins::IExportPlugin");
            QVERIFY(byId);
            QCOMPARE(byName, byId);
            // A void pointer may be cast straight to the interface only because qt_metacast has
            // already moved it to that base; the QObject's own address need not be the same.
            QCOMPARE(static_cast<IExportPlugin *>(byId), plugin);
            QVERIFY(object->qt_metacast("com.orvo.plugins.IPlugin/1.0"));
            QCOMPARE(context.log.lines, QStringList{"info: " + subject + " initialized."});

            // Plugins take any context, an empty one included, and log nothing then.
            QVERIFY(plugin->initialize(nullptr));
            plugin->shutdown();
            LineContext silent(false);
            QVERIFY(plugin->initialize(&silent));
            plugin->shutdown();
            // Still the single line from loading: neither of the two initialize and shutdown pairs
            // above reached this context.
            QCOMPARE(context.log.lines.size(), 1);
            // Goes back to the outer context before the block ends. Locals are destroyed in
            // reverse order, so silent is gone before plugins, and the closing message has to land
            // in a log that still exists.
            QVERIFY(plugin->initialize(&context));
        }
        // Only the last line is compared, since initializing again may have added a line of its
        // own.
        QCOMPARE(context.log.lines.last(), "info: " + subject + " shut down.");
    }

    void manifestFiles_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("stem");
        for (const QString &folder : prepressPluginFolders())
            QTest::newRow(qPrintable(folder)) << folder << "orvo_plugin_" + folder;
    }

    void manifestFiles()
    {
        QFETCH(QString, folder);
        QFETCH(QString, stem);
        const QString manifest = sourceDir() + "/plugins/" + folder + "/plugin.json";
        QCOMPARE(jq(".binary.linux", manifest), "lib" + stem + ".so");
        QCOMPARE(jq(".binary.macos", manifest), "lib" + stem + ".dylib");
        QCOMPARE(jq(".binary.windows", manifest), stem + ".dll");
        // jq joins the three fields into one string, so a single comparison covers them and the
        // order of the platforms too.
        QCOMPARE(jq(".apiVersion + \" \" + .vendor + \" \" + (.platforms | join(\",\"))", manifest),
                 QString("1.0 ORVO linux,macos,windows"));
        // Only the .so is looked for on disk; the macOS and Windows names are checked as text in
        // the manifest.
        QVERIFY(QFile::exists(devicePluginDir() + "/" + folder + "/lib" + stem + ".so"));
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half up") << 0.5 << 1.0;
        QTest::newRow("half down") << -0.5 << -1.0;
        QTest::newRow("below half") << -0.2 << 0.0;
        // 300 * 39.3701 is 11811.03, which rounds to 11811.
        QTest::newRow("300 dpi") << 300 * 39.3701 << 11811.0;
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(orvo::prepress::roundHalfAway(value), rounded);
        // QCOMPARE takes -0.0 and 0.0 as equal, so the row for -0.2 would pass with either; the
        // sign bit shows that the result is a plain zero.
        QVERIFY(!std::signbit(orvo::prepress::roundHalfAway(-0.2)));
        QCOMPARE(orvo::prepress::dotsPerMeter(300), 11811);
    }
};

ORVO_TEST_MAIN(TestPrepressFrame)
#include "tst_prepress_frame.moc"
