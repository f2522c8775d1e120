// Order records, mapping names, the variable merge and route choice, the
// queue listing, applying mappings and routing, checked on real files with jq
// and cmp.

#include "proofs-orders/EcommerceOrders.h"
#include "proofs-orders/ProofWorkspace.h"
#include "proofs-orders/tests/ProofTestSupport.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

using namespace vestra::orders;
using namespace prooftest;

namespace {

// A record without validation errors, from which tests derive broken ones by changing a single
// field. proofRequired is false, so an order without a route from its mapping goes to
// production-ready.
QJsonObject validOrder(const QString &id)
{
    return QJsonObject{{"format", "ORVO_ECOMMERCE_ORDER"},
                       {"source", "manual"},
                       {"orderId", id},
                       {"sku", "MUG 11/oz"},
                       {"templateId", ""},
                       {"quantity", 100},
                       {"proofRequired", false},
                       {"customer", QJsonObject{{"name", "Buyer"}}},
                       {"variables", QJsonObject{{"finish", "gloss"}}},
                       {"createdAt", "2026-01-02T03:04:05.006Z"}};
}

// True only for files that are equal byte for byte. A missing file makes the tool end with another
// code, so it counts as different and not as an error of its own.
bool cmp(const QString &a, const QString &b)
{
    return runTool(QStringLiteral("cmp"), {a, b}).exitCode == 0;
}

} // namespace

class TestEcommerceOrders : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;

    QString ws() const { return mDir->path() + QStringLiteral("/ws"); }
    QString ec(const QString &rel) const { return ws() + QStringLiteral("/ecommerce/") + rel; }

    // Builds a row straight from the disk, without going through listOrders(). The record is read
    // at the time of the call, so a row kept in a variable goes stale when its file changes or
    // disappears.
    OrderRow rowFor(const QString &queue, const QString &fileName) const
    {
        const QString path = ec(queue + QLatin1Char('/') + fileName);
        return OrderRow{queue, queue, QFileInfo(path).absoluteFilePath(), readEcommerceFile(path)};
    }

