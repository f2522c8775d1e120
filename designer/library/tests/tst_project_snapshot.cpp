// Project version snapshots without a window: the record, file names,
// history entries with archived copies, history rows and the comparison.

#include "LibraryTestSupport.h"
#include "library/ProjectSnapshot.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/XmlLabelParser.h"
#include "model/Version.h"
#include "model/XmlLabelCreator.h"
#include "render/SpotColor.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace vestra;
using namespace vestra::library;
using namespace librarytest;

namespace {

// Fixed UTC instant shared by the clock hook and by the calls that take a time. The record keeps
// its milliseconds, as 2025-01-31T09:15:02.123Z, while file names show whole seconds, as
// 20250131T091502Z.
const QDateTime kMoment(QDate(2025, 1, 31), QTime(9, 15, 2, 123), Qt::UTC);

// Position and size are in millimetres, the outline is 1 pt. The default of 8 by 4 mm lets a test
// that cares only about number or place leave the size out. The result is a bare pointer for the
// caller to pass to addObject.
model::ModelBoxObject *box(double xMm, double yMm, double wMm = 8, double hMm = 4)
{
    return new model::ModelBoxObject(model::Distance::mm(xMm), model::Distance::mm(yMm),
                                     model::Distance::mm(wMm), model::Distance::mm(hMm), false,
                                     model::Distance::pt(1), model::ColorNode(QColor(Qt::black)),
                                     model::ColorNode(QColor(Qt::white)));
}

// Red is both the plain and the alternate colour, so two nodes made here differ by spot name
// alone. Any difference in the spot colour count therefore comes from the name.
model::ColorNode spot(const QString &name)
{
    model::ColorNode node(QColor(Qt::red));
    model::SpotColor s;
    s.name = name;
    s.alternateColor = QColor(Qt::red);
    node.setSpotColor(s);
    return node;
}

// A saved, unmodified document of `objects` boxes at path.
std::unique_ptr<model::Model> savedDocument(const QString &path, int objects)
{
    std::unique_ptr<model::Model> doc(document(60, 40));
    for (int i = 0; i < objects; ++i)
        doc->addObject(box(1 + i, 2));
    // A failed write gives a null document, so callers check the result with QVERIFY before they
    // use it.
    if (!model::XmlLabelCreator::writeFile(doc.get(), path))
        return nullptr;
    doc->setFileName(path);
    // Adding boxes marks the document as modified, and a modified document gets no digest in its
    // record. The flag is therefore cleared after the last change.
    doc->clearModified();
    return doc;
}

// Reads the file through jq, so a history entry has to be valid JSON for a reader other than Qt
// too. If jq fails the result is an empty object, in which every key is missing.
QJsonObject jqObject(const QString &path)
{
    const ToolRun run = runTool("jq", {"-c", ".", path});
    return run.exitCode == 0 ? QJsonDocument::fromJson(run.out).object() : QJsonObject();
}

// The tool prints the digest first and the file name after it, so the first 64 characters are the
// hexadecimal SHA-256. It serves as an independent reference for fileSha256Hex.
QString sha256sum(const QString &path)
{
    return QString::fromLatin1(runTool("sha256sum", {path}).out.left(64));
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without that ending. The clock and the id source
// outlive a single test, so a test that replaces them has to put the fixed ones back.
class TestProjectSnapshot : public QObject
{
    Q_OBJECT

private slots:
    // Makes createdAt and snapshotId predictable by replacing their sources. Qt Test calls this
    // once before the first test, and countsGroupsWhiteAndSpots calls it again to restore the
    // fixed sources.
    void initTestCase()
    {
        setSnapshotClock([] { return kMoment; });
        // Given in upper case with braces, while the record is expected to hold the same id in
        // lower case without them.
        setSnapshotUuidSource([] { return QUuid("{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}"); });
    }

    // With no file behind the document, the record still has a name and the fixed header fields
    // but leaves out whatever would come from the file system.
    void neverSavedDocument()
    {
        std::unique_ptr<model::Model> doc(document(60, 40));
        const QJsonObject r = buildProjectVersionSnapshot(doc.get());
        // The number after Untitled is left open, so the test does not depend on which number this
        // document gets.
        QVERIFY(QRegularExpression("^Untitled\\d+$").match(r["documentName"].toString()).hasMatch());
        QCOMPARE(r["documentOriginalPath"].toString(), QString());
        QCOMPARE(r["documentExists"], QJsonValue(false));
        QCOMPARE(r["documentWasModified"], QJsonValue(false));
        // The keys must be absent altogether. A key holding null or an empty string would still
        // count as contained and fail here.
        for (const char *key : {"documentLastModified", "documentSizeBytes", "documentOriginalSha256"})
            QVERIFY2(!r.contains(key), key);
        QCOMPARE(r["format"].toString(), "ORVO_PROJECT_VERSION_SNAPSHOT");
        QCOMPARE(r["schemaVersion"].toString(), "1.0");
        QCOMPARE(r["product"].toString(), "Quillmark");
        QCOMPARE(r["source"].toString(), "tools.project-version-snapshot");
        QCOMPARE(r["applicationVersion"].toString(), model::Version::LONG_STRING);
        QCOMPARE(r["snapshotId"].toString(), "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
        QCOMPARE(r["createdAt"].toString(), "2025-01-31T09:15:02.123Z");
        QCOMPARE(r["objects"].toArray().size(), 0);
        QCOMPARE(r["groups"].toArray().size(), 0);
        // The default of -1 tells a missing key from a real zero. With a plain toInt() both would
        // read as 0.
        QCOMPARE(r["spotColorCount"].toInt(-1), 0);
        const QJsonObject counts = r["counts"].toObject();
        // The number of keys is checked first because the loop below would pass without testing
        // anything if the counts object were missing.
        QCOMPARE(counts.size(), 6);
        for (const QString &key : counts.keys())
            QCOMPARE(counts[key], QJsonValue(0));
    }

    // Takes one document through four states of its file: saved and unchanged, changed in memory,
    // file removed, and a folder in the place of the file. Each state builds on the one before, so
    // the order matters.
    void savedDocumentFileFields()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("shelf.main.orvo");
        auto doc = savedDocument(path, 2);
        QVERIFY(doc);
        QJsonObject r = buildProjectVersionSnapshot(doc.get());
        // Only the last suffix is dropped: shelf.main.orvo becomes shelf.main.
        QCOMPARE(r["documentName"].toString(), "shelf.main");
        QCOMPARE(r["documentExists"], QJsonValue(true));
        QCOMPARE(r["documentSizeBytes"].toInteger(), QFileInfo(path).size());
        QCOMPARE(r["documentLastModified"].toString(),
                 QFileInfo(path).lastModified().toUTC().toString(Qt::ISODateWithMs));
        // The tool prints lower-case digits and the comparison is exact, so the record has to use
        // lower case as well.
        QCOMPARE(r["documentOriginalSha256"].toString(), sha256sum(path));
        QCOMPARE(fileSha256Hex(path), sha256sum(path));

        // Unsaved changes: size and time, no digest.
        doc->addObject(box(5, 5));
        r = buildProjectVersionSnapshot(doc.get());
        QCOMPARE(r["documentWasModified"], QJsonValue(true));
        QVERIFY(r.contains("documentSizeBytes") && r.contains("documentLastModified"));
        QVERIFY(!r.contains("documentOriginalSha256"));

        // The file is gone: no file fields at all.
        QVERIFY(QFile::remove(path));
        // Clears the flag left by the added box. Otherwise the missing digest could be due to the
        // unsaved change and not to the missing file.
        doc->clearModified();
        r = buildProjectVersionSnapshot(doc.get());
        QCOMPARE(r["documentExists"], QJsonValue(false));
        QVERIFY(!r.contains("documentSizeBytes") && !r.contains("documentOriginalSha256"));

        // A folder of that name is no document.
        QVERIFY(QDir().mkpath(path));
        // Something does exist at the path now, so a plain existence check would wrongly answer
        // true. The record asks for a file.
        QCOMPARE(buildProjectVersionSnapshot(doc.get())["documentExists"], QJsonValue(false));
    }

    // An unreadable file is told apart from unsaved changes: here the digest key is present with
    // an empty value, whereas a modified document has no such key.
    void unreadableFileGivesEmptyDigest()
    {
        // Root can read a file whatever its permissions, which would defeat the test. A writable
        // root folder is taken as the sign of that.
        if (QFileInfo(QDir::rootPath()).isWritable())
            QSKIP("running as root, permissions do not apply");
        QTemporaryDir dir;
        const QString path = dir.filePath("locked.orvo");
        auto doc = savedDocument(path, 1);
        QVERIFY(doc);
        // Write permission alone leaves the file visible to the file system, but opening it for
        // reading fails.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        const QJsonObject r = buildProjectVersionSnapshot(doc.get());
        QVERIFY(r.contains("documentOriginalSha256"));
        QCOMPARE(r["documentOriginalSha256"].toString(), QString());
        QCOMPARE(fileSha256Hex(path), QString());
        // A path with no file behind it gives the same empty digest as an unreadable one.
        QCOMPARE(fileSha256Hex(dir.filePath("missing")), QString());
    }

    // Covers the written form of the record as well as its values: number precision, indentation,
    // key order and the closing line feed.
    void geometryAndRotation()
    {
        std::unique_ptr<model::Model> doc(document(60, 40));
        auto *b = box(0, 0);
        // 72 pt are one inch, that is 25.4 mm. The text checked below holds 25.400000000011996, so
        // the record keeps the converted value unrounded; rounding to 25.400 happens only in the
        // report texts, see valueTexts.
        b->setSize(model::Distance::pt(72), model::Distance::mm(10));
        doc->addObject(b);
        doc->setRotate(true);
        const QJsonObject r = buildProjectVersionSnapshot(doc.get());
        const QByteArray text = snapshotText(r);
        QVERIFY(text.contains("\"widthMm\": 25.400000000011996"));
        QVERIFY(text.endsWith("}\n"));
        // QJsonObject keeps its keys sorted, so applicationVersion comes first, indented by four
        // spaces.
        QVERIFY(text.startsWith("{\n    \"applicationVersion\""));
        const QJsonObject label = r["label"].toObject();
        QCOMPARE(label["rotated"], QJsonValue(true));
        // Rotation is recorded in its own flag. Width and height stay 60 and 40 and are not
        // exchanged.
        QVERIFY(near(label["widthMm"].toDouble(), 60));
        QVERIFY(near(label["heightMm"].toDouble(), 40));
        QCOMPARE(label["frameId"].toString(), "0");
        QCOMPARE(label["labelsPerPage"].toInt(), 1);
        QCOMPARE(r["objects"].toArray()[0].toObject()["type"].toString(),
                 "vestra::model::ModelBoxObject");
        QCOMPARE(r["template"].toObject()["templateName"].toString(), "Test T-1");
    }

    // Builds twelve objects whose groups, ink, visibility, lock and spot colours overlap, so that
    // each count has its own expected value, then checks that repeated records agree.
    void countsGroupsWhiteAndSpots()
    {
        std::unique_ptr<model::Model> doc(document(60, 40));
        // Ids 7, 3, 3 and 0 give two groups: 3 is shared by two objects and 0 means no group. The
        // object with 0 still records that id.
        const int groupIds[] = {7, 3, 3, 0};
        for (int g : groupIds) {
            auto *b = box(1, 1);
            b->setGroupId(g);
            doc->addObject(b);
        }
        doc->setGroupDisplayName(7, "Lot block");
        // Two objects get white ink settings but whiteObjects is expected to be 1, so carrying
        // settings is not by itself enough to be counted.
        model::WhiteInkSettings cmykOnly;
        cmykOnly.printInCmyk = true;
        doc->objectList()[0]->setWhiteInkSettings(cmykOnly);
        model::WhiteInkSettings exclude;
        exclude.printInCmyk = false;
        exclude.excludeUnderprint = true;
        doc->objectList()[1]->setWhiteInkSettings(exclude);
        // The same object is hidden and locked, so each of the two counts is 1 and 11 of the 12
        // objects stay visible.
        doc->objectList()[2]->setVisible(false);
        doc->objectList()[2]->setLocked(true);
        doc->objectList()[0]->setFillColorNode(spot("Gold"));
        doc->objectList()[1]->setFillColorNode(spot("Silver"));
        doc->objectList()[3]->setFillColorNode(spot("Gold"));
        // Eight plain boxes on top of the four above make the twelve objects expected below.
        for (int i = 0; i < 8; ++i)
            doc->addObject(box(2, 2));
        doc->clearModified();

        const QJsonObject r = buildProjectVersionSnapshot(doc.get());
        const QJsonObject counts = r["counts"].toObject();
        QCOMPARE(counts["totalObjects"].toInt(), 12);
        QCOMPARE(counts["groups"].toInt(), 2);
        QCOMPARE(counts["whiteObjects"].toInt(), 1);
        QCOMPARE(counts["hiddenObjects"].toInt(), 1);
        QCOMPARE(counts["visibleObjects"].toInt(), 11);
        QCOMPARE(counts["lockedObjects"].toInt(), 1);
        const QJsonArray groups = r["groups"].toArray();
        QCOMPARE(groups.size(), 2);
        // Group 3 is listed before group 7 although the object with 7 was added first, so the
        // order does not follow the objects. Group 3 was given no display name and has an empty
        // one.
        QCOMPARE(groups[0].toObject()["groupId"].toInt(), 3);
        QCOMPARE(groups[0].toObject()["displayName"].toString(), QString());
        QCOMPARE(groups[1].toObject()["groupId"].toInt(), 7);
        QCOMPARE(groups[1].toObject()["displayName"].toString(), "Lot block");
        QCOMPARE(r["objects"].toArray()[3].toObject()["groupId"].toInt(-1), 0);
        // Gold is used by two objects and Silver by one: three uses, but two distinct names.
        QCOMPARE(r["spotColorCount"].toInt(), 2);
        QCOMPARE(r["spotColors"].toArray()[0].toObject()["name"].toString(), "Gold");
        QCOMPARE(snapshotSummaryLine(r), "Project snapshot: 12 objects, 2 spot colors, modified: no");
        const QJsonObject ink = r["objects"].toArray()[1].toObject()["whiteInk"].toObject();
        QCOMPARE(ink["excludeUnderprint"], QJsonValue(true));
        QCOMPARE(ink["densityPercent"].toDouble(), 100.0);

        // Two records of an unchanged document differ only in id and time.
        setSnapshotUuidSource(nullptr);
        setSnapshotClock(nullptr);
        QJsonObject a = buildProjectVersionSnapshot(doc.get());
        QJsonObject b = buildProjectVersionSnapshot(doc.get());
        QVERIFY(a["snapshotId"] != b["snapshotId"]);
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(a["snapshotId"].toString()).hasMatch());
        // Iterates over pointers because the keys have to be removed from a and b themselves, not
        // from copies.
        for (auto *o : {&a, &b}) {
            o->remove("snapshotId");
            o->remove("createdAt");
        }
        QCOMPARE(a, b);
        // Later tests rely on the fixed sources again; comparisonFields, for one, expects the
        // fixed id in its report.
        initTestCase();
    }

    // The base name ends at the first point while the suffix starts at the last one:
    // shelf.main.orvo gives shelf and orvo. This differs from documentName, which keeps
    // shelf.main.
    void fileNames_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("copy");
        QTest::newRow("two points") << "shelf.main.orvo" << "shelf-version-snapshot-20250131T091502Z.json"
                                    << "shelf-version-snapshot-20250131T091502Z.orvo";
        // A project without a suffix gets vestra for its copy.
        QTest::newRow("no suffix") << "shelf" << "shelf-version-snapshot-20250131T091502Z.json"
                                   << "shelf-version-snapshot-20250131T091502Z.vestra";
        // Nothing stands before the first point here, so the base falls back to label-project.
        QTest::newRow("empty base") << ".orvo" << "label-project-version-snapshot-20250131T091502Z.json"
                                    << "label-project-version-snapshot-20250131T091502Z.orvo";
    }

