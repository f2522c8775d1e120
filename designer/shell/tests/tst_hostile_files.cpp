// The designer's stores and the files a user names, under hostile entries:
// a FIFO, a link to /dev/zero, a link to a file outside, a deeply nested
// file, a huge file, a workspace folder replaced by a link to a folder
// outside. Each row plants one entry, runs the real code path, and checks
// that it returns within seconds, that the planted target (a file, or every
// file of a folder) is unchanged and that the message names the entry. The whole program runs under an address-space
// limit, so a reader that never stops fails instead of swapping.

#include "tests/support/TestMain.h"

#include "library/LibraryLogic.h"
#include "library/ProjectSnapshot.h"
#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/Model.h"
#include "model/SettingsFile.h"
#include "plugins-api/PluginManager.h"
#include "production/HotfolderConfig.h"
#include "production/HotfolderStatus.h"
#include "production/InventoryFiles.h"
#include "production/InventoryMovement.h"
#include "production/ProductionData.h"
#include "production/ProductionFiles.h"
#include "production/ProductionQueueOperations.h"
#include "production/ProductionQueueWriter.h"
#include "proofs-orders/EcommerceOrders.h"
#include "proofs-orders/ProofWorkspace.h"
#include "services/ServerWorkspace.h"
#include "services/UsersRoles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QJsonDocument>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vestra;

namespace {

// The limit for one row, in seconds. A row that takes six seconds fails and the next one still
// runs, whereas reaching the watchdog's limit ends the whole program.
constexpr int kSecondsAllowed = 5;
// Past this a row has hung for good: the program ends with the row's name
// rather than waiting for the test runner's time-out.
constexpr unsigned kWatchdogSeconds = 30;
// 3 x 1,073,741,824 = 3,221,225,472 bytes, or 3 GiB. The cast comes before the shift because the
// result does not fit in a 32-bit int.
constexpr rlim_t kAddressSpaceLimit = rlim_t(3) << 30;

// Filled by collect() while a row runs, emptied by init(), and searched by hostileEntry() for the
// name of the planted entry.
QStringList gMessages;
// A plain array, because the signal handler reads it and must not touch a QString. Names longer
// than 255 characters are cut.
char gRowName[256];

// Stands in for Qt's message handler during a row. Messages are stored rather than printed, and
// debug output is dropped so that it cannot count as the message that names an entry.
void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg)
        gMessages << text;
}

// Runs as a signal handler, possibly in the middle of a memory allocation, so it keeps to write()
// and _exit() and avoids Qt, stdio and the heap.
void onWatchdog(int)
{
    static const char text[] = "FAIL! hostile row did not return: ";
    // sizeof counts the terminating zero of the text, hence the minus one.
    [[maybe_unused]] ssize_t a = ::write(2, text, sizeof text - 1);
    [[maybe_unused]] ssize_t b = ::write(2, gRowName, strlen(gRowName));
    [[maybe_unused]] ssize_t c = ::write(2, "\n", 1);
    // _exit() skips destructors and exit handlers, which could block on the very thing that hung.
    // The row's temporary folder therefore stays on disk.
    _exit(3);
}

// Creates missing parent folders and replaces earlier content. A failed check here returns from
// this helper only and the calling row carries on, so hostileEntry() asks currentTestFailed()
// afterwards. The same holds for makeFifo() and makeLink().
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// Opening a FIFO for reading normally blocks until some process opens it for writing. No row does
// that, so code that simply opens the name hangs until the watchdog fires.
void makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY2(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0, qPrintable(path));
}

// The target comes first and the new name second. The target need not exist, which is how a
// dangling link is made, but the name must be free or the call fails.
void makeLink(const QString &target, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY2(QFile::link(target, path), qPrintable(path));
}

// Every file below a folder with its bytes.
using FolderContent = QMap<QString, QByteArray>;

