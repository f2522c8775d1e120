#pragma once

// The "Project Version Snapshot" dialog, its history browser and the
// comparison dialog.

#include <QDialog>
#include <QJsonObject>
#include <QMap>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace vestra {
class DesignerContext;

namespace library {

class ProjectSnapshotDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectSnapshotDialog(DesignerContext *context);

    QJsonObject currentRecord() const { return mRecord; }
    QLabel *summaryLine() const { return mSummary; }
    QPlainTextEdit *jsonView() const { return mView; }
    QPushButton *button(const QString &text) const { return mButtons.value(text); }

    // Builds a new record and shows it; the summary only when asked.
    void rebuildRecord(bool updateSummary);
    void showStatus(const QString &text);
    DesignerContext *context() const { return mContext; }

private:
    void copyJson();
    void saveJson();
    void saveToHistory();
    void compareWith();
    void historyBrowser();
    void openHistoryFolder();
    bool writeSnapshotFile(const QString &path, const QByteArray &text);
    // The history folder, created; empty after a warning.
    QString historyFolder();

    DesignerContext *mContext;
    QJsonObject mRecord;
    QLabel *mSummary = nullptr;
    QPlainTextEdit *mView = nullptr;
    QMap<QString, QPushButton *> mButtons;
};

class SnapshotHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    SnapshotHistoryDialog(ProjectSnapshotDialog *snapshotDialog, const QString &folder);

    QTableWidget *table() const { return mTable; }
    QLabel *folderLabel() const { return mFolderLabel; }
    QPushButton *button(const QString &text) const { return mButtons.value(text); }
    void fill();

private:
    QString selectedPath() const;
    void compareSelected();
    void restoreCopy();
    void copyPath();

    ProjectSnapshotDialog *mSnapshotDialog;
    QString mFolder;
    QLabel *mFolderLabel = nullptr;
    QTableWidget *mTable = nullptr;
    QMap<QString, QPushButton *> mButtons;
};

class SnapshotComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    SnapshotComparisonDialog(const QString &report, ProjectSnapshotDialog *snapshotDialog,
                             QWidget *parent);

    QPlainTextEdit *reportView() const { return mView; }

private:
    QPlainTextEdit *mView = nullptr;
};

// Rebuilds the snapshot dialog's record and shows the comparison over parent.
void showSnapshotComparison(ProjectSnapshotDialog *snapshotDialog, QWidget *parent,
                            const QJsonObject &reference, const QString &referenceLabel);

} // namespace library

// The Tools command: checks for a document with a frame and runs the dialog.
void toolsProjectVersionSnapshot(DesignerContext *context);

} // namespace vestra
