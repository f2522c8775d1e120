/*
 * Turns a calibration measurement, its result and its target into a JSON profile, names and writes
 * the profile file, and formats the correction as text. Reading back covers the measured values
 * alone; the stored correction is not read here. The functions share no state, but the builder and
 * the reader must agree on the keys under "measurement", since a key that differs silently reads
 * as its default.
 */
#include "frontends/CalibrationProfile.h"

#include "plugins-api/AtomicFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace vestra {

namespace {

// The result texts read as the dialog's own.
struct CalibrationText
{
    // The macro adds a static tr() that looks texts up under this context name; with another name,
    // translations filed under the dialog would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(vestra::PrinterCalibrationDialog)
};

// Values keep their JSON type where one exists, so a number stays a number and not text; an
// invalid variant becomes null.
QJsonObject optionObject(const QMap<QString, QVariant> &options)
{
    QJsonObject object;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return object;
}

// Replaces both kinds of separator so that a name part cannot add a folder level: "a/b\c" becomes
// "a-b-c". The parameter is a copy, so the caller's string is untouched.
QString withoutSlashes(QString text)
{
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    text.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return text;
}

// Only a JSON number counts. A missing key, null, or a number stored as the string "1.5" gives the
// fallback.
double numberOr(const QJsonObject &object, const QString &key, double fallback)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

} // namespace

// Raw readings and the computed correction are kept in separate objects. Both carry
// "whiteSpreadMm", one from the measurement and one from the result, so the two must not be
// swapped.
QJsonObject calibrationProfileObject(const orvo::plugins::CalibrationMeasurement &measurement,
                                     const orvo::plugins::CalibrationResult &result,
                                     const orvo::plugins::CalibrationTarget &target)
{
    QJsonObject targetObject;
    targetObject.insert(QStringLiteral("category"), target.category);
    targetObject.insert(QStringLiteral("id"), target.id);
    targetObject.insert(QStringLiteral("name"), target.name);
    targetObject.insert(QStringLiteral("options"), optionObject(target.options));
    targetObject.insert(QStringLiteral("supportedModels"), QJsonArray::fromStringList(target.supportedModels));

    QJsonObject measured;
    measured.insert(QStringLiteral("measuredOffsetXMm"), measurement.measuredOffsetXMm);
    measured.insert(QStringLiteral("measuredOffsetYMm"), measurement.measuredOffsetYMm);
    measured.insert(QStringLiteral("measuredScaleX"), measurement.measuredScaleX);
    measured.insert(QStringLiteral("measuredScaleY"), measurement.measuredScaleY);
    measured.insert(QStringLiteral("mediaId"), measurement.mediaId);
    measured.insert(QStringLiteral("printerModel"), measurement.printerModel);
    measured.insert(QStringLiteral("targetId"), measurement.targetId);
    measured.insert(QStringLiteral("whiteSpreadMm"), measurement.whiteSpreadMm);

    QJsonObject correction;
    correction.insert(QStringLiteral("offsetXMm"), result.offsetXMm);
    correction.insert(QStringLiteral("offsetYMm"), result.offsetYMm);
    correction.insert(QStringLiteral("scaleX"), result.scaleX);
    correction.insert(QStringLiteral("scaleY"), result.scaleY);
    correction.insert(QStringLiteral("whiteSpreadMm"), result.whiteSpreadMm);

    QJsonObject profile;
    profile.insert(QStringLiteral("format"), QStringLiteral("ORVO_CALIBRATION_PROFILE"));
    // The version is stored as a string, so a reader has to compare text rather than a number.
    profile.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    // These three values also stand inside "measurement"; both copies come from the same record
    // and must keep agreeing.
    profile.insert(QStringLiteral("printerModel"), measurement.printerModel);
    profile.insert(QStringLiteral("mediaId"), measurement.mediaId);
    profile.insert(QStringLiteral("targetId"), measurement.targetId);
    profile.insert(QStringLiteral("measurement"), measured);
    profile.insert(QStringLiteral("correction"), correction);
    profile.insert(QStringLiteral("target"), targetObject);
    profile.insert(QStringLiteral("profileOptions"), optionObject(result.profileOptions));
    return profile;
}

