/*
 * Runs the prepress plugin on small documents built in memory and compares the whole list of
 * issues, not just the presence of one. A test builds a document, runs it through a Validator and
 * reduces the report with summary to strings of the form code:severity:target, where severity 0 is
 * info, 1 warning and 2 error. The target is doc for a document issue, obj for the object whose id
 * was passed in, or the id itself when none was passed. Slots ending in _data feed rows to the
 * slot of the same name, so their column names must match the QFETCH names.
 */
#include "plugins/validation_common/tests/ValidationTestSupport.h"
#include "tests/support/TestMain.h"

using namespace orvo::plugins;
using namespace orvo::test;

namespace {

const QString PrepressId = QStringLiteral("com.orvo.plugins.validation.prepress");
const QString PrepressFolder = QStringLiteral("validation_prepress");

// One object of a geometry row. Sizes are millimetres; for a line, w and h are signed offsets from
// its start, so a left-drawn line has a negative w.
struct Geometry
{
    QString kind; // "box" or "line"
    double x, y, w, h;
};

vestra::model::ModelObject *makeObject(const Geometry &g)
{
    if (g.kind == QLatin1String("line"))
        return line(g.x, g.y, g.w, g.h);
    return box(g.x, g.y, g.w, g.h);
}

} // namespace

// QtTest carries row values in QVariant, so addColumn and QFETCH need Geometry declared as a
// metatype. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Geometry)

class TestValidationPrepress : public QObject
{
    Q_OBJECT

private slots:
    void missingFrame()
    {
        auto document = framelessDocument();
        // This box would raise size and outside-label issues if the object loop were reached, so
        // the single expected issue proves the early return.
        document->addObject(box(-10, -10, 0, 0));
        Validator validator(PrepressFolder, PrepressId);
        const ValidationReport report = validator.run(*document);
        QCOMPARE(summary(report), QStringList{"missing-frame:2:doc"});
        QCOMPARE(report.issues.first().title, QStringLiteral("Missing label frame"));
        QCOMPARE(report.issues.first().message, QStringLiteral("The document has no valid label frame."));
        QVERIFY(report.issues.first().details.isEmpty());
        QVERIFY(report.metadata.isEmpty());
    }

    void emptyDocument()
    {
        auto document = labelDocument(50, 30, 2, 3, 2);
        Validator validator(PrepressFolder, PrepressId);
        const ValidationReport report = validator.run(*document);
        QCOMPARE(summary(report), QStringList{"no-objects:1:doc"});
        QCOMPARE(report.issues.first().message, QStringLiteral("The document contains no printable objects."));
        QCOMPARE(report.metadata.value("objectCount").toInt(), 0);
        QCOMPARE(report.metadata.value("hasErrors").toBool(), false);
        QCOMPARE(report.metadata.value("minImageDpi").toDouble(), 200.0);
        QCOMPARE(report.metadata.value("prepressBleedMm").toDouble(), 2.0);
        QCOMPARE(report.metadata.value("prepressMarginMm").toDouble(), 3.0);
        QCOMPARE(report.metadata.value("prepressSafetyMm").toDouble(), 2.0);
        // Pins the set of keys, so adding one to the plugin means changing this number.
        QCOMPARE(report.metadata.size(), 6);
    }

