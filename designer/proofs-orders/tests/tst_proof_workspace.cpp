// Proof records on disk without a window: validation, file names, the folder
// tree, reading and writing, moves, new proofs, assets and approval links.

#include "proofs-orders/ProofWorkspace.h"
#include "proofs-orders/tests/ProofTestSupport.h"
#include "tests/support/TestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <memory>

using namespace vestra::proofs;
using namespace prooftest;

// Runs the proof workspace code against real files in a temporary folder and compares what ends up
// on disk, partly with outside programs such as jq, xmllint, cmp, sha256sum and chromium. Qt Test
// calls init before each test function and each data row, so tests share no files; those that need
// the folder tree prepare it themselves. A typical test writes records with the helpers, reads one
// back as a row through rowFor, passes the row to a ProofWorkspace and then checks the result code
// together with the bytes left in source and target. Failure cases put a file where a folder is
// needed, or the reverse.
class TestProofWorkspace : public QObject
{
    Q_OBJECT

private:
    // A subfolder that init does not create, so tests can see whether the workspace code makes it.
    QString ws() const { return mDir->path() + QStringLiteral("/ws"); }
    // The blanks around the path are deliberate: all tests that use this helper also depend on the
    // workspace trimming its path.
    ProofWorkspace workspace() const { return ProofWorkspace(QStringLiteral("  ") + ws() + QStringLiteral(" ")); }
    QString proofs(const QString &rel) const { return ws() + QStringLiteral("/proofs/") + rel; }
    // Reads the file at the time of the call, so the record in the row is a snapshot. After a move
    // or a rewrite, call it again with the new status folder; an old row would carry the old path
    // and content. An unreadable file gives a row with an empty record.
    ProofRow rowFor(const QString &status, const QString &fileName) const
    {
        const QString path = proofs(status + QLatin1Char('/') + fileName);
        return ProofRow{proofStatusLabel(status), status, path, readProofFile(path)};
    }

