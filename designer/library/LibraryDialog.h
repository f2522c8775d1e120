#pragma once

// The "Template & Asset Library" dialog: the catalog and the local reusable
// objects in one tree, a search box, a summary line, the raw fields of the
// current row and the commands that act on it.

#include <QDialog>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vestra {
class DesignerContext;

class LibraryDialog : public QDialog
{
    Q_OBJECT

public:
    LibraryDialog(DesignerContext *context, const QString &catalogPath, const QJsonObject &catalog);

    QJsonObject currentEntryObject() const;
    QTreeWidgetItem *addLibraryEntry(QTreeWidgetItem *parent, const QString &catalogText,
                                     const QString &typeText, const QString &industryText,
                                     const QJsonObject &entry);
    void reloadLocalReusableObjects();
    void applyLibraryFilter();
    void updateLibraryButtons();

    QTreeWidget *tree() const { return mTree; }
    QLineEdit *searchField() const { return mSearch; }
    QLabel *summaryLine() const { return mSummary; }
    QPlainTextEdit *detailsPane() const { return mDetails; }
    QTreeWidgetItem *localGroup() const { return mLocalGroup; }
    // The command buttons by their (untranslated) text, in row order.
    QPushButton *button(const QString &text) const { return mButtons.value(text); }
    QList<QPushButton *> buttons() const { return mButtonOrder; }

private:
    // addLibraryEntry with the entry's stored text already made.
    QTreeWidgetItem *addEntryRow(QTreeWidgetItem *parent, const QString &catalogText,
                                 const QString &typeText, const QString &industryText,
                                 const QByteArray &stored);
    void showEntrySummary(QTreeWidgetItem *row);
    void showEntryDetails(QTreeWidgetItem *row);
    bool filterRow(QTreeWidgetItem *row, const QByteArray &needle);
    void relistAfterChange(bool clearSearch);
    void showStatus(const QString &text);
    QString libraryFolder() const;

    void createLabelFromTemplateEntry();
    void insertAsset();
    void copyDetails();
    void saveSelection();
    void importAsset();
    void exportAsset();
    void duplicateAsset();
    void updateAsset();
    void renameLocalAsset();
    void deleteLocalAsset();
    void refreshLibrary();
    void copyAssetPath();
    void revealAsset();
    void openLocalFolder();
    void openPluginFolder();
    void copySelectionPackage();
    void copyCsvHeader();
    void copySampleCsv();
    void saveSampleCsv();
    void validateLibrary();
    void copyValidationReport();
    void saveValidationReport();

    // Reads the asset file of the current entry; reports and returns false on failure.
    bool readCurrentAsset(const QString &title, const QString &path, QJsonObject *asset);
    bool hasSelection() const;
    // The local library folder, made when missing; empty after telling the
    // user (under `title`) why it cannot be used.
    QString localLibraryFolder(const QString &title);
    QString askName(const QString &title, const QString &value, bool *ok);

    DesignerContext *mContext;
    QString mCatalogPath;
    QJsonObject mCatalog;
    QLineEdit *mSearch = nullptr;
    QTreeWidget *mTree = nullptr;
    QLabel *mSummary = nullptr;
    QPlainTextEdit *mDetails = nullptr;
    QTreeWidgetItem *mLocalGroup = nullptr;
    QMap<QString, QPushButton *> mButtons;
    QList<QPushButton *> mButtonOrder;
};

// Finds and reads the catalog in the folders, then runs the dialog.
void openTemplateAssetLibrary(DesignerContext *context, const QStringList &pluginFolders);
// The Tools command: the catalog from the designer's plugin folders.
void toolsTemplateAssetLibrary(DesignerContext *context);

} // namespace vestra
