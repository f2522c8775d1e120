/*
 * Supplies the product selection dialog with its widgets and their wiring. setupUi creates the
 * widgets, stores the pointers and connects signals to the dialog's slots; retranslateUi then
 * writes the texts through those pointers, so it depends on setupUi having run.
 */
#pragma once

// The form of the product selection dialog, built by hand in the style of a
// generated form: one public member per widget, layout and spacer; the form
// owns nothing.

#include <QtCore/QVariant>

// Forward declarations are enough because the header uses these types just as pointers.
class QCheckBox;
class QDialog;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpacerItem;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace vestra {
class SimplePreview;
class TemplatePicker;
}

// The dialog inherits this class beside QDialog, so its methods use the widgets as their own
// members.
class Ui_SelectProductDialog
{
public:
    // The pointers have no initial values; reading one before setupUi is undefined behaviour.
    QVBoxLayout *verticalLayout_6;
    QHBoxLayout *horizontalLayout_2;
    QTabWidget *modeNotebook;
    QWidget *search;
    QGridLayout *gridLayout_2;
    QLabel *label_2;
    QVBoxLayout *verticalLayout_2;
    QHBoxLayout *horizontalLayout_3;
    QLineEdit *searchEntry;
    QGroupBox *groupBox;
    QVBoxLayout *verticalLayout_5;
    QVBoxLayout *verticalLayout;
    QCheckBox *pageSizeIsoCheck;
    QCheckBox *pageSizeUsCheck;
    QCheckBox *pageSizeOtherCheck;
    QGroupBox *groupBox_3;
    QVBoxLayout *verticalLayout_4;
    QRadioButton *allCategoriesRadio;
    QRadioButton *selectedCategoriesRadio;
    QScrollArea *categoriesScrollArea;
    QWidget *categoriesCheckContainer;
    QGridLayout *gridLayout;
    QVBoxLayout *categoriesLayout;
    QSpacerItem *verticalSpacer;
    QWidget *recent;
    QGridLayout *gridLayout_3;
    QLabel *label;
    QSpacerItem *verticalSpacer_2;
    vestra::TemplatePicker *templatePicker;
    QGroupBox *productGroupBox;
    QVBoxLayout *verticalLayout_7;
    QWidget *productInfoWidget;
    QVBoxLayout *verticalLayout_3;
    QFormLayout *formLayout;
    QLabel *label_3;
    QLabel *vendorLabel;
    QLabel *label_4;
    QLabel *partLabel;
    QLabel *label_5;
    QLabel *descriptionLabel;
    QLabel *label_7;
    QLabel *pageSizeLabel;
    QLabel *label_9;
    QLabel *labelSizeLabel;
    QLabel *label_11;
    QLabel *layoutLabel;
    vestra::SimplePreview *preview;
    QHBoxLayout *horizontalLayout;
    QPushButton *viewModeButton;
    QSpacerItem *horizontalSpacer;
    QPushButton *cancelButton;
    QPushButton *selectButton;

    // Meant for one call per dialog, since a widget accepts a single top-level layout.
    void setupUi(QDialog *SelectProductDialog);
    void retranslateUi(QDialog *SelectProductDialog);
};

namespace Ui {
// Adds nothing to the form. It offers it under Qt's usual Ui namespace, apart from
// vestra::SelectProductDialog.
class SelectProductDialog : public Ui_SelectProductDialog
{
};
} // namespace Ui
