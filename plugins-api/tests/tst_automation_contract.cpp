/*
 * Checks which automation jobs the contract validator accepts, the exact message it gives for the
 * refusals listed, and the metadata it leaves behind. Most cases start from one small valid job
 * and overlay a few top-level keys, so a refusal can be traced to the overlay alone. Table slots
 * hand their rows to the test slot with the same stem, which runs the validator once per row on a
 * fresh result. The operator form has its own table because its validator can be called directly
 * with a plain error list, and the remaining slots cover the helpers that read names and values
 * out of a job.
 */
#include "plugins-api/AutomationJobContract.h"
#include "tests/support/TestMain.h"

#include <QJsonDocument>

using namespace orvo::plugins;

namespace {

// JSON fixtures are written with single quotes to keep them readable.
QByteArray J(const char *text)
{
    // Every single quote is replaced, so a fixture cannot hold an apostrophe inside a value.
    return QByteArray(text).replace('\'', '"');
}

// Text that does not parse, or whose top level is not an object, silently gives an empty object. A
// typo in an overlay therefore leaves the valid job unchanged instead of stopping the test.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The two data records and the quantity of 2 are relied on elsewhere: the "last exceeds" row uses
// recordLast 3 because it is one past the end. Changing this job means checking the expected
// values in the tables again.
QJsonObject validJob()
{
    return parse(J("{'format':'ORVO_AUTOMATION_JOB','schemaVersion':'1.0','jobId':'J1',"
                     "'template':'a.orvo','printer':'P','quantity':2,'data':[{'a':'1'},{'a':'2'}]}"));
}

// Works on the top level only: a key in extraJson replaces the whole value in the job, and nested
// objects are not merged. A JSON null is stored as a null value and does not remove the key. The
// job is taken by value, so the caller's object stays as it was.
QJsonObject with(QJsonObject job, const QByteArray &extraJson)
{
    const QJsonObject extra = parse(extraJson);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        job.insert(it.key(), it.value());
    return job;
}

// The caller supplies the wording for a wrong format, and %1 receives the format found in the job,
// with its case kept, or nothing when that value is null.
const QString kFormatMessage = QStringLiteral("Unsupported CLI automation job format '%1'.");

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
// named without that suffix, so the two must be renamed together, and column names must match the
// QFETCH names.
class TestAutomationContract : public QObject
{
    Q_OBJECT

private slots:
    void validJobSummary()
    {
        AutomationResult result;
        QVERIFY(validateAutomationJobContract(validJob(), result, kFormatMessage));
        QVERIFY(result.errors.isEmpty());
        // Passing validation does not mark the job as done: the success flag must still be false
        // afterwards.
        QVERIFY(!result.success);
        const auto &m = result.metadata;
        // The count guards the keys that are expected to be empty. Reading a missing key also
        // gives an empty string or list, so the comparisons below could not tell that such a key
        // was gone.
        QCOMPARE(m.size(), 17);
        QCOMPARE(m.value("automationJobId").toString(), QString("J1"));
        QCOMPARE(m.value("quantity").toInt(), 2);
        QCOMPARE(m.value("recordCount").toInt(), 2);
        // The job names no record range, so it falls back to the whole data array. Records count
        // from 1, which makes two records the range 1 to 2.
        QCOMPARE(m.value("recordFirst").toInt(), 1);
        QCOMPARE(m.value("recordLast").toInt(), 2);
        QCOMPARE(m.value("outputRoute").toString(), QString("orvo-rip"));
        QCOMPARE(m.value("whiteMode").toString(), QString());
        QCOMPARE(m.value("runtimeVariableFields").toStringList(), QStringList());
        QCOMPARE(m.value("schemaVersion").toString(), QString("1.0"));
    }

