/*
 * Keeps each proof approval as one JSON file and treats the folder under proofs/ that holds it as
 * its queue. A record starts in draft, moves between the status folders through moveProof, and
 * gets a token and an offline approval page from generateApprovalLink. The objects store nothing
 * but the workspace text, so the disk is the only state between calls, apart from one replaceable
 * clock behind all timestamps. Folders go through checkedFolder before a record or page is read
 * from or written to them, and failures come back as empty values or result codes for the dialog
 * to word.
 */
#include "proofs-orders/ProofWorkspace.h"

#include "plugins-api/AtomicFiles.h"
#include "services/FileDigest.h"
#include "services/WorkspaceFolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace vestra::proofs {

namespace {

// A function-local static exists from its first use on, whatever the start-up order. Returning a
// reference lets setProofClock replace the very object proofNow reads; an empty function means the
// real clock.
std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// Gives the free functions below a tr() with the context "ProofApproval". Translations are looked
// up by that context, so renaming it would lose them.
struct ProofText
{
    Q_DECLARE_TR_FUNCTIONS(ProofApproval)
};

bool sameContent(const QString &a, const QString &b)
{
    // Different sizes settle the question without hashing either file.
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    const QString da = fileSha256Hex(a);
    // An empty digest never counts as a match, so two files that both yield none are not taken for
    // the same artwork.
    return !da.isEmpty() && da == fileSha256Hex(b);
}

QString withCounter(const QString &fileName, int n)
{
    // "a.pdf" with 1 gives "a-1.pdf", and "art.v2.pdf" with 2 gives "art.v2-2.pdf", since only the
    // last extension is split off. Without an extension ("README") or without a base (".pdf") the
    // counter goes at the end: "README-1", ".pdf-1".
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    const QString counted = QStringLiteral("%1-%2").arg(base).arg(n);
    return suffix.isEmpty() || base.isEmpty() ? fileName + QStringLiteral("-%1").arg(n)
                                              : counted + QLatin1Char('.') + suffix;
}

// Percent-encoding for the address of a mailto link: everything but the
// characters an ordinary address is made of, so no value can add a header
// field or a recipient.
QString encodeMailAddress(const QString &text)
{
    // Differs from encodeMailValue by leaving ',' and ';' out of the kept characters, as these
    // separate recipients: "a,b" becomes "a%2Cb". '&', '?', '=' and '%' are encoded by both.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$'()*+:@"));
}

// Percent-encoding for a header field value of a mailto link.
QString encodeMailValue(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$'()*+,;:@"));
}

// Embedded in the page so that it needs no style sheet beside it. The class names must match those
// written by buildProofApprovalPage.
const char *const kPageStyle =
    "body{font-family:-apple-system,BlinkMacSystemFont,'Segoe UI',sans-serif;margin:0;"
    "background:#f4f7f8;color:#16212b}"
    "main{max-width:920px;margin:32px auto;padding:24px;background:white;"
    "border:1px solid #d8e1e8;border-radius:8px}"
    "h1{font-size:24px;margin:0 0 8px}"
    ".meta{color:#536472;margin-bottom:20px}"
    ".proof{max-width:100%;border:1px solid #d8e1e8;border-radius:6px;background:#fff}"
    ".token{font-family:ui-monospace,SFMono-Regular,Menlo,monospace;background:#eef5f7;"
    "padding:12px;border-radius:6px;word-break:break-all}"
    ".actions{display:flex;gap:12px;margin-top:20px;flex-wrap:wrap}"
    ".button{padding:10px 14px;border-radius:6px;text-decoration:none;color:white;"
    "background:#007a7c;font-weight:600}"
    ".reject{background:#9b2431}"
    ".warning{color:#9b2431;font-weight:600}";

} // namespace

// Each key serves as folder name, "status" value and diagnostic key, so changing one orphans the
// records already filed under it. A new status also needs its folder in prepareProofWorkspace.
// Labels are translated again on each call rather than cached.
QList<ProofStatus> proofStatuses()
{
    return {
        {QStringLiteral("draft"), ProofText::tr("Draft")},
        {QStringLiteral("sent"), ProofText::tr("Sent")},
        {QStringLiteral("approved"), ProofText::tr("Approved")},
        {QStringLiteral("rejected"), ProofText::tr("Rejected")},
        {QStringLiteral("expired"), ProofText::tr("Expired")},
    };
}

