/*
 * Pins the values that plugin records hold before anyone fills them in, and checks that one of
 * them, MediaProfile, can be found by its type name and carried in a QVariant. Plugins and their
 * callers may leave fields unset, so a changed default is a change of behaviour and should fail
 * here first.
 */
#include "plugins-api/PluginRecords.h"
#include "tests/support/TestMain.h"

using namespace orvo::plugins;

class TestPluginRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ExportSettings settings;
        QCOMPARE(settings.format, QString());
        QCOMPARE(settings.dpi, 600);
        // QSizeF(-1, -1) equals a default-constructed QSizeF, which Qt treats as invalid, so an
        // unset size differs from a real size of 0 x 0.
        QCOMPARE(settings.labelSizeMm, QSizeF(-1, -1));
        QVERIFY(settings.options.isEmpty());

        const BarcodeValidationResult barcode;
        QVERIFY(barcode.valid);
        QVERIFY(barcode.warnings.isEmpty() && barcode.errors.isEmpty() && barcode.details.isEmpty());

        const ValidationIssue issue;
        // -1 cannot be an index into a list, so an issue tied to no object is distinct from one
        // about object 0.
        QCOMPARE(issue.objectIndex, -1);
        QCOMPARE(issue.severity, ValidationSeverity::Info);
        // Fixes the number behind the name: a new severity placed before Error would shift it and
        // fail here.
        QCOMPARE(int(ValidationSeverity::Error), 2);

        const CalibrationResult calibration;
        QVERIFY(!calibration.success);
        QCOMPARE(calibration.offsetXMm, 0.0);
        QCOMPARE(calibration.offsetYMm, 0.0);
        // Scales start at 1 and offsets at 0, the values that change nothing when multiplied or
        // added.
        QCOMPARE(calibration.scaleX, 1.0);
        QCOMPARE(calibration.scaleY, 1.0);
        QCOMPARE(calibration.whiteSpreadMm, 0.0);

        const PrinterProfile profile;
        QCOMPARE(profile.defaultDpi, 600);
        QVERIFY(profile.id.isEmpty() && profile.name.isEmpty() && profile.printerModel.isEmpty()
                && profile.defaultColorMode.isEmpty());

        // Success has to be set explicitly, so a method that returns early leaves a result that
        // reads as failed.
        QVERIFY(!AutomationResult().success);
        QVERIFY(!PrintResult().success);
        QVERIFY(!RipResult().success);
        QVERIFY(!ImportResult().success);
        QVERIFY(!PrintBackendDestination().isDefault);
        const PrinterCapabilities caps;
        QVERIFY(!caps.whiteChannel && !caps.rollFed);
        QCOMPARE(caps.maxWidthMm, 0.0);
        QCOMPARE(MediaProfile().widthMm, 0.0);
        QCOMPARE(ImportedAsset().image.isNull(), true);
    }

    void mediaProfileTravelsInVariant()
    {
        // fromName finds only types already registered under exactly this text, namespace
        // included.
        const QMetaType type = QMetaType::fromName("orvo::plugins::MediaProfile");
        QVERIFY(type.isValid());
        QCOMPARE(type, QMetaType::fromType<MediaProfile>());

        MediaProfile media;
        media.id = "paper-gap-76";
        media.sensor = "gap";
        media.widthMm = 76;
        media.options.insert("white", "flood");
        const QVariant variant = QVariant::fromValue(media);
        QVERIFY(variant.canConvert<MediaProfile>());
        const MediaProfile back = variant.value<MediaProfile>();
        QCOMPARE(back.id, media.id);
        QCOMPARE(back.sensor, media.sensor);
        QCOMPARE(back.widthMm, 76.0);
        QCOMPARE(back.options, media.options);
    }
};

ORVO_TEST_MAIN(TestPluginRecords)
#include "tst_pluginrecords.moc"
