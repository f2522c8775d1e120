/*
 * Builds the widgets of the preferences dialog: a tab widget with a locale page and a grid page,
 * above a Close button. setupUi creates the tree, sets the tab order, calls retranslateUi for the
 * texts and finally connects the signals to slots of the dialog it is given. Those slots are
 * looked up by name at run time, so the dialog has to declare them. Widgets and layouts end up
 * owned by their Qt parents, and the members are just pointers to them.
 */
#include "shell/PreferencesDialogForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

void Ui_PreferencesDialog::setupUi(QDialog *PreferencesDialog)
{
    // A name the caller has already given the dialog is kept.
    if (PreferencesDialog->objectName().isEmpty())
        PreferencesDialog->setObjectName("PreferencesDialog");
    PreferencesDialog->resize(318, 430);

    // Passing the dialog as parent installs this as its top-level layout; the tab widget goes in
    // row 0 and the button box in row 1.
    gridLayout = new QGridLayout(PreferencesDialog);
    gridLayout->setObjectName("gridLayout");
    tabWidget = new QTabWidget(PreferencesDialog);
    tabWidget->setObjectName("tabWidget");

    // The page starts without a parent; addTab() below hands it to the tab widget, which then owns
    // it.
    tab = new QWidget();
    tab->setObjectName("tab");
    gridLayout_4 = new QGridLayout(tab);
    gridLayout_4->setObjectName("gridLayout_4");
    label = new QLabel(tab);
    label->setObjectName("label");
    gridLayout_4->addWidget(label, 0, 0, 1, 1);

    languageGroupBox = new QGroupBox(tab);
    languageGroupBox->setObjectName("languageGroupBox");
    languageGridLayout = new QGridLayout(languageGroupBox);
    languageGridLayout->setObjectName("languageGridLayout");
    // Left empty and unconnected here: the PreferencesDialog constructor adds the language rows
    // and connects the box afterwards.
    languageCombo = new QComboBox(languageGroupBox);
    languageCombo->setObjectName("languageCombo");
    languageGridLayout->addWidget(languageCombo, 0, 0, 1, 1);
    languageRestartLabel = new QLabel(languageGroupBox);
    languageRestartLabel->setObjectName("languageRestartLabel");
    // Wrapping keeps this sentence from forcing the narrow dialog wider, above all in languages
    // where it is longer.
    languageRestartLabel->setWordWrap(true);
    languageGridLayout->addWidget(languageRestartLabel, 1, 0, 1, 1);
    gridLayout_4->addWidget(languageGroupBox, 1, 0, 1, 1);

    groupBox = new QGroupBox(tab);
    groupBox->setObjectName("groupBox");
    gridLayout_2 = new QGridLayout(groupBox);
    gridLayout_2->setObjectName("gridLayout_2");
    // Takes the member pointer by reference so that the new button is stored in the form. All the
    // buttons share groupBox as parent, which is what makes them mutually exclusive. The rows
    // passed in start at 1.
    auto radio = [this](QRadioButton *&button, const char *name, int row) {
        button = new QRadioButton(groupBox);
        button->setObjectName(name);
        gridLayout_2->addWidget(button, row, 0, 1, 1);
    };
    radio(unitsInchesRadio, "unitsInchesRadio", 1);
    radio(unitsMillimetersRadio, "unitsMillimetersRadio", 2);
    radio(unitsCentimetersRadio, "unitsCentimetersRadio", 3);
    radio(unitsPointsRadio, "unitsPointsRadio", 4);
    radio(unitsPicasRadio, "unitsPicasRadio", 5);
    gridLayout_4->addWidget(groupBox, 2, 0, 1, 1);
    // The expanding spacer takes the spare height, so the groups stay at the top of the page.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_4->addItem(verticalSpacer, 3, 0, 1, 1);
    // The title stays empty until retranslateUi() sets it.
    tabWidget->addTab(tab, QString());

    tab_2 = new QWidget();
    tab_2->setObjectName("tab_2");
    gridLayout_3 = new QGridLayout(tab_2);
    gridLayout_3->setObjectName("gridLayout_3");
    // Created without a parent; the page's grid layout takes it over in addLayout() once it is
    // filled.
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName("verticalLayout_2");
    label_2 = new QLabel(tab_2);
    label_2->setObjectName("label_2");
    verticalLayout_2->addWidget(label_2);

    // A parent of their own makes the two origin radios exclusive between themselves, independent
    // of the unit radios on the other page.
    groupBox_2 = new QGroupBox(tab_2);
    groupBox_2->setObjectName("groupBox_2");
    verticalLayout = new QVBoxLayout(groupBox_2);
    verticalLayout->setObjectName("verticalLayout");
    gridOriginTlRadio = new QRadioButton(groupBox_2);
    gridOriginTlRadio->setObjectName("gridOriginTlRadio");
    verticalLayout->addWidget(gridOriginTlRadio);
    gridOriginCenterRadio = new QRadioButton(groupBox_2);
    gridOriginCenterRadio->setObjectName("gridOriginCenterRadio");
    verticalLayout->addWidget(gridOriginCenterRadio);
    verticalLayout_2->addWidget(groupBox_2);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    label_3 = new QLabel(tab_2);
    label_3->setObjectName("label_3");
    horizontalLayout->addWidget(label_3);
    gridSpacingSpin = new QDoubleSpinBox(tab_2);
    gridSpacingSpin->setObjectName("gridSpacingSpin");
    // The buddy ties the label to its box, so that assistive technology can name the box by the
    // label's text.
    label_3->setBuddy(gridSpacingSpin);
    horizontalLayout->addWidget(gridSpacingSpin);
    gridSpacingResetButton = new QPushButton(tab_2);
    gridSpacingResetButton->setObjectName("gridSpacingResetButton");
    // Tab passes over the reset button, and clicking it leaves the keyboard focus where it was.
    gridSpacingResetButton->setFocusPolicy(Qt::NoFocus);
    horizontalLayout->addWidget(gridSpacingResetButton);
    // Takes the spare width, so label, box and button stay together at the left instead of
    // stretching.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    verticalLayout_2->addLayout(horizontalLayout);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    label_4 = new QLabel(tab_2);
    label_4->setObjectName("label_4");
    horizontalLayout_3->addWidget(label_4);
    gridSubdivisionSpin = new QSpinBox(tab_2);
    gridSubdivisionSpin->setObjectName("gridSubdivisionSpin");
    label_4->setBuddy(gridSubdivisionSpin);
    horizontalLayout_3->addWidget(gridSubdivisionSpin);
    gridSubdivisionResetButton = new QPushButton(tab_2);
    gridSubdivisionResetButton->setObjectName("gridSubdivisionResetButton");
    gridSubdivisionResetButton->setFocusPolicy(Qt::NoFocus);
    horizontalLayout_3->addWidget(gridSubdivisionResetButton);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer_2);
    verticalLayout_2->addLayout(horizontalLayout_3);
    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer_2);
    gridLayout_3->addLayout(verticalLayout_2, 0, 0, 1, 1);
    tabWidget->addTab(tab_2, QString());

    gridLayout->addWidget(tabWidget, 0, 0, 1, 1);
    buttonBox = new QDialogButtonBox(PreferencesDialog);
    buttonBox->setObjectName("buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    // Qt supplies the text of this standard button, so retranslateUi() has no entry for it.
    buttonBox->setStandardButtons(QDialogButtonBox::Close);
    gridLayout->addWidget(buttonBox, 1, 0, 1, 1);

    // Each call places the second widget right after the first, so the calls form a chain and must
    // stay in this order. Both widgets have to be in the same window, which is why this waits
    // until the pages have been added to the tab widget and that to the dialog. The reset buttons
    // are left out because they take no Tab focus.
    QWidget::setTabOrder(tabWidget, unitsInchesRadio);
    QWidget::setTabOrder(unitsInchesRadio, unitsMillimetersRadio);
    QWidget::setTabOrder(unitsMillimetersRadio, unitsCentimetersRadio);
    QWidget::setTabOrder(unitsCentimetersRadio, unitsPointsRadio);
    QWidget::setTabOrder(unitsPointsRadio, unitsPicasRadio);
    QWidget::setTabOrder(unitsPicasRadio, gridOriginTlRadio);
    QWidget::setTabOrder(gridOriginTlRadio, gridOriginCenterRadio);
    QWidget::setTabOrder(gridOriginCenterRadio, gridSpacingSpin);
    QWidget::setTabOrder(gridSpacingSpin, gridSubdivisionSpin);

    retranslateUi(PreferencesDialog);

    // clicked() comes from the button that was picked and not from the one it replaces, so one
    // choice gives one call of the slot.
    for (QRadioButton *b : {unitsInchesRadio, unitsMillimetersRadio, unitsCentimetersRadio,
                            unitsPointsRadio, unitsPicasRadio})
        QObject::connect(b, SIGNAL(clicked()), PreferencesDialog, SLOT(onUnitsRadiosChanged()));
    // toggled() also fires when code checks a button, so whoever loads a stored origin has to
    // block these signals meanwhile.
    QObject::connect(gridOriginTlRadio, SIGNAL(toggled(bool)), PreferencesDialog,
                     SLOT(onGridOriginRadiosChanged()));
    QObject::connect(gridOriginCenterRadio, SIGNAL(toggled(bool)), PreferencesDialog,
                     SLOT(onGridOriginRadiosChanged()));
    // The names in SIGNAL and SLOT are plain text: after a slot is renamed this still compiles,
    // but the connection fails at run time with a warning. The argument type in the text also
    // picks the signal's overload.
    QObject::connect(gridSpacingSpin, SIGNAL(valueChanged(double)), PreferencesDialog,
                     SLOT(onGridSpacingSpinChanged()));
    QObject::connect(gridSpacingResetButton, SIGNAL(clicked()), PreferencesDialog,
                     SLOT(onGridSpacingResetButtonClicked()));
    QObject::connect(gridSubdivisionSpin, SIGNAL(valueChanged(int)), PreferencesDialog,
                     SLOT(onGridSubdivisionSpinChanged()));
    QObject::connect(gridSubdivisionResetButton, SIGNAL(clicked()), PreferencesDialog,
                     SLOT(onGridSubdivisionResetButtonClicked()));
    QObject::connect(buttonBox, SIGNAL(clicked(QAbstractButton*)), PreferencesDialog, SLOT(close()));

    // The dialog opens on the grid page, index 1, not on the locale page.
    tabWidget->setCurrentIndex(1);
}

