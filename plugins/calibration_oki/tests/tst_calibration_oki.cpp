/*
 * Checks the OKI calibration tool through its plugin interface: which targets each model gets, how
 * readings become corrections, and what is refused. initTestCase() obtains the tool once and the
 * later tests share it. They only call its const methods, so they do not depend on each other's
 * order. Most cases are table rows supplied by the matching _data() slot.
 */
#include "plugins/printer_oki/tests/DevicePluginHarness.h"
#include "tests/support/TestMain.h"

#include <cmath>

using namespace orvo::plugins;
using namespace orvo::test;

class TestCalibrationOki : public QObject
{
    Q_OBJECT

    LineContext mContext;
    // Created in initTestCase() and deleted in cleanupTestCase().
    DevicePlugins *mPlugins = nullptr;
    // Obtained from mPlugins and not deleted here.
    ICalibrationPlugin *mTool = nullptr;

    // Baseline reading with neutral scales, since 1.0 inverts to 1.0. Tests change just the values
    // they examine.
    CalibrationMeasurement measurement(const QString &model = "OKI Pro1050",
                                       const QString &target = "position-crosshair") const
    {
        CalibrationMeasurement m;
        m.printerModel = model;
        m.mediaId = "pp-gap-100";
        m.targetId = target;
        m.measuredScaleX = 1.0;
        m.measuredScaleY = 1.0;
        return m;
    }

private slots:
    void initTestCase()
    {
        mPlugins = new DevicePlugins(&mContext);
        mTool = mPlugins->kind<ICalibrationPlugin>("com.orvo.plugins.calibration.oki");
        // When this check fails in initTestCase(), Qt Test runs none of the test functions, so
        // they can use mTool without a null check.
        QVERIFY2(mTool, qPrintable(mPlugins->stateText("com.orvo.plugins.calibration.oki")));
    }

    void cleanupTestCase() { delete mPlugins; }

