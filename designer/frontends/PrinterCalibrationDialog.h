#pragma once

// The printer calibration tool: a model, target and media id, the measured
// values, the correction the calibration plugin computes, target sheets and
// calibration profiles.

#include "plugins-api/PluginInterfaces.h"

#include <QDialog>
#include <QJsonObject>
#include <QStringList>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QTextEdit;

namespace vestra {

class PrinterCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PrinterCalibrationDialog(orvo::plugins::ICalibrationPlugin *plugin, QWidget *parent = nullptr);

    QString currentTargetId() const;
    orvo::plugins::CalibrationTarget currentTarget() const;
    void updateTargets();
    void calculateCorrection();

    // Profiles.
    QJsonObject profileJson() const;
    QString defaultProfileFileName() const;
    QString localProfileDirectoryPath() const;
    bool writeProfile(const QString &path, const QString &title);
    bool loadProfile(const QString &path, const QString &title);
    void importProfile();
    void exportProfile();
    void loadLocalProfile();
    void saveLocalProfile();

    // Target sheets.
    void exportTargetPdf();
    void drawPositionTarget(QPainter &painter, const QRect &area) const;
    void drawCmykDensityTarget(QPainter &painter, const QRect &area) const;
    void drawWhiteDensityTarget(QPainter &painter, const QRect &area) const;

    const orvo::plugins::CalibrationMeasurement &lastMeasurement() const { return mLastMeasurement; }
    const orvo::plugins::CalibrationResult &lastResult() const { return mLastResult; }

private:
    QDoubleSpinBox *createMeasurementSpinBox(double minimum, double maximum, double value, int decimals,
                                             const QString &suffix);
    void setProfileButtonsEnabled(bool enabled);

    orvo::plugins::ICalibrationPlugin *mPlugin = nullptr;
    QComboBox *mModelCombo = nullptr;
    QComboBox *mTargetCombo = nullptr;
    QLineEdit *mMediaEdit = nullptr;
    QDoubleSpinBox *mOffsetXSpin = nullptr;
    QDoubleSpinBox *mOffsetYSpin = nullptr;
    QDoubleSpinBox *mScaleXSpin = nullptr;
    QDoubleSpinBox *mScaleYSpin = nullptr;
    QDoubleSpinBox *mWhiteSpreadSpin = nullptr;
    QTextEdit *mResultView = nullptr;
    QPushButton *mCalculateButton = nullptr;
    QPushButton *mImportButton = nullptr;
    QPushButton *mLoadLocalButton = nullptr;
    QPushButton *mExportTargetButton = nullptr;
    QPushButton *mExportProfileButton = nullptr;
    QPushButton *mSaveLocalButton = nullptr;
    orvo::plugins::CalibrationMeasurement mLastMeasurement;
    orvo::plugins::CalibrationResult mLastResult;
};

// Shows the dialog for a loaded plugin instance after checking it offers the
// calibration interface and at least one model.
void runPrinterCalibration(QWidget *parent, QObject *pluginInstance);

// The Tools command: loads the calibration plugin from the plugin folders
// for the length of the command.
void toolsPrinterCalibration(QWidget *mainWindow);

} // namespace vestra
