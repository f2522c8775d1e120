#pragma once

// The "Hotfolder Manager" dialog: the server workspace and its five hot
// folders, the folder status table, folder creation and the saved
// configuration.

#include "production/HotfolderStatus.h"

#include <QDialog>

#include <functional>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vestra {

class HotfolderManagerDialog : public QDialog
{
    Q_OBJECT
public:
    // `probe` (not owned) replaces the file-system probe; null: the real one.
    explicit HotfolderManagerDialog(QWidget *parent = nullptr, const FolderProbe *probe = nullptr);

    HotfolderConfig fields() const;
    void setFields(const HotfolderConfig &fields);
    const HotfolderStatus &status() const { return mStatus; }
    QString diagnostic() const { return mDiagnostic; }

    QLineEdit *workspaceEdit = nullptr;
    QLineEdit *automationIncomingEdit = nullptr;
    QLineEdit *automationRetryEdit = nullptr;
    QLineEdit *automationReprintEdit = nullptr;
    QLineEdit *printSpoolIncomingEdit = nullptr;
    QLineEdit *ripHotfolderEdit = nullptr;
    QLabel *summaryLabel = nullptr;
    QTableWidget *table = nullptr;

    QPushButton *button(const QString &objectName) const;

public slots:
    void refreshStatus();
    void createSelected();
    void createMissing();
    void openSelected();
    void copyPath();
    void copyDiagnostic();
    void useWorkspaceDefaults();
    void prepareFolders();
    void saveConfiguration();

private:
    QLineEdit *addPathRow(QFormLayout *form, const QString &label, const QString &objectName);
    QPushButton *addButton(QHBoxLayout *row, const char *text);
    // The selected row's path; empty without a selection.
    QString selectedPath() const;
    bool save(bool prepare);
    void information(const QString &text);
    void warning(const QString &text);

    const FolderProbe *mProbe = nullptr;
    FolderProbe mRealProbe;
    HotfolderStatus mStatus;
    QString mDiagnostic;
    QList<QPushButton *> mButtons;
};

// Opens `path` in the desktop's file browser when it is an existing folder;
// anything else (empty, a file, a program, nothing there) is not handed on.
bool openExistingFolder(const QString &path);

// Tools > Hotfolder Manager: asks the permission gate for
// "configure-hotfolders", then runs the dialog over `parent`.
void toolsHotfolderManager(QWidget *parent);

} // namespace vestra