private slots:
    // The fixed time makes the stamps in written records predictable: 2026-03-04T05:06:07.089Z.
    // applyMapping() moves the clock on, and the next init() sets it back.
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        vestra::proofs::setProofClock(
            [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC); });
    }

    void cleanup() { vestra::proofs::setProofClock(nullptr); }

    // The messages are compared as a list, so their order counts as well: format, source, orderId,
    // sku, quantity. The empty record gives all five.
    void validation_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("messages");
        const QJsonObject ok = validOrder("1001");
        // Copies the valid record and replaces one field, so that a row can yield only the message
        // belonging to that field.
        auto with = [&](const char *key, const QJsonValue &value) {
            QJsonObject r = ok;
            r.insert(QLatin1String(key), value);
            return r;
        };
        const QString quantity = "quantity must be greater than zero";
        const QString source = "source must be shopify, woocommerce, webhook or manual";
        QTest::newRow("empty") << QJsonObject()
                               << QStringList{"format must be ORVO_ECOMMERCE_ORDER", source,
                                              "orderId is required", "sku is required", quantity};
        QTest::newRow("valid") << ok << QStringList();
        QTest::newRow("quantity 2.5") << with("quantity", 2.5) << QStringList{quantity};
        QTest::newRow("quantity 0") << with("quantity", 0) << QStringList{quantity};
        // A number written as text is not converted.
        QTest::newRow("quantity text") << with("quantity", "1") << QStringList{quantity};
        // 3000000000 is a whole number above zero, but larger than 2147483647, the greatest value
        // of a signed 32-bit integer.
        QTest::newRow("quantity too big") << with("quantity", 3e9) << QStringList{quantity};
        QTest::newRow("quantity 1") << with("quantity", 1) << QStringList();
        QTest::newRow("source Webhook") << with("source", "Webhook") << QStringList{source};
        // The source has to match exactly, in case and without trimming, whereas the SKU two rows
        // further down is trimmed before it is tested for being empty.
        QTest::newRow("source blank") << with("source", " webhook") << QStringList{source};
        QTest::newRow("source webhook") << with("source", "webhook") << QStringList();
        // An id has to be text; the number 1001 counts as missing.
        QTest::newRow("numeric id") << with("orderId", 1001) << QStringList{"orderId is required"};
        QTest::newRow("blank sku") << with("sku", "  ") << QStringList{"sku is required"};
        QTest::newRow("format case") << with("format", "orvo_ecommerce_order")
                                     << QStringList{"format must be ORVO_ECOMMERCE_ORDER"};
    }

    void validation()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, messages);
        QCOMPARE(validateEcommerceOrder(record), messages);
    }

    // Both kinds of name replace characters such as slash and blank with a hyphen and keep
    // letters, digits, dots, underscores and hyphens. They differ in two points, shown by the rows
    // for the leading dot and for the blank text.
    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("orderFile");
        QTest::addColumn<QString>("mappingFile");
        QTest::newRow("plain") << "A-1_b.c" << "A-1_b.c.order.json" << "A-1_b.c.mapping.json";
        QTest::newRow("slash and blank") << "A/1 x" << "A-1-x.order.json" << "A-1-x.mapping.json";
        QTest::newRow("runs") << "MUG 11/oz" << "MUG-11-oz.order.json" << "MUG-11-oz.mapping.json";
        // An order file must not become hidden, so its leading dot turns into a hyphen. A mapping
        // name keeps the dot.
        QTest::newRow("leading dot") << ".x" << "-x.order.json" << ".x.mapping.json";
        // Nothing is left after trimming, so a fixed word takes its place: order for orders, sku
        // for mappings.
        QTest::newRow("blank sku") << "   " << "order.order.json" << "sku.mapping.json";
        QTest::newRow("case kept") << "Ab" << "Ab.order.json" << "Ab.mapping.json";
    }

    void names()
    {
        QFETCH(QString, text);
        QFETCH(QString, orderFile);
        QFETCH(QString, mappingFile);
        EcommerceWorkspace w(ws());
        // The id is trimmed by the caller here, while skuMappingFileName() receives the raw text
        // and deals with outer blanks itself.
        QCOMPARE(QFileInfo(w.incomingPathFor(text.trimmed())).fileName(), orderFile);
        QCOMPARE(skuMappingFileName(text), mappingFile);
    }

    void emptyStemFallsBackToTheFileName()
    {
        EcommerceWorkspace w(ws());
        // The second argument is used when the id is empty, and the word order is used when that
        // is empty too.
        QCOMPARE(QFileInfo(w.incomingPathFor("", "shop-7")).fileName(), QString("shop-7.order.json"));
        QCOMPARE(QFileInfo(w.incomingPathFor("", "")).fileName(), QString("order.order.json"));
        // A missing orderId is replaced by the file name up to .order.json. In the next line the
        // field is present but empty and stays empty; the file name fallback of incomingPathFor()
        // then has to supply a name.
        QCOMPARE(importedOrderId(QJsonObject(), "/x/W12.order.json"), QString("W12"));
        QCOMPARE(importedOrderId(QJsonObject{{"orderId", ""}}, "/x/W12.order.json"), QString());
    }

    void mergeAndRoute()
    {
        // The first argument is the order and wins wherever it has the key, even with a null: n
        // stays null although the mapping offers 3. Keys found only in the mapping are added.
        const QJsonObject merged = mergeOrderVariables(
            QJsonObject{{"finish", "gloss"}, {"n", QJsonValue::Null}},
            QJsonObject{{"finish", "matte"}, {"media", "pp-gloss"}, {"n", 3}});
        QCOMPARE(merged, (QJsonObject{{"finish", "gloss"}, {"media", "pp-gloss"}, {"n", QJsonValue::Null}}));
        // Values that are not objects count as empty objects, on either side.
        QCOMPARE(mergeOrderVariables(QJsonValue("x"), QJsonValue(7)), QJsonObject());

        const QJsonObject noProof{{"proofRequired", false}, {"templateId", "order-t"}};
        // A text in defaultRoute is taken as it stands, even an empty one, which then means no
        // route. Any other type is ignored and proofRequired decides.
        QCOMPARE(mappedRoute(QJsonObject{{"defaultRoute", "archive"}}, noProof), QString("archive"));
        QCOMPARE(mappedRoute(QJsonObject{{"defaultRoute", ""}}, noProof), QString());
        QCOMPARE(mappedRoute(QJsonObject{{"defaultRoute", 3}}, noProof), QString("production-ready"));
        // Proof is skipped only for a real boolean false. A missing field, or the text "false" in
        // the next check, leads to proof-required.
        QCOMPARE(mappedRoute(QJsonObject(), QJsonObject()), QString("proof-required"));
        QCOMPARE(mappedRoute(QJsonObject(), QJsonObject{{"proofRequired", "false"}}),
                 QString("proof-required"));
        // The template follows the same rule as the route: a text in the mapping wins even when it
        // is empty, another type falls back to the order, and with neither the result is empty.
        QCOMPARE(mappedTemplateId(QJsonObject{{"templateId", ""}}, noProof), QString());
        QCOMPARE(mappedTemplateId(QJsonObject{{"templateId", 5}}, noProof), QString("order-t"));
        QCOMPARE(mappedTemplateId(QJsonObject(), QJsonObject()), QString());
    }

    // Only a JSON object gives variables. Blank text, broken JSON and an array all end as an empty
    // object, with no error reported to the caller.
    void variablesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("object");
        QTest::newRow("blank") << " \n" << QJsonObject();
        QTest::newRow("broken") << "{\"a\":" << QJsonObject();
        QTest::newRow("array") << "[1]" << QJsonObject();
        QTest::newRow("object") << "{\"a\": 1}" << QJsonObject{{"a", 1}};
    }

    void variablesText()
    {
        QFETCH(QString, text);
        QFETCH(QJsonObject, object);
        QCOMPARE(parseVariablesJson(text), object);
    }

    void preparedTreeAndFailures()
    {
        EcommerceWorkspace w(ws());
        QVERIFY(w.prepareEcommerceWorkspace());
        // The second call finds every folder in place and has to succeed too, since a workspace is
        // prepared more than once in use.
        QVERIFY(w.prepareEcommerceWorkspace());
        for (const char *rel : {"incoming", "mappings", "mapped", "proof-required",
                                "production-ready", "error", "archive"})
            QVERIFY2(QFileInfo(ec(rel)).isDir(), rel);
        // logs lies directly in the workspace, beside ecommerce and not inside it.
        QVERIFY(QFileInfo(ws() + "/logs").isDir());

        // A regular file used as a parent folder makes creating anything below it impossible, so
        // the failure paths can be tested without changing permissions.
        QVERIFY(writeBytes(mDir->filePath("plain"), "x"));
        QVERIFY(!EcommerceWorkspace(mDir->filePath("plain/ws")).prepareEcommerceWorkspace());
        // The writer cannot place a file below a regular file and says so.
        QVERIFY(!writeEcommerceJson(mDir->filePath("plain/x.order.json"), validOrder("1")));
    }

    void writtenFileForm()
    {
        const QString path = ec("incoming/1.order.json");
        // The workspace has not been prepared, so the writer itself has to create the incoming
        // folder. The blanks around the id and the customer name are trimmed while the record is
        // built.
        QVERIFY(writeEcommerceJson(path, buildManualOrder({"manual", " 1 ", "S", "", 5, " C ", true, "{\"a\":1}"})));
        const QByteArray bytes = readBytes(path);
        QVERIFY(bytes.endsWith("}\n"));
        // QJsonObject keeps its keys sorted, so createdAt comes before format whatever the order
        // of insertion.
        QVERIFY(bytes.indexOf("\"createdAt\"") < bytes.indexOf("\"format\""));
        QVERIFY(bytes.contains("\n    \"customer\": {\n        \"name\": \"C\"\n    },"));
        // @csv puts quotes around text but not around numbers, so "1" is seen to be a text id and
        // 5 a number. The last value counts the keys: a new record has exactly ten.
        QCOMPARE(jq(path, "[.orderId, .quantity, .proofRequired, .createdAt, .variables.a, (keys|length)] | @csv"),
                 QString("\"1\",5,true,\"2026-03-04T05:06:07.089Z\",1,10"));
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        QVERIFY(!QFile::exists(path));
    }

    // Different ids can clean up to one file name: "A/1" and "A 1" both give A-1.order.json. A
    // write may replace the file only when the order stored there has the id being written.
    void newOrderDoesNotReplaceAnotherOrder()
    {
        EcommerceWorkspace w(ws());
        const QString path = w.incomingPathFor("A/1");
        QCOMPARE(w.writeNewOrder(path, validOrder("A/1"), "A/1"), NewOrderResult::Written);
        const QByteArray before = readBytes(path);
        QCOMPARE(w.writeNewOrder(w.incomingPathFor("A 1"), validOrder("A 1"), "A 1"),
                 NewOrderResult::Taken);
        QCOMPARE(readBytes(path), before);
        // The same id with another quantity is an update of the same order, so it goes through and
        // 100 becomes 7.
        QJsonObject again = validOrder("A/1");
        again.insert("quantity", 7);
        QCOMPARE(w.writeNewOrder(path, again, "A/1"), NewOrderResult::Written);
        QCOMPARE(jq(path, ".quantity"), QString("7"));
        // An unreadable file there is kept as well.
        QVERIFY(writeBytes(w.incomingPathFor("bad"), "not json"));
        QCOMPARE(w.writeNewOrder(w.incomingPathFor("bad"), validOrder("bad"), "bad"),
                 NewOrderResult::Taken);
        QCOMPARE(readBytes(w.incomingPathFor("bad")), QByteArray("not json"));
    }

    void listing()
    {
        EcommerceWorkspace w(ws());
        QVERIFY(w.prepareEcommerceWorkspace());
        // A base time 100 seconds back; each file is then set age seconds before it, so the order
        // of the rows does not depend on how fast the test runs.
        const QDateTime t = QDateTime::currentDateTimeUtc().addSecs(-100);
        auto put = [&](const QString &rel, int age) {
            QVERIFY(writeJson(ec(rel), validOrder(rel)));
            QFile f(ec(rel));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(t.addSecs(-age), QFileDevice::FileModificationTime));
        };
        // a and b get the same time, and b is written first. That a is nevertheless listed first
        // shows that equal times are sorted by name.
        put("incoming/b.order.json", 10);
        put("incoming/a.order.json", 10);
        // The suffix is compared without regard to case, and the newest file comes first within
        // its queue.
        put("incoming/new.JSON", 0);
        // This hidden file, the text file and the folder named sub.json below must all be left
        // out, which is why incoming counts 3 and not 6.
        put("incoming/.hidden.json", 0);
        put("incoming/notes.txt", 0);
        QVERIFY(QDir().mkpath(ec("incoming/sub.json")));
        put("archive/z.json", 0);
        QVERIFY(writeBytes(ec("mappings/x.mapping.json"), "{}"));
        QVERIFY(writeBytes(ec("mappings/readme.md"), "x"));
        // Ten bytes over the size limit. The file still gets a row, so it can be seen in the list,
        // but with an empty record.
        QVERIFY(writeBytes(ec("error/huge.json"),
                           QByteArray(int(vestra::proofs::kMaxProofFileBytes) + 10, ' ')));

        const OrderListing listing = w.listOrders();
        QStringList names;
        for (const OrderRow &row : listing.rows)
            names << row.queueKey + QLatin1Char('/') + QFileInfo(row.filePath).fileName();
        // Rows are grouped by queue in a fixed order, and the time matters only inside a queue:
        // archive/z.json is newer than a.order.json and still comes last.
        QCOMPARE(names, (QStringList{"incoming/new.JSON", "incoming/a.order.json",
                                     "incoming/b.order.json", "error/huge.json", "archive/z.json"}));
        QCOMPARE(listing.rows.at(3).record, QJsonObject()); // oversized: not read
        // The counts cover listed files only. readme.md in the mappings folder is not a mapping,
        // so mappings is 1.
        QCOMPARE(listing.diagnostics,
                 (QStringList{"workspace=" + ws(), "incoming=3", "mapped=0", "proof-required=0",
                              "production-ready=0", "error=1", "archive=1", "mappings=1"}));
    }

    // Applies one mapping three times, from the Incoming, Mapped and route rows, because the
    // source file is treated differently in each case.
    void applyMapping()
    {
        EcommerceWorkspace w(ws());
        QVERIFY(w.prepareEcommerceWorkspace());
        // The blanks around the SKU and the template are trimmed before saving, and the file name
        // is made from the trimmed SKU.
        const QJsonObject mapping = w.buildSkuMapping(
            {"  MUG 11/oz ", " mug-wrap ", "production-ready",
             "{\"finish\":\"matte\",\"media\":\"pp-gloss\"}"});
        QVERIFY(w.writeSkuMapping(mapping));
        const QString mappingFile = ec("mappings/MUG-11-oz.mapping.json");
        QCOMPARE(jq(mappingFile, "[.format, .sku, .templateId, .defaultRoute, .updatedAt] | @tsv"),
                 QString("ORVO_SKU_TEMPLATE_MAPPING\tMUG 11/oz\tmug-wrap\tproduction-ready\t"
                         "2026-03-04T05:06:07.089Z"));
        QCOMPARE(jq(mappingFile, ".defaultVariables | tojson"),
                 QString("{\"finish\":\"matte\",\"media\":\"pp-gloss\"}"));

        QVERIFY(writeEcommerceJson(ec("incoming/1001.order.json"), validOrder("1001")));
        const ApplyResult result = w.applySkuMapping(rowFor("incoming", "1001.order.json"));
        QCOMPARE(result.status, ApplyResult::Applied);
        QCOMPARE(result.route, QString("production-ready"));
        QVERIFY(!QFile::exists(ec("incoming/1001.order.json")));
        const QString mapped = ec("mapped/1001.order.json");
        // The mapped file and the route copy carry the same stamp and content; the order in
        // incoming is gone.
        QVERIFY(cmp(mapped, ec("production-ready/1001.order.json")));
        QCOMPARE(jq(mapped, "[.templateId, (.variables|tojson), .mappedSku, .mappingSource, .mappingAppliedAt] | @tsv"),
                 QString("mug-wrap\t{\"finish\":\"gloss\",\"media\":\"pp-gloss\"}\tMUG 11/oz\t"
                         "ecommerce/mappings/MUG-11-oz.mapping.json\t2026-03-04T05:06:07.089Z"));

        // Again on the Mapped row: rewritten in place, the route copy untouched.
        vestra::proofs::setProofClock(
            [] { return QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::UTC); });
        const QByteArray routeCopy = readBytes(ec("production-ready/1001.order.json"));
        // Here the source is the mapped file itself, so it must not be removed after writing. The
        // copy in production-ready keeps the stamp of 4 March, and the two files now differ.
        QCOMPARE(w.applySkuMapping(rowFor("mapped", "1001.order.json")).status, ApplyResult::Applied);
        QCOMPARE(jq(mapped, ".mappingAppliedAt"), QString("2026-03-05T00:00:00.000Z"));
        QCOMPARE(readBytes(ec("production-ready/1001.order.json")), routeCopy);

        // Again on the route row: mapped rewritten, the route file replaced by a copy.
        QCOMPARE(w.applySkuMapping(rowFor("production-ready", "1001.order.json")).status,
                 ApplyResult::Applied);
        QVERIFY(cmp(mapped, ec("production-ready/1001.order.json")));
    }

    // copyIn names the queue that must receive a copy; an empty text means neither of the two.
    // Undefined stands for a field that is absent from the file.
    void applyRoutes_data()
    {
        QTest::addColumn<QJsonValue>("defaultRoute");
        QTest::addColumn<QJsonValue>("proofRequired");
        QTest::addColumn<QString>("copyIn");
        // archive is not a queue that applying copies into, so the order ends in mapped alone. The
        // capitals in the next row show that the route is matched exactly.
        QTest::newRow("archive") << QJsonValue("archive") << QJsonValue(false) << QString();
        QTest::newRow("capitals") << QJsonValue("PROOF-REQUIRED") << QJsonValue(false) << QString();
        QTest::newRow("no route, no proof") << QJsonValue(QJsonValue::Undefined) << QJsonValue(false)
                                            << "production-ready";
        QTest::newRow("no route, proof missing") << QJsonValue(QJsonValue::Undefined)
                                                 << QJsonValue(QJsonValue::Undefined) << "proof-required";
        QTest::newRow("numeric route") << QJsonValue(1) << QJsonValue(true) << "proof-required";
    }

    void applyRoutes()
    {
        QFETCH(QJsonValue, defaultRoute);
        QFETCH(QJsonValue, proofRequired);
        QFETCH(QString, copyIn);
        EcommerceWorkspace w(ws());
        QVERIFY(w.prepareEcommerceWorkspace());
        QJsonObject mapping{{"sku", "S"}, {"templateId", "t"}};
        // The key is left out altogether for the rows that test a missing route.
        if (!defaultRoute.isUndefined())
            mapping.insert("defaultRoute", defaultRoute);
        QVERIFY(writeJson(ec("mappings/S.mapping.json"), mapping));
        QJsonObject order = validOrder("7");
        order.insert("sku", "S");
        // validOrder() sets proofRequired to false, so it has to be removed first or the row for a
        // missing field would test the wrong case.
        order.remove("proofRequired");
        if (!proofRequired.isUndefined())
            order.insert("proofRequired", proofRequired);
        QVERIFY(writeEcommerceJson(ec("incoming/7.order.json"), order));
        QCOMPARE(w.applySkuMapping(rowFor("incoming", "7.order.json")).status, ApplyResult::Applied);
        // Looks at both queues each time, so a copy in the wrong one fails as surely as a missing
        // copy.
        for (const char *queue : {"proof-required", "production-ready"})
            QCOMPARE(QFile::exists(ec(QLatin1String(queue) + "/7.order.json")), copyIn == QLatin1String(queue));
        // The mapped file is written whether or not the route leads to a copy.
        QVERIFY(QFile::exists(ec("mapped/7.order.json")));
    }

    void applyWithoutMappingOrFailedWriteKeepsTheOrder()
    {
        EcommerceWorkspace w(ws());
        QVERIFY(w.prepareEcommerceWorkspace());
        QJsonObject order = validOrder("9");
        // The stored SKU has blanks around it. The search uses the trimmed text, so
        // S9.mapping.json is the file looked for and S9 is the SKU reported.
        order.insert("sku", " S9 ");
        QVERIFY(writeEcommerceJson(ec("incoming/9.order.json"), order));
        const QByteArray before = readBytes(ec("incoming/9.order.json"));
        ApplyResult r = w.applySkuMapping(rowFor("incoming", "9.order.json"));
        QCOMPARE(r.status, ApplyResult::NoMapping);
        QCOMPARE(r.sku, QString("S9"));
        // An empty object is no mapping.
        QVERIFY(writeBytes(ec("mappings/S9.mapping.json"), "{}"));
        QCOMPARE(w.applySkuMapping(rowFor("incoming", "9.order.json")).status, ApplyResult::NoMapping);

        // An order that fails validation is refused, whatever mapping there is.
        QJsonObject blank = validOrder("10");
        blank.insert("sku", " ");
        QVERIFY(writeEcommerceJson(ec("incoming/10.order.json"), blank));
        // sku.mapping.json is the very name a blank SKU leads to. The order would therefore find a
        // mapping if validation did not come first.
        QVERIFY(writeJson(ec("mappings/sku.mapping.json"), QJsonObject{{"templateId", "x"}}));
        r = w.applySkuMapping(rowFor("incoming", "10.order.json"));
        QCOMPARE(r.status, ApplyResult::Invalid);
        QCOMPARE(r.messages, QStringList{"sku is required"});
        QVERIFY(QFile::exists(ec("incoming/10.order.json")));
        QVERIFY(!QFile::exists(ec("mapped/10.order.json")));

        QVERIFY(writeJson(ec("mappings/S9.mapping.json"), QJsonObject{{"templateId", "x"}}));
        // A file in place of the mapped folder makes the write fail after a real mapping was
        // found. The order must then still be in incoming with the same bytes, or it would be
        // lost.
        QVERIFY(QDir(ec("mapped")).removeRecursively());
        QVERIFY(writeBytes(ec("mapped"), "a file where the folder should be"));
        QCOMPARE(w.applySkuMapping(rowFor("incoming", "9.order.json")).status, ApplyResult::WriteFailed);
        QCOMPARE(readBytes(ec("incoming/9.order.json")), before);
    }

    void routing()
    {
        EcommerceWorkspace w(ws());
        QVERIFY(w.prepareEcommerceWorkspace());
        QVERIFY(writeEcommerceJson(ec("incoming/5.order.json"), validOrder("5")));
        // Kept to show that routing moves the file as it is and does not write the record anew.
        const QByteArray bytes = readBytes(ec("incoming/5.order.json"));
        QCOMPARE(w.routeOrder(rowFor("incoming", "5.order.json"), "proof-required"), RouteResult::Routed);
        QCOMPARE(readBytes(ec("proof-required/5.order.json")), bytes);
        // Routing an order to the queue it is already in meets its own file and is reported as an
        // existing target.
        QCOMPARE(w.routeOrder(rowFor("proof-required", "5.order.json"), "proof-required"),
                 RouteResult::TargetExists);
        // The content differs from the order, so reading it back shows that the file in the way
        // was not replaced.
        QVERIFY(writeBytes(ec("production-ready/5.order.json"), "other"));
        QCOMPARE(w.routeOrder(rowFor("proof-required", "5.order.json"), "production-ready"),
                 RouteResult::TargetExists);
        QCOMPARE(readBytes(ec("production-ready/5.order.json")), QByteArray("other"));
        QVERIFY(writeEcommerceJson(ec("incoming/6.order.json"), validOrder("6")));
        // The row is built while the file exists and used after it is gone, as happens when a
        // table has not been refreshed.
        const OrderRow gone = rowFor("incoming", "6.order.json");
        QVERIFY(QFile::remove(ec("incoming/6.order.json")));
        QCOMPARE(w.routeOrder(gone, "archive"), RouteResult::Failed);
        // An order that fails validation stays where it is.
        QJsonObject invalid = validOrder("8");
        // The record is checked before anything moves, so a quantity of 2.5 leaves the file in
        // incoming and creates none in the target queue.
        invalid.insert("quantity", 2.5);
        QVERIFY(writeEcommerceJson(ec("incoming/8.order.json"), invalid));
        QCOMPARE(w.routeOrder(rowFor("incoming", "8.order.json"), "production-ready"), RouteResult::Invalid);
        QVERIFY(QFile::exists(ec("incoming/8.order.json")));
        QVERIFY(!QFile::exists(ec("production-ready/8.order.json")));
    }
};

ORVO_TEST_MAIN(TestEcommerceOrders)
#include "tst_ecommerce_orders.moc"
