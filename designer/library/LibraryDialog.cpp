/*
 * Shows template packs, asset packs and the user's saved reusable objects in one searchable tree
 * and runs commands on the selected row. Rows below the groups carry their entry as stored JSON
 * text, which the panes, the button states and the commands parse again when they need it. The
 * catalog is read once before the dialog opens, while the local objects are listed from their
 * folder again at each reload. Commands that add, change or remove a local file end by rebuilding
 * those rows, applying the search and refreshing the buttons, in that order.
 */
#include "library/LibraryDialog.h"

#include "canvas/UndoRedoModel.h"
#include "library/LibraryExports.h"
#include "library/LibraryLogic.h"
#include "model/Model.h"
#include "model/XmlLabelCreator.h"
#include "plugins-api/PluginRecords.h"
#include "services/ColumnFit.h"
#include "services/DesignerContext.h"
#include "services/FlowLayout.h"
#include "services/Opener.h"
#include "services/PictureWarnings.h"
#include "services/PluginCommandFrame.h"
#include "services/Prompter.h"
#include "services/ScreenFit.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace vestra {

using namespace library;

namespace {

// Both roles sit on column 0. This one holds the entry as UTF-8 JSON bytes and stays unset on
// group rows.
constexpr int kEntryRole = Qt::UserRole;
// Holds a RowSearchIndex prepared when the row is made, so typing in the search field does not
// parse JSON again.
constexpr int kSearchTextRole = Qt::UserRole + 1;

// The untranslated text has three uses: source for the translated caption, object name, and key
// into mButtons. Changing it means changing the same string in the action list and the state map
// too. The tip may be null.
struct ButtonSpec
{
    const char *text;
    const char *tip;
};

// The command buttons in row order; "Close" follows after a stretch.
const ButtonSpec kButtonSpecs[] = {
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Create Label"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Select a template entry with a valid page size.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Insert Asset"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Select an asset entry from an asset pack.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Save Selection"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Save the currently selected document objects as a local reusable object.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy Details"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy the visible library details.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy CSV Header"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Copy the selected template variable names as a CSV header row.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy Sample CSV"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy a two-line CSV sample for the selected template.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Save Sample CSV..."),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Save a two-line CSV sample for the selected template.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy JSON"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy a structured ORVO library selection package.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy Asset Path"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy the selected local reusable object file path.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Reveal Asset"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Reveal the selected local reusable object file in the system file manager.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Import Asset..."),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Import a reusable object .labelasset file into the local library.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Export Asset..."),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Export the selected local reusable object to a shareable .labelasset file.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Duplicate Asset"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Duplicate the selected local reusable object as a new variant.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Update Asset"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Replace the selected local reusable object with the current document selection.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Rename Local Asset"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Rename the selected local reusable object.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Delete Local Asset"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Delete the selected local reusable object from disk.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Refresh Library"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Reload local reusable objects from disk.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Validate Library"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Validate local reusable object files before production use.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Copy Validation Report"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Copy the local reusable object validation report to the clipboard.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Save Validation Report..."),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary",
                       "Save the local reusable object validation report as a text file.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Open Local Folder"),
     QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Open the local reusable object folder.")},
    {QT_TRANSLATE_NOOP("TemplateAssetLibrary", "Open Plugin Folder"), nullptr},
};

// Title of the window and of the boxes that belong to no particular command.
QString dialogTitle() { return LibraryText::tr("Template & Asset Library"); }

} // namespace

