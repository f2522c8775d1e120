/*
 * Builds the short run dialog, whose inputs feed a plain-text checklist and whose buttons lead
 * into other tools. Each input signal runs rebuildChecklist(), which gathers choices() and hands
 * them to shortRunChecklist(), so the text is made in one place. The dialog reaches the main
 * window only through the ShortRunServices functions, which may be empty and are tested before
 * each call. Merge and separations need an open label, and the document is asked for anew each
 * time instead of being kept. The tool entry asks for permission before it builds anything.
 */
#include "production/ShortRunAssistant.h"
#include "production/NamedButtons.h"

#include "model/Model.h"
#include "production/ProductionData.h"
#include "production/ProductionWorkspace.h"
#include "services/DesignerContext.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"
#include "services/CountedText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vestra {

namespace {

QString assistantTitle()
{
    return ProductionText::tr("Short Run Assistant");
}

} // namespace

QString shortRunChecklist(const ShortRunChoices &choices)
{
    // A field holding only blanks must read "not selected", so the name is trimmed before the test
    // and shown trimmed.
    const QString data = choices.dataFile.trimmed();
    // Each placeholder is filled within its own line before the lines are joined, so a data file
    // named "%1.csv" can't disturb another line. A quantity of 500 gives "- Quantity: 500 / 5000".
    // The empty entry makes the blank line between the choices and the steps.
    const QStringList lines{
        ProductionText::tr("Short run checklist"),
        ProductionText::tr("- Quantity: %1 / 5000").arg(choices.quantity),
        ProductionText::tr("- Current label: %1")
            .arg(choices.labelOpen ? ProductionText::tr("open")
                                   : ProductionText::tr("missing - create one from Template & Asset Library")),
        ProductionText::tr("- Data file: %1").arg(data.isEmpty() ? ProductionText::tr("not selected") : data),
        ProductionText::tr("- White mode: %1").arg(choices.whiteMode),
        ProductionText::tr("- Destination: %1").arg(choices.destination),
        QString(),
        ProductionText::tr("Recommended flow"),
        ProductionText::tr("1. Create or open a short-run color template."),
        ProductionText::tr("2. Prepare CSV/Excel data and verify record preview in Merge."),
        ProductionText::tr("3. Preview white/spot separations before RIP export."),
        ProductionText::tr("4. Confirm hotfolder paths and send a small proof job first."),
        ProductionText::tr("5. Run the batch and keep the job in history for reprint."),
    };
    // Joining puts line feeds between the lines only, so the text has none at its end.
    return lines.join(QLatin1Char('\n'));
}

bool isOpenLabel(const model::Model *document)
{
    // The null test comes first, so callers may pass the result of a missing document straight in.
    return document && document->frame(QStringLiteral("0"));
}

// Needs a non-null context, which is used at once. The functions keep the bare context pointer and
// rely on the window guard to tell whether it may still be used.
ShortRunServices shortRunServices(DesignerContext *context)
{
    // The window owns the context: once it is gone the services do nothing.
    const QPointer<QWidget> guarded(context->dialogParent());
    ShortRunServices services;
    // Without the window this gives null, which isOpenLabel() reads as no open label.
    services.currentDocument = [guarded, context]() -> model::Model * {
        return guarded ? context->document() : nullptr;
    };
    services.templateLibrary = [guarded, context] {
        if (guarded)
            context->openTool(DesignerTool::TemplateAssetLibrary);
    };
    services.showMergePage = [guarded, context] {
        if (guarded)
            context->showMergePage();
    };
    services.separationPreview = [guarded, context] {
        if (guarded)
            context->openTool(DesignerTool::SeparationPreview);
    };
    services.hotfolderManager = [guarded, context] {
        if (guarded)
            context->openTool(DesignerTool::HotfolderManager);
    };
    return services;
}

