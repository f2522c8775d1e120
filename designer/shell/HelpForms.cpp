/*
 * Builds the widgets of the about box and the bug-report guide and sets their captions. For each
 * form, setupUi creates the widgets top to bottom in layouts, calls retranslateUi for the texts,
 * and then connects the buttons to slots found by name on the dialog. The Qt parent tree owns the
 * widgets and layouts, so the form classes hold plain pointers and delete nothing. Longer texts
 * are left to the dialog classes, which write them once setupUi has returned.
 */
#include "shell/HelpForms.h"
#include "services/ScreenFit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

// Meant to run once per dialog, from its constructor. The dialog must have slots named
// onLicenseButtonClicked and onWebsiteButtonClicked, which the connections at the end look up at
// run time.
void Ui_AboutDialog::setupUi(QDialog *AboutDialog)
{
    // A name the dialog was given beforehand is kept.
    if (AboutDialog->objectName().isEmpty())
        AboutDialog->setObjectName("AboutDialog");
    // Window modality blocks the dialog's parent windows rather than each window of the
    // application.
    AboutDialog->setWindowModality(Qt::WindowModal);
    AboutDialog->setModal(true);
    AboutDialog->resize(529, 558);
    AboutDialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Constructed with the dialog as parent, the layout installs itself there; the order of the
    // additions below is the order on screen.
    verticalLayout = new QVBoxLayout(AboutDialog);
    verticalLayout->setObjectName("verticalLayout");

    Icon = new QLabel(AboutDialog);
    Icon->setObjectName("Icon");
    // The heading is styled text, not a picture; retranslateUi supplies the words.
    Icon->setStyleSheet(
        QStringLiteral("font-size: 32px; font-weight: 700; color: #0f766e; padding-top: 12px;"));
    Icon->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(Icon);

    label = new QLabel(AboutDialog);
    label->setObjectName("label");
    label->setStyleSheet(
        QStringLiteral("font-size: 20px; font-weight: 600; color: #182027; padding-bottom: 8px;"));
    label->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label);

    aboutLabel = new QLabel(AboutDialog);
    aboutLabel->setObjectName("aboutLabel");
    // The dialog writes paragraph markup into this label, which rich text renders instead of
    // showing the tags.
    aboutLabel->setTextFormat(Qt::RichText);
    aboutLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    aboutLabel->setWordWrap(true);
    aboutLabel->setMargin(10);
    verticalLayout->addWidget(aboutLabel);

    // Takes up the spare height, which keeps the button row at the bottom.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);

    // The row has no parent yet; addLayout further down hands it to the vertical layout, which
    // then owns it.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    licenseButton = new QPushButton(AboutDialog);
    licenseButton->setObjectName("licenseButton");
    horizontalLayout->addWidget(licenseButton);
    websiteButton = new QPushButton(AboutDialog);
    websiteButton->setObjectName("websiteButton");
    horizontalLayout->addWidget(websiteButton);
    // The stretch between the buttons leaves License and Website on the left and pushes Close to
    // the right.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    closeButton = new QPushButton(AboutDialog);
    closeButton->setObjectName("closeButton");
    horizontalLayout->addWidget(closeButton);
    verticalLayout->addLayout(horizontalLayout);

    // Every widget with a caption has to exist by now, because retranslateUi uses the pointers
    // unchecked.
    retranslateUi(AboutDialog);

    // The parameter is a plain QDialog, which has no such slot. The string form of connect finds
    // it through the real class's meta-object, so renaming the slot still compiles but breaks the
    // button at run time.
    QObject::connect(licenseButton, SIGNAL(clicked()), AboutDialog, SLOT(onLicenseButtonClicked()));
    QObject::connect(websiteButton, SIGNAL(clicked()), AboutDialog, SLOT(onWebsiteButtonClicked()));
    QObject::connect(closeButton, SIGNAL(clicked()), AboutDialog, SLOT(accept()));
}

// Sets the fixed captions only. The text of aboutLabel is written by the dialog's constructor and
// is not touched here.
void Ui_AboutDialog::retranslateUi(QDialog *AboutDialog)
{
    AboutDialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "About Quillmark"));
    Icon->setText(QCoreApplication::translate("AboutDialog", "ORVO"));
    label->setText(QCoreApplication::translate("AboutDialog", "Quillmark"));
    // The ampersand marks the shortcut letter: Alt+L here, Alt+W and Alt+C for the two buttons
    // below on platforms that use mnemonics.
    licenseButton->setText(QCoreApplication::translate("AboutDialog", "&License"));
    websiteButton->setText(QCoreApplication::translate("AboutDialog", "&Website"));
    closeButton->setText(QCoreApplication::translate("AboutDialog", "&Close"));
}

