/*
 * Keeps e-commerce orders as JSON files in queue folders, where the folder a file sits in is its
 * state. A new order goes to incoming; applying the mapping saved for its SKU writes a completed
 * version to mapped and may copy that to a route queue; routing moves a file without changing its
 * content. These operations resolve their folders through checkedFolder and do not use one that
 * comes back empty. The field readers turn a wrong type into an empty or default value, which
 * validateEcommerceOrder reports for the required fields.
 */
#include "proofs-orders/EcommerceOrders.h"

#include "proofs-orders/ProofWorkspace.h"
#include "services/WorkspaceFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vestra::orders {

namespace {

// Gives the free functions below a tr() with the EcommerceConnectors translation context.
struct OrderText
{
    Q_DECLARE_TR_FUNCTIONS(EcommerceConnectors)
};

// exists() follows links and is false for one whose target is gone, so the link test is needed to
// see that the name is in use.
bool pathTaken(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// Canonical paths resolve links but are empty for a file that does not exist. A mapped copy may
// not exist yet, so absolute paths are compared when either side is empty.
bool samePath(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool isListedJson(const QFileInfo &info, const QStringList &endings)
{
    if (!info.isFile() || !info.isReadable())
        return false;
    for (const QString &ending : endings)
        if (info.fileName().endsWith(ending, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// The keys double as folder names under ecommerce, and their order here is the order of the
// listing. The list is built on each call, so the labels follow the translation installed at that
// time.
QList<OrderQueue> orderQueues()
{
    return {
        {QStringLiteral("incoming"), OrderText::tr("Incoming")},
        {QStringLiteral("mapped"), OrderText::tr("Mapped")},
        {QStringLiteral("proof-required"), OrderText::tr("Proof required")},
        {QStringLiteral("production-ready"), OrderText::tr("Production ready")},
        {QStringLiteral("error"), OrderText::tr("Error")},
        {QStringLiteral("archive"), OrderText::tr("Archive")},
    };
}

// A missing key and a value of another type both give an empty string, so a numeric orderId such
// as 1001 is reported as missing.
QString orderText(const QJsonObject &record, const QString &key)
{
    const QJsonValue value = record.value(key);
    return value.isString() ? value.toString() : QString();
}

// Gives 0 for anything but a whole number that fits 32 bits: 100.0 gives 100, while 2.5, the
// string "100" and 3000000000 give 0. Validation asks for at least 1, so these are refused.
int orderWholeNumber(const QJsonObject &record, const QString &key)
{
    const QJsonValue value = record.value(key);
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined behaviour.
    if (!std::isfinite(d) || std::floor(d) != d || d < std::numeric_limits<qint32>::min()
        || d > std::numeric_limits<qint32>::max())
        return 0;
    return int(d);
}

// Only a JSON false waives the proof; a missing flag or the string "false" still counts as
// required.
bool orderProofRequired(const QJsonObject &record)
{
    const QJsonValue value = record.value(QStringLiteral("proofRequired"));
    return !value.isBool() || value.toBool();
}

// Collects the problems instead of stopping at the first, and an empty list means valid. Template
// ID, customer and variables are not checked.
QStringList validateEcommerceOrder(const QJsonObject &record)
{
    static const QStringList sources{QStringLiteral("shopify"), QStringLiteral("woocommerce"),
                                     QStringLiteral("webhook"), QStringLiteral("manual")};
    QStringList messages;
    if (orderText(record, QStringLiteral("format")) != QLatin1String(kOrderFormat))
        messages << QStringLiteral("format must be ORVO_ECOMMERCE_ORDER");
    if (!sources.contains(orderText(record, QStringLiteral("source"))))
        messages << QStringLiteral("source must be shopify, woocommerce, webhook or manual");
    if (orderText(record, QStringLiteral("orderId")).trimmed().isEmpty())
        messages << QStringLiteral("orderId is required");
    if (orderText(record, QStringLiteral("sku")).trimmed().isEmpty())
        messages << QStringLiteral("sku is required");
    if (orderWholeNumber(record, QStringLiteral("quantity")) < 1)
        messages << QStringLiteral("quantity must be greater than zero");
    return messages;
}

QString orderFileStem(const QString &orderId)
{
    return proofs::proofFileStem(orderId);
}

// Each run of other characters becomes one hyphen, so " AB/12 #3 " gives AB-12-3.mapping.json and
// a slash cannot add a folder level. Saving and looking up both use this name, so changing the
// rule would leave saved mappings unfound.
QString skuMappingFileName(const QString &sku)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString stem = sku.trimmed();
    stem.replace(unsafe, QStringLiteral("-"));
    // Reached only when the SKU is empty after trimming, since replaced characters still leave a
    // hyphen.
    if (stem.isEmpty())
        stem = QStringLiteral("sku");
    return stem + QStringLiteral(".mapping.json");
}

QByteArray ecommerceJsonText(const QJsonObject &record)
{
    return proofs::proofJsonText(record);
}

bool writeEcommerceJson(const QString &path, const QJsonObject &record)
{
    return proofs::writeProofJson(path, record);
}

QJsonObject readEcommerceFile(const QString &path)
{
    return proofs::readProofFile(path);
}

// Blank text, broken JSON and JSON that is not an object, such as [1, 2], all give an empty
// object, and the caller cannot tell them apart.
QJsonObject parseVariablesJson(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonObject();
    return document.object();
}

// The order's own values win and the defaults only fill gaps: finish=gloss merged with
// finish=matte, media=pp-gloss gives finish=gloss, media=pp-gloss. A value that is not an object
// counts as empty.
QJsonObject mergeOrderVariables(const QJsonValue &orderVariables, const QJsonValue &defaults)
{
    QJsonObject merged = orderVariables.isObject() ? orderVariables.toObject() : QJsonObject();
    const QJsonObject fill = defaults.isObject() ? defaults.toObject() : QJsonObject();
    for (auto it = fill.begin(); it != fill.end(); ++it) {
        if (!merged.contains(it.key()))
            merged.insert(it.key(), it.value());
    }
    return merged;
}

// Any string in the mapping wins, even an empty one; the order keeps its own template only when
// the mapping has no string there.
QString mappedTemplateId(const QJsonObject &mapping, const QJsonObject &order)
{
    const QJsonValue id = mapping.value(QStringLiteral("templateId"));
    if (id.isString())
        return id.toString();
    return orderText(order, QStringLiteral("templateId"));
}

// The mapping's route beats the order's proof flag: production-ready is returned even for an order
// that requires a proof. The text is not checked here; applySkuMapping acts only on the two routes
// it knows.
QString mappedRoute(const QJsonObject &mapping, const QJsonObject &order)
{
    const QJsonValue route = mapping.value(QStringLiteral("defaultRoute"));
    if (route.isString())
        return route.toString();
    return orderProofRequired(order) ? QStringLiteral("proof-required")
                                     : QStringLiteral("production-ready");
}

// A string orderId is returned even when empty. Only without one does the file name serve, so
// A17.order.json gives A17.
QString importedOrderId(const QJsonObject &record, const QString &chosenPath)
{
    const QJsonValue id = record.value(QStringLiteral("orderId"));
    if (id.isString())
        return id.toString();
    QString base = QFileInfo(chosenPath).completeBaseName();
    base.remove(QStringLiteral(".order"));
    return base;
}

// The record still has to pass validateEcommerceOrder, since an empty order ID or SKU is put in as
// it is.
QJsonObject buildManualOrder(const ManualOrder &input)
{
    QJsonObject record;
    record.insert(QStringLiteral("format"), QLatin1String(kOrderFormat));
    record.insert(QStringLiteral("source"), input.source);
    record.insert(QStringLiteral("orderId"), input.orderId.trimmed());
    record.insert(QStringLiteral("sku"), input.sku.trimmed());
    record.insert(QStringLiteral("templateId"), input.templateId.trimmed());
    record.insert(QStringLiteral("quantity"), input.quantity);
    record.insert(QStringLiteral("proofRequired"), input.proofRequired);
    record.insert(QStringLiteral("customer"),
                  QJsonObject{{QStringLiteral("name"), input.customer.trimmed()}});
    record.insert(QStringLiteral("variables"), parseVariablesJson(input.variablesText));
    record.insert(QStringLiteral("createdAt"), proofs::proofTimestamp(proofs::proofNow()));
    return record;
}

EcommerceWorkspace::EcommerceWorkspace(const QString &workspaceText)
    : mWorkspace(workspaceText.trimmed())
{
}

QString EcommerceWorkspace::inWorkspace(const QString &relative) const
{
    return mWorkspace.isEmpty() ? relative : QDir(mWorkspace).filePath(relative);
}

QString EcommerceWorkspace::ecommerceDirectory() const
{
    return inWorkspace(QStringLiteral("ecommerce"));
}

// Callers must treat an empty result as a refusal. With no workspace set, the root is the current
// directory, which is also where the relative paths from inWorkspace lead.
QString EcommerceWorkspace::checkedFolder(const QString &folder, bool create, QString *error) const
{
    const QString root = mWorkspace.isEmpty() ? QDir::currentPath() : QFileInfo(mWorkspace).absoluteFilePath();
    return workspaceFolder(root, folder, create, error);
}

// Stops at the first folder that fails and leaves those already made in place. It can be run again
// on a prepared workspace, and the dialog does so on each refresh.
bool EcommerceWorkspace::prepareEcommerceWorkspace(QString *error) const
{
    // Cleared first, so that a message from an earlier call does not outlive a success.
    if (error)
        error->clear();
    QDir dir(mWorkspace);
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return false;
    static const char *const paths[] = {
        "ecommerce/incoming",         "ecommerce/mappings", "ecommerce/mapped",
        "ecommerce/proof-required",   "ecommerce/production-ready",
        "ecommerce/error",            "ecommerce/archive",  "logs"};
    for (const char *path : paths) {
        if (checkedFolder(QLatin1String(path), true, error).isEmpty())
            return false;
    }
    return true;
}

OrderListing EcommerceWorkspace::listOrders() const
{
    OrderListing listing;
    // A folder that leads out of the workspace is not read.
    const auto folderEntries = [&](const QString &name) {
        QString refused;
        // Listing creates no folders. A refusal is recorded and an empty result counts as no
        // files, so one bad queue does not hide the others.
        const QString folder = checkedFolder(QStringLiteral("ecommerce/") + name, false, &refused);
        if (!refused.isEmpty())
            listing.refused << refused;
        return folder.isEmpty() ? QFileInfoList()
                                : QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
    };
    const QStringList orderEndings{QStringLiteral(".order.json"), QStringLiteral(".json")};
    for (const OrderQueue &queue : orderQueues()) {
        QFileInfoList files;
        for (const QFileInfo &info : folderEntries(queue.key))
            if (isListedJson(info, orderEndings))
                files << info;
        // Newest first, with equal times settled by name, so the result does not depend on the
        // order the file system returns.
        std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
            const QDateTime ta = a.lastModified(), tb = b.lastModified();
            if (ta != tb)
                return ta > tb;
            return a.fileName() < b.fileName();
        });
        listing.diagnostics << QStringLiteral("%1=%2").arg(queue.key).arg(files.size());
        // A file whose record reads as empty is listed too, so it stays visible and fails
        // validation there.
        for (const QFileInfo &info : files)
            listing.rows << OrderRow{queue.label, queue.key, info.absoluteFilePath(),
                                     readEcommerceFile(info.absoluteFilePath())};
    }
    int mappings = 0;
    const QStringList mappingEndings{QStringLiteral(".mapping.json"), QStringLiteral(".json")};
    for (const QFileInfo &info : folderEntries(QStringLiteral("mappings")))
        if (isListedJson(info, mappingEndings))
            ++mappings;
    // Put in front last, so the finished list runs workspace, one count per queue, then mappings.
    listing.diagnostics.prepend(QStringLiteral("workspace=") + mWorkspace);
    listing.diagnostics << QStringLiteral("mappings=%1").arg(mappings);
    return listing;
}

QString EcommerceWorkspace::incomingPathFor(const QString &orderId,
                                            const QString &fallbackBase) const
{
    // Tries the order ID, then the fallback name, then the word order, so the file name is not
    // left without a stem. A stem of A17 gives incoming/A17.order.json.
    QString stem = orderFileStem(orderId);
    if (stem.isEmpty())
        stem = orderFileStem(fallbackBase);
    if (stem.isEmpty())
        stem = QStringLiteral("order");
    return QDir(ecommerceDirectory()).filePath(QStringLiteral("incoming/") + stem
                                               + QStringLiteral(".order.json"));
}

// Replaces an existing file only when it holds the same order ID, so importing an order again
// updates it while another order's file is kept.
NewOrderResult EcommerceWorkspace::writeNewOrder(const QString &path, const QJsonObject &record,
                                                 const QString &orderId) const
{
    if (checkedFolder(QFileInfo(path).absolutePath(), true).isEmpty())
        return NewOrderResult::WriteFailed;
    if (pathTaken(path)) {
        const QJsonObject existing = readEcommerceFile(path);
        // An empty record offers no ID to compare, so its file counts as taken and is not
        // overwritten.
        if (existing.isEmpty() || importedOrderId(existing, path) != orderId)
            return NewOrderResult::Taken;
    }
    return writeEcommerceJson(path, record) ? NewOrderResult::Written : NewOrderResult::WriteFailed;
}

QString EcommerceWorkspace::mappingPath(const QString &sku) const
{
    return QDir(ecommerceDirectory()).filePath(QStringLiteral("mappings/") + skuMappingFileName(sku));
}

QJsonObject EcommerceWorkspace::buildSkuMapping(const SkuMappingInput &input) const
{
    QJsonObject mapping;
    mapping.insert(QStringLiteral("format"), QLatin1String(kMappingFormat));
    mapping.insert(QStringLiteral("sku"), input.sku.trimmed());
    mapping.insert(QStringLiteral("templateId"), input.templateId.trimmed());
    mapping.insert(QStringLiteral("defaultRoute"), input.defaultRoute);
    mapping.insert(QStringLiteral("defaultVariables"), parseVariablesJson(input.variablesText));
    mapping.insert(QStringLiteral("updatedAt"), proofs::proofTimestamp(proofs::proofNow()));
    return mapping;
}

// The folder check comes first and skips the write when it fails. Saving a SKU again replaces its
// earlier mapping, as the file name is the same.
bool EcommerceWorkspace::writeSkuMapping(const QJsonObject &mapping) const
{
    const QString path = mappingPath(orderText(mapping, QStringLiteral("sku")));
    return !checkedFolder(QFileInfo(path).absolutePath(), true).isEmpty() && writeEcommerceJson(path, mapping);
}

// Works on a copy of the record as last listed, not on the file's present content. The order's own
// file is not touched before the write to mapped, so an earlier return leaves it as it was.
ApplyResult EcommerceWorkspace::applySkuMapping(const OrderRow &row) const
{
    ApplyResult result;
    QJsonObject record = row.record;
    result.sku = orderText(record, QStringLiteral("sku")).trimmed();
    result.messages = validateEcommerceOrder(record);
    if (!result.messages.isEmpty()) {
        result.status = ApplyResult::Invalid;
        return result;
    }
    const QString mappingName = skuMappingFileName(result.sku);
    const QString mappings = checkedFolder(QStringLiteral("ecommerce/mappings"), false);
    const QJsonObject mapping =
        mappings.isEmpty() ? QJsonObject() : readEcommerceFile(QDir(mappings).filePath(mappingName));
    // Covers a mappings folder that was not resolved as well as a mapping that reads as empty.
    if (mapping.isEmpty()) {
        result.status = ApplyResult::NoMapping;
        return result;
    }

    record.insert(QStringLiteral("templateId"), mappedTemplateId(mapping, record));
    record.insert(QStringLiteral("variables"),
                  mergeOrderVariables(record.value(QStringLiteral("variables")),
                                      mapping.value(QStringLiteral("defaultVariables"))));
    record.insert(QStringLiteral("mappedSku"), result.sku);
    record.insert(QStringLiteral("mappingAppliedAt"), proofs::proofTimestamp(proofs::proofNow()));
    record.insert(QStringLiteral("mappingSource"), QStringLiteral("ecommerce/mappings/") + mappingName);
    result.route = mappedRoute(mapping, record);

    const QString fileName = QFileInfo(row.filePath).fileName();
    // An order is never taken from, or put into, a folder a link leads to.
    const QString source = checkedFolder(QFileInfo(row.filePath).absolutePath(), false);
    const QString mapped = checkedFolder(QStringLiteral("ecommerce/mapped"), true);
    result.mappedPath = QDir(mapped).filePath(fileName);
    // True when an order already in mapped is mapped again. The write then replaces the order's
    // own file, and removing row.filePath would delete the only copy.
    const bool inPlace = samePath(result.mappedPath, row.filePath);
    // The folder tests must come before the write: with an empty folder, mappedPath would point
    // into the current directory.
    if (source.isEmpty() || mapped.isEmpty() || !writeEcommerceJson(result.mappedPath, record)) {
        result.status = ApplyResult::WriteFailed;
        return result;
    }
    // The incoming file goes only once the mapped copy is committed.
    if (!inPlace)
        QFile::remove(row.filePath);
    // Any other route text leaves the order in mapped only. For these two the file is copied, not
    // moved, so it sits in both folders afterwards.
    if (result.route == QLatin1String("proof-required")
        || result.route == QLatin1String("production-ready")) {
        const QString routed = checkedFolder(QStringLiteral("ecommerce/") + result.route, true);
        const QString target = QDir(routed).filePath(fileName);
        // A file already in the route queue is left alone, and the status is still Applied; only
        // result.copied tells whether the copy was made.
        if (!routed.isEmpty() && !pathTaken(target))
            result.copied = QFile::copy(result.mappedPath, target);
    }
    result.status = ApplyResult::Applied;
    return result;
}

// Moves the file under its own name and does not rewrite the record, so proofRequired keeps its
// value whatever the route.
RouteResult EcommerceWorkspace::routeOrder(const OrderRow &row, const QString &routeKey) const
{
    if (!validateEcommerceOrder(row.record).isEmpty())
        return RouteResult::Invalid;
    const QString source = checkedFolder(QFileInfo(row.filePath).absolutePath(), false);
    const QString folder = checkedFolder(QStringLiteral("ecommerce/") + routeKey, true);
    if (source.isEmpty() || folder.isEmpty())
        return RouteResult::Failed;
    const QString target = QDir(folder).filePath(QFileInfo(row.filePath).fileName());
    // Also true when the order is already in that queue, since the target is then its own file.
    // QFile::rename does not overwrite either, but testing here gives the caller a result of its
    // own to report.
    if (pathTaken(target))
        return RouteResult::TargetExists;
    return QFile::rename(row.filePath, target) ? RouteResult::Routed : RouteResult::Failed;
}

} // namespace vestra::orders
