/*
 * Builds the widget tree of the property panel and wires it to the slots of the widget that is
 * passed in. Small local helpers create named widgets and spacers, and setupUi() assembles them
 * into a title row above a tab widget with six pages. It then sets the label buddies and the tab
 * order, calls retranslateUi() for the captions, and connects the signals last, so that default
 * values set during construction do not reach the slots. The form only keeps pointers: Qt's
 * parent-child tree owns the widgets, which die with the passed widget. No object data is read or
 * written here; that is left to the slots.
 */
#include "canvas/ObjectEditorForm.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

namespace {

// Makes a checkable button that shows an icon and no text. With autoExclusive, Qt unchecks the
// other auto-exclusive buttons of the same parent when one is checked, so the choice of parent
// decides which buttons compete.
QPushButton *iconToggle(QWidget *parent, const char *name, const char *iconName,
                        bool autoExclusive)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setAutoExclusive(autoExclusive);
    const QString themeName = QString::fromLatin1(iconName);
    // A name that the icon theme lacks gives an empty icon. The button still works then, but looks
    // blank, since retranslateUi() gives the toggles no text.
    button->setIcon(QIcon::hasThemeIcon(themeName) ? QIcon::fromTheme(themeName) : QIcon());
    button->setIconSize(QSize(22, 22));
    return button;
}

// Creates a widget of any type whose constructor accepts just a parent. The parent owns the
// result, so callers do not delete it. The object name is what findChild(), style sheets and
// connectSlotsByName() go by, so renaming one can break a lookup elsewhere.
template<typename W>
W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The label stays empty until retranslateUi() fills it in, which keeps the translatable text in
// one place.
QLabel *caption(QWidget *parent, const char *name)
{
    return make<QLabel>(parent, name);
}

