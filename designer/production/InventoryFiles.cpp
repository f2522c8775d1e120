#include "production/InventoryFiles.h"

#include "plugins-api/AtomicFiles.h"
#include "plugins-api/AutomationJobContract.h"
#include "services/WorkspaceFolders.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>

namespace vestra {

QString inventoryDir(const QString &workspace)
{
    const QString root = workspace.trimmed();
    if (root.isEmpty())
        return QStringLiteral("inventory");
    if (root.endsWith(QLatin1Char('/')))
        return root + QStringLiteral("inventory");
    return root + QStringLiteral("/inventory");
}

QStringList inventoryFolderTree()
{
    return {QStringLiteral("inventory/media"),
            QStringLiteral("inventory/rolls"),
            QStringLiteral("inventory/movements/incoming"),
            QStringLiteral("inventory/movements/done"),
            QStringLiteral("inventory/movements/error"),
            QStringLiteral("inventory/alerts"),
            QStringLiteral("logs")};
}

bool prepareInventoryFolders(const QString &workspace, QString *error)
{
    if (error)
        error->clear();
    const QString root = workspace.trimmed().isEmpty() ? QStringLiteral(".") : workspace.trimmed();
    if (!QFileInfo(root).isDir() && !QDir().mkpath(root))
        return false;
    for (const QString &folder : inventoryFolderTree()) {
        if (workspaceFolder(root, folder, true, error).isEmpty())
            return false;
    }
    return true;
}

QString inventorySubfolder(const QString &inventoryFolder, const QString &relative, bool create, QString *error)
{
    const QString inventory = QFileInfo(inventoryFolder).absoluteFilePath();
    return workspaceFolder(QFileInfo(inventory).path(),
                           relative.isEmpty() ? inventory : inventory + QLatin1Char('/') + relative, create,
                           error);
}

namespace {

// The file's top-level JSON object; false when there is none.
bool readJsonObject(const QString &path, QJsonObject *object)
{
    // A FIFO or device at a record's name is never waited on.
    QByteArray data;
    if (!orvo::files::readRegularFile(path, kMaxInventoryFileBytes, data))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}

} // namespace

QJsonObject readInventoryJson(const QString &path)
{
    QJsonObject object;
    readJsonObject(path, &object);
    return object;
}

bool readInventoryRecord(const QString &path, InventoryKind kind, QJsonObject *record)
{
    static const char *const mediaKeys[] = {"widthMm", "unitCost"};
    static const char *const rollKeys[] = {"initialLengthMm", "remainingMm", "reorderThresholdMm",
                                           "lastConsumedMm"};
    static const char *const movementKeys[] = {
        "labelLengthMm",     "gapMm",            "setupWasteMm",     "calibrationWasteMm",
        "consumedLengthMm",  "remainingBeforeMm", "remainingAfterMm", "reorderThresholdMm"};
    static const char *const alertKeys[] = {"remainingMm", "reorderThresholdMm"};

    *record = QJsonObject();
    QJsonObject object;
    if (!readJsonObject(path, &object))
        return false;
    const auto numbers = [&object](const auto &keys) {
        for (const char *key : keys) {
            const QJsonValue value = object.value(QLatin1String(key));
            if (!value.isUndefined() && !value.isDouble())
                return false;
        }
        return true;
    };
    bool readable = false;
    switch (kind) {
    case InventoryKind::Media: readable = numbers(mediaKeys); break;
    case InventoryKind::Roll: readable = numbers(rollKeys); break;
    case InventoryKind::Movement: readable = numbers(movementKeys); break;
    case InventoryKind::Alert: readable = numbers(alertKeys); break;
    }
    if (readable)
        *record = object;
    return readable;
}

bool writeInventoryJson(const QString &path, const QJsonObject &object)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A link at the record's name is replaced, never written through.
    return orvo::files::writeFileThroughTemporary(
               path, QJsonDocument(object).toJson(QJsonDocument::Indented), true)
        == orvo::files::WriteResult::Ok;
}

QString inventoryText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

double inventoryNumber(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : 0.0;
}

int inventoryQuantity(const QJsonValue &value)
{
    return orvo::plugins::contract_detail::wholeNumberOr(value, 0);
}

double computeConsumedLength(const QJsonObject &movement)
{
    const double quantity = double(inventoryQuantity(movement.value(QLatin1String("quantity"))));
    const double pitch = inventoryNumber(movement.value(QLatin1String("labelLengthMm")))
        + inventoryNumber(movement.value(QLatin1String("gapMm")));
    return quantity * pitch + inventoryNumber(movement.value(QLatin1String("setupWasteMm")))
        + inventoryNumber(movement.value(QLatin1String("calibrationWasteMm")));
}

QString inventoryRecordId(const QJsonObject &record, const QString &key, const QFileInfo &file)
{
    const QJsonValue value = record.value(key);
    return value.isString() ? value.toString() : file.completeBaseName();
}

bool isSafeInventoryId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return id != QLatin1String(".") && id != QLatin1String("..") && pattern.match(id).hasMatch();
}

QString inventoryTimeStamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString newInventoryId(const QString &prefix, const QDateTime &time, bool withMilliseconds)
{
    return prefix
        + time.toUTC().toString(withMilliseconds ? QStringLiteral("yyyyMMdd-hhmmss-zzz")
                                                 : QStringLiteral("yyyyMMdd-hhmmss"));
}

QFileInfoList listInventoryFiles(const QString &folder, bool newestFirst)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.json")});
    QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName() < b.fileName();
    });
    if (!newestFirst)
        return files;
    // Modification times are taken once per file, not once per comparison.
    QList<QPair<qint64, qsizetype>> order;
    order.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        order.append({files.at(i).lastModified().toMSecsSinceEpoch(), i});
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QFileInfoList sorted;
    sorted.reserve(files.size());
    for (const auto &entry : order)
        sorted.append(files.at(entry.second));
    return sorted;
}

QList<InventoryQueue> inventoryQueues()
{
    return {{QStringLiteral("incoming"), QStringLiteral("movements/incoming")},
            {QStringLiteral("done"), QStringLiteral("movements/done")},
            {QStringLiteral("error"), QStringLiteral("movements/error")}};
}

} // namespace vestra
