// The streamed file digest and the production version snapshot, without a
// window.

#include "PackageTestSupport.h"
#include "model/Version.h"
#include "production/ProductionData.h"
#include "production/ProductionSnapshot.h"
#include "services/FileDigest.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vestra;
using namespace packagetest;

namespace {

// Writes a fixture or ends the program: the size check also catches a short write, and qFatal
// aborts, so no test carries on with a half-made file. The QFile closes when the function returns,
// which flushes the bytes before a test digests them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

// Formats a file's modification time the way the snapshot does, so the two can be compared as
// text. Converting to UTC first gives the "Z" ending, and the milliseconds have to be kept on both
// sides.
QString utc(const QFileInfo &info)
{
    return info.lastModified().toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

// Checks the digest first, then the snapshot built on it, from an empty input through a saved
// document with data to files that are gone. The tests share no state: those that need files make
// their own temporary folder, which is deleted with its contents when the test returns.
class TstProductionSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void digestOfFiles()
    {
        QTemporaryDir dir;
        const QString empty = dir.filePath("empty.bin");
        writeFile(empty, {});
        // An empty file still has a digest. Only a path that cannot be read gives the empty string
        // checked further down, so callers can tell the two apart.
        QCOMPARE(fileSha256Hex(empty), QString("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));

        // Several blocks and a ragged end.
        QByteArray bytes(3 * 256 * 1024 + 17, Qt::Uninitialized);
        // The fixed seed gives the same 786449 bytes on each run (3 * 262144 + 17), so a failure
        // can be repeated.
        QRandomGenerator generator(7);
        // The buffer starts uninitialized, so it has to be filled completely before it is written.
        for (char &c : bytes)
            c = char(generator.bounded(256));
        const QString big = dir.filePath("big.bin");
        writeFile(big, bytes);
        QCOMPARE(fileSha256Hex(big), sha256sum(big));

        QCOMPARE(fileSha256Hex(dir.filePath("missing")), QString());
        // A folder is treated like a missing file: the result is empty, not an error or a digest
        // of its listing.
        QCOMPARE(fileSha256Hex(dir.path()), QString());
        // A user who can write to the root folder is likely to be root, and permission bits do not
        // stop root from reading. The locked file would then be digested normally, so the check is
        // skipped.
        if (!QFileInfo(QDir::rootPath()).isWritable()) {
            const QString locked = dir.filePath("locked.bin");
            writeFile(locked, "x");
            QFile::setPermissions(locked, QFileDevice::WriteOwner);
            QCOMPARE(fileSha256Hex(locked), QString());
        }
    }

    void neverSavedWithoutData()
    {
        VersionSnapshotInputs inputs;
        inputs.documentName = "Untitled1";
        inputs.documentModified = true;
        inputs.estimatedLabelCount = 500;
        inputs.targetPrinter = "OKI Pro1050";
        inputs.media = "Gloss PP";
        // One millisecond of slack keeps the lower bound from failing over rounding, as the stamp
        // is stored in whole milliseconds.
        const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
        // After the inputs come package id, job id, creation time, document copy name, data copy
        // name and package folder. With the creation time left empty, the snapshot takes the
        // current time.
        const QJsonObject s = productionVersionSnapshot(inputs, {}, {}, {}, {}, {}, {});
        const QDateTime createdAt = QDateTime::fromString(s["createdAt"].toString(), Qt::ISODateWithMs);
        QVERIFY(createdAt >= before && createdAt <= QDateTime::currentDateTimeUtc());
        QVERIFY(s["createdAt"].toString().endsWith('Z'));

        // QJsonObject returns its keys sorted, so this list must stay in alphabetical order. The
        // comparison is exact: a new key in the basic snapshot has to be added here, and keys for
        // file sizes, times, digests or data must be absent when no path is given.
        const QStringList keys{"applicationVersion", "createdAt",   "documentName",   "documentOriginalPath",
                               "documentWasCopied", "documentWasModified", "estimatedLabelCount", "format",
                               "jobId",             "media",       "packageId",      "product",
                               "scheduledAt",       "schemaVersion", "selectedRecordCount", "snapshotId",
                               "targetPrinter"};
        QCOMPARE(s.keys(), keys);
        QCOMPARE(s["format"].toString(), "ORVO_PROJECT_VERSION_SNAPSHOT");
        QCOMPARE(s["schemaVersion"].toString(), "1.0");
        QCOMPARE(s["product"].toString(), "Quillmark");
        QCOMPARE(s["applicationVersion"].toString(), model::Version::LONG_STRING);
        // toString() gives an empty string for an absent key too. It is the key list above that
        // proves these fields are present but empty.
        QCOMPARE(s["documentOriginalPath"].toString(), QString(""));
        QCOMPARE(s["packageId"].toString(), QString(""));
        QCOMPARE(s["jobId"].toString(), QString(""));
        // Comparing with a QJsonValue tells a stored false from a missing key, which toBool()
        // would also report as false.
        QCOMPARE(s["documentWasCopied"], QJsonValue(false));
        QCOMPARE(s["documentWasModified"], QJsonValue(true));
        QCOMPARE(s["scheduledAt"].toString(), QString(""));
        QCOMPARE(s["estimatedLabelCount"].toInteger(), 500);
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(s["snapshotId"].toString())
                    .hasMatch());
        // Equal inputs still give a new id, so the id marks the snapshot and not its content.
        const QJsonObject again = productionVersionSnapshot(inputs, {}, {}, {}, {}, {}, {});
        QVERIFY(again["snapshotId"] != s["snapshotId"]);
    }

    void savedDocumentAndData()
    {
        QTemporaryDir dir;
        const QString document = dir.filePath("label.vestra");
        writeFile(document, "<label/>\n");
        const QString data = dir.filePath("orders.csv");
        writeFile(data, "name\nA\nB\n");

        ProductionInputs run;
        run.quantity = 3;
        run.recordsEnabled = true;
        run.first = 1;
        run.last = 20;
        VersionSnapshotInputs inputs;
        inputs.documentName = "label";
        // The blanks around both paths are deliberate. The snapshot has to store the trimmed path
        // and use it to find the file.
        inputs.documentPath = "  " + document + " ";
        inputs.dataPath = " " + data + "  ";
        // Records 1 to 20 make 20 selected records, and 3 labels for each give the estimate of 60
        // checked below.
        inputs.selectedRecordCount = selectedRecordCount(run);
        inputs.estimatedLabelCount = estimatedLabelCount(run);
        inputs.scheduledAt = "2026-03-05T14:07:09.123Z";

        QJsonObject s = productionVersionSnapshot(inputs, "pkg", "job", "2026-01-02T03:04:05.006Z", {}, {}, {});
        QCOMPARE(s["createdAt"].toString(), "2026-01-02T03:04:05.006Z");
        QCOMPARE(s["packageId"].toString(), "pkg");
        QCOMPARE(s["jobId"].toString(), "job");
        QCOMPARE(s["documentOriginalPath"].toString(), document);
        QCOMPARE(s["documentSizeBytes"].toInteger(), QFileInfo(document).size());
        QCOMPARE(s["documentLastModified"].toString(), utc(QFileInfo(document)));
        QCOMPARE(s["documentOriginalSha256"].toString(), sha256sum(document));
        QCOMPARE(s["dataOriginalPath"].toString(), data);
        QCOMPARE(s["dataOriginalSha256"].toString(), sha256sum(data));
        // "name", "A" and "B" with their line ends take 5 + 2 + 2 = 9 bytes.
        QCOMPARE(s["dataSizeBytes"].toInteger(), 9);
        QCOMPARE(s["dataLastModified"].toString(), utc(QFileInfo(data)));
        QVERIFY(!s.contains("dataMissing"));
        QCOMPARE(s["selectedRecordCount"].toInt(), 20);
        QCOMPARE(s["estimatedLabelCount"].toInteger(), 60);
        QCOMPARE(s["scheduledAt"].toString(), "2026-03-05T14:07:09.123Z");
        QVERIFY(!s.contains("documentPackageFile") && !s.contains("dataPackageFile"));

        // Unsaved changes: time and size stay, the digest goes.
        inputs.documentModified = true;
        // The file on disk does not hold the unsaved edits, so its digest would not describe the
        // document. The modified flag stays set for the rest of the test.
        s = productionVersionSnapshot(inputs, {}, {}, {}, {}, {}, {});
        QVERIFY(s.contains("documentLastModified") && s.contains("documentSizeBytes"));
        QVERIFY(!s.contains("documentOriginalSha256"));

        // Copies inside a package folder are digested there; a copy name
        // without a folder adds nothing but the copied flag.
        const QString package = dir.filePath("package");
        QVERIFY(QDir().mkpath(package));
        writeFile(package + "/label-document.vestra", "<label/>\n");
        // The content differs from orders.csv on purpose: dataSha256 can match only if the copy in
        // the package was read and not the original.
        writeFile(package + "/data-source.csv", "other");
        s = productionVersionSnapshot(inputs, {}, {}, {}, "label-document.vestra", "data-source.csv", package);
        QCOMPARE(s["documentWasCopied"], QJsonValue(true));
        QCOMPARE(s["documentPackageFile"].toString(), "label-document.vestra");
        QCOMPARE(s["documentSha256"].toString(), sha256sum(package + "/label-document.vestra"));
        QCOMPARE(s["dataPackageFile"].toString(), "data-source.csv");
        QCOMPARE(s["dataSha256"].toString(), sha256sum(package + "/data-source.csv"));
        s = productionVersionSnapshot(inputs, {}, {}, {}, "label-document.vestra", "data-source.csv", {});
        QCOMPARE(s["documentWasCopied"], QJsonValue(true));
        QVERIFY(!s.contains("documentPackageFile") && !s.contains("dataSha256"));
    }

    // Qt Test runs missingData() once for each row here. The column name must match the name used
    // in QFETCH.
    void missingData_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("nothing there") << "missing";
        QTest::newRow("a folder") << "folder";
    }

    void missingData()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        VersionSnapshotInputs inputs;
        inputs.documentPath = dir.filePath("gone.vestra");
        // A folder that exists still counts as missing data, because it is not a file that can be
        // read as a data source.
        inputs.dataPath = kind == "folder" ? dir.path() : dir.filePath("orders.csv");
        const QJsonObject s = productionVersionSnapshot(inputs, {}, {}, {}, {}, {}, {});
        QCOMPARE(s["dataOriginalPath"].toString(), inputs.dataPath);
        QCOMPARE(s["dataMissing"], QJsonValue(true));
        // The keys must be absent, not empty or zero. Passing the key as the message shows which
        // one failed.
        for (const char *key : {"dataLastModified", "dataSizeBytes", "dataOriginalSha256", "documentLastModified",
                                "documentSizeBytes", "documentOriginalSha256"})
            QVERIFY2(!s.contains(key), key);
        QCOMPARE(s["documentOriginalPath"].toString(), dir.filePath("gone.vestra"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it for the
// Q_OBJECT parts to be defined.
ORVO_TEST_MAIN(TstProductionSnapshot)
#include "tst_production_snapshot.moc"