// Keys are paths relative to the folder, and the map sorts them, so two results compare equal
// whatever order the disk returned. Hidden entries are included so that a leftover dot file shows
// up too. An empty subfolder does not, because only files are listed.
FolderContent folderContent(const QString &folder)
{
    FolderContent content;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is still entered, with a marker as its content, so its
        // appearance or loss still changes the map.
        content.insert(QDir(folder).relativeFilePath(path),
                       file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return content;
}

// What a row leaves behind to be checked.
struct Planted
{
    // Left empty by rows that check only the target; the test of the entry itself is then skipped.
    QString entry;        // the planted name
    QString target;       // the file outside that must not change (may be empty)
    // Empty bytes mean that the target must not exist at all, so a victim planted with empty
    // content would be checked the wrong way round.
    QByteArray targetBytes;
    // When false, something must still be found at the planted name after the row.
    bool entryReplaced = false; // a writer replaces the link at the name with a file
    QString named;        // a text the messages must contain (empty: none needed)
};

// Asked for anew on each call and not cached, because init() moves the home folder for every row.
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The proofId matches the file name P1.proof.json used by the portal rows. The draft folder row
// also puts this record behind the link, as something the listing must not show.
QJsonObject proofRecord()
{
    return QJsonObject{{"format", "ORVO_PROOF_APPROVAL"}, {"proofId", "P1"}, {"orderId", "O-1"},
                       {"customerName", "Buyer"}, {"customerEmail", "buyer@example.com"},
                       {"assetPath", "proofs/assets/a.pdf"}, {"status", "approved"},
                       {"operatorComment", ""},
                       {"createdAt", "2026-01-02T03:04:05.006Z"}};
}

// The order ID matches the file name 1001.order.json, and the SKU is the one for which the mapped
// record row writes a mapping. Changing either here means changing that row too.
QJsonObject order()
{
    return QJsonObject{{"format", "ORVO_ECOMMERCE_ORDER"}, {"source", "manual"},
                       {"orderId", "1001"}, {"sku", "MUG"}, {"templateId", ""},
                       {"quantity", 100}, {"proofRequired", false},
                       {"customer", QJsonObject{{"name", "Buyer"}}},
                       {"createdAt", "2026-01-02T03:04:05.006Z"}};
}

// A function rather than a constant, because some calls take a time (fixedClock()) and
// applyInventoryMovement takes the clock itself (fixedClock). It lies two hours after the
// createdAt of the movements, 10:00 UTC on the same day.
QDateTime fixedClock()
{
    return QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
}

} // namespace