QString proofStatusLabel(const QString &key)
{
    for (const ProofStatus &status : proofStatuses())
        if (status.key == key)
            return status.label;
    // An unknown key is shown as it stands rather than as a blank label.
    return key;
}

// A missing key and a value of another type look the same to callers. With "proofId": 12 the
// result is empty, so validateProofApproval reports the id as required.
QString proofText(const QJsonObject &record, const QString &key)
{
    const QJsonValue value = record.value(key);
    return value.isString() ? value.toString() : QString();
}

// Collects all messages instead of stopping at the first, so the operator can correct a record in
// one go. Only presence is tested: the form of the mail address and the existence of the asset are
// not looked at. Trimming serves the test alone and leaves the record unchanged.
QStringList validateProofApproval(const QJsonObject &record)
{
    QStringList messages;
    if (proofText(record, QStringLiteral("format")) != QLatin1String(kProofFormat))
        messages << QStringLiteral("format must be ORVO_PROOF_APPROVAL");
    if (proofText(record, QStringLiteral("proofId")).trimmed().isEmpty())
        messages << QStringLiteral("proofId is required");
    if (proofText(record, QStringLiteral("customerEmail")).trimmed().isEmpty())
        messages << QStringLiteral("customerEmail is required");
    if (proofText(record, QStringLiteral("assetPath")).trimmed().isEmpty())
        messages << QStringLiteral("assetPath is required");
    return messages;
}

// The order of the two replacements shows in "../Job 7": first "..-Job-7", then "--Job-7". A
// non-empty id never gives an empty stem, because removed runs leave a '-'. Different ids can
// share a stem ("A/1" and "A 1" both give "A-1"), which is why writeNewProof compares the ids
// themselves.
QString proofFileStem(const QString &proofId)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    static const QRegularExpression leadingDots(QStringLiteral("^\\.+"));
    QString stem = proofId;
    stem.replace(unsafe, QStringLiteral("-"));
    stem.replace(leadingDots, QStringLiteral("-"));
    return stem;
}

QByteArray proofJsonText(const QJsonObject &record)
{
    return QJsonDocument(record).toJson(QJsonDocument::Indented);
}

bool writeProofJson(const QString &path, const QJsonObject &record)
{
    // Only makes the parent folder; whether it lies in the workspace is not tested here. The
    // ProofWorkspace methods pass the folder through checkedFolder before they call this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A link at the record's name is replaced, never written through.
    return orvo::files::writeFileThroughTemporary(path, proofJsonText(record), true)
        == orvo::files::WriteResult::Ok;
}

// An empty object is the failure signal, so a file holding just {} counts as unreadable too.
// Callers depend on this: moveProof refuses such a record and writeNewProof will not replace such
// a file.
QJsonObject readProofFile(const QString &path)
{
    QByteArray bytes;
    if (!orvo::files::readRegularFile(path, kMaxProofFileBytes, bytes))
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonObject();
    return document.object();
}

