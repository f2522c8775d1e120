#pragma once

// E-commerce orders on disk: the queue folders of a workspace, validation,
// order and SKU mapping files, applying a mapping and routing. No widgets
// here; the connectors dialog only asks and shows.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace vestra::orders {

inline const char *const kOrderFormat = "ORVO_ECOMMERCE_ORDER";
inline const char *const kMappingFormat = "ORVO_SKU_TEMPLATE_MAPPING";

struct OrderQueue
{
    QString key;   // folder name under ecommerce/
    QString label; // translated queue label
};

// The six listed queues: incoming, mapped, proof-required, production-ready,
// error, archive.
QList<OrderQueue> orderQueues();

// One listed order file.
struct OrderRow
{
    QString queueLabel;
    QString queueKey;
    QString filePath; // absolute
    QJsonObject record;
};

// A key read as text: empty unless it is a JSON string.
QString orderText(const QJsonObject &record, const QString &key);
// A key read as a whole number: 0 unless it is a JSON number without
// fraction inside the signed 32-bit range.
int orderWholeNumber(const QJsonObject &record, const QString &key);
// "proofRequired": only a JSON boolean false reads false.
bool orderProofRequired(const QJsonObject &record);

// Messages for a record in the order format, source, orderId, sku, quantity;
// empty when valid.
QStringList validateEcommerceOrder(const QJsonObject &record);

// File-name stem for an order id (runs of unsafe characters become one '-',
// a leading dot too, so no order file is hidden).
QString orderFileStem(const QString &orderId);

// "<sku stem>.mapping.json"; "sku" when the cleaned SKU is empty.
QString skuMappingFileName(const QString &sku);

// The record in file form and the atomic writer shared by orders and mappings.
QByteArray ecommerceJsonText(const QJsonObject &record);
bool writeEcommerceJson(const QString &path, const QJsonObject &record);
// A bounded regular file read as a JSON object; empty on any failure.
QJsonObject readEcommerceFile(const QString &path);

// The variables text of a form: an object, or an empty object for blank or
// unusable text.
QJsonObject parseVariablesJson(const QString &text);

// The order's variables completed with the defaults it lacks.
QJsonObject mergeOrderVariables(const QJsonValue &orderVariables, const QJsonValue &defaults);
// The mapping's "templateId" when it is a string, else the order's as text.
QString mappedTemplateId(const QJsonObject &mapping, const QJsonObject &order);
// The mapping's "defaultRoute" when it is a string, else by "proofRequired".
QString mappedRoute(const QJsonObject &mapping, const QJsonObject &order);

// The order id an imported file stands for: its "orderId" when that is a JSON
// string, else the chosen file's name without its last extension and ".order".
QString importedOrderId(const QJsonObject &record, const QString &chosenPath);

// The fields of the manual order form.
struct ManualOrder
{
    QString source;
    QString orderId;
    QString sku;
    QString templateId;
    int quantity = 1;
    QString customer;
    bool proofRequired = true;
    QString variablesText;
};
QJsonObject buildManualOrder(const ManualOrder &input);

// The fields of the Add SKU Mapping form.
struct SkuMappingInput
{
    QString sku;
    QString templateId;
    QString defaultRoute;
    QString variablesText;
};

struct OrderListing
{
    QList<OrderRow> rows;
    QStringList diagnostics; // workspace, one line per queue, mappings
    QStringList refused;     // folders not listed, with the reason
};

enum class NewOrderResult { Written, Taken, WriteFailed };
// Invalid: the order fails validation and is not moved.
enum class RouteResult { Routed, Invalid, TargetExists, Failed };

struct ApplyResult
{
    // Invalid: the order fails validation (messages) and nothing changes.
    enum Status { Applied, Invalid, NoMapping, WriteFailed } status = NoMapping;
    QStringList messages;
    QString sku;        // trimmed
    QString mappedPath; // absolute
    QString route;
    bool copied = false;
};

class EcommerceWorkspace
{
public:
    explicit EcommerceWorkspace(const QString &workspaceText = QString());

    // The trimmed workspace text; empty names the current folder.
    QString workspace() const { return mWorkspace; }
    QString ecommerceDirectory() const;
    // Makes the workspace and its folders. False when one cannot be made or
    // is refused (a link out of the workspace), with `error` naming it.
    bool prepareEcommerceWorkspace(QString *error = nullptr) const;

    OrderListing listOrders() const;

    // Path in incoming/ for an order id; fallbackBase when the id gives an
    // empty stem, then "order".
    QString incomingPathFor(const QString &orderId, const QString &fallbackBase = QString()) const;

    // Writes a new or imported order. A file there that holds another order
    // id (or cannot be read) is not replaced: Taken.
    NewOrderResult writeNewOrder(const QString &path, const QJsonObject &record,
                                 const QString &orderId) const;

    QString mappingPath(const QString &sku) const;
    // The mapping record Add SKU Mapping writes (the SKU and template id
    // must be non-empty once trimmed; the caller checks).
    QJsonObject buildSkuMapping(const SkuMappingInput &input) const;
    bool writeSkuMapping(const QJsonObject &mapping) const;

    ApplyResult applySkuMapping(const OrderRow &row) const;
    RouteResult routeOrder(const OrderRow &row, const QString &routeKey) const;

private:
    QString inWorkspace(const QString &relative) const;
    // A folder of the workspace when it is a real folder inside it.
    QString checkedFolder(const QString &folder, bool create, QString *error = nullptr) const;

    QString mWorkspace;
};

} // namespace vestra::orders
