/*
 * Checks four validation plugins against one set of expectations, with one data row per plugin. In
 * each test a Validator loads the plugin from its folder and id. The first test compares the
 * loaded plugin and then its manifest on disk with the row, and follows the log lines through
 * repeated starts and stops. The second audits one document twice with the same Validator and
 * compares the two reports field by field.
 */
#include "plugins/validation_common/tests/ValidationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

// A missing key or a value that is not an array gives an empty list, and an element that is not a
// string gives an empty string, so a malformed manifest shows up as a failed comparison.
QStringList jsonStrings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
}

// Order counts: the same issues in another order make the reports differ. All six compared fields
// of an issue must match, and so must the metadata.
bool sameReport(const ValidationReport &a, const ValidationReport &b)
{
    // Equal sizes keep b.issues.at(i) in range in the loop.
    if (a.issues.size() != b.issues.size() || a.metadata != b.metadata)
        return false;
    for (int i = 0; i < a.issues.size(); ++i) {
        const ValidationIssue &x = a.issues.at(i);
        const ValidationIssue &y = b.issues.at(i);
        if (x.severity != y.severity || x.code != y.code || x.title != y.title || x.message != y.message
            || x.objectIndex != y.objectIndex || x.details != y.details)
            return false;
    }
    return true;
}

} // namespace

class TestValidationFrame : public QObject
{
    Q_OBJECT

private slots:
    void identity_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("domain");
        // The Linux file name has its own column because it cannot be built from the stem in one
        // way: the color-rip and ink-coverage rows carry a lib prefix, the barcode and prepress
        // rows do not. The macOS and Windows names are derived from the stem in identity().
        QTest::addColumn<QString>("linuxBinary");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("description");
        // Compared as a list with both the plugin and the manifest, so the order of the entries
        // matters too.
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("logName");

