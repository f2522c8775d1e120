/*
 * Shows the media, roll, movement and alert tables of one workspace in a dialog and runs the
 * commands that change them. A refresh reads the files once through buildInventoryView and spreads
 * the result over four table models, the status line and the kept diagnostics. The commands that
 * write records prepare the folders first, write JSON, bring the SQLite copy up to date and then
 * refresh. Applying a movement takes its file path from the movement table's last column. The
 * constructor fills no table, so the first refresh must come from outside.
 */
#include "production/MediaInventoryDialog.h"

#include "production/InventoryDatabase.h"
#include "production/InventoryFiles.h"
#include "production/InventoryFormDialogs.h"
#include "production/InventoryText.h"
#include "production/ProductionWorkspace.h"
#include "services/AccessKey.h"
#include "services/Opener.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "services/ServerWorkspace.h"
#include "services/StatusMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace vestra {

// The whole table is swapped inside a model reset, since rows and columns may both change.
// Attached views drop their current row on a reset, so after each refresh a movement must be
// selected again before it can be applied.
void InventoryTableModel::setTable(const InventoryTable &table)
{
    beginResetModel();
    mTable = table;
    endResetModel();
}

// A valid parent means a cell was asked for its children; a flat table has to answer 0 there, or
// views would treat it as a tree.
int InventoryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mTable.rows.size());
}

int InventoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mTable.headers.size());
}

QVariant InventoryTableModel::data(const QModelIndex &index, int role) const
{
    // The row is checked here because at() requires a valid position. The column needs no such
    // check: value() gives an empty string when a row is shorter than the headers.
    if (!index.isValid() || index.row() >= mTable.rows.size())
        return {};
    const QStringList &row = mTable.rows.at(index.row());
    if (role == Qt::DisplayRole)
        return row.value(index.column());
    // The extra roles answer only on the last column, so that column must stay the file column of
    // the movement table. The other tables leave paths and queues empty, and the size checks then
    // make these roles return an invalid QVariant.
    const bool fileCell = index.column() == mTable.headers.size() - 1;
    if (fileCell && role == Qt::UserRole && index.row() < mTable.paths.size())
        return mTable.paths.at(index.row());
    if (fileCell && role == Qt::UserRole + 1 && index.row() < mTable.queues.size())
        return mTable.queues.at(index.row());
    return {};
}

