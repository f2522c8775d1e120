/*
 * Checks a colour value that is either a literal or a field named by a key, and that may also
 * carry a spot colour. Qt Test pairs the packed and resolve slots by name with their _data slots,
 * which supply the rows. Resolving a field asks the Record first, then the Variables, and ends at
 * a half-transparent grey. The slots build their own nodes and share no state, so their order does
 * not matter.
 */
#include "merge/Record.h"
#include "model/ColorNode.h"
#include "model/Variables.h"
#include "tests/support/TestMain.h"

using namespace vestra::model;
using vestra::merge::Record;

class TestColorNode : public QObject
{
    Q_OBJECT

private slots:
    void constructors()
    {
        // A default node is fully transparent black, so its packed value is 0. The tint starts at
        // 100 percent, not 0, and the alternate colour starts invalid.
        ColorNode plain;
        QVERIFY(!plain.isField());
        QCOMPARE(plain.color(), QColor(0, 0, 0, 0));
        QVERIFY(plain.key().isEmpty());
        QVERIFY(!plain.hasSpotColor());
        QCOMPARE(plain.rgba(), 0u);
        QCOMPARE(plain.spotColor().tintPercent, 100.0);
        QVERIFY(!plain.spotColor().alternateColor.isValid());

        // The argument type picks the kind of node: a string makes a field, a QColor makes a
        // literal.
        ColorNode keyed(QStringLiteral("ink"));
        QVERIFY(keyed.isField());
        QCOMPARE(keyed.key(), QStringLiteral("ink"));
        QCOMPARE(keyed.color(), QColor(0, 0, 0, 0));

        ColorNode literal(QColor(Qt::red));
        QVERIFY(!literal.isField());
        QCOMPARE(literal.color(), QColor(Qt::red));
    }

    // Red sits in the top byte and alpha in the lowest, unlike Qt's own QRgb, which keeps alpha on
    // top. For 0x12345678 the node must report red 0x12 (18) and alpha 0x78 (120).
    void packed_data()
    {
        QTest::addColumn<uint>("rgba");
        QTest::newRow("zero") << 0u;
        QTest::newRow("opaque red") << 0xff0000ffu;
        QTest::newRow("mixed") << 0x12345678u;
        QTest::newRow("white") << 0xffffffffu;
        QTest::newRow("half grey") << 0x80808080u;
    }

    void packed()
    {
        QFETCH(uint, rgba);
        ColorNode node(false, uint32_t(rgba), QString());
        QCOMPARE(node.rgba(), uint32_t(rgba));
        QCOMPARE(node.color().red(), int(rgba >> 24));
        QCOMPARE(node.color().alpha(), int(rgba & 0xff));
    }

    void resolve_data()
    {
        QTest::addColumn<bool>("isField");
        // A row that passes "" yields an empty but non-null string, so an empty entry can be told
        // from a missing one.
        QTest::addColumn<QString>("recordValue"); // null: no entry
        QTest::addColumn<QString>("variableValue"); // null: no variable
        QTest::addColumn<QColor>("expected");

        const QColor fallback(192, 192, 192, 128);
        QTest::newRow("literal ignores record") << false << "#00ff00" << "#ff0000" << QColor(Qt::blue);
        QTest::newRow("record beats variable") << true << "#00ff00" << "#ff0000" << QColor(0, 255, 0);
        QTest::newRow("empty entry lets variable through")
            << true << "" << "#ff0000" << QColor(255, 0, 0);
        QTest::newRow("variable only") << true << QString() << "navy" << QColor("navy");
        QTest::newRow("nothing") << true << QString() << QString() << fallback;
        QTest::newRow("empty entry, no variable") << true << "" << QString() << fallback;
        QTest::newRow("empty variable") << true << QString() << "" << fallback;
        // Text that names no colour does not end at the grey fallback; the result is an invalid
        // colour.
        QTest::newRow("not a colour") << true << "none" << QString() << QColor();
    }

