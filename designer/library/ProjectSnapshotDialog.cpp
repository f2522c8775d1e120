/*
 * Shows the user a JSON snapshot of the open project and lets them copy it, save it, archive it to
 * a history folder, compare it with an earlier one or restore an archived document copy. The Tools
 * command checks for a usable document and runs the main dialog, which holds the current record;
 * the history browser and the comparison dialog are opened from it and use it for that record and
 * for status messages. A comparison reads the record as it stands, so rebuildRecord has to run
 * first. Paths and records that come back empty mean cancelled or failed, and the handlers stop
 * there.
 */
#include "library/ProjectSnapshotDialog.h"

#include "library/LibraryLogic.h"
#include "library/ProjectSnapshot.h"
#include "model/Model.h"
#include "plugins-api/AtomicFiles.h"
#include "services/DesignerContext.h"
#include "services/Opener.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>

namespace vestra {

namespace library {

namespace {

// QT_TRANSLATE_NOOP only marks the literals for the translation tools and leaves them
// untranslated, so each use has to pass them through snapshotTr.
const char *const kSnapshotTitle = QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Project Version Snapshot");
const char *const kHistoryTitle = QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Project Snapshot History");
const char *const kRestoreTitle = QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Restore Project Snapshot Copy");

// The untranslated text serves three purposes: source of the label, object name and key in the
// map. Looking up a button by "Refresh" therefore works in whatever language the interface is
// shown. Two buttons with the same text in one map would leave only the later one findable.
QPushButton *addButton(QWidget *parent, QHBoxLayout *row, QMap<QString, QPushButton *> &buttons,
                       const char *text)
{
    auto *button = new QPushButton(snapshotTr(text), parent);
    button->setObjectName(QString::fromLatin1(text));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
    // trigger one of them.
    button->setAutoDefault(false);
    row->addWidget(button);
    buttons.insert(QString::fromLatin1(text), button);
    return button;
}

// Copies src over target through a temporary file beside the target.
bool copyThroughTemporary(const QString &src, const QString &target)
{
    QFile in;
    // The largest qint64 as the limit means that the size of an archived document is in effect not
    // restricted here.
    if (!orvo::files::openRegularFile(in, src, std::numeric_limits<qint64>::max()))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    // Reads blocks of at most 65536 bytes, so memory use does not grow with the file. A file of
    // 150000 bytes, for example, comes as 65536, 65536 and 18928 bytes, and then an empty block
    // ends the loop.
    while (!(block = in.read(1 << 16)).isEmpty()) {
        if (out.write(block) != block.size()) {
            // After cancelWriting the temporary file is discarded and an existing target keeps its
            // old content.
            out.cancelWriting();
            return false;
        }
    }
    // read returns an empty block on an error as well as at the end of the file. Without this
    // test, a copy cut short by a read error would be committed as if complete.
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    // Only commit puts the new content in the target's place, and it can still fail, so its result
    // is the result of the copy.
    return out.commit();
}

} // namespace

// The context is kept as a plain pointer and has to outlive the dialog. The widgets are children
// of the dialog and are deleted with it; mButtons only refers to them.
ProjectSnapshotDialog::ProjectSnapshotDialog(DesignerContext *context)
    : QDialog(context->dialogParent()), mContext(context)
{
    setWindowTitle(snapshotTr(kSnapshotTitle));
    resizeWithinScreen(this, QSize(900, 680));
    auto *layout = new QVBoxLayout(this);
    mSummary = new QLabel(this);
    mSummary->setWordWrap(true);
    // Plain text keeps markup characters in the summary from being interpreted as rich text.
    mSummary->setTextFormat(Qt::PlainText);
    layout->addWidget(mSummary);
    mView = new QPlainTextEdit(this);
    mView->setReadOnly(true);
    mView->setAccessibleName(SnapshotText::tr("Project version snapshot"));
    layout->addWidget(mView, 1);
    auto *row = new QHBoxLayout;
    // The lambda is needed because clicked carries a checked flag. Connected directly,
    // rebuildRecord would receive that flag, false for a button that is not checkable, as
    // updateSummary and leave the summary unchanged.
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Refresh")),
            &QPushButton::clicked, this, [this] { rebuildRecord(true); });
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Copy JSON")),
            &QPushButton::clicked, this, &ProjectSnapshotDialog::copyJson);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Save JSON...")),
            &QPushButton::clicked, this, &ProjectSnapshotDialog::saveJson);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Save to History")),
            &QPushButton::clicked, this, &ProjectSnapshotDialog::saveToHistory);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Compare With...")),
            &QPushButton::clicked, this, &ProjectSnapshotDialog::compareWith);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "History Browser...")),
            &QPushButton::clicked, this, &ProjectSnapshotDialog::historyBrowser);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Open History Folder")),
            &QPushButton::clicked, this, &ProjectSnapshotDialog::openHistoryFolder);
    row->addStretch(1);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Close")),
            &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(row);
    // The view and the summary are filled here, so the dialog has a record before any button can
    // be pressed.
    rebuildRecord(true);
}

