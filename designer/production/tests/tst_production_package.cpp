// The production package and the ticket's single-file saves as plain
// functions over fixture documents, checked with jq and sha256sum.

#include "PackageTestSupport.h"
#include "production/ProductionNaming.h"
#include "production/ProductionPackage.h"
#include "production/ProductionSnapshot.h"
#include "production/TicketExports.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace vestra;
using namespace packagetest;

namespace {

const QDateTime kNow(QDate(2026, 3, 5), QTime(14, 7, 9, 123), Qt::UTC);

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The only folder inside `parent`, the package being written.
QString onlyFolder(const QString &parent)
{
    const QStringList entries = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return entries.size() == 1 ? QDir(parent).filePath(entries.first()) : QString();
}

} // namespace

class TstProductionPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString mDocument;
    QString mData;
    int mTickets = 0;

    // A saved label.vestra with orders.csv, as the ticket dialog would hand them.
    ProductionPackageInputs inputs()
    {
        ProductionPackageInputs in;
        in.baseName = "label";
        in.documentName = "label";
        in.documentPath = " " + mDocument + " ";
        in.dataPath = mData + "  ";
        in.dataSample = "\n  Record 1: Item 1, C1\n";
        in.quantity = 3;
        in.selectedRecordCount = 2;
        in.estimatedLabelCount = 6;
        in.targetPrinter = "OKI Pro1050";
        in.route = "Official printer driver";
        in.operatorName = "  pat ";
        in.media = "Gloss PP 76x51";
        in.mediaProfile = QJsonObject{{"id", "gloss-pp"}, {"name", "Gloss PP 76x51"}};
        in.color = QJsonObject{{"engine", "Fallback RGB to CMYK"}};
        in.printer = PackagePrinterProfile{"oki-pro1050-default", "CMYK+W", 1200, true};
        in.blocked = [] { return false; };
        in.ticket = [this] {
            return QJsonObject{{"format", "ORVO_PRODUCTION_TICKET"}, {"jobId", QString("job-%1").arg(++mTickets)}};
        };
        in.readinessReport = [] { return QString("Production readiness: ready\n- Data file: 2 records"); };
        in.preflight = [] { return QJsonObject{{"status", "pass"}, {"checks", QJsonArray{"a", "b"}}}; };
        VersionSnapshotInputs snapshotInputs;
        snapshotInputs.documentName = in.documentName;
        snapshotInputs.documentPath = in.documentPath;
        snapshotInputs.dataPath = in.dataPath;
        snapshotInputs.selectedRecordCount = 2;
        snapshotInputs.estimatedLabelCount = 6;
        in.snapshot = [snapshotInputs](const QString &packageId, const QString &jobId, const QString &createdAt,
                                       const QString &documentCopy, const QString &dataCopy, const QString &folder) {
            return productionVersionSnapshot(snapshotInputs, packageId, jobId, createdAt, documentCopy, dataCopy,
                                             folder);
        };
        return in;
    }

    QString chosenFolder(const QString &name)
    {
        const QString path = mDir.filePath(name);
        QDir(path).removeRecursively();
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        mDocument = mDir.filePath("label.vestra");
        writeFile(mDocument, "<?xml version=\"1.0\"?>\n<label/>\n");
        mData = mDir.filePath("orders.csv");
        writeFile(mData, "name,code\nItem 1,C1\nItem 2,C2\n");
    }

    void completePackage()
    {
        const QString chosen = chosenFolder("out");
        const PackageWriteResult result = writeProductionPackage(chosen, inputs(), kNow);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.folder, chosen + "/label-production-package-20260305-140709");
        const QString m = result.folder + "/manifest.json";
        const QStringList files{"production-ticket.json", "readiness.txt",   "preflight.json",
                                "data-sample.txt",        "data-source.csv", "label-document.vestra",
                                "version-snapshot.json",  "README.txt"};
        QCOMPARE(result.files, files);
        QStringList onDisk = files;
        onDisk << "manifest.json";
        onDisk.sort();
        QCOMPARE(QDir(result.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), onDisk);

        // Written in that order, the manifest last.
        QDateTime previous;
        for (const QString &name : files + QStringList{"manifest.json"}) {
            const QDateTime written = QFileInfo(result.folder + "/" + name).lastModified();
            QVERIFY2(!previous.isValid() || previous <= written, qPrintable(name));
            previous = written;
        }

        QCOMPARE(jq(".files|join(\",\")", m, {"-r"}), files.join(','));
        QCOMPARE(jq(R"(.format,.files[-1],(.files|index("manifest.json")),.shortRunLimit)", m, {"-r"}),
                 QString("ORVO_PRODUCTION_PACKAGE\nREADME.txt\nnull\n5000"));
        const ToolRun check = runTool("bash", {"-c", "jq -r '.fileDetails[]|\"\\(.sha256)  \\(.name)\"' manifest.json "
                                                     "| sha256sum -c"},
                                      result.folder);
        QVERIFY2(check.exitCode == 0, check.out + check.err);
        QCOMPARE(QString::fromUtf8(check.out).count(": OK"), 8);
        QCOMPARE(jq("[.fileDetails[].sizeBytes]|add", m).toLongLong(),
                 runTool("bash", {"-c", "cat " + files.join(' ') + " | wc -c"}, result.folder).out.trimmed().toLongLong());
        QCOMPARE(runTool("jq", {"-S", ".versionSnapshot", m}).out, runTool("jq", {"-S", ".", result.folder + "/version-snapshot.json"}).out);
        for (const QString &json : {m, result.folder + "/preflight.json", result.folder + "/production-ticket.json",
                                    result.folder + "/version-snapshot.json"})
            QCOMPARE(runTool("jq", {"-e", "keys_unsorted==keys", json}).exitCode, 0);

        QCOMPARE(jq(".jobId", m, {"-r"}), QString("job-%1").arg(mTickets));
        QCOMPARE(jq(".jobId", result.folder + "/production-ticket.json", {"-r"}), QString("job-%1").arg(mTickets));
        QCOMPARE(jq(".versionSnapshot.jobId", m, {"-r"}), QString("job-%1").arg(mTickets));
        QCOMPARE(jq(".versionSnapshot.packageId==.packageId", m), QString("true"));
        QCOMPARE(jq(".createdAt", m, {"-r"}), QString("2026-03-05T14:07:09.123Z"));
        QCOMPARE(jq(".versionSnapshot.createdAt", m, {"-r"}), QString("2026-03-05T14:07:09.123Z"));
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(jq(".packageId", m, {"-r"}))
                    .hasMatch());
        QCOMPARE(jq(".versionSnapshot.dataSha256==.versionSnapshot.dataOriginalSha256", m), QString("true"));
        QCOMPARE(jq(".versionSnapshot.documentSha256", m, {"-r"}), sha256sum(mDocument));
        QCOMPARE(jq(".versionSnapshot.documentWasCopied", m), QString("true"));
        QCOMPARE(jq(".sourcePaths", m, {"-c"}),
                 QString(R"({"dataOriginalPath":"%1","dataPackageFile":"data-source.csv","documentOriginalPath":"%2","documentPackageFile":"label-document.vestra"})")
                     .arg(mData, mDocument));
        QCOMPARE(jq("[.operator,.route,.targetPrinter,.media,.readinessStatus,.scheduledAt,.document]|join(\"|\")", m, {"-r"}),
                 QString("pat|Official printer driver|OKI Pro1050|Gloss PP 76x51|queueable||label"));
        QCOMPARE(jq("[.quantity,.selectedRecordCount,.estimatedLabelCount,.printerDpi]|join(\",\")", m, {"-r"}),
                 QString("3,2,6,1200"));
        QCOMPARE(jq("[.printerProfileId,.printerColorMode,.printerWhiteChannel]|join(\",\")", m, {"-r"}),
                 QString("oki-pro1050-default,CMYK+W,true"));
        QCOMPARE(jq(".preflight.status,.mediaProfile.id,.color.engine,(has(\"sheetFeed\"))", m, {"-r"}),
                 QString("pass\ngloss-pp\nFallback RGB to CMYK\nfalse"));

        QCOMPARE(readAll(result.folder + "/data-source.csv"), readAll(mData));
        QCOMPARE(readAll(result.folder + "/label-document.vestra"), readAll(mDocument));
        QCOMPARE(readAll(result.folder + "/data-sample.txt"), QByteArray("Record 1: Item 1, C1\n"));
        QCOMPARE(readAll(result.folder + "/readiness.txt"),
                 QByteArray("Production readiness: ready\n- Data file: 2 records\n"));

        const QString readme = QString::fromUtf8(readAll(result.folder + "/README.txt"));
        QVERIFY(readme.endsWith("run.\n") && !readme.endsWith("\n\n"));
        const QStringList lines = readme.split('\n');
        QCOMPARE(runTool("head", {"-1", result.folder + "/README.txt"}).out, QByteArray("Quillmark production package\n"));
        QCOMPARE(lines.mid(2, 10),
                 QStringList({"Package ID: " + jq(".packageId", m, {"-r"}), QString("Ticket Job ID: job-%1").arg(mTickets),
                              "Created UTC: 2026-03-05T14:07:09.123Z", "Document: label",
                              "Target printer: OKI Pro1050", "Media: Gloss PP 76x51",
                              "Route: Official printer driver", "Estimated labels: 6 / 5000", "Readiness: queueable",
                              ""}));
        QCOMPARE(lines.mid(12, 10),
                 QStringList({"Included files:", "- production-ticket.json", "- readiness.txt", "- preflight.json",
                              "- data-sample.txt", "- data-source.csv", "- label-document.vestra",
                              "- version-snapshot.json", "- README.txt", ""}));
        QCOMPARE(lines.size(), 21 + 13 + 1); // the last is empty after the final line feed

        // The same second again: a free name beside the first.
        const PackageWriteResult second = writeProductionPackage(chosen, inputs(), kNow);
        QVERIFY(second.ok);
        QCOMPARE(second.folder, result.folder + "-1");
        QVERIFY(jq(".jobId", second.folder + "/manifest.json", {"-r"}) != jq(".jobId", m, {"-r"}));
    }

    void variants()
    {
        const QString chosen = chosenFolder("variants");
        ProductionPackageInputs in = inputs();
        in.documentModified = true;
        const QString bare = mDir.filePath("orders");
        writeFile(bare, "name\nA\n");
        in.dataPath = bare;
        in.dataSample = "  \n ";
        in.printer.reset();
        in.targetPrinter = "Other";
        in.scheduledAt = "2026-04-01T06:00:00.000Z";
        in.estimatedLabelCount = 6000;
        in.blocked = [] { return true; };
        in.sheetFeed = QJsonObject{{"feedSource", "tray1"}};
        in.color = QJsonObject();
        PackageWriteResult result = writeProductionPackage(chosen, in, kNow);
        QVERIFY2(result.ok, qPrintable(result.error));
        const QString m = result.folder + "/manifest.json";
        QCOMPARE(result.files, QStringList({"production-ticket.json", "readiness.txt", "preflight.json", "data-source",
                                            "version-snapshot.json", "README.txt"}));
        QCOMPARE(jq("[has(\"printerColorMode\",\"printerDpi\",\"printerProfileId\",\"printerWhiteChannel\",\"color\")]|any", m),
                 QString("false"));
        QCOMPARE(jq("has(\"sheetFeed\"),.readinessStatus,.scheduledAt,(.sourcePaths|has(\"documentPackageFile\")),.sourcePaths.dataPackageFile", m, {"-r"}),
                 QString("true\nblocked\n2026-04-01T06:00:00.000Z\nfalse\ndata-source"));
        QCOMPARE(jq(".versionSnapshot.documentWasCopied", m), QString("false"));
        const QString readme = QString::fromUtf8(readAll(result.folder + "/README.txt"));
        QVERIFY(readme.contains("Route: Official printer driver\nScheduled UTC: 2026-04-01T06:00:00.000Z\n"
                                "Estimated labels: 6000 / 5000\nReadiness: blocked\n"));
        QVERIFY(!readme.contains("- label-document.vestra"));

        // No data file chosen, or a folder: no copy, an empty original path.
        in.dataPath = " ";
        result = writeProductionPackage(chosenFolder("nodata"), in, kNow);
        QVERIFY(result.ok);
        QCOMPARE(jq(".sourcePaths.dataOriginalPath,(.sourcePaths|has(\"dataPackageFile\"))", result.folder + "/manifest.json",
                    {"-r"}),
                 QString("\nfalse"));
        in.dataPath = mDir.path();
        result = writeProductionPackage(chosenFolder("folderdata"), in, kNow);
        QVERIFY(result.ok);
        QVERIFY(!result.files.contains("data-source"));
        QCOMPARE(jq(".sourcePaths.dataOriginalPath", result.folder + "/manifest.json", {"-r"}), mDir.path());
    }

    void stopsAtTheFailingStep()
    {
        // A chosen folder that cannot hold folders: nothing is written.
        writeFile(mDir.filePath("blocker"), "x");
        PackageWriteResult result = writeProductionPackage(mDir.filePath("blocker/sub"), inputs(), kNow);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, "Could not create production package folder:\n" + mDir.filePath("blocker/sub") +
                                   "/label-production-package-20260305-140709");
        QCOMPARE(readAll(mDir.filePath("blocker")), QByteArray("x"));

        // The preflight cannot be written: ticket and readiness stay, no manifest.
        QString chosen = chosenFolder("stop-preflight");
        ProductionPackageInputs in = inputs();
        in.readinessReport = [&chosen] {
            QDir().mkpath(onlyFolder(chosen) + "/preflight.json");
            return QString("report");
        };
        result = writeProductionPackage(chosen, in, kNow);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, "Could not write package preflight:\n" + result.folder);
        QCOMPARE(QDir(result.folder).entryList(QDir::Files | QDir::Hidden), QStringList({"production-ticket.json", "readiness.txt"}));

        // A package file that cannot be read before the manifest.
        chosen = chosenFolder("stop-verify");
        in = inputs();
        const PackageSnapshotBuilder snapshot = in.snapshot;
        in.snapshot = [&chosen, snapshot](const QString &a, const QString &b, const QString &c, const QString &d,
                                          const QString &e, const QString &f) {
            const QString folder = onlyFolder(chosen);
            QFile::remove(folder + "/data-sample.txt");
            QDir().mkpath(folder + "/data-sample.txt");
            return snapshot(a, b, c, d, e, f);
        };
        result = writeProductionPackage(chosen, in, kNow);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, "Could not verify package file:\n" + result.folder + "/data-sample.txt");
        QVERIFY(QFileInfo::exists(result.folder + "/README.txt"));
        QVERIFY(!QFileInfo::exists(result.folder + "/manifest.json"));

        // A chosen folder the user cannot write into (only when not root).
        if (!QFileInfo(QDir::rootPath()).isWritable()) {
            chosen = chosenFolder("read-only");
            QVERIFY(QDir().mkpath(chosen));
            QVERIFY(QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            result = writeProductionPackage(chosen, inputs(), kNow);
            QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QVERIFY(!result.ok);
            QCOMPARE(result.error, "Could not create production package folder:\n" + chosen +
                                       "/label-production-package-20260305-140709");
            QCOMPARE(QDir(chosen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        }
    }

    // Each step that cannot write its file stops with its own text, keeps
    // the files before it (and no temporary one) and writes no manifest.
    void stopsAtEachStep_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kept");
        const QString inFolder = "<folder>";
        QTest::newRow("ticket") << "production-ticket.json" << "Could not write production package:\n" + inFolder << 0;
        QTest::newRow("readiness") << "readiness.txt" << "Could not write production package:\n" + inFolder << 1;
        QTest::newRow("data sample") << "data-sample.txt"
                                     << "Could not write data sample in production package:\n" + inFolder << 3;
        QTest::newRow("data copy") << "data-source.csv"
                                   << "Could not copy data source into production package:\n<data>" << 4;
        QTest::newRow("document copy") << "label-document.vestra"
                                       << "Could not copy label document into production package:\n<document>" << 5;
        QTest::newRow("snapshot") << "version-snapshot.json"
                                  << "Could not write version snapshot in production package:\n" + inFolder << 6;
        QTest::newRow("readme") << "README.txt" << "Could not write package README:\n" + inFolder << 7;
        QTest::newRow("manifest") << "manifest.json" << "Could not write package manifest:\n" + inFolder << 8;
    }

    void stopsAtEachStep()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, message);
        QFETCH(int, kept);
        const QStringList files{"production-ticket.json", "readiness.txt",   "preflight.json",
                                "data-sample.txt",        "data-source.csv", "label-document.vestra",
                                "version-snapshot.json",  "README.txt"};
        const QString chosen = chosenFolder("stop-each");
        ProductionPackageInputs in = inputs();
        const auto ticket = in.ticket;
        // A folder in the way of the step's file, made once the package
        // folder exists.
        in.ticket = [&chosen, &blocked, ticket] {
            QDir().mkpath(onlyFolder(chosen) + "/" + blocked);
            return ticket();
        };
        const PackageWriteResult result = writeProductionPackage(chosen, in, kNow);
        QVERIFY(!result.ok);
        message.replace("<folder>", result.folder).replace("<data>", mData).replace("<document>", mDocument);
        QCOMPARE(result.error, message);
        QStringList left = files.mid(0, kept);
        left.sort();
        QCOMPARE(QDir(result.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
        QVERIFY(!QFileInfo(result.folder + "/manifest.json").isFile());
    }

    void saveThroughTheFolderChooser()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        QWidget dialog;
        const QString chosen = chosenFolder("chooser");
        saveProductionPackage(&dialog, &window, inputs());
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, QString("existingDirectory"));
        QCOMPARE(prompter.calls.first().title, QString("Select Production Package Folder"));
        QCOMPARE(prompter.calls.first().detail, QDir::homePath());
        QVERIFY(!QFileInfo::exists(chosen));

        prompter.answerPath(chosen);
        saveProductionPackage(&dialog, &window, inputs());
        const QString folder = onlyFolder(chosen);
        QVERIFY(QFileInfo::exists(folder + "/manifest.json"));
        QCOMPARE(window.statusBar()->currentMessage(), QString("Production package saved"));
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Information);
        QCOMPARE(prompter.calls.last().title, QString("Production Job Ticket"));
        QCOMPARE(prompter.calls.last().text, "Production package saved in:\n" + folder);

        window.statusBar()->clearMessage();
        writeFile(mDir.filePath("blocker2"), "x");
        prompter.answerPath(mDir.filePath("blocker2"));
        saveProductionPackage(&dialog, &window, inputs());
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QVERIFY(prompter.calls.last().text.startsWith("Could not create production package folder:\n"));
        QCOMPARE(window.statusBar()->currentMessage(), QString());
    }

    void singleFileSaves_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("failed");
        QTest::newRow("readiness") << int(TicketExport::Readiness) << "Shelf-label.readiness.txt"
                                   << "Save Production Readiness" << "Text files (*.txt);;All files (*)"
                                   << "Production readiness saved" << "Could not write production readiness:\n";
        QTest::newRow("preflight") << int(TicketExport::Preflight) << "Shelf-label.preflight.json"
                                   << "Save Production Preflight" << "JSON files (*.json);;All files (*)"
                                   << "Production preflight saved" << "Could not write production preflight:\n";
        QTest::newRow("snapshot") << int(TicketExport::VersionSnapshot) << "Shelf-label.version-snapshot.json"
                                  << "Save Version Snapshot" << "JSON files (*.json);;All files (*)"
                                  << "Version snapshot saved" << "Could not write version snapshot:\n";
        QTest::newRow("ticket") << int(TicketExport::Ticket) << "Shelf-label.production-ticket.json"
                                << "Save Production Ticket" << "JSON files (*.json);;All files (*)"
                                << "Production ticket saved" << "Could not write production ticket:\n";
    }

    void singleFileSaves()
    {
        QFETCH(int, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        QFETCH(QString, failed);
        const auto exportKind = TicketExport(kind);
        const QString base = productionFileBaseName(QString("Shelf label"), ticketExportSpec(exportKind).fallbackBase);
        QCOMPARE(proposedTicketExportPath(exportKind, base), QDir::home().filePath(fileName));
        QCOMPARE(productionFileBaseName(QString("  "), ticketExportSpec(exportKind).fallbackBase),
                 QString(ticketExportSpec(exportKind).fallbackBase));

        const bool text = exportKind == TicketExport::Readiness;
        int builds = 0;
        const auto content = [&] {
            ++builds;
            return text ? productionTextFileBytes("Production readiness: ready")
                        : QJsonDocument(QJsonObject{{"zeta", 1}, {"alpha", QJsonObject{{"b", 2}, {"a", 1}}}})
                              .toJson(QJsonDocument::Indented);
        };
        RecordingPrompter prompter;
        QMainWindow window;
        QWidget dialog;

        // Cancel: nothing built, written or shown.
        saveTicketExport(exportKind, &dialog, &window, base, content);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, QString("saveFileName"));
        QCOMPARE(prompter.calls.first().title, title);
        QCOMPARE(prompter.calls.first().detail, QDir::home().filePath(fileName));
        QCOMPARE(prompter.calls.first().filter, filter);
        QCOMPARE(builds, 0);
        QVERIFY(!QFileInfo::exists(QDir::home().filePath(fileName)));

        // An existing longer file is replaced whole.
        const QString target = mDir.filePath(fileName);
        writeFile(target, QByteArray(4096, 'x'));
        prompter.answerPath(target);
        saveTicketExport(exportKind, &dialog, &window, base, content);
        QCOMPARE(builds, 1);
        QCOMPARE(window.statusBar()->currentMessage(), saved);
        QCOMPARE(prompter.calls.size(), 2);
        const QByteArray written = readAll(target);
        if (text) {
            QCOMPARE(written, QByteArray("Production readiness: ready\n"));
        } else {
            QCOMPARE(runTool("jq", {"-e", "keys_unsorted==keys and (.alpha|keys_unsorted==keys)", target}).exitCode, 0);
            QVERIFY(written.startsWith("{\n    \"alpha\"") && written.endsWith("}\n"));
        }
        QCOMPARE(QDir(mDir.path()).entryList({".*" + fileName + "*"}, QDir::Files | QDir::Hidden), QStringList());

        // A file that cannot be written: the row's warning, no success text.
        window.statusBar()->clearMessage();
        const QString missing = mDir.filePath("no-such-folder/" + fileName);
        prompter.answerPath(missing);
        saveTicketExport(exportKind, &dialog, &window, base, content);
        QCOMPARE(prompter.calls.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.calls.last().title, QString("Production Job Ticket"));
        QCOMPARE(prompter.calls.last().text, failed + missing);
        QCOMPARE(window.statusBar()->currentMessage(), QString());
        QVERIFY(!QFileInfo::exists(missing));
    }
};

ORVO_TEST_MAIN(TstProductionPackage)
#include "tst_production_package.moc"
