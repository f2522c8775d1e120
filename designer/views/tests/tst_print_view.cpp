// The print page: form rules, destinations, the PDF and printer roads and the
// sheet preview, with pdfinfo/qpdf on the PDFs and a private CUPS queue.

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Db.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "tests/support/CupsTestServer.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"
#include "views/PrintPageLogic.h"
#include "views/PrintPreview.h"
#include "views/PrintView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace vestra;
using model::Distance;

namespace {

// Printers for the page without a print service: names, a default and the
// make-and-model texts.
class FakePrinters : public PrinterInfoSource
{
public:
    // Registers itself as the printer source for the whole process. Declare it before the page, so
    // that it still exists while the page asks for printers.
    FakePrinters() { setPrinterInfo(this); }
    // Withdraws the fake at the end of a test. printsToCupsQueue() makes no fake and needs the
    // real printers back.
    ~FakePrinters() override { setPrinterInfo(nullptr); }
    // A printer is known by its key alone, so an entry with an empty make-and-model text counts as
    // well.
    bool isKnown(const QString &name) const override { return models.contains(name); }
    QString defaultPrinterName() const override { return defaultName; }
    QString makeAndModel(const QString &name) const override { return models.value(name); }

    // Maps the printer name to its make and model. Tests change it directly and then call
    // onAvailablePrintersChanged() to pass the new list to the page.
    QMap<QString, QString> models;
    QString defaultName;
};

// Builds a sheet of nx by ny labels with the first one at (14, 36) pt. Columns are 6 pt apart and
// rows touch. With 3 x 10 labels of 189 x 72 the block ends at 14 + 579 = 593 and 36 + 720 = 756,
// inside 612 x 792.
model::Template sheet(int nx, int ny, double pageW, double pageH, double labelW, double labelH,
                      const QString &paper = QStringLiteral("US-Letter"))
{
    model::Template t(QStringLiteral("Test"), QStringLiteral("P%1").arg(nx * ny), QStringLiteral("Sheet"), paper,
                      Distance::pt(pageW), Distance::pt(pageH), Distance());
    model::FrameRect frame(Distance::pt(labelW), Distance::pt(labelH), Distance(), Distance(), Distance(),
                           QStringLiteral("0"));
    frame.addLayout(model::Layout(nx, ny, Distance::pt(14), Distance::pt(36), Distance::pt(labelW + 6),
                                  Distance::pt(labelH)));
    t.addFrame(frame);
    return t;
}

// A 30-up US Letter sheet (3 x 10) with one box.
model::Model *letter30(const model::WhiteInkSettings &white = model::WhiteInkSettings())
{
    // The caller owns the returned model; the tests put it into a unique_ptr.
    auto *m = new model::Model;
    m->setTmplate(sheet(3, 10, 612, 792, 189, 72));
    auto *box = new model::ModelBoxObject;
    box->setPosition(Distance::pt(10), Distance::pt(10));
    box->setSize(Distance::pt(60), Distance::pt(30));
    // The box is the single object on the label, so its settings alone decide what the white ink
    // checks report.
    box->setWhiteInkSettings(white);
    m->addObject(box);
    return m;
}

// The plainest settings that make the preview show a mask.
model::WhiteInkSettings whiteFlag()
{
    model::WhiteInkSettings white;
    white.printInWhite = true;
    return white;
}

// Runs a tool to its end, for at most 60 seconds. The exit code is stored if the caller passes a
// place for it.
QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    // Error output is appended to the normal output, so a failed check can print what the tool
    // complained about.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Answers a message box run through the prompter with `button`, recording its texts.
std::function<int(QDialog *)> answerBox(QMessageBox::StandardButton button, QStringList *texts = nullptr)
{
    // The list is held by pointer and filled when the box appears, so it must still exist at that
    // time. The button code becomes the result of the dialog.
    return [button, texts](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // The texts go in as title, main text and informative text, in threes. The tests pick them
        // out by that order. A dialog of another kind gets the same answer but leaves no texts.
        if (texts && box)
            *texts << box->windowTitle() << box->text() << box->informativeText();
        return int(button);
    };
}

// Counts the page slots a form makes connections to.
class FormProbe : public QWidget, public Ui_PrintView
{
    Q_OBJECT
public:
    // The three slots share one counter, because the tests ask how often the page was called and
    // not by what.
    int calls = 0;
public slots:
    void onFormChanged() { ++calls; }
    void onPrintButtonClicked() { ++calls; }
    void onSystemDialogButtonClicked() { ++calls; }
};

// The PDF files a scheduler's cups-pdf queues have written so far.
QStringList cupsPdfOutputs(const orvo::test::CupsTestServer &server)
{
    QStringList files;
    for (const QFileInfo &file : server.ownPdfFiles())
        files << file.absoluteFilePath();
    return files;
}

// A PDF that was not there before, once it is complete.
QString newCupsPdf(const orvo::test::CupsTestServer &server, const QStringList &before)
{
    // Made for polling: a file still being written is passed over, and an empty string tells the
    // caller to try again.
    for (const QString &file : cupsPdfOutputs(server)) {
        if (!before.contains(file) && orvo::test::CupsTestServer::isCompletePdf(file))
            return file;
    }
    return {};
}

} // namespace

class TestPrintView : public QObject
{
    Q_OBJECT

