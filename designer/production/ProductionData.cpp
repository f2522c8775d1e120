/*
 * Inspects a variable data file for a print job and turns it into a status text, a sample of the
 * chosen records and label estimates. inspectDataFile sorts the path by existence, suffix, file
 * type and size, then hands it to the CSV, JSON or Excel reader and words the outcome. Its
 * DataInspection result is what dataSampleText later renders, without reading the file again. The
 * CSV and JSON readers share a static cache holding one result each, while Excel files go through
 * a plugin on each call. The functions at the end fit a 1-based record range and compute label
 * counts from it.
 */
#include "ProductionData.h"

#include "plugins-api/AtomicFiles.h"
#include "plugins-api/PluginInterfaces.h"
#include "plugins-api/PluginManager.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringConverter>

namespace vestra {

namespace {

QString suffixOf(const QString &path) { return QFileInfo(path).suffix().toLower(); }

// Missing paths, folders and devices give false, so callers need their own checks for those. A
// file of exactly the limit is still accepted.
bool tooLargeToRead(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > kProductionDataByteLimit;
}

// One kept result per reader, valid while the file's path, size and
// modification time stay the same.
struct FileStamp
{
    QString path;
    // No real file has size -1, so a default stamp matches nothing and an unused cache slot counts
    // as a miss.
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp &other) const
    {
        return path == other.path && size == other.size && modified == other.modified;
    }
};

// Uses the absolute path, so that the same relative name under another working directory is not
// mistaken for the kept file.
FileStamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    return {info.absoluteFilePath(), info.size(), info.lastModified()};
}

// There is one slot per format: a second CSV file replaces the first, but a JSON file leaves the
// CSV result in place.
struct Cache
{
    FileStamp csvStamp;
    CsvDataStats csv;
    FileStamp jsonStamp;
    JsonDataStats json;
};

// The shared copy is used without a lock, so the readers expect to be called from one thread at a
// time.
Cache &cache()
{
    static Cache instance;
    return instance;
}

// Reads the file, guesses the separator and splits the text into a header and records. A file that
// cannot be read yields default stats, as this reader sets no error text.
CsvDataStats readCsvUncached(const QString &path)
{
    CsvDataStats stats;
    QByteArray bytes;
    if (!orvo::files::readRegularFile(path, kProductionDataByteLimit, bytes))
        return stats;
    // Text mode: line ends arrive as line feeds.
    bytes.replace("\r\n", "\n");
    const QString text = QString::fromUtf8(bytes);
    const QChar separator = detectCsvSeparator(text);
    const QList<QStringList> rows = parseCsvRows(text, separator);
    // The first row is the header and is not counted: 11 rows give 10 records. For an empty file,
    // 0 - 1 is raised to 0. The column count is that of the header alone, even if later rows are
    // longer.
    stats.recordCount = qMax(0, int(rows.size()) - 1);
    stats.columnCount = rows.isEmpty() ? 0 : int(rows.first().size());
    stats.separatorName = separator == QLatin1Char(';')    ? QStringLiteral("semicolon")
                          : separator == QLatin1Char('\t') ? QStringLiteral("tab")
                                                           : QStringLiteral("comma");
    if (!rows.isEmpty()) {
        stats.header = rows.first();
        stats.records = rows.mid(1);
    }
    return stats;
}

// The separator as the status line names it.
QString separatorWord(const QString &name)
{
    // Translates the fixed name stored by readCsvUncached, which stays the same in every language.
    // The second argument to tr only tells translators where the word is used.
    if (name == QLatin1String("semicolon"))
        return ProductionText::tr("semicolon", "CSV separator: \"%2 separated\"");
    if (name == QLatin1String("tab"))
        return ProductionText::tr("tab", "CSV separator: \"%2 separated\"");
    return ProductionText::tr("comma", "CSV separator: \"%2 separated\"");
}

