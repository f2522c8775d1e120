// Automation jobs through the batch renderer: loading checks, record
// preparation as the preview shows it, rendering and spooling.

#include "batch/tests/BatchTestSupport.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace orvo::test;

namespace {

QJsonObject baseJob()
{
    return QJsonDocument::fromJson(J("{'format':'ORVO_AUTOMATION_JOB','template':'t.orvo','quantity':1,"
                                     "'data':[{'a':1},{'a':2}]}"))
        .object();
}

// The base job with the members of `overrides`; a member whose value is the
// string "<remove>" is removed.
QByteArray jobWith(const QByteArray &overrides)
{
    QJsonObject job = baseJob();
    const QJsonObject changes = QJsonDocument::fromJson(J(overrides.constData())).object();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value() == QJsonValue("<remove>"))
            job.remove(it.key());
        else
            job.insert(it.key(), it.value());
    }
    return QJsonDocument(job).toJson(QJsonDocument::Compact);
}

QStringList fieldTexts(const QJsonArray &records, const QString &field)
{
    QStringList texts;
    for (const QJsonValue &record : records) {
        const QJsonValue v = record.toObject().value(field);
        texts << (v.isDouble() ? QString::number(v.toDouble(), 'g', 15) : v.isBool() ? (v.toBool() ? "true" : "false")
                                                                                    : v.toString());
    }
    return texts;
}

} // namespace

