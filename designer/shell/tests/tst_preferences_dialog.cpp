// The preferences dialog writes each change at once and nothing on opening.

#include "model/Distance.h"
#include "model/Settings.h"
#include "shell/PreferencesDialog.h"
#include "tests/support/TestMain.h"
#include "ui_PreferencesDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

using namespace vestra;
using model::Distance;
using model::Settings;
using model::Units;

namespace {

// Reads the raw value behind a key, so tests can check what was saved and not only what the typed
// getters return. A key that was never written gives an invalid QVariant.
QVariant stored(const QString &key)
{
    // sync() flushes pending writes and rereads the store, so the value returned has been through
    // the backend.
    Settings::instance()->sync();
    return Settings::instance()->value(key);
}

} // namespace

// Drives the dialog's widgets directly and checks the effect on the shared Settings instance.
// Since that instance outlives every dialog, each test relies on init() to start clean.
class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. The names come before Settings::init() because
    // QSettings derives its default location from them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
        QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
        Settings::init();
    }

    // Runs before every test and every data row. The units are set after clear(), which would
    // otherwise wipe them; tests that expect texts such as "7.00 mm" depend on this.
    void init()
    {
        Settings::instance()->clear();
        Settings::setUnits(Units::mm());
    }

    // In each row the step is one unit of the last decimal: 2 decimals go with 0.01, 3 with 0.001.
    // The suffix carries its own leading space because the spin box appends it directly to the
    // number.
    void spinSettingsPerUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pt") << int(Units::PT) << 2 << 0.01 << " pt";
        QTest::newRow("in") << int(Units::IN) << 3 << 0.001 << " in";
        QTest::newRow("mm") << int(Units::MM) << 2 << 0.01 << " mm";
        QTest::newRow("cm") << int(Units::CM) << 3 << 0.001 << " cm";
        QTest::newRow("pc") << int(Units::PC) << 2 << 0.01 << " pc";
    }
    void spinSettingsPerUnit()
    {
        QFETCH(int, unit);
        QFETCH(int, decimals);
        QFETCH(double, step);
        QFETCH(QString, suffix);
        const GridSpacingSpinSettings s = gridSpacingSpinSettings(Units(Units::Enum(unit)));
        QCOMPARE(s.decimals, decimals);
        QCOMPARE(s.step, step);
        // The minimum equals the step, so the smallest spacing that can be entered is the smallest
        // one that can be displayed, and zero is excluded.
        QCOMPARE(s.minimum, step);
        QCOMPARE(s.suffix, suffix);

        // The units must be stored before the dialog is built, since this checks the state it
        // opens with.
        Settings::setUnits(Units(Units::Enum(unit)));
        PreferencesDialog dialog;
        QDoubleSpinBox *spin = dialog.ui()->gridSpacingSpin;
        QCOMPARE(spin->decimals(), decimals);
        QCOMPARE(spin->singleStep(), step);
        QCOMPARE(spin->minimum(), step);
        QCOMPARE(spin->maximum(), 99.99);
        QCOMPARE(spin->suffix(), suffix);
    }

    // "zh" must select the row whose data is "zh_CN", while a code that is not in the list, such
    // as "tlh", falls back to the system language.
    void languageRowShown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zh") << "zh" << "Chinese (Simplified)";
        QTest::newRow("de") << "de" << "German";
        QTest::newRow("unknown") << "tlh" << "System language";
        QTest::newRow("unset") << "" << "System language";
    }
    void languageRowShown()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // An empty column leaves the key unwritten, so that row tests a missing key.
        if (!stored.isEmpty())
            Settings::instance()->setValue("Locale/interfaceLanguage", stored);
        PreferencesDialog dialog;
        QComboBox *combo = dialog.ui()->languageCombo;
        QCOMPARE(combo->count(), 8);
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(combo->itemData(7).toString(), QStringLiteral("zh_CN"));

        // The spy starts after construction and counts only the selection below. No row opens on
        // French, so index 2 is always a real change and must be saved without any confirmation.
        QSignalSpy spy(Settings::instance(), &Settings::changed);
        combo->setCurrentIndex(2);
        QCOMPARE(Settings::interfaceLanguage(), QStringLiteral("fr"));
        QCOMPARE(spy.count(), 1);
    }

    // The subdivisions and origin differ from their defaults of 4 and top left, so a dialog that
    // wrote defaults back would be caught.
    void openingAndClosingChangesNoSetting()
    {
        Settings::setGridSpacing(Distance(7, Units::mm()));
        Settings::setGridSubdivisionCount(8);
        Settings::setGridOrigin(Settings::CENTER);
        const QVariant spacing = stored("Grid/spacing");
        QSignalSpy spy(Settings::instance(), &Settings::changed);
        {
            // The inner scope destroys the dialog before the final checks, so a write made during
            // closing or destruction would also be counted.
            PreferencesDialog dialog;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillmark - Preferences"));
            QCOMPARE(dialog.ui()->tabWidget->currentIndex(), 1);
            QVERIFY(dialog.ui()->unitsMillimetersRadio->isChecked());
            QVERIFY(dialog.ui()->gridOriginCenterRadio->isChecked());
            QCOMPARE(dialog.ui()->gridSpacingSpin->text(), QStringLiteral("7.00 mm"));
            QCOMPARE(dialog.ui()->gridSubdivisionSpin->value(), 8);
            dialog.grab().save(QDir::temp().filePath("quillmark-preferences.png"));
            dialog.ui()->buttonBox->button(QDialogButtonBox::Close)->click();
            QVERIFY(!dialog.isVisible());
        }
        QCOMPARE(spy.count(), 0);
        QCOMPARE(stored("Grid/spacing"), spacing);
        QCOMPARE(stored("Grid/subdivisions").toInt(), 8);
        QCOMPARE(Settings::gridOrigin(), Settings::CENTER);
    }

    // Changing units converts only the display. 5 mm shows as 0.500 cm, and 5 / 25.4 = 0.19685
    // shows as 0.197 in; saving that rounded figure would turn the spacing into about 5.004 mm.
    void unitsChangeReexpressesTheSpacing()
    {
        Settings::setGridSpacing(Distance(5, Units::mm()));
        PreferencesDialog dialog;
        QDoubleSpinBox *spin = dialog.ui()->gridSpacingSpin;
        QCOMPARE(spin->text(), QStringLiteral("5.00 mm"));
        QSignalSpy spy(Settings::instance(), &Settings::changed);

        QTest::mouseClick(dialog.ui()->unitsCentimetersRadio, Qt::LeftButton);
        QCOMPARE(Settings::units(), Units::cm());
        QCOMPARE(spin->text(), QStringLiteral("0.500 cm"));
        QCOMPARE(spy.count(), 1); // the units only; the spacing is not written back

        QTest::mouseClick(dialog.ui()->unitsMillimetersRadio, Qt::LeftButton);
        QTest::mouseClick(dialog.ui()->unitsInchesRadio, Qt::LeftButton);
        QCOMPARE(Settings::units(), Units::in());
        QCOMPARE(spin->decimals(), 3);
        QCOMPARE(spin->minimum(), 0.001);
        QCOMPARE(spin->suffix(), QStringLiteral(" in"));
        QCOMPARE(spin->text(), QStringLiteral("0.197 in"));

        QTest::mouseClick(dialog.ui()->unitsPointsRadio, Qt::LeftButton);
        QCOMPARE(Settings::units(), Units::pt());
        QTest::mouseClick(dialog.ui()->unitsPicasRadio, Qt::LeftButton);
        QCOMPARE(Settings::units(), Units::pc());
    }

    void spacingEditsAndReset()
    {
        PreferencesDialog dialog;
        QDoubleSpinBox *spin = dialog.ui()->gridSpacingSpin;
        // 7.25 fits the two decimals used for millimetres, so the spin box does not round it
        // before it is saved.
        spin->setValue(7.25);
        QCOMPARE(Settings::gridSpacing().inUnits(Units::mm()), 7.25);

        QSignalSpy spy(Settings::instance(), &Settings::changed);
        QTest::mouseClick(dialog.ui()->gridSpacingResetButton, Qt::LeftButton);
        // Reset must remove the key and refresh the spin box without that refresh being saved as
        // an edit, which would recreate the key.
        QCOMPARE(spy.count(), 1);
        QVERIFY(!Settings::instance()->contains("Grid/spacing"));
        QCOMPARE(spin->value(), Settings::gridSpacing().inUnits(Units::mm()));
        // Without a focus policy the button does not take keyboard focus when clicked.
        QCOMPARE(dialog.ui()->gridSpacingResetButton->focusPolicy(), Qt::NoFocus);
    }

    // The spin box clamps out-of-range values before they are saved: 40 becomes 16 and 0 becomes
    // 1. Reset drops the key and shows the default, 4.
    void subdivisionsStayWithinOneToSixteen()
    {
        PreferencesDialog dialog;
        QSpinBox *spin = dialog.ui()->gridSubdivisionSpin;
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 16);
        spin->setValue(40);
        QCOMPARE(spin->value(), 16);
        QCOMPARE(Settings::gridSubdivisionCount(), 16);
        spin->setValue(0);
        QCOMPARE(Settings::gridSubdivisionCount(), 1);
        QTest::mouseClick(dialog.ui()->gridSubdivisionResetButton, Qt::LeftButton);
        QVERIFY(!Settings::instance()->contains("Grid/subdivisions"));
        QCOMPARE(spin->value(), 4);
    }

    // With nothing stored the dialog opens on top left. The origin is saved as a word, so changing
    // these strings would affect settings already on disk.
    void originRadios()
    {
        PreferencesDialog dialog;
        QVERIFY(dialog.ui()->gridOriginTlRadio->isChecked());
        QTest::mouseClick(dialog.ui()->gridOriginCenterRadio, Qt::LeftButton);
        QCOMPARE(stored("Grid/origin").toString(), QStringLiteral("center"));
        QTest::mouseClick(dialog.ui()->gridOriginTlRadio, Qt::LeftButton);
        QCOMPARE(stored("Grid/origin").toString(), QStringLiteral("top_left"));
    }
};

ORVO_TEST_MAIN(TestPreferencesDialog)
#include "tst_preferences_dialog.moc"
