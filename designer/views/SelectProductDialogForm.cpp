/*
 * Builds the widget tree of the product selection dialog and wires it to the dialog's slots.
 * setupUi works from the outside in: a row with the filter tabs, the product picker and the
 * product information, then a row of buttons below it. Widgets are created without visible text,
 * so retranslateUi runs once they exist and writes the texts. The signal connections come last,
 * and they look up slots by name on the dialog that was passed in. The dialog and its layouts own
 * what is created here; the form keeps plain pointers to it.
 */
#include "views/SelectProductDialogForm.h"

#include "services/ScreenFit.h"
#include "views/SimplePreview.h"
#include "views/TemplatePicker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

// Runs once per dialog, before any member of the form is used. The argument is both the parent of
// the widgets and the receiver of the connections, so it has to be an object that declares the
// slots named further down.
void Ui_SelectProductDialog::setupUi(QDialog *SelectProductDialog)
{
    // A name the caller has already given the dialog is kept.
    if (SelectProductDialog->objectName().isEmpty())
        SelectProductDialog->setObjectName("SelectProductDialog");
    vestra::resizeWithinScreen(SelectProductDialog, QSize(1078, 796));
    SelectProductDialog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    SelectProductDialog->setSizeGripEnabled(true);

    // Constructed with the dialog as parent, this layout becomes the dialog's top-level layout. It
    // gets two rows, the content and the buttons, which are added once they are filled.
    verticalLayout_6 = new QVBoxLayout(SelectProductDialog);
    verticalLayout_6->setObjectName("verticalLayout_6");
    // Created without a parent; addLayout gives it one when the row is complete. The other nested
    // layouts follow the same pattern.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");

    // Search and recent tabs.
    modeNotebook = new QTabWidget(SelectProductDialog);
    modeNotebook->setObjectName("modeNotebook");
    modeNotebook->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // The tab page has no parent yet. addTab further down hands it to the tab widget, which then
    // owns it.
    search = new QWidget();
    search->setObjectName("search");
    gridLayout_2 = new QGridLayout(search);
    gridLayout_2->setObjectName("gridLayout_2");
    label_2 = new QLabel(search);
    label_2->setObjectName("label_2");
    label_2->setWordWrap(true);
    // The page uses one column: the hint in row 0, the search field and filters in row 1, a spacer
    // in row 2.
    gridLayout_2->addWidget(label_2, 0, 0, 1, 1);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName("verticalLayout_2");
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    {
        // setContentsMargins sets four sides at once, so the current left and right margins are
        // read and handed back, and just top and bottom change to 6.
        const QMargins m = horizontalLayout_3->contentsMargins();
        horizontalLayout_3->setContentsMargins(m.left(), 6, m.right(), 6);
    }
    searchEntry = new QLineEdit(search);
    searchEntry->setObjectName("searchEntry");
    // Maximum stops the field from growing past its size hint, while the minimum of 220 pixels
    // keeps it from shrinking below that. When the hint is smaller than 220, the minimum wins.
    searchEntry->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    searchEntry->setMinimumSize(QSize(220, 0));
    searchEntry->setClearButtonEnabled(true);
    horizontalLayout_3->addWidget(searchEntry);
    verticalLayout_2->addLayout(horizontalLayout_3);

    groupBox = new QGroupBox(search);
    groupBox->setObjectName("groupBox");
    groupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    groupBox->setFlat(false);
    groupBox->setCheckable(false);
    verticalLayout_5 = new QVBoxLayout(groupBox);
    verticalLayout_5->setObjectName("verticalLayout_5");
    // Nested inside verticalLayout_5 so that the tight spacing of 3 applies between the check
    // boxes while the outer layout keeps the group box's usual margins.
    verticalLayout = new QVBoxLayout();
    verticalLayout->setSpacing(3);
    verticalLayout->setObjectName("verticalLayout");
    pageSizeIsoCheck = new QCheckBox(groupBox);
    pageSizeIsoCheck->setObjectName("pageSizeIsoCheck");
    verticalLayout->addWidget(pageSizeIsoCheck);
    pageSizeUsCheck = new QCheckBox(groupBox);
    pageSizeUsCheck->setObjectName("pageSizeUsCheck");
    verticalLayout->addWidget(pageSizeUsCheck);
    pageSizeOtherCheck = new QCheckBox(groupBox);
    pageSizeOtherCheck->setObjectName("pageSizeOtherCheck");
    verticalLayout->addWidget(pageSizeOtherCheck);
    verticalLayout_5->addLayout(verticalLayout);
    verticalLayout_2->addWidget(groupBox);

    groupBox_3 = new QGroupBox(search);
    groupBox_3->setObjectName("groupBox_3");
    verticalLayout_4 = new QVBoxLayout(groupBox_3);
    verticalLayout_4->setSpacing(3);
    verticalLayout_4->setObjectName("verticalLayout_4");
    allCategoriesRadio = new QRadioButton(groupBox_3);
    allCategoriesRadio->setObjectName("allCategoriesRadio");
    verticalLayout_4->addWidget(allCategoriesRadio);
    selectedCategoriesRadio = new QRadioButton(groupBox_3);
    selectedCategoriesRadio->setObjectName("selectedCategoriesRadio");
    verticalLayout_4->addWidget(selectedCategoriesRadio);
    // No category check box is created here: categoriesLayout starts empty, and the dialog's own
    // code has to add the boxes to it.
    categoriesCheckContainer = new QWidget(groupBox_3);
    categoriesCheckContainer->setObjectName("categoriesCheckContainer");
    gridLayout = new QGridLayout(categoriesCheckContainer);
    gridLayout->setSpacing(0);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setContentsMargins(0, 0, 0, 0);
    categoriesLayout = new QVBoxLayout();
    categoriesLayout->setSpacing(3);
    categoriesLayout->setObjectName("categoriesLayout");
    {
        // The left margin of 20 indents the category boxes under the "Selected" radio button; the
        // other three sides keep their values.
        const QMargins m = categoriesLayout->contentsMargins();
        categoriesLayout->setContentsMargins(20, m.top(), m.right(), m.bottom());
    }
    gridLayout->addLayout(categoriesLayout, 0, 0, 1, 1);
    // A long category list scrolls instead of making the dialog taller than the screen.
    categoriesScrollArea = new QScrollArea(groupBox_3);
    categoriesScrollArea->setObjectName("categoriesScrollArea");
    categoriesScrollArea->setFrameShape(QFrame::NoFrame);
    categoriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the scroll area stretch the container to the viewport's width. Without it the container
    // would stay at its own size hint, however wide the tab is.
    categoriesScrollArea->setWidgetResizable(true);
    categoriesScrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Moves the container from the group box into the scroll area, which owns it from here on. Its
    // layout is installed before this call, as QScrollArea requires for the content to show.
    categoriesScrollArea->setWidget(categoriesCheckContainer);
    verticalLayout_4->addWidget(categoriesScrollArea);
    verticalLayout_2->addWidget(groupBox_3);
    gridLayout_2->addLayout(verticalLayout_2, 1, 0, 1, 1);

    verticalSpacer = new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(verticalSpacer, 2, 0, 1, 1);
    // Row 1 is the one row with a stretch factor, so it takes the spare height and the spacer in
    // row 2 stays at its small hint. Inside row 1 that height reaches the expanding scroll area.
    gridLayout_2->setRowStretch(1, 1);
    // The title stays empty until retranslateUi sets it. This first tab gets index 0 and becomes
    // the current one.
    modeNotebook->addTab(search, QString());

    recent = new QWidget();
    recent->setObjectName("recent");
    gridLayout_3 = new QGridLayout(recent);
    gridLayout_3->setObjectName("gridLayout_3");
    label = new QLabel(recent);
    label->setObjectName("label");
    label->setWordWrap(true);
    gridLayout_3->addWidget(label, 0, 0, 1, 1);
    // No row has a stretch factor on this page, so the expanding spacer takes the spare height and
    // holds the hint at the top.
    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(verticalSpacer_2, 1, 0, 1, 1);
    modeNotebook->addTab(recent, QString());
    horizontalLayout_2->addWidget(modeNotebook);

    // The products.
    templatePicker = new vestra::TemplatePicker(SelectProductDialog);
    templatePicker->setObjectName("templatePicker");
    templatePicker->setMinimumSize(QSize(500, 0));
    // Sets the property by name through Qt's meta-object system, so a misspelled name would not be
    // caught at compile time.
    templatePicker->setProperty("showDropIndicator", QVariant(false));
    horizontalLayout_2->addWidget(templatePicker);

    // Product information.
    productGroupBox = new QGroupBox(SelectProductDialog);
    productGroupBox->setObjectName("productGroupBox");
    productGroupBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    productGroupBox->setMinimumSize(QSize(300, 0));
    verticalLayout_7 = new QVBoxLayout(productGroupBox);
    verticalLayout_7->setObjectName("verticalLayout_7");
    // One widget holds both the detail rows and the preview, so hiding or showing it affects the
    // two together and leaves the group box in place.
    productInfoWidget = new QWidget(productGroupBox);
    productInfoWidget->setObjectName("productInfoWidget");
    verticalLayout_3 = new QVBoxLayout(productInfoWidget);
    verticalLayout_3->setObjectName("verticalLayout_3");
    formLayout = new QFormLayout();
    formLayout->setObjectName("formLayout");

    // Four parallel arrays describe the rows, and the same index has to mean the same row in each:
    // index 2 pairs label_5 with descriptionLabel. They hold the addresses of the member pointers
    // so that the loop can fill in the members. A new row needs an entry in all four arrays and a
    // higher loop bound.
    QLabel **captions[] = {&label_3, &label_4, &label_5, &label_7, &label_9, &label_11};
    QLabel **values[] = {&vendorLabel, &partLabel, &descriptionLabel,
                         &pageSizeLabel, &labelSizeLabel, &layoutLabel};
    const char *captionNames[] = {"label_3", "label_4", "label_5", "label_7", "label_9", "label_11"};
    const char *valueNames[] = {"vendorLabel",   "partLabel",      "descriptionLabel",
                                "pageSizeLabel", "labelSizeLabel", "layoutLabel"};
    for (int row = 0; row < 6; ++row) {
        QLabel *caption = new QLabel(productInfoWidget);
        caption->setObjectName(captionNames[row]);
        caption->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        formLayout->setWidget(row, QFormLayout::LabelRole, caption);
        *captions[row] = caption;
        QLabel *value = new QLabel(productInfoWidget);
        value->setObjectName(valueNames[row]);
        value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        formLayout->setWidget(row, QFormLayout::FieldRole, value);
        *values[row] = value;
    }
    // These calls need the pointers that the loop has just stored. The description may wrap over
    // several lines, so caption and value are both aligned to the top and the caption stays beside
    // the first line.
    label_5->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    descriptionLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    descriptionLabel->setWordWrap(true);
    verticalLayout_3->addLayout(formLayout);

    preview = new vestra::SimplePreview(productInfoWidget);
    preview->setObjectName("preview");
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    verticalLayout_3->addWidget(preview);
    // Index 1 is the preview, so it takes the spare height and the form rows above keep their
    // natural size.
    verticalLayout_3->setStretch(1, 1);
    verticalLayout_7->addWidget(productInfoWidget);
    horizontalLayout_2->addWidget(productGroupBox);
    // Index 1 is the product picker: when the dialog is widened, the picker grows, not the tabs or
    // the product information.
    horizontalLayout_2->setStretch(1, 1);
    verticalLayout_6->addLayout(horizontalLayout_2);

    // Buttons.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    viewModeButton = new QPushButton(SelectProductDialog);
    viewModeButton->setObjectName("viewModeButton");
    // The icon comes from the current icon theme; an unknown name would give an empty icon rather
    // than an error.
    viewModeButton->setIcon(QIcon::fromTheme(QStringLiteral("vestra-view-grid")));
    viewModeButton->setIconSize(QSize(22, 22));
    horizontalLayout->addWidget(viewModeButton);
    // The expanding spacer keeps the view button on the left and pushes Cancel and Select to the
    // right edge.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    cancelButton = new QPushButton(SelectProductDialog);
    cancelButton->setObjectName("cancelButton");
    // Push buttons in a dialog are auto-default, which lets the Enter key click them. Switching
    // that off for Cancel keeps Enter from dismissing the dialog through it.
    cancelButton->setAutoDefault(false);
    horizontalLayout->addWidget(cancelButton);
    selectButton = new QPushButton(SelectProductDialog);
    selectButton->setObjectName("selectButton");
    // Nothing in this form enables the button again; the dialog has to do so when there is
    // something to select.
    selectButton->setEnabled(false);
    horizontalLayout->addWidget(selectButton);
    verticalLayout_6->addLayout(horizontalLayout);

    // Has to follow the creation of the widgets and tabs, because it uses their pointers and looks
    // up the tabs by page.
    retranslateUi(SelectProductDialog);

    // The parameter is a plain QDialog, which has none of these slots, so the connections use
    // names that Qt resolves at run time. Renaming a slot in the dialog still compiles but breaks
    // its connection with just a warning. The check boxes and radio buttons use clicked(), which a
    // user's click emits and setChecked() does not, so code can restore their state without
    // starting a filter run.
    QObject::connect(pageSizeUsCheck, SIGNAL(clicked()), SelectProductDialog,
                     SLOT(onPageSizeCheckClicked()));
    QObject::connect(templatePicker, SIGNAL(selectionChanged()), SelectProductDialog,
                     SLOT(onTemplatePickerSelectionChanged()));
    QObject::connect(pageSizeIsoCheck, SIGNAL(clicked()), SelectProductDialog,
                     SLOT(onPageSizeCheckClicked()));
    QObject::connect(cancelButton, SIGNAL(clicked()), SelectProductDialog,
                     SLOT(onCancelButtonClicked()));
    // Unlike clicked(), textChanged is also emitted when code sets the text, so filling the field
    // from the dialog calls the slot too.
    QObject::connect(searchEntry, SIGNAL(textChanged(QString)), SelectProductDialog,
                     SLOT(onSearchEntryTextChanged()));
    QObject::connect(allCategoriesRadio, SIGNAL(clicked()), SelectProductDialog,
                     SLOT(onCategoryRadioClicked()));
    QObject::connect(selectedCategoriesRadio, SIGNAL(clicked()), SelectProductDialog,
                     SLOT(onCategoryRadioClicked()));
    QObject::connect(modeNotebook, SIGNAL(currentChanged(int)), SelectProductDialog,
                     SLOT(onModeTabChanged()));
    QObject::connect(selectButton, SIGNAL(clicked()), SelectProductDialog,
                     SLOT(onSelectButtonClicked()));
    QObject::connect(viewModeButton, SIGNAL(clicked()), SelectProductDialog,
                     SLOT(onViewModeButtonClicked()));
    QObject::connect(pageSizeOtherCheck, SIGNAL(clicked()), SelectProductDialog,
                     SLOT(onPageSizeCheckClicked()));

    // The first addTab already made this tab current, so the call changes nothing and does not
    // trigger onModeTabChanged.
    modeNotebook->setCurrentIndex(0);

    // Connects slots named in the on_object_signal pattern. The dialog's slots are named
    // differently, so none of the connections above is made twice.
    QMetaObject::connectSlotsByName(SelectProductDialog);
}

