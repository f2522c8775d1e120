/*
 * Builds the widgets and layouts of the print page and connects them to the page's slots. The left
 * column holds destination, range, merge settings, options and buttons; the right one holds the
 * preview and its page selector. setupUi creates everything first, then lets retranslateUi fill in
 * the visible texts, and connects signals last. The slots are looked up by name on the widget
 * passed in, which must therefore be an object that has them.
 */
#include "views/PrintViewForm.h"

#include "views/PrintPreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Looks the icon up in the current icon theme. If the theme lacks that name the result is an empty
// icon, so the button or list entry shows its text alone.
QIcon themeIcon(const char *name)
{
    const QString iconName = QString::fromLatin1(name);
    return QIcon::hasThemeIcon(iconName) ? QIcon::fromTheme(iconName) : QIcon();
}

// Gives the combo boxes the same padding and icon size as the print button, so that they line up
// in the column.
void styleCombo(QComboBox *combo)
{
    combo->setStyleSheet(QStringLiteral("text-align:left; padding:3px;"));
    combo->setIconSize(QSize(32, 32));
}

} // namespace

// Call it once, before any member of the form is used, since it is what sets the pointers. Widgets
// get their parent when they are made; layouts and spacers made without one are taken over by the
// layout they are added to. Deleting the page widget thus deletes them all.
void Ui_PrintView::setupUi(QWidget *PrintView)
{
    // Keeps an object name the caller has already set.
    if (PrintView->objectName().isEmpty())
        PrintView->setObjectName("PrintView");
    PrintView->setWindowTitle(QStringLiteral("Form"));

    // Passing the page to the constructor installs this as its top layout. It receives three
    // entries in order: the control column, the dividing line and the preview column.
    horizontalLayout = new QHBoxLayout(PrintView);
    horizontalLayout->setObjectName("horizontalLayout");

    // Control column.
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName("verticalLayout_2");
    titleLabel = new QLabel(PrintView);
    titleLabel->setObjectName("titleLabel");
    titleLabel->setTextFormat(Qt::RichText);
    // Set here and not in retranslateUi, so a later retranslation leaves the title as it is.
    titleLabel->setText(QStringLiteral("<span style=\" font-size:18pt;\">Print</span>"));
    verticalLayout_2->addWidget(titleLabel);

    groupBox = new QGroupBox(PrintView);
    groupBox->setObjectName("groupBox");
    verticalLayout_5 = new QVBoxLayout(groupBox);
    verticalLayout_5->setObjectName("verticalLayout_5");
    destinationCombo = new QComboBox(groupBox);
    destinationCombo->setObjectName("destinationCombo");
    styleCombo(destinationCombo);
    verticalLayout_5->addWidget(destinationCombo);
    verticalLayout_2->addWidget(groupBox);

    printRangeBox = new QGroupBox(PrintView);
    printRangeBox->setObjectName("printRangeBox");
    verticalLayout_4 = new QVBoxLayout(printRangeBox);
    verticalLayout_4->setObjectName("verticalLayout_4");
    // Has no parent yet; addLayout below puts it into the group box's layout. Its radio button and
    // spin box are children of the group box itself, because a layout is not a widget and can't be
    // their parent.
    horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setObjectName("horizontalLayout_5");
    printRangePagesRadio = new QRadioButton(printRangeBox);
    printRangePagesRadio->setObjectName("printRangePagesRadio");
    // Whole pages are the default range. This happens before the connects, so it doesn't call
    // onFormChanged.
    printRangePagesRadio->setChecked(true);
    horizontalLayout_5->addWidget(printRangePagesRadio);
    printRangePagesSpin = new QSpinBox(printRangeBox);
    printRangePagesSpin->setObjectName("printRangePagesSpin");
    printRangePagesSpin->setAccelerated(true);
    printRangePagesSpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // A spin box starts at 0, so raising the minimum to 1 also moves the value to 1. The maximum
    // has to be set as well, because Qt's default of 99 would cut off higher page counts: 120
    // would become 99.
    printRangePagesSpin->setMinimum(1);
    printRangePagesSpin->setMaximum(250);
    horizontalLayout_5->addWidget(printRangePagesSpin);
    // Takes up the spare width of the row, which keeps the radio button and spin box together at
    // the left. The other rows that end in such a spacer work the same way.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_5->addItem(horizontalSpacer);
    verticalLayout_4->addLayout(horizontalLayout_5);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    printRangePositionsRadio = new QRadioButton(printRangeBox);
    printRangePositionsRadio->setObjectName("printRangePositionsRadio");
    printRangePositionsRadio->setChecked(false);
    horizontalLayout_3->addWidget(printRangePositionsRadio);
    printRangeStartPositionSpin = new QSpinBox(printRangeBox);
    printRangeStartPositionSpin->setObjectName("printRangeStartPositionSpin");
    printRangeStartPositionSpin->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    // Positions count from 1. The maximum stays at Qt's default of 99 in this method, and a value
    // set above the current maximum is cut to it, so raise the maximum before setting a larger
    // value.
    printRangeStartPositionSpin->setMinimum(1);
    horizontalLayout_3->addWidget(printRangeStartPositionSpin);
    label_4 = new QLabel(printRangeBox);
    label_4->setObjectName("label_4");
    horizontalLayout_3->addWidget(label_4);
    printRangeLastPositionSpin = new QSpinBox(printRangeBox);
    printRangeLastPositionSpin->setObjectName("printRangeLastPositionSpin");
    // Nothing here ties this value to the start position: the two spin boxes can hold any pair,
    // such as 5 to 2.
    printRangeLastPositionSpin->setMinimum(1);
    horizontalLayout_3->addWidget(printRangeLastPositionSpin);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer_2);
    verticalLayout_4->addLayout(horizontalLayout_3);
    verticalLayout_2->addWidget(printRangeBox);

    mergeBox = new QGroupBox(PrintView);
    mergeBox->setObjectName("mergeBox");
    gridLayout = new QGridLayout(mergeBox);
    gridLayout->setObjectName("gridLayout");
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    label = new QLabel(mergeBox);
    label->setObjectName("label");
    horizontalLayout_2->addWidget(label);
    mergeCopiesSpin = new QSpinBox(mergeBox);
    mergeCopiesSpin->setObjectName("mergeCopiesSpin");
    mergeCopiesSpin->setMinimum(1);
    // Without this, Qt's default maximum would stop the copies at 99.
    mergeCopiesSpin->setMaximum(9999);
    horizontalLayout_2->addWidget(mergeCopiesSpin);
    horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer_3);
    gridLayout->addLayout(horizontalLayout_2, 0, 0, 1, 1);
    mergeCollateCombo = new QComboBox(mergeBox);
    // The entries are added with an icon and no text; retranslateUi writes the text by index. The
    // order here must match it: index 0 is uncollated, index 1 is collated. Swapping the two lines
    // would put the wrong icon beside each text.
    mergeCollateCombo->addItem(themeIcon("vestra-uncollated"), QString());
    mergeCollateCombo->addItem(themeIcon("vestra-collated"), QString());
    mergeCollateCombo->setObjectName("mergeCollateCombo");
    styleCombo(mergeCollateCombo);
    gridLayout->addWidget(mergeCollateCombo, 1, 0, 1, 1);
    mergeGroupCombo = new QComboBox(mergeBox);
    // The same pairing by index holds here: 0 for contiguous groups, 1 for groups that start on a
    // new page.
    mergeGroupCombo->addItem(themeIcon("vestra-merge-group-contiguous"), QString());
    mergeGroupCombo->addItem(themeIcon("vestra-merge-group-page"), QString());
    mergeGroupCombo->setObjectName("mergeGroupCombo");
    styleCombo(mergeGroupCombo);
    gridLayout->addWidget(mergeGroupCombo, 2, 0, 1, 1);
    verticalLayout_2->addWidget(mergeBox);

    groupBox_4 = new QGroupBox(PrintView);
    groupBox_4->setObjectName("groupBox_4");
    gridLayout_4 = new QGridLayout(groupBox_4);
    gridLayout_4->setObjectName("gridLayout_4");
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName("verticalLayout");
    printOutlinesCheck = new QCheckBox(groupBox_4);
    printOutlinesCheck->setObjectName("printOutlinesCheck");
    verticalLayout->addWidget(printOutlinesCheck);
    printCropMarksCheck = new QCheckBox(groupBox_4);
    printCropMarksCheck->setObjectName("printCropMarksCheck");
    verticalLayout->addWidget(printCropMarksCheck);
    printReverseCheck = new QCheckBox(groupBox_4);
    printReverseCheck->setObjectName("printReverseCheck");
    verticalLayout->addWidget(printReverseCheck);
    // A widget and not just a layout, so that the label and spin box can be shown or hidden with
    // one call.
    mergeOnlyOptions = new QWidget(groupBox_4);
    mergeOnlyOptions->setObjectName("mergeOnlyOptions");
    horizontalLayout_8 = new QHBoxLayout(mergeOnlyOptions);
    horizontalLayout_8->setObjectName("horizontalLayout_8");
    // A layout installed on a widget brings its own margins; zero keeps this row in line with the
    // check boxes above it.
    horizontalLayout_8->setContentsMargins(0, 0, 0, 0);
    label_2 = new QLabel(mergeOnlyOptions);
    label_2->setObjectName("label_2");
    horizontalLayout_8->addWidget(label_2);
    mergeStartPositionSpin = new QSpinBox(mergeOnlyOptions);
    mergeStartPositionSpin->setObjectName("mergeStartPositionSpin");
    mergeStartPositionSpin->setMinimum(1);
    horizontalLayout_8->addWidget(mergeStartPositionSpin);
    horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_8->addItem(horizontalSpacer_4);
    verticalLayout->addWidget(mergeOnlyOptions);
    gridLayout_4->addLayout(verticalLayout, 0, 0, 1, 1);
    verticalLayout_2->addWidget(groupBox_4);

    // A fixed gap of 12 pixels that sets the print button apart from the options and doesn't grow
    // with the window.
    verticalSpacer_2 = new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout_2->addItem(verticalSpacer_2);

    printButton = new QPushButton(PrintView);
    printButton->setObjectName("printButton");
    printButton->setStyleSheet(QStringLiteral("text-align:left; padding:3px;"));
    printButton->setIcon(themeIcon("vestra-print"));
    printButton->setIconSize(QSize(32, 32));
    // Inside a dialog, Qt makes push buttons react to Enter unless told otherwise. With both
    // settings off, pressing Enter in one of the number fields doesn't start a print.
    printButton->setAutoDefault(false);
    printButton->setDefault(false);
    verticalLayout_2->addWidget(printButton);

    horizontalLayout_7 = new QHBoxLayout();
    horizontalLayout_7->setObjectName("horizontalLayout_7");
    // With an equal spacer on the other side, the label stays in the middle of the column.
    horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_7->addItem(horizontalSpacer_5);
    printDescriptionLabel = new QLabel(PrintView);
    printDescriptionLabel->setObjectName("printDescriptionLabel");
    printDescriptionLabel->setAlignment(Qt::AlignCenter);
    // Sample text only, which reserves a plausible width; it isn't passed through translate and
    // retranslateUi doesn't touch it.
    printDescriptionLabel->setText(QStringLiteral("(Will print a total of xxxx items on nnn pages.)"));
    horizontalLayout_7->addWidget(printDescriptionLabel);
    horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_7->addItem(horizontalSpacer_6);
    verticalLayout_2->addLayout(horizontalLayout_7);

    // Absorbs the spare height of the column, so the system dialog button sits at the bottom.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer);

    systemDialogButton = new QPushButton(PrintView);
    systemDialogButton->setObjectName("systemDialogButton");
    verticalLayout_2->addWidget(systemDialogButton);
    horizontalLayout->addLayout(verticalLayout_2);

    line = new QFrame(PrintView);
    line->setObjectName("line");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    horizontalLayout->addWidget(line);

    // Preview column.
    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName("verticalLayout_3");
    // The header only declares this class by name; creating it needs the full type from
    // PrintPreview.h.
    preview = new vestra::Preview(PrintView);
    preview->setObjectName("preview");
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_3->addWidget(preview);
    horizontalLayout_6 = new QHBoxLayout();
    horizontalLayout_6->setObjectName("horizontalLayout_6");
    horizontalSpacer_7 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_6->addItem(horizontalSpacer_7);
    label_5 = new QLabel(PrintView);
    label_5->setObjectName("label_5");
    horizontalLayout_6->addWidget(label_5);
    pageSpin = new QSpinBox(PrintView);
    pageSpin->setObjectName("pageSpin");
    // Starts on page 1 where a new spin box would show 0. The maximum is still Qt's default of 99
    // at this point.
    pageSpin->setValue(1);
    horizontalLayout_6->addWidget(pageSpin);
    label_6 = new QLabel(PrintView);
    label_6->setObjectName("label_6");
    horizontalLayout_6->addWidget(label_6);
    nPagesLabel = new QLabel(PrintView);
    nPagesLabel->setObjectName("nPagesLabel");
    horizontalLayout_6->addWidget(nPagesLabel);
    horizontalSpacer_8 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_6->addItem(horizontalSpacer_8);
    verticalLayout_3->addLayout(horizontalLayout_6);
    horizontalLayout->addLayout(verticalLayout_3);
    // Index 2 is the preview column, after the control column at 0 and the line at 1. It is the
    // only entry with a stretch above zero, so extra window width goes to the preview. Inserting
    // another entry before it would shift the index.
    horizontalLayout->setStretch(2, 1);

    // A button group is exclusive by default, so checking one of the two radio buttons unchecks
    // the other.
    buttonGroup = new QButtonGroup(PrintView);
    buttonGroup->setObjectName("buttonGroup");
    buttonGroup->addButton(printRangePagesRadio);
    buttonGroup->addButton(printRangePositionsRadio);

    // Has to come after the merge combo boxes have their entries, because setting the text of an
    // index that doesn't exist does nothing.
    retranslateUi(PrintView);

    // The connects come last so that setting the defaults above calls no slot. They use names
    // because this method only knows the page as a QWidget: renaming a slot in PrintView still
    // compiles, and Qt merely prints a warning at run time. The slots take no argument, so the
    // value the signal carries is dropped and must be read from the control.
    QObject::connect(printRangePagesSpin, SIGNAL(valueChanged(int)), PrintView, SLOT(onFormChanged()));
    QObject::connect(printOutlinesCheck, SIGNAL(toggled(bool)), PrintView, SLOT(onFormChanged()));
    QObject::connect(printCropMarksCheck, SIGNAL(toggled(bool)), PrintView, SLOT(onFormChanged()));
    QObject::connect(printReverseCheck, SIGNAL(toggled(bool)), PrintView, SLOT(onFormChanged()));
    QObject::connect(pageSpin, SIGNAL(valueChanged(int)), PrintView, SLOT(onFormChanged()));
    QObject::connect(printButton, SIGNAL(clicked()), PrintView, SLOT(onPrintButtonClicked()));
    QObject::connect(mergeCopiesSpin, SIGNAL(valueChanged(int)), PrintView, SLOT(onFormChanged()));
    // One radio button is enough. The pair is exclusive, so choosing Positions also toggles Pages;
    // connecting both would call onFormChanged twice for each change.
    QObject::connect(printRangePagesRadio, SIGNAL(toggled(bool)), PrintView, SLOT(onFormChanged()));
    QObject::connect(printRangeStartPositionSpin, SIGNAL(valueChanged(int)), PrintView, SLOT(onFormChanged()));
    QObject::connect(printRangeLastPositionSpin, SIGNAL(valueChanged(int)), PrintView, SLOT(onFormChanged()));
    QObject::connect(mergeCollateCombo, SIGNAL(currentIndexChanged(int)), PrintView, SLOT(onFormChanged()));
    QObject::connect(mergeGroupCombo, SIGNAL(currentIndexChanged(int)), PrintView, SLOT(onFormChanged()));
    QObject::connect(mergeStartPositionSpin, SIGNAL(valueChanged(int)), PrintView, SLOT(onFormChanged()));
    // Code that changes the current entry triggers this too, not just the user. Refilling the list
    // can therefore call onFormChanged midway unless signals are blocked or the slot guards
    // against it.
    QObject::connect(destinationCombo, SIGNAL(currentIndexChanged(int)), PrintView, SLOT(onFormChanged()));
    QObject::connect(systemDialogButton, SIGNAL(clicked()), PrintView, SLOT(onSystemDialogButtonClicked()));

    // Connects slots named on_object_signal, using the object names set above. The page's slots
    // don't follow that pattern, which is why each is connected by hand. Adding a slot that does,
    // for a signal already connected above, would make it run in addition.
    QMetaObject::connectSlotsByName(PrintView);
}

