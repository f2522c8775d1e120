/*
 * Turns a plugin's validation report into a modal table and into plain text that can be copied or
 * saved. showValidationReportDialog builds the summary, the coloured issue rows and the report
 * text once, then hands the text to the two export buttons, whose handlers run while the dialog is
 * open. Table and text share the same helpers for severity, object index and details, so a change
 * there shows in both. The one shared state is a replaceable clock for the text's "Generated"
 * line.
 */
#include "frontends/ValidationReportDialog.h"

#include "frontends/FrontendText.h"
#include "services/ColumnFit.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "services/StatusMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vestra {

namespace {

// The function-local static exists from the first call on, whether that call sets or reads the
// clock; it starts empty.
std::function<QDateTime()> &reportClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QString objectText(int objectIndex)
{
    // A negative index means there is no object to name; 0 is a real index and prints as "0".
    return objectIndex < 0 ? QStringLiteral("-") : QString::number(objectIndex);
}

} // namespace

QString validationSeverityText(orvo::plugins::ValidationSeverity severity)
{
    switch (severity) {
    case orvo::plugins::ValidationSeverity::Error: return QObject::tr("Error");
    case orvo::plugins::ValidationSeverity::Warning: return QObject::tr("Warning");
    // Info and any value outside the two above share this label, in step with the colour and the
    // counting below.
    default: return QObject::tr("Info");
    }
}

QColor validationSeverityColor(orvo::plugins::ValidationSeverity severity)
{
    switch (severity) {
    case orvo::plugins::ValidationSeverity::Error: return QColor(198, 40, 40);
    case orvo::plugins::ValidationSeverity::Warning: return QColor(178, 106, 0);
    default: return QColor(21, 101, 192);
    }
}

QString validationMetadataText(const QMap<QString, QVariant> &details)
{
    QStringList entries;
    for (auto it = details.cbegin(); it != details.cend(); ++it) {
        const QVariant &value = it.value();
        QString text = value.toString();
        // Lists and maps have no plain string form, so they are written as compact JSON: 96 under
        // "dpi" and the list 1, 2 under "pages" give "dpi=96; pages=[1,2]".
        if (text.isEmpty() && value.isValid()) {
            const QJsonDocument document = QJsonDocument::fromVariant(value);
            if (!document.isNull())
                text = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
        }
        // An empty string or an invalid value ends up here, so no entry shows a bare "key=".
        if (text.isEmpty())
            text = QStringLiteral("-");
        entries << QStringLiteral("%1=%2").arg(it.key(), text);
    }
    return entries.join(QStringLiteral("; "));
}

QString validationSummaryText(const orvo::plugins::ValidationReport &report, const QString &noIssueText)
{
    if (report.issues.isEmpty())
        return noIssueText;
    int errors = 0;
    int warnings = 0;
    int infos = 0;
    // The three counts add up to the number of issues, since whatever is neither error nor warning
    // counts as info.
    for (const auto &issue : report.issues) {
        if (issue.severity == orvo::plugins::ValidationSeverity::Error)
            ++errors;
        else if (issue.severity == orvo::plugins::ValidationSeverity::Warning)
            ++warnings;
        else
            ++infos;
    }
    //: %1, %2 and %3 are the counted texts, e.g. "2 errors", "1 warning" and "0 info items".
    return FrontendText::tr("%1, %2, %3.")
        .arg(FrontendText::tr("%n error(s)", nullptr, errors), FrontendText::tr("%n warning(s)", nullptr, warnings),
             FrontendText::tr("%n info item(s)", nullptr, infos));
}

void setValidationReportClock(std::function<QDateTime()> clock)
{
    reportClock() = std::move(clock);
}

