// The E-commerce Connectors dialog driven through its real buttons, with
// every box, form and chooser answered by the recording prompter.

#include "proofs-orders/EcommerceConnectorsDialog.h"
#include "proofs-orders/ProofWorkspace.h"
#include "proofs-orders/tests/ProofTestSupport.h"
#include "services/Opener.h"
#include "services/ServerWorkspace.h"
#include "services/UsersRoles.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

using namespace vestra;
using namespace vestra::orders;
using namespace prooftest;

namespace {

// Reads the files below root into a map from relative path to contents, so two snapshots are equal
// only when the same files hold the same bytes. Hidden files are included, which lets a stray file
// such as .order.json show up as a difference. Folders are not recorded, so a new empty folder
// goes unnoticed.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readBytes(path));
    }
    return files;
}

// Entries for the manual order form. The defaults make an order that passes validation, and a test
// changes just the field it is about. The SKU holds a blank and a slash on purpose: in file names
// it has to turn into MUG-11-oz.
struct OrderEntries
{
    QString source = QStringLiteral("manual");
    QString orderId = QStringLiteral("1001");
    QString sku = QStringLiteral("MUG 11/oz");
    QString templateId;
    int quantity = 100;
    QString customer = QStringLiteral("Buyer");
    bool proof = true;
    QString variables;
};

} // namespace

class TestEcommerceConnectorsDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    // Parent of the dialogs and the place where their status bar messages are read. The dialogs
    // live in locals of the test functions, so they are gone before cleanup() deletes this window
    // and nothing is deleted twice.
    std::unique_ptr<QMainWindow> mWindow;

    QString ws() const { return mDir->path() + QStringLiteral("/ws"); }
    // Path below the ecommerce folder of the test workspace; ec("incoming/x") gives
    // <temp>/ws/ecommerce/incoming/x.
    QString ec(const QString &rel) const { return ws() + QStringLiteral("/ecommerce/") + rel; }

    // The workspace field is set before refreshOrders(), so the table is filled from the temporary
    // folder and not from the workspace the dialog starts with. Files a test writes after this
    // call need another refreshOrders() before they appear as rows.
    std::unique_ptr<EcommerceConnectorsDialog> openDialog()
    {
        auto dialog = std::make_unique<EcommerceConnectorsDialog>(mWindow.get());
        dialog->findChild<QLineEdit *>("workspaceEdit")->setText(ws());
        dialog->refreshOrders();
        dialog->show();
        return dialog;
    }

    // QVERIFY2 returns only from this helper. A missing button therefore skips the click and marks
    // the test as failed, but the calling test runs on to its next line.
    static void click(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QTableWidget *table(QWidget *d) { return d->findChild<QTableWidget *>("orderTable"); }

    // Compares the queue title shown in column 0 and the file name in column 7. Both are needed,
    // because after a mapping is applied the same file name stands in Mapped and in a route queue.
    // Gives -1 when no row matches.
    static int rowOf(QWidget *d, const QString &queue, const QString &fileName)
    {
        QTableWidget *t = table(d);
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == queue && t->item(r, 7)->text() == fileName)
                return r;
        return -1;
    }

    // Makes the row current, which is what the apply and route buttons work on. As in click(), a
    // failed check leaves only this helper, before row -1 could reach the table.
    static void select(QWidget *d, const QString &queue, const QString &fileName)
    {
        const int row = rowOf(d, queue, fileName);
        QVERIFY2(row >= 0, qPrintable(fileName));
        table(d)->setCurrentCell(row, 0);
    }

    // Queues the answer for the next form; the form itself opens later, during the button click.
    // The entries are captured by value, so a test may change its OrderEntries afterwards without
    // altering an answer already queued.
    static void answerOrder(RecordingPrompter &p, const OrderEntries &e, bool accept = true)
    {
        p.answerDialog([e, accept](QDialog *form) {
            form->findChild<QComboBox *>("sourceCombo")->setCurrentText(e.source);
            form->findChild<QLineEdit *>("orderIdEdit")->setText(e.orderId);
            form->findChild<QLineEdit *>("skuEdit")->setText(e.sku);
            form->findChild<QLineEdit *>("templateIdEdit")->setText(e.templateId);
            form->findChild<QSpinBox *>("quantitySpin")->setValue(e.quantity);
            form->findChild<QLineEdit *>("customerEdit")->setText(e.customer);
            form->findChild<QCheckBox *>("proofRequiredCheck")->setChecked(e.proof);
            form->findChild<QPlainTextEdit *>("variablesEdit")->setPlainText(e.variables);
            // The number returned stands for the result of the form, so accept = false plays a
            // user who fills everything in and then cancels.
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    // Same scheme as answerOrder() for the SKU mapping form, always accepted. The strings are
    // copied into the lambda because it runs only once the form opens.
    static void answerMapping(RecordingPrompter &p, const QString &sku, const QString &templateId,
                              const QString &route, const QString &variables)
    {
        p.answerDialog([=](QDialog *form) {
            form->findChild<QLineEdit *>("skuEdit")->setText(sku);
            form->findChild<QLineEdit *>("templateIdEdit")->setText(templateId);
            // On a combo box that is not editable, setCurrentText() selects the matching item and
            // changes nothing when there is none, so the route must be spelled exactly as it is
            // listed.
            form->findChild<QComboBox *>("routeCombo")->setCurrentText(route);
            form->findChild<QPlainTextEdit *>("variablesEdit")->setPlainText(variables);
            return int(QDialog::Accepted);
        });
    }

    // Without any recorded message this gives an empty PromptCall, so a comparison fails with a
    // readable difference; last() on an empty list would abort the run.
    static PromptCall lastMessage(const RecordingPrompter &p)
    {
        const QList<PromptCall> calls = p.callsOf("message");
        return calls.isEmpty() ? PromptCall() : calls.last();
    }

private slots:
    // A default-constructed QSettings finds its storage through these two names, so they have to
    // be set before init() first touches the settings.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
    }

    // Gives each test function, and each data row, its own folder, window and fixed time. The
    // clock stands at 2026-03-04 05:06:07.089 UTC, which later shows up as order-20260304-050607
    // in the form and as 2026-03-04T05:06:07.089Z in the records.
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mWindow = std::make_unique<QMainWindow>();
        mWindow->resize(400, 300);
        proofs::setProofClock([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC); });
        // The user store and the active operator lie outside the temporary folder and survive a
        // test. Without removing both, the viewer set up by refusedPermissionOpensNoDialog() would
        // still be refused in the tests that follow.
        QFile::remove(usersRolesStorePath());
        QSettings().remove(QStringLiteral("UsersRoles/activeOperator"));
    }

    // The clock is shared by the whole process, so it is handed back here. The folder stays until
    // the next init() replaces mDir, which deletes the old one.
    void cleanup()
    {
        mWindow.reset();
        proofs::setProofClock(nullptr);
    }

    void refusedPermissionOpensNoDialog()
    {
        // The operator is named both in the store and in the settings, and the role viewer does
        // not carry the production permission that the tool asks for.
        QVERIFY(writeBytes(usersRolesStorePath(),
                           R"({"activeOperator":"dana","users":[{"name":"dana","role":"viewer"}]})"));
        QSettings().setValue(QStringLiteral("UsersRoles/activeOperator"), QStringLiteral("dana"));
        RecordingPrompter p;
        QString text;
        // The handler runs while toolsEcommerceConnectors() is still busy, so it can write into
        // the local variable by reference. The text stays empty if something other than a message
        // box opens, and the comparison below then fails.
        p.answerDialog([&](QDialog *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d))
                text = box->text();
            return int(QMessageBox::Ok);
        });
        toolsEcommerceConnectors(mWindow.get());
        QCOMPARE(text, QString("The active operator 'dana' is not allowed to use E-commerce "
                               "Connectors.\nRequired permission: production"));
        QCOMPARE(p.callsOf("exec").size(), 1); // the refusal box only
    }

    // Goes through the menu entry point rather than openDialog(), so it works on the real default
    // workspace. The zero counts below hold only while that workspace contains no orders and no
    // mappings.
    void openingStartsAtTheDefaultWorkspaceAndPreparesIt()
    {
        RecordingPrompter p;
        QString workspace;
        QStringList diagnostics;
        // The dialog exists only while the entry point runs, so everything to be checked is copied
        // out from inside the handler. Rejecting at the end lets the entry point return.
        p.answerDialog([&](QDialog *d) {
            auto *dialog = qobject_cast<EcommerceConnectorsDialog *>(d);
            // Any other dialog, such as a refusal box, is closed at once; workspace then stays
            // empty and the first comparison reports it.
            if (!dialog)
                return int(QDialog::Rejected);
            workspace = dialog->workspaceText();
            dialog->show();
            QTest::mouseClick(dialog->findChild<QPushButton *>("copyDiagnosticButton"), Qt::LeftButton);
            diagnostics = QApplication::clipboard()->text().split('\n');
            return int(QDialog::Rejected);
        });
        toolsEcommerceConnectors(mWindow.get());
        QCOMPARE(workspace, defaultServerWorkspace());
        QVERIFY(QFileInfo(defaultServerWorkspace() + "/ecommerce/production-ready").isDir());
        QVERIFY(QFileInfo(defaultServerWorkspace() + "/logs").isDir());
        // One line for the workspace, one for each of the six order queues and one for the
        // mappings: 1 + 6 + 1 = 8.
        QCOMPARE(diagnostics.size(), 8);
        QCOMPARE(diagnostics.first(), "workspace=" + defaultServerWorkspace());
        QCOMPARE(diagnostics.at(1), QString("incoming=0"));
        QCOMPARE(diagnostics.last(), QString("mappings=0"));
        // The message goes to the status bar of the parent window, so it can still be read after
        // the dialog has closed.
        QCOMPARE(mWindow->statusBar()->currentMessage(), QString("E-commerce diagnostic copied."));
    }

    // Collects what the form shows before anyone types, then cancels it. The default id comes from
    // the fixed clock, which is why an exact text can be expected.
    void manualOrderFormDefaults()
    {
        auto d = openDialog();
        RecordingPrompter p;
        QStringList seen;
        p.answerDialog([&](QDialog *form) {
            auto *quantity = form->findChild<QSpinBox *>("quantitySpin");
            seen << form->windowTitle()
                 << form->findChild<QComboBox *>("sourceCombo")->currentText()
                 << form->findChild<QLineEdit *>("orderIdEdit")->text()
                 << QString("%1 %2 %3").arg(quantity->value()).arg(quantity->minimum()).arg(quantity->maximum())
                 << QString::number(form->findChild<QCheckBox *>("proofRequiredCheck")->isChecked())
                 << form->findChild<QPlainTextEdit *>("variablesEdit")->placeholderText();
            return int(QDialog::Rejected);
        });
        // Taken after the dialog has opened, so files that opening may create do not count as a
        // change made by the cancelled form.
        const auto before = snapshot(ws());
        click(d.get(), "createButton");
        QCOMPARE(seen, (QStringList{"Create Manual E-commerce Order", "manual", "order-20260304-050607",
                                    "100 1 10000000", "1",
                                    "{\n  \"product_name\": \"Sample\",\n  \"batch\": \"A001\"\n}"}));
        QCOMPARE(snapshot(ws()), before);
        QCOMPARE(p.callsOf("message").size(), 0);
    }

    void manualOrderWritesTheRecord()
    {
        auto d = openDialog();
        RecordingPrompter p;
        OrderEntries e;
        // The outer blanks are trimmed from the stored id, giving "A/1 x". For the file name the
        // slash and the inner blank each become a hyphen, giving A-1-x.order.json.
        e.orderId = " A/1 x ";
        e.source = "shopify";
        // Text that is not valid JSON does not stop the order: the record gets an empty variables
        // object and no box is shown.
        e.variables = "{not json";
        e.proof = false;
        answerOrder(p, e);
        click(d.get(), "createButton");
        QCOMPARE(p.callsOf("message").size(), 0);
        const QString path = ec("incoming/A-1-x.order.json");
        // @tsv joins the fields into one line with tabs but takes no objects, so variables goes
        // through tojson first. Reading with jq checks the file independently of the code that
        // wrote it.
        QCOMPARE(jq(path, "[.orderId, .source, .sku, .quantity, .proofRequired, .customer.name, (.variables|tojson), .createdAt] | @tsv"),
                 QString("A/1 x\tshopify\tMUG 11/oz\t100\tfalse\tBuyer\t{}\t2026-03-04T05:06:07.089Z"));
        QCOMPARE(table(d.get())->rowCount(), 1);
        QCOMPARE(table(d.get())->item(0, 5)->text(), QString("No"));
        QCOMPARE(table(d.get())->item(0, 6)->text(), QString("Buyer"));
        QCOMPARE(table(d.get())->item(0, 4)->text(), QString("100"));

        // Another id cleaning up to the same file name is refused.
        e.orderId = "A 1/x";
        answerOrder(p, e);
        const QByteArray before = readBytes(path);
        click(d.get(), "createButton");
        QCOMPARE(lastMessage(p).text, QString("Another order already uses the file A-1-x.order.json."));
        QCOMPARE(readBytes(path), before);
    }

    // Each row names a scenario that the test below sets up, and the box expected from it. With no
    // row selected, applying a mapping answers under the general title "E-commerce Connectors" and
    // not under "Apply SKU Mapping".
    void refusalsAndFailures_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        // The icon column holds int, so the enum values are converted once here, and the recorded
        // icon is cast the same way when it is compared.
        const int warn = QMessageBox::Warning, crit = QMessageBox::Critical, info = QMessageBox::Information;
        QTest::newRow("empty sku") << "emptySku" << "Create Manual E-commerce Order"
                                   << "Order has validation errors:\nsku is required" << warn;
        QTest::newRow("order write") << "orderWrite" << "Create Manual E-commerce Order"
                                     << "Could not write order." << crit;
        QTest::newRow("import unreadable") << "importBroken" << "Import E-commerce Order JSON"
                                           << "Could not import order." << crit;
        QTest::newRow("mapping fields") << "mappingFields" << "Add SKU Mapping"
                                        << "SKU and template ID are required." << warn;
        QTest::newRow("mapping write") << "mappingWrite" << "Add SKU Mapping"
                                       << "Could not write SKU mapping." << crit;
        QTest::newRow("apply unselected") << "applyNone" << "E-commerce Connectors"
                                          << "Select an order first." << info;
        QTest::newRow("no mapping") << "noMapping" << "Apply SKU Mapping"
                                    << "No SKU mapping was found for MUG 11/oz." << warn;
        QTest::newRow("mapped write") << "mappedWrite" << "Apply SKU Mapping"
                                      << "Could not write mapped order." << crit;
        QTest::newRow("apply invalid") << "applyInvalid" << "Apply SKU Mapping"
                                       << "Order has validation errors:\nquantity must be greater than zero"
                                       << warn;
        QTest::newRow("route unselected") << "routeNone" << "E-commerce Connectors"
                                          << "Select an order first." << info;
        QTest::newRow("route invalid") << "routeInvalid" << "E-commerce Connectors"
                                       << "Order has validation errors:\nquantity must be greater than zero"
                                       << warn;
        QTest::newRow("route taken") << "routeTaken" << "E-commerce Connectors"
                                     << "Target file already exists." << warn;
        QTest::newRow("route gone") << "routeGone" << "E-commerce Connectors"
                                    << "Could not route selected order." << crit;
        QTest::newRow("prepare") << "prepare" << "E-commerce Connectors"
                                 << "Could not prepare e-commerce workspace." << crit;
    }

    // Every scenario starts with order 1001 in Incoming, arranges one obstacle, clicks one button
    // and expects one box and unchanged files. A new data row needs a branch here that sets
    // buttonName.
    void refusalsAndFailures()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, icon);
        auto d = openDialog();
        RecordingPrompter p;
        QVERIFY(writeEcommerceJson(ec("incoming/1001.order.json"), buildManualOrder(
                                       {"manual", "1001", "MUG 11/oz", "", 5, "", true, ""})));
        // The order was written after the dialog opened, so the table has to be read again before
        // its row can be selected.
        d->refreshOrders();
        const auto lock = [&](const char *rel) {
            // A regular file where the folder should be: nothing can be written there.
            QVERIFY(QDir(ec(rel)).removeRecursively());
            QVERIFY(writeBytes(ec(rel), "not a folder"));
        };
        const char *buttonName = nullptr;
        if (scenario == "emptySku") {
            OrderEntries e;
            // Blanks alone count as no SKU, because the entry is trimmed before it is validated.
            e.sku = "  ";
            answerOrder(p, e);
            buttonName = "createButton";
        } else if (scenario == "orderWrite") {
            // This also deletes order 1001 along with the folder. That does no harm to the final
            // check, since the snapshot is taken after the set-up.
            lock("incoming");
            OrderEntries e;
            e.orderId = "2002";
            answerOrder(p, e);
            buttonName = "createButton";
        } else if (scenario == "importBroken") {
            // Valid JSON, but an array: an order has to be an object, so the import is refused
            // although the text parses.
            QVERIFY(writeBytes(mDir->filePath("broken.order.json"), "[1, 2]"));
            p.answerPath(mDir->filePath("broken.order.json"));
            buttonName = "importButton";
        } else if (scenario == "mappingFields") {
            // The SKU is given and the template is only blanks, so a single missing field is
            // enough for the refusal.
            answerMapping(p, "MUG", "  ", "proof-required", "");
            buttonName = "addMappingButton";
        } else if (scenario == "mappingWrite") {
            lock("mappings");
            answerMapping(p, "MUG", "t", "proof-required", "");
            buttonName = "addMappingButton";
        } else if (scenario == "applyNone") {
            // Order 1001 is in the table but no row has been chosen, which shows that filling the
            // table does not select one by itself.
            buttonName = "applyMappingButton";
        } else if (scenario == "noMapping") {
            select(d.get(), "Incoming", "1001.order.json");
            buttonName = "applyMappingButton";
        } else if (scenario == "mappedWrite") {
            // The mapping has to be found, or the run would end at the missing mapping message and
            // never reach the write. Its name is the cleaned form of the SKU MUG 11/oz.
            QVERIFY(writeJson(ec("mappings/MUG-11-oz.mapping.json"), QJsonObject{{"templateId", "t"}}));
            lock("mapped");
            select(d.get(), "Incoming", "1001.order.json");
            buttonName = "applyMappingButton";
        } else if (scenario == "applyInvalid" || scenario == "routeInvalid") {
            // Shown red in the table: neither mapped nor routed.
            QJsonObject invalid = readEcommerceFile(ec("incoming/1001.order.json"));
            // A quantity has to be a whole number; 2.5 fails with the same message as zero does.
            invalid["quantity"] = 2.5;
            QVERIFY(writeJson(ec("incoming/1001.order.json"), invalid));
            // With a usable mapping and a route in place, the refusal can come only from the
            // validation of the order.
            QVERIFY(writeJson(ec("mappings/MUG-11-oz.mapping.json"),
                              QJsonObject{{"templateId", "t"}, {"defaultRoute", "production-ready"}}));
            // Reads the changed file again, so that the row carries the invalid record and not the
            // one loaded before.
            d->refreshOrders();
            select(d.get(), "Incoming", "1001.order.json");
            buttonName = scenario == "applyInvalid" ? "applyMappingButton" : "routeProductionButton";
        } else if (scenario == "routeNone") {
            buttonName = "routeProofButton";
        } else if (scenario == "routeTaken") {
            // A file of the same name already waits in the target queue. Its content differs from
            // the order, so the snapshot would reveal it being overwritten.
            QVERIFY(writeBytes(ec("proof-required/1001.order.json"), "{}"));
            select(d.get(), "Incoming", "1001.order.json");
            buttonName = "routeProofButton";
        } else if (scenario == "routeGone") {
            select(d.get(), "Incoming", "1001.order.json");
            // The file vanishes after its row was selected and without a refresh, so the dialog
            // acts on a row that no longer matches the disk. The new place lies inside mDir and is
            // still covered by the snapshot.
            QVERIFY(QFile::rename(ec("incoming/1001.order.json"), mDir->filePath("elsewhere.json")));
            buttonName = "routeProductionButton";
        } else if (scenario == "prepare") {
            // A regular file named plain stands where the path needs a folder, so plain/ws cannot
            // be created.
            QVERIFY(writeBytes(mDir->filePath("plain"), "x"));
            d->findChild<QLineEdit *>("workspaceEdit")->setText(mDir->filePath("plain/ws"));
            buttonName = "prepareButton";
        }
        // Covers the whole temporary folder and not just the workspace, because some scenarios
        // place files beside it. It must come after the set-up and directly before the click.
        const auto before = snapshot(mDir->path());
        click(d.get(), buttonName);
        const PromptCall box = lastMessage(p);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(snapshot(mDir->path()), before);
        // An answer left over would mean that the form or chooser it was meant for never opened.
        QCOMPARE(p.pendingAnswers(), 0);
    }

    void importCases()
    {
        auto d = openDialog();
        RecordingPrompter p;
        // No orderId: named after the chosen file, with a warning.
        QJsonObject noId{{"format", "ORVO_ECOMMERCE_ORDER"}, {"source", "webhook"}, {"sku", "S"},
                         {"quantity", 2}, {"extra", true}};
        QVERIFY(writeJson(mDir->filePath("W12.order.json"), noId));
        p.answerPath(mDir->filePath("W12.order.json"));
        click(d.get(), "importButton");
        QCOMPARE(p.callsOf("openFileName").last().title, QString("Import E-commerce Order JSON"));
        QCOMPARE(p.callsOf("openFileName").last().filter,
                 QString("JSON files (*.json *.order.json);;All files (*)"));
        QCOMPARE(lastMessage(p).text, QString("Order has validation errors:\norderId is required"));
        QCOMPARE(jq(ec("incoming/W12.order.json"), ".extra"), QString("true"));
        // Without an id the table shows the file name less its last suffix, hence W12.order,
        // whereas the imported file itself was named from the stem W12.
        QCOMPARE(table(d.get())->item(0, 1)->text(), QString("W12.order"));
        QCOMPARE(table(d.get())->item(0, 1)->foreground().color(), QColor(0xc6, 0x28, 0x28));
        table(d.get())->setCurrentCell(0, 0);
        const QString detail = d->findChild<QPlainTextEdit *>("detailPane")->toPlainText();
        // The pane puts the validation messages before the JSON text; for a valid record it starts
        // directly with the brace, as checked further down.
        QVERIFY(detail.startsWith("Validation errors:\norderId is required\n{\n"));

        // An empty orderId: not a hidden ".order.json", the file's name instead.
        QVERIFY(writeJson(mDir->filePath("shop-3.json"), QJsonObject{{"orderId", ""}}));
        p.answerPath(mDir->filePath("shop-3.json"));
        click(d.get(), "importButton");
        QVERIFY(QFile::exists(ec("incoming/shop-3.order.json")));
        QVERIFY(!QFile::exists(ec("incoming/.order.json")));

        // The same orderId replaces its own file; a valid record gives no box.
        QJsonObject valid = buildManualOrder({"manual", "W12", "S", "", 3, "", true, ""});
        QVERIFY(writeJson(mDir->filePath("again.json"), valid));
        // The earlier imports have already shown boxes, so the count is compared with this value
        // and not with zero.
        const int boxes = p.callsOf("message").size();
        p.answerPath(mDir->filePath("again.json"));
        click(d.get(), "importButton");
        QCOMPARE(p.callsOf("message").size(), boxes);
        QCOMPARE(jq(ec("incoming/W12.order.json"), ".quantity"), QString("3"));
        // Looked up by name, because the shop-3 import now stands in the same queue and the row
        // number is no longer certain.
        const int row = rowOf(d.get(), "Incoming", "W12.order.json");
        QCOMPARE(table(d.get())->item(row, 1)->foreground().color() == QColor(0xc6, 0x28, 0x28), false);
        table(d.get())->setCurrentCell(row, 0);
        QVERIFY(d->findChild<QPlainTextEdit *>("detailPane")->toPlainText().startsWith("{\n"));

        // Cancel does nothing.
        const auto before = snapshot(ws());
        click(d.get(), "importButton");
        QCOMPARE(snapshot(ws()), before);
    }

    // Follows one order through create, map and route, using just the buttons. The order and the
    // mapping disagree about finish, so the result shows which side wins.
    void mappingApplyAndRoutingThroughTheButtons()
    {
        auto d = openDialog();
        RecordingPrompter p;
        OrderEntries e;
        e.proof = false;
        // The order says gloss and the mapping below says matte. The order's own value is kept,
        // and media, which it lacks, is filled in from the mapping.
        e.variables = "{\"finish\":\"gloss\"}";
        answerOrder(p, e);
        click(d.get(), "createButton");
        answerMapping(p, "MUG 11/oz", "mug-wrap", "production-ready",
                      "{\"finish\":\"matte\",\"media\":\"pp-gloss\"}");
        click(d.get(), "addMappingButton");
        const QString mapping = ec("mappings/MUG-11-oz.mapping.json");
        QCOMPARE(jq(mapping, ".format"), QString("ORVO_SKU_TEMPLATE_MAPPING"));
        QCOMPARE(d->diagnosticLines().last(), QString("mappings=1"));

        select(d.get(), "Incoming", "1001.order.json");
        click(d.get(), "applyMappingButton");
        QCOMPARE(p.callsOf("message").size(), 0);
        QCOMPARE(mWindow->statusBar()->currentMessage(), QString("SKU mapping applied."));
        // Applying takes the order out of Incoming and leaves two files: one in mapped and an
        // identical one in the queue named by the mapping's default route.
        QVERIFY(!QFile::exists(ec("incoming/1001.order.json")));
        const QString mapped = ec("mapped/1001.order.json");
        // cmp ends with 0 only when both files exist and are equal byte for byte.
        QCOMPARE(runTool("cmp", {mapped, ec("production-ready/1001.order.json")}).exitCode, 0);
        QCOMPARE(jq(mapped, ".templateId"), QString("mug-wrap"));
        QCOMPARE(jq(mapped, ".variables | tojson"), QString("{\"finish\":\"gloss\",\"media\":\"pp-gloss\"}"));
        QCOMPARE(jq(mapped, ".mappedSku"), QString("MUG 11/oz"));
        QCOMPARE(jq(mapped, ".mappingSource"), QString("ecommerce/mappings/MUG-11-oz.mapping.json"));
        QVERIFY(rowOf(d.get(), "Mapped", "1001.order.json") >= 0);
        QVERIFY(rowOf(d.get(), "Production ready", "1001.order.json") >= 0);

        // Routing the mapped copy to production meets the copy already there.
        select(d.get(), "Mapped", "1001.order.json");
        click(d.get(), "routeProductionButton");
        QCOMPARE(lastMessage(p).text, QString("Target file already exists."));
        // To proof it moves, unchanged.
        const QByteArray bytes = readBytes(mapped);
        select(d.get(), "Mapped", "1001.order.json");
        click(d.get(), "routeProofButton");
        QCOMPARE(readBytes(ec("proof-required/1001.order.json")), bytes);
        QVERIFY(!QFile::exists(mapped));
        QVERIFY(rowOf(d.get(), "Proof required", "1001.order.json") >= 0);
    }

    void workspaceButtons()
    {
        auto d = openDialog();
        RecordingPrompter p;
        // Records the addresses the dialog asks to open, so the test can compare them. The folder
        // expected is ecommerce inside the workspace, not the workspace itself.
        RecordingOpener o;
        click(d.get(), "openFolderButton");
        QCOMPARE(o.urls, (QList<QUrl>{QUrl::fromLocalFile(ws() + "/ecommerce")}));

        // This folder does not exist yet. Choosing it is enough to have the queue folders created,
        // as the isDir() check shows before Prepare is ever clicked.
        const QString other = mDir->filePath("other");
        p.answerPath(other);
        click(d.get(), "browseButton");
        QCOMPARE(p.callsOf("existingDirectory").last().title, QString("Select E-commerce Workspace"));
        // The chooser starts at the workspace in use, so the recorded detail is the old path and
        // not the new one.
        QCOMPARE(p.callsOf("existingDirectory").last().detail, ws());
        QCOMPARE(d->workspaceText(), other);
        QVERIFY(QFileInfo(other + "/ecommerce/incoming").isDir());

        click(d.get(), "prepareButton");
        QCOMPARE(lastMessage(p).text, QString("E-commerce workspace is ready."));
        QCOMPARE(d->findChild<QLabel *>("summaryLabel")->text(),
                 QString("0 e-commerce order files. Select an order to inspect or route it."));
    }

    // Both files are written before the dialog opens, so its first refresh already has to cope
    // with them.
    void unreadableAndOddRecordsInTheTable()
    {
        QVERIFY(EcommerceWorkspace(ws()).prepareEcommerceWorkspace());
        QVERIFY(writeBytes(ec("error/broken.order.json"), "{oops"));
        // Each field has a wrong type or value: the text "false" is not the boolean and still
        // counts as proof required, a customer that is not an object shows no name, and 2.5 is
        // shown as 0.
        QVERIFY(writeJson(ec("archive/odd.json"),
                          QJsonObject{{"proofRequired", "false"}, {"customer", "x"}, {"quantity", 2.5}}));
        auto d = openDialog();
        const int broken = rowOf(d.get(), "Error", "broken.order.json");
        QCOMPARE(table(d.get())->item(broken, 1)->text(), QString("broken.order"));
        QCOMPARE(table(d.get())->item(broken, 4)->text(), QString("0"));
        QCOMPARE(table(d.get())->item(broken, 5)->text(), QString("Yes"));
        table(d.get())->setCurrentCell(broken, 0);
        // An unreadable file is treated as an empty record, so it fails all five checks and the
        // pane ends with an empty object.
        QCOMPARE(d->findChild<QPlainTextEdit *>("detailPane")->toPlainText(),
                 QString("Validation errors:\nformat must be ORVO_ECOMMERCE_ORDER\n"
                         "source must be shopify, woocommerce, webhook or manual\n"
                         "orderId is required\nsku is required\nquantity must be greater than zero\n{\n}"));
        const int odd = rowOf(d.get(), "Archive", "odd.json");
        QCOMPARE(table(d.get())->item(odd, 5)->text(), QString("Yes"));
        QCOMPARE(table(d.get())->item(odd, 6)->text(), QString());
        QCOMPARE(table(d.get())->item(odd, 4)->text(), QString("0"));
    }

    // Saves three pictures next to the test program. The checks cover only that each picture could
    // be written, not how it looks.
    void screenshot()
    {
        QVERIFY(EcommerceWorkspace(ws()).prepareEcommerceWorkspace());
        QVERIFY(writeEcommerceJson(ec("incoming/1001.order.json"), buildManualOrder(
                                       {"shopify", "1001", "MUG 11/oz", "mug", 5, "Ann", true, ""})));
        QVERIFY(writeBytes(ec("error/broken.order.json"), "{oops"));
        auto d = openDialog();
        // Row 0 is the valid order, since Incoming is listed before Error; selecting it fills the
        // detail pane for the picture.
        table(d.get())->setCurrentCell(0, 0);
        const QString dir = QCoreApplication::applicationDirPath();
        QVERIFY(d->grab().save(dir + "/ecommerce-connectors.png"));
        // The two forms have the dialog as parent but live on the stack. They are declared after
        // it and so are destroyed first, which keeps the parent from deleting them.
        ManualOrderForm order(d.get());
        order.show();
        QVERIFY(order.grab().save(dir + "/ecommerce-manual-order.png"));
        SkuMappingForm mapping(d.get());
        mapping.show();
        QVERIFY(mapping.grab().save(dir + "/ecommerce-sku-mapping.png"));
    }
};

// The class with Q_OBJECT sits in this source file and not in a header, so its generated moc file
// has to be included at the end.
ORVO_TEST_MAIN(TestEcommerceConnectorsDialog)
#include "tst_ecommerce_connectors_dialog.moc"
