/*
 * Turns a production run into a render job and puts it as a JSON file into a queue folder. The
 * records picked from the data file go as an array into the job object, which adds the run
 * settings and the ticket; the finished object is then written under a name made from the time and
 * the short name. Nothing is kept between calls, so the caller carries the stamp, the array and
 * the time from step to step. A data file that yields no records does not stop the run, because a
 * fallback object takes their place.
 */
#include "ProductionQueueWriter.h"

#include "HotfolderConfig.h"
#include "HotfolderStatus.h"
#include "ProductionNaming.h"
#include "plugins-api/AtomicFiles.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace vestra {

namespace {

// `first` and `last` are record numbers counted from 1, both included. `first` must be at least 1,
// since number - 1 is used as the index; productionJobRecords clamps it before the call.
void appendCsvRecords(QJsonArray &data, const QString &path, int first, int last)
{
    const CsvDataStats stats = readCsvDataStats(path);
    if (stats.header.isEmpty())
        return;
    // Column of each trimmed header name; a later column of the same name wins.
    QList<QPair<QString, int>> columns;
    // A header of "SKU, Qty, SKU" ends as SKU from column 2 and Qty from column 1, counted from 0.
    // The repeated name keeps its place in the list and only its column changes.
    for (int column = 0; column < stats.header.size(); ++column) {
        const QString key = stats.header.at(column).trimmed();
        if (key.isEmpty())
            continue;
        bool replaced = false;
        for (auto &entry : columns) {
            if (entry.first == key) {
                entry.second = column;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            columns.append({key, column});
    }
    if (columns.isEmpty())
        return;
    // Every record has the same keys: fill a copy of one keyed object in its
    // own (sorted) key order instead of looking each key up again.
    QJsonObject keyed;
    for (const auto &entry : std::as_const(columns))
        keyed.insert(entry.first, QString());
    // Maps each position in the sorted object to its CSV column. For the header "b,a" the object
    // holds a, then b, so the list is 1, 0. It has one entry per key, which the slot counter below
    // relies on.
    QList<int> columnOfSlot;
    for (auto it = keyed.constBegin(); it != keyed.constEnd(); ++it) {
        for (const auto &entry : std::as_const(columns)) {
            if (entry.first == it.key()) {
                columnOfSlot.append(entry.second);
                break;
            }
        }
    }
    // A range that runs past the data is cut short: 2 to 5 of 3 records gives records 2 and 3, and
    // a start beyond the last record adds nothing.
    const int end = qMin(last, int(stats.records.size()));
    for (int number = first; number <= end; ++number) {
        const QStringList &record = stats.records.at(number - 1);
        // The copy shares its data with `keyed` until the non-const begin() detaches it, so the
        // values written here do not reach the next record.
        QJsonObject object = keyed;
        int slot = 0;
        for (auto it = object.begin(); it != object.end(); ++it, ++slot) {
            const int column = columnOfSlot.at(slot);
            // A row shorter than the header gets empty strings for its missing fields, which keeps
            // the keys the same in every record. Fields beyond the header are dropped.
            it.value() = column < record.size() ? record.at(column) : QString();
        }
        data.append(object);
    }
}

void appendJsonRecords(QJsonArray &data, const QString &path, int first, int last)
{
    const JsonDataStats stats = readJsonDataStats(path);
    if (!stats.error.isEmpty())
        return;
    const int end = qMin(last, int(stats.records.size()));
    for (int number = first; number <= end; ++number) {
        const QJsonObject &record = stats.records.at(number - 1);
        // Empty records are skipped but still use up their number, so fewer objects than the range
        // spans can be added.
        if (!record.isEmpty())
            data.append(record);
    }
}

void appendExcelRecords(QJsonArray &data, const QString &path, int first, int last,
                        const orvo::plugins::PluginManager *manager)
{
    const ExcelDataStats stats = readExcelDataStats(path, manager);
    if (!stats.error.isEmpty())
        return;
    const int end = qMin(last, int(stats.records.size()));
    for (int number = first; number <= end; ++number) {
        const QMap<QString, QVariant> &record = stats.records.at(number - 1);
        if (record.isEmpty())
            continue;
        QJsonObject object;
        // Cell values pass through QVariant, so a number stays a JSON number here, while CSV
        // fields are written as strings.
        for (auto it = record.cbegin(); it != record.cend(); ++it)
            object.insert(it.key(), QJsonValue::fromVariant(it.value()));
        data.append(object);
    }
}

} // namespace

QString productionOutputRoute(int routeIndex)
{
    // The cases depend on the order of the items in the box; moving an item there without changing
    // them would write another route into the job.
    switch (routeIndex) {
    case 2:
        return QStringLiteral("official-driver");
    case 3:
        return QStringLiteral("pdf-file");
    case 4:
        return QStringLiteral("queue-only");
    default:
        return QStringLiteral("orvo-rip");
    }
}

QJsonArray productionJobRecords(const ProductionInputs &inputs, const orvo::plugins::PluginManager *manager)
{
    // Without record selection the range is 1 to 1. The clamps keep it valid for the helpers: 0 to
    // -3 becomes 1 to 1, and 5 to 2 becomes 5 to 5.
    const int first = qMax(inputs.recordsEnabled ? inputs.first : 1, 1);
    const int last = qMax(inputs.recordsEnabled ? inputs.last : 1, first);
    const QString path = inputs.dataPath.trimmed();
    QJsonArray data;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("csv"))
            appendCsvRecords(data, path, first, last);
        else if (suffix == QLatin1String("json"))
            appendJsonRecords(data, path, first, last);
        else if (suffix == QLatin1String("xlsx"))
            appendExcelRecords(data, path, first, last, manager);
    }
    // Reached for a missing file, another suffix, a read error, or a range beyond the data. The
    // path is recorded even when no such file exists.
    if (data.isEmpty()) {
        QJsonObject fallback;
        if (!path.isEmpty())
            fallback.insert(QStringLiteral("_dataFile"), path);
        data.append(fallback);
    }
    return data;
}