// Replaces mRecord and the JSON text together, so that comparisons, which use the record, and
// copying or saving, which use the text, refer to the same snapshot. The two compare paths pass
// false and leave the summary line as it was.
void ProjectSnapshotDialog::rebuildRecord(bool updateSummary)
{
    mRecord = buildProjectVersionSnapshot(mContext->document());
    mView->setPlainText(QString::fromUtf8(snapshotText(mRecord)));
    if (updateSummary)
        mSummary->setText(snapshotSummaryLine(mRecord));
}

void ProjectSnapshotDialog::showStatus(const QString &text)
{
    mContext->showStatus(text);
}

// Takes the text from the view without building a new record, so the clipboard gets exactly what
// is displayed.
void ProjectSnapshotDialog::copyJson()
{
    QApplication::clipboard()->setText(mView->toPlainText());
    showStatus(SnapshotText::tr("Project version snapshot copied"));
}

// Shows the warning itself, so a caller needs the result only to decide whether to report success.
bool ProjectSnapshotDialog::writeSnapshotFile(const QString &path, const QByteArray &text)
{
    if (writeFileAtomically(path, text))
        return true;
    prompter().warning(this, snapshotTr(kSnapshotTitle),
                       SnapshotText::tr("Could not write snapshot file:\n%1").arg(path));
    return false;
}

// The proposed name comes from the document and the current time, while the content written is the
// text already in the view. The record is not rebuilt.
void ProjectSnapshotDialog::saveJson()
{
    const QString proposed = QDir(QDir::homePath())
                                 .filePath(projectVersionSnapshotFileName(mContext->document(),
                                                                          snapshotNow()));
    const QString path = prompter().saveFileName(this, SnapshotText::tr("Save Project Version Snapshot"),
                                                 proposed,
                                                 SnapshotText::tr("JSON files (*.json);;All files (*)"),
                                                 nullptr);
    if (path.isEmpty())
        return;
    if (writeSnapshotFile(path, mView->toPlainText().toUtf8()))
        showStatus(SnapshotText::tr("Project version snapshot saved"));
}

// Callers need only test for an empty result, because each failure has already been shown to the
// user. When the path lookup gives a reason for refusing, that reason replaces the general
// message.
QString ProjectSnapshotDialog::historyFolder()
{
    QString refused;
    const QString folder = projectVersionSnapshotDirectoryPath(&refused);
    if (folder.isEmpty()) {
        prompter().warning(this, snapshotTr(kSnapshotTitle),
                           refused.isEmpty()
                               ? SnapshotText::tr("Could not resolve the project version history folder.")
                               : refused);
        return QString();
    }
    // mkpath also creates missing parent folders. If a plain file occupies the path, isDir is
    // false and mkpath fails, which leads to the warning.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        prompter().warning(this, snapshotTr(kSnapshotTitle),
                           SnapshotText::tr("Could not create the project version history folder:\n%1")
                               .arg(folder));
        return QString();
    }
    return folder;
}