// Builds the widgets, fills the tree, and connects the signals last, so adding rows does not run
// the panes and button updates. The context may be null; the dialog then has no parent, and the
// commands that need a document find none.
LibraryDialog::LibraryDialog(DesignerContext *context, const QString &catalogPath,
                             const QJsonObject &catalog)
    : QDialog(context ? context->dialogParent() : nullptr), mContext(context), mCatalogPath(catalogPath), mCatalog(catalog)
{
    setWindowTitle(dialogTitle());
    // Has to come before the tree is measured below, since that limit is taken from width().
    resizeWithinScreen(this, QSize(1040, 680));

    auto *layout = new QVBoxLayout(this);
    mSearch = new QLineEdit(this);
    mSearch->setPlaceholderText(LibraryText::tr("Search templates, assets, industries, features..."));
    mSearch->setAccessibleName(LibraryText::tr("Search library"));
    layout->addWidget(mSearch);

    auto *area = new QHBoxLayout();
    mTree = new QTreeWidget(this);
    mTree->setColumnCount(3);
    mTree->setHeaderLabels({LibraryText::tr("Catalog"), LibraryText::tr("Type"), LibraryText::tr("Industry")});
    mTree->setSelectionMode(QAbstractItemView::SingleSelection);
    mTree->setAccessibleName(LibraryText::tr("Catalog"));
    area->addWidget(mTree, 2);
    auto *panel = new QVBoxLayout();
    panel->setContentsMargins(0, 0, 0, 0);
    mSummary = new QLabel(this);
    mSummary->setWordWrap(true);
    // Entry names come from catalog and asset files, so the label must not read markup in them.
    mSummary->setTextFormat(Qt::PlainText);
    panel->addWidget(mSummary, 0);
    mDetails = new QPlainTextEdit(this);
    mDetails->setReadOnly(true);
    mDetails->setAccessibleName(LibraryText::tr("Details"));
    panel->addWidget(mDetails, 1);
    area->addLayout(panel, 3);
    layout->addLayout(area, 1);

    // The buttons wrap into as many rows as the width needs, in their
    // order; Close keeps the bottom right corner.
    auto *buttonRow = new QHBoxLayout();
    auto *buttonHolder = new FlowRow(this);
    buttonHolder->setObjectName(QStringLiteral("libraryButtons"));
    FlowLayout *flow = buttonHolder->flow();
    // Captions are translated but the keys are not, so lookups work the same in every language.
    for (const ButtonSpec &spec : kButtonSpecs) {
        auto *button = new QPushButton(libraryTr(spec.text), buttonHolder);
        // In a dialog, push buttons are auto-default by nature, and Return in the search field
        // would then press one of them.
        button->setAutoDefault(false);
        button->setObjectName(QString::fromLatin1(spec.text));
        if (spec.tip)
            button->setToolTip(libraryTr(spec.tip));
        mButtons.insert(QString::fromLatin1(spec.text), button);
        mButtonOrder.append(button);
        flow->addWidget(button);
    }
    buttonRow->addWidget(buttonHolder, 1);
    // Close stays out of the wrapping row but goes into the same map, so the connect loop below
    // serves it as well.
    auto *close = new QPushButton(LibraryText::tr("Close"), this);
    close->setAutoDefault(false);
    close->setObjectName(QStringLiteral("Close"));
    mButtons.insert(QStringLiteral("Close"), close);
    mButtonOrder.append(close);
    buttonRow->addWidget(close, 0, Qt::AlignBottom);
    layout->addLayout(buttonRow);

    // The tree.
    auto *templateGroup = addLibraryEntry(nullptr, LibraryText::tr("Template packs"), LibraryText::tr("Group"),
                                          QString(), QJsonObject());
    // A missing key, or one that is not an array, gives an empty array and so no rows; a broken
    // pack list does not stop the dialog.
    for (const QJsonValue &packValue : catalog.value(QStringLiteral("templatePacks")).toArray()) {
        const QJsonObject pack = packValue.toObject();
        // The name is used whenever it is a string, even an empty one; the id stands in when the
        // name is missing or of another type. Templates and assets below follow the same rule.
        const QJsonValue name = pack.value(QStringLiteral("name"));
        const QString industry = jsonString(pack, QStringLiteral("industry"));
        auto *packRow = addLibraryEntry(
            templateGroup, name.isString() ? name.toString() : jsonString(pack, QStringLiteral("id")),
            LibraryText::tr("Template pack"), industry, pack);
        // Templates show the industry of their pack; one in the template itself is not read for
        // this column.
        for (const QJsonValue &value : pack.value(QStringLiteral("templates")).toArray()) {
            const QJsonObject tmpl = value.toObject();
            const QJsonValue tmplName = tmpl.value(QStringLiteral("name"));
            addLibraryEntry(packRow,
                            tmplName.isString() ? tmplName.toString()
                                                : jsonString(tmpl, QStringLiteral("id")),
                            LibraryText::tr("Template"), industry, tmpl);
        }
    }
    auto *assetGroup = addLibraryEntry(nullptr, LibraryText::tr("Asset packs"), LibraryText::tr("Group"),
                                       QString(), QJsonObject());
    // Same shape as the template packs, but the industry column stays empty.
    for (const QJsonValue &packValue : catalog.value(QStringLiteral("assetPacks")).toArray()) {
        const QJsonObject pack = packValue.toObject();
        const QJsonValue name = pack.value(QStringLiteral("name"));
        auto *packRow = addLibraryEntry(
            assetGroup, name.isString() ? name.toString() : jsonString(pack, QStringLiteral("id")),
            LibraryText::tr("Asset pack"), QString(), pack);
        for (const QJsonValue &value : pack.value(QStringLiteral("assets")).toArray()) {
            const QJsonObject asset = value.toObject();
            const QJsonValue assetName = asset.value(QStringLiteral("name"));
            // A string type is turned into its display text; without one the row simply says
            // "Asset".
            const QJsonValue type = asset.value(QStringLiteral("type"));
            addLibraryEntry(packRow,
                            assetName.isString() ? assetName.toString()
                                                 : jsonString(asset, QStringLiteral("id")),
                            type.isString() ? assetTypeText(type.toString()) : LibraryText::tr("Asset"), QString(),
                            asset);
        }
    }
    // Kept as a member because later reloads replace its children. It has to exist before the
    // reload just below.
    mLocalGroup = addLibraryEntry(nullptr, LibraryText::tr("Local reusable objects"), LibraryText::tr("Group"),
                                  LibraryText::tr("Local"), QJsonObject());
    reloadLocalReusableObjects();

    mTree->expandAll();
    // The names are what the user reads: the tree takes the width its
    // columns need, up to three fifths of the dialog, from the details.
    mTree->setMinimumWidth(std::min(wholeColumnsWidth(mTree), width() * 3 / 5));
    fitColumnsToView(mTree);

    connect(mSearch, &QLineEdit::textChanged, this, [this] { applyLibraryFilter(); });
    // Keeps the panes and buttons in step with the current row. The row is null when the tree has
    // no current item, which both show methods accept.
    connect(mTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *row) {
        showEntrySummary(row);
        showEntryDetails(row);
        updateLibraryButtons();
    });
    // Pairs the button keys with their methods. Each string must match its text in kButtonSpecs
    // exactly, as nothing checks this when compiling. QDialog::accept fits in the list because a
    // pointer to a base class member converts to one of the derived class.
    const QList<std::pair<QString, void (LibraryDialog::*)()>> actions = {
        {QStringLiteral("Create Label"), &LibraryDialog::createLabelFromTemplateEntry},
        {QStringLiteral("Insert Asset"), &LibraryDialog::insertAsset},
        {QStringLiteral("Save Selection"), &LibraryDialog::saveSelection},
        {QStringLiteral("Copy Details"), &LibraryDialog::copyDetails},
        {QStringLiteral("Copy Asset Path"), &LibraryDialog::copyAssetPath},
        {QStringLiteral("Reveal Asset"), &LibraryDialog::revealAsset},
        {QStringLiteral("Import Asset..."), &LibraryDialog::importAsset},
        {QStringLiteral("Export Asset..."), &LibraryDialog::exportAsset},
        {QStringLiteral("Duplicate Asset"), &LibraryDialog::duplicateAsset},
        {QStringLiteral("Update Asset"), &LibraryDialog::updateAsset},
        {QStringLiteral("Rename Local Asset"), &LibraryDialog::renameLocalAsset},
        {QStringLiteral("Delete Local Asset"), &LibraryDialog::deleteLocalAsset},
        {QStringLiteral("Refresh Library"), &LibraryDialog::refreshLibrary},
        {QStringLiteral("Open Local Folder"), &LibraryDialog::openLocalFolder},
        {QStringLiteral("Open Plugin Folder"), &LibraryDialog::openPluginFolder},
        {QStringLiteral("Copy JSON"), &LibraryDialog::copySelectionPackage},
        {QStringLiteral("Copy CSV Header"), &LibraryDialog::copyCsvHeader},
        {QStringLiteral("Copy Sample CSV"), &LibraryDialog::copySampleCsv},
        {QStringLiteral("Save Sample CSV..."), &LibraryDialog::saveSampleCsv},
        {QStringLiteral("Validate Library"), &LibraryDialog::validateLibrary},
        {QStringLiteral("Copy Validation Report"), &LibraryDialog::copyValidationReport},
        {QStringLiteral("Save Validation Report..."), &LibraryDialog::saveValidationReport},
        {QStringLiteral("Close"), &QDialog::accept},
    };
    // value() gives null for an unknown key, and connect then prints a warning and leaves that
    // button dead.
    for (const auto &action : actions)
        connect(mButtons.value(action.first), &QPushButton::clicked, this, action.second);

    // The signal is connected by now, so this first selection also fills the summary and the
    // details.
    mTree->setCurrentItem(templateGroup);
    updateLibraryButtons();
}