// Accepts an array, an object with a "records" array, or a single object that is itself the
// record. Failures are told through `error`, with the record list left empty.
JsonDataStats readJsonUncached(const QString &path)
{
    JsonDataStats stats;
    QByteArray content;
    if (!orvo::files::readRegularFile(path, kProductionDataByteLimit, content)) {
        stats.error = ProductionText::tr("Unable to read JSON data file.");
        return stats;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser refuses a lone value at the top level; that is a valid
        // document, just not a usable one.
        QJsonParseError wrappedError;
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + content + "]", &wrappedError);
        // Exactly one element means the content was a single valid value. The content 42 becomes
        // [42] and gets the message about the expected shape, while "1, 2" becomes an array of two
        // and stays a parse error, as does an empty file with none.
        if (wrappedError.error == QJsonParseError::NoError && wrapped.array().size() == 1) {
            stats.error = ProductionText::tr("JSON data must be an object, an array, or an object with a records array.");
            return stats;
        }
        stats.error = ProductionText::tr("JSON parse error: %1").arg(parseError.errorString());
        return stats;
    }
    QJsonArray candidates;
    if (document.isArray()) {
        candidates = document.array();
    } else if (document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue records = object.value(QStringLiteral("records"));
        // An object whose "records" is absent or not an array counts as one record: {"sku": 1}
        // gives one record with the field sku. An empty "records" array gives none.
        if (records.isArray())
            candidates = records.toArray();
        else
            candidates.append(object);
    } else {
        stats.error = ProductionText::tr("JSON data must be an object, an array, or an object with a records array.");
        return stats;
    }
    // Entries that are not objects are skipped, so [{"b": 1, "a": 2}, 7, {"c": 3}] yields two
    // records. Record numbers therefore count objects, not array positions. The fields are
    // gathered in the order they are first met, and as QJsonObject keeps its keys sorted, this
    // example gives a, b, c.
    for (const QJsonValue &candidate : std::as_const(candidates)) {
        if (!candidate.isObject())
            continue;
        const QJsonObject record = candidate.toObject();
        stats.records.append(record);
        for (auto it = record.begin(); it != record.end(); ++it) {
            if (!stats.fields.contains(it.key()))
                stats.fields.append(it.key());
        }
    }
    stats.recordCount = int(stats.records.size());
    stats.fieldCount = int(stats.fields.size());
    return stats;
}

QString jsonValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // Fifteen significant digits show 0.1 as "0.1"; seventeen would expose the binary rounding
        // as 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    // Covers null and also undefined, which is what a record returns for a field it does not have.
    default:
        return QString();
    }
}

} // namespace

// Goes by the suffix alone, in any letter case; whether the file exists or is regular is not
// checked.
bool isInspectableDataFile(const QFileInfo &info)
{
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("json") || suffix == QLatin1String("xlsx");
}

// Counts the candidate separators outside quotes in the first line and picks the most frequent.
// Quoted text is skipped so that a header such as "Name, first";Size is not counted as holding a
// comma.
QChar detectCsvSeparator(const QString &text)
{
    int comma = 0, semicolon = 0, tab = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            // A doubled quote inside a quoted field is an escaped quote, so both characters are
            // passed over and the field stays open.
            if (quoted && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                ++i;
            else
                quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // The first line end outside quotes closes the header line; later lines have no influence.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        if (c == QLatin1Char(','))
            ++comma;
        else if (c == QLatin1Char(';'))
            ++semicolon;
        else if (c == QLatin1Char('\t'))
            ++tab;
    }
    // A semicolon needs more hits than the comma but wins a tie with the tab. Two semicolons and
    // one comma choose the semicolon, two of each fall through to the comma, and so does a line
    // with no separator.
    if (semicolon > comma && semicolon >= tab)
        return QLatin1Char(';');
    if (tab > comma && tab > semicolon)
        return QLatin1Char('\t');
    return QLatin1Char(',');
}

