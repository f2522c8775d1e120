// The print backend manager, the toolkit backend's refusals and the file
// spool backend.

#include "batch/FilePrintBackend.h"
#include "batch/PrintBackend.h"
#include "batch/tests/BatchTestSupport.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::print;
using namespace orvo::test;

namespace {

// Checks how print jobs are routed to a backend, refused, or spooled to disk as a payload with a
// JSON description beside it. The ownership case fills the manager with fakes whose destructions
// are counted here, which makes it visible who holds a backend. The spooling cases go through a
// subclass that steps in between the finished copy and the writing of its description. The cases
// share one temporary folder, filled by initTestCase, and keep apart by using different spool
// names in it. The names "spool" and "s1" must stay uncreated, since cases assert that they do not
// exist.
int gDestroyed = 0;

// Derives its printer id and job id from its own id, so a result shows which backend served the
// call: "b" lists "b-printer" and answers a print with job id "b".
class FakeBackend : public IPrintBackend
{
public:
    explicit FakeBackend(const QString &id) : mId(id) {}
    // Also counts a backend that the manager turns down, so a case must reset the counter before
    // it relies on a number.
    ~FakeBackend() override { ++gDestroyed; }
    QString backendId() const override { return mId; }
    QString backendName() const override { return "Fake " + mId; }
    QList<PrinterInfo> listPrinters() const override
    {
        PrinterInfo info;
        info.id = mId + "-printer";
        return {info};
    }
    // Another backend's printer id is Unavailable here, so a job routed to the wrong fake does not
    // find its printer.
    int printerState(const QString &printerId) const override { return printerId == mId + "-printer" ? Busy : Unavailable; }
    bool printFile(const QString &, const QString &, const PrintSettings &, PrintResult &result) override
    {
        result.ok = true;
        result.jobId = mId;
        return true;
    }

private:
    QString mId;
};

// Checks, while the description is written, that the payload is already
// complete under its final name; can make the description fail.
class WatchedFileBackend : public FilePrintBackend
{
public:
    using FilePrintBackend::FilePrintBackend;
    // What takes the description's name first: nothing, a folder, or a
    // link to this file.
    QString takeDescription;
    // Read only for "link". It should name an existing file outside the spool folder, so that a
    // write through the link shows up as changed content and the file stays out of the spool
    // listing.
    QString linkTarget;
    // Mutable because writeJobMetadata is const. Each print overwrites it, so read it before the
    // next one.
    mutable bool payloadReadyFirst = false;

    bool writeJobMetadata(const QString &descriptionPath, const QString &printerId, const QString &sourcePath,
                          const PrintSettings &settings, const PrintResult &result) const override
    {
        const QString payload = result.outputPath;
        // Three conditions in one flag: the payload has the full size of the source (1234 bytes
        // for job.pdf), its ".tmp" name is gone, and the description is named after the payload.
        payloadReadyFirst = QFileInfo(payload).size() == QFileInfo(sourcePath).size()
                            && !QFileInfo::exists(payload + ".tmp") && descriptionPath == payload + ".job.json";
        // The name contains a job id generated during printFile, so a test cannot take it
        // beforehand. This is the point where it is known and the base class has not yet written
        // to it.
        if (takeDescription == "folder")
            QDir().mkpath(descriptionPath);
        else if (takeDescription == "link")
            QFile::link(linkTarget, descriptionPath);
        return FilePrintBackend::writeJobMetadata(descriptionPath, printerId, sourcePath, settings, result);
    }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row of its matching _data slot.
class TestPrintBackends : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Only builds the name and creates nothing, so it also serves for paths that must not exist.
    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    // If this fails, Qt Test runs none of the cases. spoolFile depends on both files: it compares
    // the size 1234 again, and the missing suffix of "plain" leads to the ".print" ending.
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(writeFile(path("job.pdf"), QByteArray(1234, 'x')));
        QVERIFY(writeFile(path("plain"), "data"));
    }