// Builds the guide as steps from top to bottom: the heading, a paragraph with the tracker button,
// a paragraph with the framed details and their copy button, and a last paragraph above Close. The
// dialog must have slots named onWebsiteButtonClicked and onCopyButtonClicked.
void Ui_ReportBugDialog::setupUi(QDialog *ReportBugDialog)
{
    if (ReportBugDialog->objectName().isEmpty())
        ReportBugDialog->setObjectName("ReportBugDialog");
    vestra::resizeWithinScreen(ReportBugDialog, QSize(586, 730));
    ReportBugDialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Against the wished size of 586 by 730, this leaves 11 pixels of width and 55 of height to
    // give up.
    ReportBugDialog->setMinimumSize(QSize(575, 675));

    verticalLayout_2 = new QVBoxLayout(ReportBugDialog);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(12);
    verticalLayout_2->setContentsMargins(12, 12, 12, 12);

    titleLabel = new QLabel(ReportBugDialog);
    titleLabel->setObjectName("titleLabel");
    verticalLayout_2->addWidget(titleLabel);

    p1Label = new QLabel(ReportBugDialog);
    p1Label->setObjectName("p1Label");
    p1Label->setWordWrap(true);
    verticalLayout_2->addWidget(p1Label);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    // A spacer of the same kind on either side of the button keeps it centred.
    horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer_3);
    websiteButton = new QPushButton(ReportBugDialog);
    websiteButton->setObjectName("websiteButton");
    horizontalLayout_2->addWidget(websiteButton);
    horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer_4);
    verticalLayout_2->addLayout(horizontalLayout_2);

    p2Label = new QLabel(ReportBugDialog);
    p2Label->setObjectName("p2Label");
    p2Label->setWordWrap(true);
    verticalLayout_2->addWidget(p2Label);

    frame = new QFrame(ReportBugDialog);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // This layout belongs to the frame, so the details and the copy button are laid out inside its
    // border and are children of the frame.
    verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName("verticalLayout");
    infoText = new QTextEdit(frame);
    infoText->setObjectName("infoText");
    infoText->setMinimumSize(QSize(400, 290));
    infoText->setAcceptRichText(false);
    // The text can be neither selected nor edited by mouse or keyboard, so the copy button is the
    // way to get it out.
    infoText->setTextInteractionFlags(Qt::NoTextInteraction);
    verticalLayout->addWidget(infoText);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    copyButton = new QPushButton(frame);
    copyButton->setObjectName("copyButton");
    // Where the icon theme lacks this icon, the button is left with its text alone.
    if (QIcon::hasThemeIcon(QStringLiteral("vestra-edit-copy")))
        copyButton->setIcon(QIcon::fromTheme(QStringLiteral("vestra-edit-copy")));
    copyButton->setIconSize(QSize(24, 24));
    horizontalLayout->addWidget(copyButton);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_2);
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout_2->addWidget(frame);

    p3Label = new QLabel(ReportBugDialog);
    p3Label->setObjectName("p3Label");
    p3Label->setWordWrap(true);
    verticalLayout_2->addWidget(p3Label);

    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer);

    buttonBox = new QDialogButtonBox(ReportBugDialog);
    buttonBox->setObjectName("buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    // The one button has the reject role, so it closes the dialog through the rejected signal.
    buttonBox->setStandardButtons(QDialogButtonBox::Close);
    verticalLayout_2->addWidget(buttonBox);

    // Each call places its second widget right after its first, so the pair must stay in this
    // order to give tracker button, details, copy button.
    QWidget::setTabOrder(websiteButton, infoText);
    QWidget::setTabOrder(infoText, copyButton);

    retranslateUi(ReportBugDialog);

    QObject::connect(buttonBox, SIGNAL(accepted()), ReportBugDialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), ReportBugDialog, SLOT(reject()));
    QObject::connect(websiteButton, SIGNAL(clicked()), ReportBugDialog, SLOT(onWebsiteButtonClicked()));
    QObject::connect(copyButton, SIGNAL(clicked()), ReportBugDialog, SLOT(onCopyButtonClicked()));
}

void Ui_ReportBugDialog::retranslateUi(QDialog *ReportBugDialog)
{
    ReportBugDialog->setWindowTitle(
        QCoreApplication::translate("ReportBugDialog", "Quillmark - Report a Bug"));
    // This title and the "pp" texts below are placeholders that the dialog's constructor replaces.
    // Calling this method again later would bring them back.
    titleLabel->setText(QCoreApplication::translate("ReportBugDialog", "Title"));
    p1Label->setText(QCoreApplication::translate("ReportBugDialog", "pp1"));
    websiteButton->setText(QCoreApplication::translate("ReportBugDialog", "&Launch Issue Tracker"));
    p2Label->setText(QCoreApplication::translate("ReportBugDialog", "pp2"));
    copyButton->setText(QCoreApplication::translate("ReportBugDialog", "Copy"));
    // Must follow setText, which resets a button's shortcut to the mnemonic in its text; "Copy"
    // has none, so the reverse order would lose Ctrl+C.
    copyButton->setShortcut(QKeySequence(QCoreApplication::translate("ReportBugDialog", "Ctrl+C")));
    p3Label->setText(QCoreApplication::translate("ReportBugDialog", "pp3"));
    // The field has no visible caption, so screen readers get its name from here.
    infoText->setAccessibleName(QCoreApplication::translate("ReportBugDialog", "System information"));
}
