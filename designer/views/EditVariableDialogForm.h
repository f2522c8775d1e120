#pragma once

// The form of the variable edit dialog, built by hand in the style of a
// generated form: one public member per widget, layout and spacer; the form
// owns nothing.

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpacerItem;

namespace vestra {
class ColorButton;
}

class Ui_EditVariableDialog
{
public:
    QGridLayout *gridLayout_2;
    QGroupBox *groupBox_2;
    QGridLayout *gridLayout_4;
    QGridLayout *gridLayout;
    QLabel *label_2;
    QComboBox *typeCombo;
    QLabel *label;
    QLineEdit *nameEdit;
    QLabel *label_5;
    QHBoxLayout *horizontalLayout_3;
    QLineEdit *valueEdit;
    vestra::ColorButton *colorValueButton;
    QGroupBox *incrementGroup;
    QGridLayout *gridLayout_3;
    QHBoxLayout *horizontalLayout_2;
    QComboBox *incrementCombo;
    QLabel *stepSizeLabel;
    QLineEdit *stepSizeEdit;
    QSpacerItem *verticalSpacer;
    QDialogButtonBox *buttonBox;

    void setupUi(QDialog *EditVariableDialog);
    void retranslateUi(QDialog *EditVariableDialog);
};

namespace Ui {
class EditVariableDialog : public Ui_EditVariableDialog
{
};
} // namespace Ui
