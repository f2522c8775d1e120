/*
 * Decides whether a proof approval file allows production and returns the outcome as a JSON
 * object. The checks run in a fixed order and the first failure ends them, so status names the
 * earliest problem only. Fields read from the record go into the result before it is judged, so a
 * rejected proof can still be identified.
 */
#include "ProductionProof.h"

#include "plugins-api/AtomicFiles.h"

#include "ProductionData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace vestra {

namespace {

constexpr qint64 kProofByteLimit = 4 * 1024 * 1024;

// Takes the result by value and adds to it, so fields gathered before the failure are kept.
QJsonObject fail(QJsonObject result, const char *status, const QString &message)
{
    result.insert(QStringLiteral("valid"), false);
    result.insert(QStringLiteral("status"), QString::fromLatin1(status));
    result.insert(QStringLiteral("message"), message);
    return result;
}

bool insideApprovedStore(const QString &path)
{
    // Resolves links and "..", so the real location counts; it is empty when the file does not
    // exist.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    // The file must lie directly in the folder: proofs/approved/a.json passes,
    // proofs/approved/old/a.json does not.
    QDir folder = QFileInfo(canonical).dir();
    if (folder.dirName() != QLatin1String("approved") || !folder.cdUp())
        return false;
    return folder.dirName() == QLatin1String("proofs");
}

// May return an invalid moment, which the caller must test.
QDateTime parseMoment(const QString &text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(text, Qt::ISODate);
    return moment;
}

} // namespace

QJsonObject productionProofStatus(bool required, const QString &rawPath, const QDateTime &now)
{
    const QString path = rawPath.trimmed();
    QJsonObject result{{QStringLiteral("required"), required}, {QStringLiteral("path"), path}};
    // The path is reported but the file is not opened.
    if (!required) {
        result.insert(QStringLiteral("valid"), true);
        result.insert(QStringLiteral("status"), QStringLiteral("not-required"));
        return result;
    }
    if (path.isEmpty())
        return fail(result, "missing-proof", ProductionText::tr("Approved BAT proof is required before queueing production."));
    QByteArray bytes;
    if (!orvo::files::readRegularFile(path, kProofByteLimit, bytes))
        return fail(result, "unreadable", ProductionText::tr("Approved BAT proof file could not be opened."));
    // Broken JSON or a non-object gives an empty record, which then fails the format check.
    const QJsonObject record = QJsonDocument::fromJson(bytes).object();
    auto text = [&record](const char *key) {
        const QJsonValue value = record.value(QLatin1String(key));
        return value.isString() ? value.toString() : QString();
    };
    for (const char *key : {"proofId", "orderId", "customerEmail", "statusUpdatedAt", "approvalTokenSha256"})
        result.insert(QLatin1String(key), text(key));
    // Stored under another key because status holds the outcome of this check.
    result.insert(QStringLiteral("proofStatus"), text("status"));
    if (text("format") != QLatin1String("ORVO_PROOF_APPROVAL"))
        return fail(result, "invalid-format", ProductionText::tr("BAT proof file format is invalid."));
    if (text("status") != QLatin1String("approved"))
        return fail(result, "not-approved", ProductionText::tr("BAT proof exists but is not approved."));
    if (!insideApprovedStore(path))
        return fail(result, "not-approved",
                    ProductionText::tr("Approved BAT proof must be selected from the proofs/approved folder."));
    const QString expiry = text("approvalExpiresAt");
    if (!expiry.isEmpty()) {
        const QDateTime moment = parseMoment(expiry);
        // An unreadable date counts as expired. The exact moment of expiry still passes; one
        // millisecond later fails.
        if (!moment.isValid() || moment < now)
            return fail(result, "expired", ProductionText::tr("Approved BAT proof token is expired."));
    }
    result.insert(QStringLiteral("valid"), true);
    result.insert(QStringLiteral("status"), QStringLiteral("approved"));
    result.insert(QStringLiteral("approvalExpiresAt"), text("approvalExpiresAt"));
    return result;
}

} // namespace vestra
