// Counted texts beyond the translation system's int counts, and spin boxes
// whose suffix follows the plural form of their value.

#include "services/CountedText.h"

#include <QCoreApplication>
#include <QSpinBox>
#include <QtTest>

#include <climits>

#include "tests/support/TestMain.h"

using namespace vestra;

namespace {

QString labels(int n)
{
    return QCoreApplication::translate("vestra::MainWindow", "%n label(s)", nullptr, n);
}

} // namespace

class TstCountedText : public QObject
{
    Q_OBJECT

private slots:
    void largeAndNegativeCounts_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("standIn");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << 0 << "0 objects";
        QTest::newRow("1") << qint64(1) << 1 << "1 object";
        QTest::newRow("int max") << qint64(INT_MAX) << INT_MAX << "2147483647 objects";
        QTest::newRow("beyond int") << qint64(5000000001) << 1000001 << "5000000001 objects";
        QTest::newRow("minus one") << qint64(-1) << 1 << "-1 object";
        QTest::newRow("far below") << qint64(-9000000000000000) << 1000000 << "-9000000000000000 objects";
    }
    void largeAndNegativeCounts()
    {
        QFETCH(qint64, count);
        QFETCH(int, standIn);
        QCOMPARE(pluralStandIn(count), standIn);
        const QString shown =
            QCoreApplication::translate("vestra::ObjectList", "%n object(s)", nullptr, pluralStandIn(count));
        QTEST(withRealCount(shown, count), "text");
    }

    // The suffix follows the value, set or typed, and the number stays
    // what the box reads.
    void spinBoxSuffixFollowsTheCount()
    {
        QSpinBox box;
        box.setRange(0, 5000);
        box.setValue(500);
        followCountedText(&box, labels);
        QCOMPARE(box.text(), QStringLiteral("500 labels"));
        box.setValue(1);
        QCOMPARE(box.text(), QStringLiteral("1 label"));
        QCOMPARE(box.prefix(), QString());
        QCOMPARE(box.suffix(), QStringLiteral(" label"));

        box.show();
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, "12");
        QCOMPARE(box.value(), 12);
        QCOMPARE(box.text(), QStringLiteral("12 labels"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.value(), 1);
        QCOMPARE(box.text(), QStringLiteral("1 label"));

        // A count that stands after its noun keeps the noun as prefix.
        QSpinBox after;
        followCountedText(&after, [](int n) { return QStringLiteral("Labels: %1").arg(n); });
        QCOMPARE(after.prefix(), QStringLiteral("Labels: "));
        QCOMPARE(after.suffix(), QString());
    }
};

ORVO_TEST_MAIN(TstCountedText)
#include "tst_counted_text.moc"
