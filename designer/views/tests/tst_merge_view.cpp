// The merge page driven offscreen: its form, the source type and file, the
// records and their ticks, navigation, preview, fields panel, clipboard and
// field assignment, and following the document through undo.

#include "MergeTestSource.h"
#include "barcode/Backends.h"
#include "canvas/UndoRedoModel.h"
#include "merge/Factory.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "render/PageRenderer.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"
#include "views/MergeView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

using namespace vestra;
using mergetest::MemorySource;
using model::Distance;

namespace {

// The symbol the page puts where a field value has a line break; lineBreaksAndMarkupShowAsText()
// builds its expected text from it.
const QString kReturn = QString(QChar(0x23CE));
const QString kDash = QString(QChar(0x2014));
// Must match the entry text in formatCombo exactly, because chooseFormat() looks it up with
// findText(). The source created for this entry has the id "Text/Comma/Line1Keys".
const QString kCsvKeysType = QStringLiteral("Text: Comma Separated Values (CSV), keys on line 1");

// Counts the slot calls that the form alone makes.
class FormProbe : public QWidget, public Ui_MergeView
{
    Q_OBJECT
public:
    // Keeps the order of the calls as well as their number, so one comparison of the list covers
    // both.
    QStringList calls;
public slots:
    // The probe makes no connections itself. An entry in the list therefore proves that setupUi()
    // connected the widget to the slot of this name.
    void onSelectAllButtonClicked() { calls << "selectAll"; }
    void onUnselectAllButtonClicked() { calls << "unselectAll"; }
    void onFormatComboActivated() { calls << "format"; }
    void onLocationBrowseButtonClicked() { calls << "browse"; }
    // Reached from the widget named pushButton, which is the reload button of the form.
    void onReloadButtonClicked() { calls << "reload"; }
};

// Puts a w x h pt label on a 612 x 792 pt page, in 2 columns and 5 rows with a 10 pt gap. For 200
// x 100 the steps are 210 and 110, so the block takes 410 x 540 pt and fits the page.
model::Template labelTemplate(double w, double h)
{
    model::Template t("Test", "M", "merge", "Other", Distance::pt(612), Distance::pt(792), Distance::pt(0));
    model::FrameRect frame(Distance::pt(w), Distance::pt(h), Distance::pt(0), Distance::pt(0), Distance::pt(0),
                           "0");
    frame.addLayout(model::Layout(2, 5, Distance::pt(0), Distance::pt(0), Distance::pt(w + 10),
                                  Distance::pt(h + 10)));
    t.addFrame(frame);
    return t;
}

// A document with a 200 x 100 pt label and its undo model.
struct Document
{
    // The body runs after both members exist, so the template is set while the undo model already
    // watches the document. The tests still expect an empty undo list at the start.
    Document()
    {
        model.shortName();
        model.setTmplate(labelTemplate(200, 100));
    }
    model::Model model;
    // Declared after the model because it takes the model's address: it is built second and
    // destroyed first.
    UndoRedoModel undo{&model};
};

// Ask again after a change of source or document instead of keeping the pointer, because the page
// can bind another table model. The result is null once the page has no document.
QAbstractItemModel *tableModel(MergeView &page)
{
    return page.recordsTableView->model();
}

// Looks the list up by object name. A renamed widget gives null, and the callers use the result
// without a check.
QListWidget *fieldsList(MergeView &page)
{
    return page.findChild<QListWidget *>("fieldsList");
}

QPushButton *panelButton(MergeView &page, const char *name)
{
    return page.findChild<QPushButton *>(QLatin1String(name));
}

// Gives -1 when no row is current, since an invalid index has row -1.
int currentRow(MergeView &page)
{
    return page.recordsTableView->selectionModel()->currentIndex().row();
}

// Acts like a user's choice in the combo box. setCurrentIndex() does not emit activated(), the
// signal the page listens to, so the signal is emitted by hand afterwards.
void chooseFormat(MergeView &page, const QString &name)
{
    const int index = page.formatCombo->findText(name);
    // Refuses -1, the text was not found, and also 0, which is the "None" entry and names no file
    // type.
    QVERIFY2(index > 0, qPrintable(name));
    page.formatCombo->setCurrentIndex(index);
    emit page.formatCombo->activated(index);
}

// Runs the jq tool on the input and returns its compact output, so that JSON is compared by value
// and not by key order or spacing. If jq cannot start, the text returned in its place shows up in
// the failed comparison.
QByteArray jq(const QString &filter, const QByteArray &input)
{
    QProcess process;
    process.start(QStringLiteral("jq"), {QStringLiteral("-c"), filter});
    if (!process.waitForStarted(5000))
        return QByteArray("jq missing");
    process.write(input);
    // jq reads until its input ends. Without the closed channel it would go on waiting, and the
    // call would run into the 10 second limit.
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return process.readAllStandardOutput().trimmed();
}

} // namespace