    // Builds the manager twice. Without a spool folder it holds the toolkit backend alone; with
    // one, the file backend comes second and the default stays with the first.
    void managerRouting()
    {
        PrintBackendManager manager = createPrintBackendManager(QString());
        QCOMPARE(manager.backendIds(), QStringList{"com.orvo.print.qt"});
        QCOMPARE(manager.defaultBackendId(), QString("com.orvo.print.qt"));

        PrintResult result;
        // A refused print must clear what an earlier job left in the result, or a caller could
        // take the old id for that of a new job.
        result.jobId = "stale";
        QVERIFY(!manager.printFile("com.orvo.print.file", "file-spool", path("job.pdf"), PrintSettings(), result));
        QCOMPARE(result.errors, QStringList{"Print backend is not configured."});
        QVERIFY(result.jobId.isEmpty());

        // An empty id routes to the default; the toolkit backend has no "file-spool".
        QVERIFY(!manager.printFile(QString(), "file-spool", path("job.pdf"), PrintSettings(), result));
        QCOMPARE(result.errors, QStringList{"Printer is not available on the selected backend."});
        QCOMPARE(result.details.value("backendId").toString(), QString("com.orvo.print.qt"));
        QCOMPARE(result.details.value("printerId").toString(), QString("file-spool"));

        manager = createPrintBackendManager(path("spool"));
        QCOMPARE(manager.backendIds(), QStringList({"com.orvo.print.qt", "com.orvo.print.file"}));
        QCOMPARE(manager.defaultBackendId(), QString("com.orvo.print.qt"));
        // An unknown id never falls back to the default.
        QVERIFY(!manager.selectedBackend("com.orvo.print.other"));
        QVERIFY(!manager.printFile("com.orvo.print.other", "file-spool", path("job.pdf"), PrintSettings(), result));
        QCOMPARE(result.errors, QStringList{"Print backend is not configured."});
        // Neither configuring the file backend nor a refused job may create the spool folder.
        QVERIFY(!QFileInfo::exists(path("spool")));
        QVERIFY(!manager.setDefaultBackend("com.orvo.print.other"));
        // An empty id follows the current default, so after this change it leads to the file
        // backend instead of the toolkit one.
        QVERIFY(manager.setDefaultBackend("com.orvo.print.file"));
        QCOMPARE(manager.selectedBackend(QString())->backendId(), QString("com.orvo.print.file"));
    }

    // The manager takes each backend over by unique_ptr and destroys at once what it turns down.
    // Of the four fakes, the second "a" and the one with the empty id go when they are added, and
    // "a" and "b" at the end of the inner scope, which gives 4.
    void managerOwnership()
    {
        gDestroyed = 0;
        {
            PrintBackendManager manager;
            // A null pointer is ignored: the default still falls to "a", and the list of ids shows
            // no gap.
            manager.addBackend(nullptr);
            manager.addBackend(std::make_unique<FakeBackend>("a"));
            QCOMPARE(manager.defaultBackendId(), QString("a"));
            manager.addBackend(std::make_unique<FakeBackend>("a"));
            QCOMPARE(gDestroyed, 1); // the newcomer
            manager.addBackend(std::make_unique<FakeBackend>(""));
            QCOMPARE(gDestroyed, 2);
            manager.addBackend(std::make_unique<FakeBackend>("b"));
            QCOMPARE(manager.backendIds(), QStringList({"a", "b"}));
            QCOMPARE(manager.backend("a")->backendName(), QString("Fake a"));
            // Backend ids are matched with regard to case.
            QVERIFY(!manager.backend("A"));

            QCOMPARE(manager.listPrinters("b").size(), 1);
            QCOMPARE(manager.listPrinters("b").first().id, QString("b-printer"));
            // Listing treats an unknown id differently from printing: it returns the printers of
            // both backends, one each, where printFile would refuse.
            QCOMPARE(manager.listPrinters("zzz").size(), 2);

            // A busy printer passes the availability test.
            PrintResult result;
            QVERIFY(manager.printFile("b", "b-printer", path("job.pdf"), PrintSettings(), result));
            QCOMPARE(result.jobId, QString("b"));

            // Both managers leave the scope together. The final count of 4 shows that the move
            // handed "a" and "b" on without destroying either early or twice.
            PrintBackendManager moved = std::move(manager);
            QCOMPARE(moved.backendIds(), QStringList({"a", "b"}));
        }
        QCOMPARE(gDestroyed, 4);
    }

    // Needs no installed printer, because an empty and an unknown printer id are both refused,
    // each with its own message.
    void qtBackendRefusesFiles()
    {
        QtPrintBackend backend;
        QCOMPARE(backend.backendName(), QString("Qt Native Print Backend"));
        PrintResult result;
        QVERIFY(!backend.printFile(QString(), path("job.pdf"), PrintSettings(), result));
        QCOMPARE(result.errors, QStringList{"Qt print backend printer id is required."});
        QVERIFY(!backend.printFile("orvo-no-such-printer", path("job.pdf"), PrintSettings(), result));
        QCOMPARE(result.errors, QStringList{"Printer is not available on the Qt print backend."});
        QCOMPARE(result.details.value("printerId").toString(), QString("orvo-no-such-printer"));
        QCOMPARE(QtPrintBackend::printerStateFromQt(QPrinter::Idle), int(Idle));
        QCOMPARE(QtPrintBackend::printerStateFromQt(QPrinter::Active), int(Busy));
        // Aborted and Error fold into one state, so the state alone does not tell them apart.
        QCOMPARE(QtPrintBackend::printerStateFromQt(QPrinter::Aborted), int(Error));
        QCOMPARE(QtPrintBackend::printerStateFromQt(QPrinter::Error), int(Error));
    }

