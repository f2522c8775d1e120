/*
 * Holds the widget pointers of two help dialogs and the methods that fill them. The pointers are
 * uninitialised until setupUi has run, which itself calls retranslateUi; the widgets belong to the
 * dialog passed in.
 */
#pragma once

// The forms of the about box and the bug-report guide, in the style of
// generated forms.

class QDialog;
class QDialogButtonBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTextEdit;
class QVBoxLayout;

// The dialog keeps this object for its whole life and reaches the widgets through these public
// members.
class Ui_AboutDialog
{
public:
    QVBoxLayout *verticalLayout;
    QLabel *Icon;
    QLabel *label;
    QLabel *aboutLabel;
    QSpacerItem *verticalSpacer;
    QHBoxLayout *horizontalLayout;
    QPushButton *licenseButton;
    QPushButton *websiteButton;
    QSpacerItem *horizontalSpacer;
    QPushButton *closeButton;

    void setupUi(QDialog *AboutDialog);
    void retranslateUi(QDialog *AboutDialog);
};

class Ui_ReportBugDialog
{
public:
    // The outer column of the dialog; verticalLayout below is the one inside the frame.
    QVBoxLayout *verticalLayout_2;
    QLabel *titleLabel;
    QLabel *p1Label;
    QHBoxLayout *horizontalLayout_2;
    QSpacerItem *horizontalSpacer_3;
    QPushButton *websiteButton;
    QSpacerItem *horizontalSpacer_4;
    QLabel *p2Label;
    QFrame *frame;
    QVBoxLayout *verticalLayout;
    QTextEdit *infoText;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QPushButton *copyButton;
    QSpacerItem *horizontalSpacer_2;
    QLabel *p3Label;
    QSpacerItem *verticalSpacer;
    QDialogButtonBox *buttonBox;

    void setupUi(QDialog *ReportBugDialog);
    void retranslateUi(QDialog *ReportBugDialog);
};
