// The Barcode Assistant: the live check as a function, the dialog driven
// through its real widgets, insertion with undo, and the inserted barcodes
// rendered by the batch renderer and decoded with zbarimg and dmtxread.

#include "barcode/Backends.h"
#include "canvas/BarcodeMenu.h"
#include "canvas/UndoRedoModel.h"
#include "model/Db.h"
#include "model/ModelBarcodeObject.h"
#include "model/Settings.h"
#include "model/XmlLabelCreator.h"
#include "proofs-orders/BarcodeAssistant.h"
#include "proofs-orders/tests/ProofTestSupport.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "shell/tests/ShellFileTestUtil.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace vestra;
using namespace prooftest;

namespace {

// Bracketed GS1 data with a correct check digit: weighting the first 13 digits of 09501101530003
// by 3 and 1 in turn gives 47, and 3 more reach 50, hence the final 3.
const QString kGs1 = QStringLiteral("[01]09501101530003[17]270630[10]LOT123");
// The warning expected when bracketed data goes into a Data Matrix symbol; kept here because
// several tests compare against it.
const QString kPlainTextGs1 =
    QStringLiteral("This symbology encodes the data as plain text, not as a GS1 symbol.");

// An empty backend ID selects the built-in styles; pickSymbology() matches menu entries by the
// same rule.
barcode::Style builtIn(const QString &id)
{
    return barcode::Backends::style(QString(), id);
}

template<typename T>
T *child(QWidget *parent, const char *name)
{
    // Searches the whole widget tree and returns null if the name or the type does not match. The
    // tests dereference the result at once, so renaming a widget in the dialog crashes them
    // instead of failing a comparison.
    return parent->findChild<T *>(QLatin1String(name));
}

// Picks a style from the symbology button's menu as a user would.
void pickSymbology(QWidget *dialog, const QString &id)
{
    auto *button = child<BarcodeMenuButton>(dialog, "symbologyButton");
    for (BarcodeMenuItem *item : button->menu()->findChildren<BarcodeMenuItem *>()) {
        // The ID alone is not enough, since another backend may offer a style with the same ID.
        if (item->bcStyle().id() == id && item->bcStyle().backendId().isEmpty()) {
            item->trigger();
            return;
        }
    }
    // QFAIL records the failure and returns from this helper only; the calling test carries on
    // with the old style.
    QFAIL(qPrintable("no menu entry for " + id));
}

} // namespace

