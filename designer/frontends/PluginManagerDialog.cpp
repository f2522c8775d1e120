/*
 * Fills a table with the plugins found in the search folders and lets the user enable, disable,
 * install or delete them. refresh() drives it: it replaces the plugin manager, scans and loads
 * folder by folder, keeps the results in mEntries and adds a row with an actions menu for each
 * entry. A successful change on disk ends in refreshKeeping(), so the table is rebuilt, not
 * patched. The dialog's own messages and those sent to the plugin context's logger share one log
 * view.
 */
#include "frontends/PluginManagerDialog.h"

#include "frontends/ToolLogView.h"
#include "plugins-api/AtomicFiles.h"
#include "services/ColumnFit.h"
#include "services/Opener.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "services/UsersRoles.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using orvo::plugins::PluginManager;

namespace vestra {

namespace {

// Compares text only, so callers pass canonical paths when links or ".." could matter.
bool sameOrInside(const QString &path, const QString &folder)
{
    if (path == folder)
        return true;
    // The slash keeps a sibling with the same beginning out: "/a/plugins-old" does not start with
    // "/a/plugins/", while "/a/plugins/x" does. A root folder already ends in a slash and gets no
    // second one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

// Stops at the first failure and leaves whatever was copied so far in the target. installPlugin()
// therefore copies into a temporary folder, which is discarded when this returns false.
bool copyDirectoryGuarded(const QString &source, const QString &target)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir())
        return false;
    if (!QDir().mkpath(target))
        return false;
    // The resolved path of the folder being read is what a link's target is compared with; the
    // unresolved one could hide that a link leads upwards.
    const QString here = sourceInfo.canonicalFilePath();
    // Without QDir::Hidden in the filter, names starting with a dot are left out on Unix systems.
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString destination = QDir(target).filePath(entry.fileName());
        if (entry.isDir()) {
            // A link back to this folder or one above it would never end.
            if (entry.isSymLink() && sameOrInside(here, entry.canonicalFilePath()))
                return false;
            // The recursion gets the unresolved path, so a linked folder is copied as a real
            // folder under the link's name.
            if (!copyDirectoryGuarded(entry.filePath(), destination))
                return false;
        } else if (orvo::files::copyFileThroughTemporary(entry.filePath(), destination, false)
                   != orvo::files::WriteResult::Ok) {
            // A link to a device or FIFO is refused, never read.
            return false;
        }
    }
    return true;
}

} // namespace

// canonicalFilePath() returns an empty text for a path that does not exist, so the empty checks
// must come before the comparison. The folder itself is turned down too: deletePlugin() relies on
// this to keep the whole user plugins folder from being removed.
bool isStrictlyInsideFolder(const QString &path, const QString &folder)
{
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalPath.isEmpty() || canonicalFolder.isEmpty() || canonicalPath == canonicalFolder)
        return false;
    return sameOrInside(canonicalPath, canonicalFolder);
}

// The three level prefixes are padded to six characters, so the messages line up in a fixed-width
// font.
void PluginManagerDialog::DialogLogger::info(const QString &message)
{
    mDialog->log(QStringLiteral("INFO  ") + message);
}

void PluginManagerDialog::DialogLogger::warning(const QString &message)
{
    mDialog->log(QStringLiteral("WARN  ") + message);
}

void PluginManagerDialog::DialogLogger::error(const QString &message)
{
    mDialog->log(QStringLiteral("ERROR ") + message);
}

