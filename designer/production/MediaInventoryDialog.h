#pragma once

// The media inventory tool: media profiles, rolls, stock movements and
// reorder alerts of one server workspace.

#include "production/InventoryMovement.h"
#include "production/InventoryTables.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QTableView;

namespace vestra {

// Rows of one inventory table; the movements' "File" column also carries the
// file's absolute path (Qt::UserRole) and its queue label (Qt::UserRole + 1).
class InventoryTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setTable(const InventoryTable &table);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    InventoryTable mTable;
};

class MediaInventoryDialog : public QDialog
{
    Q_OBJECT
public:
    using StatusReporter = std::function<void(const QString &text, int timeoutMs)>;

    explicit MediaInventoryDialog(QWidget *parent = nullptr);

    // Successes go to the main window's status bar through this.
    void setStatusReporter(StatusReporter reporter) { mStatus = std::move(reporter); }
    void setClock(InventoryClock clock) { mClock = std::move(clock); }

    QString workspace() const;
    QStringList diagnostics() const { return mDiagnostics; }

public slots:
    void refreshInventoryView();
    void browseWorkspace();
    void prepareWorkspace();
    // Makes the inventory folders; false after telling the operator that one
    // is refused (a link out of the workspace; `title` titles the message).
    bool prepareOrWarn(const QString &title);
    void openInventoryFolder();
    void addMedia();
    void addRoll();
    void createConsumptionMovement();
    void applySelectedMovement();
    void syncSqlite();
    void copyDiagnostic();

private:
    QTableView *addTable(const QString &caption, const QString &objectName,
                         InventoryTableModel *model);
    bool writeNewRecord(const QString &title, const QString &path, const QJsonObject &record,
                        const QString &replaceQuestion, const QString &failure);
    void report(const QString &text);
    QString inventoryFolder() const;

    QLineEdit *mWorkspace = nullptr;
    QLabel *mStatusLine = nullptr;
    InventoryTableModel *mMedia = nullptr;
    InventoryTableModel *mRolls = nullptr;
    InventoryTableModel *mMovements = nullptr;
    InventoryTableModel *mAlerts = nullptr;
    QList<QTableView *> mViews;
    QTableView *mMovementView = nullptr;
    QStringList mDiagnostics;
    StatusReporter mStatus;
    InventoryClock mClock;
};

// Tools > Media Inventory: asks the permission gate for "manage-inventory",
// then runs the tool over `mainWindow`.
void toolsMediaInventory(QWidget *mainWindow);

} // namespace vestra