class TestBatchAutomation : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString path(const QString &name) const { return mDir.filePath(name); }

    BatchRun preview(const QByteArray &job, const QStringList &extra = {})
    {
        writeFile(path("job.json"), job);
        return runBatch(QStringList{"--automation-job", path("job.json"), "--automation-preview"} + extra, mDir.path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(writeFile(path("fields.csv"), "name,sku\nsample,0\n"));
        ProjectSpec merged;
        merged.text = "${name} ${sku}";
        merged.mergeType = "Text/Comma/Line1Keys";
        merged.mergeFile = path("fields.csv");
        QVERIFY(writeProject(path("merged.orvo"), merged));

        ProjectSpec plain;
        plain.text = "Hello ${name} ${n}";
        plain.variables.insert("name", "nobody");
        QVERIFY(writeProject(path("plain.orvo"), plain));

        QVERIFY(writeFile(path("gone.csv"), "name\nx\n"));
        ProjectSpec gone = merged;
        gone.mergeFile = path("gone.csv");
        QVERIFY(writeProject(path("gonesource.orvo"), gone));
        QFile::remove(path("gone.csv"));

        QVERIFY(writeFile(path("empty.csv"), "name\nx\n"));
        ProjectSpec empty = merged;
        empty.mergeFile = path("empty.csv");
        QVERIFY(writeProject(path("emptysource.orvo"), empty));
        QVERIFY(writeFile(path("empty.csv"), ""));
    }

    void loaderChecks_data()
    {
        QTest::addColumn<QByteArray>("job");
        QTest::addColumn<QString>("message");

        QTest::newRow("not JSON") << QByteArray("not json") << "automation job JSON is invalid.";
        QTest::newRow("empty file") << QByteArray("") << "automation job JSON is invalid.";
        QTest::newRow("array") << QByteArray("[]") << "automation job JSON is invalid.";
        QTest::newRow("no format") << jobWith("{'format':'<remove>'}") << "unsupported automation job format ''.";
        QTest::newRow("format case") << jobWith("{'format':'orvo_automation_job'}")
                                     << "unsupported automation job format 'orvo_automation_job'.";
        QTest::newRow("no template") << jobWith("{'template':'<remove>'}") << "automation job template is required.";
        QTest::newRow("template not text") << jobWith("{'template':5}") << "automation job template is required.";
        QTest::newRow("quantity string") << jobWith("{'quantity':'2'}") << "automation job quantity must be greater than zero.";
        QTest::newRow("quantity 0") << jobWith("{'quantity':0}") << "automation job quantity must be greater than zero.";
        QTest::newRow("quantity -1") << jobWith("{'quantity':-1}") << "automation job quantity must be greater than zero.";
        QTest::newRow("quantity 2.5") << jobWith("{'quantity':2.5}") << "automation job quantity must be greater than zero.";
        QTest::newRow("data empty") << jobWith("{'data':[]}") << "automation job data array is required.";
        QTest::newRow("data object") << jobWith("{'data':{'a':1}}") << "automation job data array is required.";
        QTest::newRow("first above default last") << jobWith("{'recordFirst':3}")
                                                  << "automation job recordLast must be greater than or equal to recordFirst.";
        QTest::newRow("last beyond data") << jobWith("{'recordLast':5}") << "automation job recordLast exceeds data record count.";
        QTest::newRow("first 0") << jobWith("{'recordFirst':0}") << "automation job recordFirst must be at least 1.";
        QTest::newRow("serial null") << jobWith("{'serial':null}") << "automation job serial must be an object.";
        QTest::newRow("serial empty") << jobWith("{'serial':{}}") << "automation job serial.field is required.";
        QTest::newRow("serial step 0") << jobWith("{'serial':{'field':'s','step':0}}") << "automation job serial.step cannot be zero.";
        QTest::newRow("serial pad") << jobWith("{'serial':{'field':'s','padWidth':-1}}")
                                    << "automation job serial.padWidth cannot be negative.";
        QTest::newRow("calculated number") << jobWith("{'calculated':5}") << "automation job calculated must be an object.";
        QTest::newRow("calculated empty") << jobWith("{'calculated':{}}") << "automation job calculated must contain fields.";
        QTest::newRow("calculated value") << jobWith("{'calculated':{'x':5}}")
                                          << "automation job calculated fields must use non-empty string templates.";
        QTest::newRow("calculated name") << jobWith("{'calculated':{' ':'a'}}")
                                         << "automation job calculated fields must use non-empty string templates.";
        QTest::newRow("quantityField number") << jobWith("{'quantityField':5}")
                                              << "automation job quantityField must be a non-empty field name.";
        QTest::newRow("quantityField blank") << jobWith("{'quantityField':'  '}")
                                             << "automation job quantityField must be a non-empty field name.";
        QTest::newRow("form null") << jobWith("{'operatorForm':null}") << "automation job operatorForm must be an object.";
        QTest::newRow("form no fields") << jobWith("{'operatorForm':{}}") << "automation job operatorForm.fields must contain fields.";
        QTest::newRow("form fields before values") << jobWith("{'operatorForm':{'fields':[],'values':[]}}")
                                                   << "automation job operatorForm.fields must contain fields.";
        QTest::newRow("form values array") << jobWith("{'operatorForm':{'fields':[{'name':'a'}],'values':[]}}")
                                           << "automation job operatorForm.values must be an object.";
        QTest::newRow("form field not object") << jobWith("{'operatorForm':{'fields':[5]}}")
                                               << "automation job operatorForm fields must be objects.";
        QTest::newRow("form field no name") << jobWith("{'operatorForm':{'fields':[{'name':' '}]}}")
                                            << "automation job operatorForm field name is required.";
        QTest::newRow("form duplicate") << jobWith("{'operatorForm':{'fields':[{'name':'a'},{'name':' a '}]}}")
                                        << "automation job operatorForm field 'a' is duplicated.";
        QTest::newRow("form required") << jobWith("{'operatorForm':{'fields':[{'name':'a','required':true}],'values':{'a':'  '}}}")
                                       << "automation job operatorForm field 'a' is required.";
        QTest::newRow("form min") << jobWith("{'operatorForm':{'fields':[{'name':'a','minLength':3}],'values':{'a':'ab'}}}")
                                  << "automation job operatorForm field 'a' is shorter than minLength.";
        QTest::newRow("form max string") << jobWith("{'operatorForm':{'fields':[{'name':'a','maxLength':'9'}],'values':{'a':'x'}}}")
                                         << "automation job operatorForm field 'a' is longer than maxLength.";
        QTest::newRow("form pattern invalid") << jobWith("{'operatorForm':{'fields':[{'name':'a','pattern':'('}],'values':{'a':'x'}}}")
                                              << "automation job operatorForm field 'a' pattern is invalid.";
        QTest::newRow("form pattern") << jobWith("{'operatorForm':{'fields':[{'name':'a','pattern':'[0-9]'}],'values':{'a':'ab'}}}")
                                      << "automation job operatorForm field 'a' does not match pattern.";
        QTest::newRow("form default checked") << jobWith("{'operatorForm':{'fields':[{'name':'a','default':'xyz','maxLength':2}],'values':{'a':''}}}")
                                              << "automation job operatorForm field 'a' is longer than maxLength.";
        QTest::newRow("form options") << jobWith("{'operatorForm':{'fields':[{'name':'a','options':[5]}],'values':{'a':'5.0'}}}")
                                      << "automation job operatorForm field 'a' value is not in options.";
        QTest::newRow("form before filters") << jobWith("{'operatorForm':null,'filters':5}")
                                             << "automation job operatorForm must be an object.";
        QTest::newRow("filters object") << jobWith("{'filters':{}}") << "automation job filters must be an array.";
        QTest::newRow("filters number") << jobWith("{'filters':[5]}") << "automation job filters must contain objects.";
        QTest::newRow("filter field") << jobWith("{'filters':[{'value':1}]}") << "automation job filter field is required.";
        QTest::newRow("filter op") << jobWith("{'filters':[{'field':'a','op':'Equals','value':1}]}")
                                   << "automation job filter op 'Equals' is not supported.";
        QTest::newRow("filter value") << jobWith("{'filters':[{'field':' a '}]}") << "automation job filter 'a' value is required.";
        QTest::newRow("filter regex") << jobWith("{'filters':[{'field':'a','op':'regex','value':'('}]}")
                                      << "automation job filter 'a' regex is invalid.";
        QTest::newRow("filter regex too long") << jobWith("{'filters':[{'field':'a','op':'regex','value':'" + QByteArray(1001, 'a') + "'}]}")
                                               << "automation job regex pattern for field 'a' is too long.";
        QTest::newRow("filter null value passes the loader") << jobWith("{'filters':[{'field':'a','value':null}]}")
                                                             << "automation job filters matched no data records.";
        QTest::newRow("sort object") << jobWith("{'sort':{}}") << "automation job sort must be an array.";
        QTest::newRow("sort number") << jobWith("{'sort':[5]}") << "automation job sort must contain objects.";
        QTest::newRow("sort field") << jobWith("{'sort':[{'field':' '}]}") << "automation job sort field is required.";
        QTest::newRow("sort direction") << jobWith("{'sort':[{'field':'a','direction':' asc'}]}")
                                        << "automation job sort direction must be asc or desc.";
        QTest::newRow("conditional object") << jobWith("{'conditional':{}}") << "automation job conditional must be an array.";
        QTest::newRow("conditional number") << jobWith("{'conditional':[5]}") << "automation job conditional must contain objects.";
        QTest::newRow("when object") << jobWith("{'conditional':[{'when':{},'set':{'x':'1'}}]}")
                                     << "automation job conditional when must be an array.";
        QTest::newRow("when number") << jobWith("{'conditional':[{'when':[5],'set':{'x':'1'}}]}")
                                     << "automation job conditional when must contain objects.";
        QTest::newRow("when op") << jobWith("{'conditional':[{'when':[{'field':'a','op':'x','value':1}],'set':{'x':'1'}}]}")
                                 << "automation job conditional op 'x' is not supported.";
        QTest::newRow("when value") << jobWith("{'conditional':[{'when':[{'field':'a'}],'set':{'x':'1'}}]}")
                                    << "automation job conditional 'a' value is required.";
        QTest::newRow("no set") << jobWith("{'conditional':[{'when':[]}]}") << "automation job conditional set must contain fields.";
        QTest::newRow("set name") << jobWith("{'conditional':[{'set':{' ':'1'}}]}")
                                  << "automation job conditional set fields must use non-empty names.";
        QTest::newRow("range after filters, last") << jobWith("{'filters':[{'field':'a','value':1}],'recordLast':2}")
                                                   << "automation job recordLast exceeds filtered data record count.";
        QTest::newRow("range after filters, first")
            << jobWith("{'filters':[{'field':'a','value':1}],'recordFirst':2,'recordLast':'x'}")
            << "automation job recordFirst exceeds filtered data record count.";
        QTest::newRow("quantity field") << jobWith("{'quantityField':'a','data':[{'a':2},{'a':0}]}")
                                        << "automation job quantityField 'a' must contain positive integers.";
        QTest::newRow("quantity field huge") << jobWith("{'quantityField':'a','data':[{'a':'2000000'}]}")
                                             << "automation job quantityField 'a' gives more than 1000000 records.";
    }

    // The first failing check decides; the limit is looked at only afterwards.
    void loaderChecks()
    {
        QFETCH(QByteArray, job);
        QFETCH(QString, message);
        const BatchRun run = preview(job, {"--automation-preview-limit", "-1"});
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), QString("Error: \"%1\"").arg(message));
        QVERIFY(run.out.isEmpty());
    }

    void unreadableJob_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("missing") << path("missing.json");
        QTest::newRow("folder") << mDir.path();
        QTest::newRow("empty path") << QString();
    }

    void unreadableJob()
    {
        QFETCH(QString, job);
        const BatchRun run = runBatch({"--automation-job", job});
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), QString("Error: \"could not read automation job file.\""));
    }

    void loaderAccepts_data()
    {
        QTest::addColumn<QByteArray>("job");
        QTest::newRow("template of spaces") << jobWith("{'template':'   '}");
        QTest::newRow("quantity 2.0") << jobWith("{'quantity':2.0}");
        QTest::newRow("serial step text") << jobWith("{'serial':{'field':' ','step':'0'}}");
        QTest::newRow("calculated empty template") << jobWith("{'calculated':{'x':''}}");
        QTest::newRow("form required text") << jobWith("{'operatorForm':{'fields':[{'name':'a','required':'true'}]}}");
        QTest::newRow("form default") << jobWith("{'operatorForm':{'fields':[{'name':'a','required':true,'default':'d'}],'values':{'a':''}}}");
        QTest::newRow("form pattern inside") << jobWith("{'operatorForm':{'fields':[{'name':'a','pattern':'[0-9]'}],'values':{'a':'a1'}}}");
        QTest::newRow("form options number") << jobWith("{'operatorForm':{'fields':[{'name':'a','options':[5]}],'values':{'a':5}}}");
        QTest::newRow("filter empty op") << jobWith("{'filters':[{'field':'a','op':'nonEmpty'}]}");
        QTest::newRow("sort DESC") << jobWith("{'sort':[{'field':'a','direction':'DESC'}]}");
        QTest::newRow("sort number direction") << jobWith("{'sort':[{'field':'a','direction':5}]}");
        QTest::newRow("rule without when") << jobWith("{'conditional':[{'set':{'x':'1'}}]}");
        QTest::newRow("no printer, missing template file") << jobWith("{'template':'/nowhere/t.orvo'}");
    }

    void loaderAccepts()
    {
        QFETCH(QByteArray, job);
        const BatchRun run = preview(job);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(run.out).object().value("format").toString(), QString("ORVO_AUTOMATION_PREVIEW"));
    }

    void previewDocument()
    {
        const BatchRun run = preview(J("{'format':'ORVO_AUTOMATION_JOB','template':'t.orvo','quantity':1,'jobId':'J7',"
                                       "'data':[{'name':'b','qty':'2'},{'name':'a','qty':3},{'name':'c','qty':1}],"
                                       "'serial':{'field':'sn','start':5,'step':10,'padWidth':4,'prefix':'A-','suffix':'/X'},"
                                       "'calculated':{'full':'{name}-{sn}'},'filters':[{'field':'name','op':'notEquals','value':'c'}],"
                                       "'sort':[{'field':'name'}],'quantityField':'qty','conditional':[{'set':{'flag':'on'}}],"
                                       "'operatorForm':{'fields':[{'name':'op','default':'D'},{'name':'shift'}],'values':{'op':''}}}"),
                                     {"--automation-preview-limit", "3"});
        QCOMPARE(run.exitCode, 0);
        // Sorted members, four spaces a level, one line feed at the end.
        const QStringList lines = QString::fromUtf8(run.out).split('\n');
        QStringList topKeys;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = QRegularExpression("^    \"(\\w+)\":").match(line);
            if (m.hasMatch())
                topKeys << m.captured(1);
        }
        QCOMPARE(topKeys, QStringList({"automationJobId", "conditionalRuleCount", "filterCount", "filteredRecordCount",
                                       "format", "generatedVariableFields", "operatorFormFieldCount", "previewRecordCount",
                                       "quantityField", "recordCount", "recordFirst", "recordLast", "records",
                                       "renderedRecordCount", "runtimeVariableFields", "schemaVersion",
                                       "selectedRecordCount", "sortFieldCount"}));
        QVERIFY(run.out.endsWith("}\n"));

        const QJsonObject doc = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(doc.value("automationJobId").toString(), QString("J7"));
        QCOMPARE(doc.value("recordCount").toInt(), 3);
        QCOMPARE(doc.value("filteredRecordCount").toInt(), 2);
        QCOMPARE(doc.value("recordLast").toInt(), 2);
        QCOMPARE(doc.value("selectedRecordCount").toInt(), 2);
        QCOMPARE(doc.value("renderedRecordCount").toInt(), 5);
        QCOMPARE(doc.value("previewRecordCount").toInt(), 3);
        QCOMPARE(doc.value("filterCount").toInt(), 1);
        QCOMPARE(doc.value("sortFieldCount").toInt(), 1);
        QCOMPARE(doc.value("conditionalRuleCount").toInt(), 1);
        QCOMPARE(doc.value("operatorFormFieldCount").toInt(), 2);
        QCOMPARE(doc.value("quantityField").toString(), QString("qty"));
        QCOMPARE(doc.value("runtimeVariableFields").toArray(), QJsonArray({"op", "shift"}));
        QCOMPARE(doc.value("generatedVariableFields").toArray(),
                 QJsonArray({"orvoRecordIndex", "orvoRecordNumber", "orvoDate", "orvoDateTime", "sn", "full", "flag",
                             "orvoCopyIndex", "orvoCopyNumber", "op", "shift"}));

        const QJsonArray records = doc.value("records").toArray();
        QCOMPARE(records.size(), 3);
        const QJsonObject r0 = records.at(0).toObject();
        QCOMPARE(r0.keys(), QStringList({"flag", "full", "name", "op", "orvoCopyIndex", "orvoCopyNumber", "orvoDate",
                                         "orvoDateTime", "orvoRecordIndex", "orvoRecordNumber", "qty", "sn"}));
        QCOMPARE(fieldTexts(records, "name"), QStringList({"a", "a", "a"}));
        QCOMPARE(fieldTexts(records, "sn"), QStringList({"A-0015/X", "A-0015/X", "A-0015/X"}));
        QCOMPARE(fieldTexts(records, "full"), QStringList({"a-A-0015/X", "a-A-0015/X", "a-A-0015/X"}));
        QCOMPARE(fieldTexts(records, "orvoCopyNumber"), QStringList({"1", "2", "3"}));
        QCOMPARE(fieldTexts(records, "orvoRecordNumber"), QStringList({"2", "2", "2"}));
        QCOMPARE(fieldTexts(records, "op"), QStringList({"D", "D", "D"})); // the default replaces the empty entry
        QVERIFY(!r0.contains("shift"));
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d$").match(r0.value("orvoDate").toString()).hasMatch());
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$").match(r0.value("orvoDateTime").toString()).hasMatch());
    }

    // Rendered records of a job, as one field's texts.
    void preparation_data()
    {
        QTest::addColumn<QByteArray>("job");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("texts");

        const QByteArray abc = "'data':[{'n':'abc'},{'n':'ABC'},{'n':'xABCx'},{'n':''},{'m':1}]";
        QTest::newRow("equals is case-sensitive") << J("{" + abc + ",'filters':[{'field':'n','value':'abc'}]}") << "n" << QStringList{"abc"};
        QTest::newRow("contains ignores case") << J("{" + abc + ",'filters':[{'field':'n','op':'contains','value':'abc'}]}")
                                               << "n" << QStringList{"abc", "ABC", "xABCx"};
        QTest::newRow("regex") << J("{" + abc + ",'filters':[{'field':'n','op':'regex','value':'^A'}]}") << "n" << QStringList{"ABC"};
        QTest::newRow("regex with option") << J("{" + abc + ",'filters':[{'field':'n','op':'regex','value':'(?i)^A'}]}")
                                           << "n" << QStringList{"abc", "ABC"};
        QTest::newRow("missing matches empty") << J("{" + abc + ",'filters':[{'field':'n','op':'empty'}]}")
                                               << "orvoRecordNumber" << QStringList{"4", "5"};
        QTest::newRow("notEquals empty") << J("{" + abc + ",'filters':[{'field':'n','op':'notEquals','value':''}]}")
                                         << "n" << QStringList{"abc", "ABC", "xABCx"};
        QTest::newRow("number filter value") << J("{'data':[{'v':1.0},{'v':'5'},{'v':5}],'filters':[{'field':'v','value':5}]}")
                                             << "orvoRecordNumber" << QStringList{"2", "3"};
        QTest::newRow("record number survives sort")
            << J("{'data':[{'n':'b'},{'n':'a'},{'n':'c'}],'sort':[{'field':'n'}],'filters':[{'field':'orvoRecordNumber','value':2}]}")
            << "n" << QStringList{"a"};
        QTest::newRow("sort as text") << J("{'data':[{'v':9},{'v':'10'},{'v':2}],'sort':[{'field':'v'}]}")
                                      << "v" << QStringList{"10", "2", "9"};
        QTest::newRow("sort Desc, stable") << J("{'data':[{'v':'x','i':1},{'v':'y','i':2},{'v':'x','i':3}],'sort':[{'field':'v','direction':'Desc'}]}")
                                           << "i" << QStringList{"2", "1", "3"};
        QTest::newRow("two sort keys") << J("{'data':[{'a':'1','b':'z'},{'a':'0','b':'y'},{'a':'1','b':'a'}],'sort':[{'field':'a'},{'field':'b','direction':'desc'}]}")
                                       << "b" << QStringList{"y", "z", "a"};
        QTest::newRow("calculated in key order") << J("{'data':[{'b':'old'}],'calculated':{'a':'{b}','b':'X'}}")
                                                 << "a" << QStringList{"old"};
        QTest::newRow("calculated missing field") << J("{'data':[{'first':'F'}],'calculated':{'t':'{first} {last}'}}")
                                                  << "t" << QStringList{"F "};
        QTest::newRow("calculated double braces") << J("{'data':[{'a':'v'}],'calculated':{'t':'{{a}}'}}") << "t" << QStringList{"{v}"};
        QTest::newRow("conditional chain")
            << J("{'data':[{'k':'1'},{'k':'2'}],'conditional':[{'set':{'s':'all'}},{'when':[{'field':'s','value':'all'},{'field':'k','value':'2'}],'set':{'s':'two {k}'}}]}")
            << "s" << QStringList{"all", "two 2"};
        QTest::newRow("record range") << J("{'data':[{'n':1},{'n':2},{'n':3},{'n':4},{'n':5}],'recordFirst':2,'recordLast':3}")
                                      << "n" << QStringList{"2", "3"};
        QTest::newRow("quantity expansion") << J("{'data':[{'qty':'2'},{'qty':3}],'quantityField':' qty '}")
                                            << "orvoCopyNumber" << QStringList{"1", "2", "1", "2", "3"};
        QTest::newRow("serial without padding") << J("{'data':[{},{},{}],'serial':{'field':'sn','start':-3,'step':2}}")
                                                << "sn" << QStringList{"-3", "-1", "1"};
        QTest::newRow("serial padding with sign") << J("{'data':[{}],'serial':{'field':'sn','start':-3,'padWidth':4}}")
                                                  << "sn" << QStringList{"00-3"};
        QTest::newRow("generated field overwrites") << J("{'data':[{'orvoRecordNumber':99}]}") << "orvoRecordNumber" << QStringList{"1"};
        QTest::newRow("non-object record") << J("{'data':[5,{'a':1}]}") << "orvoRecordIndex" << QStringList{"0", "1"};
        QTest::newRow("operator value over record field")
            << J("{'data':[{'op':'record'}],'operatorForm':{'fields':[{'name':'op'}],'values':{'op':'entered'}}}")
            << "op" << QStringList{"entered"};
    }

    void preparation()
    {
        QFETCH(QByteArray, job);
        QFETCH(QString, field);
        QFETCH(QStringList, texts);
        QJsonObject object = QJsonDocument::fromJson(job).object();
        object.insert("format", "ORVO_AUTOMATION_JOB");
        object.insert("template", "t.orvo");
        object.insert("quantity", 1);
        const BatchRun run = preview(QJsonDocument(object).toJson(), {"--automation-preview-limit", "100"});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(fieldTexts(QJsonDocument::fromJson(run.out).object().value("records").toArray(), field), texts);
    }

    void previewLimit_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("records");
        QTest::newRow("zero") << "0" << 0 << 0;
        QTest::newRow("above count") << "50" << 0 << 2;
        QTest::newRow("negative") << "-1" << 255 << -1;
        QTest::newRow("letters") << "ten" << 255 << -1;
    }

    void previewLimit()
    {
        QFETCH(QString, limit);
        QFETCH(int, exitCode);
        QFETCH(int, records);
        const BatchRun run = preview(jobWith("{}"), {"--automation-preview-limit", limit});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode != 0) {
            QCOMPARE(run.lastErrLine(), QString("Error: --automation-preview-limit must be zero or greater."));
            QVERIFY(run.out.isEmpty());
            return;
        }
        const QJsonObject doc = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(doc.value("records").toArray().size(), records);
        QCOMPARE(doc.value("previewRecordCount").toInt(), records);
        QCOMPARE(doc.value("renderedRecordCount").toInt(), 2);
    }

    // Every prepared record reaches the labels in order, through the merge file.
    void renderThroughMergeFile()
    {
        QJsonArray data;
        for (int i = 1; i <= 12; ++i)
            data.append(QJsonObject{{"name", QString("Item%1").arg(i, 2, 10, QChar('0'))}, {"sku", QString("S%1").arg(i)}});
        // Values that must read back unchanged: quotes, backslashes, an EAN-13 number.
        data.append(QJsonObject{{"name", "Say \"hi\" C:\\temp\\new"}, {"sku", 4006381333931.0}});
        const QJsonObject job{{"format", "ORVO_AUTOMATION_JOB"}, {"template", "merged.orvo"}, {"quantity", 1}, {"data", data}};
        QVERIFY(writeFile(path("render.json"), QJsonDocument(job).toJson()));
        const QString out = path("render.pdf");
        const BatchRun run = runBatch({"--automation-job", path("render.json"), "-o", out});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.contains("Printing"));
        QCOMPARE(pdfPageCount(out), 2);
        const QString text = pdfText(out);
        int at = 0;
        for (int i = 1; i <= 12; ++i) {
            const int next = text.indexOf(QString("Item%1 S%2").arg(i, 2, 10, QChar('0')).arg(i), at);
            QVERIFY2(next >= at, qPrintable(QString("record %1 missing or out of order").arg(i)));
            at = next;
        }
        QVERIFY2(text.contains("Say \"hi\" C:\\temp\\new"), qPrintable(text));
        QVERIFY2(text.contains("4006381333931"), qPrintable(text));
    }

    void templateBesideTheJob()
    {
        QTemporaryDir other;
        QVERIFY(writeFile(path("sub/job.json"), jobWith("{'template':'t.orvo'}")));
        ProjectSpec spec;
        spec.text = "${a}";
        QVERIFY(writeProject(path("sub/t.orvo"), spec));
        const QString jobPath = QDir(other.path()).relativeFilePath(path("sub/job.json"));
        const BatchRun run = runBatch({"--automation-job", jobPath}, other.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QStringList lines = run.errLines();
        QVERIFY(lines.contains(QString("Automation job = \"%1\"").arg(jobPath)));
        QVERIFY(lines.contains(QString("Project file = \"%1\"").arg(QFileInfo(jobPath).path() + "/t.orvo")));
        QCOMPARE(run.lastErrLine(), QString("Output = \"output.pdf\""));
        QCOMPARE(pdfPageCount(QDir(other.path()).filePath("output.pdf")), 1);
    }

    // Without a merge source the first record becomes the variables and
    // "quantity" labels are printed.
    void variablesRoad()
    {
        QVERIFY(writeFile(path("vars.json"),
                          J("{'format':'ORVO_AUTOMATION_JOB','template':'plain.orvo','quantity':3,"
                            "'data':[{'name':'First','n':4006381333931},{'name':'Second','n':2}]}")));
        const QString out = path("vars.pdf");
        const BatchRun run = runBatch({"--automation-job", path("vars.json"), "-o", out, "-D", "name=Ignored", "-c", "7"});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QString text = pdfText(out);
        QCOMPARE(text.count("Hello First 4006381333931"), 3);
        QVERIFY(!text.contains("Second"));
        QCOMPARE(pdfPageCount(out), 1);
    }

    void templateFailures_data()
    {
        QTest::addColumn<QString>("tmplate");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "nothing.orvo" << "Error: could not read automation job template.";
        QTest::newRow("merge source missing")
            << "gonesource.orvo" << QString("Error: could not read merge source \"%1\": the file does not exist").arg(path("gone.csv"));
        QTest::newRow("merge source without fields") << "emptysource.orvo"
                                                     << "Error: automation job template merge source has no fields.";
    }

    void templateFailures()
    {
        QFETCH(QString, tmplate);
        QFETCH(QString, message);
        QVERIFY(writeFile(path("bad.json"), jobWith("{'template':'" + tmplate.toUtf8() + "'}")));
        const QString out = path("bad.pdf");
        const BatchRun run = runBatch({"--automation-job", path("bad.json"), "-o", out});
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), message);
        QVERIFY(!QFileInfo::exists(out));
    }

    void spoolAutomation()
    {
        QVERIFY(writeFile(path("spool.json"),
                          J("{'format':'ORVO_AUTOMATION_JOB','template':'merged.orvo','quantity':2,'jobId':'JOB-9',"
                            "'printer':{'model':'','id':'P1'},'rip':{'whiteMode':'underbase','screening':7},"
                            "'data':[{'name':'x','q':'2'},{'name':'y','q':'1'},{'name':'z','q':'1'}],"
                            "'filters':[{'field':'name','op':'notEquals','value':'z'}],'sort':[{'field':'name','direction':'desc'}],"
                            "'quantityField':'q','operatorForm':{'fields':[{'name':'lot'}],'values':{'lot':'L1'}}}")));
        const QString out = path("spooled.pdf");
        const QString spool = path("spool-auto");
        const BatchRun run = runBatch({"--automation-job", path("spool.json"), "-o", out, "--file-spool-dir", spool});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Three merge records (x repeated by its quantity field), two labels each.
        const QString text = pdfText(out);
        QCOMPARE(text.count(QRegularExpression("\\bx\\b")), 4);
        QCOMPARE(text.count(QRegularExpression("\\by\\b")), 2);

        const QStringList files = QDir(spool).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QCOMPARE(run.lastErrLine(), QString("Spooled output = \"%1\"").arg(QDir(spool).filePath(files.at(0))));
        const QByteArray raw = readFile(QDir(spool).filePath(files.at(1)));
        QStringList keys;
        auto it = QRegularExpression("^    \"(\\w+)\":", QRegularExpression::MultilineOption).globalMatch(QString::fromUtf8(raw));
        while (it.hasNext())
            keys << it.next().captured(1);
        QCOMPARE(keys, QStringList({"backendId", "colorMode", "copies", "dpi", "format", "jobId", "mediaId", "options",
                                    "outputPath", "payloadFileName", "payloadPath", "payloadReady", "payloadSizeBytes",
                                    "printerId", "schemaVersion", "sourcePath"}));
        const QJsonObject sidecar = QJsonDocument::fromJson(raw).object();
        QCOMPARE(sidecar.value("payloadSizeBytes").toInteger(), QFileInfo(QDir(spool).filePath(files.at(0))).size());
        QCOMPARE(sidecar.value("jobId").toString() + ".pdf", files.at(0));

        const QJsonObject expected{
            {"inputFormat", "ORVO_AUTOMATION_JOB"}, {"automationJobId", "JOB-9"},
            {"template", path("merged.orvo")}, {"quantity", 2}, {"recordCount", 3}, {"recordFirst", 1},
            {"recordLast", 2}, {"filteredRecordCount", 2}, {"selectedRecordCount", 2}, {"renderedRecordCount", 3},
            {"filterCount", 1}, {"sortFieldCount", 1}, {"conditionalRuleCount", 0}, {"quantityField", "q"},
            {"operatorFormFieldCount", 1}, {"runtimeVariableFields", QJsonArray{"lot"}},
            {"generatedVariableFields", QJsonArray{"orvoRecordIndex", "orvoRecordNumber", "orvoDate", "orvoDateTime",
                                                   "orvoCopyIndex", "orvoCopyNumber", "lot"}},
            {"outputRoute", "orvo-rip"}, {"printer", "P1"}, {"whiteMode", "underbase"}, {"screening", ""}};
        QCOMPARE(sidecar.value("options").toObject(), expected);
        QCOMPARE(expected.size(), 21);
        QVERIFY(QDir(spool).entryList({"*.tmp"}, QDir::Files).isEmpty());
    }

    void spoolAutomationFailure()
    {
        QVERIFY(writeFile(path("spool2.json"), jobWith("{'template':'merged.orvo','data':[{'name':'n'}]}")));
        const QString out = path("spool2.pdf");
        const BatchRun run = runBatch({"--automation-job", path("spool2.json"), "-o", out, "--file-spool-dir", ""});
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), QString("Error: could not spool rendered automation output: \"Print backend is not configured.\""));
        QCOMPARE(pdfPageCount(out), 1);
    }
};

ORVO_TEST_MAIN(TestBatchAutomation)
#include "tst_batch_automation.moc"
