/*
 * Checks the cut geometry first by calling the CutPaths functions directly, then the file writers
 * by running the loaded plugin through a shared fixture. The geometry tests compare millimetre
 * bounds, path counts and ordering. The writer tests export small documents into the fixture's
 * folder and compare text lines, jq queries or the exit codes of outside tools. Expected numbers
 * are worked out by hand from the sheet size, so a changed default for margin, mark size, feed or
 * units shows up here. The plugin's log is part of the contract, and several tests compare it
 * whole.
 */
#include "plugins/export_cut_contour/CutPaths.h"
#include "plugins/export_prepress_common/tests/PrepressTestSupport.h"
#include "tests/support/TestMain.h"

#include "model/ModelLineObject.h"

#include <QRegularExpression>

using namespace orvo::plugins;
using namespace orvo::test;
using namespace orvo::cutcontour;

// Lets the registration mark rows carry their centres in a QTest data column.
Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

// The same id that the plugin declares in its ORVO_PREPRESS_FRAME block.
const QString CutId = QStringLiteral("com.orvo.plugins.export.cut-contour");

// Bounds do not depend on the starting point or on how many points a flattened curve has, so
// outlines can be compared by position and size alone.
QRectF boundsOf(const CutPath &path)
{
    QPolygonF polygon(path.points);
    return polygon.boundingRect();
}

bool near(double a, double b, double eps = 1e-6)
{
    return std::abs(a - b) < eps;
}

