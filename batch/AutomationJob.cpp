/*
 * Turns a JSON automation job into the records that a label merge prints. loadAutomationJob()
 * reads and checks the job; preparedAutomationData() then adds generated fields to the data,
 * filters it and sorts it. automationSelectionJob() puts the prepared records in place of the
 * job's data, so that selectedAutomationData() and the preview count recordFirst and recordLast
 * over those records. Quantity expansion, the preview JSON and the merge CSV work on record arrays
 * passed to them. Failures come back as text in an error argument, and the job itself is the state
 * passed from step to step.
 */
#include "batch/AutomationJob.h"

#include "batch/HandedFolders.h"
#include "merge/Merge.h"
#include "model/FileUtil.h"
#include "plugins-api/AutomationJobContract.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace orvo::batch {

using orvo::plugins::contract_detail::text;
using orvo::plugins::contract_detail::textOr;
using orvo::plugins::contract_detail::wholeNumberOr;

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The shared contract words its messages as sentences; ours start lower-case.
QString lowerFirst(QString message)
{
    if (!message.isEmpty())
        message[0] = message.at(0).toLower();
    return message;
}

// A missing member or one that is not an array counts as 0, because toArray() then gives an empty
// array.
int arraySize(const QJsonObject &job, const char *name)
{
    return int(job.value(key(name)).toArray().size());
}

// Compiled job patterns, kept while the run lasts.
const QRegularExpression &jobPattern(const QString &pattern)
{
    // The cache is shared by all callers and has no lock, so calls must not overlap between
    // threads. The returned reference points into the hash, and a later call may insert or clear,
    // so use it before asking for another pattern.
    static QHash<QString, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end()) {
        // Bounds the memory: a new pattern that finds 256 entries empties the whole cache first.
        // Dropped patterns are simply compiled again when next needed.
        if (cache.size() >= 256)
            cache.clear();
        it = cache.insert(pattern, QRegularExpression(pattern));
    }
    return it.value();
}

