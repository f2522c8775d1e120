#pragma once

// The form of the variables page, built by hand in the style of a generated
// form: one public member per widget, layout and spacer; the form owns
// nothing.

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTableWidget;
class QWidget;

class Ui_VariablesView
{
public:
    QGridLayout *gridLayout;
    QLabel *titleLabel;
    QTableWidget *table;
    QHBoxLayout *horizontalLayout;
    QPushButton *addButton;
    QPushButton *editButton;
    QPushButton *deleteButton;
    QSpacerItem *horizontalSpacer;

    void setupUi(QWidget *VariablesView);
    void retranslateUi(QWidget *VariablesView);
};

namespace Ui {
class VariablesView : public Ui_VariablesView
{
};
} // namespace Ui