QString escapeHtml(const QString &text)
{
    QString out = text;
    // Must come first: after the '<' step it would turn "&lt;" into "&amp;lt;". Both kinds of
    // quote are replaced as well, so the result also fits inside attribute values.
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

QDateTime proofNow()
{
    const auto &clock = clockFunction();
    // A replacement clock may return any time zone; the conversion keeps the promise of UTC.
    return clock ? clock().toUTC() : QDateTime::currentDateTimeUtc();
}

void setProofClock(std::function<QDateTime()> clock)
{
    clockFunction() = std::move(clock);
}

QString proofTimestamp(const QDateTime &time)
{
    // The format carries no zone, so the value is converted before the 'Z' is added: 14:00 at
    // +02:00 is written as 12:00:00.000Z. Fixed-width fields let these strings sort in time order
    // as plain text.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

QString proofMailLink(const QString &email, const QString &proofId, const QString &token,
                      bool approve)
{
    // The subject is already percent-encoded here, so the body can begin with it unchanged. The
    // pieces are joined with + because arg() would read the "%20" in the literals as a place
    // marker.
    const QString subject = (approve ? QStringLiteral("Approved%20proof%20")
                                     : QStringLiteral("Rejected%20proof%20"))
                            + encodeMailValue(proofId);
    // "%0A" is an encoded line break. For the id "A 1" an approval body reads
    // "Approved%20proof%20A%201%0AToken:%20" and then the token; a rejection adds a "Comment:"
    // line for the customer to complete.
    QString body = subject + QStringLiteral("%0AToken:%20") + encodeMailValue(token);
    if (!approve)
        body += QStringLiteral("%0AComment:");
    return QStringLiteral("mailto:") + encodeMailAddress(email) + QStringLiteral("?subject=")
           + subject + QStringLiteral("&body=") + body;
}

// Values from the record, the asset URL and the token are all put through escapeHtml on their way
// into the markup, and any new field must be too. The record must already hold
// "approvalExpiresAt", otherwise the expiry is blank.
QString buildProofApprovalPage(const QJsonObject &record, const QString &assetUrl,
                               const QString &token)
{
    const QString proofId = proofText(record, QStringLiteral("proofId"));
    const QString email = proofText(record, QStringLiteral("customerEmail"));
    const QJsonValue order = record.value(QStringLiteral("orderId"));
    const QJsonValue name = record.value(QStringLiteral("customerName"));
    // The dash and the mail address on the next line stand in only when the value is not a JSON
    // string; an empty string is shown as empty.
    const QString orderText = order.isString() ? order.toString() : QStringLiteral("-");
    const QString customerText = name.isString() ? name.toString() : email;
    const QString expires = proofText(record, QStringLiteral("approvalExpiresAt"));

    QString asset;
    const QString url = escapeHtml(assetUrl);
    // The extension is tested on the encoded URL, which works because percent-encoding leaves
    // letters and dots alone: "my%20art.png" still ends in ".png". Images are shown in the page,
    // while other types such as PDF become a link.
    if (assetUrl.isEmpty()) {
        asset = QStringLiteral("<p class=\"warning\">Proof asset is missing on this workstation.</p>");
    } else if (assetUrl.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
               || assetUrl.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
               || assetUrl.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive)) {
        // arg() does not scan the text it inserts, so sequences such as "%20" in the URL survive.
        asset = QStringLiteral("<img class=\"proof\" src=\"%1\" alt=\"Proof asset\">").arg(url);
    } else {
        asset = QStringLiteral("<p><a class=\"asset\" href=\"%1\">Open proof PDF / asset</a></p>")
                    .arg(url);
    }

    const QString dot = QStringLiteral(" \u00b7 ");
    QString page;
    page += QStringLiteral("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">");
    page += QStringLiteral("<title>Quillmark Proof ") + escapeHtml(proofId) + QStringLiteral("</title>");
    page += QStringLiteral("<style>") + QLatin1String(kPageStyle) + QStringLiteral("</style>");
    page += QStringLiteral("</head><body><main><h1>Proof approval</h1>");
    page += QStringLiteral("<div class=\"meta\">Order ") + escapeHtml(orderText) + dot
            + QStringLiteral("Customer ") + escapeHtml(customerText) + dot
            + QStringLiteral("Expires ") + escapeHtml(expires) + QStringLiteral("</div>");
    page += asset;
    page += QStringLiteral("<h2>Approval token</h2><p class=\"token\">") + escapeHtml(token)
            + QStringLiteral("</p>");
    page += QStringLiteral("<p>This offline preview page is generated by Quillmark. Send the token "
                           "back with an approve or reject answer so the operator can update the "
                           "BAT status in the application.</p>");
    // The mail links contain a bare '&' between subject and body, so they are escaped here before
    // they go into href.
    page += QStringLiteral("<div class=\"actions\"><a class=\"button\" href=\"")
            + escapeHtml(proofMailLink(email, proofId, token, true))
            + QStringLiteral("\">Approve by email</a><a class=\"button reject\" href=\"")
            + escapeHtml(proofMailLink(email, proofId, token, false))
            + QStringLiteral("\">Reject by email</a></div>");
    page += QStringLiteral("</main></body></html>");
    return page;
}

ProofWorkspace::ProofWorkspace(const QString &workspaceText)
    : mWorkspace(workspaceText.trimmed())
{
}

QString ProofWorkspace::absoluteWorkspace() const
{
    // The current folder is looked up at each call, so with an empty workspace text the result
    // follows the process if it changes folder.
    return mWorkspace.isEmpty() ? QDir::currentPath() : QFileInfo(mWorkspace).absoluteFilePath();
}

// With an empty workspace the path stays relative and is resolved against the current folder when
// used.
QString ProofWorkspace::inWorkspace(const QString &relative) const
{
    return mWorkspace.isEmpty() ? relative : QDir(mWorkspace).filePath(relative);
}

QString ProofWorkspace::proofsDirectory() const
{
    return inWorkspace(QStringLiteral("proofs"));
}

// The single gate for folders. An empty result means the folder must not be used, and callers have
// to test for it before building a path. Both forms occur: "proofs/sent" relative to the
// workspace, and the absolute parent folder of a record.
QString ProofWorkspace::checkedFolder(const QString &folder, bool create, QString *error) const
{
    return workspaceFolder(absoluteWorkspace(), folder, create, error);
}

bool ProofWorkspace::prepareProofWorkspace(QString *error) const
{
    if (error)
        error->clear();
    // The root has to exist before the folders below it can be checked. An empty workspace text
    // makes this the current folder.
    QDir dir(mWorkspace);
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return false;
    static const char *const paths[] = {"proofs/draft",   "proofs/sent",   "proofs/approved",
                                        "proofs/rejected", "proofs/expired", "proofs/assets",
                                        "proofs/portal",  "logs"};
    for (const char *path : paths) {
        // Stops at the first folder that is refused; those made before it stay in place.
        if (checkedFolder(QLatin1String(path), true, error).isEmpty())
            return false;
    }
    return true;
}

// Only joins paths and checks nothing: "../x.pdf" comes back pointing above the workspace. The
// users of the result, checkOpenableAsset and pageAssetUrl, apply containsPath themselves.
QString ProofWorkspace::resolveProofAssetPath(const QJsonObject &record) const
{
    const QString asset = proofText(record, QStringLiteral("assetPath"));
    if (asset.isEmpty())
        return QString();
    if (QDir::isRelativePath(asset))
        return inWorkspace(asset);
    return asset;
}

bool ProofWorkspace::containsPath(const QString &path) const
{
    // Canonical paths have links and ".." resolved, so the comparison is between real locations. A
    // path that does not exist has an empty canonical form and counts as outside.
    const QString root = QFileInfo(absoluteWorkspace()).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (root.isEmpty() || target.isEmpty())
        return false;
    // The closing slash stops a sibling from matching: with the root "/jobs", "/jobs2/a.pdf" would
    // otherwise pass. A root of "/" already ends in one. The workspace folder itself does not
    // count as contained.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return target.startsWith(prefix);
}

ProofListing ProofWorkspace::listProofs() const
{
    ProofListing listing;
    for (const ProofStatus &status : proofStatuses()) {
        // A status folder that leads out of the workspace is not read.
        QString refused;
        const QString folder = checkedFolder(QStringLiteral("proofs/") + status.key, false, &refused);
        if (!refused.isEmpty())
            listing.refused << refused;
        QFileInfoList files;
        // An empty folder name must not reach QDir, which would take it for the current folder and
        // list unrelated files.
        const QFileInfoList entries =
            folder.isEmpty() ? QFileInfoList() : QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
        for (const QFileInfo &info : entries) {
            if (info.isFile() && info.fileName().endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
                files << info;
        }
        // Newest first, with the name deciding between equal times. The entries arrive unsorted,
        // so without the second key such files could change places between refreshes.
        std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
            const QDateTime ta = a.lastModified(), tb = b.lastModified();
            if (ta != tb)
                return ta > tb;
            return a.fileName() < b.fileName();
        });
        listing.diagnostics << QStringLiteral("%1=%2").arg(status.key).arg(files.size());
        // Status and label come from the folder, not from the "status" value in the file. An
        // unreadable file still gets a row with an empty record, so it stays visible and the count
        // above agrees with the rows.
        for (const QFileInfo &info : files)
            listing.rows << ProofRow{status.label, status.key, info.absoluteFilePath(),
                                     readProofFile(info.absoluteFilePath())};
    }
    listing.diagnostics.prepend(QStringLiteral("workspace=") + mWorkspace);
    return listing;
}

QString ProofWorkspace::placeProofAsset(const QString &assetText) const
{
    const QString text = assetText.trimmed();
    const QFileInfo chosen(text);
    // Text that names no file is handed back trimmed, so the record keeps what was entered even if
    // the artwork is not there yet.
    if (text.isEmpty() || !chosen.isFile())
        return text;
    const QString assetsFolder = checkedFolder(QStringLiteral("proofs/assets"), true);
    if (assetsFolder.isEmpty())
        return text;
    const QDir assets(assetsFolder);
    const QString chosenCanonical = chosen.canonicalFilePath();
    QString target = assets.filePath(chosen.fileName());
    // Each round tries one name. If a.pdf is taken by other content and a-1.pdf is free, round 1
    // rejects the first and round 2 copies to a-1.pdf. Counters are added to the chosen name, not
    // to the last attempt, giving a-2.pdf rather than a-1-2.pdf.
    for (int n = 1;; ++n) {
        const QFileInfo existing(target);
        // exists() follows links and is false for a dangling one, so the link test is needed to
        // treat that name as taken.
        if (!existing.exists() && !existing.isSymLink()) {
            // A FIFO or device chosen as the asset is never read.
            orvo::files::copyFileThroughTemporary(chosen.absoluteFilePath(), target, false);
            break;
        }
        // Artwork picked from the assets folder itself, or placed there earlier under this name,
        // is reused instead of copied again.
        if (existing.canonicalFilePath() == chosenCanonical || sameContent(chosenCanonical, target))
            break;
        target = assets.filePath(withCounter(chosen.fileName(), n));
    }
    // A relative path such as "proofs/assets/a.pdf" stays valid when the whole workspace is moved;
    // resolveProofAssetPath joins it again.
    return QDir(absoluteWorkspace()).relativeFilePath(QFileInfo(target).absoluteFilePath());
}

QJsonObject ProofWorkspace::buildNewProofRecord(const NewProof &input,
                                                const QString &assetPath) const
{
    QJsonObject record;
    record.insert(QStringLiteral("format"), QLatin1String(kProofFormat));
    record.insert(QStringLiteral("proofId"), input.proofId.trimmed());
    record.insert(QStringLiteral("orderId"), input.orderId.trimmed());
    record.insert(QStringLiteral("customerName"), input.customerName.trimmed());
    record.insert(QStringLiteral("customerEmail"), input.customerEmail.trimmed());
    record.insert(QStringLiteral("assetPath"), assetPath);
    // Has to agree with the draft/ folder that draftPathFor names, as moveProof keeps value and
    // folder in step from then on.
    record.insert(QStringLiteral("status"), QStringLiteral("draft"));
    record.insert(QStringLiteral("operatorComment"), input.operatorComment.trimmed());
    record.insert(QStringLiteral("createdAt"), proofTimestamp(proofNow()));
    return record;
}

QString ProofWorkspace::draftPathFor(const QString &proofId, const QString &fallbackBase) const
{
    // For an empty id and the fallback "job" the path ends in "draft/job.proof.json". The fallback
    // goes through the same replacement, so neither text can add a folder level.
    QString stem = proofFileStem(proofId);
    if (stem.isEmpty())
        stem = proofFileStem(fallbackBase);
    if (stem.isEmpty())
        stem = QStringLiteral("proof");
    return QDir(proofsDirectory()).filePath(QStringLiteral("draft/") + stem
                                            + QStringLiteral(".proof.json"));
}

NewProofResult ProofWorkspace::writeNewProof(const QString &path, const QJsonObject &record,
                                             const QString &proofId) const
{
    if (checkedFolder(QFileInfo(path).absolutePath(), true).isEmpty())
        return NewProofResult::WriteFailed;
    // The name may be held by a dangling link, which exists() alone does not report.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        const QJsonObject existing = readProofFile(path);
        // The same id is replaced, so importing a proof again updates its draft. "A/1" and "A 1"
        // share the name A-1.proof.json, and the second to arrive gets Taken. The comparison is
        // exact, so proofId must be passed in the form the record stores.
        if (existing.isEmpty() || importedProofId(existing, path) != proofId)
            return NewProofResult::Taken;
    }
    return writeProofJson(path, record) ? NewProofResult::Written : NewProofResult::WriteFailed;
}

