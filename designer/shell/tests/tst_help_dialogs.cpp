// The manual viewer, the about box and the bug-report guide. The manual's
// language follows the system locale, so each locale runs in its own process.

#include "model/Version.h"
#include "services/Opener.h"
#include "shell/Help.h"
#include "shell/HelpForms.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest/QtTest>
#include <QScreen>

using namespace vestra;

namespace {

// Setting this variable turns a run of this same executable into a child process: main() then
// prints the manual's two addresses and runs no tests. The parent sets it to "1", but only its
// presence is checked.
const char *const kLocaleChild = "ORVO_MANUAL_LOCALE_CHILD";
// Each code is inserted into manual_%1.html, so "de" stands for manual_de.html. The first code
// also matters by position: its page supplies the anchor list that the other pages are compared
// with.
const QStringList kCodes{"en", "fr", "de", "es", "it", "ja", "zh"};

// QFile needs the ":/" form of a resource path, while the dialog's addresses use "qrc:/". A page
// that cannot be opened comes back as an empty string, which the caller reports as a failure for
// that code.
QString resourceText(const QString &code)
{
    QFile f(QStringLiteral(":/manual/manual/manual_%1.html").arg(code));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The pattern must hold a capture group, because only group 1 of each match is kept. Text order
// and duplicates are preserved, so two results can be compared as sequences.
QStringList matches(const QString &text, const QString &pattern)
{
    QStringList out;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

} // namespace

class TestHelpDialogs : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover a region that is dropped (de_AT gives de), odd letter case (JA_jp gives ja),
    // and the fall back to English for a language without a page (pt_BR), for "C" and for an empty
    // name.
    void manualPageFromLocaleName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("fr_CA") << "fr_CA" << "fr";
        QTest::newRow("pt_BR") << "pt_BR" << "en";
        QTest::newRow("zh_TW") << "zh_TW" << "zh";
        QTest::newRow("zh_CN") << "zh_CN" << "zh";
        QTest::newRow("de_AT") << "de_AT" << "de";
        QTest::newRow("es_MX") << "es_MX" << "es";
        QTest::newRow("it") << "it" << "it";
        QTest::newRow("JA_jp") << "JA_jp" << "ja";
        QTest::newRow("en_GB") << "en_GB" << "en";
        QTest::newRow("C") << "C" << "en";
        QTest::newRow("empty") << "" << "en";
    }
    void manualPageFromLocaleName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(ManualDialog::manualResourcePath(locale),
                 QStringLiteral("qrc:/manual/manual/manual_%1.html").arg(code));
    }

    void manualFollowsTheSystemLocaleOfTheProcess_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("code");
        QTest::newRow("fr_CA") << "fr_CA.UTF-8" << "fr";
        QTest::newRow("pt_BR") << "pt_BR.UTF-8" << "en";
        QTest::newRow("zh_TW") << "zh_TW.UTF-8" << "zh";
    }
    // Runs this executable again with the marker set and compares the two lines it prints: the
    // path worked out from the locale, then the address the dialog's browser really holds.
    void manualFollowsTheSystemLocaleOfTheProcess()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, code);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kLocaleChild, "1");
        env.insert("LC_ALL", lcAll);
        // LC_ALL overrides the other LC_ variables, but LANGUAGE is a separate preference list. A
        // value inherited from the developer's shell could otherwise compete with the row's
        // locale.
        env.remove("LANGUAGE");
        env.remove("LC_MESSAGES");
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        // value() gives an empty string for an index past the end, so a child that printed too
        // little fails the comparison instead of stopping the test on a bad index.
        QCOMPARE(lines.value(0), QStringLiteral("qrc:/manual/manual/manual_%1.html").arg(code));
        // The page shown is that page, whatever the interface language.
        QCOMPARE(lines.value(1), QStringLiteral("qrc:/manual/manual/manual_%1.html").arg(code));
    }

    // Compares the pages with one another and runs each through xmllint, which must be installed
    // and on the PATH for this test to pass.
    void manualPagesShareTheirAnchorsAndAreValidHtml()
    {
        QTemporaryDir dir;
        QStringList reference;
        for (const QString &code : kCodes) {
            const QString text = resourceText(code);
            QVERIFY2(!text.isEmpty(), qPrintable(code));
            // The raw string needs its own delimiter "re", because the pattern itself contains a
            // bracket followed by a quote, which would end a plain raw string.
            const QStringList anchors = matches(text, R"re(<a name="([^"]+)")re");
            const QStringList links = matches(text, R"re(<a href="#([^"]+)")re");
            // Eight links stand against the nine anchors listed at the end, so at least one anchor
            // has no link leading to it. A new section means changing both numbers in all
            // languages.
            QCOMPARE(links.size(), 8);
            for (const QString &link : links)
                QVERIFY2(anchors.contains(link), qPrintable(code + ": " + link));
            if (reference.isEmpty())
                reference = anchors;
            QCOMPARE(anchors, reference);
            QVERIFY(text.contains(QStringLiteral("<html lang=\"%1\">").arg(code)));

            const QString path = dir.filePath(code + ".html");
            // xmllint is a separate program and cannot see resources compiled into this one, so it
            // gets a copy on disk.
            QVERIFY(QFile::copy(QStringLiteral(":/manual/manual/manual_%1.html").arg(code), path));
            QProcess lint;
            lint.start("xmllint", {"--html", "--noout", path});
            QVERIFY(lint.waitForFinished(10000));
            QCOMPARE(lint.exitCode(), 0);
            // A checker can print warnings and still exit with 0, so its error output has to be
            // empty as well.
            QCOMPARE(lint.readAllStandardError(), QByteArray());
        }
        QCOMPARE(reference, QStringList({"top", "pages", "objects", "merge", "variables", "printing",
                                         "template-designer", "tools", "operators"}));
    }

    void contentsLinkScrollsToItsAnchor()
    {
        ManualDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("User Manual — Quillmark"));
        QCOMPARE(dialog.minimumSize(), QSize(900, 650));
        // The wanted size is cut to the screen first and raised to the minimum last. With 800 x
        // 600 available, 1000 x 720 becomes 800 x 600 and then 900 x 650.
        QCOMPARE(dialog.size(), QSize(1000, 720).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()).expandedTo(dialog.minimumSize()));
        QTextBrowser *browser = dialog.browser();
        browser->setSource(QUrl("qrc:/manual/manual/manual_en.html"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QScrollBar *bar = browser->verticalScrollBar();
        // A page that fits in the view has a maximum of 0 and could not scroll, so the rest of the
        // test depends on a page longer than the window.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);

        // Click the contents entry "Operators" where it is drawn.
        const auto exact = QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords;
        QTextCursor cursor = browser->document()->find(QStringLiteral("Operators"), 0, exact);
        QVERIFY(!cursor.isNull());
        QVERIFY(cursor.charFormat().isAnchor());
        // Searching on from the first match finds the next "Operators", which is taken as the
        // section heading. Another use of the word between the two would break this.
        const QTextCursor heading = browser->document()->find(QStringLiteral("Operators"), cursor, exact);
        QVERIFY(!heading.isNull());
        const int height = browser->viewport()->height();
        QVERIFY(browser->cursorRect(heading).top() > height); // out of sight at first
        // Moving two characters into the word drops the selection and places the click inside the
        // link text rather than on its edge.
        cursor.setPosition(cursor.selectionStart() + 2);
        const QPoint at = browser->cursorRect(cursor).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(bar->value() > 0);
        // cursorRect() uses viewport coordinates, so the heading's position must be read again
        // after scrolling.
        const int top = browser->cursorRect(heading).top();
        QVERIFY2(top >= 0 && top < height, qPrintable(QString::number(top)));
        // At the top of the view, unless the page ends first.
        dialog.grab().save(QDir::temp().filePath("quillmark-manual.png"));
        QVERIFY2(top < height / 4 || bar->value() == bar->maximum(),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(top).arg(bar->value()).arg(bar->maximum())));
    }

    void aboutBoxTextsAndButtons()
    {
        // The opener is not handed to the dialog, yet its list receives the addresses the buttons
        // ask for. It has to exist before the clicks.
        RecordingOpener opener;
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Quillmark"));
        QCOMPARE(dialog.ui()->aboutLabel->text(),
                 QStringLiteral("<p align='center'>Version %1</p><p align='center'>A professional label "
                                "design and print preparation application.</p>")
                     .arg(model::Version::LONG_STRING));
        QCOMPARE(dialog.ui()->licenseButton->text(), QStringLiteral("&License"));
        QCOMPARE(dialog.ui()->websiteButton->text(), QStringLiteral("&Website"));
        QTest::mouseClick(dialog.ui()->licenseButton, Qt::LeftButton);
        QTest::mouseClick(dialog.ui()->websiteButton, Qt::LeftButton);
        QCOMPARE(opener.urls, QList<QUrl>({QUrl(LICENSE_WEBSITE), QUrl(model::Version::WEBSITE)}));
        dialog.grab().save(QDir::temp().filePath("quillmark-about.png"));
        QTest::mouseClick(dialog.ui()->closeButton, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void reportBugCopiesTheWholeSystemReport()
    {
        RecordingOpener opener;
        ReportBugDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillmark - Report a Bug"));
        QTextEdit *info = dialog.ui()->infoText;
        QCOMPARE(info->toPlainText(), model::Version::details());
        // The text cannot be selected by the user, so the button and the Ctrl+C of the dialog,
        // both tried below, are what put it on the clipboard.
        QCOMPARE(info->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(dialog.ui()->titleLabel->text().contains("How to Report a Bug"));

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(dialog.ui()->copyButton, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), model::Version::details());

        // Cleared again so that text left by the button cannot pass for the result of the
        // shortcut.
        QGuiApplication::clipboard()->clear();
        dialog.show();
        // The key press is meant for the dialog's own shortcut, so the dialog is shown and made
        // active first.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), model::Version::details());

        QTest::mouseClick(dialog.ui()->websiteButton, Qt::LeftButton);
        QCOMPARE(opener.urls, QList<QUrl>({QUrl(model::Version::BUG_WEBSITE)}));
        dialog.grab().save(QDir::temp().filePath("quillmark-report-bug.png"));
    }

    void entryPointsRunTheirDialogsThroughThePrompter()
    {
        RecordingPrompter prompter;
        QWidget parent;
        Help::displayContents(&parent);
        Help::displayReportBug(&parent);
        Help::displayAbout(&parent);
        QStringList classes;
        for (const PromptCall &call : prompter.callsOf("exec"))
            classes << call.dialogClass;
        // The order follows the three calls above. The names carry the namespace because they are
        // compared as full class names.
        QCOMPARE(classes, QStringList({"vestra::ManualDialog", "vestra::ReportBugDialog",
                                       "vestra::AboutDialog"}));
    }
};

int main(int argc, char *argv[])
{
    orvo::test::TestEnvironment environment;
    QApplication app(argc, argv);
    // The child still needs the QApplication above, since it builds a real dialog. It must return
    // before qExec, whose output would mix with the two lines the parent reads by position.
    if (qEnvironmentVariableIsSet(kLocaleChild)) {
        ManualDialog dialog;
        QTextStream out(stdout);
        out << ManualDialog::manualResourcePath() << '\n' << dialog.browser()->source().toString() << '\n';
        return 0;
    }
    TestHelpDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help_dialogs.moc"
