// The approved-proof check of the production ticket.

#include "production/ProductionProof.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/TestMain.h"

using namespace vestra;

// Feeds productionProofStatus proof files from a temporary folder together with a fixed clock, and
// checks the JSON object it returns. For each row of statuses_data(), statuses() writes a file
// through write() and compares the verdict, the message and which keys are present.
// notRequiredAndMissing() covers the calls that end without any file content. The folder is shared
// by the rows, so rows naming the same file overwrite one another and each must write its content
// before the check.
class TstProductionProof : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    // Passed as the current time in each call, so the expiry rows do not depend on the machine's
    // clock.
    const QDateTime mNow = QDateTime(QDate(2026, 12, 17), QTime(7, 0), Qt::UTC);

    QString write(const QString &relative, const QByteArray &content)
    {
        const QString path = mDir.filePath(relative);
        // Opening a file for writing does not create its folders, so proofs/approved and the like
        // must exist first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        // The bytes may still sit in the file's buffer here; the destructor closes and flushes it
        // on return, before the caller hands the path on.
        file.write(content);
        return path;
    }

    // withExpiry tells an absent approvalExpiresAt key from one present but empty; expiry is
    // ignored while it is false.
    static QByteArray record(const QString &status, const QString &expiry = QString(), bool withExpiry = false,
                             const QString &format = "ORVO_PROOF_APPROVAL")
    {
        QJsonObject object{{"format", format},         {"proofId", "P-1"},
                           {"orderId", "O-9"},         {"customerEmail", "c@example.com"},
                           {"status", status},         {"statusUpdatedAt", "2026-12-01T10:00:00.000Z"},
                           {"approvalTokenSha256", QString(64, 'a')}};
        if (withExpiry)
            object.insert("approvalExpiresAt", expiry);
        return QJsonDocument(object).toJson();
    }

private slots:
    void statuses_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        // True in each row: the six record keys are expected even when the content is no proof at
        // all.
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("expiry"); // "-" for no key

        const QString store = "proofs/approved/p.proof.json";
        // One second before mNow, 2026-12-17T06:59:59.000Z; the other bound is three days after
        // it, 2026-12-20T07:00:00.000Z.
        const QString past = mNow.addSecs(-1).toString(Qt::ISODateWithMs);
        const QString future = mNow.addDays(3).toString(Qt::ISODateWithMs);
        QTest::newRow("empty file") << "proofs/approved/e.proof.json" << QByteArray() << "invalid-format" << false
                                    << "BAT proof file format is invalid." << true << "-";
        QTest::newRow("array") << "proofs/approved/a.proof.json" << QByteArray("[]") << "invalid-format" << false
                               << "BAT proof file format is invalid." << true << "-";
        QTest::newRow("sent") << store << record("sent") << "not-approved" << false
                              << "BAT proof exists but is not approved." << true << "-";
        // The status comparison is case-sensitive, so "Approved" counts as not approved.
        QTest::newRow("letter case") << store << record("Approved") << "not-approved" << false
                                     << "BAT proof exists but is not approved." << true << "-";
        QTest::newRow("expired a second ago") << store << record("approved", past, true) << "expired" << false
                                              << "Approved BAT proof token is expired." << true << "-";
        QTest::newRow("future expiry") << store << record("approved", future, true) << "approved" << true << ""
                                       << true << future;
        // Without an expiry the approval holds, and the result still carries the key with an empty
        // value.
        QTest::newRow("no expiry key") << store << record("approved") << "approved" << true << "" << true << "";
        QTest::newRow("empty expiry") << store << record("approved", "", true) << "approved" << true << "" << true
                                      << "";
        // Text that is no date counts as expired, not as an approval without a limit.
        QTest::newRow("expiry not a date") << store << record("approved", "soon", true) << "expired" << false
                                           << "Approved BAT proof token is expired." << true << "-";
        // The record itself would pass; the folder alone rejects it. The status equals that of the
        // "sent" row, so only the message tells the two apart.
        QTest::newRow("approved outside the store")
            << "downloads/p.proof.json" << record("approved") << "not-approved" << false
            << "Approved BAT proof must be selected from the proofs/approved folder." << true << "-";
        QTest::newRow("approved folder not inside proofs")
            << "other/approved/p.proof.json" << record("approved") << "not-approved" << false
            << "Approved BAT proof must be selected from the proofs/approved folder." << true << "-";
    }
    void statuses()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, copied);
        QFETCH(QString, expiry);
        const QString path = write(file, content);
        // The added spaces must be trimmed: the path compared below has none.
        const QJsonObject result = productionProofStatus(true, " " + path + " ", mNow);
        QTEST(result.value("status").toString(), "status");
        QTEST(result.value("valid").toBool(), "valid");
        QCOMPARE(result.value("path").toString(), path);
        QCOMPARE(result.value("required").toBool(), true);
        QCOMPARE(result.value("message").toString(), message);
        // The comparison above cannot tell an absent message from an empty one, since both read as
        // an empty string.
        QCOMPARE(result.contains("message"), !message.isEmpty());
        for (const char *key : {"proofId", "orderId", "customerEmail", "proofStatus", "statusUpdatedAt",
                                "approvalTokenSha256"})
            QCOMPARE(result.contains(key), copied);
        if (content.isEmpty() || content == "[]")
            QCOMPARE(result.value("proofId").toString(), QString());
        QCOMPARE(result.contains("approvalExpiresAt"), expiry != "-");
        if (expiry != "-")
            QCOMPARE(result.value("approvalExpiresAt").toString(), expiry);
    }

    void notRequiredAndMissing()
    {
        // The whole object is compared, so a proof that is not required adds no further keys, and
        // a path that does not exist does no harm.
        const QJsonObject unchecked = productionProofStatus(false, "  /no/such/file  ", mNow);
        QCOMPARE(unchecked, (QJsonObject{{"path", "/no/such/file"}, {"required", false},
                                         {"status", "not-required"}, {"valid", true}}));
        QCOMPARE(productionProofStatus(true, "  ", mNow).value("status").toString(), QString("missing-proof"));
        const QJsonObject missing = productionProofStatus(true, mDir.filePath("proofs/approved/x.json"), mNow);
        QCOMPARE(missing.value("status").toString(), QString("unreadable"));
        QCOMPARE(missing.value("message").toString(), QString("Approved BAT proof file could not be opened."));
        QVERIFY(!missing.contains("proofId"));
        // QJsonObject returns its keys sorted, hence the alphabetical list; an unreadable file
        // gives exactly these five.
        QCOMPARE(missing.keys(), (QStringList{"message", "path", "required", "status", "valid"}));
    }
};

ORVO_TEST_MAIN(TstProductionProof)
#include "tst_production_proof.moc"
