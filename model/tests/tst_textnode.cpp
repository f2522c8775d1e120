/*
 * Checks how template text with ${...} fields is split into tokens and filled in. RawText parses a
 * string into literal and field tokens, and expand() replaces a field by a value from the Record,
 * else from the Variables, else by the field's own default. TextNode does the same lookup for a
 * single name, and ParserState is the cursor that field parsing moves. A slot ending in _data
 * fills a table, and Qt Test runs the slot of the same name once per row.
 */
#include "merge/Record.h"
#include "model/RawText.h"
#include "model/TextNode.h"
#include "model/Variables.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>

using namespace vestra::model;
using vestra::merge::Record;

namespace {

using Values = QMap<QString, QString>;

// Lets a table row state its record as a brace list. A key with an empty string still becomes an
// entry, which differs from a missing key.
Record recordOf(const Values &values)
{
    Record record;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

} // namespace

class TestTextNode : public QObject
{
    Q_OBJECT

private slots:
    void expand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Values>("record");
        QTest::addColumn<Values>("variables");
        QTest::addColumn<QString>("expected");

        const Values none;
        QTest::newRow("record value") << "Dear ${name}," << Values{{"name", "Ann"}} << none
                                      << "Dear Ann,";
        QTest::newRow("missing") << "Dear ${name}," << none << none << "Dear ,";
        QTest::newRow("default") << "${a:=none}" << none << none << "none";
        // An entry that exists but is empty counts as no value, so the lookup goes on to the
        // variable. The default comes last and is not reached here.
        QTest::newRow("empty entry lets variable win")
            << "${a:=none}" << Values{{"a", ""}} << Values{{"a", "var"}} << "var";
        QTest::newRow("record beats variable")
            << "${a}" << Values{{"a", "rec"}} << Values{{"a", "var"}} << "rec";
        QTest::newRow("%05d") << "${n:%05d}" << Values{{"n", "42"}} << none << "00042";
        QTest::newRow("%x") << "${n:%x}" << Values{{"n", "255"}} << none << "ff";
        QTest::newRow("%X") << "${n:%X}" << Values{{"n", "255"}} << none << "FF";
        QTest::newRow("%o") << "${n:%o}" << Values{{"n", "8"}} << none << "10";
        // Integer input follows the C prefixes: 0x1A is 16 + 10 = 26 and 010 is 8. Further down,
        // 09 has a digit that octal lacks, and the whole value becomes 0, not 9.
        QTest::newRow("hex in") << "${n:%d}" << Values{{"n", "0x1A"}} << none << "26";
        QTest::newRow("octal in") << "${n:%d}" << Values{{"n", "010"}} << none << "8";
        QTest::newRow("bad octal") << "${n:%d}" << Values{{"n", "09"}} << none << "0";
        QTest::newRow("not a number") << "${n:%d}" << Values{{"n", "abc"}} << none << "0";
        QTest::newRow("negative unsigned") << "${n:%u}" << Values{{"n", "-5"}} << none << "0";
        QTest::newRow("%.2f") << "${n:%.2f}" << Values{{"n", "3.14159"}} << none << "3.14";
        // A dot without digits means precision 0: 2.7 rounds to 3, and width 5 puts four blanks
        // before it.
        QTest::newRow("%5.f") << "${n:%5.f}" << Values{{"n", "2.7"}} << none << "    3";
        QTest::newRow("%-4d|") << "${n:%-4d}|" << Values{{"n", "7"}} << none << "7   |";
        QTest::newRow("%+d") << "${n:%+d}" << Values{{"n", "7"}} << none << "+7";
        // Width counts characters, not UTF-8 bytes: äb is two characters, so three blanks fill it
        // to five. Counting its three bytes would give only two.
        QTest::newRow("%s") << "${n:%5s}" << Values{{"n", "äb"}} << none << "   äb";
        QTest::newRow("formatted default") << "${n:%05d:=7}" << none << none << "00007";
        // These values need more than 32 bits, so a conversion through a 32-bit int would change
        // them; 0x1ffffffff has 33 significant bits.
        QTest::newRow("64-bit d") << "${n:%d}" << Values{{"n", "9000000000"}} << none
                                  << "9000000000";
        QTest::newRow("64-bit negative") << "${n:%d}" << Values{{"n", "-9000000000"}} << none
                                         << "-9000000000";
        QTest::newRow("64-bit x") << "${n:%x}" << Values{{"n", "0x1ffffffff"}} << none
                                  << "1ffffffff";
        // The n modifier puts a line break before the value. The next two rows show that it is
        // dropped when nothing is found and also when the default steps in.
        QTest::newRow("newline") << "${n:n}" << Values{{"n", "x"}} << none << "\nx";
        QTest::newRow("newline, no value") << "${n:n}" << none << none << "";
        QTest::newRow("newline, default") << "${n:n:=d}" << none << none << "d";
        QTest::newRow("no conversion") << "${n:%5}" << Values{{"n", "12"}} << none << "12";
        QTest::newRow("variable") << "No. ${count}" << none << Values{{"count", "3"}}
                                  << "No. 3";
        QTest::newRow("dollar dollar") << "$${a}" << Values{{"a", "x"}} << none << "$x";
        QTest::newRow("blank in name") << "${first name}" << Values{{"first name", "Bo"}}
                                       << none << "Bo";
        // After C++ unescaping the default reads x\:y\}z. The backslashes keep the colon from
        // starting a modifier and the brace from ending the field, and are then removed.
        QTest::newRow("escaped default") << "${a:=x\\:y\\}z}" << none << none << "x:y}z";
        QTest::newRow("later default") << "${a:=1:=2}" << none << none << "2";
        QTest::newRow("empty default") << "${a:=}" << none << none << "";
    }

