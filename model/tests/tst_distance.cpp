/*
 * Checks lengths against other units, parsed text, page points and sizes, and debug output. The
 * expectations rest on one scale, 72 points to the inch and 2.83464566929 to the millimetre.
 * Parsing runs once for each table row, and a message catcher tells whether an unknown unit was
 * reported.
 */
#include "model/Distance.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <algorithm>

using namespace vestra::model;

class TestDistance : public QObject
{
    Q_OBJECT

private slots:
    void conversions()
    {
        Distance inch(1, Units::IN);
        QCOMPARE(inch.pt(), 72.0);
        QCOMPARE(inch.inUnits(Units::MM), 72.0 / 2.83464566929);
        QCOMPARE(inch.toString(Units::MM), QString("25.4mm"));
        QCOMPARE(inch.toString(Units::CM), QString("2.54cm"));
        // The text keeps six significant digits: 5 mm is 14.17322834645 pt and prints as 14.1732,
        // 10 mm prints as 28.3465.
        QCOMPARE(Distance(5, Units::MM).toString(Units::PT), QString("14.1732pt"));
        QCOMPARE(Distance(10, "mm").toString("pt"), QString("28.3465pt"));
        QCOMPARE(Distance::pt(72).toString("xx"), QString("72pt"));
        QCOMPARE(Distance(0.125, Units::IN).toString(Units::in()), QString("0.125in"));
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("warns");
        QTest::newRow("inch") << "0.125in" << 9.0 << false;
        QTest::newRow("bare") << "12" << 12.0 << false;
        QTest::newRow("space") << "12.5 mm" << 12.5 * 2.83464566929 << false;
        // An unknown unit keeps the number and takes it as points, with a warning. Unit names are
        // case-sensitive, so 3MM ends the same way, whereas a bare number or an empty text is
        // accepted silently.
        QTest::newRow("furlong") << "3 furlong" << 3.0 << true;
        QTest::newRow("upper") << "3MM" << 3.0 << true;
        QTest::newRow("empty") << "" << 0.0 << false;
    }

    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(bool, warns);
        // Has to exist before fromString runs, or the warning would go by unseen.
        orvo::test::MessageCatcher catcher;
        QCOMPARE(Distance::fromString(text).pt(), points);
        QCOMPARE(!catcher.warnings().isEmpty(), warns);
        if (warns)
            QCOMPARE(catcher.warnings().first(),
                     QString("Invalid Units in string:  \" \"%1\" \"").arg(text));
    }

    void units()
    {
        QCOMPARE(Units("MM").toEnum(), Units::PT);
        QVERIFY(!Units::isIdValid("MM"));
        QVERIFY(!Units::isIdValid(" mm"));
        QVERIFY(Units::isIdValid("pc"));
        {
            orvo::test::MessageCatcher catcher;
            // A value outside the enumeration becomes points as well, but is reported.
            QCOMPARE(Units(Units::Enum(7)).toEnum(), Units::PT);
            QCOMPARE(catcher.warnings(), QStringList{"Bad Units::Enum value =  7 ."});
        }
        QCOMPARE(Units::in().resolution(), 0.001);
        QCOMPARE(Units::cm().resolutionDigits(), 3);
        QCOMPARE(Units::mm().resolution(), 0.01);
        QCOMPARE(Units::pc().resolutionDigits(), 2);
        QCOMPARE(Units::pc().toTrName(), QString("picas"));
    }

    void pointsAndSizes()
    {
        QList<Point> pts{{Distance::pt(10), Distance::pt(5)},
                         {Distance::pt(2), Distance::pt(7)},
                         {Distance::pt(3), Distance::pt(5)}};
        // Points sort by y first and by x where y is equal: (3,5), (10,5), (2,7).
        std::sort(pts.begin(), pts.end());
        QCOMPARE(pts[0].x().pt(), 3.0);
        QCOMPARE(pts[1].x().pt(), 10.0);
        QCOMPARE(pts[2].x().pt(), 2.0);
        QCOMPARE(Size(Distance::in(1), Distance::in(2)).qSizeF(), QSizeF(72, 144));
        QCOMPARE(QString(QMetaType::fromName("vestra::model::Point").name()),
                 QString("vestra::model::Point"));
    }

    void debugOutput()
    {
        QString out;
        // The temporary QDebug ends with this statement, so the text is complete on the next line;
        // trimmed() drops any spacing QDebug adds.
        QDebug(&out) << Distance::pt(72);
        QCOMPARE(out.trimmed(), QString("72pt"));
    }
};

ORVO_TEST_MAIN(TestDistance)
#include "tst_distance.moc"
