/*
 * Turns files in an inventory workspace into jobs and works out what each movement takes off a
 * roll. prepareWorkspace creates the folder tree, pendingJobs lists the movement files waiting in
 * it, and processJob reads one of them, checks it against the shared movement rules and reports
 * the lengths. No state is kept between calls: the outcome travels in the AutomationResult, which
 * prepareWorkspace and processJob reset before they fill it. processJob leaves the movement file
 * where it is, so moving it on is up to the caller.
 */
#include "plugins/production_inventory/ProductionInventoryPlugin.h"

#include "plugins-api/InventoryMovementRules.h"
#include "plugins/automation_common/AutomationCommon.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

using namespace orvo::plugins;
using namespace orvo::automation;
namespace inventory = orvo::inventory;

namespace {

// Relative to the workspace root and created in this order. Parents need no entry of their own,
// because mkpath creates them on the way.
const QStringList kInventoryFolders{
    QStringLiteral("inventory/media"),
    QStringLiteral("inventory/rolls"),
    QStringLiteral("inventory/movements/incoming"),
    QStringLiteral("inventory/movements/done"),
    QStringLiteral("inventory/movements/error"),
    QStringLiteral("inventory/alerts"),
    QStringLiteral("logs"),
};

// Has to stay equal to the incoming entry in kInventoryFolders; otherwise pendingJobs would look
// in a folder that prepareWorkspace does not create.
const QString kIncomingMovements = QStringLiteral("inventory/movements/incoming");

// Gives the fallback for a missing key and for any value that is not a JSON number, so the text
// '500' is not converted to 500.
double real(const QJsonValue &value, double fallback)
{
    return value.isDouble() ? value.toDouble() : fallback;
}

} // namespace

// Can be repeated on an existing workspace, since mkpath succeeds for a folder that is already
// there. It stops at the first folder that fails and leaves those created before it in place.
bool ProductionInventoryPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    result = AutomationResult();
    // An empty path would mean the process's current folder.
    if (workspacePath.trimmed().isEmpty()) {
        result.errors << QStringLiteral("Inventory workspace path is required.");
        return false;
    }
    if (!QFileInfo(workspacePath).isDir() && !QDir().mkpath(workspacePath)) {
        result.errors << QStringLiteral("Could not create inventory workspace.");
        return false;
    }
    const QDir root(workspacePath);
    for (const QString &folder : kInventoryFolders) {
        if (!QDir().mkpath(root.filePath(folder))) {
            result.errors << QStringLiteral("Could not create inventory folder '%1'.").arg(folder);
            return false;
        }
    }
    result.success = true;
    result.metadata.insert(QStringLiteral("workspace"), workspacePath);
    result.metadata.insert(QStringLiteral("inventoryFoldersReady"), true);
    return true;
}

// Lists by file name without opening the files, so a listed movement may still be refused by
// processJob. There is no way to report an error here; a blank path gives an empty list.
QList<AutomationJob> ProductionInventoryPlugin::pendingJobs(const QString &workspacePath) const
{
    QList<AutomationJob> jobs;
    if (workspacePath.trimmed().isEmpty())
        return jobs;
    const QString incoming = QDir(workspacePath).filePath(kIncomingMovements);
    for (const QFileInfo &file : listFilesNewestFirst(incoming, {QStringLiteral("*.movement.json")})) {
        AutomationJob job;
        // Strips just the last suffix: old.movement.json gets the id old.movement.
        job.id = file.completeBaseName();
        job.inputPath = file.absoluteFilePath();
        job.workspacePath = workspacePath;
        job.metadata.insert(QStringLiteral("inventoryQueue"), QStringLiteral("incoming"));
        jobs << job;
    }
    return jobs;
}