MoveResult ProofWorkspace::moveProof(const ProofRow &row, const QString &statusKey) const
{
    // An empty record is one that could not be read. Writing it would replace the file's content
    // with nothing but a status and a time.
    if (row.record.isEmpty())
        return MoveResult::WriteFailed;
    // The change is made on a copy. The caller's row keeps its old path and status, so the list
    // must be read again after a move.
    QJsonObject record = row.record;
    record.insert(QStringLiteral("status"), statusKey);
    record.insert(QStringLiteral("statusUpdatedAt"), proofTimestamp(proofNow()));
    // Both folders must be real folders of the workspace: a record is never
    // taken from, or put into, a folder a link leads to.
    const QString source = checkedFolder(QFileInfo(row.filePath).absolutePath(), false);
    const QString folder = checkedFolder(QStringLiteral("proofs/") + statusKey, true);
    if (source.isEmpty() || folder.isEmpty())
        return MoveResult::WriteFailed;
    const QString fileName = QFileInfo(row.filePath).fileName();
    const QString target = QDir(folder).filePath(fileName);
    const QFileInfo own(row.filePath);
    // True when the record already lies in the target folder, as when a draft is set to "draft"
    // again. Canonical paths catch the same file reached by two spellings; own.exists() is needed
    // because two missing files would both give an empty path and compare equal.
    const bool inPlace = target == own.absoluteFilePath()
                         || (own.exists() && QFileInfo(target).canonicalFilePath() == own.canonicalFilePath());
    if (!inPlace && (QFileInfo::exists(target) || QFileInfo(target).isSymLink()))
        return MoveResult::TargetExists;
    // The new file is written before the old one is removed, so a failed write leaves the record
    // where it was.
    if (!writeProofJson(target, record))
        return MoveResult::WriteFailed;
    // After an in-place move both paths name the same file, and removing it would delete the
    // record just written.
    if (!inPlace)
        QFile::remove(row.filePath);
    return MoveResult::Moved;
}