QVariant InventoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return mTable.headers.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Builds the widgets from top to bottom: workspace row, command row, status line, four tables,
// close box. The clock defaults to the current UTC time and can be replaced through setClock
// before a command runs.
MediaInventoryDialog::MediaInventoryDialog(QWidget *parent)
    : QDialog(parent)
    , mClock([] { return QDateTime::currentDateTimeUtc(); })
{
    setObjectName(QStringLiteral("mediaInventoryDialog"));
    setWindowTitle(InventoryText::tr("Media Inventory"));
    resizeWithinScreen(this, QSize(1180, 720));
    auto *layout = new QVBoxLayout(this);

    // Creates a command button, wires it and adds it to the given row. The text arrives
    // untranslated: QT_TRANSLATE_NOOP at the call only marks it for extraction, and inventoryTr
    // looks it up here, so both must use the same context. Auto-default is switched off because a
    // dialog's push buttons otherwise react to Return, for instance while the workspace path is
    // being typed.
    auto button = [this](QBoxLayout *row, const char *text, const QString &name, auto slot) {
        auto *b = new QPushButton(inventoryTr(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };

    auto *form = new QFormLayout;
    auto *workspaceRow = new QHBoxLayout;
    workspaceRow->setContentsMargins(0, 0, 0, 0);
    mWorkspace = new QLineEdit(defaultServerWorkspace(), this);
    mWorkspace->setObjectName(QStringLiteral("workspaceEdit"));
    workspaceRow->addWidget(mWorkspace, 1);
    button(workspaceRow, QT_TRANSLATE_NOOP("vestra::MainWindow", "Browse..."), QStringLiteral("browseButton"),
           &MediaInventoryDialog::browseWorkspace);
    button(workspaceRow, QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepare Workspace"), QStringLiteral("prepareButton"),
           &MediaInventoryDialog::prepareWorkspace);
    button(workspaceRow, QT_TRANSLATE_NOOP("vestra::MainWindow", "Open Inventory Folder"), QStringLiteral("openFolderButton"),
           &MediaInventoryDialog::openInventoryFolder);
    auto *workspaceLabel = new QLabel(InventoryText::tr("Workspace"), this);
    workspaceLabel->setBuddy(mWorkspace);
    form->addRow(workspaceLabel, workspaceRow);
    layout->addLayout(form);

    auto *commands = new QHBoxLayout;
    commands->setContentsMargins(0, 0, 0, 0);
    button(commands, QT_TRANSLATE_NOOP("vestra::MainWindow", "Refresh"), QStringLiteral("refreshButton"),
           &MediaInventoryDialog::refreshInventoryView);
    button(commands, QT_TRANSLATE_NOOP("vestra::MainWindow", "Add Media"), QStringLiteral("addMediaButton"), &MediaInventoryDialog::addMedia);
    button(commands, QT_TRANSLATE_NOOP("vestra::MainWindow", "Add Roll"), QStringLiteral("addRollButton"), &MediaInventoryDialog::addRoll);
    button(commands, QT_TRANSLATE_NOOP("vestra::MainWindow", "Create Consumption Movement"), QStringLiteral("createMovementButton"),
           &MediaInventoryDialog::createConsumptionMovement);
    button(commands, QT_TRANSLATE_NOOP("vestra::MainWindow", "Apply Selected Movement"), QStringLiteral("applyMovementButton"),
           &MediaInventoryDialog::applySelectedMovement);
    button(commands, QT_TRANSLATE_NOOP("vestra::MainWindow", "Sync SQLite"), QStringLiteral("syncButton"), &MediaInventoryDialog::syncSqlite);
    commands->addStretch(1);
    button(commands, QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy Diagnostic"), QStringLiteral("copyDiagnosticButton"),
           &MediaInventoryDialog::copyDiagnostic);
    layout->addLayout(commands);

    mStatusLine = new QLabel(this);
    mStatusLine->setObjectName(QStringLiteral("statusLine"));
    mStatusLine->setWordWrap(true);
    layout->addWidget(mStatusLine);

    // The dialog owns the models as their parent. The movement view alone is kept by name, because
    // applySelectedMovement needs its current row.
    mMedia = new InventoryTableModel(this);
    mRolls = new InventoryTableModel(this);
    mMovements = new InventoryTableModel(this);
    mAlerts = new InventoryTableModel(this);
    addTable(InventoryText::tr("Media Profiles"), QStringLiteral("mediaTable"), mMedia);
    addTable(InventoryText::tr("Roll Stock"), QStringLiteral("rollTable"), mRolls);
    mMovementView = addTable(InventoryText::tr("Stock Movements"), QStringLiteral("movementTable"), mMovements);
    addTable(InventoryText::tr("Alerts"), QStringLiteral("alertTable"), mAlerts);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->setObjectName(QStringLiteral("closeButtons"));
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

// Appends a caption and a read-only table to the dialog, in call order. It fetches the dialog's
// own layout and casts it, so the constructor has to install a QVBoxLayout before the first call.
// Single selection of whole rows lets a command act on one current row, whichever cell was
// clicked.
QTableView *MediaInventoryDialog::addTable(const QString &caption, const QString &objectName,
                                           InventoryTableModel *model)
{
    auto *label = new QLabel(caption, this);
    QFont bold = label->font();
    bold.setWeight(QFont::Bold);
    label->setFont(bold);
    auto *view = new QTableView(this);
    view->setObjectName(objectName);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    label->setBuddy(view);
    // A table is named by its own name only, not by a buddy label.
    view->setAccessibleName(withoutAccessKey(caption));
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addWidget(label);
    layout->addWidget(view, 1);
    // Collected so that refreshInventoryView can fit the columns of every table.
    mViews << view;
    return view;
}

QString MediaInventoryDialog::workspace() const
{
    return mWorkspace->text().trimmed();
}

QString MediaInventoryDialog::inventoryFolder() const
{
    return inventoryDir(mWorkspace->text());
}

// Does nothing when no reporter is set, which is the case when the main window has no status bar.
// The message stays for 5000 ms.
void MediaInventoryDialog::report(const QString &text)
{
    if (mStatus)
        mStatus(text, 5000);
}

void MediaInventoryDialog::refreshInventoryView()
{
    // One read feeds the tables, the status line and the diagnostics, so they describe the same
    // state of the files.
    const InventoryView view = buildInventoryView(mWorkspace->text());
    mMedia->setTable(view.media);
    mRolls->setTable(view.rolls);
    mMovements->setTable(view.movements);
    mAlerts->setTable(view.alerts);
    // Has to follow setTable, as the widths are measured from the new rows.
    for (QTableView *table : std::as_const(mViews))
        table->resizeColumnsToContents();
    mDiagnostics = view.diagnostics;
    mStatusLine->setText(view.status);
}

void MediaInventoryDialog::browseWorkspace()
{
    const QString start = mWorkspace->text().trimmed().isEmpty() ? QDir::homePath()
                                                                  : mWorkspace->text().trimmed();
    const QString chosen =
        prompter().existingDirectory(this, InventoryText::tr("Select Inventory Workspace"), start);
    // An empty choice means the folder dialog was cancelled; the workspace and the tables then
    // stay as they are.
    if (chosen.isEmpty())
        return;
    mWorkspace->setText(chosen);
    refreshInventoryView();
}

bool MediaInventoryDialog::prepareOrWarn(const QString &title)
{
    // A folder that cannot be made is told by the command's own failure.
    QString refused;
    // Only a refused folder stops the calling command. Any other failure leaves `refused` empty
    // and counts as true here.
    if (prepareInventoryFolders(mWorkspace->text(), &refused) || refused.isEmpty())
        return true;
    prompter().critical(this, title,
                        InventoryText::tr("Could not prepare inventory workspace.") + QLatin1Char('\n') + refused);
    return false;
}

// Unlike prepareOrWarn, this reports every outcome, including a failure without a refused folder,
// because preparing is the command itself. The view is refreshed either way.
void MediaInventoryDialog::prepareWorkspace()
{
    const QString title = InventoryText::tr("Media Inventory");
    QString refused;
    const QString failed = InventoryText::tr("Could not prepare inventory workspace.");
    if (prepareInventoryFolders(mWorkspace->text(), &refused))
        prompter().information(this, title, InventoryText::tr("Inventory workspace is ready."));
    else
        prompter().critical(this, title, refused.isEmpty() ? failed : failed + QLatin1Char('\n') + refused);
    refreshInventoryView();
}

void MediaInventoryDialog::openInventoryFolder()
{
    if (!prepareOrWarn(InventoryText::tr("Media Inventory")))
        return;
    // The path is made absolute first, because a file URL built from a relative workspace path
    // would not name a definite folder.
    opener().openUrl(QUrl::fromLocalFile(QFileInfo(inventoryFolder()).absoluteFilePath()));
}

// Shared last step of the commands that add a record. An empty `replaceQuestion` skips the check
// for an existing file, which the movement command uses. The result is false only when the
// operator declines to replace; a failed write is reported, and the sync and refresh still follow.
bool MediaInventoryDialog::writeNewRecord(const QString &title, const QString &path,
                                          const QJsonObject &record,
                                          const QString &replaceQuestion, const QString &failure)
{
    // Replacing a roll silently would lose its remaining length.
    if (!replaceQuestion.isEmpty() && QFileInfo::exists(path)
        && prompter().question(this, title, replaceQuestion) != QMessageBox::Yes)
        return false;
    if (!writeInventoryJson(path, record))
        prompter().critical(this, title, failure);
    // Errors returned by this sync are not shown; the Sync SQLite command is the one that lists
    // them.
    syncInventoryDatabase(inventoryFolder());
    refreshInventoryView();
    return true;
}

void MediaInventoryDialog::addMedia()
{
    MediaValues initial;
    // Proposes an ID made from the current time. The ID that counts is the one read back from the
    // accepted form, which is why it is checked again below.
    initial.mediaId = newInventoryId(QStringLiteral("media-"), mClock(), false);
    MediaFormDialog form(this, initial);
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    const MediaValues values = form.values();
    if (!prepareOrWarn(form.windowTitle()))
        return;
    const QString id = values.mediaId.trimmed();
    // The ID becomes part of a file name, so it must pass this check before the path is built. A
    // separator in it could otherwise lead to another folder.
    if (!isSafeInventoryId(id)) {
        prompter().warning(this, form.windowTitle(),
                           InventoryText::tr("Media ID may contain only letters, digits, '.', '_' and '-'."));
        return;
    }
    // The clock is read again here, so the record carries the time of saving and not the time the
    // form was opened.
    writeNewRecord(form.windowTitle(),
                   QDir(inventoryFolder()).filePath(QStringLiteral("media/") + id + QStringLiteral(".json")),
                   mediaRecord(values, mClock()),
                   InventoryText::tr("A media profile with this ID already exists. Replace it?"),
                   InventoryText::tr("Could not write media profile."));
}

// Follows the same steps as addMedia, in the same order, but writes to the rolls folder: form,
// folders, ID check, write.
void MediaInventoryDialog::addRoll()
{
    RollValues initial;
    initial.rollId = newInventoryId(QStringLiteral("roll-"), mClock(), false);
    RollFormDialog form(this, initial);
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    const RollValues values = form.values();
    if (!prepareOrWarn(form.windowTitle()))
        return;
    const QString id = values.rollId.trimmed();
    if (!isSafeInventoryId(id)) {
        prompter().warning(this, form.windowTitle(),
                           InventoryText::tr("Roll ID may contain only letters, digits, '.', '_' and '-'."));
        return;
    }
    writeNewRecord(form.windowTitle(),
                   QDir(inventoryFolder()).filePath(QStringLiteral("rolls/") + id + QStringLiteral(".json")),
                   rollRecord(values, mClock()),
                   InventoryText::tr("A roll with this ID already exists. Replace it?"),
                   InventoryText::tr("Could not write roll stock file."));
}

void MediaInventoryDialog::createConsumptionMovement()
{
    MovementFormDialog form(this, MovementValues());
    if (prompter().exec(&form) != QDialog::Accepted)
        return;
    if (!prepareOrWarn(form.windowTitle()))
        return;
    // One reading of the clock serves both the ID and the record, so the two cannot disagree. The
    // ID is generated and not typed, hence no check of its characters.
    const QDateTime now = mClock();
    const QString id = newInventoryId(QStringLiteral("movement-"), now, true);
    // The empty QString is the replace question, so no confirmation is asked. Only the movement
    // file is written by this step; applying it is a separate command.
    writeNewRecord(form.windowTitle(),
                   QDir(inventoryFolder())
                       .filePath(QStringLiteral("movements/incoming/") + id + QStringLiteral(".movement.json")),
                   movementRecord(form.values(), id, now), QString(),
                   InventoryText::tr("Could not write inventory movement."));
}

void MediaInventoryDialog::applySelectedMovement()
{
    const QString title = InventoryText::tr("Apply Movement");
    const QModelIndex current = mMovementView->currentIndex();
    // Without columns the file column below would be -1, so an empty model is treated like a
    // missing selection.
    if (!current.isValid() || mMovements->columnCount() == 0) {
        prompter().information(this, title, InventoryText::tr("Select an incoming stock movement first."));
        return;
    }
    const QString path =
        mMovements->index(current.row(), mMovements->columnCount() - 1).data(Qt::UserRole).toString();
    const MovementApplication result = applyInventoryMovement(inventoryFolder(), path, mClock);
    if (!result.applied) {
        // The result chooses the kind of message box. None shares the critical box, so a movement
        // that was not applied is never passed over in silence.
        switch (result.notice) {
        case InventoryNotice::Information:
            prompter().information(this, title, result.message);
            break;
        case InventoryNotice::Warning:
            prompter().warning(this, title, result.message);
            break;
        case InventoryNotice::Critical:
        case InventoryNotice::None:
            prompter().critical(this, title, result.message);
            break;
        }
        // Set by applyInventoryMovement when the tables should be read again although the movement
        // was not applied.
        if (result.refresh)
            refreshInventoryView();
        return;
    }
    // Success goes to the status bar only, without a box to dismiss. The database is synchronized
    // before the tables are rebuilt.
    report(result.message);
    syncInventoryDatabase(inventoryFolder());
    refreshInventoryView();
}

// Ends in one of three ways: errors give a critical box, a sync without unreadable input an
// information box, and a sync with unreadable files or numbers a warning that lists them. The
// tables are refreshed in all three cases.
void MediaInventoryDialog::syncSqlite()
{
    const QString title = InventoryText::tr("Sync SQLite");
    InventorySyncReport counts;
    const QStringList errors = syncInventoryDatabase(inventoryFolder(), &counts);
    if (!errors.isEmpty()) {
        prompter().critical(this, title,
                            InventoryText::tr("Inventory database sync failed:\n%1").arg(errors.join(QLatin1Char('\n'))));
    } else if (counts.unreadable.isEmpty() && counts.unreadableNumbers.isEmpty()) {
        report(InventoryText::tr("Inventory SQLite database synchronized."));
        prompter().information(this, title,
                               InventoryText::tr("Inventory database synchronized:\n%1")
                                   .arg(inventoryDatabasePath(inventoryFolder())));
    } else {
        // Files that hold no record are mirrored with empty values, numbers
        // that cannot be read as NULL.
        report(InventoryText::tr("Inventory SQLite database synchronized."));
        const QString database = inventoryDatabasePath(inventoryFolder());
        // The first part depends on unreadable files, and the part about numbers is added after
        // it. With no unreadable file and one bad number, the text is the plain success message
        // followed by that number's entry. Passing both values to a single arg() call keeps a
        // percent sign in the path from being taken as a placeholder.
        QString text = counts.unreadable.isEmpty()
            ? InventoryText::tr("Inventory database synchronized:\n%1").arg(database)
            : InventoryText::tr("Inventory database synchronized:\n%1\nThese files could not be "
                                "read; their rows hold empty values:\n%2")
                  .arg(database, counts.unreadable.join(QLatin1Char('\n')));
        if (!counts.unreadableNumbers.isEmpty())
            text += QLatin1Char('\n')
                + InventoryText::tr("These numbers could not be read; their cells are empty:\n%1")
                      .arg(counts.unreadableNumbers.join(QLatin1Char('\n')));
        prompter().warning(this, title, text);
    }
    refreshInventoryView();
}

void MediaInventoryDialog::copyDiagnostic()
{
    // Copies the lines kept by the last refresh; the files are not read again.
    QApplication::clipboard()->setText(mDiagnostics.join(QLatin1Char('\n')));
    report(InventoryText::tr("Inventory diagnostic copied."));
}

void toolsMediaInventory(QWidget *mainWindow)
{
    const QString title = InventoryText::tr("Media Inventory");
    // The permission is asked before the dialog exists, so a refusal reads and creates nothing.
    if (!checkProductionPermission(mainWindow, QStringLiteral("manage-inventory"), title))
        return;
    MediaInventoryDialog dialog(mainWindow);
    // Without a status bar the reporter stays unset and report() drops its messages. The captured
    // window has to outlive the dialog, which it does as the dialog is local to this call.
    if (statusBarOf(mainWindow)) {
        dialog.setStatusReporter([mainWindow](const QString &text, int timeout) {
            showStatusMessage(mainWindow, text, timeout);
        });
    }
    // Fills the tables before the dialog is shown, since the constructor leaves them empty.
    dialog.refreshInventoryView();
    prompter().exec(&dialog);
}

} // namespace vestra
