/*
 * Runs one of four validation plugins over the current document and shows what it reports.
 * runValidationCommand looks up the command's texts, sizes and plugin id in one table, checks the
 * document, collects options through prompts, loads the plugin and passes its report to the
 * dialog. The document check, the prompts and the plugin loading can each end the run early: a
 * missing document or plugin is announced, while a cancelled prompt simply returns.
 */
#include "frontends/ValidationCommands.h"

#include "frontends/ColorManagementOptions.h"
#include "frontends/FrontendText.h"
#include "model/Model.h"
#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"

namespace vestra {

const ValidationCommand &validationCommand(ValidationCommandId id)
{
    // The rows must stay in the order of ValidationCommandId, because the enum value is the index.
    // QT_TRANSLATE_NOOP only marks the texts for extraction, so the table holds source strings and
    // each use has to translate them; a static table of translated texts would keep the language
    // of its first use.
    static const ValidationCommand commands[] = {
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepress Validation"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Open or create a label document before running prepress validation."),
         QStringLiteral("com.orvo.plugins.validation.prepress"), QT_TRANSLATE_NOOP("vestra::MainWindow", "The prepress validation plugin is not available."),
         920, 520, false, QT_TRANSLATE_NOOP("vestra::MainWindow", "No prepress issue found."), QStringLiteral("quillmark-prepress-validation.txt"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepress validation report saved."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Prepress validation report copied.")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Color/RIP Audit"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Open or create a label document before running the Color/RIP audit."),
         QStringLiteral("com.orvo.plugins.validation.color-rip"), QT_TRANSLATE_NOOP("vestra::MainWindow", "The Color/RIP audit plugin is not available."),
         980, 560, false, QT_TRANSLATE_NOOP("vestra::MainWindow", "No Color/RIP issue found."), QStringLiteral("quillmark-color-rip-audit.txt"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Color/RIP audit report saved."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Color/RIP audit report copied.")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Ink Coverage Audit"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Open or create a label document before running the ink coverage audit."),
         QStringLiteral("com.orvo.plugins.validation.ink-coverage"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "The ink coverage audit plugin is not available."), 980, 560, false, QT_TRANSLATE_NOOP("vestra::MainWindow", "No ink coverage issue found."),
         QStringLiteral("quillmark-ink-coverage-audit.txt"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Ink coverage audit report saved."),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Ink coverage audit report copied.")},
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Barcode Validation"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Open or create a label document before running barcode validation."),
         QStringLiteral("com.orvo.plugins.validation.barcode"), QT_TRANSLATE_NOOP("vestra::MainWindow", "The barcode validation plugin is not available."),
         920, 520, true, QT_TRANSLATE_NOOP("vestra::MainWindow", "No barcode issue found."), QStringLiteral("quillmark-barcode-validation.txt"),
         QT_TRANSLATE_NOOP("vestra::MainWindow", "Barcode validation report saved."), QT_TRANSLATE_NOOP("vestra::MainWindow", "Barcode validation report copied.")},
    };
    // InkCoverage has the value 2 and picks the third row; a new enum value needs its row before
    // it is used.
    return commands[int(id)];
}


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
    // These two commands ask nothing and leave the map as it came.
    if (id == ValidationCommandId::Prepress || id == ValidationCommandId::Barcode)
        return true;
    // Set before the prompts, so a cancelled call can leave entries behind; runValidationCommand
    // then drops its local map.
    options.insert(QStringLiteral("mode"), QStringLiteral("CMYK+W"));
    if (!configureColorManagementOptions(window, options))
        return false;
    if (id == ValidationCommandId::ColorRip) {
        options.insert(QStringLiteral("previewDpi"), 96);
        return true;
    }

    const QString title = FrontendText::tr("Ink Coverage Audit");
    const QStringList resolutions{QStringLiteral("72"), QStringLiteral("96"), QStringLiteral("144"),
                                  QStringLiteral("203"), QStringLiteral("300")};
    bool ok = false;
    const QString chosen =
        prompter().item(window, title, FrontendText::tr("Audit resolution (DPI):"), resolutions, 1, false, &ok);
    if (!ok)
        return false;
    // Stored as a number: the chosen "144" becomes the int 144.
    options.insert(QStringLiteral("dpi"), chosen.toInt(nullptr, 10));

    ok = false;
    const double warning =
        prompter().decimal(window, title, FrontendText::tr("TAC warning threshold (%):"), 280, 0, 400, 0, &ok);
    if (!ok)
        return false;
    options.insert(QStringLiteral("tacWarning"), warning);
    // The error threshold is never below 340 nor below the warning: a warning of 280 gives 340,
    // while 360 gives 360.
    options.insert(QStringLiteral("tacError"), warning < 340.0 ? 340.0 : warning);
    return true;
}

void runValidationCommand(QWidget *window, const model::Model *document, ValidationCommandId id)
{
    const ValidationCommand &command = validationCommand(id);
    const QString title = frontendTr(command.title);
    // A document without a frame "0" is treated like no document at all. The check comes before
    // the prompts so that nobody answers them in vain.
    if (!document || !document->frame(QStringLiteral("0"))) {
        prompter().information(window, title, frontendTr(command.noDocumentText));
        return;
    }

    QMap<QString, QVariant> options;
    if (!collectValidationOptions(window, id, options))
        return;

    // Declaration order matters: the context is built on the logger's address and the manager on
    // the context's, and destruction in reverse order ends the manager first.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    orvo::plugins::PluginManager manager(&context);
    orvo::plugins::IValidationPlugin *plugin = loadValidationPluginById(manager, command.pluginId);
    if (!plugin) {
        prompter().critical(window, title, frontendTr(command.missingText));
        return;
    }
    {
        // The report lives only in this inner block, so it is gone before the manager that loaded
        // the plugin is destroyed; the modal dialog runs inside the block, while the manager still
        // exists.
        const orvo::plugins::ValidationReport report = plugin->validateDocument(*document, options);
        showValidationReportDialog(window, title, report, validationPresentation(id));
    }
}

} // namespace vestra