// Can run again after a language change, but not before setupUi has created the widgets.
void Ui_SelectProductDialog::retranslateUi(QDialog *SelectProductDialog)
{
    SelectProductDialog->setWindowTitle(QCoreApplication::translate("SelectProductDialog", "Quillmark - Select Product"));
    label_2->setText(QCoreApplication::translate("SelectProductDialog", "Search entire product database."));
    searchEntry->setPlaceholderText(QCoreApplication::translate("SelectProductDialog", "Search"));
    searchEntry->setAccessibleName(QCoreApplication::translate("SelectProductDialog", "Search"));
    groupBox->setTitle(QCoreApplication::translate("SelectProductDialog", "Filter by paper size"));
    pageSizeIsoCheck->setText(QCoreApplication::translate("SelectProductDialog", "ISO sizes"));
    pageSizeUsCheck->setText(QCoreApplication::translate("SelectProductDialog", "US sizes"));
    pageSizeOtherCheck->setText(QCoreApplication::translate("SelectProductDialog", "Other"));
    groupBox_3->setTitle(QCoreApplication::translate("SelectProductDialog", "Filter by category"));
    allCategoriesRadio->setText(QCoreApplication::translate("SelectProductDialog", "All"));
    selectedCategoriesRadio->setText(QCoreApplication::translate("SelectProductDialog", "Selected"));
    // The title belongs to the tab widget, not to the page, so the tab is found through its page.
    // This holds even if the tabs change order.
    modeNotebook->setTabText(modeNotebook->indexOf(search),
                             QCoreApplication::translate("SelectProductDialog", "Search all"));
    label->setText(QCoreApplication::translate("SelectProductDialog", "Select from recently used products."));
    modeNotebook->setTabText(modeNotebook->indexOf(recent),
                             QCoreApplication::translate("SelectProductDialog", "Recent"));
    productGroupBox->setTitle(QCoreApplication::translate("SelectProductDialog", "Product information"));
    label_3->setText(QCoreApplication::translate("SelectProductDialog", "Vendor:"));
    // The value labels get placeholder text here. A repeated call also overwrites product details
    // shown at that time, so they have to be filled in again afterwards.
    vendorLabel->setText(QCoreApplication::translate("SelectProductDialog", "TextLabel"));
    label_4->setText(QCoreApplication::translate("SelectProductDialog", "Part #:"));
    partLabel->setText(QCoreApplication::translate("SelectProductDialog", "TextLabel"));
    label_5->setText(QCoreApplication::translate("SelectProductDialog", "Description:"));
    descriptionLabel->setText(QCoreApplication::translate("SelectProductDialog", "TextLabel"));
    label_7->setText(QCoreApplication::translate("SelectProductDialog", "Page size:"));
    pageSizeLabel->setText(QCoreApplication::translate("SelectProductDialog", "TextLabel"));
    label_9->setText(QCoreApplication::translate("SelectProductDialog", "Label size:"));
    labelSizeLabel->setText(QCoreApplication::translate("SelectProductDialog", "TextLabel"));
    label_11->setText(QCoreApplication::translate("SelectProductDialog", "Layout:"));
    layoutLabel->setText(QCoreApplication::translate("SelectProductDialog", "TextLabel"));
    // The button shows its icon alone.
    viewModeButton->setText(QString());
    cancelButton->setText(QCoreApplication::translate("SelectProductDialog", "&Cancel"));
    selectButton->setText(QCoreApplication::translate("SelectProductDialog", "Select"));
}
