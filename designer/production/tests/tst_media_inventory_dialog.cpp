// The media inventory tool driven offscreen: tables, forms, workspace
// buttons, movement application and the mirror button.

#include "InventoryFixture.h"
#include "production/InventoryDatabase.h"
#include "production/MediaInventoryDialog.h"
#include "production/ProductionWorkspace.h"
#include "services/Opener.h"
#include "services/ServerWorkspace.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QScreen>

using namespace vestra;
using namespace inventorytest;

namespace {

// A constant time makes generated identifiers predictable: the tests expect media-20250301-140509
// for a proposed media ID and movement-20250301-140509-123 for a movement. The non-zero 123 ms
// shows up in the second form and in updatedAt.
QDateTime fixedClock()
{
    return QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9, 123), Qt::UTC);
}

// The tool over a workspace, shown offscreen, with its status-bar texts.
struct Tool
{
    MediaInventoryDialog dialog;
    QStringList statusTexts;

    // Reporter and clock are installed before the first refresh, so nothing in it uses the real
    // time or reports elsewhere. Files a test wants listed at once must therefore exist before a
    // Tool is constructed.
    explicit Tool(const QString &workspace = QString())
    {
        dialog.setStatusReporter([this](const QString &text, int timeout) {
            // On a mismatch QCOMPARE returns from the lambda, so a text sent with another timeout
            // fails the test and is not recorded either.
            QCOMPARE(timeout, 5000);
            statusTexts << text;
        });
        dialog.setClock(fixedClock);
        // Null, not empty, is the test: a default-constructed argument keeps whatever the dialog
        // put in the field, while an empty but non-null string would clear it.
        if (!workspace.isNull())
            field()->setText(workspace);
        dialog.refreshInventoryView();
        dialog.show();
        // selectMovement() clicks at real pixel positions, so the window has to be laid out and
        // exposed before a test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    QLineEdit *field() { return dialog.findChild<QLineEdit *>("workspaceEdit"); }
    QString status() { return dialog.findChild<QLabel *>("statusLine")->text(); }
    QTableView *table(const char *name) { return dialog.findChild<QTableView *>(name); }
    // The click is handled before this returns, including any prompt it opens, so answers must be
    // queued on the prompter beforehand. A missing button fails with its name, but QVERIFY2 leaves
    // only this helper, not the calling test.
    void click(const char *button)
    {
        auto *b = dialog.findChild<QPushButton *>(button);
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Reads the display text of the model, so expectations include number formatting, such as
    // "5000.0" rather than 5000.
    QStringList column(const char *tableName, int column)
    {
        QStringList values;
        QAbstractItemModel *model = table(tableName)->model();
        for (int r = 0; r < model->rowCount(); ++r)
            values << model->index(r, column).data().toString();
        return values;
    }
    QStringList row(const char *tableName, int row)
    {
        QStringList values;
        QAbstractItemModel *model = table(tableName)->model();
        for (int c = 0; c < model->columnCount(); ++c)
            values << model->index(row, c).data().toString();
        return values;
    }
    // Selects by a real mouse click instead of setting the current index. visualRect() gives
    // viewport coordinates, hence the click on viewport(). The row is the displayed position, so
    // it depends on the queue grouping and sort order of the table.
    void selectMovement(int row)
    {
        QTableView *view = table("movementTable");
        const QRect rect = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        // Confirms the click landed, so a later refusal from the apply button cannot come from a
        // missed selection.
        QCOMPARE(view->currentIndex().row(), row);
    }
};

// Fills one form widget found by object name. T picks the route: line edits get key events, as
// from a user, and other widgets get setValue(), which applies the widget's own range and
// decimals.
template <typename T>
void set(QDialog *d, const char *name, const QVariant &value)
{
    auto *w = d->findChild<T *>(name);
    QVERIFY2(w, name);
    if constexpr (std::is_same_v<T, QLineEdit>) {
        // Key clicks insert into the existing text, so a proposed value has to be removed first.
        w->clear();
        QTest::keyClicks(w, value.toString());
    } else {
        // The variant is converted to the type value() returns, so an int such as 50 can be passed
        // for a double spin box.
        w->setValue(value.value<decltype(w->value())>());
    }
}

// With no message recorded this returns a default PromptCall, so the caller's comparison fails
// normally instead of last() being called on an empty list.
PromptCall lastMessage(const RecordingPrompter &p)
{
    const QList<PromptCall> messages = p.callsOf("message");
    return messages.isEmpty() ? PromptCall() : messages.last();
}

} // namespace

// Each test builds its own RecordingPrompter and works on its own folders. Prompts are answered
// from a queue filled before the action, because a modal dialog runs to its end inside the click
// or call that opens it.
class TestMediaInventoryDialog : public QObject
{
    Q_OBJECT

private slots:
    void freshHomeOpensOnTheEmptyDefaultWorkspace()
    {
        RecordingPrompter prompter;
        const QString workspace = defaultServerWorkspace();
        // Precondition: the folders checked further down must be created by the tool itself, not
        // left from an earlier run.
        QVERIFY(!QFileInfo::exists(workspace));
        QMainWindow window;
        QStringList permissionAsks;
        // Permission is granted only for the exact parent window, so the tool opens only if the
        // caller's parent is passed through to the check.
        setProductionPermissionCheck([&](QWidget *parent, const QString &permission, const QString &label) {
            permissionAsks << permission + "|" + label;
            return parent == &window;
        });
        QString status;
        QString field;
        QSize size;
        QStringList diagnostics;
        // Runs while the dialog is open. State is copied into locals and compared afterwards,
        // since QCOMPARE contains a bare return that does not fit a callback returning int.
        prompter.answerDialog([&](QDialog *d) {
            auto *tool = qobject_cast<MediaInventoryDialog *>(d);
            status = d->findChild<QLabel *>("statusLine")->text();
            field = d->findChild<QLineEdit *>("workspaceEdit")->text();
            size = d->size();
            diagnostics = tool->diagnostics();
            // Clicked with the clipboard and the status bar as the places to look: both are
            // checked after the tool has closed.
            QTest::mouseClick(d->findChild<QPushButton *>("copyDiagnosticButton"), Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        toolsMediaInventory(&window);
        // The check lives outside this test and its lambda refers to locals here, so it must be
        // removed before they go out of scope and before another test runs.
        setProductionPermissionCheck({});

        QCOMPARE(permissionAsks, QStringList{"manage-inventory|Media Inventory"});
        QCOMPARE(field, workspace);
        // boundedTo() takes the smaller width and height separately. On a screen area of 800 by
        // 800, for example, the expected size becomes 800 by 720.
        QCOMPARE(size, QSize(1180, 720).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        QCOMPARE(prompter.callsOf("exec").at(0).text, QString("Media Inventory"));
        QCOMPARE(status, QString("0 media / 0 rolls / 0 stock movement files / 0 alerts / 0 low-stock rolls."));
        // No prepare button was pressed, so the whole folder tree has to come from opening the
        // tool.
        for (const QString &folder : inventoryFolderTree())
            QVERIFY2(QFileInfo(workspace + "/" + folder).isDir(), qPrintable(folder));
        // The order matters: the clipboard text is these lines joined by newlines, and
        // tablesShowTheFiles() reads entries by index.
        const QStringList expected{"workspace=" + workspace, "media=0", "rolls=0", "movements=0",
                                   "alerts=0", "lowStock=0",
                                   "sqlite=" + workspace + "/inventory/inventory.sqlite"};
        QCOMPARE(diagnostics, expected);
        QCOMPARE(QApplication::clipboard()->text(), expected.join('\n'));
        QCOMPARE(window.statusBar()->currentMessage(), QString("Inventory diagnostic copied."));
    }

    void refusedPermissionOpensNothing()
    {
        RecordingPrompter prompter;
        setProductionPermissionCheck([](QWidget *, const QString &, const QString &) { return false; });
        toolsMediaInventory(nullptr);
        setProductionPermissionCheck({});
        // An empty call list rules out a message as well as the dialog: refusal is silent at this
        // level.
        QVERIFY(prompter.calls.isEmpty());
    }

    void tablesShowTheFiles()
    {
        RecordingPrompter prompter;
        Workspace ws;
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        // Valid JSON, but an array instead of an object, so it counts as unreadable just like the
        // broken roll file below.
        writeText(ws.file("media/foil-60.json"), "[]");
        // The pair pins the boundary: 5000 remaining at a threshold of 5000 is already "Reorder",
        // while 5000.1 is "OK".
        writeJson(ws.file("rolls/a-low.json"), roll("a-low", "m1", 5000, 5000));
        writeJson(ws.file("rolls/b-ok.json"), roll("b-ok", "m1", 5000.1, 5000));
        writeText(ws.file("rolls/c-broken.json"), "{ not json");
        // Ages are subtracted from one base in the past, so the order does not depend on how fast
        // the files are written.
        const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(-1000);
        struct File { QString path; int age; QJsonObject object; };
        QJsonObject stored = movement("d-new", "a-low");
        // A stored consumption that must not be trusted: the table shows the calculated 5500.0 for
        // this row, not 999.
        stored.insert("consumedLengthMm", 999.0);
        // The ages are chosen against the grouping. d-new is the newest movement, at 5 seconds,
        // yet must come after all Incoming rows. i-new and x share age 20, so their names decide.
        // x has no movementId and no label length, to show the fallbacks.
        const QList<File> files{
            {"movements/error/e1.movement.json", 50, movement("e1", "a-low")},
            {"movements/done/d-old.movement.json", 40, movement("d-old", "a-low")},
            {"movements/done/d-new.movement.json", 5, stored},
            {"movements/incoming/i-old.movement.json", 30, movement("i-old", "a-low")},
            {"movements/incoming/i-new.json", 20, movement("i-new", "a-low")},
            {"movements/incoming/x.movement.json", 20, QJsonObject{{"rollId", "b-ok"}, {"quantity", 3}}},
            {"alerts/alert-1.json", 10, QJsonObject{{"alertId", "alert-1"}, {"rollId", "a-low"}, {"message", "Low"}}},
        };
        for (const File &f : files) {
            writeJson(ws.file(f.path), f.object);
            // Must follow the write, which sets the modification time to now.
            setModified(ws.file(f.path), base.addSecs(-f.age));
        }
        // Created after the files because the constructor does the refresh that lists them.
        Tool tool(ws.root());
        // Files that do not parse are named, never read as zero lengths.
        QCOMPARE(tool.status(), QString("2 media / 3 rolls / 6 stock movement files / 1 alert / 1 low-stock roll. "
                                        "Unreadable: media/foil-60.json, rolls/c-broken.json."));
        QCOMPARE(tool.row("mediaTable", 0), (QStringList{"foil-60", "Unreadable file", "", "", "", ""}));
        QCOMPARE(tool.row("mediaTable", 1), (QStringList{"m1", "Gloss", "100.00", "PP", "ACME", "0.5000"}));
        QCOMPARE(tool.row("rollTable", 0), (QStringList{"a-low", "m1", "5000.0", "50000.0", "5000.0", "Reorder"}));
        QCOMPARE(tool.row("rollTable", 1), (QStringList{"b-ok", "m1", "5000.1", "50000.0", "5000.0", "OK"}));
        QCOMPARE(tool.row("rollTable", 2), (QStringList{"c-broken", "", "", "", "", "Unreadable"}));
        // Grouped Incoming, Done, Error; newest first, equal times by name.
        QCOMPARE(tool.column("movementTable", 1),
                 (QStringList{"i-new", "x.movement", "i-old", "d-new", "d-old", "e1"}));
        QCOMPARE(tool.column("movementTable", 0),
                 (QStringList{"Incoming", "Incoming", "Incoming", "Done", "Done", "Error"}));
        QCOMPARE(tool.row("movementTable", 3),
                 (QStringList{"Done", "d-new", "a-low", "100", "50.00", "5500.0", "d-new.movement.json"}));
        // Without a movementId the file name minus ".json" serves as the ID, hence "x.movement".
        // The absent label length and the consumption show as zeros here, since the file itself is
        // readable.
        QCOMPARE(tool.row("movementTable", 1),
                 (QStringList{"Incoming", "x.movement", "b-ok", "3", "0.00", "0.0", "x.movement.json"}));
        // Row 5, column 6 is the file name cell of e1. Besides its text it carries the absolute
        // path and the queue name in user roles.
        const QModelIndex file = tool.table("movementTable")->model()->index(5, 6);
        QCOMPARE(file.data(Qt::UserRole).toString(),
                 QFileInfo(ws.file("movements/error/e1.movement.json")).absoluteFilePath());
        QCOMPARE(file.data(Qt::UserRole + 1).toString(), QString("Error"));
        QCOMPARE(tool.row("alertTable", 0), (QStringList{"alert-1", "a-low", "Low", "alert-1.json"}));
        // Index 2 is the roll count and index 5 the low-stock count, in the line order checked by
        // the first test.
        QCOMPARE(tool.dialog.diagnostics().at(2), QString("rolls=3"));
        QCOMPARE(tool.dialog.diagnostics().at(5), QString("lowStock=1"));

        QTableView *view = tool.table("rollTable");
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(view->verticalHeader()->isHidden());
        QVERIFY(view->horizontalHeader()->stretchLastSection());
        QVERIFY(prompter.calls.isEmpty());
        QVERIFY(tool.dialog.grab().save(QStringLiteral(ORVO_BINARY_DIR) + "/media-inventory-unreadable.png"));
    }

    void addMediaWritesAValidatedProfile()
    {
        RecordingPrompter prompter;
        Workspace ws;
        Tool tool(ws.root());
        QString proposed;
        // Queues one answer for the next form, so it must be called before each click that should
        // be accepted. id and cost are captured by value because the callback runs after fill()
        // has returned.
        auto fill = [&](const QString &id, double cost) {
            prompter.answerDialog([&proposed, id, cost](QDialog *d) {
                // Read before the field is overwritten, since this is the only moment the proposed
                // ID is visible.
                proposed = d->findChild<QLineEdit *>("mediaIdEdit")->text();
                d->grab().save(QStringLiteral(ORVO_BINARY_DIR) + "/inventory-form-media.png");
                // The padding checks trimming: "  m1 " must end up as m1 in both the file name and
                // the stored ID.
                set<QLineEdit>(d, "mediaIdEdit", "  " + id + " ");
                set<QLineEdit>(d, "nameEdit", " White PP ");
                // Has one decimal too many for the field: 101.257 is stored as 101.26.
                set<QDoubleSpinBox>(d, "widthSpin", 101.257);
                set<QDoubleSpinBox>(d, "unitCostSpin", cost);
                return int(QDialog::Accepted);
            });
        };
        fill("m1", 0.5);
        tool.click("addMediaButton");
        QCOMPARE(proposed, QString("media-20250301-140509"));
        const QString path = ws.file("media/m1.json");
        QCOMPARE(jq("[.format,.mediaId,.name,.widthMm,.unitCost,.material,.updatedAt]", {path}),
                 QString(R"(["ORVO_MEDIA_PROFILE","m1","White PP",101.26,0.5,"","2025-03-01T14:05:09.123Z"])"));
        // True only if the keys were written in sorted order.
        QCOMPARE(jq("keys_unsorted==keys", {path}, true), QString("true"));
        QCOMPARE(tool.column("mediaTable", 0), QStringList{"m1"});
        // Sync was not clicked, so adding a profile must update the SQLite mirror by itself.
        QCOMPARE(sqlite(inventoryDatabasePath(ws.inventory()), "select media_id,unit_cost from media"),
                 QString("m1|0.5"));

        // An existing identifier asks first; No keeps the file.
        fill("m1", 9);
        // Queued after the form's answer, matching the order of the prompts: first the form, then
        // the replace question.
        prompter.answerButton(QMessageBox::No);
        tool.click("addMediaButton");
        QCOMPARE(lastMessage(prompter).text, QString("A media profile with this ID already exists. Replace it?"));
        QCOMPARE(lastMessage(prompter).title, QString("Add Media"));
        QCOMPARE(jq(".unitCost", {path}), QString("0.5"));
        fill("m1", 9);
        prompter.answerButton(QMessageBox::Yes);
        tool.click("addMediaButton");
        QCOMPARE(jq(".unitCost", {path}), QString("9"));
        QCOMPARE(tool.column("mediaTable", 0), QStringList{"m1"});

        // Identifiers that would not be a single safe file name.
        for (const QString &bad : {QString(""), QString(".."), QString("../m2"), QString("a b")}) {
            fill(bad, 1);
            tool.click("addMediaButton");
            QCOMPARE(lastMessage(prompter).text, QString("Media ID may contain only letters, digits, '.', '_' and '-'."));
            QCOMPARE(lastMessage(prompter).icon, QMessageBox::Warning);
        }
        // Hidden files are listed too, because a name built from ".." would begin with a dot and
        // otherwise go unnoticed.
        QCOMPARE(QDir(ws.file("media")).entryList(QDir::Files | QDir::Hidden), QStringList{"m1.json"});
        // This is where media/../m2.json would have landed.
        QVERIFY(!QFileInfo::exists(ws.file("m2.json")));

        // Cancel writes nothing and asks nothing more.
        const int calls = prompter.calls.size();
        tool.click("addMediaButton");
        // With no answer queued the form is cancelled. The one additional call is the form itself,
        // so no warning or question followed it.
        QCOMPARE(prompter.calls.size(), calls + 1);
        // Nothing left in the queue means every scripted prompt really appeared.
        QCOMPARE(prompter.pendingAnswers(), 0);
    }

    void unwritableMediaFolderIsReported()
    {
        RecordingPrompter prompter;
        Workspace ws;
        Tool tool(ws.root());
        // The save below runs under another user, who needs access to the workspace for the
        // failure to come from the media folder alone.
        openToAll(ws.dir.path());
        prompter.answerDialog([](QDialog *d) {
            set<QLineEdit>(d, "mediaIdEdit", "m1");
            return int(QDialog::Accepted);
        });
        {
            // Both guards cover just the click. Root ignores permission bits, so a read-only
            // folder alone would not stop the write when the tests run as root.
            ReadOnly ro(ws.file("media"));
            Unprivileged nobody;
            tool.click("addMediaButton");
        }
        QCOMPARE(lastMessage(prompter).text, QString("Could not write media profile."));
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Critical);
        QCOMPARE(lastMessage(prompter).title, QString("Add Media"));
        // A failed write must not leave a partial or temporary file behind.
        QVERIFY(QDir(ws.file("media")).isEmpty());
    }

    void addRollAsksBeforeReplacingStock()
    {
        RecordingPrompter prompter;
        Workspace ws;
        Tool tool(ws.root());
        QList<double> starts;
        auto fill = [&](const QString &id, double remaining) {
            prompter.answerDialog([&starts, id, remaining](QDialog *d) {
                // Records the starting values before any are changed. Each opening appends three
                // more, so the list is compared right after the first one.
                for (const char *n : {"initialLengthSpin", "remainingSpin", "thresholdSpin"})
                    starts << d->findChild<QDoubleSpinBox *>(n)->value();
                d->grab().save(QStringLiteral(ORVO_BINARY_DIR) + "/inventory-form-roll.png");
                set<QLineEdit>(d, "rollIdEdit", id);
                set<QLineEdit>(d, "mediaIdEdit", "m1");
                set<QDoubleSpinBox>(d, "remainingSpin", remaining);
                return int(QDialog::Accepted);
            });
        };
        fill("r1", 1234.5);
        tool.click("addRollButton");
        QCOMPARE(starts, (QList<double>{50000, 50000, 5000}));
        const QString path = ws.file("rolls/r1.json");
        // The initial length and threshold were not touched in the form, so their defaults of
        // 50000 and 5000 are saved with the entered 1234.5.
        QCOMPARE(jq("[.format,.rollId,.mediaId,.initialLengthMm,.remainingMm,.reorderThresholdMm]", {path}),
                 QString(R"(["ORVO_ROLL_STOCK","r1","m1",50000,1234.5,5000])"));
        QCOMPARE(tool.row("rollTable", 0).last(), QString("Reorder"));

        fill("r1", 50000);
        tool.click("addRollButton"); // the unscripted question answers No
        QCOMPARE(lastMessage(prompter).text, QString("A roll with this ID already exists. Replace it?"));
        QCOMPARE(jq(".remainingMm", {path}), QString("1234.5"));

        // A slash would turn the ID into a path with a subfolder, so it is refused before anything
        // is written.
        fill("r/1", 5);
        tool.click("addRollButton");
        QCOMPARE(lastMessage(prompter).text, QString("Roll ID may contain only letters, digits, '.', '_' and '-'."));
        QCOMPARE(QDir(ws.file("rolls")).entryList(QDir::Files), QStringList{"r1.json"});
    }

    void createdMovementIsListedAndApplied()
    {
        RecordingPrompter prompter;
        Workspace ws;
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        // The stock equals what the movement will consume: 100 x (50 + 3) + 120 + 80 = 5500 mm,
        // which leaves exactly 0.
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 5500, 5000));
        writeJson(ws.file("movements/done/old.movement.json"), movement("old", "r1"));
        Tool tool(ws.root());

        // No row yet.
        tool.click("applyMovementButton");
        QCOMPARE(lastMessage(prompter).text, QString("Select an incoming stock movement first."));
        QCOMPARE(lastMessage(prompter).title, QString("Apply Movement"));
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Information);

        QList<double> starts;
        prompter.answerDialog([&starts](QDialog *d) {
            // The quantity is an integer spin box and is read separately, so it comes last in the
            // list compared below.
            for (const char *n : {"labelLengthSpin", "gapSpin", "setupWasteSpin", "calibrationWasteSpin",
                                  "remainingBeforeSpin", "thresholdSpin"})
                starts << d->findChild<QDoubleSpinBox *>(n)->value();
            starts << d->findChild<QSpinBox *>("quantitySpin")->value();
            d->grab().save(QStringLiteral(ORVO_BINARY_DIR) + "/inventory-form-movement.png");
            set<QLineEdit>(d, "rollIdEdit", "r1");
            set<QDoubleSpinBox>(d, "labelLengthSpin", 50);
            set<QDoubleSpinBox>(d, "gapSpin", 3);
            set<QDoubleSpinBox>(d, "setupWasteSpin", 120);
            set<QDoubleSpinBox>(d, "calibrationWasteSpin", 80);
            return int(QDialog::Accepted);
        });
        tool.click("createMovementButton");
        // The two -1 values are the untouched remaining length and threshold. The -1 is saved as
        // it stands, and the alert further down still uses the roll's own threshold of 5000.
        QCOMPARE(starts, (QList<double>{0.1, 0, 0, 0, -1, -1, 100}));
        const QString created = ws.file("movements/incoming/movement-20250301-140509-123.movement.json");
        QCOMPARE(jq("keys_unsorted==keys", {created}, true), QString("true"));
        QCOMPARE(jq("[.quantity,.labelLengthMm,.remainingBeforeMm]", {created}), QString("[100,50,-1]"));
        QCOMPARE(tool.column("movementTable", 1), (QStringList{"movement-20250301-140509-123", "old"}));

        // A Done row cannot be applied.
        tool.selectMovement(1);
        tool.click("applyMovementButton");
        QCOMPARE(lastMessage(prompter).text, QString("Only movements from the Incoming queue can be applied."));

        tool.selectMovement(0);
        tool.click("applyMovementButton");
        QCOMPARE(tool.statusTexts.last(), QString("Inventory movement applied."));
        // Still 2 movement files: applying moves the file to the done queue rather than adding
        // one. The alert appears because 0 remaining is below 5000.
        QCOMPARE(tool.status(), QString("1 media / 1 roll / 2 stock movement files / 1 alert / 1 low-stock roll."));
        // mid(2, 1) picks out the remaining length, the third column.
        QCOMPARE(tool.row("rollTable", 0).mid(2, 1), QStringList{"0.0"});
        QCOMPARE(jq("{format,remainingMm,reorderThresholdMm,message}", {ws.file("alerts")
                                                                          + "/alert-20250301-140509-123.json"}),
                 QString(R"({"format":"ORVO_INVENTORY_ALERT","remainingMm":0,"reorderThresholdMm":5000,)"
                         R"("message":"Roll stock is below reorder threshold."})"));
        QCOMPARE(tool.column("alertTable", 2), QStringList{"Roll stock is below reorder threshold."});
        // The mirror ran after the application.
        QCOMPARE(sqlite(inventoryDatabasePath(ws.inventory()), "select count(*) from alerts"), QString("1"));
        // The name pattern leaves out "old", which is also in the done queue. The cost is 5500 mm,
        // or 5.5 m, at 0.5 per metre: 2.75.
        QCOMPARE(sqlite(inventoryDatabasePath(ws.inventory()),
                        "select estimated_cost from movements where queue='done' and movement_id like 'movement-%'"),
                 QString("2.75"));

        const QString shot = QStringLiteral(ORVO_BINARY_DIR) + "/media-inventory-alert.png";
        QVERIFY(tool.dialog.grab().save(shot));
    }

