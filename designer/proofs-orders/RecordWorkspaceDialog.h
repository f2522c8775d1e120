#pragma once

// What the proof and order tools share: a modal dialog over the job files of
// a workspace folder, with the folder row (Browse, Prepare Workspace, Open
// Folder), a row of the tool's commands and Copy Diagnostic, a summary line,
// the table of record files and the selected record's details. Every text
// comes from the tool, translated in its own context.

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QJsonObject;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace vestra {

struct RecordTableRow;

// A push button named `objectName` that does not take Return as its default.
QPushButton *workspaceButton(const QString &text, const char *objectName, QWidget *parent);

class RecordWorkspaceDialog : public QDialog
{
    Q_OBJECT

public:
    ~RecordWorkspaceDialog() override;

    QString workspaceText() const;
    QStringList diagnosticLines() const { return mDiagnostics; }

public slots:
    void browseWorkspace();
    void prepareWorkspace();
    void copyDiagnostic();

protected:
    struct Texts
    {
        QString title; // window title, and title of the tool's messages
        QString workspace;
        QString browse;
        QString prepare;
        QString openFolder;
        QString copyDiagnostic;
        QStringList columns;
        QString listName;   // accessible name of the table
        QString detailName; // accessible name of the detail pane
        QString chooseWorkspace;
        QString ready;
        QString notReady;
        QString diagnosticCopied;
    };
    // A button of the command row: text, object name, what it runs.
    struct Command
    {
        QString text;
        const char *objectName;
        std::function<void()> run;
    };
    // What refreshing a tool's listing shows.
    struct Listing
    {
        QList<RecordTableRow> rows;
        QStringList diagnostics;
        QString summary;
        QStringList refused; // folders not listed, shown below the summary
    };
    // How storing a new record went.
    enum class Stored { Written, Taken, Failed };

    // `owner` is the main window: it parents the choosers and shows the
    // status messages.
    RecordWorkspaceDialog(QWidget *owner, const char *objectName, const char *tableName,
                          const Texts &texts, const QList<Command> &commands);

    // The tool's folders under the workspace field's path: makes them (false,
    // with `error` naming a refused folder, when one cannot be used), and the
    // one Open Folder shows.
    virtual bool prepareFolders(QString *error) const = 0;
    virtual QString recordsFolder() const = 0;
    // Lists the records again and shows them through showListing().
    virtual void refreshRecords() = 0;
    virtual int recordCount() const = 0;
    // The detail pane's text for the record in row `index`.
    virtual QString recordDetail(int index) const = 0;

    // Makes the tool's folders; false after telling the operator that one is
    // refused (a link out of the workspace). Every command that writes asks
    // it first.
    bool prepareOrWarn();
    void showListing(const Listing &listing);
    // The selected row, or -1.
    int selectedIndex() const;
    // The selected row; -1 after telling the operator `hint` when none is.
    int selectedIndexOrHint(const QString &hint);
    void showStatus(const QString &text);
    // Asks for a JSON file to import; empty when cancelled.
    QString chooseImportFile(const QString &caption, const QString &filter);
    // Warns with `errors` when there are any; an empty record is never
    // stored: the operator is told `failure` and the listing refreshed.
    bool acceptImportedRecord(const QJsonObject &record, const QString &title,
                              const QString &errors, const QString &failure);
    // Tells what went wrong storing a new record, then refreshes.
    void reportStored(Stored stored, QWidget *parent, const QString &title,
                      const QString &takenText, const QString &failure);

    QLineEdit *mWorkspace;
    QTableWidget *mTable;

private:
    void openRecordsFolder();
    void showSelectedDetail();

    QWidget *mOwner;
    Texts mTexts;
    QLabel *mSummary;
    QPlainTextEdit *mDetail;
    QStringList mDiagnostics;
};

} // namespace vestra