// initTestCase() fills mRows once, init() gives each row a new folder and home, and hostileEntry()
// looks its row up by name, runs it and checks what it left behind. The rows work out their paths
// when they are called, not when they are defined, so they see the current temporary folder.
class TestHostileFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;

    // A folder outside whose files must not change, as a row planted it.
    QString mTargetFolder;
    // Taken by folderLinkedAt() before the code under test runs and compared once the row is over.
    // An empty mTargetFolder means that the row planted no folder.
    FolderContent mTargetContent;

    // The workspace and the "outside" folder are siblings below the row's temporary folder, so a
    // write that leaves the workspace still lands where the test can see it.
    QString ws() const { return mDir->path() + QStringLiteral("/ws"); }
    QString victim() const { return mDir->path() + QStringLiteral("/outside/victim.txt"); }

    // A file of the operator's outside every folder of the program.
    Planted victimLinkedAt(const QString &entry, const QByteArray &content)
    {
        writeBytes(victim(), content);
        makeLink(victim(), entry);
        Planted p;
        p.entry = entry;
        p.target = victim();
        p.targetBytes = content;
        // The default suits writers that replace the entry. A row whose link must survive sets
        // this back to false.
        p.entryReplaced = true;
        return p;
    }

    // A folder of the operator's outside every workspace, holding `files`,
    // planted as a link at the workspace folder `entry` (whatever was there
    // goes first). The link is refused: it stays, and the folder is untouched.
    Planted folderLinkedAt(const QString &entry, const QMap<QString, QByteArray> &files = {})
    {
        const QString outside = mDir->path() + QStringLiteral("/outside/folder");
        QDir().mkpath(outside);
        // One file is there in every case, so a row that passes no files still notices a deletion
        // or change in the folder.
        writeBytes(outside + "/operator-notes.txt", "keep me\n");
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeBytes(outside + "/" + it.key(), it.value());
        // QFile::link does not replace an existing name, so the real folder has to go before the
        // link can take its place.
        QDir(entry).removeRecursively();
        makeLink(outside, entry);
        mTargetFolder = outside;
        // Recorded after the last file is written and before the row calls the code under test, so
        // any difference found later comes from that code.
        mTargetContent = folderContent(outside);
        Planted p;
        p.entry = entry;
        p.named = entry;
        return p;
    }

    // GenericConfigLocation follows XDG_CONFIG_HOME, which init() points into the row's temporary
    // home, so the developer's own settings are not touched.
    QString settingsFile() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/ORVO/orvo-quillmark.conf");
    }

    // The settings of a running designer: the file read at start, a change,
    // and the write that follows.
    void runSettings(const std::function<void()> &plantWhileRunning = {})
    {
        model::SettingsFile store(settingsFile(), mDir->path() + QStringLiteral("/private/ORVO/orvo-quillmark.ini"));
        store.load();
        // The change goes into the store's working file, not into the settings file. It reaches
        // the settings file only through sync().
        QSettings(store.workingPath(), QSettings::IniFormat).setValue(QStringLiteral("Locale/units"), "pt");
        // The callback runs after load() and before sync(), so a row can swap the entry while the
        // store already holds its data.
        if (plantWhileRunning)
            plantWhileRunning();
        store.sync();
        // Read back through the real settings path: "pt" there shows that the write arrived in
        // spite of the planted entry.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("Locale/units")).toString(),
                 QStringLiteral("pt"));
    }

    // Plants its entry into `p`, runs the code path, and adds any text the
    // code path returned (rather than logged) to `messages`.
    using Row = std::function<void(Planted &p, QString &messages)>;
    // A QMap sorts its keys, so the rows run in alphabetical order of their names and not in the
    // order they are defined.
    QMap<QString, Row> mRows;

    // Only stores functions; nothing is planted until hostileEntry() calls one. A row has to fill
    // in p, because fields left empty switch off the matching checks, and it adds returned texts
    // to messages, because only logged ones are collected for it.
    void defineRows()
    {
        // ---- Writers: a link at the store's name is replaced, never written through.
        mRows["proofs: portal page linked outside"] = [this](Planted &p, QString &) {
            proofs::ProofWorkspace w(ws());
            // The real folders are made first, so that the page planted below is the only hostile
            // entry.
            w.prepareProofWorkspace();
            const QString record = w.proofsDirectory() + "/approved/P1.proof.json";
            writeBytes(record, json(proofRecord()));
            p = victimLinkedAt(w.proofsDirectory() + "/portal/P1.html", "operator's notes\n");
            const proofs::ProofRow row{"Approved", "approved", record, proofs::readProofFile(record)};
            const proofs::ProofLinkResult result = w.generateApprovalLink(row);
            // The link at the page's name must not make the call fail: the page is generated, and
            // the checks after the row look for a regular file at that name and an unchanged
            // victim.
            QVERIFY2(result.status == proofs::ProofLinkResult::Generated, qPrintable(result.messages.join('\n')));
        };
        mRows["proofs: portal folder linked outside"] = [this](Planted &p, QString &) {
            proofs::ProofWorkspace w(ws());
            w.prepareProofWorkspace();
            const QString record = w.proofsDirectory() + "/approved/P1.proof.json";
            writeBytes(record, json(proofRecord()));
            const QString outside = QFileInfo(victim()).path();
            QDir().mkpath(outside);
            // Here the folder itself is the link, so the real one made by the preparation step is
            // cleared away first.
            QDir(w.proofsDirectory() + "/portal").removeRecursively();
            makeLink(outside, w.proofsDirectory() + "/portal");
            const proofs::ProofRow row{"Approved", "approved", record, proofs::readProofFile(record)};
            // Unlike a link at the page's own name, a linked folder must make the generation fail.
            QCOMPARE(w.generateApprovalLink(row).status, proofs::ProofLinkResult::PageFailed);
            // targetBytes stays empty, which makes the final check demand that P1.html is absent
            // from the outside folder.
            p.target = outside + "/P1.html"; // must not come into being
        };
        mRows["orders: mapped record linked outside"] = [this](Planted &p, QString &) {
            orders::EcommerceWorkspace w(ws());
            w.prepareEcommerceWorkspace();
            // The order planted next has the SKU MUG. The mapping for it is written first, so that
            // applying it below has something to apply.
            w.writeSkuMapping(w.buildSkuMapping({"MUG", "mug-wrap", "production-ready", "{}"}));
            const QString incoming = w.ecommerceDirectory() + "/incoming/1001.order.json";
            writeBytes(incoming, json(order()));
            p = victimLinkedAt(w.ecommerceDirectory() + "/mapped/1001.order.json", "ledger\n");
            const orders::OrderRow row{"Incoming", "incoming", incoming, orders::readEcommerceFile(incoming)};
            QCOMPARE(w.applySkuMapping(row).status, orders::ApplyResult::Applied);
        };
        mRows["inventory: roll record linked outside"] = [this](Planted &p, QString &) {
            prepareInventoryFolders(ws());
            const QString inventory = inventoryDir(ws());
            const QJsonObject roll{{"format", "ORVO_ROLL_STOCK"}, {"rollId", "r1"}, {"mediaId", "m1"},
                                   {"initialLengthMm", 50000.0}, {"remainingMm", 50000.0},
                                   {"reorderThresholdMm", 100.0}};
            // The victim is a proper roll record for r1, the roll the movement names. The movement
            // can be applied, and the updated record must land at the entry and not in the victim.
            p = victimLinkedAt(inventory + "/rolls/r1.json", json(roll));
            const QString movement = inventory + "/movements/incoming/mv1.movement.json";
            writeBytes(movement, json({{"format", "ORVO_INVENTORY_MOVEMENT"}, {"movementId", "mv1"},
                                       {"rollId", "r1"}, {"quantity", 10}, {"labelLengthMm", 50.0},
                                       {"gapMm", 3.0}, {"setupWasteMm", 0.0}, {"calibrationWasteMm", 0.0},
                                       {"createdAt", "2026-03-01T10:00:00.000Z"}}));
            QVERIFY(applyInventoryMovement(inventory, movement, fixedClock).applied);
        };
        mRows["library: asset file linked outside"] = [this](Planted &p, QString &) {
            const QString folder = library::reusableObjectLibraryDirectoryPath();
            QJsonObject asset = library::newReusableObjectAsset("Logo", fixedClock(), QString(), 1, "payload");
            // The asset's own bytes serve as the victim, so the file behind the link must still
            // hold the old name "Logo" after the rename.
            p = victimLinkedAt(folder + "/logo.labelasset", library::assetFileBytes(asset));
            // What Rename writes back to the asset's own file.
            library::markRenamed(&asset, "Logo 2", fixedClock());
            QVERIFY(library::writeFileSafely(p.entry, library::assetFileBytes(asset), false));
        };
        mRows["ticket: temporary name linked outside"] = [this](Planted &p, QString &) {
            // A dangling link at the hidden name the ticket writer uses first.
            const QString ticket = ws() + "/tickets/JOB-1.ticket.json";
            // For process 4321 this gives ".JOB-1.ticket.json.4321.tmp". It must match the name
            // the writer builds, or the link is planted where nothing looks and the row proves
            // nothing.
            const QString temporary = QFileInfo(ticket).path() + "/.JOB-1.ticket.json."
                                      + QString::number(QCoreApplication::applicationPid()) + ".tmp";
            makeLink(victim(), temporary);
            // The write has to succeed although its first temporary name is taken.
            QVERIFY(writeProductionFile(ticket, "{}\n"));
            // The entry is left empty, so the row does not care what becomes of the link, only
            // that no file appears at its target.
            p.target = victim(); // must not come into being
        };
        mRows["operators store: users.json linked outside"] = [this](Planted &p, QString &) {
            p = victimLinkedAt(usersRolesStorePath(), json(initialUsersRolesRoot()));
            QVERIFY(writeUsersRolesRoot(usersRolesStorePath(), initialUsersRolesRoot()));
        };
        mRows["plugins: .disabled marker linked outside"] = [this](Planted &p, QString &) {
            const QString folder = appData() + "/plugins/p1";
            p = victimLinkedAt(folder + "/.disabled", "keep me\n");
            QString error;
            // The marker already exists as a link, and disabling the plugin must still succeed,
            // with a regular file in place of the link.
            QVERIFY(orvo::plugins::PluginManager::setPluginDisabled(folder, true, error));
        };

        // ---- Appends: a link at the log's name is refused and named.
        mRows["audit log: audit.jsonl linked outside"] = [this](Planted &p, QString &) {
            p = victimLinkedAt(usersRolesAuditPath(), "first line\n");
            // victimLinkedAt() assumes a replacement. A log has to keep its earlier lines, so here
            // the link must still be in place afterwards.
            p.entryReplaced = false;
            p.named = usersRolesAuditPath();
            appendUsersRolesAudit("permission-denied", {{"operator", "x"}});
        };
        mRows["audit log: audit.jsonl is a FIFO"] = [](Planted &p, QString &) {
            makeFifo(usersRolesAuditPath());
            // Opening a FIFO for writing can block as well, until a reader appears, so an append
            // is as exposed to it as a read.
            appendUsersRolesAudit("permission-denied", {{"operator", "x"}});
            // The fields are given in order: entry, target, targetBytes, entryReplaced, named.
            // There is no outside target here, and the FIFO must still be there afterwards.
            p = Planted{usersRolesAuditPath(), {}, {}, false, usersRolesAuditPath()};
        };

        // ---- Readers: regular files of bounded size only, the skipped file named.
        mRows["operators store: users.json is a FIFO"] = [](Planted &p, QString &) {
            makeFifo(usersRolesStorePath());
            // A store that cannot be read must end in a refusal: the "design" permission is denied
            // and not granted by default.
            QVERIFY(!activeOperatorHasPermission("design"));
            p = Planted{usersRolesStorePath(), {}, {}, false, usersRolesStorePath()};
        };
        mRows["operators store: users.json linked to /dev/zero"] = [](Planted &p, QString &) {
            // /dev/zero delivers bytes without end, so reading to the end of the file would go on
            // until the address-space limit stops it.
            makeLink("/dev/zero", usersRolesStorePath());
            QVERIFY(!activeOperatorHasPermission("design"));
            p = Planted{usersRolesStorePath(), {}, {}, false, usersRolesStorePath()};
        };
        mRows["plugins: plugin.json is a FIFO"] = [](Planted &p, QString &messages) {
            const QString folder = appData() + "/plugins";
            makeFifo(folder + "/p1/plugin.json");
            orvo::plugins::PluginManager manager(nullptr);
            const auto found = manager.scanDirectory(QDir(folder));
            // The plugin is not silently dropped: it stays in the result with a state other than
            // Discovered and an error text.
            QCOMPARE(found.size(), 1);
            QVERIFY(found.first().state != orvo::plugins::PluginManager::Discovered);
            // The error is returned in the result, so it is passed on by hand for the check that
            // the message names the file.
            messages += found.first().error;
            p = Planted{folder + "/p1/plugin.json", {}, {}, false, folder + "/p1/plugin.json"};
        };
        mRows["user templates: nested a million levels"] = [](Planted &p, QString &) {
            const QString file = model::FileUtil::userTemplatesDir().filePath("deep.template");
            QByteArray bytes = "<Vestra-templates>";
            // A million opening tags of three bytes make a file of about 3 MB, small on disk but a
            // million levels deep. A parser that calls itself for each level would use up the
            // stack.
            bytes += QByteArray("<a>").repeated(1000000);
            writeBytes(file, bytes);
            model::Db::readUserTemplatesFromDir(model::FileUtil::userTemplatesDir());
            p = Planted{file, {}, {}, false, file};
        };
        mRows["user templates: template linked to /dev/zero"] = [](Planted &p, QString &) {
            const QString file = model::FileUtil::userTemplatesDir().filePath("zero.template");
            makeLink("/dev/zero", file);
            model::Db::readUserTemplatesFromDir(model::FileUtil::userTemplatesDir());
            p = Planted{file, {}, {}, false, file};
        };
        mRows["ticket data file: a FIFO"] = [this](Planted &p, QString &messages) {
            const QString data = ws() + "/data.csv";
            makeFifo(data);
            const DataInspection inspection = inspectDataFile(data, nullptr);
            QCOMPARE(inspection.recordCount, 0);
            // The refusal is returned as the status of the inspection and not as an error code, so
            // this text has to name the file.
            messages += inspection.status;
            p = Planted{data, {}, {}, false, data};
        };

        // ---- The settings file: read only as a regular file of bounded
        // size, written by replacing the entry at its name.
        mRows["settings: file is a FIFO"] = [this](Planted &p, QString &) {
            makeFifo(settingsFile());
            runSettings();
            // entryReplaced is true because sync() is expected to put a regular file where the
            // FIFO was, while the reading side must still have named the path.
            p = Planted{settingsFile(), {}, {}, true, settingsFile()};
        };
        mRows["settings: file linked outside"] = [this](Planted &p, QString &) {
            p = victimLinkedAt(settingsFile(), "[Grid]\nsubdivisions=7\n");
            // Both conditions apply here: the link is replaced by a regular file, and a message
            // must name the path as well.
            p.named = settingsFile();
            runSettings();
            // The 7 stands only in the victim, so its presence shows that the linked regular file
            // was read at load and carried over into the new file by sync().
            QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Grid/subdivisions").toString(),
                     QStringLiteral("7"));
        };
        mRows["settings: huge file"] = [this](Planted &p, QString &) {
            // Creates the parent folder and an empty file, which is then stretched to
            // 1,073,741,824 bytes (1 GiB).
            writeBytes(settingsFile(), QByteArray());
            QFile file(settingsFile());
            QVERIFY(file.resize(qint64(1) << 30)); // sparse: no disk used
            runSettings();
            p = Planted{settingsFile(), {}, {}, true, settingsFile()};
        };
        mRows["settings: file linked outside while running"] = [this](Planted &p, QString &) {
            writeBytes(settingsFile(), "[Grid]\nsubdivisions=3\n");
            // p is captured by reference and filled inside runSettings(). That is sound because
            // the callback runs before the call returns.
            runSettings([&] {
                // The ordinary file has to go first, since a link cannot be made over an existing
                // name.
                QFile::remove(settingsFile());
                p = victimLinkedAt(settingsFile(), "[Grid]\nsubdivisions=7\n");
            });
            // Set only now, because victimLinkedAt() assigns a whole new Planted to p.
            p.named = settingsFile();
        };

        // ---- Workspace folders: a folder replaced by a link to a folder
        // outside is refused, named, and neither written nor read.
        mRows["proofs: draft folder linked outside"] = [this](Planted &p, QString &messages) {
            proofs::ProofWorkspace w(ws());
            // The first preparation runs on an ordinary workspace and must succeed. The same call
            // after the link is planted must fail, so the link alone accounts for the difference.
            QVERIFY(w.prepareProofWorkspace());
            p = folderLinkedAt(w.proofsDirectory() + "/draft", {{"P9.proof.json", json(proofRecord())}});
            QString refused;
            QVERIFY(!w.prepareProofWorkspace(&refused));
            messages += refused;
            QCOMPARE(w.writeNewProof(w.draftPathFor("P1"), proofRecord(), "P1"), proofs::NewProofResult::WriteFailed);
            const proofs::ProofListing listing = w.listProofs();
            // P9 lies in the folder behind the link, so an empty list shows that the listing did
            // not go through it.
            QVERIFY(listing.rows.isEmpty());
            messages += listing.refused.join('\n');
        };
        mRows["orders: incoming folder linked outside"] = [this](Planted &p, QString &messages) {
            orders::EcommerceWorkspace w(ws());
            QVERIFY(w.prepareEcommerceWorkspace());
            p = folderLinkedAt(w.ecommerceDirectory() + "/incoming", {{"9.order.json", json(order())}});
            // Writing and listing are tried separately, because they are separate calls and both
            // must refuse the link.
            QCOMPARE(w.writeNewOrder(w.incomingPathFor("1001"), order(), "1001"), orders::NewOrderResult::WriteFailed);
            const orders::OrderListing listing = w.listOrders();
            QVERIFY(listing.rows.isEmpty());
            messages += listing.refused.join('\n');
        };
        mRows["inventory: rolls folder linked outside"] = [this](Planted &p, QString &messages) {
            QVERIFY(prepareInventoryFolders(ws()));
            const QString inventory = inventoryDir(ws());
            const QJsonObject roll{{"format", "ORVO_ROLL_STOCK"}, {"rollId", "r1"}, {"mediaId", "m1"},
                                   {"initialLengthMm", 50000.0}, {"remainingMm", 50000.0},
                                   {"reorderThresholdMm", 100.0}};
            p = folderLinkedAt(inventory + "/rolls", {{"r1.json", json(roll)}});
            const QString movement = inventory + "/movements/incoming/mv1.movement.json";
            writeBytes(movement, json({{"format", "ORVO_INVENTORY_MOVEMENT"}, {"movementId", "mv1"},
                                       {"rollId", "r1"}, {"quantity", 10}, {"labelLengthMm", 50.0},
                                       {"gapMm", 3.0}, {"setupWasteMm", 0.0}, {"calibrationWasteMm", 0.0},
                                       {"createdAt", "2026-03-01T10:00:00.000Z"}}));
            const MovementApplication result = applyInventoryMovement(inventory, movement, fixedClock);
            QVERIFY(!result.applied);
            // A refused movement must stay in the incoming folder, so that it is still there to be
            // applied once the rolls folder is put right.
            QVERIFY(QFileInfo::exists(movement));
            messages += result.message;
        };
        mRows["library: reusable objects folder linked outside"] = [this](Planted &p, QString &messages) {
            p = folderLinkedAt(appData() + "/reusable-objects");
            QString refused;
            // An empty path is the sign of refusal, and the reason arrives through the pointer.
            // Callers have to test for the empty path before they build a file name on it.
            const QString folder = library::reusableObjectLibraryDirectoryPath(&refused);
            messages += refused;
            QVERIFY(folder.isEmpty());
            const QJsonObject asset = library::newReusableObjectAsset("Logo", fixedClock(), QString(), 1, "payload");
            if (!folder.isEmpty())
                library::writeFileSafely(folder + "/logo.labelasset", library::assetFileBytes(asset), true);
        };
        mRows["snapshot history: folder linked outside"] = [this](Planted &p, QString &messages) {
            p = folderLinkedAt(appData() + "/version-snapshots");
            QString refused;
            const QString folder = library::projectVersionSnapshotDirectoryPath(&refused);
            messages += refused;
            QVERIFY(folder.isEmpty());
            model::Model document;
            if (!folder.isEmpty())
                library::writeHistoryEntry(folder, QJsonObject{{"format", "ORVO_PROJECT_VERSION_SNAPSHOT"}},
                                           &document, fixedClock());
        };
        mRows["production queue: target folder linked outside"] = [this](Planted &p, QString &messages) {
            const QString job = ws() + "/automation/incoming/job.json";
            writeBytes(job, "{\"jobId\": \"j1\"}\n");
            p = folderLinkedAt(ws() + "/automation/hold");
            QString error;
            QVERIFY(!runQueueOperation(QueueOperation::Pause, ws(), "automation.incoming", job, "r", &error));
            // The job must still be where it started: a refused move may not lose the file on the
            // way.
            QVERIFY(QFileInfo::exists(job));
            messages += error;
        };
        mRows["production queue: job folder linked outside"] = [this](Planted &p, QString &messages) {
            p = folderLinkedAt(ws() + "/automation/error", {{"job.json", "{\"jobId\": \"j1\"}\n"}});
            QString error;
            // Here the source is behind the link and not the target. The job must not be taken out
            // of the outside folder, which the comparison of its content after the row would show.
            QVERIFY(!runQueueOperation(QueueOperation::Retry, ws(), "automation.error",
                                       ws() + "/automation/error/job.json", QString(), &error));
            messages += error;
        };
        mRows["production queue: logs folder linked outside"] = [this](Planted &p, QString &) {
            p = folderLinkedAt(ws() + "/logs");
            // The call's result is not used. The row rests on the collected messages and on the
            // unchanged content of the outside folder.
            appendProductionOperatorLog(ws(), "retry", ws() + "/a.json", ws() + "/b.json", QString());
        };
        mRows["hot folders: config folder linked outside"] = [this](Planted &p, QString &messages) {
            const QString workspace = defaultServerWorkspace();
            // The file behind the link names a different workspace on purpose: if it were read,
            // the configuration would differ from the default one compared below.
            const QJsonObject elsewhere{{"workspacePath", mDir->path() + "/outside"}};
            p = folderLinkedAt(workspace + "/config", {{"hotfolders.json", json(elsewhere)}});
            QCOMPARE(readHotfolderConfig(), defaultHotfolderConfig(workspace));
            QString failed;
            QString refused;
            QCOMPARE(writeHotfolderConfig(defaultHotfolderConfig(workspace), &failed, fixedClock(), &refused),
                     HotfolderConfigWrite::Failed);
            // Only the refused text is passed on, so this is the one that must name the config
            // folder.
            messages += refused;
        };
        mRows["hot folders: automation folder linked outside"] = [this](Planted &p, QString &messages) {
            p = folderLinkedAt(ws() + "/automation");
            const FolderCreation created = createMissingHotfolders(ws(), hotfolderRows(defaultHotfolderConfig(ws())));
            QVERIFY(!created.failed.isEmpty());
            messages += created.failed.join('\n');
            QString refused;
            // For this call a non-empty return stands for failure, the opposite of the true or
            // false results in other rows.
            QVERIFY(!prepareHotfolders(ws(), hotfolderRows(defaultHotfolderConfig(ws())), &refused).isEmpty());
            messages += refused;
        };
        mRows["production ticket: incoming folder linked outside"] = [this](Planted &p, QString &messages) {
            QString workspace;
            // The folder is asked for before the link is planted, so the writer below receives a
            // path that was ordinary when it was handed out and has to look at it again itself.
            const QString incoming = productionIncomingFolder(&workspace);
            p = folderLinkedAt(incoming);
            const ProductionQueueWrite written = writeProductionQueueFile(QJsonObject{{"jobId", "j1"}}, "automation-job",
                                                                          "Shelf", incoming, fixedClock(), workspace);
            QCOMPARE(written.outcome, ProductionQueueWrite::FolderFailed);
            messages += written.reason;
        };

        mRows["pasted URL list: names a FIFO"] = [this](Planted &p, QString &) {
            const QString fifo = ws() + "/picture.png";
            makeFifo(fifo);
            model::Model document;
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(fifo)});
            document.pasteAsUrls(&data, model::Point());
            // No object may be created from the FIFO, and the refusal has to show up in the logged
            // messages, since this row returns no text of its own.
            QCOMPARE(document.objectList().size(), 0);
            p = Planted{fifo, {}, {}, false, fifo};
        };
    }