    // Held by pointer so that init can replace it. The assignment destroys the previous
    // QTemporaryDir, which deletes that test's files.
    std::unique_ptr<QTemporaryDir> mDir;

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        // The clock is shared beyond a single test. A failing QCOMPARE returns at once, so a test
        // that set a fixed clock may never reach its own reset; this one covers that case.
        setProofClock(nullptr);
    }

    void validation_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("messages");
        // The whole list is compared, so the order of the messages counts as well as their text:
        // format, proofId, customerEmail, assetPath.
        QTest::newRow("empty") << QJsonObject()
                               << QStringList{"format must be ORVO_PROOF_APPROVAL", "proofId is required",
                                              "customerEmail is required", "assetPath is required"};
        QJsonObject numeric = validRecord("x");
        // A number is not turned into the text "7"; it counts as a missing id.
        numeric["proofId"] = 7;
        QTest::newRow("numeric id") << numeric << QStringList{"proofId is required"};
        QJsonObject blankMail = validRecord("x");
        blankMail["customerEmail"] = "   ";
        QTest::newRow("blank email") << blankMail << QStringList{"customerEmail is required"};
        QJsonObject lower = validRecord("x");
        lower["format"] = "orvo_proof_approval";
        QTest::newRow("lower-case format") << lower << QStringList{"format must be ORVO_PROOF_APPROVAL"};
        QJsonObject blankAsset = validRecord("x");
        blankAsset["assetPath"] = " \t";
        QTest::newRow("blank asset") << blankAsset << QStringList{"assetPath is required"};
        QJsonObject extra = validRecord("x");
        // Neither an unknown status value nor foreign keys lead to a message, so records with
        // additional data stay valid.
        extra["status"] = "whatever";
        extra["own"] = QJsonArray{1, 2};
        QTest::newRow("valid with own keys") << extra << QStringList();
    }

    void validation()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, messages);
        QCOMPARE(validateProofApproval(record), messages);
    }

    void fileStem_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("stem");
        QTest::newRow("plain") << "P-1001" << "P-1001";
        QTest::newRow("safe characters") << "a.B_9-z" << "a.B_9-z";
        // Blank and slash are each replaced by a dash, while upper and lower case are kept.
        QTest::newRow("slash and blank") << "A 1/x" << "A-1-x";
        // The five characters between a and b (blank, slash, blank, ampersand, blank) form one run
        // and give one dash, not five.
        QTest::newRow("run becomes one") << "a / & b" << "a-b";
        QTest::newRow("non-ascii") << QString::fromUtf8("Müller") << "M-ller";
        // The slashes become dashes first in effect, giving "..-..-etc-x"; the leading ".." then
        // turns into one dash, which leaves "--..-etc-x". Dots further inside stay, but without a
        // slash they no longer name a parent folder.
        QTest::newRow("parent steps") << "../../etc/x" << "--..-etc-x";
        QTest::newRow("leading dot not hidden") << ".x" << "-x";
        // An id may leave no stem at all, so code that builds a path from the stem needs a
        // fallback, as the next test shows for draftPathFor.
        QTest::newRow("empty") << "" << "";
    }

    void fileStem()
    {
        QFETCH(QString, id);
        QFETCH(QString, stem);
        QCOMPARE(proofFileStem(id), stem);
    }

    void draftPathFallsBackForEmptyStem()
    {
        const ProofWorkspace w = workspace();
        QCOMPARE(QFileInfo(w.draftPathFor("A 1/x")).fileName(), QString("A-1-x.proof.json"));
        // The second argument steps in when the id gives an empty stem; if that is empty too, the
        // fixed stem "proof" is used, which leads to "proof.proof.json".
        QCOMPARE(QFileInfo(w.draftPathFor("", "abc")).fileName(), QString("abc.proof.json"));
        QCOMPARE(QFileInfo(w.draftPathFor("", "")).fileName(), QString("proof.proof.json"));
        // An absent proofId is taken from the file name without ".proof.json". A proofId that is
        // present but empty stays empty, so that it is not hidden behind the file name.
        QCOMPARE(importedProofId(QJsonObject(), "/x/abc.proof.json"), QString("abc"));
        QCOMPARE(importedProofId(QJsonObject{{"proofId", ""}}, "/x/abc.proof.json"), QString());
        // With nothing in front of ".proof.json" the base is empty, and the caller must cope with
        // that.
        QCOMPARE(importFallbackBase("/x/.proof.json"), QString());
    }

    void prepareCreatesTreeAndIsRepeatable()
    {
        const ProofWorkspace w = workspace();
        // Compares with the path without blanks, which proves the trimming that workspace() relies
        // on.
        QCOMPARE(w.workspace(), ws());
        QVERIFY(w.prepareProofWorkspace());
        for (const char *p : {"proofs/draft", "proofs/sent", "proofs/approved", "proofs/rejected",
                              "proofs/expired", "proofs/assets", "proofs/portal", "logs"})
            QVERIFY2(QFileInfo(ws() + "/" + p).isDir(), p);
        // A second call must accept the existing folders and leave their content alone.
        QVERIFY(writeBytes(proofs("draft/keep.json"), "{}"));
        QVERIFY(w.prepareProofWorkspace());
        QCOMPARE(readBytes(proofs("draft/keep.json")), QByteArray("{}"));

        // A plain file in the middle of the path makes it impossible to create any folder below
        // it.
        QVERIFY(writeBytes(mDir->path() + "/file", "x"));
        QVERIFY(!ProofWorkspace(mDir->path() + "/file/ws").prepareProofWorkspace());
        // Here a file occupies the place of one status folder. The call reports failure, yet the
        // draft folder exists afterwards: folders that could be made are not taken back.
        QVERIFY(writeBytes(mDir->path() + "/ws2/proofs/sent", "x"));
        QVERIFY(!ProofWorkspace(mDir->path() + "/ws2").prepareProofWorkspace());
        QVERIFY(QFileInfo(mDir->path() + "/ws2/proofs/draft").isDir());
    }

    void emptyWorkspaceIsTheCurrentFolder()
    {
        // The current folder belongs to the whole process, so the old one is put back before the
        // last check, which then uses an absolute path to show where logs was created.
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(mDir->path()));
        const ProofWorkspace w(" ");
        QVERIFY(w.prepareProofWorkspace());
        QVERIFY(writeBytes("proofs/assets/a.pdf", "%PDF"));
        QVERIFY(writeJson("proofs/draft/p.proof.json", validRecord("p")));
        const ProofListing listing = w.listProofs();
        // The workspace text stays empty instead of being replaced by the current folder, while
        // the row's file path is still absolute.
        QCOMPARE(listing.diagnostics.first(), QString("workspace="));
        // value(0) gives a default row when the listing is empty, so the comparison fails normally
        // instead of reading past the end.
        QCOMPARE(listing.rows.value(0).filePath, mDir->path() + "/proofs/draft/p.proof.json");
        // The second argument may be null when the caller wants just the verdict and not the path.
        QCOMPARE(int(w.checkOpenableAsset(validRecord("p"), nullptr)), int(AssetCheck::Openable));
        // An absolute path inside the assets folder comes back relative to the workspace, also
        // when the workspace itself is given as empty.
        QCOMPARE(w.placeProofAsset(mDir->path() + "/proofs/assets/a.pdf"), QString("proofs/assets/a.pdf"));
        QVERIFY(QDir::setCurrent(old));
        QVERIFY(QFileInfo(mDir->path() + "/logs").isDir());
    }

    void resolveAssetPath()
    {
        const ProofWorkspace w = workspace();
        const QString old = QDir::currentPath();
        // With the root as current folder, a relative asset path can lead to the expected result
        // only through the workspace path, not by chance through the current folder.
        QDir::setCurrent(QDir::rootPath());
        QCOMPARE(w.resolveProofAssetPath(QJsonObject{{"assetPath", "proofs/assets/a.pdf"}}),
                 ws() + "/proofs/assets/a.pdf");
        QDir::setCurrent(old);
        QCOMPARE(w.resolveProofAssetPath(QJsonObject{{"assetPath", "/srv/a.pdf"}}), QString("/srv/a.pdf"));
        QCOMPARE(w.resolveProofAssetPath(QJsonObject{{"assetPath", ""}}), QString());
        // A value of the wrong type is treated like an empty one. The result is an empty path, not
        // the workspace folder itself.
        QCOMPARE(w.resolveProofAssetPath(QJsonObject{{"assetPath", 3}}), QString());
        // With an empty workspace the path must stay relative. Plain joining with a slash would
        // give "/a.pdf", a path at the root of the file system.
        QCOMPARE(ProofWorkspace("").resolveProofAssetPath(QJsonObject{{"assetPath", "a.pdf"}}), QString("a.pdf"));
        QCOMPARE(ProofWorkspace("").proofsDirectory(), QString("proofs"));
    }

    void writtenFileHasSortedKeysAndReadsBack()
    {
        const QString path = proofs("draft/x.proof.json");
        QJsonObject record = validRecord("x");
        // This key sorts ahead of the others in the record, so the first bytes of the file show
        // both the key order and the indent of four blanks.
        record["approvalExpiresAt"] = "2026-01-01T00:00:00.000Z";
        QVERIFY(writeProofJson(path, record));
        const QByteArray bytes = readBytes(path);
        QVERIFY(bytes.startsWith("{\n    \"approvalExpiresAt\""));
        QVERIFY(bytes.endsWith("}\n"));
        // In jq, keys_unsorted gives the keys in file order and keys gives them sorted; if both
        // are equal, the file itself is sorted.
        QCOMPARE(jq(path, "keys_unsorted == keys"), QString("true"));
        // The writer adds no keys of its own to the record.
        QCOMPARE(jq(path, "has(\"schemaVersion\")"), QString("false"));
        QCOMPARE(readProofFile(path), record);
        // Hidden files are listed too, so a temporary file left behind by the write would show up
        // here.
        QCOMPARE(QDir(proofs("draft")).entryList(QDir::Files | QDir::Hidden), QStringList{"x.proof.json"});
    }

    void failedWriteLeavesNothing()
    {
        QVERIFY(writeBytes(mDir->path() + "/blocker", "x"));
        // The parent of the target is a plain file, so the folder for the record cannot be
        // created.
        QVERIFY(!writeProofJson(mDir->path() + "/blocker/a.proof.json", validRecord("a")));
        // A folder in the file's place: the old content stays as it was.
        QVERIFY(QDir().mkpath(proofs("draft/dir.proof.json")));
        QVERIFY(!writeProofJson(proofs("draft/dir.proof.json"), validRecord("a")));
        QVERIFY(QFileInfo(proofs("draft/dir.proof.json")).isDir());
        // QDir::Files leaves out the folder dir.proof.json, so an empty list means that the failed
        // write left no partial or temporary file beside it.
        QCOMPARE(QDir(proofs("draft")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void readingIsBounded_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QTest::newRow("object") << QByteArray("{\"proofId\":\"a\"}") << true;
        QTest::newRow("array") << QByteArray("[1]") << false;
        QTest::newRow("not json") << QByteArray("proof") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        // The text around the padding adds 10 bytes, which puts the file at kMaxProofFileBytes +
        // 10. It is otherwise a valid JSON object, so size is the sole reason for refusing it.
        QTest::newRow("too large")
            << ("{\"pad\":\"" + QByteArray(kMaxProofFileBytes, 'x') + "\"}") << false;
    }

    void readingIsBounded()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        const QString path = mDir->path() + "/r.json";
        QVERIFY(writeBytes(path, content));
        // Reading reports failure by an empty object, so a caller cannot tell a broken file from
        // one that contains just {}.
        QCOMPARE(!readProofFile(path).isEmpty(), readable);
    }

    void specialFilesReadAsEmpty()
    {
        QVERIFY(QDir().mkpath(mDir->path() + "/d.json"));
        QVERIFY(readProofFile(mDir->path() + "/d.json").isEmpty());
        // mkfifo is a plain system call and needs the path as bytes in the encoding of the file
        // system. The pipe has no writer, so a reader that opened it in the usual way would wait
        // forever.
        const QByteArray fifo = QFile::encodeName(mDir->path() + "/f.json");
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QVERIFY(readProofFile(mDir->path() + "/f.json").isEmpty()); // would block if opened
        QVERIFY(readProofFile(mDir->path() + "/missing.json").isEmpty());
    }

    void escapeHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("all five") << "<a href=\"x\">'&'</a>"
                                  << "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;";
        // Existing references are not recognised. Text that already contains "&amp;" is escaped
        // once more, so the browser shows exactly the characters of the input.
        QTest::newRow("reference escaped again") << "&amp;" << "&amp;amp;";
        QTest::newRow("plain") << "P-1001 buyer@example.com" << "P-1001 buyer@example.com";
    }

    void escapeHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        // The qualified name is needed: inside this class a bare escapeHtml finds the test slot of
        // the same name and not the function under test.
        QCOMPARE(vestra::proofs::escapeHtml(text), escaped);
    }

    void listingOrderAndFilter()
    {
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        // Base for all file times. A larger age means an older file: age 10 is ten seconds before
        // base, age 0 is base itself.
        const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(-100);
        // Writes a record and then sets its modification time, in that order because writing would
        // change the time again. completeBaseName drops just the last suffix, so "b.proof.json"
        // gets the proofId "b.proof".
        auto place = [&](const QString &rel, int age) {
            QVERIFY(writeJson(proofs(rel), validRecord(QFileInfo(rel).completeBaseName())));
            QFile f(proofs(rel));
            // setFileTime works only on an open file, and ReadWrite opens it without cutting off
            // its content.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(base.addSecs(-age), QFileDevice::FileModificationTime));
        };
        // b is written before a with the same time, so the expected order a, b must come from the
        // file name and not from the order of creation.
        place("draft/b.proof.json", 10);
        place("draft/a.proof.json", 10);
        place("draft/new.json", 1);
        place("draft/UPPER.JSON", 50);
        // Hidden file and text file get the newest time. If either passed the filter, it would
        // stand at the top of the list.
        place("draft/.hidden.proof.json", 0);
        place("draft/other.txt", 0);
        // A folder whose name ends in .json must not be taken for a record.
        QVERIFY(QDir().mkpath(proofs("draft/sub.json")));
        place("sent/s.proof.json", 0);
        QVERIFY(writeBytes(proofs("expired/broken.proof.json"), "not json"));

        const ProofListing listing = w.listProofs();
        QStringList names;
        for (const ProofRow &row : listing.rows)
            names << row.statusKey + "/" + QFileInfo(row.filePath).fileName();
        // The status folders keep their fixed order. Inside draft the newest comes first: new.json
        // (1 second), then a and b (10 seconds each, by name), then UPPER.JSON (50 seconds), whose
        // suffix matches despite the capitals.
        QCOMPARE(names, (QStringList{"draft/new.json", "draft/a.proof.json", "draft/b.proof.json",
                                     "draft/UPPER.JSON", "sent/s.proof.json",
                                     "expired/broken.proof.json"}));
        QCOMPARE(listing.rows.first().queueLabel, QString("Draft"));
        QVERIFY(QFileInfo(listing.rows.first().filePath).isAbsolute());
        // The unreadable record is still listed, with empty content, so the user can see that the
        // file exists.
        QVERIFY(listing.rows.last().record.isEmpty());
        // The counts cover listed rows: draft holds six files and a folder but counts 4, and the
        // broken file counts under expired.
        QCOMPARE(listing.diagnostics, (QStringList{"workspace=" + ws(), "draft=4", "sent=1",
                                                   "approved=0", "rejected=0", "expired=1"}));
    }

    void moves()
    {
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        QVERIFY(writeJson(proofs("draft/p.proof.json"), validRecord("p")));
        QCOMPARE(w.moveProof(rowFor("draft", "p.proof.json"), "approved"), MoveResult::Moved);
        QVERIFY(!QFile::exists(proofs("draft/p.proof.json")));
        const QString approved = proofs("approved/p.proof.json");
        QCOMPARE(jq(approved, ".status"), QString("approved"));
        // The time stamp is UTC with exactly three digits of milliseconds and a closing Z.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$")
                    .match(jq(approved, ".statusUpdatedAt")).hasMatch());
        QCOMPARE(jq(approved, ".createdAt"), QString("2026-01-02T03:04:05.006Z"));

        // In place: rewritten with a new time, nothing removed.
        setProofClock([] { return QDateTime(QDate(2030, 5, 6), QTime(7, 8, 9, 10), Qt::UTC); });
        // Source and target are the same file here. This must not count as an occupied target, and
        // the file must not be removed after it is written.
        QCOMPARE(w.moveProof(rowFor("approved", "p.proof.json"), "approved"), MoveResult::Moved);
        // The fixed clock stands at 10 milliseconds, which must be written as ".010" and not
        // ".10".
        QCOMPARE(jq(approved, ".statusUpdatedAt"), QString("2030-05-06T07:08:09.010Z"));
        setProofClock(nullptr);

        // Any order: approved to rejected.
        QCOMPARE(w.moveProof(rowFor("approved", "p.proof.json"), "rejected"), MoveResult::Moved);
        QVERIFY(QFile::exists(proofs("rejected/p.proof.json")));

        // Another proof at the target: nothing changes.
        QVERIFY(writeJson(proofs("draft/q.proof.json"), validRecord("q1")));
        QVERIFY(writeJson(proofs("sent/q.proof.json"), validRecord("q2")));
        const QByteArray draftBefore = readBytes(proofs("draft/q.proof.json"));
        // The same file name in both folders is enough to stop the move; the source stays byte for
        // byte and the target keeps q2.
        QCOMPARE(w.moveProof(rowFor("draft", "q.proof.json"), "sent"), MoveResult::TargetExists);
        QCOMPARE(readBytes(proofs("draft/q.proof.json")), draftBefore);
        QCOMPARE(jq(proofs("sent/q.proof.json"), ".proofId"), QString("q2"));
    }

    void failedMovesKeepTheSource()
    {
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        // A row read as empty is never moved.
        QVERIFY(writeBytes(proofs("draft/bad.proof.json"), "garbage"));
        // Writing the empty record to the target and then removing the source would destroy the
        // damaged file's content, so the move is refused and the original bytes stay.
        QCOMPARE(w.moveProof(rowFor("draft", "bad.proof.json"), "sent"), MoveResult::WriteFailed);
        QCOMPARE(readBytes(proofs("draft/bad.proof.json")), QByteArray("garbage"));
        QVERIFY(!QFile::exists(proofs("sent/bad.proof.json")));
        // The target folder cannot take the file.
        QVERIFY(writeJson(proofs("draft/p.proof.json"), validRecord("p")));
        const QByteArray before = readBytes(proofs("draft/p.proof.json"));
        // A file in place of the folder makes the write fail. The draft must survive, so a move
        // may not give up the source before the target is written.
        QVERIFY(QDir(proofs("expired")).removeRecursively());
        QVERIFY(writeBytes(proofs("expired"), "not a folder"));
        QCOMPARE(w.moveProof(rowFor("draft", "p.proof.json"), "expired"), MoveResult::WriteFailed);
        QCOMPARE(readBytes(proofs("draft/p.proof.json")), before);
    }

    void newProofsNeverReplaceAnotherProof()
    {
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        const QString path = w.draftPathFor("A 1/x");
        QCOMPARE(w.writeNewProof(path, validRecord("A 1/x"), "A 1/x"), NewProofResult::Written);
        QJsonObject again = validRecord("A 1/x");
        again["orderId"] = "O-2";
        // Same id, same file: this is a new version of the same proof and may replace the old one.
        QCOMPARE(w.writeNewProof(path, again, "A 1/x"), NewProofResult::Written);
        QCOMPARE(jq(path, ".orderId"), QString("O-2"));
        // "A-1-x" takes the same file name but is another proof.
        QCOMPARE(w.writeNewProof(path, validRecord("A-1-x"), "A-1-x"), NewProofResult::Taken);
        QCOMPARE(jq(path, ".proofId"), QString("A 1/x"));
        // An unreadable file is not replaced either.
        QVERIFY(writeBytes(proofs("draft/u.proof.json"), "garbage"));
        // The ids cannot be compared because the file on disk yields none, so it is treated as
        // somebody else's.
        QCOMPARE(w.writeNewProof(proofs("draft/u.proof.json"), validRecord("u"), "u"), NewProofResult::Taken);
        // A record without proofId stands for its file name.
        QVERIFY(writeJson(proofs("draft/n.proof.json"), QJsonObject{{"format", "ORVO_PROOF_APPROVAL"}}));
        // Neither record has a proofId. The existing file counts as "n" through its name, which
        // equals the id passed as third argument, so it may be replaced.
        QCOMPARE(w.writeNewProof(proofs("draft/n.proof.json"), QJsonObject{{"a", 1}}, "n"),
                 NewProofResult::Written);
        // Nowhere to write.
        QVERIFY(QDir(proofs("draft")).removeRecursively());
        QVERIFY(writeBytes(proofs("draft"), "x"));
        QCOMPARE(w.writeNewProof(w.draftPathFor("z"), validRecord("z"), "z"), NewProofResult::WriteFailed);
    }

    void assetPlacement()
    {
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        const QString outside = mDir->path() + "/art/a.pdf";
        QVERIFY(writeBytes(outside, "%PDF-1.4 first"));
        // Blanks around the path are trimmed, and the result is relative to the workspace so it
        // can be stored in a record.
        QCOMPARE(w.placeProofAsset("  " + outside + " "), QString("proofs/assets/a.pdf"));
        // cmp ends with 0 only if both files have the same bytes.
        QCOMPARE(runTool("cmp", {outside, proofs("assets/a.pdf")}).exitCode, 0);
        // Same artwork again: the copy is reused.
        QCOMPARE(w.placeProofAsset(outside), QString("proofs/assets/a.pdf"));
        // Already in the assets folder: nothing copied.
        QCOMPARE(w.placeProofAsset(proofs("assets/a.pdf")), QString("proofs/assets/a.pdf"));
        // Another artwork with the same name gets the next free name.
        const QString other = mDir->path() + "/art2/a.pdf";
        // Same name but different content, so neither reuse nor overwriting is allowed.
        QVERIFY(writeBytes(other, "%PDF-1.4 second"));
        QCOMPARE(w.placeProofAsset(other), QString("proofs/assets/a-1.pdf"));
        QCOMPARE(runTool("cmp", {other, proofs("assets/a-1.pdf")}).exitCode, 0);
        QCOMPARE(runTool("cmp", {outside, proofs("assets/a.pdf")}).exitCode, 0);
        // The search for a free name also compares content: a.pdf differs, a-1.pdf is equal and is
        // reused, and no a-2.pdf appears.
        QCOMPARE(w.placeProofAsset(other), QString("proofs/assets/a-1.pdf"));
        // A text naming no file is kept as typed.
        QCOMPARE(w.placeProofAsset(" missing/art.pdf "), QString("missing/art.pdf"));
        // Six calls leave two files, one for each different artwork.
        QCOMPARE(QDir(proofs("assets")).entryList(QDir::Files).size(), 2);
    }

    void openableAssets_data()
    {
        QTest::addColumn<QString>("assetPath");
        QTest::addColumn<int>("check");
        QTest::newRow("pdf inside") << "proofs/assets/a.pdf" << int(AssetCheck::Openable);
        // The suffix is compared without regard to case.
        QTest::newRow("JPEG in capitals") << "proofs/assets/b.JPEG" << int(AssetCheck::Openable);
        // Lying inside the assets folder is not enough; the file type has to be permitted as well.
        QTest::newRow("program inside") << "proofs/assets/run.sh" << int(AssetCheck::NotAllowed);
        QTest::newRow("pdf outside") << "../outside.pdf" << int(AssetCheck::NotAllowed);
        // The link itself lies in the assets folder but leads out of it, so the check must follow
        // links before it compares folders.
        QTest::newRow("link to outside") << "proofs/assets/link.pdf" << int(AssetCheck::NotAllowed);
        QTest::newRow("folder named pdf") << "proofs/assets/dir.pdf" << int(AssetCheck::NotAllowed);
        // A path that leads to nothing is reported as NotFound, apart from NotAllowed, which
        // stands for something that exists but may not be opened.
        QTest::newRow("missing") << "proofs/assets/none.pdf" << int(AssetCheck::NotFound);
        QTest::newRow("empty") << "" << int(AssetCheck::NotFound);
    }

    void openableAssets()
    {
        QFETCH(QString, assetPath);
        QFETCH(int, check);
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        QVERIFY(writeBytes(proofs("assets/a.pdf"), "%PDF"));
        QVERIFY(writeBytes(proofs("assets/b.JPEG"), "jpeg"));
        QVERIFY(writeBytes(proofs("assets/run.sh"), "#!/bin/sh\n"));
        QVERIFY(writeBytes(mDir->path() + "/outside.pdf", "%PDF"));
        QVERIFY(QFile::link(mDir->path() + "/outside.pdf", proofs("assets/link.pdf")));
        QVERIFY(QDir().mkpath(proofs("assets/dir.pdf")));
        QString path;
        // The files are built anew for each row, because init gives each row a fresh folder; the
        // row's path then picks one of them.
        QCOMPARE(int(w.checkOpenableAsset(QJsonObject{{"assetPath", assetPath}}, &path)), check);
        // The returned path is the canonical one, with links resolved. For the other verdicts the
        // test makes no demand on it.
        if (check == int(AssetCheck::Openable))
            QCOMPARE(path, QFileInfo(ws() + "/" + assetPath).canonicalFilePath());
    }

    void mailLinksEncodeWhatWouldChangeThem_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("proofId");
        QTest::addColumn<QString>("approve");
        // The plus and at signs of the address stay readable, while blanks become %20 and the line
        // break before the token becomes %0A.
        QTest::newRow("ordinary") << "a.b+tag@example.com" << "P-1001_x.y"
                                  << "mailto:a.b+tag@example.com?subject=Approved%20proof%20P-1001_x.y"
                                     "&body=Approved%20proof%20P-1001_x.y%0AToken:%20T";
        // Unencoded, the ampersand would end the subject field early, and the rest of the id would
        // be lost from it.
        QTest::newRow("meaningful id") << "b@example.com" << "A&B?x"
                                       << "mailto:b@example.com?subject=Approved%20proof%20A%26B%3Fx"
                                          "&body=Approved%20proof%20A%26B%3Fx%0AToken:%20T";
        // Question mark and equals sign are encoded, so "cc=z" remains part of the address and
        // does not become a header field of its own.
        QTest::newRow("address adds no field") << "x@y?cc=z" << "P"
                                               << "mailto:x@y%3Fcc%3Dz?subject=Approved%20proof%20P"
                                                  "&body=Approved%20proof%20P%0AToken:%20T";
        // In a mailto link a comma separates recipients and # starts a fragment, so both are
        // encoded in the address. In the id, % becomes %25, otherwise the mail program would
        // decode it together with the characters after it.
        QTest::newRow("address adds no recipient") << "x@y,evil@z#f" << "a b\n%"
                                                   << "mailto:x@y%2Cevil@z%23f?subject=Approved%20proof%20a%20b%0A%25"
                                                      "&body=Approved%20proof%20a%20b%0A%25%0AToken:%20T";
    }

    void mailLinksEncodeWhatWouldChangeThem()
    {
        QFETCH(QString, email);
        QFETCH(QString, proofId);
        QFETCH(QString, approve);
        QCOMPARE(proofMailLink(email, proofId, "T", true), approve);
        QString reject = approve;
        // Replaces the word in subject and body alike, which works because no test id or address
        // contains "Approved". The rejection link differs further only by the comment line at the
        // end.
        reject.replace("Approved", "Rejected");
        QCOMPARE(proofMailLink(email, proofId, "T", false), reject + "%0AComment:");
    }

    void pageBuilder()
    {
        QJsonObject record = validRecord("P 1");
        record.remove("orderId");
        // The name already contains a reference; it must appear as "&amp;amp;" in the page, so the
        // text is escaped exactly once from its raw form.
        record["customerName"] = "<b>&amp;</b>";
        record["approvalExpiresAt"] = "2026-02-01T00:00:00.000Z";
        const QString token(64, QLatin1Char('a'));
        const QString page = buildProofApprovalPage(record, "file:///w/a.PNG", token);
        QVERIFY(page.startsWith("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"));
        QVERIFY(!page.contains('\n'));
        QVERIFY(page.contains("<title>Quillmark Proof P 1</title>"));
        QVERIFY(page.contains(QString::fromUtf8(
            "<div class=\"meta\">Order - · Customer &lt;b&gt;&amp;amp;&lt;/b&gt; · Expires 2026-02-01T00:00:00.000Z</div>")));
        QVERIFY(page.contains("<img class=\"proof\" src=\"file:///w/a.PNG\" alt=\"Proof asset\">"));
        QVERIFY(page.contains("<p class=\"token\">" + token + "</p>"));
        // The ampersand between subject and body is written as &amp; because the link stands in an
        // HTML attribute.
        QVERIFY(page.contains("href=\"mailto:buyer@example.com?subject=Approved%20proof%20P%201&amp;body="));
        QVERIFY(page.contains(".button{padding:10px 14px;border-radius:6px;text-decoration:none;color:white;"
                              "background:#007a7c;font-weight:600}.reject{background:#9b2431}"));

        // The suffix of the asset address decides the block: an image is embedded, a PDF gets a
        // link, and an empty address gives the warning.
        QVERIFY(buildProofApprovalPage(record, "file:///w/a.pdf", token)
                    .contains("<p><a class=\"asset\" href=\"file:///w/a.pdf\">Open proof PDF / asset</a></p>"));
        QVERIFY(buildProofApprovalPage(record, "", token)
                    .contains("<p class=\"warning\">Proof asset is missing on this workstation.</p>"));
        // A missing name falls back to the email address, but a name that is present and empty
        // stays empty, which explains the two blanks in the last check.
        record.remove("customerName");
        QVERIFY(buildProofApprovalPage(record, "", token).contains(QString::fromUtf8("Customer buyer@example.com ·")));
        record["customerName"] = "";
        QVERIFY(buildProofApprovalPage(record, "", token).contains(QString::fromUtf8("Customer  · Expires")));
    }

    void approvalLinkPage()
    {
        // The fixture of the acceptance list, checked with xmllint, jq and sha256sum.
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        QVERIFY(writeBytes(proofs("assets/a.png"), tinyPng()));
        QJsonObject record = validRecord("P-1001", "proofs/assets/a.png");
        record.remove("orderId");
        record["customerName"] = "<script>alert(1)</script> & \"O'Neil\"";
        record["status"] = "approved";
        QVERIFY(writeJson(proofs("approved/P-1001.proof.json"), record));

        const ProofLinkResult result = w.generateApprovalLink(rowFor("approved", "P-1001.proof.json"));
        QCOMPARE(result.status, ProofLinkResult::Generated);
        const QString page = proofs("portal/P-1001.html");
        QCOMPARE(result.pagePath, page);
        const QByteArray html = readBytes(page);
        // Kept in the build folder to be looked at in a browser.
        QFile::remove(QStringLiteral(ORVO_BINARY_DIR) + "/proof-approval-page.html");
        // QFile::copy does not overwrite, hence the removal just before. Neither result is
        // checked, so this copy cannot make the test fail.
        QFile::copy(page, QStringLiteral(ORVO_BINARY_DIR) + "/proof-approval-page.html");
        QVERIFY(html.startsWith("<!doctype html>"));
        QVERIFY(!html.contains('\n'));

        const ToolRun lint = runTool("xmllint", {"--html", "--noout", page});
        QCOMPARE(lint.exitCode, 0);
        // The HTML parser of xmllint does not know the main element, so that one complaint is
        // tolerated and any other error line fails the test.
        for (const QString &line : lint.err.split('\n', Qt::SkipEmptyParts))
            if (line.contains("error"))
                QVERIFY2(line.contains("Tag main invalid"), qPrintable(line));

        const QString recordFile = proofs("approved/P-1001.proof.json");
        QCOMPARE(xpath(page, "string(//title)"), QString("Quillmark Proof P-1001"));
        QCOMPARE(xpath(page, "count(//script)"), QString("0"));
        // Taken from the record file, so page and record are compared with each other without
        // knowing the current time.
        const QString expires = jq(recordFile, ".approvalExpiresAt");
        // XPath returns text with the references decoded, so the expected value is the raw name;
        // getting it back unchanged shows that the escaping was right.
        QCOMPARE(xpath(page, "string(//div[@class='meta'])"),
                 QString::fromUtf8("Order - · Customer <script>alert(1)</script> & \"O'Neil\" · Expires ") + expires);
        QCOMPARE(xpath(page, "string(//img[@class='proof']/@alt)"), QString("Proof asset"));
        QCOMPARE(xpath(page, "string(//img[@class='proof']/@src)"),
                 QUrl::fromLocalFile(QFileInfo(proofs("assets/a.png")).canonicalFilePath()).toString(QUrl::FullyEncoded));

        const QString token = xpath(page, "string(//p[@class='token'])");
        // The token is 64 lower-case hex digits.
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(token).hasMatch());
        QCOMPARE(xpath(page, "string(//a[@class='button']/@href)"),
                 "mailto:buyer@example.com?subject=Approved%20proof%20P-1001&body=Approved%20proof%20P-1001%0AToken:%20" + token);
        QCOMPARE(xpath(page, "string(//a[@class='button reject']/@href)"),
                 "mailto:buyer@example.com?subject=Rejected%20proof%20P-1001&body=Rejected%20proof%20P-1001%0AToken:%20" + token + "%0AComment:");
        QCOMPARE(xpath(page, "string(//a[@class='button reject'])"), QString("Reject by email"));

        // sha256sum reads the token from standard input and prints the digest before the first
        // blank. The digest covers the 64 characters as text, not the 32 bytes they would stand
        // for.
        const ToolRun sum = runTool("sha256sum", {}, token.toUtf8());
        QCOMPARE(sum.out.section(' ', 0, 0), jq(recordFile, ".approvalTokenSha256"));
        QCOMPARE(jq(recordFile, ".approvalPortalPath"), QString("proofs/portal/P-1001.html"));

        // A real browser builds the same document: the customer's text stays
        // text and no script element appears.
        QTemporaryDir browserProfile;
        // The headless browser prints the document tree it built after parsing, using a fresh
        // profile so that no earlier state has an influence.
        const ToolRun browser = runTool(
            "chromium", {"--headless", "--no-sandbox", "--disable-gpu",
                         "--user-data-dir=" + browserProfile.path(), "--dump-dom",
                         QUrl::fromLocalFile(page).toString()});
        QCOMPARE(browser.exitCode, 0);
        QVERIFY2(browser.out.contains("<title>Quillmark Proof P-1001</title>"), qPrintable(browser.out));
        QVERIFY(!browser.out.contains("<script", Qt::CaseInsensitive));
        QVERIFY(browser.out.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
        QCOMPARE(jq(recordFile, ".approvalUrl"), QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded));
        QCOMPARE(result.url, jq(recordFile, ".approvalUrl"));
        // The record keeps only the digest; the token itself appears in the page and its mail
        // links.
        QVERIFY(!readBytes(recordFile).contains(token.toUtf8()));
        // The fractions are cut off because fromdate in jq accepts whole seconds only; the result
        // is the time from generation to expiry in seconds.
        const QString span = jq(recordFile, "[.approvalExpiresAt, .approvalLinkGeneratedAt]"
                                            " | map(sub(\"\\\\.[0-9]+Z$\"; \"Z\") | fromdate) | .[0] - .[1]");
        // 1209600 seconds are 14 days of 86400 seconds. One second of tolerance is needed because
        // cutting the fractions can shift the difference, as when the two times fall on either
        // side of a full second.
        QVERIFY2(qAbs(span.toInt() - 1209600) <= 1, qPrintable(span));
        QCOMPARE(jq(recordFile, ".status"), QString("approved"));
        QCOMPARE(jq(recordFile, "keys_unsorted == keys and (keys[0] == \"approvalExpiresAt\")"), QString("true"));

        // A second generation replaces token and page; status and folder stay.
        const QByteArray digest = jq(recordFile, ".approvalTokenSha256").toUtf8();
        // The row is read again because the first run added its link fields to the record on disk.
        QCOMPARE(w.generateApprovalLink(rowFor("approved", "P-1001.proof.json")).status, ProofLinkResult::Generated);
        const QString token2 = xpath(page, "string(//p[@class='token'])");
        QVERIFY(token2 != token);
        QVERIFY(jq(recordFile, ".approvalTokenSha256").toUtf8() != digest);
        // Repeats the digest check with Qt's own hash, to show that page and record were renewed
        // together.
        QCOMPARE(QCryptographicHash::hash(token2.toUtf8(), QCryptographicHash::Sha256).toHex(),
                 jq(recordFile, ".approvalTokenSha256").toUtf8());
        // The page name depends on the id alone, so a second run overwrites the page instead of
        // adding another.
        QCOMPARE(QDir(proofs("portal")).entryList(QDir::Files), QStringList{"P-1001.html"});
        QCOMPARE(QDir(proofs("approved")).entryList(QDir::Files), QStringList{"P-1001.proof.json"});
    }

    void approvalLinkAssetBlocks_data()
    {
        QTest::addColumn<QString>("assetPath");
        QTest::addColumn<QString>("block");
        QTest::newRow("png in capitals") << "proofs/assets/A.PNG" << "count(//img[@class='proof'])";
        QTest::newRow("pdf") << "proofs/assets/a.pdf" << "count(//a[@class='asset'][.='Open proof PDF / asset'])";
        QTest::newRow("missing") << "proofs/assets/none.pdf" << "count(//p[@class='warning'])";
        // The file does exist, but outside the assets folder it is handled like a missing one: the
        // page shows the warning and no address.
        QTest::newRow("outside the workspace") << "../outside.png" << "count(//p[@class='warning'])";
    }

    void approvalLinkAssetBlocks()
    {
        QFETCH(QString, assetPath);
        QFETCH(QString, block);
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        QVERIFY(writeBytes(proofs("assets/A.PNG"), tinyPng()));
        QVERIFY(writeBytes(proofs("assets/a.pdf"), "%PDF-1.4"));
        QVERIFY(writeBytes(mDir->path() + "/outside.png", tinyPng()));
        // The record's file name keeps its blanks, while the page name is built from the cleaned
        // stem, "id-with-blank.html". The two names may therefore differ.
        QVERIFY(writeJson(proofs("draft/id with blank.proof.json"), validRecord("id with blank", assetPath)));
        QCOMPARE(w.generateApprovalLink(rowFor("draft", "id with blank.proof.json")).status,
                 ProofLinkResult::Generated);
        const QString page = proofs("portal/id-with-blank.html");
        QCOMPARE(xpath(page, block), QString("1"));
        QCOMPARE(xpath(page, "string(//title)"), QString("Quillmark Proof id with blank"));
        QCOMPARE(jq(proofs("draft/id with blank.proof.json"), ".status"), QString("draft"));
    }

    void approvalLinkFailures()
    {
        const ProofWorkspace w = workspace();
        QVERIFY(w.prepareProofWorkspace());
        // Invalid: nothing written.
        QJsonObject noMail = validRecord("m");
        noMail.remove("customerEmail");
        QVERIFY(writeJson(proofs("draft/m.proof.json"), noMail));
        const QByteArray before = readBytes(proofs("draft/m.proof.json"));
        // Validation comes before any writing, so an invalid record causes neither a page nor a
        // changed file.
        ProofLinkResult r = w.generateApprovalLink(rowFor("draft", "m.proof.json"));
        QCOMPARE(r.status, ProofLinkResult::Invalid);
        QCOMPARE(r.messages, QStringList{"customerEmail is required"});
        QCOMPARE(readBytes(proofs("draft/m.proof.json")), before);
        QVERIFY(QDir(proofs("portal")).isEmpty());

        // The page cannot be written: the record stays.
        QVERIFY(writeJson(proofs("draft/p.proof.json"), validRecord("p")));
        const QByteArray recordBefore = readBytes(proofs("draft/p.proof.json"));
        QVERIFY(QDir(proofs("portal")).removeRecursively());
        QVERIFY(writeBytes(proofs("portal"), "x"));
        // The page is written before the record. If it fails, the record must not yet carry a
        // digest or an address for a page that does not exist.
        QCOMPARE(w.generateApprovalLink(rowFor("draft", "p.proof.json")).status, ProofLinkResult::PageFailed);
        QCOMPARE(readBytes(proofs("draft/p.proof.json")), recordBefore);
        // Clears the way for the next case. The portal folder is not created again here, so
        // writing the page has to make it.
        QVERIFY(QFile::remove(proofs("portal")));

        // The record cannot be written: the page is on disk.
        const ProofRow row = rowFor("draft", "p.proof.json");
        // The row was read before the file is replaced by a folder. Read afterwards, its record
        // would be empty and the call would end as Invalid before reaching the write.
        QVERIFY(QFile::remove(proofs("draft/p.proof.json")));
        QVERIFY(QDir().mkpath(proofs("draft/p.proof.json")));
        QCOMPARE(w.generateApprovalLink(row).status, ProofLinkResult::RecordFailed);
        // The page written first is not taken back when the record fails.
        QVERIFY(QFileInfo(proofs("portal/p.html")).isFile());
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class; without it the
// meta-object code is missing and the program does not link.
ORVO_TEST_MAIN(TestProofWorkspace)
#include "tst_proof_workspace.moc"
