/*
 * Declares the set of widget pointers that setupUi fills and that PreferencesDialog then works
 * through.
 */
#pragma once

// The form of the preferences dialog, in the style of a generated form.

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// The pointers hold no valid address until setupUi() has run, so no member may be used before
// that. The class deletes nothing itself: the widgets belong to the dialog's object tree and go
// with it.
class Ui_PreferencesDialog
{
public:
    QGridLayout *gridLayout;
    QTabWidget *tabWidget;
    QWidget *tab;
    QGridLayout *gridLayout_4;
    QLabel *label;
    QGroupBox *languageGroupBox;
    QGridLayout *languageGridLayout;
    QComboBox *languageCombo;
    QLabel *languageRestartLabel;
    QGroupBox *groupBox;
    QGridLayout *gridLayout_2;
    QRadioButton *unitsInchesRadio;
    QRadioButton *unitsMillimetersRadio;
    QRadioButton *unitsCentimetersRadio;
    QRadioButton *unitsPointsRadio;
    QRadioButton *unitsPicasRadio;
    QSpacerItem *verticalSpacer;
    QWidget *tab_2;
    QGridLayout *gridLayout_3;
    QVBoxLayout *verticalLayout_2;
    QLabel *label_2;
    QGroupBox *groupBox_2;
    QVBoxLayout *verticalLayout;
    QRadioButton *gridOriginTlRadio;
    QRadioButton *gridOriginCenterRadio;
    QHBoxLayout *horizontalLayout;
    QLabel *label_3;
    QDoubleSpinBox *gridSpacingSpin;
    QPushButton *gridSpacingResetButton;
    QSpacerItem *horizontalSpacer;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label_4;
    QSpinBox *gridSubdivisionSpin;
    QPushButton *gridSubdivisionResetButton;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *verticalSpacer_2;
    QDialogButtonBox *buttonBox;

    // Meant to run once per dialog, as each call creates a whole new set of widgets and overwrites
    // the pointers.
    void setupUi(QDialog *PreferencesDialog);
    // Needs the widgets from setupUi(), which calls it itself.
    void retranslateUi(QDialog *PreferencesDialog);
};