// The order of construction matters at the end: refresh() writes to the table and the log view and
// builds a manager from mContext, which in turn holds mLogger, so all of these must exist before
// it is called.
PluginManagerDialog::PluginManagerDialog(QWidget *parent, const QStringList &searchPaths)
    : QDialog(parent)
    , mSearchPathsOverride(searchPaths)
{
    setWindowTitle(tr("Plugin Manager"));
    resizeWithinScreen(this, QSize(1000, 580));

    auto *top = new QHBoxLayout;
    auto *install = new QPushButton(tr("Install Plugin…"), this);
    install->setToolTip(tr("Install a plugin from a local directory"));
    connect(install, &QPushButton::clicked, this, &PluginManagerDialog::installPlugin);
    auto *openFolder = new QPushButton(tr("Open Plugins Folder"), this);
    openFolder->setToolTip(tr("Open the user plugins directory in Finder"));
    connect(openFolder, &QPushButton::clicked, this, &PluginManagerDialog::openPluginsFolder);
    top->addWidget(install);
    top->addWidget(openFolder);
    top->addStretch();

    // The column numbers are fixed here and used as literals elsewhere: addPluginRow() puts the
    // actions button in column 8 and eventFilter() looks for it there. A new column before it
    // means changing both.
    mTable = new QTableWidget(0, 9, this);
    mTable->setAccessibleName(tr("Plugins"));
    mTable->setHorizontalHeaderLabels({tr("State"), tr("Plugin"), tr("Type"), tr("Version"), tr("Vendor"),
                                       tr("Capabilities"), tr("Dependencies"), tr("Path"), tr("Actions")});
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->verticalHeader()->hide();
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setAlternatingRowColors(true);
    // A context menu request can arrive at the table (keyboard focus) or at its viewport (mouse),
    // so both are watched.
    mTable->installEventFilter(this);
    mTable->viewport()->installEventFilter(this);

    mLogView = new ToolLogView(this);
    mLogView->setReadOnly(true);
    mLogView->setAccessibleName(tr("Log"));
    mLogView->setMinimumHeight(100);
    mLogView->setMaximumHeight(130);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole keeps the dialog open when the button is clicked.
    QPushButton *refreshButton = buttons->addButton(tr("Refresh"), QDialogButtonBox::ActionRole);
    connect(refreshButton, &QPushButton::clicked, this, &PluginManagerDialog::refresh);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mTable);
    layout->addWidget(mLogView);
    layout->addWidget(buttons);

    mLogger = std::make_unique<DialogLogger>(this);
    mContext = std::make_unique<DialogPluginContext>(mLogger.get());
    refresh();
}

// Entries go first and the manager second, as in refresh(). Doing it here means that the logger,
// the context and the log view still exist if the manager logs while it is torn down.
PluginManagerDialog::~PluginManagerDialog()
{
    mEntries.clear();
    mManager.reset();
}

// The switch has no default, so a compiler can point out a state added later; a value outside the
// enumeration falls through to the last line.
QString PluginManagerDialog::stateText(State state)
{
    switch (state) {
    case PluginManager::Discovered: return tr("Discovered");
    case PluginManager::Incompatible: return tr("Incompatible");
    case PluginManager::Disabled: return tr("Disabled");
    case PluginManager::MissingDependency: return tr("Missing dependency");
    case PluginManager::MissingBinary: return tr("Missing binary");
    case PluginManager::LoadFailed: return tr("Load failed");
    case PluginManager::Loaded: return tr("Loaded");
    }
    return tr("Unknown");
}

// The four states that keep a plugin from working share one red. An unlisted state gives an
// invalid colour, which addPluginRow() takes as "keep the table's normal text colour".
QColor PluginManagerDialog::stateColor(State state)
{
    switch (state) {
    case PluginManager::Discovered: return QColor(21, 101, 192);
    case PluginManager::Disabled: return QColor(117, 117, 117);
    case PluginManager::Loaded: return QColor(46, 125, 50);
    case PluginManager::Incompatible:
    case PluginManager::MissingDependency:
    case PluginManager::MissingBinary:
    case PluginManager::LoadFailed: return QColor(198, 40, 40);
    }
    return QColor();
}

// An entry a with minimum version 1.2 and an entry b without one become "a >= 1.2, b".
QString PluginManagerDialog::dependenciesText(const QList<orvo::plugins::PluginDependency> &dependencies)
{
    QStringList parts;
    for (const orvo::plugins::PluginDependency &dependency : dependencies)
        parts << (dependency.minVersion.isEmpty() ? dependency.id
                                                  : QStringLiteral("%1 >= %2").arg(dependency.id, dependency.minVersion));
    return parts.join(QStringLiteral(", "));
}

// Works from the parent of the program folder: "/opt/app/bin" gives "/opt/app/plugins" and
// "/opt/app/lib/orvo-quillmark/plugins", followed by the user folder. The order counts, because
// refresh() scans and loads in it.
QStringList PluginManagerDialog::pluginSearchPathsFor(const QString &programDir, const QString &userPluginsPath)
{
    QStringList paths;
    const QString program = QDir::cleanPath(QDir(programDir).absolutePath());
    // A program folder that is the root has no parent to look in, so only the user folder is left.
    if (!QDir(program).isRoot()) {
        const QDir parent(QFileInfo(program).path());
        // Inside a macOS bundle the program sits in "Contents/MacOS"; there the parent is
        // "Contents" and its "plugins" folder is not searched, only the one below "lib".
        if (parent.dirName() != QLatin1String("Contents"))
            paths << parent.filePath(QStringLiteral("plugins"));
        paths << parent.filePath(QStringLiteral("lib/orvo-quillmark/plugins"));
    }
    if (!userPluginsPath.isEmpty()) {
        // Asking for the paths also creates the user folder, so a first scan finds an empty folder
        // and not a missing one.
        QDir().mkpath(userPluginsPath);
        paths << userPluginsPath;
    }
    // Keeps the first occurrence, so a user folder equal to a program folder is scanned once, in
    // the earlier place.
    paths.removeDuplicates();
    return paths;
}

