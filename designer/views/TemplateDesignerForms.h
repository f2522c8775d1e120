/*
 * Declares one class per designer page, each a set of bare pointers to that page's widgets,
 * layouts and spacers, with one method to build them and one to set their texts. By the Qt
 * convention for such forms, setupUi runs before anything else touches the members, since the
 * pointers have no initial value. The logic reads the user's entries through field names such as
 * rect.xWaste, which mirror input members such as xWasteSpin, so a new input that the logic must
 * read also needs a name in templateDesignerFieldNames. The Ui namespace at the end gives each
 * form its customary Qt name.
 */
#pragma once

// The forms of the product template designer's pages, built by hand in the
// style of generated forms: one public member per widget, layout and spacer;
// the form owns nothing.

#include <QtCore/QVariant>

// Forward declarations are enough here because the forms hold only pointers. Code that creates
// these widgets or calls them must include the real Qt headers.
class QCommandLinkButton;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace vestra {
// The forms themselves live at global scope, so their preview members have to spell out the
// namespace.
class SimplePreview;
}

// This page contributes no field to the wizard's map: templateDesignerNextId learns the way onward
// from its separate copyIsPath argument.
class Ui_TemplateDesignerIntroPage
{
public:
    QGridLayout *gridLayout;
    QLabel *label;
    QCommandLinkButton *copyButton;
    QCommandLinkButton *newButton;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    // Kept apart from setupUi, so that the texts can be set again after a language change without
    // building the widgets twice.
    void retranslateUi(QWidget *form);
};