// Every field is quoted, so commas and line breaks inside a value do not split it. Quotes and
// backslashes are doubled: the value 5" a\b is written as "5"" a\\b".
QString csvField(QString value)
{
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace

// Gives the text of a JSON value by the shared contract's conversion, except that
// wholeNumbersInFull prints whole numbers digit by digit, so 1234567 becomes 1234567 with no
// exponent. The CSV and the first record's variables ask for this form, and both must do so to
// show the same text.
QString jsonValueText(const QJsonValue &value, bool wholeNumbersInFull)
{
    if (wholeNumbersInFull && value.isDouble()) {
        const double d = value.toDouble();
        // Below this bound, 2 to the power 53, a double holds whole numbers exactly, so the cast
        // to qint64 loses nothing. Larger, fractional and non-finite values go to the shared
        // conversion.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9007199254740992.0)
            return QString::number(qint64(d));
    }
    return orvo::plugins::automationJobStringValue(value);
}

QString jsonStringValue(const QJsonObject &object, const QString &name)
{
    return jsonValueText(object.value(name));
}

// Checks stop at the first problem, whose message goes into error. The job argument is set as soon
// as the JSON parses, before its contents are checked, so after a false result it may hold a
// rejected job and must not be used.
bool loadAutomationJob(const QString &path, QJsonObject &job, QString &error)
{
    // Regular files of bounded size only, opened so that a FIFO cannot block.
    QByteArray bytes;
    vestra::model::FileUtil::ReadError readError = vestra::model::FileUtil::ReadError::None;
    if (!vestra::model::FileUtil::readRegularFile(path, kMaxAutomationJobFileBytes, bytes, &readError)) {
        error = readError == vestra::model::FileUtil::ReadError::TooLarge
                    ? QStringLiteral("automation job file is too large.")
                    : QStringLiteral("could not read automation job file.");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Valid JSON whose top level is an array is refused too, since the checks below need an
    // object.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("automation job JSON is invalid.");
        return false;
    }
    job = document.object();

    auto fail = [&error](const QString &message) {
        error = message;
        return false;
    };

    const QString format = text(job.value(key("format")));
    if (format != QLatin1String("ORVO_AUTOMATION_JOB"))
        return fail(QStringLiteral("unsupported automation job format '%1'.").arg(format));
    if (text(job.value(key("template"))).isEmpty())
        return fail(QStringLiteral("automation job template is required."));
    // The fallback of 0 fails the test itself, so a job without a quantity is refused rather than
    // given a default.
    if (wholeNumberOr(job.value(key("quantity")), 0) < 1)
        return fail(QStringLiteral("automation job quantity must be greater than zero."));
    const int recordCount = arraySize(job, "data");
    if (recordCount < 1)
        return fail(QStringLiteral("automation job data array is required."));

    // The range counts from 1 and includes both ends: 3 to 7 selects five records. Here it is
    // measured against the unfiltered data; filters may leave fewer records, so
    // validateSelectedAutomationData() measures it again later.
    const int first = wholeNumberOr(job.value(key("recordFirst")), 1);
    const int last = wholeNumberOr(job.value(key("recordLast")), recordCount);
    if (first < 1)
        return fail(QStringLiteral("automation job recordFirst must be at least 1."));
    if (first > last)
        return fail(QStringLiteral("automation job recordLast must be greater than or equal to recordFirst."));
    if (last > recordCount)
        return fail(QStringLiteral("automation job recordLast exceeds data record count."));

    if (job.contains(key("serial"))) {
        const QJsonValue serialValue = job.value(key("serial"));
        if (!serialValue.isObject())
            return fail(QStringLiteral("automation job serial must be an object."));
        const QJsonObject serial = serialValue.toObject();
        if (text(serial.value(key("field"))).isEmpty())
            return fail(QStringLiteral("automation job serial.field is required."));
        // A step of zero would give all records the same number.
        if (wholeNumberOr(serial.value(key("step")), 1) == 0)
            return fail(QStringLiteral("automation job serial.step cannot be zero."));
        const int padWidth = wholeNumberOr(serial.value(key("padWidth")), 0);
        if (padWidth < 0)
            return fail(QStringLiteral("automation job serial.padWidth cannot be negative."));
        // Keeps the string that paddedSerial() builds for each record to a bounded length.
        if (padWidth > kMaxSerialPadWidth)
            return fail(QStringLiteral("automation job serial.padWidth cannot exceed %1.").arg(kMaxSerialPadWidth));
        // Every record's number, index × step + start, is a 32-bit value.
        const qint64 start = wholeNumberOr(serial.value(key("start")), 1);
        const qint64 step = wholeNumberOr(serial.value(key("step")), 1);
        // The numbers run in a straight line from start, so if both ends fit, those between fit as
        // well. The sum is done in 64 bits so that it cannot overflow before the test: start 1,
        // step 1000 and 3 records give 1 + 2 × 1000 = 2001.
        const qint64 lastNumber = start + qint64(recordCount - 1) * step;
        if (lastNumber < std::numeric_limits<qint32>::min() || lastNumber > std::numeric_limits<qint32>::max())
            return fail(QStringLiteral("automation job serial numbers exceed the 32-bit range."));
    }

    if (job.contains(key("calculated"))) {
        const QJsonValue calculatedValue = job.value(key("calculated"));
        if (!calculatedValue.isObject())
            return fail(QStringLiteral("automation job calculated must be an object."));
        const QJsonObject calculated = calculatedValue.toObject();
        // Leaving calculated out is fine, but an object that is present must name at least one
        // field.
        if (calculated.isEmpty())
            return fail(QStringLiteral("automation job calculated must contain fields."));
        for (auto it = calculated.begin(); it != calculated.end(); ++it) {
            if (it.key().trimmed().isEmpty() || !it.value().isString())
                return fail(QStringLiteral("automation job calculated fields must use non-empty string templates."));
        }
    }

    // An absent quantityField means no expansion, while one that is present but blank is an error.
    // The name is trimmed here as in expandedAutomationDataByQuantity().
    if (job.contains(key("quantityField")) && text(job.value(key("quantityField"))).trimmed().isEmpty())
        return fail(QStringLiteral("automation job quantityField must be a non-empty field name."));

    // No fail() here, because validateOperatorForm() has already written its own message to error.
    if (!validateOperatorForm(job, error))
        return false;

    // Filters, sort and conditional rules: the shared contract's checks.
    QStringList errors;
    // The contract can collect several messages, of which the first is reported. value(0) gives an
    // empty string for an empty list, and lowerFirst() accepts that.
    if (!orvo::plugins::validateAutomationJobDataRules(job, errors))
        return fail(lowerFirst(errors.value(0)));
    return true;
}

// Each conversion yields an empty object or array when a level is missing or has the wrong type,
// so callers can loop over the result without checking the form first.
QJsonArray operatorFormFields(const QJsonObject &job)
{
    return job.value(key("operatorForm")).toObject().value(key("fields")).toArray();
}

QStringList operatorRuntimeFieldNames(const QJsonObject &job)
{
    return orvo::plugins::automationJobRuntimeFieldNames(job);
}

// A job without a form is valid. The two shape tests run first with messages of their own, and the
// shared contract then judges the fields and entered values.
bool validateOperatorForm(const QJsonObject &job, QString &error)
{
    if (!job.contains(key("operatorForm")))
        return true;
    const QJsonValue form = job.value(key("operatorForm"));
    if (!form.isObject()) {
        error = QStringLiteral("automation job operatorForm must be an object.");
        return false;
    }
    // This also catches a fields member that is missing or not an array, as both read as empty.
    if (operatorFormFields(job).isEmpty()) {
        error = QStringLiteral("automation job operatorForm.fields must contain fields.");
        return false;
    }
    QStringList errors;
    if (!orvo::plugins::validateAutomationJobOperatorForm(job, errors)) {
        error = lowerFirst(errors.value(0));
        return false;
    }
    return true;
}

// Lists the fields the job can add to a record: built-in names first, then serial, calculated,
// conditional, copy and runtime fields. It reads the job alone, so a field set by a rule is listed
// even if that rule matches no record.
QStringList automationGeneratedFieldNames(const QJsonObject &job)
{
    QStringList names{QStringLiteral("orvoRecordIndex"), QStringLiteral("orvoRecordNumber"),
                      QStringLiteral("orvoDate"), QStringLiteral("orvoDateTime")};
    // Keeps the first position of a name, so a field that is both calculated and set by a rule is
    // listed once, among the calculated ones.
    auto append = [&names](const QString &name) {
        if (!names.contains(name))
            names << name;
    };
    const QString serialField = text(job.value(key("serial")).toObject().value(key("field")));
    if (!serialField.isEmpty())
        append(serialField);
    // QJsonObject iterates by sorted key, so these names come out in key order and not in the
    // order of the job file.
    const QJsonObject calculated = job.value(key("calculated")).toObject();
    for (auto it = calculated.begin(); it != calculated.end(); ++it)
        append(it.key());
    QStringList setNames;
    const QJsonArray rules = job.value(key("conditional")).toArray();
    for (const QJsonValue &rule : rules) {
        const QJsonObject set = rule.toObject().value(key("set")).toObject();
        for (auto it = set.begin(); it != set.end(); ++it) {
            if (!it.key().trimmed().isEmpty() && !setNames.contains(it.key()))
                setNames << it.key();
        }
    }
    for (const QString &name : std::as_const(setNames))
        append(name);
    if (!text(job.value(key("quantityField"))).trimmed().isEmpty())
        names << QStringLiteral("orvoCopyIndex") << QStringLiteral("orvoCopyNumber");
    const QStringList runtime = operatorRuntimeFieldNames(job);
    for (const QString &name : runtime)
        append(name);
    return names;
}

// Both sides are compared as text. equals and notEquals respect case, while contains, startsWith
// and endsWith ignore it; nonEmpty and empty treat a value of spaces as empty. A filter without an
// op is tested as equals.
bool automationRecordMatchesFilter(const QJsonObject &record, const QJsonObject &filter)
{
    const QString recordText = jsonStringValue(record, text(filter.value(key("field"))));
    const QString filterText = jsonValueText(filter.value(key("value")));
    const QString op = textOr(filter.value(key("op")), QStringLiteral("equals"));
    if (op == QLatin1String("equals"))
        return recordText == filterText;
    if (op == QLatin1String("notEquals"))
        return recordText != filterText;
    if (op == QLatin1String("contains"))
        return recordText.contains(filterText, Qt::CaseInsensitive);
    if (op == QLatin1String("startsWith"))
        return recordText.startsWith(filterText, Qt::CaseInsensitive);
    if (op == QLatin1String("endsWith"))
        return recordText.endsWith(filterText, Qt::CaseInsensitive);
    if (op == QLatin1String("regex")) {
        // A pattern that is too long matches nothing, and is turned away before it is compiled or
        // cached.
        if (filterText.size() > orvo::plugins::kAutomationJobMaxPatternLength)
            return false;
        const QRegularExpression &re = jobPattern(filterText);
        // An invalid pattern matches nothing. A valid one may match anywhere in the text, so ab
        // finds xaby unless the pattern has anchors.
        return re.isValid() && re.match(recordText).hasMatch();
    }
    if (op == QLatin1String("nonEmpty"))
        return !recordText.trimmed().isEmpty();
    if (op == QLatin1String("empty"))
        return recordText.trimmed().isEmpty();
    // An unknown op matches nothing, so as a filter it drops the record and as a condition it
    // keeps the rule from applying.
    return false;
}

// Fills placeholders in braces from the record: {sku}-{size} with sku A1 and size M gives A1-M.
// The text between the braces is the field name exactly as written, spaces included.
QString calculatedTemplateValue(const QString &templateText, const QJsonObject &record)
{
    // Needs at least one character between the braces, so {} stays as it is. Braces cannot nest:
    // in {{sku}} the inner pair is the placeholder and the outer pair remains.
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]+)\\}"));
    QString result = templateText;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(templateText);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Replaces all places where this placeholder stands, so a name used twice in the template
        // is filled by its first match.
        result.replace(match.captured(0), jsonStringValue(record, match.captured(1)));
    }
    return result;
}

