/*
 * Books one movement file from the incoming queue against the stock of its roll. The input is
 * checked in full before the first record is written; then the roll is saved, the movement is
 * archived, the incoming file is removed and, if stock is low, an alert is written. The roll's
 * lastMovementId and the archive file both mark a movement as booked, so a repeat after a failed
 * clean-up is refused and does not consume stock twice. Each early exit goes through refusal(),
 * which leaves `applied` false.
 */
#include "production/InventoryMovement.h"

#include "model/StoreNotices.h"
#include "production/InventoryFiles.h"
#include "production/InventoryText.h"

#include "plugins-api/InventoryMovementRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

namespace vestra {

namespace {

// IDs become file names, so one holding a separator, such as "a/b", would point into another
// folder. Both kinds of slash are rejected on every platform. Empty text passes, so callers test
// for it themselves.
bool isSingleName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

MovementApplication refusal(InventoryNotice notice, const QString &message, bool refresh = false)
{
    MovementApplication result;
    result.notice = notice;
    result.message = message;
    result.refresh = refresh;
    return result;
}

// Chosen for plain literals: they are marked with QT_TRANSLATE_NOOP where they stand and
// translated only here. Messages with filled placeholders are already translated and take the
// QString overload.
MovementApplication refusal(InventoryNotice notice, const char *text, bool refresh = false)
{
    return refusal(notice, inventoryTr(text), refresh);
}

// A range bound in the interface language's form ("0,1" in German), its
// digits not grouped ("10000000").
QString shownBound(double value)
{
    QLocale language;
    language.setNumberOptions(language.numberOptions() | QLocale::OmitGroupSeparator);
    // With 15 significant digits the 'g' format writes 10000000 in full, where the usual 6 would
    // give 1e+07, and 0.1 still appears without binary rounding noise.
    return language.toString(value, 'g', 15);
}

// Names the movement and each value outside its range.
QString rangeRefusal(const QString &movementId, const orvo::inventory::MovementConsumption &check)
{
    QStringList lines;
    for (const orvo::inventory::MovementRange &range : check.outOfRange) {
        const QString bound = range.whole ? InventoryText::tr("%1: a whole number from %2 to %3")
                                          : InventoryText::tr("%1: from %2 to %3");
        lines << bound.arg(range.key, shownBound(range.minimum), shownBound(range.maximum));
    }
    return InventoryText::tr("The movement %1 cannot be applied. These values are missing, not numbers "
                             "or outside their ranges:\n%2")
        .arg(movementId, lines.join(QLatin1Char('\n')));
}

// Names the movement file and each number in it that cannot be read, with
// the range it is entered in.
QString unreadableRefusal(const QString &fileName, const QList<orvo::inventory::UnreadableNumber> &numbers)
{
    QStringList lines;
    // At most ten numbers are listed, which keeps the message box small; twelve give ten lines and
    // a closing "...", exactly ten give no dots.
    for (const orvo::inventory::UnreadableNumber &number : numbers.mid(0, 10)) {
        // Null for a key that has no entered range; its line then shows the key and text without
        // bounds.
        const orvo::inventory::MovementRange *range = orvo::inventory::enteredRange(number.key);
        if (!range) {
            lines << QStringLiteral("%1 = %2").arg(number.key, number.text);
            continue;
        }
        const QString allowed = range->whole ? InventoryText::tr("%1 = %2 (allowed: a whole number from %3 to %4)")
                                             : InventoryText::tr("%1 = %2 (allowed: %3 to %4)");
        // All four values go in with one arg() call, so a text from the file that itself contains
        // "%3" is shown as it is and not replaced by a bound.
        lines << allowed.arg(number.key, number.text, shownBound(range->minimum), shownBound(range->maximum));
    }
    if (numbers.size() > 10)
        lines << QStringLiteral("...");
    return InventoryText::tr("The movement file %1 cannot be applied. These numbers cannot be read:\n%2")
        .arg(fileName, lines.join(QLatin1Char('\n')));
}

// A roll length the booking reads and rewrites must be a number (or missing):
// booking over a length given as text would replace it with 0 mm.
bool hasBookableLengths(const QJsonObject &roll)
{
    for (const char *key : {"remainingMm", "reorderThresholdMm"}) {
        // value() returns Undefined only for an absent key. An explicit null is neither absent nor
        // a number, so it makes the roll unbookable just as the text "500" does.
        const QJsonValue value = roll.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isDouble())
            return false;
    }
    return true;
}

} // namespace

