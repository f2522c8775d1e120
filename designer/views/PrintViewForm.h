/*
 * Declares the set of controls that make up the print page, with one method that creates them and
 * one that writes their texts. A page class inherits it or keeps one, then calls setupUi with
 * itself before using a member.
 */
#pragma once

// The form of the print page, built by hand in the style of a generated form:
// one public member per widget, layout, button group and spacer; the form owns
// nothing.

#include <QtCore/QVariant>

// Names are enough here because the members are pointers. Code that calls a method on one of them
// must include that widget's own header.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace vestra {
class Preview;
}

// There is no constructor, so the pointers have no defined value until setupUi has run.
class Ui_PrintView
{
public:
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout_2;
    QLabel *titleLabel;
    QGroupBox *groupBox;
    QVBoxLayout *verticalLayout_5;
    QComboBox *destinationCombo;
    QGroupBox *printRangeBox;
    QVBoxLayout *verticalLayout_4;
    QHBoxLayout *horizontalLayout_5;
    QRadioButton *printRangePagesRadio;
    QSpinBox *printRangePagesSpin;
    QSpacerItem *horizontalSpacer;
    QHBoxLayout *horizontalLayout_3;
    QRadioButton *printRangePositionsRadio;
    QSpinBox *printRangeStartPositionSpin;
    QLabel *label_4;
    QSpinBox *printRangeLastPositionSpin;
    QSpacerItem *horizontalSpacer_2;
    QGroupBox *mergeBox;
    QGridLayout *gridLayout;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label;
    QSpinBox *mergeCopiesSpin;
    QSpacerItem *horizontalSpacer_3;
    QComboBox *mergeCollateCombo;
    QComboBox *mergeGroupCombo;
    QGroupBox *groupBox_4;
    QGridLayout *gridLayout_4;
    QVBoxLayout *verticalLayout;
    QCheckBox *printOutlinesCheck;
    QCheckBox *printCropMarksCheck;
    QCheckBox *printReverseCheck;
    // Parent of label_2 and mergeStartPositionSpin, so hiding it hides both.
    QWidget *mergeOnlyOptions;
    QHBoxLayout *horizontalLayout_8;
    QLabel *label_2;
    QSpinBox *mergeStartPositionSpin;
    QSpacerItem *horizontalSpacer_4;
    QSpacerItem *verticalSpacer_2;
    QPushButton *printButton;
    QHBoxLayout *horizontalLayout_7;
    QSpacerItem *horizontalSpacer_5;
    QLabel *printDescriptionLabel;
    QSpacerItem *horizontalSpacer_6;
    QSpacerItem *verticalSpacer;
    QPushButton *systemDialogButton;
    QFrame *line;
    QVBoxLayout *verticalLayout_3;
    vestra::Preview *preview;
    QHBoxLayout *horizontalLayout_6;
    QSpacerItem *horizontalSpacer_7;
    QLabel *label_5;
    QSpinBox *pageSpin;
    QLabel *label_6;
    QLabel *nPagesLabel;
    QSpacerItem *horizontalSpacer_8;
    // Not a widget: it only keeps the two range radio buttons exclusive.
    QButtonGroup *buttonGroup;

    void setupUi(QWidget *PrintView);
    // setupUi calls this itself; a further call is needed only when the language changes.
    void retranslateUi(QWidget *PrintView);
};

namespace Ui {
// Offers the same form under the Ui namespace, as Qt's generated headers do; it adds nothing of
// its own.
class PrintView : public Ui_PrintView
{
};
} // namespace Ui