namespace {

// All filters must match. An empty list matches every record, so a rule without conditions applies
// to each of them.
bool allFiltersMatch(const QJsonObject &record, const QJsonArray &filters)
{
    for (const QJsonValue &filter : filters) {
        if (!automationRecordMatchesFilter(record, filter.toObject()))
            return false;
    }
    return true;
}

// Rules run in array order on a working copy, so a later rule sees what an earlier one set. If the
// first sets size to L, a second that tests for size L applies.
QJsonObject applyConditionalRules(const QJsonObject &record, const QJsonArray &rules)
{
    QJsonObject copy = record;
    for (const QJsonValue &ruleValue : rules) {
        const QJsonObject rule = ruleValue.toObject();
        if (!allFiltersMatch(copy, rule.value(key("when")).toArray()))
            continue;
        const QJsonObject set = rule.value(key("set")).toObject();
        // Within one rule the fields are set in key order, and a template can use those set just
        // before it. It reads the working copy, not the record as it came in.
        for (auto it = set.begin(); it != set.end(); ++it)
            copy.insert(it.key(), calculatedTemplateValue(jsonValueText(it.value()), copy));
    }
    return copy;
}

// Builds the serial text from the record's position, counted from 0. With start 100, step 5,
// padWidth 5 and prefix A, index 2 gives 100 + 2 × 5 = 110 and then A00110.
QString paddedSerial(const QJsonObject &serial, int index)
{
    const qint64 start = wholeNumberOr(serial.value(key("start")), 1);
    const qint64 step = wholeNumberOr(serial.value(key("step")), 1);
    // The loader keeps the number within 32 bits; wrap should it not.
    const qint32 number = qint32(quint32(quint64(qint64(index) * step + start)));
    QString digits = QString::number(number);
    // The width is capped here as well, so the bound holds for a job that did not come through the
    // loader. It covers the digits without prefix and suffix, and a longer number is not cut.
    const int padWidth = std::min(wholeNumberOr(serial.value(key("padWidth")), 0), kMaxSerialPadWidth);
    if (digits.size() < padWidth)
        digits.prepend(QString(padWidth - digits.size(), QLatin1Char('0')));
    return text(serial.value(key("prefix"))) + digits + text(serial.value(key("suffix")));
}

} // namespace

