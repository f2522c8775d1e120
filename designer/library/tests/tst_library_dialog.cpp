// The "Template & Asset Library" dialog driven offscreen: opening, the tree,
// search, summary, button states, Create Label, Insert Asset and the local
// reusable object commands, every question answered through the prompter.

#include "LibraryTestSupport.h"
#include "barcode/Backends.h"
#include "canvas/UndoRedoModel.h"
#include "library/LibraryDialog.h"
#include "library/LibraryLogic.h"
#include "model/Db.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "services/Opener.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

using namespace vestra;
using namespace vestra::library;
using namespace librarytest;

namespace {

// Several entries are odd on purpose. One template and one pack have no name, so their id has to
// stand in. "Zero", "Strings", "Single" and "Empty id" each break one condition of Create Label.
// "L" has no id, and "Untyped" has no type and so cannot be inserted.
const QByteArray kSmallCatalog = R"({
    "templatePacks": [{"id": "p1", "name": "Food pack", "industry": "Food", "templates": [
        {"id": "alpha", "name": "Alpha label", "pageSizeMm": [101.6, 152.4], "variables": ["LOT"]},
        {"id": "beta", "name": "Beta label", "pageSizeMm": [60, 40]},
        {"id": "food-front-60x40", "name": "Front", "pageSizeMm": [60, 40]},
        {"id": "logistics-gs1-100x150", "pageSizeMm": [100, 150]},
        {"id": "zero", "name": "Zero", "pageSizeMm": [60, 0]},
        {"id": "strings", "name": "Strings", "pageSizeMm": ["60", "40"]},
        {"id": "single", "name": "Single", "pageSizeMm": [60]},
        {"id": "", "name": "Empty id", "pageSizeMm": [60, 40]}
    ]}, {"id": "nameless", "industry": "Retail"}],
    "assetPacks": [{"id": "a1", "name": "Signs", "assets": [
        {"id": "fragile", "name": "Fragile", "type": "pictogram"},
        {"id": "udi-block", "name": "UDI", "type": "layout-block"},
        {"name": "L", "type": "logo", "keywords": ["brand", "header"]},
        {"id": "untyped", "name": "Untyped"}
    ]}]
})";

// Gives the first top-level MainWindow that is not `known`, or null. With a null `known` any
// MainWindow qualifies, which cleanup() uses to find the windows still left.
QMainWindow *otherMainWindow(const MainWindow *known)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<MainWindow *>(w);
        if (window && window != known)
            return window;
    }
    return nullptr;
}

} // namespace

