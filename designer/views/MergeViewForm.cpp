/*
 * Builds the widget tree of the merge page in code and fills in its texts. setupUi creates the
 * source group on top and the records group below it, then calls retranslateUi for the
 * translatable texts, and only then connects the buttons and the combo box to slots of the page.
 * Both methods work on the same member pointers, so retranslateUi can be called again later, but
 * not before setupUi has created the widgets.
 */
#include "views/MergeViewForm.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

// Call it once per widget, because a QWidget accepts a single top-level layout. The widgets end up
// as children of the page and are deleted with it, so the member pointers do not own them. The
// argument must be an object that declares the slots named at the end of this method.
void Ui_MergeView::setupUi(QWidget *MergeView)
{
    // A name the caller has already set is kept, so style sheets or lookups that rely on it go on
    // working.
    if (MergeView->objectName().isEmpty())
        MergeView->setObjectName("MergeView");
    MergeView->resize(570, 605);
    // This title and the heading in titleLabel are set here as plain literals. retranslateUi does
    // not touch them, so they stay the same in every language.
    MergeView->setWindowTitle(QStringLiteral("Form"));

    // Passing the widget to the constructor installs this grid as the page's layout.
    // verticalLayout is created without a parent and gets one when it is added to the grid near
    // the end.
    gridLayout_2 = new QGridLayout(MergeView);
    gridLayout_2->setObjectName("gridLayout_2");
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName("verticalLayout");

    titleLabel = new QLabel(MergeView);
    titleLabel->setObjectName("titleLabel");
    titleLabel->setText(QStringLiteral("<span style=\" font-size:18pt;\">Merge</span>"));
    verticalLayout->addWidget(titleLabel);

    groupBox = new QGroupBox(MergeView);
    groupBox->setObjectName("groupBox");
    horizontalLayout_3 = new QHBoxLayout(groupBox);
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    gridLayout = new QGridLayout();
    gridLayout->setObjectName("gridLayout");
    label = new QLabel(groupBox);
    label->setObjectName("label");
    gridLayout->addWidget(label, 0, 0, 1, 1);
    formatCombo = new QComboBox(groupBox);
    formatCombo->setObjectName("formatCombo");
    gridLayout->addWidget(formatCombo, 0, 1, 1, 1);
    locationLabel = new QLabel(groupBox);
    locationLabel->setObjectName("locationLabel");
    gridLayout->addWidget(locationLabel, 1, 0, 1, 1);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    locationLineEdit = new QLineEdit(groupBox);
    locationLineEdit->setObjectName("locationLineEdit");
    // Read-only still lets the user select and copy the text, while typing cannot change it.
    locationLineEdit->setReadOnly(true);
    horizontalLayout_2->addWidget(locationLineEdit);
    locationBrowseButton = new QPushButton(groupBox);
    locationBrowseButton->setObjectName("locationBrowseButton");
    horizontalLayout_2->addWidget(locationBrowseButton);
    gridLayout->addLayout(horizontalLayout_2, 1, 1, 1, 1);
    horizontalLayout_3->addLayout(gridLayout);
    // The stretch belongs to the item at index 0, so it has to be set after that item was added;
    // for an index that does not exist yet the call does nothing.
    horizontalLayout_3->setStretch(0, 1);
    // A label passes the focus to its buddy when its text holds a mnemonic marked with &, which a
    // translation can also supply.
    label->setBuddy(formatCombo);
    locationLabel->setBuddy(locationLineEdit);
    verticalLayout->addWidget(groupBox);

    groupBox_2 = new QGroupBox(MergeView);
    groupBox_2->setObjectName("groupBox_2");
    gridLayout_4 = new QGridLayout(groupBox_2);
    gridLayout_4->setObjectName("gridLayout_4");

    recordsTableView = new QTableView(groupBox_2);
    recordsTableView->setObjectName("recordsTableView");
    // The table takes no keyboard focus by Tab or click, so arrow keys do not move through it.
    // Clicking a row still makes it current.
    recordsTableView->setFocusPolicy(Qt::NoFocus);
    recordsTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    recordsTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    recordsTableView->setTextElideMode(Qt::ElideRight);
    recordsTableView->horizontalHeader()->setCascadingSectionResizes(true);
    // Gives the leftover width to the last column, which MergeTableModel describes as an empty
    // spacer, so the columns with data are not the ones stretched.
    recordsTableView->horizontalHeader()->setStretchLastSection(true);
    recordsTableView->verticalHeader()->setStretchLastSection(false);
    gridLayout_4->addWidget(recordsTableView, 0, 0, 1, 1);

    previewGroupBox = new QGroupBox(groupBox_2);
    previewGroupBox->setObjectName("previewGroupBox");
    verticalLayout_2 = new QVBoxLayout(previewGroupBox);
    verticalLayout_2->setObjectName("verticalLayout_2");
    recordPreviewLabel = new QLabel(previewGroupBox);
    recordPreviewLabel->setObjectName("recordPreviewLabel");
    // Keeps room for the preview even while the label shows only a short text, so the group does
    // not shrink below this size. Word wrap matters for text only, not for a pixmap.
    recordPreviewLabel->setMinimumSize(QSize(260, 180));
    recordPreviewLabel->setFrameShape(QFrame::NoFrame);
    recordPreviewLabel->setAlignment(Qt::AlignCenter);
    recordPreviewLabel->setWordWrap(true);
    verticalLayout_2->addWidget(recordPreviewLabel);
    recordPreviewSummaryLabel = new QLabel(previewGroupBox);
    recordPreviewSummaryLabel->setObjectName("recordPreviewSummaryLabel");
    recordPreviewSummaryLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    recordPreviewSummaryLabel->setWordWrap(true);
    verticalLayout_2->addWidget(recordPreviewSummaryLabel);

    recordNavLayout = new QHBoxLayout();
    recordNavLayout->setObjectName("recordNavLayout");
    prevRecordButton = new QPushButton(previewGroupBox);
    prevRecordButton->setObjectName("prevRecordButton");
    // Only the width is capped, at 30 pixels; 16777215 is Qt's largest widget size and leaves the
    // height unlimited.
    prevRecordButton->setMaximumSize(QSize(30, 16777215));
    // Both navigation buttons start disabled because there is no record to move from at this
    // point. They are also not among the connections made below, so enabling them is not enough to
    // make a click do something.
    prevRecordButton->setEnabled(false);
    recordNavLayout->addWidget(prevRecordButton);
    recordNavSpacerLeft = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    recordNavLayout->addItem(recordNavSpacerLeft);
    recordNavLabel = new QLabel(previewGroupBox);
    recordNavLabel->setObjectName("recordNavLabel");
    recordNavLabel->setAlignment(Qt::AlignCenter);
    recordNavLayout->addWidget(recordNavLabel);
    recordNavSpacerRight = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    recordNavLayout->addItem(recordNavSpacerRight);
    nextRecordButton = new QPushButton(previewGroupBox);
    nextRecordButton->setObjectName("nextRecordButton");
    nextRecordButton->setMaximumSize(QSize(30, 16777215));
    nextRecordButton->setEnabled(false);
    recordNavLayout->addWidget(nextRecordButton);
    verticalLayout_2->addLayout(recordNavLayout);
    gridLayout_4->addWidget(previewGroupBox, 0, 1, 1, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    selectAllButton = new QPushButton(groupBox_2);
    selectAllButton->setObjectName("selectAllButton");
    horizontalLayout->addWidget(selectAllButton);
    unselectAllButton = new QPushButton(groupBox_2);
    unselectAllButton->setObjectName("unselectAllButton");
    horizontalLayout->addWidget(unselectAllButton);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    pushButton = new QPushButton(groupBox_2);
    pushButton->setObjectName("pushButton");
    horizontalLayout->addWidget(pushButton);
    gridLayout_4->addLayout(horizontalLayout, 1, 0, 1, 1);
    // Fills the cell under the preview, beside the row of buttons, so that row 1 of the grid is
    // occupied in both columns.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_4->addItem(verticalSpacer, 1, 1, 1, 1);
    verticalLayout->addWidget(groupBox_2);

    gridLayout_2->addLayout(verticalLayout, 0, 0, 1, 1);

    // Has to follow the creation of the widgets, since it dereferences their pointers without
    // checking them.
    retranslateUi(MergeView);

    // These string-based connections are resolved at run time through the meta-object, which is
    // how they reach the private slots. A misspelt name gives a warning at run time and no compile
    // error.
    QObject::connect(selectAllButton, SIGNAL(clicked()), MergeView, SLOT(onSelectAllButtonClicked()));
    QObject::connect(unselectAllButton, SIGNAL(clicked()), MergeView, SLOT(onUnselectAllButtonClicked()));
    // activated(int) is emitted for a choice by the user, even of the entry already shown, and not
    // when code calls setCurrentIndex. The slot may leave out the index argument.
    QObject::connect(formatCombo, SIGNAL(activated(int)), MergeView, SLOT(onFormatComboActivated()));
    QObject::connect(locationBrowseButton, SIGNAL(clicked()), MergeView,
                     SLOT(onLocationBrowseButtonClicked()));
    QObject::connect(pushButton, SIGNAL(clicked()), MergeView, SLOT(onReloadButtonClicked()));

    // Connects only slots named on_<object>_<signal>. The slots MergeView declares have no such
    // underscores, so they depend on explicit connections like the ones above.
    QMetaObject::connectSlotsByName(MergeView);
}

// The "MergeView" context and the source texts together are the lookup key for translations, so
// changing either one loses the existing translation and shows the source text.
void Ui_MergeView::retranslateUi(QWidget *MergeView)
{
    Q_UNUSED(MergeView);
    groupBox->setTitle(QCoreApplication::translate("MergeView", "Source"));
    label->setText(QCoreApplication::translate("MergeView", "Format:"));
    locationLabel->setText(QCoreApplication::translate("MergeView", "Location:"));
    locationBrowseButton->setText(QCoreApplication::translate("MergeView", "Browse..."));
    groupBox_2->setTitle(QCoreApplication::translate("MergeView", "Records"));
    previewGroupBox->setTitle(QCoreApplication::translate("MergeView", "Preview"));
    // This text, the summary below and the navigation label are placeholders. Calling the method
    // again while a record is shown overwrites them, and setText also drops a pixmap held by the
    // label, so the record has to be displayed again afterwards.
    recordPreviewLabel->setText(QCoreApplication::translate("MergeView", "No record preview available."));
    recordPreviewSummaryLabel->setText(
        QCoreApplication::translate("MergeView", "Load a merge source to preview a record."));
#if QT_CONFIG(tooltip)
    // Guarded because Qt can be built without tooltip support, and setToolTip does not exist then.
    prevRecordButton->setToolTip(QCoreApplication::translate("MergeView", "Previous record"));
    nextRecordButton->setToolTip(QCoreApplication::translate("MergeView", "Next record"));
#endif
    // A single triangle glyph fits the 30 pixel width limit, and the tooltip carries the meaning
    // in words.
    prevRecordButton->setText(QCoreApplication::translate("MergeView", "\u25C0"));
    recordNavLabel->setText(QCoreApplication::translate("MergeView", "\u2014"));
    nextRecordButton->setText(QCoreApplication::translate("MergeView", "\u25B6"));
    selectAllButton->setText(QCoreApplication::translate("MergeView", "Select all"));
    unselectAllButton->setText(QCoreApplication::translate("MergeView", "Unselect all"));
    pushButton->setText(QCoreApplication::translate("MergeView", "Reload"));
}
