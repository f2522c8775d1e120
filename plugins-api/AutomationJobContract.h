/*
 * Checks a job object from top to bottom and stops at the first broken rule, so a rejected job
 * adds a single message to the error list. validateAutomationJobContract is the entry point: it
 * tests the required fields, record range, serial numbers and calculated fields itself, then hands
 * over to the operator form check and last to the data rules. The small readers in contract_detail
 * turn a missing or wrongly typed JSON value into an empty text or a given fallback, and the
 * checks rely on that to treat both cases alike. The result's metadata is filled in two steps:
 * format and schema version before any check, the remaining summary only once every check has
 * passed.
 */
#pragma once

// The shared automation job contract: decides whether an "ORVO_AUTOMATION_JOB"
// object is a valid job and summarises a valid one. Inline free functions, so
// every deliverable that takes jobs from outside compiles the same rules in.

#include "plugins-api/PluginRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <limits>

namespace orvo::plugins {

// Serial numbers are padded to at most this many characters.
inline constexpr int kMaxSerialPadWidth = 64;

// Patterns taken from jobs are bounded so that a job cannot make every check
// or every record comparison expensive.
inline constexpr int kAutomationJobMaxPatternLength = 1000;

// The batch renderer starts with this each line of standard error that names
// a picture it left out because, decoded, it would not fit in the memory a
// document may use; the server keeps these lines with the rendered job.
inline constexpr char kPictureLeftOutPrefix[] = "Warning: picture ";

namespace contract_detail {

// Reads a JSON string and gives a null string for any other type, so callers need only one isEmpty
// test to catch a missing, wrongly typed or empty value. Numbers are not converted here;
// automationJobStringValue does that.
inline QString text(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// The fallback stands in for a missing value or one of another type, but not for an empty string:
// an op of "" stays "" and is then refused as unsupported instead of becoming "equals".
inline QString textOr(const QJsonValue &value, const QString &fallback)
{
    return value.isString() ? value.toString() : fallback;
}

// Accepts only JSON numbers that are whole and fit an int: 3.0 gives 3, while 3.5, "3", 1e12 and a
// missing value all give the fallback. Callers choose the fallback to decide what such input
// means, for instance 0 for quantity so that it is refused, or 1 for recordFirst so that it is
// taken as the default.
inline int wholeNumberOr(const QJsonValue &value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    // The order matters: NaN and values outside the int range are sorted out first, because
    // converting a double that does not fit the integer type is undefined behaviour. Only then
    // does the round trip through qint64 detect a fractional part, as 3.5 comes back as 3.0.
    if (d != d || d < double(std::numeric_limits<int>::min())
        || d > double(std::numeric_limits<int>::max()) || double(qint64(d)) != d)
        return fallback;
    return int(d);
}

// Only a JSON true counts; 1 and "true" are read as false.
inline bool flag(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

inline bool isComparisonOperator(const QString &op)
{
    // Built on the first call and kept. The names are compared case-sensitively, so "Equals" is
    // not an operator.
    static const QStringList ops{"equals", "notEquals", "contains", "startsWith",
                                 "endsWith", "regex", "nonEmpty", "empty"};
    return ops.contains(op);
}

} // namespace contract_detail

// The string-value rule: strings as they are, numbers in the general format
// with six significant digits, booleans as "true"/"false", anything else null.
inline QString automationJobStringValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    // Six significant digits means that longer numbers are rounded and may switch to exponent
    // form: 0.5 gives "0.5", 1234567 gives "1.23457e+06". Values that must keep all their digits
    // have to arrive as strings.
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 6);
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return QString();
    }
}