AssetCheck ProofWorkspace::checkOpenableAsset(const QJsonObject &record, QString *path) const
{
    const QString resolved = resolveProofAssetPath(record);
    if (resolved.isEmpty() || !QFileInfo::exists(resolved))
        return AssetCheck::NotFound;
    // Later tests look at the file a link leads to: a link "a.pdf" pointing at "run.sh" is judged
    // by "sh" and not allowed.
    const QFileInfo info(QFileInfo(resolved).canonicalFilePath());
    static const QStringList types{QStringLiteral("pdf"), QStringLiteral("png"),
                                   QStringLiteral("jpg"), QStringLiteral("jpeg")};
    if (!info.isFile() || !types.contains(info.suffix().toLower())
        || !containsPath(info.filePath()))
        return AssetCheck::NotAllowed;
    // Set only for Openable, and to the canonical path, so the caller opens the file that was
    // checked rather than the link.
    if (path)
        *path = info.filePath();
    return AssetCheck::Openable;
}

QString ProofWorkspace::pageAssetUrl(const QJsonObject &record) const
{
    const QString resolved = resolveProofAssetPath(record);
    // Unlike checkOpenableAsset this sets no limit on the file type. With an empty result the page
    // shows its missing-asset warning.
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile() || !containsPath(resolved))
        return QString();
    return QUrl::fromLocalFile(QFileInfo(resolved).canonicalFilePath()).toString(QUrl::FullyEncoded);
}