// Takes up the spare height at the end of a page, so that the group boxes stay together at the
// top. The spacer has no parent; the layout it is added to becomes its owner.
QSpacerItem *vSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Takes up spare width. One spacer on the left pushes a button to the right edge; one on each side
// centres it.
QSpacerItem *hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// Call once per form, before anything reads the widget pointers and before retranslateUi(), which
// dereferences them. ObjectEditor must declare the slots named in the SLOT() strings below. They
// are looked up at run time, so a renamed slot still compiles but gives a warning and a dead
// control.
void Ui_ObjectEditor::setupUi(QWidget *ObjectEditor)
{
    // A name the caller has already set is kept, so style sheets or lookups that use it go on
    // working.
    if (ObjectEditor->objectName().isEmpty())
        ObjectEditor->setObjectName(QString::fromUtf8("ObjectEditor"));
    ObjectEditor->resize(400, 675);
    // Equal minimum and maximum pin the width at 400 pixels, so the resize above really only
    // suggests a height. Content wider than this has to wrap or be cut off, as it cannot widen the
    // panel.
    ObjectEditor->setMinimumWidth(400);
    ObjectEditor->setMaximumWidth(400);

    // Passing the widget to the constructor installs the grid as its top-level layout. The nested
    // layouts are created without a parent and are taken over when they are added to another
    // layout.
    gridLayout = new QGridLayout(ObjectEditor);
    gridLayout->setObjectName(QString::fromUtf8("gridLayout"));

    // Title row.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
    titleImageLabel = caption(ObjectEditor, "titleImageLabel");
    titleImageLabel->setPixmap(
        QPixmap(QString::fromUtf8(":/icons/vestra-flat/24x24/actions/vestra-object-properties.png")));
    horizontalLayout->addWidget(titleImageLabel);
    titleLabel = caption(ObjectEditor, "titleLabel");
    QFont titleFont;
    titleFont.setFamily(QString::fromUtf8("Sans Serif"));
    titleFont.setPointSize(10);
    titleFont.setWeight(QFont::Bold);
    titleLabel->setFont(titleFont);
    horizontalLayout->addWidget(titleLabel);
    horizontalSpacer = hSpacer();
    horizontalLayout->addItem(horizontalSpacer);
    gridLayout->addLayout(horizontalLayout, 0, 0, 1, 1);

    // Each page is added with an empty title. retranslateUi() finds its tab again through
    // indexOf(), so titles do not depend on the order of the pages.
    notebook = make<QTabWidget>(ObjectEditor, "notebook");

    // Text page.
    textPage = make<QWidget>(notebook, "textPage");
    verticalLayout = new QVBoxLayout(textPage);
    groupBox = make<QGroupBox>(textPage, "groupBox");
    formLayout = new QFormLayout(groupBox);
    // Lets fields stretch across the column on every platform; otherwise the growth rule comes
    // from the widget style and the form looks different from one desktop to the next.
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    label_3 = caption(groupBox, "label_3");
    textFontFamilyCombo = make<QFontComboBox>(groupBox, "textFontFamilyCombo");
    formLayout->addRow(label_3, textFontFamilyCombo);
    label_4 = caption(groupBox, "label_4");
    textFontSizeSpin = make<QDoubleSpinBox>(groupBox, "textFontSizeSpin");
    // Font sizes are whole numbers although the box works in doubles, so its signal is
    // valueChanged(double). Raising the minimum to 1 also lifts the initial value from 0 to 1,
    // which no slot notices because nothing is connected yet.
    textFontSizeSpin->setDecimals(0);
    textFontSizeSpin->setMinimum(1);
    textFontSizeSpin->setSingleStep(1);
    formLayout->addRow(label_4, textFontSizeSpin);
    label_5 = caption(groupBox, "label_5");
    horizontalLayout_2 = new QHBoxLayout();
    textFontBoldToggle = iconToggle(groupBox, "textFontBoldToggle", "vestra-format-text-bold", false);
    textFontItalicToggle =
        iconToggle(groupBox, "textFontItalicToggle", "vestra-format-text-italic", false);
    textFontUnderlineToggle =
        iconToggle(groupBox, "textFontUnderlineToggle", "vestra-format-text-underline", false);
    horizontalLayout_2->addWidget(textFontBoldToggle);
    horizontalLayout_2->addWidget(textFontItalicToggle);
    horizontalLayout_2->addWidget(textFontUnderlineToggle);
    horizontalSpacer_2 = hSpacer();
    horizontalLayout_2->addItem(horizontalSpacer_2);
    formLayout->addRow(label_5, horizontalLayout_2);
    label_6 = caption(groupBox, "label_6");
    textColorButton = make<vestra::ColorButton>(groupBox, "textColorButton");
    formLayout->addRow(label_6, textColorButton);
    verticalLayout->addWidget(groupBox);

    groupBox_2 = make<QGroupBox>(textPage, "groupBox_2");
    formLayout_2 = new QFormLayout(groupBox_2);
    formLayout_2->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    label_7 = caption(groupBox_2, "label_7");
    horizontalLayout_3 = new QHBoxLayout();
    // These six toggles share the parent groupBox_2, so auto-exclusion by itself treats them as
    // one set: checking "top" would uncheck "left". Horizontal and vertical choices become
    // independent only when each three are put into a QButtonGroup of their own, which then takes
    // over from auto-exclusion.
    textHAlignLeftToggle =
        iconToggle(groupBox_2, "textHAlignLeftToggle", "vestra-align-text-left", true);
    textHAlignCenterToggle =
        iconToggle(groupBox_2, "textHAlignCenterToggle", "vestra-align-text-center", true);
    textHAlignRightToggle =
        iconToggle(groupBox_2, "textHAlignRightToggle", "vestra-align-text-right", true);
    textVAlignTopToggle =
        iconToggle(groupBox_2, "textVAlignTopToggle", "vestra-valign-text-top", true);
    textVAlignMiddleToggle =
        iconToggle(groupBox_2, "textVAlignMiddleToggle", "vestra-valign-text-middle", true);
    textVAlignBottomToggle =
        iconToggle(groupBox_2, "textVAlignBottomToggle", "vestra-valign-text-bottom", true);
    for (QPushButton *b : {textHAlignLeftToggle, textHAlignCenterToggle, textHAlignRightToggle,
                           textVAlignTopToggle, textVAlignMiddleToggle, textVAlignBottomToggle})
        horizontalLayout_3->addWidget(b);
    formLayout_2->addRow(label_7, horizontalLayout_3);
    label_2 = caption(groupBox_2, "label_2");
    textWrapModeCombo = make<QComboBox>(groupBox_2, "textWrapModeCombo");
    // Three placeholders reserve indexes 0 to 2, and retranslateUi() names them by index. Adding
    // the first item moves the current index from -1 to 0 and emits currentIndexChanged, one
    // reason why the connections are made later.
    textWrapModeCombo->addItem(QString());
    textWrapModeCombo->addItem(QString());
    textWrapModeCombo->addItem(QString());
    formLayout_2->addRow(label_2, textWrapModeCombo);
    label_9 = caption(groupBox_2, "label_9");
    textLineSpacingSpin = make<QDoubleSpinBox>(groupBox_2, "textLineSpacingSpin");
    // Only the upper end is set; the lower end stays at Qt's default of 0, so the accepted range
    // is 0 to 3.
    textLineSpacingSpin->setMaximum(3);
    textLineSpacingSpin->setSingleStep(0.01);
    formLayout_2->addRow(label_9, textLineSpacingSpin);
    textAutoShrinkCheck = make<QCheckBox>(groupBox_2, "textAutoShrinkCheck");
    // With a single argument the check box spans both columns, which gives its long caption room.
    // The barcode check boxes pass an empty label instead and so line up with the fields.
    formLayout_2->addRow(textAutoShrinkCheck);
    verticalLayout->addWidget(groupBox_2);

    groupBox_3 = make<QGroupBox>(textPage, "groupBox_3");
    verticalLayout_2 = new QVBoxLayout(groupBox_3);
    textEdit = make<QTextEdit>(groupBox_3, "textEdit");
    verticalLayout_2->addWidget(textEdit);
    horizontalLayout_4 = new QHBoxLayout();
    horizontalSpacer_3 = hSpacer();
    horizontalLayout_4->addItem(horizontalSpacer_3);
    textInsertFieldButton = make<vestra::FieldButton>(groupBox_3, "textInsertFieldButton");
    textInsertFieldButton->setText(QString::fromUtf8("Insert field"));
    horizontalLayout_4->addWidget(textInsertFieldButton);
    horizontalSpacer_4 = hSpacer();
    horizontalLayout_4->addItem(horizontalSpacer_4);
    verticalLayout_2->addLayout(horizontalLayout_4);
    verticalLayout->addWidget(groupBox_3);
    verticalSpacer = vSpacer();
    verticalLayout->addItem(verticalSpacer);
    notebook->addTab(textPage, QString());

    // Barcode page.
    barcodePage = make<QWidget>(notebook, "barcodePage");
    verticalLayout_3 = new QVBoxLayout(barcodePage);
    groupBox_7 = make<QGroupBox>(barcodePage, "groupBox_7");
    formLayout_3 = new QFormLayout(groupBox_7);
    formLayout_3->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    label_20 = caption(groupBox_7, "label_20");
    barcodeStyleButton = make<vestra::BarcodeMenuButton>(groupBox_7, "barcodeStyleButton");
    formLayout_3->addRow(label_20, barcodeStyleButton);
    barcodeShowTextCheck = make<QCheckBox>(groupBox_7, "barcodeShowTextCheck");
    formLayout_3->addRow(QString(), barcodeShowTextCheck);
    barcodeChecksumCheck = make<QCheckBox>(groupBox_7, "barcodeChecksumCheck");
    formLayout_3->addRow(QString(), barcodeChecksumCheck);
    barcodeQuietZoneCheck = make<QCheckBox>(groupBox_7, "barcodeQuietZoneCheck");
    // Starts checked. The change is made before toggled() is connected, so it does not count as an
    // edit.
    barcodeQuietZoneCheck->setChecked(true);
    formLayout_3->addRow(QString(), barcodeQuietZoneCheck);
    label_23 = caption(groupBox_7, "label_23");
    barcodeColorButton = make<vestra::ColorButton>(groupBox_7, "barcodeColorButton");
    formLayout_3->addRow(label_23, barcodeColorButton);
    bcFormatDigitsLabel = caption(groupBox_7, "bcFormatDigitsLabel");
    bcFormatDigitsSpin = make<QSpinBox>(groupBox_7, "bcFormatDigitsSpin");
    // 0 is a real choice and not just the lower limit: the tool tip offers it as "automatic".
    bcFormatDigitsSpin->setRange(0, 99);
    formLayout_3->addRow(bcFormatDigitsLabel, bcFormatDigitsSpin);
    verticalLayout_3->addWidget(groupBox_7);

    groupBox_8 = make<QGroupBox>(barcodePage, "groupBox_8");
    verticalLayout_4 = new QVBoxLayout(groupBox_8);
    barcodeDataEdit = make<QTextEdit>(groupBox_8, "barcodeDataEdit");
    verticalLayout_4->addWidget(barcodeDataEdit);
    barcodeValidationLabel = caption(groupBox_8, "barcodeValidationLabel");
    // The panel has a fixed width, so a long message must break into more lines and grow
    // downwards.
    barcodeValidationLabel->setWordWrap(true);
    verticalLayout_4->addWidget(barcodeValidationLabel);
    horizontalLayout_5 = new QHBoxLayout();
    horizontalSpacer_5 = hSpacer();
    horizontalLayout_5->addItem(horizontalSpacer_5);
    barcodeInsertFieldButton = make<vestra::FieldButton>(groupBox_8, "barcodeInsertFieldButton");
    barcodeInsertFieldButton->setText(QString::fromUtf8("Insert field"));
    horizontalLayout_5->addWidget(barcodeInsertFieldButton);
    horizontalSpacer_6 = hSpacer();
    horizontalLayout_5->addItem(horizontalSpacer_6);
    verticalLayout_4->addLayout(horizontalLayout_5);
    verticalLayout_3->addWidget(groupBox_8);
    verticalSpacer_2 = vSpacer();
    verticalLayout_3->addItem(verticalSpacer_2);
    notebook->addTab(barcodePage, QString());

    // Image page.
    imagePage = make<QWidget>(notebook, "imagePage");
    verticalLayout_5 = new QVBoxLayout(imagePage);
    groupBox_9 = make<QGroupBox>(imagePage, "groupBox_9");
    gridLayout_2 = new QGridLayout(groupBox_9);
    imageFilenameLineEdit = make<QLineEdit>(groupBox_9, "imageFilenameLineEdit");
    // The name can be selected and copied but not typed. No signal of this field is connected; the
    // image changes through the browse button or the field button.
    imageFilenameLineEdit->setReadOnly(true);
    gridLayout_2->addWidget(imageFilenameLineEdit, 0, 0, 1, 1);
    imageBrowseButton = make<QPushButton>(groupBox_9, "imageBrowseButton");
    gridLayout_2->addWidget(imageBrowseButton, 0, 1, 1, 1);
    horizontalLayout_6 = new QHBoxLayout();
    horizontalSpacer_7 = hSpacer();
    horizontalLayout_6->addItem(horizontalSpacer_7);
    imageFieldButton = make<vestra::FieldButton>(groupBox_9, "imageFieldButton");
    imageFieldButton->setText(QString::fromUtf8("Use field"));
    horizontalLayout_6->addWidget(imageFieldButton);
    // Spans both grid columns, under the file name and the browse button. With a spacer on the
    // left only, the field button sits at the right edge.
    gridLayout_2->addLayout(horizontalLayout_6, 1, 0, 1, 2);
    verticalLayout_5->addWidget(groupBox_9);
    verticalSpacer_3 = vSpacer();
    verticalLayout_5->addItem(verticalSpacer_3);
    notebook->addTab(imagePage, QString());

    // Line/Fill page.
    lineFillPage = make<QWidget>(notebook, "lineFillPage");
    verticalLayout_6 = new QVBoxLayout(lineFillPage);
    groupBox_4 = make<QGroupBox>(lineFillPage, "groupBox_4");
    formLayout_4 = new QFormLayout(groupBox_4);
    label_10 = caption(groupBox_4, "label_10");
    lineWidthSpin = make<QDoubleSpinBox>(groupBox_4, "lineWidthSpin");
    // The suffix is only displayed: value() returns the plain number, for example 1.5 for "1.5
    // pt".
    lineWidthSpin->setSuffix(QString::fromUtf8(" pt"));
    lineWidthSpin->setDecimals(1);
    lineWidthSpin->setSingleStep(0.1);
    formLayout_4->addRow(label_10, lineWidthSpin);
    label_11 = caption(groupBox_4, "label_11");
    lineColorButton = make<vestra::ColorButton>(groupBox_4, "lineColorButton");
    formLayout_4->addRow(label_11, lineColorButton);
    verticalLayout_6->addWidget(groupBox_4);
    // Fill has a group box of its own, so it can be hidden or disabled without touching the line
    // controls on the same page.
    fillFrame = make<QGroupBox>(lineFillPage, "fillFrame");
    formLayout_5 = new QFormLayout(fillFrame);
    label_12 = caption(fillFrame, "label_12");
    fillColorButton = make<vestra::ColorButton>(fillFrame, "fillColorButton");
    formLayout_5->addRow(label_12, fillColorButton);
    verticalLayout_6->addWidget(fillFrame);
    verticalSpacer_4 = vSpacer();
    verticalLayout_6->addItem(verticalSpacer_4);
    notebook->addTab(lineFillPage, QString());

    // Position/Size page.
    posSizePage = make<QWidget>(notebook, "posSizePage");
    verticalLayout_7 = new QVBoxLayout(posSizePage);
    groupBox_10 = make<QGroupBox>(posSizePage, "groupBox_10");
    formLayout_6 = new QFormLayout(groupBox_10);
    label_25 = caption(groupBox_10, "label_25");
    // The position, size, line length and shadow offset boxes get no range, decimals or unit here.
    // Until these are set elsewhere, Qt's defaults of 0 to 99.99 with two decimals apply and
    // values are clamped: setValue(120) would give 99.99 and setValue(-5) would give 0. Set the
    // range before loading a value.
    posXSpin = make<QDoubleSpinBox>(groupBox_10, "posXSpin");
    formLayout_6->addRow(label_25, posXSpin);
    label_26 = caption(groupBox_10, "label_26");
    posYSpin = make<QDoubleSpinBox>(groupBox_10, "posYSpin");
    formLayout_6->addRow(label_26, posYSpin);
    verticalLayout_7->addWidget(groupBox_10);
    // The page holds two size groups, this one with width and height and sizeLineFrame with length
    // and angle. Both are visible after setupUi(); choosing the one that fits the object is up to
    // the caller.
    sizeRectFrame = make<QGroupBox>(posSizePage, "sizeRectFrame");
    formLayout_7 = new QFormLayout(sizeRectFrame);
    label_29 = caption(sizeRectFrame, "label_29");
    sizeWSpin = make<QDoubleSpinBox>(sizeRectFrame, "sizeWSpin");
    formLayout_7->addRow(label_29, sizeWSpin);
    label_30 = caption(sizeRectFrame, "label_30");
    sizeHSpin = make<QDoubleSpinBox>(sizeRectFrame, "sizeHSpin");
    formLayout_7->addRow(label_30, sizeHSpin);
    sizeAspectCheck = make<QCheckBox>(sizeRectFrame, "sizeAspectCheck");
    formLayout_7->addRow(QString(), sizeAspectCheck);
    // A plain container, so that the original size and its reset button can be shown or hidden as
    // one. Zero margins keep the row flush with the rows above it.
    sizeOriginalSizeGroup = make<QWidget>(sizeRectFrame, "sizeOriginalSizeGroup");
    horizontalLayout_7 = new QHBoxLayout(sizeOriginalSizeGroup);
    horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
    sizeOriginalSizeLabel = caption(sizeOriginalSizeGroup, "sizeOriginalSizeLabel");
    horizontalLayout_7->addWidget(sizeOriginalSizeLabel);
    sizeResetImageButton = make<QPushButton>(sizeOriginalSizeGroup, "sizeResetImageButton");
    horizontalLayout_7->addWidget(sizeResetImageButton);
    formLayout_7->addRow(sizeOriginalSizeGroup);
    verticalLayout_7->addWidget(sizeRectFrame);
    sizeLineFrame = make<QGroupBox>(posSizePage, "sizeLineFrame");
    formLayout_8 = new QFormLayout(sizeLineFrame);
    label_33 = caption(sizeLineFrame, "label_33");
    sizeLineLengthSpin = make<QDoubleSpinBox>(sizeLineFrame, "sizeLineLengthSpin");
    formLayout_8->addRow(label_33, sizeLineLengthSpin);
    label_35 = caption(sizeLineFrame, "label_35");
    sizeLineAngleSpin = make<QDoubleSpinBox>(sizeLineFrame, "sizeLineAngleSpin");
    sizeLineAngleSpin->setSuffix(QString::fromUtf8(" \u00b0"));
    sizeLineAngleSpin->setDecimals(1);
    // Both ends are accepted, so -180 and 180 are different values in the box although they point
    // the same way.
    sizeLineAngleSpin->setRange(-180, 180);
    sizeLineAngleSpin->setSingleStep(0.1);
    formLayout_8->addRow(label_35, sizeLineAngleSpin);
    verticalLayout_7->addWidget(sizeLineFrame);
    verticalSpacer_5 = vSpacer();
    verticalLayout_7->addItem(verticalSpacer_5);
    notebook->addTab(posSizePage, QString());

    // Shadow page.
    shadowPage = make<QWidget>(notebook, "shadowPage");
    verticalLayout_8 = new QVBoxLayout(shadowPage);
    shadowEnableCheck = make<QGroupBox>(shadowPage, "shadowEnableCheck");
    // The group title doubles as the on/off switch. Unchecking it makes Qt disable the fields
    // inside, so no extra code is needed to grey them out. A checkable group box starts out
    // checked.
    shadowEnableCheck->setCheckable(true);
    formLayout_9 = new QFormLayout(shadowEnableCheck);
    label_13 = caption(shadowEnableCheck, "label_13");
    shadowXSpin = make<QDoubleSpinBox>(shadowEnableCheck, "shadowXSpin");
    formLayout_9->addRow(label_13, shadowXSpin);
    label_14 = caption(shadowEnableCheck, "label_14");
    shadowYSpin = make<QDoubleSpinBox>(shadowEnableCheck, "shadowYSpin");
    formLayout_9->addRow(label_14, shadowYSpin);
    label_15 = caption(shadowEnableCheck, "label_15");
    shadowColorButton = make<vestra::ColorButton>(shadowEnableCheck, "shadowColorButton");
    formLayout_9->addRow(label_15, shadowColorButton);
    label_16 = caption(shadowEnableCheck, "label_16");
    shadowOpacitySpin = make<QSpinBox>(shadowEnableCheck, "shadowOpacitySpin");
    shadowOpacitySpin->setSuffix(QString::fromUtf8(" %"));
    formLayout_9->addRow(label_16, shadowOpacitySpin);
    verticalLayout_8->addWidget(shadowEnableCheck);
    verticalSpacer_6 = vSpacer();
    verticalLayout_8->addItem(verticalSpacer_6);
    notebook->addTab(shadowPage, QString());

    gridLayout->addWidget(notebook, 1, 0, 1, 1);

    // Captions are the buddies of their fields.
    const QList<QPair<QLabel *, QWidget *>> buddies = {
        {label_3, textFontFamilyCombo}, {label_4, textFontSizeSpin},
        {label_5, textFontBoldToggle},  {label_6, textColorButton},
        {label_7, textHAlignLeftToggle}, {label_2, textWrapModeCombo},
        {label_9, textLineSpacingSpin}, {label_20, barcodeStyleButton},
        {label_23, barcodeColorButton}, {bcFormatDigitsLabel, bcFormatDigitsSpin},
        {label_10, lineWidthSpin},      {label_11, lineColorButton},
        {label_12, fillColorButton},    {label_25, posXSpin},
        {label_26, posYSpin},           {label_29, sizeWSpin},
        {label_30, sizeHSpin},          {label_33, sizeLineLengthSpin},
        {label_35, sizeLineAngleSpin},  {label_13, shadowXSpin},
        {label_14, shadowYSpin},        {label_15, shadowColorButton},
        {label_16, shadowOpacitySpin}};
    // Adding a ready-made label to a form layout does not set its buddy, so it is done here. The
    // buddy ties the caption to its field for keyboard mnemonics and accessibility tools. Where a
    // caption stands before a row of toggles, the first toggle is the buddy.
    for (const auto &b : buddies)
        b.first->setBuddy(b.second);

    // Follows the pages from left to right and each page from top to bottom. A new control needs
    // its place in this list as well as in its layout.
    const QList<QWidget *> order = {
        notebook, textFontFamilyCombo, textFontSizeSpin, textFontBoldToggle,
        textFontItalicToggle, textFontUnderlineToggle, textColorButton, textHAlignLeftToggle,
        textHAlignCenterToggle, textHAlignRightToggle, textVAlignTopToggle,
        textVAlignMiddleToggle, textVAlignBottomToggle, textWrapModeCombo, textLineSpacingSpin,
        textAutoShrinkCheck, textEdit, textInsertFieldButton, barcodeStyleButton,
        barcodeShowTextCheck, barcodeChecksumCheck, barcodeQuietZoneCheck, barcodeColorButton,
        barcodeDataEdit, barcodeInsertFieldButton, imageFilenameLineEdit, imageBrowseButton,
        imageFieldButton, lineWidthSpin, lineColorButton, fillColorButton, posXSpin, posYSpin,
        sizeWSpin, sizeHSpin, sizeAspectCheck, sizeResetImageButton, sizeLineLengthSpin,
        sizeLineAngleSpin, shadowEnableCheck, shadowXSpin, shadowYSpin, shadowColorButton,
        shadowOpacitySpin};
    // Each call places the second widget right after the first, so the pairs must be linked from
    // front to back. With i = 0 the notebook leads to textFontFamilyCombo, and the last pass links
    // shadowColorButton to shadowOpacitySpin; the i + 1 test stops before reading past the end.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));

    // Runs before the connections, so that filling in captions cannot reach a slot.
    retranslateUi(ObjectEditor);

    // The slots take no arguments, so Qt drops the value a signal carries and the slot has to read
    // the form. Qt's value signals also fire when code sets a value, not only when the user does,
    // so loading an object into the controls calls these slots too unless the caller guards
    // against it.
    const char *textSlot = SLOT(onTextControlsChanged());
    QObject::connect(textFontFamilyCombo, SIGNAL(currentIndexChanged(int)), ObjectEditor, textSlot);
    QObject::connect(textFontSizeSpin, SIGNAL(valueChanged(double)), ObjectEditor, textSlot);
    // In an exclusive set one click toggles two buttons, the old one off and the new one on, so
    // the slot runs twice for a single change of alignment.
    for (QPushButton *b : {textFontBoldToggle, textFontItalicToggle, textFontUnderlineToggle,
                           textHAlignLeftToggle, textHAlignCenterToggle, textHAlignRightToggle,
                           textVAlignTopToggle, textVAlignMiddleToggle, textVAlignBottomToggle})
        QObject::connect(b, SIGNAL(toggled(bool)), ObjectEditor, textSlot);
    QObject::connect(textColorButton, SIGNAL(colorChanged()), ObjectEditor, textSlot);
    QObject::connect(textWrapModeCombo, SIGNAL(currentIndexChanged(int)), ObjectEditor, textSlot);
    QObject::connect(textLineSpacingSpin, SIGNAL(valueChanged(double)), ObjectEditor, textSlot);
    QObject::connect(textAutoShrinkCheck, SIGNAL(toggled(bool)), ObjectEditor, textSlot);
    // QTextEdit emits this for formatting changes as well as for edits of the text itself.
    QObject::connect(textEdit, SIGNAL(textChanged()), ObjectEditor, textSlot);
    // Has its own slot because the chosen key must be passed on; the shared slot has no parameter
    // for it.
    QObject::connect(textInsertFieldButton, SIGNAL(keySelected(QString)), ObjectEditor,
                     SLOT(onTextInsertFieldKeySelected(QString)));

    const char *barcodeSlot = SLOT(onBarcodeControlsChanged());
    QObject::connect(barcodeStyleButton, SIGNAL(selectionChanged()), ObjectEditor, barcodeSlot);
    QObject::connect(barcodeShowTextCheck, SIGNAL(toggled(bool)), ObjectEditor, barcodeSlot);
    QObject::connect(barcodeChecksumCheck, SIGNAL(toggled(bool)), ObjectEditor, barcodeSlot);
    QObject::connect(barcodeQuietZoneCheck, SIGNAL(toggled(bool)), ObjectEditor, barcodeSlot);
    QObject::connect(barcodeColorButton, SIGNAL(colorChanged()), ObjectEditor, barcodeSlot);
    // A QSpinBox emits valueChanged(int) and a QDoubleSpinBox valueChanged(double). The signature
    // in the string must match the widget's type, or the connection fails at run time.
    QObject::connect(bcFormatDigitsSpin, SIGNAL(valueChanged(int)), ObjectEditor, barcodeSlot);
    QObject::connect(barcodeDataEdit, SIGNAL(textChanged()), ObjectEditor, barcodeSlot);
    QObject::connect(barcodeInsertFieldButton, SIGNAL(keySelected(QString)), ObjectEditor,
                     SLOT(onBarcodeInsertFieldKeySelected(QString)));

    QObject::connect(imageBrowseButton, SIGNAL(clicked()), ObjectEditor,
                     SLOT(onImageFileButtonClicked()));
    QObject::connect(imageFieldButton, SIGNAL(keySelected(QString)), ObjectEditor,
                     SLOT(onImageKeySelected(QString)));

    QObject::connect(lineWidthSpin, SIGNAL(valueChanged(double)), ObjectEditor,
                     SLOT(onLineControlsChanged()));
    QObject::connect(lineColorButton, SIGNAL(colorChanged()), ObjectEditor,
                     SLOT(onLineControlsChanged()));
    QObject::connect(fillColorButton, SIGNAL(colorChanged()), ObjectEditor,
                     SLOT(onFillControlsChanged()));

    QObject::connect(posXSpin, SIGNAL(valueChanged(double)), ObjectEditor,
                     SLOT(onPositionControlsChanged()));
    QObject::connect(posYSpin, SIGNAL(valueChanged(double)), ObjectEditor,
                     SLOT(onPositionControlsChanged()));
    // Width, height and the aspect lock share one slot, which cannot tell from its arguments which
    // of them changed. If the slot writes a new value into the other box, that box emits
    // valueChanged as well and calls the slot again.
    QObject::connect(sizeWSpin, SIGNAL(valueChanged(double)), ObjectEditor,
                     SLOT(onRectSizeControlsChanged()));
    QObject::connect(sizeHSpin, SIGNAL(valueChanged(double)), ObjectEditor,
                     SLOT(onRectSizeControlsChanged()));
    QObject::connect(sizeAspectCheck, SIGNAL(toggled(bool)), ObjectEditor,
                     SLOT(onRectSizeControlsChanged()));
    QObject::connect(sizeResetImageButton, SIGNAL(clicked()), ObjectEditor,
                     SLOT(onResetImageSize()));
    QObject::connect(sizeLineLengthSpin, SIGNAL(valueChanged(double)), ObjectEditor,
                     SLOT(onLineSizeControlsChanged()));
    QObject::connect(sizeLineAngleSpin, SIGNAL(valueChanged(double)), ObjectEditor,
                     SLOT(onLineSizeControlsChanged()));

    const char *shadowSlot = SLOT(onShadowControlsChanged());
    QObject::connect(shadowEnableCheck, SIGNAL(toggled(bool)), ObjectEditor, shadowSlot);
    QObject::connect(shadowXSpin, SIGNAL(valueChanged(double)), ObjectEditor, shadowSlot);
    QObject::connect(shadowYSpin, SIGNAL(valueChanged(double)), ObjectEditor, shadowSlot);
    QObject::connect(shadowColorButton, SIGNAL(colorChanged()), ObjectEditor, shadowSlot);
    QObject::connect(shadowOpacitySpin, SIGNAL(valueChanged(int)), ObjectEditor, shadowSlot);

    // Tabs count from 0 in the order of the addTab() calls: Text 0, Barcode 1, Image 2, Line/Fill
    // 3, Position/Size 4, Shadow 5. The form therefore opens on Shadow until a caller picks
    // another page, and a page inserted earlier would shift what 5 means.
    notebook->setCurrentIndex(5);

    // Connects slots named on_<object name>_<signal>. The slots ObjectEditor declares do not
    // follow that pattern, so they depend on the explicit connections above. A slot added in that
    // form would be connected here by itself, and must not be connected by hand too, or it would
    // run twice.
    QMetaObject::connectSlotsByName(ObjectEditor);
}

