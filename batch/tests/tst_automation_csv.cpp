// The merge file written for automation records reads back as the same
// records through the comma-separated merge source.

#include "batch/AutomationJob.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryFile>

#include <memory>

using namespace orvo::batch;

class TestAutomationCsv : public QObject
{
    Q_OBJECT

private slots:
    void readsBack()
    {
        const QJsonArray rendered{
            QJsonObject{{"b", "plain"}, {"a", "say \"hi\""}, {"path", "C:\\temp\\new"}},
            QJsonObject{{"c", 4006381333931.0}, {"a", true}, {"lines", "one\ntwo"}, {"x,\"y\"\\", "odd name"}},
            QJsonObject{{"b", QJsonValue::Null}, {"frac", 2.5}, {"big", 1234567.0}, {"list", QJsonArray{1}}},
        };
        QTemporaryFile file;
        QString error;
        QVERIFY(writeAutomationCsv(rendered, file, error));
        QVERIFY(error.isEmpty());
        QVERIFY(!file.isOpen());
        QVERIFY(QFileInfo::exists(file.fileName()));

        // Header: first record's names in order, then new ones as they come.
        const QByteArray bytes = [&] { QFile f(file.fileName()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        QVERIFY(bytes.startsWith("\"a\",\"b\",\"path\",\"c\",\"lines\",\"x,\"\"y\"\"\\\\\",\"big\",\"frac\",\"list\"\n"));
        QVERIFY(bytes.endsWith("\n"));
        QVERIFY(!bytes.contains('\r'));

        vestra::merge::Factory::init();
        std::unique_ptr<vestra::merge::Merge> source(vestra::merge::Factory::createMerge("Text/Comma/Line1Keys"));
        source->setSource(file.fileName());
        QCOMPARE(source->keys(), QStringList({"a", "b", "path", "c", "lines", "x,\"y\"\\", "big", "frac", "list"}));
        const QList<vestra::merge::Record> records = source->recordList();
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.at(0).value("a"), QString("say \"hi\""));
        QCOMPARE(records.at(0).value("path"), QString("C:\\temp\\new"));
        QCOMPARE(records.at(0).value("c"), QString());
        QCOMPARE(records.at(1).value("c"), QString("4006381333931")); // every digit
        QCOMPARE(records.at(1).value("a"), QString("true"));
        QCOMPARE(records.at(1).value("lines"), QString("one\ntwo"));
        QCOMPARE(records.at(1).value("x,\"y\"\\"), QString("odd name"));
        QCOMPARE(records.at(2).value("b"), QString());
        QCOMPARE(records.at(2).value("big"), QString("1234567"));
        QCOMPARE(records.at(2).value("frac"), QString("2.5"));
        QCOMPARE(records.at(2).value("list"), QString());
    }

    void firstRecordVariables()
    {
        QCOMPARE(firstAutomationRecordVariables(QJsonArray()), (QMap<QString, QString>()));
        QCOMPARE(firstAutomationRecordVariables(QJsonArray{5}), (QMap<QString, QString>()));
        const QMap<QString, QString> variables = firstAutomationRecordVariables(
            QJsonArray{QJsonObject{{"ean", 4006381333931.0}, {"f", 0.5}, {"s", "x"}, {"n", QJsonValue::Null}},
                       QJsonObject{{"later", "no"}}});
        QCOMPARE(variables, (QMap<QString, QString>{{"ean", "4006381333931"}, {"f", "0.5"}, {"s", "x"}, {"n", ""}}));
    }

    // The %g rule stays for everything else.
    void stringValue_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("12") << QByteArray("12") << "12";
        QTest::newRow("2.5") << QByteArray("2.5") << "2.5";
        QTest::newRow("123456") << QByteArray("123456") << "123456";
        QTest::newRow("1234567") << QByteArray("1234567") << "1.23457e+06";
        QTest::newRow("0.00001") << QByteArray("0.00001") << "1e-05";
        QTest::newRow("true") << QByteArray("true") << "true";
        QTest::newRow("null") << QByteArray("null") << "";
        QTest::newRow("array") << QByteArray("[1]") << "";
        QTest::newRow("string") << QByteArray("\" s \"") << " s ";
    }

    void stringValue()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        const QJsonObject object = QJsonDocument::fromJson("{\"v\":" + json + "}").object();
        QCOMPARE(jsonStringValue(object, "v"), text);
        QCOMPARE(jsonStringValue(object, "missing"), QString());
    }
};

ORVO_TEST_MAIN(TestAutomationCsv)
#include "tst_automation_csv.moc"