// Sets the translatable texts only and creates nothing, so it can be called again after setupUi()
// to show another language. The context string has to stay "PreferencesDialog" for the
// translations to be found.
void Ui_PreferencesDialog::retranslateUi(QDialog *PreferencesDialog)
{
    PreferencesDialog->setWindowTitle(QCoreApplication::translate("PreferencesDialog", "Quillmark - Preferences"));
    label->setText(QCoreApplication::translate("PreferencesDialog", "Select locale specific behavior."));
    languageGroupBox->setTitle(QCoreApplication::translate("PreferencesDialog", "Interface language"));
    languageRestartLabel->setText(QCoreApplication::translate("PreferencesDialog", "Restart Quillmark to apply language changes."));
    groupBox->setTitle(QCoreApplication::translate("PreferencesDialog", "Units"));
    unitsInchesRadio->setText(QCoreApplication::translate("PreferencesDialog", "Inches"));
    unitsMillimetersRadio->setText(QCoreApplication::translate("PreferencesDialog", "Millimeters"));
    unitsCentimetersRadio->setText(QCoreApplication::translate("PreferencesDialog", "Centimeters"));
    unitsPointsRadio->setText(QCoreApplication::translate("PreferencesDialog", "Points"));
    unitsPicasRadio->setText(QCoreApplication::translate("PreferencesDialog", "Picas"));
    // The tab is looked up by its page rather than by a fixed index, so changing the tab order
    // does not mix up the titles; the page must already have been added.
    tabWidget->setTabText(tabWidget->indexOf(tab), QCoreApplication::translate("PreferencesDialog", "Locale"));
    label_2->setText(QCoreApplication::translate("PreferencesDialog", "Configure grid behavior."));
    groupBox_2->setTitle(QCoreApplication::translate("PreferencesDialog", "Origin"));
    gridOriginTlRadio->setText(QCoreApplication::translate("PreferencesDialog", "Top left corner"));
    gridOriginCenterRadio->setText(QCoreApplication::translate("PreferencesDialog", "Center"));
    label_3->setText(QCoreApplication::translate("PreferencesDialog", "Spacing"));
    gridSpacingResetButton->setText(QCoreApplication::translate("PreferencesDialog", "Reset"));
    label_4->setText(QCoreApplication::translate("PreferencesDialog", "Subdivisions"));
    gridSubdivisionResetButton->setText(QCoreApplication::translate("PreferencesDialog", "Reset"));
    tabWidget->setTabText(tabWidget->indexOf(tab_2), QCoreApplication::translate("PreferencesDialog", "Grid"));
}