// Builds each record in layers, where a later one overwrites a field of the same name: source
// data, operator values, built-in fields, serial, conditional rules, calculated fields. The order
// matters because rules can test the serial and operator values, and calculated templates can use
// what the rules set.
QJsonArray augmentedAutomationData(const QJsonObject &job)
{
    const QJsonArray data = job.value(key("data")).toArray();
    // Read once, so all records carry the same date and time even if the work runs past midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.date().toString(Qt::ISODate);
    const QString dateTime = now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const QJsonObject serial = job.value(key("serial")).toObject();
    const QString serialField = text(serial.value(key("field")));
    const QJsonArray rules = job.value(key("conditional")).toArray();
    const QJsonObject calculated = job.value(key("calculated")).toObject();

    // Operator values in field order. An entered value that reads as empty
    // text gives way to the field's default, as the form check judges it.
    QList<QPair<QString, QJsonValue>> operatorValues;
    const QJsonObject entered = job.value(key("operatorForm")).toObject().value(key("values")).toObject();
    const QJsonArray fields = operatorFormFields(job);
    for (const QJsonValue &fieldValue : fields) {
        const QJsonObject field = fieldValue.toObject();
        const QString name = text(field.value(key("name"))).trimmed();
        if (name.isEmpty())
            continue;
        const bool hasDefault = field.contains(key("default"));
        // An entered value is used even if it is empty, unless the field has a default to take its
        // place. With neither an entry nor a default the field is not added, and the record's own
        // value stays.
        if (entered.contains(name)) {
            const QJsonValue value = entered.value(name);
            if (hasDefault && jsonValueText(value).isEmpty())
                operatorValues.append({name, field.value(key("default"))});
            else
                operatorValues.append({name, value});
        } else if (hasDefault) {
            operatorValues.append({name, field.value(key("default"))});
        }
    }

    QJsonArray records;
    for (qsizetype i = 0; i < data.size(); ++i) {
        QJsonObject record = data.at(i).toObject();
        for (const auto &value : std::as_const(operatorValues))
            record.insert(value.first, value.second);
        // Numbers follow the source order, before filtering and sorting. If the filters keep the
        // first and third records, these keep the numbers 1 and 3.
        record.insert(QStringLiteral("orvoRecordIndex"), int(i));
        record.insert(QStringLiteral("orvoRecordNumber"), int(i + 1));
        record.insert(QStringLiteral("orvoDate"), date);
        record.insert(QStringLiteral("orvoDateTime"), dateTime);
        if (!serialField.isEmpty())
            record.insert(serialField, paddedSerial(serial, int(i)));
        if (!rules.isEmpty())
            record = applyConditionalRules(record, rules);
        // Fields are filled in key order into the same record, so a template for b can use the new
        // value of a, while the one for a sees whatever b held before.
        for (auto it = calculated.begin(); it != calculated.end(); ++it)
            record.insert(it.key(), calculatedTemplateValue(text(it.value()), record));
        records.append(record);
    }
    return records;
}

