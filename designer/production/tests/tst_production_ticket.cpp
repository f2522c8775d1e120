// The production job ticket dialog driven offscreen with the build's
// plugins.

#include "production/ProductionTicketDialog.h"
#include "services/Opener.h"
#include "services/PluginCommandFrame.h"
#include "services/UsersRoles.h"
#include "tests/support/RecordingPrompter.h"

#include "model/FrameRect.h"
#include "model/Model.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QClipboard>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "tests/support/TestMain.h"

using namespace vestra;

namespace {

// Returns a new model that the caller must own; initTestCase() hands it to mDocument. It is not
// given a file name, which is why the readiness checks later ask for the label to be saved.
model::Model *labelDocument()
{
    using namespace vestra::model;
    Template tmplate(QStringLiteral("Test"), QStringLiteral("ONE-UP"), QStringLiteral("One label"),
                     QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
    // The 90 mm width matters: readinessLabelPreviewAndCopies() expects it to exceed the 76 mm
    // media. Changing it changes the expected messages there.
    FrameRect frame(Distance::mm(90), Distance::mm(50), Distance::mm(2), Distance(), Distance(), QStringLiteral("0"));
    tmplate.addFrame(frame);
    auto *document = new Model;
    document->setTmplate(tmplate);
    return document;
}

// Lists the entries in box order, so a comparison checks order and number as well as text.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace

// Opens the real ticket dialog, works its widgets and reads the results back from labels, the
// clipboard and the recorded prompts. One document serves the whole run, while init() puts plugin
// paths, the inspection cache and the OKI media folder back to a known state before each test.
// Within a test the order is fixed: set the plugin path override if one is wanted, create the
// RecordingPrompter, then open the session. The session owns the dialog, so it must outlive the
// raw pointer taken from it.
class TstProductionTicket : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files made by one test are still there for the next.
    // Tests therefore use different file names.
    QTemporaryDir mDir;
    std::unique_ptr<model::Model> mDocument;

    // Writes a header and numbered records, so a record's content shows its position: record 3 is
    // "Item 3,C3". Zero records leaves just the header line. The file is closed on return, so the
    // dialog reads complete content.
    QString writeCsv(const QString &name, int records)
    {
        const QString path = mDir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        file.write("name,code\n");
        for (int i = 1; i <= records; ++i)
            file.write(QStringLiteral("Item %1,C%1\n").arg(i).toUtf8());
        return path;
    }

    // The prompter is not handed on, since the dialog's questions reach it without being passed.
    // Asking for it here makes the caller create one first, so that a refusal or message is
    // recorded. The result is null when the ticket is refused.
    std::unique_ptr<ProductionTicketSession> open(RecordingPrompter &prompter)
    {
        Q_UNUSED(prompter);
        return createProductionTicket(nullptr, mDocument.get());
    }

private slots:
    void initTestCase()
    {
        // QStandardPaths builds AppDataLocation from these two names, so they must be set before a
        // path under it is looked up.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        mDocument.reset(labelDocument());
        ensureUsersRolesStore();
    }

    // Qt Test calls this before each test function, so an override or a copied media profile from
    // an earlier test cannot change the next one's printers and media.
    void init()
    {
        setPluginSearchPathsOverride({});
        clearDataInspectionCache();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/oki-media").removeRecursively();
    }

    // Replaces the stored users with one viewer who may only design, and expects no session. The
    // old content is kept in memory and written back at the end, because the later tests need an
    // operator who may open the ticket.
    void refusedWithoutPermission()
    {
        const QString store = usersRolesStorePath();
        QFile file(store);
        const QByteArray saved = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"activeOperator":"pat","users":[{"name":"pat","role":"viewer","permissions":["design"]}]})");
        // Closing flushes the new roles to disk before the dialog reads them.
        file.close();
        RecordingPrompter prompter;
        QVERIFY(!open(prompter));
        QCOMPARE(prompter.calls.size(), 1);
        // The document is present here, so the refusal must have its own text. Getting the
        // missing-document message would mean the wrong check had stopped it.
        QVERIFY(prompter.calls.first().text != "Create or open a label before preparing a production ticket.");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(saved);
    }

    // The stored roles allow the ticket here, so the missing document is what stops it. The prompt
    // is checked word for word, and exactly one may appear.
    void refusedWithoutDocument()
    {
        RecordingPrompter prompter;
        QVERIFY(!createProductionTicket(nullptr, nullptr));
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().title, QString("Production Job Ticket"));
        QCOMPARE(prompter.calls.first().text, QString("Create or open a label before preparing a production ticket."));
    }

    void startStateWithPlugins()
    {
        RecordingPrompter prompter;
        // The second round repeats the same checks after the first has changed quantity, schedule
        // and proof. It passes only if a new session starts from the defaults and does not
        // remember them.
        for (int run = 0; run < 2; ++run) {
            auto session = open(prompter);
            QVERIFY(session);
            ProductionTicketDialog *d = session->dialog.get();
            QCOMPARE(d->windowTitle(), QString("Production Job Ticket"));
            QCOMPARE(d->quantityBox->value(), 500);
            QCOMPARE(d->quantityBox->suffix(), QString(" labels"));
            QCOMPARE(d->quantityBox->text(), QString("500 labels"));
            // The suffix follows the value: 500 shows "labels" and 1 shows "label".
            d->quantityBox->setValue(1);
            QCOMPARE(d->quantityBox->text(), QString("1 label"));
            QCOMPARE(d->routeBox->currentText(), QString("ORVO RIP hotfolder / NanoPi"));
            QCOMPARE(d->outputRoute(), QString("orvo-rip"));
            QVERIFY(!d->scheduleCheck->isChecked());
            QVERIFY(!d->notBeforeEdit->isEnabled());
            // Without the schedule check the time is an empty string, whatever the disabled date
            // field shows. Once checked, the result is a UTC time ending in "Z".
            QCOMPARE(d->scheduledAt(), QString());
            QVERIFY(d->requireProofCheck->isChecked());
            QCOMPARE(d->printerBox->currentText(), QString("OKI Pro1050"));
            // "Other" comes after the printers supplied by plugins, so the last position is
            // checked and not a fixed index.
            QCOMPARE(d->printerBox->itemText(d->printerBox->count() - 1), QString("Other"));
            QVERIFY(d->mediaBox->count() > 0);
            QVERIFY(!d->firstRecordBox->isEnabled());
            QCOMPARE(d->dataStatusLabel->text(), QString("No variable data file selected."));
            QVERIFY(d->printerProfileLabel->text().startsWith("Profile: "));
            // Changes of this run are gone on the next.
            d->quantityBox->setValue(42);
            d->scheduleCheck->setChecked(true);
            QVERIFY(d->notBeforeEdit->isEnabled());
            QVERIFY(d->scheduledAt().endsWith("Z"));
            d->requireProofCheck->setChecked(false);
        }
        QVERIFY(prompter.calls.isEmpty());
    }

    // The dialog fits the screen: its fifteen buttons wrap into rows inside
    // it, the form scrolls instead of widening it, and the path fields carry
    // their names for screen readers.
    void fitsTheScreen()
    {
        RecordingPrompter prompter;
        auto session = open(prompter);
        ProductionTicketDialog *d = session->dialog.get();
        d->show();
        // Sizes and positions are final only once the window has been laid out and shown, so the
        // geometry checks wait for it.
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const QRect screen = d->screen()->availableGeometry();
        QVERIFY(d->width() <= screen.width() && d->height() <= screen.height());

        const QStringList names{"Copy JSON", "Copy Data Sample", "Copy Readiness", "Save Readiness...",
                                "Copy Preflight", "Save Preflight...", "Copy Version Snapshot",
                                "Save Version Snapshot...", "Save JSON...", "Save Package...", "Queue Ticket",
                                "Queue Render Job", "Separations Preview...", "Hotfolder Manager...", "Close"};
        // Collects the distinct top edges of the buttons. More than one means that they wrapped
        // into several rows.
        QSet<int> rows;
        for (const QString &name : names) {
            // Buttons are found by object name, which equals the visible text. Changing a caption
            // means changing both, and this list too.
            auto *button = d->findChild<QPushButton *>(name);
            QVERIFY2(button && button->isVisible(), qPrintable(name));
            QCOMPARE(button->text(), name);
            // The button's rectangle is mapped into dialog coordinates, because its own position
            // is relative to its parent. A button that is cut off at an edge fails here.
            QVERIFY2(d->rect().contains(QRect(button->mapTo(d, QPoint()), button->size())), qPrintable(name));
            rows.insert(button->mapTo(d, QPoint()).y());
        }
        QVERIFY(rows.size() > 1);

        auto *scroll = d->findChild<QScrollArea *>("ticketScrollArea");
        QVERIFY(scroll);
        // A maximum of zero means that there is nothing to scroll sideways: the form is no wider
        // than its viewport.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        for (QPushButton *browse : {d->proofBrowseButton, d->dataBrowseButton}) {
            // The form may be taller than the view, so the button is scrolled to first. After that
            // it must be completely inside, not partly hidden at the right edge.
            scroll->ensureWidgetVisible(browse);
            const QRect inView(browse->mapTo(scroll->viewport(), QPoint()), browse->size());
            QVERIFY(scroll->viewport()->rect().contains(inView));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(d->proofEdit)->text(QAccessible::Name),
                 QString("Proof approval"));
        QCOMPARE(QAccessible::queryAccessibleInterface(d->dataFileEdit)->text(QAccessible::Name),
                 QString("Data file"));
    }

    void otherWithoutPlugins()
    {
        QTemporaryDir empty;
        // An empty folder as the only search path means that no plugin is found. init() takes the
        // override away again before the next test.
        setPluginSearchPathsOverride({empty.path()});
        RecordingPrompter prompter;
        auto session = open(prompter);
        ProductionTicketDialog *d = session->dialog.get();
        QCOMPARE(itemTexts(d->printerBox), QStringList{"Other"});
        QCOMPARE(itemTexts(d->mediaBox), QStringList{"Custom media"});
        QCOMPARE(d->printerProfileLabel->text(), QString("Custom printer. No structured printer profile is loaded."));
        // The dialog is not shown in this test, so isVisible() would be false for any field.
        // isHidden() tells whether the field itself was hidden.
        QVERIFY(d->sheetFeedField->isHidden());
        QVERIFY(d->okiMediaField->isHidden());
        QVERIFY(d->productionSheetFeed().isEmpty());
        QVERIFY(d->productionMediaProfile().isEmpty());
        QVERIFY(d->productionColorManagement().isEmpty());

        d->dataFileEdit->setText(mDir.filePath("book.xlsx"));
        // Creates an empty workbook after its path was already entered, so the status so far is
        // for a file that did not exist.
        QFile(mDir.filePath("book.xlsx")).open(QIODevice::WriteOnly);
        // Setting the same text again would send no change signal. The trailing blank makes the
        // text different and so triggers a new inspection, and the path still has to find the
        // file.
        d->dataFileEdit->setText(mDir.filePath("book.xlsx "));
        QCOMPARE(d->dataStatusLabel->text(), QString("Excel Data Source plugin is not available."));
    }

    // Enters data files one after another in the same dialog, so it also checks that a new file
    // replaces the range, sample and status of the one before.
    void recordRangeThroughWidgets()
    {
        RecordingPrompter prompter;
        auto session = open(prompter);
        ProductionTicketDialog *d = session->dialog.get();
        d->dataFileEdit->setText(writeCsv("ten.csv", 10));
        QVERIFY(d->firstRecordBox->isEnabled());
        // A new file selects its full range, here 1 to 10.
        QCOMPARE(d->firstRecordBox->value(), 1);
        QCOMPARE(d->lastRecordBox->value(), 10);
        QCOMPARE(d->dataStatusLabel->text(), QString("10 CSV records detected. 2 columns, comma separated. "
                                                     "Queue Render Job will only include the selected range."));
        d->firstRecordBox->setValue(3);
        d->lastRecordBox->setValue(5);
        QCOMPARE(d->dataSampleEdit->toPlainText(),
                 QString("Header: name | code\nSelected record 3: Item 3 | C3\nLast selected record 5: Item 5 | C5"));
        // Records 3 to 5 are three records, times the default quantity of 500 labels.
        QCOMPARE(d->estimatedLabelCount(), qint64(1500));
        // The range cannot be inverted: raising the first record from 3 to 7 pulls the last one up
        // from 5 to 7. Lowering the last to 1 then pulls the first down with it.
        d->firstRecordBox->setValue(7);
        QCOMPARE(d->lastRecordBox->value(), 7);
        d->lastRecordBox->setValue(1);
        QCOMPARE(d->firstRecordBox->value(), 1);
        QCOMPARE(d->lastRecordBox->value(), 1);

        // A file with a header but no records leaves nothing to select, so both boxes are disabled
        // while the sample still shows the header.
        d->dataFileEdit->setText(writeCsv("header.csv", 0));
        QVERIFY(!d->firstRecordBox->isEnabled() && !d->lastRecordBox->isEnabled());
        QCOMPARE(d->dataSampleEdit->toPlainText(), QString("Header: name | code"));
        // A FIFO under a data file's name is named and never opened (that would wait for ever).
        const QString fifo = mDir.filePath("pipe.csv");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        d->dataFileEdit->setText(fifo);
        QCOMPARE(d->dataStatusLabel->text(),
                 QString("Data file '%1' is not a regular file and was not inspected.").arg(fifo));
        QVERIFY(!d->firstRecordBox->isEnabled() && !d->lastRecordBox->isEnabled());
        d->dataFileEdit->setText(mDir.filePath("missing.csv"));
        QCOMPARE(d->dataStatusLabel->text(), QString("Data file not found. The path will still be stored in the job."));
        // With no records to multiply by, the estimate is the quantity alone.
        QCOMPARE(d->runEstimateLabel->text(), QString("Estimated labels: 500 / 5000. Short-run target OK."));
    }

    void browseThroughPrompter()
    {
        RecordingPrompter prompter;
        auto session = open(prompter);
        ProductionTicketDialog *d = session->dialog.get();
        d->dataFileEdit->setText("keep.csv");
        // A cancelled file dialog must leave the typed path as it was and not clear it.
        d->dataBrowseButton->click(); // unscripted: cancelled
        QCOMPARE(d->dataFileEdit->text(), QString("keep.csv"));
        QCOMPARE(prompter.calls.last().title, QString("Select Production Data"));
        // The answer has to be scripted before the click, because the click asks for the path at
        // once.
        prompter.answerPath("/tmp/x.proof.json");
        d->proofBrowseButton->click();
        QCOMPARE(d->proofEdit->text(), QString("/tmp/x.proof.json"));
        QCOMPARE(prompter.calls.last().title, QString("Select Approved BAT Proof"));
        // The test does not create this file. The chosen path stays in the field, and the proof
        // status reports that it could not be read.
        QCOMPARE(d->productionProofStatus().value("status").toString(), QString("unreadable"));

        // Must exist before the click, so that the folder's URL is recorded and can be checked.
        RecordingOpener opener;
        d->openFolderButton->click();
        QCOMPARE(opener.urls.size(), 1);
        QVERIFY(opener.urls.first().toLocalFile().endsWith("/oki-media"));
        // init() removed this folder, so finding it here shows that it was created again before
        // being opened.
        QVERIFY(QFileInfo(opener.urls.first().toLocalFile()).isDir());
    }

    void okiSheetPrinterAndExample()
    {
        RecordingPrompter prompter;
        auto session = open(prompter);
        ProductionTicketDialog *d = session->dialog.get();
        // Choosing a sheet printer brings up the feed and OKI media fields, which stay hidden when
        // no plugin supplies a printer.
        d->printerBox->setCurrentText("OKI C651");
        QVERIFY(!d->sheetFeedField->isHidden());
        QVERIFY(!d->okiMediaField->isHidden());
        QVERIFY(d->okiMediaStatus->text().startsWith("No external OKI media profile loaded. Folder: "));

        d->copyExampleButton->click();
        const QString target = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               + "/oki-media/oki-cmyk-sheet-media.example.json";
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.last().title, QString("OKI Media Profiles"));
        QCOMPARE(prompter.calls.last().text, QString("Example copied to:\n%1").arg(target));
        // The copied profile appears in the media list at once, without reopening the dialog.
        QVERIFY(itemTexts(d->mediaBox).contains("Example gloss label sheet (external)"));
        QCOMPARE(d->okiMediaStatus->text(),
                 QString("1 external profile loaded from %1").arg(QFileInfo(target).absolutePath()));

        // Answering No changes nothing and says nothing more.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The marker content differs from the example, so reading it back after answering No
        // proves that the file was left alone.
        file.write("[]");
        file.close();
        prompter.answerButton(QMessageBox::No);
        d->copyExampleButton->click();
        // The count rises from 1 to 2: just the question was added, with no message after it.
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls.last().text, QString("The example already exists. Replace it?"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[]"));
        file.close();
        prompter.answerButton(QMessageBox::Yes);
        d->copyExampleButton->click();
        // After Yes the last call is the confirmation, not the question. The example is also back
        // in place of the marker, as the steps below need its media entry.
        QCOMPARE(prompter.calls.last().text, QString("Example copied to:\n%1").arg(target));

        // Picture: external media selected, a 10-record file at 3..5.
        const int external = d->mediaBox->findText("Example gloss label sheet (external)");
        d->mediaBox->setCurrentIndex(external);
        QVERIFY(d->isExternalOkiMediaSelected());
        // The "(external)" ending belongs to the list entry only. The name that goes into
        // production is without it.
        QCOMPARE(d->productionMediaName(), QString("Example gloss label sheet"));
        // The feed source was not set by the test; it follows from the selected media.
        QCOMPARE(d->feedSourceBox->currentText(), QString("multipurpose"));
        d->dataFileEdit->setText(writeCsv("shot.csv", 10));
        d->firstRecordBox->setValue(3);
        d->lastRecordBox->setValue(5);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // ORVO_BINARY_DIR has to be a string literal from the build, because it is joined to the
        // file name at compile time.
        const QString shot = QStringLiteral(ORVO_BINARY_DIR "/production-ticket.png");
        QVERIFY(d->grab().save(shot));
    }

    void readinessLabelPreviewAndCopies()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        // A real main window is passed here because the copy buttons report in its status bar.
        auto session = createProductionTicket(&window, mDocument.get());
        QVERIFY(session);
        ProductionTicketDialog *d = session->dialog.get();
        // Never saved, the proof is required but not chosen, and the 90 mm
        // label is wider than the preselected printer's first media.
        QCOMPARE(d->readinessLabel->text(),
                 QString("Needs attention before Queue Render Job: Save the label document before queueing a render "
                         "job. Approved BAT proof is required before queueing production. Label width 90.00 mm "
                         "exceeds selected media width 76.00 mm."));
        QCOMPARE(d->readinessLabel->styleSheet(), QString("QLabel { color: #b91c1c; font-weight: 600; }"));
        d->requireProofCheck->setChecked(false);
        // Switching the proof requirement off removes that issue alone. The other two remain, in
        // the same order as in the label.
        QCOMPARE(d->productionReadiness().blockingIssues,
                 QStringList({"Save the label document before queueing a render job.",
                              "Label width 90.00 mm exceeds selected media width 76.00 mm."}));
        QVERIFY(d->readinessLabel->text().endsWith(": Save the label document before queueing a render job. Label "
                                                   "width 90.00 mm exceeds selected media width 76.00 mm."));

        // The preview follows every change and is the ticket as indented JSON.
        d->quantityBox->setValue(42);
        d->notesEdit->setPlainText("substrate batch 7");
        QJsonObject preview = QJsonDocument::fromJson(d->ticketPreview->toPlainText().toUtf8()).object();
        QCOMPARE(preview.value("format").toString(), QString("ORVO_PRODUCTION_TICKET"));
        QCOMPARE(preview.value("production").toObject().value("quantity").toInt(), 42);
        QCOMPARE(preview.value("production").toObject().value("notes").toString(), QString("substrate batch 7"));
        QCOMPARE(preview.value("production").toObject().value("targetPrinter").toString(), QString("OKI Pro1050"));
        QVERIFY(preview.value("production").toObject().contains("printerProfile"));
        // QJsonDocument writes keys in sorted order and indents by four spaces, so the first key
        // is known. A new top-level key that sorts earlier would change this line.
        QVERIFY(d->ticketPreview->toPlainText().startsWith("{\n    \"colorAndPrepress\""));

        d->button("Copy JSON")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), d->ticketPreview->toPlainText());

        d->button("Copy Readiness")->click();
        const QString report = QGuiApplication::clipboard()->text();
        QVERIFY(report.startsWith("Quillmark production readiness\n"));
        QVERIFY(report.contains("\nQuantity: 42\n"));
        QVERIFY(report.contains("\nStatus: Blocked\n"));
        // The clipboard must hold the same text that the dialog builds on request, so button and
        // method cannot drift apart.
        QCOMPARE(report, d->productionReadinessReport());
        QCOMPARE(window.statusBar()->currentMessage(), QString("Production readiness copied"));

        d->button("Copy Preflight")->click();
        const QString preflightText = QGuiApplication::clipboard()->text();
        QVERIFY(preflightText.startsWith("{\n    \"blockingIssues\""));
        // The copied text is parsed before comparing, so this checks the content and not the
        // layout.
        QCOMPARE(QJsonDocument::fromJson(preflightText.toUtf8()).object(), d->productionPreflight());
        QCOMPARE(window.statusBar()->currentMessage(), QString("Production preflight copied"));
        QVERIFY(prompter.calls.isEmpty());

        // A fixed stamp gives the preview that identity.
        d->setProductionStamp({[] { return QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC); },
                               [] { return QUuid("{0f8fad5b-d9cb-469f-a165-70867728950e}"); }});
        // The preview keeps the text of its last refresh, so it has to be rebuilt before the new
        // clock and id show up in it.
        d->refreshProductionReadiness();
        preview = QJsonDocument::fromJson(d->ticketPreview->toPlainText().toUtf8()).object();
        // The id is written without the braces used in the QUuid text above.
        QCOMPARE(preview.value("jobId").toString(), QString("0f8fad5b-d9cb-469f-a165-70867728950e"));
        QCOMPARE(preview.value("createdAt").toString(), QString("2026-03-01T09:30:00.000Z"));
        // With clock and id both fixed, a ticket built now can be compared with the preview as a
        // whole, including the id and creation time.
        QCOMPARE(preview, d->productionTicketDocument());
    }

    void uncreatableFolder()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/oki-media";
        // Only the parent is created. The folder's own name must stay free for the blocking file.
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        // A plain file under the folder's name makes creating the folder fail. Unlike removed
        // permissions, this also works when the tests run as root.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecordingPrompter prompter;
        auto session = open(prompter);
        session->dialog->copyExampleButton->click();
        QCOMPARE(prompter.calls.last().text, QString("Could not prepare OKI media profiles folder."));
        session->dialog->openFolderButton->click();
        // Two clicks give two messages, one for each button.
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls.last().title, QString("OKI Media Profiles"));
        // init() clears this path as a folder and would not remove a plain file. Left behind, it
        // would block the media folder for the tests that follow.
        QFile::remove(folder);
    }

    void exampleMissing()
    {
        QTemporaryDir empty;
        // The example comes with the plugins, so an empty search path leaves nothing to copy. The
        // folder itself can be created here, unlike in uncreatableFolder(), and the message
        // differs accordingly.
        setPluginSearchPathsOverride({empty.path()});
        RecordingPrompter prompter;
        auto session = open(prompter);
        session->dialog->copyExampleButton->click();
        QCOMPARE(prompter.calls.last().text, QString("The bundled OKI media profile example was not found."));
    }
};

// The moc output is included after the class because Q_OBJECT is used in a .cpp file.
ORVO_TEST_MAIN(TstProductionTicket)
#include "tst_production_ticket.moc"
