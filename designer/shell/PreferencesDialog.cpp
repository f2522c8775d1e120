/*
 * Shows the stored preferences in the form's widgets and passes each user change straight to
 * Settings. Most slots here are connected by name inside setupUi; the constructor adds the
 * language box and the Settings::changed signal. A change runs from widget signal to slot to a
 * Settings setter, and when Settings emits changed, onSettingsChanged refills the two spin boxes.
 * Values are loaded with signals blocked or before connecting, so that loading is not mistaken for
 * an edit.
 */
#include "shell/PreferencesDialog.h"

#include "model/Distance.h"
#include "model/Settings.h"
#include "ui_PreferencesDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace vestra {

using model::Distance;
using model::Settings;
using model::Units;

GridSpacingSpinSettings gridSpacingSpinSettings(const Units &units)
{
    // The unit's resolution serves both as the arrow step and as the smallest spacing that can be
    // entered.
    return {units.resolutionDigits(), units.resolution(), units.resolution(),
            QLatin1Char(' ') + units.toIdString()};
}

QList<QPair<QString, const char *>> preferencesLanguageRows()
{
    // QT_TRANSLATE_NOOP only marks the names for translation; the constructor translates them when
    // it fills the box. "system" must stay first because row 0 is the fallback there.
    return {{QStringLiteral("system"), QT_TRANSLATE_NOOP("PreferencesDialog", "System language")},
            {QStringLiteral("en"), QT_TRANSLATE_NOOP("PreferencesDialog", "English")},
            {QStringLiteral("fr"), QT_TRANSLATE_NOOP("PreferencesDialog", "French")},
            {QStringLiteral("it"), QT_TRANSLATE_NOOP("PreferencesDialog", "Italian")},
            {QStringLiteral("es"), QT_TRANSLATE_NOOP("PreferencesDialog", "Spanish")},
            {QStringLiteral("de"), QT_TRANSLATE_NOOP("PreferencesDialog", "German")},
            {QStringLiteral("ja"), QT_TRANSLATE_NOOP("PreferencesDialog", "Japanese")},
            {QStringLiteral("zh_CN"),
             QT_TRANSLATE_NOOP("PreferencesDialog", "Chinese (Simplified)")}};
}

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent), mUi(new Ui_PreferencesDialog)
{
    mUi->setupUi(this);
    // Two "Reset" buttons side by side: each says what it resets.
    mUi->gridSpacingResetButton->setAccessibleName(QCoreApplication::translate("PreferencesDialog", "Reset spacing"));
    mUi->gridSubdivisionResetButton->setAccessibleName(
        QCoreApplication::translate("PreferencesDialog", "Reset subdivisions"));

    for (const auto &row : preferencesLanguageRows())
        mUi->languageCombo->addItem(QCoreApplication::translate("PreferencesDialog", row.second),
                                    row.first);
    // findData gives -1 for a stored code that has no row, and the box then shows row 0, "system".
    // The box is connected further down, so neither filling it nor this fallback writes a
    // language.
    const int language = mUi->languageCombo->findData(Settings::interfaceLanguage());
    mUi->languageCombo->setCurrentIndex(language < 0 ? 0 : language);

    {
        // Showing the stored values must not write them back.
        const QSignalBlocker b1(mUi->gridOriginTlRadio);
        const QSignalBlocker b2(mUi->gridOriginCenterRadio);

        // The unit radios need no blocker: they are connected through clicked(), which
        // setChecked() does not emit, while the origin radios use toggled(), which it does.
        switch (Settings::units().toEnum()) {
        case Units::IN: mUi->unitsInchesRadio->setChecked(true); break;
        case Units::MM: mUi->unitsMillimetersRadio->setChecked(true); break;
        case Units::CM: mUi->unitsCentimetersRadio->setChecked(true); break;
        case Units::PC: mUi->unitsPicasRadio->setChecked(true); break;
        default: mUi->unitsPointsRadio->setChecked(true); break;
        }
        if (Settings::gridOrigin() == Settings::TOP_LEFT)
            mUi->gridOriginTlRadio->setChecked(true);
        else
            mUi->gridOriginCenterRadio->setChecked(true);
    }
    onSettingsChanged();

    connect(Settings::instance(), &Settings::changed, this, &PreferencesDialog::onSettingsChanged);
    connect(mUi->languageCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PreferencesDialog::onLanguageComboChanged);
}

// Defined here because the header only forward-declares Ui_PreferencesDialog, and unique_ptr needs
// the complete type to delete it.
PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::onLanguageComboChanged()
{
    Settings::setInterfaceLanguage(mUi->languageCombo->currentData().toString());
}

void PreferencesDialog::onUnitsRadiosChanged()
{
    // Points is the result when none of the other four buttons is checked, matching the default
    // case in the constructor.
    Units units = Units::pt();
    if (mUi->unitsInchesRadio->isChecked())
        units = Units::in();
    else if (mUi->unitsMillimetersRadio->isChecked())
        units = Units::mm();
    else if (mUi->unitsCentimetersRadio->isChecked())
        units = Units::cm();
    else if (mUi->unitsPicasRadio->isChecked())
        units = Units::pc();
    Settings::setUnits(units);
}

void PreferencesDialog::onGridOriginRadiosChanged()
{
    // Switching the origin toggles both buttons, so this slot runs twice and sets the same origin
    // each time.
    if (mUi->gridOriginTlRadio->isChecked())
        Settings::setGridOrigin(Settings::TOP_LEFT);
    else if (mUi->gridOriginCenterRadio->isChecked())
        Settings::setGridOrigin(Settings::CENTER);
}

void PreferencesDialog::onGridSpacingSpinChanged()
{
    // The number in the box means nothing without its unit, so it is paired with the current
    // units, the same ones onSettingsChanged used to fill the box.
    Settings::setGridSpacing(Distance(mUi->gridSpacingSpin->value(), Settings::units()));
}

void PreferencesDialog::onGridSpacingResetButtonClicked()
{
    Settings::resetGridSpacing();
}

void PreferencesDialog::onGridSubdivisionSpinChanged()
{
    Settings::setGridSubdivisionCount(mUi->gridSubdivisionSpin->value());
}

void PreferencesDialog::onGridSubdivisionResetButtonClicked()
{
    Settings::resetGridSubdivisionCount();
}

void PreferencesDialog::onSettingsChanged()
{
    const Units units = Settings::units();
    const GridSpacingSpinSettings spin = gridSpacingSpinSettings(units);
    {
        // Without the blocker, a change of units would send the converted and rounded value back
        // through onGridSpacingSpinChanged and alter the stored spacing.
        const QSignalBlocker blocker(mUi->gridSpacingSpin);
        // Decimals come first because the box rounds its minimum and value to them: at 2 decimals
        // a minimum of 0.001 would become 0.
        mUi->gridSpacingSpin->setDecimals(spin.decimals);
        mUi->gridSpacingSpin->setSingleStep(spin.step);
        mUi->gridSpacingSpin->setMinimum(spin.minimum);
        mUi->gridSpacingSpin->setSuffix(spin.suffix);
        mUi->gridSpacingSpin->setValue(Settings::gridSpacing().inUnits(units));
    }
    {
        const QSignalBlocker blocker(mUi->gridSubdivisionSpin);
        mUi->gridSubdivisionSpin->setValue(Settings::gridSubdivisionCount());
    }
}

} // namespace vestra
