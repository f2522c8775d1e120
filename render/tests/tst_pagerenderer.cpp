/*
 * Tests how a print job is laid out and drawn: which label falls on which slot of which page, with
 * what record and counter values, where it is turned, mirrored or clipped, and what ends up in the
 * finished PDF. Layout tests put an object into the document that logs its transform, record and
 * variables instead of painting, and turn that log back into slot numbers. Clip and transform
 * tests count the calls that reach a recording paint device. PDF tests print to a temporary
 * directory and read the result with command-line tools, which must be installed.
 */
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/Record.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelObject.h"
#include "model/ModelTextObject.h"
#include "model/PictureBudget.h"
#include "model/Template.h"
#include "model/Variables.h"
#include "render/PageRenderer.h"
#include "render/PdfPageBox.h"
#include "tests/support/BlankPng.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vestra;
using namespace vestra::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Sheet used throughout: 2 across, 5 down, labels 50 x 30 pt.
constexpr double X0 = 10, Y0 = 10, DX = 60, DY = 40, LW = 50, LH = 30;

// What one drawn label leaves behind: where its origin lands on the page, the record's name, and
// the variables' values joined by colons.
struct DrawEntry
{
    QTransform transform;
    QString record;
    QString vars;
};

// An object that notes where and with what it is drawn.
class RecordingObject : public ModelObject
{
public:
    // The log is not owned. It must outlive the object and each of its clones.
    explicit RecordingObject(QList<DrawEntry> *log) : mLog(log) {}
    // A clone writes to the same log, so drawing a copy of the document's objects is recorded as
    // well.
    ModelObject *clone() const override { return new RecordingObject(mLog); }
    // Left empty so that a label adds one entry, whether or not a shadow pass is made.
    void drawShadow(QPainter *, const QPointF &, bool, const merge::Record &,
                    const Variables &) const override {}
    void drawObject(QPainter *painter, const QPointF &at, bool, const merge::Record &record,
                    const Variables &variables) const override
    {
        QStringList vars;
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            vars << it.value().value();
        // Where the object's own coordinates land.
        mLog->append({QTransform::fromTranslate(at.x(), at.y()) * painter->worldTransform(),
                      record.value("name", "-"), vars.join(':')});
    }
    QPainterPath hoverPath(double) const override { return QPainterPath(); }

private:
    QList<DrawEntry> *mLog;
};

// Builds the sheet from the constants above. Slots count along the rows, so slot 7 is column 1 of
// row 3, with its corner at x = 10 + 60 = 70 and y = 10 + 3 x 40 = 130. Without a layout the frame
// has no label positions. A round above 0 gives the labels rounded corners of that radius.
Template sheetTemplate(bool withLayout = true, double pageW = 595.276, double pageH = 841.89,
                       double round = 0)
{
    Template tmplate("Test", withLayout ? "S10" : "S0", "Sheet", "A4", pt(pageW), pt(pageH),
                     Distance());
    FrameRect frame(pt(LW), pt(LH), pt(round), pt(0), pt(0), "0");
    if (withLayout)
        frame.addLayout(Layout(2, 5, pt(X0), pt(Y0), pt(DX), pt(DY)));
    tmplate.addFrame(frame);
    return tmplate;
}

// Counters named so that they list in this order: item, copy, page.
void addCounters(Model &model)
{
    // The three counters start at 0 and step by 1, but each on another event. In a log entry
    // "5:2:1" the label is the sixth item, the third copy of its record and on the second counted
    // page.
    model.variables()->addVariable(Variable(Variable::Integer, "a_item", "0", Variable::PerItem, "1"));
    model.variables()->addVariable(Variable(Variable::Integer, "b_copy", "0", Variable::PerCopy, "1"));
    model.variables()->addVariable(Variable(Variable::Integer, "c_page", "0", Variable::PerPage, "1"));
}

