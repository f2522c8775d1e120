/*
 * Builds three input dialogs on one shared base. The base creates the window and an empty form,
 * and each derived constructor adds its rows from a struct of initial values and ends with
 * finish(). The spin boxes clamp what they are given, so values() returns numbers inside the
 * ranges set here, whatever the initial struct held. Texts come back exactly as typed, and nothing
 * is stored: the caller reads values() after the dialog closes.
 */
#include "production/InventoryFormDialogs.h"

#include "production/InventoryText.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vestra {

InventoryFormDialog::InventoryFormDialog(QWidget *parent, const QString &title,
                                         const QString &objectName)
    : QDialog(parent)
{
    setWindowTitle(title);
    setObjectName(objectName);
    setMinimumWidth(380);
    // Passing the dialog installs this as its top-level layout; finish() fetches it again through
    // layout() and relies on its type.
    auto *layout = new QVBoxLayout(this);
    // Created without a parent because addLayout() hands it to the outer layout, which then owns
    // it. Rows added to it stay above the buttons that finish() appends to the outer layout.
    mForm = new QFormLayout;
    layout->addLayout(mForm);
}

QLineEdit *InventoryFormDialog::addText(const QString &caption, const QString &objectName,
                                        const QString &value)
{
    auto *edit = new QLineEdit(value, this);
    edit->setObjectName(objectName);
    mForm->addRow(caption, edit);
    return edit;
}

QDoubleSpinBox *InventoryFormDialog::addNumber(const QString &caption, const QString &objectName,
                                               double minimum, double maximum, int decimals,
                                               const QString &suffix, double value)
{
    auto *spin = new QDoubleSpinBox(this);
    spin->setObjectName(objectName);
    // The precision has to be set before the range and the value, since the spin box rounds to its
    // current decimals. With Qt's default of 2, a unit cost of 0.1234 would be stored as 0.12 and
    // stay so after switching to 4.
    spin->setDecimals(decimals);
    // The range goes before the value: the default range ends at 99.99, so an initial length of
    // 50000 set first would be cut to 99.99. An initial value outside the given range is moved to
    // the nearer bound without notice.
    spin->setRange(minimum, maximum);
    spin->setSuffix(suffix);
    spin->setValue(value);
    mForm->addRow(caption, spin);
    return spin;
}

QSpinBox *InventoryFormDialog::addInteger(const QString &caption, const QString &objectName,
                                          int minimum, int maximum, int value)
{
    auto *spin = new QSpinBox(this);
    spin->setObjectName(objectName);
    // An integer spin box starts with the range 0 to 99, so the default quantity of 100 would
    // become 99 if the value were set first.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    mForm->addRow(caption, spin);
    return spin;
}

// Each derived constructor calls this once, after its rows: Qt's default tab order follows the
// order of creation, so the buttons are reached after the fields. A second call would add a second
// button row.
void InventoryFormDialog::finish()
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // Ok closes the dialog without looking at the fields, so an empty ID reaches the caller as an
    // empty string.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The cast is unchecked and holds only while the constructor installs a QVBoxLayout; change
    // both together.
    static_cast<QVBoxLayout *>(layout())->addWidget(buttons);
}

MediaFormDialog::MediaFormDialog(QWidget *parent, const MediaValues &initial)
    : InventoryFormDialog(parent, InventoryText::tr("Add Media"), QStringLiteral("addMediaDialog"))
{
    const QString mm = InventoryText::tr(" mm");
    mId = addText(InventoryText::tr("Media ID"), QStringLiteral("mediaIdEdit"), initial.mediaId);
    mName = addText(InventoryText::tr("Name"), QStringLiteral("nameEdit"), initial.name);
    mWidth = addNumber(InventoryText::tr("Width"), QStringLiteral("widthSpin"), 1, 1000, 2, mm,
                       initial.widthMm);
    mMaterial = addText(InventoryText::tr("Material"), QStringLiteral("materialEdit"), initial.material);
    mSupplier = addText(InventoryText::tr("Supplier"), QStringLiteral("supplierEdit"), initial.supplier);
    mUnitCost = addNumber(InventoryText::tr("Unit cost"), QStringLiteral("unitCostSpin"), 0, 1000000, 4,
                          QString(), initial.unitCost);
    finish();
}

