#pragma once

// The form of the merge page, built by hand in the style of a generated
// form: one public member per widget, layout and spacer; the form owns
// nothing.

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTableView;
class QVBoxLayout;
class QWidget;

class Ui_MergeView
{
public:
    QGridLayout *gridLayout_2;
    QVBoxLayout *verticalLayout;
    QLabel *titleLabel;
    QGroupBox *groupBox;
    QHBoxLayout *horizontalLayout_3;
    QGridLayout *gridLayout;
    QLabel *label;
    QComboBox *formatCombo;
    QLabel *locationLabel;
    QHBoxLayout *horizontalLayout_2;
    QLineEdit *locationLineEdit;
    QPushButton *locationBrowseButton;
    QGroupBox *groupBox_2;
    QGridLayout *gridLayout_4;
    QTableView *recordsTableView;
    QGroupBox *previewGroupBox;
    QVBoxLayout *verticalLayout_2;
    QLabel *recordPreviewLabel;
    QLabel *recordPreviewSummaryLabel;
    QHBoxLayout *recordNavLayout;
    QPushButton *prevRecordButton;
    QSpacerItem *recordNavSpacerLeft;
    QLabel *recordNavLabel;
    QSpacerItem *recordNavSpacerRight;
    QPushButton *nextRecordButton;
    QHBoxLayout *horizontalLayout;
    QPushButton *selectAllButton;
    QPushButton *unselectAllButton;
    QSpacerItem *horizontalSpacer;
    QPushButton *pushButton;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *MergeView);
    void retranslateUi(QWidget *MergeView);
};

namespace Ui {
class MergeView : public Ui_MergeView
{
};
} // namespace Ui