QStringList PluginManagerDialog::pluginSearchPaths() const
{
    if (!mSearchPathsOverride.isEmpty())
        return mSearchPathsOverride;
    return pluginSearchPathsFor(QCoreApplication::applicationDirPath(), userPluginsPath());
}

// The location follows the application and organization names set on QCoreApplication; changing
// either moves the user plugins folder.
QString PluginManagerDialog::userPluginsPath() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("plugins"));
}

QStringList PluginManagerDialog::dependentsAmong(const QList<PluginInfo> &entries, const QString &id)
{
    QStringList names;
    // An empty id could only match dependencies that have no id themselves, so nothing is said to
    // depend on it.
    if (id.isEmpty())
        return names;
    for (const PluginInfo &entry : entries) {
        // Only Disabled is left out. An entry that failed to load or lacks a binary still counts
        // as a dependent and so still blocks disabling. Minimum versions are not compared.
        if (entry.state == PluginManager::Disabled || entry.manifest.id == id)
            continue;
        for (const orvo::plugins::PluginDependency &dependency : entry.manifest.dependencies) {
            if (dependency.id == id) {
                names << (entry.manifest.name.isEmpty() ? entry.manifest.id : entry.manifest.name);
                break;
            }
        }
    }
    // The inner break lists an entry once even if it names the dependency twice; this call merges
    // different entries that carry the same name, such as two copies in two folders.
    names.removeDuplicates();
    return names;
}

QStringList PluginManagerDialog::dependentsForPlugin(const QString &id) const
{
    return dependentsAmong(mEntries, id);
}

PluginRowActions PluginManagerDialog::rowActions(const PluginInfo &entry, const QString &rowPath,
                                                 const QStringList &dependents, const QString &userPluginsPath)
{
    PluginRowActions actions;
    const bool disabled = entry.state == PluginManager::Disabled;
    actions.toggleText = disabled ? tr("Enable") : tr("Disable");
    actions.toggleEnabled = !entry.directory.path().isEmpty();
    // Dependents block disabling only; a disabled plugin can be enabled whatever depends on it.
    if (!disabled && !dependents.isEmpty()) {
        actions.toggleEnabled = false;
        actions.toggleToolTip = tr("Required by: %1").arg(dependents.join(QStringLiteral(", ")));
    }
    actions.showEnabled = !rowPath.isEmpty() && QFileInfo(rowPath).isDir();
    actions.editEnabled = !rowPath.isEmpty() && QFileInfo::exists(QDir(rowPath).filePath(QStringLiteral("plugin.json")));
    // Goes by the resolved location, so a row in the user folder that is a link to a folder
    // elsewhere gets no delete action.
    actions.deleteEnabled = !rowPath.isEmpty() && isStrictlyInsideFolder(rowPath, userPluginsPath);
    if (!actions.deleteEnabled)
        actions.deleteToolTip = tr("Only user-installed plugins can be deleted");
    return actions;
}

// Overlap is refused in both directions. A source inside the user folder would be copied next to
// or onto itself, and a source that contains the user folder would receive its own copy.
QString PluginManagerDialog::installRefusal(const QString &source, const QString &userPluginsPath)
{
    const QFileInfo sourceInfo(source);
    const QString canonicalSource = sourceInfo.canonicalFilePath();
    const QString canonicalUser = QFileInfo(userPluginsPath).canonicalFilePath();
    // The installed folder takes its name from the source, so a source without a name, such as the
    // root, is refused with the same text.
    const bool noName = QDir(canonicalSource.isEmpty() ? source : canonicalSource).dirName().isEmpty()
                        || QDir(canonicalSource).isRoot();
    // An empty canonical path means that the folder does not exist, and then the overlap test is
    // skipped. installPlugin() creates the user folder beforehand so that the test takes place.
    if (noName || (!canonicalUser.isEmpty() && !canonicalSource.isEmpty()
                   && (sameOrInside(canonicalSource, canonicalUser) || sameOrInside(canonicalUser, canonicalSource))))
        return tr("The selected directory overlaps the user plugins folder.");
    return QString();
}