// Catalog rows come through here and have their object turned into stored text; local rows already
// bring their text and go straight to addEntryRow. A null parent makes a top-level group.
QTreeWidgetItem *LibraryDialog::addLibraryEntry(QTreeWidgetItem *parent, const QString &catalogText,
                                                const QString &typeText,
                                                const QString &industryText,
                                                const QJsonObject &entry)
{
    // Group rows carry no entry object.
    return addEntryRow(parent, catalogText, typeText, industryText,
                       parent ? storedEntryText(entry) : QByteArray());
}

// Makes every row of the tree, with or without an entry, and prepares its search index once from
// the visible texts and the stored entry.
QTreeWidgetItem *LibraryDialog::addEntryRow(QTreeWidgetItem *parent, const QString &catalogText,
                                            const QString &typeText, const QString &industryText,
                                            const QByteArray &stored)
{
    // Both constructors insert the item at the end of its parent, which then owns it, so rows keep
    // the order in which they are added.
    auto *row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(mTree);
    row->setText(0, catalogText);
    row->setText(1, typeText);
    row->setText(2, industryText);
    // On a group the role stays unset and reads back as empty bytes, which is how the rest of the
    // dialog tells that it has no entry.
    if (parent)
        row->setData(0, kEntryRole, stored); // UTF-8: half the size of a QString, same toString()
    row->setData(0, kSearchTextRole,
                 QVariant::fromValue(rowSearchIndex(catalogText, typeText, industryText, stored)));
    return row;
}

// Parses the current row's entry on each call, so the result is a copy and changing it does not
// touch the tree. Without a current row it is an empty object, the same as for an entry without
// content.
QJsonObject LibraryDialog::currentEntryObject() const
{
    const QTreeWidgetItem *row = mTree->currentItem();
    if (!row)
        return QJsonObject();
    return parseStoredEntry(row->data(0, kEntryRole).toByteArray());
}

// Throws away the rows below the local group and reads the folder again. New rows start out
// visible, so a caller has to run the filter afterwards if a search is active.
void LibraryDialog::reloadLocalReusableObjects()
{
    // Moves the selection to the group before its children are deleted. Otherwise the tree would
    // choose a new current row by itself during the removal, and the panes would follow to some
    // unrelated entry.
    if (QTreeWidgetItem *current = mTree->currentItem(); current && current->parent() == mLocalGroup)
        mTree->setCurrentItem(mLocalGroup);
    // takeChildren hands the items over without deleting them, so they have to be freed here.
    qDeleteAll(mLocalGroup->takeChildren());
    QString refused;
    // The path function may also give a reason why a folder was refused. That goes to the status
    // line rather than a box, since a reload also happens while the dialog is opening.
    const QString folder = reusableObjectLibraryDirectoryPath(&refused);
    if (!refused.isEmpty())
        showStatus(refused);
    // One file at a time: payloads are large, and each row keeps its own text.
    const QString typeText = assetTypeText(QStringLiteral("reusable-object"));
    const QString industryText = LibraryText::tr("Local");
    // The stored text goes into the row as delivered and is not built from a JSON object again.
    visitLocalAssets(folder, [&](LocalAsset &asset) {
        addEntryRow(mLocalGroup, asset.displayName, typeText, industryText, asset.storedText);
    });
    // Set again after each reload, so fresh rows are not left under a collapsed group.
    mLocalGroup->setExpanded(true);
}

// Works from the leaves up: a row stays when it matches or when one below it does. If a search
// hits one asset, its pack and its group stay visible while the other assets are hidden. It does
// not work downwards: a matching pack does not bring back children that fail to match.
bool LibraryDialog::filterRow(QTreeWidgetItem *row, const QByteArray &needle)
{
    // The recursive call stands left of the "||" on purpose. The other way round, the first
    // visible child would end the evaluation, and the rows after it would keep their old hidden
    // state.
    bool childVisible = false;
    for (int i = 0; i < row->childCount(); ++i)
        childVisible = filterRow(row->child(i), needle) || childVisible;
    const bool visible =
        rowMatches(row->data(0, kSearchTextRole).value<RowSearchIndex>(), needle) || childVisible;
    row->setHidden(!visible);
    return visible;
}

// Folds the search text once and tests each top-level group with it. Rows are hidden and not
// removed, so clearing the search brings them all back.
void LibraryDialog::applyLibraryFilter()
{
    const QByteArray needle = foldedNeedle(searchNeedle(mSearch->text()));
    for (int i = 0; i < mTree->topLevelItemCount(); ++i)
        filterRow(mTree->topLevelItem(i), needle);
}

// True when there is a context, it has a document, and something is selected in it. Code that has
// passed this check may use mContext->document() without testing again.
bool LibraryDialog::hasSelection() const
{
    return mContext && mContext->document() && !mContext->document()->getSelection().isEmpty();
}