    orvo::test::CupsTestServer mCups;
    // Filled by the start of the service or of its queue, and shown when the test that needs them
    // fails.
    QString mCupsError;
    // A service that did not start is remembered here and fails printsToCupsQueue(), not the tests
    // that need no print service.
    bool mCupsStarted = false;

private slots:
    void initTestCase()
    {
        // The private print service must be in place before anything asks for printers.
        mCupsStarted = mCups.start(mCupsError) && mCups.addQueue(QStringLiteral("orvo-print-page"), false, mCupsError);
        model::Settings::init();
        model::Db::init();
    }

    // Each row gives the form values first and the expected pass after them. In the merge rows -1
    // stands for a limit the pass does not set.
    void formPasses_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<bool>("pages");
        QTest::addColumn<int>("value"); // pages or copies
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("nCopies");
        QTest::addColumn<int>("startItem");
        QTest::addColumn<int>("startMax");
        QTest::addColumn<int>("lastMin");
        QTest::addColumn<bool>("collateEnabled");
        QTest::addColumn<bool>("withoutRecords");
        // Whole sheets: 3 x 30 = 90 labels from the first position on. The positions 7 and 9 are
        // filled in to show that they are ignored.
        QTest::newRow("3 sheets of 30") << false << true << 3 << 7 << 9 << 90 << 0 << 30 << 1 << false << false;
        // Both ends count: 12 - 5 + 1 = 8 labels. Position 5 becomes start item 4, counted from 0.
        // The two fields limit each other: the start may go up to 12, the end down to 5.
        QTest::newRow("positions 5 to 12") << false << false << 1 << 5 << 12 << 8 << 4 << 12 << 5 << false << false;
        // The smallest range, on the last position of the sheet: 30 - 30 + 1 = 1.
        QTest::newRow("one position") << false << false << 1 << 30 << 30 << 1 << 29 << 30 << 30 << false << false;
        // In a merge the number is copies per record, and position 3 gives start item 2. With one
        // copy there is nothing to sort, so the collate and group choices are off.
        QTest::newRow("merge, 1 copy") << true << true << 1 << 3 << 3 << 1 << 2 << -1 << -1 << false << false;
        // From two copies on the order matters, and the choices are enabled.
        QTest::newRow("merge, 2 copies") << true << true << 2 << 1 << 1 << 2 << 0 << -1 << -1 << true << false;
        // A stored merge type no source reads: no label stands for a record.
        QTest::newRow("no records, 3 sheets") << false << true << 3 << 7 << 9 << 0 << 0 << 30 << 1 << false << true;
        // The count drops to 0, but the start item and the limits stay as in the row with records,
        // so the form keeps working.
        QTest::newRow("no records, positions") << false << false << 1 << 5 << 12 << 0 << 4 << 12 << 5 << false << true;
    }

    // Feeds a form state into printFormPass() without any widgets and compares the result with the
    // row.
    void formPasses()
    {
        QFETCH(bool, merge);
        QFETCH(bool, pages);
        QFETCH(int, value);
        QFETCH(int, first);
        QFETCH(int, last);
        PrintFormState state;
        state.hasDocument = true;
        state.mergeMode = merge;
        state.labelsPerSheet = 30;
        state.pagesChecked = pages;
        state.pages = value;
        // Pages and copies get the same number, and both start positions do too. The pass must
        // take the one that belongs to its mode.
        state.copies = value;
        state.firstPosition = first;
        state.lastPosition = last;
        state.mergeStartPosition = first;
        // Index 1 is the second entry of both lists: collated in the first, groups not contiguous
        // in the second, as the merge check at the end expects.
        state.collateIndex = 1;
        state.groupIndex = 1;
        QFETCH(bool, withoutRecords);
        state.labelsWithoutRecords = withoutRecords;
        const PrintFormPass pass = printFormPass(state);
        // QTEST compares with the column of this name in the current row.
        QTEST(pass.nCopies, "nCopies");
        QTEST(pass.startItem, "startItem");
        QTEST(pass.startPositionMaximum, "startMax");
        QTEST(pass.lastPositionMinimum, "lastMin");
        QTEST(pass.collateAndGroupEnabled, "collateEnabled");
        if (merge) {
            QVERIFY(pass.isCollated);
            QVERIFY(!pass.areGroupsContiguous);
        }
    }

    // Items and pages take their singular or plural independently of each other, and 0 counts as
    // plural.
    void descriptions_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        QTest::newRow("90 on 3") << 90 << 3 << "(Will print a total of 90 items on 3 pages.)";
        QTest::newRow("1 on 1") << 1 << 1 << "(Will print a total of 1 item on 1 page.)";
        QTest::newRow("5 on 1") << 5 << 1 << "(Will print a total of 5 items on 1 page.)";
        QTest::newRow("31 on 2") << 31 << 2 << "(Will print a total of 31 items on 2 pages.)";
        QTest::newRow("1 on 2") << 1 << 2 << "(Will print a total of 1 item on 2 pages.)";
        QTest::newRow("0 on 1") << 0 << 1 << "(Will print a total of 0 items on 1 page.)";
    }

    void descriptions()
    {
        QFETCH(int, items);
        QFETCH(int, pages);
        QTEST(printDescription(items, pages), "text");
    }

    // An empty refusal gives the plain count. With a reason, a sheet job shows the reason alone,
    // while a merge keeps the count and puts the reason on a line below it.
    void summaries_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("text");
        const QString why = QStringLiteral("The merge source \"/a/b.csv\" has no records.");
        QTest::newRow("printable") << 12 << QString() << true << "(Will print a total of 12 items on 1 page.)";
        QTest::newRow("refused, sheets") << 0 << why << false << why;
        QTest::newRow("refused, records") << 0 << why << true
                                          << "(Will print a total of 0 items on 1 page.)\n" + why;
    }

    void summaries()
    {
        QFETCH(int, items);
        QFETCH(QString, refusal);
        QFETCH(bool, merge);
        // The page count is fixed at 1, so the rows differ in items, reason and mode.
        QTEST(printSummary(items, 1, refusal, merge), "text");
    }

    // The marker word may be in the printer's name or in its make and model, in upper or lower
    // case. The last row has none in either text.
    void okiPrinters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("makeAndModel");
        QTest::addColumn<bool>("oki");
        QTest::newRow("name") << "Shop-OKI-C844" << "Generic PCL" << true;
        QTest::newRow("make and model, any case") << "label-1" << "Oki Pro1040 PS" << true;
        QTest::newRow("pro1050") << "PRO1050-west" << "" << true;
        QTest::newRow("plavi") << "front" << "PLAVI label" << true;
        QTest::newRow("other") << "zebra" << "Zebra ZT410" << false;
    }

    void okiPrinters()
    {
        QFETCH(QString, name);
        QFETCH(QString, makeAndModel);
        FakePrinters printers;
        printers.models.insert(name, makeAndModel);
        QTEST(printerLooksOki(name, printers), "oki");
        // This name holds a marker but is not in the list of printers. A printer that is not known
        // must not match by its name alone.
        QVERIFY(!printerLooksOki(QStringLiteral("unknown-oki"), printers));
    }

    // Two questions with different reach: whether an object changes the white ink settings at all,
    // and whether the preview has to show a mask. Density, spread and choke answer yes to the
    // first but not to the second.
    void whiteInkSettings_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("usesSettings");
        QTest::addColumn<bool>("showsMask");
        QTest::newRow("none") << "" << false << false;
        QTest::newRow("print in CMYK only") << "cmyk" << false << false;
        QTest::newRow("density 90") << "density" << true << false;
        // NaN is not equal to any number, the default density included, and is expected to count
        // as a changed setting.
        QTest::newRow("density not a number") << "nan" << true << false;
        QTest::newRow("spread 0.1 mm") << "spread" << true << false;
        QTest::newRow("choke") << "choke" << true << false;
        QTest::newRow("print in white") << "white" << true << true;
        QTest::newRow("white mask") << "mask" << true << true;
        QTest::newRow("underprint") << "underprint" << true << true;
        QTest::newRow("exclude underprint") << "exclude" << true << true;
    }

    void whiteInkSettings()
    {
        QFETCH(QString, change);
        model::WhiteInkSettings white;
        white.printInCmyk = change != QLatin1String("none");
        if (change == QLatin1String("density"))
            white.densityPercent = 90;
        if (change == QLatin1String("nan"))
            white.densityPercent = std::numeric_limits<double>::quiet_NaN();
        if (change == QLatin1String("spread"))
            white.spread = Distance::mm(0.1);
        if (change == QLatin1String("choke"))
            white.choke = Distance::mm(0.2);
        // These four switches are set by their own word and stay off in the other rows, so a row
        // tests one of them at a time.
        white.printInWhite = change == QLatin1String("white");
        white.useAsWhiteMask = change == QLatin1String("mask");
        white.generateUnderprint = change == QLatin1String("underprint");
        white.excludeUnderprint = change == QLatin1String("exclude");
        std::unique_ptr<model::Model> m(letter30(white));
        QTEST(objectsUseWhiteInkSettings(m->objectList()), "usesSettings");
        QTEST(objectsUseWhiteInk(m->objectList()), "showsMask");
    }

    // Covers the three cases: no document, a document without a file, and a saved one.
    void defaultPdfNames()
    {
        QCOMPARE(defaultPdfPath(nullptr), QStringLiteral("output.pdf"));
        std::unique_ptr<model::Model> untitled(letter30());
        const QString name = defaultPdfPath(untitled.get());
        // The number after "Untitled" depends on how many documents came before, so any digits
        // pass. The folder is escaped because a path can hold characters with a meaning in a
        // pattern.
        QVERIFY2(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QDir::currentPath())
                                    + QStringLiteral("/Untitled\\d+\\.pdf$"))
                     .match(name)
                     .hasMatch(),
                 qPrintable(name));
        std::unique_ptr<model::Model> saved(letter30());
        saved->setFileName(QStringLiteral("/a/b/tags.orvo"));
        // The PDF goes beside the document, with the file ending replaced.
        QCOMPARE(defaultPdfPath(saved.get()), QStringLiteral("/a/b/tags.pdf"));
    }

    void sceneGeometry()
    {
        const model::Template paper = sheet(1, 1, 200, 100, 50, 50);
        // The page gets a margin of 5 % on each side: 10 of 200 and 5 of 100, which makes 220 x
        // 110.
        QCOMPARE(previewSceneRect(paper), QRectF(-10, -5, 220, 110));
        model::Template roll(QStringLiteral("Test"), QStringLiteral("R"), QStringLiteral("Roll"),
                             QStringLiteral("roll"), Distance::pt(200), Distance::pt(100), Distance::pt(150));
        // The last argument, left empty in sheet(), makes this template a roll. Its height of 100
        // is drawn as 120. The 5 % margin of 6 and 10 more put the top at -16, and the height is
        // 1.1 x 120 = 132.
        QVERIFY(roll.isRoll());
        // Height 1.2 H with 10 % of H more above.
        QCOMPARE(previewSceneRect(roll), QRectF(-10, -0.05 * 120 - 10, 220, 132));
        // A 20 x 30 label gives 10, half of its shorter side. The next two checks show the lower
        // limit of 1, also for a label without width.
        QCOMPARE(labelNumberPointSize(20, 30), 10);
        QCOMPARE(labelNumberPointSize(1, 1), 1);
        QCOMPARE(labelNumberPointSize(0, 10), 1);
    }

    // Initial values come before the connections: building calls no slot.
    void formBuildsWithoutCallingSlots()
    {
        // The probe stands in for the page, so setupUi() runs without the page's own setup.
        FormProbe probe;
        probe.setupUi(&probe);
        QCOMPARE(probe.calls, 0);
        QCOMPARE(probe.objectName(), QStringLiteral("PrintView"));
        QVERIFY(probe.printRangePagesRadio->isChecked());
        QVERIFY(!probe.printRangePositionsRadio->isChecked());
        QCOMPARE(probe.printRangePagesSpin->minimum(), 1);
        QCOMPARE(probe.printRangePagesSpin->maximum(), 250);
        QCOMPARE(probe.mergeCopiesSpin->maximum(), 9999);
        for (QSpinBox *spin : {probe.printRangeStartPositionSpin, probe.printRangeLastPositionSpin,
                               probe.mergeStartPositionSpin})
            QCOMPARE(spin->minimum(), 1);
        QCOMPARE(probe.mergeCollateCombo->itemText(0), QStringLiteral("Uncollated (e.g.  1,1,1   2,2,2   3,3,3)"));
        QCOMPARE(probe.mergeCollateCombo->itemText(1), QStringLiteral("Collated   (e.g.  1,2,3   1,2,3   1,2,3)"));
        // The positions radio reaches the page through the pages radio only.
        probe.printRangePositionsRadio->setChecked(true);
        // Two radio buttons change state here, yet the page must be told once. A connection on
        // both would count 2.
        QCOMPARE(probe.calls, 1);
        // Both buttons are in one group, so checking one unchecks the other.
        QCOMPARE(probe.buttonGroup->buttons().size(), 2);
    }

    // An empty printer list and no document: the PDF entry remains as the destination, and
    // printing is off.
    void withoutDocument()
    {
        FakePrinters printers;
        PrintView page;
        page.onAvailablePrintersChanged({});
        page.setModel(nullptr);
        QCOMPARE(page.printDescriptionLabel->text(), QStringLiteral("(No label document is open.)"));
        QCOMPARE(page.nPagesLabel->text(), QStringLiteral("0"));
        QVERIFY(!page.printButton->isEnabled());
        QCOMPARE(page.defaultPdf(), QStringLiteral("output.pdf"));
        // With no printers there is no separator either, so the PDF entry stands alone.
        QCOMPARE(page.destinationCombo->count(), 1);
        QCOMPARE(page.destinationCombo->currentText(), QStringLiteral("Print to file (PDF)"));
        QCOMPARE(page.productionRouteNotice()->text(),
                 QStringLiteral("Production route: PDF file output. Use ORVO RIP export for controlled OKI CMYK+W "
                                "production."));
    }

    void destinations()
    {
        FakePrinters printers;
        printers.models = {{QStringLiteral("front"), QString()}, {QStringLiteral("back"), QString()}};
        printers.defaultName = QStringLiteral("back");
        PrintView page;
        // The page fills the list from the names passed here and asks the fake for the default.
        page.onAvailablePrintersChanged({QStringLiteral("front"), QStringLiteral("back")});
        // Two printers, a separator, the PDF entry; the absent remembered one gave way to the default.
        QCOMPARE(page.destinationCombo->count(), 4);
        // The separator takes a place of its own: printers at 0 and 1, the separator at 2, the PDF
        // entry at 3.
        QCOMPARE(page.destinationCombo->itemText(3), QStringLiteral("Print to file (PDF)"));
        QCOMPARE(page.destinationCombo->currentText(), QStringLiteral("back"));
        QVERIFY(page.productionRouteNotice()->text().startsWith(
            QStringLiteral("Production route: official printer driver.")));
        // A printer still listed stays; a vanished one gives way to the default.
        page.destinationCombo->setCurrentIndex(0);
        page.onAvailablePrintersChanged({QStringLiteral("front"), QStringLiteral("back"), QStringLiteral("side")});
        QCOMPARE(page.destinationCombo->currentText(), QStringLiteral("front"));
        // The printer is taken out of the fake as well as out of the list, as when a printer is
        // really removed.
        printers.models.remove(QStringLiteral("front"));
        page.onAvailablePrintersChanged({QStringLiteral("back")});
        QCOMPARE(page.destinationCombo->currentText(), QStringLiteral("back"));
        // No default: the first entry.
        printers.defaultName.clear();
        printers.models.remove(QStringLiteral("back"));
        // The former choice has gone and there is no default left, so the choice falls back to
        // index 0.
        page.onAvailablePrintersChanged({QStringLiteral("gone")});
        QCOMPARE(page.destinationCombo->currentIndex(), 0);
    }

    // Changes the form as a user would and reads the count, the page number limit and the bounds
    // that the fields set for each other.
    void countsAndRanges()
    {
        FakePrinters printers;
        PrintView page;
        std::unique_ptr<model::Model> m(letter30());
        page.setModel(m.get());
        page.printRangePagesSpin->setValue(3);
        QCOMPARE(page.printDescriptionLabel->text(), QStringLiteral("(Will print a total of 90 items on 3 pages.)"));
        QCOMPARE(page.nPagesLabel->text(), QStringLiteral("3"));
        // The preview can be turned to as many sheets as will be printed.
        QCOMPARE(page.pageSpin->maximum(), 3);
        // The click goes near the left edge, where the round mark of the button is, not into the
        // middle of the widget.
        QTest::mouseClick(page.printRangePositionsRadio, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(page.printRangePositionsRadio->isChecked());
        QVERIFY(!page.printRangePagesSpin->isEnabled());
        page.printRangeStartPositionSpin->setValue(5);
        page.printRangeLastPositionSpin->setValue(12);
        // Positions 5 to 12 are 8 labels. The 3 sheets entered before no longer count.
        QCOMPARE(page.renderer().nItems(), 8);
        QCOMPARE(page.printDescriptionLabel->text(), QStringLiteral("(Will print a total of 8 items on 1 page.)"));
        QCOMPARE(page.printRangeStartPositionSpin->maximum(), 12);
        QCOMPARE(page.printRangeLastPositionSpin->minimum(), 5);
        // The start cannot pass the end, so 20 becomes 12. This in turn raises the lowest end
        // position to 12.
        page.printRangeStartPositionSpin->setValue(20);
        QCOMPARE(page.printRangeStartPositionSpin->value(), 12);
        // For the same reason 2 becomes 12: the end cannot go below the start.
        page.printRangeLastPositionSpin->setValue(2);
        QCOMPARE(page.printRangeLastPositionSpin->value(), 12);
        page.printRangeStartPositionSpin->setValue(30);
        QCOMPARE(page.printRangeStartPositionSpin->value(), 12);
        // Back to whole sheets: positions reset to 1..N.
        page.printRangePagesRadio->setChecked(true);
        // The end position is 30 again, while the pages field kept its 3 and gives 90 items once
        // more.
        QCOMPARE(page.printRangeLastPositionSpin->value(), 30);
        QCOMPARE(page.printDescriptionLabel->text(), QStringLiteral("(Will print a total of 90 items on 3 pages.)"));
    }

    // A document with records swaps the range fields for the merge fields. Taking the document
    // away swaps them back.
    void mergeMode()
    {
        FakePrinters printers;
        QTemporaryDir dir;
        QFile csv(dir.filePath(QStringLiteral("records.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The first line holds the field name, so the file has three records.
        csv.write("name\nA\nB\nC\n");
        csv.close();
        std::unique_ptr<model::Model> m(letter30());
        merge::Merge *merge = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        m->setMerge(merge);
        merge->setSource(csv.fileName());
        PrintView page;
        page.show();
        page.setModel(m.get());
        QVERIFY(page.printRangeBox->isHidden());
        QVERIFY(!page.mergeBox->isHidden());
        QVERIFY(!page.mergeOnlyOptions->isHidden());
        // With one copy of each record the order of copies makes no difference, so both choices
        // start disabled.
        QVERIFY(!page.mergeCollateCombo->isEnabled());
        QVERIFY(!page.mergeGroupCombo->isEnabled());
        page.mergeCopiesSpin->setValue(2);
        QVERIFY(page.mergeCollateCombo->isEnabled());
        QVERIFY(page.mergeGroupCombo->isEnabled());
        // 3 records x 2 copies = 6 labels.
        QCOMPARE(page.renderer().nItems(), 6);
        page.setModel(nullptr);
        QVERIFY(!page.printRangeBox->isHidden());
        QVERIFY(page.mergeBox->isHidden());
    }

    // While the merge cannot give records the summary says why and no label
    // is laid out; once it gives records again, the count comes back.
    void refusedMergeComesBack_data()
    {
        // The start word picks how the merge is broken, and with it how the test repairs it later.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("summary"); // %1: the source file
        QTest::newRow("unknown type, readable source chosen")
            << "unknown"
            << "The merge source type \"plugin:com.example.nowhere\" is not available: no installed data-source "
               "plugin reads it.";
        QTest::newRow("header-only, reloaded")
            << "header" << "(Will print a total of 0 items on 1 page.)\nThe merge source \"%1\" has no records.";
        // The text stops before the cause, which can differ between systems. The test compares
        // just the beginning in this row.
        QTest::newRow("missing file, reloaded") << "missing" << "Could not read the merge source \"%1\": the file ";
    }

    void refusedMergeComesBack()
    {
        QFETCH(QString, start);
        QFETCH(QString, summary);
        FakePrinters printers;
        QTemporaryDir dir;
        const QString csvPath = dir.filePath(QStringLiteral("records.csv"));
        // Writes the file anew and reports whether it was opened and took all the bytes, so that a
        // disk error is not mistaken for a refused merge.
        const auto writeCsv = [&](const QByteArray &bytes) {
            QFile csv(csvPath);
            return csv.open(QIODevice::WriteOnly | QIODevice::Truncate) && csv.write(bytes) == bytes.size();
        };
        std::unique_ptr<model::Model> m(letter30());
        merge::Merge *csvMerge = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        if (start == "unknown") {
            // The file is readable from the start. What stops the merge is its type, which the
            // model keeps together with the path.
            QVERIFY(writeCsv("name\nA\nB\nC\n"));
            m->setUnavailableMergeType(QStringLiteral("plugin:com.example.nowhere"), csvPath);
        } else {
            if (start == "header")
                QVERIFY(writeCsv("name\n"));
            m->setMerge(csvMerge);
            // For the "missing" row no file has been written at this point, so setting the source
            // finds nothing to read.
            csvMerge->setSource(csvPath);
        }
        PrintView page;
        page.show();
        page.setModel(m.get());
        // Two sheets are asked for, but without records the page must stay at 0 items and 1 page.
        page.printRangePagesSpin->setValue(2);
        const QString text = summary.arg(csvPath);
        if (start == "missing")
            QVERIFY2(page.printDescriptionLabel->text().startsWith(text), qPrintable(page.printDescriptionLabel->text()));
        else
            QCOMPARE(page.printDescriptionLabel->text(), text);
        // Wrapped, and file names are never read as markup.
        QVERIFY(page.printDescriptionLabel->wordWrap());
        QCOMPARE(page.printDescriptionLabel->textFormat(), Qt::PlainText);
        QCOMPARE(page.renderer().nItems(), 0);
        QCOMPARE(page.nPagesLabel->text(), QStringLiteral("1"));
        // The preview's sheet holds no label.
        QImage sheet(612, 792, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QImage painted = sheet;
        {
            // The block ends the painter before the image is compared; an image should not be read
            // while a painter is active on it.
            QPainter painter(&painted);
            page.renderer().printPage(&painter, 0);
        }
        // Equal images mean that printPage() drew nothing at all, no label outline either.
        QCOMPARE(painted, sheet);

        if (start == "unknown") {
            // A type that cannot be read is cured by a real source. The other two cases keep their
            // source object and read the file again.
            m->setMerge(csvMerge);
            csvMerge->setSource(csvPath);
        } else {
            QVERIFY(writeCsv("name\nA\nB\nC\n"));
            csvMerge->reloadSource();
        }
        QCOMPARE(page.printDescriptionLabel->text(), QStringLiteral("(Will print a total of 3 items on 1 page.)"));
        QCOMPARE(page.renderer().nItems(), 3);
        {
            // Paints on the same image, still white so far. A difference now can come from the
            // labels alone.
            QPainter painter(&painted);
            page.renderer().printPage(&painter, 0);
        }
        QVERIFY(painted != sheet);
    }

    // Prints to a file four times: to a new file, refused over an existing one, allowed over it,
    // and with the file dialog cancelled.
    void pdfRoad()
    {
        FakePrinters printers;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
        // A marker value. Printing to a file must not change the remembered printer, which is
        // checked after the first and the last run.
        model::Settings::setRecentPrinter(QStringLiteral("kept"));
        PrintView page;
        page.onAvailablePrintersChanged({});
        std::unique_ptr<model::Model> m(letter30());
        page.setModel(m.get());
        page.printRangePagesSpin->setValue(3);

        RecordingPrompter prompter;
        prompter.answerPath(pdf);
        QTest::mouseClick(page.printButton, Qt::LeftButton);
        // value(0) gives an empty record if no dialog was opened, so the comparisons below fail in
        // an orderly way.
        const PromptCall chooser = prompter.callsOf(QStringLiteral("saveFileName")).value(0);
        QCOMPARE(chooser.title, QStringLiteral("Print to file (PDF)"));
        QCOMPARE(chooser.filter, QStringLiteral("PDF files (*.pdf);;All files (*)"));
        QCOMPARE(chooser.detail, page.defaultPdf());
        // The page count and paper size are read from the finished file with outside tools, not
        // from the program that wrote it.
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("612 x 792 pts (letter)")), qPrintable(info));
        int code = -1;
        const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
        // qpdf returns 0 when it finds neither errors nor warnings in the structure of the file.
        QVERIFY2(code == 0, qPrintable(check));
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("kept"));

        // An existing file: No keeps it, Yes replaces it.
        QFile::resize(pdf, 10);
        QStringList texts;
        // Two answers are needed now: the path for the file dialog, then the button for the
        // question about overwriting.
        prompter.answerPath(pdf);
        prompter.answerDialog(answerBox(QMessageBox::No, &texts));
        QTest::mouseClick(page.printButton, Qt::LeftButton);
        QCOMPARE(QFileInfo(pdf).size(), 10);
        QCOMPARE(texts, (QStringList{QStringLiteral("Print to file (PDF)"), pdf + QStringLiteral(" already exists."),
                                     QStringLiteral("Do you want to overwrite it?")}));
        // One question: the chooser's own is switched off.
        QVERIFY(!prompter.callsOf(QStringLiteral("saveFileName")).last().chooserAskedOverwrite);
        prompter.answerPath(pdf);
        prompter.answerDialog(answerBox(QMessageBox::Yes));
        QTest::mouseClick(page.printButton, Qt::LeftButton);
        QVERIFY(QFileInfo(pdf).size() > 1000);
        // Cancelled chooser: nothing asked after it.
        const int before = prompter.calls.size();
        // No path was queued, so the dialog counts as cancelled. The one added call is the dialog
        // itself.
        QTest::mouseClick(page.printButton, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), before + 1);
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("kept"));
    }

    // A PDF that cannot be written is reported, not passed over.
    void pdfFailureIsReported()
    {
        FakePrinters printers;
        QTemporaryDir dir;
        // A folder that is a file: nobody can write there, root included.
        QFile blocker(dir.filePath(QStringLiteral("locked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString pdf = dir.filePath(QStringLiteral("locked/out.pdf"));
        PrintView page;
        page.onAvailablePrintersChanged({});
        std::unique_ptr<model::Model> m(letter30());
        page.setModel(m.get());
        RecordingPrompter prompter;
        prompter.answerPath(pdf);
        QStringList texts;
        prompter.answerDialog(answerBox(QMessageBox::Ok, &texts));
        QTest::mouseClick(page.printButton, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(pdf));
        // value() gives an empty string for a missing entry, so the test fails and does not crash
        // when no message was shown.
        QCOMPARE(texts.value(0), QStringLiteral("Print to file (PDF)"));
        QCOMPARE(texts.value(1), QStringLiteral("Unable to print to \"%1\".").arg(pdf));
    }

    // A box that prints in CMYK with no white ink change needs no warning. A changed density or
    // spread does.
    void okiFallbackQuestion_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asks");
        QTest::newRow("print in CMYK only") << "cmyk" << false;
        QTest::newRow("density 90") << "density" << true;
        QTest::newRow("spread 0.1 mm") << "spread" << true;
    }

    void okiFallbackQuestion()
    {
        QFETCH(QString, change);
        QFETCH(bool, asks);
        FakePrinters printers;
        printers.models.insert(QStringLiteral("shop"), QStringLiteral("OKI Pro1050"));
        // The page takes the remembered printer if it is in the list, so this has to be set before
        // the page gets its printers.
        model::Settings::setRecentPrinter(QStringLiteral("shop"));
        model::WhiteInkSettings white;
        if (change == QLatin1String("density"))
            white.densityPercent = 90;
        if (change == QLatin1String("spread"))
            white.spread = Distance::mm(0.1);
        std::unique_ptr<model::Model> m(letter30(white));
        PrintView page;
        page.onAvailablePrintersChanged({QStringLiteral("shop")});
        page.setModel(m.get());
        QCOMPARE(page.destinationCombo->currentText(), QStringLiteral("shop"));
        QVERIFY(page.printerLooksOki(QStringLiteral("shop")));

        RecordingPrompter prompter;
        // The question is answered with Cancel, so the job stops before anything is sent to a
        // printer that does not exist.
        prompter.answerButton(QMessageBox::Cancel);
        // Changed after the page has chosen its printer. A print that went through would write
        // "shop" here, so "before" at the end proves that it stopped.
        model::Settings::setRecentPrinter(QStringLiteral("before"));
        if (asks) {
            QTest::mouseClick(page.printButton, Qt::LeftButton);
            const QList<PromptCall> questions = prompter.callsOf(QStringLiteral("message"));
            QCOMPARE(questions.size(), 1);
            QCOMPARE(questions.first().title, QStringLiteral("Official OKI Driver Fallback"));
            QCOMPARE(questions.first().icon, QMessageBox::Warning);
            QCOMPARE(questions.first().buttons, QMessageBox::Ok | QMessageBox::Cancel);
        } else {
            // Without a question nothing would stop the job, so Print is not pressed in this row;
            // the condition behind the question is checked instead.
            QVERIFY(page.projectUsesWhiteInkSettings() == false);
        }
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("before"));
    }

    // Printing through a cups-pdf queue of a private print service.
    void printsToCupsQueue()
    {
        QVERIFY2(mCupsStarted, qPrintable(mCupsError));
        const QString queue = QStringLiteral("orvo-print-page");
        // This name is not in the list given below, so the page has to choose the queue itself.
        model::Settings::setRecentPrinter(QStringLiteral("none"));
        PrintView page;
        page.onAvailablePrintersChanged({queue});
        QCOMPARE(page.destinationCombo->currentText(), queue);
        std::unique_ptr<model::Model> m(letter30());
        m->setFileName(QDir::temp().filePath(QStringLiteral("cups-page-token.orvo")));
        page.setModel(m.get());
        page.printRangePagesSpin->setValue(3);
        // The files already there are noted before printing, so that the new one can be told
        // apart.
        const QStringList before = cupsPdfOutputs(mCups);
        RecordingPrompter prompter;
        QTest::mouseClick(page.printButton, Qt::LeftButton);
        // A plain document on an ordinary queue prints without a question. Going through does
        // update the remembered printer.
        QCOMPARE(prompter.calls.size(), 0);
        QCOMPARE(model::Settings::recentPrinter(), queue);
        QString pdf;
        // The queue writes its file in the background, so the check repeats for up to 60 seconds.
        // The assignment inside keeps the path for the lines after it.
        QTRY_VERIFY_WITH_TIMEOUT(!(pdf = newCupsPdf(mCups, before)).isEmpty(), 60000);
        QVERIFY2(!pdf.isEmpty(), qPrintable(mCups.log()));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QFile::remove(pdf);
    }

    // The system dialog answered with file output: prints, keeps the remembered printer.
    void systemDialogToFile()
    {
        FakePrinters printers;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("dialog.pdf"));
        model::Settings::setRecentPrinter(QStringLiteral("kept"));
        PrintView page;
        page.onAvailablePrintersChanged({});
        std::unique_ptr<model::Model> m(letter30());
        page.setModel(m.get());
        RecordingPrompter prompter;
        prompter.answerDialog([pdf](QDialog *dialog) {
            // Plays the user's part in the dialog. If file output is not offered or a page range
            // is, the dialog is rejected, no PDF is written, and the size check fails.
            auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
            if (!printDialog || !printDialog->testOption(QAbstractPrintDialog::PrintToFile)
                || printDialog->testOption(QAbstractPrintDialog::PrintPageRange))
                return int(QDialog::Rejected);
            // An empty printer name stands for output to a file; the format and path complete it.
            printDialog->printer()->setPrinterName(QString());
            printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            printDialog->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(page.systemDialogButton, Qt::LeftButton);
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QCOMPARE(model::Settings::recentPrinter(), QStringLiteral("kept"));
    }

    // Checks that the sheet preview draws a number and a white mask on each label, and removes
    // them when they no longer apply.
    void previewScene()
    {
        FakePrinters printers;
        PrintView page;
        page.resize(900, 600);
        std::unique_ptr<model::Model> m(letter30(whiteFlag()));
        page.setModel(m.get());
        // Start position does not change the numbering.
        page.printRangePositionsRadio->setChecked(true);
        // The job now starts at label 7, but the preview still has to number the whole sheet from
        // 1.
        page.printRangeStartPositionSpin->setValue(7);
        QGraphicsScene *scene = page.preview->scene();
        QStringList numbers;
        int masks = 0;
        QList<QPointF> numberCentres;
        // Ascending order runs from the bottom item to the top one, and in order of adding where
        // items are level. So the first number found is label 1 and the last is label 30.
        for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item)) {
                numbers << text->text();
                // The centre is moved into scene coordinates, because each text item has its own
                // origin.
                numberCentres << text->mapToScene(text->boundingRect().center());
            }
            if (dynamic_cast<QGraphicsPixmapItem *>(item)) {
                // The masks lie at height 10, to be above the items left at the default height of
                // 0.
                QCOMPARE(item->zValue(), 10.0);
                ++masks;
            }
        }
        QCOMPARE(numbers.size(), 30);
        QCOMPARE(numbers.first(), QStringLiteral("1"));
        QCOMPARE(numbers.last(), QStringLiteral("30"));
        QCOMPARE(masks, 30);
        // Label 1 at (14, 36), 189 x 72: its number centred there.
        QVERIFY(std::abs(numberCentres.first().x() - (14 + 94.5)) < 1);
        QVERIFY(std::abs(numberCentres.first().y() - (36 + 36)) < 1);
        QCOMPARE(scene->sceneRect(), previewSceneRect(m->tmplate()));
        QImage shot = page.grab().toImage();
        QVERIFY(shot.save(QDir::current().filePath(QStringLiteral("print-page.png"))));

        // Density alone: no mask overlay.
        model::WhiteInkSettings density;
        density.densityPercent = 80;
        std::unique_ptr<model::Model> plain(letter30(density));
        // The scene pointer is still valid: the page clears and fills the same scene when the
        // document changes.
        page.setModel(plain.get());
        for (QGraphicsItem *item : scene->items())
            QVERIFY(!dynamic_cast<QGraphicsPixmapItem *>(item));
        // Both ways to empty the preview, no document and no renderer, leave a scene without
        // items.
        page.setModel(nullptr);
        QVERIFY(scene->items().isEmpty());
        page.preview->setRenderer(nullptr);
        QVERIFY(scene->items().isEmpty());
    }

    // A roll has no fixed end, so its sheet is drawn with a wavy outline in place of a plain
    // rectangle.
    void rollPreview()
    {
        FakePrinters printers;
        model::Template roll(QStringLiteral("Test"), QStringLiteral("R1"), QStringLiteral("Roll"),
                             QStringLiteral("roll"), Distance::pt(200), Distance::pt(300), Distance::pt(150));
        model::FrameRect frame(Distance::pt(140), Distance::pt(290), Distance(), Distance(), Distance(),
                               QStringLiteral("0"));
        frame.addLayout(model::Layout(1, 1, Distance::pt(30), Distance::pt(5), Distance(), Distance()));
        roll.addFrame(frame);
        // Declared before the page, so that the page goes first and does not outlive its document.
        model::Model m;
        m.setTmplate(roll);
        PrintView page;
        page.setModel(&m);
        QGraphicsScene *scene = page.preview->scene();
        QCOMPARE(scene->sceneRect(), previewSceneRect(roll));
        bool wavy = false;
        for (QGraphicsItem *item : scene->items()) {
            // The graphics effect picks the paper out of the path items. A plain rectangle has 5
            // path elements, so more than 10 means a curved edge.
            if (auto *path = dynamic_cast<QGraphicsPathItem *>(item); path && path->graphicsEffect())
                wavy = path->path().elementCount() > 10;
        }
        QVERIFY(wavy);
    }
};

// Both Q_OBJECT classes are defined in this source file, so the generated moc code is included
// after them.
ORVO_TEST_MAIN(TestPrintView)
#include "tst_print_view.moc"