// Splits CSV text into rows in a single pass, with `quoted` telling whether separators and line
// ends are plain text. With a comma as separator, the line a,"x ""y"", z" gives the two fields a
// and x "y", z. Rows are not padded or cut to equal length.
QList<QStringList> parseCsvRows(const QString &text, QChar separator)
{
    // Plain characters are taken in runs; only quotes, separators and line
    // ends are looked at one by one.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    qsizetype runStart = 0;
    // Copies the pending plain characters up to `end` into the field. It leaves runStart alone, so
    // the caller has to move it past the character just handled, or text would be copied twice.
    auto flushRun = [&](qsizetype end) {
        if (end > runStart)
            field.append(data + runStart, end - runStart);
    };
    // Empty fields are kept: a,,b gives three fields, and a blank line gives a row with one empty
    // field.
    auto takeField = [&]() {
        row.append(field);
        field = QString();
    };
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = data[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                continue;
            flushRun(i);
            // Two quotes in a row add one quote to the field and skip the second; a lone quote
            // ends the quoted part.
            if (i + 1 < size && data[i + 1] == QLatin1Char('"')) {
                field.append(c);
                ++i;
            } else {
                quoted = false;
            }
            runStart = i + 1;
            continue;
        }
        if (c == QLatin1Char('"')) {
            flushRun(i);
            quoted = true;
        } else if (c == separator) {
            flushRun(i);
            takeField();
        } else if (c == QLatin1Char('\n')) {
            flushRun(i);
            takeField();
            rows.append(row);
            row = QStringList();
        } else if (c == QLatin1Char('\r')) {
            // A carriage return outside quotes is dropped and does not end the row.
            flushRun(i);
        } else {
            // An ordinary character only lengthens the current run, so the update of runStart
            // below must be skipped.
            continue;
        }
        runStart = i + 1;
    }
    // Takes in a last line without a line feed, or the rest of a quoted field that was never
    // closed. After a final line feed both field and row are empty, so no extra row appears.
    flushRun(size);
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// Returns the kept result while the stamp matches and otherwise reads the file. The size is
// checked first, so an oversized file is neither read nor stored.
CsvDataStats readCsvDataStats(const QString &path)
{
    if (tooLargeToRead(path)) {
        CsvDataStats stats;
        stats.tooLarge = true;
        return stats;
    }
    // Taken before the read: if the file changes meanwhile, the kept stamp is the older one and
    // the next call reads again.
    const FileStamp stamp = stampOf(path);
    Cache &kept = cache();
    if (QFileInfo(path).isFile() && kept.csvStamp == stamp)
        return kept.csv;
    CsvDataStats stats = readCsvUncached(path);
    // Only regular files are kept, so a path that is missing now is looked up afresh next time.
    if (QFileInfo(path).isFile()) {
        kept.csvStamp = stamp;
        kept.csv = stats;
    }
    return stats;
}

JsonDataStats readJsonDataStats(const QString &path)
{
    // An unsuitable path gives empty stats without an error text, unlike an oversized or
    // unreadable file.
    if (path.isEmpty() || !QFileInfo::exists(path) || suffixOf(path) != QLatin1String("json"))
        return {};
    if (tooLargeToRead(path)) {
        JsonDataStats stats;
        stats.error = ProductionText::tr("Data file is larger than 256 MB and was not inspected.");
        return stats;
    }
    const FileStamp stamp = stampOf(path);
    Cache &kept = cache();
    if (QFileInfo(path).isFile() && kept.jsonStamp == stamp)
        return kept.json;
    JsonDataStats stats = readJsonUncached(path);
    if (QFileInfo(path).isFile()) {
        kept.jsonStamp = stamp;
        kept.json = stats;
    }
    return stats;
}

// Fresh stamps match no file, so the next CSV or JSON inspection goes to disk even if the file is
// unchanged.
void clearDataInspectionCache() { cache() = Cache(); }

