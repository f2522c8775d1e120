/*
 * Builds the welcome page in code: setupUi creates the widgets and layouts, retranslateUi gives
 * them their texts, and two button clicks are then connected to slots of the widget passed in.
 * That widget is the root of the ownership tree and frees what is made here.
 */
#include "shell/StartupViewForm.h"

#include <QCommandLinkButton>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// Meant for one call per widget, as a widget takes a single top-level layout. The widget must have
// the two slots named below: string-based connects are checked at run time, not by the compiler.
void Ui_StartupView::setupUi(QWidget *StartupView)
{
    if (StartupView->objectName().isEmpty())
        StartupView->setObjectName("StartupView");
    StartupView->resize(460, 418);

    gridLayout = new QGridLayout(StartupView);
    gridLayout->setObjectName("gridLayout");
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 0, 0, 1, 1);

    startupPanel = new QFrame(StartupView);
    startupPanel->setObjectName("startupPanel");
    startupPanel->setFrameShape(QFrame::StyledPanel);
    startupPanel->setFrameShadow(QFrame::Plain);
    startupPanel->setLineWidth(1);
    gridLayout_2 = new QGridLayout(startupPanel);
    gridLayout_2->setObjectName("gridLayout_2");
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName("verticalLayout");

    titleLabel = new QLabel(startupPanel);
    titleLabel->setObjectName("titleLabel");
    titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Minimum and maximum height are both 53, which fixes the height, while 16777215 is Qt's
    // largest widget size and leaves the width free.
    titleLabel->setMinimumSize(QSize(319, 53));
    titleLabel->setMaximumSize(QSize(16777215, 53));
    titleLabel->setStyleSheet(QStringLiteral("padding:8px;"));
    titleLabel->setScaledContents(false);
    titleLabel->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(titleLabel);

    line = new QFrame(startupPanel);
    line->setObjectName("line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);

    label = new QLabel(startupPanel);
    label->setObjectName("label");
    label->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label);

    // Pointers to the member pointers let one loop create the three buttons and store each in its
    // own field. The order of the rows is the order on the page.
    const struct
    {
        QCommandLinkButton **button;
        const char *name;
        const char *icon;
        bool capped;
    } buttons[] = {{&newProjectButton, "newProjectButton", "vestra-file-new", true},
                   {&openProjectButton, "openProjectButton", "vestra-file-open", true},
                   {&recentProjectButton, "recentProjectButton", "vestra-file-recent", false}};
    for (const auto &b : buttons) {
        auto *button = new QCommandLinkButton(startupPanel);
        button->setObjectName(b.name);
        button->setMinimumSize(QSize(319, 59));
        // The first two buttons stay 59 pixels high; the recent button has no upper limit.
        if (b.capped)
            button->setMaximumSize(QSize(16777215, 59));
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(b.icon)));
        button->setIconSize(QSize(32, 32));
        verticalLayout->addWidget(button);
        *b.button = button;
    }

    gridLayout_2->addLayout(verticalLayout, 0, 0, 1, 1);
    gridLayout->addWidget(startupPanel, 1, 1, 1, 1);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer_2, 0, 2, 1, 1);
    // The side spacers keep the panel centred horizontally, and this one in the row below takes
    // the extra height, so the panel stays near the top.
    verticalSpacer = new QSpacerItem(20, 108, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(verticalSpacer, 2, 1, 1, 1);

    retranslateUi(StartupView);

    // The recent button gets no click slot, since StartupView gives it a menu.
    QObject::connect(newProjectButton, SIGNAL(clicked()), StartupView,
                     SLOT(onNewProjectButtonClicked()));
    QObject::connect(openProjectButton, SIGNAL(clicked()), StartupView,
                     SLOT(onOpenProjectButtonClicked()));

    // This matches slots named in the pattern on_object_signal, which the two above are not, so
    // they need their explicit connects.
    QMetaObject::connectSlotsByName(StartupView);
}

void Ui_StartupView::retranslateUi(QWidget *StartupView)
{
    StartupView->setWindowTitle(QStringLiteral("Form"));
    // StartupView sets the title after setupUi; another call of this method would blank it again.
    titleLabel->setText(QString());
    label->setText(QCoreApplication::translate("StartupView", "Welcome to Quillmark. Let's get started:"));
    newProjectButton->setText(QCoreApplication::translate("StartupView", "New..."));
    newProjectButton->setDescription(
        QCoreApplication::translate("StartupView", "Create a new blank label project"));
    openProjectButton->setText(QCoreApplication::translate("StartupView", "Browse..."));
    openProjectButton->setDescription(
        QCoreApplication::translate("StartupView", "Open an existing label project"));
    recentProjectButton->setText(QCoreApplication::translate("StartupView", "Recent"));
    recentProjectButton->setDescription(
        QCoreApplication::translate("StartupView", "Open a recent label project"));
}