// Brand and part number decide whether the page is complete, in templateDesignerNameState. The
// description takes no part in that test and may stay empty.
class Ui_TemplateDesignerNamePage
{
public:
    QGridLayout *gridLayout_2;
    QGridLayout *gridLayout;
    QLabel *label_2;
    QLineEdit *brandEntry;
    QLabel *label_3;
    QLabel *label_4;
    QLineEdit *partEntry;
    QLabel *label_5;
    QLabel *label_8;
    // The warning text that the logic produces is HTML, which a QLabel recognises in its default
    // text format.
    QLabel *warningLabel;
    QLabel *label;
    QLabel *label_6;
    QLineEdit *descriptionEntry;
    QLabel *label_7;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_TemplateDesignerPageSizePage
{
public:
    QGridLayout *gridLayout_3;
    QHBoxLayout *horizontalLayout;
    QGridLayout *gridLayout;
    QLabel *label;
    // The logic compares the chosen text with templateDesignerRollText() and otherwise looks the
    // paper up by name, so the entries must carry exactly those texts.
    QComboBox *pageSizeCombo;
    QLabel *wLabel;
    QDoubleSpinBox *wSpin;
    QLabel *hLabel;
    QDoubleSpinBox *hSpin;
    QLabel *rollWLabel;
    // Feeds the template's roll width for the cut shapes. With the continuous shape, the builder
    // takes contRollWSpin's field in its place.
    QDoubleSpinBox *rollWSpin;
    QSpacerItem *horizontalSpacer;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// Radio buttons under one parent exclude each other by default in Qt. The logic relies on a single
// choice, as it takes the first shape it finds checked.
class Ui_TemplateDesignerShapePage
{
public:
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout;
    QRadioButton *rectRadio;
    QRadioButton *roundRadio;
    QRadioButton *ellipseRadio;
    QRadioButton *cdRadio;
    QRadioButton *continuousRadio;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// Waste and margin each have an x and a y entry here, whereas the round, ellipse and CD pages ask
// for one value of each.
class Ui_TemplateDesignerRectPage
{
public:
    QGridLayout *gridLayout_2;
    QHBoxLayout *horizontalLayout;
    QGridLayout *gridLayout;
    QLabel *label_2;
    QDoubleSpinBox *wSpin;
    QLabel *label_3;
    QDoubleSpinBox *hSpin;
    QLabel *label_4;
    QDoubleSpinBox *rSpin;
    QLabel *label_5;
    QDoubleSpinBox *xWasteSpin;
    QLabel *label_6;
    QDoubleSpinBox *yWasteSpin;
    QLabel *label_7;
    QDoubleSpinBox *xMarginSpin;
    QLabel *label_8;
    QDoubleSpinBox *yMarginSpin;
    QLabel *label;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_TemplateDesignerRoundPage
{
public:
    QGridLayout *gridLayout_2;
    QHBoxLayout *horizontalLayout;
    QGridLayout *gridLayout;
    QLabel *label_2;
    QDoubleSpinBox *rSpin;
    QLabel *label_3;
    QDoubleSpinBox *wasteSpin;
    QLabel *label_4;
    QDoubleSpinBox *marginSpin;
    QSpacerItem *verticalSpacer_2;
    QLabel *label;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_TemplateDesignerEllipsePage
{
public:
    QGridLayout *gridLayout_2;
    QHBoxLayout *horizontalLayout;
    QGridLayout *gridLayout;
    QLabel *label_2;
    QDoubleSpinBox *wSpin;
    QLabel *label_3;
    QDoubleSpinBox *hSpin;
    QLabel *label_4;
    QDoubleSpinBox *wasteSpin;
    QLabel *label_5;
    QDoubleSpinBox *marginSpin;
    QSpacerItem *verticalSpacer_2;
    QLabel *label;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_TemplateDesignerCdPage
{
public:
    QGridLayout *gridLayout_2;
    QHBoxLayout *horizontalLayout;
    QGridLayout *gridLayout;
    QLabel *label_2;
    QDoubleSpinBox *r1Spin;
    QLabel *label_3;
    QDoubleSpinBox *r2Spin;
    QLabel *label_4;
    // Zero stands for no clipping: the item's width is then twice the r1 entry, as
    // designerItemWidth works it out. yClipSpin does the same for the height.
    QDoubleSpinBox *xClipSpin;
    QLabel *label_5;
    QDoubleSpinBox *yClipSpin;
    QLabel *label_6;
    QDoubleSpinBox *wasteSpin;
    QLabel *label_7;
    QDoubleSpinBox *marginSpin;
    QSpacerItem *verticalSpacer_2;
    QLabel *label;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// Holds a text and no inputs. The wizard comes here from the intro page when copyIsPath is set.
class Ui_TemplateDesignerPathPage
{
public:
    QVBoxLayout *verticalLayout;
    QLabel *label_2;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// Stands in for both the size entries and the layout pages: the builder takes page width, page
// height and roll width from these fields and adds a single one-by-one layout itself.
class Ui_TemplateDesignerContinuousPage
{
public:
    QVBoxLayout *verticalLayout;
    QGroupBox *dimsGroup;
    QFormLayout *dimsFormLayout;
    QLabel *wLabel;
    QDoubleSpinBox *contWSpin;
    QLabel *rollWLabel;
    QDoubleSpinBox *contRollWSpin;
    QLabel *hMinLabel;
    QDoubleSpinBox *contHMinSpin;
    QLabel *hMaxLabel;
    // Doubles as the page height of the finished template, besides being the upper limit of the
    // label's length.
    QDoubleSpinBox *contHMaxSpin;
    QLabel *hDefaultLabel;
    QDoubleSpinBox *contHDefaultSpin;
    QGroupBox *marginGroup;
    QFormLayout *marginFormLayout;
    QLabel *xMarginLabel;
    QDoubleSpinBox *contXMarginSpin;
    QLabel *yMarginLabel;
    QDoubleSpinBox *contYMarginSpin;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// The two radios are the only inputs; the labels and spacers around them are for show. Roll sizes
// skip this page, so oneLayoutRadio may be unchecked although one layout is used.
class Ui_TemplateDesignerNLayoutsPage
{
public:
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout_4;
    QLabel *label;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayout;
    QLabel *label_2;
    QLabel *label_4;
    QSpacerItem *horizontalSpacer_2;
    QVBoxLayout *verticalLayout_2;
    QLabel *label_3;
    QLabel *label_5;
    QSpacerItem *horizontalSpacer_3;
    QLabel *label_6;
    QVBoxLayout *verticalLayout_3;
    QRadioButton *oneLayoutRadio;
    QRadioButton *twoLayoutsRadio;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_TemplateDesignerOneLayoutPage
{
public:
    QGridLayout *gridLayout_2;
    QGridLayout *gridLayout;
    QLabel *label;
    // Counts are whole numbers, hence QSpinBox, while positions and pitches use QDoubleSpinBox.
    // The logic caps proposed counts at kMaxLayoutCount, so the count boxes must be able to hold
    // 99.
    QSpinBox *nxSpin;
    QLabel *label_2;
    QSpinBox *nySpin;
    QLabel *label_3;
    QDoubleSpinBox *x0Spin;
    QLabel *label_4;
    QDoubleSpinBox *y0Spin;
    QLabel *label_5;
    QDoubleSpinBox *dxSpin;
    QLabel *label_6;
    QDoubleSpinBox *dySpin;
    QSpacerItem *verticalSpacer;
    QVBoxLayout *verticalLayout;
    vestra::SimplePreview *preview;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QPushButton *printButton;
    QSpacerItem *horizontalSpacer_2;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// The suffixes 1 and 2 tell the two layouts apart, and each row's label serves both boxes. The
// field names keep the same suffixes, as in twoLayout.x01 and twoLayout.x02, so swapping a pair
// swaps the layouts.
class Ui_TemplateDesignerTwoLayoutPage
{
public:
    QGridLayout *gridLayout_2;
    QGridLayout *gridLayout;
    QLabel *label;
    QSpinBox *nxSpin1;
    QSpinBox *nxSpin2;
    QLabel *label_2;
    QSpinBox *nySpin1;
    QSpinBox *nySpin2;
    QLabel *label_3;
    QDoubleSpinBox *x0Spin1;
    QDoubleSpinBox *x0Spin2;
    QLabel *label_4;
    QDoubleSpinBox *y0Spin1;
    QDoubleSpinBox *y0Spin2;
    QLabel *label_5;
    QDoubleSpinBox *dxSpin1;
    QDoubleSpinBox *dxSpin2;
    QLabel *label_6;
    QDoubleSpinBox *dySpin1;
    QDoubleSpinBox *dySpin2;
    QSpacerItem *verticalSpacer;
    QVBoxLayout *verticalLayout;
    vestra::SimplePreview *preview;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QPushButton *printButton;
    QSpacerItem *horizontalSpacer_2;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// The last page: templateDesignerNextId has no successor for it and answers -1. It has no inputs
// of its own.
class Ui_TemplateDesignerApplyPage
{
public:
    QVBoxLayout *verticalLayout;
    QLabel *label;
    QLabel *label_2;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

namespace Ui {
// These subclasses add no members, so whatever is declared in a Ui_ class is reached unchanged
// through its Ui name.
class TemplateDesignerIntroPage : public Ui_TemplateDesignerIntroPage {};
class TemplateDesignerNamePage : public Ui_TemplateDesignerNamePage {};
class TemplateDesignerPageSizePage : public Ui_TemplateDesignerPageSizePage {};
class TemplateDesignerShapePage : public Ui_TemplateDesignerShapePage {};
class TemplateDesignerRectPage : public Ui_TemplateDesignerRectPage {};
class TemplateDesignerRoundPage : public Ui_TemplateDesignerRoundPage {};
class TemplateDesignerEllipsePage : public Ui_TemplateDesignerEllipsePage {};
class TemplateDesignerCdPage : public Ui_TemplateDesignerCdPage {};
class TemplateDesignerPathPage : public Ui_TemplateDesignerPathPage {};
class TemplateDesignerContinuousPage : public Ui_TemplateDesignerContinuousPage {};
class TemplateDesignerNLayoutsPage : public Ui_TemplateDesignerNLayoutsPage {};
class TemplateDesignerOneLayoutPage : public Ui_TemplateDesignerOneLayoutPage {};
class TemplateDesignerTwoLayoutPage : public Ui_TemplateDesignerTwoLayoutPage {};
class TemplateDesignerApplyPage : public Ui_TemplateDesignerApplyPage {};
} // namespace Ui
