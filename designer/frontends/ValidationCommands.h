#pragma once

// The main window's four validation commands: options, plugin run and the
// report dialog.

#include "frontends/ValidationReportDialog.h"

#include <QMap>
#include <QString>
#include <QVariant>

class QWidget;

namespace vestra {
namespace model {
class Model;
}

enum class ValidationCommandId { Prepress, ColorRip, InkCoverage, Barcode };

struct ValidationCommand
{
    const char *title;
    const char *noDocumentText;
    QString pluginId;
    const char *missingText;
    int width;
    int height;
    bool detailsColumn;
    const char *noIssueText;
    QString defaultFileName;
    const char *savedText;
    const char *copiedText;
};

const ValidationCommand &validationCommand(ValidationCommandId id);

// The presentation values of a command, translated.
ValidationPresentation validationPresentation(ValidationCommandId id);

// Asks the command's prompts and fills its option map; false when cancelled.
bool collectValidationOptions(QWidget *window, ValidationCommandId id, QMap<QString, QVariant> &options);

// Runs the command over the window's document (possibly none).
void runValidationCommand(QWidget *window, const model::Model *document, ValidationCommandId id);

} // namespace vestra