private slots:
    void initTestCase()
    {
        // A reader that never stops then fails here instead of swapping.
        rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
        // Soft and hard limit are set to the same value, so an ordinary process cannot raise the
        // limit again. It applies to the whole program and all later rows.
        QVERIFY(::setrlimit(RLIMIT_AS, &limit) == 0);
        std::signal(SIGALRM, onWatchdog);
        defineRows();
    }

    void init()
    {
        // Assigning a new folder also deletes the one of the previous row, with whatever that row
        // planted in it.
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        // A fresh home folder per row: the stores live in the per-user folders.
        const QString home = mDir->path() + QStringLiteral("/home");
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        // The XDG variables are set as well as HOME, because a value inherited from the
        // environment would take precedence over the folders derived from HOME.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
        QDir().mkpath(ws());
        gMessages.clear();
        // Cleared so that a row without an outside folder is not checked against the one of an
        // earlier row.
        mTargetFolder.clear();
        mTargetContent.clear();
    }

    // Only the name goes into the table; hostileEntry() uses it to find the function in mRows. The
    // map must already be full, which holds because initTestCase() runs before any data function.
    void hostileEntry_data()
    {
        QTest::addColumn<QString>("row");
        for (const QString &name : mRows.keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void hostileEntry()
    {
        QFETCH(QString, row);
        // Copied before the alarm is set, so the handler has the right name even if the row hangs
        // at once.
        qstrncpy(gRowName, qPrintable(row), sizeof gRowName);

        QString messages;
        Planted planted;
        QElapsedTimer timer;
        QtMessageHandler previous = qInstallMessageHandler(collect);
        ::alarm(kWatchdogSeconds);
        timer.start();
        // The row plants its entry and runs the code under test in one call, so the measured time
        // covers both.
        mRows.value(row)(planted, messages);
        const qint64 elapsed = timer.elapsed();
        ::alarm(0);
        // Put back before the first check, because a failing QVERIFY leaves the function and would
        // keep the collecting handler installed for the following rows.
        qInstallMessageHandler(previous);
        // A check that fails inside a row or a helper only returns from there. Without this test
        // the checks below would go on with a half-filled Planted and bury the first failure.
        if (QTest::currentTestFailed())
            return;

        // 5 x 1000 ms: a row that takes 4999 ms passes and one that takes 5000 ms fails.
        QVERIFY2(elapsed < kSecondsAllowed * 1000, qPrintable(QString::number(elapsed) + " ms"));

        // Nothing outside changed: the linked file keeps its bytes, or (for a
        // dangling link) never came into being.
        if (!planted.target.isEmpty()) {
            QFile target(planted.target);
            // Empty bytes are the mark for a target that must not exist, as with the dangling link
            // at the ticket's temporary name.
            if (planted.targetBytes.isEmpty()) {
                QVERIFY2(!target.exists(), "a file was created outside through the link");
            } else {
                QVERIFY(target.open(QIODevice::ReadOnly));
                QCOMPARE(target.readAll(), planted.targetBytes);
            }
        }
        // Nothing in the folder outside changed, and nothing came into it.
        if (!mTargetFolder.isEmpty())
            QCOMPARE(folderContent(mTargetFolder), mTargetContent);
        // The planted entry itself: replaced by a regular file, or left as it was.
        const QFileInfo entry(planted.entry);
        if (planted.entry.isEmpty()) {
        } else if (planted.entryReplaced) {
            // isFile() follows links, so a link to the victim would count as a file. Testing
            // isSymLink() as well is what tells a replaced entry from one left in place.
            QVERIFY2(!entry.isSymLink() && entry.isFile(), "the link at the store's name was not replaced");
        } else {
            struct stat st;
            // lstat() looks at the name itself: it does not follow a link and does not open a
            // FIFO, so this check cannot hang. It asks only that something is still there, not
            // what kind of entry it is.
            QVERIFY(::lstat(QFile::encodeName(planted.entry).constData(), &st) == 0);
        }

        if (!planted.named.isEmpty()) {
            // A refusal may be logged or returned, depending on the code path, so both sources are
            // searched together.
            const QString all = gMessages.join('\n') + '\n' + messages;
            QVERIFY2(all.contains(planted.named),
                     qPrintable("no message names " + planted.named + ":\n" + all));
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it.
ORVO_TEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
