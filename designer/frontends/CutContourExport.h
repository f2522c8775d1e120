#pragma once

// The cut contour export command and its options dialog.

#include "plugins-api/PluginRecords.h"

#include <QDialog>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace vestra {
namespace model {
class Model;
}

class CutContourOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // `selectedFilter` is the file type the save dialog reported.
    // The format starts at the typed file name's known extension, else at
    // the chosen file type.
    CutContourOptionsDialog(QWidget *parent, const QString &selectedFilter,
                            const QString &outputPath = QString());

    // The format name of the current entry (empty: from the file suffix).
    QString formatName() const;
    // The option map handed to the exporter.
    QMap<QString, QVariant> options() const;

    QComboBox *formatBox() const { return mFormat; }
    QComboBox *presetBox() const { return mPreset; }
    QComboBox *sourceBox() const { return mSource; }
    QDoubleSpinBox *offsetField() const { return mOffset; }
    QDoubleSpinBox *kerfField() const { return mKerf; }
    QDoubleSpinBox *simplificationField() const { return mSimplification; }
    QDoubleSpinBox *hpglUnitsField() const { return mHpglUnits; }
    QDoubleSpinBox *feedRateField() const { return mFeedRate; }
    QDoubleSpinBox *safeZField() const { return mSafeZ; }
    QDoubleSpinBox *cutZField() const { return mCutZ; }
    QCheckBox *registrationBox() const { return mRegistration; }
    QDoubleSpinBox *markSizeField() const { return mMarkSize; }
    QDoubleSpinBox *markMarginField() const { return mMarkMargin; }
    QCheckBox *optimizeBox() const { return mOptimize; }

private:
    void applyPreset(int index);

    QComboBox *mFormat = nullptr;
    QComboBox *mPreset = nullptr;
    QComboBox *mSource = nullptr;
    QDoubleSpinBox *mOffset = nullptr;
    QDoubleSpinBox *mKerf = nullptr;
    QDoubleSpinBox *mSimplification = nullptr;
    QDoubleSpinBox *mHpglUnits = nullptr;
    QDoubleSpinBox *mFeedRate = nullptr;
    QDoubleSpinBox *mSafeZ = nullptr;
    QDoubleSpinBox *mCutZ = nullptr;
    QCheckBox *mRegistration = nullptr;
    QDoubleSpinBox *mMarkSize = nullptr;
    QDoubleSpinBox *mMarkMargin = nullptr;
    QCheckBox *mOptimize = nullptr;
};

// The format entry a save-dialog file type starts the dialog at.
QString cutFormatForFilter(const QString &selectedFilter);
// The format of a known extension (.plt, .hpgl, .gcode, .nc, .svg, .json, any
// letter case); empty for any other.
QString cutFormatForPath(const QString &outputPath);

// The proposed output file of a document.
QString defaultCutContourPath(const QString &shortName, const QString &dirPath);

orvo::plugins::ExportSettings buildCutContourSettings(const QString &format, const QSizeF &pageSizeMm,
                                                      const QMap<QString, QVariant> &options);

// Runs the command over the window's document, from the permission
// question to the status-bar message.
void runCutContourExport(QWidget *window, model::Model *document);

} // namespace vestra