MediaValues MediaFormDialog::values() const
{
    // The list fills MediaValues by position, so its order must follow the struct's fields.
    // Swapping two of the texts would still compile and put them in the wrong fields.
    return {mId->text(),       mName->text(),     mWidth->value(),
            mMaterial->text(), mSupplier->text(), mUnitCost->value()};
}

RollFormDialog::RollFormDialog(QWidget *parent, const RollValues &initial)
    : InventoryFormDialog(parent, InventoryText::tr("Add Roll"), QStringLiteral("addRollDialog"))
{
    const QString mm = InventoryText::tr(" mm");
    mId = addText(InventoryText::tr("Roll ID"), QStringLiteral("rollIdEdit"), initial.rollId);
    // Object names are unique within a dialog only: mediaIdEdit also exists in the media form, so
    // a lookup by name has to start at the right dialog.
    mMediaId = addText(InventoryText::tr("Media ID"), QStringLiteral("mediaIdEdit"), initial.mediaId);
    mInitial = addNumber(InventoryText::tr("Initial length"), QStringLiteral("initialLengthSpin"), 1,
                         100000000, 1, mm, initial.initialLengthMm);
    mRemaining = addNumber(InventoryText::tr("Remaining"), QStringLiteral("remainingSpin"), 0, 100000000,
                           1, mm, initial.remainingMm);
    mThreshold = addNumber(InventoryText::tr("Reorder threshold"), QStringLiteral("thresholdSpin"), 0,
                           100000000, 1, mm, initial.reorderThresholdMm);
    finish();
}

RollValues RollFormDialog::values() const
{
    return {mId->text(), mMediaId->text(), mInitial->value(), mRemaining->value(),
            mThreshold->value()};
}

MovementFormDialog::MovementFormDialog(QWidget *parent, const MovementValues &initial)
    : InventoryFormDialog(parent, InventoryText::tr("Create Consumption Movement"),
                          QStringLiteral("createMovementDialog"))
{
    const QString mm = InventoryText::tr(" mm");
    mRollId = addText(InventoryText::tr("Roll ID"), QStringLiteral("rollIdEdit"), initial.rollId);
    mQuantity = addInteger(InventoryText::tr("Quantity"), QStringLiteral("quantitySpin"), 1, 10000000,
                           initial.quantity);
    // A length of 0 cannot be entered; the lower bound of 0.1 equals the default in
    // MovementValues, which therefore passes unclamped.
    mLabelLength = addNumber(InventoryText::tr("Label length"), QStringLiteral("labelLengthSpin"), 0.1,
                             100000, 2, mm, initial.labelLengthMm);
    mGap = addNumber(InventoryText::tr("Gap"), QStringLiteral("gapSpin"), 0, 1000, 2, mm, initial.gapMm);
    mSetupWaste = addNumber(InventoryText::tr("Setup waste"), QStringLiteral("setupWasteSpin"), 0,
                            1000000, 1, mm, initial.setupWasteMm);
    mCalibrationWaste = addNumber(InventoryText::tr("Calibration waste"),
                                  QStringLiteral("calibrationWasteSpin"), 0, 1000000, 1, mm,
                                  initial.calibrationWasteMm);
    // The lower bound of -1, here and for the threshold, lets the defaults of -1 in MovementValues
    // through; a bound of 0 would turn them into 0. Booking the movement later replaces both
    // figures with those of the roll.
    mRemainingBefore = addNumber(InventoryText::tr("Remaining before"),
                                 QStringLiteral("remainingBeforeSpin"), -1, 100000000, 1, mm,
                                 initial.remainingBeforeMm);
    mThreshold = addNumber(InventoryText::tr("Reorder threshold"), QStringLiteral("thresholdSpin"), -1,
                           100000000, 1, mm, initial.reorderThresholdMm);
    finish();
}

MovementValues MovementFormDialog::values() const
{
    return {mRollId->text(),      mQuantity->value(),         mLabelLength->value(),
            mGap->value(),        mSetupWaste->value(),       mCalibrationWaste->value(),
            mRemainingBefore->value(), mThreshold->value()};
}

} // namespace vestra
