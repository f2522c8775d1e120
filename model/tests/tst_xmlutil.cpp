/*
 * Checks how typed values are read from and written to the attributes of XML elements: numbers,
 * lengths, booleans, keywords, colours and path data. The reading tests build an element in a
 * fresh document, pass a default that can be told apart from a wrong result, and compare both the
 * value and the warnings caught. The table-driven tests take their rows from the matching _data()
 * slot, which Qt Test runs first. The writing tests compare the exact attribute text, since that
 * text is the stored format.
 */
#include "model/XmlUtil.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QDomDocument>

using namespace vestra::model;

namespace {

// An element "Object" carrying one attribute "a" (absent for a null text).
QDomElement element(QDomDocument &doc, const QString &text)
{
    // The tag name shows up in the warnings, so the expected messages below depend on "Object".
    QDomElement e = doc.createElement("Object");
    // Tests for null rather than empty: "" still creates the attribute, which lets a test tell an
    // empty value from a missing one.
    if (!text.isNull())
        e.setAttribute("a", text);
    return e;
}

} // namespace

class TestXmlUtil : public QObject
{
    Q_OBJECT

private slots:
    void emptyAndMissing()
    {
        QDomDocument doc;
        // Has to exist before the calls whose warnings it is to collect.
        orvo::test::MessageCatcher catcher;
        QDomElement empty = element(doc, "");
        // For strings an empty attribute is a value of its own; only a missing one yields the
        // default. The typed readers below treat empty like missing and return the default
        // silently.
        QCOMPARE(XmlUtil::getStringAttr(empty, "a", "def"), QString(""));
        QCOMPARE(XmlUtil::getStringAttr(empty, "b", "def"), QString("def"));
        QCOMPARE(XmlUtil::getDoubleAttr(empty, "a", 4.5), 4.5);
        QCOMPARE(XmlUtil::getLengthAttr(empty, "a", Distance::pt(3)).pt(), 3.0);
        // Empty text gives the default unit, whereas an unknown unit name gives points; see
        // words().
        QCOMPARE(XmlUtil::getUnitsAttr(empty, "a", Units::mm()), Units::mm());
        QCOMPARE(XmlUtil::getBoolAttr(empty, "missing", true), true);
        QVERIFY(catcher.warnings().isEmpty());
    }