// Reads through the given plugin, which must be opened before its fields and records are asked
// for. A null plugin or a failed open is told through `error`; an unsuitable path returns empty
// stats without one.
ExcelDataStats readExcelDataStatsWith(const QString &path, orvo::plugins::IDataSourcePlugin *plugin)
{
    ExcelDataStats stats;
    if (path.isEmpty() || !QFileInfo::exists(path) || suffixOf(path) != QLatin1String("xlsx"))
        return stats;
    if (!plugin) {
        stats.error = ProductionText::tr("Excel Data Source plugin is not available.");
        return stats;
    }
    orvo::plugins::DataSourceConfig config;
    config.sourcePath = path;
    config.options.insert(QStringLiteral("sheetIndex"), 0);
    if (!plugin->open(config)) {
        stats.error = ProductionText::tr("Unable to read Excel data file.");
        return stats;
    }
    stats.columns = plugin->fields();
    stats.records = plugin->records();
    // Comes from the plugin and not from the size of `records`, which is why dataSampleText takes
    // its bounds from the list itself.
    stats.recordCount = plugin->recordCount();
    stats.columnCount = int(stats.columns.size());
    return stats;
}

ExcelDataStats readExcelDataStats(const QString &path, const orvo::plugins::PluginManager *manager)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || suffixOf(path) != QLatin1String("xlsx"))
        return {};
    orvo::plugins::IDataSourcePlugin *plugin = nullptr;
    bool found = false;
    if (manager) {
        for (const auto &info : manager->loadedPlugins()) {
            if (info.manifest.id != QLatin1String("com.orvo.plugins.datasource.excel") || !info.instance)
                continue;
            // qobject_cast needs a QObject, which the stored instance type does not offer
            // directly, so dynamic_cast crosses over first. If either cast fails, the plugin stays
            // null and the caller gets the "not available" error.
            auto *object = dynamic_cast<QObject *>(info.instance);
            plugin = object ? qobject_cast<orvo::plugins::IDataSourcePlugin *>(object) : nullptr;
            found = true;
            break;
        }
    }
    if (!found)
        plugin = nullptr;
    return readExcelDataStatsWith(path, plugin);
}

// Walks the file's field list and not the record, so every summary shows the same names in the
// same order. With fields sku and qty, a record holding only sku "A" reads "sku=A | qty=".
QString summarizeJsonRecord(const QJsonObject &record, const QStringList &fields)
{
    QStringList items;
    for (const QString &name : fields)
        items.append(QStringLiteral("%1=%2").arg(name, jsonValueText(record.value(name))));
    return items.join(QStringLiteral(" | "));
}

QString summarizeExcelRecord(const QMap<QString, QVariant> &record, const QStringList &columns)
{
    QStringList items;
    for (const QString &name : columns) {
        const QVariant value = record.value(name);
        QString text;
        // Empty cells keep an empty text, so their column still appears as "name=".
        if (!value.isValid() || value.isNull()) {
        } else if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantList
                   || value.typeId() == QMetaType::QStringList) {
            text = QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
        } else {
            text = value.toString();
        }
        items.append(QStringLiteral("%1=%2").arg(name, text));
    }
    return items.join(QStringLiteral(" | "));
}

