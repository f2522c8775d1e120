/*
 * Builds the variables page: a heading, the table below it and a row of buttons at the bottom.
 * setupUi creates the widgets, has retranslateUi set the button texts and then connects the
 * signals to slots that the given widget must declare. The widgets become children of that widget,
 * which deletes them with itself.
 */
#include "views/VariablesViewForm.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>

// The member pointers have no value until this has run, so it comes before any use of them.
void Ui_VariablesView::setupUi(QWidget *VariablesView)
{
    if (VariablesView->objectName().isEmpty())
        VariablesView->setObjectName("VariablesView");
    VariablesView->resize(1105, 605);
    VariablesView->setWindowTitle(QStringLiteral("Form"));

    // Given the widget as parent, the grid becomes its layout; the button row has no parent until
    // it is added to the grid.
    gridLayout = new QGridLayout(VariablesView);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setContentsMargins(21, 21, 21, 21);

    titleLabel = new QLabel(VariablesView);
    titleLabel->setObjectName("titleLabel");
    titleLabel->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    titleLabel->setText(QStringLiteral(
        "<html><head/><body><p><span style=\" font-size:18pt;\">Variables</span></p></body></html>"));
    gridLayout->addWidget(titleLabel, 0, 0, 1, 1);

    table = new QTableWidget(VariablesView);
    table->setObjectName("table");
    // The table takes no keyboard focus, so Tab passes it by.
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnCount(0);
    table->verticalHeader()->setVisible(false);
    gridLayout->addWidget(table, 1, 0, 1, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    addButton = new QPushButton(VariablesView);
    addButton->setObjectName("addButton");
    horizontalLayout->addWidget(addButton);
    editButton = new QPushButton(VariablesView);
    editButton->setObjectName("editButton");
    horizontalLayout->addWidget(editButton);
    deleteButton = new QPushButton(VariablesView);
    deleteButton->setObjectName("deleteButton");
    horizontalLayout->addWidget(deleteButton);
    // The expanding spacer takes the spare width and keeps the buttons at the left.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    gridLayout->addLayout(horizontalLayout, 2, 0, 1, 1);

    retranslateUi(VariablesView);

    // These connections find the slots by their text at run time: a renamed slot still compiles,
    // but its button then does nothing.
    QObject::connect(addButton, SIGNAL(clicked()), VariablesView, SLOT(onAddButtonClicked()));
    QObject::connect(editButton, SIGNAL(clicked()), VariablesView, SLOT(onEditButtonClicked()));
    QObject::connect(deleteButton, SIGNAL(clicked()), VariablesView, SLOT(onDeleteButtonClicked()));
    QObject::connect(table, SIGNAL(itemSelectionChanged()), VariablesView, SLOT(onTableSelectionChanged()));

    // Connects only slots named on_object_signal; the view's slots have no such names, so no
    // button is connected twice.
    QMetaObject::connectSlotsByName(VariablesView);
}

void Ui_VariablesView::retranslateUi(QWidget *VariablesView)
{
    Q_UNUSED(VariablesView);
    addButton->setText(QCoreApplication::translate("VariablesView", "Add"));
#if QT_CONFIG(tooltip)
    addButton->setToolTip(QCoreApplication::translate("VariablesView", "Add variable"));
    editButton->setToolTip(QCoreApplication::translate("VariablesView", "Edit selected variable"));
    deleteButton->setToolTip(QCoreApplication::translate("VariablesView", "Delete selected variable"));
#endif
    editButton->setText(QCoreApplication::translate("VariablesView", "Edit"));
    deleteButton->setText(QCoreApplication::translate("VariablesView", "Delete"));
}