bool PluginManagerDialog::copyDirectory(const QString &source, const QString &target)
{
    return copyDirectoryGuarded(source, target);
}

void PluginManagerDialog::log(const QString &message)
{
    mLogView->appendMessage(message);
}

// Rebuilds everything from disk, so row selection and earlier log lines are lost. Callers with
// something to report use refreshKeeping().
void PluginManagerDialog::refresh()
{
    mTable->setRowCount(0);
    mLogView->clear();
    mEntries.clear();
    // The new manager is in place before the old one is destroyed, and the old entries are gone by
    // then. As the log was cleared earlier, lines the old manager writes on its way out stay
    // visible.
    std::unique_ptr<PluginManager> fresh = std::make_unique<PluginManager>(mContext.get());
    std::swap(fresh, mManager);
    fresh.reset();

    for (const QString &folder : pluginSearchPaths()) {
        log(tr("Scanning %1").arg(folder));
        QList<PluginInfo> found = mManager->scanDirectory(QDir(folder));
        if (found.isEmpty())
            log(tr("No plugins found in %1").arg(folder));
        // mEntries takes the list after loading and before the rows are added, because
        // addPluginRow() searches mEntries for dependents. Entries of folders further down the
        // search order are not in it yet.
        mManager->loadPlugins(found);
        mEntries.append(found);
        for (const PluginInfo &entry : std::as_const(found))
            addPluginRow(entry, folder);
    }
    fitColumnsToView(mTable);
    mTable->horizontalHeader()->setStretchLastSection(true);
}

void PluginManagerDialog::refreshKeeping(const QString &line)
{
    // The refresh clears the log; the line that led to it stays visible.
    refresh();
    log(line);
}

// fallbackPath is the scanned folder, shown when the entry carries no directory path of its own.
// If that is the user plugins folder, rowActions() still denies deletion, since a folder does not
// lie strictly inside itself.
void PluginManagerDialog::addPluginRow(const PluginInfo &entry, const QString &fallbackPath)
{
    const int row = mTable->rowCount();
    mTable->insertRow(row);
    const QString entryPath = entry.directory.path().isEmpty() ? QString() : entry.directory.absolutePath();
    const QString path = entryPath.isEmpty() ? fallbackPath : entryPath;

    auto *state = new QTableWidgetItem(stateText(entry.state));
    QFont bold = state->font();
    bold.setBold(true);
    state->setFont(bold);
    const QColor colour = stateColor(entry.state);
    if (colour.isValid())
        state->setForeground(QBrush(colour));
    mTable->setItem(row, 0, state);
    mTable->setItem(row, 1, new QTableWidgetItem(entry.manifest.name));
    mTable->setItem(row, 2, new QTableWidgetItem(entry.manifest.type));
    mTable->setItem(row, 3, new QTableWidgetItem(entry.manifest.version));
    mTable->setItem(row, 4, new QTableWidgetItem(entry.manifest.vendor));
    mTable->setItem(row, 5, new QTableWidgetItem(entry.manifest.capabilities.join(QStringLiteral(", "))));
    mTable->setItem(row, 6, new QTableWidgetItem(dependenciesText(entry.manifest.dependencies)));
    mTable->setItem(row, 7, new QTableWidgetItem(path));

    const bool disabled = entry.state == PluginManager::Disabled;
    auto *button = new QToolButton(mTable);
    button->setText(tr("Actions ▾"));
    button->setAccessibleName(
        tr("Actions for %1").arg(entry.manifest.name.isEmpty() ? entry.manifest.id : entry.manifest.name));
    button->setPopupMode(QToolButton::InstantPopup);
    // toggleFromButton() reads these properties back on a click. They are a snapshot from this
    // refresh and hold because each successful change rebuilds the rows.
    button->setProperty("pluginId", entry.manifest.id);
    button->setProperty("pluginPath", path);
    button->setProperty("disabled", disabled);

    const PluginRowActions actions = rowActions(entry, path, dependentsForPlugin(entry.manifest.id), userPluginsPath());
    auto *menu = new QMenu(button);
    QAction *toggle = menu->addAction(actions.toggleText);
    toggle->setEnabled(actions.toggleEnabled);
    toggle->setToolTip(actions.toggleToolTip);
    connect(toggle, &QAction::triggered, this, [this, button] { toggleFromButton(button); });
    menu->addSeparator();
    QAction *show = menu->addAction(tr("Show in Finder"));
    show->setEnabled(actions.showEnabled);
    // The lambdas hold their own copies of path and entry, since the parameters are gone by the
    // time an action is triggered.
    connect(show, &QAction::triggered, this, [path] { opener().openUrl(QUrl::fromLocalFile(path)); });
    QAction *edit = menu->addAction(tr("Edit manifest (plugin.json)"));
    edit->setEnabled(actions.editEnabled);
    connect(edit, &QAction::triggered, this,
            [path] { opener().openUrl(QUrl::fromLocalFile(QDir(path).filePath(QStringLiteral("plugin.json")))); });
    menu->addSeparator();
    QAction *remove = menu->addAction(tr("Delete Plugin…"));
    remove->setEnabled(actions.deleteEnabled);
    if (!actions.deleteToolTip.isEmpty())
        remove->setToolTip(actions.deleteToolTip);
    connect(remove, &QAction::triggered, this, [this, path, entry] { deletePlugin(path, entry); });
    // QMenu hides action tool tips by default; without this the reasons for a disabled Disable or
    // Delete would not show.
    menu->setToolTipsVisible(true);
    button->setMenu(menu);
    mTable->setCellWidget(row, 8, button);

    // Errors are logged with the plugin id in front; an entry without an id, for instance from an
    // unreadable manifest, logs the bare error.
    if (!entry.error.isEmpty())
        log(entry.manifest.id.isEmpty() ? entry.error : entry.manifest.id + QStringLiteral(": ") + entry.error);
}

