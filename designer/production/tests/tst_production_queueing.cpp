// Render job records and document, queue file names and the queue writer,
// and "Queue Render Job" / "Queue Ticket" driven through the dialog.

#include "production/HotfolderConfig.h"
#include "plugins-api/AtomicFiles.h"
#include "production/ProductionNaming.h"
#include "production/ProductionQueueWriter.h"
#include "production/ProductionTicketDialog.h"
#include "services/PluginCommandFrame.h"
#include "services/ServerWorkspace.h"
#include "services/UsersRoles.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"

#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/XmlLabelCreator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/TestMain.h"

using namespace vestra;

namespace {

// The number that sets apart two files of one second stands between the kind and ".json", so
// "20261215T170000Z-Shelf-label.automation-job-1.json" matches just as the name without "-1" does.
// Ticket files do not match, because the kind is spelled out in the pattern.
const QRegularExpression kQueuedName(
    QStringLiteral("^[0-9]{8}T[0-9]{6}Z-[A-Za-z0-9._-]+\\.automation-job(-[0-9]+)?\\.json$"));

// Reads the file with a parser other than Qt's, as a consumer outside this program would. The -c
// switch prints compact JSON on one line and the final line feed is trimmed, so results can be
// compared byte for byte. The jq program has to be on the path; if it is missing, takes over ten
// seconds or reports an error, the whole test run aborts.
QByteArray jq(const QString &file, const QString &filter)
{
    QProcess process;
    process.start(QStringLiteral("jq"), {QStringLiteral("-c"), filter, file});
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qFatal("jq failed");
    return process.readAllStandardOutput().trimmed();
}

// An unreadable file, broken JSON and a root that is not an object all come back as an empty
// object. Compare the result with a non-empty object, or such a failure would look like a match.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Makes the missing parent folders first and replaces an existing file. The file is closed when
// the function returns, so the code under test can read the full content straight away.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture");
    file.write(text);
}

// Record n holds "Item n" and "Cn", counted from 1 after the header line, so a wrong range shows
// at once in the compared values. A count of 2 gives the lines "name,code", "Item 1,C1" and "Item
// 2,C2".
QByteArray csvRecords(int count)
{
    QByteArray text = "name,code\n";
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("Item %1,C%1\n").arg(i).toUtf8();
    return text;
}

// The same instant as in fixedStamp(), written the way queue file names carry it. Change both
// together, or the expected names no longer fit.
QString fixedTime() { return QStringLiteral("20261215T170000Z"); }

// The clock stands still but the ids stay random. Two jobs queued in one test therefore fall into
// the same second and compete for one file name, while their ids still differ, which
// renderJobDocument() relies on.
ProductionStamp fixedStamp()
{
    return {[] { return QDateTime(QDate(2026, 12, 15), QTime(17, 0), Qt::UTC); },
            [] { return QUuid::createUuid(); }};
}

// The place used when no configuration names another one; configuredFolders() shows which settings
// move it.
QString incomingFolder() { return QDir(defaultServerWorkspace()).filePath(QStringLiteral("automation/incoming")); }