// Takes over the services. The caller may leave any function empty: its button then does nothing,
// and without currentDocument no label counts as open.
ShortRunAssistantDialog::ShortRunAssistantDialog(QWidget *parent, ShortRunServices services)
    : QDialog(parent), mServices(std::move(services))
{
    setWindowTitle(assistantTitle());
    setObjectName(QStringLiteral("ShortRunAssistantDialog"));
    resizeWithinScreen(this, QSize(860, 620));

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(ProductionText::tr("Prepare a short personalized color run under 5000 labels: choose a "
                                          "template, attach data, check white ink/RIP readiness, then send to "
                                          "production."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *form = new QFormLayout;
    layout->addLayout(form);
    quantityBox = new QSpinBox;
    quantityBox->setObjectName(QStringLiteral("quantity"));
    // The range goes before the value: a new spin box ends at 99 and would cut 500 down to that.
    quantityBox->setRange(1, 5000);
    quantityBox->setValue(500);
    // The number is passed as the count for %n, so a translation can choose its plural form by it.
    followCountedText(quantityBox, [](int n) { return ProductionText::tr("%n label(s)", nullptr, n); });
    form->addRow(ProductionText::tr("Run quantity"), quantityBox);

    auto *dataRow = new QWidget;
    auto *dataLayout = new QHBoxLayout(dataRow);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataFileEdit = new QLineEdit;
    dataFileEdit->setObjectName(QStringLiteral("dataFile"));
    // The form label belongs to the wrapper widget that holds the edit and the button, so the edit
    // needs a name of its own for screen readers.
    dataFileEdit->setAccessibleName(ProductionText::tr("Data file"));
    dataFileEdit->setPlaceholderText(ProductionText::tr("CSV or Excel file for personalized data"));
    auto *browse = new QPushButton(ProductionText::tr("Browse..."));
    browse->setObjectName(QStringLiteral("Browse..."));
    // This button isn't made by addButton(), so it is added to the list by hand for button() to
    // search it as well.
    mButtons.append(browse);
    dataLayout->addWidget(dataFileEdit, 1);
    dataLayout->addWidget(browse);
    form->addRow(ProductionText::tr("Data file"), dataRow);

    // Filling an empty combo box selects its first entry, so the checklist has a white mode from
    // the start. choices() passes on the translated text, not the index.
    whiteModeBox = new QComboBox;
    whiteModeBox->setObjectName(QStringLiteral("whiteMode"));
    whiteModeBox->addItems({ProductionText::tr("No white ink"), ProductionText::tr("White under all artwork"),
                            ProductionText::tr("White by object settings"),
                            ProductionText::tr("Spot white / Pantone-style mask")});
    form->addRow(ProductionText::tr("White mode"), whiteModeBox);

    destinationBox = new QComboBox;
    destinationBox->setObjectName(QStringLiteral("destination"));
    destinationBox->addItems({ProductionText::tr("External RIP hotfolder / NanoPi"), ProductionText::tr("RIP package export"),
                              ProductionText::tr("macOS/CUPS printer backend"), ProductionText::tr("Production queue only")});
    form->addRow(ProductionText::tr("Destination"), destinationBox);

    checklist = new QPlainTextEdit;
    checklist->setObjectName(QStringLiteral("checklist"));
    // The checklist has no label beside it, so screen readers get its name from here.
    checklist->setAccessibleName(ProductionText::tr("Checklist"));
    checklist->setReadOnly(true);
    checklist->setMinimumHeight(220);
    layout->addWidget(checklist, 1);

    auto *buttons = new QHBoxLayout;
    // QT_TRANSLATE_NOOP only marks the text for the translation tools. What addButton() receives
    // is still the source text.
    connect(addButton(buttons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Template Library...")), &QPushButton::clicked, this,
            &ShortRunAssistantDialog::openTemplateLibrary);
    connect(addButton(buttons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Open Merge Preview")), &QPushButton::clicked, this,
            &ShortRunAssistantDialog::openMergePreview);
    connect(addButton(buttons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Separations Preview...")), &QPushButton::clicked, this,
            &ShortRunAssistantDialog::openSeparationsPreview);
    // Hot folders don't depend on a document, so unlike Merge and separations this button asks for
    // no open label.
    connect(addButton(buttons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Hotfolder Manager...")), &QPushButton::clicked, this, [this] {
        if (mServices.hotfolderManager)
            mServices.hotfolderManager();
    });
    // Copies the text as last rebuilt and doesn't refresh it first.
    connect(addButton(buttons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Copy Checklist")), &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(checklist->toPlainText()); });
    buttons->addStretch(1);
    connect(addButton(buttons, QT_TRANSLATE_NOOP("vestra::MainWindow", "Close")), &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &ShortRunAssistantDialog::browseData);
    // These connections come after every widget exists and is filled. Made earlier, adding the
    // first combo box entry would already run rebuildChecklist() while later widgets are still
    // null.
    connect(quantityBox, &QSpinBox::valueChanged, this, &ShortRunAssistantDialog::rebuildChecklist);
    connect(dataFileEdit, &QLineEdit::textChanged, this, &ShortRunAssistantDialog::rebuildChecklist);
    connect(whiteModeBox, &QComboBox::currentIndexChanged, this, &ShortRunAssistantDialog::rebuildChecklist);
    connect(destinationBox, &QComboBox::currentIndexChanged, this, &ShortRunAssistantDialog::rebuildChecklist);
    // No signal has reached rebuildChecklist() yet, so the first text is made here.
    rebuildChecklist();
}

QPushButton *ShortRunAssistantDialog::addButton(QHBoxLayout *row, const char *text)
{
    return addNamedButton(row, text, mButtons);
}

QPushButton *ShortRunAssistantDialog::button(const QString &objectName) const
{
    return namedButton(mButtons, objectName);
}

bool ShortRunAssistantDialog::labelOpen() const
{
    // The document is fetched on every call because the user may open or close a label while the
    // dialog is up.
    return isOpenLabel(mServices.currentDocument ? mServices.currentDocument() : nullptr);
}

ShortRunChoices ShortRunAssistantDialog::choices() const
{
    ShortRunChoices values;
    values.quantity = quantityBox->value();
    values.labelOpen = labelOpen();
    // Passed on as typed; shortRunChecklist() does the trimming.
    values.dataFile = dataFileEdit->text();
    values.whiteMode = whiteModeBox->currentText();
    values.destination = destinationBox->currentText();
    return values;
}

void ShortRunAssistantDialog::rebuildChecklist()
{
    checklist->setPlainText(shortRunChecklist(choices()));
}

void ShortRunAssistantDialog::browseData()
{
    const QString chosen = prompter().openFileName(
        this, ProductionText::tr("Select Short Run Data"), QDir::homePath(),
        ProductionText::tr("Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)"), nullptr);
    // An empty result means the prompt was cancelled, and the old name stays. A new name sets off
    // textChanged, which rebuilds the checklist.
    if (!chosen.isEmpty())
        dataFileEdit->setText(chosen);
}

void ShortRunAssistantDialog::openTemplateLibrary()
{
    if (mServices.templateLibrary)
        mServices.templateLibrary();
    // Opening a label changes no input of this dialog, so no signal would update the "Current
    // label" line.
    rebuildChecklist();
}

void ShortRunAssistantDialog::openMergePreview()
{
    // The label test comes before the service is looked at, so without a label the user gets the
    // message even when no service is set.
    if (!labelOpen()) {
        prompter().information(this, assistantTitle(),
                               ProductionText::tr("Create or open a label before opening Merge preview."));
        return;
    }
    if (mServices.showMergePage)
        mServices.showMergePage();
}

void ShortRunAssistantDialog::openSeparationsPreview()
{
    // Same order as in openMergePreview(): without an open label there is a message and the
    // service isn't called.
    if (!labelOpen()) {
        prompter().information(this, assistantTitle(),
                               ProductionText::tr("Create or open a label before previewing separations."));
        return;
    }
    if (mServices.separationPreview)
        mServices.separationPreview();
}

void toolsShortRunAssistant(DesignerContext *context)
{
    QWidget *window = context->dialogParent();
    // The check has already shown its refusal, so leave without another message.
    if (!checkProductionPermission(window, QStringLiteral("production"), assistantTitle()))
        return;
    // The dialog lives on the stack, so it and its copies of the services are gone when this
    // function returns.
    ShortRunAssistantDialog dialog(window, shortRunServices(context));
    prompter().exec(&dialog);
}

} // namespace vestra
