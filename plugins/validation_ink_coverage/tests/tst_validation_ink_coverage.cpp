/*
 * Runs the ink coverage audit on small documents and checks the issues it returns. Each test
 * builds its document, has a Validator load the plugin and run it, and then reads the codes,
 * severities and message texts. The percentages come only as text in the messages, so numbers()
 * parses them back, and the tests that measure a drawn area allow a small tolerance. The first
 * tests cover the early exits and a blank label; the data-driven ones cover thresholds, page
 * averages and spot plates.
 */
#include "plugins/validation_common/tests/ValidationTestSupport.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

const QString InkId = QStringLiteral("com.orvo.plugins.validation.ink-coverage");
const QString InkFolder = QStringLiteral("validation_ink_coverage");

// The numbers of a message, in order.
QList<double> numbers(const QString &message)
{
    // Signs are not captured, and digits inside a name count as numbers too. Static, so the
    // pattern is built once.
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    QList<double> list;
    for (auto it = number.globalMatch(message); it.hasNext();)
        list << it.next().captured().toDouble();
    return list;
}

} // namespace

class TestValidationInkCoverage : public QObject
{
    Q_OBJECT

private slots:
    void missingFrame()
    {
        auto document = framelessDocument();
        // With an object present, the single issue shows that the audit stops at the frame check
        // and does not go on to render.
        document->addObject(box(5, 5, 10, 10));
        Validator validator(InkFolder, InkId);
        const ValidationReport report = validator.run(*document);
        // The middle field is the severity: 0 is Info, 1 Warning and 2 Error.
        QCOMPARE(summary(report), QStringList{"missing-frame:2:doc"});
        QCOMPARE(report.issues.first().message, QStringLiteral("The document has no valid label frame."));
        QVERIFY(report.metadata.isEmpty());
    }

    void emptyPage()
    {
        // The sheet is 0 mm wide but the frame is a valid 50 x 30 mm, so the frame check passes
        // and the page check is the one that fails.
        vestra::model::Template tmplate("Test", "Ink", "No page", "Other", mm(0), mm(30), vestra::model::Distance());
        vestra::model::FrameRect frame(mm(50), mm(30), mm(0), mm(0), mm(0), "0");
        frame.addLayout(vestra::model::Layout(1, 1, mm(0), mm(0), mm(50), mm(30)));
        tmplate.addFrame(frame);
        vestra::model::Model document;
        document.setTmplate(tmplate);
        Validator validator(InkFolder, InkId);
        const ValidationReport report = validator.run(document);
        QCOMPARE(summary(report), QStringList{"invalid-page-geometry:2:doc"});
        QCOMPARE(report.issues.first().title, QStringLiteral("Invalid page geometry"));
        QCOMPARE(report.issues.first().message, QStringLiteral("The document page rectangle is empty."));
    }

    // A resolution whose page image cannot be held is an error, not a report
    // of zero coverage.
    void pageTooLarge()
    {
        auto document = labelDocument(50, 30);
        document->addObject(box(5, 5, 10, 10));
        Validator validator(InkFolder, InkId);
        // At this resolution a single 50 x 30 mm label would need about 393701 x 236220 pixels of
        // four bytes, some 372 GB, so the image comes back null.
        const ValidationReport report = validator.run(*document, {{"dpi", 200000}});
        QCOMPARE(summary(report), QStringList{"invalid-page-geometry:2:doc"});
        QCOMPARE(report.issues.first().message, QStringLiteral("The document page cannot be rendered at 200000 dpi."));
    }

    void emptyDocument()
    {
        auto document = labelDocument(50, 30);
        Validator validator(InkFolder, InkId);
        const ValidationReport report = validator.run(*document);
        // The issues are listed in the order validateDocument adds them. The fallback warning
        // appears even without objects because the white page itself goes through the conversion.
        QCOMPARE(summary(report), (QStringList{"coverage-cmyk-average:0:doc", "coverage-tac-max:0:doc",
                                               "color-conversion-fallback:1:doc", "coverage-white:0:doc",
                                               "coverage-no-spot:0:doc"}));
        const QStringList titles{"Average CMYK coverage", "Maximum TAC", "Color conversion fallback",
                                 "White plate coverage", "No spot colors"};
        // The third text ties this test to a build without LittleCMS support.
        const QStringList messages{
            "C=0.00%, M=0.00%, Y=0.00%, K=0.00%, average TAC=0.00% at 96 dpi.",
            "Maximum total area coverage is 0.00%. Warning threshold=280%, error threshold=340%.",
            "LittleCMS support was not compiled in.", "Average white/underprint coverage is 0.00%.",
            "No spot/Pantone separation is active in this document."};
        for (int i = 0; i < report.issues.size(); ++i) {
            QCOMPARE(report.issues.at(i).title, titles.at(i));
            QCOMPARE(report.issues.at(i).message, messages.at(i));
            QVERIFY(report.issues.at(i).details.isEmpty());
        }
        QVERIFY(report.metadata.isEmpty());
    }