// Returns true for each context menu request on the table, even when no row is hit, so the table
// itself does not handle it further.
bool PluginManagerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || (watched != mTable && watched != mTable->viewport()))
        return QDialog::eventFilter(watched, event);
    auto *request = static_cast<QContextMenuEvent *>(event);
    int row = mTable->currentRow();
    QPoint where;
    if (request->reason() == QContextMenuEvent::Mouse) {
        // Going through global coordinates gives a viewport position whichever of the two watched
        // widgets got the event. Below the last row rowAt() returns -1, cellWidget() then finds
        // nothing and no menu opens.
        const QPoint pos = mTable->viewport()->mapFromGlobal(request->globalPos());
        row = mTable->rowAt(pos.y());
        where = request->globalPos();
    } else {
        // A keyboard request has no useful mouse position, so the menu opens under the row's
        // actions cell.
        const QRect cell = mTable->visualRect(mTable->model()->index(row, 8));
        where = mTable->viewport()->mapToGlobal(cell.bottomLeft());
    }
    auto *button = qobject_cast<QToolButton *>(mTable->cellWidget(row, 8));
    if (button && button->menu())
        button->menu()->popup(where);
    return true;
}

void PluginManagerDialog::toggleFromButton(QToolButton *button)
{
    const QString path = button->property("pluginPath").toString();
    const QString id = button->property("pluginId").toString();
    const bool disabled = button->property("disabled").toBool();
    if (!disabled) {
        // Asked again although the menu item may already be disabled: the item was set up while
        // later folders were still unscanned, and a dependent found there is known only now.
        const QStringList dependents = dependentsForPlugin(id);
        if (!dependents.isEmpty()) {
            log(tr("Cannot disable '%1': required by %2").arg(id, dependents.join(QStringLiteral(", "))));
            return;
        }
    }
    if (setPluginDisabled(path, !disabled))
        refreshKeeping(mPendingLine);
}

// A success line is stored in mPendingLine and not logged, because the caller's refresh would wipe
// it at once. A failure is logged directly, as no refresh follows.
bool PluginManagerDialog::setPluginDisabled(const QString &path, bool disabled)
{
    if (path.isEmpty())
        return false;
    QString error;
    const bool ok = PluginManager::setPluginDisabled(path, disabled, error);
    if (ok)
        mPendingLine = (disabled ? tr("Disabled plugin at %1") : tr("Enabled plugin at %1")).arg(path);
    else if (!error.isEmpty())
        log(error);
    else
        log((disabled ? tr("Could not disable plugin at %1") : tr("Could not enable plugin at %1")).arg(path));
    return ok;
}

