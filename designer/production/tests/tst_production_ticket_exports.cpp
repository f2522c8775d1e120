// The ticket dialog's version snapshot, single-file saves, production
// package and hot folder button, driven offscreen with the build's plugins.

#include "PackageTestSupport.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "production/HotfolderManagerDialog.h"
#include "production/ProductionTicketDialog.h"
#include "production/ProductionTicketExports.h"
#include "production/ProductionWorkspace.h"
#include "services/PluginCommandFrame.h"
#include "services/UsersRoles.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace vestra;
using namespace packagetest;

namespace {

// Builds a label in memory: an A4 page holding one 60 x 40 mm frame with the id "0". The model has
// no parent and the caller owns it, which is why the tests wrap the result in a unique_ptr at
// once.
model::Model *labelDocument()
{
    using namespace vestra::model;
    Template tmplate(QStringLiteral("Test"), QStringLiteral("ONE-UP"), QStringLiteral("One label"),
                     QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
    tmplate.addFrame(FrameRect(Distance::mm(60), Distance::mm(40), Distance::mm(2), Distance(), Distance(),
                               QStringLiteral("0")));
    auto *document = new Model;
    document->setTmplate(tmplate);
    return document;
}

// Truncate makes a rewrite of an existing file leave no old tail. A failed open or a short write
// ends the whole run through qFatal, because later comparisons against a half-written fixture
// would mean nothing.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that cannot be opened reads as an empty array, the same as an empty file, so compare the
// result with content that is known not to be empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The tests share one temporary folder, so a file name used twice is overwritten. In each test the
// prompter and window are declared before the session, and the document before the session that
// uses it; locals are destroyed in reverse, so the session goes first and never outlives what it
// was given.
class TstProductionTicketExports : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // Writes a header line and then the records, so 4 records give 5 lines. The single arg() fills
    // both places of %1: record 2 becomes "Item 2,C2". Returns the full path for the data file
    // field.
    QString writeCsv(const QString &name, int records)
    {
        QByteArray bytes = "name,code\n";
        for (int i = 1; i <= records; ++i)
            bytes += QStringLiteral("Item %1,C%1\n").arg(i).toUtf8();
        writeFile(mDir.filePath(name), bytes);
        return mDir.filePath(name);
    }

    // A document saved as `fileName` in the test folder, without changes.
    std::unique_ptr<model::Model> savedDocument(const QString &fileName)
    {
        std::unique_ptr<model::Model> document(labelDocument());
        const QString path = mDir.filePath(fileName);
        // The bytes on disk are a stub that does not match the template held in memory.
        // savePackage() uses that difference to see that the package holds a copy of the file.
        writeFile(path, "<?xml version=\"1.0\"?>\n<glabels-document/>\n");
        document->setFileName(path);
        // Has to come last: setting a template marks the document as modified, and a modified
        // document is left out of the package.
        document->clearModified();
        return document;
    }

private slots:
    void initTestCase()
    {
        // QSettings and the standard paths are derived from these two names, so they are set
        // before any test creates a window or dialog.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        ensureUsersRolesStore();
        // Lets each action pass the permission gate without a signed-in user. The check is global
        // to the process, so a test that replaces it has to put this one back.
        setProductionPermissionCheck([](QWidget *, const QString &, const QString &) { return true; });
    }

    // Qt Test runs init() before each test function, so each one starts from an empty plugin
    // search override.
    void init() { setPluginSearchPathsOverride({}); }

    void versionSnapshotCopyAndSave()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        std::unique_ptr<model::Model> document(labelDocument());
        auto session = createProductionTicket(&window, document.get());
        QVERIFY(session);
        ProductionTicketDialog *d = session->dialog.get();

        // Never saved, no data file.
        const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
        // A click runs its handler before returning, so the status bar and clipboard can be read
        // on the next lines without waiting.
        d->button("Copy Version Snapshot")->click();
        QCOMPARE(window.statusBar()->currentMessage(), QString("Version snapshot copied"));
        const QString copied = QGuiApplication::clipboard()->text();
        // Checks the raw text before parsing: QJsonObject keeps its keys sorted, so
        // "applicationVersion" comes first, with four-space indentation and one closing newline.
        QVERIFY(copied.startsWith("{\n    \"applicationVersion\"") && copied.endsWith("}\n"));
        QJsonObject s = QJsonDocument::fromJson(copied.toUtf8()).object();
        // toString() gives an empty string for a missing key as well. For packageId, the jq check
        // at the end of this test tells the two apart, as null is not equal to "" there.
        QCOMPARE(s["documentOriginalPath"].toString(), QString(""));
        QCOMPARE(s["packageId"].toString(), QString(""));
        QCOMPARE(s["jobId"].toString(), QString(""));
        QCOMPARE(s["documentWasCopied"], QJsonValue(false));
        QCOMPARE(s["documentName"].toString(), document->shortName());
        QVERIFY(document->shortName().startsWith("Untitled"));
        // These keys must be absent, not empty, when there is no saved file and no data file. The
        // key is passed as the message so that a failure names the one found.
        for (const char *key : {"documentOriginalSha256", "documentLastModified", "documentSizeBytes",
                                "dataOriginalPath", "dataMissing"})
            QVERIFY2(!s.contains(key), key);
        // The start time was taken with one millisecond subtracted, so a snapshot made within the
        // same clock tick still passes.
        QVERIFY(QDateTime::fromString(s["createdAt"].toString(), Qt::ISODateWithMs) >= before);
        QCOMPARE(s["targetPrinter"].toString(), QString("OKI Pro1050"));
        QCOMPARE(s["media"].toString(), d->productionMediaName());
        QCOMPARE(s["scheduledAt"].toString(), QString(""));

        // Records 1 to 20 of 25, three labels each; a scheduled run.
        const QString csv = writeCsv("orders.csv", 25);
        // The surrounding spaces are deliberate: the snapshot must hold the trimmed path, as the
        // comparison with csv below shows.
        d->dataFileEdit->setText(" " + csv + " ");
        d->firstRecordBox->setValue(1);
        d->lastRecordBox->setValue(20);
        d->quantityBox->setValue(3);
        d->scheduleCheck->setChecked(true);
        // Calls the snapshot function directly instead of going through the clipboard. It reads
        // the same dialog fields that were just set.
        s = productionVersionSnapshot(*d, {}, {}, {}, {}, {}, {});
        QCOMPARE(s["selectedRecordCount"].toInt(), 20);
        // Both ends of the range count, so 1 to 20 is 20 records, and 20 times a quantity of 3
        // gives 60 labels. The other 5 records of the file play no part.
        QCOMPARE(s["estimatedLabelCount"].toInteger(), 60);
        QCOMPARE(s["dataOriginalPath"].toString(), csv);
        QCOMPARE(s["dataOriginalSha256"].toString(), sha256sum(csv));
        QCOMPARE(s["scheduledAt"].toString(), d->scheduledAt());
        QVERIFY(!s["scheduledAt"].toString().isEmpty());
        // A lower-case UUID without braces. The anchors matter, since QUuid::toString() adds
        // braces by default.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(s["snapshotId"].toString())
                    .hasMatch());