    // Rows vary the label width while its height stays 30 mm. The expected column must list the
    // issues in the order the plugin appends them: size, label, margin, safety.
    void geometry_data()
    {
        QTest::addColumn<double>("labelW");
        QTest::addColumn<double>("bleed");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("safety");
        QTest::addColumn<Geometry>("object");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("withinBleed"); // -1 when not outside the label

        const QStringList none;
        QTest::newRow("inside") << 50.0 << 2.0 << 0.0 << 0.0 << Geometry{"box", 5, 5, 10, 10} << none << -1;
        QTest::newRow("1 mm outside, bleed 2 mm")
            << 50.0 << 2.0 << 0.0 << 0.0 << Geometry{"box", -1, 5, 10, 10}
            << QStringList{"object-outside-label:1:obj"} << 1;
        QTest::newRow("3 mm outside, bleed 2 mm")
            << 50.0 << 2.0 << 0.0 << 0.0 << Geometry{"box", -3, 5, 10, 10}
            << QStringList{"object-outside-label:1:obj"} << 0;
        // Touching the label edges is still inside, but the box reaches past the limits of 3 to 47
        // mm across for the margin and 2 to 48 mm for safety.
        QTest::newRow("on the label edges")
            << 50.0 << 2.0 << 3.0 << 2.0 << Geometry{"box", 0, 0, 50, 30}
            << QStringList{"object-inside-margin-zone:0:obj", "object-outside-safety-zone:1:obj"} << -1;
        QTest::newRow("zones of 0 are off")
            << 50.0 << 0.0 << 0.0 << 0.0 << Geometry{"box", 0, 0, 50, 30} << none << -1;
        // A box without width fails all of the containment tests even at x 5, because
        // QRectF::contains is false for an empty extent. That is why withinBleed is 0 here.
        QTest::newRow("zero width")
            << 50.0 << 2.0 << 3.0 << 2.0 << Geometry{"box", 5, 5, 0, 10}
            << QStringList{"object-invalid-size:2:obj", "object-outside-label:1:obj",
                           "object-inside-margin-zone:0:obj", "object-outside-safety-zone:1:obj"}
            << 0;
        // The edges are ordered before comparing, so this box covers y 10 to 20 and lies inside;
        // the size is all that is reported.
        QTest::newRow("negative height box")
            << 50.0 << 2.0 << 0.0 << 0.0 << Geometry{"box", 5, 20, 10, -10}
            << QStringList{"object-invalid-size:2:obj"} << -1;
        // The label has no extent and contains nothing. Its bleed area still spans x -2 to 2,
        // which the box at 5 to 15 misses.
        QTest::newRow("zero-width label")
            << 0.0 << 2.0 << 0.0 << 0.0 << Geometry{"box", 5, 5, 10, 10}
            << QStringList{"invalid-label-size:2:doc", "object-outside-label:1:obj"} << 0;

        // Lines are measured by their real extent in any direction.
        QTest::newRow("horizontal line")
            << 50.0 << 2.0 << 3.0 << 2.0 << Geometry{"line", 5, 10, 20, 0} << none << -1;
        QTest::newRow("vertical line")
            << 50.0 << 2.0 << 3.0 << 2.0 << Geometry{"line", 10, 5, 0, 15} << none << -1;
        QTest::newRow("left-drawn line")
            << 50.0 << 2.0 << 3.0 << 2.0 << Geometry{"line", 30, 10, -20, 0} << none << -1;
        QTest::newRow("up-drawn diagonal line")
            << 50.0 << 2.0 << 3.0 << 2.0 << Geometry{"line", 30, 25, -20, -15} << none << -1;
        QTest::newRow("horizontal line into the bleed")
            << 50.0 << 2.0 << 0.0 << 0.0 << Geometry{"line", -1, 10, 20, 0}
            << QStringList{"object-outside-label:1:obj"} << 1;
        // Starts inside at x 10 and ends at -5, beyond the bleed limit of -2. Testing the start
        // point alone would miss it.
        QTest::newRow("left-drawn line beyond the bleed")
            << 50.0 << 2.0 << 0.0 << 0.0 << Geometry{"line", 10, 10, -15, 0}
            << QStringList{"object-outside-label:1:obj"} << 0;
        // At x 1 the line is inside the label but short of the 3 mm margin; safety is 0 and so not
        // checked.
        QTest::newRow("vertical line in the margin zone")
            << 50.0 << 2.0 << 3.0 << 0.0 << Geometry{"line", 1, 5, 0, 20}
            << QStringList{"object-inside-margin-zone:0:obj"} << -1;
        // Unlike the box without width, a line with no length is still placed by its position, so
        // the size error is the single issue.
        QTest::newRow("zero-length line")
            << 50.0 << 2.0 << 3.0 << 2.0 << Geometry{"line", 10, 10, 0, 0}
            << QStringList{"object-invalid-size:2:obj"} << -1;
    }