// Sorts by one or more fields, the first being the most significant. The key texts are worked out
// once per record beforehand, because the comparison runs many times and would otherwise convert
// the JSON values again each time.
QJsonArray sortedAutomationData(const QJsonArray &records, const QJsonObject &job)
{
    const QJsonArray sort = job.value(key("sort")).toArray();
    if (sort.isEmpty() || records.size() <= 1)
        return records;

    QStringList fields;
    QList<bool> descending;
    for (const QJsonValue &keyValue : sort) {
        const QJsonObject o = keyValue.toObject();
        fields << text(o.value(key("field")));
        descending << (textOr(o.value(key("direction")), QStringLiteral("asc")).toLower()
                       == QLatin1String("desc"));
    }
    struct Entry
    {
        // Position in the input array. Sorting moves these small entries, and the records are
        // picked by index afterwards.
        qsizetype index;
        QStringList keys;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonObject record = records.at(i).toObject();
        QStringList keys;
        for (const QString &field : std::as_const(fields))
            keys << jsonStringValue(record, field);
        entries.push_back({i, keys});
    }
    // The first key that differs decides, compared as text by the rules of the locale. Records
    // with all keys equal keep their input order, which the stable sort guarantees.
    std::stable_sort(entries.begin(), entries.end(), [&descending](const Entry &a, const Entry &b) {
        for (qsizetype k = 0; k < a.keys.size(); ++k) {
            const int c = QString::localeAwareCompare(a.keys.at(k), b.keys.at(k));
            // Descending order swaps the test rather than negating the result, so equal keys never
            // count as less than each other, as the sort requires.
            if (c != 0)
                return descending.at(k) ? c > 0 : c < 0;
        }
        return false;
    });
    QJsonArray sorted;
    for (const Entry &entry : entries)
        sorted.append(records.at(entry.index));
    return sorted;
}