    // The column names and types must match the QFETCH calls in booleans(), which runs once per
    // row.
    void booleans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("warns");
        // In the rows that parse, the default is the opposite of the expected value, so a reader
        // that merely returned the default would fail.
        QTest::newRow("1") << "1" << false << true << false;
        QTest::newRow("TRUE") << "TRUE" << false << true << false;
        QTest::newRow("True") << "True" << false << true << false;
        QTest::newRow("0") << "0" << true << false << false;
        QTest::newRow("False") << "False" << true << false << false;
        // The default is true here and false in the next rows, which shows that bad text returns
        // the caller's default and not a fixed false.
        QTest::newRow("2") << "2" << true << true << true;
        QTest::newRow("yes") << "yes" << false << false << true;
        // Matching is not simply case-insensitive: "TRUE" and "True" pass, this mix does not.
        QTest::newRow("tRUE") << "tRUE" << false << false << true;
        QTest::newRow("leading blank") << " true" << false << false << true;
    }

    void booleans()
    {
        QFETCH(QString, text);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        QFETCH(bool, warns);
        QDomDocument doc;
        orvo::test::MessageCatcher catcher;
        QCOMPARE(XmlUtil::getBoolAttr(element(doc, text), "a", defaultValue), expected);
        QCOMPARE(catcher.warnings().size(), warns ? 1 : 0);
    }

    void warningText()
    {
        QDomDocument doc;
        orvo::test::MessageCatcher catcher;
        XmlUtil::getBoolAttr(element(doc, "yes"), "a", false);
        XmlUtil::getLengthAttr(element(doc, "12 PT"), "a", Distance());
        // The messages are compared in call order and to the letter, including the two blanks
        // after "attribute".
        QCOMPARE(catcher.warnings(),
                 QStringList({"Error: bad boolean value in attribute  \"Object\" : \"a\" = \"yes\"",
                              "Error: bad length value in attribute  \"Object\" : \"a\" = \"12 PT\""}));
    }

    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isUnsigned");
        // A signed 64-bit column holds the results of both readers: -42 from the signed one and
        // the full 32-bit range of the unsigned one.
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("warns"); // then the default 7 comes back
        QTest::newRow("int") << "-42" << false << qint64(-42) << false;
        // The signed reader does not take the 0x prefix that the unsigned one accepts below.
        QTest::newRow("int hex refused") << "0x10" << false << qint64(7) << true;
        // One above the largest 32-bit int, 2147483647; it is refused, not wrapped to a negative
        // number.
        QTest::newRow("int too big") << "2147483648" << false << qint64(7) << true;
        QTest::newRow("hex") << "0xff" << true << qint64(255) << false;
        QTest::newRow("HEX") << "0XFF" << true << qint64(255) << false;
        QTest::newRow("decimal") << "255" << true << qint64(255) << false;
        // A leading 0 means base 8: 3*64 + 7*8 + 7 = 255.
        QTest::newRow("octal") << "0377" << true << qint64(255) << false;
        // Zero-padded decimals therefore change value: "010" is 8, not 10.
        QTest::newRow("octal 010") << "010" << true << qint64(8) << false;
        // This is 2^32, one more than 32 bits can hold; cutting it down would give 0 instead of
        // the default.
        QTest::newRow("beyond 32 bits") << "0x100000000" << true << qint64(7) << true;
        QTest::newRow("word") << "red" << true << qint64(7) << true;
    }

    void integers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isUnsigned);
        QFETCH(qint64, expected);
        QFETCH(bool, warns);
        QDomDocument doc;
        orvo::test::MessageCatcher catcher;
        const qint64 got = isUnsigned ? qint64(XmlUtil::getUIntAttr(element(doc, text), "a", 7))
                                      : qint64(XmlUtil::getIntAttr(element(doc, text), "a", 7));
        QCOMPARE(got, expected);
        QCOMPARE(catcher.warnings().size(), warns ? 1 : 0);
        // The size check above has already ended the test if the list is empty, so first() is
        // valid here.
        if (warns)
            QVERIFY(catcher.warnings().first().startsWith(
                isUnsigned ? "Error: bad unsigned integer value in attribute  "
                           : "Error: bad integer value in attribute  "));
    }

    void lengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("warns"); // then the default -1 comes back
        // A number without a unit is taken as points.
        QTest::newRow("bare") << "72" << 72.0 << false;
        QTest::newRow("inch") << "1in" << 72.0 << false;
        QTest::newRow("inch spaced") << "1 in" << 72.0 << false;
        // The factor is 72 / 25.4 points per millimetre, rounded, so the result is one inch, about
        // 72 points. QCOMPARE allows doubles a tiny relative difference, which absorbs the
        // rounding.
        QTest::newRow("mm") << "25.4mm" << 25.4 * 2.83464566929 << false;
        // Text after the unit and a blank is dropped without a warning.
        QTest::newRow("trailing ignored") << "2pt extra" << 2.0 << false;
        // The "e1" belongs to the number, not to the unit: 1.5 * 10 = 15 points.
        QTest::newRow("exponent") << "1.5e1pt" << 15.0 << false;
        // Blanks are allowed before the number and before the unit. A pica is 12 points, so -3 *
        // 12 = -36.
        QTest::newRow("signs and blanks") << " -3  pc" << -36.0 << false;
        QTest::newRow("leading point") << "+.5in" << 36.0 << false;
        // A known unit without a number reads as 0 with no warning; it does not fall back to the
        // default of -1.
        QTest::newRow("no number") << "in" << 0.0 << false;
        // Units are case-sensitive, so "PT" is unknown and the default comes back.
        QTest::newRow("upper unit") << "12 PT" << -1.0 << true;
        QTest::newRow("px") << "12px" << -1.0 << true;
        // A decimal comma is refused as a whole; the value is not shortened to 12.
        QTest::newRow("comma") << "12,5mm" << -1.0 << true;
        QTest::newRow("word") << "wide" << -1.0 << true;
    }

    void lengths()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(bool, warns);
        QDomDocument doc;
        orvo::test::MessageCatcher catcher;
        QCOMPARE(XmlUtil::getLengthAttr(element(doc, text), "a", Distance::pt(-1)).pt(), points);
        QCOMPARE(catcher.warnings().size(), warns ? 1 : 0);
    }

    void writes()
    {
        QDomDocument doc;
        QDomElement e = doc.createElement("Object");
        // Runs one setter on the shared element and returns the text it left. Setting an attribute
        // that exists replaces its value, so the checks can all reuse "a".
        auto written = [&](auto setter) {
            setter();
            return e.attribute("a");
        };
        // Unsigned values are written in hex, a form that getUIntAttr() reads back.
        QCOMPARE(written([&] { XmlUtil::setUIntAttr(e, "a", 255); }), QString("0xff"));
        QCOMPARE(written([&] { XmlUtil::setUIntAttr(e, "a", 0); }), QString("0x0"));
        QCOMPARE(written([&] { XmlUtil::setIntAttr(e, "a", -3); }), QString("-3"));
        // Doubles keep six significant digits, so a value may lose precision when stored. 1e6
        // needs seven digits and switches to exponent form.
        QCOMPARE(written([&] { XmlUtil::setDoubleAttr(e, "a", 1.0 / 3); }), QString("0.333333"));
        QCOMPARE(written([&] { XmlUtil::setDoubleAttr(e, "a", 1e6); }), QString("1e+06"));
        QCOMPARE(written([&] { XmlUtil::setBoolAttr(e, "a", false); }), QString("false"));
        QCOMPARE(written([&] { XmlUtil::setLengthAttr(e, "a", Distance(1, Units::IN)); }),
                 QString("72pt"));
        // Lengths are stored in points whatever unit they were made with: 1 mm becomes 2.83465pt,
        // and the original unit is not recorded.
        QCOMPARE(written([&] { XmlUtil::setLengthAttr(e, "a", Distance(1, Units::MM)); }),
                 QString("2.83465pt"));
        QCOMPARE(written([&] { XmlUtil::setUnitsAttr(e, "a", Units::cm()); }), QString("cm"));
        // Only two weight words appear here, so DemiBold is stored as "normal" and cannot be
        // recovered on reading.
        QCOMPARE(written([&] { XmlUtil::setWeightAttr(e, "a", QFont::DemiBold); }),
                 QString("normal"));
        QCOMPARE(written([&] { XmlUtil::setWeightAttr(e, "a", QFont::Bold); }), QString("bold"));
        // One word is written per call: of the combined flags the horizontal one is kept and the
        // top flag is lost.
        QCOMPARE(written([&] { XmlUtil::setAlignmentAttr(e, "a", Qt::AlignLeft | Qt::AlignTop); }),
                 QString("left"));
        // Justify has no word of its own here and ends up as "left".
        QCOMPARE(written([&] { XmlUtil::setAlignmentAttr(e, "a", Qt::AlignJustify); }),
                 QString("left"));
        QCOMPARE(written([&] { XmlUtil::setAlignmentAttr(e, "a", Qt::AlignVCenter); }),
                 QString("vcenter"));
        QCOMPARE(written([&] { XmlUtil::setWrapModeAttr(e, "a", QTextOption::ManualWrap); }),
                 QString("none"));
        QCOMPARE(written([&] {
                     XmlUtil::setWrapModeAttr(e, "a", QTextOption::WrapAtWordBoundaryOrAnywhere);
                 }),
                 QString("word"));
        QCOMPARE(written([&] { XmlUtil::setWrapModeAttr(e, "a", QTextOption::WrapAnywhere); }),
                 QString("anywhere"));
    }

    void words()
    {
        QDomDocument doc;
        orvo::test::MessageCatcher catcher;
        QCOMPARE(XmlUtil::getWeightAttr(element(doc, "bold"), "a", QFont::Normal), QFont::Bold);
        // Keywords are case-sensitive. Light is neither of the stored weights, so getting it back
        // proves that the default was used.
        QCOMPARE(XmlUtil::getWeightAttr(element(doc, "Bold"), "a", QFont::Light), QFont::Light);
        // The expected flag is wrapped in Qt::Alignment because QCOMPARE needs both sides to have
        // the same type.
        QCOMPARE(XmlUtil::getAlignmentAttr(element(doc, "hcenter"), "a", Qt::AlignLeft),
                 Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(XmlUtil::getAlignmentAttr(element(doc, "center"), "a", Qt::AlignRight),
                 Qt::Alignment(Qt::AlignRight));
        QCOMPARE(XmlUtil::getWrapModeAttr(element(doc, "anywhere"), "a", QTextOption::NoWrap),
                 QTextOption::WrapAnywhere);
        QCOMPARE(XmlUtil::getWrapModeAttr(element(doc, "Word"), "a", QTextOption::NoWrap),
                 QTextOption::NoWrap);
        // An unknown unit gives points, not the mm passed as default, and it adds no entry to the
        // warnings compared next.
        QCOMPARE(XmlUtil::getUnitsAttr(element(doc, "furlong"), "a", Units::mm()), Units::pt());
        QCOMPARE(catcher.warnings(),
                 QStringList({"Error: bad weight value in attribute  \"Object\" : \"a\" = \"Bold\"",
                              "Error: bad alignment value in attribute  \"Object\" : \"a\" = \"center\"",
                              "Error: bad wrap mode value in attribute  \"Object\" : \"a\" = \"Word\""}));
    }

    void i18n()
    {
        QDomDocument doc;
        QDomElement e = doc.createElement("Paper-size");
        e.setAttribute("name", "plain");
        QCOMPARE(XmlUtil::getI18nAttr(e, "name", "def"), QString("plain"));
        e.setAttribute("_name", "translatable");
        // Both attributes are now present, and the one with the underscore prefix wins over
        // "name".
        QCOMPARE(XmlUtil::getI18nAttr(e, "name", "def"), QString("translatable"));
        QCOMPARE(XmlUtil::getI18nAttr(e, "other", "def"), QString("def"));
    }

    void colorField()
    {
        QDomDocument doc;
        QDomElement e = doc.createElement("Object-box");
        XmlUtil::setColorNodeAttr(e, "line_color", ColorNode(QString("ink")));
        // A colour bound to a field is stored as its key alone; no literal colour is written
        // beside it.
        QCOMPARE(e.attributes().count(), 1);
        QCOMPARE(e.attribute("line_color_field"), QString("ink"));
        const ColorNode back = XmlUtil::getColorNodeAttr(e, "line_color", 0xff);
        QVERIFY(back.isField());
        QCOMPARE(back.key(), QString("ink"));
        // With no literal stored, the colour comes from the default 0xff. Read as RRGGBBAA that is
        // red, green and blue 0 with alpha 255: opaque black.
        QCOMPARE(back.color(), QColor(0, 0, 0, 255));
        QVERIFY(!back.hasSpotColor());
    }

    void colorLiteralAndSpot()
    {
        QDomDocument doc;
        QDomElement e = doc.createElement("Object-box");
        ColorNode red(QColor(255, 0, 0));
        SpotColor spot;
        spot.name = "Reflex Blue";
        spot.alternateColor = QColor(0x10, 0x20, 0xab);
        spot.tintPercent = 40;
        spot.overprint = true;
        red.setSpotColor(spot);
        XmlUtil::setColorNodeAttr(e, "fill_color", red);
        // The literal is packed as RRGGBBAA: red ff, green 00, blue 00, alpha ff.
        QCOMPARE(e.attribute("fill_color"), QString("0xff0000ff"));
        QCOMPARE(e.attribute("fill_color_spot_name"), QString("Reflex Blue"));
        // The test sets no library on the spot colour, yet "User" is what gets stored.
        QCOMPARE(e.attribute("fill_color_spot_library"), QString("User"));
        QCOMPARE(e.attribute("fill_color_spot_alternate"), QString("#1020AB"));
        QCOMPARE(e.attribute("fill_color_spot_tint"), QString("40"));
        QCOMPARE(e.attribute("fill_color_spot_overprint"), QString("true"));

        const ColorNode back = XmlUtil::getColorNodeAttr(e, "fill_color", 0xff);
        QVERIFY(!back.isField());
        QCOMPARE(back.rgba(), 0xff0000ffu);
        QVERIFY(back.hasSpotColor());
        QCOMPARE(back.spotColor().name, QString("Reflex Blue"));
        QCOMPARE(back.spotColor().library, QString("User"));
        QCOMPARE(back.spotColor().alternateColor, QColor(0x10, 0x20, 0xab));
        QCOMPARE(back.spotColor().tintPercent, 40.0);
        QVERIFY(back.spotColor().overprint);

        // Without an alternate the literal colour stands in; blanks are no name.
        QDomElement f = doc.createElement("Object-box");
        f.setAttribute("c", "0x00ff00ff");
        f.setAttribute("c_spot_name", "Green ink");
        const ColorNode green = XmlUtil::getColorNodeAttr(f, "c", 0xff);
        QVERIFY(green.hasSpotColor());
        QCOMPARE(green.spotColor().alternateColor, QColor(0, 255, 0));
        f.setAttribute("c_spot_name", "   ");
        QVERIFY(!XmlUtil::getColorNodeAttr(f, "c", 0xff).hasSpotColor());
        // Puts a usable name back, so that only the bad alternate can cause the next result.
        f.setAttribute("c_spot_name", "Green ink");
        f.setAttribute("c_spot_alternate", "not a colour");
        // A bad alternate is not treated like a missing one: it discards the spot colour instead
        // of falling back to the literal.
        QVERIFY(!XmlUtil::getColorNodeAttr(f, "c", 0xff).hasSpotColor());
    }

    void pathRead_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QList<QPointF>>("points"); // expected element positions, in the unit
        QTest::addColumn<bool>("closed");
        // Z adds a line back to the start, so three corners give four elements.
        QTest::newRow("triangle mm")
            << "M 0 0 L 10 0 L 10 10 Z" << "mm"
            << QList<QPointF>{{0, 0}, {10, 0}, {10, 10}, {0, 0}} << true;
        // The opening "m" counts from the origin, then "l 10 0" is added to (5, 5), giving (15,
        // 5).
        QTest::newRow("relative") << "m 5 5 l 10 0" << "pt" << QList<QPointF>{{5, 5}, {15, 5}}
                                  << false;
        // Upper case is absolute, lower case relative: H 4 gives (4, 2), v 3 gives (4, 5), h -1
        // gives (3, 5) and V 0 gives (3, 0).
        QTest::newRow("h and v") << "M 1 2 H 4 v 3 h -1 V 0" << "in"
                                 << QList<QPointF>{{1, 2}, {4, 2}, {4, 5}, {3, 5}, {3, 0}} << false;
        // Unlike in SVG, a further coordinate pair after M does not become an implied line.
        QTest::newRow("extra coordinates skipped") << "M 0 0 10 10" << "pt"
                                                   << QList<QPointF>{{0, 0}} << false;
        // The L lacks its y value, so the whole command is dropped and the path so far is kept.
        QTest::newRow("cut off") << "M 1 1 L 2" << "pt" << QList<QPointF>{{1, 1}} << false;
        QTest::newRow("bad number is 0") << "M x 3" << "pt" << QList<QPointF>{{0, 3}} << false;
        // Only blanks split the text, so "1\t2" is one token. It is not a number and becomes x =
        // 0, which leaves 3 as y.
        QTest::newRow("tab does not separate") << "M 1\t2 3" << "pt" << QList<QPointF>{{0, 3}}
                                               << false;
    }

    void pathRead()
    {
        QFETCH(QString, data);
        QFETCH(QString, units);
        QFETCH(QList<QPointF>, points);
        QFETCH(bool, closed);
        QDomDocument doc;
        QDomElement e = doc.createElement("Label-path");
        e.setAttribute("d", data);
        const QPainterPath path = XmlUtil::getPathDataAttr(e, "d", Units(units));
        // Must come before the loop, which indexes the path by the number of expected points.
        QCOMPARE(path.elementCount(), points.size());
        // Points per unit: the table is in the file's unit while the path is in points, so 10 mm
        // is expected at about 28.35.
        const double f = Distance(1, Units(units)).pt();
        for (int i = 0; i < points.size(); ++i) {
            // An absolute tolerance is used because many expected coordinates are 0, where a
            // relative comparison allows no rounding error at all.
            QVERIFY(qAbs(path.elementAt(i).x - points[i].x() * f) < 1e-9);
            QVERIFY(qAbs(path.elementAt(i).y - points[i].y() * f) < 1e-9);
        }
        if (closed)
            QCOMPARE(QPointF(path.elementAt(path.elementCount() - 1)),
                     QPointF(path.elementAt(0)));
    }

    void pathWrite()
    {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(72, 0);
        path.lineTo(72, 36);
        path.lineTo(0, 36);
        // Adds a line from (0, 36) back to (0, 0), the fifth element of the path.
        path.closeSubpath();
        QDomDocument doc;
        QDomElement e = doc.createElement("Label-path");
        XmlUtil::setPathDataAttr(e, "d", path, Units::in());
        // Points are divided by 72 for inches, so 36 becomes 0.5. The closing edge is written as a
        // plain "L 0 0", not as Z.
        QCOMPARE(e.attribute("d"), QString("M 0 0 L 1 0 L 1 0.5 L 0 0.5 L 0 0"));
        // The round trip still matches because closeSubpath() itself only left an ordinary line
        // element back to the start.
        QCOMPARE(XmlUtil::getPathDataAttr(e, "d", Units::in()), path);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here or
// its meta-object would be undefined at link time.
ORVO_TEST_MAIN(TestXmlUtil)
#include "tst_xmlutil.moc"