// The checks run from cheap to costly, and the first that applies decides both kind and status.
// The plugin manager is used only for xlsx files. The trimmed path is stored in the result, and
// later texts use that one.
DataInspection inspectDataFile(const QString &rawPath, const orvo::plugins::PluginManager *manager)
{
    DataInspection result;
    result.path = rawPath.trimmed();
    const QString &path = result.path;
    if (path.isEmpty()) {
        result.status = ProductionText::tr("No variable data file selected.");
        return result;
    }
    if (!QFileInfo::exists(path)) {
        result.kind = DataInspection::Missing;
        result.status = ProductionText::tr("Data file not found. The path will still be stored in the job.");
        return result;
    }
    const QString suffix = suffixOf(path);
    const bool csv = suffix == QLatin1String("csv");
    const bool json = suffix == QLatin1String("json");
    // A FIFO, a device or a folder under a data file's name is never read:
    // opening a FIFO would wait for a writer for ever.
    if ((csv || json || suffix == QLatin1String("xlsx")) && !QFileInfo(path).isFile()) {
        result.kind = DataInspection::NotRegular;
        result.status = ProductionText::tr("Data file '%1' is not a regular file and was not inspected.").arg(path);
        return result;
    }
    // Checked here as well as in the readers, so that the result gets its own TooLarge kind and
    // does not pass for a file without records.
    if ((csv || json) && tooLargeToRead(path)) {
        result.kind = DataInspection::TooLarge;
        result.status = ProductionText::tr("Data file is larger than 256 MB and was not inspected.");
        return result;
    }
    if (csv) {
        result.kind = DataInspection::Csv;
        result.csv = readCsvDataStats(path);
        result.recordCount = result.csv.recordCount;
        result.status = result.recordCount > 0
                            //: %1 is the counted columns, e.g. "4 columns".
                            ? ProductionText::tr("%n CSV record(s) detected. %1, %2 separated. Queue Render "
                                           "Job will only include the selected range.", nullptr,
                                           result.recordCount)
                                  .arg(ProductionText::tr("%n column(s)", nullptr, result.csv.columnCount),
                                       separatorWord(result.csv.separatorName))
                            : ProductionText::tr("CSV found, but no data records were detected after the header row.");
    } else if (json) {
        result.kind = DataInspection::Json;
        result.json = readJsonDataStats(path);
        result.recordCount = result.json.recordCount;
        // A reader's error text is shown only when there are no records; without one, the status
        // says that none were detected.
        if (result.recordCount > 0)
            //: %1 is the counted fields, e.g. "4 fields".
            result.status = ProductionText::tr("%n JSON record(s) detected. %1. Queue Render Job will only "
                                         "include the selected range.", nullptr,
                                         result.recordCount)
                                .arg(ProductionText::tr("%n field(s)", nullptr, result.json.fieldCount));
        else
            result.status = !result.json.error.isEmpty()
                                ? result.json.error
                                : ProductionText::tr("JSON found, but no object records were detected.");
    } else if (suffix == QLatin1String("xlsx")) {
        result.kind = DataInspection::Excel;
        result.excel = readExcelDataStats(path, manager);
        result.recordCount = result.excel.recordCount;
        if (result.recordCount > 0)
            //: %1 is the counted columns, e.g. "4 columns".
            result.status = ProductionText::tr("%n Excel record(s) detected. %1. Queue Render Job will only "
                                         "include the selected range.", nullptr,
                                         result.recordCount)
                                .arg(ProductionText::tr("%n column(s)", nullptr, result.excel.columnCount));
        else
            result.status = !result.excel.error.isEmpty()
                                ? result.excel.error
                                : ProductionText::tr("Excel found, but no data records were detected after the header row.");
    } else {
        result.kind = DataInspection::Other;
        result.status = ProductionText::tr("Non-CSV/JSON/Excel data file selected. It will be passed by path for the "
                                     "automation pipeline.");
    }
    return result;
}