QJsonObject productionRenderJob(const ProductionInputs &inputs, const ProductionDocumentView &document,
                                const QJsonArray &data, const ProductionStamp &stamp)
{
    // recordFirst and recordLast count within `data`, while the source fields keep the numbers of
    // the data file as entered. Records 11 to 15 give 1 and 5 beside 11 and 15. The ticket is
    // built from the same stamp as jobId and createdAt, which ties the two together.
    QJsonObject job{
        {QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB")},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("jobId"), stamp.jobId()},
        {QStringLiteral("createdAt"), stamp.createdAt()},
        {QStringLiteral("template"), document.fileName},
        {QStringLiteral("printer"), inputs.printer},
        {QStringLiteral("quantity"), inputs.quantity},
        {QStringLiteral("recordFirst"), 1},
        {QStringLiteral("recordLast"), data.size()},
        {QStringLiteral("selectedRecordCount"), data.size()},
        {QStringLiteral("sourceRecordFirst"), inputs.recordsEnabled ? inputs.first : 1},
        {QStringLiteral("sourceRecordLast"), inputs.recordsEnabled ? inputs.last : 1},
        {QStringLiteral("sourceRecordTotal"), inputs.recordsEnabled ? inputs.recordTotal : 0},
        {QStringLiteral("estimatedLabelCount"), estimatedLabelCount(inputs)},
        {QStringLiteral("outputRoute"), productionOutputRoute(inputs.routeIndex)},
        {QStringLiteral("scheduledAt"), inputs.scheduledAt},
        {QStringLiteral("productionTicket"), productionTicketDocument(inputs, document, stamp)},
    };
    if (!inputs.colorManagement.isEmpty())
        job.insert(QStringLiteral("color"), inputs.colorManagement);
    job.insert(QStringLiteral("data"), data);
    return job;
}

QString productionQueueFileName(const QDateTime &now, const QString &shortName, const QString &kind)
{
    // The time is converted to UTC first, so 14:07:09 at UTC+1 gives T130709Z. It is exact to the
    // second only; two jobs of the same name and kind within one second get the same file name,
    // and uniqueProductionPath has to tell them apart.
    return now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) + QLatin1Char('-')
           + productionFileBaseName(shortName, QStringLiteral("label-job")) + QLatin1Char('.') + kind
           + QStringLiteral(".json");
}

ProductionQueueWrite writeProductionQueueFile(const QJsonObject &document, const QString &kind,
                                              const QString &shortName, const QString &incomingFolder,
                                              const QDateTime &now, const QString &workspace)
{
    ProductionQueueWrite result;
    // A blank folder fails before makeHotfolder runs, so `reason` stays empty in that case.
    if (incomingFolder.trimmed().isEmpty() || !makeHotfolder(workspace.trimmed(), incomingFolder, &result.reason)) {
        result.outcome = ProductionQueueWrite::FolderFailed;
        result.path = incomingFolder;
        return result;
    }
    const QString fileName = productionQueueFileName(now, shortName, kind);
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    QString chosen;
    // The name is passed as a callable, so the free path is looked up when writeNewFile asks for
    // it. The path it used comes back in `chosen`, also when the write failed.
    const orvo::files::WriteResult written = orvo::files::writeNewFile(
        [&incomingFolder, &fileName] { return uniqueProductionPath(incomingFolder, fileName); }, bytes, chosen);
    result.path = chosen;
    result.outcome =
        written == orvo::files::WriteResult::Ok ? ProductionQueueWrite::Written : ProductionQueueWrite::WriteFailed;
    return result;
}

QString productionIncomingFolder(QString *workspace)
{
    // Folder and workspace come from one read of the configuration and so belong together when
    // both are passed to writeProductionQueueFile.
    const HotfolderConfig config = readHotfolderConfig();
    if (workspace)
        *workspace = config.workspacePath;
    return config.automationIncoming;
}

} // namespace vestra