    // The project file itself is not created, as both names are derived from the path alone. Only
    // the copies in the folder are real, because they decide which number is free.
    void fileNames()
    {
        QFETCH(QString, project);
        QFETCH(QString, entry);
        QFETCH(QString, copy);
        QTemporaryDir dir;
        std::unique_ptr<model::Model> doc(document(60, 40));
        doc->setFileName(dir.filePath(project));
        QCOMPARE(projectVersionSnapshotFileName(doc.get(), kMoment), entry);
        QCOMPARE(archivedCopyFileName(dir.path(), entry, doc->fileName()), copy);
        // Occupies the proposed name, so the next call has to move on to -1, and after that file
        // exists too, to -2.
        QVERIFY(writeFile(dir.filePath(copy), "x"));
        // Splits at the last point, so the number can be placed between stem and suffix.
        QString stem = copy.section('.', 0, -2), suffix = copy.section('.', -1);
        QCOMPARE(archivedCopyFileName(dir.path(), entry, doc->fileName()), stem + "-1." + suffix);
        QVERIFY(writeFile(dir.filePath(stem + "-1." + suffix), "x"));
        QCOMPARE(archivedCopyFileName(dir.path(), entry, doc->fileName()), stem + "-2." + suffix);
    }

    // A saved document gives a pair of files with a common base name, the JSON entry and a copy of
    // the project. The entry is read back through jq and the copy compared with cmp, so neither
    // check relies on the code under test.
    void historyEntryWithCopy()
    {
        QTemporaryDir dir;
        const QString history = dir.filePath("version-snapshots");
        // The folder is made beforehand because writeHistoryEntry reports failure for a folder
        // that does not exist, see historyEntryWithoutFile.
        QVERIFY(QDir().mkpath(history));
        const QString path = dir.filePath("shelf.main.orvo");
        auto doc = savedDocument(path, 2);
        QVERIFY(doc);
        const QJsonObject record = buildProjectVersionSnapshot(doc.get());
        const HistoryEntryResult first = writeHistoryEntry(history, record, doc.get(), kMoment);
        QVERIFY(first.written);
        QVERIFY(QRegularExpression("^shelf-version-snapshot-\\d{8}T\\d{6}Z\\.json$")
                    .match(QFileInfo(first.entryPath).fileName()).hasMatch());
        const QJsonObject e = jqObject(first.entryPath);
        QCOMPARE(e["format"].toString(), "ORVO_PROJECT_VERSION_SNAPSHOT");
        QCOMPARE(e["schemaVersion"].toString(), "1.0");
        QCOMPARE(e["product"].toString(), "Quillmark");
        QCOMPARE(e["source"].toString(), "tools.project-version-snapshot");
        QCOMPARE(e["historyArchivedDocumentCopied"], QJsonValue(true));
        QCOMPARE(e["historyDocumentWasModifiedAtArchive"], QJsonValue(false));
        QVERIFY(!e.contains("historyArchiveWarning"));
        const QString copy = e["historyArchivedDocumentPath"].toString();
        QCOMPARE(copy, first.copyPath);
        QCOMPARE(QFileInfo(copy).fileName(), e["historyArchivedDocumentFile"].toString());
        // completeBaseName drops only .json, so the copy must carry the name of the entry with the
        // suffix of the project.
        QCOMPARE(QFileInfo(copy).fileName(),
                 QFileInfo(first.entryPath).completeBaseName() + ".orvo");
        QCOMPARE(e["documentOriginalSha256"].toString(), sha256sum(path));
        QCOMPARE(e["historyArchivedDocumentSha256"].toString(), sha256sum(path));
        // cmp exits with 0 only when both files are the same byte for byte.
        QCOMPARE(runTool("cmp", {path, copy}).exitCode, 0);

        // A second entry in the same second keeps the first.
        const HistoryEntryResult again = writeHistoryEntry(history, record, doc.get(), kMoment);
        QVERIFY(again.written);
        // chopped(5) cuts off .json. Entry and copy both move on to -1, so the pair still shares
        // one base name.
        QCOMPARE(again.entryPath, first.entryPath.chopped(5) + "-1.json");
        QCOMPARE(again.copyPath, first.entryPath.chopped(5) + "-1.orvo");
        // The first entry must still point to its own copy after the second one was written.
        QCOMPARE(jqObject(first.entryPath)["historyArchivedDocumentPath"].toString(), copy);
    }

