/*
 * Declares a dialog base that supplies labelled input rows and an Ok/Cancel box, and three forms
 * built on it. Each form takes a struct of initial values in its constructor and gives the edited
 * values back from values(), so callers never touch the widgets.
 */
#pragma once

// The media inventory tool's three small forms: values in, values out.

#include "production/InventoryRecords.h"

#include <QDialog>

class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace vestra {

class InventoryFormDialog : public QDialog
{
    Q_OBJECT
protected:
    InventoryFormDialog(QWidget *parent, const QString &title, const QString &objectName);
    QLineEdit *addText(const QString &caption, const QString &objectName, const QString &value);
    QDoubleSpinBox *addNumber(const QString &caption, const QString &objectName, double minimum,
                              double maximum, int decimals, const QString &suffix, double value);
    QSpinBox *addInteger(const QString &caption, const QString &objectName, int minimum,
                         int maximum, int value);
    void finish();

private:
    // Set by the base constructor before a derived one runs, so the add functions use it without a
    // null check. The dialog's layout owns it.
    QFormLayout *mForm = nullptr;
};

class MediaFormDialog : public InventoryFormDialog
{
    Q_OBJECT
public:
    MediaFormDialog(QWidget *parent, const MediaValues &initial);
    MediaValues values() const;

private:
    // Assigned in the constructor and owned by the dialog as child widgets; these pointers are
    // never deleted by hand.
    QLineEdit *mId, *mName, *mMaterial, *mSupplier;
    QDoubleSpinBox *mWidth, *mUnitCost;
};

class RollFormDialog : public InventoryFormDialog
{
    Q_OBJECT
public:
    RollFormDialog(QWidget *parent, const RollValues &initial);
    RollValues values() const;

private:
    QLineEdit *mId, *mMediaId;
    QDoubleSpinBox *mInitial, *mRemaining, *mThreshold;
};

class MovementFormDialog : public InventoryFormDialog
{
    Q_OBJECT
public:
    MovementFormDialog(QWidget *parent, const MovementValues &initial);
    MovementValues values() const;

private:
    QLineEdit *mRollId;
    QSpinBox *mQuantity;
    QDoubleSpinBox *mLabelLength, *mGap, *mSetupWaste, *mCalibrationWaste, *mRemainingBefore,
        *mThreshold;
};

} // namespace vestra