// Records named R0, R1, ... from a CSV file in dir.
void setRecords(Model &model, const QTemporaryDir &dir, int count, const QString &prefix = "R")
{
    // The prefix is part of the file name as well as of the records, so tests that share a
    // directory can keep their sources apart.
    QFile csv(dir.filePath(prefix + "records.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // The first line holds the field names, which the "Line1Keys" source takes as keys; "name" is
    // what RecordingObject and the text objects ask for.
    csv.write("name\n");
    for (int i = 0; i < count; ++i)
        csv.write(QString("%1%2\n").arg(prefix).arg(i).toUtf8());
    csv.close();
    merge::Merge *merge = merge::Factory::createMerge("Text/Comma/Line1Keys");
    model.setMerge(merge);
    merge->setSource(csv.fileName());
    // Guards the setup: a source that was not read would otherwise look like a layout error later
    // on.
    QCOMPARE(model.merge()->recordList().size(), count);
}

// "page:slot:record:item:copy:page" for each label the page shows.
QStringList drawPage(const PageRenderer &renderer, QList<DrawEntry> &log, int page)
{
    // The log is shared between calls, so it is emptied first and the result describes this page
    // alone.
    log.clear();
    // The image can be tiny because the entries come from the object's draw call and not from
    // pixels.
    QImage image(8, 8, QImage::Format_ARGB32);
    QPainter painter(&image);
    renderer.printPage(&painter, page);
    QStringList out;
    for (const DrawEntry &e : log) {
        // Turns the position back into a slot: an origin at (70, 130) gives column 60 / 60 = 1 and
        // row 120 / 40 = 3, so slot 7. This holds for labels that are neither turned nor mirrored,
        // as otherwise the origin lies at another corner.
        const QPointF at = e.transform.map(QPointF(0, 0));
        const int col = qRound((at.x() - X0) / DX);
        const int row = qRound((at.y() - Y0) / DY);
        out << QString("%1:%2:%3:%4").arg(page).arg(row * 2 + col).arg(e.record, e.vars);
    }
    return out;
}

// Returns what the program printed. A program that cannot be started, takes longer than 30 seconds
// or exits with an error gives an empty string, so callers see a failure as missing output.
QString runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPageRenderer : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class and removed with it. Files written here need names of
    // their own for each test and data row.
    QTemporaryDir mDir;

    void configure(PageRenderer &renderer, int copies, int start, bool collated,
                   bool contiguous)
    {
        renderer.setNCopies(copies);
        renderer.setStartItem(start);
        renderer.setIsCollated(collated);
        renderer.setAreGroupsContiguous(contiguous);
    }

    // Prints every page to `pdf` through a PDF writer or a printer set to PDF.
    static bool printPdf(const PageRenderer &renderer, const QString &pdf, bool writer)
    {
        // The writer and the printer are local to this function, so they are destroyed, and the
        // PDF is finished, before the caller opens the file.
        if (writer) {
            QPdfWriter pdfWriter(pdf);
            return renderer.print(&pdfWriter);
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return renderer.print(&printer);
    }

private slots:
    void freshRenderer()
    {
        // Without a document the queries must still answer, with zeros and an empty rectangle.
        PageRenderer none;
        QCOMPARE(none.nItems(), 0);
        QCOMPARE(none.nPages(), 0);
        QCOMPARE(none.pageRect(), QRectF(0, 0, 0, 0));

        Model model;
        model.setTmplate(sheetTemplate());
        PageRenderer renderer(&model);
        QCOMPARE(renderer.model(), &model);
        QCOMPARE(renderer.nItems(), 0);
        // With a template but no copies set there is no item, yet the page count is 1: the empty
        // sheet can still be shown.
        QCOMPARE(renderer.nPages(), 1);
        QCOMPARE(renderer.pageRect(), QRectF(0, 0, 595.276, 841.89));
    }

    // records 0 = simple document; -1 = merge source with no selected record.
    void walk_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("collated");
        QTest::addColumn<bool>("contiguous");
        QTest::addColumn<bool>("layout");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("labels");

        // 25 labels from slot 3 take 7 slots of page 0, 10 of page 1 and 8 of page 2. Without
        // records, the item and copy counters run together, so n stands for both.
        QStringList simple25;
        int n = 0;
        for (int page = 0; page < 3; ++page)
            for (int slot = (page == 0 ? 3 : 0); slot < (page == 2 ? 8 : 10); ++slot, ++n)
                simple25 << QString("%1:%2:-:%3:%3:%1").arg(page).arg(slot).arg(n);
        QTest::newRow("simple 25 copies from 3") << 0 << 25 << 3 << false << false << true
                                                 << 25 << 3 << simple25;
        // Slots 8 and 9 take the first two labels and the remaining ten fill the next page
        // exactly, so no third page may appear.
        QTest::newRow("simple 12 copies from 8")
            << 0 << 12 << 8 << false << false << true << 12 << 2
            << QStringList{"0:8:-:0:0:0", "0:9:-:1:1:0", "1:0:-:2:2:1", "1:1:-:3:3:1",
                           "1:2:-:4:4:1", "1:3:-:5:5:1", "1:4:-:6:6:1", "1:5:-:7:7:1",
                           "1:6:-:8:8:1", "1:7:-:9:9:1", "1:8:-:10:10:1", "1:9:-:11:11:1"};
        // Each record starts a fresh page at the start position; that jump
        // does not count as a page.
        QTest::newRow("uncollated pages per record")
            << 2 << 3 << 8 << false << false << true << 6 << 4
            << QStringList{"0:8:R0:0:0:0", "0:9:R0:1:1:0", "1:0:R0:2:2:1",
                           "2:8:R1:3:0:1", "2:9:R1:4:1:1", "3:0:R1:5:2:2"};
        // With contiguous groups R1 goes on in the next free slot, page 1 slot 1, where the row
        // above restarts at slot 8 of page 2. The copy counter returns to 0 for R1 while the item
        // counter runs on to 3.
        QTest::newRow("uncollated contiguous")
            << 2 << 3 << 8 << false << true << true << 6 << 2
            << QStringList{"0:8:R0:0:0:0", "0:9:R0:1:1:0", "1:0:R0:2:2:1",
                           "1:1:R1:3:0:1", "1:2:R1:4:1:1", "1:3:R1:5:2:1"};
        // Uncollated order prints both copies of a record side by side, so the copy counter goes
        // 0, 1 within each record.
        QTest::newRow("uncollated 3 records 2 copies")
            << 3 << 2 << 0 << false << true << true << 6 << 1
            << QStringList{"0:0:R0:0:0:0", "0:1:R0:1:1:0", "0:2:R1:2:0:0",
                           "0:3:R1:3:1:0", "0:4:R2:4:0:0", "0:5:R2:5:1:0"};
        // The same job collated: the whole set of records is printed once and then again. The copy
        // counter stays at 0 for the first three labels and is 1 for the second three.
        QTest::newRow("collated 3 records 2 copies")
            << 3 << 2 << 0 << true << true << true << 6 << 1
            << QStringList{"0:0:R0:0:0:0", "0:1:R1:1:0:0", "0:2:R2:2:0:0",
                           "0:3:R0:3:1:0", "0:4:R1:4:1:0", "0:5:R2:5:1:0"};
        // Here the group that starts on a page of its own is one pass over the records. The first
        // pass fills slot 9 of page 0 and two slots of page 1; the second starts again at slot 9,
        // on page 2. That page still shows page counter 1, as the jump to it is not counted.
        QTest::newRow("collated copies on pages of their own")
            << 3 << 2 << 9 << true << false << true << 6 << 4
            << QStringList{"0:9:R0:0:0:0", "1:0:R1:1:0:1", "1:1:R2:2:0:1",
                           "2:9:R0:3:1:1", "3:0:R1:4:1:2", "3:1:R2:5:1:2"};
        // A merge source with nothing selected is not treated as a simple document: it gives no
        // items and no pages.
        QTest::newRow("no selected records") << -1 << 1 << 0 << false << false << true << 0
                                             << 0 << QStringList();
        // Five copies are asked for, but with nowhere to put them the job must come out empty
        // instead of dividing by a slot count of 0.
        QTest::newRow("simple, no label positions") << 0 << 5 << 0 << false << false << false
                                                    << 0 << 0 << QStringList();
        QTest::newRow("merge, no label positions") << 3 << 2 << 0 << true << false << false
                                                   << 0 << 0 << QStringList();
    }

    void walk()
    {
        QFETCH(int, records);
        QFETCH(int, copies);
        QFETCH(int, start);
        QFETCH(bool, collated);
        QFETCH(bool, contiguous);
        QFETCH(bool, layout);
        QFETCH(int, items);
        QFETCH(int, pages);
        QFETCH(QStringList, labels);

        // Declared before the model, because the object added below keeps a pointer to it.
        QList<DrawEntry> log;
        Model model;
        model.setTmplate(sheetTemplate(layout));
        addCounters(model);
        model.addObject(new RecordingObject(&log));
        if (records != 0) {
            // For -1 one record is loaded and then deselected, so the source is present but yields
            // nothing.
            setRecords(model, mDir, qAbs(records));
            if (records < 0)
                model.merge()->unselectAll();
        }
        PageRenderer renderer(&model);
        configure(renderer, copies, start, collated, contiguous);
        QCOMPARE(renderer.nItems(), items);
        QCOMPARE(renderer.nPages(), pages);

        QStringList all;
        // Runs one page past either end. Page -1 and page number `pages` are outside the job and
        // must draw nothing.
        for (int page = -1; page <= pages; ++page) {
            const QStringList drawn = drawPage(renderer, log, page);
            if (page < 0 || page == pages)
                QCOMPARE(drawn, QStringList());
            all << drawn;
        }
        QCOMPARE(all, labels);
        // Printing counts on values of its own; the document's counter must still hold its start
        // value after the pages have been drawn.
        QCOMPARE(model.constVariables()->value("a_item").value(), QString("0"));
    }

    // Pages asked for in any order, again, or after changes, draw exactly
    // what a renderer that walks the whole job from its first item draws.
    void keptStateMatchesFullReplay_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("collated");
        QTest::addColumn<bool>("contiguous");
        // Each job has at least four pages. Here 4 + 57 = 61 slots make seven; the smallest, 9
        // records x 3 copies from slot 6, takes 33 slots and makes four.
        QTest::newRow("simple") << 0 << 57 << 4 << false << false;
        QTest::newRow("uncollated") << 7 << 3 << 6 << false << false;
        QTest::newRow("uncollated contiguous") << 9 << 3 << 6 << false << true;
        QTest::newRow("collated") << 13 << 3 << 5 << true << false;
        QTest::newRow("collated contiguous") << 13 << 3 << 5 << true << true;
    }

    void keptStateMatchesFullReplay()
    {
        QFETCH(int, records);
        QFETCH(int, copies);
        QFETCH(int, start);
        QFETCH(bool, collated);
        QFETCH(bool, contiguous);

        QList<DrawEntry> log;
        Model model;
        model.setTmplate(sheetTemplate());
        addCounters(model);
        model.addObject(new RecordingObject(&log));
        if (records)
            setRecords(model, mDir, records, "K");

        // The reference result: a new renderer has drawn no page before, so it has no kept state
        // to reuse. It reads copies and start by reference, so the test must update these
        // variables together with the renderer's settings.
        auto replay = [&](int page) {
            PageRenderer fresh(&model);
            configure(fresh, copies, start, collated, contiguous);
            return drawPage(fresh, log, page);
        };
        auto expectAll = [&](const PageRenderer &renderer, const QList<int> &order) {
            for (int page : order)
                QCOMPARE(drawPage(renderer, log, page), replay(page));
        };

        PageRenderer renderer(&model);
        configure(renderer, copies, start, collated, contiguous);
        const int pages = renderer.nPages();
        // The page lists below name pages up to 3, so a shorter job would compare empty results.
        QVERIFY(pages >= 4);

        QList<int> order;
        for (int p = 0; p < pages; ++p)
            order << p;
        expectAll(renderer, order);                       // in order
        std::reverse(order.begin(), order.end());
        expectAll(renderer, order);                       // backwards
        QList<int> shuffled = order + order;
        // The global generator gives another order on each run. Joining the order to itself
        // beforehand makes each page come up twice.
        std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
        expectAll(renderer, shuffled);                    // any order, repeats
        // Covers a page drawn twice in a row, a step forward, a step back, a jump to the last page
        // and a return to the first.
        expectAll(renderer, {2, 2, 3, 1, 3, pages - 1, 0});

        // Setters and document changes drop what was kept.
        expectAll(renderer, {1, 2});
        // The renderer has just drawn pages 1 and 2 with the old start position, so stale state
        // would show as labels one slot off. The local start is raised afterwards for the replay.
        renderer.setStartItem(start + 1);
        ++start;
        expectAll(renderer, {1, 2, 3});
        // Starting at 100 with a step of 5 makes the change visible in each label, since no copy
        // counter can still show a value below 100.
        model.variables()->replaceVariable(
            "b_copy", Variable(Variable::Integer, "b_copy", "100", Variable::PerCopy, "5"));
        expectAll(renderer, {2, 3});
        if (records) {
            // Deselecting the second record moves the records after it forward, so state kept for
            // a later page would name the wrong record.
            model.merge()->setSelected(1, false);
            expectAll(renderer, {2, 3});
        }
        // The document's own counters advanced without a change signal.
        model.variables()->incrementVariablesOnItem();
        expectAll(renderer, {3, 1});
        // Fewer copies shorten the job, so the pages asked for go down to 2. In the uncollated
        // contiguous case 8 selected records x 2 copies from slot 7 take 23 slots, which is three
        // pages.
        renderer.setNCopies(copies - 1);
        --copies;
        expectAll(renderer, {0, 1, 2});
    }

    void rotationAndMirror_data()
    {
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<QPointF>("topLeft");  // label point (0, 0) on the page
        QTest::addColumn<QPointF>("topRight"); // label point (w, 0)
        QTest::addColumn<QPointF>("bottomLeft"); // label point (0, h)
        // Document width and height as displayed: 50 x 30, rotated 30 x 50.
        QTest::newRow("plain") << false << false << QPointF(X0, Y0) << QPointF(X0 + 50, Y0)
                               << QPointF(X0, Y0 + 30);
        // Mirroring swaps left and right within the label's own 50 pt, so the label stays in its
        // slot and the y values do not change.
        QTest::newRow("mirror") << false << true << QPointF(X0 + 50, Y0) << QPointF(X0, Y0)
                                << QPointF(X0 + 50, Y0 + 30);
        // The document's x axis runs up the page when turned: from y = 40 at its origin to y = 10
        // at its width of 30. Its y axis runs to the right across 50 pt.
        QTest::newRow("rotated") << true << false << QPointF(X0, Y0 + 30) << QPointF(X0, Y0)
                                 << QPointF(X0 + 50, Y0 + 30);
        // The mirror acts along the document's x axis, which is vertical on the page here.
        // Compared with the row above, top and bottom change places.
        QTest::newRow("rotated mirror") << true << true << QPointF(X0, Y0)
                                        << QPointF(X0, Y0 + 30) << QPointF(X0 + 50, Y0);
    }

    void rotationAndMirror()
    {
        QFETCH(bool, rotate);
        QFETCH(bool, mirror);
        QFETCH(QPointF, topLeft);
        QFETCH(QPointF, topRight);
        QFETCH(QPointF, bottomLeft);

        QList<DrawEntry> log;
        Model model;
        model.setTmplate(sheetTemplate());
        model.setRotate(rotate);
        model.addObject(new RecordingObject(&log));
        PageRenderer renderer(&model);
        renderer.setNCopies(1);
        renderer.setPrintReverse(mirror);
        drawPage(renderer, log, 0);
        QCOMPARE(log.size(), 1);
        // Three corners that are not in one line fix an affine transform completely, so turn,
        // mirror, scale and position are checked together.
        const QTransform t = log.first().transform;
        // The width and height are those of the turned document, 30 x 50 when rotate is set, to
        // match the corners in the data.
        const double w = model.w().pt();
        const double h = model.h().pt();
        QCOMPARE(t.map(QPointF(0, 0)), topLeft);
        QCOMPARE(t.map(QPointF(w, 0)), topRight);
        QCOMPARE(t.map(QPointF(0, h)), bottomLeft);
    }

    // A label is clipped to its shape only when some content can reach
    // outside it: after the document's turn and mirror, with shadows, and for
    // barcodes as drawn for each record.
    void labelClip_data()
    {
        QTest::addColumn<double>("round");
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<double>("shadow");
        QTest::addColumn<bool>("clipped");
        // Labels are 50 x 30 (turned: 30 x 50); boxes have 1 pt lines.
        const QRectF inside(5, 5, 20, 10);
        QTest::newRow("inside") << 0.0 << false << false << inside << 0.0 << false;
        // The box ends at 40 + 20 = 60, beyond the width of 50.
        QTest::newRow("over the right edge") << 0.0 << false << false << QRectF(40, 5, 20, 10) << 0.0 << true;
        // The box has the label's exact size, but half of its 1 pt line lies outside, so 0.5 pt
        // has to be cut off.
        QTest::newRow("line on the edge") << 0.0 << false << false << QRectF(0, 0, 50, 30) << 0.0 << true;
        // The box itself is inside. Its shadow, moved by 30 pt both ways, reaches x = 55 and y =
        // 45, beyond 50 x 30.
        QTest::newRow("shadow over the edge") << 0.0 << false << false << inside << 30.0 << true;
        QTest::newRow("round, clear of the corners") << 8.0 << false << false << QRectF(12, 8, 20, 10) << 0.0 << false;
        // This box lies within the label's bounding rectangle, so testing against the rectangle
        // alone would miss it. The arc of radius 8 cuts off its corner at (1, 1).
        QTest::newRow("round, in a corner") << 8.0 << false << false << QRectF(1, 1, 20, 10) << 0.0 << true;
        QTest::newRow("mirrored, inside") << 0.0 << false << true << inside << 0.0 << false;
        QTest::newRow("mirrored, over the edge") << 0.0 << false << true << QRectF(40, 5, 20, 10) << 0.0 << true;
        // The box ends at y = 45, which fits the turned height of 50 but not the unturned 30. The
        // test must use the document's turned size.
        QTest::newRow("turned, inside") << 0.0 << true << false << QRectF(5, 5, 20, 40) << 0.0 << false;
        // The reverse case: x = 45 would fit a width of 50 but is beyond the turned width of 30.
        QTest::newRow("turned, over the edge") << 0.0 << true << false << QRectF(5, 5, 40, 20) << 0.0 << true;
    }

    void labelClip()
    {
        QFETCH(double, round);
        QFETCH(bool, rotate);
        QFETCH(bool, mirror);
        QFETCH(QRectF, box);
        QFETCH(double, shadow);
        QFETCH(bool, clipped);
        Model model;
        model.setTmplate(sheetTemplate(true, 595.276, 841.89, round));
        model.setRotate(rotate);
        // The shadow is switched on by an offset above 0, and the same value serves as its x and y
        // offset.
        model.addObject(new ModelBoxObject(pt(box.x()), pt(box.y()), pt(box.width()), pt(box.height()),
                                           false, pt(1), ColorNode(QColor(Qt::black)),
                                           ColorNode(QColor(Qt::gray)), QTransform(), shadow > 0,
                                           pt(shadow), pt(shadow)));
        PageRenderer renderer(&model);
        renderer.setNCopies(3);
        renderer.setPrintReverse(mirror);
        orvo::test::PaintRecorder device;
        {
            QPainter painter(&device);
            renderer.printPage(&painter, 0);
        }
        // Three copies are on the page, and the clip is set once for each label or not at all.
        QCOMPARE(device.engine().clips, clipped ? 3 : 0);
    }

    // A barcode's text can reach past its bars: the clip follows the drawn
    // barcode of each record.
    void labelClipForBarcodes()
    {
        // The backends are initialised before a style is looked up by its id.
        barcode::Backends::init();
        Model model;
        Template tmplate("Test", "W3", "Wide", "A4", pt(595.276), pt(841.89), Distance());
        FrameRect frame(pt(300), pt(100), pt(0), pt(0), pt(0), "0");
        // One column of three labels, 110 pt apart, so each 100 pt high label has a gap below it
        // and the whole merge fits on one page.
        frame.addLayout(Layout(1, 3, pt(10), pt(10), pt(0), pt(110)));
        tmplate.addFrame(frame);
        model.setTmplate(tmplate);
        const barcode::Style &code39 = barcode::Backends::style(QString(), "code39");
        model.addObject(new ModelBarcodeObject(pt(2), pt(2), pt(40), pt(20), false, code39, true,
                                               false, "${name}", ColorNode(QColor(Qt::black))));
        QTemporaryDir dir;
        QFile csv(dir.filePath("codes.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("name\nA\nA LONGER CODE 39 THAT RUNS PAST THE LABEL\nB\n");
        csv.close();
        merge::Merge *merge = merge::Factory::createMerge("Text/Comma/Line1Keys");
        model.setMerge(merge);
        merge->setSource(csv.fileName());
        PageRenderer renderer(&model);
        renderer.setNCopies(1);
        // Without this each record would start a page of its own, and page 0 would show the first
        // code alone.
        renderer.setAreGroupsContiguous(true);

        orvo::test::PaintRecorder device;
        {
            QPainter painter(&device);
            renderer.printPage(&painter, 0);
        }
        // The long code grows past the 300 pt label; the short ones fit. Each
        // barcode strokes its narrow and its wide bars.
        QCOMPARE(device.engine().clips, 1);
        // The bars of the clipped label are still drawn in full: three barcodes with two strokes
        // each.
        QCOMPARE(device.engine().paths, 3 * 2);
    }

    // Labels that need no clip are drawn in page coordinates: a print engine
    // sees the transform change only around the bars of a barcode, which are
    // drawn in the barcode's own coordinates.
    void labelsInPageCoordinates()
    {
        barcode::Backends::init();
        Model model;
        model.setTmplate(sheetTemplate());
        // With its line the box ends at 47.5 x 26.5, inside the 50 x 30 label. The text and the
        // barcode below are placed inside as well, so that no label needs a clip.
        model.addObject(new ModelBoxObject(pt(3), pt(4), pt(44), pt(22), false, pt(1),
                                           ColorNode(QColor(Qt::black)),
                                           ColorNode(QColor(Qt::gray))));
        auto *text = new ModelTextObject();
        text->setPosition(pt(4), pt(4));
        text->setSize(pt(42), pt(10));
        text->setFontFamily("DejaVu Sans");
        text->setFontSize(6);
        text->setText("Item");
        model.addObject(text);
        const barcode::Style &code39 = barcode::Backends::style(QString(), "code39");
        model.addObject(new ModelBarcodeObject(pt(5), pt(14), pt(40), pt(12), false, code39,
                                               false, false, "AB", ColorNode(QColor(Qt::black))));
        PageRenderer renderer(&model);
        // Ten copies fill the sheet, which puts a label into each column and row.
        renderer.setNCopies(10);

        orvo::test::PaintRecorder device;
        {
            QPainter painter(&device);
            renderer.printPage(&painter, 0);
        }
        const auto &engine = device.engine();
        QCOMPARE(engine.clips, 0);
        QCOMPARE(engine.texts.size(), 10);
        // Allows two changes for each barcode, one into its own coordinates and one back. Setting
        // a transform for each label on top of that would exceed the limit.
        QVERIFY2(engine.transforms <= 2 * 10, qPrintable(QString::number(engine.transforms)));
        // Each box where its label lies; each barcode strokes its narrow and
        // its wide bars (in its own coordinates).
        QCOMPARE(engine.rectCalls, 10);
        QCOMPARE(engine.paths, 2 * 10);
        QList<QRectF> boxes;
        // The box is told from other recorded rectangles by its width of 44 pt.
        for (const QRectF &r : engine.rects) {
            if (r.width() == 44)
                boxes << r;
        }
        QCOMPARE(boxes.size(), 10);
        // The boxes are expected in slot order. For slot 7 the integer division gives row 3 and
        // the remainder column 1, so the box is at x = 10 + 60 + 3 = 73 and y = 10 + 120 + 4 =
        // 134.
        for (int slot = 0; slot < 10; ++slot)
            QCOMPARE(boxes.at(slot), QRectF(X0 + (slot % 2) * DX + 3, Y0 + (slot / 2) * DY + 4, 44, 22));
    }

    // Crop marks 2.25 pt off the labels, 18 pt long, cut at the page edges,
    // between whole points; outlines 0.25 pt around each printed label.
    void cropMarksAndOutlines()
    {
        Model model;
        // The labels end at x = 120 and y = 200, so this page leaves 30 pt on the right and 50 pt
        // at the bottom: enough to show where those marks end.
        model.setTmplate(sheetTemplate(true, 150, 250));
        PageRenderer renderer(&model);
        renderer.setNCopies(1);
        renderer.setPrintCropMarks(true);
        renderer.setPrintOutlines(true);

        // Four pixels to the point: a 0.25 pt outline is one pixel wide, and a gap of about 2 pt
        // is wide enough to probe.
        const int scale = 4;
        QImage image(150 * scale, 250 * scale, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(scale, scale);
            renderer.printPage(&painter, 0);
        }
        // Ink near a point (one pixel either way: aliased lines may fall on
        // either side of a whole coordinate).
        auto inkAtPx = [](const QImage &img, int px, int py) {
            for (int y = py - 1; y <= py + 1; ++y)
                for (int x = px - 1; x <= px + 1; ++x)
                    if (img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        auto inkAt = [&](double x, double y) {
            return inkAtPx(image, int(x * scale), int(y * scale));
        };
        // Rows between fromY and toY with ink in the columns around x.
        auto inkRows = [&](double x, double fromY, double toY) {
            // Counts rows, not pixels: a row with ink in more than one of the three columns still
            // counts once. There is no bounds test here, so x must lie at least a pixel inside the
            // image.
            int n = 0;
            for (int y = int(fromY * scale); y < int(toY * scale); ++y) {
                bool ink = false;
                for (int dx = -1; dx <= 1; ++dx)
                    ink = ink || qGray(image.pixel(int(x * scale) + dx, y)) < 128;
                n += ink;
            }
            return n;
        };
        // Top marks of column 0 (x 10 and 60): from y 7 up to 0; nothing in the gap.
        QVERIFY(inkAt(10, 0.5) && inkAt(10, 6.5) && inkAt(60, 3));
        QCOMPARE(inkRows(10, 7.5, 9.5), 0);
        // Left marks at y 10 and 40 from x 7 to 0.
        QVERIFY(inkAt(0.5, 10) && inkAt(6.5, 10) && inkAt(3, 40));
        // Bottom: y3 = 200 + 2.25 -> 202, y4 = 220; right: x3 = 122, x4 = 140.
        QVERIFY(inkAt(10, 203) && inkAt(10, 219.5) && !inkAt(10, 221) && !inkAt(10, 201));
        QVERIFY(inkAt(123, 10) && inkAt(139.5, 10) && !inkAt(141, 10) && !inkAt(121, 10));
        // Outline of the one label at slot 0 only: a 1-pixel line at this scale.
        QCOMPARE(inkRows(35, 8, 12), 1);
        // From below the top line to just above the bottom line at y = 40 the label is blank,
        // which shows the outline is not filled.
        QCOMPARE(inkRows(35, 12, 39), 0);
        // x = 95 is the middle of slot 1, which is empty with one copy, so it must have no
        // outline.
        QCOMPARE(inkRows(95, 8, 12), 0);

        // Marks stop at a short page: bottom ones cut at 205.
        Model shortPage;
        shortPage.setTmplate(sheetTemplate(true, 150, 205));
        // No copies are set: crop marks belong to the sheet and are drawn even when no label is
        // printed.
        PageRenderer cut(&shortPage);
        cut.setPrintCropMarks(true);
        QImage small(150 * scale, 205 * scale, QImage::Format_ARGB32);
        small.fill(Qt::white);
        {
            QPainter painter(&small);
            painter.scale(scale, scale);
            cut.printPage(&painter, 0);
        }
        int n = 0;
        for (int y = 202 * scale; y < 205 * scale; ++y)
            n += qGray(small.pixel(10 * scale, y)) < 128;
        // From y = 202 to the page's end at 205 there are 12 pixel rows. Asking for 8 leaves room
        // for rounding at the start of the mark.
        QVERIFY(n >= 2 * scale);
    }

    // Each page of the PDF has the template's size and the text of exactly the
    // records laid out on it, printed through a printer or a PDF writer.
    void printToPdf_data()
    {
        QTest::addColumn<double>("pageW");
        QTest::addColumn<double>("pageH");
        QTest::addColumn<bool>("writer");
        QTest::newRow("portrait") << 595.276 << 841.89 << false;
        QTest::newRow("landscape") << 400.0 << 250.0 << false;
        QTest::newRow("portrait, writer") << 595.276 << 841.89 << true;
        QTest::newRow("landscape, writer") << 400.0 << 250.0 << true;
    }

    void printToPdf()
    {
        QFETCH(double, pageW);
        QFETCH(double, pageH);
        QFETCH(bool, writer);

        Model model;
        model.setTmplate(sheetTemplate(true, pageW, pageH));
        auto *text = new ModelTextObject();
        text->setPosition(pt(2), pt(2));
        text->setSize(pt(46), pt(26));
        text->setFontFamily("DejaVu Sans");
        text->setFontSize(8);
        text->setText("${name}");
        model.addObject(text);
        setRecords(model, mDir, 13, "Name");

        PageRenderer renderer(&model);
        // Starting at slot 4, the 26 labels end exactly with the last slot of the third page.
        configure(renderer, 2, 4, false, true); // 26 labels from slot 4: 3 pages
        QCOMPARE(renderer.nPages(), 3);

        // The width and the writer flag keep the files of the four data rows apart.
        const QString pdf = mDir.filePath(QString("labels-%1-%2.pdf").arg(pageW).arg(writer));
        QVERIFY(printPdf(renderer, pdf, writer));
        // The boxes are corrected before they are measured, because the tolerance below is finer
        // than whole points. For 400 x 250 there is nothing to rewrite, and the call must still
        // return true.
        QVERIFY(setExactPdfPageBoxes(pdf, renderer.pageRect().size()));

        // Giving a page range makes pdfinfo print a size line for each page; a range beyond the
        // last page is cut to the document.
        const QString info = runTool("pdfinfo", {"-f", "1", "-l", "10", pdf});
        QVERIFY2(!info.isEmpty(), "pdfinfo failed");
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+3\\n")));
        const QRegularExpression sizeLine("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts");
        int sizes = 0;
        for (auto it = sizeLine.globalMatch(info); it.hasNext(); ++sizes) {
            const auto m = it.next();
            // 0.0283 pt is 0.01 mm, as a millimetre is about 2.8346 pt.
            QVERIFY(qAbs(m.captured(1).toDouble() - pageW) < 0.0283);
            QVERIFY(qAbs(m.captured(2).toDouble() - pageH) < 0.0283);
        }
        QCOMPARE(sizes, 3);

        // Slots 4-9 of page 0 take records 0-2, page 1 records 3-7, page 2 8-12.
        const QList<QList<int>> onPage = {{0, 1, 2}, {3, 4, 5, 6, 7}, {8, 9, 10, 11, 12}};
        for (int page = 0; page < 3; ++page) {
            const QString p = QString::number(page + 1);
            const QString text =
                runTool("pdftotext", {"-f", p, "-l", p, "-layout", pdf, "-"});
            for (int record = 0; record < 13; ++record) {
                const QString name = QString("Name%1").arg(record);
                // The word boundaries keep "Name1" from being found inside "Name10".
                const int count = text.count(QRegularExpression("\\b" + name + "\\b"));
                // Both copies of a record lie on the same page, so a name appears there twice and
                // on the other pages not at all.
                QCOMPARE(count, onPage.at(page).contains(record) ? 2 : 0);
            }
        }
    }

    // A field picture larger than any fixed cache is decoded once for the
    // whole run, however many labels name it, and the PDF holds it once.
    void fieldPictureDecodedOncePerRun()
    {
        const QString picture = mDir.filePath("artwork.png");
        // 8200 x 8200 pixels at four bytes each are about 269 million bytes once decoded, while
        // the blank file itself compresses well.
        QVERIFY(orvo::test::writeBlankPngFile(picture, 8200, 8200, orvo::test::PngColor::Rgb));
        Model model;
        model.setTmplate(sheetTemplate());
        model.addObject(new ModelImageObject(pt(5), pt(5), pt(20), pt(20), false, TextNode(true, "name")));
        QFile csv(mDir.filePath("pictures.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // Three records name the same file, so the picture is needed by three labels.
        csv.write("name\n" + picture.toUtf8() + "\n" + picture.toUtf8() + "\n" + picture.toUtf8() + "\n");
        csv.close();
        merge::Merge *merge = merge::Factory::createMerge("Text/Comma/Line1Keys");
        model.setMerge(merge);
        merge->setSource(csv.fileName());
        PageRenderer renderer(&model);
        configure(renderer, 1, 0, false, true);
        QCOMPARE(renderer.nItems(), 3);

        const QString pdf = mDir.filePath("pictures.pdf");
        // The counter belongs to the class and not to this document, so the test compares its
        // value before and after the run.
        const int decodes = PictureBudget::decodeCount();
        {
            // The inner scope destroys the writer, which finishes the PDF before pdfimages reads
            // it.
            QPdfWriter writer(pdf);
            QVERIFY(renderer.print(&writer));
        }
        QCOMPARE(PictureBudget::decodeCount() - decodes, 1);
        // Nothing stays decoded once the run is over.
        QCOMPARE(model.pictureBudget().held(), qint64(0));
        const QStringList lines = runTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
        QStringList objects;
        // The first two lines are the table's heading. Fields 10 and 11, counted from 0, are the
        // object number and generation that identify the stored image.
        for (const QString &line : lines.mid(2))
            objects << line.simplified().section(' ', 10, 11);
        // Three lines show the picture is used three times; one entry left after removing
        // duplicates shows that these uses share a single stored image.
        QCOMPARE(objects.size(), 3);
        objects.removeDuplicates();
        QCOMPARE(objects.size(), 1);
    }

    // A label whose size is not whole points gets a page of its own size, to
    // 0.01 mm, with the label's frame on the page's edges; the file stays
    // valid after the boxes are rewritten in place.
    void exactPageBoxes_data()
    {
        QTest::addColumn<double>("pageW");
        QTest::addColumn<double>("pageH");
        QTest::addColumn<bool>("writer");
        // The width of this size is rounded down to 283 and the height up to 142, so both
        // directions are covered by one label.
        QTest::newRow("100 x 50 mm, printer") << 283.46457 << 141.73228 << false;
        QTest::newRow("100 x 50 mm, writer") << 283.46457 << 141.73228 << true;
        QTest::newRow("4 x 1.5 in and 1 mm, writer") << 290.83465 << 110.83465 << true;
        // The rounded box already is the exact one, so nothing is rewritten, but the boxes must
        // still be found.
        QTest::newRow("whole points, writer") << 400.0 << 250.0 << true;
    }

    void exactPageBoxes()
    {
        QFETCH(double, pageW);
        QFETCH(double, pageH);
        QFETCH(bool, writer);

        Model model;
        // A page that consists of one label without margins, so an error in the page box shows
        // directly at the label's edges.
        Template tmplate("Test", "roll", "Roll", "Other", pt(pageW), pt(pageH), Distance());
        FrameRect frame(pt(pageW), pt(pageH), pt(0), pt(0), pt(0), "0");
        frame.addLayout(Layout(1, 1, pt(0), pt(0), pt(pageW), pt(pageH)));
        tmplate.addFrame(frame);
        model.setTmplate(tmplate);
        auto *box = new ModelBoxObject();
        box->setPosition(pt(0), pt(0));
        box->setSize(pt(pageW), pt(pageH));
        // The line is centred on the box's edge, so 2 of its 4 pt lie on the page, along each
        // side.
        box->setLineWidth(pt(4));
        box->setLineColorNode(ColorNode(QColor(Qt::black)));
        box->setFillColorNode(ColorNode(QColor(Qt::white)));
        model.addObject(box);
        PageRenderer renderer(&model);
        // With one label to a page, three copies make three pages.
        configure(renderer, 3, 0, false, false);

        const QString pdf = mDir.filePath(QString("exact-%1-%2.pdf").arg(pageW).arg(writer));
        QVERIFY(printPdf(renderer, pdf, writer));
        // For 283.46457 x 141.73228 the box "0 0 283.000000 142.000000" becomes "0 0.2677 283.4646
        // 142" and is padded with spaces to the old length. The upper edge stays at 142, where the
        // content hangs, and the lower edge moves up.
        QVERIFY(setExactPdfPageBoxes(pdf, renderer.pageRect().size()));

        QProcess check;
        // Checks the file's structure, including the cross-reference table, whose byte offsets
        // would be wrong if a box had changed length.
        check.start("qpdf", {"--check", pdf});
        QVERIFY(check.waitForFinished(30000));
        // qpdf also exits with a code other than 0 when it has warnings, so those fail the test
        // too.
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());

        const QString info = runTool("pdfinfo", {"-f", "1", "-l", "10", pdf});
        const QRegularExpression sizeLine("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts");
        int sizes = 0;
        for (auto it = sizeLine.globalMatch(info); it.hasNext(); ++sizes) {
            const auto m = it.next();
            QVERIFY2(qAbs(m.captured(1).toDouble() - pageW) < 0.0283, qPrintable(m.captured(0)));
            QVERIFY2(qAbs(m.captured(2).toDouble() - pageH) < 0.0283, qPrintable(m.captured(0)));
        }
        QCOMPARE(sizes, 3);

        // The frame's line, half inside the label, runs along all four edges.
        const QString png = mDir.filePath(QString("exact-%1-%2").arg(pageW).arg(writer));
        // 144 dots per inch give two pixels to the point. Page 2 is taken so that a box after the
        // first one is tested, and -singlefile keeps the page number out of the file name, which
        // is then png + ".png".
        QCOMPARE(QProcess::execute("pdftoppm", {"-r", "144", "-f", "2", "-l", "2", "-singlefile", "-png", pdf, png}),
                 0);
        const QImage image(png + ".png");
        QVERIFY(!image.isNull());
        // The page's pixel size is rounded to whole pixels: 283.46457 pt is 566.93 pixels.
        QVERIFY(qAbs(image.width() - pageW * 2) <= 1 && qAbs(image.height() - pageH * 2) <= 1);
        const int cx = image.width() / 2;
        const int cy = image.height() / 2;
        // One pixel in from the middle of each side. The visible half of the line is 4 pixels wide
        // there, so a page box that is too large or shifted would show a light pixel at one of the
        // four points.
        for (const QPoint &edge : {QPoint(cx, 1), QPoint(cx, image.height() - 2), QPoint(1, cy),
                                   QPoint(image.width() - 2, cy)})
            QVERIFY2(qGray(image.pixel(edge)) < 100, qPrintable(QString("%1,%2").arg(edge.x()).arg(edge.y())));
        // The fill is white, so a dark centre would mean the edge tests passed on a page that is
        // dark all over.
        QVERIFY(qGray(image.pixel(cx, cy)) > 200);
    }
};

ORVO_TEST_MAIN(TestPageRenderer)
#include "tst_pagerenderer.moc"