// Sets the button states from the current entry, the library folder and the document's selection.
// It is called after tree selection changes and after commands; the commands still check their own
// conditions, as a state may have become outdated.
void LibraryDialog::updateLibraryButtons()
{
    const QJsonObject entry = currentEntryObject();
    const bool localFile = isLocalAssetWithFile(entry);
    // Asked without the reason argument, so an unusable folder just disables the folder commands
    // and adds no message.
    const bool folder = !reusableObjectLibraryDirectoryPath().isEmpty();
    const bool selection = hasSelection();
    // "Open Plugin Folder" and "Close" are not in this map and so stay enabled. "Update Asset" is
    // the one command that needs both a local file and a document selection.
    const QMap<QString, bool> states = {
        {QStringLiteral("Create Label"), hasValidPageSize(entry)},
        {QStringLiteral("Insert Asset"), isInsertableEntry(entry)},
        {QStringLiteral("Save Selection"), selection},
        {QStringLiteral("Copy Details"), !entry.isEmpty()},
        {QStringLiteral("Copy CSV Header"), hasVariables(entry)},
        {QStringLiteral("Copy Sample CSV"), hasSampleData(entry)},
        {QStringLiteral("Save Sample CSV..."), hasSampleData(entry)},
        {QStringLiteral("Copy JSON"), !entry.isEmpty()},
        {QStringLiteral("Copy Asset Path"), localFile},
        {QStringLiteral("Reveal Asset"), localFile},
        {QStringLiteral("Import Asset..."), folder},
        {QStringLiteral("Export Asset..."), localFile},
        {QStringLiteral("Duplicate Asset"), localFile},
        {QStringLiteral("Update Asset"), localFile && selection},
        {QStringLiteral("Rename Local Asset"), localFile},
        {QStringLiteral("Delete Local Asset"), localFile},
        {QStringLiteral("Refresh Library"), folder},
        {QStringLiteral("Validate Library"), folder},
        {QStringLiteral("Copy Validation Report"), folder},
        {QStringLiteral("Save Validation Report..."), folder},
        {QStringLiteral("Open Local Folder"), folder},
    };
    // The looked-up button is used without a null check, so a key here that is missing from
    // kButtonSpecs would crash.
    for (auto it = states.begin(); it != states.end(); ++it)
        mButtons.value(it.key())->setEnabled(it.value());
}

// Builds the summary from the two visible texts and the stored entry; no row means an empty label.
void LibraryDialog::showEntrySummary(QTreeWidgetItem *row)
{
    if (!row) {
        mSummary->clear();
        return;
    }
    mSummary->setText(entrySummary(row->text(0), row->text(1),
                                   parseStoredEntry(row->data(0, kEntryRole).toByteArray())));
}

// Fills both panes, the summary included, so one call is enough to show a row in full.
void LibraryDialog::showEntryDetails(QTreeWidgetItem *row)
{
    if (!row) {
        mSummary->clear();
        mDetails->clear();
        return;
    }
    showEntrySummary(row);
    // toString() decodes the stored bytes as UTF-8, so the details are made from the entry's text
    // and not from a parsed object.
    mDetails->setPlainText(entryDetails(row->data(0, kEntryRole).toString()));
}

// The message goes to the window behind the dialog; without a context it is dropped.
void LibraryDialog::showStatus(const QString &text)
{
    if (mContext)
        mContext->showStatus(text);
}

// Common end of the commands that change local files. The order matters: new rows first, then the
// filter over them, then the buttons for whatever row is current. clearSearch is true where a row
// is new or has a new name, since an old search could hide it; updating and deleting keep the
// search.
void LibraryDialog::relistAfterChange(bool clearSearch)
{
    reloadLocalReusableObjects();
    if (clearSearch)
        mSearch->clear();
    // Needed even after clear(): an already empty field sends no textChanged, and with clearSearch
    // false nothing else would filter the new rows.
    applyLibraryFilter();
    updateLibraryButtons();
}

// Asks for a name and gives it back without outer blanks, so "  Box " becomes "Box". ok is false
// both for a cancelled prompt and for a name of blanks alone; callers stop quietly in either case.
QString LibraryDialog::askName(const QString &title, const QString &value, bool *ok)
{
    bool accepted = false;
    const QString name =
        prompter().text(this, title, LibraryText::tr("Name"), QLineEdit::Normal, value, &accepted);
    *ok = accepted && !name.trimmed().isEmpty();
    return name.trimmed();
}

// Reads an asset file into an object and shows its own warning when the file cannot be read within
// kMaxAssetBytes. True says just that the bytes were read: whether they form an asset is left to
// the caller, which has to test hasAssetFormat and, where content is needed, hasAssetPayload.
bool LibraryDialog::readCurrentAsset(const QString &title, const QString &path, QJsonObject *asset)
{
    QByteArray bytes;
    if (!readBoundedFile(path, kMaxAssetBytes, &bytes)) {
        prompter().warning(this, title, LibraryText::tr("Could not read reusable object:\n%1").arg(path));
        return false;
    }
    *asset = parseAssetBytes(bytes);
    return true;
}

// ---- Catalog commands ----------------------------------------------------

void LibraryDialog::createLabelFromTemplateEntry()
{
    // Opens a new window from the chosen template, puts the starter objects into its document, and
    // closes the dialog. The document that was open before is not changed.
    const QJsonObject entry = currentEntryObject();
    const model::Template tmplate = libraryLabelTemplate(entry);
    if (tmplate.isNull()) {
        prompter().information(this, dialogTitle(),
                               LibraryText::tr("Select a template entry with a page size first."));
        return;
    }
    // No window came back, so there is nothing to fill; the dialog stays open and shows no further
    // message.
    DesignerContext *window = mContext ? mContext->newWindowFromTemplate(tmplate) : nullptr;
    if (!window)
        return;
    // The objects go into the new window's document, not into the one from mContext->document().
    addLibraryStarterObjects(window->document(), entry);
    accept();
}