// Works in three stages: read and parse, collect the field errors, then calculate. Field errors
// are gathered rather than stopping at the first, and metadata is filled after the last check, so
// a refused movement leaves it empty.
bool ProductionInventoryPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    result = AutomationResult();
    QJsonObject movement;
    QByteArray content;
    QList<inventory::UnreadableNumber> unreadable;
    if (!readBoundedFile(job.inputPath, content))
        result.errors << QStringLiteral("Could not open inventory file '%1'.").arg(job.inputPath);
    else if (!inventory::parseMovementJson(content, &movement, &unreadable))
        result.errors << QStringLiteral("Inventory file '%1' is not a JSON object.").arg(job.inputPath);
    // A number that cannot be represented is named with its range.
    for (const inventory::UnreadableNumber &number : std::as_const(unreadable)) {
        // Null for a key without an entered range, such as a free note; the message then ends
        // without naming limits.
        const inventory::MovementRange *range = inventory::enteredRange(number.key);
        QString error = QStringLiteral("Inventory file '%1': %2 is %3, a number that cannot be read")
                            .arg(job.inputPath, number.key, number.text);
        if (range)
            error += QStringLiteral("; it must be %1from %2 to %3")
                         .arg(range->whole ? QStringLiteral("a whole number ") : QString(),
                              inventory::rangeBound(range->minimum), inventory::rangeBound(range->maximum));
        result.errors << error + QLatin1Char('.');
    }
    // Returns before the field checks, so a number that could not be read is not reported a second
    // time as a missing or wrong value.
    if (!unreadable.isEmpty())
        return false;
    // A file that could not be opened or parsed also arrives here with an empty movement and
    // already has its error; the extra message is for a plain {}.
    if (movement.isEmpty()) {
        if (result.errors.isEmpty())
            result.errors << QStringLiteral("Inventory movement '%1' has no fields.").arg(job.inputPath);
        return false;
    }

    // Kept with its surrounding blanks in the metadata; trimming serves just to detect a blank
    // identifier.
    const QString movementId = jsonText(movement.value(QLatin1String("movementId")));
    const QString rollId = jsonText(movement.value(QLatin1String("rollId")));
    const int quantity = inventory::movementQuantity(movement.value(QLatin1String("quantity")));
    if (jsonText(movement.value(QLatin1String("format"))) != QLatin1String("ORVO_INVENTORY_MOVEMENT"))
        result.errors << QStringLiteral("Inventory movement format must be ORVO_INVENTORY_MOVEMENT.");
    if (movementId.trimmed().isEmpty())
        result.errors << QStringLiteral("movementId is required.");
    if (rollId.trimmed().isEmpty())
        result.errors << QStringLiteral("rollId is required.");
    // The designer's inventory tool books only movements whose values are in
    // their entered ranges; the same check refuses the others here.
    const inventory::MovementConsumption check = inventory::checkMovementConsumption(movement);
    const QString name = movementId.trimmed().isEmpty() ? QFileInfo(job.inputPath).completeBaseName() : movementId;
    // Picks the plainest wording that fits. A gapMm of -3 "cannot be negative", while a
    // labelLengthMm of 0.05 is positive but under the minimum of 0.1 and gets the range message.
    // consumedLengthMm is a calculated result, not an entry, so it gets the range message whatever
    // its sign.
    for (const inventory::MovementRange &range : check.outOfRange) {
        const double value = inventory::movementNumber(movement.value(range.key));
        if (range.key == QLatin1String("quantity") && quantity < 1)
            result.errors << QStringLiteral("quantity must be greater than zero.");
        else if (range.key == QLatin1String("labelLengthMm") && value <= 0)
            result.errors << QStringLiteral("labelLengthMm must be greater than zero.");
        else if (range.key != QLatin1String("consumedLengthMm") && value < 0)
            result.errors << QStringLiteral("%1 cannot be negative.").arg(range.key);
        else
            result.errors << QStringLiteral("Inventory movement '%1': %2 must be %3from %4 to %5.")
                                 .arg(name, range.key,
                                      range.whole ? QStringLiteral("a whole number ") : QString(),
                                      inventory::rangeBound(range.minimum), inventory::rangeBound(range.maximum));
    }
    if (!result.errors.isEmpty())
        return false;

    const double consumedLengthMm = check.consumedMm;
    result.success = true;
    result.processingPath = job.inputPath;
    auto &m = result.metadata;
    m.insert(QStringLiteral("movementId"), movementId);
    m.insert(QStringLiteral("rollId"), rollId);
    m.insert(QStringLiteral("quantity"), quantity);
    m.insert(QStringLiteral("consumedLengthMm"), consumedLengthMm);
    m.insert(QStringLiteral("processedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));

    // -1 stands for "not given" in both values, which is why the tests below compare with zero.
    const double remainingBeforeMm = real(movement.value(QLatin1String("remainingBeforeMm")), -1);
    const double reorderThresholdMm = real(movement.value(QLatin1String("reorderThresholdMm")), -1);
    if (remainingBeforeMm >= 0) {
        // May go below zero: 5000 mm less 5650 mm gives -650, which shows how much the roll falls
        // short.
        const double remainingAfterMm = remainingBeforeMm - consumedLengthMm;
        m.insert(QStringLiteral("remainingAfterMm"), remainingAfterMm);
        // Reaching the threshold counts: 6150 - 5650 leaves 500, and a threshold of 500 raises the
        // alert. Without the first condition, a missing threshold of -1 would raise it for a
        // remainder of -650.
        if (reorderThresholdMm >= 0 && reorderThresholdMm >= remainingAfterMm) {
            result.warnings << QStringLiteral("Roll stock is below reorder threshold.");
            m.insert(QStringLiteral("reorderAlert"), true);
        }
    }
    return true;
}