// Hidden entries and folders are left out, and a folder that does not exist gives an empty list.
// The result is sorted by name, not by time of writing.
QStringList visibleFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Also lists hidden entries and subfolders. Comparing it with visibleFiles() reveals a temporary
// file that was left behind.
QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Tests the queueing code from the inside out: the record and job builders with plain inputs, then
// the file writer on temporary folders, then the buttons of a ticket dialog whose message boxes a
// RecordingPrompter answers and records. The slots share one label document and one fixture
// folder, while init() clears the default workspace, so each test counts queued files from zero.
class TstProductionQueueing : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so fixtures of earlier slots are still there. A test that
    // needs a folder to be new has to pick a name of its own, as "incoming-a", "incoming-b" and
    // "incoming-race" do.
    QTemporaryDir mDir;
    // Stays empty. It serves as the plugin search path, so plugins installed on the machine do not
    // change the results.
    QTemporaryDir mNoPlugins;
    // Built once in initTestCase(). Its file name and modified flag carry over from slot to slot,
    // so a test that wants to queue without the save question calls saveDocument() first.
    std::unique_ptr<model::Model> mDocument;

    // Selects records first to last, counted from 1 with both ends included; a total of 0 switches
    // records off. The quantity keeps its default of 500, which is where label counts such as 3 x
    // 500 = 1500 come from.
    ProductionInputs rangeInputs(const QString &dataPath, int first, int last, int total)
    {
        ProductionInputs inputs;
        inputs.printer = QStringLiteral("Other");
        inputs.requireProof = false;
        inputs.dataPath = dataPath;
        inputs.recordsEnabled = total > 0;
        inputs.first = first;
        inputs.last = last;
        inputs.recordTotal = total;
        return inputs;
    }

    // A saved one-label document named "Shelf label".
    void saveDocument()
    {
        // The file name matters to the tests: its base name "Shelf label" turns into "Shelf-label"
        // in the queue file names. Writing also clears the modified flag, checked next, and
        // without that the dialog would ask to save first. A failed check leaves this helper but
        // not the calling test.
        QVERIFY(model::XmlLabelCreator::writeFile(mDocument.get(), mDir.filePath("Shelf label.orvo")));
        QVERIFY(!mDocument->isModified());
    }

    // A new one-up 60 x 40 mm label in the window.
    static void showOneUpLabel(MainWindow *window)
    {
        using namespace vestra::model;
        // The same geometry as the shared document, but in a new model, since the test of the
        // window's save needs a label that has no file yet.
        Template tmplate(QStringLiteral("Test"), QStringLiteral("ONE-UP"), QStringLiteral("One label"),
                         QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
        tmplate.addFrame(FrameRect(Distance::mm(60), Distance::mm(40), Distance::mm(2), Distance(), Distance(),
                                   QStringLiteral("0")));
        auto *document = new Model;
        document->setTmplate(tmplate);
        window->setModel(document);
    }

    // Creates the dialog without running it, so tests set its fields and click its buttons
    // directly. With the proof switched off and the clock frozen, a saved label can be queued at
    // once under a predictable name; a test that wants the real clock sets another stamp
    // afterwards.
    std::unique_ptr<ProductionTicketSession> openTicket(QMainWindow *window)
    {
        auto session = createProductionTicket(window, mDocument.get());
        if (!session)
            return session;
        ProductionTicketDialog *d = session->dialog.get();
        // A required proof without approval blocks the render job. refusalsWriteNothing() switches
        // it back on to see that refusal.
        d->requireProofCheck->setChecked(false);
        d->setProductionStamp(fixedStamp());
        return session;
    }

private slots:
    void initTestCase()
    {
        // Qt builds its settings and application data locations from these two names, so they are
        // set before the calls below that could ask for such a location.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        ensureUsersRolesStore();
        setPluginSearchPathsOverride({mNoPlugins.path()});
        using namespace vestra::model;
        Template tmplate(QStringLiteral("Test"), QStringLiteral("ONE-UP"), QStringLiteral("One label"),
                         QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
        tmplate.addFrame(FrameRect(Distance::mm(60), Distance::mm(40), Distance::mm(2), Distance(), Distance(),
                                   QStringLiteral("0")));
        // One 60 x 40 mm frame is enough here, as the label's content plays no part in queueing.
        mDocument = std::make_unique<Model>();
        mDocument->setTmplate(tmplate);
    }

    // Qt Test runs this before each test function and again before each data row. Removing the
    // workspace lets the tests expect exactly one or two files in the incoming folder.
    void init()
    {
        QDir(defaultServerWorkspace()).removeRecursively();
        // Several tests write a fixture such as "ten.csv" again under the same path, so nothing
        // learned about the file in an earlier test may be carried over.
        clearDataInspectionCache();
    }

    void csvRecordsInRange()
    {
        const QString path = mDir.filePath("ten.csv");
        writeText(path, csvRecords(10));
        const QJsonArray data = productionJobRecords(rangeInputs(path, 3, 5, 10), nullptr);
        // The header does not count as a record: 3 to 5 of 10 gives three objects, from "Item 3"
        // to "Item 5". The order of the keys does not matter, because QJsonObject compares by key.
        QCOMPARE(data, QJsonArray({QJsonObject{{"name", "Item 3"}, {"code", "C3"}},
                                   QJsonObject{{"name", "Item 4"}, {"code", "C4"}},
                                   QJsonObject{{"name", "Item 5"}, {"code", "C5"}}}));

        // Trimmed keys, an empty column left out, the later of two equal
        // names kept, a short record padded, values as read.
        const QString odd = mDir.filePath("odd.csv");
        writeText(odd, " id ;;tag;tag\n 7 ;x;first;second\n8\n");
        // The header yields the keys "id", "", "tag" and "tag". In the first record "x" goes with
        // its nameless column, "second" overwrites "first", and " 7 " keeps its spaces, since keys
        // are trimmed but values are not. The second record has one field, so its "tag" becomes an
        // empty string. The semicolon is recognised from the file; nothing in the inputs names it.
        QCOMPARE(productionJobRecords(rangeInputs(odd, 1, 2, 2), nullptr),
                 QJsonArray({QJsonObject{{"id", " 7 "}, {"tag", "second"}}, QJsonObject{{"id", "8"}, {"tag", ""}}}));
    }

    // Cases where no usable record is read, next to one where some are. The result is not an empty
    // array even then: it holds one object, either empty or naming the data file under
    // "_dataFile". A null content means that the file is not created at all, which is not the same
    // as an empty file.
    void fallbackRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QJsonArray>("expected");
        QTest::newRow("no data file") << "" << QByteArray() << false << QJsonArray{QJsonObject()};
        QTest::newRow("text file") << "orders.txt" << QByteArray("x") << false
                                   << QJsonArray{QJsonObject{{"_dataFile", mDir.filePath("orders.txt")}}};
        QTest::newRow("missing file") << "gone.csv" << QByteArray() << false
                                      << QJsonArray{QJsonObject{{"_dataFile", mDir.filePath("gone.csv")}}};
        // The range 1 to 3 covers all three elements, but the empty one in the middle is dropped,
        // so two remain. Numbers and arrays keep their JSON type, whereas CSV values become
        // strings.
        QTest::newRow("json, empty objects left out")
            << "orders.json" << QByteArray(R"([{"a":1},{},{"b":[true]}])") << true
            << QJsonArray{QJsonObject{{"a", 1}}, QJsonObject{{"b", QJsonArray{true}}}};
        // Dropping the three empty objects leaves nothing, so the record naming the file takes
        // their place.
        QTest::newRow("json, all empty") << "empty.json" << QByteArray("[{},{},{}]") << true
                                         << QJsonArray{QJsonObject{{"_dataFile", mDir.filePath("empty.json")}}};
        QTest::newRow("csv header only") << "header.csv" << QByteArray("name\n") << false
                                         << QJsonArray{QJsonObject{{"_dataFile", mDir.filePath("header.csv")}}};
    }

    void fallbackRecords()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, enabled);
        QFETCH(QJsonArray, expected);
        QString path;
        if (!name.isEmpty()) {
            path = mDir.filePath(name);
            // The null test keeps "gone.csv" from being created; a test for emptiness could not
            // tell a file without content from a file that must not exist.
            if (!content.isNull())
                writeText(path, content);
        }
        // The padding shows that the path is trimmed, since the expected values hold it without
        // spaces. In the row without a file the path consists of two spaces and still counts as
        // none.
        ProductionInputs inputs = rangeInputs(QStringLiteral(" ") + path + QStringLiteral(" "), 1, 3, enabled ? 3 : 0);
        inputs.recordsEnabled = enabled;
        QCOMPARE(productionJobRecords(inputs, nullptr), expected);
    }

    void renderJobDocument()
    {
        const QString csv = mDir.filePath("ten.csv");
        writeText(csv, csvRecords(10));
        ProductionInputs inputs = rangeInputs(csv, 3, 5, 10);
        ProductionDocumentView view;
        view.fileName = "/shop/Shelf label.orvo";
        view.shortName = "Shelf label";
        const QJsonArray data = productionJobRecords(inputs, nullptr);
        // The records are built first and passed in. The job then numbers them by their place in
        // its own data, 1 to 3, and keeps their place in the source file, 3 to 5 of 10, in
        // separate fields.
        const QJsonObject job = productionRenderJob(inputs, view, data, fixedStamp());
        const QString file = mDir.filePath("job.json");
        writeText(file, QJsonDocument(job).toJson(QJsonDocument::Indented));
        QCOMPARE(jq(file, "[.format,.schemaVersion,.outputRoute,.recordFirst,.recordLast,.sourceRecordFirst,"
                          ".sourceRecordLast,.sourceRecordTotal,.estimatedLabelCount,(.data|length),"
                          ".productionTicket.schema]"),
                 QByteArray(R"(["ORVO_AUTOMATION_JOB","1.0","orvo-rip",1,3,3,5,10,1500,3,)"
                            R"("com.orvo.quillmark.production-ticket.v1"])"));
        // jq's keys is sorted while keys_unsorted follows the file, so equality means that the
        // keys were written in alphabetical order.
        QCOMPARE(jq(file, "keys_unsorted==keys"), QByteArray("true"));
        // An unset schedule is written as an empty string, while "color" is left out entirely when
        // there is no colour management. Readers of the job have to expect both forms.
        QCOMPARE(jq(file, "[.template,.printer,.quantity,.selectedRecordCount,.scheduledAt,has(\"color\")]"),
                 QByteArray(R"(["/shop/Shelf label.orvo","Other",500,3,"",false])"));
        QCOMPARE(job.value("createdAt").toString(), QString("2026-12-15T17:00:00.000Z"));
        // The job and the ticket inside it each draw an id of their own. A stamp that returned one
        // constant id would make this check fail.
        QVERIFY(job.value("jobId").toString() != job.value("productionTicket").toObject().value("jobId").toString());

        // No data: one empty record, source range 1..1 of 0.
        inputs = rangeInputs(QString(), 1, 1, 0);
        inputs.colorManagement = {{"colorManagement", true}};
        inputs.scheduledAt = "2026-12-16T08:00:00.000Z";
        const QJsonObject bare = productionRenderJob(inputs, view, productionJobRecords(inputs, nullptr), fixedStamp());
        QCOMPARE(bare.value("data").toArray(), QJsonArray{QJsonObject()});
        // The single empty record is counted as selected, so the job still describes one run of
        // labels, while the source total of 0 tells that there was no data.
        QCOMPARE(bare.value("recordLast").toInt(), 1);
        QCOMPARE(bare.value("selectedRecordCount").toInt(), 1);
        QCOMPARE(bare.value("sourceRecordFirst").toInt(), 1);
        QCOMPARE(bare.value("sourceRecordLast").toInt(), 1);
        QCOMPARE(bare.value("sourceRecordTotal").toInt(), 0);
        QCOMPARE(bare.value("color").toObject(), inputs.colorManagement);
        QCOMPARE(bare.value("scheduledAt").toString(), inputs.scheduledAt);
    }

    // The index is the position in the dialog's route box. Positions 0 and 1 share one route, and
    // -1, which Qt reports for a box without a selection, falls back to that route as well.
    void routes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("route");
        QTest::newRow("rip hotfolder") << 0 << "orvo-rip";
        QTest::newRow("rip package") << 1 << "orvo-rip";
        QTest::newRow("driver") << 2 << "official-driver";
        QTest::newRow("pdf") << 3 << "pdf-file";
        QTest::newRow("queue only") << 4 << "queue-only";
        QTest::newRow("no item") << -1 << "orvo-rip";
    }

    void routes()
    {
        QFETCH(int, index);
        QFETCH(QString, route);
        QCOMPARE(productionOutputRoute(index), route);
        // The missing selection is checked on the function alone; the remaining rows also go
        // through the box, so its order of items has to agree with the mapping.
        if (index < 0)
            return;
        // Through the dialog's box.
        QMainWindow window;
        auto session = openTicket(&window);
        session->dialog->routeBox->setCurrentIndex(index);
        QCOMPARE(session->dialog->outputRoute(), route);
    }

    void queueFileNames()
    {
        const QDateTime at(QDate(2026, 12, 15), QTime(17, 0), Qt::UTC);
        QCOMPARE(productionQueueFileName(at, "Shelf label", "automation-job"),
                 fixedTime() + "-Shelf-label.automation-job.json");
        // The local time is turned back into UTC, so the stamp stays the same on a machine in any
        // time zone. A run of characters outside the permitted set becomes one hyphen: the
        // accented first letter gives one, which follows the separator and makes two, and the
        // space and bracket before "v2" share one.
        QCOMPARE(productionQueueFileName(at.toLocalTime(), QString::fromUtf8("Étiquette (v2)"), "production-ticket"),
                 fixedTime() + "--tiquette-v2-.production-ticket.json");
        // A name of blanks would leave nothing between stamp and kind, so "label-job" stands in.
        QCOMPARE(productionQueueFileName(at, "  ", "automation-job"), fixedTime() + "-label-job.automation-job.json");
        QVERIFY(kQueuedName.match(productionQueueFileName(at, "Untitled3", "automation-job")).hasMatch());
    }

    void writerNeverReplaces()
    {
        const QString folder = mDir.filePath("incoming-a");
        const QDateTime at(QDate(2026, 12, 15), QTime(17, 0), Qt::UTC);
        const QJsonObject first{{"n", 1}};
        // The folder does not exist yet; the writer creates it. The returned path is what the
        // dialog later shows to the user.
        ProductionQueueWrite one = writeProductionQueueFile(first, "automation-job", "Shelf label", folder, at);
        QCOMPARE(one.outcome, ProductionQueueWrite::Written);
        QCOMPARE(one.path, folder + "/" + fixedTime() + "-Shelf-label.automation-job.json");
        // Instant, name and kind are the same as before, so the first choice of name is taken and
        // the number 1 is added. Both contents are read back below to show that the first file was
        // left alone.
        ProductionQueueWrite two = writeProductionQueueFile({{"n", 2}}, "automation-job", "Shelf label", folder, at);
        QCOMPARE(two.path, folder + "/" + fixedTime() + "-Shelf-label.automation-job-1.json");
        QVERIFY(kQueuedName.match(QFileInfo(two.path).fileName()).hasMatch());
        QCOMPARE(readJson(one.path), first);
        QCOMPARE(readJson(two.path), QJsonObject({{"n", 2}}));
        QVERIFY(QFile(one.path).open(QIODevice::ReadOnly));
        QVERIFY(QFile(two.path).size() > 0);
        // Indented, ending with a line feed; no hidden leftovers.
        QFile file(one.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{\n    \"n\": 1\n}\n"));
        QCOMPARE(allEntries(folder), visibleFiles(folder));

        // Another writer takes the free name between the test and the
        // rename: its file stays, ours moves on to the next free name.
        const QString racing = mDir.filePath("incoming-race");
        // Counts how often a name is asked for, so that the rival file appears once, right after
        // the first name was chosen.
        int asked = 0;
        QString chosen;
        // The first call picks "job.json", which the callback then fills with "theirs" before
        // returning it. The writer finds the name taken, does not replace the file and asks again;
        // now "job-1.json" is free. The callback is needed because the moment between choosing and
        // renaming cannot be reached from outside.
        const orvo::files::WriteResult raced = orvo::files::writeNewFile(
            [&] {
                const QString path = uniqueProductionPath(racing, "job.json");
                if (asked++ == 0)
                    writeText(path, "theirs");
                return path;
            },
            "ours", chosen);
        QCOMPARE(raced, orvo::files::WriteResult::Ok);
        QCOMPARE(chosen, racing + "/job-1.json");
        QFile theirs(racing + "/job.json");
        QVERIFY(theirs.open(QIODevice::ReadOnly));
        QCOMPARE(theirs.readAll(), QByteArray("theirs"));
        QCOMPARE(allEntries(racing), QStringList({"job-1.json", "job.json"}));
    }

    void writerFailures()
    {
        const QDateTime at(QDate(2026, 12, 15), QTime(17, 0), Qt::UTC);
        // A blank folder name is refused instead of being taken as the current folder. The path
        // comes back just as it was given, so that a message can show it.
        ProductionQueueWrite result = writeProductionQueueFile({}, "automation-job", "A", " ", at);
        QCOMPARE(result.outcome, ProductionQueueWrite::FolderFailed);
        QCOMPARE(result.path, QString(" "));
        const QString blocker = mDir.filePath("blocker");
        writeText(blocker, "x");
        // A folder cannot be made below a regular file, so this fails even for a user with full
        // rights, unlike a test built on file permissions.
        result = writeProductionQueueFile({}, "automation-job", "A", blocker + "/incoming", at);
        QCOMPARE(result.outcome, ProductionQueueWrite::FolderFailed);
        QCOMPARE(result.path, blocker + "/incoming");

        // The hidden file the bytes would go to is taken by a folder.
        const QString folder = mDir.filePath("incoming-b");
        const QString target = folder + "/" + fixedTime() + "-A.automation-job.json";
        // Creates the incoming folder as well, so the folder step succeeds and the failure comes
        // from writing the bytes.
        QVERIFY(QDir().mkpath(orvo::files::temporaryPathFor(target)));
        result = writeProductionQueueFile({{"n", 1}}, "automation-job", "A", folder, at);
        QCOMPARE(result.outcome, ProductionQueueWrite::WriteFailed);
        // The final name is reported, not the hidden temporary one that could not be opened.
        QCOMPARE(result.path, target);
        QVERIFY(visibleFiles(folder).isEmpty());
    }

    void queueRenderJobWithoutConfiguration()
    {
        saveDocument();
        QMainWindow window;
        RecordingPrompter prompter;
        auto session = openTicket(&window);
        ProductionTicketDialog *d = session->dialog.get();
        // Puts the real clock back, so the name cannot be predicted and is checked against the
        // pattern instead.
        d->setProductionStamp(ProductionStamp::system());
        const QString csv = mDir.filePath("ten.csv");
        writeText(csv, csvRecords(10));
        d->dataFileEdit->setText(csv);
        d->firstRecordBox->setValue(3);
        d->lastRecordBox->setValue(5);
        d->button("Queue Render Job")->click();
        // The one box is the confirmation. No question comes before it, because the label is
        // saved, nothing blocks the run, and 3 x 500 = 1500 labels stay below the 5000 limit.
        QCOMPARE(prompter.calls.size(), 1);
        const QStringList files = visibleFiles(incomingFolder());
        QCOMPARE(files.size(), 1);
        QVERIFY2(kQueuedName.match(files.first()).hasMatch(), qPrintable(files.first()));
        QVERIFY(files.first().contains("-Shelf-label.automation-job"));
        const QString path = incomingFolder() + "/" + files.first();
        QCOMPARE(prompter.calls.first().title, QString("Production Job Ticket"));
        QCOMPARE(prompter.calls.first().text, QString("Render job queued in:\n%1").arg(path));
        QCOMPARE(window.statusBar()->currentMessage(), QString("Render job queued"));
        QCOMPARE(jq(path, "[.recordLast,.sourceRecordFirst,.sourceRecordLast,.sourceRecordTotal,.estimatedLabelCount,"
                          ".data[0].name,.template]"),
                 QStringLiteral(R"([3,3,5,10,1500,"Item 3","%1"])").arg(mDocument->fileName()).toUtf8());

        // The ticket asks nothing, even when the run is blocked.
        d->requireProofCheck->setChecked(true);
        // A ticket documents the state of the run, so the missing proof that would stop a render
        // job ends up in its readiness status as "blocked".
        d->button("Queue Ticket")->click();
        QCOMPARE(prompter.calls.size(), 2);
        // The render job queued above lies in the same folder, hence the filter.
        const QStringList tickets = visibleFiles(incomingFolder()).filter(".production-ticket");
        QCOMPARE(tickets.size(), 1);
        const QString ticket = incomingFolder() + "/" + tickets.first();
        QCOMPARE(prompter.calls.last().text, QString("Production ticket queued in:\n%1").arg(ticket));
        QCOMPARE(window.statusBar()->currentMessage(), QString("Production ticket queued"));
        QCOMPARE(jq(ticket, "[.format,.readiness.status]"), QByteArray(R"(["ORVO_PRODUCTION_TICKET","blocked"])"));
    }

    void sameSecondGetsNextNumber()
    {
        saveDocument();
        QMainWindow window;
        RecordingPrompter prompter;
        auto session = openTicket(&window);
        session->dialog->button("Queue Render Job")->click();
        session->dialog->button("Queue Render Job")->click();
        // The hyphen sorts before the dot, so the file written second comes first in the list.
        QCOMPARE(visibleFiles(incomingFolder()),
                 QStringList({fixedTime() + "-Shelf-label.automation-job-1.json",
                              fixedTime() + "-Shelf-label.automation-job.json"}));
        QCOMPARE(prompter.calls.last().text,
                 QString("Render job queued in:\n%1/%2-Shelf-label.automation-job-1.json")
                     .arg(incomingFolder(), fixedTime()));
        // Without a data file: one empty record.
        QCOMPARE(jq(incomingFolder() + "/" + fixedTime() + "-Shelf-label.automation-job.json", ".data"),
                 QByteArray("[{}]"));
    }

    // Goes through the checks in the order the dialog makes them: unsaved label, blocking issues,
    // size of the run. The prompter's calls add up over the whole test, so each expected count
    // includes the steps before it, and a box too many in one step shifts the later numbers.
    void refusalsWriteNothing()
    {
        QMainWindow window;
        RecordingPrompter prompter;
        auto session = openTicket(&window);
        ProductionTicketDialog *d = session->dialog.get();
        const QString title = "Production Job Ticket";

        // Modified: the save question, answered Cancel.
        saveDocument();
        mDocument->setModified();
        // Answers are set before the click, because the box is opened and answered inside it.
        prompter.answerButton(QMessageBox::Cancel);
        d->button("Queue Render Job")->click();
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.last().text,
                 QString("The label must be saved before queuing a render job. Save it now?"));
        QCOMPARE(prompter.calls.last().buttons, QMessageBox::Save | QMessageBox::Cancel);

        // Save chosen, but the save was cancelled.
        int saves = 0;
        // A save that merely counts leaves the label modified, just like a cancelled one. The
        // callback returns nothing, so the dialog has to look at the document afterwards to learn
        // whether it was saved.
        d->setSaveDocument([&saves] { ++saves; });
        prompter.answerButton(QMessageBox::Save);
        d->button("Queue Render Job")->click();
        QCOMPARE(saves, 1);
        // Two boxes were added to the first one: the save question and the warning that follows
        // it.
        QCOMPARE(prompter.calls.size(), 3);
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.last().title, title);
        QCOMPARE(prompter.calls.last().text,
                 QString("Render job was not queued because the label is still unsaved or modified."));

        // Blocking issues: each on its own line; the status label follows.
        mDocument->clearModified();
        d->dataFileEdit->setText(mDir.filePath("gone.csv"));
        d->requireProofCheck->setChecked(true);
        // Set after the fields were changed, so the text can only be replaced by the click itself.
        d->readinessLabel->setText("stale");
        d->button("Queue Render Job")->click();
        QCOMPARE(prompter.calls.size(), 4);
        QCOMPARE(prompter.calls.last().text,
                 QString("Render job was not queued:\nApproved BAT proof is required before queueing production.\n"
                         "The selected data file was not found."));
        QVERIFY(d->readinessLabel->text().startsWith("Needs attention before Queue Render Job: "));
        // The dialog has to be on screen for the row checks below: isVisible() is false for a
        // child of a hidden window, so they would pass without proving anything.
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY(d->grab().save(QStringLiteral(ORVO_BINARY_DIR "/production-ticket-refused.png")));
        // Rows that do not apply to this printer are gone with their captions.
        auto *form = d->findChild<QFormLayout *>();
        QVERIFY(form && !form->labelForField(d->sheetFeedField)->isVisible());
        QVERIFY(!form->labelForField(d->okiMediaField)->isVisible());
        d->hide();

        // 11 records at 500: the question, answered No by default.
        d->requireProofCheck->setChecked(false);
        const QString eleven = mDir.filePath("eleven.csv");
        writeText(eleven, csvRecords(11));
        d->dataFileEdit->setText(eleven);
        // 11 x 500 = 5500, the smallest number of whole records that goes over 5000 at this
        // quantity.
        QCOMPARE(d->estimatedLabelCount(), qint64(5500));
        d->button("Queue Render Job")->click();
        QCOMPARE(prompter.calls.size(), 5);
        QCOMPARE(prompter.calls.last().text,
                 QString("This job is estimated at 5500 labels, above the 5000-label short-run target. Queue it "
                         "anyway?"));
        QCOMPARE(prompter.calls.last().buttons, QMessageBox::Yes | QMessageBox::No);
        // The folder may or may not have been made by now; what counts is that none of the
        // refusals above left a file in it.
        QVERIFY(!QFileInfo::exists(incomingFolder()) || visibleFiles(incomingFolder()).isEmpty());

        // 10 records at 500 (5000 labels) asks nothing; a save that works
        // lets the job go on.
        const QString ten = mDir.filePath("ten.csv");
        writeText(ten, csvRecords(10));
        d->dataFileEdit->setText(ten);
        mDocument->setModified();
        // This callback really writes the file and clears the modified flag, so the dialog carries
        // on after the question instead of warning.
        d->setSaveDocument([this] { saveDocument(); });
        prompter.answerButton(QMessageBox::Save);
        d->button("Queue Render Job")->click();
        // The save question and the confirmation bring the count from 5 to 7. Exactly 5000 labels
        // is still within the limit.
        QCOMPARE(prompter.calls.size(), 7);
        QVERIFY(prompter.calls.last().text.startsWith("Render job queued in:\n"));
        QCOMPARE(visibleFiles(incomingFolder()).size(), 1);

        // Yes to the large-run question queues it.
        d->dataFileEdit->setText(eleven);
        prompter.answerButton(QMessageBox::Yes);
        d->button("Queue Render Job")->click();
        // The clock is frozen, so this second job gets a numbered name beside the first one.
        QCOMPARE(visibleFiles(incomingFolder()).size(), 2);
    }

    // The Tools command of a real main window: the save question runs the
    // window's File > Save, which asks for a name, then the job is queued.
    void throughMainWindowSave()
    {
        MainWindow window;
        showOneUpLabel(&window);
        RecordingPrompter prompter;
        const QString saved = mDir.filePath("Window label.orvo");
        bool driven = false;
        // The prompter hands over each dialog in place of running it, and the returned number
        // serves as its result. Dialogs other than the ticket are turned away.
        prompter.answerDialog([&](QDialog *dialog) {
            auto *d = qobject_cast<ProductionTicketDialog *>(dialog);
            if (!d)
                return int(QDialog::Rejected);
            d->requireProofCheck->setChecked(false);
            // Two answers are needed for one click: Save for the question, then a path for the
            // file dialog, which the window opens because the label has no name yet.
            prompter.answerButton(QMessageBox::Save);
            prompter.answerPath(saved);
            d->button("Queue Render Job")->click();
            driven = true;
            return int(QDialog::Accepted);
        });
        window.toolsProductionJobTicket();
        // Without this a ticket that was never opened would show up merely as a missing file
        // further down.
        QVERIFY(driven);
        QVERIFY(QFileInfo(saved).isFile());
        // The model holds the canonical path, which can differ from the path of the temporary
        // folder where that is reached through a symbolic link.
        QCOMPARE(window.model()->fileName(), QFileInfo(saved).canonicalFilePath());
        const QStringList files = visibleFiles(incomingFolder());
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().contains("-Window-label.automation-job"));
        QCOMPARE(prompter.calls.last().text, QString("Render job queued in:\n%1/%2").arg(incomingFolder(), files.first()));
        QCOMPARE(jq(incomingFolder() + "/" + files.first(), ".template"),
                 ("\"" + QFileInfo(saved).canonicalFilePath() + "\"").toUtf8());
    }

    // The ticket's Separations Preview... opens the preview of the window the
    // ticket runs over, as the window's own Tools command does.
    void separationsPreviewThroughMainWindow()
    {
        MainWindow window;
        showOneUpLabel(&window);
        RecordingPrompter prompter;
        bool clicked = false;
        prompter.answerDialog([&](QDialog *dialog) {
            auto *d = qobject_cast<ProductionTicketDialog *>(dialog);
            if (!d)
                return int(QDialog::Rejected);
            // The preview opens inside this click and comes back to the same callback, where the
            // cast fails and it is rejected. That is why two dialogs are recorded, the ticket
            // first.
            d->button("Separations Preview...")->click();
            clicked = true;
            return int(QDialog::Accepted);
        });
        window.toolsProductionJobTicket();
        QVERIFY(clicked);
        const QList<PromptCall> dialogs = prompter.callsOf("exec");
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(0).dialogClass, QString("vestra::ProductionTicketDialog"));
        QCOMPARE(dialogs.at(1).dialogClass, QString("vestra::SeparationPreviewDialog"));
    }

    void configuredFolders()
    {
        saveDocument();
        QMainWindow window;
        RecordingPrompter prompter;
        auto session = openTicket(&window);
        // The session stays open while this file is rewritten below, so the changing results show
        // that the configuration is read at each click.
        const QString config = hotfolderConfigFilePath(defaultServerWorkspace());

        // An empty incoming folder refuses, naming the folder as read.
        writeText(config, R"({"automation":{"incoming":""}})");
        session->dialog->button("Queue Render Job")->click();
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        // The message ends after the line break because the configured name is empty. An empty
        // entry is not replaced by the default folder, which the check for its absence confirms.
        QCOMPARE(prompter.calls.last().text, QString("Could not prepare automation incoming folder:\n"));
        session->dialog->button("Queue Ticket")->click();
        QCOMPARE(prompter.calls.last().text, QString("Could not prepare automation incoming folder:\n"));
        QVERIFY(!QFileInfo::exists(incomingFolder()));

        // Another workspace without an automation block.
        const QString other = mDir.filePath("other-workspace");
        writeText(config, QJsonDocument(QJsonObject{{"workspacePath", other}}).toJson());
        session->dialog->button("Queue Ticket")->click();
        // With a workspace but no incoming folder given, the usual "automation/incoming" is taken
        // below that workspace. The name has no number, as this folder was empty.
        QCOMPARE(visibleFiles(other + "/automation/incoming"),
                 QStringList{fixedTime() + "-Shelf-label.production-ticket.json"});

        // Not an object: the defaults.
        writeText(config, "[1,2]");
        session->dialog->button("Queue Ticket")->click();
        QCOMPARE(visibleFiles(incomingFolder()), QStringList{fixedTime() + "-Shelf-label.production-ticket.json"});

        // The file cannot be written: the path is named and nothing new shows.
        const QString next = incomingFolder() + "/" + fixedTime() + "-Shelf-label.production-ticket-1.json";
        // The unnumbered ticket exists, so the next one would get the number 1. A folder on its
        // temporary path makes the write fail while the name itself is still free.
        QVERIFY(QDir().mkpath(orvo::files::temporaryPathFor(next)));
        const qsizetype calls = prompter.calls.size();
        session->dialog->button("Queue Ticket")->click();
        QCOMPARE(prompter.calls.size(), calls + 1);
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.last().title, QString("Production Job Ticket"));
        QCOMPARE(prompter.calls.last().text, "Could not queue file:\n" + next);
        // The hidden folder is not listed, so the earlier ticket is the sole entry.
        QCOMPARE(visibleFiles(incomingFolder()), QStringList{fixedTime() + "-Shelf-label.production-ticket.json"});
    }
};

// A class with Q_OBJECT that is declared in a source file needs its moc output included in that
// file, after the class definition.
ORVO_TEST_MAIN(TstProductionQueueing)
#include "tst_production_queueing.moc"