// Inserts the selected asset into the open document. The work and the decision about what went
// wrong lie in insertLibraryAsset; this method turns the outcome into a box or closes the dialog.
void LibraryDialog::insertAsset()
{
    // Without a context both pointers are null and are passed on like that, so the outcome has to
    // cover the case of a missing document.
    const QJsonObject entry = currentEntryObject();
    model::Model *document = mContext ? mContext->document() : nullptr;
    UndoRedoModel *undo = mContext ? mContext->undoModel() : nullptr;
    const InsertOutcome outcome = insertLibraryAsset(
        document, undo, entry, [this](const orvo::plugins::ImportedAsset &asset) {
            mContext->addImportedAsset(asset);
        });
    // Success is the one outcome that closes the dialog; after the others the user can pick
    // another entry.
    switch (outcome) {
    case InsertOutcome::Inserted:
        // Comes before accept() because the warning uses this dialog as its parent.
        PictureWarnings::warnTooLarge(this, document, dialogTitle());
        accept();
        break;
    case InsertOutcome::NoDocument:
        prompter().information(this, dialogTitle(),
                               LibraryText::tr("Open or create a label document before inserting an asset."));
        break;
    case InsertOutcome::NoAssetEntry:
        prompter().information(this, dialogTitle(), LibraryText::tr("Select an asset entry first."));
        break;
    case InsertOutcome::EmptyPayload:
        prompter().warning(this, dialogTitle(),
                           LibraryText::tr("The selected reusable object asset is empty or invalid."));
        break;
    }
}

// Takes the text from the pane, so the copy is what the user sees and not the raw JSON of the
// entry.
void LibraryDialog::copyDetails()
{
    QApplication::clipboard()->setText(mDetails->toPlainText());
}

// ---- Local reusable object commands --------------------------------------

QString LibraryDialog::localLibraryFolder(const QString &title)
{
    // Returns the local folder and creates it when needed. An empty result means that the user has
    // already been shown the reason, so callers return without a second message.
    QString refused;
    const QString folder = reusableObjectLibraryDirectoryPath(&refused);
    if (folder.isEmpty()) {
        prompter().warning(this, title,
                           refused.isEmpty() ? LibraryText::tr("Could not resolve the reusable object library folder.")
                                             : refused);
        return QString();
    }
    // mkpath creates missing parent folders as well, so the first save works on a machine where no
    // part of the path exists.
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not create the reusable object library folder:\n%1").arg(folder));
        return QString();
    }
    return folder;
}

// Stores the selected document objects as a new asset file in the local folder. The name is asked
// before anything is written, so a cancelled prompt leaves no file.
void LibraryDialog::saveSelection()
{
    if (!hasSelection()) {
        prompter().information(
            this, dialogTitle(),
            LibraryText::tr("Select one or more objects in the document before saving a reusable object."));
        return;
    }
    // Settled before the name prompt, so nobody types a name for a folder that cannot be used.
    const QString folder = localLibraryFolder(dialogTitle());
    if (folder.isEmpty())
        return;
    const QString title = LibraryText::tr("Save Reusable Object");
    // The suggestion carries the local time as in "14.03", with a dot because a colon is not
    // allowed in Windows file names.
    const QString defaultName = LibraryText::tr("Reusable object %1")
                                    .arg(QDateTime::currentDateTime().toString(
                                        QStringLiteral("yyyy-MM-dd HH.mm")));
    bool ok = false;
    const QString name = askName(title, defaultName, &ok);
    if (!ok)
        return;
    // The file name is derived from the typed name and then made unique in the folder, so saving
    // under a name already in use adds a file and leaves the older one alone.
    const QString target = uniqueReusableObjectAssetPath(folder, reusableObjectFileBase(name));
    model::Model *document = mContext->document();
    const QList<model::ModelObject *> selection = document->getSelection();
    // The objects are serialized once the name is settled, and their count goes into the asset
    // next to the payload. The creation time is in UTC, unlike the local time in the suggested
    // name.
    const QByteArray payload = model::XmlLabelCreator::serializeObjects(selection, document);
    const QJsonObject asset = newReusableObjectAsset(name, QDateTime::currentDateTimeUtc(),
                                                     document->fileName(), selection.size(),
                                                     payload);
    if (!writeFileSafely(target, assetFileBytes(asset), false)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not write reusable object asset:\n%1").arg(target));
        return;
    }
    relistAfterChange(true);
    showStatus(LibraryText::tr("Reusable object saved"));
}

// Copies an outside asset file into the local folder. It is read and checked in full before the
// folder is touched, so a wrong file leaves the library as it was.
void LibraryDialog::importAsset()
{
    const QString title = LibraryText::tr("Import Reusable Object");
    const QString chosen = prompter().openFileName(
        this, title, QDir::homePath(),
        LibraryText::tr("Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)"),
        nullptr);
    if (chosen.isEmpty())
        return;
    QByteArray bytes;
    if (!readBoundedFile(chosen, kMaxAssetBytes, &bytes)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not read reusable object asset:\n%1").arg(chosen));
        return;
    }
    const QJsonObject asset = parseAssetBytes(bytes);
    // Both checks are needed: the format marks the file as an asset, and the payload makes sure
    // that there is something to insert.
    if (!hasAssetFormat(asset) || !hasAssetPayload(asset)) {
        prompter().warning(this, title,
                           LibraryText::tr("The selected file is not a valid reusable object asset."));
        return;
    }
    const QString folder = localLibraryFolder(title);
    if (folder.isEmpty())
        return;
    // Named after the picked file and not after the name stored in it. completeBaseName drops just
    // the last suffix, so "box.v2.labelasset" gives "box.v2".
    const QString target = uniqueReusableObjectAssetPath(
        folder, reusableObjectFileBase(QFileInfo(chosen).completeBaseName()));
    // Writes the bytes as they were read. Building them again from the parsed object could reorder
    // keys or change the layout.
    if (!writeFileSafely(target, bytes, true)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not import reusable object asset:\n%1").arg(target));
        return;
    }
    relistAfterChange(true);
    showStatus(LibraryText::tr("Reusable object imported"));
}