    void targets_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("ids");
        const QStringList two = {"position-crosshair", "density-cmyk-ramp"};
        const QStringList three = two + QStringList{"density-white-ramp"};
        QTest::newRow("Pro330") << "OKI Pro330" << two;
        QTest::newRow("Pro1050") << "OKI Pro1050" << three;
        QTest::newRow("PLAVI") << "OKI PLAVI ES9542R" << three;
        // This row and the next show that model names are neither case-folded nor trimmed;
        // unsupported names give an empty list, not an error.
        QTest::newRow("lower case") << "oki pro1050" << QStringList();
        QTest::newRow("leading blank") << " OKI Pro1050" << QStringList();
        QTest::newRow("sheet printer") << "OKI C844" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }

    void targets()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, ids);
        const QList<CalibrationTarget> list = mTool->targets(model);
        QStringList found;
        for (const CalibrationTarget &target : list) {
            found << target.id;
            QCOMPARE(target.options.keys(), (QStringList{"instruction", "measurement"}));
        }
        // Comparing whole lists checks the order of the targets as well as their presence.
        QCOMPARE(found, ids);
        // Only the white-capable models have a third entry, so the other rows stop here before
        // at(2) would go out of range.
        if (list.size() < 3)
            return;
        const QStringList models = {"OKI Pro330", "OKI Pro1050", "OKI PLAVI ES9542R"};
        QCOMPARE(mTool->supportedPrinterModels(), models);
        QCOMPARE(list.at(0).name, QString("Position crosshair target"));
        QCOMPARE(list.at(0).category, QString("position"));
        QCOMPARE(list.at(0).supportedModels, models);
        QCOMPARE(list.at(0).options.value("measurement").toString(),
                 QString("Enter the measured X/Y offset in millimeters."));
        QCOMPARE(list.at(1).category, QString("density"));
        QCOMPARE(list.at(1).options.value("instruction").toString(),
                 QString("Print the CMYK ramp and compare the 10% steps for smooth density progression."));
        QCOMPARE(list.at(2).name, QString("White density ramp"));
        QCOMPARE(list.at(2).category, QString("white"));
        QCOMPARE(list.at(2).supportedModels, (QStringList{"OKI Pro1050", "OKI PLAVI ES9542R"}));
        QCOMPARE(list.at(2).options.value("measurement").toString(),
                 QString("Enter white spread/choke in millimeters after comparing the printed white edge."));
    }

    void corrections_data()
    {
        QTest::addColumn<double>("offsetX");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("expectedScaleX");
        // Expected factors are the reciprocals: 1 / 0.8 is 1.25 and 1 / 2.0 is 0.5. The last row
        // covers the zero case, which yields 1.0.
        QTest::newRow("0.8") << 0.35 << -1.2 << 0.8 << 1.25;
        QTest::newRow("2.0") << 0.0 << 0.0 << 2.0 << 0.5;
        QTest::newRow("negative") << 5.0 << 0.0 << -0.5 << -2.0;
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << 1.0;
    }

    void corrections()
    {
        QFETCH(double, offsetX);
        QFETCH(double, offsetY);
        QFETCH(double, scaleX);
        QFETCH(double, expectedScaleX);
        // Pro330 is not offered the white ramp, yet the reading is accepted, which pins down that
        // the id is checked for being non-empty and nothing more.
        CalibrationMeasurement m = measurement("OKI Pro330", "density-white-ramp");
        m.measuredOffsetXMm = offsetX;
        m.measuredOffsetYMm = offsetY;
        m.measuredScaleX = scaleX;
        // The Y scale stays at 0.8 in each row while X varies, so the expected 1.25 shows that the
        // axes are handled separately.
        m.measuredScaleY = 0.8;
        m.whiteSpreadMm = 0.15;
        // An empty media id does not block the correction, and its key is still expected in the
        // options below.
        m.mediaId.clear();
        const CalibrationResult result = mTool->applyMeasurement(m);
        QVERIFY(result.success);
        QVERIFY(result.errors.isEmpty());
        QVERIFY(result.warnings.isEmpty());
        QCOMPARE(result.offsetXMm, -offsetX);
        QCOMPARE(result.offsetYMm, -offsetY);
        // 0.0 and -0.0 compare equal, so the sign bit is tested to prove that a zero offset is
        // negated too.
        QVERIFY(std::signbit(result.offsetXMm) != std::signbit(offsetX));
        QCOMPARE(result.scaleX, expectedScaleX);
        QCOMPARE(result.scaleY, 1.25);
        QCOMPARE(result.whiteSpreadMm, 0.15);
        const QVariantMap &o = result.profileOptions;
        // QVariantMap returns its keys sorted, so the expected list is alphabetical and not in
        // insertion order.
        QCOMPARE(o.keys(), (QStringList{"calibrationTargetId", "mediaId", "offsetXMm", "offsetYMm", "scaleX",
                                        "scaleY", "whiteSpreadMm"}));
        QCOMPARE(o.value("calibrationTargetId").toString(), QString("density-white-ramp"));
        QCOMPARE(o.value("mediaId").toString(), QString());
        QCOMPARE(o.value("offsetXMm").toDouble(), -offsetX);
        QCOMPARE(o.value("scaleX").toDouble(), expectedScaleX);
        QCOMPARE(o.value("whiteSpreadMm").toDouble(), 0.15);
    }

    void notANumberScale()
    {
        CalibrationMeasurement m = measurement();
        // NaN is not equal to 0.0, so the zero guard does not catch it and the division passes it
        // on while success stays true.
        m.measuredScaleY = std::nan("");
        const CalibrationResult result = mTool->applyMeasurement(m);
        QVERIFY(result.success);
        QVERIFY(std::isnan(result.scaleY));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("error");
        QTest::newRow("unsupported model") << "OKI C844" << "position-crosshair" << "Unsupported OKI printer model.";
        // Both the model and the target are wrong here; the expected text fixes which check comes
        // first.
        QTest::newRow("model before target") << "oki pro330" << "" << "Unsupported OKI printer model.";
        QTest::newRow("no target") << "OKI Pro330" << "" << "Calibration target is required.";
    }

    void refused()
    {
        QFETCH(QString, model);
        QFETCH(QString, target);
        QFETCH(QString, error);
        CalibrationMeasurement m = measurement(model, target);
        // Readings of 3 and 2 would become -3 and 0.5 if computed. The expected 0.0 and 1.0 show
        // that a refused call leaves the defaults in place.
        m.measuredOffsetXMm = 3;
        m.measuredScaleX = 2;
        const CalibrationResult result = mTool->applyMeasurement(m);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList{error});
        QCOMPARE(result.offsetXMm, 0.0);
        QCOMPARE(result.scaleX, 1.0);
        QVERIFY(result.profileOptions.isEmpty());
    }
};

ORVO_TEST_MAIN(TestCalibrationOki)
#include "tst_calibration_oki.moc"