// Drives the assistant through the main window. A test usually calls newLabel() for a window with
// an open label, then runAssistant() with a callback that works the widgets and checks them, and
// finally inspects the model through barcodes() or a rendered image. Each test function and each
// data row starts with a fresh temporary folder and no window.
class TestBarcodeAssistant : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    // Null until a test creates it, so newLabel() has to come before runAssistant(), barcodes()
    // and renderToPng().
    std::unique_ptr<MainWindow> mWindow;

    // Opens the assistant from the window; work() drives the shown dialog,
    // which then ends with the given result.
    void runAssistant(int result, const std::function<void(BarcodeAssistantDialog *)> &work = {})
    {
        RecordingPrompter p;
        // The lambda captures by reference, which works because the dialog is answered during the
        // toolsBarcodeAssistant() call below, while work and result still exist.
        p.answerDialog([&](QDialog *d) {
            auto *dialog = qobject_cast<BarcodeAssistantDialog *>(d);
            // Any other kind of dialog is rejected without running work().
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->show();
            if (work)
                work(dialog);
            return result;
        });
        mWindow->toolsBarcodeAssistant();
        // Proves that the assistant really opened: an answer still pending would mean that the
        // callback and the checks inside it had not run.
        QCOMPARE(p.pendingAnswers(), 0);
    }

    void newLabel(double wMm, double hMm)
    {
        // Replaces any earlier window, so a second call within one test starts again from a label
        // without barcodes.
        mWindow = std::make_unique<MainWindow>();
        QVERIFY(File::newLabelFromTemplate(mWindow.get(), shelltest::labelTemplate(wMm, hMm)));
        QVERIFY(mWindow->undoRedoModel());
    }

    QList<model::ModelBarcodeObject *> barcodes() const
    {
        // Returns a snapshot in the model's object order, leaving out other kinds of object. Call
        // it again after an insert or an undo rather than keeping the old list.
        QList<model::ModelBarcodeObject *> out;
        for (model::ModelObject *object : mWindow->model()->objectList())
            if (auto *b = dynamic_cast<model::ModelBarcodeObject *>(object))
                out << b;
        return out;
    }

    // Renders the window's document with the batch renderer at 300 dpi.
    QString renderToPng(const QString &stem)
    {
        // The stem names every file of the chain: "code39" gives code39.orvo, then code39.pdf,
        // then code39.png, all in the test's temporary folder. A failure at any step returns an
        // empty string.
        const QString project = mDir->filePath(stem + ".orvo");
        const QString pdf = mDir->filePath(stem + ".pdf");
        if (!model::XmlLabelCreator::writeFile(mWindow->model(), project))
            return QString();
        // The batch renderer is looked up beside the designer program, whose path the build
        // supplies as a string literal.
        const QString batch = QFileInfo(QStringLiteral(ORVO_DESIGNER_PROGRAM)).absolutePath()
                              + "/orvo-label-batch";
        const ToolRun render = runTool(batch, {"--output", pdf, project});
        if (render.exitCode != 0) {
            // The caller sees only an empty string, so the renderer's own message is logged here.
            qWarning() << render.err;
            return QString();
        }
        const QString prefix = mDir->filePath(stem);
        // With -singlefile pdftoppm adds no page number to the name, so the result is exactly the
        // prefix plus ".png".
        if (runTool("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, prefix}).exitCode != 0)
            return QString();
        return prefix + ".png";
    }

private slots:
    void initTestCase()
    {
        // Qt derives its default settings and data locations from these names, so they are set
        // before anything is initialised. The backends must be set up before the first test,
        // because builtIn() and the symbology menu look styles up there.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        model::Db::init();
        barcode::Backends::init();
    }

    // QtTest runs this before every test function and every data row, so files from one case
    // cannot be picked up by the next.
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
    }

    // Runs after a failed test as well, so its window does not stay around for the next one.
    void cleanup() { mWindow.reset(); }

    void liveCheck_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("toolTip"); // "-" when the check leaves it alone
        QTest::addColumn<bool>("enabled");
        const QString green = "color: #2a7a2a;", amber = "color: #9a6700;", red = "color: #b00020;";
        const QString invalidData = "Invalid data for this barcode type.";
        QTest::newRow("code39") << "code39" << "1234567890" << "Valid." << green << "" << true;
        // Data made only of blanks counts as missing, not as wrong: the colour is amber, yet
        // insertion stays disabled.
        QTest::newRow("blank") << "code39" << "  \n " << "Enter barcode data." << amber << "-" << false;
        // Code 39 has no bracket characters, so the data that Data Matrix accepts in the next row
        // is refused here.
        QTest::newRow("code39 rejects brackets") << "code39" << kGs1 << invalidData << red << "-" << false;
        // Without FNC1 the symbol holds the brackets as text: no GS1 symbol.
        QTest::newRow("datamatrix gs1") << "datamatrix" << " " + kGs1 + "\n"
                                        << "Valid with warning: " + kPlainTextGs1 << amber << "-" << true;
        // Twelve digits get their check digit added: weighted by 1 and 3 in turn they sum to 92,
        // and 8 more reach 100, so the value ends in 8.
        QTest::newRow("ean-13 completed") << "ean-13" << "123456789012" << "Valid - HRI: 1234567890128"
                                          << green << "Machine-readable value: 1234567890128" << true;
        // A blank between the digits is ignored, and the result equals that of the row above.
        QTest::newRow("ean-13 with blanks") << "ean-13" << "123456 789012"
                                            << "Valid - HRI: 1234567890128" << green
                                            << "Machine-readable value: 1234567890128" << true;
        // Eleven digits are one too few for a check digit to be added.
        QTest::newRow("ean-13 short") << "ean-13" << "12345678901" << invalidData << red << "-" << false;
        // UPC-A completes eleven digits: 26 times 3 plus 20 is 98, so the check digit is 2.
        QTest::newRow("upc-a completed") << "upc-a" << "12345678901" << "Valid - HRI: 123456789012"
                                         << green << "Machine-readable value: 123456789012" << true;
        // An identifier missing from the table is only a warning, and it is joined with the
        // plain-text warning in one status line.
        QTest::newRow("gs1 warning") << "datamatrix" << "[99]ABC"
                                     << "Valid with warning: GS1 AI 99 is not in the built-in validation table. "
                                        + kPlainTextGs1
                                     << amber << "-" << true;
        // Both faults are reported together: 123 has 3 characters instead of 14, and 991399 has
        // month 13.
        QTest::newRow("gs1 errors joined") << "datamatrix" << "[01]123[17]991399"
                                           << "Invalid: GS1 AI 01 must contain 14 characters. "
                                              "GS1 AI 17 must use a valid YYMMDD date."
                                           << red << "-" << false;
        // The same digits as in kGs1 but ending in 4, where the weighted sum of 47 calls for 3.
        QTest::newRow("gs1 check digit") << "datamatrix" << "[01]09501101530004"
                                         << "Invalid: GS1 AI 01 has an invalid modulo-10 check digit."
                                         << red << "-" << false;
    }

    void liveCheck()
    {
        QFETCH(QString, style);
        QFETCH(QString, data);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QFETCH(QString, toolTip);
        QFETCH(bool, enabled);
        const barcode::Style s = builtIn(style);
        // Makes sure the lookup found the requested style and did not hand back a substitute,
        // which would make the checks below meaningless.
        QCOMPARE(s.id(), style);
        // The options are the dialog's opening values, as openingStateAndBlankData() checks them:
        // two boxes off, one on, 38 by 18.
        const BarcodeCheck check = checkBarcode(s, data, false, false, true, 38, 18);
        QCOMPARE(check.status, status);
        QCOMPARE(check.styleSheet, colour);
        // An empty tooltip and no tooltip are different results: the code39 row expects the old
        // text to be cleared, while rows marked "-" expect it to be left alone.
        QCOMPARE(check.setsToolTip, toolTip != "-");
        if (toolTip != "-")
            QCOMPARE(check.toolTip, toolTip);
        QCOMPARE(check.insertEnabled, enabled);
        // A preview image exists exactly when insertion is allowed.
        QCOMPARE(check.preview.isNull(), !enabled);
        if (enabled) {
            // The image size is fixed and does not follow the 38 by 18 barcode. The pixel near the
            // corner shows that the background is painted white, although the format has an alpha
            // channel.
            QCOMPARE(check.preview.size(), QSize(520, 220));
            QCOMPARE(check.preview.format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(check.preview.pixelColor(2, 2), QColor(Qt::white));
        }
    }

    void unknownStyleAndCompletion()
    {
        // Built by hand because the backends register no style for "zint"; it has valid fields but
        // nothing that can render it.
        const barcode::Style unknown(QStringLiteral("qr"), QStringLiteral("zint"), QStringLiteral("QR"),
                                     false, false, true, false, QStringLiteral("1"), true, 1);
        const BarcodeCheck check = checkBarcode(unknown, "x", false, false, true, 24, 24);
        QCOMPARE(check.status, QString("This barcode style is not available in the local renderer."));
        QCOMPARE(check.styleSheet, QString("color: #b00020;"));
        QVERIFY(!check.insertEnabled);
        // Qt tooltips detect markup by themselves, so text that looks like markup must come back
        // escaped while ordinary text stays unchanged.
        QCOMPARE(plainToolTip("plain"), QString("plain"));
        QVERIFY(plainToolTip("<b>x").contains("&lt;b&gt;x"));
    }

    void noDocumentShowsTheBox()
    {
        // A bare window without newLabel(), so there is no label to insert into.
        mWindow = std::make_unique<MainWindow>();
        RecordingPrompter p;
        mWindow->toolsBarcodeAssistant();
        // The refusal must come before the dialog is run, leaving the message box as the only
        // prompt.
        QCOMPARE(p.callsOf("exec").size(), 0);
        QCOMPARE(p.callsOf("message").size(), 1);
        QCOMPARE(p.callsOf("message").first().title, QString("Barcode Assistant"));
        QCOMPARE(p.callsOf("message").first().text,
                 QString("Open or create a label document before inserting a barcode."));
        QCOMPARE(int(p.callsOf("message").first().icon), int(QMessageBox::Information));
    }

    void openingStateAndBlankData()
    {
        newLabel(60, 40);
        runAssistant(QDialog::Rejected, [](BarcodeAssistantDialog *d) {
            auto *preset = child<QComboBox>(d, "presetCombo");
            auto *status = child<QLabel>(d, "statusLabel");
            auto *insert = child<QPushButton>(d, "insertButton");
            QCOMPARE(d->windowTitle(), QString("Barcode Assistant"));
            QCOMPARE(preset->currentText(), QString("Custom"));
            // Custom plus four presets. The item data repeats the position, which presets() also
            // relies on when it uses the combo index for barcodePresets().
            QCOMPARE(preset->count(), 5);
            QCOMPARE(preset->itemData(3).toInt(), 3);
            QCOMPARE(child<QLabel>(d, "descriptionLabel")->text(), QString("Manual barcode setup."));
            QCOMPARE(child<QDoubleSpinBox>(d, "widthSpin")->value(), 38.0);
            QCOMPARE(child<QDoubleSpinBox>(d, "heightSpin")->value(), 18.0);
            QCOMPARE(child<QPlainTextEdit>(d, "dataEdit")->toPlainText(), QString("1234567890"));
            QVERIFY(!child<QCheckBox>(d, "showTextCheck")->isChecked());
            QVERIFY(!child<QCheckBox>(d, "checksumCheck")->isChecked());
            QVERIFY(child<QCheckBox>(d, "quietZoneCheck")->isChecked());
            QCOMPARE(status->text(), QString("Valid."));
            QCOMPARE(status->styleSheet(), QString("color: #2a7a2a;"));
            QCOMPARE(insert->text(), QString("Insert"));
            QVERIFY(insert->isEnabled());
            QVERIFY(!child<QLabel>(d, "previewLabel")->pixmap().isNull());

            // The check runs within the text change itself, so the results can be compared at once
            // without waiting. The preview has to disappear together with the permission to
            // insert.
            child<QPlainTextEdit>(d, "dataEdit")->clear();
            QCOMPARE(status->text(), QString("Enter barcode data."));
            QCOMPARE(status->styleSheet(), QString("color: #9a6700;"));
            QVERIFY(!insert->isEnabled());
            QVERIFY(child<QLabel>(d, "previewLabel")->pixmap().isNull());
        });
        QCOMPARE(barcodes().size(), 0);
    }

    void presets_data()
    {
        // The index is the position in the preset combo; 0 is Custom and has no row here, because
        // it changes nothing but the description.
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("sample");
        QTest::newRow("udi") << 1 << 18.0 << 18.0 << "[01]09501101530003[17]270630[10]LOT123[21]SN123456";
        QTest::newRow("sscc") << 2 << 72.0 << 24.0 << "[00]340123451234567895";
        QTest::newRow("food") << 3 << 70.0 << 22.0 << "[01]09501101530003[15]270630[10]BATCH42";
        QTest::newRow("qr") << 4 << 24.0 << 24.0 << "https://example.com/trace/LOT123";
    }

    void presets()
    {
        QFETCH(int, index);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, sample);
        newLabel(60, 40);
        runAssistant(QDialog::Rejected, [&](BarcodeAssistantDialog *d) {
            // Starting from Data Matrix makes the switch to the default style visible; the dialog
            // might otherwise already hold that style.
            pickSymbology(d, "datamatrix");
            child<QComboBox>(d, "presetCombo")->setCurrentIndex(index);
            // No "zint" style is registered: the default style stands in.
            QCOMPARE(d->currentStyle().fullId(), barcode::Backends::defaultStyle().fullId());
            QCOMPARE(child<QPlainTextEdit>(d, "dataEdit")->toPlainText(), sample);
            QCOMPARE(child<QDoubleSpinBox>(d, "widthSpin")->value(), width);
            QCOMPARE(child<QDoubleSpinBox>(d, "heightSpin")->value(), height);
            QCOMPARE(child<QLabel>(d, "descriptionLabel")->text(), barcodePresets().at(index).description);
            QCOMPARE(child<QLabel>(d, "statusLabel")->text(), QString("Invalid data for this barcode type."));
            QVERIFY(!child<QPushButton>(d, "insertButton")->isEnabled());
            // Back to Custom: only the description changes.
            child<QComboBox>(d, "presetCombo")->setCurrentIndex(0);
            QCOMPARE(child<QLabel>(d, "descriptionLabel")->text(), QString("Manual barcode setup."));
            // The preset's sample and size stay, so switching to Custom does not throw away what
            // the user is working on.
            QCOMPARE(child<QPlainTextEdit>(d, "dataEdit")->toPlainText(), sample);
            QCOMPARE(child<QDoubleSpinBox>(d, "widthSpin")->value(), width);
        });
    }

    void symbologyPickResetsPresetAndShowsPlainText()
    {
        newLabel(60, 40);
        runAssistant(QDialog::Rejected, [](BarcodeAssistantDialog *d) {
            auto *preset = child<QComboBox>(d, "presetCombo");
            auto *status = child<QLabel>(d, "statusLabel");
            auto *data = child<QPlainTextEdit>(d, "dataEdit");
            preset->setCurrentIndex(2);
            // The field is emptied so that the pick below has a reason to refill it with the
            // sample of the new style.
            data->clear();
            pickSymbology(d, "ean-13");
            QCOMPARE(preset->currentIndex(), 0);
            QCOMPARE(data->toPlainText(), QString("123456789012")); // refilled
            QVERIFY(child<QCheckBox>(d, "showTextCheck")->isChecked()); // kept: text optional
            QCOMPARE(status->text(), QString("Valid - HRI: 1234567890128"));

            pickSymbology(d, "datamatrix");
            QVERIFY(!child<QCheckBox>(d, "showTextCheck")->isChecked()); // no text
            QVERIFY(!child<QCheckBox>(d, "showTextCheck")->isEnabled());
            // The twelve digits from EAN-13 are still in the field and are valid here too. This
            // style reports no completed value, so the earlier tooltip is cleared.
            QCOMPARE(status->text(), QString("Valid."));
            QCOMPARE(status->toolTip(), QString());
            // Data that looks like markup must not change how the label is displayed, hence the
            // check of its text format.
            data->setPlainText("[10]<b>x");
            QCOMPARE(status->textFormat(), Qt::PlainText);
            QCOMPARE(status->text(), "Valid with warning: " + kPlainTextGs1);
            // Back on EAN-13 the tooltip is set; states that are not green leave it alone.
            pickSymbology(d, "ean-13");
            // Two edits in a row, each checked at once: the first is green and sets the tooltip,
            // the second is invalid and has to leave that tooltip standing.
            data->setPlainText("123456789012");
            data->setPlainText("[01]09501101530003");
            QCOMPARE(status->text(), QString("Invalid data for this barcode type."));
            QCOMPARE(status->toolTip(), QString("Machine-readable value: 1234567890128"));
        });
    }

    void insertCentredWithUndoSteps()
    {
        newLabel(60, 40);
        // Two inserts, so that the undo steps below can show that each insert is undone on its
        // own.
        for (int i = 0; i < 2; ++i)
            runAssistant(QDialog::Accepted);
        const QList<model::ModelBarcodeObject *> objects = barcodes();
        QCOMPARE(objects.size(), 2);
        model::ModelBarcodeObject *b = objects.last();
        // Points per millimetre, 72 / 25.4.
        const double mm = 2.83464566929;
        // Both margins are 22 mm in total, 60 - 38 across and 40 - 18 down, so the barcode starts
        // 11 mm, or about 31.18 pt, from the left and the top.
        QCOMPARE(b->x0().pt(), (60 - 38) * mm * 0.5);
        QCOMPARE(b->y0().pt(), (40 - 18) * mm * 0.5);
        QCOMPARE(b->w().pt(), 38 * mm);
        QCOMPARE(b->bcData(), QString("1234567890"));
        QCOMPARE(b->bcStyle().id(), QString("code39"));
        // Only the newest barcode is selected; the one from the first insert has lost its
        // selection.
        QCOMPARE(mWindow->model()->getSelection(), (QList<model::ModelObject *>{b}));
        QCOMPARE(mWindow->statusBar()->currentMessage(), QString("Barcode inserted"));
        UndoRedoModel *undo = mWindow->undoRedoModel();
        QCOMPARE(undo->undoDescription(), QString("Barcode Assistant"));
        undo->undo();
        QCOMPARE(barcodes().size(), 1);
        undo->undo();
        QCOMPARE(barcodes().size(), 0);

        // Rejected: nothing changes.
        runAssistant(QDialog::Rejected);
        QCOMPARE(barcodes().size(), 0);
    }

    void largerThanTheLabelLandsAtTheCorner()
    {
        newLabel(30, 20);
        runAssistant(QDialog::Accepted, [](BarcodeAssistantDialog *d) {
            // Centring 80 mm on a 30 mm label would start at -25 mm. The position is held at 0
            // instead, the width is kept, and the height, which does fit, is still centred with 1
            // mm above.
            child<QDoubleSpinBox>(d, "widthSpin")->setValue(80);
        });
        QCOMPARE(barcodes().size(), 1);
        QCOMPARE(barcodes().first()->x0().pt(), 0.0);
        QCOMPARE(barcodes().first()->y0().pt(), (20 - 18) * 2.83464566929 * 0.5);
        QCOMPARE(barcodes().first()->w().pt(), 80 * 2.83464566929);
    }

    void insertedBarcodesDecode()
    {
        newLabel(60, 40);
        runAssistant(QDialog::Accepted);
        const QString code39 = renderToPng("code39");
        QVERIFY(!code39.isEmpty());
        // With --raw zbarimg prints the data without the symbology name in front, so the output
        // can be compared directly.
        const ToolRun zbar = runTool("zbarimg", {"--raw", "-q", code39});
        QCOMPARE(zbar.out.trimmed(), QString("1234567890"));

        newLabel(40, 40);
        runAssistant(QDialog::Accepted, [](BarcodeAssistantDialog *d) {
            pickSymbology(d, "datamatrix");
            child<QPlainTextEdit>(d, "dataEdit")->setPlainText(kGs1);
            // The 30 mm square leaves room around the symbol on the 40 mm label.
            child<QDoubleSpinBox>(d, "widthSpin")->setValue(30);
            child<QDoubleSpinBox>(d, "heightSpin")->setValue(30);
        });
        const QString matrix = renderToPng("matrix");
        QVERIFY(!matrix.isEmpty());
        const ToolRun dmtx = runTool("dmtxread", {"-N", "1", matrix});
        // The brackets come back as ordinary characters, which is what the plain-text warning in
        // kPlainTextGs1 tells the user. The -N 1 option ends the scan after the first symbol
        // found.
        QCOMPARE(dmtx.out.trimmed(), kGs1);
    }

    // The dialog opens tall enough for the whole 520 x 220 preview image.
    void previewShowsWhole()
    {
        newLabel(60, 40);
        runAssistant(QDialog::Rejected, [](BarcodeAssistantDialog *d) {
            // The layout has its final size only once the window is on screen, so the geometry
            // checks wait for that.
            QVERIFY(QTest::qWaitForWindowExposed(d));
            auto *preview = child<QLabel>(d, "previewLabel");
            QCOMPARE(preview->pixmap().size(), QSize(kBarcodePreviewWidth, kBarcodePreviewHeight));
            // A label smaller than its pixmap cuts the image off, so the room inside the label is
            // measured and not just the pixmap. The actual height is printed on failure.
            QVERIFY2(preview->contentsRect().height() >= kBarcodePreviewHeight,
                     qPrintable(QString::number(preview->contentsRect().height())));
            QVERIFY(preview->contentsRect().width() >= kBarcodePreviewWidth);
            // Includes the window frame, so growing for the preview must not push the dialog past
            // the usable screen area.
            QVERIFY(d->screen()->availableGeometry().contains(d->frameGeometry()));
        });
    }

    void screenshot()
    {
        newLabel(60, 40);
        runAssistant(QDialog::Rejected, [](BarcodeAssistantDialog *d) {
            // The preset comes first because it switches to the default style; picking Data Matrix
            // afterwards makes the sample valid, and also sets the preset back to Custom.
            child<QComboBox>(d, "presetCombo")->setCurrentIndex(1);
            pickSymbology(d, "datamatrix");
            child<QPlainTextEdit>(d, "dataEdit")->setPlainText(barcodePresets().at(1).sampleData);
            const QString out = QCoreApplication::applicationDirPath() + "/barcode-assistant.png";
            // A failed save only logs a warning, so a folder that cannot be written to does not
            // fail the test.
            if (!d->grab().save(out))
                qWarning("screenshot not saved");
        });
    }
};

// The test class is declared in this source file, so the moc output included below has to follow
// its definition.
ORVO_TEST_MAIN(TestBarcodeAssistant)
#include "tst_barcode_assistant.moc"