// Copies the selected asset file to a place of the user's choice. The library does not change, so
// there is no relisting at the end.
void LibraryDialog::exportAsset()
{
    const QJsonObject entry = currentEntryObject();
    if (!isLocalAssetWithFile(entry))
        return;
    const QString assetPath = jsonString(entry, QStringLiteral("assetPath"));
    const QString title = LibraryText::tr("Export Reusable Object");
    const QFileInfo assetInfo(assetPath);
    // A file called just ".labelasset" has an empty base name and would be a poor suggestion, so a
    // fixed name takes its place.
    const QString suggestedName = assetInfo.completeBaseName().isEmpty()
        ? QStringLiteral("reusable-object.labelasset")
        : assetInfo.fileName();
    // The file dialog's own overwrite question is turned off because this method asks below, after
    // it has ruled out that the target is the asset itself.
    const QString chosen = prompter().saveFileName(
        this, title, QDir::home().filePath(suggestedName),
        LibraryText::tr("Reusable object assets (*.labelasset);;All files (*)"), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return;
    // Canonical paths follow symbolic links, so the same file is recognised under another spelling
    // or through a link. The check of both files with exists() belongs to it: a missing file has
    // an empty canonical path, and two empty paths would count as equal.
    const QFileInfo chosenInfo(chosen);
    // The asset itself is already where it is asked to go.
    if (chosenInfo.exists() && assetInfo.exists()
        && chosenInfo.canonicalFilePath() == assetInfo.canonicalFilePath()) {
        showStatus(LibraryText::tr("Reusable object exported"));
        return;
    }
    // exists() looks through a link at its target and is false for a link that points nowhere.
    // isSymLink() catches that case, so something is known to stand at this path.
    const bool existed = chosenInfo.exists() || chosenInfo.isSymLink();
    if (existed) {
        if (prompter().question(this, title, LibraryText::tr("Replace the existing file?\n%1").arg(chosen))
            != QMessageBox::Yes)
            return;
        // A folder, or a link without a target, is not a file and is refused here even after the
        // user agreed to replace it.
        if (!chosenInfo.isFile()) {
            prompter().warning(this, title,
                               LibraryText::tr("Could not replace the existing file:\n%1").arg(chosen));
            return;
        }
    }
    QByteArray bytes;
    // The old file is replaced only once the new content is written beside it.
    if (!readBoundedFile(assetPath, kMaxAssetBytes, &bytes)
        || !writeFileSafely(chosen, bytes, !existed)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not export reusable object asset:\n%1").arg(chosen));
        return;
    }
    showStatus(LibraryText::tr("Reusable object exported"));
}

// Makes a second asset with its own name from the selected one. The original file is read but not
// written.
void LibraryDialog::duplicateAsset()
{
    const QJsonObject entry = currentEntryObject();
    if (!isLocalAssetWithFile(entry))
        return;
    const QString assetPath = jsonString(entry, QStringLiteral("assetPath"));
    const QString title = LibraryText::tr("Duplicate Reusable Object");
    QJsonObject asset;
    if (!readCurrentAsset(title, assetPath, &asset))
        return;
    // Checked on the file as it is now, since it may have changed on disk after the row was
    // listed.
    if (!hasAssetFormat(asset) || !hasAssetPayload(asset)) {
        prompter().warning(this, title,
                           LibraryText::tr("The selected file is not a valid reusable object asset."));
        return;
    }
    const QFileInfo info(assetPath);
    // Suggests the stored name, or the file's base name when there is none: "Box" leads to "Box
    // copy".
    const QJsonValue storedName = asset.value(QStringLiteral("name"));
    const QString defaultName =
        LibraryText::tr("%1 copy").arg(storedName.isString() ? storedName.toString()
                                                       : info.completeBaseName());
    bool ok = false;
    const QString name = askName(title, defaultName, &ok);
    if (!ok)
        return;
    // The copy goes into the folder of the original, taken from the asset's path rather than from
    // the current library setting.
    const QString target =
        uniqueReusableObjectAssetPath(info.absolutePath(), reusableObjectFileBase(name));
    // Changes the object in memory before it is written under the new path; the original's file
    // name is passed along.
    markDuplicate(&asset, name, QDateTime::currentDateTimeUtc(), info.fileName());
    if (!writeFileSafely(target, assetFileBytes(asset), true)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not create reusable object duplicate:\n%1").arg(target));
        return;
    }
    relistAfterChange(true);
    showStatus(LibraryText::tr("Reusable object duplicated"));
}

// Replaces the content of an existing asset with the current document selection and keeps its file
// path. The selection is checked before the question, so the user is not asked to confirm
// something that cannot be done.
void LibraryDialog::updateAsset()
{
    const QJsonObject entry = currentEntryObject();
    if (!isLocalAssetWithFile(entry))
        return;
    const QString assetPath = jsonString(entry, QStringLiteral("assetPath"));
    const QString title = LibraryText::tr("Update Reusable Object");
    if (!hasSelection()) {
        prompter().information(
            this, title,
            LibraryText::tr("Select one or more document objects before updating the reusable object."));
        return;
    }
    if (prompter().question(this, title,
                            LibraryText::tr("Replace the reusable object's stored content with the "
                                      "current document selection?\n%1")
                                .arg(assetPath))
        != QMessageBox::Yes)
        return;
    // The current file is read first because replacePayload works on the existing object; an
    // unreadable file ends the command unchanged.
    QJsonObject asset;
    if (!readCurrentAsset(title, assetPath, &asset))
        return;
    // The format alone is required here, not the payload as in duplicateAsset: the content is
    // about to be replaced, so an asset whose content is empty can be filled again this way.
    if (!hasAssetFormat(asset)) {
        prompter().warning(this, title,
                           LibraryText::tr("The selected file is not a reusable object asset."));
        return;
    }
    model::Model *document = mContext->document();
    const QList<model::ModelObject *> selection = document->getSelection();
    replacePayload(&asset, model::XmlLabelCreator::serializeObjects(selection, document),
                   selection.size(), document->fileName(), QDateTime::currentDateTimeUtc());
    if (!writeFileSafely(assetPath, assetFileBytes(asset), false)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not update reusable object:\n%1").arg(assetPath));
        return;
    }
    // The path and the name have not changed, so the search may stay as the user left it.
    relistAfterChange(false);
    showStatus(LibraryText::tr("Reusable object updated"));
}

// Renames in two steps: the new name is written into the asset at its old path, then the file
// itself is moved. The steps can succeed separately, and the name inside the file is the one that
// counts for the first.
void LibraryDialog::renameLocalAsset()
{
    const QJsonObject entry = currentEntryObject();
    if (!isLocalAssetWithFile(entry))
        return;
    const QString assetPath = jsonString(entry, QStringLiteral("assetPath"));
    const QString title = LibraryText::tr("Rename Local Reusable Object");
    bool ok = false;
    // Offers the name from the listed entry; the file itself is read after the user has confirmed
    // a new one.
    const QString name = askName(title, jsonString(entry, QStringLiteral("name")), &ok);
    if (!ok)
        return;
    QJsonObject asset;
    if (!readCurrentAsset(title, assetPath, &asset))
        return;
    if (!hasAssetFormat(asset)) {
        prompter().warning(this, title,
                           LibraryText::tr("The selected file is not a reusable object asset."));
        return;
    }
    const QFileInfo info(assetPath);
    // Unlike the other callers, this one also passes the asset's current path. The result is
    // compared with that path below to see whether the file has to move.
    const QString newPath = uniqueReusableObjectAssetPath(
        info.absolutePath(), reusableObjectFileBase(name), assetPath);
    markRenamed(&asset, name, QDateTime::currentDateTimeUtc());
    // A failed write stops here with the file still under its old name, so nothing is half
    // renamed.
    if (!writeFileSafely(assetPath, assetFileBytes(asset), false)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not update reusable object:\n%1").arg(assetPath));
        return;
    }
    // With an unchanged path the move is skipped. QFile::rename does not overwrite, so a file that
    // has appeared at the new path in the meantime makes it fail. A failure warns but does not
    // return: the stored name has already changed, so the list has to be read again in any case.
    if (newPath != info.absoluteFilePath() && !QFile::rename(assetPath, newPath)) {
        prompter().warning(
            this, title,
            LibraryText::tr("Reusable object metadata was updated, but the file could not be renamed."));
    }
    relistAfterChange(true);
    showStatus(LibraryText::tr("Reusable object renamed"));
}

// Removes the asset's file after a question that shows its path. The file is deleted outright and
// not moved to a trash folder.
void LibraryDialog::deleteLocalAsset()
{
    const QJsonObject entry = currentEntryObject();
    if (!isLocalAssetWithFile(entry))
        return;
    const QString assetPath = jsonString(entry, QStringLiteral("assetPath"));
    const QString title = LibraryText::tr("Delete Local Reusable Object");
    if (prompter().question(this, title, LibraryText::tr("Delete this reusable object?\n%1").arg(assetPath))
        != QMessageBox::Yes)
        return;
    if (!QFile::remove(assetPath)) {
        prompter().warning(this, title,
                           LibraryText::tr("Could not delete reusable object:\n%1").arg(assetPath));
        return;
    }
    // The deleted row was current, so the reload moves the selection to the local group before the
    // buttons are updated.
    relistAfterChange(false);
    showStatus(LibraryText::tr("Reusable object deleted"));
}

// Reads the folder again on request. Unlike relistAfterChange it keeps the search and also picks a
// new current row.
void LibraryDialog::refreshLibrary()
{
    reloadLocalReusableObjects();
    applyLibraryFilter();
    // The old local rows are gone, so the first new one is selected, or the group itself when the
    // folder holds no assets.
    mTree->setCurrentItem(mLocalGroup->childCount() > 0 ? mLocalGroup->child(0) : mLocalGroup);
    updateLibraryButtons();
    showStatus(LibraryText::tr("Reusable object library refreshed"));
}

// Asks for nothing but a path in the entry; an entry without one leaves the clipboard alone.
void LibraryDialog::copyAssetPath()
{
    const QString assetPath = jsonString(currentEntryObject(), QStringLiteral("assetPath"));
    if (assetPath.isEmpty())
        return;
    QApplication::clipboard()->setText(assetPath);
    showStatus(LibraryText::tr("Reusable object path copied"));
}

// Tries to open the file itself first. If the system has no program for it and openUrl says no,
// the containing folder is opened instead.
void LibraryDialog::revealAsset()
{
    const QString assetPath = jsonString(currentEntryObject(), QStringLiteral("assetPath"));
    if (assetPath.isEmpty())
        return;
    if (!opener().openUrl(QUrl::fromLocalFile(assetPath)))
        opener().openUrl(QUrl::fromLocalFile(QFileInfo(assetPath).absolutePath()));
    showStatus(LibraryText::tr("Reusable object revealed"));
}

// The path is resolved anew at each click; an unusable folder gives an empty path and nothing is
// opened.
void LibraryDialog::openLocalFolder()
{
    const QString folder = reusableObjectLibraryDirectoryPath();
    if (!folder.isEmpty())
        opener().openUrl(QUrl::fromLocalFile(folder));
}

// Opens the folder that the catalog was read from, not the list of search folders. absolutePath()
// makes a relative catalog path usable as a file URL.
void LibraryDialog::openPluginFolder()
{
    opener().openUrl(QUrl::fromLocalFile(QFileInfo(mCatalogPath).absolutePath()));
}

// ---- Entry ---------------------------------------------------------------

void LibraryDialog::copySelectionPackage()
{
    // Copies the selected row as an indented JSON package: the catalog path, the three visible
    // texts, the entry and the time in UTC. The check is for a missing row, so a group row passes
    // it and comes with an empty entry.
    QTreeWidgetItem *row = mTree->currentItem();
    if (!row) {
        prompter().information(this, LibraryText::tr("Template & Asset Library"),
                               LibraryText::tr("Select a template or asset first."));
        return;
    }
    const QJsonObject package = buildLibrarySelectionPackage(
        mCatalogPath, row->text(0), row->text(1), row->text(2), currentEntryObject(),
        QDateTime::currentDateTimeUtc());
    QApplication::clipboard()->setText(
        QString::fromUtf8(QJsonDocument(package).toJson(QJsonDocument::Indented)));
}

// Variable names are all the header needs, so a template without sample data can still be copied
// here.
void LibraryDialog::copyCsvHeader()
{
    const QJsonObject entry = currentEntryObject();
    if (libraryVariableNames(entry).isEmpty()) {
        prompter().information(this, LibraryText::tr("Template & Asset Library"),
                               LibraryText::tr("Select a template with variables first."));
        return;
    }
    QApplication::clipboard()->setText(libraryCsvHeader(entry));
}

// A sample needs a header line and a value line, so both the names and the sample values must be
// there.
void LibraryDialog::copySampleCsv()
{
    const QJsonObject entry = currentEntryObject();
    if (libraryVariableNames(entry).isEmpty() || !hasLibrarySampleValues(entry)) {
        prompter().information(this, LibraryText::tr("Template & Asset Library"),
                               LibraryText::tr("Select a template with sample data first."));
        return;
    }
    QApplication::clipboard()->setText(librarySampleCsv(entry));
}

// Writes text as UTF-8 in text mode through a temporary file renamed into place.
static bool writeTextFileAtomically(const QString &path, const QString &text)
{
    // QSaveFile writes to a temporary file, and the target keeps its old content until commit().
    // Leaving early discards the new content. Text mode turns line feeds into the line ends of the
    // platform, CR LF on Windows.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // The written count is in bytes, so it is compared with the encoded text and not with the
    // number of characters: "ä" is one character but two bytes.
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The rename happens here, and it can still fail, for example when the target is a folder, so
    // the result has to reach the caller.
    return file.commit();
}

void LibraryDialog::saveSampleCsv()
{
    const QJsonObject entry = currentEntryObject();
    // The suggested file is named after the entry's id, as in "sample.csv" when the id is missing
    // or not a string.
    const QJsonValue id = entry.value(QStringLiteral("id"));
    const QString base = id.isString() ? id.toString() : QStringLiteral("sample");
    const QString path = prompter().saveFileName(
        this, LibraryText::tr("Save Sample CSV"), QDir::homePath() + QLatin1Char('/') + base + QStringLiteral(".csv"),
        LibraryText::tr("CSV files (*.csv);;All files (*)"), nullptr);
    if (path.isEmpty())
        return;
    // The same condition as in copySampleCsv, tested after the path was chosen; no file is created
    // when it fails.
    if (libraryVariableNames(entry).isEmpty() || !hasLibrarySampleValues(entry)) {
        prompter().information(this, LibraryText::tr("Template & Asset Library"),
                               LibraryText::tr("Select a template with sample data first."));
        return;
    }
    if (!writeTextFileAtomically(path, librarySampleCsv(entry)))
        prompter().warning(this, LibraryText::tr("Save Sample CSV"),
                           LibraryText::tr("Unable to write the selected CSV file."));
}

// Checks the local asset files and shows the outcome, with the full report as the box's detailed
// text. The report is built from the disk each time and not kept, so copying or saving it later
// checks again.
void LibraryDialog::validateLibrary()
{
    const LocalReusableObjectValidationReport report = buildLibraryValidationReport(mCatalogPath);
    if (report.summary.isEmpty())
        return;
    const QString title = LibraryText::tr("Validate Reusable Object Library");
    // Without issues the rows are read again, so the tree shows the files just checked. With
    // issues the rows stay and the box lists the problems, one per line below the summary.
    if (report.issues.isEmpty()) {
        prompter().message(this, QMessageBox::Information, title, report.summary, QMessageBox::Ok,
                           QMessageBox::Ok, report.text);
        reloadLocalReusableObjects();
        applyLibraryFilter();
    } else {
        prompter().message(this, QMessageBox::Warning, title,
                           report.summary + QStringLiteral("\n\n") + report.issues.join(QLatin1Char('\n')),
                           QMessageBox::Ok, QMessageBox::Ok, report.text);
    }
    updateLibraryButtons();
    showStatus(LibraryText::tr("Reusable object library validated"));
}

// Builds a new report rather than reusing one shown before, so the text describes the files at the
// moment of copying.
void LibraryDialog::copyValidationReport()
{
    const LocalReusableObjectValidationReport report = buildLibraryValidationReport(mCatalogPath);
    if (report.text.isEmpty())
        return;
    QApplication::clipboard()->setText(report.text);
    showStatus(LibraryText::tr("Reusable object validation report copied"));
}

// Saves a freshly built report. It is built before the path prompt, so the content dates from the
// click and not from the moment of saving.
void LibraryDialog::saveValidationReport()
{
    const LocalReusableObjectValidationReport report = buildLibraryValidationReport(mCatalogPath);
    if (report.text.isEmpty())
        return;
    // The stamp comes from the report itself, so the file name and its content belong to the same
    // check.
    const QString proposed = QDir(QDir::homePath())
                                 .filePath(QStringLiteral("reusable-object-library-report-%1.txt")
                                               .arg(report.fileStamp));
    const QString path = prompter().saveFileName(this, LibraryText::tr("Save Validation Report"), proposed,
                                                 LibraryText::tr("Text files (*.txt);;All files (*)"),
                                                 nullptr);
    if (path.isEmpty())
        return;
    // The report is written through a temporary file, so a failure leaves an earlier report at
    // that path intact.
    if (!writeTextFileAtomically(path, report.text)) {
        prompter().warning(this, LibraryText::tr("Save Validation Report"),
                           LibraryText::tr("Could not write validation report:\n%1").arg(path));
        return;
    }
    showStatus(LibraryText::tr("Reusable object validation report saved"));
}

// Finds and reads the catalog before any dialog is made; a failure shows one warning worded for
// its status and path, and the library does not open.
void openTemplateAssetLibrary(DesignerContext *context, const QStringList &pluginFolders)
{
    const QString path = findCatalogPath(pluginFolders);
    QJsonObject catalog;
    const CatalogStatus status = readCatalog(path, &catalog);
    if (status != CatalogStatus::Ok) {
        prompter().warning(context ? context->dialogParent() : nullptr, dialogTitle(),
                           catalogFailureText(status, path));
        return;
    }
    // Lives on the stack, so the dialog and all its rows are gone when exec returns. It runs
    // through prompter() like the message boxes.
    LibraryDialog dialog(context, path, catalog);
    prompter().exec(&dialog);
}

// Entry point for the menu command, using the program's usual plugin folders;
// openTemplateAssetLibrary takes the list as an argument so that another caller can pass its own.
void toolsTemplateAssetLibrary(DesignerContext *context)
{
    openTemplateAssetLibrary(context, pluginSearchPaths());
}

} // namespace vestra