// Writes the translatable texts into existing widgets, so it may only run after they have been
// created. It can be called again after a language change; the lookup context "PrintView" must
// stay the same as in the translation files, or the English text is shown.
void Ui_PrintView::retranslateUi(QWidget *PrintView)
{
    Q_UNUSED(PrintView);
    groupBox->setTitle(QCoreApplication::translate("PrintView", "Destination", nullptr));
    destinationCombo->setCurrentText(QString());
    destinationCombo->setPlaceholderText(QString());
    printRangeBox->setTitle(QCoreApplication::translate("PrintView", "Print range", nullptr));
    printRangePagesRadio->setText(QCoreApplication::translate("PrintView", "Pages", nullptr));
    printRangePositionsRadio->setText(QCoreApplication::translate("PrintView", "Positions", nullptr));
    label_4->setText(QCoreApplication::translate("PrintView", "to", nullptr));
    mergeBox->setTitle(QCoreApplication::translate("PrintView", "Merge control", nullptr));
    label->setText(QCoreApplication::translate("PrintView", "Copies:", nullptr));
    // Entries are addressed by index, in the order setupUi added them. Changing a text leaves the
    // selected index alone.
    mergeCollateCombo->setItemText(0, QCoreApplication::translate("PrintView", "Uncollated (e.g.  1,1,1   2,2,2   3,3,3)", nullptr));
    mergeCollateCombo->setItemText(1, QCoreApplication::translate("PrintView", "Collated   (e.g.  1,2,3   1,2,3   1,2,3)", nullptr));
    mergeGroupCombo->setItemText(0, QCoreApplication::translate("PrintView", "Merge groups are contiguous", nullptr));
    mergeGroupCombo->setItemText(1, QCoreApplication::translate("PrintView", "Merge groups start on a new page", nullptr));
    groupBox_4->setTitle(QCoreApplication::translate("PrintView", "Options", nullptr));
    printOutlinesCheck->setText(QCoreApplication::translate("PrintView", "print outlines", nullptr));
    printCropMarksCheck->setText(QCoreApplication::translate("PrintView", "print crop marks", nullptr));
    printReverseCheck->setText(QCoreApplication::translate("PrintView", "print in reverse (i.e. a mirror image)", nullptr));
    label_2->setText(QCoreApplication::translate("PrintView", "Start groups at position:", nullptr));
    printButton->setText(QCoreApplication::translate("PrintView", "Print", nullptr));
    systemDialogButton->setText(QCoreApplication::translate("PrintView", "Use system print dialog...", nullptr));
    label_5->setText(QCoreApplication::translate("PrintView", "Page", nullptr));
    label_6->setText(QCoreApplication::translate("PrintView", "of", nullptr));
    nPagesLabel->setText(QCoreApplication::translate("PrintView", "nn", nullptr));
}