    void resolve()
    {
        QFETCH(bool, isField);
        QFETCH(QString, recordValue);
        QFETCH(QString, variableValue);
        QFETCH(QColor, expected);

        // Blue is the node's own colour in all rows, yet it may come back only when isField is
        // false.
        ColorNode node(isField, QColor(Qt::blue), QStringLiteral("c"));
        Record record;
        if (!recordValue.isNull())
            record.insert(QStringLiteral("c"), recordValue);
        Variables variables;
        if (!variableValue.isNull())
            variables.addVariable(Variable(Variable::Color, QStringLiteral("c"), variableValue));

        const QColor got = node.color(record, variables);
        // Validity is compared on its own because rgba() of an invalid QColor reads as opaque
        // black and would hide the difference.
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got.rgba(), expected.rgba());
    }

    void spotColors()
    {
        SpotColor spot;
        spot.name = QStringLiteral("PANTONE 185 C");
        spot.library = QStringLiteral("PANTONE");
        spot.alternateColor = QColor(228, 0, 43);
        spot.tintPercent = 50;

        ColorNode node(false, QColor(228, 0, 43), QStringLiteral("k"));
        // Copied before the spot is set, so it serves below as the reference without a spot.
        ColorNode same = node;
        node.setSpotColor(spot);
        QVERIFY(node.hasSpotColor());
        QCOMPARE(node.spotColor().name, spot.name);
        QVERIFY(node != same);
        // A spot colour plays no part in drawing.
        QCOMPARE(node.color(Record(), Variables()), QColor(228, 0, 43));

        ColorNode tinted = node;
        // One millionth of a percentage point is enough to make two nodes unequal.
        spot.tintPercent = 50.000001;
        tinted.setSpotColor(spot);
        QVERIFY(tinted != node);

        // Clearing puts the whole spot back to its defaults, tint 100 included, but keeps colour
        // and key, so the node equals the early copy again.
        node.clearSpotColor();
        QVERIFY(!node.hasSpotColor());
        QCOMPARE(node.color(), QColor(228, 0, 43));
        QCOMPARE(node.key(), QStringLiteral("k"));
        QVERIFY(node.spotColor().name.isEmpty());
        QCOMPARE(node.spotColor().tintPercent, 100.0);
        QCOMPARE(node, same);

        // A spot without a usable name is stored but not in force; equality
        // then ignores it.
        SpotColor blank = spot;
        blank.name = QStringLiteral("   ");
        ColorNode stored = same;
        stored.setSpotColor(blank);
        QVERIFY(!stored.hasSpotColor());
        QCOMPARE(stored.spotColor().name, QStringLiteral("   "));
        QCOMPARE(stored, same);

        // The name is still usable here, so the missing alternate colour alone makes the spot
        // invalid.
        SpotColor noAlternate = spot;
        noAlternate.alternateColor = QColor();
        QVERIFY(!noAlternate.isValid());
        QVERIFY(!SpotColor().isValid());
    }

    void equality()
    {
        // Changing just the field flag, the colour or the case of the key is enough to break
        // equality.
        ColorNode a(true, QColor(Qt::red), QStringLiteral("k"));
        QCOMPARE(a, ColorNode(true, QColor(Qt::red), QStringLiteral("k")));
        QVERIFY(a != ColorNode(false, QColor(Qt::red), QStringLiteral("k")));
        QVERIFY(a != ColorNode(true, QColor(Qt::green), QStringLiteral("k")));
        QVERIFY(a != ColorNode(true, QColor(Qt::red), QStringLiteral("K")));
    }

    void metaType()
    {
        QCOMPARE(QMetaType::fromType<ColorNode>().name(), "vestra::model::ColorNode");
        QVariant v = QVariant::fromValue(ColorNode(QColor(Qt::red)));
        QCOMPARE(v.value<ColorNode>(), ColorNode(QColor(Qt::red)));
    }
};

ORVO_TEST_MAIN(TestColorNode)
#include "tst_colornode.moc"