    // A document that was never saved still gets an entry, but with a warning in place of the
    // copy. This counts as written, unlike the missing folder at the end.
    void historyEntryWithoutFile()
    {
        QTemporaryDir dir;
        std::unique_ptr<model::Model> doc(document(60, 40));
        const HistoryEntryResult r =
            writeHistoryEntry(dir.path(), buildProjectVersionSnapshot(doc.get()), doc.get(), kMoment);
        QVERIFY(r.written);
        QVERIFY(r.copyPath.isEmpty());
        const QJsonObject e = jqObject(r.entryPath);
        QCOMPARE(e["historyArchivedDocumentCopied"], QJsonValue(false));
        QCOMPARE(e["historyArchiveWarning"].toString(),
                 "Save the label document before creating a restorable history entry.");
        QVERIFY(!e.contains("historyArchivedDocumentPath"));
        // Exactly one file, the entry itself: no empty or partial copy is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);

        // An unwritable folder: nothing claims success.
        const HistoryEntryResult failed = writeHistoryEntry(dir.filePath("missing/deeper"),
                                                            buildProjectVersionSnapshot(doc.get()),
                                                            doc.get(), kMoment);
        QVERIFY(!failed.written);
    }

    // Only an object whose format equals the tag exactly is accepted; further keys do no harm. The
    // array and plain text rows contain the tag too, so finding it somewhere in the file is not
    // enough.
    void readSnapshotFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("snapshot") << QByteArray(R"({"format": "ORVO_PROJECT_VERSION_SNAPSHOT", "x": 1})") << true;
        QTest::newRow("letter case") << QByteArray(R"({"format": "orvo_project_version_snapshot"})") << false;
        QTest::newRow("other tag") << QByteArray(R"({"format": "ORVO_PROOF_APPROVAL"})") << false;
        QTest::newRow("no tag") << QByteArray(R"({"schemaVersion": "1.0"})") << false;
        QTest::newRow("array") << QByteArray(R"(["ORVO_PROJECT_VERSION_SNAPSHOT"])") << false;
        QTest::newRow("not json") << QByteArray("format=ORVO_PROJECT_VERSION_SNAPSHOT") << false;
    }

    void readSnapshotFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("s.json"), content));
        // Refusal shows as an empty object. An accepted record cannot be empty, since it holds at
        // least the format key.
        QCOMPARE(!readProjectVersionSnapshotFile(dir.filePath("s.json")).isEmpty(), accepted);
        // A folder passed in place of a file is refused in the same way.
        QVERIFY(readProjectVersionSnapshotFile(dir.path()).isEmpty());
    }

    // Fills one folder with three valid entries and three files to be skipped, checks the rows and
    // their order, then tests which archived copies may be restored.
    void historyRows()
    {
        QTemporaryDir dir;
        const QString h = dir.filePath("h");
        QVERIFY(QDir().mkpath(h));
        // Starts each entry with the accepted format tag, so the tests below list only the keys
        // that matter to them.
        auto entry = [](const QJsonObject &extra) {
            QJsonObject o{{"format", "ORVO_PROJECT_VERSION_SNAPSHOT"}};
            for (auto it = extra.begin(); it != extra.end(); ++it)
                o.insert(it.key(), it.value());
            return QJsonDocument(o).toJson();
        };
        QVERIFY(writeFile(QDir(h).filePath("copy.orvo"), "<doc/>"));
        QVERIFY(writeFile(dir.filePath("outside.orvo"), "<doc/>"));
        const QString digest = fileSha256Hex(QDir(h).filePath("copy.orvo"));
        QVERIFY(writeFile(QDir(h).filePath("a.json"),
                          entry({{"createdAt", "2025-01-01T00:00:00.000Z"}, {"documentName", "shelf"},
                                 {"counts", QJsonObject{{"totalObjects", 12}}}, {"spotColorCount", 2},
                                 {"documentWasModified", true},
                                 {"historyArchivedDocumentCopied", true},
                                 {"historyArchivedDocumentFile", "copy.orvo"},
                                 {"historyArchivedDocumentSha256", digest}})));
        // The upper-case suffix must still be listed. 2.5 is no whole number, so the object count
        // reads as 0. The copy it names lies outside the folder, although outside.orvo does exist,
        // so the refusal is not due to a missing file.
        QVERIFY(writeFile(QDir(h).filePath("b.JSON"),
                          entry({{"counts", QJsonObject{{"totalObjects", 2.5}}},
                                 {"historyArchivedDocumentCopied", true},
                                 {"historyArchivedDocumentFile", "../outside.orvo"},
                                 {"historyArchivedDocumentPath", "/etc/passwd"}})));
        QVERIFY(writeFile(QDir(h).filePath("c.json"),
                          entry({{"historyArchivedDocumentCopied", true},
                                 {"historyArchivedDocumentFile", "gone.orvo"}})));
        // None of these three may appear as a row: a foreign tag, text that is not JSON, and a
        // hidden file whose content would be valid.
        QVERIFY(writeFile(QDir(h).filePath("foreign.json"), R"({"format": "OTHER"})"));
        QVERIFY(writeFile(QDir(h).filePath("broken.json"), "not json"));
        QVERIFY(writeFile(QDir(h).filePath(".hidden.json"), entry({})));
        const QDateTime base = QDateTime::currentDateTimeUtc();
        // Explicit times make the order independent of how fast the files were written. b.JSON is
        // the newest and comes first; a.json and c.json have the same time, so their names decide.
        for (const auto &[name, age] : {std::pair<QString, int>{"a.json", 30}, {"b.JSON", 10}, {"c.json", 30}}) {
            QFile f(QDir(h).filePath(name));
            // ReadWrite keeps the content, where opening with WriteOnly would empty the file.
            // Setting the time requires an open file.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(base.addSecs(-age), QFileDevice::FileModificationTime));
        }

        const QList<SnapshotHistoryRow> rows = snapshotHistoryRows(h);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].fileName, "b.JSON");
        QCOMPARE(rows[1].fileName, "a.json");
        QCOMPARE(rows[2].fileName, "c.json");
        QCOMPARE(rows[1].path, QFileInfo(QDir(h).filePath("a.json")).absoluteFilePath());
        QCOMPARE(rows[1].createdAt, "2025-01-01T00:00:00.000Z");
        QCOMPARE(rows[1].document, "shelf");
        QCOMPARE(rows[1].objects, 12);
        QCOMPARE(rows[1].spots, 2);
        QCOMPARE(rows[1].modified, true);
        QCOMPARE(rows[1].archive, true);
        QCOMPARE(rows[0].objects, 0);
        QCOMPARE(rows[0].modified, false);
        QCOMPARE(rows[0].archive, false); // names a file outside the folder
        QCOMPARE(rows[2].archive, false); // copy deleted

        const QJsonObject a = readProjectVersionSnapshotFile(QDir(h).filePath("a.json"));
        // The result is the canonical path, with links resolved, so the expected path has to be
        // made canonical as well.
        QCOMPARE(restorableArchivedCopy(h, a, true), QFileInfo(QDir(h).filePath("copy.orvo")).canonicalFilePath());
        // The copy no longer matches the digest in a.json. With the last argument true it is
        // refused, with false the digest is not consulted and the path is returned.
        QVERIFY(writeFile(QDir(h).filePath("copy.orvo"), "<changed/>"));
        QCOMPARE(restorableArchivedCopy(h, a, true), QString());
        QVERIFY(!restorableArchivedCopy(h, a, false).isEmpty());
        // The link lies inside the folder but leads out of it. It is refused even without the
        // digest check, so the place of the real file counts and not that of the link.
        QVERIFY(QFile::link(dir.filePath("outside.orvo"), QDir(h).filePath("link.orvo")));
        QCOMPARE(restorableArchivedCopy(h, QJsonObject{{"historyArchivedDocumentFile", "link.orvo"}}, false),
                 QString());
    }

    // The base comes from the original path and the suffix from the copy, which is why a copy
    // without a suffix leaves a bare point at the end. Without an original path the copy keeps its
    // own name.
    void restoredNames_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("original") << "/work/shelf.main.vestra" << "/h/s-version-snapshot-1.vestra"
                                  << "shelf.main-restored.vestra";
        QTest::newRow("no original") << "" << "/h/s-version-snapshot-1.orvo" << "s-version-snapshot-1.orvo";
        QTest::newRow("copy without suffix") << "/w/shelf.orvo" << "/h/copy" << "shelf-restored.";
    }

    void restoredNames()
    {
        QFETCH(QString, original);
        QFETCH(QString, copy);
        QFETCH(QString, proposed);
        QCOMPARE(restoredCopyFileName(QJsonObject{{"documentOriginalPath", original}}, copy), proposed);
    }

    // Whole numbers are written without decimals whether given as 50 or 50.0, other numbers with
    // three: 0.125 stays as it is and 25.400000000011996 becomes 25.400. An empty string stays
    // empty, so it can be told from a null or missing value, which is shown as a dash.
    void valueTexts_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("string") << QJsonValue("abc") << "abc";
        QTest::newRow("empty") << QJsonValue("") << "";
        QTest::newRow("fifty") << QJsonValue(50) << "50";
        QTest::newRow("fifty as double") << QJsonValue(50.0) << "50";
        QTest::newRow("negative") << QJsonValue(-4) << "-4";
        QTest::newRow("eighth") << QJsonValue(0.125) << "0.125";
        QTest::newRow("mm") << QJsonValue(25.400000000011996) << "25.400";
        QTest::newRow("true") << QJsonValue(true) << "true";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "-";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "-";
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << "{\"a\":1}";
        QTest::newRow("array") << QJsonValue(QJsonArray{1, 2}) << "{}";
    }

    void valueTexts()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QCOMPARE(snapshotValueText(value), text);
    }

    // Compares a record with an edited copy of itself, first with changes that must go unnoticed,
    // then with changes that must be reported.
    void comparisonFields()
    {
        std::unique_ptr<model::Model> doc(document(50, 30));
        for (int i = 0; i < 2; ++i)
            doc->addObject(box(1 + i, 1));
        doc->clearModified();
        const QJsonObject current = buildProjectVersionSnapshot(doc.get());

        // Unchanged: four lines and the closing line, no final line feed.
        QJsonObject reference = QJsonDocument::fromJson(snapshotText(current)).object();
        // The id, the time, the document name and an unknown key are not tracked, so changing them
        // must not produce a line.
        reference["snapshotId"] = "other";
        reference["createdAt"] = "2020-01-01T00:00:00.000Z";
        reference["documentName"] = "renamed";
        reference["extra"] = QJsonArray{1};
        QString report = projectSnapshotComparisonReport(reference, current, "/h/ref.json");
        QCOMPARE(report, "Project Version Snapshot comparison\nReference: /h/ref.json\n"
                         "Current snapshot: 0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d\n\n"
                         "No tracked differences detected.");

        // Numbers by value; a missing key is "-".
        QJsonObject counts = reference["counts"].toObject();
        // 2.0 equals the current count of 2 and gives no line, whereas 12 groups against 0 do.
        counts["totalObjects"] = 2.0;
        counts["groups"] = 12;
        reference["counts"] = counts;
        QJsonObject label = reference["label"].toObject();
        label.remove("widthMm");
        reference["label"] = label;
        reference["documentWasModified"] = true;
        // The document was never saved, so its record has no digest and the current side of the
        // line is a dash.
        reference["documentOriginalSha256"] = "abc";
        report = projectSnapshotComparisonReport(reference, current, "r");
        // The first four lines are the title, the reference, the current id and a blank line. What
        // follows has a fixed order of fields, not the order of the assignments above.
        QCOMPARE(report.split('\n').mid(4),
                 QStringList({"- Document modified: true -> false", "- Document SHA-256: abc -> -",
                              "- Label width mm: - -> 50", "- Groups: 12 -> 0"}));
    }

    // Lengths agree to the six digits a project file keeps; whole numbers
    // (counts, ids) only when equal.
    void valuesAgree_data()
    {
        // 70 and 69.99993 differ by one part in a million and agree; 70 and 70.01 differ by about
        // 1.4 in ten thousand and do not. 100000 and 99999 are close as well, but both are whole
        // and so must be equal. Next to zero there is no slack, so even 1e-9 differs.
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("length read back") << 70.0 << 69.99993 << true;
        QTest::newRow("length moved") << 70.0 << 70.01 << false;
        QTest::newRow("counts") << 100000.0 << 99999.0 << false;
        QTest::newRow("zero") << 0.0 << 1e-9 << false;
    }

    void valuesAgree()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, equal);
        QCOMPARE(snapshotValuesEqual(a, b, kSnapshotLengthTolerance), equal);
        // The tolerance must also reach values nested inside objects.
        QCOMPARE(snapshotValuesEqual(QJsonObject{{"x", a}}, QJsonObject{{"x", b}}, kSnapshotLengthTolerance), equal);
        // Without a tolerance the comparison is exact, so every row with two different numbers is
        // unequal.
        QCOMPARE(snapshotValuesEqual(a, b), a == b);
    }

    // Checks the lines that name objects, in both directions of comparison, and that a mere change
    // of ids is not reported as a change of objects.
    void comparisonObjects()
    {
        std::unique_ptr<model::Model> doc(document(50, 30));
        for (int i = 0; i < 2; ++i)
            doc->addObject(box(1 + i, 1));
        const QJsonObject reference = buildProjectVersionSnapshot(doc.get());

        // Ids renewed (as by reopening) change nothing.
        QJsonObject renumbered = reference;
        QJsonArray objects = renumbered["objects"].toArray();
        for (int i = 0; i < objects.size(); ++i) {
            QJsonObject o = objects[i].toObject();
            o["id"] = 100 + i;
            // toObject and toArray return copies, so the changed object has to be put back into
            // the array and the array back into the record.
            objects[i] = o;
        }
        renumbered["objects"] = objects;
        // The two line feeds show that the closing line follows the header directly, with no
        // difference listed between them.
        QVERIFY(projectSnapshotComparisonReport(renumbered, reference, "r")
                    .endsWith("\n\nNo tracked differences detected."));

        // The reference holds two boxes. A third is added and the second moved, so one id belongs
        // in the added line and another in the changed line.
        doc->addObject(box(9, 9));
        doc->objectList()[1]->setPosition(model::Distance::mm(20), model::Distance::mm(20));
        const QString added = QString::number(doc->objectList()[2]->id());
        const QString moved = QString::number(doc->objectList()[1]->id());
        QString report = projectSnapshotComparisonReport(reference, buildProjectVersionSnapshot(doc.get()), "r");
        QStringList lines = report.split('\n');
        QCOMPARE(lines.mid(lines.size() - 2),
                 QStringList({"- Added objects: " + added, "- Changed objects: " + moved}));
        QVERIFY(lines.contains("- Total objects: 2 -> 3"));
        // With the arguments exchanged the extra box counts as removed, while the moved one is
        // still reported as changed.
        report = projectSnapshotComparisonReport(buildProjectVersionSnapshot(doc.get()), reference, "r");
        QVERIFY(report.contains("- Removed objects: " + added + "\n- Changed objects: " + moved));

        // Objects that are not objects read as empty ones.
        const QJsonObject a{{"objects", QJsonArray{1, QJsonObject{}}}};
        QVERIFY(projectSnapshotComparisonReport(a, a, "r").endsWith("No tracked differences detected."));
    }

    // Edits of a saved eight-object project, compared with the snapshot taken
    // before them. In the expected lines "#k" is the id that object k (0 at
    // the bottom) had then, "#new" the id of an object made by the edit.
    void comparisonAlignsObjects_data()
    {
        // Steps are separated by a comma and a blank, and their numbers mean places before any
        // edit. Replacing an object by another kind leaves the total at 8, so no count line is
        // expected there. Raising one object must not report those it passes.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("delete the first")
            << "delete 0" << QStringList{"- Total objects: 8 -> 7", "- Visible objects: 8 -> 7", "- Removed objects: #0"};
        QTest::newRow("delete the last") << "delete 7"
                                         << QStringList{"- Total objects: 8 -> 7", "- Visible objects: 8 -> 7",
                                                        "- Removed objects: #7"};
        QTest::newRow("move one") << "move 3" << QStringList{"- Changed objects: #3"};
        QTest::newRow("insert one at the bottom")
            << "insert" << QStringList{"- Total objects: 8 -> 9", "- Visible objects: 8 -> 9", "- Added objects: #new"};
        QTest::newRow("bring one to the front") << "raise 2" << QStringList{"- Changed objects: #2"};
        QTest::newRow("delete one, move its neighbour")
            << "delete 4, move 5"
            << QStringList{"- Total objects: 8 -> 7", "- Visible objects: 8 -> 7", "- Removed objects: #4",
                           "- Changed objects: #5"};
        QTest::newRow("replace one by another kind")
            << "insert ellipse 6, delete 6"
            << QStringList{"- Added objects: #new", "- Removed objects: #6"};
        QTest::newRow("close and reopen") << "reopen" << QStringList{"No tracked differences detected."};
    }

    // Builds and saves the eight objects, takes the reference, carries out the steps and compares
    // the whole report after its header with the expected lines.
    void comparisonAlignsObjects()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("eight.orvo");
        std::unique_ptr<model::Model> doc(document(120, 80));
        for (int i = 0; i < 8; ++i) // lengths the file cannot keep exactly
            doc->addObject(box(1.23456789 + 11 * i, 2 + 3.14159265 * i, 8 + i / 7.0, 4));
        QVERIFY(model::XmlLabelCreator::writeFile(doc.get(), path));
        // canonicalFilePath is empty for a file that does not exist, so this has to follow the
        // write.
        doc->setFileName(QFileInfo(path).canonicalFilePath());
        doc->clearModified();
        const QJsonObject reference = buildProjectVersionSnapshot(doc.get());
        // A copy of the list taken before the edits, so a number in a later step still means the
        // original place: in "delete 4, move 5" object 5 is found at 5 although the document has
        // closed the gap.
        const QList<model::ModelObject *> before = doc->objectList();
        QList<int> ids;
        // The ids are kept as numbers because the expected lines name objects that the edits may
        // have deleted.
        for (const model::ModelObject *object : before)
            ids << object->id();

        QString newId;
        for (const QString &step : edit.split(", ")) {
            const QStringList words = step.split(' ');
            // The last word is the place. A step of one word, such as insert or reopen, names no
            // object and gets null.
            model::ModelObject *object = words.size() > 1 ? before.at(words.last().toInt()) : nullptr;
            if (words.first() == "delete") {
                doc->deleteObject(object);
            } else if (words.first() == "move") {
                object->setPosition(object->x0() + model::Distance::mm(5), object->y0());
            } else if (words.first() == "raise") {
                // raiseSelectionToTop works on the selection, so it must hold the one named object
                // and nothing else.
                doc->unselectAll();
                doc->selectObject(object);
                doc->raiseSelectionToTop();
            } else if (words.first() == "insert") {
                model::ModelObject *made = box(50, 50);
                // value(1) gives an empty string for a plain insert, where at(1) would be out of
                // range. The ellipse takes the position and size of the object named, with the
                // outline and colours that box() uses, so it differs from it in kind.
                if (words.value(1) == "ellipse")
                    made = new model::ModelEllipseObject(object->x0(), object->y0(), object->w(), object->h(),
                                                         false, model::Distance::pt(1),
                                                         model::ColorNode(QColor(Qt::black)),
                                                         model::ColorNode(QColor(Qt::white)));
                doc->addObject(made);
                newId = QString::number(made->id());
                // Into the place of the object named, or to the bottom.
                doc->unselectAll();
                doc->selectObject(made);
                // Starting from the bottom gives a known place to count from. For "insert ellipse
                // 6" six raises put the new object above objects 0 to 5 and just below object 6.
                doc->lowerSelectionToBottom();
                const int place = words.size() > 2 ? words.last().toInt() : 0;
                for (int k = 0; k < place; ++k)
                    doc->raiseSelection();
            } else if (words.first() == "reopen") {
                // Replacing the document destroys the old one, and the pointers in before must not
                // be used after that. Reopening is therefore the only step of its row.
                doc.reset(model::XmlLabelParser::readFile(path));
                QVERIFY(doc);
            }
        }
        // The reference was taken with the flag cleared. Without this, each edit would add a line
        // about the document being modified.
        doc->clearModified();

        const QString report = projectSnapshotComparisonReport(reference, buildProjectVersionSnapshot(doc.get()), "r");
        QStringList want;
        for (QString line : expected) {
            // The placeholders are replaced by plain digits, which contain no # and so cannot be
            // matched again by the loop below.
            line.replace("#new", newId);
            for (int k = 7; k >= 0; --k)
                line.replace(QStringLiteral("#%1").arg(k), QString::number(ids.at(k)));
            want << line;
        }
        QCOMPARE(report.split('\n').mid(4).join('\n'), want.join('\n'));
    }

    // Thousands of objects: one deleted near the bottom and one moved near the
    // top are all that is reported.
    void comparisonOfABigDocument()
    {
        std::unique_ptr<model::Model> doc(document(500, 500));
        // A grid of 50 columns at 9 mm and 60 rows at 7 mm. The last box starts at 441 and 413 mm,
        // so all 3000 fit on the label, and at 8 by 4 mm none overlap.
        for (int i = 0; i < 3000; ++i)
            doc->addObject(box(i % 50 * 9, i / 50 * 7));
        const QJsonObject reference = buildProjectVersionSnapshot(doc.get());
        const QList<model::ModelObject *> objects = doc->objectList();
        // Both ids are read before the deletion, while both objects still exist.
        const QString removed = QString::number(objects.at(10)->id());
        const QString moved = QString::number(objects.at(2900)->id());
        doc->deleteObject(objects.at(10));
        // Box 2900 stood in column 0 of row 58, at 0 and 406 mm, so the move to 1 and 1 mm is a
        // real change.
        objects.at(2900)->setPosition(model::Distance::mm(1), model::Distance::mm(1));
        const QStringList lines =
            projectSnapshotComparisonReport(reference, buildProjectVersionSnapshot(doc.get()), "r").split('\n');
        QCOMPARE(lines.mid(lines.size() - 2),
                 QStringList({"- Removed objects: " + removed, "- Changed objects: " + moved}));
    }
};

ORVO_TEST_MAIN(TestProjectSnapshot)
#include "tst_project_snapshot.moc"