// The printer may be given as a plain string or as an object. In an object a non-empty model wins
// over the id; when neither is usable the result is empty, which the contract check reports as a
// missing printer.
inline QString automationJobPrinterName(const QJsonObject &job)
{
    const QJsonValue printer = job.value(QLatin1String("printer"));
    if (printer.isString())
        return printer.toString();
    if (printer.isObject()) {
        const QJsonObject o = printer.toObject();
        const QString model = contract_detail::text(o.value(QLatin1String("model")));
        return model.isEmpty() ? contract_detail::text(o.value(QLatin1String("id"))) : model;
    }
    return QString();
}

// Collects the trimmed field names of the operator form in their order of appearance, leaving out
// empty and repeated ones. It does not depend on a prior check: a job without a form, or with one
// of the wrong type, gives an empty list because the JSON conversions fall back to empty
// containers.
inline QStringList automationJobRuntimeFieldNames(const QJsonObject &job)
{
    QStringList names;
    const QJsonArray fields = job.value(QLatin1String("operatorForm")).toObject()
                                  .value(QLatin1String("fields")).toArray();
    for (const QJsonValue &field : fields) {
        const QString name = contract_detail::text(field.toObject().value(QLatin1String("name"))).trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

// One filter test or conditional condition; `kind` is "filter" or "conditional".
inline bool validateAutomationJobComparison(const QJsonObject &test, const QString &kind, QStringList &errors)
{
    using namespace contract_detail;
    const QString field = text(test.value(QLatin1String("field"))).trimmed();
    if (field.isEmpty()) {
        errors << QStringLiteral("Automation job %1 field is required.").arg(kind);
        return false;
    }
    // A test without an op is an equality test.
    const QString op = textOr(test.value(QLatin1String("op")), QStringLiteral("equals"));
    if (!isComparisonOperator(op)) {
        errors << QStringLiteral("Automation job %1 op '%2' is not supported.").arg(kind, op);
        return false;
    }
    // The two emptiness operators need no operand. For the others only the presence of the key is
    // tested, so an explicit null or an empty string is accepted as a value.
    if (op != QLatin1String("nonEmpty") && op != QLatin1String("empty")
        && !test.contains(QLatin1String("value"))) {
        errors << QStringLiteral("Automation job %1 '%2' value is required.").arg(kind, field);
        return false;
    }
    if (op == QLatin1String("regex")) {
        // The pattern goes through the string-value rule, so a number is allowed as well: 12 is
        // taken as the pattern "12".
        const QString pattern = automationJobStringValue(test.value(QLatin1String("value")));
        // The length is tested before the expression is constructed and compiled below, so an
        // oversized pattern never reaches the regex engine.
        if (pattern.size() > kAutomationJobMaxPatternLength) {
            errors << QStringLiteral("Automation job regex pattern for field '%1' is too long.").arg(field);
            return false;
        }
        if (!QRegularExpression(pattern).isValid()) {
            errors << QStringLiteral("Automation job %1 '%2' regex is invalid.").arg(kind, field);
            return false;
        }
    }
    return true;
}

// Checks the three optional lists filters, sort and conditional. A list that is absent or empty
// passes; one that is present with another type, even null, is an error rather than being ignored.
inline bool validateAutomationJobDataRules(const QJsonObject &job, QStringList &errors)
{
    using namespace contract_detail;
    if (job.contains(QLatin1String("filters"))) {
        const QJsonValue filters = job.value(QLatin1String("filters"));
        if (!filters.isArray()) {
            errors << QStringLiteral("Automation job filters must be an array.");
            return false;
        }
        for (const QJsonValue &filter : filters.toArray()) {
            if (!filter.isObject()) {
                errors << QStringLiteral("Automation job filters must contain objects.");
                return false;
            }
            if (!validateAutomationJobComparison(filter.toObject(), QStringLiteral("filter"), errors))
                return false;
        }
    }
    if (job.contains(QLatin1String("sort"))) {
        const QJsonValue sort = job.value(QLatin1String("sort"));
        if (!sort.isArray()) {
            errors << QStringLiteral("Automation job sort must be an array.");
            return false;
        }
        for (const QJsonValue &key : sort.toArray()) {
            if (!key.isObject()) {
                errors << QStringLiteral("Automation job sort must contain objects.");
                return false;
            }
            const QJsonObject o = key.toObject();
            if (text(o.value(QLatin1String("field"))).trimmed().isEmpty()) {
                errors << QStringLiteral("Automation job sort field is required.");
                return false;
            }
            // Lower-casing makes "DESC" as good as "desc", and a missing or non-string direction
            // counts as ascending.
            const QString direction = textOr(o.value(QLatin1String("direction")), QStringLiteral("asc")).toLower();
            if (direction != QLatin1String("asc") && direction != QLatin1String("desc")) {
                errors << QStringLiteral("Automation job sort direction must be asc or desc.");
                return false;
            }
        }
    }
    if (job.contains(QLatin1String("conditional"))) {
        const QJsonValue conditional = job.value(QLatin1String("conditional"));
        if (!conditional.isArray()) {
            errors << QStringLiteral("Automation job conditional must be an array.");
            return false;
        }
        for (const QJsonValue &ruleValue : conditional.toArray()) {
            if (!ruleValue.isObject()) {
                errors << QStringLiteral("Automation job conditional must contain objects.");
                return false;
            }
            const QJsonObject rule = ruleValue.toObject();
            // The when list may be left out or be empty. If it is there, its tests follow the same
            // rules as filters, with only the word in the messages differing.
            if (rule.contains(QLatin1String("when"))) {
                const QJsonValue when = rule.value(QLatin1String("when"));
                if (!when.isArray()) {
                    errors << QStringLiteral("Automation job conditional when must be an array.");
                    return false;
                }
                for (const QJsonValue &test : when.toArray()) {
                    if (!test.isObject()) {
                        errors << QStringLiteral("Automation job conditional when must contain objects.");
                        return false;
                    }
                    if (!validateAutomationJobComparison(test.toObject(), QStringLiteral("conditional"), errors))
                        return false;
                }
            }
            // A set that is missing or not an object turns into an empty object here, so the
            // single isEmpty test covers all three cases. Only the names in it are checked, the
            // values may be of any type.
            const QJsonObject set = rule.value(QLatin1String("set")).toObject();
            if (set.isEmpty()) {
                errors << QStringLiteral("Automation job conditional set must contain fields.");
                return false;
            }
            for (auto it = set.begin(); it != set.end(); ++it) {
                if (it.key().trimmed().isEmpty()) {
                    errors << QStringLiteral("Automation job conditional set fields must use non-empty names.");
                    return false;
                }
            }
        }
    }
    return true;
}

// Validates the form's field definitions together with the values entered for them. A job without
// an operatorForm passes; one that has it must define at least one field.
inline bool validateAutomationJobOperatorForm(const QJsonObject &job, QStringList &errors)
{
    using namespace contract_detail;
    if (!job.contains(QLatin1String("operatorForm")))
        return true;
    const QJsonValue formValue = job.value(QLatin1String("operatorForm"));
    if (!formValue.isObject()) {
        errors << QStringLiteral("Automation job operatorForm must be an object.");
        return false;
    }
    const QJsonObject form = formValue.toObject();
    if (form.contains(QLatin1String("values")) && !form.value(QLatin1String("values")).isObject()) {
        errors << QStringLiteral("Automation job operatorForm.values must be an object.");
        return false;
    }
    // Missing values become an empty object, so every field then starts out empty and can still be
    // filled from its default. Likewise a fields entry that is not an array becomes an empty one
    // and is refused just below.
    const QJsonObject values = form.value(QLatin1String("values")).toObject();
    const QJsonArray fields = form.value(QLatin1String("fields")).toArray();
    if (fields.isEmpty()) {
        errors << QStringLiteral("Automation job operatorForm.fields must contain fields.");
        return false;
    }
    QSet<QString> seen;
    for (const QJsonValue &fieldValue : fields) {
        if (!fieldValue.isObject()) {
            errors << QStringLiteral("Automation job operatorForm fields must be objects.");
            return false;
        }
        const QJsonObject field = fieldValue.toObject();
        const QString name = text(field.value(QLatin1String("name"))).trimmed();
        if (name.isEmpty()) {
            errors << QStringLiteral("Automation job operatorForm field name is required.");
            return false;
        }
        // Names are compared after trimming, so "lot" and " lot " are duplicates.
        // automationJobRuntimeFieldNames trims the same way, which keeps its list in step with the
        // fields accepted here.
        if (seen.contains(name)) {
            errors << QStringLiteral("Automation job operatorForm field '%1' is duplicated.").arg(name);
            return false;
        }
        seen.insert(name);

        // The entered value is looked up under the trimmed name. An empty entry is treated like a
        // missing one and takes the default, so all the tests that follow apply to the default as
        // well.
        QString value = automationJobStringValue(values.value(name));
        if (value.isEmpty() && field.contains(QLatin1String("default")))
            value = automationJobStringValue(field.value(QLatin1String("default")));

        // Blanks alone do not satisfy a required field, but the value itself is not trimmed: the
        // length, pattern and option tests below see it with its blanks.
        if (flag(field.value(QLatin1String("required"))) && value.trimmed().isEmpty()) {
            errors << QStringLiteral("Automation job operatorForm field '%1' is required.").arg(name);
            return false;
        }
        // Also applies to an empty value, so a minLength of 1 makes a field mandatory even without
        // required. Sizes count UTF-16 code units, so a character outside the basic plane counts
        // as two. A minLength that is not a whole number is read as 0 and restricts nothing.
        if (field.contains(QLatin1String("minLength"))
            && value.size() < wholeNumberOr(field.value(QLatin1String("minLength")), 0)) {
            errors << QStringLiteral("Automation job operatorForm field '%1' is shorter than minLength.").arg(name);
            return false;
        }
        if (field.contains(QLatin1String("maxLength"))
            && value.size() > wholeNumberOr(field.value(QLatin1String("maxLength")), 0)) {
            errors << QStringLiteral("Automation job operatorForm field '%1' is longer than maxLength.").arg(name);
            return false;
        }
        // An empty value is not held to the pattern, which lets an optional field stay blank.
        if (field.contains(QLatin1String("pattern")) && !value.isEmpty()) {
            const QString pattern = text(field.value(QLatin1String("pattern")));
            if (pattern.size() > kAutomationJobMaxPatternLength) {
                errors << QStringLiteral("Automation job regex pattern for field '%1' is too long.").arg(name);
                return false;
            }
            // The pattern is used unanchored: "[0-9]" accepts "a1", and a job that wants the whole
            // value to match must write ^ and $ itself.
            const QRegularExpression re(pattern);
            if (!re.isValid()) {
                errors << QStringLiteral("Automation job operatorForm field '%1' pattern is invalid.").arg(name);
                return false;
            }
            // A match that runs into the engine's limits reports no match.
            if (!re.match(value).hasMatch()) {
                errors << QStringLiteral("Automation job operatorForm field '%1' does not match pattern.").arg(name);
                return false;
            }
        }
        // A missing or empty options list leaves the value free, and an optional field may stay
        // blank even when there are options.
        const QJsonArray options = field.value(QLatin1String("options")).toArray();
        if (!options.isEmpty() && !value.isEmpty()) {
            bool found = false;
            for (const QJsonValue &option : options) {
                // Both sides follow the string-value rule, so the option 5 matches an entered "5"
                // as well as an entered 5.
                if (automationJobStringValue(option) == value) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                errors << QStringLiteral("Automation job operatorForm field '%1' value is not in options.").arg(name);
                return false;
            }
        }
    }
    return true;
}

// Returns true when the job is valid. On failure the reason is appended to result.errors and the
// metadata holds only what was stored before the checks. formatMessage is the caller's text for a
// wrong format, in which %1 is replaced by the format found.
inline bool validateAutomationJobContract(const QJsonObject &job, AutomationResult &result,
                                          const QString &formatMessage)
{
    using namespace contract_detail;
    const QString format = text(job.value(QLatin1String("format")));
    // Stored before the first check, so that a refused job can still be identified by its format
    // and schema version.
    result.metadata.insert(QStringLiteral("format"), format);
    result.metadata.insert(QStringLiteral("schemaVersion"), text(job.value(QLatin1String("schemaVersion"))));

    // Appends the message and returns false, which lets each check below leave in one statement.
    auto fail = [&result](const QString &message) {
        result.errors << message;
        return false;
    };

    // The message is copied because replace works in place and the parameter is const.
    if (format != QLatin1String("ORVO_AUTOMATION_JOB"))
        return fail(QString(formatMessage).replace(QLatin1String("%1"), format));
    const QString templ = text(job.value(QLatin1String("template")));
    if (templ.isEmpty())
        return fail(QStringLiteral("Automation job template is required."));
    const QString printer = automationJobPrinterName(job);
    if (printer.isEmpty())
        return fail(QStringLiteral("Automation job printer is required."));
    // With 0 as fallback, a missing, fractional, textual or out-of-range quantity ends in the same
    // error as a quantity of zero or less.
    const int quantity = wholeNumberOr(job.value(QLatin1String("quantity")), 0);
    if (quantity < 1)
        return fail(QStringLiteral("Automation job quantity must be greater than zero."));
    const QJsonArray data = job.value(QLatin1String("data")).toArray();
    if (data.isEmpty())
        return fail(QStringLiteral("Automation job data array is required."));
    const int recordCount = int(data.size());
    // Record numbers start at 1 and both ends are included. With 10 records and only recordFirst 4
    // given, the range is 4 to 10; with neither given it is 1 to 10. The three tests below
    // together guarantee 1 <= recordFirst <= recordLast <= recordCount.
    const int recordFirst = wholeNumberOr(job.value(QLatin1String("recordFirst")), 1);
    const int recordLast = wholeNumberOr(job.value(QLatin1String("recordLast")), recordCount);
    if (recordFirst < 1)
        return fail(QStringLiteral("Automation job recordFirst must be at least 1."));
    if (recordLast < recordFirst)
        return fail(QStringLiteral("Automation job recordLast must be greater than or equal to recordFirst."));
    if (recordLast > recordCount)
        return fail(QStringLiteral("Automation job recordLast exceeds data record count."));

    if (job.contains(QLatin1String("serial"))) {
        const QJsonValue serialValue = job.value(QLatin1String("serial"));
        if (!serialValue.isObject())
            return fail(QStringLiteral("Automation job serial must be an object."));
        const QJsonObject serial = serialValue.toObject();
        if (text(serial.value(QLatin1String("field"))).isEmpty())
            return fail(QStringLiteral("Automation job serial.field is required."));
        // A missing step counts as 1, so only an explicit zero, which would give every record the
        // same number, is refused.
        if (wholeNumberOr(serial.value(QLatin1String("step")), 1) == 0)
            return fail(QStringLiteral("Automation job serial.step cannot be zero."));
        const int padWidth = wholeNumberOr(serial.value(QLatin1String("padWidth")), 0);
        if (padWidth < 0)
            return fail(QStringLiteral("Automation job serial.padWidth cannot be negative."));
        if (padWidth > kMaxSerialPadWidth)
            return fail(QStringLiteral("Automation job serial.padWidth cannot exceed %1.").arg(kMaxSerialPadWidth));
        // Every record's number, index × step + start, is a 32-bit value.
        const qint64 start = wholeNumberOr(serial.value(QLatin1String("start")), 1);
        const qint64 step = wholeNumberOr(serial.value(QLatin1String("step")), 1);
        // The numbers run in equal steps away from start, which is itself an int, so testing the
        // last one covers all of them. For start 1, step 5 and 3 records they are 1, 6 and 11. The
        // product is formed in 64 bits because two int factors can exceed 32 bits. All records of
        // data count here, not only those from recordFirst to recordLast.
        const qint64 lastNumber = start + qint64(recordCount - 1) * step;
        if (lastNumber < std::numeric_limits<qint32>::min() || lastNumber > std::numeric_limits<qint32>::max())
            return fail(QStringLiteral("Automation job serial numbers exceed the 32-bit range."));
    }
    if (job.contains(QLatin1String("calculated"))) {
        const QJsonValue calculatedValue = job.value(QLatin1String("calculated"));
        if (!calculatedValue.isObject())
            return fail(QStringLiteral("Automation job calculated must be an object."));
        const QJsonObject calculated = calculatedValue.toObject();
        if (calculated.isEmpty())
            return fail(QStringLiteral("Automation job calculated must contain fields."));
        // Each template must be a JSON string, though it may be empty; a number or null is refused
        // rather than converted.
        for (auto it = calculated.begin(); it != calculated.end(); ++it) {
            if (it.key().trimmed().isEmpty() || !it.value().isString())
                return fail(QStringLiteral("Automation job calculated fields must use non-empty string templates."));
        }
    }
    // The key is optional, but once present it has to hold a usable name: a non-string value reads
    // as empty and fails like a blank one.
    if (job.contains(QLatin1String("quantityField"))
        && text(job.value(QLatin1String("quantityField"))).trimmed().isEmpty())
        return fail(QStringLiteral("Automation job quantityField must be a non-empty field name."));

    // Both helpers append their own message to result.errors, so a plain false is enough here.
    if (!validateAutomationJobOperatorForm(job, result.errors))
        return false;
    if (!validateAutomationJobDataRules(job, result.errors))
        return false;

    // The form has passed its check by now, so its names are non-empty and distinct and the length
    // of this list equals the number of fields defined.
    const QStringList runtimeFields = automationJobRuntimeFieldNames(job);
    // The rip object is optional and not checked: if it is missing or of another type, whiteMode
    // and screening are stored as empty texts.
    const QJsonObject rip = job.value(QLatin1String("rip")).toObject();
    auto &m = result.metadata;
    m.insert(QStringLiteral("automationJobId"), text(job.value(QLatin1String("jobId"))));
    m.insert(QStringLiteral("template"), templ);
    m.insert(QStringLiteral("printer"), printer);
    m.insert(QStringLiteral("quantity"), quantity);
    m.insert(QStringLiteral("recordCount"), recordCount);
    m.insert(QStringLiteral("recordFirst"), recordFirst);
    m.insert(QStringLiteral("recordLast"), recordLast);
    // An absent list converts to an empty array and is counted as 0.
    m.insert(QStringLiteral("filterCount"), int(job.value(QLatin1String("filters")).toArray().size()));
    m.insert(QStringLiteral("sortFieldCount"), int(job.value(QLatin1String("sort")).toArray().size()));
    m.insert(QStringLiteral("conditionalRuleCount"), int(job.value(QLatin1String("conditional")).toArray().size()));
    m.insert(QStringLiteral("operatorFormFieldCount"), int(runtimeFields.size()));
    m.insert(QStringLiteral("runtimeVariableFields"), runtimeFields);
    m.insert(QStringLiteral("whiteMode"), text(rip.value(QLatin1String("whiteMode"))));
    m.insert(QStringLiteral("screening"), text(rip.value(QLatin1String("screening"))));
    // The default route is used only when outputRoute is missing or not a string; an empty string
    // is passed on as it is.
    m.insert(QStringLiteral("outputRoute"), textOr(job.value(QLatin1String("outputRoute")), QStringLiteral("orvo-rip")));
    return true;
}

} // namespace orvo::plugins