ProofLinkResult ProofWorkspace::generateApprovalLink(const ProofRow &row) const
{
    ProofLinkResult result;
    QJsonObject record = row.record;
    result.messages = validateProofApproval(record);
    // Validation comes first, so an incomplete record, or the empty one of an unreadable file,
    // ends here before anything is written.
    if (!result.messages.isEmpty()) {
        result.status = ProofLinkResult::Invalid;
        return result;
    }

    if (checkedFolder(QFileInfo(row.filePath).absolutePath(), false).isEmpty()) {
        result.status = ProofLinkResult::RecordFailed;
        return result;
    }

    const QString proofId = proofText(record, QStringLiteral("proofId"));
    // The random UUID makes two tokens differ even for the same proof in the same millisecond. The
    // four values are filled in together, so a "%3" inside an id is not taken for a place marker.
    const QString seed = QStringLiteral("%1|%2|%3|%4")
                             .arg(proofId, proofText(record, QStringLiteral("customerEmail")),
                                  proofTimestamp(proofNow()),
                                  QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString token = QString::fromLatin1(
        QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha256).toHex());
    // The record keeps only a hash of the token, while the page and its mail links carry the token
    // itself. A returned token is matched by hashing its 64 hex characters as text, not the 32
    // bytes they encode.
    record.insert(QStringLiteral("approvalTokenSha256"),
                  QString::fromLatin1(
                      QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex()));
    // Must be set before the page is built, because the page prints it.
    record.insert(QStringLiteral("approvalExpiresAt"), proofTimestamp(proofNow().addDays(14)));
    record.insert(QStringLiteral("approvalLinkGeneratedAt"), proofTimestamp(proofNow()));

    QString stem = proofFileStem(proofId);
    if (stem.isEmpty())
        stem = QStringLiteral("proof");
    const QString portal = checkedFolder(QStringLiteral("proofs/portal"), true);
    // portal may be empty here. The test ahead of the write below then skips it, as QDir would
    // take an empty path for the current folder.
    const QString pagePath = QDir(portal).filePath(stem + QStringLiteral(".html"));
    result.pagePath = pagePath;
    const QByteArray page = buildProofApprovalPage(record, pageAssetUrl(record), token).toUtf8();
    // The page stays inside the workspace: a portal folder linked elsewhere
    // is refused, and a link planted at the page's name is replaced, never
    // written through.
    if (portal.isEmpty()
        || orvo::files::writeFileThroughTemporary(pagePath, page, true) != orvo::files::WriteResult::Ok) {
        result.status = ProofLinkResult::PageFailed;
        return result;
    }

    result.url = QUrl::fromLocalFile(pagePath).toString(QUrl::FullyEncoded);
    // Added only once the page is on disk, so a failed page leaves the record file unchanged and
    // without a URL that leads nowhere.
    record.insert(QStringLiteral("approvalUrl"), result.url);
    record.insert(QStringLiteral("approvalPortalPath"),
                  QDir(absoluteWorkspace()).relativeFilePath(pagePath));
    // Written back to the row's own path: making a link does not change the status or the folder.
    if (!writeProofJson(row.filePath, record)) {
        result.status = ProofLinkResult::RecordFailed;
        return result;
    }
    result.status = ProofLinkResult::Generated;
    return result;
}

QString importedProofId(const QJsonObject &record, const QString &chosenPath)
{
    const QJsonValue id = record.value(QStringLiteral("proofId"));
    // An empty string is returned as it is, without falling back to the file name; draftPathFor
    // has its own fallback for that case. The id is not trimmed.
    if (id.isString())
        return id.toString();
    return importFallbackBase(chosenPath);
}

QString importFallbackBase(const QString &chosenPath)
{
    // "job7.proof.json" first loses ".json" and then ".proof", leaving "job7"; "art.v2.json" gives
    // "art.v2". Adding ".proof.json" in draftPathFor therefore does not double the ending.
    QString base = QFileInfo(chosenPath).completeBaseName();
    base.remove(QStringLiteral(".proof"));
    return base;
}

} // namespace vestra::proofs