class TestMergeView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. The temporary folder is checked here because
    // the CSV tests and the screenshot write into it.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        merge::Factory::init();
        barcode::Backends::init();
        QVERIFY(mDir.isValid());
    }

    // Checks the form without the page class behind it: the initial widget states, and which
    // widgets reach which slot.
    void formAfterSetup()
    {
        FormProbe form;
        form.setupUi(&form);
        QCOMPARE(form.objectName(), QString("MergeView"));
        QCOMPARE(form.windowTitle(), QString("Form"));
        QVERIFY(!form.prevRecordButton->isEnabled());
        QVERIFY(!form.nextRecordButton->isEnabled());
        QCOMPARE(form.prevRecordButton->text(), QString(QChar(0x25C0)));
        QCOMPARE(form.nextRecordButton->text(), QString(QChar(0x25B6)));
        QCOMPARE(form.recordNavLabel->text(), kDash);
        QVERIFY(form.locationLineEdit->isReadOnly());
        // Typed keys must leave the field empty: a path enters it through the page, not through
        // the keyboard.
        QTest::keyClicks(form.locationLineEdit, "typed");
        QVERIFY(form.locationLineEdit->text().isEmpty());
        QCOMPARE(form.formatCombo->count(), 0);

        // Only a choice by the user runs the slot, also the same entry again.
        form.formatCombo->addItems({"a", "b", "c"});
        // A change made by code emits no activated(), so the list of calls stays empty.
        form.formatCombo->setCurrentIndex(2);
        QVERIFY(form.calls.isEmpty());
        form.formatCombo->setCurrentIndex(0);
        // From entry 0 the Down key moves to entry 1. This counts as a user's choice and adds the
        // single "format" call.
        QTest::keyClick(form.formatCombo, Qt::Key_Down);
        QCOMPARE(form.formatCombo->currentIndex(), 1);
        QCOMPARE(form.calls, QStringList{"format"});

        form.selectAllButton->click();
        form.unselectAllButton->click();
        form.locationBrowseButton->click();
        form.pushButton->click();
        // A disabled button ignores click(), so it is enabled first. The list compared below then
        // shows that the click added no call.
        form.prevRecordButton->setEnabled(true);
        form.prevRecordButton->click();
        QCOMPARE(form.calls, (QStringList{"format", "selectAll", "unselectAll", "browse", "reload"}));

        // Clicking into the table selects a whole row and takes no focus.
        QStandardItemModel items(3, 3);
        form.recordsTableView->setModel(&items);
        form.resize(570, 605);
        form.show();
        // The window has to be laid out before visualRect() gives a cell position that a mouse
        // click can hit.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect cell = form.recordsTableView->visualRect(items.index(1, 1));
        QTest::mouseClick(form.recordsTableView->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(form.recordsTableView->selectionModel()->selectedRows().size(), 1);
        // One click in a table of three columns selects three cells in one row, which shows that
        // whole rows are selected.
        QCOMPARE(form.recordsTableView->selectionModel()->selectedIndexes().size(), 3);
        QVERIFY(!form.recordsTableView->hasFocus());
        QCOMPARE(form.recordsTableView->focusPolicy(), Qt::NoFocus);
    }

    // Follows a page from a fresh document without a source to the choice of a file type that has
    // no file yet.
    void newDocument()
    {
        Document doc;
        MergeView page;
        page.setModel(&doc.model, &doc.undo);
        QVERIFY(page.isEnabled());
        QCOMPARE(page.formatCombo->currentIndex(), 0);
        QCOMPARE(page.formatCombo->itemText(0), QString("None"));
        QVERIFY(!page.locationLabel->isEnabled());
        QVERIFY(page.locationLineEdit->text().isEmpty());
        // isHidden() tells whether the button itself was hidden. isVisible() would be false here
        // in either case, because the page is not shown.
        QVERIFY(page.locationBrowseButton->isHidden());
        QCOMPARE(tableModel(page)->columnCount(), 2);
        QCOMPARE(tableModel(page)->headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(tableModel(page)->rowCount(), 0);
        QVERIFY(!page.prevRecordButton->isEnabled());
        QVERIFY(!page.nextRecordButton->isEnabled());
        QCOMPARE(page.recordNavLabel->text(), kDash);
        QCOMPARE(page.titleLabel->text(), QString("<span style='font-size:18pt;'>Merge</span>"));

        // The current entry again creates no source.
        merge::Merge *before = doc.model.merge();
        QSignalSpy mergeChanged(&doc.model, &model::Model::mergeChanged);
        // Emits the signal for the entry that is already current, as a combo box does when the
        // user picks the same entry again.
        emit page.formatCombo->activated(0);
        QCOMPARE(mergeChanged.count(), 0);
        QCOMPARE(doc.model.merge(), before);

        // A file type: location on, browse shown, still no records; no undo step.
        chooseFormat(page, kCsvKeysType);
        // The spy was not cleared, so 1 counts this choice together with the earlier one that had
        // no effect.
        QCOMPARE(mergeChanged.count(), 1);
        QCOMPARE(doc.model.merge()->id(), QString("Text/Comma/Line1Keys"));
        QVERIFY(page.locationLabel->isEnabled());
        QVERIFY(!page.locationBrowseButton->isHidden());
        QCOMPARE(tableModel(page)->rowCount(), 0);
        QVERIFY(!doc.undo.canUndo());
    }

    // Takes one CSV file from the file dialog through the table, the navigation, the summary and
    // the clipboard, then changes to a file in another folder.
    void csvRecordsClipboardAndLocations()
    {
        Document doc;
        const QString docDir = mDir.filePath("project");
        const QString otherDir = mDir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(docDir) && QDir().mkpath(otherDir));
        // Gives the document a folder. The first file dialog opens there, and a source in that
        // folder is shown by its bare name.
        doc.model.setFileName(docDir + "/label.orvo");
        const QByteArray csv = "Name,Qty\nBob,1\nAnn,4\nCy,7\n";
        QVERIFY(mergetest::writeFile(docDir + "/people.csv", csv));
        QVERIFY(mergetest::writeFile(otherDir + "/other.csv", csv));

        MergeView page;
        page.setModel(&doc.model, &doc.undo);
        chooseFormat(page, kCsvKeysType);

        RecordingPrompter prompter;
        // Queues the answer for the next file dialog. It has to be set before the click, since the
        // dialog is answered during the click.
        prompter.answerPath(docDir + "/people.csv");
        page.locationBrowseButton->click();
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.at(0).title, QString("Select merge file"));
        QCOMPARE(prompter.calls.at(0).detail, docDir);
        QCOMPARE(prompter.calls.at(0).filter, QString("All files (*)"));
        QCOMPARE(page.locationLineEdit->text(), QString("people.csv"));

        QCOMPARE(tableModel(page)->rowCount(), 3);
        // Loading a file makes the first record current, so navigation starts at "1 / 3" with the
        // previous button off.
        QCOMPARE(currentRow(page), 0);
        QCOMPARE(page.recordNavLabel->text(), QString("1 / 3"));
        QVERIFY(!page.prevRecordButton->isEnabled());
        QVERIFY(page.nextRecordButton->isEnabled());

        page.nextRecordButton->click();
        QCOMPARE(currentRow(page), 1);
        QCOMPARE(page.recordNavLabel->text(), QString("2 / 3"));
        QVERIFY(page.prevRecordButton->isEnabled());
        QCOMPARE(page.recordPreviewSummaryLabel->text(), QString("Record 2 of 3 | Selected | Name: Ann | 2 fields"));
        QVERIFY(!page.recordPreviewLabel->pixmap().isNull());

        QClipboard *clipboard = QApplication::clipboard();
        panelButton(page, "copyRecordJsonButton")->click();
        const QString json = clipboard->text();
        // Table row 1 is record 2, since recordIndex counts from 1. Qty comes back as the string
        // "4" because CSV values stay text.
        QCOMPARE(jq("[.recordIndex, .recordCount, .fields.Name, .fields.Qty]", json.toUtf8()),
                 QByteArray(R"([2,3,"Ann","4"])"));
        // jq ignores spacing, so the line breaks and the four-space indent are checked on the raw
        // text.
        QVERIFY(json.contains("\n    \"recordCount\": 3,\n"));

        panelButton(page, "copyRecordTsvButton")->click();
        // A line of field names and a line of values, with tabs between them and no line break at
        // the end.
        QCOMPARE(clipboard->text(), QString("Name\tQty\nAnn\t4"));

        panelButton(page, "copyVisibleFieldsButton")->click();
        QCOMPARE(clipboard->text(), QString("${Name}\n${Qty}"));

        // Row 1 is Qty. Copying takes the placeholder, not the value that the list shows beside
        // it.
        fieldsList(page)->setCurrentRow(1);
        panelButton(page, "copyFieldButton")->click();
        QCOMPARE(clipboard->text(), QString("${Qty}"));
        QCOMPARE(fieldsList(page)->item(0)->text(), QString("${Name}  =  Ann"));

        // A different record keeps the chosen field selected.
        page.nextRecordButton->click();
        QCOMPARE(fieldsList(page)->currentRow(), 1);
        // The list shows the values of the current record, here the third one, Cy with 7, while
        // the chosen row stays.
        QCOMPARE(fieldsList(page)->item(1)->text(), QString("${Qty}  =  7"));
        QVERIFY(!page.nextRecordButton->isEnabled());
        page.prevRecordButton->click();
        QCOMPARE(page.recordNavLabel->text(), QString("2 / 3"));

        // A file elsewhere shows in full; the next dialog opens in its folder.
        prompter.answerPath(otherDir + "/other.csv");
        page.locationBrowseButton->click();
        QCOMPARE(page.locationLineEdit->text(), otherDir + "/other.csv");
        // The new file also has three records, so row 1 is still valid and stays current.
        QCOMPARE(currentRow(page), 1);
        page.locationBrowseButton->click(); // unanswered: cancelled
        // Calls 0 and 1 were the two answered dialogs, so index 2 is the cancelled one. It opened
        // in the folder of the current source and left that source as it was.
        QCOMPARE(prompter.calls.at(2).detail, otherDir);
        QCOMPARE(doc.model.merge()->source(), otherDir + "/other.csv");
    }

    void reloadKeepsTheCurrentRowInRange()
    {
        Document doc;
        // The raw pointer is kept after setMerge() so that the test can change the rows behind the
        // page's back.
        auto *source = new MemorySource({"Name"}, "Name", mergetest::nameRows(5));
        source->setSource("memory");
        doc.model.setMerge(source);
        MergeView page;
        page.setModel(&doc.model, &doc.undo);
        for (int i = 0; i < 3; ++i)
            page.nextRecordButton->click();
        // Three steps from row 0 lead to row 3, shown as record 4.
        QCOMPARE(page.recordNavLabel->text(), QString("4 / 5"));

        // Row 3 no longer exists among two rows. After the reload the last row, 1, is current.
        source->setRows(mergetest::nameRows(2));
        page.pushButton->click();
        QCOMPARE(currentRow(page), 1);
        QCOMPARE(page.recordNavLabel->text(), QString("2 / 2"));

        // With no rows left there is no record to show or copy: the texts change to their empty
        // forms and the copy buttons go off.
        source->setRows({});
        page.pushButton->click();
        QCOMPARE(tableModel(page)->rowCount(), 0);
        QCOMPARE(page.recordNavLabel->text(), kDash);
        QCOMPARE(page.recordPreviewSummaryLabel->text(), QString("No records loaded."));
        QCOMPARE(page.recordPreviewLabel->text(), QString("No record preview available."));
        QVERIFY(page.recordPreviewLabel->pixmap().isNull());
        QVERIFY(!panelButton(page, "copyRecordJsonButton")->isEnabled());
        QVERIFY(!panelButton(page, "copyRecordTsvButton")->isEnabled());
    }

    void lineBreaksAndMarkupShowAsText()
    {
        Document doc;
        // The value mixes both kinds of line break. "\r\n" must give one symbol and not two, so
        // "a\r\nb\nc" shows two symbols in all.
        auto *source = new MemorySource({"Note"}, "Note", {{{"Note", "a\r\nb\nc"}}, {{"Note", "<b>bold</b>"}}});
        source->setSource("memory");
        doc.model.setMerge(source);
        MergeView page;
        page.setModel(&doc.model, &doc.undo);
        const QString shown = "a" + kReturn + "b" + kReturn + "c";
        QCOMPARE(fieldsList(page)->item(0)->text(), "${Note}  =  " + shown);
        QVERIFY(page.recordPreviewSummaryLabel->text().contains("Note: " + shown + " |"));

        page.nextRecordButton->click();
        QVERIFY(page.recordPreviewSummaryLabel->text().contains("<b>bold</b>"));
        // A QLabel left on its automatic format would draw this value in bold and hide the tags.
        // Plain text shows the characters as they are in the record.
        QCOMPARE(page.recordPreviewSummaryLabel->textFormat(), Qt::PlainText);
        QCOMPARE(page.findChild<QLabel *>("fieldsStatusLabel")->textFormat(), Qt::PlainText);
    }

    // Ten records with three fields keep the two numbers in the status texts apart.
    void filterKeepsSelectionAndReportsCounts()
    {
        Document doc;
        QList<MemorySource::Row> rows;
        for (int i = 0; i < 10; ++i)
            rows.append({{"Name", QString("n%1").arg(i)}, {"City", "Oslo"}, {"Zip", "0150"}});
        auto *source = new MemorySource({"Name", "City", "Zip"}, "Name", rows);
        source->setSource("memory");
        doc.model.setMerge(source);
        MergeView page;
        page.setModel(&doc.model, &doc.undo);
        auto *status = page.findChild<QLabel *>("fieldsStatusLabel");
        QCOMPARE(status->text(), QString("3 fields, 10 records. Select a field to copy its variable placeholder."));
        // The spaces around the word and its upper case must not matter: " NAM " still finds Name.
        page.findChild<QLineEdit *>("fieldsFilterEdit")->setText(" NAM ");
        QCOMPARE(fieldsList(page)->count(), 1);
        QCOMPARE(status->text(), QString("1 of 3 fields shown for 10 records."));
        QCOMPARE(fieldsList(page)->currentRow(), 0);
        // When no field matches, nothing can be copied, so both copy buttons are disabled.
        page.findChild<QLineEdit *>("fieldsFilterEdit")->setText("zzz");
        QCOMPARE(fieldsList(page)->count(), 0);
        QVERIFY(!panelButton(page, "copyFieldButton")->isEnabled());
        QVERIFY(!panelButton(page, "copyVisibleFieldsButton")->isEnabled());
    }

    // Assigning a field needs a single selected object that can hold it. Two texts, or a text with
    // a box, leave the button off; one text or one barcode turns it on.
    void assignToSelection()
    {
        Document doc;
        auto *source = new MemorySource({"Name"}, "Name", mergetest::nameRows(2));
        source->setSource("memory");
        doc.model.setMerge(source);
        auto *barcode = new model::ModelBarcodeObject();
        auto *text1 = new model::ModelTextObject();
        auto *text2 = new model::ModelTextObject();
        auto *box = new model::ModelBoxObject();
        // The list is typed by the base class because the four pointers have different types. The
        // order matters later, when an object is looked up by its index.
        for (model::ModelObject *object : std::initializer_list<model::ModelObject *>{barcode, text1, text2, box})
            doc.model.addObject(object);

        MergeView page;
        page.setModel(&doc.model, &doc.undo);
        QPushButton *assign = panelButton(page, "assignFieldButton");
        QCOMPARE(fieldsList(page)->currentRow(), 0);

        doc.model.unselectAll();
        QVERIFY(!assign->isEnabled());
        doc.model.selectObjects({text1, text2});
        QVERIFY(!assign->isEnabled());
        doc.model.selectObjects({text1, box});
        QVERIFY(!assign->isEnabled());
        doc.model.selectObjects({text1});
        QVERIFY(assign->isEnabled());

        doc.model.selectObjects({barcode});
        QVERIFY(assign->isEnabled());
        assign->click();
        // The barcode gets the placeholder and not a record's value, so the data can differ from
        // label to label.
        QCOMPARE(barcode->bcData(), QString("${Name}"));
        QVERIFY(doc.undo.canUndo());
        QCOMPARE(doc.undo.undoDescription(), QString("Assign Merge Field"));
        doc.undo.undo();
        // A single undo empties the list, so the assignment made exactly one step.
        QVERIFY(!doc.undo.canUndo());

        // Without an undo model the text is still bound. (Undo replaced the
        // objects by copies.)
        page.setModel(&doc.model, nullptr);
        // The old pointers no longer belong to the document, so the second text is fetched by its
        // place in the order of adding: barcode 0, text 1 and 2, box 3.
        auto *text = dynamic_cast<model::ModelTextObject *>(doc.model.objectList().at(2));
        QVERIFY(text);
        doc.model.selectObjects({text});
        assign->click();
        QCOMPARE(text->text(), QString("${Name}"));
        QVERIFY(!doc.undo.canUndo());
    }

    // A black strip over the left fifth of an otherwise empty label shows, by the brightness of
    // single pixels, where the label lies and how it is turned.
    void previewSizeAndRotation()
    {
        Document doc;
        auto *box = new model::ModelBoxObject();
        box->setPosition(Distance::pt(0), Distance::pt(0));
        box->setSize(Distance::pt(40), Distance::pt(100));
        box->setFillColorNode(model::ColorNode(QColor(Qt::black)));
        // Without an outline the strip is exactly 40 pt wide, which the pixel positions below rely
        // on.
        box->setLineWidth(Distance::pt(0));
        doc.model.addObject(box);
        auto *source = new MemorySource({"Name"}, "Name", mergetest::nameRows(2));
        source->setSource("memory");
        doc.model.setMerge(source);

        MergeView page;
        page.setModel(&doc.model, &doc.undo);
        // Only reachable before the layout applies the label's minimum size.
        page.recordPreviewLabel->setMinimumSize(0, 0);
        page.recordPreviewLabel->resize(60, 300);
        page.selectAllButton->click(); // refreshes the preview
        // A width of 60 is too small and gives the fixed size 260 x 180. The height of 300 is not
        // used then, so the two sides are not limited one by one.
        QCOMPARE(page.recordPreviewLabel->pixmap().size(), QSize(260, 180));
        QCOMPARE(page.recordPreviewLabel->pixmap().toImage().pixelColor(1, 90), QColor(0xf4, 0xf7, 0xfa));

        // 300 x 300: unrotated the black strip is the label's left edge.
        page.recordPreviewLabel->resize(300, 300);
        page.selectAllButton->click();
        QImage image = page.recordPreviewLabel->pixmap().toImage();
        QCOMPARE(image.size(), QSize(300, 300));
        // Label 200 x 100 pt scaled by 272 / 200 = 1.36: 272 x 136 at (14, 82).
        QVERIFY(qGray(image.pixel(20, 150)) < 60);
        // The strip is 40 x 1.36 = 54.4 pixels wide and ends at about x = 68. The pixel at 280 is
        // beyond it but still inside the label, which ends at 14 + 272 = 286.
        QVERIFY(qGray(image.pixel(280, 150)) > 200);

        // Rotated: a quarter turn counter-clockwise, the left edge at the bottom.
        doc.model.setRotate(true);
        page.selectAllButton->click();
        image = page.recordPreviewLabel->pixmap().toImage();
        // 100 x 200 pt scaled by 1.36: 136 x 272 at (82, 14).
        QVERIFY(qGray(image.pixel(150, 280)) < 60);
        // The turned strip covers the lowest 54.4 pixels, from about y = 232 to 286. A clockwise
        // turn would make this upper pixel black instead.
        QVERIFY(qGray(image.pixel(150, 20)) > 200);
        // This point is close to the left edge, at half height. It would be dark if the strip were
        // still on the left.
        QVERIFY(qGray(image.pixel(90, 150)) > 200);
    }

    // Ticking a record reaches the document at once: the print counts and
    // the summary follow, the modified flag does not change.
    void tickingARecordTellsTheDocument()
    {
        Document doc;
        auto *source = new MemorySource({"Name"}, "Name", mergetest::nameRows(3));
        source->setSource("memory");
        doc.model.setMerge(source);
        // Setting the source is a change to the document, so the flag is cleared before the ticks
        // are tested.
        doc.model.clearModified();
        MergeView page;
        page.setModel(&doc.model, &doc.undo);
        // The renderer is not connected to the page here. Its count can follow a tick only through
        // the document they share.
        model::PageRenderer renderer(&doc.model);
        renderer.setNCopies(1);
        QCOMPARE(renderer.nItems(), 3);

        QSignalSpy selectionChanged(&doc.model, &model::Model::mergeSelectionChanged);
        QSignalSpy repainted(tableModel(page), &QAbstractItemModel::dataChanged);
        // Column 0 carries the check box, and the value 0 is Qt::Unchecked. Record 1 is current,
        // so the summary has to follow too.
        QVERIFY(tableModel(page)->setData(tableModel(page)->index(0, 0), 0, Qt::CheckStateRole));
        QCOMPARE(selectionChanged.count(), 1);
        QCOMPARE(repainted.count(), 1);
        QCOMPARE(renderer.nItems(), 2);
        QVERIFY(!doc.model.isModified());
        QVERIFY(page.recordPreviewSummaryLabel->text().contains("| Skipped |"));
        QVERIFY(!doc.undo.canUndo());

        // Select all repaints every row and the summary.
        repainted.clear();
        page.selectAllButton->click();
        // One signal per row, also for the two rows that were ticked before.
        QCOMPARE(repainted.count(), 3);
        QCOMPARE(renderer.nItems(), 3);
        QVERIFY(page.recordPreviewSummaryLabel->text().contains("| Selected |"));
        page.unselectAllButton->click();
        QCOMPARE(renderer.nItems(), 0);
        QCOMPARE(tableModel(page)->data(tableModel(page)->index(2, 0), Qt::CheckStateRole).toInt(), 0);
    }

    // An undo keeps the source (the document restores content only); a
    // restored snapshot that brings another source back re-binds the table.
    void followsTheDocumentsSourceThroughUndoAndRestore()
    {
        Document doc;
        auto *first = new MemorySource({"Name"}, "Name", mergetest::nameRows(4));
        first->setSource("memory");
        doc.model.setMerge(first);
        auto *box = new model::ModelBoxObject();
        doc.model.addObject(box);
        MergeView page;
        page.setModel(&doc.model, &doc.undo);

        // The checkpoint stores the state before the move, so it has to come before setPosition().
        doc.undo.checkpoint("Move");
        box->setPosition(Distance::pt(5), Distance::pt(5));
        // The snapshot is taken while the first source is still set. The caller owns it and
        // deletes it after restore().
        model::Model *snapshot = doc.model.save();
        chooseFormat(page, kCsvKeysType);
        auto *table = qobject_cast<MergeTableModel *>(tableModel(page));
        QVERIFY(table);
        QCOMPARE(table->merge(), doc.model.merge());
        QCOMPARE(table->rowCount(), 0);

        doc.undo.undo();
        // The table model is fetched again because the page may have bound another one during the
        // undo.
        table = qobject_cast<MergeTableModel *>(tableModel(page));
        QCOMPARE(table->merge(), doc.model.merge());
        QCOMPARE(doc.model.merge()->id(), QString("Text/Comma/Line1Keys"));

        // The snapshot still holds the first source: restoring swaps it back
        // without mergeChanged.
        QSignalSpy mergeChanged(&doc.model, &model::Model::mergeChanged);
        doc.model.restore(snapshot);
        delete snapshot;
        QCOMPARE(mergeChanged.count(), 0);
        table = qobject_cast<MergeTableModel *>(tableModel(page));
        QCOMPARE(table->merge(), doc.model.merge());
        QCOMPARE(table->rowCount(), 4);
        // The made-up names count from 1, so row 3 holds "name4". This proves that the table reads
        // the first source again.
        QCOMPARE(table->data(table->index(3, 0)).toString(), QString("name4"));
        QCOMPARE(page.formatCombo->currentIndex(), 0);
        QCOMPARE(page.recordNavLabel->text(), QString("1 / 4"));
        // The step checks that the buttons act on the table bound after the restore, not on the
        // former one.
        page.nextRecordButton->click();
        QCOMPARE(page.recordNavLabel->text(), QString("2 / 4"));
    }

    // Moves one page from a document to none and on to a second document, then changes the first
    // to show that the page has let go of it.
    void detachAndSwitchDocuments()
    {
        Document a;
        Document b;
        auto *source = new MemorySource({"Name"}, "Name", mergetest::nameRows(3));
        source->setSource("memory");
        a.model.setMerge(source);
        MergeView page;
        page.setModel(&a.model, &a.undo);
        QCOMPARE(tableModel(page)->rowCount(), 3);

        page.setModel(nullptr, nullptr);
        QVERIFY(!page.isEnabled());
        QCOMPARE(page.formatCombo->currentIndex(), -1);
        QVERIFY(!tableModel(page));
        QVERIFY(page.locationBrowseButton->isHidden());
        QCOMPARE(page.recordPreviewSummaryLabel->text(), QString("Load a merge source to preview a record."));
        QCOMPARE(page.findChild<QLabel *>("fieldsStatusLabel")->text(), QString("No fields loaded."));
        QCOMPARE(page.recordNavLabel->text(), kDash);
        // Handlers do nothing without a document.
        page.nextRecordButton->setEnabled(true);
        page.nextRecordButton->click();

        page.setModel(&b.model, &b.undo);
        QVERIFY(page.isEnabled());
        QCOMPARE(page.formatCombo->currentIndex(), 0);
        // The former document and its source are no longer followed.
        const QPointer<QAbstractItemModel> bound = tableModel(page);
        source->setRows(mergetest::nameRows(6));
        source->reloadSource();
        a.model.setMerge(nullptr);
        QCOMPARE(tableModel(page), bound.data());
        // The first document's source now has six rows. The count stays 0 because the page shows
        // the second document, which has no source.
        QCOMPARE(tableModel(page)->rowCount(), 0);
    }

    // Saves a picture of the page with a loaded source and record 2 current, for viewing by eye;
    // the test checks that it could be written.
    void screenshot()
    {
        Document doc;
        const QString docDir = mDir.filePath("shot");
        QVERIFY(QDir().mkpath(docDir));
        doc.model.setFileName(docDir + "/label.orvo");
        QVERIFY(mergetest::writeFile(docDir + "/people.csv", "Name,Qty\nBob,1\nAnn,4\nCy,7\n"));
        auto *text = new model::ModelTextObject();
        text->setPosition(Distance::pt(10), Distance::pt(10));
        text->setSize(Distance::pt(180), Distance::pt(40));
        // Uses both fields, so the preview in the picture shows a label that depends on the
        // record.
        text->setText("${Name} x ${Qty}");
        doc.model.addObject(text);

        MergeView page;
        page.resize(1000, 720);
        page.setModel(&doc.model, &doc.undo);
        chooseFormat(page, kCsvKeysType);
        RecordingPrompter prompter;
        prompter.answerPath(docDir + "/people.csv");
        page.locationBrowseButton->click();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.nextRecordButton->click();
        QCOMPARE(page.recordNavLabel->text(), QString("2 / 3"));
        const QString path = QStringLiteral(ORVO_BINARY_DIR "/merge-page.png");
        QVERIFY(page.grab().save(path));
    }

private:
    // Shared by the tests, which keep apart by using their own subfolders. The folder is deleted
    // together with the test object.
    QTemporaryDir mDir;
};

ORVO_TEST_MAIN(TestMergeView)
#include "tst_merge_view.moc"
