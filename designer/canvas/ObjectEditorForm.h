/*
 * Holds bare pointers to the widgets, layouts and spacers of a tabbed editor, so the code that
 * drives the panel can reach a control directly. After the title members and the tab widget come
 * six page widgets, each followed by the group boxes, layouts and controls that go with it. No
 * pointer has an initialiser, so setupUi has to run on the host widget before a member is used.
 * The class keeps no values of its own: what the user enters lives in the Qt widgets.
 */
#pragma once

// The widget tree of the object editor panel.

#include "canvas/BarcodeMenu.h"
#include "canvas/ColorButton.h"
#include "canvas/FieldButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

// There is no destructor, so deleting this object frees no widget. Qt parents own the widgets and
// a layout owns the spacer items added to it; once the panel is destroyed, these pointers dangle.
class Ui_ObjectEditor
{
    // Gives the class a static tr() with the context ObjectEditor. The helpers in
    // ObjectEditorLogic.cpp translate under vestra::ObjectEditor, so a text used in both needs an
    // entry in each context. The macro ends in a private section, so public: must follow it.
    Q_DECLARE_TR_FUNCTIONS(ObjectEditor)

public:
    QGridLayout *gridLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *titleImageLabel;
    QLabel *titleLabel;
    QSpacerItem *horizontalSpacer;
    QTabWidget *notebook;

    QWidget *textPage;
    QVBoxLayout *verticalLayout;
    QGroupBox *groupBox;
    QFormLayout *formLayout;
    QLabel *label_3;
    QFontComboBox *textFontFamilyCombo;
    QLabel *label_4;
    QDoubleSpinBox *textFontSizeSpin;
    QLabel *label_5;
    QHBoxLayout *horizontalLayout_2;
    QPushButton *textFontBoldToggle;
    QPushButton *textFontItalicToggle;
    QPushButton *textFontUnderlineToggle;
    QSpacerItem *horizontalSpacer_2;
    QLabel *label_6;
    vestra::ColorButton *textColorButton;
    QGroupBox *groupBox_2;
    QFormLayout *formLayout_2;
    QLabel *label_7;
    QHBoxLayout *horizontalLayout_3;
    QPushButton *textHAlignLeftToggle;
    QPushButton *textHAlignCenterToggle;
    QPushButton *textHAlignRightToggle;
    QPushButton *textVAlignTopToggle;
    QPushButton *textVAlignMiddleToggle;
    QPushButton *textVAlignBottomToggle;
    QLabel *label_2;
    // wrapModeIndex and wrapModeFromIndex go by position: 0 is word wrap, 1 wraps anywhere, 2 is
    // no wrap. Reordering the entries means changing both functions.
    QComboBox *textWrapModeCombo;
    QLabel *label_9;
    QDoubleSpinBox *textLineSpacingSpin;
    QCheckBox *textAutoShrinkCheck;
    QGroupBox *groupBox_3;
    QVBoxLayout *verticalLayout_2;
    QTextEdit *textEdit;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *horizontalSpacer_3;
    vestra::FieldButton *textInsertFieldButton;
    QSpacerItem *horizontalSpacer_4;
    QSpacerItem *verticalSpacer;

    QWidget *barcodePage;
    QVBoxLayout *verticalLayout_3;
    QGroupBox *groupBox_7;
    QFormLayout *formLayout_3;
    QLabel *label_20;
    vestra::BarcodeMenuButton *barcodeStyleButton;
    QCheckBox *barcodeShowTextCheck;
    QCheckBox *barcodeChecksumCheck;
    QCheckBox *barcodeQuietZoneCheck;
    QLabel *label_23;
    vestra::ColorButton *barcodeColorButton;
    QLabel *bcFormatDigitsLabel;
    QSpinBox *bcFormatDigitsSpin;
    QGroupBox *groupBox_8;
    QVBoxLayout *verticalLayout_4;
    QTextEdit *barcodeDataEdit;
    QLabel *barcodeValidationLabel;
    QHBoxLayout *horizontalLayout_5;
    QSpacerItem *horizontalSpacer_5;
    vestra::FieldButton *barcodeInsertFieldButton;
    QSpacerItem *horizontalSpacer_6;
    QSpacerItem *verticalSpacer_2;

    QWidget *imagePage;
    QVBoxLayout *verticalLayout_5;
    QGroupBox *groupBox_9;
    QGridLayout *gridLayout_2;
    QLineEdit *imageFilenameLineEdit;
    QPushButton *imageBrowseButton;
    QHBoxLayout *horizontalLayout_6;
    QSpacerItem *horizontalSpacer_7;
    vestra::FieldButton *imageFieldButton;
    QSpacerItem *verticalSpacer_3;

    QWidget *lineFillPage;
    QVBoxLayout *verticalLayout_6;
    QGroupBox *groupBox_4;
    QFormLayout *formLayout_4;
    QLabel *label_10;
    QDoubleSpinBox *lineWidthSpin;
    QLabel *label_11;
    vestra::ColorButton *lineColorButton;
    QGroupBox *fillFrame;
    QFormLayout *formLayout_5;
    QLabel *label_12;
    vestra::ColorButton *fillColorButton;
    QSpacerItem *verticalSpacer_4;

    QWidget *posSizePage;
    QVBoxLayout *verticalLayout_7;
    QGroupBox *groupBox_10;
    QFormLayout *formLayout_6;
    QLabel *label_25;
    QDoubleSpinBox *posXSpin;
    QLabel *label_26;
    QDoubleSpinBox *posYSpin;
    QGroupBox *sizeRectFrame;
    QFormLayout *formLayout_7;
    QLabel *label_29;
    QDoubleSpinBox *sizeWSpin;
    QLabel *label_30;
    QDoubleSpinBox *sizeHSpin;
    QCheckBox *sizeAspectCheck;
    QWidget *sizeOriginalSizeGroup;
    QHBoxLayout *horizontalLayout_7;
    QLabel *sizeOriginalSizeLabel;
    QPushButton *sizeResetImageButton;
    // Describes an extent by length and angle where sizeRectFrame uses width and height;
    // lineLength and lineAngle derive the first pair from the second.
    QGroupBox *sizeLineFrame;
    QFormLayout *formLayout_8;
    QLabel *label_33;
    QDoubleSpinBox *sizeLineLengthSpin;
    QLabel *label_35;
    QDoubleSpinBox *sizeLineAngleSpin;
    QSpacerItem *verticalSpacer_5;

    QWidget *shadowPage;
    QVBoxLayout *verticalLayout_8;
    // A group box, not a check box: when a QGroupBox is checkable, Qt disables its children while
    // it is unchecked.
    QGroupBox *shadowEnableCheck;
    QFormLayout *formLayout_9;
    QLabel *label_13;
    QDoubleSpinBox *shadowXSpin;
    QLabel *label_14;
    QDoubleSpinBox *shadowYSpin;
    QLabel *label_15;
    vestra::ColorButton *shadowColorButton;
    QLabel *label_16;
    QSpinBox *shadowOpacitySpin;
    QSpacerItem *verticalSpacer_6;

    void setupUi(QWidget *ObjectEditor);
    void retranslateUi(QWidget *ObjectEditor);
};

namespace Ui {
// Adds no members; it only places the form in the Ui namespace, so a widget class can also be
// called ObjectEditor without a name clash.
class ObjectEditor : public Ui_ObjectEditor
{
};
} // namespace Ui