// Model "Model A/2", no media and target "density-white-ramp" give
// "model-a-2-default-density-white-ramp-calibration.json". Only the model is lowercased and has
// its spaces replaced; media and target just lose their slashes.
QString calibrationProfileFileName(const orvo::plugins::CalibrationMeasurement &measurement)
{
    QString model = measurement.printerModel.toLower();
    model.replace(QLatin1Char(' '), QLatin1Char('-'));
    model = withoutSlashes(model);
    const QString media = measurement.mediaId.isEmpty() ? QStringLiteral("default") : measurement.mediaId;
    const QString target = measurement.targetId.isEmpty() ? QStringLiteral("calibration") : measurement.targetId;
    return QStringLiteral("%1-%2-%3-calibration.json").arg(model, withoutSlashes(media), withoutSlashes(target));
}

// "Model A" with "position-crosshair" gives "model-a-position-crosshair-target.pdf".
QString calibrationTargetFileName(const QString &printerModel, const QString &targetId)
{
    QString model = printerModel.toLower();
    model.replace(QLatin1Char(' '), QLatin1Char('-'));
    return QStringLiteral("%1-%2-target.pdf").arg(model, targetId);
}

// Only composes the path; the folder is not created here. Without the check for an empty base, the
// result would be a path relative to the working directory.
QString calibrationProfileDirectory()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return QString();
    return QDir(base).filePath(QStringLiteral("calibration-profiles"));
}

// Any result other than Ok becomes false, so the caller learns that the write failed but not why.
bool writeCalibrationProfileFile(const QString &path, const QJsonObject &profile)
{
    // A link at the profile's name is replaced, never written through.
    return orvo::files::writeFileThroughTemporary(
               path, QJsonDocument(profile).toJson(QJsonDocument::Indented), true)
        == orvo::files::WriteResult::Ok;
}

// A missing "measurement", or one that is not an object, reads as an empty object, so every value
// takes its neutral default: 0 for offsets and spread, 1 for scales.
CalibrationProfileValues calibrationProfileMeasuredValues(const QJsonObject &profile)
{
    const QJsonObject measured = profile.value(QStringLiteral("measurement")).toObject();
    CalibrationProfileValues values;
    values.offsetXMm = numberOr(measured, QStringLiteral("measuredOffsetXMm"), 0);
    values.offsetYMm = numberOr(measured, QStringLiteral("measuredOffsetYMm"), 0);
    values.scaleX = numberOr(measured, QStringLiteral("measuredScaleX"), 1);
    values.scaleY = numberOr(measured, QStringLiteral("measuredScaleY"), 1);
    values.whiteSpreadMm = numberOr(measured, QStringLiteral("whiteSpreadMm"), 0);
    return values;
}

// The target's own instruction and measurement texts come first if present, then the five
// correction values, then the profile options as key=value lines in key order.
QString calibrationCorrectionText(const orvo::plugins::CalibrationResult &result,
                                  const orvo::plugins::CalibrationTarget &target)
{
    QStringList lines;
    const QString instruction = target.options.value(QStringLiteral("instruction")).toString();
    const QString measurement = target.options.value(QStringLiteral("measurement")).toString();
    if (!instruction.isEmpty())
        lines << instruction;
    if (!measurement.isEmpty())
        lines << measurement;
    // The blank separator is added only when a target text precedes it, so the result never starts
    // with an empty line.
    if (!lines.isEmpty())
        lines << QString();
    // Scales get six decimals because small deviations from 1 matter: 1.0004 would show as 1.000
    // with three, but shows as 1.000400 here.
    const auto fixed = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    lines << CalibrationText::tr("Correction offset X: %1 mm").arg(fixed(result.offsetXMm, 3))
          << CalibrationText::tr("Correction offset Y: %1 mm").arg(fixed(result.offsetYMm, 3))
          << CalibrationText::tr("Correction scale X: %1").arg(fixed(result.scaleX, 6))
          << CalibrationText::tr("Correction scale Y: %1").arg(fixed(result.scaleY, 6))
          << CalibrationText::tr("White spread/choke: %1 mm").arg(fixed(result.whiteSpreadMm, 3))
          << QString() << CalibrationText::tr("Profile options:");
    // A value that QVariant cannot turn into text, such as a map, leaves nothing after the equals
    // sign.
    for (auto it = result.profileOptions.cbegin(); it != result.profileOptions.cend(); ++it)
        lines << QStringLiteral("%1=%2").arg(it.key(), it.value().toString());
    return lines.join(QLatin1Char('\n'));
}

} // namespace vestra