// Generated fields are added before filtering and sorting so that both can use them. A serial
// number therefore belongs to the source record, and filtering can leave gaps in the series.
QJsonArray preparedAutomationData(const QJsonObject &job)
{
    QJsonArray records = augmentedAutomationData(job);
    const QJsonArray filters = job.value(key("filters")).toArray();
    if (!filters.isEmpty()) {
        QJsonArray kept;
        for (const QJsonValue &record : std::as_const(records)) {
            if (allFiltersMatch(record.toObject(), filters))
                kept.append(record);
        }
        records = kept;
    }
    return sortedAutomationData(records, job);
}

// Repeats the range check on the filtered records, which the loader could not know. With 10 source
// records, recordLast 6 passes the loader but is refused here if the filters keep 4.
bool validateSelectedAutomationData(const QJsonObject &job, const QJsonArray &prepared, QString &error)
{
    const int count = int(prepared.size());
    const int first = wholeNumberOr(job.value(key("recordFirst")), 1);
    const int last = wholeNumberOr(job.value(key("recordLast")), count);
    // Tested first to give the right message: with no records and no range set, last would be 0
    // and first 1, and the test on first would blame recordFirst.
    if (count == 0) {
        error = QStringLiteral("automation job filters matched no data records.");
        return false;
    }
    if (count < last) {
        error = QStringLiteral("automation job recordLast exceeds filtered data record count.");
        return false;
    }
    if (count < first) {
        error = QStringLiteral("automation job recordFirst exceeds filtered data record count.");
        return false;
    }
    return true;
}

// Cuts the range out of the data held in the job, so pass the job from automationSelectionJob() to
// cut it from the prepared records. The limits are clamped to the data, and a first beyond last
// gives an empty array.
QJsonArray selectedAutomationData(const QJsonObject &job)
{
    const QJsonArray data = job.value(key("data")).toArray();
    const int count = int(data.size());
    const int first = std::max(1, wholeNumberOr(job.value(key("recordFirst")), 1));
    const int last = std::min(count, wholeNumberOr(job.value(key("recordLast")), count));
    QJsonArray selected;
    for (int i = first; i <= last; ++i)
        selected.append(data.at(i - 1));
    return selected;
}