// Sets captions only and leaves values, selections and connections alone, so it can run again
// after a change of language. It needs the widgets from setupUi().
void Ui_ObjectEditor::retranslateUi(QWidget *ObjectEditor)
{
    ObjectEditor->setWindowTitle(tr("Form"));
    titleImageLabel->setText(QString());
    titleLabel->setText(tr("Object properties"));
    groupBox->setTitle(tr("Font"));
    label_3->setText(tr("Family:"));
    label_4->setText(tr("Size:"));
    label_5->setText(tr("Style:"));
    textFontBoldToggle->setText(QString());
    textFontItalicToggle->setText(QString());
    textFontUnderlineToggle->setText(QString());
    label_6->setText(tr("Color:"));
    textColorButton->setText(QString());
    groupBox_2->setTitle(tr("Layout"));
    label_7->setText(tr("Alignment:"));
    textHAlignLeftToggle->setText(QString());
    textHAlignCenterToggle->setText(QString());
    textHAlignRightToggle->setText(QString());
    textVAlignTopToggle->setText(QString());
    textVAlignMiddleToggle->setText(QString());
    textVAlignBottomToggle->setText(QString());
    label_2->setText(tr("Wrap mode:"));
    // Replaces the text in place, so the selected index survives. The indexes must match the three
    // items added in setupUi(); setItemText() does nothing for an item that does not exist.
    textWrapModeCombo->setItemText(0, tr("Word"));
    textWrapModeCombo->setItemText(1, tr("Anywhere"));
    textWrapModeCombo->setItemText(2, tr("None"));
    label_9->setText(tr("Line spacing:"));
    textAutoShrinkCheck->setText(tr("Allow printing to shrink text to fit object"));
    groupBox_3->setTitle(tr("Editor"));
    notebook->setTabText(notebook->indexOf(textPage), tr("Text"));
    groupBox_7->setTitle(tr("Style"));
    label_20->setText(tr("Type:"));
    barcodeShowTextCheck->setText(tr("Show text"));
    barcodeChecksumCheck->setText(tr("Checksum"));
    barcodeQuietZoneCheck->setText(tr("Reserve quiet zone"));
    label_23->setText(tr("Color:"));
    barcodeColorButton->setText(QString());
    bcFormatDigitsLabel->setText(tr("Format digits:"));
    bcFormatDigitsSpin->setToolTip(tr("Number of digits to encode (0 = automatic)"));
    groupBox_8->setTitle(tr("Barcode data"));
    // Running this again also wipes a validation message on display, which then has to be set
    // anew.
    barcodeValidationLabel->setText(QString());
    notebook->setTabText(notebook->indexOf(barcodePage), tr("Barcode"));
    groupBox_9->setTitle(tr("File"));
    // Placeholder text shows only while the field is empty and is not part of its content: text()
    // still returns an empty string, not "None".
    imageFilenameLineEdit->setPlaceholderText(tr("None"));
    imageBrowseButton->setText(tr("Browse..."));
    notebook->setTabText(notebook->indexOf(imagePage), tr("Image"));
    groupBox_4->setTitle(tr("Line"));
    label_10->setText(tr("Width:"));
    label_11->setText(tr("Color:"));
    lineColorButton->setText(QString());
    fillFrame->setTitle(tr("Fill"));
    label_12->setText(tr("Color:"));
    fillColorButton->setText(QString());
    notebook->setTabText(notebook->indexOf(lineFillPage), tr("Line/Fill"));
    groupBox_10->setTitle(tr("Position"));
    label_25->setText(tr("X:"));
    label_26->setText(tr("Y:"));
    sizeRectFrame->setTitle(tr("Size"));
    label_29->setText(tr("Width:"));
    label_30->setText(tr("Height:"));
    sizeAspectCheck->setText(tr("Lock aspect ratio"));
    sizeOriginalSizeLabel->setText(tr("Original size:"));
    sizeResetImageButton->setText(tr("Reset"));
    sizeLineFrame->setTitle(tr("Size"));
    label_33->setText(tr("Length:"));
    label_35->setText(tr("Angle:"));
    notebook->setTabText(notebook->indexOf(posSizePage), tr("Position/Size"));
    // This title is also the label of the check box that switches the shadow on and off.
    shadowEnableCheck->setTitle(tr("Shadow"));
    label_13->setText(tr("X offset:"));
    label_14->setText(tr("Y offset:"));
    label_15->setText(tr("Color:"));
    shadowColorButton->setText(QString());
    label_16->setText(tr("Opacity:"));
    notebook->setTabText(notebook->indexOf(shadowPage), tr("Shadow"));
}