// The row's delete action was enabled at the last refresh and the folder may have changed since,
// so its location is checked again after the question. A failed check and a failed removal end in
// the same log line, without a refresh. No is the default answer.
void PluginManagerDialog::deletePlugin(const QString &path, const PluginInfo &entry)
{
    const QString name = entry.manifest.name.isEmpty() ? entry.manifest.id : entry.manifest.name;
    const QString title = tr("Delete Plugin");
    const QString text = tr("Are you sure you want to permanently delete \"%1\"?").arg(name) + QStringLiteral("\n\n")
                         + tr("Directory: %1").arg(path);
    if (prompter().question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Only a folder strictly inside the user plugins folder is ever removed.
    if (!isStrictlyInsideFolder(path, userPluginsPath()) || !QDir(path).removeRecursively()) {
        log(tr("Failed to delete plugin directory: %1").arg(path));
        return;
    }
    refreshKeeping(tr("Deleted plugin '%1' from %2").arg(name, path));
}

void PluginManagerDialog::installPlugin()
{
    const QString title = tr("Install Plugin");
    const QString source = prompter().existingDirectory(this, tr("Select Plugin Directory"), QDir::homePath());
    if (source.isEmpty())
        return;
    // Tests that the manifest exists, not that it can be read; a broken one shows up as an entry's
    // state or error after the refresh.
    if (!QFileInfo::exists(QDir(source).filePath(QStringLiteral("plugin.json")))) {
        prompter().warning(this, title, tr("The selected directory does not contain a plugin.json manifest."));
        return;
    }
    const QString userFolder = userPluginsPath();
    // Has to come before installRefusal(), which cannot compare against a folder that does not
    // exist.
    QDir().mkpath(userFolder);
    const QString refusal = installRefusal(source, userFolder);
    if (!refusal.isEmpty()) {
        prompter().warning(this, title, refusal);
        return;
    }
    // cleanPath() drops a trailing slash, without which dirName() would be empty for "/a/b/"; with
    // it the name is "b".
    const QString name = QDir(QDir::cleanPath(source)).dirName();
    const QString target = QDir(userFolder).filePath(name);
    if (QFileInfo::exists(target)) {
        const QString text = tr("A plugin named \"%1\" already exists in the user plugins folder.").arg(name)
                             + QStringLiteral("\n\n") + tr("Overwrite it?");
        if (prompter().question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }

    // Copy beside the target under a hidden name (scans skip it), then swap.
    QTemporaryDir staging(QDir(userFolder).filePath(QStringLiteral(".install-XXXXXX")));
    // The copy is complete before the installed version is touched, so a failed copy leaves that
    // version as it was. Staging in the user folder also keeps source and destination of the
    // renames in one directory.
    bool ok = staging.isValid() && copyDirectory(source, staging.path());
    if (ok) {
        // The previous version is moved aside and not deleted, so it can be put back if the second
        // rename fails. The name starts with the staging folder's dot and so stays hidden as well.
        const QString aside = staging.path() + QStringLiteral(".old");
        const bool hadOld = QFileInfo::exists(target);
        if (hadOld && !QDir().rename(target, aside)) {
            ok = false;
        } else if (!QDir().rename(staging.path(), target)) {
            if (hadOld)
                QDir().rename(aside, target);
            ok = false;
        } else {
            // The staging folder now lives under the target name, so there is nothing left for
            // QTemporaryDir to remove. On the failure paths auto-removal stays on and clears the
            // partial copy when the function returns.
            staging.setAutoRemove(false);
            if (hadOld)
                QDir(aside).removeRecursively();
        }
    }
    if (!ok) {
        log(tr("Failed to copy plugin from %1 to %2").arg(source, target));
        prompter().critical(this, title,
                            tr("Could not copy the plugin directory.") + QLatin1Char('\n')
                                + tr("Check write permissions on:") + QLatin1Char('\n') + userFolder);
        return;
    }
    refreshKeeping(tr("Installed plugin from %1 → %2").arg(source, target));
}

// Creates the folder first, so there is something to open before any plugin was installed.
void PluginManagerDialog::openPluginsFolder()
{
    const QString folder = userPluginsPath();
    QDir().mkpath(folder);
    opener().openUrl(QUrl::fromLocalFile(folder));
}

// Without the permission the dialog is not even built, so no folder is scanned and no plugin
// loaded. The dialog lives on the stack, and its manager goes with it when it closes.
void toolsPluginManager(QWidget *mainWindow)
{
    if (!requireActiveOperatorPermission(mainWindow, QStringLiteral("manage-plugins"),
                                         PluginManagerDialog::tr("Plugin Manager")))
        return;
    PluginManagerDialog dialog(mainWindow);
    prompter().exec(&dialog);
}

} // namespace vestra