    void expand()
    {
        QFETCH(QString, text);
        QFETCH(Values, record);
        QFETCH(Values, variables);
        QFETCH(QString, expected);

        Variables vars;
        for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
            vars.addVariable(Variable(Variable::String, it.key(), it.value()));
        RawText raw(text);
        QCOMPARE(raw.toString(), text);
        QCOMPARE(raw.expand(recordOf(record), vars), expected);
    }

    void literalForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("%.0f") << "${a:%.0f}";
        QTest::newRow("%#x") << "${a:%#x}";
        QTest::newRow("empty modifier") << "${a:}";
        QTest::newRow("unknown modifier") << "${a:q}";
        QTest::newRow("no name") << "${}";
        QTest::newRow("unterminated") << "${a";
        QTest::newRow("unterminated default") << "${a:=x";
        QTest::newRow("junk after n") << "${a:nx}";
        QTest::newRow("control char in name") << QString("${a\tb}");
        QTest::newRow("lone dollar") << "$";
    }

    void literalForms()
    {
        QFETCH(QString, text);
        RawText raw(text);
        Record record;
        // With a value for a at hand, a field accepted by mistake would show up as VALUE in the
        // result.
        record.insert(QStringLiteral("a"), QStringLiteral("VALUE"));
        QCOMPARE(raw.expand(record, Variables()), text);
        QCOMPARE(raw.tokens().size(), 1);
        QVERIFY(!raw.tokens().first().isField);
    }

    void tokens()
    {
        RawText raw(QStringLiteral("a${x}${y:%05d:=3:n}b$"));
        // The tokens are a, field x, field y and b$. No empty literal is put between the touching
        // fields, and the final dollar joins the b.
        QCOMPARE(raw.tokens().size(), 4);
        QCOMPARE(raw.tokens().at(0).text, QStringLiteral("a"));
        const SubstitutionField &y = raw.tokens().at(2).field;
        QVERIFY(raw.tokens().at(2).isField);
        QCOMPARE(y.fieldName(), QStringLiteral("y"));
        QCOMPARE(y.format(), QStringLiteral("%05d"));
        QCOMPARE(y.formatType(), QChar('d'));
        QCOMPARE(y.defaultValue(), QStringLiteral("3"));
        QVERIFY(y.newLine());
        QCOMPARE(raw.tokens().at(3).text, QStringLiteral("b$"));

        // "$" and "{" may be part of a name.
        RawText nested(QStringLiteral("${a${b}"));
        QCOMPARE(nested.tokens().size(), 1);
        QCOMPARE(nested.tokens().at(0).field.fieldName(), QStringLiteral("a${b"));

        // A broken field is literal up to the next field start.
        RawText broken(QStringLiteral("${a:q}${b}"));
        QCOMPARE(broken.tokens().size(), 2);
        QCOMPARE(broken.tokens().at(0).text, QStringLiteral("${a:q}"));
        QCOMPARE(broken.tokens().at(1).field.fieldName(), QStringLiteral("b"));

        SubstitutionField noType(QStringLiteral("${n:%5}"));
        QCOMPARE(noType.format(), QStringLiteral("%5"));
        QVERIFY(noType.formatType().isNull());
        // formatValue() gives an empty string without a conversion letter, while expand() yields
        // 12 for the same field in the table above. The two must not be taken as equivalent.
        QCOMPARE(noType.formatValue(QStringLiteral("12")), QString());

        QCOMPARE(RawText(std::string("\xc3\xa4${x}")).toStdString(), std::string("\xc3\xa4${x}"));
        QVERIFY(RawText().isEmpty());
    }

    void hugeWidthIsCapped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        // The value is 1, so the result is as long as the capped number: padded with blanks for a
        // width, with leading zeros for an integer precision.
        QTest::newRow("width") << "${x:%999999999d}" << SubstitutionField::MAX_FORMAT_NUMBER;
        QTest::newRow("precision") << "${x:%.999999999d}" << SubstitutionField::MAX_FORMAT_NUMBER;
        // The extra 2 are the digit 1 and the decimal point before the capped number of decimals.
        QTest::newRow("float precision")
            << "${x:%.999999999f}" << SubstitutionField::MAX_FORMAT_NUMBER + 2;
        QTest::newRow("string width") << "${x:%99999999999999999999s}"
                                      << SubstitutionField::MAX_FORMAT_NUMBER;
    }

    void hugeWidthIsCapped()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        Record record;
        record.insert(QStringLiteral("x"), QStringLiteral("1"));
        QCOMPARE(RawText(text).expand(record, Variables()).size(), length);
    }

    void nonAsciiWidth()
    {
        // After the first, any decimal digit counts (Arabic-Indic three here).
        const QString text = QStringLiteral("${x:%1") + QChar(0x0663) + QStringLiteral("d}");
        Record record;
        record.insert(QStringLiteral("x"), QStringLiteral("7"));
        // The digits 1 and Arabic-Indic 3 make width 13, hence twelve blanks and the 7.
        QCOMPARE(RawText(text).expand(record, Variables()), QString(12, ' ') + "7");
        // The first width digit must be 1 to 9.
        const QString notField = QStringLiteral("${x:%") + QChar(0x0663) + QStringLiteral("d}");
        QCOMPARE(RawText(notField).expand(record, Variables()), notField);
    }

    void hasPlaceHolders_data()
    {
        // hasPlaceHolders() is narrower than the field grammar: a modifier or a blank in the name
        // gives false, though expand() does fill such fields. False therefore does not mean that
        // the text is constant.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("plain field") << "SKU ${code}" << true;
        QTest::newRow("modifier") << "SKU ${code:%05d}" << false;
        QTest::newRow("blank in name") << "SKU ${item code}" << false;
        QTest::newRow("none") << "SKU" << false;
    }

    void hasPlaceHolders()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(RawText(text).hasPlaceHolders(), expected);
    }

    void textNode()
    {
        Record record;
        record.insert(QStringLiteral("file"), QStringLiteral("a.png"));
        record.insert(QStringLiteral("empty"), QString());
        Variables variables;
        variables.addVariable(Variable(Variable::String, QStringLiteral("empty"), "fromVar"));
        variables.addVariable(Variable(Variable::String, QStringLiteral("file"), "ignored"));

        // With the flag false the string is the text itself, even though the record has an entry
        // called file. With true it is a name to look up.
        QCOMPARE(TextNode(false, "file").text(record, variables), QStringLiteral("file"));
        QCOMPARE(TextNode(true, "file").text(record, variables), QStringLiteral("a.png"));
        QCOMPARE(TextNode(true, "empty").text(record, variables), QStringLiteral("fromVar"));
        QCOMPARE(TextNode(true, "missing").text(record, variables), QString());
        QCOMPARE(TextNode(true, "File").text(record, variables), QString());
        QVERIFY(TextNode(true, "a") != TextNode(false, "a"));
        QVERIFY(TextNode(true, "a") == TextNode(true, "a"));
        QCOMPARE(TextNode(), TextNode(false, QString()));
    }

    void parserState()
    {
        const QString text = QStringLiteral("abc");
        ParserState state(text, 2);
        // Indexing is relative to the position: at position 2, state[0] is c, and reading past the
        // end gives a null QChar.
        QCOMPARE(state[0], QChar('c'));
        QCOMPARE(state[1], QChar());
        QCOMPARE(state.charsLeft(), 1);
        QVERIFY(state.isNextSubString(QStringLiteral("c")));
        QVERIFY(state.isNextSubString(QString()));
        QVERIFY(!state.isNextSubString(QStringLiteral("cd")));
        state.advanceChars(5);
        QCOMPARE(state.pos(), 3);
        QCOMPARE(state.charsLeft(), 0);

        // A failed parse leaves the position alone.
        const QString field = QStringLiteral("${a:q}");
        ParserState at(field);
        SubstitutionField f;
        QVERIFY(!SubstitutionField::parse(at, f));
        QCOMPARE(at.pos(), 0);
        const QString good = QStringLiteral("x${a}y");
        ParserState mid(good, 1);
        QVERIFY(SubstitutionField::parse(mid, f));
        // The field takes positions 1 to 4, so a successful parse leaves the state on the y at 5.
        QCOMPARE(mid.pos(), 5);
    }
};

ORVO_TEST_MAIN(TestTextNode)
#include "tst_textnode.moc"
