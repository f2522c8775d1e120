/*
 * Tests single Variable objects and the Variables collection that holds them by name. A Variable
 * reads its initial text according to its type, steps when the event matching its increment rule
 * arrives and returns to the initial value on reset. Variables passes item, copy and page events
 * on to its members and reports edits through the changed signal, which the collection tests count
 * with QSignalSpy. Tables filled by slots ending in _data drive the slots of the same name.
 */
#include "model/Variables.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>

using namespace vestra::model;

class TestVariables : public QObject
{
    Q_OBJECT

private slots:
    void stepping_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        // Integers are read as decimal only: 007 is 7, so adding 5 gives 12. In the rows below,
        // text that is not wholly a decimal integer counts as 0, so 0x10 is not 16 and 1e3 is
        // neither 1000 nor 1.
        QTest::newRow("int 007+5") << int(Variable::Integer) << "007" << "5" << "7" << "12";
        QTest::newRow("int abc") << int(Variable::Integer) << "abc" << "1" << "0" << "1";
        QTest::newRow("int hex") << int(Variable::Integer) << "0x10" << "1" << "0" << "1";
        QTest::newRow("int exponent") << int(Variable::Integer) << "1e3" << "1" << "0" << "1";
        QTest::newRow("int negative step") << int(Variable::Integer) << "1" << "-3" << "1" << "-2";
        // At the signed 64-bit maximum one more step wraps to the minimum. Signed overflow is
        // undefined in C++, so a bare signed addition would not guarantee this result.
        QTest::newRow("int wraps") << int(Variable::Integer) << "9223372036854775807" << "1"
                                   << "9223372036854775807" << "-9223372036854775808";
        // As doubles, 0.1 + 0.2 is 0.30000000000000004, so the expected 0.3 depends on printing
        // fewer digits than full precision.
        QTest::newRow("float 0.1+0.2") << int(Variable::FloatingPoint) << "0.1" << "0.2" << "0.1"
                                       << "0.3";
        QTest::newRow("float large") << int(Variable::FloatingPoint) << "1e20" << "0" << "1e+20"
                                     << "1e+20";
        QTest::newRow("float junk") << int(Variable::FloatingPoint) << "x" << "1.5" << "0"
                                    << "1.5";
        QTest::newRow("string") << int(Variable::String) << "abc" << "1" << "abc" << "abc";
        QTest::newRow("color") << int(Variable::Color) << "#ff0000" << "1" << "#ff0000"
                               << "#ff0000";
    }

    void stepping()
    {
        QFETCH(int, type);
        QFETCH(QString, initial);
        QFETCH(QString, step);
        QFETCH(QString, first);
        QFETCH(QString, second);

        // PerItem makes the item event below take effect; the value read before it is already the
        // normalised form, 7 for 007.
        Variable v(Variable::Type(type), "v", initial, Variable::PerItem, step);
        QCOMPARE(v.value(), first);
        v.incrementValueOnItem();
        QCOMPARE(v.value(), second);
        v.resetValue();
        QCOMPARE(v.value(), first);
    }

    void incrementRules_data()
    {
        QTest::addColumn<int>("increment");
        QTest::addColumn<int>("onItem");
        QTest::addColumn<int>("onCopy");
        QTest::addColumn<int>("onPage");
        QTest::newRow("never") << int(Variable::Never) << 0 << 0 << 0;
        QTest::newRow("per item") << int(Variable::PerItem) << 1 << 0 << 0;
        QTest::newRow("per copy") << int(Variable::PerCopy) << 0 << 1 << 0;
        QTest::newRow("per page") << int(Variable::PerPage) << 0 << 0 << 1;
    }

    void incrementRules()
    {
        QFETCH(int, increment);
        QFETCH(int, onItem);
        QFETCH(int, onCopy);
        QFETCH(int, onPage);

        Variable v(Variable::Integer, "n", "10", Variable::Increment(increment), "1");
        v.incrementValueOnItem();
        // For the per copy row the three values read 10, 11, 11: the sums pile up because the same
        // object sees all events in turn.
        QCOMPARE(v.value(), QString::number(10 + onItem));
        v.incrementValueOnCopy();
        QCOMPARE(v.value(), QString::number(10 + onItem + onCopy));
        v.incrementValueOnPage();
        QCOMPARE(v.value(), QString::number(10 + onItem + onCopy + onPage));

        // The collection steps each variable by its own rule.
        Variables vars;
        vars.addVariable(Variable(Variable::Integer, "n", "10", Variable::Increment(increment), "1"));
        vars.incrementVariablesOnItem();
        vars.incrementVariablesOnCopy();
        vars.incrementVariablesOnPage();
        QCOMPARE(vars.value("n").value(), QString::number(10 + onItem + onCopy + onPage));
    }

    void resets()
    {
        Variables vars;
        vars.addVariable(Variable(Variable::Integer, "item", "1", Variable::PerItem, "1"));
        vars.addVariable(Variable(Variable::Integer, "copy", "1", Variable::PerCopy, "1"));
        vars.incrementVariablesOnItem();
        vars.incrementVariablesOnCopy();
        QCOMPARE(vars.value("item").value(), QStringLiteral("2"));
        QCOMPARE(vars.value("copy").value(), QStringLiteral("2"));
        // Only the per copy counter starts again here; the per item one keeps its 2 until
        // resetVariables().
        vars.resetOnCopyVariables();
        QCOMPARE(vars.value("item").value(), QStringLiteral("2"));
        QCOMPARE(vars.value("copy").value(), QStringLiteral("1"));
        vars.resetVariables();
        QCOMPARE(vars.value("item").value(), QStringLiteral("1"));
    }

    void idStrings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("display");
        QTest::newRow("string") << int(Variable::String) << "string" << "String";
        QTest::newRow("integer") << int(Variable::Integer) << "integer" << "Integer";
        QTest::newRow("float") << int(Variable::FloatingPoint) << "float" << "Floating Point";
        QTest::newRow("color") << int(Variable::Color) << "color" << "Color";
    }

    void idStrings()
    {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QString, display);
        QCOMPARE(Variable::typeToIdString(Variable::Type(type)), id);
        QCOMPARE(Variable::typeToI18nString(Variable::Type(type)), display);
        QCOMPARE(int(Variable::idStringToType(id)), type);
    }

    void incrementStrings()
    {
        const QStringList ids{"never", "per_item", "per_copy", "per_page"};
        const QStringList names{"Never", "Per item", "Per copy", "Per page"};
        // The loop index is cast to the enum, so both lists must keep the enum's order.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Variable::incrementToIdString(Variable::Increment(i)), ids[i]);
            QCOMPARE(Variable::incrementToI18nString(Variable::Increment(i)), names[i]);
            QCOMPARE(int(Variable::idStringToIncrement(ids[i])), i);
        }
        // Ids match exactly: a capital letter or a hyphen makes them unknown, and unknown ids fall
        // back to String and Never.
        QCOMPARE(Variable::idStringToType("Integer"), Variable::String);
        QCOMPARE(Variable::idStringToIncrement("per-item"), Variable::Never);
        QCOMPARE(Variable::typeToIdString(Variable::Type(9)), QStringLiteral("string"));
        QCOMPARE(Variable::incrementToIdString(Variable::Increment(9)), QStringLiteral("never"));
    }

    void defaults()
    {
        Variable v;
        QCOMPARE(v.type(), Variable::String);
        QCOMPARE(v.increment(), Variable::Never);
        QCOMPARE(v.stepSize(), QStringLiteral("0"));
        QVERIFY(v.name().isEmpty());
        QVERIFY(v.value().isEmpty());
    }

    void collection()
    {
        Variables vars;
        QSignalSpy spy(&vars, &Variables::changed);
        vars.addVariable(Variable(Variable::String, "b", "1"));
        vars.addVariable(Variable(Variable::String, "a", "2"));
        QCOMPARE(spy.count(), 2);
        // keys() is sorted by name, not by insertion, since b was added first.
        QCOMPARE(vars.keys(), QStringList({"a", "b"}));
        QVERIFY(vars.hasVariable("a"));
        QVERIFY(!vars.hasVariable("A"));

        // Replacing drops a and files the new variable under its own name c, with one signal for
        // both steps.
        vars.replaceVariable("a", Variable(Variable::String, "c", "3"));
        QVERIFY(!vars.hasVariable("a"));
        QCOMPARE(vars.value("c").value(), QStringLiteral("3"));
        QCOMPARE(spy.count(), 3);

        // Deleting an absent name still emits changed, so the signal does not prove that the
        // contents differ.
        vars.deleteVariable("nothing");
        QCOMPARE(spy.count(), 4);
        vars.deleteVariable("b");
        QCOMPARE(spy.count(), 5);
        QCOMPARE(vars.keys(), QStringList({"c"}));

        // Copies are independent parentless objects.
        QObject parent;
        vars.setParent(&parent);
        Variables copy(vars);
        QVERIFY(copy.parent() == nullptr);
        copy.addVariable(Variable(Variable::String, "d", "4"));
        QVERIFY(!vars.hasVariable("d"));

        Variables target;
        target.addVariable(Variable(Variable::String, "old", "x"));
        QSignalSpy targetSpy(&target, &Variables::changed);
        // copy() discards what the target held, so old is gone, and emits no signal; a caller with
        // listeners must notify them itself.
        target.copy(copy);
        QCOMPARE(target.keys(), QStringList({"c", "d"}));
        QCOMPARE(targetSpy.count(), 0);
        // parent is declared after vars and so is destroyed first. If vars were still its child,
        // parent would delete it although it lives on the stack, so it has to be detached.
        vars.setParent(nullptr);

        QVariant variant = QVariant::fromValue(copy);
        QCOMPARE(variant.value<Variables>().keys(), QStringList({"c", "d"}));
    }

    void setVariables()
    {
        Variables vars;
        vars.addVariable(Variable(Variable::Integer, "n", "1", Variable::PerItem, "2"));
        vars.addVariable(Variable(Variable::String, "keep", "k"));
        QSignalSpy spy(&vars, &Variables::changed);

        vars.setVariables({{"n", "40"}, {"new", "x"}});
        QCOMPARE(spy.count(), 1);
        const Variable n = vars.value("n");
        QCOMPARE(n.initialValue(), QStringLiteral("40"));
        QCOMPARE(n.type(), Variable::Integer);
        QCOMPARE(n.increment(), Variable::PerItem);
        // For a known name only the initial value changes: type and rule stay, and the current
        // value remains 1 until a reset makes it 40.
        QCOMPARE(n.value(), QStringLiteral("1"));
        vars.resetVariables();
        QCOMPARE(vars.value("n").value(), QStringLiteral("40"));

        // An unknown name is created as a String that never steps, and its value is there at once
        // without a reset.
        const Variable added = vars.value("new");
        QCOMPARE(added.type(), Variable::String);
        QCOMPARE(added.increment(), Variable::Never);
        QCOMPARE(added.stepSize(), QStringLiteral("0"));
        QCOMPARE(added.value(), QStringLiteral("x"));
        QCOMPARE(vars.value("keep").value(), QStringLiteral("k"));
    }
};

ORVO_TEST_MAIN(TestVariables)
#include "tst_variables.moc"