    // The rows fix the rules by example: letters are lowered, spaces and slashes become hyphens,
    // hyphens at the ends are dropped, and an empty remainder becomes "unknown". "--A/B--" thus
    // ends as "a-b", while the double hyphen inside "a--b.c_d" stays.
    void safeFileComponent_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spaces") << "File Spool" << "file-spool";
        QTest::newRow("slashes") << "--A/B--" << "a-b";
        QTest::newRow("stars") << "***" << "unknown";
        QTest::newRow("kept runs and dots") << "a--b.c_d" << "a--b.c_d";
        // Dots survive, so it is the replaced slashes that keep the result a single name instead
        // of a path leading upwards.
        QTest::newRow("path") << "../../etc" << "..-..-etc";
        QTest::newRow("empty") << "" << "unknown";
    }

    void safeFileComponent()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(FilePrintBackend::safeFileComponent(input), expected);
    }

    // The state follows from the printer id and the configured folder name: a set folder gives
    // Idle although no job has created it, an empty one NotConfigured. The printer is listed in
    // both cases.
    void filePrinter()
    {
        FilePrintBackend configured(path("spool"));
        QCOMPARE(configured.printerState("file-spool"), int(Idle));
        QCOMPARE(configured.printerState("File-Spool"), int(Unavailable));
        const QList<PrinterInfo> printers = configured.listPrinters();
        QCOMPARE(printers.size(), 1);
        QCOMPARE(printers.first().name, QString("File Spool"));
        QCOMPARE(printers.first().kind, QString("orvo-file-spool"));
        QCOMPARE(printers.first().attributes.value("spoolDirectory").toString(), path("spool"));
        // The braces make this an object; with parentheses around QString() the line would declare
        // a function.
        FilePrintBackend empty{QString()};
        QCOMPARE(empty.printerState("file-spool"), int(NotConfigured));
        QCOMPARE(empty.listPrinters().first().state, int(NotConfigured));
    }

    // Each row spoils one input and leaves the others valid, so the message tells which check
    // refused the job. The last row uses the regular file job.pdf as its spool folder and prints
    // "plain".
    void fileRefusals_data()
    {
        QTest::addColumn<QString>("spool");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("message");
        QTest::newRow("printer") << path("s1") << "spool" << path("job.pdf") << 1 << "Unknown file print backend printer.";
        QTest::newRow("no path") << path("s1") << "file-spool" << "" << 1 << "Print file path is required.";
        QTest::newRow("no file") << path("s1") << "file-spool" << path("nope.pdf") << 1 << "Print file does not exist.";
        QTest::newRow("copies") << path("s1") << "file-spool" << path("job.pdf") << 0 << "Print copies must be at least 1.";
        QTest::newRow("no folder") << "" << "file-spool" << path("job.pdf") << 1 << "File print spool directory is required.";
        QTest::newRow("folder is a file") << path("job.pdf") << "file-spool" << path("plain") << 1
                                          << "Could not create file print spool directory. '" + path("job.pdf")
                + "': Not a directory.";
    }

    void fileRefusals()
    {
        QFETCH(QString, spool);
        QFETCH(QString, printer);
        QFETCH(QString, file);
        QFETCH(int, copies);
        QFETCH(QString, message);
        FilePrintBackend backend(spool);
        PrintSettings settings;
        settings.copies = copies;
        PrintResult result;
        QVERIFY(!backend.printFile(printer, file, settings, result));
        // Joining lets a row state its expectation as one string, however many entries the backend
        // reports.
        QCOMPARE(result.errors.join(QLatin1Char(' ')), message);
        QVERIFY(!result.ok);
        QVERIFY(!QFileInfo::exists(path("s1"))); // nothing created
    }

    // None of the three levels of this spool path exists yet, so a successful print also shows
    // that missing parent folders are created.
    void spoolFile()
    {
        const QString spool = path("deep/er/spool");
        WatchedFileBackend backend(spool);
        PrintSettings settings;
        settings.copies = 3;
        settings.dpi = 300;
        settings.colorMode = "cmyk";
        settings.options.insert("list", QStringList{"a", "b"});
        settings.options.insert("n", 5);
        PrintResult result;
        QVERIFY(backend.printFile("file-spool", path("job.pdf"), settings, result));
        QVERIFY(backend.payloadReadyFirst);
        QVERIFY(result.ok);
        QVERIFY(result.errors.isEmpty());

        // Sorting by name puts the payload first, because its name is the beginning of the
        // description's name. The checks on files.at(0) and files.at(1) rely on that.
        const QStringList files = QDir(spool).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2); // one payload, copied once; no .tmp left
        QCOMPARE(QDir(spool).filePath(files.at(0)), result.outputPath);
        QCOMPARE(files.at(1), files.at(0) + ".job.json");
        QCOMPARE(result.jobId + ".pdf", files.at(0));
        // The id is a stamp of eight digits, T, nine digits and Z, then the printer id, then 36
        // characters, the length of a UUID without braces.
        QVERIFY(QRegularExpression("^\\d{8}T\\d{9}Z-file-spool-[0-9a-f-]{36}$").match(result.jobId).hasMatch());
        QCOMPARE(result.details.value("payloadSizeBytes").toLongLong(), qint64(1234));
        QCOMPARE(result.details.value("copies").toInt(), 3);
        QCOMPARE(result.details.value("jobMetadataPath").toString(), result.outputPath + ".job.json");

        const QJsonObject job = QJsonDocument::fromJson(readFile(result.outputPath + ".job.json")).object();
        // A missing key would read as an empty string too, so the mediaId check below proves
        // little without this count. A key added to the description must be counted here.
        QCOMPARE(job.size(), 16);
        QCOMPARE(job.value("backendId").toString(), QString("com.orvo.print.file"));
        QCOMPARE(job.value("format").toString(), QString("ORVO_FILE_PRINT_JOB"));
        QCOMPARE(job.value("schemaVersion").toString(), QString("1.0"));
        QCOMPARE(job.value("copies").toInt(), 3);
        QCOMPARE(job.value("dpi").toInt(), 300);
        QCOMPARE(job.value("colorMode").toString(), QString("cmyk"));
        QCOMPARE(job.value("mediaId").toString(), QString());
        QCOMPARE(job.value("jobId").toString(), result.jobId);
        QCOMPARE(job.value("outputPath").toString(), result.outputPath);
        QCOMPARE(job.value("payloadPath").toString(), result.outputPath);
        QCOMPARE(job.value("payloadFileName").toString(), files.at(0));
        QCOMPARE(job.value("payloadReady").toBool(), true);
        QCOMPARE(job.value("payloadSizeBytes").toInteger(), qint64(1234));
        QCOMPARE(job.value("printerId").toString(), QString("file-spool"));
        QCOMPARE(job.value("sourcePath").toString(), path("job.pdf"));
        // A string list has to arrive as a JSON array and an integer as a number, not as text.
        QCOMPARE(job.value("options").toObject(), QJsonObject({{"list", QJsonArray{"a", "b"}}, {"n", 5}}));

        // Without a suffix the payload ends in ".print"; every call makes a new pair.
        QVERIFY(backend.printFile("file-spool", path("plain"), PrintSettings(), result));
        QVERIFY(result.outputPath.endsWith(".print"));
        QCOMPARE(QDir(spool).entryList(QDir::Files).size(), 4);
    }

    // The description's name taken by something else: refused and named,
    // never written through; the payload goes, a planted link too, and what
    // the link names is untouched.
    void failedDescriptionRemovesPayload_data()
    {
        QTest::addColumn<QString>("take");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link") << "link";
    }

    void failedDescriptionRemovesPayload()
    {
        QFETCH(QString, take);
        const QString spool = path("failing-" + take);
        const QString victim = path("victim-" + take);
        QVERIFY(writeFile(victim, "keep me"));
        WatchedFileBackend backend(spool);
        backend.takeDescription = take;
        backend.linkTarget = victim;
        PrintResult result;
        QVERIFY(!backend.printFile("file-spool", path("job.pdf"), PrintSettings(), result));
        // The first entry names the failed step, the second the path and the cause. The generated
        // job id inside that path is not known here, so only the start and the end of the text are
        // compared.
        QCOMPARE(result.errors.size(), 2);
        QCOMPARE(result.errors.at(0), QString("Could not write file print spool job metadata."));
        QVERIFY2(result.errors.at(1).endsWith(".pdf.job.json' was taken by something else; nothing is written, "
                                              "read or renamed through it."),
                 qPrintable(result.errors.at(1)));
        QVERIFY(result.errors.at(1).startsWith("'" + spool + "/"));
        QVERIFY(!result.ok);
        // These fields are emptied so that a caller cannot follow them to a payload that has been
        // removed.
        QVERIFY(result.jobId.isEmpty());
        QVERIFY(result.outputPath.isEmpty());
        QVERIFY(result.details.isEmpty());
        // The filter leaves folders out, so the planted folder does not count, while hidden files
        // and dangling links would still be listed.
        QCOMPARE(QDir(spool).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList());
        QCOMPARE(readFile(victim), QByteArray("keep me"));
    }
};

ORVO_TEST_MAIN(TestPrintBackends)
#include "tst_print_backends.moc"