// Settles unsaved changes first, then rebuilds the record, then resolves the folder and writes the
// entry. The record has to be built after the question, since Save Now can change the state of the
// document that it describes.
void ProjectSnapshotDialog::saveToHistory()
{
    model::Model *document = mContext->document();
    if (document->isModified()) {
        QMessageBox box(QMessageBox::Warning, snapshotTr(kSnapshotTitle),
                        SnapshotText::tr("The current label has unsaved changes."), QMessageBox::NoButton,
                        this);
        box.setInformativeText(SnapshotText::tr("Save before adding this project to history so the "
                                          "archived document copy contains the latest edits."));
        QPushButton *saveNow = box.addButton(SnapshotText::tr("Save Now"), QMessageBox::AcceptRole);
        QPushButton *archive =
            box.addButton(SnapshotText::tr("Archive Saved File Only"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        prompter().exec(&box);
        if (box.clickedButton() == saveNow) {
            // The outcome of the save is judged by the document afterwards: it is fetched again,
            // and if it is null or still modified, for instance because saving did not go through,
            // no entry is made.
            mContext->saveDocument();
            document = mContext->document();
            if (!document || document->isModified()) {
                prompter().warning(this, snapshotTr(kSnapshotTitle),
                                   SnapshotText::tr("The document is still modified. History entry "
                                              "was not created."));
                return;
            }
        } else if (box.clickedButton() != archive) {
            // Reached for Cancel and for closing the box, since neither is one of the two buttons
            // remembered above. Only the explicit archive choice goes on with unsaved changes.
            return;
        }
    }
    rebuildRecord(true);
    const QString folder = historyFolder();
    if (folder.isEmpty())
        return;
    // Record and document are handed over together, so document has to be the pointer fetched
    // after a save and not the one from before it.
    const HistoryEntryResult result =
        writeHistoryEntry(folder, mRecord, document, snapshotNow());
    if (!result.written) {
        prompter().warning(this, snapshotTr(kSnapshotTitle),
                           SnapshotText::tr("Could not write snapshot file:\n%1").arg(result.entryPath));
        return;
    }
    showStatus(SnapshotText::tr("Project version snapshot saved to history"));
}

// The reference file is chosen freely by the user, so it is read with a size limit and checked for
// its format tag before it is compared.
void ProjectSnapshotDialog::compareWith()
{
    // Refreshes the record that showSnapshotComparison will read, leaving the summary alone.
    rebuildRecord(false);
    // Asks for the path without going through historyFolder, so comparing neither creates the
    // folder nor warns when there is none. The file dialog then starts in the home folder.
    QString start = projectVersionSnapshotDirectoryPath();
    if (start.isEmpty())
        start = QDir::homePath();
    const QString path = prompter().openFileName(this, SnapshotText::tr("Compare Project Version Snapshot"),
                                                 start,
                                                 SnapshotText::tr("JSON files (*.json);;All files (*)"),
                                                 nullptr);
    if (path.isEmpty())
        return;
    QByteArray bytes;
    if (!readBoundedFile(path, kMaxSnapshotBytes, &bytes)) {
        prompter().warning(this, snapshotTr(kSnapshotTitle),
                           SnapshotText::tr("Could not read snapshot file:\n%1").arg(path));
        return;
    }
    // Text that is not valid JSON, or whose top level is an array, gives an empty object here. Its
    // format is then an empty string, so the test below rejects these cases with the same message
    // as a foreign file.
    const QJsonObject reference = QJsonDocument::fromJson(bytes).object();
    if (reference.value(QStringLiteral("format")).toString()
        != QLatin1String("ORVO_PROJECT_VERSION_SNAPSHOT")) {
        prompter().warning(this, snapshotTr(kSnapshotTitle),
                           SnapshotText::tr("The selected file is not an ORVO project version snapshot."));
        return;
    }
    showSnapshotComparison(this, this, reference, path);
}

// The browser's constructor leaves its table empty, so fill has to be called before the dialog is
// run. The folder is fixed for the lifetime of the browser.
void ProjectSnapshotDialog::historyBrowser()
{
    const QString folder = historyFolder();
    if (folder.isEmpty())
        return;
    SnapshotHistoryDialog dialog(this, folder);
    dialog.fill();
    prompter().exec(&dialog);
}

void ProjectSnapshotDialog::openHistoryFolder()
{
    const QString folder = historyFolder();
    if (folder.isEmpty())
        return;
    opener().openUrl(QUrl::fromLocalFile(folder));
}

// The snapshot dialog is also the parent, so it outlives the browser, which relies on it for the
// current record and the status line.
SnapshotHistoryDialog::SnapshotHistoryDialog(ProjectSnapshotDialog *snapshotDialog,
                                             const QString &folder)
    : QDialog(snapshotDialog), mSnapshotDialog(snapshotDialog), mFolder(folder)
{
    setWindowTitle(snapshotTr(kHistoryTitle));
    resizeWithinScreen(this, QSize(980, 620));
    auto *layout = new QVBoxLayout(this);
    mFolderLabel = new QLabel(this);
    mFolderLabel->setWordWrap(true);
    mFolderLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(mFolderLabel);
    // The seven columns have to stay in the same order as the cells built in fill, and the first
    // one also carries the path of the row.
    mTable = new QTableWidget(0, 7, this);
    mTable->setAccessibleName(windowTitle());
    mTable->setHorizontalHeaderLabels(
        {SnapshotText::tr("Created"), SnapshotText::tr("Document"), SnapshotText::tr("Objects"), SnapshotText::tr("Spots"),
         SnapshotText::tr("Modified"), SnapshotText::tr("Archive"), SnapshotText::tr("File")});
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->setVisible(false);
    mTable->horizontalHeader()->setStretchLastSection(true);
    // With sorting on, QTableWidget could move a row as soon as one of its items is set, and fill
    // would put the remaining cells into the wrong row.
    mTable->setSortingEnabled(false);
    layout->addWidget(mTable, 1);
    auto *row = new QHBoxLayout;
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Refresh")),
            &QPushButton::clicked, this, &SnapshotHistoryDialog::fill);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Compare Selected")),
            &QPushButton::clicked, this, &SnapshotHistoryDialog::compareSelected);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Restore Copy...")),
            &QPushButton::clicked, this, &SnapshotHistoryDialog::restoreCopy);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Copy Path")),
            &QPushButton::clicked, this, &SnapshotHistoryDialog::copyPath);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Open Folder")),
            &QPushButton::clicked, this, [this] { opener().openUrl(QUrl::fromLocalFile(mFolder)); });
    row->addStretch(1);
    connect(addButton(this, row, mButtons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Close")),
            &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(row);
}

// Reads the folder anew and rewrites the whole table. setRowCount drops surplus rows, so going
// from 5 snapshots to 3 leaves no old rows behind, and setItem deletes the item it replaces.
void SnapshotHistoryDialog::fill()
{
    const QList<SnapshotHistoryRow> rows = snapshotHistoryRows(mFolder);
    mTable->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const SnapshotHistoryRow &row = rows.at(r);
        const QStringList cells{row.createdAt,
                                row.document,
                                QString::number(row.objects),
                                QString::number(row.spots),
                                row.modified ? SnapshotText::tr("yes") : SnapshotText::tr("no"),
                                row.archive ? SnapshotText::tr("restorable") : SnapshotText::tr("metadata only"),
                                row.fileName};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // The full path is stored only on the first cell, under the role that selectedPath
            // reads. Both places have to change together.
            if (c == 0)
                item->setData(Qt::UserRole + 1, row.path);
            mTable->setItem(r, c, item);
        }
    }
    mTable->resizeColumnsToContents();
    // tr fills in %n from the count before arg inserts the folder, so a folder name that contains
    // %n is left as it is.
    mFolderLabel->setText(SnapshotText::tr("History folder: %1\n%n snapshot(s)", nullptr, int(rows.size())).arg(mFolder));
}

