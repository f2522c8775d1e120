/*
 * Reads a workspace's inventory folders and turns them into four tables, a status text and
 * diagnostic lines. The passes over media, rolls, movements and alerts fill one shared view; on
 * the way, problems are gathered in lists that the status text reports at the end. A bad file or
 * folder never stops the build: the file keeps a row with empty cells, the folder yields an empty
 * table. Rows are final display text, so formatting and translation happen here.
 */
#include "production/InventoryTables.h"

#include "production/InventoryDatabase.h"
#include "production/InventoryFiles.h"
#include "production/InventoryText.h"

#include <QDir>

namespace vestra {

namespace {

// Always uses a decimal point and no exponent, whatever the interface language: 12.5 with two
// decimals gives "12.50".
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString text(const QJsonObject &record, const char *key)
{
    return inventoryText(record.value(QLatin1String(key)));
}

double number(const QJsonObject &record, const char *key)
{
    return inventoryNumber(record.value(QLatin1String(key)));
}

// Takes source texts marked with QT_TRANSLATE_NOOP and translates them on each call, so the
// headers follow the language in use when the view is built.
QStringList translated(std::initializer_list<const char *> texts)
{
    QStringList result;
    for (const char *t : texts)
        result << inventoryTr(t);
    return result;
}

} // namespace

InventoryView buildInventoryView(const QString &workspace)
{
    QString prepared;
    // A message from the preparation does not end the build; it becomes the first entry of
    // `refused` and the folders are still tried one by one.
    prepareInventoryFolders(workspace, &prepared);
    const QString inventoryFolder = inventoryDir(workspace);
    const QDir folder(inventoryFolder);
    InventoryView view;
    // A folder that leads out of the workspace is not read; the status says so.
    QStringList refused;
    if (!prepared.isEmpty())
        refused << prepared;
    // Checks a folder without creating it and lists its files. The same message is kept once, even
    // if the preparation or another folder already gave it, so the status does not repeat itself.
    // A folder that fails the check gives an empty list, leaving its table with headers only.
    const auto filesOf = [&](const QString &relative, bool newestFirst) {
        QString error;
        const QString checked = inventorySubfolder(inventoryFolder, relative, false, &error);
        if (!error.isEmpty() && !refused.contains(error))
            refused << error;
        return checked.isEmpty() ? QFileInfoList() : listInventoryFiles(checked, newestFirst);
    };
    // An unreadable file keeps its row, with its name and no values.
    const auto read = [&](const QFileInfo &file, QJsonObject *record) {
        if (readInventoryRecord(file.filePath(), record))
            return true;
        view.unreadable << folder.relativeFilePath(file.absoluteFilePath());
        return false;
    };
    view.diagnostics << QStringLiteral("workspace=%1").arg(workspace.trimmed());

    view.media.headers = translated(
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Media ID"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Name"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Width mm"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Material"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Supplier"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Unit cost")});
    for (const QFileInfo &file : filesOf(QStringLiteral("media"), false)) {
        QJsonObject media;
        if (!read(file, &media)) {
            // Placeholder rows need as many cells as the table has headers, six here, so that the
            // columns stay aligned.
            view.media.rows << QStringList{file.completeBaseName(), InventoryText::tr("Unreadable file"),
                                           QString(), QString(), QString(), QString()};
            continue;
        }
        // Two decimals for the width and four for the cost match the precision of the media form.
        view.media.rows << QStringList{inventoryRecordId(media, QStringLiteral("mediaId"), file),
                                       text(media, "name"), fixed(number(media, "widthMm"), 2),
                                       text(media, "material"), text(media, "supplier"),
                                       fixed(number(media, "unitCost"), 4)};
    }

    view.rolls.headers = translated(
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Roll ID"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Media ID"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Remaining mm"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Initial mm"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Threshold mm"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Status")});
    for (const QFileInfo &file : filesOf(QStringLiteral("rolls"), false)) {
        QJsonObject roll;
        if (!read(file, &roll)) {
            view.rolls.rows << QStringList{file.completeBaseName(), QString(), QString(), QString(),
                                           QString(), InventoryText::tr("Unreadable")};
            continue;
        }
        const double remaining = number(roll, "remainingMm");
        const double threshold = number(roll, "reorderThresholdMm");
        // Equality counts as low, as it does when a booking decides on an alert: 5000 mm left at a
        // threshold of 5000 shows "Reorder". Unreadable rolls skip this step and are not counted
        // in lowStock.
        const bool low = remaining <= threshold;
        if (low)
            ++view.lowStock;
        view.rolls.rows << QStringList{inventoryRecordId(roll, QStringLiteral("rollId"), file),
                                       text(roll, "mediaId"), fixed(remaining, 1),
                                       fixed(number(roll, "initialLengthMm"), 1),
                                       fixed(threshold, 1),
                                       low ? InventoryText::tr("Reorder") : InventoryText::tr("OK")};
    }

    view.movements.headers = translated(
        {QT_TRANSLATE_NOOP("vestra::MainWindow", "Queue"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Movement"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Roll ID"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Quantity"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Label mm"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Consumed mm"), QT_TRANSLATE_NOOP("vestra::MainWindow", "File")});
    // Paired by index with inventoryQueues(): the order must match, and a further queue there
    // needs a label here, or the loop would read past the end of this array.
    const char *const queueLabels[] = {QT_TRANSLATE_NOOP("vestra::MainWindow", "Incoming"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Done"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Error")};
    const QList<InventoryQueue> queues = inventoryQueues();
    for (int q = 0; q < queues.size(); ++q) {
        const QString label = inventoryTr(queueLabels[q]);
        // Movements and alerts are listed newest first; media and rolls are not.
        for (const QFileInfo &file : filesOf(queues.at(q).folder, true)) {
            const InventoryMovementFile entry = readInventoryMovement(file.filePath());
            const QString relative = folder.relativeFilePath(file.absoluteFilePath());
            // `paths` and `queues` run parallel to `rows`: entry n of each belongs to row n. Both
            // are appended before the readability check because an unreadable file gets a row too;
            // moving them below it would shift all later entries.
            view.movements.paths << file.absoluteFilePath();
            view.movements.queues << label;
            // Movements are read by their own function, not by the `read` helper, so the
            // unreadable file has to be noted here by hand.
            if (!entry.read()) {
                view.unreadable << relative;
                view.movements.rows << QStringList{label, file.completeBaseName(), QString(), QString(),
                                                   QString(), QString(), file.fileName()};
                continue;
            }
            // A number that cannot be read leaves its cell, and the consumed
            // length it enters, empty.
            const QJsonObject &movement = entry.movement;
            // Keys whose numbers cannot be read. The file still counts as readable: it keeps its
            // row and is named with these keys in a separate part of the status.
            const QStringList bad = entry.unreadableKeys();
            if (!bad.isEmpty())
                view.unreadableNumbers << QStringLiteral("%1 (%2)").arg(relative, listedKeys(bad));
            // Blanks the cell if its own key is bad, so no made-up figure is shown. The consumed
            // length depends on several numbers and is tested through consumptionReadable()
            // instead.
            const auto readable = [&](const QString &cell, const char *key) {
                return bad.contains(QLatin1String(key)) ? QString() : cell;
            };
            view.movements.rows << QStringList{
                label, inventoryRecordId(movement, QStringLiteral("movementId"), file),
                text(movement, "rollId"),
                readable(QString::number(inventoryQuantity(movement.value(QLatin1String("quantity")))), "quantity"),
                readable(fixed(number(movement, "labelLengthMm"), 2), "labelLengthMm"),
                entry.consumptionReadable() ? fixed(computeConsumedLength(movement), 1) : QString(), file.fileName()};
        }
    }

    view.alerts.headers = translated({QT_TRANSLATE_NOOP("vestra::MainWindow", "Alert"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Roll ID"), QT_TRANSLATE_NOOP("vestra::MainWindow", "Message"), QT_TRANSLATE_NOOP("vestra::MainWindow", "File")});
    for (const QFileInfo &file : filesOf(QStringLiteral("alerts"), true)) {
        QJsonObject alert;
        if (!read(file, &alert)) {
            view.alerts.rows << QStringList{file.completeBaseName(), QString(),
                                            InventoryText::tr("Unreadable file"), file.fileName()};
            continue;
        }
        view.alerts.rows << QStringList{inventoryRecordId(alert, QStringLiteral("alertId"), file),
                                        text(alert, "rollId"), text(alert, "message"),
                                        file.fileName()};
    }

    // Counted from the rows, so unreadable files are included: twelve roll files with one
    // unreadable give rolls=12, while lowStock can reach 11 at most.
    const int media = int(view.media.rows.size());
    const int rolls = int(view.rolls.rows.size());
    const int movements = int(view.movements.rows.size());
    const int alerts = int(view.alerts.rows.size());
    view.diagnostics << QStringLiteral("media=%1").arg(media)
                     << QStringLiteral("rolls=%1").arg(rolls)
                     << QStringLiteral("movements=%1").arg(movements)
                     << QStringLiteral("alerts=%1").arg(alerts)
                     << QStringLiteral("lowStock=%1").arg(view.lowStock)
                     << QStringLiteral("sqlite=%1").arg(inventoryDatabasePath(inventoryFolder));
    //: Each of %1 to %5 is a counted text, e.g. "3 media", "12 rolls", "4 stock movement files".
    view.status = InventoryText::tr("%1 / %2 / %3 / %4 / %5.")
                      .arg(InventoryText::tr("%n media", nullptr, media), InventoryText::tr("%n roll(s)", nullptr, rolls),
                           InventoryText::tr("%n stock movement file(s)", nullptr, movements),
                           InventoryText::tr("%n alert(s)", nullptr, alerts),
                           InventoryText::tr("%n low-stock roll(s)", nullptr, view.lowStock));
    // The following parts appear only if there is something to report; otherwise the status is
    // just the line of counts.
    if (!view.unreadable.isEmpty())
        view.status += QLatin1Char(' ')
            + InventoryText::tr("Unreadable: %1.").arg(view.unreadable.join(QStringLiteral(", ")));
    if (!view.unreadableNumbers.isEmpty())
        view.status += QLatin1Char(' ')
            + InventoryText::tr("Numbers that cannot be read: %1.")
                  .arg(view.unreadableNumbers.join(QStringLiteral(", ")));
    // These messages are appended as received, in the order they were found, with any from the
    // preparation first.
    for (const QString &text : std::as_const(refused))
        view.status += QLatin1Char(' ') + text;
    return view;
}

} // namespace vestra