QString validationReportText(const QString &title, const QString &summary,
                             const orvo::plugins::ValidationReport &report)
{
    // An empty std::function tests false and would throw if called, hence the test first; the
    // second pair of brackets calls the clock.
    const QDateTime now = reportClock() ? reportClock()() : QDateTime::currentDateTime();
    QStringList lines{title, QStringLiteral("Generated: %1").arg(now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))),
                      summary};
    if (!report.metadata.isEmpty())
        lines << QString() << QStringLiteral("Report metadata:") << validationMetadataText(report.metadata);
    lines << QString() << QStringLiteral("Issues:");
    if (report.issues.isEmpty())
        lines << QStringLiteral("- none");
    for (const auto &issue : report.issues) {
        // One arg() call with all five texts replaces the places in a single pass, so a "%2"
        // inside a plugin's message stays as written.
        QString line = QStringLiteral("%1 | object=%2 | %3 | %4 | %5")
                           .arg(validationSeverityText(issue.severity), objectText(issue.objectIndex), issue.code,
                                issue.title, issue.message);
        // Details go into the text even for commands whose table has no Details column; without
        // details the trailing separator is left out.
        const QString details = validationMetadataText(issue.details);
        if (!details.isEmpty())
            line += QStringLiteral(" | ") + details;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

bool writeValidationReportFile(const QString &path, const QString &text)
{
    // Until commit() succeeds, a file already at the path keeps its old content, so both early
    // returns leave it untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QByteArray data = text.toUtf8();
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void addValidationReportExportButtons(QDialog *dialog, QDialogButtonBox *buttons, const QString &reportText,
                                      const QString &defaultFileName, const QString &copiedText,
                                      const QString &savedText, QStatusBar *statusBar)
{
    // The action role does not close the dialog, so both buttons can be used repeatedly.
    QPushButton *copyButton = buttons->addButton(QObject::tr("Copy Report"), QDialogButtonBox::ActionRole);
    QPushButton *saveButton = buttons->addButton(QObject::tr("Save Report..."), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("copyReportButton"));
    saveButton->setObjectName(QStringLiteral("saveReportButton"));

    // The texts are captured by value because the handlers run after this function has returned;
    // the status bar is a bare pointer that may be null and otherwise must outlive the dialog.
    QObject::connect(copyButton, &QPushButton::clicked, dialog, [reportText, copiedText, statusBar]() {
        QApplication::clipboard()->setText(reportText);
        if (statusBar)
            statusBar->showMessage(copiedText, kStatusMessageTimeout);
    });
    QObject::connect(saveButton, &QPushButton::clicked, dialog,
                     [dialog, reportText, defaultFileName, savedText, statusBar]() {
                         const QString caption = QObject::tr("Save Validation Report");
                         const QString path = prompter().saveFileName(
                             dialog, caption, QDir::home().filePath(defaultFileName),
                             QObject::tr("Text files (*.txt);;All files (*)"), nullptr);
                         // An empty path means that no file was chosen, which is not an error.
                         if (path.isEmpty())
                             return;
                         if (!writeValidationReportFile(path, reportText)) {
                             prompter().critical(dialog, caption,
                                                 QObject::tr("Could not write the validation report."));
                             return;
                         }
                         if (statusBar)
                             statusBar->showMessage(savedText, kStatusMessageTimeout);
                     });
}

void showValidationReportDialog(QWidget *mainWindow, const QString &title,
                                const orvo::plugins::ValidationReport &report,
                                const ValidationPresentation &presentation)
{
    // The dialog lives on the stack and owns its child widgets, so they all go when this function
    // returns after the modal run.
    QDialog dialog(mainWindow);
    dialog.setObjectName(QStringLiteral("validationReportDialog"));
    dialog.setWindowTitle(title);
    resizeWithinScreen(&dialog, QSize(presentation.width, presentation.height));
    auto *layout = new QVBoxLayout(&dialog);

    const QString summary = validationSummaryText(report, presentation.noIssueText);
    auto *summaryLabel = new QLabel(summary, &dialog);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setWordWrap(true);
    layout->addWidget(summaryLabel, 0);

    QStringList headers{FrontendText::tr("Severity"), FrontendText::tr("Object"), FrontendText::tr("Code"), FrontendText::tr("Title"),
                        FrontendText::tr("Message")};
    // This heading and the extra cell added to each row below must follow the same flag, or
    // headings and cells would not line up.
    if (presentation.detailsColumn)
        headers << FrontendText::tr("Details");
    auto *table = new QTableWidget(int(report.issues.size()), int(headers.size()), &dialog);
    table->setObjectName(QStringLiteral("issueTable"));
    table->setAccessibleName(FrontendText::tr("Issues"));
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    layout->addWidget(table, 1);

    for (int row = 0; row < report.issues.size(); ++row) {
        const auto &issue = report.issues.at(row);
        QStringList cells{validationSeverityText(issue.severity), objectText(issue.objectIndex), issue.code,
                          issue.title, issue.message};
        if (presentation.detailsColumn)
            cells << validationMetadataText(issue.details);
        const QColor color = validationSeverityColor(issue.severity);
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setForeground(color);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column, item);
        }
    }
    // Done after the rows are filled, so that the cell texts are there to be measured; the last
    // column then takes the leftover width.
    fitColumnsToView(table);
    table->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so its click arrives as rejected(); without this connection the
    // button would not close the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Built once before the dialog opens: Copy and Save give the same text, and its time is that
    // of the opening, not of the click.
    const QString reportText = validationReportText(title, summary, report);
    addValidationReportExportButtons(&dialog, buttons, reportText, presentation.defaultFileName,
                                     presentation.copiedText, presentation.savedText, statusBarOf(mainWindow));
    layout->addWidget(buttons);
    prompter().exec(&dialog);
}

} // namespace vestra
