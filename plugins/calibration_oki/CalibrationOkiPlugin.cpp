/*
 * Turns readings taken from printed calibration targets into printer corrections for three OKI
 * models. targets() lists what can be printed for a model, and applyMeasurement() converts one
 * reading into values that cancel the measured error. Both start with the same model check, and
 * neither keeps anything between calls, so they can be called in any order.
 */
#include "plugins/calibration_oki/CalibrationOkiPlugin.h"

using namespace orvo::plugins;

namespace {

const QString Pro330 = QStringLiteral("OKI Pro330");
const QString Pro1050 = QStringLiteral("OKI Pro1050");
const QString Plavi = QStringLiteral("OKI PLAVI ES9542R");

// The comparison is exact, including case and blanks, so "oki pro1050" counts as unsupported.
bool supportsModel(const QString &model)
{
    return model == Pro330 || model == Pro1050 || model == Plavi;
}

CalibrationTarget target(const QString &id, const QString &name, const QString &category,
                         const QStringList &models, const QString &instruction, const QString &measurement)
{
    CalibrationTarget result;
    result.id = id;
    result.name = name;
    result.category = category;
    result.supportedModels = models;
    result.options.insert(QStringLiteral("instruction"), instruction);
    result.options.insert(QStringLiteral("measurement"), measurement);
    return result;
}

// Factor that cancels a measured scale: a print at 0.8 of its size needs 1.25. A zero reading
// gives the neutral 1.0 instead of a division by zero. Negative and NaN readings are not filtered:
// -0.5 gives -2.0.
double inverseScale(double measured)
{
    return measured == 0.0 ? 1.0 : 1.0 / measured;
}

} // namespace

QStringList CalibrationOkiPlugin::supportedPrinterModels() const
{
    return {Pro330, Pro1050, Plavi};
}

QList<CalibrationTarget> CalibrationOkiPlugin::targets(const QString &printerModel) const
{
    QList<CalibrationTarget> list;
    if (!supportsModel(printerModel))
        return list;
    list << target(QStringLiteral("position-crosshair"), QStringLiteral("Position crosshair target"),
                   QStringLiteral("position"), supportedPrinterModels(),
                   QStringLiteral("Print this target and measure the X/Y distance between the expected and "
                                  "printed center lines."),
                   QStringLiteral("Enter the measured X/Y offset in millimeters."));
    list << target(QStringLiteral("density-cmyk-ramp"), QStringLiteral("CMYK density ramp"),
                   QStringLiteral("density"), supportedPrinterModels(),
                   QStringLiteral("Print the CMYK ramp and compare the 10% steps for smooth density progression."),
                   QStringLiteral("Enter scale corrections if the printed ramp length differs from the expected "
                                  "ramp."));
    // The white ramp is added just for these two models, so Pro330 gets two targets and the others
    // three.
    if (printerModel == Pro1050 || printerModel == Plavi) {
        list << target(QStringLiteral("density-white-ramp"), QStringLiteral("White density ramp"),
                       QStringLiteral("white"), {Pro1050, Plavi},
                       QStringLiteral("Print on transparent or dark media and inspect white opacity across the "
                                      "ramp."),
                       QStringLiteral("Enter white spread/choke in millimeters after comparing the printed white "
                                      "edge."));
    }
    return list;
}

CalibrationResult CalibrationOkiPlugin::applyMeasurement(const CalibrationMeasurement &measurement) const
{
    CalibrationResult result;
    // The model is tested before the target id, so input that fails both reports just the model. A
    // refused call returns before any correction is written.
    if (!supportsModel(measurement.printerModel)) {
        result.errors << QStringLiteral("Unsupported OKI printer model.");
        return result;
    }
    // The id only has to be non-empty; it is not compared with the ids that targets() offers for
    // the model.
    if (measurement.targetId.isEmpty()) {
        result.errors << QStringLiteral("Calibration target is required.");
        return result;
    }
    result.success = true;
    // The correction runs against the error: a print 0.35 mm too far in X gets -0.35.
    result.offsetXMm = -measurement.measuredOffsetXMm;
    result.offsetYMm = -measurement.measuredOffsetYMm;
    result.scaleX = inverseScale(measurement.measuredScaleX);
    result.scaleY = inverseScale(measurement.measuredScaleY);
    result.whiteSpreadMm = measurement.whiteSpreadMm;
    // The options repeat the corrected values, not the raw readings, so they must be filled after
    // the result fields above.
    result.profileOptions.insert(QStringLiteral("calibrationTargetId"), measurement.targetId);
    result.profileOptions.insert(QStringLiteral("mediaId"), measurement.mediaId);
    result.profileOptions.insert(QStringLiteral("offsetXMm"), result.offsetXMm);
    result.profileOptions.insert(QStringLiteral("offsetYMm"), result.offsetYMm);
    result.profileOptions.insert(QStringLiteral("scaleX"), result.scaleX);
    result.profileOptions.insert(QStringLiteral("scaleY"), result.scaleY);
    result.profileOptions.insert(QStringLiteral("whiteSpreadMm"), result.whiteSpreadMm);
    return result;
}
