// The object editor panel: form, pages per kind, loading, summary, notebook
// gate and white-ink page, driven offscreen.

#include "barcode/Backends.h"
#include "canvas/ObjectEditor.h"
#include "canvas/ObjectEditorLogic.h"
#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "model/XmlLabelParser.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QSet>
#include <QTextCursor>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace vestra;
using model::Distance;

namespace {

// Builds a single-frame A4 template whose label measures wMm by hMm. The editor takes its position
// and size limits from these two numbers, so tests that check ranges depend on them.
model::Template labelTemplate(double wMm, double hMm)
{
    model::Template t("Test", "T1", "Test label", "A4", Distance::mm(210), Distance::mm(297),
                      Distance());
    model::FrameRect frame(Distance::mm(wMm), Distance::mm(hMm), Distance(), Distance(),
                           Distance(), "0");
    frame.addLayout(model::Layout(1, 1, Distance(), Distance(), Distance::mm(wMm),
                                  Distance::mm(hMm)));
    t.addFrame(frame);
    return t;
}

// A document with an undo history that counts its checkpoints.
struct Fixture
{
    // Members are built in this order and destroyed in reverse: the undo history takes the address
    // of the model, so the model has to be declared before it, and the editor goes away before
    // both.
    model::Model model;
    UndoRedoModel undo{&model};
    ObjectEditor editor;
    QList<QString> checkpoints;

    Fixture(double wMm = 100, double hMm = 50)
    {
        // The template is set before the history is watched and before the editor is attached, so
        // this set-up leaves nothing in the checkpoint list.
        model.setTmplate(labelTemplate(wMm, hMm));
        // Each changed signal adds the description current at that moment. Edits that the history
        // folds into an existing step add no entry, which is how tests tell one undo step from
        // several. The lambda captures this, so a Fixture has to stay where it was built.
        QObject::connect(&undo, &UndoRedoModel::changed, [this] {
            checkpoints.append(undo.undoDescription());
        });
        editor.setModel(&model, &undo);
    }

    // Creates an object of the given type and puts it into the model. The raw pointer is returned
    // for later checks only; callers do not delete it. Nothing gets selected here, so the editor
    // shows the object only after select().
    template<typename T>
    T *add()
    {
        auto *object = new T();
        model.addObject(object);
        return object;
    }

    // Clears the selection first, so exactly one object ends up selected, which is what the editor
    // needs to show pages. Selecting the same object again passes through the empty state and
    // loads its values afresh.
    void select(model::ModelObject *object)
    {
        model.unselectAll();
        model.selectObject(object);
    }

    // Reads the captions of the pages now in the notebook, in order. Pages that do not apply to
    // the selected kind are missing from the list, and with no selection it is empty.
    QStringList tabs()
    {
        QStringList texts;
        for (int i = 0; i < editor.ui().notebook->count(); ++i)
            texts << editor.ui().notebook->tabText(i);
        return texts;
    }

    // The summary label is found by object name rather than through ui(). findChild returns null
    // when nothing matches, so renaming the label would make the tests that use it dereference
    // null.
    QLabel *summary() { return editor.findChild<QLabel *>("objectSummaryLabel"); }
    // Looks up a child widget by type and object name, for the white-ink controls that the tests
    // do not reach through ui(). Both must match, otherwise the result is null.
    template<typename W>
    W *child(const char *name)
    {
        return editor.findChild<W *>(QString::fromLatin1(name));
    }
};

// Stands in for the editor to see which slots the form reaches.
class SlotCounter : public QWidget
{
    Q_OBJECT

public:
    // Tags in the order the slots ran, so a test can compare the whole sequence and notice a
    // missing call as well as an extra one.
    QStringList calls;

public slots:
    // The names and parameters of these slots have to match what the form connects to. Slots that
    // receive a key append it after a colon, so key "k" gives "insert:k" and the argument is
    // checked along with the call.
    void onTextControlsChanged() { calls << "text"; }
    void onTextInsertFieldKeySelected(QString k) { calls << "insert:" + k; }
    void onBarcodeControlsChanged() { calls << "barcode"; }
    void onBarcodeInsertFieldKeySelected(QString k) { calls << "bcinsert:" + k; }
    void onImageFileButtonClicked() { calls << "imageFile"; }
    void onImageKeySelected(QString k) { calls << "imageKey:" + k; }
    void onLineControlsChanged() { calls << "line"; }
    void onFillControlsChanged() { calls << "fill"; }
    void onPositionControlsChanged() { calls << "position"; }
    void onRectSizeControlsChanged() { calls << "rectSize"; }
    void onLineSizeControlsChanged() { calls << "lineSize"; }
    void onResetImageSize() { calls << "reset"; }
    void onShadowControlsChanged() { calls << "shadow"; }
};

} // namespace