// The current row is -1 when no cell is current. An empty result stands for no selection, and each
// caller tests for it.
QString SnapshotHistoryDialog::selectedPath() const
{
    const int row = mTable->currentRow();
    if (row < 0)
        return QString();
    const QTableWidgetItem *item = mTable->item(row, 0);
    return item ? item->data(Qt::UserRole + 1).toString() : QString();
}

void SnapshotHistoryDialog::compareSelected()
{
    const QString path = selectedPath();
    if (path.isEmpty()) {
        prompter().information(this, snapshotTr(kHistoryTitle), SnapshotText::tr("Select a snapshot first."));
        return;
    }
    const QJsonObject reference = readProjectVersionSnapshotFile(path);
    // An empty object is taken as a failed read, so there is always something to compare beyond
    // this point.
    if (reference.isEmpty()) {
        prompter().warning(this, snapshotTr(kHistoryTitle),
                           SnapshotText::tr("Could not read the selected snapshot."));
        return;
    }
    // Brings the main dialog's record up to date, because the comparison reads it from there. The
    // browser holds no record of its own.
    mSnapshotDialog->rebuildRecord(false);
    showSnapshotComparison(mSnapshotDialog, this, reference, path);
}

// Writes the archived document to a place the user picks. It does not open the copy or touch the
// document held by the context. The checks run from the snapshot to the target, and nothing is
// written until all of them have passed.
void SnapshotHistoryDialog::restoreCopy()
{
    const QString path = selectedPath();
    if (path.isEmpty()) {
        prompter().information(this, snapshotTr(kHistoryTitle), SnapshotText::tr("Select a snapshot first."));
        return;
    }
    const QJsonObject entry = readProjectVersionSnapshotFile(path);
    const QString archived = restorableArchivedCopy(mFolder, entry, true);
    if (archived.isEmpty()) {
        prompter().warning(this, snapshotTr(kHistoryTitle),
                           SnapshotText::tr("This snapshot has no restorable document copy."));
        return;
    }
    const QString proposed = QDir(QDir::homePath()).filePath(restoredCopyFileName(entry, archived));
    // The file dialog's own overwrite question is switched off because the method asks one itself,
    // after it has ruled out the archived copy as the target. Without the option the user could be
    // asked twice.
    const QString target = prompter().saveFileName(
        this, snapshotTr(kRestoreTitle), proposed,
        SnapshotText::tr("Label documents (*.orvo *.vestra *.xml);;All files (*)"), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (target.isEmpty())
        return;
    const QFileInfo targetInfo(target);
    // The canonical path has links and dot segments resolved, so the archive is compared with the
    // file that the chosen name really leads to. It is empty for a file that does not exist.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == archived) {
        prompter().warning(this, snapshotTr(kRestoreTitle),
                           SnapshotText::tr("Choose a target other than the archived copy."));
        return;
    }
    // exists follows a symbolic link and is false when the link points nowhere. The second test
    // makes such a link count as something to be replaced, so the user is still asked.
    const bool replacing = targetInfo.exists() || targetInfo.isSymLink();
    if (replacing
        && prompter().question(this, snapshotTr(kRestoreTitle),
                               SnapshotText::tr("Replace the existing file?\n%1").arg(target),
                               QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    if (!copyThroughTemporary(archived, target)) {
        // The copy goes through a temporary file, so a failed replacement leaves the existing
        // file's content in place.
        if (replacing)
            prompter().warning(this, snapshotTr(kRestoreTitle),
                               SnapshotText::tr("Could not replace the existing file:\n%1").arg(target));
        else
            prompter().warning(this, snapshotTr(kRestoreTitle),
                               SnapshotText::tr("Could not restore the archived document copy."));
        return;
    }
    mSnapshotDialog->showStatus(SnapshotText::tr("Project snapshot document copy restored"));
}

// Without a selection this does nothing and shows no message, unlike comparing and restoring.
void SnapshotHistoryDialog::copyPath()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    QApplication::clipboard()->setText(path);
    mSnapshotDialog->showStatus(SnapshotText::tr("Project snapshot path copied"));
}

// The report arrives as finished text. The snapshot dialog is used only for the status message and
// has to outlive this dialog, since the lambda below keeps its pointer.
SnapshotComparisonDialog::SnapshotComparisonDialog(const QString &report,
                                                   ProjectSnapshotDialog *snapshotDialog,
                                                   QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(SnapshotText::tr("Project Snapshot Comparison"));
    resizeWithinScreen(this, QSize(820, 560));
    auto *layout = new QVBoxLayout(this);
    mView = new QPlainTextEdit(this);
    mView->setReadOnly(true);
    mView->setAccessibleName(SnapshotText::tr("Comparison report"));
    mView->setPlainText(report);
    layout->addWidget(mView, 1);
    auto *row = new QHBoxLayout;
    // addButton requires a map, but nothing looks these buttons up later. The map can go out of
    // scope because the dialog owns the buttons.
    QMap<QString, QPushButton *> buttons;
    connect(addButton(this, row, buttons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Copy Report")),
            &QPushButton::clicked, this, [this, snapshotDialog] {
                QApplication::clipboard()->setText(mView->toPlainText());
                snapshotDialog->showStatus(SnapshotText::tr("Project snapshot comparison copied"));
            });
    row->addStretch(1);
    connect(addButton(this, row, buttons, QT_TRANSLATE_NOOP("ProjectVersionSnapshot", "Close")),
            &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(row);
}

// Uses the snapshot dialog's record as it stands and does not rebuild it, so callers have to call
// rebuildRecord first. The parent is passed separately so that a comparison started in the history
// browser opens over the browser.
void showSnapshotComparison(ProjectSnapshotDialog *snapshotDialog, QWidget *parent,
                            const QJsonObject &reference, const QString &referenceLabel)
{
    SnapshotComparisonDialog dialog(
        projectSnapshotComparisonReport(reference, snapshotDialog->currentRecord(), referenceLabel),
        snapshotDialog, parent);
    prompter().exec(&dialog);
}

} // namespace library

void toolsProjectVersionSnapshot(DesignerContext *context)
{
    model::Model *document = context->document();
    // The null test has to come first because frame is called on the document. The dialog's
    // methods then use the document without testing it on entry, so this check is their
    // precondition.
    if (!document || !document->frame(QStringLiteral("0"))) {
        prompter().information(context->dialogParent(), library::snapshotTr(library::kSnapshotTitle),
                               library::snapshotTr("Open or create a label project first."));
        return;
    }
    library::ProjectSnapshotDialog dialog(context);
    prompter().exec(&dialog);
}

} // namespace vestra