    void outOfRangeMovementIsRefusedByName()
    {
        RecordingPrompter prompter;
        Workspace ws;
        // Holds ample stock, so the refusal can only come from the movement's own values.
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        // Each length is a valid double on its own, but 1e308 + 1e308 exceeds the largest double,
        // about 1.8e308, so the calculated consumption overflows as well.
        writeText(ws.file("movements/incoming/huge.movement.json"),
                  R"({"movementId": "huge", "rollId": "r1", "quantity": 2147483647, "labelLengthMm": 1e308, )"
                  R"("gapMm": 1e308})");
        Tool tool(ws.root());
        tool.selectMovement(0);
        tool.click("applyMovementButton");
        QCOMPARE(lastMessage(prompter).title, QString("Apply Movement"));
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Warning);
        // Every offending value is named in one message, including the calculated one. The wastes
        // are absent from the file yet not listed, so leaving them out is accepted. The
        // consumption limit equals 10000000 x (100000 + 1000) + 2000000.
        QCOMPARE(lastMessage(prompter).text,
                 QString("The movement huge cannot be applied. These values are missing, not numbers or outside "
                         "their ranges:\nquantity: a whole number from 1 to 10000000\n"
                         "labelLengthMm: from 0.1 to 100000\ngapMm: from 0 to 1000\n"
                         "consumedLengthMm: from 0 to 1010002000000"));
        // A refused movement changes nothing: the roll keeps its length, the file stays listed and
        // there is no alert.
        QCOMPARE(tool.row("rollTable", 0).mid(2, 1), QStringList{"50000.0"});
        QCOMPARE(tool.status(), QString("0 media / 1 roll / 1 stock movement file / 0 alerts / 0 low-stock rolls."));
    }

