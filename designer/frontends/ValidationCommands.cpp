#include "frontends/ValidationCommands.h"

#include "frontends/ColorManagementOptions.h"
#include "frontends/FrontendText.h"
#include "model/Model.h"
#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"

namespace vestra {

#define TR(text) text

const ValidationCommand &validationCommand(ValidationCommandId id)
{
    static const ValidationCommand commands[] = {
        {TR("Prepress Validation"), TR("Open or create a label document before running prepress validation."),
         QStringLiteral("com.orvo.plugins.validation.prepress"), TR("The prepress validation plugin is not available."),
         920, 520, false, TR("No prepress issue found."), QStringLiteral("quillmark-prepress-validation.txt"),
         TR("Prepress validation report saved."), TR("Prepress validation report copied.")},
        {TR("Color/RIP Audit"), TR("Open or create a label document before running the Color/RIP audit."),
         QStringLiteral("com.orvo.plugins.validation.color-rip"), TR("The Color/RIP audit plugin is not available."),
         980, 560, false, TR("No Color/RIP issue found."), QStringLiteral("quillmark-color-rip-audit.txt"),
         TR("Color/RIP audit report saved."), TR("Color/RIP audit report copied.")},
        {TR("Ink Coverage Audit"), TR("Open or create a label document before running the ink coverage audit."),
         QStringLiteral("com.orvo.plugins.validation.ink-coverage"),
         TR("The ink coverage audit plugin is not available."), 980, 560, false, TR("No ink coverage issue found."),
         QStringLiteral("quillmark-ink-coverage-audit.txt"), TR("Ink coverage audit report saved."),
         TR("Ink coverage audit report copied.")},
        {TR("Barcode Validation"), TR("Open or create a label document before running barcode validation."),
         QStringLiteral("com.orvo.plugins.validation.barcode"), TR("The barcode validation plugin is not available."),
         920, 520, true, TR("No barcode issue found."), QStringLiteral("quillmark-barcode-validation.txt"),
         TR("Barcode validation report saved."), TR("Barcode validation report copied.")},
    };
    return commands[int(id)];
}

#undef TR

ValidationPresentation validationPresentation(ValidationCommandId id)
{
    const ValidationCommand &command = validationCommand(id);
    ValidationPresentation presentation;
    presentation.width = command.width;
    presentation.height = command.height;
    presentation.detailsColumn = command.detailsColumn;
    presentation.noIssueText = frontendTr(command.noIssueText);
    presentation.defaultFileName = command.defaultFileName;
    presentation.savedText = frontendTr(command.savedText);
    presentation.copiedText = frontendTr(command.copiedText);
    return presentation;
}

bool collectValidationOptions(QWidget *window, ValidationCommandId id, QMap<QString, QVariant> &options)
{
    if (id == ValidationCommandId::Prepress || id == ValidationCommandId::Barcode)
        return true;
    options.insert(QStringLiteral("mode"), QStringLiteral("CMYK+W"));
    if (!configureColorManagementOptions(window, options))
        return false;
    if (id == ValidationCommandId::ColorRip) {
        options.insert(QStringLiteral("previewDpi"), 96);
        return true;
    }

    const QString title = frontendTr("Ink Coverage Audit");
    const QStringList resolutions{QStringLiteral("72"), QStringLiteral("96"), QStringLiteral("144"),
                                  QStringLiteral("203"), QStringLiteral("300")};
    bool ok = false;
    const QString chosen =
        prompter().item(window, title, frontendTr("Audit resolution (DPI):"), resolutions, 1, false, &ok);
    if (!ok)
        return false;
    options.insert(QStringLiteral("dpi"), chosen.toInt(nullptr, 10));

    ok = false;
    const double warning =
        prompter().decimal(window, title, frontendTr("TAC warning threshold (%):"), 280, 0, 400, 0, &ok);
    if (!ok)
        return false;
    options.insert(QStringLiteral("tacWarning"), warning);
    options.insert(QStringLiteral("tacError"), warning < 340.0 ? 340.0 : warning);
    return true;
}

void runValidationCommand(QWidget *window, const model::Model *document, ValidationCommandId id)
{
    const ValidationCommand &command = validationCommand(id);
    const QString title = frontendTr(command.title);
    if (!document || !document->frame(QStringLiteral("0"))) {
        prompter().information(window, title, frontendTr(command.noDocumentText));
        return;
    }

    QMap<QString, QVariant> options;
    if (!collectValidationOptions(window, id, options))
        return;

    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    orvo::plugins::PluginManager manager(&context);
    orvo::plugins::IValidationPlugin *plugin = loadValidationPluginById(manager, command.pluginId);
    if (!plugin) {
        prompter().critical(window, title, frontendTr(command.missingText));
        return;
    }
    {
        const orvo::plugins::ValidationReport report = plugin->validateDocument(*document, options);
        showValidationReportDialog(window, title, report, validationPresentation(id));
    }
}

} // namespace vestra
