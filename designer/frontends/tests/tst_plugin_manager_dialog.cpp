// The plugin manager over copies of the build's OKI calibration, OKI printer
// and external RIP plugins: rows, the actions menus, disabling, deleting and
// installing, and the plain functions behind them.

#include "frontends/PluginManagerDialog.h"
#include "frontends/ToolLogView.h"
#include "services/Opener.h"
#include "services/PluginCommandFrame.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vestra;
using orvo::plugins::PluginManager;

namespace {

// Drives PluginManagerDialog over plugin copies in temporary folders and in the user plugins
// folder, and judges it by its table, action menus, log and the files left on disk. Copies are
// used because the tests write .disabled markers, overwrite manifests and delete whole folders,
// which must not reach the build. Actions refill the table, so rowOf and menuOf are called again
// after each one instead of keeping a row or an action. The user plugins folder is shared between
// tests and wiped by init; recorders for prompts and opened addresses must exist before the action
// that uses them.
const QString kRip = QStringLiteral("com.orvo.plugins.rip.external");

// Returns the first search folder's copy that has a plugin.json, passing over a folder of that
// name without one. An empty string means the plugin is not built, which init turns into a
// failure.
QString buildPlugin(const QString &name)
{
    for (const QString &folder : pluginSearchPaths()) {
        const QString path = QDir(folder).filePath(name);
        if (QFile::exists(QDir(path).filePath(QStringLiteral("plugin.json"))))
            return path;
    }
    return QString();
}

// Copies a built plugin's manifest and library into `folder`.
QString copyPlugin(const QString &name, const QString &folder)
{
    const QString source = buildPlugin(name);
    const QString target = QDir(folder).filePath(name);
    QDir().mkpath(target);
    // Takes the manifest and the shared libraries and leaves other build files behind. QFile::copy
    // does not overwrite, so a file already in the target stays as it was.
    for (const QString &file : QDir(source).entryList({QStringLiteral("plugin.json"), QStringLiteral("*.so")}, QDir::Files))
        QFile::copy(QDir(source).filePath(file), QDir(target).filePath(file));
    return target;
}

// Creates the parent folders first, as opening a file does not. Existing content is replaced, and
// empty bytes still leave a file, which is all a .disabled marker needs.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Matches the whole text of the name column and returns -1 when there is no such row. The number
// holds until the table is next refilled.
int rowOf(PluginManagerDialog &dialog, const QString &name)
{
    for (int row = 0; row < dialog.table()->rowCount(); ++row)
        if (dialog.table()->item(row, 1)->text() == name)
            return row;
    return -1;
}

// Collects the actions behind the button in column 8. Separators are dropped so that the indexes 0
// to 3 used by the tests do not depend on how the menu is grouped. The row must exist, since the
// button is used without a check.
QList<QAction *> menuOf(PluginManagerDialog &dialog, int row)
{
    auto *button = qobject_cast<QToolButton *>(dialog.table()->cellWidget(row, 8));
    QList<QAction *> actions;
    for (QAction *action : button->menu()->actions())
        if (!action->isSeparator())
            actions << action;
    return actions; // toggle, show, edit, delete
}

// Log lines carry a prefix ending in "] ". Including it in the comparison means the whole message
// must match, so a longer message that merely ends in the same words does not count.
bool logHas(PluginManagerDialog &dialog, const QString &message)
{
    for (const QString &line : dialog.logView()->lines())
        if (line.endsWith(QStringLiteral("] ") + message))
            return true;
    return false;
}

// Asks a short-lived dialog for the path; the folder it is given does not exist, so no plugin is
// loaded just to learn it.
QString userPlugins()
{
    return PluginManagerDialog(nullptr, {QStringLiteral("/nonexistent-folder")}).userPluginsPath();
}

} // namespace

class TestPluginManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails QTest skips the test function, so an unbuilt plugin gives one clear
    // message instead of a string of odd ones. The removal clears what the disable, delete and
    // install tests leave behind.
    void init()
    {
        QVERIFY2(!buildPlugin(QStringLiteral("printer_oki")).isEmpty(), "the OKI printer plugin is not built");
        QDir(userPlugins()).removeRecursively();
    }

    void stateTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("discovered") << int(PluginManager::Discovered) << "Discovered" << "#1565c0";
        QTest::newRow("incompatible") << int(PluginManager::Incompatible) << "Incompatible" << "#c62828";
        QTest::newRow("disabled") << int(PluginManager::Disabled) << "Disabled" << "#757575";
        QTest::newRow("dependency") << int(PluginManager::MissingDependency) << "Missing dependency" << "#c62828";
        QTest::newRow("binary") << int(PluginManager::MissingBinary) << "Missing binary" << "#c62828";
        QTest::newRow("failed") << int(PluginManager::LoadFailed) << "Load failed" << "#c62828";
        QTest::newRow("loaded") << int(PluginManager::Loaded) << "Loaded" << "#2e7d32";
        // A number outside the enum must still give a text, and no colour; the state column is an
        // int so that such a value can be passed.
        QTest::newRow("outside") << 42 << "Unknown" << "";
    }
    void stateTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        const auto value = PluginManager::State(state);
        QCOMPARE(PluginManagerDialog::stateText(value), text);
        const QColor got = PluginManagerDialog::stateColor(value);
        // QColor::name() gives "#000000" for an invalid colour, so that case is mapped to an empty
        // string to keep it apart from a real black.
        QCOMPARE(got.isValid() ? got.name() : QString(), colour);
    }

    void plainHelpers()
    {
        QCOMPARE(PluginManagerDialog::dependenciesText({}), QString());
        QCOMPARE(PluginManagerDialog::dependenciesText({{QStringLiteral("a"), QString()}, {QStringLiteral("b"), QStringLiteral("2.1")}}),
                 QStringLiteral("a, b >= 2.1"));

        // For this executable folder the result is a single path, the lib folder beside MacOS, and
        // the empty user path adds no entry. From /usr/bin below there are three, with the user
        // folder last.
        QCOMPARE(PluginManagerDialog::pluginSearchPathsFor(QStringLiteral("/opt/App/Contents/MacOS"), QString()),
                 QStringList{QStringLiteral("/opt/App/Contents/lib/orvo-quillmark/plugins")});
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("data/plugins"));
        QCOMPARE(PluginManagerDialog::pluginSearchPathsFor(QStringLiteral("/usr/bin"), user),
                 (QStringList{QStringLiteral("/usr/plugins"), QStringLiteral("/usr/lib/orvo-quillmark/plugins"), user}));
        // Nothing in this test creates the folder, so its presence shows that working out the
        // search paths also makes the user folder.
        QVERIFY(QFileInfo(user).isDir());

        PluginManager::PluginInfo rip, oki, other;
        rip.manifest.id = kRip;
        oki.manifest.id = QStringLiteral("oki");
        oki.manifest.name = QStringLiteral("OKI Printer Profiles");
        oki.manifest.dependencies = {{kRip, QStringLiteral("1.0.0")}};
        other.manifest.id = QStringLiteral("nameless");
        other.manifest.dependencies = {{kRip, QString()}};
        // oki is passed twice but listed once, and a plugin without a name is listed by its id. A
        // dependency counts with or without a version. Further down, an empty id has no
        // dependents, and a disabled plugin no longer counts as one.
        QCOMPARE(PluginManagerDialog::dependentsAmong({rip, oki, other, oki}, kRip),
                 (QStringList{QStringLiteral("OKI Printer Profiles"), QStringLiteral("nameless")}));
        QCOMPARE(PluginManagerDialog::dependentsAmong({rip, oki}, QString()), QStringList());
        oki.state = PluginManager::Disabled;
        QCOMPARE(PluginManagerDialog::dependentsAmong({rip, oki}, kRip), QStringList());
    }

    // Covers the check on whether a path lies inside a folder. It must go by where a path really
    // leads and not by its spelling, and the folder itself does not count as inside.
    void deleteOnlyStrictlyInside()
    {
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("plugins"));
        QDir().mkpath(user + QStringLiteral("/mine"));
        // plugins-old starts with the same letters as plugins, so a plain prefix comparison would
        // wrongly accept it. The link sits inside the folder but leads out of it.
        QDir().mkpath(dir.filePath(QStringLiteral("plugins-old/theirs")));
        QFile::link(dir.filePath(QStringLiteral("plugins-old/theirs")), user + QStringLiteral("/link"));
        QVERIFY(isStrictlyInsideFolder(user + QStringLiteral("/mine"), user));
        QVERIFY(!isStrictlyInsideFolder(user, user));
        // The trailing /. is another spelling of the folder itself. Accepting it for a delete
        // would remove all the user's plugins.
        QVERIFY(!isStrictlyInsideFolder(user + QStringLiteral("/."), user));
        QVERIFY(!isStrictlyInsideFolder(dir.filePath(QStringLiteral("plugins-old")), user));
        QVERIFY(!isStrictlyInsideFolder(user + QStringLiteral("/link"), user));
        QVERIFY(!isStrictlyInsideFolder(user + QStringLiteral("/missing"), user));
    }

    void copySkipsHiddenAndStopsLinkLoops()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("src"));
        writeFile(source + QStringLiteral("/plugin.json"), "{}");
        writeFile(source + QStringLiteral("/.secret"), "x");
        writeFile(source + QStringLiteral("/sub/lib.so"), "y");
        writeFile(source + QStringLiteral("/.git/config"), "z");
        QVERIFY(PluginManagerDialog::copyDirectory(source, dir.filePath(QStringLiteral("out"))));
        // The listing asks for hidden entries as well, so a copied .secret or .git would show up
        // and fail the comparison.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("plugin.json"), QStringLiteral("sub")}));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("out/sub/lib.so"))));

        // sub/back points to the source itself, so following it would descend without end; the
        // copy has to give up and return false.
        QFile::link(source, source + QStringLiteral("/sub/back"));
        QVERIFY(!PluginManagerDialog::copyDirectory(source, dir.filePath(QStringLiteral("loop"))));
    }

    void rowsOverBuildPlugins()
    {
        QTemporaryDir fixtures;
        copyPlugin(QStringLiteral("rip_external"), fixtures.path());
        copyPlugin(QStringLiteral("printer_oki"), fixtures.path());
        // This folder is never created. It adds no rows, but the log must still say that it was
        // scanned and held no plugins.
        const QString missing = fixtures.filePath(QStringLiteral("missing"));
        PluginManagerDialog dialog(nullptr, {fixtures.path(), missing});
        QCOMPARE(dialog.table()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(dialog.table()->item(row, 0)->text(), QStringLiteral("Loaded"));
            QCOMPARE(dialog.table()->item(row, 0)->foreground().color(), QColor(0x2E, 0x7D, 0x32));
            QVERIFY(dialog.table()->item(row, 0)->font().bold());
        }
        const int rip = rowOf(dialog, QStringLiteral("External RIP Bridge"));
        const int oki = rowOf(dialog, QStringLiteral("OKI Printer Profiles"));
        QVERIFY(rip >= 0 && oki >= 0);
        QCOMPARE(dialog.table()->item(oki, 6)->text(), QStringLiteral("com.orvo.plugins.rip.external >= 1.0.0"));
        QCOMPARE(dialog.table()->item(rip, 7)->text(), fixtures.filePath(QStringLiteral("rip_external")));
        const QList<QAction *> ripMenu = menuOf(dialog, rip);
        QCOMPARE(ripMenu[0]->text(), QStringLiteral("Disable"));
        // The OKI printer plugin is loaded from the same folder and needs the RIP bridge, so
        // Disable is greyed out and its tooltip names the dependent. Nothing here needs the OKI
        // plugin itself, so its own toggle stays enabled.
        QVERIFY(!ripMenu[0]->isEnabled());
        QCOMPARE(ripMenu[0]->toolTip(), QStringLiteral("Required by: OKI Printer Profiles"));
        QVERIFY(ripMenu[1]->isEnabled());
        QVERIFY(ripMenu[2]->isEnabled());
        // Deleting is tied to the user plugins folder, and this fixture folder is not it.
        QVERIFY(!ripMenu[3]->isEnabled());
        QCOMPARE(ripMenu[3]->toolTip(), QStringLiteral("Only user-installed plugins can be deleted"));
        QVERIFY(menuOf(dialog, oki)[0]->isEnabled());
        auto *button = qobject_cast<QToolButton *>(dialog.table()->cellWidget(oki, 8));
        QCOMPARE(button->property("pluginId").toString(), QStringLiteral("com.orvo.plugins.printer.oki"));
        QCOMPARE(button->property("disabled").toBool(), false);

        QVERIFY(logHas(dialog, QStringLiteral("Scanning ") + missing));
        QVERIFY(logHas(dialog, QStringLiteral("No plugins found in ") + missing));

        // Created before the triggers so that it catches the addresses: the second action opens
        // the plugin's folder, the third its plugin.json.
        RecordingOpener opener;
        menuOf(dialog, rip)[1]->trigger();
        menuOf(dialog, rip)[2]->trigger();
        QCOMPARE(opener.urls.size(), 2);
        QCOMPARE(opener.urls[0], QUrl::fromLocalFile(fixtures.filePath(QStringLiteral("rip_external"))));
        QCOMPARE(opener.urls[1], QUrl::fromLocalFile(fixtures.filePath(QStringLiteral("rip_external/plugin.json"))));
        dialog.grab().save(QStringLiteral("plugin-manager.png"));
    }

    // At the initial size every column begins inside the table, so the
    // Actions buttons show; each carries its plugin's name, and the row's
    // actions also open as the table's context menu, from the keyboard too.
    void actionsReachableAtInitialSize()
    {
        // The long path fills the directory column, which comes just before the Actions column and
        // could push it out of sight.
        QTemporaryDir root;
        const QString folder =
            root.filePath(QStringLiteral("a-deep-folder/with-a-long-name/where-plugins-are-kept/for-this-workstation"));
        for (const char *name : {"rip_external", "printer_oki", "calibration_oki"})
            copyPlugin(QString::fromLatin1(name), folder);
        PluginManagerDialog dialog(nullptr, {folder});
        dialog.show();
        // Column positions and button visibility mean little until the window is on screen with
        // its real size.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget *table = dialog.table();
        QCOMPARE(table->rowCount(), 3);
        // The position is measured in the viewport, so it already includes scrolling. At least 40
        // pixels of the Actions column must fit to the right of it.
        const int actionsLeft = table->horizontalHeader()->sectionViewportPosition(8);
        QVERIFY2(actionsLeft >= 0 && actionsLeft + 40 < table->viewport()->width(),
                 qPrintable(QString::number(actionsLeft)));
        for (int row = 0; row < 3; ++row) {
            auto *button = qobject_cast<QToolButton *>(table->cellWidget(row, 8));
            QVERIFY(button->isVisible());
            QCOMPARE(button->accessibleName(), QStringLiteral("Actions for ") + table->item(row, 1)->text());
        }

        const int oki = rowOf(dialog, QStringLiteral("OKI Printer Profiles"));
        auto *okiMenu = qobject_cast<QToolButton *>(table->cellWidget(oki, 8))->menu();
        table->setFocus();
        table->setCurrentCell(oki, 1);
        // The event's position, 1,1, is not taken from the OKI row, so the menu has to come from
        // the current cell set just before.
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(1, 1), table->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(table, &fromKeyboard);
        // Retried for a while, as the popup may appear after sendEvent has returned.
        QTRY_COMPARE(QApplication::activePopupWidget(), okiMenu);
        // Closed before the next step, or this menu would still be the active popup when the mouse
        // case is checked.
        okiMenu->close();

        const int rip = rowOf(dialog, QStringLiteral("External RIP Bridge"));
        // The current cell is still on the OKI row, so opening the RIP bridge's menu proves that a
        // mouse event goes by the point clicked. Its coordinates are relative to the viewport,
        // which is therefore the receiver.
        const QPoint onRip = table->visualRect(table->model()->index(rip, 2)).center();
        QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, onRip, table->viewport()->mapToGlobal(onRip));
        QCoreApplication::sendEvent(table->viewport(), &fromMouse);
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     qobject_cast<QToolButton *>(table->cellWidget(rip, 8))->menu());
        QApplication::activePopupWidget()->close();
    }

    // With the RIP bridge in the first folder and its dependent in the second, Disable is still
    // offered on the row. The dependency has to be checked again when the action is used: it must
    // log the refusal and write no marker.
    void dependentInLaterFolderBlocksOnUse()
    {
        QTemporaryDir first, second;
        const QString ripPath = copyPlugin(QStringLiteral("rip_external"), first.path());
        const QString okiPath = copyPlugin(QStringLiteral("printer_oki"), second.path());
        {
            PluginManagerDialog dialog(nullptr, {first.path(), second.path()});
            const QList<QAction *> menu = menuOf(dialog, rowOf(dialog, QStringLiteral("External RIP Bridge")));
            QVERIFY(menu[0]->isEnabled());
            menu[0]->trigger();
            QVERIFY(logHas(dialog, QStringLiteral("Cannot disable 'com.orvo.plugins.rip.external': required by OKI Printer Profiles")));
            QVERIFY(!QFile::exists(ripPath + QStringLiteral("/.disabled")));
        }
        // A disabled dependent blocks nothing.
        writeFile(okiPath + QStringLiteral("/.disabled"), "");
        // The folders are swapped so that the dependent is scanned first. Because it is disabled,
        // it must neither grey out the action nor stop it when triggered.
        PluginManagerDialog dialog(nullptr, {second.path(), first.path()});
        const int oki = rowOf(dialog, QStringLiteral("OKI Printer Profiles"));
        QCOMPARE(dialog.table()->item(oki, 0)->text(), QStringLiteral("Disabled"));
        QCOMPARE(menuOf(dialog, oki)[0]->text(), QStringLiteral("Enable"));
        const QList<QAction *> menu = menuOf(dialog, rowOf(dialog, QStringLiteral("External RIP Bridge")));
        QVERIFY(menu[0]->isEnabled());
        menu[0]->trigger();
        QVERIFY(QFile::exists(ripPath + QStringLiteral("/.disabled")));
        QCOMPARE(dialog.table()->item(rowOf(dialog, QStringLiteral("External RIP Bridge")), 0)->text(), QStringLiteral("Disabled"));
    }

    void disableEnableAndDeleteUserPlugin()
    {
        const QString user = userPlugins();
        const QString path = copyPlugin(QStringLiteral("calibration_oki"), user);
        // The manager resolves dependencies within one folder.
        copyPlugin(QStringLiteral("rip_external"), user);
        copyPlugin(QStringLiteral("printer_oki"), user);
        RecordingPrompter prompter;
        PluginManagerDialog dialog(nullptr, {user});
        // Looks the row up at each use, because toggling and deleting refill the table and can
        // move or remove it.
        const auto cal = [&dialog] { return rowOf(dialog, QStringLiteral("OKI Calibration Tool")); };
        QCOMPARE(dialog.table()->rowCount(), 3);
        QVERIFY(menuOf(dialog, cal())[3]->isEnabled());
        menuOf(dialog, cal())[0]->trigger();
        QVERIFY(QFile::exists(path + QStringLiteral("/.disabled")));
        QCOMPARE(dialog.table()->item(cal(), 0)->text(), QStringLiteral("Disabled"));
        QCOMPARE(dialog.table()->item(cal(), 0)->foreground().color(), QColor(0x75, 0x75, 0x75));
        QVERIFY(logHas(dialog, QStringLiteral("Disabled plugin at ") + path));
        menuOf(dialog, cal())[0]->trigger();
        QVERIFY(!QFile::exists(path + QStringLiteral("/.disabled")));
        // The dialog's log is given as the failure text, since it is likely to say why the plugin
        // did not load again.
        QVERIFY2(dialog.table()->item(cal(), 0)->text() == QStringLiteral("Loaded"), qPrintable(dialog.logView()->toPlainText()));

        menuOf(dialog, cal())[3]->trigger(); // answered No by default
        QVERIFY(QFileInfo(path).isDir());
        // The delete question is the first message recorded, which also shows that disabling and
        // enabling asked nothing.
        QCOMPARE(prompter.callsOf(QStringLiteral("message")).value(0).text,
                 QStringLiteral("Are you sure you want to permanently delete \"OKI Calibration Tool\"?\n\nDirectory: ")
                     + path);
        prompter.answerButton(QMessageBox::Yes);
        menuOf(dialog, cal())[3]->trigger();
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(dialog.table()->rowCount(), 2);
        QVERIFY(logHas(dialog, QStringLiteral("Deleted plugin 'OKI Calibration Tool' from ") + path));
    }

    // Walks installPlugin through its outcomes on one dialog: no manifest, a fresh copy, a
    // declined and an accepted overwrite, a failed copy and an overlapping folder. The steps build
    // on each other, so their order matters.
    void install()
    {
        QTemporaryDir sources;
        const QString user = userPlugins();
        // The manager resolves dependencies within one folder.
        copyPlugin(QStringLiteral("rip_external"), user);
        copyPlugin(QStringLiteral("printer_oki"), user);
        RecordingPrompter prompter;
        PluginManagerDialog dialog(nullptr, {user});
        const auto cal = [&dialog] { return rowOf(dialog, QStringLiteral("OKI Calibration Tool")); };

        // No manifest.
        QDir().mkpath(sources.filePath(QStringLiteral("empty")));
        prompter.answerPath(sources.filePath(QStringLiteral("empty")));
        dialog.installPlugin();
        QCOMPARE(prompter.callsOf(QStringLiteral("existingDirectory")).value(0).title,
                 QStringLiteral("Select Plugin Directory"));
        // calls.last() is the latest prompt of any kind, so the warning was the last thing shown
        // and nothing was asked after it.
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.last().text, QStringLiteral("The selected directory does not contain a plugin.json manifest."));

        // A fresh install copies all but hidden files.
        const QString source = copyPlugin(QStringLiteral("calibration_oki"), sources.path());
        writeFile(source + QStringLiteral("/.hidden"), "h");
        prompter.answerPath(source);
        dialog.installPlugin();
        const QString target = QDir(user).filePath(QStringLiteral("calibration_oki"));
        QVERIFY(QFile::exists(target + QStringLiteral("/plugin.json")));
        QVERIFY(!QFile::exists(target + QStringLiteral("/.hidden")));
        QCOMPARE(dialog.table()->rowCount(), 3);
        QCOMPARE(dialog.table()->item(cal(), 0)->text(), QStringLiteral("Loaded"));
        QVERIFY(logHas(dialog, QStringLiteral("Installed plugin from %1 → %2").arg(source, target)));
        // Hidden entries are listed too, so a temporary folder left over from the copy would show
        // up here.
        QCOMPARE(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("calibration_oki"), QStringLiteral("printer_oki"), QStringLiteral("rip_external")}));

        // Same name: No keeps the old one, Yes replaces it.
        writeFile(target + QStringLiteral("/old-marker"), "o");
        // No button answer is queued, so the question gets its default No. The old-marker file
        // exists only in the installed copy: while it is there, the folder has not been replaced.
        prompter.answerPath(source);
        dialog.installPlugin();
        QCOMPARE(prompter.calls.last().text,
                 QStringLiteral("A plugin named \"calibration_oki\" already exists in the user plugins folder.\n\nOverwrite it?"));
        QVERIFY(QFile::exists(target + QStringLiteral("/old-marker")));
        prompter.answerPath(source);
        prompter.answerButton(QMessageBox::Yes);
        dialog.installPlugin();
        // The marker has gone, so overwriting replaces the folder and does not merge new files
        // into the old one.
        QVERIFY(!QFile::exists(target + QStringLiteral("/old-marker")));
        QVERIFY(QFile::exists(target + QStringLiteral("/plugin.json")));

        // A copy that fails keeps the installed plugin whole.
        writeFile(target + QStringLiteral("/old-marker"), "o");
        // The link back to the source makes copyDirectory fail part way. The installed plugin must
        // survive that, so it may not be given up before the new copy is complete.
        QVERIFY(QFile::link(source, source + QStringLiteral("/loop")));
        prompter.answerPath(source);
        prompter.answerButton(QMessageBox::Yes);
        const int before = prompter.calls.size();
        dialog.installPlugin();
        QFile::remove(source + QStringLiteral("/loop"));
        // Three new calls: the folder prompt, the overwrite question and the error box.
        QCOMPARE(prompter.calls.size(), before + 3);
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Critical);
        QCOMPARE(prompter.calls.last().text,
                 QStringLiteral("Could not copy the plugin directory.\nCheck write permissions on:\n") + user);
        QVERIFY(logHas(dialog, QStringLiteral("Failed to copy plugin from %1 to %2").arg(source, target)));
        QVERIFY(QFile::exists(target + QStringLiteral("/old-marker")));
        QCOMPARE(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("calibration_oki"), QStringLiteral("printer_oki"), QStringLiteral("rip_external")}));

        // The user plugins folder itself, a folder inside it, or one holding it.
        for (const QString &chosen : {user, target, QFileInfo(user).path()}) {
            // The manifest gets each folder past the plugin.json check, so that the overlap is
            // what stops it. Copying a folder into itself, or one that holds the target, would
            // have the copy read its own output.
            writeFile(chosen + QStringLiteral("/plugin.json"), "{}");
            prompter.answerPath(chosen);
            dialog.installPlugin();
            QCOMPARE(prompter.calls.last().title, QStringLiteral("Install Plugin"));
            QCOMPARE(prompter.calls.last().text, QStringLiteral("The selected directory overlaps the user plugins folder."));
        }
        QVERIFY(QFile::exists(target + QStringLiteral("/old-marker")));
    }

    void openPluginsFolder()
    {
        RecordingOpener opener;
        PluginManagerDialog dialog(nullptr, {QStringLiteral("/nonexistent-folder")});
        dialog.openPluginsFolder();
        QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(userPlugins())});
        // init removed this folder, so finding it shows that it was made again, which a file
        // manager needs in order to open it.
        QVERIFY(QFileInfo(userPlugins()).isDir());
    }
};

ORVO_TEST_MAIN(TestPluginManagerDialog)
#include "tst_plugin_manager_dialog.moc"
