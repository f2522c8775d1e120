#pragma once

// Proof approval records on disk: the folder tree of a workspace, validation,
// reading and writing record files, status moves, new proofs, imports and the
// static approval page. No widgets here; the dialog only asks and shows.

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vestra::proofs {

// Proof files are small; anything larger is not read.
inline constexpr qint64 kMaxProofFileBytes = 4 * 1024 * 1024;

inline const char *const kProofFormat = "ORVO_PROOF_APPROVAL";

struct ProofStatus
{
    QString key;   // folder name and "status" value
    QString label; // translated queue label
};

// The five statuses in listing order: draft, sent, approved, rejected, expired.
QList<ProofStatus> proofStatuses();
QString proofStatusLabel(const QString &key);

// One listed proof file.
struct ProofRow
{
    QString queueLabel;
    QString statusKey;
    QString filePath; // absolute
    QJsonObject record;
};

// The value of a key when it is a JSON string, otherwise empty.
QString proofText(const QJsonObject &record, const QString &key);

// Messages for a record, empty when valid.
QStringList validateProofApproval(const QJsonObject &record);

// The file-name stem for a proof id: every run of characters other than ASCII
// letters, digits, '.', '_' and '-' becomes one '-', and a leading run of
// dots becomes '-' so the file is never hidden. Empty for an empty id.
QString proofFileStem(const QString &proofId);

// The record in its file form: indented JSON, sorted keys, final line feed.
QByteArray proofJsonText(const QJsonObject &record);

// Writes the record through a temporary file renamed into place; false when
// the file could not be opened or written completely.
bool writeProofJson(const QString &path, const QJsonObject &record);

// Reads a regular file of bounded size as a JSON object; empty on any failure.
QJsonObject readProofFile(const QString &path);

// Replaces & < > " ' with their character references, '&' first.
QString escapeHtml(const QString &text);

// Current UTC time; replaceable for tests (nullptr restores the real clock).
QDateTime proofNow();
void setProofClock(std::function<QDateTime()> clock);

// UTC time as YYYY-MM-DDTHH:MM:SS.mmmZ.
QString proofTimestamp(const QDateTime &time);

// The approval page for a record that already holds its "approvalExpiresAt".
// assetUrl is the local-file URL of the artwork, empty when there is none.
QString buildProofApprovalPage(const QJsonObject &record, const QString &assetUrl,
                               const QString &token);

// The two mail links of the page, not yet HTML-escaped.
QString proofMailLink(const QString &email, const QString &proofId, const QString &token,
                      bool approve);

// The fields of the Create Proof form.
struct NewProof
{
    QString proofId;
    QString orderId;
    QString customerName;
    QString customerEmail;
    QString assetText;
    QString operatorComment;
};

struct ProofListing
{
    QList<ProofRow> rows;
    QStringList diagnostics; // "workspace=…" then one "key=count" per status
    QStringList refused;     // status folders not listed, with the reason
};

enum class NewProofResult { Written, Taken, WriteFailed };
enum class MoveResult { Moved, TargetExists, WriteFailed };
enum class AssetCheck { Openable, NotFound, NotAllowed };

struct ProofLinkResult
{
    enum Status { Generated, Invalid, PageFailed, RecordFailed } status = Invalid;
    QStringList messages; // validation messages
    QString url;          // the page as a local-file URL
    QString pagePath;     // absolute
};

class ProofWorkspace
{
public:
    explicit ProofWorkspace(const QString &workspaceText = QString());

    // The trimmed workspace text; empty names the current folder.
    QString workspace() const { return mWorkspace; }
    QString proofsDirectory() const;
    // Makes the workspace and its folders. False when one cannot be made or
    // is refused (a link out of the workspace), with `error` naming it.
    bool prepareProofWorkspace(QString *error = nullptr) const;

    // The asset path of a record joined to the workspace when relative;
    // empty when the record names none.
    QString resolveProofAssetPath(const QJsonObject &record) const;

    // Whether an existing path's canonical form lies inside the workspace.
    bool containsPath(const QString &path) const;

    // Rows of the five status folders and the diagnostic lines.
    ProofListing listProofs() const;

    // Places the chosen artwork in proofs/assets and returns the asset path to
    // store: relative to the workspace when copied or already there, the text
    // as typed when it names no file. A name taken by different content gets
    // the next free name (a-1.pdf).
    QString placeProofAsset(const QString &assetText) const;

    // The record Create Proof writes, before validation.
    QJsonObject buildNewProofRecord(const NewProof &input, const QString &assetPath) const;

    // Path in draft/ for a proof id; fallbackBase is used when the id gives an
    // empty stem, then "proof".
    QString draftPathFor(const QString &proofId, const QString &fallbackBase = QString()) const;

    // Writes a new or imported record to draft/. A file there that holds
    // another proof id (or cannot be read) is not replaced: Taken.
    NewProofResult writeNewProof(const QString &path, const QJsonObject &record,
                                 const QString &proofId) const;

    // Moves the row's file to the status folder with a new status and time.
    MoveResult moveProof(const ProofRow &row, const QString &statusKey) const;

    // Open Asset: only regular PDF, PNG and JPEG files inside the workspace.
    AssetCheck checkOpenableAsset(const QJsonObject &record, QString *path) const;

    // The local-file URL the page shows for the record's asset: only an
    // existing file inside the workspace, else empty.
    QString pageAssetUrl(const QJsonObject &record) const;

    // Generate Secure Link on one row: new token, page in proofs/portal,
    // record updated in place.
    ProofLinkResult generateApprovalLink(const ProofRow &row) const;

private:
    QString absoluteWorkspace() const;
    QString inWorkspace(const QString &relative) const;
    // A folder of the workspace when it is a real folder inside it.
    QString checkedFolder(const QString &folder, bool create, QString *error = nullptr) const;

    QString mWorkspace;
};

// The proof id an imported file stands for: its "proofId" when that is a JSON
// string, else the chosen file's name without its last extension and ".proof".
QString importedProofId(const QJsonObject &record, const QString &chosenPath);

// The file name stem of a chosen import file, used when the id gives none.
QString importFallbackBase(const QString &chosenPath);

} // namespace vestra::proofs
