/*
 * Lists the autosaved copies found in a folder and lets the user open one, delete one or open the
 * folder itself. The constructor reads the folder once and builds a table row per copy; the full
 * path travels with the row's first cell, where currentPath() picks it up for both opening and
 * deleting. Opening only records the path in mChosenPath and accepts the dialog, while deleting
 * removes the file and then its row.
 */
#include "shell/RecoveryCopiesDialog.h"

#include "services/Opener.h"
#include "shell/AutoSave.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vestra {

RecoveryCopiesDialog::RecoveryCopiesDialog(const QString &folder, QWidget *parent)
    : QDialog(parent), mFolder(folder)
{
    setObjectName(QStringLiteral("RecoveryCopiesDialog"));
    setWindowTitle(QCoreApplication::translate("vestra::MainWindow", "Recovery Copies"));
    resize(820, 420);

    // The folder is not read again while the dialog is open; later changes to the table come from
    // onDelete() alone.
    const QList<autosave::Copy> copies = autosave::listCopies(folder);

    mLabel = new QLabel(this);
    mLabel->setWordWrap(true);

    // The row count is fixed up front because setItem() needs the row to exist.
    mTable = new QTableWidget(int(copies.size()), 4, this);
    mTable->setAccessibleName(QCoreApplication::translate("vestra::MainWindow", "Recovery Copies"));
    mTable->setHorizontalHeaderLabels(
        {QCoreApplication::translate("vestra::MainWindow", "Project"),
         QCoreApplication::translate("vestra::MainWindow", "Modified"),
         QCoreApplication::translate("vestra::MainWindow", "Size"),
         QCoreApplication::translate("vestra::MainWindow", "Path")});
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->setVisible(false);
    mTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    mTable->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < copies.size(); ++row) {
        const autosave::Copy &copy = copies.at(row);
        auto *project = new QTableWidgetItem(copy.project);
        // currentPath() reads the path from here, so the actions do not depend on the text shown
        // in the path column.
        project->setData(Qt::UserRole, copy.path);
        mTable->setItem(row, 0, project);
        mTable->setItem(row, 1, new QTableWidgetItem(
                                    copy.modified.toLocalTime().toString(Qt::ISODate)));
        mTable->setItem(row, 2, new QTableWidgetItem(autosave::sizeText(copy.size)));
        mTable->setItem(row, 3, new QTableWidgetItem(copy.path));
    }
    // Selecting the first row also makes it current, so Open and Delete have a target at once.
    if (mTable->rowCount() > 0)
        mTable->selectRow(0);

    mOpenButton = new QPushButton(QCoreApplication::translate("vestra::MainWindow", "Open Selected"), this);
    mDeleteButton = new QPushButton(QCoreApplication::translate("vestra::MainWindow", "Delete Selected"), this);
    mFolderButton = new QPushButton(QCoreApplication::translate("vestra::MainWindow", "Open Folder"), this);
    mCloseButton = new QPushButton(QCoreApplication::translate("vestra::MainWindow", "Close"), this);

    auto *buttons = new QHBoxLayout();
    buttons->addWidget(mOpenButton);
    buttons->addWidget(mDeleteButton);
    buttons->addStretch();
    buttons->addWidget(mFolderButton);
    buttons->addWidget(mCloseButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mLabel);
    layout->addWidget(mTable, 1);
    layout->addLayout(buttons);

    connect(mOpenButton, &QPushButton::clicked, this, &RecoveryCopiesDialog::onOpen);
    connect(mDeleteButton, &QPushButton::clicked, this, &RecoveryCopiesDialog::onDelete);
    connect(mFolderButton, &QPushButton::clicked, this, &RecoveryCopiesDialog::onOpenFolder);
    // Closing does not pass through onOpen(), so no path is recorded.
    connect(mCloseButton, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last because it touches the label, the table and two of the buttons.
    updateState();
}

QString RecoveryCopiesDialog::currentPath() const
{
    const int row = mTable->currentRow();
    // currentRow() is -1 when no cell is current; the empty string then tells the callers to do
    // nothing.
    if (row < 0 || !mTable->item(row, 0))
        return QString();
    return mTable->item(row, 0)->data(Qt::UserRole).toString();
}

void RecoveryCopiesDialog::updateState()
{
    // The buttons depend on there being rows, not on one being current, which is why onOpen() and
    // onDelete() still check for an empty path.
    const bool any = mTable->rowCount() > 0;
    mOpenButton->setEnabled(any);
    mDeleteButton->setEnabled(any);
    mLabel->setText(any ? QCoreApplication::translate(
                              "vestra::MainWindow", "Select a recovery copy to open it as a project.")
                        : QCoreApplication::translate(
                              "vestra::MainWindow", "No autosaved recovery copies were found."));
}

void RecoveryCopiesDialog::onOpen()
{
    const QString path = currentPath();
    if (path.isEmpty())
        return;
    // Stored before accept(), so the path is in place when the accepted signal goes out.
    mChosenPath = path;
    accept();
}

void RecoveryCopiesDialog::onDelete()
{
    const QString path = currentPath();
    if (path.isEmpty())
        return;
    // If the file can't be removed its row stays, so the table keeps showing a copy that still
    // exists.
    if (!QFile::remove(path))
        return;
    mTable->removeRow(mTable->currentRow());
    // Deleting the only row leaves a count of 0, which disables Open and Delete and switches the
    // label to the text for an empty list.
    updateState();
}

void RecoveryCopiesDialog::onOpenFolder()
{
    // Uses the folder rather than a row, so it works with an empty table too; updateState() leaves
    // this button enabled.
    opener().openUrl(QUrl::fromLocalFile(mFolder));
}

} // namespace vestra