MovementApplication applyInventoryMovement(const QString &inventoryFolder,
                                           const QString &movementPath,
                                           const InventoryClock &clock)
{
    const QFileInfo movementFile(movementPath);
    // Asks for a refresh, because a table that still lists this file is out of date.
    if (movementPath.isEmpty() || !movementFile.exists())
        return refusal(InventoryNotice::Warning, QT_TRANSLATE_NOOP("vestra::MainWindow", "The selected movement file was not found."), true);
    // A first test on the path's ending alone, made before the done and alerts folders are created
    // below. It accepts the incoming queue of any workspace; the comparison further down narrows
    // it to this one.
    if (!movementFile.absolutePath().endsWith(QLatin1String("movements/incoming")))
        return refusal(InventoryNotice::Information,
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Only movements from the Incoming queue can be applied."));
    // Every folder the application reads or writes must be a real folder of
    // the workspace, checked before anything changes. A folder that cannot be
    // made keeps its plain name: writing there then fails as any write does.
    QString refused;
    // Once one folder is refused, the later calls skip the check, so `refused` keeps the first
    // message and no further folder is created.
    const auto folder = [&](const QString &relative, bool create) {
        const QString checked =
            refused.isEmpty() ? inventorySubfolder(inventoryFolder, relative, create, &refused) : QString();
        return checked.isEmpty() ? QDir(inventoryFolder).filePath(relative) : checked;
    };
    const QString incoming = folder(QStringLiteral("movements/incoming"), false);
    const QString rolls = folder(QStringLiteral("rolls"), false);
    // Only the two folders that receive new files are created on demand; incoming and rolls have
    // to hold their files already.
    const QString done = folder(QStringLiteral("movements/done"), true);
    const QString alerts = folder(QStringLiteral("alerts"), true);
    if (!refused.isEmpty())
        return refusal(InventoryNotice::Warning, refused, true);
    // Refused only if both comparisons differ: the cleaned paths settle the plain case, the
    // canonical ones accept the same folder reached through a symbolic link. If the incoming
    // folder does not exist, its canonical path is empty and cannot match, since the movement's
    // own folder does exist.
    if (QDir::cleanPath(movementFile.absolutePath()) != QDir::cleanPath(QFileInfo(incoming).absoluteFilePath())
        && QFileInfo(movementFile.absolutePath()).canonicalFilePath() != QFileInfo(incoming).canonicalFilePath())
        return refusal(InventoryNotice::Information,
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "Only movements from the Incoming queue can be applied."));

    const InventoryMovementFile entry = readInventoryMovement(movementPath);
    const QString fileName = movementFile.fileName();
    if (entry.outcome == InventoryMovementFile::Outcome::NotReadable)
        return refusal(InventoryNotice::Warning, InventoryText::tr("The movement file %1 cannot be read.").arg(fileName));
    if (entry.outcome == InventoryMovementFile::Outcome::NotAnObject)
        return refusal(InventoryNotice::Warning,
                       InventoryText::tr("The movement file %1 cannot be parsed: it holds no JSON object.").arg(fileName));
    // One unreadable number refuses the whole movement, while the tables still list such a file
    // with the cell left empty.
    if (!entry.unreadable.isEmpty())
        return refusal(InventoryNotice::Warning, unreadableRefusal(fileName, entry.unreadable));
    QJsonObject movement = entry.movement;
    const QString rollId = inventoryText(movement.value(QLatin1String("rollId"))).trimmed();
    if (rollId.isEmpty())
        return refusal(InventoryNotice::Warning, QT_TRANSLATE_NOOP("vestra::MainWindow", "The selected movement does not contain a roll ID."));
    // The file name stands in for an ID that is missing, not text, empty or unfit as a file name.
    // completeBaseName() drops only the last suffix, so "m1.movement.json" gives "m1.movement" and
    // is archived as "m1.movement.movement.json".
    const QJsonValue idValue = movement.value(QLatin1String("movementId"));
    QString movementId = idValue.isString() ? idValue.toString() : QString();
    if (movementId.isEmpty() || !isSingleName(movementId))
        movementId = movementFile.completeBaseName();
    // Only values in their entered ranges are booked: anything else could
    // make the consumed length huge, negative or not finite.
    const orvo::inventory::MovementConsumption check = orvo::inventory::checkMovementConsumption(movement);
    if (!check.valid())
        return refusal(InventoryNotice::Warning, rangeRefusal(movementId, check));

    const QString rollPath = QDir(rolls).filePath(rollId + QStringLiteral(".json"));
    // Stays empty if the roll ID is no single name or the file is missing, which leads to the "not
    // found" refusal below. A file that exists but cannot be read, or has unbookable lengths, is
    // reported separately here.
    QJsonObject roll;
    if (isSingleName(rollId) && QFileInfo::exists(rollPath)
        && (!readInventoryRecord(rollPath, &roll) || !hasBookableLengths(roll)))
        return refusal(InventoryNotice::Warning, QT_TRANSLATE_NOOP("vestra::MainWindow", "The roll stock file of this movement cannot be read."));
    if (roll.isEmpty())
        return refusal(InventoryNotice::Warning, QT_TRANSLATE_NOOP("vestra::MainWindow", "The roll stock file was not found for this movement."));

    const double consumed = check.consumedMm;
    const double remainingBefore = inventoryNumber(roll.value(QLatin1String("remainingMm")));
    // Stock never goes negative: 1000 mm left and 1200 mm consumed gives 0. The consumed length is
    // still recorded as 1200, so before minus after need not equal it.
    const double remainingAfter = remainingBefore - consumed > 0 ? remainingBefore - consumed : 0.0;
    const double threshold = inventoryNumber(roll.value(QLatin1String("reorderThresholdMm")));
    // One stamp serves the roll, the archived movement and the alert's createdAt, so the records
    // of a booking agree.
    const QString now = inventoryTimeStamp(clock());

    // A movement is booked once: the roll already names it, or its archive
    // exists from an earlier application whose clean-up failed.
    const QString archivePath = QDir(done).filePath(movementId + QStringLiteral(".movement.json"));
    // The roll names only its latest movement; earlier ones are recognised by their archive file.
    if (inventoryText(roll.value(QLatin1String("lastMovementId"))) == movementId
        || QFileInfo::exists(archivePath))
        return refusal(InventoryNotice::Warning, QT_TRANSLATE_NOOP("vestra::MainWindow", "This movement has already been applied."));

    // The new values go into the record as read, so the roll's other fields survive the rewrite.
    roll.insert(QStringLiteral("remainingMm"), remainingAfter);
    roll.insert(QStringLiteral("lastMovementId"), movementId);
    roll.insert(QStringLiteral("lastConsumedMm"), consumed);
    roll.insert(QStringLiteral("updatedAt"), now);
    // The roll is written before the archive. If this fails, no archive exists yet that would
    // block another attempt.
    if (!writeInventoryJson(rollPath, roll))
        return refusal(InventoryNotice::Critical, QT_TRANSLATE_NOOP("vestra::MainWindow", "Could not update the roll stock file."));

    // The archived copy holds the figures really booked: remaining length and threshold come from
    // the roll and replace what was entered in the form.
    movement.insert(QStringLiteral("appliedAt"), now);
    movement.insert(QStringLiteral("consumedLengthMm"), consumed);
    movement.insert(QStringLiteral("remainingBeforeMm"), remainingBefore);
    movement.insert(QStringLiteral("remainingAfterMm"), remainingAfter);
    movement.insert(QStringLiteral("reorderThresholdMm"), threshold);
    movement.insert(QStringLiteral("status"), QStringLiteral("applied"));
    // Keeps a replaced text ID in step with the archive's file name. A missing ID or one that is
    // not text is left as it was.
    if (idValue.isString() && idValue.toString() != movementId)
        movement.insert(QStringLiteral("movementId"), movementId);
    // The incoming file is removed only after its archive is written, so the movement is never
    // lost. The roll has already changed at this point, hence the refresh.
    if (!writeInventoryJson(archivePath, movement) || !QFile::remove(movementPath))
        return refusal(InventoryNotice::Critical,
                       QT_TRANSLATE_NOOP("vestra::MainWindow", "The stock was updated, but the movement could not be archived cleanly."), true);

    MovementApplication result;
    result.applied = true;
    result.message = InventoryText::tr("Inventory movement applied.");
    // Equality counts as low: 5200 mm less 200 mm leaves 5000, which raises an alert at a
    // threshold of 5000. The roll table marks "Reorder" by the same comparison.
    if (threshold >= remainingAfter) {
        const QDateTime alertTime = clock();
        const QString alertId = newInventoryId(QStringLiteral("alert-"), alertTime, true);
        QJsonObject alert;
        alert.insert(QStringLiteral("format"), QLatin1String(kAlertFormat));
        alert.insert(QStringLiteral("alertId"), alertId);
        alert.insert(QStringLiteral("rollId"), rollId);
        alert.insert(QStringLiteral("movementId"), movementId);
        alert.insert(QStringLiteral("remainingMm"), remainingAfter);
        alert.insert(QStringLiteral("reorderThresholdMm"), threshold);
        alert.insert(QStringLiteral("message"), InventoryText::tr("Roll stock is below reorder threshold."));
        alert.insert(QStringLiteral("createdAt"), now);
        const QString alertPath = QDir(alerts).filePath(alertId + QStringLiteral(".json"));
        // A failed alert does not undo the booking: the result stays applied with an empty
        // alertPath, and the failure is reported as a notice.
        if (writeInventoryJson(alertPath, alert))
            result.alertPath = alertPath;
        else
            model::StoreNotices::report(InventoryText::tr("The reorder alert %1 could not be written.")
                                            .arg(QDir::toNativeSeparators(alertPath)));
    }
    return result;
}

} // namespace vestra