// Shows the column names, the first selected record and, if different, the last one. `first` and
// `last` are 1-based. An error text replaces the whole sample, and kinds with nothing to show give
// an empty string.
QString dataSampleText(const DataInspection &inspection, int first, int last)
{
    QStringList names;
    QString error;
    QString caption;
    int m = 0;
    switch (inspection.kind) {
    case DataInspection::Other:
        return ProductionText::tr("File path: %1").arg(inspection.path);
    case DataInspection::Csv:
        names = inspection.csv.header;
        caption = ProductionText::tr("Header: %1");
        m = int(inspection.csv.records.size());
        break;
    case DataInspection::Json:
        names = inspection.json.fields;
        error = inspection.json.error;
        caption = ProductionText::tr("Fields: %1");
        m = int(inspection.json.records.size());
        break;
    case DataInspection::Excel:
        names = inspection.excel.columns;
        error = inspection.excel.error;
        caption = ProductionText::tr("Columns: %1");
        m = int(inspection.excel.records.size());
        break;
    default:
        return QString();
    }
    if (!error.isEmpty())
        return error;
    if (names.isEmpty())
        return QString();
    // Turns a 1-based number into a list index. Callers must keep the number between 1 and m,
    // because at() does no clamping.
    auto recordText = [&](int number) {
        const int index = number - 1;
        switch (inspection.kind) {
        case DataInspection::Csv:
            return inspection.csv.records.at(index).join(QStringLiteral(" | "));
        case DataInspection::Json:
            return summarizeJsonRecord(inspection.json.records.at(index), names);
        default:
            return summarizeExcelRecord(inspection.excel.records.at(index), names);
        }
    };
    QStringList lines{caption.arg(names.join(QStringLiteral(" | ")))};
    // With no records, s becomes 1 while m is 0, so the test below fails and only the names are
    // shown.
    const int s = qBound(1, first, qMax(1, m));
    if (s <= m)
        lines.append(ProductionText::tr("Selected record %1: %2").arg(s).arg(recordText(s)));
    // Cuts the end of the range to the records present. For m = 5, a range of 2 to 9 shows records
    // 2 and 5; a range of 3 to 3, or one whose end lies before its start, shows just the first.
    const int e = qMin(last, qMax(m, s));
    if (s < e && e <= m)
        lines.append(ProductionText::tr("Last selected record %1: %2").arg(e).arg(recordText(e)));
    return lines.join(QLatin1Char('\n'));
}

// Fits a range to a file of n records. With n = 40, a range of 50 to 80 becomes 40 to 40. When no
// records are known, the range is returned as it was, so the operator's numbers are not lost.
RecordRange fitRecordRange(RecordRange range, int n, bool pathChanged)
{
    if (n < 1)
        return range;
    range.first = qMin(range.first, n);
    range.last = qMin(range.last, n);
    // A newly chosen file whose range still ends at 1 or below is widened to all records: 1 to 1
    // becomes 1 to 40 for n = 40. Without a path change, a deliberate single record is left alone.
    if (pathChanged && range.last <= 1)
        range.last = n;
    if (range.last < range.first)
        range.last = range.first;
    return range;
}

int selectedRecordCount(const ProductionInputs &inputs)
{
    if (!inputs.recordsEnabled)
        return 0;
    // Both ends are included, so 3 to 7 counts 5 records. A reversed range such as 7 to 3 would
    // give -3 and is raised to 0.
    return qMax(0, inputs.last - inputs.first + 1);
}

qint64 estimatedLabelCount(const ProductionInputs &inputs)
{
    // Without selected records the job still prints its quantity once, hence the factor of at
    // least 1: quantity 200 gives 200 labels, and with records 3 to 7 it gives 1000. Both factors
    // are widened before multiplying, so the product cannot overflow an int.
    return qint64(inputs.quantity) * qint64(qMax(1, selectedRecordCount(inputs)));
}

RunEstimate runEstimate(qint64 estimatedLabels)
{
    // Exactly 5000 labels still count as a short run; 5001 gets the warning text and style. This
    // only words the estimate and does not itself ask for confirmation.
    if (estimatedLabels <= 5000)
        return {ProductionText::tr("Estimated labels: %1 / 5000. Short-run target OK.").arg(estimatedLabels),
                QStringLiteral("QLabel { color: #334155; }")};
    return {ProductionText::tr("Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required "
                         "before queueing.")
                .arg(estimatedLabels),
            QStringLiteral("QLabel { color: #9f1239; font-weight: 600; }")};
}

} // namespace vestra
