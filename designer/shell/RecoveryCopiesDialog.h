#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vestra {

// Lists the autosaved recovery copies of the folder to open or delete them.
class RecoveryCopiesDialog : public QDialog
{
    Q_OBJECT

public:
    RecoveryCopiesDialog(const QString &folder, QWidget *parent);

    // The copy chosen with "Open Selected"; empty otherwise.
    QString chosenPath() const { return mChosenPath; }

    QTableWidget *table() const { return mTable; }
    QLabel *label() const { return mLabel; }
    QPushButton *openButton() const { return mOpenButton; }
    QPushButton *deleteButton() const { return mDeleteButton; }
    QPushButton *folderButton() const { return mFolderButton; }
    QPushButton *closeButton() const { return mCloseButton; }

private slots:
    void onOpen();
    void onDelete();
    void onOpenFolder();

private:
    QString currentPath() const;
    void updateState();

    QString mFolder;
    QString mChosenPath;
    QLabel *mLabel;
    QTableWidget *mTable;
    QPushButton *mOpenButton;
    QPushButton *mDeleteButton;
    QPushButton *mFolderButton;
    QPushButton *mCloseButton;
};

} // namespace vestra
