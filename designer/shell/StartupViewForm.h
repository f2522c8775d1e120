/*
 * Holds plain pointers to the widgets and layouts that setupUi creates and that Qt's parent and
 * layout ownership frees.
 */
#pragma once

// The form of the welcome page, in the style of a generated form.

class QCommandLinkButton;
class QFrame;
class QGridLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

class Ui_StartupView
{
public:
    // These pointers are uninitialised until setupUi has run, and this class deletes none of them.
    QGridLayout *gridLayout;
    QSpacerItem *horizontalSpacer;
    QFrame *startupPanel;
    QGridLayout *gridLayout_2;
    QVBoxLayout *verticalLayout;
    QLabel *titleLabel;
    QFrame *line;
    QLabel *label;
    QCommandLinkButton *newProjectButton;
    QCommandLinkButton *openProjectButton;
    QCommandLinkButton *recentProjectButton;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *StartupView);
    void retranslateUi(QWidget *StartupView);
};