    void geometry()
    {
        QFETCH(double, labelW);
        QFETCH(double, bleed);
        QFETCH(double, margin);
        QFETCH(double, safety);
        QFETCH(Geometry, object);
        QFETCH(QStringList, expected);
        QFETCH(int, withinBleed);

        auto document = labelDocument(labelW, 30, bleed, margin, safety);
        vestra::model::ModelObject *item = makeObject(object);
        document->addObject(item);
        Validator validator(PrepressFolder, PrepressId);
        const ValidationReport report = validator.run(*document);
        // Passing the id makes summary print obj, so the rows don't depend on the ids that objects
        // receive.
        QCOMPARE(summary(report, item->id()), expected);

        const ValidationIssue *outside = findIssue(report, "object-outside-label");
        // A value of -1 also asserts that the issue is absent, so this column must agree with the
        // expected list.
        QCOMPARE(outside != nullptr, withinBleed >= 0);
        if (outside) {
            QCOMPARE(outside->details.value("withinBleed").toBool(), withinBleed == 1);
            QCOMPARE(outside->details.value("bleedMm").toDouble(), bleed);
            QCOMPARE(outside->details.size(), 2);
        }
        // Errors are read from the expected strings, where :2: marks the error severity, so the
        // rows need no column for hasErrors.
        const bool errors = std::any_of(expected.cbegin(), expected.cend(),
                                        [](const QString &s) { return s.contains(":2:"); });
        QCOMPARE(report.metadata.value("hasErrors").toBool(), errors);
        QCOMPARE(report.metadata.value("objectCount").toInt(), 1);
    }

    // Titles, messages and details of the zone issues.
    void zoneTexts()
    {
        auto document = labelDocument(50, 30, 2, 3, 2.5);
        // Width 0 makes the containment tests fail, so one object raises all four issues. The
        // safety value of 2.5 shows that messages use two decimals.
        auto *item = box(-1, 0, 0, 30);
        document->addObject(item);
        Validator validator(PrepressFolder, PrepressId);
        const ValidationReport report = validator.run(*document);
        const QString id = QString::number(item->id());

        struct Expected
        {
            // A null detail means the issue must carry no details, and value is then not read.
            const char *code, *title, *message, *detail;
            double value;
        };
        const Expected table[] = {
            {"object-invalid-size", "Object has invalid size", "Object %1 has a zero or negative width/height.",
             nullptr, 0},
            {"object-outside-label", "Object outside label", "Object %1 extends outside the label frame.", "bleedMm",
             2},
            {"object-inside-margin-zone", "Object inside margin zone",
             "Object %1 is closer than 3.00 mm to the label edge.", "marginMm", 3},
            {"object-outside-safety-zone", "Object outside safety zone",
             "Object %1 is outside the document safety zone of 2.50 mm.", "safetyMm", 2.5},
        };
        QCOMPARE(report.issues.size(), 4);
        for (const Expected &e : table) {
            const ValidationIssue *issue = findIssue(report, e.code);
            // QVERIFY2 leaves the function on failure, so issue isn't dereferenced when null, and
            // the code names the missing issue in the output.
            QVERIFY2(issue, e.code);
            QCOMPARE(issue->title, QString::fromLatin1(e.title));
            QCOMPARE(issue->message, QString::fromLatin1(e.message).arg(id));
            QCOMPARE(issue->objectIndex, item->id());
            if (e.detail)
                QCOMPARE(issue->details.value(e.detail).toDouble(), e.value);
            else
                QVERIFY(issue->details.isEmpty());
        }
    }