        // Save Version Snapshot...: never-saved documents propose their
        // generated name.
        const QString target = mDir.filePath("saved.version-snapshot.json");
        // The answer has to be queued before the click, because the prompt opens and is answered
        // inside click(). One answer serves one prompt; a prompt without an answer counts as
        // cancelled.
        prompter.answerPath(target);
        d->button("Save Version Snapshot...")->click();
        QCOMPARE(prompter.calls.last().detail, QDir::home().filePath(document->shortName() + ".version-snapshot.json"));
        QCOMPARE(window.statusBar()->currentMessage(), QString("Version snapshot saved"));
        // With -e, jq exits with 0 only if its last result is neither false nor null. Comparing
        // keys_unsorted with keys proves that the file itself lists its keys in sorted order.
        QCOMPARE(runTool("jq", {"-e", "keys_unsorted==keys and .packageId==\"\" and .documentWasCopied==false", target}).exitCode, 0);
        QCOMPARE(jq("has(\"documentPackageFile\") or has(\"dataPackageFile\")", target), QString("false"));
    }

    void singleFileSaves()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        auto document = savedDocument("Shelf label.vestra");
        auto session = createProductionTicket(&window, document.get());
        QVERIFY(session);
        ProductionTicketDialog *d = session->dialog.get();

        // Cancel writes nothing and shows nothing.
        d->button("Save Readiness...")->click();
        // One call in total: the file prompt itself, with no message box after the cancel.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.last().kind, QString("saveFileName"));
        // The proposed name drops the extension and turns the space into a hyphen: "Shelf
        // label.vestra" becomes "Shelf-label".
        QCOMPARE(prompter.calls.last().detail, QDir::home().filePath("Shelf-label.readiness.txt"));
        QCOMPARE(window.statusBar()->currentMessage(), QString());
        QVERIFY(!QFileInfo::exists(QDir::home().filePath("Shelf-label.readiness.txt")));

        const QString readiness = mDir.filePath("shelf.readiness.txt");
        // The old content is long on purpose. A save that wrote over it without truncating would
        // leave a tail of z characters, which the exact comparison below would catch.
        writeFile(readiness, QByteArray(10000, 'z'));
        prompter.answerPath(readiness);
        d->button("Save Readiness...")->click();
        QCOMPARE(window.statusBar()->currentMessage(), QString("Production readiness saved"));
        const QByteArray text = readAll(readiness);
        QCOMPARE(text, d->productionReadinessReport().toUtf8() + "\n");
        QVERIFY(text.endsWith("\n") && !text.endsWith("\n\n"));
        // Reads the last byte with outside tools, so the result does not depend on how Qt reads
        // files. The first argument after the script becomes $0, so the path needs no escaping
        // within the script text.
        QCOMPARE(runTool("bash", {"-c", "tail -c 1 \"$0\" | od -An -tx1 | tr -d ' '", readiness}).out, QByteArray("0a\n"));

        const QString preflight = mDir.filePath("shelf.preflight.json");
        prompter.answerPath(preflight);
        d->button("Save Preflight...")->click();
        QCOMPARE(prompter.calls.last().detail, QDir::home().filePath("Shelf-label.preflight.json"));
        QCOMPARE(window.statusBar()->currentMessage(), QString("Production preflight saved"));
        QCOMPARE(runTool("jq", {"-e", "keys_unsorted==keys", preflight}).exitCode, 0);
        // The object is computed again here and must equal the saved one, so the preflight may not
        // contain a time or an id that changes between two calls.
        QCOMPARE(QJsonDocument::fromJson(readAll(preflight)).object(), d->productionPreflight());

        const QString ticket = mDir.filePath("shelf.production-ticket.json");
        prompter.answerPath(ticket);
        d->button("Save JSON...")->click();
        QCOMPARE(prompter.calls.last().detail, QDir::home().filePath("Shelf-label.production-ticket.json"));
        QCOMPARE(window.statusBar()->currentMessage(), QString("Production ticket saved"));
        QCOMPARE(runTool("jq", {"-e", "keys_unsorted==keys and .format==\"ORVO_PRODUCTION_TICKET\"", ticket}).exitCode, 0);
        // Remembers the id of the first save. Saving again to the same path from the unchanged
        // dialog must give a new job id.
        const QString firstJob = jq(".jobId", ticket, {"-r"});
        prompter.answerPath(ticket);
        d->button("Save JSON...")->click();
        QVERIFY(jq(".jobId", ticket, {"-r"}) != firstJob);

        // A folder that does not exist: the warning, never the success text.
        window.statusBar()->clearMessage();
        prompter.answerPath(mDir.filePath("missing/x.readiness.txt"));
        d->button("Save Readiness...")->click();
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.last().text, "Could not write production readiness:\n" + mDir.filePath("missing/x.readiness.txt"));
        // The bar was cleared before the click, so an empty message proves that no success text
        // followed the failed write.
        QCOMPARE(window.statusBar()->currentMessage(), QString());
    }

    void savePackage()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        auto document = savedDocument("label.vestra");
        auto session = createProductionTicket(&window, document.get());
        QVERIFY(session);
        ProductionTicketDialog *d = session->dialog.get();
        d->dataFileEdit->setText(writeCsv("orders.csv", 4));
        // Padded with spaces to show trimming: the manifest below must say "Pat".
        d->operatorEdit->setText(" Pat ");
        // Setting the path alone has to fill the sample, without a further click. The package is
        // later expected to hold data-sample.txt.
        QVERIFY(!d->dataSampleEdit->toPlainText().trimmed().isEmpty());

        // Cancel creates nothing.
        d->button("Save Package...")->click();
        // The folder prompt is the last recorded call, so no success or error box came after the
        // cancel.
        QCOMPARE(prompter.calls.last().kind, QString("existingDirectory"));
        QCOMPARE(prompter.calls.last().title, QString("Select Production Package Folder"));

        // The test does not create this folder itself, so the save also has to cope with a target
        // that is not there yet.
        const QString chosen = mDir.filePath("packages");
        prompter.answerPath(chosen);
        d->button("Save Package...")->click();
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Information);
        QVERIFY(prompter.calls.last().text.startsWith("Production package saved in:\n" + chosen + "/label-production-package-"));
        QCOMPARE(window.statusBar()->currentMessage(), QString("Production package saved"));
        // The message is a heading line followed by the path; section() from index 1 drops the
        // heading and returns the generated folder.
        const QString folder = prompter.calls.last().text.section('\n', 1);
        const QString m = folder + "/manifest.json";
        // The order is part of the check. The copies get fixed names, so orders.csv appears as
        // data-source.csv and label.vestra as label-document.vestra.
        QCOMPARE(jq(".files|join(\",\")", m, {"-r"}),
                 QString("production-ticket.json,readiness.txt,preflight.json,data-sample.txt,data-source.csv,"
                         "label-document.vestra,version-snapshot.json,README.txt"));
        // Turns the manifest into the "digest, two spaces, name" lines that sha256sum -c reads,
        // and runs in the package folder because the names are relative. The pipeline reports the
        // status of sha256sum, which also fails when it gets no lines, so an empty fileDetails
        // list cannot pass.
        const ToolRun check = runTool("bash", {"-c", "jq -r '.fileDetails[]|\"\\(.sha256)  \\(.name)\"' manifest.json | sha256sum -c"}, folder);
        QVERIFY2(check.exitCode == 0, check.out + check.err);
        // -S sorts the keys on both sides, so the embedded snapshot and the separate file are
        // compared by content and not by layout.
        QCOMPARE(runTool("jq", {"-S", ".versionSnapshot", m}).out, runTool("jq", {"-S", ".", folder + "/version-snapshot.json"}).out);
        // The commas make jq print one result per line, which gives the six lines of the expected
        // text.
        QCOMPARE(jq(".operator,.document,.route,.readinessStatus,.printerProfileId!=null,.jobId==.versionSnapshot.jobId", m, {"-r"}),
                 QString("Pat\nlabel\nORVO RIP hotfolder / NanoPi\nblocked\ntrue\ntrue"));
        // Together with the previous check, this ties the ticket, the manifest and the snapshot to
        // one job id.
        QCOMPARE(jq(".jobId", folder + "/production-ticket.json", {"-r"}), jq(".jobId", m, {"-r"}));
        QCOMPARE(readAll(folder + "/readiness.txt"), d->productionReadinessReport().toUtf8() + "\n");
        // Compared with the file on disk. Writing the model out afresh would not give these stub
        // bytes.
        QCOMPARE(readAll(folder + "/label-document.vestra"), readAll(document->fileName()));
        QCOMPARE(runTool("head", {"-1", folder + "/README.txt"}).out, QByteArray("Quillmark production package\n"));

        // "Other" printer and unsaved changes: no printer keys, no document copy.
        auto modified = savedDocument("changed.vestra");
        auto session2 = createProductionTicket(&window, modified.get());
        QVERIFY(session2);
        ProductionTicketDialog *d2 = session2->dialog.get();
        d2->printerBox->setCurrentIndex(d2->printerBox->findText("Other"));
        modified->setTmplate(modified->tmplate()); // an edit
        // Guards the premise of this half: without the modified flag, the missing document copy
        // would prove nothing.
        QVERIFY(modified->isModified());
        const QString chosen2 = mDir.filePath("packages2");
        prompter.answerPath(chosen2);
        d2->button("Save Package...")->click();
        const QString folder2 = prompter.calls.last().text.section('\n', 1);
        const QString m2 = folder2 + "/manifest.json";
        // has() is evaluated once for each of the four names, and any reports true if even one key
        // is present.
        QCOMPARE(jq("[has(\"printerColorMode\",\"printerDpi\",\"printerProfileId\",\"printerWhiteChannel\")]|any", m2),
                 QString("false"));
        // index() gives null for a name that is not in the list, which is the second line of the
        // expected text.
        QCOMPARE(jq(".targetPrinter,(.files|index(\"label-document.vestra\")),(.sourcePaths|has(\"documentPackageFile\")),.versionSnapshot.documentWasCopied", m2, {"-r"}),
                 QString("Other\nnull\nfalse\nfalse"));
        QVERIFY(!QString::fromUtf8(readAll(folder2 + "/README.txt")).contains("- label-document"));
    }

    void hotfolderButton()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        std::unique_ptr<model::Model> document(labelDocument());
        auto session = createProductionTicket(&window, document.get());
        QString opened;
        // The callback takes the place of the dialog's event loop and its 0 is the dialog result,
        // so the test does not block on a modal window.
        prompter.answerDialog([&opened](QDialog *dialog) {
            opened = dialog->metaObject()->className();
            return 0;
        });
        session->dialog->button("Hotfolder Manager...")->click();
        QCOMPARE(opened, QString("vestra::HotfolderManagerDialog"));

        // The manager asks the gate itself.
        QString asked;
        // From here on the gate refuses and notes the permission it was asked for.
        setProductionPermissionCheck([&asked](QWidget *, const QString &permission, const QString &) {
            asked = permission;
            return false;
        });
        session->dialog->button("Hotfolder Manager...")->click();
        QCOMPARE(asked, QString("configure-hotfolders"));
        // Still the one exec of the first click: the refusal comes before the dialog is run.
        QCOMPARE(prompter.callsOf("exec").size(), 1);
        // The refusing check refers to a local variable of this test, so it has to be replaced
        // before the function returns.
        setProductionPermissionCheck([](QWidget *, const QString &, const QString &) { return true; });
    }
};

ORVO_TEST_MAIN(TstProductionTicketExports)
#include "tst_production_ticket_exports.moc"