    // Each row overlays one fault, or several where the order of checks matters, and gives the
    // single message expected. The fixture must be a real QByteArray, since Qt Test stores a plain
    // string literal as QString, which would not fit the column type.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("message");
        QTest::newRow("no format") << (J("{'format':null}"))
                                   << "Unsupported CLI automation job format ''.";
        QTest::newRow("lower format") << (J("{'format':'orvo_automation_job'}"))
                                      << "Unsupported CLI automation job format 'orvo_automation_job'.";
        QTest::newRow("template") << (J("{'template':''}")) << "Automation job template is required.";
        // A numeric id is not turned into text, so this printer object yields no name and counts
        // as missing.
        QTest::newRow("printer numeric id") << (J("{'printer':{'id':5}}"))
                                            << "Automation job printer is required.";
        QTest::newRow("quantity string") << (J("{'quantity':'5'}"))
                                         << "Automation job quantity must be greater than zero.";
        // 2.5 is above zero but not whole, and it gets the same message as a quantity that is too
        // small. The value 5.0 passes in the other table because it is whole.
        QTest::newRow("quantity fraction") << (J("{'quantity':2.5}"))
                                           << "Automation job quantity must be greater than zero.";
        QTest::newRow("data empty") << (J("{'data':[]}")) << "Automation job data array is required.";
        // The range is wrong at both ends, as 9 also exceeds the two records. Only recordFirst is
        // reported, which fixes the order of the checks.
        QTest::newRow("recordFirst 0") << (J("{'recordFirst':0,'recordLast':9}"))
                                       << "Automation job recordFirst must be at least 1.";
        QTest::newRow("last below first") << (J("{'recordFirst':3,'recordLast':2}"))
                                          << "Automation job recordLast must be greater than or equal to recordFirst.";
        QTest::newRow("last exceeds") << (J("{'recordLast':3}"))
                                      << "Automation job recordLast exceeds data record count.";
        QTest::newRow("serial null") << (J("{'serial':null}")) << "Automation job serial must be an object.";
        QTest::newRow("serial field") << (J("{'serial':{'step':1}}")) << "Automation job serial.field is required.";
        QTest::newRow("serial step") << (J("{'serial':{'field':'s','step':0}}"))
                                     << "Automation job serial.step cannot be zero.";
        QTest::newRow("serial pad") << (J("{'serial':{'field':'s','padWidth':-1}}"))
                                    << "Automation job serial.padWidth cannot be negative.";
        // 64 is the widest padding allowed, so 65 is the first value refused.
        QTest::newRow("serial pad too wide") << (J("{'serial':{'field':'s','padWidth':65}}"))
                                             << "Automation job serial.padWidth cannot exceed 64.";
        // The start is already the largest signed 32-bit number, so one step of 1 gives
        // 2147483648, which no longer fits.
        QTest::newRow("serial past 32 bits") << (J("{'serial':{'field':'s','start':2147483647,'step':1}}"))
                                             << "Automation job serial numbers exceed the 32-bit range.";
        QTest::newRow("calculated empty") << (J("{'calculated':{}}"))
                                          << "Automation job calculated must contain fields.";
        QTest::newRow("calculated number") << (J("{'calculated':{'a':5}}"))
                                           << "Automation job calculated fields must use non-empty string templates.";
        QTest::newRow("calculated space key") << (J("{'calculated':{' ':'x'}}"))
                                              << "Automation job calculated fields must use non-empty string templates.";
        QTest::newRow("quantityField blank") << (J("{'quantityField':'  '}"))
                                             << "Automation job quantityField must be a non-empty field name.";
        // Both parts are faulty, and the operator form must be reported before the filters.
        QTest::newRow("form before rules")
            << (J("{'operatorForm':{},'filters':{}}"))
            << "Automation job operatorForm.fields must contain fields.";
        // Filters are checked before sort, so the bad sort value 5 goes unmentioned.
        QTest::newRow("filters object") << (J("{'filters':{},'sort':5}"))
                                        << "Automation job filters must be an array.";
        // The blank field is reported ahead of the unsupported op in the same filter.
        QTest::newRow("filter field first") << (J("{'filters':[{'field':'  ','op':'bad'}]}"))
                                            << "Automation job filter field is required.";
        QTest::newRow("filter op case") << (J("{'filters':[{'field':'a','op':'startswith','value':1}]}"))
                                        << "Automation job filter op 'startswith' is not supported.";
        // Without an op the filter still needs a value. The message shows 'sku', so the field name
        // is trimmed before use.
        QTest::newRow("filter value default op") << (J("{'filters':[{'field':' sku '}]}"))
                                                 << "Automation job filter 'sku' value is required.";
        QTest::newRow("filter regex") << (J("{'filters':[{'field':'a','op':'regex','value':'('}]}"))
                                      << "Automation job filter 'a' regex is invalid.";
        QTest::newRow("sort direction") << (J("{'sort':[{'field':'a','direction':'down'}]}"))
                                        << "Automation job sort direction must be asc or desc.";
        // Spaces around a direction are not trimmed, although its case is ignored, as the "sort
        // Desc" row shows.
        QTest::newRow("sort leading space") << (J("{'sort':[{'field':'a','direction':' asc'}]}"))
                                            << "Automation job sort direction must be asc or desc.";
        QTest::newRow("when object") << (J("{'conditional':[{'when':{},'set':{'a':1}}]}"))
                                     << "Automation job conditional when must be an array.";
        QTest::newRow("conditional op") << (J("{'conditional':[{'when':[{'field':'a','op':'x'}],'set':{'a':1}}]}"))
                                        << "Automation job conditional op 'x' is not supported.";
        // The missing when is no fault in itself, so the message concerns the empty set.
        QTest::newRow("set empty") << (J("{'conditional':[{'set':{}}]}"))
                                   << "Automation job conditional set must contain fields.";
        QTest::newRow("set blank key") << (J("{'conditional':[{'set':{' ':1}}]}"))
                                       << "Automation job conditional set fields must use non-empty names.";
    }