    // The setup column is a key that objectRoles turns into changes on one box; a new key needs a
    // branch there, or the box stays plain.
    void objectRoles_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("plain") << "plain" << QStringList();
        QTest::newRow("hidden") << "hidden" << QStringList{"object-hidden:0:obj"};
        QTest::newRow("hidden, outside") << "hidden-outside"
                                         << QStringList{"object-outside-label:1:obj", "object-hidden:0:obj"};
        QTest::newRow("no white-ink role") << "no-role" << QStringList{"object-not-printing:1:obj"};
        QTest::newRow("only exclude underprint") << "exclude" << QStringList();
        QTest::newRow("generate and exclude") << "conflict" << QStringList{"white-underprint-conflict:1:obj"};
        QTest::newRow("valid spot") << "spot" << QStringList();
        QTest::newRow("blank spot name, no alternate, on fill")
            << "bad-fill" << QStringList{"spot-name-empty:2:obj", "spot-alternate-invalid:1:obj"};
        // Each role is checked on its own, so the same node gives two pairs of issues, line before
        // fill.
        QTest::newRow("same bad spot on line and fill")
            << "bad-line-fill"
            << QStringList{"spot-name-empty:2:obj", "spot-alternate-invalid:1:obj", "spot-name-empty:2:obj",
                           "spot-alternate-invalid:1:obj"};
        // The shadow colour is checked although the setup never turns the shadow on. The spot has
        // a name, so just the alternate is reported.
        QTest::newRow("spot on the hidden shadow")
            << "bad-shadow" << QStringList{"spot-alternate-invalid:1:obj"};
    }

    void objectRoles()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, expected);

        auto document = labelDocument(50, 30, 2, 0, 0);
        auto *item = box(setup == "hidden-outside" ? -5 : 5, 5, 10, 10);
        // Two blanks are trimmed to nothing and a default QColor is invalid, so this node fails
        // both spot checks.
        const vestra::model::ColorNode badSpot = spotNode("  ", QColor());
        if (setup.startsWith("hidden"))
            item->setVisible(false);
        else if (setup == "no-role")
            item->setWhiteInkSettings(whiteInk(false, false, false, false, false));
        else if (setup == "exclude")
            item->setWhiteInkSettings(whiteInk(false, false, false, false, true));
        else if (setup == "conflict")
            item->setWhiteInkSettings(whiteInk(true, false, false, true, true));
        else if (setup == "spot")
            item->setFillColorNode(spotNode("Orange 021"));
        else if (setup == "bad-fill")
            item->setFillColorNode(badSpot);
        else if (setup == "bad-line-fill") {
            item->setLineColorNode(badSpot);
            item->setFillColorNode(badSpot);
        } else if (setup == "bad-shadow")
            item->setShadowColorNode(spotNode("Reflex Blue", QColor()));
        document->addObject(item);

        Validator validator(PrepressFolder, PrepressId);
        const ValidationReport report = validator.run(*document);
        QCOMPARE(summary(report, item->id()), expected);
        // The bad-shadow setup is the exception because its named spot yields a warning, not an
        // error.
        QCOMPARE(report.metadata.value("hasErrors").toBool(), setup.startsWith("bad-") && setup != "bad-shadow");

        const QString id = QString::number(item->id());
        // Texts are checked if the issue is there; the summary comparison above already settled
        // whether it should be. For bad-line-fill the issue found is the one for the line role.
        if (const ValidationIssue *issue = findIssue(report, "spot-name-empty")) {
            QCOMPARE(issue->title, QStringLiteral("Spot color without name"));
            QCOMPARE(issue->message,
                     QStringLiteral("Object %1 uses a spot color on %2, but the spot/Pantone name is empty.")
                         .arg(id, setup == "bad-fill" ? "fill" : "line"));
        }
        if (const ValidationIssue *issue = findIssue(report, "spot-alternate-invalid")) {
            QCOMPARE(issue->title, QStringLiteral("Spot color without fallback"));
            QCOMPARE(issue->message, QStringLiteral("Object %1 uses spot %2 without a valid alternate display color.")
                                         .arg(id, setup == "bad-shadow" ? "Reflex Blue" : "  "));
        }
        const QMap<QString, QString> texts{
            {"object-hidden", "Hidden object|Object %1 is hidden and will not print."},
            {"object-not-printing", "Object may not print|Object %1 has CMYK disabled and no white/underprint "
                                    "role enabled."},
            {"white-underprint-conflict",
             "Conflicting underprint settings|Object %1 both generates and excludes underprint."},
        };
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (const ValidationIssue *issue = findIssue(report, it.key())) {
                QCOMPARE(issue->title, it.value().section('|', 0, 0));
                QCOMPARE(issue->message, it.value().section('|', 1).arg(id));
            }
        }
    }

    void imageResolution_data()
    {
        QTest::addColumn<int>("pixelsW");
        QTest::addColumn<int>("pixelsH");
        QTest::addColumn<double>("sizeMm");
        // An invalid variant leaves the option out, which makes the plugin fall back to 200.
        QTest::addColumn<QVariant>("minImageDpi");
        QTest::addColumn<QString>("dpiText"); // empty: no issue
        QTest::addColumn<QString>("minText");

        // 1000 pixels on 100 mm are 254 dpi and 400 are 101.6; the smaller is reported, rounded to
        // 102.
        QTest::newRow("101.6 dpi below the default") << 1000 << 400 << 100.0 << QVariant() << "102" << "200";
        QTest::newRow("101.6 dpi with minimum 100") << 1000 << 400 << 100.0 << QVariant(100) << "" << "";
        // 200 pixels on 25.4 mm, one inch, are exactly 200 dpi. The comparison is strict, so there
        // is no issue.
        QTest::newRow("exactly the minimum") << 200 << 200 << 25.4 << QVariant() << "" << "";
        QTest::newRow("just below the minimum") << 199 << 400 << 25.4 << QVariant(200.0) << "199" << "200";
        QTest::newRow("minimum as text") << 100 << 100 << 25.4 << QVariant("150") << "100" << "150";
        // The text converts to 0, and no resolution is below that.
        QTest::newRow("minimum not a number") << 10 << 10 << 25.4 << QVariant("many") << "" << "";
    }

    void imageResolution()
    {
        QFETCH(int, pixelsW);
        QFETCH(int, pixelsH);
        QFETCH(double, sizeMm);
        QFETCH(QVariant, minImageDpi);
        QFETCH(QString, dpiText);
        QFETCH(QString, minText);

        auto document = labelDocument(120, 120, 0, 0, 0);
        auto *picture = image(5, 5, sizeMm, sizeMm, pixelsW, pixelsH);
        document->addObject(picture);
        VariantMap options;
        if (minImageDpi.isValid())
            options.insert("minImageDpi", minImageDpi);
        Validator validator(PrepressFolder, PrepressId);
        const ValidationReport report = validator.run(*document, options);
        if (dpiText.isEmpty()) {
            QCOMPARE(summary(report), QStringList());
            return;
        }
        QCOMPARE(summary(report, picture->id()), QStringList{"image-low-resolution:1:obj"});
        QCOMPARE(report.issues.first().title, QStringLiteral("Low image resolution"));
        QCOMPARE(report.issues.first().message,
                 QStringLiteral("Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.")
                     .arg(QString::number(picture->id()), dpiText, minText));
        QCOMPARE(report.metadata.value("minImageDpi").toDouble(), minText.toDouble());
    }

    // Vector artwork and empty image objects have no raster to measure.
    void imageWithoutRaster()
    {
        auto document = labelDocument(120, 120, 0, 0, 0);
        // If this were measured, 10 pixels on 100 mm would be 2.54 dpi and raise the warning.
        document->addObject(new vestra::model::ModelImageObject(
            mm(5), mm(5), mm(100), mm(100), false, QStringLiteral("art.svg"),
            QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>")));
        auto *empty = new vestra::model::ModelImageObject();
        empty->setPosition(mm(5), mm(5));
        // The size is set so that the object passes the size check and reaches the image check
        // with a null image.
        empty->setSize(mm(10), mm(10));
        document->addObject(empty);
        Validator validator(PrepressFolder, PrepressId);
        QCOMPARE(summary(validator.run(*document)), QStringList());
    }

    // Object ids, not list positions; several objects in document order.
    void severalObjects()
    {
        auto document = labelDocument(50, 30, 2, 0, 0);
        auto *first = box(5, 5, 10, 10);
        // Reaches x 55 on a 50 mm label. The first and third boxes share a place, and overlap
        // isn't reported.
        auto *second = box(45, 5, 10, 10);
        auto *third = box(5, 5, 10, 10);
        third->setVisible(false);
        document->addObject(first);
        document->addObject(second);
        document->addObject(third);
        Validator validator(PrepressFolder, PrepressId);
        const ValidationReport report = validator.run(*document);
        // No id is passed, so the strings carry the real ids and tie each issue to its object. The
        // outer parentheses keep the commas in the braces from splitting the macro arguments.
        QCOMPARE(summary(report), (QStringList{QStringLiteral("object-outside-label:1:%1").arg(second->id()),
                                               QStringLiteral("object-hidden:0:%1").arg(third->id())}));
        QCOMPARE(report.metadata.value("objectCount").toInt(), 3);
        QCOMPARE(report.metadata.value("hasErrors").toBool(), false);
    }
};

ORVO_TEST_MAIN(TestValidationPrepress)
#include "tst_validation_prepress.moc"
