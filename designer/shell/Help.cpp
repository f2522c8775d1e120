/*
 * Builds the Help menu's dialogs and answers their buttons. Each entry point makes a dialog on the
 * stack and hands it to the prompter for one modal run, so the dialog lives exactly as long as
 * that call. The manual dialog lays itself out in code and picks a built-in page by locale. The
 * about and bug-report dialogs have a form object build their widgets first, then write the final
 * texts into its labels. Web pages go through the opener, and the bug details go to the clipboard.
 */
#include "shell/Help.h"

#include "model/Version.h"
#include "services/Opener.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "shell/HelpForms.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QTextBrowser>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace vestra {

using model::Version::BUG_WEBSITE;
using model::Version::WEBSITE;


// A const at namespace scope is private to its source file by default; the extern declaration in
// the header is what lets other files link to this one.
const QString LICENSE_WEBSITE = QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");

namespace Help {

// The dialog may sit on the stack because exec returns after it has closed; its child widgets are
// destroyed with it on the way out.
void displayContents(QWidget *parent)
{
    ManualDialog dialog(parent);
    prompter().exec(&dialog);
}

void displayReportBug(QWidget *parent)
{
    ReportBugDialog dialog(parent);
    prompter().exec(&dialog);
}

void displayAbout(QWidget *parent)
{
    AboutDialog dialog(parent);
    prompter().exec(&dialog);
}

} // namespace Help

// ---------------------------------------------------------------------------

ManualDialog::ManualDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ManualDialog"));
    setWindowTitle(tr("User Manual — Quillmark"));
    setMinimumSize(900, 650);
    resizeWithinScreen(this, QSize(1000, 720));

    mBrowser = new QTextBrowser(this);
    mBrowser->setObjectName(QStringLiteral("manualBrowser"));
    mBrowser->setAccessibleName(tr("User manual"));
    mBrowser->setSource(QUrl(manualResourcePath()));
    connect(mBrowser, &QTextBrowser::anchorClicked, this, &ManualDialog::onAnchorClicked);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so pressing it emits rejected and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    // The manual runs to the left, top and right edges; the 8 pixels keep the button row off the
    // bottom edge.
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);
    layout->addWidget(mBrowser);
    layout->addWidget(buttons);
}

QString ManualDialog::manualResourcePath()
{
    // The system locale's name has the form language_TERRITORY, such as "de_AT", which the
    // overload cuts down to the language.
    return manualResourcePath(QLocale::system().name());
}

QString ManualDialog::manualResourcePath(const QString &localeName)
{
    // The languages with a page of their own. A code added here needs a matching
    // manual_<code>.html in the resources, as the path is built without checking that the page
    // exists.
    static const QStringList known{QStringLiteral("fr"), QStringLiteral("de"),
                                   QStringLiteral("es"), QStringLiteral("it"),
                                   QStringLiteral("ja"), QStringLiteral("zh")};
    // Two letters decide: "fr_CA" gives "fr" and its own page, "pt_BR" gives "pt", which is not
    // listed and becomes "en". The name "C" is shorter than two letters, gives "c" and also ends
    // at "en".
    QString code = localeName.left(2).toLower();
    if (!known.contains(code))
        code = QStringLiteral("en");
    // The result is turned into a QUrl, so it needs the qrc scheme and not the ":/" form used for
    // file paths.
    return QStringLiteral("qrc:/manual/manual/manual_%1.html").arg(code);
}

void ManualDialog::onAnchorClicked(const QUrl &url)
{
    // A link ending in a bare "#" has a fragment that is empty, hence the second test. Links
    // without a fragment are left to the browser's own handling.
    if (url.hasFragment() && !url.fragment().isEmpty())
        mBrowser->scrollToAnchor(url.fragment());
}

// ---------------------------------------------------------------------------

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), mUi(new Ui_AboutDialog)
{
    // This must come first: it creates the labels filled below and connects the buttons to this
    // class's slots.
    mUi->setupUi(this);
    const QString center = QStringLiteral("<p align='center'>%1</p>");
    QString text;
    // The label shows rich text, so the version string is escaped; a "<" in it would otherwise be
    // read as markup. arg returns a new string, which leaves the pattern free for the second
    // paragraph.
    text += center.arg(QCoreApplication::translate("AboutDialog", "Version") + QLatin1Char(' ')
                       + model::Version::LONG_STRING.toHtmlEscaped());
    text += center.arg(QCoreApplication::translate("AboutDialog", "A professional label design and print preparation application."));
    mUi->aboutLabel->setText(text);
}

// Defined here and not in the header, because destroying the unique_ptr needs the complete form
// class, which the header only declares.
AboutDialog::~AboutDialog() = default;

void AboutDialog::onWebsiteButtonClicked()
{
    opener().openUrl(QUrl(WEBSITE));
}

void AboutDialog::onLicenseButtonClicked()
{
    opener().openUrl(QUrl(LICENSE_WEBSITE));
}

// ---------------------------------------------------------------------------

ReportBugDialog::ReportBugDialog(QWidget *parent) : QDialog(parent), mUi(new Ui_ReportBugDialog)
{
    // The form fills its labels with short placeholders, so the real texts have to be written
    // after this call.
    mUi->setupUi(this);
    mUi->titleLabel->setText(QStringLiteral("<span style='font-size:14pt;font-weight:bold;'>%1</span>")
                                 .arg(QCoreApplication::translate("ReportBugDialog", "How to Report a Bug")));
    mUi->p1Label->setText(QStringLiteral("<p>%1</p>")
                              .arg(QCoreApplication::translate("ReportBugDialog", "To submit a bug report, click on the button below.  This "
                                      "will open a web browser to the Quillmark GitHub issue "
                                      "tracking page.")));
    mUi->p2Label->setText(
        QStringLiteral("<p>%1</p>")
            .arg(QCoreApplication::translate("ReportBugDialog", "Before submitting a report, look through the existing issues for similar "
                    "or related bugs.  If the issue has already been reported, please consider "
                    "contributing to its report instead.  Otherwise, create a new issue report. "
                    "Please paste the following information into the issue description.")));
    // These details are what the Copy button later puts on the clipboard.
    mUi->infoText->append(model::Version::details());
    mUi->p3Label->setText(
        QStringLiteral("<p>%1</p>")
            .arg(QCoreApplication::translate("ReportBugDialog", "Be sure to include a detailed description of the problem and how to "
                    "recreate it.  Attach any screenshots and/or example label project files "
                    "that may illustrate the problem.")));
}

// Here for the same reason as the about box's destructor: the form class is complete at this
// point.
ReportBugDialog::~ReportBugDialog() = default;

void ReportBugDialog::onWebsiteButtonClicked()
{
    opener().openUrl(QUrl(BUG_WEBSITE));
}

void ReportBugDialog::onCopyButtonClicked()
{
    // The selection does not decide what is copied: toPlainText returns the whole text of the
    // field, without formatting.
    mUi->infoText->selectAll();
    QApplication::clipboard()->setText(mUi->infoText->toPlainText());
}

} // namespace vestra