    // A movement with a number a double cannot hold keeps its roll in the
    // table and the mirror; only that number and what it enters are empty.
    void unreadableNumberKeepsTheRowAndIsNamed()
    {
        RecordingPrompter prompter;
        Workspace ws;
        writeJson(ws.file("media/m1.json"), media("m1", 0.5));
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        // Written as raw text because 1e400 is beyond the range of a double and could not be put
        // into a QJsonObject.
        writeText(ws.file("movements/incoming/odd.movement.json"),
                  R"({"movementId": "odd", "rollId": "r1", "quantity": 100, "labelLengthMm": 50, )"
                  R"("setupWasteMm": 1e400})");
        Tool tool(ws.root());
        // Only the consumption is blank, because the waste enters its sum. Quantity and label
        // length are still shown.
        QCOMPARE(tool.row("movementTable", 0),
                 (QStringList{"Incoming", "odd", "r1", "100", "50.00", "", "odd.movement.json"}));
        QCOMPARE(tool.status(), QString("1 media / 1 roll / 1 stock movement file / 0 alerts / 0 low-stock rolls. "
                                        "Numbers that cannot be read: movements/incoming/odd.movement.json "
                                        "(setupWasteMm)."));

        tool.click("syncButton");
        const QString db = inventoryDatabasePath(ws.inventory());
        // The synchronization succeeds, but the icon is a warning because data is missing from the
        // result.
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Warning);
        QCOMPARE(lastMessage(prompter).text,
                 "Inventory database synchronized:\n" + db
                     + "\nThese numbers could not be read; their cells are empty:\n"
                       "movements/incoming/odd.movement.json (setupWasteMm)");
        // quote() prints NULL for a null cell, which plain output could not tell from an empty
        // text. The cost is null too, since it depends on the consumption.
        QCOMPARE(sqlite(db, "select movement_id,roll_id,quantity,label_length_mm,quote(setup_waste_mm),"
                            "quote(consumed_mm),quote(estimated_cost) from movements"),
                 QString("odd|r1|100|50.0|NULL|NULL|NULL"));
    }

    void deletedMovementIsReportedAndRefreshed()
    {
        RecordingPrompter prompter;
        Workspace ws;
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 50000, 5000));
        writeJson(ws.file("movements/incoming/mv1.movement.json"), movement("mv1", "r1"));
        Tool tool(ws.root());
        tool.selectMovement(0);
        // Deleted after the tool listed it, so the selected row points to a file that is gone. The
        // apply step has to notice this and refresh, leaving no rows.
        QFile::remove(ws.file("movements/incoming/mv1.movement.json"));
        tool.click("applyMovementButton");
        QCOMPARE(lastMessage(prompter).text, QString("The selected movement file was not found."));
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Warning);
        QCOMPARE(tool.table("movementTable")->model()->rowCount(), 0);
    }

    void workspaceButtons()
    {
        RecordingPrompter prompter;
        RecordingOpener opener;
        QTemporaryDir tmp;
        // This folder does not exist yet, and the tool is started on it directly.
        Tool tool(tmp.path() + "/ws");

        // Browse starts in the home folder when the field is empty.
        tool.field()->clear();
        // No path is queued, so this browse counts as cancelled and the field must stay as it was.
        tool.click("browseButton");
        QCOMPARE(prompter.callsOf("existingDirectory").last().detail, QDir::homePath());
        QCOMPARE(prompter.callsOf("existingDirectory").last().title, QString("Select Inventory Workspace"));
        QVERIFY(tool.field()->text().isEmpty());

        writeJson(tmp.path() + "/other/inventory/rolls/r7.json", roll("r7", "m", 1, 0));
        prompter.answerPath(tmp.path() + "/other");
        tool.click("browseButton");
        QCOMPARE(tool.field()->text(), tmp.path() + "/other");
        // Choosing a folder also reloads the tables; no refresh click is needed.
        QCOMPARE(tool.column("rollTable", 0), QStringList{"r7"});

        // Editing the field and refreshing lists the other workspace.
        tool.field()->setText(tmp.path() + "/ws");
        tool.click("refreshButton");
        QCOMPARE(tool.table("rollTable")->model()->rowCount(), 0);

        tool.click("prepareButton");
        QCOMPARE(lastMessage(prompter).text, QString("Inventory workspace is ready."));
        QCOMPARE(lastMessage(prompter).title, QString("Media Inventory"));
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Information);

        tool.click("openFolderButton");
        // The recorder keeps the URL instead of launching a file manager. The folder opened is the
        // inventory subfolder, not the workspace itself.
        QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(tmp.path() + "/ws/inventory")});

        // A plain file occupies the place of the rolls folder, so creating that folder fails
        // whatever the user's rights are.
        writeText(tmp.path() + "/bad/inventory/rolls", "a file");
        tool.field()->setText(tmp.path() + "/bad");
        tool.click("prepareButton");
        QCOMPARE(lastMessage(prompter).text, QString("Could not prepare inventory workspace."));
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Critical);
    }

    void syncButtonReportsTheOutcome()
    {
        RecordingPrompter prompter;
        Workspace ws;
        Tool tool(ws.root());
        tool.click("syncButton");
        const QString db = inventoryDatabasePath(ws.inventory());
        QCOMPARE(lastMessage(prompter).text, "Inventory database synchronized:\n" + db);
        QCOMPARE(lastMessage(prompter).title, QString("Sync SQLite"));
        QCOMPARE(tool.statusTexts.last(), QString("Inventory SQLite database synchronized."));

        // Swaps in an alerts table with a single column, so mirroring an alert cannot succeed. The
        // empty result is normal, as these statements return no rows.
        QCOMPARE(sqlite(db, "drop table alerts; create table alerts (alert_id TEXT)"), QString());
        writeJson(ws.file("alerts/a1.json"), QJsonObject{{"alertId", "a1"}});
        tool.click("syncButton");
        QVERIFY(lastMessage(prompter).text.startsWith("Inventory database sync failed:\n"));
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Critical);
        // One line break means the error detail is a single line under the heading.
        QCOMPARE(lastMessage(prompter).text.count('\n'), 1);

        // A file that does not parse is mirrored with empty values and named.
        QCOMPARE(sqlite(db, "drop table alerts"), QString());
        writeJson(ws.file("rolls/r1.json"), roll("r1", "m1", 100, 5));
        writeText(ws.file("rolls/r2.json"), "{ not json");
        tool.click("syncButton");
        QCOMPARE(lastMessage(prompter).text,
                 "Inventory database synchronized:\n" + db
                     + "\nThese files could not be read; their rows hold empty values:\nrolls/r2.json");
        QCOMPARE(lastMessage(prompter).icon, QMessageBox::Warning);
        // r2 takes its ID from the file name and holds 0.0, unlike a single unreadable number,
        // which is mirrored as NULL.
        QCOMPARE(sqlite(db, "select roll_id,remaining_mm from rolls order by roll_id"),
                 QString("r1|100.0\nr2|0.0"));
    }
};

// The Q_OBJECT class is declared in this source file, so its generated moc code has to be included
// at the end for the slots to be found and linked.
ORVO_TEST_MAIN(TestMediaInventoryDialog)
#include "tst_media_inventory_dialog.moc"