    void maximumTac_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<VariantMap>("options");
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("message");

        const QColor black(Qt::black);
        // Black converts to full K and no other ink, hence a total of 100% in the rows that use
        // it.
        QTest::newRow("black box")
            << black << VariantMap() << 0
            << "Maximum total area coverage is 100.00%. Warning threshold=280%, error threshold=340%.";
        QTest::newRow("equal to the warning threshold")
            << black << VariantMap{{"tacWarning", 100}} << 1
            << "Maximum total area coverage is 100.00%. Warning threshold=100%, error threshold=340%.";
        QTest::newRow("equal to the error threshold")
            << black << VariantMap{{"tacError", 100.0}} << 2
            << "Maximum total area coverage is 100.00%. Warning threshold=280%, error threshold=100%.";
        QTest::newRow("error threshold below the warning threshold")
            << black << VariantMap{{"tacWarning", 300}, {"tacError", 50}} << 2
            << "Maximum total area coverage is 100.00%. Warning threshold=300%, error threshold=50%.";
        // The text 99.6 converts to a number and is printed as 100, while a word converts to 0,
        // and a maximum of 100 then reaches the error limit.
        QTest::newRow("thresholds as texts")
            << black << VariantMap{{"tacWarning", "99.6"}, {"tacError", "many"}} << 2
            << "Maximum total area coverage is 100.00%. Warning threshold=100%, error threshold=0%.";
        // The limit is printed as 100% but compared as 100.01, so a maximum of 100 stays below it
        // and the severity remains Info.
        QTest::newRow("just above the error threshold")
            << black << VariantMap{{"tacError", 100.01}} << 0
            << "Maximum total area coverage is 100.00%. Warning threshold=280%, error threshold=100%.";
        // The total equals two full inks and 254/255 of a third: 100 + 100 + 99.61 = 299.61, which
        // lies between 280 and 340.
        QTest::newRow("deep red")
            << QColor(1, 0, 0) << VariantMap() << 1
            << "Maximum total area coverage is 299.61%. Warning threshold=280%, error threshold=340%.";
    }

    void maximumTac()
    {
        QFETCH(QColor, fill);
        QFETCH(VariantMap, options);
        QFETCH(int, severity);
        QFETCH(QString, message);

        auto document = labelDocument(50, 30);
        // The box covers 200 of the label's 1500 square mm; its size does not matter, as one fully
        // covered pixel sets the maximum.
        document->addObject(box(10, 10, 20, 10, fill));
        Validator validator(InkFolder, InkId);
        const ValidationReport report = validator.run(*document, options);
        const ValidationIssue *tac = findIssue(report, "coverage-tac-max");
        QVERIFY(tac);
        QCOMPARE(int(tac->severity), severity);
        QCOMPARE(tac->message, message);
    }

    // A black box raises K only; the page is the template's whole sheet.
    void averages_data()
    {
        QTest::addColumn<VariantMap>("options");
        QTest::addColumn<int>("labels"); // per side, on a 100 x 100 mm sheet
        QTest::addColumn<double>("blackPercent");
        QTest::addColumn<int>("dpi");

        QTest::newRow("one label") << VariantMap() << 1 << 100.0 << 96;
        // Each label is 50 x 50 mm, so the one drawn covers 2500 of 10000 square mm.
        QTest::newRow("four labels, one drawn") << VariantMap() << 2 << 25.0 << 96;
        QTest::newRow("dpi -5 renders at 96") << VariantMap{{"dpi", -5}} << 2 << 25.0 << 96;
        QTest::newRow("dpi as text") << VariantMap{{"dpi", "72"}} << 2 << 25.0 << 72;
        QTest::newRow("dpi not a number") << VariantMap{{"dpi", "fine"}} << 2 << 25.0 << 96;
    }

    void averages()
    {
        QFETCH(VariantMap, options);
        QFETCH(int, labels);
        QFETCH(double, blackPercent);
        QFETCH(int, dpi);

        const double side = 100.0 / labels;
        vestra::model::Template tmplate("Test", "Ink", "Sheet", "Other", mm(100), mm(100), vestra::model::Distance());
        vestra::model::FrameRect frame(mm(side), mm(side), mm(0), mm(0), mm(0), "0");
        frame.addLayout(vestra::model::Layout(labels, labels, mm(0), mm(0), mm(side), mm(side)));
        tmplate.addFrame(frame);
        vestra::model::Model document;
        document.setTmplate(tmplate);
        // The box fills one label and also carries white ink, so one run serves both measures.
        auto *inked = box(0, 0, side, side);
        inked->setWhiteInkSettings(whiteInk(true, true, false, false, false));
        document.addObject(inked);

        Validator validator(InkFolder, InkId);
        const ValidationReport report = validator.run(document, options);
        const QList<double> average = numbers(findIssue(report, "coverage-cmyk-average")->message);
        QCOMPARE(average.size(), 6);
        QCOMPARE(average.at(0), 0.0);
        QCOMPARE(average.at(1), 0.0);
        QCOMPARE(average.at(2), 0.0);
        // At 96 dpi the sheet is 378 pixels wide, so one column more or less shifts K by at most
        // 0.26; 1.5 leaves room for rounding and blended edges.
        QVERIFY2(qAbs(average.at(3) - blackPercent) < 1.5, qPrintable(QString::number(average.at(3))));
        // With the other inks at zero, the total must print the same two decimals as K.
        QCOMPARE(average.at(4), average.at(3));
        QCOMPARE(int(average.at(5)), dpi);
        // White refers to one label, which the box fills.
        const QList<double> white = numbers(findIssue(report, "coverage-white")->message);
        QVERIFY2(qAbs(white.value(0) - 100.0) < 1.0, qPrintable(QString::number(white.value(0))));
    }

    void spots_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<double>("x"); // of a 25 x 15 mm box on the 50 x 30 mm label
        QTest::addColumn<double>("tint");
        QTest::addColumn<QString>("prefix"); // empty: no spot coverage
        QTest::addColumn<double>("percent");

        // The box covers 375 of 1500 square mm, which is 25%; the half tint below halves that to
        // 12.5%.
        QTest::newRow("quarter of the label") << "Pantone" << 0.0 << 100.0 << "Pantone Orange 021" << 25.0;
        QTest::newRow("half tint") << "Pantone" << 0.0 << 50.0 << "Pantone Orange 021" << 12.5;
        QTest::newRow("blank library") << "  " << 0.0 << 100.0 << "Spot Orange 021" << 25.0;
        QTest::newRow("library trimmed") << " HKS " << 0.0 << 100.0 << "HKS Orange 021" << 25.0;
        // The box starts at 60 mm on a label 50 mm wide, so it yields no separation at all.
        QTest::newRow("off the label") << "Pantone" << 60.0 << 100.0 << "" << 0.0;
    }

    void spots()
    {
        QFETCH(QString, library);
        QFETCH(double, x);
        QFETCH(double, tint);
        QFETCH(QString, prefix);
        QFETCH(double, percent);

        auto document = labelDocument(50, 30);
        auto *item = box(x, 0, 25, 15);
        item->setFillColorNode(spotNode("Orange 021", QColor(Qt::red), tint, library));
        document->addObject(item);
        Validator validator(InkFolder, InkId);
        const ValidationReport report = validator.run(*document);
        // Drops the average, maximum and fallback codes, which come first in a complete run of
        // this build.
        const QStringList got = codes(report).mid(3);
        if (prefix.isEmpty()) {
            QCOMPARE(got, (QStringList{"coverage-white", "coverage-no-spot"}));
            return;
        }
        QCOMPARE(got, (QStringList{"coverage-white", "coverage-spot"}));
        const ValidationIssue &spot = report.issues.last();
        QCOMPARE(spot.title, QStringLiteral("Spot/Pantone coverage"));
        QVERIFY2(spot.message.startsWith(prefix + " average coverage is "), qPrintable(spot.message));
        QVERIFY(spot.message.endsWith("%."));
        // The prefix is cut off first because the 021 of the colour name would otherwise be read
        // as the first number, 21.
        const double value = numbers(spot.message.mid(prefix.size())).value(0);
        QVERIFY2(qAbs(value - percent) < 1.0, qPrintable(spot.message));
    }
};

ORVO_TEST_MAIN(TestValidationInkCoverage)
#include "tst_validation_ink_coverage.moc"
