#pragma once

// The validation report: its texts, the modal report dialog and its Copy
// Report / Save Report... buttons.

#include "plugins-api/PluginRecords.h"

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class QDialog;
class QDialogButtonBox;
class QStatusBar;
class QWidget;

namespace vestra {

// What a validation command hands to the report dialog besides the report.
struct ValidationPresentation
{
    int width = 920;
    int height = 520;
    bool detailsColumn = false;
    QString noIssueText;
    QString defaultFileName;
    QString savedText;
    QString copiedText;
};

QString validationSeverityText(orvo::plugins::ValidationSeverity severity);
QColor validationSeverityColor(orvo::plugins::ValidationSeverity severity);

// "key=value" entries joined with "; ", in key order.
QString validationMetadataText(const QMap<QString, QVariant> &details);

// "2 errors, 1 warning, 0 info items." or `noIssueText`.
QString validationSummaryText(const orvo::plugins::ValidationReport &report, const QString &noIssueText);

// The plain-text form of a report, generated at the report clock's time.
QString validationReportText(const QString &title, const QString &summary,
                             const orvo::plugins::ValidationReport &report);

// The clock the report texts read; an empty function goes back to the local time.
void setValidationReportClock(std::function<QDateTime()> clock);

// Writes the report text through a temporary file renamed into place.
bool writeValidationReportFile(const QString &path, const QString &text);

void addValidationReportExportButtons(QDialog *dialog, QDialogButtonBox *buttons, const QString &reportText,
                                      const QString &defaultFileName, const QString &copiedText,
                                      const QString &savedText, QStatusBar *statusBar);

// Builds the dialog over `mainWindow` and runs it modally.
void showValidationReportDialog(QWidget *mainWindow, const QString &title,
                                const orvo::plugins::ValidationReport &report,
                                const ValidationPresentation &presentation);

} // namespace vestra