// A test puts a MainWindow on the stack, builds a LibraryDialog over it, queues answers in
// mPrompter, clicks real buttons and then compares the recorded prompts, the files in the library
// folder and the document. Answers have to be queued before the click, since the command asks its
// questions while the click is being handled. init() gives each test new recorders and an emptied
// library, while mDir is shared by the whole run.
class TestLibraryDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Rebuilt by init(), so callsOf() returns only what the running test caused and unused answers
    // do not reach the next one.
    std::unique_ptr<RecordingPrompter> mPrompter;
    std::unique_ptr<RecordingOpener> mOpener;

    // init() deletes whatever this folder holds before each test.
    QString libraryFolder() const { return reusableObjectLibraryDirectoryPath(); }

    // The catalog content comes from `catalog`, not from disk. The path is only handed on, and no
    // test creates a file there.
    std::unique_ptr<LibraryDialog> dialog(MainWindow *w, const QByteArray &catalog = kSmallCatalog)
    {
        return std::make_unique<LibraryDialog>(w, mDir.filePath("plugins/library_templates/catalog.json"),
                                               QJsonDocument::fromJson(catalog).object());
    }

    static QTreeWidgetItem *row(LibraryDialog *d, const QString &text)
    {
        // Looks at column 0 at any depth and compares the whole text. Hidden rows are found too,
        // which search() relies on. When several rows share a text, the first one found is
        // returned.
        const auto found = d->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.first();
    }

    // A failed QVERIFY2 leaves only this helper. The failure is recorded, but the calling test
    // goes on with the row that was current before.
    static void select(LibraryDialog *d, const QString &text)
    {
        QTreeWidgetItem *item = row(d, text);
        QVERIFY2(item, qPrintable(text));
        d->tree()->setCurrentItem(item);
    }

    // Insists on an enabled button because a mouse click on a disabled one has no effect, and the
    // test would then fail later for a less obvious reason. Tests that want a command's own
    // refusal enable the button by hand and call QTest::mouseClick directly. As in select(), a
    // failure here does not stop the caller.
    static void click(LibraryDialog *d, const QString &button)
    {
        QPushButton *b = d->button(button);
        QVERIFY2(b && b->isEnabled(), qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The messages shown, as "title|text".
    QStringList messages() const
    {
        // Yes/No questions are recorded as "message" as well, so they appear here beside warnings.
        // Text and path prompts have kinds of their own and do not.
        QStringList out;
        for (const PromptCall &c : mPrompter->callsOf(QStringLiteral("message")))
            out << c.title + QLatin1Char('|') + c.text;
        return out;
    }

    // A window with a 60 x 40 mm document holding two selected boxes.
    void documentWithSelection(MainWindow *w)
    {
        QVERIFY(File::newLabelFromTemplate(w, labelTemplate(60, 40)));
        // The boxes land at 5,6 and 15,16 mm, each 8 x 4 mm. saveSelectionAndInsert() expects
        // exactly these places after a round trip through an asset file.
        for (int i = 0; i < 2; ++i) {
            auto *box = new model::ModelBoxObject(
                model::Distance::mm(5 + 10 * i), model::Distance::mm(6 + 10 * i),
                model::Distance::mm(8), model::Distance::mm(4), false, model::Distance::pt(1),
                model::ColorNode(QColor(Qt::black)), model::ColorNode(QColor(Qt::white)));
            w->model()->addObject(box);
            // Selecting adds to the selection, so both boxes are selected at the end.
            w->model()->selectObject(box);
        }
    }

    // Returns the most recently modified asset file, not one known to come from this click. If the
    // save wrote nothing, the result is an older file, or an empty string when the library is
    // empty. Two saves within the resolution of file times could be mixed up.
    QString saveSelection(LibraryDialog *d, const QString &name)
    {
        mPrompter->answerText(name);
        click(d, QStringLiteral("Save Selection"));
        const QStringList files = QDir(libraryFolder()).entryList({"*.labelasset"}, QDir::Files,
                                                                  QDir::Time);
        return files.isEmpty() ? QString() : QDir(libraryFolder()).filePath(files.first());
    }

    // The folder itself goes, not just its files. Tests that write an asset before they open a
    // dialog therefore count on libraryFolder() naming a folder that exists again.
    void clearLibrary()
    {
        QDir(libraryFolder()).removeRecursively();
    }

private slots:
    void initTestCase()
    {
        // Qt derives the default settings location and the per-application data folders from these
        // two names, so they are set before the settings are initialised.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        model::Db::init();
        barcode::Backends::init();
        // The folder lives as long as the test object, so files that one test leaves in it are
        // still there for the next.
        QVERIFY(mDir.isValid());
    }

    void init()
    {
        mPrompter = std::make_unique<RecordingPrompter>();
        mOpener = std::make_unique<RecordingOpener>();
        clearLibrary();
    }

    void cleanup()
    {
        mOpener.reset();
        mPrompter.reset();
        // Create Label can open a second window that no test variable owns. The windows a test
        // declares itself are on its stack and already destroyed here, even after a failed check,
        // so only heap windows are deleted. Each delete takes the window off Qt's top-level list,
        // which ends the loop.
        while (QMainWindow *w = otherMainWindow(nullptr))
            delete w;
    }

    void openingFailures_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no catalog
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<QString>("text");
        // This text has no %1. QString::arg() then leaves it unchanged, so the same comparison
        // serves the three rows.
        QTest::newRow("none") << QByteArray() << false
                              << "Template & Asset Library catalog was not found in the plugin folders.";
        QTest::newRow("array") << QByteArray("[]") << false << "Catalog is not valid JSON:\n%1";
        // A folder in the catalog's place exists but cannot be opened as a file. That gives the
        // third outcome, distinct from a missing catalog and from one that is not a JSON object.
        QTest::newRow("folder") << QByteArray() << true << "Could not open catalog:\n%1";
    }

    void openingFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, asFolder);
        QFETCH(QString, text);
        QTemporaryDir root;
        // The library is given plugin folders and looks for library_templates/catalog.json below
        // each.
        const QString path = root.filePath("p/library_templates/catalog.json");
        if (asFolder)
            QVERIFY(QDir().mkpath(path));
        else if (!content.isEmpty())
            QVERIFY(QDir().mkpath(root.filePath("p/library_templates")) && writeFile(path, content));
        MainWindow w;
        // The folder "q" is never created; searching it must add no message of its own.
        openTemplateAssetLibrary(&w, {root.filePath("p"), root.filePath("q")});
        // Comparing the whole list also proves that there was exactly one message.
        QCOMPARE(messages(), QStringList{"Template & Asset Library|" + text.arg(path)});
        QCOMPARE(mPrompter->callsOf("message").first().icon, QMessageBox::Warning);
        // After a failure the dialog must not be run at all.
        QVERIFY(mPrompter->callsOf("exec").isEmpty());
    }

    // The first catalog found is used even when it has no entries. "a" holds an empty object, "b"
    // does not exist and "c" holds the full small catalog. If the search went on to "c", the first
    // group would have children.
    void emptyCatalogOpens()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("a/library_templates")));
        QVERIFY(QDir().mkpath(root.filePath("c/library_templates")));
        QVERIFY(writeFile(root.filePath("a/library_templates/catalog.json"), "{}"));
        QVERIFY(writeFile(root.filePath("c/library_templates/catalog.json"), kSmallCatalog));
        MainWindow w;
        bool ran = false;
        // openTemplateAssetLibrary() builds and runs the dialog itself, so the checks have to
        // happen in this callback, while the dialog exists. `ran` later proves that the callback
        // was reached with the right kind of dialog; without it, a dialog that never opened would
        // pass.
        mPrompter->answerDialog([&](QDialog *dlg) {
            auto *d = qobject_cast<LibraryDialog *>(dlg);
            ran = d != nullptr;
            if (!d)
                return 0;
            // A failing QCOMPARE executes a plain `return;`, which does not compile in a lambda
            // that returns int. The inner lambda returns nothing and so can hold the checks.
            [&] {
                QCOMPARE(d->windowTitle(), QStringLiteral("Template & Asset Library"));
                // The wanted size is cut to the free screen area in each direction: with 800 x 600
                // free, the dialog is expected to be 800 x 600.
                QCOMPARE(d->size(), QSize(1040, 680).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
                // The groups for templates, assets and local objects are there even with nothing
                // in them.
                QCOMPARE(d->tree()->topLevelItemCount(), 3);
                QCOMPARE(d->tree()->topLevelItem(0)->childCount(), 0);
                QCOMPARE(d->tree()->headerItem()->text(2), QStringLiteral("Industry"));
                QCOMPARE(d->tree()->currentItem(), d->tree()->topLevelItem(0));
                QCOMPARE(d->summaryLine()->text(),
                         QStringLiteral("Template packs | Group | Create label: no | Insert asset: no"));
                QVERIFY(d->detailsPane()->toPlainText().isEmpty());
                QVERIFY(!d->button("Copy Details")->isEnabled());
                QVERIFY(!d->button("Copy JSON")->isEnabled());
                QVERIFY(d->button("Open Plugin Folder")->isEnabled());
                QVERIFY(d->button("Import Asset...")->isEnabled());
                // Adding or removing a dialog button means changing this number.
                QCOMPARE(d->buttons().size(), 23);
                click(d, "Open Plugin Folder");
                // The folder opened is the one the catalog in use came from, not the first plugin
                // folder as such.
                QCOMPARE(mOpener->urls,
                         QList<QUrl>{QUrl::fromLocalFile(root.filePath("a/library_templates"))});
            }();
            // Zero equals QDialog::Rejected, as if the user had closed the dialog.
            return 0;
        });
        openTemplateAssetLibrary(&w, {root.filePath("a"), root.filePath("b"), root.filePath("c")});
        QVERIFY(ran);
        QVERIFY(messages().isEmpty());
    }

    void treeSummaryAndButtons()
    {
        MainWindow w;
        auto d = dialog(&w);
        // Reached by position, as the second pack of the first group, because the text it shows is
        // what is being tested: without a name it falls back to the id.
        QTreeWidgetItem *nameless = d->tree()->topLevelItem(0)->child(1);
        QCOMPARE(nameless->text(0), QStringLiteral("nameless"));
        // The template has no industry of its own; the column shows that of its pack.
        QCOMPARE(row(d.get(), "Alpha label")->text(2), QStringLiteral("Food"));
        // A missing type is shown as "Asset", but it does not make the entry insertable, as the
        // end of this test shows.
        QCOMPARE(row(d.get(), "Untyped")->text(1), QStringLiteral("Asset"));
        QCOMPARE(d->tree()->topLevelItem(2)->text(2), QStringLiteral("Local"));

        select(d.get(), "Alpha label");
        // The summary rounds to whole millimetres: 101.6 x 152.4 becomes 102 x 152. The details
        // pane keeps the exact numbers.
        QVERIFY(d->summaryLine()->text().startsWith(
            "Alpha label | Template | Create label: yes | Insert asset: no | 102 x 152 mm"));
        QVERIFY(d->summaryLine()->text().endsWith("${LOT}"));
        QVERIFY(d->button("Create Label")->isEnabled());
        // One variable, LOT, is enough for a header line. The entry holds no sample values, and
        // both sample commands stay off.
        QVERIFY(d->button("Copy CSV Header")->isEnabled());
        QVERIFY(!d->button("Copy Sample CSV")->isEnabled());
        QVERIFY(!d->button("Save Sample CSV...")->isEnabled());
        QVERIFY(!d->button("Insert Asset")->isEnabled());
        // The window has no document, so there is no selection to save.
        QVERIFY(!d->button("Save Selection")->isEnabled());
        // QJsonObject keeps its keys sorted, so the expected order is alphabetical and not that of
        // the catalog text.
        QVERIFY(d->detailsPane()->toPlainText().startsWith("id: alpha\nname: Alpha label\npageSizeMm: [101.6,152.4]"));

        click(d.get(), "Copy Details");
        QCOMPARE(QApplication::clipboard()->text(), d->detailsPane()->toPlainText());

        select(d.get(), "Fragile");
        QVERIFY(d->button("Insert Asset")->isEnabled());
        QVERIFY(!d->button("Create Label")->isEnabled());
        select(d.get(), "Untyped");
        QVERIFY(!d->button("Insert Asset")->isEnabled());
        // "Copy Asset Path" on a catalog entry does nothing.
        QVERIFY(!d->button("Copy Asset Path")->isEnabled());
    }

    void search()
    {
        MainWindow w;
        auto d = dialog(&w);
        // The text must exist in the tree, since row() is used without a null check. isHidden()
        // reports only the item's own flag, not that of its parents, so the tests below name the
        // parent rows as well.
        auto visible = [&](const QString &text) { return !row(d.get(), text)->isHidden(); };
        // Spaces at the ends and letter case do not count. A matching template keeps its pack and
        // group visible, as it could not be seen otherwise, while other rows of the same pack are
        // hidden.
        d->searchField()->setText(QStringLiteral("  ALPHA label "));
        QVERIFY(visible("Alpha label") && visible("Food pack") && visible("Template packs"));
        QVERIFY(!visible("Beta label") && !visible("nameless") && !visible("Signs"));
        QVERIFY(!visible("Asset packs"));
        // "Group" is the type text of the top-level rows, so the search covers more than names. A
        // match on a parent does not bring its children back.
        d->searchField()->setText(QStringLiteral("group"));
        QVERIFY(visible("Template packs") && visible("Asset packs") && visible("Local reusable objects"));
        QVERIFY(!visible("Alpha label") && !visible("Food pack") && !visible("Fragile"));
        d->searchField()->clear();
        QVERIFY(visible("Beta label") && visible("Fragile") && visible("nameless"));
    }

    void createLabelOverDocument()
    {
        MainWindow w;
        // With a 30 x 20 mm document already open, the new label must go into a window of its own
        // and leave this one alone.
        QVERIFY(File::newLabelFromTemplate(&w, labelTemplate(30, 20)));
        auto d = dialog(&w);
        select(d.get(), "Front");
        click(d.get(), "Create Label");
        QCOMPARE(d->result(), int(QDialog::Accepted));
        auto *other = qobject_cast<MainWindow *>(otherMainWindow(&w));
        QVERIFY(other);
        QVERIFY(other->isVisible());
        model::Model *doc = other->model();
        QVERIFY(doc && !doc->rotate());
        QCOMPARE(doc->tmplate().brand(), QStringLiteral("ORVO Library"));
        QCOMPARE(doc->tmplate().part(), QStringLiteral("food-front-60x40"));
        QCOMPARE(doc->tmplate().description(), QStringLiteral("Front"));
        // The paper id is the template id with "-paper" added.
        QCOMPARE(doc->tmplate().paperId(), QStringLiteral("food-front-60x40-paper"));
        QCOMPARE(doc->objectList().size(), 4);
        // The first object keeps 3 mm free on each side: 60 - 2 * 3 = 54 wide and 40 - 2 * 3 = 34
        // high.
        QCOMPARE(geometry(doc->objectList().first()), QStringLiteral("3,3 54x34"));
        QCOMPARE(doc->getSelection().size(), 1);
        QCOMPARE(doc->getSelection().first()->text(), QStringLiteral("${NET_WEIGHT}"));
        // The selected text keeps 5 mm free on the left and right: 60 - 2 * 5 = 50. It ends at 30
        // + 5 = 35 mm, above the lower edge of the 40 mm label.
        QCOMPARE(geometry(doc->getSelection().first()), QStringLiteral("5,30 50x5"));
        // The new label counts as unsaved work, yet its starting objects are not an undo step, so
        // undo cannot empty it.
        QVERIFY(doc->isModified());
        QVERIFY(!other->undoRedoModel()->canUndo());
        QVERIFY(w.model()->objectList().isEmpty());
    }

    // A window without a document is used for the new label, and no second window appears. The
    // template has no name, so its id also becomes the description.
    void createLabelOverEmptyWindow()
    {
        MainWindow w;
        auto d = dialog(&w);
        select(d.get(), "logistics-gs1-100x150");
        click(d.get(), "Create Label");
        QVERIFY(!otherMainWindow(&w));
        // The page is 100 x 150 mm, and the document is turned: its width reads 150 and its height
        // 100.
        QVERIFY(w.model() && w.model()->rotate());
        QVERIFY(near(w.model()->w().mm(), 150) && near(w.model()->h().mm(), 100));
        QCOMPARE(w.model()->tmplate().description(), QStringLiteral("logistics-gs1-100x150"));
        QStringList texts;
        for (const model::ModelObject *o : w.model()->objectList())
            texts << geometry(o);
        // The layout follows the turned page: 150 - 2 * 6 = 138. Laid out on the unturned width of
        // 100 mm, the object would run off the label.
        QVERIFY(texts.contains("6,41 138x10"));
        // Unlike the 60 x 40 mm front label, this layout leaves nothing selected.
        QVERIFY(w.model()->getSelection().isEmpty());
    }

    void createLabelRefusals_data()
    {
        QTest::addColumn<QString>("entry");
        // One condition fails in each row: a height of zero, sizes given as text, a single number
        // instead of two, and an empty id beside a valid size.
        QTest::newRow("zero") << "Zero";
        QTest::newRow("strings") << "Strings";
        QTest::newRow("single") << "Single";
        QTest::newRow("empty id") << "Empty id";
    }

    void createLabelRefusals()
    {
        QFETCH(QString, entry);
        MainWindow w;
        auto d = dialog(&w);
        select(d.get(), entry);
        // The button is disabled for most of these; the command checks all the same.
        d->button("Create Label")->setEnabled(true);
        QTest::mouseClick(d->button("Create Label"), Qt::LeftButton);
        // The four causes share one message, and it is shown once.
        QCOMPARE(messages(), QStringList{"Template & Asset Library|Select a template entry with a page size first."});
        QVERIFY(w.isEmpty());
        QVERIFY(!otherMainWindow(&w));
        // The result is still 0, so the refusal has not accepted the dialog and another entry can
        // be chosen.
        QCOMPARE(d->result(), 0);
    }

    void insertPictogram()
    {
        MainWindow w;
        QVERIFY(File::newLabelFromTemplate(&w, labelTemplate(100, 50)));
        auto d = dialog(&w);
        select(d.get(), "Fragile");
        click(d.get(), "Insert Asset");
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(w.model()->objectList().size(), 1);
        const model::ModelObject *image = w.model()->objectList().first();
        // The picture is centred: (100 - 24) / 2 = 38 and (50 - 24) / 2 = 13.
        QCOMPARE(geometry(image), QStringLiteral("38,13 24x24"));
        QVERIFY(image->lockAspectRatio());
        QCOMPARE(image->filenameNode().data(), QStringLiteral("Fragile.svg"));
        QCOMPARE(w.model()->getSelection().size(), 1);
        // Inserting a catalog asset leaves no undo step, whereas inserting a local reusable object
        // does; saveSelectionAndInsert() checks that case.
        QVERIFY(!w.undoRedoModel()->canUndo());
    }

    void insertRefusals_data()
    {
        QTest::addColumn<bool>("withDocument");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        // "L" is a proper logo asset, so the missing document is the only reason to refuse. The
        // row after it has a document and lacks only the type.
        QTest::newRow("no document") << false << "L"
                                     << "Open or create a label document before inserting an asset.";
        QTest::newRow("untyped") << true << "Untyped" << "Select an asset entry first.";
    }

    void insertRefusals()
    {
        QFETCH(bool, withDocument);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        MainWindow w;
        if (withDocument)
            QVERIFY(File::newLabelFromTemplate(&w, labelTemplate(60, 40)));
        auto d = dialog(&w);
        select(d.get(), entry);
        // Enabled by hand so that the command's own check is reached whatever state the button is
        // in.
        d->button("Insert Asset")->setEnabled(true);
        QTest::mouseClick(d->button("Insert Asset"), Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Template & Asset Library|" + text});
        QCOMPARE(d->result(), 0);
        // Without a document model() may be null, so it is tested before the object list is read.
        QVERIFY(!w.model() || w.model()->objectList().isEmpty());
    }

    void saveSelectionAndInsert()
    {
        MainWindow w;
        documentWithSelection(&w);
        auto d = dialog(&w);
        QVERIFY(d->button("Save Selection")->isEnabled());
        // This filter matches no row. Saving has to clear it, or the new asset would be added out
        // of sight; the empty search field is checked below.
        d->searchField()->setText("zzz");
        const QString file = saveSelection(d.get(), QStringLiteral("  Allergen box (EU) "));
        // The name is trimmed and lowered, and each run of other characters becomes one dash: " ("
        // gives one, and so does ")", which leaves the dash at the end. The name stored inside the
        // file keeps its case and brackets.
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("allergen-box-eu-.labelasset"));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Reusable object saved"));
        QVERIFY(d->searchField()->text().isEmpty());
        const PromptCall ask = mPrompter->callsOf("text").first();
        QCOMPARE(ask.title, QStringLiteral("Save Reusable Object"));
        QCOMPARE(ask.text, QStringLiteral("Name"));

        // jq lists the keys in sorted order, so one comparison notices a key that is missing as
        // well as one that is new.
        const ToolRun keys = runTool("jq", {"-c", "keys", file});
        QCOMPARE(keys.out.trimmed(),
                 QByteArray(R"(["format","name","objectCount","payloadBase64","payloadMimeType","savedAt","schemaVersion","sourceDocument","type"])"));
        const QJsonObject asset = QJsonDocument::fromJson(readFile(file)).object();
        QCOMPARE(asset.value("name").toString(), QStringLiteral("Allergen box (EU)"));
        QCOMPARE(asset.value("objectCount").toInt(), 2);
        // The final Z marks the time as UTC.
        QVERIFY(asset.value("savedAt").toString().endsWith('Z'));
        const QByteArray payload = QByteArray::fromBase64(asset.value("payloadBase64").toString().toLatin1());
        // The payload is read with an outside XML tool, so a mistake shared by the program's own
        // writer and reader would still show. The "-" makes xmllint read the bytes passed as
        // standard input.
        const ToolRun version = runTool("xmllint", {"--xpath", "string(/Vestra-objects/@version)", "-"}, payload);
        QCOMPARE(version.out.trimmed(), QByteArray("4.0"));
        const ToolRun count = runTool("xmllint", {"--xpath", "count(/Vestra-objects/Objects/*)", "-"}, payload);
        QCOMPARE(count.out.trimmed(), QByteArray("2"));

        QTreeWidgetItem *entry = d->localGroup()->child(0);
        QCOMPARE(entry->text(0), QStringLiteral("Allergen box (EU)"));

        // Into another document: both objects where they were, both selected, one undo step.
        MainWindow target;
        QVERIFY(File::newLabelFromTemplate(&target, labelTemplate(60, 40)));
        auto d2 = dialog(&target);
        // Chosen by position in the local group, which holds only this one asset because init()
        // emptied the library.
        d2->tree()->setCurrentItem(d2->localGroup()->child(0));
        click(d2.get(), "Insert Asset");
        QCOMPARE(d2->result(), int(QDialog::Accepted));
        const QList<model::ModelObject *> objects = target.model()->objectList();
        QCOMPARE(objects.size(), 2);
        QCOMPARE(geometry(objects.at(0)), QStringLiteral("5,6 8x4"));
        QCOMPARE(geometry(objects.at(1)), QStringLiteral("15,16 8x4"));
        QCOMPARE(target.model()->getSelection().size(), 2);
        // The objects travel through the clipboard in the program's own format, so inserting
        // replaces what the user had there.
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("application/x-vestra-objects"));
        QVERIFY(target.undoRedoModel()->canUndo());
        // A single undo has to remove both objects; two separate steps would leave one behind.
        target.undoRedoModel()->undo();
        QVERIFY(target.model()->objectList().isEmpty());
    }

    void invalidPayloadChangesNothing()
    {
        // The file has the right format tag and a payload, so its row appears and Insert Asset is
        // enabled. Only the insertion itself finds that the payload holds no usable objects.
        QVERIFY(writeFile(QDir(libraryFolder()).filePath("bad.labelasset"),
                          R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": "Bad", "type": "reusable-object", "payloadBase64": "aGVsbG8="})"));
        MainWindow w;
        QVERIFY(File::newLabelFromTemplate(&w, labelTemplate(60, 40)));
        auto d = dialog(&w);
        // A known text on the clipboard shows whether the command touches it. The payload has to
        // be checked before it goes to the clipboard, or the user's content would be lost for
        // nothing.
        QApplication::clipboard()->setText("before");
        d->tree()->setCurrentItem(d->localGroup()->child(0));
        click(d.get(), "Insert Asset");
        QCOMPARE(messages(), QStringList{"Template & Asset Library|The selected reusable object asset is empty or invalid."});
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!w.undoRedoModel()->canUndo());
        QCOMPARE(d->result(), 0);
        // The bad entry stays current, so the tree has not jumped elsewhere after the refusal.
        QCOMPARE(d->tree()->currentItem(), d->localGroup()->child(0));
    }

    void namesAndCancels()
    {
        MainWindow w;
        documentWithSelection(&w);
        auto d = dialog(&w);
        QCOMPARE(QFileInfo(saveSelection(d.get(), "Logo")).fileName(), QStringLiteral("logo.labelasset"));
        // saveSelection() picks the newest file by time. The pause keeps the two saves apart, so
        // the second call does not return the first file.
        QTest::qWait(20);
        // A taken file name gets the next free number. The name stored inside is unchanged, which
        // is why both rows below read "Logo".
        QCOMPARE(QFileInfo(saveSelection(d.get(), "Logo")).fileName(), QStringLiteral("logo-1.labelasset"));
        QCOMPARE(d->localGroup()->childCount(), 2);
        QCOMPARE(d->localGroup()->child(0)->text(0), QStringLiteral("Logo"));
        QCOMPARE(d->localGroup()->child(1)->text(0), QStringLiteral("Logo"));
        // Three unusable characters form one run and give one dash, so the file base is never
        // empty here.
        saveSelection(d.get(), "###");
        QVERIFY(QFileInfo::exists(QDir(libraryFolder()).filePath("-.labelasset")));
        // Cancel and a blank name write nothing and show nothing.
        click(d.get(), "Save Selection");
        // No answer was queued for the click before this, which stands for Cancel. Here the answer
        // is given but is empty once trimmed.
        saveSelection(d.get(), "   ");
        // The three files are logo, logo-1 and "-"; the two attempts just made added none.
        QCOMPARE(QDir(libraryFolder()).entryList({"*.labelasset"}).size(), 3);
        QVERIFY(messages().isEmpty());
        // Nothing selected: the information box.
        w.model()->unselectAll();
        // Enabled by hand so that the command's own check is what answers.
        d->button("Save Selection")->setEnabled(true);
        QTest::mouseClick(d->button("Save Selection"), Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Template & Asset Library|Select one or more objects in the document before saving a reusable object."});
    }

    void importAndExport()
    {
        MainWindow w;
        auto d = dialog(&w);
        const QString outside = mDir.filePath("Shared Logo.json");
        // The two spaces after the closing brace are deliberate. An import that parsed the file
        // and wrote it out again would drop them, and cmp would then report a difference.
        const QByteArray bytes = R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": "Other", "payloadBase64": "QQ=="}  )";
        QVERIFY(writeFile(outside, bytes));
        // The second import of the same file must not replace the first. It gets the suffix -1.
        for (int i = 0; i < 2; ++i) {
            mPrompter->answerPath(outside);
            click(d.get(), "Import Asset...");
        }
        // The file base comes from the chosen file, "Shared Logo", and not from the name "Other"
        // stored inside it.
        const QString first = QDir(libraryFolder()).filePath("shared-logo.labelasset");
        const QString second = QDir(libraryFolder()).filePath("shared-logo-1.labelasset");
        QCOMPARE(runTool("cmp", {outside, first}).exitCode, 0);
        QCOMPARE(runTool("cmp", {outside, second}).exitCode, 0);
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Reusable object imported"));
        const PromptCall chooser = mPrompter->callsOf("openFileName").first();
        QCOMPARE(chooser.title, QStringLiteral("Import Reusable Object"));
        QCOMPARE(chooser.detail, QDir::homePath());

        // Export to a new file, then onto it again: asked first.
        select(d.get(), "Other");
        // Both imports are called "Other", so the row text does not say which file is current. The
        // entry's own path does.
        const QString asset = d->currentEntryObject().value("assetPath").toString();
        const QString exported = mDir.filePath("out.labelasset");
        // The first export must meet no existing file, or it would ask a question for which no
        // answer is queued.
        QFile::remove(exported);
        mPrompter->answerPath(exported);
        click(d.get(), "Export Asset...");
        QCOMPARE(runTool("cmp", {asset, exported}).exitCode, 0);
        // The chooser starts in the home folder with the asset's own file name filled in.
        QCOMPARE(mPrompter->callsOf("saveFileName").first().detail,
                 QDir::home().filePath(QFileInfo(asset).fileName()));
        QVERIFY(writeFile(exported, "old"));
        mPrompter->answerPath(exported);
        mPrompter->answerButton(QMessageBox::No);
        click(d.get(), "Export Asset...");
        // After No the old content must still be there, so nothing may be opened for writing
        // before the question is answered.
        QCOMPARE(readFile(exported), QByteArray("old"));
        QCOMPARE(messages().last(), "Export Reusable Object|Replace the existing file?\n" + exported);
        // One question: the chooser's own is switched off.
        QVERIFY(!mPrompter->callsOf("saveFileName").last().chooserAskedOverwrite);
        mPrompter->answerPath(exported);
        mPrompter->answerButton(QMessageBox::Yes);
        click(d.get(), "Export Asset...");
        QCOMPARE(runTool("cmp", {asset, exported}).exitCode, 0);
        // Onto the asset itself: done, the asset intact.
        mPrompter->answerPath(asset);
        click(d.get(), "Export Asset...");
        // Source and target are the same file here. Removing or truncating the target before
        // reading the source would destroy the asset.
        QCOMPARE(readFile(asset), bytes);
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Reusable object exported"));
    }

    void duplicateUpdateRename()
    {
        MainWindow w;
        documentWithSelection(&w);
        auto d = dialog(&w);
        const QString file = saveSelection(d.get(), "Label");
        // Kept as the reference for the duplicate, and later to show that duplicating did not
        // alter the source.
        const QJsonObject saved = QJsonDocument::fromJson(readFile(file)).object();
        select(d.get(), "Label");

        mPrompter->answerText("Label variant");
        click(d.get(), "Duplicate Asset");
        // The suggested name is the old one with " copy" added.
        QCOMPARE(mPrompter->callsOf("text").last().detail, QStringLiteral("Label copy"));
        const QString copyFile = QDir(libraryFolder()).filePath("label-variant.labelasset");
        const QJsonObject copy = QJsonDocument::fromJson(readFile(copyFile)).object();
        // The duplicate keeps the original save time and payload. Where and when it was copied
        // goes into fields of its own.
        QCOMPARE(copy.value("savedAt"), saved.value("savedAt"));
        QCOMPARE(copy.value("payloadBase64"), saved.value("payloadBase64"));
        QCOMPARE(copy.value("duplicatedFrom").toString(), QStringLiteral("label.labelasset"));
        QVERIFY(copy.contains("duplicatedAt"));
        QCOMPARE(copy.value("name").toString(), QStringLiteral("Label variant"));
        // toJson() writes the indented form by default, so this comparison also fixes the layout
        // of saved files, not just their values.
        QCOMPARE(readFile(file), QJsonDocument(saved).toJson());

        // Rename Label to LABEL: same file base, same file.
        select(d.get(), "Label");
        // "Label" and "LABEL" both give the file base "label". The asset's own file must not count
        // as taken, or the rename would move it to label-1.
        mPrompter->answerText("LABEL");
        click(d.get(), "Rename Local Asset");
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(QJsonDocument::fromJson(readFile(file)).object().value("name").toString(),
                 QStringLiteral("LABEL"));
        QVERIFY(QJsonDocument::fromJson(readFile(file)).object().contains("renamedAt"));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Reusable object renamed"));
        // Renaming onto another asset's name takes the next free one.
        select(d.get(), "LABEL");
        // Here label-variant belongs to the duplicate made above, so the renamed asset moves to
        // label-variant-1 and its old file disappears.
        mPrompter->answerText("Label variant");
        click(d.get(), "Rename Local Asset");
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(QFileInfo::exists(QDir(libraryFolder()).filePath("label-variant-1.labelasset")));

        // Update keeps name, file and the search text.
        w.model()->unselectAll();
        // Only one of the two boxes is selected now, so a successful update is seen as objectCount
        // falling from 2 to 1.
        w.model()->selectObject(w.model()->objectList().first());
        d->searchField()->setText("variant");
        // Two assets now carry this name and row() takes the first. The path is therefore read
        // from the current entry before the click rather than assumed.
        d->tree()->setCurrentItem(row(d.get(), "Label variant"));
        const QString updatePath = d->currentEntryObject().value("assetPath").toString();
        mPrompter->answerButton(QMessageBox::Yes);
        click(d.get(), "Update Asset");
        const QJsonObject updated = QJsonDocument::fromJson(readFile(updatePath)).object();
        QCOMPARE(updated.value("objectCount").toInt(), 1);
        QVERIFY(updated.contains("updatedAt"));
        QCOMPARE(updated.value("name").toString(), QStringLiteral("Label variant"));
        // Saving a new asset clears the search, but an update must keep it, since the updated row
        // still matches.
        QCOMPARE(d->searchField()->text(), QStringLiteral("variant"));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Reusable object updated"));
    }

    void deleteRevealCopyRefresh()
    {
        MainWindow w;
        documentWithSelection(&w);
        auto d = dialog(&w);
        const QString file = saveSelection(d.get(), "Gone");
        select(d.get(), "Gone");
        click(d.get(), "Copy Asset Path");
        QCOMPARE(QApplication::clipboard()->text(), file);
        // The opener now reports failure. Reveal tries the file first and then falls back to the
        // folder that holds it, so two addresses are recorded in that order.
        mOpener->result = false;
        click(d.get(), "Reveal Asset");
        QCOMPARE(mOpener->urls, QList<QUrl>({QUrl::fromLocalFile(file),
                                             QUrl::fromLocalFile(libraryFolder())}));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Reusable object revealed"));
        mPrompter->answerButton(QMessageBox::No);
        click(d.get(), "Delete Local Asset");
        // A No must leave the file in place; the same command is then repeated with Yes.
        QVERIFY(QFileInfo::exists(file));
        mPrompter->answerButton(QMessageBox::Yes);
        click(d.get(), "Delete Local Asset");
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(d->localGroup()->childCount(), 0);
        // With its row gone, the selection moves to the local group instead of to some other
        // entry.
        QCOMPARE(d->tree()->currentItem(), d->localGroup());

        // Written behind the dialog's back, so it can only appear through Refresh Library. It has
        // the format tag but no payload, which is enough to be listed and exported but not
        // inserted.
        QVERIFY(writeFile(QDir(libraryFolder()).filePath("later.labelasset"),
                          R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": "Later"})"));
        click(d.get(), "Refresh Library");
        QCOMPARE(d->tree()->currentItem()->text(0), QStringLiteral("Later"));
        QVERIFY(!d->button("Insert Asset")->isEnabled());
        QVERIFY(d->button("Export Asset...")->isEnabled());
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Reusable object library refreshed"));
    }

    void vanishedAndInvalidFiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("content"); // empty: the file vanishes
        QTest::addColumn<QString>("message");     // %1: the asset path
        QTest::newRow("duplicate vanished") << "Duplicate Asset" << QByteArray()
                                            << "Duplicate Reusable Object|Could not read reusable object:\n%1";
        QTest::newRow("update vanished") << "Update Asset" << QByteArray()
                                         << "Update Reusable Object|Could not read reusable object:\n%1";
        QTest::newRow("rename vanished") << "Rename Local Asset" << QByteArray()
                                         << "Rename Local Reusable Object|Could not read reusable object:\n%1";
        QTest::newRow("delete vanished") << "Delete Local Asset" << QByteArray()
                                         << "Delete Local Reusable Object|Could not delete reusable object:\n%1";
        // This text uses %2, the chosen target, because the export error names the file that could
        // not be written rather than the asset.
        QTest::newRow("export vanished") << "Export Asset..." << QByteArray()
                                         << "Export Reusable Object|Could not export reusable object asset:\n%2";
        // Duplicate needs the format tag and a payload, so a correctly tagged file without one is
        // refused.
        QTest::newRow("duplicate without payload")
            << "Duplicate Asset" << QByteArray(R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": "V"})")
            << "Duplicate Reusable Object|The selected file is not a valid reusable object asset.";
        // Here the format tag itself is missing. Update and rename report that with a different
        // text from duplicate's.
        QTest::newRow("update untagged")
            << "Update Asset" << QByteArray(R"({"name": "V"})")
            << "Update Reusable Object|The selected file is not a reusable object asset.";
        QTest::newRow("rename untagged")
            << "Rename Local Asset" << QByteArray(R"({"name": "V"})")
            << "Rename Local Reusable Object|The selected file is not a reusable object asset.";
    }

    void vanishedAndInvalidFiles()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        MainWindow w;
        documentWithSelection(&w);
        const QString file = QDir(libraryFolder()).filePath("v.labelasset");
        // The file is valid while the dialog reads it, so the row exists and its buttons are
        // enabled. It is removed or overwritten afterwards, which forces each command to look at
        // the file again when it runs.
        QVERIFY(writeFile(file, R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "name": "V", "payloadBase64": "QQ=="})"));
        auto d = dialog(&w);
        select(d.get(), "V");
        if (content.isEmpty())
            QVERIFY(QFile::remove(file));
        else
            QVERIFY(writeFile(file, content));
        const QString exported = mDir.filePath("vanished-export.labelasset");
        // Answers of each kind are queued whatever the command asks for. Those not used go away
        // with the prompter when the test ends.
        mPrompter->answerText("New name");
        mPrompter->answerButton(QMessageBox::Yes);
        mPrompter->answerPath(exported);
        click(d.get(), command);
        // Only the last message counts, since a command may have asked for confirmation first.
        // Plain replacement is used because QString::arg() fills the lowest marker present: in the
        // export text, which has only %2, a first arg(file) would put the asset path where the
        // target belongs.
        QCOMPARE(messages().last(), QString(message).replace("%1", file).replace("%2", exported));
        // A vanished file must not be created again, and a failed duplicate or rename must not
        // leave a second file.
        QCOMPARE(QDir(libraryFolder()).entryList({"*.labelasset"}).size(), content.isEmpty() ? 0 : 1);
        // A failed export leaves no empty or partial target behind.
        QVERIFY(!QFileInfo::exists(exported));
        // The refused file must keep its exact bytes, so it has to be checked before anything is
        // written to it.
        if (!content.isEmpty())
            QCOMPARE(readFile(file), content);
    }

    void importRefusals_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a folder is chosen
        QTest::addColumn<QString>("message");
        // The format tag is right in the first two rows. The payload is absent in one and a number
        // in the other, and both are refused with the same text.
        QTest::newRow("no payload") << QByteArray(R"({"format": "ORVO_REUSABLE_OBJECT_ASSET"})")
                                    << "The selected file is not a valid reusable object asset.";
        QTest::newRow("payload not text")
            << QByteArray(R"({"format": "ORVO_REUSABLE_OBJECT_ASSET", "payloadBase64": 5})")
            << "The selected file is not a valid reusable object asset.";
        // Choosing a folder gives a path that exists but cannot be read as a file, hence the other
        // message.
        QTest::newRow("unreadable") << QByteArray() << "Could not read reusable object asset:\n%1";
    }

    void importRefusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        MainWindow w;
        auto d = dialog(&w);
        const QString chosen = mDir.filePath(content.isEmpty() ? "folder.labelasset" : "in.json");
        if (content.isEmpty())
            QVERIFY(QDir().mkpath(chosen));
        else
            QVERIFY(writeFile(chosen, content));
        mPrompter->answerPath(chosen);
        click(d.get(), "Import Asset...");
        QCOMPARE(messages(), QStringList{"Import Reusable Object|" + QString(message).replace("%1", chosen)});
        // Looking at files of any suffix also catches a temporary or partly written copy.
        QVERIFY(QDir(libraryFolder()).entryList(QDir::Files).isEmpty());
    }

    void screenshot()
    {
        QJsonObject catalog;
        // Uses the catalog from the build folder instead of the small one, so the test needs that
        // file to be in place. The macro is a string literal and joins with the text after it.
        QCOMPARE(readCatalog(QStringLiteral(ORVO_BINARY_DIR "/plugins/library_templates/catalog.json"), &catalog),
                 CatalogStatus::Ok);
        MainWindow w;
        LibraryDialog d(&w, QStringLiteral(ORVO_BINARY_DIR "/plugins/library_templates/catalog.json"),
                        catalog);
        d.show();
        select(&d, QStringLiteral("Food front label 60 x 40 mm"));
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The layout may need more room than the screen offers, and the minimum then wins: with
        // 800 x 600 free and a minimum of 900 x 500, the expected size is 900 x 600.
        QCOMPARE(d.size(), QSize(1040, 680).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()).expandedTo(d.minimumSizeHint()));
        // A button narrower than its size hint would cut off its text.
        for (QPushButton *b : d.buttons())
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        // The tree's type and industry columns show whole; long names share the rest.
        QTreeWidget *tree = d.tree();
        const QFontMetrics metrics = tree->fontMetrics();
        QVERIFY(tree->columnWidth(1) > metrics.horizontalAdvance(QStringLiteral("Template pack")));
        QVERIFY(tree->columnWidth(2) >= metrics.horizontalAdvance(QStringLiteral("Food & beverage")));
        // The right edge of the third column must lie inside the visible area, so no sideways
        // scrolling is needed to read it.
        QVERIFY(tree->header()->sectionViewportPosition(2) + tree->columnWidth(2) <= tree->viewport()->width());
        const QString png = QStringLiteral(ORVO_BINARY_DIR "/library-dialog.png");
        // The picture is only written, not compared with a stored one. The test fails if it cannot
        // be saved.
        QVERIFY(d.grab().save(png));
    }
};

// Supplies the program's entry point. The class with Q_OBJECT is declared in this source file and
// not in a header, so the moc output has to be included after it.
ORVO_TEST_MAIN(TestLibraryDialog)
#include "tst_library_dialog.moc"
