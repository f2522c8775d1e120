/*
 * Builds the widgets and layouts of the variable dialog, sets their translated texts and connects
 * their signals to slots of the dialog. The outer grid holds, from top to bottom, the variable
 * group, the increment group, a stretching spacer and the buttons. Widgets and layouts end up
 * under the dialog in Qt's object tree and are deleted with it, so the members are plain pointers.
 * setupUi() has to run before anything reads a member; retranslateUi() can run again later, for
 * instance after a language change.
 */
#include "views/EditVariableDialogForm.h"

#include "canvas/ColorButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSpacerItem>

void Ui_EditVariableDialog::setupUi(QDialog *EditVariableDialog)
{
    // A name the caller has already given the dialog is kept.
    if (EditVariableDialog->objectName().isEmpty())
        EditVariableDialog->setObjectName("EditVariableDialog");
    EditVariableDialog->resize(469, 310);

    // A layout constructed with a widget becomes the layout of that widget; the inner ones made
    // without a parent are adopted later through addLayout().
    gridLayout_2 = new QGridLayout(EditVariableDialog);
    gridLayout_2->setObjectName("gridLayout_2");
    gridLayout_2->setVerticalSpacing(12);

    groupBox_2 = new QGroupBox(EditVariableDialog);
    groupBox_2->setObjectName("groupBox_2");
    gridLayout_4 = new QGridLayout(groupBox_2);
    gridLayout_4->setObjectName("gridLayout_4");
    gridLayout = new QGridLayout();
    gridLayout->setObjectName("gridLayout");
    label_2 = new QLabel(groupBox_2);
    label_2->setObjectName("label_2");
    gridLayout->addWidget(label_2, 0, 0, 1, 1);
    typeCombo = new QComboBox(groupBox_2);
    typeCombo->setObjectName("typeCombo");
    gridLayout->addWidget(typeCombo, 0, 1, 1, 1);
    label = new QLabel(groupBox_2);
    label->setObjectName("label");
    gridLayout->addWidget(label, 1, 0, 1, 1);
    nameEdit = new QLineEdit(groupBox_2);
    nameEdit->setObjectName("nameEdit");
    gridLayout->addWidget(nameEdit, 1, 1, 1, 1);
    label_5 = new QLabel(groupBox_2);
    label_5->setObjectName("label_5");
    gridLayout->addWidget(label_5, 2, 0, 1, 1);
    // The text field and the color button share one grid cell, so the field takes the full width
    // whenever the button is hidden.
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    valueEdit = new QLineEdit(groupBox_2);
    valueEdit->setObjectName("valueEdit");
    horizontalLayout_3->addWidget(valueEdit);
    colorValueButton = new vestra::ColorButton(groupBox_2);
    colorValueButton->setObjectName("colorValueButton");
    colorValueButton->setText(QString());
    horizontalLayout_3->addWidget(colorValueButton);
    gridLayout->addLayout(horizontalLayout_3, 2, 1, 1, 1);
    gridLayout_4->addLayout(gridLayout, 0, 0, 1, 1);
    // The buddy tells assistive technology which field a label names, and takes the focus if a
    // translation gives the label a mnemonic.
    label_2->setBuddy(typeCombo);
    label->setBuddy(nameEdit);
    label_5->setBuddy(valueEdit);
    gridLayout_2->addWidget(groupBox_2, 0, 0, 1, 1);

    // The combo, the label and the step field are children of this group, so hiding the group
    // hides all three.
    incrementGroup = new QGroupBox(EditVariableDialog);
    incrementGroup->setObjectName("incrementGroup");
    gridLayout_3 = new QGridLayout(incrementGroup);
    gridLayout_3->setObjectName("gridLayout_3");
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    incrementCombo = new QComboBox(incrementGroup);
    incrementCombo->setObjectName("incrementCombo");
    horizontalLayout_2->addWidget(incrementCombo);
    stepSizeLabel = new QLabel(incrementGroup);
    stepSizeLabel->setObjectName("stepSizeLabel");
    horizontalLayout_2->addWidget(stepSizeLabel);
    stepSizeEdit = new QLineEdit(incrementGroup);
    stepSizeEdit->setObjectName("stepSizeEdit");
    horizontalLayout_2->addWidget(stepSizeEdit);
    gridLayout_3->addLayout(horizontalLayout_2, 0, 0, 1, 1);
    stepSizeLabel->setBuddy(stepSizeEdit);
    gridLayout_2->addWidget(incrementGroup, 1, 0, 1, 1);

    // Takes up spare height, so the groups stay at the top, also when the increment group is
    // hidden.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(verticalSpacer, 2, 0, 1, 1);

    buttonBox = new QDialogButtonBox(EditVariableDialog);
    buttonBox->setObjectName("buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    // The Ok button made here is the one validateCurrentInputs() looks up to enable or disable.
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    gridLayout_2->addWidget(buttonBox, 3, 0, 1, 2);

    // Each call places its second widget right after its first, so the calls form a chain and have
    // to stay in this order. Hidden or disabled widgets are skipped when the user tabs.
    QWidget::setTabOrder(typeCombo, nameEdit);
    QWidget::setTabOrder(nameEdit, valueEdit);
    QWidget::setTabOrder(valueEdit, colorValueButton);
    QWidget::setTabOrder(colorValueButton, incrementCombo);
    QWidget::setTabOrder(incrementCombo, stepSizeEdit);

    retranslateUi(EditVariableDialog);

    QObject::connect(buttonBox, &QDialogButtonBox::accepted, EditVariableDialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, EditVariableDialog, &QDialog::reject);
    // The parameter is a plain QDialog, which has none of these slots, so they are connected by
    // name at run time. Renaming a slot in the dialog still compiles, but the connect then fails
    // with a warning and the control does nothing.
    QObject::connect(typeCombo, SIGNAL(currentIndexChanged(int)), EditVariableDialog,
                     SLOT(onTypeComboChanged()));
    QObject::connect(incrementCombo, SIGNAL(currentIndexChanged(int)), EditVariableDialog,
                     SLOT(onIncrementComboChanged()));
    QObject::connect(stepSizeEdit, SIGNAL(textChanged(QString)), EditVariableDialog,
                     SLOT(onStepSizeEditChanged()));
    QObject::connect(nameEdit, SIGNAL(textChanged(QString)), EditVariableDialog, SLOT(onNameEditChanged()));
    QObject::connect(valueEdit, SIGNAL(textChanged(QString)), EditVariableDialog,
                     SLOT(onValueEditChanged()));
    // The dialog answers by writing the color into valueEdit, whose own textChanged connection
    // then fires if the text differs.
    QObject::connect(colorValueButton, SIGNAL(colorChanged()), EditVariableDialog,
                     SLOT(onColorValueButtonChanged()));

    // Looks for slots named in the form on_object_signal. The slots above lack these underscores,
    // so none is connected twice.
    QMetaObject::connectSlotsByName(EditVariableDialog);
}

// The context string is the key for looking up translations, so changing it loses them. The combo
// entries are not set here; the dialog's constructor adds those.
void Ui_EditVariableDialog::retranslateUi(QDialog *EditVariableDialog)
{
    EditVariableDialog->setWindowTitle(QCoreApplication::translate("EditVariableDialog", "Dialog"));
    groupBox_2->setTitle(QCoreApplication::translate("EditVariableDialog", "Variable"));
    label_2->setText(QCoreApplication::translate("EditVariableDialog", "Type:"));
    label->setText(QCoreApplication::translate("EditVariableDialog", "Name:"));
    label_5->setText(QCoreApplication::translate("EditVariableDialog", "Value:"));
    incrementGroup->setTitle(QCoreApplication::translate("EditVariableDialog", "Increment"));
    stepSizeLabel->setText(QCoreApplication::translate("EditVariableDialog", "Step size:"));
}