// Repeats each record as often as its quantity field says; without such a field the records come
// back unchanged. A failure gives an empty array, as empty input does, so callers must look at
// error to tell them apart.
QJsonArray expandedAutomationDataByQuantity(const QJsonArray &records, const QJsonObject &job,
                                            QString &error)
{
    const QString field = text(job.value(key("quantityField"))).trimmed();
    if (field.isEmpty())
        return records;
    QJsonArray expanded;
    qint64 total = 0;
    for (const QJsonValue &value : records) {
        QJsonObject record = value.toObject();
        bool ok = false;
        // The text must be a whole decimal number, so an empty value or 2.5 fails, and so does 0
        // by the test below.
        const int copies = jsonStringValue(record, field).toInt(&ok, 10);
        if (!ok || copies < 1) {
            error = QStringLiteral("automation job quantityField '%1' must contain positive integers.").arg(field);
            return QJsonArray();
        }
        // The merge reader takes at most this many records.
        total += copies;
        // Checked before the copies are made, so one huge quantity is refused without filling
        // memory first.
        if (total > vestra::merge::Merge::MAX_RECORDS) {
            error = QStringLiteral("automation job quantityField '%1' gives more than %2 records.")
                        .arg(field)
                        .arg(vestra::merge::Merge::MAX_RECORDS);
            return QJsonArray();
        }
        for (int k = 0; k < copies; ++k) {
            // The same record is updated for each copy: a quantity of 3 gives the indexes 0, 1, 2
            // and the numbers 1, 2, 3.
            record.insert(QStringLiteral("orvoCopyIndex"), k);
            record.insert(QStringLiteral("orvoCopyNumber"), k + 1);
            expanded.append(record);
        }
    }
    return expanded;
}

// Returns a copy of the job whose data is the prepared array. The size of the source data would be
// lost by that, so it is stored beside it: 10 source records of which 4 remain give
// sourceRecordCount 10 and preparedRecordCount 4.
QJsonObject automationSelectionJob(const QJsonObject &job, const QJsonArray &prepared)
{
    QJsonObject selection = job;
    selection.insert(QStringLiteral("sourceRecordCount"), arraySize(job, "data"));
    selection.insert(QStringLiteral("data"), prepared);
    selection.insert(QStringLiteral("preparedRecordCount"), int(prepared.size()));
    return selection;
}