// Drives the panel from both ends: model setters and selection changes must show up in the
// widgets, and changes made in the widgets must reach the object and the undo history. Tests
// usually build a fresh Fixture, so documents are not shared; the display unit is static and is
// put back before each test. A function ending in _data supplies the rows for the test of the same
// name, which then runs once per row.
class TestObjectEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. The organisation and application names come before
    // Settings::init, so that they are already in place when the settings are set up. The barcode
    // back ends are initialised here because later tests look up styles by id.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        // The program's own icon theme, as at start-up, so the screenshots
        // show the style and alignment buttons as a user sees them.
        QIcon::setThemeName("vestra-flat");
        model::Settings::init();
        barcode::Backends::init();
        model::Settings::setUnits(model::Units::mm());
    }

    // Qt Test calls this before each test function and each data row. Some tests switch to points
    // or inches, and the unit is static, so without this reset a later test would read its
    // millimetre expectations in the wrong unit.
    void init() { model::Settings::setUnits(model::Units::mm()); }

    // Uses an editor without a model, so the checks see the form's fixed set-up and not values
    // loaded from an object.
    void formCaptionsRangesAndTabOrder()
    {
        ObjectEditor editor;
        Ui_ObjectEditor &ui = editor.ui();
        QCOMPARE(editor.objectName(), QString("ObjectEditor"));
        QCOMPARE(editor.minimumWidth(), 400);
        QCOMPARE(editor.maximumWidth(), 400);
        QCOMPARE(ui.textWrapModeCombo->count(), 3);
        QCOMPARE(ui.textWrapModeCombo->itemText(0), QString("Word"));
        QCOMPARE(ui.textWrapModeCombo->itemText(1), QString("Anywhere"));
        QCOMPARE(ui.textWrapModeCombo->itemText(2), QString("None"));
        QCOMPARE(ui.sizeLineAngleSpin->minimum(), -180.0);
        QCOMPARE(ui.sizeLineAngleSpin->maximum(), 180.0);
        QCOMPARE(ui.sizeLineAngleSpin->singleStep(), 0.1);
        QCOMPARE(ui.sizeLineAngleSpin->suffix(), QString(" \u00b0"));
        QCOMPARE(ui.bcFormatDigitsSpin->maximum(), 99);
        QCOMPARE(ui.textFontSizeSpin->decimals(), 0);
        QCOMPARE(ui.textFontSizeSpin->minimum(), 1.0);
        QCOMPARE(ui.textLineSpacingSpin->maximum(), 3.0);
        QVERIFY(ui.barcodeQuietZoneCheck->isChecked());
        QCOMPARE(ui.textInsertFieldButton->text(), QString("Insert substitution field"));
        QCOMPARE(ui.imageFieldButton->text(), QString("Use substitution field"));
        QCOMPARE(ui.barcodeStyleButton->text(), QString("Code 39"));

        // Start state: no pages, disabled, generic title and summary.
        QCOMPARE(ui.notebook->count(), 0);
        QVERIFY(!editor.isEnabled());
        QCOMPARE(ui.titleLabel->text(), QString("Object properties"));

        // The expected Tab order, written from left to right. A control added to the form has to
        // be added here too if its place is to be checked, since unlisted widgets are skipped.
        const QList<QWidget *> chain = {
            ui.notebook, ui.textEdit, ui.textInsertFieldButton, ui.textFontFamilyCombo,
            ui.textFontSizeSpin, ui.textFontBoldToggle, ui.textFontItalicToggle,
            ui.textFontUnderlineToggle, ui.textColorButton, ui.textHAlignLeftToggle,
            ui.textHAlignCenterToggle, ui.textHAlignRightToggle, ui.textVAlignTopToggle,
            ui.textVAlignMiddleToggle, ui.textVAlignBottomToggle, ui.textWrapModeCombo,
            ui.textLineSpacingSpin, ui.textAutoShrinkCheck, ui.barcodeDataEdit,
            ui.barcodeInsertFieldButton, ui.barcodeStyleButton, ui.barcodeShowTextCheck,
            ui.barcodeChecksumCheck, ui.barcodeQuietZoneCheck, ui.barcodeColorButton,
            ui.imageFilenameLineEdit,
            ui.imageBrowseButton, ui.imageFieldButton, ui.lineWidthSpin, ui.lineColorButton,
            ui.fillColorButton, ui.posXSpin, ui.posYSpin, ui.sizeWSpin, ui.sizeHSpin,
            ui.sizeAspectCheck, ui.sizeResetImageButton, ui.sizeLineLengthSpin,
            ui.sizeLineAngleSpin, ui.shadowEnableCheck, ui.shadowXSpin, ui.shadowYSpin,
            ui.shadowColorButton, ui.shadowOpacitySpin};
        // Walking the focus chain from each control meets the next one before any other.
        for (int i = 0; i + 1 < chain.size(); ++i) {
            // Unlisted widgets between two controls, such as inner line edits, are stepped over;
            // the walk stops at the first widget that is in the list. The focus chain is a ring,
            // so the loop ends even when the order is wrong: it comes round to some listed
            // control, and the check then reports the name of the one expected.
            QWidget *w = chain.at(i)->nextInFocusChain();
            while (w != chain.at(i + 1) && !chain.contains(w))
                w = w->nextInFocusChain();
            QVERIFY2(w == chain.at(i + 1), qPrintable(chain.at(i + 1)->objectName()));
        }
    }

    // Runs the form on a plain widget with an existing name, which must be kept; an unnamed editor
    // gets "ObjectEditor" instead. Filling in captions, ranges and start values must not reach a
    // slot, because the editor would treat such a call as an edit.
    void namedWidgetKeepsItsNameAndSetupCallsNoSlot()
    {
        SlotCounter w;
        w.setObjectName("mine");
        Ui_ObjectEditor ui;
        ui.setupUi(&w);
        QCOMPARE(w.objectName(), QString("mine"));
        // The form by itself keeps its pages and has the sixth one current (index 5). Emptying the
        // notebook is the work of the editor, whose page count starts at 0.
        QCOMPARE(ui.notebook->currentIndex(), 5);
        QCOMPARE(w.calls, QStringList());
        // Each of these changes a control and must produce exactly one tag. The new values have to
        // differ from the start values, because Qt emits no change signal when a value stays the
        // same.
        ui.textWrapModeCombo->setCurrentIndex(2);
        ui.textVAlignBottomToggle->toggle();
        ui.textEdit->setPlainText("x");
        ui.sizeLineAngleSpin->setValue(10);
        ui.shadowOpacitySpin->setValue(10);
        ui.bcFormatDigitsSpin->setValue(3);
        emit ui.textInsertFieldButton->keySelected("k");
        QCOMPARE(w.calls, (QStringList{"text", "text", "text", "lineSize", "shadow", "barcode",
                                       "insert:k"}));
    }

    // The kind travels as an int and is cast back to ObjectKind in the test. One row for each kind
    // that the switch there can create.
    void pagesPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("box") << int(ObjectKind::Box);
        QTest::newRow("ellipse") << int(ObjectKind::Ellipse);
        QTest::newRow("line") << int(ObjectKind::Line);
        QTest::newRow("image") << int(ObjectKind::Image);
        QTest::newRow("text") << int(ObjectKind::Text);
        QTest::newRow("barcode") << int(ObjectKind::Barcode);
    }

    // Selecting an object of each kind must give the tabs that objectPageTabs lists, starting on
    // the first. This only proves that the editor follows the table; pageTablePerKind compares
    // parts of the table with literal lists.
    void pagesPerKind()
    {
        QFETCH(int, kind);
        Fixture f;
        model::ModelObject *object = nullptr;
        // A kind without a case leaves the pointer null, so a new data row needs a case here as
        // well.
        switch (ObjectKind(kind)) {
        case ObjectKind::Box: object = f.add<model::ModelBoxObject>(); break;
        case ObjectKind::Ellipse: object = f.add<model::ModelEllipseObject>(); break;
        case ObjectKind::Line: object = f.add<model::ModelLineObject>(); break;
        case ObjectKind::Image: object = f.add<model::ModelImageObject>(); break;
        case ObjectKind::Text: object = f.add<model::ModelTextObject>(); break;
        case ObjectKind::Barcode: object = f.add<model::ModelBarcodeObject>(); break;
        default: break;
        }
        f.select(object);
        QCOMPARE(f.tabs(), objectPageTabs(ObjectKind(kind)));
        QCOMPARE(f.editor.ui().notebook->currentIndex(), 0);
        QVERIFY(f.editor.isEnabled());
        const bool line = ObjectKind(kind) == ObjectKind::Line;
        // isVisibleTo asks whether the widget would show if the given ancestor were shown. That
        // makes the check work although the editor window has not been opened; isVisible would be
        // false for both frames.
        QCOMPARE(f.editor.ui().sizeLineFrame->isVisibleTo(f.editor.ui().posSizePage), line);
        QCOMPARE(f.editor.ui().sizeRectFrame->isVisibleTo(f.editor.ui().posSizePage), !line);
        QCOMPARE(f.editor.ui().sizeOriginalSizeGroup->isVisibleTo(f.editor.ui().sizeRectFrame),
                 ObjectKind(kind) == ObjectKind::Image);
        // Loading sets many controls. If one of those changes were taken for an edit, merely
        // selecting an object would add an undo step.
        QVERIFY(f.checkpoints.isEmpty());
    }

    // Fixed lists for three kinds, so a change to the table is noticed. A barcode has no shadow
    // page, and a line and an image differ only in their first page.
    void pageTablePerKind()
    {
        QCOMPARE(objectPageTabs(ObjectKind::Barcode),
                 (QStringList{"barcode", "position/size", "white"}));
        QCOMPARE(objectPageTabs(ObjectKind::Line),
                 (QStringList{"line/fill", "position/size", "shadow", "white"}));
        QCOMPARE(objectPageTabs(ObjectKind::Image),
                 (QStringList{"image", "position/size", "shadow", "white"}));
    }

    // A line and a box share the same page widgets, and only the frames inside are shown or
    // hidden. What was hidden for the line has to come back for the box, so the order of the two
    // selections matters here.
    void lineThenBoxSwapsFrames()
    {
        Fixture f;
        auto *line = f.add<model::ModelLineObject>();
        auto *box = f.add<model::ModelBoxObject>();
        f.select(line);
        QVERIFY(!f.editor.ui().fillFrame->isVisibleTo(f.editor.ui().lineFillPage));
        f.select(box);
        QVERIFY(f.editor.ui().fillFrame->isVisibleTo(f.editor.ui().lineFillPage));
        QVERIFY(f.editor.ui().sizeRectFrame->isVisibleTo(f.editor.ui().posSizePage));
        QVERIFY(!f.editor.ui().sizeLineFrame->isVisibleTo(f.editor.ui().posSizePage));
    }

    void twoObjectsShowNothing()
    {
        Fixture f;
        auto *a = f.add<model::ModelBoxObject>();
        auto *b = f.add<model::ModelBoxObject>();
        f.select(a);
        // Selects through the model and not through select(), which would drop the first box. With
        // two objects selected the panel must look as it does with none.
        f.model.selectObject(b);
        QCOMPARE(f.editor.ui().notebook->count(), 0);
        QVERIFY(!f.editor.isEnabled());
        QCOMPARE(f.editor.ui().titleLabel->text(), QString("Object properties"));
        QCOMPARE(f.summary()->text(),
                 QString("<b>No object selected</b><br/>Select one object to edit its "
                         "properties."));
        // The label uses rich text with a break tag, while the tool tip holds the same words as
        // plain text with a newline.
        QCOMPARE(f.summary()->toolTip(),
                 QString("No object selected\nSelect one object to edit its properties."));
    }

    // Outside the notebook the white-ink page must not lie over the empty
    // panel, neither before any selection nor after one.
    void noPageShowsWithoutASelection()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        f.editor.show();
        // isVisible is true only when the ancestors are shown as well, so the window has to be up
        // before an empty result means anything.
        QVERIFY(QTest::qWaitForWindowExposed(&f.editor));
        // Collects the visible widgets under the notebook whose object names end in "Page". A page
        // taken out of a QTabWidget is not deleted and stays a child widget, so it could still be
        // painted over the panel while the tab count is 0; looking at the count would miss that.
        const auto shownPages = [&f] {
            QStringList shown;
            for (QWidget *page : f.editor.ui().notebook->findChildren<QWidget *>(
                     QRegularExpression("Page$"), Qt::FindChildrenRecursively))
                if (page->isVisible())
                    shown << page->objectName();
            return shown;
        };
        QCOMPARE(shownPages(), QStringList());
        f.select(box);
        QVERIFY(!shownPages().isEmpty());
        f.model.unselectAll();
        QCOMPARE(shownPages(), QStringList());
    }

    // The line spans -10 by 10 pt, so its length is the root of 200, about 14.142 pt and shown as
    // 14.14. In millimetres that is 14.142 x 25.4 / 72 = 4.989, shown as 4.99.
    void lineLengthAndAngle_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("length");
        QTest::newRow("pt") << int(model::Units::PT) << "14.14";
        QTest::newRow("mm") << int(model::Units::MM) << "4.99";
    }

    void lineLengthAndAngle()
    {
        QFETCH(int, unit);
        QFETCH(QString, length);
        // The unit is chosen before the Fixture exists, so the editor is built and loaded with it.
        model::Settings::setUnits(model::Units(model::Units::Enum(unit)));
        Fixture f;
        auto *line = f.add<model::ModelLineObject>();
        // A line keeps its direction in the signs of its width and height. Here -10 across and 10
        // down give 135 degrees, a result that would be 45 if the signs were lost.
        line->setSize(Distance::pt(-10), Distance::pt(10));
        f.select(line);
        QCOMPARE(f.editor.ui().sizeLineAngleSpin->text(), QString("135.0 \u00b0"));
        QCOMPARE(f.editor.ui().sizeLineLengthSpin->cleanText(), length);
        QCOMPARE(lineAngle(-10, 10), 135.0);
    }

    // Values that do not fit the controls neatly must load without being changed. A demi-bold
    // weight leaves the bold toggle off, and an opacity of 0.505 shows as 50.
    void valuesShownAsStored()
    {
        Fixture f;
        auto *text = f.add<model::ModelTextObject>();
        text->setFontWeight(QFont::DemiBold);
        text->setShadowOpacity(0.505);
        text->setFontSize(120);
        text->setShadowX(Distance::mm(-2));
        f.select(text);
        QVERIFY(!f.editor.ui().textFontBoldToggle->isChecked());
        QCOMPARE(f.editor.ui().shadowOpacitySpin->value(), 50);
        QCOMPARE(f.editor.ui().textFontSizeSpin->value(), 120.0);
        QCOMPARE(f.editor.ui().shadowXSpin->value(), -2.0);

        // A neighbour's edit writes the loaded values back unclipped.
        text->setShadowOpacity(1.0);
        f.select(text);
        // Changing one shadow field writes the whole shadow group from the controls, so opacity
        // and X offset go back to the object along with Y. The opacity of 1.0 has to survive the
        // trip through 100 percent.
        f.editor.ui().shadowYSpin->setValue(3);
        QCOMPARE(text->shadowOpacity(), 1.0);
        QCOMPARE(text->shadowX().mm(), -2.0);
        // The same rule on the text page: toggling auto shrink also writes the font size field, so
        // the field must hold the full 120 for the object to keep it.
        f.editor.ui().textAutoShrinkCheck->toggle();
        QCOMPARE(text->fontSize(), 120.0);
    }

    // Inches need a finer step than millimetres, hence 0.001 with three decimals. The line width
    // is independent of the display unit and stays in points.
    void inchesUseThreeDecimals()
    {
        model::Settings::setUnits(model::Units::in());
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        f.select(box);
        QCOMPARE(f.editor.ui().posXSpin->decimals(), 3);
        QCOMPARE(f.editor.ui().posXSpin->singleStep(), 0.001);
        QCOMPARE(f.editor.ui().posXSpin->suffix(), QString(" in"));
        QCOMPARE(f.editor.ui().lineWidthSpin->suffix(), QString(" pt"));
    }

    void positionRangesFollowLabelSize()
    {
        Fixture f(100, 50);
        auto *box = f.add<model::ModelBoxObject>();
        f.select(box);
        // The template is replaced while the box is selected, and the limits must follow without a
        // new selection. For a 50 x 100 mm label they are -100 to 200, which is one and two times
        // the longer side; limits taken from the width of 50 would stop X at 100.
        f.model.setTmplate(labelTemplate(50, 100));
        QCOMPARE(f.editor.ui().posXSpin->minimum(), -100.0);
        QCOMPARE(f.editor.ui().posXSpin->maximum(), 200.0);
        QCOMPARE(f.editor.ui().sizeWSpin->maximum(), 200.0);
        // A stored position outside widens the range, also across a size change,
        // and an edit of Y writes X back unclipped.
        box->setPosition(Distance::mm(500), Distance::mm(0));
        QCOMPARE(f.editor.ui().posXSpin->value(), 500.0);
        f.model.setTmplate(labelTemplate(100, 50));
        QCOMPARE(f.editor.ui().posXSpin->value(), 500.0);
        // Editing Y writes X too. Had the X field been clipped to its normal maximum of 200, this
        // change of Y would move the box from 500 to 200.
        f.editor.ui().posYSpin->setValue(3);
        QCOMPARE(box->x0().mm(), 500.0);
    }

    void imageNames()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("doc/img");
        QDir(dir.path()).mkpath("other");
        // One pixel counts as one point: 72 x 36 pixels are 1 x 0.5 inch, which the original size
        // label shows as 25.40 x 12.70 mm.
        QImage image(72, 36, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString inside = dir.filePath("doc/img/logo.png");
        const QString sibling = dir.filePath("other/logo.png");
        QVERIFY(image.save(inside));
        QVERIFY(image.save(sibling));

        Fixture f;
        // Only the name matters here; no such file is written. Its folder is the base for image
        // names, so an image below doc/ is shown as img/logo.png, while one in a neighbouring
        // folder keeps its full path.
        f.model.setFileName(dir.filePath("doc/label.orvo"));
        auto *img = f.add<model::ModelImageObject>();
        img->setFilenameNode(model::TextNode(false, inside));
        f.select(img);
        QCOMPARE(f.editor.ui().imageFilenameLineEdit->text(), QString("img/logo.png"));
        QCOMPARE(f.editor.ui().sizeOriginalSizeLabel->text(),
                 QString("Original size:  25.40 x 12.70 mm"));
        img->setFilenameNode(model::TextNode(false, sibling));
        QCOMPARE(f.editor.ui().imageFilenameLineEdit->text(), sibling);
        // With true as the first argument the node holds a field key instead of a file name, and
        // the line shows it in the ${...} form.
        img->setFilenameNode(model::TextNode(true, "logo"));
        QCOMPARE(f.editor.ui().imageFilenameLineEdit->text(), QString("${logo}"));
    }

    // A style that cannot show text forces the object's text flag off as soon as the object is
    // selected. This changes the document, so it becomes modified, but it is no user edit and adds
    // no undo step.
    void styleWithoutTextClearsFlagWithoutUndo()
    {
        Fixture f;
        auto *bc = f.add<model::ModelBarcodeObject>();
        bc->setBcStyle(barcode::Backends::style("", "postnet"));
        bc->setBcTextFlag(true);
        // Comes after the setters, which may mark the model as modified themselves. The flag
        // checked below can then only have been set by selecting the barcode.
        f.model.clearModified();
        f.select(bc);
        QVERIFY(!bc->bcTextFlag());
        QVERIFY(f.model.isModified());
        QVERIFY(f.checkpoints.isEmpty());
        QVERIFY(!f.editor.ui().barcodeShowTextCheck->isEnabled());
    }

    // Three cases for a flag: a style that lacks the feature forces it off (postnet text), a style
    // that requires it forces it on (upc-a checksum), and a style that leaves it open keeps the
    // wish (code39). The two bools are the wished text and checksum flags.
    void effectiveFlags()
    {
        const auto postnet = barcode::Backends::style("", "postnet");
        const auto upc = barcode::Backends::style("", "upc-a");
        const auto code39 = barcode::Backends::style("", "code39");
        QCOMPARE(effectiveBarcodeFlags(postnet, true, false).text, false);
        QCOMPARE(effectiveBarcodeFlags(upc, false, false).checksum, true);
        QCOMPARE(effectiveBarcodeFlags(code39, false, true).text, false);
        QCOMPARE(effectiveBarcodeFlags(code39, false, true).checksum, true);
    }

    // AlignBottom is a vertical flag, so it matches none of the three horizontal toggles. Loading
    // a centred text first puts one toggle on, which proves that the second load clears it and
    // does not merely leave the toggles untouched.
    void unmatchedAlignmentChecksNothing()
    {
        Fixture f;
        auto *text = f.add<model::ModelTextObject>();
        text->setTextHAlign(Qt::AlignHCenter);
        f.select(text);
        QVERIFY(f.editor.ui().textHAlignCenterToggle->isChecked());
        text->setTextHAlign(Qt::AlignBottom);
        f.select(text);
        QVERIFY(!f.editor.ui().textHAlignLeftToggle->isChecked());
        QVERIFY(!f.editor.ui().textHAlignCenterToggle->isChecked());
        QVERIFY(!f.editor.ui().textHAlignRightToggle->isChecked());
    }

    void summaryOfBox()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        box->setPosition(Distance::mm(10), Distance::mm(5));
        box->setSize(Distance::mm(20), Distance::mm(10));
        f.select(box);
        const QString text = f.summary()->text();
        QVERIFY2(text.contains("X 10.00, Y 5.00 | W 20.00 x 10.00 mm"), qPrintable(text));
        QVERIFY2(text.contains("White: CMYK, 100% density, spread 0.00, choke 0.00 mm"),
                 qPrintable(text));
        QVERIFY(text.startsWith(QString("<b>Box #%1</b>").arg(box->id())));
        QVERIFY(text.contains("Visibility: visible<br/>State: editable"));
        QCOMPARE(f.summary()->toolTip(),
                 QString("Box #%1\nVisibility: visible\nState: editable\nX 10.00, Y 5.00 | W 20.00 "
                         "x 10.00 mm\nWhite: CMYK, 100% density, spread 0.00, choke 0.00 mm")
                     .arg(box->id()));

        // The settings are changed on the selected box with no new selection, so the summary has
        // to follow the object's own change.
        model::WhiteInkSettings white;
        white.printInCmyk = false;
        white.printInWhite = true;
        white.useAsWhiteMask = true;
        white.densityPercent = 62.5;
        box->setWhiteInkSettings(white);
        // 62.5 has to appear as 63. Rounding halves to the even neighbour would give 62, so this
        // value tells the two kinds of rounding apart.
        QVERIFY(f.summary()->text().contains("White: CMYK off, spot white, mask, 63% density"));
        QCOMPARE(roundHalfAway(37.5), 38);

        // Moving updates the summary at once.
        box->setPosition(Distance::mm(12), Distance::mm(5));
        QVERIFY(f.summary()->text().contains("X 12.00, Y 5.00"));
        QCOMPARE(f.editor.ui().posXSpin->value(), 12.0);
    }

    // The box is both hidden and locked. The tool tip names the hidden state first, and only after
    // the box is shown does it name the lock; the pages open once both are gone, and the tip is
    // then empty.
    void notebookGate()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        box->setVisible(false);
        box->setLocked(true);
        f.select(box);
        QVERIFY(!f.editor.ui().notebook->isEnabled());
        QCOMPARE(f.editor.ui().notebook->toolTip(),
                 QString("This object is hidden. Show it from the Objects menu or the object "
                         "list to edit its properties."));
        box->setVisible(true);
        QCOMPARE(f.editor.ui().notebook->toolTip(),
                 QString("This object is locked. Unlock it from the Objects menu or the object "
                         "list to edit its properties."));
        box->setLocked(false);
        QVERIFY(f.editor.ui().notebook->isEnabled());
        QVERIFY(f.editor.ui().notebook->toolTip().isEmpty());
    }

    // On a short panel the summary box gives way and the title's tool tip
    // carries the summary, following the object.
    void compactSummaryMovesToTheTitle()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        box->setPosition(Distance::mm(10), Distance::mm(5));
        f.select(box);
        f.editor.show();
        QLabel *title = f.editor.ui().titleLabel;
        QVERIFY(f.summary()->isVisible());
        QVERIFY(title->toolTip().isEmpty());
        f.editor.setSummaryCompact(true);
        QVERIFY(!f.summary()->isVisible());
        // The summary label is hidden at this point but still kept up to date, so it can serve as
        // the reference for the title's tool tip.
        QCOMPARE(title->toolTip(), f.summary()->toolTip());
        box->setPosition(Distance::mm(12), Distance::mm(5));
        QVERIFY2(title->toolTip().contains("X 12.00, Y 5.00"), qPrintable(title->toolTip()));
        // Without an object the box stays and says what to do.
        f.model.unselectAll();
        QVERIFY(f.summary()->isVisible());
        QVERIFY(f.summary()->text().startsWith("<b>No object selected</b>"));
        QVERIFY(title->toolTip().isEmpty());
        // The compact setting outlasts the empty selection: a newly selected object gets the short
        // form again without another call to setSummaryCompact.
        f.select(box);
        QVERIFY(!f.summary()->isVisible());
        f.editor.setSummaryCompact(false);
        QVERIFY(f.summary()->isVisible());
        QVERIFY(title->toolTip().isEmpty());
    }

    void deletingTheObjectSwitchesSummaryFirst()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        f.select(box);
        // Starts as true, and the text below starts empty, so both checks fail if the handler does
        // not run at all.
        bool notebookEnabled = true;
        // Runs right after the editor's own handler, before the selection signal.
        QString summaryAtDestroy;
        // Qt calls slots in the order they were connected, so connecting after select() puts this
        // one behind the editor's. The object is already being torn down when destroyed is
        // emitted, so the handler reads the editor's widgets and leaves the box alone.
        QObject::connect(box, &QObject::destroyed, &f.undo, [&] {
            summaryAtDestroy = f.summary()->text();
            notebookEnabled = f.editor.ui().notebook->isEnabled();
        });
        f.model.deleteSelection();
        QVERIFY(summaryAtDestroy.startsWith("<b>No object selected</b>"));
        QVERIFY(!notebookEnabled);
    }

    // A new object has no white role, so density and spread are disabled although density shows
    // 100 %. The tool tip has to say which options would enable them.
    void whitePageOfNewObject()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        f.select(box);
        auto *density = f.child<QSpinBox>("whiteDensitySpin");
        auto *spread = f.child<QDoubleSpinBox>("whiteSpreadSpin");
        auto *summary = f.child<QLabel>("whiteSummaryLabel");
        QCOMPARE(density->text(), QString("100 %"));
        QVERIFY(!density->isEnabled());
        QVERIFY(!spread->isEnabled());
        QCOMPARE(density->toolTip(),
                 QString("Enable white output, white mask, or underprint to edit white density"));
        QCOMPARE(summary->text(), QString("This object does not add white ink."));
        QCOMPARE(f.tabs().last(), QString("white"));
        QVERIFY(f.checkpoints.isEmpty());
    }

    // Rows for the sentence on the white page. Any of white, mask and underprint makes the object
    // contribute, and the text lists the active ones in that order. Exclusion alone adds no ink,
    // and switching CMYK off appends a sentence of its own.
    void whiteSummaries_data()
    {
        QTest::addColumn<bool>("cmyk");
        QTest::addColumn<bool>("white");
        QTest::addColumn<bool>("mask");
        QTest::addColumn<bool>("underprint");
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("underprint")
            << true << false << false << true << false << int(model::Units::MM)
            << "This object contributes to the white separation via underprint: 80% density, "
               "spread 0.50 mm, choke 0.00 mm.";
        QTest::newRow("all roles")
            << true << true << true << true << true << int(model::Units::MM)
            << "This object contributes to the white separation via white, mask, underprint: "
               "80% density, spread 0.50 mm, choke 0.00 mm. Underprint exclusion is also active.";
        QTest::newRow("exclude only")
            << true << false << false << false << true << int(model::Units::MM)
            << "This object only cuts generated underprint; it does not add white ink.";
        QTest::newRow("cmyk off")
            << false << false << false << false << false << int(model::Units::MM)
            << "This object does not add white ink. CMYK output is disabled.";
        QTest::newRow("inches")
            << true << false << false << true << false << int(model::Units::IN)
            << "This object contributes to the white separation via underprint: 80% density, "
               "spread 0.020 in, choke 0.000 in.";
    }

    void whiteSummaries()
    {
        QFETCH(bool, cmyk);
        QFETCH(bool, white);
        QFETCH(bool, mask);
        QFETCH(bool, underprint);
        QFETCH(bool, exclude);
        QFETCH(int, unit);
        QFETCH(QString, expected);
        // Set before the Fixture, so the spread field is built with the decimals, step and suffix
        // of this row's unit.
        model::Settings::setUnits(model::Units(model::Units::Enum(unit)));
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        model::WhiteInkSettings s;
        s.printInCmyk = cmyk;
        s.printInWhite = white;
        s.useAsWhiteMask = mask;
        s.generateUnderprint = underprint;
        s.excludeUnderprint = exclude;
        s.densityPercent = 80;
        // The spread is given in the row's own unit; 0.02 in must read 0.020 and 0.5 mm must read
        // 0.50, which shows the different number of decimals.
        s.spread = unit == int(model::Units::IN) ? Distance::in(0.02) : Distance::mm(0.5);
        box->setWhiteInkSettings(s);
        f.select(box);
        QCOMPARE(f.child<QLabel>("whiteSummaryLabel")->text(), expected);
        QCOMPARE(f.child<QLabel>("whiteSummaryLabel")->toolTip(), expected);
        // Mirrors the rule for enabling the density field: only these three roles count. Exclusion
        // and CMYK output have no part in it, so the "exclude only" row expects the field to be
        // disabled.
        const bool active = white || mask || underprint;
        QCOMPARE(f.child<QSpinBox>("whiteDensitySpin")->isEnabled(), active);
        if (unit == int(model::Units::IN)) {
            QCOMPARE(f.child<QDoubleSpinBox>("whiteSpreadSpin")->decimals(), 3);
            QCOMPARE(f.child<QDoubleSpinBox>("whiteSpreadSpin")->singleStep(), 0.001);
            QCOMPARE(f.child<QDoubleSpinBox>("whiteSpreadSpin")->suffix(), QString(" in"));
        }
    }

    void whiteEditsStoreAllFields()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        model::WhiteInkSettings s;
        // 12.5 lies halfway between two whole percentages and must show as 13. Loading only
        // displays it, so the object still holds 12.5 until an edit is made.
        s.densityPercent = 12.5;
        s.spread = Distance::mm(-30); // outside the ±25 limit: must survive
        box->setWhiteInkSettings(s);
        f.select(box);
        QCOMPARE(f.child<QSpinBox>("whiteDensitySpin")->value(), 13);
        QCOMPARE(f.child<QDoubleSpinBox>("whiteSpreadSpin")->value(), -30.0);
        QVERIFY(f.checkpoints.isEmpty());
        QCOMPARE(box->whiteInkSettings().densityPercent, 12.5);

        // One click writes the complete set of white-ink fields from the controls. The density
        // therefore becomes the shown 13, while the spread stays at -30 because its field was able
        // to show that value.
        f.child<QCheckBox>("whiteUnderprintCheck")->click();
        QCOMPARE(f.checkpoints, QList<QString>{"White ink"});
        const model::WhiteInkSettings now = box->whiteInkSettings();
        QVERIFY(now.generateUnderprint);
        QVERIFY(now.printInCmyk);
        QCOMPARE(now.densityPercent, 13.0);
        QCOMPARE(now.spread.mm(), -30.0);
        QVERIFY(f.child<QSpinBox>("whiteDensitySpin")->isEnabled());
    }

    // Edits.

    void positionEditsAndRounding()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        // The Y field has two decimals and shows 2.3456 as 2.35. Moving X writes both coordinates,
        // so the object's Y becomes 2.35 too.
        box->setPosition(Distance::mm(1), Distance::mm(2.3456));
        f.select(box);
        for (int i = 1; i <= 10; ++i)
            f.editor.ui().posXSpin->setValue(10 + i);
        // Ten turns of the spin box are one undo step.
        QCOMPARE(f.checkpoints, QList<QString>{"Position"});
        QCOMPARE(box->x0().mm(), 20.0);
        // Distances pass through a unit conversion, so the result is compared with a small
        // tolerance and not for exact equality.
        QVERIFY(qAbs(box->y0().mm() - 2.35) < 1e-9);
        QVERIFY(f.summary()->text().contains("X 20.00, Y 2.35"));
    }

    void sizeEditsShareOneDescription()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        box->setSize(Distance::mm(40), Distance::mm(20));
        f.select(box);
        f.editor.ui().sizeWSpin->setValue(41);
        f.editor.ui().sizeHSpin->setValue(21);
        // Width and height come from different spin boxes but share the description "Size", so the
        // two edits end up in a single undo step.
        QCOMPARE(f.checkpoints, QList<QString>{"Size"});
        QCOMPARE(box->w().mm(), 41.0);
        QCOMPARE(box->h().mm(), 21.0);
    }

    void aspectLock()
    {
        Fixture f;
        auto *box = f.add<model::ModelBoxObject>();
        box->setSize(Distance::mm(40), Distance::mm(20));
        f.select(box);
        // Switching the lock on already runs the size update, although neither field has changed.
        // Width then follows from the height: 20 x 40 / 20 = 40, so the box must keep its size.
        f.editor.ui().sizeAspectCheck->setChecked(true); // equal changes: height taken
        QVERIFY(qAbs(box->w().mm() - 40) < 1e-9);
        QVERIFY(box->lockAspectRatio());
        // Now the width is the field that changed, so the height follows it: 60 x 20 / 40 = 30.
        // Both the object and the height field have to show this.
        f.editor.ui().sizeWSpin->setValue(60);
        QVERIFY(qAbs(box->w().mm() - 60) < 1e-9);
        QVERIFY(qAbs(box->h().mm() - 30) < 1e-9);
        QCOMPARE(f.editor.ui().sizeHSpin->cleanText(), QString("30.00"));

        // No ratio to keep: both spins are taken as they are.
        auto *flat = f.add<model::ModelBoxObject>();
        // With a height of 0 the ratio 40 / 0 does not exist. The lock must then have no effect,
        // or the new height of 5 would spoil the width.
        flat->setSize(Distance::mm(40), Distance());
        flat->setLockAspectRatio(true);
        f.select(flat);
        f.editor.ui().sizeHSpin->setValue(5);
        QVERIFY(qAbs(flat->w().mm() - 40) < 1e-9);
        QVERIFY(qAbs(flat->h().mm() - 5) < 1e-9);
    }

    // After an edit the fields and the summary show the geometry the object
    // took: a Code 39 barcode keeps the width its bars need, and its data and
    // its style set its height.
    void fieldsShowTheGeometryTheObjectTook()
    {
        Fixture f;
        auto *code = f.add<model::ModelBarcodeObject>();
        // The rest of the test relies on a new barcode starting as Code 39, whose width depends on
        // its data.
        QCOMPARE(code->bcStyle().id(), QString("code39"));
        f.select(code);
        f.editor.show();
        // Typing only counts as the user's own input when the field really has the focus, and that
        // needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&f.editor));
        Ui_ObjectEditor &ui = f.editor.ui();
        const auto mm = [](Distance d) { return QString::number(d.mm(), 'f', 2); };
        // Compares both size fields and the summary with the object as it is now. It returns an
        // empty string when they agree and otherwise a list of the differences, so a failed
        // QCOMPARE prints what was out of step.
        const auto shows = [&] {
            const QString summary = QStringLiteral("X %1, Y %2 | W %3 x %4 mm")
                                        .arg(mm(code->x0()), mm(code->y0()), mm(code->w()), mm(code->h()));
            QStringList wrong;
            if (ui.sizeWSpin->cleanText() != mm(code->w()))
                wrong << "width field " + ui.sizeWSpin->cleanText() + ", object " + mm(code->w());
            if (ui.sizeHSpin->cleanText() != mm(code->h()))
                wrong << "height field " + ui.sizeHSpin->cleanText() + ", object " + mm(code->h());
            if (!f.summary()->text().contains(summary))
                wrong << "summary " + f.summary()->text() + ", object " + summary;
            return wrong.join("; ");
        };

        // Taken before the data changes, so the next check can show that the barcode was really
        // resized; without that, matching fields would prove little.
        const model::Size before(code->w(), code->h());
        ui.barcodeDataEdit->setPlainText("ORVO-2026-000042");
        QVERIFY(model::Size(code->w(), code->h()) != before); // the data resized it
        QCOMPARE(shows(), QString());

        // Typed and taken with Enter: the field is left alone while the user
        // types, then shows what the barcode kept.
        ui.notebook->setCurrentWidget(ui.posSizePage);
        // The page with the field is made current first, because a widget on a hidden page cannot
        // take the focus at once. Selecting the whole text lets the typed digits replace the old
        // number.
        ui.sizeWSpin->setFocus();
        ui.sizeWSpin->selectAll();
        QTest::keyClicks(ui.sizeWSpin, "33");
        QVERIFY2(ui.sizeWSpin->text().startsWith("33"), qPrintable(ui.sizeWSpin->text()));
        QTest::keyClick(ui.sizeWSpin, Qt::Key_Return);
        // Makes sure the barcode turned down the typed 33 mm. Had it accepted that width, the
        // field and the object would agree without the field having been refreshed.
        QVERIFY2(code->w().mm() > 33.01, qPrintable(mm(code->w())));
        QCOMPARE(shows(), QString());

        // Turned with the arrows, and with the aspect lock: both fields follow.
        ui.sizeHSpin->setValue(ui.sizeHSpin->value() + 5);
        QCOMPARE(shows(), QString());
        ui.sizeAspectCheck->setChecked(true);
        ui.sizeWSpin->setValue(80);
        QCOMPARE(shows(), QString());
        // An option from the barcode page and then a move: edits outside the size fields must keep
        // the fields and the summary in step as well.
        ui.barcodeQuietZoneCheck->setChecked(!ui.barcodeQuietZoneCheck->isChecked());
        QCOMPARE(shows(), QString());
        ui.posXSpin->setValue(7.5);
        QCOMPARE(shows(), QString());
    }

    // Parts of a 10 mm line: 45 degrees gives 10 / 1.41421 = 7.0710678 both ways, 90 degrees puts
    // the whole length into the height, and -180 turns the width to -10.
    void lineFromLengthAndAngle_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::newRow("90") << 90.0 << 0.0 << 10.0;
        QTest::newRow("-180") << -180.0 << -10.0 << 0.0;
        QTest::newRow("45") << 45.0 << 7.0710678 << 7.0710678;
    }

    void lineFromLengthAndAngle()
    {
        QFETCH(double, angle);
        QFETCH(double, w);
        QFETCH(double, h);
        Fixture f;
        auto *line = f.add<model::ModelLineObject>();
        // The line starts with length 10 at angle 0, so changing the angle alone must turn it and
        // keep its length.
        line->setSize(Distance::mm(10), Distance());
        f.select(line);
        f.editor.ui().sizeLineAngleSpin->setValue(angle);
        // The expected values have seven decimals and the cosine of 90 degrees is not exactly zero
        // in floating point, hence the tolerance.
        QVERIFY(qAbs(line->w().mm() - w) < 1e-6);
        QVERIFY(qAbs(line->h().mm() - h) < 1e-6);
        QCOMPARE(f.checkpoints.last(), QString("Size"));
    }

    // Typing text writes the whole text page. Demi-bold and the mixed wrap mode have no matching
    // state in the controls, so this first edit turns them into what the controls show: normal
    // weight and no wrapping.
    void textEditsWriteWholePage()
    {
        Fixture f;
        auto *text = f.add<model::ModelTextObject>();
        text->setFontWeight(QFont::DemiBold);
        text->setTextWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        f.select(text);
        f.editor.ui().textEdit->setPlainText("hello");
        QCOMPARE(f.checkpoints.last(), QString("Text"));
        QCOMPARE(text->text(), QString("hello"));
        QCOMPARE(text->fontWeight(), QFont::Normal);
        QCOMPARE(text->textWrapMode(), QTextOption::NoWrap);
        f.editor.ui().textFontBoldToggle->click();
        QCOMPARE(text->fontWeight(), QFont::Bold);
        f.editor.ui().textHAlignRightToggle->click();
        QCOMPARE(text->textHAlign(), Qt::AlignRight);
    }

    // Counterpart to unmatchedAlignmentChecksNothing. The two flags belong to the other axis, so
    // no toggle is checked, and the next write from the page stores left and top.
    void unmatchedAlignmentWritesDefault()
    {
        Fixture f;
        auto *text = f.add<model::ModelTextObject>();
        text->setTextHAlign(Qt::AlignBottom);
        text->setTextVAlign(Qt::AlignRight);
        f.select(text);
        // Any control of the text page would do; this one has nothing to do with alignment and
        // still causes the alignment to be written.
        f.editor.ui().textAutoShrinkCheck->toggle();
        QCOMPARE(text->textHAlign(), Qt::AlignLeft);
        QCOMPARE(text->textVAlign(), Qt::AlignTop);
    }

    void insertField()
    {
        Fixture f;
        auto *text = f.add<model::ModelTextObject>();
        text->setText("Hello World");
        f.select(text);
        QTextCursor cursor = f.editor.ui().textEdit->textCursor();
        // Positions 6 to 11 select "World" in "Hello World". The inserted field replaces the
        // selection, giving "Hello ${name}", and this counts as one undo step.
        cursor.setPosition(6);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        f.editor.ui().textEdit->setTextCursor(cursor);
        emit f.editor.ui().textInsertFieldButton->keySelected("name");
        QCOMPARE(text->text(), QString("Hello ${name}"));
        QCOMPARE(f.checkpoints, QList<QString>{"Text"});
        emit f.editor.ui().textInsertFieldButton->keySelected("");
        QCOMPARE(text->text(), QString("Hello ${name}"));
        QCOMPARE(f.checkpoints.size(), 1);

        auto *bc = f.add<model::ModelBarcodeObject>();
        bc->setBcData("A");
        f.select(bc);
        // The field goes in at the cursor, so the cursor is moved behind the "A" to get "A${sku}".
        f.editor.ui().barcodeDataEdit->moveCursor(QTextCursor::End);
        emit f.editor.ui().barcodeInsertFieldButton->keySelected("sku");
        QCOMPARE(bc->bcData(), QString("A${sku}"));
        QCOMPARE(f.checkpoints.last(), QString("Barcode"));

        // Without a history the object stays as it is.
        f.editor.setModel(&f.model, nullptr);
        f.select(bc);
        emit f.editor.ui().barcodeInsertFieldButton->keySelected("x");
        QCOMPARE(bc->bcData(), QString("A${sku}"));
    }

    // The enabled columns say whether the user may choose. For postnet text is off and the
    // checksum on, both fixed; upc-a fixes only the checksum; code39 leaves both open, so the
    // flags set at the start of the test remain.
    void barcodeStyleChoices_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("textEnabled");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("checksumEnabled");
        QTest::addColumn<bool>("checksum");
        QTest::newRow("postnet") << "postnet" << false << false << false << true;
        QTest::newRow("upc-a") << "upc-a" << true << true << false << true;
        QTest::newRow("code39") << "code39" << true << true << true << false;
    }

    void barcodeStyleChoices()
    {
        QFETCH(QString, style);
        QFETCH(bool, textEnabled);
        QFETCH(bool, text);
        QFETCH(bool, checksumEnabled);
        QFETCH(bool, checksum);
        Fixture f;
        auto *bc = f.add<model::ModelBarcodeObject>();
        // Text on and checksum off are the opposite of what postnet imposes, so that row shows
        // both flags being overruled, in the check boxes and in the object.
        bc->setBcTextFlag(true);
        bc->setBcChecksumFlag(false);
        f.select(bc);
        QVERIFY(!f.editor.ui().barcodeChecksumCheck->isChecked());
        // Picks the style as a user would, by triggering its menu action. static_cast does no
        // check at run time, so this menu may hold nothing but BarcodeMenuItem actions.
        for (QAction *a : f.editor.ui().barcodeStyleButton->menu()->actions())
            if (static_cast<BarcodeMenuItem *>(a)->bcStyle().id() == style)
                a->trigger();
        QCOMPARE(bc->bcStyle().id(), style);
        QCOMPARE(f.editor.ui().barcodeShowTextCheck->isEnabled(), textEnabled);
        QCOMPARE(f.editor.ui().barcodeShowTextCheck->isChecked(), text);
        QCOMPARE(bc->bcTextFlag(), text);
        QCOMPARE(f.editor.ui().barcodeChecksumCheck->isEnabled(), checksumEnabled);
        QCOMPARE(f.editor.ui().barcodeChecksumCheck->isChecked(), checksum);
        QCOMPARE(bc->bcChecksumFlag(), checksum);
        // The style and the flags it forces make up one step. The code39 row expects a step as
        // well, although a new barcode already has that style.
        QCOMPARE(f.checkpoints, QList<QString>{"Barcode"});
    }

    void barcodeCheckLineFollowsData()
    {
        Fixture f;
        auto *bc = f.add<model::ModelBarcodeObject>();
        bc->setBcStyle(barcode::Backends::style("", "ean-13"));
        // EAN-13 takes twelve digits here and works out the thirteenth. With weights 1 and 3 in
        // turn, 123456789012 sums to 92, and 8 more reach the next multiple of ten, so the value
        // ends in 8.
        bc->setBcData("123456789012");
        f.select(bc);
        QLabel *label = f.editor.ui().barcodeValidationLabel;
        QCOMPARE(label->text(), QString("\u2713 Valid - HRI: 1234567890128"));
        QCOMPARE(label->toolTip(), QString("Machine-readable value: 1234567890128"));
        // The same number with its check digit already attached is thirteen digits long and is
        // refused, so the data field expects the twelve digits alone.
        f.editor.ui().barcodeDataEdit->setPlainText("1234567890128");
        QCOMPARE(label->text(), QString("\u2717 Invalid data for this barcode type"));
        QCOMPARE(label->styleSheet(), QString("color: #b00020;"));
        QVERIFY(label->toolTip().isEmpty());
        // Each option box runs the check again.
        f.editor.ui().barcodeDataEdit->setPlainText("123456789012");
        for (QCheckBox *box : {f.editor.ui().barcodeQuietZoneCheck,
                               f.editor.ui().barcodeShowTextCheck}) {
            // A marker text. The data stays the same while the box is toggled, so without it a
            // label that was not refreshed would still look correct.
            label->setText("stale");
            box->toggle();
            QCOMPARE(label->text(), QString("\u2713 Valid - HRI: 1234567890128"));
        }
        const QString dir = QStringLiteral(ORVO_BINARY_DIR) + "/screenshots";
        QDir().mkpath(dir);
        // The loop toggled this box, so it is switched on again to have the text under the bars in
        // the picture.
        f.editor.ui().barcodeShowTextCheck->setChecked(true);
        f.editor.resize(400, 900);
        QVERIFY(f.editor.grab().save(dir + "/objecteditor-ean13.png"));
    }

    void imageDialog()
    {
        QTemporaryDir dir;
        // The pixel size comes back at the end of the test: resetting the image gives 300 x 150
        // pt, one point for each pixel.
        QImage image(300, 150, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString file = dir.filePath("pics/logo.png");
        QDir(dir.path()).mkpath("pics");
        QVERIFY(image.save(file));

        // Records the prompts and answers them in place of a real dialog. With no answer prepared
        // the request counts as cancelled, so the first click leaves the history empty.
        RecordingPrompter p;
        Fixture f;
        auto *img = f.add<model::ModelImageObject>();
        f.select(img);
        f.editor.ui().imageBrowseButton->click();
        QCOMPARE(p.calls.size(), 1);
        const PromptCall call = p.calls.first();
        QCOMPARE(call.kind, QString("openFileName"));
        QCOMPARE(call.title, QString("Quillmark - Select image file"));
        QCOMPARE(call.detail, QString("."));
        // Qt separates the filters of a file dialog with two semicolons, so the split gives one
        // entry for each choice in the dialog.
        const QStringList filters = call.filter.split(";;");
        QCOMPARE(filters.size(), 12);
        QCOMPARE(filters.first(), QString("Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm "
                                          "*.pgm *.ppm *.xbm *.xpm *.svg)"));
        QCOMPARE(filters.last(), QString("XPM - X11 Pixmap (*.xpm)"));
        QVERIFY(f.checkpoints.isEmpty());

        // Prepares the answer for the next prompt, so it has to come before the click.
        p.answerPath(file);
        f.editor.ui().imageBrowseButton->click();
        QCOMPARE(f.checkpoints, QList<QString>{"Set image"});
        QCOMPARE(img->filenameNode().data(), file);
        QVERIFY(!img->filenameNode().isField());

        // The next dialog starts on the stored file; a new object in its folder.
        f.editor.ui().imageBrowseButton->click();
        QCOMPARE(p.calls.last().detail, file);
        // This object has no file of its own, so the start folder can only come from the editor,
        // which remembers where the last image was chosen.
        auto *other = f.add<model::ModelImageObject>();
        f.select(other);
        f.editor.ui().imageBrowseButton->click();
        QCOMPARE(p.calls.last().detail, QFileInfo(file).absolutePath());

        f.select(img);
        // A size unlike the image's own, so the reset has something to change.
        img->setSize(Distance::pt(10), Distance::pt(10));
        f.editor.ui().sizeResetImageButton->click();
        QCOMPARE(img->w().pt(), 300.0);
        QCOMPARE(img->h().pt(), 150.0);
        QCOMPARE(f.checkpoints.last(), QString("Reset"));

        emit f.editor.ui().imageFieldButton->keySelected("logo");
        QCOMPARE(f.checkpoints.last(), QString("Set image"));
        QCOMPARE(f.editor.ui().imageFilenameLineEdit->text(), QString("${logo}"));
    }

    // Loads the sample document and saves pictures of the panel for a person to look at. The
    // checks only make sure that the pictures were written; they do not compare their content.
    void screenshotWithSample()
    {
        model::Model *doc =
            model::XmlLabelParser::readFile(QStringLiteral(ORVO_SOURCE_DIR) +
                                            "/batch/sample/sample-labels.orvo");
        QVERIFY(doc);
        UndoRedoModel undo(doc);
        ObjectEditor editor;
        editor.setModel(doc, &undo);
        const QString dir = QStringLiteral(ORVO_BINARY_DIR) + "/screenshots";
        QDir().mkpath(dir);
        int shots = 0;
        for (model::ModelObject *object : doc->objectList()) {
            const ObjectKind kind = objectKind(object);
            if (kind != ObjectKind::Text && kind != ObjectKind::Barcode
                && kind != ObjectKind::Box)
                continue;
            doc->unselectAll();
            doc->selectObject(object);
            editor.resize(400, 900);
            // The file is named after the first tab, without the slash: "line/fill" becomes
            // "linefill", as a slash would point to a folder. Objects of the same kind share a
            // name, so the last one is the picture that remains.
            QVERIFY(editor.grab().save(
                QString("%1/objecteditor-%2.png").arg(dir).arg(objectPageTabs(kind).first().remove('/'))));
            ++shots;
        }
        // Without this the test would pass with no pictures taken if the sample held none of the
        // three kinds.
        QVERIFY(shots > 0);
        QTabWidget *nb = editor.ui().notebook;
        // The white page is the last tab, so it is reached by position whatever kind of object was
        // selected last.
        nb->setCurrentIndex(nb->count() - 1);
        QVERIFY(editor.grab().save(dir + "/objecteditor-white.png"));
        // Detaches the editor, which must show its empty state for the last picture. It also has
        // to happen before the document is deleted below, because the editor outlives it; the test
        // owns the document returned by readFile.
        editor.setModel(nullptr, nullptr);
        QVERIFY(editor.grab().save(dir + "/objecteditor-none.png"));
        delete doc;
    }
};

// Provides the program's main function. The moc file has to be included after it because classes
// with Q_OBJECT are defined in this source file and not in a header.
ORVO_TEST_MAIN(TestObjectEditor)

#include "tst_objecteditor.moc"