// Skipping empty parts drops the piece after a final newline, so last() is the last command
// written.
QStringList lines(const QString &path)
{
    return QString::fromUtf8(readAll(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An A4 sheet of 3 x 8 labels of 70 x 37 mm from the top-left corner.
std::unique_ptr<vestra::model::Model> a4Sheet()
{
    // Three times 70 mm fills the 210 mm width exactly, and eight times 37 mm takes 296 of the 297
    // mm height, so columns and rows touch without gaps.
    return labelSheet(210, 297, 70, 37, 3, 8);
}

} // namespace

class TestExportCutContour : public QObject
{
    Q_OBJECT

    ExporterFixture mFx;

private slots:
    // A failure here makes QTest skip the other test functions, as none of the writer tests can
    // run without the plugin.
    void initTestCase() { QVERIFY(mFx.load({"export_cut_contour"}, CutId)); }

    // Runs before every test function and every data row, which is what allows tests to expect
    // exactly one log line.
    void init() { mFx.context.log.lines.clear(); }

    // ---- geometry -------------------------------------------------------

    void labelOffsets_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("on the outline") << 0.0 << QRectF(0, 0, 50, 30);
        // Below the 1e-12 mm threshold in labelCutPaths, so the plain outline is taken instead of
        // a margin path.
        QTest::newRow("tiny offset ignored") << 1e-13 << QRectF(0, 0, 50, 30);
        // The offset is taken off at both sides: 50 - 2 * 1 = 48 and 30 - 2 * 1 = 28.
        QTest::newRow("inside") << 1.0 << QRectF(1, 1, 48, 28);
        QTest::newRow("outside") << -1.0 << QRectF(-1, -1, 52, 32);
    }

    void labelOffsets()
    {
        QFETCH(double, offset);
        QFETCH(QRectF, expected);
        const auto document = singleLabel(50, 30);
        const QList<CutPath> paths = labelCutPaths(*document, offset, 0.05);
        QCOMPARE(paths.size(), 1);
        QCOMPARE(paths[0].kind, QString("cut"));
        QVERIFY(paths[0].closed);
        const QRectF bounds = boundsOf(paths[0]);
        QVERIFY2(near(bounds.x(), expected.x(), 1e-4) && near(bounds.y(), expected.y(), 1e-4)
                     && near(bounds.width(), expected.width(), 1e-4)
                     && near(bounds.height(), expected.height(), 1e-4),
                 qPrintable(QString("%1 %2 %3 %4").arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
    }

    // Paths follow the order of the frame's origins, row by row from the top left, and each
    // outline starts at its label's top-left corner. labelCutPaths does no sorting of its own.
    void labelSheetOrder()
    {
        const auto document = a4Sheet();
        const QList<CutPath> paths = labelCutPaths(*document, 0, 0.05);
        QCOMPARE(paths.size(), 24);
        for (int i = 0; i < 24; ++i) {
            // Index 4, for example, is column 1 of row 1 and must start at (70, 37).
            const QPointF first = paths[i].points.first();
            QVERIFY(near(first.x(), (i % 3) * 70.0, 1e-9));
            QVERIFY(near(first.y(), (i / 3) * 37.0, 1e-9));
        }
        // A tolerance beyond the label's diagonal leaves single points: no paths.
        QVERIFY(labelCutPaths(*document, 0, 1000).isEmpty());
        // A zero tolerance keeps every flattened point.
        QVERIFY(labelCutPaths(*document, 0, 0)[0].points.size() >= 4);
    }

    void cdLabelHasHole()
    {
        vestra::model::Template tmplate("Test", "CD", "CD", "A4", Distance::mm(210), Distance::mm(297), Distance());
        // The radii 58 and 11 mm should come back as widths of 116 and 22 mm.
        vestra::model::FrameCd frame(Distance::mm(58), Distance::mm(11), Distance(), Distance(), Distance(), "0");
        frame.addLayout(vestra::model::Layout(1, 2, Distance::mm(47), Distance::mm(20), Distance(),
                                              Distance::mm(140)));
        tmplate.addFrame(frame);
        vestra::model::Model document;
        document.setTmplate(tmplate);
        const QList<CutPath> paths = labelCutPaths(document, 0, 0.05);
        // Two labels with two subpaths each; the outer circle precedes its hole.
        QCOMPARE(paths.size(), 4);
        // The circles are flattened to chords, so the widths are compared with a slack of 0.05 mm.
        QVERIFY(near(boundsOf(paths[0]).width(), 116, 0.05));
        QVERIFY(near(boundsOf(paths[1]).width(), 22, 0.05));
    }

    void objectBoxes()
    {
        // Three visible boxes, one hidden, one of zero width and one line of
        // height 0, on a sheet of 3 x 8 labels.
        auto document = a4Sheet();
        addBox(*document, 5, 5, 10, 10, Qt::black);
        addBox(*document, 20, 5, 10, 10, Qt::black)->setVisible(false);
        addBox(*document, 20, 5, 0, 10, Qt::black);
        auto *rotated = addBox(*document, 30, 10, 20, 10, Qt::black);
        // The matrix turns the box about its own origin, and the position of (30, 10) is added
        // afterwards.
        rotated->setMatrix(QTransform().rotate(90));
        addBox(*document, 2, 30, 60, 5, Qt::black);
        document->addObject(new vestra::model::ModelLineObject(Distance::mm(1), Distance::mm(1), Distance::mm(30),
                                                               Distance(), Distance::mm(1), vestra::model::ColorNode()));

        const QList<CutPath> paths = visibleObjectBoundingBoxCutPaths(*document, 2);
        // Every box at every label position.
        QCOMPARE(paths.size(), 3 * 24);
        // The four corners are stored without repeating the first; the closed flag tells a writer
        // to return to it.
        QCOMPARE(paths[0].points.size(), 4);
        QVERIFY(paths[0].closed);
        const QRectF first = boundsOf(paths[0]);
        // The 2 mm offset moves the corner from 5 to 3 and widens the box from 10 to 14.
        QVERIFY(near(first.x(), 3) && near(first.y(), 3) && near(first.width(), 14) && near(first.height(), 14));
        // Rotated by 90 degrees about its origin: x runs to the left.
        const QRectF turned = boundsOf(paths[1]);
        // The grown box spans -2 to 22 by -2 to 12. A quarter turn maps (x, y) to (-y, x), giving
        // x from -12 to 2 and y from -2 to 22; adding (30, 10) gives 18 to 32 and 8 to 32.
        QVERIFY2(near(turned.x(), 30 - 12) && near(turned.y(), 8) && near(turned.width(), 14)
                     && near(turned.height(), 24),
                 qPrintable(QString("%1 %2 %3 %4").arg(turned.x()).arg(turned.y()).arg(turned.width()).arg(turned.height())));
        // The second label of the first row holds the same boxes 70 mm to the right.
        const QRectF shifted = boundsOf(paths[3]);
        QVERIFY(near(shifted.x(), 73) && near(shifted.y(), 3));
        // Boxes are grouped by label, three to each, so index 3 * 21 is the first box of label 21,
        // at the start of the eighth row.
        const QRectF lastRow = boundsOf(paths[3 * 21]);
        QVERIFY(near(lastRow.x(), 3) && near(lastRow.y(), 3 + 7 * 37));
    }

    void registrationMarks_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<QList<QPointF>>("centres");
        // The far centres are the page size less the margin: 210 - 8 = 202 and 297 - 8 = 289.
        QTest::newRow("margin 8") << 8.0 << QList<QPointF>{{8, 8}, {202, 8}, {8, 289}, {202, 289}};
        // Centres on the corners leave half of each bar off the page; the marks are not clipped.
        QTest::newRow("corners") << 0.0 << QList<QPointF>{{0, 0}, {210, 0}, {0, 297}, {210, 297}};
    }

    void registrationMarks()
    {
        QFETCH(double, margin);
        QFETCH(QList<QPointF>, centres);
        const QList<CutPath> marks = registrationMarkPaths(210, 297, 6, margin);
        QCOMPARE(marks.size(), 8);
        // Each cross takes two list entries, the horizontal bar at the even index and the vertical
        // one after it.
        for (int i = 0; i < 4; ++i) {
            const CutPath &bar = marks[2 * i];
            const CutPath &post = marks[2 * i + 1];
            QCOMPARE(bar.kind, QString("registration-mark"));
            QVERIFY(!bar.closed && !post.closed);
            // A size of 6 mm means 3 mm to either side of the centre.
            QCOMPARE(bar.points, (QList<QPointF>{centres[i] - QPointF(3, 0), centres[i] + QPointF(3, 0)}));
            QCOMPARE(post.points, (QList<QPointF>{centres[i] - QPointF(0, 3), centres[i] + QPointF(0, 3)}));
        }
    }

    // The pen starts at (0, 0), where tieA and tieB are both 5 away, so the earlier tieA wins.
    // From (3, 4), nextToA is 1 away and tieB about 1.41, so nextToA comes next, then tieB, then
    // far.
    void cutOrder()
    {
        CutPath far;
        far.points = {{100, 100}, {110, 100}};
        CutPath tieA;
        tieA.points = {{3, 4}};
        CutPath tieB;
        tieB.points = {{4, 3}};
        CutPath empty;
        CutPath nextToA;
        nextToA.points = {{3, 5}};
        // The mark sits in the middle of the list to show that it moves ahead of all the cuts.
        QList<CutPath> paths{far, tieA, registrationMarkPaths(210, 297, 6, 8)[0], tieB, empty, nextToA};
        paths[0].kind = "cut";
        optimizeCutOrder(paths);
        QCOMPARE(paths.size(), 6);
        QCOMPARE(paths[0].kind, QString("registration-mark"));
        QCOMPARE(paths[1].points.first(), QPointF(3, 4));
        QCOMPARE(paths[2].points.first(), QPointF(3, 5));
        QCOMPARE(paths[3].points.first(), QPointF(4, 3));
        QCOMPARE(paths[4].points.first(), QPointF(100, 100));
        // An empty path is not chosen while one with points is left, so it ends up last rather
        // than being dropped.
        QVERIFY(paths[5].points.isEmpty());
    }

    // ---- writers through the plugin ----------------------------------------

    void formatChoice_data()
    {
        // With an empty format the file suffix decides, and a given format overrides the suffix.
        // Both are matched without regard to case. The first output line is enough to tell the
        // four writers apart.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("firstLine");
        const QString hpgl("IN;"), gcode("G21 ; millimeters"), svg("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
            json("{");
        QTest::newRow("nc suffix") << "" << "sheet.NC" << gcode;
        QTest::newRow("gcode suffix") << "" << "sheet.gcode" << gcode;
        QTest::newRow("plt suffix") << "" << "sheet.PLT" << hpgl;
        QTest::newRow("hpgl suffix") << "" << "sheet.hpgl" << hpgl;
        QTest::newRow("json suffix") << "" << "sheet.json" << json;
        QTest::newRow("svg suffix") << "" << "sheet.svg" << svg;
        // A suffix that matches no writer, or none at all, falls back to the SVG cut line.
        QTest::newRow("txt suffix") << "" << "sheet.txt" << svg;
        QTest::newRow("no suffix") << "" << "sheet" << svg;
        QTest::newRow("hpgl with blanks") << " hpgl " << "sheet.svg" << hpgl;
        QTest::newRow("PLT") << "PLT" << "sheet.svg" << hpgl;
        QTest::newRow("G-CODE") << "G-CODE" << "sheet.svg" << gcode;
        QTest::newRow("nc") << "nc" << "sheet.svg" << gcode;
        QTest::newRow("SVG-CUT over plt") << "SVG-CUT" << "sheet.plt" << svg;
        // The format name JSON does not select the JSON writer, even with a .json file; CUTJSON
        // does, as does the .json suffix when the format is empty.
        QTest::newRow("JSON writes SVG") << "JSON" << "sheet.json" << svg;
        QTest::newRow("CUTJSON") << "cutjson" << "sheet.svg" << json;
    }

    void formatChoice()
    {
        QFETCH(QString, format);
        QFETCH(QString, file);
        QFETCH(QString, firstLine);
        const auto document = singleLabel(50, 30);
        // The data tag becomes a folder, as in "format/nc suffix/sheet.NC", so rows that share a
        // file name do not overwrite each other.
        const QString path = mFx.dir.filePath(QString("format/%1/%2").arg(QTest::currentDataTag(), file));
        QVERIFY(mFx.run(*document, format, {}, path));
        QCOMPARE(lines(path).value(0), firstLine);
        QCOMPARE(mFx.context.log.lines, QStringList{QString("info: Cut contour export written: %1 (1 paths)").arg(path)});
    }

    void hpglSheetWithCrosses()
    {
        const auto document = a4Sheet();
        const QString path = mFx.dir.filePath("a4.plt");
        QVERIFY(mFx.run(*document, "HPGL", {{"includeRegistrationMarks", true}}, path));
        const QStringList all = lines(path);
        QCOMPARE(all.mid(0, 3), (QStringList{"IN;", "SP1;", "PA;"}));
        QCOMPARE(all.last(), QString("SP0;"));
        // 24 labels plus 8 bars from the four crosses.
        QCOMPARE(all.filter(QRegularExpression("^PD")).size(), 32);
        QCOMPARE(all.filter(QRegularExpression("^PU;$")).size(), 32);
        // Crosses first (top-left horizontal bar: 5..11 mm at y 8 mm), then the
        // label nearest the page origin, its corner at the page's top-left.
        QCOMPARE(all[3], QString("PU200,11560;"));
        // At 40 units per mm, x runs from 5 * 40 = 200 to 11 * 40 = 440. HPGL's y axis points up,
        // so y is (297 - 8) * 40 = 11560.
        QCOMPARE(all[4], QString("PD200,11560,440,11560;"));
        // Three header lines, then three lines (move, cut, lift) for each of the eight bars.
        const int firstCut = 3 + 8 * 3;
        QCOMPARE(all[firstCut], QString("PU0,11880;"));
        // The pen-down line repeats the start point, then goes 70 * 40 = 2800 units to the right;
        // being closed, the path also has to end on its start.
        QVERIFY(all[firstCut + 1].startsWith("PD0,11880,2800,11880,"));
        QVERIFY(all[firstCut + 1].endsWith(",0,11880;"));
        QCOMPARE(mFx.context.log.lines, QStringList{QString("info: Cut contour export written: %1 (32 paths)").arg(path)});
    }

    void hpglRounding_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<QString>("start");
        // 2 units per mm on a 297 mm page; the cross is a single point (size 0).
        QTest::newRow("half up") << 0.25 << "PU1,594;";
        // x is -0.25 * 2 = -0.5, which rounds away from zero to -1, and y is (297 + 0.25) * 2 =
        // 594.5, which rounds to 595.
        QTest::newRow("half down") << -0.25 << "PU-1,595;";
        QTest::newRow("whole") << 10.0 << "PU20,574;";
    }

    void hpglRounding()
    {
        QFETCH(double, margin);
        QFETCH(QString, start);
        // The document gets no objects, so the object source yields no boxes and the marks are the
        // only paths. Without them the export would fail for lack of paths.
        const auto document = singleLabel(210, 297);
        const QString path = mFx.dir.filePath("round.plt");
        QVERIFY(mFx.run(*document, "HPGL",
                         {{"sourceMode", "visible-object-bounds"}, {"includeRegistrationMarks", true},
                          {"registrationMarkMarginMm", margin}, {"registrationMarkSizeMm", 0},
                          {"hpglUnitsPerMm", 2}},
                         path));
        QCOMPARE(lines(path).value(3), start);
    }

    void gcodeDefaults()
    {
        const auto document = singleLabel(210, 297);
        const QString path = mFx.dir.filePath("marks.nc");
        QVERIFY(mFx.run(*document, "",
                         {{"sourceMode", "visible-object-bounds"}, {"includeRegistrationMarks", true}}, path));
        const QStringList all = lines(path);
        // The empty format relies on the .nc suffix. Y stays 8.000 because G-code output keeps the
        // page's downward y axis, unlike HPGL. The head travels at the safe height, drops to the
        // cutting depth, and cuts from the first point.
        QCOMPARE(all.mid(0, 8), (QStringList{"G21 ; millimeters", "G90 ; absolute", "G0 Z5.000", "G0 X5.000 Y8.000",
                                              "G1 Z-0.200 F1200.000", "G1 X5.000 Y8.000 F1200.000",
                                              "G1 X11.000 Y8.000 F1200.000", "G0 Z5.000"}));
        QCOMPARE(all.last(), QString("M2"));
        for (const QString &line : all.filter(QRegularExpression("^G1 X")))
            QVERIFY(line.endsWith(" F1200.000"));
        // One rapid move for each bar, as every path is approached with the head raised.
        QCOMPARE(all.filter(QRegularExpression("^G0 X")).size(), 8);
    }

    void gcodeClosedPathAndOptions()
    {
        const auto document = singleLabel(50, 30);
        const QString path = mFx.dir.filePath("label.gcode");
        QVERIFY(mFx.run(*document, "GCODE", {{"feedRate", 600}, {"safeZ", 2}, {"cutZ", -1}}, path));
        const QStringList all = lines(path);
        // Skips the units and absolute-mode lines, which do not depend on the options.
        QCOMPARE(all.mid(2, 4), (QStringList{"G0 Z2.000", "G0 X0.000 Y0.000", "G1 Z-1.000 F600.000",
                                              "G1 X0.000 Y0.000 F600.000"}));
        // A closed path returns to its first point before the head rises.
        QCOMPARE(all.mid(all.size() - 3),
                 (QStringList{"G1 X0.000 Y0.000 F600.000", "G0 Z2.000", "M2"}));
    }

    void svgFile()
    {
        const auto document = a4Sheet();
        const QString path = mFx.dir.filePath("cut.svg");
        // The stroke name ends up in an XML attribute, so the value contains each character that
        // must come out escaped: ampersand, quote and both angle brackets.
        QVERIFY(mFx.run(*document, "SVG-CUT", {{"strokeName", "A&B \"<1>\""}, {"includeRegistrationMarks", true}},
                         path));
        const QStringList all = lines(path);
        // The viewBox has the same numbers as the size in millimetres, so one user unit is 1 mm
        // and path coordinates need no scaling.
        QCOMPARE(all[1], QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210.000mm\" height=\"297.000mm\" "
                                 "viewBox=\"0 0 210.000 297.000\">"));
        QCOMPARE(all[2], QString("  <g id=\"A&amp;B &quot;&lt;1&gt;&quot;\" fill=\"none\" stroke=\"#ff00ff\" "
                                 "stroke-width=\"0.1\">"));
        // An open path has no Z, while the closed one below returns to its first point and then
        // adds Z.
        QCOMPARE(all[3], QString("    <path d=\"M 5.000 8.000 L 11.000 8.000\"/>"));
        QCOMPARE(all[11], QString("    <path d=\"M 0.000 0.000 L 70.000 0.000 L 70.000 37.000 L 0.000 37.000 "
                                  "L 0.000 0.000 Z\"/>"));
        QCOMPARE(all.mid(all.size() - 2), (QStringList{"  </g>", "</svg>"}));
        // The XML, svg and g lines, 24 labels and 8 bars, and the two closing tags.
        QCOMPARE(all.size(), 3 + 32 + 2);

        // Exact lines alone would not show that a parser accepts the file, so xmllint checks that
        // it is well formed and rsvg-convert that it renders.
        const ToolRun lint = runTool("xmllint", {"--noout", path});
        QVERIFY2(lint.exitCode == 0, lint.err.constData());
        const ToolRun rsvg = runTool("rsvg-convert", {"-o", mFx.dir.filePath("cut.png"), path});
        QVERIFY2(rsvg.exitCode == 0, rsvg.err.constData());
        QVERIFY(QImage(mFx.dir.filePath("cut.png")).width() > 0);
    }

    void jsonFile()
    {
        const auto document = singleLabel(50, 30);
        const QString path = mFx.dir.filePath("cut.json");
        // customKey and nested stand for options the exporter does not interpret; they must still
        // reach the file's options object with their structure intact.
        QVERIFY(mFx.run(*document, "CUTJSON",
                         {{"offsetMm", 1}, {"bladeKerfMm", 0.4}, {"deviceHint", "summa"}, {"customKey", "kept"},
                          {"nested", QVariantMap{{"a", QVariantList{1, "x"}}}}},
                         path));
        // jq sorts the keys, so this checks which ones exist and not the order in which they were
        // written.
        QCOMPARE(jq("keys | join(\",\")", path),
                 QString("deviceHint,format,options,pageHeightMm,pageWidthMm,paths,units,version"));
        QCOMPARE(jq("[.format, .version, .units, .deviceHint, .pageWidthMm, .pageHeightMm] | map(tostring) | join(\" \")",
                    path),
                 QString("ORVO_CUT_CONTOUR 1 mm summa 50 30"));
        QCOMPARE(jq(".options.customKey + \" \" + (.options.nested.a | map(tostring) | join(\"/\"))", path),
                 QString("kept 1/x"));
        // Offset 1 mm plus half the 0.4 mm kerf: the cut starts 1.2 mm in.
        QCOMPARE(jq(".paths | length", path), QString("1"));
        // Scaling by 1000 and rounding compares whole micrometres and hides floating-point noise.
        QCOMPARE(jq(".paths[0][0] | map(. * 1000 | round) | map(tostring) | join(\",\")", path), QString("1200,1200"));
        // The third point is the opposite corner: 50 - 1.2 = 48.8 and 30 - 1.2 = 28.8.
        QCOMPARE(jq(".paths[0][2] | map(. * 1000 | round) | map(tostring) | join(\",\")", path), QString("48800,28800"));
        // The file is indented by four spaces.
        QVERIFY(readAll(path).contains("\n    \"deviceHint\": \"summa\""));
    }

    void failuresAreLogged_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no frame") << 0 << "error: Cut contour export: document has no valid label frame.";
        QTest::newRow("no paths") << 1 << "error: Cut contour export: no cut paths to write.";
        QTest::newRow("no folder") << 2 << "error: Cut contour export: cannot create output directory.";
        // Only the start of this message is fixed; the reason after the colon comes from the
        // system.
        QTest::newRow("folder at path") << 3 << "error: Cut contour export: cannot write %1: ";
    }

    void failuresAreLogged()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // A default model has no frame; the other rows use a valid label so that they get past
        // that check.
        std::unique_ptr<vestra::model::Model> document =
            kind == 0 ? std::make_unique<vestra::model::Model>() : singleLabel(50, 30);
        QString path = mFx.dir.filePath(QString("fail%1.svg").arg(kind));
        QVariantMap options;
        // A label without objects gives the object source nothing to cut.
        if (kind == 1)
            options.insert("sourceMode", "visible-object-bounds");
        if (kind == 2)
            path = unwritableFolder(mFx.dir) + "/x.svg";
        // A folder already standing at the output path cannot be opened as a file for writing.
        if (kind == 3)
            QVERIFY(QDir().mkpath(path));
        QVERIFY(!mFx.run(*document, "", options, path));
        QCOMPARE(mFx.context.log.lines.size(), 1);
        // For messages without a %1, arg() returns the text unchanged, so a single comparison
        // serves every row.
        QVERIFY2(mFx.context.log.lines[0].startsWith(message.arg(path)), qPrintable(mFx.context.log.lines[0]));
        // In the last row the path exists as the folder made above, so its absence can only be
        // checked for the others.
        if (kind != 3)
            QVERIFY(!QFileInfo::exists(path));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
ORVO_TEST_MAIN(TestExportCutContour)
#include "tst_export_cut_contour.moc"