// Expects the job from automationSelectionJob(), whose stored counts it reports. The limit
// shortens the list of records shown but not renderedRecordCount, which covers all rendered
// records.
QJsonObject automationPreviewJson(const QJsonObject &selectionJob, const QJsonArray &selected,
                                  const QJsonArray &rendered, int limit)
{
    const QJsonObject &job = selectionJob;
    const int dataCount = arraySize(job, "data");
    QJsonArray records;
    // A limit of zero or less leaves the list empty, as the loop then does not run.
    const qsizetype n = std::min<qsizetype>(limit, rendered.size());
    for (qsizetype i = 0; i < n; ++i)
        records.append(rendered.at(i));

    QJsonObject preview;
    preview.insert(QStringLiteral("automationJobId"), text(job.value(key("jobId"))));
    preview.insert(QStringLiteral("conditionalRuleCount"), arraySize(job, "conditional"));
    preview.insert(QStringLiteral("filterCount"), arraySize(job, "filters"));
    // Falls back to the number of selected records when the job lacks the count that
    // automationSelectionJob() stores.
    preview.insert(QStringLiteral("filteredRecordCount"),
                   wholeNumberOr(job.value(key("preparedRecordCount")), int(selected.size())));
    preview.insert(QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_PREVIEW"));
    preview.insert(QStringLiteral("generatedVariableFields"),
                   QJsonArray::fromStringList(automationGeneratedFieldNames(job)));
    preview.insert(QStringLiteral("operatorFormFieldCount"), int(operatorFormFields(job).size()));
    preview.insert(QStringLiteral("previewRecordCount"), int(records.size()));
    preview.insert(QStringLiteral("quantityField"), text(job.value(key("quantityField"))));
    preview.insert(QStringLiteral("recordCount"), wholeNumberOr(job.value(key("sourceRecordCount")), dataCount));
    preview.insert(QStringLiteral("recordFirst"), wholeNumberOr(job.value(key("recordFirst")), 1));
    preview.insert(QStringLiteral("recordLast"), wholeNumberOr(job.value(key("recordLast")), dataCount));
    preview.insert(QStringLiteral("records"), records);
    preview.insert(QStringLiteral("renderedRecordCount"), int(rendered.size()));
    preview.insert(QStringLiteral("runtimeVariableFields"),
                   QJsonArray::fromStringList(operatorRuntimeFieldNames(job)));
    preview.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    preview.insert(QStringLiteral("selectedRecordCount"), int(selected.size()));
    preview.insert(QStringLiteral("sortFieldCount"), arraySize(job, "sort"));
    return preview;
}

// Writes one header line and one line per record, in UTF-8. Records need not have the same fields,
// so a first pass collects the names of all of them in the order they first appear, and a second
// writes the rows.
bool writeAutomationCsv(const QJsonArray &rendered, QFile &file, QString &error)
{
    QStringList header;
    QSet<QString> seen;
    for (const QJsonValue &value : rendered) {
        const QJsonObject record = value.toObject();
        for (auto it = record.begin(); it != record.end(); ++it) {
            if (!seen.contains(it.key())) {
                seen.insert(it.key());
                header << it.key();
            }
        }
    }
    // Accepts a file that the caller has already opened and opens it otherwise. It is closed at
    // the end, whether or not the writing succeeded.
    if (!file.isOpen() && !file.open(QIODevice::ReadWrite)) {
        error = QStringLiteral("could not create automation merge CSV.");
        return false;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    QStringList line;
    line.reserve(header.size());
    for (const QString &name : std::as_const(header))
        line << csvField(name);
    out << line.join(QLatin1Char(',')) << '\n';
    for (const QJsonValue &value : rendered) {
        const QJsonObject record = value.toObject();
        line.clear();
        // Walks the header and not the record, so each row has the same columns in the same order
        // even where a record lacks a field.
        for (const QString &name : std::as_const(header))
            line << csvField(jsonValueText(record.value(name), true));
        out << line.join(QLatin1Char(',')) << '\n';
    }
    // QTextStream buffers its output, so a full disk may show only once the text is flushed. The
    // status is read after that.
    out.flush();
    const bool ok = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    if (!ok) {
        error = QStringLiteral("could not create automation merge CSV.");
        return false;
    }
    return true;
}

// Takes the file beside the output away with this object, so the object must live as long as the
// path from path() is in use.
AutomationMergeFile::~AutomationMergeFile()
{
    if (m_beside.isOpen())
        m_beside.remove();
}

// Picks the place for the CSV. If there is no output path, or HandedFolders has no descriptor for
// the output's folder, it goes to the temporary file; otherwise it is created in that folder under
// a name of its own.
bool AutomationMergeFile::write(const QString &outputPath, const QJsonArray &rendered, QString &error)
{
    const QFileInfo output(outputPath);
    if (outputPath.isEmpty() || HandedFolders::descriptor(output.absolutePath()) < 0)
        return writeAutomationCsv(rendered, m_temporary, error);
    // A leading dot, the output's file name and a random 64-bit number as 16 hex digits padded
    // with zeros, so runs that write to the same output do not share a CSV name.
    const QString name = QStringLiteral(".%1-%2.merge.csv")
                             .arg(output.fileName())
                             .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    QString problem;
    // The order matters: the folder must be open before a file can be created in it, and access is
    // narrowed to the owner before any record is written. The first step that fails stops the
    // rest.
    if (!m_folder.open(output.absolutePath()) || !m_beside.create(m_folder, name, problem)
        || !m_beside.file().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        error = QStringLiteral("could not create automation merge CSV.");
        if (!problem.isEmpty())
            error += QLatin1Char(' ') + problem;
        return false;
    }
    return writeAutomationCsv(rendered, m_beside.file(), error);
}

QString AutomationMergeFile::path() const
{
    return m_beside.isOpen() ? m_beside.shownPath() : m_temporary.fileName();
}

// Returns the fields of the first record as text, in the same form as in the CSV. No records, or a
// first element that is not an object, give an empty map.
QMap<QString, QString> firstAutomationRecordVariables(const QJsonArray &rendered)
{
    QMap<QString, QString> variables;
    if (rendered.isEmpty() || !rendered.first().isObject())
        return variables;
    const QJsonObject record = rendered.first().toObject();
    for (auto it = record.begin(); it != record.end(); ++it)
        variables.insert(it.key(), jsonValueText(it.value(), true));
    return variables;
}

} // namespace orvo::batch