        QTest::newRow("color-rip")
            << "validation_color_rip" << "com.orvo.plugins.validation.color-rip" << "ColorRipValidationPlugin"
            << "Color/RIP Audit" << "color-rip" << "liborvo_plugin_validation_color_rip.so"
            << "orvo_plugin_validation_color_rip"
            << "Audits ICC/LittleCMS availability, optional ICC profiles, spot separations, white ink and "
               "underprint metadata before RIP package output."
            << QStringList{"color-rip-audit", "icc-validation", "icc-workflow-coverage", "littlecms",
                           "spot-color-validation", "spot-separation-validation", "white-ink-validation",
                           "underprint-validation"}
            << "Color/RIP audit plugin";
        QTest::newRow("ink-coverage")
            << "validation_ink_coverage" << "com.orvo.plugins.validation.ink-coverage"
            << "InkCoverageValidationPlugin" << "Ink Coverage Audit" << "ink-coverage"
            << "liborvo_plugin_validation_ink_coverage.so" << "orvo_plugin_validation_ink_coverage"
            << "Audits CMYK total area coverage, white plate coverage and spot/Pantone coverage for RIP preflight."
            << QStringList{"ink-coverage", "tac", "cmyk", "icc", "white-coverage", "spot-coverage", "rip-preflight"}
            << "Ink coverage audit plugin";
        QTest::newRow("barcode")
            << "validation_barcode" << "com.orvo.plugins.validation.barcode" << "BarcodeValidationPlugin"
            << "Barcode Validation" << "barcode" << "orvo_plugin_validation_barcode.so"
            << "orvo_plugin_validation_barcode"
            << "Validates barcode business rules, GS1 application identifiers and common check digits."
            << QStringList{"barcode-validation", "gs1-ai-validation", "gtin-check-digit", "ean-check-digit",
                           "sscc-check-digit", "date-ai-validation", "sector-rules-udi-logistics-food"}
            << "Barcode validation plugin";
        QTest::newRow("prepress")
            << "validation_prepress" << "com.orvo.plugins.validation.prepress" << "PrepressValidationPlugin"
            << "Prepress Validation" << "prepress" << "orvo_plugin_validation_prepress.so"
            << "orvo_plugin_validation_prepress"
            << "Checks label documents for common prepress, image, spot color, and white ink issues."
            << QStringList{"prepress-validation", "object-bounds", "image-resolution", "spot-color-validation",
                           "white-ink-validation"}
            << "Prepress validation plugin";
    }

    // Identity, manifest, interface queries and the start/stop log lines of
    // each plugin loaded through the plugin manager.
    void identity()
    {
        QFETCH(QString, folder);
        QFETCH(QString, id);
        QFETCH(QString, className);
        QFETCH(QString, name);
        QFETCH(QString, domain);
        QFETCH(QString, linuxBinary);
        QFETCH(QString, stem);
        QFETCH(QString, description);
        QFETCH(QStringList, capabilities);
        QFETCH(QString, logName);

        // Declared outside the block so that it outlives the validator, whose destruction still
        // writes a line to this log.
        LineContext context;
        {
            Validator validator(folder, id, &context);
            QObject *object = validator.object();
            QVERIFY2(object, qPrintable(validator.plugins().manager().loadedPlugins().isEmpty()
                                            ? QStringLiteral("not loaded")
                                            : QStringLiteral("no object")));
            QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
            // An interface lookup returns the address of the interface part, which need not equal
            // the address of the object. The two interface names are therefore compared with each
            // other, and only the lookup by class name further down is compared with the object
            // itself.
            void *byId = object->qt_metacast("com.orvo.plugins.IValidationPlugin/1.0");
            QVERIFY(byId);
            QCOMPARE(object->qt_metacast("orvo::plugins::IValidationPlugin"), byId);
            QVERIFY(object->qt_metacast("com.orvo.plugins.IPlugin/1.0"));
            QCOMPARE(object->qt_metacast(qPrintable(className)), static_cast<void *>(object));

            IValidationPlugin *plugin = validator.plugin();
            QVERIFY(plugin);
            QCOMPARE(plugin->id(), id);
            QCOMPARE(plugin->name(), name);
            QCOMPARE(plugin->version(), QStringLiteral("1.0.0"));
            QCOMPARE(plugin->type(), QStringLiteral("validation"));
            QCOMPARE(plugin->validationDomain(), domain);
            QCOMPARE(plugin->capabilities(), capabilities);
            // Loading has already called initialize once with this context; a second call would
            // add a line and fail here.
            QCOMPARE(context.log.lines, QStringList{"info: " + logName + " initialized."});

            const QString dir = devicePluginDir() + QLatin1Char('/') + folder;
            QVERIFY2(QFile::exists(dir + QLatin1Char('/') + linuxBinary), qPrintable(linuxBinary));
            const QJsonObject manifest = QJsonDocument::fromJson(readAll(dir + "/plugin.json")).object();
            QCOMPARE(manifest.value("id").toString(), id);
            QCOMPARE(manifest.value("name").toString(), name);
            QCOMPARE(manifest.value("version").toString(), QStringLiteral("1.0.0"));
            QCOMPARE(manifest.value("type").toString(), QStringLiteral("validation"));
            QCOMPARE(manifest.value("apiVersion").toString(), QStringLiteral("1.0"));
            QCOMPARE(manifest.value("vendor").toString(), QStringLiteral("ORVO"));
            QCOMPARE(manifest.value("license").toString(), QStringLiteral("GPLv3"));
            QCOMPARE(manifest.value("description").toString(), description);
            QCOMPARE(jsonStrings(manifest.value("platforms")), (QStringList{"linux", "macos", "windows"}));
            QCOMPARE(jsonStrings(manifest.value("capabilities")), capabilities);
            // The type is checked first because toArray() on a missing key also gives an empty
            // array, which would pass the next line.
            QVERIFY(manifest.value("dependencies").isArray());
            QVERIFY(manifest.value("dependencies").toArray().isEmpty());
            QVERIFY(!manifest.contains("options"));
            const QJsonObject binary = manifest.value("binary").toObject();
            QCOMPARE(binary.value("linux").toString(), linuxBinary);
            QCOMPARE(binary.value("macos").toString(), "lib" + stem + ".dylib");
            QCOMPARE(binary.value("windows").toString(), stem + ".dll");

            // Without a context nothing is logged, and a second shutdown neither.
            plugin->shutdown();
            QVERIFY(plugin->initialize(nullptr));
            plugin->shutdown();
            plugin->shutdown();
            LineContext silent(false);
            QVERIFY(plugin->initialize(&silent));
            plugin->shutdown();
            // Of the four shutdown calls above only the first adds a line, since it alone ends a
            // start that had a logging context.
            QCOMPARE(context.log.lines,
                     (QStringList{"info: " + logName + " initialized.", "info: " + logName + " shut down."}));
            // Started once more so that the destruction of the validator has a running plugin to
            // stop. That makes four lines in all: start and stop from above, then this start and
            // the final stop.
            QVERIFY(plugin->initialize(&context));
        }
        // The manager shuts the plugin down when it goes.
        QCOMPARE(context.log.lines.size(), 4);
        QCOMPARE(context.log.lines.last(), "info: " + logName + " shut down.");
    }

    void repeatedAuditsAreEqual_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("id");
        QTest::newRow("color-rip") << "validation_color_rip" << "com.orvo.plugins.validation.color-rip";
        QTest::newRow("ink-coverage") << "validation_ink_coverage" << "com.orvo.plugins.validation.ink-coverage";
        QTest::newRow("barcode") << "validation_barcode" << "com.orvo.plugins.validation.barcode";
        QTest::newRow("prepress") << "validation_prepress" << "com.orvo.plugins.validation.prepress";
    }

    // Nothing carries over from one audit to the next, and the document is
    // left as it was.
    void repeatedAuditsAreEqual()
    {
        QFETCH(QString, folder);
        QFETCH(QString, id);
        auto document = labelDocument(50, 30, 2, 3, 2);
        // The document mixes cases so that each plugin finds something to report: this box starts
        // 1 mm left of the label, the next carries a spot colour and white ink, and the last
        // object is a barcode.
        document->addObject(box(-1, 5, 10, 10));
        auto *spotted = box(10, 10, 10, 10);
        spotted->setFillColorNode(spotNode("Orange 021"));
        spotted->setWhiteInkSettings(whiteInk(true, true, false, true, true));
        document->addObject(spotted);
        document->addObject(barcode("ean-13", "4006381333931"));
        // Building the document may leave it marked as modified; with the flag cleared, the last
        // check sees only what the audits do.
        document->clearModified();

        Validator validator(folder, id);
        const VariantMap options{{"dpi", 24}, {"previewDpi", 24}};
        const ValidationReport first = validator.run(*document, options);
        // Two empty reports would compare equal and prove nothing.
        QVERIFY(!first.issues.isEmpty());
        // The same validator runs again, so state kept inside the plugin would show as a
        // difference.
        const ValidationReport second = validator.run(*document, options);
        QVERIFY(sameReport(first, second));
        QVERIFY(!document->isModified());
    }
};

ORVO_TEST_MAIN(TestValidationFrame)
#include "tst_validation_frame.moc"
