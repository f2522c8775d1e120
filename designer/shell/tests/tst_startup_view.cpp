// The welcome page: its buttons, the recent-projects menu following the
// settings, and a screenshot with three recent projects.

#include "ShellFileTestUtil.h"
#include "model/Db.h"
#include "model/Settings.h"
#include "model/XmlLabelCreator.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "shell/StartupView.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QCommandLinkButton>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

using namespace vestra;
using namespace shelltest;
using model::Settings;

// Drives a real MainWindow's welcome page and checks it against the recent-file list kept in
// Settings. The settings and database are set up once, and the stored list is emptied before each
// test, so tests share the temporary folder but not the list. Projects are written to disk and
// either registered in Settings or saved through File, and the menu is then read back as plain
// strings. Where a dialog is expected, a RecordingPrompter is created first and stands in for the
// user.
class TestStartupView : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // Returns an empty string if the file can't be written. The folder is made first because names
    // such as one/shelf.orvo lie in subfolders that don't exist yet.
    QString writeProject(const QString &relative)
    {
        std::unique_ptr<model::Model> doc(modifiedDocument());
        const QString file = mDir.filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!model::XmlLabelCreator::writeFile(doc.get(), file))
            return QString();
        // Must follow the write: canonicalFilePath gives an empty string for a file that doesn't
        // exist. It also resolves symbolic links, so the path compares equal to the ones in the
        // menu.
        return QFileInfo(file).canonicalFilePath();
    }

    static StartupView *page(MainWindow &w) { return w.findChild<StartupView *>(); }

    // Joins each action as "text|path", so one list comparison checks label, target and order
    // together.
    static QStringList entries(StartupView *view)
    {
        QStringList out;
        for (QAction *a : view->recentMenu()->actions())
            out << a->text() + "|" + a->data().toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        // The names come before Settings::init because a QSettings built without arguments derives
        // its storage location from them.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        Settings::init();
        model::Db::init();
        QVERIFY(mDir.isValid());
    }

    void init()
    {
        auto *s = Settings::instance();
        s->beginGroup(QStringLiteral("Recent"));
        // An empty key removes everything in the current group, so this has to stay between
        // beginGroup and endGroup.
        s->remove(QString());
        s->endGroup();
    }

    void form()
    {
        MainWindow w;
        StartupView *view = page(w);
        QVERIFY(view);
        const Ui_StartupView &ui = view->ui();
        QCOMPARE(ui.titleLabel->text(), QStringLiteral("Quillmark"));
        QVERIFY(ui.titleLabel->styleSheet().contains(QStringLiteral("font-size: 24px")));
        QCOMPARE(ui.label->text(), QStringLiteral("Welcome to Quillmark. Let's get started:"));
        QCOMPARE(ui.newProjectButton->text(), QStringLiteral("New..."));
        QCOMPARE(ui.newProjectButton->description(), QStringLiteral("Create a new blank label project"));
        QCOMPARE(ui.openProjectButton->text(), QStringLiteral("Browse..."));
        QCOMPARE(ui.recentProjectButton->text(), QStringLiteral("Recent"));
        QCOMPARE(ui.recentProjectButton->description(), QStringLiteral("Open a recent label project"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(ui.newProjectButton->maximumHeight(), 59);
        // Only a lower bound: this button may grow taller than the 59 pixels that limit the New
        // button.
        QVERIFY(ui.recentProjectButton->maximumHeight() > 59);
    }

    void recentFollowsTheSettings()
    {
        RecordingPrompter prompter;
        MainWindow w;
        StartupView *view = page(w);
        // The page is built while the list is empty, so the enabled state checked further down can
        // only come from the page reacting to a later change.
        QVERIFY(!view->ui().recentProjectButton->isEnabled());
        QVERIFY(view->recentMenu()->actions().isEmpty());

        // The first save in any window enables it.
        MainWindow other;
        other.setModel(modifiedDocument());
        const QString saved = mDir.filePath(QStringLiteral("first.orvo"));
        // Queued before saveAs, which asks for the path while it runs.
        prompter.answerPath(saved);
        QVERIFY(File::saveAs(&other));
        QVERIFY(view->ui().recentProjectButton->isEnabled());
        // The label drops folder and suffix, so first.orvo shows as "first", while the action's
        // data keeps the full canonical path.
        QCOMPARE(entries(view), QStringList{"first|" + QFileInfo(saved).canonicalFilePath()});
        QCOMPARE(view->ui().recentProjectButton->menu(), view->recentMenu());
        QCOMPARE(view->recentMenu()->minimumWidth(), 319);
    }

    void sameBaseNameTwice()
    {
        const QString a = writeProject(QStringLiteral("one/shelf.orvo"));
        const QString b = writeProject(QStringLiteral("two/shelf.orvo"));
        Settings::addToRecentFileList(a);
        Settings::addToRecentFileList(b);
        MainWindow w;
        StartupView *view = page(w);
        // The newest entry comes first: a is added, then b, so b is at index 0 and a at index 1.
        // Both read "shelf", and only the path tells them apart.
        QCOMPARE(entries(view), (QStringList{"shelf|" + b, "shelf|" + a}));

        view->recentMenu()->actions().at(1)->trigger();
        QVERIFY(!w.isEmpty());
        QCOMPARE(w.model()->fileName(), a);
        // Opening a project moves it to the front, so a now precedes b.
        QCOMPARE(Settings::recentFileList().first(), a);
    }

    void vanishedRecentFile()
    {
        const QString gone = writeProject(QStringLiteral("gone.orvo"));
        Settings::addToRecentFileList(gone);
        // Removed after it was registered, so the list still holds the path and the new window
        // still shows one entry.
        QVERIFY(QFile::remove(gone));
        RecordingPrompter prompter;
        QList<Box> boxes;
        prompter.answerDialog(answerBox(&boxes, QMessageBox::Ok));
        MainWindow w;
        StartupView *view = page(w);
        QCOMPARE(view->recentMenu()->actions().size(), 1);
        view->recentMenu()->actions().first()->trigger();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Unable to open \"%1\".").arg(gone));
        // The failed open drops the entry; as it was the only one, the button is disabled again.
        QVERIFY(view->recentMenu()->actions().isEmpty());
        QVERIFY(!view->ui().recentProjectButton->isEnabled());
        QVERIFY(w.isEmpty());
    }

    void newAndOpenButtons()
    {
        const QString file = writeProject(QStringLiteral("browse.orvo"));
        RecordingPrompter prompter;
        MainWindow w;
        StartupView *view = page(w);
        view->ui().newProjectButton->click();
        // value(0) yields a default record if no dialog was run, so the comparison fails instead
        // of indexing an empty list.
        QCOMPARE(prompter.callsOf("exec").value(0).dialogClass,
                 QStringLiteral("vestra::SelectProductDialog"));
        QVERIFY(w.isEmpty());
        prompter.answerPath(file);
        view->ui().openProjectButton->click();
        QCOMPARE(prompter.callsOf("openFileName").size(), 1);
        QCOMPARE(w.model()->fileName(), file);
    }

    void screenshot()
    {
        for (const char *name : {"Shelf tags.orvo", "Pantry jars.orvo", "Shipping 4x6.orvo"})
            Settings::addToRecentFileList(writeProject(QString::fromLatin1(name)));
        MainWindow w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(page(w)->recentMenu()->actions().size(), 3);
        QVERIFY(page(w)->grab().save(QStringLiteral(ORVO_BINARY_DIR "/welcome-page.png")));
        page(w)->recentMenu()->grab().save(QStringLiteral(ORVO_BINARY_DIR "/welcome-recent-menu.png"));
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same file.
ORVO_TEST_MAIN(TestStartupView)
#include "tst_startup_view.moc"
