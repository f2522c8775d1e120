#pragma once

// The soft-proof settings dialog and the prepress-zone dialog of the View menu.

#include "model/Distance.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace vestra {
class DesignerContext;
namespace model {
class Model;
}

// What the soft-proof dialog holds when OK is pressed.
struct SoftProofAnswers
{
    bool enabled = false;
    QString sourcePath;
    QString destinationPath;
    QString renderingIntent;
    bool blackPointCompensation = true;
};

class SoftProofDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts from the stored soft-proof settings.
    explicit SoftProofDialog(QWidget *parent);

    SoftProofAnswers answers() const;

    QCheckBox *enabledBox() const { return mEnabled; }
    QLineEdit *sourceEdit() const { return mSource; }
    QLineEdit *destinationEdit() const { return mDestination; }
    QPushButton *sourceBrowseButton() const { return mSourceBrowse; }
    QPushButton *destinationBrowseButton() const { return mDestinationBrowse; }
    QComboBox *intentBox() const { return mIntent; }
    QCheckBox *blackPointBox() const { return mBlackPoint; }

private:
    QCheckBox *mEnabled = nullptr;
    QLineEdit *mSource = nullptr;
    QLineEdit *mDestination = nullptr;
    QPushButton *mSourceBrowse = nullptr;
    QPushButton *mDestinationBrowse = nullptr;
    QComboBox *mIntent = nullptr;
    QCheckBox *mBlackPoint = nullptr;
};

// Checks both paths (source first, one warning over `parent` at most) and
// stores the answers; false, with nothing stored, when a profile is rejected.
bool applySoftProofAnswers(QWidget *parent, const SoftProofAnswers &answers);

// Runs the soft-proof dialog for the window and applies what is accepted.
void configureSoftProof(DesignerContext *context);

// The number input of one zone length in the display unit.
struct ZoneInput
{
    double value = 0;
    double minimum = 0;
    double maximum = 50;
    int decimals = 2;
    double step = 0.01;
    QString suffix;
};

ZoneInput zoneInput(model::Distance length, const model::Units &units);

class PrepressZonesDialog : public QDialog
{
    Q_OBJECT

public:
    PrepressZonesDialog(QWidget *parent, const model::Units &units, model::Distance bleed, model::Distance margin,
                        model::Distance safety);

    QDoubleSpinBox *bleedInput() const { return mInputs[0]; }
    QDoubleSpinBox *marginInput() const { return mInputs[1]; }
    QDoubleSpinBox *safetyInput() const { return mInputs[2]; }

    // The inputs as lengths in the display unit: bleed, margin, safety.
    model::Distance length(int row) const;

private:
    model::Units mUnits;
    QDoubleSpinBox *mInputs[3] = {};
};

// Runs the zone dialog (after the caller's permission check) and stores the
// accepted widths as defaults and in the document, when there is one.
// True when the dialog was accepted.
bool configurePrepressZones(QWidget *window, model::Model *document);

} // namespace vestra