    // Expects exactly one new message per refusal, added after whatever the list already held.
    void refusals()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, message);
        AutomationResult result;
        // An entry from before the call shows that the validator appends to the list and does not
        // clear it.
        result.errors << "earlier";
        QVERIFY(!validateAutomationJobContract(with(validJob(), extra), result, kFormatMessage));
        QCOMPARE(result.errors, (QStringList{"earlier", message}));
        // The format and version are recorded even for a refused job, so the caller can still
        // report them. The rest of the summary, such as template, must be absent.
        QVERIFY(result.metadata.contains("format"));
        QVERIFY(result.metadata.contains("schemaVersion"));
        QVERIFY(!result.metadata.contains("template"));
    }

    // Inputs close to a refusal that must still be accepted. Tightening a check in the validator
    // is likely to break one of these first.
    void passes_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::newRow("quantity 5.0") << (J("{'quantity':5.0}"));
        // A step given as text is not read as the number 0, so the zero-step refusal does not
        // apply.
        QTest::newRow("serial string step") << (J("{'serial':{'field':'s','step':'0'}}"));
        QTest::newRow("calculated empty template") << (J("{'calculated':{'a':''}}"));
        QTest::newRow("empty arrays") << (J("{'filters':[],'sort':[],'conditional':[]}"));
        // This op tests the field alone, so it is exempt from the rule that a filter needs a
        // value.
        QTest::newRow("empty op no value") << (J("{'filters':[{'field':'a','op':'empty'}]}"));
        QTest::newRow("regex number") << (J("{'filters':[{'field':'a','op':'regex','value':5}]}"));
        QTest::newRow("sort Desc") << (J("{'sort':[{'field':'a','direction':'Desc'},{'field':'b'}]}"));
        // A rule may leave out when, and null is an acceptable value to set.
        QTest::newRow("rule without when") << (J("{'conditional':[{'set':{'a':null}}]}"));
        // Printer and template are not trimmed before the check, so spaces alone count as given. A
        // quantityField of spaces is refused.
        QTest::newRow("printer one space") << (J("{'printer':' '}"));
        QTest::newRow("template spaces") << (J("{'template':'  '}"));
    }

    void passes()
    {
        QFETCH(QByteArray, extra);
        AutomationResult result;
        // Joins the errors into the failure output, as a bare QVERIFY would not show why the job
        // was refused.
        QVERIFY2(validateAutomationJobContract(with(validJob(), extra), result, kFormatMessage),
                 qPrintable(result.errors.join('|')));
    }

    // The model comes first, an empty model falls back to the id, and a printer that is neither
    // text nor object gives an empty name.
    void printerName()
    {
        QCOMPARE(automationJobPrinterName(parse(J("{'printer':{'model':'','id':'P1'}}"))), QString("P1"));
        QCOMPARE(automationJobPrinterName(parse(J("{'printer':{'model':'M','id':'P1'}}"))), QString("M"));
        QCOMPARE(automationJobPrinterName(parse(J("{'printer':5}"))), QString());
    }

    void stringValue()
    {
        QCOMPARE(automationJobStringValue(QJsonValue(3)), QString("3"));
        QCOMPARE(automationJobStringValue(QJsonValue(2.5)), QString("2.5"));
        // Numbers keep six significant digits, so 1234567 is rounded and shown with an exponent.
        // Long numeric codes must be sent as JSON strings to survive unchanged.
        QCOMPARE(automationJobStringValue(QJsonValue(1234567)), QString("1.23457e+06"));
        QCOMPARE(automationJobStringValue(QJsonValue(0.00001)), QString("1e-05"));
        QCOMPARE(automationJobStringValue(QJsonValue(true)), QString("true"));
        // isNull is stricter than isEmpty: a missing value must give a null string, not merely an
        // empty one.
        QVERIFY(automationJobStringValue(QJsonValue()).isNull());
    }

    // Reads one form in two ways. The name list trims, drops blanks and non-objects, and folds ' A
    // ' into 'A', while the validator refuses that same form because of the repeated name.
    void runtimeFieldNames()
    {
        const QJsonObject job = with(validJob(), J("{'operatorForm':{'fields':[{'name':'A'},{'name':' A '},{'name':''},5,{'name':'B'}]}}"));
        QCOMPARE(automationJobRuntimeFieldNames(job), (QStringList{"A", "B"}));
        QStringList errors;
        QVERIFY(!validateAutomationJobOperatorForm(job, errors));
        QCOMPARE(errors, QStringList{"Automation job operatorForm field 'A' is duplicated."});
    }

    // Each row is a whole operatorForm value, not an overlay on the job.
    void operatorForm_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QString>("message"); // empty: passes
        // The empty fields array would be refused too, so this fixes that values is checked first.
        QTest::newRow("values array") << (J("{'values':[],'fields':[]}"))
                                      << "Automation job operatorForm.values must be an object.";
        QTest::newRow("form null") << QByteArray("null") << "Automation job operatorForm must be an object.";
        // Field names are compared with case, so these are two fields and not a duplicate.
        QTest::newRow("lot and LOT") << (J("{'fields':[{'name':'lot'},{'name':'LOT'}]}")) << QString();
        QTest::newRow("required spaces") << (J("{'fields':[{'name':'a','required':true}],'values':{'a':'   '}}"))
                                         << "Automation job operatorForm field 'a' is required.";
        // The default stands in for an empty value before the required check, so 'X' satisfies it.
        QTest::newRow("required default") << (J("{'fields':[{'name':'a','required':true,'default':'X'}],'values':{'a':''}}"))
                                          << QString();
        // Spaces are not empty, so the default is not used, yet they do not satisfy a required
        // field either.
        QTest::newRow("required spaces no default")
            << (J("{'fields':[{'name':'a','required':true,'default':'X'}],'values':{'a':'   '}}"))
            << "Automation job operatorForm field 'a' is required.";
        // Length limits apply to optional fields too: an empty value has length 0, which is below
        // 2.
        QTest::newRow("minLength empty") << (J("{'fields':[{'name':'a','minLength':2}]}"))
                                         << "Automation job operatorForm field 'a' is shorter than minLength.";
        QTest::newRow("maxLength") << (J("{'fields':[{'name':'a','maxLength':3}],'values':{'a':'abcd'}}"))
                                   << "Automation job operatorForm field 'a' is longer than maxLength.";
        // The text '9' is not read as nine, so even a value of one character is too long.
        QTest::newRow("maxLength string") << (J("{'fields':[{'name':'a','maxLength':'9'}],'values':{'a':'x'}}"))
                                          << "Automation job operatorForm field 'a' is longer than maxLength.";
        // A negative limit is compared as it stands. Length 0 is above -1, so even an empty value
        // is refused, while the same number as minLength refuses nothing.
        QTest::newRow("maxLength -1") << (J("{'fields':[{'name':'a','maxLength':-1}]}"))
                                      << "Automation job operatorForm field 'a' is longer than maxLength.";
        QTest::newRow("minLength -1") << (J("{'fields':[{'name':'a','minLength':-1}]}")) << QString();
        QTest::newRow("anchored") << (J("{'fields':[{'name':'a','pattern':'^[0-9]+$'}],'values':{'a':'12a'}}"))
                                  << "Automation job operatorForm field 'a' does not match pattern.";
        // A pattern only has to match somewhere in the value, and '12' inside '12a' is enough. A
        // form that needs a full match must carry its own anchors, as in the row above.
        QTest::newRow("unanchored") << (J("{'fields':[{'name':'a','pattern':'[0-9]+'}],'values':{'a':'12a'}}"))
                                    << QString();
        QTest::newRow("bad pattern") << (J("{'fields':[{'name':'a','pattern':'('}],'values':{'a':'x'}}"))
                                     << "Automation job operatorForm field 'a' pattern is invalid.";
        // The pattern is not compiled for an empty value, so its broken syntax goes unreported.
        QTest::newRow("bad pattern empty value") << (J("{'fields':[{'name':'a','pattern':'('}]}")) << QString();
        QTest::newRow("options case") << (J("{'fields':[{'name':'a','options':['A','B']}],'values':{'a':'a'}}"))
                                      << "Automation job operatorForm field 'a' value is not in options.";
        // Options and value are compared as text, which lets numbers and booleans match.
        QTest::newRow("options numbers") << (J("{'fields':[{'name':'a','options':[1,2]}],'values':{'a':1}}"))
                                         << QString();
        QTest::newRow("options bool") << (J("{'fields':[{'name':'a','options':['true']}],'values':{'a':true}}"))
                                      << QString();
    }

    void operatorForm()
    {
        QFETCH(QByteArray, form);
        QFETCH(QString, message);
        QJsonObject job = validJob();
        // The form is wrapped in an array because parse() returns only objects and would turn the
        // null row into an empty object.
        job.insert("operatorForm", QJsonDocument::fromJson("[" + form + "]").array().at(0));
        QStringList errors;
        QCOMPARE(validateAutomationJobOperatorForm(job, errors), message.isEmpty());
        QCOMPARE(errors, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Patterns may have at most 1000 characters, in filters and in form fields alike.
    void longPatternsAreRefused()
    {
        const QString longPattern(1001, QLatin1Char('a'));
        QJsonObject job = validJob();
        job.insert("filters", QJsonArray{QJsonObject{{"field", "sku"}, {"op", "regex"}, {"value", longPattern}}});
        AutomationResult result;
        QVERIFY(!validateAutomationJobContract(job, result, kFormatMessage));
        QCOMPARE(result.errors, QStringList{"Automation job regex pattern for field 'sku' is too long."});

        job = validJob();
        // The value must not be empty, or the pattern would be skipped and its length never
        // checked.
        job.insert("operatorForm", QJsonObject{{"fields", QJsonArray{QJsonObject{{"name", "lot"}, {"pattern", longPattern}}}},
                                               {"values", QJsonObject{{"lot", "a"}}}});
        QStringList errors;
        QVERIFY(!validateAutomationJobOperatorForm(job, errors));
        QCOMPARE(errors, QStringList{"Automation job regex pattern for field 'lot' is too long."});

        // Exactly 1000 characters pass. The value repeats the pattern so that it matches, leaving
        // the length as the only thing that could fail.
        job.insert("operatorForm", QJsonObject{{"fields", QJsonArray{QJsonObject{{"name", "lot"},
                                                                                 {"pattern", QString(1000, 'a')}}}},
                                               {"values", QJsonObject{{"lot", QString(1000, 'a')}}}});
        errors.clear();
        QVERIFY(validateAutomationJobOperatorForm(job, errors));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the class.
ORVO_TEST_MAIN(TestAutomationContract)
#include "tst_automation_contract.moc"
